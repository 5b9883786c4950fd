// A window that starts a drag of the files named on its command line when it
// is pressed, as a file manager does: a test moves the real pointer from
// here onto a window that takes dropped files.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource final : public QWidget {
  public:
    explicit DragSource(QList<QUrl> files) : files_(std::move(files)) {
        setWindowTitle(QStringLiteral("drag source"));
        setFixedSize(120, 120);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* data = new QMimeData;
        data->setUrls(files_);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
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
