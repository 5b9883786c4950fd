/*
 * Maps a form pointer shape to a Qt cursor, loading the picture file only for the custom shape.
 */
#include "desktop/pointer_cursor.h"

#include <QPixmap>

#include "desktop/qt_text.h"

namespace tessaline::desktop {

QCursor CursorFor(PointerShape shape, const std::string& pictureFile,
                  Qt::CursorShape customFallback) {
    switch (shape) {
        case PointerShape::Hourglass:
            return QCursor(Qt::WaitCursor);
        case PointerShape::Custom:
            // An empty file name and a file that QPixmap cannot load both give customFallback,
            // which is the pointing hand by default.
            if (!pictureFile.empty()) {
                if (const QPixmap picture(ToQt(pictureFile)); !picture.isNull()) {
                    return QCursor(picture);
                }
            }
            return QCursor(customFallback);
        default:
            return QCursor(Qt::ArrowCursor);
    }
}

}  // namespace tessaline::desktop
