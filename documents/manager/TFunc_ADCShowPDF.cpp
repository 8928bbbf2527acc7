/*
 * Shows a node's document through the document opener, once an open command for PDF files is known
 * to exist. LoadObjToMethod takes the document and its database from the node, and ExecuteModalOK
 * prepares the file and opens it. The command lookup is shared by all instances and can be
 * replaced.
 */
#include "documents/manager/TFunc_ADCShowPDF.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "documents/ADCDocumentOpener.h"
#include "documents/TADCObject.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/files/KolvexProcessUtils.h"

namespace TFunc_ADCShowPDF_impl {
namespace {

TFunc_ADCShowPDF::TShellCommandLookup& lookup()
{
    static TFunc_ADCShowPDF::TShellCommandLookup installed;
    return installed;
}

} // namespace
} // namespace TFunc_ADCShowPDF_impl

bool ADCFunctionTakesNode(TKOM_Elementar* Node, TADCObject*& ADCObject, TPJO_Database*& TheDataBase)
{
    // Both outputs are cleared first, so an early refusal leaves no pointers of an earlier node
    // behind.
    ADCObject = nullptr;
    TheDataBase = nullptr;
    if (!Node || !Node->IsDocument() || KOMADCOpenInDocumentMethod(*Node))
        return false;
    TheDataBase = Node->GetDatabase();
    if (!TheDataBase)
        return false;
    // The document is closed before its object is fetched, so the pointer returned is the one
    // valid after the close.
    Node->CloseADCData();
    ADCObject = Node->GetADCObject();
    return ADCObject != nullptr;
}

TFunc_ADCShowPDF::TShellCommandLookup TFunc_ADCShowPDF::SetShellCommandLookup(TShellCommandLookup Lookup)
{
    TShellCommandLookup previous = std::move(TFunc_ADCShowPDF_impl::lookup());
    TFunc_ADCShowPDF_impl::lookup() = std::move(Lookup);
    return previous;
}

bool TFunc_ADCShowPDF::LoadObjToMethod()
{
    return ADCFunctionTakesNode(ObjectAs<TKOM_Elementar>(KOMClass()), ADCObject, TheDataBase);
}

void TFunc_ADCShowPDF::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!ADCObject || !TheDataBase)
        return;
    const QString ext = QStringLiteral(".PDF");
    const auto& installed = TFunc_ADCShowPDF_impl::lookup();
    // The command only answers whether a program is registered; it is not run. An empty one ends
    // in the error message before any file is prepared.
    const QString command = installed ? installed(ext) : GetShellOpenCommand(ext);
    if (command.isEmpty()) {
        MsgBoxOK(FormatMessagePattern(GetResMessage(5845), {ext}), GetResMessage(2890), mtError);
        return;
    }
    try {
        // Opened through the document opener and its allow-list, never as a command line.
        const QString file = TheDataBase->DOCUMENTS_ADCPrepareOLE(*ADCObject, true);
        ADC_OpenDocumentTarget(file);
    } catch (...) {
        HandleCurrentException(this);
    }
}
