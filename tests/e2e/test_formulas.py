"""The board's formulas on the real screen: each question document shows dark
formula ink inside its formula box and nothing else, and each answer document
shows its answer left of the blank button that lies over its right end."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check, dark  # noqa: E402

BUTTON_FACE = (212, 208, 200)  # the Windows style's button face
BORDER = 30  # twips of the sunken edge inside each document's rectangle

# Question documents: rectangle on the board, then the formula box in twips
# from the top left corner of the visible area.
QUESTIONS = {
    "OLE2": ((120, 720, 2055, 1095), (0, 0, 1440, 555)),
    "OLE3": ((2160, 720, 1935, 1065), (0, 0, 1440, 540)),
    "OLE34": ((4080, 720, 2055, 1095), (0, 0, 1806, 502)),
    "OLE4": ((6120, 720, 2055, 1095), (70, 140, 1806, 518)),
    "OLE5": ((120, 2280, 2055, 1215), (0, 0, 1701, 522)),
    "OLE6": ((2160, 2280, 1935, 1215), (0, 0, 1613, 435)),
    "OLE7": ((4080, 2280, 2055, 1215), (0, 0, 1986, 360)),
    "OLE8": ((6120, 2280, 2055, 1215), (0, 0, 1625, 474)),
    "OLE9": ((120, 3960, 2055, 1215), (120, 70, 1625, 513)),
    "OLE10": ((2160, 3960, 1935, 1215), (120, 0, 1626, 476)),
    "OLE11": ((4080, 3960, 2055, 1215), (0, 70, 1805, 432)),
    "OLE12": ((6120, 3960, 2055, 1215), (60, 0, 1914, 380)),
    "OLE25": ((120, 5610, 2055, 1215), (0, 0, 1625, 457)),
    "OLE26": ((2160, 5610, 1935, 1215), (0, 0, 1626, 447)),
    "OLE27": ((4080, 5610, 2055, 1215), (0, 0, 1626, 499)),
    "OLE28": ((6120, 5640, 2055, 1215), (0, 0, 1086, 718)),
}

# Answer documents: rectangle, and the blank button over its right end.
ANSWERS = {
    "OLE14": ((12000, 5040, 1695, 615), (13680, 5040, 735, 615)),
    "OLE15": ((12000, 4320, 1725, 585), (13680, 4320, 735, 615)),
    "OLE16": ((11970, 2130, 1815, 615), (13680, 2160, 735, 615)),
    "OLE17": ((9450, 5730, 1815, 615), (11160, 5760, 735, 615)),
}


def visible(rect):
    left, top, width, height = rect
    return left + BORDER, top + BORDER, width - 2 * BORDER, height - 2 * BORDER


def grown(edges, by=1):
    x0, y0, x1, y1 = edges
    return x0 - by, y0 - by, x1 + by, y1 + by


def face(pixel):
    return harness.near(BUTTON_FACE, 6)(pixel)


class Formulas(harness.SessionTest):
    def test_question_documents_show_their_formula_inside_its_box_only(self):
        s = self.s
        surf = p.surface(s)
        s.park_mouse()
        shot = s.screenshot("formulas")
        for name, (rect, box) in QUESTIONS.items():
            area = visible(rect)
            x0, y0, x1, y1 = surf.rect_twips(*area)
            bx0, by0, bx1, by1 = grown(surf.rect_twips(area[0] + box[0], area[1] + box[1], box[2], box[3]))
            outside = [(x, y) for y in range(y0, y1) for x in range(x0, x1)
                       if not (bx0 <= x < bx1 and by0 <= y < by1) and not face(shot.pixel(x, y))]
            check(not outside, f"{name} draws nothing outside its formula box",
                  f"{len(outside)} pixels, first {outside[:1]}")
            ink = shot.count(bx0, by0, bx1, by1, dark)
            area_px = (bx1 - bx0) * (by1 - by0)
            check(ink > area_px // 40, f"{name} shows dark formula ink in its box", f"{ink} of {area_px} pixels")

    def test_answer_documents_show_their_answer_left_of_the_blank_button(self):
        s = self.s
        surf = p.surface(s)
        s.park_mouse()
        shot = s.screenshot("answers")
        for name, (rect, button) in ANSWERS.items():
            x0, y0, x1, y1 = surf.rect_twips(*visible(rect))
            bx0 = surf.rect_twips(*button)[0]
            ink = shot.count(x0, y0, min(x1, bx0), y1, dark)
            check(ink > 40, f"{name} shows its answer left of the button", f"{ink} dark pixels")
            # The column just left of the button is clear: the button cuts nothing off.
            edge = shot.count(bx0 - 2, y0, bx0, y1, dark)
            check(edge == 0, f"{name}'s answer ends before the button", f"{edge} dark pixels at its edge")


if __name__ == "__main__":
    harness.main()
