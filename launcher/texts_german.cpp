// The launcher's texts in German.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Gespeichert. Gilt ab dem nächsten Start."},
};
// clang-format on

}  // namespace

std::span<const Translation> german_texts() { return TEXTS; }

}  // namespace qmr
