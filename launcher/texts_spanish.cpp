// The launcher's texts in Spanish (Latin America).
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Guardado. Se aplica en el próximo inicio."},
};
// clang-format on

}  // namespace

std::span<const Translation> spanish_texts() { return TEXTS; }

}  // namespace qmr
