// A seeded, bounded monkey test of the calculator window: typed characters and pasted texts
// (line breaks, the length limit and past it), keys (Return and the keypad's Enter, held too,
// the step keys, editing keys and shortcuts), wheel turns over the fields, the list and
// elsewhere, arrow clicks, list picks, clicks anywhere, button presses with the error dialog
// answered OK, settings changes and separator changes. Every event goes into a record of the
// Windows monkey's format (tests/monkey/MonkeyRecord.h), which monkey_record_check holds to the
// field rules and the MPFR reading afterwards; the monkey itself checks what the record cannot
// show: every field's value within its range after every event, no dialog left open, the window
// active again after one, a list pick that opens the list and closes it on the picked item.
// window_monkey_test RECORD [--seed N] [--events N]; a failing run prints its seed.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "form/Layout.h"
#include "platform/RegionalSettings.h"
#include "tests/monkey/MonkeyRecord.h"
#include "tests/window/WindowTestSupport.h"
#include "window/TApplication.h"
#include "window/TErrorDialog.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// The separators a settings change may bring: a blank one and one of two bytes among them.
const char* const kSeparators[] = {".", ",", " ", "\xD9\xAB"};

std::string Hex(char16_t unit) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(unit));
    return text;
}

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers held;
    const char* name;
    char typed = 0;  // the character it types, for a key that types one
};

const KeyChoice kKeys[] = {
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up"},
    {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_F4, Qt::NoModifier, "F4"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Space, Qt::NoModifier, "Space", ' '},
    {Qt::Key_0, Qt::NoModifier, "0", '0'},
    {Qt::Key_5, Qt::NoModifier, "5", '5'},
    {Qt::Key_Period, Qt::NoModifier, ".", '.'},
    {Qt::Key_Comma, Qt::NoModifier, ",", ','},
    {Qt::Key_Minus, Qt::NoModifier, "-", '-'},
    {Qt::Key_E, Qt::NoModifier, "e", 'e'},
    {Qt::Key_X, Qt::NoModifier, "x", 'x'},
};

// The steps a step key adds in a field, whatever modifier is held; 0 for another key.
int StepsOf(Qt::Key key) {
    switch (key) {
        case Qt::Key_Up:
            return 1;
        case Qt::Key_Down:
            return -1;
        case Qt::Key_PageUp:
            return 10;
        case Qt::Key_PageDown:
            return -10;
        default:
            return 0;
    }
}

// Wheel deltas: whole notches, several at once, and the finer ones of a touchpad.
const int kWheelDeltas[] = {120, -120, 120, -120, 240, -360, 60, -60, 40, -40, 30, 90, -1, 119};

class Monkey {
  public:
    Monkey(std::uint64_t seed, int events, std::FILE* record)
        : seed_(seed),
          events_(events),
          random_(seed),
          // Half of the seeds run in a comma locale that groups digits with a full stop.
          separator_(seed % 2 ? "," : "."),
          thousands_(seed % 2 ? "." : ","),
          ui_(platform::MakeNumberSeparators(complex::DecimalSeparator(separator_), thousands_)),
          record_(record) {
        for (const char* name : monkey::kRecordFields) fields_.push_back(ui_.Field(name));
        for (const form::ControlRow& row : form::kControls) {
            names_[ui_.Find<QWidget>(row.name)] = std::string(row.name);
        }
        list_ = ui_.Find<QComboBox>("cmbOp");
        labels_[0] = ui_.Find<QLabel>("lbRes1");
        labels_[1] = ui_.Find<QLabel>("lbRes2");
        for (int b = 0; b < 2; ++b) {
            buttons_[b] = ui_.Button(monkey::kRecordButtons[b]);
            // Connected after the window's own handler, so this runs once the command is done.
            QObject::connect(buttons_[b], &QPushButton::clicked, [this, b] {
                watcher_.stop();
                ++clicks_[b];
            });
            QObject::connect(buttons_[b], &QPushButton::pressed, [this] { watcher_.start(); });
        }
        watcher_.setInterval(1);
        QObject::connect(&watcher_, &QTimer::timeout, [this] { AnswerDialog(); });
        std::fputs(
            monkey::HeaderLine(
                {.frontEnd = "qt", .seed = seed_, .decimal = separator_, .thousands = thousands_})
                .c_str(),
            record_);
    }

    bool Run() {
        while (index_ < events_ && failure_.empty()) Act();
        if (!failure_.empty()) {
            std::fprintf(stderr,
                         "monkey seed %llu failed at event %d (%s): %s\nthe events before it:\n",
                         static_cast<unsigned long long>(seed_), index_ - 1, action_.c_str(),
                         failure_.c_str());
            for (const std::string& e : recent_) std::fprintf(stderr, "  %s\n", e.c_str());
            return false;
        }
        std::fputs(monkey::EndLine(index_, presses_).c_str(), record_);
        std::printf("monkey seed %llu: %d events, %d presses, %d error dialogs\n",
                    static_cast<unsigned long long>(seed_), index_, presses_, dialogs_);
        return true;
    }

  private:
    using Event = monkey::RecordInput;

    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    void Act() {
        const int kind = Below(100);
        if (kind < 16) {
            TypeText();
        } else if (kind < 24) {
            Paste();
        } else if (kind < 40) {
            PressKey(kKeys[Below(static_cast<int>(std::size(kKeys)))]);
        } else if (kind < 48) {
            ClickArrow(RandomField(), Below(2) == 0);
        } else if (kind < 51) {
            ClickAnywhere();
        } else if (kind < 57) {
            PickOperation();
        } else if (kind < 65) {
            TurnWheelSomewhere();
        } else if (kind < 71) {
            // Return or the keypad's Enter, in a field or wherever the focus is, now and then
            // held.
            if (Below(2) == 0 && !ClickInto(RandomField())) return;
            PressReturn(Below(3) == 0, Below(3) == 0 ? 1 + Below(4) : 0);
        } else if (kind < 76) {
            ClickInto(RandomField());
        } else if (kind < 96) {
            PressButton();
        } else if (kind < 98) {
            ChangeSettings();
        } else {
            ChangeSeparator();
        }
    }

    // One event: its input given, the dialog it opened answered, the invariants checked and the
    // record written; false once the run has failed.
    bool Do(const Event& event, const std::function<void()>& input) {
        if (!failure_.empty()) return false;
        monkey::RecordEvent record{.index = index_,
                                   .kind = event.kind,
                                   .target = event.target,
                                   .argument = event.argument,
                                   .listOpen = ListOpen(),
                                   .focusBefore = Focus(),
                                   .description = event.description};
        if (TNumberField* field = FocusedField()) {
            const QLineEdit* edit = field->findChild<QLineEdit*>();
            const int start =
                edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            record.selectionStart = static_cast<std::size_t>(start);
            record.selectionEnd =
                static_cast<std::size_t>(edit->hasSelectedText() ? edit->selectionEnd() : start);
        }
        action_ = event.description;
        recent_.push_back(std::to_string(index_) + " " + event.description);
        if (recent_.size() > 25) recent_.pop_front();
        clicks_[0] = clicks_[1] = 0;
        dialog_.reset();
        input();
        // What the platform answers to the input, a change of the active window among it,
        // belongs to this event, not to the next one.
        QCoreApplication::processEvents();
        // A window manager gives the window back its activation once the dialog or the list's
        // popup closes; the offscreen platform does not, and keys would reach no control.
        if (QApplication::activeWindow() != ui_.window.get() &&
            QApplication::activePopupWidget() == nullptr &&
            QApplication::activeModalWidget() == nullptr) {
            ui_.window->activateWindow();
            if (!QTest::qWaitFor(
                    [&] { return QApplication::activeWindow() == ui_.window.get(); })) {
                failure_ = "the window stays inactive";
            }
        }
        CheckInvariants();
        record.focusAfter = Focus();
        record.decimal = separator_;
        record.operation = list_->currentIndex();
        for (int b = 0; b < 2; ++b) {
            record.presses[b] = clicks_[b];
            if (clicks_[b] > 0) ++presses_;
            record.lines[b] = labels_[b]->text().toStdString();
        }
        record.dialog = dialog_;
        for (TNumberField* field : fields_) record.texts.push_back(FieldText(field).toStdString());
        std::fputs(monkey::EventLine(record).c_str(), record_);
        ++index_;
        return failure_.empty();
    }

    // What holds after every event, whatever it was.
    void CheckInvariants() {
        if (!failure_.empty()) return;
        for (TNumberField* field : fields_) {
            const double value = field->Value();
            if (!(value >= field->Minimum() && value <= field->Maximum())) {
                failure_ = field->objectName().toStdString() + " holds " + std::to_string(value);
                return;
            }
            if (field->Decimals() == 0 &&
                (field->IntValue() < field->Minimum() || field->IntValue() > field->Maximum())) {
                failure_ = field->objectName().toStdString() + " gives the integer " +
                           std::to_string(field->IntValue());
                return;
            }
        }
        if (QApplication::activeModalWidget() != nullptr) failure_ = "a dialog is still open";
    }

    // The control a widget belongs to, by the record's names.
    std::string NameOf(const QWidget* widget) const {
        for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
            if (w == ui_.window.get()) return "window";
            if (qobject_cast<const TErrorDialog*>(w) != nullptr) return "dialog";
            if (const auto found = names_.find(w); found != names_.end()) return found->second;
        }
        return widget == nullptr ? "-" : "other";
    }

    std::string Focus() const { return NameOf(QApplication::focusWidget()); }

    TNumberField* FocusedField() const {
        for (TNumberField* field : fields_) {
            if (NameOf(QApplication::focusWidget()) == field->objectName().toStdString()) {
                return field;
            }
        }
        return nullptr;
    }

    // Where the window system's key goes: into the open list while it is open, else to the
    // widget with the focus.
    QWidget* KeyTarget() const {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
        }
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : ui_.window.get();
    }

    // A click as the window system delivers it, to the window at the pointer: Qt finds the
    // control there, closes an open list first and gives the focus, as it does a user's click.
    static void Click(QWidget* control, QPoint at) {
        QWidget* window = control->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
    }

    bool ListOpen() const { return list_->view()->isVisible(); }

    TNumberField* RandomField() { return fields_[Below(static_cast<int>(fields_.size()))]; }

    void AnswerDialog() {
        auto* box = qobject_cast<TErrorDialog*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        watcher_.stop();
        dialog_ = box->text().toStdString();
        ++dialogs_;
        // OK by the keyboard or the mouse; Cancel ends the program by design.
        if (Below(2) == 0) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            Click(box->OkButton(), box->OkButton()->rect().center());
        }
    }

    bool ClickInto(TNumberField* field) {
        auto* edit = field->findChild<QLineEdit*>();
        const int x = 1 + Below(std::max(1, edit->width() - 2));
        return Do({.kind = "click",
                   .description = "click into " + field->objectName().toStdString() + " at " +
                                  std::to_string(x)},
                  [&] { Click(edit, QPoint(x, edit->height() / 2)); });
    }

    // One character typed wherever the focus is.
    void TypeCharacter(char c) {
        const std::string focus = Focus();
        const std::string hex = Hex(static_cast<char16_t>(c));
        Do({.kind = "type",
            .target = FocusedField() != nullptr ? focus : "-",
            .argument = hex,
            .description = "type U+" + hex + " into " + focus},
           [&] { QTest::keyClick(KeyTarget(), c); });
    }

    void TypeText() {
        // Mostly what a number is made of; then what a field refuses. No tab: it moves the focus.
        static const char kAlphabet[] = "0123456789000111+-.,eE x";
        if (Below(10) < 7 && !ClickInto(RandomField())) return;
        if (Below(2) == 0) PressKey({Qt::Key_A, Qt::ControlModifier, "Ctrl+A"});
        const int length = 1 + Below(8);
        for (int i = 0; i < length && failure_.empty(); ++i) {
            TypeCharacter(kAlphabet[Below(static_cast<int>(std::size(kAlphabet)) - 1)]);
        }
    }

    QString RandomPasteText() {
        static const char kAlphabet[] = "0123456789000111+-.,eE x\t";
        const auto random = [&](int length) {
            QString text;
            for (int i = 0; i < length; ++i) {
                text +=
                    QChar::fromLatin1(kAlphabet[Below(static_cast<int>(std::size(kAlphabet)) - 1)]);
            }
            return text;
        };
        const auto digits = [&](int length) {
            QString text;
            for (int i = 0; i < length; ++i) text += QChar(u'0' + Below(10));
            return text;
        };
        switch (Below(12)) {
            case 0:
                return {};
            case 1:  // the whole length a field takes, and one past it
                return digits(1000 + Below(2));
            case 2:
                return digits(999 + Below(3));
            case 3:  // a character of two units counts once
                return digits(999) + QString::fromUtf8("\xF0\x9F\x98\x80");
            case 4:
                return digits(50000);
            case 5:
                return random(1 + Below(4)) + "\r\n" + random(1 + Below(4));
            case 6:
                return random(1 + Below(4)) + "\n" + random(1 + Below(4));
            case 7:  // an empty first line
                return QString(Below(2) ? "\r\n" : "\n") + random(1 + Below(4));
            case 8:
                return random(1 + Below(4)) + "\r";
            default:
                return random(Below(10));
        }
    }

    void Paste() {
        QApplication::clipboard()->setText(RandomPasteText());
        if (Below(4) != 0 && !ClickInto(RandomField())) return;
        const int select = Below(3);
        if (select == 1) {
            PressKey({Qt::Key_A, Qt::ControlModifier, "Ctrl+A"});
        } else if (select == 2) {
            Do({.kind = "key", .description = "Home, Shift+End to " + Focus()}, [&] {
                QTest::keyClick(KeyTarget(), Qt::Key_Home);
                QTest::keyClick(KeyTarget(), Qt::Key_End, Qt::ShiftModifier);
            });
        }
        PressKey(Below(4) == 0 ? KeyChoice{Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"}
                               : KeyChoice{Qt::Key_V, Qt::ControlModifier, "Ctrl+V"});
    }

    void PressKey(const KeyChoice& k) {
        if (k.typed != 0) {
            TypeCharacter(k.typed);
            return;
        }
        if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter) {
            PressReturn(k.key == Qt::Key_Enter, 0);
            return;
        }
        const bool field = FocusedField() != nullptr;
        Event event{.kind = "key", .description = std::string(k.name) + " to " + Focus()};
        // The step keys in a field step it, whatever modifier is held.
        if (StepsOf(k.key) != 0 && field) {
            event.kind = "step";
            event.target = Focus();
            event.argument = (StepsOf(k.key) > 0 ? "+" : "") + std::to_string(StepsOf(k.key));
        }
        const bool paste = (k.key == Qt::Key_V && k.held == Qt::ControlModifier) ||
                           (k.key == Qt::Key_Insert && k.held == Qt::ShiftModifier);
        if (paste) {
            const std::string text = QApplication::clipboard()->text().toStdString();
            event.kind = "paste";
            event.target = field ? Focus() : "-";
            event.argument = text;
            event.description += " of " + std::to_string(text.size()) + " bytes \"" +
                                 monkey::Escaped(text.substr(0, 40)) + "\"";
        }
        Do(event, [&] { QTest::keyClick(KeyTarget(), k.key, k.held); });
    }

    // Return, or the keypad's Enter, held for `repeats` repeats of its press.
    void PressReturn(bool keypad, int repeats) {
        const Qt::Key key = keypad ? Qt::Key_Enter : Qt::Key_Return;
        const Qt::KeyboardModifiers held = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        std::string description = keypad ? "keypad Enter" : "Return";
        if (repeats > 0) description += " held for " + std::to_string(repeats) + " repeats";
        Do({.kind = "enter",
            .target = Focus(),
            .argument = std::to_string(repeats),
            .description = description + " to " + Focus()},
           [&] {
               QTest::simulateEvent(KeyTarget(), true, key, held, "\r", false);
               for (int i = 0; i < repeats; ++i) {
                   QTest::simulateEvent(KeyTarget(), true, key, held, "\r", true);
               }
               QTest::simulateEvent(KeyTarget(), false, key, held, "\r", false);
           });
    }

    void TurnWheelSomewhere() {
        // Mostly over a field, then the list, then a label, over which it does nothing.
        static const char* const kLabels[] = {"lbRes1", "lbRes2", "Label1", "Label8"};
        QWidget* control = nullptr;
        const int where = Below(20);
        if (where < 13) {
            control = RandomField();
        } else if (where < 18) {
            control = list_;
        } else {
            control = ui_.Find<QWidget>(kLabels[Below(static_cast<int>(std::size(kLabels)))]);
        }
        static const Qt::KeyboardModifier kHeld[] = {Qt::NoModifier, Qt::NoModifier,
                                                     Qt::ControlModifier, Qt::ShiftModifier};
        const int delta = kWheelDeltas[Below(static_cast<int>(std::size(kWheelDeltas)))];
        const Qt::KeyboardModifier held = kHeld[Below(static_cast<int>(std::size(kHeld)))];
        // The control under the pointer, where TurnWheel delivers the turn.
        QWidget* window = ui_.window.get();
        const std::string under =
            NameOf(window->childAt(control->mapTo(window, control->rect().center())));
        Do({.kind = "wheel",
            .target = under,
            .argument = std::to_string(delta),
            .description = std::string(held == Qt::ControlModifier ? "Ctrl+"
                                       : held == Qt::ShiftModifier ? "Shift+"
                                                                   : "") +
                           "wheel " + std::to_string(delta) + " over " + under},
           [&] { TurnWheel(control, delta, held); });
    }

    void ClickArrow(TNumberField* field, bool up) {
        QStyleOptionSpinBox option;
        option.initFrom(field);
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = field->buttonSymbols();
        option.frame = field->hasFrame();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect arrow = field->style()->subControlRect(
            QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, field);
        const std::string name = field->objectName().toStdString();
        Do({.kind = "step",
            .target = name,
            .argument = up ? "+1" : "-1",
            .description = std::string(up ? "up" : "down") + " arrow of " + name},
           [&] { Click(field, arrow.center()); });
    }

    void ClickAnywhere() {
        QWidget* window = ui_.window.get();
        const QPoint point(Below(window->width()), Below(window->height()));
        QWidget* hit = window->childAt(point);
        // A field's arrows are ClickArrow's: only its text takes a click here.
        for (TNumberField* field : fields_) {
            if (hit != nullptr && field->isAncestorOf(hit) &&
                qobject_cast<QLineEdit*>(hit) == nullptr) {
                return;
            }
            if (hit == field) return;
        }
        Do({.kind = "click",
            .description = "click at " + std::to_string(point.x()) + "," +
                           std::to_string(point.y()) + " (" + NameOf(hit) + ")"},
           [&] { Click(window, point); });
    }

    void PickOperation() {
        const int index = Below(4);
        if (Below(2) == 0) {
            if (!ListOpen() && !Do({.kind = "click", .description = "click on cmbOp"},
                                   [&] { Click(list_, list_->rect().center()); })) {
                return;
            }
            if (!ListOpen()) {
                failure_ = "the list did not open";
                return;
            }
            // The popup ignores a release that follows its opening at once, so the item is
            // chosen from the keyboard.
            QAbstractItemView* view = list_->view();
            Do({.kind = "key", .description = "Home and Down to item " + std::to_string(index)},
               [&] {
                   QTest::keyClick(view, Qt::Key_Home);
                   for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
               });
            Do({.kind = "enter",
                .target = Focus(),
                .argument = "0",
                .description = "Return in the open list"},
               [&] { QTest::keyClick(view, Qt::Key_Return); });
            if (!failure_.empty()) return;
            if (ListOpen()) failure_ = "the list stayed open";
            if (list_->currentIndex() != index) failure_ = "the picked item is not selected";
            return;
        }
        if (!Do({.kind = "focus", .description = "the focus to cmbOp"},
                [&] { list_->setFocus(Qt::TabFocusReason); })) {
            return;
        }
        PressKey(index < 2 ? KeyChoice{Qt::Key_Up, Qt::NoModifier, "Up"}
                           : KeyChoice{Qt::Key_Down, Qt::NoModifier, "Down"});
    }

    void PressButton() {
        const int b = Below(2);
        QPushButton* button = buttons_[b];
        const QPoint at(2 + Below(std::max(1, button->width() - 4)),
                        2 + Below(std::max(1, button->height() - 4)));
        if (!Do({.kind = "click", .description = "click on " + button->objectName().toStdString()},
                [&] { Click(button, at); })) {
            return;
        }
        if (Below(3) != 0) return;
        if (Below(2) == 0) {
            Do({.kind = "key", .description = "Space to " + Focus()},
               [&] { QTest::keyClick(KeyTarget(), Qt::Key_Space); });
        } else {
            PressReturn(Below(3) == 0, Below(3) == 0 ? 1 + Below(4) : 0);
        }
    }

    void SendSettingsChange() {
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(ui_.window.get(), &change);
    }

    void ChangeSettings() {
        Do({.kind = "settings", .description = "a settings change, the separators as they were"},
           [&] { SendSettingsChange(); });
    }

    void ChangeSeparator() {
        std::string next;
        do {
            next = kSeparators[Below(static_cast<int>(std::size(kSeparators)))];
        } while (next == separator_);
        Do({.kind = "separator",
            .argument = next,
            .description = "the separator becomes \"" + next + "\""},
           [&] {
               separator_ = next;
               ui_.settings.separators =
                   platform::MakeNumberSeparators(complex::DecimalSeparator(next), thousands_);
               SendSettingsChange();
           });
    }

    std::uint64_t seed_;
    int events_;
    std::mt19937_64 random_;
    std::string separator_;
    std::string thousands_;
    WindowUnderTest ui_;
    std::FILE* record_;
    std::vector<TNumberField*> fields_;
    std::map<const QWidget*, std::string> names_;
    QComboBox* list_;
    QLabel* labels_[2];
    QPushButton* buttons_[2];
    QTimer watcher_;

    int index_ = 0;
    std::string action_;
    std::string failure_;
    std::deque<std::string> recent_;
    int clicks_[2] = {0, 0};  // of each button, during the event
    std::optional<std::string> dialog_;
    int presses_ = 0;
    int dialogs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: window_monkey_test RECORD [--seed N] [--events N]\n", stderr);
        return 2;
    }
    std::uint64_t seed = 20261216;
    int events = 20000;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (qstrcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (qstrcmp(argv[i], "--events") == 0) events = std::atoi(argv[i + 1]);
    }
    std::FILE* record = std::fopen(argv[1], "wb");
    if (record == nullptr) {
        std::fprintf(stderr, "the record %s could not be written\n", argv[1]);
        return 1;
    }
    const bool passed = Monkey(seed, events, record).Run();
    std::fclose(record);
    return passed ? 0 : 1;
}
