/*
 * Shows chosen fields of one record as a form of text inputs and writes the edited ones back to
 * it. Setup builds a row for each field and remembers the text it displayed; TakeInputs, run by
 * OK, compares against that text and passes changes through the table's own check and conversion.
 * Inputs, InputFields and FShown are parallel lists: the same position in each belongs to the same
 * row.
 */
#include "measurements/editor/TDlgRecord.h"

#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "measurements/editor/MesEditDialogButtons.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace TDlgRecord_impl {
namespace {

constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

} // namespace
} // namespace TDlgRecord_impl

TDlgRecord::TDlgRecord(QWidget* Owner)
    : TKolvexDlgForm(Owner)
{
    setObjectName(u"DlgRecord"_s);
    LblTitle = new QLabel(this);
    LblTitle->setObjectName(u"LblTitle"_s);
    ScrollFields = new QScrollArea(this);
    ScrollFields->setObjectName(u"ScrollFields"_s);
    ScrollFields->setWidgetResizable(true);
    QHBoxLayout* buttons = NewMesEditDialogButtons(*this, ButtonOK, ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblTitle);
    layout->addWidget(ScrollFields, 1);
    layout->addLayout(buttons);
    resize(480, 560);
    // The dialog closes only when every changed input was accepted; after a rejected one it stays
    // open for correction.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (TakeInputs())
            SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgRecord::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlgRecord::SetControlResources()
{
    using namespace TDlgRecord_impl;
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

// Builds the rows anew on each call. Table and Record are kept as pointers and must outlive the
// dialog.
void TDlgRecord::Setup(const TKClass_MeasurementDataType* DataType, TKClass_Table& Table, TKClass_Record& Record,
                       const TKClass_IDList& Fields, const QString& Title, bool Editable)
{
    Q_UNUSED(DataType);
    FTable = &Table;
    FRecord = &Record;
    FEditable = Editable;
    LblTitle->setText(Title);
    LblTitle->setVisible(!Title.isEmpty());
    // The old pointers are dropped before setWidget below deletes the previous content together
    // with its inputs.
    Inputs.clear();
    InputFields.clear();
    FShown.clear();
    auto* content = new QWidget;
    auto* form = new QFormLayout(content);
    const TKClass_FieldDefs* defs = Table.GetFieldDefs();
    for (qsizetype i = 0; i < Fields.Count(); ++i) {
        // The list holds field positions in the table, not names. A position without a definition
        // gets no row and no entry in the three lists, which keeps them aligned.
        const qint32 index = qint32(Fields.GetID(i));
        TKClass_FieldDef* field = defs ? defs->GetFieldDef(index) : nullptr;
        if (!field)
            continue;
        auto* input = new QLineEdit(content);
        input->setObjectName(field->Field_Name());
        const QString shown = Table.Edit_ContentToControl(&Record, index);
        input->setText(shown);
        input->setReadOnly(!Editable);
        auto* label = new QLabel(field->GetDisplayName(false, true, tuc_locreg, mprt_Unknown), content);
        label->setBuddy(input);
        form->addRow(label, input);
        Inputs.append(input);
        InputFields.append(index);
        FShown.append(shown);
    }
    // The scroll area takes ownership of the content, which had no parent until now. It is handed
    // over once its layout is complete, as Qt asks for the layout to be in place first.
    ScrollFields->setWidget(content);
    ButtonOK->setEnabled(Editable);
}

bool TDlgRecord::TakeInputs()
{
    if (!FEditable || !FTable || !FRecord)
        return false;
    for (qsizetype i = 0; i < Inputs.size(); ++i) {
        const QString text = Inputs.at(i)->text();
        // An untouched input is neither checked nor written, so the record keeps its stored value
        // rather than receiving the displayed form of it.
        if (text == FShown.at(i))
            continue;
        // As the grid takes a typed cell: checked, then stored in the form the check gives.
        TTK_ValidInfo info;
        info.FieldIndex = InputFields.at(i);
        // The check works on a copy because it may rewrite the content; the typed text is still
        // needed below.
        QString content = text;
        FTable->Edit_ValidateFieldContent(FRecord, info, content);
        if (!info.IsValid) {
            KolvexInteraction().Inform(info.ErrorMessage, windowTitle(), mtError);
            Inputs.at(i)->setFocus();
            return false;
        }
        // A check that returns no form of its own leaves the typed text to be stored. If the user
        // emptied the input, both are empty and the empty content is passed on.
        if (content.isEmpty())
            content = text;
        FTable->Edit_ContentFromControl(FRecord, InputFields.at(i), nullptr, 0, content);
    }
    return true;
}

bool TDlgRecord::Execute(QWidget* Parent, const QString& Caption, const TKClass_MeasurementDataType* DataType,
                         TKClass_Table& Table, TKClass_Record& Record, const TKClass_IDList& Fields,
                         const QString& Title, bool Editable)
{
    std::unique_ptr<TDlgRecord, void (*)(TKolvexSubForm*)> dialog(TKolvexSubForm::Create<TDlgRecord>(Parent),
                                                                  [](TKolvexSubForm* form) { form->Free(); });
    dialog->setWindowTitle(Caption);
    dialog->Setup(DataType, Table, Record, Fields, Title, Editable);
    dialog->MoveToParentCenter();
    // True means that all inputs were accepted, even if none was changed.
    return dialog->ShowModal() == mrOk;
}
