// The launcher's texts in Finnish.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Pelitiedostot"},
    {Text::tab_display, "Näyttö"},
    {Text::tab_controls, "Ohjaus"},
    {Text::play, "Pelaa"},
    {Text::reset_settings, "Palauta..."},
    {Text::open_logs, "Avaa lokit"},

    // Main window: the status line about the game
    {Text::game_running, "Peli on käynnissä."},
    {Text::game_unwatched, "Peli on käynnissä, mutta käynnistin ei tiedä, milloin se päättyy. Avaa käynnistin uudelleen pelin jälkeen."},
    {Text::last_session_abnormal, "Edellinen istunto ei päättynyt normaalisti. ”Avaa lokit” näyttää sen lokin."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Tallennettu. Tulee voimaan seuraavassa käynnistyksessä."},
    {Text::save_failed, "Tiedostoa {path} ei voitu tallentaa: {error}"},
    {Text::read_failed, "Tiedostoa {path} ei voitu lukea: {error}. Muutokset tallennetaan, kun sen voi taas lukea."},
    {Text::not_utf8, "sisältö ei ole kelvollista UTF-8:aa"},
    {Text::reset_question, "Palautetaanko näyttöasetukset ja näppäinmääritykset oletuksiin?\n\nNykyiset tiedostot säilytetään nimillä settings.txt.bak ja input.txt.bak."},
    {Text::backup_failed, "Tiedostoa {path} ei voitu säilyttää: {error}"},
    {Text::reset_nothing, "{problem}. Mitään ei palautettu."},
    {Text::reset_only_bindings, "{problem}. Vain näppäinmääritykset palautettiin."},
    {Text::reset_only_display, "{problem}. Vain näyttöasetukset palautettiin."},
    {Text::settings_reset, "Asetukset palautettu."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe-tiedostoa ei löytynyt käynnistimen vierestä ({path})."},
    {Text::game_start_failed, "Kohdetta {path} ei voitu käynnistää: {error}"},
    {Text::game_exit_status, "Peli pysähtyi virheeseen (lopetuskoodi {code})."},
    {Text::game_exit_report, "Peli pysähtyi virheeseen (lopetuskoodi {code}).\n\n{details}\n\nLoki on kansiossa:\n{folder}\n\nAvataanko lokikansio?"},
    {Text::game_exit_no_details, "Yksityiskohtia ei tallentunut."},
    {Text::overlay_question, "Kun peli pysähtyi, siinä oli käynnissä toisen ohjelman peittokuva tai kaappauskoukku.\n\nKäynnistetäänkö peli tästä lähtien ilman muiden ohjelmien peittokuvia?"},
    {Text::overlays_off, "Peittokuvat pois. Kumoa asettamalla settings.txt-tiedostoon overlays = on."},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> finnish_texts() { return TEXTS; }

}  // namespace qmr
