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

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> french_texts() { return TEXTS; }

}  // namespace qmr
