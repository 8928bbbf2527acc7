/*
 * Shows the executed layer queries of a database and deletes a chosen one together with its
 * definition and its node in the tree. LoadObjToMethod takes the database and the definitions from
 * the node and fetches the executed queries once into FExecuted; FillList draws the rows from
 * there. Rows carry pointers to data objects, so the list is cleared before FExecuted is released.
 * ButtonDeleteClick works from the selected row's data and its caption and fills the list anew
 * afterwards.
 */
#include "exchange/commands/TMeth_KLQ_Manager.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TMeth_KLQ_Manager_impl {
namespace {

constexpr quint16 kMsgCaption = 1145;        // "Layer query manager"
constexpr quint16 kMsgHelp = 2779;
constexpr quint16 kMsgClose = 1659;          // "&Close"
constexpr quint16 kMsgDelete = 1086;         // "Delete"
constexpr quint16 kMsgName = 2051;           // "Name"
constexpr quint16 kMsgResultName = 4435;     // "Name of the query result"
constexpr quint16 kMsgExecution = 4420;      // "Execution"
constexpr quint16 kMsgAskDelete = 4421;      // "Do you really want to delete the query result '%s' ?"
constexpr quint16 kMsgConfirmation = 1732;   // "Confirmation"
constexpr quint16 kMsgLegend = 2780;         // 2780 to 2783, one per row image
constexpr qint32 kLegendImage = 90;          // 90 to 93
constexpr qint32 kHelpTopic = 1736;
constexpr qint32 kMethodImage = 84;
constexpr qint32 kDeleteDefinition = 3;
// The values of an execution row: the result name and the identifier of its definition.
constexpr qint32 kValueResultName = 5;
constexpr qint32 kValueDefinitionId = 9;
// The kind of definition that must exist before the executed queries are fetched at all.
const QString kKLQExecKind = u"KLQEXEC"_s;

} // namespace
} // namespace TMeth_KLQ_Manager_impl

TMeth_KLQ_Manager::TMeth_KLQ_Manager(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Meth_KLQ_Manager"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(u"LBHelp"_s);
    LBHelp->setWordWrap(true);
    LVResults = new TKolvexListView(this);
    LVResults->setObjectName(u"LVResults"_s);
    LVResults->setColumnCount(4);
    LVResults->setRootIsDecorated(false);
    LVResults->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* legend = new QWidget(this);
    legend->setObjectName(u"Legend"_s);
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < LegendIcons.size(); ++i) {
        LegendIcons[i] = new QLabel(legend);
        LegendIcons[i]->setObjectName(u"LegendIcon%1"_s.arg(i));
        LegendIcons[i]->setFixedSize(16, 16);
        LegendTexts[i] = new QLabel(legend);
        LegendTexts[i]->setObjectName(u"LegendText%1"_s.arg(i));
        // Puts two pairs of icon and text in each row: index 3 gives row 1 and column 2, with its
        // text in column 3.
        const int row = int(i / 2);
        const int column = int(i % 2) * 2;
        grid->addWidget(LegendIcons[i], row, column);
        grid->addWidget(LegendTexts[i], row, column + 1);
    }
    // Spare width goes to the text columns 1 and 3, while the icon columns keep their 16 pixels.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    ButtonDelete = NewFormButton(*this, "ButtonDelete");
    ButtonClose = NewFormButton(*this, "ButtonClose", true);
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {LVResults, legend}, {ButtonDelete, ButtonClose}, ButtonHelp, 1);
    setMinimumSize(640, 420);

    connect(LVResults, &QTreeWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(ButtonDelete, &QPushButton::clicked, this, [this] { ButtonDeleteClick(); });
    // Deletions take effect immediately, so there is nothing to confirm on closing and the result
    // is always cancel.
    connect(ButtonClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMeth_KLQ_Manager::AfterConstruction()
{
    using namespace TMeth_KLQ_Manager_impl;
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, kMethodImage);
    // Without the image list the form still works, just without pictures. The legend takes its
    // pictures from the same list as the rows, starting at 90.
    if (TKolvexImageList* images = GlobalImageList(kil_PropertyImages)) {
        LVResults->SetImages(images);
        for (size_t i = 0; i < LegendIcons.size(); ++i)
            LegendIcons[i]->setPixmap(images->Pixmap(kLegendImage + int(i), LegendIcons[i]));
    }
}

void TMeth_KLQ_Manager::BeforeDestruction()
{
    // The rows go first, because they hold pointers to data that may end with FExecuted.
    LVResults->clear();
    FExecuted.reset();
    TKolvexMethodForm::BeforeDestruction();
}

void TMeth_KLQ_Manager::SetControlResources()
{
    using namespace TMeth_KLQ_Manager_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LVResults->setHeaderLabels({u"ID"_s, GetResMessage(kMsgName), GetResMessage(kMsgResultName),
                                GetResMessage(kMsgExecution)});
    for (size_t i = 0; i < LegendTexts.size(); ++i)
        LegendTexts[i]->setText(GetResMessage(quint16(kMsgLegend + i)));
    ButtonDelete->setText(GetResMessage(kMsgDelete));
    ButtonClose->setText(GetResMessage(kMsgClose));
    SetOKCancelHelpTexts(nullptr, nullptr, ButtonHelp);
    SetControlStatus();
}

void TMeth_KLQ_Manager::SetControlStatus()
{
    ButtonDelete->setEnabled(LVResults->GetFirstSelected() != nullptr);
}

void TMeth_KLQ_Manager::CallHelp()
{
    ShowHelpTopic(TMeth_KLQ_Manager_impl::kHelpTopic);
}

// Refuses the node unless it is an objects node with a database, definitions and layer query
// tables. The pool found along with the definitions is needed later for deleting them.
bool TMeth_KLQ_Manager::LoadObjToMethod()
{
    using namespace TMeth_KLQ_Manager_impl;
    FNode = ObjectAs<TKOMDB_Objects>(KOMClass());
    FDatabase = FNode ? FNode->GetDatabase() : nullptr;
    FPrjDefs = FNode ? FNode->GetObjectPrjDefs(FPrjDefsPool) : nullptr;
    if (!FNode || !FDatabase || !FPrjDefs || !FDatabase->HasKLQTabs)
        return false;
    if (!FLoaded) {
        // Set before the fetch, so the database is asked once until FreeMethodObjects resets the
        // flag, even if there was nothing to fetch.
        FLoaded = true;
        // Without definitions of this kind the database is not queried; FExecuted stays empty and
        // FillList shows no rows.
        if (FPrjDefs->HasObjects(kKLQExecKind))
            FDatabase->LAYERQUERIES_GetExecutedQueries(FExecuted);
    }
    FillList();
    return true;
}

void TMeth_KLQ_Manager::FreeMethodObjects()
{
    LVResults->clear();
    FExecuted.reset();
    // Makes the next LoadObjToMethod read the executed queries again.
    FLoaded = false;
    TKolvexMethodForm::FreeMethodObjects();
}

void TMeth_KLQ_Manager::FillList()
{
    LVResults->clear();
    if (FPrjDefs && FExecuted)
        FPrjDefs->FillKLQListView(*FExecuted, *LVResults);
    // Refilling removes the selection, so the delete button has to be evaluated again.
    SetControlStatus();
}

// Removes the first child query whose name equals NodeName exactly, including letter case; if
// there is none, nothing happens.
void TMeth_KLQ_Manager::DeleteResultNode(const QString& NodeName)
{
    if (!FNode)
        return;
    for (qsizetype i = 0; i < FNode->Count(); ++i) {
        auto* query = ObjectAs<TKOMDB_ObjectQuery>(FNode->ChildNode(i));
        if (!query || query->UserClassName() != NodeName)
            continue;
        // The windows working on the node release it first.
        if (TKolvexMethods* methods = KOMRunningMethods())
            methods->KOMClassRemove(query);
        if (TPJO_PrjDefObj* definition = query->ThePrjDefObj) {
            FDatabase->PRJDEF_HandleData(TMeth_KLQ_Manager_impl::kDeleteDefinition, FPrjDefsPool, definition, FPrjDefs);
            // The node forgets the freed definition before it leaves the tree.
            query->ThePrjDefObj = nullptr;
        }
        FNode->TreeViewUI_RemoveChildNode(query);
        // Leaves at once, since the removal changes the children this loop is counting through.
        return;
    }
}

void TMeth_KLQ_Manager::ButtonDeleteClick()
{
    using namespace TMeth_KLQ_Manager_impl;
    const int index = LVResults->GetFirstSelectedIndex();
    TKListItemHandle item = index >= 0 ? LVResults->ItemHandle(index) : nullptr;
    // A row without a data object cannot be deleted, and the method ends before the question is
    // asked.
    TKBaseObject* data = item ? LVResults->ItemData(item) : nullptr;
    if (!data || !FDatabase || !FPrjDefs)
        return;
    const QString caption = LVResults->ItemCaption(item);
    // No is the preset answer, and anything other than Yes leaves the data unchanged.
    if (MsgBoxFmtResAsk(kMsgAskDelete, {caption}, kMsgConfirmation, TMsgDlgButtons{mbYes, mbNo}, mbNo,
                        mtConfirmation) != mrYes)
        return;
    try {
        // A row's data is either the definition itself or a record that refers to one by number.
        // In the second case the cast gives null and the record branch looks the definition up.
        TPJO_PrjDefObj* definition = dynamic_cast<TPJO_PrjDefObj*>(data);
        QString resultName;
        if (auto* row = dynamic_cast<TKClass_Record*>(data)) {
            bool known = false;
            // A value that is not a number leaves known false, so no definition is looked up under
            // 0 by mistake.
            const qint32 ident = row->GetValue(kValueDefinitionId).trimmed().toInt(&known);
            definition = known ? FPrjDefs->GetDefObjByIdent(ident, QString()) : nullptr;
            resultName = row->GetValue(kValueResultName);
        }
        bool isNumber = false;
        // The first column holds the execution number: "17" gives 17. Any caption that is not a
        // number gives -1, which skips the deletion of an executed query.
        qint32 execution = caption.trimmed().toInt(&isNumber);
        if (!isNumber)
            execution = -1;
        if (execution != -1)
            FDatabase->LAYERQUERIES_DeleteExecutedQuery(execution);
        if (definition)
            FDatabase->PRJDEF_HandleData(kDeleteDefinition, FPrjDefsPool, definition, FPrjDefs);
        // The node's name is rebuilt from both values: the result name "Sand" and execution 17
        // give "Sand [17]". Rows that carry a definition instead of a record have no result name
        // and leave the tree alone.
        if (!resultName.isEmpty())
            DeleteResultNode(resultName + u" ["_s + QString::number(execution) + u']');
    } catch (...) {
        // An error skips the remaining deletions and is reported; the list is refilled in either
        // case.
        HandleCurrentException(this);
    }
    FillList();
}
