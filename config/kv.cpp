/*
 * Reads, edits and saves "key = value" text while leaving comments, blank lines and unknown keys
 * as they are. A document is just its lines: no parsed copy is kept, and the lookups and edits run
 * parse_pair on the lines again, so they agree on what counts as a pair. Keys match without regard
 * to case. Text comes in through read_document, is changed by the setters, and goes out through
 * document_text and write_atomically.
 */
#include "config/kv.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include "base/files.h"
#include "base/os.h"
#include "base/text.h"
#include "texts/texts.h"

namespace qmr {

Result<KvDocument> read_document(const Path& path, uint64_t max_bytes) {
    auto file = os::InputFile::open(path);
    if (!file) return file.error();
    // An open that succeeds without a file gives an empty document, not an error.
    if (!*file) return KvDocument{};
    const Error too_large{Message{Text::too_large}};
    const Result<uint64_t> size = (*file)->size();
    if (!size) return size.error();
    if (*size > max_bytes) return too_large;
    // Read in pieces, never past the limit: the file may grow meanwhile.
    std::string bytes;
    // The reservation is capped by MAX_DOCUMENT_BYTES even when the caller allows a larger limit.
    bytes.reserve(static_cast<size_t>(std::min(*size, MAX_DOCUMENT_BYTES)));
    char buffer[65536];
    for (;;) {
        const Result<size_t> got = (*file)->read(buffer, sizeof buffer);
        if (!got) return got.error();
        if (*got == 0) break;
        if (bytes.size() + *got > max_bytes) return too_large;
        bytes.append(buffer, *got);
    }
    // Checked on the whole text, since a character of several bytes may be split between two
    // reads.
    if (!is_valid_utf8(bytes)) return Error{Message{Text::not_utf8}};
    return document_from_text(bytes);
}

// A final line feed ends the last line and does not start another: both "a\nb" and "a\nb\n" give
// two lines, and empty text gives none.
KvDocument document_from_text(std::string_view text) {
    KvDocument doc;
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        const size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::string_view line = text.substr(start, end - start);
        // Every carriage return before the terminator goes, so a, CR, CR, LF is "a".
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        doc.lines.emplace_back(line);
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return doc;
}

// The first '=' splits the line, so "Key = a=b" gives key and a=b. A '#' starts a comment only at
// the front of the line; later it belongs to the value. The key is lower-cased, the value keeps
// its case.
std::optional<KvPair> parse_pair(std::string_view line) {
    const std::string_view trimmed = trim_white_space(line);
    if (trimmed.empty() || trimmed.front() == '#') return std::nullopt;
    const size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KvPair{ascii_lower(trim_white_space(trimmed.substr(0, eq))),
                  std::string(trim_white_space(trimmed.substr(eq + 1)))};
}

bool has_pairs(const KvDocument& doc) {
    for (const std::string& line : doc.lines)
        if (parse_pair(line)) return true;
    return false;
}

namespace {

bool is_line_of(std::string_view line, std::string_view lower_key) {
    const auto pair = parse_pair(line);
    return pair && pair->key == lower_key;
}

// "key = value", or "key =" for an empty value (no trailing blank).
std::string kv_line(std::string_view key, std::string_view value) {
    std::string line(key);
    line += value.empty() ? " =" : " = ";
    line += value;
    return line;
}

}  // namespace

void set_value(KvDocument& doc, std::string_view key, std::string_view value) {
    const std::string lower = ascii_lower(key);
    std::string line = kv_line(key, value);

    std::vector<size_t> found;
    for (size_t i = 0; i < doc.lines.size(); ++i)
        if (is_line_of(doc.lines[i], lower)) found.push_back(i);
    if (found.empty()) {
        doc.lines.push_back(std::move(line));
        return;
    }
    doc.lines[found.front()] = std::move(line);
    for (size_t i = found.size(); i-- > 1;)
        doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(found[i]));
}

void remove_key(KvDocument& doc, std::string_view key) {
    const std::string lower = ascii_lower(key);
    std::erase_if(doc.lines, [&](const std::string& line) { return is_line_of(line, lower); });
}

void set_values(KvDocument& doc, const std::vector<KvValue>& values) {
    // The single pass gives set_value's result only for keys that read back
    // as themselves and differ from each other, which every key of ours does;
    // any other list takes the slow road, one key at a time.
    std::unordered_map<std::string, size_t> index;
    bool plain = true;
    for (size_t i = 0; i < values.size() && plain; ++i) {
        // A key such as "a=b" reads back as "a", one starting with '#' as no pair, and a repeated
        // key fails the emplace; each leads to the slow road, where the later of two equal keys
        // wins.
        const auto pair = parse_pair(values[i].key + " = x");
        plain = pair && pair->key == ascii_lower(values[i].key) && index.emplace(pair->key, i).second;
    }
    if (!plain) {
        for (const KvValue& entry : values) {
            if (entry.value)
                set_value(doc, entry.key, *entry.value);
            else
                remove_key(doc, entry.key);
        }
        return;
    }

    std::vector<bool> placed(values.size(), false);
    std::vector<std::string> lines;
    lines.reserve(doc.lines.size() + values.size());
    for (std::string& line : doc.lines) {
        const auto pair = parse_pair(line);
        const auto found = pair ? index.find(pair->key) : index.end();
        if (found == index.end()) {
            // Moving out of doc.lines is fine because the whole list is replaced at the end.
            lines.push_back(std::move(line));
            continue;
        }
        const KvValue& entry = values[found->second];
        // The key's first line takes the value; its later lines go, and a
        // key to remove loses all of them.
        if (entry.value && !placed[found->second]) lines.push_back(kv_line(entry.key, *entry.value));
        placed[found->second] = true;
    }
    // Keys that had no line are appended in the order of values, as repeated set_value calls would
    // do.
    for (size_t i = 0; i < values.size(); ++i)
        if (!placed[i] && values[i].value) lines.push_back(kv_line(values[i].key, *values[i].value));
    doc.lines = std::move(lines);
}

// Lines are joined with CR LF and closed with one more. An empty document therefore becomes a
// single terminator, which reads back as one empty line.
std::string document_text(const KvDocument& doc) {
    std::string text;
    size_t size = 2;
    for (const std::string& line : doc.lines) size += line.size() + 2;
    text.reserve(size);
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        if (i) text += "\r\n";
        text += doc.lines[i];
    }
    text += "\r\n";
    return text;
}

Status write_atomically(const Path& path, std::string_view bytes) {
    const Path parent = path.parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        files::create_directories(parent, ec);
        if (ec) return Error{os::error_text(ec)};
    }
    Path temp = path;
    temp += ".tmp";
    // The flushed write must succeed before the replacement: if it fails, the file at path has not
    // been touched. The temporary file sits beside its target, as settings.txt.tmp does for
    // settings.txt.
    if (Status s = os::write_file_flushed(temp, bytes); !s) return s;
    return os::replace_file(temp, path);
}

}  // namespace qmr
