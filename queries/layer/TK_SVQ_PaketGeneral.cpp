// STORED FORMAT: the combination rule of layer packets. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_PaketGeneral.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/FloatText.h"
#include "queries/layer/KolvexLayerQueryServices.h"

namespace TK_SVQ_PaketGeneral_impl {
namespace {

// Holds three optional limits for combining runs of a packet across enclosed packets, and tests a
// run against them. Each limit is a flag with a value, and the value counts only while its flag is
// set. The caller measures the enclosed packets and passes in the figures.
constexpr quint16 kMsgGeneralisation = 4524;
constexpr quint16 kMsgZeroLimit = 4498;

// The second test catches rounding: 0.1 + 0.2 + 0.3 gives 0.6000000000000001, which is above a
// limit of 0.6 but means the same.
bool atMost(double Value, double Limit)
{
    return Value <= Limit || SameRealValue(Value, Limit);
}
constexpr qint32 kHelpGeneral = 6592;

} // namespace
} // namespace TK_SVQ_PaketGeneral_impl

void TKClass_SVQ_PaketGeneral::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseMaechtEinzel);
    InitProperty(ClassOf<TK_PropertyReal>(), PropMaechtEinzel);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseMaechtSumme);
    InitProperty(ClassOf<TK_PropertyReal>(), PropMaechtSumme);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseAnzahlEinzel);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropAnzahlEinzel);
}

void TKClass_SVQ_PaketGeneral::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_PaketGeneral_impl::kHelpGeneral;
}

QString TKClass_SVQ_PaketGeneral::UserClassName() const
{
    return GetResMessage(TK_SVQ_PaketGeneral_impl::kMsgGeneralisation);
}

bool TKClass_SVQ_PaketGeneral::EnclosedPaketsOK(double LargestThickness, double SummedThickness, qint32 Count) const
{
    using TK_SVQ_PaketGeneral_impl::atMost;
    // The active limits must all hold. With limits of 0.2 each and 0.5 summed, enclosed packets of
    // 0.2, 0.15 and 0.2 pass here but fail the next test with 0.55.
    if (UseMaechtEinzel() && !atMost(LargestThickness, MaechtEinzel()))
        return false;
    if (UseMaechtSumme() && !atMost(SummedThickness, MaechtSumme()))
        return false;
    // A count is a whole number and needs no rounding tolerance.
    return !UseAnzahlEinzel() || Count <= AnzahlEinzel();
}

bool TKClass_SVQ_PaketGeneral::ClassIsValid(TTK_ValidInfo& validInfo)
{
    // A limit that is switched off may stay 0. The comparison is exact, so even a limit of 0.001
    // is accepted.
    const bool zeroLimit = (UseMaechtEinzel() && MaechtEinzel() == 0.0) || (UseMaechtSumme() && MaechtSumme() == 0.0) ||
                           (UseAnzahlEinzel() && AnzahlEinzel() == 0);
    if (zeroLimit)
        return SVQ_InvalidClass(validInfo, *this, TK_SVQ_PaketGeneral_impl::kMsgZeroLimit);
    return true;
}
