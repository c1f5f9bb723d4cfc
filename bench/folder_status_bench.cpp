// The Game files page checks the folders on every Check and Browse, so the
// check should cost little more than asking the file system for the sizes of
// the same files. Both are timed here on a complete US game and update.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/os.h"
#include "base/path.h"
#include "launcher/files/game_files.h"

// The fixture writers are shared with the tests; a benchmark is built from its
// own source alone, so they are compiled in here.
#include "tests/support/game_fixtures.cpp"
#include "tests/support/sfo_writer.cpp"

namespace {

namespace fs = std::filesystem;

struct Setup {
    fs::path root;
    fs::path game;
    fs::path update;
    std::vector<fs::path> measured;  // every file folder_status opens or measures
    std::vector<fs::path> probed;    // names it only tests for, absent here

    Setup() {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        root = qmr::os::temp_dir() / ("qmr-bench-" + std::to_string(stamp));
        game = root / "game";
        update = root / "update";
        qmr::test::write_game(game, qmr::Region::US);
        qmr::test::write_update(update, qmr::Region::US);
        for (const fs::path& folder : {game, update}) {
            measured.push_back(folder / "sce_sys" / "param.sfo");
            for (std::string_view name : qmr::EXECUTABLES) measured.push_back(folder / qmr::path_from_utf8(name));
        }
        for (const qmr::ArchiveEntry& a : qmr::US_BASE_ARCHIVES) measured.push_back(game / qmr::path_from_utf8(a.name));
        for (const qmr::ArchiveEntry& a : qmr::US_UPDATE_ARCHIVES)
            measured.push_back(update / qmr::path_from_utf8(a.name));
        probed = {game / "velko_bootp.psarc", update / "velko_boot.psarc"};
    }
    ~Setup() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_FolderStatus(benchmark::State& state) {
    Setup& s = setup();
    if (!qmr::folder_status(s.game, s.update).complete) state.SkipWithError("fixture is not complete");
    for (auto _ : state) benchmark::DoNotOptimize(qmr::folder_status(s.game, s.update));
}
BENCHMARK(BM_FolderStatus);

void BM_PlainMetadataReads(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        uintmax_t total = 0;
        std::error_code ec;
        for (const fs::path& p : s.measured) total += fs::file_size(p, ec);
        for (const fs::path& p : s.probed) total += fs::exists(fs::status(p, ec));
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainMetadataReads);

}  // namespace
