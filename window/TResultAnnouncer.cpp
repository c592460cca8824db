#include "window/TResultAnnouncer.h"

namespace complexcalc::window {

TResultAnnouncer::TResultAnnouncer(QWidget* window) : QWidget(window) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TResultAnnouncer::Announce(const QString& line) {
    // A notification is spoken as it appears: hidden first, so that the same line again is
    // spoken again.
    hide();
    setAccessibleName(line);
    show();
}

}  // namespace complexcalc::window
