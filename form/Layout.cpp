#include "form/Layout.h"

#include <algorithm>

namespace complexcalc::form {

std::vector<std::string_view> TabOrder() {
    std::vector<const ControlRow*> stops;
    for (const ControlRow& row : kControls) {
        if (row.tabOrder != ControlRow::kNoTabStop) stops.push_back(&row);
    }
    std::stable_sort(stops.begin(), stops.end(), [](const ControlRow* a, const ControlRow* b) {
        return a->tabOrder < b->tabOrder;
    });
    std::vector<std::string_view> names;
    names.reserve(stops.size());
    for (const ControlRow* row : stops) names.push_back(row->name);
    return names;
}

const ControlRow* FindControl(std::string_view name) noexcept {
    for (const ControlRow& row : kControls) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace complexcalc::form
