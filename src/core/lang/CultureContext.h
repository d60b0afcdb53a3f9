#pragma once
#include <string>

// The language the game shows: the player's chosen culture when set, otherwise the device language mapped to
// one of the five game languages.
class CultureContext {
public:
    CultureContext() = delete;

    static const std::string& CurrentCulture() { return currentCulture_; }
    static void SetCurrentCulture(std::string culture) { currentCulture_ = std::move(culture); }
    // The device language as the platform reports it ("de", "de_DE.UTF-8", "it-IT"...).
    static const std::string& DeviceLanguage() { return deviceLanguage_; }
    static void SetDeviceLanguage(std::string language) { deviceLanguage_ = std::move(language); }

    // The current culture when not empty; else "it", "fr", "de" or "es" for such a device language, "en" for
    // any other.
    static std::string CurrentLanguage();
    // The device language alone, mapped the same way.
    static std::string DeviceGameLanguage();

private:
    static inline std::string currentCulture_;
    static inline std::string deviceLanguage_;
};
