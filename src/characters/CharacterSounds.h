#pragma once
#include <optional>
#include <string>

namespace eng {
class AudioSource;
class GameObject;
}
class GameSettings;
class LevelCharacter;

// The game scene's three sound sources as the scene and its characters use them: general one-shots, spell and
// combat sounds, and the footsteps of one walking character at a time. Clips are found by name in the board's
// catalogue ("Sounds/Sfx/<name>"); nothing plays while the player has sounds off. Headless the sources exist too
// and keep their state, so what would be heard can be read back.
class CharacterSounds {
public:
    CharacterSounds() = delete;

    static constexpr float SFX_VOLUME = 0.95f;

    // The player's settings (the sound switch); null plays sounds.
    static inline const GameSettings* Settings = nullptr;

    // Creates "GeneralAudio", "SpellsAudio" and "StepsAudio" under the scene object; null forgets them.
    static void Install(eng::GameObject* sceneObject);
    static eng::AudioSource* GeneralAudio();
    static eng::AudioSource* SpellsAudio();
    static eng::AudioSource* StepsAudio();
    // The character whose steps are playing; empty when none.
    static const std::string& StepsAudioCharId();

    static bool IsSoundOn();
    // The clip of a sound name, from the catalogue when the game scene has one; nothing for an unknown name.
    static std::optional<std::string> Clip(const std::string& sfxName);

    // A one-shot on the general source (the scene's PlaySfx).
    static void PlaySfx(const std::string& sfxName, float volume = SFX_VOLUME);
    // A one-shot on the spell source (combat, hurt and spell sounds of the figures).
    static void PlaySpellSfx(const std::string& sfxName, float volume = SFX_VOLUME);
    // The footsteps of the character, looping at the pitch given; the character becomes their owner.
    static void PlaySteps(const LevelCharacter& character, const std::string& sfxName, float pitch);
    // Stops the footsteps when the character owns them.
    static void StopSteps(const LevelCharacter& character);
    // Stops the steps whoever walks (the game pauses).
    static void StopAllSteps();
};
