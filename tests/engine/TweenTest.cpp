/*
 * Checks the easing curves by themselves and then tweens driven by a stepped runtime: which clock
 * they follow, how delay and easing shape the value, and what stops them. The tweens write into
 * local variables through callbacks, so a stopped one shows as a value that no longer changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tween.h"

TEST(Easing, EndsAreExactAndBackOvershoots) {
    // Walks the enum by number up to InOutBack; a curve placed after that one would not be tested.
    for (int e = 0; e <= static_cast<int>(eng::Ease::InOutBack); ++e) {
        EXPECT_NEAR(eng::ApplyEase(static_cast<eng::Ease>(e), 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(eng::ApplyEase(static_cast<eng::Ease>(e), 1.0f), 1.0f, 1e-6f) << e;
    }
    EXPECT_LT(eng::ApplyEase(eng::Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(eng::ApplyEase(eng::Ease::OutBack, 0.8f), 1.0f);
    EXPECT_FLOAT_EQ(eng::ApplyEase(eng::Ease::InQuad, 0.5f), 0.25f);
    // 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_FLOAT_EQ(eng::ApplyEase(eng::Ease::OutCubic, 0.5f), 0.875f);
}

TEST(Tween, UnscaledRunsAtTimeScaleZeroAndScaledWaits) {
    eng::Runtime runtime;
    eng::Time::SetTimeScale(0.0f);
    float scaled = 0.0f, unscaled = 0.0f;
    int completions = 0;
    eng::Tween::Float(0.0f, 10.0f, 1.0f, [&](float v) { scaled = v; });
    auto fade = eng::Tween::Float(0.0f, 10.0f, 1.0f, [&](float v) { unscaled = v; }).SetUnscaled().OnComplete([&] {
        ++completions;
    });
    runtime.Step(0.5f);
    EXPECT_FLOAT_EQ(unscaled, 5.0f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    // 1.2 s have now passed of a 1 s tween: the value stops at 10 instead of reaching 12.
    runtime.Step(0.7f);
    EXPECT_FLOAT_EQ(unscaled, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(fade.IsRunning());
    runtime.Step(0.5f);
    EXPECT_EQ(completions, 1);
    // The finished tween has been removed; the one left is the scaled tween, still waiting at time
    // scale zero.
    EXPECT_EQ(runtime.GetTweens().Count(), 1u);
}

TEST(Tween, VectorsWithDelayEaseCancelAndOwner) {
    eng::Runtime runtime;
    glm::vec3 position{0.0f};
    glm::vec4 colour{0.0f};
    bool cancelledDone = false;
    // Moves the clock off zero, so a tween that measured from time zero instead of its own start
    // would give wrong values.
    runtime.Step(0.1f);
    eng::Tween::Value(glm::vec3(0.0f), glm::vec3(2.0f, 4.0f, 6.0f), 1.0f, [&](const glm::vec3& v) { position = v; })
        .SetDelay(0.5f)
        .SetEase(eng::Ease::InQuad);
    auto cancelled = eng::Tween::Value(glm::vec4(0.0f), glm::vec4(1.0f), 1.0f, [&](const glm::vec4& c) {
                         colour = c;
                     }).OnComplete([&] { cancelledDone = true; });
    auto* owner = eng::GameObject::Create("Owner");
    float owned = 0.0f;
    eng::Tween::Float(0.0f, 1.0f, 1.0f, [&](float v) { owned = v; }).SetOwner(owner);

    runtime.Step(0.5f);  // the delay passes
    EXPECT_EQ(position, glm::vec3(0.0f));
    cancelled.Cancel();
    eng::Destroy(owner);
    runtime.Step(0.5f);  // half way, eased to a quarter
    // Half way eases to 0.5 * 0.5 = 0.25, and 0.25 * 4 = 1.
    EXPECT_FLOAT_EQ(position.y, 1.0f);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);  // stopped where it was
    // Destroying the owner stops the tween where it was, like a cancel.
    EXPECT_FLOAT_EQ(owned, 0.5f);
    runtime.Step(0.6f);
    EXPECT_EQ(position, glm::vec3(2.0f, 4.0f, 6.0f));
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FALSE(cancelledDone);
    EXPECT_FLOAT_EQ(owned, 0.5f);
}
