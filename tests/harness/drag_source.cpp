// A window that starts a drag of the files named on its command line when it
// is pressed, as a file manager does: a test moves the real pointer from
// here onto a window that takes dropped files.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource final : public QWidget {
  public:
    explicit DragSource(QList<QUrl> files) : files_(std::move(files)) {
        setWindowTitle(QStringLiteral("drag source"));
        setFixedSize(120, 120);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* mime = new QMimeData;
        mime->setUrls(files_);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        // What the target answered, for a test to wait on.
        const bool copied = drag->exec(Qt::CopyAction) == Qt::CopyAction;
        std::printf("drag ended: %s\n", copied ? "copied" : "refused");
        std::fflush(stdout);
    }

  private:
    QList<QUrl> files_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QList<QUrl> files;
    for (int i = 1; i < argc; ++i) {
        files << QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i]));
    }
    DragSource source(files);
    source.move(20, 20);
    source.show();
    return QApplication::exec();
}
