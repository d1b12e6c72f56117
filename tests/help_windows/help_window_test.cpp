/*
 * Checks the Form2 help window in three stages: its design data, the wrapping of its captions and
 * its painted pixels. The design tests look controls up by name and compare rectangles in twips.
 * The layout tests pass captions through the toolkit's own defaults, pixel conversion and line
 * breaking, then examine the resulting lines. The painting tests get a freshly shown window from
 * their fixture, grab its surface and compare it with the planet picture, reading the picture 8
 * rows further down because Image1 starts 8 pixels above the client area.
 */
#include "content/help_pictures.h"
#include "content/help_texts.h"
#include "documents/pictures.h"
#include "help_windows/designs.h"
#include "toolkit/colour.h"
#include "toolkit/controls.h"
#include "toolkit/label_layout.h"
#include "toolkit/window.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using toolkit::ControlKind;
using toolkit::ControlSpec;

// Throws on an unknown name, so callers can use the reference without a null check and a renamed
// control ends the test with a message that names it.
const ControlSpec& control(const char* name)
{
    const ControlSpec* c = toolkit::findControl(help_windows::form2Design(), name);
    if (!c)
        throw std::runtime_error(std::string("Form2 has no ") + name);
    return *c;
}

// Captions are stored as UTF-8, so the sizes and space counts checked on the result are in UTF-16
// units, not bytes.
QString captionOf(const char* name) { return QString::fromUtf8(control(name).caption); }

// The design sets only the caption and the client area, on whole pixels;
// the rest is what the toolkit gives a window that sets nothing else.
TEST(HelpWindowDesign, WindowSetsOnlyCaptionAndClientArea)
{
    const auto& w = help_windows::form2Design();
    // Sets just the fields that the design is allowed to set, leaving the others at the defaults
    // that back and startMaximised are compared with.
    const toolkit::WindowSpec plain{.name = "", .caption = "", .client = {}};
    EXPECT_EQ(w.back, plain.back);
    EXPECT_EQ(w.startMaximised, plain.startMaximised);
    EXPECT_TRUE(w.menus.empty());
    // A remainder of 0 means that converting twips to pixels loses nothing.
    EXPECT_EQ(w.client.width % toolkit::kTwipsPerPixel, 0);
    EXPECT_EQ(w.client.height % toolkit::kTwipsPerPixel, 0);
}

// The picture control has the picture's own size, its top 8 pixels above the
// client area, so that at the design size it covers the whole client area.
TEST(HelpWindowDesign, PictureCoversTheClientArea)
{
    const auto& w = help_windows::form2Design();
    const toolkit::TwipsRect image = control("Image1").rect;
    const QSize picture = content::planetPicture().size();
    EXPECT_EQ(image.width, picture.width() * toolkit::kTwipsPerPixel);
    EXPECT_EQ(image.height, picture.height() * toolkit::kTwipsPerPixel);
    EXPECT_EQ(image.top, -8 * toolkit::kTwipsPerPixel);
    EXPECT_EQ(image.left, 0);
    EXPECT_GE(image.right(), w.client.width);
    // As the top lies 8 pixels above the client area, this holds just when the picture is at least
    // 8 pixels taller than that area.
    EXPECT_GE(image.bottom(), w.client.height);
}

// The button lies over the lower left part of Label2, and is drawn above
// it; each label lies over the picture, and no two labels overlap. The
// labels are left-aligned, without border, and paint only their letters;
// the button and the credits use the window's default font.
TEST(HelpWindowDesign, WhereControlsOverlap)
{
    const auto controls = help_windows::form2Design().controls;
    auto overlap = [](const toolkit::TwipsRect& a, const toolkit::TwipsRect& b) {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap: a
        // right side at 100 and a left side at 100 give false.
        return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
    };
    const toolkit::TwipsRect button = control("Command1").rect, steps = control("Label2").rect;
    EXPECT_EQ(button.bottom(), steps.bottom());
    EXPECT_GT(button.top, steps.top);
    EXPECT_GE(button.left, steps.left);
    EXPECT_LT(button.right(), steps.left + steps.width / 2);
    EXPECT_TRUE(toolkit::ownsWindow(control("Command1").kind));

    const toolkit::TwipsRect image = control("Image1").rect;
    // The list runs from front to back, so the last entry is painted beneath the others.
    EXPECT_EQ(controls.back().name, std::string_view("Image1")) << "beneath every label";
    for (const ControlSpec& c : controls) {
        if (c.kind != ControlKind::Label)
            continue;
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.rect.left >= image.left && c.rect.right() <= image.right() && c.rect.top >= image.top &&
                    c.rect.bottom() <= image.bottom());
        for (const ControlSpec& other : controls) {
            // Comparing addresses skips the label itself; comparing rectangles would also skip a
            // second label in exactly the same place.
            if (&other != &c && other.kind == ControlKind::Label) {
                EXPECT_FALSE(overlap(c.rect, other.rect)) << other.name;
            }
        }
        // Tests both directions at once: Label2 must overlap the button, and any other label must
        // not.
        EXPECT_EQ(overlap(c.rect, button), std::string_view(c.name) == "Label2");
        // Checks the resolved values, because a property that the design leaves unset still gets
        // its effective value from the defaults.
        const auto r = toolkit::resolveDefaults(c);
        EXPECT_EQ(r.alignment, toolkit::Alignment::Left);
        EXPECT_EQ(r.border, toolkit::Border::None);
        EXPECT_TRUE(r.transparent);
    }
    // An empty font is what makes a control take the window's default, so giving either of these a
    // font of its own would break the match.
    EXPECT_FALSE(control("Command1").font.has_value());
    EXPECT_FALSE(control("Label3").font.has_value());
    EXPECT_EQ(captionOf("Command1"), QStringLiteral("Вернуться к Фирано"));
}

// The lengths of the runs of more than one space in a caption, in order:
// words inside each part are one space apart.
std::vector<int> longSpaceRuns(const QString& s)
{
    std::vector<int> runs;
    int n = 0;
    // The added full stop ends a run at the very end of the caption, which would otherwise not be
    // recorded. "a   b  " gives 3 and 2, while a single space is dropped by the n > 1 test.
    for (QChar c : s + u'.') {
        if (c == u' ') {
            ++n;
            continue;
        }
        if (n > 1)
            runs.push_back(n);
        n = 0;
    }
    return runs;
}

TEST(HelpWindowTexts, CaptionsKeepTheirRunsOfSpaces)
{
    const QString heading = captionOf("Label1");
    EXPECT_EQ(heading, QStringLiteral("Справка к применению данной программой "));
    // The count includes the trailing space, which the layout test for this heading depends on.
    EXPECT_EQ(heading.size(), 39);

    const QString steps = captionOf("Label2");
    EXPECT_EQ(steps.size(), 540);
    // Three runs separate four steps. The single spaces between the dots at the end add no entry.
    EXPECT_EQ(longSpaceRuns(steps), (std::vector<int>{118, 52, 116}));
    EXPECT_TRUE(steps.startsWith(QStringLiteral("1. Поставить галочку")));
    EXPECT_TRUE(steps.endsWith(QStringLiteral("4. Цель : открыть картинку целиком . . . .")));

    const QString credits = captionOf("Label3");
    EXPECT_EQ(longSpaceRuns(credits), (std::vector<int>{74, 117, 54}));
    // The length is passed explicitly, so the conversion does not depend on a terminating zero.
    const QString handle = QString::fromUtf8(content::kAuthorHandle.data(), qsizetype(content::kAuthorHandle.size()));
    const QString address = QString::fromUtf8(content::kSupportAddress.data(), qsizetype(content::kSupportAddress.size()));
    EXPECT_FALSE(handle.contains(u' '));
    EXPECT_EQ(credits, QString(74, u' ') + QStringLiteral("made by ") + handle + QString(117, u' ') +
                           QStringLiteral("По техническим вопросам и найденным неполадкам") + QString(54, u' ') +
                           QStringLiteral("обращаться ") + address);
    // With no newline, tab or no-break space in the captions, the line breaks tested below have to
    // come from ordinary spaces and the label's width.
    for (const QString& s : {heading, steps, credits})
        for (QChar c : s)
            EXPECT_TRUE(c != u'\n' && c != u'\t' && c != QChar(0xA0)) << "only plain spaces";
}

// The label's caption laid out as paintLabel does, with the stand-in font.
struct Laid {
    // The fields are in the order that layOut initialises them. The metrics are kept so that a
    // test can measure a line with the same font that wrapped it; QFontMetricsF has no default
    // constructor, so a Laid must be given one.
    std::vector<QString> lines;
    double width;
    int lineHeight;
    int height;
    QFontMetricsF metrics;
};

Laid layOut(const char* name)
{
    const ControlSpec& c = control(name);
    const auto r = toolkit::resolveDefaults(c);
    // Wrapping works in pixels while the design is in twips, so the rectangle is converted before
    // its width and height are used.
    const QRect rect = toolkit::toPixels(c.rect);
    const QFontMetricsF metrics(toolkit::makeFont(r.font));
    Laid laid{{}, double(rect.width()), toolkit::lineHeightPixels(r.font), rect.height(), metrics};
    // The callback supplies the text widths, so line breaks follow the metrics of the resolved
    // font. A different font can move the breaks and change the line counts expected below.
    for (const auto& l : toolkit::layOutCaption(QString::fromUtf8(c.caption), rect.width(), r.alignment,
                                                [&](QStringView s) { return metrics.horizontalAdvance(s.toString()); }))
        laid.lines.push_back(l.text);
    return laid;
}

TEST(HelpWindowLabelLayout, EachStepStartsALineAndStepsOneAndThreeWrapOnce)
{
    const Laid laid = layOut("Label2");
    // Has to be fatal, because the loop uses the line number as an index into the six entries of
    // starts.
    ASSERT_EQ(laid.lines.size(), 6u) << ::testing::PrintToString(laid.lines);
    const char* starts[] = {"1.", nullptr, "2.", "3.", nullptr, "4."};
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const QString& line = laid.lines[i];
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(line.startsWith(u' ')) << "no line starts with blank space";
        EXPECT_LE(laid.metrics.horizontalAdvance(line), laid.width);
        if (starts[i])
            EXPECT_TRUE(line.startsWith(QString::fromLatin1(starts[i])));
        else
            EXPECT_FALSE(line.front().isDigit()) << "a step's second line";
    }
    // The six lines fit in the label's height, clear of nothing below it.
    EXPECT_LE(int(laid.lines.size()) * laid.lineHeight, laid.height);
}

TEST(HelpWindowLabelLayout, CreditsIndentTheFirstLineAndEachRunEndsItsLine)
{
    const Laid laid = layOut("Label3");
    ASSERT_GE(laid.lines.size(), 3u) << ::testing::PrintToString(laid.lines);
    const QString indent(74, u' ');
    EXPECT_TRUE(laid.lines[0].startsWith(indent + QStringLiteral("made")))
        << "the first line starts after the width of 74 spaces";
    // Starts at 1 because the first line keeps its 74 spaces as an indent, whereas a run at a line
    // break must not carry over to the next line.
    for (std::size_t i = 1; i < laid.lines.size(); ++i)
        EXPECT_FALSE(laid.lines[i].startsWith(u' ')) << laid.lines[i].toStdString();
    auto lineStarting = [&](const QString& text) {
        for (std::size_t i = 0; i < laid.lines.size(); ++i)
            if (laid.lines[i].startsWith(text))
                return int(i);
        // The value -1 lies below any line index, so the checks on problems and contact also fail
        // when the text does not start a line.
        return -1;
    };
    const int problems = lineStarting(QStringLiteral("По техническим"));
    const int contact = lineStarting(QStringLiteral("обращаться"));
    ASSERT_GE(problems, 1) << "the run of 117 ends its line";
    ASSERT_GT(contact, problems) << "the run of 54 ends its line";
    EXPECT_TRUE(laid.lines.back().endsWith(QString::fromUtf8(content::kSupportAddress.data(),
                                                            qsizetype(content::kSupportAddress.size()))));
    // The address is the point of the line: it must show inside the label.
    EXPECT_LE(int(laid.lines.size()) * laid.lineHeight, laid.height);
}

TEST(HelpWindowLabelLayout, HeadingsTrailingSpaceDrawsNothing)
{
    const Laid laid = layOut("Label1");
    ASSERT_FALSE(laid.lines.empty());
    EXPECT_FALSE(laid.lines.back().endsWith(u' '));
    for (const QString& line : laid.lines)
        EXPECT_FALSE(line.trimmed().isEmpty()) << "no line of its own for the space";
    QString joined;
    for (const QString& line : laid.lines)
        joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + line;
    // Joining the lines with single spaces and adding one at the end must restore the caption, so
    // wrapping may drop just the space at each break and the trailing one.
    EXPECT_EQ(joined + u' ', captionOf("Label1"));
}

// Form2 as the program makes it, painted offscreen.
class HelpWindowPainting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window is built here and not in a constructor, so that the fatal checks below can
        // stop the test body from running with a window that failed to show or a picture that
        // failed to load.
        window_.emplace(help_windows::form2Design(), documents::picturesOf("Form2"));
        ASSERT_TRUE(window_->show().ok);
        ASSERT_FALSE(content::planetPicture().isNull());
    }
    toolkit::Window& window() { return *window_; }
    // Format_RGB32 gives each pixel an opaque alpha, so pixels from the screen and values from
    // qRgb can be compared as whole numbers.
    QImage paint() { return window_->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRect buttonRect() const { return toolkit::toPixels(control("Command1").rect); }

    std::optional<toolkit::Window> window_;
};

TEST_F(HelpWindowPainting, PictureFillsTheClientAreaAtNaturalSizeEightRowsUp)
{
    // With the labels hidden, the button is the one thing left over the picture, and the
    // comparison below leaves out its rectangle.
    for (const char* label : {"Label1", "Label2", "Label3"})
        ASSERT_TRUE(window().hideControl(label).ok);
    const QImage shot = paint();
    ASSERT_EQ(shot.size(), QSize(875, 588));
    const QImage& picture = content::planetPicture();
    // Differences are counted and reported once, since a check for each of the 875 × 588 pixels
    // could produce over half a million failures.
    int mismatches = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!buttonRect().contains(x, y) && shot.pixel(x, y) != picture.pixel(x, y + 8))
                ++mismatches;
    EXPECT_EQ(mismatches, 0) << "picture columns 0..874 and rows 8..595, unscaled";
}

TEST_F(HelpWindowPainting, TextShowsOverThePictureAndTheButtonOverTheText)
{
    const QImage shot = paint();
    const QImage& picture = content::planetPicture();
    // Counts pixels that have exactly the text colour and differ from the picture behind them, so
    // picture pixels of the same colour are not taken for text. Blended edge pixels do not match,
    // which is why the expected counts are lower bounds.
    auto inkIn = [&](const char* name, QRgb colour) {
        // Clipping to the image keeps pixel() within its valid range. QRect's bottom() and right()
        // are the last row and column inside the rectangle, hence the <= in the loops.
        const QRect r = toolkit::toPixels(control(name).rect).intersected(shot.rect());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (!buttonRect().contains(x, y) && shot.pixel(x, y) != picture.pixel(x, y + 8) &&
                    shot.pixel(x, y) == colour)
                    ++n;
        return n;
    };
    EXPECT_GT(inkIn("Label1", qRgb(128, 128, 0)), 200) << "olive heading";
    EXPECT_GT(inkIn("Label2", qRgb(255, 255, 255)), 2000) << "white instructions";
    EXPECT_GT(inkIn("Label3", toolkit::resolve(toolkit::syscolour::HighlightText).rgb()), 30) << "credits";

    // Where the button and Label2 overlap, the button is all there is.
    auto* button = qobject_cast<QPushButton*>(window().widgetOf("Command1"));
    ASSERT_NE(button, nullptr);
    const QImage face = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The button grabbed alone must equal the same area cut from the window, so a letter of Label2
    // painted over it would show up as a difference.
    EXPECT_EQ(shot.copy(buttonRect()), face);
}

TEST_F(HelpWindowPainting, EnlargedWindowShowsButtonFaceBeyondThePicture)
{
    // Taken before the resize, to serve as the reference for the upper left part of the enlarged
    // window.
    const QImage before = paint();
    window().topLevel()->resize(1100, 820);
    const QImage shot = paint();
    // These bounds make sure that the sampled points, up to x = 1030 and y = 765, lie inside the
    // image.
    ASSERT_GE(shot.width(), 1050);
    ASSERT_GE(shot.height(), 770);
    const QRgb face = toolkit::resolve(toolkit::syscolour::ButtonFace).rgb();
    EXPECT_EQ(shot.pixel(1030, 100), face);
    EXPECT_EQ(shot.pixel(100, 765), face);
    // Together with the check at x = 1030 this places the picture's right edge: column 1023 still
    // shows the picture and column 1030 the bare surface. A stretched picture would fail at 1030.
    EXPECT_NE(shot.pixel(1023, 100), face);
    EXPECT_EQ(shot.copy(before.rect()), before) << "nothing moves or stretches";
}

TEST_F(HelpWindowPainting, OnlyTheReturnButtonTakesTheFocus)
{
    QApplication::setActiveWindow(window().topLevel());
    EXPECT_EQ(window().topLevel()->focusWidget(), window().widgetOf("Command1"));
    // These controls are painted on the window's surface and have no widget of their own, so there
    // is nothing in them that could receive the focus.
    for (const char* name : {"Label1", "Label2", "Label3", "Image1"})
        EXPECT_EQ(window().widgetOf(name), nullptr) << name << " owns no window";
}

} // namespace
