/*
 * Edits one input value in a row of label, menus, input and GID box, with an optional grid below.
 * SetPropertyClassObject takes the value, ShowInputPanels picks the input panel that fits its
 * variation and definition, SetupEdits fills the controls, and HorAlignInputPropertyValue places
 * the row. Handlers write straight into the value and then call NotifyValueChange, which informs
 * the listeners. Two flags keep changes made by the code from counting as input: InSetup() for the
 * controls and FInGridStore for the grids. The grids show in-memory tables that are built from the
 * value and read back into it.
 */
#include "config/frames/TKFRM_InputPropertyValue.h"

#include "config/KolvexPendraUnitCatalog.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyString.h"
#include "config/TK_InputPropertyValue.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/frames/TFRM_Dlg_PropertyValueEnumeration.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace TKFRM_InputPropertyValue_impl {
namespace {

constexpr quint16 kMsgInputParameter = 2230;
constexpr quint16 kMsgConstant = 4215;
constexpr quint16 kMsgValues = 4216;
constexpr quint16 kMsgRange = 4217;
constexpr quint16 kMsgStatistic = 6687;
constexpr quint16 kMsgNoValue = 4588;
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgUseInAnalysisName = 4234;
constexpr quint16 kChangeValue = 203;
constexpr quint16 kChangeValueDone = 296;
constexpr int kInputWidth = 370;
constexpr int kGIDWidth = 60;
constexpr int kRowHeight = 25;
constexpr int kGridHeight = 150;

// Gives the caption number for a variant, used for the menu entries, the button text and the width
// measurement. ipnt_constant and any unlisted variant end up with the constant's caption.
quint16 VariationMessage(int variant)
{
    switch (variant) {
    case ipnt_list:
        return kMsgValues;
    case ipnt_increment:
        return kMsgRange;
    case ipnt_statistic:
        return kMsgStatistic;
    case ipnt_novalue:
        return kMsgNoValue;
    case ipnt_auto:
        return kMsgAutomatic;
    default:
        return kMsgConstant;
    }
}

// The position is provisional: HorAlignInputPropertyValue moves the panels once the label width is
// known. The object name is what Panel() searches for.
TKolvexPanel* MakePanel(QWidget* parent, const char* name, int width)
{
    auto* panel = new TKolvexPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(0, 0, width, kRowHeight);
    return panel;
}

TKolvexSpinEdit* MakeSpin(QWidget* parent, const char* name, int left, int width)
{
    return MakeConfigFrameSpinEdit(parent, name, left, 2, width, 0);
}

// Sets decimals, step and (unless both are 0) bounds of a spin edit.
void PrepareSpin(TKolvexSpinEdit* spin, int decimals, double step, double minValue, double maxValue)
{
    SetConfigFrameSpinDecimals(spin, decimals);
    spin->SetIncrement(step);
    spin->SetMinValue(minValue);
    spin->SetMaxValue(maxValue);
}

// Gives the set that holds the value, or null for a null value or a parent of another type.
// Callers take null as a value that stands alone, for which the menus are allowed.
TKClass_InputPropertiesValues* SetOf(const TKClass_InputPropertyValue* value)
{
    return value ? dynamic_cast<TKClass_InputPropertiesValues*>(value->ParentKolvex) : nullptr;
}

} // namespace
} // namespace TKFRM_InputPropertyValue_impl

// Creates all panels up front and hides the input ones, so that a change of variation swaps panels
// and keeps what the hidden edits contain. The two grids are the exception; they are made when
// first needed.
TKFRM_InputPropertyValue::TKFRM_InputPropertyValue(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_InputPropertyValue_impl;
    SetAutoClassValid(true);
    QWidget* panel = FramePanel();
    // The entries of the pick list carry raw pointers to the items in this collection, so it lives
    // as long as the frame and is refilled when a value is set.
    PossibleItems = TK_Kolvex::CreateRoot<TK_Kolvex>();

    PNIPVLabel = MakePanel(panel, "PNIPVLabel", 150);
    IPVLabel = MakeFrameLabel(PNIPVLabel, "IPVLabel", MessageText(kMsgInputParameter), 4, 4);
    IPVLabel->setToolTip(QString());

    PNVariation = MakePanel(panel, "PNVariation", 100);
    BTVariation = new QToolButton(PNVariation);
    BTVariation->setObjectName(QStringLiteral("BTVariation"));
    BTVariation->setPopupMode(QToolButton::InstantPopup);
    BTVariation->setText(MessageText(kMsgConstant));
    PopupVariation = new QMenu(BTVariation);
    PopupVariation->setObjectName(QStringLiteral("PopupVariation"));
    BTVariation->setMenu(PopupVariation);
    auto addVariation = [this](const char* name, int variant) {
        QAction* action = PopupVariation->addAction(MessageText(TKFRM_InputPropertyValue_impl::VariationMessage(variant)));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, variant] { VariationChosen(variant); });
        return action;
    };
    PU_Value = addVariation("PU_Value", ipnt_constant);
    PU_List = addVariation("PU_List", ipnt_list);
    PU_Increment = addVariation("PU_Increment", ipnt_increment);
    PU_Statistic = addVariation("PU_Statistic", ipnt_statistic);
    PU_NoValue = addVariation("PU_NoValue", ipnt_novalue);
    PU_Auto = addVariation("PU_Auto", ipnt_auto);
    // Measures the widest caption, so that the button keeps its size when the variation changes
    // and the controls to its right stay put. A widest caption of 60 gives a button 80 wide. The
    // loop relies on the variants running without a gap from ipnt_constant to ipnt_auto.
    const QFontMetrics metrics(BTVariation->font());
    int variationWidth = 0;
    for (int variant = ipnt_constant; variant <= ipnt_auto; ++variant)
        variationWidth = std::max(variationWidth, metrics.horizontalAdvance(MessageText(VariationMessage(variant))));
    BTVariation->setGeometry(0, 1, variationWidth + 20, 23);

    PNUnit = MakePanel(panel, "PNUnit", 60);
    BTUnit = new QToolButton(PNUnit);
    BTUnit->setObjectName(QStringLiteral("BTUnit"));
    BTUnit->setPopupMode(QToolButton::InstantPopup);
    PopupUnit = new QMenu(BTUnit);
    PopupUnit->setObjectName(QStringLiteral("PopupUnit"));
    BTUnit->setMenu(PopupUnit);
    int unitWidth = 0;
    const IKolvexPendraUnitCatalog& catalog = KolvexPendraUnitCatalog();
    for (const TK_Kolvex* unit : catalog.Units(nullptr))
        unitWidth = std::max(unitWidth, metrics.horizontalAdvance(u'[' + catalog.UnitShortName(unit) + u']'));
    BTUnit->setGeometry(0, 1, unitWidth + 20, 23);

    PNAuto = MakePanel(panel, "PNAuto", 30);
    // The width of 0 is a placeholder; adjustSize gives the box its natural width, from which
    // HorAlignInputPropertyValue sizes PNAuto.
    CBAuto = MakeConfigFrameCheckBox(PNAuto, "CBAuto", MessageText(kMsgAutomatic), 0, 3, 0);
    CBAuto->adjustSize();

    PNIPVNumericValue = MakePanel(panel, "PNIPVNumericValue", kInputWidth);
    IPVInputNumericValue = MakeSpin(PNIPVNumericValue, "IPVInputNumericValue", 0, kInputWidth - 4);
    PNIPVIncrement = MakePanel(panel, "PNIPVIncrement", kInputWidth);
    // The three label and edit pairs fill the panel: the edits end at 118, 242 and 366, the last
    // being the panel width of 370 less 4.
    MakeFrameLabel(PNIPVIncrement, "LBIncFrom", QStringLiteral("Min"), 0, 5);
    IPVIncFrom = MakeSpin(PNIPVIncrement, "IPVIncFrom", 28, 90);
    MakeFrameLabel(PNIPVIncrement, "LBIncTo", QStringLiteral("Max"), 124, 5);
    IPVIncTo = MakeSpin(PNIPVIncrement, "IPVIncTo", 152, 90);
    MakeFrameLabel(PNIPVIncrement, "LBInc", QStringLiteral("Inc"), 248, 5);
    IPVInc = MakeSpin(PNIPVIncrement, "IPVInc", 272, 94);
    PNIPVPickupValue = MakePanel(panel, "PNIPVPickupValue", kInputWidth);
    IPVPickupValue = new TKolvexCBDropDownList(PNIPVPickupValue);
    IPVPickupValue->setObjectName(QStringLiteral("IPVPickupValue"));
    IPVPickupValue->setGeometry(0, 2, kInputWidth - 4, 21);
    PNIPVEditText = MakePanel(panel, "PNIPVEditText", kInputWidth);
    IPVInputEditText = MakeFrameEdit(PNIPVEditText, "IPVInputEditText", 0, 2, kInputWidth - 4);
    PNIPVEditNumericList = MakePanel(panel, "PNIPVEditNumericList", kInputWidth);
    IPVInputNumericList = MakeFrameEdit(PNIPVEditNumericList, "IPVInputNumericList", 0, 2, kInputWidth - 4);
    PNIPVPickupList = MakePanel(panel, "PNIPVPickupList", kInputWidth);
    IPVInputPickupList = new TKolvexBtnEdit(PNIPVPickupList);
    IPVInputPickupList->setObjectName(QStringLiteral("IPVInputPickupList"));
    IPVInputPickupList->setGeometry(0, 2, kInputWidth - 4, 21);
    IPVInputPickupList->SetReadOnly(true);
    PNIPVFilename = MakePanel(panel, "PNIPVFilename", kInputWidth);
    IPVFilename = new TKolvexBtnEdit(PNIPVFilename);
    IPVFilename->setObjectName(QStringLiteral("IPVFilename"));
    IPVFilename->setGeometry(0, 2, kInputWidth - 4, 21);
    PNIPVParameterGroup = MakePanel(panel, "PNIPVParameterGroup", kInputWidth);
    ParamGroupValues = MakeSpin(PNIPVParameterGroup, "ParamGroupValues", 0, 100);
    ParamGroupValues->SetMinValue(0);
    ParamGroupValues->SetMaxValue(1000);
    PNGID = MakePanel(panel, "PNGID", kGIDWidth);
    CBGID = MakeConfigFrameCheckBox(PNGID, "CBGID", QStringLiteral("GID"), 4, 3, kGIDWidth - 4);
    CBGID->setToolTip(MessageText(kMsgUseInAnalysisName));
    // One panel serves both the profile grid and the parameter group grid. It sits below the first
    // row and adds to the height of the frame when shown.
    PNProfileGrid = new TKolvexPanel(panel);
    PNProfileGrid->setObjectName(QStringLiteral("PNProfileGrid"));
    PNProfileGrid->setGeometry(0, kRowHeight, kInputWidth, kGridHeight);
    PNProfileGrid->hide();
    HideInputPanels();
    SetDesignSize(600, kRowHeight);

    using V = TKClass_InputPropertyValue;
    SetPropertyTag(IPVInputNumericValue, V::PropInputValue);
    SetPropertyTag(IPVIncFrom, V::PropIncrementStart);
    SetPropertyTag(IPVIncTo, V::PropIncrementEnd);
    SetPropertyTag(IPVInc, V::PropIncrement);
    SetPropertyTag(IPVInputNumericList, V::PropInputValueList);
    SetPropertyTag(CBGID, V::PropUseInAnalysisName);
    SetPropertyTag(CBAuto, V::PropAutomaticValue);

    // Switching automatic on or off can swap the input for an empty, disabled text edit, so it
    // takes the same path as a change of variation.
    connect(CBAuto, &QAbstractButton::clicked, this, [this] {
        if (InSetup() || !Value())
            return;
        Value()->SetAutomaticValue(CBAuto->isChecked());
        VariationChanged();
    });
    connect(IPVInputNumericValue, &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !Value())
            return;
        Value()->SetRealValue(IPVInputNumericValue->CheckedValue());
        Value()->CheckWarning = true;
        NotifyValueChange();
    });
    // The profile grid takes its rows from this value, so it is rebuilt before the notification;
    // listeners then find the profile already in step with the new start.
    connect(IPVIncFrom, &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !Value())
            return;
        Value()->SetIncrementStart(IPVIncFrom->CheckedValue());
        Value()->CheckWarning = true;
        RefreshProfileGrid();
        NotifyValueChange();
    });
    connect(IPVIncTo, &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !Value())
            return;
        Value()->SetIncrementEnd(IPVIncTo->CheckedValue());
        Value()->CheckWarning = true;
        RefreshProfileGrid();
        NotifyValueChange();
    });
    connect(IPVInc, &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !Value())
            return;
        Value()->SetIncrement(IPVInc->CheckedValue());
        RefreshProfileGrid();
        NotifyValueChange();
    });
    connect(IPVPickupValue, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (InSetup() || !Value())
            return;
        Value()->SetInputValue(text);
        NotifyValueChange();
    });
    for (TKolvexCustomEdit* edit : {static_cast<TKolvexCustomEdit*>(IPVInputEditText),
                                    static_cast<TKolvexCustomEdit*>(IPVFilename)}) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (InSetup() || !Value())
                return;
            Value()->SetInputValue(text);
            NotifyValueChange();
        });
    }
    // Stores the rounded list but leaves the typed text alone, as rewriting it on each keystroke
    // would disturb the typing.
    connect(IPVInputNumericList, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup() || !Value())
            return;
        Value()->SetInputValueList(Value()->RoundNumericValueList(text));
        Value()->CheckWarning = true;
        RefreshProfileGrid();
        NotifyValueChange();
    });
    // Leaving the list shows the stored, rounded list again.
    IPVInputNumericList->OnExit = [this](QObject*) {
        if (InSetup() || !Value())
            return;
        // SetText emits textChanged, which without this guard would round, store and report the
        // list once more.
        TKFrameSetup setup(this);
        IPVInputNumericList->SetText(Value()->InputValueList());
    };
    // Entering the edit opens the dialog at once. PickupListClicked sets FSkipNextEnter for the
    // case that the focus returns here when the dialog closes, which would otherwise open it
    // again.
    IPVInputPickupList->OnEnter = [this](QObject*) {
        if (FSkipNextEnter)
            FSkipNextEnter = false;
        else
            PickupListClicked();
    };
    IPVInputPickupList->OnBtnClick = [this](QObject*) { PickupListClicked(); };
    IPVFilename->OnBtnClick = [this](QObject*) { FileNameButtonClicked(); };
    connect(CBGID, &QAbstractButton::clicked, this, [this] {
        if (InSetup() || !Value())
            return;
        Value()->SetUseInAnalysisName(CBGID->isChecked());
        NotifyValueChange();
    });
    // Changes the number of entries for the whole parameter group. The edit is enabled for lists
    // and increments, so the else branch means an increment.
    connect(ParamGroupValues, &QLineEdit::textChanged, this, [this] {
        TKClass_InputPropertyValue* value = Value();
        if (InSetup() || !value)
            return;
        const auto count = static_cast<qint32>(ParamGroupValues->CheckedIntValue());
        if (value->VariationType() == ipnt_list)
            value->AdjustParameterGroupValueCount(count);
        else
            value->AdjustParameterGroupIncrement(count);
        // Tells RefreshParameterGroupGrid to leave the count edit alone, since writing the count
        // back would interfere with the number being typed.
        FInParamGroupChange = true;
        RefreshParameterGroupGrid();
        FInParamGroupChange = false;
        NotifyValueChange();
    });
}

// The tables are members and go right after this body, while the grids are widgets below
// PNProfileGrid and go later, with the frame's children.
TKFRM_InputPropertyValue::~TKFRM_InputPropertyValue()
{
    // The grids let go of their tables before the tables go.
    if (FProfileInputGrid)
        FProfileInputGrid->ReleaseViews();
    if (FParameterGroupInputGrid)
        FParameterGroupInputGrid->ReleaseViews();
}

TKClass_InputPropertyValue* TKFRM_InputPropertyValue::Value() const
{
    return PropertyObjectAs<TKClass_InputPropertyValue>();
}

TKolvexPanel* TKFRM_InputPropertyValue::Panel(const QString& name) const
{
    return findChild<TKolvexPanel*>(name);
}

// Has to know each variant from ipnt_constant to ipnt_auto, since PrepareVariationMenus uses the
// result without a null test.
QAction* TKFRM_InputPropertyValue::VariationAction(int variant) const
{
    switch (variant) {
    case ipnt_constant:
        return PU_Value;
    case ipnt_list:
        return PU_List;
    case ipnt_increment:
        return PU_Increment;
    case ipnt_statistic:
        return PU_Statistic;
    case ipnt_novalue:
        return PU_NoValue;
    case ipnt_auto:
        return PU_Auto;
    default:
        return nullptr;
    }
}

QList<QAction*> TKFRM_InputPropertyValue::UnitActions() const
{
    return PopupUnit->actions();
}

// The order matters: the base class takes the object that Value() reads, the pickup items are
// collected for the pick list that ShowInputPanels fills, and the menus are built before the
// layout asks whether there are units. The setup guard spans all of it, so filling the controls is
// not taken as input.
void TKFRM_InputPropertyValue::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TKClass_InputPropertyValue* value = Value();
    if (!value)
        return;
    TKFrameSetup setup(this);
    UpdateLabel();
    FIPVLabelLength = IPVLabel->width();
    PossibleItems->Clear();
    value->GetPossiblePickupItems(PossibleItems.get(), ipnt_constant);
    ShowInputPanels();
    value->CheckAllowVariation();
    PrepareVariationMenus();
    UpdateVariationCaption();
    UpdateUnitCaption();
    HorAlignInputPropertyValue(std::max(FIPVLabelLength, IPVLabel->width()));
}

// For a parameter group the group's name replaces the name of the single value. The label is
// resized to its text because its width feeds the layout.
void TKFRM_InputPropertyValue::UpdateLabel()
{
    const TKClass_InputPropertyValue* value = Value();
    const TKClass_InputProperty* definition = value ? value->PropertyDefinitions() : nullptr;
    QString caption = value ? value->GetDisplayName() : QString();
    if (definition && definition->EditParameterGroup())
        caption = definition->ParameterGroupName();
    IPVLabel->SetCaption(caption + u':');
    IPVLabel->adjustSize();
    IPVLabel->setToolTip(definition ? definition->Hint() : QString());
}

void TKFRM_InputPropertyValue::UpdateVariationCaption()
{
    if (const TKClass_InputPropertyValue* value = Value())
        BTVariation->setText(MessageText(TKFRM_InputPropertyValue_impl::VariationMessage(value->VariationType())));
}

void TKFRM_InputPropertyValue::UpdateUnitCaption()
{
    if (const TKClass_InputPropertyValue* value = Value())
        BTUnit->setText(value->GetCurrentUnitAbbreviationInBrackets());
}

void TKFRM_InputPropertyValue::PrepareVariationMenus()
{
    TKClass_InputPropertyValue* value = Value();
    const TKClass_InputProperty* definition = value ? value->PropertyDefinitions() : nullptr;
    const TKClass_InputPropertiesValues* set = TKFRM_InputPropertyValue_impl::SetOf(value);
    // A value outside a set counts as horizontal. Without a definition, or in a set that is not
    // laid out horizontally, neither menu is offered; HorAlignInputPropertyValue repeats this
    // test.
    if (!definition || (set && !set->HorizontalInputProperties())) {
        PNVariation->hide();
        PNUnit->hide();
        return;
    }
    // Indexed by variant and initially all false: a text definition leaves increment and statistic
    // off, and a definition that is neither text nor numeric allows no variant at all.
    bool allowed[ipnt_auto + 1] = {};
    if (definition->PropertyType() == iptp_text) {
        if (const TKClass_InputPropertyString* text = definition->StringDefinitions()) {
            allowed[ipnt_novalue] = text->AllowInputTypeNoValue();
            allowed[ipnt_auto] = text->AllowInputTypeAuto();
            allowed[ipnt_constant] = text->AllowInputTypeConstant();
            allowed[ipnt_list] = text->AllowInputTypeList();
        }
    } else if (definition->PropertyType() == iptp_numeric) {
        if (const TKClass_InputPropertyNumeric* numeric = definition->NumericDefinitions()) {
            allowed[ipnt_novalue] = numeric->AllowInputTypeNoValue();
            allowed[ipnt_auto] = numeric->AllowInputTypeAuto();
            allowed[ipnt_constant] = numeric->AllowInputTypeConstant();
            allowed[ipnt_list] = numeric->AllowInputTypeList();
            allowed[ipnt_increment] = numeric->AllowInputTypeIncrement();
            allowed[ipnt_statistic] = numeric->AllowInputTypeStatistic();
        }
    }
    int count = 0;
    for (int variant = ipnt_constant; variant <= ipnt_auto; ++variant) {
        VariationAction(variant)->setVisible(allowed[variant]);
        count += allowed[variant] ? 1 : 0;
    }
    // A menu needs a real choice: with constant and list allowed the count is 2 and the button
    // works, with the constant alone it is 1 and the button merely shows the caption.
    BTVariation->setEnabled(count >= 2);

    // The units: the main numeric part, then each per-unit part naming a unit of the
    // configuration.
    PopupUnit->clear();
    // The menu has been cleared by now, so for other types it stays empty and the layout hides the
    // unit button.
    if (definition->PropertyType() != iptp_numeric)
        return;
    QList<const TKClass_InputPropertyNumeric*> parts;
    if (definition->NumericDefinitions())
        parts.append(definition->NumericDefinitions());
    if (const TKClass_InputPropertyNumerics* others = definition->NumericsDefinitions()) {
        for (qsizetype i = 0; i < others->Count(); ++i) {
            if (others->Numeric(i))
                parts.append(others->Numeric(i));
        }
    }
    const IKolvexPendraUnitCatalog& catalog = KolvexPendraUnitCatalog();
    int number = 0;
    for (const TKClass_InputPropertyNumeric* part : parts) {
        const TK_Kolvex* unit = catalog.FindUnit(nullptr, part->PropertyUnitGUID());
        if (!unit)
            continue;
        QAction* action = PopupUnit->addAction(catalog.UnitShortName(unit));
        // The number counts entries, not parts: if the second of three parts has a unit that the
        // catalog does not find, the names are PMU1 and PMU2.
        action->setObjectName(QStringLiteral("PMU") + QString::number(++number));
        // The lambda keeps a copy of the id and not the part, because a pointer to the part could
        // go stale while the menu exists.
        const QString guid = part->PropertyUnitGUID();
        connect(action, &QAction::triggered, this, [this, guid] { UnitChosen(guid); });
    }
}

// ShowInputPanels has to run before SetupEdits: it gives the edits the decimals, step and bounds
// of the new unit, and SetupEdits then writes the numbers into them.
void TKFRM_InputPropertyValue::UnitChosen(const QString& unitGUID)
{
    TKClass_InputPropertyValue* value = Value();
    if (InSetup() || !value)
        return;
    value->SetPendraUnitGUID(unitGUID);
    IPVLabel->SetCaption(value->GetDisplayNameWithoutUnit() + u':');
    UpdateUnitCaption();
    ShowInputPanels();
    SetupEdits();
    NotifyValueChange();
}

void TKFRM_InputPropertyValue::HideInputPanels()
{
    for (TKolvexPanel* panel : {PNIPVNumericValue, PNIPVIncrement, PNIPVPickupValue, PNIPVEditText,
                                PNIPVPickupList, PNIPVEditNumericList, PNIPVFilename, PNIPVParameterGroup})
        panel->hide();
}

void TKFRM_InputPropertyValue::SetTextEditEnabled(bool enabled)
{
    IPVInputEditText->setEnabled(enabled);
    IPVInputEditText->setBackgroundRole(enabled ? QPalette::Base : QPalette::Button);
    IPVInputEditText->setAutoFillBackground(!enabled);
}

// Decides which input the user gets by testing cases in order of precedence: editing forbidden, no
// value or automatic, parameter group, then the input type of the value. The first three return
// early. The grid panel appears in addition when the definition has a profile or is a parameter
// group.
void TKFRM_InputPropertyValue::ShowInputPanels()
{
    using namespace TKFRM_InputPropertyValue_impl;
    TKClass_InputPropertyValue* value = Value();
    if (!value)
        return;
    HideInputPanels();
    PNProfileGrid->hide();
    const TKClass_InputProperty* definition = value->PropertyDefinitions();
    const bool profile = definition && definition->ProfileInput();
    // A value that cannot be edited is displayed as read-only text, whatever its type; SetupEdits
    // puts the display text there.
    if (!value->AllowEdit) {
        PNIPVEditText->show();
        IPVInputEditText->SetReadOnly(true);
        if (profile) {
            PrepareProfileGrid();
            PNProfileGrid->show();
        }
        return;
    }
    IPVInputEditText->SetReadOnly(false);
    // In these states there is nothing to type, so the empty, disabled text edit stands in for the
    // input. The automatic flag alone is not enough: it has this effect with prautot_all.
    if (value->VariationType() == ipnt_novalue || value->VariationType() == ipnt_auto ||
        (value->AutomaticValue() && value->CurrentAutomaticType == prautot_all)) {
        {
            // Clearing emits textChanged, and without the guard the empty text would be stored as
            // the value's input.
            TKFrameSetup setup(this);
            IPVInputEditText->clear();
        }
        SetTextEditEnabled(false);
        PNIPVEditText->show();
        if (profile) {
            PrepareProfileGrid();
            PNProfileGrid->show();
        }
        return;
    }
    SetTextEditEnabled(true);
    if (!definition)
        return;
    // A group is entered in the grid as a whole, one column per value, so this comes before the
    // property type is looked at, and the single input gives way to the count of entries.
    if (definition->EditParameterGroup()) {
        PNIPVParameterGroup->show();
        PrepareParameterGroupGrid();
        RefreshParameterGroupGrid();
        PNProfileGrid->show();
        return;
    }
    if (definition->PropertyType() == iptp_numeric) {
        // The number edits count with the unit's decimals whichever panel shows, so that a
        // switch to the constant keeps the number as it stands.
        const int decimals = value->UnitDependedDecimals();
        const double step = value->UnitDependedSpinIncrement();
        // Without UseMinMaxAutoCorrect both bounds go in as 0, so the definition's range is not
        // passed to these edits.
        const double minValue = value->UseMinMaxAutoCorrect ? value->UnitDependedMinValue() : 0.0;
        const double maxValue = value->UseMinMaxAutoCorrect ? value->UnitDependedMaxValue() : 0.0;
        PrepareSpin(IPVInputNumericValue, decimals, step, minValue, maxValue);
        PrepareSpin(IPVIncFrom, decimals, step, minValue, maxValue);
        PrepareSpin(IPVIncTo, decimals, step, minValue, maxValue);
        // A step is bounded by the size of the range, not by its ends: limits of 5 and 20 allow
        // steps from 0 to 15.
        PrepareSpin(IPVInc, decimals, 1.0, 0.0, value->UnitDependedMaxValue() - value->UnitDependedMinValue());
    }
    switch (value->PropertyValueInputType()) {
    case ipft_numericValue:
        PNIPVNumericValue->show();
        break;
    case ipft_numericList:
        PNIPVEditNumericList->show();
        break;
    case ipft_numericIncrement:
        PNIPVIncrement->show();
        break;
    // The choices come from the enumeration of the current unit, so the list is refilled whenever
    // the panels are chosen anew. Without a numeric part it stays empty.
    case ipft_numericPickup: {
        TKFrameSetup setup(this);
        IPVPickupValue->clear();
        TStringList lines;
        if (const TKClass_InputPropertyNumeric* numeric = value->UnitNumericDefinitions())
            numeric->HasEnumerations(&lines);
        for (qsizetype i = 0; i < lines.Count(); ++i)
            IPVPickupValue->addItem(lines.Strings(i));
        // findText gives -1 for a value that is not among the entries. The list then shows no
        // selection, and the guard keeps the stored value as it is.
        IPVPickupValue->setCurrentIndex(IPVPickupValue->findText(value->ResultValue()));
        PNIPVPickupValue->show();
        break;
    }
    case ipft_numericPickupList:
    case ipft_stringPickupList:
        PNIPVPickupList->show();
        break;
    case ipft_stringValue:
        IPVInputEditText->SetMaxLength(definition->StringDefinitions() ? definition->StringDefinitions()->PropertyLength()
                                                                       : 0);
        PNIPVEditText->show();
        break;
    case ipft_stringPickup: {
        TKFrameSetup setup(this);
        IPVPickupValue->clear();
        // Attaches the item's address to its entry, from where NotifyValueChange hands it to the
        // value's listener. A null item yields an entry without text, which keeps the entries in
        // line with the collection.
        for (qsizetype i = 0; i < PossibleItems->Count(); ++i) {
            TK_Kolvex* item = PossibleItems->CollectionItemClass(i);
            IPVPickupValue->addItem(item ? item->UserClassName() : QString(), QVariant::fromValue(static_cast<void*>(item)));
        }
        IPVPickupValue->setCurrentIndex(IPVPickupValue->findText(value->ResultValue()));
        PNIPVPickupValue->show();
        break;
    }
    case ipft_stringFileName:
        PNIPVFilename->show();
        break;
    // Statistic has no input of its own here, so all input panels stay hidden.
    case ipft_numericStatistic:
        break;
    }
    // The grid holds the profile values that belong to the input above. Preparing comes first,
    // because RefreshProfileGrid does nothing without a grid.
    if (profile) {
        PrepareProfileGrid();
        RefreshProfileGrid();
        PNProfileGrid->show();
    }
}

// Expects ShowInputPanels to have run, since the pick list is searched here, not filled. It loads
// the hidden edits too, so a later switch of panel finds current content.
void TKFRM_InputPropertyValue::SetupEdits()
{
    TKFrameSetup setup(this);
    TKClass_InputPropertyValue* value = Value();
    if (!value)
        return;
    // An empty result is shown as an empty edit, which keeps a missing input apart from an entered
    // 0.
    if (value->ResultValue().isEmpty())
        IPVInputNumericValue->clear();
    else
        IPVInputNumericValue->SetValue(value->RealValue());
    IPVIncFrom->SetValue(value->IncrementStart());
    IPVIncTo->SetValue(value->IncrementEnd());
    IPVInc->SetValue(value->Increment());
    IPVPickupValue->setCurrentIndex(IPVPickupValue->findText(value->ResultValue()));
    // Matches the uses of the text edit in ShowInputPanels: display text when editing is
    // forbidden, nothing for no value or automatic, otherwise the stored input.
    if (!value->AllowEdit)
        IPVInputEditText->SetText(value->DisplayValue());
    else if (value->HasNoValueAutoAllVariation())
        IPVInputEditText->clear();
    else
        IPVInputEditText->SetText(value->ResultValue());
    IPVInputPickupList->SetText(value->InputValueList());
    IPVInputNumericList->SetText(value->InputValueList());
    IPVFilename->SetText(value->ResultValue());
    CBGID->setChecked(value->UseInAnalysisName());
    CBAuto->setChecked(value->AutomaticValue());
    UpdateUnitCaption();
    UpdateLabel();
    RefreshProfileGrid();
    if (FProfileInputGrid)
        FProfileInputGrid->KolvexRootLevelView()->RefreshHeaderNames();
    RefreshParameterGroupGrid();
    if (FParameterGroupInputGrid)
        FParameterGroupInputGrid->KolvexRootLevelView()->RefreshHeaderNames();
}

// Picking the variation that is already active returns at once, so it neither resets the input nor
// notifies.
void TKFRM_InputPropertyValue::VariationChosen(int variant)
{
    TKClass_InputPropertyValue* value = Value();
    if (InSetup() || !value || value->VariationType() == variant)
        return;
    const auto type = static_cast<TInputPropertyVariationType>(variant);
    switch (type) {
    case ipnt_novalue:
    case ipnt_auto:
        value->SetVariationType(type);
        value->SetInputValue(QString());
        break;
    case ipnt_constant: {
        // Read before SetVariationType, while the value is still a list.
        const QString first = value->VariationType() == ipnt_list ? value->FirstValueFromList() : QString();
        value->SetVariationType(ipnt_constant);
        const TKClass_InputProperty* definition = value->PropertyDefinitions();
        // A number is taken from the spin edit, which kept its content while hidden; a text takes
        // the first entry of the former list. If that entry is empty, or the value was no list, no
        // text is written here.
        if (definition && definition->PropertyType() == iptp_numeric)
            value->SetRealValue(IPVInputNumericValue->CheckedValue());
        else if (definition && definition->PropertyType() == iptp_text && !first.isEmpty())
            value->SetInputValue(first);
        break;
    }
    default:
        value->SetVariationType(type);
        break;
    }
    VariationChanged();
}

void TKFRM_InputPropertyValue::VariationChanged()
{
    TKClass_InputPropertyValue* value = Value();
    if (!value)
        return;
    UpdateVariationCaption();
    ShowInputPanels();
    if (!PNGID->isHidden()) {
        TKFrameSetup setup(this);
        const TInputPropertyVariationType variant = value->VariationType();
        // A list or an increment may keep the flag; any other variation drops it. setChecked does
        // not emit clicked, so the box's handler stays out of this and the change is reported
        // once, below.
        if (variant != ipnt_list && variant != ipnt_increment) {
            value->SetUseInAnalysisName(false);
            CBGID->setChecked(false);
        } else if (!value->UseInAnalysisName()) {
            const TKClass_InputProperty* definition = value->PropertyDefinitions();
            const TKClass_InputPropertyNumeric* numeric = value->UnitNumericDefinitions();
            // Switches the flag on by default for a list or increment, unless the numeric part of
            // the current unit says DoNotCountVariations. Text definitions and values without such
            // a part count as well. A flag that is already set is left alone.
            const bool counts = (definition && definition->PropertyType() == iptp_text) ||
                                !numeric || !numeric->DoNotCountVariations();
            if (counts) {
                value->SetUseInAnalysisName(true);
                CBGID->setChecked(true);
            }
        }
    }
    NotifyValueChange();
    TKFrameSetup setup(this);
    IPVInputPickupList->SetText(value->InputValueList());
    IPVInputNumericList->SetText(value->InputValueList());
}

// Runs after a handler has changed the value. The frame's own change codes go first, then the
// class name, the value's listener and the frame's listener, so both listeners find the name
// refreshed.
void TKFRM_InputPropertyValue::NotifyValueChange()
{
    using namespace TKFRM_InputPropertyValue_impl;
    TKClass_InputPropertyValue* value = Value();
    if (!value)
        return;
    PropertyChange(kChangeValue);
    PropertyChange(kChangeValueDone);
    RefreshClassName();
    if (value->OnPropertyValueChange) {
        TK_Kolvex* selected = nullptr;
        // Entries of the string pick list are the ones that carry an item pointer; for other
        // inputs, or without a selection, the listener gets null.
        if (value->PropertyValueInputType() == ipft_stringPickup && IPVPickupValue->currentIndex() >= 0)
            selected = static_cast<TK_Kolvex*>(IPVPickupValue->currentData().value<void*>());
        value->OnPropertyValueChange(value, selected);
    }
    if (FValueChangeNotify)
        FValueChangeNotify(this);
}

// Works on temporary collections of the current and the possible items, and the value takes over
// the current ones when the dialog is accepted. Cancelling leaves the value untouched and sends no
// notification.
void TKFRM_InputPropertyValue::PickupListClicked()
{
    TKClass_InputPropertyValue* value = Value();
    if (InSetup() || !value || FInPickupDialog || !IPVInputPickupList->isEnabled())
        return;
    FInPickupDialog = true;
    // With the focus in the edit, closing the dialog can give the focus back to it and trigger
    // OnEnter, which is then to be ignored. Without the focus the flag has to stay off, so that
    // the next real entry opens the dialog.
    FSkipNextEnter = IPVInputPickupList->hasFocus();
    const auto current = TK_Kolvex::CreateRoot<TK_Kolvex>();
    const auto possible = TK_Kolvex::CreateRoot<TK_Kolvex>();
    value->GetCurrentPickupItems(current.get());
    value->GetPossiblePickupItems(possible.get(), ipnt_list);
    const QPoint below = IPVInputPickupList->mapToGlobal(QPoint(0, IPVInputPickupList->height()));
    if (PropertyValueEnumerationDialog(value, current.get(), possible.get(), below, IPVInputPickupList->width())) {
        value->SetCurrentPickupItems(current.get());
        {
            TKFrameSetup setup(this);
            IPVInputPickupList->SetText(value->InputValueList());
        }
        NotifyValueChange();
    }
    FInPickupDialog = false;
}

void TKFRM_InputPropertyValue::FileNameButtonClicked()
{
    TKClass_InputPropertyValue* value = Value();
    const TKClass_InputProperty* definition = value ? value->PropertyDefinitions() : nullptr;
    if (InSetup() || !definition)
        return;
    const TKClass_InputPropertyFileName* part = definition->FileNameDefinitions();
    QString filter = part ? part->FileExtensions() : QString();
    if (filter.isEmpty())
        filter = QStringLiteral("*.*");
    QString fileName = IPVFilename->Text();
    // Asks for a name to save under for ipfnt_Out and for a file to open otherwise, also when
    // there is no file part.
    const bool chosen = part && part->FileType() == ipfnt_Out
                            ? EFO_SaveFileDialog(filter, fileName, QString(), true)
                            : EFO_OpenFileDialog(filter, fileName, QString());
    // Setting the text is enough: a changed text emits textChanged, whose handler stores the name
    // and notifies.
    if (chosen)
        IPVFilename->SetText(fileName);
}

// Asks for the panel's own hidden flag; isVisible would be false as long as the frame itself is
// not on screen.
bool TKFRM_InputPropertyValue::GridPanelShown() const
{
    return !PNProfileGrid->isHidden();
}

TKolvexCxGrid* TKFRM_InputPropertyValue::MakeGrid(TKClass_Table* table)
{
    TKolvexCxGrid* grid = TKolvexCxGrid::CreateKolvex(PNProfileGrid);
    grid->AlignClientMargins(6, 0, 10, 6);
    grid->WithoutCustomization();
    grid->WithoutRecordOperation();
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    view->Initialize(table, tuc_original, false);
    if (TKolvexCxBandView* band = view->TableView()) {
        // Rows have a meaning by position, such as start, end and step in rows 0 to 2, and are
        // read back by index, so sorting has to stay off.
        band->setSortingEnabled(false);
        band->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    return grid;
}

// Builds table and grid once; later calls return at once, and RefreshProfileGrid supplies the
// rows. Field 0 is the read-only depth and field 1 the profile value, an order on which
// StoreProfileGrid relies.
void TKFRM_InputPropertyValue::PrepareProfileGrid()
{
    TKClass_InputPropertyValue* value = Value();
    if (FProfileInputGrid || !value)
        return;
    FProfileInputTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_TableStructure* structure = FProfileInputTable->GetTableStructure();
    structure->Description()->SetAllowInsertRecord(false);
    structure->Description()->SetAllowDeleteRecord(false);
    TKClass_FieldDefs* fields = FProfileInputTable->GetFieldDefs();
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 2, value->GetDisplayName())->SetIsReadOnly(true);
    const TKClass_InputPropertyValue* profileValue = value->GetProfileValue();
    TKClass_FieldDef* depthValue =
        fields->AddField(QStringLiteral("DEPTHV"), QStringLiteral("N"), 20,
                         profileValue ? profileValue->UnitDependedDecimals() : 2,
                         profileValue ? profileValue->GetDisplayName() : QString());
    depthValue->SetIsReadOnly(!value->AllowEdit || value->HasNoValueAutoAllVariation());
    FProfileInputGrid = MakeGrid(FProfileInputTable.get());
    FProfileInputGrid->setObjectName(QStringLiteral("ProfileInputGrid"));
    connect(FProfileInputGrid->KolvexRootLevelView()->KolvexCxDataSource(), &QAbstractItemModel::dataChanged, this,
            [this] { ProfileCellChanged(); });
}

void TKFRM_InputPropertyValue::StoreProfileGrid()
{
    TKClass_InputPropertyValue* value = Value();
    TKClass_InputPropertyValue* profileValue = value ? value->GetProfileValue() : nullptr;
    if (!profileValue || !FProfileInputTable)
        return;
    QString list = FProfileInputTable->GetTableData()->GetRealContentList(1, profileValue->UnitDependedDecimals());
    // Values beyond the rows stay: a depth list shortened for a moment while it is typed must
    // not cut the profile's values off.
    TStringList old;
    TKClass_InputPropertyValue::SplitValueList(profileValue->InputValueList(), old);
    const qsizetype rows = FProfileInputTable->GetRecordCount();
    // Appends the old entries past the last row: with 2 rows and an old list of 5,6,7 the loop
    // starts at index 2, and new cells 8 and 9 give 8,9,7. The test for an empty list avoids a
    // leading comma.
    for (qsizetype i = rows; i < old.Count(); ++i) {
        if (!list.isEmpty())
            list += u',';
        list += old.Strings(i);
    }
    profileValue->SetInputValueList(list);
}

// Brings the profile in line with the depths: variation, rows, then stored list. It returns early
// until PrepareProfileGrid has made the grid, or if there is no profile value.
void TKFRM_InputPropertyValue::RefreshProfileGrid()
{
    TKClass_InputPropertyValue* value = Value();
    TKClass_InputPropertyValue* profileValue = value ? value->GetProfileValue() : nullptr;
    if (!FProfileInputGrid || !profileValue)
        return;
    // No value and automatic carry over to the profile. Anything else, even a constant depth,
    // makes it a list, because its values are read from the grid's rows as a list.
    if (value->VariationType() == ipnt_novalue)
        profileValue->SetVariationType(ipnt_novalue);
    else if (value->VariationType() == ipnt_auto)
        profileValue->SetVariationType(ipnt_auto);
    else
        profileValue->SetVariationType(ipnt_list);
    // Rebuilding the table can make the model emit dataChanged, which would reach
    // ProfileCellChanged and report a user edit that never took place.
    FInGridStore = true;
    value->BuildProfileInputTable(FProfileInputTable.get());
    // Writes the new rows back, so that the profile's list follows the depths even if no cell is
    // edited.
    StoreProfileGrid();
    FProfileInputGrid->KolvexRootLevelView()->DataChanged();
    FInGridStore = false;
    if (ShowEnabled())
        FProfileInputGrid->BeginDataEdit();
}

// Reacts to edits in the grid alone; the depths have not changed, so storing is enough and the
// table is not rebuilt.
void TKFRM_InputPropertyValue::ProfileCellChanged()
{
    if (FInGridStore || InSetup())
        return;
    StoreProfileGrid();
    NotifyValueChange();
}

// Field 0 is a read-only text column, followed by one numeric field per value of the group. The
// list of values starts with the value itself, so value c is in field c + 1: with two further
// values the fields are P1, P2 and P3. StoreParameterGroupGrid and ParameterGroupCellChanged build
// the same list and depend on this order.
void TKFRM_InputPropertyValue::PrepareParameterGroupGrid()
{
    TKClass_InputPropertyValue* value = Value();
    if (FParameterGroupInputGrid || !value)
        return;
    FParameterGroupInputTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_TableStructure* structure = FParameterGroupInputTable->GetTableStructure();
    structure->Description()->SetAllowInsertRecord(false);
    structure->Description()->SetAllowDeleteRecord(false);
    TKClass_FieldDefs* fields = FParameterGroupInputTable->GetFieldDefs();
    fields->AddField(QStringLiteral("V"), QStringLiteral("C"), 5, 0)->SetIsReadOnly(true);
    QList<TKClass_InputPropertyValue*> columns{value};
    value->GetParameterGroupValues(columns);
    for (qsizetype c = 0; c < columns.size(); ++c) {
        fields->AddField(QStringLiteral("P") + QString::number(c + 1), QStringLiteral("N"), 20,
                         columns[c]->UnitDependedDecimals(), columns[c]->GetDisplayName());
    }
    FParameterGroupInputGrid = MakeGrid(FParameterGroupInputTable.get());
    FParameterGroupInputGrid->setObjectName(QStringLiteral("ParameterGroupInputGrid"));
    connect(FParameterGroupInputGrid->KolvexRootLevelView()->KolvexCxDataSource(), &QAbstractItemModel::dataChanged,
            this, [this](const QModelIndex& topLeft) {
                const TKolvexCxTableView* view = FParameterGroupInputGrid->KolvexRootLevelView();
                Q_UNUSED(view);
                ParameterGroupCellChanged(topLeft.row(), topLeft.column());
            });
}

// Sets the count edit from the variation, then rebuilds the rows and stores them back. A constant
// counts as 1, and variations other than list and increment as 0, both with the edit locked.
void TKFRM_InputPropertyValue::RefreshParameterGroupGrid()
{
    TKClass_InputPropertyValue* value = Value();
    if (!FParameterGroupInputGrid || !value)
        return;
    {
        // Keeps SetIntValue from triggering the count handler, which calls this method and would
        // adjust the group again.
        TKFrameSetup setup(this);
        switch (value->VariationType()) {
        case ipnt_constant:
            ParamGroupValues->SetIntValue(1);
            ParamGroupValues->setEnabled(false);
            break;
        case ipnt_list:
            if (!FInParamGroupChange)
                ParamGroupValues->SetIntValue(value->InputValueListCount());
            ParamGroupValues->setEnabled(ShowEnabled());
            break;
        case ipnt_increment:
            if (!FInParamGroupChange)
                ParamGroupValues->SetIntValue(value->VariationCount());
            ParamGroupValues->setEnabled(ShowEnabled());
            break;
        default:
            ParamGroupValues->SetIntValue(0);
            ParamGroupValues->setEnabled(false);
            break;
        }
    }
    FInGridStore = true;
    value->BuildParameterGroupInputTable(FParameterGroupInputTable.get());
    StoreParameterGroupGrid();
    FParameterGroupInputGrid->KolvexRootLevelView()->DataChanged();
    FInGridStore = false;
    if (ShowEnabled())
        FParameterGroupInputGrid->BeginDataEdit();
}

// Reads the table back by variation: the first row for a constant, the whole column for a list,
// three rows for an increment. Other variations store nothing. For a constant and an increment the
// row count is tested first, so a table with too few rows leaves the values as they are.
void TKFRM_InputPropertyValue::StoreParameterGroupGrid()
{
    TKClass_InputPropertyValue* value = Value();
    if (!value || !FParameterGroupInputTable)
        return;
    QList<TKClass_InputPropertyValue*> columns{value};
    value->GetParameterGroupValues(columns);
    const TKClass_Table& table = *FParameterGroupInputTable;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        TKClass_InputPropertyValue* column = columns[c];
        const qint32 field = qint32(c + 1);
        switch (value->VariationType()) {
        case ipnt_constant:
            if (table.GetRecordCount() > 0)
                column->SetRealValue(table.GetRecord(0)->GetValueReal(field));
            break;
        case ipnt_list:
            column->SetInputValueList(table.GetTableData()->GetRealContentList(field, column->UnitDependedDecimals()));
            break;
        case ipnt_increment:
            if (table.GetRecordCount() >= 3) {
                column->SetIncrementStart(table.GetRecord(0)->GetValueReal(field));
                column->SetIncrementEnd(table.GetRecord(1)->GetValueReal(field));
                column->SetIncrement(table.GetRecord(2)->GetValueReal(field));
            }
            break;
        default:
            break;
        }
    }
}

// For an increment the number of entries is given, so when one number changes another has to
// follow: a new start or end adjusts the step, a new step adjusts the end. The values are stored
// first, because the adjustment works on them. The column does not matter, as all columns are
// handled together.
void TKFRM_InputPropertyValue::ParameterGroupCellChanged(int row, int field)
{
    Q_UNUSED(field);
    TKClass_InputPropertyValue* value = Value();
    if (FInGridStore || InSetup() || !value || !FParameterGroupInputTable)
        return;
    FInGridStore = true;
    StoreParameterGroupGrid();
    if (value->VariationType() == ipnt_increment && FParameterGroupInputTable->GetRecordCount() >= 3) {
        QList<TKClass_InputPropertyValue*> columns{value};
        value->GetParameterGroupValues(columns);
        const auto count = static_cast<qint32>(ParamGroupValues->CheckedIntValue());
        for (qsizetype c = 0; c < columns.size(); ++c) {
            TKClass_InputPropertyValue* column = columns[c];
            const qint32 tableField = qint32(c + 1);
            // The adjusted number is written to the table as well, the step into row 2 or the end
            // into row 1, so that the grid shows what the value now holds.
            if (row == 0 || row == 1) {
                column->AdjustParameterIncrement(count);
                FParameterGroupInputTable->GetRecord(2)->SetValueReal(tableField, column->Increment());
            } else if (row == 2) {
                column->AdjustParameterIncrementEnd(count);
                FParameterGroupInputTable->GetRecord(1)->SetValueReal(tableField, column->IncrementEnd());
            }
        }
        FParameterGroupInputGrid->KolvexRootLevelView()->DataChanged();
    }
    FInGridStore = false;
    NotifyValueChange();
}

// The base class goes first, then the narrower rules of this frame: the text edit also needs a
// variation with input, and the count needs a list or an increment.
void TKFRM_InputPropertyValue::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    FEditMode = EditMode;
    PrepareVariationMenus();
    const TKClass_InputPropertyValue* value = Value();
    const bool textEnabled = EditMode && value && !value->HasNoValueAutoAllVariation();
    SetTextEditEnabled(textEnabled);
    const bool countEnabled = EditMode && value &&
                              (value->VariationType() == ipnt_list || value->VariationType() == ipnt_increment);
    ParamGroupValues->setEnabled(countEnabled);
    if (FProfileInputGrid)
        FProfileInputGrid->KolvexRootLevelView()->SetAllowRecordOperations(false);
}

// The grids come first: an invalid cell stops the check, and PostDataEdit posts a pending cell
// edit before the base class validates. Either grid can be null, as it is made on demand.
bool TKFRM_InputPropertyValue::FrameIsValid(bool ShowErrorMessage)
{
    for (TKolvexCxGrid* grid : {FProfileInputGrid, FParameterGroupInputGrid}) {
        if (!grid)
            continue;
        if (!grid->ViewValidMessage({}))
            return false;
        grid->PostDataEdit();
    }
    return TK3PropertyFrame::FrameIsValid(ShowErrorMessage);
}

int TKFRM_InputPropertyValue::InputPanelWidth() const
{
    return PNIPVNumericValue->width();
}

// Lays out the row from left to right and returns its width. MaxLength is the label width to
// reserve, so frames given the same length start their menus at the same x. Length 120 makes the
// label panel 130; a variation button of 80 takes 85, so without automatic panel and unit the
// inputs start at 215; with 370 for the input and 60 for GID the width is 645.
qint32 TKFRM_InputPropertyValue::HorAlignInputPropertyValue(qint32 MaxLength)
{
    using namespace TKFRM_InputPropertyValue_impl;
    const TKClass_InputPropertyValue* value = Value();
    PNIPVLabel->setGeometry(0, 0, MaxLength + 10, kRowHeight);
    IPVLabel->move(4, 4);
    PNUnit->setGeometry(PNIPVLabel->width(), 0, BTUnit->width() + 5, kRowHeight);
    PNVariation->setGeometry(PNIPVLabel->width(), 0, BTVariation->width() + 5, kRowHeight);
    const bool showAuto = value && value->ShowAutomaticType;
    PNAuto->setGeometry(PNVariation->x() + PNVariation->width(), 0, CBAuto->width() + 5, kRowHeight);
    int inputStart = PNIPVLabel->width();
    const TKClass_InputPropertiesValues* set = SetOf(value);
    const bool menus = value && value->PropertyDefinitions() && (!set || set->HorizontalInputProperties());
    if (value && value->ShowVariations && menus) {
        PNVariation->setVisible(PNIPVFilename->isHidden());
        PNAuto->setVisible(showAuto);
        // For prautot_without the box is hidden but its panel still takes up space, so the inputs
        // stay aligned with rows that do have the box.
        CBAuto->setVisible(value->CurrentAutomaticType != prautot_without);
        inputStart = showAuto ? PNAuto->x() + PNAuto->width() : PNVariation->x() + PNVariation->width();
    } else {
        PNVariation->hide();
        PNAuto->hide();
    }
    // A definition with units (the menu that PrepareVariationMenus built) offers the unit button
    // in front of the inputs.
    const bool showUnit = menus && !PopupUnit->actions().isEmpty();
    PNUnit->setVisible(showUnit);
    if (showUnit) {
        PNUnit->move(inputStart, 0);
        inputStart += PNUnit->width();
    }
    FIPVInputStartLeft = inputStart;
    for (TKolvexPanel* panel : {PNIPVNumericValue, PNIPVIncrement, PNIPVPickupValue, PNIPVEditText, PNIPVPickupList,
                                PNIPVEditNumericList, PNIPVFilename, PNIPVParameterGroup})
        panel->setGeometry(inputStart, 0, kInputWidth, kRowHeight);
    PNGID->setGeometry(inputStart + InputPanelWidth(), 0, kGIDWidth, kRowHeight);
    // GID gives way to a grid and to a file name. VariationChanged adjusts the flag only while
    // this panel is not hidden.
    const bool showGID = value && value->ShowUseInAnalysisName && !GridPanelShown() && PNIPVFilename->isHidden();
    PNGID->setVisible(showGID);
    int height = PNIPVLabel->height();
    if (GridPanelShown()) {
        // A group grid has one column per value and uses the full width from the left edge; a
        // profile grid sits exactly below the input.
        const bool group = value && value->PropertyDefinitions() && value->PropertyDefinitions()->EditParameterGroup();
        if (group)
            PNProfileGrid->setGeometry(0, height, inputStart + kInputWidth, kGridHeight);
        else
            PNProfileGrid->setGeometry(inputStart, height, kInputWidth, kGridHeight);
        for (TKolvexCxGrid* grid : {FProfileInputGrid, FParameterGroupInputGrid}) {
            if (grid)
                grid->KolvexRootLevelView()->RefreshHeaderNames();
        }
        height += PNProfileGrid->height();
    }
    const int width = inputStart + InputPanelWidth() + (showGID ? kGIDWidth : 0);
    // The height is 25 for the row alone and 175 with a grid.
    SetDesignSize(width, height);
    return width;
}
