// The launcher's texts in French.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Fichiers du jeu"},
    {Text::tab_display, "Affichage"},
    {Text::tab_controls, "Commandes"},
    {Text::play, "Jouer"},
    {Text::reset_settings, "Réinitialiser..."},
    {Text::open_logs, "Journaux"},

    // Main window: the status line about the game
    {Text::game_running, "Le jeu est en cours d’exécution."},
    {Text::game_unwatched, "Le jeu tourne, mais le lanceur ne peut pas savoir quand il se termine. Relancez le lanceur après le jeu."},
    {Text::last_session_abnormal, "La dernière session ne s’est pas terminée normalement. « Journaux » affiche son journal."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Enregistré. S’applique au prochain démarrage."},
    {Text::save_failed, "Impossible d’enregistrer {path} : {error}"},
    {Text::read_failed, "Impossible de lire {path} : {error}. Les modifications seront enregistrées dès qu’il sera lisible."},
    {Text::not_utf8, "le contenu n’est pas de l’UTF-8 valide"},
    {Text::reset_question, "Rétablir les valeurs par défaut des paramètres d’affichage et des touches ?\n\nLes fichiers actuels sont conservés sous settings.txt.bak et input.txt.bak."},
    {Text::backup_failed, "Impossible de conserver {path} : {error}"},
    {Text::reset_nothing, "{problem}. Rien n’a été réinitialisé."},
    {Text::reset_only_bindings, "{problem}. Seules les touches ont été réinitialisées."},
    {Text::reset_only_display, "{problem}. Seuls les paramètres d’affichage ont été réinitialisés."},
    {Text::settings_reset, "Paramètres réinitialisés."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe est introuvable à côté du lanceur ({path})."},
    {Text::game_start_failed, "Impossible de démarrer {path} : {error}"},
    {Text::game_exit_status, "Le jeu s’est arrêté sur une erreur (code de sortie {code})."},
    {Text::game_exit_report, "Le jeu s’est arrêté sur une erreur (code de sortie {code}).\n\n{details}\n\nLe journal se trouve dans :\n{folder}\n\nOuvrir le dossier du journal ?"},
    {Text::game_exit_no_details, "Aucun détail n’a été enregistré."},
    {Text::overlay_question, "La surcouche ou le hook de capture d’un autre programme était actif dans le jeu quand il s’est arrêté.\n\nDémarrer désormais le jeu sans les surcouches des autres programmes ?"},
    {Text::overlays_off, "Surcouches désactivées. Pour annuler, mettez overlays = on dans settings.txt."},

    // Game files page
    {Text::game_folder_label, "Dossier du jeu :"},
    {Text::update_folder_label, "Mise à jour :"},
    {Text::browse, "Parcourir..."},
    {Text::check, "Vérifier"},
    {Text::move_here, "Déplacer ici"},
    {Text::language_label, "Langue :"},
    {Text::trophy_key_label, "Clé de trophées :"},
    {Text::save_key, "Enregistrer"},
    {Text::game_folder_title, "Dossier du jeu (version 01.00)"},
    {Text::update_folder_title, "Dossier de la mise à jour (01.03)"},
    {Text::choose_game_folder, "Choisissez le dossier du jeu."},
    {Text::other_version_warning, "{status}\n\nCes dossiers se trouvent dans le dossier d’une autre version du portage :\n{folder}\nSi vous supprimez ce dossier, ils disparaîtront avec lui. Conservez-le, ou cliquez sur « Déplacer ici » pour les déplacer dans le dossier de cette version."},
    {Text::language_not_in_files, "{language} (absent de ces fichiers du jeu)"},
    {Text::move_question, "Déplacer ces dossiers dans le dossier de cette version ({path}) ?\n\n{folders}\n\nSur le même disque, cela ne prend qu’un instant."},
    {Text::move_failed, "Impossible de déplacer {path} : {error}\n\nConservez le dossier de l’autre version, ou déplacez vous-même les fichiers du jeu et choisissez-les à nouveau ici."},
    {Text::no_folder_name, "{path} : aucun nom de dossier"},
    {Text::exists_already, "{path} existe déjà"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} avec la mise à jour {update}"},
    {Text::game_folder_problem, "Dossier du jeu : {problem}"},
    {Text::update_folder_problem, "Dossier de mise à jour : {problem}"},
    {Text::game_folder_no_files, "Dossier du jeu : aucun fichier du jeu"},
    {Text::update_folder_no_files, "Dossier de mise à jour : aucun fichier du jeu"},
    {Text::update_choose_folder, "Mise à jour {update} : choisissez son dossier"},
    {Text::game_folder_holds_update, "Dossier du jeu : contient la mise à jour {update}. Choisissez ici la version {version}"},
    {Text::update_folder_not_needed, "Dossier de mise à jour : laissez-le vide (le dossier du jeu contient déjà la mise à jour)"},
    {Text::update_folder_holds_game, "Dossier de mise à jour : contient le jeu. Choisissez ici la mise à jour {update}"},
    {Text::update_other_region, "Dossier de mise à jour : mise à jour de l’édition {update_region}. Le dossier du jeu contient l’édition {game_region}"},
    {Text::file_missing, "{name} est manquant"},
    {Text::not_decrypted, "{name} n’est pas un exécutable déchiffré"},
    {Text::archive_wrong_size, "{name} : {size} octets, {expected} attendus"},
    {Text::archive_empty, "{name} est vide ({size} octets)"},
    {Text::param_sfo_unreadable, "{name} est illisible"},
    {Text::not_quillmoor, "ni Quillmoor {version} ni la mise à jour {update} (US {us_title} ou EU {eu_title})"},
    {Text::no_language_archive, "aucune archive de langue (velko_<langue>{suffix}.psarc, p. ex. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Facultatif : votre clé de trophées PS4 (32 chiffres hexa) affiche le nom des trophées"},
    {Text::key_removed, "Clé de trophées supprimée : le jeu numérote les trophées."},
    {Text::paste_key, "Collez votre clé de trophées PS4 (32 chiffres hexa), puis cliquez sur « Enregistrer »."},
    {Text::not_a_key, "Ce n’est pas une clé de trophées (32 chiffres hexa)."},
    {Text::key_saved_tested, "Clé de trophées enregistrée. Le nom des trophées s’affiche dans le jeu."},
    {Text::key_saved_untested, "Clé de trophées enregistrée. Le jeu la vérifiera au prochain démarrage."},
    {Text::key_not_saved, "Clé de trophées non enregistrée : {reason}"},
    {Text::key_not_saved_write, "Clé de trophées non enregistrée : impossible de l’écrire : {error}"},
    {Text::no_trophy_file, "Aucun fichier de trophées dans les dossiers du jeu (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Cette clé n’ouvre pas les trophées du jeu."},
    {Text::not_a_trophy_file, "{path} n’est pas un fichier de trophées"},

    // Display page: labels
    {Text::display_mode_label, "Mode d’affichage :"},
    {Text::monitor_label, "Écran :"},
    {Text::window_size_label, "Taille de la fenêtre :"},
    {Text::fullscreen_label, "Résolution plein écran :"},
    {Text::refresh_rate_label, "Rafraîchissement :"},
    {Text::render_label, "Résolution du rendu :"},
    {Text::vsync_label, "Synchro verticale :"},
    {Text::frame_cap_label, "Limite de FPS :"},
    {Text::new_shaders_label, "Nouveaux shaders :"},
    {Text::hdr_label, "Sortie HDR :"},
    {Text::gpu_label, "Carte graphique :"},
    {Text::volume_label, "Volume :"},

    // Display page: list entries
    {Text::windowed, "Fenêtré"},
    {Text::borderless, "Sans bordure"},
    {Text::fullscreen, "Plein écran"},
    {Text::primary_monitor, "Écran principal"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (principal)"},
    {Text::automatic, "Automatique"},
    {Text::desktop_size, "Bureau ({width}x{height})"},
    {Text::desktop_refresh, "Bureau ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Identique à l’écran ({size})"},
    {Text::vsync_on, "Activée"},
    {Text::vsync_off, "Désactivée"},
    {Text::vsync_fast, "Rapide"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "Illimité (déconseillé)"},
    {Text::shaders_wait, "Les attendre"},
    {Text::shaders_draw, "Afficher sans eux en attendant"},
    {Text::hdr_off, "Désactivé (sortie SDR)"},
    {Text::hdr_game, "HDR propre au jeu (expérimental)"},
    {Text::hdr_auto_sdr, "Auto, aussi lumineux que le SDR de Windows"},
    {Text::hdr_auto_default, "Auto, blanc à 200 nits (par défaut)"},
    {Text::hdr_auto_nits, "Auto, blanc à {nits} nits"},
    {Text::volume_value, "{volume} %"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Le pilote graphique n’a pas répondu en 5 s. Mettez-le à jour ou réinstallez-le."},
    {Text::no_usable_gpu, "Aucune carte graphique utilisable. {cards}"},
    {Text::gpu_problem, "{card} : {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "Vulkan {version} seulement (1.3 requis : un pilote plus récent peut aider)"},
    {Text::gpu_lacks, "il manque {missing} (un pilote plus récent peut les ajouter)"},
    {Text::vulkan_unavailable, "Vulkan n’est pas disponible ({reason}). Installez ou mettez à jour le pilote graphique"},
    {Text::loader_failed, "échec de LoadLibraryExW"},
    {Text::loader_failed_silently, "échec de LoadLibraryExW, sans erreur signalée par le système"},
    {Text::loader_no_entry_point, "impossible de charger le symbole `vkGetInstanceProcAddr` depuis la bibliothèque"},
    {Text::vulkan_error, "Vulkan : {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Une erreur inconnue s’est produite, due à un bogue de l’implémentation ou de l’application"},
    {Text::vk_error_fragmented_pool, "Une allocation demandée dans un pool a échoué à cause de la fragmentation de sa mémoire"},
    {Text::vk_error_format_not_supported, "Le format demandé n’est pas pris en charge par ce périphérique"},
    {Text::vk_error_too_many_objects, "Trop d’objets de ce type ont déjà été créés"},
    {Text::vk_error_incompatible_driver, "Aucun pilote Vulkan trouvé"},
    {Text::vk_error_feature_not_present, "La fonctionnalité demandée n’est pas disponible sur ce périphérique"},
    {Text::vk_error_extension_not_present, "L’extension indiquée n’existe pas"},
    {Text::vk_error_layer_not_present, "La couche indiquée n’existe pas"},
    {Text::vk_error_memory_map_failed, "Le mappage d’un objet mémoire a échoué"},
    {Text::vk_error_device_lost, "Le périphérique logique a été perdu"},
    {Text::vk_error_initialization_failed, "L’initialisation d’un objet a échoué"},
    {Text::vk_error_out_of_device_memory, "Une allocation de mémoire du périphérique a échoué"},
    {Text::vk_error_out_of_host_memory, "Une allocation de mémoire de l’hôte a échoué"},
    {Text::vk_success, "Commande exécutée avec succès"},
    {Text::vk_not_ready, "Une barrière (fence) ou une requête n’est pas encore terminée"},
    {Text::vk_timeout, "Une attente ne s’est pas terminée dans le délai imparti"},
    {Text::vk_event_set, "Un événement est signalé"},
    {Text::vk_event_reset, "Un événement n’est pas signalé"},
    {Text::vk_incomplete, "Un tableau de retour était trop petit pour le résultat"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// The array's size becomes the span's length, and its static storage keeps the view valid after
// the return. Punctuation and spacing belong to the rows, because French differs here: gpu_problem
// is "{card} : {problem}" with a space before the colon, and volume_value puts one before the
// percent sign, so a volume of 80 reads "80 %". Code that joined such pieces with a fixed ": "
// would lose this. The guillemets in last_session_abnormal, other_version_warning and paste_key
// enclose the captions of open_logs, move_here and save_key, so those must change together. In
// no_trophy_file the doubled backslashes are C++ escapes and show as single ones.
std::span<const Translation> french_texts() { return TEXTS; }

}  // namespace qmr
