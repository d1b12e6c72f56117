#pragma once

#include "toolkit/design.h"

namespace board {

// The board window Form1: its properties, menu and 77 controls in design order.
const toolkit::WindowSpec& form1Design();

} // namespace board
