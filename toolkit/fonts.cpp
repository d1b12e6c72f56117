#include "toolkit/fonts.h"

#include <array>
#include <cmath>
#include <cstring>

namespace toolkit {

namespace {

// Stand-ins chosen by advance widths: Liberation Serif keeps Times New
// Roman's widths, URW's Standard Symbols PS follows Symbol's, URW Bookman
// Bookman's. DejaVu Sans is wider than MS Sans Serif, which the help texts
// need: their runs of spaces must still reach the end of each line.
// The ascent and descent are the design faces' (ascent + descent of MS Sans
// Serif gives its 13 px line at 8.25 pt).
constexpr std::array kSubstitutes{
    FaceSubstitute{"MS Sans Serif", "DejaVu Sans", 0.928, 0.236},
    FaceSubstitute{"Bookman Old Style", "URW Bookman", 0.940, 0.230},
    FaceSubstitute{"Times New Roman", "Liberation Serif", 0.891, 0.216},
    FaceSubstitute{"Symbol", "Standard Symbols PS", 1.005, 0.220},
};

} // namespace

std::span<const FaceSubstitute> faceSubstitutes() { return kSubstitutes; }

const FaceSubstitute& substituteFor(const char* designFace)
{
    for (const auto& s : kSubstitutes)
        if (std::strcmp(s.designFace, designFace) == 0)
            return s;
    return kSubstitutes.front();
}

int emPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont makeFont(const FontSpec& spec) { return makeFontAtPixels(spec, emPixels(spec.points)); }

QFont makeFontAtPixels(const FontSpec& spec, int pixels)
{
    const auto& sub = substituteFor(spec.face);
    QFont f(QString::fromLatin1(sub.family));
    f.setPixelSize(pixels);
    f.setWeight(QFont::Weight(spec.weight));
    f.setItalic(spec.italic);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferMatch);
    return f;
}

int lineHeightPixels(const FontSpec& spec)
{
    const auto& sub = substituteFor(spec.face);
    return static_cast<int>(std::lround(emPixels(spec.points) * (sub.ascent + sub.descent)));
}

int ascentPixels(const FontSpec& spec)
{
    const auto& sub = substituteFor(spec.face);
    return static_cast<int>(std::lround(emPixels(spec.points) * sub.ascent));
}

} // namespace toolkit
