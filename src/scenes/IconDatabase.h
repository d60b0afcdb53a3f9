#pragma once
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

// One picture of an icon database.
struct CharIconDbItem {
    std::optional<eng::Picture> Icon;
};
struct GameCardDbItem {
    std::optional<eng::Picture> Icon;
};

// A list of pictures looked up by their image name (the file name without folder and extension), which the
// card and character records give.
template <class Item>
class IconDatabase {
public:
    std::vector<Item> items;

    // The item at `index`, or none outside the list.
    const Item* Get(int index) const {
        return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
    }
    // The first item with a picture of that exact name, or none. A failed lookup is logged.
    const Item* GetByImageName(const std::string& imageName) const {
        try {
            for (const Item& item : items)
                if (item.Icon && ImageName(*item.Icon) == imageName) return &item;
        } catch (const std::exception& error) {
            eng::Log::Error("Error getting icon with name: " + imageName + " - " + error.what());
        }
        return nullptr;
    }

    // The file name without folder and extension; a view into the picture's path, as lookups compare many.
    static std::string_view ImageName(const eng::Picture& picture) {
        std::string_view name = picture.path;
        if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
        if (const auto dot = name.find_last_of('.'); dot != std::string_view::npos) name = name.substr(0, dot);
        return name;
    }
};

class CharIconDatabase : public IconDatabase<CharIconDbItem> {};
class DiceDatabase : public IconDatabase<GameCardDbItem> {};
class EquipmentDatabase : public IconDatabase<GameCardDbItem> {};
class ItemsDatabase : public IconDatabase<GameCardDbItem> {};

// Spell cards: a missing spell icon is worth a line of its own in the log. Unlike the other databases this lookup
// does not pass over an item without a picture: meeting one before the match fails the lookup with the error log,
// so a hole in the spell pictures shows at once.
class SpellsDatabase : public IconDatabase<GameCardDbItem> {
public:
    const GameCardDbItem* GetByImageName(const std::string& imageName) const {
        for (const GameCardDbItem& item : items) {
            if (!item.Icon) {
                eng::Log::Error("Error getting icon with name: " + imageName + " - an item has no picture");
                return nullptr;
            }
            if (ImageName(*item.Icon) == imageName) return &item;
        }
        eng::Log::Error("--> SPELL ICON NOT FOUND: " + imageName);
        return nullptr;
    }
};
