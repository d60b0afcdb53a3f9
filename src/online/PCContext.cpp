#include "online/PCContext.h"

#include <sys/utsname.h>

#include "engine/core/Random.h"

namespace {

std::function<std::string()>& DeviceIdSource() {
    static std::function<std::string()> source = [] {
        static const std::string id = eng::Uuid::NewV4();
        return id;
    };
    return source;
}

std::string SystemDescription() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

} // namespace

void PCContext::Init() {
    DeviceId = DeviceIdSource()();
    AppVersionNumber = APP_VERSION_NUMBER;
    OsVersion = SystemDescription();
}

void PCContext::EnsureInit() {
    if (DeviceId.empty()) Init();
}

bool PCContext::IsExpired() {
    EnsureInit();
    return PlayerId.empty();
}

std::string PCContext::GetPropertiesString() {
    EnsureInit();
    return "DeviceID=" + std::string(DeviceId.empty() ? "" : "***") + ",AppVersion=" +
           std::to_string(AppVersionNumber) + ",OsVersion=" + OsVersion;
}

void PCContext::SetDeviceIdSource(std::function<std::string()> source) {
    DeviceIdSource() = std::move(source);
    DeviceId.clear();
}
