// The launcher's texts in Simplified Chinese.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "已保存。下次启动时生效。"},
};
// clang-format on

}  // namespace

std::span<const Translation> chinese_simplified_texts() { return TEXTS; }

}  // namespace qmr
