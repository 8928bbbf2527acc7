// STORED FORMAT: colour palettes. A change needs a round-trip test.
#include "graphics/primitives/TK_ColorPalette.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/KolvexProgramPalette.h"
#include "core/util/KolvexColor.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_NamedColor.h"


namespace TK_ColorPalette_impl {
namespace {

// Keeps named colours addressed by list position, and provides the standard palette, gradients and
// the custom colours of the colour dialog. The standard palette is one process-wide object, filled
// from a fixed table and refilled in place on each initialisation. For a gradient, GradientColor
// finds the two neighbouring source colours and InterpolateColor mixes them channel by channel.
// The custom colours live apart from the palettes in a process-wide array that is loaded from and
// stored to the system registry.
struct TStandardColor {
    qint32 Color;
    quint16 Message;
};

// The row number is the colour's position in the standard palette. No value occurs twice, so
// GetColorIndexByColor finds each colour at its own position.
constexpr TStandardColor kStandardColors[] = {
    {0x000000, 4246}, {0x000080, 4247}, {0x008000, 4248}, {0x008080, 4249},
    {0x800000, 4250}, {0x800080, 4251}, {0x808000, 4252}, {0x808080, 4253},
    {0xC0C0C0, 4254}, {0x0000FF, 4255}, {0x00FF00, 4256}, {0x00FFFF, 4257},
    {0xFF0000, 4258}, {0xFF00FF, 4259}, {0xFFFF00, 4260}, {0xFFFFFF, 4261},
};

TKOwned<TKClass_ColorPalette>& standardColors()
{
    static TKOwned<TKClass_ColorPalette> palette;
    return palette;
}

const QString kCustomColorsKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kCustomColorsSection = QStringLiteral("ColorDialogColors");

TKolvexCustomColors whiteColors()
{
    TKolvexCustomColors colors;
    colors.fill(0xFFFFFF);
    return colors;
}

} // namespace
} // namespace TK_ColorPalette_impl

// ---- TKClass_ColorPalette ----

void TKClass_ColorPalette::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_NamedColor>());
}

void TKClass_ColorPalette::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // The placeholder has to be added before the numbering below, so that it gets a number as
    // well.
    if (Count() == 0)
        AddColor(MessageText(1042), 0);
    SetSortIDsByOrder();
}

TKClass_NamedColor* TKClass_ColorPalette::Entry(qsizetype index) const
{
    return ObjectAs<TKClass_NamedColor>(CollectionItemClass(index));
}

TKClass_NamedColor* TKClass_ColorPalette::AddColor(const QString& AName, qint32 AColor)
{
    auto* entry = ObjectAs<TKClass_NamedColor>(AddClassToCollection(ClassOf<TKClass_NamedColor>()));
    entry->SetEntryName(AName);
    entry->SetColor(AColor);
    return entry;
}

// The 0 for a missing entry looks the same as a black entry; use Entry where the difference
// matters.
qint32 TKClass_ColorPalette::GetColor(qint32 Index) const
{
    const TKClass_NamedColor* entry = Index >= 0 ? Entry(Index) : nullptr;
    return entry ? entry->Color() : 0;
}

QString TKClass_ColorPalette::GetColorName(qint32 Index) const
{
    const TKClass_NamedColor* entry = Index >= 0 ? Entry(Index) : nullptr;
    return entry ? entry->EntryName() : QString();
}

qint32 TKClass_ColorPalette::GetColorIndexByName(const QString& AName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_NamedColor* entry = Entry(i);
        if (entry && entry->EntryName().compare(AName, Qt::CaseInsensitive) == 0)
            return qint32(i);
    }
    return -1;
}

// The raw values are compared, high byte included: a system colour does not match the plain RGB
// value it currently stands for.
qint32 TKClass_ColorPalette::GetColorIndexByColor(qint32 AColor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_NamedColor* entry = Entry(i);
        if (entry && entry->Color() == AColor)
            return qint32(i);
    }
    return -1;
}

void TKClass_ColorPalette::AddGradientColors(const QList<qint32>& colors, qint32 ACount)
{
    // The palette is emptied before the first GradientColor call, so it stays empty when that call
    // raises its error. With ACount 0 or less the loop does not run and nothing is divided by it.
    FreeAll();
    for (qint32 k = 0; k < ACount; ++k) {
        const qint32 color = GradientColor(colors, double(k) / double(ACount));
        // The mask drops the high byte and the padding keeps six digits: 0x80 becomes "000080" and
        // the name "0x000080h". Upper case is applied before the prefix is added, so the x stays
        // small.
        const QString digits = QString::number(quint32(color) & 0xFFFFFF, 16).rightJustified(6, u'0').toUpper();
        AddColor(QStringLiteral("0x") + digits + u'h', color);
    }
}

QString TKClass_ColorPalette::UserClassName() const
{
    return MessageText(1233);
}

void TKClass_ColorPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_NamedColor>();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = HasAsParent(ColoredSegmentDefClassID) ? 2 : 1;
}

// ---- The standard palette ----

TKClass_ColorPalette* StandardColors()
{
    return TK_ColorPalette_impl::standardColors().get();
}

void InitStandardColors()
{
    using namespace TK_ColorPalette_impl;
    TKOwned<TKClass_ColorPalette>& palette = standardColors();
    if (!palette)
        palette = TK_Kolvex::CreateRoot<TKClass_ColorPalette>();
    // The object itself is reused, so pointers from StandardColors survive a change of language,
    // while pointers to entries do not.
    palette->FreeAll();
    for (const TStandardColor& standard : kStandardColors)
        palette->AddColor(MessageText(standard.Message), standard.Color);
}

void FreeStandardColors()
{
    TKOwned<TKClass_ColorPalette>& palette = TK_ColorPalette_impl::standardColors();
    // This must happen before the reset, or the program palette would go on pointing at a freed
    // object. Another installed palette is left alone.
    if (palette && KolvexProgramColorPalette() == palette.get())
        InstallKolvexProgramColorPalette(nullptr);
    palette.reset();
}

// ---- Gradients ----

qint32 GradientColor(const QList<qint32>& colors, double X)
{
    // The number of intervals between neighbouring colours, one less than the colours.
    const qsizetype n = colors.size() - 1;
    if (n < 1)
        throw EKolvexError::CreateStr(QStringLiteral("internal Error: 5253/310510"));
    // The end colours are returned as given, so a system colour stays one here, while colours in
    // between come back as plain RGB.
    if (X <= 0)
        return colors.first();
    if (X >= 1)
        return colors.last();
    // For three colours and X = 0.75, n is 2 and 1.5 is cut to i = 1. With s = 0.5 the share
    // between the second and third colour is (0.75 - 0.5) / 0.5 = 0.5.
    qsizetype i = qsizetype(TruncTowardZero(X * double(n)));
    if (i >= n)
        i = n - 1;   // X just below 1
    const double s = 1.0 / double(n);
    return InterpolateColor(colors.at(i), colors.at(i + 1), (X - s * double(i)) / s);
}

qint32 InterpolateColor(qint32 Color1, qint32 Color2, double T)
{
    const quint32 c1 = KolvexColorToRGB(quint32(Color1));
    const quint32 c2 = KolvexColorToRGB(quint32(Color2));
    quint32 result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double a = double((c1 >> shift) & 0xFF);
        const double b = double((c2 >> shift) & 0xFF);
        // From 0 to 255 at T = 0.5 the value 127.5 rounds to 128. A T outside 0 to 1 can leave the
        // byte range, so the next line clamps the channel before it is shifted into place.
        const qint64 channel = RoundHalfEven((b - a) * T + a);
        result |= quint32(channel < 0 ? 0 : (channel > 255 ? 255 : channel)) << shift;
    }
    return qint32(result);
}

// ---- Custom colours ----

TKolvexCustomColors& CustomColors()
{
    static TKolvexCustomColors colors = TK_ColorPalette_impl::whiteColors();
    return colors;
}

void ResetCustomColors()
{
    CustomColors() = TK_ColorPalette_impl::whiteColors();
}

void LoadColorDialogColors()
{
    using namespace TK_ColorPalette_impl;
    TKolvexCustomColors& colors = CustomColors();
    for (int i = 0; i < int(colors.size()); ++i) {
        const QString text = ReadSystemRegistryString(kCustomColorsKey, kCustomColorsSection,
                                                      QStringLiteral("C%1").arg(i), QString());
        if (text.isEmpty())
            break;
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        // The value is cut to its low 32 bits, so both signed and unsigned spellings are read:
        // 4278190080 and -16777216 give the same colour. Storing writes the signed form.
        if (ok)
            colors[i] = qint32(quint32(value));
    }
}

void StoreColorDialogColors()
{
    using namespace TK_ColorPalette_impl;
    const TKolvexCustomColors& colors = CustomColors();
    // Erasing first removes values of the section that the loop does not write. Since the loop
    // then writes every entry without a gap, a later load does not stop early.
    EraseSystemRegistrySection(kCustomColorsKey, kCustomColorsSection);
    for (int i = 0; i < int(colors.size()); ++i)
        WriteSystemRegistryString(kCustomColorsKey, kCustomColorsSection, QStringLiteral("C%1").arg(i),
                                  QString::number(colors[i]));
}
