// The launcher's texts in French.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Enregistré. S’applique au prochain démarrage."},
};
// clang-format on

}  // namespace

std::span<const Translation> french_texts() { return TEXTS; }

}  // namespace qmr
