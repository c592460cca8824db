#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "form/StartUp.h"
#include "platform/RegionalSettings.h"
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
    Control* Find(const char* name) const {
        auto* control = window->findChild<Control*>(QString::fromLatin1(name));
        if (control == nullptr) qFatal("no control %s", name);
        return control;
    }
    TNumberField* Field(const char* name) const { return Find<TNumberField>(name); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }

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

// The control of the window that has the keyboard focus, by its name.
inline QString FocusedControl() {
    QWidget* focused = QApplication::focusWidget();
    while (focused != nullptr && focused->objectName().isEmpty()) focused = focused->parentWidget();
    return focused != nullptr ? focused->objectName() : QString();
}

}  // namespace complexcalc::window::testing
