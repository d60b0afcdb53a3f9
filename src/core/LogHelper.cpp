/*
 * Forwards log calls to the engine log and events to the analytics service.
 */
#include "core/LogHelper.h"

#include "engine/core/Log.h"

void LogHelper::LogDebug(const std::string& message) { eng::Log::Debug(message); }

void LogHelper::LogInfo(const std::string& message) { eng::Log::Info(message); }

void LogHelper::LogDebugError(const std::string& message) { eng::Log::Error(message); }

void LogHelper::LogException(const std::exception& error, const std::string& message) {
    if (!message.empty()) eng::Log::Error(message);
    eng::Log::Error(std::string("Error: ") + error.what());
}

void LogHelper::LogEvent(const std::string& eventName, const eng::Analytics::Params& eventData) {
    // Only errors derived from std::exception stop here; anything else thrown passes on to the
    // caller. Events are therefore optional to the game flow, which continues after such a
    // failure.
    try {
        eng::Analytics::Instance().LogEvent(eventName, eventData);
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Error analyitcs:") + error.what());
    }
}
