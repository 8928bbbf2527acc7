/*
 * Decides how the current layer table is edited and carries out the layer page's commands. The
 * table name comes from LastUsedLayerTable of the shared registration; SchichtVersions, InSVZTit,
 * ActLayerID and TheSchichtFull hold what is shown of it. LayerTableNeeded settles
 * SchichtVersions, on which GetLayerDataDesc and the version commands depend, so it has to run
 * before them. The switching commands write pending edits back while the old state still holds,
 * then change the state and rebuild the page through ClearMethod and ShowActEditor. Record numbers
 * on the page count from 1, those handed to the object from 0.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "layers/editor/TITNOTE.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

namespace MethBaseEditLayers_impl {
namespace {

// A bit position, not a mask: the options are shifted right by 4 and the lowest bit is tested, so
// the flag is worth 16.
constexpr int kReadOnlyBit = 4;

// Without a registration the name is empty, so callers search for an empty descriptor instead of
// each testing the pointer.
QString LastUsedLayerTable()
{
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    return registration ? registration->LastUsedLayerTable : QString();
}

bool IsSep3LayerTable(const QString& descriptor)
{
    return descriptor.compare(u"PMVSCHS3", Qt::CaseInsensitive) == 0
           || descriptor.compare(u"S3SCHDAT", Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace MethBaseEditLayers_impl

// Returns 0 for the full text editor, 1 for the mask, 2 for the grid and 3 for the class panel,
// the values ShowLayerPage builds by. The order of the tests counts: class data and the two grid
// tables win over TheSchichtFull, so such a table keeps its own editor even while the full text
// flag is still set from another table.
int TBAS_EDITOR::LayerEditorKind() const
{
    using namespace MethBaseEditLayers_impl;
    const QString table = LastUsedLayerTable();
    if (KolvexObject && KolvexObject->TABLES_TableIsClassData(table))
        return 3;
    if (table.compare(u"KABHORIZ", Qt::CaseInsensitive) == 0 || table.compare(u"ASFKERN", Qt::CaseInsensitive) == 0)
        return 2;
    return TheSchichtFull ? 0 : 1;
}

// With versions the layers lie in the table named by SVZDatDesc, which LayerTableNeeded hands to
// TTABS_CreateNewVersion; without them they lie in the chosen table itself.
QString TBAS_EDITOR::GetLayerDataDesc() const
{
    return SchichtVersions ? SVZDatDesc : MethBaseEditLayers_impl::LastUsedLayerTable();
}

// Reads the flag from the chosen table's options: 16 >> 4 gives 1 and means read-only, 15 >> 4
// gives 0. When the object, the structure or its description is missing the answer is false, so
// callers treat an unknown table as writable.
bool TBAS_EDITOR::LayerTableReadOnly() const
{
    if (!KolvexObject)
        return false;
    const TKClass_TableStructure* structure =
        KolvexObject->TABLES_FindStructure(MethBaseEditLayers_impl::LastUsedLayerTable());
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description && ((description->Tab_Opt() >> MethBaseEditLayers_impl::kReadOnlyBit) & 1u);
}

bool TBAS_EDITOR::FullTextEditorVisible() const
{
    using namespace MethBaseEditLayers_impl;
    const QString table = LastUsedLayerTable();
    const TKClass_TableStructure* structure = KolvexObject ? KolvexObject->TABLES_FindStructure(table) : nullptr;
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    const bool depthNumbered = description && description->IsDepthNumb();
    if (SchichtVersions || depthNumbered) {
        // A version title is a single mask record and has no layers to write as text.
        if (SchichtVersions && InSVZTit)
            return false;
        // Tables with depth numbers are refused except for the two SEP 3 names; a version table
        // without depth numbers is accepted.
        return !depthNumbered || IsSep3LayerTable(table);
    }
    return LayerEditorKind() != 2;
}

// Returns the table for the layer page and sets SchichtVersions on the way: type 2 is a plain
// layer table, type 19 one with versions. For any other type the result is null and
// SchichtVersions keeps its former value, so callers must stop on null. An ActSVZVersion of -1
// means not chosen yet and is replaced first, as the version call needs it.
TKClass_Table* TBAS_EDITOR::LayerTableNeeded(qint32& TitleRecord)
{
    using namespace MethBaseEditLayers_impl;
    if (!KolvexObject)
        return nullptr;
    // 1.
    if (ActSVZVersion == -1)
        ActSVZVersion = GetObjectTypeDescriptor().compare(u"PRADSTV2", Qt::CaseInsensitive) == 0 ? 1 : 0;
    // 2.
    const QString table = LastUsedLayerTable();
    const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions();
    const quint16 type = definitions ? definitions->TableStructureTypeByDescriptorExt(table, GetObjectTypeDescriptor()) : 0;
    if (type == 2) {
        SchichtVersions = false;
        return KolvexObject->TABLES_TableNeeded(table);
    }
    if (type == 19) {
        SchichtVersions = true;
        qsizetype titleRecord = TitleRecord;
        TKClass_Table* version =
            KolvexObject->TTABS_CreateNewVersion(vttps_Layer, ActSVZVersion, SVZTitDesc, SVZDatDesc, titleRecord);
        // The call counts title records from 0, the page from 1: index 0 comes back to the caller
        // as record 1.
        TitleRecord = qint32(titleRecord) + 1;
        return version;
    }
    return nullptr;
}

// Makes sure that the record shown in the mask exists, then redraws it. It works only while a mask
// is open and returns silently for grid, full text and class panel.
void TBAS_EDITOR::LayerRecordNeeded(bool WithDefaults)
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!KolvexObject || !note)
        return;
    // ActDS counts from 1 within the level given by ActLayerID, the object from 0: mask record 3
    // is index 2.
    const bool created =
        KolvexObject->LAYERS_RecordNeeded(GetLayerDataDesc(), note->ActDS() - 1, ActLayerID, false, WithDefaults);
    // A new record starts on the first mask page; an existing one leaves the user on the page in
    // use.
    if (created)
        note->SwitchToMask(0, false);
    // The mask keeps its own level ID, so it is brought into line before the record is shown
    // again.
    note->ActLayerID = ActLayerID;
    note->ShowActSV(false);
    SetControlText();
}

// ---- The layer page's commands.

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/editor/DLG_BaseEdit_DIN4022.h"
#include "layers/editor/DLG_Baseedit_PreviewKLQ.h"
#include "layers/editor/SynLayerEdit.h"
#include "tables/TK_Record.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QAbstractButton>


namespace MethBaseEditLayers_impl {
namespace {

// Tags by which ToolButton and SetToolDown find the tools. The SVZ tags work in pairs, title with
// data and main with sub-layers, and a refused switch presses the partner that matches the page
// still shown.
constexpr int kTagFullText = 118;
constexpr int kTagPrevGraph = 126;
constexpr int kTagSVZTIT = 169;
constexpr int kTagSVZDAT = 170;
constexpr int kTagSVZMain = 171;
constexpr int kTagSVZSub = 172;

constexpr quint16 kMsgTextEditor = 2233;
constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgSubLayerDescription = 2298;
constexpr quint16 kMsgEnterMainLayerFirst = 2301;
constexpr quint16 kMsgNoComponents = 2302;
constexpr quint16 kMsgImportFieldLayersCaption = 4148;
constexpr quint16 kMsgImportFieldLayers = 4149;

const QString kFieldLayers = QStringLiteral("UXBOFLD");
const QString kLabLayers = QStringLiteral("UXBOLAB");

bool ActionRunning()
{
    return KolvexInteraction().ActionRunning();
}

// Unlike LayerTableReadOnly, a table without a structure counts as not writable here, so the copy
// command stops when the target is unknown.
bool TableWritable(const TKClass_KolvexObject& object, const QString& descriptor)
{
    const TKClass_TableStructure* structure = object.TABLES_FindStructure(descriptor);
    return structure && !((structure->Description()->Tab_Opt() >> kReadOnlyBit) & 1u);
}

} // namespace
} // namespace MethBaseEditLayers_impl

// Turns the answer of LAYERS_CanUseFullEditor into a message number. Reason 0 means allowed and
// gives 0, which the caller reads as no message; reasons without a case, such as 1, share 2231.
quint16 TBAS_EDITOR::FullTextRefusalMessage(qint32 Reason)
{
    switch (Reason) {
    case 0: return 0;
    case 3: return 2232;
    case 4: return 2275;
    case 5: return 2296;
    default: return 2231;
    }
}

// Without an object the reason is 5, so the switch is refused with message 2296.
qint32 TBAS_EDITOR::FullTextRefusalReason() const
{
    return KolvexObject ? KolvexObject->LAYERS_CanUseFullEditor(MethBaseEditLayers_impl::LastUsedLayerTable()) : 5;
}

// InSVZTit alone does not prove that a title is shown: SetActEditor sets it on each change of
// page, also for tables without versions.
bool TBAS_EDITOR::InLayerVersionTitle() const
{
    return GBActEditor == SCHEditor && SchichtVersions && InSVZTit;
}

bool TBAS_EDITOR::LayerTableIsDepthNumbered() const
{
    if (!KolvexObject)
        return false;
    const TKClass_TableStructure* structure =
        KolvexObject->TABLES_FindStructure(MethBaseEditLayers_impl::LastUsedLayerTable());
    return structure && structure->Description()->IsDepthNumb();
}

// Leaves the current mask record either posted or removed. Only an empty record at the end of its
// level is deleted: with four records, an empty number 4 goes as index 3, while an empty number 2
// is posted like a filled one.
void TBAS_EDITOR::PostOrDeleteEmptyLayerRecord()
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!note)
        return;
    const QString descriptor = GetLayerDataDesc();
    const TKClass_Table* table = KolvexObject ? KolvexObject->TABLES_FindTable(descriptor) : nullptr;
    // Counted within ActLayerID, so a sub-layer is compared with its siblings and not with the
    // whole table. Without a table the count is 0 and the record is posted.
    const qsizetype count = table ? table->GetTypeDependedRecordCount(ActLayerID) : 0;
    if (table && note->ActDS() == count && note->MaskIsEmpty())
        KolvexObject->LAYERS_DeleteRecord(descriptor, note->ActDS() - 1, ActLayerID);
    else
        note->PostDataEdit();
}

// Does not post and does not ask the mask whether it is empty; it only checks that the mask stands
// on the last record of the level.
void TBAS_EDITOR::DeleteEmptyLastLayerRecord()
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!KolvexObject || !note)
        return;
    const QString descriptor = GetLayerDataDesc();
    const TKClass_Table* table = KolvexObject->TABLES_FindTable(descriptor);
    // The object drops the last record of the layer only when it is empty.
    if (table && note->ActDS() == table->GetTypeDependedRecordCount(ActLayerID))
        KolvexObject->TABLES_DeleteLastEmptyRecord(descriptor, ActLayerID);
}

// Moves to another layer version and shows its title record. The target is looked up first, so an
// answer of -1 leaves edits, version and mask untouched.
void TBAS_EDITOR::NavigateLayerVersion(TEditorNavigation Navigation)
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!KolvexObject || !note)
        return;
    qsizetype index = note->ActDS() - 1;
    const qint32 version = KolvexObject->EDIT_NavigateVersion(vttps_Layer, Navigation, index);
    if (version == -1)
        return;
    // Edits go back while ActSVZVersion and the mask still belong to the version being left.
    if (InEditMode)
        UpdateObjFromMethod();
    ActSVZVersion = version;
    // The lookup has moved index to the new title record, counted from 0: index 2 becomes record
    // 3.
    SVZTitDSNr = qint32(index) + 1;
    note->SetActDS(SVZTitDSNr);
    note->ShowActSV(false);
    SetControlText();
}

void TBAS_EDITOR::SwitchToFullTextEditor()
{
    using namespace MethBaseEditLayers_impl;
    // 1.
    if (ActionRunning() || KlarNote || !CanChangeNode(true))
        return;
    // 2.
    if (InEditMode)
        UpdateObjFromMethod();
    // 3.
    const qint32 reason = FullTextRefusalReason();
    // Message 0 converts to false and skips the block. Reason 3 gives 2232, the one text with a
    // placeholder, here filled with a slash. The tool is released again because the mask stays
    // open.
    if (const quint16 message = FullTextRefusalMessage(reason)) {
        const QString text = message == 2232 ? FormatMessagePattern(MessageText(message), {QStringLiteral("/")})
                                             : MessageText(message);
        KolvexInteraction().Inform(text, MessageText(kMsgTextEditor), mtInformation);
        SetToolDown(kTagFullText, false);
        return;
    }
    // 4.
    const auto* note = dynamic_cast<TTitelNote*>(EditNote);
    // Read before ClearMethod, so that the number still comes from the mask being left.
    const qint32 record = note ? note->ActDS() : 1;
    ClearMethod();
    // Must be set before ShowActEditor, because the page builder chooses the full text editor by
    // this flag.
    TheSchichtFull = true;
    ShowActEditor(record);
    SetControlStatus();
}

void TBAS_EDITOR::SwitchLayerVersionPage(bool ToData)
{
    using namespace MethBaseEditLayers_impl;
    // 1.
    if (ActionRunning() || (!EditNote && !KlarNote) || ToData != InSVZTit)
        return;
    // 2. and 3.
    if (!CanChangeNode(true)) {
        // Leaving was refused, so the tool of the page still shown is pressed again: the title's
        // on the way to the data, the data's on the way to the title.
        SetToolDown(ToData ? kTagSVZTIT : kTagSVZDAT, true);
        activateWindow();
        return;
    }
    // 4.
    if (InEditMode)
        UpdateObjFromMethod();
    if (ToData) {
        // The data page opens on the main layers, so the tool and ActLayerID are reset together;
        // -1 marks the main level.
        SetToolDown(kTagSVZMain, true);
        ActLayerID = -1;
        InSVZTit = false;
    } else {
        InSVZTit = true;
    }
    ClearMethod();
    ShowActEditor(1);
    SetControlStatus();
}

// Switches between main layers (ActLayerID -1) and the sub-layers of one main layer (ActLayerID is
// its ID). Asking for the level already shown does nothing. Each refusal after that presses the
// tool of the current level again, and no state changes until all checks have passed.
void TBAS_EDITOR::SwitchMainSubLayers(bool ToMainLayers)
{
    using namespace MethBaseEditLayers_impl;
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    // 1.
    if (ActionRunning() || !KolvexObject || !note || ToMainLayers == (ActLayerID == -1))
        return;
    const int currentTag = ToMainLayers ? kTagSVZSub : kTagSVZMain;
    // 2.
    if (InEditMode && !note->CheckSyntax(false)) {
        SetToolDown(currentTag, true);
        return;
    }
    const QString descriptor = GetLayerDataDesc();
    const bool writable = !LayerTableReadOnly();
    qint32 layerID = -1;
    // 3.
    if (!ToMainLayers) {
        const TKClass_Record* record = KolvexObject->TABLES_GetRecord(descriptor, note->ActDS() - 1, ActLayerID);
        if (!record) {
            SetToolDown(kTagSVZMain, true);
            return;
        }
        const TKClass_Table* table = KolvexObject->TABLES_FindTable(descriptor);
        const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
        // A negative field index means that the structure names no ID field, and field 2 is used;
        // index 0 is a valid field and is kept.
        const qint32 idField = structure && structure->GetDepthLayerIDFld() >= 0 ? structure->GetDepthLayerIDFld() : 2;
        layerID = record->GetValueInt(idField);
        const qsizetype subLayers = table ? table->GetTypeDependedRecordCount(layerID) : 0;
        // Without editing, or in a read-only table, an empty sub-level would stay empty, so the
        // user is told. While a writable table is edited, a count of 0 is fine: opening the mask
        // creates the first sub-layer.
        if ((!writable || !InEditMode) && subLayers == 0) {
            KolvexInteraction().Inform(MessageText(kMsgNoComponents), MessageText(kMsgSubLayerDescription),
                                       mtInformation);
            SetToolDown(kTagSVZMain, true);
            return;
        }
        // Sub-layers hang on the ID of their main layer, so that layer has to be filled in first.
        if (InEditMode && writable && note->MaskIsEmpty()) {
            KolvexInteraction().Inform(MessageText(kMsgEnterMainLayerFirst), MessageText(kMsgInputControl),
                                       mtInformation);
            SetToolDown(kTagSVZMain, true);
            return;
        }
    }
    // 4.
    if (InEditMode)
        UpdateObjFromMethod();
    else if (ToMainLayers && writable && note->MaskIsEmpty())
        KolvexObject->LAYERS_DeleteRecord(descriptor, note->ActDS() - 1, ActLayerID);
    // 5.
    qint32 record = 1;
    // The level changes only now, because the write-back and the deletion above still work on the
    // old ActLayerID.
    if (ToMainLayers) {
        ActLayerID = -1;
        // Returns to the main layer from which the sub-layers were opened; an ActMainDS of 0
        // becomes record 1.
        record = qMax(1, ActMainDS);
    } else {
        ActMainDS = note->ActDS();
        ActLayerID = layerID;
    }
    SetToolDown(ToMainLayers ? kTagSVZMain : kTagSVZSub, true);
    // 6.
    ClearMethod();
    ShowActEditor(record);
    SetControlStatus();
}

// Kind 1 shows or hides the graphic panels and stores the choice, kind 2 opens the DIN 4022
// preview, kind 3 the layer query preview; other kinds are ignored. The two previews can return a
// different record, and the open editor then follows to it.
void TBAS_EDITOR::ShowLayerPreview(qint32 Kind)
{
    using namespace MethBaseEditLayers_impl;
    if (ActionRunning() || !KolvexObject)
        return;
    if (Kind == 1) {
        QAbstractButton* button = ToolButton(kTagPrevGraph);
        const bool down = button && button->isChecked();
        // The panels appear only when a graphic box or class panel exists, but the setting is
        // stored in either case.
        if (down && (GraphicBox || EditClass))
            ShowPreviewPanels();
        else if (!down)
            HidePreviewPanels();
        WriteSystemRegistryBool(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("GraphicPreview"), down);
        return;
    }
    if (Kind != 2 && Kind != 3)
        return;
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (InLayerVersionTitle() || (InEditMode && note && !note->CheckSyntax(false)))
        return;
    if (InEditMode)
        UpdateObjFromMethod();
    const int kind = LayerEditorKind();
    // Stays 0 when no current layer is found, as with class data (kind 3), and the command then
    // ends without a preview.
    qint32 record = 0;
    if (kind == 0) {
        if (const auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote))
            record = layerText->CurrentMainLayer();
    } else if (kind == 1) {
        if (note) {
            // The mask may stand on a record that does not exist yet; it is created without
            // defaults so that the preview finds it.
            LayerRecordNeeded(false);
            record = note->ActDS();
        }
    } else if (kind == 2) {
        // The grid counts from 0: row 4 is record 5, and an index of -1 gives 0 and so no preview.
        if (EditGrid && EditGrid->KolvexRootLevelView())
            record = EditGrid->KolvexRootLevelView()->FocusedKolvexRecordIndex() + 1;
    }
    if (record <= 0)
        return;
    const QString table = LastUsedLayerTable();
    const TKClass_TableStructure* structure = KolvexObject->TABLES_FindStructure(table);
    const qint32 translation = structure ? qint32(structure->Description()->Tab_LanguageID()) : 1;
    // The table's language only fills an unset value; one already chosen is kept.
    if (PrevTrcDrv == 0)
        PrevTrcDrv = translation;
    bool moved = false;
    if (Kind == 2) {
        quint8 language = quint8(translation);
        moved = ShowDin4022Preview(KolvexObject, GetLayerDataDesc(), record, language);
    } else {
        moved = ShowLayerQueryPreview(KolvexObject, GetLayerDataDesc(), record, ActLayerID);
    }
    if (!moved)
        return;
    if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote)) {
        layerText->MoveCaretTo(0, 0);
        for (int line = 0; line < layerText->GetLineCount(); ++line) {
            layerText->MoveCaretTo(0, line);
            if (layerText->CurrentMainLayer() >= record)
                break;
        }
    } else if (note) {
        note->SetActDS(record);
        LayerRecordNeeded(false);
    } else if (EditGrid && EditGrid->KolvexRootLevelView()) {
        EditGrid->KolvexRootLevelView()->SetFocusedKolvexRecordIndex(record - 1);
    }
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::ShowSEP3Tree()
{
    if (MethBaseEditLayers_impl::ActionRunning())
        return;
    if (auto* note = dynamic_cast<TTitelNote*>(EditNote))
        note->SEP3Tree(true);
    else if (EditGrid)
        EditGrid->SEP3Tree();
    else if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote))
        layerText->SEP3Tree();
}

// Works only in the class panel, and only when the object selected in its tree is a borehole.
void TBAS_EDITOR::SelectStyleSheet()
{
    if (MethBaseEditLayers_impl::ActionRunning() || !EditClass || !EditClass->TreeViewHandler)
        return;
    if (auto* borehole = ObjectAs<TKClass_UGL_Borehole>(
            EditClass->TreeViewHandler->SelectedObjectClass(TK_KolvexClass::Of<TKClass_UGL_Borehole>())))
        borehole->DoSelectStyleSheet();
}

void TBAS_EDITOR::CopyFieldLayersToLabLayers()
{
    using namespace MethBaseEditLayers_impl;
    if (ActionRunning() || !KolvexObject || !CanChangeNode(true))
        return;
    // The laboratory layers are replaced as a whole: never into a read-only table.
    if (!TableWritable(*KolvexObject, kLabLayers))
        return;
    if (KolvexInteraction().Ask(MessageText(kMsgImportFieldLayers), MessageText(kMsgImportFieldLayersCaption),
                                TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation)
        != mrYes)
        return;
    ClearMethod();
    // Source and target table belong to the same object. The editor is closed first so that no
    // control is still tied to records being replaced, and the page is rebuilt afterwards.
    KolvexObject->TABLES_AssignDataByFieldName(KolvexObject, kFieldLayers, kLabLayers, nullptr);
    ShowActEditor(1);
}

// Derives a mask page from the last digit of the layer table's name: with SHSTMSVZ a name ending
// in 3 gives page 2, with PRADSVST a name ending in 4 gives -1, meaning no page. The length test
// also keeps back() from an empty string, and a last character that is no digit yields -1 and
// fails the range test.
qint32 TBAS_EDITOR::GeneralDataMaskPageByLayerTable(const QString& MaskName, const QString& LayerTable)
{
    if (LayerTable.size() != 8)
        return -1;
    const int digit = LayerTable.back().digitValue();
    if (MaskName.compare(u"SHSTMSVZ", Qt::CaseInsensitive) == 0)
        return digit >= 1 && digit <= 5 ? digit - 1 : -1;
    if (MaskName.compare(u"PRADSVST", Qt::CaseInsensitive) == 0)
        return digit >= 1 && digit <= 3 ? digit - 1 : -1;
    return -1;
}
