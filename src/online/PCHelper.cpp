#include "online/PCHelper.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

namespace {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <class T>
T ParseInteger(std::string_view serverStr) {
    std::string_view text = Trim(serverStr);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int ToInt(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace

DateTime PCHelper::ConvertServerToLocalDate(const std::string& s) {
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return DateTime::MinValue();
    const std::string_view text = s;
    const std::string_view parts[] = {text.substr(0, 4), text.substr(5, 2),  text.substr(8, 2),
                                      text.substr(11, 2), text.substr(14, 2), text.substr(17, 2)};
    if (!std::all_of(std::begin(parts), std::end(parts), IsDigits)) return DateTime::MinValue();
    using namespace std::chrono;
    const int y = ToInt(parts[0]), mo = ToInt(parts[1]), d = ToInt(parts[2]);
    const int h = ToInt(parts[3]), mi = ToInt(parts[4]), sec = ToInt(parts[5]);
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || sec > 59) return DateTime::MinValue();
    return UtcToLocal(DateTime::FromCivil(y, mo, d, h, mi, sec, 0, DateTime::Kind::Utc));
}

DateTime PCHelper::UtcToLocal(const DateTime& utc) {
    constexpr int64_t ticksAtUnixEpoch = 621355968000000000LL;
    const std::time_t seconds = static_cast<std::time_t>((utc.Ticks() - ticksAtUnixEpoch) / DateTime::TicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return utc;
    const int64_t offsetSeconds = local.tm_gmtoff;
    return DateTime(utc.Ticks() + offsetSeconds * DateTime::TicksPerSecond, DateTime::Kind::Local,
                    static_cast<int>(offsetSeconds / 60));
}

bool PCHelper::ConvertServerToBool(const std::string& serverStr) {
    return serverStr == "1" || serverStr == "true";
}

int32_t PCHelper::ConvertServerToInt(std::string_view serverStr) {
    return ParseInteger<int32_t>(serverStr);
}

int64_t PCHelper::ConvertServerToLong(std::string_view serverStr) {
    return ParseInteger<int64_t>(serverStr);
}

double PCHelper::ConvertServerToDouble(std::string_view serverStr) {
    std::string_view text = Trim(serverStr);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) return 0;
    return value;
}

std::string PCHelper::GetSafeValue(const std::string& value) {
    std::string safe;
    safe.reserve(value.size());
    for (unsigned char c : value) {
        if ((c & 0xC0) == 0x80) continue;  // the rest of a character already replaced
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                          c == '_';
        safe += kept ? static_cast<char>(c) : '*';
    }
    return safe;
}

std::string PCHelper::GetDeviceTypeIcon(const std::optional<std::string>& deviceType) {
    if (!deviceType) return "device_wp7";
    std::string lower = *deviceType;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.starts_with("wp")) return lower.starts_with("wp.7") ? "device_wp7" : "device_wp8";
    if (lower.starts_with("and")) return "device_android";
    return "device_ios";
}

std::string PCHelper::UrlEscape(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(value.size() * 3);
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '*') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
        }
    }
    return escaped;
}

std::optional<std::string> PCHelper::DecodeBase64(std::string_view text) {
    std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(), &EVP_ENCODE_CTX_free);
    if (!context) return std::nullopt;
    std::string bytes(text.size() / 4 * 3 + 80, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    int written = 0;
    int tail = 0;
    EVP_DecodeInit(context.get());
    // EVP_DecodeUpdate takes an int length; quest replies are capped far below that.
    if (text.size() > static_cast<std::size_t>(INT32_MAX / 2)) return std::nullopt;
    if (EVP_DecodeUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size())) < 0)
        return std::nullopt;
    if (EVP_DecodeFinal(context.get(), out + written, &tail) != 1) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(written + tail));
    return bytes;
}

std::string PCHelper::Latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::size_t PCHelper::CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool PCHelper::IsValidQuestId(std::string_view questId) {
    if (questId.empty() || questId.size() > 64) return false;
    return std::all_of(questId.begin(), questId.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}
