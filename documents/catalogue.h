#pragma once

#include "toolkit/colour.h"
#include "toolkit/units.h"

#include <span>
#include <string_view>

// Every embedded document of the program, with its control's rectangle and
// back colour and its presentation picture's natural size and extent.
namespace documents {

enum class Kind { Question, Answer, HiddenPicture, DecorativePicture, Hint };

struct Size {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const Size&) const = default;
};

struct Document {
    const char* window;
    const char* control;
    Kind kind;
    toolkit::TwipsRect rect;     // in the window's client area
    toolkit::Colour back;
    Size naturalHundredths;      // hundredths of a millimetre, as stored
    Size naturalTwips;           // the same to the nearest twip
    Size extent;                 // the drawing's logical extent
    int row = 0, column = 0;     // question documents: their cell
    const char* beside = "";     // answer documents: the blank button over them
};

std::span<const Document> catalogue();

// nullptr when the window has no such document.
const Document* find(std::string_view window, std::string_view control);

// The part of the rectangle inside the border, in the window's twips.
toolkit::TwipsRect visibleArea(const Document& d);

// How much of the natural size lies right of and below the visible area.
Size cutOff(const Document& d);

} // namespace documents
