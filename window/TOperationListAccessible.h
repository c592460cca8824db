#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace complexcalc::window {

// What a screen reader is told about the operation list: what Qt tells of a combo box (on Linux
// its current item as its name and value, the list of items as its child, press and show-menu
// actions), and the current item as its text as well, since Orca reads a combo box's current
// item from its selected child or its text, and Qt 6.4 offers no selection over AT-SPI. The
// name a screen reader says is the caption that labels the list.
class TOperationListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit TOperationListAccessible(QWidget* list);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

    // The current item as a read-only text, without a caret or a selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QComboBox* List() const;
};

}  // namespace complexcalc::window
