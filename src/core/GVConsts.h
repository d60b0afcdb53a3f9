/*
 * Gathers the numbers, strings and enumerations shared by the game in a class that cannot be
 * instantiated, followed by one name table for each enumeration. EnumToName uses a member's number
 * as the index into its table, and EnumFromName turns the index of a matching name back into a
 * member, so a table must follow the order of its enumeration. Groups of plain integers have no
 * table: where such a value is saved, the number itself is stored. The compile-time checks at the
 * end compare table lengths, not spelling or order.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"

// The game's shared vocabulary: constants, groups of named constants and the enumerations. Enumeration member
// names are written to save and level files, so they are spelled exactly as stored (lower case and "Directonal"
// included) and must never be renamed.
class GVConsts {
public:
    // Everything in the class is static, so an object would hold nothing.
    GVConsts() = delete;

    // Build switches: all off, so nothing they would enable runs.
    static constexpr bool DEBUG_MODE = false;
    static constexpr bool DEBUG_MODE_AUTO = false;
    static constexpr bool DEBUG_MODE_MP = false;
    static constexpr bool DEBUG_MODE_VISIBILITY = false;
    static constexpr bool BETA_RELEASE = false;

    // At 35 frames a second one frame lasts about 28.6 ms.
    static constexpr int LIMIT_FPS = 35;
    static constexpr float SCENE_TRANSITION_DURATION_TO = 1.1f;
    static constexpr float SCENE_TRANSITION_DURATION_BACK = 0.7f;
    // Being inline, such a string is one object for the whole program although the header is
    // included in many places. It is built at run time, so unlike the constexpr numbers it cannot
    // serve in a constant expression.
    static inline const std::string QUEST_ZIP_EXTENSION = ".gvs";
    static inline const std::string LEVEL_FILE_EXTENSION = ".gvl";
    // Already ends in QUEST_ZIP_EXTENSION, which must not be appended again; LEVEL_FILE_NAME below
    // comes without an extension.
    static inline const std::string QUEST_FILE_NAME = "gvquest.gvs";
    static inline const std::string LEVEL_FILE_NAME = "level";
    // The same text as QuestsHelper::QUEST_RESOURCE_NAME, which is a literal of its own; changing
    // one does not change the other.
    static inline const std::string SYSTEM_QUEST_FILE_NAME = "quest";
    static inline const std::string SYSTEM_LEVEL_FILE_NAME = "level";
    static constexpr int MAX_PLAYER_NAME_LENGTH = 20;
    static constexpr int CUSTOM_ADS_COUNT = 5;
    static inline const std::string QUEST_STATUS_TEST = "TEST";
    // The difficulties count from 1, so an integer left at 0 is none of the three.
    static constexpr int QUEST_DIFFICULTY_EASY = 1;
    static constexpr int QUEST_DIFFICULTY_NORMAL = 2;
    static constexpr int QUEST_DIFFICULTY_HARD = 3;
    // The factors are fractions: of a price of 200, 0.6 gives 120 for equipment, 0.75 gives 150
    // for a spell and 0.2 gives 40 for an item.
    static constexpr float EQUIP_SELL_FACTOR = 0.6f;
    static constexpr float SPELL_SELL_FACTOR = 0.75f;
    static constexpr float ITEMS_SELL_FACTOR = 0.2f;
    // Twice ITEMS_SELL_FACTOR. Applied to the same base price of 200, it makes 80 to buy against
    // 40 to sell; if it fell below the selling factor, buying and reselling would earn gold.
    static constexpr float ITEMS_COST_FACTOR = 0.4f;
    static constexpr float EQUIP_BASE_VERSION_GOLD_FACTOR = 0.25f;
    static constexpr float EQUIP_REPAIR_COST_GOLD_FACTOR = 0.6f;
    static constexpr int SAVES_MAX_MODE_HARDCORE = 5;
    // A whole percentage, unlike the fractional factors above, so it has to be divided by 100: on
    // a prize of 500 it adds 100, for 600 in all.
    static constexpr int BONUS_GOLD_MODE_HARDCORE = 20;  // percent added to the dungeon prize
    static constexpr int CHARS_VISIBILITY_RANGE = 5;
    static constexpr float EXTRA_HUD_DELAY = 0.4f;
    // The same text as Tilesets::Dungeon01, but a separate literal; rename both together.
    static inline const std::string DEFAULT_TILESET = "Dungeon01";

    // Links; only https addresses are ever opened.
    static inline const std::string WEBSITE_URL = "https://deepward.example.com/";
    static inline const std::string SOCIAL_PAGE_URL = "https://social.example.com/deepward";
    static inline const std::string NEWS_PAGE_URL = "https://news.example.com/deepward";
    static inline const std::string PRIVACY_URL = "https://deepward.example.com/privacy";
    static inline const std::string RATING_URL = "https://store.example.com/apps/deepward";

    enum class HeroesTypes { barbarian, dwarf, wizard, paladin, evoker, druid, assassin, warmage };

    // The members form three runs: 0 to 15 for the ordinary enemies, 16 to 18 for the evo_ forms
    // and 19 to 21 for the transf_ forms. Code that relies on such a run breaks when a member is
    // inserted within or before it, while saved files do not, since they hold names.
    enum class EnemiesTypes {
        goblin_warrior, goblin_archer, skeleton_warrior, orc_warrior, orc_archer, deadwarrior, troll_warrior,
        troll_wizard, ifrit, helldog, darkknight, ogre, skeleton_wizard, cyclops, chaos_lord, daemon,
        evo_troll, evo_minotaur, evo_golem,        // evoked by a spell
        transf_wolf, transf_leopard, transf_lizard  // forms a hero transforms into
    };

    // The spelling mixes styles (trapDamage, dropped_item), and EnumFromName compares
    // case-sensitively, so a member and its table entry have to agree letter by letter. A
    // value-initialised LevelItemTypes is a door, not "nothing".
    enum class LevelItemTypes {
        door, wall, decoration, chest, special, trapDamage, block, armory, exit, secretDoor, searchableDecoration,
        npc, dropped_item, holder_block, holder_event
    };

    // The member unknown is an ordinary stored name and not a fallback: EnumFromName throws for
    // text it does not find. The zero value is talknpc, so a field meant to start as unknown needs
    // an explicit initialiser.
    enum class NpcTypes { talknpc, unknown };

    // The zero value is path; empty is 2 and has to be set explicitly.
    enum class LevelTileTypes { path, room, empty };

    // The hero names in this list have other numbers than in HeroesTypes (barbarian is 5 here and
    // 0 there), so a cast between the two picks the wrong member. The wizard and warmage heroes
    // have no category of their own name.
    enum class SpellCategories {
        fire, nature, air, water, poison, barbarian, dwarf, paladin, druid, assassin, evoker, enemy, others
    };

    // The families differ in size: Fire has three cards, Barbarian two and Chaos seven. A family's
    // start therefore cannot be computed as a multiple of three: Barbarian1 is 15, Dwarf1 is 17
    // and Evoker1 is 19. Nor does the order follow SpellCategories, where nature and not water
    // comes after fire.
    enum class SpellCardTypes {
        Fire1, Fire2, Fire3, Water1, Water2, Water3, Air1, Air2, Air3, Nature1, Nature2, Nature3, Poison1, Poison2,
        Poison3, Barbarian1, Barbarian2, Dwarf1, Dwarf2, Evoker1, Evoker2, Evoker3, Druid1, Druid2, Druid3,
        Assassin1, Assassin2, Paladin1, Paladin2, Paladin3, Chaos1, Chaos2, Chaos3, Chaos4, Chaos5, Chaos6, Chaos7,
        ReturnToNormalForm
    };

    // The zero value is Weapon, so an unset category cannot be told from a real one;
    // EquipSubCategories, by contrast, starts with None.
    enum class EquipCategories { Weapon, Armor, Shield, Helmet, Belt, Accessories };

    enum class EquipSubCategories { None, Wand, Sword, Blade, Spear, Hammer, Bow, Axe, Heavy, Light, Magic };

    // The first sixteen are eight default weapons and then eight default armors in the same hero
    // order, so a default armor is its weapon's number plus 8: WeaponDefDwarf is 1 and
    // ArmorDefDwarf is 9. That order is not the one of HeroesTypes: hero 4 is evoker, while card 4
    // is WeaponDefDruid. A hero's number therefore cannot be used as an offset to its default
    // cards.
    enum class EquipCardTypes {
        WeaponDefBarbarian, WeaponDefDwarf, WeaponDefWizard, WeaponDefPaladin, WeaponDefDruid, WeaponDefAssassin,
        WeaponDefEvoker, WeaponDefWarmage,
        ArmorDefBarbarian, ArmorDefDwarf, ArmorDefWizard, ArmorDefPaladin, ArmorDefDruid, ArmorDefAssassin,
        ArmorDefEvoker, ArmorDefWarmage,
        Sword1, Sword2, Sword3, Hammer1, Hammer2, Axe1, Axe2, Axe3, Spear1, Spear2, Blade1, Blade2, Wand1, Wand2,
        Wand3, BlackSword, DwarvenHammer, BladeOfImmortals, Armor_l1, Armor_h1, Armor_m1, Shield1, Helmet_h1,
        Helmet_m1, Belt_h1, Accessories1, Accessories2, Accessories3, Accessories4, Accessories5, LightRune,
        EnemyWeapon, EnemyArmor
    };

    // The A and B forms are separate members, not one card with a strength, so code that handles
    // one has to name the other as well.
    enum class ItemCardTypes {
        AddLifePointsA, AddLifePointsB, DoubleAttack, DoubleMovement, IncreaseAttackTurnA, IncreaseAttackTurnB,
        IncreaseDefenseTurnA, IncreaseDefenseTurnB, GoldChest, GoldPurse, EmptyChest, SpawnMonster
    };

    // Heroes and enemies have separate defense dice but share the Attack member. The faces of the
    // Disarm die are the numbers in DisarmDieResult.
    enum class DiceTypes { Attack, HeroDefense, EnemyDefense, Disarm };

    // A saved slot records the same distinction as a flag, SaveSlotStatus::IsDownloadedQuest,
    // rather than by these names.
    enum class QuestTypes { Embedded, Downloaded };

    // Where hero panels are shown: between dungeons, during a game, while the party is chosen.
    enum class HeroesModes { Quest, Game, TeamSelection };

    enum class ItemDetailsModes {
        MarketBuy, MarketSell, HeroManagementInventory, HeroManagementEquipped, GamePickup, GameConsumables
    };

    enum class AttackTypes { Melee, Ranged, Magic };

    // Exited also occurs in GameStatuses, as number 4 instead of 3. Scoped enumerations keep the
    // two apart, and each is looked up in its own table, so the equal text causes no clash.
    enum class CharStatuses { Normal, Moving, Dead, Exited };

    // GuestTurn is 5 and comes after the end states, so a range test such as "at least GameOver"
    // would take a guest's turn for a finished game; compare with the members by name.
    enum class GameStatuses { PlayerTurn, CpuTurn, GameOver, GameComplete, Exited, GuestTurn };

    enum class LevelLightTypes { Torch, Furnace, Fixed, General, Directonal, Unknown };

    enum class QuestListModes { Local, SavedGames };

    // Sizes of the full map in squares, derived from its tiles. A square's tile follows from
    // division by 8: square row 20 lies in tile row 2 at offset 4, and the tile in row 2, column 3
    // begins at square row 16, column 24.
    struct LevelSizes {
        static constexpr int LEVEL_TILE_ROWCOLS = 8;  // squares along each side of one tile
        static constexpr int LEVEL_TILES_PER_ROW = 5;
        static constexpr int LEVEL_TILES_PER_COL = 6;
        // LEVEL_TILES_PER_ROW feeds the number of rows and LEVEL_TILES_PER_COL the number of
        // columns, so 5 counts tiles along the row index and 6 along the column index. Exchanging
        // them would turn the 40 x 48 map into 48 x 40.
        static constexpr int LEVEL_ROWS_COUNT = LEVEL_TILES_PER_ROW * LEVEL_TILE_ROWCOLS;  // 40
        static constexpr int LEVEL_COLS_COUNT = LEVEL_TILES_PER_COL * LEVEL_TILE_ROWCOLS;  // 48
    };

    // Faces of the trap-disarm die.
    struct DisarmDieResult {
        // Plain integers, separate from the DiceTypes enumeration: Disarm is 2 as a face here but
        // 3 as a kind of die there.
        static constexpr int None = 0;
        static constexpr int Explode = 1;
        static constexpr int Disarm = 2;
    };

    // The scales rise in small steps, a boss being about 3.4 percent larger than a common
    // character (0.91 against 0.88). The character offset lies 0.063 above that of the tile.
    struct UIPositions {
        static constexpr float CharsScale = 0.88f;
        static constexpr float CharsScaleEnemyCaptain = 0.9f;
        static constexpr float CharsScaleEnemyBoss = 0.91f;
        static constexpr float LevelTileY = -0.06f;
        static constexpr float LevelCharacterY = 0.003f;
    };

    // The values are ordered -200, -150, -100 and 5: a button inside a dialog's table lies between
    // the table and the dialog. Keep that order when changing one of them.
    struct TouchesPriorities {
        static constexpr int StandardDialog = -100;
        static constexpr int TableViewInsideDialog = -200;
        static constexpr int ButtonsInsideTableViewInsideDialog = -150;
        static constexpr int TestDialog = 5;
    };

    // The weapon range equals CHARS_VISIBILITY_RANGE at present, but the two are independent
    // constants. DefaultProjectile repeats the text of Particles::ProjectileChaos, so a renamed
    // template has to be changed in both places.
    struct Defaults {
        static constexpr int DefaultWeaponRange = 5;
        static constexpr int DefaultSearchRange = 3;
        static constexpr int DisarmTrapGoldDelay = 1;  // seconds
        static inline const std::string DefaultProjectile = "ProjectileChaos";
    };

    struct HeroesXpParams {
        static constexpr int XP_ENEMY_GIVE = 4;
    };

    // The dungeon prize.
    struct QuestsBonuses {
        // The amounts leave ample room in an int: even if both were paid once per dungeon number,
        // 10,000, the highest number a saved slot may hold, would give 5,500,000.
        static constexpr int GoldPerLevelBase = 500;
        static constexpr int GoldPerLevelExtra = 50;
    };

    // The two factors are multipliers, not speeds: applied to CHAR_SPEED they give 3.64 and 4.68.
    // Taken as degrees per second, the rotation speeds make a half turn last 0.5 s when moving and
    // about 0.33 s when attacking.
    struct CharSpeeds {
        static constexpr float CHAR_SPEED = 2.6f;
        static constexpr float MOVE_ROTATION_SPEED = 360.0f;
        static constexpr float ATTACK_ROTATION_SPEED = 540.0f;
        static constexpr float SPEED_FACTOR_FAST = 1.4f;
        static constexpr float SPEED_FACTOR_SUPER = 1.8f;
    };

    // Slow means a longer display, so the SLOW values are the larger ones. The first pair lists
    // SLOW before NORMAL and the second pair the other way round, which is easy to misread when
    // editing.
    struct DiceDialogsSpeeds {
        static constexpr float SHOW_RESULT_TIME_SEC_SLOW = 4.5f;
        static constexpr float SHOW_RESULT_TIME_SEC_NORMAL = 2.4f;
        static constexpr float MOVE_SHOW_RESULT_TIME_SEC_NORMAL = 2.0f;
        static constexpr float MOVE_SHOW_RESULT_TIME_SEC_SLOW = 3.5f;
    };

    // The integer game mode of a save slot.
    struct GameModes {
        // SaveSlotStatus stores its GameMode as this number and starts it at 0. Renumbering the
        // modes would therefore change the meaning of existing saves, unlike the enumerations,
        // which are stored by name.
        static constexpr int ModeNormal = 0;
        static constexpr int ModeHardcore = 1;
    };

    // Values of a map item's PrizeCardId that name a special prize equipment card.
    struct SpecialPrizeCards {
        // These numbers are not those of the EquipCardTypes members with the same names:
        // BladeOfImmortals is 100 here and 33 there. A prize id has to be mapped by comparison,
        // never by a cast. All four lie above 48, the highest number in that enumeration, so the
        // two ranges do not overlap.
        static constexpr int BladeOfImmortals = 100;
        static constexpr int LightRune = 200;
        static constexpr int DwarvenHammer = 300;
        static constexpr int BlackSword = 400;
    };

    // Values of a level item's required key.
    struct RequiredKeyTypes {
        // The value for all is negative, so a test for "greater than 0" would miss KeyLevelAll; 0
        // is neither of the two.
        static constexpr int KeyLevel1 = 1;
        static constexpr int KeyLevelAll = -1;
    };

    struct QualitySettings {
        static constexpr int Low = 0;
        static constexpr int Medium = 1;
        static constexpr int High = 2;
    };

    // Anti-aliasing sample counts.
    struct QualityAASettings {
        // The numbers are the sample counts themselves and so not consecutive: a position in a
        // list of choices (0, 1, 2) has to be translated, as position 2 stands for 4 samples.
        static constexpr int AANone = 0;
        static constexpr int AA2X = 2;
        static constexpr int AA4X = 4;
    };

    struct Tilesets {
        // The numbering has gaps: there is no Dungeon02, and Dungeon99 follows Dungeon08. The
        // names therefore cannot be produced by counting upward.
        static inline const std::string Dungeon01 = "Dungeon01";
        static inline const std::string Dungeon03 = "Dungeon03";
        static inline const std::string Dungeon04 = "Dungeon04";
        static inline const std::string Dungeon05 = "Dungeon05";
        static inline const std::string Dungeon06 = "Dungeon06";
        static inline const std::string Dungeon07 = "Dungeon07";
        static inline const std::string Dungeon08 = "Dungeon08";
        static inline const std::string Dungeon99 = "Dungeon99";
    };

    // Scene layers used by the board's ray casts and visibility.
    struct GameLayers {
        static inline const std::string RAYCAST = "RAYCAST";
        static inline const std::string ROOM = "ROOM";
        static inline const std::string WALLS = "WALLS";
        static inline const std::string ITEMS = "ITEMS";
    };

    // Ids of the built-in quests.
    struct Quests {
        static inline const std::string Aworldindanger = "Aworldindanger";
        static inline const std::string Latorreoscura = "Latorreoscura";
        static inline const std::string TheArena = "TheArena";
        static inline const std::string TheLostRune = "TheLostRune";
        // The one id here whose text differs from its constant's name; use the constant's value,
        // not its name, when looking up the quest.
        static inline const std::string IntroQuest = "Tutorial";
        static inline const std::string TheLostTreasure = "TheLostTreasure";
    };

    struct GameLanguages {
        static inline const std::string EN = "en";
        static inline const std::string IT = "it";
        static inline const std::string FR = "fr";
        static inline const std::string DE = "de";
        static inline const std::string ES = "es";
        // The five codes in the order en, it, fr, de, es.
        static std::array<std::string, 5> GetLanguages() { return {EN, IT, FR, DE, ES}; }
        // Takes its content from GetLanguages, so a further language is added there, with the
        // array size raised, and this list follows in the same order. Both return fresh copies
        // that a caller may change without affecting others.
        static std::vector<std::string> GetLanguagesList() {
            // The array is kept in a local because each call returns a new one; begin and end
            // taken from two calls would belong to different arrays.
            const auto languages = GetLanguages();
            return {languages.begin(), languages.end()};
        }
    };

    // Codes of the help pages shown once.
    struct GameHelpCodes {
        static inline const std::string GameStart = "gamestart";
        static inline const std::string GameCommands = "gamecommands";
        static inline const std::string GameDice = "gamedice";
        static inline const std::string GameCombat = "gamecombat";
        static inline const std::string GameSearch = "gamesearch";
        static inline const std::string HeroManagement = "heromanagement";
        static inline const std::string Quests = "quests";
    };

    // Animation state names of a character model.
    struct CharAnimations {
        static inline const std::string Walk = "Walk", Death = "Death", Hit = "Hit", Idle = "Idle", Block = "Block",
            Attack = "Attack", AttackRanged = "AttackRanged", AttackSpell = "AttackSpell";
        // The three numbered families, SpellCast, PowerAttack and SpellAttack, each run from 1 to
        // 6 without a gap.
        static inline const std::string SpellCast1 = "SpellCast1", SpellCast2 = "SpellCast2",
            SpellCast3 = "SpellCast3", SpellCast4 = "SpellCast4", SpellCast5 = "SpellCast5",
            SpellCast6 = "SpellCast6";
        static inline const std::string PowerAttack1 = "PowerAttack1", PowerAttack2 = "PowerAttack2",
            PowerAttack3 = "PowerAttack3", PowerAttack4 = "PowerAttack4", PowerAttack5 = "PowerAttack5",
            PowerAttack6 = "PowerAttack6";
        static inline const std::string SpellAttack1 = "SpellAttack1", SpellAttack2 = "SpellAttack2",
            SpellAttack3 = "SpellAttack3", SpellAttack4 = "SpellAttack4", SpellAttack5 = "SpellAttack5",
            SpellAttack6 = "SpellAttack6";
    };

    // Particle-effect template names.
    struct Particles {
        // Death is also the text of an animation in CharAnimations; the enclosing struct tells the
        // two uses apart, so keep the qualification at the call.
        static inline const std::string Death = "Death", ExitLevel = "ExitLevel", ProjectileFire = "ProjectileFire",
            ProjectileAcid = "ProjectileAcid", ProjectileArcane = "ProjectileArcane",
            ProjectileChaos = "ProjectileChaos", ProjectileDarkness = "ProjectileDarkness",
            ProjectileDisk = "ProjectileDisk", ProjectileGreenFire = "ProjectileGreenFire",
            ProjectileHoly = "ProjectileHoly", ProjectileIce = "ProjectileIce",
            ProjectileLightning = "ProjectileLightning", ProjectileLightningBall = "ProjectileLightningBall",
            ProjectileRainbow = "ProjectileRainbow", ProjectileArrow = "ProjectileArrow";
        // EffectEffectBerserk is an entry of its own beside EffectBerserk. The doubled word is
        // part of the text, and shortening it would make the two the same name.
        static inline const std::string EffectBerserk = "EffectBerserk", EffectRitualAttack = "EffectRitualAttack",
            EffectNegative = "EffectNegative", EffectRitualFire = "EffectRitualFire",
            EffectHolyDefense = "EffectHolyDefense", EffectWeaponBreak = "EffectWeaponBreak",
            EffectForceField = "EffectForceField", EffectRitualBless = "EffectRitualBless",
            AoePlague = "AoePlague", EffectShield = "EffectShield", EffectRitualHeal = "EffectRitualHeal",
            EffectRitualShield = "EffectRitualShield", EffectVision = "EffectVision",
            AoeArrowRain = "AoeArrowRain", EffectRitualBlueLight = "EffectRitualBlueLight",
            EffectRitualSunLight = "EffectRitualSunLight", EffectRitualRedLight = "EffectRitualRedLight",
            EffectEffectBerserk = "EffectEffectBerserk", EffectBite = "EffectBite",
            EffectRitualMana = "EffectRitualMana", EffectRitualCurse = "EffectRitualCurse",
            EffectBlackHole = "EffectBlackHole", EffectRitualDispel = "EffectRitualDispel",
            EffectIceBlock = "EffectIceBlock", EffectPoisonSmoke = "EffectPoisonSmoke",
            EffectSlimeSplat = "EffectSlimeSplat", EffectRitualEvoke = "EffectRitualEvoke",
            EffectRitualDisarm = "EffectRitualDisarm", EffectWebTrap = "EffectWebTrap",
            EffectRitualZombie = "EffectRitualZombie", EffectSearchChar = "EffectSearchChar",
            EffectSearchTile = "EffectSearchTile", EffectSpellTarget = "EffectSpellTarget";
    };

    // These names lack the Effect, Aoe and Projectile prefixes of the Particles group, so the kind
    // of a particle cannot be read from its text alone.
    struct EventParticles {
        static inline const std::string EarthGroundExplosions = "EarthGroundExplosions",
            FireGroundFlames = "FireGroundFlames", FireBigBang = "FireBigBang", FireExplosion = "FireExplosion",
            FireSplinters = "FireSplinters", FireBoom = "FireBoom", FireEnchantCircle = "FireEnchantCircle",
            HolyBlast = "HolyBlast", Cyclone = "Cyclone";
    };

    // Sound names and effect volumes.
    struct Sfx {
        // The five volumes are equal now but are separate literals; changing VOLUME_DEFAULT leaves
        // the others as they are.
        static constexpr float VOLUME_DEFAULT = 0.95f;
        static constexpr float VOLUME_SPELLS = 0.95f;
        static constexpr float VOLUME_ATTACK = 0.95f;
        static constexpr float VOLUME_HURT_DIE = 0.95f;
        static constexpr float VOLUME_ITEMS = 0.95f;
        static inline const std::string DefaultSteps = "sfx-game-steps-hum1";
        static inline const std::string StepsHuman1 = "sfx-game-steps-hum1";  // the same sound as DefaultSteps
        static inline const std::string StepsHuman2 = "sfx-game-steps-hum2", StepsHuman3 = "sfx-game-steps-hum3",
            StepsHuman4 = "sfx-game-steps-hum4", StepsHuman5 = "sfx-game-steps-hum5",
            StepsHuman6 = "sfx-game-steps-hum6", StepsHuman7 = "sfx-game-steps-hum7";
        // The prefixes differ: DefaultWeapon begins with "sfx-attack-" and GameCoins with
        // "sfx-std-", the others with "sfx-game-". The full text is needed, since a common prefix
        // cannot be added later.
        static inline const std::string StepsMonster1 = "sfx-game-steps-monster1",
            DefaultWeapon = "sfx-attack-melee1", GameHeroExit = "sfx-game-hero-exit",
            GameItemFound = "sfx-game-item-found", GameLevelFailed = "sfx-game-level-failed",
            GameLevelSuccess = "sfx-game-level-success", GameSpawnEnemy = "sfx-game-spawn-enemy",
            GameCoins = "sfx-std-coins", GameToast = "sfx-game-toast", GameSearch = "sfx-game-search",
            GameSearchArea = "sfx-game-search-area", GameDisarmTrap = "sfx-game-trap-disarm",
            GameEnemySpell = "sfx-game-enemy-spell";
    };

    // Music names and volumes.
    struct Musics {
        // Map and dungeon music is set lower than the default, 0.7 against 0.85, and below the
        // 0.95 of the sound effects.
        static constexpr float VOLUME_DEFAULT = 0.85f;
        static constexpr float VOLUME_MAP = 0.7f;
        static constexpr float VOLUME_DUNGEON = 0.7f;
        // The families differ in length: four combat loops, five boss tracks and three normal
        // loops. A choice by number needs the range of its own family, as there is no
        // GameNormalLoop4.
        static inline const std::string GameCombatLoop1 = "game-combat-loop1", GameCombatLoop2 = "game-combat-loop2",
            GameCombatLoop3 = "game-combat-loop3", GameCombatLoop4 = "game-combat-loop4";
        static inline const std::string GameBoss1 = "game-boss1", GameBoss2 = "game-boss2",
            GameBoss3 = "game-boss3", GameBoss4 = "game-boss4", GameBoss5 = "game-boss5";
        static inline const std::string GameNormalLoop1 = "game-normal-loop1", GameNormalLoop2 = "game-normal-loop2",
            GameNormalLoop3 = "game-normal-loop3";
        static inline const std::string EndQuest = "end-quest", MainMenu = "main-menu";
    };

    // Reserved analytics names; the game sends none of them.
    struct AnalyticsEvents {
        // The texts carry an underscore that the constants lack, and ShopEquipRepaired holds
        // "Shop_EquipRepair", without the final "ed".
        static inline const std::string BossKilled = "BossKilled", ShopEquipPurchase = "Shop_EquipPurchase",
            ShopEquipSell = "Shop_EquipSell", ShopEquipRepaired = "Shop_EquipRepair",
            GuildUpgradePurchase = "Guild_UpgradePurchase";
        // All three hold the same name.
        static inline const std::string MultiplayerGameStart = "Multiplayer_GameStart",
            MultiplayerMaxCCUReached = "Multiplayer_GameStart",
            MultiplayerConnectionError = "Multiplayer_GameStart";
    };

    // Keys read from the remote configuration.
    struct RemoteSettingsVars {
        static inline const std::string GV4_RELEASE_LINK = "GV4_RELEASE_LINK";
        static inline const std::string GV4_TRAILER = "GV4_TRAILER";
    };

    struct AdsUnits {
        static inline const std::string InterstitialUnitId = "dw-interstitial1";
    };

    // Store pages of the maker's other games, shown by the other-games dialog.
    struct MakerGamesLinks {
        static inline const std::string GV4 = "https://store.example.com/apps/deepward-4";
        static inline const std::string GVL = "https://store.example.com/apps/deepward-legends";
        static inline const std::string GV3 = "https://store.example.com/apps/deepward-3";
        static inline const std::string GV2 = "https://store.example.com/apps/deepward-2";
        static inline const std::string GVA = "https://store.example.com/apps/deepward-arena";
    };
};

// Name tables of the enumerations, by member number. The static_asserts pin each table to its last member.
#define DW_LAST_MEMBER_CHECK(E, last) \
    static_assert(EnumNames<E>::Names.size() == static_cast<std::size_t>(E::last) + 1, #E " name table")

// The specialisations stand after the class because they need its enumerations declared and have
// to be at namespace scope. As an example of the round trip, evoker has number 4, EnumToName
// returns Names[4], which is "evoker", and EnumFromName finds that text at index 4 and casts it
// back.
template <> struct EnumNames<GVConsts::HeroesTypes> {
    static constexpr std::array<std::string_view, 8> Names{
        "barbarian", "dwarf", "wizard", "paladin", "evoker", "druid", "assassin", "warmage"};
};
// Keep the three runs of the enumeration here too: "evo_troll" has to stay at index 16 and
// "transf_wolf" at 19.
template <> struct EnumNames<GVConsts::EnemiesTypes> {
    static constexpr std::array<std::string_view, 22> Names{
        "goblin_warrior", "goblin_archer", "skeleton_warrior", "orc_warrior", "orc_archer", "deadwarrior",
        "troll_warrior", "troll_wizard", "ifrit", "helldog", "darkknight", "ogre", "skeleton_wizard", "cyclops",
        "chaos_lord", "daemon", "evo_troll", "evo_minotaur", "evo_golem", "transf_wolf", "transf_leopard",
        "transf_lizard"};
};
// The array size is written by hand. Raising it without adding a string leaves an empty last name,
// which still satisfies the length check.
template <> struct EnumNames<GVConsts::LevelItemTypes> {
    static constexpr std::array<std::string_view, 15> Names{
        "door", "wall", "decoration", "chest", "special", "trapDamage", "block", "armory", "exit", "secretDoor",
        "searchableDecoration", "npc", "dropped_item", "holder_block", "holder_event"};
};
template <> struct EnumNames<GVConsts::NpcTypes> {
    static constexpr std::array<std::string_view, 2> Names{"talknpc", "unknown"};
};
template <> struct EnumNames<GVConsts::LevelTileTypes> {
    static constexpr std::array<std::string_view, 3> Names{"path", "room", "empty"};
};
template <> struct EnumNames<GVConsts::SpellCategories> {
    static constexpr std::array<std::string_view, 13> Names{
        "fire", "nature", "air", "water", "poison", "barbarian", "dwarf", "paladin", "druid", "assassin", "evoker",
        "enemy", "others"};
};
// The index runs on across the families, so a card added to one family moves the later names; put
// its text at the same place as the member.
template <> struct EnumNames<GVConsts::SpellCardTypes> {
    static constexpr std::array<std::string_view, 38> Names{
        "Fire1", "Fire2", "Fire3", "Water1", "Water2", "Water3", "Air1", "Air2", "Air3", "Nature1", "Nature2",
        "Nature3", "Poison1", "Poison2", "Poison3", "Barbarian1", "Barbarian2", "Dwarf1", "Dwarf2", "Evoker1",
        "Evoker2", "Evoker3", "Druid1", "Druid2", "Druid3", "Assassin1", "Assassin2", "Paladin1", "Paladin2",
        "Paladin3", "Chaos1", "Chaos2", "Chaos3", "Chaos4", "Chaos5", "Chaos6", "Chaos7", "ReturnToNormalForm"};
};
template <> struct EnumNames<GVConsts::EquipCategories> {
    static constexpr std::array<std::string_view, 6> Names{
        "Weapon", "Armor", "Shield", "Helmet", "Belt", "Accessories"};
};
template <> struct EnumNames<GVConsts::EquipSubCategories> {
    static constexpr std::array<std::string_view, 11> Names{
        "None", "Wand", "Sword", "Blade", "Spear", "Hammer", "Bow", "Axe", "Heavy", "Light", "Magic"};
};
// Position matters as much as length here. If a Sword4 were inserted after Sword3 as number 19 but
// its text put at the end, the lengths would still agree, while the new card would be written as
// "Hammer1" and each card after it under a wrong name.
template <> struct EnumNames<GVConsts::EquipCardTypes> {
    static constexpr std::array<std::string_view, 49> Names{
        "WeaponDefBarbarian", "WeaponDefDwarf", "WeaponDefWizard", "WeaponDefPaladin", "WeaponDefDruid",
        "WeaponDefAssassin", "WeaponDefEvoker", "WeaponDefWarmage", "ArmorDefBarbarian", "ArmorDefDwarf",
        "ArmorDefWizard", "ArmorDefPaladin", "ArmorDefDruid", "ArmorDefAssassin", "ArmorDefEvoker",
        "ArmorDefWarmage", "Sword1", "Sword2", "Sword3", "Hammer1", "Hammer2", "Axe1", "Axe2", "Axe3", "Spear1",
        "Spear2", "Blade1", "Blade2", "Wand1", "Wand2", "Wand3", "BlackSword", "DwarvenHammer", "BladeOfImmortals",
        "Armor_l1", "Armor_h1", "Armor_m1", "Shield1", "Helmet_h1", "Helmet_m1", "Belt_h1", "Accessories1",
        "Accessories2", "Accessories3", "Accessories4", "Accessories5", "LightRune", "EnemyWeapon", "EnemyArmor"};
};
template <> struct EnumNames<GVConsts::ItemCardTypes> {
    static constexpr std::array<std::string_view, 12> Names{
        "AddLifePointsA", "AddLifePointsB", "DoubleAttack", "DoubleMovement", "IncreaseAttackTurnA",
        "IncreaseAttackTurnB", "IncreaseDefenseTurnA", "IncreaseDefenseTurnB", "GoldChest", "GoldPurse",
        "EmptyChest", "SpawnMonster"};
};
template <> struct EnumNames<GVConsts::DiceTypes> {
    static constexpr std::array<std::string_view, 4> Names{"Attack", "HeroDefense", "EnemyDefense", "Disarm"};
};
// Changing a text here changes what files hold: a record saved with the old word would make
// EnumFromName throw RecordError.
template <> struct EnumNames<GVConsts::QuestTypes> {
    static constexpr std::array<std::string_view, 2> Names{"Embedded", "Downloaded"};
};
template <> struct EnumNames<GVConsts::HeroesModes> {
    static constexpr std::array<std::string_view, 3> Names{"Quest", "Game", "TeamSelection"};
};
template <> struct EnumNames<GVConsts::ItemDetailsModes> {
    static constexpr std::array<std::string_view, 6> Names{
        "MarketBuy", "MarketSell", "HeroManagementInventory", "HeroManagementEquipped", "GamePickup",
        "GameConsumables"};
};
template <> struct EnumNames<GVConsts::AttackTypes> {
    static constexpr std::array<std::string_view, 3> Names{"Melee", "Ranged", "Magic"};
};
template <> struct EnumNames<GVConsts::CharStatuses> {
    static constexpr std::array<std::string_view, 4> Names{"Normal", "Moving", "Dead", "Exited"};
};
template <> struct EnumNames<GVConsts::GameStatuses> {
    static constexpr std::array<std::string_view, 6> Names{
        "PlayerTurn", "CpuTurn", "GameOver", "GameComplete", "Exited", "GuestTurn"};
};
// "Directonal" has to match the stored files, not the dictionary; with another spelling here,
// files that hold this word would no longer load.
template <> struct EnumNames<GVConsts::LevelLightTypes> {
    static constexpr std::array<std::string_view, 6> Names{
        "Torch", "Furnace", "Fixed", "General", "Directonal", "Unknown"};
};
template <> struct EnumNames<GVConsts::QuestListModes> {
    static constexpr std::array<std::string_view, 2> Names{"Local", "SavedGames"};
};

// Each check compares the table's length with the last member's number plus one: warmage is 7, so
// eight names are expected. A member appended to an enumeration must also be named here. With the
// old last member the check would still pass, and EnumToName would throw for the new value.
DW_LAST_MEMBER_CHECK(GVConsts::HeroesTypes, warmage);
DW_LAST_MEMBER_CHECK(GVConsts::EnemiesTypes, transf_lizard);
DW_LAST_MEMBER_CHECK(GVConsts::LevelItemTypes, holder_event);
DW_LAST_MEMBER_CHECK(GVConsts::NpcTypes, unknown);
DW_LAST_MEMBER_CHECK(GVConsts::LevelTileTypes, empty);
DW_LAST_MEMBER_CHECK(GVConsts::SpellCategories, others);
DW_LAST_MEMBER_CHECK(GVConsts::SpellCardTypes, ReturnToNormalForm);
DW_LAST_MEMBER_CHECK(GVConsts::EquipCategories, Accessories);
DW_LAST_MEMBER_CHECK(GVConsts::EquipSubCategories, Magic);
// EnemyArmor is 48, so 49 names are required; a card inserted before it raises that number and
// stops the build until the table grows too.
DW_LAST_MEMBER_CHECK(GVConsts::EquipCardTypes, EnemyArmor);
DW_LAST_MEMBER_CHECK(GVConsts::ItemCardTypes, SpawnMonster);
DW_LAST_MEMBER_CHECK(GVConsts::DiceTypes, Disarm);
DW_LAST_MEMBER_CHECK(GVConsts::QuestTypes, Downloaded);
DW_LAST_MEMBER_CHECK(GVConsts::HeroesModes, TeamSelection);
DW_LAST_MEMBER_CHECK(GVConsts::ItemDetailsModes, GameConsumables);
DW_LAST_MEMBER_CHECK(GVConsts::AttackTypes, Magic);
DW_LAST_MEMBER_CHECK(GVConsts::CharStatuses, Exited);
DW_LAST_MEMBER_CHECK(GVConsts::GameStatuses, GuestTurn);
DW_LAST_MEMBER_CHECK(GVConsts::LevelLightTypes, Unknown);
// A new enumeration needs its own table and a line in this list; without a table it does not
// satisfy NamedEnum, and the name functions do not compile for it.
DW_LAST_MEMBER_CHECK(GVConsts::QuestListModes, SavedGames);
#undef DW_LAST_MEMBER_CHECK
