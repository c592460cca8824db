/*
 * Reads a tab-separated monkey record one line at a time. The constructor reads the header line
 * "H", seed, decimal separator, thousands separator, and marks the record opened only when that
 * line has exactly four columns. Next then turns each "E" line into a RecordEvent until it meets
 * the "END" line. A malformed line, or a file that ends before "END", stops reading and leaves its
 * message in Error.
 */
#include "tests/monkey/Win32Record.h"

#include <cstdlib>

namespace complexcalc::monkey {

namespace {

constexpr std::size_t kColumns = 25;

}  // namespace

Win32Record::Win32Record(const std::string& path) : file_(path, std::ios::binary) {
    std::string line;
    if (!std::getline(file_, line)) return;
    const std::vector<std::string> header = Columns(line);
    // Any other header leaves the record unopened, with a zero seed and empty separators.
    if (header.size() != 4 || header[0] != "H") return;
    seed_ = std::strtoull(header[1].c_str(), nullptr, 10);
    decimal_ = header[2];
    thousands_ = header[3];
    opened_ = true;
}

std::vector<std::string> Win32Record::Columns(const std::string& line) {
    // Starting with one empty column makes even an empty line yield one column, so Next may read
    // c[0] without a size check.
    std::vector<std::string> columns(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            columns.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char e = line[++i];
            // An escape it does not name stands for its own character, so "\\\\" gives one
            // backslash and "\\\t" gives a tab inside the column.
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

std::optional<RecordEvent> Win32Record::Next() {
    std::string line;
    if (!std::getline(file_, line)) {
        error_ = "the record ends without its end line: the monkey did not run to its end";
        return std::nullopt;
    }
    const std::vector<std::string> c = Columns(line);
    // The end line is recognised before the column count is checked, so it may carry any number of
    // columns.
    if (c[0] == "END") {
        ended_ = true;
        return std::nullopt;
    }
    if (c.size() != kColumns || c[0] != "E") {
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
    e.pressed = c[12];
    if (c[13] != "-") e.dialog = c[13];
    e.lines[0] = c[14];
    e.lines[1] = c[15];
    // Columns 16 to 23 are the eight field texts, in the order RecordEvent lists them.
    e.texts.assign(c.begin() + 16, c.begin() + 24);
    e.description = c[24];
    return e;
}

}  // namespace complexcalc::monkey
