"""The board's formulas on the real screen: each question document shows dark
formula ink inside its formula box and nothing else, and each answer document
shows its answer left of the blank button that lies over its right end."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check, dark  # noqa: E402


def grown(edges, by=1):
    x0, y0, x1, y1 = edges
    return x0 - by, y0 - by, x1 + by, y1 + by


def on_back(name):
    """A predicate: the pixel is the document's back colour."""
    return harness.near(p.control("Form1", name).back, 6)


class Formulas(harness.SessionTest):
    def test_question_documents_show_their_formula_inside_its_box_only(self):
        s = self.s
        surf, shot = p.board_at_rest(s, "formulas")
        for cell in p.cells():
            name, box = cell.document, cell.box  # the formula box, from the visible area's corner
            area = p.inside(p.rect("Form1", name))
            back = on_back(name)
            x0, y0, x1, y1 = surf.rect_twips(*area)
            bx0, by0, bx1, by1 = grown(surf.rect_twips(area[0] + box[0], area[1] + box[1], box[2], box[3]))
            outside = [(x, y) for y in range(y0, y1) for x in range(x0, x1)
                       if not (bx0 <= x < bx1 and by0 <= y < by1) and not back(shot.pixel(x, y))]
            check(not outside, f"{name} draws nothing outside its formula box",
                  f"{len(outside)} pixels, first {outside[:1]}")
            ink = shot.count(bx0, by0, bx1, by1, dark)
            area_px = (bx1 - bx0) * (by1 - by0)
            check(ink > area_px // 40, f"{name} shows dark formula ink in its box", f"{ink} of {area_px} pixels")

    def test_answer_documents_show_their_answer_left_of_the_blank_button(self):
        s = self.s
        surf, shot = p.board_at_rest(s, "answers")
        for answer in p.blank_answers():
            name = answer.document
            x0, y0, x1, y1 = surf.rect_twips(*p.inside(p.rect("Form1", name)))
            bx0 = surf.rect_twips(*p.rect("Form1", answer.button))[0]
            ink = shot.count(x0, y0, min(x1, bx0), y1, dark)
            check(ink > 40, f"{name} shows its answer left of the button", f"{ink} dark pixels")
            # The column just left of the button is clear: the button cuts nothing off.
            edge = shot.count(bx0 - 2, y0, bx0, y1, dark)
            check(edge == 0, f"{name}'s answer ends before the button", f"{edge} dark pixels at its edge")


if __name__ == "__main__":
    harness.main()
