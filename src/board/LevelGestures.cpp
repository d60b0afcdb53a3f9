/*
 * Turns touch events into scene actions and camera input. Enabling the component subscribes its
 * handlers and narrows picking; disabling or destroying it undoes both. Tap handlers resolve the
 * picked object to a square and run their rules inside Dispatch, which reports errors to the
 * scene. Camera handlers write into the shared camera input and mark the level's input dirty, and
 * Update uses that mark to decide whether the input survives the frame.
 */
#include "board/LevelGestures.h"

#include <array>
#include <exception>

#include <glm/geometric.hpp>

#include "board/CameraEngine.h"
#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelHelper.h"
#include "board/LevelMoves.h"
#include "board/LevelSquareVisual.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacter.h"
#include "engine/input/Gesture.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/ui/EventSystem.h"

namespace {
using Marks = HighlightStatuses;
using GestureEvent = eng::Event<const eng::Gesture&>;

IGameSceneCallbacks& Scene() { return IGameSceneCallbacks::Current(); }

// Pairs an event member with the handler member it feeds, so subscribing and unsubscribing can
// walk one table.
struct Subscription {
    GestureEvent eng::EventSystem::*event;
    void (LevelGestures::*handler)(const eng::Gesture&);
};
// An entry's index is also its index in tokens, so a new gesture needs both arrays enlarged
// together.
constexpr std::array<Subscription, 5> SUBSCRIPTIONS{{
    {&eng::EventSystem::SimpleTap, &LevelGestures::On_SimpleTap},
    {&eng::EventSystem::DoubleTap, &LevelGestures::On_DoubleTap},
    {&eng::EventSystem::Pinch, &LevelGestures::On_Pinch},
    {&eng::EventSystem::Twist, &LevelGestures::On_Twist},
    {&eng::EventSystem::Drag, &LevelGestures::On_Drag},
}};

// The event system if there is one; never creates it (the board may go after it at the end of a run).
eng::EventSystem* ExistingEventSystem() {
    return eng::World::HasCurrent() ? eng::World::Current().FindObjectOfType<eng::EventSystem>(true) : nullptr;
}

// A monster is tapped for selection only once it has joined the game; until then its square acts as empty.
bool IsSelectable(const LevelCharacter& character) {
    // Characters that are not monsters pass at once; a monster that is not an Enemy object is
    // refused.
    if (!character.IsMonster()) return true;
    const auto* enemy = dynamic_cast<const Enemy*>(&character);
    return enemy && enemy->IsInPlay;
}

bool IsDisabledExit(const LevelItem* item) {
    return item && item->ItemType == GVConsts::LevelItemTypes::exit && item->IsExitDisabled();
}
}  // namespace

void LevelGestures::Awake() {
    // Reuses the Level on the same object or adds one, because the handlers and UpdateInput
    // dereference level without a check.
    level = Owner()->GetComponent<Level>();
    if (!level) level = Owner()->AddComponent<Level>();
}

void LevelGestures::OnEnable() { RegisterGestures(); }
void LevelGestures::OnDisable() { UnregisterGestures(); }
void LevelGestures::OnDestroy() { UnregisterGestures(); }
void LevelGestures::Update() { UpdateInput(); }

void LevelGestures::RegisterGestures() {
    // A second pass would subscribe the handlers twice and save the already narrowed mask as the
    // one to restore.
    if (isRegistered) return;
    eng::EventSystem& events = eng::EventSystem::Instance();
    for (std::size_t i = 0; i < SUBSCRIPTIONS.size(); ++i) {
        const auto handler = SUBSCRIPTIONS[i].handler;
        // The stored lambda captures this, so the token has to be removed before the component
        // goes away.
        tokens[i] = (events.*SUBSCRIPTIONS[i].event).Add(this, [this, handler](const eng::Gesture& g) { (this->*handler)(g); });
    }
    // A tap finds the square under a figure or an item: only the squares' own layer is picked.
    previousPickMask = events.PickMask;
    events.PickMask = eng::Layers::Bit(eng::Layers::Define("RAYCAST"));
    isRegistered = true;
}

void LevelGestures::UnregisterGestures() {
    if (!isRegistered) return;
    // Cleared before the event system is looked up, so the component counts as unregistered even
    // if that system is gone, and OnDestroy after OnDisable does nothing.
    isRegistered = false;
    eng::EventSystem* events = ExistingEventSystem();
    if (!events) return;
    for (std::size_t i = 0; i < SUBSCRIPTIONS.size(); ++i) (events->*SUBSCRIPTIONS[i].event).Remove(tokens[i]);
    events->PickMask = previousPickMask;
}

// --- taps

LevelSquare* LevelGestures::GetSquare(const eng::Gesture& gesture) {
    eng::GameObject* picked = gesture.PickedObject.Get();
    // Null covers a tap that hit nothing as well as an object without a square visual; both tap
    // handlers then ignore the gesture.
    if (!picked) return nullptr;
    const auto* visual = picked->GetComponent<LevelSquareVisual>();
    return visual ? visual->Square : nullptr;
}

template <class Fn>
void LevelGestures::Dispatch(Fn&& action) {
    // Exceptions derived from std::exception stop here and do not reach the event system; other
    // thrown types pass through.
    try {
        action();
    } catch (const std::exception& e) {
        Scene().HandleException(e.what());
    }
}

void LevelGestures::On_SimpleTap(const eng::Gesture& gesture) {
    if (LevelSquare* square = GetSquare(gesture)) OnSquareTapped(*square, 0.0f);
}

void LevelGestures::On_DoubleTap(const eng::Gesture& gesture) {
    if (LevelSquare* square = GetSquare(gesture)) OnSquareDoubleTapped(*square);
}

void LevelGestures::OnSquareTapped(LevelSquare& square, float /*waitTime*/) {
    Dispatch([&] {
        if (!Scene().IsPlayerTurn()) return;
        const Marks mark = square.HighlightStatus();
        // A copy: the scene's action may take the character off the square.
        const std::shared_ptr<LevelCharacter> character = square.Character;
        // Order matters: a pending spell or item pass wins over selection, so tapping a hero on a
        // Spell square casts on that hero instead of selecting it. A character that is not playing
        // is skipped and the square is treated as empty.
        if (character && character->IsPlaying()) {
            if (mark == Marks::Spell) return Scene().CastSpellOnTarget(*character);
            if (mark == Marks::ItemPass) return Scene().PassItemToTarget(*character);
            if (IsSelectable(*character)) return Scene().SelectCharacter(*character, false);
        }
        // A disabled exit marked for movement does not move the hero; the tap falls through to the
        // cancel step below.
        if (mark == Marks::Movement && !IsDisabledExit(square.Item.get())) return Scene().MoveCharacter(square);
        // Read from the level rather than the tapped square, since the tap that cancels lands on a
        // square without a usable mark.
        const bool isTargetPending = level->HighlightStatus == LevelHighlightStatuses::Spells ||
                                     level->HighlightStatus == LevelHighlightStatuses::Items;
        // Tapping anywhere else drops the pending spell or pass and shows the hero's actions again.
        if (LevelCharacter* hero = Scene().GetSelectedHero(); hero && isTargetPending)
            LevelMoves::HighlightPlayerActions(*level, *hero);
    });
}

void LevelGestures::OnSquareDoubleTapped(LevelSquare& square) {
    Dispatch([&] {
        if (!Scene().IsPlayerTurn()) return;
        const Marks mark = square.HighlightStatus();
        // Shared copies keep the item and character alive while the scene acts, even if the action
        // removes them from the square.
        const std::shared_ptr<LevelItem> item = square.Item;
        const std::shared_ptr<LevelCharacter> character = square.Character;
        switch (mark) {
            case Marks::Search:
            case Marks::SearchFull:
            case Marks::Key:
                // The helper returns false for null, so the dereference after it has an item. The
                // trap test below relies on the same rule.
                if (LevelHelper::IsSearchableItem(item.get())) Scene().SearchItem(*item);
                break;
            case Marks::Disarm:
                if (LevelHelper::IsItemTrap(item.get()) && item->IsVisibleToHeroes()) Scene().DisarmTrap(*item);
                break;
            case Marks::Attack:
            case Marks::RangeAttack:
            case Marks::WandAttack:
                // The mark alone is not enough: the square must still hold a monster that is
                // playing.
                if (character && character->IsPlaying() && character->IsMonster())
                    Scene().AttackEnemy(*character, LevelHelper::GetAttackAnimationByHighlight(mark),
                                        LevelHelper::GetAttackTypeByHighlight(mark));
                break;
            case Marks::Lock: Scene().ShowToastMessage("gameChestLocked", LOCKED_TOAST_SECONDS, true); break;
            default: break;
        }
    });
}

// --- camera gestures

void LevelGestures::On_Pinch(const eng::Gesture& gesture) {
    eng::CameraInput* input = CameraEngine::PlayerInput();
    // Without a camera input, or with no change in pinch, nothing is marked dirty.
    if (!input || gesture.DeltaPinch == 0.0f) return;
    // A pinch change of 100 gives a zoom step of 0.2.
    input->Zoom(gesture.DeltaPinch * PINCH_ZOOM_FACTOR);
    input->Slots[PINCH_SLOT].IsValid = false;
    // Without this mark the next UpdateInput would drop the zoom just written.
    level->SetInputDirty();
}

void LevelGestures::On_Twist(const eng::Gesture& gesture) {
    eng::CameraInput* input = CameraEngine::PlayerInput();
    // A valid rotate slot blocks the twist, so the two sources do not both turn the camera.
    if (!input || gesture.TwistAngle == 0.0f || input->Slots[ROTATE_SLOT].IsValid) return;
    input->Rotate({gesture.TwistAngle * TWIST_ROTATE_FACTOR, 0.0f});
    level->SetInputDirty();
}

void LevelGestures::On_Drag(const eng::Gesture& gesture) {
    eng::CameraInput* input = CameraEngine::PlayerInput();
    // Two-finger movement belongs to pinch and twist and must not pan as well.
    if (!input || gesture.FingerCount != 1) return;
    // Compares squared lengths to avoid a root: 1e-10 stands for a movement of 1e-5. Returning
    // here also keeps a resting finger from releasing the followed character.
    if (glm::dot(gesture.DeltaPosition, gesture.DeltaPosition) < MIN_DRAG_SQUARED) return;
    // The factor is negative: a drag of (10, 0) becomes a move of (-0.6, 0).
    input->Move(gesture.DeltaPosition * DRAG_MOVE_FACTOR);
    // Panning takes the view from the character it followed, which would pull it straight back.
    if (eng::CameraRig* rig = CameraEngine::Rig()) rig->Target.Reset();
    level->SetInputDirty();
}

void LevelGestures::ResetCameraInput() {
    if (eng::CameraRig* rig = CameraEngine::Rig()) rig->Input.Reset();
}

void LevelGestures::UpdateInput() {
    // Input marked dirty survives this one update. The flag is then cleared, so the following
    // update resets the input unless something marks it again.
    if (!level->isInputDirty) ResetCameraInput();
    level->isInputDirty = false;
}
