#include "documents/pictures.h"

namespace documents {

Drawing boardDocumentDrawing(const Document& d)
{
    // The question and answer formulas come in later; until then the back
    // colour shows alone.
    return emptyDrawing(d);
}

} // namespace documents
