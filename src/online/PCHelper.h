#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/lang/DateTime.h"

// Conversions of the quest service's values. None of them fails: a value that does not parse gives 0, false,
// the minimum date or an empty text, as each says. An empty text also stands for a value the service left out.
class PCHelper {
public:
    // "yyyy-MM-dd HH:mm:ss" taken as UTC and given in local time; the minimum date when empty or not in that form.
    static DateTime ConvertServerToLocalDate(const std::string& serverStr);
    // A moment as the local time of this machine, with its offset then.
    static DateTime UtcToLocal(const DateTime& utc);
    // True for exactly "1" or "true".
    static bool ConvertServerToBool(const std::string& serverStr);
    // Decimal value, surrounding white space and a sign allowed; 0 when empty, none, not a number or out of range.
    static int32_t ConvertServerToInt(std::string_view serverStr);
    static int64_t ConvertServerToLong(std::string_view serverStr);
    // A decimal floating-point number with "." as separator, white space, sign and exponent allowed, whatever the
    // machine's locale; 0 when it does not parse or is not finite.
    static double ConvertServerToDouble(std::string_view serverStr);
    // Makes a value safe inside a record: "#" and "|" and then every character outside A-Z, a-z, 0-9, space and
    // underscore become "*"; empty or none gives "".
    static std::string GetSafeValue(const std::string& value);
    // Icon name of a device type as the service reports it.
    static std::string GetDeviceTypeIcon(const std::optional<std::string>& deviceType);

    // Form-URL escaping of the UTF-8 bytes: space as "+", every byte outside A-Z a-z 0-9 "-_.*" as "%XX".
    static std::string UrlEscape(std::string_view value);
    // The bytes of Base64 text (line breaks allowed); none when the text is not valid Base64.
    static std::optional<std::string> DecodeBase64(std::string_view text);
    // ISO-8859-1 bytes as UTF-8 text (every byte is a character, so this never fails).
    static std::string Latin1ToUtf8(std::string_view bytes);
    // Number of characters (code points) of UTF-8 text.
    static std::size_t CharacterCount(std::string_view text);
    // A quest id we accept from the service: [A-Za-z0-9_-]{1,64}; it becomes part of a file name.
    static bool IsValidQuestId(std::string_view questId);
};
