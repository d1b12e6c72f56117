/*
 * Checks the pictures of the form's question and answer documents in two ways. The first tests
 * look into each drawing's primitives and play it alone onto a transparent image, where ink that a
 * control would cut off can still be measured. The fixture tests show the real window, grab it
 * once and count pixels that differ from the button face. Expected places come from the content
 * tables in twips and are turned into pixels, relative either to the document's visible area or to
 * the whole board.
 */
#include "board/layout.h"
#include "content/board_content.h"
#include "documents/drawing.h"
#include "documents/pictures.h"
#include "tests/documents/document_areas.h"
#include "tests/documents/qt_geometry_printers.h"
#include "toolkit/colour.h"
#include "toolkit/window.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

using toolkit::TwipsRect;

QRect px(const TwipsRect& r) { return toolkit::toPixels(r); }

std::string str(const QRect& r) { return ::testing::PrintToString(r); }

const documents::Drawing& drawingOf(const char* control)
{
    const auto* drawing = dynamic_cast<const documents::Drawing*>(documents::pictureFor(control));
    EXPECT_NE(drawing, nullptr) << control;
    static const documents::Drawing none({1, 1}, {1, 1});
    return drawing ? *drawing : none;
}

// The picture played at its natural size, unclipped, on a transparent page:
// everything it draws, also what the control cuts off.
QImage playAlone(const documents::Drawing& d)
{
    const QSizeF size(toolkit::hundredthsMmToPixels(d.naturalHundredths().width()),
                      toolkit::hundredthsMmToPixels(d.naturalHundredths().height()));
    // Two spare pixels to the right and below catch ink that runs slightly past the natural size;
    // without them it would be lost unnoticed.
    QImage img(size.toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    d.play(painter, QRectF(QPointF(0, 0), size));
    return img;
}

// Rows above `fromRow` are skipped, but the result stays in the coordinates of the whole image.
// Any alpha above zero counts, so the faintest antialiased edge widens the box.
QRect inkBounds(const QImage& img, int fromRow = 0)
{
    // Starts null: uniting it with the first inked pixel gives just that pixel, and an image
    // without ink returns it empty, which callers test for.
    QRect box;
    for (int y = fromRow; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A formula box in pixels of the picture, grown by the pixel that
// antialiasing may touch around it.
QRect boxPixels(const content::TwipsBox& b)
{
    return px({b.left, b.top, b.width, b.height}).adjusted(-1, -1, 1, 1);
}

// What a board document shows, in pixels of the board.
QRect visiblePixels(std::string_view document) { return px(documents_test::visibleArea("Form1", document)); }

TEST(BoardDocuments, AQuestionDocumentDrawsItsFormulaAloneInItsBox)
{
    for (const auto& q : content::questionCells()) {
        SCOPED_TRACE(std::string(q.document));
        const auto& d = drawingOf(q.document.data());
        ASSERT_EQ(d.primitives().size(), 1u);
        const auto* f = std::get_if<documents::FormulaBox>(&d.primitives().front());
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->layout);
        EXPECT_EQ(f->boxTwips, QRectF(q.box.left, q.box.top, q.box.width, q.box.height));

        const QRect ink = inkBounds(playAlone(d));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(boxPixels(q.box).contains(ink)) << str(ink) << " in " << str(boxPixels(q.box));
        // Whole at the design size: nothing lies under the border.
        EXPECT_TRUE(QRect(QPoint(0, 0), visiblePixels(q.document).size()).contains(ink))
            << str(ink);
    }
}

struct TwipsPerUnit {
    double x, y;
};

// Primitives are stored in units of the drawing's extent, so tests multiply by this to compare in
// twips. With a natural width of 3000 twips over an extent of 1000 units, x is 3, and a run
// starting at unit 50 starts at 150 twips.
TwipsPerUnit twipsPerUnit(const documents::Drawing& d)
{
    return {toolkit::hundredthsMmToTwips(d.naturalHundredths().width()) / d.extent().width(),
            toolkit::hundredthsMmToTwips(d.naturalHundredths().height()) / d.extent().height()};
}

TEST(BoardDocuments, AnswerTextIsTwelvePointTimesWithTheStandInsAdvances)
{
    QFont standIn(QStringLiteral("Liberation Serif"));
    standIn.setPixelSize(2048);
    const QRawFont raw = QRawFont::fromFont(standIn);
    ASSERT_TRUE(raw.isValid());
    // Font matching may substitute another family when the wanted one is not installed, and the
    // advances measured below would then belong to the wrong font.
    ASSERT_EQ(raw.familyName(), QStringLiteral("Liberation Serif"));

    for (const auto& a : content::blankAnswers()) {
        SCOPED_TRACE(std::string(a.document));
        const auto& d = drawingOf(a.document.data());
        const auto& primitives = d.primitives();
        // An answer without text holds its formula alone; otherwise the text run comes first and
        // the formula last, as `front` and `back` rely on below.
        ASSERT_EQ(primitives.size(), a.text.empty() ? 1u : 2u);
        ASSERT_TRUE(std::holds_alternative<documents::FormulaBox>(primitives.back()));
        if (a.text.empty())
            continue;
        const auto& run = std::get<documents::TextRun>(primitives.front());
        const auto unit = twipsPerUnit(d);
        EXPECT_STREQ(run.face, "Times New Roman");
        // Twelve points at 20 twips each are 240 twips.
        EXPECT_NEAR(run.height * unit.y, 240, 1e-9);
        EXPECT_EQ(run.weight, 400);
        EXPECT_FALSE(run.italic);
        EXPECT_EQ(run.colour, QColor(Qt::black));
        EXPECT_EQ(run.text, QString::fromUtf8(a.text.data(), qsizetype(a.text.size())));
        EXPECT_NEAR(run.origin.x() * unit.x, a.textLeft, 1e-9);
        EXPECT_NEAR(run.origin.y() * unit.y, a.textBaseline, 1e-9);

        ASSERT_EQ(run.advances.size(), size_t(run.text.size()));
        double end = a.textLeft;
        for (qsizetype i = 0; i < run.text.size(); ++i) {
            // Each character is measured by itself, so no kerning enters the expected advance.
            const auto glyphs = raw.glyphIndexesForString(run.text.mid(i, 1));
            ASSERT_EQ(glyphs.size(), 1);
            // Measured at 2048 pixels to the em, an advance of 1024 is 0.5 em, or 120 twips at
            // this text size.
            const double em = raw.advancesForGlyphIndexes(glyphs).front().x() / 2048;
            EXPECT_NEAR(run.advances[size_t(i)] * unit.x, em * 240, 1e-6) << i;
            end += run.advances[size_t(i)] * unit.x;
        }
        // The text ends where its formula's box begins.
        EXPECT_LE(end, a.box.left);
        // With the check above, the gap before the formula is from nothing to just under 10 twips,
        // less than a pixel.
        EXPECT_GT(end, a.box.left - 10);
    }
}

TEST(BoardDocuments, OnlyTheLowestRowOfTheTwoDenominatorsIsCutOff)
{
    for (const auto& a : content::blankAnswers()) {
        SCOPED_TRACE(std::string(a.document));
        const QImage img = playAlone(drawingOf(a.document.data()));
        const QRect ink = inkBounds(img);
        const QSize visible = visiblePixels(a.document).size();
        // No answer, not even the two cut at the bottom, may lose ink at the right.
        EXPECT_LE(ink.right(), visible.width() - 1);
        const bool cut = a.document == "OLE14" || a.document == "OLE17";
        if (!cut) {
            EXPECT_LT(ink.bottom(), visible.height()) << str(ink);
            continue;
        }
        // The "3" stands on 570 twips, 15 below the visible area's 555: one
        // row of pixels, and what antialiasing adds under it, is lost, and
        // only under the fraction.
        const QRect lost = inkBounds(img, visible.height());
        // The cut is itself expected: a drawing that fitted whole would fail here.
        ASSERT_FALSE(lost.isEmpty());
        EXPECT_LE(lost.bottom(), visible.height() + 1) << str(lost);
        const QRect fraction = boxPixels(a.box);
        // The lost ink must lie right of the formula box's first quarter.
        EXPECT_GE(lost.left(), fraction.left() + fraction.width() / 4) << str(lost);
        EXPECT_LE(lost.right(), fraction.right()) << str(lost);
    }
}

// The board as shown at the design size.
class BoardFormulas : public ::testing::Test {
protected:
    BoardFormulas() : w(board::form1Design(), documents::picturesOf("Form1")) {}

    void SetUp() override
    {
        // Cleared before showing, since a maximised window would not have the design size that the
        // pixel positions assume.
        w.topLevel()->setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(w.show().ok);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.topLevel()));
        // Grabbed only once the window is exposed; every test then reads this one still image, in
        // the surface's pixels.
        shot = w.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Pixels of `area` that are not the document's button face.
    int ink(const QRect& area, const QRect& except = {}) const
    {
        const QColor face = toolkit::resolve(toolkit::syscolour::ButtonFace);
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += !except.contains(x, y) && shot.pixelColor(x, y) != face;
        return n;
    }

    toolkit::Window w;
    QImage shot;
};

TEST_F(BoardFormulas, QuestionInkStaysInsideTheFormulaBox)
{
    for (const auto& q : content::questionCells()) {
        SCOPED_TRACE(std::string(q.document));
        const QRect visible = visiblePixels(q.document);
        // Moved from the document's pixels to the board's, then clipped to what the control shows.
        const QRect box = boxPixels(q.box).translated(visible.topLeft()) & visible;
        EXPECT_EQ(ink(visible, box), 0);
        // Dark strokes, not a faint smudge: a good part of the box is ink.
        EXPECT_GT(ink(box), box.width() * box.height() / 20);
    }
}

TEST_F(BoardFormulas, NoBlankButtonCoversItsAnswer)
{
    const auto& design = board::form1Design();
    for (const auto& a : content::blankAnswers()) {
        SCOPED_TRACE(std::string(a.document));
        const QRect visible = visiblePixels(a.document);
        const QRect button = px(toolkit::findControl(design, a.button.data())->rect);
        // Taken from the drawing played alone, because on the board the button would hide the very
        // overlap that this looks for.
        const QRect drawn = inkBounds(playAlone(drawingOf(a.document.data()))).translated(visible.topLeft());
        EXPECT_LT(drawn.right(), button.left()) << str(drawn) << " " << str(button);
        // On the board, the ink shows in the part left of the button.
        const QRect open(visible.topLeft(), QPoint(button.left() - 1, visible.bottom()));
        EXPECT_GT(ink(open), 20);
    }
}

} // namespace
