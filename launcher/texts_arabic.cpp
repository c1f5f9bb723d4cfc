// The launcher's texts in Arabic.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    {Text::saved, "تم الحفظ. يسري عند التشغيل التالي."},
};
// clang-format on

}  // namespace

std::span<const Translation> arabic_texts() { return TEXTS; }

}  // namespace qmr
