// The core built with the hardware long double against the same core built with the software
// extended type, in one program: every committed fuzz input and a seeded random sample of
// operations, roots, rectangular conversions and texts, compared bit for bit (the doubles
// created, their texts, the errors). NaNs are compared by their bits too, not counted equal:
// the software type gives the x87's NaNs, so any other NaN is a fault of it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "complex/DecimalSeparator.h"
#include "form/NumberText.h"
#include "fuzz/CorpusBytes.h"
#include "tests/extended/Side.h"

namespace differential {
namespace {

using complexcalc::fuzz::DoubleAt;
using complexcalc::fuzz::Int32At;

// An outcome with an error shows only its message; otherwise the modulus and argument are printed
// as 16 hex digits each, then the two forms.
std::string Show(const Outcome& o) {
    if (!o.error.empty()) return "error \"" + o.error + "\"";
    // The format gives 37 characters at most, within the 64 bytes.
    char bits[64];
    std::snprintf(bits, sizeof bits, "%016llx /_ %016llx ", static_cast<unsigned long long>(o.abs),
                  static_cast<unsigned long long>(o.arg));
    return bits + o.algebraic + " = " + o.trigonometric;
}

// Counts the comparisons and the differences, printing the first few.
class Tally {
  public:
    // Every call counts as one comparison; only the first ten differences become failures, while
    // the rest still raise the count that Report checks.
    void Compare(const std::string& what, const Outcome& hardware, const Outcome& software) {
        ++compared_;
        if (hardware == software) return;
        if (++differences_ <= 10) {
            ADD_FAILURE() << what << ": hardware " << Show(hardware) << ", software "
                          << Show(software);
        }
    }
    // Wraps the texts in otherwise empty outcomes, in the trigonometric field, so texts and
    // numbers share one comparison path and one pair of counters.
    void Compare(const std::string& what, const std::string& hardware,
                 const std::string& software) {
        Outcome h, s;
        h.trigonometric = hardware;
        s.trigonometric = software;
        Compare(what, h, s);
    }
    // Fails both on a difference and on nothing compared, so an empty corpus folder or a sample
    // size of 0 cannot pass.
    void Report(const char* name) const {
        std::printf("%s: %ld results compared, %ld differences\n", name, compared_, differences_);
        EXPECT_EQ(differences_, 0);
        EXPECT_GT(compared_, 0);
    }

  private:
    long compared_ = 0, differences_ = 0;
};

// "%a" prints the exact value of a double in hexadecimal, so the inputs in a failure message can
// be fed back unchanged.
std::string Hex(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

// Bound once at load; every comparison below gives the same inputs to both sides.
const Side& hardware = HardwareSide();
const Side& software = SoftwareSide();

// Everything both sides compute from one set of inputs.
void CompareAll(Tally& tally, double abs1, double arg1, double abs2, double arg2, int op,
                std::int32_t n, std::int32_t k) {
    // The label names every input, so one failure line is enough to reproduce that case.
    const std::string inputs = Hex(abs1) + " /_ " + Hex(arg1) + ", " + Hex(abs2) + " /_ " +
                               Hex(arg2) + ", op " + std::to_string(op) + ", N " +
                               std::to_string(n) + ", K " + std::to_string(k);
    tally.Compare("operation " + inputs, hardware.operate(abs1, arg1, abs2, arg2, op),
                  software.operate(abs1, arg1, abs2, arg2, op));
    tally.Compare("root " + inputs, hardware.root(abs1, arg1, n, k),
                  software.root(abs1, arg1, n, k));
    // CalcAbs and CalcArg take the second pair of values, so one set of inputs exercises four
    // entry points.
    tally.Compare("CalcAbs " + inputs, hardware.calcAbs(abs2, arg2), software.calcAbs(abs2, arg2));
    tally.Compare("CalcArg " + inputs, hardware.calcArg(abs2, arg2), software.calcArg(abs2, arg2));
}

void CompareTexts(Tally& tally, double value) {
    // A one-byte and a two-byte separator, so the multibyte path of the text code is compared too.
    for (const char* separator : {".", "\xD9\xAB"}) {
        tally.Compare("text of " + Hex(value), hardware.text(value, separator),
                      software.text(value, separator));
    }
}

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian, as the fuzz targets read their inputs on x86: the same on every processor.
std::vector<std::vector<std::uint8_t>> Corpus(const char* name) {
    std::vector<std::vector<std::uint8_t>> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(COMPLEXCALC_CORPUS_DIR) / name)) {
        inputs.push_back(Bytes(entry.path()));
    }
    return inputs;
}

// Guards against both references naming the same build, under which every comparison would
// trivially agree.
TEST(ExtendedDifferential, EachSideHasItsType) {
    EXPECT_FALSE(hardware.softwareExtended);
    EXPECT_TRUE(software.softwareExtended);
}

// The operations fuzzer's inputs: four doubles, the operator, N and K, zeros beyond the end.
TEST(ExtendedDifferential, OperationsCorpus) {
    Tally tally;
    const auto inputs = Corpus("operations");
    ASSERT_FALSE(inputs.empty());
    // Taken by value, so resize pads a copy: 4 doubles (32 bytes), the operator byte and two
    // 4-byte integers make 41.
    for (std::vector<std::uint8_t> bytes : inputs) {
        bytes.resize(41, 0);
        const double abs1 = DoubleAt(&bytes[0]), arg1 = DoubleAt(&bytes[8]);
        const double abs2 = DoubleAt(&bytes[16]), arg2 = DoubleAt(&bytes[24]);
        const std::int32_t n = Int32At(&bytes[33]), k = Int32At(&bytes[37]);
        CompareAll(tally, abs1, arg1, abs2, arg2, bytes[32] % 4, n, k);
        for (const double v : {abs1, arg1, abs2, arg2}) CompareTexts(tally, v);
    }
    tally.Report("operations corpus");
}

// The texts fuzzer's inputs: one double.
TEST(ExtendedDifferential, FloatToStrCorpus) {
    Tally tally;
    const auto inputs = Corpus("float_to_str");
    ASSERT_FALSE(inputs.empty());
    for (std::vector<std::uint8_t> bytes : inputs) {
        // A shorter input is padded with zero bytes; a longer one is cut to its first 8.
        bytes.resize(8, 0);
        CompareTexts(tally, DoubleAt(bytes.data()));
    }
    tally.Report("float_to_str corpus");
}

// The field fuzzer's inputs, read with its separators and ranges: the text of the value a
// field holds.
TEST(ExtendedDifferential, FieldTextCorpus) {
    struct Separators {
        const char* decimal;
        const char* thousands;
    };
    const Separators kSeparators[] = {
        {".", ""}, {".", ","}, {",", "."}, {",", "\xC2\xA0"}, {",", " "}, {"\xD9\xAB", "\xD9\xAC"},
    };
    const double kRanges[][2] = {{0, 1000000}, {-3.15, 3.15}, {1, 100000}, {0, 100000}};
    Tally tally;
    const auto inputs = Corpus("field_text");
    ASSERT_FALSE(inputs.empty());
    for (const std::vector<std::uint8_t>& bytes : inputs) {
        // The first two bytes pick the separators and the range, and the rest is the text; shorter
        // inputs have nothing to pick with.
        if (bytes.size() < 2) continue;
        const Separators& separators = kSeparators[bytes[0] % std::size(kSeparators)];
        const auto& range = kRanges[bytes[1] % std::size(kRanges)];
        const std::string text(bytes.begin() + 2, bytes.end());
        const std::optional<double> value = complexcalc::form::ParseNumber(
            text, complexcalc::complex::DecimalSeparator(separators.decimal), separators.thousands);
        if (!value) continue;
        // Both the parsed value and the value after limiting are compared; e.g. with range -3.15
        // to 3.15, a parsed 5 is compared again as whatever LimitToRange returns.
        const double held = complexcalc::form::LimitToRange(*value, range[0], range[1]);
        for (const double v : {*value, held}) {
            tally.Compare("text of " + Hex(v), hardware.text(v, separators.decimal),
                          software.text(v, separators.decimal));
        }
    }
    tally.Report("field_text corpus");
}

// Operands of every kind: what the window's fields hold most of the time, and any double.
class RandomInputs {
  public:
    // The engine's sequence is fixed by its seed, but uniform_real_distribution in Part is not
    // fixed by the standard, so the sample can vary between libraries; within one run both sides
    // always see the same inputs.
    explicit RandomInputs(std::uint64_t seed) : random_(seed) {}

    double Modulus() { return Part(1000000); }
    double Argument() { return Part(3.15); }

    // One draw in eight is any 32-bit value, negative and zero included; one in eight is from -10
    // to 10; the rest are from 1 to 12.
    std::int32_t Degree() {
        switch (random_() % 8) {
            case 0:
                return static_cast<std::int32_t>(random_());
            case 1:
                return static_cast<std::int32_t>(random_() % 21) - 10;
            default:
                return static_cast<std::int32_t>(1 + random_() % 12);
        }
    }
    // One draw in eight is any 32-bit value; the rest are from 0 to 15.
    std::int32_t RootNumber() {
        return random_() % 8 == 0 ? static_cast<std::int32_t>(random_())
                                  : static_cast<std::int32_t>(random_() % 16);
    }
    // Random bits, so NaNs, infinities and subnormals come up as well as ordinary values.
    double AnyDouble() { return std::bit_cast<double>(random_()); }

  private:
    // One draw in eight is any double, one a special value, one uniform within plus or minus
    // limit; the other five are thousandths. With limit 3.15 the steps are 3150, the draw runs
    // from 0 to 6300, and subtracting 3150 and dividing gives -3.15 to 3.15. For Modulus, negative
    // values come up too.
    double Part(double limit) {
        static const double kSpecial[] = {0.0,
                                          -0.0,
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN(),
                                          -std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::signaling_NaN(),
                                          std::numeric_limits<double>::max(),
                                          std::numeric_limits<double>::min(),
                                          std::numeric_limits<double>::denorm_min(),
                                          3.141592653589793,
                                          1.5707963267948966,
                                          1e300,
                                          1e-300};
        switch (random_() % 8) {
            case 0:
                return AnyDouble();
            case 1:
                return kSpecial[random_() % std::size(kSpecial)];
            case 2:
                return std::uniform_real_distribution<double>(-limit, limit)(random_);
            default: {  // thousandths, as the fields hold them
                const auto steps = static_cast<std::int64_t>(limit * 1000);
                return static_cast<double>(static_cast<std::int64_t>(random_() % (2 * steps + 1)) -
                                           steps) /
                       1000.0;
            }
        }
    }

    std::mt19937_64 random_;
};

// atol gives 0 for text that is not a number, and a sample of 0 then fails in Report, since
// nothing is compared.
long SampleSize() {
    const char* size = std::getenv("COMPLEXCALC_DIFFERENTIAL_SAMPLE");
    return size != nullptr ? std::atol(size) : 20000;
}

// COMPLEXCALC_DIFFERENTIAL_SAMPLE=1000000 runs the million.
TEST(ExtendedDifferential, SeededRandomOperationsRootsAndTexts) {
    RandomInputs inputs(20261218);
    Tally tally;
    const long samples = SampleSize();
    for (long i = 0; i < samples; ++i) {
        const double abs1 = inputs.Modulus(), arg1 = inputs.Argument();
        const double abs2 = inputs.Modulus(), arg2 = inputs.Argument();
        const std::int32_t n = inputs.Degree(), k = inputs.RootNumber();
        // The operator cycles through the four in turn, not drawn, so each comes up equally often.
        CompareAll(tally, abs1, arg1, abs2, arg2, static_cast<int>(i % 4), n, k);
        // Each sample also compares the texts of one more unrelated double, drawn from all bit
        // patterns.
        CompareTexts(tally, inputs.AnyDouble());
    }
    std::printf("%ld random samples (each an operation, a root, CalcAbs, CalcArg and a text)\n",
                samples);
    tally.Report("random");
}

}  // namespace
}  // namespace differential
