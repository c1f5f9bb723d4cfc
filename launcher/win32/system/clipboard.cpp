/*
 * Converts the text to UTF-16, copies it into a movable global block and hands that block to the
 * clipboard. The block is filled before the clipboard is opened, so other programs are shut out
 * only for the emptying and the handover. Scope objects free the block and close the clipboard on
 * the early returns.
 */
#include "launcher/win32/system/clipboard.h"

#include <cstring>
#include <memory>
#include <string>

#include "base/utf16.h"

namespace qmr::win32 {

namespace {

struct GlobalFreer {
    void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};
using ScopedGlobal = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, GlobalFreer>;

class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) {
        // Clipboard managers and remote-desktop clients open it for a moment
        // after every change; a few short tries get past them.
        for (int attempt = 0; attempt < 5 && !open_; ++attempt) {
            open_ = OpenClipboard(owner) != FALSE;
            // Five failed tries keep the calling thread here for about 50 ms.
            if (!open_) Sleep(10);
        }
    }
    ~OpenClipboardScope() {
        if (open_) CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace

bool copy_to_clipboard(HWND owner, std::string_view utf8) {
    const std::wstring text = widen(utf8);
    // CF_UNICODETEXT ends at a zero, so "abc" takes (3 + 1) * 2 = 8 bytes.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    ScopedGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) return false;
    void* locked = GlobalLock(memory.get());
    if (!locked) return false;
    std::memcpy(locked, text.c_str(), bytes);
    GlobalUnlock(memory.get());

    const OpenClipboardScope clipboard(owner);
    if (!clipboard || !EmptyClipboard()) return false;
    // Ownership passes only on success; after a failure the block is still ours and is freed on
    // return.
    if (!SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
    memory.release();  // the system's now
    return true;
}

}  // namespace qmr::win32
