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

    // Game files page
    {Text::game_folder_label, "게임 폴더:"},
    {Text::update_folder_label, "업데이트 폴더:"},
    {Text::browse, "찾아보기..."},
    {Text::check, "확인"},
    {Text::move_here, "여기로 이동"},
    {Text::language_label, "언어:"},
    {Text::trophy_key_label, "트로피 키:"},
    {Text::save_key, "키 저장"},
    {Text::game_folder_title, "게임 폴더(버전 01.00)"},
    {Text::update_folder_title, "업데이트 폴더(01.03)"},
    {Text::choose_game_folder, "게임 폴더를 선택하세요."},
    {Text::other_version_warning, "{status}\n\n이 폴더들은 이식판의 다른 버전 폴더 안에 있습니다:\n{folder}\n그 폴더를 삭제하면 이 폴더들도 함께 삭제됩니다. 그 폴더를 유지하거나, '여기로 이동'을 클릭해 이 버전의 폴더로 옮기세요."},
    {Text::language_not_in_files, "{language}(이 게임 파일에 없음)"},
    {Text::move_question, "이 폴더들을 이 버전의 폴더({path})로 옮기시겠습니까?\n\n{folders}\n\n같은 드라이브에서는 금방 끝납니다."},
    {Text::move_failed, "{path}을(를) 옮길 수 없습니다: {error}\n\n다른 버전의 폴더를 유지하거나, 게임 파일을 직접 옮긴 뒤 여기서 다시 선택하세요."},
    {Text::no_folder_name, "{path}: 폴더 이름이 없습니다"},
    {Text::exists_already, "{path}이(가) 이미 있습니다"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor({region}) {version}, 업데이트 {update} 적용"},
    {Text::game_folder_problem, "게임 폴더: {problem}"},
    {Text::update_folder_problem, "업데이트 폴더: {problem}"},
    {Text::game_folder_no_files, "게임 폴더: 게임 파일이 없습니다"},
    {Text::update_folder_no_files, "업데이트 폴더: 게임 파일이 없습니다"},
    {Text::update_choose_folder, "업데이트 {update}: 해당 폴더를 선택하세요"},
    {Text::game_folder_holds_update, "게임 폴더: 업데이트 {update}이(가) 들어 있습니다. 여기에는 버전 {version}을(를) 선택하세요"},
    {Text::update_folder_not_needed, "업데이트 폴더: 비워 두세요(게임 폴더에 이미 업데이트가 들어 있습니다)"},
    {Text::update_folder_holds_game, "업데이트 폴더: 게임 본편이 들어 있습니다. 여기에는 업데이트 {update}을(를) 선택하세요"},
    {Text::update_other_region, "업데이트 폴더: {update_region} 판의 업데이트입니다. 게임 폴더에는 {game_region} 판이 들어 있습니다"},
    {Text::file_missing, "{name}이(가) 없습니다"},
    {Text::not_decrypted, "{name}은(는) 복호화된 실행 파일이 아닙니다"},
    {Text::archive_wrong_size, "{name}: {size}바이트, 예상 크기 {expected}"},
    {Text::archive_empty, "{name}이(가) 비어 있습니다({size}바이트)"},
    {Text::param_sfo_unreadable, "{name}을(를) 읽을 수 없습니다"},
    {Text::not_quillmoor, "Quillmoor {version} 또는 업데이트 {update}이(가) 아닙니다(US {us_title} 또는 EU {eu_title})"},
    {Text::no_language_archive, "언어 아카이브가 없습니다(velko_<언어>{suffix}.psarc, 예: velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "선택 사항: PS4 트로피 키(16진수 32자리)가 있으면 트로피 이름이 표시됩니다"},
    {Text::key_removed, "트로피 키를 제거했습니다. 게임에서 트로피가 번호로 표시됩니다."},
    {Text::paste_key, "PS4 트로피 키(16진수 32자리)를 붙여 넣은 다음 '키 저장'을 클릭하세요."},
    {Text::not_a_key, "트로피 키(16진수 32자리)가 아닙니다."},
    {Text::key_saved_tested, "트로피 키를 저장했습니다. 게임에서 트로피 이름이 표시됩니다."},
    {Text::key_saved_untested, "트로피 키를 저장했습니다. 다음 실행 때 게임이 키를 확인합니다."},
    {Text::key_not_saved, "트로피 키를 저장하지 못했습니다: {reason}"},
    {Text::key_not_saved_write, "트로피 키를 저장하지 못했습니다: 기록할 수 없습니다: {error}"},
    {Text::no_trophy_file, "게임 폴더에 트로피 파일이 없습니다(sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "이 키로는 게임의 트로피를 열 수 없습니다."},
    {Text::not_a_trophy_file, "{path}은(는) 트로피 파일이 아닙니다"},

    // Display page: labels
    {Text::display_mode_label, "디스플레이 모드:"},
    {Text::monitor_label, "모니터:"},
    {Text::window_size_label, "창 크기:"},
    {Text::fullscreen_label, "전체 화면 해상도:"},
    {Text::refresh_rate_label, "새로 고침 빈도:"},
    {Text::render_label, "렌더링 해상도:"},
    {Text::vsync_label, "수직 동기화:"},
    {Text::frame_cap_label, "프레임 레이트 제한:"},
    {Text::new_shaders_label, "새 셰이더:"},
    {Text::hdr_label, "HDR 출력:"},
    {Text::gpu_label, "그래픽 카드:"},
    {Text::volume_label, "음량:"},

    // Display page: list entries
    {Text::windowed, "창 모드"},
    {Text::borderless, "테두리 없음"},
    {Text::fullscreen, "전체 화면"},
    {Text::primary_monitor, "주 모니터"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate}Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (주)"},
    {Text::automatic, "자동"},
    {Text::desktop_size, "데스크톱({width}x{height})"},
    {Text::desktop_refresh, "데스크톱({rate}Hz)"},
    {Text::refresh_rate_entry, "{rate}Hz"},
    {Text::same_as_display, "디스플레이와 동일({size})"},
    {Text::vsync_on, "켜기"},
    {Text::vsync_off, "끄기"},
    {Text::vsync_fast, "빠름"},
    {Text::frame_cap_30, "30fps"},
    {Text::frame_cap_60, "60fps"},
    {Text::frame_cap_off, "제한 없음(권장하지 않음)"},
    {Text::shaders_wait, "셰이더 준비를 기다림"},
    {Text::shaders_draw, "준비되는 동안 셰이더 없이 그리기"},
    {Text::hdr_off, "끄기(SDR 출력)"},
    {Text::hdr_game, "게임 자체 HDR(실험적)"},
    {Text::hdr_auto_sdr, "자동, Windows SDR 콘텐츠와 같은 밝기"},
    {Text::hdr_auto_default, "자동, 흰색 200니트(기본값)"},
    {Text::hdr_auto_nits, "자동, 흰색 {nits}니트"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "그래픽 드라이버가 5초 안에 응답하지 않았습니다. 드라이버를 업데이트하거나 다시 설치하세요."},
    {Text::no_usable_gpu, "사용할 수 있는 그래픽 카드가 없습니다. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "Vulkan {version}만 지원(1.3 필요: 최신 드라이버로 해결될 수 있음)"},
    {Text::gpu_lacks, "{missing} 없음(최신 드라이버에서 추가될 수 있음)"},
    {Text::vulkan_unavailable, "Vulkan을 사용할 수 없습니다({reason}). 그래픽 드라이버를 설치하거나 업데이트하세요"},
    {Text::loader_failed, "LoadLibraryExW 실패"},
    {Text::loader_failed_silently, "LoadLibraryExW 실패, 시스템이 오류를 알리지 않음"},
    {Text::loader_no_entry_point, "라이브러리에서 `vkGetInstanceProcAddr` 기호를 불러올 수 없음"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "구현 또는 애플리케이션의 버그로 알 수 없는 오류가 발생했습니다"},
    {Text::vk_error_fragmented_pool, "풀 메모리 조각화로 인해 풀 할당 요청이 실패했습니다"},
    {Text::vk_error_format_not_supported, "요청한 형식은 이 장치에서 지원되지 않습니다"},
    {Text::vk_error_too_many_objects, "이 유형의 개체가 이미 너무 많이 만들어졌습니다"},
    {Text::vk_error_incompatible_driver, "Vulkan 드라이버를 찾을 수 없습니다"},
    {Text::vk_error_feature_not_present, "요청한 기능은 이 장치에서 사용할 수 없습니다"},
    {Text::vk_error_extension_not_present, "지정한 확장이 없습니다"},
    {Text::vk_error_layer_not_present, "지정한 레이어가 없습니다"},
    {Text::vk_error_memory_map_failed, "메모리 개체 매핑에 실패했습니다"},
    {Text::vk_error_device_lost, "논리 장치가 손실되었습니다"},
    {Text::vk_error_initialization_failed, "개체 초기화에 실패했습니다"},
    {Text::vk_error_out_of_device_memory, "장치 메모리 할당에 실패했습니다"},
    {Text::vk_error_out_of_host_memory, "호스트 메모리 할당에 실패했습니다"},
    {Text::vk_success, "명령이 완료되었습니다"},
    {Text::vk_not_ready, "펜스 또는 쿼리가 아직 완료되지 않았습니다"},
    {Text::vk_timeout, "대기 작업이 지정된 시간 안에 완료되지 않았습니다"},
    {Text::vk_event_set, "이벤트가 신호 상태입니다"},
    {Text::vk_event_reset, "이벤트가 비신호 상태입니다"},
    {Text::vk_incomplete, "반환 배열이 결과를 담기에 너무 작았습니다"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Returns a read-only view of the Korean rows, which live in static storage, so a caller can keep
// the span or pointers into it without owning anything. TEXTS sits in an unnamed namespace, which
// lets the other languages' files use the same name without a clash at link time. Particles
// directly after a placeholder are written in both forms, as in "{path}을(를)" or "{name}이(가)",
// because the right one depends on the final sound of a value known only at run time. Keep both
// forms when editing: a single one would read wrongly for some paths or names.
std::span<const Translation> korean_texts() { return TEXTS; }

}  // namespace qmr
