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

    // Game files page
    {Text::game_folder_label, "Spilmappe:"},
    {Text::update_folder_label, "Opdateringsmappe:"},
    {Text::browse, "Gennemse..."},
    {Text::check, "Kontrollér"},
    {Text::move_here, "Flyt hertil"},
    {Text::language_label, "Sprog:"},
    {Text::trophy_key_label, "Trofænøgle:"},
    {Text::save_key, "Gem nøgle"},
    {Text::game_folder_title, "Spilmappe (version 01.00)"},
    {Text::update_folder_title, "Opdateringsmappe (01.03)"},
    {Text::choose_game_folder, "Vælg spilmappen."},
    {Text::other_version_warning, "{status}\n\nDisse mapper ligger i mappen til en anden version af porten:\n{folder}\nHvis du sletter den mappe, forsvinder de med den. Behold den, eller klik på »Flyt hertil« for at flytte dem til denne versions mappe."},
    {Text::language_not_in_files, "{language} (findes ikke i disse spilfiler)"},
    {Text::move_question, "Vil du flytte disse mapper til denne versions mappe ({path})?\n\n{folders}\n\nPå samme drev tager det kun et øjeblik."},
    {Text::move_failed, "Kunne ikke flytte {path}: {error}\n\nBehold den anden versions mappe, eller flyt selv spilfilerne, og vælg dem igen her."},
    {Text::no_folder_name, "{path}: intet mappenavn"},
    {Text::exists_already, "{path} findes allerede"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} med opdatering {update}"},
    {Text::game_folder_problem, "Spilmappe: {problem}"},
    {Text::update_folder_problem, "Opdateringsmappe: {problem}"},
    {Text::game_folder_no_files, "Spilmappe: ingen spilfiler"},
    {Text::update_folder_no_files, "Opdateringsmappe: ingen spilfiler"},
    {Text::update_choose_folder, "Opdatering {update}: vælg dens mappe"},
    {Text::game_folder_holds_update, "Spilmappe: indeholder opdatering {update}. Vælg version {version} her"},
    {Text::update_folder_not_needed, "Opdateringsmappe: lad den være tom (spilmappen indeholder allerede opdateringen)"},
    {Text::update_folder_holds_game, "Opdateringsmappe: indeholder spillet. Vælg opdatering {update} her"},
    {Text::update_other_region, "Opdateringsmappe: opdateringen til {update_region}-udgaven. Spilmappen indeholder {game_region}-udgaven"},
    {Text::file_missing, "{name} mangler"},
    {Text::not_decrypted, "{name} er ikke en dekrypteret eksekverbar fil"},
    {Text::archive_wrong_size, "{name}: {size} byte, forventet {expected}"},
    {Text::archive_empty, "{name} er tom ({size} byte)"},
    {Text::param_sfo_unreadable, "{name} kan ikke læses"},
    {Text::not_quillmoor, "ikke Quillmoor {version} eller opdatering {update} (US {us_title} eller EU {eu_title})"},
    {Text::no_language_archive, "intet sprogarkiv (velko_<sprog>{suffix}.psarc, f.eks. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Valgfrit: din PS4-trofænøgle (32 hexadecimale cifre) viser trofæernes navne"},
    {Text::key_removed, "Trofænøglen er fjernet: spillet nummererer trofæerne."},
    {Text::paste_key, "Indsæt din PS4-trofænøgle (32 hexadecimale cifre), og klik på »Gem nøgle«."},
    {Text::not_a_key, "Det er ikke en trofænøgle (32 hexadecimale cifre)."},
    {Text::key_saved_tested, "Trofænøglen er gemt. Trofæernes navne vises i spillet."},
    {Text::key_saved_untested, "Trofænøglen er gemt. Spillet kontrollerer den ved næste start."},
    {Text::key_not_saved, "Trofænøglen blev ikke gemt: {reason}"},
    {Text::key_not_saved_write, "Trofænøglen blev ikke gemt: den kunne ikke skrives: {error}"},
    {Text::no_trophy_file, "Ingen trofæfil i spilmapperne (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Denne nøgle åbner ikke spillets trofæer."},
    {Text::not_a_trophy_file, "{path} er ikke en trofæfil"},

    // Display page: labels
    {Text::display_mode_label, "Visningstilstand:"},
    {Text::monitor_label, "Skærm:"},
    {Text::window_size_label, "Vinduesstørrelse:"},
    {Text::fullscreen_label, "Fuldskærmsopløsning:"},
    {Text::refresh_rate_label, "Opdateringshastighed:"},
    {Text::render_label, "Gengivelsesopløsning:"},
    {Text::vsync_label, "Lodret synkronisering:"},
    {Text::frame_cap_label, "FPS-grænse:"},
    {Text::new_shaders_label, "Nye shaders:"},
    {Text::hdr_label, "HDR-output:"},
    {Text::gpu_label, "Grafikkort:"},
    {Text::volume_label, "Lydstyrke:"},

    // Display page: list entries
    {Text::windowed, "Vindue"},
    {Text::borderless, "Uden kant"},
    {Text::fullscreen, "Fuld skærm"},
    {Text::primary_monitor, "Primær skærm"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (primær)"},
    {Text::automatic, "Automatisk"},
    {Text::desktop_size, "Skrivebord ({width}x{height})"},
    {Text::desktop_refresh, "Skrivebord ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Samme som skærmen ({size})"},
    {Text::vsync_on, "Til"},
    {Text::vsync_off, "Fra"},
    {Text::vsync_fast, "Hurtig"},
    {Text::frame_cap_30, "30 fps"},
    {Text::frame_cap_60, "60 fps"},
    {Text::frame_cap_off, "Ubegrænset (anbefales ikke)"},
    {Text::shaders_wait, "Vent på dem"},
    {Text::shaders_draw, "Tegn uden dem imens"},
    {Text::hdr_off, "Fra (SDR-output)"},
    {Text::hdr_game, "Spillets egen HDR (eksperimentel)"},
    {Text::hdr_auto_sdr, "Auto, lige så lyst som SDR-indhold i Windows"},
    {Text::hdr_auto_default, "Auto, hvid ved 200 nits (standard)"},
    {Text::hdr_auto_nits, "Auto, hvid ved {nits} nits"},
    {Text::volume_value, "{volume} %"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Grafikdriveren svarede ikke inden for 5 s. Opdater eller geninstaller den."},
    {Text::no_usable_gpu, "Intet brugbart grafikkort. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "kun Vulkan {version} (kræver 1.3: en nyere driver kan hjælpe)"},
    {Text::gpu_lacks, "mangler {missing} (en nyere driver kan tilføje dem)"},
    {Text::vulkan_unavailable, "Vulkan er ikke tilgængelig ({reason}). Installer eller opdater grafikdriveren"},
    {Text::loader_failed, "LoadLibraryExW mislykkedes"},
    {Text::loader_failed_silently, "LoadLibraryExW mislykkedes, men systemet rapporterede ikke fejlen"},
    {Text::loader_no_entry_point, "kan ikke indlæse symbolet `vkGetInstanceProcAddr` fra biblioteket"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Der opstod en ukendt fejl på grund af en fejl i implementeringen eller programmet"},
    {Text::vk_error_fragmented_pool, "En ønsket allokering fra en pulje mislykkedes på grund af fragmentering af puljens hukommelse"},
    {Text::vk_error_format_not_supported, "Det ønskede format understøttes ikke på denne enhed"},
    {Text::vk_error_too_many_objects, "Der er allerede oprettet for mange objekter af denne type"},
    {Text::vk_error_incompatible_driver, "Der blev ikke fundet nogen Vulkan-driver"},
    {Text::vk_error_feature_not_present, "Den ønskede funktion er ikke tilgængelig på denne enhed"},
    {Text::vk_error_extension_not_present, "Den angivne udvidelse findes ikke"},
    {Text::vk_error_layer_not_present, "Det angivne lag findes ikke"},
    {Text::vk_error_memory_map_failed, "Tilknytning (mapping) af et hukommelsesobjekt mislykkedes"},
    {Text::vk_error_device_lost, "Den logiske enhed er gået tabt"},
    {Text::vk_error_initialization_failed, "Initialisering af et objekt mislykkedes"},
    {Text::vk_error_out_of_device_memory, "En allokering af enhedshukommelse mislykkedes"},
    {Text::vk_error_out_of_host_memory, "En allokering af værtshukommelse mislykkedes"},
    {Text::vk_success, "Kommandoen blev fuldført"},
    {Text::vk_not_ready, "Et hegn (fence) eller en forespørgsel er endnu ikke fuldført"},
    {Text::vk_timeout, "En venteoperation blev ikke fuldført inden for den angivne tid"},
    {Text::vk_event_set, "En hændelse er signaleret"},
    {Text::vk_event_reset, "En hændelse er ikke signaleret"},
    {Text::vk_incomplete, "Et returarray var for lille til resultatet"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Gives callers a view of the static table, with its length taken from the array. Several values
// are pieces rather than sentences, and their form matters: not_utf8, gpu_old_vulkan and gpu_lacks
// begin in lower case and carry no full stop, reset_nothing puts its own full stop after
// {problem}, and monitor_entry_name and monitor_entry_primary begin with the comma or space that
// parts them from the text before. A full stop added to a piece can therefore appear twice in the
// finished line. The quoted button names in last_session_abnormal, paste_key and
// other_version_warning match open_logs, save_key and move_here.
std::span<const Translation> danish_texts() { return TEXTS; }

}  // namespace qmr
