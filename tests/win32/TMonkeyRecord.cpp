/*
 * Writes a monkey run's record line by line: the header as the file opens, one line per event,
 * then the end line on Close. If the file could not be opened, every write is skipped, and Close
 * flushes while the destructor closes.
 */
#include "tests/win32/TMonkeyRecord.h"

namespace complexcalc::win32test {

TMonkeyRecord::TMonkeyRecord(const std::wstring& path, const monkey::RecordHeader& header)
    : file_(_wfopen(path.c_str(), L"wb")) {
    Put(monkey::HeaderLine(header));
}

TMonkeyRecord::~TMonkeyRecord() {
    if (file_ != nullptr) std::fclose(file_);
}

void TMonkeyRecord::Put(const std::string& line) {
    if (file_ != nullptr) std::fwrite(line.data(), 1, line.size(), file_);
}

void TMonkeyRecord::Write(const monkey::RecordEvent& event) {
    Put(monkey::EventLine(event));
}

void TMonkeyRecord::Close(int events, int presses) {
    Put(monkey::EndLine(events, presses));
    if (file_ != nullptr) std::fflush(file_);
}

}  // namespace complexcalc::win32test
