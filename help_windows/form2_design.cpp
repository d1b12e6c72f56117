#include "help_windows/designs.h"

#include "content/help_texts.h"

namespace help_windows {

namespace {

using enum toolkit::ControlKind;

constexpr toolkit::FontSpec kInstructionsFont{"MS Sans Serif", 13.5, 700, true, 204};
constexpr toolkit::FontSpec kHeadingFont{"MS Sans Serif", 18, 700, true, 204};
constexpr toolkit::Colour kWhite = 0x00FFFFFF;
constexpr toolkit::Colour kOlive = 0x00008080;

// Design order, which is the stacking order from the top: the return button
// over everything, then the labels over the picture.
const toolkit::ControlSpec kControls[] = {
    {.name = "Command1", .kind = PushButton, .rect = {2520, 3960, 2295, 375},
     .caption = "Вернуться к Фирано", .tabIndex = 3},
    {.name = "Label3", .kind = Label, .rect = {8280, 7920, 4695, 855}, .caption = content::kHelpCredits,
     .fore = toolkit::syscolour::HighlightText, .transparent = true, .tabIndex = 2},
    {.name = "Label2", .kind = Label, .rect = {0, 1680, 12255, 2655}, .caption = content::kHelpInstructions,
     .fore = kWhite, .transparent = true, .font = kInstructionsFont, .tabIndex = 1},
    {.name = "Label1", .kind = Label, .rect = {2760, 0, 8895, 1095}, .caption = content::kHelpHeading,
     .fore = kOlive, .transparent = true, .font = kHeadingFont, .tabIndex = 0},
    // The picture's own size; its top 8 pixels lie above the client area.
    {.name = "Image1", .kind = Image, .rect = {0, -120, 15360, 11520}},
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
