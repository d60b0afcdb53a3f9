#pragma once
#include <condition_variable>
#include <cstdint>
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

// A small server of the quest service protocol that behaves as a careful peer: players are known by their device
// id, every stored text is sent with "#" and "|" made "*" so no record can split, dates go out in UTC, and what
// the game would never send (bad names, missing or non-numeric numbers, an empty quest id) is refused with the
// reply of a failed request. Switches make a page answer with a fixed reply or a fault. Runs on its own thread
// until Stop.
class QuestServer {
public:
    struct Quest {
        std::string Id, Status = "RELEASE", Title, Cultures = "en", Author, Difficulty = "Normal";
        int TeamSize = 4, LevelsCount = 1, Version = 1;
        // Upload time of this version, seconds since 1970 in UTC; 0: stamped with the time the quest is added.
        std::int64_t VersionTime = 0;
        int Downloads = 0;
        bool MakerQuest = false, MakerVerified = false, AutoGen = false, Featured = false;
        std::vector<int> Ratings;
        std::string Archive;  // zip bytes
    };

    // What a page does instead of its normal reply.
    enum class Fault {
        None,
        Empty,            // a 200 reply with an empty body
        Oversized,        // the page's limit + 1 characters (accented, so bytes and characters differ)
        Status,           // the status code given with the fault, with an HTML page
        Hang,             // no answer until the client gives up (or the server stops)
        Truncated,        // headers for the whole reply, half of it, then the connection closes
        Malformed,        // a reply outside the page's grammar (login: two fields; list: a short and a bad record;
                          // download: not Base64; player name: a custom error without its text; rating: not "1")
        BadBase64,        // a download that is not Base64 text
        ZipWithoutQuest,  // a download of an archive without the quest entry
    };

    // Reply size limits of the pages, in characters.
    static std::size_t PageLimit(const std::string& page);
    // "yyyy-MM-dd HH:mm:ss" in UTC of seconds since 1970.
    static std::string FormatUtc(std::int64_t seconds);
    // A date as "yyyy-MM-dd HH:mm:ss", taken as UTC, or with an offset ("+02:00", "-0500", "Z") after it; nullopt
    // when it does not read.
    static std::optional<std::int64_t> ParseDate(const std::string& text);
    // The first step of the client's safe value: every "#" and "|" becomes "*".
    static std::string Safe(std::string text);
    // Player names of at most 20 characters without "#" or "|" that are not blank.
    static bool IsAcceptableName(const std::string& name);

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
    // `status` is the code a Status fault answers with.
    void SetFault(const std::string& page, Fault fault, int status = 500);
    void ClearFaults();

    // State the tests check.
    std::optional<std::string> PlayerName(const std::string& playerId) const;
    std::vector<int> Ratings(const std::string& questId) const;
    int Downloads(const std::string& questId) const;
    std::string LastQuery(const std::string& page) const;

private:
    struct Player {
        std::string Id, PassCode, Name, Device;
    };

    void Handle(const std::string& page, const httplib::Request& request, httplib::Response& response);
    std::string Answer(const std::string& page, const httplib::Request& request);
    std::string Login(const httplib::Request& request);
    std::string ListLevels(const httplib::Request& request);
    std::string GetLevel(const httplib::Request& request);
    std::string UpdatePlayer(const httplib::Request& request);
    std::string RateLevel(const httplib::Request& request);
    const Player* FindPlayer(const std::string& playerId) const;
    // The player of the request's "u" when it belongs to the request's device "z".
    Player* PlayerOfDevice(const httplib::Request& request);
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
    std::map<std::string, std::pair<Fault, int>> faults_;
    std::map<std::string, std::string> lastQueries_;
    int nextPlayer_ = 1;
};
