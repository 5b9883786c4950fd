// The window driven as a person drives it: real mouse moves, clicks and keys
// delivered to the window's own widgets.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <string>
#include <vector>

#include "desktop/qt_text.h"
#include "desktop/window_fixture.h"
#include "form/menu_layout.h"
#include "form/settings_catalogue.h"
#include "form/window_layout.h"

namespace tessaline::desktop {
namespace {

// Looks up a layout entry's control by object name. A missing control fails the test but still
// returns null, so the caller carries on.
QWidget* Widget(QWidget& window, const ControlPlacement& placement) {
    auto* widget = window.findChild<QWidget*>(
        QString::fromUtf8(placement.name.data(), static_cast<qsizetype>(placement.name.size())));
    EXPECT_NE(widget, nullptr) << placement.name;
    return widget;
}

// A point of the widget that no child covers, so the move is the widget's own.
QPoint OwnPoint(QWidget* widget) {
    // Scans every second pixel from (2, 2), row by row, for the first point no child covers; a
    // widget covered all over by children falls back to its centre.
    for (int y = 2; y < widget->height(); y += 2) {
        for (int x = 2; x < widget->width(); x += 2) {
            if (widget->childAt(x, y) == nullptr) {
                return {x, y};
            }
        }
    }
    return widget->rect().center();
}

class RealInputTest : public MainWindowTest {
  protected:
    void moveOnto(QWidget* widget) {
        // A first move elsewhere, so that the next one is a real move.
        QTest::mouseMove(widget, OwnPoint(widget) + QPoint(1, 0));
        // The second move lands on the uncovered point itself, one pixel left of the first.
        QTest::mouseMove(widget, OwnPoint(widget));
        QApplication::processEvents();
    }

    // The pointer shape the form has chosen, checked alongside the Qt cursor.
    PointerShape pointer() const { return window->form().state().pointer; }

    std::unique_ptr<MainWindow> window;
};

TEST_F(RealInputTest, MovesSetThePointerAsTheHoverTableSays) {
    window = start();
    auto* background = window->findChild<QWidget*>(QStringLiteral("ClientArea"));
    ASSERT_NE(background, nullptr);
    // Each control in kWindowLayout is tried from both starting pointers.
    for (const auto& placement : kWindowLayout) {
        auto* widget = Widget(*window, placement);
        for (const bool fromHand : {true, false}) {
            // Start from the hand, then from the arrow, to see what a move changes.
            if (fromHand) {
                // PushButton7 shows the hand, so moving onto it first sets Custom.
                moveOnto(Widget(*window, PlacementOf(Control::PushButton7)));
            } else {
                // Two moves near the background's corner set the arrow.
                QTest::mouseMove(background, QPoint(2, 2));
                QTest::mouseMove(background, QPoint(3, 2));
            }
            const auto before = pointer();
            ASSERT_EQ(before, fromHand ? PointerShape::Custom : PointerShape::Default);
            moveOnto(widget);
            // Hand and Arrow controls set their own shape; any other hover value keeps the shape
            // set before the move.
            const auto expected = placement.hover == Hover::Hand    ? PointerShape::Custom
                                  : placement.hover == Hover::Arrow ? PointerShape::Default
                                                                    : before;
            EXPECT_EQ(pointer(), expected) << placement.name << (fromHand ? " from the hand" : "");
            // Custom maps to Qt's pointing-hand cursor and any other shape to the arrow.
            EXPECT_EQ(window->cursor().shape(),
                      expected == PointerShape::Custom ? Qt::PointingHandCursor : Qt::ArrowCursor)
                << placement.name;
        }
    }
}

class RowRemovalTest : public RealInputTest {
  protected:
    // Each call starts a new window holding rows A to E, so every case begins from the same list.
    void fill() {
        window = start();
        list = findList();
        for (const char* row : {"A", "B", "C", "D", "E"}) {
            window->form().rows().append(row);
        }
        QApplication::processEvents();
    }
    QTreeView* findList() { return window->findChild<QTreeView*>(QStringLiteral("ListView1")); }

    void clickRow(int row) {
        const auto rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }
    void removeWith(bool doubleClick, int row) {
        if (doubleClick) {
            const auto rect = list->visualRect(list->model()->index(row, 0));
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        } else {
            QTest::keyClick(list, Qt::Key_Delete);
        }
        QApplication::processEvents();
    }
    // Joins the form's rows into one string, ABCDE for the full list, so each removal needs only
    // one comparison.
    std::string rows() const {
        std::string text;
        for (const auto& row : window->form().rows().texts()) {
            text += row;
        }
        return text;
    }
    // The row the user sees highlighted, and the form's selection, which must agree.
    std::string highlighted() const {
        const auto current = list->currentIndex();
        const auto selected = window->form().rows().selected();
        // The view shows a row selected exactly when the form holds a selection, and both must
        // name the same row.
        EXPECT_EQ(current.isValid() && list->selectionModel()->isSelected(current),
                  selected.has_value());
        if (!selected) {
            return "";
        }
        EXPECT_EQ(current.row(), static_cast<int>(*selected));
        return window->form().rows().text(*selected);
    }

    QTreeView* list = nullptr;
};

TEST_F(RowRemovalTest, TheRowAfterTheRemovedOneIsSelectedAndRemovesNext) {
    struct Case {
        int clicked;
        std::string after;
        std::string selected;
        std::string afterSecond;
    };
    // Each case gives the row clicked, the rows left after removing it, the row then selected, and
    // the rows left after removing that one too. For clicked 3, D goes, E moves up to row 3 and is
    // selected, and removing E leaves ABC.
    const std::vector<Case> cases = {
        {1, "ACDE", "C", "ADE"},  // B, then the C that took its place
        {0, "BCDE", "B", "CDE"},  // the first row
        {3, "ABCE", "E", "ABC"},  // the next-to-last row
        {4, "ABCD", "D", "ABC"},  // the last row: the new last row is selected
    };
    // Every case runs once with the Delete key and once with a double-click on the row.
    for (const bool doubleClick : {false, true}) {
        for (const auto& c : cases) {
            fill();
            clickRow(c.clicked);
            // 'A' + 1 is B, so the clicked row must be the one highlighted before it is removed.
            ASSERT_EQ(highlighted(), std::string(1, static_cast<char>('A' + c.clicked)));
            removeWith(doubleClick, c.clicked);
            EXPECT_EQ(rows(), c.after) << (doubleClick ? "double-click " : "Delete ") << c.clicked;
            EXPECT_EQ(highlighted(), c.selected) << c.clicked;
            // The second removal targets the form's selected row, since a double-click needs its
            // position.
            const auto next = static_cast<int>(*window->form().rows().selected());
            removeWith(doubleClick, next);
            EXPECT_EQ(rows(), c.afterSecond) << c.clicked;
        }
    }
}

// Ctrl+click and a click below the rows are clicks on the list too: the
// row stays shown selected, and Delete removes the row shown selected.
TEST_F(RowRemovalTest, NoClickLeavesTheSelectedRowUnshownAndDeleteRemovesTheShownRow) {
    fill();
    clickRow(1);
    // B must stay selected after each of the three actions that follow: Ctrl+click on B, a click
    // below the rows, and Ctrl+Space.
    const auto onRow = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, onRow);
    QApplication::processEvents();
    EXPECT_EQ(highlighted(), "B") << "Ctrl+click on the selected row";
    // A point 20 pixels below the last row and 5 to the right, checked to hit no row.
    const auto below = list->visualRect(list->model()->index(4, 0)).bottomLeft() + QPoint(5, 20);
    ASSERT_FALSE(list->indexAt(below).isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    QApplication::processEvents();
    EXPECT_EQ(highlighted(), "B") << "click below the rows";
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(highlighted(), "B") << "Ctrl+Space";
    const auto onOther = list->visualRect(list->model()->index(3, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, onOther);
    QApplication::processEvents();
    EXPECT_EQ(highlighted(), "D") << "Ctrl+click on another row selects it";
    // Delete removes D, the row shown selected at index 3.
    removeWith(false, 3);
    EXPECT_EQ(rows(), "ABCE");
}

TEST_F(RowRemovalTest, TheListShowsTheBusyPointerDuringARun) {
    fill();
    // clearList drops A to E, so the run converts only the one real file.
    window->form().clearList();
    window->form().rows().append(home.write("a.txt", "x\n"));
    std::vector<Qt::CursorShape> during;
    // Records the list's cursor each time the hook fires during the run.
    ui->onYield = [&] { during.push_back(list->viewport()->cursor().shape()); };
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("PushButton7")), Qt::LeftButton);
    ui->onYield = nullptr;
    ASSERT_FALSE(during.empty());
    for (const auto shape : during) {
        // Every recorded shape must be the busy cursor.
        EXPECT_EQ(shape, Qt::WaitCursor);
    }
    EXPECT_EQ(list->viewport()->cursor().shape(), Qt::ArrowCursor) << "after the run";
}

TEST_F(RealInputTest, ProgressCaptionShowsPercentSignsAsTheyAre) {
    window = start();
    // QProgressBar replaces %p, %v and %m in its format text, so these names check that the
    // caption shows a file name's percent signs as they are.
    for (const char* name : {"100% sure.txt", "50%p%v%m.txt"}) {
        const auto input = home.write(name, "x\n");
        window->form().clearList();
        window->form().rows().append(input);
        std::vector<QString> shown;
        auto* bar = window->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        ui->onYield = [&] {
            // The bar redraws at most once a frame.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return bar->text() != QStringLiteral("Progress Bar"); }, 1000));
            shown.push_back(bar->text());
        };
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("PushButton7")),
                          Qt::LeftButton);
        ui->onYield = nullptr;
        ASSERT_FALSE(shown.empty());
        // Only the first caption is checked: the word Processing and the colon, followed by the
        // file name as written.
        EXPECT_EQ(shown.front(), QStringLiteral("Processing: ") + QString::fromUtf8(name));
    }
}

TEST_F(RealInputTest, ArrowKeysMoveTheSelectionWithinEachPairOfOptionButtons) {
    window = start();
    const auto button = [&](const char* name) {
        return window->findChild<QRadioButton*>(QString::fromLatin1(name));
    };
    // Key events reach the focused button only once the window is active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* table = button("Option2");
    table->setFocus();
    // Down from Option2 checks Option1 and moves focus with it, so the arrow keys stay within the
    // Option1 and Option2 pair.
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_TRUE(button("Option1")->isChecked());
    EXPECT_FALSE(table->isChecked());
    EXPECT_TRUE(window->form().options().textMode);
    EXPECT_TRUE(button("Option1")->hasFocus());
    // Up from Option1 moves back to the table choice.
    QTest::keyClick(button("Option1"), Qt::Key_Up);
    EXPECT_TRUE(window->form().options().tableMode);

    auto* folder = button("Option3");
    folder->setFocus();
    // Right from Option3 moves to Option4 in the second pair.
    QTest::keyClick(folder, Qt::Key_Right);
    EXPECT_TRUE(window->form().options().saveBesideInput);
    // Each change is written at once: a new store on the same file already reads Option4 and
    // Option2 as True.
    QtSettingsStore stored(QString::fromStdString(home.file("settings.ini")));
    EXPECT_EQ(stored.read("Option4", ""), "True");
    EXPECT_EQ(stored.read("Option2", ""), "True");
}

TEST_F(RealInputTest, FontListHoldsFamiliesAsUsersKnowThemAndTypedNamesAreKept) {
    window = start();
    auto* faces = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_GT(faces->count(), 0);
    QStringList families;
    for (int i = 0; i < faces->count(); ++i) {
        families << faces->itemText(i);
        // No family may end in a bracket, such as the foundry suffix in square brackets that Qt
        // can add.
        EXPECT_FALSE(faces->itemText(i).endsWith(QChar(u']'))) << faces->itemText(i).toStdString();
    }
    // removeDuplicates returns how many entries it removed, so 0 means each family appears once.
    EXPECT_EQ(families.removeDuplicates(), 0);
    // The URW fonts come from two foundries here, so Qt lists them with a suffix.
    if (!families.contains(QStringLiteral("Nimbus Sans"))) {
        GTEST_SKIP() << "fonts-urw-base35 is not installed";
    }
    auto* edit = faces->lineEdit();
    edit->selectAll();
    // The field is emptied first so the typed text replaces the old face.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("Nimbus Sans"));
    QApplication::processEvents();
    // The typed name becomes the face and is stored under Font Style.
    EXPECT_EQ(window->form().options().font().face, "Nimbus Sans");
    QtSettingsStore stored(QString::fromStdString(home.file("settings.ini")));
    EXPECT_EQ(stored.read("Font Style", ""), "Nimbus Sans");
}

TEST_F(RealInputTest, TheOptionsMenuIsClickedThroughAndEveryChoiceIsStored) {
    window = start();
    auto* bar = window->findChild<QMenuBar*>(QStringLiteral("MenuBar"));
    auto* options = window->findChild<QMenu*>(QStringLiteral("OptionsMenu"));
    auto* encodings = window->findChild<QMenu*>(QStringLiteral("EncodingMenu"));
    ASSERT_TRUE(bar && options && encodings);
    // Finds a menu's action by its exact shown text, or returns null.
    const auto item = [](QMenu* menu, std::string_view caption) -> QAction* {
        for (auto* action : menu->actions()) {
            if (action->text() == ToQt(caption)) {
                return action;
            }
        }
        return nullptr;
    };
    // Open the menu with a click on its title, then click an item, as a hand does.
    const auto choose = [&](QMenu* menu, std::string_view caption) {
        // Every choice starts from the Options title in the menu bar, and the encoding submenu is
        // opened from inside that menu.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(options->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return options->isVisible(); }));
        if (menu == encodings) {
            QTest::mouseClick(options, Qt::LeftButton, {},
                              options->actionGeometry(encodings->menuAction()).center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return encodings->isVisible(); }));
        }
        auto* action = item(menu, caption);
        ASSERT_NE(action, nullptr) << caption;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        // Choosing an item closes the whole menu, so the next choice opens it again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !options->isVisible(); }));
    };
    EXPECT_EQ(bar->actions().front()->text(), QStringLiteral("&Options"));
    EXPECT_EQ(encodings->title(), QStringLiteral("&Input encoding"));
    choose(options, MenuItemOf(MenuAction::QuotedFields).caption);
    choose(options, MenuItemOf(MenuAction::WholeDocument).caption);
    choose(encodings, MenuItemOf(MenuAction::EncodingUtf16).caption);
    EXPECT_TRUE(item(options, MenuItemOf(MenuAction::QuotedFields).caption)->isChecked());
    EXPECT_FALSE(item(options, MenuItemOf(MenuAction::HeaderRow).caption)->isChecked());
    EXPECT_TRUE(item(encodings, MenuItemOf(MenuAction::EncodingUtf16).caption)->isChecked());
    // Choosing UTF-16 unchecks the as-is encoding, so the encodings act as one exclusive group.
    EXPECT_FALSE(item(encodings, MenuItemOf(MenuAction::EncodingAsIs).caption)->isChecked());

    QtSettingsStore stored(QString::fromStdString(home.file("settings.ini")));
    EXPECT_EQ(stored.read(setting::kQuotedFields.key, ""), "True");
    EXPECT_EQ(stored.read(setting::kWholeDocument.key, ""), "True");
    EXPECT_EQ(stored.read(setting::kInputEncoding.key, ""), "utf-16");
    // Only clicked items are written, so HeaderRow stays absent.
    EXPECT_EQ(stored.read(setting::kHeaderRow.key, "<absent>"), "<absent>") << "never clicked";

    // The paragraph rendering greys the table's own choices, which keep their mark.
    auto* textMode = window->findChild<QRadioButton*>(QStringLiteral("Option1"));
    QTest::mouseClick(textMode, Qt::LeftButton);
    auto* quoted = item(options, MenuItemOf(MenuAction::QuotedFields).caption);
    EXPECT_FALSE(quoted->isEnabled());
    EXPECT_TRUE(quoted->isChecked());
    EXPECT_FALSE(item(options, MenuItemOf(MenuAction::HeaderRow).caption)->isEnabled());
    // EscapeHtml is not one of the table-only choices and stays enabled in text mode.
    EXPECT_TRUE(item(options, MenuItemOf(MenuAction::EscapeHtml).caption)->isEnabled());
    QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("Option2")), Qt::LeftButton);
    // Going back to table mode enables the quoted-fields item again.
    EXPECT_TRUE(quoted->isEnabled());

    // A second start shows the stored choices.
    window.reset();
    window = start();
    auto* again = window->findChild<QMenu*>(QStringLiteral("OptionsMenu"));
    EXPECT_TRUE(item(again, MenuItemOf(MenuAction::QuotedFields).caption)->isChecked());
    // The stored utf-16 comes back as InputEncoding::Utf16.
    EXPECT_EQ(window->form().options().extras.encoding, InputEncoding::Utf16);
}

// "Preview…" by keyboard alone: Alt+O, then its access key P. The dialog
// shows the file as the run will split it, and Esc shuts it.
TEST_F(RealInputTest, PreviewIsOpenedByKeyboardShowsTheGridAndEscShutsIt) {
    window = start();
    window->form().rows().append(home.write("export.csv", "Name;Note\n\"a;b\";c\n"));
    // Each perform turns on one option, as a menu click would: quoted fields, a header row and
    // separator detection.
    window->form().perform(MenuAction::QuotedFields);
    window->form().perform(MenuAction::HeaderRow);
    window->form().perform(MenuAction::DetectSeparator);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QString heading;
    std::vector<std::vector<QString>> cells;
    QString firstRowMark;
    bool shutByEsc = false;
    // The dialog is read from a timer, which keeps firing while the modal dialog runs and so can
    // inspect it and send Esc.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = QApplication::activeModalWidget();
        // The timer ignores any modal widget other than the preview, then stops itself so the
        // dialog is read only once.
        if (dialog == nullptr || dialog->objectName() != QStringLiteral("PreviewDialog")) {
            return;
        }
        poll.stop();
        heading = dialog->findChild<QLabel*>(QStringLiteral("PreviewHeading"))->text();
        auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("PreviewGrid"));
        for (int r = 0; r < grid->rowCount(); ++r) {
            cells.emplace_back();
            for (int c = 0; c < grid->columnCount(); ++c) {
                // A cell with no item is recorded as an empty string.
                cells.back().push_back(grid->item(r, c) ? grid->item(r, c)->text() : QString());
            }
        }
        firstRowMark = grid->verticalHeaderItem(0)->text();
        QTest::keyClick(grid, Qt::Key_Escape);
        // Waits up to 2 seconds for Esc to hide the dialog.
        shutByEsc = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 2000);
    });
    poll.start(20);
    auto* options = window->findChild<QMenu*>(QStringLiteral("OptionsMenu"));
    // Alt+O opens the Options menu by its access key, and P then picks Preview.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return options->isVisible(); }));
    QTest::keyClick(options, Qt::Key_P);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shutByEsc; }, 5000)) << "the dialog showed and shut";
    // The heading names the encoding, as-is, and the separator found by detection.
    EXPECT_EQ(heading, QString::fromUtf8("as-is \u00B7 separator ; (detected)"));
    // With quoted fields on, a;b stays one cell without its quotes, and the first line is marked
    // as the header row.
    EXPECT_EQ(cells, (std::vector<std::vector<QString>>{{"Name", "Note"}, {"a;b", "c"}}));
    EXPECT_EQ(firstRowMark, QStringLiteral("Header"));
    // No modal dialog remains once the preview is shut.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace tessaline::desktop
