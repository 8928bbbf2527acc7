// STORED FORMAT: the combination rule of layer packets. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_PaketGeneral.h"

#include "core/messages/KolvexMessages.h"

namespace TK_SVQ_PaketGeneral_impl {
namespace {

constexpr quint16 kMsgGeneralisation = 4524;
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
