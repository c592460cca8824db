#include "window/TWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "form/FieldArrows.h"
#include "form/Layout.h"
#include "form/WindowPlacement.h"
#include "window/ControlFont.h"
#include "window/ControlInput.h"
#include "window/FontHeight.h"
#include "window/ResultClipboard.h"
#include "window/TApplication.h"
#include "window/TFieldStyle.h"
#include "window/TNumberField.h"
#include "window/TOperationList.h"
#include "window/TResultAnnouncer.h"
#include "window/TWindowAccessible.h"
#include "window/ThemeTextScale.h"

namespace complexcalc::window {

TWindow* Window = nullptr;

namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Designed bounds grown by the text scale.
void Place(QWidget* control, const form::Bounds& bounds, const form::TextScale& scale) {
    control->setGeometry(scale(bounds.left), scale(bounds.top), scale(bounds.width),
                         scale(bounds.height));
}

// The font of the control's row, once: each font size loads a font engine of its own.
void SetRowFont(QWidget* control, const form::ControlRow& row, const form::TextScale& scale) {
    if (row.fontHeight == form::ControlRow::kDefaultFont ||
        control->testAttribute(Qt::WA_SetFont)) {
        return;
    }
    SetControlFont(control, FontOfHeight(control->parentWidget()->font(), scale(row.fontHeight)));
}

// Name, font and accessible texts of a control just made, before anything is sized to them. An
// empty result line shows nothing until its first line, and takes its font with it.
template <typename Control>
Control* Prepare(Control* control, const form::ControlRow& row, const form::TextScale& scale) {
    control->setObjectName(Text(row.name));
    if (row.kind != form::ControlKind::resultLabel || !row.caption.empty()) {
        SetRowFont(control, row, scale);
    }
    if (!row.accessibleName.empty()) control->setAccessibleName(Text(row.accessibleName));
    if (!row.accessibleDescription.empty()) {
        control->setAccessibleDescription(Text(row.accessibleDescription));
    }
    return control;
}

QLabel* MakeLabel(QWidget* parent, const form::ControlRow& row, const form::TextScale& scale) {
    auto* label = Prepare(new QLabel(parent), row, scale);
    label->setWordWrap(false);
    label->move(scale(row.bounds.left), scale(row.bounds.top));
    label->setText(Text(row.caption));
    // Sized to its single-line caption, growing to the right; an empty one has the table's
    // size and shows nothing.
    if (row.caption.empty()) {
        label->resize(scale(row.bounds.width), scale(row.bounds.height));
    } else {
        label->adjustSize();
    }
    return label;
}

QLabel* MakeResultLabel(QWidget* parent, const form::ControlRow& row,
                        const form::TextScale& scale) {
    QLabel* label = MakeLabel(parent, row, scale);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selectable and copyable with the mouse, but no stop of the tab order.
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QComboBox* MakeList(QWidget* parent, const form::ControlRow& row, const form::TextScale& scale) {
    auto* list = Prepare(new TOperationList(parent), row, scale);
    list->setEditable(false);
    for (std::string_view item : row.items) {
        list->addItem(Text(item));
        list->setItemData(list->count() - 1, QSize(0, scale(row.itemHeight)), Qt::SizeHintRole);
    }
    list->setCurrentIndex(0);
    // A wheel turned over the list picks an operation without taking the focus.
    list->setFocusPolicy(Qt::StrongFocus);
    Place(list, row.bounds, scale);
    return list;
}

QPushButton* MakeButton(QWidget* parent, const form::ControlRow& row,
                        const form::TextScale& scale) {
    auto* button = Prepare(new QPushButton(Text(row.caption), parent), row, scale);
    // Return and Enter press a focused button, as Space does.
    button->setAutoDefault(true);
    Place(button, row.bounds, scale);
    return button;
}

}  // namespace

TWindow::TWindow(platform::RegionalSettings& settings, const platform::NumberSeparators& separators)
    : QWidget(nullptr), settings_(settings), model_(separators) {
    TWindowAccessible::Install();
    setObjectName(Text(form::kWindow.name));
    setWindowTitle(Text(form::kWindow.caption));
    // The client area at its designed screen position; the frame goes around it.
    Place(this, form::kWindow.bounds, scale_);
    TFieldStyle::Instance()->SetArrowWidth(scale_(form::kArrowsWidth));
    setFont(FontOfHeight(font(), scale_(form::kWindow.fontHeight)));

    for (std::size_t row = 0; row < std::size(form::kControls); ++row) {
        controls_.push_back(MakeControl(row));
    }
    const std::vector<std::size_t> tabOrder = form::TabOrder();
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(controls_[tabOrder[i - 1]], controls_[tabOrder[i]]);
    }
    std::vector<ControlInput::Control> input;
    for (std::size_t row = 0; row < std::size(form::kControls); ++row) {
        const form::ControlRow& control = form::kControls[row];
        // A caption that names its control gives a screen reader its label relation.
        if (!control.labelledBy.empty()) {
            Find<QLabel>(control.labelledBy)->setBuddy(controls_[row]);
        }
        if (control.tabOrder != form::ControlRow::kNoTabStop) {
            input.push_back({controls_[row], row});
        }
    }
    new ControlInput(this, model_, input, [this](std::size_t button) {
        // The same guarded path as a click, and the focus stays where it is.
        static_cast<QPushButton*>(controls_[button])->click();
    });

    btnRes1 = Find<QPushButton>("btnRes1");
    btnRes2 = Find<QPushButton>("btnRes2");
    Label10 = Find<QLabel>("Label10");
    Label11 = Find<QLabel>("Label11");
    Label12 = Find<QLabel>("Label12");
    Label13 = Find<QLabel>("Label13");
    Label14 = Find<QLabel>("Label14");
    Label15 = Find<QLabel>("Label15");
    lbRes2 = Find<QLabel>("lbRes2");
    Label8 = Find<QLabel>("Label8");
    Label9 = Find<QLabel>("Label9");
    lbRes1 = Find<QLabel>("lbRes1");
    Label1 = Find<QLabel>("Label1");
    Label2 = Find<QLabel>("Label2");
    Label3 = Find<QLabel>("Label3");
    Label4 = Find<QLabel>("Label4");
    Label5 = Find<QLabel>("Label5");
    Label6 = Find<QLabel>("Label6");
    Label7 = Find<QLabel>("Label7");
    cmbOp = Find<QComboBox>("cmbOp");
    numAbs1 = Find<TNumberField>("numAbs1");
    numAbs2 = Find<TNumberField>("numAbs2");
    numAbs3 = Find<TNumberField>("numAbs3");
    numArg1 = Find<TNumberField>("numArg1");
    numArg2 = Find<TNumberField>("numArg2");
    numArg3 = Find<TNumberField>("numArg3");
    numN = Find<TNumberField>("numN");
    numK = Find<TNumberField>("numK");

    connect(cmbOp, &QComboBox::currentIndexChanged, this,
            [this](int index) { model_.SelectOperation(index); });
    announcer_ = new TResultAnnouncer(this);
    new ResultClipboard(
        this, model_,
        {{lbRes1, btnRes1, form::RowOf("btnRes1")}, {lbRes2, btnRes2, form::RowOf("btnRes2")}},
        {numAbs1, numAbs2, numArg1, numArg2, cmbOp, numAbs3, numArg3, numN, numK});
}

TWindow::~TWindow() {
    // The controls forward to the model up to their end (a focus loss as the window goes):
    // they go first, while the model is still there.
    const QObjectList children = this->children();
    qDeleteAll(children);
}

QWidget* TWindow::MakeControl(std::size_t row) {
    const form::ControlRow& control = form::kControls[row];
    switch (control.kind) {
        case form::ControlKind::label:
            return MakeLabel(this, control, scale_);
        case form::ControlKind::resultLabel:
            return MakeResultLabel(this, control, scale_);
        case form::ControlKind::realField:
        case form::ControlKind::integerField: {
            auto* field = Prepare(new TNumberField(this, model_, row), control, scale_);
            Place(field, control.bounds, scale_);
            return field;
        }
        case form::ControlKind::list:
            return MakeList(this, control, scale_);
        case form::ControlKind::button:
            break;
    }
    QPushButton* button = MakeButton(this, control, scale_);
    // Guarded here, so that an error never unwinds through Qt's signal frames.
    if (const auto handler = form::ClickHandler<TWindow, void(QObject*)>(control.onClick)) {
        connect(button, &QPushButton::clicked, this, [this, button, handler, row] {
            // A click that reaches it while the error dialog is open (a screen reader's press)
            // would compute under the dialog.
            if (!model_.PressRequested(row).press) return;
            TApplication::Guard([this, button, handler] { (this->*handler)(button); });
        });
    }
    return button;
}

template <typename Control>
Control* TWindow::Find(std::string_view name) const {
    auto* control = findChild<Control*>(Text(name), Qt::FindDirectChildrenOnly);
    // The window is always built from its layout: a control missing there stops the start-up.
    if (control == nullptr) {
        qFatal("the layout has no control %.*s", static_cast<int>(name.size()), name.data());
    }
    return control;
}

void TWindow::btnRes1Click(QObject* Sender) {
    Press(Sender);
}

void TWindow::btnRes2Click(QObject* Sender) {
    Press(Sender);
}

void TWindow::Press(QObject* Sender) {
    // The row of the control that raised the event; past the last one for no control of the
    // window, which the model refuses as it refuses a row that runs no command.
    const auto row = std::find(controls_.begin(), controls_.end(), Sender) - controls_.begin();
    // An arithmetic error leaves through here to the guard, the label unchanged.
    const form::ShownLine shown = model_.Press(static_cast<std::size_t>(row));
    auto* label = static_cast<QLabel*>(controls_[shown.row]);
    SetRowFont(label, form::kControls[shown.row], scale_);
    const QString line = QString::fromStdString(shown.line);
    label->setText(line);
    label->adjustSize();
    announcer_->Announce(line);
}

void TWindow::showEvent(QShowEvent* event) {
    // Placed once, when first shown: afterwards the window is where the user puts it.
    if (!placed_) {
        placed_ = true;
        const QRect frame = frameGeometry();
        const QRect client = geometry();
        const QRect available = screen()->availableGeometry();
        // Qt's coordinates are scaled already: the designed ones at 96 DPI, grown by the text.
        const form::Bounds placed =
            form::PlaceWindow({available.x(), available.y(), available.width(), available.height()},
                              {.left = client.left() - frame.left(),
                               .top = client.top() - frame.top(),
                               .right = frame.right() - client.right(),
                               .bottom = frame.bottom() - client.bottom()},
                              scale_.LayoutDpi());
        // A frame cut to the area cuts the client area by as much; the controls keep their
        // places, and the right or bottom part of the window is off it.
        resize(width() - (frame.width() - placed.width),
               height() - (frame.height() - placed.height));
        move(placed.left, placed.top);
    }
    QWidget::showEvent(event);
}

void TWindow::changeEvent(QEvent* event) {
    // The settings-change notification: the model reads and writes with the new separators
    // from now on; no text shown is rewritten.
    if (event->type() == QEvent::LocaleChange) model_.SettingsChanged(settings_.Read());
    QWidget::changeEvent(event);
}

}  // namespace complexcalc::window
