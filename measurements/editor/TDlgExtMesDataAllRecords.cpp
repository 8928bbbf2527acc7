/*
 * Asks for a work status and for the range of values it shall apply to, and returns both without
 * changing a record itself. The OK handler turns the state of the controls into StatusCode and
 * Scope, and Execute copies these to the caller before the dialog is freed. The status list shows
 * translated texts but carries the codes as item data, so the result does not depend on the
 * language.
 */
#include "measurements/editor/TDlgExtMesDataAllRecords.h"

#include "core/messages/MessageText.h"
#include "measurements/editor/MesEditDialogButtons.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <array>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace TDlgExtMesDataAllRecords_impl {
namespace {

constexpr quint16 kMsgCaption = 5674;       // "Additional information"
constexpr quint16 kMsgLabel = 11812;        // "Assign the properties for all parameters ..."
constexpr quint16 kMsgWorkStatus = 6044;    // "Work status"
constexpr quint16 kMsgRow = 11813;          // "Row"
constexpr quint16 kMsgColumn = 3596;        // "Column"
constexpr quint16 kMsgValue = 3708;         // "Measurement value"
constexpr quint16 kMsgAll = 11814;          // "all columns and rows"
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

// The work statuses in code order: code and text.
constexpr std::array<std::pair<const char*, quint16>, 5> kStatuses{{
    {"1", 6041},   // "created"
    {"2", 6068},   // "in progress"
    {"3", 6071},   // "validated"
    {"4", 6069},   // "printed"
    {"5", 6070},   // "invoiced"
}};

} // namespace
} // namespace TDlgExtMesDataAllRecords_impl

TDlgExtMesDataAllRecords::TDlgExtMesDataAllRecords(QWidget* Owner)
    : TKolvexDlgForm(Owner)
{
    setObjectName(u"DlgExtMesDataAllRecords"_s);
    Lbl = new QLabel(this);
    Lbl->setObjectName(u"Lbl"_s);
    Lbl->setWordWrap(true);
    Lab_LabCondition = new QLabel(this);
    Lab_LabCondition->setObjectName(u"Lab_LabCondition"_s);
    LCb_LabCondition = new QComboBox(this);
    LCb_LabCondition->setObjectName(u"LCb_LabCondition"_s);
    Lab_LabCondition->setBuddy(LCb_LabCondition);
    // The three buttons exclude each other only because they share the dialog as parent; a second,
    // independent set of radio buttons here would need a group of its own.
    RdB_Row = new QRadioButton(this);
    RdB_Row->setObjectName(u"RdB_Row"_s);
    RdB_Col = new QRadioButton(this);
    RdB_Col->setObjectName(u"RdB_Col"_s);
    RdB_Cell = new QRadioButton(this);
    RdB_Cell->setObjectName(u"RdB_Cell"_s);
    CBx_All = new QCheckBox(this);
    CBx_All->setObjectName(u"CBx_All"_s);
    QHBoxLayout* buttons = NewMesEditDialogButtons(*this, Btn_Ok, Btn_Cancel, "Btn_Ok", "Btn_Cancel");

    auto* status = new QHBoxLayout;
    status->addWidget(Lab_LabCondition);
    status->addWidget(LCb_LabCondition, 1);
    auto* scopes = new QHBoxLayout;
    scopes->addWidget(RdB_Row);
    scopes->addWidget(RdB_Col);
    scopes->addWidget(RdB_Cell);
    scopes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lbl);
    layout->addLayout(status);
    layout->addLayout(scopes);
    layout->addWidget(CBx_All);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(420, 200);

    RdB_Row->setChecked(true);
    // The check box overrides the radio buttons, which are disabled but keep their selection, so
    // clearing it brings the earlier choice back.
    connect(CBx_All, &QCheckBox::toggled, this, [this](bool checked) {
        for (QRadioButton* button : {RdB_Row, RdB_Col, RdB_Cell})
            button->setEnabled(!checked);
    });
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgExtMesDataAllRecords::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlgExtMesDataAllRecords::SetControlResources()
{
    using namespace TDlgExtMesDataAllRecords_impl;
    setWindowTitle(MessageText(kMsgCaption));
    Lbl->setText(MessageText(kMsgLabel));
    Lab_LabCondition->setText(MessageText(kMsgWorkStatus));
    RdB_Row->setText(MessageText(kMsgRow));
    RdB_Col->setText(MessageText(kMsgColumn));
    RdB_Cell->setText(MessageText(kMsgValue));
    CBx_All->setText(MessageText(kMsgAll));
    Btn_Ok->setText(MessageText(kMsgOK));
    Btn_Cancel->setText(MessageText(kMsgCancel));
    // The position is -1 on the first call and is restored at the end. This matters because Qt
    // selects the first item added to an empty list: without the last line "created" would be
    // preset, whereas now the user has to choose a status. On later calls the choice survives the
    // refill.
    const int chosen = LCb_LabCondition->currentIndex();
    LCb_LabCondition->clear();
    for (const auto& [code, text] : kStatuses)
        LCb_LabCondition->addItem(MessageText(text), QString::fromLatin1(code));
    LCb_LabCondition->setCurrentIndex(chosen);
}

// Translates the controls into the result fields and closes the dialog only if a status is
// selected; otherwise it stays open without a message. With the third entry and "Column" selected,
// StatusCode becomes "3" and Scope scColumn.
void TDlgExtMesDataAllRecords::ButtonOkClick()
{
    StatusCode = LCb_LabCondition->currentIndex() < 0 ? QString() : LCb_LabCondition->currentData().toString();
    // The check box must be tested first, since one of the disabled radio buttons is still checked
    // beneath it. The row is what remains when nothing else applies.
    if (CBx_All->isChecked())
        Scope = scAll;
    else if (RdB_Col->isChecked())
        Scope = scColumn;
    else if (RdB_Cell->isChecked())
        Scope = scCell;
    else
        Scope = scRow;
    // Without a work status nothing is accepted.
    if (!StatusCode.isEmpty())
        SetModalResult(mrOk);
}

// Both references are written only after OK; on Cancel the caller's values stay as they were.
bool TDlgExtMesDataAllRecords::Execute(QWidget* Parent, QString& StatusCode, TScope& Scope)
{
    std::unique_ptr<TDlgExtMesDataAllRecords, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TDlgExtMesDataAllRecords>(Parent), [](TKolvexSubForm* form) { form->Free(); });
    dialog->MoveToParentCenter();
    if (dialog->ShowModal() != mrOk)
        return false;
    StatusCode = dialog->StatusCode;
    Scope = dialog->Scope;
    return true;
}
