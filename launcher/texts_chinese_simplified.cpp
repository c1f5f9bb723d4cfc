// The launcher's texts in Simplified Chinese.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "游戏文件"},
    {Text::tab_display, "显示"},
    {Text::tab_controls, "控制"},
    {Text::play, "开始游戏"},
    {Text::reset_settings, "重置..."},
    {Text::open_logs, "打开日志"},

    // Main window: the status line about the game
    {Text::game_running, "游戏正在运行。"},
    {Text::game_unwatched, "游戏正在运行，但启动器无法得知游戏何时结束。请在游戏结束后重新打开启动器。"},
    {Text::last_session_abnormal, "上次会话未正常结束。点击“打开日志”可查看其日志。"},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "已保存。下次启动时生效。"},
    {Text::save_failed, "无法保存 {path}：{error}"},
    {Text::read_failed, "无法读取 {path}：{error}。可以再次读取时将保存更改。"},
    {Text::not_utf8, "内容不是有效的 UTF-8"},
    {Text::reset_question, "要将显示设置和按键绑定重置为默认值吗？\n\n当前文件将保留为 settings.txt.bak 和 input.txt.bak。"},
    {Text::backup_failed, "无法保留 {path}：{error}"},
    {Text::reset_nothing, "{problem}。未重置任何内容。"},
    {Text::reset_only_bindings, "{problem}。仅重置了按键绑定。"},
    {Text::reset_only_display, "{problem}。仅重置了显示设置。"},
    {Text::settings_reset, "设置已重置。"},

    // Play and the game's end
    {Text::game_missing, "在启动器旁边找不到 qmr.exe（{path}）。"},
    {Text::game_start_failed, "无法启动 {path}：{error}"},
    {Text::game_exit_status, "游戏因错误而停止（退出代码 {code}）。"},
    {Text::game_exit_report, "游戏因错误而停止（退出代码 {code}）。\n\n{details}\n\n日志位于：\n{folder}\n\n要打开日志文件夹吗？"},
    {Text::game_exit_no_details, "未记录任何详细信息。"},
    {Text::overlay_question, "游戏停止时，其他程序的叠加层或捕获挂钩正在游戏中运行。\n\n今后要在不加载其他程序叠加层的情况下启动游戏吗？"},
    {Text::overlays_off, "已关闭叠加层。如需撤销，请在 settings.txt 中设置 overlays = on。"},

    // Pieces shared by the texts above
    {Text::list_separator, "、"},
};
// clang-format on

}  // namespace

std::span<const Translation> chinese_simplified_texts() { return TEXTS; }

}  // namespace qmr
