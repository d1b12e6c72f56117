#include "formula/metrics.h"

#include "formula/char_index.h"
#include "formula/geometry.h"

#include <array>

namespace formula {

namespace {

struct GlyphMetrics {
    char16_t ch;
    Unit advance;      // advance width at 12 pt
    Unit advanceSmall; // advance width at 7 pt, rounded on its own
    Unit inkLeft;      // from the advance box's left edge to the outline, at 12 pt
    Unit inkRight;     // from the outline to the advance box's right edge, at 12 pt
};

// Advance widths of the design faces in their own font units: Times New
// Roman's 2048 to the em (the italic for the variables), Symbol's 1000. The
// formulas' characters, and the space and "и" of the answer texts beside them
// (in upright Times New Roman, as the digits).
struct DesignWidth {
    char16_t ch;
    int units;
    int unitsPerEm;
};
constexpr int kTimes = 2048;
constexpr int kSymbol = 1000;
constexpr std::array kDesignWidths{
    DesignWidth{u'0', 1024, kTimes},
    DesignWidth{u'1', 1024, kTimes},
    DesignWidth{u'2', 1024, kTimes},
    DesignWidth{u'3', 1024, kTimes},
    DesignWidth{u'4', 1024, kTimes},
    DesignWidth{u'5', 1024, kTimes},
    DesignWidth{u'6', 1024, kTimes},
    DesignWidth{u'7', 1024, kTimes},
    DesignWidth{u'8', 1024, kTimes},
    DesignWidth{u'9', 1024, kTimes},
    DesignWidth{u'x', 909, kTimes},  // italic
    DesignWidth{u'a', 1024, kTimes}, // italic
    DesignWidth{chars::kOpenParen, 682, kTimes},
    DesignWidth{chars::kCloseParen, 682, kTimes},
    DesignWidth{chars::kComma, 512, kTimes},
    DesignWidth{chars::kPoint, 512, kTimes},
    DesignWidth{chars::kSemicolon, 569, kTimes},
    DesignWidth{chars::kPlus, 549, kSymbol},
    DesignWidth{chars::kMinus, 549, kSymbol},
    DesignWidth{chars::kEquals, 549, kSymbol},
    DesignWidth{chars::kLessEqual, 549, kSymbol},
    DesignWidth{chars::kGreaterEqual, 549, kSymbol},
    DesignWidth{chars::kInfinity, 713, kSymbol},
    DesignWidth{u' ', 512, kTimes},
    DesignWidth{u'и', 1096, kTimes},
};

constexpr const DesignWidth* designWidth(char16_t c)
{
    for (const auto& w : kDesignWidths)
        if (w.ch == c)
            return &w;
    return nullptr;
}

// The advance at an em of `em` units of the grid, each size rounded on its own.
constexpr Unit advanceAt(char16_t c, Unit em)
{
    const DesignWidth* w = designWidth(c);
    return w ? Unit((2 * w->units * em + w->unitsPerEm) / (2 * w->unitsPerEm)) : 0;
}

constexpr GlyphMetrics glyph(char16_t c, Unit inkLeft, Unit inkRight)
{
    return {c, advanceAt(c, kSizes.full), advanceAt(c, kSizes.superscript), inkLeft, inkRight};
}

// Ink insets are the side bearings that the spacing rules see. They are
// fitted to the spaces the formulas show: "3" is 0.5625 pt in on the left
// and 1.1875 pt on the right; other glyphs differ from it by whole steps of
// 0.1875 pt except where their outlines say otherwise (the italic x overhangs
// its box on the left). Glyphs no listed space pins down (1 on its right,
// 6, 7, 9, punctuation) take the insets of the nearest like shape.
constexpr std::array kGlyphs{
    //    ch, ink left, ink right (1/32 pt at 12 pt)
    glyph(u'0', 12, 32),
    glyph(u'1', 48, 50),
    glyph(u'2', 6, 26),
    glyph(u'3', 18, 38),
    glyph(u'4', 6, 26),
    glyph(u'5', 18, 32),
    glyph(u'6', 12, 32),
    glyph(u'7', 18, 32),
    glyph(u'8', 24, 32),
    glyph(u'9', 12, 32),
    glyph(u'x', -12, 16),
    glyph(u'a', 6, 14),
    glyph(chars::kOpenParen, 12, 22),
    glyph(chars::kCloseParen, 10, 22),
    glyph(chars::kComma, 14, 40),
    glyph(chars::kPoint, 24, 40),
    glyph(chars::kSemicolon, 20, 40),
    glyph(chars::kPlus, 6, 6),
    glyph(chars::kMinus, 6, 6),
    glyph(chars::kEquals, 6, 6),
    glyph(chars::kLessEqual, 6, 6),
    glyph(chars::kGreaterEqual, 6, 6),
    glyph(chars::kInfinity, 10, 10),
};

constexpr detail::CharIndex kIndex(kGlyphs);

// The row of a character, or nullptr for one that no formula holds.
const GlyphMetrics* glyphMetrics(char16_t c)
{
    const int row = kIndex.find(c);
    return row < 0 ? nullptr : &kGlyphs[std::size_t(row)];
}

} // namespace

Unit emOf(SizeLevel size) { return size == SizeLevel::Full ? kSizes.full : kSizes.superscript; }

Unit atSize(Unit fullSize, SizeLevel size)
{
    if (size == SizeLevel::Full)
        return fullSize;
    const long long scaled = static_cast<long long>(fullSize) * kSizes.superscript;
    const long long half = kSizes.full / 2;
    return static_cast<Unit>(scaled >= 0 ? (scaled + half) / kSizes.full : -((-scaled + half) / kSizes.full));
}

double designAdvanceEm(char16_t c)
{
    const DesignWidth* w = designWidth(c);
    return w ? double(w->units) / w->unitsPerEm : 0;
}

Unit advanceOf(char16_t c, SizeLevel size)
{
    const auto* g = glyphMetrics(c);
    if (!g)
        return 0;
    return size == SizeLevel::Full ? g->advance : g->advanceSmall;
}

Unit inkLeftOf(char16_t c, SizeLevel size)
{
    const auto* g = glyphMetrics(c);
    return g ? atSize(g->inkLeft, size) : 0;
}

Unit inkRightOf(char16_t c, SizeLevel size)
{
    const auto* g = glyphMetrics(c);
    return g ? atSize(g->inkRight, size) : 0;
}

} // namespace formula
