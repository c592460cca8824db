// Prints what the calculator makes of every committed fuzz input, read as each fuzz target
// reads it: the operations' results, roots and rectangular conversions, the texts, and the
// values and texts of the fields. Built for each system, its outputs must be the same.
// A double handed back from a function comes back through the x87 register on 32-bit x86,
// which quiets a signalling NaN, so the inputs are read with memcpy and their bits printed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "complex/DecimalSeparator.h"
#include "complex/FloatToStr.h"
#include "complex/MathError.h"
#include "complex/TComplex.h"
#include "form/NumberText.h"

namespace {

using complexcalc::complex::DecimalSeparator;
using complexcalc::complex::EMathError;
using complexcalc::complex::FloatToStr;
using complexcalc::complex::TComplex;

std::string Hex(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// The bytes are little-endian, as the fuzz targets read them on x86.
std::uint64_t LittleEndian(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

void ReadDouble(const std::uint8_t* bytes, double& value) {
    const std::uint64_t bits = LittleEndian(bytes, 8);
    std::memcpy(&value, &bits, sizeof value);
}

std::string Texts(double value) {
    return Hex(value) + " \"" + FloatToStr(value, DecimalSeparator(".")) + "\" \"" +
           FloatToStr(value, DecimalSeparator("\xD9\xAB")) + "\"";
}

std::string Number(const TComplex& z) {
    std::string algebraic;
    try {
        algebraic = z.Algebraic();
    } catch (const EMathError& error) {
        algebraic = std::string("error ") + error.what();
    }
    return Hex(z.Abs()) + " " + Hex(z.Arg()) + " " + algebraic + " = " + z.Trigonometric();
}

template <typename Compute>
void Print(const std::string& what, Compute compute) {
    std::string result;
    try {
        result = compute();
    } catch (const EMathError& error) {
        result = std::string("error ") + error.what();
    }
    std::printf("%s %s\n", what.c_str(), result.c_str());
}

// Four doubles, the operator, N and K, zeros beyond the end.
void Operations(const std::string& name, std::vector<std::uint8_t> bytes) {
    bytes.resize(41, 0);
    double abs1, arg1, abs2, arg2;
    ReadDouble(&bytes[0], abs1);
    ReadDouble(&bytes[8], arg1);
    ReadDouble(&bytes[16], abs2);
    ReadDouble(&bytes[24], arg2);
    const int op = bytes[32] % 4;
    const auto n = static_cast<std::int32_t>(LittleEndian(&bytes[33], 4));
    const auto k = static_cast<std::int32_t>(LittleEndian(&bytes[37], 4));
    const std::string what = "operations " + name;
    const TComplex a(abs1, arg1), b(abs2, arg2);
    Print(what + " a", [&] { return Number(a); });
    Print(what + " b", [&] { return Number(b); });
    static const char* const kOperators[] = {"+", "-", "*", "/"};
    Print(what + " a" + kOperators[op] + "b", [&] {
        switch (op) {
            case 0:
                return Number(a + b);
            case 1:
                return Number(a - b);
            case 2:
                return Number(a * b);
            default:
                return Number(a / b);
        }
    });
    Print(what + " root " + std::to_string(n) + " " + std::to_string(k),
          [&] { return Number(a.Root(n, k)); });
    Print(what + " CalcAbs", [&] { return Hex(TComplex::CalcAbs(abs2, arg2)); });
    Print(what + " CalcArg", [&] { return Hex(TComplex::CalcArg(abs2, arg2)); });
    for (const double v : {abs1, arg1, abs2, arg2}) {
        std::printf("%s text %s\n", what.c_str(), Texts(v).c_str());
    }
}

void FloatTexts(const std::string& name, std::vector<std::uint8_t> bytes) {
    bytes.resize(8, 0);
    double value;
    ReadDouble(bytes.data(), value);
    std::printf("float_to_str %s %s\n", name.c_str(), Texts(value).c_str());
}

// The separators and ranges are the field target's, chosen by its first two bytes.
void FieldText(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    struct Separators {
        const char* decimal;
        const char* thousands;
    };
    static const Separators kSeparators[] = {
        {".", ""}, {".", ","}, {",", "."}, {",", "\xC2\xA0"}, {",", " "}, {"\xD9\xAB", "\xD9\xAC"},
    };
    struct Range {
        double minimum, maximum;
        int decimals;
    };
    static const Range kRanges[] = {
        {0, 1000000, 3}, {-3.15, 3.15, 3}, {1, 100000, 0}, {0, 100000, 0}};
    if (bytes.size() < 2) return;
    const Separators& separators = kSeparators[bytes[0] % std::size(kSeparators)];
    const Range& range = kRanges[bytes[1] % std::size(kRanges)];
    const std::string text(bytes.begin() + 2, bytes.end());
    const DecimalSeparator decimal(separators.decimal);
    const std::optional<double> value =
        complexcalc::form::ParseNumber(text, decimal, separators.thousands);
    if (!value) {
        std::printf("field_text %s refused\n", name.c_str());
        return;
    }
    const double held = complexcalc::form::LimitToRange(*value, range.minimum, range.maximum);
    std::printf("field_text %s %s held %s shown \"%s\" \"%s\"\n", name.c_str(),
                Texts(*value).c_str(), Texts(held).c_str(),
                complexcalc::form::FormatFixed(held, range.decimals, decimal).c_str(),
                FloatToStr(held, decimal).c_str());
}

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The inputs of one target's corpus, by name.
std::vector<std::filesystem::path> Inputs(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// corpus_dump CORPUS: CORPUS is fuzz/corpus, with a folder for each target.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: corpus_dump CORPUS_FOLDER\n");
        return 2;
    }
    const std::filesystem::path corpus(argv[1]);
    std::size_t count = 0;
    try {
        for (const auto& file : Inputs(corpus / "operations")) {
            Operations(file.filename().string(), Bytes(file));
            ++count;
        }
        for (const auto& file : Inputs(corpus / "float_to_str")) {
            FloatTexts(file.filename().string(), Bytes(file));
            ++count;
        }
        for (const auto& file : Inputs(corpus / "field_text")) {
            FieldText(file.filename().string(), Bytes(file));
            ++count;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "corpus_dump: %s\n", error.what());
        return 1;
    }
    // The closing line: a dump cut short has none.
    std::printf("end %zu inputs\n", count);
    return 0;
}
