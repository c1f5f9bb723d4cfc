/*
 * Gathers facts about the game files and the last session, and lays them out with the other facts
 * as a plain-text report in English. Each section function appends to one shared Report, so the
 * order of the calls in support_report is the order of the sections. Text from the machine has to
 * pass through without_private_names: field and quote see to that themselves, while line writes
 * what it is given, so its callers wrap such text in r.p() first. The reading functions fill plain
 * structs, and an empty optional in them becomes words such as "none" or "unknown" only when the
 * report is written.
 */
#include "launcher/model/support_report.h"

#include <algorithm>

#include "base/os.h"
#include "base/file_query.h"
#include "base/path.h"
#include "base/text.h"
#include "config/trophy.h"
#include "launcher/graphics/driver_version.h"
#include "launcher/files/exit_codes.h"
#include "launcher/model/game_files_model.h"
#include "texts/texts.h"

namespace qmr {

namespace {

// Letters, digits, "_" and every byte of a character beyond ASCII: what a
// name must not touch on either side to be a whole word.
bool is_word_byte(char c) {
    // char may be signed; without the cast, bytes from 0x80 up would be negative and fail the last
    // test.
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}

// Changes one byte into one byte, so positions in the text and in the name stay in step.
// Characters beyond ASCII are compared exactly, without regard to case.
char fold(char c, bool slashes) {
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if (slashes && c == '/') return '\\';
    return c;
}

// Replaces each occurrence of `name` (A-Z in any case; with `slashes`, "/"
// and "\" alike) that is not part of a longer word.
std::string replace_name(std::string_view text, std::string_view name, std::string_view mark, bool slashes) {
    // An empty name has no front or back to look at, and a match of length 0 would not move i
    // forward.
    if (name.empty()) return std::string(text);
    // A side is checked for a longer word only where the name itself has a word byte at that end.
    // "pc1" is replaced in "pc1.log" but not in "pc12"; a name that ends in a backslash may be
    // followed by anything.
    const bool word_start = is_word_byte(name.front());
    const bool word_end = is_word_byte(name.back());
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        // The length test comes first because the loop below reads text[i + k] for the whole name.
        // The byte before is taken from the source text, not from out, so an earlier replacement
        // does not affect the word test.
        bool match = text.size() - i >= name.size() && (!word_start || i == 0 || !is_word_byte(text[i - 1]));
        for (size_t k = 0; match && k < name.size(); ++k) match = fold(text[i + k], slashes) == fold(name[k], slashes);
        const size_t end = i + name.size();
        if (match && word_end && end < text.size() && is_word_byte(text[end])) match = false;
        if (match) {
            // Scanning goes on behind the match, so the mark is not itself searched in this pass.
            out += mark;
            i = end;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Stops at three characters so that a drive root such as "C:\" keeps its backslash. Without the
// trailing separator the folder matches both on its own and in front of a file name.
std::string_view trimmed_folder(std::string_view path) {
    while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.remove_suffix(1);
    return path;
}

// The report is built line by line; every text from the machine goes
// through `p` before it joins.
class Report {
public:
    // Only a reference is kept, so names must outlive the Report.
    explicit Report(const PrivateNames& names) : names_(names) {}

    std::string p(std::string_view text) const { return without_private_names(text, names_); }

    // The blank line separates sections, and is left out when the heading is the first text.
    void heading(std::string_view title) {
        if (!text_.empty()) text_ += "\r\n";
        line("== " + std::string(title) + " ==");
    }
    // Does not replace private names. Line breaks are made uniform: "a\nb" comes out as
    // "a\r\nb\r\n", and a text that ends in "\n" gives one more, empty line.
    void line(std::string_view text) {
        // A line from the machine may hold line breaks of its own.
        size_t start = 0;
        for (;;) {
            const size_t feed = text.find('\n', start);
            std::string_view piece = text.substr(start, feed == std::string_view::npos ? std::string_view::npos
                                                                                       : feed - start);
            // Otherwise a text with "\r\n" breaks would come out with "\r\r\n".
            if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
            text_ += piece;
            text_ += "\r\n";
            if (feed == std::string_view::npos) break;
            start = feed + 1;
        }
    }
    // "label: value", the value private.
    void field(std::string_view label, std::string_view value) { line(std::string(label) + ": " + p(value)); }
    // Lines quoted from a file, indented, private.
    void quote(std::string_view text) {
        size_t start = 0;
        // With <= an empty text still gives one indented line, and so does the empty rest after a
        // final line break.
        while (start <= text.size()) {
            const size_t feed = text.find('\n', start);
            const std::string_view piece = text.substr(start, feed == std::string_view::npos ? std::string_view::npos
                                                                                             : feed - start);
            // A "\r" left at the end of the piece is dropped by line().
            line("    " + p(piece));
            if (feed == std::string_view::npos) break;
            start = feed + 1;
        }
    }

    // Moves the text out, so it has to be the last call on a Report.
    std::string take() { return std::move(text_); }

private:
    const PrivateNames& names_;
    std::string text_;
};

std::string yes_no(bool value) { return value ? "yes" : "no"; }

// "1 core", "8 cores".
std::string counted(uint64_t n, std::string_view thing) {
    std::string text = std::to_string(n);
    text += ' ';
    text += thing;
    // Zero takes the plural too, and the "s" is simply appended, so thing must be a word with a
    // regular plural.
    if (n != 1) text += 's';
    return text;
}

// Pads with zeros to at least `digits` but does not cut a larger value: 5 gives "0x0005" and
// 0x10005 gives "0x10005". The digits come out lowest first, so each is inserted at the front.
std::string hex(uint32_t value, int digits = 4) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), DIGITS[value & 0xF]);
        value >>= 4;
        --digits;
    } while (value || digits > 0);
    return "0x" + out;
}

// "15.6 GiB": one decimal, truncated.
std::string gibibytes(uint64_t bytes) {
    // The divisor is a tenth of a GiB, rounded down to 107374182 bytes. 16 GiB is 17179869184
    // bytes, which gives 160 tenths and so "16.0 GiB".
    const uint64_t tenths = bytes / (1024ull * 1024 * 1024 / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " GiB";
}

std::string_view layout_text(LayoutKind kind) {
    switch (kind) {
        case LayoutKind::SourceTree: return "source tree (a developer's checkout)";
        case LayoutKind::Portable: return "portable (QMR_HOME or portable.txt)";
        case LayoutKind::PerUser: return "per-user (APPDATA and LOCALAPPDATA)";
    }
    // Reached only by a value that none of the cases names.
    return "unknown";
}

std::string folder_kind_text(const GameCheck& check) {
    const std::string_view region = region_name(check.region);
    // The space belongs to the release text, so that without a region name no double space is left
    // in the sentence.
    const std::string release = region.empty() ? std::string() : " (" + std::string(region) + ")";
    switch (check.kind) {
        case FolderKind::BaseGame: return "the game" + release + " " + std::string(GAME_VERSION);
        case FolderKind::UpdateOnly: return "the update" + release + " " + std::string(UPDATE_VERSION);
        case FolderKind::GameWithUpdate:
            return "the game" + release + " " + std::string(GAME_VERSION) + " with the update " +
                   std::string(UPDATE_VERSION) + " copied into it";
        case FolderKind::NotRecognised: return "not recognised";
        case FolderKind::NoGameFiles: return "no game files";
    }
    return "unknown";
}

void launcher_part(Report& r, const LauncherFacts& f) {
    r.heading("Launcher");
    r.field("Version", f.product);
    r.field("Executable version", f.file_version.empty() ? "no version resource" : f.file_version);
    r.field("Layout", layout_text(f.layout.kind));
    r.field("Install folder", display_path(f.layout.install_dir));
    r.field("User folder", display_path(f.layout.user_dir));
    r.field("Local folder", display_path(f.layout.local_dir));
}

void windows_part(Report& r, const WindowsFacts& f) {
    r.heading("Windows");
    r.field("Version", "Windows " + std::to_string(f.major) + "." + std::to_string(f.minor) + " build " +
                           std::to_string(f.build) + (f.is_64bit ? ", 64-bit" : ", 32-bit"));
    r.field("UI language", f.ui_language.empty() ? "unknown" : f.ui_language);
    // Both lines appear only under Wine; support_report uses the same wine_version to tell
    // graphics_part which host the driver belongs to.
    if (f.wine_version) {
        r.field("Runs under", "Wine " + *f.wine_version);
        r.field("Host system", f.wine_host.value_or("unknown"));
    }
}

void processor_part(Report& r, const ProcessorFacts& f) {
    r.heading("Processor and memory");
    std::string cpu = f.brand.empty() ? "unknown" : f.brand;
    // A count of 0 is left out rather than shown as "0 cores". With both counts the line reads
    // like "<brand>, 8 cores, 16 logical processors".
    if (f.cores) cpu += ", " + counted(f.cores, "core");
    if (f.logical_processors) cpu += ", " + counted(f.logical_processors, "logical processor");
    r.field("Processor", cpu);
    r.field("Instruction sets",
            "SSE4.2 " + yes_no(f.sse42) + ", AVX " + yes_no(f.avx) + ", AVX2 " + yes_no(f.avx2));
    // A total of 0 stands for a size that could not be told, so the free memory is not shown then
    // either.
    r.field("Memory", f.memory_total ? gibibytes(f.memory_total) + " total, " + gibibytes(f.memory_free) + " free"
                                     : std::string("unknown"));
}

void graphics_part(Report& r, const VulkanFacts& f, bool under_wine) {
    r.heading("Graphics cards");
    // At most one of these lines is written, and the missing answer is tested before error and
    // cards, which say something only once the probe has answered. Any outcome other than hung or
    // crashed ends in the general "has not answered" line.
    if (!f.answered && f.probe == ProbeOutcome::hung) {
        r.line("The graphics driver did not answer the launcher's Vulkan probe in time; the probe was ended.");
    } else if (!f.answered && f.probe == ProbeOutcome::crashed) {
        r.line("The launcher's Vulkan probe crashed in the graphics driver or a layer (exit code " +
               exit_code_text(f.probe_exit_code) + ").");
    } else if (!f.answered) {
        r.line("The graphics driver has not answered the launcher's Vulkan probe.");
    } else if (f.error) {
        r.field("Vulkan cannot be used", words(*f.error));
    } else if (f.cards.empty()) {
        r.line("Vulkan lists no graphics card.");
    }
    const DriverHost host = under_wine ? DriverHost::other : DriverHost::windows;
    for (size_t i = 0; i < f.cards.size(); ++i) {
        const CardFacts& card = f.cards[i];
        // line() does not hide names, so the card's name goes through p() here, as the verdict
        // does below.
        r.line(std::to_string(i + 1) + ". " + r.p(card.name));
        const std::string_view vendor = vendor_name(card.vendor_id);
        r.line("   Vendor " + hex(card.vendor_id) + (vendor.empty() ? "" : " (" + std::string(vendor) + ")") +
               ", device " + hex(card.device_id));
        // The raw number follows the decoded version, padded to eight hexadecimal digits, so that
        // a reader can still decode it by hand.
        r.line("   Driver " + driver_version_text(card.vendor_id, card.driver_version, host) + " (" +
               hex(card.driver_version, 8) + ")");
        r.line("   Vulkan " + vulkan_version_text(card.api_version));
        r.line("   Verdict: " + (card.problem ? r.p(*card.problem) : std::string("can run the game")));
    }

    r.heading("Vulkan loader");
    // "not known yet" is kept for a probe that is still running; a report made later may hold the
    // version. After an answer without a version, an error decides between "none usable" and 1.0.
    if (!f.answered)
        r.field("Version", f.probe == ProbeOutcome::running ? "not known yet" : "unknown");
    else if (f.loader_version)
        r.field("Version", vulkan_version_text(*f.loader_version));
    else
        r.field("Version", f.error ? "none usable" : "1.0 (it cannot tell its version)");

    r.heading("Vulkan implicit layers");
    if (f.implicit_layers.empty()) r.line("None installed.");
    for (const ImplicitLayer& layer : f.implicit_layers) {
        const std::vector<std::string> names = layer_names(layer);
        // Registry place and state belong to the manifest, so the same text is repeated behind
        // each layer name the manifest gives.
        std::string state = layer.registry + (layer.enabled ? ", enabled" : ", disabled");
        if (layer.state == ManifestState::missing) state += ", manifest missing";
        if (layer.state == ManifestState::unreadable) state += ", manifest unreadable";
        for (size_t i = 0; i < names.size(); ++i) {
            std::string entry = "- " + r.p(names[i]) + " (" + state + ")";
            // layer.layers is indexed only for a manifest that is present; there it must have at
            // least as many elements as names.
            if (layer.state == ManifestState::present && !layer.layers[i].description.empty())
                entry += ": " + r.p(layer.layers[i].description);
            r.line(entry);
        }
        r.line("  Manifest: " + r.p(layer.manifest));
    }
}

void monitors_part(Report& r, const std::vector<MonitorFacts>& monitors) {
    r.heading("Monitors");
    if (monitors.empty()) r.line("Windows reports no monitor.");
    for (size_t i = 0; i < monitors.size(); ++i) {
        const MonitorInfo& m = monitors[i].monitor;
        // Monitors are numbered from 1, as the graphics cards are.
        std::string first = std::to_string(i + 1) + ". " + r.p(m.device_name);
        if (!m.monitor_name.empty()) first += " (" + r.p(m.monitor_name) + ")";
        if (m.is_primary) first += ", primary";
        r.line(first);
        // A dpi of 0 is written as unknown. The desktop size and the work area are both given, as
        // the work area can be smaller than the desktop.
        r.line("   Desktop " + std::to_string(m.desktop_width) + "x" + std::to_string(m.desktop_height) + " @ " +
               std::to_string(m.desktop_refresh) + " Hz, " +
               (monitors[i].dpi ? std::to_string(monitors[i].dpi) + " DPI" : std::string("DPI unknown")) + ", " +
               counted(m.modes.size(), "usable mode") + ", work area " + std::to_string(m.work_width) + "x" +
               std::to_string(m.work_height));
    }
}

// Writes one line for a folder that is not set and two for one that is. The indent of the second
// label shows that it belongs to the folder above.
void folder_lines(Report& r, std::string_view label, const std::optional<FolderFacts>& folder) {
    if (!folder) {
        r.field(label, "none");
        return;
    }
    r.field(label, display_path(folder->folder) + " (" + folder_kind_text(folder->check) + ")");
    std::string archives;
    // The separator goes before each name but the first, so two names give "a, b" and none leaves
    // the text empty for the check below.
    for (const std::string& name : folder->language_archives) archives += (archives.empty() ? "" : ", ") + name;
    r.field("  Language archives", archives.empty() ? "none" : archives);
}

void game_files_part(Report& r, const GameFilesFacts& f) {
    r.heading("Game files");
    r.line("Status:");
    // quote() keeps the lines of the status apart and hides private names in each of them.
    r.quote(f.status.empty() ? "(empty)" : f.status);
    folder_lines(r, "Game folder", f.game);
    folder_lines(r, "Update folder", f.update);
    // Only whether a key is stored is written, not the key.
    r.field("Trophy key", f.trophy_key_stored ? "stored" : "not stored");
}

void changes_part(Report& r, std::string_view title, const std::vector<std::string>& lines) {
    r.heading(title);
    if (lines.empty()) r.line("None: every value is the default.");
    // A setting can hold a folder, so these lines need p() as well.
    for (const std::string& line : lines) r.line(r.p(line));
}

void session_part(Report& r, const SessionFacts& f) {
    r.heading("Last game session");
    // The exit code is known only to a launcher that watched the game, so it is shown apart from
    // the session folder and may be there without one.
    if (f.last_exit_code) {
        std::string code = exit_code_text(*f.last_exit_code);
        // A code without a known meaning is written as the number alone.
        if (const auto meaning = exit_code_meaning(*f.last_exit_code))
            code += " (" + std::string(meaning->name) + "): " + std::string(meaning->sentence);
        r.field("Exit code", code);
    } else {
        r.field("Exit code", "not known (no game was watched to its end since the launcher started)");
    }
    if (f.running_game) r.field("Game running now", "yes, process " + std::to_string(*f.running_game));
    r.field("Logs folder", display_path(f.logs_dir));
    if (!f.session_name) {
        r.field("Session folder", "none");
    } else {
        r.field("Session folder", *f.session_name);
        r.field("crash.txt", f.crash_file ? "present" : "absent");
        // Says where the quoted lines come from; when neither file could be read, this line stands
        // alone and the quoting below is skipped.
        switch (f.details.source) {
            case DetailsSource::crash_file: r.line("First lines of crash.txt:"); break;
            case DetailsSource::log: r.line("Last error lines of qmr.log:"); break;
            case DetailsSource::none: r.line("Neither crash.txt nor qmr.log could be read."); break;
        }
        if (f.details.source != DetailsSource::none) {
            if (f.details.text.empty())
                r.line("    (none)");
            else
                r.quote(f.details.text);
        }
    }
    const RunningMarkerFacts& m = f.running;
    // Returns early, so the code below may rely on a marker that is there.
    if (!m.present) {
        r.field("running.txt", "absent (the last session ended normally, or none was started)");
        return;
    }
    std::string state;
    switch (m.parsed.state) {
        case MarkerState::Pid:
            // process_alive is tested first, because id_reused says something only about a process
            // that is running.
            state = "process " + std::to_string(m.parsed.pid) +
                    (!m.process_alive ? " has ended"
                     : m.id_reused    ? " is another program, started after the marker was written"
                                      : " is running");
            break;
        case MarkerState::Unusable: state = "no usable pid line"; break;
        // The marker is known to be there at this point, so Absent means that its contents could
        // not be read.
        case MarkerState::Absent: state = "unreadable"; break;
    }
    r.field("running.txt", "present, " + state);
    for (const std::string& line : m.lines) r.line("    " + r.p(line));
}

}  // namespace

// Each pass works on the result of the one before, and the profile folder has to come first: its
// path often contains the user name, and once that was replaced the path would no longer match.
// Only this pass treats "/" and "\" alike, as only this name is a path.
std::string without_private_names(std::string_view text, const PrivateNames& names) {
    std::string out = replace_name(text, trimmed_folder(names.profile_dir), PROFILE_MARK, true);
    out = replace_name(out, names.user_name, USER_NAME_MARK, false);
    out = replace_name(out, names.computer_name, COMPUTER_NAME_MARK, false);
    // Only a value of the full 32 characters is replaced; a shorter one could also be an ordinary
    // word elsewhere in the report.
    if (names.trophy_key.size() == 32) out = replace_name(out, names.trophy_key, TROPHY_KEY_MARK, false);
    return out;
}

GameFilesFacts read_game_files_facts(const Settings& settings, const FolderLayout& layout, std::string status) {
    GameFilesFacts facts;
    facts.status = std::move(status);
    // The suffix stands between the language code and the extension: "" gives "velko_<code>.psarc"
    // for the game, "p" gives "velko_<code>p.psarc" for the update. The same suffix is used for
    // the search and for the name, so the two agree.
    auto folder_facts = [](const Path& folder, std::string_view suffix) {
        FolderFacts f{folder, inspect_folder(folder), {}};
        for (const LanguageFound& found : languages_present(folder, suffix))
            f.language_archives.push_back("velko_" + std::string(found.code) + std::string(suffix) + ".psarc");
        return f;
    };
    // A folder that is not set leaves its fact empty, which folder_lines writes as "none".
    if (settings.game_dir) facts.game = folder_facts(*settings.game_dir, "");
    if (settings.update_dir) facts.update = folder_facts(*settings.update_dir, "p");
    // The key is loaded only to see whether there is one; its value is not kept in the facts.
    facts.trophy_key_stored = load_trophy_key(layout.user_dir).has_value();
    return facts;
}

SessionFacts read_session_facts(const FolderLayout& layout) {
    SessionFacts facts;
    facts.logs_dir = logs_dir(layout);
    // Without a session folder session_name stays empty, and session_part then leaves out
    // everything about crash.txt and the log.
    if (const auto session = latest_session_dir(facts.logs_dir)) {
        facts.session_name = display_path(session->filename());
        facts.crash_file = exists_at(*session / "crash.txt");
        facts.details = session_details(*session);
    }
    // The marker is a few bytes; only its start is shown, as read_running_marker reads it.
    constexpr size_t MARKER_BYTES = 64 * 1024;
    // Together with the 200 characters allowed for each line, this bounds what a damaged or
    // overlong marker can add to the report.
    constexpr size_t MARKER_LINES = 5;
    const Path marker = running_marker(layout);
    const auto bytes = os::read_file_start(marker, MARKER_BYTES);
    // Two levels have to hold a value, the read itself and the bytes it found; otherwise the check
    // at the end still tells an unreadable marker from a missing one.
    if (bytes && *bytes) {
        RunningMarkerFacts& m = facts.running;
        m.present = true;
        const std::string text = sanitize_utf8(**bytes);
        // rest and line are views into text, so text must stay unchanged until the loop is done.
        std::string_view rest = text;
        while (!rest.empty() && m.lines.size() < MARKER_LINES) {
            const size_t feed = rest.find('\n');
            std::string_view line = rest.substr(0, feed);
            // Without another line break the whole rest is consumed, which ends the loop. "a\r\nb"
            // gives "a" and "b", and a final line break adds no empty line here.
            rest.remove_prefix(feed == std::string_view::npos ? rest.size() : feed + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            m.lines.emplace_back(first_chars(line, 200));
        }
        // The file is read a second time so that the state and the pid come from the same parser
        // the launcher uses elsewhere.
        m.parsed = read_running_marker(marker);
        // The process is looked up only when the marker held a usable pid; otherwise parsed.pid
        // means nothing.
        m.process_alive = m.parsed.state == MarkerState::Pid && os::process_alive(m.parsed.pid);
        // The same rule as the launcher's own check at start.
        m.id_reused = m.process_alive && !may_be_marker_process(os::process_start_time(m.parsed.pid),
                                                                os::modification_time(marker));
    } else if (exists_at(marker)) {
        facts.running.present = true;  // there, but it cannot be read
    }
    return facts;
}

namespace {

// Lists the entries of values, in their order, whose key is missing from defaults or whose value
// differs there. A key found only in defaults is not listed. With a default of 100, a key "x" set
// to 80 gives "x = 80"; an entry without a value gives "x =".
std::vector<std::string> changed(const std::vector<KvValue>& values, const std::vector<KvValue>& defaults) {
    std::vector<std::string> lines;
    for (const KvValue& v : values) {
        const auto d = std::find_if(defaults.begin(), defaults.end(), [&](const KvValue& x) { return x.key == v.key; });
        if (d != defaults.end() && d->value == v.value) continue;
        lines.push_back(v.key + " =" + (v.value ? " " + *v.value : std::string()));
    }
    return lines;
}

}  // namespace

std::vector<std::string> changed_settings(const Settings& settings) {
    // Both sides go through settings_values, so the comparison is between texts written in the
    // same form.
    return changed(settings_values(settings), settings_values(default_settings()));
}

std::vector<std::string> changed_bindings(const InputConfig& bindings) {
    return changed(bindings_values(bindings), bindings_values(default_bindings()));
}

std::string support_report(const ReportFacts& f) {
    // Whoever helps the player reads English: the texts the report borrows
    // from the window (a broken layer's name, ...) are made in English here,
    // whatever the launcher's language.
    const ScopedTextLanguage english(lang::english);
    // Keeps a reference into f, which lives until the report is returned.
    Report r(f.private_names);
    r.line("Quillmoor PC port support report");
    // Names the marks from the same constants that the replacement writes, so the explanation
    // cannot drift from the report.
    r.line("The user name, the profile folder and the computer name are replaced by " + std::string(USER_NAME_MARK) +
           ", " + std::string(PROFILE_MARK) + " and " + std::string(COMPUTER_NAME_MARK) +
           "; the trophy key is never included.");
    launcher_part(r, f.launcher);
    windows_part(r, f.windows);
    processor_part(r, f.processor);
    graphics_part(r, f.vulkan, f.windows.wine_version.has_value());
    monitors_part(r, f.monitors);
    game_files_part(r, f.game_files);
    changes_part(r, "Settings that differ from the defaults", f.changed_settings);
    changes_part(r, "Key bindings that differ from the defaults", f.changed_bindings);
    session_part(r, f.session);
    // The text is moved out before english goes out of scope; from then on text() is no longer
    // held to English.
    return r.take();
}

// Covers the four results of copying and saving separately. It is called outside the English scope
// of support_report, so the sentence is in the launcher's language, with the error's words only
// where saving failed.
std::string report_status_text(bool copied, const Path& file, const std::optional<Error>& save_error) {
    const std::string path = display_path(file);
    if (copied && !save_error) return text(Text::report_copied, {{"path", path}});
    if (!save_error) return text(Text::report_not_copied, {{"path", path}});
    return text(copied ? Text::report_copied_not_saved : Text::report_not_copied_not_saved,
                {{"path", path}, {"error", words(*save_error)}});
}

}  // namespace qmr
