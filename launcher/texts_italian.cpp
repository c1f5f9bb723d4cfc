// The launcher's texts in Italian.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Salvato. Vale dal prossimo avvio."},
};
// clang-format on

}  // namespace

std::span<const Translation> italian_texts() { return TEXTS; }

}  // namespace qmr
