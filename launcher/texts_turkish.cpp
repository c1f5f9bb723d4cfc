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

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> turkish_texts() { return TEXTS; }

}  // namespace qmr
