#pragma once

#include "formula/characters.h"

#include <QRawFont>
#include <QString>
#include <QStringList>
#include <vector>

// The installed faces that draw the design faces' glyphs. On first use every
// glyph a formula can need is looked up in the stand-in the toolkit's font
// table names; one it lacks is taken from the next face that has it, so that
// no glyph is drawn as a missing-glyph box.
namespace formula {

struct ResolvedGlyph {
    int face = -1;     // index into Faces::face(); -1 when no installed face has the glyph
    quint32 index = 0; // glyph index in that face
};

class Faces {
public:
    static const Faces& instance();

    // The glyph for a character of a class ("−" of the symbol class, ")" as a fence, …).
    ResolvedGlyph glyph(char16_t ch, CharClass cls) const;

    // A loaded face, at an arbitrary pixel size.
    const QRawFont& face(int index) const { return faces_[static_cast<std::size_t>(index)]; }

    // Family of the face that draws the glyph, empty when none does.
    QString familyOf(char16_t ch, CharClass cls) const;

    // Characters drawn from a face other than their class's stand-in, and
    // characters no face has, as "U+2212 from DejaVu Serif" lines.
    QStringList fallbacks() const { return fallbacks_; }
    QStringList missing() const { return missing_; }

private:
    Faces();
    struct Entry {
        char16_t ch;
        CharClass cls;
        ResolvedGlyph glyph;
    };
    std::vector<QRawFont> faces_;
    std::vector<Entry> entries_;
    QStringList fallbacks_;
    QStringList missing_;
};

} // namespace formula
