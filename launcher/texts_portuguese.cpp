// The launcher's texts in Brazilian Portuguese.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Salvo. Vale a partir da próxima inicialização."},
};
// clang-format on

}  // namespace

std::span<const Translation> portuguese_texts() { return TEXTS; }

}  // namespace qmr
