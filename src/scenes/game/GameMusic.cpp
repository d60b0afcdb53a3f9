/*
 * Switches the level's music between three looping players and pauses, resumes or stops them
 * together. The three kinds share PlayOn, which fades the other players out before it starts its
 * own, so a change of mood is a crossfade. Failures are caught and logged here, so trouble with a
 * track doesn't interrupt the game.
 */
#include "scenes/game/GameMusic.h"

#include <exception>

#include "core/GVConsts.h"
#include "core/LogHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "scenes/MusicPlayer.h"
#include "context/SceneContext.h"

namespace {
using M = GVConsts::Musics;
const std::vector<std::string> kNormal{M::GameNormalLoop1, M::GameNormalLoop2, M::GameNormalLoop3};
const std::vector<std::string> kCombat{M::GameCombatLoop1, M::GameCombatLoop2, M::GameCombatLoop3,
                                       M::GameCombatLoop4};
const std::vector<std::string> kBoss{M::GameBoss1, M::GameBoss2, M::GameBoss3, M::GameBoss4, M::GameBoss5};

// The source loops, so the chosen track repeats until another kind takes over or the music is
// stopped.
MusicPlayer* CreatePlayer(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    auto* source = object->AddComponent<eng::AudioSource>();
    source->IsMusic = true;
    source->IsLooping = true;
    return object->AddComponent<MusicPlayer>();
}

void LogMusicError(const std::exception& e) {
    LogHelper::LogDebugError(std::string("=== Error starting level music: ") + e.what());
}
}  // namespace

GameMusic* GameMusic::Create(eng::GameObject* parent) {
    eng::GameObject* object = eng::GameObject::Create("GameMusic", parent);
    auto* music = object->AddComponent<GameMusic>();
    music->GameAudioNormal = CreatePlayer(object, "GameAudioNormal");
    music->GameAudioCombat = CreatePlayer(object, "GameAudioCombat");
    music->GameAudioBoss = CreatePlayer(object, "GameAudioBoss");
    return music;
}

// Entries may be null when a player is gone, so callers test each one.
std::vector<MusicPlayer*> GameMusic::Players() const {
    return {GameAudioNormal.Get(), GameAudioCombat.Get(), GameAudioBoss.Get()};
}

// A boss outranks other enemies: with both flags true the boss music plays. With music off it
// returns before touching the players, so it doesn't silence one that is already heard.
void GameMusic::PlayGameMusic(bool isBossInPlay, bool hasPlayingEnemies) {
    if (!SceneContext::Settings().IsMusicOn) return;
    if (isBossInPlay)
        PlayBossMusic();
    else if (hasPlayingEnemies)
        PlayCombatMusic();
    else
        PlayNormalMusic();
}

// Only the normal music asks for the long fade, for a calm return; combat and boss music come in
// with the other kind.
void GameMusic::PlayNormalMusic() { PlayOn(GameAudioNormal.Get(), kNormal, true); }
void GameMusic::PlayCombatMusic() { PlayOn(GameAudioCombat.Get(), kCombat, false); }
void GameMusic::PlayBossMusic() { PlayOn(GameAudioBoss.Get(), kBoss, false); }

void GameMusic::PlayOn(MusicPlayer* player, const std::vector<std::string>& tracks, bool isLongFade) {
    try {
        for (MusicPlayer* other : Players())
            if (other && other != player) other->StopOrFadeOut(isLongFade);
        // Tested after the others have been faded out, so a missing player leaves silence rather
        // than the wrong music.
        if (!player) return;
        // The object and its source are switched on before the track starts, whatever state an
        // earlier stop left them in.
        SetActive(player->Owner(), true);
        if (player->audioSource) player->audioSource->SetEnabled(true);
        // The result is used directly as an index, so it must stay below the size: 0 to 3 for the
        // four combat tracks. The list must not be empty.
        const int pick = eng::Random::Looks().Range(0, static_cast<int>(tracks.size()));
        player->PlayMusic(tracks[static_cast<std::size_t>(pick)], GVConsts::Musics::VOLUME_DUNGEON);
        player->FadeIn(isLongFade);
    } catch (const std::exception& e) {
        LogMusicError(e);
    }
}

void GameMusic::StopGameMusic() {
    try {
        for (MusicPlayer* player : Players())
            if (player) player->StopMusic();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void GameMusic::PauseGameMusic() {
    try {
        // More than one player can be sounding during a crossfade, so each is checked instead of
        // just the current one.
        for (MusicPlayer* player : Players())
            if (player && player->IsPlaying()) player->PauseMusic();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void GameMusic::ResumeGameMusic() {
    try {
        // Only players that were paused go on. An idle one stays silent, so resuming never starts
        // a second kind of music.
        for (MusicPlayer* player : Players())
            if (player && player->IsPaused) player->ResumeMusic();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}
