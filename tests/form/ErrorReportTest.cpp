#include "form/ErrorReport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "complex/MathError.h"
#include "complex/X87WorkingState.h"
#include "form/ErrorGuard.h"
#include "form/Layout.h"
#include "form/WindowModel.h"
#include "platform/Fpu.h"

namespace complexcalc::form {
namespace {

constexpr const char* kChoices =
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.";

TEST(ErrorReportTest, TextIsTheMessageWithAFullStopThenTheChoices) {
    const struct {
        const char* message;
        std::string text;
    } cases[] = {
        {"Division by zero", std::string("Division by zero.") + kChoices},
        {"Invalid floating point operation",
         std::string("Invalid floating point operation.") + kChoices},
        {"Already ends.", std::string("Already ends.") + kChoices},  // no second full stop
        {"a.b", std::string("a.b.") + kChoices},                     // an inner one counts not
        {"", kChoices},                                              // nothing to end
        {"Деление на ноль", std::string("Деление на ноль.") + kChoices},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorDialogText(c.message), c.text) << c.message;
}

TEST(ErrorReportTest, CaptionIsTheExecutablesNameWithoutFolderAndExtension) {
    const struct {
        const char* path;
        const char* caption;
    } cases[] = {
        {"/usr/bin/complexcalc", "complexcalc"},
        {"C:\\Program Files\\Complexcalc\\complexcalc.exe", "complexcalc"},
        {"C:/mixed\\slashes/calc.v2.exe", "calc.v2"},  // only the last extension goes
        {"complexcalc", "complexcalc"},
        {"/opt/.hidden", ".hidden"},  // a leading dot begins the name
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorDialogCaption(c.path), c.caption) << c.path;
}

// A dialog that records what it was shown and answers OK.
struct RecordingDialog {
    std::vector<std::string> shown;
    std::uint16_t controlWordWhenShown = 0;

    AskAboutError Answer(ErrorChoice choice) {
        return [this, choice](const std::string& text) {
            shown.push_back(text);
#if COMPLEXCALC_X87_UNIT
            controlWordWhenShown = platform::FpuControlWord();
            // A dialog is free to leave the unit as it likes; the report puts it back.
            platform::SetFpuControlWord(0x027F);
#endif
            return choice;
        };
    }
};

TEST(ErrorReportTest, GuardShowsAnEscapedErrorAndGoesOnInTheWorkingState) {
    RecordingDialog dialog;
#if COMPLEXCALC_X87_UNIT
    platform::SetFpuControlWord(0x0C7F);  // a caller's own state, not the working one
#endif
    bool after = false;
    Guard(
        [&] {
            throw complex::EZeroDivide();
            after = true;
        },
        dialog.Answer(ErrorChoice::goOn));
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_FALSE(after);
    EXPECT_EQ(dialog.shown[0], std::string("Division by zero.") + kChoices);
#if COMPLEXCALC_HARDWARE_EXTENDED
    EXPECT_EQ(dialog.controlWordWhenShown, complex::kX87WorkingControlWord);
    EXPECT_EQ(platform::FpuControlWord(), complex::kX87WorkingControlWord);
#elif COMPLEXCALC_X87_UNIT
    // The software extended type reads no x87 state: the report leaves the unit alone.
    EXPECT_EQ(dialog.controlWordWhenShown, 0x0C7F);
    EXPECT_EQ(platform::FpuControlWord(), 0x027F);
#endif

    // Any error, not only the arithmetic ones; one that is no std::exception has no message.
    Guard([] { throw std::runtime_error("the window could not be created"); },
          dialog.Answer(ErrorChoice::goOn));
    Guard([] { throw 42; }, dialog.Answer(ErrorChoice::goOn));
    ASSERT_EQ(dialog.shown.size(), 3u);
    EXPECT_EQ(dialog.shown[1], std::string("the window could not be created.") + kChoices);
    EXPECT_EQ(dialog.shown[2], kChoices);

    // No error, no dialog.
    bool ran = false;
    Guard([&] { ran = true; }, dialog.Answer(ErrorChoice::goOn));
    EXPECT_TRUE(ran);
    EXPECT_EQ(dialog.shown.size(), 3u);
    platform::SetFpuWorkingState();
}

TEST(ErrorReportDeathTest, EndingTheProgramExitsAtOnceWithCodeZero) {
    // Whatever is written after the answer must never appear: the process ends at the answer.
    const auto endAfterTheDialog = [] {
        RecordingDialog dialog;
        Guard([] { throw complex::EInvalidOp(); }, dialog.Answer(ErrorChoice::endProgram));
        std::fputs("went on after Cancel", stderr);
        std::exit(3);
    };
    EXPECT_EXIT(endAfterTheDialog(), testing::ExitedWithCode(0), "^$");
}

// While the dialog is open the window takes no press, by whatever means it comes; before it
// opens and once OK closed it, every press is taken.
TEST(ErrorReportTest, NoPressWhileTheDialogIsOpen) {
    const WindowModel model({complex::DecimalSeparator("."), ""});
    const std::size_t button = RowOf("btnRes2");
    EXPECT_EQ(model.PressRequested(button).press, button);
    std::optional<std::size_t> pressedUnder = button;
    ReportError("Division by zero", [&](const std::string&) {
        pressedUnder = model.PressRequested(button).press;
        return ErrorChoice::goOn;
    });
    EXPECT_EQ(pressedUnder, std::nullopt);
    EXPECT_EQ(model.PressRequested(button).press, button);
}

}  // namespace
}  // namespace complexcalc::form
