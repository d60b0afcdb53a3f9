/*
 * Keeps two program-wide tables keyed by resource path, one of object builders and one of shared
 * materials, and probes the disk for sound clips. Entries must be registered before they are
 * looked up, and a later registration under the same path replaces the earlier one.
 */
#include "board/BoardTemplates.h"

#include <filesystem>
#include <map>

namespace {

// The table is created on first use, so registering during static initialization works in any
// order.
std::map<std::string, BoardTemplates::Builder>& Templates() {
    static std::map<std::string, BoardTemplates::Builder> templates;
    return templates;
}

std::map<std::string, std::shared_ptr<eng::Material>>& Materials() {
    static std::map<std::string, std::shared_ptr<eng::Material>> materials;
    return materials;
}

} // namespace

void BoardTemplates::Register(const std::string& path, Builder builder) { Templates()[path] = std::move(builder); }

bool BoardTemplates::Exists(const std::string& path) { return Templates().contains(path); }

eng::GameObject* BoardTemplates::Instantiate(const std::string& path) {
    const auto found = Templates().find(path);
    return found == Templates().end() ? nullptr : found->second();
}

void BoardTemplates::RegisterMaterial(const std::string& path, std::shared_ptr<eng::Material> material) {
    Materials()[path] = std::move(material);
}

std::shared_ptr<eng::Material> BoardTemplates::FindMaterial(const std::string& path) {
    const auto found = Materials().find(path);
    return found == Materials().end() ? nullptr : found->second;
}

bool BoardTemplates::ClipExists(const std::string& path) {
    const std::filesystem::path base = std::filesystem::path(DEEPWARD_DEFAULT_ASSETS_DIR) / path;
    for (const char* extension : {".ogg", ".wav"}) {
        // With an error code, a failed file query counts as not found instead of throwing.
        // Extensions are appended, so "a/b.c" is tried as "a/b.c.ogg".
        std::error_code error;
        if (std::filesystem::exists(base.string() + extension, error)) return true;
    }
    return false;
}

void BoardTemplates::Clear() {
    Templates().clear();
    Materials().clear();
}
