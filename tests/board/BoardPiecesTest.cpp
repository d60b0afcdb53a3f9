/*
 * Builds tiles, items and squares from level data and checks what they derive from it, how they
 * change, and what survives being saved as JSON and read back. The saved form is checked twice, by
 * single keys and by serialising the restored object again. The last test puts objects with good
 * and bad materials into a runtime and compares the log lines that MaterialChecker writes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/LevelNpcs.h"
#include "board/LevelSquare.h"
#include "board/MaterialChecker.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshComponent.h"
#include "core/records/MapItem.h"
#include "core/storage/ObjectHelper.h"

namespace {

using Items = GVConsts::LevelItemTypes;

// Fills either the tile slot or the item slot of a map cell, chosen by the type, and leaves the
// other as it was. The sizes default to 0, which the pieces built from the cell turn into 1.
MapItem Cell(const char* name, EditorItem::EditorItemTypes type, int hRows = 0, int wCols = 0) {
    MapItem cell;
    auto item = std::make_shared<EditorItem>();
    item->Name = name;
    item->ItemType = type;
    item->HRows = hRows;
    item->WCols = wCols;
    (type == EditorItem::EditorItemTypes::Tile ? cell.Tile : cell.Item) = item;
    return cell;
}

TEST(LevelTile, FromLevelDataSizesAndClones) {
    // After the cell come the row, the column and the tile id, so this room stands at (4, 6) with
    // id 9.
    const LevelTile room(Cell("room_a", EditorItem::EditorItemTypes::Tile, 2, 3), 4, 6, 9);
    EXPECT_EQ(room.TileType, GVConsts::LevelTileTypes::room);
    EXPECT_EQ(room.HeightRows, 2);
    EXPECT_EQ(room.WidthCols, 3);
    EXPECT_EQ(room.OriginalWidthCols, 3);
    EXPECT_EQ(room.TileId, 9);

    // A corridor does not keep the picture named in the level data: tile004 ends up as tile001.
    // Sizes of 0 and -2 are both raised to 1.
    const LevelTile corridor(Cell("tile004", EditorItem::EditorItemTypes::Tile, 0, -2), 4, 4, 1);
    EXPECT_EQ(corridor.ImagePath, "tile001");
    EXPECT_EQ(corridor.HeightRows, 1);
    EXPECT_EQ(corridor.WidthCols, 1);

    // The clone shares id, picture and type with the 2 by 3 room, but has its own place, covers 1
    // by 1 and carries no visual.
    const auto clone = room.CreateClone(6, 8);
    EXPECT_TRUE(clone->IsClonedTile);
    EXPECT_EQ(clone->TileId, 9);
    EXPECT_EQ(clone->ImagePath, "room_a");
    EXPECT_EQ(clone->TileType, GVConsts::LevelTileTypes::room);
    EXPECT_EQ((std::array{clone->Row, clone->Col, clone->HeightRows, clone->WidthCols, clone->Rotation}),
              (std::array{6, 8, 1, 1, 0}));
    EXPECT_FALSE(clone->Visual);
}

TEST(LevelItem, FromLevelData) {
    MapItem chest = Cell("chest01", EditorItem::EditorItemTypes::Item, -1, 0);
    chest.PrizeGold = 40;
    chest.PrizeCardId = 7;
    chest.IsSpecial = true;
    const LevelItem item(chest, 6, 8);
    EXPECT_EQ(item.ItemType, Items::chest);
    EXPECT_EQ((std::array{item.Row, item.Col, item.HeightRows, item.WidthCols}), (std::array{6, 8, 1, 1}));
    EXPECT_EQ(item.PrizeGold, 40);
    EXPECT_EQ(item.PrizeCardId, 7);
    EXPECT_TRUE(item.IsSpecial);
    // The question is asked with a place: the item's own place (6, 8) gives false, another one
    // such as (6, 10) gives true.
    EXPECT_TRUE(item.IsClonedItem(6, 10));
    EXPECT_FALSE(item.IsClonedItem(6, 8));

    // The number at the end of the name becomes the event id; without a number the id is 0.
    EXPECT_EQ(LevelItem(Cell("holder_event7", EditorItem::EditorItemTypes::Item), 4, 4).EventId, 7);
    EXPECT_EQ(LevelItem(Cell("holder_event", EditorItem::EditorItemTypes::Item), 4, 4).EventId, 0);
}

TEST(LevelItem, AFoundSecretDoorBecomesADoorShownToTheHeroes) {
    const std::pair<const char*, const char*> doors[] = {{"secretdoor01", "door01"}, {"secretdoor02", "door02"}};
    for (const auto& [secret, door] : doors) {
        LevelItem item(Cell(secret, EditorItem::EditorItemTypes::Item), 4, 5);
        ASSERT_EQ(item.ItemType, Items::secretDoor);
        EXPECT_FALSE(item.IsVisibleToHeroes());
        // This one call has to change type, picture, visibility and the searched flag together.
        // The checks before it fix the starting state, so the change cannot have been there
        // already.
        item.SetHasBeenSearched();
        EXPECT_EQ(item.ItemType, Items::door);
        EXPECT_EQ(item.ImagePath, door);
        EXPECT_TRUE(item.IsVisibleToHeroes());
        EXPECT_TRUE(item.HasBeenSearched);
    }
}

TEST(LevelSquare, HighlightMaterials) {
    using H = HighlightStatuses;
    // Each row holds the status, whether the square is an exit, the material and the height added;
    // a null material means no highlight. Being an exit changes Movement, which gets another
    // material and 0.025 more height, but adds no height to Attack.
    const std::tuple<H, bool, const char*, float> cases[] = {
        {H::None, false, nullptr, 0},
        {H::Movement, false, "tl_hi_move", 0},
        {H::Movement, true, "tl_hi_enter", 0.025f},
        {H::Attack, true, "tl_hi_attack", 0},
        {H::SearchFull, false, "tl_hi_search_full", 0},
        {H::ItemPass, false, "tl_hi_item_pass", 0},
        {H::EnemyMovement, false, nullptr, 0},
        {H::EnemyRangedAttack, false, nullptr, 0},
        {H::EnemyWandAttack, false, nullptr, 0},
        {H::EnemySpell, false, nullptr, 0},
        {H::Speak, false, nullptr, 0},
    };
    for (const auto& [status, isExit, material, raise] : cases) {
        const char* actual = LevelSquare::GetHighlightMaterialName(status, isExit);
        // A std::string cannot be built from a null pointer, so null is turned into an empty
        // string on both sides before comparing.
        EXPECT_EQ(actual ? std::string(actual) : "", material ? std::string(material) : "") << EnumToName(status);
        EXPECT_FLOAT_EQ(LevelSquare::GetHighlightRaise(status, isExit), raise) << EnumToName(status);
    }
}

TEST(LevelSquare, SavedFormKeysAndRoundTrip) {
    auto square = std::make_shared<LevelSquare>(SquareTypes::Normal, 4, 6);
    square->Tile = std::make_shared<LevelTile>(Cell("room_a", EditorItem::EditorItemTypes::Tile, 2, 2), 4, 6, 3);
    square->Tile->SetIsVisibleToHeroes(true);
    square->Item = std::make_shared<LevelItem>(Cell("exit01", EditorItem::EditorItemTypes::Item), 4, 6);
    square->Item->SetIsExitDisabled(true);
    square->IsVisibleToHeroes = true;
    // The move distance and the highlight get values other than their defaults, so that the checks
    // below can tell that neither is saved.
    square->MoveDistance = 5;
    square->SetHighlightStatus(HighlightStatuses::Attack);

    const std::string text = ObjectHelper<LevelSquare>::JSonSerialize(square);
    const auto json = nlohmann::json::parse(text);
    // Enum values are saved by name, here and in the tile and item types below, not as numbers.
    EXPECT_EQ(json["st"], "Normal");
    EXPECT_EQ(json["r"], 4);
    EXPECT_EQ(json["c"], 6);
    EXPECT_TRUE(json["ivh"].get<bool>());
    EXPECT_TRUE(json.contains("l"));
    EXPECT_FALSE(json.contains("MoveDistance"));
    EXPECT_EQ(json["TL"]["tt"], "room");
    EXPECT_TRUE(json["TL"]["ivhh"].get<bool>());
    EXPECT_TRUE(json["TL"]["ivh"].get<bool>());
    EXPECT_EQ(json["IT"]["it"], "exit");
    // The same state is written under two keys. Reading ignores iedd, as the next test shows, so
    // ied has to restore it for the texts to match at the end.
    EXPECT_TRUE(json["IT"]["iedd"].get<bool>());
    EXPECT_TRUE(json["IT"]["ied"].get<bool>());

    const auto back = ObjectHelper<LevelSquare>::JSonDeserialize(text);
    ASSERT_TRUE(back && back->Tile && back->Item);
    EXPECT_EQ(back->HighlightStatus(), HighlightStatuses::None);
    EXPECT_EQ(back->Location, square->Location);
    // Saving the restored square again must give the same text, which covers the saved keys that
    // are not checked one by one above.
    EXPECT_EQ(ObjectHelper<LevelSquare>::JSonSerialize(back), text);
}

TEST(LevelSquare, PropertyKeysAreIgnoredOnRead) {
    // The type key is there to prove that the text was really read; without it, flags left at
    // false could also come from a failed read.
    const auto item = ObjectHelper<LevelItem>::JSonDeserialize(R"({"ivt":true,"iedd":true,"it":"chest"})");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->IsVisibleToHeroes());
    EXPECT_FALSE(item->IsExitDisabled());
    EXPECT_EQ(item->ItemType, Items::chest);
}

TEST(LevelSquare, ASeparatorHasNoLocationButInitialisesItsPieces) {
    LevelSquare separator(SquareTypes::Separator, 4, 5);
    EXPECT_FALSE(separator.Location.has_value());
    separator.Item = std::make_shared<LevelItem>(Cell("holder_event3", EditorItem::EditorItemTypes::Item), 4, 5);
    // The id is cleared by hand, so the 3 found afterwards can only come from Init working it out
    // again.
    separator.Item->EventId = 0;
    separator.Init();
    EXPECT_EQ(separator.Item->EventId, 3);
}

} // namespace

#include "core/cards/GameCardItem.h"

namespace {

TEST(LevelItem, DroppedCardsRoundTripAsTheirOwnKindAndAreInitialisedAgain) {
    LevelItem bag(Cell("drop_item", EditorItem::EditorItemTypes::Item), 6, 6);
    auto potion = std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::AddLifePointsA, 0);
    bag.AddDroppedCard(potion);
    const std::string text = ObjectHelper<LevelItem>::JSonSerialize(bag);
    EXPECT_NE(text.find("\"drp\""), std::string::npos);

    const auto back = ObjectHelper<LevelItem>::JSonDeserialize(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->DroppedCards.size(), 1u);
    // The list holds cards through a general pointer, so the cast checks that the card came back
    // as its own kind.
    auto* card = dynamic_cast<GameCardItem*>(back->DroppedCards[0].get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->AssignedCardId, potion->AssignedCardId);
    // Only the bag is initialised here; the card gets its name because the bag passes the call on
    // to what it holds.
    back->Init();
    EXPECT_EQ(card->Name, potion->Name);
}

// The material diagnostic names every renderer our renderer cannot show as meant, between its two lines; a figure
// marked as a bystander keeps its mark and nothing else.
TEST(MaterialChecker, ReportsUndefinedMaterialsAndMissingPicturesOnStart) {
    eng::Runtime runtime;
    auto& library = eng::MaterialLibrary::Instance();
    eng::Material stone, plain;
    stone.Name = "CheckStone";
    // No picture exists at this path, while the plain material names none at all. Only the first
    // is reported, so Floor is absent from the expected lines.
    stone.TexturePath = "Textures/none-such";
    plain.Name = "CheckPlain";
    library.Define(stone);
    library.Define(plain);
    const auto box = [](const char* name, std::shared_ptr<eng::Material> material) {
        eng::GameObject::Create(name)->AddComponent<eng::MeshComponent>(nullptr, std::move(material));
    };
    box("Wall", library.Get("CheckStone"));
    box("Floor", library.Get("CheckPlain"));
    box("Torch", library.Get("CheckNeverDefined"));
    eng::GameObject* bystander = eng::GameObject::Create("Bystander");
    bystander->AddComponent<LevelNpcs>();
    box("Chest", nullptr);
    std::vector<std::string> lines;
    // Keeps the two frame lines and the reports, recognised by " -- ", so other log output cannot
    // upset the comparison. The listener holds a reference to the local list and is therefore
    // removed before the test ends.
    eng::Log::SetListener([&](eng::Log::Level, const std::string& text) {
        if (text.rfind("======", 0) == 0 || text.find(" -- ") != std::string::npos) lines.push_back(text);
    });
    eng::GameObject::Create("Checker")->AddComponent<MaterialChecker>();
    // A step of zero length is enough for the checker to start and write its report.
    runtime.Step(0.0f);
    eng::Log::SetListener(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"====== MaterialChecker START ======",
                                               "Wall -- CheckStone=missing picture Textures/none-such",
                                               "Torch -- CheckNeverDefined=undefined material",
                                               "Chest -- =no material", "====== MaterialChecker END ======"}));
    EXPECT_NE(bystander->GetComponent<LevelNpcs>(), nullptr);
}

} // namespace
