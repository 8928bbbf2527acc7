/*
 * Edits the input options of one data type and, on OK, puts the values in two places: the options
 * object and the stored settings under the data type's code. Setup copies the options into the
 * controls and remembers where they came from; StoreOptions goes the other way and is called by
 * the OK button before the modal result is set. Cancel therefore leaves both places as they were.
 * The five fast-input units run through parallel tables for text, stored name and option field, so
 * an index from 0 to 4 must mean the same unit in all of them.
 */
#include "measurements/editor/TDlg_MesEdit_InputOptions.h"

#include "core/messages/MessageText.h"
#include "measurements/editor/MesEditDialogButtons.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace TDlg_MesEdit_InputOptions_impl {
namespace {

constexpr quint16 kMsgCaption = 1367;          // "Options"
constexpr quint16 kMsgDefaults = 11829;
constexpr quint16 kMsgDefaultKinds[] = {11830, 11831, 11832, 11833};
constexpr quint16 kMsgDefaultValues = 11834;
constexpr quint16 kMsgFastInput = 11835;
constexpr quint16 kMsgBelowLimit = 11836;
constexpr quint16 kMsgColors = 11837;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
// Years, months, days, hours, minutes: their texts and registry values.
constexpr quint16 kMsgUnits[] = {3392, 3391, 3390, 3389, 3401};
// These names serve twice: as object names of the spin boxes and as the keys StoreOptions writes.
const char* const kFastInputValues[] = {"FastInput_Year", "FastInput_Month", "FastInput_Day", "FastInput_Hour",
                                        "FastInput_Minute"};

// Gives the address of the option field so that Setup can read and StoreOptions write through the
// same table. Index must be 0 to 4; 2 gives FastInputDay, which belongs with "FastInput_Day".
qint32* FastInputField(TKClass_MesEdit_DatTypOptions& Options, int Index)
{
    qint32* fields[] = {&Options.FastInputYear, &Options.FastInputMonth, &Options.FastInputDay, &Options.FastInputHour,
                        &Options.FastInputMinute};
    return fields[Index];
}

} // namespace
} // namespace TDlg_MesEdit_InputOptions_impl

TDlg_MesEdit_InputOptions::TDlg_MesEdit_InputOptions(QWidget* Owner)
    : TKolvexDlgForm(Owner)
{
    setObjectName(u"Dlg_MesEdit_InputOptions"_s);
    CB_Defaults = new QComboBox(this);
    CB_Defaults->setObjectName(u"CB_Defaults"_s);
    LblDefaults = new QLabel(this);
    LblDefaults->setBuddy(CB_Defaults);
    ED_DefaultValues = new QLineEdit(this);
    ED_DefaultValues->setObjectName(u"ED_DefaultValues"_s);
    LblDefaultValues = new QLabel(this);
    LblDefaultValues->setBuddy(ED_DefaultValues);
    CBx_FastInput = new QCheckBox(this);
    CBx_FastInput->setObjectName(u"CBx_FastInput"_s);
    auto* fast = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QString::fromLatin1(TDlg_MesEdit_InputOptions_impl::kFastInputValues[i]));
        // The range also clamps what Setup loads: a value of 1200 shows as 999, and OK then writes
        // 999.
        spin->setRange(0, 999);
        auto* label = new QLabel(this);
        label->setBuddy(spin);
        fast->addWidget(label, 0, i);
        fast->addWidget(spin, 1, i);
        SE_FastInput.append(spin);
        LblFastInput.append(label);
    }
    CBx_BelowLimitColor = new QCheckBox(this);
    CBx_BelowLimitColor->setObjectName(u"CBx_BelowLimitColor"_s);
    LblColors = new QLabel(this);
    auto* colors = new QVBoxLayout;
    colors->addWidget(LblColors);
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(u"Color"_s + QString::number(i));
        colors->addWidget(edit);
        ED_Colors.append(edit);
    }
    QHBoxLayout* buttons = NewMesEditDialogButtons(*this, ButtonOK, ButtonCancel);

    auto* form = new QFormLayout;
    form->addRow(LblDefaults, CB_Defaults);
    form->addRow(LblDefaultValues, ED_DefaultValues);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(CBx_FastInput);
    layout->addLayout(fast);
    layout->addWidget(CBx_BelowLimitColor);
    layout->addLayout(colors);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(560, 400);
    // Entry 1 is the one kind that uses the typed default values, so their edit is usable with
    // that entry alone.
    connect(CB_Defaults, &QComboBox::currentIndexChanged, this,
            [this](int index) { ED_DefaultValues->setEnabled(index == 1); });
    connect(CBx_FastInput, &QCheckBox::toggled, this, [this](bool checked) {
        for (QSpinBox* spin : std::as_const(SE_FastInput))
            spin->setEnabled(checked);
    });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        StoreOptions();
        SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlg_MesEdit_InputOptions::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlg_MesEdit_InputOptions::SetControlResources()
{
    using namespace TDlg_MesEdit_InputOptions_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LblDefaults->setText(MessageText(kMsgDefaults));
    // clear() drops the current entry, so the choice is saved and put back by index. On the first
    // call there is none, -1, and entry 0 is taken.
    const int chosen = CB_Defaults->currentIndex();
    CB_Defaults->clear();
    for (const quint16 text : kMsgDefaultKinds)
        CB_Defaults->addItem(MessageText(text));
    CB_Defaults->setCurrentIndex(chosen < 0 ? 0 : chosen);
    LblDefaultValues->setText(MessageText(kMsgDefaultValues));
    CBx_FastInput->setText(MessageText(kMsgFastInput));
    for (int i = 0; i < 5; ++i)
        LblFastInput.at(i)->setText(MessageText(kMsgUnits[i]));
    CBx_BelowLimitColor->setText(MessageText(kMsgBelowLimit));
    LblColors->setText(MessageText(kMsgColors));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TDlg_MesEdit_InputOptions::Setup(TKClass_MesEdit_DatTypOptions& Options, const TKClass_MeasurementDataType& DataType)
{
    using namespace TDlg_MesEdit_InputOptions_impl;
    // Only the address is kept, so the options must outlive the dialog. The code is copied.
    FOptions = &Options;
    FDataTypeCode = DataType.Code();
    // Replaces the plain caption from SetControlResources, so it has to come after that call.
    setWindowTitle(MessageText(kMsgCaption) + u": "_s + DataType.Name());
    // The combo box has entries 0 to 3; a larger value, say 7, falls back to entry 0.
    CB_Defaults->setCurrentIndex(Options.Defaults() <= 3 ? Options.Defaults() : 0);
    ED_DefaultValues->setText(Options.DefaultValues);
    // Set directly, because currentIndexChanged is not emitted when the index stays the same.
    ED_DefaultValues->setEnabled(Options.Defaults() == 1);
    CBx_FastInput->setChecked(Options.FastInput());
    for (int i = 0; i < 5; ++i) {
        SE_FastInput.at(i)->setValue(*FastInputField(Options, i));
        // toggled is silent when the check box already has the state, as a new unchecked box has
        // when FastInput is off; the spin boxes would then stay enabled.
        SE_FastInput.at(i)->setEnabled(Options.FastInput());
    }
    CBx_BelowLimitColor->setChecked(Options.BelowLimitColor());
    for (int i = 0; i < 3; ++i)
        ED_Colors.at(i)->setText(Options.Color(i));
}

void TDlg_MesEdit_InputOptions::StoreOptions()
{
    using namespace TDlg_MesEdit_InputOptions_impl;
    // Before Setup there is nothing to write to.
    if (!FOptions)
        return;
    TKClass_MesEdit_DatTypOptions& options = *FOptions;
    const QString& code = FDataTypeCode;
    // Without a current entry the index is -1, which would turn into 65535 as quint16; max makes
    // it 0.
    const auto defaults = quint16(std::max(0, CB_Defaults->currentIndex()));
    options.SetPVWord16(TKClass_MesEdit_DatTypOptions::PropDefaults, defaults);
    TKClass_MesEdit_DatTypOptions::WriteInteger(code, u"Defaults"_s, defaults);
    // For the other kinds the options lose the text, but the stored string is not overwritten, so
    // an earlier one stays under the key.
    options.DefaultValues = defaults == 1 ? ED_DefaultValues->text().trimmed() : QString();
    if (defaults == 1)
        TKClass_MesEdit_DatTypOptions::WriteString(code, u"DefaultValues"_s, options.DefaultValues);
    options.SetPVBoolean(TKClass_MesEdit_DatTypOptions::PropFastInput, CBx_FastInput->isChecked());
    TKClass_MesEdit_DatTypOptions::WriteBool(code, u"FastInput"_s, CBx_FastInput->isChecked());
    for (int i = 0; i < 5; ++i) {
        *FastInputField(options, i) = SE_FastInput.at(i)->value();
        TKClass_MesEdit_DatTypOptions::WriteInteger(code, QString::fromLatin1(kFastInputValues[i]),
                                                    SE_FastInput.at(i)->value());
    }
    options.SetPVBoolean(TKClass_MesEdit_DatTypOptions::PropBelowLimitColor, CBx_BelowLimitColor->isChecked());
    TKClass_MesEdit_DatTypOptions::WriteBool(code, u"BelowLimitColor"_s, CBx_BelowLimitColor->isChecked());
    QStringList colors;
    for (int i = 0; i < 3; ++i) {
        colors.append(ED_Colors.at(i)->text().trimmed());
        TKClass_MesEdit_DatTypOptions::WriteString(code, u"Color"_s + QString::number(i), colors.last());
    }
    // Joined by line breaks with empty edits kept, so the position tells the colour: empty, "A",
    // empty gives "\nA\n", and "A" stays the second part.
    options.SetPVString(TKClass_MesEdit_DatTypOptions::PropColors, colors.join(u'\n'));
}

bool TDlg_MesEdit_InputOptions::Execute(QWidget* Parent, TKClass_MesEdit_DatTypOptions& Options,
                                        const TKClass_MeasurementDataType& DataType)
{
    // The form is released through Free() rather than delete, whichever way the dialog ends.
    std::unique_ptr<TDlg_MesEdit_InputOptions, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TDlg_MesEdit_InputOptions>(Parent), [](TKolvexSubForm* form) { form->Free(); });
    dialog->Setup(Options, DataType);
    dialog->MoveToParentCenter();
    return dialog->ShowModal() == mrOk;
}
