/*
 * Writes edited boreholes back into an archive database, one source object at a time, by rules
 * that depend on the import mode. The constructor derives the mode from configuration switches;
 * the mode then fixes the visible options, the tables to load, the key that finds the archive
 * object and the tables copied. RunStarts freezes the radio buttons into flags that UpdateObject
 * reads. UpdateObject needs exactly one archive hit, merges into that loaded object in memory,
 * saves it and then copies measurements and documents if chosen. Layer descriptions are either
 * replaced or handed to AppendLayerVersion as a further version.
 */
#include "exchange/commands/TMeth_GRASK_ImportExtData.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/CustomerProtocolTime.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TMeth_GRASK_ImportExtData_impl {
namespace {

// Title of the questions UpdateObject asks before it replaces existing layers.
constexpr quint16 kMsgCaption = 9114;

} // namespace
} // namespace TMeth_GRASK_ImportExtData_impl

namespace graskimpl = TMeth_GRASK_ImportExtData_impl;

// The four radio buttons form two independent pairs, because Qt makes radio buttons exclusive
// among those with the same parent: ask and automatic sit in the group box, replace and append in
// the inner widget. Under one common parent only one of the four could be checked at a time.
TMeth_GRASK_ImportExtData::TMeth_GRASK_ImportExtData(QWidget* owner)
    : TKolvexArchiveUpdateForm(owner)
{
    setObjectName(u"Meth_GRASK_ImportExtData"_s);
    GBOptions = new QGroupBox(this);
    LBExisting = new QLabel(GBOptions);
    LBExisting->setWordWrap(true);
    RBAsk = new QRadioButton(GBOptions);
    RBAsk->setObjectName(u"RBAsk"_s);
    RBAuto = new QRadioButton(GBOptions);
    RBAuto->setObjectName(u"RBAuto"_s);
    RBAuto->setChecked(true);
    auto* actions = new QWidget(GBOptions);
    RBReplace = new QRadioButton(actions);
    RBReplace->setObjectName(u"RBReplace"_s);
    RBAppend = new QRadioButton(actions);
    RBAppend->setObjectName(u"RBAppend"_s);
    auto* actionLayout = new QVBoxLayout(actions);
    actionLayout->setContentsMargins(20, 0, 0, 0);
    actionLayout->addWidget(RBReplace);
    actionLayout->addWidget(RBAppend);
    CBMeasurements = new QCheckBox(GBOptions);
    CBMeasurements->setObjectName(u"CBMeasurements"_s);
    auto* group = new QVBoxLayout(GBOptions);
    group->addWidget(LBExisting);
    group->addWidget(RBAsk);
    group->addWidget(RBAuto);
    group->addWidget(actions);
    group->addWidget(CBMeasurements);
    CBDocuments = new QCheckBox(this);
    CBDocuments->setObjectName(u"CBDocuments"_s);
    CBDocuments->setEnabled(false);
    OptionsLayout->addWidget(GBOptions);
    OptionsLayout->addWidget(CBDocuments);
    // Replace or append can be picked only while automatic is on. RBAuto is already checked at
    // this point, which matches the enabled state a new widget starts with.
    connect(RBAuto, &QRadioButton::toggled, actions, &QWidget::setEnabled);
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* f = config ? config->ConfigSpecialFunctions() : nullptr;
    // Without a configuration the mode is midGRASK. ApplyMode has to come last, since it needs
    // both the mode and the finished controls.
    m_ImportMode = f ? ModeOfSwitches(f->NetworkDULP(), f->NetworkVRIM(), f->NetworkFESK(), f->NetworkDOSVB())
                     : midGRASK;
    ApplyMode();
}

// Later tests overwrite earlier ones: VRIM and DOSVB together give midDOSV, DULP and FESK together
// give midFESK. With no switch on, the result is midGRASK, the same as for DULP alone.
TModeImport TMeth_GRASK_ImportExtData::ModeOfSwitches(bool DULP, bool VRIM, bool FESK, bool DOSVB)
{
    TModeImport mode = midGRASK;
    if (DULP)
        mode = midGRASK;
    if (VRIM)
        mode = midVRIM;
    if (FESK)
        mode = midFESK;
    if (DOSVB)
        mode = midDOSV;
    return mode;
}

// Pairs the key field with the archive table that is searched for it; only midVRIM has a key that
// is not numeric. A new mode without its own case would silently take the midGRASK key.
TMeth_GRASK_ImportExtData::TModeKey TMeth_GRASK_ImportExtData::KeyOfMode(TModeImport Mode)
{
    switch (Mode) {
    case midVRIM:
        return {u"SHORTNAME"_s, u"LOC_S3STAMM"_s, false};
    case midFESK:
        return {u"ARNUM"_s, u"LOC_S3STAMM"_s, true};
    case midDOSV:
        return {u"GA_IDENT"_s, u"LOC_PRA2STAM"_s, true};
    case midGRASK:
    default:
        return {u"T_ID"_s, u"LOC_PMVTITBA"_s, true};
    }
}

// A count of 0 gives ERST, 1 gives SV02 and 9 gives SV010. The suffix is one above the count
// because the title rows are counted before the new one is added.
QString TMeth_GRASK_ImportExtData::VersionName(qint32 Count)
{
    // "SV0" + (n + 1) also beyond 9, as stored data have it.
    return Count > 0 ? u"SV0"_s + QString::number(Count + 1) : u"ERST"_s;
}

// Preselects the action for the mode. In midGRASK replace is the only choice left; midVRIM and
// midFESK start with append but keep both. The document box is shown only for midDOSV, and
// UpdateObject relies on that visibility.
void TMeth_GRASK_ImportExtData::ApplyMode()
{
    switch (m_ImportMode) {
    case midGRASK:
        RBReplace->setChecked(true);
        RBAppend->hide();
        CBDocuments->hide();
        break;
    case midVRIM:
    case midFESK:
        RBAppend->setChecked(true);
        CBDocuments->hide();
        break;
    case midDOSV:
        RBAppend->setChecked(true);
        CBDocuments->show();
        CBDocuments->setEnabled(true);
        break;
    }
}

void TMeth_GRASK_ImportExtData::SetControlResources()
{
    TKolvexArchiveUpdateForm::SetControlResources();
    LBHelp->setText(GetResMessage(9115));
    GBOptions->setTitle(GetResMessage(1545));
    LBExisting->setText(GetResMessage(9229));
    RBAsk->setText(GetResMessage(9230));
    RBAuto->setText(GetResMessage(9231));
    RBReplace->setText(GetResMessage(9232));
    RBAppend->setText(GetResMessage(9233));
    CBMeasurements->setText(GetResMessage(7374));
    CBDocuments->setText(GetResMessage(2968));
}

// SelectedNode is read only after the base class has accepted the node. A node without a
// TKOMDB_Database behind it is refused.
bool TMeth_GRASK_ImportExtData::TakeCustomerNode()
{
    if (!TKolvexArchiveUpdateForm::TakeCustomerNode())
        return false;
    m_SrcDB = ObjectAs<TKOMDB_Database>(SelectedNode->GetDataBaseKnoten());
    return m_SrcDB != nullptr;
}

QStringList TMeth_GRASK_ImportExtData::HeaderLines(const QString& DatabaseName) const
{
    return {GetResMessageFmt(9220, {CustomerProtocolNow()}), GetResMessageFmt(9221, {DatabaseName})};
}

TLTO_TabSet TMeth_GRASK_ImportExtData::SourceTables() const
{
    TLTO_TabSet tables;
    for (const int type : {1, 2, 16, 18, 19})
        tables.set(type);
    // The common set is widened for midDOSV, the mode for which UpdateObject copies the most
    // tables.
    if (m_ImportMode == midDOSV) {
        tables.set(6);
        tables.set(8);
    }
    return tables;
}

// Takes the button states over once, so later clicks do not change how objects are handled until
// the next call.
void TMeth_GRASK_ImportExtData::RunStarts()
{
    m_ActionAsk = RBAsk->isChecked();
    m_SVChange = RBReplace->isChecked();
}

// Adds one version made of the source's first title row and all its layer rows; the archive's
// existing rows stay. Title and layers belong together through the same name and number. With two
// titles in the archive, the new rows get the name SV03 and the number 2. Nothing is saved here;
// UpdateObject does that afterwards.
void TMeth_GRASK_ImportExtData::AppendLayerVersion(TKClass_KolvexObject& Archived, const TKClass_KolvexObject& Source)
{
    TKClass_Table* titles = Archived.TABLES_TableNeeded(u"S3SCHTIT"_s);
    TKClass_Table* layers = Archived.TABLES_TableNeeded(u"S3SCHDAT"_s);
    const TKClass_Table* sourceTitles = Source.TABLES_FindTable(u"S3SCHTIT"_s);
    const TKClass_Table* sourceLayers = Source.TABLES_FindTable(u"S3SCHDAT"_s);
    if (!titles || !layers)
        return;
    // 1.
    const qint32 count = qint32(titles->GetRecordCount());
    const QString name = VersionName(count);
    // The number is the old count, so it lies one below the suffix of the name, and a first
    // version gets 0.
    const QString number = QString::number(count);
    // 2. The lowest record id not yet used in the archive table.
    if (sourceTitles && sourceTitles->GetRecordCount() > 0) {
        const qint32 id = titles->GetTableData()->RecordIDs_GetFreeRecordID();
        TKClass_Record* title = titles->AppendRecord();
        title->AssignValues(sourceTitles->GetRecord(0));
        title->RecordID = id;
        // Set after AssignValues, which would otherwise bring back the name and number of the
        // source row.
        title->SetValue(11, name);
        title->SetValue(2, number);
        title->SetRecordState(trst_new);
    }
    // 3. Each id from the table's free-id service after its append.
    for (qsizetype i = 0; sourceLayers && i < sourceLayers->GetRecordCount(); ++i) {
        TKClass_Record* layer = layers->AppendRecord();
        layer->AssignValues(sourceLayers->GetRecord(i));
        layer->RecordID = layers->GetTableData()->RecordIDs_GetFreeRecordID();
        layer->SetValue(18, name);
        layer->SetValue(2, number);
        layer->SetRecordState(trst_new);
    }
    titles->GetTableData()->WasUpdateC = true;
    layers->GetTableData()->WasUpdateC = true;
}

// Handles one source object. Each refusal writes its reason to the protocol and returns before
// anything is saved to the archive or copied along.
void TMeth_GRASK_ImportExtData::UpdateObject(TKClass_DatabaseProject& Source, TKClass_KolvexObject& Object,
                                             const QString&)
{
    using namespace TMeth_GRASK_ImportExtData_impl;
    const TModeKey mode = KeyOfMode(m_ImportMode);
    const QString key = Object.GENDATA_GetFieldContent(mode.KeyField).trimmed();
    Protocol().Add(mode.KeyField + u": "_s + key + u"  ("_s + Object.GENDATA_GetLongName() + u')');
    if (key.isEmpty()) {
        Write(GetResMessageFmt(9226, {mode.KeyField}));
        return;
    }
    const TArchiveKeyHits hits = FindArchiveObjects(mode.MasterTable, mode.KeyField, key, mode.Numeric);
    // Two or more hits leave the target ambiguous, so none is picked. No hit at all ends in the
    // branch for a failed load below and gets the same message.
    if (hits.Count > 1) {
        Protocol().Add(GetResMessageFmt(9227, {hits.Count, key}));
        Write(GetResMessage(9228));
        return;
    }
    TKOwned<TKClass_KolvexObject> archived = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_DatabaseProject* archive = hits.Count == 1 ? LoadArchiveObject(hits, *archived) : nullptr;
    if (!archive) {
        Write(GetResMessageFmt(9225, {key}));
        return;
    }
    const auto hasRows = [&archived](const QString& Table) {
        const TKClass_Table* table = archived->TABLES_FindTable(Table);
        return table && table->GetRecordCount() > 0;
    };
    const auto copy = [&](const QString& Table) { archived->TABLES_AssignDataByFieldName(&Object, Table, Table, nullptr); };
    switch (m_ImportMode) {
    case midGRASK: {
        archived->TABLES_AssignGENDATA(&Object);
        bool replace = true;
        // Only existing rows raise the question, and every result except mrNo replaces them.
        // Without a question the tables are replaced.
        if (hasRows(u"PMVSCHGE"_s) && m_ActionAsk)
            replace = MsgBoxAsk(GetResMessageFmt(9223, {archived->GENDATA_GetLongName(), key}), GetResMessage(kMsgCaption),
                                {mbYes, mbNo}, mbYes, mtConfirmation) != mrNo;
        if (replace) {
            for (const QString& table : {u"PMVSCHGE"_s, u"PMVSCHS3"_s, u"PMVGRWS3"_s})
                copy(table);
        }
        break;
    }
    case midVRIM:
    case midFESK: {
        archived->TABLES_AssignGENDATA(&Object);
        // The preset choice also decides in ask mode when the archive has no layers, because no
        // question is raised then. If the user is asked, only mrYes replaces; any other result
        // appends a version.
        bool replace = m_SVChange;
        if (hasRows(u"S3SCHDAT"_s) && m_ActionAsk)
            replace = MsgBoxAsk(GetResMessageFmt(9224, {archived->GENDATA_GetLongName(), key}), GetResMessage(kMsgCaption),
                                {mbYes, mbNo}, mbYes, mtConfirmation) == mrYes;
        if (replace) {
            copy(u"S3SCHTIT"_s);
            copy(u"S3SCHDAT"_s);
        } else {
            AppendLayerVersion(*archived, Object);
        }
        break;
    }
    case midDOSV: {
        // Only these five head fields are taken over, whereas the other modes assign the GENDATA
        // as a whole.
        for (const QString& field : {u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, u"ZCOORDE"_s, u"LONGNAME"_s})
            archived->GENDATA_SetFieldContent(field, Object.GENDATA_GetFieldContent(field), true, false);
        if (TKClass_Table* head = archived->TABLES_FindTable(u"PRA2STAM"_s))
            head->GetTableData()->WasUpdateC = true;
        copy(u"PRA2SVST"_s);
        copy(u"PRA2SVDA"_s);
        // The measuring points of the archive must all come back.
        Object.INVID_ChangeASBINVID(archive->ProjectID(), archived->GetLocID());
        // Has to run before PRA2FILT is overwritten, while the archive object still holds its own
        // measuring points. The return skips SaveArchiveObject, so the head fields and layer
        // tables already copied into the loaded object are not saved.
        if (!archived->WELL_CheckFilters(Object)) {
            Write(GetResMessage(9312) + u' ' + GetResMessage(9313));
            return;
        }
        copy(u"PRA2FILT"_s);
        copy(u"PRA2ROHR"_s);
        // The copied rows now belong to the archive object, so it gets the same project and
        // location ids that were applied to the source object above.
        archived->INVID_ChangeASBINVID(archive->ProjectID(), archived->GetLocID());
        copy(u"PRA2GRDW"_s);
        break;
    }
    }
    SaveArchiveObject(*archive, *archived);
    Write(GetResMessage(9222));
    TPJO_Database& sourceDatabase = *Source.Database();
    TPJO_Database& archiveDatabase = *archive->Database();
    if (CBMeasurements->isChecked()) {
        KolvexInteraction().SetActionResInc(2441);
        sourceDatabase.MEASUREMENTS_CopyObject(archiveDatabase, Object.GetObjectDescriptor(), Source.ProjectID(),
                                               archive->ProjectID(), Object.GetLocID(), archived->GetLocID());
    }
    // The box is hidden outside midDOSV, so the visibility test also limits documents to that
    // mode. Both databases must be able to use documents; otherwise the step is skipped without a
    // protocol entry.
    if (CBDocuments->isVisible() && CBDocuments->isChecked() && sourceDatabase.DOCUMENTS_CanUse() &&
        archiveDatabase.DOCUMENTS_CanUse())
        sourceDatabase.DOCUMENTS_CopyADCs(archiveDatabase, Source.ProjectParams(), archive->ProjectParams(),
                                          Object.GetLocID(), archived->GetLocID(), 0);
}
