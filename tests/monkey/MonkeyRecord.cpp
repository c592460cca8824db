/*
 * Writes and reads the monkey record, one line for the header, one per event and one for the end,
 * with columns separated by tabs. Every column goes out through Escaped and comes back through
 * Columns, so a tab or newline inside a text never splits a column or a line. RecordReader reads
 * the header when it is constructed. Next then turns each later line back into a RecordEvent until
 * the END line.
 */
#include "tests/monkey/MonkeyRecord.h"

#include <cstdlib>

namespace complexcalc::monkey {

namespace {

// There are sixteen columns from E to the second line, then the field texts, then the description:
// 16 + 8 + 1 = 25, the count Next demands.
constexpr std::size_t kEventColumns = 17 + kRecordFieldCount;

std::string Line(const std::vector<std::string>& columns) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line += '\t';
        line += Escaped(columns[i]);
    }
    return line + '\n';
}

// Starts with one empty column, so every result has a c[0], even for an empty line. A backslash
// before any other character keeps that character, so an escaped backslash gives one backslash. A
// backslash that is last in the line is kept as it is.
std::vector<std::string> Columns(const std::string& line) {
    std::vector<std::string> columns(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            columns.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char e = line[++i];
            columns.back() += e == 't'   ? '\t'
                              : e == 'n' ? '\n'
                              : e == 'r' ? '\r'
                              : e == '0' ? '\0'
                                         : e;
        } else {
            columns.back() += c;
        }
    }
    return columns;
}

// Each button pressed, "x" and the number of its presses after one pressed more than once,
// joined by "+"; "-" for none.
std::string PressedColumn(const int (&presses)[2]) {
    std::string pressed;
    for (int b = 0; b < 2; ++b) {
        if (presses[b] == 0) continue;
        if (!pressed.empty()) pressed += "+";
        pressed += kRecordButtons[b];
        if (presses[b] > 1) {
            pressed += 'x';
            pressed += std::to_string(presses[b]);
        }
    }
    return pressed.empty() ? "-" : pressed;
}

// Each button found counts 1, or the number atoi reads after an 'x' right behind its name, so
// "btnRes1x2+btnRes2" gives {2, 1}. A button that is not found keeps the count presses already
// held.
void ReadPressed(const std::string& pressed, int (&presses)[2]) {
    for (int b = 0; b < 2; ++b) {
        const std::string button = kRecordButtons[b];
        const std::size_t at = pressed.find(button);
        if (at == std::string::npos) continue;
        const std::size_t after = at + button.size();
        presses[b] =
            after < pressed.size() && pressed[after] == 'x' ? std::atoi(&pressed[after + 1]) : 1;
    }
}

}  // namespace

std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string HeaderLine(const RecordHeader& header) {
    return Line(
        {"H", header.frontEnd, std::to_string(header.seed), header.decimal, header.thousands});
}

std::string EventLine(const RecordEvent& e) {
    std::vector<std::string> columns = {"E",
                                        std::to_string(e.index),
                                        e.kind,
                                        e.target,
                                        e.argument,
                                        std::to_string(e.selectionStart),
                                        std::to_string(e.selectionEnd),
                                        e.listOpen ? "1" : "0",
                                        e.focusBefore,
                                        e.focusAfter,
                                        e.decimal,
                                        std::to_string(e.operation),
                                        PressedColumn(e.presses),
                                        e.dialog.value_or("-"),
                                        e.lines[0],
                                        e.lines[1]};
    for (const std::string& text : e.texts) columns.push_back(text);
    columns.push_back(e.description);
    return Line(columns);
}

std::string EndLine(int events, int presses) {
    return Line({"END", std::to_string(events), std::to_string(presses)});
}

// Opened stays false unless the first line has exactly five columns and the first is H. Binary
// mode leaves line endings untranslated.
RecordReader::RecordReader(const std::string& path) : file_(path, std::ios::binary) {
    std::string line;
    if (!std::getline(file_, line)) return;
    const std::vector<std::string> header = Columns(line);
    if (header.size() != 5 || header[0] != "H") return;
    header_.frontEnd = header[1];
    header_.seed = std::strtoull(header[2].c_str(), nullptr, 10);
    header_.decimal = header[3];
    header_.thousands = header[4];
    opened_ = true;
}

// END sets Ended. A missing line, or one that is not an E line of kEventColumns columns, sets
// Error instead. Both cases return nullopt, so a caller tells them apart by Ended. END is tested
// before the column count because the end line has only three columns.
std::optional<RecordEvent> RecordReader::Next() {
    std::string line;
    if (!std::getline(file_, line)) {
        error_ = "the record ends without its end line: the monkey did not run to its end";
        return std::nullopt;
    }
    const std::vector<std::string> c = Columns(line);
    if (c[0] == "END") {
        ended_ = true;
        return std::nullopt;
    }
    if (c.size() != kEventColumns || c[0] != "E") {
        error_ =
            "a record line of " + std::to_string(c.size()) + " columns: " + line.substr(0, 200);
        return std::nullopt;
    }
    RecordEvent e;
    e.index = std::atoi(c[1].c_str());
    e.kind = c[2];
    e.target = c[3];
    e.argument = c[4];
    e.selectionStart = std::strtoul(c[5].c_str(), nullptr, 10);
    e.selectionEnd = std::strtoul(c[6].c_str(), nullptr, 10);
    e.listOpen = c[7] == "1";
    e.focusBefore = c[8];
    e.focusAfter = c[9];
    e.decimal = c[10];
    e.operation = std::atoi(c[11].c_str());
    ReadPressed(c[12], e.presses);
    if (c[13] != "-") e.dialog = c[13];
    e.lines[0] = c[14];
    e.lines[1] = c[15];
    // The texts are columns 16 to 23, and the description is the last one, 24.
    e.texts.assign(c.begin() + 16, c.begin() + 16 + kRecordFieldCount);
    e.description = c.back();
    return e;
}

}  // namespace complexcalc::monkey
