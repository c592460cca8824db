#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace complexcalc::monkey {

// One event of the Windows monkey as tests/win32/TMonkey.cpp records it: what it was, the state
// before it that the check needs, and what the program showed after it.
struct RecordEvent {
    int index = 0;
    std::string kind;  // type, paste, step, key, enter, wheel, click, settings, separator
    // The field typed or pasted into or stepped, the control that had the focus for Return, the
    // control under the pointer for the wheel, or "-".
    std::string target;
    // The units typed (hex), the text pasted, the steps (+1, -1, +10, -10), Return's repeats,
    // the wheel's delta, ...
    std::string argument;
    std::size_t selectionStart = 0;  // in the focused field before it, in UTF-16 units
    std::size_t selectionEnd = 0;
    bool listOpen = false;  // the operation list was open before it
    std::string focusBefore;
    std::string focusAfter;
    std::string decimal;  // the program's decimal separator after it
    int operation = -1;   // the list's selection after it
    // btnRes1, btnRes2, both joined by "+", or "-"; "x" and a count after one pressed more than
    // once.
    std::string pressed;
    std::optional<std::string> dialog;  // the error dialog's text, answered OK
    std::string lines[2];
    std::vector<std::string>
        texts;  // numAbs1, numArg1, numAbs2, numArg2, numAbs3, numArg3, numN, numK
    std::string description;
};

// Reads a record: its header, then its events; the record of a run cut short has no end line.
class Win32Record {
  public:
    explicit Win32Record(const std::string& path);

    bool Opened() const noexcept { return opened_; }
    std::uint64_t Seed() const noexcept { return seed_; }
    const std::string& Decimal() const noexcept { return decimal_; }
    const std::string& Thousands() const noexcept { return thousands_; }

    // The next event; nullopt at the end line or when the record ends without one.
    std::optional<RecordEvent> Next();
    bool Ended() const noexcept { return ended_; }
    const std::string& Error() const noexcept { return error_; }

  private:
    static std::vector<std::string> Columns(const std::string& line);

    std::ifstream file_;
    bool opened_ = false;
    bool ended_ = false;
    std::uint64_t seed_ = 0;
    std::string decimal_;
    std::string thousands_;
    std::string error_;
};

}  // namespace complexcalc::monkey
