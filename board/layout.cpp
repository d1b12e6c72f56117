/*
 * Describes the board window as constant data and has the compiler check that the names in the
 * content tables match it. A grid cell is a bordered label, a check box and a document, and
 * pressAnswer hides all three when the answer is right. OLE1 spans the grid and comes after the
 * cells' documents in the list, so it lies beneath them and shows where a cell has been hidden.
 * Handlers and content find controls by name, so a name changed here must change there too.
 */
#include "board/layout.h"

#include "content/board_content.h"

#include <array>
#include <string_view>

namespace board {

namespace {

using enum toolkit::ControlKind;
using toolkit::Border::FixedSingle;
using toolkit::Alignment::Centre;
// Back colour of the documents in the cells and beside the blank buttons. OLE1 and OLE13 name no
// back colour and keep the default.
constexpr toolkit::Colour kButtonFace = toolkit::syscolour::ButtonFace;
// Colour of the four Line1 lines, which frame the grid from (120, 720) to (8160, 7440). They meet
// at the corners, so moving one side means changing the ends of its two neighbours.
constexpr toolkit::Colour kButtonShadow = toolkit::syscolour::ButtonShadow;

// The padding in kTitleCaption depends on this font: another face or size changes how many spaces
// fill the first line, and so where the title word lands. Label18 starts at -360 and is 975 high,
// so it ends at 615, which leaves 105 twips above the grid's top at 720.
constexpr toolkit::FontSpec kTitleFont{"Bookman Old Style", 20.25, 600, true, 204};
// For Label17, which has no caption in the design and gets one from pressAnswer. Both verdicts
// must fit its width of 8175 twips, so the longer one, kWrong, limits the size.
constexpr toolkit::FontSpec kVerdictFont{"MS Sans Serif", 41.25, 700, true, 204};
// Command17 is the one button with a font of its own; the answer buttons use the default.
constexpr toolkit::FontSpec kCommand17Font{"Bookman Old Style", 14.25, 300, true, 204};

// 74 spaces fill the title label's first line, so the title word stands on
// its second line, the only one that shows below the menu bar.
constexpr const char* kTitleCaption =
    "                                                                          Зимбарет";

// The names are the keys that Program passes to onClick: "help" leads to the help window and
// "Exit" ends the program. The captions are the text shown, and no handler depends on them.
constexpr std::array kMenuItems{
    toolkit::MenuItemSpec{"help", "Справка"},
    toolkit::MenuItemSpec{"Exit", "Выход"},
};
// Constants at namespace scope, so the description in form1Design can refer to them for as long as
// the program runs.
constexpr std::array kMenus{toolkit::MenuSpec{"files", "Файл", kMenuItems}};

// Design order, which is the stacking order from the top: first the controls
// that own a window, then the labels and lines painted on the window.
constexpr toolkit::ControlSpec kControls[] = {
    {.name = "Check16", .kind = CheckBox, .rect = {7800, 7080, 255, 255}, .tabIndex = 36},
    {.name = "Check15", .kind = CheckBox, .rect = {5760, 7080, 255, 255}, .tabIndex = 35},
    {.name = "Check14", .kind = CheckBox, .rect = {3720, 7080, 255, 255}, .tabIndex = 34},
    {.name = "Check13", .kind = CheckBox, .rect = {1800, 7080, 255, 255}, .tabIndex = 33},
    {.name = "Check12", .kind = CheckBox, .rect = {7800, 5400, 255, 255}, .tabIndex = 32},
    {.name = "Check11", .kind = CheckBox, .rect = {5760, 5400, 255, 255}, .tabIndex = 31},
    {.name = "Check10", .kind = CheckBox, .rect = {3720, 5400, 255, 255}, .tabIndex = 30},
    {.name = "Check9", .kind = CheckBox, .rect = {1800, 5400, 255, 255}, .tabIndex = 29},
    {.name = "Check8", .kind = CheckBox, .rect = {7800, 3600, 255, 255}, .tabIndex = 28},
    {.name = "Check7", .kind = CheckBox, .rect = {5760, 3600, 255, 255}, .tabIndex = 27},
    {.name = "Check6", .kind = CheckBox, .rect = {3720, 3600, 255, 255}, .tabIndex = 26},
    {.name = "Check5", .kind = CheckBox, .rect = {1800, 3600, 255, 255}, .tabIndex = 25},
    {.name = "Check4", .kind = CheckBox, .rect = {7800, 1920, 255, 255}, .tabIndex = 24},
    {.name = "Check3", .kind = CheckBox, .rect = {5760, 1920, 255, 255}, .tabIndex = 23},
    {.name = "Check2", .kind = CheckBox, .rect = {3720, 1920, 255, 255}, .tabIndex = 22},
    {.name = "Check1", .kind = CheckBox, .rect = {1800, 1920, 255, 255}, .tabIndex = 21},
    {.name = "Command17", .kind = PushButton, .rect = {4440, 9240, 3855, 615}, .caption = "Справка", .font = kCommand17Font, .tabIndex = 19},
    {.name = "Command16", .kind = PushButton, .rect = {12000, 5760, 2415, 615}, .caption = "-10 и 4", .tabIndex = 15},
    {.name = "Command15", .kind = PushButton, .rect = {13680, 5040, 735, 615}, .tabIndex = 14},
    {.name = "Command14", .kind = PushButton, .rect = {13680, 4320, 735, 615}, .tabIndex = 13},
    {.name = "Command12", .kind = PushButton, .rect = {12000, 2880, 2415, 615}, .caption = "6", .tabIndex = 11},
    {.name = "Command11", .kind = PushButton, .rect = {13680, 2160, 735, 615}, .tabIndex = 10},
    {.name = "Command10", .kind = PushButton, .rect = {12000, 1440, 2415, 615}, .caption = "1 и 3", .tabIndex = 9},
    {.name = "Command9", .kind = PushButton, .rect = {12000, 720, 2415, 615}, .caption = "-3 и 3", .tabIndex = 8},
    {.name = "Command8", .kind = PushButton, .rect = {11160, 5760, 735, 615}, .tabIndex = 7},
    {.name = "Command7", .kind = PushButton, .rect = {9480, 5040, 2415, 615}, .caption = "1 и 6", .tabIndex = 6},
    {.name = "Command6", .kind = PushButton, .rect = {9480, 4320, 2415, 615}, .caption = "1,5", .tabIndex = 5},
    {.name = "Command5", .kind = PushButton, .rect = {9480, 3600, 2415, 615}, .caption = "-4 и 2", .tabIndex = 4},
    {.name = "Command4", .kind = PushButton, .rect = {9480, 2880, 2415, 615}, .caption = "-1 и 4", .tabIndex = 3},
    {.name = "Command3", .kind = PushButton, .rect = {9480, 2160, 2415, 615}, .caption = "нет корней", .tabIndex = 2},
    {.name = "Command2", .kind = PushButton, .rect = {9480, 1440, 2415, 615}, .caption = "-5; -4; 0; 1", .tabIndex = 1},
    {.name = "Command1", .kind = PushButton, .rect = {9480, 720, 2415, 615}, .caption = "1", .tabIndex = 0},
    {.name = "Command13", .kind = PushButton, .rect = {12000, 3600, 2415, 615}, .caption = "0,8", .tabIndex = 12},
    {.name = "OLE17", .kind = Document, .rect = {9450, 5730, 1815, 615}, .back = kButtonFace, .tabIndex = 72},
    {.name = "OLE16", .kind = Document, .rect = {11970, 2130, 1815, 615}, .back = kButtonFace, .tabIndex = 71},
    {.name = "OLE14", .kind = Document, .rect = {12000, 5040, 1695, 615}, .back = kButtonFace, .tabIndex = 70},
    {.name = "OLE13", .kind = Document, .rect = {9690, 6810, 4455, 2175}, .tabIndex = 69},
    {.name = "OLE28", .kind = Document, .rect = {6120, 5640, 2055, 1215}, .back = kButtonFace, .tabIndex = 38},
    {.name = "OLE27", .kind = Document, .rect = {4080, 5610, 2055, 1215}, .back = kButtonFace, .tabIndex = 39},
    {.name = "OLE26", .kind = Document, .rect = {2160, 5610, 1935, 1215}, .back = kButtonFace, .tabIndex = 40},
    {.name = "OLE25", .kind = Document, .rect = {120, 5610, 2055, 1215}, .back = kButtonFace, .tabIndex = 41},
    {.name = "OLE12", .kind = Document, .rect = {6120, 3960, 2055, 1215}, .back = kButtonFace, .tabIndex = 42},
    {.name = "OLE11", .kind = Document, .rect = {4080, 3960, 2055, 1215}, .back = kButtonFace, .tabIndex = 43},
    {.name = "OLE10", .kind = Document, .rect = {2160, 3960, 1935, 1215}, .back = kButtonFace, .tabIndex = 44},
    {.name = "OLE9", .kind = Document, .rect = {120, 3960, 2055, 1215}, .back = kButtonFace, .tabIndex = 45},
    {.name = "OLE8", .kind = Document, .rect = {6120, 2280, 2055, 1215}, .back = kButtonFace, .tabIndex = 46},
    {.name = "OLE7", .kind = Document, .rect = {4080, 2280, 2055, 1215}, .back = kButtonFace, .tabIndex = 47},
    {.name = "OLE6", .kind = Document, .rect = {2160, 2280, 1935, 1215}, .back = kButtonFace, .tabIndex = 48},
    {.name = "OLE5", .kind = Document, .rect = {120, 2280, 2055, 1215}, .back = kButtonFace, .tabIndex = 49},
    {.name = "OLE4", .kind = Document, .rect = {6120, 720, 2055, 1095}, .back = kButtonFace, .tabIndex = 50},
    {.name = "OLE34", .kind = Document, .rect = {4080, 720, 2055, 1095}, .back = kButtonFace, .tabIndex = 37},
    {.name = "OLE3", .kind = Document, .rect = {2160, 720, 1935, 1065}, .back = kButtonFace, .tabIndex = 51},
    {.name = "OLE2", .kind = Document, .rect = {120, 720, 2055, 1095}, .back = kButtonFace, .tabIndex = 52},
    {.name = "OLE1", .kind = Document, .rect = {90, 690, 8055, 6735}, .tabIndex = 20},
    {.name = "OLE15", .kind = Document, .rect = {12000, 4320, 1725, 585}, .back = kButtonFace, .tabIndex = 17},
    {.name = "Label13", .kind = Label, .rect = {6120, 720, 2055, 1575}, .border = FixedSingle, .tabIndex = 68},
    {.name = "Label3", .kind = Label, .rect = {4080, 2280, 2055, 1695}, .border = FixedSingle, .tabIndex = 67},
    {.name = "Label1", .kind = Label, .rect = {120, 720, 2055, 1575}, .border = FixedSingle, .tabIndex = 66},
    {.name = "Label16", .kind = Label, .rect = {6120, 5640, 2055, 1815}, .border = FixedSingle, .tabIndex = 65},
    {.name = "Label15", .kind = Label, .rect = {6120, 3960, 2055, 1695}, .border = FixedSingle, .tabIndex = 64},
    {.name = "Label14", .kind = Label, .rect = {6120, 2280, 2055, 1695}, .border = FixedSingle, .tabIndex = 63},
    {.name = "Label12", .kind = Label, .rect = {4080, 5640, 2055, 1815}, .border = FixedSingle, .tabIndex = 62},
    {.name = "Label11", .kind = Label, .rect = {2160, 5640, 1935, 1815}, .border = FixedSingle, .tabIndex = 61},
    {.name = "Label10", .kind = Label, .rect = {120, 5640, 2055, 1815}, .border = FixedSingle, .tabIndex = 60},
    {.name = "Label9", .kind = Label, .rect = {4080, 3960, 2055, 1695}, .border = FixedSingle, .tabIndex = 59},
    {.name = "Label8", .kind = Label, .rect = {2160, 3960, 1935, 1695}, .border = FixedSingle, .tabIndex = 58},
    {.name = "Label7", .kind = Label, .rect = {120, 3960, 2055, 1695}, .border = FixedSingle, .tabIndex = 57},
    {.name = "Label6", .kind = Label, .rect = {4080, 720, 2055, 1575}, .border = FixedSingle, .tabIndex = 56},
    {.name = "Label5", .kind = Label, .rect = {2160, 2280, 1935, 1695}, .border = FixedSingle, .tabIndex = 55},
    {.name = "Label4", .kind = Label, .rect = {120, 2280, 2055, 1695}, .border = FixedSingle, .tabIndex = 54},
    {.name = "Label2", .kind = Label, .rect = {2160, 720, 1935, 1575}, .border = FixedSingle, .tabIndex = 53},
    {.name = "Label18", .kind = Label, .rect = {4440, -360, 8415, 975}, .caption = kTitleCaption, .back = 0x00FF8080, .fore = 0x00400000, .font = kTitleFont, .tabIndex = 18},
    {.name = "Line1(3)", .kind = Line, .from = {120, 720}, .to = {8160, 720}, .lineWidth = 3, .fore = kButtonShadow},
    {.name = "Line1(2)", .kind = Line, .from = {120, 720}, .to = {120, 7440}, .lineWidth = 3, .fore = kButtonShadow},
    {.name = "Line1(1)", .kind = Line, .from = {120, 7440}, .to = {8160, 7440}, .lineWidth = 3, .fore = kButtonShadow},
    {.name = "Line1(0)", .kind = Line, .from = {8160, 720}, .to = {8160, 7440}, .lineWidth = 3, .fore = kButtonShadow},
    {.name = "Label17", .kind = Label, .rect = {120, 7800, 8175, 1335}, .border = FixedSingle, .alignment = Centre, .font = kVerdictFont, .tabIndex = 16},
};

// Whether the design has a control of this name and kind, with or without a caption as asked. The
// caption must match both ways: with `captioned` left false, a control that has one is refused.
// For "Command16" as a PushButton with `captioned` true the result is true, as its caption is "-10
// и 4"; for "Command15", which has none, the same question gives false.
constexpr bool isControl(std::string_view name, toolkit::ControlKind kind, bool captioned = false)
{
    // The first entry with the name decides; the search does not go on when its kind or caption
    // differs.
    for (const auto& c : kControls)
        if (name == c.name)
            return c.kind == kind && (*c.caption != '\0') == captioned;
    // A name that is not in the design fails the check just as a wrong kind does.
    return false;
}

// The content names the cells' controls and the answer documents; they are
// the board's own.
constexpr bool contentNamesTheBoardsControls()
{
    for (const auto& cell : content::questionCells()) {
        // A blank button has its answer in the document beside it, so its own caption must be
        // empty; any other cell button must carry the answer text. The third cell has Command14,
        // which is blank, so `!blank` asks for no caption. The first has Command4, so it asks for
        // one and finds "-1 и 4".
        const bool blank = content::isBlankButton(cell.button);
        // Label, box and document take the default and so must have no caption. Label18, for
        // example, would be refused as a cell label because it holds the title.
        if (!isControl(cell.label, Label) || !isControl(cell.checkBox, CheckBox) ||
            !isControl(cell.document, Document) || !isControl(cell.button, PushButton, !blank))
            return false;
    }
    // The answer documents, OLE14 to OLE17, belong to no cell, so the loop above does not reach
    // them.
    for (const auto& answer : content::blankAnswers())
        if (!isControl(answer.document, Document))
            return false;
    return true;
}
// Renaming or dropping a control in one table alone stops the build. Without this the mismatch
// would surface only at run time, where a failed operation in pressAnswer is fatal.
static_assert(contentNamesTheBoardsControls(),
              "each cell's label, box, document and button, and each answer document, stand in the layout; "
              "the blank buttons, and only they, have no caption");

} // namespace

// The one description of the board, shared by the program and the benchmarks. It is const, so a
// caller that wants a variant copies it first, as the start-up benchmark does to drop the
// controls.
const toolkit::WindowSpec& form1Design()
{
    // Initialised once, on the first call, so the returned reference stays valid while the program
    // runs. The design size of 15180 by 9780 twips is 1012 by 652 pixels at 96 dpi, where 15 twips
    // make a pixel.
    static const toolkit::WindowSpec spec{
        .name = "Form1",
        .caption = "Form1",
        .client = {15180, 9780},
        .back = 0x00FF8080,
        .startMaximised = true,
        .menus = kMenus,
        .controls = kControls,
    };
    return spec;
}

} // namespace board
