/*
 * Gives a newly constructed quest its own id and returns its current texts by reference into
 * TranslatedItems.
 */
#include "core/records/EditorQuestInfo.h"

#include "engine/core/Random.h"

EditorQuestInfo::EditorQuestInfo() : QuestId(eng::Uuid::NewV4()) {}

const EditorQuestTranslatedData& EditorQuestInfo::GetCurrentTranslatedData() const {
    return EditorQuestTranslatedData::FindCurrent(TranslatedItems);
}
