#include "engine/backend/sdl/SdlAudioOutput.h"

#include <fstream>
#include <iterator>
#include <unordered_set>

namespace eng {
namespace {

std::vector<unsigned char> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

SdlAudioOutput::SdlAudioOutput() : mixer_(std::make_unique<AudioMixer>(ReadFile)) { mixer_->Open(); }

SdlAudioOutput::~SdlAudioOutput() {
    for (auto& [id, playing] : playing_) Stop(playing);
}

void SdlAudioOutput::Start(const VoiceState& voice, Playing& playing) {
    Stop(playing);
    playing.playCount = voice.PlayCount;
    playing.looping = voice.IsLooping;
    playing.paused = false;
    if (voice.File.empty()) return;
    const std::string file = voice.File.string();
    if (voice.IsMusic) playing.stream = mixer_->OpenStream(file);
    if (playing.stream) {
        mixer_->WithStream(playing.stream, [&](MusicStream& music) {
            music.SetVolume(voice.Volume);
            music.Play(voice.IsLooping);
        });
    } else {
        // Effects, and music that is not OGG Vorbis, play on a mixer channel.
        playing.effect = mixer_->PlayEffect(file, voice.Volume, voice.IsLooping);
    }
}

void SdlAudioOutput::Stop(Playing& playing) {
    if (playing.stream) mixer_->CloseStream(playing.stream);
    mixer_->StopEffect(playing.effect);
    playing.stream = 0;
    playing.effect = {};
}

void SdlAudioOutput::Follow(const VoiceState& voice, Playing& playing) {
    if (playing.stream) {
        mixer_->WithStream(playing.stream, [&](MusicStream& music) {
            music.SetVolume(voice.Volume);
            if (voice.IsPaused) music.Pause();
            else music.Resume();
        });
        return;
    }
    mixer_->SetEffectVolume(playing.effect, voice.Volume);
    if (voice.IsPaused != playing.paused) mixer_->PauseEffect(playing.effect, voice.IsPaused);
    playing.paused = voice.IsPaused;
}

void SdlAudioOutput::Apply(const std::vector<VoiceState>& voices, const std::vector<OneShot>& oneShots) {
    std::unordered_set<uint64_t> heard;
    for (const VoiceState& voice : voices) {
        if (!voice.IsPlaying) continue;
        heard.insert(voice.Id);
        auto [entry, isNew] = playing_.try_emplace(voice.Id);
        if (isNew || entry->second.playCount != voice.PlayCount) Start(voice, entry->second);
        Follow(voice, entry->second);
    }
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (heard.count(it->first)) {
            ++it;
            continue;
        }
        Stop(it->second);
        it = playing_.erase(it);
    }
    for (const OneShot& shot : oneShots) mixer_->PlayEffect(shot.File.string(), shot.Volume, false);
}

bool SdlAudioOutput::IsFinished(uint64_t voiceId, uint32_t playCount) const {
    if (mixer_->IsSilent()) return false;  // as the silent output: a sound nobody hears never ends
    auto found = playing_.find(voiceId);
    if (found == playing_.end() || found->second.playCount != playCount || found->second.looping) return false;
    const Playing& playing = found->second;
    if (playing.stream) return !mixer_->IsStreamPlaying(playing.stream);
    return !mixer_->IsEffectPlaying(playing.effect);
}

} // namespace eng
