/*
 * Exercises music volume over time at two levels: a player that owns its source and starts, fades,
 * pauses and stops it, and the separate ramp components that change the volume of a source on the
 * same object. The waits are chosen just before and just after a ramp should end, so changing a
 * fade speed means changing them too.
 */
#include "engine/audio/AudioSource.h"
#include "scenes/MusicFadeIn.h"
#include "scenes/MusicFadeOut.h"
#include "scenes/MusicPlayer.h"
#include "scenes/SceneFixture.h"

namespace {

using GameMusic = SceneFixture;

// Gives each ramp an object and source of its own, so a rising and a falling one can run side by
// side.
eng::AudioSource* MusicSource(const char* name) {
    auto* source = eng::GameObject::Create(name)->AddComponent<eng::AudioSource>();
    source->IsMusic = true;
    return source;
}

TEST_F(GameMusic, PlayerFadesInAndOutAndStopsASilentOneAtOnce) {
    auto* player = eng::GameObject::Create("Combat")->AddComponent<MusicPlayer>();
    player->PlayMusic("combat", 0.7f);
    player->FadeIn(false);
    EXPECT_FLOAT_EQ(player->audioSource->Volume, 0.0f);
    EXPECT_FALSE(player->IsPlaying()) << "silent while the fade begins";
    driver.Wait(3.6f);
    EXPECT_FLOAT_EQ(player->audioSource->Volume, 0.7f);

    player->StopOrFadeOut(true);
    driver.Wait(2.0f);
    // After 2 s the fade is still under way and the source must play on; by 4.6 s in all it must
    // have stopped and the track name must be cleared.
    EXPECT_TRUE(player->audioSource->IsPlaying());
    driver.Wait(2.6f);
    EXPECT_FALSE(player->audioSource->IsPlaying());
    EXPECT_EQ(player->PlayingMusic, "");

    // A player that is not heard stops at once, and its fade goes with it.
    player->PlayMusic("combat", 0.7f);
    player->FadeIn(true);
    player->StopOrFadeOut(false);
    EXPECT_FALSE(player->audioSource->IsPlaying());
    EXPECT_FALSE(player->audioSource->IsFading());
}

TEST_F(GameMusic, PlayerWithMusicOffKeepsTheTargetAndResumesUnpaused) {
    SceneContext::Settings().IsMusicOn = false;
    auto* player = eng::GameObject::Create("Normal")->AddComponent<MusicPlayer>();
    player->PlayMusic("dungeon", 0.5f);
    // The volume is stored although nothing plays.
    EXPECT_FLOAT_EQ(player->TargetVolume, 0.5f);
    EXPECT_FALSE(player->audioSource->IsPlaying());
    player->PauseMusic();
    player->ResumeMusic();
    EXPECT_FALSE(player->IsPaused);
    EXPECT_FALSE(player->audioSource->IsPlaying());
}

TEST_F(GameMusic, VolumeRampsTakeTheirTimeAndRemoveThemselves) {
    eng::AudioSource* rising = MusicSource("Rising");
    rising->Volume = 0.0f;
    rising->Owner()->AddComponent<MusicFadeIn>()->TargetVolume = 0.7f;
    eng::AudioSource* falling = MusicSource("Falling");
    falling->Volume = 0.7f;
    falling->Owner()->AddComponent<MusicFadeOut>();

    // At 0.2 a second the falling source has lost 0.68 of its 0.7 here, so a little is left and
    // the component must still be there.
    driver.Wait(3.4f);
    EXPECT_GT(falling->Volume, 0.0f);
    EXPECT_NE(falling->Owner()->GetComponent<MusicFadeOut>(), nullptr);
    driver.Wait(0.2f);
    EXPECT_EQ(falling->Owner()->GetComponent<MusicFadeOut>(), nullptr) << "0.7 at 0.2 a second: 3.5 s";
    EXPECT_FLOAT_EQ(falling->Volume, 0.0f);
    EXPECT_LT(rising->Volume, 0.7f);
    // The rising source stood near 0.36 after 3.6 s. This brings the total to 7.3 s, just past the
    // 7 s it needs.
    driver.Wait(3.7f);
    EXPECT_EQ(rising->Owner()->GetComponent<MusicFadeIn>(), nullptr) << "0.7 at 0.1 a second: 7 s";
    EXPECT_FLOAT_EQ(rising->Volume, 0.7f);

    eng::GameObject::Create("NoSource")->AddComponent<MusicFadeIn>();
    EXPECT_TRUE(Logged("NO AUDIO SOURCE ATTACHED TO MusicFadeIn!!!!"));
}

} // namespace
