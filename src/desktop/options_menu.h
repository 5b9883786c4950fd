#pragma once

#include <QObject>
#include <array>

#include "form/main_form.h"
#include "form/menu_layout.h"

class QAction;
class QMenuBar;
class QWidget;

namespace tessaline::desktop {

// The menu bar above the client area with its one menu, "Options", made from
// the form's menu table: each item hands its click to the form and shows the
// form's choice.
class OptionsMenu final : public QObject {
    Q_OBJECT
  public:
    OptionsMenu(MainForm& form, QWidget* window);

    QMenuBar* bar() const { return bar_; }
    // Shows the form's choices.
    void refresh();

  private:
    MainForm& form_;
    QMenuBar* bar_ = nullptr;
    std::array<QAction*, kMenuItems.size()> actions_{};
};

}  // namespace tessaline::desktop
