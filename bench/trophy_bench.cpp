// Refusing a wrong trophy key: 100,001 candidate ids, inside the player's
// Save key click. Our test (both engines) against two references doing the
// same candidate work with OpenSSL: the EVP interface with one context and a
// new key per candidate, and its low-level portable AES functions.
//
// The references get the block straight from memory; verify_trophy_key also
// reads and parses the trophy file and npbind.dat each time.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>
#include <string>

#include "base/os.h"
#include "config/trophy.h"

#if __has_include(<openssl/evp.h>)
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/evp.h>
#define QMR_BENCH_OPENSSL 1
#endif

namespace {

namespace fs = std::filesystem;

constexpr int CANDIDATES = 100001;  // the npbind.dat id and NPWR00000_00..NPWR99999_00
constexpr char NP_ID[] = "NPWR12345_00";

const qmr::TrophyKey WRONG_KEY = {0x0F, 0x1E, 0x2D, 0x3C, 0x4B, 0x5A, 0x69, 0x78,
                                  0x87, 0x96, 0xA5, 0xB4, 0xC3, 0xD2, 0xE1, 0xF0};

void put_be(std::string& out, size_t at, uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i, v >>= 8) out[at + i] = static_cast<char>(v & 0xFF);
}

// A game folder whose trophy file holds one configuration entry: an IV and
// blocks that no key of this run opens.
struct Game {
    fs::path folder;
    std::string config;

    Game() {
        folder = qmr::os::temp_dir() / ("qmr-trophy-bench-" + std::to_string(::getpid()));
        uint32_t x = 12345;
        for (int i = 0; i < 256; ++i) {
            x = x * 1103515245 + 12345;
            config += static_cast<char>(x >> 24);
        }
        std::string trp(96 + 64, '\0');
        trp.replace(0, 4, std::string_view("\xDC\xA2\x4D\x00", 4));
        put_be(trp, 16, 1, 4);
        put_be(trp, 20, 64, 4);
        trp.replace(96, 13, "TROPCONF.ESFM");
        put_be(trp, 96 + 32, trp.size(), 8);
        put_be(trp, 96 + 40, config.size(), 8);
        trp += config;
        fs::create_directories(folder / "sce_sys" / "trophy");
        std::ofstream(folder / "sce_sys" / "trophy" / "trophy00.trp", std::ios::binary) << trp;
        std::ofstream(folder / "sce_sys" / "npbind.dat", std::ios::binary)
            << std::string(40, '\x11') << NP_ID << std::string(40, '\0');
    }
    ~Game() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

const Game& game() {
    static const Game g;
    return g;
}

void report(benchmark::State& state) {
    state.counters["ns_per_candidate"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * CANDIDATES * 1e-9,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void refuse(benchmark::State& state, qmr::AesEngine engine) {
    const std::vector<fs::path> folders{game().folder};
    for (auto _ : state) {
        const qmr::Status s = qmr::verify_trophy_key(folders, WRONG_KEY, engine);
        if (s.ok()) state.SkipWithError("the wrong key opened the trophies");
        benchmark::DoNotOptimize(s);
    }
    report(state);
}

void BM_RefuseWrongKey_Hardware(benchmark::State& state) {
    if (!qmr::aes_hardware_available()) {
        state.SkipWithError("no AES instructions");
        return;
    }
    refuse(state, qmr::AesEngine::Hardware);
}
BENCHMARK(BM_RefuseWrongKey_Hardware)->Unit(benchmark::kMillisecond);

void BM_RefuseWrongKey_Portable(benchmark::State& state) { refuse(state, qmr::AesEngine::Portable); }
BENCHMARK(BM_RefuseWrongKey_Portable)->Unit(benchmark::kMillisecond);

#ifdef QMR_BENCH_OPENSSL

// The same ids in the same order, counted in place.
struct Ids {
    unsigned char block[16]{};
    int n = -1;
    Ids() { std::memcpy(block, NP_ID, 12); }
    void next() {
        if (++n == 0) {
            std::memcpy(block, "NPWR00000_00", 12);
            return;
        }
        for (int i = 8; i >= 4; --i) {
            if (block[i] != '9') {
                ++block[i];
                return;
            }
            block[i] = '0';
        }
    }
};

bool opens(const unsigned char* decrypted, const unsigned char* iv) {
    unsigned char p[16];
    for (int i = 0; i < 16; ++i) p[i] = decrypted[i] ^ iv[i];
    return std::memcmp(p, "<!--Sce-Np-Troph", 16) == 0 || std::memcmp(p, "<?xml", 5) == 0 ||
           std::memcmp(p, "<trophyconf", 11) == 0;
}

void BM_Reference_OpenSslEvp(benchmark::State& state) {
    const auto* iv = reinterpret_cast<const unsigned char*>(game().config.data());
    const unsigned char* cipher = iv + 16;
    EVP_CIPHER_CTX* enc = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* dec = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(enc, EVP_aes_128_ecb(), nullptr, WRONG_KEY.data(), nullptr);
    EVP_CIPHER_CTX_set_padding(enc, 0);
    EVP_DecryptInit_ex(dec, EVP_aes_128_ecb(), nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_set_padding(dec, 0);
    for (auto _ : state) {
        bool found = false;
        Ids ids;
        for (int i = 0; i < CANDIDATES && !found; ++i) {
            unsigned char entry_key[16];
            unsigned char plain[16];
            int len = 0;
            EVP_EncryptUpdate(enc, entry_key, &len, ids.block, 16);
            EVP_DecryptInit_ex(dec, nullptr, nullptr, entry_key, nullptr);
            EVP_DecryptUpdate(dec, plain, &len, cipher, 16);
            found = opens(plain, iv);
            ids.next();
        }
        if (found) state.SkipWithError("the wrong key opened the trophies");
    }
    EVP_CIPHER_CTX_free(enc);
    EVP_CIPHER_CTX_free(dec);
    report(state);
}
BENCHMARK(BM_Reference_OpenSslEvp)->Unit(benchmark::kMillisecond);

void BM_Reference_OpenSslLowLevel(benchmark::State& state) {
    const auto* iv = reinterpret_cast<const unsigned char*>(game().config.data());
    const unsigned char* cipher = iv + 16;
    AES_KEY master;
    AES_set_encrypt_key(WRONG_KEY.data(), 128, &master);
    for (auto _ : state) {
        bool found = false;
        Ids ids;
        for (int i = 0; i < CANDIDATES && !found; ++i) {
            unsigned char entry_key[16];
            unsigned char plain[16];
            AES_KEY round_keys;
            AES_encrypt(ids.block, entry_key, &master);
            AES_set_decrypt_key(entry_key, 128, &round_keys);
            AES_decrypt(cipher, plain, &round_keys);
            found = opens(plain, iv);
            ids.next();
        }
        if (found) state.SkipWithError("the wrong key opened the trophies");
    }
    report(state);
}
BENCHMARK(BM_Reference_OpenSslLowLevel)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
