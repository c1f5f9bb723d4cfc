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

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> italian_texts() { return TEXTS; }

}  // namespace qmr
