#include "online/PCService.h"

#include <stdexcept>

#include "online/CommonParser.h"
#include "online/GetLevelParser.h"
#include "online/ListLevelsParser.h"
#include "online/LoginParser.h"
#include "online/PCClient.h"
#include "online/PCConsts.h"
#include "online/PCContext.h"
#include "online/PCHelper.h"
#include "online/RateLevelParser.h"
#include "online/UpdatePlayerParser.h"

namespace {

struct Settings {
    eng::HttpClient* client = nullptr;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{60'000};
};

Settings& Current() {
    static Settings settings;
    return settings;
}

eng::HttpClient& Client() {
    return Current().client ? *Current().client : eng::HttpClient::Instance();
}

template <class R>
PCService::Operation Send(const std::string& url, std::size_t limit, bool isLatin1, R (*parse)(const std::string&),
                          PCService::Done<R> done, PCService::OwnerCheck isOwnerAlive) {
    eng::HttpRequest request;
    request.Url = url;
    // The limit counts characters (the parser checks it); a UTF-8 character takes at most four bytes.
    request.MaxBytes = 4 * limit;
    request.ConnectTimeout = Current().connectTimeout;
    request.TotalTimeout = Current().totalTimeout;
    auto onReply = [done = std::move(done), isLatin1, parse](const eng::HttpResponse& response) {
        R result;
        if (response.IsOk() && response.IsTruncated)
            CommonParser::SetOversized(result);
        else
            result = parse(PCService::ReplyText(response, isLatin1));
        if (done) done(std::move(result));
    };
    return Client().Get(request, std::move(onReply), std::move(isOwnerAlive));
}

} // namespace

std::string PCService::ReplyText(const eng::HttpResponse& response, bool isLatin1) {
    if (!response.IsOk()) return "";
    return isLatin1 ? PCHelper::Latin1ToUtf8(response.Body) : response.Body;
}

PCService::Operation PCService::Login(int lastMessageNum, Done<LoginResult> done, OwnerCheck isOwnerAlive) {
    return Send(PCClient::GetLoginUrl(lastMessageNum), PCConsts::MAX_RESPONSE_SIZE_LEV1, false,
                &LoginParser::ParseResult, std::move(done), std::move(isOwnerAlive));
}

PCService::Operation PCService::ListLevels(Done<ListLevelsResult> done, OwnerCheck isOwnerAlive) {
    return Send(PCClient::GetListLevelsUrl(), PCConsts::MAX_RESPONSE_SIZE_LEV2, true, &ListLevelsParser::ParseResult,
                std::move(done), std::move(isOwnerAlive));
}

PCService::Operation PCService::GetLevel(const std::string& questId, Done<GetLevelResult> done,
                                         OwnerCheck isOwnerAlive) {
    if (!PCHelper::IsValidQuestId(questId)) {
        auto onRefused = [done = std::move(done)](const eng::HttpResponse&) {
            GetLevelResult result;
            CommonParser::SetError(result, CommonParser::Text("onlineParamsError"));
            if (done) done(std::move(result));
        };
        return Client().Refuse("quest id not accepted", std::move(onRefused), std::move(isOwnerAlive));
    }
    return Send(PCClient::GetLevelUrl(questId), PCConsts::MAX_RESPONSE_SIZE_LEV2, false, &GetLevelParser::ParseResult,
                std::move(done), std::move(isOwnerAlive));
}

PCService::Operation PCService::UpdatePlayer(const std::string& newPlayerName, Done<UpdatePlayerResult> done,
                                             OwnerCheck isOwnerAlive) {
    return Send(PCClient::GetUpdatePlayerUrl(newPlayerName), PCConsts::MAX_RESPONSE_SIZE_STD, false,
                &UpdatePlayerParser::ParseResult, std::move(done), std::move(isOwnerAlive));
}

PCService::Operation PCService::RateLevel(const std::string& questId, int levelVersion, int rateValue,
                                          Done<RateLevelResult> done, OwnerCheck isOwnerAlive) {
    return Send(PCClient::GetRatingUrl(questId, levelVersion, rateValue), PCConsts::MAX_RESPONSE_SIZE_STD, false,
                &RateLevelParser::ParseResult, std::move(done), std::move(isOwnerAlive));
}

std::shared_ptr<DownloadedQuest> PCService::StoreDownloadedQuest(const ListLevelsSingleResult& entry,
                                                                 const GetLevelResult& result) {
    const auto bytes = PCHelper::DecodeBase64(result.LevelContents);
    if (!bytes) throw std::runtime_error("the downloaded quest is not Base64 text");
    auto quest = std::make_shared<DownloadedQuest>(entry);
    quest->IsDownloaded = true;
    quest->DownloadDate = DateTime::Now();
    PCContext::SaveDownloadedQuest(quest, *bytes);
    return quest;
}

void PCService::SetClient(eng::HttpClient* client) {
    Current().client = client;
}

void PCService::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    Current().connectTimeout = connect;
    Current().totalTimeout = total;
}
