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

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> turkish_texts() { return TEXTS; }

}  // namespace qmr
