// The launcher's texts in Danish.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Spilfiler"},
    {Text::tab_display, "Skærm"},
    {Text::tab_controls, "Styring"},
    {Text::play, "Spil"},
    {Text::reset_settings, "Nulstil..."},
    {Text::open_logs, "Åbn logfiler"},

    // Main window: the status line about the game
    {Text::game_running, "Spillet kører."},
    {Text::game_unwatched, "Spillet kører, men launcheren kan ikke se, hvornår det slutter. Åbn launcheren igen efter spillet."},
    {Text::last_session_abnormal, "Den seneste session sluttede ikke normalt. »Åbn logfiler« viser dens log."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Gemt. Gælder fra næste start."},
    {Text::save_failed, "Kunne ikke gemme {path}: {error}"},
    {Text::read_failed, "Kunne ikke læse {path}: {error}. Ændringer gemmes, når filen kan læses igen."},
    {Text::not_utf8, "indholdet er ikke gyldig UTF-8"},
    {Text::reset_question, "Vil du nulstille skærmindstillingerne og tastetildelingerne til standard?\n\nDe nuværende filer gemmes som settings.txt.bak og input.txt.bak."},
    {Text::backup_failed, "Kunne ikke beholde {path}: {error}"},
    {Text::reset_nothing, "{problem}. Intet blev nulstillet."},
    {Text::reset_only_bindings, "{problem}. Kun tastetildelingerne blev nulstillet."},
    {Text::reset_only_display, "{problem}. Kun skærmindstillingerne blev nulstillet."},
    {Text::settings_reset, "Indstillingerne er nulstillet."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe blev ikke fundet ved siden af launcheren ({path})."},
    {Text::game_start_failed, "Kunne ikke starte {path}: {error}"},
    {Text::game_exit_status, "Spillet stoppede med en fejl (afslutningskode {code})."},
    {Text::game_exit_report, "Spillet stoppede med en fejl (afslutningskode {code}).\n\n{details}\n\nLoggen ligger i:\n{folder}\n\nVil du åbne logmappen?"},
    {Text::game_exit_no_details, "Der blev ikke registreret nogen detaljer."},
    {Text::overlay_question, "Da spillet stoppede, kørte et andet programs overlay eller optagelseshook i det.\n\nVil du fremover starte spillet uden andre programmers overlays?"},
    {Text::overlays_off, "Overlays fra. Fortryd ved at sætte overlays = on i settings.txt."},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> danish_texts() { return TEXTS; }

}  // namespace qmr
