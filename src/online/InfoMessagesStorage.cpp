/*
 * Keeps one service message as a JSON file, written and read under the same name. Standard
 * exceptions are logged and end here, so callers see null or no effect.
 */
#include "online/InfoMessagesStorage.h"

#include "core/LogHelper.h"
#include "core/storage/ObjectHelper.h"
#include "core/storage/StorageEngine.h"

std::shared_ptr<InfoMessage> InfoMessagesStorage::GetLastMessage() {
    try {
        // Having no file yet is a normal state, so it returns null without a log entry.
        if (!StorageEngine::FileExists(PREF_FOLDER, PREF_NAME)) return nullptr;
        return ObjectHelper<InfoMessage>::JSonDeserialize(StorageEngine::ReadFile(PREF_FOLDER, PREF_NAME));
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Reading the last service message");
        return nullptr;
    }
}

void InfoMessagesStorage::StoreMessage(const InfoMessage& message) {
    try {
        StorageEngine::WriteFile(PREF_FOLDER, PREF_NAME, ObjectHelper<InfoMessage>::JSonSerialize(message));
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Storing the service message");
    }
}
