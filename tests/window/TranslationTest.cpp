/*
 * Checks that under a Russian locale the number field's context menu, which Qt supplies, shows
 * Russian items and none of the English ones. It also checks that the error dialog keeps its own
 * English button texts and message. The context menu blocks in its own event loop, so a zero-delay
 * timer is set before the event is sent. The timer then runs inside that loop, collects the item
 * texts and closes the menu, which lets sendEvent return.
 */
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "form/ErrorReport.h"
#include "tests/window/WindowTestCase.h"
#include "window/TErrorDialog.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

// Under ru_RU (set by the test's environment) Qt's own texts are Russian, and the program's
// fixed texts are as they are.
class TranslationTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void fieldMenuIsRussian() {
        // A local window, not ui, so it is gone when the function returns, before the base's
        // cleanup looks for shown windows.
        WindowUnderTest ui(Separators(","));
        TNumberField* field = ui.Field("numAbs1");
        QStringList items;
        // The field's menu runs its own loop: read and close it from within.
        QTimer::singleShot(0, [&items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no popup open, items stays empty and the checks below fail, printing the empty
            // list.
            if (menu == nullptr) return;
            for (QAction* action : menu->actions()) {
                // Mnemonics and shortcut columns are dropped: "&Undo\tCtrl+Z" becomes "Undo".
                if (!action->isSeparator()) items << action->text().remove(u'&').split(u'\t')[0];
            }
            menu->close();
        });
        const QPoint at = field->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QCoreApplication::sendEvent(field, &event);
        QVERIFY2(items.contains(QStringLiteral("Выделить всё")), qPrintable(items.join(", ")));
        // Either of two Russian undo wordings is accepted.
        QVERIFY2(items.contains(QStringLiteral("Отменить действие")) ||
                     items.contains(QStringLiteral("Отменить")),
                 qPrintable(items.join(", ")));
        // The field's own step items must not appear untranslated either.
        for (const char* english : {"Undo", "Select All", "Step up", "Step down"}) {
            QVERIFY2(!items.contains(QLatin1String(english)), qPrintable(items.join(", ")));
        }
    }

    void errorDialogKeepsItsTexts() {
        TErrorDialog dialog(nullptr, QStringLiteral("complexcalc"),
                            Text(form::ErrorDialogText("Division by zero")));
        // The dialog's buttons keep the program's fixed texts, with OK keeping its mnemonic,
        // whatever the locale.
        QCOMPARE(dialog.OkButton()->text(), QStringLiteral("&OK"));
        QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.text(),
                 QStringLiteral("Division by zero.\r\n\r\nPress OK to ignore and risk data "
                                "corruption.\r\nPress Cancel to kill the program."));
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(TranslationTest)

#include "TranslationTest.moc"
