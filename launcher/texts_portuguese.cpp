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

    // Game files page
    {Text::game_folder_label, "Pasta do jogo:"},
    {Text::update_folder_label, "Atualização:"},
    {Text::browse, "Procurar..."},
    {Text::check, "Verificar"},
    {Text::move_here, "Mover para cá"},
    {Text::language_label, "Idioma:"},
    {Text::trophy_key_label, "Chave de troféus:"},
    {Text::save_key, "Salvar chave"},
    {Text::game_folder_title, "Pasta do jogo (versão 01.00)"},
    {Text::update_folder_title, "Pasta da atualização (01.03)"},
    {Text::choose_game_folder, "Escolha a pasta do jogo."},
    {Text::other_version_warning, "{status}\n\nEstas pastas estão dentro da pasta de outra versão do port:\n{folder}\nSe você excluir essa pasta, elas serão excluídas junto. Mantenha-a ou clique em “Mover para cá” para movê-las para a pasta desta versão."},
    {Text::language_not_in_files, "{language} (não está nestes arquivos do jogo)"},
    {Text::move_question, "Mover estas pastas para a pasta desta versão ({path})?\n\n{folders}\n\nNa mesma unidade, isso leva só um instante."},
    {Text::move_failed, "Não foi possível mover {path}: {error}\n\nMantenha a pasta da outra versão, ou mova você mesmo os arquivos do jogo e escolha-os aqui de novo."},
    {Text::no_folder_name, "{path}: sem nome de pasta"},
    {Text::exists_already, "{path} já existe"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} com a atualização {update}"},
    {Text::game_folder_problem, "Pasta do jogo: {problem}"},
    {Text::update_folder_problem, "Pasta de atualização: {problem}"},
    {Text::game_folder_no_files, "Pasta do jogo: nenhum arquivo do jogo"},
    {Text::update_folder_no_files, "Pasta de atualização: nenhum arquivo do jogo"},
    {Text::update_choose_folder, "Atualização {update}: escolha a pasta dela"},
    {Text::game_folder_holds_update, "Pasta do jogo: contém a atualização {update}. Escolha aqui a versão {version}"},
    {Text::update_folder_not_needed, "Pasta de atualização: deixe-a vazia (a pasta do jogo já contém a atualização)"},
    {Text::update_folder_holds_game, "Pasta de atualização: contém o jogo. Escolha aqui a atualização {update}"},
    {Text::update_other_region, "Pasta de atualização: é a atualização da edição {update_region}. A pasta do jogo contém a edição {game_region}"},
    {Text::file_missing, "{name} não foi encontrado"},
    {Text::not_decrypted, "{name} não é um executável descriptografado"},
    {Text::archive_wrong_size, "{name}: {size} bytes, esperado {expected}"},
    {Text::archive_empty, "{name} está vazio ({size} bytes)"},
    {Text::param_sfo_unreadable, "{name} não pode ser lido"},
    {Text::not_quillmoor, "não é Quillmoor {version} nem a atualização {update} (US {us_title} ou EU {eu_title})"},
    {Text::no_language_archive, "nenhum arquivo de idioma (velko_<idioma>{suffix}.psarc, p. ex. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Opcional: sua chave de troféus do PS4 (32 dígitos hex) mostra os nomes dos troféus"},
    {Text::key_removed, "Chave de troféus removida: o jogo numera os troféus."},
    {Text::paste_key, "Cole sua chave de troféus do PS4 (32 dígitos hex) e clique em “Salvar chave”."},
    {Text::not_a_key, "Isso não é uma chave de troféus (32 dígitos hex)."},
    {Text::key_saved_tested, "Chave de troféus salva. Os nomes dos troféus aparecem no jogo."},
    {Text::key_saved_untested, "Chave de troféus salva. O jogo vai verificá-la na próxima inicialização."},
    {Text::key_not_saved, "Chave de troféus não salva: {reason}"},
    {Text::key_not_saved_write, "Chave de troféus não salva: não foi possível gravá-la: {error}"},
    {Text::no_trophy_file, "Nenhum arquivo de troféus nas pastas do jogo (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Esta chave não abre os troféus do jogo."},
    {Text::not_a_trophy_file, "{path} não é um arquivo de troféus"},

    // Display page: labels
    {Text::display_mode_label, "Modo de exibição:"},
    {Text::monitor_label, "Monitor:"},
    {Text::window_size_label, "Tamanho da janela:"},
    {Text::fullscreen_label, "Resolução em tela cheia:"},
    {Text::refresh_rate_label, "Taxa de atualização:"},
    {Text::render_label, "Resolução de renderização:"},
    {Text::vsync_label, "Sincronização vertical:"},
    {Text::frame_cap_label, "Limite de FPS:"},
    {Text::new_shaders_label, "Shaders novos:"},
    {Text::hdr_label, "Saída HDR:"},
    {Text::gpu_label, "Placa de vídeo:"},
    {Text::volume_label, "Volume:"},

    // Display page: list entries
    {Text::windowed, "Janela"},
    {Text::borderless, "Sem bordas"},
    {Text::fullscreen, "Tela cheia"},
    {Text::primary_monitor, "Monitor principal"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (principal)"},
    {Text::automatic, "Automático"},
    {Text::desktop_size, "Área de trabalho ({width}x{height})"},
    {Text::desktop_refresh, "Área de trabalho ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Igual à tela ({size})"},
    {Text::vsync_on, "Ativada"},
    {Text::vsync_off, "Desativada"},
    {Text::vsync_fast, "Rápida"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "Sem limite (não recomendado)"},
    {Text::shaders_wait, "Esperar por eles"},
    {Text::shaders_draw, "Desenhar sem eles enquanto isso"},
    {Text::hdr_off, "Desativado (saída SDR)"},
    {Text::hdr_game, "HDR próprio do jogo (experimental)"},
    {Text::hdr_auto_sdr, "Auto, tão claro quanto o SDR do Windows"},
    {Text::hdr_auto_default, "Auto, branco a 200 nits (padrão)"},
    {Text::hdr_auto_nits, "Auto, branco a {nits} nits"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "O driver de vídeo não respondeu em 5 s. Atualize-o ou reinstale-o."},
    {Text::no_usable_gpu, "Nenhuma placa de vídeo utilizável. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "só Vulkan {version} (precisa do 1.3: um driver mais novo pode ajudar)"},
    {Text::gpu_lacks, "falta {missing} (um driver mais novo pode adicionar)"},
    {Text::vulkan_unavailable, "O Vulkan não está disponível ({reason}). Instale ou atualize o driver de vídeo"},
    {Text::loader_failed, "LoadLibraryExW falhou"},
    {Text::loader_failed_silently, "LoadLibraryExW falhou, mas o sistema não informou o erro"},
    {Text::loader_no_entry_point, "não é possível carregar o símbolo `vkGetInstanceProcAddr` da biblioteca"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Ocorreu um erro desconhecido, causado por uma falha da implementação ou do aplicativo"},
    {Text::vk_error_fragmented_pool, "Uma alocação solicitada de um pool falhou por causa da fragmentação da memória dele"},
    {Text::vk_error_format_not_supported, "O formato solicitado não é compatível com este dispositivo"},
    {Text::vk_error_too_many_objects, "Já foram criados objetos demais desse tipo"},
    {Text::vk_error_incompatible_driver, "Não foi possível encontrar um driver Vulkan"},
    {Text::vk_error_feature_not_present, "O recurso solicitado não está disponível neste dispositivo"},
    {Text::vk_error_extension_not_present, "A extensão especificada não existe"},
    {Text::vk_error_layer_not_present, "A camada especificada não existe"},
    {Text::vk_error_memory_map_failed, "O mapeamento de um objeto de memória falhou"},
    {Text::vk_error_device_lost, "O dispositivo lógico foi perdido"},
    {Text::vk_error_initialization_failed, "A inicialização de um objeto falhou"},
    {Text::vk_error_out_of_device_memory, "Uma alocação de memória do dispositivo falhou"},
    {Text::vk_error_out_of_host_memory, "Uma alocação de memória do host falhou"},
    {Text::vk_success, "Comando concluído com êxito"},
    {Text::vk_not_ready, "Uma barreira (fence) ou consulta ainda não foi concluída"},
    {Text::vk_timeout, "Uma operação de espera não foi concluída no tempo especificado"},
    {Text::vk_event_set, "Um evento está sinalizado"},
    {Text::vk_event_reset, "Um evento não está sinalizado"},
    {Text::vk_incomplete, "Uma matriz de retorno era pequena demais para o resultado"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Hands out a read-only view of the Brazilian Portuguese table, in which each row pairs a Text
// identifier with its wording. The span takes its length from the array, so a new row needs no
// count changed, and the view stays valid for the whole run because TEXTS has static storage.
// Names in braces, such as {path} and {error}, are placeholders and keep the same spelling in the
// Russian and Spanish tables; only the words around them are translated. Some rows quote a
// button's label: last_session_abnormal repeats “Abrir logs” from open_logs, and paste_key repeats
// “Salvar chave” from save_key, so those must change together.
std::span<const Translation> portuguese_texts() { return TEXTS; }

}  // namespace qmr
