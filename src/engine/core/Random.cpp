/*
 * Produces the mt19937 sequence a block of 624 words at a time and maps the words to integers,
 * floats and UUID text. Seed fills the state and marks the block as used up, so the next draw
 * calls Refill, which renews the state and writes the tempered output. UUIDs share one formatter
 * that takes its four words from whichever source the caller picks.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace eng {

void Random::Seed(uint32_t seed) {
    state_[0] = seed;
    for (std::size_t i = 1; i < WORDS; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<uint32_t>(i);
    next_ = WORDS;
}

void Random::Refill() {
    constexpr std::size_t SHIFT = 397;
    const auto twist = [](uint32_t word, uint32_t following, uint32_t far) {
        const uint32_t y = (word & 0x80000000u) | (following & 0x7fffffffu);
        // The mask is all ones when y is odd and zero when it is even, which applies the constant
        // without a branch.
        return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
    };
    std::size_t i = 0;
    // The renewal is done in place and in order. This loop ends at index 226, whose partner is 226
    // + 397 = 623; from 227 on the partner wraps to index 0, a word already renewed, as the
    // algorithm requires.
    for (; i < WORDS - SHIFT; ++i) state_[i] = twist(state_[i], state_[i + 1], state_[i + SHIFT]);
    for (; i < WORDS - 1; ++i) state_[i] = twist(state_[i], state_[i + 1], state_[i + SHIFT - WORDS]);
    state_[WORDS - 1] = twist(state_[WORDS - 1], state_[0], state_[SHIFT - 1]);
    for (i = 0; i < WORDS; ++i) {
        uint32_t y = state_[i];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        tempered_[i] = y;
    }
    next_ = 0;
}

void Random::Ranges(int minInclusive, int maxExclusive, std::span<int> out) {
    // An empty range takes no word from the source, just as in Range.
    if (maxExclusive <= minInclusive) {
        std::fill(out.begin(), out.end(), minInclusive);
        return;
    }
    const uint64_t span = Span(minInclusive, maxExclusive);
    for (std::size_t done = 0; done < out.size();) {
        if (next_ == WORDS) Refill();
        // Takes what is left of the block or of the request, whichever is less: 700 draws from a
        // fresh block go as 624 and then 76.
        const std::size_t count = std::min(out.size() - done, WORDS - next_);
        const uint32_t* words = tempered_.data() + next_;
        int* into = out.data() + done;
        // For 1 to 7 the span is 6, so the word 0x80000000 scales to 3 and gives 4.
        for (std::size_t i = 0; i < count; ++i) into[i] = Scaled(words[i], minInclusive, span);
        next_ += count;
        done += count;
    }
}

// A float holds 24 bits exactly, so the top 24 are used; the largest result is 16777215 /
// 16777216, just below 1.
float Random::Value() { return static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float minInclusive, float maxInclusive) {
    // Dividing by 16777215, the largest 24-bit value, lets the unit reach 1 and so the upper
    // bound.
    const float unit = static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777215.0f);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

Random& Random::Looks() {
    static Random source(std::random_device{}());
    return source;
}

void Random::SeedLooks(uint32_t gameSeed) {
    // A fixed odd constant gives the looks a stream of their own from the same seed.
    Looks().Seed(gameSeed ^ 0x9E3779B9u);
}

namespace {

// The text form of 16 random bytes, with the version and variant bits of a version 4 UUID.
template <class Draw>
std::string UuidFrom(Draw&& draw) {
    uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        const uint32_t v = draw();
        // Low byte first by shifting, so the text does not depend on the machine's byte order:
        // 0x11223344 gives 44 33 22 11.
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(v >> (8 * k));
    }
    // The high half of byte 6 becomes 4, so 0xAB turns into 0x4B; the top two bits of byte 8
    // become 10, so 0xFF turns into 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace

// Moves the source on by four words, so the same seed and the same earlier draws give the same id.
std::string Uuid::NewV4(Random& source) {
    return UuidFrom([&] { return source.NextUInt32(); });
}

std::string Uuid::NewV4() {
    // A generator seeded once from 256 bits of the system's entropy: a read of the entropy device per id made
    // every new character and card cost a system call.
    thread_local std::mt19937 source = [] {
        std::random_device entropy;
        std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
        return std::mt19937(seed);
    }();
    return UuidFrom([&] { return static_cast<uint32_t>(source()); });
}

std::string Uuid::NewSecretV4() {
    std::random_device entropy;
    return UuidFrom([&] { return static_cast<uint32_t>(entropy()); });
}

} // namespace eng
