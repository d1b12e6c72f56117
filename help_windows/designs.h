#pragma once

#include "toolkit/design.h"

namespace help_windows {

// The help window Form2.
const toolkit::WindowSpec& form2Design();
// The hint window Form3.
const toolkit::WindowSpec& form3Design();

} // namespace help_windows
