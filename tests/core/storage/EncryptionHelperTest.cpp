/*
 * Checks AES encryption of text and of record files: round trips, refusal of damaged bytes, and
 * where the key and initialisation vector come from. Equal text under an equal key and vector
 * gives equal cipher text, and the tests rely on this to find out which key is in use without
 * reading it. Key and vector are static state, so a test that changes them must end with
 * ResetKeyAndIV, and must first clear the environment variables it set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/storage/EncryptionHelper.h"

namespace {

TEST(EncryptionHelperTest, RoundTripsTextOfEveryPaddingLength) {
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const std::string text(length, 'a');
        const auto cipher = EncryptionHelper::EncryptToBytes_Aes(text);
        // Padding always adds 1 to 16 bytes, so a text that fills its last block gets a whole
        // extra one: 15 bytes give 16, 16 give 32 and 100 give 112.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(EncryptionHelper::DecryptFromBytes_AesToString(cipher), text);
    }
    const std::string unicode = "{\"n\":\"Élodie – 1 234 €\"}";
    EXPECT_EQ(EncryptionHelper::DecryptFromBytes_AesToString(EncryptionHelper::EncryptToBytes_Aes(unicode)), unicode);
}

TEST(EncryptionHelperTest, DamagedCipherTextFails) {
    // The text is 40 + 24 = 64 bytes, a multiple of 16, so the cipher text is 80 bytes and its
    // last block is nothing but padding. Dropping that block leaves text at the end, where '}' is
    // no valid padding value.
    const auto cipher = EncryptionHelper::EncryptToBytes_Aes(std::string(40, 'x') + "{\"achievements\":[1,2,3]}");
    auto truncated = cipher;
    truncated.resize(cipher.size() - 1);
    auto shortened = cipher;
    shortened.resize(cipher.size() - 16);  // whole blocks missing: the padding no longer checks out
    auto lastAltered = cipher;
    lastAltered.back() ^= 0x01;
    auto middleAltered = cipher;
    // A bit changed in the first block must be refused as well, not just damage near the end.
    middleAltered[5] ^= 0x80;
    for (const auto* damaged : {&truncated, &shortened, &lastAltered, &middleAltered}) {
        EXPECT_THROW(EncryptionHelper::DecryptFromBytes_AesToString(*damaged), EncryptionError);
    }
    // Even an empty text encrypts to 16 bytes, so empty input can never be valid cipher text.
    EXPECT_THROW(EncryptionHelper::DecryptFromBytes_Aes({}), EncryptionError);
    // One whole block passes a check of the length, so the refusal has to come from its contents.
    EXPECT_THROW(EncryptionHelper::DecryptFromBytes_Aes(std::vector<uint8_t>(16, 'p')), EncryptionError);
}

TEST(EncryptionHelperTest, KeyIsASetting) {
    const auto cipher = EncryptionHelper::EncryptToBytes_Aes("same text");
    EncryptionHelper::Key key{};
    key[0] = 1;
    EncryptionHelper::SetKeyAndIV(key, EncryptionHelper::IV{});
    EXPECT_NE(EncryptionHelper::EncryptToBytes_Aes("same text"), cipher);
    EncryptionHelper::ResetKeyAndIV();
    EXPECT_EQ(EncryptionHelper::EncryptToBytes_Aes("same text"), cipher);
}

// The key and initialisation vector come from the environment when set there; a malformed value is refused
// (logged) and the built-in default used.
TEST(EncryptionHelperTest, KeyAndIVFromTheEnvironment) {
    const auto builtIn = EncryptionHelper::EncryptToBytes_Aes("same text");
    EncryptionHelper::Key key{};
    EncryptionHelper::IV iv{};
    key[31] = 0xAB;
    iv[0] = 0x01;
    EncryptionHelper::SetKeyAndIV(key, iv);
    const auto expected = EncryptionHelper::EncryptToBytes_Aes("same text");

    // The key is 64 hexadecimal digits for 32 bytes, first byte first: the final "aB" is key[31] =
    // 0xAB, and digits of either case are accepted. The vector is 32 digits for 16 bytes, its
    // leading "01" being iv[0].
    setenv("DEEPWARD_AES_KEY", (std::string(62, '0') + "aB").c_str(), 1);
    setenv("DEEPWARD_AES_IV", ("01" + std::string(30, '0')).c_str(), 1);
    EncryptionHelper::ResetKeyAndIV();
    EXPECT_EQ(EncryptionHelper::EncryptToBytes_Aes("same text"), expected);

    // One digit short, the right length but with letters that are not hexadecimal, and one byte
    // too long.
    for (const std::string& malformed : {std::string(63, '0'), std::string(62, '0') + "zz", std::string(66, '0')}) {
        setenv("DEEPWARD_AES_KEY", malformed.c_str(), 1);
        // With the vector unset, the malformed key is the one thing that could change the result.
        unsetenv("DEEPWARD_AES_IV");
        // The environment is read on reset, so setting a variable has no effect until this call.
        EncryptionHelper::ResetKeyAndIV();
        EXPECT_EQ(EncryptionHelper::EncryptToBytes_Aes("same text"), builtIn) << malformed;
    }
    unsetenv("DEEPWARD_AES_KEY");
    EncryptionHelper::ResetKeyAndIV();
    EXPECT_EQ(EncryptionHelper::EncryptToBytes_Aes("same text"), builtIn);
}

} // namespace

#include "TempDataFolder.h"
#include "core/records/QuestStats.h"
#include "core/storage/RecordFile.h"

namespace {

void IgnoreLog(const std::string&) {}

TEST(EncryptionHelperTest, EncryptedRecordFilesRoundTripAndDamageIsKept) {
    TempDataFolder folder;
    QuestStats stats;
    stats.EnemiesKilled = 12;
    ASSERT_TRUE(RecordFile<QuestStats>::Save("settings", "gvatts", stats, &IgnoreLog, "", true));
    EXPECT_EQ(StorageEngine::ReadFile("settings", "gvatts").find("xsek"), std::string::npos);  // not plain text
    const auto back = RecordFile<QuestStats>::Load("settings", "gvatts", false, &IgnoreLog, "", true);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->EnemiesKilled, 12);

    auto bytes = StorageEngine::ReadFileBytes("settings", "gvatts");
    // Three bytes less leaves a length that is no multiple of 16, so decryption fails. Load turns
    // that into a null result and sets the file aside instead of throwing.
    bytes.resize(bytes.size() - 3);
    StorageEngine::WriteFile("settings", "gvatts", bytes);
    EXPECT_EQ(RecordFile<QuestStats>::Load("settings", "gvatts", false, &IgnoreLog, "", true), nullptr);
    EXPECT_TRUE(StorageEngine::FileExists("settings", "gvatts.damaged"));
}

} // namespace
