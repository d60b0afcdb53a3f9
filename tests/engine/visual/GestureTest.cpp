/*
 * Feeds a gesture recogniser made-up pointer events and times and checks which gestures come out,
 * in which order and with what values. A callback writes each gesture into two parallel lists:
 * names for comparing whole sequences, full gestures for their numbers. Time comes from the tests
 * alone, so waiting means a run of Update calls, and a tap held back for a possible second one
 * shows up only after such a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/GestureRecognizer.h"

using eng::GestureRecognizer;
using eng::GestureType;
using eng::PointerButton;

namespace {

// Feeds a recogniser and records the gestures by name with the time they were recognised.
struct Recorder {
    GestureRecognizer recognizer;
    std::vector<std::string> seen;
    std::vector<eng::Gesture> gestures;
    double now = 0.0;

    // The callback captures this, so a Recorder must stay where it was built: a copy would still
    // write into the first one's lists.
    Recorder() {
        recognizer.OnGesture = [this](const eng::Gesture& g) {
            // Indexed by the numeric value of the gesture type, so the names must keep the order
            // of that enum.
            static const char* names[] = {"tap", "double", "dragstart", "drag", "dragend", "pinch", "twist"};
            seen.push_back(names[static_cast<int>(g.Type)]);
            gestures.push_back(g);
        };
    }
    void Tap(glm::vec2 p, double at) {
        now = at;
        recognizer.PointerDown(0, p, PointerButton::Primary, at);
        recognizer.PointerUp(0, p, at + 0.05);
        now = at + 0.05;
    }
    // Runs frames of 1/60 s up to `until`.
    void Run(double until) {
        // Starts at the time the last Tap or Run left and stops before `until`; tests that press
        // the recogniser directly leave `now` at 0.
        for (; now < until; now += 1.0 / 60.0) recognizer.Update(now);
    }
};

} // namespace

TEST(GestureRecognizer, SimpleTapWaitsForTheDoubleTapWindow) {
    Recorder r;
    r.Tap({100, 100}, 0.0);
    r.Run(0.3); // 0.25 s after the release: still inside the window
    EXPECT_TRUE(r.seen.empty());
    r.Run(0.4);
    EXPECT_EQ(r.seen, std::vector<std::string>{"tap"});
    EXPECT_EQ(r.gestures[0].Position, glm::vec2(100, 100));
}

TEST(GestureRecognizer, SecondTapInsideTheWindowGivesOnlyADoubleTap) {
    Recorder r;
    r.Tap({100, 100}, 0.0);
    // Pressed 0.15 s after the first release at 0.05, with no Update in between.
    r.Tap({104, 98}, 0.2);
    r.Run(2.0);
    EXPECT_EQ(r.seen, std::vector<std::string>{"double"});
}

TEST(GestureRecognizer, TapsTooLateOrTooFarApartAreTwoSimpleTaps) {
    struct Case {
        const char* name;
        glm::vec2 second;
        double at;
    };
    for (const Case& c : {Case{"late", {100, 100}, 0.5}, Case{"far", {300, 100}, 0.15}}) {
        Recorder r;
        r.Tap({100, 100}, 0.0);
        r.Tap(c.second, c.at);
        r.Run(2.0);
        EXPECT_EQ(r.seen, (std::vector<std::string>{"tap", "tap"})) << c.name;
    }
}

TEST(GestureRecognizer, DragBeginsPastTheThresholdAndIsNoTap) {
    Recorder r;
    r.recognizer.PointerDown(0, {100, 100}, PointerButton::Primary, 0.0);
    r.recognizer.PointerMove(0, {105, 100}, 0.02); // below the threshold
    r.recognizer.PointerMove(0, {130, 100}, 0.04);
    r.recognizer.PointerMove(0, {140, 110}, 0.06);
    r.recognizer.PointerUp(0, {140, 110}, 0.08);
    r.Run(1.0);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"dragstart", "drag", "drag", "dragend"}));
    // Measured from the press at x = 100, not from the last move at 105: the 5 pixels spent below
    // the threshold are part of the first drag.
    EXPECT_EQ(r.gestures[1].DeltaPosition, glm::vec2(30, 0));
    EXPECT_EQ(r.gestures[2].DeltaPosition, glm::vec2(10, 10));
    EXPECT_EQ(r.gestures[2].FingerCount, 1);
}

TEST(GestureRecognizer, TwoFingersPinchAndTwistAndLeaveNoTap) {
    Recorder r;
    r.recognizer.PointerDown(1, {100, 100}, PointerButton::Primary, 0.0);
    r.recognizer.PointerDown(2, {200, 100}, PointerButton::Primary, 0.01);
    r.recognizer.PointerMove(2, {220, 100}, 0.02);   // spread by 20
    r.recognizer.PointerMove(2, {100, 200}, 0.03);   // a quarter turn around finger 1
    r.recognizer.PointerUp(2, {100, 200}, 0.04);
    r.recognizer.PointerUp(1, {100, 100}, 0.05);
    r.Run(1.0);
    ASSERT_GE(r.gestures.size(), 2u);
    EXPECT_EQ(r.seen[0], "pinch");
    EXPECT_FLOAT_EQ(r.gestures[0].DeltaPinch, 20.0f);
    EXPECT_EQ(r.gestures[0].FingerCount, 2);
    // The quarter turn also shortens the distance from 120 to 100, so other gestures may stand
    // beside the twist; the loop looks for it by type, and the flag catches a run with no twist at
    // all.
    bool twisted = false;
    for (const auto& g : r.gestures)
        if (g.Type == GestureType::Twist) {
            EXPECT_NEAR(g.TwistAngle, 90.0f, 0.01f);
            twisted = true;
        }
    EXPECT_TRUE(twisted);
    for (const auto& name : r.seen) EXPECT_NE(name, "tap");
}

TEST(GestureRecognizer, MouseWheelPinchesAndRightDragTwists) {
    Recorder r;
    r.recognizer.Wheel(2.0f, {50, 50}, 0.0);
    r.recognizer.PointerDown(7, {100, 100}, PointerButton::Secondary, 0.1);
    r.recognizer.PointerMove(7, {120, 100}, 0.12);
    r.recognizer.PointerUp(7, {120, 100}, 0.14);
    r.Run(1.0);
    // An exact list: the press and release of the right button add no tap or drag entries.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"pinch", "twist"}));
    EXPECT_FLOAT_EQ(r.gestures[0].DeltaPinch, 2.0f * GestureRecognizer::WHEEL_PINCH_PIXELS);
    EXPECT_FLOAT_EQ(r.gestures[1].TwistAngle, 20.0f * GestureRecognizer::TWIST_DEGREES_PER_PIXEL);
}
