#include "board/answer_check.h"
#include "board/layout.h"
#include "content/board_content.h"
#include "tests/support/qt_printers.h"
#include "toolkit/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMenuBar>
#include <QRegion>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <map>
#include <set>

namespace {

using toolkit::ControlKind;
using toolkit::TwipsRect;

const toolkit::WindowSpec& design() { return board::form1Design(); }

const toolkit::ControlSpec& control(const char* name)
{
    const auto* c = toolkit::findControl(design(), name);
    if (!c)
        throw std::runtime_error(std::string("no control ") + name);
    return *c;
}

std::string n(const char* prefix, int i) { return prefix + std::to_string(i); }

const toolkit::ControlSpec& cellControl(std::string_view name) { return control(std::string(name).c_str()); }

TwipsRect cellRect(const content::QuestionCell& c) { return cellControl(c.label).rect; }

bool overlap(const TwipsRect& a, const TwipsRect& b)
{
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// The controls span x 90 to 14415 and y −360 to 9855: restored to its stored
// client area the window cuts off only the lowest 75 twips of Command17, and
// the title label's top above the client area.
TEST(BoardDesign, ControlsFillTheStoredClientAreaButCommand17sFoot)
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const auto& c : design().controls) {
        const TwipsRect r = c.kind == ControlKind::Line
                                ? TwipsRect{std::min(c.from.x, c.to.x), std::min(c.from.y, c.to.y),
                                            std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y)}
                                : c.rect;
        left = std::min(left, r.left);
        top = std::min(top, r.top);
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
        if (r.bottom() > design().client.height) {
            EXPECT_STREQ(c.name, "Command17");
        }
        if (r.top < 0) {
            EXPECT_STREQ(c.name, "Label18");
        }
    }
    EXPECT_EQ(left, 90);
    EXPECT_EQ(top, -360);
    EXPECT_EQ(right, 14415);
    EXPECT_EQ(bottom, 9855);
    EXPECT_LE(right, design().client.width);
    EXPECT_EQ(control("Command17").rect.bottom() - design().client.height, 75);
}

TEST(BoardDesign, SeventySevenControlsWithUniqueNames)
{
    EXPECT_EQ(design().controls.size(), 77u);
    std::set<std::string> names;
    for (const auto& c : design().controls)
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
}

// Cells of a column share their left edge and width, cells of a row their
// top and height; neighbours overlap by 15 twips, so they share their border
// line; the grid spans x 120 to 8175 and y 720 to 7455.
TEST(BoardDesign, CellLabelsFormTheGrid)
{
    int right = 0, bottom = 0;
    for (const auto& c : content::questionCells()) {
        SCOPED_TRACE(c.label);
        const auto& label = cellControl(c.label);
        EXPECT_EQ(label.kind, ControlKind::Label);
        EXPECT_EQ(label.border, toolkit::Border::FixedSingle);
        EXPECT_STREQ(label.caption, "");
        const TwipsRect r = label.rect;
        for (const auto& o : content::questionCells()) {
            const TwipsRect other = cellRect(o);
            if (o.column == c.column) {
                EXPECT_TRUE(other.left == r.left && other.width == r.width) << o.label;
            }
            if (o.row == c.row) {
                EXPECT_TRUE(other.top == r.top && other.height == r.height) << o.label;
            }
            if (o.row == c.row && o.column == c.column + 1) {
                EXPECT_EQ(r.right() - other.left, 15) << o.label;
            }
            if (o.column == c.column && o.row == c.row + 1) {
                EXPECT_EQ(r.bottom() - other.top, 15) << o.label;
            }
        }
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    const TwipsRect first = cellRect(content::questionCells().front());
    EXPECT_EQ(first.left, 120);
    EXPECT_EQ(first.top, 720);
    EXPECT_EQ(right, 8175);
    EXPECT_EQ(bottom, 7455);

    // The hidden picture starts 30 twips above and left of the grid and ends
    // 30 twips short of its right and bottom edges.
    const TwipsRect hidden = control("OLE1").rect;
    EXPECT_EQ(first.left - hidden.left, 30);
    EXPECT_EQ(first.top - hidden.top, 30);
    EXPECT_EQ(right - hidden.right(), 30);
    EXPECT_EQ(bottom - hidden.bottom(), 30);
}

// Each box stands 120 twips in from its cell's right edge and 120 up from its
// bottom edge, but in row 3, where it ends on the cell's bottom edge; each
// document has its cell's left and width and lies in button face.
TEST(BoardDesign, BoxesAndDocumentsStandInTheirCells)
{
    for (const auto& c : content::questionCells()) {
        SCOPED_TRACE(c.label);
        const TwipsRect cell = cellRect(c);
        const auto& box = cellControl(c.checkBox);
        EXPECT_EQ(box.kind, ControlKind::CheckBox);
        EXPECT_EQ(box.rect.width, 255);
        EXPECT_EQ(box.rect.height, 255);
        EXPECT_EQ(cell.right() - box.rect.right(), 120);
        EXPECT_EQ(cell.bottom() - box.rect.bottom(), c.row == 3 ? 0 : 120);

        const auto& doc = cellControl(c.document);
        EXPECT_EQ(doc.kind, ControlKind::Document);
        EXPECT_EQ(doc.rect.left, cell.left);
        EXPECT_EQ(doc.rect.width, cell.width);
        EXPECT_EQ(doc.back, toolkit::syscolour::ButtonFace);
    }
}

// Under each row of documents the hidden picture shows in a band, within
// which that row's boxes stand: y 1815 to 2280 under row 1 (from 1785 under
// column 2), 3495 to 3960 under row 2, 5175 to 5610 under row 3 (to 5640
// under column 4) and 6825 to 7395 under row 4 (from 6855 under column 4).
TEST(BoardDesign, BandsUnderTheRowsOfDocuments)
{
    struct Band {
        int top, bottom;
    };
    auto band = [](int row, int column) -> Band {
        switch (row) {
        case 1: return {column == 2 ? 1785 : 1815, 2280};
        case 2: return {3495, 3960};
        case 3: return {5175, column == 4 ? 5640 : 5610};
        default: return {column == 4 ? 6855 : 6825, 7395};
        }
    };
    const int pictureBottom = control("OLE1").rect.bottom() - 30; // inside its border
    for (const auto& c : content::questionCells()) {
        SCOPED_TRACE(c.document);
        const TwipsRect doc = cellControl(c.document).rect;
        const auto below = std::find_if(content::questionCells().begin(), content::questionCells().end(),
                                         [&](const auto& o) { return o.row == c.row + 1 && o.column == c.column; });
        const int end = below != content::questionCells().end() ? cellControl(below->document).rect.top
                                                                 : pictureBottom;
        EXPECT_EQ(doc.bottom(), band(c.row, c.column).top);
        EXPECT_EQ(end, band(c.row, c.column).bottom);
        const TwipsRect box = cellControl(c.checkBox).rect;
        EXPECT_GE(box.top, doc.bottom()) << "the box stands in the band";
    }
}

// Controls overlap only where the layout says so, and there the one that
// should show lies on top: windowed controls over labels and lines, and
// among each kind the earlier in the design order.
TEST(BoardDesign, ControlsOverlapOnlyWhereStated)
{
    std::map<std::string_view, const content::QuestionCell*> cellOf;
    for (const auto& c : content::questionCells())
        for (std::string_view name : {c.label, c.checkBox, c.document})
            cellOf[name] = &c;
    auto is = [&](const toolkit::ControlSpec& c, std::string_view role) {
        const auto it = cellOf.find(c.name);
        if (it == cellOf.end())
            return false;
        return role == (c.name == it->second->label ? "label" : c.name == it->second->checkBox ? "box" : "document");
    };
    const auto controls = design().controls;
    auto order = [&](const toolkit::ControlSpec& c) { return &c - controls.data(); };
    // Whether a lies over b, and by how much where the layout says.
    auto expected = [&](const toolkit::ControlSpec& a, const toolkit::ControlSpec& b) -> bool {
        const std::string_view an = a.name, bn = b.name;
        if (bn == "OLE1")
            return is(a, "box") || is(a, "document");
        if (an == "OLE1")
            return is(b, "label");
        if (is(a, "box") && is(b, "label"))
            return true;
        if (is(a, "document") && is(b, "label"))
            return true;
        if (is(a, "box") && is(b, "document")) {
            // A row-3 box over the top of the row-4 document below it.
            const auto& box = *cellOf[an];
            const auto& doc = *cellOf[bn];
            const int by = a.rect.bottom() - b.rect.top;
            return box.row == 3 && doc.row == 4 && doc.column == box.column && by == (box.column == 4 ? 15 : 45);
        }
        if (is(a, "document") && is(b, "document")) {
            // Over the right edge of its left neighbour.
            const auto& right = *cellOf[an];
            const auto& left = *cellOf[bn];
            return right.row == left.row && right.column == left.column + 1 && b.rect.right() - a.rect.left == 15;
        }
        if (is(a, "label") && is(b, "label"))
            return true; // neighbours share their border line
        if (const auto* answer = content::findBlankAnswer(an))
            return answer->document == bn && b.rect.left < a.rect.left && b.rect.right() <= a.rect.right();
        return false;
    };
    int pairs = 0;
    for (const auto& a : controls)
        for (const auto& b : controls) {
            if (&a == &b || a.kind == ControlKind::Line || b.kind == ControlKind::Line || !overlap(a.rect, b.rect))
                continue;
            const bool aOnTop = toolkit::ownsWindow(a.kind) != toolkit::ownsWindow(b.kind)
                                    ? toolkit::ownsWindow(a.kind)
                                    : order(a) < order(b);
            if (!aOnTop)
                continue;
            ++pairs;
            EXPECT_TRUE(expected(a, b)) << a.name << " lies over " << b.name;
        }
    EXPECT_GT(pairs, 0);
}

// The frame lines run along the grid's edges, 3 pixels wide in button
// shadow; the left and top ones lie wholly under the hidden picture, the
// right and bottom ones show in the strips beyond it: x 8145 to 8190 and
// y 7425 to 7470, beyond the cell labels' edges from 8175 and 7455 on.
TEST(BoardDesign, FrameLinesShowOnlyRightOfAndBelowTheHiddenPicture)
{
    const QRect hidden = toolkit::toPixels(control("OLE1").rect);
    const TwipsRect grid{120, 720, 8175 - 120, 7455 - 720};
    // A pen of odd width is centred on the pixels its end points name.
    auto pixelsOf = [](const toolkit::ControlSpec& l) {
        const QPointF from = toolkit::toPixels(l.from), to = toolkit::toPixels(l.to);
        const int before = (l.lineWidth - 1) / 2, after = l.lineWidth - 1 - before;
        return QRect(from.toPoint(), to.toPoint()).normalized().adjusted(-before, -before, after, after);
    };
    QRegion rightAndBottom, leftAndTop;
    int sides = 0;
    for (int i = 0; i < 4; ++i) {
        const auto& l = control(n("Line1(", i).append(")").c_str());
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.lineWidth, 3);
        EXPECT_EQ(l.fore, toolkit::syscolour::ButtonShadow);
        const QRect pixels = pixelsOf(l);
        const bool vertical = l.from.x == l.to.x;
        const int at = vertical ? l.from.x : l.from.y;
        if (at == (vertical ? grid.left : grid.top)) {
            leftAndTop += pixels;
            ++sides;
        } else {
            rightAndBottom += pixels;
            EXPECT_EQ(at, (vertical ? grid.right() : grid.bottom()) - toolkit::kTwipsPerPixel);
            // The pixels right of (below) the hidden picture, in twips.
            const int first = std::max(vertical ? pixels.left() : pixels.top(),
                                       (vertical ? hidden.right() : hidden.bottom()) + 1);
            const int end = (vertical ? pixels.right() : pixels.bottom()) + 1;
            EXPECT_EQ(first * toolkit::kTwipsPerPixel, vertical ? 8145 : 7425);
            EXPECT_EQ(end * toolkit::kTwipsPerPixel, vertical ? 8190 : 7470);
        }
    }
    // The left and top lines lie under the hidden picture up to their ends,
    // which the other two lines draw over.
    EXPECT_EQ(sides, 2);
    EXPECT_TRUE((leftAndTop - QRegion(hidden) - rightAndBottom).isEmpty());

    // The cell labels lie over the lines.
    std::ptrdiff_t lastLabel = 0, firstLine = INT_MAX;
    const auto controls = design().controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (content::questionCells().end() !=
            std::find_if(content::questionCells().begin(), content::questionCells().end(),
                         [&](const auto& c) { return c.label == controls[i].name; }))
            lastLabel = std::ptrdiff_t(i);
        if (controls[i].kind == ControlKind::Line)
            firstLine = std::min<std::ptrdiff_t>(firstLine, std::ptrdiff_t(i));
    }
    EXPECT_LT(lastLabel, firstLine);
}

// Two columns of eight slots 720 twips apart, from 720 down, at x 9480 and
// 12000: a captioned answer button fills its slot (2415 x 615); a blank one
// (735 x 615) sits at the slot's right end, and its answer document fills
// the rest, reaching under the button.
TEST(BoardDesign, AnswerButtonsFillTwoColumnsOfEightSlots)
{
    std::set<std::pair<int, int>> taken;
    for (const auto& c : content::questionCells()) {
        SCOPED_TRACE(c.button);
        const auto& b = cellControl(c.button);
        EXPECT_EQ(b.kind, ControlKind::PushButton);
        EXPECT_FALSE(b.font.has_value()) << "the default font";
        const int top = b.rect.top;
        EXPECT_EQ((top - 720) % 720, 0);
        EXPECT_TRUE(top >= 720 && top <= 5760) << top;
        const int slotRight = b.rect.right();
        const int column = slotRight == 9480 + 2415 ? 0 : slotRight == 12000 + 2415 ? 1 : -1;
        ASSERT_NE(column, -1) << slotRight;
        EXPECT_TRUE(taken.insert({column, top}).second);
        EXPECT_EQ(b.rect.height, 615);
        const int slotLeft = column == 0 ? 9480 : 12000;
        if (const auto* answer = content::findBlankAnswer(c.button)) {
            EXPECT_EQ(b.rect.width, 735);
            const TwipsRect doc = control(answer->document.data()).rect;
            EXPECT_LE(std::abs(doc.left - slotLeft), 30);
            EXPECT_LE(std::abs(doc.top - top), 30);
            EXPECT_GT(doc.right(), b.rect.left);
        } else {
            EXPECT_EQ(b.rect.left, slotLeft);
        }
    }
    EXPECT_EQ(taken.size(), 16u);
}

// Tab indices run from 0 to 72 over all controls but the lines: Commandn
// takes n − 1 and Checkn 20 + n; the question documents take 37 to 52, OLE34
// first, then the others from cell (4, 4) back to (1, 1); the cell labels 53
// to 68 by their numbers, but Label1, Label3 and Label13 last.
TEST(BoardDesign, TabIndices)
{
    std::set<int> indices;
    for (const auto& c : design().controls) {
        if (c.kind == ControlKind::Line) {
            EXPECT_EQ(c.tabIndex, -1) << c.name;
            continue;
        }
        EXPECT_TRUE(indices.insert(c.tabIndex).second) << c.name;
    }
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 72);
    EXPECT_EQ(indices.size(), 73u);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(control(n("Command", i).c_str()).tabIndex, i - 1);
        EXPECT_EQ(control(n("Check", i).c_str()).tabIndex, 20 + i);
    }
    std::vector<std::string_view> documents{"OLE34"};
    for (auto c = content::questionCells().rbegin(); c != content::questionCells().rend(); ++c)
        if (c->document != documents.front())
            documents.push_back(c->document);
    std::vector<int> labels;
    for (int i = 1; i <= 16; ++i)
        if (i != 1 && i != 3 && i != 13)
            labels.push_back(i);
    labels.insert(labels.end(), {1, 3, 13});
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(cellControl(documents[size_t(i)]).tabIndex, 37 + i) << documents[size_t(i)];
        EXPECT_EQ(control(n("Label", labels[size_t(i)]).c_str()).tabIndex, 53 + i) << labels[size_t(i)];
    }
}

// Among the controls that own a window the boxes lie on top, from Check16
// down; the question documents follow from cell (4, 4) back to (1, 1), over
// the hidden picture. The built window keeps the design's order.
TEST(BoardDesign, StackingOrder)
{
    std::vector<std::string_view> windowed;
    for (const auto& c : design().controls)
        if (toolkit::ownsWindow(c.kind))
            windowed.push_back(c.name);
    const auto cells = content::questionCells();
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(windowed[i], cells[cells.size() - 1 - i].checkBox);
    auto at = [&](std::string_view name) { return std::find(windowed.begin(), windowed.end(), name); };
    auto previous = at(cells.back().document);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const auto next = at(cells[cells.size() - 1 - i].document);
        EXPECT_EQ(next - previous, 1) << *next;
        previous = next;
    }
    EXPECT_GT(at("OLE1"), previous);

    // In the built window an earlier control lies over a later one.
    toolkit::Window w(design());
    const auto children = w.surface()->children();
    for (size_t i = 1; i < windowed.size(); ++i)
        EXPECT_GT(children.indexOf(w.widgetOf(windowed[i - 1])), children.indexOf(w.widgetOf(windowed[i])))
            << windowed[i - 1] << " over " << windowed[i];
}

// A label's caption broken into lines as the label paints it.
std::vector<QString> linesOf(const toolkit::ControlSpec& label, const QString& caption)
{
    const auto r = toolkit::resolveDefaults(label);
    const QFontMetricsF metrics(toolkit::makeFont(r.font));
    const int border = r.border == toolkit::Border::FixedSingle ? 2 : 0;
    std::vector<QString> lines;
    for (const auto& l : toolkit::layOutCaption(caption, toolkit::toPixels(label.rect).width() - 2 * border,
                                                r.alignment,
                                                [&](QStringView s) { return metrics.horizontalAdvance(s.toString()); }))
        lines.push_back(l.text);
    return lines;
}

// The title's spaces fill its first line, which lies above the client area;
// the title word stands on the second, inside the visible part, y 0 to 615.
// Its back colour is the window's own, so its rectangle does not stand out.
TEST(BoardDesign, TitleWordStandsOnTheVisibleSecondLine)
{
    const auto& title = control("Label18");
    const QString caption = QString::fromUtf8(title.caption);
    const auto lines = linesOf(title, caption);
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_TRUE(lines[0].trimmed().isEmpty());
    EXPECT_EQ(lines[1], caption.trimmed());
    const int lineHeight = toolkit::lineHeightPixels(*title.font) * toolkit::kTwipsPerPixel;
    EXPECT_GE(title.rect.top + lineHeight, 0);
    EXPECT_LE(title.rect.top + 2 * lineHeight, title.rect.bottom());
    EXPECT_EQ(title.rect.bottom(), 615);
    EXPECT_EQ(title.back, design().back);
}

// Each verdict fits on the verdict label's first line.
TEST(BoardDesign, VerdictsFitOnOneLine)
{
    const auto& verdict = control(board::kVerdictLabel);
    EXPECT_STREQ(verdict.caption, "") << "empty at start";
    for (const char* text : {board::kRight, board::kWrong})
        EXPECT_EQ(linesOf(verdict, QString::fromUtf8(text)).size(), 1u) << text;
}

// The menu bar holds one title with the design's items: no separators, no
// access keys, no shortcuts.
TEST(BoardDesign, MenuWithoutAccessKeysOrShortcuts)
{
    toolkit::Window w(design());
    const auto menus = w.topLevel()->menuBar()->actions();
    ASSERT_EQ(menus.size(), qsizetype(design().menus.size()));
    ASSERT_EQ(menus.size(), 1);
    const auto items = menus.front()->menu()->actions();
    ASSERT_EQ(items.size(), qsizetype(design().menus[0].items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_FALSE(items[i]->isSeparator());
        EXPECT_EQ(items[i], w.menuItem(design().menus[0].items[size_t(i)].name));
        EXPECT_FALSE(items[i]->text().contains(u'&'));
        EXPECT_TRUE(items[i]->shortcut().isEmpty());
    }
    EXPECT_FALSE(menus.front()->text().contains(u'&'));
}

class BoardWindow : public ::testing::Test {
protected:
    toolkit::Window w{design()};

    void SetUp() override
    {
        w.topLevel()->setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(w.show().ok);
        QApplication::setActiveWindow(w.topLevel());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.topLevel()));
    }

    std::vector<QString> tabCycle(int presses)
    {
        std::vector<QString> seen;
        for (int i = 0; i < presses; ++i) {
            seen.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return seen;
    }
};

TEST_F(BoardWindow, ControlsStandAtTheirPixels)
{
    // 15 twips to the pixel, and every rectangle on whole pixels.
    const int k = toolkit::kTwipsPerPixel;
    EXPECT_EQ(w.surface()->size(), QSize(design().client.width / k, design().client.height / k));
    for (const auto& c : design().controls) {
        if (!toolkit::ownsWindow(c.kind))
            continue;
        EXPECT_EQ(w.widgetOf(c.name)->geometry(), QRect(c.rect.left / k, c.rect.top / k, c.rect.width / k,
                                                        c.rect.height / k))
            << c.name;
    }
    EXPECT_EQ(qobject_cast<QAbstractButton*>(w.widgetOf("Command3"))->text(), QStringLiteral("нет корней"));
    // Controls without a font of their own show the default 8.25 pt face.
    for (const char* name : {"Command1", "Check1"}) {
        const QFontInfo standard(w.widgetOf(name)->font());
        EXPECT_TRUE(standard.family().startsWith(QStringLiteral("DejaVu Sans"))) << name;
        EXPECT_EQ(standard.pixelSize(), 11) << name;
    }
    const QFontInfo font(w.widgetOf("Command17")->font());
    EXPECT_TRUE(font.family().startsWith(QStringLiteral("URW Bookman")));
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(font.pixelSize(), 19);
}

// The focus starts at tab index 0, follows the indices over every control
// but the labels and lines, and wraps.
TEST_F(BoardWindow, FocusStartsOnCommand1AndTabFollowsTheIndices)
{
    std::vector<const toolkit::ControlSpec*> focusable;
    for (const auto& c : design().controls)
        if (c.kind != ControlKind::Label && c.kind != ControlKind::Line)
            focusable.push_back(&c);
    std::sort(focusable.begin(), focusable.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<QString> want;
    for (const auto* c : focusable)
        want.push_back(QString::fromLatin1(c->name));
    want.push_back(QStringLiteral("Command1")); // wraps
    EXPECT_EQ(tabCycle(int(want.size())), want);
}

TEST_F(BoardWindow, TabPassesOverHiddenControls)
{
    ASSERT_TRUE(w.hideControl("Check1").ok);
    ASSERT_TRUE(w.hideControl("OLE1").ok);
    w.widgetOf("Command16")->setFocus();
    const std::vector<QString> want = {"Command16", "OLE15", "Command17", "Check2"};
    EXPECT_EQ(tabCycle(4), want);
}

TEST_F(BoardWindow, PaintsTheWindowColourTitleAndFrame)
{
    const QImage img = w.surface()->grab().toImage();
    const QColor window(128, 128, 255);
    EXPECT_EQ(img.pixelColor(970, 300), window);  // right of the answer buttons
    EXPECT_EQ(img.pixelColor(600, 600), window);
    // The title word: dark blue ink on the label's window colour, in y 0..40.
    int ink = 0;
    for (int y = 0; y < 41; ++y)
        for (int x = 296; x < 857; ++x)
            ink += img.pixelColor(x, y) == QColor(0, 0, 64);
    EXPECT_GT(ink, 50);
    EXPECT_EQ(img.pixelColor(300, 45), window) << "the label ends at y 41";
    // The right frame line shows in x 8175..8190 twips beside the grid.
    const QColor shadow = toolkit::resolve(toolkit::syscolour::ButtonShadow);
    for (int y : {60, 200, 400, 490})
        EXPECT_EQ(img.pixelColor(545, y), shadow) << y;
    // The verdict label is empty button face inside its border.
    EXPECT_EQ(img.pixelColor(280, 560), toolkit::resolve(toolkit::syscolour::ButtonFace));
}

} // namespace
