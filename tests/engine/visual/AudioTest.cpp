/*
 * Checks what audio sources ask of the output, using a silent one that records voices and
 * one-shots instead of playing them. A test changes a source, steps the runtime so that the audio
 * system passes the state on, and then reads the recorded voices. The audio system is a single
 * shared instance, so the fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"

using namespace eng;

namespace {

struct AudioFixture : ::testing::Test {
    Runtime runtime;
    SilentAudioOutput* output = nullptr;

    void SetUp() override {
        AudioSystem::Instance().Reset();
        AudioSystem::Instance().SetAssetsRoot(std::string(DEEPWARD_TEST_DIR) + "/assets");
        // The cast is unchecked: it relies on the audio system having a silent output after the
        // reset.
        output = static_cast<SilentAudioOutput*>(&AudioSystem::Instance().Output());
    }
    AudioSource* Music(const char* name, const char* clip) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->Clip = clip;
        s->IsMusic = true;
        s->IsLooping = true;
        return s;
    }
};

} // namespace

TEST_F(AudioFixture, FadesRunOnUnscaledTimeWhilePlayIsPaused) {
    auto* music = Music("Normal", "Sounds/Music/dungeon");
    music->Volume = 0.8f;
    music->Play();
    bool done = false;
    music->FadeTo(0.0f, 2.0f, AudioSource::Ease::Linear, [&] { done = true; });
    Time::SetTimeScale(0.0f);
    runtime.Step(1.0f);
    // Half of the 2 s fade has passed, so 0.8 has come down to 0.4, although the time scale is
    // zero.
    EXPECT_NEAR(music->Volume, 0.4f, 1e-4f);
    EXPECT_TRUE(runtime.NextWakeTime().has_value());  // a ramp is heard: it keeps the frames coming, paused or not
    auto voice = output->VoiceOf("Sounds/Music/dungeon");
    ASSERT_TRUE(voice);
    EXPECT_NEAR(voice->Volume, 0.4f, 1e-4f);
    EXPECT_TRUE(voice->IsPlaying && voice->IsMusic);
    EXPECT_FALSE(voice->File.empty());
    runtime.Step(1.5f);
    EXPECT_FLOAT_EQ(music->Volume, 0.0f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(music->IsFading());
    runtime.Step(0.1f);
    // The looping music still plays, but with the fade over nothing needs another frame.
    EXPECT_FALSE(runtime.NextWakeTime().has_value());
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioFixture, PlayCancelsARunningFadeAndPauseKeepsTheVoice) {
    auto* music = Music("Combat", "Sounds/Music/dungeon");
    music->Volume = 1.0f;
    music->FadeTo(0.0f, 4.0f, AudioSource::Ease::ExponentialOut);
    runtime.Step(1.0f);
    const float faded = music->Volume;
    EXPECT_LT(faded, 1.0f);
    music->Play();
    runtime.Step(1.0f);
    // Play ended the fade: the volume stays where it was after the first second instead of falling
    // further or jumping back to 1.
    EXPECT_FLOAT_EQ(music->Volume, faded);
    const uint32_t firstPlay = output->VoiceOf("Sounds/Music/dungeon")->PlayCount;

    music->Pause();
    runtime.Step(0.1f);
    // Copied out of the output, so this is a snapshot and has to be read again after each step.
    auto voice = *output->VoiceOf("Sounds/Music/dungeon");
    EXPECT_TRUE(voice.IsPaused);
    EXPECT_FALSE(music->IsPlaying());
    music->UnPause();
    runtime.Step(0.1f);
    voice = *output->VoiceOf("Sounds/Music/dungeon");
    EXPECT_FALSE(voice.IsPaused);
    EXPECT_EQ(voice.PlayCount, firstPlay); // resumed, not restarted
}

TEST_F(AudioFixture, FourMusicStreamsAndEffectsPlayTogether) {
    // All four sources use the same clip, so the count of 4 below shows that voices belong to
    // sources and are not merged by clip.
    for (const char* name : {"Menu", "Normal", "Combat", "Boss"}) Music(name, "Sounds/Music/dungeon")->Play();
    auto* sfx = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    sfx->Volume = 0.5f;
    sfx->PlayOneShot("Sounds/Sfx/door", 0.95f);
    runtime.Step(0.1f);
    int music = 0;
    for (const auto& v : output->Voices()) music += v.IsMusic && v.IsPlaying;
    EXPECT_EQ(music, 4);
    ASSERT_EQ(output->OneShots().size(), 1u);
    // The source's volume and the shot's own are multiplied: 0.5 * 0.95 = 0.475.
    EXPECT_NEAR(output->OneShots()[0].Volume, 0.475f, 1e-5f);
}

TEST_F(AudioFixture, MissingClipPlaysNothingAndDisabledSourcesAreSilent) {
    auto* sfx = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    sfx->Clip = "Sounds/Sfx/nothing-here";
    sfx->Play();
    sfx->PlayOneShot("Sounds/Sfx/nothing-either");
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    auto voice = output->VoiceOf("Sounds/Sfx/nothing-here");
    ASSERT_TRUE(voice);
    // A missing clip still has a voice, recognisable by its empty file, whereas a missing one-shot
    // leaves no record.
    EXPECT_TRUE(voice->File.empty());
    EXPECT_TRUE(output->OneShots().empty());

    sfx->SetEnabled(false);
    runtime.Step(0.1f);
    // Disabling the source removes its voice altogether, unlike a pause, which keeps it.
    EXPECT_FALSE(output->VoiceOf("Sounds/Sfx/nothing-here"));
    EXPECT_FALSE(sfx->IsPlaying());
}

TEST_F(AudioFixture, HeadlessOutputKeepsOnlyTheMostRecentOneShots) {
    const std::size_t kept = SilentAudioOutput::kKeptOneShots;
    const auto shot = [](const char* clip) {
        OneShot oneShot;
        oneShot.Clip = clip;
        return oneShot;
    };
    // Just over half the limit, so the second burst already passes it and the third makes old
    // entries drop out again.
    const std::vector<OneShot> burst(kept / 2 + 1, shot("Sounds/Sfx/old"));
    for (int i = 0; i < 3; ++i) output->Apply({}, burst);
    ASSERT_EQ(output->OneShots().size(), kept);
    output->Apply({}, {shot("Sounds/Sfx/new")});
    ASSERT_EQ(output->OneShots().size(), kept);
    // New shots go to the back and the oldest leave from the front.
    EXPECT_EQ(output->OneShots().back().Clip, "Sounds/Sfx/new");
    EXPECT_EQ(output->OneShots().front().Clip, "Sounds/Sfx/old");
    output->ClearOneShots();
    EXPECT_TRUE(output->OneShots().empty());
}
