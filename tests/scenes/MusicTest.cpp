/*
 * Follows the one music manager as scenes change and fades are started and interrupted. A track
 * request sets both what plays and what is remembered as the scene's music, and PlaySceneMusic()
 * later asks for that remembered track again. The tests therefore check the source's state, its
 * play count and the remembered names together, since a fade or a disabled setting can make them
 * differ.
 */
#include "engine/audio/AudioSource.h"
#include "scenes/MusicManager.h"
#include "scenes/SceneFixture.h"

namespace {

using Music = SceneFixture;

TEST_F(Music, SceneMusicStartsIsKeptByQuietScenesAndLeftToTheGameScene) {
    // A scene whose controller asks for a track when it starts.
    eng::SceneManager::Register("MusicMenu", [] {
        auto* scene = eng::GameObject::Create("Scene")->AddComponent<MenuTestScene>();
        scene->music = "main-menu";
    });
    eng::SceneManager::Current().LoadScene("MusicMenu");
    driver.Step();
    MusicManager* manager = MusicManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->PlayingMusic, "main-menu");
    EXPECT_TRUE(manager->audioSource->IsPlaying());
    EXPECT_FLOAT_EQ(manager->audioSource->Volume, 0.85f);
    EXPECT_EQ(manager->audioSource->Clip, "Sounds/Music/main-menu");
    // Kept so that a restart shows: IsPlaying() alone would be true after a restart as well.
    const uint32_t plays = manager->audioSource->PlayCount();

    // The same track again goes on without a restart; a scene without music keeps it.
    manager->PlayMusic("main-menu", 0.85f);
    Load<ListTestScene>();
    EXPECT_EQ(MusicManager::Instance(), manager) << "one manager across scenes";
    EXPECT_TRUE(manager->audioSource->IsPlaying());
    EXPECT_EQ(manager->audioSource->PlayCount(), plays);

    Load<GameTestScene>();
    // Entering the game scene stops the manager's track and clears its name, unlike the list scene
    // before it.
    EXPECT_FALSE(manager->audioSource->IsPlaying());
    EXPECT_EQ(manager->PlayingMusic, "");
}

TEST_F(Music, AFadeOutIsCancelledByANewTrack) {
    Load<MenuTestScene>();
    MusicManager* manager = MusicManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->PlayMusic("main-menu", 0.85f);
    manager->FadeOutMusic();
    driver.Wait(1.0f);
    EXPECT_LT(manager->audioSource->Volume, 0.85f);
    // Asked for in the middle of a fade. The 4 s wait is longer than the 3.5 s that a full fade is
    // given below, so a fade still running would have silenced the new track by then.
    manager->PlayMusic("end-quest", 0.7f);
    driver.Wait(4.0f);
    EXPECT_EQ(manager->PlayingMusic, "end-quest");
    EXPECT_TRUE(manager->audioSource->IsPlaying());
    EXPECT_FLOAT_EQ(manager->audioSource->Volume, 0.7f);

    // Asking again for the track that is fading out keeps it, at the volume asked for.
    manager->FadeOutMusic();
    driver.Wait(1.0f);
    // Names no track: the remembered one is "end-quest", the very one fading, and its volume must
    // climb back to 0.7.
    manager->PlaySceneMusic();
    driver.Wait(4.0f);
    EXPECT_TRUE(manager->audioSource->IsPlaying());
    EXPECT_FLOAT_EQ(manager->audioSource->Volume, 0.7f);

    manager->FadeOutMusic();
    // This time nothing interrupts the fade, so it runs to its end, stops the source and clears
    // the name.
    driver.Wait(3.5f);
    EXPECT_FALSE(manager->audioSource->IsPlaying());
    EXPECT_EQ(manager->PlayingMusic, "");
}

TEST_F(Music, WithMusicOffTheTrackIsRememberedButNotPlayed) {
    SceneContext::Settings().IsMusicOn = false;
    Load<MenuTestScene>();
    MusicManager* manager = MusicManager::Instance();
    manager->PlayMusic("main-menu", 0.85f);
    EXPECT_EQ(manager->SceneMusic, "main-menu");
    EXPECT_FALSE(manager->audioSource->IsPlaying());
    SceneContext::Settings().IsMusicOn = true;
    // The track starts without being named again, from what PlayMusic() stored while music was
    // off.
    manager->PlaySceneMusic();
    EXPECT_TRUE(manager->audioSource->IsPlaying());
}

} // namespace
