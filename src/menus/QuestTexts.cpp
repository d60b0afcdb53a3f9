/*
 * Prepares texts for display: it fetches the current translation of a quest or level, cleans
 * titles and shortens strings to their widget. The two Translated overloads share one template, so
 * both treat a missing text alike. SetPlainText measures a string through Fits and searches for
 * the longest cut, counting in characters so that UTF-8 sequences stay whole.
 */
#include "menus/QuestTexts.h"

#include <stdexcept>

#include "context/QuestsHelper.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "core/records/EditorQuestTranslatedData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A null record or an out_of_range from the lookup gives no texts; other exceptions pass through
// to the caller.
template <class Record>
std::optional<EditorQuestTranslatedData> TranslatedOf(const Record* record) {
    if (!record) return std::nullopt;
    try {
        EditorQuestTranslatedData texts = record->GetCurrentTranslatedData();
        QuestsHelper::PrepareQuestTexts(texts);
        return texts;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// Whether the text fits the box at the size (wrapped at its width when it wraps).
bool Fits(const std::string& value, float size, glm::vec2 box, bool isWrapping) {
    // A measuring width of 0 stands for no wrapping, and the small margin absorbs float rounding.
    const glm::vec2 m = eng::Text::Measure(value, size, isWrapping ? box.x : 0.0f);
    return m.x <= box.x + 1e-3f && m.y <= box.y + 1e-3f;
}

// The byte length of the first `count` characters of a UTF-8 text.
std::size_t CharactersPrefix(const std::string& value, std::size_t count) {
    // Each step takes a lead byte and its continuation bytes, so for "é" followed by "a" a count
    // of 1 gives 2 bytes.
    std::size_t i = 0;
    for (std::size_t c = 0; i < value.size() && c < count; ++c) {
        ++i;
        while (i < value.size() && (static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

std::size_t CharacterCount(const std::string& value) {
    std::size_t count = 0;
    for (unsigned char c : value) count += (c & 0xC0) != 0x80;
    return count;
}

} // namespace

std::optional<EditorQuestTranslatedData> QuestTexts::Translated(const EditorQuestInfo* quest) { return TranslatedOf(quest); }
std::optional<EditorQuestTranslatedData> QuestTexts::Translated(const EditorLevelInfo* level) { return TranslatedOf(level); }

std::string QuestTexts::FormatQuestTitle(const std::string& title) {
    if (title.empty()) return UNKNOWN;
    std::string formatted;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // Drops only the backslash; the next pass adds the apostrophe.
        if (title[i] == '\\' && i + 1 < title.size() && title[i + 1] == '\'') continue;
        formatted += title[i];
    }
    return formatted;
}

std::string QuestTexts::OrUnknown(const std::string& value) { return value.empty() ? UNKNOWN : value; }

void QuestTexts::SetPlainText(eng::Text* text, const std::string& value) {
    if (!text) return;
    text->Value = value;
    const auto* rect = text->Owner()->GetComponent<eng::RectTransform>();
    if (!rect) return;
    const glm::vec2 box = rect->LayoutRect().Size();
    const float size = text->IsBestFit ? text->MinSize : text->FontSize;
    if (Fits(value, size, box, text->IsWrapping)) return;
    // The longest beginning that fits with the ellipsis after it.
    static const std::string ellipsis = "\xE2\x80\xA6";
    // Binary search over character counts. Rounding mid up is needed to end: with lo 3 and hi 4 it
    // tries 4, where rounding down would try 3 forever. When nothing fits, lo stays 0 and only the
    // ellipsis is shown.
    std::size_t lo = 0, hi = CharacterCount(value);
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (Fits(value.substr(0, CharactersPrefix(value, mid)) + ellipsis, size, box, text->IsWrapping))
            lo = mid;
        else
            hi = mid - 1;
    }
    text->Value = value.substr(0, CharactersPrefix(value, lo)) + ellipsis;
}
