// Writes the design tables the end-to-end scripts check the screen against,
// as JSON, so that the scripts type no rectangle, colour or caption of their own:
//   design_dump <output.json>
// Colours are resolved to RGB as the program resolves them, so it runs on a
// QApplication with the program's platform set-up (the offscreen platform will do).

#include "board/layout.h"
#include "content/board_content.h"
#include "content/hint_card.h"
#include "documents/catalogue.h"
#include "help_windows/designs.h"
#include "toolkit/controls.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstdio>
#include <string_view>

namespace {

using namespace toolkit;

// The length is passed along because a string_view need not end in a zero; the bytes are read as
// UTF-8.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString text(std::u16string_view s) { return QStringView(s).toString(); }

// Red, green, blue, each from 0 to 255; alpha is left out.
QJsonArray rgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }
QJsonArray rgb(Colour c) { return rgb(resolve(c)); }

// Left, top, width, height, in twips. A reader gets the right edge by adding the first and third
// numbers.
QJsonArray rect(const TwipsRect& r) { return {r.left, r.top, r.width, r.height}; }
QJsonArray point(const TwipsPoint& p) { return {p.x, p.y}; }

const char* kindName(ControlKind k)
{
    switch (k) {
    case ControlKind::Label: return "Label";
    case ControlKind::Line: return "Line";
    case ControlKind::Image: return "Image";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::PushButton: return "PushButton";
    case ControlKind::Document: return "Document";
    }
    // Reached only by a value that none of the cases covers; a new kind needs its own case or it
    // is written as "?".
    return "?";
}

// The size is in points, but line_height is in pixels, as the toolkit measures it for this font.
QJsonObject font(const FontSpec& f)
{
    return {{"face", f.face},       {"points", f.points},   {"weight", f.weight},
            {"italic", f.italic},   {"charset", f.charset}, {"line_height", lineHeightPixels(f)}};
}

// The control with the toolkit's defaults filled in: what the screen shows.
QJsonObject control(const ControlSpec& c)
{
    // Colours, border and font come from the resolved control; name, kind, caption and tab index
    // are taken straight from the design.
    const ResolvedControl r = resolveDefaults(c);
    QJsonObject o{{"name", c.name},
                  {"kind", kindName(c.kind)},
                  {"caption", text(c.caption)},
                  {"back", rgb(r.back)},
                  {"fore", rgb(r.fore)},
                  {"border", r.border == Border::FixedSingle ? "FixedSingle" : "None"},
                  {"font", font(r.font)},
                  {"tab_index", c.tabIndex}};
    // A line is placed by its two end points and has no "rect", so readers must look at "kind"
    // before asking for either.
    if (c.kind == ControlKind::Line) {
        o["ends"] = QJsonArray{point(c.from), point(c.to)};
        o["line_width"] = c.lineWidth;
    } else {
        o["rect"] = rect(c.rect);
    }
    return o;
}

QJsonObject window(const WindowSpec& w)
{
    QJsonArray menus;
    for (const MenuSpec& m : w.menus) {
        QJsonArray items;
        for (const MenuItemSpec& i : m.items)
            items.append(QJsonObject{{"name", i.name}, {"caption", text(i.caption)}});
        menus.append(QJsonObject{{"name", m.name}, {"caption", text(m.caption)}, {"items", items}});
    }
    // Controls keep the order of the design, so a script can rely on their positions in the array.
    QJsonArray controls;
    for (const ControlSpec& c : w.controls)
        controls.append(control(c));
    return {{"name", w.name},
            {"caption", text(w.caption)},
            {"client", QJsonArray{w.client.width, w.client.height}},
            {"back", rgb(w.back)},
            {"menus", menus},
            {"controls", controls}};
}

QJsonObject systemColours()
{
    struct Named {
        const char* name;
        Colour colour;
    };
    // The table holds colours that are still unresolved; the loop below turns them into RGB at run
    // time, after the platform is set up.
    constexpr Named kNamed[] = {
        {"WindowBackground", syscolour::WindowBackground}, {"HighlightText", syscolour::HighlightText},
        {"ButtonFace", syscolour::ButtonFace},             {"ButtonShadow", syscolour::ButtonShadow},
        {"ButtonText", syscolour::ButtonText},
    };
    QJsonObject o;
    for (const Named& n : kNamed)
        o[n.name] = rgb(n.colour);
    return o;
}

// Measured on a document control, the kind the scripts look inside of.
int fixedSingleBorderPixels()
{
    // Large enough to have an inside, and without a picture, since only the border is wanted. The
    // left edge of the visible area, in pixels, is the border's thickness.
    const ControlSpec probe{.name = "probe", .kind = ControlKind::Document, .rect = {0, 0, 600, 600},
                            .border = Border::FixedSingle};
    const DocumentControl control(probe, nullptr, nullptr);
    return control.visibleArea().left();
}

QJsonArray cells()
{
    // One object for each cell, in the order of the content table; "box" has the same layout and
    // unit as other rectangles.
    QJsonArray a;
    for (const content::QuestionCell& c : content::questionCells())
        a.append(QJsonObject{{"row", c.row},
                             {"column", c.column},
                             {"label", text(c.label)},
                             {"check_box", text(c.checkBox)},
                             {"document", text(c.document)},
                             {"button", text(c.button)},
                             {"box", rect(c.box)}});
    return a;
}

QJsonArray blankAnswers()
{
    QJsonArray a;
    for (const content::BlankAnswer& b : content::blankAnswers())
        a.append(QJsonObject{{"button", text(b.button)}, {"document", text(b.document)}});
    return a;
}

QJsonObject hintCard()
{
    QJsonArray lines, runs, formulas;
    for (const content::HintLine& l : content::hintLines())
        lines.append(QJsonObject{{"text", text(l.text)},
                                 {"baseline", l.baseline},
                                 {"colour", rgb(QColor::fromRgb(l.style->colour))}});
    for (const content::HintRun& r : content::hintRuns())
        runs.append(QJsonObject{{"line", r.line}, {"text", text(r.text)}, {"left", r.left}});
    for (const content::HintFormula& f : content::hintFormulas())
        formulas.append(QJsonObject{{"id", f.id}, {"line", f.line}, {"box", rect(f.box)}});
    const content::HintBrace& brace = content::hintBrace();
    // The pen width is turned from points into twips to match the bounds: half a point is written
    // as 10.
    return {{"lines", lines},
            {"runs", runs},
            {"formulas", formulas},
            {"brace", QJsonObject{{"bounds", rect(brace.bounds)}, {"pen", brace.penPoints * kTwipsPerPoint}}}};
}

// Natural sizes in twips.
QJsonArray documentSizes()
{
    // Converted but not rounded here, so a size need not be a whole number of twips.
    QJsonArray a;
    for (const documents::Document& d : documents::catalogue())
        a.append(QJsonObject{{"window", d.window},
                             {"control", d.control},
                             {"natural", QJsonArray{hundredthsMmToTwips(d.naturalHundredths.width),
                                                    hundredthsMmToTwips(d.naturalHundredths.height)}}});
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the argument count is checked, because QApplication removes the options it
    // knows from argc and argv. With "-platform offscreen out.json" only the output path is left,
    // and argc is 2.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: design_dump <output.json>\n");
        return 2;
    }
    // Has to run before the tables are built, since they resolve colours and measure fonts on the
    // way.
    initialisePlatform(app);

    // Keyed by window name, so two designs of the same name would leave only the later one.
    QJsonObject windows;
    for (const WindowSpec* w : {&board::form1Design(), &help_windows::form2Design(), &help_windows::form3Design()})
        windows[w->name] = window(*w);
    const QJsonObject design{
        {"windows", windows},
        {"colours", systemColours()},
        {"fixed_single_border", fixedSingleBorderPixels()},
        {"cells", cells()},
        {"blank_answers", blankAnswers()},
        {"hint_card", hintCard()},
        {"documents", documentSizes()},
    };

    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed run leaves
    // an earlier output as it was.
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    // Each step runs only if the one before it worked, and the first failure ends in exit code 1;
    // wrong usage gives 2.
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(design).toJson()) < 0 || !out.commit()) {
        std::fprintf(stderr, "design_dump: cannot write %s: %s\n", argv[1], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
