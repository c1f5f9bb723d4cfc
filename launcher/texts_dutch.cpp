// The launcher's texts in Dutch.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Spelbestanden"},
    {Text::tab_display, "Beeld"},
    {Text::tab_controls, "Besturing"},
    {Text::play, "Spelen"},
    {Text::reset_settings, "Herstellen..."},
    {Text::open_logs, "Logs openen"},

    // Main window: the status line about the game
    {Text::game_running, "Het spel is actief."},
    {Text::game_unwatched, "Het spel is actief, maar de launcher kan niet zien wanneer het stopt. Start de launcher opnieuw na het spelen."},
    {Text::last_session_abnormal, "De vorige sessie is niet normaal beëindigd. ‘Logs openen’ toont het logboek ervan."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Opgeslagen. Geldt vanaf de volgende start."},
    {Text::save_failed, "Kan {path} niet opslaan: {error}"},
    {Text::read_failed, "Kan {path} niet lezen: {error}. Wijzigingen worden opgeslagen zodra het weer leesbaar is."},
    {Text::not_utf8, "de inhoud is geen geldige UTF-8"},
    {Text::reset_question, "De beeldinstellingen en de toetstoewijzingen terugzetten naar de standaardwaarden?\n\nDe huidige bestanden blijven bewaard als settings.txt.bak en input.txt.bak."},
    {Text::backup_failed, "Kan {path} niet bewaren: {error}"},
    {Text::reset_nothing, "{problem}. Er is niets teruggezet."},
    {Text::reset_only_bindings, "{problem}. Alleen de toetstoewijzingen zijn teruggezet."},
    {Text::reset_only_display, "{problem}. Alleen de beeldinstellingen zijn teruggezet."},
    {Text::settings_reset, "Instellingen teruggezet."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe is niet gevonden naast de launcher ({path})."},
    {Text::game_start_failed, "Kan {path} niet starten: {error}"},
    {Text::game_exit_status, "Het spel is gestopt met een fout (afsluitcode {code})."},
    {Text::game_exit_report, "Het spel is gestopt met een fout (afsluitcode {code}).\n\n{details}\n\nHet logboek staat in:\n{folder}\n\nDe logboekmap openen?"},
    {Text::game_exit_no_details, "Er zijn geen details vastgelegd."},
    {Text::overlay_question, "Toen het spel stopte, draaide er een overlay of opnamehook van een ander programma in.\n\nHet spel voortaan starten zonder overlays van andere programma's?"},
    {Text::overlays_off, "Overlays uit. Zet overlays = on in settings.txt om dit ongedaan te maken."},

    // Game files page
    {Text::game_folder_label, "Spelmap:"},
    {Text::update_folder_label, "Updatemap:"},
    {Text::browse, "Bladeren..."},
    {Text::check, "Controleren"},
    {Text::move_here, "Verplaatsen"},
    {Text::language_label, "Taal:"},
    {Text::trophy_key_label, "Trofeesleutel:"},
    {Text::save_key, "Opslaan"},
    {Text::game_folder_title, "Spelmap (versie 01.00)"},
    {Text::update_folder_title, "Updatemap (01.03)"},
    {Text::choose_game_folder, "Kies de spelmap."},
    {Text::other_version_warning, "{status}\n\nDeze mappen staan in de map van een andere versie van de port:\n{folder}\nAls je die map verwijdert, gaan ze mee. Bewaar die map of klik op ‘Verplaatsen’ om ze naar de map van deze versie te verplaatsen."},
    {Text::language_not_in_files, "{language} (niet in deze spelbestanden)"},
    {Text::move_question, "Deze mappen naar de map van deze versie ({path}) verplaatsen?\n\n{folders}\n\nOp hetzelfde station duurt dit maar even."},
    {Text::move_failed, "Kan {path} niet verplaatsen: {error}\n\nBewaar de map van de andere versie, of verplaats de spelbestanden zelf en kies ze hier opnieuw."},
    {Text::no_folder_name, "{path}: geen mapnaam"},
    {Text::exists_already, "{path} bestaat al"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} met update {update}"},
    {Text::game_folder_problem, "Spelmap: {problem}"},
    {Text::update_folder_problem, "Updatemap: {problem}"},
    {Text::game_folder_no_files, "Spelmap: geen spelbestanden"},
    {Text::update_folder_no_files, "Updatemap: geen spelbestanden"},
    {Text::update_choose_folder, "Update {update}: kies de map ervan"},
    {Text::game_folder_holds_update, "Spelmap: bevat update {update}. Kies hier versie {version}"},
    {Text::update_folder_not_needed, "Updatemap: laat leeg (de spelmap bevat de update al)"},
    {Text::update_folder_holds_game, "Updatemap: bevat het spel. Kies hier update {update}"},
    {Text::update_other_region, "Updatemap: de update van de {update_region}-uitgave. De spelmap bevat de {game_region}-uitgave"},
    {Text::file_missing, "{name} ontbreekt"},
    {Text::not_decrypted, "{name} is geen ontsleuteld uitvoerbaar bestand"},
    {Text::archive_wrong_size, "{name}: {size} bytes, verwacht {expected}"},
    {Text::archive_empty, "{name} is leeg ({size} bytes)"},
    {Text::param_sfo_unreadable, "{name} is niet leesbaar"},
    {Text::not_quillmoor, "niet Quillmoor {version} of update {update} (US {us_title} of EU {eu_title})"},
    {Text::no_language_archive, "geen taalarchief (velko_<taal>{suffix}.psarc, bijv. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Optioneel: je PS4-trofeesleutel (32 hexadecimale cijfers) toont de namen van de trofeeën"},
    {Text::key_removed, "Trofeesleutel verwijderd: het spel nummert de trofeeën."},
    {Text::paste_key, "Plak je PS4-trofeesleutel (32 hexadecimale cijfers) en klik op ‘Opslaan’."},
    {Text::not_a_key, "Dat is geen trofeesleutel (32 hexadecimale cijfers)."},
    {Text::key_saved_tested, "Trofeesleutel opgeslagen. De namen van de trofeeën verschijnen in het spel."},
    {Text::key_saved_untested, "Trofeesleutel opgeslagen. Het spel controleert hem bij de volgende start."},
    {Text::key_not_saved, "Trofeesleutel niet opgeslagen: {reason}"},
    {Text::key_not_saved_write, "Trofeesleutel niet opgeslagen: opslaan is mislukt: {error}"},
    {Text::no_trophy_file, "Geen trofeeënbestand in de spelmappen (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Deze sleutel opent de trofeeën van het spel niet."},
    {Text::not_a_trophy_file, "{path} is geen trofeeënbestand"},

    // Display page: labels
    {Text::display_mode_label, "Weergavemodus:"},
    {Text::monitor_label, "Beeldscherm:"},
    {Text::window_size_label, "Venstergrootte:"},
    {Text::fullscreen_label, "Resolutie volledig scherm:"},
    {Text::refresh_rate_label, "Vernieuwingsfrequentie:"},
    {Text::render_label, "Renderresolutie:"},
    {Text::vsync_label, "Verticale synchronisatie:"},
    {Text::frame_cap_label, "Framerate-limiet:"},
    {Text::new_shaders_label, "Nieuwe shaders:"},
    {Text::hdr_label, "HDR-uitvoer:"},
    {Text::gpu_label, "Videokaart:"},
    {Text::volume_label, "Volume:"},

    // Display page: list entries
    {Text::windowed, "Venster"},
    {Text::borderless, "Randloos"},
    {Text::fullscreen, "Volledig scherm"},
    {Text::primary_monitor, "Hoofdbeeldscherm"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (hoofdbeeldscherm)"},
    {Text::automatic, "Automatisch"},
    {Text::desktop_size, "Bureaublad ({width}x{height})"},
    {Text::desktop_refresh, "Bureaublad ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Gelijk aan het beeldscherm ({size})"},
    {Text::vsync_on, "Aan"},
    {Text::vsync_off, "Uit"},
    {Text::vsync_fast, "Snel"},
    {Text::frame_cap_30, "30 fps"},
    {Text::frame_cap_60, "60 fps"},
    {Text::frame_cap_off, "Onbeperkt (niet aanbevolen)"},
    {Text::shaders_wait, "Erop wachten"},
    {Text::shaders_draw, "Intussen zonder tekenen"},
    {Text::hdr_off, "Uit (SDR-uitvoer)"},
    {Text::hdr_game, "Eigen HDR van het spel (experimenteel)"},
    {Text::hdr_auto_sdr, "Auto, zo helder als SDR-inhoud in Windows"},
    {Text::hdr_auto_default, "Auto, wit op 200 nits (standaard)"},
    {Text::hdr_auto_nits, "Auto, wit op {nits} nits"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Het grafische stuurprogramma reageerde niet binnen 5 s. Werk het bij of installeer het opnieuw."},
    {Text::no_usable_gpu, "Geen bruikbare videokaart. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "alleen Vulkan {version} (1.3 nodig: een nieuwer stuurprogramma kan helpen)"},
    {Text::gpu_lacks, "mist {missing} (een nieuwer stuurprogramma kan dit toevoegen)"},
    {Text::vulkan_unavailable, "Vulkan is niet beschikbaar ({reason}). Installeer het grafische stuurprogramma of werk het bij"},
    {Text::loader_failed, "LoadLibraryExW is mislukt"},
    {Text::loader_failed_silently, "LoadLibraryExW is mislukt, maar het systeem meldde geen fout"},
    {Text::loader_no_entry_point, "kan het symbool `vkGetInstanceProcAddr` niet uit de bibliotheek laden"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Er is een onbekende fout opgetreden, door een fout in de implementatie of de toepassing"},
    {Text::vk_error_fragmented_pool, "Een gevraagde toewijzing uit een pool is mislukt door fragmentatie van het poolgeheugen"},
    {Text::vk_error_format_not_supported, "De gevraagde indeling wordt op dit apparaat niet ondersteund"},
    {Text::vk_error_too_many_objects, "Er zijn al te veel objecten van dit type gemaakt"},
    {Text::vk_error_incompatible_driver, "Kan geen Vulkan-stuurprogramma vinden"},
    {Text::vk_error_feature_not_present, "De gevraagde functie is niet beschikbaar op dit apparaat"},
    {Text::vk_error_extension_not_present, "De opgegeven extensie bestaat niet"},
    {Text::vk_error_layer_not_present, "De opgegeven laag bestaat niet"},
    {Text::vk_error_memory_map_failed, "Het mappen van een geheugenobject is mislukt"},
    {Text::vk_error_device_lost, "Het logische apparaat is verloren gegaan"},
    {Text::vk_error_initialization_failed, "Het initialiseren van een object is mislukt"},
    {Text::vk_error_out_of_device_memory, "Een toewijzing van apparaatgeheugen is mislukt"},
    {Text::vk_error_out_of_host_memory, "Een toewijzing van hostgeheugen is mislukt"},
    {Text::vk_success, "Opdracht voltooid"},
    {Text::vk_not_ready, "Een fence of query is nog niet voltooid"},
    {Text::vk_timeout, "Een wachtbewerking is niet binnen de opgegeven tijd voltooid"},
    {Text::vk_event_set, "Een gebeurtenis is gesignaleerd"},
    {Text::vk_event_reset, "Een gebeurtenis is niet gesignaleerd"},
    {Text::vk_incomplete, "Een retourarray was te klein voor het resultaat"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// The span points straight at TEXTS and takes its length from the array, so a new row is included
// with no count to update. TEXTS is a constexpr array at namespace scope with static storage, so
// the span stays valid for the whole run and gives read-only access. The unnamed namespace keeps
// this TEXTS apart from the tables of the same name in the other languages. Some rows quote a
// button's caption: ‘Logs openen’ in last_session_abnormal repeats open_logs, ‘Verplaatsen’ in
// other_version_warning repeats move_here, and ‘Opslaan’ in paste_key repeats save_key. Change a
// caption and its quotation together, or the message names a button that isn't there.
std::span<const Translation> dutch_texts() { return TEXTS; }

}  // namespace qmr
