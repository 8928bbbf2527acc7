/*
 * Edits the numeric part of an input parameter: unit, decimals, limits, defaults, allowed input
 * variants and depth profile. The constructor builds and connects the controls, SetupEdits loads
 * the part, and UpdateEnabling derives what is enabled or visible from the controls and the part.
 * User changes reach the part mostly through Store, which drops them during setup or without a
 * part. The same form serves the main part and the per-unit parts, for which the variant and
 * profile panels are hidden. Inside a configuration the unit comes from a catalog instead of being
 * typed.
 */
#include "config/frames/TKFRM_InputPropertyNumeric.h"

#include "config/KolvexPendraUnitCatalog.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TFRM_Dlg_PropertyValueEnumeration.h"

#include <QtWidgets/QButtonGroup>

#include <cmath>

namespace TKFRM_InputPropertyNumeric_impl {
namespace {

constexpr quint16 kMsgUnit = 6317;
constexpr quint16 kMsgUnitSystems = 4587;
constexpr quint16 kMsgDecimals = 1226;
constexpr quint16 kMsgMinimum = 3501;
constexpr quint16 kMsgMaximum = 3502;
constexpr quint16 kMsgWarningRange = 2248;
constexpr quint16 kMsgDefault = 5925;
constexpr quint16 kMsgDefaultList = 4624;
constexpr quint16 kMsgIncrement = 2262;
constexpr quint16 kMsgEnumeration = 2263;
constexpr quint16 kMsgInputVariants = 4214;
constexpr quint16 kMsgInputParameter = 2230;
constexpr quint16 kMsgExclude = 8854;
constexpr quint16 kMsgNoValue = 4588;
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgConstant = 4215;
constexpr quint16 kMsgValues = 4216;
constexpr quint16 kMsgRange = 4217;
constexpr quint16 kMsgStatistic = 6687;
constexpr quint16 kMsgEditProfile = 4347;
constexpr quint16 kMsgWithoutDefault = 4578;
constexpr quint16 kMsgNoVarCount = 4598;

// Left edges of the two columns: the value edits and, to their right, the unit controls.
constexpr int kEditLeft = 170;
constexpr int kRightLeft = 400;

} // namespace
} // namespace TKFRM_InputPropertyNumeric_impl

TKFRM_InputPropertyNumeric::TKFRM_InputPropertyNumeric(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_InputPropertyNumeric_impl;
    using P = TKClass_InputPropertyNumeric;
    SetDesignSize(580, 640);
    SetAutoClassValid(true);
    QWidget* panel = FramePanel();
    // The label sits 3 pixels below the given top to line up with the text of its edit, so label
    // and edit of a row take the same top value.
    auto label = [&](const char* name, quint16 message, int left, int top) {
        return MakeFrameLabel(panel, name, ConfigFrameLabelText(message), left, top + 3);
    };
    auto spin = [&](const char* name, int left, int top) {
        return MakeConfigFrameSpinEdit(panel, name, left, top, 110, 0);
    };
    // An edit is 110 wide, so the offset of 118 leaves a gap of 8 pixels: the edit ends at 280 and
    // the box starts at 288.
    auto exclude = [&](const char* name, int top) {
        return MakeConfigFrameCheckBox(panel, name, MessageText(kMsgExclude), kEditLeft + 118, top + 1, 110);
    };

    LBDec = label("LBDec", kMsgDecimals, 8, 8);
    EdDec = spin("EdDec", kEditLeft, 8);
    // The same range of 0 to 15 is enforced again when the number is stored.
    EdDec->SetMinValue(0);
    EdDec->SetMaxValue(15);
    LBMin = label("LBMin", kMsgMinimum, 8, 36);
    EDMin = spin("EDMin", kEditLeft, 36);
    CBMinE = exclude("CBMinE", 36);
    LBMax = label("LBMax", kMsgMaximum, 8, 64);
    EDMax = spin("EDMax", kEditLeft, 64);
    CBMaxE = exclude("CBMaxE", 64);
    LBWarning = label("LBWarning", kMsgWarningRange, 8, 92);
    LBMinW = label("LBMinW", kMsgMinimum, 8, 114);
    EdMinW = spin("EdMinW", kEditLeft, 114);
    CBWMinE = exclude("CBWMinE", 114);
    LBMaxW = label("LBMaxW", kMsgMaximum, 8, 142);
    EdMaxW = spin("EdMaxW", kEditLeft, 142);
    CBWMaxE = exclude("CBWMaxE", 142);
    LBDef = label("LBDef", kMsgDefault, 8, 170);
    EdDef = spin("EdDef", kEditLeft, 170);
    CBWithoutDefault =
        MakeConfigFrameCheckBox(panel, "CBWithoutDefault", MessageText(kMsgWithoutDefault), kEditLeft + 118, 171, 220);
    LBDefList = label("LBDefList", kMsgDefaultList, 8, 198);
    EDDefList = MakeFrameEdit(panel, "EDDefList", kEditLeft, 198, 228);
    LBSpin = label("LBSpin", kMsgIncrement, 8, 226);
    EDSpin = spin("EDSpin", kEditLeft, 226);
    LBEnum = label("LBEnum", kMsgEnumeration, 8, 254);
    MeEnum = MakeConfigFrameMemo(panel, "MeEnum", kEditLeft, 254, 228, 70);

    // The unit: typed, or chosen from the configuration's units with its unit systems.
    LBUnit = label("LBUnit", kMsgUnit, kRightLeft, 8);
    EDUnit = MakeFrameEdit(panel, "EDUnit", kRightLeft, 29, 170);
    // Occupies the same place as EDUnit; PlaceUnitControls shows one of the two.
    CboUnitGUID = new TKolvexCBDropDownList(panel);
    CboUnitGUID->setObjectName(QStringLiteral("CboUnitGUID"));
    CboUnitGUID->setGeometry(kRightLeft, 29, 170, 21);
    LBUSystem = label("LBUSystem", kMsgUnitSystems, kRightLeft, 56);
    EdUnitsSystems = new TKolvexBtnEdit(panel);
    EdUnitsSystems->setObjectName(QStringLiteral("EdUnitsSystems"));
    EdUnitsSystems->setGeometry(kRightLeft, 77, 170, 21);
    EdUnitsSystems->SetReadOnly(true);

    // The variants (main part only).
    PNVariant = new TKolvexPanel(panel);
    PNVariant->setObjectName(QStringLiteral("PNVariant"));
    PNVariant->setGeometry(0, 330, 580, 230);
    LBInput = MakeFrameLabel(PNVariant, "LBInput", ConfigFrameLabelText(kMsgInputVariants), 8, 4);
    // One line of the variant table. Box and Default point to the frame's member pointers, which
    // lets the loop below create the controls and fill the members in one go.
    struct TVariantRow {
        TKolvexCheckBox** Box;
        TKolvexRadioButton** Default;
        const char* BoxName;
        const char* DefaultName;
        quint16 Caption;
        quint8 Ident;
    };
    // The order here is the order on screen. A new variant also needs its case in AllowBox,
    // DefaultButton, SetupEdits, AllowClicked and DefaultClicked.
    const TVariantRow rows[] = {
        {&CBNoValue, &RBDNoValue, "CBNoValue", "RBDNoValue", kMsgNoValue, P::PropAllowInputTypeNoValue},
        {&CBAuto, &RBDAuto, "CBAuto", "RBDAuto", kMsgAutomatic, P::PropAllowInputTypeAuto},
        {&CBConstant, &RBDConstant, "CBConstant", "RBDConstant", kMsgConstant, P::PropAllowInputTypeConstant},
        {&CBList, &RBDList, "CBList", "RBDList", kMsgValues, P::PropAllowInputTypeList},
        {&CBIncrement, &RBDIncrement, "CBIncrement", "RBDIncrement", kMsgRange, P::PropAllowInputTypeIncrement},
        {&CBStatistic, &RBDStatistic, "CBStatistic", "RBDStatistic", kMsgStatistic, P::PropAllowInputTypeStatistic},
    };
    // Only the default buttons are exclusive; the boxes beside them can be ticked in any
    // combination.
    auto* defaults = new QButtonGroup(this);
    int top = 24;
    for (const TVariantRow& row : rows) {
        *row.Default = MakeConfigFrameRadioButton(PNVariant, row.DefaultName, QString(), 8, top, 20);
        *row.Box = MakeConfigFrameCheckBox(PNVariant, row.BoxName, MessageText(row.Caption), 30, top, 200);
        defaults->addButton(*row.Default);
        SetPropertyTag(*row.Box, row.Ident);
        // Each box has a property of its own, while the buttons together show the one default
        // input type.
        SetPropertyTag(*row.Default, P::PropDefaultInputType);
        connect(*row.Default, &QAbstractButton::clicked, this, &TKFRM_InputPropertyNumeric::DefaultClicked);
        connect(*row.Box, &QAbstractButton::clicked, this, &TKFRM_InputPropertyNumeric::AllowClicked);
        // The six rows stand at 24, 46, 68, 90, 112 and 134, and top leaves the loop as 156.
        top += 22;
    }
    // Five steps below the first row gives 134, the line of the statistic variant. Moving that
    // variant in the table means changing the factor 5 too.
    EDStats = MakeFrameEdit(PNVariant, "EDStats", 240, 24 + 5 * 22, 228);
    CBNoVarCount = MakeConfigFrameCheckBox(PNVariant, "CBNoVarCount", MessageText(kMsgNoVarCount), 8, top + 6, 400);

    // The depth profile (main part only).
    PNProfile = new TKolvexPanel(panel);
    PNProfile->setObjectName(QStringLiteral("PNProfile"));
    PNProfile->setGeometry(0, 565, 580, 70);
    CBEditProfile = MakeConfigFrameCheckBox(PNProfile, "CBEditProfile", MessageText(kMsgEditProfile), 8, 6, 400);
    LBM = MakeFrameLabel(PNProfile, "LBM", ConfigFrameLabelText(kMsgInputParameter), 8, 37);
    CbxProfileParam = new TKolvexCBDropDownList(PNProfile);
    CbxProfileParam->setObjectName(QStringLiteral("CbxProfileParam"));
    CbxProfileParam->setGeometry(kEditLeft, 34, 228, 21);

    SetPropertyTag(EDUnit, P::PropPropertyUnit);
    SetPropertyTag(CboUnitGUID, P::PropPropertyUnitGUID);
    SetPropertyTag(EdUnitsSystems, P::PropPropertyUnitSystemGUIDs);
    SetPropertyTag(EdDec, P::PropDecimals);
    SetPropertyTag(EDMin, P::PropMinValue);
    SetPropertyTag(EDMax, P::PropMaxValue);
    SetPropertyTag(EdMinW, P::PropMinValueWarning);
    SetPropertyTag(EdMaxW, P::PropMaxValueWarning);
    SetPropertyTag(EdDef, P::PropDefaultValue);
    SetPropertyTag(EDSpin, P::PropSpinIncrement);
    SetPropertyTag(MeEnum, P::PropEnumeration);
    SetPropertyTag(EDStats, P::PropStatisticTypes);
    SetPropertyTag(EDDefList, P::PropDefaultValueList);
    SetPropertyTag(CBEditProfile, P::PropEditProfile);
    SetPropertyTag(CbxProfileParam, P::PropProfileParam);
    SetPropertyTag(CBWithoutDefault, P::PropWithoutDefaultValue);
    SetPropertyTag(CBNoVarCount, P::PropDoNotCountVariations);

    // Texts.
    connect(EDUnit, &QLineEdit::textChanged, this,
            [this](const QString& t) { Store([&](P& p) { p.SetPropertyUnit(TrimText(t)); }); });
    connect(EDDefList, &QLineEdit::textChanged, this,
            [this](const QString& t) { Store([&](P& p) { p.SetDefaultValueList(TrimText(t)); }); });
    connect(EDStats, &QLineEdit::textChanged, this,
            [this](const QString& t) { Store([&](P& p) { p.SetStatisticTypes(TrimText(t)); }); });
    // The memo's signal has no argument, so the whole text is fetched, with one string holding all
    // lines.
    connect(MeEnum, &QPlainTextEdit::textChanged, this,
            [this] { Store([&](P& p) { p.SetEnumeration(MeEnum->toPlainText()); }); });
    // Numbers.
    connect(EdDec, &QLineEdit::textChanged, this, [this] {
        // Bounded before the cast to quint8, which would otherwise wrap: 300 would become 44 and
        // -1 would become 255, whereas now they are stored as 15 and 0.
        Store([&](P& p) { p.SetDecimals(static_cast<quint8>(qBound(qint64(0), EdDec->IntValue(), qint64(15)))); });
        // UpdateEnabling takes the decimals from the part, so it has to run after the store.
        if (!InSetup())
            UpdateEnabling();
    });
    // Pairs each edit for a real number with its setter, so that one loop connects them all. The
    // setters must share the signature void(double).
    const std::pair<TKolvexSpinEdit*, void (P::*)(double)> reals[] = {
        {EDMin, &P::SetMinValue},          {EDMax, &P::SetMaxValue},     {EdMinW, &P::SetMinValueWarning},
        {EdMaxW, &P::SetMaxValueWarning}, {EdDef, &P::SetDefaultValue}, {EDSpin, &P::SetSpinIncrement},
    };
    for (const auto& real : reals) {
        TKolvexSpinEdit* edit = real.first;
        auto setter = real.second;
        // edit and setter are captured by value because they are locals of the loop, and the
        // lambda outlives them.
        connect(edit, &QLineEdit::textChanged, this,
                [this, edit, setter] { Store([&](P& p) { (p.*setter)(edit->Value()); }); });
    }
    // Boxes.
    const std::pair<TKolvexCheckBox*, void (P::*)(bool)> boxes[] = {
        {CBMinE, &P::SetMinValueExclude},
        {CBMaxE, &P::SetMaxValueExclude},
        {CBWMinE, &P::SetMinValueWarningExclude},
        {CBWMaxE, &P::SetMaxValueWarningExclude},
        {CBEditProfile, &P::SetEditProfile},
        {CBNoVarCount, &P::SetDoNotCountVariations},
    };
    for (const auto& entry : boxes) {
        TKolvexCheckBox* box = entry.first;
        auto setter = entry.second;
        connect(box, &QAbstractButton::clicked, this,
                [this, box, setter] { Store([&](P& p) { (p.*setter)(box->isChecked()); }); });
    }
    // Not in the table above, because this box also switches EdDef on or off.
    connect(CBWithoutDefault, &QAbstractButton::clicked, this, [this] {
        Store([&](P& p) { p.SetWithoutDefaultValue(CBWithoutDefault->isChecked()); });
        if (!InSetup())
            UpdateEnabling();
    });
    // activated comes only from a choice by the user, not from setCurrentIndex, so filling the
    // lists does not trigger these handlers.
    connect(CboUnitGUID, &QComboBox::activated, this, &TKFRM_InputPropertyNumeric::UnitChosen);
    connect(CbxProfileParam, &QComboBox::activated, this, &TKFRM_InputPropertyNumeric::ProfileParamChosen);
    // Entering the edit opens the dialog, except for the one time when focus returns from it;
    // EditUnitSystems sets the flag for that case.
    EdUnitsSystems->OnEnter = [this](QObject*) {
        if (FSkipNextEnter)
            FSkipNextEnter = false;
        else
            EditUnitSystems();
    };
    EdUnitsSystems->OnBtnClick = [this](QObject*) { EditUnitSystems(); };
}

// Null when no numeric part is attached, so callers have to test the result.
TKClass_InputPropertyNumeric* TKFRM_InputPropertyNumeric::Part() const
{
    return PropertyObjectAs<TKClass_InputPropertyNumeric>();
}

// Calls write at once with the attached part, or not at all when there is none or the frame is in
// setup. Callers can therefore capture locals by reference, but get no sign that the write was
// dropped.
void TKFRM_InputPropertyNumeric::Store(const std::function<void(TKClass_InputPropertyNumeric&)>& write)
{
    if (TKClass_InputPropertyNumeric* part = Part(); part && !InSetup())
        write(*part);
}

// Recognises a per-unit part by its parent, a TKClass_InputPropertyNumerics. Without a part the
// answer is false, so the frame then looks as it does for a main part.
bool TKFRM_InputPropertyNumeric::IsPerUnitPart() const
{
    const TKClass_InputPropertyNumeric* part = Part();
    return part && dynamic_cast<const TKClass_InputPropertyNumerics*>(part->ParentKolvex);
}

bool TKFRM_InputPropertyNumeric::InPendraConfiguration() const
{
    return Part() && PendraEnclosingConfiguration(Part());
}

// Must stay in step with DefaultButton: UpdateEnabling calls both for the same variant and uses
// the results without a null check.
TKolvexCheckBox* TKFRM_InputPropertyNumeric::AllowBox(int variant) const
{
    switch (variant) {
    case ipnt_constant:
        return CBConstant;
    case ipnt_list:
        return CBList;
    case ipnt_increment:
        return CBIncrement;
    case ipnt_statistic:
        return CBStatistic;
    case ipnt_novalue:
        return CBNoValue;
    case ipnt_auto:
        return CBAuto;
    default:
        return nullptr;
    }
}

// Gives null for an unknown variant, like AllowBox.
TKolvexRadioButton* TKFRM_InputPropertyNumeric::DefaultButton(int variant) const
{
    switch (variant) {
    case ipnt_constant:
        return RBDConstant;
    case ipnt_list:
        return RBDList;
    case ipnt_increment:
        return RBDIncrement;
    case ipnt_statistic:
        return RBDStatistic;
    case ipnt_novalue:
        return RBDNoValue;
    case ipnt_auto:
        return RBDAuto;
    default:
        return nullptr;
    }
}

// Index 0 and 1 are the minimum and maximum, 2 and 3 the minimum and maximum of the warning range;
// other values give null.
TKolvexCheckBox* TKFRM_InputPropertyNumeric::ExcludeBox(int index) const
{
    const TKolvexCheckBox* const boxes[] = {CBMinE, CBMaxE, CBWMinE, CBWMaxE};
    return index >= 0 && index < 4 ? const_cast<TKolvexCheckBox*>(boxes[index]) : nullptr;
}

void TKFRM_InputPropertyNumeric::PlaceUnitControls(bool pendra)
{
    // Inside a configuration the drop-down takes the place of the typed unit, and the unit
    // systems are shown below it.
    EDUnit->setVisible(!pendra);
    CboUnitGUID->setVisible(pendra);
    LBUSystem->setVisible(pendra);
    EdUnitsSystems->setVisible(pendra);
    if (pendra) {
        CboUnitGUID->setGeometry(EDUnit->geometry());
        // Takes the real label height instead of a fixed one: a label at 59 that is 13 pixels high
        // puts the edit at 59 + 13 + 5 = 77.
        EdUnitsSystems->move(EdUnitsSystems->x(), LBUSystem->y() + LBUSystem->height() + 5);
    }
}

// Loads all controls from the part under one setup guard. The order matters: decimals before the
// real numbers, and UpdateEnabling last, because it reads the boxes set here. Without a part
// nothing is changed.
void TKFRM_InputPropertyNumeric::SetupEdits()
{
    TKFrameSetup setup(this);
    TKClass_InputPropertyNumeric* part = Part();
    if (!part)
        return;
    const TK_Kolvex* configuration = PendraEnclosingConfiguration(part);
    PlaceUnitControls(configuration != nullptr);
    // The list is rebuilt on each load, since otherwise the units of the previous load would stay
    // in it. Outside a configuration it is left empty.
    CboUnitGUID->clear();
    if (configuration) {
        const IKolvexPendraUnitCatalog& catalog = KolvexPendraUnitCatalog();
        // The blank entry at index 0 has no unit behind it and stands for no unit. It stays
        // selected when the stored GUID matches none of the units.
        CboUnitGUID->addItem(QString());
        int selected = 0;
        for (TK_Kolvex* unit : catalog.Units(configuration)) {
            // The pointer is stored as void* made from a TK_Kolvex*, and UnitChosen casts it back
            // to that same type. The list does not own the unit.
            CboUnitGUID->addItem(catalog.UnitName(unit), QVariant::fromValue(static_cast<void*>(unit)));
            // GUIDs are compared without regard to case. The entry was just added, so its index is
            // count() - 1: the second unit makes the count 3 and gets index 2, after the blank
            // entry.
            if (catalog.UnitGUID(unit).compare(part->PropertyUnitGUID(), Qt::CaseInsensitive) == 0)
                selected = CboUnitGUID->count() - 1;
        }
        CboUnitGUID->setCurrentIndex(selected);
        EdUnitsSystems->SetText(part->GetCurrentPendraUnitSystemsNames());
    } else {
        EDUnit->SetText(part->PropertyUnit());
    }
    EdDec->SetIntValue(part->Decimals());
    // The decimals first, so that the reals are written with them.
    for (TKolvexSpinEdit* edit : {EDMin, EDMax, EdMinW, EdMaxW, EdDef, EDSpin})
        SetConfigFrameSpinDecimals(edit, part->Decimals());
    EDMin->SetValue(part->MinValue());
    EDMax->SetValue(part->MaxValue());
    EdMinW->SetValue(part->MinValueWarning());
    EdMaxW->SetValue(part->MaxValueWarning());
    EdDef->SetValue(part->DefaultValue());
    EDSpin->SetValue(part->SpinIncrement());
    CBMinE->setChecked(part->MinValueExclude());
    CBMaxE->setChecked(part->MaxValueExclude());
    CBWMinE->setChecked(part->MinValueWarningExclude());
    CBWMaxE->setChecked(part->MaxValueWarningExclude());
    EDDefList->SetText(part->DefaultValueList());
    CBWithoutDefault->setChecked(part->WithoutDefaultValue());
    MeEnum->setPlainText(part->Enumeration());
    // A value not listed selects the statistic button, so one default is always shown as chosen
    // when a part is present.
    switch (part->DefaultInputType()) {
    case ipnt_novalue:
        RBDNoValue->setChecked(true);
        break;
    case ipnt_auto:
        RBDAuto->setChecked(true);
        break;
    case ipnt_constant:
        RBDConstant->setChecked(true);
        break;
    case ipnt_list:
        RBDList->setChecked(true);
        break;
    case ipnt_increment:
        RBDIncrement->setChecked(true);
        break;
    default:
        RBDStatistic->setChecked(true);
        break;
    }
    // setChecked does not emit clicked, so AllowClicked stays out of this and cannot store a
    // half-filled set of boxes.
    CBNoValue->setChecked(part->AllowInputTypeNoValue());
    CBAuto->setChecked(part->AllowInputTypeAuto());
    CBConstant->setChecked(part->AllowInputTypeConstant());
    CBList->setChecked(part->AllowInputTypeList());
    CBIncrement->setChecked(part->AllowInputTypeIncrement());
    CBStatistic->setChecked(part->AllowInputTypeStatistic());
    EDStats->SetText(part->StatisticTypes());
    CBEditProfile->setChecked(part->EditProfile());
    CBNoVarCount->setChecked(part->DoNotCountVariations());

    CbxProfileParam->clear();
    TStringList parameters;
    part->GetPendraParameters(parameters);
    for (qsizetype i = 0; i < parameters.Count(); ++i)
        CbxProfileParam->addItem(parameters.Strings(i), QVariant::fromValue(parameters.Objects(i)));
    // The blank entry comes last here, unlike in the unit list; choosing it clears the profile
    // parameter.
    CbxProfileParam->addItem(QString());
    const TKClass_InputProperty* profile = part->GetProfileInputProperty();
    // Looked up by macro name, so with equal names the first entry is shown. No profile parameter,
    // or a name missing from the list, gives -1, which leaves the list without a selection.
    CbxProfileParam->setCurrentIndex(profile ? CbxProfileParam->findText(profile->MacroName()) : -1);
    UpdateEnabling();
}

// Brings the form into line with its state and may be called repeatedly. Enabling follows the
// boxes on screen, while the decimals and the visible panels follow the part, so a changed part
// value must be stored before the call.
void TKFRM_InputPropertyNumeric::UpdateEnabling()
{
    const TKClass_InputPropertyNumeric* part = Part();
    const int decimals = part ? part->Decimals() : 0;
    for (TKolvexSpinEdit* edit : {EDMin, EDMax, EdMinW, EdMaxW, EdDef, EDSpin})
        SetConfigFrameSpinDecimals(edit, decimals);
    // Otherwise the enabled states are left untouched; decimals and visibility are still updated.
    if (ShowEnabled()) {
        // A variant can be the default only while it is allowed. The loop relies on the ipnt_
        // values from ipnt_constant to ipnt_auto being consecutive and each having a button and a
        // box.
        for (int variant = ipnt_constant; variant <= ipnt_auto; ++variant)
            DefaultButton(variant)->setEnabled(AllowBox(variant)->isChecked());
        EDStats->setEnabled(CBStatistic->isChecked());
        EdDef->setEnabled(!CBWithoutDefault->isChecked());
    }
    // Variants, defaults-free input and profiles are set on the main part only.
    const bool perUnit = IsPerUnitPart();
    PNProfile->setVisible(!perUnit);
    PNVariant->setVisible(!perUnit);
    CBWithoutDefault->setVisible(!perUnit);
}

// One handler for all six boxes: it stores every flag again instead of finding out which box was
// clicked. The default buttons are then enabled to match, but a default that is already chosen is
// not changed.
void TKFRM_InputPropertyNumeric::AllowClicked()
{
    Store([this](TKClass_InputPropertyNumeric& p) {
        p.SetAllowInputTypeNoValue(CBNoValue->isChecked());
        p.SetAllowInputTypeAuto(CBAuto->isChecked());
        p.SetAllowInputTypeConstant(CBConstant->isChecked());
        p.SetAllowInputTypeList(CBList->isChecked());
        p.SetAllowInputTypeIncrement(CBIncrement->isChecked());
        p.SetAllowInputTypeStatistic(CBStatistic->isChecked());
    });
    if (!InSetup())
        UpdateEnabling();
}

// Tests the buttons in turn; with none of the first five checked, the statistic variant is stored.
void TKFRM_InputPropertyNumeric::DefaultClicked()
{
    Store([this](TKClass_InputPropertyNumeric& p) {
        p.SetDefaultInputType(RBDNoValue->isChecked()     ? ipnt_novalue
                              : RBDAuto->isChecked()       ? ipnt_auto
                              : RBDConstant->isChecked()   ? ipnt_constant
                              : RBDList->isChecked()       ? ipnt_list
                              : RBDIncrement->isChecked()  ? ipnt_increment
                                                           : ipnt_statistic);
    });
    if (!InSetup())
        UpdateEnabling();
}

// Stores the GUID of the chosen unit. The blank entry has no data, so its pointer is null and an
// empty string is stored: index 0 clears the unit, index 1 takes the first unit of the catalog.
void TKFRM_InputPropertyNumeric::UnitChosen(int index)
{
    TKClass_InputPropertyNumeric* part = Part();
    if (InSetup() || !part || index < 0)
        return;
    auto* unit = static_cast<TK_Kolvex*>(CboUnitGUID->itemData(index).value<void*>());
    part->SetPropertyUnitGUID(unit ? KolvexPendraUnitCatalog().UnitGUID(unit) : QString());
    // Follows the store so that the refresh finds the new unit.
    RefreshClassName();
}

void TKFRM_InputPropertyNumeric::ProfileParamChosen(int index)
{
    TKClass_InputPropertyNumeric* part = Part();
    if (InSetup() || !part || index < 0)
        return;
    auto* parameter = static_cast<TK_Kolvex*>(CbxProfileParam->itemData(index).value<void*>());
    // A null pointer passes through the cast as null, so the blank entry and an object of another
    // class both end in an empty GUID.
    auto* definition = dynamic_cast<TKClass_InputProperty*>(parameter);
    part->SetProfileParam(definition ? definition->PropertyGUID() : QString());
}

// Lets the user pick unit systems in a dialog below the edit. The part is changed only on
// confirmation, from the temporary tree that also supplied the starting selection.
void TKFRM_InputPropertyNumeric::EditUnitSystems()
{
    TKClass_InputPropertyNumeric* part = Part();
    // The edit is visible only inside a configuration, so elsewhere the dialog cannot open. The
    // flag stops a second dialog while one is still open.
    if (InSetup() || !part || FInUnitSystemDialog || !EdUnitsSystems->isVisible())
        return;
    FInUnitSystemDialog = true;
    // If the edit has the focus now, it gets it back when the dialog closes, and that one entry
    // must not open the dialog again. Without the focus the flag is false, so the next entry opens
    // the dialog as usual.
    FSkipNextEnter = EdUnitsSystems->hasFocus();
    const auto current = TK_Kolvex::CreateRoot<TK_Kolvex>();
    const auto possible = TK_Kolvex::CreateRoot<TK_Kolvex>();
    part->GetCurrentPendraUnitSystems(current.get());
    part->GetPossiblePendraUnitSystems(possible.get());
    const QPoint below = EdUnitsSystems->mapToGlobal(QPoint(0, EdUnitsSystems->height()));
    if (PropertyValueEnumerationDialog(nullptr, current.get(), possible.get(), below, EdUnitsSystems->width())) {
        part->SetCurrentPendraUnitSystems(current.get());
        TKFrameSetup setup(this);
        // The text comes from the part after the store, so it shows the systems the part now
        // reports.
        EdUnitsSystems->SetText(part->GetCurrentPendraUnitSystemsNames());
    }
    // Every path after the flag was set has to reach this line, or the dialog would stay blocked.
    FInUnitSystemDialog = false;
}

// Shows a consistent sample instead of a real part: a range from 1800 to 2400 in steps of 100,
// with the default at the lower limit and the listed values inside the range. The setup guard
// keeps these values from being stored.
void TKFRM_InputPropertyNumeric::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDUnit->SetText(QStringLiteral("h"));
    EdDec->SetIntValue(0);
    EDMin->SetValue(1800);
    EDMax->SetValue(2400);
    EdDef->SetValue(1800);
    EDSpin->SetValue(100);
    MeEnum->setPlainText(QStringLiteral("1800\n2100\n2400"));
}
