#include <gtest/gtest.h>

#include "core/storage/EncryptionHelper.h"

namespace {

TEST(EncryptionHelperTest, RoundTripsTextOfEveryPaddingLength) {
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const std::string text(length, 'a');
        const auto cipher = EncryptionHelper::EncryptToBytes_Aes(text);
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(EncryptionHelper::DecryptFromBytes_AesToString(cipher), text);
    }
    const std::string unicode = "{\"n\":\"Élodie – 1 234 €\"}";
    EXPECT_EQ(EncryptionHelper::DecryptFromBytes_AesToString(EncryptionHelper::EncryptToBytes_Aes(unicode)), unicode);
}

TEST(EncryptionHelperTest, DamagedCipherTextFails) {
    const auto cipher = EncryptionHelper::EncryptToBytes_Aes(std::string(40, 'x') + "{\"achievements\":[1,2,3]}");
    auto truncated = cipher;
    truncated.resize(cipher.size() - 1);
    auto shortened = cipher;
    shortened.resize(cipher.size() - 16);  // whole blocks missing: the padding no longer checks out
    auto lastAltered = cipher;
    lastAltered.back() ^= 0x01;
    auto middleAltered = cipher;
    middleAltered[5] ^= 0x80;
    for (const auto* damaged : {&truncated, &shortened, &lastAltered, &middleAltered}) {
        EXPECT_THROW(EncryptionHelper::DecryptFromBytes_AesToString(*damaged), EncryptionError);
    }
    EXPECT_THROW(EncryptionHelper::DecryptFromBytes_Aes({}), EncryptionError);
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

} // namespace

#include "core/TempDataFolder.h"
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
    bytes.resize(bytes.size() - 3);
    StorageEngine::WriteFile("settings", "gvatts", bytes);
    EXPECT_EQ(RecordFile<QuestStats>::Load("settings", "gvatts", false, &IgnoreLog, "", true), nullptr);
    EXPECT_TRUE(StorageEngine::FileExists("settings", "gvatts.damaged"));
}

} // namespace
