#pragma once

#include <QFont>
#include <QString>
#include <span>
#include <string_view>
#include <vector>

namespace toolkit {

// A font as a window design names it.
struct FontSpec {
    const char* face = "MS Sans Serif";
    double points = 8.25;
    int weight = 400; // 100..900
    bool italic = false;
    int charset = 0; // 204 is Cyrillic; kept for the record, Qt picks by text
    // Faces compare by name, not by where the literal happens to live.
    bool operator==(const FontSpec& o) const
    {
        return std::string_view(face) == o.face && points == o.points && weight == o.weight &&
               italic == o.italic && charset == o.charset;
    }
};

// One design face and the installed face that stands for it, with the
// Debian package that has that face, and the design face's own vertical
// metrics (fractions of the em), which decide the line height of label text
// whatever the stand-in's own metrics are.
struct FaceSubstitute {
    const char* designFace;
    const char* family;
    const char* package;
    double ascent;
    double descent;
};

// An installed face and the Debian package that has it.
struct InstalledFace {
    const char* family;
    const char* package;
};

std::span<const FaceSubstitute> faceSubstitutes();
const FaceSubstitute& substituteFor(const char* designFace);

// Faces that formulas take a glyph from when its stand-in lacks it, best first.
std::span<const InstalledFace> fallbackFaces();

// The stand-ins and the fallbacks that the font database does not have.
std::vector<InstalledFace> missingFaces();
// "font not found: URW Bookman (Debian package fonts-urw-base35)", and the
// same in Russian, for the fatal error that ends the program.
QString describe(std::span<const InstalledFace> missing);
QString describeInRussian(std::span<const InstalledFace> missing);

// Font sizes are set in pixels at 96 dpi, the resolution the designs assume.
int emPixels(double points);

// The stand-in font for a design font.
QFont makeFont(const FontSpec& spec);
// The same at an em of `pixels`, whatever its size in points (for text
// that is drawn scaled).
QFont makeFontAtPixels(const FontSpec& spec, int pixels);

// Line height and ascent, in pixels, of the design face at the font's size.
int lineHeightPixels(const FontSpec& spec);
int ascentPixels(const FontSpec& spec);

} // namespace toolkit
