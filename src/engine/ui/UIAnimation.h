#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace eng {

// Named widget animations of scale, position and alpha on unscaled time: "ZoomIn", "ZoomOut", "FadeIn",
// "FadeOut", "SlideInLeft", "SlideInRight", "SlideInTop", "SlideInBottom" and the same four "SlideOut...".
// In-animations end at the widget's rest state (scale 1, alpha 1, the position it had when first animated);
// out-animations end away from it (slides one canvas size off) and stay there. Alpha goes through a CanvasGroup, added when missing.
class UIAnimation : public Component {
public:
    static constexpr float DEFAULT_SECONDS = 0.25f;

    Event<const std::string&> Completed;

    // Starts an animation, replacing a running one; onDone runs when it ends. False (nothing happens, onDone
    // not called) for an unknown name.
    bool Play(const std::string& name, float seconds = DEFAULT_SECONDS, std::function<void()> onDone = {});
    // Ends a running animation at once at its final state (with its completion); Stop leaves it where it is.
    void Finish();
    void Stop();
    // Stops and puts the widget back at its rest state (a window shown at once after an animated hide).
    void Rest();
    bool IsPlaying() const { return !current_.empty(); }
    // Animations playing now, in any runtime: their completions run callers' code on the frame they end.
    static int PlayingCount() { return playing_; }
    ~UIAnimation() override;
    const std::string& Current() const { return current_; }
    static bool IsKnown(const std::string& name);
    // The rest position (anchored position) in-animations return to; set by the first Play.
    void SetRestPosition(glm::vec2 position);

protected:
    void Update() override;

private:
    struct Pose {
        float Scale = 1.0f;
        float Alpha = 1.0f;
        glm::vec2 Offset{0.0f}; // in canvas sizes from the rest position
    };
    void ApplyPose(const Pose& from, const Pose& to, float t);
    void Complete();
    void SetCurrent(const std::string& name);
    static inline int playing_ = 0;

    std::string current_;
    float seconds_ = DEFAULT_SECONDS;
    float elapsed_ = 0.0f;
    bool isIn_ = true;
    Pose from_, to_;
    bool hasRest_ = false;
    glm::vec2 rest_{0.0f};
    std::function<void()> onDone_;
};

} // namespace eng
