#pragma once

#include <QWidget>

namespace complexcalc::window {

// Offers each new result line to a screen reader as a notification, which it speaks whatever
// has the focus. Nothing of it is drawn and it takes no input; the line stays in its name, so
// that a screen reader's notification list keeps it.
class TResultAnnouncer : public QWidget {
    Q_OBJECT

  public:
    explicit TResultAnnouncer(QWidget* window);

    void Announce(const QString& line);
};

}  // namespace complexcalc::window
