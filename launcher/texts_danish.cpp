// The launcher's texts in Danish.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Gemt. Gælder fra næste start."},
};
// clang-format on

}  // namespace

std::span<const Translation> danish_texts() { return TEXTS; }

}  // namespace qmr
