#pragma once

#include "board/layout.h"
#include "documents/catalogue.h"
#include "help_windows/designs.h"
#include "toolkit/controls.h"
#include "toolkit/design.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

// Where the catalogue's documents stand, from their windows' designs, and
// what of them shows inside the border the toolkit draws.
namespace documents_test {

inline const toolkit::WindowSpec& windowDesign(std::string_view window)
{
    if (window == "Form1")
        return board::form1Design();
    if (window == "Form3")
        return help_windows::form3Design();
    throw std::runtime_error("no window " + std::string(window));
}

inline const documents::Document& document(std::string_view window, std::string_view control)
{
    const auto* d = documents::find(window, control);
    if (!d)
        throw std::runtime_error("no document " + std::string(window) + " " + std::string(control));
    return *d;
}

inline const toolkit::ControlSpec& controlOf(const documents::Document& d)
{
    const auto* c = toolkit::findControl(windowDesign(d.window), d.control);
    if (!c)
        throw std::runtime_error(std::string(d.window) + " has no control " + d.control);
    return *c;
}

// The area inside a control's border, in its window's twips, as the toolkit
// draws it (15 twips to the pixel).
inline toolkit::TwipsRect visibleArea(const toolkit::ControlSpec& spec)
{
    const toolkit::DocumentControl control(spec, nullptr, nullptr);
    const QRect inner = control.visibleArea();
    const int k = toolkit::kTwipsPerPixel;
    return {spec.rect.left + inner.left() * k, spec.rect.top + inner.top() * k,
            spec.rect.width - (control.width() - inner.width()) * k,
            spec.rect.height - (control.height() - inner.height()) * k};
}

inline toolkit::TwipsRect visibleArea(const documents::Document& d) { return visibleArea(controlOf(d)); }

inline toolkit::TwipsRect visibleArea(std::string_view window, std::string_view control)
{
    return visibleArea(document(window, control));
}

// The natural size to the nearest twip.
inline documents::Size naturalTwips(const documents::Document& d)
{
    return {int(std::lround(toolkit::hundredthsMmToTwips(d.naturalHundredths.width))),
            int(std::lround(toolkit::hundredthsMmToTwips(d.naturalHundredths.height)))};
}

} // namespace documents_test
