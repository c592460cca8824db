#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <cmath>
#include <optional>

#include "form/WindowModel.h"
#include "tests/window/WindowTestCase.h"
#include "window/TFieldEdit.h"
#include "window/TFieldStyle.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

struct Ink {
    int first, last;  // columns
    int Width() const { return last - first + 1; }
};

// The columns within `area` that hold a pixel of text: darker than the background by far.
std::optional<Ink> InkIn(const QImage& image, const QRect& area) {
    std::optional<Ink> ink;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 160) {
                if (!ink) ink = Ink{x, x};
                ink->last = x;
                break;
            }
        }
    }
    return ink;
}

// The ink columns within `area` from the first to the last, one character each.
QString Pattern(const QImage& image, const QRect& area) {
    const std::optional<Ink> ink = InkIn(image, area.intersected(image.rect()));
    QString pattern;
    if (!ink) return pattern;
    for (int x = ink->first; x <= ink->last; ++x) {
        bool dark = false;
        for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
            dark = dark || qGray(image.pixel(x, y)) < 160;
        }
        pattern += dark ? u'#' : u'.';
    }
    return pattern;
}

QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The same text drawn freely in the same font, with room to spare on every side.
QImage FreeRendering(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    QImage image(static_cast<int>(metrics.horizontalAdvance(text)) + 20,
                 static_cast<int>(metrics.height()) + 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, 5 + metrics.ascent()), text);
    return image;
}

TFieldEdit* EditOf(TNumberField* field) {
    return field->findChild<TFieldEdit*>();
}

// Types `text` into the field as a user would and moves the focus on with the mouse.
void Enter(WindowUnderTest& ui, TNumberField* field, const QString& text) {
    TypeInto(field, text);
    QTest::mouseClick(ui.Button("btnRes2"), Qt::LeftButton);
}

}  // namespace

// What the numeric fields show of their text, checked in the rendered window's pixels.
class FieldTextTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void init() { ui = std::make_unique<WindowUnderTest>(Separators(".")); }

    void sevenCharactersShowWhole_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("start value") << "numAbs1"
                                     << ""
                                     << "0.000";
        QTest::newRow("sixteen") << "numAbs3"
                                 << "16"
                                 << "16.000";
        QTest::newRow("lowest argument") << "numArg1"
                                         << "-3.15"
                                         << "-3.150";
        QTest::newRow("six digits") << "numAbs2"
                                    << "250.5"
                                    << "250.500";
        QTest::newRow("widest digits") << "numAbs2"
                                       << "888.888"
                                       << "888.888";
        QTest::newRow("small negative") << "numArg3"
                                        << "-0.001"
                                        << "-0.001";
        QTest::newRow("largest degree") << "numN"
                                        << "100000"
                                        << "100000";
        QTest::newRow("five nines") << "numK"
                                    << "99999"
                                    << "99999";
    }

    void sevenCharactersShowWhole() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TNumberField* f = ui->Field(field.toLatin1().constData());
        if (!typed.isEmpty()) Enter(*ui, f, typed);
        // Measured without the focus, as every row: numAbs1 starts with its text selected.
        QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
        QCOMPARE(FieldText(f), shown);
        TFieldEdit* edit = EditOf(f);
        const QRect area = edit->TextArea();
        // The pixels: every column of ink that the text has when drawn freely is in the field,
        // inside its text area and clear of the arrows.
        const QImage image = Grab(edit);
        const std::optional<Ink> inField = InkIn(image, edit->rect());
        const QImage free = FreeRendering(shown, edit->font());
        const std::optional<Ink> whole = InkIn(free, free.rect());
        QVERIFY(inField && whole);
        QCOMPARE(inField->Width(), whole->Width());
        QVERIFY2(inField->first >= area.left() && inField->last <= area.right(),
                 qPrintable(QStringLiteral("ink %1..%2, area %3..%4")
                                .arg(inField->first)
                                .arg(inField->last)
                                .arg(area.left())
                                .arg(area.right())));
        // The font's own measure of the text, against the room the edit has for it.
        const double advance = QFontMetricsF(edit->font()).horizontalAdvance(shown);
        QVERIFY2(advance <= area.width(),
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(advance).arg(area.width())));
        QVERIFY(edit->toolTip().isEmpty());
    }

    // The widest texts that the window model names for each field, in either separator, fit
    // the field's text area in the field's own font.
    void modelsWidestTextsFit() {
        for (const char* decimal : {".", ","}) {
            const form::WindowModel model(Separators(decimal));
            for (const cases::DesignedControl& control : cases::kDesignedControls) {
                if (!IsField(control)) continue;
                TFieldEdit* edit = EditOf(ui->Field(control.name));
                const QFontMetricsF metrics(edit->font());
                for (const std::string& text : model.Field(control.name).WidestTexts()) {
                    const double advance = metrics.horizontalAdvance(Text(text));
                    QVERIFY2(advance <= edit->TextArea().width(),
                             qPrintable(QStringLiteral("%1 in %2: %3 px for %4 px")
                                            .arg(Text(text))
                                            .arg(Text(control.name))
                                            .arg(advance)
                                            .arg(edit->TextArea().width())));
                }
            }
        }
    }

    // Measures, per field, the widest of its value texts that shows whole, and holds the
    // field's own judgement of that (its tooltip) to the pixels. Every value of up to seven
    // characters shows whole, a longer one does not.
    void widestWholeText_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("texts");  // growing
        QTest::addColumn<QString>("expected");
        const QStringList moduli = {"0.000",     "99.999",     "888.888",    "9999.999",
                                    "99999.999", "999999.999", "1000000.000"};
        QTest::newRow("numAbs1") << "numAbs1" << moduli << "888.888";
        QTest::newRow("numArg1") << "numArg1" << QStringList{"0.000", "-3.150"} << "-3.150";
        QTest::newRow("numN") << "numN" << QStringList{"99", "8888", "88888", "100000"} << "100000";
    }

    void widestWholeText() {
        QFETCH(QString, field);
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        TNumberField* f = ui->Field(field.toLatin1().constData());
        TFieldEdit* edit = EditOf(f);
        QString widest;
        for (const QString& text : texts) {
            Enter(*ui, f, text);
            if (FieldText(f) != text) continue;  // beyond the range
            const QImage free = FreeRendering(text, edit->font());
            const bool whole = Pattern(Grab(edit), edit->TextArea()) == Pattern(free, free.rect());
            QCOMPARE(edit->toolTip().isEmpty(), whole);
            if (whole) widest = text;
        }
        qInfo("%s: widest whole text \"%s\" of a %d-pixel text area (%s)", qPrintable(field),
              qPrintable(widest), edit->TextArea().width(),
              qPrintable(QFontInfo(edit->font()).family()));
        QCOMPARE(widest, expected);
    }

    // fonts-urw-base35 ships Nimbus Sans Narrow as OpenType beside Type 1: the digits come from
    // the OpenType file, which has the tables of one, and not from a Type 1 file, which FreeType
    // decrypts whole when it opens it.
    void digitsFromOpenTypeFile() {
        if (!QFile::exists(QStringLiteral(
                "/usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-Regular.otf"))) {
            QSKIP("fonts-urw-base35 is not installed");
        }
        const QFont font = EditOf(ui->Field("numAbs1"))->font();
        QVERIFY2(QFontInfo(font).family().startsWith(QLatin1String("Nimbus Sans Narrow")),
                 qPrintable(QFontInfo(font).family()));
        QVERIFY(!QRawFont::fromFont(font).fontTable("head").isEmpty());
    }

    void longerTextShowsItIsCut_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("largest modulus") << "numAbs1"
                                         << "1000000"
                                         << "1000000.000";
        QTest::newRow("eight characters") << "numAbs3"
                                          << "1234.5"
                                          << "1234.500";
        QTest::newRow("typed and kept") << "numN"
                                        << "123456789012"
                                        << "100000";
    }

    void longerTextShowsItIsCut() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TNumberField* f = ui->Field(field.toLatin1().constData());
        TFieldEdit* edit = EditOf(f);
        TypeInto(f, typed);
        const bool cut = shown.size() > 7;
        if (field == "numN") {
            // Still focused, the typed text is long: it scrolls with the cursor, no ellipsis.
            QTest::keyClick(f, Qt::Key_End);
            const std::optional<Ink> ink = InkIn(Grab(edit), edit->rect());
            QVERIFY(ink);
            QVERIFY(ink->last >= edit->TextArea().right() - 2);
        }
        QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
        QCOMPARE(FieldText(f), shown);
        if (!cut) return;
        QCOMPARE(edit->toolTip(), shown);
        // What the field shows is a prefix of its text and an ellipsis, column for column.
        const QString seen = Pattern(Grab(edit), edit->TextArea());
        bool prefix = false;
        for (int k = 0; k < shown.size() && !prefix; ++k) {
            const QImage free = FreeRendering(shown.left(k) + QChar(0x2026), edit->font());
            prefix = seen == Pattern(free, free.rect());
        }
        QVERIFY2(prefix, qPrintable(seen));
        // Focused again, the whole text is there to scroll through.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(f, Qt::Key_End);
        QVERIFY(Pattern(Grab(edit), edit->TextArea()) != seen);
        // Scrolled, the text is not cut: no tooltip, as in the Windows program.
        QVERIFY(edit->toolTip().isEmpty());
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(FieldTextTest)

#include "FieldTextTest.moc"
