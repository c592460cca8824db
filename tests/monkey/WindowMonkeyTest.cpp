// A seeded, bounded monkey test of the calculator window: random key presses, typed and
// pasted texts, arrow clicks, list picks, focus changes and button presses, with the
// invariants checked after every event. A failing run prints its seed; "--seed N" replays it.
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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "complex/MathError.h"
#include "window/TApplication.h"
#include "complex/TComplex.h"
#include "window/TErrorDialog.h"
#include "tests/window/WindowTestSupport.h"

using namespace complexcalc;
using namespace complexcalc::testing;

namespace {

const char* const kFields[] = {"numAbs1", "numArg1", "numAbs2", "numArg2",
                               "numAbs3", "numArg3", "numN",    "numK"};

// What a press must show: the line, or the message of the error that ends it.
struct Outcome {
    std::string line;
    std::string error;
};

// The exact value, for telling inputs apart.
std::string Bits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

template <typename Compute>
Outcome Expect(Compute compute) {
    try {
        const TComplex z = compute();
        std::string line = z.Algebraic();
        line += " = ";
        line += z.Trigonometric();
        return {line, {}};
    } catch (const EMathError& e) {
        return {{}, e.what()};
    }
}

class Monkey {
  public:
    Monkey(std::uint64_t seed, int events)
        : seed_(seed),
          events_(events),
          random_(seed),
          // Half of the seeds run in a comma locale that groups digits with a full stop.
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
            Act();
            Check(before);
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
        QString text;
        const int length = Below(9);
        for (int i = 0; i < length; ++i) {
            text += QChar::fromLatin1(kAlphabet[Below(pasted ? 26 : 25)]);
        }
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
        } else if (kind < 48) {
            static const Qt::Key kKeys[] = {
                Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                Qt::Key_Right, Qt::Key_Home,   Qt::Key_End,       Qt::Key_Tab,    Qt::Key_Backtab,
                Qt::Key_Space, Qt::Key_Return, Qt::Key_0,         Qt::Key_5,      Qt::Key_Period,
                Qt::Key_Comma, Qt::Key_Minus,  Qt::Key_E,         Qt::Key_X,      Qt::Key_PageUp};
            const Qt::Key key = kKeys[Below(std::size(kKeys))];
            QWidget* target = QApplication::focusWidget();
            if (target == nullptr) target = ui_.window.get();
            action_ = "key " + std::to_string(key) + " to " + FocusedControl().toStdString();
            QTest::keyClick(target, key);
        } else if (kind < 60) {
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
        } else if (kind < 68) {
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

    void Pressed(int b) {
        watcher_.stop();
        pressed_ = b;
        ++presses_;
        std::string inputs;
        Outcome outcome;
        if (b == 0) {
            const TComplex A(fields_[0]->Value(), fields_[1]->Value());
            const TComplex B(fields_[2]->Value(), fields_[3]->Value());
            const int op = list_->currentIndex();
            inputs = "1 " + std::to_string(op);
            outcome = Expect([&] {
                switch (op) {
                    case 0:
                        return A + B;
                    case 1:
                        return A - B;
                    case 2:
                        return A * B;
                    default:
                        return A / B;
                }
            });
            if (!outcome.error.empty()) {
                const bool zeroDivisor = op == 3 && fields_[2]->Value() == 0;
                if (!zeroDivisor) failure_ = "an error without a zero divisor: " + outcome.error;
                const char* expected = fields_[0]->Value() == 0 ? "Invalid floating point operation"
                                                                : "Division by zero";
                if (outcome.error != expected) failure_ = "wrong error " + outcome.error;
            }
            for (int i = 0; i < 4; ++i) inputs += " " + Bits(fields_[i]->Value());
        } else {
            const TComplex Z(fields_[4]->Value(), fields_[5]->Value());
            const std::int32_t N = fields_[6]->IntValue();
            const std::int32_t K = fields_[7]->IntValue();
            outcome = Expect([&] { return Z.Root(N, K); });
            inputs = "2 " + Bits(Z.Abs()) + " " + Bits(Z.Arg()) + " " + std::to_string(N) + " " +
                     std::to_string(K);
            if (!outcome.error.empty()) failure_ = "the root failed: " + outcome.error;
        }
        expected_ = outcome;
        if (outcome.error.empty()) {
            ++results_;
            auto [seen, added] = lines_.emplace(inputs, outcome.line);
            if (!added && seen->second != outcome.line) failure_ = "the same inputs, another line";
        }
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
            if (expected_.error.empty()) {
                if (dialog_) failure_ = "a dialog after a successful command";
                if (now != expected_.line)
                    failure_ = "shows \"" + now + "\", not \"" + expected_.line + "\"";
                if (now.find("Nan") != std::string::npos || now.find("Inf") != std::string::npos) {
                    failure_ = "a non-finite number in " + now;
                }
            } else {
                if (!dialog_ || dialog_->rfind(expected_.error + ".\r\n", 0) != 0) {
                    failure_ = "no dialog with \"" + expected_.error + "\"";
                }
                if (labels_[b]->text() != before[b]) failure_ = "a failed press changed the label";
            }
        }
    }

    std::uint64_t seed_;
    int events_;
    int event_ = 0;
    std::mt19937_64 random_;
    WindowUnderTest ui_;
    std::vector<TNumberField*> fields_;
    QComboBox* list_;
    QLabel* labels_[2];
    QPushButton* buttons_[2];

    std::string action_;
    std::string failure_;
    int pressed_ = -1;
    QTimer watcher_;
    std::optional<std::string> dialog_;
    Outcome expected_;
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
