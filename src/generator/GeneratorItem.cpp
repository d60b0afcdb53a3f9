/*
 * Recognises corridor blocks by template name, for an item itself and for the items it connects to
 * directly.
 */
#include "generator/GeneratorItem.h"

bool GeneratorItem::IsCorridorName(const std::string& name) { return name.starts_with("xcor"); }

// An entry without a template is no corridor.
bool GeneratorItem::IsCorridor() const { return item && IsCorridorName(item->Name); }

bool GeneratorItem::HasCorridorConnection() const {
    for (const GenConnection& connection : Connections)
        if (connection.Item && connection.Item->IsCorridor()) return true;
    return false;
}
