/*
 * Finds out whether a game folder sits inside the install folder of some other version, and
 * renames a folder into a new parent. The search canonicalises both of its paths first, so that
 * links and relative spellings do not spoil the comparison, then climbs from the folder's parent
 * and judges each level by the executables in it. The move takes its paths as given and reports
 * failure through its Result. Nothing is kept between calls.
 */
#include "launcher/files/move_folder.h"

#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "base/file_query.h"
#include "base/files.h"
#include "base/os.h"
#include "base/path.h"
#include "base/text.h"
#include "texts/texts.h"

namespace qmr {

namespace {

[[maybe_unused]] bool is_valid_utf16(std::wstring_view s) {
    // A high surrogate (D800 to DBFF) must be followed at once by a low one (DC00 to DFFF): D83D
    // DE00 passes, D83D alone fails.
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<uint32_t>(s[i]);
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == s.size()) return false;
            const auto d = static_cast<uint32_t>(s[i + 1]);
            if (d < 0xDC00 || d > 0xDFFF) return false;
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

// This has to be a template: only there does if constexpr discard the untaken branch, which would
// not compile for the other string type.
template <class String>
bool is_valid_unicode(const String& s) {
    if constexpr (std::is_same_v<typename String::value_type, wchar_t>)
        return is_valid_utf16(s);
    else
        return is_valid_utf8(s);
}

// The last name in the path, ignoring trailing separators ("D:\game\" is "game").
Path last_name(const Path& path) {
    Path name;
    // relative_path leaves out the drive and root, so "D:\" gives an empty name, which move_folder
    // refuses.
    for (const Path& part : path.relative_path())
        if (!part.empty()) name = part;
    return name;
}

}  // namespace

bool is_port_folder(const Path& folder) {
    return is_file_at(folder / "qmr-launcher.exe") || is_file_at(folder / "qmr.exe");
}

Path without_drive_prefix(const Path& path) {
    const auto& s = path.native();
    using Char = Path::value_type;
    const bool extended = s.size() > 3 && s[0] == Char('\\') && s[1] == Char('\\') && s[2] == Char('?') &&
                          s[3] == Char('\\');
    // After the four prefix characters the drive letter is at 4 and its colon at 5. \\?\UNC\server
    // has an N there and stays as it is.
    if (!extended || s.size() < 6 || s[5] != Char(':') || !is_valid_unicode(s)) return path;
    return Path(s.substr(4));
}

Path canonical_path(const Path& path) {
    return without_drive_prefix(os::canonicalize(path).value_or(path));
}

std::optional<Path> find_other_version_folder(const Path& folder, const Path& install_dir) {
    const Path canonical_folder = canonical_path(folder);
    const Path canonical_install = canonical_path(install_dir);
    // An empty path would mean the working folder, which is not an ancestor.
    for (Path dir = canonical_folder.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (is_port_folder(dir)) {
            // The nearest install decides, so a further one above this install is not looked for.
            if (dir == canonical_install) return std::nullopt;
            return dir;
        }
        if (dir == dir.parent_path()) break;  // the root
    }
    return std::nullopt;
}

Result<Path> move_folder(const Path& folder, const Path& destination) {
    const Path name = last_name(folder);
    if (name.empty()) return Error{Message{Text::no_folder_name, {{"path", display_path(folder)}}}};
    const Path target = destination / name;
    std::error_code ec;
    // The link itself is examined, not what it points to, so a dangling link also counts as
    // existing. If the query fails, the rename decides.
    if (files::symlink_status(target, ec).type() != files::file_type::not_found && !ec)
        return Error{Message{Text::exists_already, {{"path", display_path(target)}}}};
    // Even if something appears at the target meanwhile, this rename refuses
    // to replace it.
    if (Status renamed = os::rename_no_replace(folder, target); !renamed) return renamed.error();
    return target;
}

}  // namespace qmr
