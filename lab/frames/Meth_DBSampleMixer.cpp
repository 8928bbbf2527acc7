/*
 * Maintains the mixed samples of a project, each stored as an object of its own type whose member
 * table lists the INVIDs of the samples it consists of. LoadObjToMethod prepares the type and its
 * tables, then ReadRegisters caches the project's objects and samples in three lists.
 * ListMixedSamples fills the left list and ShowMixedSample loads the selected object into
 * m_LocObj, which AddSamples and DeleteSample change and save. Every action writes at once, so
 * closing has nothing left to store. Rows of the left list must keep matching the indexes of
 * m_LocRegMix.
 */
#include "lab/frames/Meth_DBSampleMixer.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "lab/frames/Dlg_SamplesSelect.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace Meth_DBSampleMixer_impl {
namespace {

constexpr quint16 kMsgCaption = 7942;
constexpr quint16 kMsgHeading = 7941;
constexpr quint16 kMsgHelp = 7943;
constexpr quint16 kMsgAddMixed = 7944;
constexpr quint16 kMsgDeleteMixed = 7945;
constexpr quint16 kMsgAddSamples = 7946;
constexpr quint16 kMsgDeleteSamples = 7947;
// This text takes the long name of the loaded mixed sample as its argument.
constexpr quint16 kMsgDeleteQuestion = 7952;
constexpr quint16 kMsgQueryCaption = 6001;
constexpr quint16 kMsgClose = 6022;

// Runs the statement with its values bound; a failure raises the driver's reason.
QSqlQuery RunBound(TPJO_Database& Database, const QString& Sql, const QVariantList& Values)
{
    QSqlQuery query(Database.ADOConnection()->Database());
    // Set before execution, as Qt requires. The result can then only be read from front to back
    // with next(), which is how ReadRegisters uses it.
    query.setForwardOnly(true);
    if (!query.prepare(Sql))
        throw EKolvexError::CreateStr(query.lastError().text());
    // Values are bound by position, so their order in the list must be that of the question marks
    // in the statement.
    for (const QVariant& value : Values)
        query.addBindValue(value);
    if (!query.exec())
        throw EKolvexError::CreateStr(query.lastError().text());
    return query;
}

} // namespace
} // namespace Meth_DBSampleMixer_impl

TSampleMixer::TSampleMixer(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    setObjectName(u"SampleMixer"_s);
    LblHeading = NewBoldLabel(*this, "LblHeading");
    LblHelp = new QLabel(this);
    LblHelp->setWordWrap(true);
    // Left unsorted on purpose of lookup: the current row is used directly as an index into
    // m_LocRegMix.
    LBx_MixedSamples = new QListWidget(this);
    LBx_MixedSamples->setObjectName(u"LBx_MixedSamples"_s);
    LBx_Samples = new QListWidget(this);
    LBx_Samples->setObjectName(u"LBx_Samples"_s);
    // With sorting on, a row says nothing about the record's position in the member table. Each
    // item therefore carries its INVID under Qt::UserRole, and the other methods identify a sample
    // by that.
    LBx_Samples->setSortingEnabled(true);
    Btn_AddMixedSample = NewFormButton(*this, "Btn_AddMixedSample");
    Btn_DeleteMixedSample = NewFormButton(*this, "Btn_DeleteMixedSample");
    Btn_AddSample = NewFormButton(*this, "Btn_AddSample");
    Btn_DeleteSample = NewFormButton(*this, "Btn_DeleteSample");
    ButtonClose = NewFormButton(*this, "ButtonClose", true);

    auto* grid = new QGridLayout;
    grid->addWidget(LBx_MixedSamples, 0, 0);
    grid->addWidget(LBx_Samples, 0, 1);
    auto* left = new QHBoxLayout;
    left->addWidget(Btn_AddMixedSample);
    left->addWidget(Btn_DeleteMixedSample);
    auto* right = new QHBoxLayout;
    right->addWidget(Btn_AddSample);
    right->addWidget(Btn_DeleteSample);
    grid->addLayout(left, 1, 0);
    grid->addLayout(right, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ButtonClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblHeading);
    layout->addWidget(LblHelp);
    layout->addLayout(grid, 1);
    layout->addLayout(bottom);
    resize(640, 420);

    connect(LBx_MixedSamples, &QListWidget::itemClicked, this, [this] { ShowMixedSample(); });
    connect(Btn_AddMixedSample, &QPushButton::clicked, this, [this] { AddMixedSample(); });
    connect(Btn_DeleteMixedSample, &QPushButton::clicked, this, [this] { DeleteMixedSample(); });
    connect(Btn_AddSample, &QPushButton::clicked, this, [this] { AddSamples(); });
    connect(Btn_DeleteSample, &QPushButton::clicked, this, [this] { DeleteSample(); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

TSampleMixer::~TSampleMixer() = default;

void TSampleMixer::SetControlResources()
{
    using namespace Meth_DBSampleMixer_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LblHeading->setText(GetResMessage(kMsgHeading));
    LblHelp->setText(GetResMessage(kMsgHelp));
    Btn_AddMixedSample->setText(GetResMessage(kMsgAddMixed));
    Btn_DeleteMixedSample->setText(GetResMessage(kMsgDeleteMixed));
    Btn_AddSample->setText(GetResMessage(kMsgAddSamples));
    Btn_DeleteSample->setText(GetResMessage(kMsgDeleteSamples));
    ButtonClose->setText(GetResMessage(kMsgClose));
}

// Fails only when the node, its project or the database cannot be reached. The object type is
// registered and its tables are checked before ReadRegisters, which queries the sample table among
// them.
bool TSampleMixer::LoadObjToMethod()
{
    m_PrjKnoten = ObjectAs<TKOMDB_Project>(KOMClass());
    m_Prj = m_PrjKnoten ? m_PrjKnoten->GetProjekt() : nullptr;
    m_DBObj = m_Prj ? m_Prj->Database() : nullptr;
    if (!m_DBObj)
        return false;
    const QString type = MixedSampleObjectType.toString();
    m_Prj->PROJECT_RegisterLocType(type, nullptr, false);
    m_DBObj->TABLES_CheckObjectTypeLOCTables(type);
    ReadRegisters();
    ListMixedSamples(0);
    return true;
}

// Rebuilds all three caches from the database. They are plain copies, so a change to the stored
// objects or samples shows up here only after another call or a matching change by hand, as in
// DeleteMixedSample.
void TSampleMixer::ReadRegisters()
{
    using namespace Meth_DBSampleMixer_impl;
    m_LocReg.clear();
    m_LocRegMix.clear();
    m_PrbReg.clear();
    const QString prjID = m_Prj->ProjectID();
    QSqlQuery objects = RunBound(*m_DBObj,
                                 u"SELECT LOCID, LONGNAME, SHORTNAME, LOCTYPE FROM "_s +
                                     m_DBObj->KDO_GetPrjTabName(u"LOC_LOCREG"_s).trimmed() +
                                     u" WHERE PRJ_ID = ? ORDER BY LOCID"_s,
                                 {prjID});
    // The value indexes follow the column order of the SELECT, and the initialiser follows the
    // member order of the struct; a new column has to be fitted into both. The sample loop below
    // depends on its order in the same way.
    while (objects.next()) {
        const TMixedSampleObject object{objects.value(0).toInt(), objects.value(1).toString(),
                                        objects.value(2).toString()};
        // Objects are split by type, ignoring case: mixed samples go to the left list, while the
        // others serve for the sample texts and the selection dialog.
        if (objects.value(3).toString().compare(MixedSampleObjectType, Qt::CaseInsensitive) == 0)
            m_LocRegMix.append(object);
        else
            m_LocReg.append(object);
    }
    QSqlQuery samples = RunBound(*m_DBObj,
                                 u"SELECT INVID, INVNAME, PART, STATUS, LOCID, INVZBEG, INVZEND FROM "_s +
                                     m_DBObj->KDO_GetPrjTabName(u"LOC_"_s + MixedSampleTable.toString()).trimmed() +
                                     u" WHERE PRJ_ID = ?"_s,
                                 {prjID});
    while (samples.next())
        m_PrbReg.append({samples.value(0).toString(), samples.value(1).toString(), samples.value(2).toString(),
                         samples.value(3).toString(), samples.value(4).toInt(), samples.value(5).toString(),
                         samples.value(6).toString()});
}

void TSampleMixer::ListMixedSamples(int Select)
{
    LBx_MixedSamples->clear();
    for (const TMixedSampleObject& object : m_LocRegMix)
        LBx_MixedSamples->addItem(object.LONGNAME);
    // Select may lie past the end, for instance after the last entry was deleted: with two entries
    // left, Select 2 becomes row 1. An empty list is left out because its upper bound would be -1,
    // below the lower one.
    if (LBx_MixedSamples->count() > 0)
        LBx_MixedSamples->setCurrentRow(qBound(0, Select, LBx_MixedSamples->count() - 1));
    // Called directly because setCurrentRow does not emit itemClicked, the signal connected to
    // this method. With an empty list it clears the right side and drops the loaded object.
    ShowMixedSample();
}

// Derives the buttons from the lists and m_LocObj, so it has to run after each change to them. The
// delete button for samples depends on the count alone; DeleteSample checks for a current item
// itself.
void TSampleMixer::SetButtonStates()
{
    Btn_DeleteMixedSample->setEnabled(LBx_MixedSamples->count() > 0);
    Btn_AddSample->setEnabled(m_LocObj != nullptr);
    Btn_DeleteSample->setEnabled(LBx_Samples->count() > 0);
}

// Replaces m_LocObj by a newly loaded object for the current row. The old one is released first,
// so without a valid row m_LocObj stays null and adding samples is disabled.
void TSampleMixer::ShowMixedSample()
{
    LBx_Samples->clear();
    m_LocObj.reset();
    const int row = LBx_MixedSamples->currentRow();
    if (row >= 0 && row < m_LocRegMix.size()) {
        m_LocObj = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        m_Prj->OBJECT_LoadByID(*m_LocObj, qint16(m_LocRegMix.at(row).LOCID), TLTO_TabSet(), TLTO_TabSet());
        // A mixed sample without a member table simply shows an empty list; AddSamples creates the
        // table when it is first needed.
        if (const TKClass_Table* members = m_LocObj->TABLES_FindTable(MixedSampleMemberTable.toString())) {
            for (qsizetype i = 0; i < members->GetRecordCount(); ++i) {
                const QString invid = members->GetRecord(i)->GetValue(u"MEMBER"_s);
                // Starts with the bare INVID, so a member that is not found in the sample register
                // still gets a row and can be removed.
                TMixedSampleRow sample{invid, {}, {}, {}, 0, {}, {}};
                for (const TMixedSampleRow& registered : m_PrbReg) {
                    if (registered.INVID == invid) {
                        sample = registered;
                        break;
                    }
                }
                auto* item = new QListWidgetItem(MixedSampleText(sample, m_LocReg));
                item->setData(Qt::UserRole, invid);
                LBx_Samples->addItem(item);
            }
        }
    }
    SetButtonStates();
}

// Builds the object in memory with one sample record, imports it into the project and then reads
// everything again. An exception at any step is reported and the window stays open.
void TSampleMixer::AddMixedSample()
{
    try {
        QStringList shortNames;
        for (const TMixedSampleObject& object : m_LocRegMix)
            shortNames.append(object.SHORTNAME);
        // The number is derived from the short names in use, so m_LocRegMix has to be current at
        // this point. The short and long names are both formed from it.
        const qint32 number = NextMixedSampleNumber(shortNames);
        const QString type = MixedSampleObjectType.toString();
        const qint16 locID = m_Prj->OBJECT_GetFirstFreeID();
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->RUNTIME_InitialisationNewInProject(m_Prj, locID, m_Prj->DatabaseOTD(), type);
        TKClass_Table* samples = object->TABLES_FindTable(MixedSampleTable.toString());
        if (!samples)
            samples = object->TABLES_CreateObjectTable(MixedSampleTable.toString());
        const QString longName = MixedSampleLongName(number);
        if (samples) {
            TKClass_Record* record = samples->AppendObjectRecord(true);
            record->SetValueByFieldName(u"INVID"_s, MixedSampleINVID(m_Prj->ProjectID(), locID));
            record->SetValueByFieldName(u"INVNAME"_s, longName);
            record->SetValueByFieldName(u"PART"_s, MixedSamplePart.toString());
        }
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, MixedSampleShortName(number), true, false);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, longName, true, false);
        // The sample table has its record by now and survives this call. Empty tables are removed
        // before the update status is set, so neither that step nor the import deals with them.
        object->TABLES_RemoveEmptyTables();
        object->TABLES_SetAllUpdStatus();
        m_Prj->OBJECT_Import(locID, *object, 0, {}, longName);
        if (m_PrjKnoten)
            m_PrjKnoten->CheckForNewLTP(type);
        // The object built here is a local and is not kept for display. The import added to the
        // registers, so they are read again before the list is filled, and ShowMixedSample loads
        // the selected entry from the project.
        ReadRegisters();
        ListMixedSamples(int(m_LocRegMix.size()) - 1);
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TSampleMixer::DeleteMixedSample()
{
    using namespace Meth_DBSampleMixer_impl;
    const int row = LBx_MixedSamples->currentRow();
    if (!m_LocObj || row < 0 || row >= m_LocRegMix.size())
        return;
    if (MsgBoxFmtResAsk(kMsgDeleteQuestion, {m_LocObj->GENDATA_GetLongName()}, kMsgQueryCaption,
                        TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    try {
        m_Prj->OBJECT_DeleteObject(qint16(m_LocRegMix.at(row).LOCID), doopt_CheckRemoveObjectFromGroups);
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    // Reached only after a successful deletion; a failure returns above with the list unchanged.
    // The entry must go before the list is rebuilt, since rows and indexes have to agree. The same
    // row is then selected again, which is now the following entry.
    m_LocRegMix.removeAt(row);
    ListMixedSamples(row);
}

void TSampleMixer::AddSamples()
{
    if (!m_LocObj)
        return;
    QStringList members;
    for (int i = 0; i < LBx_Samples->count(); ++i)
        members.append(LBx_Samples->item(i)->data(Qt::UserRole).toString());
    // The deleter releases the form through its own Free, on each way out of the method, instead
    // of a plain delete.
    std::unique_ptr<TDlgSamplesSelect, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TDlgSamplesSelect>(this), [](TKolvexSubForm* form) { form->Free(); });
    dialog->SampleRegister = m_PrbReg;
    dialog->ObjectRegister = m_LocReg;
    // Hands over the present members as exclusions, and below the PART value that AddMixedSample
    // writes, which marks the mixed samples themselves.
    dialog->Excluded = members;
    dialog->ExclusionField = u"PART"_s;
    dialog->ExclusionContent = MixedSamplePart.toString();
    dialog->MoveToPosition(mapToGlobal(rect().center()), ewpt_Center);
    const bool chosen = dialog->ShowModal() == mrOk;
    // Copied out because the list belongs to the dialog, which is released on the next line.
    const QList<TMixedSampleRow> rows = dialog->Chosen;
    dialog.reset();
    if (!chosen || rows.isEmpty())
        return;
    try {
        TKClass_Table* table = m_LocObj->TABLES_FindTable(MixedSampleMemberTable.toString());
        if (!table)
            table = m_LocObj->TABLES_CreateObjectTable(MixedSampleMemberTable.toString());
        if (!table)
            return;
        // Each chosen sample gets a record in the member table and an item in the list, so the
        // list is extended in place without loading the object again. The whole selection is saved
        // once after the loop.
        for (const TMixedSampleRow& row : rows) {
            table->AppendObjectRecord(true)->SetValueByFieldName(u"MEMBER"_s, row.INVID);
            auto* item = new QListWidgetItem(MixedSampleText(row, m_LocReg));
            item->setData(Qt::UserRole, row.INVID);
            LBx_Samples->addItem(item);
        }
        m_LocObj->TABLES_CalculateUpdated();
        m_Prj->OBJECT_Save(*m_LocObj, {});
    } catch (...) {
        HandleCurrentException(this);
    }
    SetButtonStates();
}

// Removes the current sample from the mixed sample only; its own register entry is not touched.
void TSampleMixer::DeleteSample()
{
    const QListWidgetItem* item = LBx_Samples->currentItem();
    TKClass_Table* table = m_LocObj ? m_LocObj->TABLES_FindTable(MixedSampleMemberTable.toString()) : nullptr;
    if (!item || !table)
        return;
    const QString invid = item->data(Qt::UserRole).toString();
    try {
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
            // The record is searched by INVID because the sorted list has its own order. Leaving
            // the loop after the deletion avoids going on with shifted indexes; if an INVID were
            // listed twice, one of its two records would remain.
            if (table->GetRecord(i)->GetValue(u"MEMBER"_s) == invid) {
                table->DeleteRecord(i);
                break;
            }
        }
        m_LocObj->TABLES_CalculateUpdated();
        m_Prj->OBJECT_Save(*m_LocObj, {});
    } catch (...) {
        HandleCurrentException(this);
    }
    // Runs after a failure as well: the object is loaded again, so the list and m_LocObj drop a
    // deletion that was not stored.
    ShowMixedSample();
}
