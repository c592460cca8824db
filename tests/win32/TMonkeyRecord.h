#pragma once

#include <cstdio>
#include <string>

#include "tests/monkey/MonkeyRecord.h"

namespace complexcalc::win32test {

// The file of a monkey run's record, in the format the Qt monkey writes too
// (tests/monkey/MonkeyRecord.h), which the Linux check reads.
class TMonkeyRecord {
  public:
    TMonkeyRecord(const std::wstring& path, const monkey::RecordHeader& header);
    ~TMonkeyRecord();
    TMonkeyRecord(const TMonkeyRecord&) = delete;
    TMonkeyRecord& operator=(const TMonkeyRecord&) = delete;

    bool Opened() const noexcept { return file_ != nullptr; }
    void Write(const monkey::RecordEvent& event);
    // The record ends with this line, so that a run cut short is never taken for a whole one.
    void Close(int events, int presses);

  private:
    void Put(const std::string& line);

    std::FILE* file_ = nullptr;
};

}  // namespace complexcalc::win32test
