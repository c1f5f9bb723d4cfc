// The launcher's texts in Traditional Chinese.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "已儲存。下次啟動時生效。"},
};
// clang-format on

}  // namespace

std::span<const Translation> chinese_traditional_texts() { return TEXTS; }

}  // namespace qmr
