#pragma once
#include <string>

#include "engine/events/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Text;

// A single-line text entry. A click focuses it (the event system then sends it typed text and keys); Enter
// submits and unfocuses. MaxLength counts characters, not bytes (0: no limit). Line breaks are never taken.
class InputField : public Selectable {
public:
    Event<const std::string&> ValueChanged;
    Event<const std::string&> Submitted;
    Ref<Text> TextDisplay;   // shows Value when set
    size_t MaxLength = 0;

    const std::string& Value() const { return value_; }
    // Sets the text (cut to MaxLength); raises ValueChanged when it changes.
    void SetValue(const std::string& value);
    bool IsFocused() const { return isFocused_; }
    void Focus();
    void Unfocus() { isFocused_ = false; }

    // Typed text (UTF-8), appended while there is room.
    void TypeText(const std::string& text);
    // Backspace deletes the last character, Enter submits.
    void PressKey(Key key);

    // The focused field, if any.
    static InputField* Focused();

protected:
    void OnClicked() override { Focus(); }
    void OnDisable() override;

private:
    void Changed();
    std::string value_;
    bool isFocused_ = false;
};

} // namespace eng
