/*
 * Builds the picture databases from the enum members and naming patterns, so a new enum member
 * gets its entry without a list to edit here. Each database is a function-local static, filled on
 * the first call and constant afterwards, and later calls return the same object. Entries are
 * paths put together from a folder and a name; no picture is loaded while they are built.
 */
#include "scenes/panels/PanelIcons.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "characters/CharacterNames.h"
#include "core/EnumNames.h"
#include "core/GVConsts.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "engine/core/Resources.h"

namespace {

eng::Picture PictureAt(const std::string& path) {
    eng::Picture picture;
    picture.path = path;
    return picture;
}

// Works for any database whose items can be made from a single picture. Folder "Dice" and name
// "die-move-6" give the path "Dice/die-move-6".
template <class Db>
void Add(Db& db, const std::string& folder, const std::string& name) {
    db.items.push_back({PictureAt(folder + "/" + name)});
}

// The parameter is unsigned char because std::tolower has undefined behaviour for negative values
// other than EOF, which a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

const CharIconDatabase& PanelIcons::Characters() {
    static const CharIconDatabase db = [] {
        CharIconDatabase built;
        // Each hero adds two entries, told apart by name as well as by folder: the type's name
        // sits between "char-" and "-icon" in one, and before "-icon-wide" in the other.
        for (const auto type : EnumMembers<GVConsts::HeroesTypes>()) {
            const std::string name(EnumToName(type));
            Add(built, "Heroes/Icons", "char-" + name + "-icon");
            Add(built, "Heroes/icons-wide", name + "-icon-wide");
        }
        for (const auto type : EnumMembers<GVConsts::EnemiesTypes>())
            Add(built, "characters/monsters", CharacterNames::EnemyTemplateName(type) + "-icon");
        return built;
    }();
    return db;
}

const SpellsDatabase& PanelIcons::Spells() {
    static const SpellsDatabase db = [] {
        SpellsDatabase built;
        for (const auto type : EnumMembers<GVConsts::SpellCardTypes>())
            Add(built, "Cards/Spells", "card-sp-" + std::string(EnumToName(type)));
        return built;
    }();
    return db;
}

const EquipmentDatabase& PanelIcons::Equipment() {
    static const EquipmentDatabase db = [] {
        EquipmentDatabase built;
        for (const auto type : EnumMembers<GVConsts::EquipCardTypes>()) {
            // A temporary card supplies the name, so the entry matches what ItemListPanel later
            // asks for through the same GetImageFileNameNoPath.
            const std::string name = GameCardEquipment(type).GetImageFileNameNoPath();
            Add(built, "Cards/Equipment", name);
            // The centred picture is optional, so its entry is added only when the resource
            // exists. The check runs once, while the database is built; a file that appears later
            // is not picked up.
            if (eng::Resources::Exists("Cards/Equipment/" + name + CENTRED_SUFFIX))
                Add(built, "Cards/Equipment", name + CENTRED_SUFFIX);
        }
        return built;
    }();
    return db;
}

const ItemsDatabase& PanelIcons::Items() {
    static const ItemsDatabase db = [] {
        ItemsDatabase built;
        for (const auto type : EnumMembers<GVConsts::ItemCardTypes>())
            Add(built, "Cards/Items", "card-it-" + std::string(EnumToName(type)));
        return built;
    }();
    return db;
}

const DiceDatabase& PanelIcons::Dice() {
    static const DiceDatabase db = [] {
        DiceDatabase built;
        // Three kinds with six faces each make 18 entries, from "die-combat-1" to "die-disarm-6".
        for (const char* kind : {"combat", "move", "disarm"})
            for (int face = 1; face <= 6; ++face) Add(built, "Dice", "die-" + std::string(kind) + "-" + std::to_string(face));
        return built;
    }();
    return db;
}

// The category goes into the path unchanged, so the caller must pass it in lower case, unlike
// SpellCategoryIcon.
std::string PanelIcons::EquipCategoryIcon(const std::string& lowerCaseCategory) {
    return "Icons/Categories/icon-equip-" + lowerCaseCategory;
}

// Lowers the name itself, so both "Fire" and "fire" give "Icons/Categories/icon-spell-fire".
std::string PanelIcons::SpellCategoryIcon(const std::string& categoryName) {
    return "Icons/Categories/icon-spell-" + Lower(categoryName);
}
