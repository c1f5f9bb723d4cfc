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

    // Game files page
    {Text::game_folder_label, "游戏文件夹："},
    {Text::update_folder_label, "更新文件夹："},
    {Text::browse, "浏览..."},
    {Text::check, "检查"},
    {Text::move_here, "移到此处"},
    {Text::language_label, "语言："},
    {Text::trophy_key_label, "奖杯密钥："},
    {Text::save_key, "保存密钥"},
    {Text::game_folder_title, "游戏文件夹（版本 01.00）"},
    {Text::update_folder_title, "更新文件夹（01.03）"},
    {Text::choose_game_folder, "请选择游戏文件夹。"},
    {Text::other_version_warning, "{status}\n\n这些文件夹位于移植版另一个版本的文件夹内：\n{folder}\n如果删除那个文件夹，这些文件夹也会随之删除。请保留该文件夹，或点击“移到此处”将它们移到此版本的文件夹。"},
    {Text::language_not_in_files, "{language}（不在这些游戏文件中）"},
    {Text::move_question, "要将这些文件夹移到此版本的文件夹（{path}）吗？\n\n{folders}\n\n在同一驱动器上只需片刻。"},
    {Text::move_failed, "无法移动 {path}：{error}\n\n请保留另一个版本的文件夹，或自行移动游戏文件后在此重新选择。"},
    {Text::no_folder_name, "{path}：没有文件夹名称"},
    {Text::exists_already, "{path} 已存在"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor（{region}）{version}，含更新 {update}"},
    {Text::game_folder_problem, "游戏文件夹：{problem}"},
    {Text::update_folder_problem, "更新文件夹：{problem}"},
    {Text::game_folder_no_files, "游戏文件夹：没有游戏文件"},
    {Text::update_folder_no_files, "更新文件夹：没有游戏文件"},
    {Text::update_choose_folder, "更新 {update}：请选择其文件夹"},
    {Text::game_folder_holds_update, "游戏文件夹：包含更新 {update}。请在此选择版本 {version}"},
    {Text::update_folder_not_needed, "更新文件夹：请留空（游戏文件夹已包含更新）"},
    {Text::update_folder_holds_game, "更新文件夹：包含游戏本体。请在此选择更新 {update}"},
    {Text::update_other_region, "更新文件夹：这是 {update_region} 版的更新。游戏文件夹中是 {game_region} 版"},
    {Text::file_missing, "缺少 {name}"},
    {Text::not_decrypted, "{name} 不是已解密的可执行文件"},
    {Text::archive_wrong_size, "{name}：{size} 字节，应为 {expected}"},
    {Text::archive_empty, "{name} 为空（{size} 字节）"},
    {Text::param_sfo_unreadable, "无法读取 {name}"},
    {Text::not_quillmoor, "不是 Quillmoor {version} 或更新 {update}（US {us_title} 或 EU {eu_title}）"},
    {Text::no_language_archive, "没有语言归档文件（velko_<语言>{suffix}.psarc，例如 velko_ene{suffix}.psarc）"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "可选：输入 PS4 奖杯密钥（32 位十六进制数字）即可显示奖杯名称"},
    {Text::key_removed, "已移除奖杯密钥：游戏将以编号显示奖杯。"},
    {Text::paste_key, "请粘贴 PS4 奖杯密钥（32 位十六进制数字），然后点击“保存密钥”。"},
    {Text::not_a_key, "这不是奖杯密钥（32 位十六进制数字）。"},
    {Text::key_saved_tested, "奖杯密钥已保存。游戏中会显示奖杯名称。"},
    {Text::key_saved_untested, "奖杯密钥已保存。游戏将在下次启动时检查。"},
    {Text::key_not_saved, "奖杯密钥未保存：{reason}"},
    {Text::key_not_saved_write, "奖杯密钥未保存：无法写入：{error}"},
    {Text::no_trophy_file, "游戏文件夹中没有奖杯文件（sce_sys\\trophy\\trophy00.trp）。"},
    {Text::key_does_not_open, "此密钥无法打开游戏的奖杯。"},
    {Text::not_a_trophy_file, "{path} 不是奖杯文件"},

    // Display page: labels
    {Text::display_mode_label, "显示模式："},
    {Text::monitor_label, "显示器："},
    {Text::window_size_label, "窗口大小："},
    {Text::fullscreen_label, "全屏分辨率："},
    {Text::refresh_rate_label, "刷新率："},
    {Text::render_label, "渲染分辨率："},
    {Text::vsync_label, "垂直同步："},
    {Text::frame_cap_label, "帧率上限："},
    {Text::new_shaders_label, "新着色器："},
    {Text::hdr_label, "HDR 输出："},
    {Text::gpu_label, "显卡："},
    {Text::volume_label, "音量："},

    // Display page: list entries
    {Text::windowed, "窗口"},
    {Text::borderless, "无边框"},
    {Text::fullscreen, "全屏"},
    {Text::primary_monitor, "主显示器"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, "、{name}"},
    {Text::monitor_entry_primary, "（主）"},
    {Text::automatic, "自动"},
    {Text::desktop_size, "桌面（{width}x{height}）"},
    {Text::desktop_refresh, "桌面（{rate} Hz）"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "与显示器相同（{size}）"},
    {Text::vsync_on, "开"},
    {Text::vsync_off, "关"},
    {Text::vsync_fast, "快速"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "不限制（不推荐）"},
    {Text::shaders_wait, "等待着色器"},
    {Text::shaders_draw, "先不用着色器绘制"},
    {Text::hdr_off, "关（SDR 输出）"},
    {Text::hdr_game, "游戏自带 HDR（实验性）"},
    {Text::hdr_auto_sdr, "自动，与 Windows SDR 内容亮度相同"},
    {Text::hdr_auto_default, "自动，白色 200 尼特（默认）"},
    {Text::hdr_auto_nits, "自动，白色 {nits} 尼特"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "显卡驱动程序未在 5 秒内响应。请更新或重新安装驱动程序。"},
    {Text::no_usable_gpu, "没有可用的显卡。{cards}"},
    {Text::gpu_problem, "{card}：{problem}"},
    {Text::gpu_problem_separator, "。"},
    {Text::gpu_old_vulkan, "仅支持 Vulkan {version}（需要 1.3：更新驱动程序可能有帮助）"},
    {Text::gpu_lacks, "缺少 {missing}（更新驱动程序可能会加入）"},
    {Text::vulkan_unavailable, "Vulkan 不可用（{reason}）。请安装或更新显卡驱动程序"},
    {Text::loader_failed, "LoadLibraryExW 失败"},
    {Text::loader_failed_silently, "LoadLibraryExW 失败，但系统未报告错误"},
    {Text::loader_no_entry_point, "无法从库中加载 `vkGetInstanceProcAddr` 符号"},
    {Text::vulkan_error, "Vulkan：{result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "由于实现或应用程序的错误，发生了未知错误"},
    {Text::vk_error_fragmented_pool, "由于池内存碎片化，请求的池分配失败"},
    {Text::vk_error_format_not_supported, "此设备不支持请求的格式"},
    {Text::vk_error_too_many_objects, "此类型的对象已创建过多"},
    {Text::vk_error_incompatible_driver, "找不到 Vulkan 驱动程序"},
    {Text::vk_error_feature_not_present, "此设备不提供请求的功能"},
    {Text::vk_error_extension_not_present, "指定的扩展不存在"},
    {Text::vk_error_layer_not_present, "指定的层不存在"},
    {Text::vk_error_memory_map_failed, "内存对象映射失败"},
    {Text::vk_error_device_lost, "逻辑设备已丢失"},
    {Text::vk_error_initialization_failed, "对象初始化失败"},
    {Text::vk_error_out_of_device_memory, "设备内存分配失败"},
    {Text::vk_error_out_of_host_memory, "主机内存分配失败"},
    {Text::vk_success, "命令已成功完成"},
    {Text::vk_not_ready, "栅栏（fence）或查询尚未完成"},
    {Text::vk_timeout, "等待操作未在指定时间内完成"},
    {Text::vk_event_set, "事件已发出信号"},
    {Text::vk_event_reset, "事件未发出信号"},
    {Text::vk_incomplete, "返回数组太小，无法容纳结果"},

    // Pieces shared by the texts above
    {Text::list_separator, "、"},
};
// clang-format on

}  // namespace

// The only way out of this source for TEXTS, which has internal linkage; that lets the other
// languages use the same array name without a clash at link time. The span covers every row and
// refers to static storage, so a caller has nothing to free. Spacing is part of the values:
// list_separator, gpu_problem_separator and the start of monitor_entry_name are full-width marks
// with no space after them, unlike the Danish ones. The button names quoted in
// last_session_abnormal, paste_key and other_version_warning repeat open_logs, save_key and
// move_here word for word and must change with them.
std::span<const Translation> chinese_simplified_texts() { return TEXTS; }

}  // namespace qmr
