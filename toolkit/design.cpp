/*
 * Fills in what a control's design leaves out, colours and border by kind and the rest from shared
 * defaults, and finds controls by name.
 */
#include "toolkit/design.h"

namespace toolkit {

ResolvedControl resolveDefaults(const ControlSpec& s)
{
    // Stays in force if no row matches the kind.
    defaults::KindDefaults kind = defaults::byKind[0];
    for (const auto& d : defaults::byKind)
        if (d.kind == s.kind)
            kind = d;
    return ResolvedControl{
        .back = s.back.value_or(kind.back),
        .fore = s.fore.value_or(kind.fore),
        .border = s.border.value_or(kind.border),
        .alignment = s.alignment.value_or(defaults::alignment),
        .transparent = s.transparent.value_or(false),
        .font = s.font.value_or(defaults::font),
    };
}

const ControlSpec* findControl(const WindowSpec& window, std::string_view name)
{
    // The match is exact and case-sensitive; the first of equal names wins.
    for (const auto& c : window.controls)
        if (name == c.name)
            return &c;
    return nullptr;
}

} // namespace toolkit
