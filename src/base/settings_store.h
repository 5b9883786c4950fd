#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tessaline {

inline constexpr std::string_view kSettingsApplication = "Marrowind";
inline constexpr std::string_view kSettingsSection = "Tessaline";

// The per-user store of remembered choices. Every value is text; a key never
// written reads as the given default, an empty stored text reads as empty.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::string read(std::string_view key, std::string_view fallback) const = 0;
    virtual void write(std::string_view key, std::string_view text) = 0;
};

// A store that lives only as long as the object; for tests and scripts.
class MemorySettingsStore final : public SettingsStore {
  public:
    std::string read(std::string_view key, std::string_view fallback) const override;
    void write(std::string_view key, std::string_view text) override;

    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tessaline
