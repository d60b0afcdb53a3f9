#pragma once
#include <glm/glm.hpp>

#include <string>

namespace eng {

// What the game may know of the device.
class DeviceInfo {
public:
    // A random UUID made on first use and kept in the data folder ("services/deviceid"); never the machine's own
    // id, and never logged.
    static std::string DeviceId();
    // The operating system, e.g. "Linux 6.1.0 x86_64".
    static std::string SystemName();
    // The two-letter code of the device language from LC_ALL, else LC_MESSAGES, else LANG ("de_DE.UTF-8" is
    // "de"); "en" when none is set or it is "C" / "POSIX".
    static std::string Language();
    // The two-letter code of a locale name as above.
    static std::string LanguageOf(const std::string& locale);
    // The screen (window) size in pixels.
    static glm::ivec2 ScreenSize();
};

} // namespace eng
