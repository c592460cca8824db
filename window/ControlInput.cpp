/*
 * Forwards key and wheel events on the window's controls to the window model by layout row. The
 * constructor records each widget's row and installs this object as the widget's event filter.
 * eventFilter then finds the row and passes the event to one of three handlers. Each handler asks
 * the model and then shows what the model holds. A true result consumes the event, so the
 * control's own handling does not run.
 */
#include "window/ControlInput.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>
#include <optional>

#include "window/TNumberField.h"

namespace complexcalc::window {

namespace {

// Only the four step keys map to a model step key. Any other key gives nullopt and is left to the
// control.
std::optional<form::StepKey> StepKeyOf(int key) {
    switch (key) {
        case Qt::Key_Up:
            return form::StepKey::up;
        case Qt::Key_Down:
            return form::StepKey::down;
        case Qt::Key_PageUp:
            return form::StepKey::pageUp;
        case Qt::Key_PageDown:
            return form::StepKey::pageDown;
        default:
            return std::nullopt;
    }
}

}  // namespace

ControlInput::ControlInput(QObject* parent, form::WindowModel& model,
                           const std::vector<Control>& controls,
                           std::function<void(std::size_t)> raiseClick)
    : QObject(parent), model_(model), raiseClick_(std::move(raiseClick)) {
    for (const Control& control : controls) {
        rows_[control.widget] = control.row;
        control.widget->installEventFilter(this);
    }
}

bool ControlInput::eventFilter(QObject* watched, QEvent* event) {
    const auto found = rows_.find(watched);
    // Events of objects that are not watched pass through untouched.
    if (found == rows_.end()) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and Enter go to EnterPressed with their repeat flag, and every other key goes to
        // StepKeyPressed.
        const bool taken = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                               ? EnterPressed(control, found->second, key->isAutoRepeat())
                               : StepKeyPressed(control, found->second, key->key());
        if (taken) event->accept();
        return taken;
    }
    if (event->type() == QEvent::Wheel) {
        const bool taken =
            Wheel(control, found->second, static_cast<QWheelEvent*>(event)->angleDelta().y());
        if (taken) event->accept();
        return taken;
    }
    return false;
}

bool ControlInput::EnterPressed(QWidget* control, std::size_t row, bool repeat) {
    const std::optional<std::size_t> button = model_.EnterPressed(row, repeat);
    // Taken also when it raises nothing: a repeat must not press a focused button either.
    if (!button) return true;
    auto* field = qobject_cast<TNumberField*>(control);
    // The field shows the model's text before the click is raised, and its selection is set only
    // after the click handler has run.
    if (field != nullptr) field->ShowModelText();
    raiseClick_(*button);
    if (field != nullptr) field->SelectOnEntry(form::FocusEntry::afterEnter);
    return true;
}

bool ControlInput::StepKeyPressed(QWidget* control, std::size_t row, int key) {
    auto* field = qobject_cast<TNumberField*>(control);
    const std::optional<form::StepKey> step = StepKeyOf(key);
    // Step keys in a list, and keys that are not step keys, are left to the control.
    if (field == nullptr || !step) return false;
    model_.StepKeyPressed(row, *step);
    field->ShowModelText();
    return true;
}

bool ControlInput::Wheel(QWidget* control, std::size_t row, int delta) {
    auto* field = qobject_cast<TNumberField*>(control);
    auto* list = qobject_cast<QComboBox*>(control);
    // A wheel over any other control passes through.
    if (field == nullptr && list == nullptr) return false;
    // A zero result leaves the display as it is, but the event is still consumed, so the control
    // does not step or scroll by itself.
    if (model_.Wheel(row, delta) != 0) {
        if (field != nullptr) field->ShowModelText();
        // The list's current index is set again from the model's operation.
        if (list != nullptr) list->setCurrentIndex(model_.Operation());
    }
    return true;
}

}  // namespace complexcalc::window
