#pragma once
#include <cstdint>
#include <string>

#include "core/lang/DateTime.h"

// One shared quest as the service's list describes it; the base of a downloaded quest's entry. Members are in
// the order of the reply's fields, then the ones the client sets. An empty string is a value the reply left out.
class ListLevelsSingleResult {
public:
    std::string QuestId;
    std::string QuestStatus;
    std::string QuestTitle;  // "\'" stands for an apostrophe
    std::string QuestSupportedCultures;
    std::string QuestAuthor;
    std::string QuestDifficulty;
    int32_t QuestSuggestedTeamSize = 0;
    int32_t QuestLevelsCount = 0;
    bool IsMakerQuest = false;
    int32_t QuestVersion = 0;
    std::string QuestVersionDate;  // "yyyy-MM-dd HH:mm:ss", UTC
    int32_t DownloadsCount = 0;
    int32_t RatingsCount = 0;
    double RatingsAvgValue = 0;
    int32_t RatingIndicator = 0;
    bool IsMakerVerified = false;
    bool IsLevelsAutoGen = false;
    bool IsMakerFeatured = false;

    bool IsDownloaded = false;
    bool IsNewVersion = false;
    DateTime DownloadDate;  // local time of the download

    virtual ~ListLevelsSingleResult() = default;

    bool IsTestVersion() const { return QuestStatus == "TEST"; }
    // The version date in local time; the minimum date when it does not parse.
    DateTime QuestVersionDateLocal() const;
    // Entries are the same quest when their ids are equal.
    bool Equals(const ListLevelsSingleResult& other) const { return QuestId == other.QuestId; }

    template <class V>
    void Fields(V& v) {
        v("QuestId", QuestId);
        v("QuestStatus", QuestStatus);
        v("QuestTitle", QuestTitle);
        v("QuestSupportedCultures", QuestSupportedCultures);
        v("QuestAuthor", QuestAuthor);
        v("QuestDifficulty", QuestDifficulty);
        v("QuestSuggestedTeamSize", QuestSuggestedTeamSize);
        v("QuestLevelsCount", QuestLevelsCount);
        v("IsMakerQuest", IsMakerQuest);
        v("QuestVersion", QuestVersion);
        v("QuestVersionDate", QuestVersionDate);
        v("DownloadsCount", DownloadsCount);
        v("RatingsCount", RatingsCount);
        v("RatingsAvgValue", RatingsAvgValue);
        v("RatingIndicator", RatingIndicator);
        v("IsMakerVerified", IsMakerVerified);
        v("IsLevelsAutoGen", IsLevelsAutoGen);
        v("IsMakerFeatured", IsMakerFeatured);
        v("IsDownloaded", IsDownloaded);
        v("IsNewVersion", IsNewVersion);
        v("DownloadDate", DownloadDate);
        v.Property("IsTestVersion", [this] { return IsTestVersion(); });
        v.Property("QuestVersionDateLocal", [this] { return QuestVersionDateLocal(); });
    }
};
