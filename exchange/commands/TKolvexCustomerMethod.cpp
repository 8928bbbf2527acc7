/*
 * Checks a node and the running methods before a derived command sees the node, and keeps one
 * protocol per form for that command to fill and show. A run has to begin with StartProtocol,
 * since the other protocol calls add to or show whatever the protocol already holds.
 */
#include "exchange/commands/TKolvexCustomerMethod.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "manager/nodes/TKOMCustomerMethods.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexMethods.h"

namespace TKolvexCustomerMethod_impl {
namespace {

constexpr quint16 kMsgProtocolHeader = 1653;

} // namespace
} // namespace TKolvexCustomerMethod_impl

TKolvexCustomerMethod::TKolvexCustomerMethod(QWidget* owner)
    : TKolvexMethodForm(owner)
{
}

bool TKolvexCustomerMethod::LoadObjToMethod()
{
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!node || !KOMCustomerMethodOffered(MIdent, *node, this))
        return false;
    // Without a running-methods object nothing can object to a change, so the node goes straight
    // on to TakeCustomerNode.
    if (ChangesData()) {
        if (TKolvexMethods* methods = KOMRunningMethods()) {
            // CanChangeNode needs a variable for the refusing method; here its bool result alone
            // decides.
            TMethodIdent refusing = CWT_Unknown;
            if (!methods->CanChangeNode(true, refusing))
                return false;
        }
    }
    return TakeCustomerNode();
}

void TKolvexCustomerMethod::StartProtocol(const QStringList& HeaderLines)
{
    FProtocol.Clear();
    for (const QString& line : HeaderLines)
        FProtocol.Add(line);
    FProtocol.AddUnderEmptyLine(u'_');
}

void TKolvexCustomerMethod::AddExceptionToProtocol(const std::exception& Error)
{
    QStringList lines;
    GetErrorLinesReversed(Error, lines);
    for (const QString& line : std::as_const(lines))
        FProtocol.Add(line);
}

void TKolvexCustomerMethod::ShowProtocol(const QString& Caption)
{
    FProtocol.Show(Caption, GetResMessage(TKolvexCustomerMethod_impl::kMsgProtocolHeader), true);
}
