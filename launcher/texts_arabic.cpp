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

    // Display page: labels
    {Text::display_mode_label, "وضع العرض:"},
    {Text::monitor_label, "الشاشة:"},
    {Text::window_size_label, "حجم النافذة:"},
    {Text::fullscreen_label, "دقة ملء الشاشة:"},
    {Text::refresh_rate_label, "معدل التحديث:"},
    {Text::render_label, "دقة التصيير:"},
    {Text::vsync_label, "المزامنة الرأسية:"},
    {Text::frame_cap_label, "حد معدل الإطارات:"},
    {Text::new_shaders_label, "المظللات الجديدة:"},
    {Text::hdr_label, "إخراج HDR:"},
    {Text::gpu_label, "بطاقة الرسومات:"},
    {Text::volume_label, "مستوى الصوت:"},

    // Display page: list entries
    {Text::windowed, "نافذة"},
    {Text::borderless, "بلا حدود"},
    {Text::fullscreen, "ملء الشاشة"},
    {Text::primary_monitor, "الشاشة الرئيسية"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} هرتز"},
    {Text::monitor_entry_name, "، {name}"},
    {Text::monitor_entry_primary, " (الرئيسية)"},
    {Text::automatic, "تلقائي"},
    {Text::desktop_size, "سطح المكتب ({width}x{height})"},
    {Text::desktop_refresh, "سطح المكتب ({rate} هرتز)"},
    {Text::refresh_rate_entry, "{rate} هرتز"},
    {Text::same_as_display, "مثل الشاشة ({size})"},
    {Text::vsync_on, "تشغيل"},
    {Text::vsync_off, "إيقاف"},
    {Text::vsync_fast, "سريع"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "بلا حد (غير مستحسن)"},
    {Text::shaders_wait, "انتظارها"},
    {Text::shaders_draw, "الرسم بدونها في الأثناء"},
    {Text::hdr_off, "إيقاف (إخراج SDR)"},
    {Text::hdr_game, "HDR الخاص باللعبة (تجريبي)"},
    {Text::hdr_auto_sdr, "تلقائي، بسطوع محتوى SDR في Windows"},
    {Text::hdr_auto_default, "تلقائي، الأبيض عند 200 نت (افتراضي)"},
    {Text::hdr_auto_nits, "تلقائي، الأبيض عند {nits} نت"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "لم يستجب برنامج تشغيل الرسومات خلال 5 ث. حدّثه أو أعد تثبيته."},
    {Text::no_usable_gpu, "لا توجد بطاقة رسومات صالحة للاستخدام. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "Vulkan {version} فقط (يتطلب 1.3: قد يساعد برنامج تشغيل أحدث)"},
    {Text::gpu_lacks, "ينقصها {missing} (قد يضيفها برنامج تشغيل أحدث)"},
    {Text::vulkan_unavailable, "Vulkan غير متاح ({reason}). ثبّت برنامج تشغيل الرسومات أو حدّثه"},
    {Text::loader_failed, "فشل LoadLibraryExW"},
    {Text::loader_failed_silently, "فشل LoadLibraryExW، لكن النظام لم يُبلغ عن الخطأ"},
    {Text::loader_no_entry_point, "تعذّر تحميل الرمز `vkGetInstanceProcAddr` من المكتبة"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "حدث خطأ غير معروف بسبب خلل في التنفيذ أو التطبيق"},
    {Text::vk_error_fragmented_pool, "فشل تخصيص مطلوب من مجمّع بسبب تجزئة ذاكرته"},
    {Text::vk_error_format_not_supported, "التنسيق المطلوب غير مدعوم على هذا الجهاز"},
    {Text::vk_error_too_many_objects, "تم بالفعل إنشاء عدد كبير جدًا من الكائنات من هذا النوع"},
    {Text::vk_error_incompatible_driver, "تعذّر العثور على برنامج تشغيل Vulkan"},
    {Text::vk_error_feature_not_present, "الميزة المطلوبة غير متوفرة على هذا الجهاز"},
    {Text::vk_error_extension_not_present, "الامتداد المحدد غير موجود"},
    {Text::vk_error_layer_not_present, "الطبقة المحددة غير موجودة"},
    {Text::vk_error_memory_map_failed, "فشل تعيين كائن ذاكرة"},
    {Text::vk_error_device_lost, "فُقد الجهاز المنطقي"},
    {Text::vk_error_initialization_failed, "فشلت تهيئة كائن"},
    {Text::vk_error_out_of_device_memory, "فشل تخصيص ذاكرة الجهاز"},
    {Text::vk_error_out_of_host_memory, "فشل تخصيص ذاكرة المضيف"},
    {Text::vk_success, "اكتمل الأمر بنجاح"},
    {Text::vk_not_ready, "لم يكتمل سياج (fence) أو استعلام بعد"},
    {Text::vk_timeout, "لم تكتمل عملية انتظار في الوقت المحدد"},
    {Text::vk_event_set, "تم إرسال إشارة حدث"},
    {Text::vk_event_reset, "لم تُرسل إشارة حدث"},
    {Text::vk_incomplete, "كانت مصفوفة الإرجاع أصغر من أن تتسع للنتيجة"},

    // Pieces shared by the texts above
    {Text::list_separator, "، "},
};
// clang-format on

}  // namespace

// Returns a view of the whole table without copying a row. TEXTS has static storage, so the span
// stays valid while the program runs, and its length comes from the array, so a new row needs no
// change here. Some rows quote others: last_session_abnormal names the open_logs button, paste_key
// names save_key and other_version_warning names move_here, so a changed label must be changed in
// those sentences too. Editors that reorder right-to-left text may show placeholders such as
// {path} and the punctuation beside them elsewhere than they are stored; check the stored order
// when editing.
std::span<const Translation> arabic_texts() { return TEXTS; }

}  // namespace qmr
