// quest-server: a local server of the quest service protocol for development. Point the game at it with
// DEEPWARD_QUEST_SERVICE_URL=http://127.0.0.1:<port>/
#include <CLI/CLI.hpp>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "QuestServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

// "page=value" as its two halves; the value may hold further "=" signs.
std::pair<std::string, std::string> SplitSetting(const std::string& item) {
    const auto at = item.find('=');
    if (at == std::string::npos) return {item, ""};
    return {item.substr(0, at), item.substr(at + 1)};
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Local quest service"};
    std::string host = "127.0.0.1";
    int port = 8765;
    std::string fixtures = QUEST_SERVER_FIXTURES_DIR;
    std::string message;
    std::vector<std::string> replies;
    std::vector<std::string> faults;
    using Fault = QuestServer::Fault;
    const std::map<std::string, Fault> faultNames = {
        {"Empty", Fault::Empty},         {"Oversized", Fault::Oversized},
        {"Hang", Fault::Hang},           {"Truncated", Fault::Truncated},
        {"Malformed", Fault::Malformed}, {"BadBase64", Fault::BadBase64},
        {"ZipWithoutQuest", Fault::ZipWithoutQuest},
    };
    app.add_option("--host", host, "address to bind to");
    app.add_option("--port", port, "port (0: a free one)");
    app.add_option("--fixtures", fixtures, "folder of quest fixtures")->check(CLI::ExistingDirectory);
    app.add_option("--message", message, "login message text (number 1)");
    app.add_option("--reply", replies, "fixed reply of a page, as page=reply (e.g. gamelogin.php=7); repeatable");
    app.add_option("--fault", faults, "fault of a page, as page=kind (Empty, Oversized, HttpNNN for a status code, "
                                      "Hang, Truncated, Malformed, BadBase64, ZipWithoutQuest); repeatable");
    CLI11_PARSE(app, argc, argv);

    QuestServer server;
    server.LoadFixtures(fixtures);
    if (!message.empty()) server.SetInfoMessage(1, message);
    for (const auto& item : replies) {
        const auto [page, reply] = SplitSetting(item);
        server.SetReply(page, reply);
    }
    for (const auto& item : faults) {
        const auto [page, kind] = SplitSetting(item);
        if (kind.size() == 7 && kind.starts_with("Http") && std::isdigit(static_cast<unsigned char>(kind[4]))) {
            server.SetFault(page, Fault::Status, std::atoi(kind.c_str() + 4));
            continue;
        }
        const auto fault = faultNames.find(kind);
        if (fault == faultNames.end()) {
            std::cerr << "unknown fault " << kind << "\n";
            return 2;
        }
        server.SetFault(page, fault->second);
    }
    if (server.Start(host, port) < 0) {
        std::cerr << "cannot bind to " << host << ":" << port << "\n";
        return 1;
    }
    std::cout << "quest service at " << server.BaseAddress() << std::endl;
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
