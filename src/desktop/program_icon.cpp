/*
 * Draws the icon at 16, 32 and 48 pixels on transparent pixmaps, each scaled from one 16-unit
 * design, and adds all three to one QIcon.
 */
#include "desktop/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace tessaline::desktop {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // One unit is one design pixel: 1 at size 16, 2 at 32 and 3 at 48, so pen width and
        // coordinates scale together. At size 16 the one-unit pen centred on 1.5 covers exactly
        // the pixel from 1 to 2.
        const qreal unit = size / 16.0;
        painter.setPen(QPen(QColor(40, 70, 140), unit));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(1.5 * unit, 1.5 * unit, 13 * unit, 13 * unit));
        painter.fillRect(QRectF(2 * unit, 2 * unit, 12 * unit, 3 * unit), QColor(40, 70, 140));
        for (const qreal x : {6.0, 10.0}) {
            painter.drawLine(QPointF(x * unit, 5 * unit), QPointF(x * unit, 14 * unit));
        }
        for (const qreal y : {8.0, 11.0}) {
            painter.drawLine(QPointF(2 * unit, y * unit), QPointF(14 * unit, y * unit));
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace tessaline::desktop
