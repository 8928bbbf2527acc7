/*
 * Takes the editor form from its empty start through accepting a node, loading and showing its
 * object, to saving it. InitMethod sets the start values, AcceptNode resolves node, database and
 * project, ShowNodeObject loads the object on demand and builds the page, and UpdateAndSaveObject
 * writes the input back. The steps share FCurrentKnoten, FDatabase, FDatabaseProject, KolvexObject
 * and GBActEditor. ClearMethod takes a page down and ShowActEditor builds it again, so both frame
 * the steps that save or replace the data. While AnDefSV is set, the general-data page shows the
 * project's defaults in place of the object.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassDescriptor.h"
#include "db/project/PJ_TC.h"
#include "layers/editor/SynLayerEdit.h"
#include "layers/editor/TITNOTE.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexProcessUtils.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "layers/editor/LayerTextDisplay.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/TKolvexCxTableView.h"
#include "ui/grid/TKolvexCxViewSettingsController.h"

#include <QtCore/QProcess>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace MethBaseEditStart_impl {
namespace {

const QString kFixedSys = QStringLiteral("FixedSys");
const QString kCourierNew = QStringLiteral("Courier New");

} // namespace
} // namespace MethBaseEditStart_impl

// The object and page pointers are set to null without being freed, so this has to run before
// anything is assigned to them. GBActEditor must have its value before SwitchToEditor reads it at
// the end, and the toolbar layout is restored last, when the tools are in place.
void TBAS_EDITOR::InitMethod()
{
    // 1. No node, object or page control yet.
    FCurrentKnoten = nullptr;
    FDatabase = nullptr;
    FDatabaseProject = nullptr;
    AnDefSV = nullptr;
    KolvexObject = nullptr;
    EditNote = nullptr;
    KlarNote = nullptr;
    EditGrid = nullptr;
    DummyDataSeq = nullptr;
    EditClass = nullptr;
    FStartFromQuery = false;
    // The form owns the node info through a raw pointer: an earlier one is freed here, and
    // release() hands the new one over from its owning pointer.
    FreeAndNil(FDataEditNodeInfo);
    FDataEditNodeInfo = TK_Kolvex::CreateRoot<TKClass_DataEditNodeInfo>().release();
    GBActEditor = TITEditor;
    InEditMode = false;
    FromSelectMask = false;
    InSetActEd = false;
    MCAfterDOP = false;
    ClearAfterUpdate = false;
    PrevTrcDrv = 0;
    // 2. The options.
    ReadEditOptions();
    // 3. Layer versions.
    SchichtVersions = false;
    // Here and for the pumping and well versions, -1 stands for no version chosen yet.
    // ResetVersionState later asks the loaded object for its first layer or pumping version.
    ActSVZVersion = -1;
    SVZTitDesc.clear();
    SVZDatDesc.clear();
    InSVZTit = true;
    SVZTitDSNr = 1;
    // -1 means the main layers; ControlState reads exactly this value as MainLayersEdited.
    ActLayerID = -1;
    ActMainDS = -1;
    FullTextPanels.clear();
    // 4. Pumping tests and well construction.
    HNMTitDesc.clear();
    ActHNMVersion = -1;
    InHNMTit = true;
    ASBActTabType = 0;
    ASBActInvID.clear();
    ASBNoteDSNr = 0;
    ASBStartRow = 1;
    ActASBVersion = -1;
    ASBTitDSNr = 1;
    // 5. The casing tours.
    {
        // Signals are blocked so that no handler runs while the tabs are half built. Index and
        // label differ by one: index 0 carries the label 1, index 8 the label 9.
        const QSignalBlocker blocker(TourTabSet);
        while (TourTabSet->count() > 0)
            TourTabSet->removeTab(0);
        for (int tour = 1; tour <= 9; ++tour)
            TourTabSet->addTab(QString::number(tour));
        TourTabSet->setCurrentIndex(0);
    }
    // Set by hand, because the blocked tab bar reported no change to index 0.
    TourTabShown = 0;
    TourTabSet->hide();
    // 6. The grid's view settings on their toolbar.
    ViewSettings = new TKolvexCxViewSettingsController(BASTBGRID);
    ViewSettings->setObjectName(QStringLiteral("ViewSettings"));
    BASTBGRID->addWidget(ViewSettings);
    // 7. Data sequences.
    SndLastListType = sdnlt_all;
    SNDEditorType = 0;
    // 8. The graphic preview.
    GPPan->setFixedWidth(90);
    GPPan->ForceColor(Qt::white);
    // The layout with zero margins keeps the graphic as large as its panel, whatever size the
    // panel gets later.
    GraphicBox = new TKL_GraphicBox(GPPanGraphic);
    auto* graphicLayout = new QVBoxLayout(GPPanGraphic);
    graphicLayout->setContentsMargins(0, 0, 0, 0);
    graphicLayout->addWidget(GraphicBox);
    // 9. The caption panels of the full-text preview.
    QWidget* content = PNFullTextScroll->widget();
    // The panels are stacked without gaps, 15 pixels high, starting at y = 5: panel 0 lies at 5,
    // panel 3 at 5 + 15 * 3 = 50. They get the content widget as parent, and FullTextPanels holds
    // them in the same order, so the list index matches the number in the object name.
    for (int i = 0; i < kBasFullTextPanelCount; ++i) {
        auto* panel = new TKolvexCaptionPanel(content);
        const QString name = QStringLiteral("FTP_") + QString::number(i);
        panel->setObjectName(name);
        panel->SetHAlignment(Qt::AlignLeft);
        panel->SetVAlignment(Qt::AlignLeft);
        panel->SetHTextOffset(5);
        panel->SetVTextOffset(2);
        panel->SetWordWrap(true);
        panel->SetCaption(name);
        panel->setGeometry(0, 5 + 15 * i, content->width(), 15);
        FullTextPanels.append(panel);
    }
    // 11. The first page, no message, the stored toolbar layout.
    SwitchToEditor(GBActEditor);
    LabMessage->clear();
    RestoreToolbarLayout();
}

// The font settings are written through a reference into the object LayerTextDisplay() returns, so
// they are not private to this form. Each value has its own fallback, and font name and size are
// corrected after reading.
void TBAS_EDITOR::ReadEditOptions()
{
    using namespace MethBaseEditStart_impl;
    TheSchichtFull = ReadSystemRegistryBool(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FullTextEditor"), false);
    TLayerTextDisplay& display = LayerTextDisplay();
    display.FontName = ReadSystemRegistryString(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FontName"), kCourierNew);
    // The comparison is case-sensitive, but the result is the same for a differently written name:
    // "courier new" matches neither constant and is replaced by "Courier New". A stored "Arial"
    // also becomes "Courier New".
    if (display.FontName != kFixedSys && display.FontName != kCourierNew)
        display.FontName = kCourierNew;
    display.FontSize = ReadSystemRegistryInteger(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FontSize"), 10);
    // Stored sizes from -13 to -9 are replaced by 10. Other values are kept: -12 becomes 10, while
    // 8 stays 8.
    if (display.FontSize >= -13 && display.FontSize <= -9)
        display.FontSize = 10;
    display.FontBold = ReadSystemRegistryBool(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FontBold"), true);
}

// Returns true only for an object or measuring-point node that has a project, and then the object
// still isn't loaded: LoadNodeObject does that later. A node of another kind with a database still
// gets its user rights set before false is returned. Defaults mode is ended first, while the old
// object and project are still there, because ToggleGeneralDataDefaults does nothing without them.
bool TBAS_EDITOR::AcceptNode()
{
    using namespace MethBaseEditStart_impl;
    // 1. and 2. Nothing of the previous node stays.
    if (AnDefSV)
        ToggleGeneralDataDefaults();
    LBStartQuery->hide();
    // Reset before the checks below, so that an early return leaves the editor without a valid
    // node and the tools are worked out accordingly.
    ValidKOMClass = validgc_NoValidClass;
    ActSVZVersion = -1;
    ActHNMVersion = -1;
    ActASBVersion = -1;
    ASBActInvID.clear();
    FreeObject(KolvexObject);
    KolvexObject = nullptr;
    FCurrentKnoten = nullptr;
    FDatabase = nullptr;
    FDatabaseProject = nullptr;
    if (FDataEditNodeInfo)
        FDataEditNodeInfo->GetNodeInvTypes()->FreeAll();
    // 3.
    HidePreviewPanels();
    ClearMethod();
    // 4. The node and its database.
    FCurrentKnoten = KOMClass();
    auto* node = ObjectAs<TKOM_Elementar>(FCurrentKnoten);
    if (node)
        FDatabase = node->GetDatabase();
    // FDatabase was cleared above and is set only through node, so this test also covers a node of
    // the wrong type. The lines below use node without asking again.
    if (!FDatabase) {
        ShowNoObjectMessage(MessageText(kMsgBasNoObject));
        return false;
    }
    // 5. Object and measuring-point nodes of a project.
    bool accepted = false;
    if (node->IsKOMNodeKind(komnk_Object) || node->IsKOMNodeKind(komnk_MesPoint)) {
        FDatabaseProject = NodeProject(*node);
        if (!FDatabaseProject) {
            ShowNoObjectMessage(MessageText(kMsgBasNoObject));
            return false;
        }
        ValidKOMClass = validgc_SingleObject;
        accepted = true;
    }
    // 6. The user rights of the node's query or group narrow the input masks.
    if (TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration()) {
        const IKolvexUserRights& rights = FDatabase->UserRights();
        // The rights are set first with an empty selector, then with that of the node. A node with
        // the query name "A" gives "Group=A" below a group and "Query=A" otherwise.
        registration->SetUserRights(rights, QString());
        const QString selector = (node->ParentIsGroup() ? QStringLiteral("Group=") : QStringLiteral("Query="))
                                 + node->GetQueryName();
        registration->SetUserRights(rights, selector);
    }
    // 7.
    if (!accepted)
        ShowNoObjectMessage(MessageText(kMsgBasNoObject));
    return accepted;
}

// Gives null when the node's project is not a TKClass_DatabaseProject; AcceptNode then refuses the
// node.
TKClass_DatabaseProject* TBAS_EDITOR::NodeProject(TKOM_Elementar& Node) const
{
    return ObjectAs<TKClass_DatabaseProject>(Node.NeedProjekt());
}

// The tools are worked out again from the form's members, so a caller has to reset those members
// before it calls this. Otherwise the buttons would still follow the previous node.
void TBAS_EDITOR::ShowNoObjectMessage(const QString& Text)
{
    BASTBASB->hide();
    BASTBSV->hide();
    BASTBHNM->hide();
    BASTBGRID->hide();
    LabMessage->SetCaption(Text);
    FStartFromQuery = false;
    SetControlVisible();
    SetControlStatus();
}

// ---------------------------------------------------------------------------------------------
// Loading, saving and reloading the object

namespace MethBaseEditStart_impl {
namespace {

constexpr quint16 kMsgCardoCaption = 1793;
constexpr quint16 kMsgCardoMissing = 1794;
constexpr quint16 kMsgDefaultsMissing = 2087;
constexpr quint16 kMsgDefaultsNotSaved = 2209;
constexpr quint16 kMsgDefaultGeneralData = 2210;
constexpr quint16 kMsgStopGeneralDataEntry = 2446;
constexpr quint16 kMsgUseDefaults = 2680;

// Button tags as ToolButton, SetToolDown and SetToolVisible take them. BasControlVisible and
// BasControlEnabled decide by the same numbers, so a tag changed here has to change in their
// tables too.
constexpr int kTagSVZ = 155;
constexpr int kTagStammDef = 119;
constexpr int kTagSVZMain = 171;
constexpr int kTagSVZSub = 172;
constexpr int kTagSVZTIT = 169;
constexpr int kTagHNMTIT = 173;
constexpr int kTagDocs = 145;

// Whether the object type has a table of the type (hidden ones included).
bool HasTableType(const TKClass_KolvexObject& object, quint16 type)
{
    return object.TABLES_FindStructure(type) != nullptr;
}

// One of the listed table types is enough. Type 8 is not among them, so an object type with only
// that well table does not get the well page.
bool HasWellDesignTables(const TKClass_KolvexObject& object)
{
    for (quint16 type : {quint16(3), quint16(4), quint16(5), quint16(6), quint16(7), quint16(15)}) {
        if (HasTableType(object, type))
            return true;
    }
    return false;
}

// The message as the error, the cause's text as its detail line.
[[noreturn]] void RaiseWithCause(quint16 id, const std::exception& cause)
{
    EKolvexError error = EKolvexError::CreateRes(id);
    const auto* kolvex = dynamic_cast<const EKolvexError*>(&cause);
    // An EKolvexError gives its text as a QString; other exceptions offer only the bytes of
    // what(), which are read in the local 8-bit encoding.
    error.AddErrorLine(kolvex ? kolvex->Message() : QString::fromLocal8Bit(cause.what()));
    throw error;
}

// Replaces every occurrence of the marker, ignoring case.
QString ReplaceMarker(QString text, const QString& marker, const QString& value)
{
    return text.replace(marker, value, Qt::CaseInsensitive);
}

} // namespace
} // namespace MethBaseEditStart_impl

// Decides by table types, hidden tables included. Some pages accept one of several types, such as
// 2 or 19 for the layers; others need a pair, such as 11 and 10 for the data sequences. The link
// page goes by the link type, which counts as 0 without definitions, so the answer is then false.
bool BasPageHasData(const TKClass_KolvexObject& Object, GBEditorType Page)
{
    using namespace MethBaseEditStart_impl;
    const TKClass_ObjectTypeDefinitions* definitions = Object.GetObjectTypeDefinitions();
    switch (Page) {
    case LNKEditor: {
        const int linkType = definitions ? definitions->ObjectLinkType() : 0;
        return linkType == 1 || linkType == 2;
    }
    case HEXTEditor: return HasTableType(Object, 16);
    case SCHEditor: return HasTableType(Object, 2) || HasTableType(Object, 19);
    case SEDEditor: return HasTableType(Object, 9);
    case ASBEditor: return HasWellDesignTables(Object);
    case SNDEditor: return HasTableType(Object, 11) && HasTableType(Object, 10);
    case HNMEditor: return HasTableType(Object, 22) && HasTableType(Object, 23);
    case DMDEditor: return HasTableType(Object, 37);
    case TITEditor:
    case NoEditor: break;
    }
    // Reached by the general-data page, which therefore passes for every object. LoadNodeObject
    // relies on this when it falls back to that page.
    return true;
}

// The first element of the result is the program, the rest are its arguments. With project "12"
// and object "7", the line map *PRJ_ID* id=*LOC_ID* gives "map", "12" and "id=7".
QStringList BasCardoArguments(const QString& CommandLine, const QString& RootFolder, const QString& ProjectId,
                              const QString& ObjectId)
{
    using namespace MethBaseEditStart_impl;
    // Split before the markers are replaced, so a folder name with blanks stays inside one
    // argument. In the other order it would fall apart at the blanks.
    QStringList parts = QProcess::splitCommand(CommandLine);
    for (QString& part : parts) {
        part = ReplaceMarker(part, KolvexRootMacro, RootFolder);
        part = ReplaceMarker(part, QStringLiteral("*PRJ_ID*"), ProjectId);
        part = ReplaceMarker(part, QStringLiteral("*LOC_ID*"), ObjectId);
    }
    return parts;
}

// Needs a node taken by AcceptNode and KolvexObject still null, since the pointer is overwritten
// without freeing what it held. The page fallback comes before ResetVersionState, which acts by
// the active page. No page is built here.
void TBAS_EDITOR::LoadNodeObject()
{
    using namespace MethBaseEditStart_impl;
    auto* node = ObjectAs<TKOM_Elementar>(FCurrentKnoten);
    // 1. and 2.
    LabMessage->clear();
    if (!FDatabaseProject || !node)
        return;
    // A local owner holds the object until loading has succeeded. If the load throws, the
    // half-filled object is freed, KolvexObject stays untouched, and the caller gets the exception
    // after the message was shown.
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    try {
        FDatabaseProject->OBJECT_LoadWithoutDataSequenceData(*object, qint16(node->LOC_ID()), tuc_original, lim_Check,
                                                             node->GetQueryName(), node->ParentIsGroup());
    } catch (...) {
        ShowNoObjectMessage(MessageText(kMsgBasNoObject));
        throw;
    }
    KolvexObject = object.release();
    // 3.
    KolvexObject->RUNTIME_SpecialInitsBeforeEdit();
    KolvexObject->Edit_PrepareFESK_DictionaryBPKART();
    // 4.
    if (ObjectIsReadOnly(KolvexObject)) {
        // Edit mode may still be on from the object shown before; a read-only object ends it.
        InEditMode = false;
        SetEditModeAndApply(false);
    }
    FInvalidPendraConfigFile = KolvexObject->PENDRA_InvalidConfigFile();
    // 5. A page without data in this object type gives way to the general data.
    // The page is built once the object is loaded (ShowNodeObject).
    if (!BasPageHasData(*KolvexObject, GBActEditor)) {
        GBActEditor = TITEditor;
        PressPageButton(TITEditor);
    }
    // 6. The layer table of the object type.
    TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    bool layerTableChanged = false;
    if (registration) {
        QString layerTable;
        if (const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions())
            definitions->FindLayerTableDesc(registration->LastUsedLayerTable, layerTable);
        // Compared before the registration takes the new value. The comparison ignores case, so
        // "S3SCHDAT" and "s3schdat" count as the same table. A changed table sends the layer page
        // back to its version title in ResetVersionState.
        layerTableChanged = layerTable.compare(registration->LastUsedLayerTable, Qt::CaseInsensitive) != 0;
        registration->LastUsedLayerTable = layerTable;
        // 7.
        if (TheSchichtFull && KolvexObject->LAYERS_CanUseFullEditor(layerTable) != 0)
            TheSchichtFull = false;
    }
    // 8. to 10.
    ResetVersionState(layerTableChanged);
    const bool borehole = GetObjectTypeDescriptor().compare(u"K1BORLOG", Qt::CaseInsensitive) == 0;
    SNDEditorType = borehole ? sndet_tile : sndet_basic;
    ArrangeSndPanel();
    FocC = QPoint(0, 0);
    // 11. The layer buttons of the SEP3 type.
    const bool sep3 = GetObjectTypeDescriptor().compare(u"ABDBSEP3", Qt::CaseInsensitive) == 0;
    // Both texts are set each time, because the buttons keep the hint of the object type loaded
    // before.
    if (QAbstractButton* button = ToolButton(kTagSVZ))
        button->setToolTip(MessageText(sep3 ? 2656 : 2155));
    if (QAbstractButton* button = ToolButton(kTagSVZMain))
        button->setToolTip(MessageText(sep3 ? 2659 : 2297));
    if (QAbstractButton* button = ToolButton(kTagSVZSub))
        button->setToolTip(MessageText(sep3 ? 2660 : 2298));
    // 12. and 13.
    SetToolVisible(kTagDocs, FDatabase && FDatabase->HasADCTabs);
    if (IKolvexDictionaryRegistration* dictionaries = KolvexDictionaryRegistration())
        dictionaries->CheckDatabaseDictionaries(FDatabase);
}

// Loads on the first call; later calls find the object and only rebuild the page at record 1.
// Without an accepted project nothing is loaded or shown.
void TBAS_EDITOR::ShowNodeObject()
{
    if (!KolvexObject && FDatabaseProject)
        LoadNodeObject();
    if (!KolvexObject)
        return;
    ShowActEditor(1);
}

// Throws the object away and loads it anew, so edits that were not saved are lost. If loading
// fails, KolvexObject stays null and the exception goes to the caller.
void TBAS_EDITOR::ReloadObject()
{
    auto* node = ObjectAs<TKOM_Elementar>(FCurrentKnoten);
    if (!KolvexObject || !FDatabaseProject || !node)
        return;
    RemoveObjFromMethod();
    ClearMethod();
    FreeObject(KolvexObject);
    KolvexObject = nullptr;
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    FDatabaseProject->OBJECT_LoadWithoutDataSequenceData(*object, qint16(node->LOC_ID()), tuc_original, lim_Check,
                                                         node->GetQueryName(), node->ParentIsGroup());
    KolvexObject = object.release();
    ResetVersionState(true);
    ShowActEditor(1);
}

// Result and Saved answer different questions. With nothing changed, the result is true and Saved
// false; after a successful save both are true; when the project did not take the data both are
// false. AObject must be the object of the current node, because that node receives the new name
// and coordinates.
bool TBAS_EDITOR::SaveObject(TKClass_KolvexObject& AObject, TKClass_DatabaseProject& AProject, bool& Saved,
                             bool CheckAutoSave)
{
    // 1. and 2.
    Saved = false;
    // Runs before the check for updates, so that values it calculates are counted as changes and
    // get saved with the rest.
    AObject.TABLES_SpecialCalcBeforeSave(TPJO_ImportLOCOptions(8));
    if (!AObject.TABLES_CalculateUpdated())
        return true;
    // 3. and 4.
    Saved = AProject.OBJECT_SaveUpdates(AObject, CheckAutoSave);
    // Runs also when the save was refused, since the object goes on being edited in either case.
    AObject.RUNTIME_SpecialInitsBeforeEdit();
    // 5. to 7. only for data that reached the project.
    if (!Saved)
        return false;
    auto* node = ObjectAs<TKOM_Elementar>(FCurrentKnoten);
    if (ValidKOMClass == validgc_SingleObject && node) {
        node->ObjectNameChanged(&AObject);
        node->LocReg_X = AObject.GENDATA_GetFieldContent(QStringLiteral("XCOORD"));
        node->LocReg_Y = AObject.GENDATA_GetFieldContent(QStringLiteral("YCOORD"));
        if (auto* objectNode = ObjectAs<TKOMDB_Object>(node))
            objectNode->JustCreatedLoc = false;
    }
    ObjDataChanged();
    AObject.RUNTIME_SpecialWarningAfterEditAfterSave();
    return true;
}

// Takes the page down before saving, so the page's input must already be in the object and the
// caller has to build the page again afterwards. UpdateAndSaveObject does both. Without an object
// or project there is nothing to save, which counts as success.
bool TBAS_EDITOR::SaveCurrentObject(bool CheckAutoSave, bool& Saved)
{
    Saved = false;
    ClearMethod();
    if (!KolvexObject || !FDatabaseProject)
        return true;
    return SaveObject(*KolvexObject, *FDatabaseProject, Saved, CheckAutoSave);
}

// Outside edit mode this does nothing and returns true. Otherwise it moves the input into the
// object, notes the position, saves, reloads on request and shows the page at the noted position.
// The result is that of the save, not of the reload.
bool TBAS_EDITOR::UpdateAndSaveObject(bool CheckAutoSave, bool Reload)
{
    // 1.
    if (!InEditMode || !EditorActive())
        return true;
    // The destructor refreshes captions and status on every way out of the method, also when the
    // save throws.
    struct TTextRefresh {
        TBAS_EDITOR* Editor;
        ~TTextRefresh() { Editor->SetControlText(); }
    } refresh{this};
    // 2. and 3.
    UpdateObjFromMethod();
    // The position is read now because saving removes the controls that know it. A notebook gives
    // its record number and a class panel its model; other pages start again at record 1.
    int record = 1;
    TK_Kolvex* selectedClass = nullptr;
    if (auto* note = dynamic_cast<TTitelNote*>(EditNote))
        record = note->ActDS();
    else if (EditClass)
        selectedClass = ClassPanelModel;
    // 4.
    bool saved = false;
    bool result = false;
    try {
        result = SaveCurrentObject(CheckAutoSave, saved);
    } catch (...) {
        // Saving cleared the page; the object stays in edit mode on the page it was edited on.
        if (KolvexObject)
            ShowActEditor(record);
        throw;
    }
    // 5.
    auto* node = ObjectAs<TKOM_Elementar>(FCurrentKnoten);
    // Reloaded only after a real save: loading after a refused one would overwrite edits the
    // project does not hold. The data goes into the same KolvexObject, so the pointer itself stays
    // valid.
    if (saved && Reload && KolvexObject && FDatabaseProject && node)
        FDatabaseProject->OBJECT_Load(*KolvexObject, qint16(node->LOC_ID()), TLTO_TabSet(), TLTO_TabSet());
    // 6.
    if (KolvexObject && GBActEditor == HNMEditor) {
        // With no title records left there is no version to stand on, so the pumping version goes
        // to 1 here and the layer version to -1 below. Both must be settled before the page is
        // shown again.
        QString title;
        if (!KolvexObject->TTABS_GetTITDesc(vttps_Pumping, title) || !KolvexObject->TABLES_FindTable(title)
            || KolvexObject->TABLES_FindTable(title)->GetRecordCount() == 0)
            ActHNMVersion = 1;
    }
    if (KolvexObject && GBActEditor == SCHEditor && SchichtVersions && InSVZTit) {
        const TKClass_Table* title = KolvexObject->TABLES_FindTable(SVZTitDesc);
        if (!title || title->GetRecordCount() == 0)
            ActSVZVersion = -1;
    }
    // 7.
    ShowActEditor(record);
    // A reload replaced the class data the page showed: the page's new model stands for it.
    if (selectedClass && EditClass)
        EditClass->CheckExpandNode(ClassPanelModel);
    return result;
}

// Carries InEditMode into the controls of the active page and does not change it. The tool states
// and texts are refreshed at the end, since they depend on the mode as well.
void TBAS_EDITOR::ApplyEditModeToEditors()
{
    using namespace MethBaseEditStart_impl;
    if (!EditorActive())
        return;
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote);
    const auto applyGrid = [this] {
        if (!EditGrid)
            return;
        // Editing starts only with a root view on a table other than DummyDataSeq. Ending needs no
        // such test and reaches the grid whatever it shows.
        if (InEditMode && EditGrid->KolvexRootLevelView() && EditGrid->KolvexRootLevelView()->KolvexTable() != DummyDataSeq) {
            EditGrid->BeginDataEdit();
            EditGrid->setFocus();
        } else if (!InEditMode) {
            EditGrid->EndDataEdit();
        }
    };
    const auto applyClassPanel = [this] {
        if (EditClass)
            EditClass->SetEditMode(InEditMode);
    };
    switch (GBActEditor) {
    case TITEditor:
        if (note)
            note->SetEditMode(InEditMode, isActiveWindow());
        applyGrid();
        applyClassPanel();
        break;
    case SCHEditor:
        if (note) {
            // Skipped while the notebook shows the version title, which is not layer data.
            // ReleaseEditorData uses the same condition before it deletes an empty last record.
            if (!(SchichtVersions && InSVZTit))
                LayerRecordNeeded(InEditMode);
            note->SetEditMode(InEditMode, isActiveWindow());
        }
        if (layerText) {
            // The layer text needs a writable layer table besides edit mode, so it can stay
            // read-only while other controls are being edited.
            const bool writable = InEditMode && !LayerTableReadOnly();
            layerText->SetEditMode(writable);
            if (writable && TheSchichtFull && isVisible())
                layerText->setFocus();
        }
        applyGrid();
        applyClassPanel();
        break;
    case ASBEditor:
    case HNMEditor:
        if (note)
            note->SetEditMode(InEditMode, isActiveWindow());
        applyGrid();
        break;
    case LNKEditor:
    case HEXTEditor:
    case SEDEditor:
    case SNDEditor:
    case DMDEditor:
        applyGrid();
        applyClassPanel();
        break;
    case NoEditor: break;
    }
    SetControlStatus();
    SetControlText();
}

// Acts only on the page in GBActEditor, so the page has to be settled before the call. BackToTitle
// matters for the layer page alone; the pumping page goes back to its title each time. The buttons
// are set through SetToolDown, which keeps their signals quiet.
void TBAS_EDITOR::ResetVersionState(bool BackToTitle)
{
    using namespace MethBaseEditStart_impl;
    if (!KolvexObject)
        return;
    // 1.
    if (GBActEditor == SCHEditor && ActLayerID != -1) {
        SetToolDown(kTagSVZMain, true);
        ActLayerID = -1;
    }
    // 2.
    if (GBActEditor == SCHEditor && SchichtVersions) {
        if (BackToTitle && !InSVZTit) {
            SetToolDown(kTagSVZTIT, true);
            InSVZTit = true;
        }
        ActSVZVersion = KolvexObject->TTABS_GetFirstVersion(vttps_Layer);
    }
    // 3.
    if (GBActEditor == HNMEditor) {
        if (!InHNMTit) {
            SetToolDown(kTagHNMTIT, true);
            InHNMTit = true;
        }
        ActHNMVersion = KolvexObject->TTABS_GetFirstVersion(vttps_Pumping);
    }
}

// ActLayerID tells which layers the deletion concerns: -1 the main ones. The version title is left
// out because its records lie in another table.
void TBAS_EDITOR::ReleaseEditorData()
{
    if (!EditorActive() || !KolvexObject)
        return;
    if (EditGrid)
        EditGrid->ReleaseViews();
    if (GBActEditor == SCHEditor && EditNote && !(SchichtVersions && InSVZTit))
        KolvexObject->TABLES_DeleteLastEmptyRecord(GetLayerDataDesc(), ActLayerID);
}

// A loaded object decides. Before loading, the type noted in the node info is used, and without
// either the result is empty.
QString TBAS_EDITOR::GetObjectTypeDescriptor() const
{
    if (KolvexObject) {
        const TKClass_ObjectType* type = KolvexObject->GetObjectType();
        return type ? type->Descriptor() : QString();
    }
    return FDataEditNodeInfo ? FDataEditNodeInfo->ObjectType() : QString();
}

bool TBAS_EDITOR::ShowImperialUnits() const
{
    return KolvexObject && KolvexObject->ShowImperialUnit;
}

// Blocking the signals lets code that has already set the matching member move the button without
// starting its handler. An unknown tag is ignored.
void TBAS_EDITOR::SetToolDown(int Tag, bool Down)
{
    if (QAbstractButton* button = ToolButton(Tag)) {
        const QSignalBlocker blocker(button);
        button->setChecked(Down);
    }
}

void TBAS_EDITOR::RemoveObjFromMethod()
{
    // 1.
    if (AnDefSV)
        ToggleGeneralDataDefaults();
    // 2.
    if (EditorActive()) {
        // Notebook and layer text keep their own pointer to the object. They are cut off here,
        // before the object is freed below.
        if (auto* note = dynamic_cast<TTitelNote*>(EditNote))
            note->KolvexObject = nullptr;
        if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote))
            layerText->KolvexObject = nullptr;
        if (EditGrid)
            EditGrid->ReleaseViews();
        if (EditClass)
            EditClass->ClearClassConnection();
    }
    // 3.
    ClearMethod();
    FreeObject(KolvexObject);
    KolvexObject = nullptr;
    TKolvexMethodForm::RemoveObjFromMethod();
}

// ---------------------------------------------------------------------------------------------
// The project's general-data defaults

void TBAS_EDITOR::ToggleGeneralDataDefaults()
{
    using namespace MethBaseEditStart_impl;
    // One method for both directions: with AnDefSV null it starts defaults mode, otherwise it
    // stores the defaults and ends it. Without object or project it returns even while AnDefSV is
    // set, so callers that drop the object have to toggle first.
    if (!KolvexObject || !FDatabaseProject)
        return;
    // The general-data page shows the defaults while AnDefSV is set, else the object.
    const auto showInNotebook = [this] {
        if (GBActEditor != TITEditor || !EditNote)
            return;
        ClearMethod();
        ShowActEditor(1);
    };
    // Takes over the input before AnDefSV changes, because the page shows the object when the mode
    // starts and the defaults when it ends.
    UpdateObjFromMethod();
    if (!AnDefSV) {
        // Starting.
        TKOwned<TKClass_KolvexObject> defaults;
        // AnDefSV is set only after the defaults have arrived. Both failing paths show the
        // object's page again and raise the same message, so the mode is never half entered.
        try {
            FDatabaseProject->LOCDEF_LoadDefaults(defaults, GetObjectTypeDescriptor());
        } catch (const std::exception& error) {
            showInNotebook();
            RaiseWithCause(kMsgDefaultsMissing, error);
        }
        if (!defaults) {
            showInNotebook();
            throw EKolvexError::CreateRes(kMsgDefaultsMissing);
        }
        AnDefSV = defaults.release();
        // Kept as a member because the required-field checks must stay off after this call
        // returns, until the mode ends.
        FDefaultsRequiredCheck = std::make_unique<TKSuppressRequiredCheckGuard>();
        showInNotebook();
        SetToolDown(kTagStammDef, true);
        if (QAbstractButton* button = ToolButton(kTagStammDef))
            button->setToolTip(MessageText(kMsgStopGeneralDataEntry));
        SetControlStatus();
        SetControlText();
        return;
    }
    // Ending: the object is shown again and the checks are back on every path.
    struct TEnd {
        TBAS_EDITOR* Editor;
        ~TEnd()
        {
            // The notebook goes before the defaults object it shows.
            const bool rebuild = Editor->GBActEditor == TITEditor && Editor->EditNote;
            // ClearMethod removes EditNote, so the answer was stored in rebuild beforehand; the
            // second use below could not work it out any more.
            if (rebuild)
                Editor->ClearMethod();
            // Must be null before ShowActEditor runs below, or the page would show the defaults
            // again.
            FreeAndNil(Editor->AnDefSV);
            Editor->FDefaultsRequiredCheck.reset();
            Editor->SetToolDown(kTagStammDef, false);
            if (QAbstractButton* button = Editor->ToolButton(kTagStammDef))
                button->setToolTip(MessageText(kMsgDefaultGeneralData));
            if (rebuild)
                Editor->ShowActEditor(1);
            Editor->SetControlStatus();
            Editor->SetControlText();
        }
    } end{this};
    try {
        FDatabaseProject->LOCDEF_SetDefaults(*AnDefSV, true);
    } catch (const std::exception& error) {
        RaiseWithCause(kMsgDefaultsNotSaved, error);
    }
    // Asked after the defaults were stored, so "no" keeps them for the project and leaves only the
    // open object as it is. With "yes" the new values appear when end rebuilds the page.
    if (KolvexInteraction().Ask(MessageText(kMsgUseDefaults), MessageText(kMsgDefaultGeneralData),
                                TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation) == mrYes) {
        // The field defaults were just set in the database's definitions.
        if (const auto* definitions = FDatabase ? dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&FDatabase->DatabaseOTD()) : nullptr)
            KolvexObject->GENDATA_SetDefaults(definitions);
    }
}

// ---------------------------------------------------------------------------------------------
// Services around the object

void TBAS_EDITOR::CardoShowLocation()
{
    using namespace MethBaseEditStart_impl;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString commandLine = config ? config->CardoCommands.Values(QStringLiteral("CardoShowLocation")) : QString();
    if (commandLine.trimmed().isEmpty()) {
        KolvexInteraction().Inform(MessageText(kMsgCardoMissing), MessageText(kMsgCardoCaption), mtInformation);
        return;
    }
    if (!KolvexObject)
        return;
    if (InEditMode && !CanSaveObject())
        return;
    // A null config gave an empty command line above and has already led to the message, so config
    // can be used here.
    const TKClass_KolvexConfigSystem* system = config->ConfigSystem();
    QStringList arguments = BasCardoArguments(commandLine, system ? system->GetProgramDataFolder() : QString(),
                                              KolvexObject->GetProjectID(), QString::number(KolvexObject->GetObjectID()));
    if (arguments.isEmpty())
        return;
    const QString program = arguments.takeFirst();
    RunCommandLine(program, arguments, 1, false);
}

void TBAS_EDITOR::CallPRAD2Addressen()
{
    // The address list is started only where it is registered; the main window refuses it
    // otherwise. It takes the editor's project as its start parameters: the database it edits.
    IKolvexMainWindow* main = KolvexMainWindow();
    if (!main)
        return;
    main->ShowKolvexMethod(CWT_PRADAdd, -1, FDatabaseProject, {}, nullptr, ewpt_Center, mapToGlobal(rect().center()));
}

// Handled becomes true only when the frame box was scrolled. It stays false while a field uses the
// wheel itself or the pointer is outside the box.
void TBAS_EDITOR::HandleMouseWheelDown(Qt::KeyboardModifiers, const QPoint& MousePos, bool& Handled)
{
    Handled = false;
    if (!EditClass || (EditClass->FrameHandler() && EditClass->FrameHandler()->MouseWheelFieldActive()))
        return;
    if (!EditClass->FrameBoxScreenRectangle().contains(MousePos))
        return;
    EditClass->ScrollFrameBox(8);
    Handled = true;
}

// The counterpart of HandleMouseWheelDown with the opposite sign; a change to the conditions
// belongs in both.
void TBAS_EDITOR::HandleMouseWheelUp(Qt::KeyboardModifiers, const QPoint& MousePos, bool& Handled)
{
    Handled = false;
    if (!EditClass || (EditClass->FrameHandler() && EditClass->FrameHandler()->MouseWheelFieldActive()))
        return;
    if (!EditClass->FrameBoxScreenRectangle().contains(MousePos))
        return;
    EditClass->ScrollFrameBox(-8);
    Handled = true;
}
