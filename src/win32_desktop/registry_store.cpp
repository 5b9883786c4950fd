/*
 * Keeps settings as string values under one HKEY_CURRENT_USER key, opened or created once in the
 * constructor and held in key_. When that key could not be opened, read returns the fallback and
 * write does nothing. Errors are not thrown; the first one is kept as a SettingsFailure that names
 * the key and the system's message for the code.
 */
#include "win32_desktop/registry_store.h"

#include <system_error>
#include <vector>

namespace tessaline::win32 {

namespace {

std::string KeyPath() {
    return "Software\\" + std::string(kSettingsApplication) + "\\" + std::string(kSettingsSection);
}

}  // namespace

RegistryStore::RegistryStore() {
    HKEY key = nullptr;
    const LONG error = ::RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath().c_str(), 0, nullptr, 0,
                                         KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    if (error != ERROR_SUCCESS) {
        fail(error);
        return;
    }
    key_.reset(key);
}

void RegistryStore::fail(LONG error) const {
    // Only the first failure is kept; later errors leave it unchanged.
    if (!failure_) {
        failure_ = SettingsFailure{"HKEY_CURRENT_USER\\" + KeyPath(),
                                   std::system_category().message(static_cast<int>(error))};
    }
}

std::string RegistryStore::read(std::string_view key, std::string_view fallback) const {
    if (!key_) {
        return std::string(fallback);
    }
    const std::string name(key);
    DWORD type = 0;
    DWORD size = 0;
    // The first query asks only for the size in bytes; a missing value gives the fallback without
    // recording a failure.
    LONG error = ::RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type, nullptr, &size);
    if (error == ERROR_FILE_NOT_FOUND) {
        return std::string(fallback);
    }
    // One extra NUL, so the buffer is never empty and stays terminated even if the stored text has
    // no NUL.
    std::vector<char> bytes(size + 1, '\0');
    error = ::RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type,
                               reinterpret_cast<BYTE*>(bytes.data()), &size);
    // A value of another type gives the fallback without counting as a failure.
    if (error != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
        if (error != ERROR_SUCCESS) {
            fail(error);
        }
        return std::string(fallback);
    }
    // The stored size counts the terminating NUL when there is one.
    std::string text(bytes.data(), size);
    // E.g. "abc" stored with its NUL has size 4; the loop trims the result to "abc".
    while (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    return text;
}

void RegistryStore::write(std::string_view key, std::string_view text) {
    if (!key_) {
        return;
    }
    const std::string name(key);
    const std::string value(text);
    const LONG error = ::RegSetValueExA(key_.get(), name.c_str(), 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(value.c_str()),
                                        static_cast<DWORD>(value.size() + 1));
    if (error != ERROR_SUCCESS) {
        fail(error);
    }
}

}  // namespace tessaline::win32
