/*
 * Mixes one stream by pulling frames from its source in chunks and reading them at a fractional
 * position, which resamples them to the output rate. MixInto drives everything: it calls Refill
 * when the buffer runs short and NextVolume once per output frame, so fades stand still while the
 * stream is paused or stopped.
 */
#include "engine/backend/sdl/MusicStream.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr int kChunkFrames = 2048;
}

MusicStream::MusicStream(std::unique_ptr<SampleSource> source) : source_(std::move(source)) {}

void MusicStream::Play(bool loop) {
    source_->Rewind();
    // With nothing buffered, the next MixInto has to refill before it reads a sample.
    buffered_ = 0;
    position_ = 0.0;
    loop_ = loop;
    playing_ = true;
    paused_ = false;
}

void MusicStream::Stop() {
    playing_ = false;
    paused_ = false;
    fadeStep_ = 0.0f;
}

void MusicStream::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    fadeStep_ = 0.0f;
}

void MusicStream::FadeTo(float target, float seconds, bool stopAtEnd) {
    target = std::clamp(target, 0.0f, 1.0f);
    stopAtFadeEnd_ = stopAtEnd;
    if (seconds <= 0.0f || target == volume_) {
        volume_ = target;
        fadeStep_ = 0.0f;
        if (stopAtEnd) Stop();
        return;
    }
    fadeTarget_ = target;
    // Signed change per second: from 1 to 0 over 2 seconds gives -0.5.
    fadeStep_ = (target - volume_) / seconds;
}

float MusicStream::NextVolume(double secondsPerFrame) {
    if (fadeStep_ == 0.0f) return volume_;
    volume_ += fadeStep_ * static_cast<float>(secondsPerFrame);
    if ((fadeStep_ > 0.0f && volume_ >= fadeTarget_) || (fadeStep_ < 0.0f && volume_ <= fadeTarget_)) {
        volume_ = fadeTarget_;
        fadeStep_ = 0.0f;
        // MixInto still adds the current frame at the target volume, then its loop sees playing_
        // false and ends.
        if (stopAtFadeEnd_) Stop();
    }
    return volume_;
}

bool MusicStream::Refill() {
    // Keep the last frame so interpolation across the chunk border has its left neighbour.
    const int channels = source_->Channels();
    const int keep = buffered_ > 0 ? 1 : 0;
    if (keep) std::copy_n(buffer_.begin() + (buffered_ - 1) * channels, channels, buffer_.begin());
    // Moves the position along with the kept frame: with 2048 frames buffered, 2047.3 becomes 0.3.
    position_ -= buffered_ - keep;
    buffer_.resize(static_cast<size_t>(kChunkFrames + 1) * channels);
    int read = source_->Read(buffer_.data() + keep * channels, kChunkFrames);
    // The kept frame survives the rewind, so the end blends into the beginning. A second empty
    // read returns false, which keeps an empty source from looping forever.
    if (read == 0 && loop_) {
        source_->Rewind();
        read = source_->Read(buffer_.data() + keep * channels, kChunkFrames);
    }
    buffered_ = keep + read;
    return read > 0;
}

void MusicStream::MixInto(float* out, int frames, int channels, int rate) {
    if (!playing_ || paused_ || rate <= 0) return;
    const int sourceChannels = source_->Channels();
    const double step = static_cast<double>(source_->Rate()) / rate;
    const double secondsPerFrame = 1.0 / rate;
    for (int frame = 0; frame < frames && playing_; ++frame) {
        // Interpolation reads index and index + 1, so both must be buffered. A large step can pass
        // a short chunk, hence a loop.
        while (position_ + 1.0 >= buffered_) {
            if (!Refill()) {
                playing_ = false;
                return;
            }
        }
        const int index = static_cast<int>(position_);
        const float t = static_cast<float>(position_ - index);
        const float volume = NextVolume(secondsPerFrame);
        for (int c = 0; c < channels; ++c) {
            // Output channels beyond the source's repeat its last one, so a mono source reaches
            // both sides.
            const int sc = std::min(c, sourceChannels - 1);
            const float a = buffer_[static_cast<size_t>(index) * sourceChannels + sc];
            const float b = buffer_[static_cast<size_t>(index + 1) * sourceChannels + sc];
            out[frame * channels + c] += (a + (b - a) * t) * volume;
        }
        position_ += step;
    }
}

} // namespace eng
