#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "tests/window/WindowTestSupport.h"
#include "window/TApplication.h"

namespace complexcalc::window::testing {

// The base of every Qt test class of the window. After each test function it fails the function
// if a top-level window besides the window under test is still shown, then closes that window: a
// dialog or menu that a test left open would go unnoticed and reach into the tests after it.
class WindowTestCase : public QObject {
    Q_OBJECT

  protected:
    // What a class undoes after each of its test functions, before the window is closed.
    virtual void TearDown() {}

    // The window of the test function, when it made one here.
    std::unique_ptr<WindowUnderTest> ui;

  private slots:
    void cleanup();
};

// QTest::qExec on `test`, once sure that its class has not hidden the base's cleanup().
int RunTests(WindowTestCase& test, int argc, char** argv);

// A Qt test program: the calculator's own application object, then `instead` when given (a
// program that is also its own child process; a result ends the program with it), then the
// test functions of `Test`.
template <typename Test>
int RunTestProgram(int argc, char** argv, std::optional<int> (*instead)(int, char**) = nullptr) {
    TApplication application(argc, argv);
    if (instead != nullptr) {
        if (const std::optional<int> code = instead(argc, argv)) return *code;
    }
    Test test;
    return RunTests(test, argc, argv);
}

}  // namespace complexcalc::window::testing

// The main() of a Qt test program of the window: COMPLEXCALC_WINDOW_TEST_MAIN(Test) or
// COMPLEXCALC_WINDOW_TEST_MAIN(Test, instead), as RunTestProgram.
#define COMPLEXCALC_WINDOW_TEST_MAIN(Test, ...)                      \
    int main(int argc, char** argv) {                                \
        return ::complexcalc::window::testing::RunTestProgram<Test>( \
            argc, argv __VA_OPT__(, ) __VA_ARGS__);                  \
    }
