/*
 * Checks the AES-128 block functions and the derived-key batch on both engines. Tests written with
 * TEST_P run once for the portable engine and once for the hardware one, and are skipped where the
 * processor lacks AES instructions. Correctness rests on fixed vectors and, when built with it, on
 * OpenSSL; the batch is also compared with portable single-block calls. Random inputs come from
 * fixed seeds, so a failure repeats on the next run.
 */
#include "config/aes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#ifdef QMR_HAVE_OPENSSL
#include <openssl/evp.h>
#endif

namespace qmr {
namespace {

// Needs at least 32 digits: stoi throws on an empty piece, which a shorter string would lead to.
AesBlock from_hex(const std::string& hex) {
    AesBlock b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return b;
}

std::string to_hex(const AesBlock& b) {
    static const char DIGITS[] = "0123456789abcdef";
    std::string s;
    for (uint8_t v : b) {
        s += DIGITS[v >> 4];
        s += DIGITS[v & 15];
    }
    return s;
}

AesBlock random_block(std::mt19937_64& rng) {
    AesBlock b;
    for (auto& v : b) v = static_cast<uint8_t>(rng());
    return b;
}

class AesEngineTest : public ::testing::TestWithParam<AesEngine> {
protected:
    // A skip raised in SetUp also keeps the test body from running, so the hardware engine isn't
    // called on a processor without it.
    void SetUp() override {
        if (GetParam() == AesEngine::Hardware && !aes_hardware_available()) {
            GTEST_SKIP() << "this processor has no AES instructions";
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, AesEngineTest,
                         ::testing::Values(AesEngine::Portable, AesEngine::Hardware),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // suffixes, so the names are spelled out.
                             return std::string(info.param == AesEngine::Portable ? "Portable" : "Hardware");
                         });

// FIPS-197 appendices B and C.1, and the ECB blocks of SP 800-38A F.1.1.
TEST_P(AesEngineTest, KnownVectorsBothWays) {
    struct Vector {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Vector vectors[] = {
        {"2b3f4c92420bce57e3989dce43c2c7c5", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"2b3f4c92420bce57e3989dce43c2c7c5", "6bc1bee22e409f96e93d7e117393172a", "3ad77bb40d7a3660a89ecaf32466ef97"},
        {"2b3f4c92420bce57e3989dce43c2c7c5", "ae2d8a571e03ac9c9eb76fac45af8e51", "f5d3d58503b9699de785895a96fdbaaf"},
        {"2b3f4c92420bce57e3989dce43c2c7c5", "30c81c46a35ce411e5fbc1191a0a52ef", "43b1cd7f598ece23881b00e3ed030688"},
        {"2b3f4c92420bce57e3989dce43c2c7c5", "f69f2445df4f9b17ad2b417be66c3710", "7b0c785e27e8ad3f8223207104725dd4"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.plain);
        const AesKey key = from_hex(v.key);
        EXPECT_EQ(to_hex(aes_encrypt_block(key, from_hex(v.plain), GetParam())), v.cipher);
        EXPECT_EQ(to_hex(aes_decrypt_block(key, from_hex(v.cipher), GetParam())), v.plain);
    }
}

// The batch the trophy test uses equals the two single-block steps, for
// every count around the hardware engine's groups of four.
TEST_P(AesEngineTest, DerivedKeyBatchMatchesSingleBlocks) {
    std::mt19937_64 rng(7);
    // Counts 0 to 13 cover an empty batch, full groups of four, and each possible remainder of one
    // to three after them.
    for (size_t count = 0; count <= 13; ++count) {
        const AesKey master = random_block(rng);
        const AesBlock cipher = random_block(rng);
        std::vector<AesBlock> sources(count);
        for (auto& s : sources) s = random_block(rng);
        std::vector<AesBlock> out(count);
        aes_decrypt_under_derived_keys(master, sources.data(), count, cipher, out.data(), GetParam());
        for (size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(count);
            // The expected value uses the portable engine even when the batch runs on hardware, so
            // a hardware error can't cancel itself out.
            const AesKey derived = aes_encrypt_block(master, sources[i], AesEngine::Portable);
            EXPECT_EQ(out[i], aes_decrypt_block(derived, cipher, AesEngine::Portable));
        }
    }
}

// The batch against answers worked out by another AES implementation:
// decrypt the cipher block under AES(master, source) for each source.
TEST_P(AesEngineTest, DerivedKeyBatchKnownAnswers) {
    const AesKey master = from_hex("2b3f4c92420bce57e3989dce43c2c7c5");
    const AesBlock cipher = from_hex("3243f6a8885a308d313198a2e0370734");
    const AesBlock sources[] = {from_hex("6bc1bee22e409f96e93d7e117393172a"),
                                from_hex("ae2d8a571e03ac9c9eb76fac45af8e51")};
    AesBlock out[2];
    aes_decrypt_under_derived_keys(master, sources, 2, cipher, out, GetParam());
    EXPECT_EQ(to_hex(out[0]), "3a827e2aedca0ba277f838b1176976b4");
    EXPECT_EQ(to_hex(out[1]), "6ec18a288c53fc50a8222587ed0067f5");
}

TEST(AesEngines, AgreeOnRandomKeysAndBlocks) {
    if (!aes_hardware_available()) GTEST_SKIP() << "this processor has no AES instructions";
    std::mt19937_64 rng(2024);
    for (int i = 0; i < 20000; ++i) {
        const AesKey key = random_block(rng);
        const AesBlock block = random_block(rng);
        const AesBlock encrypted = aes_encrypt_block(key, block, AesEngine::Portable);
        ASSERT_EQ(encrypted, aes_encrypt_block(key, block, AesEngine::Hardware)) << i;
        // The random block is used directly as ciphertext here. That is valid because AES maps the
        // 16-byte blocks one to one, so each block decrypts to something.
        ASSERT_EQ(aes_decrypt_block(key, block, AesEngine::Portable),
                  aes_decrypt_block(key, block, AesEngine::Hardware)) << i;
        // Agreement alone would also hold if both engines were wrong alike; the round trip ties
        // decryption to encryption.
        ASSERT_EQ(aes_decrypt_block(key, encrypted, AesEngine::Hardware), block) << i;
    }
}

TEST(AesEngines, DefaultIsHardwareWhenAvailable) {
    EXPECT_EQ(aes_default_engine(), aes_hardware_available() ? AesEngine::Hardware : AesEngine::Portable);
}

#ifdef QMR_HAVE_OPENSSL
// Runs one block through OpenSSL's ECB mode as an independent reference for both directions.
AesBlock openssl_block(const AesKey& key, const AesBlock& in, bool encrypt) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0);
    // Padding must be off before the update. With it on, decryption would hold back the last block
    // until a final call, which this helper doesn't make, and out would stay zero.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    AesBlock out{};
    int len = 0;
    EVP_CipherUpdate(ctx, out.data(), &len, in.data(), static_cast<int>(in.size()));
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

TEST_P(AesEngineTest, MatchesOpenSsl) {
    std::mt19937_64 rng(99);
    for (int i = 0; i < 5000; ++i) {
        const AesKey key = random_block(rng);
        const AesBlock block = random_block(rng);
        ASSERT_EQ(aes_encrypt_block(key, block, GetParam()), openssl_block(key, block, true)) << i;
        ASSERT_EQ(aes_decrypt_block(key, block, GetParam()), openssl_block(key, block, false)) << i;
    }
}
#endif

}  // namespace
}  // namespace qmr
