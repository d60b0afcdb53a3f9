#pragma once
#include <string>

#include <glm/glm.hpp>

namespace eng {

class GameObject;
class HeadlessBackend;
class Runtime;

// Drives widgets headless as a player would, through the real input path (the headless back end's queued
// events, the event system's hit testing): so a covered or disabled button does not click. Each action runs
// frames of FrameSeconds until its input has been delivered.
class UITestDriver {
public:
    UITestDriver(Runtime& runtime, HeadlessBackend& backend, float frameSeconds = 1.0f / 60.0f);

    float FrameSeconds;

    // Taps the centre of the active object of that name that holds a Button; true when its Clicked was raised.
    bool ClickButton(const std::string& objectName);
    // Taps the input field of that name to focus it and types the text; with submit, presses Enter. True when
    // the field took the focus.
    bool TypeInto(const std::string& objectName, const std::string& text, bool submit = false);
    void Tap(glm::vec2 screenPoint);
    void Drag(glm::vec2 from, glm::vec2 to, int moves = 5);
    void PressBack();
    // Runs frames: `frames` of them, or as many as `seconds` take.
    void Step(int frames = 1);
    void Wait(float seconds);

    // The first active object of that name in the world, depth first, or null. "Row/Button" names the active
    // object at that path below the first active object named "Row".
    static GameObject* FindActive(const std::string& name);
    // The centre of an object's widget on screen (its RectTransform), or (-1, -1) without one.
    static glm::vec2 ScreenCentre(const GameObject* object);

private:
    void Deliver(); // steps until the queued input is delivered

    Runtime& runtime_;
    HeadlessBackend& backend_;
};

} // namespace eng
