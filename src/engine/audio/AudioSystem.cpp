/*
 * Collects the state of the registered sources into voices_ and passes it, with the queued
 * one-shots, to the current output. Sources call Flush from LateUpdate, and the first call in a
 * frame does the work while later ones return early. Sources are held as raw pointers, so each
 * must unregister before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace eng {

AudioSystem& AudioSystem::Instance() {
    static AudioSystem system;
    return system;
}

AudioSystem::AudioSystem() : output_(std::make_unique<SilentAudioOutput>()), assetsRoot_(DEEPWARD_DEFAULT_ASSETS_DIR) {}

AudioOutput& AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    output_ = output ? std::move(output) : std::make_unique<SilentAudioOutput>();
    // Lets the new output receive the state even if this frame was already flushed to the old one.
    flushedFrame_ = -1;
    return *output_;
}

void AudioSystem::Register(AudioSource* source) {
    // An id is given once and survives disabling and enabling; ids start at 1, so 0 means never
    // registered.
    if (source->id_ == 0) source->id_ = NextId();
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
    Flush(true); // the output hears the removal even when no source is left to flush this frame
}

std::filesystem::path AudioSystem::Resolve(const std::string& clip) {
    if (clip.empty()) return {};
    if (const auto known = resolved_.find(clip); known != resolved_.end()) return known->second;
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path file = assetsRoot_ / (clip + extension);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return resolved_[clip] = file;
    }
    Log::Warning("Audio clip not found: " + clip);
    // The empty path is cached too, which keeps a missing clip from being searched for and logged
    // on every play.
    return resolved_[clip] = std::filesystem::path();
}

void AudioSystem::QueueOneShot(const std::string& clip, float volume, float pitch) {
    auto file = Resolve(clip);
    if (file.empty()) return;
    oneShots_.push_back({clip, std::move(file), std::clamp(volume * MasterVolume, 0.0f, 1.0f), pitch});
}

void AudioSystem::Flush(bool force) {
    const int64_t frame = Time::FrameCount();
    // A forced flush leaves flushedFrame_ alone, so the regular flush of the same frame still goes
    // out.
    if (!force) {
        if (frame == flushedFrame_) return;
        flushedFrame_ = frame;
    }
    // The state of the last frame is brought up to date in place: a clip is looked up again only when it changed
    // or started playing.
    voices_.resize(sources_.size());
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const AudioSource* s = sources_[i];
        VoiceState& v = voices_[i];
        // Removing a source shifts later ones into other slots; the id comparison catches that, so
        // it must come before v.Id is overwritten. A stopped voice gets an empty file, so its clip
        // is not looked up.
        if (v.Id != s->id_ || v.Clip != s->Clip || v.IsPlaying != s->isPlaying_) {
            v.Clip = s->Clip;
            v.File = s->isPlaying_ ? Resolve(s->Clip) : std::filesystem::path();
        }
        v.Id = s->id_;
        v.IsMusic = s->IsMusic;
        v.IsPlaying = s->isPlaying_;
        v.IsPaused = s->isPaused_;
        v.IsLooping = s->IsLooping;
        v.Volume = std::clamp(s->Volume * MasterVolume, 0.0f, 1.0f);
        v.Pitch = s->Pitch;
        v.PlayCount = s->playCount_;
    }
    output_->Apply(voices_, oneShots_);
    // Cleared after every Apply, forced or not, so a one-shot is delivered once.
    oneShots_.clear();
}

// lastId_ is kept, so ids handed out after a reset do not repeat earlier ones.
void AudioSystem::Reset() {
    sources_.clear();
    voices_.clear();
    oneShots_.clear();
    resolved_.clear();
    SetOutput(nullptr);
}

} // namespace eng
