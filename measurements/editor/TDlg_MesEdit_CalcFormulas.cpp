/*
 * Shows the calculation formulas of two data types as two checkable groups in one tree and hands
 * back copies of the ticked ones together with the choice of records. Execute builds the dialog,
 * SetDataTypes fills the tree from the borrowed sources, and OK runs CheckedFormulas for both
 * groups before it ends the modal loop. Group index 0 is the data type and 1 the system data type
 * in the captions, the sources and the tree items, so these arrays must keep that order. The
 * source sets are not changed and must live until the dialog has closed.
 */
#include "measurements/editor/TDlg_MesEdit_CalcFormulas.h"

#include "core/messages/MessageText.h"
#include "measurements/editor/MesEditDialogButtons.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_MeasurementDataType.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace TDlg_MesEdit_CalcFormulas_impl {
namespace {

constexpr quint16 kMsgDataTypeFormulas = 11821;
constexpr quint16 kMsgSystemFormulas = 11822;
constexpr quint16 kMsgShown = 11823;      // "All data records shown"
constexpr quint16 kMsgSelected = 11824;   // "Selected data records"
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kGroupCaptions[2] = {kMsgDataTypeFormulas, kMsgSystemFormulas};

// A formula without a name is listed by its target: target NET with formula GROSS-TARE shows as
// "NET: GROSS-TARE".
QString FormulaText(const TKClass_CalcFormula& Formula)
{
    QString text = Formula.Name().isEmpty() ? Formula.Target() : Formula.Name();
    return text + u": "_s + Formula.Formula();
}

} // namespace
} // namespace TDlg_MesEdit_CalcFormulas_impl

TDlg_MesEdit_CalcFormulas::TDlg_MesEdit_CalcFormulas(QWidget* Owner)
    : TKolvexDlgForm(Owner)
{
    setObjectName(u"Dlg_MesEdit_CalcFormulas"_s);
    TV_Formulas = new QTreeWidget(this);
    TV_Formulas->setObjectName(u"TV_Formulas"_s);
    TV_Formulas->setHeaderHidden(true);
    RdB_Shown = new QRadioButton(this);
    RdB_Shown->setObjectName(u"RdB_Shown"_s);
    RdB_Shown->setChecked(true);
    RdB_Selected = new QRadioButton(this);
    RdB_Selected->setObjectName(u"RdB_Selected"_s);
    QHBoxLayout* buttons = NewMesEditDialogButtons(*this, ButtonOK, ButtonCancel);
    auto* scope = new QHBoxLayout;
    scope->addWidget(RdB_Shown);
    scope->addWidget(RdB_Selected);
    scope->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TV_Formulas, 1);
    layout->addLayout(scope);
    layout->addLayout(buttons);
    resize(520, 420);
    // Both sets are built before the modal result is set, since Execute moves them out as soon as
    // ShowModal returns.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        DataTypeFormulas = CheckedFormulas(0);
        SystemFormulas = CheckedFormulas(1);
        SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

// Defined here, where the formula classes are included, because the header only forward-declares
// the class held by the two TKOwned members.
TDlg_MesEdit_CalcFormulas::~TDlg_MesEdit_CalcFormulas() = default;

void TDlg_MesEdit_CalcFormulas::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlg_MesEdit_CalcFormulas::SetControlResources()
{
    using namespace TDlg_MesEdit_CalcFormulas_impl;
    RdB_Shown->setText(MessageText(kMsgShown));
    RdB_Selected->setText(MessageText(kMsgSelected));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    for (int group = 0; group < 2; ++group) {
        // Null until SetDataTypes has run; the first call from AfterConstruction comes before
        // that.
        if (FGroups[group])
            FGroups[group]->setText(0, MessageText(kGroupCaptions[group]));
    }
}

void TDlg_MesEdit_CalcFormulas::SetDataTypes(const TKClass_MeasurementDataType* DataType,
                                             const TKClass_MeasurementDataType* SystemDataType)
{
    using namespace TDlg_MesEdit_CalcFormulas_impl;
    // This deletes the old group items, so FGroups points at nothing valid until the loop below
    // has set both again.
    TV_Formulas->clear();
    FSources[0] = DataType ? DataType->GetCalcFormulas() : nullptr;
    FSources[1] = SystemDataType ? SystemDataType->GetCalcFormulas() : nullptr;
    for (int group = 0; group < 2; ++group) {
        auto* item = new QTreeWidgetItem(TV_Formulas, {MessageText(kGroupCaptions[group])});
        FGroups[group] = item;
        // The list ends at the first index without a formula; a missing source leaves the group
        // with its caption and no children.
        for (qsizetype i = 0; FSources[group] && FSources[group]->Formula(i); ++i) {
            const TKClass_CalcFormula* formula = FSources[group]->Formula(i);
            auto* child = new QTreeWidgetItem(item, {FormulaText(*formula)});
            // The index in the source, with which CheckedFormulas finds the formula again.
            child->setData(0, Qt::UserRole, qint32(i));
            child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
            child->setCheckState(0, formula->Enabled() ? Qt::Checked : Qt::Unchecked);
        }
        item->setExpanded(true);
    }
}

TKOwned<TKClass_CalcFormulas> TDlg_MesEdit_CalcFormulas::CheckedFormulas(int Group) const
{
    TKOwned<TKClass_CalcFormulas> result = TK_Kolvex::CreateRoot<TKClass_CalcFormulas>();
    const TKClass_CalcFormulas* source = FSources[Group];
    const QTreeWidgetItem* item = FGroups[Group];
    for (int i = 0; source && item && i < item->childCount(); ++i) {
        const QTreeWidgetItem* child = item->child(i);
        const TKClass_CalcFormula* formula = source->Formula(child->data(0, Qt::UserRole).toInt());
        if (!formula || child->checkState(0) != Qt::Checked)
            continue;
        TKOwned<TK_Kolvex> copy = formula->CreateCopy();
        // A ticked formula may be disabled in its source; the copy is enabled, the source stays as
        // it is.
        static_cast<TKClass_CalcFormula*>(copy.get())->SetEnabled(true);
        result->Insert(copy.release());
    }
    return result;
}

TDlg_MesEdit_CalcFormulas::TResult TDlg_MesEdit_CalcFormulas::Execute(
    QWidget* Parent, const QString& Caption, const TKClass_MeasurementDataType* DataType,
    const TKClass_MeasurementDataType* SystemDataType, TKOwned<TKClass_CalcFormulas>& DataTypeSet,
    TKOwned<TKClass_CalcFormulas>& SystemSet)
{
    std::unique_ptr<TDlg_MesEdit_CalcFormulas, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TDlg_MesEdit_CalcFormulas>(Parent), [](TKolvexSubForm* form) { form->Free(); });
    dialog->setWindowTitle(Caption);
    dialog->SetDataTypes(DataType, SystemDataType);
    dialog->MoveToParentCenter();
    // Any result but OK leaves the caller's two sets untouched.
    if (dialog->ShowModal() != mrOk)
        return crCancel;
    DataTypeSet = std::move(dialog->DataTypeFormulas);
    SystemSet = std::move(dialog->SystemFormulas);
    return dialog->RdB_Selected->isChecked() ? crSelectedRecords : crShownRecords;
}
