// Prints where a test on a real screen points to reach each control of the
// main window, in client-area pixels, from the same layout table both windows
// are placed from: "NAME X Y" at its centre, and for a frame also
// "NAME.corner X Y", a point inside it that no control it holds covers. Last,
// "background X Y": the window itself, between the list and the frames, and
// "client WIDTH HEIGHT", the client area's size.
#include <cstdio>

#include "form/window_layout.h"

int main() {
    using namespace tessaline;
    for (const auto& placement : kWindowLayout) {
        const auto box = ClientPixelBox(placement.id);
        const auto name = placement.name;
        std::printf("%.*s %d %d\n", static_cast<int>(name.size()), name.data(),
                    (box.left + box.right) / 2, (box.top + box.bottom) / 2);
        if (placement.kind == ControlKind::Frame) {
            std::printf("%.*s.corner %d %d\n", static_cast<int>(name.size()), name.data(),
                        box.right - 6, box.bottom - 8);
        }
    }
    const auto list = ClientPixelBox(Control::ListView1);
    const auto frame = ClientPixelBox(Control::Frame1);
    std::printf("background %d %d\n", (list.right + frame.left) / 2, (list.top + list.bottom) / 2);
    std::printf("client %d %d\n", TwipsToPixels(kClientWidthTwips),
                TwipsToPixels(kClientHeightTwips));
    return 0;
}
