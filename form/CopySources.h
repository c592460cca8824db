#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace complexcalc::form {

// What is selected where as Ctrl+C is pressed, as the front-end sees it.
struct CopySources {
    std::size_t focused = 0;         // the row of the control with the focus
    std::string focusedSelection{};  // the text selected in it; empty when none
    // The result line the user selected in (the mouse, a double-click, "Выделить всё") since the
    // focus last moved and no button was pressed, with its selection; none when there is none.
    std::optional<std::size_t> line{};
    std::string lineSelection{};
};

}  // namespace complexcalc::form
