// The launcher's texts in Japanese.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "保存しました。次回の起動時に反映されます。"},
};
// clang-format on

}  // namespace

std::span<const Translation> japanese_texts() { return TEXTS; }

}  // namespace qmr
