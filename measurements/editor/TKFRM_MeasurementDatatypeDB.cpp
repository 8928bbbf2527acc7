/*
 * Edits a measurement data type of a project database in a property frame: code, name, parameters
 * and the measurement point types that offer it. Changes go to the database at once; there is no
 * common OK. A new data type lives in memory until StoreDataType has a valid free code and a name;
 * creating it unlocks the parameter inputs and the type list through SetStatus. List rows are
 * matched to objects by position, so a list must be refilled after a change to what it shows. The
 * signal handlers do nothing while FInSetup is set, which keeps programmatic fills from being
 * taken for input.
 */
#include "measurements/editor/TKFRM_MeasurementDatatypeDB.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QListWidgetItem>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TKFRM_MeasurementDatatypeDB_impl {
namespace {

constexpr quint16 kMsgDataType = 6420;           // "Data type"
constexpr quint16 kMsgDataTypeName = 3939;       // "Data type name"
constexpr quint16 kMsgParameter = 3050;          // "Parameter"
constexpr quint16 kMsgFieldName = 3470;          // "Database field name"
constexpr quint16 kMsgLongName = 2051;           // "Name"
constexpr quint16 kMsgUnit = 6317;               // "Measurement unit"
constexpr quint16 kMsgDecimals = 7086;           // "Decimal points"
constexpr quint16 kMsgInvTypes = 3982;           // "Measurement point type"
constexpr quint16 kMsgCaption = 6208;            // "Datatype Manager"
constexpr quint16 kMsgInvalidCode = 11861;
constexpr quint16 kMsgCodeExists = 11862;
constexpr quint16 kMsgNotStored = 11863;
constexpr quint16 kMsgStored = 11864;
constexpr quint16 kMsgAddParameter = 11865;
constexpr quint16 kMsgParameterExists = 11866;
constexpr quint16 kMsgInvalidFieldName = 11867;
constexpr quint16 kMsgNameMissing = 11868;
constexpr quint16 kMsgChangeParameter = 13140;
constexpr quint16 kMsgRemoveParameter = 13141;
constexpr quint16 kMsgFieldNameStays = 13142;
constexpr quint16 kMsgConfirmRemove = 13143;
constexpr quint16 kMsgNoParameter = 13144;

// A parameter is a number of this length; its decimals are chosen.
constexpr quint8 kParamLength = 12;
// Bounds the spin box, so the casts of its value to quint8 lose nothing.
constexpr int kMaxDecimals = 6;
constexpr int kDefaultDecimals = 2;
// The group new parameters go into when the data type has none yet.
const QString kDefaultGroup = u"P01"_s;

constexpr int kWidth = 400;
constexpr int kRow = 26;
constexpr int kEditHeight = 21;

// One to three letters or digits, a letter first: the code names the data type's tables.
bool IsValidDataTypeCode(const QString& Code)
{
    if (Code.isEmpty() || Code.size() > 3)
        return false;
    for (qsizetype i = 0; i < Code.size(); ++i) {
        const QChar c = Code.at(i);
        const bool letter = c >= u'A' && c <= u'Z';
        // The first character must be A to Z, the later ones may also be 0 to 9: "A1" passes, "1A"
        // and "A_" do not. Lower case fails too, so the caller upper-cases first.
        if (i == 0 ? !letter : !(letter || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

TKolvexLabel* NewLabel(QWidget* Parent, const char* Name, const QString& Caption)
{
    auto* label = new TKolvexLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->SetCaption(Caption);
    return label;
}

TKolvexEdit* NewEdit(QWidget* Parent, const char* Name, TKolvexLabel* Label)
{
    auto* edit = new TKolvexEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    Label->setBuddy(edit);
    return edit;
}

} // namespace
} // namespace TKFRM_MeasurementDatatypeDB_impl

TKFRM_MeasurementDatatypeDB::TKFRM_MeasurementDatatypeDB(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_MeasurementDatatypeDB_impl;
    QWidget* panel = FramePanel();
    LBCode = NewLabel(panel, "LBCode", GetResMessageColon(kMsgDataType));
    EDCode = NewEdit(panel, "EDCode", LBCode);
    // The three characters and the upper-case setting match what IsValidDataTypeCode allows.
    EDCode->SetMaxLength(3);
    EDCode->SetCharCase(ecUpperCase);
    LBName = NewLabel(panel, "LBName", GetResMessageColon(kMsgDataTypeName));
    EDName = NewEdit(panel, "EDName", LBName);
    EDName->SetMaxLength(120);
    LBState = NewLabel(panel, "LBState", QString());
    LBState->SetAutoSize(false);
    LBState->setWordWrap(true);
    LBParams = NewLabel(panel, "LBParams", GetResMessageColon(kMsgParameter));
    LBXParams = new TKolvexListBox(panel);
    LBXParams->setObjectName(u"LBXParams"_s);
    LBParams->setBuddy(LBXParams);
    LBParamName = NewLabel(panel, "LBParamName", GetResMessageColon(kMsgFieldName));
    EDParamName = NewEdit(panel, "EDParamName", LBParamName);
    EDParamName->SetMaxLength(10);
    EDParamName->SetCharCase(ecUpperCase);
    LBParamLong = NewLabel(panel, "LBParamLong", GetResMessageColon(kMsgLongName));
    EDParamLong = NewEdit(panel, "EDParamLong", LBParamLong);
    EDParamLong->SetMaxLength(140);
    LBParamUnit = NewLabel(panel, "LBParamUnit", GetResMessageColon(kMsgUnit));
    EDParamUnit = NewEdit(panel, "EDParamUnit", LBParamUnit);
    EDParamUnit->SetMaxLength(40);
    LBParamDec = NewLabel(panel, "LBParamDec", GetResMessageColon(kMsgDecimals));
    SPParamDec = new TKolvexSpin(panel);
    SPParamDec->setObjectName(u"SPParamDec"_s);
    SPParamDec->SetValueType(vtInteger);
    SPParamDec->SetMinValue(0);
    SPParamDec->SetMaxValue(kMaxDecimals);
    SPParamDec->SetIntValue(kDefaultDecimals);
    LBParamDec->setBuddy(SPParamDec);
    BTAddParam = new TKolvexButton(panel);
    BTAddParam->setObjectName(u"BTAddParam"_s);
    BTAddParam->setText(MessageText(kMsgAddParameter));
    BTChangeParam = new TKolvexButton(panel);
    BTChangeParam->setObjectName(u"BTChangeParam"_s);
    BTChangeParam->setText(MessageText(kMsgChangeParameter));
    BTRemoveParam = new TKolvexButton(panel);
    BTRemoveParam->setObjectName(u"BTRemoveParam"_s);
    BTRemoveParam->setText(MessageText(kMsgRemoveParameter));
    LBInvTypes = NewLabel(panel, "LBInvTypes", GetResMessageColon(kMsgInvTypes));
    LBXInvTypes = new TKolvexListBox(panel);
    LBXInvTypes->setObjectName(u"LBXInvTypes"_s);
    LBInvTypes->setBuddy(LBXInvTypes);

    // The edits start where the longest caption ends.
    int left = 0;
    for (const TKolvexLabel* label : {LBCode, LBName, LBParamName, LBParamLong, LBParamUnit, LBParamDec})
        left = std::max(left, label->width());
    left += 16;
    // With a longest caption of 110 pixels, left is 126 and the edits get 400 - 126 - 8 = 266. For
    // a very long caption they keep 120 and the frame widens instead.
    const int editWidth = std::max(kWidth - left - 8, 120);
    int buttonWidth = 120;
    for (const TKolvexButton* button : {BTAddParam, BTChangeParam, BTRemoveParam})
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    // Three buttons with 8 pixels before, between and after them must fit: at 120 each they need
    // 392 and the width stays 400, at 150 they need 482, which becomes the width.
    const int width = std::max(kWidth, std::max(left + editWidth, 8 + 3 * (buttonWidth + 8)));
    int top = 8;
    // Places one caption and edit at the running top and moves it on by a row; the calls below
    // therefore stand in screen order.
    const auto row = [&](TKolvexLabel* Label, QWidget* Edit, int EditWidth) {
        Label->move(8, top + 3);
        Edit->setGeometry(left, top, EditWidth, kEditHeight);
        top += kRow;
    };
    row(LBCode, EDCode, 60);
    row(LBName, EDName, editWidth);
    LBState->setGeometry(8, top, width - 16, 34);
    top += 40;
    LBParams->move(8, top);
    top += 18;
    LBXParams->setGeometry(8, top, width - 16, 96);
    top += 104;
    row(LBParamName, EDParamName, 110);
    row(LBParamLong, EDParamLong, editWidth);
    row(LBParamUnit, EDParamUnit, 110);
    row(LBParamDec, SPParamDec, 60);
    BTAddParam->setGeometry(8, top, buttonWidth, 25);
    BTChangeParam->setGeometry(16 + buttonWidth, top, buttonWidth, 25);
    BTRemoveParam->setGeometry(24 + 2 * buttonWidth, top, buttonWidth, 25);
    top += 34;
    LBInvTypes->move(8, top);
    top += 18;
    LBXInvTypes->setGeometry(8, top, width - 16, 80);
    top += 88;
    SetDesignSize(width, top);

    // Return takes the code or the name as leaving the field does; it does not close the dialog.
    EDCode->installEventFilter(this);
    EDName->installEventFilter(this);
    // editingFinished can also come when the focus just leaves, hence the test for a real edit. A
    // stored code is fixed and not taken again.
    connect(EDCode, &QLineEdit::editingFinished, this, [this] {
        if (!FInSetup && !Stored() && EDCode->isModified())
            StoreDataType();
    });
    connect(EDName, &QLineEdit::editingFinished, this, [this] {
        if (!FInSetup && EDName->isModified())
            StoreDataType();
    });
    connect(BTAddParam, &QPushButton::clicked, this, [this] {
        if (!FInSetup)
            AddParameter();
    });
    connect(BTChangeParam, &QPushButton::clicked, this, [this] {
        if (!FInSetup)
            ChangeParameter();
    });
    connect(BTRemoveParam, &QPushButton::clicked, this, [this] {
        if (!FInSetup)
            RemoveParameter();
    });
    connect(LBXParams, &QListWidget::currentRowChanged, this, [this] {
        if (!FInSetup)
            ParameterSelected();
    });
    connect(LBXInvTypes, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!FInSetup && item)
            InvTypeToggled(LBXInvTypes->row(item), item->checkState() == Qt::Checked);
    });
}

bool TKFRM_MeasurementDatatypeDB::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == EDCode || watched == EDName) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* edit = static_cast<TKolvexEdit*>(watched);
            // The same conditions as in the editingFinished handlers; since StoreDataType clears
            // the modified flags, leaving the field afterwards does not store a second time.
            if (!FInSetup && edit->isModified() && !(edit == EDCode && Stored()))
                StoreDataType();
            // Swallowed even when nothing was stored, so neither the edit nor the dialog's default
            // button sees the key.
            return true;
        }
    }
    return TK3PropertyFrame::eventFilter(watched, event);
}

TKClass_MeasurementDataType* TKFRM_MeasurementDatatypeDB::DataType() const
{
    return PropertyObjectAs<TKClass_MeasurementDataType>();
}

TPJO_Database* TKFRM_MeasurementDatatypeDB::Database() const
{
    const TKClass_MeasurementDataType* type = DataType();
    // Null when the data type is bound to no database or to another kind than TPJO_Database; the
    // storing methods then give up.
    return type ? dynamic_cast<TPJO_Database*>(type->BoundDatabase()) : nullptr;
}

// Asks the database on each call instead of keeping a flag, so the answer is right straight after
// a creation. The empty code is ruled out first.
bool TKFRM_MeasurementDatatypeDB::Stored() const
{
    const TKClass_MeasurementDataType* type = DataType();
    TPJO_Database* database = Database();
    return type && database && !type->Code().isEmpty() && database->MEASUREMENTS_DataTypeExist(type->Code());
}

void TKFRM_MeasurementDatatypeDB::SetupEdits()
{
    // Filling the lists raises change signals, which the handlers must ignore. FillParameters and
    // FillInvTypes open their own guard inside this one, so the guards nest.
    TKFrameSetup setup(this);
    const TKClass_MeasurementDataType* type = DataType();
    EDCode->SetText(type ? type->Code() : QString());
    EDName->SetText(type ? type->Name() : QString());
    // A text loaded from the data type is no user edit; with the flag still set, leaving the field
    // would store it again.
    EDCode->setModified(false);
    EDName->setModified(false);
    FillParameters();
    FillInvTypes();
    SetStatus();
}

void TKFRM_MeasurementDatatypeDB::SetStatus()
{
    using namespace TKFRM_MeasurementDatatypeDB_impl;
    const bool stored = Stored();
    EDCode->SetReadOnly(stored);
    LBState->SetCaption(MessageText(stored ? kMsgStored : kMsgNotStored));
    // A parameter or a type assignment needs the data type in the database, so these stay locked
    // until it has been created.
    for (QWidget* control : std::initializer_list<QWidget*>{EDParamName, EDParamLong, EDParamUnit, SPParamDec,
                                                            BTAddParam, LBXInvTypes})
        control->setEnabled(stored);
    const bool selected = stored && SelectedParameter();
    BTChangeParam->setEnabled(selected);
    BTRemoveParam->setEnabled(selected);
}

void TKFRM_MeasurementDatatypeDB::FillParameters()
{
    TKFrameSetup setup(this);
    LBXParams->clear();
    const TKClass_MeasurementDataType* type = DataType();
    if (!type)
        return;
    // Rows follow Parameters(), as SelectedParameter relies on. A parameter TEMP with long name
    // Temperature and unit K reads "TEMP - Temperature [K]", without both just "TEMP".
    for (const TKClass_FieldDef* param : type->Parameters()) {
        QString text = param->Field_Name();
        if (!param->Field_Long().isEmpty())
            text += u" - "_s + param->Field_Long();
        if (!param->Field_Unit().isEmpty())
            text += u" ["_s + param->Field_Unit() + u']';
        LBXParams->addItem(text);
    }
}

TKClass_FieldDef* TKFRM_MeasurementDatatypeDB::SelectedParameter() const
{
    const TKClass_MeasurementDataType* type = DataType();
    const int row = LBXParams->currentRow();
    if (!type || row < 0)
        return nullptr;
    const QList<TKClass_FieldDef*> params = type->Parameters();
    return row < params.size() ? params[row] : nullptr;
}

void TKFRM_MeasurementDatatypeDB::ParameterSelected()
{
    if (const TKClass_FieldDef* param = SelectedParameter()) {
        TKFrameSetup setup(this);
        EDParamName->SetText(param->Field_Name());
        EDParamLong->SetText(param->Field_Long());
        EDParamUnit->SetText(param->Field_Unit());
        SPParamDec->SetIntValue(param->Field_Dec());
    }
    // Without a selected row the edits keep their text; the buttons are updated in both cases.
    SetStatus();
}

void TKFRM_MeasurementDatatypeDB::FillInvTypes()
{
    TKFrameSetup setup(this);
    LBXInvTypes->clear();
    const TKClass_MeasurementDataType* type = DataType();
    const TKClass_MeasurementDescription* description = type ? type->Description() : nullptr;
    if (!description || !type->INFO_IsRootDataType())
        return;
    const TKClass_MeasurementInvTypes* invTypes = description->GetInvTypes();
    for (qsizetype i = 0; i < invTypes->Count(); ++i) {
        const TKClass_MeasurementInvType* invType = invTypes->InvType(i);
        // The item enters the list here, so the later setCheckState raises itemChanged; without
        // the guard above, a fill would write to the database.
        auto* item = new QListWidgetItem(invType->Name() + u" ["_s + invType->Code() + u']', LBXInvTypes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool offered = !type->Code().isEmpty() && invType->GetDataTypes().contains(type->Code(), Qt::CaseInsensitive);
        item->setCheckState(offered ? Qt::Checked : Qt::Unchecked);
    }
}

void TKFRM_MeasurementDatatypeDB::Refuse(quint16 Message, const QString& Argument)
{

    using namespace TKFRM_MeasurementDatatypeDB_impl;
    const QString text = Argument.isNull() ? MessageText(Message) : FormatMessagePattern(MessageText(Message), {Argument});
    MsgBoxOK(text, MessageText(kMsgCaption), mtError);
}

// Returns true also when an input was taken but is not complete enough to write, so true does not
// mean stored. Typing a name first keeps it in memory; a code such as "ABC" entered later then
// triggers the creation.
bool TKFRM_MeasurementDatatypeDB::StoreDataType()
{
    using namespace TKFRM_MeasurementDatatypeDB_impl;
    TKClass_MeasurementDataType* type = DataType();
    TPJO_Database* database = Database();
    if (!type || !database)
        return false;
    // Cleared before a message box can open: the box takes the focus, the edit reports
    // editingFinished, and a modified flag still set would start the store again from inside
    // itself.
    EDCode->setModified(false);
    EDName->setModified(false);
    const QString name = EDName->Text().trimmed();
    const bool stored = Stored();
    if (stored) {
        if (name.isEmpty()) {
            Refuse(kMsgNameMissing);
            TKFrameSetup setup(this);
            EDName->SetText(type->Name());
            return false;
        }
        if (name == type->Name())
            return true;
        const QString before = type->Name();
        // The update is given the object, so the name is set first and taken back if the call
        // throws.
        type->SetName(name);
        try {
            database->MEASUREMENTS_DATTYPES(tecmd_update, *type);
        } catch (...) {
            type->SetName(before);
            {
                TKFrameSetup setup(this);
                EDName->SetText(before);
            }
            HandleCurrentException(this);
            return false;
        }
        RefreshClassName();
        return true;
    }
    // A new data type: the name is kept as typed, the code once it is valid and free; the data
    // type is written once both hold.
    type->SetName(name);
    const QString code = EDCode->Text().trimmed().toUpper();
    bool refused = false;
    // An empty code or the one the type already has is left alone, as happens when the name is
    // typed last.
    if (!code.isEmpty() && code.compare(type->Code(), Qt::CaseInsensitive) != 0) {
        const TKClass_MeasurementDescription* description = type->Description();
        const TKClass_MeasurementDataType* other =
            description ? description->DATATYPE_COMPLEX_FindDataType(code) : nullptr;
        if (!IsValidDataTypeCode(code)) {
            Refuse(kMsgInvalidCode, code);
            // Taken either by another data type of the description, which need not be stored yet,
            // or by the database. Finding the type itself is no clash.
            refused = true;
        } else if ((other && other != type) || database->MEASUREMENTS_DataTypeExist(code)) {
            Refuse(kMsgCodeExists, code);
            refused = true;
        } else {
            type->SetCode(code);
        }
    }
    // Also before the return for a refused code, because the name has been changed by then.
    RefreshClassName();
    if (refused)
        return false;
    if (type->Code().isEmpty() || name.isEmpty())
        return true;
    try {
        if (!database->MEASUREMENTS_CreateDataType(*type, {}))
            return false;
    } catch (...) {

        // The type keeps its code and name; a next attempt with the same code skips the checks and
        // goes straight to the creation.
        HandleCurrentException(this);
        return false;
    }
    // Reads everything back; SetStatus now finds the data type stored, locks the code and opens
    // the parameter inputs.
    SetupEdits();
    return true;
}

bool TKFRM_MeasurementDatatypeDB::AddParameter()
{
    using namespace TKFRM_MeasurementDatatypeDB_impl;
    TKClass_MeasurementDataType* type = DataType();
    TPJO_Database* database = Database();
    if (!type || !database || !Stored())
        return false;
    const QString name = EDParamName->Text().trimmed().toUpper();
    // The new parameter is built into a copy, so a refused name leaves the edited data type
    // without it.
    TKOwned<TKClass_MeasurementDataType> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
    source->AssignClass(type);
    TKClass_MeasurementParameterGroups* groups = source->GetMeasurementParameterGroups();
    // The first group takes the parameter; a data type without groups gets P01, named after the
    // data type.
    TKClass_MeasurementParameterGroup* group =
        groups->Count() > 0 ? groups->Group(0) : groups->AddGroup(kDefaultGroup, type->Name(), 0);
    TKClass_FieldDef* param = group->GetParamDefs()->AddField(name, u"N"_s, kParamLength,
                                                              quint8(SPParamDec->IntValue()));
    param->SetField_Long(EDParamLong->Text().trimmed());
    param->SetField_Unit(EDParamUnit->Text().trimmed());
    param->SetField_Grp(group->Code());
    if (!param->IsValidFieldName()) {
        Refuse(kMsgInvalidFieldName, name);
        return false;
    }
    // Asked of the data type and not of the copy, which already contains the name and would report
    // it as a clash.
    if (type->MESPARAM_DATTYPE_HasField(name) || type->FIELDDEFS_DATTYPE_FindFieldIndex(name) >= 0) {
        Refuse(kMsgParameterExists, name);
        return false;
    }
    try {
        database->MEASUREMENTS_ExtendDataType(*source, nullptr);
    } catch (...) {
        HandleCurrentException(this);
        return false;
    }
    FillParametersAfterChange();
    PostTVChangeMsg();
    return true;
}

// Empties the texts for the next parameter but keeps the decimals, then rebuilds the rows, which
// drops the selection.
void TKFRM_MeasurementDatatypeDB::FillParametersAfterChange()
{
    {
        TKFrameSetup setup(this);
        EDParamName->SetText(QString());
        EDParamLong->SetText(QString());
        EDParamUnit->SetText(QString());
    }
    FillParameters();
}

bool TKFRM_MeasurementDatatypeDB::ChangeParameter()
{
    using namespace TKFRM_MeasurementDatatypeDB_impl;
    TKClass_MeasurementDataType* type = DataType();
    TPJO_Database* database = Database();
    TKClass_FieldDef* param = SelectedParameter();
    if (!type || !database || !Stored())
        return false;
    if (!param) {
        Refuse(kMsgNoParameter);
        return false;
    }
    const QString name = EDParamName->Text().trimmed();
    // The field name cannot be changed here, but letter case does not count: "ph" against "PH"
    // passes, while "PH2" or an empty text is refused and the old name put back.
    if (name.compare(param->Field_Name(), Qt::CaseInsensitive) != 0) {
        Refuse(kMsgFieldNameStays, param->Field_Name());
        TKFrameSetup setup(this);
        EDParamName->SetText(param->Field_Name());
        return false;
    }
    // The parameter itself is changed before the database calls because they are given it; this
    // copy is what the catch block puts back.
    TKOwned<TKClass_FieldDef> before = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    before->AssignClass(param);
    const quint8 decimals = quint8(SPParamDec->IntValue());
    param->SetField_Long(EDParamLong->Text().trimmed());
    param->SetField_Unit(EDParamUnit->Text().trimmed());
    param->SetField_Dec(decimals);
    try {
        // The column of the small model's value table carries the decimals itself.
        if (decimals != before->Field_Dec() && type->Option_SDM() && param->Field_TypeC() == u'N') {
            // Reached for a numeric field whose decimals really changed, 2 to 4 for instance; a
            // new unit alone does not touch the column.
            const QString table = database->KDO_GetPrjTabName(u"MES_"_s + type->INFO_TableTab01());
            if (database->TableInDBExists(table))
                database->AlterTableModifyField(table, *param);
        }
        database->MEASUREMENTS_MESSTRS_FIELDUPDATE(*type, *param);
    } catch (...) {
        param->AssignClass(before.get());
        // Reloads the edits from the restored values before the error is reported.
        ParameterSelected();
        HandleCurrentException(this);
        return false;
    }
    const int row = LBXParams->currentRow();
    FillParameters();
    {
        TKFrameSetup setup(this);
        // Selects the same position again after the refill. The guard keeps ParameterSelected from
        // running; the edits already hold the values.
        LBXParams->setCurrentRow(row);
    }
    PostTVChangeMsg();
    return true;
}

bool TKFRM_MeasurementDatatypeDB::RemoveParameter()
{
    using namespace TKFRM_MeasurementDatatypeDB_impl;
    TKClass_MeasurementDataType* type = DataType();
    TPJO_Database* database = Database();
    const TKClass_FieldDef* param = SelectedParameter();
    if (!type || !database || !Stored())
        return false;
    if (!param) {
        Refuse(kMsgNoParameter);
        return false;
    }
    // Copied, because the definition behind param may be gone once the drop has run.
    const QString name = param->Field_Name();
    if (MsgBoxAsk(FormatMessagePattern(MessageText(kMsgConfirmRemove), {name}), MessageText(kMsgCaption),
                  {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    try {
        database->MEASUREMENTS_DropDataTypeFields(*type, {name});
    } catch (...) {
        HandleCurrentException(this);
        return false;
    }
    FillParametersAfterChange();
    // The refill cleared the selection with the handlers held back, so the buttons that depend on
    // it have to be updated here.
    SetStatus();
    PostTVChangeMsg();
    return true;
}

void TKFRM_MeasurementDatatypeDB::InvTypeToggled(int Row, bool Offered)
{
    TKClass_MeasurementDataType* type = DataType();
    TPJO_Database* database = Database();
    TKClass_MeasurementDescription* description = type ? type->Description() : nullptr;
    if (!database || !description || !Stored() || Row < 0 || Row >= description->GetInvTypes()->Count())
        return;
    TKClass_MeasurementInvType* invType = description->GetInvTypes()->InvType(Row);
    const QStringList before = invType->GetDataTypes();
    QStringList codes = before;
    // Remove first, then append at most once: with code "ABC" the list AAA, abc, BBB becomes AAA,
    // BBB, ABC when offered and AAA, BBB when not. Ticking again leaves no duplicate.
    codes.removeIf([&](const QString& code) { return code.compare(type->Code(), Qt::CaseInsensitive) == 0; });
    if (Offered)
        codes.append(type->Code());
    invType->SetDataTypes(codes);
    try {
        database->MEASUREMENTS_INVTYPESTABS(tecmd_update, type->Code());
    } catch (...) {
        // The list of codes goes back first, since FillInvTypes derives the check marks from it.
        invType->SetDataTypes(before);
        FillInvTypes();
        HandleCurrentException(this);
    }
}

// No static object does this, so the frame is not registered from here until this function is
// called.
void RegisterMeasurementDatatypeDBFrame()
{
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_MeasurementDataTypeDB>());
    RegisterFrameClassName(FrameClassOf<TKFRM_MeasurementDatatypeDB>());
}
