"""The answer check on the real screen: a ticked cell and its answer button
uncover the cell with "Верно"; a wrong button says "Не верно" and clears
every tick, and a cell whose hidden box was cleared stays wrong for good."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check, dark, eventually  # noqa: E402


def box(n):
    """The rectangle of check box n (Check1 .. Check16, row by row)."""
    return p.rect("Form1", f"Check{n}")


def answer_of(n):
    """The answer button bound to the cell of check box n."""
    return p.cell_of(check_box=f"Check{n}").button


class Board:
    """The board's surface, with what a person reads off it."""

    def __init__(self, s):
        self.s = s
        self.surf = p.surface(s)
        self.boxes = {n: box(n) for n in range(1, len(p.cells()) + 1)}
        verdict = p.control("Form1", "Label17")
        self.verdict_area = p.inside(verdict.rect)
        self.verdict_line = verdict.font.line_height
        s.park_mouse()
        shot = s.screenshot("start")
        # Every box is unticked at start; its dark pixels are the sunken frame.
        self.unticked = {n: self.dark_in(shot, r) for n, r in self.boxes.items()}

    def dark_in(self, shot, rect):
        x0, y0, x1, y1 = self.surf.rect_twips(*rect)
        return shot.count(x0, y0, x1, y1, dark)

    def tick(self, n):
        self.surf.click_rect_twips(*self.boxes[n])

    def press(self, button):
        before = self.verdict(self.s.capture())
        self.surf.click_rect_twips(*p.rect("Form1", button))
        self.s.park_mouse()
        return before

    def ticked(self, shot):
        """The boxes that show a tick mark: more ink than their frame alone."""
        return [n for n, r in self.boxes.items() if self.dark_in(shot, r) > self.unticked[n] + 5]

    def verdict(self, shot):
        """The ink of the verdict label: (x0, y0, x1, y1) absolute, or None."""
        ink = shot.ink(*self.surf.rect_twips(*self.verdict_area), dark)
        return ink[:4] if ink else None

    def wait_verdict(self, changed_from, what):
        value = eventually(lambda: (v := self.verdict(self.s.capture())) != changed_from and v,
                           what)
        shot = self.s.screenshot(what.split()[0])
        ink = self.verdict(shot)
        x0, y0, x1, _ = self.surf.rect_twips(*self.verdict_area)
        centre = (ink[0] + ink[2]) / 2
        check(abs(centre - (x0 + x1) / 2) <= 8, "the verdict is centred", f"ink {ink}, label {x0}..{x1}")
        check(ink[3] <= y0 + self.verdict_line, "on the label's first line", f"ink {ink}, top {y0}")
        return value, shot

    def photograph_at(self, shot, rect):
        """The photograph shows in rect: a covered cell there holds a handful of
        flat colours, the photograph many."""
        x0, y0, x1, y1 = self.surf.rect_twips(*rect)
        return len({px for row in shot.pixels(x0, y0, x1, y1) for px in row}) > 40


def width(ink):
    return ink[2] - ink[0]


class AnswerCheck(harness.SessionTest):
    def test_wrong_then_right(self):
        b = Board(self.s)
        check(b.verdict(self.s.capture()) is None, "the verdict label is empty at start")

        b.tick(2)
        b.tick(16)
        eventually(lambda: b.ticked(self.s.capture()) == [2, 16], "two boxes ticked",
                   detail=lambda: b.ticked(self.s.capture()))
        before = b.press(answer_of(11))  # a cell whose box is not ticked
        wrong, shot = b.wait_verdict(before, "wrong verdict shows")
        check(b.ticked(shot) == [], "no box is ticked after a wrong answer", b.ticked(shot))

        b.tick(1)
        eventually(lambda: b.ticked(self.s.capture()) == [1], "the box of cell (1, 1) ticked")
        before = b.press(answer_of(1))
        right, shot = b.wait_verdict(before, "right verdict shows")
        check(width(wrong) - width(right) > 40, "'Не верно' is the longer word, 'Верно' the shorter",
              f"wrong {width(wrong)} px, right {width(right)} px")
        document = p.rect("Form1", p.cell_of(check_box="Check1").document)
        check(b.photograph_at(shot, box(1)) and b.photograph_at(shot, p.inside(document)),
              "the cell's box and question document are gone, the photograph shows")

    def test_right_answer_keeps_the_other_ticks(self):
        b = Board(self.s)
        b.tick(1)
        b.tick(2)
        eventually(lambda: b.ticked(self.s.capture()) == [1, 2], "two boxes ticked")
        before = b.press(answer_of(1))
        _, shot = b.wait_verdict(before, "right verdict shows")
        check(b.ticked(shot) == [2], "the other ticked box stays ticked", b.ticked(shot))
        before = b.press(answer_of(2))
        eventually(lambda: b.photograph_at(self.s.capture(), box(2)), "its cell is uncovered too")

    def test_cleared_hidden_box_is_wrong_for_good(self):
        b = Board(self.s)
        b.tick(1)
        eventually(lambda: b.ticked(self.s.capture()) == [1], "the box of cell (1, 1) ticked")
        right, _ = b.wait_verdict(b.press(answer_of(1)), "right verdict shows")
        # A wrong answer clears every other box, the hidden one of cell (1, 1) too.
        wrong, _ = b.wait_verdict(b.press(answer_of(11)), "wrong verdict shows")
        for attempt in (1, 2):
            b.press(answer_of(1))
            self.s.park_mouse()
            shot = self.s.screenshot(f"again-{attempt}")
            ink = eventually(lambda: b.verdict(self.s.capture()), "a verdict shows")
            check(abs(width(ink) - width(wrong)) <= 2, f"press {attempt} of its button is wrong",
                  f"ink {width(ink)} px, wrong {width(wrong)}, right {width(right)}")
            check(b.photograph_at(shot, box(1)), "the cell stays uncovered")


if __name__ == "__main__":
    harness.main()
