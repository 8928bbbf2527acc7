/*
 * Asks for confirmation and then deletes the selection behind the current tree node.
 * LoadObjToMethod resolves the node and shows the selection's name. Yes runs ButtonYesClick, which
 * takes the node out of the tree, removes the selection from its collection and writes the
 * definition; No closes with mrCancel. Both methods share FNode, FQueryNode and FSelection of the
 * base class, so loading has to succeed before Yes can delete anything.
 */
#include "lab/frames/Meth_DBSelectionDelete.h"

#include "core/messages/KolvexMessages.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "queries/object/TK_PreSelection.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace Meth_DBSelectionDelete_impl {
namespace {

constexpr quint16 kMsgCaption = 7260;
constexpr quint16 kMsgQuestion = 7251;
constexpr quint16 kMsgNoUndo = 2334;
constexpr quint16 kMsgYes = 1729;
constexpr quint16 kMsgNo = 1730;
constexpr qint32 kMethodImage = 65;

} // namespace
} // namespace Meth_DBSelectionDelete_impl

TFrmDeleteSelection::TFrmDeleteSelection(QWidget* Owner)
    : TFuncDBSelectionBase(Owner)
{
    setObjectName(u"FrmDeleteSelection"_s);
    MethodIcon = NewMethodIcon(*this);
    LBQuestion = new QLabel(this);
    LBName = NewBoldLabel(*this, "LBName");
    LBHint = new QLabel(this);
    ButtonYes = NewFormButton(*this, "ButtonYes");
    // No is the default.
    ButtonNo = NewFormButton(*this, "ButtonNo", true);
    LayOutCommandForm(*this, MethodIcon, {LBQuestion, LBName, LBHint}, {}, {ButtonYes, ButtonNo});
    setMinimumWidth(380);
    connect(ButtonYes, &QPushButton::clicked, this, [this] { ButtonYesClick(); });
    connect(ButtonNo, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TFrmDeleteSelection::AfterConstruction()
{
    TFuncDBSelectionBase::AfterConstruction();
    SetMethodIcon(*MethodIcon, Meth_DBSelectionDelete_impl::kMethodImage);
}

void TFrmDeleteSelection::SetControlResources()
{
    using namespace Meth_DBSelectionDelete_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBQuestion->setText(GetResMessage(kMsgQuestion));
    LBHint->setText(GetResMessage(kMsgNoUndo));
    ButtonYes->setText(GetResMessage(kMsgYes));
    ButtonNo->setText(GetResMessage(kMsgNo));
}

bool TFrmDeleteSelection::LoadObjToMethod()
{
    // FSelection is dereferenced right after this check, so a true result has to mean that it is
    // set.
    if (!LoadSelectionNode(true))
        return false;
    LBName->setText(FSelection->SelectionName());
    return true;
}

void TFrmDeleteSelection::ButtonYesClick()
{
    if (!FSelection) {
        SetModalResult(mrCancel);
        return;
    }
    PostMainWindowCommand(kmc_NodeRemoved, 0);
    // The node points into the selection: it goes before the selection is freed.
    TKOM_Elementar* node = FNode;
    TKOMDB_MesQuery* queryNode = FQueryNode;
    TKClass_PreSelection* selection = FSelection;
    // From here on only the local pointer leads to the selection; a second call of this method
    // would end in the mrCancel branch above.
    FSelection = nullptr;
    // The query node is selected before its child is removed, so that the node being taken out is
    // not the tree's current one.
    queryNode->TreeViewUI_SelectNode();
    queryNode->TreeViewUI_RemoveChildNode(node);
    FNode = nullptr;
    selection->RemoveFromCollection();
    UpdateDefinition();
    SetModalResult(mrOk);
}
