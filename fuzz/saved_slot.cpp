// A saved game's files as the game reads them: the slot list, a slot's status file with its checks and repairs,
// and the board it holds restored with its party; the input also read as a saved board alone.
#include "FuzzSupport.h"
#include "context/GameSlots.h"
#include "context/SaveSlotStatus.h"
#include "context/SavedSlotCheck.h"

namespace {

void ReadSlot(const std::string& text) {
    std::shared_ptr<SaveSlotStatus> slot;
    try {
        slot = ObjectHelper<SaveSlotStatus>::JSonDeserialize(text);
        if (!slot) return;
        SavedSlotCheck::Check(*slot);
    } catch (const std::exception&) {
        return;  // the slot shows as damaged
    }
    slot->InitAfterLoad();
    const auto dungeon = slot->LevelStatus();
    if (!dungeon || !dungeon->Level) return;
    eng::World world;
    world.MakeCurrent();
    fuzz::Restore(*dungeon->Level, {dungeon->Heroes.begin(), dungeon->Heroes.end()});
}

void ReadBoard(const std::string& text) {
    std::shared_ptr<LevelState> board;
    try {
        board = ObjectHelper<LevelState>::JSonDeserialize(text);
    } catch (const std::exception&) {
        return;
    }
    if (!board) return;
    eng::World world;
    world.MakeCurrent();
    fuzz::Restore(*board, fuzz::Party());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Prepare();
    const std::string text(fuzz::Text(data, size));
    try {
        ObjectHelper<GameSlots>::JSonDeserialize(text);
    } catch (const std::exception&) {
    }
    ReadSlot(text);
    ReadBoard(text);
    return 0;
}
