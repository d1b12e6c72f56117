#pragma once

// Building blocks shared by the layout of each construct (one per file).
// A fragment is laid out around its own origin: x from its left advance edge,
// y upward from its baseline; the parent moves it into place.
#include "formula/layout.h"
#include "formula/spacing.h"

#include <cstddef>

namespace formula::build {

struct Fragment {
    Unit width = 0; // advance width; from its first to its last bar for an absolute value
    Unit top = 0;   // reach above the baseline (bars grow from it)
    Side left;
    Side right;
    std::size_t firstRun = 0, endRun = 0;
    std::size_t firstStroke = 0, endStroke = 0;
};

class Builder {
public:
    explicit Builder(Layout& out) : out_(out) {}

    // A line of items, spaced; its origin is its first item's.
    Fragment line(const Line& line, SizeLevel size, bool formulaStart);

    Fragment begin() const;
    void end(Fragment& f) const;
    void shift(const Fragment& f, Unit dx, Unit dy);
    void addRun(TextRun run) { out_.runs.push_back(std::move(run)); }
    TextRun& runAt(std::size_t i) { return out_.runs[i]; }
    void addStroke(Point from, Point to, Unit thickness, StrokeRole role)
    {
        out_.strokes.push_back(Stroke{from, to, thickness, role});
    }

private:
    Fragment item(const Line& line, std::size_t index, bool formulaStart);
    Layout& out_;
};

Fragment character(Builder& b, const Item& item, SignRole role);
Fragment absoluteValue(Builder& b, const Item& item);
Fragment interval(Builder& b, const Item& item);
Fragment fraction(Builder& b, const Item& item);
Fragment squareRoot(Builder& b, const Item& item);
Fragment superscript(Builder& b, const Item& item);

} // namespace formula::build
