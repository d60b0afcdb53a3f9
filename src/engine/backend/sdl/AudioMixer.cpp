/*
 * Plays effects on SDL_mixer channels and mixes music streams itself through SDL_mixer's music
 * hook. Effects are decoded whole and cached by clip, while each music stream is an object in
 * streams_ reached by its id. SDL's audio thread calls MixMusic, so streams_ and the streams in it
 * are touched only under lock_. Until Open succeeds, play and stream requests do nothing and
 * return an empty result.
 */
#include "engine/backend/sdl/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

#include "engine/backend/sdl/VorbisSource.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and becomes 90, where plain truncation
// would give 89.
int ToMixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

} // namespace

AudioMixer::AudioMixer(FileReader reader) : reader_(std::move(reader)) {}

AudioMixer::~AudioMixer() {
    if (open_) {
        // The order matters: the hook goes first so the audio thread stops using this object, and
        // channels halt before the chunks they play are freed.
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    // Kept until the mixer goes, even without a device: quitting it waits for SDL's device watch, which looks
    // only every tenth of a second, and that would hold up the game's start.
    audioStarted_ = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: no audio device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    Uint16 format = 0;
    // The device may settle on another rate or channel count than requested, and MixMusic must
    // work with the real ones.
    Mix_QuerySpec(&rate_, &format, &channels_);
    if (format != AUDIO_S16SYS) {
        Log::Warning("Audio: the device refuses 16-bit samples, playing silently");
        Mix_CloseAudio();
        return false;
    }
    // Effects share these 24 channels; when all are busy PlayEffect finds none and returns an
    // empty effect.
    Mix_AllocateChannels(24);
    // Installed after rate_ and channels_ are known, since the callback can run from here on.
    Mix_HookMusic(&AudioMixer::MixMusic, this);
    open_ = true;
    return true;
}

void AudioMixer::MixMusic(void* self, unsigned char* stream, int bytes) {
    auto& mixer = *static_cast<AudioMixer*>(self);
    const int samples = bytes / static_cast<int>(sizeof(Sint16));
    // In stereo, 4096 bytes are 2048 samples, or 1024 frames.
    const int frames = samples / mixer.channels_;
    auto* out = reinterpret_cast<Sint16*>(stream);
    std::lock_guard guard(mixer.lock_);
    mixer.mixBuffer_.assign(static_cast<size_t>(samples), 0.0f);
    for (auto& [id, music] : mixer.streams_) {
        music->MixInto(mixer.mixBuffer_.data(), frames, mixer.channels_, mixer.rate_);
    }
    // Clamping waits until all streams are mixed: a sample of 1.3 becomes 1.0 and is written as
    // 32767 instead of leaving the 16-bit range.
    for (int i = 0; i < samples; ++i) {
        out[i] = static_cast<Sint16>(std::clamp(mixer.mixBuffer_[i], -1.0f, 1.0f) * 32767.0f);
    }
}

Mix_Chunk* AudioMixer::Chunk(const std::string& clip) {
    if (auto found = chunks_.find(clip); found != chunks_.end()) return found->second;
    // A clip that failed once is neither read nor logged again. OpenStream shares this record, so
    // a failure there also stops the clip from loading as an effect.
    if (badClips_.count(clip)) return nullptr;
    std::vector<unsigned char> bytes = reader_ ? reader_(clip) : std::vector<unsigned char>{};
    // The reader is closed here, not by SDL_mixer: on some decoding failures it leaves the reader open.
    SDL_RWops* reader = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The samples are decoded into the chunk's own memory, so `bytes` need only live until the
    // reader is closed.
    Mix_Chunk* chunk = reader ? Mix_LoadWAV_RW(reader, 0) : nullptr;
    if (reader) SDL_RWclose(reader);
    if (!chunk) {
        Log::Warning("Audio: sound " + clip + (bytes.empty() ? " is missing" : " cannot be decoded"));
        badClips_[clip] = true;
        return nullptr;
    }
    chunks_[clip] = chunk;
    return chunk;
}

AudioMixer::Effect AudioMixer::PlayEffect(const std::string& clip, float volume, bool loop) {
    if (!open_) return {};
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return {};
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return {};
    // Set after starting, because the channel is not known until SDL_mixer has picked a free one.
    Mix_Volume(channel, ToMixVolume(volume));
    return {channel, chunk};
}

// A finished effect's channel may have been taken by another clip; comparing the chunk keeps an
// old handle from stopping or changing that one. A paused channel still counts as playing, which
// lets PauseEffect resume it.
bool AudioMixer::IsEffectPlaying(const Effect& effect) const {
    return open_ && effect.channel >= 0 && Mix_Playing(effect.channel) != 0 &&
           Mix_GetChunk(effect.channel) == effect.chunk;
}

void AudioMixer::StopEffect(const Effect& effect) {
    if (IsEffectPlaying(effect)) Mix_HaltChannel(effect.channel);
}

void AudioMixer::SetEffectVolume(const Effect& effect, float volume) {
    if (IsEffectPlaying(effect)) Mix_Volume(effect.channel, ToMixVolume(volume));
}

void AudioMixer::PauseEffect(const Effect& effect, bool paused) {
    if (!IsEffectPlaying(effect)) return;
    if (paused) Mix_Pause(effect.channel);
    else Mix_Resume(effect.channel);
}

AudioMixer::StreamId AudioMixer::OpenStream(const std::string& clip) {
    if (!open_ || badClips_.count(clip)) return 0;
    std::vector<unsigned char> bytes = reader_ ? reader_(clip) : std::vector<unsigned char>{};
    // Not an OGG file at all (a WAV): no stream, and no complaint; the caller may play it as an effect.
    if (bytes.size() >= 4 && std::string(bytes.begin(), bytes.begin() + 4) != "OggS") return 0;
    // Reading and opening happen before the lock is taken, so slow file work does not hold up the
    // audio thread.
    auto source = VorbisSource::Open(std::move(bytes));
    if (!source) {
        Log::Warning("Audio: music " + clip + " is missing or not OGG Vorbis");
        badClips_[clip] = true;
        return 0;
    }
    std::lock_guard guard(lock_);
    const StreamId id = nextStream_++;
    streams_[id] = std::make_unique<MusicStream>(std::move(source));
    return id;
}

void AudioMixer::CloseStream(StreamId stream) {
    std::unique_ptr<MusicStream> closed;  // destroyed outside the lock
    // Declared after `closed`, so it is destroyed first and the lock is released before the stream
    // is.
    std::lock_guard guard(lock_);
    if (auto found = streams_.find(stream); found != streams_.end()) {
        closed = std::move(found->second);
        streams_.erase(found);
    }
}

// `change` runs with lock_ held and MixMusic waits for it, so keep it short. The reference is only
// good during the call, as CloseStream may destroy the stream later. An unknown id returns false
// without calling it.
bool AudioMixer::WithStream(StreamId stream, const std::function<void(MusicStream&)>& change) {
    std::lock_guard guard(lock_);
    auto found = streams_.find(stream);
    if (found == streams_.end()) return false;
    change(*found->second);
    return true;
}

bool AudioMixer::IsStreamPlaying(StreamId stream) {
    bool playing = false;
    WithStream(stream, [&](MusicStream& music) { playing = music.IsPlaying(); });
    return playing;
}

} // namespace eng
