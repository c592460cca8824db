#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "tests/window/WindowTestCase.h"
#include "window/TFieldEdit.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// Two lines, as a spreadsheet's column copies them: only the first is pasted.
const QString kTwoLines = QStringLiteral("5\r\n9");

// The point between the first and the second character of the field's text.
QPoint AfterFirstCharacter(TFieldEdit* edit) {
    const int x = edit->TextArea().left() +
                  QFontMetrics(edit->font()).horizontalAdvance(edit->text().left(1));
    return QPoint(x, edit->height() / 2);
}

// Chooses the item "Paste" of the field's menu with the mouse once the menu is open.
void ChoosePasteFromMenu() {
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QLatin1String("&Paste"))) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        menu->close();
    });
}

}  // namespace

// Every way to paste into a field goes through the field's one rule: the first line of the text,
// the caret after it. "12" with the caret after "1" takes "5" of two lines: "152", caret at 2.
// Ctrl+V runs the whole table of field cases (NumberFieldTest); these are the other ways. Run
// on a real X server, where the middle button pastes the selection.
class PastePathsTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void init() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        field = ui->Field("numAbs3");
        edit = field->findChild<TFieldEdit*>();
        TypeInto(field, QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Left);
        QCOMPARE(edit->cursorPosition(), 1);
        QApplication::clipboard()->setText(kTwoLines, QClipboard::Clipboard);
    }

    void shiftInsert() {
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        CheckPasted();
    }

    void contextMenu() {
        ChoosePasteFromMenu();
        const QPoint at = field->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QCoreApplication::sendEvent(field, &event);
        CheckPasted();
    }

    void middleClickPastesTheSelection() {
        QVERIFY(QApplication::clipboard()->supportsSelection());
        QApplication::clipboard()->setText(kTwoLines, QClipboard::Selection);
        QApplication::clipboard()->setText(QStringLiteral("7"), QClipboard::Clipboard);
        QTest::keyClick(field, Qt::Key_End);
        // The caret goes where the button goes down.
        QTest::mouseClick(edit, Qt::MiddleButton, {}, AfterFirstCharacter(edit));
        CheckPasted();
    }

    void drop() {
        QVERIFY(edit->acceptDrops());
        QTest::keyClick(field, Qt::Key_End);
        QMimeData data;
        data.setText(kTwoLines);
        const QPoint at = AfterFirstCharacter(edit);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &dropped);
        QVERIFY(dropped.isAccepted());
        CheckPasted();
    }

  private:
    void CheckPasted() {
        QCOMPARE(FieldText(field), QStringLiteral("152"));
        QCOMPARE(field->Value(), 152.0);
        QCOMPARE(edit->cursorPosition(), 2);
    }

    TNumberField* field = nullptr;
    TFieldEdit* edit = nullptr;
};

COMPLEXCALC_WINDOW_TEST_MAIN(PastePathsTest)

#include "PastePathsTest.moc"
