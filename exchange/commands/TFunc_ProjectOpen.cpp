/*
 * Runs the one-shot commands of project, object and query nodes. In each form LoadObjToMethod
 * checks the node handed over and refuses it by returning false, and ExecuteModalOK then does the
 * work and reports through TreeFocus. Commands that lead on to the graphics window or the object
 * editor set that flag to false. The forms share no state: some keep the checked node in FNode,
 * while others ask KOMClass() again or need the node only for the check.
 */
#include "exchange/commands/TFunc_ProjectOpen.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/EKolvexError.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/ADCDocumentOpener.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "exchange/commands/TMethProjectAddObjects.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace TFunc_ProjectOpen_impl {
namespace {

constexpr quint16 kMsgFileMissing = 3692;

// An object-query node.
bool isObjectQueryNode(TK_Kolvex* Node)
{
    // A null pointer or an object that is no tree node gives false, so callers can pass KOMClass()
    // unchecked.
    const auto* node = ObjectAs<TKOM_Elementar>(Node);
    return node && node->IsKOMNodeKind(komnk_ObjectQuery);
}

} // namespace
} // namespace TFunc_ProjectOpen_impl

// ---------------------------------------------------------------------------------------------
// TFunc_ProjectOpen, TFunc_ProjectClose

TFunc_ProjectOpen::TFunc_ProjectOpen(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_ProjectOpen"));
}

bool TFunc_ProjectOpen::LoadObjToMethod()
{
    FNode = ObjectAs<TKOMDB_Project>(KOMClass());
    return FNode != nullptr;
}

void TFunc_ProjectOpen::ExecuteModalOK(bool& TreeFocus)
{
    // The helper loads the children before it expands the node, so an error while opening the
    // project leaves this method as an exception and TreeFocus is not set.
    if (FNode)
        ExpandNodeFromCode(*FNode);
    TreeFocus = true;
}

TFunc_ProjectClose::TFunc_ProjectClose(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_ProjectClose"));
}

bool TFunc_ProjectClose::LoadObjToMethod()
{
    FNode = ObjectAs<TKOMDB_Project>(KOMClass());
    return FNode != nullptr;
}

void TFunc_ProjectClose::ExecuteModalOK(bool& TreeFocus)
{
    if (FNode)
        FNode->Close();
    TreeFocus = true;
}

// ---------------------------------------------------------------------------------------------
// TFunc_ProjectAddObjects

TFunc_ProjectAddObjects::TFunc_ProjectAddObjects(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_ProjectAddObjects"));
}

bool TFunc_ProjectAddObjects::LoadObjToMethod()
{
    // Two kinds of node qualify by different tests: an object node by its class, a query node by
    // its kind, because the class alone does not tell which kind of query it is.
    return ObjectAs<TKOMDB_Object>(KOMClass()) || TFunc_ProjectOpen_impl::isObjectQueryNode(KOMClass());
}

void TFunc_ProjectAddObjects::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethods* methods = KOMRunningMethods();
    // The target window is looked up at the moment of the call and not remembered, since it may be
    // opened or closed between two uses of the command. A null method list and a window of another
    // class both end up as a null form.
    auto* form = methods ? qobject_cast<TMethProjectAddObjects*>(methods->FindMethodForm(CWT_ProjectAddObj)) : nullptr;
    // The method list is refreshed only when the window reports that it took the node.
    if (form && form->AddNode(KOMClass()))
        PostMainWindowCommand(kmc_RefreshMethodList, 0);
    TreeFocus = true;
}

// ---------------------------------------------------------------------------------------------
// TFunc_ShowZWePPDF

TFunc_ShowZWePPDF::TFunc_ShowZWePPDF(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_ShowZWePPDF"));
}

QString TFunc_ShowZWePPDF::PDFFileName()
{
    // Every missing link, from the program configuration to the folder, ends in an empty result,
    // which ExecuteModalOK treats like a missing file.
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    const QString folder = system ? system->SyslibFolder() : QString();
    if (folder.isEmpty())
        return QString();
    // The lookup ignores letter case, so the document is also found on a case-sensitive file
    // system when its name is written differently there.
    return EFO_FindPathNoCase(QDir(folder).filePath(QStringLiteral("ABVZWEP.PDF")));
}

bool TFunc_ShowZWePPDF::LoadObjToMethod()
{
    return ObjectAs<TKOMDB_Project>(KOMClass()) != nullptr;
}

void TFunc_ShowZWePPDF::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    // The document opener, not a command line built from the shell's association.
    const QString file = PDFFileName();
    // isFile() also turns down a folder of that name. The message falls back to the bare file name
    // when no path could be built.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        throw EKolvexError::CreateResFmt(TFunc_ProjectOpen_impl::kMsgFileMissing,
                                         {file.isEmpty() ? QStringLiteral("ABVZWEP.PDF") : file});
    ADC_OpenDocumentTarget(file);
}

// ---------------------------------------------------------------------------------------------
// TFunc_LocationCreate

TFunc_LocationCreate::TFunc_LocationCreate(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_LocationCreate"));
}

bool TFunc_LocationCreate::LoadObjToMethod()
{
    FNode = ObjectAs<TKOMDB_ObjectQuery>(KOMClass());
    // Cleared before the checks, so that a refused node does not leave the object type of an
    // earlier one behind.
    FLocDesc.clear();
    if (!FNode || !FNode->GetProjekt())
        return false;
    // The type is taken from the query once, here, and kept in FLocDesc. An empty description
    // means the query names no single object type, so there is nothing to create and the command
    // is refused.
    const IKolvexObjectQuery* query = FNode->ObjectQueryNeeded();
    if (!query)
        return false;
    FLocDesc = query->GetLocDesc();
    return !FLocDesc.isEmpty();
}

void TFunc_LocationCreate::ExecuteModalOK(bool& TreeFocus)
{
    // The tree is the default. Only a successful creation hands the focus on to the editor; when
    // CreateNewLocation returns false, the user stays at the node.
    TreeFocus = true;
    // The node selects the new object and opens the object data editor on it (command 8).
    if (FNode && FNode->CreateNewLocation(FLocDesc))
        TreeFocus = false;
}

// ---------------------------------------------------------------------------------------------
// TFunc_ShowLayoutlist, TFunc_StartSection, TFunc_StartLageplan

TFunc_ShowLayoutlist::TFunc_ShowLayoutlist(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_ShowLayoutlist"));
}

bool TFunc_ShowLayoutlist::LoadObjToMethod()
{
    // Objects, measurement points and the queries for both are accepted. The node only decides
    // whether the command is offered; ExecuteModalOK does not use it.
    const auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    return node && (node->IsKOMNodeKind(komnk_Object) || node->IsKOMNodeKind(komnk_MesPoint) ||
                    node->IsKOMNodeKind(komnk_ObjectQuery) || node->IsKOMNodeKind(komnk_MesQuery));
}

void TFunc_ShowLayoutlist::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    auto* graphics = RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain);
    if (!graphics)
        return;
    // The window is brought forward first and then switched to its overview, so the user sees the
    // change happen.
    if (TKolvexMethods* methods = KOMRunningMethods())
        methods->BringChildToFront(CWT_GrfMain);
    graphics->QuickView_On();
}

TFunc_StartSection::TFunc_StartSection(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_StartSection"));
}

bool TFunc_StartSection::LoadObjToMethod()
{
    return TFunc_ProjectOpen_impl::isObjectQueryNode(KOMClass());
}

void TFunc_StartSection::ExecuteModalOK(bool& TreeFocus)
{
    // The command is only posted, so this method returns before the section is started; the query
    // node is not passed along with it.
    PostMainWindowCommand(kmc_StartCrossSection, 0);
    TreeFocus = false;
}

TFunc_StartLageplan::TFunc_StartLageplan(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_StartLageplan"));
}

bool TFunc_StartLageplan::LoadObjToMethod()
{
    return TFunc_ProjectOpen_impl::isObjectQueryNode(KOMClass());
}

void TFunc_StartLageplan::ExecuteModalOK(bool& TreeFocus)
{
    // Works like the section command above: posted without a node, and the tree gives up the
    // focus.
    PostMainWindowCommand(kmc_StartSitePlan, 0);
    TreeFocus = false;
}
