#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The two buttons and one text of the calculator, from one build of the core: the extended
// benchmark links the core twice, with the hardware and with the software extended type.
namespace presses {

struct Presses {
    // The line that the operation button writes, op 0 to 3 for + - * /.
    std::string (*operation)(double abs1, double arg1, double abs2, double arg2, int op);
    // The line that the root button writes.
    std::string (*root)(double abs, double arg, std::int32_t n, std::int32_t k);
    std::size_t (*text)(double value, char* out);
};

const Presses& HardwarePresses();
const Presses& SoftwarePresses();

}  // namespace presses
