// A seeded, bounded monkey test of the calculator window: random key presses (Return and the
// keypad's Enter, the step keys), typed and pasted texts, wheel turns over the fields and the
// list, arrow clicks, list picks, focus changes and button presses, with the invariants checked
// after every event. A failing run prints its seed; "--seed N" replays it.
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
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/reference/ComplexReading.h"
#include "tests/window/WindowTestSupport.h"
#include "window/TApplication.h"
#include "window/TErrorDialog.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;
using reference::Outcomes;
using reference::Polar;

namespace {

const char* const kFields[] = {"numAbs1", "numArg1", "numAbs2", "numArg2",
                               "numAbs3", "numArg3", "numN",    "numK"};
// The controls whose Return or Enter presses the upper panel's button; the lower's are the rest.
const QStringList kUpperPanel = {"numAbs1", "numArg1", "numAbs2", "numArg2", "cmbOp", "btnRes1"};

// The exact value, for telling inputs apart.
std::string Bits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// A shown real read with the C library, the regional separator turned into a full stop;
// nullopt unless the whole text is one number.
std::optional<double> ReadShownReal(const std::string& shown, const std::string& separator) {
    std::string plain = shown;
    const std::size_t at = plain.find(separator);
    if (at != std::string::npos) plain.replace(at, separator.size(), ".");
    if (plain.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return value;
}

// A shown integer: an optional minus and digits, nothing else.
std::optional<long> ReadShownInteger(const std::string& shown) {
    if (shown.empty() || shown.find_first_not_of("-0123456789") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const long value = std::strtol(shown.c_str(), &end, 10);
    if (*end != '\0') return std::nullopt;
    return value;
}

class Monkey {
  public:
    Monkey(std::uint64_t seed, int events)
        : seed_(seed),
          events_(events),
          random_(seed),
          // Half of the seeds run in a comma locale that groups digits with a full stop.
          separator_(seed % 2 ? "," : "."),
          ui_(seed % 2 ? Separators(",", ".") : Separators(".", ",")) {
        for (const char* name : kFields) fields_.push_back(ui_.Field(name));
        list_ = ui_.Find<QComboBox>("cmbOp");
        labels_[0] = ui_.Find<QLabel>("lbRes1");
        labels_[1] = ui_.Find<QLabel>("lbRes2");
        buttons_[0] = ui_.Button("btnRes1");
        buttons_[1] = ui_.Button("btnRes2");
        for (int b = 0; b < 2; ++b) {
            // Connected after the window's own handler, so this runs once the command is done.
            QObject::connect(buttons_[b], &QPushButton::clicked, [this, b] { Pressed(b); });
            QObject::connect(buttons_[b], &QPushButton::pressed, [this] { WatchForDialog(); });
        }
        watcher_.setInterval(1);
        QObject::connect(&watcher_, &QTimer::timeout, [this] { AnswerDialog(); });
    }

    bool Run() {
        for (event_ = 0; event_ < events_ && failure_.empty(); ++event_) {
            const QString before[2] = {labels_[0]->text(), labels_[1]->text()};
            pressed_ = -1;
            dialog_.reset();
            expectation_ = {};
            Act();
            // A window manager gives the window back its activation once the dialog closes;
            // the offscreen platform does not, and keys would reach fields without the focus.
            if (dialog_ && !ui_.window->isActiveWindow()) {
                ui_.window->activateWindow();
                if (!QTest::qWaitForWindowActive(ui_.window.get()))
                    failure_ = "the window stays inactive";
            }
            Check(before);
            if (failure_.empty()) CheckExpectation();
        }
        if (!failure_.empty()) {
            std::fprintf(stderr, "monkey seed %llu failed at event %d (%s): %s\n",
                         static_cast<unsigned long long>(seed_), event_ - 1, action_.c_str(),
                         failure_.c_str());
            return false;
        }
        std::printf("monkey seed %llu: %d events, %d presses, %d results, %d error dialogs\n",
                    static_cast<unsigned long long>(seed_), events_, presses_, results_, dialogs_);
        return true;
    }

  private:
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    // Typed texts cannot hold a tab (it moves the focus); pasted ones can.
    QString RandomText(bool pasted) {
        static const char kAlphabet[] = "0123456789000111+-.,eE x\t";
        // Without the terminating NUL, and without the final tab when typed: keys typed after
        // a tab would reach a field that no longer has the focus, which no user can do.
        const int letters = static_cast<int>(std::size(kAlphabet)) - (pasted ? 1 : 2);
        QString text;
        const int length = Below(9);
        for (int i = 0; i < length; ++i) text += QChar::fromLatin1(kAlphabet[Below(letters)]);
        return text;
    }

    TNumberField* RandomField() { return fields_[Below(static_cast<int>(fields_.size()))]; }

    void Act() {
        const int kind = Below(100);
        if (kind < 20) {
            TNumberField* field = RandomField();
            const QString text = RandomText(false);
            action_ =
                "type \"" + text.toStdString() + "\" into " + field->objectName().toStdString();
            TypeInto(field, text);
        } else if (kind < 28) {
            TNumberField* field = RandomField();
            const QString text = RandomText(true);
            action_ =
                "paste \"" + text.toStdString() + "\" into " + field->objectName().toStdString();
            QApplication::clipboard()->setText(text);
            QTest::mouseClick(field->findChild<QLineEdit*>(), Qt::LeftButton);
            if (Below(2)) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (kind < 46) {
            static const Qt::Key kKeys[] = {
                Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                Qt::Key_Right,  Qt::Key_Home,    Qt::Key_End,       Qt::Key_Tab,    Qt::Key_Backtab,
                Qt::Key_Space,  Qt::Key_Return,  Qt::Key_Enter,     Qt::Key_0,      Qt::Key_5,
                Qt::Key_Period, Qt::Key_Comma,   Qt::Key_Minus,     Qt::Key_E,      Qt::Key_X,
                Qt::Key_PageUp, Qt::Key_PageDown};
            const Qt::Key key = kKeys[Below(std::size(kKeys))];
            QWidget* target = QApplication::focusWidget();
            if (target == nullptr) target = ui_.window.get();
            action_ = "key " + std::to_string(key) + " to " + FocusedControl().toStdString();
            ExpectKey(key);
            QTest::keyClick(target, key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        } else if (kind < 54) {
            static const int kDeltas[] = {120, -120, 240, -240, 60, -60, 40, -40, 90, -30};
            static const Qt::KeyboardModifier kHeld[] = {Qt::NoModifier, Qt::ControlModifier,
                                                         Qt::ShiftModifier};
            const int over = Below(static_cast<int>(fields_.size()) + 2);
            QWidget* control = over < static_cast<int>(fields_.size())
                                   ? static_cast<QWidget*>(fields_[over])
                                   : static_cast<QWidget*>(list_);
            const int delta = kDeltas[Below(std::size(kDeltas))];
            const Qt::KeyboardModifier held = kHeld[Below(std::size(kHeld))];
            action_ = "wheel " + std::to_string(delta) + " over " +
                      control->objectName().toStdString() + " with " + std::to_string(held);
            ExpectWheel(control, delta);
            TurnWheel(control, delta, held);
        } else if (kind < 62) {
            TNumberField* field = RandomField();
            const bool up = Below(2) == 0;
            action_ =
                std::string(up ? "up" : "down") + " arrow of " + field->objectName().toStdString();
            QStyleOptionSpinBox option;
            option.initFrom(field);
            option.subControls = QStyle::SC_All;
            option.buttonSymbols = field->buttonSymbols();
            option.frame = field->hasFrame();
            option.stepEnabled =
                QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
            const QRect arrow = field->style()->subControlRect(
                QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown,
                field);
            QTest::mouseClick(field, Qt::LeftButton, {}, arrow.center());
        } else if (kind < 69) {
            const int index = Below(4);
            action_ = "pick item " + std::to_string(index) + " of cmbOp";
            if (Below(2)) {
                QTest::mouseClick(list_, Qt::LeftButton);
                QAbstractItemView* view = list_->view();
                if (!view->isVisible()) {
                    failure_ = "the list did not open";
                    return;
                }
                // The popup ignores a release that follows its opening at once, so the item is
                // chosen from the keyboard.
                QTest::keyClick(view, Qt::Key_Home);
                for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
                QTest::keyClick(view, Qt::Key_Return);
                if (view->isVisible()) failure_ = "the list stayed open";
                if (list_->currentIndex() != index) failure_ = "the picked item is not selected";
            } else {
                list_->setFocus(Qt::TabFocusReason);
                QTest::keyClick(list_, index < 2 ? Qt::Key_Up : Qt::Key_Down);
            }
        } else if (kind < 76) {
            TNumberField* field = RandomField();
            action_ = "click into " + field->objectName().toStdString();
            QTest::mouseClick(field->findChild<QLineEdit*>(), Qt::LeftButton);
        } else {
            const int b = Below(2);
            action_ = "press " + buttons_[b]->objectName().toStdString();
            QTest::mouseClick(buttons_[b], Qt::LeftButton);
        }
    }

    // What a key does to the control with the focus, checked once it is handled: Return or Enter
    // in a field or the list presses that panel's button and leaves the focus there, a field's
    // whole text selected; a step key steps the focused field by its steps.
    void ExpectKey(Qt::Key key) {
        expectation_ = {};
        expectation_.focused = FocusedControl();
        auto* field = qobject_cast<TNumberField*>(
            ui_.window->findChild<QWidget*>(expectation_.focused, Qt::FindDirectChildrenOnly));
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // In the list's open popup Return picks the item, as it always did.
            if (expectation_.focused.isEmpty() || QApplication::activePopupWidget()) return;
            expectation_.press = kUpperPanel.contains(expectation_.focused) ? 0 : 1;
            expectation_.wholeSelected = field;
            return;
        }
        const int steps = key == Qt::Key_Up         ? 1
                          : key == Qt::Key_Down     ? -1
                          : key == Qt::Key_PageUp   ? 10
                          : key == Qt::Key_PageDown ? -10
                                                    : 0;
        if (field == nullptr || steps == 0) return;
        expectation_.field = field;
        expectation_.value = Stepped(field, steps);
    }

    // A wheel turn over a field or the list: the whole notches of what has been turned over it
    // since the wheel was last over another control, each a step or the neighbouring operation;
    // the focus stays where it is.
    void ExpectWheel(QWidget* control, int delta) {
        expectation_ = {};
        expectation_.focused = FocusedControl();
        expectation_.keepsFocus = true;
        // While the list's popup is open (Space opens it), Qt gives the window no wheel.
        if (QApplication::activePopupWidget() != nullptr) {
            if (auto* field = qobject_cast<TNumberField*>(control)) {
                expectation_.field = field;
                expectation_.value = field->Value();
                expectation_.text = FieldText(field);
            } else {
                expectation_.operation = list_->currentIndex();
            }
            return;
        }
        if (control != wheeled_) wheelUnits_ = 0;
        wheeled_ = control;
        wheelUnits_ += delta;
        const int notches = wheelUnits_ / 120;
        wheelUnits_ -= notches * 120;
        if (auto* field = qobject_cast<TNumberField*>(control)) {
            expectation_.field = field;
            expectation_.value = notches == 0 ? field->Value() : Stepped(field, notches);
            expectation_.text = notches == 0 ? std::optional(FieldText(field)) : std::nullopt;
            return;
        }
        expectation_.operation = std::clamp(list_->currentIndex() - notches, 0, 3);
    }

    // The value after `steps` steps of the field, limited to its range.
    static double Stepped(TNumberField* field, int steps) {
        const double sum = field->Value() + steps * field->Step();
        return std::clamp(sum, field->Minimum(), field->Maximum());
    }

    // Half a unit in the shown last place, and the rounding of that difference: a value halfway
    // between two shown texts (2101.0095 shown as "2101,010") is at this distance from both.
    static double HalfLastPlace(int decimals, double shown) {
        return 0.5 * std::pow(10.0, -decimals) + 4 * DBL_EPSILON * std::max(1.0, std::fabs(shown));
    }

    // Whether the field shows its value as a step or a focus loss writes it: the value to the
    // field's decimals, and nothing else.
    bool ShowsItsValue(TNumberField* field) {
        const std::string shown = FieldText(field).toStdString();
        if (field->Decimals() == 0) {
            const std::optional<long> integer = ReadShownInteger(shown);
            return integer && *integer == field->IntValue() && std::to_string(*integer) == shown;
        }
        const std::size_t at = shown.find(separator_);
        const std::optional<double> real = ReadShownReal(shown, separator_);
        return real && at != std::string::npos &&
               shown.size() - at - separator_.size() ==
                   static_cast<std::size_t>(field->Decimals()) &&
               std::fabs(*real - field->Value()) <= HalfLastPlace(field->Decimals(), *real);
    }

    void CheckExpectation() {
        const Expectation& e = expectation_;
        if (e.keepsFocus && FocusedControl() != e.focused) {
            failure_ = "the focus moved from " + e.focused.toStdString() + " to " +
                       FocusedControl().toStdString();
            return;
        }
        if (e.press) {
            if (pressed_ != *e.press) {
                failure_ = "Return in " + e.focused.toStdString() + " pressed " +
                           (pressed_ < 0 ? std::string("nothing")
                                         : buttons_[pressed_]->objectName().toStdString());
                return;
            }
            if (FocusedControl() != e.focused) {
                failure_ = "Return moved the focus to " + FocusedControl().toStdString();
                return;
            }
        }
        if (e.wholeSelected) {
            auto* edit = QApplication::focusWidget()->findChild<QLineEdit*>();
            if (edit == nullptr || edit->selectedText() != edit->text()) {
                failure_ = "after Return the field's text is not selected whole";
                return;
            }
        }
        if (e.field) {
            TNumberField* field = *e.field;
            const double tolerance = 1e-9 * std::max(1.0, std::fabs(e.value));
            if (!(std::fabs(field->Value() - e.value) <= tolerance)) {
                failure_ = field->objectName().toStdString() + " holds " + Bits(field->Value()) +
                           " after the step, not " + Bits(e.value);
                return;
            }
            if (e.text ? FieldText(field) != *e.text : !ShowsItsValue(field)) {
                failure_ = field->objectName().toStdString() + " shows \"" +
                           FieldText(field).toStdString() + "\" after the step";
                return;
            }
        }
        if (e.operation && list_->currentIndex() != *e.operation) {
            failure_ = "the wheel picked item " + std::to_string(list_->currentIndex()) + ", not " +
                       std::to_string(*e.operation);
        }
    }

    // Answers OK whenever the error dialog opens during a press.
    void WatchForDialog() { watcher_.start(); }

    void AnswerDialog() {
        auto* box = qobject_cast<TErrorDialog*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        watcher_.stop();
        dialog_ = box->text().toStdString();
        ++dialogs_;
        QTest::keyClick(box, Qt::Key_Return);
    }

    // A real field's value as the command reads it, checked against what the field shows: the
    // shown text is the value to the field's decimals (an arrow step may leave more digits).
    std::optional<double> RealOf(TNumberField* field) {
        const double value = field->Value();
        const std::optional<double> shown =
            ReadShownReal(FieldText(field).toStdString(), separator_);
        const double halfUnit = 0.5 * std::pow(10.0, -field->Decimals());
        if (!shown || !(std::fabs(*shown - value) <= halfUnit * (1 + 1e-9))) {
            failure_ = field->objectName().toStdString() + " shows \"" +
                       FieldText(field).toStdString() + "\" for the value " + Bits(value);
            return std::nullopt;
        }
        return value;
    }

    // An integer field's value, read from its text, which is the value itself.
    std::optional<std::int32_t> IntegerOf(TNumberField* field) {
        const std::optional<long> shown = ReadShownInteger(FieldText(field).toStdString());
        if (!shown || *shown != field->IntValue()) {
            failure_ = field->objectName().toStdString() + " shows \"" +
                       FieldText(field).toStdString() + "\" for the integer " +
                       std::to_string(field->IntValue());
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*shown);
    }

    // The lines (or errors) that the reading allows for the inputs the fields hold.
    void Pressed(int b) {
        watcher_.stop();
        pressed_ = b;
        ++presses_;
        Outcomes<Polar> results;
        if (b == 0) {
            std::optional<double> values[4];
            for (int i = 0; i < 4; ++i) {
                values[i] = RealOf(fields_[i]);
                if (!values[i]) return;
            }
            const Polar A{*values[0], *values[1]};
            const Polar B{*values[2], *values[3]};
            const int op = list_->currentIndex();
            inputs_ = "1 " + std::to_string(op);
            for (const auto& value : values) inputs_ += " " + Bits(*value);
            switch (op) {
                case 0:
                    results = reference::AddReading(A, B);
                    break;
                case 1:
                    results = reference::SubtractReading(A, B);
                    break;
                case 2:
                    results = reference::MultiplyReading(A, B);
                    break;
                case 3:
                    results = reference::DivideReading(A, B);
                    break;
                default:
                    failure_ = "the list has no item selected";
                    return;
            }
            zeroDivisor_ = op == 3 && *values[2] == 0;
            zeroDividend_ = *values[0] == 0;
        } else {
            const std::optional<double> abs = RealOf(fields_[4]);
            const std::optional<double> arg = RealOf(fields_[5]);
            const std::optional<std::int32_t> N = IntegerOf(fields_[6]);
            const std::optional<std::int32_t> K = IntegerOf(fields_[7]);
            if (!abs || !arg || !N || !K) return;
            results = reference::RootReading({*abs, *arg}, *N, *K);
            inputs_ = "2 " + Bits(*abs) + " " + Bits(*arg) + " " + std::to_string(*N) + " " +
                      std::to_string(*K);
        }
        expected_ = reference::LineReading(results, separator_);
    }

    void Check(const QString (&before)[2]) {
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
        if (QApplication::activeModalWidget() != nullptr) {
            failure_ = "a dialog is still open";
            return;
        }
        if (dialog_ && pressed_ < 0) {
            failure_ = "a dialog without a press";
            return;
        }
        for (int b = 0; b < 2; ++b) {
            const std::string now = labels_[b]->text().toStdString();
            if (b != pressed_) {
                if (labels_[b]->text() != before[b]) failure_ = "a label changed without its press";
                continue;
            }
            if (!dialog_) {
                ++results_;
                if (!expected_.Has(now)) {
                    failure_ = "shows \"" + now + "\", the reading " + expected_.Describe();
                }
                if (now.find("Nan") != std::string::npos || now.find("Inf") != std::string::npos) {
                    failure_ = "a non-finite number in " + now;
                }
                auto [seen, added] = lines_.emplace(inputs_, now);
                if (!added && seen->second != now) failure_ = "the same inputs, another line";
                continue;
            }
            // With the window's ranges only a zero divisor fails, and the dividend picks the error.
            const std::string error = dialog_->substr(0, dialog_->find(".\r\n"));
            if (b == 1) failure_ = "the root failed: " + error;
            if (b == 0 && !zeroDivisor_) failure_ = "an error without a zero divisor: " + error;
            const char* expected =
                zeroDividend_ ? "Invalid floating point operation" : "Division by zero";
            if (b == 0 && error != expected) failure_ = "wrong error " + error;
            if (!expected_.HasError(error)) {
                failure_ = "the error \"" + error + "\", the reading " + expected_.Describe();
            }
            if (labels_[b]->text() != before[b]) failure_ = "a failed press changed the label";
        }
    }

    std::uint64_t seed_;
    int events_;
    int event_ = 0;
    std::mt19937_64 random_;
    std::string separator_;
    WindowUnderTest ui_;
    std::vector<TNumberField*> fields_;
    QComboBox* list_;
    QLabel* labels_[2];
    QPushButton* buttons_[2];

    // What the event must have done, besides the invariants that hold after every event.
    struct Expectation {
        QString focused;                     // the control with the focus before it
        bool keepsFocus = false;             // and after it
        std::optional<int> press;            // the panel whose button it pressed
        bool wholeSelected = false;          // the focused field's text selected whole
        std::optional<TNumberField*> field;  // the field it stepped, to `value`
        double value = 0;
        std::optional<QString> text;   // the field's text, when no whole notch rewrote it
        std::optional<int> operation;  // the item the wheel left selected in the list
    };

    std::string action_;
    std::string failure_;
    Expectation expectation_;
    QWidget* wheeled_ = nullptr;  // the control the wheel was last turned over
    int wheelUnits_ = 0;          // what is left of a notch over it
    int pressed_ = -1;
    QTimer watcher_;
    std::optional<std::string> dialog_;
    Outcomes<std::string> expected_;
    std::string inputs_;
    bool zeroDivisor_ = false;
    bool zeroDividend_ = false;
    std::map<std::string, std::string> lines_;
    int presses_ = 0;
    int results_ = 0;
    int dialogs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    std::uint64_t seed = 20261216;
    int events = 20000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (qstrcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (qstrcmp(argv[i], "--events") == 0) events = std::atoi(argv[i + 1]);
    }
    Monkey monkey(seed, events);
    return monkey.Run() ? 0 : 1;
}
