/*
 * Runs the data-sequence page of the editor: listing an object's series, showing the chosen one in
 * the grid, and creating, renaming, deleting, importing, calculating and exporting them. A list
 * entry carries a name and a bracketed descriptor; TakeSelectedSnd copies the descriptor to
 * SndActDesc, and GetActSndTable combines it with SndLastListType to find the table. Commands that
 * change series therefore release the grid first, change KolvexObject, and then let
 * RefreshSndEditor rebuild selection, table and grid in that order. Dialogs are reached through
 * the replaceable call table of BaseEditDialogCalls.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "layers/editor/BaseEdit_DataseqCalc.h"
#include "layers/editor/BaseEdit_DialogCalls.h"
#include "layers/editor/DLG_BaseEdit_DSCalc.h"
#include "layers/editor/DLG_BaseEdit_GetAusbau.h"
#include "layers/editor/DLG_BaseEdit_ImportSond.h"
#include "layers/editor/DLG_BaseEdit_MEDROAusbau.h"
#include "layers/editor/DLG_Basedit_SEP3SondStamm.h"
#include "layers/editor/DLG_MaskEdit.h"
#include "layers/editor/Dlg_Basedit_DesignProfile.h"
#include "layers/editor/Dlg_Basedit_LinkInvid.h"
#include "layers/editor/Dlg_Basedit_SndProfileName.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "measurements/TK_DataseqCalculation.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/forms/KolvexObjectCreationDialogs.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QDir>

#include <QtGui/QCursor>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

namespace MethBaseEditDataSeq_impl {
namespace {

// Tags with which ToolButton finds the page's four command buttons. SetSndButtonCaptions relabels
// them per list type, and LB_SndNamesDblClick asks the second one whether renaming is enabled.
constexpr int kTagSnd1 = 129;
constexpr int kTagSnd2 = 130;
constexpr int kTagSnd3 = 131;
constexpr int kTagSnd4 = 132;

// The descriptor in square brackets of a list entry; empty without one.
QString BracketedDescriptor(const QString& entry)
{
    // Searching from the end keeps brackets inside a name harmless: "Sand [old]\t[02]" gives "02".
    // A missing or reversed pair, as in "A [x", leaves close at -1 or before open and gives an
    // empty string.
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    return open >= 0 && close > open ? entry.mid(open + 1, close - open - 1) : QString();
}

// The entry's text before its tab (or before the bracketed descriptor).
QString EntryName(const QString& entry)
{
    // The tab is tried first, so "Sand [old]\t[02]" keeps its full name "Sand [old]". Without a
    // tab, "Sand [02]" is cut at the last bracket and trimmed to "Sand"; with neither mark the
    // whole entry is the name.
    qsizetype end = entry.indexOf(u'\t');
    if (end < 0)
        end = entry.lastIndexOf(u'[');
    return (end < 0 ? entry : entry.left(end)).trimmed();
}

} // namespace
} // namespace MethBaseEditDataSeq_impl

// Reads the list type from the radio buttons, which count only in the tile editor; other editor
// types get the full list. The last return is the fallback, so it also applies when no button is
// checked. Other methods use the copy in SndLastListType, which may lag behind the buttons until
// SNDTypeChooseClick has posted pending edits.
TSVO_SndListType TBAS_EDITOR::GetSndListType() const
{
    if (SNDEditorType != sndet_tile)
        return sdnlt_all;
    if (SNDRB_PCPT->isChecked())
        return sndlt_pcpt;
    if (SNDRB_DP->isChecked())
        return sndlt_dp;
    return sndlt_kds;
}

void TBAS_EDITOR::ArrangeSndPanel()
{
    const bool tile = SNDEditorType == sndet_tile;
    SNDPanelCaption->setVisible(!tile);
    SNDRB_PCPT->setVisible(tile);
    SNDRB_DP->setVisible(tile);
    SNDRB_USER->setVisible(tile);
    // One button must be checked before GetSndListType is asked, or its fallback would select
    // sndlt_kds without any choice having been made.
    if (tile && !SNDRB_PCPT->isChecked() && !SNDRB_DP->isChecked() && !SNDRB_USER->isChecked())
        SNDRB_PCPT->setChecked(true);
    // The type has to be stored before the captions are set, because SetSndButtonCaptions reads
    // SndLastListType and not the radio buttons.
    SndLastListType = GetSndListType();
    SetSndButtonCaptions();
}

void TBAS_EDITOR::SetSndButtonCaptions()
{
    using namespace MethBaseEditDataSeq_impl;
    const TSVO_SndListType type = TSVO_SndListType(SndLastListType);
    // ToolButton may find no button for a tag; that caption is then skipped and the others are
    // still set.
    const auto caption = [this](int tag, quint16 id) {
        if (QAbstractButton* button = ToolButton(tag))
            button->setText(MessageText(id));
    };
    // The same buttons do different work per list type, so the captions must match the branches in
    // NewDataSequence, RenameDataSequence and ImportSounding. For sndlt_pcpt the second button
    // removes everything and imports again, and for sndlt_pcpt and sndlt_dp the fourth removes all
    // series.
    caption(kTagSnd1, type == sndlt_pcpt ? 3351 : 2202);
    caption(kTagSnd2, type == sndlt_pcpt ? 3352 : 2203);
    caption(kTagSnd3, 2204);
    caption(kTagSnd4, type == sndlt_pcpt || type == sndlt_dp ? 3353 : 2303);
}

// Rebuilds the list for SndLastListType and selects the entry whose descriptor equals Selected,
// ignoring case. An empty or unknown Selected falls back to the first row, so a list with entries
// ends with one row selected. SndActDesc is not touched here; TakeSelectedSnd has to follow.
void TBAS_EDITOR::FillSndNames(const QString& Selected)
{
    using namespace MethBaseEditDataSeq_impl;
    LB_SndNames->clear();
    if (!KolvexObject)
        return;
    const TSVO_SndListType type = TSVO_SndListType(SndLastListType);
    TStringList names;
    KolvexObject->DATASEQ_AddNames(names, true, false, false, true, type);
    // An object without series still gets one entry in the basic editor, built from a default name
    // and a free descriptor. No table exists for it yet; PrepareSndTable creates one when the
    // entry is taken.
    if (names.Count() == 0 && SNDEditorType == sndet_basic) {
        names.Add(MessageText(2173) + u'\t' + u'[' + KolvexObject->DATASEQ_ReturnFreeSndDesc() + u']');
    }
    for (qsizetype i = 0; i < names.Count(); ++i)
        LB_SndNames->addItem(names[i]);
    if (LB_SndNames->count() == 0)
        return;
    int selected = 0;
    for (int row = 0; row < LB_SndNames->count(); ++row) {
        if (!Selected.isEmpty()
            && BracketedDescriptor(LB_SndNames->item(row)->text()).compare(Selected, Qt::CaseInsensitive) == 0) {
            selected = row;
            break;
        }
    }
    LB_SndNames->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
}

// Turns the list selection into the active series and makes sure its table exists. With several
// rows selected the first of the returned items counts, and with none SndActDesc stays empty,
// which makes GetActSndTable return null.
void TBAS_EDITOR::TakeSelectedSnd()
{
    using namespace MethBaseEditDataSeq_impl;
    SndActDesc.clear();
    const QList<QListWidgetItem*> selected = LB_SndNames->selectedItems();
    if (selected.isEmpty())
        return;
    const QString entry = selected.first()->text();
    SndActDesc = BracketedDescriptor(entry);
    QString name = EntryName(entry);
    // Entries of this list are treated as having no prefix, so it is put back before the name
    // reaches the register. The literal must stay equal to kKdsPrefix, which the create and rename
    // commands use.
    if (SndLastListType == sndlt_kds)
        name = QStringLiteral("_KDS:") + name;
    PrepareSndTable(SndActDesc, name);
}

// Makes the table behind a list entry available before the grid asks for it. Design profiles are
// prepared by name and the other series are found by descriptor, yet an empty descriptor ends the
// call for both kinds.
void TBAS_EDITOR::PrepareSndTable(const QString& Descriptor, const QString& Name)
{
    if (!KolvexObject || Descriptor.isEmpty())
        return;
    if (SndLastListType == sndlt_dp) {
        KolvexObject->DATASEQ_PrepareDesignProfileTable(Name);
        return;
    }
    // An existing table only has its register entry checked against the name; a descriptor without
    // a table, such as the default entry from FillSndNames, gets a new one.
    if (KolvexObject->DATASEQ_GetTable(Descriptor))
        KolvexObject->DATASEQ_CheckRegister(Descriptor, Name);
    else
        KolvexObject->DATASEQ_CreateDataTable(Descriptor, Name);
}

// Resolves the active series from SndActDesc and SndLastListType, so both must still describe the
// old series while its edits are being posted. Design profiles share the single DesignProfile
// table, whose content depends on the profile prepared last. The returned pointer is not owned by
// the caller.
TKClass_Table* TBAS_EDITOR::GetActSndTable() const
{
    if (!KolvexObject || SndActDesc.isEmpty())
        return nullptr;
    if (SndLastListType == sndlt_dp)
        return KolvexObject->DesignProfile.get();
    return KolvexObject->DATASEQ_GetTable(SndActDesc);
}

bool TBAS_EDITOR::DesignProfileListShown() const
{
    // The list type alone is not enough, since it says nothing about which editor page is active.
    return GBActEditor == SNDEditor && SndLastListType == sndlt_dp;
}

// Shows the active series in the grid, or an empty table of the same structure when there is none,
// so that the columns remain visible. It relies on TakeSelectedSnd having set SndActDesc and
// prepared the table. Without a structure it returns and leaves the grid as it is.
void TBAS_EDITOR::ShowActDataSequence()
{
    if (!KolvexObject)
        return;
    // 1.
    TKClass_TableStructure* source = nullptr;
    // Design profiles bring their own structure with their table; the other list types use the
    // object's structure 11, which exists even if the series has no table.
    if (SndLastListType == sndlt_dp)
        source = KolvexObject->DesignProfile ? KolvexObject->DesignProfile->GetTableStructure() : nullptr;
    else
        source = KolvexObject->TABLES_FindStructure(quint16(11));
    if (!source)
        return;
    // 2.
    if (TKClass_FieldDef* depth = source->FieldDefs() ? source->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH")) : nullptr) {
        // The depth heading depends on the series, so it is written into the field definition
        // before the grid is built from it. An empty header leaves the present heading in place.
        const QString header = KolvexObject->DATASEQ_GetUniplotParamDescriptionHeader(SndActDesc);
        if (!header.isEmpty())
            depth->SetField_Long(header);
    }
    // 3.
    if (TKClass_Table* table = GetActSndTable()) {
        ShowTableInGrid(table);
        if (InEditMode && isVisible() && EditGrid)
            EditGrid->BeginDataEdit();
        return;
    }
    // The previous placeholder is freed before a new one is made, because DummyDataSeq is a raw
    // owning pointer that takes over the table through release().
    FreeAndNil(DummyDataSeq);
    const TKClass_TableDescription* description = source->Description();
    TKOwned<TKClass_Table> dummy =
        KolvexObject->TABLES_CreateEmptyObjectTable(description ? description->Tab_Desc() : QString());
    DummyDataSeq = dummy.release();
    if (DummyDataSeq)
        ShowTableInGrid(DummyDataSeq);
}

// Tells whether head data can be edited for this object: either its type has a dedicated dialog or
// a mask list is registered for structure 10. EditSoundingHeadData tests the same two conditions,
// so a change to one belongs in the other as well.
bool TBAS_EDITOR::HasSoundingHeadMask() const
{
    if (GetObjectTypeDescriptor().compare(u"ABDBSEP3", Qt::CaseInsensitive) == 0)
        return true;
    const TKClass_TableStructure* reg = KolvexObject ? KolvexObject->TABLES_FindStructure(quint16(10)) : nullptr;
    const TKClass_TableDescription* description = reg ? reg->Description() : nullptr;
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    return description && registration && registration->FindMaskList(description->Tab_Desc()) != nullptr;
}

// ---- The data-sequence page's commands.

namespace MethBaseEditDataSeqCommands_impl {
namespace {

// Prefix that marks series of the sndlt_kds list when they are created, renamed or imported.
const QString kKdsPrefix = QStringLiteral("_KDS:");

QString CsvField(const QString& Value, QChar Separator)
{
    // Only a value holding the separator, a quote or a line break needs quoting. Inner quotes are
    // doubled before the outer ones are added: 5" pipe becomes "5"" pipe".
    if (!Value.contains(Separator) && !Value.contains(u'"') && !Value.contains(u'\n') && !Value.contains(u'\r'))
        return Value;
    QString quoted = Value;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvLine(const QStringList& Fields, QChar Separator)
{
    // Each field is quoted before joining, so with a semicolon as separator the fields SNDID and
    // A;1 give SNDID;"A;1" and still read back as two fields.
    QStringList quoted;
    quoted.reserve(Fields.size());
    for (const QString& field : Fields)
        quoted.append(CsvField(field, Separator));
    return quoted.join(Separator);
}

// The rows of the list box that are selected, in list order.
QList<int> SelectedRows(const QListWidget& List)
{
    QList<int> rows;
    for (int row = 0; row < List.count(); ++row) {
        if (List.item(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

} // namespace
} // namespace MethBaseEditDataSeqCommands_impl

// Fills the call table with the program's own dialogs. The page's commands test an entry before
// calling it and treat an empty one like a cancelled dialog or a missing result.
TBaseEditDialogCalls ProgramBaseEditDialogCalls()
{
    TBaseEditDialogCalls calls;
    calls.ShowSoundingProfileNameDialog = &::ShowSoundingProfileNameDialog;
    calls.ShowDesignProfileDialog = &::ShowDesignProfileDialog;
    calls.ShowDataSequenceCalcDialog = &::ShowDataSequenceCalcDialog;
    calls.ShowImportSoundingDialog = &::ShowImportSoundingDialog;
    calls.GetImportFilterByDescriptor = [](const QString& Descriptor) -> TKClass_DataSeqImportFilter* {
        TKClass_DataSeqImportFiltersDefs* filters = DataSeqImportFiltersDefs();
        return filters ? filters->GetFilterByDescriptor(Descriptor) : nullptr;
    };
    // The cursor position is read inside the lambda, so the dialog gets the position at the time
    // of the call and not the one when the table was built.
    calls.EditRostBaseLine = [](double& BaseLine) { return ::EditRostBaseLine(BaseLine, QCursor::pos()); };
    calls.ShowSoundingHeadData = &::ShowSoundingHeadData;
    calls.EditRecordMaskDialog = &::EditRecordMaskDialog;
    calls.ShowMEDROWellConstruction = &::ShowMEDROWellConstruction;
    calls.ShowGetWellConstructionDialog = &::ShowGetWellConstructionDialog;
    calls.ShowLinkInvidDialog = &::ShowLinkInvidDialog;
    return calls;
}

// Gives access to one shared table, built on first use. The reference is writable, so an entry
// replaced here applies to every later command in the program.
TBaseEditDialogCalls& BaseEditDialogCalls()
{
    static TBaseEditDialogCalls calls = ProgramBaseEditDialogCalls();
    return calls;
}

QString DataSequenceExportFileName(const QString& Folder, const QString& LongName, const QString& Name,
                                   const QString& Descriptor)
{
    // The descriptor is part of the name so that two series with equal names do not overwrite each
    // other's file. LongName BH1, name CPT and descriptor 003 form BH1_CPT_003, which is passed
    // through EFO_ValidFileName before the extension is added.
    const QString base = EFO_ValidFileName(LongName + u'_' + Name + u'_' + Descriptor, true);
    return QDir(Folder).filePath(base + QStringLiteral(".CSV"));
}

// Builds the export text of one series: three lines that identify it, a column heading, then one
// line per record. An empty table thus gives four lines. The lines carry no line ends; the caller
// joins them.
QStringList DataSequenceCsvLines(const TKClass_Table& Table, const QString& LongName, const QString& Name,
                                 const QString& Descriptor, QChar Separator)
{
    using namespace MethBaseEditDataSeqCommands_impl;
    // Depth sits in field 3 and the measured values follow from field 4, while the fields before
    // them are not exported. A structure with six fields gives three columns: DEPTH and the long
    // names of fields 4 and 5.
    constexpr qint32 kDepthField = 3;
    constexpr qint32 kFirstValueField = 4;
    QStringList lines;
    lines.append(CsvLine({QStringLiteral("LONGNAME"), LongName}, Separator));
    lines.append(CsvLine({QStringLiteral("SNDNAME"), Name}, Separator));
    lines.append(CsvLine({QStringLiteral("SNDID"), Descriptor}, Separator));
    const TKClass_TableStructure* structure = Table.GetTableStructure();
    const TKClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    const qint32 fieldCount = fields ? qint32(fields->Count()) : 0;
    QStringList header{QStringLiteral("DEPTH")};
    for (qint32 f = kFirstValueField; f < fieldCount; ++f)
        header.append(fields->GetFieldDef(f)->Field_Long());
    lines.append(CsvLine(header, Separator));
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
        const TKClass_Record* record = Table.GetRecord(i);
        const QString depthText = record->GetValue(kDepthField);
        double depth = 0.0;
        // A depth that parses as a number is written in the local number format; other text is
        // kept as stored instead of turning into 0. If the local format contains the separator,
        // CsvLine quotes the cell. Value fields are written unchanged.
        QStringList row{StrToRealChecked(depthText, depth) ? FloatToStrLocal(depth) : depthText};
        for (qint32 f = kFirstValueField; f < fieldCount; ++f)
            row.append(record->GetValue(f));
        lines.append(CsvLine(row, Separator));
    }
    return lines;
}

QString PcptImportFilterDescriptor(const QStringList& Lines)
{
    // One line with the marker text, in any case and at any position, decides for DUNIPLOT. An
    // empty file or one without the marker gets KOLVEX02.
    for (const QString& line : Lines) {
        if (line.contains(u"TABLE DESCRIPTION", Qt::CaseInsensitive))
            return QStringLiteral("DUNIPLOT");
    }
    return QStringLiteral("KOLVEX02");
}

// Writes pending grid input to the active table and flags the change for saving. It must run
// before SndActDesc or SndLastListType change, because GetActSndTable would otherwise return a
// different table from the one edited.
void TBAS_EDITOR::PostDataSequence(bool Reload)
{
    TKClass_Table* table = GetActSndTable();
    if (!table)
        return;
    // The grid has to post first; input still held in its editor would not yet show in the record
    // flags tested below.
    if (EditGrid)
        EditGrid->PostDataEdit();
    const TKClass_TableData* data = table->GetTableData();
    if (data
        && (data->RecordIDs_HasDeletedRecords() || data->RecordIDs_HasUpdatedRecords()
            || data->RecordIDs_HasInsertedRecords())) {
        // KolvexObject needs no test here, since GetActSndTable returns null without it. Changed
        // design profiles are written back through their own update, while for objects with blobs
        // the series' register record is marked as updated, as the change was made in the value
        // table and not in the register.
        if (table == KolvexObject->DesignProfile.get()) {
            KolvexObject->DATASEQ_UpdateDesignProfiles();
        } else if (KolvexObject->DATASEQ_HasBlobs()) {
            if (TKClass_Record* reg = KolvexObject->DATASEQ_ReturnSndRegRecord(SndActDesc))
                reg->SetRecordState(trst_update);
        }
    }
    if (Reload) {
        // The grid is released before the temporary tables are updated, so that it does not stay
        // bound to them meanwhile.
        FreeEditGrid();
        KolvexObject->DATASEQ_UpdatedTempTables();
        ShowActDataSequence();
    }
}

// Common last step of the commands. The order matters: the list supplies the selection,
// TakeSelectedSnd derives SndActDesc and the table from it, and ShowActDataSequence and the
// control updates read the result. With Refill the first row becomes active; without it the
// present selection is kept.
void TBAS_EDITOR::RefreshSndEditor(bool Refill)
{
    FreeEditGrid();
    if (Refill)
        FillSndNames(QString());
    TakeSelectedSnd();
    ShowActDataSequence();
    SetControlStatus();
    SetControlText();
}

// Activates the series with the given descriptor as if its entry had been clicked, including the
// posting of edits. An unknown descriptor changes nothing.
void TBAS_EDITOR::SetActSnd(const QString& Descriptor)
{
    using namespace MethBaseEditDataSeq_impl;
    if (GBActEditor != SNDEditor || !KolvexObject || !EditGrid)
        return;
    for (int row = 0; row < LB_SndNames->count(); ++row) {
        if (BracketedDescriptor(LB_SndNames->item(row)->text()).compare(Descriptor, Qt::CaseInsensitive) == 0) {
            LB_SndNames->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            LB_SndNamesClick();
            return;
        }
    }
}

void TBAS_EDITOR::LB_SndNamesClick()
{
    if (KolvexInteraction().ActionRunning())
        return;
    const QList<QListWidgetItem*> selected = LB_SndNames->selectedItems();
    QListWidgetItem* focused = LB_SndNames->currentItem();
    // With nothing selected, or one row selected other than the focused one, the focused row
    // becomes the selection. Two or more selected rows are left alone, since deleting and
    // exporting work on such a selection.
    if (focused && (selected.isEmpty() || (selected.size() == 1 && selected.first() != focused)))
        LB_SndNames->setCurrentItem(focused, QItemSelectionModel::ClearAndSelect);
    // SndActDesc still names the series shown before the click, so its edits are posted to the
    // right table; RefreshSndEditor then switches to the new one.
    if (InEditMode)
        PostDataSequence(false);
    RefreshSndEditor(false);
}

void TBAS_EDITOR::LB_SndNamesDblClick()
{
    // In this list the rename command removes all series and starts an import, which a
    // double-click must not set off.
    if (SndLastListType == sndlt_pcpt)
        return;
    const QAbstractButton* rename = ToolButton(MethBaseEditDataSeq_impl::kTagSnd2);
    const QList<QListWidgetItem*> selected = LB_SndNames->selectedItems();
    if (rename && rename->isEnabled() && selected.size() == 1 && selected.first() == LB_SndNames->currentItem())
        RenameDataSequence();
}

void TBAS_EDITOR::CBAutoTiefeClick()
{
    // Only switching the box on resets the view to its default settings; switching it off leaves
    // the view as it is.
    if (CBAutoTiefe->isChecked() && EditGrid && EditGrid->KolvexRootLevelView())
        EditGrid->KolvexRootLevelView()->Settings_Default();
}

void TBAS_EDITOR::SNDTypeChooseClick()
{
    if (SNDEditorType != sndet_tile || KolvexInteraction().ActionRunning())
        return;
    // Posting comes before the new type is stored, because GetActSndTable still needs the old type
    // to find the edited table.
    if (InEditMode)
        PostDataSequence(false);
    SndLastListType = GetSndListType();
    SetSndButtonCaptions();
    RefreshSndEditor(true);
}

// Returns the active series' descriptor and name for a dialog. The result reports CanSaveObject
// and not whether a row was selected, so true may come with both strings empty.
bool TBAS_EDITOR::GetSelectedSnd(QString& Descriptor, QString& Name)
{
    using namespace MethBaseEditDataSeq_impl;
    Descriptor.clear();
    Name.clear();
    if (LB_SndNames->currentItem() && !LB_SndNames->selectedItems().isEmpty()) {
        Descriptor = SndActDesc;
        Name = EntryName(LB_SndNames->currentItem()->text());
    }
    return CanSaveObject();
}

// Collects the names that the name dialogs receive as already used. They come from the list type
// now shown, not from all types.
void TBAS_EDITOR::CollectUsedSndNames(TStringList& Names) const
{
    Names.Clear();
    Names.SetSorted(true);
    if (KolvexObject)
        KolvexObject->DATASEQ_AddNames(Names, false, true, false, true, TSVO_SndListType(SndLastListType));
}

void TBAS_EDITOR::NewDataSequence()
{
    using namespace MethBaseEditDataSeq_impl;
    using namespace MethBaseEditDataSeqCommands_impl;
    if (!KolvexObject || KolvexInteraction().ActionRunning())
        return;
    const TBaseEditDialogCalls& calls = BaseEditDialogCalls();
    const TSVO_SndListType type = TSVO_SndListType(SndLastListType);
    if (type == sndlt_pcpt) {
        QString descriptor, name, fileName;
        if (!GetSelectedSnd(descriptor, name) || !EFO_OpenFileDialog(MessageText(2206), fileName, QString()))
            return;
        // The file's content and not its extension chooses the import filter.
        const QString filterDescriptor = PcptImportFilterDescriptor(LoadTextFile(fileName).split(u'\n'));
        TKClass_DataSeqImportFilter* filter =
            calls.GetImportFilterByDescriptor ? calls.GetImportFilterByDescriptor(filterDescriptor) : nullptr;
        if (!filter)
            return;
        filter->ImportFileName = fileName;
        ImportDataSequence(*filter);
        return;
    }
    TStringList used;
    CollectUsedSndNames(used);
    QString name;
    if (type == sndlt_dp) {
        TSVO_DesignProfilType profileType = dpt_user;
        // A cancelled dialog returns before anything is posted or released, so the grid and the
        // active series stay untouched.
        if (!calls.ShowDesignProfileDialog || !calls.ShowDesignProfileDialog(&used, false, name, profileType))
            return;
        if (InEditMode)
            PostDataSequence(false);
        FreeEditGrid();
        KolvexObject->DATASEQ_CreateDesignProfile(name, profileType);
        FillSndNames(QString());
        // Creating a profile returns no descriptor, so the new entry is looked up by its exact
        // name. Without a match the first row chosen by FillSndNames stays selected.
        for (int row = 0; row < LB_SndNames->count(); ++row) {
            if (EntryName(LB_SndNames->item(row)->text()) == name) {
                LB_SndNames->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
                break;
            }
        }
        RefreshSndEditor(false);
        return;
    }
    const QString dictionary = type == sdnlt_all ? KolvexObject->DATASEQ_GetNamesDictionary() : QString();
    // Free text entry is offered only for the full list without a names dictionary; otherwise the
    // profile name dialog asks, with an empty dictionary for the other types.
    if (type == sdnlt_all && dictionary.isEmpty()) {
        name = MessageText(2173);
        bool changed = false;
        if (!InputNameDialog(2174, name, &used, true, true, 40, changed))
            return;
    } else if (!calls.ShowSoundingProfileNameDialog || !calls.ShowSoundingProfileNameDialog(&used, 2202, dictionary, name)) {
        return;
    }
    if (type == sndlt_kds)
        name = kKdsPrefix + name;
    // Edits of the old series are posted before SndActDesc receives the new descriptor, or they
    // would be looked for in the new table.
    if (InEditMode)
        PostDataSequence(false);
    FreeEditGrid();
    SndActDesc = KolvexObject->DATASEQ_ReturnFreeSndDesc();
    PrepareSndTable(SndActDesc, name);
    // The table must exist before the list is refilled, so that the new descriptor can be found
    // there and selected.
    FillSndNames(SndActDesc);
    RefreshSndEditor(false);
}

void TBAS_EDITOR::RenameDataSequence()
{
    using namespace MethBaseEditDataSeq_impl;
    using namespace MethBaseEditDataSeqCommands_impl;
    if (!KolvexObject || KolvexInteraction().ActionRunning())
        return;
    const TSVO_SndListType type = TSVO_SndListType(SndLastListType);
    if (type == sndlt_pcpt) {
        // The replacement import starts only after the removal was confirmed and done; an empty
        // list or a declined question ends the command here.
        if (RemoveAllDataSequences())
            NewDataSequence();
        return;
    }
    const QListWidgetItem* focused = LB_SndNames->currentItem();
    if (!focused || SndActDesc.isEmpty())
        return;
    const QString current = EntryName(focused->text());
    TStringList used;
    CollectUsedSndNames(used);
    const TBaseEditDialogCalls& calls = BaseEditDialogCalls();
    const auto askName = [&](quint16 caption, const QString& dictionary, QString& name) {
        return calls.ShowSoundingProfileNameDialog && calls.ShowSoundingProfileNameDialog(&used, caption, dictionary, name);
    };
    QString name = current;
    if (type == sdnlt_all) {
        const QString dictionary = KolvexObject->DATASEQ_GetNamesDictionary();
        if (dictionary.isEmpty()) {
            bool changed = false;
            // Besides cancelling, an accepted dialog without a change also ends the rename.
            if (!InputNameDialog(2174, name, &used, true, false, 40, changed) || !changed)
                return;
        } else if (!askName(2174, dictionary, name)) {
            return;
        }
    } else if (!askName(2203, QString(), name)) {
        return;
    }
    // The comparison is case-sensitive, so changing only the case of a name still counts as a
    // rename.
    if (name == current)
        return;
    FreeEditGrid();
    if (type == sndlt_dp) {
        // Design profiles are identified by name, so the profile is prepared again under its new
        // name and its row is searched by that name. The other series keep their descriptor, which
        // is enough to select them again.
        KolvexObject->DATASEQ_RenameDesignProfile(name);
        KolvexObject->DATASEQ_PrepareDesignProfileTable(name);
        FillSndNames(QString());
        for (int row = 0; row < LB_SndNames->count(); ++row) {
            if (EntryName(LB_SndNames->item(row)->text()) == name) {
                LB_SndNames->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
                break;
            }
        }
    } else {
        KolvexObject->DATASEQ_RenameSndTable(SndActDesc, type == sndlt_kds ? kKdsPrefix + name : name);
        FillSndNames(SndActDesc);
    }
    RefreshSndEditor(false);
}

void TBAS_EDITOR::DeleteDataSequence()
{
    using namespace MethBaseEditDataSeq_impl;
    using namespace MethBaseEditDataSeqCommands_impl;
    if (!KolvexObject || KolvexInteraction().ActionRunning())
        return;
    const QList<int> rows = SelectedRows(*LB_SndNames);
    // Several selected rows go to DeleteSelectedSnds, which asks its own question; the text below
    // names the single series. In both dialogs No is the default answer.
    if (rows.size() > 1) {
        DeleteSelectedSnds();
        return;
    }
    if (rows.size() != 1)
        return;
    const QString entry = LB_SndNames->item(rows.first())->text();
    if (KolvexInteraction().Ask(FormatMessagePattern(MessageText(2175), {EntryName(entry)}), MessageText(2176),
                                TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // The grid is released before the table it may be showing is deleted. SndActDesc is cleared
    // afterwards so that it no longer names the deleted series.
    FreeEditGrid();
    if (SndLastListType == sndlt_dp)
        KolvexObject->DATASEQ_DeleteDesignProfile(EntryName(entry));
    else
        KolvexObject->DATASEQ_DeleteSndTable(BracketedDescriptor(entry));
    SndActDesc.clear();
    RefreshSndEditor(true);
}

bool TBAS_EDITOR::DeleteSelectedSnds()
{
    using namespace MethBaseEditDataSeq_impl;
    using namespace MethBaseEditDataSeqCommands_impl;
    if (!KolvexObject)
        return false;
    // The entry texts are copied before anything is deleted, so the loop depends neither on the
    // list box nor on its row numbers.
    QStringList entries;
    for (const int row : SelectedRows(*LB_SndNames))
        entries.append(LB_SndNames->item(row)->text());
    if (entries.isEmpty())
        return false;
    if (KolvexInteraction().Ask(MessageText(2738), MessageText(2176), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                                mtConfirmation) != mrYes)
        return false;
    FreeEditGrid();
    for (const QString& entry : entries) {
        if (SndLastListType == sndlt_dp)
            KolvexObject->DATASEQ_DeleteDesignProfile(EntryName(entry));
        else
            KolvexObject->DATASEQ_DeleteSndTable(BracketedDescriptor(entry));
    }
    SndActDesc.clear();
    RefreshSndEditor(true);
    return true;
}

// Selects all rows and leaves the question and the deletion to DeleteSelectedSnds. The result is
// true only if the series were deleted; an empty list gives false without asking.
bool TBAS_EDITOR::RemoveAllDataSequences()
{
    if (!KolvexObject || LB_SndNames->count() == 0)
        return false;
    LB_SndNames->selectAll();
    if (DeleteSelectedSnds())
        return true;
    LB_SndNames->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    return false;
}

void TBAS_EDITOR::ImportSounding()
{
    if (!KolvexObject || KolvexInteraction().ActionRunning())
        return;
    // For these two list types the button carries the remove-all caption from
    // SetSndButtonCaptions, so no import takes place.
    if (SndLastListType == sndlt_pcpt || SndLastListType == sndlt_dp) {
        RemoveAllDataSequences();
        return;
    }
    QString descriptor, name;
    if (!GetSelectedSnd(descriptor, name))
        return;
    const TBaseEditDialogCalls& calls = BaseEditDialogCalls();
    QString filterDescriptor = QStringLiteral("SONDUSER");
    if (!calls.ShowImportSoundingDialog || !calls.ShowImportSoundingDialog(filterDescriptor, name))
        return;
    TKClass_DataSeqImportFilter* filter =
        calls.GetImportFilterByDescriptor ? calls.GetImportFilterByDescriptor(filterDescriptor) : nullptr;
    if (!filter)
        return;
    // A filter that imports into a single series needs the descriptor of the selected one as its
    // target.
    if (filter->ImportOneMR)
        filter->ImportOneDesc = descriptor;
    if (filterDescriptor.compare(u"ROSTSOND", Qt::CaseInsensitive) == 0) {
        // This filter needs a base line; the dialog starts at 0.5, and cancelling it abandons the
        // whole import.
        double baseLine = 0.5;
        if (!calls.EditRostBaseLine || !calls.EditRostBaseLine(baseLine))
            return;
        filter->TirnBaseLine = baseLine;
    }
    ImportDataSequence(*filter);
    // The refresh after the import selects the first row, so the series imported into is made
    // active again.
    if (filter->ImportOneMR)
        SetActSnd(filter->ImportOneDesc);
}

void TBAS_EDITOR::ImportDataSequence(TKClass_DataSeqImportFilter& Filter)
{
    if (!KolvexObject)
        return;
    FreeEditGrid();
    {
        TKActionScope action(quint16(2078), 1);
        // The prefix is set for each import, also to empty, so that one left on the filter by an
        // earlier sndlt_kds import does not reach other series. The inner block ends the action
        // before the page is refreshed.
        Filter.SeriesNamePrefix = SndLastListType == sndlt_kds ? MethBaseEditDataSeqCommands_impl::kKdsPrefix : QString();
        KolvexObject->DATASEQ_Import(Filter);
    }
    RefreshSndEditor(true);
}

void TBAS_EDITOR::EditSoundingHeadData()
{
    // LeaveDefaultsAndCheck stands last so that it runs only when an object is present and no
    // action is running.
    if (!KolvexObject || KolvexInteraction().ActionRunning() || !LeaveDefaultsAndCheck())
        return;
    const TBaseEditDialogCalls& calls = BaseEditDialogCalls();
    const TKClass_TableStructure* values = KolvexObject->TABLES_FindStructure(quint16(11));
    TKClass_TableStructure* reg = KolvexObject->TABLES_FindStructure(quint16(10));
    const TKClass_TableDescription* valuesDescription = values ? values->Description() : nullptr;
    const TKClass_TableDescription* regDescription = reg ? reg->Description() : nullptr;
    // Editing needs edit mode and permission from both table descriptions; a description that is
    // absent does not forbid it. Otherwise the dialogs still open, with canEdit false.
    const bool canEdit = InEditMode && (!valuesDescription || valuesDescription->AllowEdit()) &&
                         (!regDescription || regDescription->AllowEdit());
    if (GetObjectTypeDescriptor().compare(u"ABDBSEP3", Qt::CaseInsensitive) == 0) {
        if (calls.ShowSoundingHeadData)
            calls.ShowSoundingHeadData(KolvexObject, SndActDesc, canEdit);
        return;
    }
    if (!regDescription)
        return;
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    if (!registration || !registration->FindMaskList(regDescription->Tab_Desc())) {
        KolvexInteraction().Inform(MessageText(2679), MessageText(2279), mtInformation);
        return;
    }
    TKClass_Record* record = KolvexObject->DATASEQ_ReturnSndRegRecord(SndActDesc);
    if (record && calls.EditRecordMaskDialog)
        calls.EditRecordMaskDialog(regDescription->Tab_Name(), regDescription->Tab_Desc(), reg, record, canEdit);
}

// Asks for an operation and runs it on the object: either a new base line or a configured
// calculation named by value. A cancelled or absent dialog and an unknown calculation leave the
// grid and the data alone. Both operations refill the list afterwards, which makes the first row
// active.
void TBAS_EDITOR::CalculateDataSequence()
{
    if (!KolvexObject || KolvexInteraction().ActionRunning() || !CanSaveObject())
        return;
    const TBaseEditDialogCalls& calls = BaseEditDialogCalls();
    QString value;
    double baseLine = 0.5;
    const quint8 operation = calls.ShowDataSequenceCalcDialog
                                 ? calls.ShowDataSequenceCalcDialog(value, KolvexObject->DATASEQ_CanChangeTirnBasis(),
                                                                    baseLine)
                                 : quint8(dsco_None);
    if (operation == dsco_RostBaseline) {
        FreeEditGrid();
        KolvexObject->DATASEQ_ChangeTirnBasis(baseLine);
        RefreshSndEditor(true);
        return;
    }
    if (operation != dsco_Template)
        return;
    const TKClass_DataseqCalculation* calculation = ConfiguredDataseqCalculation(value);
    if (!calculation)
        return;
    FreeEditGrid();
    {
        TKActionScope action(quint16(3525), 3);
        if (!calculation->GetCalculationType())
            KolvexInteraction().SetActionTxt(MessageText(1078));
        DataSeq_RunCalculation(*calculation, FDatabaseProject, *KolvexObject);
    }
    RefreshSndEditor(true);
}

void TBAS_EDITOR::ExportDataSequencesCSV()
{
    if (!KolvexObject || KolvexInteraction().ActionRunning())
        return;
    QString folder;
    if (!EFO_SelectFolder(MessageText(3515) + u':', folder, QStringLiteral("ExportDataSequences")))
        return;
    ExportDataSequencesCSVTo(folder);
}

void TBAS_EDITOR::ExportDataSequencesCSVTo(const QString& Folder)
{
    using namespace MethBaseEditDataSeq_impl;
    using namespace MethBaseEditDataSeqCommands_impl;
    if (!KolvexObject)
        return;
    const QList<int> rows = SelectedRows(*LB_SndNames);
    const bool designProfiles = SndLastListType == sndlt_dp;
    // Preparing a design profile rebuilds the table the grid shows.
    if (designProfiles)
        FreeEditGrid();
    const QString shownDescriptor = SndActDesc;
    // Restores SndActDesc when the method is left, also by an exception. The loop has to change it
    // because GetActSndTable finds the table through it.
    struct TRestore {
        QString& Current;
        QString Descriptor;
        ~TRestore() { Current = Descriptor; }
    } restore{SndActDesc, shownDescriptor};
    const QString longName = KolvexObject->GENDATA_GetLongName();
    const QChar separator = FormatSettings().ListSeparator;
    TKActionScope action(quint16(2438), qint32(rows.size()));
    for (const int row : rows) {
        const QString entry = LB_SndNames->item(row)->text();
        SndActDesc = BracketedDescriptor(entry);
        const QString name = EntryName(entry);
        KolvexInteraction().SetActionTxt(name);
        // Each profile must be prepared just before it is read, as all of them share the one
        // DesignProfile table.
        if (designProfiles)
            KolvexObject->DATASEQ_PrepareDesignProfileTable(name);
        // A series without a table produces no file, but progress still advances, so the count
        // matches the number of selected rows.
        if (const TKClass_Table* table = GetActSndTable()) {
            const QStringList lines = DataSequenceCsvLines(*table, longName, name, SndActDesc, separator);
            SaveTextFileUTF8(DataSequenceExportFileName(Folder, longName, name, SndActDesc),
                             lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        }
        KolvexInteraction().IncProgressPosition();
    }
    // The action is stopped before the page is refreshed and the closing message appears, rather
    // than at the end of the method.
    action.Stop();
    SndActDesc = shownDescriptor;
    // The profile shown before is prepared and shown again.
    if (designProfiles)
        RefreshSndEditor(false);
    KolvexInteraction().Inform(MessageText(7321), MessageText(6446), mtInformation);
}
