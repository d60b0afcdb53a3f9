/*
 * Guards the translations against drift: each key the code lists must have text with the same
 * placeholders as the English one, and a localized table may hold no key that English lacks.
 * Tables are read once per language through BaseResourceManager and kept in a cache shared by the
 * tests. A last test builds the cards of each type in each language and looks for placeholders
 * that were never filled.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/lang/BaseResourceManager.h"
#include "core/lang/CultureContext.h"
#include "core/GVConsts.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "context/LanguageKeys.h"

namespace {

// Collects the distinct markers such as "{0}" and "{12}". A set is enough, because a translation
// may reorder or repeat its placeholders but may not drop or add one.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// The entries of one language's table, read from the game's assets.
const BaseResourceManager::Entries& EntriesOf(const std::string& table, const std::string& language) {
    // A std::map keeps references to its elements valid while others are inserted, so a caller can
    // hold the English entries and then ask for another language. A table that came out empty is
    // read again at the next call.
    static std::map<std::pair<std::string, std::string>, BaseResourceManager::Entries> loaded;
    auto& entries = loaded[{table, language}];
    if (entries.empty()) {
        CultureContext::SetCurrentCulture(language);
        BaseResourceManager manager(table);
        // English is the base table, the other languages come from the localized one. If that was
        // not loaded the result stays empty, and the coverage test then reports each of its keys.
        if (language == "en") entries = manager.BaseEntries;
        else if (manager.LocalizedEntries) entries = *manager.LocalizedEntries;
        // Loading changes the process-wide culture and leaves it unset, so a test that needs a
        // culture must choose it after calling this.
        CultureContext::SetCurrentCulture("");
    }
    return entries;
}

// Many keys share a table, and the set names each table once.
std::set<std::string> Tables() {
    std::set<std::string> tables;
    for (const auto& key : LanguageKeys::All()) tables.insert(key.Table);
    return tables;
}

}  // namespace

TEST(LanguageKeyCoverage, EveryKeyInEveryLanguageWithTheSamePlaceholders) {
    for (const auto& language : GVConsts::GameLanguages::GetLanguages()) {
        for (const auto& key : LanguageKeys::All()) {
            const auto& english = EntriesOf(key.Table, "en");
            const auto& entries = EntriesOf(key.Table, language);
            // Table entries are looked up by their normalised key, not by the name as written in
            // the code.
            const auto name = BaseResourceManager::NormaliseKey(key.Name);
            const auto found = entries.find(name);
            // An entry with empty text counts as missing. Reporting and continuing shows all gaps
            // in one run and keeps the code below from using an end iterator.
            if (found == entries.end() || found->second.empty()) {
                ADD_FAILURE() << key.Table << " " << language << ": no text for " << key.Name;
                continue;
            }
            // Without this check at() would throw for a key English lacks and end the test early.
            if (english.contains(name)) {
                EXPECT_EQ(Placeholders(found->second), Placeholders(english.at(name)))
                    << key.Table << " " << language << ": " << key.Name;
            }
        }
    }
}

TEST(LanguageKeyCoverage, LocalisedTablesHoldNoKeyUnknownToEnglish) {
    // The opposite direction of the test above: it starts from the entries in the tables, so it
    // finds leftovers and misspelt keys that no lookup by LanguageKeys would reach.
    for (const auto& table : Tables())
        for (const auto& language : GVConsts::GameLanguages::GetLanguages())
            for (const auto& [key, text] : EntriesOf(table, language))
                EXPECT_TRUE(EntriesOf(table, "en").contains(key)) << table << " " << language << ": " << key;
}

// Every placeholder of a card text has a value: no "{" is left in any name or description.
TEST(LanguageKeyCoverage, CardTextsFormatCompletelyInEveryLanguage) {
    for (const auto& language : GVConsts::GameLanguages::GetLanguages()) {
        // Chosen before the cards are built, so that names and descriptions made during
        // construction are in this language.
        CultureContext::SetCurrentCulture(language);
        std::vector<std::unique_ptr<GameCard>> cards;
        for (const auto type : EnumMembers<GVConsts::EquipCardTypes>())
            cards.push_back(std::make_unique<GameCardEquipment>(type, true));
        for (const auto type : EnumMembers<GVConsts::ItemCardTypes>())
            cards.push_back(std::make_unique<GameCardItem>(type, 120));
        for (const auto type : EnumMembers<GVConsts::SpellCardTypes>())
            cards.push_back(std::make_unique<GameCardSpell>(type));
        for (const auto& card : cards) {
            EXPECT_EQ(card->Name.find('{'), std::string::npos) << language << ": " << card->Name;
            EXPECT_EQ(card->Description.find('{'), std::string::npos) << language << ": " << card->Description;
        }
    }
    CultureContext::SetCurrentCulture("");
}
