#pragma once

#include <QAccessibleWidget>

namespace complexcalc::window {

// What a screen reader is told about the calculator window itself: a window with its caption,
// not the filler that Qt makes of a plain top-level widget.
class TWindowAccessible : public QAccessibleWidget {
  public:
    explicit TWindowAccessible(QWidget* window);

    // Installs the factory that gives every TWindow this interface, the operation list and the
    // error dialog their own and the result announcer its notification role; once is enough.
    static void Install();
};

}  // namespace complexcalc::window
