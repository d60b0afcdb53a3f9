/*
 * Checks numbers against inclusive bounds in two ways: Clamp corrects the value in place, while
 * Require leaves it alone and throws.
 */
#include "core/records/DataBounds.h"

#include "core/EnumNames.h"

bool DataBounds::Clamp(int& value, int low, int high) {
    if (value < low) value = low;
    else if (value > high) value = high;
    else return false;
    return true;
}

void DataBounds::Require(int64_t value, int64_t low, int64_t high, const std::string& what) {
    if (value < low || value > high)
        throw RecordError(what + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
                          std::to_string(high));
}

// With isCount false -5 passes; as a count it throws.
void DataBounds::RequireCounter(int value, const std::string& what, bool isCount) {
    Require(value, isCount ? 0 : -MAX_COUNTER, MAX_COUNTER, what);
}
