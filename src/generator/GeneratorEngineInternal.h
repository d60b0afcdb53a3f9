#pragma once
#include <algorithm>
#include <memory>

#include "core/records/EditorItem.h"

// Helpers that several of the generator engine's definition files share; nothing outside the engine uses them.
namespace generator_engine_detail {

using ItemType = EditorItem::EditorItemTypes;

inline const char* const PATH_TILE = "tile001";

inline bool HasName(const std::shared_ptr<EditorItem>& item, const char* prefix) {
    return item && item->Name.starts_with(prefix);
}

inline int SpanOf(int squares) { return std::max(squares, 1); }

}  // namespace generator_engine_detail
