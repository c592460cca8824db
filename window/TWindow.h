#pragma once

#include <QWidget>
#include <cstddef>
#include <string_view>
#include <vector>

#include "form/ControlRow.h"
#include "form/WindowModel.h"
#include "platform/RegionalSettings.h"
#include "window/ThemeTextScale.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace complexcalc::window {

class TNumberField;
class TResultAnnouncer;

// The calculator window on Qt: its controls made by walking the layout table, each kept by its
// row, over the form's window model, which holds every field, the operation and the lines.
// The window forwards events to the model and shows what it holds.
class TWindow : public QWidget {
    Q_OBJECT

  public:
    // `settings` is read again on every settings change; `separators` are those read at
    // start-up, handed to each field as it is made.
    TWindow(platform::RegionalSettings& settings, const platform::NumberSeparators& separators);
    ~TWindow() override;

    // The handlers bound to the buttons' click events, as their rows name them: each runs the
    // command of the row of `Sender`, the button that raised the event.
    void btnRes1Click(QObject* Sender);
    void btnRes2Click(QObject* Sender);

  protected:
    // Keeps the designed position when the whole window fits the screen's available area; else
    // moves it up and left, and makes it no larger than the area.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QWidget* MakeControl(std::size_t row);
    template <typename Control>
    Control* Find(std::string_view name) const;
    // The click event of the button `Sender`: the model runs its row's command, and its line goes
    // into the row's result label, announced.
    void Press(QObject* Sender);

    platform::RegionalSettings& settings_;
    form::WindowModel model_;
    std::vector<QWidget*> controls_;  // by row of the layout
    bool placed_ = false;
    // The user's text size, which grows every place, size and font of the layout.
    form::TextScale scale_ = ThemeTextScale();
    TResultAnnouncer* announcer_ = nullptr;

    QPushButton* btnRes1;
    QPushButton* btnRes2;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* lbRes2;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* lbRes1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QComboBox* cmbOp;
    TNumberField* numAbs1;
    TNumberField* numAbs2;
    TNumberField* numAbs3;
    TNumberField* numArg1;
    TNumberField* numArg2;
    TNumberField* numArg3;
    TNumberField* numN;
    TNumberField* numK;
};

// The program's one window, set at start-up.
extern TWindow* Window;

}  // namespace complexcalc::window
