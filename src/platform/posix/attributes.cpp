/*
 * Maps a stat result onto Windows-style attribute bits. The hidden bit comes from the last name of
 * path. The caller decides whether st describes a link's target and passes link to add the
 * reparse-point bit.
 */
#include "platform/posix/attributes.h"

#include "platform/file_system.h"
#include "platform/path_parts.h"

namespace tessaline::platform {

std::uint32_t AttributeBits(const std::string& path, const struct stat& st, bool link) {
    std::uint32_t attrs = link ? attribute::kReparsePoint : 0;
    attrs |= S_ISDIR(st.st_mode) ? attribute::kDirectory : 0;
    attrs |= S_ISREG(st.st_mode) ? attribute::kArchive : 0;
    attrs |= (st.st_mode & S_IWUSR) ? 0 : attribute::kReadOnly;
    const auto name = LastName(path);
    attrs |= (name.size() > 1 && name.front() == '.' && name != "..") ? attribute::kHidden : 0;
    return attrs;
}

}  // namespace tessaline::platform
