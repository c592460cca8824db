/*
 * Gives the operation list a screen-reader interface that is both a widget and a read-only text.
 * interface_cast hands out the text interface, and every text call reads List()->currentText().
 * The popup view is the list's one child and sets its expanded state, and the press and show-menu
 * actions both open or close that popup.
 */
#include "window/TOperationListAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace complexcalc::window {

TOperationListAccessible::TOperationListAccessible(QWidget* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* TOperationListAccessible::List() const {
    // The static cast holds because the factory makes this interface only for a TOperationList,
    // which is a QComboBox.
    return static_cast<QComboBox*>(widget());
}

void* TOperationListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TOperationListAccessible::text(QAccessible::Text type) const {
    // As Qt's combo box on Linux: named after its current item, which is also its value.
    if (type == QAccessible::Name || type == QAccessible::Value) return List()->currentText();
    return QAccessibleWidget::text(type);
}

QAccessible::State TOperationListAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Expanded follows the popup's visibility, so it reads false while the list is closed.
    state.expanded = List()->view()->isVisible();
    return state;
}

int TOperationListAccessible::childCount() const {
    return 1;
}

QAccessibleInterface* TOperationListAccessible::child(int index) const {
    // Index 0 is the popup view, and any other index has no child, which matches a childCount of
    // 1.
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
}

int TOperationListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Returns -1 for null and for any object other than the popup view.
    return child != nullptr && child->object() == List()->view() ? 0 : -1;
}

QStringList TOperationListAccessible::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TOperationListAccessible::doAction(const QString& action) {
    // Both actions toggle, so a second press closes the popup that the first one opened.
    if (action == showMenuAction() || action == pressAction()) {
        if (List()->view()->isVisible()) {
            List()->hidePopup();
        } else {
            List()->showPopup();
        }
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList TOperationListAccessible::keyBindingsForAction(const QString& action) const {
    if (action == showMenuAction() || action == pressAction()) {
        // F4 is reported as the key of both actions, written in the platform's native text.
        return {QKeySequence(Qt::Key_F4).toString(QKeySequence::NativeText)};
    }
    return QAccessibleWidget::keyBindingsForAction(action);
}

// Reports an empty range at 0 for any index, in line with a selectionCount of 0.
void TOperationListAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString TOperationListAccessible::text(int startOffset, int endOffset) const {
    // With the current text "Add" and offsets 1 and 3, this is mid(1, 2), which gives "dd".
    return List()->currentText().mid(startOffset, endOffset - startOffset);
}

int TOperationListAccessible::characterCount() const {
    return static_cast<int>(List()->currentText().size());
}

// No character geometry is given: an empty rectangle here, and -1 for any point below.
QRect TOperationListAccessible::characterRect(int) const {
    return {};
}

int TOperationListAccessible::offsetAtPoint(const QPoint&) const {
    return -1;
}

// There are no attributes, only an empty run that starts and ends at `offset`.
QString TOperationListAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

}  // namespace complexcalc::window
