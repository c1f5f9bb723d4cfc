// What a value means in both configuration files, read alike by the
// launcher and the game (which reads both with one module).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qmr {

// Players annotate values ("gpu = nvidia # the fast one"). The game cuts a
// value at its first " #", or when there is none at its first "\t#"; what
// is left loses its trailing blanks, and a value that is only a comment is
// empty.
std::string_view cut_inline_comment(std::string_view value);

// The text that cut_inline_comment reads back as the value (one it gave):
// the value itself, or, when it holds a tab before a "#", the value with an
// empty comment " #" after it, which the first-space rule cuts first.
std::string commented_value_text(std::string_view value);

// on/off switches: 1, on, yes, true and 0, off, no, false, in any ASCII case.
std::optional<bool> parse_switch(std::string_view value);
constexpr std::string_view switch_text(bool on) { return on ? "on" : "off"; }

}  // namespace qmr
