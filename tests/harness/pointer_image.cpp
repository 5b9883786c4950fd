// Prints what the X server shows as the pointer now: its name, size and a
// hash of its pixels, so a test can tell the hand from the arrow from outside
// the program, as a person sees them.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "pointer_image: cannot open the display\n");
        return 2;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr) {
        std::fprintf(stderr, "pointer_image: no cursor image\n");
        XCloseDisplay(display);
        return 2;
    }
    std::uint64_t hash = 1469598103934665603ull;
    const auto pixels = static_cast<std::size_t>(image->width) * image->height;
    for (std::size_t i = 0; i < pixels; ++i) {
        hash =
            (hash ^ static_cast<std::uint64_t>(image->pixels[i] & 0xFFFFFFFFu)) * 1099511628211ull;
    }
    std::printf("%s %ux%u %016llx\n", image->name != nullptr && *image->name ? image->name : "-",
                image->width, image->height, static_cast<unsigned long long>(hash));
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
