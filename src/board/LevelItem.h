#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "core/cards/GameCard.h"
#include "engine/objects/Ref.h"

class LevelItemVisual;
class LevelPrefabs;
class MapItem;

namespace eng {
class GameObject;
}

// An item of the board: on a square (chests, traps, exits, decorations...) or on a separator between two squares
// (walls, doors, secret doors). An item larger than one square is referenced from every square it covers.
class LevelItem {
public:
    GVConsts::LevelItemTypes ItemType = GVConsts::LevelItemTypes::door;
    eng::Ref<LevelItemVisual> Visual;
    std::string ImagePath;  // model name
    int Row = 0;            // board indices of the origin cell
    int Col = 0;
    int Rotation = 0;  // degrees: 0, 90, 180 or 270
    int HeightRows = 1;
    int WidthCols = 1;
    int PrizeCardId = 0;  // fixed card prize of a searchable item; 0 = none
    int PrizeGold = 0;    // fixed gold prize; 0 = none
    bool IsSpecial = false;     // the level's special item: the exit stays closed until it is searched
    int RequiredKeyType = 0;    // key needed to open it; 0 or less: none
    bool HasBeenSearched = false;  // for a secret door: found
    std::string CustomData;
    std::string EventParticles;
    bool IsCommonFolder = false;
    int EventId = 0;  // number of a holder_event item, from its name
    std::vector<std::shared_ptr<GameCard>> DroppedCards;  // cards lying on a dropped item
    std::string MarkedForTriggerByCharId;  // when set, the trap triggers only for that character

    LevelItem() = default;
    LevelItem(const MapItem& assetItem, int row, int col);
    ~LevelItem();
    LevelItem(const LevelItem&) = delete;  // the scene objects point back at exactly one item
    LevelItem& operator=(const LevelItem&) = delete;

    // From level data: type, model name, size and prizes of the map cell's item, then the scene objects.
    void Init(const MapItem& assetItem, int row, int col);
    // Builds the scene objects (also after a restore).
    void Init();

    bool IsVisibleToHeroes() const { return _isVisibleToHeroes; }
    void SetIsVisibleToHeroes(bool value);
    void UpdateVisibleToHeroes(bool value);
    void ForceVisibleToHeroes(bool value) { UpdateVisibleToHeroes(value); }
    // Walls, doors and secret doors are always shown; other items once the heroes have seen them.
    void UpdateVisibleToHeroes();
    void SwitchLights(bool isOn);

    bool IsExitDisabled() const { return _isExitDisabled; }
    void SetIsExitDisabled(bool value);
    void UpdateExitDisabled();

    // Marks it searched; a secret door then turns into a door.
    void SetHasBeenSearched();
    void ShowSecretDoor();
    void RemoveFromParent();
    void TriggerTrap();
    void AddDroppedCard(std::shared_ptr<GameCard> card);
    // The item model, or null.
    eng::GameObject* GetVisual() const;
    // Whether (row, col) is covered by this item without being its origin.
    bool IsClonedItem(int row, int col) const { return row != Row || col != Col; }
    void CreateSearchableGlow() {}
    void RemoveSearchableGlow() {}
    void CreateDropEffect() {}

    template <class V>
    void Fields(V& v) {
        v.Property("ivt", [this] { return _isVisibleToHeroes; });
        v("ivh", _isVisibleToHeroes);
        v.Property("iedd", [this] { return _isExitDisabled; });
        v("ied", _isExitDisabled);
        v("it", ItemType);
        v.NotSaved("Visual", Visual);
        v("ip", ImagePath);
        v("r", Row);
        v("c", Col);
        v("rt", Rotation);
        v("hr", HeightRows);
        v("wc", WidthCols);
        v("pci", PrizeCardId);
        v("pg", PrizeGold);
        v("sp", IsSpecial);
        v("rct", RequiredKeyType);
        v("hbs", HasBeenSearched);
        v("cda", CustomData);
        v("evpt", EventParticles);
        v("icf", IsCommonFolder);
        v.NotSaved("EventId", EventId);
        v("drp", DroppedCards);
        v.NotSaved("MarkedForTriggerByCharId", MarkedForTriggerByCharId);
    }

private:
    void BuildVisual(LevelPrefabs& prefabs);

    bool _isVisibleToHeroes = false;
    bool _isExitDisabled = false;
};
