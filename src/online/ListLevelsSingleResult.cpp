/*
 * Converts the version date text to local time on each call.
 */
#include "online/ListLevelsSingleResult.h"

#include "online/PCHelper.h"

DateTime ListLevelsSingleResult::QuestVersionDateLocal() const {
    return PCHelper::ConvertServerToLocalDate(QuestVersionDate);
}
