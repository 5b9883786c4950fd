#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline::test {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of name inside the folder, as text.
    std::string file(std::string_view name) const;
    // Writes bytes to name inside the folder and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    // Every entry's name, sorted, so a test can see what was left behind.
    std::vector<std::string> entries() const;
    // The same for a folder inside this one.
    std::vector<std::string> entries(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::string& path);

// A path written with "/" in the platform's own separators.
std::string Native(std::string path);

// The system's own words for a file that is not there, as messages show them.
std::string MissingFileText();

}  // namespace tessaline::test
