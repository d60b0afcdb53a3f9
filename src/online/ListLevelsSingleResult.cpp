#include "online/ListLevelsSingleResult.h"

#include "online/PCHelper.h"

ListLevelsSingleResult::DateTime ListLevelsSingleResult::QuestVersionDateLocal() const {
    return PCHelper::ConvertServerToLocalDate(QuestVersionDate);
}
