#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/StartUp.h"
#include "platform/RegionalSettings.h"
#include "tests/cases/LayoutCases.h"
#include "tests/cases/LayoutQueries.h"
#include "tests/cases/LineMatches.h"
#include "window/TNumberField.h"
#include "window/TWindow.h"

namespace complexcalc::window::testing {

// Regional settings whose separators the test decides, and changes between reads.
class FakeRegionalSettings final : public platform::RegionalSettings {
  public:
    void Initialise() override {}
    platform::NumberSeparators Read() override { return separators; }

    platform::NumberSeparators separators;
};

// The tests' one way from UTF-8 text (the cases, the layout's test data, the model's strings) to
// Qt's.
inline QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline platform::NumberSeparators Separators(const char* decimal, const char* thousands = "") {
    return {complex::DecimalSeparator(decimal), thousands};
}

// A shown, active window built as start-up builds it, with the separators given.
struct WindowUnderTest {
    explicit WindowUnderTest(platform::NumberSeparators separators) {
        settings.separators = separators;
        window = std::make_unique<TWindow>(settings, form::StartUp(settings));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qFatal("the window did not become active");
    }

    template <typename Control>
    Control* Find(std::string_view name) const {
        auto* control = window->findChild<Control*>(Text(name));
        if (control == nullptr) qFatal("no control %s", qPrintable(Text(name)));
        return control;
    }
    TNumberField* Field(std::string_view name) const { return Find<TNumberField>(name); }
    QPushButton* Button(std::string_view name) const { return Find<QPushButton>(name); }

    FakeRegionalSettings settings;
    std::unique_ptr<TWindow> window;
};

inline QString FieldText(TNumberField* field) {
    return field->findChild<QLineEdit*>()->text();
}

// Clicks into the field, selects its text and types `keys` over it, as a user would.
inline void TypeInto(TNumberField* field, const QString& keys) {
    QTest::mouseClick(field->findChild<QLineEdit*>(), Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (keys.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar key : keys) {
        if (key.unicode() < 0x80) {
            QTest::keyClick(field, key.toLatin1());
        } else {
            // QTest maps only ASCII to keys; a keyboard of another script sends the character
            // with the key named after it.
            const auto code = Qt::Key(key.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, field, code, QString(key), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, field, code, QString(key), Qt::NoModifier);
        }
    }
}

// A press or release of `key` as the window system delivers it, to the widget with the focus
// (in a dialog, when one is open); `repeat` marks the auto-repeat of a key held down. With no
// window active, as after a dialog closed on the offscreen platform, the key goes nowhere.
inline void SendKey(bool press, Qt::Key key, Qt::KeyboardModifiers held, bool repeat) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) return;
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : "";
    QTest::simulateEvent(target, press, key, held, text, repeat);
}

// A turn of the wheel by `delta` (120 a notch, positive away from the user) over the middle of
// `control`, as the window system delivers it: to the widget under the pointer, spontaneous, so
// that Qt's focus policies apply and it goes on to the parent when that widget takes none.
inline void TurnWheel(QWidget* control, int delta, Qt::KeyboardModifiers held = Qt::NoModifier) {
    QWidget* window = control->window();
    const QPoint inWindow = control->mapTo(window, control->rect().center());
    QWidget* target = window->childAt(inWindow);
    if (target == nullptr) target = window;
    const QPointF local = target->mapFrom(window, inWindow);
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      held, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

// The control of the window that has the keyboard focus, by its name.
inline QString FocusedControl() {
    QWidget* focused = QApplication::focusWidget();
    while (focused != nullptr && focused->objectName().isEmpty()) focused = focused->parentWidget();
    return focused != nullptr ? focused->objectName() : QString();
}

// A test function's rows, one for each case of a shared table: named as the case, each with
// its index in the table as the column "index".
template <typename Case, std::size_t size>
void AddCaseRows(const Case (&table)[size]) {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < size; ++i) {
        QTest::newRow(std::string(table[i].name).c_str()) << static_cast<int>(i);
    }
}

// Whether a result label's text is a case's line, by the cases' own rule.
inline bool ShowsCaseLine(const QString& shown, const QString& expected) {
    return cases::LineMatches(shown.toStdString(), expected.toStdString());
}

// The window as designed, read from the layout's test data through tests/cases/LayoutQueries.h.
using cases::IsField;

// The designed control `name`.
inline const cases::DesignedControl& Designed(std::string_view name) {
    const cases::DesignedControl* control = cases::FindDesigned(name);
    if (control == nullptr) qFatal("no designed control %s", qPrintable(Text(name)));
    return *control;
}

inline QRect DesignedBounds(const cases::DesignedControl& control) {
    return QRect(control.left, control.top, control.width, control.height);
}

inline QStringList Texts(const std::vector<std::string_view>& names) {
    QStringList texts;
    for (const std::string_view name : names) texts << Text(name);
    return texts;
}

// A list's items.
inline QStringList DesignedItems(const cases::DesignedControl& list) {
    return Texts(cases::ItemsOf(list));
}

// The controls that take the focus, in their tab order.
inline QStringList DesignedTabOrder() {
    return Texts(cases::DesignedTabOrder());
}

// What a field shows at start, in the separator given.
inline QString DesignedStartText(const cases::DesignedControl& field, const QString& decimal) {
    return Text(cases::DesignedStartText(field, decimal.toStdString()));
}

}  // namespace complexcalc::window::testing
