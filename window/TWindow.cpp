#include "TWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "FontHeight.h"
#include "TApplication.h"
#include "TComplex.h"
#include "TNumberField.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace complexcalc {

TWindow* Window = nullptr;

namespace {

// The designed font height of a control; 0 keeps the window's default font.
constexpr int kDefaultFont = 0;

// A label that sizes itself to its single-line text, growing to the right; an empty one is
// 1 x 1 and shows nothing.
void ShowCaption(QLabel* label, const QString& text) {
    label->setText(text);
    if (text.isEmpty()) {
        label->resize(1, 1);
    } else {
        label->adjustSize();
    }
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& caption,
                  int fontHeight) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(false);
    if (fontHeight != kDefaultFont) label->setFont(FontOfHeight(parent->font(), fontHeight));
    label->move(left, top);
    ShowCaption(label, caption);
    return label;
}

QLabel* MakeResultLabel(QWidget* parent, const char* name, int left, int top, int fontHeight,
                        const QString& description) {
    QLabel* label = MakeLabel(parent, name, left, top, QString(), fontHeight);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selectable and copyable with the mouse, but no stop of the tab order.
    label->setFocusPolicy(Qt::NoFocus);
    label->setAccessibleDescription(description);
    return label;
}

TNumberField* MakeField(QWidget* parent, const char* name, int left, int top, double minimum,
                        double maximum, int decimals, double step, double initial,
                        const QString& accessibleName, const QString& description) {
    auto* field = new TNumberField(parent, minimum, maximum, decimals, step, initial);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(left, top, 50, 23);
    field->setAccessibleName(accessibleName);
    field->setAccessibleDescription(description);
    return field;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top,
                        const QString& accessibleName, const QString& description) {
    auto* button = new QPushButton(QStringLiteral("Вычислить"), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, 75, 25);
    button->setAccessibleName(accessibleName);
    button->setAccessibleDescription(description);
    return button;
}

QString ResultLine(const TComplex& Z) {
    // The algebraic text first: both read the separator, and the order is part of the line.
    std::string line = Z.Algebraic();
    line += " = ";
    line += Z.Trigonometric();
    return QString::fromStdString(line);
}

}  // namespace

TWindow::TWindow(platform::RegionalSettings& settings, const platform::NumberSeparators& separators)
    : QWidget(nullptr), settings_(settings) {
    setObjectName(QStringLiteral("Window"));
    setWindowTitle(QStringLiteral("Калькулятор комплексных чисел"));
    // The client area at its designed screen position; the frame goes around it.
    setGeometry(270, 366, 706, 245);
    // The designed window font: characters 11 pixels high, in the desktop's family.
    setFont(FontOfHeight(font(), -11));

    const QString binary = QStringLiteral("Бинарные операции");
    const QString root = QStringLiteral("Вычисление корня");

    Label1 = MakeLabel(this, "Label1", 24, 11, binary, 20);
    Label2 = MakeLabel(this, "Label2", 80, 40, QStringLiteral("Число a"), kDefaultFont);
    Label3 = MakeLabel(this, "Label3", 144, 40, QStringLiteral("Операция"), kDefaultFont);
    Label4 = MakeLabel(this, "Label4", 224, 40, QStringLiteral("Число b"), kDefaultFont);
    Label5 = MakeLabel(this, "Label5", 296, 40, QStringLiteral("Результат"), kDefaultFont);
    Label6 = MakeLabel(this, "Label6", 8, 64, QStringLiteral("Модуль"), kDefaultFont);
    Label7 = MakeLabel(this, "Label7", 8, 88, QStringLiteral("Аргумент"), kDefaultFont);
    numAbs1 = MakeField(this, "numAbs1", 74, 64, 0, 1000000, 3, 0.001, 0,
                        QStringLiteral("Модуль числа a"), binary);
    numAbs2 = MakeField(this, "numAbs2", 224, 64, 0, 1000000, 3, 0.001, 0,
                        QStringLiteral("Модуль числа b"), binary);
    numArg1 = MakeField(this, "numArg1", 74, 88, -3.15, 3.15, 3, 0.001, 0,
                        QStringLiteral("Аргумент числа a"), binary);
    numArg2 = MakeField(this, "numArg2", 224, 88, -3.15, 3.15, 3, 0.001, 0,
                        QStringLiteral("Аргумент числа b"), binary);

    cmbOp = new QComboBox(this);
    cmbOp->setObjectName(QStringLiteral("cmbOp"));
    cmbOp->setEditable(false);
    cmbOp->setFont(FontOfHeight(font(), -20));
    for (const char* item : {"+", "-", "*", "/"}) {
        cmbOp->addItem(QString::fromLatin1(item));
        cmbOp->setItemData(cmbOp->count() - 1, QSize(0, 28), Qt::SizeHintRole);
    }
    cmbOp->setCurrentIndex(0);
    cmbOp->setGeometry(144, 72, 48, 36);
    cmbOp->setAccessibleDescription(QStringLiteral("Операция"));

    Label8 = MakeLabel(this, "Label8", 287, 75, QStringLiteral("="), -20);
    lbRes1 = MakeResultLabel(this, "lbRes1", 312, 80, 15, QStringLiteral("Результат операции"));
    btnRes1 = MakeButton(this, "btnRes1", 360, 40, QStringLiteral("Вычислить операцию"), binary);

    Label9 = MakeLabel(this, "Label9", 24, 120, root, 20);
    Label10 = MakeLabel(this, "Label10", 8, 160, QStringLiteral("Модуль"), kDefaultFont);
    Label11 = MakeLabel(this, "Label11", 8, 184, QStringLiteral("Аргумент"), kDefaultFont);
    Label12 = MakeLabel(this, "Label12", 80, 144, QStringLiteral("Число"), kDefaultFont);
    numAbs3 = MakeField(this, "numAbs3", 74, 160, 0, 1000000, 3, 0.001, 0,
                        QStringLiteral("Модуль числа"), root);
    numArg3 = MakeField(this, "numArg3", 74, 184, -3.15, 3.15, 3, 0.001, 0,
                        QStringLiteral("Аргумент числа"), root);
    Label13 = MakeLabel(this, "Label13", 144, 144, QStringLiteral("Степень корня"), kDefaultFont);
    numN = MakeField(this, "numN", 144, 168, 1, 100000, 0, 1, 2, QStringLiteral("Степень корня"),
                     root);
    Label14 = MakeLabel(this, "Label14", 240, 144, QStringLiteral("Номер корня"), kDefaultFont);
    numK =
        MakeField(this, "numK", 240, 168, 0, 100000, 0, 1, 0, QStringLiteral("Номер корня"), root);
    Label15 = MakeLabel(this, "Label15", 334, 144, QStringLiteral("Результат"), kDefaultFont);
    lbRes2 =
        MakeResultLabel(this, "lbRes2", 338, 168, kDefaultFont, QStringLiteral("Результат корня"));
    btnRes2 = MakeButton(this, "btnRes2", 400, 144, QStringLiteral("Вычислить корень"), root);

    QWidget* const tabOrder[] = {numAbs1, numAbs2, numArg1, numArg2, cmbOp,  btnRes1,
                                 numAbs3, numArg3, numN,    numK,    btnRes2};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    // Guarded here, so that an error never unwinds through Qt's signal frames.
    connect(btnRes1, &QPushButton::clicked, this,
            [this] { TApplication::Guard([this] { btnRes1Click(btnRes1); }); });
    connect(btnRes2, &QPushButton::clicked, this,
            [this] { TApplication::Guard([this] { btnRes2Click(btnRes2); }); });

    UseSeparators(separators);
}

void TWindow::btnRes1Click(QObject* /*Sender*/) {
    const TComplex A(numAbs1->Value(), numArg1->Value());
    const TComplex B(numAbs2->Value(), numArg2->Value());
    const TComplex Z = [&] {
        switch (cmbOp->currentIndex()) {
            case 1:
                return A - B;
            case 2:
                return A * B;
            case 3:
                return A / B;
            default:  // 0: the list always has one of its four items selected
                return A + B;
        }
    }();
    ShowCaption(lbRes1, ResultLine(Z));
}

void TWindow::btnRes2Click(QObject* /*Sender*/) {
    const TComplex Z(numAbs3->Value(), numArg3->Value());
    const TComplex R = Z.Root(numN->IntValue(), numK->IntValue());
    ShowCaption(lbRes2, ResultLine(R));
}

void TWindow::changeEvent(QEvent* event) {
    // The settings-change notification: number texts and fields take the new separators.
    if (event->type() == QEvent::LocaleChange) UseSeparators(settings_.Read());
    QWidget::changeEvent(event);
}

#ifdef Q_OS_WIN
bool TWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // Every WM_SETTINGCHANGE reads again, also those that Qt turns into no LocaleChange.
    if (static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE) {
        UseSeparators(settings_.Read());
    }
    return QWidget::nativeEvent(eventType, message, result);
}
#endif

void TWindow::UseSeparators(const platform::NumberSeparators& separators) {
    SetCurrentDecimalSeparator(separators.decimal);
    for (TNumberField* field : {numAbs1, numAbs2, numAbs3, numArg1, numArg2, numArg3, numN, numK}) {
        field->SetSeparators(separators.decimal, separators.thousands);
    }
}

}  // namespace complexcalc
