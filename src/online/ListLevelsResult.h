/*
 * Pairs the outcome of a list request with the quests found.
 */
#pragma once
#include <vector>

#include "online/BaseResult.h"
#include "online/ListLevelsSingleResult.h"

class ListLevelsResult : public BaseResult {
public:
    std::vector<ListLevelsSingleResult> Results;
};
