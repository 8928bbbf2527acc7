/*
 * Imports water-level readings from a text or dBase file into the measurements of data type WST.
 * Choosing a file runs LoadFile, which turns the readings into rows of ImportTable and notes the
 * field indexes shared by the later steps. The import button then runs Import, which cuts the
 * table into runs of equal point numbers and hands them to ImportGroup; there the point is looked
 * up and its readings are inserted, skipped or used as updates. The lines collected on the way
 * become the protocol. A file has to be loaded first, since table and indexes come from LoadFile.
 */
#include "exchange/commands/TMeth_MulpaImportWst.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "exchange/imports/MulpaWaterLevelFile.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace TMeth_MulpaImportWst_impl {
namespace {

constexpr quint16 kMsgImportFile = 7584;
constexpr quint16 kMsgKeep = 8991;
constexpr quint16 kMsgReplace = 8992;
constexpr quint16 kMsgImport = 2303;
constexpr quint16 kMsgClose = 2730;
constexpr quint16 kMsgNoDataType = 5171;
constexpr quint16 kMsgError = 2787;
constexpr quint16 kMsgLoaded = 7511;
constexpr quint16 kMsgProceed = 5839;
// Title of the import action, also passed to the loads of stored readings in ImportGroup.
constexpr quint16 kMsgImporting = 7123;
constexpr quint16 kMsgRecordOf = 3293;
constexpr quint16 kMsgProtocolFrom = 7937;
constexpr quint16 kMsgOptions = 2253;
constexpr quint16 kMsgStarted = 7938;
constexpr quint16 kMsgEnded = 7939;
constexpr quint16 kMsgProtocolOutput = 7342;
constexpr quint16 kMsgPoint = 6681;
constexpr quint16 kMsgPointUnknown = 7588;
constexpr quint16 kMsgNew = 8926;
constexpr quint16 kMsgNotImported = 8925;
constexpr quint16 kMsgUpdated = 8927;
constexpr qint32 kMethodImage = 50;

// Serves to look up the data type and is written to INVTYPE of the readings that are stored.
const QString kDataType = u"WST"_s;
const QString kCaption = u"Import von Wasserständen"_s;
const QString kPointTable = u"KOLVEX_LOC_S3ASBFI"_s;
const QString kFilter = u"Varnau Wasserstände (*.dat,*.dbf)|*.dat;*.dbf"_s;

QString line80()
{
    return QString(80, u'-');
}

// QString parses in the C locale: "3.15" gives 3.15, while an empty text or "3,15" gives 0.
// ImportGroup treats a 0 in depth, reference or tolerance as not given.
double number(const QString& Text)
{
    bool ok = false;
    const double value = Text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

// The date and time of a reading key.
QDateTime keyTime(const QString& Key)
{
    // The format must match what ReadingKey returns, for example "20210305 07:30" for half past
    // seven on 5 March 2021. A key that does not fit gives an invalid QDateTime.
    return QDateTime::fromString(Key, u"yyyyMMdd hh:mm"_s);
}

} // namespace
} // namespace TMeth_MulpaImportWst_impl

// A stored reading of the point: its sample id, date texts and level (loaded when needed).
struct TMeth_MulpaImportWst::TStored {
    QString SMPID;
    QString Date;
    QString Level;
    // True once Level needs no further lookup, even if it is empty, so storedLevel in ImportGroup
    // does not query the same reading twice.
    bool LevelKnown = false;
};

TMeth_MulpaImportWst::TMeth_MulpaImportWst(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    setObjectName(u"Meth_MulpaImportWst"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBFile = new QLabel(this);
    EDFile = new QLineEdit(this);
    EDFile->setObjectName(u"EDFile"_s);
    EDFile->setReadOnly(true);
    BtnBrowse = NewFormButton(*this, "BtnBrowse");
    BtnBrowse->setText(u"..."_s);
    LBCount = new QLabel(this);
    LBCount->setObjectName(u"LBCount"_s);
    LBExisting = new QLabel(this);
    RBKeep = new QRadioButton(this);
    RBKeep->setObjectName(u"RBKeep"_s);
    // Keeping is the default, so stored readings are replaced only after the user picks the other
    // option. The two radio buttons exclude each other because Qt does so for those with the same
    // parent.
    RBKeep->setChecked(true);
    RBReplace = new QRadioButton(this);
    RBReplace->setObjectName(u"RBReplace"_s);
    ButtonImport = NewFormButton(*this, "ButtonImport", true);
    // LoadFile enables it once the file yields at least one reading.
    ButtonImport->setEnabled(false);
    ButtonClose = NewFormButton(*this, "ButtonClose");
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {LBFile, EDFile, BtnBrowse, LBCount, LBExisting, RBKeep, RBReplace},
                      {ButtonImport, ButtonClose});
    setMinimumWidth(460);

    connect(BtnBrowse, &QPushButton::clicked, this, [this] { BtnBrowseClick(); });
    connect(ButtonImport, &QPushButton::clicked, this, [this] { ButtonImportClick(); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TMeth_MulpaImportWst::~TMeth_MulpaImportWst() = default;

void TMeth_MulpaImportWst::AfterConstruction()
{
    TKolvexCustomerMethod::AfterConstruction();
    SetMethodIcon(*MethodIcon, TMeth_MulpaImportWst_impl::kMethodImage);
}

void TMeth_MulpaImportWst::SetControlResources()
{
    using namespace TMeth_MulpaImportWst_impl;
    setWindowTitle(kCaption);
    LBHelp->setText(u"Datendateien mit Wasserständen werden eingelesen und über die MNR der Messstelle zugeordnet."_s);
    LBFile->setText(GetResMessageColon(kMsgImportFile));
    BtnBrowse->setToolTip(GetResMessage(kMsgImportFile));
    LBExisting->setText(u"Bereits vorhandene Datensätze werden wie folgt behandelt:"_s);
    RBKeep->setText(GetResMessage(kMsgKeep));
    RBReplace->setText(GetResMessage(kMsgReplace));
    ButtonImport->setText(GetResMessage(kMsgImport));
    ButtonClose->setText(GetResMessage(kMsgClose));
}

bool TMeth_MulpaImportWst::TakeCustomerNode()
{
    auto* node = ObjectAs<TKOMDB_Database>(KOMClass());
    // Null for a node of another kind. The database must also be open, since the later steps query
    // it.
    DestinationDB = node ? node->GetPPJO_Database() : nullptr;
    return DestinationDB && DestinationDB->IsOpen();
}

// Looks the data type up afresh at each call and reports its absence in a message box, so callers
// simply stop on null. A missing database leads to the same message. Import does its own silent
// lookup because ButtonImportClick has already called this method.
TKClass_MeasurementDataType* TMeth_MulpaImportWst::CheckDataType()
{
    using namespace TMeth_MulpaImportWst_impl;
    TKClass_MeasurementDataType* type =
        DestinationDB ? DestinationDB->DatabaseINV().DATATYPE_ROOT_FindDataType(kDataType) : nullptr;
    if (!type)
        MsgBoxResOK(kMsgNoDataType, kMsgError, mtError);
    return type;
}

// Year, month and day in front make the text order of the keys their time order, on which the map
// in ImportGroup relies to find neighbours. "05.03.2021" with "07:30" becomes "20210305 07:30".
QString TMeth_MulpaImportWst::ReadingKey(const QString& Date, const QString& Time)
{
    return DMYToYMDText(Date, Time);
}

void TMeth_MulpaImportWst::BtnBrowseClick()
{
    using namespace TMeth_MulpaImportWst_impl;
    // Checked before the dialog, so the user does not pick a file for which there is no data type.
    if (!CheckDataType())
        return;
    QString fileName;
    if (!EFO_OpenFileDialog(kFilter, fileName, QString()) || fileName.isEmpty())
        return;
    try {
        LoadFile(fileName);
        // Set after LoadFile has returned, so a file whose reading throws is not shown as the
        // chosen one. Import takes the file name for the protocol header from this field.
        EDFile->setText(fileName);
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TMeth_MulpaImportWst::LoadFile(const QString& FileName)
{
    using namespace TMeth_MulpaImportWst_impl;
    // 1.
    ImportTable.reset();
    // The old table, count and button state go first, so after a failure or an early return
    // nothing of the previous file can be imported.
    LBCount->clear();
    ButtonImport->setEnabled(false);
    TKClass_MeasurementDataType* type = CheckDataType();
    if (!type)
        return;
    DestinationDB->MEASUREMENTS_CheckDataTypeStructures(*type);
    try {
        // 2.
        ImportTable = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* fields = ImportTable->GetFieldDefs();
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
        // The positions depend on the field list just built for the data type, so they are looked
        // up again with each file.
        FldINVID = fields->FindFieldIndex(u"INVID"_s);
        FldINVTYPE = fields->FindFieldIndex(u"INVTYPE"_s);
        FldSMPID = fields->FindFieldIndex(u"SMPID"_s);
        FldSMPNAME = fields->FindFieldIndex(u"SMPNAME"_s);
        FldSMPDATE = fields->FindFieldIndex(u"SMPDATE"_s);
        FldSMPTIME = fields->FindFieldIndex(u"SMPTIME"_s);
        FldWASSPROK = fields->FindFieldIndex(u"WASSPROK"_s);
        FldWASSPNHN = fields->FindFieldIndex(u"WASSPNHN"_s);
        FldTW = fields->FindFieldIndex(u"TW"_s);
        FldGEPRUEFT = fields->FindFieldIndex(u"GEPRUEFT"_s);
        // 3.–4.
        TKWaterLevelFile file;
        // Only .dat, in any letter case, is read as text; every other extension goes to the dBase
        // reader.
        if (EFO_ExtractFileExt(FileName).compare(u".dat"_s, Qt::CaseInsensitive) == 0)
            ReadWaterLevelTextFile(FileName, file);
        else
            ReadWaterLevelDBase(FileName, file);
        // Empty values and fields with a negative index are left unset. ImportGroup later tests
        // for a blank level to decide whether it has to be calculated.
        const auto set = [](TKClass_Record* Record, qint32 Field, const QString& Value) {
            if (Field >= 0 && !Value.isEmpty())
                Record->SetValue(Field, Value);
        };
        for (const TKWaterLevelReading& reading : std::as_const(file.Readings)) {
            TKClass_Record* record = ImportTable->AppendRecord();
            set(record, FldSMPNAME, reading.Point);
            set(record, FldSMPDATE, reading.Date);
            set(record, FldSMPTIME, reading.Time);
            set(record, FldWASSPROK, reading.Depth);
            set(record, FldWASSPNHN, reading.Level);
            set(record, FldTW, reading.Temperature);
        }
    } catch (...) {
        // A partly filled table is dropped before the error goes on to BtnBrowseClick, which shows
        // it.
        ImportTable.reset();
        throw;
    }
    // 5.
    const qsizetype count = ImportTable->GetRecordCount();
    LBCount->setText(GetResMessageFmt(kMsgLoaded, {QString::number(count)}));
    ButtonImport->setEnabled(count > 0);
}

void TMeth_MulpaImportWst::ButtonImportClick()
{
    using namespace TMeth_MulpaImportWst_impl;
    if (!ImportTable || !CheckDataType())
        return;
    if (MsgBoxAsk(GetResMessage(kMsgProceed), kCaption, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    try {
        // Import runs to its end before the protocol is cleared, so an exception leaves the
        // previous protocol in place.
        const QStringList lines = Import();
        Protocol().Clear();
        for (const QString& line : lines)
            Protocol().Add(line);
        Protocol().Show(GetResMessage(kMsgProtocolOutput), GetResMessage(kMsgProtocolOutput), true);
    } catch (...) {
        HandleCurrentException(this);
    }
}

// Groups are runs of neighbouring rows, not all rows of a point: the points A, A, B, A give the
// row ranges 0 to 1, 2 and 3, each with its own block in the protocol. Without a loaded table or
// the data type the result is an empty list, without even a header.
QStringList TMeth_MulpaImportWst::Import()
{
    using namespace TMeth_MulpaImportWst_impl;
    TKClass_MeasurementDataType* type =
        DestinationDB ? DestinationDB->DatabaseINV().DATATYPE_ROOT_FindDataType(kDataType) : nullptr;
    if (!ImportTable || !type)
        return {};
    const QDateTime started = QDateTime::currentDateTime();
    QStringList lines;
    const TKClass_TableData* records = ImportTable->GetTableData();
    const qsizetype count = records->RecordCount();
    bool cancelled = false;
    {
        // 2.–3.
        TKActionScope action(kMsgImporting, qint32(count), kdaOpt_AllowCancel);
        IKolvexInteraction& progress = KolvexInteraction();
        qsizetype groupStart = 0;
        QString groupPoint;
        for (qsizetype i = 0; i < count; ++i) {
            progress.SetActionTxtInc(GetResMessageFmt(kMsgRecordOf, {qint32(i + 1), qint32(count)}));
            if (progress.ActionCancelled()) {
                // Cancelling drops the run being collected, since the call after the loop is then
                // skipped too. Groups already handed to ImportGroup are not undone and keep their
                // protocol lines.
                cancelled = true;
                break;
            }
            const QString point = records->Record(i)->GetValue(FldSMPNAME).trimmed();
            if (i == 0) {
                groupPoint = point;
            } else if (point != groupPoint) {
                ImportGroup(*type, groupPoint, groupStart, i, lines);
                groupStart = i;
                groupPoint = point;
            }
        }
        // The last run has no following point to close it, so it is imported here with count as
        // its exclusive end.
        if (!cancelled && count > 0)
            ImportGroup(*type, groupPoint, groupStart, count, lines);
    }
    // 4. The header in front.
    const QDateTime ended = QDateTime::currentDateTime();
    const QString option = RBKeep->isChecked() ? RBKeep->text() : RBReplace->text();
    const QStringList header{
        GetResMessageFmt(kMsgProtocolFrom, {QDate::currentDate().toString(u"dd.MM.yyyy"_s)}),
        GetResMessageColon(kMsgImportFile) + EDFile->text(),
        GetResMessage(kMsgOptions) + u": "_s + option,
        GetResMessageColon(kMsgStarted) + started.toString(u"hh:mm:ss"_s),
        GetResMessageColon(kMsgEnded) + ended.toString(u"hh:mm:ss"_s),
        QString(),
        line80()};
    // The header is built last because it needs the end time, and is then put in front of the
    // collected lines.
    return header + lines;
}

// Handles the rows From to To - 1 of one point in file order. Records are written one at a time,
// so when an exception leaves the method, the earlier ones have already been passed to the
// database.
void TMeth_MulpaImportWst::ImportGroup(TKClass_MeasurementDataType& DataType, const QString& Point, qsizetype From,
                                       qsizetype To, QStringList& Lines)
{
    using namespace TMeth_MulpaImportWst_impl;
    // 1.
    Lines << QString() << GetResMessage(kMsgPoint) + u": "_s + Point << QString();
    const TKActionSuppressedGuard quiet;
    // 2. The point, its number bound as a number.
    QString invID;
    double tolerance = 0;
    QString toleranceText;
    double reference = 0;
    {
        bool numeric = false;
        // A point such as "4711" is bound as an integer to a numeric field, one such as "A12" as
        // text.
        const qint64 value = Point.toLongLong(&numeric);
        TKDO_DF_ReadCommandSet set;
        auto* command = set.Add(new TKDO_DF_ReadCommand());
        // Fields 0 to 2 of the definition take the selected columns and field 3 holds the value
        // for :P3, so ReadColumns is 3. The names added below must keep the order of the SELECT
        // list, because the row is read by position.
        command->SQLCmd->SQLCmd = u"SELECT INVID, INVTOLER, INVMBEG FROM "_s + kPointTable + u" WHERE INVHYAS = :P3"_s;
        command->SingleStatement = true;
        for (const char* name : {"INVID", "INVTOLER", "INVMBEG"})
            command->TabDef->Add(new TKDO_DF_FldEntry(QString::fromLatin1(name), u'C', 254, 0, 0, 0,
                                                      qint32(command->TabDef->Count())));
        command->TabDef->Add(new TKDO_DF_FldEntry(u"INVHYAS"_s, numeric ? u'N' : u'C', numeric ? 10 : 254, 0, 0, 0, 3));
        command->ReadColumns = 3;
        command->RecIDField = -1;
        auto* parameters = command->DataRecords->Add(new TKDO_DF_DataRecord());
        if (numeric)
            parameters->SetIntValue(3, value);
        else
            parameters->SetValue(3, Point);
        DestinationDB->KDO_ReadCommandSet(set);
        if (command->DataRecords->Count() > 0) {
            // If several rows match, the first one is used.
            const TKDO_DF_DataRecord* row = command->DataRecords->Record(0);
            invID = row->GetStringValue(0).trimmed();
            toleranceText = row->GetStringValue(1).trimmed();
            tolerance = number(toleranceText);
            reference = number(row->GetStringValue(2));
        }
    }
    // Covers both a point without a row and a row with a blank INVID; the group then ends with a
    // message, without counts and without writing.
    if (invID.isEmpty()) {
        Lines << GetResMessageFmt(kMsgPointUnknown, {QString(Point + u": "_s)});
        Lines << QString() << line80();
        return;
    }
    // 3. The stored readings of the point by key.
    QMap<QString, TStored> stored;
    {
        TKOwned<TKClass_Table> readings = TK_Kolvex::CreateRoot<TKClass_Table>();
        DestinationDB->MEASUREMENTS_LoadDataType(invID, DataType, *readings, {}, kMsgImporting);
        const TKClass_FieldDefs* fields = readings->GetFieldDefs();
        const qint32 smpID = fields->FindFieldIndex(u"SMPID"_s);
        const qint32 date = fields->FindFieldIndex(u"SMPDATE"_s);
        const qint32 time = fields->FindFieldIndex(u"SMPTIME"_s);
        const qint32 level = fields->FindFieldIndex(u"WASSPNHN"_s);
        const TKClass_TableData* rows = readings->GetTableData();
        for (qsizetype i = 0; i < rows->RecordCount(); ++i) {
            const TKClass_Record* row = rows->Record(i);
            TStored entry;
            entry.SMPID = row->GetValue(smpID).trimmed();
            entry.Date = row->GetValue(date).trimmed();
            entry.Level = level >= 0 ? row->GetValue(level).trimmed() : QString();
            // A blank level counts as not yet known; storedLevel loads it by sample id only if the
            // reading is needed as a neighbour.
            entry.LevelKnown = !entry.Level.isEmpty();
            // Two stored rows with the same date and time share a key, and the later row replaces
            // the earlier one.
            stored.insert(ReadingKey(entry.Date, row->GetValue(time).trimmed()), entry);
        }
    }
    // The level of a stored reading, read by its sample id when needed.
    const auto storedLevel = [&](TStored& Entry) {
        if (!Entry.LevelKnown) {
            // Set before the load, so a reading that has no level is queried once and then stays
            // empty.
            Entry.LevelKnown = true;
            TKOwned<TKClass_Table> full = TK_Kolvex::CreateRoot<TKClass_Table>();
            DestinationDB->MEASUREMENTS_LoadDataType(Entry.SMPID, DataType, *full, mlopt_LoadSMPIds, kMsgImporting);
            const qint32 level = full->GetFieldDefs()->FindFieldIndex(u"WASSPNHN"_s);
            if (full->GetRecordCount() > 0 && level >= 0)
                Entry.Level = full->GetTableData()->Record(0)->GetValue(level).trimmed();
        }
        return Entry.Level;
    };
    // 4.
    qint32 added = 0;
    qint32 kept = 0;
    qint32 updated = 0;
    TKOwned<TKClass_Table> work = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The work table has the same field definitions as ImportTable, so the Fld indexes apply to
    // its records too.
    work->GetFieldDefs()->AssignClass(ImportTable->GetFieldDefs());
    const TKClass_TableData* records = ImportTable->GetTableData();
    for (qsizetype i = From; i < To; ++i) {
        const TKClass_Record* source = records->Record(i);
        const QString date = source->GetValue(FldSMPDATE).trimmed();
        // A row without a date has no usable key; it is passed over and appears in none of the
        // three counts.
        if (date.isEmpty())
            continue;
        // 4.1
        const QString key = ReadingKey(date, source->GetValue(FldSMPTIME).trimmed());
        // From position 8 the key holds the time with its leading blank, so "05.03.2021" and the
        // key "20210305 07:30" give "05.03.2021 07:30" and two blanks.
        const QString prefix = date + key.mid(8) + u"  "_s;
        const auto existing = stored.find(key);
        TKClass_Record* reading = work->AppendRecord();
        reading->AssignValues(source);
        reading->SetValue(FldINVID, invID);
        TExeCmdAction action = tecmd_insert;
        if (existing == stored.end()) {
            // 4.2
            ++added;
        } else if (RBKeep->isChecked()) {
            // 4.3
            ++kept;
            // A kept reading leaves here before the plausibility check and the write. Its stored
            // entry still serves as a neighbour for other rows.
            continue;
        } else {
            // 4.4
            reading->SetValue(FldSMPID, existing->SMPID);
            // The update carries the stored sample id set just before, whereas an insert is
            // written with msop_NewSMPID.
            action = tecmd_update;
            ++updated;
        }
        // 4.5
        reading->SetValue(FldINVTYPE, kDataType);
        const double depth = number(reading->GetValue(FldWASSPROK));
        // The level is calculated only if the file gives none and both depth and reference are
        // nonzero: a reference of 25.40 and a depth of 3.15 give "22.25".
        if (reading->GetValue(FldWASSPNHN).trimmed().isEmpty() && depth != 0 && reference != 0)
            reading->SetValue(FldWASSPNHN, QString::number(reference - depth, 'f', 2));
        const QString level = reading->GetValue(FldWASSPNHN).trimmed();
        // 4.6 The plausibility check against the neighbours in time.
        if (tolerance > 0) {
            // A new reading needs its place in the map so that its neighbours can be found. It
            // stays there, so later rows of the group are compared with it as well, while rows
            // further down in the file are not yet known to this check.
            if (!stored.contains(key)) {
                TStored entry;
                entry.Date = date;
                entry.Level = level;
                entry.LevelKnown = true;
                stored.insert(key, entry);
            }
            bool failed = false;
            const auto current = stored.find(key);
            const auto compare = [&](QMap<QString, TStored>::iterator Neighbour, const QString& Word) {
                const QString neighbourLevel = storedLevel(*Neighbour);
                // The gap is rounded to whole days, and below two days the plain tolerance
                // applies. With a tolerance of 0.30, a gap of 20 hours allows 0.30 and one of 3
                // days 0.90. secsTo returns 0 for an invalid time, which also leads to the plain
                // tolerance.
                const double days = std::nearbyint(
                    std::fabs(double(keyTime(Neighbour.key()).secsTo(keyTime(key)))) / 86400.0);
                const double allowed = days < 2 ? tolerance : days * tolerance;
                const double difference = std::fabs(number(level) - number(neighbourLevel));
                // The small margin absorbs binary rounding: 10.3 - 10.0 comes out slightly above
                // 0.3 and would otherwise be reported against a tolerance of 0.3.
                if (difference > allowed + 1e-9) {
                    Lines << prefix + u"  "_s + Word + u" "_s + Neighbour->Date + u": "_s + neighbourLevel +
                                 u"  / Importwert: "_s + level + u" / Differenz: "_s +
                                 QString::number(difference, 'f', 2) + u" ist größer als "_s +
                                 QString::number(allowed, 'f', 2) + u" basierend auf "_s + toleranceText + u" * "_s +
                                 QString::number(qint64(days)) + u" Tage."_s;
                    failed = true;
                }
            };
            // The first entry has no predecessor, and stepping back from begin() is not allowed;
            // the test below does the same for the last entry.
            if (current != stored.begin())
                compare(std::prev(current), u"Vorgänger am"_s);
            if (std::next(current) != stored.end())
                compare(std::next(current), u"Nachfolger am"_s);
            // A failed check does not stop the write: the reading is stored without the mark G,
            // and the blank line closes its messages. A reading without neighbours passes and gets
            // the mark. Without a positive tolerance the whole check is left out and the mark is
            // not set here.
            if (failed)
                Lines << QString();
            else
                reading->SetValue(FldGEPRUEFT, u"G"_s);
        }
        // 4.7
        if (action == tecmd_update && existing != stored.end()) {
            // The entry takes over the new level, so the following rows are compared with the
            // replacement and not with the replaced value.
            existing->Level = level;
            existing->LevelKnown = true;
        }
        // 4.8
        DestinationDB->MEASUREMENTS_RecordAction(DataType, *reading, action,
                                                 action == tecmd_insert ? TMESSaveOptions(msop_NewSMPID) : TMESSaveOptions());
    }
    // 5.–6.
    Lines << GetResMessage(kMsgNew) + u": "_s + QString::number(added)
          << GetResMessage(kMsgNotImported) + u": "_s + QString::number(kept)
          << GetResMessage(kMsgUpdated) + u": "_s + QString::number(updated) << QString() << line80();
}
