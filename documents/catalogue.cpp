#include "documents/catalogue.h"

#include <algorithm>

namespace documents {

namespace {

using enum Kind;
constexpr toolkit::Colour kFace = toolkit::syscolour::ButtonFace;
constexpr toolkit::Colour kWindow = toolkit::syscolour::WindowBackground;

// A fixed single border: the sunken edge, two pixels of 15 twips each side.
constexpr int kBorderTwips = 2 * toolkit::kTwipsPerPixel;

// The extents of OLE1, OLE13 and OLE17 are the stored pictures' own; the
// others keep the same scale, about 4.225 hundredths of a millimetre (2.395
// twips) to the logical unit.
constexpr Document kDocuments[] = {
    {"Form1", "OLE2", Question, {120, 720, 2055, 1095}, kFace, {16501, 2143}, {9355, 1215}, {3905, 507}, 1, 1},
    {"Form1", "OLE3", Question, {2160, 720, 1935, 1065}, kFace, {5971, 1799}, {3385, 1020}, {1413, 426}, 1, 2},
    {"Form1", "OLE34", Question, {4080, 720, 2055, 1095}, kFace, {3150, 1375}, {1786, 780}, {746, 325}, 1, 3},
    {"Form1", "OLE4", Question, {6120, 720, 2055, 1095}, kFace, {16501, 1644}, {9355, 932}, {3905, 389}, 1, 4},
    {"Form1", "OLE5", Question, {120, 2280, 2055, 1215}, kFace, {2965, 1693}, {1681, 960}, {702, 401}, 2, 1},
    {"Form1", "OLE6", Question, {2160, 2280, 1935, 1215}, kFace, {2833, 1481}, {1606, 840}, {670, 351}, 2, 2},
    {"Form1", "OLE7", Question, {4080, 2280, 2055, 1215}, kFace, {3468, 10276}, {1966, 5826}, {821, 2432}, 2, 3},
    {"Form1", "OLE8", Question, {6120, 2280, 2055, 1215}, kFace, {2833, 1353}, {1606, 767}, {670, 320}, 2, 4},
    {"Form1", "OLE9", Question, {120, 3960, 2055, 1215}, kFace, {4277, 1513}, {2425, 858}, {1012, 358}, 3, 1},
    {"Form1", "OLE10", Question, {2160, 3960, 1935, 1215}, kFace, {4277, 1296}, {2425, 735}, {1012, 307}, 3, 2},
    {"Form1", "OLE11", Question, {4080, 3960, 2055, 1215}, kFace, {4277, 1296}, {2425, 735}, {1012, 307}, 3, 3},
    {"Form1", "OLE12", Question, {6120, 3960, 2055, 1215}, kFace, {4277, 1331}, {2425, 755}, {1012, 315}, 3, 4},
    {"Form1", "OLE25", Question, {120, 5610, 2055, 1215}, kFace, {2833, 2143}, {1606, 1215}, {670, 507}, 4, 1},
    {"Form1", "OLE26", Question, {2160, 5610, 1935, 1215}, kFace, {2833, 2143}, {1606, 1215}, {670, 507}, 4, 2},
    {"Form1", "OLE27", Question, {4080, 5610, 2055, 1215}, kFace, {2833, 2434}, {1606, 1380}, {670, 576}, 4, 3},
    {"Form1", "OLE28", Question, {6120, 5640, 2055, 1215}, kFace, {1880, 1931}, {1066, 1095}, {445, 457}, 4, 4},
    {"Form1", "OLE14", Answer, {12000, 5040, 1695, 615}, kFace, {11562, 7360}, {6555, 4173}, {2736, 1742}, 0, 0,
     "Command15"},
    {"Form1", "OLE15", Answer, {12000, 4320, 1725, 585}, kFace, {7452, 873}, {4225, 495}, {1764, 207}, 0, 0,
     "Command14"},
    {"Form1", "OLE16", Answer, {11970, 2130, 1815, 615}, kFace, {3007, 1085}, {1705, 615}, {712, 257}, 0, 0,
     "Command11"},
    {"Form1", "OLE17", Answer, {9450, 5730, 1815, 615}, kFace, {3193, 1094}, {1810, 620}, {756, 259}, 0, 0,
     "Command8"},
    {"Form1", "OLE1", HiddenPicture, {90, 690, 8055, 6735}, kWindow, {17374, 12700}, {9850, 7200}, {4112, 3004}},
    {"Form1", "OLE13", DecorativePicture, {9690, 6810, 4455, 2175}, kWindow, {7876, 3545}, {4465, 2010},
     {1864, 839}},
    {"Form3", "OLE1", Hint, {0, 0, 4695, 3135}, kWindow, {16501, 4999}, {9355, 2834}, {3905, 1183}},
};

} // namespace

std::span<const Document> catalogue() { return kDocuments; }

const Document* find(std::string_view window, std::string_view control)
{
    for (const auto& d : kDocuments)
        if (window == d.window && control == d.control)
            return &d;
    return nullptr;
}

toolkit::TwipsRect visibleArea(const Document& d)
{
    return {d.rect.left + kBorderTwips, d.rect.top + kBorderTwips, d.rect.width - 2 * kBorderTwips,
            d.rect.height - 2 * kBorderTwips};
}

Size cutOff(const Document& d)
{
    const toolkit::TwipsRect v = visibleArea(d);
    return {std::max(0, d.naturalTwips.width - v.width), std::max(0, d.naturalTwips.height - v.height)};
}

} // namespace documents
