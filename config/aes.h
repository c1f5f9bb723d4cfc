// AES-128 for single blocks, the cipher of the game's trophy data. Two
// engines give the same results: the processor's AES instructions where it
// has them (chosen at run time) and a portable table-driven one otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qmr {

using AesKey = std::array<uint8_t, 16>;
using AesBlock = std::array<uint8_t, 16>;

enum class AesEngine { Portable, Hardware };

// Whether this processor has the AES and SSE4.1 instructions; asked once.
bool aes_hardware_available();

// Hardware when available, else Portable.
AesEngine aes_default_engine();

// Asking for Hardware on a processor without it uses the portable engine,
// so a caller can never reach an illegal instruction.
AesBlock aes_encrypt_block(const AesKey& key, const AesBlock& plain,
                           AesEngine engine = aes_default_engine());
AesBlock aes_decrypt_block(const AesKey& key, const AesBlock& cipher,
                           AesEngine engine = aes_default_engine());

// The inner loop of the trophy key test, where the time goes: for each i,
// the key k = encrypt(master, key_sources[i]) and out[i] = decrypt(k,
// cipher). Many candidates at once let the hardware engine overlap them.
void aes_decrypt_under_derived_keys(const AesKey& master, const AesBlock* key_sources,
                                    size_t count, const AesBlock& cipher, AesBlock* out,
                                    AesEngine engine = aes_default_engine());

namespace aes_detail {

// The two engines, for aes.cpp's dispatch. The aes_ni_* functions may only
// be called when aes_ni_available() is true.
bool aes_ni_available();
AesBlock aes_ni_encrypt(const AesKey& key, const AesBlock& plain);
AesBlock aes_ni_decrypt(const AesKey& key, const AesBlock& cipher);
void aes_ni_decrypt_under_derived_keys(const AesKey& master, const AesBlock* key_sources,
                                       size_t count, const AesBlock& cipher, AesBlock* out);

AesBlock portable_encrypt(const AesKey& key, const AesBlock& plain);
AesBlock portable_decrypt(const AesKey& key, const AesBlock& cipher);
void portable_decrypt_under_derived_keys(const AesKey& master, const AesBlock* key_sources,
                                         size_t count, const AesBlock& cipher, AesBlock* out);

}  // namespace aes_detail

}  // namespace qmr
