/*
 * Edits a single line of UTF-8 text in the field that has focus. Typing and direct setting both go
 * through SetValue, which filters, cuts and compares before Changed updates the display and raises
 * the event. Backspace shortens the value itself and then calls Changed.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace eng {

namespace {

// One slot shared by all fields. Unfocus leaves it set, which is why Focused also checks the
// field's own flag.
Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;
    return focused;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the first `count` characters of s.
size_t PrefixBytes(const std::string& s, size_t count) {
    size_t i = 0;
    for (size_t chars = 0; i < s.size(); ++i) {
        if (!IsContinuation(s[i])) {
            // Stops at the first byte of the next character, so the last one kept stays whole: a
            // two-byte character then "a", with count 1, gives 2.
            if (chars == count) break;
            ++chars;
        }
    }
    return i;
}

} // namespace

InputField* InputField::Focused() {
    auto* field = FocusedField().Get();
    return field && field->isFocused_ ? field : nullptr;
}

void InputField::Focus() {
    if (!IsInteractableNow()) return;
    if (auto* other = Focused(); other && other != this) other->Unfocus();
    isFocused_ = true;
    FocusedField() = Ref<InputField>(this);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::SetValue(const std::string& value) {
    std::string cut;
    for (char c : value)
        if (c != '\n' && c != '\r') cut.push_back(c);
    if (MaxLength > 0) cut.resize(PrefixBytes(cut, MaxLength));
    if (cut == value_) return;
    value_ = std::move(cut);
    Changed();
}

void InputField::TypeText(const std::string& text) { SetValue(value_ + text); }

void InputField::PressKey(Key key) {
    if (key == Key::Backspace && !value_.empty()) {
        // Steps back to the character's first byte, so a multi-byte character is deleted whole.
        size_t end = value_.size() - 1;
        while (end > 0 && IsContinuation(value_[end])) --end;
        value_.resize(end);
        Changed();
    } else if (key == Key::Enter) {
        // Focus is dropped before the event, so a handler that focuses the field again keeps it
        // focused.
        Unfocus();
        Submitted.Raise(value_);
    }
}

void InputField::Changed() {
    if (auto* display = TextDisplay.Get()) display->Value = value_;
    ValueChanged.Raise(value_);
}

} // namespace eng
