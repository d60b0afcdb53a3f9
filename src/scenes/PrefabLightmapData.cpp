/*
 * Copies the entries whose renderer is set into applied_ once and searches that copy in order;
 * later edits to m_RendererInfo do not reach it.
 */
#include "scenes/PrefabLightmapData.h"

#include "engine/scene3d/MeshComponent.h"

void PrefabLightmapData::Awake() {
    if (isAppliedAutomatically) ApplyLightmaps();
}

void PrefabLightmapData::ApplyLightmaps() {
    if (isLightmapApplied) return;
    for (const auto& info : m_RendererInfo)
        if (info.renderer) applied_.push_back(info);
    isLightmapApplied = true;
}

const PrefabLightmapData::RendererInfo* PrefabLightmapData::AppliedTo(const eng::MeshComponent* renderer) const {
    for (const auto& info : applied_)
        if (info.renderer == renderer) return &info;
    return nullptr;
}
