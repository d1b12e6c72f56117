#pragma once

#include "content/pictures.h"
#include "toolkit/units.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

// Every embedded document of the program with its presentation picture's
// natural size and logical extent. Where a document control stands, and its
// back colour, are its window's design. The build's generators read this
// header too, so what it holds needs nothing of the program's library.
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
    Size naturalHundredths;      // hundredths of a millimetre, as stored
    Size extent;                 // the drawing's logical extent
};

// The decorative drawing's shapes are in its picture's logical units.
inline constexpr Size kClipArtExtent{content::kClipArtExtentWidth, content::kClipArtExtentHeight};

// clang-format off
// The extents of OLE1, OLE13 and OLE17 are the stored pictures' own; the
// others keep the same scale, about 4.225 hundredths of a millimetre (2.395
// twips) to the logical unit.
inline constexpr std::array kDocuments{
    Document{"Form1", "OLE2",  Kind::Question,          {16501, 2143},  {3905, 507}},
    Document{"Form1", "OLE3",  Kind::Question,          {5971, 1799},   {1413, 426}},
    Document{"Form1", "OLE34", Kind::Question,          {3150, 1375},   {746, 325}},
    Document{"Form1", "OLE4",  Kind::Question,          {16501, 1644},  {3905, 389}},
    Document{"Form1", "OLE5",  Kind::Question,          {2965, 1693},   {702, 401}},
    Document{"Form1", "OLE6",  Kind::Question,          {2833, 1481},   {670, 351}},
    Document{"Form1", "OLE7",  Kind::Question,          {3468, 10276},  {821, 2432}},
    Document{"Form1", "OLE8",  Kind::Question,          {2833, 1353},   {670, 320}},
    Document{"Form1", "OLE9",  Kind::Question,          {4277, 1513},   {1012, 358}},
    Document{"Form1", "OLE10", Kind::Question,          {4277, 1296},   {1012, 307}},
    Document{"Form1", "OLE11", Kind::Question,          {4277, 1296},   {1012, 307}},
    Document{"Form1", "OLE12", Kind::Question,          {4277, 1331},   {1012, 315}},
    Document{"Form1", "OLE25", Kind::Question,          {2833, 2143},   {670, 507}},
    Document{"Form1", "OLE26", Kind::Question,          {2833, 2143},   {670, 507}},
    Document{"Form1", "OLE27", Kind::Question,          {2833, 2434},   {670, 576}},
    Document{"Form1", "OLE28", Kind::Question,          {1880, 1931},   {445, 457}},
    Document{"Form1", "OLE14", Kind::Answer,            {11562, 7360},  {2736, 1742}},
    Document{"Form1", "OLE15", Kind::Answer,            {7452, 873},    {1764, 207}},
    Document{"Form1", "OLE16", Kind::Answer,            {3007, 1085},   {712, 257}},
    Document{"Form1", "OLE17", Kind::Answer,            {3193, 1094},   {756, 259}},
    Document{"Form1", "OLE1",  Kind::HiddenPicture,     {17374, 12700}, {4112, 3004}},
    Document{"Form1", "OLE13", Kind::DecorativePicture, {7876, 3545},   kClipArtExtent},
    Document{"Form3", "OLE1",  Kind::Hint,              {16501, 4999},  {3905, 1183}},
};
// clang-format on

constexpr std::span<const Document> catalogue() { return kDocuments; }

// nullptr when the window has no such document.
constexpr const Document* find(std::string_view window, std::string_view control)
{
    const auto it = std::ranges::find_if(
        kDocuments, [&](const Document& d) { return window == d.window && control == d.control; });
    return it == kDocuments.end() ? nullptr : &*it;
}

// A rectangle in a drawing's logical units.
struct LogicalRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The hidden picture draws nothing but the photograph, stretched into this
// part of its extent.
inline constexpr LogicalRect kPhotographTarget{0, 0, 3900, 3000};

// The photograph's drawn size on a 96-dpi screen, in whole pixels: what
// playing the hidden picture at its natural size resamples it to.
constexpr Size photographOnScreen()
{
    const Document& d = *find("Form1", "OLE1");
    const auto pixels = [](int part, int extent, int hundredths) {
        return int(toolkit::hundredthsMmToPixels(hundredths) * part / extent + 0.5);
    };
    return {pixels(kPhotographTarget.width, d.extent.width, d.naturalHundredths.width),
            pixels(kPhotographTarget.height, d.extent.height, d.naturalHundredths.height)};
}

} // namespace documents
