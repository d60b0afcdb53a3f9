/*
 * Turns the list reply into quest entries: records are split at "|", each record at "#", and
 * fields are read by position. A bad record costs only itself, so once the common checks pass the
 * result is a success, even with an empty list.
 */
#include "online/ListLevelsParser.h"

#include "online/CommonParser.h"
#include "online/PCConsts.h"
#include "online/PCHelper.h"

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

ListLevelsSingleResult ParseRecord(const std::string& record) {
    ListLevelsSingleResult entry;
    // Empty fields are kept here, because dropping one would shift the fields after it to wrong
    // positions.
    const auto f = CommonParser::Split(record, PCConsts::STD_SEPARATOR[0], false);
    // Index 18 is the highest one read, so a record needs at least 19 fields; a shorter one
    // returns the default entry.
    if (f.size() <= 18) return entry;
    const auto flag = [](const std::string& field) { return PCHelper::ConvertServerToLong(field) != 0; };
    entry.QuestId = f[0];
    entry.QuestStatus = f[1];
    entry.QuestTitle = f[2];
    entry.QuestSupportedCultures = f[3];
    entry.QuestAuthor = f[4];
    entry.QuestDifficulty = f[5];
    entry.QuestSuggestedTeamSize = PCHelper::ConvertServerToInt(f[6]);
    entry.QuestLevelsCount = PCHelper::ConvertServerToInt(f[7]);
    entry.IsMakerQuest = flag(f[9]);  // field 8 is a flag the client does not use
    entry.QuestVersion = PCHelper::ConvertServerToInt(f[10]);
    entry.QuestVersionDate = f[11];
    entry.DownloadsCount = PCHelper::ConvertServerToInt(f[12]);
    entry.RatingsCount = PCHelper::ConvertServerToInt(f[13]);
    entry.RatingsAvgValue = PCHelper::ConvertServerToDouble(f[14]);
    entry.RatingIndicator = PCHelper::ConvertServerToInt(f[15]);
    entry.IsMakerVerified = flag(f[16]);
    entry.IsLevelsAutoGen = flag(f[17]);
    entry.IsMakerFeatured = flag(f[18]);
    return entry;
}

} // namespace

ListLevelsResult ListLevelsParser::ParseResult(const std::string& content) {
    ListLevelsResult result;
    if (!CommonParser::ParseCommon(content, result, PCConsts::MAX_RESPONSE_SIZE_LEV2)) return result;
    // The no-data code is no error: the list stays empty and IsOk is still set.
    if (content != PCConsts::LIST_LEVELS_RESULT_NO_DATA) {
        for (const auto& record : CommonParser::Split(content, PCConsts::LINE_SEPARATOR[0], true)) {
            // Catches what `dropEmpty` does not, such as a line break after the last "|".
            if (IsBlank(record)) continue;
            ListLevelsSingleResult entry = ParseRecord(record);
            // The id names a file of the store: an entry without a usable one (a short record too) is left out.
            if (PCHelper::IsValidQuestId(entry.QuestId)) result.Results.push_back(std::move(entry));
        }
    }
    result.IsOk = true;
    return result;
}
