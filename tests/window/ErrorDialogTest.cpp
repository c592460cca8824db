#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>

#include "complex/X87WorkingState.h"
#include "platform/Fpu.h"
#include "tests/window/WindowTestCase.h"
#include "window/TErrorDialog.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// What the dialog showed, and an answer given to it once it is open.
struct DialogSeen {
    bool shown = false;
    QString title, text, defaultText, escapeText;
    QStringList accessibleTexts;  // every text of the dialog and its children a reader is given
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool windowBlocked = false;
    bool stuck = false;  // the answer did not close the dialog
};

// Every name, value and description that the accessibility interface of `object` and of its
// descendants gives, and the text of each text interface.
void CollectAccessibleTexts(QAccessibleInterface* object, QStringList& texts) {
    if (object == nullptr) return;
    for (QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
        const QString text = object->text(kind);
        if (!text.isEmpty()) texts << text;
    }
    if (QAccessibleTextInterface* text = object->textInterface()) {
        texts << text->text(0, text->characterCount());
    }
    for (int i = 0; i < object->childCount(); ++i) CollectAccessibleTexts(object->child(i), texts);
}

// Waits for the error dialog of the next command and answers it with `answer`; checks
// that `window`, when given, takes no click while the dialog is open.
void AnswerDialog(DialogSeen& seen, std::function<void(TErrorDialog*)> answer,
                  TWindow* window = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &seen, answer, window] {
        auto* box = qobject_cast<TErrorDialog*>(QApplication::activeModalWidget());
        // Answered once it is the active window, as a user sees it.
        if (box == nullptr || !box->isVisible() || QApplication::activeWindow() != box) return;
        timer->stop();
        timer->deleteLater();
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        CollectAccessibleTexts(QAccessible::queryAccessibleInterface(box), seen.accessibleTexts);
        seen.icon = box->icon();
        seen.defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.escapeText = box->escapeButton() ? box->escapeButton()->text() : QString();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons
                << QStringLiteral("%1:%2").arg(button->text()).arg(box->buttonRole(button));
        }
        // While the dialog is open, a click on the main window's other button does nothing.
        if (window != nullptr) {
            auto* lower = window->findChild<QLabel*>(QStringLiteral("lbRes2"));
            // Through the window system, where modality applies.
            auto* other = window->findChild<QPushButton*>(QStringLiteral("btnRes2"));
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              other->geometry().center());
            seen.windowBlocked = lower->text().isEmpty();
        }
        answer(box);
        // An answer that failed must fail the test, not hang it.
        QTimer::singleShot(5000, box, [box, &seen] {
            seen.stuck = true;
            box->OkButton()->click();
        });
    });
    timer->start();
}

void PressOk(TErrorDialog* box) {
    QTest::keyClick(box, Qt::Key_Return);
}

// Starts the division by a zero modulus of b: the a of the row over b = 0.
void PrepareDivision(WindowUnderTest& ui, const QString& modulusA) {
    TypeInto(ui.Field("numAbs1"), modulusA);
    auto* list = ui.Find<QComboBox>("cmbOp");
    list->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(list, Qt::Key_Down);
}

const char kChildSwitch[] = "--error-dialog-child";

// The child process: a division by zero whose dialog is answered by `choice`. Only
// "dialog shown" may reach the output: anything after it means an event was handled.
int RunChild(const QString& choice) {
    WindowUnderTest ui(Separators("."));
    QObject::connect(ui.window.get(), &QObject::destroyed, [] { std::puts("window destroyed"); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { std::puts("about to quit"); });
    PrepareDivision(ui, QStringLiteral("1"));
    DialogSeen seen;
    AnswerDialog(seen, [choice](TErrorDialog* box) {
        std::puts("dialog shown");
        std::fflush(stdout);
        // Work that would run if the program went on handling events after the answer.
        QTimer::singleShot(0, [] { std::puts("event handled"); });
        if (choice == "cancel") {
            QTest::mouseClick(box->CancelButton(), Qt::LeftButton);
        } else if (choice == "escape") {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            // As the window manager does for the close button of the frame.
            QCloseEvent close;
            QCoreApplication::sendEvent(box->windowHandle(), &close);
        }
    });
    QTest::mouseClick(ui.Button("btnRes1"), Qt::LeftButton);
    std::puts("returned");
    return 3;
}

// What the program does when it was started as its own child; nothing otherwise.
std::optional<int> RunChildWhenAsked(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], kChildSwitch) == 0) {
        return RunChild(QString::fromLatin1(argv[2]));
    }
    return std::nullopt;
}

// Throws from its own event handler, as a faulty command would.
class Thrower : public QObject {
  public:
    explicit Thrower(bool standard) : standard_(standard) {}
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        if (standard_) throw std::runtime_error("Boom");
        throw 42;
    }

  private:
    bool standard_;
};

}  // namespace

// The error dialog and the one top-level handler of the application.
class ErrorDialogTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    void divisionByZero_data() {
        QTest::addColumn<QString>("modulusA");
        QTest::addColumn<bool>("succeedFirst");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lineWithB2");
        QTest::newRow("non-zero over zero") << "1" << false << "Division by zero."
                                            << "0.5+0i = 0.5*(cos(0) + sin(0))";
        QTest::newRow("zero over zero") << "0" << false << "Invalid floating point operation."
                                        << "0+0i = 0*(cos(0) + sin(0))";
        QTest::newRow("after a success") << "1" << true << "Division by zero."
                                         << "0.5+0i = 0.5*(cos(0) + sin(0))";
    }

    void divisionByZero() {
        QFETCH(QString, modulusA);
        QFETCH(bool, succeedFirst);
        QFETCH(QString, message);
        QFETCH(QString, lineWithB2);
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        auto* result = ui->Find<QLabel>("lbRes1");
        QPushButton* button = ui->Button("btnRes1");
        if (succeedFirst) QTest::mouseClick(button, Qt::LeftButton);
        const QString before = result->text();
        PrepareDivision(*ui, modulusA);

        // A state some library could have left: the answer OK must put the working state back.
        platform::SetFpuControlWord(0x027F);
        DialogSeen seen;
        AnswerDialog(seen, PressOk, ui->window.get());
        QTest::mouseClick(button, Qt::LeftButton);

        QVERIFY(seen.shown);
        QVERIFY(!seen.stuck);
        QCOMPARE(seen.title, QStringLiteral(TEST_EXECUTABLE_NAME));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, message +
                                "\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                                "Press Cancel to kill the program.");
        QCOMPARE(seen.buttons, QStringList({"&OK:0", "Cancel:1"}));  // AcceptRole, RejectRole
        QCOMPARE(seen.defaultText, QStringLiteral("&OK"));
        QCOMPARE(seen.escapeText, QStringLiteral("Cancel"));
        QVERIFY(seen.windowBlocked);
        // A screen reader reads the four lines, and no carriage return.
        const QString spoken = seen.accessibleTexts.join(u'|');
        QVERIFY2(spoken.contains(message) && spoken.contains("Press Cancel to kill the program."),
                 qPrintable(spoken));
        QVERIFY2(!spoken.contains(u'\r'), qPrintable(spoken.toUtf8().toPercentEncoding(" |")));
        // The same click once the dialog is gone reaches the button: the check above can fail.
        QTest::mouseClick(ui->window->windowHandle(), Qt::LeftButton, {},
                          ui->Button("btnRes2")->geometry().center());
        QCOMPARE(ui->Find<QLabel>("lbRes2")->text(), QStringLiteral("0+0i = 0*(cos(0) + sin(0))"));

        // Back to the unchanged window, which works normally again; the software extended
        // type leaves the x87 unit as it was.
#if COMPLEXCALC_HARDWARE_EXTENDED
        QCOMPARE(platform::FpuControlWord(), complex::kX87WorkingControlWord);
#else
        QCOMPARE(platform::FpuControlWord(), std::uint16_t{0x027F});
#endif
        QCOMPARE(result->text(), before);
        QVERIFY(!button->isDown());
        QCOMPARE(FieldText(ui->Field("numAbs1")), modulusA + ".000");
        QCOMPARE(ui->Find<QComboBox>("cmbOp")->currentIndex(), 3);
        TypeInto(ui->Field("numAbs2"), QStringLiteral("2"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(result->text(), lineWithB2);
    }

    // A screen reader's press of the other panel's button while the dialog is open computes
    // nothing; the same press after OK computes.
    void noAccessiblePressUnderTheDialog() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        PrepareDivision(*ui, QStringLiteral("1"));
        auto* lower = ui->Find<QLabel>("lbRes2");
        QPushButton* target = ui->Button("btnRes2");
        DialogSeen seen;
        QString lowerUnder;
        AnswerDialog(seen, [&](TErrorDialog* box) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
            if (accessible != nullptr && accessible->actionInterface() != nullptr) {
                accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
            // Long enough for the button's animated click, which the press action is.
            QTest::qWait(400);
            lowerUnder = lower->text();
            PressOk(box);
        });
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        QVERIFY(seen.shown);
        QVERIFY(!seen.stuck);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(lowerUnder, QString());
        // The same press once the dialog is gone computes: the check above can fail.
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(ui->Button("btnRes2"));
        QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(lower->text(), QStringLiteral("0+0i = 0*(cos(0) + sin(0))"));
    }

    void okAnswers_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Enter on the default button") << 0;
        QTest::newRow("mouse on OK") << 1;
        QTest::newRow("access key Alt+O") << 2;
    }

    void okAnswers() {
        QFETCH(int, how);
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        PrepareDivision(*ui, QStringLiteral("1"));
        DialogSeen seen;
        AnswerDialog(seen, [how](TErrorDialog* box) {
            if (how == 0) QTest::keyClick(box, Qt::Key_Return);
            if (how == 1) QTest::mouseClick(box->OkButton(), Qt::LeftButton);
            if (how == 2) QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
        });
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        QVERIFY(seen.shown);  // and the process is still here
        QVERIFY(!seen.stuck);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void handlerCatchesEventErrors_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("message");
        QTest::newRow("std::exception") << true << "Boom.";
        QTest::newRow("anything else") << false << "";
    }

    void handlerCatchesEventErrors() {
        QFETCH(bool, standard);
        QFETCH(QString, message);
        Thrower thrower(standard);
        DialogSeen seen;
        AnswerDialog(seen, PressOk);
        QEvent event(QEvent::User);
        // The error stops in the application's handler: nothing unwinds into this frame.
        bool escaped = false;
        try {
            QCoreApplication::sendEvent(&thrower, &event);
        } catch (...) {
            escaped = true;
        }
        QVERIFY(!escaped);
        QVERIFY(seen.shown);
        QVERIFY(seen.text.startsWith(message + "\r\n\r\nPress OK"));
    }

    void cancelEndsAtOnce_data() {
        QTest::addColumn<QString>("choice");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "close";
    }

    void cancelEndsAtOnce() {
        QFETCH(QString, choice);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {kChildSwitch, choice});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()),
                 QStringLiteral("dialog shown\n"));
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(ErrorDialogTest, RunChildWhenAsked)

#include "ErrorDialogTest.moc"
