#pragma once

#include <QWidget>
#include <string_view>

#include "form/ControlRow.h"
#include "platform/RegionalSettings.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace complexcalc::window {

class TNumberField;
class TResultAnnouncer;

// The calculator window: its controls made by walking the layout table, and the two
// commands, which read the fields, run the form's command and set a result label. It keeps
// no state of its own beyond what the controls show.
class TWindow : public QWidget {
    Q_OBJECT

  public:
    // `settings` is read again on every settings change; `separators` are those read at
    // start-up, handed to each field as it is made.
    TWindow(platform::RegionalSettings& settings, const platform::NumberSeparators& separators);

    void btnRes1Click(QObject* Sender);
    void btnRes2Click(QObject* Sender);

  protected:
    // Keeps the designed position when the whole window fits the screen's available area.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

  private:
    void MakeControl(const form::ControlRow& row, const platform::NumberSeparators& separators);
    template <typename Control>
    Control* Find(std::string_view name) const;
    void UseSeparators(const platform::NumberSeparators& separators);

    platform::RegionalSettings& settings_;
    bool placed_ = false;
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
