/*
 * Pairs the samples of a database object with the samples of an ICP result file and writes the
 * file's results into the existing measurement records. LoadObjToMethod has to succeed first: it
 * fixes the data type, loads the parameter matching table and fetches the records into
 * m_InvidList. ReadFile then fills the file list and pairs by id, and the user adds or undoes
 * pairs by double-click. Every new pair goes through MatchPair, which binds file results to
 * parameter names; the preview and the import both rely on that binding. List items carry just a
 * row number of m_PrbTab and a file sample name, so records and samples are looked up afresh each
 * time.
 */
#include "lab/frames/Meth_DBImportICP.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_MesTypes.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesUnits.h"
#include "measurements/TK_MesdataInvidList.h"
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "measurements/data/TK_VapuICP.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexProtokoll.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Meth_DBImportICP_impl {
namespace {

constexpr quint16 kMsgCaption = 9290;
constexpr quint16 kMsgHelp1 = 9295;
constexpr quint16 kMsgHelp2 = 9296;
constexpr quint16 kMsgSolids = 9304;
constexpr quint16 kMsgEluates = 9305;
constexpr quint16 kMsgParams = 6157;
constexpr quint16 kMsgNoFile = 8389;
constexpr quint16 kMsgProceed = 6353;
constexpr quint16 kMsgClose = 6022;
constexpr quint16 kMsgFileFilter = 2206;
constexpr quint16 kMsgReadData = 1210;
constexpr quint16 kMsgImporting = 7123;
constexpr quint16 kMsgProtocol = 6634;
constexpr qint32 kMethodImage = 49;
constexpr quint16 kSampleTableType = 9;
// Item data role, on column 0, that holds the sample's row in m_PrbTab. Database items and pairs
// both carry it, so a pair can be turned back into its database sample.
constexpr int kRowRole = Qt::UserRole;
// Stored value that marks a parameter as open for import. ButtonProceedClick overwrites a field
// only if it reads as exactly this number.
constexpr double kOrdered = -77.0;

const QString kRegKey = u"ImportICP"_s;

// The parent widget owns the list. Column positions matter to the callers, which read the item
// texts back by index.
QTreeWidget* newList(QWidget& Parent, const char* Name, const QStringList& Columns)
{
    auto* list = new QTreeWidget(&Parent);
    list->setObjectName(QString::fromLatin1(Name));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(Columns);
    return list;
}

// A number read with either decimal separator.
bool readNumber(const QString& Text, double& Value)
{
    // Only the separator is unified, so "0,5" and "0.5" both give 0.5, while "1.234,5" becomes
    // "1.234.5" and fails. Blank text and text such as "<0,5" fail too; Value is then 0 and must
    // not be used.
    QString text = Text.trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    Value = text.toDouble(&ok);
    return ok;
}

} // namespace
} // namespace Meth_DBImportICP_impl

// Builds the widgets and creates the data roots empty; LoadObjToMethod and ReadFile fill them
// later.
TMethDBImportICP::TMethDBImportICP(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    using namespace Meth_DBImportICP_impl;
    setObjectName(u"MethDBImportICP"_s);
    InitMesValueExtensions();
    m_InvidList = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
    m_LocObj = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    m_FileData = TK_Kolvex::CreateRoot<TKClass_VapuICPFile>();

    MethodIcon = NewMethodIcon(*this);
    LblHeading = NewBoldLabel(*this, "LblHeading");
    LblHelp = new QLabel(this);
    LblHelp->setWordWrap(true);

    auto* upper = new QWidget(this);
    auto* grid = new QGridLayout(upper);
    grid->setContentsMargins(0, 0, 0, 0);
    // In both sample lists column 0 is the name and column 1 the id that ReadFile compares. In the
    // pair list column 0 is the database name and column 1 the file sample name, the key for
    // FindSampleByName.
    LVw_Samples = newList(*upper, "LVw_Samples", {u"Probenname"_s, u"ID"_s});
    LVw_SamplesFile = newList(*upper, "LVw_SamplesFile", {u"Probenname"_s, u"ID"_s});
    LVw_Probenzuordnung = newList(*upper, "LVw_Probenzuordnung", {u"Datenbank"_s, u"Datei"_s});
    // Several pairs can be selected, but ShowPairParams and UndoSelected work on the first
    // selected one alone.
    LVw_Probenzuordnung->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->addWidget(new QLabel(u"Datenbankproben"_s, upper), 0, 0);
    grid->addWidget(new QLabel(u"Importdatei"_s, upper), 0, 1);
    grid->addWidget(new QLabel(u"Probenzuordnung"_s, upper), 0, 2);
    grid->addWidget(LVw_Samples, 1, 0);
    grid->addWidget(LVw_SamplesFile, 1, 1);
    grid->addWidget(LVw_Probenzuordnung, 1, 2);
    auto* fileRow = new QHBoxLayout();
    SpeedSelDir = new QToolButton(upper);
    SpeedSelDir->setObjectName(u"SpeedSelDir"_s);
    SpeedSelDir->setText(u"..."_s);
    lbl_FileOpen = new QLabel(upper);
    lbl_FileOpen->setObjectName(u"lbl_FileOpen"_s);
    fileRow->addWidget(SpeedSelDir);
    fileRow->addWidget(lbl_FileOpen, 1);
    rbt_FST = new QRadioButton(upper);
    rbt_FST->setObjectName(u"rbt_FST"_s);
    rbt_FSTELU = new QRadioButton(upper);
    rbt_FSTELU->setObjectName(u"rbt_FSTELU"_s);
    fileRow->addWidget(rbt_FST);
    fileRow->addWidget(rbt_FSTELU);
    grid->addLayout(fileRow, 2, 0, 1, 3);

    auto* lower = new QWidget(this);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    LblParams = NewBoldLabel(*lower, "LblParams");
    LVw_ParamsInProbe = newList(*lower, "LVw_ParamsInProbe", {u"Parameter"_s, u"Wert DB"_s, u"Wert Datei"_s, u"Einheit"_s});
    lowerLayout->addWidget(LblParams);
    lowerLayout->addWidget(LVw_ParamsInProbe, 1);

    ButtonProceed = NewFormButton(*this, "ButtonProceed", true);
    ButtonClose = NewFormButton(*this, "ButtonClose");
    LayOutCommandForm(*this, MethodIcon, {LblHeading, LblHelp}, {upper, lower}, {ButtonProceed, ButtonClose}, nullptr, 1);
    resize(760, 640);

    connect(SpeedSelDir, &QToolButton::clicked, this, [this] { SpeedSelDirClick(); });
    connect(LVw_Samples, &QTreeWidget::itemDoubleClicked, this, [this] { AssignSelected(); });
    connect(LVw_SamplesFile, &QTreeWidget::itemDoubleClicked, this, [this] { AssignSelected(); });
    connect(LVw_Probenzuordnung, &QTreeWidget::itemDoubleClicked, this, [this] { UndoSelected(); });
    connect(LVw_Probenzuordnung, &QTreeWidget::itemSelectionChanged, this, [this] { ShowPairParams(); });
    // clicked comes from user action and not from setChecked, so preselecting rbt_FST while
    // loading starts no matching.
    connect(rbt_FST, &QRadioButton::clicked, this, [this] { ParamTypeClick(); });
    connect(rbt_FSTELU, &QRadioButton::clicked, this, [this] { ParamTypeClick(); });
    connect(ButtonProceed, &QPushButton::clicked, this, [this] { ButtonProceedClick(); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetMethodIcon(*MethodIcon, kMethodImage);
}

TMethDBImportICP::~TMethDBImportICP() = default;

void TMethDBImportICP::SetControlResources()
{
    using namespace Meth_DBImportICP_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LblHeading->setText(GetResMessage(kMsgCaption));
    LblHelp->setText(GetResMessage(kMsgHelp1) + u' ' + GetResMessage(kMsgHelp2));
    LblParams->setText(GetResMessage(kMsgParams));
    // Texts can be set again after a file was chosen; its name then stays in the label.
    if (m_FileName.isEmpty())
        lbl_FileOpen->setText(GetResMessage(kMsgNoFile));
    rbt_FST->setText(GetResMessage(kMsgSolids));
    rbt_FSTELU->setText(GetResMessage(kMsgEluates));
    ButtonProceed->setText(GetResMessage(kMsgProceed));
    ButtonClose->setText(GetResMessage(kMsgClose));
}

// Returns false for a node without database or project, a missing table structure, an object
// without sample rows, a data type other than FST or WAS, and after an exception, which is
// reported here.
bool TMethDBImportICP::LoadObjToMethod()
{
    using namespace Meth_DBImportICP_impl;
    auto* node = ObjectAs<TKOMDB_Object>(KOMClass());
    m_DBObj = node ? node->GetDatabase() : nullptr;
    m_PrjObj = node ? node->GetProjekt() : nullptr;
    if (!node || !m_DBObj || !m_PrjObj)
        return false;
    m_InCanHandle = true;
    // The guard resets the flag on every way out, early returns and exceptions included. A flag
    // left set would make ParamTypeClick ignore the radio buttons for good.
    const auto done = qScopeGuard([this] { m_InCanHandle = false; });
    try {
        node->LOCREGInfoNeeded();
        const auto* definitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&m_DBObj->DatabaseOTD());
        const TKClass_TableStructure* structure =
            definitions ? definitions->TableStructureByType(kSampleTableType, false, -1, node->LocReg_LTDesc) : nullptr;
        if (!structure)
            return false;
        m_InvTyp = structure->Description()->Tab_InvestigationType();
        m_PrbTabName = structure->Description()->Tab_Desc();
        m_Locid = qint16(node->LOC_ID());
        m_PrjObj->OBJECT_LoadByID(*m_LocObj, m_Locid, TLTO_TabSet(), TLTO_TabSet());
        m_PrbTab = m_LocObj->TABLES_TableNeeded(m_PrbTabName);
        if (!m_PrbTab || m_PrbTab->GetRecordCount() == 0)
            return false;
        // The first sample row decides the data type for the whole import. Rows of another type
        // are left out by ListDatabaseSamples.
        m_DatTypDesc = m_PrbTab->GetRecord(0)->GetValue(u"DAT_TYPE"_s).trimmed();
        m_DT = m_DatTypDesc.isEmpty() ? nullptr : m_DBObj->DatabaseINV().DATATYPE_ROOT_FindDataType(m_DatTypDesc);
        if (!m_DT)
            return false;
        // The data type selects the matching table and the parameter kind. FST starts with solids
        // and lets the user switch to eluates; WAS has no such choice, so both buttons are
        // disabled and ParamType stays vicp_Water.
        const bool solids = m_DatTypDesc.compare(u"FST"_s, Qt::CaseInsensitive) == 0;
        if (!solids && m_DatTypDesc.compare(u"WAS"_s, Qt::CaseInsensitive) != 0)
            return false;
        const TKClass_KolvexConfig* config = ProgramConfig();
        const QString folder = config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
        if (solids) {
            rbt_FST->setChecked(true);
            m_FileData->ParamType = vicp_Solids;
            m_FileData->MatchParams()->LoadFromFile(folder + u"VapuICPParamsFST.csv"_s);
        } else {
            rbt_FST->setEnabled(false);
            rbt_FSTELU->setEnabled(false);
            m_FileData->ParamType = vicp_Water;
            m_FileData->MatchParams()->LoadFromFile(folder + u"VapuICPParamsWAS.csv"_s);
        }

        // The measurement records of the object's samples.
        QStringList invids;
        // Collects each record id once, ignoring case: rows with "A1", "a1" and a blank id give
        // the single entry "A1".
        for (qsizetype r = 0; r < m_PrbTab->GetRecordCount(); ++r) {
            const QString invid = m_PrbTab->GetRecord(r)->GetValue(u"INVID"_s).trimmed();
            if (!invid.isEmpty() && !invids.contains(invid, Qt::CaseInsensitive))
                invids.append(invid);
        }
        m_InvidList->ClearData();
        // Without ids there is nothing to query. The window still opens, but FirstRecord then
        // finds no record for any sample.
        if (!invids.isEmpty()) {
            TKOwned<TKClass_Table> records = TK_Kolvex::CreateRoot<TKClass_Table>();
            m_DBObj->MEASUREMENTS_LoadDataType(invids, *m_DT, *records, mlopt_LoadExtMesVal, kMsgReadData);
            m_InvidList->AddDataTable(*records);
        }
        ListDatabaseSamples();
        // The empty name reads nothing: it clears the file samples and pairs, so that all database
        // samples start unpaired.
        ReadFile(QString());
    } catch (...) {
        HandleCurrentException(this);
        return false;
    }
    return true;
}

// Rebuilds the list from m_PrbTab, including samples that were paired before. Callers that keep
// pairs must not call it, or those samples would appear twice.
void TMethDBImportICP::ListDatabaseSamples()
{
    LVw_Samples->clear();
    for (qsizetype r = 0; m_PrbTab && r < m_PrbTab->GetRecordCount(); ++r) {
        if (m_PrbTab->GetRecord(r)->GetValue(u"DAT_TYPE"_s).trimmed().compare(m_DatTypDesc, Qt::CaseInsensitive) == 0)
            AddDatabaseSample(r);
    }
}

void TMethDBImportICP::AddDatabaseSample(qsizetype Row)
{
    const TKClass_Record* row = m_PrbTab->GetRecord(Row);
    auto* item = new QTreeWidgetItem(LVw_Samples, {row->GetValue(u"INVNAME"_s), row->GetValue(u"VAPUSMPID"_s)});
    // Stores the table row and not the list position, since positions shift as samples are paired
    // and rows of other types are skipped.
    item->setData(0, Meth_DBImportICP_impl::kRowRole, qlonglong(Row));
}

void TMethDBImportICP::SpeedSelDirClick()
{
    using namespace Meth_DBImportICP_impl;
    // The dialog works on a copy, so cancelling leaves the current file and its pairs as they are.
    QString fileName = m_FileName;
    if (!EFO_OpenFileDialog(GetResMessage(kMsgFileFilter), fileName, kRegKey))
        return;
    lbl_FileOpen->setText(fileName);
    ReadFile(fileName);
}

// Starts over with the given file: drops all pairs, reads the samples and pairs them by id. An
// empty name only resets.
void TMethDBImportICP::ReadFile(const QString& FileName)
{
    m_FileName = FileName;
    m_ImportFile.clear();
    // A new file starts a fresh assignment.
    LVw_Probenzuordnung->clear();
    LVw_ParamsInProbe->clear();
    LVw_SamplesFile->clear();
    ListDatabaseSamples();
    // The list items hold names, not pointers to samples, so freeing the samples leaves no item
    // dangling.
    m_FileData->Samples()->FreeAll();
    if (!FileName.isEmpty()) {
        try {
            m_FileData->FillSamplesFromFile(FileName);
        } catch (...) {
            // A failed read is reported, and the method goes on with whatever samples are in the
            // list by then, possibly none.
            HandleCurrentException(this);
        }
    }
    const TKClass_VapuICPSamples* samples = m_FileData->Samples();
    for (qsizetype i = 0; i < samples->Count(); ++i)
        new QTreeWidgetItem(LVw_SamplesFile, {samples->Sample(i)->SampleName(), samples->Sample(i)->SampleID()});

    // Pairs by the laboratory sample id, in the database samples' order; a sample without id
    // pairs with none.
    for (qsizetype d = 0; d < LVw_Samples->topLevelItemCount();) {
        QTreeWidgetItem* database = LVw_Samples->topLevelItem(int(d));
        const QString id = database->text(1).trimmed();
        QTreeWidgetItem* file = nullptr;
        for (int f = 0; !id.isEmpty() && f < LVw_SamplesFile->topLevelItemCount(); ++f) {
            // Ids are compared case-sensitively, without surrounding blanks. The first hit wins
            // and leaves the list, so a second database sample with the same id gets the next file
            // sample with that id, if there is one.
            if (LVw_SamplesFile->topLevelItem(f)->text(1).trimmed() == id) {
                file = LVw_SamplesFile->topLevelItem(f);
                break;
            }
        }
        if (!file) {
            ++d;
            continue;
        }
        // The name has to be copied before the item is deleted; deleting also takes it out of the
        // tree, so no file sample is paired twice.
        const QString fileSample = file->text(0);
        delete file;
        AddPair(database, fileSample);
    }
}

// Deletes DatabaseItem, so callers must not touch it afterwards; row and name are taken from it
// first. If matching throws, the error is reported and the pair stays in the list.
void TMethDBImportICP::AddPair(QTreeWidgetItem* DatabaseItem, const QString& FileSample)
{
    using namespace Meth_DBImportICP_impl;
    const qsizetype row = DatabaseItem->data(0, kRowRole).toLongLong();
    auto* pair = new QTreeWidgetItem(LVw_Probenzuordnung, {DatabaseItem->text(0), FileSample});
    pair->setData(0, kRowRole, qlonglong(row));
    delete DatabaseItem;
    try {
        MatchPair(row, FileSample);
    } catch (...) {
        HandleCurrentException(this);
    }
}

// Runs on a double-click in either sample list and does nothing until both have a selection. Ids
// are not compared here, so the user can join samples the automatic pairing left apart.
void TMethDBImportICP::AssignSelected()
{
    const QList<QTreeWidgetItem*> database = LVw_Samples->selectedItems();
    const QList<QTreeWidgetItem*> file = LVw_SamplesFile->selectedItems();
    if (database.isEmpty() || file.isEmpty())
        return;
    const QString fileSample = file.first()->text(0);
    delete file.first();
    AddPair(database.first(), fileSample);
}

// Both samples return to the end of their lists. The file sample comes back with its name alone,
// since the pair keeps no id; pairing it again by hand needs just the name.
void TMethDBImportICP::UndoSelected()
{
    using namespace Meth_DBImportICP_impl;
    const QList<QTreeWidgetItem*> pairs = LVw_Probenzuordnung->selectedItems();
    if (pairs.isEmpty())
        return;
    QTreeWidgetItem* pair = pairs.first();
    AddDatabaseSample(pair->data(0, kRowRole).toLongLong());
    new QTreeWidgetItem(LVw_SamplesFile, {pair->text(1)});
    delete pair;
    LVw_ParamsInProbe->clear();
}

// Goes from the sample row to its INVID, from there to the tables loaded for it, and to the first
// record of the table for m_DT. Returns null if any step finds nothing. Table is left untouched
// for an invalid row, so callers should preset it to null.
TKClass_Record* TMethDBImportICP::FirstRecord(qsizetype Row, const TKClass_Table** Table) const
{
    if (!m_PrbTab || !m_DT || Row < 0 || Row >= m_PrbTab->GetRecordCount())
        return nullptr;
    const TKClass_Tables* tables = m_InvidList->FindInvid(m_PrbTab->GetRecord(Row)->GetValue(u"INVID"_s).trimmed());
    const TKClass_Table* table = tables ? tables->FindTableByDescriptor(m_DT->Code()) : nullptr;
    if (Table)
        *Table = table;
    return table && table->GetRecordCount() > 0 ? table->GetRecord(0) : nullptr;
}

// The parameters for which the record holds a non-blank value. An ordered parameter counts, as its
// -77 is text like any other; a blank one is dropped and therefore never receives a result.
TKOwned<TKClass_FieldDefs> TMethDBImportICP::ValuedParams(const TKClass_Record& Record) const
{
    TKOwned<TKClass_FieldDefs> params = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    m_DT->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*params, dtfltp_ParametersOnly);
    // Runs backwards so that removing an entry does not shift those still to be checked.
    for (qsizetype i = params->Count() - 1; i >= 0; --i) {
        if (Record.GetValue(params->GetFieldDef(i)->Field_Name()).trimmed().isEmpty())
            params->AtFree(i);
    }
    return params;
}

// Decides which parameters the preview shows: eluate groups for eluates, the other groups for
// solids, and everything for water through the default branch.
bool TMethDBImportICP::PassesParamType(const QString& Group) const
{
    switch (m_FileData->ParamType) {
    case vicp_Solids:
        return !IsVapuICPEluateGroup(Group);
    case vicp_Eluates:
        return IsVapuICPEluateGroup(Group);
    default:
        return true;
    }
}

// Binds the results of one file sample to the parameters of the record, according to the current
// ParamType. The parameter list lives only for this call; later steps find the binding again by
// field name. Without sample or record nothing is bound.
void TMethDBImportICP::MatchPair(qsizetype Row, const QString& FileSample)
{
    TKClass_VapuICPSample* sample = m_FileData->Samples()->FindSampleByName(FileSample);
    const TKClass_Record* record = FirstRecord(Row);
    if (!sample || !record)
        return;
    TKOwned<TKClass_FieldDefs> params = ValuedParams(*record);
    m_FileData->MatchSample(sample, params.get(), KolvexMesUnits());
}

// Previews the first selected pair with stored and file value side by side. The file value is the
// raw text; the limit conversion of ButtonProceedClick does not show here.
void TMethDBImportICP::ShowPairParams()
{
    using namespace Meth_DBImportICP_impl;
    LVw_ParamsInProbe->clear();
    const QList<QTreeWidgetItem*> pairs = LVw_Probenzuordnung->selectedItems();
    if (pairs.isEmpty())
        return;
    const TKClass_Record* record = FirstRecord(pairs.first()->data(0, kRowRole).toLongLong());
    const TKClass_VapuICPSample* sample = m_FileData->Samples()->FindSampleByName(pairs.first()->text(1));
    if (!record || !sample)
        return;
    TKOwned<TKClass_FieldDefs> params = ValuedParams(*record);
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TKClass_FieldDef* param = params->GetFieldDef(i);
        if (!PassesParamType(param->Field_Grp()))
            continue;
        const TKClass_FieldDef* result = sample->FindBoundResult(param->Field_Name());
        if (!result)
            continue;
        new QTreeWidgetItem(LVw_ParamsInProbe, {param->Field_Name(), record->GetValue(param->Field_Name()),
                                                result->ValueS, param->Field_Unit()});
    }
}

void TMethDBImportICP::ParamTypeClick()
{
    using namespace Meth_DBImportICP_impl;
    if (m_InCanHandle)
        return;
    // ParamType has to be set before the loop, because MatchPair works with it. Every existing
    // pair is matched again, as its binding was made for the previous choice.
    m_FileData->ParamType = rbt_FSTELU->isChecked() ? vicp_Eluates : vicp_Solids;
    try {
        for (int i = 0; i < LVw_Probenzuordnung->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* pair = LVw_Probenzuordnung->topLevelItem(i);
            MatchPair(pair->data(0, kRowRole).toLongLong(), pair->text(1));
        }
    } catch (...) {
        HandleCurrentException(this);
    }
    // Runs after an exception as well, so the preview reflects the new choice in either case.
    ShowPairParams();
}

// Works in two stages: first the results are put into the loaded records and logged, then the
// changed records are saved. On an exception the window stays open and no protocol appears.
void TMethDBImportICP::ButtonProceedClick()
{
    using namespace Meth_DBImportICP_impl;
    if (!m_DT || !m_DBObj)
        return;
    FProtocol.clear();
    QList<TKClass_Record*> updated;
    try {
        {
            TKActionScope action(kMsgImporting, LVw_Probenzuordnung->topLevelItemCount());
            for (int i = 0; i < LVw_Probenzuordnung->topLevelItemCount(); ++i) {
                // Counted before the checks below, so skipped pairs also advance the progress
                // towards the announced total.
                KolvexInteraction().IncProgressPosition();
                const QTreeWidgetItem* pair = LVw_Probenzuordnung->topLevelItem(i);
                const TKClass_VapuICPSample* sample = m_FileData->Samples()->FindSampleByName(pair->text(1));
                if (!sample)
                    continue;
                FProtocol.append(u"Probe: "_s + pair->text(0));
                const TKClass_Table* table = nullptr;
                TKClass_Record* record = FirstRecord(pair->data(0, kRowRole).toLongLong(), &table);
                if (record) {
                    TKOwned<TKClass_FieldDefs> params = ValuedParams(*record);
                    const TKClass_FieldDefs* fields = table->GetFieldDefs();
                    const TKClass_FieldDefs* results = sample->FieldDefs();
                    for (qsizetype r = 0; r < results->Count(); ++r) {
                        const TKClass_FieldDef* result = results->GetFieldDef(r);
                        // An empty field name means the result was not bound to a parameter. Such
                        // results, and those whose parameter has no stored value, are logged as
                        // not present and skipped.
                        const TKClass_FieldDef* param =
                            result->Field_Name().isEmpty() ? nullptr : params->FindFieldDef(result->Field_Name());
                        if (!param) {
                            FProtocol.append(result->Field_Long() + u" nicht vorhanden"_s);
                            continue;
                        }
                        // The position must come from the table's own field list; params has had
                        // entries removed, so its positions do not fit the record.
                        const qint32 index = fields ? fields->FindFieldIndex(param->Field_Name()) : -1;
                        double stored = 0;
                        // Only an ordered value may be replaced: "-77" and "-77,0" pass, "12,5" is
                        // kept and logged. If two results are bound to one parameter, the first
                        // may write 3.2, and the second then finds an existing value and is
                        // refused.
                        if (index < 0 || !readNumber(record->GetValue(index), stored) || stored != kOrdered) {
                            FProtocol.append(param->Field_Name() +
                                             u" bereits existierender Wert wird nicht überschrieben"_s);
                            continue;
                        }
                        double value = 0;
                        if (readNumber(result->ValueS, value)) {
                            // Without a limit text a below-limit value keeps its negative sign.
                            double limit = 0;
                            // The limit comes from the parameter, not from the file. With limit
                            // "0,5" a result of 0.3 is stored as -0.5, while 0.5 itself is not
                            // below the limit and stays 0.5. A limit text that is not a number
                            // changes nothing.
                            if (!param->Field_Dtl().trimmed().isEmpty() && readNumber(param->Field_Dtl(), limit) &&
                                value < limit)
                                value = -limit;
                            record->SetValue(index, FloatToStrShort(value));
                        } else {
                            // Text that is not a number, such as "<0,01", is stored as it stands,
                            // without the limit check.
                            record->SetValue(index, result->ValueS);
                        }
                        record->MES_ValueSetEditInfo(index);
                        // A record enters the save list once, however many values it received.
                        // Samples that share an INVID also share the record.
                        record->SetRecordState(trst_update);
                        if (!updated.contains(record))
                            updated.append(record);
                        FProtocol.append(param->Field_Name() + u" importiert"_s);
                    }
                }
                FProtocol.append(QString());
            }
        }
        // Saving starts after all pairs are done, so an exception in the loop above means that no
        // record is passed on for saving.
        for (TKClass_Record* record : updated)
            m_DBObj->MEASUREMENTS_RecordAction(*m_DT, *record, tecmd_update, TMESSaveOptions(msop_KeepSMPID));
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    // The protocol is shown even if nothing was imported, since it also lists the results that
    // were refused or not found.
    ShowListAsProtocol(TStringList(FProtocol), GetResMessage(kMsgProtocol), GetResMessageColon(kMsgProtocol),
                       QString(), 800, 600);
    SetModalResult(mrOk);
}
