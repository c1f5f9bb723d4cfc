// The launcher's texts in German.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Spieldateien"},
    {Text::tab_display, "Anzeige"},
    {Text::tab_controls, "Steuerung"},
    {Text::play, "Spielen"},
    {Text::reset_settings, "Zurücksetzen..."},
    {Text::open_logs, "Logs öffnen"},

    // Main window: the status line about the game
    {Text::game_running, "Das Spiel läuft."},
    {Text::game_unwatched, "Das Spiel läuft, aber der Launcher erkennt nicht, wann es endet. Starte ihn nach dem Spiel neu."},
    {Text::last_session_abnormal, "Die letzte Sitzung endete nicht normal. „Logs öffnen“ zeigt ihr Protokoll."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Gespeichert. Gilt ab dem nächsten Start."},
    {Text::save_failed, "{path} konnte nicht gespeichert werden: {error}"},
    {Text::read_failed, "{path} konnte nicht gelesen werden: {error}. Änderungen werden gespeichert, sobald die Datei wieder lesbar ist."},
    {Text::not_utf8, "kein gültiges UTF-8"},
    {Text::reset_question, "Anzeigeeinstellungen und Tastenbelegung auf die Standardwerte zurücksetzen?\n\nDie aktuellen Dateien bleiben als settings.txt.bak und input.txt.bak erhalten."},
    {Text::backup_failed, "{path} konnte nicht gesichert werden: {error}"},
    {Text::reset_nothing, "{problem}. Es wurde nichts zurückgesetzt."},
    {Text::reset_only_bindings, "{problem}. Nur die Tastenbelegung wurde zurückgesetzt."},
    {Text::reset_only_display, "{problem}. Nur die Anzeigeeinstellungen wurden zurückgesetzt."},
    {Text::settings_reset, "Einstellungen zurückgesetzt."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe wurde nicht neben dem Launcher gefunden ({path})."},
    {Text::game_start_failed, "{path} konnte nicht gestartet werden: {error}"},
    {Text::game_exit_status, "Das Spiel wurde mit einem Fehler beendet (Exit-Code {code})."},
    {Text::game_exit_report, "Das Spiel wurde mit einem Fehler beendet (Exit-Code {code}).\n\n{details}\n\nDas Protokoll liegt in:\n{folder}\n\nProtokollordner öffnen?"},
    {Text::game_exit_no_details, "Es wurden keine Details aufgezeichnet."},
    {Text::overlay_question, "Als das Spiel abbrach, lief darin das Overlay oder der Aufnahme-Hook eines anderen Programms.\n\nDas Spiel ab jetzt ohne Overlays anderer Programme starten?"},
    {Text::overlays_off, "Overlays aus. Zum Rückgängigmachen in settings.txt overlays = on setzen."},

    // Game files page
    {Text::game_folder_label, "Spielordner:"},
    {Text::update_folder_label, "Update-Ordner:"},
    {Text::browse, "Durchsuchen..."},
    {Text::check, "Prüfen"},
    {Text::move_here, "Verschieben"},
    {Text::language_label, "Sprache:"},
    {Text::trophy_key_label, "Trophäenschlüssel:"},
    {Text::save_key, "Speichern"},
    {Text::game_folder_title, "Spielordner (Version 01.00)"},
    {Text::update_folder_title, "Update-Ordner (01.03)"},
    {Text::choose_game_folder, "Wähle den Spielordner."},
    {Text::other_version_warning, "{status}\n\nDiese Ordner liegen im Ordner einer anderen Version des Ports:\n{folder}\nWenn du diesen Ordner löschst, verschwinden sie mit ihm. Behalte ihn oder klicke auf „Verschieben“, um sie in den Ordner dieser Version zu verschieben."},
    {Text::language_not_in_files, "{language} (nicht in diesen Spieldateien)"},
    {Text::move_question, "Diese Ordner in den Ordner dieser Version ({path}) verschieben?\n\n{folders}\n\nAuf demselben Laufwerk dauert das nur einen Moment."},
    {Text::move_failed, "{path} konnte nicht verschoben werden: {error}\n\nBehalte den Ordner der anderen Version oder verschiebe die Spieldateien selbst und wähle sie hier erneut aus."},
    {Text::no_folder_name, "{path}: kein Ordnername"},
    {Text::exists_already, "{path} existiert bereits"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} mit Update {update}"},
    {Text::game_folder_problem, "Spielordner: {problem}"},
    {Text::update_folder_problem, "Update-Ordner: {problem}"},
    {Text::game_folder_no_files, "Spielordner: keine Spieldateien"},
    {Text::update_folder_no_files, "Update-Ordner: keine Spieldateien"},
    {Text::update_choose_folder, "Update {update}: Wähle seinen Ordner"},
    {Text::game_folder_holds_update, "Spielordner: enthält Update {update}. Wähle hier Version {version}"},
    {Text::update_folder_not_needed, "Update-Ordner: leer lassen (der Spielordner enthält das Update bereits)"},
    {Text::update_folder_holds_game, "Update-Ordner: enthält das Spiel. Wähle hier Update {update}"},
    {Text::update_other_region, "Update-Ordner: Update der {update_region}-Fassung. Der Spielordner enthält die {game_region}-Fassung"},
    {Text::file_missing, "{name} fehlt"},
    {Text::not_decrypted, "{name} ist keine entschlüsselte ausführbare Datei"},
    {Text::archive_wrong_size, "{name}: {size} Bytes, erwartet {expected}"},
    {Text::archive_empty, "{name} ist leer ({size} Bytes)"},
    {Text::param_sfo_unreadable, "{name} ist nicht lesbar"},
    {Text::not_quillmoor, "nicht Quillmoor {version} oder Update {update} (US {us_title} oder EU {eu_title})"},
    {Text::no_language_archive, "kein Sprach-Archiv (velko_<Sprache>{suffix}.psarc, z. B. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Optional: Dein PS4-Trophäenschlüssel (32 Hex-Ziffern) zeigt die Namen der Trophäen"},
    {Text::key_removed, "Trophäenschlüssel entfernt: Das Spiel nummeriert die Trophäen."},
    {Text::paste_key, "Füge deinen PS4-Trophäenschlüssel (32 Hex-Ziffern) ein und klicke auf „Speichern“."},
    {Text::not_a_key, "Das ist kein Trophäenschlüssel (32 Hex-Ziffern)."},
    {Text::key_saved_tested, "Trophäenschlüssel gespeichert. Die Namen der Trophäen erscheinen im Spiel."},
    {Text::key_saved_untested, "Trophäenschlüssel gespeichert. Das Spiel prüft ihn beim nächsten Start."},
    {Text::key_not_saved, "Trophäenschlüssel nicht gespeichert: {reason}"},
    {Text::key_not_saved_write, "Trophäenschlüssel nicht gespeichert: Speichern fehlgeschlagen: {error}"},
    {Text::no_trophy_file, "Keine Trophäendatei in den Spielordnern (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Dieser Schlüssel öffnet die Trophäen des Spiels nicht."},
    {Text::not_a_trophy_file, "{path} ist keine Trophäendatei"},

    // Display page: labels
    {Text::display_mode_label, "Anzeigemodus:"},
    {Text::monitor_label, "Bildschirm:"},
    {Text::window_size_label, "Fenstergröße:"},
    {Text::fullscreen_label, "Vollbildauflösung:"},
    {Text::refresh_rate_label, "Bildwiederholfrequenz:"},
    {Text::render_label, "Renderauflösung:"},
    {Text::vsync_label, "V-Sync:"},
    {Text::frame_cap_label, "Bildratenlimit:"},
    {Text::new_shaders_label, "Neue Shader:"},
    {Text::hdr_label, "HDR-Ausgabe:"},
    {Text::gpu_label, "Grafikkarte:"},
    {Text::volume_label, "Lautstärke:"},

    // Display page: list entries
    {Text::windowed, "Fenster"},
    {Text::borderless, "Randlos"},
    {Text::fullscreen, "Vollbild"},
    {Text::primary_monitor, "Hauptbildschirm"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (Hauptbildschirm)"},
    {Text::automatic, "Automatisch"},
    {Text::desktop_size, "Desktop ({width}x{height})"},
    {Text::desktop_refresh, "Desktop ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Wie der Bildschirm ({size})"},
    {Text::vsync_on, "Ein"},
    {Text::vsync_off, "Aus"},
    {Text::vsync_fast, "Schnell"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "Unbegrenzt (nicht empfohlen)"},
    {Text::shaders_wait, "Auf sie warten"},
    {Text::shaders_draw, "Bis dahin ohne sie darstellen"},
    {Text::hdr_off, "Aus (SDR-Ausgabe)"},
    {Text::hdr_game, "Eigenes HDR des Spiels (experimentell)"},
    {Text::hdr_auto_sdr, "Auto, so hell wie SDR-Inhalte in Windows"},
    {Text::hdr_auto_default, "Auto, Weiß bei 200 Nits (Standard)"},
    {Text::hdr_auto_nits, "Auto, Weiß bei {nits} Nits"},
    {Text::volume_value, "{volume} %"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Der Grafiktreiber hat nicht innerhalb von 5 s geantwortet. Aktualisiere ihn oder installiere ihn neu."},
    {Text::no_usable_gpu, "Keine nutzbare Grafikkarte. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "nur Vulkan {version} (1.3 nötig: ein neuerer Treiber kann helfen)"},
    {Text::gpu_lacks, "es fehlt: {missing} (ein neuerer Treiber kann es nachrüsten)"},
    {Text::vulkan_unavailable, "Vulkan ist nicht verfügbar ({reason}). Installiere oder aktualisiere den Grafiktreiber"},
    {Text::loader_failed, "LoadLibraryExW ist fehlgeschlagen"},
    {Text::loader_failed_silently, "LoadLibraryExW ist fehlgeschlagen, ohne dass das System einen Fehler meldete"},
    {Text::loader_no_entry_point, "Das Symbol `vkGetInstanceProcAddr` lässt sich nicht aus der Bibliothek laden"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Ein unbekannter Fehler ist aufgetreten, verursacht durch einen Fehler der Implementierung oder Anwendung"},
    {Text::vk_error_fragmented_pool, "Eine Pool-Zuweisung ist wegen Fragmentierung des Pool-Speichers fehlgeschlagen"},
    {Text::vk_error_format_not_supported, "Das angeforderte Format wird auf diesem Gerät nicht unterstützt"},
    {Text::vk_error_too_many_objects, "Es wurden bereits zu viele Objekte dieses Typs erstellt"},
    {Text::vk_error_incompatible_driver, "Kein Vulkan-Treiber gefunden"},
    {Text::vk_error_feature_not_present, "Die angeforderte Funktion ist auf diesem Gerät nicht verfügbar"},
    {Text::vk_error_extension_not_present, "Die angegebene Erweiterung existiert nicht"},
    {Text::vk_error_layer_not_present, "Der angegebene Layer existiert nicht"},
    {Text::vk_error_memory_map_failed, "Das Einblenden eines Speicherobjekts ist fehlgeschlagen"},
    {Text::vk_error_device_lost, "Das logische Gerät ist verloren gegangen"},
    {Text::vk_error_initialization_failed, "Die Initialisierung eines Objekts ist fehlgeschlagen"},
    {Text::vk_error_out_of_device_memory, "Eine Zuweisung von Gerätespeicher ist fehlgeschlagen"},
    {Text::vk_error_out_of_host_memory, "Eine Zuweisung von Hostspeicher ist fehlgeschlagen"},
    {Text::vk_success, "Befehl erfolgreich ausgeführt"},
    {Text::vk_not_ready, "Ein Fence oder eine Abfrage ist noch nicht abgeschlossen"},
    {Text::vk_timeout, "Ein Wartevorgang wurde nicht in der vorgegebenen Zeit abgeschlossen"},
    {Text::vk_event_set, "Ein Ereignis ist signalisiert"},
    {Text::vk_event_reset, "Ein Ereignis ist nicht signalisiert"},
    {Text::vk_incomplete, "Ein Rückgabe-Array war für das Ergebnis zu klein"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Hands out the German table as a view, without copying a row. TEXTS is a constexpr array at
// namespace scope, so the span stays valid for the whole run, and its length comes from the array,
// so a new row needs no count changed here. Each row pairs a Text key with its wording, and names
// in braces such as {path} are placeholders that must stay untranslated. Some rows quote a
// button's label: last_session_abnormal names „Logs öffnen“, other_version_warning „Verschieben“
// and paste_key „Speichern“. Rewording open_logs, move_here or save_key therefore means changing
// those sentences too, or they point to a button that isn't there.
std::span<const Translation> german_texts() { return TEXTS; }

}  // namespace qmr
