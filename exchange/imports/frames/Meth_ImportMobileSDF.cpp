/*
 * Copies the completed objects of a source database file into the project database of a tree node
 * and offers a small form to choose that file. The chosen file and the start parameters both lead
 * to DoImport, which opens the source, passes its projects one by one through ImportProjects to
 * ImportProject, then closes the source, refreshes the node and shows the log. DatabaseNode and
 * m_FileName must be set before DoImport, which otherwise returns at once. The open source in
 * SDFDataBase, the target in CurrentDatabase and the state of the delete checkbox are shared
 * through members and not passed along.
 */
#include "exchange/imports/frames/Meth_ImportMobileSDF.h"

#include "exchange/imports/frames/ImportFormParts.h"

#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/PJ_TC_MesShared.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace Meth_ImportMobileSDF_impl {
namespace {

// These ids are resolved through MessageText, or handed as numbers to the log, the action scope
// and EKolvexError.
constexpr quint16 kMsgCaption = 8356;
constexpr quint16 kMsgHint = 8357;
constexpr quint16 kMsgSelectFile = 8358;
constexpr quint16 kMsgDeleteSource = 8359;
constexpr quint16 kMsgNothingImported = 8360;
constexpr quint16 kMsgNoFile = 8361;
constexpr quint16 kMsgUpdateObject = 8362;
constexpr quint16 kMsgStartImport = 8367;
constexpr quint16 kMsgOverwrite = 8376;
constexpr quint16 kMsgNotCopied = 8377;
constexpr quint16 kMsgFileFilter = 8355;
constexpr quint16 kMsgSQLiteFilter = 4193;
constexpr quint16 kMsgOptions = 1367;
constexpr quint16 kMsgImport = 7560;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgFileMissing = 3692;
constexpr quint16 kMsgError = 2787;
constexpr quint16 kMsgNoDatabase = 7659;
constexpr quint16 kMsgDatabaseNotFound = 2465;
constexpr quint16 kMsgProjectNotFound = 2466;
constexpr quint16 kMsgTargetDatabase = 2361;
constexpr quint16 kMsgImportAction = 6510;
constexpr quint16 kMsgCreateProject = 2006;
constexpr quint16 kMsgWarning = 6291;
constexpr quint16 kMsgCreateObject = 3330;
constexpr quint16 kMsgDeleteObject = 2331;
constexpr quint16 kMsgCancelled = 7812;
constexpr quint16 kMsgProtocol = 6634;
constexpr quint16 kMsgLogFilter = 2773;
constexpr qint32 kHelpTopic = 8487;
const QString kRegKey = u"MobileSDF"_s;
const QString kSourceName = u"KOLVEX_Import"_s;
// The general data of the mobile objects and their completion flag.
const QString kGeneralData = u"LOC_UXBOTITL"_s;
// Compared with the bound text "1" in readObjects; rows with another value are left out of the
// import.
const QString kCompleted = u"BH_COMPLET"_s;

QString colon(quint16 MessageId)
{
    return MessageText(MessageId) + u':';
}

// LocID is 16 bits wide, and the value -1 is kept free to mean "not found" in findByShortName.
struct TObjectRow {
    qint16 LocID = 0;
    QString ShortName;
};

// "LOCID,SHORTNAME" of the project's general data, the values bound; none when the database
// has no such table.
QList<TObjectRow> readObjects(TPJO_Database& Database, const TKClass_DatabaseProject& Project, bool CompletedOnly)
{
    QList<TObjectRow> rows;
    if (!Database.TableInDBExists(Database.KDO_GetPrjTabName(kGeneralData)))
        return rows;
    // The position in values must match the number given to BoundParam: the project id is 0 and
    // the completion flag is 1. The loop below sets value i under kBoundParamBase + i, so a
    // further condition needs its placeholder and its value added in the same order.
    QString sql = u"SELECT LOCID,SHORTNAME FROM "_s + Project.SQL_GetTableName(kGeneralData) + u" WHERE (PRJ_ID = "_s +
                  TKDOBASDatabase::BoundParam(0) + u')';
    QStringList values{Project.ProjectID()};
    if (CompletedOnly) {
        sql += u" AND ("_s + kCompleted + u" = "_s + TKDOBASDatabase::BoundParam(1) + u')';
        values.append(u"1"_s);
    }
    // The order also decides between duplicates: findByShortName takes the first match, which is
    // thus the row with the lowest LOCID.
    sql += u" ORDER BY LOCID"_s;
    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->SQLCmd = sql;
    command->ExtendTabDef = true;
    command->ReadColumns = -1;
    command->RecIDField = -1;
    TKDO_DF_DataRecord* parameters = command->DataRecords->Add(new TKDO_DF_DataRecord());
    for (qsizetype i = 0; i < values.size(); ++i)
        parameters->SetValue(TKDOBASDatabase::kBoundParamBase + qint32(i), values.at(i));
    Database.KDO_ReadCommandSet(set);
    const TKDO_DF_DataRecords& records = *command->DataRecords;
    // Columns are read by their position in the SELECT, 0 for LOCID and 1 for SHORTNAME, so
    // changing the column list means changing these indexes too.
    for (qsizetype i = 0; i < records.Count(); ++i)
        rows.append({qint16(records.Record(i)->GetIntValue(0)), records.Record(i)->GetStringValue(1)});
    return rows;
}

// The comparison is exact and case-sensitive, so "B1" does not match "b1". An id of 0 counts as
// found, which is why callers test for >= 0 and not for a nonzero result.
qint16 findByShortName(const QList<TObjectRow>& Rows, const QString& ShortName)
{
    for (const TObjectRow& row : Rows) {
        if (row.ShortName == ShortName)
            return row.LocID;
    }
    return -1;
}

} // namespace
} // namespace Meth_ImportMobileSDF_impl

namespace sdfimpl = Meth_ImportMobileSDF_impl;

// Only builds the widgets and their connections; the texts come later from SetControlResources.
// The widgets belong to the form through their Qt parents and need no delete.
TImportMobileSDF::TImportMobileSDF(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"ImportMobileSDF"_s);
    resize(480, 220);
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(this);
    // No member keeps this label, so SetControlResources finds it again by this object name; the
    // two strings must stay equal.
    hint->setObjectName(u"LBHint"_s);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* fileRow = new QHBoxLayout();
    lbl_Top1 = new QLabel(this);
    lbl_Top1->setObjectName(u"lbl_Top1"_s);
    lbl_FileOpen = new QLabel(this);
    lbl_FileOpen->setObjectName(u"lbl_FileOpen"_s);
    SpeedSelDir = new QToolButton(this);
    SpeedSelDir->setObjectName(u"SpeedSelDir"_s);
    SpeedSelDir->setText(u"..."_s);
    fileRow->addWidget(lbl_Top1);
    fileRow->addWidget(lbl_FileOpen, 1);
    fileRow->addWidget(SpeedSelDir);
    layout->addLayout(fileRow);
    grp_2 = new QGroupBox(this);
    grp_2->setObjectName(u"grp_2"_s);
    auto* options = new QVBoxLayout(grp_2);
    cbx_DeleteSource = new QCheckBox(grp_2);
    cbx_DeleteSource->setObjectName(u"cbx_DeleteSource"_s);
    options->addWidget(cbx_DeleteSource);
    layout->addWidget(grp_2);
    layout->addStretch(1);
    // The three button members are null until this call has filled them, so the connections to
    // them must come after it.
    layout->addLayout(ImportButtonRow(this, ButtonOK, ButtonCancel, ButtonHelp));
    connect(SpeedSelDir, &QToolButton::clicked, this, [this] { CallGuarded(this, [this] { SpeedSelDirClick(); }); });
    // The button only ends the dialog with mrOk; the import itself is started from ExecuteModalOK.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (!m_FileName.isEmpty())
            SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TImportMobileSDF::~TImportMobileSDF()
{
    CloseSource();
}

void TImportMobileSDF::SetControlResources()
{
    using namespace sdfimpl;
    setWindowTitle(MessageText(kMsgCaption));
    if (auto* hint = findChild<QLabel*>(u"LBHint"_s))
        hint->setText(MessageText(kMsgHint));
    lbl_Top1->setText(colon(kMsgSelectFile));
    SpeedSelDir->setToolTip(MessageText(kMsgSelectFile));
    grp_2->setTitle(colon(kMsgOptions));
    cbx_DeleteSource->setText(MessageText(kMsgDeleteSource));
    ButtonOK->setText(MessageText(kMsgImport));
    ButtonCancel->setText(MessageText(kMsgClose));
    ButtonHelp->setText(MessageText(kMsgHelp));
    // The ampersand marks the keyboard shortcut in a button text and would show up literally in a
    // tooltip, so "&Import" becomes "Import" there. The button's own text is unchanged because
    // text() returns a copy.
    for (QPushButton* button : {ButtonOK, ButtonCancel, ButtonHelp})
        button->setToolTip(button->text().remove(u'&'));
    SetControls();
}

void TImportMobileSDF::CreateMethodObjects()
{
    m_FileName.clear();
    m_SourceDataBase.clear();
    CurrentDatabase = nullptr;
    DatabaseNode = nullptr;
}

// Leaves DatabaseNode and CurrentDatabase either both set or both null: a node without a project
// database is dropped again, and the result is false.
bool TImportMobileSDF::LoadObjToMethod()
{
    DatabaseNode = ObjectAs<TKOMDB_Database>(KOMClass());
    CurrentDatabase = DatabaseNode ? DatabaseNode->GetPPJO_Database() : nullptr;
    if (!CurrentDatabase)
        DatabaseNode = nullptr;
    SetControls();
    return CurrentDatabase != nullptr;
}

// A null pointer or a property of another type fails the cast and leaves COMParams as it was.
void TImportMobileSDF::AssignStartParams(TKBaseObject* Params)
{
    if (const auto* text = dynamic_cast<const TK_PropertyString*>(Params))
        COMParams = text->Value;
}

void TImportMobileSDF::InitAfterShow()
{
    SetControls();
}

// A non-empty COMParams is the one sign of a run with parameters; ExecuteModalOK and DoImport test
// the same string to choose the path and to decide on saving the log.
bool TImportMobileSDF::ExecuteWithoutShow()
{
    return !COMParams.isEmpty();
}

void TImportMobileSDF::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!COMParams.isEmpty())
        RunFromParams();
    else if (!m_FileName.isEmpty())
        DoImport();
}

void TImportMobileSDF::SetControls()
{
    using namespace sdfimpl;
    lbl_FileOpen->setText(m_FileName.isEmpty() ? MessageText(kMsgNoFile) : m_FileName);
    ButtonOK->setEnabled(!m_FileName.isEmpty() && CurrentDatabase);
}

void TImportMobileSDF::SpeedSelDirClick()
{
    using namespace sdfimpl;
    TStringList filters;
    filters.Add(MessageText(kMsgFileFilter));
    filters.Add(MessageText(kMsgSQLiteFilter));
    // The dialog works on a copy, so cancelling it keeps the file chosen earlier.
    QString fileName = m_FileName;
    if (!EFO_OpenFileDialogList(filters, fileName, kRegKey))
        return;
    m_FileName = fileName;
    SetControls();
}

// Checks file, database name and database in this order and stops with a message at the first that
// fails, before DatabaseNode and CurrentDatabase are changed. These checks end the run without any
// log.
void TImportMobileSDF::RunFromParams()
{
    using namespace sdfimpl;
    IKolvexInteraction& interaction = KolvexInteraction();
    TExtMemIniFile ini;
    ini.SetStringsFromString(COMParams);
    m_FileName = ini.ReadString(u"Params"_s, u"FileName"_s, QString());
    m_SourceDataBase = ini.ReadString(u"Params"_s, u"Database"_s, QString());
    // isFile is also false for a folder, so a path to an existing directory is reported as
    // missing.
    if (m_FileName.isEmpty() || !QFileInfo(m_FileName).isFile()) {
        interaction.Inform(FormatMessagePattern(MessageText(kMsgFileMissing), {m_FileName}), MessageText(kMsgError),
                           mtError);
        return;
    }
    if (m_SourceDataBase.isEmpty()) {
        interaction.Inform(MessageText(kMsgNoDatabase), MessageText(kMsgError), mtError);
        return;
    }
    // The import goes into the database the parameters name, the one the question names.
    TKOMDB_Database* named = KOMDB_Databases ? KOMDB_Databases->FindDatabaseByName(m_SourceDataBase) : nullptr;
    if (!named || !named->GetPPJO_Database()) {
        interaction.Inform(FormatMessagePattern(MessageText(kMsgDatabaseNotFound), {m_SourceDataBase}),
                           MessageText(kMsgError), mtError);
        return;
    }
    DatabaseNode = named;
    CurrentDatabase = named->GetPPJO_Database();
    // No is the default answer, and every result other than mrYes ends the run with nothing
    // imported.
    if (interaction.Ask(FormatMessagePattern(MessageText(kMsgStartImport), {m_SourceDataBase}),
                        MessageText(kMsgCaption), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // ImportProject reads this checkbox, so a run with parameters deletes each source object once
    // it has been copied, without a separate choice by the user.
    cbx_DeleteSource->setChecked(true);
    DoImport();
}

void TImportMobileSDF::CloseSource()
{
    if (!SDFDataBase)
        return;
    // Moving the pointer out first leaves SDFDataBase null even if closing throws, and the
    // database object is destroyed at the end of this function. A std::exception is swallowed
    // because the destructor also calls this, where an escaping exception would end the program.
    std::unique_ptr<TPJO_Database> database = std::move(SDFDataBase);
    try {
        database->KDO_CloseDataBase();
    } catch (const std::exception&) {
    }
}

void TImportMobileSDF::DoImport()
{
    using namespace sdfimpl;
    if (!DatabaseNode || m_FileName.isEmpty())
        return;
    TPTO_Protokoll log;
    // These two entries are the fixed head of the log; the check for "nothing imported" below
    // counts on exactly two, so another head line needs that limit raised.
    log.Add(colon(kMsgTargetDatabase) + u' ' + DatabaseNode->UserClassName());
    log.Add(QString());
    bool cancelled = false;
    // Taken before the tree is changed, so that the node can be looked up again after expanding
    // and refreshing instead of relying on the old pointer. Find may return null, hence the tests
    // after it.
    const TKOMNodeTrail trail(*DatabaseNode);
    try {
        if (!DatabaseNode->IsOpen()) {
            KOMExpandNode(*DatabaseNode);
            DatabaseNode = trail.Find<TKOMDB_Database>();
        }
        CurrentDatabase = DatabaseNode ? DatabaseNode->GetPPJO_Database() : nullptr;
        if (CurrentDatabase && CurrentDatabase->IsOpen()) {
            CloseSource();
            SDFDataBase = std::make_unique<TPJO_Database>(ADO_DataBase, kSourceName);
            SDFDataBase->KolvexOpen(true, m_FileName);
            if (SDFDataBase->IsOpen())
                cancelled = ImportProjects(log);
        }
    } catch (...) {
        // An error ends the remaining projects but not this method: the source is still closed,
        // the node refreshed and the log shown, with the objects committed so far listed in it.
        HandleCurrentException(this);
    }
    CloseSource();
    DatabaseNode = trail.Find<TKOMDB_Database>();
    if (DatabaseNode)
        DatabaseNode->Refresh(true, false);
    // Added before the count is tested, so a run cancelled with nothing copied has three entries
    // and is not also reported as having imported nothing.
    if (cancelled)
        log.Add(kMsgCancelled);
    if (log.GetCount() <= 2)
        log.Add(kMsgNothingImported);
    if (!COMParams.isEmpty()) {
        const QFileInfo file(m_FileName);
        // Only the last suffix is replaced: "D:/data/site.v2.sdf" gives "D:/data/site.v2.txt". A
        // failure to save is handled on its own, so the log is still shown.
        log.SetSaveName(file.absolutePath() + u'/' + file.completeBaseName() + u".txt"_s);
        try {
            log.SaveToFile();
        } catch (...) {
            HandleCurrentException(this);
        }
    }
    log.Show(MessageText(kMsgProtocol), MessageText(kMsgProtocol), MessageText(kMsgLogFilter), 600, 800, false);
}

bool TImportMobileSDF::ImportProjects(TPTO_Protokoll& Log)
{
    using namespace sdfimpl;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKOwned<TKClass_ProjectList> projects = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    SDFDataBase->PRJMAN_ReadProjectList(*projects, true, true);
    TKActionScope action(kMsgImportAction, qint32(projects->Count()), kdaOpt_AllowCancel);
    // Cancelling inside ImportProject only leaves its object loop; this condition then stops the
    // remaining projects as well.
    for (qsizetype i = 0; i < projects->Count() && !interaction.ActionCancelled(); ++i) {
        const TKClass_ProjectParams* params = projects->ProjectParams(i);
        if (!params)
            continue;
        interaction.SetActionTxtInc(params->PrjName());
        ImportProject(*params, Log);
    }
    return interaction.ActionCancelled();
}

void TImportMobileSDF::ImportProject(const TKClass_ProjectParams& Source, TPTO_Protokoll& Log)
{
    using namespace sdfimpl;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKOwned<TK_Kolvex> opened = TKClass_Databases::OpenTempProject(*SDFDataBase, Source);
    auto* source = ObjectAs<TKClass_DatabaseProject>(opened.get());
    if (!source)
        throw EKolvexError::CreateResFmt(kMsgProjectNotFound, {Source.PrjName()});
    // Read before the target is touched, so a source project without completed objects does not
    // create an empty project there. The list is a snapshot, so deleting source objects in the
    // loop below does not disturb it.
    const QList<TObjectRow> completed = readObjects(*SDFDataBase, *source, true);
    if (completed.isEmpty())
        return;

    // The target project of the same alias; an empty alias matches none.
    const QString alias = Source.PrjAlias();
    TKOMDB_Project* node = alias.isEmpty() ? nullptr : DatabaseNode->SearchProjektKnotenByAlias(alias);
    if (!node) {
        TKOwned<TKClass_DatabaseProject> created = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        created->ProjectParams()->AssignClass(&Source);
        created->ProjectParams()->SetPrjDatabaseName(CurrentDatabase->DatabaseName());
        created->SetDatabase(CurrentDatabase);
        // Under an id the target draws: the generated one, else the next free one.
        created->CREATE_Project(true);
        Log.Add(colon(kMsgCreateProject) + u' ' + created->ProjectName());
        node = DatabaseNode->AddProjektNode(*created->ProjectParams(), false);
    }
    if (!node)
        throw EKolvexError::CreateResFmt(kMsgProjectNotFound, {Source.PrjName()});
    const TKOMNodeTrail trail(*node);
    KOMExpandNode(*node);
    node = trail.Find<TKOMDB_Project>();
    TKClass_DatabaseProject* target = node ? node->GetProjekt() : nullptr;
    if (!target)
        throw EKolvexError::CreateResFmt(kMsgProjectNotFound, {Source.PrjName()});
    // Closes the target project on every way out of this method, including an exception. It refers
    // to trail and must be declared after it, so that it is destroyed first.
    struct TCloseNode {
        const TKOMNodeTrail& Trail;
        ~TCloseNode()
        {
            if (auto* project = Trail.Find<TKOMDB_Project>())
                project->Close();
        }
    } closeNode{trail};

    TKActionScope action(kMsgImportAction, qint32(completed.size()), kdaOpt_AllowCancel);
    for (const TObjectRow& row : completed) {
        // Tested between objects only, so cancelling never interrupts a copy that has begun.
        if (interaction.ActionCancelled())
            break;
        interaction.SetActionTxtInc(row.ShortName);
        // The target is read anew for each row, so objects copied earlier in this loop are seen
        // too. If the source holds "B1" under ids 3 and 7, the first may be created, and the
        // second then finds it and asks before overwriting.
        const qint16 existing = findByShortName(readObjects(*CurrentDatabase, *target, false), row.ShortName);
        // For a new object existing is -1 and the question is skipped. Any answer but Yes keeps
        // the target object, and the source object stays as well because the deletion below is not
        // reached.
        if (existing >= 0 && interaction.Ask(FormatMessagePattern(MessageText(kMsgOverwrite), {row.ShortName}),
                                             MessageText(kMsgWarning), {mbYes, mbNo}, mbNo, mtWarning) != mrYes) {
            Log.Add(colon(kMsgNotCopied) + u' ' + row.ShortName);
            continue;
        }
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        source->OBJECT_LoadByID(*object, row.LocID, tuc_original, TLTO_TabSet(), TLTO_TabSet(), lim_NoCheck);
        // What the target learns of the type is set up before the transaction, which would not
        // take it back.
        target->PROJECT_PrepareCopyObjects(object->GetObjectDescriptor(), &source->DatabaseOTD());
        {
            // The old object goes only together with the copy that replaces it.
            TMesTransaction transaction(CurrentDatabase->ADOConnection());
            if (existing >= 0)
                target->OBJECT_DeleteObject(existing, doopt_CheckRemoveObjectFromGroups);
            source->OBJECT_CopyObject(*target, *object);
            // An exception in the deletion or the copy leaves the block before this line, so the
            // log entry and the removal of the source object are not reached either.
            transaction.Commit();
        }
        Log.Add(colon(existing >= 0 ? kMsgUpdateObject : kMsgCreateObject) + u' ' + row.ShortName);
        // Comes after the commit, so the source object is removed only when its copy is stored. If
        // this deletion throws, the object exists on both sides, and a later import asks about
        // overwriting it.
        if (cbx_DeleteSource->isChecked()) {
            source->OBJECT_DeleteObject(row.LocID, doopt_CheckRemoveObjectFromGroups);
            Log.Add(u"PDA "_s + colon(kMsgDeleteObject) + u' ' + row.ShortName);
        }
    }
}

void TImportMobileSDF::CallHelp()
{
    ShowHelpTopic(sdfimpl::kHelpTopic);
}
