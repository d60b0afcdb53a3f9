/*
 * Remembers in a record file which help pages were shown. Load, Save and Clear work on a record,
 * while Delete removes the file itself.
 */
#include "core/records/HelpMessages.h"

#include "core/LogHelper.h"
#include "core/storage/RecordFile.h"

std::shared_ptr<HelpMessages> HelpMessages::Load() {
    auto messages = RecordFile<HelpMessages>::Load(PREF_FOLDER, PREF_NAME, false, &LogHelper::LogDebugError, "Error: ");
    if (!messages) messages = std::make_shared<HelpMessages>();
    messages->Init();
    return messages;
}

bool HelpMessages::Save() const {
    return RecordFile<HelpMessages>::Save(PREF_FOLDER, PREF_NAME, *this, &LogHelper::LogDebugError, "Error: ");
}

void HelpMessages::Clear() {
    DisplayedMessagesCodes.clear();
    Save();
}

// Touches only the file: a record already loaded keeps its codes, and its next Save creates the
// file again.
void HelpMessages::Delete() {
    try {
        StorageEngine::DeleteFile(PREF_FOLDER, PREF_NAME);
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error: ") + error.what());
    }
}
