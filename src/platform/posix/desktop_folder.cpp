/*
 * Finds the user's desktop folder on POSIX. The home folder comes from HOME or the account entry.
 * The XDG user-dirs setting, ~/Desktop and the home folder itself are then tried in that order,
 * the first two only when they are existing folders.
 */
#include "platform/posix/desktop_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace tessaline::platform {

namespace {

// Only a line starting exactly with XDG_DESKTOP_DIR= counts, and the first one wins. Quotes are
// stripped and a leading $HOME replaced, so "$HOME/Desk" with home /home/u gives /home/u/Desk. An
// unreadable file gives nothing.
std::optional<std::string> XdgDesktopDir(const std::string& home) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::string config =
        (configHome && *configHome) ? std::string(configHome) : home + "/.config";
    std::ifstream dirs(config + "/user-dirs.dirs");
    std::string line;
    constexpr std::string_view key = "XDG_DESKTOP_DIR=";
    while (std::getline(dirs, line)) {
        if (line.rfind(key, 0) != 0) {
            continue;
        }
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.rfind("$HOME", 0) == 0) {
            value = home + value.substr(5);
        }
        return value;
    }
    return std::nullopt;
}

std::optional<std::string> HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home);
    }
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) {
        return std::string(pw->pw_dir);
    }
    return std::nullopt;
}

// stat follows links, so a link to a folder counts.
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::optional<std::string> PosixDesktopFolder() {
    const auto home = HomeFolder();
    if (!home) {
        return std::nullopt;
    }
    if (auto desktop = XdgDesktopDir(*home); desktop && IsDirectory(*desktop)) {
        return desktop;
    }
    if (const auto desktop = *home + "/Desktop"; IsDirectory(desktop)) {
        return desktop;
    }
    return home;
}

}  // namespace tessaline::platform
