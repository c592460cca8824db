#include "form/StartUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "complex/DecimalSeparator.h"
#include "complex/X87WorkingState.h"
#include "platform/Fpu.h"

namespace complexcalc::form {
namespace {

// Settings that record the order of the calls made on them.
class RecordingSettings final : public platform::RegionalSettings {
  public:
    void Initialise() override { calls.push_back("Initialise"); }
    platform::NumberSeparators Read() override {
        calls.push_back("Read");
        return {complex::DecimalSeparator(","), "\xC2\xA0"};
    }

    std::vector<std::string> calls;
};

TEST(StartUpTest, SetsTheUnitAndTheSeparatorAndHandsTheSeparatorsOn) {
#if COMPLEXCALC_X87_UNIT
    platform::SetFpuControlWord(0x027F);  // double precision, as a library could leave it
#endif
    RecordingSettings settings;
    const platform::NumberSeparators separators = StartUp(settings);
#if COMPLEXCALC_HARDWARE_EXTENDED
    EXPECT_EQ(platform::FpuControlWord(), complex::kX87WorkingControlWord);
#elif COMPLEXCALC_X87_UNIT
    // The software extended type reads no x87 state: start-up leaves the unit alone.
    EXPECT_EQ(platform::FpuControlWord(), 0x027F);
#endif
    EXPECT_EQ(settings.calls, (std::vector<std::string>{"Initialise", "Read"}));
    EXPECT_EQ(separators.decimal, complex::DecimalSeparator(","));
    EXPECT_EQ(separators.thousands, "\xC2\xA0");
    EXPECT_EQ(complex::CurrentDecimalSeparator(), complex::DecimalSeparator(","));
    complex::SetCurrentDecimalSeparator(complex::DecimalSeparator());
}

}  // namespace
}  // namespace complexcalc::form
