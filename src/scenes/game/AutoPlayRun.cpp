#include "scenes/game/AutoPlayRun.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/LevelHelper.h"
#include "board/LevelTurns.h"
#include "characters/Hero.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "core/GVGameContext.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/UIAnimation.h"
#include "scenes/SceneFader.h"
#include "scenes/game/GameScene.h"

std::vector<std::shared_ptr<LevelCharacter>> AutoPlayRun::CreateDefaultParty() {
    using T = GVConsts::HeroesTypes;
    std::vector<std::shared_ptr<LevelCharacter>> party;
    for (T type : {T::barbarian, T::dwarf, T::wizard, T::paladin}) {
        auto hero = std::make_shared<Hero>(type);
        hero->InitStats();
        hero->SetCurrentHealthPoints(hero->GetMaxHealthPoints());
        party.push_back(hero);
    }
    return party;
}

AutoPlayStats AutoPlayRun::PlayGenerated(eng::Runtime& runtime, uint32_t seed) {
    GVGameContext::Rnd.Seed(seed);
    eng::Random::SeedLooks(seed);
    EditorLevelInfo levelInfo;
    LevelHelper::LoadRandomLevel(levelInfo);
    if (levelInfo.MapItems.empty()) {
        AutoPlayStats failed;
        failed.Finished = true;
        failed.Outcome = AutoPlayStats::Outcomes::NoExit;
        return failed;
    }
    return Play(runtime, levelInfo);
}

AutoPlayStats AutoPlayRun::Play(eng::Runtime& runtime, const EditorLevelInfo& levelInfo,
                                std::shared_ptr<EditorQuestInfo> quest) {
    return Run(runtime, [&](GameScene& scene) { scene.SetLevel(std::move(quest), levelInfo, CreateDefaultParty()); });
}

AutoPlayStats AutoPlayRun::PlayCurrentSlot(eng::Runtime& runtime) { return Run(runtime, nullptr); }

int AutoPlayRun::FramesToRunThrough(const eng::Runtime& runtime, const GameScene& scene, long framesLeft) {
    // A window's frames are all drawn; a walk's and a widget animation's end on the frame they always did.
    if (runtime.GetBackend() || eng::UIAnimation::PlayingCount() > 0 || SceneFader::IsAnyFading()) return 1;
    if (scene.turns && scene.turns->IsAnyWalkerBusy()) return 1;
    const std::optional<double> due = runtime.SecondsUntilDue();
    if (!due) return 1;
    // The frames before the one on which the next call, routine or destroy falls due: stepped one by one, each
    // would only move the looks.
    const double whole = std::floor(*due / static_cast<double>(FRAME_SECONDS));
    return static_cast<int>(std::clamp(whole, 1.0, static_cast<double>(std::min<long>(framesLeft, 1L << 20))));
}

AutoPlayStats AutoPlayRun::Run(eng::Runtime& runtime, const std::function<void(GameScene&)>& prepare) {
    // The board reads its camera bounds from the camera modes, even with nothing drawn.
    eng::GameObject* camera = eng::GameObject::Create("Camera");
    auto* rig = camera->AddComponent<eng::CameraRig>();
    rig->LoadModes(eng::Resources::Folder() / "Cameras");
    // With nothing drawn, the camera need not glide after the heroes frame by frame.
    if (!runtime.GetBackend()) rig->SetEnabled(false);
    eng::GameObject* object = eng::GameObject::Create("GameScene");
    auto* scene = object->AddComponent<GameScene>();
    if (prepare) prepare(*scene);
    scene->IsAutoPlayRequested = true;
    for (long frame = 0; frame < MAX_FRAMES && !scene->IsAutoPlayFinished() && !runtime.IsQuitting();) {
        const int frames = FramesToRunThrough(runtime, *scene, MAX_FRAMES - frame);
        runtime.Step(FRAME_SECONDS, frames);
        frame += frames;
    }
    AutoPlayStats stats = scene->AutoPlayResult();
    if (!stats.Finished) {
        stats.Finished = true;
        stats.Outcome = AutoPlayStats::Outcomes::TurnLimit;
    }
    eng::Destroy(object);
    eng::Destroy(camera);
    runtime.Step(0.0f);
    return stats;
}
