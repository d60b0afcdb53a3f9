/*
 * Holds the board's stateless rules: where things are drawn, what an asset name means, what may be
 * entered or targeted, and how long or fast animations run. Board indexes are doubled: squares sit
 * on even rows and columns, while odd ones are the separators that carry walls and doors. Names
 * flow from map data through prefix and translation tables into enum values. Random choices draw
 * from the game's shared random source, so adding or reordering a draw changes the results after
 * it. Delays and speeds come in pairs, where the short overload supplies the player's settings to
 * the full one.
 */
#include "board/LevelHelper.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "core/records/EditorItem.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "core/storage/IZipEngine.h"
#include "core/LogHelper.h"
#include "core/storage/PlatformContext.h"
#include "core/storage/ObjectHelper.h"
#include "generator/GeneratorDefaults.h"
#include "core/records/GeneratorOptions.h"
#include "generator/GeneratorRunner.h"
#include "core/GVGameContext.h"
#include "core/cards/GameCardSpell.h"
#include "core/records/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

using ItemTypes = GVConsts::LevelItemTypes;
using Enemies = GVConsts::EnemiesTypes;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

// Index 0 is a square, 1 the separator after it, 2 the next square, and so on.
bool IsSeparatorIndex(int index) { return index % 2 != 0; }

void RemoveAll(std::string& text, std::string_view part) {
    // The search resumes at the erased position, so repeated parts go in one pass. The part must
    // not be empty, because an empty one would be found forever.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// Maps asset names to enemy type names. The lookup is exact and case-sensitive and is applied
// once, so a translated name is not translated again.
constexpr std::pair<std::string_view, std::string_view> EnemyTranslations[] = {
    {"goblin", "goblin_warrior"},      {"skeletonking", "skeleton_warrior"}, {"orc", "orc_warrior"},
    {"zombie_orc", "deadwarrior"},     {"savage", "troll_warrior"},          {"wolfshaman", "troll_wizard"},
    {"harpy", "ifrit"},                {"wolfwarrior", "helldog"},           {"chaos_knight", "darkknight"},
    {"witch", "ogre"},                 {"necromancer", "skeleton_wizard"},   {"abomination", "cyclops"},
    {"chaos_lord", "chaos_lord"},      {"daemon", "daemon"},                 {"evil_spirit", "evo_troll"},
    {"dragon", "evo_minotaur"},        {"minion", "evo_golem"},
};

// Tested in order on the beginning of the name.
constexpr std::pair<std::string_view, ItemTypes> ItemTypePrefixes[] = {
    {"door", ItemTypes::door},
    {"awall_h", ItemTypes::wall},
    {"chest", ItemTypes::chest},
    {"holder_chest", ItemTypes::chest},
    {"special", ItemTypes::special},
    {"trap_block", ItemTypes::block},
    {"trap", ItemTypes::trapDamage},
    {"block", ItemTypes::block},
    {"armory", ItemTypes::armory},
    {"exit", ItemTypes::exit},
    {"secretdoor", ItemTypes::secretDoor},
    {"drop", ItemTypes::dropped_item},
    {"sdeco", ItemTypes::searchableDecoration},
    {"holder_searchable", ItemTypes::searchableDecoration},
    {"npc", ItemTypes::npc},
    {"holder_block", ItemTypes::holder_block},
    {"holder_event", ItemTypes::holder_event},
    {"decoration01", ItemTypes::searchableDecoration},
    {"decoration02", ItemTypes::searchableDecoration},
    {"decoration03", ItemTypes::searchableDecoration},
    {"decoration04", ItemTypes::searchableDecoration},
    {"decoration05", ItemTypes::searchableDecoration},
    {"decoration06", ItemTypes::searchableDecoration},
    {"decoration16", ItemTypes::searchableDecoration},
    {"decoration17", ItemTypes::searchableDecoration},
};

// The unsigned char parameter matters because tolower is undefined for negative character values.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

eng::Random& Rnd() { return GVGameContext::Rnd; }

// The game's rule source seen as a generator source: the level rules draw a level's default options from it.
class GameRuleRandom : public GeneratorRandom {
public:
    // Drawing default options through this adapter advances the same sequence as the rest of the
    // game's rules.
    int Range(int minInclusive, int maxExclusive) override { return Rnd().Range(minInclusive, maxExclusive); }
};

} // namespace

// --- locations

LevelRect LevelHelper::GetSquareLocation(int row, int col) {
    // The result is centre x, centre y, width and height. Neighbouring squares are two indexes and
    // 1.5 units apart, and y falls as rows grow: row 2, column 4 gives centre (3.75, -2.25).
    return {0.75f * static_cast<float>(col) + 0.75f, -0.75f * static_cast<float>(row) - 0.75f, 1.5f, 1.5f};
}

LevelRect LevelHelper::GetCharacterLocation(int row, int col) { return GetSquareLocation(row, col); }

LevelRect LevelHelper::GetBossLocation(int row, int col) {
    // A boss covers two by two squares, with row and col naming its upper left one. At row 2,
    // column 4 the centre is (4.5, -3), so its left edge at 3.0 matches that of a normal square
    // there.
    return {0.75f * static_cast<float>(col) + 1.5f, -0.75f * static_cast<float>(row) - 1.5f, 3.0f, 3.0f};
}

LevelRect LevelHelper::GetTileLocation(int row, int col, int heightRows, int widthCols, int rotation) {
    // A quarter turn exchanges the extents while the upper left corner stays on the given cell.
    // One row by two columns at (0, 0), rotated 90, becomes 1.5 wide and 3 high with centre (0.75,
    // -1.5).
    if (rotation == 90 || rotation == 270) std::swap(heightRows, widthCols);
    const float width = 1.5f * static_cast<float>(widthCols);
    const float height = 1.5f * static_cast<float>(heightRows);
    return {0.75f * static_cast<float>(col) + width / 2, -0.75f * static_cast<float>(row) - height / 2, width, height};
}

LevelRect LevelHelper::GetItemLocation(GVConsts::LevelItemTypes, int row, int col, int heightRows, int widthCols,
                                       int rotation) {
    // Size and rotation count only for items on real squares; a separator item gets a fixed 1.5 by
    // 1.5 area centred on the border.
    if (!IsSeparatorIndex(row) && !IsSeparatorIndex(col)) return GetTileLocation(row, col, heightRows, widthCols, rotation);
    // The column is tested first, so a cell with both indexes odd is placed as a column separator.
    // Row 0, column 1 gives centre (1.5, -0.75), the line between columns 0 and 2.
    if (IsSeparatorIndex(col)) {
        return {0.75f * static_cast<float>(col + 1), -0.75f * static_cast<float>(row) - 0.75f, 1.5f, 1.5f};
    }
    // Row separators: row 1, column 0 gives centre (0.75, -1.5), the line between rows 0 and 2.
    return {0.75f * static_cast<float>(col) + 0.75f, -0.75f * static_cast<float>(row + 1), 1.5f, 1.5f};
}

// --- rotations

int LevelHelper::ConvertCharacterEditorRotation(int editorRotation) {
    // Editor angles are turned half round and expressed between -90 and 180. Editor 180 falls into
    // the default and gives 0, as does an angle not listed.
    switch (editorRotation) {
        case 0: return 180;
        case 90: return -90;
        case 270: return 90;
        default: return 0;
    }
}

int LevelHelper::GetCharacterRotation(int row, int col, int destRow, int destCol) {
    // The longer distance decides the facing, and a tie goes to the row direction. From (0, 0), a
    // target at (2, 4) gives 90 while one at (2, 2) gives 180. The same cell gives 0.
    if (row == destRow || std::abs(col - destCol) > std::abs(row - destRow)) {
        if (col < destCol) return 90;
        if (col > destCol) return -90;
        return 0;
    }
    return row < destRow ? 180 : 0;
}

int LevelHelper::GetRandomCharacterRotation() {
    static constexpr int Rotations[] = {0, 90, -90, 180};
    // The upper bound is exclusive, so the index runs from 0 to 3. Characters use -90 where items
    // use 270.
    return Rotations[Rnd().Range(0, 4)];
}

int LevelHelper::GetRandomItemRotation() {
    static constexpr int Rotations[] = {0, 90, 180, 270};
    return Rotations[Rnd().Range(0, 4)];
}

// --- names and types

int LevelHelper::GetHeroAssetLocation(std::string_view assetCharType) {
    constexpr std::string_view prefix = "start";
    // A bare "start" without a number is refused like a foreign name, with -1.
    if (!assetCharType.starts_with(prefix) || assetCharType.size() == prefix.size()) return -1;
    int number = 0;
    for (char c : assetCharType.substr(prefix.size())) {
        // The size test comes before the multiplication, so the number cannot pass 10009 and the
        // int cannot overflow.
        if (c < '0' || c > '9' || number > 1000) return -1;
        number = number * 10 + (c - '0');
    }
    // Names count from 1 and locations from 0: "start3" gives 2. "start0" gives -1, the same
    // answer as a malformed name.
    return number - 1;
}

std::string LevelHelper::TranslateEnemyType(const std::string& name) {
    for (const auto& [from, to] : EnemyTranslations) {
        if (name == from) return std::string(to);
    }
    // Names missing from the table are returned unchanged, so an asset may already carry the
    // enum's own name.
    return name;
}

GVConsts::EnemiesTypes LevelHelper::GetEnemyTypeByImagePath(const std::string& imagePath) {
    // Strips the decorations one after the other: "char-enemy-goblin-icon" becomes "goblin-icon",
    // then "goblin", and the table makes it "goblin_warrior". Case is ignored only in the
    // comparison with the enum names; the prefixes and the table need the exact case.
    std::string name = imagePath;
    if (StartsWith(name, "char")) RemoveAll(name, "char-enemy-");
    if (name.ends_with("icon")) RemoveAll(name, "-icon");
    if (StartsWith(name, "enemy_")) name.erase(0, 6);
    const std::string wanted = Lower(TranslateEnemyType(name));
    for (const auto member : EnumMembers<Enemies>()) {
        if (Lower(EnumToName(member)) == wanted) return member;
    }
    // An unknown name is logged in its stripped form and replaced by a goblin warrior, so the
    // caller still gets a usable type and no exception.
    eng::Log::Error("ATTENTION ENEMY TYPE NOT FOUND: " + name);
    return Enemies::goblin_warrior;
}

std::string LevelHelper::GetImagePathByEnemyType(GVConsts::EnemiesTypes enemyType) {
    return std::string(EnumToName(enemyType));
}

GVConsts::LevelItemTypes LevelHelper::GetItemTypeByAsset(const EditorItem* assetItem) {
    return GetItemTypeByName(assetItem ? std::string_view(assetItem->Name) : std::string_view());
}

GVConsts::LevelItemTypes LevelHelper::GetItemTypeByName(std::string_view name) {
    if (name.empty()) return ItemTypes::decoration;
    // The first matching prefix wins, so longer prefixes must stand before shorter ones they begin
    // with: "trap_block01" has to meet "trap_block" before "trap", or it would become a damaging
    // trap.
    for (const auto& [prefix, type] : ItemTypePrefixes) {
        if (name.starts_with(prefix)) return type;
    }
    return ItemTypes::decoration;
}

std::string LevelHelper::GetDropItemName(GVConsts::ItemCardTypes itemType) {
    using Cards = GVConsts::ItemCardTypes;
    // The names returned here begin with "drop", which GetItemTypeByName maps to dropped_item; a
    // new name must keep that prefix.
    switch (itemType) {
        case Cards::AddLifePointsA:
        case Cards::AddLifePointsB: return "drop_potion_life";
        case Cards::IncreaseAttackTurnA:
        case Cards::IncreaseAttackTurnB:
        case Cards::IncreaseDefenseTurnA:
        case Cards::IncreaseDefenseTurnB: return "drop_book";
        case Cards::GoldChest:
        case Cards::GoldPurse: return "drop_gold";
        default: return "drop_item";
    }
}

GVConsts::LevelTileTypes LevelHelper::GetTileTypeByAsset(const EditorItem* assetTile) {
    return GetTileTypeByName(assetTile ? std::string_view(assetTile->Name) : std::string_view());
}

GVConsts::LevelTileTypes LevelHelper::GetTileTypeByName(std::string_view name) {
    if (name.starts_with("tile00")) return GVConsts::LevelTileTypes::path;
    if (name.starts_with("tile_empty")) return GVConsts::LevelTileTypes::empty;
    // Names that match neither prefix, an empty one included, count as room tiles.
    return GVConsts::LevelTileTypes::room;
}

std::string LevelHelper::GetTileVariation(const std::string& name) {
    // Path tiles share one picture: "tile007" becomes "tile001", while "tile010" does not match
    // and keeps its name.
    if (StartsWith(name, "tile00")) return "tile001";
    if (StartsWith(name, "tile_empty")) return "tile_empty01";
    return name;
}

std::string LevelHelper::GetItemVariation(const std::string& name) {
    if (StartsWith(name, "awall_h_05") || StartsWith(name, "awall_h_06")) {
        // The draw is 1 to 100: 1-24 gives "_3", 25-59 gives "_2" and 60-100 gives "_1", or 24, 35
        // and 41 percent.
        const int r = Rnd().Range(1, 101);
        return name + (r < 25 ? "_3" : r < 60 ? "_2" : "_1");
    }
    // The exclusive bound makes the suffix 1 or 2.
    if (StartsWith(name, "decoration10")) return name + "_" + std::to_string(Rnd().Range(1, 3));
    // The replacement still begins with "block", so its item type stays the same as that of
    // "trap_block".
    if (StartsWith(name, "trap_block")) return "block01";
    return name;
}

GVConsts::NpcTypes LevelHelper::GetNpcType(std::string_view imagePath) {
    return imagePath.find("npg_talk") != std::string_view::npos ? GVConsts::NpcTypes::talknpc
                                                                 : GVConsts::NpcTypes::unknown;
}

GVConsts::EnemiesTypes LevelHelper::GetRandomSpawnEnemyType() {
    // The limits are cumulative over 0 to 99, giving 25, 20, 15, 15, 15 and 10 percent in the
    // order listed. Changing one limit also alters the share of the next type.
    const int r = Rnd().Range(0, 100);
    if (r < 25) return Enemies::goblin_warrior;
    if (r < 45) return Enemies::goblin_archer;
    if (r < 60) return Enemies::skeleton_warrior;
    if (r < 75) return Enemies::orc_warrior;
    if (r < 90) return Enemies::orc_archer;
    return Enemies::deadwarrior;
}

// --- amounts

int LevelHelper::GetTrapDamage(bool) { return 1; }

// The bounds yield 80 to 120 gold, both included.
int LevelHelper::GetGoldChestAmount() { return Rnd().Range(80, 121); }

// Yields 20 to 30 gold, both included.
int LevelHelper::GetGoldPurseAmount() { return Rnd().Range(20, 31); }

int LevelHelper::GetTilesPerRoom(std::string_view) { return 8; }

bool LevelHelper::IsItemAddedToInventory(GVConsts::ItemCardTypes itemType) {
    using Cards = GVConsts::ItemCardTypes;
    // Gold, an empty chest and a spawned monster are outcomes of a search rather than cards to
    // carry.
    return itemType != Cards::GoldChest && itemType != Cards::GoldPurse && itemType != Cards::EmptyChest &&
           itemType != Cards::SpawnMonster;
}

// --- tile-set switches: every tile set answers the same

bool LevelHelper::TilesetHasClonedTiles(std::string_view) { return false; }

bool LevelHelper::TilesetCanSeeThroughWalls(std::string_view) { return false; }

bool LevelHelper::TilesetHasWallsTexture(std::string_view) { return true; }

// --- animations

bool LevelHelper::HasProjectile(std::string_view charAnimation) {
    if (charAnimation == "AttackSpell" || charAnimation == "AttackRanged") return true;
    // "SpellAttack" has 11 characters, so the length test leaves room for exactly one digit and
    // guards the index. "SpellAttack6" passes; "SpellAttack7" and "SpellAttack12" do not.
    return charAnimation.size() == 12 && charAnimation.starts_with("SpellAttack") && charAnimation[11] >= '1' &&
           charAnimation[11] <= '6';
}

// --- board predicates

LevelSquare* LevelHelper::GetSquare(const LevelSquares& squares, int row, int col) {
    // Negative indexes are refused before the casts, which would turn them into huge unsigned
    // values.
    if (row < 0 || col < 0 || row >= static_cast<int>(squares.size())) return nullptr;
    const auto& cells = squares[static_cast<std::size_t>(row)];
    // The column is checked against its own row, so rows may differ in length. The result can also
    // be null for a cell that holds no square.
    if (col >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(col)].get();
}

bool LevelHelper::IsItemTrap(const LevelItem* item) { return item && item->ItemType == ItemTypes::trapDamage; }

bool LevelHelper::IsItemExit(const LevelItem* item) { return item && item->ItemType == ItemTypes::exit; }

bool LevelHelper::IsItemSecretDoor(const LevelItem* item) {
    return item && item->ItemType == ItemTypes::secretDoor;
}

// Goes by the picture name, not the type: a "holder_chest" has the type chest and is still a
// holder.
bool LevelHelper::IsItemHolder(const LevelItem* item) { return item && item->ImagePath.starts_with("holder"); }

bool LevelHelper::IsSearchableItem(const LevelItem* item) {
    if (!item) return false;
    const auto type = item->ItemType;
    return type == ItemTypes::chest || type == ItemTypes::special || type == ItemTypes::armory ||
           type == ItemTypes::searchableDecoration;
}

bool LevelHelper::IsEmptySeparatorItem(const LevelItem* item) {
    // An unsearched secret door blocks like a wall and opens once HasBeenSearched is set. Doors do
    // not block in either state.
    return !item || item->ItemType == ItemTypes::door ||
           (item->ItemType == ItemTypes::secretDoor && item->HasBeenSearched);
}

bool LevelHelper::IsEmptySeparatorItemAstar(const LevelItem* item) {
    // Differs from IsEmptySeparatorItem in that a secret door counts as open even before it is
    // searched, so a route found with this test can cross a separator that the other test reports
    // as closed.
    return !item || item->ItemType == ItemTypes::door || item->ItemType == ItemTypes::secretDoor;
}

bool LevelHelper::IsSquareAccessible(const LevelSquares& squares, int sepRow, int sepCol) {
    const LevelSquare* square = GetSquare(squares, sepRow, sepCol);
    // A position off the board is not accessible, whereas an existing separator without an item
    // is.
    return square && IsEmptySeparatorItem(square->Item.get());
}

bool LevelHelper::IsSquareVisible(const LevelSquares& squares, int sepRow, int sepCol) {
    const LevelSquare* square = GetSquare(squares, sepRow, sepCol);
    return square && square->IsVisibleToHeroes;
}

BoardCell LevelHelper::GetExitEntrySquare(const LevelItem& exit) {
    // An exit one column wide is its own entry square, whatever its rotation.
    if (exit.WidthCols <= 1) return {exit.Row, exit.Col};
    // On a wider exit the entry corner turns with the rotation. Steps are 2 because odd indexes
    // are separators: an exit at (4, 6) is entered at (4, 8) for 90, (6, 8) for 180 and (6, 6) for
    // 270.
    switch (exit.Rotation) {
        case 90: return {exit.Row, exit.Col + 2};
        case 180: return {exit.Row + 2, exit.Col + 2};
        case 270: return {exit.Row + 2, exit.Col};
        default: return {exit.Row, exit.Col};
    }
}

bool LevelHelper::IsItemMovementAllowed(const LevelSquare& square, bool isHero) {
    const LevelItem* item = square.Item.get();
    if (!item) return true;
    switch (item->ItemType) {
        // A hidden trap lets the character walk in; once the heroes can see it, it blocks the
        // square.
        case ItemTypes::trapDamage: return !item->IsVisibleToHeroes();
        case ItemTypes::dropped_item:
        case ItemTypes::holder_event: return true;
        case ItemTypes::exit:
            // Monsters cannot enter exits. A hero can enter just the entry square of an enabled
            // one, and the exit's remaining squares block.
            return isHero && !item->IsExitDisabled() &&
                   GetExitEntrySquare(*item) == BoardCell{square.Row, square.Col};
        // Other kinds of item block by default, so a new walkable type has to be listed above.
        default: return false;
    }
}

// --- loading of quests and levels

namespace {

// Names that become a resource path: letters, digits, '_' and '-' only, so no name can leave the folder.
bool IsResourceName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// The text of the resource "Levels/<folder>/<name>".
std::string ReadLevelResource(const std::string& questFolder, const std::string& fileName) {
    // Both names are checked before they are joined into a path, and a refusal is thrown as an
    // error just like a resource that is not found.
    if (!IsResourceName(questFolder) || !IsResourceName(fileName)) {
        throw std::runtime_error("refused resource name: Levels/" + questFolder + "/" + fileName);
    }
    const std::string path = "Levels/" + questFolder + "/" + fileName;
    auto text = eng::Resources::TryLoadText(path);
    if (!text) throw std::runtime_error("resource not found: " + path);
    // The text is moved out of the local optional to spare a copy of the whole resource.
    return std::move(*text);
}

} // namespace

std::shared_ptr<EditorQuestInfo> LevelHelper::LoadQuest(const std::string& questFolder,
                                                        const std::string& fileName) {
    // Refused names, absent resources and parse errors thrown as std::exception are logged and
    // become null, so callers must test the result.
    try {
        return ObjectHelper<EditorQuestInfo>::JSonDeserialize(ReadLevelResource(questFolder, fileName));
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
        return nullptr;
    }
}

std::shared_ptr<EditorLevelInfo> LevelHelper::LoadLevel(const std::string& questFolder, const std::string& fileName) {
    // Unlike LoadQuest, nothing is caught here: a bad name or an absent resource reaches the
    // caller as an exception.
    return ObjectHelper<EditorLevelInfo>::JSonDeserialize(ReadLevelResource(questFolder, fileName));
}

std::shared_ptr<EditorQuestInfo> LevelHelper::LoadCompressedQuest(std::istream& stream) {
    return PlatformContext::ZipEngine().LoadCompressedQuest(stream);
}

std::shared_ptr<EditorLevelInfo> LevelHelper::LoadCompressedLevel(std::istream& stream, int levelNumber) {
    return PlatformContext::ZipEngine().LoadCompressedLevel(stream, levelNumber);
}

void LevelHelper::InitDefaultGeneratorOptions(GeneratorOptions& opts) {
    GameRuleRandom rules;
    GeneratorDefaults::InitDefaultGeneratorOptions(opts, rules);
}

void LevelHelper::LoadRandomLevel(EditorLevelInfo& level) {
    GeneratorOptions options;
    if (level.AutogenOptions) {
        // Works on a copy, so the limits set below do not change the level's own AutogenOptions.
        options = *level.AutogenOptions;
    } else {
        InitDefaultGeneratorOptions(options);
    }
    // Set after either source of options, so size limits stored with the level have no effect.
    options.MaxRow = 59;
    options.MaxCol = 59;
    // One number is drawn from the game's random source as the generator's argument. Without
    // stored options, the defaults have already been drawn from that source by this point.
    GeneratorResult result = GeneratorRunner::Generate(options, Rnd().NextUInt32());
    if (!result.Succeeded) {
        eng::Log::Error("Error generating level: " + result.Error);
        // On failure the level is left without map items and no exception is thrown, so the caller
        // sees an empty level. On success the old items are replaced, not added to.
        level.MapItems.clear();
        return;
    }
    level.MapItems = std::move(result.MapItems);
}

std::string LevelHelper::GetAttackAnimationByHighlight(HighlightStatuses hlStatus) {
    // Must stay in step with GetAttackTypeByHighlight, as the scene receives both for one attack:
    // RangeAttack gives "AttackRanged" here and Ranged there.
    if (hlStatus == HighlightStatuses::RangeAttack) return "AttackRanged";
    if (hlStatus == HighlightStatuses::WandAttack) return "AttackSpell";
    return "Attack";
}

GVConsts::AttackTypes LevelHelper::GetAttackTypeByHighlight(HighlightStatuses hlStatus) {
    switch (hlStatus) {
        case HighlightStatuses::RangeAttack:
        case HighlightStatuses::EnemyRangedAttack: return GVConsts::AttackTypes::Ranged;
        case HighlightStatuses::WandAttack:
        case HighlightStatuses::EnemyWandAttack: return GVConsts::AttackTypes::Magic;
        default: return GVConsts::AttackTypes::Melee;
    }
}

std::string LevelHelper::GetAttackAnimationByAIStatus(AIEngine::AIStatuses aIStatus) {
    // The counterpart for computer-controlled attacks: AttackWand plays "AttackSpell" and is
    // paired with Magic by GetAttackTypeByAIStatus.
    if (aIStatus == AIEngine::AIStatuses::AttackRanged) return "AttackRanged";
    if (aIStatus == AIEngine::AIStatuses::AttackWand) return "AttackSpell";
    return "Attack";
}

GVConsts::AttackTypes LevelHelper::GetAttackTypeByAIStatus(AIEngine::AIStatuses aIStatus) {
    if (aIStatus == AIEngine::AIStatuses::AttackRanged) return GVConsts::AttackTypes::Ranged;
    if (aIStatus == AIEngine::AIStatuses::AttackWand) return GVConsts::AttackTypes::Magic;
    return GVConsts::AttackTypes::Melee;
}

// --- delays

namespace {

// The player's settings, or the defaults before the game context has loaded them.
const GameSettings& PlayerSettings() {
    static const GameSettings defaults;
    // Looked up on each call, so the defaults apply only until settings exist and a later change
    // takes effect at once.
    return GVGameContext::Settings ? *GVGameContext::Settings : defaults;
}

} // namespace

float LevelHelper::GetAttackResultDelay(bool hasRolledDices) {
    return GetAttackResultDelay(hasRolledDices, PlayerSettings());
}

float LevelHelper::GetDiceAutoCloseDelay(float spinTimeSec) { return GetDiceAutoCloseDelay(spinTimeSec, PlayerSettings()); }

float LevelHelper::GetMovementDiceAutoCloseDelay(float spinTimeSec) {
    return GetMovementDiceAutoCloseDelay(spinTimeSec, PlayerSettings());
}

float LevelHelper::GetCharacterAnimationSpeed(const LevelCharacter& character, std::string_view animationName) {
    return GetCharacterAnimationSpeed(character, animationName, PlayerSettings());
}

float LevelHelper::GetCharStepsSfxPitch(std::string_view sfxName) { return GetCharStepsSfxPitch(sfxName, PlayerSettings()); }

float LevelHelper::GetAttackResultDelay(bool hasRolledDices, const GameSettings& settings) {
    // The long display needs both a roll and the player's setting; an attack without dice uses the
    // normal time even when the setting is on.
    return hasRolledDices && settings.IsDiceLongDisplay ? GVConsts::DiceDialogsSpeeds::SHOW_RESULT_TIME_SEC_SLOW
                                                        : GVConsts::DiceDialogsSpeeds::SHOW_RESULT_TIME_SEC_NORMAL;
}

float LevelHelper::GetDiceAutoCloseDelay(float spinTimeSec, const GameSettings& settings) {
    // The spin time is added on top, so the result stays readable for its full time after the dice
    // stop.
    return GetAttackResultDelay(true, settings) + spinTimeSec;
}

float LevelHelper::GetMovementDiceAutoCloseDelay(float spinTimeSec, const GameSettings& settings) {
    // Movement dice follow their own setting and times, independent of the attack dice.
    return (settings.IsMoveDiceLongDisplay ? GVConsts::DiceDialogsSpeeds::MOVE_SHOW_RESULT_TIME_SEC_SLOW
                                           : GVConsts::DiceDialogsSpeeds::MOVE_SHOW_RESULT_TIME_SEC_NORMAL) +
           spinTimeSec;
}

// --- characters

namespace {

const Hero* AsHero(const LevelCharacter* character) { return dynamic_cast<const Hero*>(character); }
const Enemy* AsEnemy(const LevelCharacter* character) { return dynamic_cast<const Enemy*>(character); }

// "<prefix><n>" with n from 1 to 6.
bool IsNumbered(std::string_view name, std::string_view prefix) {
    // Exactly one digit may follow the prefix: "PowerAttack3" matches, while "PowerAttack" and
    // "PowerAttack10" do not.
    return name.size() == prefix.size() + 1 && name.starts_with(prefix) && name.back() >= '1' && name.back() <= '6';
}

// An empty animation name counts as walking and so receives the walking speeds.
bool IsWalk(std::string_view animation) { return animation.empty() || animation == "Walk"; }

} // namespace

bool LevelHelper::IsItemActiveTrap(const LevelItem* item, const LevelCharacter* character) {
    if (!IsItemTrap(item)) return false;
    // An unmarked trap is active for anyone, even with a null character. A marked one is active
    // just for the character whose id it carries.
    return item->MarkedForTriggerByCharId.empty() || (character && item->MarkedForTriggerByCharId == character->CharId);
}

bool LevelHelper::IsEnemyBoss(const LevelCharacter* character) {
    // The cast of a null pointer gives null, so a null character is simply not a boss.
    const Enemy* enemy = AsEnemy(character);
    return enemy && enemy->IsEnemyBoss;
}

bool LevelHelper::IsSpellTarget(const GameCardSpell& spell, const LevelCharacter* caster,
                                const LevelCharacter* target) {
    if (!caster || !target || !target->IsPlaying()) return false;
    // A hero cannot make a boss skip its turn. This comes before the target kinds, so it holds for
    // whatever kind the spell has; monster casters are not limited by it.
    if (spell.Effect.IsSkippingTurn && !caster->IsMonster() && IsEnemyBoss(target)) return false;
    switch (spell.Target) {
        // Sides are compared by IsMonster, so a caster is also a valid target of its own ally
        // spell, provided it is playing.
        case GameCardSpell::SpellTargets::Ally: return caster->IsMonster() == target->IsMonster();
        case GameCardSpell::SpellTargets::Enemy:
            // Immunity to magic stops hostile spells but not those of allies.
            return !target->IsImmuneToMagic() && caster->IsMonster() != target->IsMonster();
        default: return false;
    }
}

int LevelHelper::GetGoldPerDisarmTrap(const LevelCharacter* character, bool isAutoDisarm) {
    const float factor = character ? character->GetDisarmTrapsGoldFactor() : 1.0f;
    // The cast drops the fraction: at factor 1 an automatic disarm pays 6 and a manual one 8; at
    // factor 1.5 they pay 9 and 12. A null character counts as factor 1.
    return static_cast<int>((isAutoDisarm ? 6.4f : 8.0f) * factor);
}

float LevelHelper::GetCharacterAnimationLength(const LevelCharacter* character, std::string_view charAnimation) {
    // Returns a tiny positive time instead of zero when there is nothing to play.
    if (!character || charAnimation.empty()) return 0.01f;
    if (charAnimation == "AttackSpell") return 0.3f;
    if (charAnimation == "AttackRanged") return 0.8f;
    if (IsNumbered(charAnimation, "SpellAttack")) return 0.6f;
    if (IsNumbered(charAnimation, "PowerAttack")) return 0.9f;
    // Must come before the numbered "SpellCast" test, which also matches this name and would
    // return 0.5.
    if (charAnimation == "SpellCast2") {
        const Hero* hero = AsHero(character);
        return hero && hero->HeroType == GVConsts::HeroesTypes::wizard ? 1.7f : 0.7f;
    }
    if (IsNumbered(charAnimation, "SpellCast")) return 0.5f;
    // Reached by the names not matched above, plain "Attack" among them: 1.0 for a goblin warrior,
    // 0.6 for other enemies and 0.5 for heroes.
    if (const Enemy* enemy = AsEnemy(character)) return enemy->EnemyType == Enemies::goblin_warrior ? 1.0f : 0.6f;
    return 0.5f;
}

float LevelHelper::GetProjectileAnimationLength(const LevelCharacter*, std::string_view charAnimation) {
    // Zero means there is no projectile to wait for.
    return HasProjectile(charAnimation) ? 0.5f : 0.0f;
}

float LevelHelper::GetCharacterAnimationSpeed(const LevelCharacter& character, std::string_view animationName,
                                              const GameSettings& settings) {
    const bool walk = IsWalk(animationName);
    float speed = 1.0f;
    if (const Hero* hero = AsHero(&character)) {
        // The other heroes, and the barbarian outside walking, keep a speed of 1.
        if (hero->HeroType == GVConsts::HeroesTypes::barbarian && walk) speed = 1.5f;
    } else if (const Enemy* enemy = AsEnemy(&character)) {
        switch (enemy->EnemyType) {
            case Enemies::goblin_warrior: speed = walk ? 2.0f : 1.0f; break;
            case Enemies::skeleton_warrior: speed = animationName == "Attack" ? 1.5f : 1.0f; break;
            // This speed and the next apply to each animation of the type, not just to walking or
            // attacking.
            case Enemies::darkknight: speed = 2.0f; break;
            case Enemies::chaos_lord: speed = 0.85f; break;
            default: break;
        }
    }
    // The player's movement settings scale walking alone and multiply the character's own speed,
    // so a fast barbarian walks at 1.5 times SPEED_FACTOR_FAST. If both settings are on, the fast
    // one wins.
    if (walk) {
        if (settings.IsMovementsFast) {
            speed *= GVConsts::CharSpeeds::SPEED_FACTOR_FAST;
        } else if (settings.IsMovementsSuper) {
            speed *= GVConsts::CharSpeeds::SPEED_FACTOR_SUPER;
        }
    }
    return speed;
}

std::string LevelHelper::GetCharStepsSfx(const LevelCharacter& character) {
    if (const Hero* hero = AsHero(&character)) {
        using H = GVConsts::HeroesTypes;
        // Heroes take their sound from their type, and their SfxSteps member is not consulted.
        switch (hero->HeroType) {
            case H::dwarf: return "sfx-game-steps-hum2";
            case H::wizard:
            case H::warmage: return "sfx-game-steps-hum3";
            case H::paladin:
            case H::assassin: return "sfx-game-steps-hum4";
            case H::evoker:
            case H::druid: return "sfx-game-steps-hum6";
            default: return "sfx-game-steps-hum1";
        }
    }
    // Characters that are not heroes use their own sound when one is set.
    return character.SfxSteps.empty() ? "sfx-game-steps-monster1" : character.SfxSteps;
}

float LevelHelper::GetCharStepsSfxPitch(std::string_view sfxName, const GameSettings& settings) {
    // The flying sound starts at half pitch and the settings multiply it: fast gives 0.625 and
    // super 0.75, against 1.25 and 1.5 for other sounds. As with walking speed, fast wins over
    // super.
    float pitch = sfxName == "sfx-game-steps-fly1" ? 0.5f : 1.0f;
    if (settings.IsMovementsFast) {
        pitch *= 1.25f;
    } else if (settings.IsMovementsSuper) {
        pitch *= 1.5f;
    }
    return pitch;
}
