/*
 * Checks the shop and the leaderboard. Sale price, party bonus and quest score are plain
 * calculations run from tables of cases, while buying, selling, equipping and submitting act on
 * the static GVContext that the fixture fills. WorkedExample and QuestFor supply the input of the
 * score tests, with 47510 points as their reference. ShopTest starts each test with a new, unsaved
 * slot holding the heroes, so a trade that saves must produce the store's first slot entry.
 */
#include <set>

#include "ContextFixture.h"
#include "characters/Hero.h"
#include "core/GVGameContext.h"
#include "context/GameSlots.h"
#include "core/LeaderboardsConsts.h"
#include "core/records/LeaderboardsLocal.h"
#include "core/records/QuestStats.h"
#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "context/SaveSlotStatus.h"

namespace {

// An equipment card with a price of the test's choosing.
class PricedCard : public GameCardEquipment {
public:
    explicit PricedCard(int cost) : GameCardEquipment(GVConsts::EquipCardTypes::Shield1), cost_(cost) {}
    // The table's costs take effect only because GetSellPrice reads the cost through this virtual
    // call.
    int GetGoldCost() const override { return cost_; }

private:
    int cost_;
};

TEST(SalePrice, SixtyPercentDownToAMultipleOfFive) {
    // Sixty percent of 130 is 78, which drops to 75; 9 gives 5.4 and so 5, while 7 gives 4.2 and
    // falls to 0. A cheap card can therefore sell for nothing.
    const std::pair<int, int> cases[] = {{125, 75}, {130, 75}, {7, 0}, {0, 0}, {1000, 600}, {9, 5}};
    for (const auto& [cost, price] : cases) EXPECT_EQ(GVContext::GetSellPrice(PricedCard(cost)), price) << cost;
}

TEST(LeaderboardBonus, BySmallerParty) {
    struct Case {
        int heroes, suggested;
        float bonus;
    };
    // Each hero short of the suggested size adds 0.1, so 2 of 4 gives 0.2. The bonus stops at 0.3:
    // 1 of 8 is seven short and still gets 0.3. A full or larger party gets 0.
    const Case cases[] = {{2, 4, 0.2f}, {4, 4, 0.0f}, {5, 4, 0.0f}, {3, 4, 0.1f}, {1, 4, 0.3f}, {1, 8, 0.3f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(QuestsHelper::GetLeaderboardBonus(c.heroes, c.suggested), c.bonus) << c.heroes << "/" << c.suggested;
}

QuestStats WorkedExample() {
    QuestStats stats;
    stats.DamageDone = 124;
    stats.DamageTaken = 32;
    stats.EnemiesKilled = 24;
    stats.ItemsFound = 6;
    stats.GoldFound = 7800;
    stats.TotalTurns = 14;
    stats.ItemsUsed = 3;
    stats.SpellsUsed = 6;
    stats.HeroesCount = 4;
    return stats;
}

QuestSystemQuest QuestFor(const std::string& fileName, int suggestedTeamSize) {
    QuestSystemQuest quest;
    quest.FileName = fileName;
    quest.QuestInfo = std::make_shared<EditorQuestInfo>();
    quest.QuestInfo->SuggestedTeamSize = suggestedTeamSize;
    return quest;
}

TEST(LeaderboardScore, Table) {
    struct Case {
        const char* what;
        void (*change)(QuestStats&);
        int64_t score;
    };
    // Each change isolates one part of the score. Two heroes missing of four add 0.2 * 47510 =
    // 9502. Going from 14 to 100 turns loses 86 * 100 = 8600, the whole turn bonus. Damage counts
    // (124 - 32) * 30 = 2760 and is dropped, not made negative, when more was taken than done. The
    // last case clears the other fields first, so nothing gained offsets the deductions.
    const Case cases[] = {
        {"worked example", [](QuestStats&) {}, 47510},
        {"two heroes of four add 20 %", [](QuestStats& s) { s.HeroesCount = 2; }, 47510 + 9502},
        {"100 turns give no turn bonus", [](QuestStats& s) { s.TotalTurns = 100; }, 47510 - 8600},
        {"more damage taken than done gives no damage part", [](QuestStats& s) { s.DamageTaken = 500; }, 47510 - 2760},
        {"below zero becomes zero",
         [](QuestStats& s) { s = {}; s.TotalTurns = 150; s.ItemsUsed = 2; s.HeroesCount = 1; }, 0},
    };
    for (const auto& c : cases) {
        QuestStats stats = WorkedExample();
        c.change(stats);
        EXPECT_EQ(GVContext::CalculateLeaderboardScore(QuestFor("TheArena", 4), stats), c.score) << c.what;
    }
}

class ShopTest : public ContextTest {
protected:
    // IsNewSlot lets the first save add an entry to the slot list; a slot that is not new and has
    // no entry makes SaveCurrentSlot throw.
    ShopTest() {
        GVContext::Slot = std::make_shared<SaveSlotStatus>();
        GVContext::Slot->IsNewSlot = true;
        Quest().QuestSystemFileName = "Tutorial";
        Quest().Heroes = GVContext::GetAllHeroes();
    }
    // Creates the quest status on first use, so the constructor and the tests can use it without a
    // null check. GVContext::Slot must be set before the call.
    static QuestStatus& Quest() {
        if (!GVContext::Slot->QuestStatus) GVContext::Slot->QuestStatus = std::make_shared<QuestStatus>();
        return *GVContext::Slot->QuestStatus;
    }
};

TEST_F(ShopTest, SellingPaysOncePerCardInTheStock) {
    auto card = std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::Shield1);
    // The twin takes over the first card's id, so a sale that removed every card with a matching
    // id would empty the stock.
    auto twin = std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::Shield1, false, card->AssignedCardId);
    const int price = GVContext::GetSellPrice(*card);
    ASSERT_GT(price, 0);
    Quest().Equipments = {card, twin};
    Quest().Heroes[0]->Equipments.push_back(card);

    EXPECT_TRUE(GVContext::SellEquipment(*card));
    EXPECT_EQ(Quest().PlayerGold, price);
    ASSERT_EQ(Quest().Equipments.size(), 1u);
    EXPECT_EQ(Quest().Equipments[0], twin) << "only the first card with that id leaves the stock";
    EXPECT_TRUE(Quest().Heroes[0]->Equipments.empty()) << "the hero takes the sold card off";
    EXPECT_EQ(GameSlots::Load()->SavedSlotsInfos.size(), 1u) << "a sale saves the slot";
    EXPECT_EQ(AchievementContext::Stats->totalGoldFromSales, price);

    Quest().Equipments.clear();
    EXPECT_FALSE(GVContext::SellEquipment(*card));
    EXPECT_EQ(Quest().PlayerGold, price);
    EXPECT_EQ(AchievementContext::Stats->totalGoldFromSales, price) << "no sale, no count";
}

TEST_F(ShopTest, BuyingNeedsEnoughGoldAndCountsTypesOnce) {
    const auto shield = [] { return std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::Shield1); };
    const int cost = shield()->GetGoldCost();
    ASSERT_GT(cost, 0);
    // One gold less than two cards cost: the first purchase leaves cost - 1, the second is refused
    // without taking gold or adding a card, and 1 more makes exactly the price, which is enough.
    Quest().PlayerGold = 2 * cost - 1;
    EXPECT_TRUE(GVContext::BuyEquipment(shield()));
    EXPECT_FALSE(GVContext::BuyEquipment(shield())) << "one gold short";
    EXPECT_EQ(Quest().PlayerGold, cost - 1);
    EXPECT_EQ(Quest().Equipments.size(), 1u);

    Quest().PlayerGold += 1;
    // Offers a card that is already in stock. The purchase must add a card with an id of its own,
    // because selling finds cards by id.
    EXPECT_TRUE(GVContext::BuyEquipment(Quest().Equipments[0])) << "the same card on offer again";
    EXPECT_EQ(Quest().PlayerGold, 0);
    ASSERT_EQ(Quest().Equipments.size(), 2u);
    EXPECT_NE(Quest().Equipments[0]->AssignedCardId, Quest().Equipments[1]->AssignedCardId) << "a fresh card each time";
    EXPECT_EQ(GameSlots::Load()->SavedSlotsInfos.size(), 1u) << "a purchase saves the slot";
    EXPECT_EQ(AchievementContext::Stats->totalGoldSpent, 2 * cost);
    EXPECT_EQ(AchievementContext::Stats->purchasedEquipments.size(), 1u) << "the same type twice counts once";
}

TEST_F(ShopTest, RandomEquipmentIsWearableAndSkipsShieldsForTwoHandedWeapons) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GVGameContext::Rnd = eng::Random(seed);
        for (auto& hero : GVContext::GetAllHeroes()) {
            GVContext::RandomizeHeroEquipment(*hero);
            bool twoHanded = false, shield = false;
            std::set<GVConsts::EquipCategories> categories;
            for (const auto& card : hero->Equipments) {
                EXPECT_TRUE(card->IsHeroAllowed(hero->HeroType));
                EXPECT_TRUE(card->IsPurchasable);
                EXPECT_LE(card->Rating, 5);
                EXPECT_TRUE(categories.insert(card->EquipmentCategory).second) << "one card per category";
                // Both flags are gathered over all the hero's cards and compared after the loop,
                // since weapon and shield can come in either order.
                twoHanded |= card->Effect.IsForbidShield;
                shield |= card->EquipmentCategory == GVConsts::EquipCategories::Shield;
            }
            EXPECT_FALSE(twoHanded && shield) << "seed " << seed;
            EXPECT_FALSE(hero->Equipments.empty());
        }
    }
}

TEST_F(ShopTest, HeroesTakeOffWhatTheirClassMayNotWear) {
    auto forbidden = std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::Shield1);
    forbidden->AllowedCharTypes = {GVConsts::HeroesTypes::wizard};
    auto allowed = std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::Shield1);
    // An empty list means no restriction, so this shield stays on, while the one limited to
    // wizards must come off a barbarian.
    allowed->AllowedCharTypes.clear();
    auto& barbarian = *Quest().Heroes[0];
    ASSERT_EQ(barbarian.HeroType, GVConsts::HeroesTypes::barbarian);
    barbarian.Equipments = {allowed, forbidden};
    GVContext::CheckHeroesEquipment();
    ASSERT_EQ(barbarian.Equipments.size(), 1u);
    EXPECT_EQ(barbarian.Equipments[0], allowed);
}

TEST_F(ShopTest, ScoreGoesToTheQuestsLeaderboardOnly) {
    const QuestStats stats = WorkedExample();
    // The score is returned even for a quest without a leaderboard; it is just neither submitted
    // nor stored locally.
    EXPECT_EQ(GVContext::CalculateAndSubmitLeaderboardScore(QuestFor("Tutorial", 4), stats), 47510);
    EXPECT_TRUE(scores_.empty());
    EXPECT_TRUE(GVContext::LeaderboardsLocalScores->Scores.empty());

    EXPECT_EQ(GVContext::CalculateAndSubmitLeaderboardScore(QuestFor("Latorreoscura", 4), stats), 47510);
    ASSERT_EQ(scores_.size(), 1u);
    EXPECT_EQ(scores_[0].first, LeaderboardsConsts::LeaderboardIds::TheDarkTower);
    EXPECT_EQ(scores_[0].second, 47510);
    const auto stored = LeaderboardsLocal::Load();  // kept: the score points into it
    const auto* local = stored->GetScore(LeaderboardsConsts::LeaderboardIds::TheDarkTower);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->ScoreValue, 47510);
}

} // namespace
