#include "exchange/commands/ExchangeCommandsStart.h"

#include "config/KolvexStartupSteps.h"
#include "exchange/commands/TFunc_AddObjectQuery.h"
#include "exchange/commands/TFunc_ProjectOpen.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "exchange/commands/TKLQDeleteDlg.h"
#include "exchange/commands/TKLQNewDlg.h"
#include "exchange/commands/TLTDelete.h"
#include "exchange/commands/TLTExport.h"
#include "exchange/commands/TMethBuildObjectQuery.h"
#include "exchange/commands/TMethDatabaseAddObjects.h"
#include "exchange/commands/TMethLocationCreate.h"
#include "exchange/commands/TMethLocationDelete.h"
#include "exchange/commands/TMethLocationDeleteAll.h"
#include "exchange/commands/TMethLocationDuplicate.h"
#include "exchange/commands/TMethNewSystemQuery.h"
#include "exchange/commands/TMethProjectAddObjects.h"
#include "exchange/commands/TMethProjectCopy.h"
#include "exchange/commands/TMethSendData.h"
#include "exchange/commands/TMethProjectCopyAll.h"
#include "exchange/commands/TMethProjectCreate.h"
#include "exchange/commands/TMethProjectCreateQUARNE.h"
#include "exchange/commands/TMethProjectDelete.h"
#include "exchange/commands/TMeth_KLQ_Manager.h"
#include "exchange/commands/TMeth_KLQ_Path.h"
#include "exchange/commands/TMeth_ObjectProperties.h"
#include "exchange/commands/TMeth_ObjectTypeProperties.h"
#include "exchange/commands/TMeth_ProjectProperties.h"
#include "exchange/commands/TMethXMLExport.h"
#include "exchange/commands/TMeth_Import_GeneralData.h"
#include "exchange/commands/TFunc_EditSep3ConvertConfig.h"
#include "exchange/commands/TMethExport_AGS.h"
#include "exchange/commands/TFunc_XMLExportAutomation.h"
#include "exchange/commands/TFunc_EditXMLConfiguration.h"
#include "exchange/commands/TDlg_XML_ConfigTester.h"
#include "exchange/commands/TMethXMLExport_DBTarget.h"
#include "exchange/commands/TImpSEP3Dlg.h"
#include "config/TK_KolvexConfig.h"
#include "manager/KolvexMethodTable.h"
#include "exchange/commands/TMeth_SVQEditor.h"
#include "exchange/commands/TMeth_DOSV_Geothermie.h"
#include "exchange/commands/TMeth_MulpaImportWst.h"
#include "exchange/commands/TObjectCreationDialogs.h"
#include "exchange/commands/TSysSync.h"
#include "exchange/commands/TVOSKDictDlg.h"
#include "exchange/commands/TMethProjectBuildMIRT.h"
#include "exchange/commands/TMethProjectCreateMIRT.h"
#include "exchange/commands/TMethProjectDeleteMIRT.h"
#include "exchange/commands/TMeth_PRAD_Adressen.h"
#include "exchange/commands/TMeth_VOSK_Adressen.h"
#include "exchange/commands/TMeth_VOSK_Mitarbeiter.h"
#include "exchange/commands/TMeth_GRASK_Sep3Convert.h"
#include "exchange/commands/TMeth_VOSK_MoveToArchive.h"
#include "exchange/commands/TPRAD_ImpExt.h"
#include "exchange/commands/TMeth_GRASK_ImportExtData.h"
#include "exchange/commands/TMeth_QZ_ImportToArchive.h"
#include "exchange/commands/TMeth_VOSK_ImportExtData.h"
#include "exchange/commands/meth_OnlineUpdate.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "exchange/commands/TDTExport.h"
#include "exchange/commands/TDTImport.h"
#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"
#include "exchange/commands/TDlg_Allg_SelectDB.h"
#include "ui/forms/KolvexDlgFormClasses.h"
#include "exchange/commands/TMethBuildObjectQuery_SubQueryPage.h"

#include <QtCore/QString>

#include <memory>

void RegisterExchangeCommandsMethods(TKolvexMethodHandler& Handler)
{
    // Database, project and object commands.
    Handler.RegisterMethod(CWT_Refresh, {MethodClassOf<TFunc_Refresh_Tree>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_OpenDatabase, {MethodClassOf<TFunc_OpenDatabase>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_CloseDatabase, {MethodClassOf<TFunc_CloseDataBase>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_ProjectOpen, {MethodClassOf<TFunc_ProjectOpen>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_ProjectClose, {MethodClassOf<TFunc_ProjectClose>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_ProjectCreateQUARNE,
                           {MethodClassOf<TMethProjectCreateQUARNE>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ShowABVZWeP, {MethodClassOf<TFunc_ShowZWePPDF>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_PrjViewProp, {MethodClassOf<TMeth_ProjectProperties>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_CreateLocFunc, {MethodClassOf<TFunc_LocationCreate>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_LocViewProp, {MethodClassOf<TMeth_ObjectProperties>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_SwitchToGll, {MethodClassOf<TFunc_ShowLayoutlist>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_StartSchnitt, {MethodClassOf<TFunc_StartSection>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_StartLageplan, {MethodClassOf<TFunc_StartLageplan>(), CWS_Function, MPS_None});
    // Queries, groups and system queries.
    Handler.RegisterMethod(CWT_BuildLocQuery, {MethodClassOf<TMethBuildObjectQuery>(), CWS_Modal, MPS_All});
    Handler.RegisterMethod(CWT_AddLocQuery, {MethodClassOf<TFunc_AddObjectQuery>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_FuncAddObjectGroup, {MethodClassOf<TFunc_AddObjectGroup>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_AddToLocGroup, {MethodClassOf<TFunc_AddObjectsToGroup>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_NewQParams, {MethodClassOf<TFunc_NewQueryParams>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_DuplQG, {MethodClassOf<TFunc_DuplicateObjectQuery>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_RefreshKONames,
                           {MethodClassOf<TFunc_RefreshGroupObjectNames>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_Func_CloseQueryNode, {MethodClassOf<TFunc_CloseQueryNode>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_NewSystemQuery, {MethodClassOf<TMethNewSystemQuery>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_EditSystemQuery, {MethodClassOf<TFunc_EditSystemQuery>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_CompareSystemQueries,
                           {MethodClassOf<TFunc_CompareSystemQueries>(), CWS_Function, MPS_None});
    // Layer queries.
    Handler.RegisterMethod(CWT_KLQEdit, {MethodClassOf<TMeth_SVQEditor>(), CWS_NoModal, MPS_All});
    Handler.RegisterMethod(CWT_KLQNew, {MethodClassOf<TKLQNewDlg>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_KLQDelete, {MethodClassOf<TKLQDeleteDlg>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_KLQPath, {MethodClassOf<TMeth_KLQ_Path>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_KLQManager, {MethodClassOf<TMeth_KLQ_Manager>(), CWS_Modal, MPS_None});
    // Creating, deleting and copying projects.
    Handler.RegisterMethod(CWT_ProjectCreate, {MethodClassOf<TMethProjectCreate>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ProjectDelete, {MethodClassOf<TMethProjectDelete>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ProjectCopy, {MethodClassOf<TMethProjectCopy>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ProjectCopyAll, {MethodClassOf<TMethProjectCopyAll>(), CWS_Modal, MPS_None});
    // Creating, deleting and duplicating objects; object types.
    Handler.RegisterMethod(CWT_CreateLoc, {MethodClassOf<TMethLocationCreate>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DeleteLoc, {MethodClassOf<TMethLocationDelete>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DeleteAllLocs, {MethodClassOf<TMethLocationDeleteAll>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DuplicateLocDlg, {MethodClassOf<TMethLocationDuplicate>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DeleteLT, {MethodClassOf<TLTDelete>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_LTProp, {MethodClassOf<TMeth_ObjectTypeProperties>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ExportLT, {MethodClassOf<TLTExport>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_XMLExport, {MethodClassOf<TMethXMLExport>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ImportGeneralData, {MethodClassOf<TMeth_Import_GeneralData>(), CWS_Modal, MPS_All});
    Handler.RegisterMethod(CWT_Sep3ConvertConfig, {MethodClassOf<TFunc_EditSep3ConvertConfig>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_ExportAGS, {MethodClassOf<TMethExport_AGS>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_XMLConfig, {MethodClassOf<TFunc_EditXMLConfiguration>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_XMLExportAutomation,
                           {MethodClassOf<TFunc_XMLExportAutomation>(), CWS_Function, MPS_None});
    // The SEP3 import only where the customer's switch is on.
    if (const TKClass_KolvexConfig* config = ProgramConfig();
        KolvexMethodSwitchOn(kms_NetworkCalvores, config ? config->ConfigSpecialFunctions() : nullptr))
        Handler.RegisterMethod(CWT_SEP3Import, {MethodClassOf<TImpSEP3Dlg>(), CWS_Modal, MPS_None});
    // Adding objects of other projects and databases.
    Handler.RegisterMethod(CWT_ProjectAddObj, {MethodClassOf<TMethProjectAddObjects>(), CWS_NoModalObj, MPS_None});
    Handler.RegisterMethod(CWT_ProjectAddObjF, {MethodClassOf<TFunc_ProjectAddObjects>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_DatabaseAddObjects,
                           {MethodClassOf<TMethDatabaseAddObjects>(), CWS_NoModalObj, MPS_None});
    // Measurement data types as packages.
    Handler.RegisterMethod(CWT_SendData, {MethodClassOf<TMethSendData>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ExportDT, {MethodClassOf<TDTExport>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ImportDT, {MethodClassOf<TDTImport>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_SysSync, {MethodClassOf<TSysSync>(), CWS_Modal, MPS_None});
    // Customer commands.
    Handler.RegisterMethod(CWT_VOSKDict, {MethodClassOf<TVOSKDictDlg>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DOSV_Geothermie, {MethodClassOf<TMeth_DOSV_Geothermie>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_MulpaImportWst, {MethodClassOf<TMeth_MulpaImportWst>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ProjectCreateMIRT, {MethodClassOf<TMethProjectCreateMIRT>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ProjectBuildMIRT,
                           {MethodClassOf<TMethProjectBuildMIRT>(), CWS_NoModalObj, MPS_None});
    Handler.RegisterMethod(CWT_ProjectDeleteMIRT, {MethodClassOf<TMethProjectDeleteMIRT>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_VOSKAdressen, {MethodClassOf<TMeth_VOSK_Adressen>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_VOSKMitarb, {MethodClassOf<TMeth_VOSK_Mitarbeiter>(), CWS_Modal, MPS_None});
    // The address list of the editor only where the customer's switch is on.
    if (const TKClass_KolvexConfig* config = ProgramConfig();
        KolvexMethodSwitchOn(kms_NetworkDOSVB, config ? config->ConfigSpecialFunctions() : nullptr))
        Handler.RegisterMethod(CWT_PRADAdd, {MethodClassOf<TMeth_PRAD_Adressen>(), CWS_Modal, MPS_All});
    Handler.RegisterMethod(CWT_VOSK_MoveToArchiv, {MethodClassOf<TMeth_VOSK_MoveToArchive>(), CWS_Modal, MPS_None});
    if (const TKClass_KolvexConfig* config = ProgramConfig();
        KolvexMethodSwitchOn(kms_NetworkDOSVB, config ? config->ConfigSpecialFunctions() : nullptr))
        Handler.RegisterMethod(CWT_PRADIMPEXT, {MethodClassOf<TPRAD_ImpExt>(), CWS_Modal, MPS_None});
    if (const TKClass_KolvexConfig* config = ProgramConfig();
        KolvexMethodSwitchOn(kms_NetworkDULP, config ? config->ConfigSpecialFunctions() : nullptr))
        Handler.RegisterMethod(CWT_GRASK_Sep3Convert,
                               {MethodClassOf<TMeth_GRASK_Sep3Convert>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_VOSK_ImportExtData, {MethodClassOf<TMeth_VOSK_ImportExtData>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_OnlineUpdate, {MethodClassOf<TMethOnlineUpdate>(), CWS_Modal, MPS_All});
    if (const TKClass_KolvexConfig* config = ProgramConfig();
        KolvexMethodSwitchOn(kms_VRIMDULPImportExtData, config ? config->ConfigSpecialFunctions() : nullptr))
        Handler.RegisterMethod(CWT_GRASK_ImportExtData,
                               {MethodClassOf<TMeth_GRASK_ImportExtData>(), CWS_Modal, MPS_None});
    if (const TKClass_KolvexConfig* config = ProgramConfig();
        KolvexMethodSwitchOn(kms_NetworkQZ, config ? config->ConfigSpecialFunctions() : nullptr))
        Handler.RegisterMethod(CWT_QZ_ImportToArchive,
                               {MethodClassOf<TMeth_QZ_ImportToArchive>(), CWS_Modal, MPS_None});
}

namespace {

// The help documents the window of adding objects under the name of the forms' common base,
// which is not made on its own; its picture is that of the project's variant.
TK3MethodClass AddObjectsHelpFormClass()
{
    static const TKolvexMethodClassInfo info{
        "TKolvexAddObjectsForm", [](QWidget* owner) -> TKolvexMethodForm* { return new TMethProjectAddObjects(owner); }};
    return &info;
}

// The dialogs and forms whose pictures the help shows, in its name indexes.
void RegisterHelpDocumentedDialogs(bool Register)
{
    const auto dialogs = {DlgFormClassOf<TDlg_ShowDataTypeDiffs>(), DlgFormClassOf<TDlg_Allg_SelectDB>()};
    if (Register) {
        RegisterDlgFormClassNames(dialogs);
        RegisterMethodFormClassName(AddObjectsHelpFormClass());
    } else {
        UnregisterDlgFormClassNames(dialogs);
        UnregisterMethodFormClassName(AddObjectsHelpFormClass());
    }
}

} // namespace

void RegisterExchangeCommandsStartupSteps(TKStartupSteps& Steps)
{
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("exchange commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterExchangeCommandsMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
    Steps.Register(kstp_UserInterface, QStringLiteral("object creation dialogs"), &InstallObjectCreationDialogs,
                   &RemoveObjectCreationDialogs);
    Steps.Register(kstp_UserInterface, QStringLiteral("XML export database target"), &InstallXMLExportDBTarget,
                   &RemoveXMLExportDBTarget);
    Steps.Register(kstp_UserInterface, QStringLiteral("XML template tester"), &InstallXMLConfigTester,
                   &RemoveXMLConfigTester);
    Steps.Register(kstp_UserInterface, QStringLiteral("dialogs the help documents"),
                   [] { RegisterHelpDocumentedDialogs(true); }, [] { RegisterHelpDocumentedDialogs(false); });
    Steps.Register(kstp_UserInterface, QStringLiteral("online support"), [] { InstallOnlineSupportWindow(true); },
                   [] { InstallOnlineSupportWindow(false); });
    // The sub-query page of the object query builder.
    Steps.Register(kstp_UserInterface, QStringLiteral("object query builder sub-query page"), &InstallSubQueryPage,
                   &RemoveSubQueryPage);
}
