/*
 * Walks the meshes of the current scene and turns each material problem into a log line. Start
 * only prints what CheckScene gathers, so the findings can also be had without logging.
 */
#include "board/MaterialChecker.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshComponent.h"

namespace {

// What is wrong with a renderer's material; empty when nothing is.
std::string Problem(const eng::Material* material) {
    // The order matters: the later tests read the material, and the first problem found is the one
    // reported. An empty texture path is no fault.
    if (!material) return "no material";
    if (!eng::MaterialLibrary::Instance().IsDefined(material->Name)) return "undefined material";
    if (!material->TexturePath.empty() && !eng::Resources::Resolve(material->TexturePath, {".png", ".jpg", ".jpeg"}))
        return "missing picture " + material->TexturePath;
    return {};
}

} // namespace

void MaterialChecker::Start() {
    eng::Log::Info("====== MaterialChecker START ======");
    for (const std::string& line : CheckScene()) eng::Log::Warning(line);
    eng::Log::Info("====== MaterialChecker END ======");
}

std::vector<std::string> MaterialChecker::CheckScene() {
    std::vector<std::string> lines;
    // Without a current world the result is an empty list.
    if (!eng::World::HasCurrent()) return lines;
    for (eng::GameObject* root : eng::World::Current().Roots()) {
        for (eng::MeshComponent* renderer : root->GetComponentsInChildren<eng::MeshComponent>(true)) {
            const eng::Material* material = renderer->SharedMaterial.get();
            const std::string problem = Problem(material);
            if (problem.empty()) continue;
            // A mesh without a material leaves the name blank, as in "Door -- =no material".
            lines.push_back(renderer->Owner()->Name() + " -- " + (material ? material->Name : std::string()) + "=" +
                            problem);
        }
    }
    return lines;
}
