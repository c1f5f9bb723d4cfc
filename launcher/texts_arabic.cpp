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

    // Game files page
    {Text::game_folder_label, "مجلد اللعبة:"},
    {Text::update_folder_label, "مجلد التحديث:"},
    {Text::browse, "استعراض..."},
    {Text::check, "تحقّق"},
    {Text::move_here, "نقل إلى هنا"},
    {Text::language_label, "اللغة:"},
    {Text::trophy_key_label, "مفتاح الكؤوس:"},
    {Text::save_key, "حفظ"},
    {Text::game_folder_title, "مجلد اللعبة (الإصدار 01.00)"},
    {Text::update_folder_title, "مجلد التحديث (01.03)"},
    {Text::choose_game_folder, "اختر مجلد اللعبة."},
    {Text::other_version_warning, "{status}\n\nتوجد هذه المجلدات داخل مجلد إصدار آخر من نسخة الحاسوب:\n{folder}\nإذا حذفت ذلك المجلد فستُحذف معه. احتفظ به، أو انقر «نقل إلى هنا» لنقلها إلى مجلد هذا الإصدار."},
    {Text::language_not_in_files, "{language} (غير موجودة في ملفات اللعبة هذه)"},
    {Text::move_question, "هل تريد نقل هذه المجلدات إلى مجلد هذا الإصدار ({path})؟\n\n{folders}\n\nعلى محرك الأقراص نفسه يستغرق هذا لحظة فقط."},
    {Text::move_failed, "تعذّر نقل {path}: {error}\n\nاحتفظ بمجلد الإصدار الآخر، أو انقل ملفات اللعبة بنفسك ثم اخترها هنا مجددًا."},
    {Text::no_folder_name, "{path}: لا يوجد اسم مجلد"},
    {Text::exists_already, "{path} موجود بالفعل"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} مع التحديث {update}"},
    {Text::game_folder_problem, "مجلد اللعبة: {problem}"},
    {Text::update_folder_problem, "مجلد التحديث: {problem}"},
    {Text::game_folder_no_files, "مجلد اللعبة: لا توجد ملفات للعبة"},
    {Text::update_folder_no_files, "مجلد التحديث: لا توجد ملفات للعبة"},
    {Text::update_choose_folder, "التحديث {update}: اختر مجلده"},
    {Text::game_folder_holds_update, "مجلد اللعبة: يحتوي على التحديث {update}. اختر هنا الإصدار {version}"},
    {Text::update_folder_not_needed, "مجلد التحديث: اتركه فارغًا (مجلد اللعبة يحتوي على التحديث بالفعل)"},
    {Text::update_folder_holds_game, "مجلد التحديث: يحتوي على اللعبة. اختر هنا التحديث {update}"},
    {Text::update_other_region, "مجلد التحديث: تحديث إصدار {update_region}. مجلد اللعبة يحتوي على إصدار {game_region}"},
    {Text::file_missing, "{name} مفقود"},
    {Text::not_decrypted, "{name} ليس ملفًا تنفيذيًا مفكوك التشفير"},
    {Text::archive_wrong_size, "{name}: {size} بايت، والمتوقع {expected}"},
    {Text::archive_empty, "{name} فارغ ({size} بايت)"},
    {Text::param_sfo_unreadable, "تتعذّر قراءة {name}"},
    {Text::not_quillmoor, "ليس Quillmoor {version} ولا التحديث {update} (US {us_title} أو EU {eu_title})"},
    {Text::no_language_archive, "لا يوجد أرشيف لغة (velko_<language>{suffix}.psarc، مثل velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "اختياري: مفتاح كؤوس PS4 (32 رقمًا سداسيًا عشريًا) يعرض أسماء الكؤوس"},
    {Text::key_removed, "أُزيل مفتاح الكؤوس: ستُرقّم اللعبة الكؤوس."},
    {Text::paste_key, "الصق مفتاح كؤوس PS4 (32 رقمًا سداسيًا عشريًا)، ثم انقر «حفظ»."},
    {Text::not_a_key, "هذا ليس مفتاح كؤوس (32 رقمًا سداسيًا عشريًا)."},
    {Text::key_saved_tested, "حُفظ مفتاح الكؤوس. تظهر أسماء الكؤوس في اللعبة."},
    {Text::key_saved_untested, "حُفظ مفتاح الكؤوس. ستتحقق منه اللعبة عند التشغيل التالي."},
    {Text::key_not_saved, "لم يُحفظ مفتاح الكؤوس: {reason}"},
    {Text::key_not_saved_write, "لم يُحفظ مفتاح الكؤوس: تعذّرت كتابته: {error}"},
    {Text::no_trophy_file, "لا يوجد ملف كؤوس في مجلدات اللعبة (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "هذا المفتاح لا يفتح كؤوس اللعبة."},
    {Text::not_a_trophy_file, "{path} ليس ملف كؤوس"},

    // Pieces shared by the texts above
    {Text::list_separator, "، "},
};
// clang-format on

}  // namespace

std::span<const Translation> arabic_texts() { return TEXTS; }

}  // namespace qmr
