#include "content/hint_card.h"

#include <array>

namespace content {

namespace {

// clang-format off
constexpr std::array kLines{
    HintLine{u"                  Справка",                264,  &kHintHeadingStyle},
    HintLine{u"              x, если x>0",                553,  &kHintBodyStyle},
    HintLine{u" 1) \uFFFC",                               870,  &kHintBodyStyle},
    HintLine{u"\t -x, если x<0",                          1234, &kHintBodyStyle},
    HintLine{u"",                                         1516, &kHintBodyStyle},
    HintLine{u" 2) \uFFFC",                               1893, &kHintBodyStyle},
    HintLine{u" 3) \uFFFC =>  \uFFFC",                    2293, &kHintBodyStyle},
    HintLine{u" 4) \uFFFC     \uFFFC или \uFFFC",         2690, &kHintBodyStyle},
};

constexpr std::array kRuns{
    HintRun{1, u"Справка",      1509, 2709},
    HintRun{2, u"x, если x>0",  1073, 2391},
    HintRun{3, u"1)",           77},
    HintRun{4, u"-x, если x<0", 1049, 2463},
    HintRun{6, u"2)",           77},
    HintRun{7, u"3)",           77},
    HintRun{7, u"=>",           1150, 1437},
    HintRun{8, u"4)",           77},
    HintRun{8, u"или",          2190, 2623},
};

// Each box's top is its line's baseline less the formula's own baseline.
constexpr std::array kFormulas{
    HintFormula{"F1", 3, {374,  610,  460,  400}},
    HintFormula{"F2", 6, {374,  1573, 940,  460}},
    HintFormula{"F3", 7, {374,  2033, 700,  400}},
    HintFormula{"F4", 7, {1591, 2093, 1140, 260}},
    HintFormula{"F5", 8, {374,  2430, 639,  400}},
    HintFormula{"F6", 8, {1394, 2490, 720,  260}},
    HintFormula{"F7", 8, {2700, 2490, 580,  260}},
};

// A left curly brace: hooks from the arms into a spine halfway across, which
// turns out into the point. Control points stay inside the bounds, so the
// curve does too.
constexpr std::array kBraceOutline{
    HintCurve{{1076, 359},  {1026, 359},  {986, 379},   {986, 449}},
    HintCurve{{986, 449},   {986, 538},   {986, 628},   {986, 717}},
    HintCurve{{986, 717},   {986, 777},   {946, 807},   {896, 807}},
    HintCurve{{896, 807},   {946, 807},   {986, 837},   {986, 897}},
    HintCurve{{986, 897},   {986, 987},   {986, 1078},  {986, 1168}},
    HintCurve{{986, 1168},  {986, 1238},  {1026, 1258}, {1076, 1258}},
};
// clang-format on

const HintBrace kBrace{
    .bounds = {896, 359, 180, 899},
    .upperArm = {1076, 359},
    .lowerArm = {1076, 1258},
    .point = {896, 807},
    .penPoints = 0.75,
    .outline = kBraceOutline,
};

} // namespace

std::span<const HintLine> hintLines() { return kLines; }
std::span<const HintRun> hintRuns() { return kRuns; }
std::span<const HintFormula> hintFormulas() { return kFormulas; }
const HintBrace& hintBrace() { return kBrace; }

} // namespace content
