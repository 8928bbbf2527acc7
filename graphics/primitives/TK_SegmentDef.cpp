// STORED FORMAT: segment definitions. A change needs a round-trip test.
#include "graphics/primitives/TK_SegmentDef.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_NamedColor.h"

#include <QtCore/QList>

namespace TK_SegmentDef_impl {
namespace {

// Gives new segment definitions their defaults and computes the gradient palette of the coloured
// one. The defaults are set only when the init call for that property or object returns true. The
// gradient palette is a runtime field: made with the object, filled by CalculateGradient from the
// source colours and released before the base class cleans up.
struct TSourceColor {
    const char* Name;
    qint32 Color;
};

// Blue, green, yellow and red as colour values (red in the low byte).
constexpr TSourceColor kDefaultSourceColors[] = {
    {"0xFF0000", 0xFF0000},
    {"0x008000", 0x008000},
    {"0x00FFFF", 0x00FFFF},
    {"0x0000FF", 0x0000FF},
};

} // namespace
} // namespace TK_SegmentDef_impl

// ---- TKClass_SimpleSegmentDef ----

void TKClass_SimpleSegmentDef::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSegmentCount))
        SetSegmentCount(8);
}

QString TKClass_SimpleSegmentDef::UserClassName() const
{
    return MessageText(8206);
}

// ---- TKClass_ColoredSegmentDef ----

void TKClass_ColoredSegmentDef::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Stored as a 32-bit value, while the simple definition stores its count as a byte under the
    // same property number.
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropSegmentCount))
        SetSegmentCount(15);
    if (InitKolvexClass(ClassOf<TKClass_ColorPalette>(), ObjSourceColors, 1)) {
        TKClass_ColorPalette* colors = GetSourceColors();
        colors->FreeAll();
        for (const auto& source : TK_SegmentDef_impl::kDefaultSourceColors)
            colors->AddColor(QString::fromLatin1(source.Name), source.Color);
    }
}

void TKClass_ColoredSegmentDef::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FGradienColors = CreateChild<TKClass_ColorPalette>(this);
}

void TKClass_ColoredSegmentDef::FreeRuntimeFields()
{
    FGradienColors.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_ColorPalette* TKClass_ColoredSegmentDef::GetSourceColors() const
{
    return GetObjectAs<TKClass_ColorPalette>(ObjSourceColors);
}

// The result is a snapshot: after a change to the source colours or the segment count, call this
// again. Missing palette entries are left out of the gradient.
void TKClass_ColoredSegmentDef::CalculateGradient()
{
    QList<qint32> colors;
    if (const TKClass_ColorPalette* source = GetSourceColors()) {
        for (qsizetype i = 0; i < source->Count(); ++i) {
            if (const TKClass_NamedColor* entry = source->Entry(i))
                colors.append(entry->Color());
        }
    }
    // Covers an object whose runtime fields have not been made.
    if (!FGradienColors)
        FGradienColors = CreateChild<TKClass_ColorPalette>(this);
    FGradienColors->AddGradientColors(colors, SegmentCount());
}

QString TKClass_ColoredSegmentDef::UserClassName() const
{
    return MessageText(8205);
}

// ---- TKClass_SegmentDef ----

void TKClass_SegmentDef::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Both definitions are created side by side; nothing here records which one is in use.
    InitKolvexClass(ClassOf<TKClass_SimpleSegmentDef>(), ObjSimpleSegmentDef);
    InitKolvexClass(ClassOf<TKClass_ColoredSegmentDef>(), ObjColoredSegmentDef);
}
