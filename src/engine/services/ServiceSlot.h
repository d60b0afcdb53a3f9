#pragma once
#include <memory>

namespace eng {

// The one current implementation of a platform service: the local one until a platform installs its own
// (SetInstance with nullptr returns to the local one). Main thread only.
template <class Service, class Local>
class ServiceSlot {
public:
    static Service& Get() {
        auto& held = Held();
        if (!held) held = std::make_unique<Local>();
        return *held;
    }
    static void Set(std::unique_ptr<Service> service) { Held() = std::move(service); }

private:
    static std::unique_ptr<Service>& Held() {
        static std::unique_ptr<Service> held;
        return held;
    }
};

} // namespace eng
