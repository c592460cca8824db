#pragma once

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <memory>
#include <string>

#include "tests/cases/LineSelectionCases.h"
#include "tests/window/WindowTestSupport.h"

namespace complexcalc::window::testing {

// A double-click as the platform delivers it: press, release, press with the double-click,
// release.
inline void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The middle of character `index` of a one-line plain label.
inline QPoint MiddleOf(const QLabel* line, std::size_t index) {
    const QFontMetricsF metrics(line->font());
    const QString text = line->text();
    const int i = static_cast<int>(index);
    const qreal left = metrics.horizontalAdvance(text.left(i));
    const qreal right = metrics.horizontalAdvance(text.left(i + 1));
    return QPoint(line->contentsRect().left() + static_cast<int>((left + right) / 2),
                  line->height() / 2);
}

// A new window in the case's separators with the case's line computed: its fields typed, its
// operation chosen and its button clicked; gives the line, which the caller checks.
inline QLabel* ComputeCaseLine(std::unique_ptr<WindowUnderTest>& ui,
                               const cases::LineSelectionCase& c) {
    ui = std::make_unique<WindowUnderTest>(Separators(std::string(c.decimal).c_str()));
    for (const cases::LineEntry& typed : c.typed) {
        if (typed.field.empty()) break;
        TypeInto(ui->Field(std::string(typed.field).c_str()), Text(typed.text));
    }
    auto* list = ui->Find<QComboBox>("cmbOp");
    list->setFocus(Qt::TabFocusReason);
    while (list->currentIndex() < c.operation) QTest::keyClick(list, Qt::Key_Down);
    const QString button = Text(c.button);
    QTest::mouseClick(ui->Button(button.toLatin1().constData()), Qt::LeftButton);
    return ui->Find<QLabel>(button == "btnRes1" ? "lbRes1" : "lbRes2");
}

}  // namespace complexcalc::window::testing
