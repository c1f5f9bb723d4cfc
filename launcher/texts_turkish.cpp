// The launcher's texts in Turkish.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "Kaydedildi. Bir sonraki başlatmada geçerli olur."},
};
// clang-format on

}  // namespace

std::span<const Translation> turkish_texts() { return TEXTS; }

}  // namespace qmr
