#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace eng {

// One named animation of a figure. Figures move procedurally, so a state is a name, a length and a loop flag;
// whoever poses the figure reads the current state, its time and the blend weight.
struct AnimatorState {
    std::string Name;
    float Length = 1.0f; // seconds at speed 1
    bool Loop = true;
};

// Plays named states with an optional cross-fade. During a fade both states advance; BlendWeight goes linearly
// from 0 to 1 over the fade time and is the share of the current state (1 - BlendWeight for the previous one).
// Advances on scaled time times Speed. Float, bool and trigger parameters are kept for the figure scripts.
class Animator : public Component {
public:
    Event<const std::string&> StateFinished; // a non-looping state reached its end (raised once per play)

    void AddState(const AnimatorState& state);
    bool HasState(const std::string& name) const;
    // The length of a state in seconds (1 for an unknown one).
    float StateLength(const std::string& name) const;

    // Switches at once: no previous state, weight 1, time 0.
    void Play(const std::string& name);
    // Fades from the current state to `name` over fadeSeconds (at once when <= 0 or nothing plays). Fading to the
    // state that already plays without a fade running does nothing.
    void CrossFade(const std::string& name, float fadeSeconds);

    const std::string& CurrentState() const { return current_.Name; }
    const std::string& PreviousState() const { return previous_.Name; } // empty when no fade runs
    bool IsInTransition() const { return !previous_.Name.empty(); }
    float BlendWeight() const;
    float CurrentTime() const { return current_.Time; }         // seconds into the current state
    float PreviousTime() const { return previous_.Time; }
    float NormalizedTime() const;                                // 0..1 within the current loop
    bool IsCurrentFinished() const;

    float Speed = 1.0f;

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    // True once per SetTrigger: reading it clears it.
    bool ConsumeTrigger(const std::string& name);

    // Moves the animation on by dt seconds of game time (Update calls it with the frame's scaled time).
    void Advance(float dt);

protected:
    void Update() override;

private:
    struct Playing {
        std::string Name;
        float Time = 0.0f;
        bool FinishedRaised = false;
    };
    const AnimatorState* Find(const std::string& name) const;
    void AdvanceOne(Playing& playing, float dt, bool raiseFinished);

    std::vector<AnimatorState> states_;
    Playing current_;
    Playing previous_;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
    std::set<std::string> triggers_;
};

} // namespace eng
