#pragma once
#include <memory>
#include <vector>

namespace eng {

// Where a music stream's samples come from: interleaved float frames at a fixed rate.
class SampleSource {
public:
    virtual ~SampleSource() = default;
    virtual int Channels() const = 0;
    virtual int Rate() const = 0;
    // Fills up to `frames` frames; fewer (0 at the end) when the source runs out.
    virtual int Read(float* out, int frames) = 0;
    virtual void Rewind() = 0;
};

// One music stream mixed by us: volume, pause, resume, fades and looping, resampled to the output rate.
// Not thread-safe by itself; the mixer holds its lock around every call.
class MusicStream {
public:
    explicit MusicStream(std::unique_ptr<SampleSource> source);

    void Play(bool loop);
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    // Sets the volume at once, cancelling a running fade.
    void SetVolume(float volume);
    // Moves the volume to `target` over `seconds` of played time; a fade to 0 may stop the stream at its end.
    void FadeTo(float target, float seconds, bool stopAtEnd);

    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    float Volume() const { return volume_; }

    // Adds this stream into `out` (interleaved, `channels` per frame, stereo or mono output).
    void MixInto(float* out, int frames, int channels, int rate);

private:
    bool Refill();
    float NextVolume(double secondsPerFrame);

    std::unique_ptr<SampleSource> source_;
    std::vector<float> buffer_;  // decoded frames not yet played, in the source's layout
    double position_ = 0.0;      // fractional frame index into buffer_
    int buffered_ = 0;
    bool playing_ = false, paused_ = false, loop_ = false;
    float volume_ = 1.0f;
    float fadeTarget_ = 1.0f, fadeStep_ = 0.0f;  // volume change per second; 0 when not fading
    bool stopAtFadeEnd_ = false;
};

} // namespace eng
