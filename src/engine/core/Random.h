#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace eng {

// A seedable random source with our own mapping of draws to ranges, so a seed gives the same sequence on every
// platform and library (the standard distributions are not portable; mt19937 itself is, and its numbers are the
// ones drawn).
class Random {
public:
    explicit Random(uint32_t seed = 5489u) { Seed(seed); }

    void Seed(uint32_t seed);
    uint32_t NextUInt32() {
        if (next_ == WORDS) Refill();
        return tempered_[next_++];
    }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty. Multiply-shift keeps the
    // mapping exact and portable; its bias is below 2^-32 per value. Inline: a turn of movement dice draws
    // thousands.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return Scaled(NextUInt32(), minInclusive, Span(minInclusive, maxExclusive));
    }
    // Fills `out` with as many draws of Range(minInclusive, maxExclusive), the very numbers those calls would give,
    // a refill of the source at a time (a die roll of hundreds of dice).
    void Ranges(int minInclusive, int maxExclusive, std::span<int> out);
    // A float in [0, 1).
    float Value();
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

    // The second source, for looks that change no rule (model variants, music choice): seeded from the game seed
    // too, so a seeded game repeats exactly without a looks draw moving the rules' sequence.
    // Seeded from the system's entropy until SeedLooks is called.
    static Random& Looks();
    static void SeedLooks(uint32_t gameSeed);

private:
    // The numbers are std::mt19937's. The standard engine tempers each number as it is drawn; this one makes and
    // tempers the next 624 at once, in loops the compiler vectorises, so a draw is a load (a turn of the automatic
    // play draws thousands of movement dice).
    static constexpr std::size_t WORDS = 624;
    void Refill();
    // The one mapping of a drawn word to [minInclusive, minInclusive + span), for Range and Ranges alike.
    static uint64_t Span(int minInclusive, int maxExclusive) {
        return static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    }
    static int Scaled(uint32_t word, int minInclusive, uint64_t span) {
        const uint64_t scaled = (static_cast<uint64_t>(word) * span) >> 32;
        return static_cast<int>(minInclusive + static_cast<int64_t>(scaled));
    }

    std::array<uint32_t, WORDS> state_{};
    std::array<uint32_t, WORDS> tempered_{};
    std::size_t next_ = WORDS;
};

// Version 4 UUIDs in their 36-character lower-case text form.
class Uuid {
public:
    static std::string NewV4(Random& source);
    // From the system's entropy, never from a seeded source: two games of the same seed in one data folder must
    // not share slot or card ids.
    static std::string NewV4();
    // Every byte read from the system's entropy, for ids that stand for a credential (the device id the quest
    // service knows the player by, a server access code): the fast generator of NewV4 could be foretold from
    // enough ids it made, and those are written into saves and shared quests.
    static std::string NewSecretV4();
};

} // namespace eng
