#pragma once

#include <QComboBox>

namespace complexcalc::window {

// The operation list: Qt's combo box, with a screen-reader interface of the program's own
// (TOperationListAccessible), which the class of its own lets the window's factory give it.
class TOperationList : public QComboBox {
    Q_OBJECT

  public:
    explicit TOperationList(QWidget* parent) : QComboBox(parent) {}
};

}  // namespace complexcalc::window
