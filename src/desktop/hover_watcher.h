#pragma once

#include <QObject>

#include "desktop/window_widgets.h"
#include "form/main_form.h"

namespace tessaline::desktop {

// Hands the form the mouse's moves over the controls whose hover rule sets a
// pointer. A move over a child reaches its containers too on its way up; only
// the innermost control under the mouse counts.
class HoverWatcher final : public QObject {
    Q_OBJECT
  public:
    HoverWatcher(MainForm& form, const WindowWidgets& widgets, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MainForm& form_;
    // A copy, so that the watcher never outlives what it reads.
    std::array<QWidget*, kWindowLayout.size()> widgets_;
};

}  // namespace tessaline::desktop
