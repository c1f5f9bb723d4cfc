// The launcher's texts in Finnish.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Tallennettu. Tulee voimaan seuraavassa käynnistyksessä."},
};
// clang-format on

}  // namespace

std::span<const Translation> finnish_texts() { return TEXTS; }

}  // namespace qmr
