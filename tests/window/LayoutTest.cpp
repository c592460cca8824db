#include <QAbstractItemView>
#include <QColorSpace>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "tests/window/WindowTestCase.h"
#include "window/TResultAnnouncer.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// The Qt class that each kind of designed control is made of.
QString ClassOf(cases::Kind kind) {
    switch (kind) {
        case cases::Kind::kLabel:
        case cases::Kind::kResultLabel:
            return QStringLiteral("QLabel");
        case cases::Kind::kRealField:
        case cases::Kind::kIntegerField:
            return QStringLiteral("complexcalc::window::TNumberField");
        case cases::Kind::kList:
            return QStringLiteral("complexcalc::window::TOperationList");
        case cases::Kind::kButton:
            break;
    }
    return QStringLiteral("QPushButton");
}

}  // namespace

// The built window against the layout's test data.
class LayoutTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void init() { ui = std::make_unique<WindowUnderTest>(Separators(".")); }

    void window() {
        const cases::DesignedWindow& designed = cases::kDesignedWindow;
        TWindow* w = ui->window.get();
        QCOMPARE(w->objectName(), Text(designed.name));
        QCOMPARE(w->windowTitle(), Text(designed.caption));
        QCOMPARE(w->geometry(),
                 QRect(designed.left, designed.top, designed.clientWidth, designed.clientHeight));
        QVERIFY(w->isWindow());
        // Resizable: no fixed size, and controls keep their places when it grows.
        QVERIFY(w->minimumSize() != w->maximumSize());
        QVERIFY(w->layout() == nullptr);
        const QRect before = ui->Find<QWidget>("btnRes2")->geometry();
        w->resize(900, 400);
        QTRY_COMPARE(w->size(), QSize(900, 400));
        QCOMPARE(ui->Find<QWidget>("btnRes2")->geometry(), before);
    }

    void creationOrder() {
        QStringList created;
        for (QObject* child : ui->window->children()) {
            // The notification for a screen reader is drawn nowhere and no control of the table.
            if (child->isWidgetType() && qobject_cast<TResultAnnouncer*>(child) == nullptr) {
                created << child->objectName();
            }
        }
        QStringList designed;
        for (const cases::DesignedControl& control : cases::kDesignedControls) {
            designed << Text(control.name);
        }
        QCOMPARE(created, designed);
    }

    void controls_data() { AddCaseRows(cases::kDesignedControls); }

    void controls() {
        QFETCH(int, index);
        const cases::DesignedControl& designed = cases::kDesignedControls[index];
        QWidget* control = ui->Find<QWidget>(designed.name);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), ClassOf(designed.kind));
        QCOMPARE(control->pos(), QPoint(designed.left, designed.top));
        const QString caption = Text(designed.caption);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
            QVERIFY(!label->wordWrap());
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            // A label is exactly as large as its single-line caption needs; a result line has
            // none yet and the designed size.
            const QSize expected = designed.kind == cases::Kind::kLabel
                                       ? label->sizeHint()
                                       : DesignedBounds(designed).size();
            QCOMPARE(label->size(), expected);
            return;
        }
        QCOMPARE(control->size(), DesignedBounds(designed).size());
        if (auto* field = qobject_cast<TNumberField*>(control)) {
            QCOMPARE(FieldText(field), DesignedStartText(designed, QStringLiteral(".")));
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            QCOMPARE(list->currentText(), DesignedItems(designed).first());
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), caption);
        }
    }

    // The window's font and each control's: a designed height of its own, or the window's.
    void fonts_data() {
        AddCaseRows(cases::kDesignedControls);
        QTest::newRow("Window") << -1;
    }

    void fonts() {
        QFETCH(int, index);
        const bool window = index < 0;
        const int height =
            window ? cases::kDesignedWindow.fontHeight : cases::kDesignedControls[index].fontHeight;
        if (!window && cases::kDesignedControls[index].kind == cases::Kind::kResultLabel) {
            // A result line takes its font with its first line.
            QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
            QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
            QVERIFY(!ui->Find<QLabel>(cases::kDesignedControls[index].name)->text().isEmpty());
        }
        const QFont font = window ? ui->window->font()
                                  : ui->Find<QWidget>(cases::kDesignedControls[index].name)->font();
        if (height == cases::kWindowFont) {
            QCOMPARE(font, ui->window->font());
            return;
        }
        const QFontMetrics metrics(font);
        if (height > 0) {
            // The cell is ascent + descent. Em sizes are whole pixels and each one grows the cell
            // by one or two pixels, so the closest cell may miss the designed one by one pixel.
            QVERIFY2(qAbs(metrics.height() - height) <= 1,
                     qPrintable(QStringLiteral("cell %1").arg(metrics.height())));
        } else {
            // The characters themselves are the em square; the cell holds them and more.
            QCOMPARE(font.pixelSize(), -height);
            QVERIFY(metrics.height() >= -height);
        }
    }

    // The operation list's popup is made when the list first opens, not with the window, and
    // shows the items in the list's own font.
    void operationPopupFont() {
        auto* list = ui->Find<QComboBox>("cmbOp");
        QVERIFY(list->findChild<QAbstractItemView*>() == nullptr);
        list->showPopup();
        QTRY_VERIFY(list->view()->isVisible());
        QCOMPARE(list->view()->font().pixelSize(), -Designed("cmbOp").fontHeight);
        QCOMPARE(list->view()->font(), list->font());
        list->hidePopup();
    }

    // The window's font names the family its text is drawn in, not a generic name that each
    // size of a control's font would resolve anew.
    void windowFontNamesItsFamily() {
        const QFont font = ui->window->font();
        QCOMPARE(font.family(), QFontInfo(font).family());
    }

    void fieldSettings_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(cases::kDesignedControls); ++i) {
            const cases::DesignedControl& control = cases::kDesignedControls[i];
            if (IsField(control)) QTest::newRow(qPrintable(Text(control.name))) << int(i);
        }
    }

    void fieldSettings() {
        QFETCH(int, index);
        const cases::DesignedControl& designed = cases::kDesignedControls[index];
        TNumberField* field = ui->Field(designed.name);
        QCOMPARE(field->Minimum(), designed.range.minimum);
        QCOMPARE(field->Maximum(), designed.range.maximum);
        QCOMPARE(field->Decimals(), designed.range.decimals);
        QCOMPARE(field->Step(), designed.range.step);
        QCOMPARE(field->Value(), designed.range.initial);
    }

    void operationList() {
        auto* list = ui->Find<QComboBox>("cmbOp");
        QVERIFY(!list->isEditable());
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items << list->itemText(i);
            QCOMPARE(list->itemData(i, Qt::SizeHintRole).toSize().height(), 28);
        }
        const QStringList designed = DesignedItems(Designed("cmbOp"));
        QCOMPARE(items, designed);
        QCOMPARE(list->currentIndex(), 0);
        // The keys move the selection within the items and never clear it.
        const int last = int(designed.size()) - 1;
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex(), 0);
        for (int i = 0; i < last + 2; ++i) QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), last);
        QTest::keyClick(list, Qt::Key_Delete);
        QTest::keyClick(list, Qt::Key_Backspace);
        QCOMPARE(list->currentIndex(), last);
    }

    void tabOrder() {
        const QStringList order = DesignedTabOrder();
        QTRY_COMPARE(FocusedControl(), order.first());
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            visited << FocusedControl();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, order);
        QCOMPARE(FocusedControl(), order.first());  // and round again
    }

    void applicationIcon() {
        const QIcon icon = QApplication::windowIcon();
        QList<int> sizes;
        for (const QSize& size : icon.availableSizes()) sizes << size.width();
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, QList<int>({16, 32, 48, 64, 128, 256}));
        for (int size : sizes) {
            // The pixels the program carries are those of the committed PNG of that size.
            const QImage image = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(image.hasAlphaChannel());
            const QImage png(QStringLiteral(ICON_DIRECTORY "/mainicon-%1.png").arg(size));
            QCOMPARE(png.size(), QSize(size, size));
            // Pixels only, premultiplied as a pixmap holds them; the PNG also has a colour space
            // tag.
            QImage expected = png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            expected.setColorSpace(QColorSpace());
            QImage actual = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            actual.setColorSpace(QColorSpace());
            QCOMPARE(actual, expected);
        }
        // The window has no icon of its own and shows the application's.
        QCOMPARE(ui->window->windowIcon().cacheKey(), icon.cacheKey());
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(LayoutTest)

#include "LayoutTest.moc"
