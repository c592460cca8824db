#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <vector>

#include "form/WindowModel.h"

class QAbstractSpinBox;
class QLabel;
class QMouseEvent;
class QPushButton;

namespace complexcalc::window {

// Selecting and copying the result lines, which take no focus: a double-click on a number
// selects all of it, elsewhere the toolkit's word; a right click on a line offers the form's
// kCopyItem (what the window model copies from it: the selection, or else the whole line) and
// kSelectAllItem; Ctrl+C copies what the window model says of the selections: the latest in a
// line, made while nothing else has moved since, the focused field's, or its panel's line.
class ResultClipboard : public QObject {
    Q_OBJECT

  public:
    struct Panel {
        QLabel* line;
        QPushButton* button;
        std::size_t buttonRow;  // the button's row of the layout
    };

    // Watches the lines, the buttons and `controls` (the other controls that take the focus).
    ResultClipboard(QObject* parent, const form::WindowModel& model, std::vector<Panel> panels,
                    const std::vector<QWidget*>& controls);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowMenu(QLabel* line, const QPoint& globalPosition);
    // A double-click on a number of `line` selects the number; false elsewhere.
    bool SelectNumber(QLabel* line, QMouseEvent* event);
    // What is selected where while `focused` has the focus.
    form::CopySources SourcesOf(QObject* focused) const;

    const form::WindowModel& model_;
    std::vector<Panel> panels_;
    // The line of the latest mouse selection, until the focus moves or a button is pressed.
    QPointer<QLabel> selected_;
};

}  // namespace complexcalc::window
