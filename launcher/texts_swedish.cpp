// The launcher's texts in Swedish.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Sparat. Gäller från nästa start."},
};
// clang-format on

}  // namespace

std::span<const Translation> swedish_texts() { return TEXTS; }

}  // namespace qmr
