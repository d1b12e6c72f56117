/*
 * Checks unit conversion, colours and font substitution, then the operations of a whole Window.
 * The window tests build from one design and look at the result both through Window's own
 * accessors and through the Qt widgets behind it. Failures are provoked with injectFault(), which
 * is given an operation and a name rather than a Window object, so the fixture clears what is
 * pending after each test. The death tests put a failing step in a child process, because it ends
 * the program.
 */
#include "toolkit/colour.h"
#include "toolkit/design.h"
#include "toolkit/fonts.h"
#include "toolkit/result.h"
#include "toolkit/units.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QFontInfo>
#include <QPointer>
#include <QPushButton>
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Units, TwipsToPixelsAt96Dpi)
{
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 4440 gives 296 and -360 gives -24.
    EXPECT_EQ(toolkit::toPixels(toolkit::TwipsRect{4440, -360, 8415, 975}), QRect(296, -24, 561, 65));
    EXPECT_EQ(toolkit::toPixels(toolkit::TwipsRect{120, 720, 2055, 1575}), QRect(8, 48, 137, 105));
    // An inch is 2540 hundredths of a millimetre or 1440 twips: 17374 / 2540 * 1440 is about
    // 9849.8.
    EXPECT_NEAR(toolkit::hundredthsMmToTwips(17374), 9850, 0.5);
    EXPECT_NEAR(toolkit::hundredthsMmToPixels(2540), 96, 1e-9);
}

TEST(Colours, PlainColoursAreBgrAndSystemColoursComeFromThePalette)
{
    // The lowest byte is red: 0x00FF8080 has red 0x80, green 0x80 and blue 0xFF.
    EXPECT_EQ(toolkit::resolve(0x00FF8080), QColor(128, 128, 255));
    EXPECT_EQ(toolkit::resolve(0x00400000), QColor(0, 0, 64));
    EXPECT_EQ(toolkit::resolve(0x00008080), QColor(128, 128, 0));
    // Each role gets a different colour, so that a mix-up between two roles shows.
    QPalette pal;
    pal.setColor(QPalette::Button, Qt::red);
    pal.setColor(QPalette::Dark, Qt::green);
    pal.setColor(QPalette::ButtonText, Qt::blue);
    pal.setColor(QPalette::Base, Qt::yellow);
    pal.setColor(QPalette::HighlightedText, Qt::cyan);
    EXPECT_EQ(toolkit::resolve(toolkit::syscolour::ButtonFace, pal), QColor(Qt::red));
    EXPECT_EQ(toolkit::resolve(toolkit::syscolour::ButtonShadow, pal), QColor(Qt::green));
    EXPECT_EQ(toolkit::resolve(toolkit::syscolour::ButtonText, pal), QColor(Qt::blue));
    EXPECT_EQ(toolkit::resolve(toolkit::syscolour::WindowBackground, pal), QColor(Qt::yellow));
    EXPECT_EQ(toolkit::resolve(toolkit::syscolour::HighlightText, pal), QColor(Qt::cyan));
    // The high bit marks a system colour, but resolve() has no case for this index.
    EXPECT_FALSE(toolkit::resolve(0x80000001, pal).isValid());
}

TEST(Fonts, EveryDesignFaceHasAnInstalledStandIn)
{
    for (const auto& sub : toolkit::faceSubstitutes()) {
        const QFont font = toolkit::makeFont({sub.designFace, 12, 400, false, 204});
        // fontconfig may add the foundry: "URW Bookman [urw]"
        EXPECT_TRUE(QFontInfo(font).family().startsWith(QString::fromLatin1(sub.family)))
            << sub.designFace << " got " << QFontInfo(font).family().toStdString();
    }
    // Sizes are pixels at 96 dpi whatever the screen says.
    EXPECT_EQ(toolkit::makeFont({"MS Sans Serif", 8.25}).pixelSize(), 11);
    // Points become pixels at 96 / 72, so 8.25 gives 11 and 41.25 gives 55.
    EXPECT_EQ(toolkit::makeFont({"MS Sans Serif", 41.25, 700, true, 204}).pixelSize(), 55);
    EXPECT_EQ(toolkit::lineHeightPixels({"MS Sans Serif", 8.25}), 13);
}

TEST(Fonts, WeightsAndSlantsAreMatched)
{
    // QFontInfo describes the font that was matched, not the one asked for, so this fails if the
    // installed family lacks the weight or the slant.
    const QFontInfo light(toolkit::makeFont({"Bookman Old Style", 14.25, 300, true, 204}));
    EXPECT_TRUE(light.italic());
    EXPECT_EQ(light.weight(), QFont::Light);
    const QFontInfo demi(toolkit::makeFont({"Bookman Old Style", 20.25, 600, true, 204}));
    EXPECT_TRUE(demi.italic());
    EXPECT_EQ(demi.weight(), QFont::DemiBold);
}

using enum toolkit::ControlKind;

// Check1 comes after Command1 here but has the lower tabIndex, so the tab order test can tell the
// index from the design order.
const toolkit::ControlSpec kControls[] = {
    {.name = "Command1", .kind = PushButton, .rect = {150, 150, 1500, 450}, .caption = "OK", .tabIndex = 1},
    {.name = "Check1", .kind = CheckBox, .rect = {150, 750, 255, 255}, .tabIndex = 0},
    {.name = "Label1", .kind = Label, .rect = {0, 0, 3000, 600}, .caption = "text"},
};
const toolkit::WindowSpec kWindow{.name = "Test", .caption = "Test", .client = {3000, 1500}, .controls = kControls};

class WindowOperations : public ::testing::Test {
protected:
    // The windows here share the name Test, so a fault left pending by one test could strike in
    // the next.
    void TearDown() override { toolkit::clearInjectedFaults(); }
};

TEST_F(WindowOperations, ReportSuccessAndKeepState)
{
    toolkit::Window w(kWindow);
    EXPECT_FALSE(w.isShown());
    EXPECT_TRUE(w.show().ok);
    EXPECT_TRUE(w.isShown());
    EXPECT_TRUE(w.setCaption(QStringLiteral("Другое")).ok);
    EXPECT_EQ(w.caption(), QStringLiteral("Другое"));
    EXPECT_TRUE(w.setCheckBox("Check1", true).ok);
    EXPECT_TRUE(w.hide().ok);
    EXPECT_FALSE(w.isShown());
    EXPECT_TRUE(w.hide().ok); // hiding a hidden window changes nothing
    // Starts as the opposite of what is expected, so a read that succeeds without storing a value
    // is caught. The tick was set before hide() and must outlast it.
    bool ticked = false;
    EXPECT_TRUE(w.readCheckBox("Check1", ticked).ok);
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(w.setLabelCaption("Label1", QStringLiteral("новый")).ok);
    EXPECT_EQ(w.labelCaption("Label1"), QStringLiteral("новый"));
    EXPECT_TRUE(w.hideControl("Label1").ok);
    EXPECT_FALSE(w.isControlVisible("Label1"));
}

TEST_F(WindowOperations, UnknownControlsAndInjectedFaultsFail)
{
    toolkit::Window w(kWindow);
    bool ticked = false;
    // A control of the wrong kind fails just as an unknown name does: Command1 is no check box,
    // and Check1 is no label.
    EXPECT_FALSE(w.readCheckBox("Command1", ticked).ok);
    EXPECT_FALSE(w.setLabelCaption("Check1", QString()).ok);
    EXPECT_FALSE(w.hideControl("Nothing").ok);

    toolkit::injectFault(toolkit::Operation::Show, QStringLiteral("Test"));
    const auto r = w.show();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(toolkit::describe(r.failure), QStringLiteral("cannot show Test"));
    EXPECT_TRUE(w.show().ok); // one failure only
    // A fault waits for its own operation and name: hiding Label1 succeeds and leaves it pending
    // for Check1, which then stays visible.
    toolkit::injectFault(toolkit::Operation::HideControl, QStringLiteral("Check1"));
    EXPECT_TRUE(w.hideControl("Label1").ok);
    EXPECT_FALSE(w.hideControl("Check1").ok);
    EXPECT_TRUE(w.isControlVisible("Check1"));
}

TEST_F(WindowOperations, TabOrderFollowsTabIndicesAndStartsAtTheLowest)
{
    toolkit::Window w(kWindow);
    ASSERT_TRUE(w.show().ok);
    QApplication::setActiveWindow(w.topLevel());
    EXPECT_EQ(w.topLevel()->focusWidget(), w.widgetOf("Check1"));
    EXPECT_EQ(w.widgetOf("Check1")->nextInFocusChain(), w.widgetOf("Command1"));
}

TEST_F(WindowOperations, CloseBoxRunsItsHandlerAndLeavesTheWindow)
{
    toolkit::Window w(kWindow);
    ASSERT_TRUE(w.show().ok);
    int closes = 0;
    w.onCloseBox([&] { ++closes; });
    // Closing only runs the handler; the window stays shown unless the handler does something
    // about it.
    w.topLevel()->close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(w.isShown());
}

TEST_F(WindowOperations, RemovingAWindowFromItsOwnCloseBoxDestroysItAfterwards)
{
    // Held by pointer so that the handler can give the window away while the test still runs.
    auto w = std::make_unique<toolkit::Window>(kWindow);
    ASSERT_TRUE(w->show().ok);
    // Turns null when the widget is destroyed, which lets the test watch it after the Window has
    // been handed over.
    const QPointer<QWidget> top = w->topLevel();
    w->onCloseBox([&] { toolkit::Window::remove(std::move(w)); });
    top->close();
    EXPECT_EQ(w, nullptr);
    // The handler runs inside the widget's own close event, so the widget must outlive close() and
    // is only hidden by now.
    ASSERT_FALSE(top.isNull());
    EXPECT_FALSE(top->isVisible());
    // Deferred deletion normally waits for the event loop, which is not running here, so those
    // events are delivered by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
}

TEST_F(WindowOperations, ShowBringsAMinimisedWindowBackAsItWasBefore)
{
    struct Case {
        Qt::WindowState before;
        bool hiddenWhileMinimised;
    };
    for (const Case c : {Case{Qt::WindowNoState, false}, Case{Qt::WindowMaximized, false},
                         Case{Qt::WindowNoState, true}, Case{Qt::WindowMaximized, true}}) {
        SCOPED_TRACE(::testing::Message() << "maximised " << (c.before == Qt::WindowMaximized) << ", hidden "
                                          << c.hiddenWhileMinimised);
        toolkit::Window w(kWindow);
        w.topLevel()->setWindowState(c.before);
        ASSERT_TRUE(w.show().ok);
        // The window is first minimised with its earlier state still set, then left with the
        // minimised flag alone. After that Qt's state no longer says "maximised", so show() has to
        // know it from before.
        w.topLevel()->setWindowState(c.before | Qt::WindowMinimized);
        // A window manager may forget "maximised" while the window is iconic.
        w.topLevel()->setWindowState(Qt::WindowMinimized);
        if (c.hiddenWhileMinimised) {
            ASSERT_TRUE(w.hide().ok);
        }
        ASSERT_TRUE(w.show().ok);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.isShown());
        // Whether the window is active is no part of the state being restored, so that flag is
        // masked out.
        EXPECT_EQ(w.topLevel()->windowState() & ~Qt::WindowActive, c.before);
    }
}

using WindowOperationsDeathTest = WindowOperations;

TEST_F(WindowOperationsDeathTest, AFailedRequirementIsFatal)
{
    // This style starts the test program afresh for the child instead of only forking a process
    // that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The fault is injected inside the statement, so it exists in the child alone and the parent's
    // later tests never meet it.
    EXPECT_EXIT(
        {
            toolkit::Window w(kWindow);
            toolkit::injectFault(toolkit::Operation::Hide, QStringLiteral("Test"));
            toolkit::require(w.hide());
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "firano: fatal error: cannot hide Test");
    // A constructor has no result to hand to require(), so a failed creation is fatal by itself.
    // The fault must be set before the Window is built.
    EXPECT_EXIT(
        {
            toolkit::injectFault(toolkit::Operation::Create, QStringLiteral("Test"));
            toolkit::Window w(kWindow);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "fatal error: cannot create window Test");
}

} // namespace
