// The launcher's texts in Polish.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Zapisano. Obowiązuje od następnego uruchomienia."},
};
// clang-format on

}  // namespace

std::span<const Translation> polish_texts() { return TEXTS; }

}  // namespace qmr
