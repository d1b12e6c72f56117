#include "board/layout.h"
#include "tests/support/qt_printers.h"
#include "toolkit/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMenuBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>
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

TEST(BoardDesign, WindowAndMenu)
{
    EXPECT_STREQ(design().caption, "Form1");
    EXPECT_EQ(design().client.width, 15180);
    EXPECT_EQ(design().client.height, 9780);
    EXPECT_EQ(design().back, 0x00FF8080u);
    EXPECT_TRUE(design().startMaximised);
    ASSERT_EQ(design().menus.size(), 1u);
    EXPECT_STREQ(design().menus[0].caption, "Файл");
    ASSERT_EQ(design().menus[0].items.size(), 2u);
    EXPECT_STREQ(design().menus[0].items[0].name, "help");
    EXPECT_STREQ(design().menus[0].items[0].caption, "Справка");
    EXPECT_STREQ(design().menus[0].items[1].name, "Exit");
    EXPECT_STREQ(design().menus[0].items[1].caption, "Выход");
}

TEST(BoardDesign, SeventySevenControlsWithUniqueNames)
{
    EXPECT_EQ(design().controls.size(), 77u);
    std::set<std::string> names;
    for (const auto& c : design().controls)
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
}

// The grid, from its row and column measures.
TEST(BoardDesign, QuestionCells)
{
    const int left[] = {120, 2160, 4080, 6120}, width[] = {2055, 1935, 2055, 2055};
    const int top[] = {720, 2280, 3960, 5640}, height[] = {1575, 1695, 1695, 1815};
    const int boxTop[] = {1920, 3600, 5400, 7080};
    const char* labels[4][4] = {{"Label1", "Label2", "Label6", "Label13"},
                                {"Label4", "Label5", "Label3", "Label14"},
                                {"Label7", "Label8", "Label9", "Label15"},
                                {"Label10", "Label11", "Label12", "Label16"}};
    const char* docs[4][4] = {{"OLE2", "OLE3", "OLE34", "OLE4"},
                              {"OLE5", "OLE6", "OLE7", "OLE8"},
                              {"OLE9", "OLE10", "OLE11", "OLE12"},
                              {"OLE25", "OLE26", "OLE27", "OLE28"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(::testing::Message() << "cell " << r + 1 << "," << c + 1);
            const auto& label = control(labels[r][c]);
            EXPECT_EQ(label.kind, ControlKind::Label);
            EXPECT_EQ(label.rect, (TwipsRect{left[c], top[r], width[c], height[r]}));
            EXPECT_EQ(label.border, toolkit::Border::FixedSingle);
            EXPECT_STREQ(label.caption, "");

            const auto& box = control(n("Check", 4 * r + c + 1).c_str());
            EXPECT_EQ(box.kind, ControlKind::CheckBox);
            EXPECT_EQ(box.rect, (TwipsRect{left[c] + width[c] - 375, boxTop[r], 255, 255}));
            EXPECT_EQ(box.tabIndex, 20 + 4 * r + c + 1);

            const auto& doc = control(docs[r][c]);
            EXPECT_EQ(doc.kind, ControlKind::Document);
            const int docTop = r == 3 ? (c == 3 ? 5640 : 5610) : top[r];
            const int docHeight = r == 0 ? (c == 1 ? 1065 : 1095) : 1215;
            EXPECT_EQ(doc.rect, (TwipsRect{left[c], docTop, width[c], docHeight}));
            EXPECT_EQ(doc.back, toolkit::syscolour::ButtonFace);
        }
}

TEST(BoardDesign, ButtonsDocumentsAndLabels)
{
    struct Button {
        int left, top, width;
        const char* caption;
    };
    const Button buttons[17] = {
        {9480, 720, 2415, "1"},        {9480, 1440, 2415, "-5; -4; 0; 1"}, {9480, 2160, 2415, "нет корней"},
        {9480, 2880, 2415, "-1 и 4"},  {9480, 3600, 2415, "-4 и 2"},       {9480, 4320, 2415, "1,5"},
        {9480, 5040, 2415, "1 и 6"},   {11160, 5760, 735, ""},             {12000, 720, 2415, "-3 и 3"},
        {12000, 1440, 2415, "1 и 3"},  {13680, 2160, 735, ""},             {12000, 2880, 2415, "6"},
        {12000, 3600, 2415, "0,8"},    {13680, 4320, 735, ""},             {13680, 5040, 735, ""},
        {12000, 5760, 2415, "-10 и 4"}, {4440, 9240, 3855, "Справка"}};
    for (int i = 0; i < 17; ++i) {
        const auto& b = control(n("Command", i + 1).c_str());
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.kind, ControlKind::PushButton);
        EXPECT_EQ(b.rect, (TwipsRect{buttons[i].left, buttons[i].top, buttons[i].width, 615}));
        EXPECT_STREQ(b.caption, buttons[i].caption);
        EXPECT_EQ(b.tabIndex, i < 16 ? i : 19);
        EXPECT_EQ(b.font.has_value(), i == 16);
    }
    EXPECT_EQ(*control("Command17").font, (toolkit::FontSpec{"Bookman Old Style", 14.25, 300, true, 204}));

    struct Doc {
        const char* name;
        TwipsRect rect;
        int tab;
        bool buttonFace;
    };
    const Doc docs[] = {{"OLE17", {9450, 5730, 1815, 615}, 72, true},   {"OLE16", {11970, 2130, 1815, 615}, 71, true},
                        {"OLE15", {12000, 4320, 1725, 585}, 17, true},  {"OLE14", {12000, 5040, 1695, 615}, 70, true},
                        {"OLE13", {9690, 6810, 4455, 2175}, 69, false}, {"OLE1", {90, 690, 8055, 6735}, 20, false}};
    for (const auto& d : docs) {
        const auto& c = control(d.name);
        EXPECT_EQ(c.rect, d.rect) << d.name;
        EXPECT_EQ(c.tabIndex, d.tab) << d.name;
        EXPECT_EQ(toolkit::resolveDefaults(c).back,
                  d.buttonFace ? toolkit::syscolour::ButtonFace : toolkit::syscolour::WindowBackground)
            << d.name;
    }

    const auto& title = control("Label18");
    EXPECT_EQ(title.rect, (TwipsRect{4440, -360, 8415, 975}));
    EXPECT_EQ(QString::fromUtf8(title.caption), QString(74, u' ') + QStringLiteral("Зимбарет"));
    EXPECT_EQ(*title.back, 0x00FF8080u);
    EXPECT_EQ(*title.fore, 0x00400000u);
    EXPECT_EQ(*title.font, (toolkit::FontSpec{"Bookman Old Style", 20.25, 600, true, 204}));
    const auto& verdict = control("Label17");
    EXPECT_EQ(verdict.rect, (TwipsRect{120, 7800, 8175, 1335}));
    EXPECT_EQ(verdict.alignment, toolkit::Alignment::Centre);
    EXPECT_EQ(verdict.border, toolkit::Border::FixedSingle);
    EXPECT_EQ(*verdict.font, (toolkit::FontSpec{"MS Sans Serif", 41.25, 700, true, 204}));
    EXPECT_STREQ(verdict.caption, "");

    const std::pair<toolkit::TwipsPoint, toolkit::TwipsPoint> lines[] = {
        {{8160, 720}, {8160, 7440}}, {{120, 7440}, {8160, 7440}}, {{120, 720}, {120, 7440}}, {{120, 720}, {8160, 720}}};
    for (int i = 0; i < 4; ++i) {
        const auto& l = control(n("Line1(", i).append(")").c_str());
        EXPECT_EQ(l.from, lines[i].first);
        EXPECT_EQ(l.to, lines[i].second);
        EXPECT_EQ(l.lineWidth, 3);
        EXPECT_EQ(l.fore, toolkit::syscolour::ButtonShadow);
    }
}

TEST(BoardDesign, StackingOrder)
{
    std::vector<std::string> windowed, windowless;
    for (const auto& c : design().controls)
        (toolkit::ownsWindow(c.kind) ? windowed : windowless).push_back(c.name);
    const std::vector<std::string> wantWindowed = {
        "Check16", "Check15", "Check14", "Check13", "Check12", "Check11", "Check10", "Check9", "Check8",
        "Check7", "Check6", "Check5", "Check4", "Check3", "Check2", "Check1", "Command17", "Command16",
        "Command15", "Command14", "Command12", "Command11", "Command10", "Command9", "Command8", "Command7",
        "Command6", "Command5", "Command4", "Command3", "Command2", "Command1", "Command13", "OLE17", "OLE16",
        "OLE14", "OLE13", "OLE28", "OLE27", "OLE26", "OLE25", "OLE12", "OLE11", "OLE10", "OLE9", "OLE8",
        "OLE7", "OLE6", "OLE5", "OLE4", "OLE34", "OLE3", "OLE2", "OLE1", "OLE15"};
    const std::vector<std::string> wantWindowless = {
        "Label13", "Label3", "Label1", "Label16", "Label15", "Label14", "Label12", "Label11",
        "Label10", "Label9", "Label8", "Label7", "Label6", "Label5", "Label4", "Label2",
        "Label18", "Line1(3)", "Line1(2)", "Line1(1)", "Line1(0)", "Label17"};
    EXPECT_EQ(windowed, wantWindowed);
    EXPECT_EQ(windowless, wantWindowless);

    // In the built window an earlier control lies over a later one.
    toolkit::Window w(design());
    const auto children = w.surface()->children();
    for (size_t i = 1; i < windowed.size(); ++i)
        EXPECT_GT(children.indexOf(w.widgetOf(windowed[i - 1])), children.indexOf(w.widgetOf(windowed[i])))
            << windowed[i - 1] << " over " << windowed[i];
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
    EXPECT_EQ(w.surface()->size(), QSize(1012, 652));
    EXPECT_EQ(w.widgetOf("Command17")->geometry(), QRect(296, 616, 257, 41));
    EXPECT_EQ(w.widgetOf("Check16")->geometry(), QRect(520, 472, 17, 17));
    EXPECT_EQ(w.widgetOf("OLE1")->geometry(), QRect(6, 46, 537, 449));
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

TEST_F(BoardWindow, FocusStartsOnCommand1AndTabFollowsTheIndices)
{
    std::vector<QString> want;
    for (int i = 1; i <= 16; ++i)
        want.push_back(QString::fromStdString(n("Command", i)));
    for (const char* s : {"OLE15", "Command17", "OLE1"})
        want.push_back(QString::fromLatin1(s));
    for (int i = 1; i <= 16; ++i)
        want.push_back(QString::fromStdString(n("Check", i)));
    for (const char* s : {"OLE34", "OLE28", "OLE27", "OLE26", "OLE25", "OLE12", "OLE11", "OLE10", "OLE9", "OLE8",
                          "OLE7", "OLE6", "OLE5", "OLE4", "OLE3", "OLE2", "OLE13", "OLE14", "OLE16", "OLE17"})
        want.push_back(QString::fromLatin1(s));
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
