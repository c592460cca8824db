/*
 * Replays a monkey record event by event against a model of the program. For each of the eight
 * fields it keeps the text last shown and the set of values that text may stand for, since one
 * canonical text can come from several values. Check runs fixed steps in order: the selection,
 * each field through CheckField, the wheel on the list, Return, then each press through CheckPress
 * against the reference reading of every remaining combination of values. It returns the first
 * failure as text. State carries from one event to the next, so Check must see every event in
 * record order.
 */
#include "tests/monkey/TRecordCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "form/Layout.h"
#include "tests/monkey/FieldReading.h"
#include "tests/reference/ComplexReading.h"

namespace complexcalc::monkey {

namespace {

const auto& kFields = kRecordFields;
const auto& kButtons = kRecordButtons;
// The longest text a field takes, in characters; a longer edit is refused whole.
constexpr std::size_t kLongest = 1000;
// The wheel's units of one notch.
constexpr long long kNotch = 120;

// The control a record names: a field's arrows belong to the field.
std::string ControlOf(const std::string& name) {
    // "numAbs1-arrows" gives "numAbs1". A name that is only "-arrows" stays as it is, since the
    // test demands something before the suffix.
    const std::string arrows = "-arrows";
    if (name.size() > arrows.size() && name.ends_with(arrows)) {
        return name.substr(0, name.size() - arrows.size());
    }
    return name;
}

bool IsField(const std::string& name) {
    for (const char* field : kFields) {
        if (name == field) return true;
    }
    return false;
}

// The button whose click Return raises in a control: the one of its panel, the binary
// operations above and the root below; none for a control of no panel.
std::string PanelButton(const std::string& name) {
    const std::string control = ControlOf(name);
    // Return on "numN-arrows" gives btnRes2, since the arrows are stripped first. A control in
    // neither list gives an empty string, which CheckEnter takes as no press expected.
    for (const char* upper : {"numAbs1", "numArg1", "numAbs2", "numArg2", "cmbOp", "btnRes1"}) {
        if (control == upper) return "btnRes1";
    }
    for (const char* lower : {"numAbs3", "numArg3", "numN", "numK", "btnRes2"}) {
        if (control == lower) return "btnRes2";
    }
    return {};
}

// Gives null for a name not in form::kControls. The constructor dereferences the row of each
// kFields name, so each of them must have one.
const form::ControlRow* RowNamed(std::string_view name) {
    for (const form::ControlRow& row : form::kControls) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// Adds a value unless reference::Same takes it for one already there. A candidate set therefore
// holds no duplicates, and Reading never reads the same combination twice.
void Add(std::vector<double>& values, double value) {
    for (double v : values) {
        if (reference::Same(v, value)) return;
    }
    values.push_back(value);
}

// Decodes UTF-8 by its lead byte and re-encodes it in UTF-16, the units the record's selections
// count. Example: "\xD9\xAB" has lead 0xD9, so length 2 and point 0x19, then (0x19 << 6) | 0x2B =
// U+066B, one unit. U+1F600 becomes the pair 0xD83D 0xDE00. A sequence cut short at the end is
// decoded from the bytes that are there.
std::u16string Utf16(std::string_view utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1   ? lead
                         : length == 2 ? lead & 0x1F
                         : length == 3 ? lead & 0x0F
                                       : lead & 0x07;
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        if (point >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
    }
    return out;
}

// The inverse of Utf16: a high surrogate followed by another unit joins it into one code point,
// which is then written as one to four UTF-8 bytes.
std::string Utf8(std::u16string_view units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        if (point >= 0xD800 && point < 0xDC00 && i + 1 < units.size()) {
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        if (point < 0x80) {
            out += static_cast<char>(point);
        } else if (point < 0x800) {
            out += static_cast<char>(0xC0 | (point >> 6));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            out += static_cast<char>(0xE0 | (point >> 12));
            out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (point >> 18));
            out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return out;
}

// `text` with its units from `start` to `end` replaced by `inserted`.
std::string Replaced(const std::string& text, std::size_t start, std::size_t end,
                     const std::string& inserted) {
    // Positions are clamped: a start past the end appends, and an end before the start inserts
    // without removing anything. Example: "3.15" with units 1 to 2 replaced by "," gives "3,15".
    const std::u16string units = Utf16(text);
    start = std::min(start, units.size());
    end = std::min(std::max(start, end), units.size());
    return Utf8(units.substr(0, start)) + inserted + Utf8(units.substr(end));
}

// The clipboard's first line, up to a NUL, without the blanks around it: spaces, tabs, U+00A0
// and U+202F, but for one that is the decimal separator, which begins the fraction.
std::string PastedLine(const std::string& clipboard, const std::string& decimal) {
    // The string_view of length 3 keeps the NUL as a stop character, which a plain C string
    // literal would end on.
    std::string line = clipboard.substr(0, clipboard.find_first_of(std::string_view("\0\r\n", 3)));
    // Repeats until a pass strips nothing, so mixed runs of different blanks are all removed from
    // both ends.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string blank : {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"}) {
            // With " " as the decimal separator, " 25" keeps its blank and reads as 0.25, as the
            // field itself does.
            if (blank == decimal) continue;
            if (line.starts_with(blank)) {
                line.erase(0, blank.size());
                trimmed = true;
            }
            if (line.ends_with(blank)) {
                line.erase(line.size() - blank.size());
                trimmed = true;
            }
        }
    }
    return line;
}

std::string Quoted(const std::string& text) {
    // The shown text is cut to 60 bytes and its control bytes become '?', while the character
    // count is of the whole text.
    std::string shown = text.size() > 60 ? text.substr(0, 60) + "..." : text;
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    }
    return "\"" + shown + "\" (" + std::to_string(Characters(text)) + " characters)";
}

std::string Describe(const std::vector<double>& values) {
    std::string out;
    for (double v : values) out += (out.empty() ? "" : ", ") + reference::Show(v);
    return "{" + out + "}";
}

std::int32_t IntegerOf(double value) {
    // Half to the even neighbour: the default rounding of the C library.
    const double rounded = std::nearbyint(value);
    // Results out of range saturate: 1e10 gives 2147483647 and -1e10 gives -2147483648. Halves go
    // to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    if (rounded >= 2147483647.0) return 2147483647;
    if (rounded <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

// Each field starts at its range's initial value, shown canonically with the header's decimal
// separator, so the first event's texts must follow from these.
TRecordCheck::TRecordCheck(const std::string& decimal, const std::string& thousands)
    : decimal_(decimal), thousands_(thousands) {
    for (const char* name : kFields) {
        Field field{RowNamed(name), {}, {}};
        field.values.push_back(field.row->range.initial);
        field.text = FieldTextOf(field.row->range.initial, field.row->range.decimals, decimal_);
        fields_.push_back(field);
    }
}

// The canonical texts of all candidates, joined by " or ", for a failure message.
std::string TRecordCheck::Shown(const Field& field) const {
    std::string out;
    for (double v : field.values) {
        out += (out.empty() ? "" : " or ") + FieldTextOf(v, field.row->range.decimals, decimal_);
    }
    return out;
}

// The field's own range applies, so a reading outside it is limited to it. For example, "-1" in a
// modulus field reads 0.
std::optional<double> TRecordCheck::Read(const Field& field, const std::string& text) const {
    return ReadFieldText(text, decimal_, thousands_, field.row->range);
}

std::string TRecordCheck::Check(const RecordEvent& event) {
    // The event's separator is taken first, so every text of this event, canonical or read, uses
    // the separator the program had after it.
    decimal_ = event.decimal;
    // Notches are worked out once here because both CheckField and CheckWheelOnList use them, and
    // the wheel's running total must move only once per event.
    notches_ = event.kind == "wheel" ? WheelNotches(event) : 0;
    // The selection expected now was set by the previous event, a Return or a paste, and it
    // applies to this event only.
    selection_ = nextSelection_;
    nextSelection_.reset();
    if (std::string failure = CheckSelection(event); !failure.empty()) return failure;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::string& shown = event.texts[i];
        if (Characters(shown) > kLongest) {
            return std::string(kFields[i]) + " shows " + Quoted(shown) +
                   ", longer than a field takes";
        }
        const std::string failure = CheckField(fields_[i], shown, event);
        if (!failure.empty()) return std::string(kFields[i]) + ": " + failure;
        // The shown text becomes the field's text only after it has passed, so later events
        // compare against it.
        fields_[i].text = shown;
    }
    if (event.operation < 0 || event.operation > 3) {
        return "the list has the selection " + std::to_string(event.operation);
    }
    if (std::string failure = CheckWheelOnList(event); !failure.empty()) return failure;
    // operation_ is updated only after CheckWheelOnList, which compares the new selection with the
    // previous one.
    operation_ = event.operation;
    if (std::string failure = CheckEnter(event); !failure.empty()) return failure;
    // Return in a field leaves the focus there with the whole text selected.
    if (event.kind == "enter" && !event.listOpen && IsField(event.target) &&
        event.focusAfter == event.target) {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (event.target != kFields[i]) continue;
            nextSelection_ = Selection{event.target, 0, Utf16(event.texts[i]).size(),
                                       "Return in it, its whole text"};
        }
    }
    // CheckPress runs after every field was updated, so a press reads the values this event left.
    // lines_ still holds the previous lines until the update below, and a failed press must match
    // them.
    for (int panel = 0; panel < 2; ++panel) {
        if (event.presses[panel] > 0) {
            const std::string failure = CheckPress(panel, event);
            if (!failure.empty()) return std::string(kButtons[panel]) + ": " + failure;
        } else if (event.lines[panel] != lines_[panel]) {
            return "the line of " + std::string(kButtons[panel]) + " became \"" +
                   event.lines[panel] + "\" without a press";
        }
        lines_[panel] = event.lines[panel];
    }
    if (event.dialog && event.presses[0] + event.presses[1] == 0) {
        return "an error dialog without a press";
    }
    return {};
}

// A rewrite shows a value canonically, and the model then holds what that text reads back. A
// candidate whose canonical text is the current text stays. Any other candidate is replaced by the
// reading of its canonical text, since that is what the field holds after rewriting it.
void TRecordCheck::KeepRewritten(Field& field) const {
    const int decimals = field.row->range.decimals;
    std::vector<double> kept;
    for (double v : field.values) {
        const std::string canonical = FieldTextOf(v, decimals, decimal_);
        if (canonical == field.text) {
            Add(kept, v);
        } else if (const auto back = Read(field, canonical)) {
            Add(kept, *back);
        }
    }
    field.values = kept;
}

// Rewrites the candidates, then keeps only those whose canonical text is the one shown. If none
// are left the event fails; otherwise the remaining ones narrow the set for later events.
std::string TRecordCheck::CheckRewrite(Field& field, const std::string& shown, const char* after) {
    KeepRewritten(field);
    const int decimals = field.row->range.decimals;
    std::vector<double> matching;
    for (double v : field.values) {
        if (FieldTextOf(v, decimals, decimal_) == shown) Add(matching, v);
    }
    if (matching.empty()) {
        return "shows " + Quoted(shown) + " after " + after + ", not its value's " + Shown(field);
    }
    field.values = matching;
    return {};
}

// Picks the field's rule for this event in this order: Return in it, then focus loss, then steps,
// then an edit if it had the focus. A field with none of these must show its text unchanged.
std::string TRecordCheck::CheckField(Field& field, const std::string& shown,
                                     const RecordEvent& event) {
    const std::string name(field.row->name);
    const int decimals = field.row->range.decimals;
    const bool focused = event.focusBefore == name;
    // An arrow or a step key steps the field it names, a wheel's notches the field under it.
    int steps = 0;
    if (event.kind == "step" && event.target == name) steps = std::atoi(event.argument.c_str());
    if (event.kind == "wheel" && ControlOf(event.target) == name) steps = notches_;
    // Return in a field rewrites it as a focus loss does, before its panel's button is pressed.
    if (focused && event.kind == "enter" && event.target == name && !event.listOpen) {
        return CheckRewrite(field, shown, "Return in it");
    }
    // When the focus leaves while the field is also stepped, the candidates are rewritten first
    // and the steps start from them.
    if (focused && event.focusAfter != name) {
        // Losing the focus shows the value canonically, and reads back what it rewrote.
        if (steps == 0) return CheckRewrite(field, shown, "losing the focus");
        KeepRewritten(field);
    }
    // Each candidate is stepped within the field's range, and a result is kept only when its
    // canonical text is what the field shows.
    if (steps != 0) {
        std::vector<double> stepped;
        for (double v : field.values) {
            const double next = StepReading(v, steps, field.row->range);
            if (FieldTextOf(next, decimals, decimal_) == shown) Add(stepped, next);
        }
        // A click while the list is open may only close the list.
        if (event.listOpen && shown == field.text) {
            for (double v : field.values) Add(stepped, v);
        }
        if (stepped.empty()) {
            return "shows " + Quoted(shown) + " after " + std::to_string(steps) + " steps from " +
                   Describe(field.values) + ", not what the step reading gives";
        }
        field.values = stepped;
        return {};
    }
    if (focused) return CheckEdit(field, shown, event);
    if (shown != field.text) {
        return "changed from " + Quoted(field.text) + " to " + Quoted(shown) +
               " without the focus or a step";
    }
    return {};
}

std::string TRecordCheck::CheckEdit(Field& field, const std::string& shown,
                                    const RecordEvent& event) {
    const std::string name(field.row->name);
    const std::size_t start = event.selectionStart;
    const std::size_t end = event.selectionEnd;
    // Takes the selected units from start, as many as end minus start, or none when end is not
    // past start. kept counts the characters outside the selection, which stay.
    const std::u16string selected =
        Utf16(field.text)
            .substr(std::min(start, Utf16(field.text).size()), end > start ? end - start : 0);
    const std::size_t kept = Characters(field.text) - Characters(Utf8(selected));
    bool taken = false;  // the model was given the new text
    if (event.kind == "type" && event.target == name) {
        // A digit or a sign stays, either separator becomes the regional one in a real field;
        // nothing else, and nothing that would pass the longest text, reaches the text.
        std::string becomes;
        const std::string& units = event.argument;
        // The argument holds one UTF-16 unit as four hex digits, so "002C" is a comma. An argument
        // of any other length leaves the text as it was.
        if (units.size() == 4) {
            const auto unit = static_cast<char16_t>(std::strtoul(units.c_str(), nullptr, 16));
            if ((unit >= '0' && unit <= '9') || unit == '+' || unit == '-') {
                becomes = std::string(1, static_cast<char>(unit));
            } else if (field.row->range.decimals > 0 &&
                       (unit == '.' || unit == ',' || Utf8(std::u16string(1, unit)) == decimal_)) {
                becomes = decimal_;
            }
        }
        std::string expected = field.text;
        // A character replaces the selection only if the text then has at most kLongest
        // characters: kept plus the one typed.
        if (!becomes.empty() && kept + 1 <= kLongest) {
            expected = Replaced(field.text, start, end, becomes);
            taken = true;
        }
        if (shown != expected) {
            return "typing U+" + units + " over units " + std::to_string(start) + " to " +
                   std::to_string(end) + " of " + Quoted(field.text) + " shows " + Quoted(shown) +
                   ", not " + Quoted(expected);
        }
    } else if (event.kind == "paste" && event.target == name) {
        // The pasted line whole or not at all: refused when the field would then hold no number.
        const std::string pasted = PastedLine(event.argument, decimal_);
        const std::string edited = Replaced(field.text, start, end, pasted);
        // A paste is taken only when the edited text fits within kLongest and reads as a number
        // with this field's separators and range.
        taken = Characters(edited) <= kLongest && Read(field, edited).has_value();
        const std::string expected = taken ? edited : field.text;
        // The caret after the pasted line; the selection as it was when nothing was pasted.
        const std::size_t units = Utf16(field.text).size();
        const std::size_t from = std::min(start, units);
        const std::size_t to = std::min(std::max(from, end), units);
        const std::size_t caret = from + Utf16(pasted).size();
        // The expected selection is set only when the field keeps the focus, so that
        // CheckSelection can test it at the next event.
        if (event.focusAfter == name) {
            nextSelection_ = taken ? Selection{name, caret, caret, "a paste, the caret after it"}
                                   : Selection{name, from, to, "a refused paste, as it was"};
        }
        if (shown != expected) {
            return "a paste of " + Quoted(pasted) + " over units " + std::to_string(start) +
                   " to " + std::to_string(end) + " of " + Quoted(field.text) + " shows " +
                   Quoted(shown) + ", not " + Quoted(expected);
        }
    }
    // A shown text that reads as no number, such as a lone "-", leaves the candidates as they
    // were.
    const std::optional<double> read = Read(field, shown);
    if (read && (taken || shown != field.text)) {
        field.values = {*read};
    } else if (read) {
        // An edit that left the text as it was may still have given it to the model again.
        Add(field.values, *read);
    }
    return {};
}

// Applies only when the field that the expectation names had the focus before this event; with any
// other focus the expectation is dropped unchecked.
std::string TRecordCheck::CheckSelection(const RecordEvent& event) const {
    if (!selection_ || event.focusBefore != selection_->field) return {};
    if (event.selectionStart == selection_->start && event.selectionEnd == selection_->end) {
        return {};
    }
    return selection_->field + " selects units " + std::to_string(event.selectionStart) + " to " +
           std::to_string(event.selectionEnd) + " after " + selection_->after + ", not " +
           std::to_string(selection_->start) + " to " + std::to_string(selection_->end);
}

// Adds up wheel units per control and gives whole notches, carrying the remainder; a change of
// control starts the total again from zero. Example: 60 then 60 give 0 and then 1 notch, and -150
// gives -1 with -30 kept. An open list, or a control that is neither a field nor the list, gives 0
// and leaves the total alone.
int TRecordCheck::WheelNotches(const RecordEvent& event) {
    // The open drop-down takes the wheel itself.
    const std::string control = ControlOf(event.target);
    if (event.listOpen || (!IsField(control) && control != "cmbOp")) return 0;
    if (control != wheelControl_) {
        wheelControl_ = control;
        wheelUnits_ = 0;
    }
    wheelUnits_ += std::atoll(event.argument.c_str());
    const long long notches = wheelUnits_ / kNotch;  // towards zero, either way
    wheelUnits_ -= notches * kNotch;
    return static_cast<int>(notches);
}

std::string TRecordCheck::CheckWheelOnList(const RecordEvent& event) const {
    if (event.kind != "wheel" || event.listOpen) return {};
    if (event.focusAfter != event.focusBefore) {
        return "the wheel moved the focus from " + event.focusBefore + " to " + event.focusAfter;
    }
    // A notch away from the user picks the previous operation, towards the user the next, and
    // the list stops at its ends; over anything else the operation stays.
    int expected = operation_;
    if (ControlOf(event.target) == "cmbOp") {
        // Example: operation 1 with 2 notches gives max(0, min(3, -1)) = 0, and operation 2 with
        // -5 notches gives 3.
        expected = std::max(0, std::min(3, operation_ - notches_));
    }
    if (event.operation == expected) return {};
    return "the wheel's " + std::to_string(notches_) + " notches over " + event.target +
           " changed the operation from " + std::to_string(operation_) + " to " +
           std::to_string(event.operation) + ", not " + std::to_string(expected);
}

std::string TRecordCheck::CheckEnter(const RecordEvent& event) const {
    if (event.kind != "enter") return {};
    // In a panel's field, its closed list or on its button Return presses that button once,
    // however long it is held; in the open list it only closes it.
    const std::string button = event.listOpen ? std::string() : PanelButton(event.target);
    for (int b = 0; b < 2; ++b) {
        const int expected = button == kButtons[b] ? 1 : 0;
        if (event.presses[b] == expected) continue;
        return "Return held for " + event.argument + " repeats in " + event.target + " pressed " +
               kButtons[b] + " " + std::to_string(event.presses[b]) + " times, not " +
               std::to_string(expected);
    }
    if (!button.empty() && event.focusAfter != event.focusBefore) {
        return "Return in " + event.target + " moved the focus to " + event.focusAfter;
    }
    return {};
}

// Gathers every line and error the reference reading gives for each combination of the panel's
// four candidate sets, so a shown line passes if any remaining combination could have given it.
reference::Outcomes<std::string> TRecordCheck::Reading(int panel, int operation) const {
    reference::Outcomes<std::string> all;
    const auto merge = [&](const reference::Outcomes<reference::Polar>& results) {
        const reference::Outcomes<std::string> lines = reference::LineReading(results, decimal_);
        for (const std::string& line : lines.Values()) all.Add(line);
        for (const std::string& error : lines.Errors()) all.AddError(error);
    };
    // Panel 0 reads fields 0 to 3 as two polar numbers, A and B. Panel 1 reads fields 4 to 7 as
    // one number and the integers n and k, and ignores the operation.
    const std::size_t first = panel == 0 ? 0 : 4;
    for (double a : fields_[first].values) {
        for (double b : fields_[first + 1].values) {
            for (double c : fields_[first + 2].values) {
                for (double d : fields_[first + 3].values) {
                    if (panel == 1) {
                        merge(reference::RootReading({a, b}, IntegerOf(c), IntegerOf(d)));
                        continue;
                    }
                    const reference::Polar A{a, b}, B{c, d};
                    // Operations 0 to 3 are add, subtract, multiply and divide; Check has already
                    // refused any operation outside 0 to 3.
                    switch (operation) {
                        case 0:
                            merge(reference::AddReading(A, B));
                            break;
                        case 1:
                            merge(reference::SubtractReading(A, B));
                            break;
                        case 2:
                            merge(reference::MultiplyReading(A, B));
                            break;
                        default:
                            merge(reference::DivideReading(A, B));
                            break;
                    }
                }
            }
        }
    }
    return all;
}

// A press with a dialog must show an error the reading allows and leave the panel's line
// unchanged. A press without a dialog must show a line the reading allows. presses_, dialogs_ and
// results_ count these cases.
std::string TRecordCheck::CheckPress(int panel, const RecordEvent& event) {
    ++presses_;
    const reference::Outcomes<std::string> expected = Reading(panel, event.operation);
    std::string inputs;
    const std::size_t first = panel == 0 ? 0 : 4;
    for (std::size_t i = first; i < first + 4; ++i) {
        inputs += std::string(" ") + kFields[i] + "=" + Describe(fields_[i].values);
    }
    if (event.dialog) {
        ++dialogs_;
        // Only the text before the first ".\r\n" is compared, so anything the dialog adds after
        // its first sentence does not matter.
        const std::string error = event.dialog->substr(0, event.dialog->find(".\r\n"));
        if (!expected.HasError(error)) {
            return "the error \"" + error + "\" for" + inputs + ", operation " +
                   std::to_string(event.operation) + "; the reading: " + expected.Describe();
        }
        if (event.lines[panel] != lines_[panel]) return "a failed press changed the line";
        return {};
    }
    ++results_;
    if (!expected.Has(event.lines[panel])) {
        return "shows \"" + event.lines[panel] + "\" for" + inputs + ", operation " +
               std::to_string(event.operation) + "; the reading: " + expected.Describe();
    }
    return {};
}

}  // namespace complexcalc::monkey
