// The launcher's texts in Korean.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "저장했습니다. 다음 실행부터 적용됩니다."},
};
// clang-format on

}  // namespace

std::span<const Translation> korean_texts() { return TEXTS; }

}  // namespace qmr
