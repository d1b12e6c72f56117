#include "help_windows/designs.h"

namespace help_windows {

namespace {

using enum toolkit::ControlKind;

const toolkit::ControlSpec kControls[] = {
    {.name = "Command1", .kind = PushButton, .rect = {2520, 3960, 2295, 375},
     .caption = "Вернуться к Фирано", .tabIndex = 3},
};

} // namespace

const toolkit::WindowSpec& form2Design()
{
    static const toolkit::WindowSpec spec{
        .name = "Form2",
        .caption = "Form2",
        .client = {13125, 8820},
        .controls = kControls,
    };
    return spec;
}

} // namespace help_windows
