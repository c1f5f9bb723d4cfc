// Lines of a text file the game leaves behind (its crash file, its log),
// read a buffer at a time: memory stays small whatever the size of the file
// or of its lines, and only the part of the file asked for is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "base/os.h"
#include "base/text.h"

namespace qmr {

// The bytes of the file to read.
struct ByteWindow {
    uint64_t start = 0;
    uint64_t length = std::numeric_limits<uint64_t>::max();
};

class LineReader {
public:
    // keep: the bytes kept of each line; watch: a text looked for in each
    // whole line, kept part or not. A window that starts inside a line
    // starts after that line: the line it cuts is not read.
    LineReader(os::InputFile& file, ByteWindow window, size_t keep, std::string_view watch = {});

    // Moves to the next line. Lines end at line feeds (a last line may have
    // none), and a carriage return at the end of a line is not part of it.
    // False at the end of the window, or when reading failed.
    bool next();
    // The first `keep` bytes of the line, cut anywhere.
    std::string_view line() const { return line_; }
    // Whether the line is longer than what was kept.
    bool cut() const { return cut_; }
    // Whether the whole line holds the watched text.
    bool watched() const { return watched_; }

    // Reads the rest of the window without looking at its lines.
    void skip_to_end();

    // Whether a read failed: what was read is then not the file's text.
    bool failed() const { return failed_; }
    // Whether every byte read so far is well-formed UTF-8. A character cut
    // off by the end of the window, with more of the file after it, counts
    // as whole; one cut off by the end of the file does not.
    bool valid_utf8() const { return more_after_window_ ? utf8_.valid_so_far() : utf8_.valid(); }

private:
    bool fill();
    void append(std::string_view piece);

    os::InputFile& file_;
    std::unique_ptr<char[]> buffer_;
    size_t buffer_size_ = 0;
    size_t pos_ = 0;
    size_t end_ = 0;
    uint64_t offset_ = 0;      // the next byte of the file to read
    uint64_t window_end_ = 0;  // the first byte not to read
    bool skipping_ = false;    // still inside the line the window's start cut
    bool more_after_window_ = false;
    bool failed_ = false;
    Utf8Checker utf8_;

    size_t keep_;
    std::string watch_;
    std::string line_;
    uint64_t length_ = 0;  // of the whole line
    char last_ = 0;        // the line's last byte
    bool cut_ = false;
    bool watched_ = false;
    std::string overlap_;  // the line's last bytes, for a watched text split between reads
};

}  // namespace qmr
