// The launcher's texts in Brazilian Portuguese.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Arquivos do jogo"},
    {Text::tab_display, "Tela"},
    {Text::tab_controls, "Controles"},
    {Text::play, "Jogar"},
    {Text::reset_settings, "Redefinir..."},
    {Text::open_logs, "Abrir logs"},

    // Main window: the status line about the game
    {Text::game_running, "O jogo está em execução."},
    {Text::game_unwatched, "O jogo está em execução, mas o launcher não sabe quando ele termina. Abra o launcher de novo depois de jogar."},
    {Text::last_session_abnormal, "A última sessão não terminou normalmente. “Abrir logs” mostra o log dela."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Salvo. Vale a partir da próxima inicialização."},
    {Text::save_failed, "Não foi possível salvar {path}: {error}"},
    {Text::read_failed, "Não foi possível ler {path}: {error}. As alterações serão salvas quando ele puder ser lido de novo."},
    {Text::not_utf8, "o conteúdo não é UTF-8 válido"},
    {Text::reset_question, "Redefinir as configurações de tela e o mapeamento de teclas para o padrão?\n\nOs arquivos atuais são mantidos como settings.txt.bak e input.txt.bak."},
    {Text::backup_failed, "Não foi possível manter {path}: {error}"},
    {Text::reset_nothing, "{problem}. Nada foi redefinido."},
    {Text::reset_only_bindings, "{problem}. Só o mapeamento de teclas foi redefinido."},
    {Text::reset_only_display, "{problem}. Só as configurações de tela foram redefinidas."},
    {Text::settings_reset, "Configurações redefinidas."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe não foi encontrado junto ao launcher ({path})."},
    {Text::game_start_failed, "Não foi possível iniciar {path}: {error}"},
    {Text::game_exit_status, "O jogo parou com um erro (código de saída {code})."},
    {Text::game_exit_report, "O jogo parou com um erro (código de saída {code}).\n\n{details}\n\nO log está em:\n{folder}\n\nAbrir a pasta do log?"},
    {Text::game_exit_no_details, "Nenhum detalhe foi registrado."},
    {Text::overlay_question, "A sobreposição ou o gancho de captura de outro programa estava rodando no jogo quando ele parou.\n\nIniciar o jogo sem as sobreposições de outros programas daqui em diante?"},
    {Text::overlays_off, "Sobreposições desativadas. Para desfazer, defina overlays = on em settings.txt."},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> portuguese_texts() { return TEXTS; }

}  // namespace qmr
