/*
 * Parses camera settings out of JSON and answers typed lookups in the current section. Load reads
 * the file and hands the parsed value to FromJson, which checks its structure; the getters then go
 * through Value and check the type at each read. A wrong type in one setting therefore costs that
 * setting and not the whole config.
 */
#include "engine/scene3d/CameraModeConfig.h"

#include <fstream>

#include "engine/core/Log.h"

namespace eng {

std::optional<CameraModeConfig> CameraModeConfig::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Camera config not found: " + file.string());
        return std::nullopt;
    }
    // With exceptions off, a syntax error yields a discarded value; FromJson refuses it because it
    // is not an object, so both kinds of failure end in the log line below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    auto config = FromJson(json);
    if (!config) Log::Error("Camera config unreadable: " + file.string());
    return config;
}

std::optional<CameraModeConfig> CameraModeConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    CameraModeConfig config;
    const auto mode = json.find("Mode");
    // Mode is the one required key and must be written as an integer: 2 passes, 2.0 does not.
    if (mode == json.end() || !mode->is_number_integer()) return std::nullopt;
    config.Mode = mode->get<int>();
    if (const auto name = json.find("Name"); name != json.end() && name->is_string()) config.Name = *name;
    if (const auto sections = json.find("Sections"); sections != json.end()) {
        if (!sections->is_object()) return std::nullopt;
        // Entries that are not objects are skipped, which keeps each stored section an object that
        // lookups can search.
        for (const auto& [key, value] : sections->items())
            if (value.is_object()) config.sections_[key] = value;
    }
    // Keys are sorted, so the first is alphabetical and not first in the file: "GameConfig" is
    // chosen over "Menu" in either order. Without sections the name stays "Default".
    if (!config.sections_.empty()) config.section_ = config.sections_.begin().key();
    return config;
}

void CameraModeConfig::UseSection(const std::string& section) {
    section_ = section;
    if (!sections_.contains(section)) sections_[section] = nlohmann::json::object();
}

const nlohmann::json* CameraModeConfig::Value(const std::string& key) const {
    const auto s = sections_.find(section_);
    if (s == sections_.end()) return nullptr;
    const auto v = s->find(key);
    return v == s->end() ? nullptr : &*v;
}

float CameraModeConfig::GetFloat(const std::string& key, float fallback) const {
    const auto* v = Value(key);
    // Integers count as numbers, so a plain 14 in the file reads as 14.0.
    return v && v->is_number() ? v->get<float>() : fallback;
}

bool CameraModeConfig::GetBool(const std::string& key, bool fallback) const {
    const auto* v = Value(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::optional<glm::vec2> CameraModeConfig::GetVector2(const std::string& key) const {
    const auto* v = Value(key);
    if (!v || !v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) return std::nullopt;
    return glm::vec2((*v)[0].get<float>(), (*v)[1].get<float>());
}

std::optional<glm::vec3> CameraModeConfig::GetVector3(const std::string& key) const {
    const auto* v = Value(key);
    if (!v || !v->is_array() || v->size() != 3) return std::nullopt;
    for (const auto& e : *v)
        if (!e.is_number()) return std::nullopt;
    return glm::vec3((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>());
}

// Indexing creates the section and the key when they are missing, so setting works even before a
// section exists. The change stays in memory.
void CameraModeConfig::SetFloat(const std::string& key, float value) { sections_[section_][key] = value; }

void CameraModeConfig::SetVector2(const std::string& key, const glm::vec2& value) {
    sections_[section_][key] = nlohmann::json::array({value.x, value.y});
}

} // namespace eng
