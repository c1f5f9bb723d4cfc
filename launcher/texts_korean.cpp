// The launcher's texts in Korean.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "게임 파일"},
    {Text::tab_display, "디스플레이"},
    {Text::tab_controls, "조작"},
    {Text::play, "플레이"},
    {Text::reset_settings, "초기화..."},
    {Text::open_logs, "로그 열기"},

    // Main window: the status line about the game
    {Text::game_running, "게임이 실행 중입니다."},
    {Text::game_unwatched, "게임이 실행 중이지만 런처가 종료 시점을 알 수 없습니다. 게임을 마친 뒤 런처를 다시 실행하세요."},
    {Text::last_session_abnormal, "지난 세션이 정상적으로 끝나지 않았습니다. '로그 열기'에서 해당 로그를 볼 수 있습니다."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "저장했습니다. 다음 실행부터 적용됩니다."},
    {Text::save_failed, "{path}을(를) 저장할 수 없습니다: {error}"},
    {Text::read_failed, "{path}을(를) 읽을 수 없습니다: {error}. 다시 읽을 수 있게 되면 변경 내용이 저장됩니다."},
    {Text::not_utf8, "내용이 올바른 UTF-8이 아닙니다"},
    {Text::reset_question, "디스플레이 설정과 키 할당을 기본값으로 초기화하시겠습니까?\n\n현재 파일은 settings.txt.bak 및 input.txt.bak으로 보관됩니다."},
    {Text::backup_failed, "{path}을(를) 보관할 수 없습니다: {error}"},
    {Text::reset_nothing, "{problem}. 아무것도 초기화하지 않았습니다."},
    {Text::reset_only_bindings, "{problem}. 키 할당만 초기화했습니다."},
    {Text::reset_only_display, "{problem}. 디스플레이 설정만 초기화했습니다."},
    {Text::settings_reset, "설정을 초기화했습니다."},

    // Play and the game's end
    {Text::game_missing, "런처와 같은 위치에서 qmr.exe를 찾을 수 없습니다({path})."},
    {Text::game_start_failed, "{path}을(를) 시작할 수 없습니다: {error}"},
    {Text::game_exit_status, "게임이 오류로 중지되었습니다(종료 코드 {code})."},
    {Text::game_exit_report, "게임이 오류로 중지되었습니다(종료 코드 {code}).\n\n{details}\n\n로그 위치:\n{folder}\n\n로그 폴더를 여시겠습니까?"},
    {Text::game_exit_no_details, "기록된 세부 정보가 없습니다."},
    {Text::overlay_question, "게임이 중지될 때 다른 프로그램의 오버레이 또는 캡처 후크가 게임 안에서 실행 중이었습니다.\n\n앞으로 다른 프로그램의 오버레이 없이 게임을 시작하시겠습니까?"},
    {Text::overlays_off, "오버레이를 껐습니다. 되돌리려면 settings.txt에서 overlays = on으로 설정하세요."},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> korean_texts() { return TEXTS; }

}  // namespace qmr
