// Floats as plain decimal text and back, exactly, without the standard
// library's floating-point conversions: those bring about 200 KB of tables
// and code into the .exe for the one number a player types (the mouse
// sensitivity).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qmr {

// The shortest plain decimal text ("2.5", "0.001", "100"; no exponent) that
// reads back as the same float; of equally short texts the one nearest the
// value. Floats of 2^24 and more are whole numbers and are written in full.
// Infinity and NaN give "inf" and "nan". The same text as std::to_chars with
// std::chars_format::fixed and no precision.
std::string float_fixed_text(float value);

// The float nearest to a decimal number: an optional '-', digits with an
// optional point (".5" and "5." included) and an optional exponent ("1e-3",
// "2E+1"). Ties go to the even float, as when a compiler reads a literal.
// Numbers beyond the float range give infinity, those too small for it zero.
// Nothing when the text is not such a number (signs before the digits other
// than '-', words such as inf and nan, hex floats, white space).
std::optional<float> float_from_decimal(std::string_view text);

}  // namespace qmr
