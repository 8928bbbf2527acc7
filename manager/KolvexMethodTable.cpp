/*
 * Keeps the program's commands as constant data and hands those the configuration allows to a
 * method handler. Two arrays describe a command: one holds its identifier, form class, show type
 * and window defaults, the other its two picture numbers, and the identifier joins them.
 * Registration walks the first array in order, asks the switch test whether the entry applies,
 * looks up its pictures and passes the result on in one call. The configuration is read at the
 * moment of registration, so it has to be loaded by then; a switch changed afterwards alters
 * nothing that was already registered.
 */
#include "manager/KolvexMethodTable.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

namespace KolvexMethodTable_impl {
namespace {

// Identifier, form class, show type, tree, automation id, kept position, its key, default
// width and height, customer switch.
constexpr TKolvexMethodTableEntry kTable[] = {
    {CWT_Refresh, "TFunc_Refresh_Tree", CWS_Function, MTT_Both, 42, MPS_None, u"", -1, -1, kms_Always},
    {CWT_WebPortalDisplay, "TMethWebPortalDisplay", CWS_NoModal, MTT_DB, -1, MPS_All, u"", -1, -1, kms_Always},
    {CWT_BASEditor, "TBAS_EDITOR", CWS_NoModal, MTT_DB, 1, MPS_All, u"", -1, -1, kms_Always},
    {CWT_GrfMain, "TGRF_MAIN", CWS_NoModal, MTT_DB, 2, MPS_All, u"", -1, -1, kms_Always},
    {CWT_ADCPreview, "TADCPreview", CWS_NoModal, MTT_DB, 7, MPS_All, u"", -1, -1, kms_Always},
    {CWT_MESEditor, "TMES_Editor", CWS_NoModal, MTT_DB, 3, MPS_All, u"", -1, -1, kms_Always},
    {CWT_GTEditor, "TMES_Editor", CWS_NoModal, MTT_DB, 3, MPS_All, u"", -1, -1, kms_Always},
    {CWT_DatabaseAddObjects, "TMethDatabaseAddObjects", CWS_NoModalObj, MTT_DB, 37, MPS_None, u"", -1, -1, kms_Always},
    {CWT_GoogleMapDisplay, "TMethGoogleMapDisplay", CWS_NoModalObj, MTT_DB, 21, MPS_All, u"", -1, -1, kms_Always},
    {CWT_ProjectBuildMIRT, "TMethProjectBuildMIRT", CWS_NoModalObj, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectAddObj, "TMethProjectAddObjects", CWS_NoModalObj, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_BuildLocGroup, "TMethBuildObjectGroup", CWS_NoModalObj, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectCopyAll, "TMethProjectCopyAll", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DBPropertys, "TMethDatabaseProperties", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DBConnectionCreate, "TMethDatabaseCreateConnection", CWS_Modal, MTT_DB, 29, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DBConnectionDelete, "TMethDatabaseDeleteConnection", CWS_Modal, MTT_DB, 30, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DOSV_Geothermie, "TMeth_DOSV_Geothermie", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectCreate, "TMethProjectCreate", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectCreateQUARNE, "TMethProjectCreateQUARNE", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectCreateMIRT, "TMethProjectCreateMIRT", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectDeleteMIRT, "TMethProjectDeleteMIRT", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectDelete, "TMethProjectDelete", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectCopy, "TMethProjectCopy", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_PrjViewProp, "TMeth_ProjectProperties", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DelLocQuery, "TMethDeleteObjectQuery", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DelLocGroup, "TMethDeleteObjectGroup", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_BuildLocQuery, "TMethBuildObjectQuery", CWS_Modal, MTT_DB, -1, MPS_All, u"OBJECTQUERY", 600, 650, kms_Always},
    {CWT_CalcSyn, "TMethClassAndCalc", CWS_Modal, MTT_DB, 19, MPS_None, u"", -1, -1, kms_Always},
    {CWT_XMLExport, "TMethXMLExport", CWS_Modal, MTT_DB, 43, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DuplQGProjekt, "TMethDuplicateObjectQuery", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_VOSK_ImportExtData, "TMeth_VOSK_ImportExtData", CWS_Modal, MTT_DB, 15, MPS_None, u"", -1, -1, kms_Always},
    {CWT_VOSK_MoveToArchiv, "TMeth_VOSK_MoveToArchive", CWS_Modal, MTT_DB, 16, MPS_None, u"", -1, -1, kms_Always},
    {CWT_GRASK_Sep3Convert, "TMeth_GRASK_Sep3Convert", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_NetworkDULP},
    {CWT_GRASK_ImportExtData, "TMeth_GRASK_ImportExtData", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_VRIMDULPImportExtData},
    {CWT_QZ_ImportToArchive, "TMeth_QZ_ImportToArchive", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_NetworkQZ},
    {CWT_CreateLoc, "TMethLocationCreate", CWS_Modal, MTT_DB, 39, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DeleteLoc, "TMethLocationDelete", CWS_Modal, MTT_DB, 35, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DeleteAllLocs, "TMethLocationDeleteAll", CWS_Modal, MTT_DB, 36, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DuplicateLocDlg, "TMethLocationDuplicate", CWS_Modal, MTT_DB, 17, MPS_None, u"", -1, -1, kms_Always},
    {CWT_LocViewProp, "TMeth_ObjectProperties", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_PrnSVZ, "TPrnSVZDlg", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ExportAGS, "TMethExport_AGS", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_SendData, "TMethSendData", CWS_Modal, MTT_DB, 33, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DocumentImport, "TMethImportDocuments", CWS_Modal, MTT_DB, 47, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ImportMobileSDF, "TImportMobileSDF", CWS_Modal, MTT_DB, 48, MPS_None, u"", -1, -1, kms_ImportMobileSDF},
    {CWT_CreateDatabaseReport, "TCreateDatabaseReport", CWS_Modal, MTT_DB, 54, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ExportSEP, "TMethExport_SEP1", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ImportSEP, "TMethImport_SEP1", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ImportTKPlot, "TMethImport_TKPlot", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_KABExport, "TExportKABDlg", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_SEP3Import, "TImpSEP3Dlg", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_NetworkCalvores},
    {CWT_SampleMixer, "TSampleMixer", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_NetworkCalvores},
    {CWT_LabSampleConfig, "TFrmLabSampleConf", CWS_Modal, MTT_DB, 34, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ImportICP, "TMethDBImportICP", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_VorexConnect, "TConnectVorexDlg", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_NetworkLKORL},
    {CWT_ImportPDA, "TImportPDADlg", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ImportPerlix, "TMethImportSon2Loc", CWS_Modal, MTT_DB, 20, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ImportGeneralData, "TMeth_Import_GeneralData", CWS_Modal, MTT_DB, 45, MPS_All, u"OBJECTIMPORT", 935, 700, kms_Always},
    {CWT_KLQManager, "TMeth_KLQ_Manager", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ADCManager, "TADCMan", CWS_Modal, MTT_DB, 41, MPS_All, u"DOCMANAGER", 860, 600, kms_Always},
    {CWT_PRADIMPEXT, "TPRAD_ImpExt", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_NetworkDOSVB},
    {CWT_PRADAdd, "TMeth_PRAD_Adressen", CWS_Modal, MTT_DB, -1, MPS_All, u"PRADADRESSEN", 1000, 500, kms_NetworkDOSVB},
    {CWT_MesExcel, "TFrmExcel", CWS_Modal, MTT_DB, 25, MPS_None, u"", -1, -1, kms_Always},
    {CWT_MesMultiAdd, "TDatList", CWS_Modal, MTT_DB, 28, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ImportMeasurementData, "TMeth_Import_MeasurementData", CWS_Modal, MTT_DB, 27, MPS_All, u"MESIMPORT", 980, 700, kms_Always},
    {CWT_MulpaImportWst, "TMeth_MulpaImportWst", CWS_Modal, MTT_DB, 27, MPS_None, u"", -1, -1, kms_Always},
    {CWT_MesExport, "TFrmMesExp", CWS_Modal, MTT_DB, 26, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DelSelection, "TFrmDeleteSelection", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_MoveMP, "TFrmMoveMP", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_NetworkMulpa},
    {CWT_ImportHPLC, "TImportHPLC", CWS_Modal, MTT_DB, -1, MPS_None, u"", -1, -1, kms_LaborSolution},
    {CWT_CheckImportValues, "TMethCheckImportValues", CWS_Modal, MTT_DB, 53, MPS_None, u"", -1, -1, kms_Always},
    {CWT_OpenDatabase, "TFunc_OpenDatabase", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_CloseDatabase, "TFunc_CloseDataBase", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectConvert, "TFunc_CallKolvexProjectConvert", CWS_Function, MTT_DB, 31, MPS_None, u"", -1, -1, kms_Always},
    {CWT_RebuildGoogleMapDisplay, "TFunc_RebuildGoogleMapDisplay", CWS_Function, MTT_DB, 21, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectOpen, "TFunc_ProjectOpen", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectClose, "TFunc_ProjectClose", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ProjectAddObjF, "TFunc_ProjectAddObjects", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ShowABVZWeP, "TFunc_ShowZWePPDF", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_AddLocQuery, "TFunc_AddObjectQuery", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_FuncAddObjectGroup, "TFunc_AddObjectGroup", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DuplQG, "TFunc_DuplicateObjectQuery", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_RefreshKONames, "TFunc_RefreshGroupObjectNames", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_AddToLocGroup, "TFunc_AddObjectsToGroup", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_NewQParams, "TFunc_NewQueryParams", CWS_Function, MTT_DB, 40, MPS_None, u"", -1, -1, kms_Always},
    {CWT_XMLExportAutomation, "TFunc_XMLExportAutomation", CWS_Function, MTT_DB, 49, MPS_None, u"", -1, -1, kms_Always},
    {CWT_Func_CloseQueryNode, "TFunc_CloseQueryNode", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_CreateLocFunc, "TFunc_LocationCreate", CWS_Function, MTT_DB, 39, MPS_None, u"", -1, -1, kms_Always},
    {CWT_BASEditorQuery, "TFunc_BaseEditQuery", CWS_Function, MTT_DB, 1, MPS_All, u"", -1, -1, kms_Always},
    {CWT_SwitchToGll, "TFunc_ShowLayoutlist", CWS_Function, MTT_DB, 2, MPS_None, u"", -1, -1, kms_Always},
    {CWT_StartSchnitt, "TFunc_StartSection", CWS_Function, MTT_DB, 5, MPS_None, u"", -1, -1, kms_Always},
    {CWT_StartLageplan, "TFunc_StartLageplan", CWS_Function, MTT_DB, 6, MPS_None, u"", -1, -1, kms_Always},
    {CWT_StartADCManager, "TFunc_StartAdcManager", CWS_Function, MTT_DB, 41, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ADCStartMethod, "TFunc_StartDocumentMethod", CWS_Function, MTT_DB, 8, MPS_None, u"", -1, -1, kms_Always},
    {CWT_FuncADCShowPDF, "TFunc_ADCShowPDF", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_FuncADCShowADCL, "TFunc_ADCShowADCL", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_MesDB_DTM, "TFunc_DBDataTypeManager", CWS_Function, MTT_DB, 38, MPS_None, u"", -1, -1, kms_Always},
    {CWT_AddSelection, "TFuncDBCreateEditSelection", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_EditSelection, "TFuncDBCreateEditSelection", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DuplSelection, "TDuplicateSelection", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_MesAutoImport, "TFunc_MesAutoImport", CWS_Function, MTT_DB, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_EditDic, "TEditDict", CWS_NoModal, MTT_SYS, -1, MPS_All, u"", -1, -1, kms_Always},
    {CWT_EditSgn, "TMethEditSignAndSymb", CWS_NoModal, MTT_SYS, -1, MPS_All, u"", -1, -1, kms_Always},
    {CWT_KLQEdit, "TMeth_SVQEditor", CWS_NoModal, MTT_SYS, -1, MPS_All, u"", -1, -1, kms_Always},
    {CWT_NewSystemQuery, "TMethNewSystemQuery", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_SysPass, "TSysPass", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_SysSync, "TSysSync", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_OnlineUpdate, "TMethOnlineUpdate", CWS_Modal, MTT_SYS, 44, MPS_All, u"OnlineUpdate", 518, 228, kms_Always},
    {CWT_EditUGLConfig, "TMethSystemEditUGLConfig", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_SendSysData, "TMethSendSysData", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ManagLT, "TLTManager", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DeleteLT, "TLTDelete", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_LTProp, "TMeth_ObjectTypeProperties", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ExportLT, "TLTExport", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ExportAllDictionaries, "TMeth_ExportAllDictionaries", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ExtDicProp, "TExtDicProp", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_SEP3Dict, "TSEP3DictDlg", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_DeleteDictionary, "TMeth_Dictionary_Delete", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ImportSig, "TImportPatterns", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ExportCGMSymbols, "TMeth_ExportCGMSymbols", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_KLQPath, "TMeth_KLQ_Path", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_KLQNew, "TKLQNewDlg", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_KLQDelete, "TKLQDeleteDlg", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_VOSKDict, "TVOSKDictDlg", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_VOSKAdressen, "TMeth_VOSK_Adressen", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_VOSKMitarb, "TMeth_VOSK_Mitarbeiter", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_MesDatTypDelete, "TDatTypDelete", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ExportDT, "TDTExport", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ImportDT, "TDTImport", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_GrainConfigurationImport, "TGrainConfigurationImport", CWS_Modal, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_EditSystemQuery, "TFunc_EditSystemQuery", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_CompareSystemQueries, "TFunc_CompareSystemQueries", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_Shutdown, "TFunc_System_Shutdown", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_User_Config, "TFunc_EditUserConfig", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ExportDic, "TFunc_ExportDictionary", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_MeasurementDataType, "TFunc_EditMeasurementDatatype", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_MesvalExtension, "TFunc_EditMesvalExtension", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_GrainConfiguration, "TFunc_EditGrainConfiguration", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_PaperSizes, "TFunc_EditPaperSizes", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_XMLConfig, "TFunc_EditXMLConfiguration", CWS_Function, MTT_SYS, 43, MPS_None, u"", -1, -1, kms_Always},
    {CWT_GoogleConfig, "TFunc_EditGoogleConfiguration", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_PendraConfig, "TFunc_EditPendraConfiguration", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_KolvexUsersConfig, "TFunc_EditKolvexUsersConfiguration", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_Sep3ConvertConfig, "TFunc_EditSep3ConvertConfig", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
    {CWT_ObjConvertConfig, "TFunc_EditObjConvertConfig", CWS_Function, MTT_SYS, -1, MPS_None, u"", -1, -1, kms_Always},
};

// The pictures of each entry: its image in the method image list (the method list and the
// active-method bar) and its popup image in the property image list (context menus), the
// ones the nodes offer the command with. kNoMethodImage and kNoPopupImage lie beyond their
// lists: no picture.
struct TMethodPictures {
    // Key of the row. The two arrays are joined through this value and not through their
    // positions, so a row here may move without changing the result, but a wrong identifier gives
    // the command another one's pictures.
    TMethodIdent Ident;
    // Eight bits are enough while the image numbers stay below 255, the value reserved for no
    // picture. The highest number in use here is 144.
    quint8 MethodImage;
    // Needs sixteen bits because the property image list is used beyond 255: the export commands
    // take image 303 and CWT_VOSKMitarb takes 310, which eight bits would cut down to 47 and 54.
    quint16 PopupImage;
};
// The largest value a quint8 can hold. An image list that grew to this number could not have its
// image 255 used by a command, because the number would read as no picture.
constexpr quint8 kNoMethodImage = 255;
// The largest value a quint16 can hold, 65535. It differs from the method image marker because the
// field is wider; writing 255 into PopupImage would name image 255 and not an absent picture.
constexpr quint16 kNoPopupImage = 0xFFFF;
// Each command of kTable has its row here, even one with no picture at all such as CWT_Refresh.
// The two numbers are independent: CWT_WebPortalDisplay has method image 54 and no popup image,
// while CWT_DBPropertys has popup image 33 and no method image. Commands may share pictures, as
// CWT_MESEditor and CWT_GTEditor do with 33 and 158. When a command is added to kTable, its row
// belongs here as well; if it is forgotten, nothing fails to compile and the command is registered
// without pictures.
constexpr TMethodPictures kPictures[] = {
    {CWT_Refresh, kNoMethodImage, kNoPopupImage},
    {CWT_WebPortalDisplay, 54, kNoPopupImage},
    {CWT_BASEditor, 25, 97},
    {CWT_GrfMain, 26, 59},
    {CWT_ADCPreview, 19, 131},
    {CWT_MESEditor, 33, 158},
    {CWT_GTEditor, 33, 158},
    {CWT_DatabaseAddObjects, 20, 105},
    {CWT_GoogleMapDisplay, 74, kNoPopupImage},
    {CWT_ProjectBuildMIRT, 10, 33},
    {CWT_ProjectAddObj, 20, 105},
    {CWT_BuildLocGroup, 10, 33},
    {CWT_ProjectCopyAll, 61, 104},
    {CWT_DBPropertys, kNoMethodImage, 33},
    {CWT_DBConnectionCreate, 97, 100},
    {CWT_DBConnectionDelete, 99, 102},
    {CWT_DOSV_Geothermie, 46, 46},
    {CWT_ProjectCreate, 1, 100},
    {CWT_ProjectCreateQUARNE, 1, 100},
    {CWT_ProjectCreateMIRT, 1, 100},
    {CWT_ProjectDeleteMIRT, 4, 102},
    {CWT_ProjectDelete, 4, 102},
    {CWT_ProjectCopy, 16, 103},
    {CWT_PrjViewProp, kNoMethodImage, 33},
    {CWT_DelLocQuery, 13, 102},
    {CWT_DelLocGroup, 13, 102},
    {CWT_BuildLocQuery, 8, 33},
    {CWT_CalcSyn, 46, 33},
    {CWT_XMLExport, 102, 303},
    {CWT_DuplQGProjekt, 44, 128},
    {CWT_VOSK_ImportExtData, 95, 105},
    {CWT_VOSK_MoveToArchiv, 83, 128},
    {CWT_GRASK_Sep3Convert, 95, 105},
    {CWT_GRASK_ImportExtData, 95, 105},
    {CWT_QZ_ImportToArchive, 95, 105},
    {CWT_CreateLoc, 7, 100},
    {CWT_DeleteLoc, 9, 102},
    {CWT_DeleteAllLocs, 9, 102},
    {CWT_DuplicateLocDlg, 31, 128},
    {CWT_LocViewProp, kNoMethodImage, 33},
    {CWT_PrnSVZ, 24, kNoPopupImage},
    {CWT_ExportAGS, 42, 303},
    {CWT_SendData, 56, 303},
    {CWT_DocumentImport, 132, 105},
    {CWT_ImportMobileSDF, 137, 105},
    {CWT_CreateDatabaseReport, 138, 71},
    {CWT_ExportSEP, 17, 303},
    {CWT_ImportSEP, 32, 105},
    {CWT_ImportTKPlot, 72, 105},
    {CWT_KABExport, 101, 303},
    {CWT_SEP3Import, 108, 105},
    {CWT_SampleMixer, 57, 33},
    {CWT_LabSampleConfig, 95, 105},
    {CWT_ImportICP, 49, 105},
    {CWT_VorexConnect, 106, 33},
    {CWT_ImportPDA, 100, 105},
    {CWT_ImportPerlix, 67, 105},
    {CWT_ImportGeneralData, 121, 105},
    {CWT_KLQManager, 84, 22},
    {CWT_ADCManager, 88, 157},
    {CWT_PRADIMPEXT, 20, 105},
    {CWT_PRADAdd, 90, 33},
    {CWT_MesExcel, 77, 303},
    {CWT_MesMultiAdd, 49, 105},
    {CWT_ImportMeasurementData, 50, 105},
    {CWT_MulpaImportWst, 50, 130},
    {CWT_MesExport, 51, 303},
    {CWT_DelSelection, 65, 102},
    {CWT_MoveMP, 96, 33},
    {CWT_ImportHPLC, 49, 105},
    {CWT_CheckImportValues, 140, 33},
    {CWT_OpenDatabase, 5, 237},
    {CWT_CloseDatabase, 6, 25},
    {CWT_ProjectConvert, 109, 33},
    {CWT_RebuildGoogleMapDisplay, 74, kNoPopupImage},
    {CWT_ProjectOpen, 2, 101},
    {CWT_ProjectClose, 3, 99},
    {CWT_ProjectAddObjF, 20, 105},
    {CWT_ShowABVZWeP, 76, 266},
    {CWT_AddLocQuery, 12, 100},
    {CWT_FuncAddObjectGroup, 14, 100},
    {CWT_DuplQG, 45, 128},
    {CWT_RefreshKONames, kNoMethodImage, kNoPopupImage},
    {CWT_AddToLocGroup, 11, 33},
    {CWT_NewQParams, 43, 33},
    {CWT_XMLExportAutomation, kNoMethodImage, kNoPopupImage},
    {CWT_Func_CloseQueryNode, kNoMethodImage, kNoPopupImage},
    {CWT_CreateLocFunc, 7, 100},
    {CWT_BASEditorQuery, 25, 97},
    {CWT_SwitchToGll, 26, 59},
    {CWT_StartSchnitt, 18, 59},
    {CWT_StartLageplan, 21, 59},
    {CWT_StartADCManager, 88, 157},
    {CWT_ADCStartMethod, 22, 157},
    {CWT_FuncADCShowPDF, 91, 266},
    {CWT_FuncADCShowADCL, 22, 106},
    {CWT_MesDB_DTM, 35, 33},
    {CWT_AddSelection, 64, 100},
    {CWT_EditSelection, 63, 33},
    {CWT_DuplSelection, 66, 128},
    {CWT_MesAutoImport, kNoMethodImage, kNoPopupImage},
    {CWT_EditDic, 27, 168},
    {CWT_EditSgn, 58, 33},
    {CWT_KLQEdit, 84, 33},
    {CWT_NewSystemQuery, 12, 100},
    {CWT_SysPass, 41, 33},
    {CWT_SysSync, 62, 174},
    {CWT_OnlineUpdate, 126, 33},
    {CWT_EditUGLConfig, 113, 33},
    {CWT_SendSysData, 56, 303},
    {CWT_ManagLT, 38, kNoPopupImage},
    {CWT_DeleteLT, 40, 102},
    {CWT_LTProp, 39, 33},
    {CWT_ExportLT, 116, 303},
    {CWT_ExportAllDictionaries, 30, 303},
    {CWT_ExtDicProp, 39, 33},
    {CWT_SEP3Dict, 71, kNoPopupImage},
    {CWT_DeleteDictionary, 124, 102},
    {CWT_ImportSig, 87, 105},
    {CWT_ExportCGMSymbols, 125, 303},
    {CWT_KLQPath, 84, 33},
    {CWT_KLQNew, 85, 100},
    {CWT_KLQDelete, 86, 102},
    {CWT_VOSKDict, 71, 168},
    {CWT_VOSKAdressen, 90, 272},
    {CWT_VOSKMitarb, 89, 310},
    {CWT_MesDatTypDelete, 111, 102},
    {CWT_ExportDT, 133, 303},
    {CWT_ImportDT, 134, 105},
    {CWT_GrainConfigurationImport, 115, 105},
    {CWT_EditSystemQuery, 8, 33},
    {CWT_CompareSystemQueries, 144, 33},
    {CWT_Shutdown, kNoMethodImage, kNoPopupImage},
    {CWT_User_Config, 28, 33},
    {CWT_ExportDic, 30, 303},
    {CWT_MeasurementDataType, 35, 33},
    {CWT_MesvalExtension, 78, 33},
    {CWT_GrainConfiguration, 47, 33},
    {CWT_PaperSizes, 141, 33},
    {CWT_XMLConfig, 82, 33},
    {CWT_GoogleConfig, 75, 33},
    {CWT_PendraConfig, 122, 33},
    {CWT_KolvexUsersConfig, 89, 33},
    {CWT_Sep3ConvertConfig, 119, 33},
    {CWT_ObjConvertConfig, 127, 33},
};

// Finds the pictures by comparing identifiers from the start of the array. The result is a copy of
// a few bytes, so the caller holds no reference into the array. For CWT_ADCManager it yields
// method image 88 and popup image 157.
TMethodPictures PicturesOf(TMethodIdent Ident)
{
    // A linear search is affordable because it runs once per registered command and passes over at
    // most 145 rows, the length of the array.
    for (const TMethodPictures& pictures : kPictures) {
        // The first match ends the search, so a second row with the same identifier would have no
        // effect.
        if (pictures.Ident == Ident)
            return pictures;
    }
    // A command without a row still gets a usable answer: its own identifier with both markers.
    // Registration therefore needs no separate test for a failed lookup.
    return {Ident, kNoMethodImage, kNoPopupImage};
}

} // namespace
} // namespace KolvexMethodTable_impl

// Gives read-only access to the entries without copying them. The order of the span is the order
// in which commands are registered, so moving a row changes that order too.
std::span<const TKolvexMethodTableEntry> KolvexMethodTable()
{
    // The span takes its length from the array, so adding a row needs no count to be updated here.
    // The array has static storage, which keeps the span and the strings its entries point to
    // valid for as long as the program runs.
    return KolvexMethodTable_impl::kTable;
}

// Decides for one entry from its switch and the special functions object, which may be null. The
// order of the tests matters: the unconditional entries are answered first, then the missing
// object, and only then is the object asked. With a null pointer, kms_Always gives true and
// kms_NetworkQZ gives false. Nothing is cached, so each call reflects the present state of the
// object.
bool KolvexMethodSwitchOn(TKolvexMethodSwitch Switch, const TKClass_KolvexConfigSpecialFunctions* Functions)
{
    // Has to come before the null test, because these entries stay available when there is no
    // configuration. That holds for 134 of the 145 entries.
    if (Switch == kms_Always)
        return true;
    // From here on the entry depends on a customer switch, and without the object none can be
    // confirmed. Returning here also protects the calls below from a null pointer.
    if (!Functions)
        return false;
    // There is no default label, so a compiler that warns about unhandled enumerators can point to
    // this place when a switch is added to the enumeration. Until it gets a case of its own, a new
    // value leaves the statement and counts as on.
    switch (Switch) {
    // Governs a single command, CWT_GRASK_Sep3Convert.
    case kms_NetworkDULP:
        return Functions->NetworkDULP();
    // Governs CWT_GRASK_ImportExtData. It is separate from the switch of CWT_GRASK_Sep3Convert,
    // its neighbour in the table, so either of the two commands can be registered without the
    // other.
    case kms_VRIMDULPImportExtData:
        return Functions->GetShowMethod_VRIMDULPImportExtData();
    // Governs CWT_QZ_ImportToArchive.
    case kms_NetworkQZ:
        return Functions->NetworkQZ();
    // Governs the command CWT_ImportMobileSDF. CWT_DocumentImport, just before it in the table, is
    // registered regardless.
    case kms_ImportMobileSDF:
        return Functions->ImportMobileSDF();
    // Governs two commands, CWT_SEP3Import and CWT_SampleMixer, which therefore appear or stay
    // away together. CWT_ImportSEP and CWT_ExportSEP do not depend on it.
    case kms_NetworkCalvores:
        return Functions->NetworkCalvores();
    // Governs CWT_VorexConnect.
    case kms_NetworkLKORL:
        return Functions->NetworkLKORL();
    // Governs CWT_PRADIMPEXT and CWT_PRADAdd together. The second also carries its own position
    // key and a default size of 1000 by 500.
    case kms_NetworkDOSVB:
        return Functions->NetworkDOSVB();
    // Governs CWT_MoveMP alone. CWT_MulpaImportWst is marked kms_Always in spite of its identifier
    // and is registered without this switch.
    case kms_NetworkMulpa:
        return Functions->NetworkMulpa();
    // Governs CWT_ImportHPLC.
    case kms_LaborSolution:
        return Functions->LaborSolution();
    // Already answered at the top of the function. The case is listed so that the enumeration is
    // covered completely.
    case kms_Always:
        break;
    }
    // Reached only by a value that has no returning case above. Such an entry is shown, not
    // hidden.
    return true;
}

// Sends the allowed entries to the handler in table order. Nothing here records that it has run,
// so a second call would send the same entries to AddMethod again. The handler is only used during
// the call, and no reference to it is kept.
void RegisterKolvexMethodTable(TKolvexMethodHandler& Handler)
{
    // A missing configuration is not an error at this point: the walk still takes place and
    // registers the 134 entries that need no switch.
    const TKClass_KolvexConfig* config = ProgramConfig();
    // Two different absences, no configuration and a configuration without special functions, end
    // in the same null pointer, which KolvexMethodSwitchOn understands.
    const TKClass_KolvexConfigSpecialFunctions* functions = config ? config->ConfigSpecialFunctions() : nullptr;
    // The loop goes through the public accessor, so registration sees the same entries in the same
    // order as any other user of the table.
    for (const TKolvexMethodTableEntry& entry : KolvexMethodTable()) {
        // A skipped entry leaves no placeholder, so table positions and registration positions
        // drift apart. Without special functions, rows 33 to 35 are passed over, and
        // CWT_CreateLoc, row 36 of the table, becomes the 33rd command to be registered. Code that
        // needs to find a command should go by its identifier and not by a position in the table.
        if (!KolvexMethodSwitchOn(entry.Switch, functions))
            continue;
        // Looked up only after the switch test, so entries that are switched off cost no search.
        const auto pictures = KolvexMethodTable_impl::PicturesOf(entry.Ident);
        // The null pointer stands where a form class would go: the entry's FormClass is text and
        // is not used for the registration. VUID is passed as it stands and is no unique key,
        // since CWT_MESEditor and CWT_GTEditor both carry 3 and many entries carry -1. An empty
        // RegName literal becomes an empty QString. For CWT_BuildLocQuery the call carries images
        // 8 and 33, MPS_All and the key OBJECTQUERY.
        Handler.AddMethod(entry.Ident, nullptr, entry.ShowType, entry.Tree, entry.VUID, pictures.MethodImage,
                          pictures.PopupImage, entry.PosSaveType, QString::fromUtf16(entry.RegName),
                          entry.DefaultHeight, entry.DefaultWidth);
    }
}
