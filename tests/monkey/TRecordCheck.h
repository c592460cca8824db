#pragma once

#include <optional>
#include <string>
#include <vector>

#include "form/ControlRow.h"
#include "tests/monkey/MonkeyRecord.h"
#include "tests/reference/Outcomes.h"

namespace complexcalc::monkey {

// Holds a monkey's record, the Qt window's or the Windows program's, to the field rules and the
// MPFR reading, event by event. It follows the values each field may hold, as seen from outside: a
// text that is a number is the value, a text that is none keeps it, a step adds to it (an arrow, a
// step key, a wheel's notch over it), a focus loss shows it canonically and reads it back, and so
// does Return in it before it presses its panel's button; each press's line or error must be one
// the reading allows.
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

    // What the program must select in a field at the next event, from what this one did.
    struct Selection {
        std::string field;
        std::size_t start = 0;
        std::size_t end = 0;
        std::string after;  // what made it, for the message
    };

    std::string CheckField(Field& field, const std::string& shown, const RecordEvent& event);
    std::string CheckEdit(Field& field, const std::string& shown, const RecordEvent& event);
    // The values the field may hold once its text is rewritten from them: one that the text
    // already shows canonically stays; any other is read back from its canonical text.
    void KeepRewritten(Field& field) const;
    // The field's text shown canonically from one of its values, which is read back from it.
    std::string CheckRewrite(Field& field, const std::string& shown, const char* after);
    std::string CheckSelection(const RecordEvent& event) const;
    std::string CheckWheelOnList(const RecordEvent& event) const;
    std::string CheckEnter(const RecordEvent& event) const;
    // The whole notches that the event's wheel completes over the control under the pointer; what
    // is left of a notch belongs to that control, and a turn over another starts afresh.
    int WheelNotches(const RecordEvent& event);
    std::string CheckPress(int panel, const RecordEvent& event);
    reference::Outcomes<std::string> Reading(int panel, int operation) const;
    std::string Shown(const Field& field) const;
    std::optional<double> Read(const Field& field, const std::string& text) const;

    std::string decimal_;
    std::string thousands_;
    std::vector<Field> fields_;
    std::string lines_[2];
    int operation_ = 0;
    std::string wheelControl_;
    long long wheelUnits_ = 0;
    int notches_ = 0;                         // of the event being checked
    std::optional<Selection> selection_;      // checked at this event
    std::optional<Selection> nextSelection_;  // to be checked at the next one
    int presses_ = 0;
    int results_ = 0;
    int dialogs_ = 0;
};

}  // namespace complexcalc::monkey
