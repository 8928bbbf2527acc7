/*
 * Builds the editor's pages and moves between them. ShowActEditor calls the builder for
 * GBActEditor; the builder finds its table and mask through the shared registration, creates the
 * mask, grid, full text or class panel, and sets toolbars and tooltips. The LastUsed names in the
 * registration carry the chosen table from one build to the next, and builders replace a name that
 * does not fit the object. Changing page, mask or table follows one path: ask whether the page may
 * be left, write edits back, call ClearMethod, set the new state, call ShowActEditor.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_Mask.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "layers/editor/SynLayerEdit.h"
#include "layers/editor/TITNOTE.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_TableStructures.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexObjectCreationDialogs.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace MethBaseEditPages_impl {
namespace {

// Tags of the tools the pages set.
constexpr int kTagSelectTable = 116;
constexpr int kTagPrev = 120;
constexpr int kTagNext = 121;
constexpr int kTagInsert = 122;
constexpr int kTagDuplicate = 123;
constexpr int kTagDelete = 124;
constexpr int kTagFirst = 141;
constexpr int kTagLast = 142;
constexpr int kTagPrevGraph = 126;
constexpr int kTagSVZMain = 171;
constexpr int kTagSVZTIT = 169;
constexpr int kTagHNMTIT = 173;
constexpr int kTagWellFilter = 165;
constexpr int kTagWellMaster = 160;
constexpr int kTagWellGet = 167;
constexpr int kReadOnlyBit = 4;

constexpr quint16 kMsgEditObjectData = 2138;
constexpr quint16 kMsgPendraOutdated = 4356;

using TNavigationHints = TBasNavigationHints;
// Message numbers in the member order of TBasNavigationHints. A 0 leaves the tooltip of that
// button as it is.
constexpr TNavigationHints kRecordHints = {5622, 5621, 5155, 5156, 5157, 2668, 5623};
constexpr TNavigationHints kLayerHints = {2156, 2157, 2661, 2662, 2158, 2667, 2144};
constexpr TNavigationHints kVersionHints = {2304, 2305, 2665, 2666, 2306, 2741, 2307};
constexpr TNavigationHints kPumpingHints = {2769, 2770, 2767, 2768, 2771, 0, 2766};
constexpr TNavigationHints kFilterHints = {2163, 2162, 0, 0, 5157, 0, 5623};

bool CodeIs(const QString& code, const char* value)
{
    return code.compare(QLatin1String(value), Qt::CaseInsensitive) == 0;
}

// For these two object types the edit toolbar stays hidden on the general data page and the well
// page.
bool PumpingObjectType(const QString& code)
{
    return CodeIs(code, "JOWKGWMB") || CodeIs(code, "JOWKQUEL");
}

// An empty result stands for no table; several builders test for it before they ask the object for
// the table.
QString DescriptorOf(const TKClass_TableStructure* structure)
{
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description ? description->Tab_Desc() : QString();
}

// The first visible structure of the object type's tables of the type; none when none.
const TKClass_TableStructure* FirstVisibleStructure(const TKClass_KolvexObject& object, quint16 type)
{
    const TKClass_ObjectTypeDefinitions* definitions = object.GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    // The pointer test sits in the loop condition, so an object without definitions runs no pass
    // and gives null.
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
        if (description && description->Tab_Type() == type && !description->UnVisible())
            return structure;
    }
    return nullptr;
}

// The registry, which every page needs; a page is not built without it.
TKClass_InputMaskRegistration& Registry()
{
    TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    // When this is thrown from a page builder, ShowActEditor's guard object still refreshes the
    // controls on the way out.
    if (!registration)
        throw EKolvexError::CreateRes(kMsgBasNoObject);
    return *registration;
}

} // namespace
} // namespace MethBaseEditPages_impl

// ---------------------------------------------------------------------------------------------
// Showing the page

void TBAS_EDITOR::ShowActEditor(qint32 RecordNumber)
{
    using namespace MethBaseEditPages_impl;
    // 4. Always, also when a builder fails.
    struct TFinalRefresh {
        TBAS_EDITOR* Editor;
        // Runs on each way out of ShowActEditor: the normal end, the early return without an
        // object, and an exception from a builder. The grid bar follows EditGrid, which is known
        // only once the builder has finished. Destructors are noexcept by default, so an exception
        // leaving one of these calls would end the program.
        ~TFinalRefresh()
        {
            Editor->BASTBGRID->setVisible(Editor->EditGrid != nullptr);
            Editor->SetControlVisible();
            Editor->SetControlStatus();
            Editor->SetControlText();
        }
    } refresh{this};
    if (!KolvexObject)
        return;
    // 1.
    switch (GBActEditor) {
    // Only the layer page uses the record number; the other builders work out their own start
    // record.
    case TITEditor: ShowGeneralDataPage(); break;
    case LNKEditor: ShowLinkPage(); break;
    case HEXTEditor: ShowCommentsPage(); break;
    case SCHEditor: ShowLayerPage(RecordNumber); break;
    case SEDEditor: ShowSamplePage(); break;
    case ASBEditor: ShowWellPage(); break;
    case SNDEditor: ShowDataSequencePage(); break;
    case HNMEditor: ShowPumpingPage(); break;
    case DMDEditor: ShowResultTablePage(); break;
    case NoEditor: break;
    }
    // 2.
    if (EditGrid && isVisible() && InEditMode && EditGrid->KolvexRootLevelView()
        && EditGrid->KolvexRootLevelView()->KolvexTable() != DummyDataSeq)
        EditGrid->BeginDataEdit();
}

void TBAS_EDITOR::SetNavigationHints(const TBasNavigationHints& hints)
{
    using namespace MethBaseEditPages_impl;
    // With id 0 the button is not even looked up, so a tooltip from an earlier page stays until
    // somebody sets it.
    const auto hint = [this](int tag, quint16 id) {
        if (QAbstractButton* button = id ? ToolButton(tag) : nullptr)
            button->setToolTip(MessageText(id));
    };
    hint(kTagPrev, hints.Prev);
    hint(kTagNext, hints.Next);
    hint(kTagFirst, hints.First);
    hint(kTagLast, hints.Last);
    hint(kTagInsert, hints.Insert);
    hint(kTagDuplicate, hints.Duplicate);
    hint(kTagDelete, hints.Delete);
}

// Last step of the general data, link, comment, sample and result pages. The layer, well, sequence
// and pumping pages set their bars themselves, because they need combinations that these two flags
// cannot express.
void TBAS_EDITOR::FinishPage(bool EditBar, bool UsesSndPanel)
{
    FullTextPanel->setVisible(false);
    SNDPanel->setVisible(UsesSndPanel);
    // Can only hide the tabs, never bring them up: they stay if they were visible and a grid is
    // open. The well page is left out because it uses them to choose its table.
    if (GBActEditor != ASBEditor)
        TourTabSet->setVisible(TourTabSet->isVisible() && EditGrid);
    BASTBEDIT->setVisible(EditBar);
    BASTBASB->setVisible(GBActEditor == ASBEditor);
    BASTBSV->setVisible(false);
    BASTBHNM->setVisible(GBActEditor == HNMEditor);
    HidePreviewPanels();
}

QWidget* TBAS_EDITOR::ScrollArea()
{
    // The layout is made on the first call and reused afterwards, so CreateEditNote can use the
    // layout of the returned widget without a test.
    auto* layout = qobject_cast<QVBoxLayout*>(ScrollWinContent->layout());
    if (!layout) {
        layout = new QVBoxLayout(ScrollWinContent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    return ScrollWinContent;
}

// ---------------------------------------------------------------------------------------------
// The editor controls

void TBAS_EDITOR::CreateEditNote(TTITEdType Kind, const QString& TableDescriptor, const QString& StructureDescriptor,
                                 const TKolvexSharedMask& Mask)
{
    // The frame is hidden while the mask is built and shown again at the end, so the steps in
    // between are not seen.
    ScrollWinComponentBorder->hide();
    QWidget* area = ScrollArea();
    // AnDefSV, when set, takes the object's place, but only in the general data mask; the other
    // kinds show KolvexObject.
    TKClass_KolvexObject* shown = Kind == MSKEdTIT && AnDefSV ? AnDefSV : KolvexObject;
    TTitelNote* note = TTitelNote::CreateKolvex(area, shown, Kind, TableDescriptor, StructureDescriptor, Mask, InEditMode);
    note->setObjectName(QStringLiteral("EditNote"));
    QFont font = note->font();
    font.setFamily(QStringLiteral("Tahoma"));
    // Without a mask the font keeps the size it has.
    if (Mask)
        font.setPointSize(Mask->GetMaskFontSize());
    note->setFont(font);
    area->layout()->addWidget(note);
    // Callers cast EditNote to TTitelNote right after this method, so it has to be set before
    // returning.
    EditNote = note;
    ScrollWinResize();
    ScrollWin->show();
    ScrollWinComponentBorder->show();
}

// TableDescriptor names the table with the records, StructureDescriptor the one that describes
// them. They are equal for plain layer tables and differ with versions, where the records lie in
// SVZDatDesc.
void TBAS_EDITOR::CreateLayerMaskEditor(const QString& TableDescriptor, const QString& StructureDescriptor,
                                        const TKolvexSharedMask& Mask, qint32 RecordNumber)
{
    CreateEditNote(MSKEdSCH, TableDescriptor, StructureDescriptor, Mask);
    auto* note = static_cast<TTitelNote*>(EditNote);
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    if (GraphicBox)
        GraphicBox->AdHocLayerEdit_Init(KolvexObject, registration ? registration->LastUsedLayerTable : QString());
    note->GraphicBox = GraphicBox;
    // The callback captures the editor, which therefore has to outlive the mask.
    note->OnAdHocChangeEvent = [this](QObject* sender, TKClass_Record* record) { AdHocChangeEvent(sender, record); };
    // The level is set before the record number, because record numbers count within a level.
    note->ActLayerID = ActLayerID;
    ShowPreviewPanels();
    const qsizetype count = KolvexObject->TABLES_GetTypeDependedRecordCount(TableDescriptor, ActLayerID);
    // Keeps the number between 1 and the number of records: 5 of 3 becomes 3. An empty level has
    // the count 0 and still gives 1, the record that LayerRecordNeeded creates below.
    note->SetActDS(int(qMax<qsizetype>(1, qMin<qsizetype>(RecordNumber, count))));
    note->ShowActSV(false);
    // A record created here gets defaults only in edit mode. The call also shows the record again
    // and updates the control texts.
    LayerRecordNeeded(InEditMode);
}

void TBAS_EDITOR::CreateFullTextLayerEditor()
{
    ScrollWinComponentBorder->hide();
    ScrollWin->hide();
    // Fixed height limits would defeat the stretch factor, so the panel gets no minimum and Qt's
    // largest maximum first.
    FullTextPanel->setMinimumHeight(0);
    FullTextPanel->setMaximumHeight(QWIDGETSIZE_MAX);
    if (auto* border = qobject_cast<QBoxLayout*>(ScrollWinComponentBorder->layout()))
        border->setStretchFactor(FullTextPanel, 1);
    FullTextPanel->show();
    // Editable only when the page is in edit mode and the table is not read-only.
    TSynLayerEdit* editor = TSynLayerEdit::CreateKolvex(FullTextPanel, InEditMode && !LayerTableReadOnly());
    editor->setObjectName(QStringLiteral("KlarNote"));
    // A widget can have only one layout, so the one from an earlier visit is reused.
    auto* layout = qobject_cast<QVBoxLayout*>(FullTextPanel->layout());
    if (!layout) {
        layout = new QVBoxLayout(FullTextPanel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(editor);
    KlarNote = editor;
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    if (GraphicBox)
        GraphicBox->AdHocLayerEdit_Init(KolvexObject, registration ? registration->LastUsedLayerTable : QString());
    editor->GraphicBox = GraphicBox;
    editor->OnAdHocChangeEvent = [this](QObject* sender, TKClass_Record* record) { AdHocChangeEvent(sender, record); };
    ShowPreviewPanels();
    // The layers are loaded last, when the graphic box and the change callback are already
    // attached.
    editor->SetActSV(KolvexObject, GetLayerDataDesc(), 1);
    ScrollWinComponentBorder->show();
}

// Shows the class object stored in a table, such as a borehole, in a property panel. The table is
// only looked up, not created, so callers that may meet a missing table must ask for it first;
// without class data nothing is built.
void TBAS_EDITOR::CreateClassEditor(const QString& TableDescriptor)
{
    using namespace MethBaseEditPages_impl;
    TKClass_Table* table = KolvexObject ? KolvexObject->TABLES_FindTable(TableDescriptor) : nullptr;
    TK_Kolvex* classData = table ? table->GetTableClassData() : nullptr;
    if (!classData)
        return;
    ScrollWinComponentBorder->hide();
    ScrollWin->hide();
    ClassEditBevel->show();
    auto* panel = new TKolvexClassEditPanel(ScrollWinComponentBorder);
    panel->setObjectName(QStringLiteral("EditClass"));
    if (auto* border = qobject_cast<QBoxLayout*>(ScrollWinComponentBorder->layout()))
        border->insertWidget(1, panel, 1);
    TPropertyEditOptions options;
    // When not editing, or with an outdated configuration, the properties are visible but
    // disabled.
    if (!InEditMode || FInvalidPendraConfigFile)
        options |= tprop_ShowDisabled;
    auto* borehole = ObjectAs<TKClass_UGL_Borehole>(classData);
    // A borehole prepares its samples before the panel is connected to it.
    if (borehole)
        borehole->UGL_PrepareSamples();
    panel->InitLink(this, KolvexGClassPropertyChangeMessage(), true);
    panel->PrepareEditOptions(options);
    panel->InitClassConnection(classData);
    panel->SetPropertyPanelWidth(340);
    EditClass = panel;
    ClassPanelModel = classData;
    {
        // The inner block limits the guard to the resizing and showing of the panels, so it has
        // ended by the time the message below can appear.
        const TKActionSuppressedGuard suppressed;
        if (borehole && GraphicBox) {
            GraphicBox->AdHocLayerEdit_Init(KolvexObject, TableDescriptor);
            QAbstractButton* prevGraph = ToolButton(kTagPrevGraph);
            // The graphic panel follows the preview tool; a missing tool counts as switched off.
            GPPan->setVisible(prevGraph && prevGraph->isChecked());
        }
        ScrollWinResize();
        ScrollWinComponentBorder->show();
    }
    if (FInvalidPendraConfigFile)
        KolvexInteraction().Inform(MessageText(kMsgPendraOutdated), MessageText(kMsgEditObjectData), mtInformation);
}

// ---------------------------------------------------------------------------------------------
// The page builders

void TBAS_EDITOR::ShowGeneralDataPage()
{
    using namespace MethBaseEditPages_impl;
    TKClass_InputMaskRegistration& registration = Registry();
    const QString code = GetObjectTypeDescriptor();
    const TKClass_TableStructure* general = KolvexObject->TABLES_FindGenDataStructure();
    const TKClass_TableDescription* description = general ? general->Description() : nullptr;
    auto* objectNode = ObjectAs<TKOMDB_Object>(FCurrentKnoten);
    const bool justCreated = objectNode && objectNode->JustCreatedLoc;
    // Class data is edited in its own panel and needs no input mask.
    if (description && description->IsClassData()) {
        // 2.
        CreateClassEditor(description->Tab_Desc());
    } else {
        // 3.
        bool fromVariables = false;
        // The mask noted in the object is skipped in two cases: for an object just created, and
        // while SelectInputMask rebuilds the page, where it would undo the user's choice.
        if (!justCreated && !FromSelectMask)
            fromVariables = KolvexObject->GENDATA_SetMaskFromLocVars();
        TMaskSelectionOptions options = mslop_AllowDialog;
        if (justCreated)
            options |= mslop_AutoSelectPrimaryMask;
        const TKolvexSharedMask mask = registration.LoadKolvexEditMask(code, kmaskt_GeneralData, options);
        // Without a mask there is no page; the toolbars are not touched, and only the refresh in
        // ShowActEditor still runs.
        if (!mask)
            return;
        CreateEditNote(MSKEdTIT, code, code, mask);
        auto* note = static_cast<TTitelNote*>(EditNote);
        note->OnCardoShowLocation = [this](QObject*) { CardoShowLocation(); };
        note->SetActDS(1);
        note->ShowActSV(false);
        // Opens the first page for a new object or a mask taken from the object, otherwise the
        // page used last.
        note->SwitchToMask(fromVariables || justCreated ? 0 : registration.LastGeneralDataPage, false);
        // A layer table tied to a mask page wins over the page set above: with mask SHSTMSVZ and a
        // table name ending in 2 the mask turns to page 1. A result of -1 leaves the page alone.
        const qint32 layerPage = GeneralDataMaskPageByLayerTable(mask->Descriptor(), registration.LastUsedLayerTable);
        if (layerPage >= 0)
            note->SwitchToMask(layerPage, false);
    }
    // 4.
    LabMessage->clear();
    FinishPage(!PumpingObjectType(code), false);
}

// LastUsed refers to the registration's own string, so a fallback chosen here is remembered for
// the next object. If the object type has no visible table of the type, the name becomes empty and
// no page is built.
void TBAS_EDITOR::ShowOneToManyPage(QString& LastUsed, quint16 Type)
{
    using namespace MethBaseEditPages_impl;
    if (!KolvexObject->TABLES_FindStructure(LastUsed)) {
        const TKClass_TableStructure* first = FirstVisibleStructure(*KolvexObject, Type);
        LastUsed = DescriptorOf(first);
    }
    TKClass_Table* table = LastUsed.isEmpty() ? nullptr : KolvexObject->TABLES_TableNeeded(LastUsed);
    if (!table)
        return;
    ShowTableInGrid(table);
    FinishPage(true, false);
    SetNavigationHints(kRecordHints);
}

void TBAS_EDITOR::ShowLinkPage()
{
    const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions();
    // Link type 2 uses tables of type 14; all others, and a missing definition, use type 12.
    const int linkType = definitions ? definitions->ObjectLinkType() : 0;
    ShowOneToManyPage(MethBaseEditPages_impl::Registry().LastUsedLinkTable, linkType == 2 ? 14 : 12);
}

void TBAS_EDITOR::ShowCommentsPage()
{
    ShowOneToManyPage(MethBaseEditPages_impl::Registry().LastUsed1ToManyTable, 16);
    if (QAbstractButton* button = ToolButton(MethBaseEditPages_impl::kTagSelectTable))
        button->setToolTip(MessageText(2300));
}

// Builds the layer page in a fixed order: correct the table name, choose the version, fetch the
// table, create the editor, then set bars and tooltips. The early returns leave the page without
// an editor and the toolbars unset.
void TBAS_EDITOR::ShowLayerPage(qint32 RecordNumber)
{
    using namespace MethBaseEditPages_impl;
    TKClass_InputMaskRegistration& registration = Registry();
    // 1. and 2.
    FullTextPanel->hide();
    SNDPanel->hide();
    TourTabSet->hide();
    HidePreviewPanels();
    if (const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions()) {
        // The result goes into a string of its own, since the name searched for is the field that
        // is overwritten next.
        QString layerTable;
        definitions->FindLayerTableDesc(registration.LastUsedLayerTable, layerTable);
        registration.LastUsedLayerTable = layerTable;
    }
    const QString layerTable = registration.LastUsedLayerTable;
    // 3. and 4.
    if (ActSVZVersion == -1)
        ActSVZVersion = KolvexObject->TTABS_GetFirstVersion(vttps_Layer);
    // Has to come before the branches below, because it sets SchichtVersions and passes on the
    // title and data names they use. Null means that the table is of no layer type.
    if (!LayerTableNeeded(SVZTitDSNr))
        return;
    // ActLayerID -1 stands for the main layers; any other value is the ID of the main layer whose
    // sub-layers are shown, and these have a mask of their own.
    const TKolvexMaskType layerMaskType = ActLayerID == -1 ? kmaskt_LayerData : kmaskt_SubLayerData;
    const int kind = LayerEditorKind();
    // With versions the editor is chosen by InSVZTit and TheSchichtFull; kind only matters for the
    // toolbar further down.
    if (SchichtVersions) {
        // 5.
        if (InSVZTit) {
            const TKolvexSharedMask mask =
                registration.LoadKolvexEditMask(SVZTitDesc, kmaskt_GeneralDataLayerData, mslop_AllowDialog);
            if (!mask)
                return;
            CreateEditNote(MSKEdSTI, SVZTitDesc, SVZTitDesc, mask);
            const TKClass_Table* title = KolvexObject->TABLES_FindTable(SVZTitDesc);
            const qint32 count = title ? qint32(title->GetRecordCount()) : 1;
            // The version just fetched may have fewer titles than the remembered number: record 4
            // of 2 becomes 2. Without a title table the count is taken as 1.
            SVZTitDSNr = qMax(1, qMin(SVZTitDSNr, count));
            auto* note = static_cast<TTitelNote*>(EditNote);
            note->SetActDS(SVZTitDSNr);
            note->ShowActSV(false);
        } else if (TheSchichtFull) {
            CreateFullTextLayerEditor();
        } else {
            // The mask belongs to the chosen layer table, although the records come from
            // SVZDatDesc of the version.
            const TKolvexSharedMask mask = registration.LoadKolvexEditMask(layerTable, layerMaskType, mslop_AllowDialog);
            if (!mask)
                return;
            CreateLayerMaskEditor(SVZDatDesc, layerTable, mask, RecordNumber);
        }
    } else {
        // 6.
        switch (kind) {
        // The values are those of LayerEditorKind; 0, the full text, falls to the default.
        case 1: {
            const TKolvexSharedMask mask = registration.LoadKolvexEditMask(layerTable, layerMaskType, mslop_AllowDialog);
            if (!mask)
                return;
            CreateLayerMaskEditor(layerTable, layerTable, mask, RecordNumber);
            break;
        }
        case 2: {
            TKClass_Table* table = KolvexObject->TABLES_FindTable(layerTable);
            if (!table)
                return;
            ShowTableInGrid(table);
            break;
        }
        case 3: CreateClassEditor(layerTable); break;
        default: CreateFullTextLayerEditor(); break;
        }
    }
    // 7.
    BASTBASB->hide();
    BASTBHNM->hide();
    BASTBEDIT->show();
    const TKClass_TableStructure* structure = KolvexObject->TABLES_FindStructure(layerTable);
    const bool depthNumbered = structure && structure->Description() && structure->Description()->IsDepthNumb();
    // The version and sub-layer bar belongs to mask and full text only. Versions show it in both;
    // a plain table with depth numbers shows it in the mask but not in the full text, which has no
    // separate sub-layer page.
    BASTBSV->setVisible((kind == 0 || kind == 1) && (SchichtVersions || (depthNumbered && kind == 1)));
    // 8.
    if (QAbstractButton* button = ToolButton(kTagSelectTable))
        button->setToolTip(MessageText(2139));
    if (SchichtVersions && InSVZTit) {
        SetNavigationHints(kVersionHints);
        // These two tooltips must be set after SetNavigationHints, which has just written the
        // texts without the prefix.
        if (SVZTitDesc.compare(u"S3SCHTIT", Qt::CaseInsensitive) == 0) {
            const QString prefix = MessageText(4456) + QStringLiteral(" - ");
            if (QAbstractButton* button = ToolButton(kTagInsert))
                button->setToolTip(prefix + MessageText(2306));
            if (QAbstractButton* button = ToolButton(kTagDuplicate))
                button->setToolTip(prefix + MessageText(2741));
        }
    } else {
        SetNavigationHints(kLayerHints);
    }
}

void TBAS_EDITOR::ShowSamplePage()
{
    using namespace MethBaseEditPages_impl;
    QString& lastUsed = Registry().LastUsedSampleTable;
    // Works like ShowOneToManyPage, but the fallback is the object's structure of type 9, without
    // a test for visibility.
    if (!KolvexObject->TABLES_FindStructure(lastUsed))
        lastUsed = DescriptorOf(KolvexObject->TABLES_FindStructure(quint16(9)));
    TKClass_Table* table = lastUsed.isEmpty() ? nullptr : KolvexObject->TABLES_TableNeeded(lastUsed);
    if (!table)
        return;
    ShowTableInGrid(table);
    FinishPage(true, false);
    SetNavigationHints(kRecordHints);
}

void TBAS_EDITOR::ShowWellPage()
{
    using namespace MethBaseEditPages_impl;
    TKClass_InputMaskRegistration& registration = Registry();
    const QString code = GetObjectTypeDescriptor();
    const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions();
    // 1.
    ASBStartRow = 1;
    ASBNoteDSNr = 1;
    // An ID already chosen is kept. Only when there is none does a measuring point selected in the
    // tree supply it.
    if (ASBActInvID.isEmpty()) {
        if (auto* node = ObjectAs<TKOM_Elementar>(FCurrentKnoten); node && node->IsKOMNodeKind(komnk_MesPoint))
            ASBActInvID = node->INV_ID();
    }
    // 2.
    const bool versions = KolvexObject->WELL_HasVersions();
    // Gives 0 without definitions, which matches none of the types tested here.
    const auto typeOf = [&](const QString& descriptor) {
        return definitions ? definitions->TableStructureTypeByDescriptorExt(descriptor, code) : quint16(0);
    };
    if (versions) {
        // With versions only an empty name is replaced, by the object's structure of type 3.
        if (registration.LastUsedWellTable.isEmpty())
            registration.LastUsedWellTable = DescriptorOf(KolvexObject->TABLES_FindStructure(quint16(3)));
    } else {
        // Becomes true only when the filter table is in use and holds a record for the chosen
        // measuring point.
        bool found = false;
        if (typeOf(registration.LastUsedWellTable) == 8) {
            const TKClass_Table* filters = KolvexObject->TABLES_FindTable(registration.LastUsedWellTable);
            if (filters && filters->GetRecordCount() > 0) {
                // Without a chosen point the first filter record supplies the ID, so the search
                // below succeeds at once with record 1. Otherwise a match at index 2 gives record
                // 3.
                if (ASBActInvID.isEmpty())
                    ASBActInvID = filters->GetRecord(0)->GetValue(2);
                for (qsizetype i = 0; i < filters->GetRecordCount(); ++i) {
                    if (filters->GetRecord(i)->GetValue(2) == ASBActInvID) {
                        ASBNoteDSNr = qint32(i + 1);
                        found = true;
                        break;
                    }
                }
            }
        }
        // The well design table is the fallback when the object does not know the last table, or
        // when that is a filter table without a matching record. A known table of another type
        // stays chosen.
        if (!found
            && (!KolvexObject->TABLES_FindStructure(registration.LastUsedWellTable)
                || typeOf(registration.LastUsedWellTable) == 8)) {
            QString wellTable;
            if (definitions)
                definitions->FindWellDesignTableDesc(false, wellTable);
            registration.LastUsedWellTable = wellTable;
        }
    }
    // 3.
    TKClass_Table* table = WellTableNeeded(TourTabSet->currentIndex());
    SetWellTableButton(ASBActTabType);
    // Outside the filter table the filter button starts disabled; CheckFilterDetailEditor enables
    // it again when a row with a measuring point is selected.
    if (ASBActTabType != 8) {
        if (QAbstractButton* button = ToolButton(kTagWellFilter))
            button->setEnabled(false);
    }
    // Type 6 may go on without a table: the mask branch then uses the remembered name and a count
    // of 1, while the grid branch returns.
    if (!table && ASBActTabType != 6)
        return;
    // 4. and 5.
    if (WellTableInMask()) {
        // Type 3 takes its mask from the object's structure of type 3, the filter from the table
        // chosen last.
        const QString maskTable = ASBActTabType == 3 ? DescriptorOf(KolvexObject->TABLES_FindStructure(quint16(3)))
                                                     : registration.LastUsedWellTable;
        const TKolvexSharedMask mask = registration.LoadKolvexEditMask(
            maskTable, ASBActTabType == 3 ? kmaskt_GeneralDataWellDesign : kmaskt_FilterData, mslop_AllowDialog);
        if (!mask)
            return;
        const QString tableDesc = table ? DescriptorOf(table->GetTableStructure()) : registration.LastUsedWellTable;
        CreateEditNote(ASBActTabType == 8 ? MSKEdFIL : MSKEdFST, tableDesc, maskTable, mask);
        const qint32 count = table ? qint32(table->GetRecordCount()) : 1;
        // The number found above, or 1, is kept within the existing records; an empty table still
        // gives 1.
        ASBNoteDSNr = qMax(1, qMin(ASBNoteDSNr, count));
        auto* note = static_cast<TTitelNote*>(EditNote);
        note->SetActDS(ASBNoteDSNr);
        note->ShowActSV(false);
    } else {
        if (!table)
            return;
        ShowTableInGrid(table);
    }
    // 6.
    FullTextPanel->hide();
    SNDPanel->hide();
    BASTBSV->hide();
    BASTBHNM->hide();
    BASTBEDIT->setVisible(!PumpingObjectType(code));
    BASTBASB->show();
    if (ASBActTabType == 8)
        SetNavigationHints(kFilterHints);
    else
        SetNavigationHints(kRecordHints);
    // The filter hints hold 0 for this button, so its text is set here for both cases.
    if (QAbstractButton* button = ToolButton(kTagDuplicate))
        button->setToolTip(MessageText(2668));
    // 7. The master-data button leads the toolbar with versions and follows the import without.
    if (QAbstractButton* master = ToolButton(kTagWellMaster))
        master->setToolTip(MessageText(versions ? 2308 : 2598));
    (void)kTagWellGet;
    HidePreviewPanels();
}

void TBAS_EDITOR::ShowDataSequencePage()
{
    // The order matters: the name list is filled first, then the selection is taken from it, and
    // only then is that sequence shown.
    FillSndNames(QString());
    ScrollWin->show();
    TakeSelectedSnd();
    ShowActDataSequence();
    SNDPanel->show();
    // The button for the sounding head is visible only if there is a mask for it.
    if (QAbstractButton* head = ToolButton(133))
        head->setVisible(HasSoundingHeadMask());
    FullTextPanel->hide();
    BASTBEDIT->show();
    BASTBASB->hide();
    BASTBSV->hide();
    BASTBHNM->hide();
    // Works on a copy of the shared record hints, with 0 so that the Duplicate tooltip is left
    // alone.
    MethBaseEditPages_impl::TNavigationHints hints = MethBaseEditPages_impl::kRecordHints;
    hints.Duplicate = 0;
    SetNavigationHints(hints);
    HidePreviewPanels();
}

void TBAS_EDITOR::ShowPumpingPage()
{
    using namespace MethBaseEditPages_impl;
    TKClass_InputMaskRegistration& registration = Registry();
    // 1.
    qsizetype versionRecord = 0;
    QString detail;
    // Prepares the pumping version and gives back the table to show. No table means no page.
    TKClass_Table* table = KolvexObject->EDIT_PrepareVersion(vttps_Pumping, ActHNMVersion, versionRecord, HNMTitDesc, detail);
    if (!table)
        return;
    // 2.
    if (InHNMTit) {
        const TKolvexSharedMask mask =
            registration.LoadKolvexEditMask(HNMTitDesc, kmaskt_GeneralDataPumpTest, mslop_AllowDialog);
        if (!mask)
            return;
        CreateEditNote(MSKEdHNM, HNMTitDesc, HNMTitDesc, mask);
        auto* note = static_cast<TTitelNote*>(EditNote);
        // versionRecord counts from 0, the mask from 1.
        note->SetActDS(int(versionRecord + 1));
        note->ShowActSV(false);
    } else {
        ShowTableInGrid(table);
    }
    // 3.
    FullTextPanel->hide();
    SNDPanel->hide();
    BASTBEDIT->show();
    BASTBHNM->show();
    BASTBASB->hide();
    BASTBSV->hide();
    SetNavigationHints(InHNMTit ? kPumpingHints : kRecordHints);
    HidePreviewPanels();
}

void TBAS_EDITOR::ShowResultTablePage()
{
    using namespace MethBaseEditPages_impl;
    const QString descriptor = DescriptorOf(FirstVisibleStructure(*KolvexObject, 37));
    // The table is requested here because CreateClassEditor only looks for an existing one.
    if (descriptor.isEmpty() || !KolvexObject->TABLES_TableNeeded(descriptor))
        return;
    CreateClassEditor(descriptor);
    FinishPage(false, false);
    if (QAbstractButton* button = ToolButton(kTagSelectTable))
        button->setToolTip(MessageText(2300));
    SetNavigationHints(kRecordHints);
}

// ---------------------------------------------------------------------------------------------
// Switching pages

void TBAS_EDITOR::SetActEditor(GBEditorType AEditor)
{
    using namespace MethBaseEditPages_impl;
    // InSetActEd stops a nested call, should a tool pressed further down lead back into this
    // method. Asking for the current page does nothing.
    if (AEditor == GBActEditor || KolvexInteraction().ActionRunning() || InSetActEd)
        return;
    InSetActEd = true;
    // Clears the flag on each way out, also after an exception; otherwise no later change of page
    // would be accepted.
    struct TClear {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{InSetActEd};
    // 1.
    if (!CanChangeNode(true)) {
        // The page stays, so its own button is pressed again in place of the one clicked.
        PressPageButton(GBActEditor);
        return;
    }
    // 2. and 3.
    if (InEditMode)
        UpdateObjFromMethod();
    else
        ReleaseEditorData();
    // The data of the old page has been written back or released by now, while GBActEditor still
    // named that page. Only then are its controls removed and the new page entered.
    ClearMethod();
    GBActEditor = AEditor;
    PressPageButton(AEditor);
    // 4.
    SetToolDown(kTagSVZMain, true);
    // A new page starts from known states: main layers, version title and pumping title. The flags
    // and their tools are set together so that the toolbar matches what is built.
    ActLayerID = -1;
    SetToolDown(kTagSVZTIT, true);
    InSVZTit = true;
    SetToolDown(kTagHNMTIT, true);
    InHNMTit = true;
    // 5.
    if (KolvexObject)
        ShowActEditor(1);
}

void TBAS_EDITOR::PressPageButton(GBEditorType AEditor)
{
    // Indexed by the value of GBEditorType, so a change in the order of that enum must be repeated
    // here. Entry 0 means no button and also serves values above DMDEditor; value 1 presses tool
    // 151.
    static constexpr int kPageButtonTags[] = {0, 151, 154, 152, 155, 156, 157, 158, 153, 159};
    const int tag = kPageButtonTags[AEditor <= DMDEditor ? AEditor : 0];
    if (tag)
        SetToolDown(tag, true);
}

void TBAS_EDITOR::SwitchToEditor(GBEditorType AEditor)
{
    if (AEditor == NoEditor)
        return;
    // As a click on the page's button.
    SetActEditor(AEditor);
    PressPageButton(AEditor);
}

// Gives outside callers page numbers that do not depend on the enum: 2 is the layer page, 6 the
// comments page. Numbers below 1 or above 6 are ignored, and the link, pumping and result pages
// cannot be reached this way.
void TBAS_EDITOR::COMSwitchToEditor(qint32 AEditor)
{
    static constexpr GBEditorType kAutomationPages[] = {NoEditor,  TITEditor, SCHEditor, SEDEditor,
                                                        ASBEditor, SNDEditor, HEXTEditor};
    if (AEditor < 1 || AEditor > 6)
        return;
    SwitchToEditor(kAutomationPages[AEditor]);
}

// ---------------------------------------------------------------------------------------------
// Mask and table choice

void TBAS_EDITOR::SelectInputMask()
{
    using namespace MethBaseEditPages_impl;
    if (KolvexInteraction().ActionRunning() || !KolvexObject || !CanChangeNode(true))
        return;
    TKClass_InputMaskRegistration& registration = Registry();
    // Edits are written back before the choice is offered, because a new mask rebuilds the page
    // from the object.
    if (InEditMode)
        UpdateObjFromMethod();
    bool changed = false;
    switch (GBActEditor) {
    case TITEditor:
        registration.SelectNewKolvexEditMask(GetObjectTypeDescriptor(), kmaskt_GeneralData, changed, false);
        if (changed) {
            ClearMethod();
            // Set only during this rebuild, so that ShowGeneralDataPage keeps the mask just chosen
            // instead of the one noted in the object. The local struct resets it even if the
            // rebuild throws.
            FromSelectMask = true;
            struct TClear {
                bool& Flag;
                ~TClear() { Flag = false; }
            } clear{FromSelectMask};
            ShowActEditor(0);
        }
        break;
    case SCHEditor:
        if (SchichtVersions && InSVZTit) {
            registration.SelectNewKolvexEditMask(SVZTitDesc, kmaskt_GeneralDataLayerData, changed, false);
            if (changed) {
                ClearMethod();
                ShowActEditor(SVZTitDSNr);
            }
        } else {
            // Not null means that the full text is open; choosing a mask is then the way back to
            // the mask editor.
            auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote);
            const bool chosen = registration.SelectNewKolvexEditMask(
                registration.LastUsedLayerTable, ActLayerID == -1 ? kmaskt_LayerData : kmaskt_SubLayerData, changed,
                layerText == nullptr);
            qint32 record = 1;
            if (chosen && layerText) {
                // Taken from the caret before ClearMethod, so the mask opens on the layer the user
                // was reading.
                record = layerText->CurrentMainLayer();
                // Picking the mask already in use must also leave the full text, so the page is
                // rebuilt even if the choice is the same.
                changed = true;
            }
            if (changed) {
                ClearMethod();
                TheSchichtFull = false;
                ShowActEditor(record);
                SetControlStatus();
            } else if (EditNote) {
                // The mask stays as it was; this makes sure its record exists and shows it again.
                LayerRecordNeeded(false);
            }
        }
        break;
    case ASBEditor:
        // Only the filter table (8) and the type 3 table have a mask to choose; for other types
        // changed stays false and nothing is rebuilt.
        if (ASBActTabType == 8)
            registration.SelectNewKolvexEditMask(registration.LastUsedWellTable, kmaskt_FilterData, changed, false);
        else if (ASBActTabType == 3)
            registration.SelectNewKolvexEditMask(DescriptorOf(KolvexObject->TABLES_FindStructure(quint16(3))),
                                                 kmaskt_GeneralDataWellDesign, changed, false);
        if (changed) {
            ClearMethod();
            ShowActEditor(0);
        }
        break;
    case HNMEditor:
        if (InHNMTit) {
            registration.SelectNewKolvexEditMask(HNMTitDesc, kmaskt_GeneralDataPumpTest, changed, false);
            if (changed) {
                ClearMethod();
                ShowActEditor(0);
            }
        }
        break;
    default: break;
    }
}

// Lets the user pick the table for the layer page or the comments page and rebuilds the page with
// it. Cancelling, or picking the table already shown, leaves everything as it is.
void TBAS_EDITOR::SelectTable()
{
    using namespace MethBaseEditPages_impl;
    if (KolvexInteraction().ActionRunning() || !KolvexObject || !CanChangeNode(true))
        return;
    TKClass_InputMaskRegistration& registration = Registry();
    const bool layers = GBActEditor == SCHEditor;
    // 1.
    TStringList entries;
    const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    QStringList lines;
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
        if (!description || description->UnVisible())
            continue;
        const quint16 type = description->Tab_Type();
        // Types 2 and 19 are the ones LayerTableNeeded accepts; type 16 is what the comments page
        // shows. The descriptor follows the name after a tab, in brackets.
        if (layers ? (type == 2 || type == 19) : type == 16)
            lines.append(description->Tab_Name() + u'\t' + u'[' + description->Tab_Desc() + u']');
    }
    // Sorted by the visible name in the order of the user's language.
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    entries.AddStrings(lines);
    // 2.
    QString table = layers ? registration.LastUsedLayerTable : registration.LastUsed1ToManyTable;
    bool changed = false;
    if (!SelectDescDialog(entries, layers ? 2139 : 2300, table, changed) || !changed)
        return;
    if (layers) {
        // 3.
        if (InEditMode)
            UpdateObjFromMethod();
        else
            KolvexObject->TABLES_DeleteLastEmptyRecord(GetLayerDataDesc(), ActLayerID);
        ClearMethod();
        // A result of 0 means that the new table can be edited as text. The full text mode is
        // dropped if it cannot, but never switched on here.
        if (KolvexObject->LAYERS_CanUseFullEditor(table) != 0)
            TheSchichtFull = false;
        SetToolDown(kTagSVZMain, true);
        // The level ID belongs to a record of the old table and has no meaning in the new one.
        ActLayerID = -1;
        SetToolDown(kTagSVZTIT, true);
        InSVZTit = true;
        // Replaced last, because the write-back and the removal of an empty record above find the
        // old table through this name.
        registration.LastUsedLayerTable = table;
    } else {
        // 4.
        if (InEditMode)
            UpdateObjFromMethod();
        ClearMethod();
        registration.LastUsed1ToManyTable = table;
    }
    // 5.
    ShowActEditor(1);
}

// ---------------------------------------------------------------------------------------------
// Well records and links

void TBAS_EDITOR::CheckFilterDetailEditor(TKClass_Record* GRecord)
{
    using namespace MethBaseEditPages_impl;
    // Only rows of the well grid for table type 6 matter; for other pages and tables the button is
    // left as it is.
    if (GBActEditor != ASBEditor || ASBActTabType != 6 || !GRecord || !KolvexObject)
        return;
    QAbstractButton* button = ToolButton(kTagWellFilter);
    const TKClass_Table* table = EditGrid && EditGrid->KolvexRootLevelView() ? EditGrid->KolvexRootLevelView()->KolvexTable() : nullptr;
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    bool measuringPoint = false;
    if (structure) {
        // The row counts as a measuring point when its ELCODE is filled and the field's dictionary
        // knows it as one. Without a structure or dictionary the button is disabled.
        const QString code = GRecord->GetValue(QStringLiteral("ELCODE"));
        IKolvexDictionary* dictionary = structure->GetFieldDictionary(QStringLiteral("ELCODE"));
        measuringPoint = !code.isEmpty() && dictionary && dictionary->SEARCH_CODEIsMeasurementPointCode(code);
    }
    if (button)
        button->setEnabled(measuringPoint);
    // The ID is remembered only for measuring points. ShowWellPage uses it to open the filter
    // table at the matching record, so rows of other kinds must not overwrite it.
    if (measuringPoint)
        ASBActInvID = GRecord->GetValue(2);
}

// The link structure comes from the table last used on the link page. Without an object, a project
// or that structure the result is false and both strings stay unchanged.
bool TBAS_EDITOR::SelectLinkObject(bool NewLink, QString& InventoryID, QString& InventoryIDText)
{
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    TKClass_TableStructure* structure =
        KolvexObject && registration ? KolvexObject->TABLES_FindStructure(registration->LastUsedLinkTable) : nullptr;
    if (!KolvexObject || !FDatabaseProject || !structure)
        return false;
    if (NewLink) {
        // The dialog takes the text before the ID, the reverse of this method's parameters. Both
        // are QString, so the compiler would not notice a swap.
        IKolvexObjectCreationDialogs* dialogs = KolvexObjectCreationDialogs();
        return dialogs
               && dialogs->SelectLinkInvType(*FDatabaseProject, *structure, qint16(KolvexObject->GetObjectID()),
                                             InventoryIDText, InventoryID, QStringLiteral("???"));
    }
    // The source-identifier dialog is not available yet.
    return false;
}
