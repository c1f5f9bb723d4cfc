// The portable AES-128 engine (32-bit lookup tables, built at compile time)
// and the choice between it and the processor's instructions.
#include "config/aes.h"

namespace qmr {

namespace {

using Table = std::array<uint32_t, 256>;
using ByteTable = std::array<uint8_t, 256>;

constexpr uint8_t xtime(uint8_t x) {
    return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0));
}

constexpr uint8_t gf_mul(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    while (b != 0) {
        if (b & 1) product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

constexpr uint8_t rotl8(uint8_t x, int n) {
    return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

constexpr uint32_t rotl32(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Walks the multiplicative group with generator 3: p runs through 3^k and q
// through its inverse, so each step yields one S-box entry without a search.
constexpr ByteTable make_sbox() {
    ByteTable s{};
    uint8_t p = 1;
    uint8_t q = 1;
    do {
        p = static_cast<uint8_t>(p ^ (p << 1) ^ ((p & 0x80) ? 0x1B : 0));
        q ^= static_cast<uint8_t>(q << 1);
        q ^= static_cast<uint8_t>(q << 2);
        q ^= static_cast<uint8_t>(q << 4);
        if (q & 0x80) q ^= 0x09;
        const uint8_t x = q ^ rotl8(q, 1) ^ rotl8(q, 2) ^ rotl8(q, 3) ^ rotl8(q, 4);
        s[p] = x ^ 0x63;
    } while (p != 1);
    s[0] = 0x63;
    return s;
}

constexpr ByteTable SBOX = make_sbox();

constexpr ByteTable make_inverse_sbox() {
    ByteTable inv{};
    for (int i = 0; i < 256; ++i) inv[SBOX[i]] = static_cast<uint8_t>(i);
    return inv;
}

constexpr ByteTable INV_SBOX = make_inverse_sbox();

// Words hold a column with row 0 in the low byte. Table r serves the byte
// of row r, so it is table 0 rotated by 8r bits.
constexpr Table make_encrypt_table(int row) {
    Table t{};
    for (int i = 0; i < 256; ++i) {
        const uint8_t s = SBOX[i];
        const uint32_t column = uint32_t{gf_mul(s, 2)} | uint32_t{s} << 8 | uint32_t{s} << 16 |
                                uint32_t{gf_mul(s, 3)} << 24;
        t[i] = row == 0 ? column : rotl32(column, 8 * row);
    }
    return t;
}

constexpr Table make_decrypt_table(int row) {
    Table t{};
    for (int i = 0; i < 256; ++i) {
        const uint8_t s = INV_SBOX[i];
        const uint32_t column = uint32_t{gf_mul(s, 14)} | uint32_t{gf_mul(s, 9)} << 8 |
                                uint32_t{gf_mul(s, 13)} << 16 | uint32_t{gf_mul(s, 11)} << 24;
        t[i] = row == 0 ? column : rotl32(column, 8 * row);
    }
    return t;
}

// InvMixColumns of a single byte in row r, for turning round keys into the
// keys of the equivalent inverse cipher with four lookups a word.
constexpr Table make_inverse_mix_table(int row) {
    Table t{};
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<uint8_t>(i);
        const uint32_t column = uint32_t{gf_mul(b, 14)} | uint32_t{gf_mul(b, 9)} << 8 |
                                uint32_t{gf_mul(b, 13)} << 16 | uint32_t{gf_mul(b, 11)} << 24;
        t[i] = row == 0 ? column : rotl32(column, 8 * row);
    }
    return t;
}

constexpr Table TE0 = make_encrypt_table(0);
constexpr Table TE1 = make_encrypt_table(1);
constexpr Table TE2 = make_encrypt_table(2);
constexpr Table TE3 = make_encrypt_table(3);
constexpr Table TD0 = make_decrypt_table(0);
constexpr Table TD1 = make_decrypt_table(1);
constexpr Table TD2 = make_decrypt_table(2);
constexpr Table TD3 = make_decrypt_table(3);
constexpr Table IM0 = make_inverse_mix_table(0);
constexpr Table IM1 = make_inverse_mix_table(1);
constexpr Table IM2 = make_inverse_mix_table(2);
constexpr Table IM3 = make_inverse_mix_table(3);

constexpr uint8_t RCON[10] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1B, 0x36};

inline uint32_t load_word(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

inline void store_word(uint8_t* p, uint32_t w) {
    p[0] = static_cast<uint8_t>(w);
    p[1] = static_cast<uint8_t>(w >> 8);
    p[2] = static_cast<uint8_t>(w >> 16);
    p[3] = static_cast<uint8_t>(w >> 24);
}

inline uint32_t byte0(uint32_t w) { return w & 0xFF; }
inline uint32_t byte1(uint32_t w) { return (w >> 8) & 0xFF; }
inline uint32_t byte2(uint32_t w) { return (w >> 16) & 0xFF; }
inline uint32_t byte3(uint32_t w) { return w >> 24; }

struct RoundKeys {
    uint32_t w[44];
};

void expand_key(const uint8_t* key, RoundKeys& rk) {
    uint32_t* w = rk.w;
    for (int i = 0; i < 4; ++i) w[i] = load_word(key + 4 * i);
    for (int i = 4; i < 44; i += 4) {
        const uint32_t t = w[i - 1];
        // SubWord(RotWord(t)): the bytes of t rotated down by one, substituted.
        w[i] = w[i - 4] ^ RCON[i / 4 - 1] ^ uint32_t{SBOX[byte1(t)]} ^
               uint32_t{SBOX[byte2(t)]} << 8 ^ uint32_t{SBOX[byte3(t)]} << 16 ^
               uint32_t{SBOX[byte0(t)]} << 24;
        w[i + 1] = w[i - 3] ^ w[i];
        w[i + 2] = w[i - 2] ^ w[i + 1];
        w[i + 3] = w[i - 1] ^ w[i + 2];
    }
}

inline uint32_t inverse_mix(uint32_t w) {
    return IM0[byte0(w)] ^ IM1[byte1(w)] ^ IM2[byte2(w)] ^ IM3[byte3(w)];
}

// The keys of the equivalent inverse cipher, in the order decryption uses
// them: the last round key first, the middle ones through InvMixColumns.
void decryption_keys(const RoundKeys& rk, RoundKeys& dk) {
    for (int i = 0; i < 4; ++i) {
        dk.w[i] = rk.w[40 + i];
        dk.w[40 + i] = rk.w[i];
    }
    for (int round = 1; round < 10; ++round) {
        for (int i = 0; i < 4; ++i) dk.w[4 * round + i] = inverse_mix(rk.w[4 * (10 - round) + i]);
    }
}

void encrypt_with(const RoundKeys& rk, const uint8_t* in, uint8_t* out) {
    const uint32_t* k = rk.w;
    uint32_t s0 = load_word(in) ^ k[0];
    uint32_t s1 = load_word(in + 4) ^ k[1];
    uint32_t s2 = load_word(in + 8) ^ k[2];
    uint32_t s3 = load_word(in + 12) ^ k[3];
    for (int round = 1; round < 10; ++round) {
        k += 4;
        const uint32_t t0 = TE0[byte0(s0)] ^ TE1[byte1(s1)] ^ TE2[byte2(s2)] ^ TE3[byte3(s3)] ^ k[0];
        const uint32_t t1 = TE0[byte0(s1)] ^ TE1[byte1(s2)] ^ TE2[byte2(s3)] ^ TE3[byte3(s0)] ^ k[1];
        const uint32_t t2 = TE0[byte0(s2)] ^ TE1[byte1(s3)] ^ TE2[byte2(s0)] ^ TE3[byte3(s1)] ^ k[2];
        const uint32_t t3 = TE0[byte0(s3)] ^ TE1[byte1(s0)] ^ TE2[byte2(s1)] ^ TE3[byte3(s2)] ^ k[3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    k += 4;
    auto last = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return uint32_t{SBOX[byte0(a)]} | uint32_t{SBOX[byte1(b)]} << 8 |
               uint32_t{SBOX[byte2(c)]} << 16 | uint32_t{SBOX[byte3(d)]} << 24;
    };
    store_word(out, last(s0, s1, s2, s3) ^ k[0]);
    store_word(out + 4, last(s1, s2, s3, s0) ^ k[1]);
    store_word(out + 8, last(s2, s3, s0, s1) ^ k[2]);
    store_word(out + 12, last(s3, s0, s1, s2) ^ k[3]);
}

void decrypt_with(const RoundKeys& dk, const uint8_t* in, uint8_t* out) {
    const uint32_t* k = dk.w;
    uint32_t s0 = load_word(in) ^ k[0];
    uint32_t s1 = load_word(in + 4) ^ k[1];
    uint32_t s2 = load_word(in + 8) ^ k[2];
    uint32_t s3 = load_word(in + 12) ^ k[3];
    for (int round = 1; round < 10; ++round) {
        k += 4;
        const uint32_t t0 = TD0[byte0(s0)] ^ TD1[byte1(s3)] ^ TD2[byte2(s2)] ^ TD3[byte3(s1)] ^ k[0];
        const uint32_t t1 = TD0[byte0(s1)] ^ TD1[byte1(s0)] ^ TD2[byte2(s3)] ^ TD3[byte3(s2)] ^ k[1];
        const uint32_t t2 = TD0[byte0(s2)] ^ TD1[byte1(s1)] ^ TD2[byte2(s0)] ^ TD3[byte3(s3)] ^ k[2];
        const uint32_t t3 = TD0[byte0(s3)] ^ TD1[byte1(s2)] ^ TD2[byte2(s1)] ^ TD3[byte3(s0)] ^ k[3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    k += 4;
    auto last = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return uint32_t{INV_SBOX[byte0(a)]} | uint32_t{INV_SBOX[byte1(b)]} << 8 |
               uint32_t{INV_SBOX[byte2(c)]} << 16 | uint32_t{INV_SBOX[byte3(d)]} << 24;
    };
    store_word(out, last(s0, s3, s2, s1) ^ k[0]);
    store_word(out + 4, last(s1, s0, s3, s2) ^ k[1]);
    store_word(out + 8, last(s2, s1, s0, s3) ^ k[2]);
    store_word(out + 12, last(s3, s2, s1, s0) ^ k[3]);
}

}  // namespace

namespace aes_detail {

AesBlock portable_encrypt(const AesKey& key, const AesBlock& plain) {
    RoundKeys rk;
    expand_key(key.data(), rk);
    AesBlock out;
    encrypt_with(rk, plain.data(), out.data());
    return out;
}

AesBlock portable_decrypt(const AesKey& key, const AesBlock& cipher) {
    RoundKeys rk;
    RoundKeys dk;
    expand_key(key.data(), rk);
    decryption_keys(rk, dk);
    AesBlock out;
    decrypt_with(dk, cipher.data(), out.data());
    return out;
}

void portable_decrypt_under_derived_keys(const AesKey& master, const AesBlock* key_sources,
                                         size_t count, const AesBlock& cipher, AesBlock* out) {
    RoundKeys master_keys;
    expand_key(master.data(), master_keys);
    for (size_t i = 0; i < count; ++i) {
        uint8_t derived[16];
        encrypt_with(master_keys, key_sources[i].data(), derived);
        RoundKeys rk;
        RoundKeys dk;
        expand_key(derived, rk);
        decryption_keys(rk, dk);
        decrypt_with(dk, cipher.data(), out[i].data());
    }
}

}  // namespace aes_detail

bool aes_hardware_available() {
    static const bool available = aes_detail::aes_ni_available();
    return available;
}

AesEngine aes_default_engine() {
    return aes_hardware_available() ? AesEngine::Hardware : AesEngine::Portable;
}

static bool use_hardware(AesEngine engine) {
    return engine == AesEngine::Hardware && aes_hardware_available();
}

AesBlock aes_encrypt_block(const AesKey& key, const AesBlock& plain, AesEngine engine) {
    return use_hardware(engine) ? aes_detail::aes_ni_encrypt(key, plain)
                                : aes_detail::portable_encrypt(key, plain);
}

AesBlock aes_decrypt_block(const AesKey& key, const AesBlock& cipher, AesEngine engine) {
    return use_hardware(engine) ? aes_detail::aes_ni_decrypt(key, cipher)
                                : aes_detail::portable_decrypt(key, cipher);
}

void aes_decrypt_under_derived_keys(const AesKey& master, const AesBlock* key_sources,
                                    size_t count, const AesBlock& cipher, AesBlock* out,
                                    AesEngine engine) {
    if (use_hardware(engine)) {
        aes_detail::aes_ni_decrypt_under_derived_keys(master, key_sources, count, cipher, out);
    } else {
        aes_detail::portable_decrypt_under_derived_keys(master, key_sources, count, cipher, out);
    }
}

}  // namespace qmr
