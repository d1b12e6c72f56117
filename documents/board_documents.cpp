#include "content/board_content.h"
#include "documents/pictures.h"
#include "formula/metrics.h"
#include "toolkit/units.h"

#include <QString>

namespace documents {

namespace {

// Text of the answer documents: Times New Roman, 12 pt, regular, black.
constexpr double kTextEmTwips = 12.0 * toolkit::kTwipsPerPoint;
constexpr int kCyrillicCharset = 204;

QRectF boxOf(const content::TwipsBox& b) { return QRectF(b.left, b.top, b.width, b.height); }

TextRun answerText(const Document& d, const content::BlankAnswer& a)
{
    const TwipsToLogical s = TwipsToLogical::of(d);
    TextRun run;
    run.face = "Times New Roman";
    run.height = kTextEmTwips * s.y;
    run.charset = kCyrillicCharset;
    run.colour = Qt::black;
    run.origin = s.at(a.textLeft, a.textBaseline);
    run.text = QString::fromUtf8(a.text.data(), qsizetype(a.text.size()));
    // The design face's advances; the stand-in face has the same.
    for (const QChar c : run.text)
        run.advances.push_back(formula::designAdvanceEm(c.unicode()) * kTextEmTwips * s.x);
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
