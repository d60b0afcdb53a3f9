/*
 * Sends each message to one shared spdlog logger and then, through Tell, to an optional listener.
 * The logger is built on first use with the console as its first sink; OpenFile appends a file
 * sink behind it and CloseFile cuts the list back to one. The console switch and both file calls
 * rely on that sink order. The listener lives apart, behind its own mutex.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <mutex>

namespace eng {
namespace {

std::shared_ptr<spdlog::logger>& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto made = std::make_shared<spdlog::logger>("deepward", console);
        made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        made->set_level(spdlog::level::info);
        // A kill or Ctrl+C must not lose the log: warnings and errors reach the file at once, the rest within a
        // second (the periodic flush serves registered loggers).
        made->flush_on(spdlog::level::warn);
        spdlog::register_logger(made);
        spdlog::flush_every(std::chrono::seconds(1));
        return made;
    }();
    return logger;
}

struct Listener {
    std::mutex mutex;
    std::function<void(Log::Level, const std::string&)> fn;
};

Listener& TheListener() {
    static Listener listener;
    return listener;
}

void Tell(Log::Level level, const std::string& text) {
    // Indexed by the value of Level, so the order must match the enum: Warning is 2 and picks
    // warn.
    static const spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info,
                                                        spdlog::level::warn, spdlog::level::err};
    if (!Logger()->should_log(levels[static_cast<int>(level)])) return;
    std::function<void(Log::Level, const std::string&)> fn;
    {
        std::lock_guard lock(TheListener().mutex);
        // Copied under the lock and called outside it, so a listener may itself log or call
        // SetListener without a deadlock.
        fn = TheListener().fn;
    }
    if (fn) fn(level, text);
}

} // namespace

void Log::SetListener(std::function<void(Level, const std::string&)> listener) {
    std::lock_guard lock(TheListener().mutex);
    TheListener().fn = std::move(listener);
}

void Log::OpenFile(const std::filesystem::path& file) {
    auto& logger = Logger();
    auto& sinks = logger->sinks();
    // Keep the console sink only, then add the new file.
    if (sinks.size() > 1) sinks.resize(1);
    // If the folder or file cannot be made, the console stays as the one sink and logging goes on
    // without a file.
    try {
        std::filesystem::create_directories(file.parent_path());
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), 2 * 1024 * 1024, 3);
        sinks.push_back(sink);
    } catch (const std::exception& e) {
        logger->warn("Cannot open log file {}: {}", file.string(), e.what());
    }
}

void Log::CloseFile() {
    auto& sinks = Logger()->sinks();
    if (sinks.size() > 1) sinks.resize(1);
}

// Tell asks the logger for this same level, so it filters the listener as well as the sinks.
void Log::SetLevel(Level level) {
    static const spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info,
                                                        spdlog::level::warn, spdlog::level::err};
    Logger()->set_level(levels[static_cast<int>(level)]);
}

// Changes the level of one sink, not of the logger, which is why Tell still passes messages on
// while the console is off.
void Log::SetConsole(bool on) {
    // The console is always the logger's first sink.
    Logger()->sinks().front()->set_level(on ? spdlog::level::trace : spdlog::level::off);
}

void Log::Debug(const std::string& text) {
    // spdlog takes a lone string as the message itself, so braces in the text are printed as they
    // stand.
    Logger()->debug(text);
    Tell(Level::Debug, text);
}
void Log::Info(const std::string& text) {
    Logger()->info(text);
    Tell(Level::Info, text);
}
void Log::Warning(const std::string& text) {
    Logger()->warn(text);
    Tell(Level::Warning, text);
}
void Log::Error(const std::string& text) {
    Logger()->error(text);
    Tell(Level::Error, text);
}

} // namespace eng
