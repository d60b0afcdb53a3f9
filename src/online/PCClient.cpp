/*
 * Builds the request addresses of the quest service from three parts: the base address, the page
 * with the values common to all requests, and the page's own keys. The page methods go through
 * GetBaseUrl, which fills the device values on first need and picks up the base address anew on
 * each call, so a changed setting applies to the next address built.
 */
#include "online/PCClient.h"

#include <cstdlib>

#include "core/lang/CultureContext.h"
#include "core/lang/DateTime.h"
#include "engine/services/RemoteConfig.h"
#include "online/PCConsts.h"
#include "online/PCContext.h"
#include "online/PCHelper.h"

namespace {

// Being a local static, the override exists from the first call on, whatever the order of static
// initialisation.
std::optional<std::string>& BaseAddressOverride() {
    static std::optional<std::string> address;
    return address;
}

// Starts with "&", so it can only follow the first key, which GetBaseUrl joins with "?".
std::string Param(const char* key, const std::string& value) {
    return std::string("&") + key + "=" + PCHelper::UrlEscape(value);
}


} // namespace

std::string PCClient::GetBaseAddress() {
    std::string address = DEFAULT_BASE_ADDRESS;
    // An override wins by being set; an environment or configuration value must also be non-empty
    // to count.
    if (BaseAddressOverride())
        address = *BaseAddressOverride();
    else if (const char* fromEnv = std::getenv(BASE_ADDRESS_ENV); fromEnv && *fromEnv)
        address = fromEnv;
    else if (auto fromConfig = eng::RemoteConfig::Instance().GetString(BASE_ADDRESS_CONFIG_KEY); !fromConfig.empty())
        address = std::move(fromConfig);
    if (!address.ends_with('/')) address += '/';
    return address;
}

void PCClient::SetBaseAddress(std::optional<std::string> address) {
    BaseAddressOverride() = std::move(address);
}

std::string PCClient::GetBaseUrl(const std::string& page, bool includePlayerId) {
    // Has to run before DeviceId, OsVersion and AppVersionNumber are read below.
    PCContext::EnsureInit();
    std::string url = GetBaseAddress() + page;
    url += std::string("?") + PCConsts::STD_PARAM_DEVICEID + "=" + PCHelper::UrlEscape(PCContext::DeviceId);
    url += Param(PCConsts::STD_PARAM_DEVICE_TYPE, PCContext::OsVersion);
    url += Param(PCConsts::STD_PARAM_APPVERSION, std::to_string(PCContext::AppVersionNumber));
    url += Param(PCConsts::STD_PARAM_LANGUAGE, CultureContext::CurrentLanguage());
    if (includePlayerId) url += Param(PCConsts::STD_PARAM_PLAYERID, PCContext::PlayerId);
    url += Param(PCConsts::CACHE_BREAKER_PARAM, std::to_string(DateTime::Now().Ticks()));
    return url;
}

// Sends no player id, since the login reply is what supplies one. For message 7 the address ends
// in "&c=7".
std::string PCClient::GetLoginUrl(int lastMessageNum) {
    return GetBaseUrl(PCConsts::PAGE_LOGIN, false) +
           Param(PCConsts::GAME_LOGIN_PARAM_LAST_MESSAGE_NUM, std::to_string(lastMessageNum));
}

std::string PCClient::GetListLevelsUrl() {
    return GetBaseUrl(PCConsts::PAGE_LIST_LEVELS, true);
}

std::string PCClient::GetLevelUrl(const std::string& questId) {
    return GetBaseUrl(PCConsts::PAGE_GET_LEVEL, true) + Param(PCConsts::GET_LEVEL_PARAM_QUEST_ID, questId);
}

std::string PCClient::GetUpdatePlayerUrl(const std::string& newPlayerName) {
    return GetBaseUrl(PCConsts::PAGE_UPDATE_PLAYER, true) +
           Param(PCConsts::UPDATE_PLAYER_PARAM_PLAYER_NAME, newPlayerName);
}

// Leaves the player id out as well. Version 3 rated 5 ends in "&h=3&v=5".
std::string PCClient::GetRatingUrl(const std::string& questId, int levelVersion, int rateValue) {
    return GetBaseUrl(PCConsts::PAGE_RATE_LEVEL, false) + Param(PCConsts::RATE_LEVEL_PARAM_QUEST_ID, questId) +
           Param(PCConsts::RATE_LEVEL_PARAM_LEVEL_VERSION, std::to_string(levelVersion)) +
           Param(PCConsts::RATE_LEVEL_PARAM_RATE_VALUE, std::to_string(rateValue));
}
