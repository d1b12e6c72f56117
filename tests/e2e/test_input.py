"""Mouse and keyboard as a person uses them: a click anywhere on a check box
toggles it; Return, keypad Enter and Space press the focused push button of
each window, once, and nothing else; showing a minimised window brings it back."""

import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check, dark, eventually  # noqa: E402

PRESS_KEYS = ("Return", "KP_Enter", "space")
SETTLE = 0.7  # seconds a key is given to have an effect that must not come


def holds(condition, what, settle=SETTLE):
    """A check that something stays true for a while, e.g. that a key did nothing."""
    deadline = time.monotonic() + settle
    while time.monotonic() < deadline:
        if not condition():
            break
        time.sleep(0.05)
    check(condition(), what)


def minimise(s, win):
    s.run("xdotool", "windowminimize", str(win.id))
    eventually(lambda: not win.mapped() and "_NET_WM_STATE_HIDDEN" in win.net_state(),
               f"{win.title()!r} can be minimised", detail=win.net_state)


def hold_key(s, key, seconds=1.5):
    """Holds a key down long enough for the X server to repeat it many times."""
    s.run("xdotool", "keydown", key)
    try:
        time.sleep(seconds)
    finally:
        s.run("xdotool", "keyup", key)


class Board:
    """The board's surface and what a person reads off it."""

    def __init__(self, s):
        self.s = s
        self.surf = p.surface(s)
        s.park_mouse()

    def box(self, name):
        return self.surf.rect_twips(*p.rect("Form1", name))

    def ticked(self, shot, name):
        """A tick inside the box's square (drawn at the left, vertically centred)."""
        x0, y0, _, y1 = self.box(name)
        square = 13
        top = y0 + (y1 - y0 - square) // 2
        # inside the square's sunken frame and clear of the focus frame on its bottom row
        return shot.count(x0 + 2, top + 2, x0 + square - 2, top + square - 2, dark) > 5

    def uncovered(self, shot, name):
        """The photograph shows where the box was: a covered cell holds a few flat colours."""
        return len({c for row in shot.pixels(*self.box(name)) for c in row}) > 40

    def verdict(self, shot):
        """Ink of the verdict label inside its border, or None."""
        return shot.ink(*self.surf.rect_twips(*p.inside(p.rect("Form1", "Label17"))), dark)

    def click_box_at(self, name, dx, dy):
        x0, y0, _, _ = self.box(name)
        self.s.click(x0 + dx, y0 + dy)
        self.s.park_mouse()


class CheckBoxHitArea(harness.SessionTest):
    def test_a_click_anywhere_in_the_box_toggles_it(self):
        b = Board(self.s)
        size = harness.px(p.rect("Form1", "Check1")[2])
        last = size - 1
        points = [("its top left corner", 0, 0), ("its top right corner", last, 0),
                  ("its bottom left corner", 0, last), ("its bottom right corner", last, last),
                  ("the strip right of its square", size - 2, size // 2)]
        for box in ("Check1", "Check5"):
            state = False
            for where, dx, dy in points:
                b.click_box_at(box, dx, dy)
                state = not state
                eventually(lambda: b.ticked(self.s.capture(), box) == state,
                           f"{box}: a click at {where} {'ticks' if state else 'clears'} it")
            self.s.screenshot(f"{box.lower()}-after-corners")
            check(state, f"{box} is ticked after an odd number of clicks")
        b.click_box_at("Check1", size, size // 2)  # just right of the rectangle: the cell label
        holds(lambda: b.ticked(self.s.capture(), "Check1"), "a click beside Check1 leaves it ticked")

        # The answer check reads what the clicks did.
        for box in ("Check1", "Check5"):
            b.surf.click_rect_twips(*p.rect("Form1", p.cell_of(check_box=box).button))
            self.s.park_mouse()
            eventually(lambda: b.uncovered(self.s.capture(), box),
                       f"its answer button uncovers the cell of {box}")
        check(b.verdict(self.s.screenshot("both-uncovered")) is not None, "the verdict shows")

    def test_a_row_3_box_stays_on_top_of_the_document_below(self):
        """Check9's bottom rows lie over the row-4 question document OLE25."""
        b = Board(self.s)
        last = harness.px(p.rect("Form1", "Check9")[2]) - 1
        for where, dx in (("left", 0), ("right", last)):
            before = b.ticked(self.s.capture(), "Check9")
            b.click_box_at("Check9", dx, last)
            eventually(lambda: b.ticked(self.s.capture(), "Check9") != before,
                       f"a click at Check9's bottom {where} corner toggles it")
        self.s.screenshot("check9")


class Keys(harness.SessionTest):
    def test_board_buttons_take_the_keys_only_with_the_focus(self):
        s = self.s
        b = Board(s)
        # Command1, Command2 and Command3, the first in the tab order, and the boxes they answer.
        buttons = ("Command1", "Command2", "Command3")
        boxes = [p.cell_of(button=button).check_box for button in buttons]
        for box in boxes:
            b.click_box_at(box, 6, 8)
        eventually(lambda: all(b.ticked(s.capture(), box) for box in boxes), "three boxes ticked")

        def nothing_pressed():
            shot = s.capture()
            return b.verdict(shot) is None and not any(b.uncovered(shot, box) for box in boxes)

        # The focus is on the box clicked last.
        for key in ("Return", "KP_Enter", "Escape"):
            s.key(key)
        holds(lambda: nothing_pressed() and b.ticked(s.capture(), boxes[-1]),
              "Return, keypad Enter and Esc on a check box press nothing")
        # OLE17, an answer document, is last in the tab order: Tab wraps to Command1.
        b.surf.click_rect_twips(*p.rect("Form1", "OLE17"))
        s.park_mouse()
        for key in (*PRESS_KEYS, "Escape"):
            s.key(key)
        holds(nothing_pressed, "Return, keypad Enter, Space and Esc on a document press nothing")

        s.key("Tab")  # from the last in the tab order round to Command1
        s.key("Escape")
        holds(nothing_pressed, "Esc on the focused Command1 presses nothing")
        for key, button, box in zip(PRESS_KEYS, buttons, boxes):
            s.key(key)
            eventually(lambda: b.uncovered(s.capture(), box) and b.verdict(s.capture()),
                       f"{key} presses the focused {button}: its cell is uncovered, the verdict shows")
            s.screenshot(f"{key}-pressed-{button}")
            s.key("Tab")

    def test_help_window_button_takes_the_keys(self):
        s = self.s
        for key in PRESS_KEYS:
            p.choose(s, "help")
            s.expect(p.states("hidden", "shown", "absent"), active=p.HELP)
            s.park_mouse()
            s.key("Escape")
            holds(lambda: s.state(p.HELP) == "shown", "Esc leaves the help window shown")
            s.key(key)
            s.expect(p.states("shown", "hidden", "absent"), active=p.BOARD, front=p.BOARD)
        s.screenshot("help-by-keys")

    def test_hint_buttons_take_the_keys_only_with_the_focus(self):
        s = self.s
        b = Board(s)
        # OLE15, an answer document with tab index 17: Tab goes on to Command17.
        b.surf.click_rect_twips(*p.rect("Form1", "OLE15"))
        s.park_mouse()
        s.key("Tab")  # to Command17, "Справка"
        for n, key in enumerate(PRESS_KEYS):
            s.key(key)
            s.expect(p.states("shown", "absent", "shown"), active=p.HINT, front=p.HINT)
            if n == 0:
                # The focus starts on the hint document.
                for other in (*PRESS_KEYS, "Escape"):
                    s.key(other)
                holds(lambda: s.state(p.HINT) == "shown", "no key on the hint document presses 'Далее'")
                s.key("Tab")
                s.key("Escape")
                holds(lambda: s.state(p.HINT) == "shown", "Esc on 'Далее' does not press it")
                s.screenshot("hint-focus-on-next")
            # 'Далее' keeps the focus while the hint window is hidden.
            s.key(key)
            s.expect(p.states("shown", "absent", "hidden"), active=p.BOARD, front=p.BOARD)
        check(b.verdict(s.capture()) is None, "no answer button was pressed on the way")

    def test_a_held_key_presses_once(self):
        """Held on the help window's button, Return must not go on to press the
        board's Command1, which has the focus once the board is back."""
        s = self.s
        b = Board(s)
        p.choose(s, "help")
        s.expect(p.states("hidden", "shown", "absent"), active=p.HELP)
        s.park_mouse()
        hold_key(s, "Return")
        s.expect(p.states("shown", "hidden", "absent"), active=p.BOARD, front=p.BOARD)
        holds(lambda: b.verdict(s.capture()) is None, "the verdict label stays empty")
        s.screenshot("after-held-return")


class Minimised(harness.SessionTest):
    def test_next_brings_back_the_minimised_board_maximised(self):
        s = self.s
        board = p.board(s)
        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT)
        minimise(s, board)
        s.screenshot("board-minimised")
        p.press_next(s)
        s.expect(p.states("shown", "absent", "hidden"), active=p.BOARD, front=p.BOARD)
        eventually(board.maximised, "the board comes back maximised", detail=board.net_state)
        check("_NET_WM_STATE_HIDDEN" not in board.net_state(), "it is no longer iconic")
        shot = s.screenshot("board-back")
        surf = p.surface(s)
        check(surf.pixel_twips(shot, p.empty_surface_x(), 9000) == p.window_design("Form1").back,
              "the board's surface is on the screen")

    def test_next_brings_back_a_normal_board_where_it_was(self):
        s = self.s
        board = p.board(s)
        s.run("wmctrl", "-i", "-r", f"0x{board.id:x}", "-b", "remove,maximized_vert,maximized_horz")
        eventually(lambda: not board.maximised(), "the board can be restored to its normal size")
        board.move(40, 30)
        eventually(lambda: board.outer()[:2] == (40, 30), "the board can be moved", detail=board.outer)
        place = board.outer()
        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT)
        minimise(s, board)
        p.press_next(s)
        s.expect(p.states("shown", "absent", "hidden"), active=p.BOARD, front=p.BOARD)
        eventually(lambda: board.outer() == place, "the board comes back at its place and size",
                   detail=lambda: f"{board.outer()} against {place}")
        check(not board.maximised(), "it is not maximised")
        s.screenshot("normal-board-back")

    def test_hint_button_brings_back_the_minimised_hint(self):
        s = self.s
        p.press_hint_button(s)
        hint = s.window(p.HINT)
        first = hint.outer()
        moved = (first[0] + 160 if first[0] < 1000 else first[0] - 160, first[1] + 90)
        hint.drag_to(*moved)
        place = hint.outer()
        minimise(s, hint)
        s.expect(p.states("shown", "absent", "hidden"), active=p.BOARD)
        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT, front=p.HINT)
        eventually(lambda: hint.outer() == place, "the hint window comes back where it was",
                   detail=hint.outer)
        check("_NET_WM_STATE_HIDDEN" not in hint.net_state(), "it is no longer iconic")
        s.screenshot("hint-back")


if __name__ == "__main__":
    harness.main()
