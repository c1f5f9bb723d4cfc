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

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> italian_texts() { return TEXTS; }

}  // namespace qmr
