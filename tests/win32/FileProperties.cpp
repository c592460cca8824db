// The program's version resource, as its file's properties show it.
#include <windows.h>

#include <string>

#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace {

// A string of the program's version resource, in its Russian UTF-16 block.
std::string VersionString(const std::wstring& file, const wchar_t* name) {
    // GetFileVersionInfoSizeW needs this handle argument and sets it to zero; a size of 0 means
    // the file has no version resource or cannot be read, and the result is then empty.
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) return {};
    // A std::string serves as the byte buffer of exactly the reported size.
    std::string block(size, '\0');
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return {};
    void* value = nullptr;
    UINT length = 0;
    // The block is named by its language and code page in hexadecimal, so only strings of that one
    // block are read.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
    // A length of 0 means an empty value, which is treated the same as a missing one.
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return {};
    // The value points into block, so it is converted here, before block is freed.
    return complexcalc::win32::Narrow(static_cast<const wchar_t*>(value));
}

}  // namespace

void FileProperties() {
    const struct {
        const wchar_t* name;
        std::string expected;
    } strings[] = {
        {L"FileDescription", "Калькулятор комплексных чисел"},
        {L"ProductName", "Калькулятор комплексных чисел"},
        {L"CompanyName", "The complexcalc developers"},
        {L"LegalCopyright", "Copyright (c) 2026 The complexcalc developers"},
        {L"OriginalFilename", "complexcalc.exe"},
        {L"FileVersion", PROJECT_VERSION},
        {L"ProductVersion", PROJECT_VERSION},
    };
    // Each string is checked on its own, so one missing string fails one check and the others
    // still run.
    for (const auto& s : strings) {
        const std::string shown = VersionString(program, s.name);
        CHECK(shown == s.expected, "the version resource's %ls is \"%s\", not \"%s\"", s.name,
              shown.c_str(), s.expected.c_str());
    }
}

}  // namespace complexcalc::win32test
