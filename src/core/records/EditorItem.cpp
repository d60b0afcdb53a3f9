/*
 * Notifies the handlers without checking whether IsSelected really changed.
 */
#include "core/records/EditorItem.h"

void EditorItem::TriggerChanged() {
    if (!PropertyChanged.Empty()) PropertyChanged.Raise(*this, "IsSelected");
}
