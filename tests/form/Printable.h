#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace complexcalc::form::printing {

// `text` in single quotes, every byte outside plain printable ASCII written as <XX>, so that
// a test's name stays readable and the same from run to run.
inline std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (unsigned char c : text) {
        if (c > 0x20 && c < 0x7F && c != '\\' && c != '"' && c != ';' && c != '[' && c != ']') {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "<%02X>", c);
            out += escape;
        }
    }
    return out + "'";
}

}  // namespace complexcalc::form::printing
