#include "base/float_text.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace qmr {

namespace {

// A non-negative integer of up to 768 bits, enough for every step below with
// room to spare: the widest is reading a 126-digit number over 10^171 (about
// 600 bits); writing needs less than 200.
class Big {
public:
    explicit Big(uint32_t value = 0) {
        limbs_[0] = value;
        size_ = value ? 1 : 0;
    }

    bool is_zero() const { return size_ == 0; }

    int bits() const {
        if (size_ == 0) return 0;
        int top = 0;
        for (uint32_t v = limbs_[size_ - 1]; v; v >>= 1) ++top;
        return (size_ - 1) * 32 + top;
    }

    void mul_small(uint32_t factor) {
        uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const uint64_t v = uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<uint32_t>(v);
            carry = v >> 32;
        }
        if (carry) push(static_cast<uint32_t>(carry));
        trim();
    }

    void mul_pow10(int n) {
        static constexpr uint32_t POW10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        for (; n >= 9; n -= 9) mul_small(1000000000);
        mul_small(POW10[n]);
    }

    // Divides by a small divisor and gives the remainder.
    uint32_t div_small(uint32_t divisor) {
        uint64_t rest = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const uint64_t v = (rest << 32) | limbs_[i];
            limbs_[i] = static_cast<uint32_t>(v / divisor);
            rest = v % divisor;
        }
        trim();
        return static_cast<uint32_t>(rest);
    }

    void shift_left(int bits) {
        if (size_ == 0 || bits == 0) return;
        const int whole = bits / 32;
        const int part = bits % 32;
        assert(size_ + whole + 1 <= LIMBS);
        for (int i = size_ - 1; i >= 0; --i) limbs_[i + whole] = limbs_[i];
        for (int i = 0; i < whole; ++i) limbs_[i] = 0;
        size_ += whole;
        if (part) {
            uint32_t carry = 0;
            for (int i = whole; i < size_; ++i) {
                const uint32_t v = limbs_[i];
                limbs_[i] = (v << part) | carry;
                carry = v >> (32 - part);
            }
            if (carry) push(carry);
        }
    }

    void add(const Big& other) {
        uint64_t carry = 0;
        const int n = size_ > other.size_ ? size_ : other.size_;
        for (int i = 0; i < n; ++i) {
            const uint64_t v = uint64_t{i < size_ ? limbs_[i] : 0} + (i < other.size_ ? other.limbs_[i] : 0) + carry;
            limbs_[i] = static_cast<uint32_t>(v);
            carry = v >> 32;
        }
        size_ = n;
        if (carry) push(static_cast<uint32_t>(carry));
    }

    // Only when other is not larger.
    void subtract(const Big& other) {
        int64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            int64_t v = int64_t{limbs_[i]} - (i < other.size_ ? other.limbs_[i] : 0) - borrow;
            borrow = v < 0;
            if (borrow) v += int64_t{1} << 32;
            limbs_[i] = static_cast<uint32_t>(v);
        }
        trim();
    }

    friend int compare(const Big& a, const Big& b) {
        if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

private:
    static constexpr int LIMBS = 24;

    void push(uint32_t v) {
        assert(size_ < LIMBS);
        if (size_ < LIMBS) limbs_[size_++] = v;
    }
    void trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

    std::array<uint32_t, LIMBS> limbs_{};
    int size_ = 0;
};

Big shifted(Big v, int bits) {
    v.shift_left(bits);
    return v;
}

// A whole number in decimal.
std::string decimal_digits(Big v) {
    std::string reversed;
    do {
        uint32_t chunk = v.div_small(1000000000);
        for (int i = 0; i < 9 && (chunk || !v.is_zero()); ++i, chunk /= 10) reversed += static_cast<char>('0' + chunk % 10);
    } while (!v.is_zero());
    return std::string(reversed.rbegin(), reversed.rend());
}

// The shortest digits d1 d2 ... dn and the exponent k with 0.d1d2...dn * 10^k
// reading back as f * 2^e (Burger and Dybvig's free-format method, in exact
// integers): r/s is what is left to write, mm/s and mp/s how far below and
// above it the texts that still read back reach.
std::string shortest_digits(uint32_t f, int e, bool unequal_gaps, int& k) {
    const bool even = (f & 1) == 0;  // a tie then reads as f itself
    Big r(f), s(1), mp(1), mm(1);
    r.shift_left(unequal_gaps ? 2 : 1);
    s.shift_left(-e + (unequal_gaps ? 2 : 1));
    if (unequal_gaps) mp.shift_left(1);

    // A first guess from the binary exponent, then corrected both ways.
    int bit_length = 0;
    for (uint32_t v = f; v; v >>= 1) ++bit_length;
    k = ((e + bit_length) * 1233) >> 12;
    if (k >= 0) {
        s.mul_pow10(k);
    } else {
        r.mul_pow10(-k);
        mp.mul_pow10(-k);
        mm.mul_pow10(-k);
    }
    auto high_reaches = [&](const Big& scale) {
        Big high = r;
        high.add(mp);
        const int c = compare(high, scale);
        return even ? c >= 0 : c > 0;
    };
    while (high_reaches(s)) {
        s.mul_small(10);
        ++k;
    }
    for (;;) {
        Big r10 = r;
        r10.mul_small(10);
        Big mp10 = mp;
        mp10.mul_small(10);
        r10.add(mp10);
        const int c = compare(r10, s);
        if (even ? c >= 0 : c > 0) break;
        r.mul_small(10);
        mp.mul_small(10);
        mm.mul_small(10);
        --k;
    }

    std::string digits;
    for (;;) {
        r.mul_small(10);
        mp.mul_small(10);
        mm.mul_small(10);
        int d = 0;
        while (compare(r, s) >= 0) {
            r.subtract(s);
            ++d;
        }
        const int below = compare(r, mm);
        const bool low = even ? below <= 0 : below < 0;
        const bool high = high_reaches(s);
        if (!low && !high) {
            digits += static_cast<char>('0' + d);
            continue;
        }
        if (low && high) {
            // Both d and d + 1 read back: the nearer one, the even one on a tie.
            const int half = compare(shifted(r, 1), s);
            if (half > 0 || (half == 0 && (d & 1))) ++d;
        } else if (high) {
            ++d;
        }
        // d + 1 cannot reach 10 here: the digit before would have ended the
        // loop instead.
        digits += static_cast<char>('0' + d);
        return digits;
    }
}

}  // namespace

std::string float_fixed_text(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::string text = bits >> 31 ? "-" : "";
    const uint32_t biased = (bits >> 23) & 0xFF;
    const uint32_t fraction = bits & 0x7FFFFF;
    if (biased == 0xFF) return text + (fraction ? "nan" : "inf");
    if (biased == 0 && fraction == 0) return text + "0";

    const uint32_t f = biased ? fraction | 0x800000 : fraction;
    const int e = biased ? static_cast<int>(biased) - 150 : -149;
    if (e > 0) {
        // 2^24 and above every float is a whole number; written in full it
        // is as short as any text that reads back and the nearest of them.
        Big whole(f);
        whole.shift_left(e);
        return text + decimal_digits(whole);
    }

    int k = 0;
    // The float below a power of two is half as far away as the one above.
    const std::string digits = shortest_digits(f, e, fraction == 0 && biased > 1, k);
    const int n = static_cast<int>(digits.size());
    if (k <= 0) return text + "0." + std::string(-k, '0') + digits;
    if (k >= n) return text + digits + std::string(k - n, '0');
    return text + digits.substr(0, k) + "." + digits.substr(k);
}

std::optional<float> float_from_decimal(std::string_view text) {
    // Digits beyond these only tell that the number is a little larger than
    // the ones kept: a sticky last digit keeps that. No number halfway
    // between two floats has more than 113 significant digits, so ties are
    // still seen exactly.
    constexpr int MAX_DIGITS = 125;
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;

    // value = digits * 10^exponent
    Big digits;
    int kept = 0;
    bool dropped_nonzero = false;
    long exponent = 0;
    size_t seen = 0;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        ++seen;
        if (kept == 0 && c == '0') {
            if (point) --exponent;
        } else if (kept < MAX_DIGITS) {
            digits.mul_small(10);
            digits.add(Big(static_cast<uint32_t>(c - '0')));
            ++kept;
            if (point) --exponent;
        } else {
            dropped_nonzero |= c != '0';
            if (!point) ++exponent;
        }
    }
    if (seen == 0) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        const bool minus = pos < text.size() && text[pos] == '-';
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
        const size_t start = pos;
        long written = 0;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
            if (written < 100000) written = written * 10 + (text[pos] - '0');
        if (pos == start) return std::nullopt;
        exponent += minus ? -written : written;
    }
    if (pos != text.size()) return std::nullopt;

    const float sign = negative ? -1.0f : 1.0f;
    if (kept == 0) return sign * 0.0f;
    if (dropped_nonzero) {
        digits.mul_small(10);
        digits.add(Big(1));
        ++kept;
        --exponent;
    }
    // The number lies in [10^lead, 10^(lead + 1)); the float range is about
    // 1.4e-45 to 3.4e38, and anything under 0.7e-45 reads as zero.
    const long lead = kept - 1 + exponent;
    if (lead > 39) return sign * INFINITY;
    if (lead < -46) return sign * 0.0f;

    Big num = digits;
    Big den(1);
    if (exponent >= 0) {
        num.mul_pow10(static_cast<int>(exponent));
    } else {
        den.mul_pow10(static_cast<int>(-exponent));
    }
    // The scale 2^shift that brings num / den into [2^23, 2^24), the 24
    // bits of a float; no finer than the smallest float, 2^-149.
    int shift = 24 - (num.bits() - den.bits());
    auto scaled = [&](int by, Big& a, Big& b) {
        a = num;
        b = den;
        if (by >= 0) {
            a.shift_left(by);
        } else {
            b.shift_left(-by);
        }
    };
    Big a, b;
    scaled(shift, a, b);
    if (compare(a, shifted(b, 24)) >= 0) --shift;
    if (shift > 149) shift = 149;
    scaled(shift, a, b);

    uint32_t q = 0;
    for (int bit = 24; bit >= 0; --bit) {
        const Big part = shifted(b, bit);
        if (compare(a, part) >= 0) {
            a.subtract(part);
            q |= uint32_t{1} << bit;
        }
    }
    const int half = compare(shifted(a, 1), b);
    if (half > 0 || (half == 0 && (q & 1))) ++q;
    // q <= 2^24 is exact in a float; the scaling is exact or overflows to
    // infinity.
    return sign * static_cast<float>(std::ldexp(static_cast<double>(q), -shift));
}

}  // namespace qmr
