#pragma once
#include <memory>

#include "online/InfoMessage.h"

// Keeps the last message of the quest service in "messages"/"infmsgs".
class InfoMessagesStorage {
public:
    static constexpr const char* PREF_FOLDER = "messages";
    static constexpr const char* PREF_NAME = "infmsgs";

    // The stored message; null when there is none or it cannot be read.
    static std::shared_ptr<InfoMessage> GetLastMessage();
    // Replaces the stored message; a failure is logged, not raised.
    static void StoreMessage(const InfoMessage& message);
};
