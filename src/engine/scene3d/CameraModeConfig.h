#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace eng {

// The settings of one camera mode, read from a JSON file:
//   { "Mode": 1, "Name": "Strategy", "Sections": { "GameConfig": { "Distance": 14, "MapSize": [10, 8], ... } } }
// Values live in named sections; one section is current (the game picks "GameConfig"). Known keys, all optional:
//   Distance, MinDistance, MaxDistance, Pitch, MinPitch, MaxPitch, Yaw (degrees), ZoomSpeed, RotateSpeed,
//   MoveSpeed, FollowSharpness (per second; 0 jumps), FollowTarget (bool), MapSize, MapCenter ([x, z] bounds of
//   the focus point), TargetOffset ([x, y, z]).
class CameraModeConfig {
public:
    int Mode = 0;
    std::string Name;

    // Null on a missing or malformed file (logged).
    static std::optional<CameraModeConfig> Load(const std::filesystem::path& file);
    static std::optional<CameraModeConfig> FromJson(const nlohmann::json& json);

    // Makes a section current, creating it empty when missing.
    void UseSection(const std::string& section);
    const std::string& CurrentSection() const { return section_; }

    float GetFloat(const std::string& key, float fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    std::optional<glm::vec2> GetVector2(const std::string& key) const;
    std::optional<glm::vec3> GetVector3(const std::string& key) const;
    void SetFloat(const std::string& key, float value);
    void SetVector2(const std::string& key, const glm::vec2& value);

private:
    const nlohmann::json* Value(const std::string& key) const;
    nlohmann::json sections_ = nlohmann::json::object();
    std::string section_ = "Default";
};

} // namespace eng
