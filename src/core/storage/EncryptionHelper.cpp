/*
 * Encrypts and decrypts whole buffers in memory with OpenSSL. Both directions end in Run, which
 * takes key and initialisation vector from one settings object shared by the whole process. That
 * object is filled from the environment on first use and can be replaced later, so data must be
 * decrypted under the same pair it was encrypted with. Failures reach the caller as
 * EncryptionError.
 */
#include "core/storage/EncryptionHelper.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace {

constexpr EncryptionHelper::Key kDefaultKey{0x4b, 0x1e, 0x93, 0x2f, 0xd0, 0x67, 0xa5, 0x3c, 0x88, 0x0d, 0xf1,
                                            0x5a, 0x26, 0xb7, 0x7e, 0xc4, 0x39, 0x92, 0x6d, 0x0a, 0xe3, 0x51,
                                            0xbf, 0x14, 0x78, 0xc9, 0x2e, 0x85, 0x6b, 0xf0, 0x13, 0xd7};
constexpr EncryptionHelper::IV kDefaultIV{0x9c, 0x31, 0x6e, 0xd2, 0x05, 0xab, 0x47, 0xf8,
                                          0x1b, 0x70, 0xe4, 0x2d, 0x96, 0x58, 0xc3, 0x0f};

struct Settings {
    EncryptionHelper::Key key = kDefaultKey;
    EncryptionHelper::IV iv = kDefaultIV;
};

// The bytes of a hex setting of exactly N bytes; false when it is missing or malformed.
template <size_t N>
bool ReadHexSetting(const char* name, std::array<uint8_t, N>& out) {
    const char* text = std::getenv(name);
    // An unset or empty variable is normal and falls back without a log entry; only a malformed
    // one is reported.
    if (!text || !*text) return false;
    const std::string_view hex(text);
    // Decoded into a local array first, so a bad digit halfway leaves the caller's value
    // untouched.
    std::array<uint8_t, N> bytes{};
    const auto nibble = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // The length check comes first and keeps the loop's indexes inside the text: 16 bytes need
    // exactly 32 digits.
    bool valid = hex.size() == 2 * N;
    for (size_t i = 0; valid && i < N; ++i) {
        const int high = nibble(hex[2 * i]), low = nibble(hex[2 * i + 1]);
        valid = high >= 0 && low >= 0;
        // "3c" gives 3 * 16 + 12 = 60. After a bad digit the value is meaningless, but valid is
        // then false and the array is dropped.
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    if (!valid) {
        eng::Log::Error(std::string(name) + " is not " + std::to_string(N) + " bytes of hex: the built-in default is used");
        return false;
    }
    out = bytes;
    return true;
}

// The built-in default, or DEEPWARD_AES_KEY and DEEPWARD_AES_IV (hex) where they are set.
Settings FromEnvironment() {
    Settings settings;
    // Each setting falls back on its own, so a valid key can be combined with the default vector.
    ReadHexSetting("DEEPWARD_AES_KEY", settings.key);
    ReadHexSetting("DEEPWARD_AES_IV", settings.iv);
    return settings;
}

Settings& CurrentSettings() {
    // Initialised once, on the first call; the reference lets the setters below replace the values
    // in place.
    static Settings settings = FromEnvironment();
    return settings;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::vector<uint8_t> Run(bool encrypt, const uint8_t* data, size_t size) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto& settings = CurrentSettings();
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, settings.key.data(),
                                      settings.iv.data(), encrypt ? 1 : 0) != 1)
        throw EncryptionError("cannot start the cipher");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes of plain text become 32,
    // and 32 become 48.
    std::vector<uint8_t> out(size + 16);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data, static_cast<int>(size)) != 1)
        throw EncryptionError("cipher failed");
    int finished = 0;
    // Finishing adds the padded last block, or on decryption checks and removes the padding.
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &finished) != 1)
        throw EncryptionError("damaged cipher text");
    // Cuts the spare room: encrypting 20 bytes writes 16 in the update and 16 at the end, so 32 of
    // the 36 stay.
    out.resize(static_cast<size_t>(written + finished));
    return out;
}

// Strict check: walks the sequences one by one, taking the length from the lead byte and
// rebuilding the code point. Empty input passes.
bool IsUtf8(const std::vector<uint8_t>& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t lead = bytes[i];
        size_t extra = 0;
        uint32_t codePoint = 0;
        if (lead < 0x80) extra = 0, codePoint = lead;
        else if ((lead & 0xE0) == 0xC0) extra = 1, codePoint = lead & 0x1F;
        else if ((lead & 0xF0) == 0xE0) extra = 2, codePoint = lead & 0x0F;
        else if ((lead & 0xF8) == 0xF0) extra = 3, codePoint = lead & 0x07;
        else return false;
        // i + extra is the index of the sequence's last byte, which must exist before the loop
        // reads it.
        if (i + extra >= bytes.size() && extra > 0) return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 0x29 =
            // 0xE9.
            codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        }
        static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, such as C0 80, which decodes to 0 although two bytes start at
        // 0x80, as well as surrogates and values past the Unicode range.
        if (codePoint < kSmallest[extra] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

std::vector<uint8_t> EncryptionHelper::EncryptToBytes_Aes(std::string_view contents) {
    return Encrypt(reinterpret_cast<const uint8_t*>(contents.data()), contents.size());
}

std::vector<uint8_t> EncryptionHelper::EncryptToBytes_Aes(const std::vector<uint8_t>& contents) {
    return Encrypt(contents.data(), contents.size());
}

std::vector<uint8_t> EncryptionHelper::Encrypt(const uint8_t* data, size_t size) { return Run(true, data, size); }

std::vector<uint8_t> EncryptionHelper::DecryptFromBytes_Aes(const std::vector<uint8_t>& cipherText) {
    // Padded output is never empty, as even an empty text encrypts to one block of 16, so any
    // other length means that bytes are missing.
    if (cipherText.empty() || cipherText.size() % 16 != 0) throw EncryptionError("truncated cipher text");
    return Run(false, cipherText.data(), cipherText.size());
}

std::string EncryptionHelper::DecryptFromBytes_AesToString(const std::vector<uint8_t>& cipherText) {
    const auto plain = DecryptFromBytes_Aes(cipherText);
    // A wrong key can pass the padding check by chance, so the text itself is tested too.
    if (!IsUtf8(plain)) throw EncryptionError("damaged cipher text");
    return std::string(plain.begin(), plain.end());
}

void EncryptionHelper::SetKeyAndIV(const Key& key, const IV& iv) { CurrentSettings() = {key, iv}; }

// Reads the environment again, so variables changed since the first use take effect here.
void EncryptionHelper::ResetKeyAndIV() { CurrentSettings() = FromEnvironment(); }
