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

    // Pieces shared by the texts above
    {Text::list_separator, "、"},
};
// clang-format on

}  // namespace

std::span<const Translation> japanese_texts() { return TEXTS; }

}  // namespace qmr
