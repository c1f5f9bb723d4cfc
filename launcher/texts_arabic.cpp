// The launcher's texts in Arabic.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "ملفات اللعبة"},
    {Text::tab_display, "العرض"},
    {Text::tab_controls, "التحكم"},
    {Text::play, "العب"},
    {Text::reset_settings, "إعادة التعيين..."},
    {Text::open_logs, "السجلات"},

    // Main window: the status line about the game
    {Text::game_running, "اللعبة قيد التشغيل."},
    {Text::game_unwatched, "اللعبة قيد التشغيل، لكن المشغّل لا يستطيع معرفة وقت انتهائها. أعد فتح المشغّل بعد اللعب."},
    {Text::last_session_abnormal, "لم تنتهِ الجلسة الأخيرة بشكل طبيعي. يعرض زر «السجلات» سجلها."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "تم الحفظ. يسري عند التشغيل التالي."},
    {Text::save_failed, "تعذّر حفظ {path}: {error}"},
    {Text::read_failed, "تعذّرت قراءة {path}: {error}. ستُحفظ التغييرات عندما تصبح قراءته ممكنة مجددًا."},
    {Text::not_utf8, "المحتوى ليس UTF-8 صالحًا"},
    {Text::reset_question, "هل تريد إعادة إعدادات العرض وتعيينات المفاتيح إلى قيمها الافتراضية؟\n\nسيُحتفظ بالملفات الحالية باسم settings.txt.bak و input.txt.bak."},
    {Text::backup_failed, "تعذّر الاحتفاظ بـ {path}: {error}"},
    {Text::reset_nothing, "{problem}. لم تتم إعادة أي شيء إلى الافتراضي."},
    {Text::reset_only_bindings, "{problem}. أُعيدت تعيينات المفاتيح فقط إلى الافتراضي."},
    {Text::reset_only_display, "{problem}. أُعيدت إعدادات العرض فقط إلى الافتراضي."},
    {Text::settings_reset, "أُعيدت الإعدادات إلى الافتراضي."},

    // Play and the game's end
    {Text::game_missing, "لم يُعثر على qmr.exe بجوار المشغّل ({path})."},
    {Text::game_start_failed, "تعذّر تشغيل {path}: {error}"},
    {Text::game_exit_status, "توقفت اللعبة بسبب خطأ (رمز الخروج {code})."},
    {Text::game_exit_report, "توقفت اللعبة بسبب خطأ (رمز الخروج {code}).\n\n{details}\n\nالسجل موجود في:\n{folder}\n\nهل تريد فتح مجلد السجل؟"},
    {Text::game_exit_no_details, "لم تُسجَّل أي تفاصيل."},
    {Text::overlay_question, "كانت طبقة تراكب أو أداة التقاط تابعة لبرنامج آخر تعمل داخل اللعبة عندما توقفت.\n\nهل تريد تشغيل اللعبة من الآن فصاعدًا دون طبقات التراكب الخاصة بالبرامج الأخرى؟"},
    {Text::overlays_off, "تم إيقاف طبقات التراكب. للتراجع، اضبط overlays = on في settings.txt."},

    // Pieces shared by the texts above
    {Text::list_separator, "، "},
};
// clang-format on

}  // namespace

std::span<const Translation> arabic_texts() { return TEXTS; }

}  // namespace qmr
