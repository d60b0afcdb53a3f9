/*
 * Keeps the installed records in a function-local static that is never null, since installing null
 * puts a do-nothing object back.
 */
#include "board/IGameRecords.h"

namespace {
std::shared_ptr<IGameRecords>& Installed() {
    static std::shared_ptr<IGameRecords> records = std::make_shared<IGameRecords>();
    return records;
}
} // namespace

IGameRecords& IGameRecords::Current() { return *Installed(); }

void IGameRecords::Install(std::shared_ptr<IGameRecords> records) {
    Installed() = records ? std::move(records) : std::make_shared<IGameRecords>();
}
