#pragma once

#include "formula/tree.h"

#include <string>

namespace formula {

// The canonical linear form: one space on each side of a relation and of a
// binary sign, no other space. Parsing the result gives the same tree.
std::u16string print(const Formula& formula);

} // namespace formula
