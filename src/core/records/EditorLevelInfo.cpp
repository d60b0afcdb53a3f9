/*
 * Gives a newly constructed level its own id and returns its current texts by reference into
 * TranslatedItems.
 */
#include "core/records/EditorLevelInfo.h"

#include "engine/core/Random.h"

EditorLevelInfo::EditorLevelInfo() : LevelUniqueId(eng::Uuid::NewV4()) {}

const EditorQuestTranslatedData& EditorLevelInfo::GetCurrentTranslatedData() const {
    return EditorQuestTranslatedData::FindCurrent(TranslatedItems);
}
