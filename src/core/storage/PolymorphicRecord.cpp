/*
 * Keeps one process-wide pair of maps, from name to factory and from C++ type to name. Add fills
 * both; Create and NameOf only look things up and throw RecordError on a miss.
 */
#include "core/storage/PolymorphicRecord.h"

#include <map>
#include <typeindex>

#include "core/EnumNames.h"

namespace {

struct Registry {
    std::map<std::string, RecordTypes::Factory, std::less<>> byName;
    std::map<std::type_index, std::string> byType;
};

// Built on first use, so registrations from any static initialiser find it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void RecordTypes::Add(const std::type_info& type, std::string name, Factory factory) {
    auto& registry = TheRegistry();
    // The name is copied here and moved below; swapped, byType would store a moved-from string.
    // Registering a type or name again overwrites its earlier entry.
    registry.byType[std::type_index(type)] = name;
    registry.byName[std::move(name)] = std::move(factory);
}

std::shared_ptr<PolymorphicRecord> RecordTypes::Create(std::string_view name) {
    const auto& byName = TheRegistry().byName;
    const auto found = byName.find(name);
    if (found == byName.end()) throw RecordError("unknown record type \"" + std::string(name) + "\"");
    return found->second();
}

const std::string& RecordTypes::NameOf(const std::type_info& type) {
    const auto& byType = TheRegistry().byType;
    const auto found = byType.find(std::type_index(type));
    if (found == byType.end()) throw RecordError(std::string("record class not registered: ") + type.name());
    return found->second;
}
