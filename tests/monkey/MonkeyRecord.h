#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// The record both monkeys write, the Qt window's (tests/monkey/WindowMonkeyTest.cpp) and the
// Windows program's (tests/win32/TMonkey.cpp), and the one check reads
// (tests/monkey/MonkeyRecordCheck.cpp): a header line, one line per event, an end line. Columns
// are separated by tabs, every text escaped (\\, \t, \n, \r, \0). Portable: no toolkit, no
// Windows headers, so that both monkeys write it with the same code.
namespace complexcalc::monkey {

// The fields in the order of an event's text columns.
inline constexpr const char* kRecordFields[] = {"numAbs1", "numArg1", "numAbs2", "numArg2",
                                                "numAbs3", "numArg3", "numN",    "numK"};
inline constexpr std::size_t kRecordFieldCount = std::size(kRecordFields);
// The buttons in the order of an event's line columns, and of its presses.
inline constexpr const char* kRecordButtons[] = {"btnRes1", "btnRes2"};

// H, the front-end ("qt" or "win32"), the seed, the regional decimal and thousands separators
// at the start.
struct RecordHeader {
    std::string frontEnd;
    std::uint64_t seed = 0;
    std::string decimal;
    std::string thousands;
};

// What a monkey is about to do, as both monkeys make it: its kind, the control and argument it
// concerns (the columns of RecordEvent) and a line that a person reads.
struct RecordInput {
    std::string kind;
    std::string target = "-";
    std::string argument = "-";
    std::string description;
};

// One event: what it was, the state before it that the check needs, and what the program
// showed after it.
struct RecordEvent {
    int index = 0;
    // type, paste, step, enter, wheel, key, click, focus, settings, separator
    std::string kind{};
    // The field typed or pasted into or stepped, the control that had the focus for Return, the
    // control under the pointer for the wheel, or "-".
    std::string target = "-";
    // The UTF-16 units typed (hex, four digits each), the text pasted, the steps (+1, -1, +10,
    // -10), Return's repeats, the wheel's delta, the new separator, or "-".
    std::string argument = "-";
    std::size_t selectionStart = 0;  // in the focused field before it, in UTF-16 units
    std::size_t selectionEnd = 0;
    bool listOpen = false;  // the operation list was open before it
    std::string focusBefore{};
    std::string focusAfter{};
    std::string decimal{};                             // the program's decimal separator after it
    int operation = -1;                                // the list's selection after it
    int presses[2] = {0, 0};                           // of btnRes1 and btnRes2 during it
    std::optional<std::string> dialog = std::nullopt;  // the error dialog's text, answered OK
    std::string lines[2] = {};
    std::vector<std::string> texts{};  // in the order of kRecordFields
    std::string description{};
};

// `text` with the record's escapes, as every column is written.
std::string Escaped(const std::string& text);

std::string HeaderLine(const RecordHeader& header);
std::string EventLine(const RecordEvent& event);
// The record ends with this line, so that a run cut short is never taken for a whole one.
std::string EndLine(int events, int presses);

// Reads a record: its header, then its events.
class RecordReader {
  public:
    explicit RecordReader(const std::string& path);

    bool Opened() const noexcept { return opened_; }
    const RecordHeader& Header() const noexcept { return header_; }

    // The next event; nullopt at the end line, or when the record ends without one or has a
    // line that is no event.
    std::optional<RecordEvent> Next();
    bool Ended() const noexcept { return ended_; }
    const std::string& Error() const noexcept { return error_; }

  private:
    std::ifstream file_;
    bool opened_ = false;
    bool ended_ = false;
    RecordHeader header_;
    std::string error_;
};

}  // namespace complexcalc::monkey
