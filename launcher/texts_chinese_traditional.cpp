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

    // Game files page
    {Text::game_folder_label, "遊戲資料夾："},
    {Text::update_folder_label, "更新資料夾："},
    {Text::browse, "瀏覽..."},
    {Text::check, "檢查"},
    {Text::move_here, "移到這裡"},
    {Text::language_label, "語言："},
    {Text::trophy_key_label, "獎盃金鑰："},
    {Text::save_key, "儲存金鑰"},
    {Text::game_folder_title, "遊戲資料夾（版本 01.00）"},
    {Text::update_folder_title, "更新資料夾（01.03）"},
    {Text::choose_game_folder, "請選擇遊戲資料夾。"},
    {Text::other_version_warning, "{status}\n\n這些資料夾位於移植版另一個版本的資料夾內：\n{folder}\n若刪除該資料夾，這些資料夾也會一併刪除。請保留該資料夾，或按「移到這裡」將它們移至此版本的資料夾。"},
    {Text::language_not_in_files, "{language}（不在這些遊戲檔案中）"},
    {Text::move_question, "要將這些資料夾移至此版本的資料夾（{path}）嗎？\n\n{folders}\n\n在同一磁碟機上只需片刻。"},
    {Text::move_failed, "無法移動 {path}：{error}\n\n請保留另一個版本的資料夾，或自行移動遊戲檔案後在此重新選擇。"},
    {Text::no_folder_name, "{path}：沒有資料夾名稱"},
    {Text::exists_already, "{path} 已存在"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor（{region}）{version}，含更新 {update}"},
    {Text::game_folder_problem, "遊戲資料夾：{problem}"},
    {Text::update_folder_problem, "更新資料夾：{problem}"},
    {Text::game_folder_no_files, "遊戲資料夾：沒有遊戲檔案"},
    {Text::update_folder_no_files, "更新資料夾：沒有遊戲檔案"},
    {Text::update_choose_folder, "更新 {update}：請選擇其資料夾"},
    {Text::game_folder_holds_update, "遊戲資料夾：包含更新 {update}。請在此選擇版本 {version}"},
    {Text::update_folder_not_needed, "更新資料夾：請留空（遊戲資料夾已包含更新）"},
    {Text::update_folder_holds_game, "更新資料夾：包含遊戲本體。請在此選擇更新 {update}"},
    {Text::update_other_region, "更新資料夾：這是 {update_region} 版的更新。遊戲資料夾包含的是 {game_region} 版"},
    {Text::file_missing, "缺少 {name}"},
    {Text::not_decrypted, "{name} 不是已解密的執行檔"},
    {Text::archive_wrong_size, "{name}：{size} 位元組，應為 {expected}"},
    {Text::archive_empty, "{name} 是空的（{size} 位元組）"},
    {Text::param_sfo_unreadable, "無法讀取 {name}"},
    {Text::not_quillmoor, "不是 Quillmoor {version} 或更新 {update}（US {us_title} 或 EU {eu_title}）"},
    {Text::no_language_archive, "沒有語言封存檔（velko_<語言>{suffix}.psarc，例如 velko_ene{suffix}.psarc）"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "選填：輸入 PS4 獎盃金鑰（32 位十六進位數字）即可顯示獎盃名稱"},
    {Text::key_removed, "已移除獎盃金鑰：遊戲將以編號顯示獎盃。"},
    {Text::paste_key, "請貼上 PS4 獎盃金鑰（32 位十六進位數字），然後按「儲存金鑰」。"},
    {Text::not_a_key, "這不是獎盃金鑰（32 位十六進位數字）。"},
    {Text::key_saved_tested, "已儲存獎盃金鑰。遊戲中會顯示獎盃名稱。"},
    {Text::key_saved_untested, "已儲存獎盃金鑰。遊戲會在下次啟動時檢查。"},
    {Text::key_not_saved, "未儲存獎盃金鑰：{reason}"},
    {Text::key_not_saved_write, "未儲存獎盃金鑰：無法寫入：{error}"},
    {Text::no_trophy_file, "遊戲資料夾中沒有獎盃檔案（sce_sys\\trophy\\trophy00.trp）。"},
    {Text::key_does_not_open, "此金鑰無法開啟遊戲的獎盃。"},
    {Text::not_a_trophy_file, "{path} 不是獎盃檔案"},

    // Display page: labels
    {Text::display_mode_label, "顯示模式："},
    {Text::monitor_label, "螢幕："},
    {Text::window_size_label, "視窗大小："},
    {Text::fullscreen_label, "全螢幕解析度："},
    {Text::refresh_rate_label, "重新整理頻率："},
    {Text::render_label, "算繪解析度："},
    {Text::vsync_label, "垂直同步："},
    {Text::frame_cap_label, "FPS 上限："},
    {Text::new_shaders_label, "新著色器："},
    {Text::hdr_label, "HDR 輸出："},
    {Text::gpu_label, "顯示卡："},
    {Text::volume_label, "音量："},

    // Display page: list entries
    {Text::windowed, "視窗"},
    {Text::borderless, "無邊框"},
    {Text::fullscreen, "全螢幕"},
    {Text::primary_monitor, "主要螢幕"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, "、{name}"},
    {Text::monitor_entry_primary, "（主要）"},
    {Text::automatic, "自動"},
    {Text::desktop_size, "桌面（{width}x{height}）"},
    {Text::desktop_refresh, "桌面（{rate} Hz）"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "與螢幕相同（{size}）"},
    {Text::vsync_on, "開啟"},
    {Text::vsync_off, "關閉"},
    {Text::vsync_fast, "快速"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "無上限（不建議）"},
    {Text::shaders_wait, "等待著色器"},
    {Text::shaders_draw, "先不用著色器繪製"},
    {Text::hdr_off, "關閉（SDR 輸出）"},
    {Text::hdr_game, "遊戲內建 HDR（實驗性）"},
    {Text::hdr_auto_sdr, "自動，與 Windows SDR 內容同亮度"},
    {Text::hdr_auto_default, "自動，白色 200 尼特（預設）"},
    {Text::hdr_auto_nits, "自動，白色 {nits} 尼特"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "顯示卡驅動程式未在 5 秒內回應。請更新或重新安裝驅動程式。"},
    {Text::no_usable_gpu, "沒有可用的顯示卡。{cards}"},
    {Text::gpu_problem, "{card}：{problem}"},
    {Text::gpu_problem_separator, "。"},
    {Text::gpu_old_vulkan, "僅支援 Vulkan {version}（需要 1.3：較新的驅動程式可能有幫助）"},
    {Text::gpu_lacks, "缺少 {missing}（較新的驅動程式可能會加入）"},
    {Text::vulkan_unavailable, "無法使用 Vulkan（{reason}）。請安裝或更新顯示卡驅動程式"},
    {Text::loader_failed, "LoadLibraryExW 失敗"},
    {Text::loader_failed_silently, "LoadLibraryExW 失敗，但系統未回報錯誤"},
    {Text::loader_no_entry_point, "無法從程式庫載入 `vkGetInstanceProcAddr` 符號"},
    {Text::vulkan_error, "Vulkan：{result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "因實作或應用程式的錯誤，發生未知的錯誤"},
    {Text::vk_error_fragmented_pool, "因集區記憶體分散，要求的集區配置失敗"},
    {Text::vk_error_format_not_supported, "此裝置不支援要求的格式"},
    {Text::vk_error_too_many_objects, "此類型的物件已建立過多"},
    {Text::vk_error_incompatible_driver, "找不到 Vulkan 驅動程式"},
    {Text::vk_error_feature_not_present, "此裝置不提供要求的功能"},
    {Text::vk_error_extension_not_present, "指定的擴充功能不存在"},
    {Text::vk_error_layer_not_present, "指定的層不存在"},
    {Text::vk_error_memory_map_failed, "記憶體物件對應失敗"},
    {Text::vk_error_device_lost, "邏輯裝置已遺失"},
    {Text::vk_error_initialization_failed, "物件初始化失敗"},
    {Text::vk_error_out_of_device_memory, "裝置記憶體配置失敗"},
    {Text::vk_error_out_of_host_memory, "主機記憶體配置失敗"},
    {Text::vk_success, "命令已成功完成"},
    {Text::vk_not_ready, "柵欄（fence）或查詢尚未完成"},
    {Text::vk_timeout, "等候作業未在指定時間內完成"},
    {Text::vk_event_set, "事件已發出訊號"},
    {Text::vk_event_reset, "事件未發出訊號"},
    {Text::vk_incomplete, "傳回陣列太小，無法容納結果"},

    // Pieces shared by the texts above
    {Text::list_separator, "、"},
};
// clang-format on

}  // namespace

// Hands out the table as a read-only view that lasts as long as the program. Its rows carry the
// same keys in the same order as the Simplified Chinese table, but the wording is separate, so an
// edit in one does not reach the other. The names in braces, such as {problem} or {update_region},
// are the same in both tables and are not to be translated, while the word inside velko_<...> in
// no_language_archive is ordinary text and is. Labels quoted in corner brackets repeat the rows
// open_logs, save_key and move_here.
std::span<const Translation> chinese_traditional_texts() { return TEXTS; }

}  // namespace qmr
