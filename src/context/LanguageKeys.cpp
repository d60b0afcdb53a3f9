/*
 * Gathers the language keys the game can ask for, each paired with its table, into one list
 * without repeats. Two functions hold literal lists; the others derive keys from enumerations,
 * card helpers and achievement codes, so a member or code added there is listed with no change
 * here, except for the five spell categories typed out by hand. All() runs the functions through
 * kSections in order and keeps the first of equal keys. Nothing is cached: each call builds the
 * list anew.
 */
#include "context/LanguageKeys.h"

#include <set>

#include "context/AchievementHelper.h"
#include "core/lang/GAchievRes.h"
#include "core/lang/GCardsRes.h"
#include "core/lang/GHelpRes.h"
#include "core/lang/GRes.h"
#include "core/lang/GUIRes.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"

namespace {

using Keys = std::vector<LanguageKeys::Key>;

// Keys asked for by name.
Keys FixedKeys() {
    // Each row is the table first, then the key's name. Both are strings in Key, so a swapped pair
    // would still compile. The table cannot be told from the name: "heroSelect" is read from GRes,
    // but "heroesmanagementspelltargetlabel" from GUIRes, so take it from the code that reads the
    // text. The groups only help the reader; a key used in several places needs a single row.
    return {
        {GRes::FILE_NAME, "gameEquipBase"},
        {GRes::FILE_NAME, "stdDialogTitle"},
        {GRes::FILE_NAME, "stdErrorTitle"},
        {GRes::FILE_NAME, "stdErrorMessage"},
        {GRes::FILE_NAME, "stdOk"},
        {GRes::FILE_NAME, "stdCancel"},
        {GHelpRes::FILE_NAME, "helpgamestart"},
        {GHelpRes::FILE_NAME, "helpgamecommands"},
        {GHelpRes::FILE_NAME, "helpgamedice"},
        {GHelpRes::FILE_NAME, "helpgamecombat"},
        {GHelpRes::FILE_NAME, "helpgamesearch"},
        {GHelpRes::FILE_NAME, "helpheromanagement"},
        {GHelpRes::FILE_NAME, "helpquests"},
        // Quest service errors.
        {GRes::FILE_NAME, "onlineConnectionError"},
        {GRes::FILE_NAME, "onlineServerError"},
        {GRes::FILE_NAME, "onlineParamsError"},
        {GRes::FILE_NAME, "onlineMaintenanceError"},
        {GRes::FILE_NAME, "onlineVersionError"},
        {GRes::FILE_NAME, "onlineErrorGeneric"},
        {GRes::FILE_NAME, "onlineErrorRetry"},
        {GRes::FILE_NAME, "onlineDataError"},
        {GRes::FILE_NAME, "onlineQuestNotFoundError"},
        {GRes::FILE_NAME, "onlineErrorAlreadyExist"},
        {GRes::FILE_NAME, "onlinePlayerNotFoundError"},
        // the game scene's toasts, action bar and level-end windows
        {GRes::FILE_NAME, "gamePlayerTurn"},
        {GRes::FILE_NAME, "gameCpuTurn"},
        {GRes::FILE_NAME, "gameWaitCharsMoving"},
        {GRes::FILE_NAME, "gameChestLocked"},
        // Floating texts over the figures.
        {GRes::FILE_NAME, "gameEffectStunned"},
        {GRes::FILE_NAME, "gameEffectTrap"},
        {GRes::FILE_NAME, "gameEffectMiss"},
        {GRes::FILE_NAME, "gameEffectDodge"},
        {GRes::FILE_NAME, "gameEffectCritical"},
        {GRes::FILE_NAME, "gameEffectLevelUp"},
        {GRes::FILE_NAME, "gameLevelComplete"},
        {GRes::FILE_NAME, "gameLevelFailed"},
        {GRes::FILE_NAME, "gameEndTurn"},
        {GRes::FILE_NAME, "gameContinue"},
        // the board's rules and the card lists
        {GRes::FILE_NAME, "gameNoRoomEvoked"},
        {GRes::FILE_NAME, "itemAllowAll"},
        // the hero actions, their toasts and small windows
        {GRes::FILE_NAME, "gameToastTarget"},
        {GRes::FILE_NAME, "gameNoSpellTargets"},
        {GRes::FILE_NAME, "gameInventoryFull"},
        {GRes::FILE_NAME, "gameItemFound"},
        {GRes::FILE_NAME, "gameEnemySpell"},
        {GRes::FILE_NAME, "gameSearch"},
        {GRes::FILE_NAME, "gameCast"},
        {GRes::FILE_NAME, "gameUse"},
        {GRes::FILE_NAME, "gamePass"},
        {GRes::FILE_NAME, "gameDrop"},
        {GRes::FILE_NAME, "gameItemEffectActive"},
        {GRes::FILE_NAME, "gameTurnsCount"},
        // the game scene's pause menu, questions and level-failed window
        {GRes::FILE_NAME, "stdWait"},
        {GRes::FILE_NAME, "gamePause"},
        {GRes::FILE_NAME, "gameMenuTitle"},
        {GRes::FILE_NAME, "gameMenuResume"},
        {GRes::FILE_NAME, "gameMenuSaveAndExit"},
        {GRes::FILE_NAME, "gameMenuExitNoSave"},
        {GRes::FILE_NAME, "gameMenuAbandonDungeon"},
        {GRes::FILE_NAME, "gameMenuSettings"},
        {GRes::FILE_NAME, "gameExitNoSaveConfirm"},
        {GRes::FILE_NAME, "gameAbandonDungeonConfirm"},
        {GRes::FILE_NAME, "gameBackToQuestHub"},
        {GRes::FILE_NAME, "gameReloadLastSave"},
        {GRes::FILE_NAME, "questFailedDefaultText"},
        // the settings window
        {GUIRes::FILE_NAME, "settingsTitle"},
        {GUIRes::FILE_NAME, "settingsMusic"},
        {GUIRes::FILE_NAME, "settingsSound"},
        {GUIRes::FILE_NAME, "settingsDice"},
        {GUIRes::FILE_NAME, "settingsMoveDice"},
        {GUIRes::FILE_NAME, "settingsDiceNone"},
        {GUIRes::FILE_NAME, "settingsDiceNormal"},
        {GUIRes::FILE_NAME, "settingsDiceLong"},
        {GUIRes::FILE_NAME, "settingsSpeed"},
        {GUIRes::FILE_NAME, "settingsSpeedNormal"},
        {GUIRes::FILE_NAME, "settingsSpeedFast"},
        {GUIRes::FILE_NAME, "settingsSpeedSuper"},
        {GUIRes::FILE_NAME, "settingsCameraControls"},
        {GUIRes::FILE_NAME, "settingsStaticEnemyCamera"},
        {GUIRes::FILE_NAME, "settingsQualityLow"},
        {GUIRes::FILE_NAME, "settingsAntiAliasing"},
        {GUIRes::FILE_NAME, "settingsAANone"},
        {GUIRes::FILE_NAME, "settingsAA2X"},
        {GUIRes::FILE_NAME, "settingsAA4x"},
        {GUIRes::FILE_NAME, "settingsLanguage"},
        {GUIRes::FILE_NAME, "settingsLanguageEnglish"},
        {GUIRes::FILE_NAME, "settingsLanguageItalian"},
        {GUIRes::FILE_NAME, "settingsLanguageFrench"},
        {GUIRes::FILE_NAME, "settingsLanguageGerman"},
        {GUIRes::FILE_NAME, "settingsLanguageSpanish"},
        // the card, spell and hero panels
        {GRes::FILE_NAME, "itemDetailsTitle"},
        {GRes::FILE_NAME, "itemCategoryConsumable"},
        {GRes::FILE_NAME, "equipDetailsTitle"},
        {GRes::FILE_NAME, "itemPurchase"},
        {GRes::FILE_NAME, "itemSell"},
        {GRes::FILE_NAME, "itemEquip"},
        {GRes::FILE_NAME, "itemUnequip"},
        {GRes::FILE_NAME, "itemDrop"},
        {GRes::FILE_NAME, "itemUse"},
        {GRes::FILE_NAME, "itemPass"},
        {GRes::FILE_NAME, "shopEquippedBy"},
        {GRes::FILE_NAME, "itemNoEquipment"},
        {GRes::FILE_NAME, "spellDetailsTitle"},
        {GRes::FILE_NAME, "spellDetailsEnemySpellTitle"},
        {GRes::FILE_NAME, "heroSelect"},
        {GRes::FILE_NAME, "heroDeselect"},
        {GUIRes::FILE_NAME, "heroesmanagementspelltargetlabel"},
        {GUIRes::FILE_NAME, "heroesmanagementspellareasizelabel"},
        {GUIRes::FILE_NAME, "spellCategoryWinTxtSpellCat"},
        {GUIRes::FILE_NAME, "enemyboss"},
        // the shared quests' list
        {GRes::FILE_NAME, "onlineQuestLevelsCount"},
        {GRes::FILE_NAME, "onlineQuestAutoGen"},
        {GRes::FILE_NAME, "onlineQuestAuthor"},
        {GRes::FILE_NAME, "onlineQuestDownloads"},
        {GRes::FILE_NAME, "onlineQuestRating"},
        {GRes::FILE_NAME, "onlineQuestDownloadTime"},
        {GRes::FILE_NAME, "onlineQuestUploadTime"},
        {GRes::FILE_NAME, "onlineQuestTest"},
        {GRes::FILE_NAME, "onlineQuestDownload"},
        {GRes::FILE_NAME, "onlineDownloadTitle"},
        {GRes::FILE_NAME, "onlineEditName"},
        {GRes::FILE_NAME, "onlineEditNameTitle"},
        {GRes::FILE_NAME, "onlineMessages"},
        {GRes::FILE_NAME, "onlineInformation"},
        {GRes::FILE_NAME, "onlineFilterNewest"},
        {GRes::FILE_NAME, "onlineFilterBestRated"},
        {GRes::FILE_NAME, "onlineFilterFeatured"},
        {GRes::FILE_NAME, "onlineFilterUpdates"},
        {GRes::FILE_NAME, "onlineLoading"},
        {GRes::FILE_NAME, "onlineRetry"},
        {GRes::FILE_NAME, "onlineExit"},
        {GRes::FILE_NAME, "onlineMainPassCode"},
        {GRes::FILE_NAME, "onlineDownloadComplete"},
        {GRes::FILE_NAME, "onlineServerMessageTitle"},
        {GRes::FILE_NAME, "onlineInfoTitle"},
        {GRes::FILE_NAME, "onlineInfoText"},
    };
}

// Keys of the menu scenes, their panels and windows.
Keys MenuKeys() {
    // The menus mix two tables, so a neighbour's table cannot simply be copied: "questEndContinue"
    // comes from GUIRes, while "questSuccessDefaultText" on the next row comes from GRes. A key
    // that FixedKeys already holds, such as "stdOk", need not be repeated here, as both lists end
    // up in All().
    return {
        {GUIRes::FILE_NAME, "menuBack"},
        {GUIRes::FILE_NAME, "menuClose"},
        {GUIRes::FILE_NAME, "mainAdventure"},
        {GUIRes::FILE_NAME, "mainLoadGame"},
        {GUIRes::FILE_NAME, "mainAchievements"},
        {GUIRes::FILE_NAME, "mainInfo"},
        {GUIRes::FILE_NAME, "mainSettings"},
        {GUIRes::FILE_NAME, "mainHelp"},
        {GUIRes::FILE_NAME, "mainRate"},
        {GUIRes::FILE_NAME, "mainMakerGames"},
        {GUIRes::FILE_NAME, "mainQuit"},
        {GUIRes::FILE_NAME, "mainHelpTitle"},
        {GUIRes::FILE_NAME, "mainHelpText"},
        {GUIRes::FILE_NAME, "reviewTitle"},
        {GUIRes::FILE_NAME, "reviewText"},
        {GUIRes::FILE_NAME, "reviewYes"},
        {GUIRes::FILE_NAME, "reviewNo"},
        {GUIRes::FILE_NAME, "reviewLater"},
        {GUIRes::FILE_NAME, "makerGamesTitle"},
        {GUIRes::FILE_NAME, "makerGameGV4"},
        {GUIRes::FILE_NAME, "makerGameGVL"},
        {GUIRes::FILE_NAME, "makerGameGV3"},
        {GUIRes::FILE_NAME, "makerGameGV2"},
        {GUIRes::FILE_NAME, "makerGameGVA"},
        {GUIRes::FILE_NAME, "releaseTitle"},
        {GUIRes::FILE_NAME, "releaseText"},
        {GUIRes::FILE_NAME, "releasePlay"},
        {GUIRes::FILE_NAME, "releaseTrailer"},
        {GRes::FILE_NAME, "mainConfirmExit"},
        {GUIRes::FILE_NAME, "modeSelectionTitle"},
        {GUIRes::FILE_NAME, "modeNormal"},
        {GUIRes::FILE_NAME, "modeHardcore"},
        {GUIRes::FILE_NAME, "modeselectionnormaldesc"},
        {GUIRes::FILE_NAME, "modeselectionhardcoredesc"},
        {GUIRes::FILE_NAME, "loadingText"},
        {GUIRes::FILE_NAME, "hubHeroes"},
        {GUIRes::FILE_NAME, "hubBlacksmith"},
        {GUIRes::FILE_NAME, "hubPlay"},
        {GRes::FILE_NAME, "stdConfirm"},
        {GRes::FILE_NAME, "questHubConfirmExit"},
        {GUIRes::FILE_NAME, "questEndScore"},
        {GUIRes::FILE_NAME, "questEndContinue"},
        {GRes::FILE_NAME, "questSuccessDefaultText"},
        {GUIRes::FILE_NAME, "achievementsTitle"},
        {GUIRes::FILE_NAME, "menuGameServices"},
        {GRes::FILE_NAME, "servicesLocalView"},
        {GUIRes::FILE_NAME, "infoTitle"},
        {GUIRes::FILE_NAME, "infoSocialPage"},
        {GUIRes::FILE_NAME, "infoNewsPage"},
        {GUIRes::FILE_NAME, "infoWeb"},
        {GUIRes::FILE_NAME, "infoPrivacy"},
        {GRes::FILE_NAME, "infoCreditsText"},
        {GUIRes::FILE_NAME, "questListTitle"},
        {GUIRes::FILE_NAME, "questListDownload"},
        {GUIRes::FILE_NAME, "questListPlay"},
        {GUIRes::FILE_NAME, "questListLeaderboard"},
        {GUIRes::FILE_NAME, "questListRate"},
        {GUIRes::FILE_NAME, "questDetailsStart"},
        {GUIRes::FILE_NAME, "questDetailsDelete"},
        {GUIRes::FILE_NAME, "questRateTitle"},
        {GUIRes::FILE_NAME, "questRateText"},
        {GUIRes::FILE_NAME, "leaderboardLoading"},
        {GUIRes::FILE_NAME, "leaderboardNoData"},
        {GUIRes::FILE_NAME, "leaderboardError"},
        {GUIRes::FILE_NAME, "savedGamesTitle"},
        {GUIRes::FILE_NAME, "savedGamesContinue"},
        {GUIRes::FILE_NAME, "savedGamesDelete"},
        {GRes::FILE_NAME, "onlineDeleteQuestConfirm"},
        {GRes::FILE_NAME, "onlineDeleteQuestUsedBy"},
        {GRes::FILE_NAME, "onlineMainRateComplete"},
        {GRes::FILE_NAME, "onlineMainRateError"},
        {GRes::FILE_NAME, "leaderboardLocalScore"},
        {GRes::FILE_NAME, "gameSaveInGame"},
        {GRes::FILE_NAME, "savedSlotDamaged"},
        {GRes::FILE_NAME, "savedSlotsDeleteConfirm"},
        {GUIRes::FILE_NAME, "shopTitle"},
        {GUIRes::FILE_NAME, "shopTabBuy"},
        {GUIRes::FILE_NAME, "shopTabSell"},
        {GUIRes::FILE_NAME, "shopFilterNotEquipped"},
        {GRes::FILE_NAME, "shopBuyConfirm1"},
        {GRes::FILE_NAME, "shopBuyConfirm3"},
        {GRes::FILE_NAME, "shopSellConfirmWarning"},
        {GRes::FILE_NAME, "shopSellConfirm"},
        {GUIRes::FILE_NAME, "teamSelectionTitle"},
        {GUIRes::FILE_NAME, "teamSelectionContinue"},
        {GUIRes::FILE_NAME, "heroesTitle"},
        {GRes::FILE_NAME, "leaderboardBonusInfo"},
        {GRes::FILE_NAME, "leaderboardBonusScore"},
    };
}

// Prefix + member name for every member of an enumeration.
template <class E>
void AddForEach(Keys& keys, const char* table, const char* prefix) {
    // The prefix is a bare char pointer, so the member's name is made a std::string for + to join
    // them. The name is appended as EnumToName gives it, with no separator: prefix "spellTarget"
    // and a member called Self would give "spellTargetSelf". Renaming a member therefore changes
    // the key, and the language tables must follow. No member is passed over, so an enumeration
    // with a placeholder that has no text needs its own loop.
    for (const E member : EnumMembers<E>()) keys.push_back({table, prefix + std::string(EnumToName(member))});
}

// Builds the keys of equipment, items and spells, then the labels shown with them, all in the one
// cards table. Names, descriptions and effects come from the card classes' own key functions
// instead of being spelled out again, so a change to how a card builds its key reaches this list
// by itself.
Keys CardKeys() {
    Keys keys;
    const char* cards = GCardsRes::FILE_NAME;
    // Equipment adds a name key for each type but no description key; its effect texts come from
    // EffectKeys() below, which is asked once and not per type.
    for (const auto type : EnumMembers<GVConsts::EquipCardTypes>())
        keys.push_back({cards, GameCardEquipment::NameKey(type)});
    for (const auto& key : GameCardEquipment::EffectKeys()) keys.push_back({cards, key});
    // Items need two keys per type, so three types would add six entries, each name directly
    // followed by its description.
    for (const auto type : EnumMembers<GVConsts::ItemCardTypes>()) {
        keys.push_back({cards, GameCardItem::NameKey(type)});
        keys.push_back({cards, GameCardItem::DescriptionKey(type)});
    }
    // Spells follow the items' pattern. The language tables are not consulted here, so a type
    // without a text is listed all the same, and the tests can find the gap.
    for (const auto type : EnumMembers<GVConsts::SpellCardTypes>()) {
        keys.push_back({cards, GameCardSpell::NameKey(type)});
        keys.push_back({cards, GameCardSpell::DescriptionKey(type)});
    }
    // Category and target names shown beside the cards.
    AddForEach<GVConsts::EquipCategories>(keys, cards, "equipCategory");
    // None is left out by hand, because AddForEach takes every member and would ask for
    // "equipSubCategoryNone". EquipCategories above goes through unfiltered, so each of its
    // members needs a text.
    for (const auto sub : EnumMembers<GVConsts::EquipSubCategories>())
        if (sub != GVConsts::EquipSubCategories::None)
            keys.push_back({cards, "equipSubCategory" + std::string(EnumToName(sub))});
    // Unfiltered as well: a target added to this enumeration needs its "spellTarget" text in all
    // the languages.
    AddForEach<GameCardSpell::SpellTargets>(keys, cards, "spellTarget");
    // The categories a hero may choose its spells from.
    for (const char* category : {"air", "fire", "nature", "water", "poison"})
        keys.push_back({cards, "spellCategory" + std::string(category)});
    // The category keys just added end in lower case, as in "spellCategoryair". Their names come
    // from no enumeration, so a further category has to be typed into that loop.
    return keys;
}

// Names of the enemy kinds and of the hero classes, with the classes' abilities.
Keys CharacterKeys() {
    Keys keys;
    // The underscore belongs to the prefix: an enemy called Orc would give "enemy_Orc", whereas
    // the hero prefixes below join the name directly.
    AddForEach<GVConsts::EnemiesTypes>(keys, GRes::FILE_NAME, "enemy_");
    // Two passes over the same enumeration: a new hero class needs both a "herorace" and a
    // "heroAbilities" text.
    AddForEach<GVConsts::HeroesTypes>(keys, GRes::FILE_NAME, "herorace");
    AddForEach<GVConsts::HeroesTypes>(keys, GRes::FILE_NAME, "heroAbilities");
    return keys;
}

// Gives each achievement a title key and a description key. The codes are asked for at the time of
// the call, so a new achievement is covered once GetAllCodes() returns it.
Keys AchievementKeys() {
    Keys keys;
    for (const auto& code : AchievementHelper::GetAllCodes()) {
        keys.push_back({GAchievRes::FILE_NAME, AchievementHelper::TitleKey(code)});
        keys.push_back({GAchievRes::FILE_NAME, AchievementHelper::DescriptionKey(code)});
    }
    return keys;
}

// One function per family of keys.
using Section = Keys (*)();
// All() calls only the functions in this table, so the keys of one left out would go unchecked.
// The order here is the order of the result, and it decides which spelling stays when two sections
// hold the same key.
const Section kSections[] = {FixedKeys, MenuKeys, CardKeys, CharacterKeys, AchievementKeys};

}  // namespace

// Copies each key not met before. A repeated key stays at its first place and in its first
// spelling: the normalised form serves the comparison alone, and Name goes out as it was written.
std::vector<LanguageKeys::Key> LanguageKeys::All() {
    Keys all;
    // Table and normalised name together identify a key: the same name in two tables means two
    // texts, and both stay.
    std::set<std::pair<std::string, std::string>> seen;
    // The second member of emplace()'s result tells whether the pair was new, so testing and
    // recording are one step. The vector returned by section() lives until its loop ends, which
    // keeps the key reference valid.
    for (const Section section : kSections)
        for (auto& key : section())
            if (seen.emplace(key.Table, BaseResourceManager::NormaliseKey(key.Name)).second) all.push_back(key);
    return all;
}
