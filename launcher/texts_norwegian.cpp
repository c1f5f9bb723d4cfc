// The launcher's texts in Norwegian.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Lagret. Gjelder fra neste oppstart."},
};
// clang-format on

}  // namespace

std::span<const Translation> norwegian_texts() { return TEXTS; }

}  // namespace qmr
