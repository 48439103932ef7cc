/*
 * Checks the encryption of stored passwords, their hexadecimal form and the estimates of password
 * strength. A counter of 0 selects the plain block mode and other values the counter mode, so many
 * checks run with both. Expected bytes are fixed in the tests, so a change to the cipher, the
 * padding or the stored form shows up even if encrypting and decrypting still agree.
 */
#include "fiscal/crypto/PassManager.h"

#include "fiscal/Support.h"

#include <cmath>

namespace korvale {

namespace {

constexpr char Key[] = "Sixteen byte key";

// The expected bytes come from `openssl enc -bf-ecb`, over the counter blocks in the counter mode.
TEST(PassManager, EncryptsAndDecryptsInBothModes)
{
    // The text fills a block of 8 bytes exactly, so a whole block of padding follows and the
    // result has 16 bytes.
    const std::pair<qint64, QByteArray> cases[] = {
        {0, "c65686f4384293008395fd6ee9bb688e"}, {0x0102030405060708, "b3c661a4cc6689e455f6523710f59a16"},
        {-1, "d7850d412cc54061c0b4ed0eb3e4f78e"}, // The counter wraps to zero.
    };
    for (const auto& [counter, expected] : cases) {
        EXPECT_EQ(TPassManager::EncryptText("geslo123", Key, counter).toHex(), expected);
        EXPECT_EQ(TPassManager::DecryptText(QByteArray::fromHex(expected), Key, counter), "geslo123"_ba);
    }
}

TEST(PassManager, UsesAllOfAKeyOfAnyLength)
{
    // Published Blowfish vectors for keys of 1 and 24 bytes.
    const QByteArray plain = QByteArray::fromHex("FEDCBA9876543210");
    const QByteArray key = QByteArray::fromHex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677");
    // Only the first 8 bytes are compared, as the rest is the padding block, which the vectors
    // don't have.
    EXPECT_EQ(TPassManager::EncryptText(plain, key.first(1), 0).first(8).toHex(), "f9ad597c49db005e"_ba);
    EXPECT_EQ(TPassManager::EncryptText(plain, key, 0).first(8).toHex(), "05044b62fa52d080"_ba);
    EXPECT_THROW(TPassManager::EncryptText(plain, {}, 0), ECryptoError);
}

TEST(PassManager, ReadsAndWritesTheStoredForm)
{
    // After the prefix HH00 each cipher byte takes four digits: c6 is written 00C6, 56 is 0056.
    const QByteArray stored = "HH0000C60056008600F400380042009300000083009500FD006E00E900BB0068008E";
    EXPECT_EQ(TPassManager::EncryptHex("geslo123", Key, 0), stored);
    EXPECT_EQ(TPassManager::EncryptHex({}, Key, 0), QByteArray());

    const QByteArray raw = TPassManager::EncryptText("geslo123", Key, 0);
    // Besides the stored form itself, an unfinished group at the end is ignored, the upper half of
    // a group doesn't count (fFC6 reads as C6), and raw bytes without the prefix are decrypted
    // directly.
    for (const QByteArray& form : {stored, stored + "0A", "HH00fF" + stored.sliced(6), raw})
        EXPECT_EQ(TPassManager::DecryptHex(form, Key, 0), "geslo123"_ba) << form.toStdString();
    EXPECT_EQ(TPassManager::DecryptHex("hh00", Key, 0), "hh00"_ba);
    EXPECT_THROW(TPassManager::DecryptHex("HH0000G6", Key, 0), EConvertError);
}

// Only whole blocks are run, in both modes; the padding makes every cipher text whole.
TEST(PassManager, RunsWholeBlocksOnly)
{
    EXPECT_EQ(TPassManager::EncryptText("geslo12", Key, 0).toHex(), "638951e0f9ab45ca"_ba); // openssl enc -bf-ecb
    // Seven letters and one byte of padding make 8 bytes, hence 4 + 32 characters.
    EXPECT_EQ(TPassManager::EncryptHex("geslo12", Key, 0).size(), 4 + 8 * 4);
    for (const qint64 counter : {0, 5}) {
        const QByteArray whole = TPassManager::EncryptText("geslo123", Key, counter);
        // The tail is no whole block and passes through unchanged. As the text no longer ends in
        // padding, the eight bytes of value 8 stay too.
        EXPECT_EQ(TPassManager::DecryptText(whole + "tail", Key, counter), "geslo123" + QByteArray(8, 8) + "tail")
            << counter;
    }
}

TEST(PassManager, KeepsAnInvalidPadding)
{
    // Cutting off the real padding block makes the text's own end pass for padding: a length of 0,
    // one of 9 that exceeds the block, and a 3 whose three bytes differ. None may be removed.
    for (const QByteArray& plain : {"1234567\0"_ba, "1234567\x09"_ba, "12345\x02\x03\x03"_ba})
        EXPECT_EQ(TPassManager::DecryptText(TPassManager::EncryptText(plain, Key, 5).first(8), Key, 5), plain);
    EXPECT_EQ(TPassManager::DecryptText("\x03\x03", Key, 5), "\x03\x03"_ba);
}

TEST(PassManager, EstimatesStrength)
{
    // Capitals alone already count as 52, a digit adds 10 to the 26 small letters, and a space or
    // a letter such as č brings 24.
    const std::pair<QString, int> alphabets[] = {
        {u"abc"_s, 26}, {u"ABC"_s, 52}, {u"abcABC"_s, 52}, {u"abc1"_s, 36}, {u"a b"_s, 50}, {u"č"_s, 24}};
    for (const auto& [password, size] : alphabets)
        EXPECT_DOUBLE_EQ(TPassManager::Entropy(password), password.size() * std::log2(size));
    EXPECT_EQ(TPassManager::Entropy({}), 0);
    // Three digits give 10 + 100 + 1000 tries; at a speed of 10 that makes the 111 below.
    EXPECT_NEAR(TPassManager::Iterations(u"123"_s), 1110, 1e-9);
    EXPECT_NEAR(TPassManager::Duration(u"123"_s, 10, u'm') * 2'419'200, 111, 1e-9);
    EXPECT_EQ(TPassManager::Duration(u"123"_s, 10, u'h'), 0);
    // A speed of zero gives 0, not an infinite duration.
    EXPECT_EQ(TPassManager::Duration(u"123"_s, 0, u'd'), 0);
}

} // namespace

} // namespace korvale
