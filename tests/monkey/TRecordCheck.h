#pragma once

#include <string>
#include <vector>

#include "form/ControlRow.h"
#include "tests/monkey/Win32Record.h"
#include "tests/reference/Outcomes.h"

namespace complexcalc::monkey {

// Holds the Windows monkey's record to the field rules and the MPFR reading, event by event. It
// follows the values each field may hold, as seen from outside: a text that is a number is the
// value, a text that is none keeps it, a step adds to it, a focus loss shows it canonically and
// reads it back; each press's line or error must be one the reading allows for them.
class TRecordCheck {
  public:
    TRecordCheck(const std::string& decimal, const std::string& thousands);

    // What the event broke; empty when it holds.
    std::string Check(const RecordEvent& event);
    int Presses() const noexcept { return presses_; }
    int Results() const noexcept { return results_; }
    int Dialogs() const noexcept { return dialogs_; }

  private:
    struct Field {
        const form::ControlRow* row;
        std::vector<double> values;  // what it may hold, told apart by their bits
        std::string text;
    };

    std::string CheckField(Field& field, const std::string& shown, const RecordEvent& event);
    std::string CheckEdit(Field& field, const std::string& shown, const RecordEvent& event);
    std::string CheckPress(int panel, const RecordEvent& event);
    reference::Outcomes<std::string> Reading(int panel, int operation) const;
    std::string Shown(const Field& field) const;
    std::optional<double> Read(const Field& field, const std::string& text) const;

    std::string decimal_;
    std::string thousands_;
    std::vector<Field> fields_;
    std::string lines_[2];
    int presses_ = 0;
    int results_ = 0;
    int dialogs_ = 0;
};

}  // namespace complexcalc::monkey
