/*
 * Runs one named animation at a time as a blend between two poses, one of which is the rest pose.
 * Play looks up the curve, picks the direction and applies the first pose; Update then advances
 * the time until Complete applies the last pose and tells the listeners. current_ doubles as the
 * playing flag, and SetCurrent keeps the shared count in step with it.
 */
#include "engine/ui/UIAnimation.h"

#include <algorithm>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

struct Curve {
    bool IsIn;
    float FromScale, FromAlpha;
    glm::vec2 FromOffset; // for in-animations; out-animations run the same curve backwards
};

const std::map<std::string, Curve>& Curves() {
    static const std::map<std::string, Curve> curves = {
        {"ZoomIn", {true, 0.0f, 0.0f, {0, 0}}},         {"ZoomOut", {false, 0.0f, 0.0f, {0, 0}}},
        {"FadeIn", {true, 1.0f, 0.0f, {0, 0}}},         {"FadeOut", {false, 1.0f, 0.0f, {0, 0}}},
        {"SlideInLeft", {true, 1.0f, 1.0f, {-1, 0}}},   {"SlideOutLeft", {false, 1.0f, 1.0f, {-1, 0}}},
        {"SlideInRight", {true, 1.0f, 1.0f, {1, 0}}},   {"SlideOutRight", {false, 1.0f, 1.0f, {1, 0}}},
        {"SlideInTop", {true, 1.0f, 1.0f, {0, -1}}},    {"SlideOutTop", {false, 1.0f, 1.0f, {0, -1}}},
        {"SlideInBottom", {true, 1.0f, 1.0f, {0, 1}}},  {"SlideOutBottom", {false, 1.0f, 1.0f, {0, 1}}},
    };
    return curves;
}

// Ease-out cubic coming in, ease-in cubic going out: motion is quick near the visible state.
float Eased(bool isIn, float t) {
    // Halfway through, at t = 0.5, an in-animation has covered 0.875 of its way and an
    // out-animation 0.125.
    if (isIn) return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    return t * t * t;
}

// Slides move by the canvas size, so an out-animation always leaves the screen whatever the widget's place.
glm::vec2 SlideDistance(const GameObject* o) {
    const auto* canvas = o->GetComponentInParent<Canvas>();
    return canvas ? canvas->CanvasRect().Size() : Canvas::ScreenSize();
}

} // namespace

bool UIAnimation::IsKnown(const std::string& name) { return Curves().count(name) > 0; }

void UIAnimation::SetRestPosition(glm::vec2 position) {
    rest_ = position;
    hasRest_ = true;
}

bool UIAnimation::Play(const std::string& name, float seconds, std::function<void()> onDone) {
    const auto it = Curves().find(name);
    if (it == Curves().end()) return false;
    // Drops a running animation's onDone without calling it, and its Completed is not raised.
    Stop();
    const Curve& c = it->second;
    const Pose away{c.FromScale, c.FromAlpha, c.FromOffset};
    const Pose rest{};
    // Taken only once: a later Play may start while the widget is slid away, and that position
    // must not become the rest position.
    if (!hasRest_)
        if (const auto* rt = Owner()->GetComponent<RectTransform>()) SetRestPosition(rt->AnchoredPosition);
    isIn_ = c.IsIn;
    from_ = c.IsIn ? away : rest;
    to_ = c.IsIn ? rest : away;
    SetCurrent(name);
    seconds_ = seconds;
    elapsed_ = 0.0f;
    onDone_ = std::move(onDone);
    // Applied now rather than at the next Update, so an in-animation does not first show the
    // widget at rest.
    ApplyPose(from_, to_, 0.0f);
    if (seconds <= 0.0f) Complete();
    return true;
}

void UIAnimation::ApplyPose(const Pose& from, const Pose& to, float t) {
    const float e = Eased(isIn_, t);
    GameObject* o = Owner();
    const float scale = from.Scale + (to.Scale - from.Scale) * e;
    o->localScale = glm::vec3(scale, scale, 1.0f);
    const float alpha = from.Alpha + (to.Alpha - from.Alpha) * e;
    auto* group = o->GetComponent<CanvasGroup>();
    if (!group && alpha < 1.0f) group = o->AddComponent<CanvasGroup>();
    if (group) group->Alpha = alpha;
    // Only slides touch the position. With SlideInLeft on a canvas 800 wide, x starts at rest -
    // 800 and is at rest - 100 when t = 0.5 (eased 0.875).
    if (auto* rt = o->GetComponent<RectTransform>(); rt && (from.Offset != glm::vec2(0.0f) || to.Offset != glm::vec2(0.0f)))
        rt->AnchoredPosition = rest_ + (from.Offset + (to.Offset - from.Offset) * e) * SlideDistance(o);
}

void UIAnimation::Complete() {
    ApplyPose(from_, to_, 1.0f);
    // The name is copied and the state cleared before any callback runs, so onDone may call Play
    // again without its new animation being wiped here.
    const std::string name = current_;
    SetCurrent({});
    auto done = std::move(onDone_);
    onDone_ = {};
    if (done) done();
    Completed.Raise(name);
}

void UIAnimation::Finish() {
    if (IsPlaying()) Complete();
}

UIAnimation::~UIAnimation() { SetCurrent({}); }

void UIAnimation::SetCurrent(const std::string& name) {
    // Counts only a change between empty and non-empty, so clearing twice, as when the destructor
    // follows Stop, subtracts once.
    if (current_.empty() != name.empty()) playing_ += name.empty() ? -1 : 1;
    current_ = name;
}

void UIAnimation::Stop() {
    SetCurrent({});
    onDone_ = {};
}

void UIAnimation::Rest() {
    Stop();
    GameObject* o = Owner();
    o->localScale = glm::vec3(1.0f);
    if (auto* group = o->GetComponent<CanvasGroup>()) group->Alpha = 1.0f;
    if (hasRest_)
        if (auto* rt = o->GetComponent<RectTransform>()) rt->AnchoredPosition = rest_;
}

void UIAnimation::Update() {
    if (!IsPlaying()) return;
    if (Runtime::HasCurrent()) Runtime::Current().KeepAwake();
    elapsed_ += Time::UnscaledDeltaTime();
    // Play completes at once for zero or negative seconds, so the division below has a positive
    // divisor.
    if (elapsed_ >= seconds_) Complete();
    else ApplyPose(from_, to_, elapsed_ / seconds_);
}

} // namespace eng
