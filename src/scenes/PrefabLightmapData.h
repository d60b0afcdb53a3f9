#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class MeshComponent;
}

// Baked light of a template's renderers, applied once. The engine lights every renderer itself, so applying
// only records each renderer's lightmap index and offset-scale on it.
class PrefabLightmapData : public BaseUI {
public:
    struct RendererInfo {
        eng::Ref<eng::MeshComponent> renderer;
        int lightmapIndex = -1;
        glm::vec4 lightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};
    };

    std::vector<RendererInfo> m_RendererInfo;
    bool isLightmapApplied = false;
    bool isAppliedAutomatically = false;

    // Only the first call does anything.
    void ApplyLightmaps();
    // What was applied to a renderer, or null.
    const RendererInfo* AppliedTo(const eng::MeshComponent* renderer) const;

protected:
    void Awake() override;

private:
    std::vector<RendererInfo> applied_;
};
