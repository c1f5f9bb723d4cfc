// The launcher's texts in Traditional Chinese.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "遊戲檔案"},
    {Text::tab_display, "顯示"},
    {Text::tab_controls, "控制"},
    {Text::play, "開始遊戲"},
    {Text::reset_settings, "重設..."},
    {Text::open_logs, "開啟記錄檔"},

    // Main window: the status line about the game
    {Text::game_running, "遊戲正在執行。"},
    {Text::game_unwatched, "遊戲正在執行，但啟動器無法得知遊戲何時結束。請在遊戲結束後重新開啟啟動器。"},
    {Text::last_session_abnormal, "上次的工作階段未正常結束。按「開啟記錄檔」可查看其記錄檔。"},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "已儲存。下次啟動時生效。"},
    {Text::save_failed, "無法儲存 {path}：{error}"},
    {Text::read_failed, "無法讀取 {path}：{error}。可再次讀取時將儲存變更。"},
    {Text::not_utf8, "內容不是有效的 UTF-8"},
    {Text::reset_question, "要將顯示設定與按鍵配置重設為預設值嗎？\n\n目前的檔案會保留為 settings.txt.bak 與 input.txt.bak。"},
    {Text::backup_failed, "無法保留 {path}：{error}"},
    {Text::reset_nothing, "{problem}。未重設任何項目。"},
    {Text::reset_only_bindings, "{problem}。只重設了按鍵配置。"},
    {Text::reset_only_display, "{problem}。只重設了顯示設定。"},
    {Text::settings_reset, "設定已重設。"},

    // Play and the game's end
    {Text::game_missing, "在啟動器旁找不到 qmr.exe（{path}）。"},
    {Text::game_start_failed, "無法啟動 {path}：{error}"},
    {Text::game_exit_status, "遊戲因錯誤而停止（結束代碼 {code}）。"},
    {Text::game_exit_report, "遊戲因錯誤而停止（結束代碼 {code}）。\n\n{details}\n\n記錄檔位於：\n{folder}\n\n要開啟記錄檔資料夾嗎？"},
    {Text::game_exit_no_details, "未記錄任何詳細資訊。"},
    {Text::overlay_question, "遊戲停止時，其他程式的覆疊層或擷取掛鉤正在遊戲中執行。\n\n今後要在不載入其他程式覆疊層的情況下啟動遊戲嗎？"},
    {Text::overlays_off, "已關閉覆疊層。若要復原，請在 settings.txt 中設定 overlays = on。"},

    // Pieces shared by the texts above
    {Text::list_separator, "、"},
};
// clang-format on

}  // namespace

std::span<const Translation> chinese_traditional_texts() { return TEXTS; }

}  // namespace qmr
