#pragma once
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

class MusicPlayer;

// The level's music: three players (normal, combat, boss) of which one is heard, moved between with fades as
// the board's situation changes. The track of each kind is chosen at random by the looks source, so a seeded
// game's rules never depend on it.
class GameMusic : public BaseUI {
public:
    eng::Ref<MusicPlayer> GameAudioNormal, GameAudioCombat, GameAudioBoss;

    // The music under `parent`, with its three players.
    static GameMusic* Create(eng::GameObject* parent);

    // The kind that fits the board: boss, combat while enemies play, else normal; nothing with music off.
    void PlayGameMusic(bool isBossInPlay, bool hasPlayingEnemies);
    void PlayNormalMusic();
    void PlayCombatMusic();
    void PlayBossMusic();
    void StopGameMusic();
    void PauseGameMusic();
    void ResumeGameMusic();

private:
    // Fades the other two players out, then plays a random track of `tracks` on `player`, fading in.
    void PlayOn(MusicPlayer* player, const std::vector<std::string>& tracks, bool isLongFade);
    std::vector<MusicPlayer*> Players() const;
};
