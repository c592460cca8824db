#include "tests/win32/TMonkeyRecord.h"

namespace complexcalc::win32test {

TMonkeyRecord::TMonkeyRecord(const std::wstring& path, unsigned long long seed,
                             const std::string& decimal, const std::string& thousands)
    : file_(_wfopen(path.c_str(), L"wb")) {
    if (file_ != nullptr) Write({"H", std::to_string(seed), decimal, thousands});
}

TMonkeyRecord::~TMonkeyRecord() {
    if (file_ != nullptr) std::fclose(file_);
}

std::string TMonkeyRecord::Escape(const std::string& text) {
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

void TMonkeyRecord::Write(const std::vector<std::string>& columns) {
    if (file_ == nullptr) return;
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line += '\t';
        line += Escape(columns[i]);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file_);
}

void TMonkeyRecord::Close(int events, int presses) {
    Write({"END", std::to_string(events), std::to_string(presses)});
    std::fflush(file_);
}

}  // namespace complexcalc::win32test
