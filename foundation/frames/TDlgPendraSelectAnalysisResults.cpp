/*
 * Lets the user tick stored analysis results in a tree of database, projects, analysis runs,
 * analysis types and results, and hands the ticked ones to the run passed to Setup.
 * PendraSelectAnalysisResults creates the dialog, calls Setup and shows it; the first showEvent
 * builds the tree. AddProjectResults puts an entry into FResults for each result row and lets the
 * tree node point to it. ItemChanged carries a tick into the entry's StateIndex, RefreshOK enables
 * the OK button from the entries, and OKClick copies the ticked ones into the run's
 * PostProcExeResults.
 */
#include "foundation/frames/TDlgPendraSelectAnalysisResults.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "projects/TK_DatabaseProject.h"
#include "core/collections/TStringList.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgPendraSelectAnalysisResults_impl {
namespace {

constexpr quint16 kMsgAnalysisResults = 5281;
constexpr quint16 kMsgSelectExisting = 5282;
constexpr quint16 kMsgPleaseWait = 1997;
constexpr int kImageDatabase = 25;
constexpr int kImageProject = 99;
constexpr int kImageObject = 97;
constexpr int kImageAnalysisType = 235;

// The configured analysis's name of the type GUID; the GUID when the configuration does not
// know it.
QString AnalysisTypeName(const QString& typeGUID)
{
    // Each step passes a null on, so a missing configuration gives the GUID just as an unknown
    // type does.
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    const TKClass_Pendra_Analyses* analyses = config ? config->Pendra_Analyses() : nullptr;
    const TKClass_Pendra_Analyse* analyse = analyses ? analyses->FindAnalyse(typeGUID) : nullptr;
    return analyse ? analyse->Name() : typeGUID;
}

} // namespace
} // namespace TDlgPendraSelectAnalysisResults_impl

TDlgPendraSelectAnalysisResults::TDlgPendraSelectAnalysisResults(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"DlgPendraSelectAnalysisResults"_s);
    // A working list of the dialog; the run's own list stays as it is until OKClick.
    FResults = TK_Kolvex::CreateRoot<TKClass_PendraO_Analyse_ExeResults>();
    auto* layout = new QVBoxLayout(this);
    LBResults = new QLabel(this);
    LBResults->setObjectName(u"LBResults"_s);
    layout->addWidget(LBResults);
    auto* panel = new QWidget(this);
    panel->setObjectName(u"PNResults"_s);
    ResultList = new TKolvexCxTreeList(panel);
    ResultList->setObjectName(u"ResultList"_s);
    ResultList->AlignMargins(panel, 8, 5, 8, 30);
    ResultList->SimpleView();
    ResultList->AddColumn(TDlgPendraSelectAnalysisResults_impl::kMsgAnalysisResults, -1);
    ResultList->header()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(panel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BTOk = new QPushButton(this);
    BTOk->setObjectName(u"BTOk"_s);
    BTOk->setDefault(true);
    BTCancel = new QPushButton(this);
    BTCancel->setObjectName(u"BTCancel"_s);
    buttons->addWidget(BTOk);
    buttons->addWidget(BTCancel);
    layout->addLayout(buttons);
    resize(460, 520);
    connect(BTOk, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // The signal also fires while the tree is being built, which is why ItemChanged checks
    // FInSetup.
    connect(ResultList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        ItemChanged(item, column);
    });
    BTOk->setEnabled(false);
    SetControlResources();
}

TDlgPendraSelectAnalysisResults::~TDlgPendraSelectAnalysisResults() = default;

// Keeps the addresses of the database and the run, so both must outlive the dialog. It has to be
// called before the first show: the tree is built once, and without a database and a run it stays
// empty.
void TDlgPendraSelectAnalysisResults::Setup(TPJO_Database& Database, const QString& ProjectID,
                                            TKClass_PendraO_AnalyseExecute& Run)
{
    FDatabase = &Database;
    FProjectID = ProjectID;
    FRun = &Run;
}

void TDlgPendraSelectAnalysisResults::SetControlResources()
{
    using namespace TDlgPendraSelectAnalysisResults_impl;
    setWindowTitle(GetResMessage(kMsgAnalysisResults));
    LBResults->setText(GetResMessageColon(kMsgSelectExisting));
    BTOk->setText(GetResMessage(1651));
    BTCancel->setText(GetResMessage(1652));
}

void TDlgPendraSelectAnalysisResults::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (!FBuilt)
        BuildTree();
}

// Takes the first node whose entry has the GUID. The database, project, run and type rows are
// given no entry, so the cast yields null for them and they are passed over.
TKolvexCxTreeListNode* TDlgPendraSelectAnalysisResults::ResultNode(const QString& ResultAnalysisGUID) const
{
    for (TKolvexCxTreeListNode* node : ResultList->AllNodes()) {
        const auto* entry = dynamic_cast<const TKClass_PendraO_Analyse_ExeResult*>(node->Object());
        if (entry && entry->ResultAnalysisGUID() == ResultAnalysisGUID)
            return node;
    }
    return nullptr;
}

void TDlgPendraSelectAnalysisResults::BuildTree()
{
    using namespace TDlgPendraSelectAnalysisResults_impl;
    FBuilt = true;
    if (!FDatabase || !FRun)
        return;
    FInSetup = true;
    // The nodes go before the entries, because a result node points to its entry in FResults.
    ResultList->clear();
    FResults->FreeAll();
    TKolvexCxTreeListNode* current = nullptr;
    {
        const TKolvexCxTreeListUpdate update(*ResultList);
        TKolvexCxTreeListNode* root = ResultList->AddItem();
        root->SetText(0, FDatabase->DatabaseName());
        root->SetImageIndex(kImageDatabase);
        TKOwned<TKClass_DatabaseProjects> projects = TK_Kolvex::CreateRoot<TKClass_DatabaseProjects>();
        FDatabase->PRJMAN_GetTableData(*projects, false);
        TKActionScope action(kMsgPleaseWait, qint32(projects->Count()) + 1, kdaOpt_AllowCancel);
        for (qsizetype i = 0; i < projects->Count(); ++i) {
            const TKClass_ProjectParams* project = projects->ProjectParams(i);
            if (!project)
                continue;
            KolvexInteraction().SetActionTxtInc(project->UserClassName());
            // Asked before the project's node is created, so a cancel keeps the projects already
            // read and adds no empty one.
            if (KolvexInteraction().ActionCancelled())
                break;
            auto* node = static_cast<TKolvexCxTreeListNode*>(new TKolvexCxTreeListNode);
            root->addChild(node);
            node->SetText(0, project->UserClassName());
            node->SetImageIndex(kImageProject);
            if (project->PrjID().compare(FProjectID, Qt::CaseInsensitive) == 0)
                current = node;
            AddProjectResults(node, project->PrjID());
        }
        root->setExpanded(true);
    }
    if (current) {
        current->setExpanded(true);
        // Opens the rows below the user's own project: a node is expanded when current turns up
        // among its ancestors.
        for (TKolvexCxTreeListNode* node : ResultList->AllNodes()) {
            for (TKolvexCxTreeListNode* up = node->Parent(); up; up = up->Parent()) {
                if (up == current) {
                    node->setExpanded(true);
                    break;
                }
            }
        }
        ResultList->setCurrentItem(current);
    }
    // ItemChanged ignored the ticks set during the build, so the OK button is brought up to date
    // once here.
    FInSetup = false;
    RefreshOK();
}

// Reads the results of one project and adds them below ProjectNode as run, type and result rows.
// The table names come from the project of FRun, which must be set, and the rows from FDatabase.
void TDlgPendraSelectAnalysisResults::AddProjectResults(TKolvexCxTreeListNode* ProjectNode, const QString& PrjID)
{
    using namespace TDlgPendraSelectAnalysisResults_impl;
    TKClass_DatabaseProject* project = FRun->Project();
    if (!project)
        return;
    // The generator rows of the project's analysis runs joined with their result rows; the
    // object type, the project and the result types are bound values. The database layer binds
    // values only into single-column reads, so each column is read by the same query in the same
    // total order (the result name and GUID last) and the columns are put together again.
    const QString reg = project->SQL_GetTableName(u"LOC_LOCREG"_s).trimmed();
    const QString opt = project->SQL_GetTableName(u"LOC_K1GROOPT"_s).trimmed();
    // The positions have to match the BoundParam numbers: 0 is the object type, 1 the project, and
    // the result types follow from 2.
    QStringList values{u"K1GRANLY"_s, PrjID};
    QString from = u" FROM "_s + opt + u" GEN INNER JOIN "_s + opt + u" RES ON RES.PARENTGUID = GEN.OBJECTGUID INNER JOIN "_s +
                   reg + u" R ON R.PRJ_ID = GEN.PRJ_ID AND R.LOCID = GEN.LOCID WHERE R.LOCTYPE = "_s +
                   TPJO_Database::BoundParam(0) + u" AND R.PRJ_ID = "_s + TPJO_Database::BoundParam(1);
    QStringList types;
    if (const TKClass_PendraO_Analyses* analyses = FRun->PendraO_Analyses())
        analyses->GetPostProcessingResultAnalysisTypesGuids(types);
    // When the run's analyses name no types, the filter is left out and results of any type are
    // listed.
    if (!types.isEmpty()) {
        QStringList conditions;
        for (const QString& type : types) {
            // The number is taken before the value is appended, so two types get the parameters 2
            // and 3.
            conditions.append(u"RES.ANTYPEGUID = "_s + TPJO_Database::BoundParam(values.size()));
            values.append(type);
        }
        // The brackets are needed because AND binds tighter than OR; without them the second type
        // would match outside the project too.
        from += u" AND ("_s + conditions.join(u" OR "_s) + u')';
    }
    // The order also puts rows of the same run and type next to each other, which the grouping
    // below relies on; INVID after LONGNAME keeps two runs of the same name apart.
    from += u" ORDER BY R.LONGNAME, R.INVID, RES.ANTYPEGUID, RES.RESOBJNAME, RES.OBJECTGUID"_s;
    const QStringList columns{u"R.INVID"_s, u"R.LONGNAME"_s, u"RES.ANTYPEGUID"_s, u"RES.RESOBJNAME"_s, u"RES.OBJECTGUID"_s};
    QList<QStringList> read;
    for (const QString& column : columns) {
        TStringList list;
        FDatabase->GetValueListReadOnlyBound(u"SELECT "_s + column + from, values, list);
        read.append(list.ToQStringList());
        // Rows are put together by position, so columns of different length, such as 12 names and
        // 11 GUIDs, cannot be paired and the project gets no rows.
        if (read.last().size() != read.first().size())
            return;
    }
    const qsizetype rowCount = read.first().size();
    const TKClass_PendraO_Analyse_ExeResults* held = FRun->PostProcExeResults();
    TKolvexCxTreeListNode* generator = nullptr;
    TKolvexCxTreeListNode* typeNode = nullptr;
    QString lastINVID;
    QString lastType;
    for (qsizetype i = 0; i < rowCount; ++i) {
        const auto column = [&](int c) { return read.at(c).at(i); };
        const QString invID = column(0);
        const QString type = column(2);
        // The sorted rows A/T1, A/T1, A/T2, B/T2 give the runs A and B, with T1 and T2 under A and
        // a separate T2 under B; the last one is created because typeNode is reset with each new
        // run.
        if (!generator || invID != lastINVID) {
            generator = new TKolvexCxTreeListNode;
            ProjectNode->addChild(generator);
            generator->SetText(0, column(1));
            generator->SetImageIndex(kImageObject);
            lastINVID = invID;
            typeNode = nullptr;
        }
        if (!typeNode || type != lastType) {
            typeNode = new TKolvexCxTreeListNode;
            generator->addChild(typeNode);
            typeNode->SetText(0, AnalysisTypeName(type));
            typeNode->SetImageIndex(kImageAnalysisType);
            lastType = type;
        }
        TKClass_PendraO_Analyse_ExeResult* entry = FResults->AddResult();
        entry->SetResultAnalysisGUID(column(4));
        entry->SetResultAnalysisTypeGUID(type);
        entry->SetResultAnalysisName(column(3));
        bool checked = false;
        // Results the run already holds start ticked; without a held list none does.
        for (qsizetype k = 0; held && k < held->Count(); ++k) {
            if (held->Result(k) && held->Result(k)->ResultAnalysisGUID() == entry->ResultAnalysisGUID())
                checked = true;
        }
        entry->StateIndex = checked ? 1 : -1;
        auto* node = new TKolvexCxTreeListNode;
        typeNode->addChild(node);
        node->SetText(0, entry->ResultAnalysisName());
        node->SetImageIndex(kImageObject);
        node->SetObject(entry);
        // Only result rows are made checkable, since the rows above them carry no entry that could
        // keep the tick.
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->SetChecked(checked);
    }
}

void TDlgPendraSelectAnalysisResults::ItemChanged(QTreeWidgetItem* item, int column)
{
    // The type is checked because the static cast below is valid only for the tree's own node
    // class.
    if (FInSetup || column != 0 || !item || item->type() != TKolvexCxTreeListNode::NodeType)
        return;
    auto* node = static_cast<TKolvexCxTreeListNode*>(item);
    auto* entry = dynamic_cast<TKClass_PendraO_Analyse_ExeResult*>(node->Object());
    if (!entry)
        return;
    entry->StateIndex = node->Checked() ? 1 : -1;
    RefreshOK();
}

void TDlgPendraSelectAnalysisResults::RefreshOK()
{
    BTOk->setEnabled(FResults->CountSelected() > 0);
}

void TDlgPendraSelectAnalysisResults::OKClick()
{
    if (!FRun || FResults->CountSelected() <= 0)
        return;
    TKClass_PendraO_Analyse_ExeResults* target = FRun->PostProcExeResults();
    if (!target)
        return;
    // The old selection is dropped as a whole, so a result unticked in the dialog disappears from
    // the run.
    target->FreeAll();
    for (qsizetype i = 0; i < FResults->Count(); ++i) {
        const TKClass_PendraO_Analyse_ExeResult* entry = FResults->Result(i);
        if (!entry || entry->StateIndex != 1)
            continue;
        // The values are copied into a new entry of the run, because the ticked entry belongs to
        // the dialog's working list.
        TKClass_PendraO_Analyse_ExeResult* copy = target->AddResult();
        copy->SetResultAnalysisGUID(entry->ResultAnalysisGUID());
        copy->SetResultAnalysisTypeGUID(entry->ResultAnalysisTypeGUID());
        copy->SetResultAnalysisName(entry->ResultAnalysisName());
    }
    // Set last, so that an early return above leaves the dialog open.
    SetModalResult(mrOk);
}

// Shows the dialog modally and returns true only after OK, when the run's list has already been
// replaced; a cancel leaves that list untouched. Setup has to come before ShowModal, since showing
// the dialog builds the tree.
bool PendraSelectAnalysisResults(TPJO_Database& Database, const QString& ProjectID, TKClass_PendraO_AnalyseExecute& Run)
{
    auto* dialog = TKolvexSubForm::Create<TDlgPendraSelectAnalysisResults>(QApplication::activeWindow());
    dialog->Setup(Database, ProjectID, Run);
    dialog->MoveToParentCenter();
    const bool confirmed = dialog->ShowModal() == mrOk;
    dialog->Free();
    return confirmed;
}
