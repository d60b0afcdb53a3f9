#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Decryption failed: wrong key, or cipher text that is truncated or was altered.
class EncryptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES-256-CBC with PKCS7 padding for files that should not be edited by hand (the achievements). This keeps casual
// hands off; it protects nothing secret. Key and initialisation vector are settings: DEEPWARD_AES_KEY (64 hex
// digits) and DEEPWARD_AES_IV (32 hex digits) when set, else a built-in default that must stay the same across
// versions, or files written earlier can no longer be read.
class EncryptionHelper {
public:
    using Key = std::array<uint8_t, 32>;
    using IV = std::array<uint8_t, 16>;

    EncryptionHelper() = delete;

    static std::vector<uint8_t> EncryptToBytes_Aes(std::string_view contents);
    static std::vector<uint8_t> EncryptToBytes_Aes(const std::vector<uint8_t>& contents);
    static std::vector<uint8_t> DecryptFromBytes_Aes(const std::vector<uint8_t>& cipherText);
    // Decrypts and checks that the plain text is UTF-8, which also catches most altered cipher text.
    static std::string DecryptFromBytes_AesToString(const std::vector<uint8_t>& cipherText);

    static void SetKeyAndIV(const Key& key, const IV& iv);
    // Back to the settings: the environment's, else the built-in default.
    static void ResetKeyAndIV();

private:
    static std::vector<uint8_t> Encrypt(const uint8_t* data, size_t size);
};
