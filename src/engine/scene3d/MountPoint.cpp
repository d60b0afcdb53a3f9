#include "engine/scene3d/MountPoint.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/objects/GameObject.h"

namespace eng {

GameObject* MountPoint::FindPoint(GameObject* root, const std::string& pointName) {
    if (!root || pointName.empty()) return root;
    return root->FindDescendant(pointName);
}

bool MountPoint::Attach(GameObject* item, GameObject* holderPoint, GameObject* itemPoint) {
    if (!item || !holderPoint || item->IsDestroyed() || holderPoint->IsDestroyed()) return false;
    if (!itemPoint) itemPoint = item;
    // The grip in the item's unscaled local space; the item is turned so the grip's axes match the holder's and
    // moved so the (scaled) grip lands on the holder's origin.
    const glm::mat4 gripInItem = glm::inverse(item->WorldMatrix()) * itemPoint->WorldMatrix();
    glm::vec3 gripScale(1.0f), gripPosition(0.0f), skew(0.0f);
    glm::vec4 perspective(0.0f);
    glm::quat gripRotation;
    glm::decompose(gripInItem, gripScale, gripRotation, gripPosition, skew, perspective);
    if (!item->SetParent(holderPoint, false)) return false;
    item->localRotation = glm::inverse(glm::normalize(gripRotation));
    item->localPosition = -(item->localRotation * (item->localScale * gripPosition));
    auto* mount = item->GetComponent<MountPoint>();
    if (!mount) mount = item->AddComponent<MountPoint>();
    mount->Holder = Ref<GameObject>(holderPoint);
    mount->ItemPointName = itemPoint == item ? std::string() : itemPoint->Name();
    return true;
}

} // namespace eng
