/*
 * Follows characters through the events around a fight: new game, saving, equipment changes, kill
 * records, JSON round trips, the shop and creation for a board. A test typically builds a
 * character straight from its class, changes a few fields, calls a life-cycle method and compares
 * exact lists or numbers. The fixture empties the CharacterServices hooks around each test, so a
 * test that depends on one sets it itself. The board test also installs CharacterSetup, because
 * enemies are created through it.
 */
#include <string>

#include "CharacterFixture.h"
#include "characters/CardsHelper.h"
#include "context/CharacterSetup.h"
#include "core/cards/CardRules.h"
#include "core/records/MapItem.h"
#include "core/lang/GRes.h"
#include "core/storage/ObjectHelper.h"

namespace {

using H = GVConsts::HeroesTypes;
using E = GVConsts::EnemiesTypes;
using T = GVConsts::EquipCardTypes;
using S = GVConsts::SpellCardTypes;
using St = GVConsts::CharStatuses;

using CharacterLife = CharacterTest;

// Keeps the order of Equipments, so the comparisons below check positions too: a replacement
// weapon has to take the old one's place, not the end of the list.
std::vector<T> Worn(const LevelCharacter& character) {
    std::vector<T> types;
    for (const auto& card : character.Equipments) types.push_back(card->EquipmentType);
    return types;
}

// The flag of InitForNewGame decides about health. With false, 3 points stay 3 and 0 is refilled
// to 8; with true, 2 points become 8 as well.
TEST_F(CharacterLife, NewGameHealthAndDefaults) {
    Hero hero(H::barbarian);
    hero.EquipItem(std::make_shared<GameCardEquipment>(T::Sword1), false);
    hero.SetCurrentHealthPoints(3);
    hero.SpellEffects.push_back(std::make_shared<GameCardSpell>(S::Barbarian2));
    hero.Spells.front()->CurrentCastCount = 0;
    hero.InitForNewGame(false);
    EXPECT_EQ(hero.CurrentHealthPoints(), 3);
    EXPECT_EQ(Worn(hero), (std::vector<T>{T::Sword1, T::ArmorDefBarbarian}));  // no second weapon
    EXPECT_TRUE(hero.SpellEffects.empty());
    ASSERT_EQ(hero.Spells.size(), 2u);
    EXPECT_EQ(hero.Spells[1]->CurrentCastCount, hero.Spells[1]->CastMaxCount);

    hero.SetCurrentHealthPoints(0);
    hero.InitForNewGame(false);
    EXPECT_EQ(hero.CurrentHealthPoints(), 8);
    hero.SetCurrentHealthPoints(2);
    hero.InitForNewGame(true);
    EXPECT_EQ(hero.CurrentHealthPoints(), 8);

    // Saving takes off the default armour, which InitForNewGame had added, and stores health as 0.
    // As shown above, 0 is the value that makes the next new game start with full health.
    hero.PrepareForSave(false);
    EXPECT_EQ(Worn(hero), (std::vector<T>{T::Sword1}));
    EXPECT_EQ(hero.CurrentHealthPoints(), 0);
}

// In normal mode both saving and a new game bring a dead hero back to Normal; in hardcore mode the
// hero stays Dead through both. The items are lost in either mode.
TEST_F(CharacterLife, DeadHeroesByGameMode) {
    struct ModeCase {
        bool hardcore;
        St afterSave, afterNewGame;
    };
    for (const auto& c : {ModeCase{false, St::Normal, St::Normal}, ModeCase{true, St::Dead, St::Dead}}) {
        CharacterServices::IsHardcoreMode = [&] { return c.hardcore; };
        Hero hero(H::dwarf);
        hero.Items.push_back(std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::AddLifePointsA, 0));
        hero.Status = St::Dead;
        hero.PrepareForSave(false);
        EXPECT_EQ(hero.Status, c.afterSave) << c.hardcore;
        EXPECT_TRUE(hero.Items.empty());  // a dead hero's items are gone
        hero.Status = St::Dead;
        hero.InitForNewGame(false);
        EXPECT_EQ(hero.Status, c.afterNewGame) << c.hardcore;
    }
    // Replaces the hook before it is called again, because the one set in the loop refers to c,
    // which no longer exists here.
    CharacterServices::IsHardcoreMode = [] { return true; };
    Hero exited(H::dwarf);
    // Exited is not Dead, so the hero returns to Normal even in hardcore mode.
    exited.Status = St::Exited;
    exited.PrepareForSave(true);
    EXPECT_EQ(exited.Status, St::Normal);
}

TEST_F(CharacterLife, SettersRefreshTheActionIconsAndSurviveErrors) {
    int refreshes = 0;
    // The hook counts before it throws. Three refreshes prove that each setter called it, and the
    // checks after them prove that the error neither escaped nor undid the new value.
    CharacterServices::UpdateCharacterActions = [&](LevelCharacter&) {
        ++refreshes;
        throw std::runtime_error("no panel");
    };
    Hero hero(H::paladin);
    hero.SetCurrentAttackOrSearchActions(1);
    hero.SetCurrentMovementSteps(4);
    hero.SetHasCompletedMovement(true);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(hero.CurrentMovementSteps(), 4);
    // Four steps are left, but a completed movement forbids walking all the same.
    EXPECT_FALSE(hero.IsMovementAllowed());

    std::vector<bool> marks;
    // Selecting twice marks once, while deselecting twice marks twice, so the four calls below
    // leave three marks.
    CharacterServices::UpdateSelectionMarker = [&](LevelCharacter&, bool selected) { marks.push_back(selected); };
    hero.SetIsSelected(true);
    hero.SetIsSelected(true);
    hero.SetIsSelected(false);
    hero.SetIsSelected(false);  // every deselection stops the footsteps
    EXPECT_EQ(marks, (std::vector<bool>{true, false, false}));
}

// The second argument of EquipItem decides whether a worn card gives way. With false, a default
// card is replaced but a bought one stays, so Sword2 is refused at first; with true, it takes
// Sword1's place at the front of the list.
TEST_F(CharacterLife, EquipmentChanges) {
    Hero hero(H::barbarian);
    hero.InitForNewGame(true);
    auto sword = std::make_shared<GameCardEquipment>(T::Sword1);
    hero.EquipItem(sword, false);  // the default sword gives way
    EXPECT_EQ(Worn(hero), (std::vector<T>{T::Sword1, T::ArmorDefBarbarian}));
    auto second = std::make_shared<GameCardEquipment>(T::Sword2);
    hero.EquipItem(second, false);
    EXPECT_EQ(Worn(hero), (std::vector<T>{T::Sword1, T::ArmorDefBarbarian}));
    hero.EquipItem(second, true);
    EXPECT_EQ(Worn(hero), (std::vector<T>{T::Sword2, T::ArmorDefBarbarian}));
    EXPECT_TRUE(hero.IsEquipped(*second));
    EXPECT_FALSE(hero.IsEquipped(*sword));

    // Nothing is worn in these two categories, so false is enough and the cards are added at the
    // end.
    hero.EquipItem(std::make_shared<GameCardEquipment>(T::Shield1), false);
    hero.EquipItem(std::make_shared<GameCardEquipment>(T::Helmet_h1), false);
    EXPECT_EQ(Worn(hero), (std::vector<T>{T::Sword2, T::ArmorDefBarbarian, T::Shield1, T::Helmet_h1}));
    auto axe = std::make_shared<GameCardEquipment>(T::Axe3);  // two-handed
    // A two-handed weapon takes the shield off as well, so four worn cards become three. The ban
    // also reaches CardsHelper, which then offers this hero no shield.
    hero.EquipItem(axe, true);
    EXPECT_EQ(Worn(hero), (std::vector<T>{T::Axe3, T::ArmorDefBarbarian, T::Helmet_h1}));
    EXPECT_TRUE(hero.IsShieldForbidden());
    EXPECT_TRUE(CardsHelper::GetEquippableEquipments({std::make_shared<GameCardEquipment>(T::Shield1)},
                                                     GVConsts::HeroesModes::Quest, hero,
                                                     GVConsts::EquipCategories::Shield)
                    .empty());
    // Taking the axe off puts no card back into Equipments, yet asking for the current weapon
    // still gives the default one. A belt has no default, so the answer there is null.
    hero.UnequipItem(*axe);
    EXPECT_EQ(Worn(hero), (std::vector<T>{T::ArmorDefBarbarian, T::Helmet_h1}));
    EXPECT_EQ(hero.GetCurrentEquipmentByCategory(GVConsts::EquipCategories::Weapon)->EquipmentType,
              T::WeaponDefBarbarian);
    EXPECT_EQ(hero.GetCurrentEquipmentByCategory(GVConsts::EquipCategories::Belt), nullptr);
}

// HurtEnemies holds one entry per enemy: the orc hurt twice and the goblin once make 2. Killing
// the orc moves it to KilledEnemies and leaves the goblin as the one hurt enemy.
TEST_F(CharacterLife, KillAndHurtRecords) {
    Hero hero(H::assassin);
    Enemy orc(E::orc_warrior), goblin(E::goblin_warrior);
    hero.StoreEnemyHurt(orc);
    hero.StoreEnemyHurt(orc);
    hero.StoreEnemyHurt(goblin);
    EXPECT_EQ(hero.GameStats->HurtEnemies.size(), 2u);
    hero.StoreEnemyKilled(orc);
    ASSERT_EQ(hero.GameStats->HurtEnemies.size(), 1u);
    EXPECT_EQ(hero.GameStats->HurtEnemies[0].CharId, goblin.CharId);
    ASSERT_EQ(hero.GameStats->KilledEnemies.size(), 1u);
    EXPECT_EQ(hero.GameStats->KilledEnemies[0].EnemyType, E::orc_warrior);
}

TEST_F(CharacterLife, NamesPicturesAndOrder) {
    Hero druid(H::druid);
    EXPECT_EQ(druid.GetIconFile(), "Heroes/Icons/char-druid-icon");
    EXPECT_EQ(druid.GetImageFile(), "Heroes/icons-wide/druid-icon-wide");
    EXPECT_EQ(druid.GetPrefab(), "Druid");
    // A transformed hero is shown with the figure of the creature, so the prefab name switches
    // from the class to the enemy form.
    druid.IsTransformed = true;
    druid.TransformationCreature = E::transf_wolf;
    EXPECT_EQ(druid.GetPrefab(), "char-enemy-transf_wolf");
    EXPECT_TRUE(druid.IsUsingWand());
    EXPECT_FALSE(Hero(H::paladin).IsUsingWand());

    Enemy wizard(E::skeleton_wizard);
    EXPECT_EQ(wizard.GetImageFile(), "characters/monsters/char-enemy-skeleton_wizard");
    EXPECT_EQ(wizard.GetIconFile(), "characters/monsters/char-enemy-skeleton_wizard-icon");
    EXPECT_TRUE(wizard.IsUsingWand());

    Hero barbarian(H::barbarian), warmage(H::warmage);
    // Two heroes have an order between them, but a hero compared with an enemy gives 0, so a sort
    // by CompareTo does not rank one against the other.
    EXPECT_LT(barbarian.CompareTo(&warmage), 0);
    EXPECT_EQ(barbarian.CompareTo(&wizard), 0);
    // Class alone does not make two heroes equal: a copy equals its source, while a second
    // barbarian built from scratch does not.
    Hero copy = barbarian;
    EXPECT_TRUE(copy == barbarian);
    EXPECT_FALSE(Hero(H::barbarian) == barbarian);
}

TEST_F(CharacterLife, RoundTripKeepsEffectsAndCharges) {
    Hero hero(H::barbarian);
    hero.Spells[1]->CurrentCastCount = 1;  // Barbarian2, one of its casts used
    auto berserk = std::make_shared<GameCardSpell>(S::Barbarian2);
    // The counters are set away from the card table's values, so the checks can tell a restored
    // counter from a freshly built card.
    berserk->LengthTurns = 1;  // of 3
    auto shield = std::make_shared<GameCardSpell>(S::Nature1);
    shield->Effect.DefendNextAttacks = 0;  // its one guard spent, yet still listed
    shield->LengthTurns = 2;
    hero.SpellEffects = {berserk, shield};

    const auto back = ObjectHelper<Hero>::JSonClone(hero);
    // Init has to run before values are read: the record carries the counters, and the rest of
    // each effect comes from the card table again.
    back->Init();
    ASSERT_EQ(back->SpellEffects.size(), 2u);
    EXPECT_EQ(back->SpellEffects[0]->LengthTurns, 1);
    EXPECT_EQ(back->SpellEffects[0]->Effect.IncreaseAttackDices, 1);  // the table's value again
    EXPECT_EQ(back->SpellEffects[1]->LengthTurns, 2);
    EXPECT_EQ(back->SpellEffects[1]->Effect.DefendNextAttacks, 0);
    EXPECT_EQ(back->Spells[1]->CurrentCastCount, 1);
    // The weapon gives 3 dice and the restored Barbarian2 effect adds 1.
    EXPECT_EQ(back->GetCurrentAttackDices(), 4);

    // A record written before the counters existed keeps the table's values.
    auto json = nlohmann::json::parse(ObjectHelper<Hero>::JSonSerialize(hero));
    // Each key must be present before it is erased; otherwise the old-record check could pass
    // without having removed anything.
    for (const char* key : {"ltr", "dna", "kbd"}) {
        EXPECT_TRUE(json.contains(key)) << key;
        json.erase(key);
    }
    const auto old = ObjectHelper<Hero>::JSonDeserialize(json.dump());
    old->Init();
    // With the counters gone, the length goes back from 1 to 3 and the spent guard from 0 to 1.
    EXPECT_EQ(old->SpellEffects[0]->LengthTurns, 3);
    EXPECT_EQ(old->SpellEffects[1]->Effect.DefendNextAttacks, 1);

    // Without effects nothing extra is written, and an enemy's record reads back the same way.
    Enemy goblin(E::goblin_archer);
    const auto text = ObjectHelper<Enemy>::JSonSerialize(goblin);
    // The quotes are part of the search, so it looks for the JSON key and not for the same letters
    // inside some value.
    EXPECT_EQ(text.find("\"ltr\""), std::string::npos);
    const auto enemy = ObjectHelper<Enemy>::JSonDeserialize(text);
    enemy->Init();
    EXPECT_EQ(enemy->GetCurrentAttackRange(), 3);
    EXPECT_EQ(enemy->GetCurrentAttackDices(), 2);
}

TEST_F(CharacterLife, ShopAndDrops) {
    const CardsHelper::Heroes party = {std::make_shared<Hero>(H::barbarian), std::make_shared<Hero>(H::wizard)};
    const CardsHelper::Equipments owned = {std::make_shared<GameCardEquipment>(T::Accessories1)};
    // Without a filter the gold does not limit the offer: the party has 0 and still sees cards.
    // The amount matters once IsFilterPurchasable is set, as with 450 below.
    const auto offer = CardsHelper::GetMerchantEquipments(party, 0, owned, nullptr);
    for (const auto& card : offer) {
        EXPECT_NE(card->EquipmentType, T::Accessories1);  // unique and owned
        // These four must stay out of the offer although the party does not own them.
        for (T prize : {T::BlackSword, T::DwarvenHammer, T::BladeOfImmortals, T::LightRune})
            EXPECT_NE(card->EquipmentType, prize);
    }
    // Needed because the loop above would pass on an empty offer without checking anything.
    EXPECT_FALSE(offer.empty());
    ShopEquipmentFilters affordable;
    affordable.IsFilterPurchasable = true;
    for (const auto& card : CardsHelper::GetMerchantEquipments(party, 450, owned, &affordable))
        EXPECT_LE(card->GoldCost(), 450);

    // Drops are random, so the limits are tried on 50 draws instead of one.
    for (int i = 0; i < 50; ++i) {
        const auto drop = CardsHelper::GetRandomDropEquipment();
        EXPECT_TRUE(drop->IsPurchasable);
        EXPECT_NE(drop->EquipmentCategory, GVConsts::EquipCategories::Shield);
        EXPECT_LE(static_cast<int>(CardsHelper::GetRandomConsumable()), 7);
    }
    EXPECT_EQ(CardsHelper::GetSpecialCardType(300), T::DwarvenHammer);
    // A number with no special card gives an empty optional, so callers have to test the result
    // before using it.
    EXPECT_EQ(CardsHelper::GetSpecialCardType(0), std::nullopt);
    EXPECT_EQ(CardsHelper::GetAllowedHeroesString(GameCardEquipment(T::Belt_h1)), GRes::GetString("itemAllowAll"));
    EXPECT_EQ(CardsHelper::GetAllowedHeroesString(GameCardEquipment(T::Accessories2)),
              GRes::GetString("itemAllowAll"));
}

} // namespace

namespace {

TEST_F(CharacterLife, BoardSetupAndUnknownClasses) {
    CharacterSetup::Install();
    MapItem asset;
    asset.Item = std::make_shared<EditorItem>();
    // The item's name is what tells CreateEnemy the kind: the part after "char-enemy-" becomes
    // E::daemon, and its statistics and spells follow from that.
    asset.Item->Name = "char-enemy-daemon";
    const auto daemon = LevelCharacterSetup::Current().CreateEnemy(asset, 4, 6);
    EXPECT_EQ(daemon->EnemyType, E::daemon);
    EXPECT_EQ(daemon->CurrentHealthPoints(), 3);
    EXPECT_EQ(daemon->GetCurrentDefenseDices(GVConsts::AttackTypes::Melee), 5);
    EXPECT_FALSE(daemon->Spells.empty());
    LevelCharacterSetup::Current().SetVisibleToHeroes(*daemon, true);
    EXPECT_TRUE(daemon->IsVisibleToHeroes());
    // ClearServices does not touch these two, so the test empties them itself.
    LevelCharacterSetup::Install(nullptr);
    CardRules::NewEnemyStats = nullptr;

    Hero odd(static_cast<H>(42));  // a class outside the eight: barbarian defaults, no template
    EXPECT_EQ(odd.GetPrefab(), "");
    EXPECT_EQ(odd.GetDefaultAttackWeapon()->EquipmentType, T::WeaponDefBarbarian);
    EXPECT_EQ(odd.GetDefaultDefenseArmor()->EquipmentType, T::ArmorDefBarbarian);
}

} // namespace

// Facings are limited to 0, 90, -90 and 180. Whole turns are taken off and the rest goes to the
// nearest quarter: 540 - 360 = 180, 270 - 360 = -90, and 100 becomes 90. -170 lies nearest to
// -180, which is written as 180. NaN has no direction and becomes 0.
TEST_F(CharacterLife, AStoredFacingComesBackAsOneOfTheFourTheRulesKnow) {
    const std::pair<float, float> cases[] = {
        {0, 0}, {90, 90}, {-90, -90}, {180, 180}, {270, -90}, {-180, 180}, {-270, 90},
        {360, 0}, {540, 180}, {100, 90}, {-170, 180}, {1e9f, -90} /* 280 past whole turns */, {std::nanf(""), 0},
    };
    for (const auto& [stored, facing] : cases) {
        Hero hero(H::dwarf);
        hero.SpriteRotation = stored;
        const auto back = ObjectHelper<Hero>::JSonClone(hero);
        back->Init();
        EXPECT_EQ(back->SpriteRotation, facing) << stored;
    }
}
