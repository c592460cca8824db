#pragma once

#include <QObject>
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "form/WindowModel.h"

class QWidget;

namespace complexcalc::window {

// Return and Enter, the step keys and the wheel on the window's controls, forwarded to the
// window model by row: Return or Enter in a field or the closed list raises the click event of
// its panel's button and leaves the focus where it is, a key's repeats raise nothing; the step
// keys step the focused field; the wheel steps the field or picks in the list under it, focused
// or not. What the model then holds is shown.
class ControlInput : public QObject {
    Q_OBJECT

  public:
    struct Control {
        QWidget* widget;
        std::size_t row;  // of the layout
    };

    // Watches `controls`; `raiseClick` raises the click event of the button of a row.
    ControlInput(QObject* parent, form::WindowModel& model, const std::vector<Control>& controls,
                 std::function<void(std::size_t)> raiseClick);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool EnterPressed(QWidget* control, std::size_t row, bool repeat);
    bool StepKeyPressed(QWidget* control, std::size_t row, int key);
    bool Wheel(QWidget* control, std::size_t row, int delta);

    form::WindowModel& model_;
    std::map<QObject*, std::size_t> rows_;
    std::function<void(std::size_t)> raiseClick_;
};

}  // namespace complexcalc::window
