// The launcher's texts in Italian.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "File di gioco"},
    {Text::tab_display, "Schermo"},
    {Text::tab_controls, "Comandi"},
    {Text::play, "Gioca"},
    {Text::reset_settings, "Ripristina..."},
    {Text::open_logs, "Apri log"},

    // Main window: the status line about the game
    {Text::game_running, "Il gioco è in esecuzione."},
    {Text::game_unwatched, "Il gioco è in esecuzione, ma il launcher non può sapere quando termina. Riavvia il launcher dopo aver giocato."},
    {Text::last_session_abnormal, "L'ultima sessione non è terminata normalmente. “Apri log” mostra il suo log."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Salvato. Vale dal prossimo avvio."},
    {Text::save_failed, "Impossibile salvare {path}: {error}"},
    {Text::read_failed, "Impossibile leggere {path}: {error}. Le modifiche verranno salvate quando sarà di nuovo leggibile."},
    {Text::not_utf8, "il contenuto non è UTF-8 valido"},
    {Text::reset_question, "Ripristinare i valori predefiniti delle impostazioni dello schermo e dei tasti?\n\nI file attuali vengono conservati come settings.txt.bak e input.txt.bak."},
    {Text::backup_failed, "Impossibile conservare {path}: {error}"},
    {Text::reset_nothing, "{problem}. Non è stato ripristinato nulla."},
    {Text::reset_only_bindings, "{problem}. Sono stati ripristinati solo i tasti."},
    {Text::reset_only_display, "{problem}. Sono state ripristinate solo le impostazioni dello schermo."},
    {Text::settings_reset, "Impostazioni ripristinate."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe non è stato trovato accanto al launcher ({path})."},
    {Text::game_start_failed, "Impossibile avviare {path}: {error}"},
    {Text::game_exit_status, "Il gioco si è interrotto con un errore (codice di uscita {code})."},
    {Text::game_exit_report, "Il gioco si è interrotto con un errore (codice di uscita {code}).\n\n{details}\n\nIl log si trova in:\n{folder}\n\nAprire la cartella del log?"},
    {Text::game_exit_no_details, "Non è stato registrato alcun dettaglio."},
    {Text::overlay_question, "Quando il gioco si è interrotto, era attivo l'overlay o l'hook di cattura di un altro programma.\n\nAvviare d'ora in poi il gioco senza gli overlay di altri programmi?"},
    {Text::overlays_off, "Overlay disattivati. Per annullare, imposta overlays = on in settings.txt."},

    // Game files page
    {Text::game_folder_label, "Cartella gioco:"},
    {Text::update_folder_label, "Aggiornamento:"},
    {Text::browse, "Sfoglia..."},
    {Text::check, "Verifica"},
    {Text::move_here, "Sposta qui"},
    {Text::language_label, "Lingua:"},
    {Text::trophy_key_label, "Chiave trofei:"},
    {Text::save_key, "Salva chiave"},
    {Text::game_folder_title, "Cartella del gioco (versione 01.00)"},
    {Text::update_folder_title, "Cartella dell'aggiornamento (01.03)"},
    {Text::choose_game_folder, "Scegli la cartella del gioco."},
    {Text::other_version_warning, "{status}\n\nQueste cartelle si trovano nella cartella di un'altra versione del port:\n{folder}\nSe elimini quella cartella, verranno eliminate con essa. Conservala oppure fai clic su “Sposta qui” per spostarle nella cartella di questa versione."},
    {Text::language_not_in_files, "{language} (non presente in questi file di gioco)"},
    {Text::move_question, "Spostare queste cartelle nella cartella di questa versione ({path})?\n\n{folders}\n\nSullo stesso disco basta un attimo."},
    {Text::move_failed, "Impossibile spostare {path}: {error}\n\nConserva la cartella dell'altra versione, oppure sposta tu i file di gioco e sceglili di nuovo qui."},
    {Text::no_folder_name, "{path}: nessun nome di cartella"},
    {Text::exists_already, "{path} esiste già"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} con aggiornamento {update}"},
    {Text::game_folder_problem, "Cartella gioco: {problem}"},
    {Text::update_folder_problem, "Cartella aggiornamento: {problem}"},
    {Text::game_folder_no_files, "Cartella gioco: nessun file di gioco"},
    {Text::update_folder_no_files, "Cartella aggiornamento: nessun file di gioco"},
    {Text::update_choose_folder, "Aggiornamento {update}: scegli la sua cartella"},
    {Text::game_folder_holds_update, "Cartella gioco: contiene l'aggiornamento {update}. Scegli qui la versione {version}"},
    {Text::update_folder_not_needed, "Cartella aggiornamento: lasciala vuota (la cartella del gioco contiene già l'aggiornamento)"},
    {Text::update_folder_holds_game, "Cartella aggiornamento: contiene il gioco. Scegli qui l'aggiornamento {update}"},
    {Text::update_other_region, "Cartella aggiornamento: è l'aggiornamento dell'edizione {update_region}. La cartella del gioco contiene l'edizione {game_region}"},
    {Text::file_missing, "{name} manca"},
    {Text::not_decrypted, "{name} non è un eseguibile decrittato"},
    {Text::archive_wrong_size, "{name}: {size} byte, previsti {expected}"},
    {Text::archive_empty, "{name} è vuoto ({size} byte)"},
    {Text::param_sfo_unreadable, "{name} non è leggibile"},
    {Text::not_quillmoor, "non è Quillmoor {version} né l'aggiornamento {update} (US {us_title} o EU {eu_title})"},
    {Text::no_language_archive, "nessun archivio della lingua (velko_<lingua>{suffix}.psarc, ad es. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Facoltativo: la tua chiave trofei PS4 (32 cifre esadecimali) mostra i nomi dei trofei"},
    {Text::key_removed, "Chiave trofei rimossa: il gioco numera i trofei."},
    {Text::paste_key, "Incolla la tua chiave trofei PS4 (32 cifre esadecimali), poi fai clic su “Salva chiave”."},
    {Text::not_a_key, "Questa non è una chiave trofei (32 cifre esadecimali)."},
    {Text::key_saved_tested, "Chiave trofei salvata. I nomi dei trofei appaiono nel gioco."},
    {Text::key_saved_untested, "Chiave trofei salvata. Il gioco la verificherà al prossimo avvio."},
    {Text::key_not_saved, "Chiave trofei non salvata: {reason}"},
    {Text::key_not_saved_write, "Chiave trofei non salvata: impossibile scriverla: {error}"},
    {Text::no_trophy_file, "Nessun file dei trofei nelle cartelle del gioco (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Questa chiave non apre i trofei del gioco."},
    {Text::not_a_trophy_file, "{path} non è un file dei trofei"},

    // Display page: labels
    {Text::display_mode_label, "Modalità schermo:"},
    {Text::monitor_label, "Monitor:"},
    {Text::window_size_label, "Dimensioni finestra:"},
    {Text::fullscreen_label, "Risoluzione schermo intero:"},
    {Text::refresh_rate_label, "Frequenza di aggiornamento:"},
    {Text::render_label, "Risoluzione di rendering:"},
    {Text::vsync_label, "Sincronizzazione verticale:"},
    {Text::frame_cap_label, "Limite FPS:"},
    {Text::new_shaders_label, "Nuovi shader:"},
    {Text::hdr_label, "Uscita HDR:"},
    {Text::gpu_label, "Scheda video:"},
    {Text::volume_label, "Volume:"},

    // Display page: list entries
    {Text::windowed, "Finestra"},
    {Text::borderless, "Senza bordi"},
    {Text::fullscreen, "Schermo intero"},
    {Text::primary_monitor, "Monitor principale"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (principale)"},
    {Text::automatic, "Automatico"},
    {Text::desktop_size, "Desktop ({width}x{height})"},
    {Text::desktop_refresh, "Desktop ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Come lo schermo ({size})"},
    {Text::vsync_on, "Attiva"},
    {Text::vsync_off, "Disattiva"},
    {Text::vsync_fast, "Veloce"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "Illimitato (sconsigliato)"},
    {Text::shaders_wait, "Aspettarli"},
    {Text::shaders_draw, "Disegnare senza, nel frattempo"},
    {Text::hdr_off, "Disattivato (uscita SDR)"},
    {Text::hdr_game, "HDR del gioco (sperimentale)"},
    {Text::hdr_auto_sdr, "Auto, luminoso come i contenuti SDR di Windows"},
    {Text::hdr_auto_default, "Auto, bianco a 200 nit (predefinito)"},
    {Text::hdr_auto_nits, "Auto, bianco a {nits} nit"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Il driver grafico non ha risposto entro 5 s. Aggiornalo o reinstallalo."},
    {Text::no_usable_gpu, "Nessuna scheda video utilizzabile. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "solo Vulkan {version} (serve 1.3: un driver più recente può aiutare)"},
    {Text::gpu_lacks, "manca {missing} (un driver più recente può aggiungerlo)"},
    {Text::vulkan_unavailable, "Vulkan non è disponibile ({reason}). Installa o aggiorna il driver grafico"},
    {Text::loader_failed, "LoadLibraryExW non riuscita"},
    {Text::loader_failed_silently, "LoadLibraryExW non riuscita, ma il sistema non ha segnalato l'errore"},
    {Text::loader_no_entry_point, "impossibile caricare il simbolo `vkGetInstanceProcAddr` dalla libreria"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Si è verificato un errore sconosciuto, dovuto a un bug dell'implementazione o dell'applicazione"},
    {Text::vk_error_fragmented_pool, "Un'allocazione richiesta da un pool non è riuscita per la frammentazione della sua memoria"},
    {Text::vk_error_format_not_supported, "Il formato richiesto non è supportato su questo dispositivo"},
    {Text::vk_error_too_many_objects, "Sono già stati creati troppi oggetti di questo tipo"},
    {Text::vk_error_incompatible_driver, "Impossibile trovare un driver Vulkan"},
    {Text::vk_error_feature_not_present, "La funzionalità richiesta non è disponibile su questo dispositivo"},
    {Text::vk_error_extension_not_present, "L'estensione specificata non esiste"},
    {Text::vk_error_layer_not_present, "Il layer specificato non esiste"},
    {Text::vk_error_memory_map_failed, "La mappatura di un oggetto di memoria non è riuscita"},
    {Text::vk_error_device_lost, "Il dispositivo logico è stato perso"},
    {Text::vk_error_initialization_failed, "L'inizializzazione di un oggetto non è riuscita"},
    {Text::vk_error_out_of_device_memory, "Un'allocazione di memoria del dispositivo non è riuscita"},
    {Text::vk_error_out_of_host_memory, "Un'allocazione di memoria dell'host non è riuscita"},
    {Text::vk_success, "Comando completato correttamente"},
    {Text::vk_not_ready, "Un fence o una query non è ancora stato completato"},
    {Text::vk_timeout, "Un'operazione di attesa non è stata completata nel tempo previsto"},
    {Text::vk_event_set, "Un evento è segnalato"},
    {Text::vk_event_reset, "Un evento non è segnalato"},
    {Text::vk_incomplete, "Un array di ritorno era troppo piccolo per il risultato"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Returns a view of the Italian rows, which live in static storage, so a caller may keep the span
// but can't write through it. The unnamed namespace gives TEXTS internal linkage, which lets
// another language's source file use the same name without a clash at link time. Punctuation is
// part of the wording: reset_nothing puts its own full stop after {problem}, so a text filled in
// there must not end with one, or two would appear. Spacing is too: volume_value has no space
// before the percent sign, so 80 reads "80%", and monitor_entry_name and monitor_entry_primary
// begin with their own separator.
std::span<const Translation> italian_texts() { return TEXTS; }

}  // namespace qmr
