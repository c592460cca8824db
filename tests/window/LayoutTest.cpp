#include <QAbstractItemView>
#include <QColorSpace>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "tests/window/WindowTestSupport.h"
#include "window/TApplication.h"
#include "window/TResultAnnouncer.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

// The built window against the layout table.
class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { ui = std::make_unique<WindowUnderTest>(Separators(".")); }
    void cleanup() { ui.reset(); }

    void window() {
        TWindow* w = ui->window.get();
        QCOMPARE(w->windowTitle(), QStringLiteral("Калькулятор комплексных чисел"));
        QCOMPARE(w->geometry(), QRect(270, 366, 706, 245));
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
        const QStringList table = {"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",
                                   "Label7",  "numAbs1", "numAbs2", "numArg1", "numArg2", "cmbOp",
                                   "Label8",  "lbRes1",  "btnRes1", "Label9",  "Label10", "Label11",
                                   "Label12", "numAbs3", "numArg3", "Label13", "numN",    "Label14",
                                   "numK",    "Label15", "lbRes2",  "btnRes2"};
        QCOMPARE(created, table);
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");  // width and height 0: sized to the caption
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Label1"
                                << "QLabel" << QRect(24, 11, 0, 0) << "Бинарные операции";
        QTest::newRow("Label2") << "Label2"
                                << "QLabel" << QRect(80, 40, 0, 0) << "Число a";
        QTest::newRow("Label3") << "Label3"
                                << "QLabel" << QRect(144, 40, 0, 0) << "Операция";
        QTest::newRow("Label4") << "Label4"
                                << "QLabel" << QRect(224, 40, 0, 0) << "Число b";
        QTest::newRow("Label5") << "Label5"
                                << "QLabel" << QRect(296, 40, 0, 0) << "Результат";
        QTest::newRow("Label6") << "Label6"
                                << "QLabel" << QRect(8, 64, 0, 0) << "Модуль";
        QTest::newRow("Label7") << "Label7"
                                << "QLabel" << QRect(8, 88, 0, 0) << "Аргумент";
        QTest::newRow("numAbs1") << "numAbs1"
                                 << "complexcalc::window::TNumberField" << QRect(74, 64, 50, 23)
                                 << "0.000";
        QTest::newRow("numAbs2") << "numAbs2"
                                 << "complexcalc::window::TNumberField" << QRect(224, 64, 50, 23)
                                 << "0.000";
        QTest::newRow("numArg1") << "numArg1"
                                 << "complexcalc::window::TNumberField" << QRect(74, 88, 50, 23)
                                 << "0.000";
        QTest::newRow("numArg2") << "numArg2"
                                 << "complexcalc::window::TNumberField" << QRect(224, 88, 50, 23)
                                 << "0.000";
        QTest::newRow("cmbOp") << "cmbOp"
                               << "QComboBox" << QRect(144, 72, 48, 36) << "+";
        QTest::newRow("Label8") << "Label8"
                                << "QLabel" << QRect(287, 75, 0, 0) << "=";
        QTest::newRow("lbRes1") << "lbRes1"
                                << "QLabel" << QRect(312, 80, 1, 1) << "";
        QTest::newRow("btnRes1") << "btnRes1"
                                 << "QPushButton" << QRect(360, 40, 75, 25) << "Вычислить";
        QTest::newRow("Label9") << "Label9"
                                << "QLabel" << QRect(24, 120, 0, 0) << "Вычисление корня";
        QTest::newRow("Label10") << "Label10"
                                 << "QLabel" << QRect(8, 160, 0, 0) << "Модуль";
        QTest::newRow("Label11") << "Label11"
                                 << "QLabel" << QRect(8, 184, 0, 0) << "Аргумент";
        QTest::newRow("Label12") << "Label12"
                                 << "QLabel" << QRect(80, 144, 0, 0) << "Число";
        QTest::newRow("numAbs3") << "numAbs3"
                                 << "complexcalc::window::TNumberField" << QRect(74, 160, 50, 23)
                                 << "0.000";
        QTest::newRow("numArg3") << "numArg3"
                                 << "complexcalc::window::TNumberField" << QRect(74, 184, 50, 23)
                                 << "0.000";
        QTest::newRow("Label13") << "Label13"
                                 << "QLabel" << QRect(144, 144, 0, 0) << "Степень корня";
        QTest::newRow("numN") << "numN"
                              << "complexcalc::window::TNumberField" << QRect(144, 168, 50, 23)
                              << "2";
        QTest::newRow("Label14") << "Label14"
                                 << "QLabel" << QRect(240, 144, 0, 0) << "Номер корня";
        QTest::newRow("numK") << "numK"
                              << "complexcalc::window::TNumberField" << QRect(240, 168, 50, 23)
                              << "0";
        QTest::newRow("Label15") << "Label15"
                                 << "QLabel" << QRect(334, 144, 0, 0) << "Результат";
        QTest::newRow("lbRes2") << "lbRes2"
                                << "QLabel" << QRect(338, 168, 1, 1) << "";
        QTest::newRow("btnRes2") << "btnRes2"
                                 << "QPushButton" << QRect(400, 144, 75, 25) << "Вычислить";
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QWidget* control = ui->Find<QWidget>(name.toLatin1().constData());
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->pos(), geometry.topLeft());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
            QVERIFY(!label->wordWrap());
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            // A label is exactly as large as its single-line caption needs.
            const QSize expected = geometry.width() > 0 ? geometry.size() : label->sizeHint();
            QCOMPARE(label->size(), expected);
        } else {
            QCOMPARE(control->size(), geometry.size());
            if (auto* field = qobject_cast<TNumberField*>(control)) {
                QCOMPARE(FieldText(field), caption);
            } else if (auto* list = qobject_cast<QComboBox*>(control)) {
                QCOMPARE(list->currentText(), caption);
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                QCOMPARE(button->text(), caption);
            }
        }
    }

    void fonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("height");
        QTest::newRow("Label1") << "Label1" << 20;
        QTest::newRow("Label9") << "Label9" << 20;
        QTest::newRow("lbRes1") << "lbRes1" << 15;
        QTest::newRow("cmbOp") << "cmbOp" << -20;
        QTest::newRow("Label8") << "Label8" << -20;
    }

    void fonts() {
        QFETCH(QString, name);
        QFETCH(int, height);
        if (name == QLatin1String("lbRes1")) {
            // A result line takes its font with its first line.
            QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
            QVERIFY(!ui->Find<QLabel>("lbRes1")->text().isEmpty());
        }
        const QFont font = ui->Find<QWidget>(name.toLatin1().constData())->font();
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
        QCOMPARE(list->view()->font().pixelSize(), 20);
        QCOMPARE(list->view()->font(), list->font());
        list->hidePopup();
    }

    // The window's font names the family its text is drawn in, not a generic name that each
    // size of a control's font would resolve anew.
    void windowFontNamesItsFamily() {
        const QFont font = ui->window->font();
        QCOMPARE(font.family(), QFontInfo(font).family());
    }

    void defaultFontControls_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Label2", "Label15", "lbRes2", "numAbs1", "numK", "btnRes1"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void defaultFontControls() {
        QFETCH(QString, name);
        QCOMPARE(ui->Find<QWidget>(name.toLatin1().constData())->font(), ui->window->font());
    }

    void fieldSettings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("initial");
        QTest::newRow("numAbs1") << "numAbs1" << 0.0 << 1000000.0 << 3 << 0.001 << 0.0;
        QTest::newRow("numAbs2") << "numAbs2" << 0.0 << 1000000.0 << 3 << 0.001 << 0.0;
        QTest::newRow("numArg1") << "numArg1" << -3.15 << 3.15 << 3 << 0.001 << 0.0;
        QTest::newRow("numArg2") << "numArg2" << -3.15 << 3.15 << 3 << 0.001 << 0.0;
        QTest::newRow("numAbs3") << "numAbs3" << 0.0 << 1000000.0 << 3 << 0.001 << 0.0;
        QTest::newRow("numArg3") << "numArg3" << -3.15 << 3.15 << 3 << 0.001 << 0.0;
        QTest::newRow("numN") << "numN" << 1.0 << 100000.0 << 0 << 1.0 << 2.0;
        QTest::newRow("numK") << "numK" << 0.0 << 100000.0 << 0 << 1.0 << 0.0;
    }

    void fieldSettings() {
        QFETCH(QString, name);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(double, step);
        QFETCH(double, initial);
        TNumberField* field = ui->Field(name.toLatin1().constData());
        QCOMPARE(field->Minimum(), minimum);
        QCOMPARE(field->Maximum(), maximum);
        QCOMPARE(field->Decimals(), decimals);
        QCOMPARE(field->Step(), step);
        QCOMPARE(field->Value(), initial);
    }

    void operationList() {
        auto* list = ui->Find<QComboBox>("cmbOp");
        QVERIFY(!list->isEditable());
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items << list->itemText(i);
            QCOMPARE(list->itemData(i, Qt::SizeHintRole).toSize().height(), 28);
        }
        QCOMPARE(items, QStringList({"+", "-", "*", "/"}));
        QCOMPARE(list->currentIndex(), 0);
        // The keys move the selection within the four items and never clear it.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex(), 0);
        for (int i = 0; i < 6; ++i) QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), 3);
        QTest::keyClick(list, Qt::Key_Delete);
        QTest::keyClick(list, Qt::Key_Backspace);
        QCOMPARE(list->currentIndex(), 3);
    }

    void tabOrder() {
        const QStringList order = {"numAbs1", "numAbs2", "numArg1", "numArg2", "cmbOp",  "btnRes1",
                                   "numAbs3", "numArg3", "numN",    "numK",    "btnRes2"};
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

  private:
    std::unique_ptr<WindowUnderTest> ui;
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    LayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LayoutTest.moc"
