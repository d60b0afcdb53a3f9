/*
 * Serves the quest service's five pages from memory and can be told to answer them wrongly. Each
 * request goes to Handle, which notes the query and applies a fault set for the page; otherwise
 * Answer picks a fixed reply or the page's own method. Replies are plain text, with '#' between
 * fields, '|' between records and short number codes for failures. Requests run on the HTTP
 * server's threads, so quests, players, faults and replies are used under one mutex: Answer holds
 * it for the page methods, which do not lock themselves.
 */
#include "QuestServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>
#include <sstream>

#include "QuestArchive.h"

namespace {

const char* const kPages[] = {"gamelogin.php", "listlevels.php", "getlevel.php", "updateplayer.php", "ratelevel.php"};

// The list page is served in ISO-8859-1; characters beyond it become "?".
std::string Utf8ToLatin1(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
            // Joins the five low bits of the first byte with the six of the second: C3 A9 gives 3
            // * 64 + 41 = 233, the single byte E9. A code above 255 does not fit and becomes "?".
            const int code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F);
            bytes += code <= 0xFF ? static_cast<char>(code) : '?';
        } else {
            // A longer character gives one "?", not one for each byte, because the loop below
            // steps over its continuation bytes.
            bytes += '?';
            while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
        }
    }
    return bytes;
}

int ToInt(const std::string& text) {
    try {
        // Takes leading digits and ignores the rest, so "7x" gives 7; callers test with IsNumber
        // first. Text without digits, or too large for an int, gives 0.
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// A decimal number and nothing else (the client sends its numbers so).
bool IsNumber(const std::string& text) {
    // The sign is not counted in the limit of ten digits, and a lone "-" is refused because no
    // digit follows it.
    std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > start && text.size() <= 10 + start &&
           std::all_of(text.begin() + static_cast<long>(start), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::size_t CodePoints(const std::string& text) {
    // Counts each byte that does not continue a character, so "é", two bytes long, counts as one.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Lower(std::string text) {
    // Only ASCII letters change; names that differ in the case of an accented letter stay
    // different.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// What a Malformed fault answers on each page.
std::string MalformedReply(const std::string& page) {
    if (page == "gamelogin.php") return "P1#only";
    // One record has two fields; the other has the nineteen of ListRecord, but with a path as its
    // id and "x" where the date belongs.
    if (page == "listlevels.php") return "short#record|../questslist#a#b#c#d#e#1#1#0#0#1#x#0#0#0#0#0#0#0";
    if (page == "getlevel.php") return "@@ this is not Base64 @@";
    if (page == "updateplayer.php") return "XXX";
    return "OK";
}

// Shared by the page methods for a missing or badly formed parameter, and for an unknown player on
// the list and download pages.
const char* const kParamsError = "999";

} // namespace

// Limits in characters, by page; the Oversized fault sends one more than this.
std::size_t QuestServer::PageLimit(const std::string& page) {
    if (page == "gamelogin.php") return 4000;
    if (page == "listlevels.php" || page == "getlevel.php") return 1'000'000;
    return 500;
}

std::string QuestServer::FormatUtc(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    // Uses the caller's own buffer, since gmtime's shared one could be overwritten by another
    // thread.
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

std::optional<std::int64_t> QuestServer::ParseDate(const std::string& text) {
    std::tm tm{};
    int consumed = 0;
    // "%n" stores how much was read without adding to the count, so six means the date and time
    // are complete and consumed marks where the zone begins.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &consumed) != 6)
        return std::nullopt;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // timegm takes the fields as UTC, so the machine's own time zone does not shift the result.
    std::int64_t seconds = timegm(&tm);
    const std::string zone = text.substr(static_cast<std::size_t>(consumed));
    if (zone.empty() || zone == "Z") return seconds;
    int hours = 0, minutes = 0;
    // Accepts "+02:00" and "+0200". On the second the first pattern stops after the hours and
    // returns 1, so the pattern without a colon is tried.
    if ((zone[0] != '+' && zone[0] != '-') ||
        (std::sscanf(zone.c_str() + 1, "%2d:%2d", &hours, &minutes) != 2 &&
         std::sscanf(zone.c_str() + 1, "%2d%2d", &hours, &minutes) != 2))
        return std::nullopt;
    const std::int64_t offset = hours * 3600 + minutes * 60;
    // A zone ahead of UTC has the later clock, so its offset is taken off: 03:00:00+02:00 is
    // 01:00:00 UTC.
    return zone[0] == '+' ? seconds - offset : seconds + offset;
}

std::string QuestServer::Safe(std::string text) {
    // A '#' or '|' inside a text would split it into extra fields or records at the client, so
    // both become '*'.
    std::replace(text.begin(), text.end(), '#', '*');
    std::replace(text.begin(), text.end(), '|', '*');
    return text;
}

bool QuestServer::IsAcceptableName(const std::string& name) {
    // An empty name fails the first test too, as it has no character other than blanks. The limit
    // is 20 characters, not bytes.
    return name.find_first_not_of(" \t") != std::string::npos && CodePoints(name) <= 20 &&
           name.find_first_of("#|") == std::string::npos;
}

QuestServer::QuestServer() : server_(std::make_unique<httplib::Server>()) {
    for (const char* page : kPages) {
        // The handler keeps this, so the object must stay in place while the server runs; page
        // points to a string literal, which outlives it.
        server_->Get(std::string("/") + page, [this, page](const httplib::Request& request, httplib::Response& response) {
            Handle(page, request, response);
        });
    }
}

QuestServer::~QuestServer() {
    Stop();
}

int QuestServer::Start(const std::string& host, int port) {
    host_ = host;
    // Port 0 lets the system choose a free port, and the port really bound is kept for
    // BaseAddress. Binding happens before the thread starts, so a failure can be returned as -1.
    port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (port_ < 0) return -1;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stop() only takes effect once the accept loop runs.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void QuestServer::Stop() {
    {
        // The flag changes under the mutex the Hang fault waits with, so a request about to wait
        // cannot miss the wake-up. Waking comes before the join: the listening thread ends only
        // when its running requests have, and a hanging one would hold it up for as long as 30
        // seconds.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    // A second Stop, such as the destructor's after an explicit one, finds nothing to join.
    if (thread_.joinable()) thread_.join();
}

std::string QuestServer::BaseAddress() const {
    return "http://" + host_ + ":" + std::to_string(port_) + "/";
}

void QuestServer::AddQuest(Quest quest) {
    // Zero stands for "not given" and becomes the current time, so a quest cannot carry the date
    // 1970-01-01 00:00:00 itself.
    if (quest.VersionTime == 0)
        quest.VersionTime = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
    std::lock_guard lock(mutex_);
    quests_.push_back(std::move(quest));
}

void QuestServer::LoadFixtures(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> dirs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "meta.json")) dirs.push_back(entry.path());
    // Puts the quests in folder order, so the list page is the same on each run.
    std::sort(dirs.begin(), dirs.end());
    for (const auto& dir : dirs) {
        std::ifstream in(dir / "meta.json");
        // Throws on text that is not JSON; the quests of earlier folders have been added by then.
        const auto meta = nlohmann::json::parse(in);
        Quest quest;
        quest.Id = meta.value("Id", dir.filename().string());
        // Passing the struct's own value as the fallback leaves its default in place when the key
        // is absent.
        quest.Status = meta.value("Status", quest.Status);
        quest.Title = meta.value("Title", quest.Id);
        quest.Cultures = meta.value("Cultures", quest.Cultures);
        quest.Author = meta.value("Author", std::string("Deepward"));
        quest.Difficulty = meta.value("Difficulty", quest.Difficulty);
        quest.TeamSize = meta.value("TeamSize", quest.TeamSize);
        quest.LevelsCount = meta.value("LevelsCount", quest.LevelsCount);
        quest.Version = meta.value("Version", quest.Version);
        // A missing or unreadable date changes nothing here; AddQuest then fills in the current
        // time if the value is zero.
        if (const auto date = ParseDate(meta.value("VersionDate", std::string()))) quest.VersionTime = *date;
        quest.Downloads = meta.value("Downloads", 0);
        quest.MakerQuest = meta.value("MakerQuest", false);
        quest.MakerVerified = meta.value("MakerVerified", false);
        quest.AutoGen = meta.value("AutoGen", false);
        quest.Featured = meta.value("Featured", false);
        quest.Ratings = meta.value("Ratings", std::vector<int>{});
        quest.Archive = QuestArchive::Build(QuestArchive::ReadFolder(dir));
        AddQuest(std::move(quest));
    }
}

void QuestServer::SetInfoMessage(int number, std::string text) {
    std::lock_guard lock(mutex_);
    // Replaces the message before it. The number decides who sees it: Login sends it to clients
    // that report a lower one.
    message_ = std::make_pair(number, std::move(text));
}

void QuestServer::SetReply(const std::string& page, std::optional<std::string> reply) {
    std::lock_guard lock(mutex_);
    // A set reply stays until it is replaced or taken away with an empty optional, and Answer
    // returns it before looking at any parameter.
    if (reply)
        replies_[page] = *reply;
    else
        replies_.erase(page);
}

void QuestServer::SetFault(const std::string& page, Fault fault, int status) {
    std::lock_guard lock(mutex_);
    // The fault holds for every later request to the page until it is replaced or ClearFaults
    // runs. The status matters to Fault::Status alone.
    faults_[page] = {fault, status};
}

void QuestServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    replies_.clear();
}

std::optional<std::string> QuestServer::PlayerName(const std::string& playerId) const {
    std::lock_guard lock(mutex_);
    const Player* player = FindPlayer(playerId);
    // Copies the name while the lock is held; the pointer must not be used after it.
    return player ? std::optional(player->Name) : std::nullopt;
}

std::vector<int> QuestServer::Ratings(const std::string& questId) const {
    std::lock_guard lock(mutex_);
    for (const auto& quest : quests_)
        if (quest.Id == questId) return quest.Ratings;
    return {};
}

int QuestServer::Downloads(const std::string& questId) const {
    std::lock_guard lock(mutex_);
    for (const auto& quest : quests_)
        if (quest.Id == questId) return quest.Downloads;
    return 0;
}

std::string QuestServer::LastQuery(const std::string& page) const {
    std::lock_guard lock(mutex_);
    const auto it = lastQueries_.find(page);
    // A page not yet asked for and one asked for without parameters both give an empty text.
    return it == lastQueries_.end() ? "" : it->second;
}

void QuestServer::Handle(const std::string& page, const httplib::Request& request, httplib::Response& response) {
    Fault fault = Fault::None;
    int status = 500;
    {
        std::unique_lock lock(mutex_);
        std::string query;
        // The parameters come decoded and sorted by key, so the text can differ from the address
        // the client sent. It is recorded before any fault, so faulted requests can be seen too.
        for (const auto& [key, value] : request.params) query += (query.empty() ? "" : "&") + key + "=" + value;
        lastQueries_[page] = query;
        if (const auto it = faults_.find(page); it != faults_.end()) std::tie(fault, status) = it->second;
        if (fault == Fault::Hang) {
            // Waiting releases the mutex, so other pages go on answering. It ends after 30 seconds
            // or when Stop sets the flag, and at once if the flag is already set.
            stopped_.wait_for(lock, std::chrono::seconds(30), [this] { return stopping_; });
            response.status = 504;
            return;
        }
    }
    const bool isList = page == "listlevels.php";
    // Only the list page is converted, and its declared character set changes with it, so the two
    // agree.
    const auto send = [&](const std::string& body) {
        response.set_content(isList ? Utf8ToLatin1(body) : body,
                             isList ? "text/plain; charset=ISO-8859-1" : "text/plain; charset=UTF-8");
    };
    switch (fault) {
    case Fault::Empty:
        send("");
        return;
    case Fault::Oversized: {
        std::string body;
        // Runs one past the limit: the login page gets 4001 characters, 8002 bytes of UTF-8. On
        // the list page each becomes a single byte, 1,000,001 in all.
        for (std::size_t i = 0; i <= PageLimit(page); ++i) body += "\xC3\xA9";  // "é"
        send(body);
        return;
    }
    case Fault::Status:
        response.status = status;
        response.set_content("<html><body><h1>" + std::to_string(status) + "</h1></body></html>", "text/html");
        return;
    case Fault::Malformed:
        send(MalformedReply(page));
        return;
    case Fault::Truncated: {
        // The request is really carried out, so a download is counted or a rating stored although
        // the client gets half a reply. The body is shared because the provider runs after this
        // method has returned.
        auto body = std::make_shared<std::string>(isList ? Utf8ToLatin1(Answer(page, request)) : Answer(page, request));
        // Half of a one-byte reply would be nothing; "1" padded to three bytes still sends one.
        if (body->size() < 2) *body += std::string(2, ' ');
        // The full size is announced but half is written; the next call has an offset above 0 and
        // returns false, which ends the connection early.
        response.set_content_provider(body->size(), "text/plain",
                                      [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false;  // closes the connection short
                                          sink.write(body->data(), body->size() / 2);
                                          return true;
                                      });
        return;
    }
    // BadBase64 and ZipWithoutQuest come through here as well: GetLevel deals with them, and on
    // other pages they change nothing.
    default:
        break;
    }
    send(Answer(page, request));
}

std::string QuestServer::Answer(const std::string& page, const httplib::Request& request) {
    // Held until the reply is complete, so the page methods may keep pointers to players and
    // change quests.
    std::lock_guard lock(mutex_);
    if (const auto it = replies_.find(page); it != replies_.end()) return it->second;
    // Every page carries the device and the application version.
    if (request.get_param_value("z").empty() || !IsNumber(request.get_param_value("w"))) return kParamsError;
    if (page == "gamelogin.php") return Login(request);
    if (page == "listlevels.php") return ListLevels(request);
    if (page == "getlevel.php") return GetLevel(request);
    if (page == "updateplayer.php") return UpdatePlayer(request);
    return RateLevel(request);
}

std::string QuestServer::Login(const httplib::Request& request) {
    if (!IsNumber(request.get_param_value("c"))) return kParamsError;
    const std::string device = request.get_param_value("z");
    // Adds a player only for a device not seen before; the same device gets its id and pass code
    // again at each login.
    auto [it, added] = playersByDevice_.try_emplace(device);
    if (added) {
        const int number = nextPlayer_++;
        // Number 2 gives "P1002", "PC7026" and "Player2".
        it->second = {"P" + std::to_string(1000 + number), "PC" + std::to_string(7000 + number * 13),
                      "Player" + std::to_string(number), device};
    }
    const Player& player = it->second;
    std::string reply = player.Id + "#" + player.PassCode + "#" + Safe(player.Name);
    // With message 5, a client reporting 4 receives it and one reporting 5 does not. The "|" makes
    // it a second record after the player's.
    if (message_ && ToInt(request.get_param_value("c")) < message_->first)
        reply += "|IMSG#" + std::to_string(message_->first) + "#" + Safe(message_->second);
    return reply;
}

std::string QuestServer::ListLevels(const httplib::Request& request) {
    // A client has to log in first, since the player is created there.
    if (!PlayerOfDevice(request)) return kParamsError;
    if (quests_.empty()) return "5";
    std::string reply;
    for (const auto& quest : quests_) reply += (reply.empty() ? "" : "|") + ListRecord(quest);
    return reply;
}

std::string QuestServer::ListRecord(const Quest& quest) const {
    const auto flag = [](bool value) { return value ? "1" : "0"; };
    const double average = quest.Ratings.empty()
                               ? 0.0
                               : std::accumulate(quest.Ratings.begin(), quest.Ratings.end(), 0.0) / quest.Ratings.size();
    std::ostringstream avg;
    // Keeps the decimal point a '.', whatever the program's global locale is.
    avg.imbue(std::locale::classic());
    // The stream's default of six significant digits applies: ratings 4, 4 and 5 give "4.33333",
    // and no ratings give "0".
    avg << average;
    // The fields have no names in the reply, so the client depends on their order; one added or
    // moved shifts the meaning of those after it.
    const std::vector<std::string> fields = {
        Safe(quest.Id), Safe(quest.Status), Safe(quest.Title), Safe(quest.Cultures), Safe(quest.Author),
        Safe(quest.Difficulty), std::to_string(quest.TeamSize), std::to_string(quest.LevelsCount), "0",
        flag(quest.MakerQuest), std::to_string(quest.Version), FormatUtc(quest.VersionTime),
        std::to_string(quest.Downloads), std::to_string(quest.Ratings.size()), avg.str(),
        std::to_string(quest.Ratings.empty() ? 0 : 1), flag(quest.MakerVerified), flag(quest.AutoGen),
        flag(quest.Featured)};
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) record += (i ? "#" : "") + fields[i];
    return record;
}

std::string QuestServer::GetLevel(const httplib::Request& request) {
    if (!PlayerOfDevice(request)) return kParamsError;
    const std::string id = request.get_param_value("j");
    if (id.empty()) return kParamsError;
    const auto it = faults_.find("getlevel.php");
    // Looked up again because Handle does not pass its fault on; the lock Answer holds covers this
    // read.
    const Fault fault = it == faults_.end() ? Fault::None : it->second.first;
    for (auto& quest : quests_) {
        if (quest.Id != id) continue;
        // Counted before the faults below, so a download that arrives spoiled still raises the
        // number.
        ++quest.Downloads;
        if (fault == Fault::BadBase64) return MalformedReply("getlevel.php");
        if (fault == Fault::ZipWithoutQuest)
            return QuestArchive::EncodeBase64(QuestArchive::Build({{"readme.txt", "no quest in here"}}));
        return QuestArchive::EncodeBase64(quest.Archive);
    }
    return "4";
}

std::string QuestServer::UpdatePlayer(const httplib::Request& request) {
    const std::string name = request.get_param_value("n");
    if (!IsAcceptableName(name)) return kParamsError;
    Player* self = PlayerOfDevice(request);
    if (!self) return "9";
    for (const auto& [device, player] : playersByDevice_)
        if (&player != self && Lower(player.Name) == Lower(name)) return "8";
    self->Name = name;
    return "1";
}

std::string QuestServer::RateLevel(const httplib::Request& request) {
    if (!IsNumber(request.get_param_value("h")) || !IsNumber(request.get_param_value("v"))) return kParamsError;
    const int value = ToInt(request.get_param_value("v"));
    // Also catches a ten-digit number too large for an int, which ToInt turns into 0.
    if (value < 1 || value > 5) return kParamsError;
    for (auto& quest : quests_) {
        if (quest.Id != request.get_param_value("g")) continue;
        // Each accepted vote is added to the list, and ListRecord works out count and average from
        // it.
        quest.Ratings.push_back(value);
        return "1";
    }
    return "5";
}

const QuestServer::Player* QuestServer::FindPlayer(const std::string& playerId) const {
    // Players are stored by device, so finding one by id means going through them all. The caller
    // must hold the mutex while it uses the pointer.
    for (const auto& [device, player] : playersByDevice_)
        if (player.Id == playerId) return &player;
    return nullptr;
}

QuestServer::Player* QuestServer::PlayerOfDevice(const httplib::Request& request) {
    const auto it = playersByDevice_.find(request.get_param_value("z"));
    // The device and the player id must belong together; a known device with another player's id
    // gives null, as does a missing parameter.
    return it != playersByDevice_.end() && it->second.Id == request.get_param_value("u") ? &it->second : nullptr;
}
