#include "board/IGameSceneCallbacks.h"

namespace {
std::shared_ptr<IGameSceneCallbacks>& Installed() {
    static std::shared_ptr<IGameSceneCallbacks> scene = std::make_shared<IGameSceneCallbacks>();
    return scene;
}
} // namespace

IGameSceneCallbacks& IGameSceneCallbacks::Current() { return *Installed(); }

void IGameSceneCallbacks::Install(std::shared_ptr<IGameSceneCallbacks> scene) {
    Installed() = scene ? std::move(scene) : std::make_shared<IGameSceneCallbacks>();
}
