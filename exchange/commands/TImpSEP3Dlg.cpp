/*
 * Imports boreholes from a SEP3 database into the project above an object query. The dialog
 * supplies the file and the overwrite or complement mode; Import then reads the master table once,
 * matches its rows by short name against the project's register and passes each one to
 * ImportObject. That method creates or loads an object, fills it through SetGeneralData, SetLayers
 * and, for new objects, SetSamples, and saves it. Data is read through the IImpSEP3Source
 * interface, so the import steps do not depend on the database driver. TakeNode must have accepted
 * a node before Import can do anything.
 */
#include "exchange/commands/TImpSEP3Dlg.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Database.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "db/project/TK_ProjectParams.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TImpSEP3Dlg_impl {
namespace {

constexpr quint16 kMsgTitle = 7776;           // "Import SEP3"
constexpr quint16 kMsgText = 7777;
constexpr quint16 kMsgHeader = 7778;
constexpr quint16 kMsgNoStamm = 7779;
constexpr quint16 kMsgComplement = 7930;
constexpr quint16 kMsgOverwrite = 7931;
constexpr quint16 kMsgExisting = 7932;
constexpr quint16 kMsgSwap = 7198;
constexpr quint16 kMsgChoice = 2453;
constexpr quint16 kMsgNotSelected = 2454;
constexpr quint16 kMsgAccessFilter = 7674;
constexpr quint16 kMsgGeneralData = 2142;
constexpr quint16 kMsgLayerData = 1158;
constexpr quint16 kMsgImport = 1688;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgHelp = 2684;
const QString kObjectType = u"SSGALTL2"_s;
const QString kSampleTable = u"SSGPROBE"_s;
const QString kStamm = u"S3STAMM"_s;
const QString kLayers = u"S3SCHDAT"_s;
const QString kSamples = u"S3PROBEN"_s;
const QString kRegKey = u"ImportSEP3"_s;
constexpr quint16 kLayerTableType = 2;
// In overwrite mode these fields of an existing object keep their content. SHORTNAME is among them
// because it is the key by which the object was matched.
const QStringList kKeptOnOverwrite{u"SHORTNAME"_s, u"LONGNAME"_s, u"BART"_s, u"STATUS"_s};

// Exceptions must not travel through Qt's signal delivery, so the button handlers run in here and
// errors are reported on the spot.
template <class F>
void Guarded(QObject* Sender, F&& Handler)
{
    try {
        Handler();
    } catch (...) {
        HandleCurrentException(Sender);
    }
}

// Compares without regard to letter case, because drivers differ in how they report column names.
// Gives -1 for a missing column, which callers test before they index a row.
qsizetype columnOf(const TImpSEP3Rows& Rows, const QString& Name)
{
    for (qsizetype i = 0; i < Rows.Columns.size(); ++i)
        if (Rows.Columns[i].compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace
} // namespace TImpSEP3Dlg_impl

// ---- The database source.

TImpSEP3DatabaseSource::TImpSEP3DatabaseSource(std::unique_ptr<TKDODatabase> Database)
    : FDatabase(std::move(Database))
{
}

TImpSEP3DatabaseSource::~TImpSEP3DatabaseSource()
{
    // The source owns its database, so the file stays open exactly as long as the source exists;
    // Import holds it until all objects are done.
    if (FDatabase)
        FDatabase->KDO_CloseDataBase();
}

std::unique_ptr<IImpSEP3Source> TImpSEP3DatabaseSource::OpenAccess(const QString& FileName)
{
    auto database = std::make_unique<TKDODatabase>(ADO_DataBase, u"SEP3"_s);
    // Opened before the source object is built. If opening throws, the unique_ptr releases the
    // database and no half-made source gets out.
    database->KDO_OpenMSAccessDataBase(FileName);
    return std::make_unique<TImpSEP3DatabaseSource>(std::move(database));
}

std::unique_ptr<IImpSEP3Source> TImpSEP3DatabaseSource::OpenSQLite(const QString& FileName)
{
    auto database = std::make_unique<TKDODatabase>(ADO_DataBase, u"SEP3"_s);
    // The file name is quoted as a connection value, so a semicolon in the path does not end the
    // Data Source entry early.
    database->KDO_OpenConnection(u"Provider=OLESQLite.SQLiteSource.1;Data Source="_s + KDO_QuoteConnectionValue(FileName),
                                 QString(), true);
    return std::make_unique<TImpSEP3DatabaseSource>(std::move(database));
}

QStringList TImpSEP3DatabaseSource::TableNames()
{
    return FDatabase->ADOConnection() ? FDatabase->ADOConnection()->TableNames() : QStringList();
}

// Reads a whole table, or only the rows of one LOCID when a valid value is given. All rows are
// copied into memory, so the result remains usable after the query has ended.
TImpSEP3Rows TImpSEP3DatabaseSource::Read(const QString& Table, const QVariant& LocID)
{
    // Only the three fixed table names come here.
    TImpSEP3Rows rows;
    QSqlQuery query(FDatabase->ADOConnection()->Database());
    // The rows are visited once from first to last, so the driver does not need to keep earlier
    // ones for stepping back.
    query.setForwardOnly(true);
    QString sql = u"SELECT * FROM "_s + Table;
    // The table name has to be part of the statement, as SQL cannot bind identifiers; the LOCID is
    // bound as a value and keeps the type it had in the master table.
    if (LocID.isValid())
        sql += u" WHERE LOCID = ?"_s;
    // The driver's error is stored on the connection first and then raised. There is no return
    // after a call of fail(), so Read relies on RaiseADOErrors leaving by an exception.
    const auto fail = [&] {
        const QSqlError error = query.lastError();
        FDatabase->ADOConnection()->SetError(error);
        FDatabase->RaiseADOErrors(std::runtime_error(error.text().toStdString()));
    };
    if (!query.prepare(sql))
        fail();
    if (LocID.isValid())
        query.addBindValue(LocID);
    if (!query.exec())
        fail();
    // The column names come from the result itself, in the order of the table. Every row has one
    // value per column, so an index into Columns is valid for each row.
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        rows.Columns.append(record.fieldName(i));
    while (query.next()) {
        QVariantList values;
        for (int i = 0; i < record.count(); ++i)
            values.append(query.value(i));
        rows.Rows.append(values);
    }
    return rows;
}

// ---- The form.

TImpSEP3Dlg::TSourceOpener& TImpSEP3Dlg::SourceOpener()
{
    // Returned by reference, so another opener can be assigned for the whole program, for instance
    // OpenSQLite instead of the Access default.
    static TSourceOpener opener = [](const QString& File) { return TImpSEP3DatabaseSource::OpenAccess(File); };
    return opener;
}

TImpSEP3Dlg::TImpSEP3Dlg(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace TImpSEP3Dlg_impl;
    setObjectName(u"ImpSEP3Dlg"_s);
    setWindowTitle(MessageText(kMsgTitle));
    LBHeader = new QLabel(MessageText(kMsgHeader), this);
    LBHeader->setObjectName(u"LBHeader"_s);
    LBText = new QLabel(MessageText(kMsgText), this);
    LBText->setWordWrap(true);
    LBDB = new QLabel(u'<' + MessageText(kMsgNotSelected) + u'>', this);
    LBDB->setObjectName(u"LBDB"_s);
    BtDB = new QPushButton(u"..."_s, this);
    BtDB->setObjectName(u"BtDB"_s);
    BtDB->setToolTip(MessageText(kMsgAccessFilter));
    auto* existing = new QGroupBox(MessageText(kMsgExisting), this);
    auto* general = new QGroupBox(MessageText(kMsgGeneralData), existing);
    RBOverwrite = new QRadioButton(MessageText(kMsgOverwrite), general);
    RBOverwrite->setObjectName(u"RBOverwrite"_s);
    // Overwriting is preselected, so Mode() gives 1 until the user changes it.
    RBOverwrite->setChecked(true);
    RBComplement = new QRadioButton(MessageText(kMsgComplement), general);
    RBComplement->setObjectName(u"RBComplement"_s);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(RBOverwrite);
    generalLayout->addWidget(RBComplement);
    auto* layers = new QGroupBox(MessageText(kMsgLayerData), existing);
    CBSwap = new QCheckBox(MessageText(kMsgSwap), layers);
    CBSwap->setObjectName(u"CBSwap"_s);
    (new QVBoxLayout(layers))->addWidget(CBSwap);
    auto* existingLayout = new QHBoxLayout(existing);
    existingLayout->addWidget(general);
    existingLayout->addWidget(layers);
    ButtonOK = new QPushButton(MessageText(kMsgImport), this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonCancel = new QPushButton(MessageText(kMsgClose), this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonHelp = new QPushButton(MessageText(kMsgHelp), this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->setVisible(false);
    // text() returns a copy; removing the ampersand there gives a clean tooltip while the button
    // keeps its keyboard shortcut.
    for (QPushButton* b : {ButtonOK, ButtonCancel, ButtonHelp})
        b->setToolTip(b->text().remove(u'&'));

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(MessageText(kMsgChoice) + u':', this));
    choice->addWidget(LBDB, 1);
    choice->addWidget(BtDB);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {ButtonOK, ButtonCancel, ButtonHelp})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBHeader);
    layout->addWidget(LBText);
    layout->addLayout(choice);
    layout->addWidget(existing);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(BtDB, &QPushButton::clicked, this, [this] { Guarded(this, [this] { BtDBClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Guarded(this, [this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // No file is chosen yet, so this call starts the dialog with the import button disabled.
    SetControls();
}

TImpSEP3Dlg::~TImpSEP3Dlg() = default;

bool TImpSEP3Dlg::LoadObjToMethod()
{
    return TakeNode(dynamic_cast<TKOM_Elementar*>(KOMClass()));
}

bool TImpSEP3Dlg::TakeNode(TKOM_Elementar* Node)
{
    // Everything is reset first, so that a refused node cannot leave pointers of an earlier one in
    // use.
    QueryNode = nullptr;
    m_PrjKnoten = nullptr;
    m_Prj = nullptr;
    m_DBObj = nullptr;
    if (!Node || !Node->IsKOMNodeKind(komnk_ObjectQuery))
        return false;
    // The objects are written into the project above the query; a query of the whole database
    // has none.
    m_Prj = Node->GetProjekt();
    m_PrjKnoten = Node->GetProjektKnoten();
    m_DBObj = Node->GetDatabase();
    if (!m_Prj || !m_PrjKnoten || !m_DBObj)
        return false;
    // Set last: a non-null QueryNode therefore means that project, project node and database are
    // set too. Import tests QueryNode before it touches any of them.
    QueryNode = Node;
    return true;
}

void TImpSEP3Dlg::BtDBClick()
{
    // A separate variable receives the choice, so cancelling the file dialog keeps the file chosen
    // before.
    QString chosen;
    if (!EFO_OpenFileDialog(MessageText(TImpSEP3Dlg_impl::kMsgAccessFilter) + u"|*.mdb"_s, chosen,
                            TImpSEP3Dlg_impl::kRegKey))
        return;
    FileName = chosen;
    LBDB->setText(chosen);
    SetControls();
}

void TImpSEP3Dlg::SetControls()
{
    // Shown for the user; the file itself reaches the connection as a value.
    ConnectionString = FileName.isEmpty() ? QString()
                                          : u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source="_s +
                                                KDO_QuoteConnectionValue(FileName);
    ButtonOK->setEnabled(!FileName.isEmpty());
}

qint32 TImpSEP3Dlg::Mode() const
{
    // Gives 2 for complement and 1 for overwrite. The value 0 never comes from here; ImportObject
    // uses it for new objects, whose fields are all taken.
    return RBComplement->isChecked() ? 2 : 1;
}

// Turns bracketed remarks into comma-separated ones. For "fS(gs,-,u)" the brackets give
// "fS,gs,-,u,", the dash rule makes it "fS,gs-u," and the last comma is cut, leaving "fS,gs-u".
// The brackets have to go first, because the commas they leave behind are what the later steps
// tidy up.
QString TImpSEP3Dlg::CleanPetro(const QString& Text)
{
    QString s = Text;
    s.replace(u'(', u',').replace(u')', u',');
    // The Windows-1252 quotes 147 and 148 as they arrive through the driver.
    s.replace(QChar(0x201C), u'"').replace(QChar(0x201D), u'"');
    // A driver that passes the bytes on as Latin-1 delivers the same quotes as the characters 147
    // and 148, so both forms are replaced.
    s.replace(QChar(147), u'"').replace(QChar(148), u'"');
    s.replace(u",,"_s, u","_s);
    s.replace(u",-,"_s, u"-"_s);
    if (s.endsWith(u','))
        s.chop(1);
    if (s.startsWith(u','))
        s.remove(0, 1);
    return s;
}

// Converts a source value into the text the object fields take. Null becomes an empty string, and
// a plain date gets the start of its day as time, so both date types arrive in the same layout.
QString TImpSEP3Dlg::ValueText(const QVariant& Value)
{
    if (Value.isNull())
        return {};
    const auto type = Value.metaType().id();
    if (type == QMetaType::QDateTime)
        return Value.toDateTime().toString(u"dd.MM.yyyy hh:mm:ss"_s);
    if (type == QMetaType::QDate)
        return Value.toDate().startOfDay().toString(u"dd.MM.yyyy hh:mm:ss"_s);
    return Value.toString();
}

void TImpSEP3Dlg::ButtonOKClick()
{
    using namespace TImpSEP3Dlg_impl;
    // The scope object lives until Import has returned, also by exception; the progress and cancel
    // calls in Import belong to this action.
    TKActionScope action(kMsgTitle, 100, kdaOpt_AllowCancel);
    Import();
}

void TImpSEP3Dlg::ReadRegister()
{
    // Only the objects of the target project, matched there by their short name.
    m_LocReg.clear();
    TKOwned<TKClass_Table> list;
    m_Prj->LOCREG_GetLocationList(list, TPJO_SQLCondition(), u"LOCID"_s);
    if (!list)
        return;
    // Only the ids come from the list; the short names are fetched one by one below.
    const qint32 idField = list->GetFieldDefs()->FindFieldIndex(u"LOCID"_s);
    QList<qint32> ids;
    for (qsizetype r = 0; r < list->GetRecordCount(); ++r)
        ids.append(list->GetRecord(r)->GetValue(idField).toInt());
    // The ids were copied beforehand, because the list's records can no longer be used after this
    // call.
    m_Prj->LOCREG_FreeLocationList(list);
    for (qint32 id : std::as_const(ids)) {
        // ReadInfo fills the project's LOCRegInfo, so the name must be copied before the next id
        // is read. The id is passed as a 16-bit number.
        m_Prj->LOCREG_ReadInfo(qint16(id), {}, tuc_locreg);
        m_LocReg.append({id, m_Prj->LOCRegInfo().ShortName});
    }
}

void TImpSEP3Dlg::Import()
{
    using namespace TImpSEP3Dlg_impl;
    // The query must already have been executed; otherwise the import ends without a message and
    // the dialog's result is not set.
    auto* query = QueryNode ? dynamic_cast<TKClass_KQQuery*>(QueryNode->ExecutedObjectQueryNeeded()) : nullptr;
    if (!query || !query->IsExecuted() || !m_Prj)
        return;
    // The object type and its tables are prepared before anything is read, since both new and
    // existing objects are stored in them.
    m_Prj->PROJECT_RegisterLocType(kObjectType, nullptr, false);
    m_DBObj->TABLES_CheckObjectTypeLOCTables(kObjectType);
    std::unique_ptr<IImpSEP3Source> source = SourceOpener()(FileName);
    // A database without the master table is not a SEP3 file for this import. The user is told,
    // and the dialog result stays unset.
    if (!source->TableNames().contains(kStamm, Qt::CaseInsensitive)) {
        KolvexInteraction().Inform(MessageText(kMsgNoStamm), MessageText(kMsgTitle), mtError);
        return;
    }
    // The controls are read once before the loop, so one mode applies to every object of the run.
    const qint32 mode = Mode();
    // The box is read; both of its states replace the layers of an object that has them.
    [[maybe_unused]] const bool swap = CBSwap->isChecked();
    const TImpSEP3Rows stamm = source->Read(kStamm, QVariant());
    const qsizetype nameColumn = columnOf(stamm, u"SHORTNAME"_s);
    const qsizetype idColumn = columnOf(stamm, u"LOCID"_s);
    m_LocNames.clear();
    m_LocIDList.clear();
    // Both lists get one entry per row, so the same index finds name and id. A missing SHORTNAME
    // column gives empty names, not shorter lists.
    for (const QVariantList& row : stamm.Rows) {
        m_LocNames.append(nameColumn < 0 ? QString() : ValueText(row[nameColumn]));
        m_LocIDList.append(idColumn < 0 ? QVariant() : row[idColumn]);
    }
    // From here on the result is OK, also when the user cancels partway, because objects imported
    // up to then remain in the project.
    SetModalResult(mrOk);
    ReadRegister();
    KolvexInteraction().SetPosition(0);
    KolvexInteraction().SetMax(qint32(m_LocNames.size()));
    // Run after a normal end, after cancelling and before an exception is passed on: objects saved
    // so far should appear in the tree in each case.
    const auto newTypeNodes = [this] {
        if (auto* project = dynamic_cast<TKOMDB_Project*>(m_PrjKnoten)) {
            project->CheckForNewLTP(kObjectType);
            project->RefreshOpenQuerys();
        }
    };
    try {
        for (qsizetype i = 0; i < m_LocNames.size(); ++i) {
            m_LocName = m_LocNames[i];
            KolvexInteraction().SetActionTxtInc(m_LocName);
            ImportObject(*source, i, mode);
            // Tested after an object is complete, so cancelling never leaves one half imported.
            // The flag is reset because the request has been dealt with here.
            if (KolvexInteraction().ActionCancelled()) {
                KolvexInteraction().SetActionCancelled(false);
                break;
            }
        }
    } catch (...) {
        newTypeNodes();
        throw;
    }
    newTypeNodes();
}

// Decides between creating and updating by the short name. If the file has "B1" twice and the
// project has none, the first row creates the object and the second finds it in m_LocReg and
// updates it according to CheckMode.
void TImpSEP3Dlg::ImportObject(IImpSEP3Source& Source, qsizetype Row, qint32 CheckMode)
{
    using namespace TImpSEP3Dlg_impl;
    const QVariant locID = m_LocIDList[Row];
    qint32 existing = -1;
    // The comparison is exact, including letter case, and the first match wins, so "b1" does not
    // find "B1".
    for (const auto& [id, name] : std::as_const(m_LocReg))
        if (name == m_LocName) {
            existing = id;
            break;
        }
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    if (existing < 0) {
        const qint16 newID = m_Prj->OBJECT_GetFirstFreeID();
        object->RUNTIME_InitialisationNewInProject(m_Prj, newID, m_DBObj->DatabaseOTD(), kObjectType);
        object->RUNTIME_SpecialInitsAfterCreate(true);
        // Mode 0 switches off both skip rules, so the new object takes its names and status from
        // the source as well.
        SetGeneralData(Source, locID, *object, 0);
        SetLayers(Source, locID, *object);
        SetSamples(Source, locID, *object, newID);
        // Tables that received no rows are dropped before the update flags are set and the object
        // is handed to the project.
        object->TABLES_RemoveEmptyTables();
        object->TABLES_SetUpdateFlagsBeforeImport();
        const QString longName = object->GENDATA_GetFieldContent(u"LONGNAME"_s);
        m_Prj->OBJECT_Import(newID, *object, object->LocRegOptions(), {}, longName);
        // The project now holds the name; a later row of it completes this object.
        m_LocReg.append({newID, object->GENDATA_GetFieldContent(u"SHORTNAME"_s)});
    } else {
        // An existing object is loaded whole, so that the update can be worked out against its
        // stored content. Its samples are left alone: SetSamples runs only for new objects.
        m_Prj->OBJECT_LoadByID(*object, qint16(existing), {}, {});
        SetGeneralData(Source, locID, *object, CheckMode);
        SetLayers(Source, locID, *object);
        object->TABLES_CalculateUpdated();
        m_Prj->OBJECT_SaveUpdates(*object, true);
    }
}

void TImpSEP3Dlg::SetGeneralData(IImpSEP3Source& Source, const QVariant& LocID, TKClass_KolvexObject& Object,
                                 qint32 Mode)
{
    using namespace TImpSEP3Dlg_impl;
    const TImpSEP3Rows rows = Source.Read(kStamm, LocID);
    // Only the first row counts if several share the LOCID. Without a row no field is taken over,
    // but the status default below still applies.
    if (!rows.Rows.isEmpty()) {
        const QVariantList& row = rows.Rows.first();
        // The first two columns are skipped by position, not by name, so the import depends on the
        // column order of the source table. The layer and sample tables are read the same way.
        for (qsizetype c = 2; c < rows.Columns.size(); ++c) {
            const QString field = rows.Columns[c].toUpper();
            if (field == u"XCOORD"_s || field == u"YCOORD"_s)
                continue;
            const QString value = ValueText(row[c]);
            // Overwriting replaces all other fields, even with an empty source value.
            if (Mode == 1 && kKeptOnOverwrite.contains(field))
                continue;
            // Complementing fills gaps only: a field that already has content keeps it.
            if (Mode == 2 && !Object.GENDATA_GetFieldContent(field).isEmpty())
                continue;
            Object.GENDATA_SetFieldContent(field, value, true, false);
            // Keeps the current name in step with the object, which matters when the field was
            // written and not skipped above.
            if (field == u"SHORTNAME"_s)
                m_LocName = value;
        }
    }
    // Checked after the loop, so a status from the source or the stored object takes precedence
    // and the default fills only a remaining gap.
    if (Object.GENDATA_GetFieldContent(u"STATUS"_s).isEmpty())
        Object.GENDATA_SetFieldContent(u"STATUS"_s, u"UNB"_s, true, false);
}

void TImpSEP3Dlg::SetLayers(IImpSEP3Source& Source, const QVariant& LocID, TKClass_KolvexObject& Object)
{
    using namespace TImpSEP3Dlg_impl;
    // The object type's layer table, made when the object holds none yet.
    if (!Object.TABLES_FindStructure(kLayerTableType))
        return;
    TKClass_Table* table = Object.TABLES_TableNeeded(kLayerTableType);
    if (!table || !table->GetTableStructure())
        return;
    // Deleted one by one, so that saving an existing object removes its stored layers.
    for (qsizetype r = table->GetRecordCount(); r-- > 0;)
        table->DeleteRecord(r);
    // Read after the old records were deleted: an object for which the source has no layers ends
    // up with none.
    const TImpSEP3Rows rows = Source.Read(kLayers, LocID);
    const TKClass_FieldDefs* fields = table->GetFieldDefs();
    // Values may carry the decimal sign of the system locale. Where that is a comma, a depth of
    // "1,25" becomes "1.25"; where it is a point, the replacement changes nothing.
    const QString decimal = QLocale().decimalPoint();
    for (const QVariantList& row : rows.Rows) {
        TKClass_Record* record = table->AppendObjectRecord(false);
        record->SetRecordState(trst_update);
        for (qsizetype c = 2; c < rows.Columns.size(); ++c) {
            const QString column = rows.Columns[c].toUpper();
            const bool depth = column == u"DEPTHTO"_s;
            // The depth goes to the field that the table structure names for it, whatever that
            // field is called; other columns need a field of the same name.
            const qint32 target = depth ? table->GetTableStructure()->GetDepthToFldNr() : fields->FindFieldIndex(column);
            // Source columns without a counterpart in the project are passed over, so additional
            // columns do no harm.
            if (target < 0)
                continue;
            QString value = ValueText(row[c]);
            if (depth) {
                value.replace(decimal, u"."_s);
            } else if (column == u"PETRO"_s) {
                value = CleanPetro(value);
            }
            record->SetValue(target, value);
        }
    }
}

void TImpSEP3Dlg::SetSamples(IImpSEP3Source& Source, const QVariant& LocID, TKClass_KolvexObject& Object,
                             qint32 NewLocID)
{
    using namespace TImpSEP3Dlg_impl;
    // An object type without this table simply gets no samples, and the rest of the import goes
    // on.
    if (!Object.TABLES_FindStructure(kSampleTable))
        return;
    TKClass_Table* table = Object.TABLES_TableNeeded(kSampleTable);
    if (!table || !table->GetTableStructure())
        return;
    // Counts down from the last record, so a deletion cannot shift records still to be visited:
    // with three records the indexes are 2, 1 and 0. An empty table skips the loop.
    for (qsizetype r = table->GetRecordCount(); r-- > 0;)
        table->DeleteRecord(r);
    const TImpSEP3Rows rows = Source.Read(kSamples, LocID);
    const TKClass_FieldDefs* fields = table->GetFieldDefs();
    // The object number is padded to at least four digits: 37 becomes "0037" and is appended to
    // the project id. The result is the same for all samples of the object.
    const QString prefix = m_Prj->ProjectParams()->PrjID() + u"%1"_s.arg(NewLocID, 4, 10, QChar(u'0'));
    for (const QVariantList& row : rows.Rows) {
        TKClass_Record* record = table->AppendObjectRecord(false);
        record->SetRecordState(trst_update);
        for (qsizetype c = 2; c < rows.Columns.size(); ++c) {
            const QString column = rows.Columns[c].toUpper();
            const qint32 target = fields->FindFieldIndex(column);
            if (target < 0)
                continue;
            QString value = ValueText(row[c]);
            // The sample number is moved to its new owner: the first ten characters are dropped
            // and the next six kept behind the prefix. With object 37, "AAAAAA0012000003" becomes
            // the project id followed by "0037000003". A value of ten characters or fewer leaves
            // the prefix alone.
            if (column == u"INVID"_s)
                value = prefix + value.mid(10, 6);
            else if (fields->GetFieldDef(target)->Field_TypeC() == QChar(78))
                value.replace(u',', u'.');
            // Fields whose type character has code 78 arrive here with a point in place of each
            // comma, "2,5" as "2.5"; in other fields commas stay as they are.
            record->SetValue(target, value);
        }
    }
}
