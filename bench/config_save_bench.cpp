// A save reads the file again, merges the launcher's change into it and
// writes it: it should cost a small multiple of a plain read of the same file,
// for the template and for a freak file of 100,000 duplicate lines alike.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "base/os.h"
#include "config/bindings.h"
#include "config/settings.h"
#include "config/synced_file.h"
#include "tests/support/temp_dir.cpp"

namespace {

namespace fs = std::filesystem;

struct Files {
    qmr::test::TempDir dir;
    fs::path input_duplicates = dir / "dup" / "input.txt";
    fs::path input_template = dir / "tpl" / "input.txt";
    fs::path settings_duplicates = dir / "dup" / "settings.txt";
    fs::path settings_template = dir / "tpl" / "settings.txt";
    std::string input_duplicates_text, settings_duplicates_text;

    Files() {
        std::string walk = std::string(qmr::INPUT_TEMPLATE);
        std::string volume = std::string(qmr::SETTINGS_TEMPLATE);
        for (int i = 0; i < 100000; ++i) {
            walk += "walk = LShift\r\n";
            volume += "volume = 100\r\n";
        }
        input_duplicates_text = walk;
        settings_duplicates_text = volume;
        qmr::test::write_file(input_duplicates, walk);
        qmr::test::write_file(settings_duplicates, volume);
        (void)qmr::save_bindings(qmr::default_bindings(), input_template);
        (void)qmr::save_settings(settings_template, qmr::default_settings());
    }
};

Files& files() {
    static Files f;
    return f;
}

void read(benchmark::State& state, const fs::path& path) {
    for (auto _ : state) benchmark::DoNotOptimize(qmr::read_document(path));
}

// One click: the launcher changes one value and saves. The file is put back
// between runs, outside the timing.
template <class Format, class Change>
void save(benchmark::State& state, const fs::path& path, const std::string& original, Change change) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!original.empty()) qmr::test::write_file(path, original);
        qmr::SyncedFile<Format> file(path);
        auto mine = file.load().values;
        change(mine);
        state.ResumeTiming();
        if (!file.save(mine).ok()) state.SkipWithError("save failed");
    }
}

void BM_ReadInput100kDuplicates(benchmark::State& state) { read(state, files().input_duplicates); }
void BM_SaveInput100kDuplicates(benchmark::State& state) {
    save<qmr::BindingsFormat>(state, files().input_duplicates, files().input_duplicates_text,
                              [](qmr::InputConfig& c) { c.mouse_look = !c.mouse_look; });
}
void BM_ReadInputTemplate(benchmark::State& state) { read(state, files().input_template); }
void BM_SaveInputTemplate(benchmark::State& state) {
    save<qmr::BindingsFormat>(state, files().input_template, "",
                              [](qmr::InputConfig& c) { c.mouse_look = !c.mouse_look; });
}
void BM_ReadSettings100kDuplicates(benchmark::State& state) { read(state, files().settings_duplicates); }
void BM_SaveSettings100kDuplicates(benchmark::State& state) {
    save<qmr::SettingsFormat>(state, files().settings_duplicates, files().settings_duplicates_text,
                              [](qmr::Settings& s) { s.language = (s.language + 1) % 19; });
}
void BM_ReadSettingsTemplate(benchmark::State& state) { read(state, files().settings_template); }
void BM_SaveSettingsTemplate(benchmark::State& state) {
    save<qmr::SettingsFormat>(state, files().settings_template, "",
                              [](qmr::Settings& s) { s.language = (s.language + 1) % 19; });
}

}  // namespace

BENCHMARK(BM_ReadInput100kDuplicates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveInput100kDuplicates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSettings100kDuplicates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSettings100kDuplicates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInputTemplate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveInputTemplate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSettingsTemplate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveSettingsTemplate)->Unit(benchmark::kMicrosecond);
