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

// Advance widths in 1/32 pt: Times New Roman's from its 2048-unit em (the
// italic for the variables), Symbol's from its 1000-unit em.
// Ink insets are the side bearings that the spacing rules see. They are
// fitted to the spaces the formulas show: "3" is 0.5625 pt in on the left
// and 1.1875 pt on the right; other glyphs differ from it by whole steps of
// 0.1875 pt except where their outlines say otherwise (the italic x overhangs
// its box on the left). Glyphs no listed space pins down (1 on its right,
// 6, 7, 9, punctuation) take the insets of the nearest like shape.
constexpr std::array kGlyphs{
    //          ch     12 pt  7 pt  left right     design width
    GlyphMetrics{u'0', 192, 112, 12, 32},     // 1024/2048
    GlyphMetrics{u'1', 192, 112, 48, 50},
    GlyphMetrics{u'2', 192, 112, 6, 26},
    GlyphMetrics{u'3', 192, 112, 18, 38},
    GlyphMetrics{u'4', 192, 112, 6, 26},
    GlyphMetrics{u'5', 192, 112, 18, 32},
    GlyphMetrics{u'6', 192, 112, 12, 32},
    GlyphMetrics{u'7', 192, 112, 18, 32},
    GlyphMetrics{u'8', 192, 112, 24, 32},
    GlyphMetrics{u'9', 192, 112, 12, 32},
    GlyphMetrics{u'x', 170, 99, -12, 16},     // italic, 909/2048
    GlyphMetrics{u'a', 192, 112, 6, 14},      // italic, 1024/2048
    GlyphMetrics{chars::kOpenParen, 128, 75, 12, 22},   // 682/2048
    GlyphMetrics{chars::kCloseParen, 128, 75, 10, 22},  // 682/2048
    GlyphMetrics{chars::kComma, 96, 56, 14, 40},        // 512/2048
    GlyphMetrics{chars::kPoint, 96, 56, 24, 40},        // 512/2048
    GlyphMetrics{chars::kSemicolon, 107, 62, 20, 40},   // 569/2048
    GlyphMetrics{chars::kPlus, 211, 123, 6, 6},         // Symbol 549/1000
    GlyphMetrics{chars::kMinus, 211, 123, 6, 6},        // Symbol 549/1000
    GlyphMetrics{chars::kEquals, 211, 123, 6, 6},       // Symbol 549/1000
    GlyphMetrics{chars::kLessEqual, 211, 123, 6, 6},    // Symbol 549/1000
    GlyphMetrics{chars::kGreaterEqual, 211, 123, 6, 6}, // Symbol 549/1000
    GlyphMetrics{chars::kInfinity, 274, 160, 10, 10},   // Symbol 713/1000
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
