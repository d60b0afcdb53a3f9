#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "QuestServer.h"
#include "online/PCClient.h"
#include "online/PCContext.h"
#include "online/PCService.h"

// The local quest server on loopback with its fixture quests, and the game's quest-service client sent to it under
// a fixed device id. On destruction the client gets back its own address, time-outs and device id.
class LocalQuestService {
public:
    QuestServer server;

    LocalQuestService() = default;
    LocalQuestService(const LocalQuestService&) = delete;
    LocalQuestService& operator=(const LocalQuestService&) = delete;
    ~LocalQuestService() {
        PCClient::SetBaseAddress(std::nullopt);
        PCService::SetTimeouts(std::chrono::seconds(10), std::chrono::seconds(60));
        PCContext::SetDeviceIdSource(nullptr);
        server.Stop();
    }

    // Loads the fixtures, starts the server and points the client at it; a total time-out (with a connect
    // time-out of 300 ms) makes a fault cost a test little. False when the server found no port.
    bool Start(const std::string& deviceId, std::optional<std::chrono::milliseconds> totalTimeout = std::nullopt) {
        server.LoadFixtures(QUEST_SERVER_FIXTURES_DIR);
        if (server.Start() <= 0) return false;
        PCClient::SetBaseAddress(server.BaseAddress());
        if (totalTimeout) PCService::SetTimeouts(std::chrono::milliseconds(300), *totalTimeout);
        PCContext::SetDeviceIdSource([deviceId] { return deviceId; });
        return true;
    }
};
