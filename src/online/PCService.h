#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "online/DownloadedQuest.h"
#include "online/GetLevelResult.h"
#include "online/ListLevelsResult.h"
#include "online/LoginResult.h"

// Sends the quest service's requests and hands each page's parsed result back on the main thread. A result for
// an owner that is gone is dropped. The returned operation can be awaited (IsDone) or cancelled.
class PCService {
public:
    template <class R>
    using Done = std::function<void(R)>;
    using OwnerCheck = eng::HttpClient::OwnerCheck;
    using Operation = std::shared_ptr<eng::HttpOperation>;

    static Operation Login(int lastMessageNum, Done<LoginResult> done, OwnerCheck isOwnerAlive = {});
    static Operation ListLevels(Done<ListLevelsResult> done, OwnerCheck isOwnerAlive = {});
    // A quest id the store could not name a file after is refused without a request ("onlineParamsError").
    static Operation GetLevel(const std::string& questId, Done<GetLevelResult> done, OwnerCheck isOwnerAlive = {});
    static Operation UpdatePlayer(const std::string& newPlayerName, Done<UpdatePlayerResult> done,
                                  OwnerCheck isOwnerAlive = {});
    static Operation RateLevel(const std::string& questId, int levelVersion, int rateValue,
                               Done<RateLevelResult> done, OwnerCheck isOwnerAlive = {});

    // Stores a downloaded quest: decodes the reply's Base64 text and saves the entry, marked downloaded now, with
    // its archive. Throws (leaving the store as it was) when the text is not Base64 or not a quest archive.
    static std::shared_ptr<DownloadedQuest> StoreDownloadedQuest(const ListLevelsSingleResult& entry,
                                                                 const GetLevelResult& result);

    // The reply as the page's text: the list page is ISO-8859-1, the others UTF-8; empty for a failed exchange.
    static std::string ReplyText(const eng::HttpResponse& response, bool isLatin1);

    // The client and time-outs in use (tests point them at a local server with short time-outs).
    static void SetClient(eng::HttpClient* client);
    static void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
};
