// The launcher's texts in Russian.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Сохранено. Вступит в силу при следующем запуске."},
};
// clang-format on

}  // namespace

std::span<const Translation> russian_texts() { return TEXTS; }

}  // namespace qmr
