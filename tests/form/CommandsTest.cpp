#include "form/Commands.h"

#include <gtest/gtest.h>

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

// The lines of both commands are the shared command cases, which the window model's test
// presses; here, what only the command itself shows: the error that ends it.
TEST_F(CommandsTest, AnErrorEndsTheCommandWithTheMessageTheUserIsShown) {
    const struct {
        const char* name;
        OperationFields fields;
        const char* message;
    } cases[] = {
        {"divide by zero", {.numAbs1 = 1, .cmbOp = 3}, "Division by zero"},
        {"zero over zero", {.cmbOp = 3}, "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        try {
            const std::string line = btnRes1Click(c.fields);
            ADD_FAILURE() << c.name << ": no error, but the line " << line;
        } catch (const complex::EMathError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
    }
}

TEST_F(CommandsTest, ReadTheSeparatorWhenRun) {
    const OperationFields fields{.numAbs1 = 1.5, .numAbs2 = 1};
    EXPECT_EQ(btnRes1Click(fields), "2.5+0i = 2.5*(cos(0) + sin(0))");
    complex::SetCurrentDecimalSeparator(complex::DecimalSeparator(","));
    EXPECT_EQ(btnRes1Click(fields), "2,5+0i = 2,5*(cos(0) + sin(0))");
}

}  // namespace
}  // namespace complexcalc::form
