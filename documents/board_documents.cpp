#include "content/board_content.h"
#include "documents/pictures.h"
#include "toolkit/units.h"

#include <QString>

namespace documents {

namespace {

// Text of the answer documents: Times New Roman, 12 pt, regular, black.
constexpr double kTextEmTwips = 12.0 * toolkit::kTwipsPerPoint;
constexpr int kCyrillicCharset = 204;

// Times New Roman's advance widths, in ems, for the characters the answer
// texts use; Liberation Serif has the same widths (2048 units to the em).
struct Advance {
    char16_t ch;
    double em;
};
constexpr Advance kAdvances[] = {
    {u' ', 512.0 / 2048}, {u'6', 1024.0 / 2048}, {u'9', 1024.0 / 2048}, {u'и', 1096.0 / 2048},
};

double advanceEm(char16_t ch)
{
    for (const auto& a : kAdvances)
        if (a.ch == ch)
            return a.em;
    // Digits share one width; anything else would be a new text in the table.
    return 0.5;
}

// Twips of the picture per logical unit, x and y apart, as the extent is
// stretched onto the natural size.
struct Scale {
    double x, y;
};

Scale twipsPerUnit(const Document& d)
{
    return {toolkit::hundredthsMmToTwips(d.naturalHundredths.width) / d.extent.width,
            toolkit::hundredthsMmToTwips(d.naturalHundredths.height) / d.extent.height};
}

QRectF boxOf(const content::TwipsBox& b) { return QRectF(b.left, b.top, b.width, b.height); }

TextRun answerText(const Document& d, const content::BlankAnswer& a)
{
    const Scale s = twipsPerUnit(d);
    TextRun run;
    run.face = "Times New Roman";
    run.height = kTextEmTwips / s.y;
    run.charset = kCyrillicCharset;
    run.colour = Qt::black;
    run.origin = QPointF(a.textLeft / s.x, a.textBaseline / s.y);
    run.text = QString::fromUtf8(a.text.data(), qsizetype(a.text.size()));
    for (const QChar c : run.text)
        run.advances.push_back(advanceEm(c.unicode()) * kTextEmTwips / s.x);
    return run;
}

} // namespace

Drawing boardDocumentDrawing(const Document& d)
{
    Drawing drawing = emptyDrawing(d);
    if (const auto* q = content::findQuestion(d.control)) {
        // Everything else in a question document is blank space.
        drawing.add(formulaBox(q->document, boxOf(q->box)));
    } else if (const auto* a = content::findAnswer(d.control)) {
        if (!a->text.empty())
            drawing.add(answerText(d, *a));
        drawing.add(formulaBox(a->document, boxOf(a->box)));
    }
    return drawing;
}

} // namespace documents
