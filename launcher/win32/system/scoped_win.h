// Owners of Win32 resources, all in one place: each frees its resource when
// it goes out of scope, none can be copied, so no path can forget a close or
// close twice.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace qmr::win32 {

struct HandleCloser {
    void operator()(HANDLE h) const {
        if (h && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};
// A kernel handle (process, thread, file, event).
using ScopedHandle = std::unique_ptr<void, HandleCloser>;

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
// A GDI object this program created (font, brush, pen, bitmap).
template <class T>
using ScopedGdiObject = std::unique_ptr<std::remove_pointer_t<T>, GdiObjectDeleter>;
using ScopedFont = ScopedGdiObject<HFONT>;

struct ModuleFreer {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
// A DLL loaded at run time.
using ScopedModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFreer>;

struct LocalFreer {
    void operator()(void* memory) const { LocalFree(memory); }
};
// Memory the system allocated with LocalAlloc for us (CommandLineToArgvW).
template <class T>
using ScopedLocal = std::unique_ptr<T, LocalFreer>;

// A window's device context, given back to that window.
class ScopedWindowDc {
public:
    explicit ScopedWindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~ScopedWindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    ScopedWindowDc(const ScopedWindowDc&) = delete;
    ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// A font selected into a device context; the one before it comes back.
class SelectedFont {
public:
    SelectedFont(HDC dc, HFONT font) : dc_(dc), previous_(SelectObject(dc, font)) {}
    ~SelectedFont() {
        if (previous_) SelectObject(dc_, previous_);
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A COM interface: released once, movable, never copied.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { reset(); }
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            reset();
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    void reset() {
        if (p_) std::exchange(p_, nullptr)->Release();
    }
    // For functions that hand out a new reference: the old one goes first.
    T** out() {
        reset();
        return &p_;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace qmr::win32
