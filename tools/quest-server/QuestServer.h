#pragma once
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}

// A small server of the quest service protocol: players by device, shared quests with ratings, a login message,
// and switches that make a page answer with a fixed reply or a fault. Runs on its own thread until Stop.
class QuestServer {
public:
    struct Quest {
        std::string Id, Status = "RELEASE", Title, Cultures = "en", Author, Difficulty = "Normal";
        int TeamSize = 4, LevelsCount = 1, Version = 1;
        std::string VersionDate = "2026-01-15 10:30:00";
        int Downloads = 0;
        bool MakerQuest = false, MakerVerified = false, AutoGen = false, Featured = false;
        std::vector<int> Ratings;
        std::string Archive;  // zip bytes
    };

    // What a page does instead of its normal reply.
    enum class Fault {
        None,
        Empty,            // a 200 reply with an empty body
        Oversized,        // a body longer than every page's limit
        Http500,          // status 500 with an HTML page
        Hang,             // no answer until the client gives up (or the server stops)
        BadBase64,        // a download that is not Base64 text
        ZipWithoutQuest,  // a download of an archive without the quest entry
    };

    QuestServer();
    ~QuestServer();

    // Binds to `host` on `port` (0: a free one) and serves; returns the port, or -1 when binding failed.
    int Start(const std::string& host = "127.0.0.1", int port = 0);
    void Stop();
    // "http://host:port/", the base address a client uses.
    std::string BaseAddress() const;

    void AddQuest(Quest quest);
    // Quests from a fixture folder: one sub-folder per quest with "meta.json" (the list fields) and the archive's
    // entries as files.
    void LoadFixtures(const std::filesystem::path& folder);
    void SetInfoMessage(int number, std::string text);
    // A page ("gamelogin.php"...) answers `reply` as it is, until cleared with none.
    void SetReply(const std::string& page, std::optional<std::string> reply);
    void SetFault(const std::string& page, Fault fault);
    void ClearFaults();

    // State the tests check.
    std::optional<std::string> PlayerName(const std::string& playerId) const;
    std::vector<int> Ratings(const std::string& questId) const;
    int Downloads(const std::string& questId) const;
    std::string LastQuery(const std::string& page) const;

private:
    struct Player {
        std::string Id, PassCode, Name;
    };

    void Handle(const std::string& page, const httplib::Request& request, httplib::Response& response);
    std::string Answer(const std::string& page, const httplib::Request& request);
    std::string Login(const httplib::Request& request);
    std::string ListLevels(const httplib::Request& request);
    std::string GetLevel(const httplib::Request& request);
    std::string UpdatePlayer(const httplib::Request& request);
    std::string RateLevel(const httplib::Request& request);
    const Player* FindPlayer(const std::string& playerId) const;
    std::string ListRecord(const Quest& quest) const;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string host_;
    int port_ = -1;

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, Player> playersByDevice_;
    std::vector<Quest> quests_;
    std::optional<std::pair<int, std::string>> message_;
    std::map<std::string, std::string> replies_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, std::string> lastQueries_;
    int nextPlayer_ = 1;
};
