// The AES-128 engine on the processor's AES instructions. Only the functions
// here are compiled for them (per-function targets), so the rest of the
// launcher still runs on any x86-64 processor; aes.cpp calls in here only
// after cpuid said yes.
#include "config/aes.h"

#if defined(__x86_64__) || defined(__i386__)

#include <cpuid.h>
#include <immintrin.h>

#define QMR_AES_NI __attribute__((target("aes,sse4.1")))

namespace qmr::aes_detail {

namespace {

constexpr int RCON[10] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1B, 0x36};

QMR_AES_NI inline __m128i load(const AesBlock& b) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.data()));
}

QMR_AES_NI inline AesBlock store(__m128i v) {
    AesBlock b;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(b.data()), v);
    return b;
}

// One step of the key schedule. The key-generation-assist instruction is
// slow on many processors; instead the last word, rotated, is spread over
// all four columns (where ShiftRows then changes nothing) and the last-round
// instruction applies SubBytes and adds the round constant.
QMR_AES_NI inline __m128i next_round_key(__m128i key, __m128i rcon) {
    const __m128i rot_word = _mm_set_epi8(12, 15, 14, 13, 12, 15, 14, 13, 12, 15, 14, 13, 12, 15, 14, 13);
    const __m128i t = _mm_aesenclast_si128(_mm_shuffle_epi8(key, rot_word), rcon);
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 8));
    return _mm_xor_si128(key, t);
}

QMR_AES_NI inline void expand_key(__m128i key, __m128i rk[11]) {
    rk[0] = key;
    for (int r = 1; r <= 10; ++r) rk[r] = next_round_key(rk[r - 1], _mm_set1_epi32(RCON[r - 1]));
}

QMR_AES_NI inline __m128i encrypt_with(const __m128i rk[11], __m128i x) {
    x = _mm_xor_si128(x, rk[0]);
    for (int r = 1; r < 10; ++r) x = _mm_aesenc_si128(x, rk[r]);
    return _mm_aesenclast_si128(x, rk[10]);
}

// Straight from the encryption schedule: the middle keys go through
// InvMixColumns on the way (the equivalent inverse cipher).
QMR_AES_NI inline __m128i decrypt_with(const __m128i rk[11], __m128i x) {
    x = _mm_xor_si128(x, rk[10]);
    for (int r = 9; r >= 1; --r) x = _mm_aesdec_si128(x, _mm_aesimc_si128(rk[r]));
    return _mm_aesdeclast_si128(x, rk[0]);
}

QMR_AES_NI __m128i derive_and_decrypt(const __m128i master[11], __m128i source, __m128i cipher) {
    __m128i rk[11];
    expand_key(encrypt_with(master, source), rk);
    return decrypt_with(rk, cipher);
}

// Four candidates step by step side by side: each instruction has a latency
// of several cycles, and independent chains fill the gaps.
QMR_AES_NI void derive_and_decrypt4(const __m128i master[11], const AesBlock* sources,
                                    __m128i cipher, AesBlock* out) {
    constexpr int N = 4;
    __m128i x[N];
    for (int j = 0; j < N; ++j) x[j] = _mm_xor_si128(load(sources[j]), master[0]);
    for (int r = 1; r < 10; ++r) {
        for (int j = 0; j < N; ++j) x[j] = _mm_aesenc_si128(x[j], master[r]);
    }
    __m128i rk[N][11];
    for (int j = 0; j < N; ++j) rk[j][0] = _mm_aesenclast_si128(x[j], master[10]);
    for (int r = 1; r <= 10; ++r) {
        const __m128i rcon = _mm_set1_epi32(RCON[r - 1]);
        for (int j = 0; j < N; ++j) rk[j][r] = next_round_key(rk[j][r - 1], rcon);
    }
    for (int j = 0; j < N; ++j) x[j] = _mm_xor_si128(cipher, rk[j][10]);
    for (int r = 9; r >= 1; --r) {
        for (int j = 0; j < N; ++j) x[j] = _mm_aesdec_si128(x[j], _mm_aesimc_si128(rk[j][r]));
    }
    for (int j = 0; j < N; ++j) out[j] = store(_mm_aesdeclast_si128(x[j], rk[j][0]));
}

}  // namespace

bool aes_ni_available() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
    return (ecx & bit_AES) != 0 && (ecx & bit_SSE4_1) != 0 && (ecx & bit_SSSE3) != 0;
}

QMR_AES_NI AesBlock aes_ni_encrypt(const AesKey& key, const AesBlock& plain) {
    __m128i rk[11];
    expand_key(load(key), rk);
    return store(encrypt_with(rk, load(plain)));
}

QMR_AES_NI AesBlock aes_ni_decrypt(const AesKey& key, const AesBlock& cipher) {
    __m128i rk[11];
    expand_key(load(key), rk);
    return store(decrypt_with(rk, load(cipher)));
}

QMR_AES_NI void aes_ni_decrypt_under_derived_keys(const AesKey& master, const AesBlock* key_sources,
                                                  size_t count, const AesBlock& cipher, AesBlock* out) {
    __m128i mk[11];
    expand_key(load(master), mk);
    const __m128i c = load(cipher);
    size_t i = 0;
    for (; i + 4 <= count; i += 4) derive_and_decrypt4(mk, key_sources + i, c, out + i);
    for (; i < count; ++i) out[i] = store(derive_and_decrypt(mk, load(key_sources[i]), c));
}

}  // namespace qmr::aes_detail

#else  // no x86: the portable engine serves alone

namespace qmr::aes_detail {

bool aes_ni_available() { return false; }
AesBlock aes_ni_encrypt(const AesKey& key, const AesBlock& plain) { return portable_encrypt(key, plain); }
AesBlock aes_ni_decrypt(const AesKey& key, const AesBlock& cipher) { return portable_decrypt(key, cipher); }
void aes_ni_decrypt_under_derived_keys(const AesKey& master, const AesBlock* key_sources, size_t count,
                                       const AesBlock& cipher, AesBlock* out) {
    portable_decrypt_under_derived_keys(master, key_sources, count, cipher, out);
}

}  // namespace qmr::aes_detail

#endif
