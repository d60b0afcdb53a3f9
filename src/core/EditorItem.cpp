#include "core/EditorItem.h"

void EditorItem::TriggerChanged() {
    // Handlers may detach others; call a copy.
    const auto handlers = PropertyChanged;
    for (const auto& handler : handlers) handler(*this, "IsSelected");
}
