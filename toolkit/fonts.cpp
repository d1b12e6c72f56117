#include "toolkit/fonts.h"

#include "toolkit/units.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace toolkit {

namespace {

// Stand-ins chosen by advance widths: Liberation Serif keeps Times New
// Roman's widths, URW's Standard Symbols PS follows Symbol's, URW Bookman
// Bookman's. DejaVu Sans is wider than MS Sans Serif, which the help texts
// need: their runs of spaces must still reach the end of each line.
// The ascent and descent are the design faces' (ascent + descent of MS Sans
// Serif gives its 13 px line at 8.25 pt).
constexpr std::array kSubstitutes{
    FaceSubstitute{"MS Sans Serif", "DejaVu Sans", "fonts-dejavu-core", 0.928, 0.236},
    FaceSubstitute{"Bookman Old Style", "URW Bookman", "fonts-urw-base35", 0.940, 0.230},
    FaceSubstitute{"Times New Roman", "Liberation Serif", "fonts-liberation2", 0.891, 0.216},
    FaceSubstitute{"Symbol", "Standard Symbols PS", "fonts-urw-base35", 1.005, 0.220},
};

constexpr InstalledFace installed(const FaceSubstitute& s) { return {s.family, s.package}; }

// A serif face for the serif formulas, then the sans stand-in, which covers
// the most characters.
constexpr std::array kFallbacks{
    InstalledFace{"DejaVu Serif", "fonts-dejavu-core"},
    installed(kSubstitutes.front()),
};

QString listOf(std::span<const InstalledFace> faces, const char* item)
{
    QStringList items;
    for (const auto& f : faces)
        items << QString::fromUtf8(item)
                     .replace(QLatin1String("{family}"), QLatin1String(f.family))
                     .replace(QLatin1String("{package}"), QLatin1String(f.package));
    return items.join(QLatin1String(", "));
}

} // namespace

std::span<const FaceSubstitute> faceSubstitutes() { return kSubstitutes; }

std::span<const InstalledFace> fallbackFaces() { return kFallbacks; }

std::vector<InstalledFace> missingFaces()
{
    // One look at the installed families. Asking for each by name would have
    // fontconfig resolve it as an alias, which costs more than the whole list.
    QStringList families = QFontDatabase::families();
    for (QString& family : families)
        if (const qsizetype foundry = family.indexOf(QLatin1String(" [")); foundry >= 0)
            family.truncate(foundry); // "Name [Foundry]" where two foundries make one family
    std::vector<InstalledFace> missing;
    const auto check = [&](const InstalledFace& f) {
        const auto listed = [&](const InstalledFace& m) { return std::strcmp(m.family, f.family) == 0; };
        if (!families.contains(QLatin1String(f.family), Qt::CaseInsensitive) &&
            std::none_of(missing.begin(), missing.end(), listed))
            missing.push_back(f);
    };
    for (const auto& s : kSubstitutes)
        check(installed(s));
    for (const auto& f : kFallbacks)
        check(f);
    return missing;
}

QString describe(std::span<const InstalledFace> missing)
{
    return (missing.size() == 1 ? QStringLiteral("font not found: ") : QStringLiteral("fonts not found: ")) +
           listOf(missing, "{family} (Debian package {package})");
}

QString describeInRussian(std::span<const InstalledFace> missing)
{
    return (missing.size() == 1 ? QStringLiteral("не найден шрифт ") : QStringLiteral("не найдены шрифты ")) +
           listOf(missing, "«{family}» (пакет Debian {package})");
}

const FaceSubstitute& substituteFor(const char* designFace)
{
    for (const auto& s : kSubstitutes)
        if (std::strcmp(s.designFace, designFace) == 0)
            return s;
    return kSubstitutes.front();
}

int emPixels(double points) { return static_cast<int>(std::lround(pointsToPixels(points))); }

QFont makeFont(const FontSpec& spec) { return makeFontAtPixels(spec, emPixels(spec.points)); }

QFont makeFontAtPixels(const FontSpec& spec, int pixels)
{
    const auto& sub = substituteFor(spec.face);
    QFont f(QString::fromLatin1(sub.family));
    f.setPixelSize(pixels);
    f.setWeight(QFont::Weight(spec.weight));
    f.setItalic(spec.italic);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferMatch);
    return f;
}

int lineHeightPixels(const FontSpec& spec)
{
    const auto& sub = substituteFor(spec.face);
    return static_cast<int>(std::lround(emPixels(spec.points) * (sub.ascent + sub.descent)));
}

int ascentPixels(const FontSpec& spec)
{
    const auto& sub = substituteFor(spec.face);
    return static_cast<int>(std::lround(emPixels(spec.points) * sub.ascent));
}

} // namespace toolkit
