// The launcher's texts in Japanese.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "ゲームファイル"},
    {Text::tab_display, "画面"},
    {Text::tab_controls, "操作"},
    {Text::play, "プレイ"},
    {Text::reset_settings, "リセット..."},
    {Text::open_logs, "ログを開く"},

    // Main window: the status line about the game
    {Text::game_running, "ゲームを実行中です。"},
    {Text::game_unwatched, "ゲームは実行中ですが、ランチャーは終了を検知できません。ゲーム終了後にランチャーを起動し直してください。"},
    {Text::last_session_abnormal, "前回のセッションは正常に終了しませんでした。「ログを開く」でそのログを確認できます。"},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "保存しました。次回の起動時に反映されます。"},
    {Text::save_failed, "{path} を保存できませんでした: {error}"},
    {Text::read_failed, "{path} を読み込めませんでした: {error}。再び読み込めるようになった時点で変更を保存します。"},
    {Text::not_utf8, "内容が有効な UTF-8 ではありません"},
    {Text::reset_question, "画面設定とキー割り当てを既定値に戻しますか？\n\n現在のファイルは settings.txt.bak と input.txt.bak として残ります。"},
    {Text::backup_failed, "{path} を保持できませんでした: {error}"},
    {Text::reset_nothing, "{problem}。何もリセットしていません。"},
    {Text::reset_only_bindings, "{problem}。キー割り当てのみリセットしました。"},
    {Text::reset_only_display, "{problem}。画面設定のみリセットしました。"},
    {Text::settings_reset, "設定をリセットしました。"},

    // Play and the game's end
    {Text::game_missing, "ランチャーと同じ場所に qmr.exe が見つかりません ({path})。"},
    {Text::game_start_failed, "{path} を起動できませんでした: {error}"},
    {Text::game_exit_status, "ゲームがエラーで停止しました (終了コード {code})。"},
    {Text::game_exit_report, "ゲームがエラーで停止しました (終了コード {code})。\n\n{details}\n\nログの場所:\n{folder}\n\nログフォルダーを開きますか？"},
    {Text::game_exit_no_details, "詳細は記録されていません。"},
    {Text::overlay_question, "ゲームが停止したとき、ほかのプログラムのオーバーレイまたはキャプチャフックがゲーム内で動作していました。\n\n今後は、ほかのプログラムのオーバーレイなしでゲームを起動しますか？"},
    {Text::overlays_off, "オーバーレイをオフにしました。元に戻すには settings.txt で overlays = on にしてください。"},

    // Game files page
    {Text::game_folder_label, "ゲームフォルダー:"},
    {Text::update_folder_label, "アップデート:"},
    {Text::browse, "参照..."},
    {Text::check, "確認"},
    {Text::move_here, "ここへ移動"},
    {Text::language_label, "言語:"},
    {Text::trophy_key_label, "トロフィーキー:"},
    {Text::save_key, "キーを保存"},
    {Text::game_folder_title, "ゲームフォルダー (バージョン 01.00)"},
    {Text::update_folder_title, "アップデートフォルダー (01.03)"},
    {Text::choose_game_folder, "ゲームフォルダーを選んでください。"},
    {Text::other_version_warning, "{status}\n\nこれらのフォルダーは、移植版の別バージョンのフォルダー内にあります:\n{folder}\nそのフォルダーを削除すると、これらも一緒に削除されます。そのフォルダーを残すか、「ここへ移動」をクリックしてこのバージョンのフォルダーへ移動してください。"},
    {Text::language_not_in_files, "{language} (このゲームファイルにはありません)"},
    {Text::move_question, "これらのフォルダーをこのバージョンのフォルダー ({path}) へ移動しますか？\n\n{folders}\n\n同じドライブ上なら、すぐに終わります。"},
    {Text::move_failed, "{path} を移動できませんでした: {error}\n\n別バージョンのフォルダーを残すか、ゲームファイルを手動で移動してから、ここで選び直してください。"},
    {Text::no_folder_name, "{path}: フォルダー名がありません"},
    {Text::exists_already, "{path} は既に存在します"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version}、アップデート {update} 適用済み"},
    {Text::game_folder_problem, "ゲームフォルダー: {problem}"},
    {Text::update_folder_problem, "アップデートフォルダー: {problem}"},
    {Text::game_folder_no_files, "ゲームフォルダー: ゲームファイルがありません"},
    {Text::update_folder_no_files, "アップデートフォルダー: ゲームファイルがありません"},
    {Text::update_choose_folder, "アップデート {update}: そのフォルダーを選んでください"},
    {Text::game_folder_holds_update, "ゲームフォルダー: アップデート {update} が入っています。ここにはバージョン {version} を選んでください"},
    {Text::update_folder_not_needed, "アップデートフォルダー: 空のままにしてください (ゲームフォルダーに既にアップデートが入っています)"},
    {Text::update_folder_holds_game, "アップデートフォルダー: ゲーム本体が入っています。ここにはアップデート {update} を選んでください"},
    {Text::update_other_region, "アップデートフォルダー: {update_region} 版のアップデートです。ゲームフォルダーには {game_region} 版が入っています"},
    {Text::file_missing, "{name} がありません"},
    {Text::not_decrypted, "{name} は復号済みの実行ファイルではありません"},
    {Text::archive_wrong_size, "{name}: {size} バイト (想定 {expected})"},
    {Text::archive_empty, "{name} は空です ({size} バイト)"},
    {Text::param_sfo_unreadable, "{name} を読み込めません"},
    {Text::not_quillmoor, "Quillmoor {version} でもアップデート {update} でもありません (US {us_title} または EU {eu_title})"},
    {Text::no_language_archive, "言語アーカイブがありません (velko_<言語>{suffix}.psarc、例: velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "任意: PS4 のトロフィーキー (16 進数 32 桁) でトロフィー名を表示できます"},
    {Text::key_removed, "トロフィーキーを削除しました。ゲームはトロフィーを番号で表示します。"},
    {Text::paste_key, "PS4 のトロフィーキー (16 進数 32 桁) を貼り付けて、「キーを保存」をクリックしてください。"},
    {Text::not_a_key, "トロフィーキー (16 進数 32 桁) ではありません。"},
    {Text::key_saved_tested, "トロフィーキーを保存しました。ゲーム内にトロフィー名が表示されます。"},
    {Text::key_saved_untested, "トロフィーキーを保存しました。次回の起動時にゲームが確認します。"},
    {Text::key_not_saved, "トロフィーキーを保存できませんでした: {reason}"},
    {Text::key_not_saved_write, "トロフィーキーを保存できませんでした: 書き込めません: {error}"},
    {Text::no_trophy_file, "ゲームフォルダーにトロフィーファイルがありません (sce_sys\\trophy\\trophy00.trp)。"},
    {Text::key_does_not_open, "このキーではゲームのトロフィーを開けません。"},
    {Text::not_a_trophy_file, "{path} はトロフィーファイルではありません"},

    // Display page: labels
    {Text::display_mode_label, "表示モード:"},
    {Text::monitor_label, "モニター:"},
    {Text::window_size_label, "ウィンドウサイズ:"},
    {Text::fullscreen_label, "フルスクリーン解像度:"},
    {Text::refresh_rate_label, "リフレッシュレート:"},
    {Text::render_label, "レンダリング解像度:"},
    {Text::vsync_label, "垂直同期:"},
    {Text::frame_cap_label, "フレームレート上限:"},
    {Text::new_shaders_label, "新しいシェーダー:"},
    {Text::hdr_label, "HDR 出力:"},
    {Text::gpu_label, "グラフィックスカード:"},
    {Text::volume_label, "音量:"},

    // Display page: list entries
    {Text::windowed, "ウィンドウ"},
    {Text::borderless, "ボーダーレス"},
    {Text::fullscreen, "フルスクリーン"},
    {Text::primary_monitor, "メインモニター"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, "、{name}"},
    {Text::monitor_entry_primary, " (メイン)"},
    {Text::automatic, "自動"},
    {Text::desktop_size, "デスクトップ ({width}x{height})"},
    {Text::desktop_refresh, "デスクトップ ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "ディスプレイと同じ ({size})"},
    {Text::vsync_on, "オン"},
    {Text::vsync_off, "オフ"},
    {Text::vsync_fast, "高速"},
    {Text::frame_cap_30, "30 fps"},
    {Text::frame_cap_60, "60 fps"},
    {Text::frame_cap_off, "上限なし (非推奨)"},
    {Text::shaders_wait, "完成を待つ"},
    {Text::shaders_draw, "その間はなしで描画する"},
    {Text::hdr_off, "オフ (SDR 出力)"},
    {Text::hdr_game, "ゲーム独自の HDR (試験的)"},
    {Text::hdr_auto_sdr, "自動、Windows の SDR コンテンツと同じ明るさ"},
    {Text::hdr_auto_default, "自動、白 200 nit (既定)"},
    {Text::hdr_auto_nits, "自動、白 {nits} nit"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "グラフィックスドライバーが 5 秒以内に応答しませんでした。更新するか、再インストールしてください。"},
    {Text::no_usable_gpu, "使用できるグラフィックスカードがありません。{cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, "。"},
    {Text::gpu_old_vulkan, "Vulkan {version} のみ (1.3 が必要です。新しいドライバーで解決する場合があります)"},
    {Text::gpu_lacks, "{missing} がありません (新しいドライバーで追加される場合があります)"},
    {Text::vulkan_unavailable, "Vulkan を利用できません ({reason})。グラフィックスドライバーをインストールまたは更新してください"},
    {Text::loader_failed, "LoadLibraryExW が失敗しました"},
    {Text::loader_failed_silently, "LoadLibraryExW が失敗しましたが、システムはエラーを報告しませんでした"},
    {Text::loader_no_entry_point, "ライブラリから `vkGetInstanceProcAddr` シンボルを読み込めません"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "実装またはアプリケーションのバグにより、不明なエラーが発生しました"},
    {Text::vk_error_fragmented_pool, "プールのメモリの断片化により、プールからの割り当てに失敗しました"},
    {Text::vk_error_format_not_supported, "要求された形式はこのデバイスではサポートされていません"},
    {Text::vk_error_too_many_objects, "この種類のオブジェクトが既に多すぎるほど作成されています"},
    {Text::vk_error_incompatible_driver, "Vulkan ドライバーが見つかりません"},
    {Text::vk_error_feature_not_present, "要求された機能はこのデバイスでは利用できません"},
    {Text::vk_error_extension_not_present, "指定された拡張機能は存在しません"},
    {Text::vk_error_layer_not_present, "指定されたレイヤーは存在しません"},
    {Text::vk_error_memory_map_failed, "メモリオブジェクトのマップに失敗しました"},
    {Text::vk_error_device_lost, "論理デバイスが失われました"},
    {Text::vk_error_initialization_failed, "オブジェクトの初期化に失敗しました"},
    {Text::vk_error_out_of_device_memory, "デバイスメモリの割り当てに失敗しました"},
    {Text::vk_error_out_of_host_memory, "ホストメモリの割り当てに失敗しました"},
    {Text::vk_success, "コマンドは正常に完了しました"},
    {Text::vk_not_ready, "フェンスまたはクエリがまだ完了していません"},
    {Text::vk_timeout, "待機操作が指定時間内に完了しませんでした"},
    {Text::vk_event_set, "イベントはシグナル状態です"},
    {Text::vk_event_reset, "イベントは非シグナル状態です"},
    {Text::vk_incomplete, "戻り値の配列が結果に対して小さすぎました"},

    // Pieces shared by the texts above
    {Text::list_separator, "、"},
};
// clang-format on

}  // namespace

// Hands out the Japanese table as a view, with no copy and no allocation: the span takes its
// length from the array type, so a row added to TEXTS is included without a count to update. The
// table is a namespace-scope constant, so the view stays valid for the whole run. Rows go out in
// written order, and nothing here checks for a repeated or absent id. Names in braces must stay as
// they are, while the words around them may move. Joining pieces carry Japanese punctuation: with
// {name} as ABC, monitor_entry_name gives "、ABC", with no space to add.
std::span<const Translation> japanese_texts() { return TEXTS; }

}  // namespace qmr
