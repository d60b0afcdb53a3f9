#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// One shared quest as the service's list describes it; the base of a downloaded quest's entry. Members are in
// the order of the reply's fields, then the ones the client sets.
class ListLevelsSingleResult {
public:
    using DateTime = std::chrono::system_clock::time_point;

    std::optional<std::string> QuestId;
    std::optional<std::string> QuestStatus;
    std::optional<std::string> QuestTitle;  // "\'" stands for an apostrophe
    std::optional<std::string> QuestSupportedCultures;
    std::optional<std::string> QuestAuthor;
    std::optional<std::string> QuestDifficulty;
    int32_t QuestSuggestedTeamSize = 0;
    int32_t QuestLevelsCount = 0;
    bool IsMakerQuest = false;
    int32_t QuestVersion = 0;
    std::optional<std::string> QuestVersionDate;  // "yyyy-MM-dd HH:mm:ss", UTC
    int32_t DownloadsCount = 0;
    int32_t RatingsCount = 0;
    double RatingsAvgValue = 0;
    int32_t RatingIndicator = 0;
    bool IsMakerVerified = false;
    bool IsLevelsAutoGen = false;
    bool IsMakerFeatured = false;

    bool IsDownloaded = false;
    bool IsNewVersion = false;
    DateTime DownloadDate{};

    virtual ~ListLevelsSingleResult() = default;

    bool IsTestVersion() const { return QuestStatus && *QuestStatus == "TEST"; }
    // The version date in local time; the minimum date when it does not parse.
    DateTime QuestVersionDateLocal() const;
    // Entries are the same quest when their ids are equal.
    bool Equals(const ListLevelsSingleResult& other) const { return QuestId == other.QuestId; }
};
