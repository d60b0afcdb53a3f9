/*
 * Checks the scene side of the board: the fixture builds a scene with LevelPrefabs and
 * ParticlesPrefabs, and the squares, tiles and items created in a test fetch their models,
 * highlights, lights and effects from them. Several tests advance the runtime by hand to follow a
 * fade, an animation or a delayed effect. The set names and the fog switch are static state, so
 * the fixture sets the names before each test and the fog test puts its switch back.
 */
#include <gtest/gtest.h>

#include "board/LevelLightSource.h"
#include "board/LevelPrefabs.h"
#include "board/LevelSquare.h"
#include "board/LevelSquareVisual.h"
#include "board/LevelItemVisual.h"
#include "board/ParticlesPrefabs.h"
#include "core/GVGameContext.h"
#include "core/records/MapItem.h"
#include "engine/core/Runtime.h"
#include "engine/objects/World.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Layers.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/time/Time.h"

namespace {

// A game scene with the two catalogues, in a world of its own.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The set name is part of the template path, as in Game/Tileset/Dungeon01/items, so it has
        // to be in place before the first lookup.
        GVGameContext::TileSetName = GVGameContext::ItemsSetName = "Dungeon01";
        eng::GameObject* scene = eng::GameObject::Create("GameScene");
        prefabs = scene->AddComponent<LevelPrefabs>();
        particles = scene->AddComponent<ParticlesPrefabs>();
    }

    void Step(float seconds) { runtime.Step(seconds); }

    // Makes a map cell with one named piece, either as its tile or as its item; the other slot
    // stays empty.
    static MapItem Cell(const char* name, bool isTile, int hRows = 1, int wCols = 1) {
        MapItem cell;
        auto item = std::make_shared<EditorItem>();
        item->Name = name;
        item->ItemType = isTile ? EditorItem::EditorItemTypes::Tile : EditorItem::EditorItemTypes::Item;
        item->HRows = hRows;
        item->WCols = wCols;
        (isTile ? cell.Tile : cell.Item) = item;
        return cell;
    }

    // Must stay above world, which is initialised from it: members are set up in the order they
    // are declared.
    eng::Runtime runtime;
    eng::World& world = runtime.GetWorld();
    // Plain pointers to components that live on the scene object; after a component is destroyed
    // its pointer must not be used again.
    LevelPrefabs* prefabs = nullptr;
    ParticlesPrefabs* particles = nullptr;
};

TEST_F(CatalogueTest, LiveCataloguesAreReachedThroughTheirInstance) {
    EXPECT_EQ(LevelPrefabs::Instance(), prefabs);
    EXPECT_EQ(ParticlesPrefabs::Instance(), particles);
    eng::Destroy(prefabs);
    // No step runs in between, so the instance has to be gone as soon as the component is
    // destroyed.
    EXPECT_EQ(LevelPrefabs::Instance(), nullptr);
}

TEST_F(CatalogueTest, LookupsCacheHitsAndMisses) {
    EXPECT_TRUE(prefabs->GetGameTilePrefab("tile001").has_value());
    EXPECT_TRUE(prefabs->GetGameItemPrefab("door01", false).has_value());
    EXPECT_FALSE(prefabs->GetGameItemPrefab("no_such_item", false).has_value());
    // The failed lookup leaves an entry too, so the same missing name is not searched for again.
    ASSERT_TRUE(prefabs->GameItems.contains("no_such_item"));

    // A cached miss stays a miss even once the template exists, until the cache is cleaned.
    eng::ObjectTemplates::Register("Game/Tileset/Dungeon01/items/no_such_item",
                                   [](eng::GameObject* parent) { return eng::GameObject::Create("x", parent); });
    EXPECT_FALSE(prefabs->GetGameItemPrefab("no_such_item", false).has_value());
    prefabs->CleanCache();
    EXPECT_TRUE(prefabs->GetGameItemPrefab("no_such_item", false).has_value());

    // Names from level data that would leave their folder are refused.
    EXPECT_FALSE(prefabs->GetGameItemPrefab("../items/door01", false).has_value());
    EXPECT_FALSE(prefabs->GetGameTilePrefab("tile 001").has_value());

    EXPECT_NE(prefabs->GetHighlightMaterial("tl_hi_move"), nullptr);
    EXPECT_EQ(prefabs->GetHighlightMaterial("tl_hi_nothing"), nullptr);
    EXPECT_FALSE(prefabs->GetGameMonsterPrefab("char-enemy-nobody").has_value());
    EXPECT_FALSE(prefabs->GetSfxClip("sfx-none").has_value());
    // Sounds follow the same rule as items: a miss is remembered under the name asked for.
    EXPECT_TRUE(prefabs->GameSfxs.contains("sfx-none"));
}

TEST_F(CatalogueTest, OverlaysLoadWithoutTheirPrefixCachedUnderTheFullNameAndSurviveCleaning) {
    eng::ObjectTemplates::Register("Game/Tileset/Common/overlays/fog01",
                                   [](eng::GameObject* parent) { return eng::GameObject::Create("fog", parent); });
    // The template is registered as fog01 but asked for as overlay_fog01: the prefix is dropped
    // for the path and kept for the cache key.
    EXPECT_TRUE(prefabs->GetGameOverlayPrefab("overlay_fog01", false).has_value());
    EXPECT_TRUE(prefabs->GameOverlays.contains("overlay_fog01"));
    prefabs->CleanCache();
    EXPECT_TRUE(prefabs->GameOverlays.contains("overlay_fog01"));
    EXPECT_TRUE(prefabs->GameItems.empty());
}

TEST_F(CatalogueTest, ASquareIsPickableAndShowsOneHighlightAtATime) {
    LevelSquare square(SquareTypes::Normal, 4, 6);
    // The square makes its visual while it is being constructed, and the visual points back to the
    // square, which is what turns a hit on its collider into a square.
    LevelSquareVisual* visual = square.Visual.Get();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->Square, &square);
    EXPECT_EQ(visual->Row(), 4);
    auto* collider = visual->Owner()->GetComponent<eng::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->Layer, eng::Layers::NameToLayer("RAYCAST"));
    EXPECT_FLOAT_EQ(visual->Owner()->Position().x, square.Location->Left);

    square.SetHighlightStatus(HighlightStatuses::Movement);
    eng::GameObject* first = square.CurrentHighlight();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetComponentInChildren<eng::MeshComponent>()->SharedMaterial, prefabs->GetHighlightMaterial("tl_hi_move"));
    square.SetHighlightStatus(HighlightStatuses::Movement);
    // Setting the same status again keeps the object already shown instead of building a second
    // one.
    EXPECT_EQ(square.CurrentHighlight(), first);
    // This status has no highlight material, so the old highlight goes and nothing takes its
    // place.
    square.SetHighlightStatus(HighlightStatuses::EnemyRangedAttack);
    EXPECT_EQ(square.CurrentHighlight(), nullptr);
}

TEST_F(CatalogueTest, AnExitSquareShowsTheEnterHighlightHigher) {
    LevelSquare plain(SquareTypes::Normal, 4, 4);
    LevelSquare exit(SquareTypes::Normal, 4, 6);
    exit.Item = std::make_shared<LevelItem>(Cell("exit01", false), 4, 6);
    plain.SetHighlightStatus(HighlightStatuses::Movement);
    exit.SetHighlightStatus(HighlightStatuses::Movement);
    ASSERT_TRUE(plain.CurrentHighlight() && exit.CurrentHighlight());
    EXPECT_EQ(exit.CurrentHighlight()->GetComponentInChildren<eng::MeshComponent>()->SharedMaterial,
              prefabs->GetHighlightMaterial("tl_hi_enter"));
    // Both squares lie in the same row with the same status, so the height difference is just the
    // extra raise of the exit.
    EXPECT_NEAR(exit.CurrentHighlight()->Position().y - plain.CurrentHighlight()->Position().y, 0.025f, 1e-5f);
}

TEST_F(CatalogueTest, ASeenRoomFadesItsLightsIn) {
    LevelTile room(Cell("tile2_02", true, 4, 4), 4, 4, 1);
    ASSERT_TRUE(room.Visual);
    const auto lights = LevelLightSource::AllInModel(*room.Visual);
    ASSERT_EQ(lights.size(), 1u);
    eng::Light* light = lights[0]->LightObject.Get();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->Owner()->ActiveSelf());  // unseen: switched off at once

    room.SetIsVisibleToHeroes(true);
    EXPECT_TRUE(light->Owner()->ActiveSelf());
    // Showing the room turns the light on at zero and lets the following steps raise it, so it
    // does not jump to full strength.
    EXPECT_FLOAT_EQ(light->Intensity, 0.0f);
    Step(0.1f);
    // 0.6 after 0.1 seconds means a rise of 6 per second. Another 0.5 seconds would add 3.0, but
    // the fade stops at the original intensity and its factor returns to 0.
    EXPECT_NEAR(light->Intensity, 0.6f, 1e-4f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(light->Intensity, lights[0]->OriginalIntensity());
    EXPECT_EQ(lights[0]->FadingFactor(), 0);

    lights[0]->Switch(false, false);  // fading out leaves the light on at intensity 0
    Step(1.0f);
    EXPECT_TRUE(light->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(light->Intensity, 0.0f);
}

TEST_F(CatalogueTest, AnEmptyTileKeepsItsFogUnlessTheSetRemovesIt) {
    for (bool removed : {false, true}) {
        GVGameContext::IsFogRemovedOnEmpty = removed;
        LevelTile tile(Cell("tile2_02", true, 4, 4), 4, 4, 1);
        // The type has to be changed before the tile is shown, because showing it decides whether
        // the light comes on. With the switch off the light stays inactive, with it on the light
        // is active.
        tile.TileType = GVConsts::LevelTileTypes::empty;
        tile.SetIsVisibleToHeroes(true);
        const auto lights = LevelLightSource::AllInModel(*tile.Visual);
        EXPECT_EQ(lights[0]->LightObject->Owner()->ActiveSelf(), removed);
    }
    GVGameContext::IsFogRemovedOnEmpty = false;
}

TEST_F(CatalogueTest, ItemsGetTheirModelsAndASecretDoorLooksLikeAWallUntilFound) {
    LevelItem chest(Cell("chest01", false), 4, 4);
    ASSERT_TRUE(chest.Visual);
    ASSERT_NE(chest.GetVisual(), nullptr);
    EXPECT_EQ(chest.GetVisual()->Name(), "chest01");
    EXPECT_TRUE(chest.Visual->Shadow);
    EXPECT_FALSE(chest.Visual->Owner()->ActiveSelf());  // not seen yet
    chest.SetIsVisibleToHeroes(true);
    EXPECT_TRUE(chest.Visual->Owner()->ActiveSelf());

    LevelItem secret(Cell("secretdoor01", false), 4, 5);
    ASSERT_NE(secret.GetVisual(), nullptr);
    // Until it is found, the secret door uses a wall model and casts no shadow of its own kind, so
    // nothing in its look gives it away.
    EXPECT_TRUE(secret.GetVisual()->Name().starts_with("awall_h_05_"));
    EXPECT_FALSE(secret.Visual->Shadow);
    EXPECT_TRUE(secret.Visual->Owner()->ActiveSelf());  // walls and doors are always shown
    // The model is exchanged on the same item, so a pointer taken from GetVisual before this call
    // should not be kept.
    secret.SetHasBeenSearched();
    ASSERT_NE(secret.GetVisual(), nullptr);
    EXPECT_EQ(secret.GetVisual()->Name(), "door01");

    // A name without a template still gives a visual, but no model inside it, so code using
    // GetVisual has to allow for null.
    LevelItem missing(Cell("decoration99", false), 4, 4);
    ASSERT_TRUE(missing.Visual);  // the bare visual stays
    EXPECT_EQ(missing.GetVisual(), nullptr);
}

TEST_F(CatalogueTest, AnExitShowsItsClosedBarWhileDisabled) {
    LevelItem exit(Cell("exit01", false), 4, 4);
    // The bar is a child of the exit's model found by its name; a model without a child called
    // Closed would have nothing to show.
    eng::GameObject* bar = exit.GetVisual()->FindChild("Closed");
    ASSERT_NE(bar, nullptr);
    exit.SetIsExitDisabled(true);
    EXPECT_TRUE(bar->ActiveSelf());
    exit.SetIsExitDisabled(false);
    EXPECT_FALSE(bar->ActiveSelf());
}

TEST_F(CatalogueTest, ASprungTrapRemovesItsItemAfterItsAnimation) {
    LevelItem trap(Cell("trap_dmg", false), 4, 4);
    ASSERT_NE(trap.GetVisual(), nullptr);
    trap.SetIsVisibleToHeroes(true);  // a sprung trap shows itself first
    trap.TriggerTrap();
    // The trap is still there after 1.0 second and gone after 2.1 in total, so its removal falls
    // between the two.
    Step(1.0f);
    EXPECT_TRUE(trap.Visual);
    Step(1.1f);
    EXPECT_FALSE(trap.Visual);
}

TEST_F(CatalogueTest, SquareEffectsPlayTheirParticlesAfterADelay) {
    LevelSquare square(SquareTypes::Normal, 4, 4);
    square.CreateEffectSearch();
    // Searches the world anew at each call, since the effect appears only once time has moved on:
    // none right after the request, one after 0.02 seconds.
    const auto emitters = [&] { return world.FindObjectsOfType<eng::ParticleEmitter>(); };
    EXPECT_TRUE(emitters().empty());
    Step(0.02f);
    ASSERT_EQ(emitters().size(), 1u);
    EXPECT_EQ(emitters()[0]->Owner()->Name(), "EffectSearchTile");
    EXPECT_FALSE(particles->GetPrefab("NoSuchEffect").has_value());
    // An unknown effect name and a missing parent both give null, so the result needs a check
    // before use.
    EXPECT_EQ(particles->CreateParticles("NoSuchEffect", square.Visual->Owner()), nullptr);
    EXPECT_EQ(particles->CreateParticles("Death", nullptr), nullptr);
}

} // namespace
