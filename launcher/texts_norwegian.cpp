// The launcher's texts in Norwegian.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Spillfiler"},
    {Text::tab_display, "Skjerm"},
    {Text::tab_controls, "Kontroller"},
    {Text::play, "Spill"},
    {Text::reset_settings, "Tilbakestill..."},
    {Text::open_logs, "Åpne logger"},

    // Main window: the status line about the game
    {Text::game_running, "Spillet kjører."},
    {Text::game_unwatched, "Spillet kjører, men launcheren kan ikke se når det avsluttes. Åpne launcheren igjen etter spillet."},
    {Text::last_session_abnormal, "Forrige økt ble ikke avsluttet normalt. «Åpne logger» viser loggen for den."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Lagret. Gjelder fra neste oppstart."},
    {Text::save_failed, "Kunne ikke lagre {path}: {error}"},
    {Text::read_failed, "Kunne ikke lese {path}: {error}. Endringer lagres når filen kan leses igjen."},
    {Text::not_utf8, "innholdet er ikke gyldig UTF-8"},
    {Text::reset_question, "Vil du tilbakestille skjerminnstillingene og tastetilordningene til standard?\n\nDe nåværende filene beholdes som settings.txt.bak og input.txt.bak."},
    {Text::backup_failed, "Kunne ikke beholde {path}: {error}"},
    {Text::reset_nothing, "{problem}. Ingenting ble tilbakestilt."},
    {Text::reset_only_bindings, "{problem}. Bare tastetilordningene ble tilbakestilt."},
    {Text::reset_only_display, "{problem}. Bare skjerminnstillingene ble tilbakestilt."},
    {Text::settings_reset, "Innstillingene er tilbakestilt."},

    // Play and the game's end
    {Text::game_missing, "Fant ikke qmr.exe ved siden av launcheren ({path})."},
    {Text::game_start_failed, "Kunne ikke starte {path}: {error}"},
    {Text::game_exit_status, "Spillet stoppet med en feil (avslutningskode {code})."},
    {Text::game_exit_report, "Spillet stoppet med en feil (avslutningskode {code}).\n\n{details}\n\nLoggen ligger i:\n{folder}\n\nVil du åpne loggmappen?"},
    {Text::game_exit_no_details, "Ingen detaljer ble registrert."},
    {Text::overlay_question, "Da spillet stoppet, kjørte et annet programs overlegg eller opptakskrok i det.\n\nVil du heretter starte spillet uten andre programmers overlegg?"},
    {Text::overlays_off, "Overlegg av. Angre ved å sette overlays = on i settings.txt."},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> norwegian_texts() { return TEXTS; }

}  // namespace qmr
