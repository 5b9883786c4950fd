#pragma once

#include <dirent.h>

#include <string>
#include <vector>

namespace tessaline::platform {

// An open directory listing, closed with its owner.
class DirectoryListing {
  public:
    explicit DirectoryListing(const std::string& folder);
    ~DirectoryListing();
    DirectoryListing(const DirectoryListing&) = delete;
    DirectoryListing& operator=(const DirectoryListing&) = delete;

    struct Entry {
        std::string name;
        bool folder = false;    // links followed
        bool regular = false;   // an ordinary file itself, not a link
        bool maybeLink = true;  // false where the listing showed it is no link
        // The name folded for sorting, set when the listing is sorted.
        std::string key{};
        // Letters in either case sort together, as a listing on Windows comes.
        bool operator<(const Entry& other) const;
    };

    enum class Order {
        AsWindowsLists,  // sorted by name as a listing on Windows comes
        AsFound,         // as the system lists them, for a look that needs no order
    };
    // Each entry but "." and "..".
    std::vector<Entry> entries(Order order = Order::AsWindowsLists);

  private:
    bool isFolder(const dirent& entry) const;

    std::string folder_;
    DIR* dir_;
};

}  // namespace tessaline::platform
