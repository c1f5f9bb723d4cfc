/*
 * Walks the values of the implicit-layers key in three registry views and turns each usable DWORD
 * value into a record. The value's name is the manifest's path, and data of zero marks the layer
 * enabled. The views append to one vector in call order, and each manifest is read as its value is
 * met. A key that cannot be opened adds nothing.
 */
#include "launcher/win32/system/implicit_layers.h"

#include <windows.h>

#include <memory>
#include <string>

#include "base/os.h"
#include "base/utf16.h"

namespace qmr::win32 {

namespace {

// Real manifests are a few hundred bytes; a larger file is not one.
constexpr size_t MANIFEST_LIMIT = 1024 * 1024;
// The registry's own limit for a value name, the manifest's path here.
constexpr DWORD VALUE_NAME_CHARS = 16383;

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using ScopedKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

void read_manifest(ImplicitLayer& layer, const std::wstring& path) {
    // One byte more than the limit is asked for, so that a file of exactly 1048576 bytes passes
    // the size test below and a longer one fails it.
    const auto bytes = os::read_file_start(Path(path), MANIFEST_LIMIT + 1);
    // A result that holds nothing inside means the file is missing; no result at all counts as
    // unreadable.
    if (bytes && !*bytes) {
        layer.state = ManifestState::missing;
        return;
    }
    // Set ahead of the checks, so that a failed read, an oversized file and a failed parse all end
    // in this state.
    layer.state = ManifestState::unreadable;
    if (!bytes || (*bytes)->size() > MANIFEST_LIMIT) return;
    if (auto described = parse_layer_manifest(**bytes)) {
        layer.state = ManifestState::present;
        layer.layers = std::move(*described);
    }
}

void read_root(HKEY root, REGSAM view, const char* name, bool wow64, std::vector<ImplicitLayer>& out) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, IMPLICIT_LAYERS_KEY, 0, KEY_QUERY_VALUE | view, &opened) != ERROR_SUCCESS) return;
    const ScopedKey key(opened);
    std::wstring value_name(VALUE_NAME_CHARS + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        // RegEnumValueW overwrites both sizes, so they start afresh each round. The name's count
        // goes in with room for the final zero and comes back without it.
        DWORD name_chars = VALUE_NAME_CHARS + 1;
        DWORD type = 0;
        DWORD data = 0;
        DWORD data_size = sizeof data;
        const LSTATUS status = RegEnumValueW(key.get(), index, value_name.data(), &name_chars, nullptr, &type,
                                             reinterpret_cast<BYTE*>(&data), &data_size);
        if (status == ERROR_NO_MORE_ITEMS) break;
        // A value too large for a DWORD is not the loader's: it skips it too.
        if (status == ERROR_MORE_DATA) continue;
        if (status != ERROR_SUCCESS) break;
        // The key's default value has an empty name and so gives no path.
        if (type != REG_DWORD || data_size != sizeof data || name_chars == 0) continue;
        const std::wstring path(value_name.data(), name_chars);
        ImplicitLayer layer;
        layer.registry = name;
        layer.manifest = narrow(path);
        layer.enabled = data == 0;
        layer.wow64 = wow64;
        read_manifest(layer, path);
        out.push_back(std::move(layer));
    }
}

}  // namespace

std::vector<ImplicitLayer> read_implicit_layers() {
    std::vector<ImplicitLayer> layers;
    read_root(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, "HKLM", false, layers);
    read_root(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, "HKLM (32-bit view)", true, layers);
    // Both views share HKCU's SOFTWARE key, so a second read would list its layers twice.
    read_root(HKEY_CURRENT_USER, KEY_WOW64_64KEY, "HKCU", false, layers);
    return layers;
}

}  // namespace qmr::win32
