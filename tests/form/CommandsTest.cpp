#include "form/Commands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "complex/DecimalSeparator.h"
#include "complex/MathError.h"

namespace complexcalc::form {
namespace {

// Runs with the given process-wide separator and puts the full stop back afterwards.
class CommandsTest : public testing::Test {
  protected:
    void TearDown() override { complex::SetCurrentDecimalSeparator(complex::DecimalSeparator()); }
};

struct OperationCase {
    const char* name;
    OperationFields fields;
    const char* decimal;
    std::string line;  // one starting with "=" is the trigonometric end of the line only
    std::string error;
};

void PrintTo(const OperationCase& c, std::ostream* out) {
    *out << c.fields.numAbs1 << "<" << c.fields.numArg1 << " op " << c.fields.cmbOp << " "
         << c.fields.numAbs2 << "<" << c.fields.numArg2 << " with '" << c.decimal << "'";
}

bool LineMatches(const std::string& shown, const std::string& expected) {
    if (!expected.empty() && expected.front() == '=') {
        return shown.size() > expected.size() &&
               shown.compare(shown.size() - expected.size() - 1, std::string::npos,
                             " " + expected) == 0;
    }
    return shown == expected;
}

class OperationTest : public CommandsTest, public testing::WithParamInterface<OperationCase> {};

TEST_P(OperationTest, GivesTheLineOrTheError) {
    const OperationCase& c = GetParam();
    complex::SetCurrentDecimalSeparator(complex::DecimalSeparator(c.decimal));
    if (c.error.empty()) {
        const std::string line = btnRes1Click(c.fields);
        EXPECT_TRUE(LineMatches(line, c.line)) << line;
        return;
    }
    // The error ends the command and carries the message the user is shown.
    try {
        const std::string line = btnRes1Click(c.fields);
        ADD_FAILURE() << "no error, but the line " << line;
    } catch (const complex::EMathError& error) {
        EXPECT_EQ(std::string(error.what()), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OperationTest,
    testing::Values(
        OperationCase{
            "at_start", {}, ".", "0+0i = 0*(cos(-1.5707963267949) + sin(-1.5707963267949))", ""},
        OperationCase{"at_start_comma",
                      {},
                      ",",
                      "0+0i = 0*(cos(-1,5707963267949) + sin(-1,5707963267949))",
                      ""},
        OperationCase{
            "add", {.numAbs1 = 1, .numAbs2 = 1, .cmbOp = 0}, ".", "2+0i = 2*(cos(0) + sin(0))", ""},
        OperationCase{"subtract",
                      {.numAbs1 = 3, .numAbs2 = 1, .cmbOp = 1},
                      ".",
                      "2+0i = 2*(cos(0) + sin(0))",
                      ""},
        OperationCase{"multiply",
                      {.numAbs1 = 2, .numAbs2 = 3, .cmbOp = 2},
                      ".",
                      "6+0i = 6*(cos(0) + sin(0))",
                      ""},
        OperationCase{"divide_comma",
                      {.numAbs1 = 6, .numAbs2 = 4, .cmbOp = 3},
                      ",",
                      "1,5+0i = 1,5*(cos(0) + sin(0))",
                      ""},
        // 1 at 3.15 times 1 at 0 keeps the argument as given.
        OperationCase{"multiply_keeps_argument",
                      {.numAbs1 = 1, .numArg1 = 3.15, .numAbs2 = 1, .cmbOp = 2},
                      ".",
                      "= 1*(cos(3.15) + sin(3.15))",
                      ""},
        OperationCase{"divide_by_zero", {.numAbs1 = 1, .cmbOp = 3}, ".", "", "Division by zero"},
        OperationCase{"zero_over_zero", {.cmbOp = 3}, ".", "", "Invalid floating point operation"}),
    [](const testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

struct RootCase {
    const char* name;
    RootFields fields;
    std::string line;  // one starting with "=" is the trigonometric end of the line only
};

void PrintTo(const RootCase& c, std::ostream* out) {
    *out << "root " << c.fields.numK << " of degree " << c.fields.numN << " of " << c.fields.numAbs3
         << "<" << c.fields.numArg3;
}

class RootTest : public CommandsTest, public testing::WithParamInterface<RootCase> {};

TEST_P(RootTest, GivesTheLine) {
    const RootCase& c = GetParam();
    const std::string line = btnRes2Click(c.fields);
    EXPECT_TRUE(LineMatches(line, c.line)) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RootTest,
    testing::Values(
        RootCase{"at_start", {}, "0+0i = 0*(cos(0) + sin(0))"},
        RootCase{"square_root", {.numAbs3 = 4, .numN = 2, .numK = 0}, "2+0i = 2*(cos(0) + sin(0))"},
        RootCase{"second_square_root",
                 {.numAbs3 = 4, .numN = 2, .numK = 1},
                 "= 2*(cos(3.14159265358979) + sin(3.14159265358979))"},
        RootCase{"k_equal_to_n_is_k_0",
                 {.numAbs3 = 4, .numN = 2, .numK = 2},
                 "2+0i = 2*(cos(0) + sin(0))"},
        RootCase{"degree_1_is_the_number",
                 {.numAbs3 = 3, .numN = 1, .numK = 5},
                 "3+0i = 3*(cos(0) + sin(0))"}),
    [](const testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, ReadTheSeparatorWhenRun) {
    const OperationFields fields{.numAbs1 = 1.5, .numAbs2 = 1};
    EXPECT_EQ(btnRes1Click(fields), "2.5+0i = 2.5*(cos(0) + sin(0))");
    complex::SetCurrentDecimalSeparator(complex::DecimalSeparator(","));
    EXPECT_EQ(btnRes1Click(fields), "2,5+0i = 2,5*(cos(0) + sin(0))");
}

}  // namespace
}  // namespace complexcalc::form
