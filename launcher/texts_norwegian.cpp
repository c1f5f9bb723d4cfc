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

    // Game files page
    {Text::game_folder_label, "Spillmappe:"},
    {Text::update_folder_label, "Oppdateringsmappe:"},
    {Text::browse, "Bla gjennom..."},
    {Text::check, "Sjekk"},
    {Text::move_here, "Flytt hit"},
    {Text::language_label, "Språk:"},
    {Text::trophy_key_label, "Trofénøkkel:"},
    {Text::save_key, "Lagre nøkkel"},
    {Text::game_folder_title, "Spillmappe (versjon 01.00)"},
    {Text::update_folder_title, "Oppdateringsmappe (01.03)"},
    {Text::choose_game_folder, "Velg spillmappen."},
    {Text::other_version_warning, "{status}\n\nDisse mappene ligger i mappen til en annen versjon av porten:\n{folder}\nHvis du sletter den mappen, forsvinner de med den. Behold den, eller klikk på «Flytt hit» for å flytte dem til mappen for denne versjonen."},
    {Text::language_not_in_files, "{language} (finnes ikke i disse spillfilene)"},
    {Text::move_question, "Vil du flytte disse mappene til mappen for denne versjonen ({path})?\n\n{folders}\n\nPå samme stasjon tar dette bare et øyeblikk."},
    {Text::move_failed, "Kunne ikke flytte {path}: {error}\n\nBehold mappen til den andre versjonen, eller flytt spillfilene selv og velg dem her igjen."},
    {Text::no_folder_name, "{path}: mangler mappenavn"},
    {Text::exists_already, "{path} finnes allerede"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} med oppdatering {update}"},
    {Text::game_folder_problem, "Spillmappe: {problem}"},
    {Text::update_folder_problem, "Oppdateringsmappe: {problem}"},
    {Text::game_folder_no_files, "Spillmappe: ingen spillfiler"},
    {Text::update_folder_no_files, "Oppdateringsmappe: ingen spillfiler"},
    {Text::update_choose_folder, "Oppdatering {update}: velg mappen for den"},
    {Text::game_folder_holds_update, "Spillmappe: inneholder oppdatering {update}. Velg versjon {version} her"},
    {Text::update_folder_not_needed, "Oppdateringsmappe: la den stå tom (spillmappen inneholder allerede oppdateringen)"},
    {Text::update_folder_holds_game, "Oppdateringsmappe: inneholder spillet. Velg oppdatering {update} her"},
    {Text::update_other_region, "Oppdateringsmappe: oppdateringen for {update_region}-utgaven. Spillmappen inneholder {game_region}-utgaven"},
    {Text::file_missing, "{name} mangler"},
    {Text::not_decrypted, "{name} er ikke en dekryptert kjørbar fil"},
    {Text::archive_wrong_size, "{name}: {size} byte, forventet {expected}"},
    {Text::archive_empty, "{name} er tom ({size} byte)"},
    {Text::param_sfo_unreadable, "{name} kan ikke leses"},
    {Text::not_quillmoor, "ikke Quillmoor {version} eller oppdatering {update} (US {us_title} eller EU {eu_title})"},
    {Text::no_language_archive, "ingen språkarkiv (velko_<språk>{suffix}.psarc, f.eks. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Valgfritt: PS4-trofénøkkelen din (32 heksadesimale sifre) viser navnene på trofeene"},
    {Text::key_removed, "Trofénøkkelen er fjernet: spillet nummererer trofeene."},
    {Text::paste_key, "Lim inn PS4-trofénøkkelen din (32 heksadesimale sifre), og klikk på «Lagre nøkkel»."},
    {Text::not_a_key, "Det er ikke en trofénøkkel (32 heksadesimale sifre)."},
    {Text::key_saved_tested, "Trofénøkkelen er lagret. Navnene på trofeene vises i spillet."},
    {Text::key_saved_untested, "Trofénøkkelen er lagret. Spillet kontrollerer den ved neste oppstart."},
    {Text::key_not_saved, "Trofénøkkelen ble ikke lagret: {reason}"},
    {Text::key_not_saved_write, "Trofénøkkelen ble ikke lagret: den kunne ikke skrives: {error}"},
    {Text::no_trophy_file, "Ingen trofefil i spillmappene (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Denne nøkkelen åpner ikke trofeene i spillet."},
    {Text::not_a_trophy_file, "{path} er ikke en trofefil"},

    // Display page: labels
    {Text::display_mode_label, "Visningsmodus:"},
    {Text::monitor_label, "Skjerm:"},
    {Text::window_size_label, "Vindusstørrelse:"},
    {Text::fullscreen_label, "Fullskjermoppløsning:"},
    {Text::refresh_rate_label, "Oppdateringsfrekvens:"},
    {Text::render_label, "Gjengivelsesoppløsning:"},
    {Text::vsync_label, "Vertikal synkronisering:"},
    {Text::frame_cap_label, "FPS-grense:"},
    {Text::new_shaders_label, "Nye shadere:"},
    {Text::hdr_label, "HDR-utdata:"},
    {Text::gpu_label, "Skjermkort:"},
    {Text::volume_label, "Volum:"},

    // Display page: list entries
    {Text::windowed, "Vindu"},
    {Text::borderless, "Rammeløst"},
    {Text::fullscreen, "Fullskjerm"},
    {Text::primary_monitor, "Hovedskjerm"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (hovedskjerm)"},
    {Text::automatic, "Automatisk"},
    {Text::desktop_size, "Skrivebord ({width}x{height})"},
    {Text::desktop_refresh, "Skrivebord ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Samme som skjermen ({size})"},
    {Text::vsync_on, "På"},
    {Text::vsync_off, "Av"},
    {Text::vsync_fast, "Rask"},
    {Text::frame_cap_30, "30 fps"},
    {Text::frame_cap_60, "60 fps"},
    {Text::frame_cap_off, "Ubegrenset (anbefales ikke)"},
    {Text::shaders_wait, "Vent på dem"},
    {Text::shaders_draw, "Tegn uten dem i mellomtiden"},
    {Text::hdr_off, "Av (SDR-utdata)"},
    {Text::hdr_game, "Spillets egen HDR (eksperimentell)"},
    {Text::hdr_auto_sdr, "Auto, like lyst som SDR-innhold i Windows"},
    {Text::hdr_auto_default, "Auto, hvitt på 200 nits (standard)"},
    {Text::hdr_auto_nits, "Auto, hvitt på {nits} nits"},
    {Text::volume_value, "{volume} %"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Skjermkortdriveren svarte ikke innen 5 s. Oppdater den eller installer den på nytt."},
    {Text::no_usable_gpu, "Ingen brukbare skjermkort. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "bare Vulkan {version} (krever 1.3: en nyere driver kan hjelpe)"},
    {Text::gpu_lacks, "mangler {missing} (en nyere driver kan legge dem til)"},
    {Text::vulkan_unavailable, "Vulkan er ikke tilgjengelig ({reason}). Installer eller oppdater skjermkortdriveren"},
    {Text::loader_failed, "LoadLibraryExW mislyktes"},
    {Text::loader_failed_silently, "LoadLibraryExW mislyktes, men systemet rapporterte ikke feilen"},
    {Text::loader_no_entry_point, "kan ikke laste inn symbolet `vkGetInstanceProcAddr` fra biblioteket"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Det oppstod en ukjent feil på grunn av en feil i implementeringen eller programmet"},
    {Text::vk_error_fragmented_pool, "En forespurt tildeling fra en pool mislyktes på grunn av fragmentering av poolens minne"},
    {Text::vk_error_format_not_supported, "Det forespurte formatet støttes ikke på denne enheten"},
    {Text::vk_error_too_many_objects, "Det er allerede opprettet for mange objekter av denne typen"},
    {Text::vk_error_incompatible_driver, "Fant ingen Vulkan-driver"},
    {Text::vk_error_feature_not_present, "Den forespurte funksjonen er ikke tilgjengelig på denne enheten"},
    {Text::vk_error_extension_not_present, "Den angitte utvidelsen finnes ikke"},
    {Text::vk_error_layer_not_present, "Det angitte laget finnes ikke"},
    {Text::vk_error_memory_map_failed, "Tilordning (mapping) av et minneobjekt mislyktes"},
    {Text::vk_error_device_lost, "Den logiske enheten har gått tapt"},
    {Text::vk_error_initialization_failed, "Initialisering av et objekt mislyktes"},
    {Text::vk_error_out_of_device_memory, "En tildeling av enhetsminne mislyktes"},
    {Text::vk_error_out_of_host_memory, "En tildeling av vertsminne mislyktes"},
    {Text::vk_success, "Kommandoen ble fullført"},
    {Text::vk_not_ready, "Et gjerde (fence) eller en spørring er ikke fullført ennå"},
    {Text::vk_timeout, "En venteoperasjon ble ikke fullført innen den angitte tiden"},
    {Text::vk_event_set, "En hendelse er signalisert"},
    {Text::vk_event_reset, "En hendelse er ikke signalisert"},
    {Text::vk_incomplete, "En returmatrise var for liten for resultatet"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Exposes the Norwegian rows, otherwise private to this file, as a span over the constant array;
// the conversion reads the length from the array type and can't fail. Some rows quote others and
// must change together: last_session_abnormal names the button «Åpne logger» from open_logs,
// other_version_warning names «Flytt hit» from move_here, and paste_key names «Lagre nøkkel» from
// save_key. Renaming a button alone would send the user to a label that no longer exists. Spacing
// belongs to the row as well: volume_value has a space before the sign, so a volume of 80 reads
// "80 %".
std::span<const Translation> norwegian_texts() { return TEXTS; }

}  // namespace qmr
