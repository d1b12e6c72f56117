#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

namespace toolkit {

enum class Alignment { Left, Centre };

// Width of a piece of text in the label's font, in pixels.
using MeasureText = std::function<double(QStringView)>;

struct LaidOutLine {
    QString text; // with the spaces the line keeps
    double x = 0; // from the label's (inner) left edge
};

// Breaks a caption into lines. A caption is words and runs of spaces; a line
// takes the next run of spaces and the word after it while that word still
// ends within the width. Where it does not, the line ends before the run,
// the run is dropped and the word starts the next line. Leading spaces
// indent like any other run, so a first word that does not fit after them
// leaves the first line empty. Spaces after the last word draw nothing.
std::vector<LaidOutLine> layOutCaption(QStringView caption, double width, Alignment alignment,
                                       const MeasureText& measure);

} // namespace toolkit
