#pragma once
#include <optional>
#include <string>

class EditorLevelInfo;
class EditorQuestInfo;
class EditorQuestTranslatedData;
namespace eng {
class Text;
}

// The text rules the quest flow's scenes share: a quest's or a level's texts in the current language, titles as
// the rows show them, and texts from outside the game (downloaded quests, the quest service) shown plainly.
class QuestTexts {
public:
    QuestTexts() = delete;

    static constexpr const char* UNKNOWN = "???";

    // The prepared texts in the current language; none when the record or its texts are missing.
    static std::optional<EditorQuestTranslatedData> Translated(const EditorQuestInfo* quest);
    static std::optional<EditorQuestTranslatedData> Translated(const EditorLevelInfo* level);
    // "???" for an empty title, else the title with each backslash-apostrophe pair made an apostrophe.
    static std::string FormatQuestTitle(const std::string& title);
    static std::string FormatSlotTitle(const std::string& title) { return FormatQuestTitle(title); }
    // The value, or "???" when it is empty.
    static std::string OrUnknown(const std::string& value);
    // Shows a text that came from outside the game as it is (no markup, never a format), cut with an ellipsis
    // where it would leave its widget at the widget's smallest size.
    static void SetPlainText(eng::Text* text, const std::string& value);
};
