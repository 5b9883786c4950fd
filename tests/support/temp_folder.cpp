/*
 * Makes a uniquely named folder under the system temporary directory for one test, and removes it
 * with all its contents when the object goes. Names given with forward slashes are made native
 * before use. Files are written byte for byte, with parent folders created as needed. Free helpers
 * read a file's bytes, convert separators, and give the platform's text for a missing file.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace tessaline::test {

TempFolder::TempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate =
            std::filesystem::temp_directory_path() / ("tessaline-test-" + std::to_string(random()));
        // create_directory returns false when the name already exists, so a clash tries another
        // random number. After 100 clashes in a row it throws.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Gives the owner full rights on the top folder first, because removing its entries needs
    // write permission there. Errors are ignored so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::file(std::string_view name) const {
    return (path_ / std::filesystem::path(name).make_preferred()).string();
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const auto target = file(name);
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + target);
    }
    return target;
}

std::vector<std::string> TempFolder::entries() const {
    return entries("");
}

std::vector<std::string> TempFolder::entries(std::string_view name) const {
    std::vector<std::string> names;
    // An empty name lists the top folder itself.
    const auto folder = name.empty() ? path_ : std::filesystem::path(file(name));
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorting makes the result independent of the order in which the directory yields entries.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Native(std::string path) {
    for (char& c : path) {
        c = c == '/' ? static_cast<char>(std::filesystem::path::preferred_separator) : c;
    }
    return path;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string MissingFileText() {
#ifdef _WIN32
    return std::error_code(2 /* ERROR_FILE_NOT_FOUND */, std::system_category()).message();
#else
    return std::make_error_code(std::errc::no_such_file_or_directory).message();
#endif
}

}  // namespace tessaline::test
