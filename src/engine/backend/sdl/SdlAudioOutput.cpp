/*
 * Brings the mixer in line with the voice list handed over on each call, while the device opens on
 * a separate thread. Apply compares the list with the table of playing voices: new or replayed
 * ones go through Start, all playing ones through Follow, and those no longer playing through
 * Stop. Until the opening thread has set its flag, Apply touches no voice and only queues
 * one-shots. The mixer belongs to that thread until then, so the other methods check the flag or
 * join first.
 */
#include "engine/backend/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <fstream>
#include <iterator>
#include <unordered_set>

namespace eng {
namespace {

// One-shots asked for while the device opens that are still played once it is open; older ones are dropped.
constexpr std::size_t kMaxHeldOneShots = 16;

// An unreadable file gives the same empty result as an empty one.
std::vector<unsigned char> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

SdlAudioOutput::SdlAudioOutput() : mixer_(std::make_unique<AudioMixer>(ReadFile)) {
    // The thread gets a bare pointer to this object, so the mixer must already exist here and the
    // destructor must join before anything is torn down.
    opening_ = SDL_CreateThread(&SdlAudioOutput::OpenDevice, "audio open", this);
    if (!opening_) OpenDevice(this);  // no thread: open it here
}

SdlAudioOutput::~SdlAudioOutput() {
    JoinOpening();
    for (auto& [id, playing] : playing_) Stop(playing);
}

int SdlAudioOutput::OpenDevice(void* self) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    output.mixer_->Open();
    // Set last: whoever reads true may use the mixer, because Open has returned by then.
    output.opened_ = true;
    return 0;
}

void SdlAudioOutput::JoinOpening() const {
    if (!opening_) return;
    SDL_WaitThread(opening_, nullptr);
    // SDL_WaitThread frees the handle, so clearing it keeps a later call from waiting on it again.
    opening_ = nullptr;
}

bool SdlAudioOutput::DeviceReady() const {
    if (!opened_) return false;
    // Hardly waits, as the thread has nothing left to do but return once the flag is set.
    JoinOpening();
    return true;
}

bool SdlAudioOutput::IsSilent() const {
    JoinOpening();
    return mixer_->IsSilent();
}

void SdlAudioOutput::Start(const VoiceState& voice, Playing& playing) {
    // The entry may still hold the sound of an earlier play; without this its stream or channel
    // would run on with no handle to it.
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
    // A channel is told only when the pause state changes, whereas a stream above gets Pause or
    // Resume on each call.
    if (voice.IsPaused != playing.paused) mixer_->PauseEffect(playing.effect, voice.IsPaused);
    playing.paused = voice.IsPaused;
}

void SdlAudioOutput::Apply(const std::vector<VoiceState>& voices, const std::vector<OneShot>& oneShots) {
    if (!DeviceReady()) {
        heldOneShots_.insert(heldOneShots_.end(), oneShots.begin(), oneShots.end());
        if (heldOneShots_.size() > kMaxHeldOneShots) {
            // Keeps the newest: with 14 held and 5 added, the first 3 of the 19 go.
            heldOneShots_.erase(heldOneShots_.begin(), heldOneShots_.end() - kMaxHeldOneShots);
        }
        return;
    }
    std::unordered_set<uint64_t> heard;
    for (const VoiceState& voice : voices) {
        if (!voice.IsPlaying) continue;
        heard.insert(voice.Id);
        auto [entry, isNew] = playing_.try_emplace(voice.Id);
        // A changed play count means the same voice was started again, so its sound begins anew.
        // Follow runs straight after Start, so a voice that is already paused when first seen is
        // paused within the same call.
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
    for (const OneShot& shot : heldOneShots_) mixer_->PlayEffect(shot.File.string(), shot.Volume, false);
    heldOneShots_.clear();
    for (const OneShot& shot : oneShots) mixer_->PlayEffect(shot.File.string(), shot.Volume, false);
}

bool SdlAudioOutput::IsFinished(uint64_t voiceId, uint32_t playCount) const {
    // As the silent output, a sound nobody hears never ends; nor does one whose device is still opening.
    if (!DeviceReady() || mixer_->IsSilent()) return false;
    auto found = playing_.find(voiceId);
    // A differing count means the entry belongs to another play than the one asked about, so that
    // play is not reported as ended.
    if (found == playing_.end() || found->second.playCount != playCount || found->second.looping) return false;
    const Playing& playing = found->second;
    if (playing.stream) return !mixer_->IsStreamPlaying(playing.stream);
    return !mixer_->IsEffectPlaying(playing.effect);
}

} // namespace eng
