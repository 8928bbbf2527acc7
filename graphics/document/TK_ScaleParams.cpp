// STORED FORMAT: the scale parameters. A change needs a round-trip test.
#include "graphics/document/TK_ScaleParams.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Stream.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace TK_ScaleParams_impl {
namespace {

// Holds the scale settings of a graphic as stored properties and derives from them the output
// scale and the final range end. InitProperties creates the properties with their defaults, while
// AngleFactor and the angle child exist only at run time and are set up, copied and released
// separately. Settings in the old record layout come in through two steps: OldScaleRecord decodes
// the bytes and CONV3TO5 transfers the fields to the properties.
constexpr quint16 kMsgScale = 1120;
constexpr quint16 kMsgInclination = 5821;
constexpr qint32 kHelpScale = 3035;
constexpr qint32 kHelpInclination = 7402;
// The last byte decoded is at offset 26, but a record shorter than the full 32 bytes is refused.
constexpr qsizetype kOldRecordSize = 32;

// Copying with memcpy allows any offset without alignment concerns. There is no bounds check here,
// so the caller must have tested the length.
template <class T>
T ReadLittleEndian(const QByteArray& bytes, qsizetype offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return qFromLittleEndian(value);
}

double ReadLittleEndianDouble(const QByteArray& bytes, qsizetype offset)
{
    // The byte order is corrected on the integer, and only then are the bits copied into a double.
    const quint64 bits = ReadLittleEndian<quint64>(bytes, offset);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace
} // namespace TK_ScaleParams_impl

// ---------------------------------------------------------------------------------------------
// TKClass_ScaleParamsAngle

QString TKClass_ScaleParamsAngle::UserClassName() const
{
    return MessageText(TK_ScaleParams_impl::kMsgInclination);
}

void TKClass_ScaleParamsAngle::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_ScaleParamsAngle::InitHelpClassID()
{
    FHelpClassID = TK_ScaleParams_impl::kHelpInclination;
}

// ---------------------------------------------------------------------------------------------
// TKClass_ScaleParams

void TKClass_ScaleParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Defaults are set only when InitProperty returns true. Properties without a setter call here
    // keep the initial value of their property type.
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropScale))
        SetScale(100);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoScale))
        SetAutoScale(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropFitToPage);
    InitProperty(ClassOf<TK_PropertyString>(), PropScaleField);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRangeFrom);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRangeTo);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoRange))
        SetAutoRange(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserBreak);
    InitProperty(ClassOf<TK_PropertyReal>(), PropUserBreakBy);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAutoBreak);
    InitProperty(ClassOf<TK_PropertyString>(), PropAngleField);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseAngleInGraphic);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAngleNullHorizontal);
    InitProperty(ClassOf<TK_PropertyByte>(), PropStartOnDataSequence);
    InitProperty(ClassOf<TK_PropertyByte>(), PropMoveNullBase);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropFactor))
        SetFactor(1.0);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropScaleUnitFactor))
        SetScaleUnitFactor(scuf_cmcm);
}

void TKClass_ScaleParams::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    AngleFactor = 1.0;
    FAngleOptions = CreateChild<TKClass_ScaleParamsAngle>(this);
    // Replaces the inclination help id of the child's class, so this node leads to the help of the
    // scale.
    FAngleOptions->FHelpClassID = TK_ScaleParams_impl::kHelpScale;
}

void TKClass_ScaleParams::FreeRuntimeFields()
{
    FAngleOptions.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_ScaleParams::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The cast only satisfies ObjectAs; the source is not modified. A source of another class
    // leaves AngleFactor unchanged.
    if (const auto* other = ObjectAs<const TKClass_ScaleParams>(const_cast<TK_Kolvex*>(source)))
        AngleFactor = other->AngleFactor;
}

void TKClass_ScaleParams::InitHelpClassID()
{
    FHelpClassID = TK_ScaleParams_impl::kHelpScale;
}

TScaleUnitFactor TKClass_ScaleParams::ScaleUnitFactor() const
{
    const quint8 value = GetPVByte(PropScaleUnitFactor);
    // A stored byte beyond scuf_mft reads as cm/cm. This relies on scuf_mft being the highest
    // enumerator, so a further unit needs a new bound here.
    return value <= scuf_mft ? TScaleUnitFactor(value) : scuf_cmcm;
}

void TKClass_ScaleParams::SetScaleUnitFactor(TScaleUnitFactor value)
{
    SetPVByte(PropScaleUnitFactor, quint8(value));
}

QString TKClass_ScaleParams::ScaleUnitFactorName(TScaleUnitFactor value)
{
    switch (value) {
    case scuf_cmft: return QStringLiteral("cm/ft");
    case scuf_inft: return QStringLiteral("in/ft");
    case scuf_mft: return QStringLiteral("m/ft");
    case scuf_cmcm: break;
    }
    return QStringLiteral("cm/cm");
}

double TKClass_ScaleParams::ScaleUnitFactorValue(TScaleUnitFactor value)
{
    switch (value) {
    // Each factor is the first unit expressed in feet: 1 cm is 0.0328084 ft, 1 inch is 1/12 ft and
    // 1 m is 3.28084 ft.
    case scuf_cmft: return 0.0328084;
    case scuf_inft: return 0.0833333;
    case scuf_mft: return 3.28084;
    case scuf_cmcm: break;
    }
    return 1.0;
}

bool TKClass_ScaleParams::UseFactor() const
{
    const double factor = Factor();
    // Zero and negative factors count as unused, which also keeps RangeFinalTo from dividing by
    // zero.
    return factor != 1.0 && factor > 0.0;
}

double TKClass_ScaleParams::GraphicOutScale() const
{
    double scale = double(Scale());
    if (UseFactor())
        scale *= Factor();
    // Scale 100 with cm/cm and no factor gives 100 / 1 / 10000 = 0.01; a factor of 2 gives 0.02,
    // and in/ft without a factor about 0.12.
    return scale / ScaleUnitFactorValue(ScaleUnitFactor()) / 10000.0;
}

double TKClass_ScaleParams::RangeFinalTo() const
{
    // The factor enlarges the drawing, so the range end shrinks by it: RangeTo 50 with factor 2
    // gives 25.
    return UseFactor() ? RangeTo() / Factor() : RangeTo();
}

void TKClass_ScaleParams::CONV3TO5(const TKLPG_ScaleP& V3Params)
{
    SetScale(V3Params.BSVerScale);
    SetAutoScale(V3Params.BSAutoScale);
    SetFitToPage(V3Params.BSPageScale);
    SetRangeFrom(V3Params.BSDrawVon);
    SetRangeTo(V3Params.BSDrawBis);
    SetAutoRange(V3Params.BSDrawAuto);
    // The old record has no counterpart for the following settings, so they are reset. Factor,
    // unit and angle settings are not touched.
    SetScaleField(QString());
    SetUserBreak(false);
    SetUserBreakBy(0.0);
    SetAutoBreak(false);
}

TKLPG_ScaleP TKClass_ScaleParams::OldScaleRecord(const QByteArray& Record)
{
    using namespace TK_ScaleParams_impl;
    // The length is tested before the first read, since the helpers do not check it. Longer
    // records are accepted and their extra bytes ignored.
    if (Record.size() < kOldRecordSize)
        throw EStreamReadError();
    TKLPG_ScaleP scale;
    // The scale takes only bytes 0 and 1; bytes 2 to 7 are skipped, and the first double starts at
    // offset 8.
    scale.BSVerScale = ReadLittleEndian<quint16>(Record, 0);
    scale.BSDrawVon = ReadLittleEndianDouble(Record, 8);
    scale.BSDrawBis = ReadLittleEndianDouble(Record, 16);
    scale.BSDrawAuto = Record.at(24) != 0;
    scale.BSAutoScale = Record.at(25) != 0;
    scale.BSPageScale = Record.at(26) != 0;
    return scale;
}

QString TKClass_ScaleParams::UserClassName() const
{
    return MessageText(TK_ScaleParams_impl::kMsgScale);
}

void TKClass_ScaleParams::TreeViewUI_CreateChildNodes()
{
    // While compare information is present, the angle child is left out of the tree.
    if (Compare_HasCompareInfo())
        return;
    TreeViewUI_AddChildClass(FAngleOptions.get());
}
