#pragma once
#include <optional>
#include <string>

// Builds the full address of every quest service request. Every query value is URL-escaped.
class PCClient {
public:
    static constexpr const char* DEFAULT_BASE_ADDRESS = "https://quests.deepward.invalid/";
    static constexpr const char* BASE_ADDRESS_ENV = "DEEPWARD_QUEST_SERVICE_URL";
    static constexpr const char* BASE_ADDRESS_CONFIG_KEY = "GV4_QUEST_SERVICE_URL";

    // The service's base address, ending in "/": the value set here, else the environment variable, else the
    // remote configuration, else the built-in default.
    static std::string GetBaseAddress();
    static void SetBaseAddress(std::optional<std::string> address);

    // Base address, page and the values of every request, then the page's own keys after "&xxx=".
    static std::string GetBaseUrl(const std::string& page, bool includePlayerId);
    static std::string GetLoginUrl(int lastMessageNum);
    static std::string GetListLevelsUrl();
    static std::string GetLevelUrl(const std::string& questId);
    static std::string GetUpdatePlayerUrl(const std::string& newPlayerName);
    static std::string GetRatingUrl(const std::string& questId, int levelVersion, int rateValue);
};
