/*
 * Builds a grid of captioned inputs from a fixed table and keeps it in step with the extension of
 * one value of a borrowed record. Binding a record and field refreshes the inputs from the record;
 * a finished entry goes the other way through Commit, which stores it and then notifies the frame
 * handler. The record pointer is kept between calls, so it must stay valid until another record or
 * none is bound. FInSetup marks refills made by the frame itself, so that they are not taken for
 * user input.
 */
#include "measurements/editor/TKFRM_MesValueExtension.h"

#include "core/messages/MessageText.h"
#include "measurements/TK_MeasurementDataType.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

// The values the frame shows, with their captions, in two columns.
struct TFieldDef {
    quint8 Number;
    quint16 Caption;
};
// The order here is the order on screen, as the constructor places the entries by their position.
// MesCond gets the list, the others a line edit.
constexpr TFieldDef kFields[] = {
    {MesExt::MesChar, 7403},         {MesExt::MesEvidence, 6607},     {MesExt::MesMethod, 6575},
    {MesExt::MesLaboratory, 7891},   {MesExt::MesLabNr, 7892},        {MesExt::MesConfidence, 7893},
    {MesExt::MesMatrix, 7888},       {MesExt::MesExtraction, 7894},   {MesExt::MesDate, 6161},
    {MesExt::MesTime, 6167},         {MesExt::MesPlausibility, 7895}, {MesExt::MesPreparation, 7896},
    {MesExt::MesResultRelation, 7897}, {MesExt::MesInterpretation, 7898}, {MesExt::MesCond, 1948},
    {MesExt::MesComment, 6802},
};
// The condition codes 1 to 5 and their texts.
constexpr quint16 kConditionTexts[] = {6041, 6068, 6071, 6069, 6070};

}   // namespace

TKFRM_MesValueExtension::TKFRM_MesValueExtension(QWidget* Parent)
    : QWidget(Parent)
{
    setObjectName(QStringLiteral("MesValueExtension"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    int index = 0;
    for (const TFieldDef& def : kFields) {
        TInput input;
        input.Number = def.Number;
        input.Caption = def.Caption;
        input.Label = new QLabel(this);
        if (def.Number == MesExt::MesCond) {
            input.List = new QComboBox(this);
            input.List->setObjectName(QStringLiteral("MesExt%1").arg(def.Number));
        } else {
            input.Edit = new QLineEdit(this);
            input.Edit->setObjectName(QStringLiteral("MesExt%1").arg(def.Number));
        }
        // Four label and input pairs fill a row: index 5 gives row 1 and column 2, so its input
        // sits in column 3.
        const int row = index / 4;
        const int column = (index % 4) * 2;
        layout->addWidget(input.Label, row, column);
        layout->addWidget(input.Edit ? static_cast<QWidget*>(input.Edit) : input.List, row, column + 1);
        FInputs.append(input);
        ++index;
    }
    for (const TInput& input : std::as_const(FInputs)) {
        if (input.Edit) {
            // The lambda holds its own copy of the entry, so it doesn't depend on the loop
            // variable.
            connect(input.Edit, &QLineEdit::editingFinished, this, [this, input] { Commit(input); });
        } else {
            // Unlike currentIndexChanged, activated comes only from a user's choice, not from
            // setCurrentIndex.
            connect(input.List, &QComboBox::activated, this, [this, input] { Commit(input); });
        }
    }
    PrepareInputFields();
    SetupEditMode(false);
}

void TKFRM_MesValueExtension::PrepareInputFields()
{
    // The earlier state is restored at the end instead of false, so the nested ShowValues doesn't
    // end the setup too soon.
    const bool before = FInSetup;
    FInSetup = true;
    for (const TInput& input : std::as_const(FInputs)) {
        input.Label->setText(MessageText(input.Caption));
        if (input.List) {
            const QSignalBlocker blocker(input.List);
            input.List->clear();
            // The blank first item stands for no condition. The codes are kept as item data, so
            // lookups don't depend on the language; code 3 takes caption 6071.
            input.List->addItem(QString(), QString());
            for (int code = 1; code <= 5; ++code)
                input.List->addItem(MessageText(kConditionTexts[code - 1]), QString::number(code));
        }
    }
    // Clearing the list lost its selection, so the record's values are shown again.
    ShowValues();
    FInSetup = before;
}

bool TKFRM_MesValueExtension::HasValue() const
{
    return FRecord && FFieldIndex >= TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
}

void TKFRM_MesValueExtension::SetupFrame(TPJO_Database* Database, TKClass_Record* Record, TUnitType UnitType,
                                         qint32 FieldIndex)
{
    FDatabase = Database;
    FRecord = Record;
    FUnitType = UnitType;
    FFieldIndex = Record ? FieldIndex : -1;
    ShowValues();
    // Whether the inputs are enabled also depends on the bound field, so the kept edit mode is
    // applied again after each binding.
    SetupEditMode(FEditable);
}

void TKFRM_MesValueExtension::SetupEditMode(bool Editable)
{
    FEditable = Editable;
    const bool enabled = Editable && HasValue();
    for (const TInput& input : std::as_const(FInputs)) {
        if (input.Edit)
            input.Edit->setReadOnly(!enabled);
        else
            input.List->setEnabled(enabled);
    }
}

void TKFRM_MesValueExtension::CancelEdit()
{
    // Undoes only text not yet committed; what Commit has stored stays in the record.
    ShowValues();
}

void TKFRM_MesValueExtension::ShowValues()
{
    const bool before = FInSetup;
    FInSetup = true;
    const TMEMClass_MesValueExtension* extension = HasValue() ? FRecord->GetValueExtRead(FFieldIndex) : nullptr;
    for (const TInput& input : std::as_const(FInputs)) {
        const QString text = extension ? extension->GetExtensionValue(input.Number) : QString();
        if (input.Edit) {
            input.Edit->setText(text);
        } else {
            // Stored text "3 " is trimmed and selects the item with code 3; an unknown code falls
            // back to the blank item.
            const int index = input.List->findData(text.trimmed());
            input.List->setCurrentIndex(index < 0 ? 0 : index);
        }
    }
    FInSetup = before;
}

QWidget* TKFRM_MesValueExtension::Input(quint8 Number) const
{
    for (const TInput& input : FInputs) {
        if (input.Number == Number)
            return input.Edit ? static_cast<QWidget*>(input.Edit) : input.List;
    }
    return nullptr;
}

QString TKFRM_MesValueExtension::InputText(quint8 Number) const
{
    for (const TInput& input : FInputs) {
        if (input.Number == Number)
            return input.Edit ? input.Edit->text() : input.List->currentData().toString();
    }
    return QString();
}

void TKFRM_MesValueExtension::Commit(const TInput& Input)
{
    if (FInSetup || !FEditable || !HasValue())
        return;
    const QString text = Input.Edit ? Input.Edit->text() : Input.List->currentData().toString();
    // Comparing through the read access first means that leaving an input unchanged neither
    // requests a writable extension nor reports a change.
    const TMEMClass_MesValueExtension* current = FRecord->GetValueExtRead(FFieldIndex);
    if ((current ? current->GetExtensionValue(Input.Number) : QString()) == text)
        return;
    // Only a value that exists carries an extension; an empty cell keeps none.
    TMEMClass_MesValueExtension* extension = FRecord->GetValueExtWrite(FFieldIndex);
    // With no extension to write to, the typed text is replaced by what the record holds.
    if (!extension) {
        ShowValues();
        return;
    }
    extension->SetExtensionValue(Input.Number, text);
    // Reported after storing, so the receiver finds the new value in the record; without a handler
    // the value is still stored.
    if (FFrameHandler)
        PostKolvexMessage(FFrameHandler->MsgHandler(), FFrameHandler->MsgIdent(), 100, kValueChanged);
}
