#include "toolkit/label_layout.h"

namespace toolkit {

namespace {

struct Run {
    QStringView spaces; // may be empty
    QStringView word;   // never empty
};

std::vector<Run> splitRuns(QStringView caption)
{
    std::vector<Run> runs;
    qsizetype i = 0;
    const qsizetype n = caption.size();
    while (i < n) {
        const qsizetype spaceStart = i;
        while (i < n && caption[i] == u' ')
            ++i;
        const qsizetype wordStart = i;
        while (i < n && caption[i] != u' ')
            ++i;
        if (i == wordStart)
            break; // trailing spaces: nothing to draw
        runs.push_back({caption.sliced(spaceStart, wordStart - spaceStart),
                        caption.sliced(wordStart, i - wordStart)});
    }
    return runs;
}

} // namespace

std::vector<LaidOutLine> layOutCaption(QStringView caption, double width, Alignment alignment,
                                       const MeasureText& measure)
{
    std::vector<LaidOutLine> lines;
    QString line;
    bool empty = true; // only the first line can be without a word yet

    for (const Run& run : splitRuns(caption)) {
        QString candidate = line;
        candidate.append(run.spaces).append(run.word);
        // A word that begins a line stays there whether or not it fits.
        if ((empty && run.spaces.isEmpty()) || measure(candidate) <= width) {
            line = std::move(candidate);
            empty = false;
            continue;
        }
        lines.push_back({line, 0});
        line = run.word.toString();
        empty = false;
    }
    if (!empty)
        lines.push_back({line, 0});

    if (alignment == Alignment::Centre)
        for (auto& l : lines)
            l.x = (width - measure(l.text)) / 2;
    return lines;
}

} // namespace toolkit
