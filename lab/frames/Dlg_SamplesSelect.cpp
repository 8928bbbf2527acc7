/*
 * Lets the user pick register rows for a mixed sample and hands them back in Chosen. The registers
 * and exclusion members have to be filled before the dialog is shown, because showEvent builds the
 * list from them. A click on either radio button builds the list again, and each item carries its
 * INVID, through which ButtonOKClick finds the register row.
 */
#include "lab/frames/Dlg_SamplesSelect.h"

#include "core/messages/KolvexMessages.h"
#include "exchange/commands/ObjectCommandForms.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Dlg_SamplesSelect_impl {
namespace {

constexpr quint16 kMsgCaption = 7949;
constexpr quint16 kMsgTitle = 7948;
constexpr quint16 kMsgOnlyNew = 7950;
constexpr quint16 kMsgAll = 7951;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

} // namespace
} // namespace Dlg_SamplesSelect_impl

TDlgSamplesSelect::TDlgSamplesSelect(QWidget* Owner)
    : TKolvexDlgForm(Owner)
{
    setObjectName(u"DlgSamplesSelect"_s);
    LblTitle = new QLabel(this);
    LblTitle->setWordWrap(true);
    LBx_Samples = new QListWidget(this);
    LBx_Samples->setObjectName(u"LBx_Samples"_s);
    LBx_Samples->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Sorted by text, an item's position no longer matches its row in the register; that is why
    // rows are identified by INVID and not by index.
    LBx_Samples->setSortingEnabled(true);
    RdB_New = new QRadioButton(this);
    RdB_New->setObjectName(u"RdB_New"_s);
    RdB_All = new QRadioButton(this);
    RdB_All->setObjectName(u"RdB_All"_s);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    auto* radios = new QHBoxLayout;
    radios->addWidget(RdB_New);
    radios->addWidget(RdB_All);
    radios->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblTitle);
    layout->addWidget(LBx_Samples, 1);
    layout->addLayout(radios);
    layout->addLayout(buttons);
    resize(420, 480);
    // The clicked signal comes from user action and not from setChecked, so showEvent has to call
    // FillList itself.
    connect(RdB_New, &QRadioButton::clicked, this, [this] { FillList(); });
    connect(RdB_All, &QRadioButton::clicked, this, [this] { FillList(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgSamplesSelect::SetControlResources()
{
    using namespace Dlg_SamplesSelect_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LblTitle->setText(GetResMessage(kMsgTitle));
    RdB_New->setText(GetResMessage(kMsgOnlyNew));
    RdB_All->setText(GetResMessage(kMsgAll));
    ButtonOK->setText(GetResMessage(kMsgOK));
    ButtonCancel->setText(GetResMessage(kMsgCancel));
}

void TDlgSamplesSelect::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlgSamplesSelect::showEvent(QShowEvent* Event)
{
    // Every showing starts with the new samples only and a freshly built list, which drops an
    // earlier selection. Both radio buttons share one parent, so checking this one unchecks
    // RdB_All.
    RdB_New->setChecked(true);
    FillList();
    TKolvexDlgForm::showEvent(Event);
}

void TDlgSamplesSelect::FillList()
{
    LBx_Samples->clear();
    const QList<TMixedSampleRow> choices =
        MixedSampleChoices(SampleRegister, Excluded, ExclusionField, ExclusionContent, RdB_New->isChecked());
    for (qsizetype i = 0; i < choices.size(); ++i) {
        auto* item = new QListWidgetItem(MixedSampleText(choices.at(i), ObjectRegister));
        item->setData(Qt::UserRole, choices.at(i).INVID);
        LBx_Samples->addItem(item);
    }
}

void TDlgSamplesSelect::ButtonOKClick()
{
    // Chosen is rebuilt on each OK. With nothing selected it ends up empty and the dialog still
    // closes with mrOk.
    Chosen.clear();
    for (int i = 0; i < LBx_Samples->count(); ++i) {
        const QListWidgetItem* item = LBx_Samples->item(i);
        if (!item->isSelected())
            continue;
        const QString invid = item->data(Qt::UserRole).toString();
        for (const TMixedSampleRow& row : SampleRegister) {
            // The first register row with this INVID is taken, so one selected item never adds
            // more than one row.
            if (row.INVID == invid) {
                Chosen.append(row);
                break;
            }
        }
    }
    SetModalResult(mrOk);
}
