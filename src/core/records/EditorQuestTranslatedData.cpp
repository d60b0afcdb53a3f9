/*
 * Picks the texts to show by going over the list in passes, so an exact match late in the list
 * beats an earlier English entry. The result refers into the caller's list and is valid only while
 * that list is unchanged.
 */
#include "core/records/EditorQuestTranslatedData.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/lang/CultureContext.h"

const EditorQuestTranslatedData& EditorQuestTranslatedData::FindCurrent(
    const std::vector<EditorQuestTranslatedData>& items) {
    if (items.empty()) throw std::out_of_range("no translated texts");
    const std::string language = CultureContext::CurrentLanguage();
    for (const auto& item : items)
        if (item.CultureId == language) return item;
    // Only English is looked for by prefix: "de" does not pick "de-DE".
    for (const auto& item : items) {
        // An empty CultureId is fine here: substr gives an empty string, which does not match.
        std::string lower = item.CultureId.substr(0, 2);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower == "en") return item;
    }
    return items.front();
}
