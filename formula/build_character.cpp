#include "formula/build.h"
#include "formula/characters.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

namespace formula::build {

namespace {

Edge edgeOf(const Item& item, SignRole role)
{
    switch (role) {
    case SignRole::Binary:
        return Edge::Binary;
    case SignRole::Unary:
        return Edge::Unary;
    case SignRole::Leading:
        return Edge::Leading;
    case SignRole::NotASign:
        break;
    }
    if (isRelation(item.ch))
        return Edge::Relation;
    if (item.ch == chars::kComma || item.ch == chars::kSemicolon)
        return Edge::Punctuation;
    return Edge::Ordinary;
}

} // namespace

Fragment character(Builder& b, const Item& item, SignRole role)
{
    Fragment f = b.begin();
    const ClassStyle style = styleOf(item.cls);
    const Unit advance = advanceOf(item.ch, item.size);
    TextRun run;
    run.text.assign(1, item.ch);
    run.cls = item.cls;
    run.face = style.face;
    run.style = style.style;
    run.size = emOf(item.size);
    run.advance = advance;
    b.addRun(std::move(run));

    const Edge edge = edgeOf(item, role);
    f.width = advance;
    f.top = atSize(kLine.characterReach, item.size);
    f.left = Side{edge, inkLeftOf(item.ch, item.size), item.cls, item.ch};
    f.right = Side{edge, inkRightOf(item.ch, item.size), item.cls, item.ch};
    b.end(f);
    return f;
}

} // namespace formula::build
