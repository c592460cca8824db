#include "window/ControlFont.h"

#include <QComboBox>
#include <QEvent>

namespace complexcalc::window {

namespace {

// Holds back the font-change event from the object it filters.
class FontChangeHold : public QObject {
  public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::FontChange;
    }
};

}  // namespace

void SetControlFont(QWidget* control, const QFont& font) {
    if (qobject_cast<QComboBox*>(control) == nullptr) {
        control->setFont(font);
        return;
    }
    // Not yet sized or shown, the list has nothing else to redo for the new font.
    FontChangeHold hold;
    control->installEventFilter(&hold);
    control->setFont(font);
    control->removeEventFilter(&hold);
}

}  // namespace complexcalc::window
