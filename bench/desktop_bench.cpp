// Measures the desktop program offscreen:
//  - a batch run over 20,000 small files against tessaline-convert on the same files;
//  - appending 100,000 rows to the list and scrolling through it;
//  - "Add All File(s) In Folder" on a tree of 100,000 files in 10,000 folders
//    against find on the same warm tree.
//   tessaline_desktop_bench PATH-TO-tessaline-convert [FILES] [TREE-FOLDERS]
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "desktop/main_window.h"
#include "desktop/qt_interaction.h"
#include "desktop/qt_settings_store.h"

namespace {

using tessaline::MessageIcon;
using tessaline::desktop::MainWindow;
using tessaline::desktop::QtInteraction;
using tessaline::desktop::QtSettingsStore;

// The real interaction, but messages are counted instead of waiting for a click.
class CountingInteraction final : public QtInteraction {
  public:
    using QtInteraction::QtInteraction;
    // Each message only bumps the count, so no dialog waits for a click during a timed run.
    void showMessage(const std::string&, const std::string&, MessageIcon) override { ++messages; }
    // A fixed fraction instead of a random one makes every run take the same choices.
    double randomFraction() override { return 0.5; }
    // Every text prompt is answered with "*" at once, without showing a dialog.
    std::optional<std::string> askText(const std::string&, const std::string&,
                                       const std::string&) override {
        return "*";
    }
    // Gives back whatever TimeAddFolder stored in tree, so the folder browser never opens; before
    // that it is the empty string.
    std::string browseForFolder(const std::string&, const std::string&) override { return tree; }
    int messages = 0;
    std::string tree;
};

// Every window made here is given the same settings.ini inside dir, and load runs before show;
// messages and prompts go through CountingInteraction.
std::unique_ptr<MainWindow> MakeWindow(const QTemporaryDir& dir) {
    auto window = std::make_unique<MainWindow>(
        std::make_unique<QtSettingsStore>(dir.filePath("settings.ini")),
        [](QWidget* owner) { return std::make_unique<CountingInteraction>(owner); });
    window->load();
    window->show();
    return window;
}

// Lines are added until the text reaches 2000 bytes, so it ends up at or a little past it; for
// seed 7 the first line, "7,0,alpha,beta,gamma,delta\r\n", is 28 bytes, which gives about 70
// lines.
std::string SmallFile(int seed) {
    std::string text;
    for (int line = 0; text.size() < 2000; ++line) {
        text += std::to_string(seed) + "," + std::to_string(line) + ",alpha,beta,gamma,delta\r\n";
    }
    return text;
}

// One process gets the output folder and then every file as arguments, so the time includes
// starting it; a non-zero exit is printed, but the time is still returned.
double TimeConverter(const QString& converter, const QStringList& files, const QString& out) {
    QStringList args{"--output-dir", out};
    args += files;
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(converter, args);
    // -1 waits with no time limit.
    process.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (process.exitCode() != 0) {
        std::fprintf(stderr, "tessaline-convert failed: %s\n",
                     process.readAllStandardError().constData());
    }
    return seconds;
}

// The window, the output folder (given with a trailing "/") and the rows are set up before the
// timer starts; the timer covers only the call to startConverting.
double TimeDesktopRun(const QTemporaryDir& dir, const QStringList& files, const QString& out) {
    auto window = MakeWindow(dir);
    auto& form = window->form();
    form.optionHandlers().changeOutputFolder(out.toStdString() + "/");
    for (const auto& file : files) {
        form.rows().append(file.toStdString());
    }
    // Pending events from the appends are handled here, so they do not fall inside the timed part.
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    form.startConverting();
    return timer.nsecsElapsed() / 1e9;
}

// The timer covers the appends, the event pass, 21 repaints and the return to the top; the paths
// spread over 100 folder names, e.g. i = 250 gives "/data/folder 50/file250.txt".
double TimeListOf(const QTemporaryDir& dir, int rows) {
    auto window = MakeWindow(dir);
    auto* list = window->findChild<QTreeView*>(QStringLiteral("ListView1"));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rows; ++i) {
        window->form().rows().append("/data/folder " + std::to_string(i % 100) + "/file" +
                                     std::to_string(i) + ".txt");
    }
    QApplication::processEvents();
    auto* bar = list->verticalScrollBar();
    for (int step = 0; step <= 20; ++step) {
        // Multiplying before dividing gives 21 evenly spaced positions, from 0 to exactly the
        // maximum at step 20.
        bar->setValue(bar->maximum() * step / 20);
        // repaint paints right away rather than scheduling it, so every position is really drawn
        // inside the timing.
        list->viewport()->repaint();
    }
    list->scrollToTop();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e9;
}

// A tree of folders, ten files each: top folders of 100 sub-folders.
void MakeTree(const std::string& root, int folders) {
    // Folder i goes to top(i/100)/sub(i%100), e.g. i = 1234 gives top12/sub34; 10000 folders make
    // top0 to top99 with 100 sub-folders each, and with ten one-byte files each that is 100,000
    // files.
    for (int i = 0; i < folders; ++i) {
        const auto folder =
            root + "/top" + std::to_string(i / 100) + "/sub" + std::to_string(i % 100);
        std::filesystem::create_directories(folder);
        for (int f = 0; f < 10; ++f) {
            std::ofstream(folder + "/file" + std::to_string(f) + ".txt") << "x";
        }
    }
}

double TimeFind(const QString& tree) {
    QElapsedTimer timer;
    timer.start();
    QProcess find;
    // The listing is thrown away, so the time is the walk and the process start, not printing.
    find.setStandardOutputFile(QProcess::nullDevice());
    find.start(QStringLiteral("find"), {tree, QStringLiteral("-type"), QStringLiteral("f")});
    find.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e9;
}

std::pair<double, std::size_t> TimeAddFolder(const QTemporaryDir& dir, const QString& tree) {
    auto window = MakeWindow(dir);
    // This cast relies on the interaction being the CountingInteraction made by MakeWindow's
    // factory; the tree is stored here so that addFolder's browse returns it.
    static_cast<CountingInteraction&>(window->interaction()).tree = tree.toStdString();
    QElapsedTimer timer;
    timer.start();
    window->form().addFolder();
    // Work left queued by addFolder runs inside the timing.
    QApplication::processEvents();
    // The row count lets the printed line show how many files the walk found.
    return {timer.nsecsElapsed() / 1e9, window->form().rows().count()};
}

}  // namespace

int main(int argc, char** argv) {
    // This must be set before QApplication is built, since the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH-TO-tessaline-convert [FILES]\n", argv[0]);
        return 2;
    }
    const QString converter = QString::fromLocal8Bit(argv[1]);
    // A FILES argument that is not a number gives 0 from atoi.
    const int count = argc > 2 ? std::atoi(argv[2]) : 20000;
    QTemporaryDir dir;
    std::filesystem::create_directories(dir.filePath("in").toStdString());
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const auto path = dir.filePath(QStringLiteral("in/file%1.txt").arg(i));
        // Binary mode keeps the \r\n endings exactly as SmallFile made them.
        std::ofstream(path.toStdString(), std::ios::binary) << SmallFile(i);
        files << path;
    }
    for (const char* out : {"cli", "desktop"}) {
        std::filesystem::create_directories(dir.filePath(out).toStdString());
    }
    // A first run of each warms the caches; the timed runs replace its outputs.
    TimeConverter(converter, files, dir.filePath("cli"));
    // Warm-up run; its time is dropped.
    TimeDesktopRun(dir, files, dir.filePath("desktop"));
    const double cli = TimeConverter(converter, files, dir.filePath("cli"));
    const double desktop = TimeDesktopRun(dir, files, dir.filePath("desktop"));
    std::printf(
        "batch run over %d files of 2 KB: tessaline-convert %.3f s, desktop %.3f s, "
        "ratio %.2fx (goal at most 1.5x)\n",
        count, cli, desktop, desktop / cli);
    const double list = TimeListOf(dir, 100000);
    std::printf("append 100000 rows and scroll through them: %.3f s (goal at most 1 s)\n", list);

    // The default of 10000 folders gives the 100,000 files of the description.
    const int folders = argc > 3 ? std::atoi(argv[3]) : 10000;
    const auto tree = dir.filePath(QStringLiteral("tree"));
    MakeTree(tree.toStdString(), folders);
    TimeFind(tree);  // warms the tree
    const double find = TimeFind(tree);
    // Holds the walk time and the number of rows in the list after the folder was added.
    const auto [walk, rows] = TimeAddFolder(dir, tree);
    std::printf(
        "add all %zu files of %d folders: find %.3f s, desktop %.3f s, ratio %.2fx "
        "(goal at most 5x)\n",
        rows, folders, find, walk, walk / find);
    return 0;
}
