/*
 * Answers lookups over the static kControls table: the focus order of its tab stops, a row by its
 * control name, and the button that a panel's fields press. Each function scans the table from its
 * first row.
 */
#include "form/Layout.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace complexcalc::form {

std::vector<std::size_t> TabOrder() {
    std::vector<std::size_t> stops;
    for (std::size_t row = 0; row < std::size(kControls); ++row) {
        if (kControls[row].tabOrder != ControlRow::kNoTabStop) stops.push_back(row);
    }
    // A stable sort keeps table order among equal tabOrder values; tabOrder 2, 0, 1 in rows 0, 1,
    // 2 gives stops 1, 2, 0.
    std::stable_sort(stops.begin(), stops.end(), [](std::size_t a, std::size_t b) {
        return kControls[a].tabOrder < kControls[b].tabOrder;
    });
    return stops;
}

const ControlRow* FindControl(std::string_view name) noexcept {
    for (const ControlRow& row : kControls) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

std::size_t RowOf(std::string_view name) {
    const ControlRow* row = FindControl(name);
    if (row == nullptr) throw std::out_of_range("the layout has no control " + std::string(name));
    // The pointer difference is the row's index, since FindControl returns an element of
    // kControls.
    return static_cast<std::size_t>(row - kControls);
}

std::optional<std::size_t> PanelButtonOf(std::size_t row) noexcept {
    if (row >= std::size(kControls) || kControls[row].panel == Panel::none) return std::nullopt;
    // The first button in table order with the same panel is the one pressed.
    for (std::size_t button = 0; button < std::size(kControls); ++button) {
        if (kControls[button].kind == ControlKind::button &&
            kControls[button].panel == kControls[row].panel) {
            return button;
        }
    }
    return std::nullopt;
}

}  // namespace complexcalc::form
