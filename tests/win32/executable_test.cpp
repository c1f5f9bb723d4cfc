// What a player's Windows sees of qmr-launcher.exe before any code runs: its
// manifest, its icon, its version and the DLLs it imports.
#include <windows.h>
#include <msxml2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "base/os.h"
#include "base/utf16.h"
#include "tests/win32/win32_support.h"

namespace qmr {
namespace {

namespace fs = std::filesystem;

// Loads the launcher as a data file, so its resources can be read while none of its code runs, and
// checks the manifest, icon and version block found there. The import table is parsed by hand from
// the raw bytes, and one test starts the program and closes it again. The two file readers return
// an empty result when they find nothing, so their callers assert on that before looking at the
// contents. Pointers from LockResource lead into the loaded module, so whatever is needed from
// them must be copied or used before FreeLibrary.
std::string embedded_manifest(const fs::path& exe) {
    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) return {};
    std::string text;
    if (HRSRC res = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        HGLOBAL data = LoadResource(module, res);
        text.assign(static_cast<const char*>(LockResource(data)), SizeofResource(module, res));
    }
    FreeLibrary(module);
    return text;
}

TEST(Executable, ManifestIsWellFormedXml) {
    const std::string manifest = embedded_manifest(test::launcher_exe());
    ASSERT_FALSE(manifest.empty());

    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        // The inner scope ends with Release, so the document is gone before CoUninitialize closes
        // COM on this thread.
        IXMLDOMDocument* doc = nullptr;
        CLSID clsid;
        ASSERT_TRUE(SUCCEEDED(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &clsid)));
        ASSERT_TRUE(SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER,
                                               IID_IXMLDOMDocument, reinterpret_cast<void**>(&doc))));
        doc->put_async(VARIANT_FALSE);
        // Without the XML declaration's encoding MSXML takes the BSTR as is.
        std::wstring xml = widen(manifest);
        const size_t decl_end = xml.find(L"?>");
        // rfind with position 0 only matches at the very start, so it works as a "starts with"
        // test. For `<?xml version="1.0"?>` decl_end is 19, and 21 characters go, the "?>"
        // included.
        if (xml.rfind(L"<?xml", 0) == 0 && decl_end != std::wstring::npos) xml.erase(0, decl_end + 2);
        BSTR bstr = SysAllocString(xml.c_str());
        VARIANT_BOOL loaded = VARIANT_FALSE;
        doc->loadXML(bstr, &loaded);
        SysFreeString(bstr);
        EXPECT_EQ(loaded, VARIANT_TRUE) << manifest;
        doc->Release();
    }
    CoUninitialize();

    // These are plain substring searches on the raw text, not on the parsed document: a change of
    // spacing, quotes or attribute order in the manifest fails here even if the XML means the
    // same.
    for (const char* needed :
         {"name=\"qmr.app\" version=\"0.2.0.0\"", "<description>Quillmoor (qmr) native runtime</description>",
          "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
          "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
          "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2",
          "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>",
          "xmlns:asmv3=\"urn:schemas-microsoft-com:asm.v3\""}) {
        EXPECT_NE(manifest.find(needed), std::string::npos) << needed;
    }
}

TEST(Executable, IconAndVersion) {
    const fs::path exe = test::launcher_exe();
    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), RT_GROUP_ICON), nullptr);
    FreeLibrary(module);

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, block.data()));
    // The value pointer leads into block, and the length counts the terminating zero: "0.8.2"
    // comes back as 6 characters, of which 5 are kept. A missing key gives an empty string, which
    // then fails the comparison.
    auto query = [&](const wchar_t* key) {
        wchar_t* value = nullptr;
        UINT length = 0;
        // String tables are named by language and code page in hex: 0409 is US English, 04B0 is
        // 1200, Unicode. A version resource compiled under another pair would not be found.
        std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
        if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) return std::string();
        return narrow(std::wstring_view(value, length ? length - 1 : 0));
    };
    EXPECT_EQ(query(L"ProductName"), "Quillmoor PC port");
    EXPECT_EQ(query(L"ProductVersion"), "0.8.2");
}

// The import table, read straight from the file: what Windows must find
// before the launcher can start.
std::set<std::wstring> imported_dlls(const fs::path& exe) {
    std::string image = test::read_bytes(exe);
    // Hands out views into image without copying, so the header pointers below stay valid only as
    // long as image is neither changed nor destroyed.
    auto at = [&](size_t offset, size_t size) -> const char* {
        return offset + size <= image.size() ? image.data() + offset : nullptr;
    };
    std::set<std::wstring> names;
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(at(0, sizeof(IMAGE_DOS_HEADER)));
    if (!dos) return names;
    // The 64-bit header layout decides where the data directories are read, so this parser is for
    // x64 images.
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(at(dos->e_lfanew, sizeof(IMAGE_NT_HEADERS64)));
    if (!nt) return names;
    const auto sections = IMAGE_FIRST_SECTION(nt);
    // Addresses in the headers are relative to the loaded image, while the bytes here are laid out
    // as on disk. With a section at VirtualAddress 0x2000 and PointerToRawData 0x600, rva 0x2040
    // becomes file offset 0x640.
    auto file_offset = [&](DWORD rva) -> size_t {
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
            const auto& s = sections[i];
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + std::max(s.Misc.VirtualSize, s.SizeOfRawData))
                return rva - s.VirtualAddress + s.PointerToRawData;
        }
        return SIZE_MAX;
    };
    const auto& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // Descriptors lie back to back, one for each DLL, with no count to go by; the list ends at a
    // zeroed entry, recognised here by its zero Name.
    for (size_t off = file_offset(dir.VirtualAddress);; off += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        auto desc = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(at(off, sizeof(IMAGE_IMPORT_DESCRIPTOR)));
        if (!desc || desc->Name == 0) break;
        const char* name = at(file_offset(desc->Name), 1);
        if (!name) break;
        std::wstring wide = widen(name);
        // Windows ignores case in DLL names and linkers write them either way, so KERNEL32.dll and
        // kernel32.dll must become one entry. The allowed list is in lower case for the same
        // reason.
        std::transform(wide.begin(), wide.end(), wide.begin(), ::towlower);
        names.insert(wide);
    }
    return names;
}

TEST(Executable, ImportsOnlySystemDlls) {
    const std::set<std::wstring> allowed = {
        L"kernel32.dll", L"user32.dll",  L"gdi32.dll",    L"comctl32.dll", L"shell32.dll",
        L"ole32.dll",    L"oleaut32.dll", L"advapi32.dll", L"msvcrt.dll",   L"comdlg32.dll",
        L"uxtheme.dll",  L"dwmapi.dll",   L"shlwapi.dll",  L"version.dll",
    };
    const auto dlls = imported_dlls(test::launcher_exe());
    // An empty set would let the loop below pass without checking anything.
    ASSERT_FALSE(dlls.empty());
    for (const auto& dll : dlls) EXPECT_TRUE(allowed.count(dll)) << narrow(dll);
    EXPECT_FALSE(dlls.count(L"vulkan-1.dll"));  // loaded at run time only
}

TEST(Executable, StartsAndShowsItsWindow) {
    test::ScopedProcess launcher = test::start_process(test::launcher_exe(), L"");
    ASSERT_TRUE(launcher);
    HWND window = test::wait_for_window(L"qmr_launcher", launcher.pid(), 20000);
    ASSERT_NE(window, nullptr);
    // The version appears in the title as well as in the ProductVersion resource, so a release has
    // to change both expectations.
    EXPECT_EQ(test::window_title(window), "Quillmoor PC port 0.8.2");
    EXPECT_TRUE(IsWindowVisible(window));
    // Posting returns at once, without waiting for the launcher to handle the message; the wait
    // that follows has its own limit of 20 seconds.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.wait(20000), 0u);
}

// The 256-pixel frame is stored as PNG to keep the .exe small; it must still
// make a full-size icon, as Explorer's large views ask for it.
TEST(Executable, LargeIconFrameLoads) {
    const fs::path exe = test::launcher_exe();
    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    // Sets size to 0 and returns null when the resource is missing. The bytes belong to the
    // module, which is why it stays loaded until the end of the test.
    auto resource = [&](const wchar_t* name, const wchar_t* type, DWORD& size) -> BYTE* {
        HRSRC found = FindResourceW(module, name, type);
        size = found ? SizeofResource(module, found) : 0;
        return found ? static_cast<BYTE*>(LockResource(LoadResource(module, found))) : nullptr;
    };
    DWORD size = 0;
    BYTE* group = resource(MAKEINTRESOURCEW(1), RT_GROUP_ICON, size);
    ASSERT_NE(group, nullptr);
    // The group is only a directory of frames. This picks the entry that suits 256 x 256 best and
    // returns its ID, under which the image itself is stored as RT_ICON.
    const int id = LookupIconIdFromDirectoryEx(group, TRUE, 256, 256, LR_DEFAULTCOLOR);
    BYTE* frame = resource(MAKEINTRESOURCEW(id), RT_ICON, size);
    ASSERT_NE(frame, nullptr);
    ASSERT_GT(size, 8u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(frame), 4), "\x89PNG");
    // This frame's own bytes, decoded, not a smaller frame stretched.
    HICON icon = CreateIconFromResourceEx(frame, size, TRUE, 0x00030000, 256, 256, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP color{};
    GetObjectW(info.hbmColor, sizeof color, &color);
    EXPECT_EQ(color.bmWidth, 256);
    EXPECT_EQ(color.bmHeight, 256);
    // Its pixels: the blue tile in the middle of the Q, a clear corner.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = 256;
    format.bmiHeader.biHeight = -256;  // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // At 32 bits a pixel the rows need no padding, so 256 * 256 values hold the whole image.
    std::vector<uint32_t> pixels(256 * 256);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDIBits(screen, info.hbmColor, 0, 256, pixels.data(), &format, DIB_RGB_COLORS), 256);
    ReleaseDC(nullptr, screen);
    // The index is y * 256 + x, here 32896. Each value reads as alpha, red, green, blue from the
    // top byte down: opaque, 1F, 4E, 8A. The corner check shifts by 24 to keep the alpha alone.
    EXPECT_EQ(pixels[128 * 256 + 128], 0xFF1F4E8Au);
    EXPECT_EQ(pixels[1 * 256 + 1] >> 24, 0u);
    // GetIconInfo makes new bitmaps that the caller owns; DestroyIcon does not free them.
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    FreeLibrary(module);
}

}  // namespace
}  // namespace qmr
