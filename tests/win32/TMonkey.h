#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/win32/ProbeBlock.h"
#include "tests/win32/TMonkeyRecord.h"
#include "tests/win32/TProgram.h"

namespace complexcalc::win32test {

// Seeded random input into the running program through SendInput: typing, pastes, keys, the
// arrows, the wheel, Return and the keypad's Enter pressed and held, the list, clicks anywhere,
// both buttons, the error dialog answered OK, settings broadcasts and separator changes. After
// every event the program must have handled all of it within a time limit and still answer; what it
// then shows goes into the record, which the Linux check holds to the MPFR reading and the field
// rules.
class TMonkey {
  public:
    TMonkey(TProgram& program, ProbeBlock& probe, TMonkeyRecord& record, std::uint64_t seed,
            const std::string& decimal);

    // Runs `events` events; false, with the events leading to it printed, when the program
    // stopped answering.
    bool Run(int events);
    int Events() const noexcept { return index_; }
    int Presses() const noexcept { return presses_; }

  private:
    struct Snapshot {
        std::vector<std::string> texts;
        std::string focus;
        int operation = -1;
        std::string lines[2];
    };
    using Event = monkey::RecordInput;

    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    // One event: its input sent, the dialog it opened answered, and the record written.
    bool Do(Event event, const std::function<void(std::vector<INPUT>&)>& input);
    bool SendAndWait(std::vector<INPUT> inputs);
    Snapshot Read() const;
    std::string NameOf(HWND window) const;
    HWND Control(const std::string& name) const;
    HWND Arrows(const std::string& name) const;
    HWND OpenDialog() const;
    bool AnswerDialog(HWND dialog);

    void TypeText();
    void Paste();
    void PressKey();
    // Return, or the keypad's Enter, held for `repeats` repeats of its key-down.
    void PressReturn(int repeats, bool keypad);
    void TurnWheel();
    void ClickArrow(const std::string& field, bool up);
    void ClickAnywhere();
    void PickOperation();
    void PressButton();
    void ChangeSettings();
    void ChangeSeparator();

    bool ClickInto(const std::string& name);
    std::wstring RandomPasteText();
    std::string RandomField();
    bool FocusIsField() const;

    void AddClick(std::vector<INPUT>& inputs, HWND control, int x, int y) const;
    static void AddKey(std::vector<INPUT>& inputs, WORD key, WORD modifier = 0,
                       bool extended = false);

    TProgram& program_;
    ProbeBlock& probe_;
    TMonkeyRecord& record_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
    std::string decimal_;
    Snapshot last_;
    int index_ = 0;
    int presses_ = 0;
    bool failed_ = false;
    std::deque<std::string> recent_;
    std::map<std::string, HWND> controls_;
    std::map<std::string, HWND> arrows_;
};

}  // namespace complexcalc::win32test
