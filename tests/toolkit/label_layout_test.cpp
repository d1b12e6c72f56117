/*
 * Checks how layOutCaption() breaks a caption into lines and where each line starts. The break and
 * centring tests measure with one unit to a character, so the expected results can be worked out
 * by counting. The last test measures with a real font, since there the break depends on real
 * glyph widths.
 */
#include "tests/support/case_names.h"
#include "toolkit/fonts.h"
#include "toolkit/label_layout.h"

#include <QFontMetricsF>
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using toolkit::Alignment;
using toolkit::layOutCaption;

namespace {

// Every character one unit wide, so widths can be read off the strings.
double unitWidth(QStringView s) { return double(s.size()); }

struct Case {
    const char* name;
    const char* caption;
    double width;
    // Expected texts in order. An empty list means no lines at all, which is not the same as one
    // empty line.
    std::vector<const char*> lines;
};

// GoogleTest finds this by argument type and prints the case's name instead of its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LabelLayout : public ::testing::TestWithParam<Case> {};

TEST_P(LabelLayout, BreaksLikeTheLabel)
{
    const Case& c = GetParam();
    const auto lines = layOutCaption(QString::fromUtf8(c.caption), c.width, Alignment::Left, unitWidth);
    std::vector<QString> got;
    for (const auto& l : lines)
        got.push_back(l.text);
    std::vector<QString> want;
    for (const char* l : c.lines)
        want.push_back(QString::fromUtf8(l));
    EXPECT_EQ(got, want);
    // Left alignment starts even an indented line at 0, because the indent stays in the text as
    // spaces.
    for (const auto& l : lines)
        EXPECT_EQ(l.x, 0);
}

// A run of spaces is measured along with the word after it. In "ab   cd ef" at width 7, "ab   cd"
// takes exactly 7 and fits; " ef" would make 10, so its space is dropped and "ef" starts a line.
// In "    ab cd" at width 5 the first word ends at 6, which leaves the first line empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelLayout,
    ::testing::Values(
        Case{"Empty", "", 10, {}},
        Case{"OnlySpaces", "    ", 10, {}},
        Case{"OneWord", "abc", 10, {"abc"}},
        Case{"EndsExactlyAtTheEdge", "ab cd", 5, {"ab cd"}},
        Case{"BreaksAtTheRunBeforeTheWord", "ab cd", 4, {"ab", "cd"}},
        Case{"RunKeepsItsWidthInsideALine", "ab   cd ef", 7, {"ab   cd", "ef"}},
        Case{"WholeRunDroppedAtABreak", "a     b", 3, {"a", "b"}},
        Case{"LeadingSpacesIndent", "   ab", 5, {"   ab"}},
        Case{"FirstLineEmptyWhenFirstWordDoesNotFit", "    ab cd", 5, {"", "ab cd"}},
        Case{"WordWiderThanTheLabelStaysWhole", "abcdefgh", 3, {"abcdefgh"}},
        Case{"LongWordStartsItsOwnLine", "ab cdefgh ij", 4, {"ab", "cdefgh", "ij"}},
        Case{"TrailingSpacesDrawNothing", "ab ", 10, {"ab"}},
        Case{"TrailingRunNeverStartsALine", "ab      ", 3, {"ab"}},
        Case{"EveryRunEndsItsLine", "one    two    three", 7, {"one", "two", "three"}}),
    CaseName{});

TEST(LabelLayoutCentre, CentresEachLineWithItsSpaces)
{
    // Each offset is half the free width: (6 - 2) / 2 = 2, then (6 - 4) / 2 = 1.
    const auto lines = layOutCaption(u"ab cdef", 6, Alignment::Centre, unitWidth);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, 2);   // "ab" in 6
    EXPECT_EQ(lines[1].x, 1);   // "cdef" in 6
    const auto indented = layOutCaption(u"  ab", 6, Alignment::Centre, unitWidth);
    ASSERT_EQ(indented.size(), 1u);
    EXPECT_EQ(indented[0].x, 1); // the leading spaces count
}

// The board's title: in its real font the 74 spaces fill the first line.
TEST(LabelLayoutFonts, TitleWordStandsOnTheSecondLine)
{
    const toolkit::FontSpec font{"Bookman Old Style", 20.25, 600, true, 204};
    const QFontMetricsF metrics(toolkit::makeFont(font));
    const QString caption = QString(74, u' ') + QStringLiteral("Зимбарет");
    // The label is 8415 twips wide, which is 561 pixels.
    const auto lines = layOutCaption(caption, 8415 / 15.0, Alignment::Left,
                                     [&](QStringView s) { return metrics.horizontalAdvance(s.toString()); });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QString());
    EXPECT_EQ(lines[1].text, QStringLiteral("Зимбарет"));
    // The second line lies inside the part of the label below the client top:
    // the label starts 24 px above it and is 65 px high.
    const int lineTop = -24 + toolkit::lineHeightPixels(font);
    EXPECT_GE(lineTop, 0);
    // The label's bottom edge is at -24 + 65 = 41.
    EXPECT_LE(lineTop + toolkit::lineHeightPixels(font), 41);
}

} // namespace
