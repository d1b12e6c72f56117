"""Start-up, moving between the three windows, and the ways the program ends."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check, eventually  # noqa: E402


class StartUp(harness.SessionTest):
    def test_board_alone_maximised_and_active(self):
        board = p.board(self.s)
        self.s.expect({**p.states("shown", "absent", "absent"), p.HINT_DESIGN_TITLE: "absent"},
                      active=p.BOARD, front=p.BOARD)
        check(board.maximised(), "the board is maximised", board.net_state())
        check(self.s.managed_titles() == [p.BOARD], "no other window is shown",
              self.s.managed_titles())
        self.s.screenshot("start")


class HelpWindow(harness.SessionTest):
    def test_menu_item_swaps_board_for_help_and_button_swaps_back(self):
        s = self.s
        board = p.board(s)
        menu, items = p.open_file_menu(s)
        captions = [i.caption for i in p.file_menu().items]
        widths = [right - left for _, _, left, right in items]
        longest = max(range(len(captions)), key=lambda i: len(captions[i]))
        check(max(range(len(widths)), key=widths.__getitem__) == longest,
              f"the longest caption ({captions[longest]!r}) stands at place {longest + 1}", widths)
        p.click_item(s, items, "help")
        eventually(lambda: not menu.mapped(), "choosing an item closes the drop-down")
        s.expect(p.states("hidden", "shown", "absent"), active=p.HELP, front=p.HELP)
        help_ = s.window(p.HELP)
        check(help_.client()[2:] == harness.twips(*p.client("Form2")),
              "the help window's client area has its design size", help_.client())
        s.screenshot("help")

        p.press_return(s)
        s.expect(p.states("shown", "hidden", "absent"), active=p.BOARD, front=p.BOARD)
        check(board.maximised(), "the board comes back maximised", board.net_state())
        check(p.board(s) == board, "it is the same board window")

        p.choose(s, "help")
        s.expect(p.states("hidden", "shown", "absent"), active=p.HELP, front=p.HELP)
        check(s.window(p.HELP) == help_, "the second visit shows the same help window")

    def test_help_window_reopens_where_it_was_left(self):
        s = self.s
        p.choose(s, "help")
        help_ = s.window(p.HELP)
        place = (help_.outer()[0] + 120, help_.outer()[1] + 60)
        help_.drag_to(*place)
        p.press_return(s)
        s.expect(p.states("shown", "hidden", "absent"), active=p.BOARD)
        p.choose(s, "help")
        s.expect(p.states("hidden", "shown", "absent"), active=p.HELP)
        eventually(lambda: help_.outer()[:2] == place, "the help window opens where it was left",
                   detail=help_.outer)

    def test_board_comes_back_as_it_was(self):
        s = self.s
        surf = p.surface(s)
        check1 = p.rect("Form1", "Check1")
        x0, y0, _, y1 = surf.rect_twips(*check1)
        # The middle of the box drawn at the rectangle's left: the tick, clear of a focus frame.
        tick = (x0 + 4, (y0 + y1) // 2 - 2, x0 + 9, (y0 + y1) // 2 + 3)

        def ticked(shot):
            return shot.count(*tick, harness.dark) > 0

        check(not ticked(s.screenshot("unticked")), "Check1 starts unticked")
        surf.click_rect_twips(*check1)
        s.park_mouse()
        before = eventually(lambda: (lambda shot: ticked(shot) and shot)(s.capture()),
                            "a click ticks Check1")
        p.choose(s, "help")
        s.expect(p.states("hidden", "shown", "absent"), active=p.HELP)
        p.press_return(s)
        s.expect(p.states("shown", "hidden", "absent"), active=p.BOARD)
        s.park_mouse()
        after = s.screenshot("after-help")
        check(after.crop(*tick) == before.crop(*tick), "Check1 is still ticked")

    def test_close_box_hides_help_and_shows_board(self):
        s = self.s
        p.choose(s, "help")
        help_ = s.window(p.HELP)
        help_.close_box()
        s.expect(p.states("shown", "gone", "absent"), active=p.BOARD, front=p.BOARD)
        check(p.board(s).maximised(), "the board is maximised")
        check(s.running(), "the program keeps running")


class HintWindow(harness.SessionTest):
    def test_button_opens_one_hint_over_the_board_and_next_closes_it(self):
        s = self.s
        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT, front=p.HINT)
        hint = s.window(p.HINT)
        check(hint.client()[2:] == harness.twips(*p.client("Form3")),
              "the hint window's client area has its design size", hint.client())
        check(not s.windows(p.HINT_DESIGN_TITLE, mapped_only=False),
              "no window is titled 'Form3'")
        s.screenshot("hint")

        p.press_hint_button(s)  # again, while it is shown
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT, front=p.HINT)
        check(s.windows(p.HINT, mapped_only=False) == [hint], "it is still the one hint window",
              s.windows(p.HINT, mapped_only=False))

        p.click_board_surface(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.BOARD, front=p.BOARD)
        s.screenshot("board-over-hint")

        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT, front=p.HINT)

        p.press_next(s)
        s.expect(p.states("shown", "absent", "hidden"), active=p.BOARD, front=p.BOARD)
        s.screenshot("after-next")

    def test_hint_reopens_where_it_was_left(self):
        s = self.s
        p.press_hint_button(s)
        hint = s.window(p.HINT)
        first = hint.outer()[:2]
        moved = (first[0] + 160 if first[0] < 1000 else first[0] - 160, first[1] + 90)
        hint.drag_to(*moved)
        p.press_next(s)
        s.expect(p.states("shown", "absent", "hidden"), active=p.BOARD)
        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT)
        eventually(lambda: s.window(p.HINT).outer()[:2] == moved,
                   "the hint window opens where it was left", detail=s.window(p.HINT).outer)

    def test_close_box_removes_hint_and_the_next_one_is_new(self):
        s = self.s
        p.press_hint_button(s)
        hint = s.window(p.HINT)
        first = hint.outer()[:2]
        hint.drag_to(first[0] + 160 if first[0] < 1000 else first[0] - 160, first[1] + 90)
        hint.close_box()
        s.expect(p.states("shown", "absent", "gone"), active=p.BOARD, front=p.BOARD)
        check(s.running(), "the program keeps running")
        s.screenshot("hint-closed")

        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT, front=p.HINT)
        eventually(lambda: s.window(p.HINT).outer()[:2] == first,
                   "the next one opens where the first did", detail=s.window(p.HINT).outer)
        check(not s.windows(p.HINT_DESIGN_TITLE, mapped_only=False),
              "no window is titled 'Form3'")

    def test_hint_stays_on_screen_when_board_is_minimised(self):
        """The hint window has no owner, so it does not go with the board."""
        s = self.s
        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT)
        board = p.board(s)
        s.run("xdotool", "windowminimize", str(board.id))
        eventually(lambda: not board.mapped(), "the board can be minimised")
        s.expect(p.states("hidden", "absent", "shown"))
        s.screenshot("board-minimised")

    def test_help_and_hint_side_by_side(self):
        s = self.s
        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT)
        p.choose(s, "help")
        s.expect(p.states("hidden", "shown", "shown"), active=p.HELP, front=p.HELP)
        p.press_next(s)
        s.expect(p.states("shown", "shown", "hidden"), active=p.BOARD, front=p.BOARD)
        p.press_return(s)
        s.expect(p.states("shown", "hidden", "hidden"), active=p.BOARD, front=p.BOARD)


class Ending(harness.SessionTest):
    def all_three_shown(self):
        """Hint, then help (hides the board), then "Далее" (shows the board), then hint again."""
        s = self.s
        p.press_hint_button(s)
        s.window(p.HINT)
        p.choose(s, "help")
        s.expect(p.states("hidden", "shown", "shown"), active=p.HELP)
        p.press_next(s)
        s.expect(p.states("shown", "shown", "hidden"), active=p.BOARD)
        p.press_hint_button(s)
        s.expect(p.states("shown", "shown", "shown"), active=p.HINT)

    def test_exit_item_with_hint_shown(self):
        s = self.s
        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT)
        p.choose(s, "Exit")
        p.expect_ended(s)

    def test_exit_item_with_all_three_shown(self):
        self.all_three_shown()
        p.choose(self.s, "Exit")
        p.expect_ended(self.s)

    def test_board_close_box(self):
        p.board(self.s).close_box()
        p.expect_ended(self.s)

    def test_board_close_box_with_hint_shown(self):
        s = self.s
        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT)
        p.board(s).close_box()
        p.expect_ended(s)

    def test_board_close_box_with_all_three_shown(self):
        self.all_three_shown()
        p.board(self.s).close_box()
        p.expect_ended(self.s)


class Keyboard(harness.SessionTest):
    def ring(self, shot, button):
        """A button's edge, where its focus frame shows, without its caption."""
        x0, y0, x1, y1 = self.surf.rect_twips(*p.rect("Form1", button))
        return b"".join([shot.crop(x0, y0, x1, y0 + 6), shot.crop(x0, y1 - 6, x1, y1),
                         shot.crop(x0, y0, x0 + 6, y1), shot.crop(x1 - 6, y0, x1, y1)])

    def focused(self, button):
        """Drawn unlike Command12, a button of the same size far from the focus."""
        shot = self.s.capture()
        return self.ring(shot, button) != self.ring(shot, "Command12")

    def expect_focus(self, on, off, when):
        eventually(lambda: self.focused(on) and not self.focused(off),
                   f"{when}, {on} shows the focus and {off} does not")

    def setUp(self):
        super().setUp()
        self.surf = p.surface(self.s)
        self.s.park_mouse()

    def test_focus_starts_on_first_answer_button_and_tab_moves_it(self):
        self.expect_focus("Command1", "Command2", "at start")
        self.s.key("Tab")
        self.expect_focus("Command2", "Command1", "after Tab")
        self.s.screenshot("focus-after-tab")
        self.s.key("shift+Tab")
        self.expect_focus("Command1", "Command2", "after Shift+Tab")

    def test_focus_survives_a_visit_to_the_help_window(self):
        s = self.s
        self.expect_focus("Command1", "Command2", "at start")
        p.choose(s, "help")
        s.expect(p.states("hidden", "shown", "absent"), active=p.HELP)
        p.press_return(s)
        s.expect(p.states("shown", "hidden", "absent"), active=p.BOARD)
        s.park_mouse()
        s.screenshot("back-from-help")
        self.expect_focus("Command1", "Command2", "back from the help window")


if __name__ == "__main__":
    harness.main()
