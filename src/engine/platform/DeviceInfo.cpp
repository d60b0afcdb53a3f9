/*
 * Answers questions about the device. The id is read from its file under a lock at each call and
 * made anew when the file holds no valid one. The language comes from the environment's locale
 * variables, cut down to two letters; the screen size comes from the current runtime, or is a
 * fixed size when there is none.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <random>
#include <regex>

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace eng {

std::string DeviceInfo::DeviceId() {
    static std::mutex mutex;
    // Covers both the read and the write, so two threads asking first cannot each make an id.
    std::lock_guard lock(mutex);
    const auto file = DataFolder::Root() / "services" / "deviceid";
    static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    if (auto text = Files::Read(file)) {
        while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back()))) text->pop_back();
        if (std::regex_match(*text, uuid)) return *text;
    }
    const std::string made = Uuid::NewSecretV4();  // from the system's entropy: every device differs
    std::string error;
    if (!Files::WriteAtomic(file, made, &error)) Log::Error("Cannot keep the device id: " + error);
    return made;
}

std::string DeviceInfo::SystemName() {
    utsname info{};
    if (uname(&info) != 0) return "Linux";
    return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

std::string DeviceInfo::LanguageOf(const std::string& locale) {
    // A letter in third place means this is no two-letter code: "de_DE" passes and gives "de",
    // while "deu" gives "en".
    if (locale.size() < 2 || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
        !std::isalpha(static_cast<unsigned char>(locale[1])) ||
        (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2]))) || locale == "C" ||
        locale.rfind("POSIX", 0) == 0)
        return "en";
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
}

std::string DeviceInfo::Language() {
    // An empty variable counts as unset, but LC_ALL=C ends the search with "en" even when LANG
    // names a language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageOf(value);
    return "en";
}

glm::ivec2 DeviceInfo::ScreenSize() {
    return Runtime::HasCurrent() ? Runtime::Current().ScreenSize() : glm::ivec2(1280, 720);
}

} // namespace eng
