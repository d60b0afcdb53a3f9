#pragma once
#include <functional>
#include <optional>
#include <string>

// The online quest service's context: who this device and player are in every request. Nothing here survives
// a restart; a login is due in every run.
class PCContext {
public:
    static constexpr int APP_VERSION_NUMBER = 144;

    inline static std::string DeviceId;  // never logged
    inline static std::string OsVersion;
    inline static int AppVersionNumber = 0;
    inline static std::string PlayerId;
    inline static std::optional<std::string> PassCode;
    inline static std::string PlayerName;
    inline static bool IsLoginRequested = true;

    // Reads the device id and operating-system description from the platform.
    static void Init();
    // Init when it has not run yet.
    static void EnsureInit();
    // True until a login has given a player id.
    static bool IsExpired();
    // "DeviceID=...,AppVersion=...,OsVersion=..." for diagnostics; the device id itself is masked.
    static std::string GetPropertiesString();

    // Where Init takes the device id from (the platform's services by default).
    static void SetDeviceIdSource(std::function<std::string()> source);
};
