/*
 * Splits a window of a file into lines while holding one buffer and the kept start of one line.
 * next() takes bytes from the buffer and calls fill() when they are used up, so a long line may
 * reach append() in several pieces. pos_ and end_ bound the bytes not yet taken; fill() overwrites
 * the buffer, so it must be called only when the two are equal.
 */
#include "base/line_reader.h"

#include <algorithm>
#include <cstring>

namespace qmr {

namespace {

constexpr size_t BUFFER_SIZE = 64 * 1024;

}  // namespace

LineReader::LineReader(os::InputFile& file, ByteWindow window, size_t keep, std::string_view watch)
    : file_(file), keep_(keep), watch_(watch) {
    const Result<uint64_t> size = file_.size();
    if (!size) {
        failed_ = true;
        return;
    }
    const uint64_t start = std::min(window.start, *size);
    // Taking the shorter of the length and what is left keeps the sum from overflowing when the
    // length is the default maximum. In a file of 100 bytes, a window from 40 of length 30 ends at
    // 70, and reading starts at 39.
    window_end_ = start + std::min(window.length, *size - start);
    more_after_window_ = window_end_ < *size;
    // From the byte before the window: when it is a line feed, the window
    // starts with a whole line.
    skipping_ = start > 0;
    offset_ = skipping_ ? start - 1 : 0;
    // No more than the window: a small file costs a small buffer.
    buffer_size_ = static_cast<size_t>(std::clamp<uint64_t>(window_end_ - offset_, 1, BUFFER_SIZE));
    buffer_.reset(new char[buffer_size_]);
    line_.reserve(std::min<size_t>(keep_ + 1, 4096));
}

bool LineReader::fill() {
    while (!failed_ && offset_ < window_end_) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(buffer_size_, window_end_ - offset_));
        const Result<size_t> got = file_.read_at(offset_, buffer_.get(), want);
        if (!got) {
            failed_ = true;
            return false;
        }
        if (*got == 0) {  // the file became shorter while it was read
            window_end_ = offset_;
            more_after_window_ = false;
            return false;
        }
        offset_ += *got;
        size_t from = 0;
        if (skipping_) {
            const void* feed = std::memchr(buffer_.get(), '\n', *got);
            if (!feed) continue;
            from = static_cast<size_t>(static_cast<const char*>(feed) - buffer_.get()) + 1;
            skipping_ = false;
        }
        // Only the bytes after the cut line are checked, so a character split by the window's
        // start does not count as malformed.
        utf8_.feed(std::string_view(buffer_.get() + from, *got - from));
        pos_ = from;
        end_ = *got;
        if (pos_ < end_) return true;
    }
    return false;
}

void LineReader::append(std::string_view piece) {
    if (piece.empty()) return;
    if (line_.size() <= keep_) line_.append(piece.substr(0, keep_ + 1 - line_.size()));
    length_ += piece.size();
    last_ = piece.back();
    if (watch_.empty() || watched_) return;
    // The watched text may begin in an earlier piece: look across the seam.
    const size_t m = watch_.size() - 1;
    // With "abc" watched, the pieces "xa" and "bcd" give the overlap "xa" and the seam "xabc",
    // which holds it.
    std::string seam = overlap_;
    seam.append(piece.substr(0, m));
    if (seam.find(watch_) != std::string::npos || piece.find(watch_) != std::string_view::npos) {
        watched_ = true;
        return;
    }
    if (piece.size() >= m) {
        overlap_.assign(piece.substr(piece.size() - m));
    } else {
        overlap_.append(piece);
        if (overlap_.size() > m) overlap_.erase(0, overlap_.size() - m);
    }
}

bool LineReader::next() {
    line_.clear();
    overlap_.clear();
    length_ = 0;
    last_ = 0;
    cut_ = false;
    watched_ = false;
    bool started = false;
    for (;;) {
        if (pos_ == end_ && !fill()) {
            // A last line without a line feed is still returned, but one broken off by a failed
            // read is not.
            if (!started || failed_) return false;
            break;
        }
        started = true;
        const char* begin = buffer_.get() + pos_;
        const void* feed = std::memchr(begin, '\n', end_ - pos_);
        const size_t n = feed ? static_cast<size_t>(static_cast<const char*>(feed) - begin) : end_ - pos_;
        append(std::string_view(begin, n));
        pos_ += n;
        if (feed) {
            ++pos_;
            break;
        }
    }
    if (length_ > 0 && last_ == '\r') {
        --length_;
        if (line_.size() > length_) line_.resize(static_cast<size_t>(length_));
    }
    // Decided after the carriage return is dropped: with 4 bytes kept, "abcd" and a carriage
    // return is not cut.
    cut_ = length_ > keep_;
    if (cut_) line_.resize(keep_);
    return true;
}

// The bytes still pass through fill(), so valid_utf8() takes in the rest of the window too.
void LineReader::skip_to_end() {
    pos_ = end_;
    while (fill()) pos_ = end_;
}

}  // namespace qmr
