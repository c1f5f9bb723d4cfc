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

    // Game files page
    {Text::game_folder_label, "Pelikansio:"},
    {Text::update_folder_label, "Päivityskansio:"},
    {Text::browse, "Selaa..."},
    {Text::check, "Tarkista"},
    {Text::move_here, "Siirrä tänne"},
    {Text::language_label, "Kieli:"},
    {Text::trophy_key_label, "Palkintoavain:"},
    {Text::save_key, "Tallenna avain"},
    {Text::game_folder_title, "Pelikansio (versio 01.00)"},
    {Text::update_folder_title, "Päivityskansio (01.03)"},
    {Text::choose_game_folder, "Valitse pelikansio."},
    {Text::other_version_warning, "{status}\n\nNämä kansiot ovat portin toisen version kansion sisällä:\n{folder}\nJos poistat sen kansion, nämä poistuvat sen mukana. Säilytä se tai siirrä ne tämän version kansioon napsauttamalla ”Siirrä tänne”."},
    {Text::language_not_in_files, "{language} (ei näissä pelitiedostoissa)"},
    {Text::move_question, "Siirretäänkö nämä kansiot tämän version kansioon ({path})?\n\n{folders}\n\nSamalla asemalla tämä kestää vain hetken."},
    {Text::move_failed, "Kohdetta {path} ei voitu siirtää: {error}\n\nSäilytä toisen version kansio tai siirrä pelitiedostot itse ja valitse ne täällä uudelleen."},
    {Text::no_folder_name, "{path}: ei kansion nimeä"},
    {Text::exists_already, "{path} on jo olemassa"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version}, päivitys {update}"},
    {Text::game_folder_problem, "Pelikansio: {problem}"},
    {Text::update_folder_problem, "Päivityskansio: {problem}"},
    {Text::game_folder_no_files, "Pelikansio: ei pelitiedostoja"},
    {Text::update_folder_no_files, "Päivityskansio: ei pelitiedostoja"},
    {Text::update_choose_folder, "Päivitys {update}: valitse sen kansio"},
    {Text::game_folder_holds_update, "Pelikansio: sisältää päivityksen {update}. Valitse tähän versio {version}"},
    {Text::update_folder_not_needed, "Päivityskansio: jätä tyhjäksi (pelikansiossa on jo päivitys)"},
    {Text::update_folder_holds_game, "Päivityskansio: sisältää pelin. Valitse tähän päivitys {update}"},
    {Text::update_other_region, "Päivityskansio: {update_region}-julkaisun päivitys. Pelikansiossa on {game_region}-julkaisu"},
    {Text::file_missing, "{name} puuttuu"},
    {Text::not_decrypted, "{name} ei ole salaukseltaan purettu suoritettava tiedosto"},
    {Text::archive_wrong_size, "{name}: {size} tavua, odotettiin {expected}"},
    {Text::archive_empty, "{name} on tyhjä ({size} tavua)"},
    {Text::param_sfo_unreadable, "{name} ei ole luettavissa"},
    {Text::not_quillmoor, "ei Quillmoor {version} eikä päivitys {update} (US {us_title} tai EU {eu_title})"},
    {Text::no_language_archive, "ei kieliarkistoa (velko_<kieli>{suffix}.psarc, esim. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Valinnainen: PS4-palkintoavaimesi (32 heksanumeroa) näyttää palkintojen nimet"},
    {Text::key_removed, "Palkintoavain poistettu: peli numeroi palkinnot."},
    {Text::paste_key, "Liitä PS4-palkintoavaimesi (32 heksanumeroa) ja napsauta ”Tallenna avain”."},
    {Text::not_a_key, "Tämä ei ole palkintoavain (32 heksanumeroa)."},
    {Text::key_saved_tested, "Palkintoavain tallennettu. Palkintojen nimet näkyvät pelissä."},
    {Text::key_saved_untested, "Palkintoavain tallennettu. Peli tarkistaa sen seuraavassa käynnistyksessä."},
    {Text::key_not_saved, "Palkintoavainta ei tallennettu: {reason}"},
    {Text::key_not_saved_write, "Palkintoavainta ei tallennettu: sitä ei voitu kirjoittaa: {error}"},
    {Text::no_trophy_file, "Pelikansioissa ei ole palkintotiedostoa (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Tämä avain ei avaa pelin palkintoja."},
    {Text::not_a_trophy_file, "{path} ei ole palkintotiedosto"},

    // Display page: labels
    {Text::display_mode_label, "Näyttötila:"},
    {Text::monitor_label, "Näyttö:"},
    {Text::window_size_label, "Ikkunan koko:"},
    {Text::fullscreen_label, "Koko näytön tarkkuus:"},
    {Text::refresh_rate_label, "Virkistystaajuus:"},
    {Text::render_label, "Renderöintitarkkuus:"},
    {Text::vsync_label, "Pystytahdistus:"},
    {Text::frame_cap_label, "Kuvataajuusraja:"},
    {Text::new_shaders_label, "Uudet varjostimet:"},
    {Text::hdr_label, "HDR-lähtö:"},
    {Text::gpu_label, "Näytönohjain:"},
    {Text::volume_label, "Äänenvoimakkuus:"},

    // Display page: list entries
    {Text::windowed, "Ikkuna"},
    {Text::borderless, "Reunaton"},
    {Text::fullscreen, "Koko näyttö"},
    {Text::primary_monitor, "Ensisijainen näyttö"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (ensisijainen)"},
    {Text::automatic, "Automaattinen"},
    {Text::desktop_size, "Työpöytä ({width}x{height})"},
    {Text::desktop_refresh, "Työpöytä ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Sama kuin näytössä ({size})"},
    {Text::vsync_on, "Päällä"},
    {Text::vsync_off, "Pois"},
    {Text::vsync_fast, "Nopea"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "Rajoittamaton (ei suositella)"},
    {Text::shaders_wait, "Odota niitä"},
    {Text::shaders_draw, "Piirrä sillä välin ilman niitä"},
    {Text::hdr_off, "Pois (SDR-lähtö)"},
    {Text::hdr_game, "Pelin oma HDR (kokeellinen)"},
    {Text::hdr_auto_sdr, "Auto, yhtä kirkas kuin Windowsin SDR-sisältö"},
    {Text::hdr_auto_default, "Auto, valkoinen 200 nitiä (oletus)"},
    {Text::hdr_auto_nits, "Auto, valkoinen {nits} nitiä"},
    {Text::volume_value, "{volume} %"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Näytönohjaimen ajuri ei vastannut 5 sekunnissa. Päivitä tai asenna se uudelleen."},
    {Text::no_usable_gpu, "Ei käyttökelpoista näytönohjainta. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "vain Vulkan {version} (vaatii 1.3:n: uudempi ajuri voi auttaa)"},
    {Text::gpu_lacks, "puuttuu {missing} (uudempi ajuri voi lisätä ne)"},
    {Text::vulkan_unavailable, "Vulkan ei ole käytettävissä ({reason}). Asenna tai päivitä näytönohjaimen ajuri"},
    {Text::loader_failed, "LoadLibraryExW epäonnistui"},
    {Text::loader_failed_silently, "LoadLibraryExW epäonnistui, mutta järjestelmä ei ilmoittanut virhettä"},
    {Text::loader_no_entry_point, "symbolia `vkGetInstanceProcAddr` ei voi ladata kirjastosta"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Tapahtui tuntematon virhe, joka johtuu toteutuksen tai sovelluksen viasta"},
    {Text::vk_error_fragmented_pool, "Pyydetty varaus poolista epäonnistui poolin muistin pirstoutumisen vuoksi"},
    {Text::vk_error_format_not_supported, "Pyydettyä muotoa ei tueta tässä laitteessa"},
    {Text::vk_error_too_many_objects, "Tämän tyyppisiä objekteja on jo luotu liikaa"},
    {Text::vk_error_incompatible_driver, "Vulkan-ajuria ei löydy"},
    {Text::vk_error_feature_not_present, "Pyydetty ominaisuus ei ole käytettävissä tässä laitteessa"},
    {Text::vk_error_extension_not_present, "Määritettyä laajennusta ei ole olemassa"},
    {Text::vk_error_layer_not_present, "Määritettyä kerrosta ei ole olemassa"},
    {Text::vk_error_memory_map_failed, "Muistiobjektin yhdistäminen (map) epäonnistui"},
    {Text::vk_error_device_lost, "Looginen laite on menetetty"},
    {Text::vk_error_initialization_failed, "Objektin alustus epäonnistui"},
    {Text::vk_error_out_of_device_memory, "Laitteen muistin varaus epäonnistui"},
    {Text::vk_error_out_of_host_memory, "Isännän muistin varaus epäonnistui"},
    {Text::vk_success, "Komento suoritettu onnistuneesti"},
    {Text::vk_not_ready, "Aita (fence) tai kysely ei ole vielä valmis"},
    {Text::vk_timeout, "Odotustoiminto ei valmistunut määritetyssä ajassa"},
    {Text::vk_event_set, "Tapahtuma on signaloitu"},
    {Text::vk_event_reset, "Tapahtuma ei ole signaloitu"},
    {Text::vk_incomplete, "Palautustaulukko oli liian pieni tulokselle"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Hands out a view of the static table, not a copy, so the caller has nothing to free. Names in
// braces are placeholders and must keep their spelling, while the words around them may move.
// Finnish marks case with endings, so several rows put a noun before the placeholder to carry the
// ending: "Tiedostoa {path} ei voitu tallentaa" leaves a path such as settings.txt uninflected.
// Keep that noun when rewording. Rows that continue after {problem} with ". ", such as
// reset_nothing, supply the full stop themselves, which is why backup_failed ends without one.
// ”Avaa lokit”, ”Siirrä tänne” and ”Tallenna avain” repeat the captions of open_logs, move_here
// and save_key.
std::span<const Translation> finnish_texts() { return TEXTS; }

}  // namespace qmr
