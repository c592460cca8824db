#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace complexcalc::win32test {

// The record of a monkey run that the Linux check reads: a header line, then one line per
// event, its columns separated by tabs, every text escaped (\\, \t, \n, \r, \0).
class TMonkeyRecord {
  public:
    TMonkeyRecord(const std::wstring& path, unsigned long long seed, const std::string& decimal,
                  const std::string& thousands);
    ~TMonkeyRecord();
    TMonkeyRecord(const TMonkeyRecord&) = delete;
    TMonkeyRecord& operator=(const TMonkeyRecord&) = delete;

    bool Opened() const noexcept { return file_ != nullptr; }
    void Write(const std::vector<std::string>& columns);
    // The record ends with this line, so that a run cut short is never taken for a whole one.
    void Close(int events, int presses);

    static std::string Escape(const std::string& text);

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace complexcalc::win32test
