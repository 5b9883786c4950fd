#pragma once

#include <QObject>
#include <QRadioButton>

namespace tessaline::desktop {

// The arrow keys move the selection between the two option buttons of a pair,
// as in any group of option buttons. The pairs are not left to Qt's own
// exclusive groups, which could not show a pair with neither selected.
class OptionPairKeys final : public QObject {
    Q_OBJECT
  public:
    OptionPairKeys(QRadioButton* first, QRadioButton* second, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QRadioButton* first_;
    QRadioButton* second_;
};

}  // namespace tessaline::desktop
