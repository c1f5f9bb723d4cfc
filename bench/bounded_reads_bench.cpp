// What reading the files the game leaves behind costs when they are huge:
// the exit report on a 200 MB crash.txt and a 200 MB qmr.log (real text),
// on a crash.txt of one 10 MB line, and the key test (Save key) on a 2 GB
// trophy00.trp and a 2 GB npbind.dat (sparse), each against the same on a
// small file. Compare each big case with its small one: time, and the peak
// of heap bytes in use during one call ("peak_heap"), counted by the
// replaced global operator new/delete below.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/os.h"
#include "config/aes.h"
#include "config/trophy.h"
#include "launcher/files/game_session.h"

// ---- counting allocator ---------------------------------------------------

namespace {

std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

// Each block carries its size in front of it, so that delete can count it.
constexpr size_t HEADER = alignof(std::max_align_t);

void* counted_new(size_t n) {
    void* p = std::malloc(n + HEADER);
    if (!p) throw std::bad_alloc();
    *static_cast<size_t*>(p) = n;
    const size_t live = g_live.fetch_add(n) + n;
    size_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(p) + HEADER;
}

void counted_delete(void* q) {
    if (!q) return;
    void* p = static_cast<char*>(q) - HEADER;
    g_live.fetch_sub(*static_cast<size_t*>(p));
    std::free(p);
}

}  // namespace

void* operator new(size_t n) { return counted_new(n); }
void* operator new[](size_t n) { return counted_new(n); }
void operator delete(void* p) noexcept { counted_delete(p); }
void operator delete[](void* p) noexcept { counted_delete(p); }
void operator delete(void* p, size_t) noexcept { counted_delete(p); }
void operator delete[](void* p, size_t) noexcept { counted_delete(p); }

namespace {

namespace fs = std::filesystem;

constexpr uint64_t MB = 1024 * 1024;
const qmr::TrophyKey KEY = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                            0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
const qmr::TrophyKey WRONG_KEY = {0x0F, 0x1E, 0x2D, 0x3C, 0x4B, 0x5A, 0x69, 0x78,
                                  0x87, 0x96, 0xA5, 0xB4, 0xC3, 0xD2, 0xE1, 0xF0};

// Runs f once per iteration and reports the largest heap growth of a call.
template <class F>
void measure(benchmark::State& state, F f) {
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = g_live.load();
        g_peak.store(before);
        f();
        peak = std::max(peak, g_peak.load() - before);
    }
    state.counters["peak_heap"] = benchmark::Counter(static_cast<double>(peak), benchmark::Counter::kDefaults,
                                                     benchmark::Counter::kIs1024);
}

// Lines of log-like text up to `size` bytes; every tenth an error line.
void write_text(const fs::path& path, uint64_t size, std::string_view extra_mark = {}) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string chunk;
    for (int i = 0; chunk.size() < MB; ++i) {
        chunk += i % 10 == 0 ? "[12:00:01.250] E: vkQueueSubmit failed for frame " : "[12:00:01.250] I: frame ";
        chunk += std::to_string(i) + " presented in 16.6 ms, 1432 draw calls\r\n";
    }
    for (uint64_t done = 0; done < size; done += chunk.size()) {
        out.write(chunk.data(), static_cast<std::streamsize>(std::min<uint64_t>(chunk.size(), size - done)));
    }
}

// IV + the first block of a configuration encrypted for KEY and NPWR12345_00.
std::string encrypted_config() {
    qmr::AesBlock id{};
    std::memcpy(id.data(), "NPWR12345_00", 12);
    const qmr::AesKey entry_key = qmr::aes_encrypt_block(KEY, id);
    qmr::AesBlock iv;
    for (size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<uint8_t>(0xA0 + i);
    qmr::AesBlock block;
    std::memcpy(block.data(), "<?xml version=\"1", 16);
    for (size_t i = 0; i < block.size(); ++i) block[i] ^= iv[i];
    const qmr::AesBlock cipher = qmr::aes_encrypt_block(entry_key, block);
    return std::string(reinterpret_cast<const char*>(iv.data()), 16) +
           std::string(reinterpret_cast<const char*>(cipher.data()), 16) + std::string(224, '\x5A');
}

struct Files {
    fs::path root = qmr::os::temp_dir() / ("qmr-bounded-bench-" + std::to_string(::getpid()));
    fs::path small_crash = root / "small-crash";
    fs::path big_crash = root / "big-crash";
    fs::path long_line = root / "long-line";
    fs::path small_log = root / "small-log";
    fs::path big_log = root / "big-log";
    fs::path small_game = root / "small-game";
    fs::path big_game = root / "big-game";
    fs::path big_npbind = root / "big-npbind";

    Files() {
        for (const fs::path& f : {small_crash, big_crash, long_line, small_log, big_log})
            fs::create_directories(f / "logs" / "s1");
        write_text(small_crash / "logs" / "s1" / "crash.txt", 2000);
        write_text(big_crash / "logs" / "s1" / "crash.txt", 200 * MB);
        std::ofstream(long_line / "logs" / "s1" / "crash.txt", std::ios::binary)
            << "Crash at 0x1234\n" << std::string(10 * MB, 'x') << "\n";
        write_text(small_log / "logs" / "s1" / "qmr.log", 2000);
        write_text(big_log / "logs" / "s1" / "qmr.log", 200 * MB);

        // A trophy file with its configuration entry at the end of 2 GB.
        const std::string config = encrypted_config();
        write_trophy(small_game, config, 0);
        write_trophy(big_game, config, 2048 * MB);
        write_trophy(big_npbind, config, 0);
        // npbind.dat of 2 GB with no id: scanned to its end.
        const fs::path npbind = big_npbind / "sce_sys" / "npbind.dat";
        std::ofstream(npbind, std::ios::binary | std::ios::trunc) << "npbind";
        fs::resize_file(npbind, 2048 * MB);
    }
    ~Files() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    static void put_be(std::string& out, size_t at, uint64_t v, int width) {
        for (int i = width - 1; i >= 0; --i, v >>= 8) out[at + i] = static_cast<char>(v & 0xFF);
    }

    // One entry, TROPCONF.ESFM, whose data lies right after the table or at
    // the end of a sparse file of `size` bytes.
    static void write_trophy(const fs::path& folder, const std::string& config, uint64_t size) {
        std::string trp(96 + 64, '\0');
        trp.replace(0, 4, std::string_view("\xDC\xA2\x4D\x00", 4));
        put_be(trp, 16, 1, 4);
        put_be(trp, 20, 64, 4);
        trp.replace(96, 13, "TROPCONF.ESFM");
        const uint64_t offset = size ? size - config.size() : trp.size();
        put_be(trp, 96 + 32, offset, 8);
        put_be(trp, 96 + 40, config.size(), 8);
        fs::create_directories(folder / "sce_sys" / "trophy");
        const fs::path file = folder / "sce_sys" / "trophy" / "trophy00.trp";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << trp;
        if (size) fs::resize_file(file, offset);
        std::ofstream(file, std::ios::binary | std::ios::app) << config;
        std::ofstream(folder / "sce_sys" / "npbind.dat", std::ios::binary | std::ios::trunc)
            << std::string(40, '\x11') << "NPWR12345_00" << std::string(40, '\0');
    }
};

const Files& files() {
    static const Files f;
    return f;
}

void exit_report(benchmark::State& state, const fs::path& root) {
    const fs::path logs = root / "logs";
    measure(state, [&] { benchmark::DoNotOptimize(qmr::plan_exit_report(1, logs)); });
}

void BM_ExitReport_SmallCrash(benchmark::State& s) { exit_report(s, files().small_crash); }
void BM_ExitReport_200MBCrash(benchmark::State& s) { exit_report(s, files().big_crash); }
void BM_ExitReport_10MBLineCrash(benchmark::State& s) { exit_report(s, files().long_line); }
void BM_ExitReport_SmallLog(benchmark::State& s) { exit_report(s, files().small_log); }
void BM_ExitReport_200MBLog(benchmark::State& s) { exit_report(s, files().big_log); }
BENCHMARK(BM_ExitReport_SmallCrash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitReport_200MBCrash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitReport_10MBLineCrash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitReport_SmallLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitReport_200MBLog)->Unit(benchmark::kMillisecond);

// The right key opens at the npbind.dat id: the cost is the reading. The
// wrong one adds the 100,000 generated ids.
void key_test(benchmark::State& state, const fs::path& game, const qmr::TrophyKey& key, bool opens) {
    const std::vector<fs::path> folders{game};
    measure(state, [&] {
        const qmr::Status s = qmr::verify_trophy_key(folders, key);
        if (s.ok() != opens) state.SkipWithError("unexpected key test result");
        benchmark::DoNotOptimize(s);
    });
}

void BM_KeyTest_Small(benchmark::State& s) { key_test(s, files().small_game, KEY, true); }
void BM_KeyTest_2GBTrophy(benchmark::State& s) { key_test(s, files().big_game, KEY, true); }
void BM_KeyTest_2GBNpbind(benchmark::State& s) { key_test(s, files().big_npbind, KEY, true); }
void BM_KeyTestWrongKey_Small(benchmark::State& s) { key_test(s, files().small_game, WRONG_KEY, false); }
void BM_KeyTestWrongKey_2GBTrophy(benchmark::State& s) { key_test(s, files().big_game, WRONG_KEY, false); }
BENCHMARK(BM_KeyTest_Small)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyTest_2GBTrophy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyTest_2GBNpbind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyTestWrongKey_Small)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyTestWrongKey_2GBTrophy)->Unit(benchmark::kMillisecond);

}  // namespace
