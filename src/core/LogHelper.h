#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

// The game's logging front: a debug channel (the engine's debug level, off unless asked for), information and
// error channels to the platform log, and analytics events.
class LogHelper {
public:
    LogHelper() = delete;

    static void LogDebug(const std::string& message);
    static void LogInfo(const std::string& message);
    static void LogDebugError(const std::string& message);
    // The message (when not empty) and then "Error: " + the error's text, both at error level.
    static void LogException(const std::exception& error, const std::string& message = {});
    // Sends an analytics event; a failure of the service is logged, never raised.
    static void LogEvent(const std::string& eventName, const eng::Analytics::Params& eventData = {});
    // Runs f; an error it raises is logged at error level as prefix + the error's text and goes no further.
    template <class F>
    static void LogErrors(const std::string& prefix, F&& f) {
        try {
            f();
        } catch (const std::exception& error) {
            eng::Log::Error(prefix + error.what());
        }
    }
};
