/*
 * Gathers the names and codes that the address builder and the reply parsers must share with the
 * service. The values are part of the protocol, so changing one here alone breaks the exchange.
 * One-character reply codes have a meaning only within their page, while the three-digit errors
 * and the "XXX" prefix are tested before any page code.
 */
#pragma once
#include <cstddef>

// The quest service protocol: pages, query keys, separators and reply codes.
struct PCConsts {
    static constexpr const char* PAGE_LOGIN = "gamelogin.php";
    static constexpr const char* PAGE_LIST_LEVELS = "listlevels.php";
    static constexpr const char* PAGE_GET_LEVEL = "getlevel.php";
    static constexpr const char* PAGE_UPDATE_PLAYER = "updateplayer.php";
    static constexpr const char* PAGE_RATE_LEVEL = "ratelevel.php";

    // A page's own keys are appended to the same query as these, so they must differ from them and
    // from "xxx".
    static constexpr const char* STD_PARAM_DEVICEID = "z";
    static constexpr const char* STD_PARAM_DEVICE_TYPE = "x";
    static constexpr const char* STD_PARAM_APPVERSION = "w";
    static constexpr const char* STD_PARAM_LANGUAGE = "t";
    static constexpr const char* STD_PARAM_PLAYERID = "u";
    static constexpr const char* GAME_LOGIN_PARAM_LAST_MESSAGE_NUM = "c";
    static constexpr const char* GET_LEVEL_PARAM_QUEST_ID = "j";
    static constexpr const char* UPDATE_PLAYER_PARAM_PLAYER_NAME = "n";
    static constexpr const char* RATE_LEVEL_PARAM_QUEST_ID = "g";
    static constexpr const char* RATE_LEVEL_PARAM_LEVEL_VERSION = "h";
    static constexpr const char* RATE_LEVEL_PARAM_RATE_VALUE = "v";
    static constexpr const char* CACHE_BREAKER_PARAM = "xxx";  // local time in ticks, keeps caches from answering

    // The parsers pass only the first character of each separator to Split, so a longer one would
    // not work.
    static constexpr const char* STD_SEPARATOR = "#";
    static constexpr const char* LINE_SEPARATOR = "|";
    static constexpr const char* STD_RESULT_OK = "1";
    // ParseOkReply needs no test for it: whatever is not "1" is a failure there.
    static constexpr const char* STD_RESULT_KO = "0";
    static constexpr const char* STD_RESULT_CUSTOM_MESSAGE = "XXX";

    static constexpr const char* ERROR_PARAMS_INCORRECT = "999";
    static constexpr const char* ERROR_DB_CONNECTION = "998";
    static constexpr const char* ERROR_DB_QUERY = "997";
    static constexpr const char* ERROR_GENERIC = "996";

    static constexpr const char* GAME_LOGIN_RESULT_GENERIC_ERROR = "6";
    static constexpr const char* GAME_LOGIN_RESULT_MAINTENANCE = "7";
    static constexpr const char* GAME_LOGIN_RESULT_APP_VERSION_OLD = "8";
    static constexpr const char* GAME_LOGIN_RESULT_INFO_MESSAGE = "IMSG";
    // "5" means an empty list here, but a failure in the reply to a quest request.
    static constexpr const char* LIST_LEVELS_RESULT_NO_DATA = "5";
    static constexpr const char* GET_LEVEL_RESULT_NOT_FOUND = "4";
    static constexpr const char* GET_LEVEL_RESULT_NOT_INSERTED = "5";
    static constexpr const char* UPDATE_PLAYER_RESULT_DUPLICATE = "8";
    static constexpr const char* UPDATE_PLAYER_RESULT_NOT_FOUND = "9";
    static constexpr const char* RATE_LEVEL_RESULT_NOT_FOUND = "5";

    static constexpr const char* SAFE_CHARACTER = "*";
    static constexpr const char* DATETIME_FORMAT = "yyyy-MM-dd HH:mm:ss";

    // Limits count characters, and a reply of exactly the limit passes: 500 is accepted, 501 is
    // not.
    static constexpr std::size_t MAX_RESPONSE_SIZE_STD = 500;
    static constexpr std::size_t MAX_RESPONSE_SIZE_LEV1 = 4000;
    static constexpr std::size_t MAX_RESPONSE_SIZE_LEV2 = 1000000;
};
