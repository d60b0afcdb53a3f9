/*
 * Turns the data of a board item into scene objects and keeps the two in step. Map data fills the
 * fields first, then the parameterless Init builds a holder object with a LevelItemVisual and puts
 * the item's model into it, and finally applies the visibility and exit flags. The visual is not
 * saved, so that same Init rebuilds it from the fields after a restore. An item without a visual
 * is still valid: the methods that touch the scene then do nothing.
 */
#include "board/LevelItem.h"

#include <exception>

#include "board/Level.h"
#include "board/LevelHelper.h"
#include "board/LevelItemExit.h"
#include "board/LevelItemTrapVisual.h"
#include "board/LevelItemVisual.h"
#include "board/LevelPrefabs.h"
#include "core/GVGameContext.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "core/records/MapItem.h"
#include "engine/core/Log.h"
#include "engine/objects/World.h"

namespace {

using Types = GVConsts::LevelItemTypes;

// The name test also covers holder items of other types, such as holder_event.
bool KeepsNoShadow(Types type, const std::string& imagePath) {
    return type == Types::door || type == Types::wall || type == Types::exit || type == Types::secretDoor ||
           type == Types::holder_block || imagePath.starts_with("holder");
}

// "holder_event" followed by a number; 0 when no number follows.
int ParseEventId(const std::string& imagePath) {
    // Length of "holder_event"; "holder_event07" gives 7, and a shorter name never enters the
    // loop.
    constexpr std::size_t prefix = 12;
    int id = 0;
    for (std::size_t i = prefix; i < imagePath.size() && imagePath[i] >= '0' && imagePath[i] <= '9'; ++i) {
        // Keeps the next step within int: at most 100000000 * 10 + 9.
        if (id > 100000000) break;
        id = id * 10 + (imagePath[i] - '0');
    }
    return id;
}

} // namespace

LevelItem::LevelItem(const MapItem& assetItem, int row, int col) { Init(assetItem, row, col); }

// The scene object is not destroyed here and may outlive the item, so its back pointer is cleared.
LevelItem::~LevelItem() {
    if (LevelItemVisual* visual = Visual.Get()) visual->Item = nullptr;
}

// Rotation is not set here; the visual is built with the value it already holds, 0 in a new item.
void LevelItem::Init(const MapItem& assetItem, int row, int col) {
    try {
        const EditorItem* item = assetItem.Item.get();
        const std::string name = item ? item->Name : std::string();
        ItemType = LevelHelper::GetItemTypeByAsset(item);
        ImagePath = LevelHelper::GetItemVariation(name);
        Row = row;
        Col = col;
        // A missing item or a size of zero or less counts as one square.
        HeightRows = item && item->HRows > 0 ? item->HRows : 1;
        WidthCols = item && item->WCols > 0 ? item->WCols : 1;
        PrizeCardId = assetItem.PrizeCardId;
        PrizeGold = assetItem.PrizeGold;
        IsSpecial = assetItem.IsSpecial;
        IsCommonFolder = false;
        HasBeenSearched = false;
        _isExitDisabled = false;
        // Must come last, since it builds from the fields set above.
        Init();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("---> Error loading level item: ") + e.what());
    }
}

// Does not destroy an earlier visual: call RemoveFromParent first when rebuilding, or the old
// object stays in the scene.
void LevelItem::Init() {
    try {
        if ((GVGameContext::HasWallsTexture || ItemType != Types::wall) && !ImagePath.empty()) {
            // Not saved, so it is worked out again from the name each time.
            if (ItemType == Types::holder_event) EventId = ParseEventId(ImagePath);
            if (LevelPrefabs* prefabs = LevelPrefabs::Instance()) BuildVisual(*prefabs);
        }
        UpdateVisibleToHeroes();
        UpdateExitDisabled();
        for (const auto& card : DroppedCards) {
            if (auto* equipment = dynamic_cast<GameCardEquipment*>(card.get())) equipment->Init();
            if (auto* item = dynamic_cast<GameCardItem*>(card.get())) item->Init();
        }
    } catch (const std::exception& e) {
        eng::Log::Error("---> Error loading level item [" + ImagePath + "] " + e.what());
    }
}

void LevelItem::BuildVisual(LevelPrefabs& prefabs) {
    const LevelRect location = LevelHelper::GetItemLocation(ItemType, Row, Col, HeightRows, WidthCols, Rotation);
    const float rotation = static_cast<float>(Rotation);
    eng::GameObject* object = prefabs.Instantiate(prefabs.ItemStd, location.WorldPoint(), rotation);
    if (!object) return;
    LevelItemVisual* visual = object->GetComponent<LevelItemVisual>();
    if (!visual) visual = object->AddComponent<LevelItemVisual>();
    visual->Item = this;
    Visual = visual;
    if (KeepsNoShadow(ItemType, ImagePath)) visual->RemoveShadow();

    // A secret door looks like a wall until it is found.
    std::string model = ImagePath;
    // ImagePath keeps the secret name, because ShowSecretDoor picks the matching door from it.
    if (ItemType == Types::secretDoor) {
        model = LevelHelper::GetItemVariation(ImagePath == "secretdoor01" ? "awall_h_05" : "awall_h_06");
    }
    const auto modelTemplate = prefabs.GetGameItemPrefab(model, IsCommonFolder);
    // The empty holder stays in place and Visual still refers to it.
    if (!modelTemplate) {
        eng::Log::Error("PREFAB NOT FOUND FOR ITEM:" + model);
        return;
    }
    // Wall and door models run along their strip: the ones between a left and a right square turn a quarter.
    const bool isOnVerticalSeparator = Col % 2 != 0 && Row % 2 == 0;
    // Only the model gets the extra turn, not the holder: row 4, column 3 with rotation 0 gives
    // 90, row 3, column 4 gives 0.
    const float modelRotation = rotation + (isOnVerticalSeparator ? 90.0f : 0.0f);
    if (eng::GameObject* instance = prefabs.Instantiate(*modelTemplate, location.WorldPoint(), modelRotation, true)) {
        visual->Init(instance);
    }
}

void LevelItem::SetIsVisibleToHeroes(bool value) {
    if (value == _isVisibleToHeroes) return;
    _isVisibleToHeroes = value;
    UpdateVisibleToHeroes();
}

// Unlike SetIsVisibleToHeroes, applies the value to the scene even when it has not changed.
void LevelItem::UpdateVisibleToHeroes(bool value) {
    _isVisibleToHeroes = value;
    UpdateVisibleToHeroes();
}

void LevelItem::UpdateVisibleToHeroes() {
    LevelItemVisual* visual = Visual.Get();
    if (!visual) return;
    if (ItemType == Types::holder_block) {
        visual->Owner()->SetActive(true);
        return;
    }
    // The flag itself is left alone, so IsVisibleToHeroes can be false for a wall that is shown.
    const bool alwaysShown = ItemType == Types::door || ItemType == Types::wall || ItemType == Types::secretDoor;
    const bool visible = alwaysShown || _isVisibleToHeroes;
    visual->Owner()->SetActive(visible);
    if (GetVisual()) SwitchLights(visible);
}

// Light maps and static batching belong to a renderer we do not have: nothing to switch.
void LevelItem::SwitchLights(bool) {}

void LevelItem::SetIsExitDisabled(bool value) {
    _isExitDisabled = value;
    UpdateExitDisabled();
}

// Goes by the model's LevelItemExit component, not by ItemType; a model without one is unaffected.
void LevelItem::UpdateExitDisabled() {
    eng::GameObject* model = GetVisual();
    if (!model) return;
    if (auto* exit = model->GetComponentInChildren<LevelItemExit>(true)) exit->SetExitEnabled(!_isExitDisabled);
}

void LevelItem::SetHasBeenSearched() {
    HasBeenSearched = true;
    // ShowSecretDoor changes the type to door, so a second call does not convert it again.
    if (ItemType == Types::secretDoor) ShowSecretDoor();
}

// The new name, type and visibility must be set before Init, which builds from them. The old
// visual has to go first, because Init replaces the reference to it.
void LevelItem::ShowSecretDoor() {
    ImagePath = ImagePath == "secretdoor01" ? "door01" : "door02";
    ItemType = Types::door;
    _isVisibleToHeroes = true;
    RemoveFromParent();
    Init();
    // The new door joins the board's other scene objects.
    Level* board = Level::Instance();
    if (LevelItemVisual* visual = Visual.Get(); visual && board) visual->Owner()->SetParent(board->Owner(), true);
}

// Removes only the scene objects; the item keeps its data and Init can build them again.
void LevelItem::RemoveFromParent() {
    try {
        if (LevelItemVisual* visual = Visual.Get()) eng::Destroy(visual->Owner());
        Visual.Reset();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error removing item: ") + e.what());
    }
}

// Checks neither the type nor MarkedForTriggerByCharId; LevelHelper::IsItemActiveTrap is the test
// for that.
void LevelItem::TriggerTrap() {
    try {
        eng::GameObject* model = GetVisual();
        if (!model) return;
        if (auto* trap = model->GetComponentInChildren<LevelItemTrapVisual>(true)) trap->PlayAnimationAndDestroy();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error triggering trap: ") + e.what());
    }
}

// The card is stored as it is; its own Init runs only with the item's next Init.
void LevelItem::AddDroppedCard(std::shared_ptr<GameCard> card) { DroppedCards.push_back(std::move(card)); }

eng::GameObject* LevelItem::GetVisual() const {
    LevelItemVisual* visual = Visual.Get();
    return visual ? visual->Visual.Get() : nullptr;
}
