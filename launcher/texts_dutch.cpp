// The launcher's texts in Dutch.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Opgeslagen. Geldt vanaf de volgende start."},
};
// clang-format on

}  // namespace

std::span<const Translation> dutch_texts() { return TEXTS; }

}  // namespace qmr
