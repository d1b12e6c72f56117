/*
 * Lays out one character as a single text run, taking face and style from its class and recording
 * its ink gaps on both sides for the spacing around it.
 */
#include "formula/build.h"
#include "formula/characters.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

namespace formula::build {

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

    f.width = advance;
    // The reach depends on the size alone: a comma counts as tall as a digit.
    f.top = atSize(kLine.characterReach, item.size);
    f.left = Side{Edge::Character, inkLeftOf(item.ch, item.size), item.cls, item.ch, role};
    f.right = Side{Edge::Character, inkRightOf(item.ch, item.size), item.cls, item.ch, role};
    b.end(f);
    return f;
}

} // namespace formula::build
