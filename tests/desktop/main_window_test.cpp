/*
 * Starts the main window through the fixture's start() and checks both its widgets and the form
 * behind them, reached through window->form(). The fixture's ui object supplies the files,
 * folders, colour and extension that a chooser would return, and it collects each message shown in
 * ui->shown. Controls are found by object name with child<T>. Input files go under the fixture's
 * home folder. Results are checked right after the click or event that starts the work, with
 * processEvents where the list view updates later. OpenFileResultTest checks the free function
 * that turns a list of chosen names into paths under a character limit, and DragOnto serves the
 * two drop tests.
 */
#include "desktop/main_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/qt_interaction.h"
#include "desktop/qt_settings_store.h"
#include "desktop/window_fixture.h"
#include "support/linked_tree.h"
#include "support/temp_folder.h"

namespace tessaline::desktop {
namespace {

using test::ReadBytes;
using test::TempFolder;

TEST_F(MainWindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
    auto window = start();
    EXPECT_EQ(window->windowTitle(), "Tessaline");
    // The described client area keeps its size below the menu bar; the
    // window grows by the bar.
    auto* client = child<QWidget>(*window, "ClientArea");
    ASSERT_NE(client, nullptr);
    auto* bar = child<QMenuBar>(*window, "MenuBar");
    ASSERT_NE(bar, nullptr);
    // The client area starts at y equal to the bar's height and is 1064 by 427; with a bar 20
    // pixels high the window would be 1064 by 447.
    EXPECT_EQ(client->geometry(), QRect(0, bar->height(), 1064, 427));
    EXPECT_GT(bar->height(), 10);
    EXPECT_EQ(window->size(), QSize(1064, 427 + bar->height()));
    // Equal minimum and maximum sizes mean the window cannot be resized, and with no maximize hint
    // it stays at the laid-out size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(window->font().family(), "Arial");
    EXPECT_TRUE(window->font().bold());
    EXPECT_EQ(window->font().pointSize(), 9);

    // geometry() is measured in the parent widget's coordinates, so a control placed inside a
    // frame carries small offsets.
    struct Expected {
        const char* name;
        QRect geometry;
        const char* caption;
    };
    const std::vector<Expected> buttons = {
        {"PushButton2", {8, 358, 256, 27}, "Add Text File(s)"},
        {"PushButton1", {272, 358, 256, 27}, "Add All File(s) In Folder"},
        {"PushButton7", {536, 358, 520, 27}, "Start Converting To HTML"},
        {"PushButton3", {8, 393, 256, 27}, "Clear List"},
        {"PushButton5", {272, 393, 256, 27}, "Load Sample/Example Files"},
        {"PushButton4", {336, 50, 169, 27}, "Change Color"},
        {"PushButton6", {400, 20, 40, 23}, "..."},
    };
    for (const auto& b : buttons) {
        auto* button = child<QPushButton>(*window, b.name);
        // ASSERT stops the test here, because the next two lines would dereference a null button.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), b.geometry) << b.name;
        EXPECT_EQ(button->text(), b.caption);
    }
    const std::vector<Expected> frames = {{"Frame1", {536, 3, 520, 135}, "Options"},
                                          {"Frame2", {32, 43, 457, 55}, "HTML Table Option"},
                                          {"Frame3", {536, 142, 520, 84}, "Font Options"},
                                          {"Frame5", {536, 229, 520, 121}, "Save Option"},
                                          {"Frame6", {32, 34, 456, 54}, ""}};
    for (const auto& f : frames) {
        auto* frame = child<QGroupBox>(*window, f.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->geometry(), f.geometry) << f.name;
        EXPECT_EQ(frame->title(), f.caption);
    }
    for (const auto& [name, caption] : std::vector<std::pair<const char*, const char*>>{
             {"Option1", "Convert text to HTML text"},
             {"Option2", "Convert text to HTML table"},
             {"Option3", "Save results to this folder:"},
             {"Option4", "Save results in folder of original file"}}) {
        EXPECT_EQ(child<QRadioButton>(*window, name)->text(), caption);
    }
    EXPECT_EQ(child<QLabel>(*window, "Label1")->text(),
              "Separating character(s) used to divide columns:");

    auto* list = child<QTreeView>(*window, "ListView1");
    EXPECT_EQ(list->geometry(), QRect(8, 8, 520, 344));
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "Text File(s)");
    // The single column is 467 pixels wide inside the 520-pixel view.
    EXPECT_EQ(list->header()->sectionSize(0), 467);
    EXPECT_TRUE(list->toolTip().startsWith("Drag and drop files here."));

    auto* progress = child<QProgressBar>(*window, "ProgressBar1");
    EXPECT_EQ(progress->text(), "Progress Bar");
    EXPECT_EQ(progress->value(), 0);

    auto* sizes = child<QComboBox>(*window, "Combo2");
    // The ASSERT guards the itemText calls below, which read the first entry at index 0 and the
    // last at index 18.
    ASSERT_EQ(sizes->count(), 19);
    EXPECT_EQ(sizes->itemText(0), "+1");
    EXPECT_EQ(sizes->itemText(18), "7");
    EXPECT_EQ(sizes->currentText(), "3");
    EXPECT_GT(child<QComboBox>(*window, "Combo1")->count(), 0) << "screen fonts listed";
    // The output folder defaults to the Desktop folder under the fixture's home, with a trailing
    // slash.
    EXPECT_EQ(child<QLineEdit>(*window, "Text1")->text().toStdString(), home.file("Desktop") + "/");
    // Starting the window shows no message.
    EXPECT_TRUE(ui->shown.empty());
    EXPECT_TRUE(ui->opened.empty());
}

TEST_F(MainWindowTest, AddedFilesConvertIntoTheChosenFolder) {
    auto window = start();
    // a.txt holds a comma-separated line, an empty line and a last line with no line end; b.txt
    // uses bare LF line ends.
    const auto a = home.write("a.txt", "x,y\r\n\r\nz");
    const auto b = home.write("b.txt", "Hello\nWorld\n");
    std::filesystem::create_directory(home.file("out"));
    ui->chosenFiles = {QString::fromStdString(a), QString::fromStdString(b)};
    // PushButton2 adds the names in ui->chosenFiles in their order, so b is row 1.
    click(child<QPushButton>(*window, "PushButton2"));
    QApplication::processEvents();
    auto* list = child<QTreeView>(*window, "ListView1");
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->model()->index(1, 0).data().toString().toStdString(), b);

    // The folder is typed without a trailing slash, and the output still lands inside it as
    // out/a.htm.
    typeInto(child<QLineEdit>(*window, "Text1"), QString::fromStdString(home.file("out")));
    click(child<QPushButton>(*window, "PushButton7"));
    ASSERT_FALSE(ui->shown.empty());
    EXPECT_EQ(ui->shown.back().text, "Done.");
    const std::string font = "<font size='3' face='Arial' color='000000'>";
    // With the default table option the comma splits x and y into two cells, the empty line
    // becomes a <tr> with no cells, and every cell wraps its text in a font tag built from the
    // default size, face and colour. Every line ends in CRLF.
    EXPECT_EQ(ReadBytes(home.file("out/a.htm")),
              "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n\t<tr>\r\n\t\t<td>" + font +
                  "x</font></td>\r\n\t\t<td>" + font +
                  "y</font></td>\r\n\t</tr>\r\n\t<tr>\r\n\t</tr>\r\n\t<tr>\r\n\t\t<td>" + font +
                  "z</font></td>\r\n\t</tr>\r\n</table>\r\n");

    // Option1 picks text output and Option4 saves beside each input, which disables Frame6.
    click(child<QRadioButton>(*window, "Option1"));
    click(child<QRadioButton>(*window, "Option4"));
    EXPECT_FALSE(child<QGroupBox>(*window, "Frame6")->isEnabled());
    click(child<QPushButton>(*window, "PushButton7"));
    // In text output the file becomes one paragraph with its LF line ends dropped, giving
    // HelloWorld, and the result sits next to b.txt with .htm in place of .txt.
    EXPECT_EQ(ReadBytes(home.file("b.htm")), "<p>" + font + "\r\nHelloWorld</font></p>\r\n");
    // After the run the bar shows its idle caption again.
    EXPECT_EQ(child<QProgressBar>(*window, "ProgressBar1")->text(), "Progress Bar");
}

TEST_F(MainWindowTest, RestartRestoresEveryOption) {
    {
        // This window lives only in this block, so the second start() below must read every option
        // back from storage.
        auto window = start();
        click(child<QRadioButton>(*window, "Option1"));
        click(child<QRadioButton>(*window, "Option4"));
        typeInto(child<QLineEdit>(*window, "Text3"), " | ");
        auto* sizes = child<QComboBox>(*window, "Combo2");
        sizes->setFocus();
        sizes->lineEdit()->selectAll();
        // The size combo is editable, so selecting its text and typing replaces the value with +2.
        QTest::keyClicks(sizes->lineEdit(), "+2");
        auto* faces = child<QComboBox>(*window, "Combo1");
        faces->lineEdit()->selectAll();
        QTest::keyClicks(faces->lineEdit(), "Courier New");
        ui->chosenColor = 0x0000FF;
        click(child<QPushButton>(*window, "PushButton4"));
        ui->chosenFolder = home.file("Desktop");
        // PushButton6 takes the folder in ui->chosenFolder for the output field.
        click(child<QPushButton>(*window, "PushButton6"));
    }
    auto window = start();
    EXPECT_TRUE(child<QRadioButton>(*window, "Option1")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*window, "Option2")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*window, "Option3")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*window, "Option4")->isChecked());
    EXPECT_FALSE(child<QGroupBox>(*window, "Frame6")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(*window, "Text3")->text(), " | ");
    EXPECT_EQ(child<QComboBox>(*window, "Combo2")->currentText(), "+2");
    EXPECT_EQ(child<QComboBox>(*window, "Combo1")->currentText(), "Courier New");
    // 0x0000FF is 255 with only its low byte set, and the restored picture is red while the stored
    // colour reads 255, so the low byte holds red.
    EXPECT_EQ(child<QLabel>(*window, "Picture1")->palette().color(QPalette::Window),
              QColor(255, 0, 0));
    EXPECT_EQ(window->form().options().font().color, 255);
    // The folder picked through PushButton6 comes back with a trailing slash.
    EXPECT_EQ(child<QLineEdit>(*window, "Text1")->text().toStdString(), home.file("Desktop") + "/");
    EXPECT_TRUE(ui->shown.empty());
}

TEST_F(MainWindowTest, CorruptStoredColourIsReportedAndTheWindowStillOpens) {
    // The colour entry holds a word where a number is expected, while Text3 is valid. %20 is how
    // Qt's ini format writes the space in the key.
    home.write("settings.ini", "[General]\nFont%20Color=teal\nText3=\";\"\n");
    auto window = start();
    // Exactly one message is shown during start-up, and the valid Text3 value is still loaded
    // after it.
    ASSERT_EQ(ui->shown.size(), 1u);
    EXPECT_EQ(ui->shown[0].title, "Application Error");
    EXPECT_EQ(ui->shown[0].icon, MessageIcon::Exclamation);
    // Only the text before the first double CR is compared, so whatever the message holds after
    // that gap is not checked.
    EXPECT_EQ(ui->shown[0].text.substr(0, ui->shown[0].text.find("\r\r")),
              "Type mismatch\r\nin TessalineTable2021/08/31.Form1.Form_Load at line 184");
    EXPECT_EQ(child<QLineEdit>(*window, "Text3")->text(), ";");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, DeleteKeyAndDragEditTheList) {
    auto window = start();
    for (const char* name : {"a", "b", "c"}) {
        // Rows are appended to the form directly, and processEvents lets the view take them up
        // before the count is checked.
        window->form().rows().append(name);
    }
    auto* list = child<QTreeView>(*window, "ListView1");
    QApplication::processEvents();
    ASSERT_EQ(list->model()->rowCount(), 3);

    // Returns a row's centre in viewport coordinates, where the view receives mouse events.
    const auto rowCentre = [&](int row) {
        return list->visualRect(list->model()->index(row, 0)).center();
    };
    auto* viewport = list->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(0));
    // This move event with the left button held is sent between press and release, so the view
    // sees a drag from row 0 to row 2.
    QMouseEvent move(QEvent::MouseMove, rowCentre(2), viewport->mapToGlobal(rowCentre(2)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCentre(2));
    // Dragging a onto c swaps the two rows and leaves b in place, and the moved a stays current at
    // row 2.
    EXPECT_EQ(window->form().rows().texts(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(list->currentIndex().row(), 2);

    // Delete removes the current row, here a at row 2.
    QTest::keyClick(list, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(window->form().rows().texts(), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(list->model()->rowCount(), 2);
    // PushButton3 clears every row.
    click(child<QPushButton>(*window, "PushButton3"));
    EXPECT_EQ(list->model()->rowCount(), 0);
}

TEST(OpenFileResultTest, OneOrSeveralFilesAndTheSizeLimit) {
    using Paths = std::vector<std::string>;
    // An empty selection gives no paths.
    EXPECT_EQ(OpenFileResult({}, 30000), Paths{});
    EXPECT_EQ(OpenFileResult({"/data/a.txt"}, 30000), Paths{"/data/a.txt"});
    EXPECT_EQ(OpenFileResult({"/data/a.txt", "/other/b.txt"}, 30000),
              (Paths{"/data/a.txt", "/other/b.txt"}))
        << "each file keeps its own folder";
    // 2,600 names of 10 characters fit in 28,603 characters, though in UTF-8
    // they would take 31,203 bytes.
    QStringList accented;
    // arg(i, 5, 10, '0') pads the number to five digits, so each name after /d/ is é, five digits
    // and .txt: exactly 10 characters.
    for (int i = 0; i < 2600; ++i) {
        accented << QStringLiteral("/d/\u00e9%1.txt").arg(i, 5, 10, QChar(u'0'));
    }
    // The limit counts characters rather than bytes, and that is what lets this call pass.
    EXPECT_NO_THROW(OpenFileResult(accented, 30000));
    QStringList many;
    // file-0.txt to file-2999.txt are 10 to 13 characters long and total 37,890 characters, which
    // is above the 30,000 limit even before any separators.
    for (int i = 0; i < 3000; ++i) {
        many << QStringLiteral("/data/file-%1.txt").arg(i);
    }
    EXPECT_THROW(OpenFileResult(many, 30000), SelectionTooLarge);
}

// Drags data onto the list's viewport; returns whether the list took it.
bool DragOnto(QTreeView* list, QMimeData* data) {
    // Both events go to the viewport at its centre, since a Qt item view takes drags on its
    // viewport.
    auto* viewport = list->viewport();
    const QPointF at = viewport->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    // When the enter event is refused the drag ends and no drop is sent, as with a real drag.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    // processEvents lets queued row updates reach the model before the caller reads it.
    QApplication::processEvents();
    return drop.isAccepted();
}

TEST_F(MainWindowTest, DroppedTreeBecomesRowsAndTextIsRefused) {
    auto window = start();
    auto* list = child<QTreeView>(*window, "ListView1");
    namespace fs = std::filesystem;
    fs::create_directories(home.file("drop/Ünïcode dir/deeper"));
    const auto root = home.file("drop");
    home.write("drop/plain.txt", "x");
    home.write("drop/.hidden-writable.txt", "x");  // hidden and archive: skipped
    home.write("drop/.hidden-readonly.txt", "x");
    ::chmod(home.file("drop/.hidden-readonly.txt").c_str(), 0444);
    home.write("drop/~lock.txt", "x");
    home.write("drop/Ünïcode dir/naïve.txt", "x");
    home.write("drop/Ünïcode dir/deeper/z.bin", "x");
    // This link inside a subfolder points back to the dropped folder itself.
    fs::create_directory_symlink(root, home.file("drop/Ünïcode dir/loop"));
    // A named pipe with a .txt name, which must not turn up among the rows.
    ASSERT_EQ(::mkfifo(home.file("drop/pipe.txt").c_str(), 0600), 0);
    const auto loose = home.write("loose.dat", "x");

    QMimeData text;
    text.setText("just words");
    // Plain text carries no file URLs, so the list refuses the drag at enter.
    EXPECT_FALSE(DragOnto(list, &text));

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(loose)),
                   QUrl::fromLocalFile(QString::fromStdString(root))});
    EXPECT_TRUE(DragOnto(list, &files));
    // The loose file comes first, in drop order, then the folder's own files before its
    // subfolder's. .hidden-writable.txt, ~lock.txt, the pipe and the loop link are absent, and
    // z.bin is kept although it is no .txt file.
    const std::vector<std::string> expected = {loose, root + "/.hidden-readonly.txt",
                                               root + "/plain.txt", root + "/Ünïcode dir/naïve.txt",
                                               root + "/Ünïcode dir/deeper/z.bin"};
    EXPECT_EQ(window->form().rows().texts(), expected);
    ASSERT_EQ(list->model()->rowCount(), 5);
    EXPECT_EQ(list->model()->index(3, 0).data().toString().toStdString(), expected[3]);
    // This drop shows no message.
    EXPECT_TRUE(ui->shown.empty());
}

// A dropped folder is walked as the converter walks it: links whose target
// lies outside it are skipped, and one message says how many.
TEST_F(MainWindowTest, ADroppedFolderSkipsLinksLeadingOutsideItWithOneMessage) {
    auto window = start();
    auto* list = child<QTreeView>(*window, "ListView1");
    // PlantLinkedTree builds a folder under home and returns its path; the expected rows show
    // which of its entries the walk keeps.
    const auto top = test::PlantLinkedTree(home);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(top)),
                   QUrl::fromLocalFile(QString::fromStdString(top + "/outside.txt"))});
    EXPECT_TRUE(DragOnto(list, &files));
    EXPECT_EQ(window->form().rows().texts(),
              (std::vector<std::string>{top + "/inside.txt", top + "/inlink/r.txt",
                                        top + "/outside.txt"}))
        << "a link dropped by itself is the user's choice";
    ASSERT_EQ(ui->shown.size(), 1u);
    // The skipped links are counted in one message with the plural wording.
    EXPECT_EQ(ui->shown[0].text, "2 links that lead outside the folder were skipped.");
    EXPECT_EQ(ui->shown[0].icon, MessageIcon::Exclamation);
}

TEST_F(MainWindowTest, AddAllFilesInFolderButtonWalksTheChosenFolder) {
    auto window = start();
    std::filesystem::create_directories(home.file("docs/sub"));
    home.write("docs/a.txt", "x");
    home.write("docs/b.doc", "x");
    home.write("docs/sub/c.txt", "x");
    home.write("elsewhere.txt", "x");
    // A relative link from docs to a file beside docs, which lies outside the walked folder.
    std::filesystem::create_symlink("../elsewhere.txt", home.file("docs/away.txt"));
    // Only .txt files are kept, so b.doc is left out while sub/c.txt is found in the subfolder.
    ui->extension = "txt";
    ui->chosenFolder = home.file("docs");
    click(child<QPushButton>(*window, "PushButton1"));
    QApplication::processEvents();
    EXPECT_EQ(window->form().rows().texts(),
              (std::vector<std::string>{home.file("docs/a.txt"), home.file("docs/sub/c.txt")}));
    EXPECT_EQ(child<QTreeView>(*window, "ListView1")->model()->rowCount(), 2);
    ASSERT_EQ(ui->shown.size(), 1u);
    // away.txt is the one skipped link, and the message uses the singular wording.
    EXPECT_EQ(ui->shown[0].text, "1 link that leads outside the folder was skipped.");
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor) << "the hourglass is gone";
}

// A click on Start while the walk is still filling the list is ignored: no
// result, no "Done."; once the walk has ended, Start converts every row.
TEST_F(MainWindowTest, StartClickedDuringAWalkIsIgnored) {
    auto window = start();
    // 400 files make the walk long enough to call the yield hook while it is still running, which
    // the ASSERT on clicked checks.
    for (int i = 0; i < 400; ++i) {
        home.write("many/f" + std::to_string(i) + ".txt", "x");
    }
    ui->extension = "txt";
    ui->chosenFolder = home.file("many");
    bool clicked = false;
    // The hook fires on each yield. The flag makes the Start click happen once, on the first yield
    // while the form reports a walk in progress.
    ui->onYield = [&] {
        if (!clicked && window->form().walking()) {
            clicked = true;
            click(child<QPushButton>(*window, "PushButton7"));
        }
    };
    click(child<QPushButton>(*window, "PushButton1"));
    QApplication::processEvents();
    ASSERT_TRUE(clicked) << "the walk yielded";
    EXPECT_TRUE(ui->shown.empty()) << "no \"Done.\" for half a list";
    EXPECT_TRUE(std::filesystem::is_empty(home.file("Desktop"))) << "no result";
    // The hook is cleared so the second Start runs with no extra click.
    ui->onYield = nullptr;
    click(child<QPushButton>(*window, "PushButton7"));
    ASSERT_EQ(ui->shown.size(), 1u);
    EXPECT_EQ(ui->shown[0].text, "Done.");
    // Each of the 400 rows gives one file in the default Desktop output folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.file("Desktop")),
                            std::filesystem::directory_iterator()),
              400);
}

}  // namespace
}  // namespace tessaline::desktop
