#include "formula/faces.h"

#include "formula/metrics.h"
#include "toolkit/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <array>

namespace formula {

namespace {

// Formulas are drawn scaled, often by odd factors: outlines are used as
// designed rather than fitted to a pixel grid at one size.
constexpr QFont::HintingPreference kHinting = QFont::PreferNoHinting;

QRawFont load(const QString& family, Style style)
{
    QFont font(family);
    font.setItalic(style == Style::Italic);
    font.setHintingPreference(kHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::NoFontMerging));
    // With no font at all Qt gives a placeholder that draws boxes and has
    // no family; an invalid raw font says so.
    if (QFontInfo(font).family().isEmpty())
        return {};
    return QRawFont::fromFont(font);
}

quint32 glyphFor(const QRawFont& font, char32_t code)
{
    if (!font.isValid() || !font.supportsCharacter(static_cast<uint>(code)))
        return 0;
    const QString s = QString::fromUcs4(&code, 1);
    const QList<quint32> indexes = font.glyphIndexesForString(s);
    return indexes.size() == 1 ? indexes.front() : 0;
}

QString hex(char16_t c) { return QStringLiteral("U+%1").arg(int(c), 4, 16, QLatin1Char('0')).toUpper(); }

} // namespace

const Faces& Faces::instance()
{
    // Kept for the life of the process: font engines must not outlive the
    // application's font database at exit.
    static const Faces* faces = new Faces();
    return *faces;
}

Faces::Faces()
{
    const QString serif = QString::fromLatin1(toolkit::substituteFor("Times New Roman").family);
    const QString symbol = QString::fromLatin1(toolkit::substituteFor("Symbol").family);

    // Candidate faces, by design face and style, best first.
    const auto add = [this](QRawFont f) {
        faces_.push_back(std::move(f));
        return static_cast<int>(faces_.size() - 1);
    };
    const int serifUpright = add(load(serif, Style::Upright));
    const int serifItalic = add(load(serif, Style::Italic));
    const int symbolFace = add(load(symbol, Style::Upright));
    // Loading a face costs a good part of the first paint, so a fallback is
    // loaded only once a stand-in turns out to lack a glyph.
    const auto fallbackFaces = toolkit::fallbackFaces();
    std::vector<std::array<int, 2>> fallbackIds(fallbackFaces.size(), {-1, -1});
    const auto fallback = [&](std::size_t family, Style style) {
        int& id = fallbackIds[family][style == Style::Italic ? 1 : 0];
        if (id < 0)
            id = add(load(QString::fromLatin1(fallbackFaces[family].family), style));
        return id;
    };
    // A family the system only substituted is no stand-in: its byte codes
    // are not the symbol font's. A face that did not load has no family.
    const bool symbolIsStandIn = [&] {
        const QRawFont& f = faces_[std::size_t(symbolFace)];
        return f.isValid() && f.familyName().startsWith(symbol);
    }();

    const auto resolve = [&](char16_t ch, CharClass cls) {
        const ClassStyle style = styleOf(cls);
        ResolvedGlyph g;
        if (style.face == Face::Symbol) {
            // The stand-in maps the symbol font's byte codes; a face with
            // Microsoft's symbol encoding has them at U+F000 and up; a
            // Unicode face has the character itself.
            const char16_t code = symbolCode(ch, cls);
            std::vector<char32_t> codes;
            if (symbolIsStandIn && code != 0)
                codes = {code, char32_t(0xF000) + code};
            codes.push_back(ch);
            for (char32_t c : codes) {
                if (g.index == 0 && (g.index = glyphFor(faces_[std::size_t(symbolFace)], c)))
                    g.face = symbolFace;
            }
        }
        // The serif stand-in in the class's style, then the fallbacks; symbols
        // the symbol face lacks are looked for upright.
        const Style fallbackStyle = style.face == Face::Symbol ? Style::Upright : style.style;
        const int serifFace = fallbackStyle == Style::Italic ? serifItalic : serifUpright;
        const auto tryFace = [&](int face) {
            if (g.index == 0 && (g.index = glyphFor(faces_[std::size_t(face)], ch)))
                g.face = face;
        };
        tryFace(serifFace);
        for (std::size_t f = 0; f < fallbackFaces.size() && g.index == 0; ++f)
            tryFace(fallback(f, fallbackStyle));
        const int first = style.face == Face::Symbol ? symbolFace : serifFace;
        if (g.index == 0)
            missing_ << hex(ch);
        else if (g.face != first)
            fallbacks_ << hex(ch) + QStringLiteral(" from ") + faces_[std::size_t(g.face)].familyName();
        entries_.push_back(Entry{ch, cls, g});
    };

    for (char16_t ch : lineCharacters())
        resolve(ch, *classify(ch));
    resolve(chars::kOpenBracket, CharClass::Fence);
    resolve(chars::kCloseParen, CharClass::Fence);
}

ResolvedGlyph Faces::glyph(char16_t ch, CharClass cls) const
{
    for (const auto& e : entries_)
        if (e.ch == ch && e.cls == cls)
            return e.glyph;
    return {};
}

QString Faces::familyOf(char16_t ch, CharClass cls) const
{
    const ResolvedGlyph g = glyph(ch, cls);
    return g.face < 0 ? QString() : faces_[std::size_t(g.face)].familyName();
}

} // namespace formula
