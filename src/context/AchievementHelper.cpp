/*
 * Answers the achievements screen's questions from one constant table that pairs a code with its
 * statistic, limit, points and icon. Lookups go through FindRow, and a code it does not find gets
 * a fallback value instead of an error. Progress is read from AchievementContext::Stats at the
 * moment of the call, while the achieved flag comes from AchievementContext's unlocked list, so
 * the two are independent. Titles and descriptions come from the language tables under keys built
 * from the code. Nothing here changes the statistics or the unlocked list.
 */
#include "context/AchievementHelper.h"

#include <algorithm>

#include "core/AchievementConsts.h"
#include "context/AchievementContext.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GAchievRes.h"
#include "core/lang/GVHelper.h"

namespace {

using AC = AchievementConsts;
using Statistic = int64_t (*)(const AchievementStats&);

// A row either has a statistic together with its limit, or a null Value with limit 0. The second
// kind has no measurable progress: its values are (0, 0) and its percentage stays 0 even after the
// achievement is unlocked.
struct AchievementRow {
    const char* Code;
    // A plain function pointer, so the lambdas in the table must not capture anything. It receives
    // the statistics as an argument, which keeps the table constant while the numbers it reads
    // change.
    Statistic Value;  // null: no statistic
    // Rows may share a statistic and differ only here: the three KILLED_CREATURES rows all read
    // creaturesKilled, so one kill advances all three at different percentages.
    int64_t Limit;
    int Points;
    const char* Icon;
};

// clang-format off
const AchievementRow kAchievements[] = {
    {AC::KILLED_EVOKED_CODE,          [](const AchievementStats& s) { return s.evokedCreaturesKilled; }, AC::KILLED_EVOKED_LIMIT,          10, "char-enemy-skeleton_wizard-icon"},
    {AC::KILLED_CREATURES_LOW_CODE,   [](const AchievementStats& s) { return s.creaturesKilled; },       AC::KILLED_CREATURES_LOW_LIMIT,   10, "char-enemy-goblin_warrior-icon"},
    {AC::KILLED_CREATURES_MED_CODE,   [](const AchievementStats& s) { return s.creaturesKilled; },       AC::KILLED_CREATURES_MED_LIMIT,   25, "char-enemy-evo_troll-icon"},
    {AC::KILLED_CREATURES_HIGH_CODE,  [](const AchievementStats& s) { return s.creaturesKilled; },       AC::KILLED_CREATURES_HIGH_LIMIT,  50, "char-enemy-destroyer-icon"},
    {AC::DICE_ROLLED_CODE,            [](const AchievementStats& s) { return s.diceRolled; },            AC::DICE_ROLLED_LIMIT,            20, "char-enemy-evo_golem-icon"},
    {AC::GOLD_SPENT_CODE,             [](const AchievementStats& s) { return s.totalGoldSpent; },        AC::GOLD_SPENT_LIMIT,             20, "char-enemy-orc_warrior-icon"},
    {AC::GOLD_FROM_SALES_CODE,        [](const AchievementStats& s) { return s.totalGoldFromSales; },    AC::GOLD_FROM_SALES_LIMIT,        20, "char-enemy-pighead-icon"},
    {AC::TRAPS_DISCOVERED_CODE,       [](const AchievementStats& s) { return s.trapsDiscovered; },       AC::TRAPS_DISCOVERED_LIMIT,       20, "char-enemy-troll_warrior-icon"},
    {AC::TRAPS_ARMED_CODE,            [](const AchievementStats& s) { return s.trapsArmed; },            AC::TRAPS_ARMED_LIMIT,            20, "char-enemy-troll_wizard-icon"},
    {AC::TRAPS_DISARMED_CODE,         [](const AchievementStats& s) { return s.trapsDisarmed; },         AC::TRAPS_DISARMED_LIMIT,         20, "char-enemy-evo_minotaur-icon"},
    {AC::SPELLS_CASTED_CODE,          [](const AchievementStats& s) { return s.spellsCasted; },          AC::SPELLS_CASTED_LIMIT,          20, "char-enemy-sorceress-icon"},
    {AC::GOLD_FOUND_CODE,             [](const AchievementStats& s) { return s.totalGoldFromSearch; },   AC::GOLD_FOUND_LIMIT,             20, "char-enemy-demon-icon"},
    {AC::ITEMS_SEARCHED_CODE,         [](const AchievementStats& s) { return s.itemsSearched; },         AC::ITEMS_SEARCHED_LIMIT,         20, "char-enemy-cyclops-icon"},
    {AC::ITEMS_EMPTY_CODE,            [](const AchievementStats& s) { return s.itemsEmptyFound; },       AC::ITEMS_EMPTY_LIMIT,            20, "char-enemy-demonfit1-icon"},
    {AC::DUNGEON_COMPLETED_CODE,      nullptr,                                                           0,                                10, "char-enemy-ghoul-icon"},
    {AC::PURCHASED_EQUIP_TYPES_CODE,  [](const AchievementStats& s) { return static_cast<int64_t>(s.purchasedEquipments.size()); }, AC::PURCHASED_EQUIP_TYPES_LIMIT, 20, "char-enemy-ogre-icon"},
    {AC::HERO_LEVEL2_CODE,            nullptr,                                                           0,                                20, "char-enemy-spider-icon"},
    {AC::HERO_LEVEL10_CODE,           nullptr,                                                           0,                                50, "char-enemy-skeleton_warrior-icon"},
    {AC::HERO_LEVEL15_CODE,           nullptr,                                                           0,                               100, "char-enemy-transf_lizard-icon"},
    {AC::QUEST_PRIMARY_CODE,          nullptr,                                                           0,                                15, "char-enemy-demolisher-icon"},
    {AC::QUEST_SIDE_CODE,             [](const AchievementStats& s) { return s.questSideCompleted; },    AC::QUEST_SIDE_LIMIT,             15, "char-enemy-witch-icon"},
    {AC::QUEST_MULTI_CODE,            nullptr,                                                           0,                                15, "char-enemy-deadwarrior-icon"},
    {AC::QUEST_PRIMARY_HC_CODE,       nullptr,                                                           0,                                15, "char-enemy-transf_wolf-icon"},
    {AC::QUEST_SIDE_HC_CODE,          [](const AchievementStats& s) { return s.questSideHardcoreCompleted; }, AC::QUEST_SIDE_HC_LIMIT,     15, "char-enemy-transf_leopard-icon"},
    {AC::FOUND_ARCANE_LOW_CODE,       [](const AchievementStats& s) { return s.maxArcaneItemsFound; },   AC::FOUND_ARCANE_LOW_LIMIT,       10, "char-enemy-ifrit-icon"},
    {AC::FOUND_ARCANE_HIGH_CODE,      [](const AchievementStats& s) { return s.maxArcaneItemsFound; },   AC::FOUND_ARCANE_HIGH_LIMIT,      20, "char-enemy-darkknight-icon"},
    {AC::KILLED_BOSS1_CODE,           nullptr,                                                           0,                                20, "char-enemy-boss_warchief-icon"},
    {AC::KILLED_BOSS2_CODE,           nullptr,                                                           0,                                40, "char-enemy-boss_savage-icon"},
    {AC::KILLED_BOSS3_CODE,           nullptr,                                                           0,                                60, "char-enemy-boss_necromancer-icon"},
    {AC::KILLED_BOSS4_CODE,           nullptr,                                                           0,                                80, "char-enemy-boss_dark_lord-icon"},
    {AC::KILLED_BOSS5_CODE,           nullptr,                                                           0,                               100, "char-enemy-boss_death-icon"},
};
// clang-format on

constexpr int kPointsOfUnknownCode = 5;

// Scans the table from the top and compares the text, not the addresses, so the first row with the
// code wins. The returned pointer leads into the static table and needs no release; null means
// that the code is unknown, which callers have to check.
const AchievementRow* FindRow(const std::string& code) {
    for (const auto& row : kAchievements)
        if (code == row.Code) return &row;
    return nullptr;
}

// The code without its "gv3_" prefix, as the language keys use it.
std::string ShortCode(const std::string& code) {
    // "gv3_abc" becomes "abc"; a code without the prefix passes unchanged, so both forms lead to
    // the same language keys.
    constexpr std::string_view prefix = "gv3_";
    return code.starts_with(prefix) ? code.substr(prefix.size()) : code;
}

} // namespace

std::vector<std::string> AchievementHelper::GetAllCodes() {
    std::vector<std::string> codes;
    for (const auto& row : kAchievements) codes.emplace_back(row.Code);
    return codes;
}

std::vector<AchievementListItem> AchievementHelper::GetAchievementsList() {
    std::vector<AchievementListItem> items;
    // Items are built in table order first, because the reordering below relies on that order to
    // keep both the achieved and the remaining items in sequence.
    for (const auto& row : kAchievements) items.push_back(GetAchievementListItem(row.Code));
    // Achieved items move to the front in order, starting from the second item: a first item that is achieved
    // ends up after the others that moved.
    size_t front = 0;
    for (size_t i = 1; i < items.size(); ++i) {
        if (!items[i].IsAchieved) continue;
        // Rotating the range [front, i] moves item i to position front and shifts those between
        // back by one, so their relative order survives, which a swap would not ensure. With A, B,
        // C, D where C and D are achieved, i = 2 gives C, A, B, D and i = 3 gives C, D, A, B.
        std::rotate(items.begin() + static_cast<long>(front), items.begin() + static_cast<long>(i),
                    items.begin() + static_cast<long>(i) + 1);
        ++front;
    }
    return items;
}

// The achieved flag asks for the unlocked entry and not for the statistic, so a counter at its
// limit does not by itself mark the line as achieved.
AchievementListItem AchievementHelper::GetAchievementListItem(const std::string& code) {
    const Achievement achievement(code);
    return {code, achievement.Title, achievement.Description, AchievementContext::IsAchievementUnlocked(code)};
}

// "gv3_abc" gives "ach_abc_title". The language tables must use exactly this form, or the title
// falls back to the starred code.
std::string AchievementHelper::TitleKey(const std::string& code) { return "ach_" + ShortCode(code) + "_title"; }

std::string AchievementHelper::DescriptionKey(const std::string& code) {
    return "ach_" + ShortCode(code) + "_description";
}

std::string AchievementHelper::GetAchievementTitle(const std::string& code) {
    // A missing key, an empty text and an exception from the language tables all end in the
    // starred code below, so the screen shows which entry lacks its title.
    try {
        const auto title = GAchievRes::ResourceManager().FindString(TitleKey(code));
        if (title && !title->empty()) return *title;
    } catch (const std::exception&) {
    }
    return "*" + code + "*";
}

std::string AchievementHelper::GetAchievementDescription(const std::string& code) {
    try {
        const std::string text = GAchievRes::ResourceManager().FindString(DescriptionKey(code)).value_or("");
        const int64_t limit = GetAchievementLimit(code);
        // Without a limit the text is returned as it is and never reaches the formatter, so only
        // descriptions of rows with a statistic can have a number filled in.
        if (text.empty() || limit <= 0) return text;
        // The limit is formatted for the current language before it is inserted as text; 1500
        // reads "1,500" in English. If formatting throws, the whole description becomes empty.
        return CultureFormat::FormatString(text, {CultureFormat::FormatNumber(limit, GVHelper::GetCurrentLanguage())});
    } catch (const std::exception&) {
        return {};
    }
}

int64_t AchievementHelper::GetAchievementLimit(const std::string& code) {
    const auto* row = FindRow(code);
    // The condition groups as (row && row->Value), so an unknown code and a row without a
    // statistic both give 0.
    return row && row->Value ? row->Limit : 0;
}

std::pair<int64_t, int64_t> AchievementHelper::GetAchievementValues(const std::string& code) {
    const auto* row = FindRow(code);
    if (!row || !row->Value) return {0, 0};
    // Dereferences Stats without a check, so whoever replaces that pointer must keep it non-null.
    // The value is not capped and may exceed the limit.
    return {row->Value(*AchievementContext::Stats), row->Limit};
}

int64_t AchievementHelper::GetAchievementPercentComplete(const std::string& code) {
    const auto [value, limit] = GetAchievementValues(code);
    // Also keeps a zero limit away from the division below.
    if (value <= 0 || limit <= 0) return 0;
    // Multiplies before dividing so that the integer division keeps the percentage, and rounds
    // down: 199 of 200 gives 99, so 100 appears only when the limit is really reached. Counters
    // past the limit stay at 100.
    return std::min<int64_t>(100, value * 100 / limit);
}

int AchievementHelper::GetPointsForAchievement(const std::string& code) {
    const auto* row = FindRow(code);
    return row ? row->Points : kPointsOfUnknownCode;
}

std::string AchievementHelper::GetAchievementIcon(const std::string& code) {
    const auto* row = FindRow(code);
    return row ? row->Icon : "";
}

// The game's registration with the game services names each achievement after its code.
std::optional<std::string> AchievementHelper::GetServicesAchievementId(const std::string& achievementCode) {
    // Unknown codes yield no id, so callers must test the result before reporting. The code keeps
    // its "gv3_" prefix here, unlike in the language keys.
    if (!FindRow(achievementCode)) return std::nullopt;
    return "deepward." + achievementCode;
}
