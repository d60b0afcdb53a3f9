/*
 * Pairs text codes with whole-number thresholds through a shared name stem: DICE_ROLLED_CODE
 * belongs to DICE_ROLLED_LIMIT, which is 1000. The two groups are listed in different orders, so
 * the pairing rests on the names and not on position. Twelve of the codes have no limit here,
 * among them those for hero levels and bosses.
 */
#pragma once

// Achievement codes and the statistic limits that unlock them.
struct AchievementConsts {
    static constexpr const char* KILLED_EVOKED_CODE = "gv3_killedevoked";
    // Three steps of one statistic, with limits 50, 200 and 500; a count of 200 has therefore
    // passed the low limit as well.
    static constexpr const char* KILLED_CREATURES_LOW_CODE = "gv3_killedcreatlow";
    static constexpr const char* KILLED_CREATURES_MED_CODE = "gv3_killedcreatmed";
    static constexpr const char* KILLED_CREATURES_HIGH_CODE = "gv3_killedcreathigh";
    // The text is not derived from the constant's name (diceroll, not dicerolled), so it cannot be
    // built from the stem.
    static constexpr const char* DICE_ROLLED_CODE = "gv3_diceroll";
    static constexpr const char* GOLD_SPENT_CODE = "gv3_goldspent";
    static constexpr const char* GOLD_FROM_SALES_CODE = "gv3_goldfromsales";
    static constexpr const char* TRAPS_DISCOVERED_CODE = "gv3_trapsdiscovered";
    static constexpr const char* TRAPS_ARMED_CODE = "gv3_trapsarmed";
    static constexpr const char* TRAPS_DISARMED_CODE = "gv3_trapsdisarmed";
    static constexpr const char* SPELLS_CASTED_CODE = "gv3_spellscasted";
    static constexpr const char* GOLD_FOUND_CODE = "gv3_goldfound";
    // Spelled with a singular "item", unlike "gv3_itemsempty" below; the code has to be used
    // exactly as it stands.
    static constexpr const char* ITEMS_SEARCHED_CODE = "gv3_itemsearched";
    static constexpr const char* ITEMS_EMPTY_CODE = "gv3_itemsempty";
    static constexpr const char* DUNGEON_COMPLETED_CODE = "gv3_dungeoncompleted";
    static constexpr const char* PURCHASED_EQUIP_TYPES_CODE = "gv3_purchequiptypes";
    // The level is part of the name and the text; there is no matching limit constant to change
    // along with it.
    static constexpr const char* HERO_LEVEL2_CODE = "gv3_rcherolvl2";
    static constexpr const char* HERO_LEVEL10_CODE = "gv3_rcherolvl10";
    static constexpr const char* HERO_LEVEL15_CODE = "gv3_rcherolvl15";
    static constexpr const char* QUEST_PRIMARY_CODE = "gv3_questprim";
    static constexpr const char* QUEST_SIDE_CODE = "gv3_questside";
    static constexpr const char* QUEST_MULTI_CODE = "gv3_questmulti";
    // Of the two HC codes only the side one has a limit, QUEST_SIDE_HC_LIMIT; it is separate from
    // QUEST_SIDE_LIMIT though both are 5.
    static constexpr const char* QUEST_PRIMARY_HC_CODE = "gv3_questprimhc";
    static constexpr const char* QUEST_SIDE_HC_CODE = "gv3_questsidehc";
    static constexpr const char* FOUND_ARCANE_LOW_CODE = "gv3_arcanelow";
    static constexpr const char* FOUND_ARCANE_HIGH_CODE = "gv3_arcanehigh";
    static constexpr const char* KILLED_BOSS1_CODE = "gv3_klboss1";
    static constexpr const char* KILLED_BOSS2_CODE = "gv3_klboss2";
    static constexpr const char* KILLED_BOSS3_CODE = "gv3_klboss3";
    static constexpr const char* KILLED_BOSS4_CODE = "gv3_klboss4";
    static constexpr const char* KILLED_BOSS5_CODE = "gv3_klboss5";

    static constexpr int DICE_ROLLED_LIMIT = 1000;
    static constexpr int KILLED_EVOKED_LIMIT = 25;
    // Keep the three limits rising, or a higher step would be reached before a lower one.
    static constexpr int KILLED_CREATURES_LOW_LIMIT = 50;
    static constexpr int KILLED_CREATURES_MED_LIMIT = 200;
    static constexpr int KILLED_CREATURES_HIGH_LIMIT = 500;
    static constexpr int GOLD_SPENT_LIMIT = 100000;
    static constexpr int GOLD_FROM_SALES_LIMIT = 50000;
    static constexpr int TRAPS_DISCOVERED_LIMIT = 50;
    static constexpr int TRAPS_ARMED_LIMIT = 25;
    static constexpr int TRAPS_DISARMED_LIMIT = 25;
    static constexpr int SPELLS_CASTED_LIMIT = 200;
    static constexpr int GOLD_FOUND_LIMIT = 20000;
    static constexpr int ITEMS_SEARCHED_LIMIT = 100;
    static constexpr int ITEMS_EMPTY_LIMIT = 50;
    static constexpr int PURCHASED_EQUIP_TYPES_LIMIT = 25;
    static constexpr int QUEST_SIDE_LIMIT = 5;
    static constexpr int QUEST_SIDE_HC_LIMIT = 5;
    // The low and high steps are 5 and 20, so a count of 5 to 19 reaches the low one alone.
    static constexpr int FOUND_ARCANE_LOW_LIMIT = 5;
    static constexpr int FOUND_ARCANE_HIGH_LIMIT = 20;
};
