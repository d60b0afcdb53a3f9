/*
 * Builds icon databases from the .png files of fixed folders, each on first use, and keeps them in
 * caches until Reload.
 */
#include "scenes/GameIcons.h"

#include <initializer_list>
#include <optional>

namespace {

// Folders are read in the given order and simply appended, so equal names from two folders both
// stay.
template <class Database>
Database Fill(std::initializer_list<const char*> folders) {
    Database database;
    for (const char* folder : folders)
        for (const std::string& path : eng::Resources::List(folder, {".png"}))
            database.items.push_back({eng::Resources::LoadPicture(path)});
    return database;
}

template <class Database>
struct Cached {
    std::optional<Database> value;
    const Database& Get(std::initializer_list<const char*> folders) {
        // The folders matter only to the call that fills the cache.
        if (!value) value = Fill<Database>(folders);
        return *value;
    }
};

Cached<CharIconDatabase> characters;
Cached<DiceDatabase> dice;
Cached<EquipmentDatabase> equipment;
Cached<ItemsDatabase> items;
Cached<SpellsDatabase> spells;

} // namespace

const CharIconDatabase& GameIcons::Characters() {
    return characters.Get({"Heroes/Icons", "Heroes/icons-wide", "characters/monsters"});
}
const DiceDatabase& GameIcons::Dice() { return dice.Get({"Dice"}); }
const EquipmentDatabase& GameIcons::Equipment() { return equipment.Get({"Cards/Equipment"}); }
const ItemsDatabase& GameIcons::Items() { return items.Get({"Cards/Items"}); }
const SpellsDatabase& GameIcons::Spells() { return spells.Get({"Cards/Spells"}); }

std::string GameIcons::DieFaceName(const std::string& kind, int face) {
    return "die-" + kind + "-" + std::to_string(face);
}

// The getters return references into these caches, so a reference must not be kept across this
// call.
void GameIcons::Reload() {
    characters.value.reset();
    dice.value.reset();
    equipment.value.reset();
    items.value.reset();
    spells.value.reset();
}
