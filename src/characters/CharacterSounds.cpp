/*
 * Plays the scene's sounds through three audio sources kept in file-level references, which
 * Install creates or drops. One-shots go through PlayOn, which checks the name, the source, the
 * sound switch and the clip before playing. Footsteps have one looping source for all characters,
 * so the id of the last character to start it is kept, and StopSteps obeys only that one. With no
 * source, requests to play do nothing.
 */
#include "characters/CharacterSounds.h"

#include <exception>

#include "board/LevelPrefabs.h"
#include "characters/LevelCharacter.h"
#include "core/records/GameSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace {
eng::Ref<eng::AudioSource> general, spells, steps;
std::string stepsOwner;

eng::AudioSource* MakeSource(eng::GameObject* parent, const char* name) {
    auto* source = eng::GameObject::Create(name, parent)->AddComponent<eng::AudioSource>();
    return source;
}

void PlayOn(eng::AudioSource* source, const std::string& sfxName, float volume) {
    // Failures are logged here, so a sound that throws a standard exception does not interrupt the
    // caller.
    try {
        if (sfxName.empty() || !source || !CharacterSounds::IsSoundOn()) return;
        if (const auto clip = CharacterSounds::Clip(sfxName)) source->PlayOneShot(*clip, volume);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}
} // namespace

void CharacterSounds::Install(eng::GameObject* sceneObject) {
    stepsOwner.clear();
    if (!sceneObject) {
        general.Reset();
        spells.Reset();
        steps.Reset();
        return;
    }
    general = MakeSource(sceneObject, "GeneralAudio");
    spells = MakeSource(sceneObject, "SpellsAudio");
    steps = MakeSource(sceneObject, "StepsAudio");
    steps->IsLooping = true;
}

eng::AudioSource* CharacterSounds::GeneralAudio() { return general.Get(); }
eng::AudioSource* CharacterSounds::SpellsAudio() { return spells.Get(); }
eng::AudioSource* CharacterSounds::StepsAudio() { return steps.Get(); }
const std::string& CharacterSounds::StepsAudioCharId() { return stepsOwner; }

bool CharacterSounds::IsSoundOn() { return !Settings || Settings->IsSoundOn; }

std::optional<std::string> CharacterSounds::Clip(const std::string& sfxName) {
    if (LevelPrefabs* prefabs = LevelPrefabs::Instance()) return prefabs->GetSfxClip(sfxName);
    // Without a catalogue the path is made from the name alone, so an unknown name is not noticed
    // here.
    return "Sounds/Sfx/" + sfxName;
}

void CharacterSounds::PlaySfx(const std::string& sfxName, float volume) { PlayOn(GeneralAudio(), sfxName, volume); }

void CharacterSounds::PlaySpellSfx(const std::string& sfxName, float volume) {
    PlayOn(SpellsAudio(), sfxName, volume);
}

void CharacterSounds::PlaySteps(const LevelCharacter& character, const std::string& sfxName, float pitch) {
    try {
        eng::AudioSource* source = StepsAudio();
        if (!source || sfxName.empty() || !IsSoundOn()) return;
        const auto clip = Clip(sfxName);
        if (!clip) return;
        source->Clip = *clip;
        source->Pitch = pitch;
        source->Play();
        // The owner changes only after the steps are started, so an early return leaves the
        // previous walker in charge.
        stepsOwner = character.CharId;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

void CharacterSounds::StopSteps(const LevelCharacter& character) {
    // If A walks and then B takes over the source, a late stop from A is ignored and B's steps go
    // on.
    if (stepsOwner.empty() || stepsOwner != character.CharId) return;
    stepsOwner.clear();
    if (eng::AudioSource* source = StepsAudio()) source->Stop();
}

void CharacterSounds::StopAllSteps() {
    stepsOwner.clear();
    if (eng::AudioSource* source = StepsAudio(); source && source->IsPlaying()) source->Stop();
}
