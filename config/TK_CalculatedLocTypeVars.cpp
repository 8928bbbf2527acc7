/*
 * Keeps a fixed block of calculated depth and level texts and an open-ended list of added ones.
 * The ids come from an included table, matched by position; the Set routines then turn top,
 * bottom, ground level and factor into texts through accessors tied to fixed indexes. Lookup and
 * listing go through the fixed block first and the added values second.
 */
#include "config/TK_CalculatedLocTypeVars.h"

#include "core/util/NumberUtils.h"

namespace TK_CalculatedLocTypeVars_impl {
namespace {

constexpr TLTO_CalculatedLocTypeVarDef kDefs[] = {
#include "config/CalculatedLocTypeVars.inc"
};
// Catches a missing or extra row, but not swapped ones: the accessors go by index, so the row
// order must match theirs.
static_assert(std::size(kDefs) == TLTO_CalculatedLocTypeVars::ValueCount, "22 calculated values");

} // namespace
} // namespace TK_CalculatedLocTypeVars_impl

std::span<const TLTO_CalculatedLocTypeVarDef> CalculatedLocTypeVarDefs()
{
    return TK_CalculatedLocTypeVars_impl::kDefs;
}

TLTO_CalculatedLocTypeVars::TLTO_CalculatedLocTypeVars()
{
    for (qsizetype i = 0; i < ValueCount; ++i)
        FItems[i].ID = TK_CalculatedLocTypeVars_impl::kDefs[i].ID;
}

void TLTO_CalculatedLocTypeVars::Add(qint32 id, const QString& value)
{
    // Duplicates are not checked. A value added under an id already present is listed but not
    // found by GetValue.
    FAdded.append({id, value});
}

QString TLTO_CalculatedLocTypeVars::GetValue(qint32 id) const
{
    for (const TLTO_CalculatedLocTypeVar& item : FItems) {
        // The first match ends the search even if its text is still empty, so a fixed value hides
        // an added one with the same id.
        if (item.ID == id)
            return item.Value;
    }
    for (const TLTO_CalculatedLocTypeVar& item : FAdded) {
        if (item.ID == id)
            return item.Value;
    }
    return QString();
}

void TLTO_CalculatedLocTypeVars::SetLAYERInfo(int decimals, double top, double bottom, double groundLevel,
                                              double factor)
{
    const auto text = [decimals](double value) { return FloatToStrFixedDot(value, decimals); };
    // Rounded from the exact difference, so it can deviate from the printed depths: 1.04 to 2.06
    // with one decimal prints 1.0 and 2.1, but the thickness is 1.0.
    LTLayerMaecht().Value = text(bottom - top);
    LTLayerVon().Value = text(top);
    LTLayerBis().Value = text(bottom);
    // Depths count downwards from the ground level: at ground level 100, a top of 2 lies at 98.
    LTLayerVonNN().Value = text(groundLevel - top);
    LTLayerBisNN().Value = text(groundLevel - bottom);
    LTLayerVAngle().Value = text(top * factor);
    LTLayerBAngle().Value = text(bottom * factor);
    // The factor scales the depth alone. With ground level 100, top 2 and factor 0.5 the result is
    // 100 - 1 = 99.
    LTLayerVAngleNN().Value = text(groundLevel - top * factor);
    LTLayerBAngleNN().Value = text(groundLevel - bottom * factor);
}

void TLTO_CalculatedLocTypeVars::SetPRBInfo(int decimals, double top, double bottom, double groundLevel,
                                            double factor)
{
    const auto text = [decimals](double value) { return FloatToStrFixedDot(value, decimals); };
    // Writes just the sample group; the layer and filter texts keep what an earlier call gave
    // them.
    LTSysInvVNN().Value = text(groundLevel - top);
    LTSysInvBNN().Value = text(groundLevel - bottom);
    LTSysInvVAngle().Value = text(top * factor);
    LTSysInvBAngle().Value = text(bottom * factor);
    LTSysInvVAngleNN().Value = text(groundLevel - top * factor);
    LTSysInvBAngleNN().Value = text(groundLevel - bottom * factor);
}

void TLTO_CalculatedLocTypeVars::SetFILInfo(int decimals, double top, double bottom, double groundLevel,
                                            double factor)
{
    const auto text = [decimals](double value) { return FloatToStrFixedDot(value, decimals); };
    LTSysAsbVNN().Value = text(groundLevel - top);
    LTSysAsbBNN().Value = text(groundLevel - bottom);
    // The length stays unscaled, as measured along the borehole, whatever the factor.
    LTSysAsbLen().Value = text(bottom - top);
    LTSysAsbVAngle().Value = text(top * factor);
    LTSysAsbBAngle().Value = text(bottom * factor);
    LTSysAsbVAngleNN().Value = text(groundLevel - top * factor);
    LTSysAsbBAngleNN().Value = text(groundLevel - bottom * factor);
}

void TLTO_CalculatedLocTypeVars::SetDepthWindowInfo(int decimals, double top, double bottom, double groundLevel,
                                                    double factor)
{
    const auto text = [decimals](double value) { return FloatToStrFixedDot(value, decimals); };
    // Texts needed by more than one group are formatted once and then shared. The assignments
    // below cover all 22 fixed values, so nothing remains from the previous depth window; added
    // values are untouched.
    const QString thickness = text(bottom - top);
    const QString levelTop = text(groundLevel - top);
    const QString levelBottom = text(groundLevel - bottom);
    const QString alongTop = text(top * factor);
    const QString alongBottom = text(bottom * factor);
    const QString levelAlongTop = text(groundLevel - top * factor);
    const QString levelAlongBottom = text(groundLevel - bottom * factor);
    LTLayerMaecht().Value = thickness;
    LTLayerVon().Value = text(top);
    LTLayerBis().Value = text(bottom);
    LTLayerVonNN().Value = levelTop;
    LTLayerBisNN().Value = levelBottom;
    LTLayerVAngle().Value = alongTop;
    LTLayerBAngle().Value = alongBottom;
    LTLayerVAngleNN().Value = levelAlongTop;
    LTLayerBAngleNN().Value = levelAlongBottom;
    LTSysInvVNN().Value = levelTop;
    LTSysInvBNN().Value = levelBottom;
    LTSysInvVAngle().Value = alongTop;
    LTSysInvBAngle().Value = alongBottom;
    LTSysInvVAngleNN().Value = levelAlongTop;
    LTSysInvBAngleNN().Value = levelAlongBottom;
    LTSysAsbVNN().Value = levelTop;
    LTSysAsbBNN().Value = levelBottom;
    LTSysAsbLen().Value = thickness;
    LTSysAsbVAngle().Value = alongTop;
    LTSysAsbBAngle().Value = alongBottom;
    LTSysAsbVAngleNN().Value = levelAlongTop;
    LTSysAsbBAngleNN().Value = levelAlongBottom;
}

QList<QPair<qint32, QString>> TLTO_CalculatedLocTypeVars::ValueList() const
{
    // Holds copies, so later Set calls do not change it. Empty texts and repeated ids are
    // included; a search from the front finds the same value as GetValue.
    QList<QPair<qint32, QString>> values;
    values.reserve(Count());
    for (const TLTO_CalculatedLocTypeVar& item : FItems)
        values.append({item.ID, item.Value});
    for (const TLTO_CalculatedLocTypeVar& item : FAdded)
        values.append({item.ID, item.Value});
    return values;
}
