#pragma once

#include "content/pictures.h"

#include <span>

namespace content::clipart {

// The decorative drawing's shapes in painting order, as written at build time
// by tools/clipart into the generated clipart_shapes.cpp; the program reads
// them through clipArtShapes().
std::span<const ClipArtShape> shapes();

} // namespace content::clipart
