#include "documents/pictures.h"

namespace documents {

Drawing hintDocumentDrawing(const Document& d)
{
    // The reference card comes in later.
    return emptyDrawing(d);
}

} // namespace documents
