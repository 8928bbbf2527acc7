/*
 * Keeps a table that pairs red, green and blue values with colour numbers, and finds the number
 * nearest to a given colour. InitACADColors fills a new table with the standard entries, lays the
 * user's lines over them and only then stores it in the shared g_Table. Entry order matters,
 * because FindColor stops at the first match while GetDXFColor lets a later entry win a tie.
 * ACADColorTable hands out a plain pointer, which must not be kept across the next InitACADColors
 * or FreeACADColors.
 */
#include "graphics/primitives/TK_ACADColors.h"

#include "core/util/TextFiles.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <cmath>
#include <cstdlib>

namespace TK_ACADColors_impl {
namespace {
TKOwned<TKClass_ACADColors> g_Table;

// Row i belongs to colour number i + 1, so the black row is number 7. Reordering the rows
// renumbers the colours.
constexpr quint8 kLiteralLow[9][3] = {{255, 0, 0},   {255, 255, 0},   {0, 255, 0},
                                      {0, 255, 255}, {0, 0, 255},     {255, 0, 255},
                                      {0, 0, 0},     {128, 128, 128}, {192, 192, 192}};
constexpr quint8 kGreys[6] = {51, 91, 130, 173, 214, 255};
// Indexed by the last digit of the colour number. Values come in pairs because an even digit is
// fully saturated and the odd digit after it half saturated at the same brightness.
constexpr double kValues[10] = {255, 255, 204, 204, 153, 153, 127, 127, 76, 76};

quint8 Channel(double value)
{
    // Truncated; the small lift keeps exact products like 0.625 × 255 from falling below.
    const double v = std::trunc(value + 1e-9);
    // The clamp comes before the cast because converting a double outside the target's range is
    // undefined in C++.
    return quint8(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// HSV (hue in degrees, saturation 0..1, value 0..255) to truncated channels.
void HsvToRgb(double H, double S, double V, quint8& R, quint8& G, quint8& B)
{
    // The hue must not be negative. H 15, S 1 and V 255 give h 0.25, sector 0 and t 63.75, so the
    // result is 255, 63, 0, which is colour number 20.
    const double h = H / 60;
    const int sector = int(std::floor(h)) % 6;
    const double f = h - std::floor(h);
    const double p = V * (1 - S);
    const double q = V * (1 - S * f);
    const double t = V * (1 - S * (1 - f));
    double r = V, g = V, b = V;
    switch (sector) {
    case 0: r = V; g = t; b = p; break;
    case 1: r = q; g = V; b = p; break;
    case 2: r = p; g = V; b = t; break;
    case 3: r = p; g = q; b = V; break;
    case 4: r = t; g = p; b = V; break;
    default: r = V; g = p; b = q; break;
    }
    R = Channel(r);
    G = Channel(g);
    B = Channel(b);
}

// A whole number from 0 to 255.
bool ParseByte(const QString& Text, qint32& Value)
{
    bool ok = false;
    const int v = Text.toInt(&ok, 10);
    // On failure Value keeps what it held before, so the caller must look at the result first.
    if (!ok || v < 0 || v > 255)
        return false;
    Value = v;
    return true;
}
} // namespace
} // namespace TK_ACADColors_impl

void TKClass_ACADColor::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropColorIndex);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRed);
    InitProperty(ClassOf<TK_PropertyByte>(), PropGreen);
    InitProperty(ClassOf<TK_PropertyByte>(), PropBlue);
}

void TKClass_ACADColors::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ACADColor>());
}

void TKClass_ACADColors::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_ACADColor>();
}

TKClass_ACADColor* TKClass_ACADColors::Item(qsizetype index) const
{
    return ObjectAs<TKClass_ACADColor>(CollectionItemClass(index));
}

TKClass_ACADColor* TKClass_ACADColors::AddColor(qint32 CIndex, quint8 R, quint8 G, quint8 B)
{
    // Appends without looking for an entry of the same channels. The standard table relies on
    // this, as some of its colours occur under two numbers.
    auto* entry = ObjectAs<TKClass_ACADColor>(AddClassToCollection(ClassOf<TKClass_ACADColor>()));
    entry->SetColorIndex(CIndex);
    entry->SetRed(R);
    entry->SetGreen(G);
    entry->SetBlue(B);
    return entry;
}

TKClass_ACADColor* TKClass_ACADColors::FindColor(quint8 R, quint8 G, quint8 B) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_ACADColor* entry = Item(i);
        if (entry && entry->Red() == R && entry->Green() == G && entry->Blue() == B)
            return entry;
    }
    return nullptr;
}

quint8 TKClass_ACADColors::GetDXFColor(qint32 SearchColor) const
{
    const int r = SearchColor & 0xFF;
    const int g = (SearchColor >> 8) & 0xFF;
    const int b = (SearchColor >> 16) & 0xFF;
    int best = -1;
    quint8 result = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ACADColor* entry = Item(i);
        if (!entry)
            continue;
        const int distance = std::abs(entry->Red() - r) + std::abs(entry->Green() - g) + std::abs(entry->Blue() - b);
        // best is -1 until the first entry has been measured. Pure red has distance 0 to both
        // number 1 and number 10, and the <= makes 10 the answer.
        if (best < 0 || distance <= best) {
            best = distance;
            result = quint8(entry->ColorIndex());
        }
    }
    return result;
}

void TKClass_ACADColors::AddStandardColors()
{
    using namespace TK_ACADColors_impl;
    for (int i = 0; i < 9; ++i)
        AddColor(i + 1, kLiteralLow[i][0], kLiteralLow[i][1], kLiteralLow[i][2]);
    for (int i = 10; i <= 249; ++i) {
        const int d = i % 10;
        quint8 r = 0, g = 0, b = 0;
        // The integer division gives ten numbers one hue, in steps of 15 degrees. Number 34 has 24
        // / 10 = 2, so hue 30, and digit 4 gives full saturation and value 153: the entry is 153,
        // 76, 0.
        HsvToRgb(double((i - 10) / 10 * 15), d % 2 == 0 ? 1.0 : 0.5, kValues[d], r, g, b);
        AddColor(i, r, g, b);
    }
    for (int i = 0; i < 6; ++i)
        AddColor(250 + i, kGreys[i], kGreys[i], kGreys[i]);
}

void TKClass_ACADColors::ReadUserColorsText(const QString& Text)
{
    using TK_ACADColors_impl::ParseByte;
    // The pair \r\n stands first in the pattern so that it counts as one line break.
    const QStringList lines = Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        QStringList parts;
        for (const QString& part : line.left(eq).split(QLatin1Char(','))) {
            const QString trimmed = part.trimmed();
            // Empty parts are dropped before counting, and parts after the third are ignored:
            // "10,,20,30=5" sets the colour 10, 20, 30 to number 5.
            if (!trimmed.isEmpty())
                parts.append(trimmed);
        }
        if (parts.size() < 3)
            continue;
        const QString number = line.mid(eq + 1);
        // The length is tested before trimming, so blanks around the number count towards the
        // limit of 10 characters.
        if (number.size() > 10)
            continue;
        qint32 rgb[3] = {};
        qint32 index = 0;
        // All four values are checked before the table is touched, so a rejected line changes
        // nothing.
        if (!ParseByte(parts[0], rgb[0]) || !ParseByte(parts[1], rgb[1]) || !ParseByte(parts[2], rgb[2])
            || !ParseByte(number.trimmed(), index))
            continue;
        if (TKClass_ACADColor* entry = FindColor(quint8(rgb[0]), quint8(rgb[1]), quint8(rgb[2])))
            entry->SetColorIndex(index);
        else
            AddColor(index, quint8(rgb[0]), quint8(rgb[1]), quint8(rgb[2]));
    }
}

void TKClass_ACADColors::ReadUserColors(const QString& Path)
{
    // With an empty folder the path built below would point to the root directory.
    if (Path.isEmpty())
        return;
    const QString fileName = EFO_FindPathNoCase(Path + QStringLiteral("/ACAD_COLORS.TXT"));
    if (!QFileInfo(fileName).isFile())
        return;
    QString text;
    try {
        text = LoadTextFile(fileName);
    } catch (const std::exception&) {
        return;   // an unreadable file leaves the standard table
    }
    ReadUserColorsText(text);
}

TKOwned<TKClass_ACADColors> CreateStandardACADColors()
{
    TKOwned<TKClass_ACADColors> table = TK_Kolvex::Create<TKClass_ACADColors>();
    table->AddStandardColors();
    return table;
}

TKClass_ACADColors* ACADColorTable()
{
    return TK_ACADColors_impl::g_Table.get();
}

void InitACADColors(const QString& SyslibFolder)
{
    using namespace TK_ACADColors_impl;
    // The old table goes first, so if building the new one throws, ACADColorTable returns null and
    // not the earlier table.
    g_Table.reset();
    TKOwned<TKClass_ACADColors> table = CreateStandardACADColors();
    table->ReadUserColors(SyslibFolder);
    g_Table = std::move(table);
}

void FreeACADColors()
{
    TK_ACADColors_impl::g_Table.reset();
}
