/*
 * Turns the legend lines of a text map into pieces, looked up by their character. Parse splits
 * each line into words, checks the character, fills in the piece by its kind and then applies the
 * options. Room sizes come from the room templates and item sizes from the generator, while
 * enemies keep 1 x 1. The first fault goes to SourceText::Fail with its line number and ends the
 * reading, so a legend is returned only if all its lines are good.
 */
#include "MapLegend.h"

#include <cstring>
#include <sstream>

#include "board/LevelHelper.h"
#include "core/EnumNames.h"
#include "core/GVConsts.h"
#include "generator/GeneratorEngine.h"
#include "generator/RoomTemplates.h"

namespace {

// Splits "a b name=\"two words\"" into words, keeping quoted values whole (quotes removed).
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // `any` tells that a word has begun, even an empty one written as "". Runs of blanks therefore
    // add no words. A quote left open takes in the rest of the line.
    bool quoted = false, any = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

// Copies the tile's size into the piece; an unknown tile returns false and leaves the piece as it
// was.
bool SetRoomSize(MapLegend::Piece& piece) {
    for (const RoomTemplate& room : ROOM_TEMPLATES)
        if (piece.Name == room.name) {
            piece.Width = room.w;
            piece.Height = room.h;
            return true;
        }
    return false;
}

// Items a legend may name: the searchable and blocking pieces; doors, walls, traps and exits have characters
// of their own.
bool IsLegendItem(const std::string& name) {
    using T = GVConsts::LevelItemTypes;
    switch (LevelHelper::GetItemTypeByName(name)) {
        case T::chest: case T::special: case T::armory: case T::searchableDecoration: case T::decoration:
        case T::block:
            return true;
        default:
            return false;
    }
}

// Prize cards in level data name one of the special prizes.
int SpecialCard(int card, const SourceText& source, int line) {
    using C = GVConsts::SpecialPrizeCards;
    for (const int known : {C::BladeOfImmortals, C::LightRune, C::DwarvenHammer, C::BlackSword})
        if (card == known) return card;
    // Fail must not return, as there is no card to give back here; the number reader in Parse
    // relies on the same.
    source.Fail(line, "card " + std::to_string(card) + " is no special prize (100, 200, 300 or 400)");
}

} // namespace

MapLegend MapLegend::Parse(const SourceText& source) {
    MapLegend legend;
    for (const auto& line : source.Legend) {
        const auto words = Words(line.Text);
        // The size is counted in bytes, so a character outside ASCII, which takes several in
        // UTF-8, is refused.
        if (words.size() < 3 || words[0].size() != 1) source.Fail(line.Number, "expected \"<char> <kind> <name>\"");
        const char symbol = words[0][0];
        // A quoted blank can get this far as a one-character word; it is refused here because the
        // blank is reserved. strchr also matches the closing zero, so a zero character is refused
        // as well.
        if (std::strchr(RESERVED, symbol)) source.Fail(line.Number, std::string("'") + symbol + "' has a fixed meaning");
        if (legend.pieces.contains(symbol)) source.Fail(line.Number, std::string("'") + symbol + "' is given twice");
        Piece piece;
        piece.Name = words[2];
        const std::string& kind = words[1];
        if (kind == "room") {
            piece.Kind = Kinds::Room;
            if (!SetRoomSize(piece)) source.Fail(line.Number, "no room tile " + piece.Name);
        } else if (kind == "enemy" || kind == "boss") {
            piece.Kind = kind == "boss" ? Kinds::Boss : Kinds::Enemy;
            try {
                const auto type = EnumFromName<GVConsts::EnemiesTypes>(piece.Name);
                // Kinds from PLACEABLE_ENEMY_TYPES upwards exist but may not be put on a map.
                // Throwing the same error as for an unknown name gives both one message; the text
                // "evoked" is dropped.
                if (static_cast<int>(type) >= GeneratorEngine::PLACEABLE_ENEMY_TYPES) throw RecordError("evoked");
            } catch (const RecordError&) {
                source.Fail(line.Number, "no enemy kind " + piece.Name);
            }
        } else if (kind == "item") {
            piece.Kind = Kinds::Item;
            if (!IsLegendItem(piece.Name)) source.Fail(line.Number, piece.Name + " is not a chest, special item, armory, decoration or block");
            const auto size = GeneratorEngine::GetItemSizeByName(piece.Name);
            piece.Width = size[0];
            piece.Height = size[1];
        } else {
            source.Fail(line.Number, "unknown kind " + kind + " (room, enemy, boss or item)");
        }
        for (std::size_t i = 3; i < words.size(); ++i) {
            const auto& option = words[i];
            const auto equals = option.find('=');
            // Splits at the first '=': "attack=3" gives "attack" and "3", and a value may itself
            // hold '='. A bare "special" has no '=', so the whole word is the key and the value is
            // empty.
            const std::string key = option.substr(0, equals);
            const std::string value = equals == std::string::npos ? "" : option.substr(equals + 1);
            const bool isEnemy = piece.Kind == Kinds::Enemy || piece.Kind == Kinds::Boss;
            auto number = [&]() {
                try {
                    std::size_t used = 0;
                    const int parsed = std::stoi(value, &used);
                    // stoi stops at the first character that is no digit, so "12x" would pass as
                    // 12 without the length test. Zero, negative, empty and too large values all
                    // end in the failure below.
                    if (used == value.size() && parsed > 0) return parsed;
                } catch (const std::exception&) {
                }
                source.Fail(line.Number, key + " must be a positive whole number");
            };
            // Each option is tied to the kinds it fits, and whatever matches no branch is refused.
            // A room takes no options at all, and "special=yes" fails because the word must stand
            // alone. If an option is repeated, the last one counts.
            if (key == "special" && piece.Kind == Kinds::Item && value.empty()) piece.IsSpecial = true;
            else if (key == "gold" && piece.Kind != Kinds::Room) piece.Gold = number();
            else if (key == "card" && piece.Kind != Kinds::Room) piece.Card = SpecialCard(number(), source, line.Number);
            else if (key == "name" && isEnemy && !value.empty()) piece.CharName = value;
            else if (key == "attack" && isEnemy) piece.Attack = number();
            else if (key == "defense" && isEnemy) piece.Defense = number();
            else source.Fail(line.Number, "option " + option + " does not fit a " + kind);
        }
        legend.pieces[symbol] = piece;
    }
    return legend;
}

// The pointer leads into the legend's own map, so it is good only as long as the legend lives. A
// reserved character gives null too, since Parse never stores one.
const MapLegend::Piece* MapLegend::Find(char symbol) const {
    const auto found = pieces.find(symbol);
    return found == pieces.end() ? nullptr : &found->second;
}
