/*
 * Builds the Options menu from kMenuItems and stores each action at the index given by its form
 * action. Encoding items go into a submenu, made when the first one is met, and share one action
 * group. Command items are not checkable and have a separator before them. Each trigger runs the
 * form's action and then refresh(), which reads every item's checked and enabled state back from
 * the form.
 */
#include "desktop/options_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "desktop/qt_text.h"

namespace tessaline::desktop {

OptionsMenu::OptionsMenu(MainForm& form, QWidget* window)
    : QObject(window), form_(form), bar_(new QMenuBar(window)) {
    bar_->setObjectName(QStringLiteral("MenuBar"));
    QMenu* options = bar_->addMenu(ToQt(kOptionsMenuCaption));
    options->setObjectName(QStringLiteral("OptionsMenu"));
    QMenu* encodings = nullptr;
    // A QActionGroup is exclusive by default, so checking one encoding unchecks the others.
    auto* group = new QActionGroup(this);
    for (const auto& item : kMenuItems) {
        if (item.encoding && encodings == nullptr) {
            encodings = options->addMenu(ToQt(kEncodingMenuCaption));
            encodings->setObjectName(QStringLiteral("EncodingMenu"));
        }
        // A command gets a separator before it unless the last entry already is one, so
        // consecutive commands share one separator.
        if (item.command && !options->actions().last()->isSeparator()) {
            options->addSeparator();
        }
        QAction* action = (item.encoding ? encodings : options)->addAction(ToQt(item.caption));
        action->setCheckable(!item.command);
        if (item.encoding) {
            group->addAction(action);
        }
        const auto which = item.action;
        connect(action, &QAction::triggered, this, [this, which] {
            form_.perform(which);
            refresh();
        });
        // Each item's action value must be below kMenuItems.size() to index actions_.
        actions_[static_cast<std::size_t>(item.action)] = action;
    }
}

void OptionsMenu::refresh() {
    for (const auto& item : kMenuItems) {
        auto* action = actions_[static_cast<std::size_t>(item.action)];
        // Items that cannot be checked stay unchecked whatever the form answers.
        action->setChecked(action->isCheckable() && form_.menuChecked(item.action));
        action->setEnabled(form_.menuEnabled(item.action));
    }
}

}  // namespace tessaline::desktop
