#include "tests/monkey/TRecordCheck.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "form/Layout.h"
#include "tests/monkey/FieldReading.h"
#include "tests/reference/ComplexReading.h"

namespace complexcalc::monkey {

namespace {

const char* const kFields[] = {"numAbs1", "numArg1", "numAbs2", "numArg2",
                               "numAbs3", "numArg3", "numN",    "numK"};
const char* const kButtons[] = {"btnRes1", "btnRes2"};
// The longest text a field takes, in characters; a longer edit is refused whole.
constexpr std::size_t kLongest = 1000;

const form::ControlRow* RowNamed(std::string_view name) {
    for (const form::ControlRow& row : form::kControls) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

void Add(std::vector<double>& values, double value) {
    for (double v : values) {
        if (reference::Same(v, value)) return;
    }
    values.push_back(value);
}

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
    const std::u16string units = Utf16(text);
    start = std::min(start, units.size());
    end = std::min(std::max(start, end), units.size());
    return Utf8(units.substr(0, start)) + inserted + Utf8(units.substr(end));
}

std::string Quoted(const std::string& text) {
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
    if (rounded >= 2147483647.0) return 2147483647;
    if (rounded <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

TRecordCheck::TRecordCheck(const std::string& decimal, const std::string& thousands)
    : decimal_(decimal), thousands_(thousands) {
    for (const char* name : kFields) {
        Field field{RowNamed(name), {}, {}};
        field.values.push_back(field.row->range.initial);
        field.text = FieldTextOf(field.row->range.initial, field.row->range.decimals, decimal_);
        fields_.push_back(field);
    }
}

std::string TRecordCheck::Shown(const Field& field) const {
    std::string out;
    for (double v : field.values) {
        out += (out.empty() ? "" : " or ") + FieldTextOf(v, field.row->range.decimals, decimal_);
    }
    return out;
}

std::optional<double> TRecordCheck::Read(const Field& field, const std::string& text) const {
    return ReadFieldText(text, decimal_, thousands_, field.row->range);
}

std::string TRecordCheck::Check(const RecordEvent& event) {
    decimal_ = event.decimal;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::string& shown = event.texts[i];
        if (Characters(shown) > kLongest) {
            return std::string(kFields[i]) + " shows " + Quoted(shown) +
                   ", longer than a field takes";
        }
        const std::string failure = CheckField(fields_[i], shown, event);
        if (!failure.empty()) return std::string(kFields[i]) + ": " + failure;
        fields_[i].text = shown;
    }
    if (event.operation < 0 || event.operation > 3) {
        return "the list has the selection " + std::to_string(event.operation);
    }
    for (int panel = 0; panel < 2; ++panel) {
        const bool pressed = event.pressed.find(kButtons[panel]) != std::string::npos;
        if (pressed) {
            const std::string failure = CheckPress(panel, event);
            if (!failure.empty()) return std::string(kButtons[panel]) + ": " + failure;
        } else if (event.lines[panel] != lines_[panel]) {
            return "the line of " + std::string(kButtons[panel]) + " became \"" +
                   event.lines[panel] + "\" without a press";
        }
        lines_[panel] = event.lines[panel];
    }
    if (event.dialog && event.pressed == "-") return "an error dialog without a press";
    return {};
}

std::string TRecordCheck::CheckField(Field& field, const std::string& shown,
                                     const RecordEvent& event) {
    const std::string name(field.row->name);
    const int decimals = field.row->range.decimals;
    const bool focused = event.focusBefore == name;
    const bool left = focused && event.focusAfter != name;
    if (left) {
        // Losing the focus shows the value canonically, and reads back what it rewrote.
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
        if (!(event.kind == "step" && event.target == name)) {
            std::vector<double> matching;
            for (double v : field.values) {
                if (FieldTextOf(v, decimals, decimal_) == shown) Add(matching, v);
            }
            if (matching.empty()) {
                return "shows " + Quoted(shown) + " after losing the focus, not its value's " +
                       Shown(field);
            }
            field.values = matching;
            return {};
        }
    }
    if (event.kind == "step" && event.target == name) {
        const int steps = event.argument == "+1" ? 1 : -1;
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
            return "shows " + Quoted(shown) + " after a step " + event.argument + " from " +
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
        if (units.size() == 4) {
            const unsigned unit = std::strtoul(units.c_str(), nullptr, 16);
            if ((unit >= '0' && unit <= '9') || unit == '+' || unit == '-') {
                becomes = std::string(1, static_cast<char>(unit));
            } else if (field.row->range.decimals > 0 &&
                       (unit == '.' || unit == ',' ||
                        std::string(1, static_cast<char>(unit)) == decimal_)) {
                becomes = decimal_;
            }
        }
        std::string expected = field.text;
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
        // The clipboard's first line, up to a NUL, whole or not at all.
        const std::string pasted =
            event.argument.substr(0, event.argument.find_first_of(std::string_view("\0\r\n", 3)));
        const std::string edited = Replaced(field.text, start, end, pasted);
        const std::string expected = Characters(edited) <= kLongest ? edited : field.text;
        taken = Characters(edited) <= kLongest;
        if (shown != expected) {
            return "a paste of " + Quoted(pasted) + " over units " + std::to_string(start) +
                   " to " + std::to_string(end) + " of " + Quoted(field.text) + " shows " +
                   Quoted(shown) + ", not " + Quoted(expected);
        }
    }
    const std::optional<double> read = Read(field, shown);
    if (read && (taken || shown != field.text)) {
        field.values = {*read};
    } else if (read) {
        // An edit that left the text as it was may still have given it to the model again.
        Add(field.values, *read);
    }
    return {};
}

reference::Outcomes<std::string> TRecordCheck::Reading(int panel, int operation) const {
    reference::Outcomes<std::string> all;
    const auto merge = [&](const reference::Outcomes<reference::Polar>& results) {
        const reference::Outcomes<std::string> lines = reference::LineReading(results, decimal_);
        for (const std::string& line : lines.Values()) all.Add(line);
        for (const std::string& error : lines.Errors()) all.AddError(error);
    };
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
