/*
 * Move-only owners for GDI objects, registry keys and cursors. Each owner frees its handle with
 * the matching function when it is reset or destroyed, and a moved-from owner holds null, so it
 * frees nothing.
 */
#pragma once

#include <windows.h>

#include <utility>

namespace tessaline::win32 {

// A handle closed with its owner by the function that frees its kind.
template <class Handle, auto Free>
class Owned {
  public:
    explicit Owned(Handle handle = nullptr) noexcept : handle_(handle) {}
    Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    // A self-move keeps the handle: the exchange empties it first, so reset frees nothing and then
    // takes it back.
    Owned& operator=(Owned&& other) noexcept {
        reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { reset(); }

    Handle get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != nullptr; }
    void reset(Handle handle = nullptr) noexcept {
        if (handle_ != nullptr) {
            Free(handle_);
        }
        handle_ = handle;
    }

  private:
    Handle handle_;
};

inline void FreeObject(HGDIOBJ object) {
    ::DeleteObject(object);
}
inline void FreeKey(HKEY key) {
    ::RegCloseKey(key);
}
inline void FreeCursor(HCURSOR cursor) {
    ::DestroyCursor(cursor);
}

using OwnedFont = Owned<HFONT, FreeObject>;
using OwnedBrush = Owned<HBRUSH, FreeObject>;
using OwnedKey = Owned<HKEY, FreeKey>;
using OwnedCursor = Owned<HCURSOR, FreeCursor>;

}  // namespace tessaline::win32
