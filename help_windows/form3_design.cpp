#include "help_windows/designs.h"

namespace help_windows {

namespace {

using enum toolkit::ControlKind;

constexpr toolkit::FontSpec kNextFont{"Bookman Old Style", 12, 300, false, 204};

const toolkit::ControlSpec kControls[] = {
    {.name = "Command1", .kind = PushButton, .rect = {3360, 2640, 1335, 495}, .caption = "Далее",
     .font = kNextFont, .tabIndex = 1},
    // The reference card; the button lies over its lower right corner.
    {.name = "OLE1", .kind = Document, .rect = {0, 0, 4695, 3135}, .tabIndex = 0},
};

} // namespace

const toolkit::WindowSpec& form3Design()
{
    // Its design-time caption is replaced before every show.
    static const toolkit::WindowSpec spec{
        .name = "Form3",
        .caption = "Form3",
        .client = {4680, 3090},
        .controls = kControls,
    };
    return spec;
}

} // namespace help_windows
