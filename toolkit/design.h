#pragma once

#include "toolkit/colour.h"
#include "toolkit/fonts.h"
#include "toolkit/label_layout.h"
#include "toolkit/units.h"

#include <optional>
#include <span>
#include <string_view>

// A window's design: its properties and one table of controls in design
// order. The order is also the stacking order: an earlier control lies over
// a later one of the same layer, and controls that own a window lie over
// labels, lines and images whatever the order.
namespace toolkit {

enum class ControlKind { Label, Line, Image, CheckBox, PushButton, Document };

constexpr bool ownsWindow(ControlKind k)
{
    return k == ControlKind::CheckBox || k == ControlKind::PushButton || k == ControlKind::Document;
}

enum class Border { None, FixedSingle };

struct ControlSpec {
    const char* name;
    ControlKind kind;
    TwipsRect rect{};          // every kind but lines
    TwipsPoint from{}, to{};   // lines: end points
    int lineWidth = 1;         // lines: width in pixels
    const char* caption = "";  // UTF-8
    std::optional<Colour> back{};
    std::optional<Colour> fore{};
    std::optional<Border> border{};
    std::optional<Alignment> alignment{};
    std::optional<bool> transparent{};
    std::optional<FontSpec> font{};
    int tabIndex = -1;         // -1: not in the tab order (lines, images)
};

struct MenuItemSpec {
    const char* name;
    const char* caption;
};

struct MenuSpec {
    const char* name;
    const char* caption;
    std::span<const MenuItemSpec> items;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

struct WindowSpec {
    const char* name;
    const char* caption;
    TwipsSize client;           // client area when not maximised
    Colour back = syscolour::ButtonFace;
    bool startMaximised = false;
    std::span<const MenuSpec> menus{};
    std::span<const ControlSpec> controls{};
};

// The toolkit's defaults for what a design leaves out.
namespace defaults {
inline constexpr FontSpec font{};
inline constexpr Alignment alignment = Alignment::Left;

struct KindDefaults {
    ControlKind kind;
    Colour back;
    Colour fore;
    Border border;
};
inline constexpr KindDefaults byKind[] = {
    {ControlKind::Label, syscolour::ButtonFace, syscolour::ButtonText, Border::None},
    {ControlKind::Line, syscolour::ButtonText, syscolour::ButtonText, Border::None},
    {ControlKind::Image, syscolour::ButtonFace, syscolour::ButtonText, Border::None},
    {ControlKind::CheckBox, syscolour::ButtonFace, syscolour::ButtonText, Border::None},
    {ControlKind::PushButton, syscolour::ButtonFace, syscolour::ButtonText, Border::None},
    {ControlKind::Document, syscolour::WindowBackground, syscolour::ButtonText, Border::FixedSingle},
};
} // namespace defaults

// A control's properties with the defaults filled in.
struct ResolvedControl {
    Colour back;
    Colour fore;
    Border border;
    Alignment alignment;
    bool transparent;
    FontSpec font;
};
ResolvedControl resolveDefaults(const ControlSpec& spec);

const ControlSpec* findControl(const WindowSpec& window, std::string_view name);

} // namespace toolkit
