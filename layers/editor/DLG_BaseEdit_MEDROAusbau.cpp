/*
 * Loads the construction of a well from four tables into one TMEDRO_Ausbau per filter pipe, lets
 * the user page through these sections and edit them, and writes them back on OK. SetupEdits moves
 * a section into the controls and UpdateEdits moves each change back at once, so the tables stay
 * untouched until SaveChanges. FSections owns the sections, while MEDROColl holds those being
 * edited and MEDROCollSave those present after loading. Saving appends new records from the first
 * list and then deletes the loaded records known to the second.
 */
#include "layers/editor/DLG_BaseEdit_MEDROAusbau.h"

#include "core/messages/MessageText.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QSet>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_MEDROAusbau_impl {
namespace {

// Pipe fields.
constexpr qint32 kPipeInvid = 2;
constexpr qint32 kPipeString = 3;
constexpr qint32 kPipeKind = 4;
constexpr qint32 kPipeTop = 5;
constexpr qint32 kPipeBottom = 6;
constexpr qint32 kPipeDiameter = 7;
constexpr qint32 kPipeMaterial = 10;
// Filter fields.
constexpr qint32 kFilterInvid = 2;
// Field numbers count per table: 3 is kPipeString in the pipe table and kFilterTop here, so the
// constants must not be mixed.
constexpr qint32 kFilterTop = 3;
constexpr qint32 kFilterBottom = 4;
constexpr qint32 kFilterName = 5;
constexpr qint32 kFilterMeasuringPoint = 6;
constexpr qint32 kFilterRemark = 17;
// Borehole fields.
constexpr qint32 kBoreholeTop = 2;
constexpr qint32 kBoreholeBottom = 3;
constexpr qint32 kBoreholeDiameter = 4;
// Backfill fields.
constexpr qint32 kBackfillKind = 2;
constexpr qint32 kBackfillTop = 3;
constexpr qint32 kBackfillBottom = 4;

// Kind codes as WriteSection stores them. Reading goes through isKind, which also accepts other
// letter case and surrounding blanks.
constexpr QStringView kFilterPipe = u"fir";
constexpr QStringView kSumpPipe = u"sur";
constexpr QStringView kProtectivePipe = u"schr";
constexpr QStringView kGravelPack = u"fik";
constexpr QStringView kCounterFilter = u"gf";
constexpr QStringView kClaySeal = u"ts";

bool isKind(const TKClass_Record* record, qint32 field, QStringView kind)
{
    return record->GetValue(field).trimmed().compare(kind, Qt::CaseInsensitive) == 0;
}

// The first record of the table not used yet that the condition accepts; it is marked used.
template <class Accept>
TKClass_Record* takeFirst(const TKClass_Table* table, QSet<const TKClass_Record*>& used, Accept accept)
{
    // A null table ends the loop at once, so callers may pass the result of a failed lookup.
    // Records are told apart by their address, which lets one set serve all four tables.
    for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
        TKClass_Record* record = table->GetRecord(i);
        if (!used.contains(record) && accept(record)) {
            used.insert(record);
            return record;
        }
    }
    return nullptr;
}

// A new record at the end of the table, with the values of the loaded record when there is one.
TKClass_Record* appendFrom(TKClass_Table& table, const TKClass_Record* loaded)
{
    TKClass_Record* record = table.AppendRecord();
    // Fields the mask does not show keep their loaded values this way, since the loaded record
    // itself is deleted after saving. Callers then overwrite the fields they know.
    if (loaded)
        record->AssignValues(loaded);
    return record;
}

TRealEdit* numberEdit(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* edit = new TRealEdit(parent);
    edit->setObjectName(name);
    edit->SetSigned(true);
    edit->SetMaxVor(4);
    edit->SetMaxDec(2);
    edit->setGeometry(geometry);
    return edit;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* result = new QLabel(text, parent);
    result->setGeometry(geometry);
    return result;
}

// Header fields only display data of the object; FormShow fills them and nothing is written back.
TKolvexEdit* headerEdit(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* edit = new TKolvexEdit(parent);
    edit->setObjectName(name);
    edit->SetReadOnly(true);
    edit->setGeometry(geometry);
    return edit;
}

} // namespace
} // namespace DLG_BaseEdit_MEDROAusbau_impl

// Roles without a loaded record are left out, so a section added in the mask gives an empty list.
// SaveChanges uses the result to find the records to delete.
QList<TKClass_Record*> TMEDRO_Ausbau::Records() const
{
    QList<TKClass_Record*> records;
    for (TKClass_Record* record :
         {FirRec, FilterRec, SchlammRec, SchutzrohrRec, BohrlochRec, KiesRec, GegenfilterRec, TonRec})
        if (record)
            records.append(record);
    return records;
}

// Builds the mask at fixed positions. The handlers are connected last, when every control that
// UpdateEdits reads exists.
TMEDRO_Erfassungsmaske::TMEDRO_Erfassungsmaske(QWidget* owner) : TKolvexDlgForm(owner)
{
    using namespace DLG_BaseEdit_MEDROAusbau_impl;
    setObjectName(u"MEDRO_Erfassungsmaske"_s);
    label(this, u"TK25:"_s, {8, 10, 90, 21});
    EdTK25 = headerEdit(this, u"EdTK25"_s, {100, 8, 120, 24});
    label(this, u"ARNUM:"_s, {236, 10, 90, 21});
    EdARNUM = headerEdit(this, u"EdARNUM"_s, {330, 8, 120, 24});
    label(this, u"Bezeichung:"_s, {8, 38, 90, 21});
    EdBezeichnung = headerEdit(this, u"EdBezeichnung"_s, {100, 36, 350, 24});
    label(this, u"Zusatz:"_s, {8, 66, 90, 21});
    EdZusatz = headerEdit(this, u"EdZusatz"_s, {100, 64, 350, 24});

    struct TInput {
        // Address of the member pointer, so that the loop below can create the edit and store it
        // in the form in one step.
        TRealEdit** Edit;
        const char16_t* Name;
        const char16_t* Caption;
    };
    const TInput inputs[] = {
        {&EdFilterOK, u"EdFilterOK", u"Filter-OK (m):"},
        {&EdFilterUK, u"EdFilterUK", u"Filter-UK (m):"},
        {&EdSchlammOK, u"EdSchlammOK", u"Schlammfang-OK (m):"},
        {&EdSchlammUK, u"EdSchlammUK", u"Schlammfang-UK (m):"},
        {&EdKiesOK, u"EdKiesOK", u"Kies-OK (m):"},
        {&EdKiesUK, u"EdKiesUK", u"Kies-UK (m):"},
        {&EdTonOK, u"EdTonOK", u"Ton-OK (m):"},
        {&EdTonUK, u"EdTonUK", u"Ton-UK (m):"},
        {&EdGegenfilterOK, u"EdGegenfilterOK", u"Gegenfilter-OK (m):"},
        {&EdGegenfilterUK, u"EdGegenfilterUK", u"Gegenfilter-UK (m):"},
        {&EdSchutzrohrOK, u"EdSchutzrohrOK", u"Schutzrohr-OK (m):"},
        {&EdSchutzrohrUK, u"EdSchutzrohrUK", u"Schutzrohr-UK (m):"},
        {&EdMesspunktOK, u"EdMesspunktOK", u"Messpunkt_OK (mNN):"},
        {&EdBohrdurchmesser, u"EdBohrdurchmesser", u"Bohrdurchmesser (mm):"},
        {&EdAusbaudurchmesser, u"EdAusbaudurchmesser", u"Ausbaudurchmesser (mm):"},
    };
    int index = 0;
    for (const TInput& input : inputs) {
        // Entries run left to right in two columns: index 5 gives column 1 and row 2, so x = 238
        // and y = 156. The 15 entries fill eight rows, the last one ending at y = 320, just above
        // the material field at 328. A ninth row would overlap it.
        const int column = index % 2;
        const int row = index / 2;
        const int x = 8 + column * 230;
        const int y = 100 + row * 28;
        label(this, QString::fromUtf16(input.Caption), {x, y + 2, 140, 21});
        *input.Edit = numberEdit(this, QString::fromUtf16(input.Name), {x + 145, y, 70, 24});
        ++index;
    }
    label(this, u"Material:"_s, {8, 330, 140, 21});
    EdMaterial = new TKolvexEdit(this);
    EdMaterial->setObjectName(u"EdMaterial"_s);
    EdMaterial->setGeometry(153, 328, 300, 24);
    label(this, u"Bemerkung:"_s, {8, 358, 140, 21});
    MemoBemerkung = new QPlainTextEdit(this);
    MemoBemerkung->setObjectName(u"MemoBemerkung"_s);
    MemoBemerkung->setGeometry(8, 380, 445, 60);
    spd_left = new QToolButton(this);
    spd_left->setObjectName(u"spd_left"_s);
    spd_left->setArrowType(Qt::LeftArrow);
    spd_left->setGeometry(8, 450, 25, 25);
    spd_right = new QToolButton(this);
    spd_right->setObjectName(u"spd_right"_s);
    spd_right->setArrowType(Qt::RightArrow);
    spd_right->setGeometry(36, 450, 25, 25);
    spd_Delete = new QToolButton(this);
    spd_Delete->setObjectName(u"spd_Delete"_s);
    spd_Delete->setText(u"X"_s);
    spd_Delete->setGeometry(72, 450, 25, 25);
    OKButton = new QPushButton(u"&OK"_s, this);
    OKButton->setObjectName(u"OKButton"_s);
    OKButton->setDefault(true);
    OKButton->setGeometry(290, 450, 75, 25);
    CancelButton = new QPushButton(u"Abbrechen"_s, this);
    CancelButton->setObjectName(u"CancelButton"_s);
    CancelButton->setGeometry(373, 450, 80, 25);
    resize(462, 484);

    // Every change, whichever control it comes from, copies the whole mask into the current
    // section.
    for (TRealEdit* edit : NumberEdits())
        edit->OnChange = [this](QObject*) { UpdateEdits(); };
    EdMaterial->OnChange = [this](QObject*) { UpdateEdits(); };
    connect(MemoBemerkung, &QPlainTextEdit::textChanged, this, [this] { UpdateEdits(); });
    connect(spd_left, &QToolButton::clicked, this, [this] { spd_leftClick(); });
    connect(spd_right, &QToolButton::clicked, this, [this] { spd_rightClick(); });
    connect(spd_Delete, &QToolButton::clicked, this, [this] { spd_DeleteClick(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

TMEDRO_Erfassungsmaske::~TMEDRO_Erfassungsmaske() = default;

void TMEDRO_Erfassungsmaske::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TMEDRO_Erfassungsmaske::SetControlResources()
{
    setWindowTitle(u"Erfassungsmaske"_s);
    spd_left->setToolTip(MessageText(5622));
    spd_right->setToolTip(MessageText(5621));
    spd_Delete->setToolTip(MessageText(5623));
}

// The constructor attaches the change handler through this list; an edit missing here would not
// pass its changes on to the section.
QList<TRealEdit*> TMEDRO_Erfassungsmaske::NumberEdits() const
{
    return {EdFilterOK,      EdFilterUK,      EdSchlammOK,    EdSchlammUK,      EdKiesOK,
            EdKiesUK,        EdTonOK,         EdTonUK,        EdGegenfilterOK,  EdGegenfilterUK,
            EdSchutzrohrOK,  EdSchutzrohrUK,  EdMesspunktOK,  EdBohrdurchmesser, EdAusbaudurchmesser};
}

// The section is owned through a pointer, so its address stays the same when FSections grows. It
// also lives on after leaving MEDROColl, which MEDROCollSave relies on.
TMEDRO_Ausbau* TMEDRO_Erfassungsmaske::NewSection()
{
    FSections.push_back(std::make_unique<TMEDRO_Ausbau>());
    return FSections.back().get();
}

void TMEDRO_Erfassungsmaske::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (!std::exchange(FShown, true))
        FormShow();
}

// Each pipe of kind kFilterPipe starts a section, and the other records are assigned to it. Only
// the filter record is matched by a key; the rest are handed out in table order.
void TMEDRO_Erfassungsmaske::LoadSections()
{
    using namespace DLG_BaseEdit_MEDROAusbau_impl;
    // The two lists only point into FSections, so they are emptied before the sections are
    // destroyed.
    MEDROColl.clear();
    MEDROCollSave.clear();
    FSections.clear();
    if (!Location)
        return;
    const TKClass_Table* pipes = Location->TABLES_FindTable(MEDROTables::Pipes.toString());
    const TKClass_Table* filters = Location->TABLES_FindTable(MEDROTables::Filters.toString());
    const TKClass_Table* borehole = Location->TABLES_FindTable(MEDROTables::Borehole.toString());
    const TKClass_Table* backfill = Location->TABLES_FindTable(MEDROTables::Backfill.toString());
    // Shared by all searches and sections, so no record is handed out twice. With pipes fir, sur,
    // fir, sur the first section takes the first sur and the second section the other one.
    QSet<const TKClass_Record*> used;
    for (qsizetype i = 0; pipes && i < pipes->GetRecordCount(); ++i) {
        TKClass_Record* pipe = pipes->GetRecord(i);
        if (!isKind(pipe, kPipeKind, kFilterPipe))
            continue;
        used.insert(pipe);
        TMEDRO_Ausbau* section = NewSection();
        section->FirRec = pipe;
        section->FilterOK = pipe->GetValueReal(kPipeTop);
        section->FilterUK = pipe->GetValueReal(kPipeBottom);
        section->Ausbaudurchmesser = pipe->GetValueReal(kPipeDiameter);
        section->Material = pipe->GetValue(kPipeMaterial);
        section->INVID = pipe->GetValue(kPipeInvid);
        // The inventory value must match exactly here, unlike the kinds. Two filter pipes with the
        // same value take the matching filter records one after the other.
        if (TKClass_Record* filter = takeFirst(filters, used, [&](const TKClass_Record* r) {
                return r->GetValue(kFilterInvid) == section->INVID;
            })) {
            section->FilterRec = filter;
            section->Bemerkung = filter->GetValue(kFilterRemark);
            section->InvName = filter->GetValue(kFilterName);
            section->MesspunktOk = filter->GetValueReal(kFilterMeasuringPoint);
        }
        if (TKClass_Record* sump = takeFirst(pipes, used, [](const TKClass_Record* r) {
                return isKind(r, kPipeKind, kSumpPipe);
            })) {
            section->SchlammRec = sump;
            section->SchlammOk = sump->GetValueReal(kPipeTop);
            section->SchlammUk = sump->GetValueReal(kPipeBottom);
        }
        if (TKClass_Record* protective = takeFirst(pipes, used, [](const TKClass_Record* r) {
                return isKind(r, kPipeKind, kProtectivePipe);
            })) {
            section->SchutzrohrRec = protective;
            section->SchutzrohrOk = protective->GetValueReal(kPipeTop);
            section->SchutzrohrUk = protective->GetValueReal(kPipeBottom);
        }
        // Any unused record will do, so the first section gets the first borehole record and the
        // second section the second.
        if (TKClass_Record* hole = takeFirst(borehole, used, [](const TKClass_Record*) { return true; })) {
            section->BohrlochRec = hole;
            section->Bohrdurchmesser = hole->GetValueReal(kBoreholeDiameter);
        }
        // When no record of the kind is left, top and bottom keep their initial values and the
        // null result tells WriteSection that there is nothing to copy from.
        const auto backfillOf = [&](QStringView kind, double& top, double& bottom) -> TKClass_Record* {
            TKClass_Record* record = takeFirst(backfill, used, [kind](const TKClass_Record* r) {
                return isKind(r, kBackfillKind, kind);
            });
            if (record) {
                top = record->GetValueReal(kBackfillTop);
                bottom = record->GetValueReal(kBackfillBottom);
            }
            return record;
        };
        section->KiesRec = backfillOf(kGravelPack, section->KiesOk, section->KiesUk);
        section->GegenfilterRec = backfillOf(kCounterFilter, section->GegenfilterOk, section->GegenfilterUk);
        section->TonRec = backfillOf(kClaySeal, section->TonOk, section->TonUk);
        MEDROColl.append(section);
    }
    // The mask needs a section to show and type into, so an object without filter pipes starts
    // with an empty one.
    if (MEDROColl.isEmpty())
        MEDROColl.append(NewSection());
    // Remembers the state after loading. Deleting in the mask shortens only MEDROColl, so
    // SaveChanges still finds the records of a deleted section here.
    MEDROCollSave = MEDROColl;
}

void TMEDRO_Erfassungsmaske::FormShow()
{
    FInSetup = false;
    OKButton->setEnabled(EditMode);
    spd_Delete->setEnabled(EditMode);
    CurrentIndex = 0;
    if (Location) {
        EdTK25->SetText(Location->GENDATA_GetFieldContent(u"TK25"_s));
        EdARNUM->SetText(Location->GENDATA_GetFieldContent(u"ARNUM"_s));
        EdBezeichnung->SetText(Location->GENDATA_GetFieldContent(u"ARFACH"_s));
        EdZusatz->SetText(Location->GENDATA_GetFieldContent(u"KOMMENTAR"_s));
    }
    // ShowMEDROWellConstruction has loaded the sections already; loading again would create new
    // ones. Without an object the list stays empty and SetupEdits returns at once.
    if (MEDROColl.isEmpty())
        LoadSections();
    SetupEdits(0);
}

// Shows the section at Index and makes it the current one; an index outside the list changes
// nothing.
void TMEDRO_Erfassungsmaske::SetupEdits(qsizetype Index)
{
    if (Index < 0 || Index >= MEDROColl.size())
        return;
    CurrentIndex = Index;
    const TMEDRO_Ausbau& s = *MEDROColl.at(Index);
    // CurrentIndex already names the new section while most controls still hold the previous one.
    // A change reported during filling would make UpdateEdits copy those old values into the new
    // section, so the flag blocks it.
    FInSetup = true;
    const std::pair<TRealEdit*, double> values[] = {
        {EdFilterOK, s.FilterOK},         {EdFilterUK, s.FilterUK},
        {EdSchlammOK, s.SchlammOk},       {EdSchlammUK, s.SchlammUk},
        {EdKiesOK, s.KiesOk},             {EdKiesUK, s.KiesUk},
        {EdTonOK, s.TonOk},               {EdTonUK, s.TonUk},
        {EdGegenfilterOK, s.GegenfilterOk}, {EdGegenfilterUK, s.GegenfilterUk},
        {EdSchutzrohrOK, s.SchutzrohrOk}, {EdSchutzrohrUK, s.SchutzrohrUk},
        {EdMesspunktOK, s.MesspunktOk},   {EdBohrdurchmesser, s.Bohrdurchmesser},
        {EdAusbaudurchmesser, s.Ausbaudurchmesser},
    };
    for (const auto& [edit, value] : values) {
        edit->SetValue(value);
        edit->setEnabled(EditMode);
    }
    EdMaterial->SetText(s.Material);
    EdMaterial->setEnabled(EditMode);
    MemoBemerkung->setPlainText(s.Bemerkung);
    // Read-only instead of disabled, so a long remark can still be scrolled and selected when only
    // viewing.
    MemoBemerkung->setReadOnly(!EditMode);
    FInSetup = false;
}

// Copies all controls, not just the changed one. The section is therefore up to date at any time,
// and paging or OK needs no separate step to store it.
void TMEDRO_Erfassungsmaske::UpdateEdits()
{
    if (FInSetup || CurrentIndex < 0 || CurrentIndex >= MEDROColl.size())
        return;
    TMEDRO_Ausbau& s = *MEDROColl.at(CurrentIndex);
    s.FilterOK = EdFilterOK->Value();
    s.FilterUK = EdFilterUK->Value();
    s.SchlammOk = EdSchlammOK->Value();
    s.SchlammUk = EdSchlammUK->Value();
    s.KiesOk = EdKiesOK->Value();
    s.KiesUk = EdKiesUK->Value();
    s.TonOk = EdTonOK->Value();
    s.TonUk = EdTonUK->Value();
    s.GegenfilterOk = EdGegenfilterOK->Value();
    s.GegenfilterUk = EdGegenfilterUK->Value();
    s.SchutzrohrOk = EdSchutzrohrOK->Value();
    s.SchutzrohrUk = EdSchutzrohrUK->Value();
    s.MesspunktOk = EdMesspunktOK->Value();
    s.Bohrdurchmesser = EdBohrdurchmesser->Value();
    s.Ausbaudurchmesser = EdAusbaudurchmesser->Value();
    s.Material = EdMaterial->Text();
    s.Bemerkung = MemoBemerkung->toPlainText();
}

void TMEDRO_Erfassungsmaske::spd_leftClick()
{
    // The index check makes the button do nothing on the first section.
    if (CurrentIndex > 0)
        SetupEdits(CurrentIndex - 1);
}

void TMEDRO_Erfassungsmaske::spd_rightClick()
{
    // With three sections, index 1 moves on to index 2; from index 2 there is no next one, and the
    // code below offers to add a section.
    if (CurrentIndex + 1 < MEDROColl.size()) {
        SetupEdits(CurrentIndex + 1);
        return;
    }
    // A new section is offered only in edit mode and only once the current one is valid, which
    // keeps empty sections from piling up.
    if (!EditMode || CurrentIndex >= MEDROColl.size() || !MEDROColl.at(CurrentIndex)->IsValid())
        return;
    if (MsgBoxResAsk(5608, 3189, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    MEDROColl.append(NewSection());
    SetupEdits(MEDROColl.size() - 1);
}

void TMEDRO_Erfassungsmaske::spd_DeleteClick()
{
    if (!EditMode || CurrentIndex < 0 || CurrentIndex >= MEDROColl.size())
        return;
    if (MsgBoxResAsk(5609, 1086, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // Only the pointer leaves the list. FSections still owns the section and MEDROCollSave may
    // still name it, so its records can be deleted when saving.
    MEDROColl.removeAt(CurrentIndex);
    // Deleting the last section saves and closes the mask at once, so Cancel is no longer
    // available for it. With nothing to write, SaveChanges just removes the loaded records.
    if (MEDROColl.isEmpty()) {
        FDeletedAll = true;
        SaveChanges(false);
        SetModalResult(mrOk);
        return;
    }
    // Shows the section before the deleted one: index 2 leads to 1. Index 0 stays 0 and shows the
    // section that moved up.
    SetupEdits(qMax<qsizetype>(0, CurrentIndex - 1));
}

void TMEDRO_Erfassungsmaske::OKButtonClick()
{
    // When only viewing, this passes true and nothing is written, yet the dialog still ends with
    // mrOk.
    SaveChanges(!EditMode);
    SetModalResult(mrOk);
}

// No undo is needed, because edits live in the sections alone and these are dropped with the mask.
void TMEDRO_Erfassungsmaske::CancelButtonClick()
{
    SaveChanges(true);
    SetModalResult(mrCancel);
}

// Does nothing when aborted, outside edit mode or without an object. Otherwise the loaded records
// are replaced as a whole instead of being changed in place.
void TMEDRO_Erfassungsmaske::SaveChanges(bool Abort)
{
    if (Abort || !EditMode || !Location)
        return;
    // The new records are appended (copying the loaded ones) before the loaded ones go, so
    // that the copies can read them.
    for (const TMEDRO_Ausbau* section : std::as_const(MEDROColl))
        if (section->IsValid())
            WriteSection(*section);
    for (const QString& descriptor : {MEDROTables::Pipes.toString(), MEDROTables::Filters.toString(),
                                      MEDROTables::Borehole.toString(), MEDROTables::Backfill.toString()}) {
        TKClass_Table* table = Location->TABLES_FindTable(descriptor);
        if (!table)
            continue;
        TKClass_TableData* data = table->GetTableData();
        // Runs over the list kept from loading, so records of sections deleted in the mask go as
        // well. The records just appended belong to no section's loaded records and stay.
        for (const TMEDRO_Ausbau* section : std::as_const(MEDROCollSave))
            for (TKClass_Record* record : section->Records()) {
                // Looked up anew for each record, since every deletion shifts the positions behind
                // it. Records() mixes all four tables, and a negative index means that the record
                // is not in this one.
                const qsizetype index = data->IndexOf(record);
                if (index >= 0)
                    data->DeleteRecord(index);
            }
    }
    // The sections listed here refer to records that have left the tables, so the list must not be
    // used for another round of deleting.
    MEDROCollSave.clear();
    Location->TTABS_CreateTempTableSet(6, 6, 0, Location->RTTabs);
}

// Appends the records of one section; SaveChanges has checked Location before. Without a pipe
// table nothing of the section is written, while the other tables are each skipped on their own.
void TMEDRO_Erfassungsmaske::WriteSection(const TMEDRO_Ausbau& Section)
{
    using namespace DLG_BaseEdit_MEDROAusbau_impl;
    TKClass_Table* pipes = Location->TABLES_TableNeeded(MEDROTables::Pipes.toString());
    if (!pipes)
        return;
    // A loaded section keeps its inventory value and a new one gets a fresh one. The pipe and the
    // filter record receive the same value, which LoadSections needs to bring them together again.
    const QString invid = Section.INVID.isEmpty() ? Location->TABLES_GetNewInvID(pipes, kPipeInvid) : Section.INVID;
    TKClass_Record* filterPipe = appendFrom(*pipes, Section.FirRec);
    filterPipe->SetValue(kPipeInvid, invid);
    filterPipe->SetValueInt(kPipeString, 1);
    filterPipe->SetValue(kPipeKind, kFilterPipe.toString());
    filterPipe->SetValueReal(kPipeTop, Section.FilterOK);
    filterPipe->SetValueReal(kPipeBottom, Section.FilterUK);
    filterPipe->SetValueReal(kPipeDiameter, Section.Ausbaudurchmesser);
    filterPipe->SetValue(kPipeMaterial, Section.Material);
    const auto writePipe = [&](const TKClass_Record* loaded, QStringView kind, double top, double bottom) {
        // Depths of 0 and 0 mean that the part is absent, while 0 and 12 are written. Setting both
        // fields to 0 thus removes a part, since its loaded record is deleted without a
        // replacement.
        if (top <= 0 && bottom <= 0)
            return;
        TKClass_Record* pipe = appendFrom(*pipes, loaded);
        pipe->SetValue(kPipeKind, kind.toString());
        pipe->SetValueInt(kPipeString, 1);
        pipe->SetValueReal(kPipeTop, top);
        pipe->SetValueReal(kPipeBottom, bottom);
        // Sump and protective pipes share the one diameter of the section, as the mask has a
        // single field for it.
        pipe->SetValueReal(kPipeDiameter, Section.Ausbaudurchmesser);
    };
    writePipe(Section.SchlammRec, kSumpPipe, Section.SchlammOk, Section.SchlammUk);
    writePipe(Section.SchutzrohrRec, kProtectivePipe, Section.SchutzrohrOk, Section.SchutzrohrUk);
    if (TKClass_Table* filters = Location->TABLES_TableNeeded(MEDROTables::Filters.toString())) {
        // Carries the remark, the name and the measuring point, which the mask shows but the pipe
        // record does not hold.
        TKClass_Record* filter = appendFrom(*filters, Section.FilterRec);
        filter->SetValue(kFilterInvid, invid);
        filter->SetValueReal(kFilterTop, Section.FilterOK);
        filter->SetValueReal(kFilterBottom, Section.FilterUK);
        filter->SetValue(kFilterName, Section.InvName);
        filter->SetValueReal(kFilterMeasuringPoint, Section.MesspunktOk);
        filter->SetValue(kFilterRemark, Section.Bemerkung);
    }
    if (TKClass_Table* borehole = Location->TABLES_TableNeeded(MEDROTables::Borehole.toString())) {
        TKClass_Record* hole = appendFrom(*borehole, Section.BohrlochRec);
        hole->SetValueReal(kBoreholeTop, Section.FilterOK);
        hole->SetValueReal(kBoreholeBottom, Section.FilterUK);
        hole->SetValueReal(kBoreholeDiameter, Section.Bohrdurchmesser);
    }
    TKClass_Table* backfill = Location->TABLES_TableNeeded(MEDROTables::Backfill.toString());
    // Follows the same rule for absent parts as writePipe and also covers a missing backfill
    // table, so the three calls below need no check.
    const auto writeBackfill = [&](const TKClass_Record* loaded, QStringView kind, double top, double bottom) {
        if (!backfill || (top <= 0 && bottom <= 0))
            return;
        TKClass_Record* record = appendFrom(*backfill, loaded);
        record->SetValue(kBackfillKind, kind.toString());
        record->SetValueReal(kBackfillTop, top);
        record->SetValueReal(kBackfillBottom, bottom);
    };
    writeBackfill(Section.KiesRec, kGravelPack, Section.KiesOk, Section.KiesUk);
    writeBackfill(Section.GegenfilterRec, kCounterFilter, Section.GegenfilterOk, Section.GegenfilterUk);
    writeBackfill(Section.TonRec, kClaySeal, Section.TonOk, Section.TonUk);
}

// The pointer lists go before the sections they point to.
void TMEDRO_Erfassungsmaske::FormDestroy()
{
    MEDROColl.clear();
    MEDROCollSave.clear();
    FSections.clear();
}

// The sections are released while the form is still whole, before the base class begins its own
// clean-up.
void TMEDRO_Erfassungsmaske::BeforeDestruction()
{
    FormDestroy();
    TKolvexDlgForm::BeforeDestruction();
}

// Object and edit mode must be set before loading and showing, as LoadSections and FormShow read
// them. True means the mask ended with mrOk, which also happens after OK when only viewing or
// after the last section was deleted, so it does not prove a change.
bool ShowMEDROWellConstruction(TKClass_KolvexObject* Object, bool EditMode)
{
    if (!Object)
        return false;
    auto* mask = TKolvexSubForm::Create<TMEDRO_Erfassungsmaske>(QApplication::activeWindow());
    mask->Location = Object;
    mask->EditMode = EditMode;
    mask->LoadSections();
    mask->MoveToParentCenter();
    const bool ok = mask->ShowModal() == mrOk;
    mask->Free();
    return ok;
}
