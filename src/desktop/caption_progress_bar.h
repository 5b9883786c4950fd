#pragma once

#include <QProgressBar>
#include <QString>

namespace tessaline::desktop {

// A progress bar that shows its caption as it is: the format of a plain bar
// would read "%p", "%v" and "%m" in a file name as numbers.
class CaptionProgressBar final : public QProgressBar {
    Q_OBJECT
  public:
    explicit CaptionProgressBar(QWidget* parent) : QProgressBar(parent) {}

    QString text() const override { return caption_; }
    void setCaption(const QString& caption) {
        if (caption != caption_) {
            caption_ = caption;
            update();
        }
    }

  private:
    QString caption_;
};

}  // namespace tessaline::desktop
