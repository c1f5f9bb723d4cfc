// The launcher's texts in Turkish.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Oyun dosyaları"},
    {Text::tab_display, "Ekran"},
    {Text::tab_controls, "Kontroller"},
    {Text::play, "Oyna"},
    {Text::reset_settings, "Sıfırla..."},
    {Text::open_logs, "Günlükleri aç"},

    // Main window: the status line about the game
    {Text::game_running, "Oyun çalışıyor."},
    {Text::game_unwatched, "Oyun çalışıyor, ancak başlatıcı oyunun ne zaman kapandığını göremiyor. Oyundan sonra başlatıcıyı yeniden açın."},
    {Text::last_session_abnormal, "Son oturum normal şekilde sona ermedi. “Günlükleri aç” oturumun günlüğünü gösterir."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Kaydedildi. Bir sonraki başlatmada geçerli olur."},
    {Text::save_failed, "{path} kaydedilemedi: {error}"},
    {Text::read_failed, "{path} okunamadı: {error}. Değişiklikler dosya yeniden okunabildiğinde kaydedilir."},
    {Text::not_utf8, "içerik geçerli UTF-8 değil"},
    {Text::reset_question, "Ekran ayarları ve tuş atamaları varsayılanlara sıfırlansın mı?\n\nGeçerli dosyalar settings.txt.bak ve input.txt.bak olarak saklanır."},
    {Text::backup_failed, "{path} saklanamadı: {error}"},
    {Text::reset_nothing, "{problem}. Hiçbir şey sıfırlanmadı."},
    {Text::reset_only_bindings, "{problem}. Yalnızca tuş atamaları sıfırlandı."},
    {Text::reset_only_display, "{problem}. Yalnızca ekran ayarları sıfırlandı."},
    {Text::settings_reset, "Ayarlar sıfırlandı."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe başlatıcının yanında bulunamadı ({path})."},
    {Text::game_start_failed, "{path} başlatılamadı: {error}"},
    {Text::game_exit_status, "Oyun bir hatayla durdu (çıkış kodu {code})."},
    {Text::game_exit_report, "Oyun bir hatayla durdu (çıkış kodu {code}).\n\n{details}\n\nGünlük şu klasörde:\n{folder}\n\nGünlük klasörü açılsın mı?"},
    {Text::game_exit_no_details, "Hiçbir ayrıntı kaydedilmedi."},
    {Text::overlay_question, "Oyun durduğunda içinde başka bir programın overlay'i veya yakalama kancası çalışıyordu.\n\nOyun bundan sonra diğer programların overlay'leri olmadan başlatılsın mı?"},
    {Text::overlays_off, "Overlay'ler kapalı. Geri almak için settings.txt içinde overlays = on yapın."},

    // Game files page
    {Text::game_folder_label, "Oyun klasörü:"},
    {Text::update_folder_label, "Güncelleme:"},
    {Text::browse, "Gözat..."},
    {Text::check, "Denetle"},
    {Text::move_here, "Buraya taşı"},
    {Text::language_label, "Dil:"},
    {Text::trophy_key_label, "Kupa anahtarı:"},
    {Text::save_key, "Kaydet"},
    {Text::game_folder_title, "Oyun klasörü (sürüm 01.00)"},
    {Text::update_folder_title, "Güncelleme klasörü (01.03)"},
    {Text::choose_game_folder, "Oyun klasörünü seçin."},
    {Text::other_version_warning, "{status}\n\nBu klasörler, portun başka bir sürümünün klasörü içinde:\n{folder}\nO klasörü silerseniz bunlar da onunla birlikte silinir. Klasörü saklayın ya da bunları bu sürümün klasörüne taşımak için “Buraya taşı”ya tıklayın."},
    {Text::language_not_in_files, "{language} (bu oyun dosyalarında yok)"},
    {Text::move_question, "Bu klasörler bu sürümün klasörüne ({path}) taşınsın mı?\n\n{folders}\n\nAynı sürücüde bu yalnızca bir an sürer."},
    {Text::move_failed, "{path} taşınamadı: {error}\n\nDiğer sürümün klasörünü saklayın ya da oyun dosyalarını kendiniz taşıyıp burada yeniden seçin."},
    {Text::no_folder_name, "{path}: klasör adı yok"},
    {Text::exists_already, "{path} zaten var"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version}, {update} güncellemesiyle"},
    {Text::game_folder_problem, "Oyun klasörü: {problem}"},
    {Text::update_folder_problem, "Güncelleme klasörü: {problem}"},
    {Text::game_folder_no_files, "Oyun klasörü: oyun dosyası yok"},
    {Text::update_folder_no_files, "Güncelleme klasörü: oyun dosyası yok"},
    {Text::update_choose_folder, "Güncelleme {update}: klasörünü seçin"},
    {Text::game_folder_holds_update, "Oyun klasörü: {update} güncellemesini içeriyor. Buraya {version} sürümünü seçin"},
    {Text::update_folder_not_needed, "Güncelleme klasörü: boş bırakın (oyun klasörü güncellemeyi zaten içeriyor)"},
    {Text::update_folder_holds_game, "Güncelleme klasörü: oyunu içeriyor. Buraya {update} güncellemesini seçin"},
    {Text::update_other_region, "Güncelleme klasörü: {update_region} sürümünün güncellemesi. Oyun klasöründe {game_region} sürümü var"},
    {Text::file_missing, "{name} eksik"},
    {Text::not_decrypted, "{name} şifresi çözülmüş bir yürütülebilir dosya değil"},
    {Text::archive_wrong_size, "{name}: {size} bayt, beklenen {expected}"},
    {Text::archive_empty, "{name} boş ({size} bayt)"},
    {Text::param_sfo_unreadable, "{name} okunamıyor"},
    {Text::not_quillmoor, "Quillmoor {version} veya {update} güncellemesi değil (US {us_title} ya da EU {eu_title})"},
    {Text::no_language_archive, "dil arşivi yok (velko_<dil>{suffix}.psarc, ör. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "İsteğe bağlı: PS4 kupa anahtarınız (32 onaltılık basamak) kupaların adlarını gösterir"},
    {Text::key_removed, "Kupa anahtarı kaldırıldı: oyun kupaları numaralandırır."},
    {Text::paste_key, "PS4 kupa anahtarınızı (32 onaltılık basamak) yapıştırın, ardından “Kaydet”e tıklayın."},
    {Text::not_a_key, "Bu bir kupa anahtarı değil (32 onaltılık basamak)."},
    {Text::key_saved_tested, "Kupa anahtarı kaydedildi. Kupa adları oyunda görünür."},
    {Text::key_saved_untested, "Kupa anahtarı kaydedildi. Oyun onu bir sonraki başlatmada denetler."},
    {Text::key_not_saved, "Kupa anahtarı kaydedilmedi: {reason}"},
    {Text::key_not_saved_write, "Kupa anahtarı kaydedilmedi: yazılamadı: {error}"},
    {Text::no_trophy_file, "Oyun klasörlerinde kupa dosyası yok (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Bu anahtar oyunun kupalarını açmıyor."},
    {Text::not_a_trophy_file, "{path} bir kupa dosyası değil"},

    // Display page: labels
    {Text::display_mode_label, "Görüntü modu:"},
    {Text::monitor_label, "Monitör:"},
    {Text::window_size_label, "Pencere boyutu:"},
    {Text::fullscreen_label, "Tam ekran çözünürlüğü:"},
    {Text::refresh_rate_label, "Yenileme hızı:"},
    {Text::render_label, "İşleme çözünürlüğü:"},
    {Text::vsync_label, "Dikey eşitleme:"},
    {Text::frame_cap_label, "Kare hızı sınırı:"},
    {Text::new_shaders_label, "Yeni shader'lar:"},
    {Text::hdr_label, "HDR çıkışı:"},
    {Text::gpu_label, "Ekran kartı:"},
    {Text::volume_label, "Ses düzeyi:"},

    // Display page: list entries
    {Text::windowed, "Pencereli"},
    {Text::borderless, "Kenarlıksız"},
    {Text::fullscreen, "Tam ekran"},
    {Text::primary_monitor, "Birincil monitör"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (birincil)"},
    {Text::automatic, "Otomatik"},
    {Text::desktop_size, "Masaüstü ({width}x{height})"},
    {Text::desktop_refresh, "Masaüstü ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Ekranla aynı ({size})"},
    {Text::vsync_on, "Açık"},
    {Text::vsync_off, "Kapalı"},
    {Text::vsync_fast, "Hızlı"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "Sınırsız (önerilmez)"},
    {Text::shaders_wait, "Onları bekle"},
    {Text::shaders_draw, "Bu arada onlarsız çiz"},
    {Text::hdr_off, "Kapalı (SDR çıkışı)"},
    {Text::hdr_game, "Oyunun kendi HDR'si (deneysel)"},
    {Text::hdr_auto_sdr, "Otomatik, Windows SDR içeriği kadar parlak"},
    {Text::hdr_auto_default, "Otomatik, beyaz 200 nit (varsayılan)"},
    {Text::hdr_auto_nits, "Otomatik, beyaz {nits} nit"},
    {Text::volume_value, "%{volume}"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Ekran kartı sürücüsü 5 sn içinde yanıt vermedi. Sürücüyü güncelleyin veya yeniden yükleyin."},
    {Text::no_usable_gpu, "Kullanılabilir ekran kartı yok. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "yalnızca Vulkan {version} (1.3 gerekir: daha yeni bir sürücü yardımcı olabilir)"},
    {Text::gpu_lacks, "eksik: {missing} (daha yeni bir sürücü bunları ekleyebilir)"},
    {Text::vulkan_unavailable, "Vulkan kullanılamıyor ({reason}). Ekran kartı sürücüsünü yükleyin veya güncelleyin"},
    {Text::loader_failed, "LoadLibraryExW başarısız oldu"},
    {Text::loader_failed_silently, "LoadLibraryExW başarısız oldu, ancak sistem hatayı bildirmedi"},
    {Text::loader_no_entry_point, "`vkGetInstanceProcAddr` sembolü kitaplıktan yüklenemiyor"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Gerçekleştirmedeki veya uygulamadaki bir hata nedeniyle bilinmeyen bir hata oluştu"},
    {Text::vk_error_fragmented_pool, "İstenen havuz ayırması, havuz belleğinin parçalanması nedeniyle başarısız oldu"},
    {Text::vk_error_format_not_supported, "İstenen biçim bu cihazda desteklenmiyor"},
    {Text::vk_error_too_many_objects, "Bu türden zaten çok fazla nesne oluşturuldu"},
    {Text::vk_error_incompatible_driver, "Vulkan sürücüsü bulunamadı"},
    {Text::vk_error_feature_not_present, "İstenen özellik bu cihazda kullanılamıyor"},
    {Text::vk_error_extension_not_present, "Belirtilen uzantı yok"},
    {Text::vk_error_layer_not_present, "Belirtilen katman yok"},
    {Text::vk_error_memory_map_failed, "Bir bellek nesnesinin eşlenmesi başarısız oldu"},
    {Text::vk_error_device_lost, "Mantıksal cihaz kaybedildi"},
    {Text::vk_error_initialization_failed, "Bir nesnenin başlatılması başarısız oldu"},
    {Text::vk_error_out_of_device_memory, "Cihaz belleği ayırma başarısız oldu"},
    {Text::vk_error_out_of_host_memory, "Ana bilgisayar belleği ayırma başarısız oldu"},
    {Text::vk_success, "Komut başarıyla tamamlandı"},
    {Text::vk_not_ready, "Bir çit (fence) veya sorgu henüz tamamlanmadı"},
    {Text::vk_timeout, "Bir bekleme işlemi belirtilen sürede tamamlanmadı"},
    {Text::vk_event_set, "Bir olay sinyallendi"},
    {Text::vk_event_reset, "Bir olay sinyallenmedi"},
    {Text::vk_incomplete, "Bir dönüş dizisi sonuç için çok küçüktü"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Returns a span over this source's own TEXTS, in the order of its rows; the array has static
// storage, so callers may keep the view but cannot write through it. Words in braces are field
// names and stay untranslated, though their place may follow Turkish grammar: volume_value puts
// the sign first, so a volume of 80 reads %80, and move_question names {path} inside its opening
// sentence. Quoted button labels carry case endings, as in “Kaydet”e and “Buraya taşı”ya, so
// changing save_key or move_here means changing paste_key or other_version_warning too, including
// the ending, which depends on the label's last sounds.
std::span<const Translation> turkish_texts() { return TEXTS; }

}  // namespace qmr
