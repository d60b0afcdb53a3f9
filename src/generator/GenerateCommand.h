#pragma once
#include <cstdint>
#include <iosfwd>

// Prints a level of the default options generated from seed as text; 0 on success, 1 when no playable level
// came out (the error is printed and logged).
int RunGenerateCommand(uint32_t seed, std::ostream& out);
