/*
 * Sends key and mouse events to a shown window and checks what they do to its push button and
 * check box. The fixture builds the window from a small design, ties a click counter to Command1
 * and waits for activation before a test sends anything. Key events are made by hand with their
 * own time stamps, so that the repeats of a held key can be imitated exactly.
 */
#include "toolkit/design.h"
#include "toolkit/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using enum toolkit::ControlKind;

const toolkit::ControlSpec kControls[] = {
    {.name = "Command1", .kind = PushButton, .rect = {150, 150, 1500, 450}, .caption = "OK", .tabIndex = 0},
    {.name = "Check1", .kind = CheckBox, .rect = {150, 750, 255, 255}, .tabIndex = 1},
    {.name = "OLE1", .kind = Document, .rect = {750, 750, 1500, 600}, .tabIndex = 2},
};
const toolkit::WindowSpec kWindow{.name = "Input", .caption = "Input", .client = {3000, 1500}, .controls = kControls};

class Input : public ::testing::Test {
protected:
    // Must stay ahead of button and box, whose initialisers look their widgets up in it.
    toolkit::Window w{kWindow};
    QAbstractButton* button = qobject_cast<QAbstractButton*>(w.widgetOf("Command1"));
    QCheckBox* box = qobject_cast<QCheckBox*>(w.widgetOf("Check1"));
    int clicks = 0;

    void SetUp() override
    {
        // The casts give null if a widget is missing or of another class, and the tests use both
        // pointers unchecked.
        ASSERT_TRUE(button && box);
        w.onClick("Command1", [this] { ++clicks; });
        ASSERT_TRUE(w.show().ok);
        QApplication::setActiveWindow(w.topLevel());
        // Keyboard focus takes effect only in the active window, so no test may start before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.topLevel()));
    }
};

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Key kPressKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
};

// Key events as X delivers them, with its millisecond time stamps.
class Keyboard {
public:
    void send(QWidget* to, QEvent::Type type, const Key& k, bool autoRepeat = false)
    {
        QKeyEvent event(type, k.key, k.modifiers, QString(), autoRepeat);
        // A hand-made event has no time of its own, so the stamp is set here.
        event.setTimestamp(now_);
        QApplication::sendEvent(to, &event);
    }
    void tap(QWidget* to, const Key& k)
    {
        send(to, QEvent::KeyPress, k);
        later();
        send(to, QEvent::KeyRelease, k);
        later();
    }
    void later() { now_ += 40; }

private:
    quint64 now_ = 1000;
};

const Key kEsc{"Esc", Qt::Key_Escape, Qt::NoModifier};

TEST_F(Input, EachPressKeyPressesTheFocusedButtonOnceHoweverLongItIsHeld)
{
    button->setFocus();
    Keyboard keyboard;
    for (const Key& k : kPressKeys) {
        SCOPED_TRACE(k.name);
        clicks = 0;
        keyboard.tap(button, k);
        keyboard.tap(button, k);
        EXPECT_EQ(clicks, 2);

        // Held: X repeats the key as a release and a press at one time, which
        // Qt marks as a repeat, or, now and then, does not.
        clicks = 0;
        keyboard.send(button, QEvent::KeyPress, k);
        for (bool marked : {true, false, true, false}) {
            keyboard.later();
            // No later() between these two: equal stamps set an unmarked repeat apart from two
            // taps, which have 40 ms between release and press.
            keyboard.send(button, QEvent::KeyRelease, k, marked);
            keyboard.send(button, QEvent::KeyPress, k, marked);
        }
        keyboard.later();
        keyboard.send(button, QEvent::KeyRelease, k);
        EXPECT_EQ(clicks, 1) << "held down";
    }
    clicks = 0;
    keyboard.tap(button, kEsc);
    EXPECT_EQ(clicks, 0) << "Esc";
}

TEST_F(Input, EnterAndEscElsewherePressNothing)
{
    Keyboard keyboard;
    for (const char* focus : {"Check1", "OLE1"}) {
        QWidget* target = w.widgetOf(focus);
        target->setFocus();
        // Entries 0 and 1 are Return and keypad Enter, so the order of kPressKeys matters. Space
        // is left out because it would tick a focused check box.
        for (const Key& k : {kPressKeys[0], kPressKeys[1], kEsc}) {
            SCOPED_TRACE(::testing::Message() << k.name << " on " << focus);
            keyboard.tap(target, k);
            EXPECT_EQ(clicks, 0);
            EXPECT_FALSE(box->isChecked());
        }
    }
}

TEST_F(Input, AClickAnywhereInTheBoxRectangleTogglesIt)
{
    const QSize size = box->size();
    // The design's 255 twips make 17 pixels at 15 twips each, so the last pixel inside is 16.
    ASSERT_EQ(size, QSize(17, 17));
    const QPoint points[] = {
        {0, 0}, {size.width() - 1, 0}, {0, size.height() - 1}, {size.width() - 1, size.height() - 1},
        {size.width() - 2, size.height() / 2}, // right of the square
        {size.width() / 3, size.height() / 2},
    };
    // The state carries over from one point to the next, so each click must flip it.
    bool ticked = false;
    for (const QPoint& at : points) {
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        ticked = !ticked;
        EXPECT_EQ(box->isChecked(), ticked) << "click at " << at.x() << "," << at.y();
    }
    EXPECT_EQ(clicks, 0);
}

} // namespace
