#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tessaline {

inline constexpr std::string_view kSettingsApplication = "Marrowind";
inline constexpr std::string_view kSettingsSection = "Tessaline";

// Why a store cannot keep what is written to it.
struct SettingsFailure {
    std::string where;
    std::string reason;
};

// The per-user store of remembered choices. Every value is text; a key never
// written reads as the given default, an empty stored text reads as empty.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::string read(std::string_view key, std::string_view fallback) const = 0;
    virtual void write(std::string_view key, std::string_view text) = 0;
    // Set once the store has found it cannot be read or written.
    virtual std::optional<SettingsFailure> failure() const { return std::nullopt; }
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
