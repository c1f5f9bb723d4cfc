#include "config/trophy_container.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "base/text.h"

namespace qmr {

namespace {

constexpr size_t HEADER_SIZE = 96;
constexpr uint32_t MAX_ENTRIES = 1024;
// The name, data offset and size, and the flags word after them.
constexpr uint64_t ENTRY_BYTES_READ = 52;
constexpr size_t NAME_SIZE = 32;
// The file is read through a window of this size: a whole table of the
// usual 64-byte entries fits, and entries spread far apart cost one read each.
constexpr size_t FILE_WINDOW = 64 * 1024;

uint64_t read_be(const char* bytes, size_t at, int width) {
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

// Container bytes held in memory.
class MemorySource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    Result<uint64_t> size() const { return static_cast<uint64_t>(bytes_.size()); }
    // n bytes at offset, or null when the bytes end before them.
    Result<const char*> at(uint64_t offset, size_t n) const {
        if (offset > bytes_.size() || n > bytes_.size() - offset) return static_cast<const char*>(nullptr);
        return bytes_.data() + offset;
    }

private:
    std::string_view bytes_;
};

// Container bytes in a file, read a window at a time when asked for.
class FileSource {
public:
    explicit FileSource(os::InputFile& file)
        : file_(file),
          size_(file.size()),
          // No larger than the file: a small file costs a small window.
          window_size_(static_cast<size_t>(
              std::clamp<uint64_t>(size_ ? *size_ : FILE_WINDOW, HEADER_SIZE, FILE_WINDOW))),
          window_(new char[window_size_]) {}
    Result<uint64_t> size() const { return size_; }
    // n bytes at offset (n is at most a header), or null when the file ends
    // before them.
    Result<const char*> at(uint64_t offset, size_t n) {
        if (offset < start_ || offset - start_ > length_ || n > length_ - (offset - start_)) {
            const Result<size_t> got = file_.read_at(offset, window_.get(), window_size_);
            if (!got) return got.error();
            start_ = offset;
            length_ = *got;
            if (n > length_) return static_cast<const char*>(nullptr);
        }
        return window_.get() + (offset - start_);
    }

private:
    os::InputFile& file_;
    Result<uint64_t> size_;
    size_t window_size_;
    std::unique_ptr<char[]> window_;
    uint64_t start_ = 0;
    size_t length_ = 0;
};

template <class Source>
Result<std::vector<TrophyEntryPlace>> read_places(Source& source) {
    std::vector<TrophyEntryPlace> places;
    const Result<const char*> header = source.at(0, HEADER_SIZE);
    if (!header) return header.error();
    const Result<uint64_t> file_size = source.size();
    if (!file_size) return file_size.error();
    if (!*header || *file_size < HEADER_SIZE) return places;
    if (std::string_view(*header, 4) != std::string_view("\xDC\xA2\x4D\x00", 4)) return places;
    const auto count = static_cast<uint32_t>(read_be(*header, 16, 4));
    const uint64_t entry_size = std::max<uint64_t>(read_be(*header, 20, 4), 64);
    for (uint32_t i = 0; i < std::min(count, MAX_ENTRIES); ++i) {
        // At most 95 + 1023 * (2^32 - 1) + 52: no overflow in 64 bits.
        const uint64_t start = HEADER_SIZE + i * entry_size;
        if (start + ENTRY_BYTES_READ > *file_size) break;
        const Result<const char*> entry = source.at(start, ENTRY_BYTES_READ);
        if (!entry) return entry.error();
        if (!*entry) break;  // the file became shorter while it was read
        const std::string_view raw_name(*entry, NAME_SIZE);
        const uint64_t offset = read_be(*entry, 32, 8);
        const uint64_t size = read_be(*entry, 40, 8);
        const uint64_t end = size > std::numeric_limits<uint64_t>::max() - offset
                                 ? std::numeric_limits<uint64_t>::max()
                                 : offset + size;
        if (end > *file_size) continue;
        places.push_back({sanitize_utf8(raw_name.substr(0, raw_name.find('\0'))), offset, size});
    }
    return places;
}

}  // namespace

std::vector<TrophyEntry> read_trophy_container(std::string_view bytes) {
    MemorySource source(bytes);
    Result<std::vector<TrophyEntryPlace>> places = read_places(source);
    std::vector<TrophyEntry> entries;
    if (!places) return entries;  // bytes in memory cannot fail to be read
    entries.reserve(places->size());
    for (TrophyEntryPlace& p : *places) {
        entries.push_back({std::move(p.name), bytes.substr(static_cast<size_t>(p.offset), static_cast<size_t>(p.size))});
    }
    return entries;
}

Result<std::vector<TrophyEntryPlace>> read_trophy_table(os::InputFile& file) {
    FileSource source(file);
    return read_places(source);
}

}  // namespace qmr
