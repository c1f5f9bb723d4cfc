#include "launcher/win32/system/display_language.h"

#include "base/utf16.h"
#include "launcher/model/ui_language.h"
#include "texts/texts.h"

namespace qmr::win32 {

size_t windows_display_language() {
    // The display language can be one with no sort order of its own; the
    // locale name is what tells its region and script apart.
    const LCID lcid = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    wchar_t name[LOCALE_NAME_MAX_LENGTH]{};
    if (LCIDToLocaleName(lcid, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return ENGLISH_UI;
    return ui_language_for_locale(narrow(name));
}

void choose_ui_language(const std::vector<std::string>& args) {
    set_ui_language(ui_language_from_args(args).value_or(windows_display_language()));
}

DWORD mirrored_layout() { return is_right_to_left(ui_language()) ? WS_EX_LAYOUTRTL : 0; }

UINT reading_order_flags() { return is_right_to_left(ui_language()) ? MB_RTLREADING | MB_RIGHT : 0; }

}  // namespace qmr::win32
