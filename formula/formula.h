#pragma once

// The formula engine: parse the linear form, lay the tree out in its natural
// box at 100 %, draw the layout scaled into a formula box.
//
//   auto tree = formula::parse(u"|3 − 2x| = 5");       // ParseResult
//   auto laid = formula::layout(*tree, {1080, 400, 260});
//   formula::draw(painter, laid, {1080, 400, 260}, boxPx);
#include "formula/draw.h"
#include "formula/layout.h"
#include "formula/parser.h"
#include "formula/printer.h"
#include "formula/tree.h"

#include <QString>
#include <QStringView>
#include <type_traits>

namespace formula {

// For Qt strings; a u"" literal still goes to parse(std::u16string_view).
template <typename S>
    requires std::is_same_v<S, QString> || std::is_same_v<S, QStringView>
ParseResult parse(const S& text)
{
    return parse(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())));
}

} // namespace formula
