/*
 * Finds named mount points below the owning object and hangs an item by its first point on one of
 * a figure's.
 */
#include "characters/CharacterMountPoints.h"

#include "engine/objects/GameObject.h"
#include "engine/scene3d/MountPoint.h"

eng::GameObject* CharacterMountPoints::GetPoint(std::size_t index) const {
    if (index >= Points.size()) return nullptr;
    return eng::MountPoint::FindPoint(Owner(), Points[index]);
}

bool CharacterMountPoints::Connect(eng::GameObject* item, std::size_t index) const {
    auto* itemPoints = item ? item->GetComponentInChildren<CharacterMountPoints>() : nullptr;
    // An owner with a single point counts as an item itself, so nothing can be hung on it.
    if (!itemPoints || itemPoints->Points.empty() || Points.size() <= 1) return false;
    return eng::MountPoint::Attach(item, GetPoint(index), itemPoints->GetPoint(0));
}
