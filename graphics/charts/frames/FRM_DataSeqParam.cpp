/*
 * Edits the parameter of a data sequence: its name, formula, query, depth column, sample-type
 * filter, interval point and object number in a multi-object frame. The text fields for parameter,
 * query and depth save through textChanged, so their dialogs only put the result into the field
 * and the same handler stores it; the formula is read-only and is stored by FormulaEnter directly.
 * Which sediment controls are usable depends on the data source the parameter reports, so
 * UpdateEnabled runs after a change of name or query. The object number selects the object whose
 * sample table supplies the field list.
 */
#include "graphics/charts/frames/FRM_DataSeqParam.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "projects/TK_KolvexObject.h"
#include "tables/K3_TC.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QAbstractButton>

#include <array>
#include <cmath>

namespace FRM_DataSeqParam_impl {
namespace {

// Handlers that have more to do before the change is reported pass 0 to Edit and send this code
// with PropertyChange at the end.
constexpr quint16 kChangeRecalc = 203;
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgAvailableFields = 1143;
constexpr quint16 kMsgQueries = 2991;
constexpr quint16 kMsgFrameQuery = 5883;
constexpr quint16 kMsgDepthColumn = 2240;
// The element lists the object-frame queries for this list id.
constexpr qint32 kQueryListID = 90;
constexpr qint32 kQueryImage = 260;
constexpr quint16 kSampleTable = 9;
// The interval list: top 2, centre 1, bottom 0.
constexpr std::array<quint16, 3> kIntervalMessages{7863, 5056, 7864};
// Parallel to kIntervalMessages: list entry 0 stores point 2, entry 1 stores 1 and entry 2 stores
// 0. A change of order must be made in both arrays and in intervalEntry.
constexpr std::array<quint8, 3> kIntervalPoints{2, 1, 0};

// The inverse of IntervalPoint. Point 2 gives entry 0 and point 1 gives entry 1; every other
// value, such as 0 or 7, gives entry 2, so the list always has a selection.
int intervalEntry(quint8 point)
{
    return point == 2 ? 0 : point == 1 ? 1 : 2;
}

} // namespace
} // namespace FRM_DataSeqParam_impl

TKFRM_DataSeqParam::TKFRM_DataSeqParam(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqParam_impl;
    using P = TKClass_DataSeqParam;
    GBParameter = new TKolvexGroupBox(FramePanel());
    GBParameter->setObjectName(QStringLiteral("GBParameter"));
    GBParameter->setTitle(MessageText(kMsgParameter));
    GBParameter->setGeometry(8, 4, 302, 172);
    IMSource = new TKolvexImage(GBParameter);
    IMSource->setObjectName(QStringLiteral("IMSource"));
    IMSource->setGeometry(8, 22, 16, 16);
    EDParam = MakeChartFrameBtnEdit(GBParameter, "EDParam", 28, 20, 266);
    MakeFrameLabel(GBParameter, "LBFormula", GetResMessageColon(4616), 8, 50);
    EDFormula = MakeChartFrameBtnEdit(GBParameter, "EDFormula", 120, 47, 174);
    // No typing here: the text changes only through FormulaEnter and the fill methods, and
    // therefore has no textChanged handler.
    EDFormula->SetReadOnly(true);
    MakeFrameLabel(GBParameter, "LBSample", OptionalFormulaSample(), 120, 70);
    MakeFrameLabel(GBParameter, "LBQuery", GetResMessageColon(kMsgFrameQuery), 8, 96);
    IMQuery = new TKolvexImage(GBParameter);
    IMQuery->setObjectName(QStringLiteral("IMQuery"));
    IMQuery->setGeometry(8, 114, 16, 16);
    EDQuery = MakeChartFrameBtnEdit(GBParameter, "EDQuery", 28, 112, 266);
    MakeFrameLabel(GBParameter, "LBDepth", GetResMessageColon(kMsgDepthColumn), 8, 144);
    EDDepth = MakeChartFrameBtnEdit(GBParameter, "EDDepth", 120, 141, 174);

    GBSediment = new TKolvexGroupBox(FramePanel());
    GBSediment->setObjectName(QStringLiteral("GBSediment"));
    GBSediment->setTitle(MessageText(3185));
    GBSediment->setGeometry(8, 182, 302, 148);
    LBSampleTypes = MakeFrameLabel(GBSediment, "LBSampleTypes", GetResMessageColon(1171), 8, 24);
    EDSampleTypes = MakeFrameEdit(GBSediment, "EDSampleTypes", 120, 21, 174);
    RBInclude = MakeFrameRadioButton(GBSediment, "RBInclude", MessageText(2723), 120, 46, 86);
    RBExclude = MakeFrameRadioButton(GBSediment, "RBExclude", MessageText(2724), 210, 46, 86);
    MakeFrameButtonGroup(this, {RBInclude, RBExclude});
    LBField = MakeFrameLabel(GBSediment, "LBField", GetResMessageColon(3231), 8, 72);
    CBField = MakeChartFrameList(GBSediment, "CBField", 120, 69, 174);
    LBInterval = MakeFrameLabel(GBSediment, "LBInterval", GetResMessageColon(5660), 8, 98);
    CBInterval = MakeChartFrameList(GBSediment, "CBInterval", 120, 116, 174);
    for (const quint16 id : kIntervalMessages)
        CBInterval->addItem(MessageText(id));

    GBMultiFrame = new TKolvexGroupBox(FramePanel());
    GBMultiFrame->setObjectName(QStringLiteral("GBMultiFrame"));
    GBMultiFrame->setTitle(MessageText(2998));
    GBMultiFrame->setGeometry(8, 336, 302, 52);
    LBObjectNumber = MakeFrameLabel(GBMultiFrame, "LBObjectNumber", GetResMessageColon(3316), 8, 24);
    // The upper limit of 65000 stays within the quint16 to which ObjectNumberChange converts the
    // value.
    EDObjectNumber = MakeChartFrameSpin(GBMultiFrame, "EDObjectNumber", 200, 21, 80, 0, 65000);

    SetPropertyTag(EDParam, P::PropParamName);
    // textChanged also fires for text set by code, which is how the choice made in ParamClick
    // reaches the parameter. The query and depth fields work the same way.
    connect(EDParam, &QLineEdit::textChanged, this, &TKFRM_DataSeqParam::ParamEdited);
    EDParam->OnBtnClick = [this](QObject*) { ParamClick(); };
    SetPropertyTag(EDFormula, P::PropFormel);
    OnEnterOrButton(EDFormula, [this] { FormulaEnter(); });
    SetPropertyTag(EDQuery, P::PropQueryName);
    connect(EDQuery, &QLineEdit::textChanged, this, &TKFRM_DataSeqParam::QueryEdited);
    EDQuery->OnBtnClick = [this](QObject*) { QueryClick(); };
    SetPropertyTag(EDDepth, P::PropDepthFieldName);
    connect(EDDepth, &QLineEdit::textChanged, this, [this] {
        Edit<P>(kChangeRecalc, [&](P& param) { param.SetDepthFieldName(EDDepth->Text()); });
    });
    EDDepth->OnBtnClick = [this](QObject*) { DepthClick(); };
    BindString(EDSampleTypes, P::PropProbenarten, kChangeRecalc);
    // Connects one button of the pair to the value it stands for: RBInclude writes false,
    // RBExclude writes true. The button going off is ignored, so a switch writes once.
    const auto exclude = [this](TKolvexRadioButton* button, bool excluded) {
        SetPropertyTag(button, P::PropProbenartenExl);
        connect(button, &QAbstractButton::toggled, this, [this, excluded](bool on) {
            if (on)
                Edit<P>(kChangeRecalc, [&](P& param) { param.SetProbenartenExl(excluded); });
        });
    };
    exclude(RBInclude, false);
    exclude(RBExclude, true);
    SetPropertyTag(CBField, P::PropProbenartenField);
    connect(CBField, &QComboBox::currentIndexChanged, this, &TKFRM_DataSeqParam::FieldChange);
    SetPropertyTag(CBInterval, P::PropPunktDarstellung);
    connect(CBInterval, &QComboBox::currentIndexChanged, this, [this](int entry) {
        // A combo box reports -1 when nothing is selected; that must not be stored, since
        // IntervalPoint would turn it into 0.
        if (entry >= 0)
            Edit<P>(kChangeRecalc, [&](P& param) { param.SetPunktDarstellung(IntervalPoint(entry)); });
    });
    SetPropertyTag(EDObjectNumber, P::PropMFrameObjIndex);
    OnSpinValue(this, EDObjectNumber, [this](double value) { ObjectNumberChange(value); });
    SetDesignSize(320, 396);
}

// Entries outside the list give 0, the same value as the last entry; entry 0 gives 2.
quint8 TKFRM_DataSeqParam::IntervalPoint(int Entry)
{
    using namespace FRM_DataSeqParam_impl;
    return Entry >= 0 && Entry < int(kIntervalPoints.size()) ? kIntervalPoints[std::size_t(Entry)] : quint8(0);
}

void TKFRM_DataSeqParam::FillEdits()
{
    using namespace FRM_DataSeqParam_impl;
    const auto* param = PropertyObjectAs<TKClass_DataSeqParam>();
    if (!param)
        return;
    // An empty name means automatic choice and is shown as the localized word; ParamEdited
    // translates that word back to an empty name.
    EDParam->SetText(param->ParamName().isEmpty() ? GetResMessageAutomatic() : param->ParamName());
    EDFormula->SetText(param->Formel());
    SetupTableListEntry(param->QueryName(), kQueryImage, EDQuery, IMQuery, kQueryListID, {});
    EDDepth->SetText(param->DepthFieldName());
    EDSampleTypes->SetText(param->Probenarten());
    (param->ProbenartenExl() ? RBExclude : RBInclude)->setChecked(true);
    CBInterval->setCurrentIndex(intervalEntry(param->PunktDarstellung()));
    TKClass_GraphicElementar* element = EnclosingGraphicElement(param);
    // The object number has a meaning only inside a multi-object frame; elsewhere the group is
    // disabled but still shows the stored number.
    const bool multi = element && element->INFO_IsPartOfMFrame();
    GBMultiFrame->setEnabled(multi);
    LBObjectNumber->setEnabled(multi);
    EDObjectNumber->setEnabled(multi);
    EDObjectNumber->SetIntValue(param->MFrameObjIndex());
    UpdateObjectHint();
    FillFieldList();
    UpdateEnabled();
}

// Uses fixed values only. The field list is left alone, since its entries come from the object of
// a real parameter.
void TKFRM_DataSeqParam::FillHelpValues()
{
    EDParam->SetText(GetResMessageAutomatic());
    EDFormula->SetText(QString());
    EDQuery->SetText(QString());
    EDDepth->SetText(QString());
    EDSampleTypes->SetText(QStringLiteral("GP, KP"));
    RBInclude->setChecked(true);
    CBInterval->setCurrentIndex(1);
    EDObjectNumber->SetIntValue(1);
}

// Finds the object whose tables feed the field list, or null when there is no enclosing element,
// no loaded entry or no object in it.
TKClass_KolvexObject* TKFRM_DataSeqParam::FrameObject() const
{
    const auto* param = PropertyObjectAs<TKClass_DataSeqParam>();
    TKClass_GraphicElementar* element = EnclosingGraphicElement(param);
    if (!element)
        return nullptr;
    const qint32 number = param->MFrameObjIndex();
    // Object numbers count from 1 and the index from 0, with 0 treated like 1: numbers 0 and 1
    // give index 0, number 3 gives index 2.
    TKClass_LoadedKolvexObject* loaded = element->GetLoadedFrameObject(number == 0 ? 0 : number - 1);
    return loaded ? loaded->LoadedObject() : nullptr;
}

// Rebuilds the list of sample-table fields and remembers the default field, which FieldChange
// needs to recognise the standard choice. Without an object both the list and the default stay
// empty.
void TKFRM_DataSeqParam::FillFieldList()
{
    using namespace FRM_DataSeqParam_impl;
    const auto* param = PropertyObjectAs<TKClass_DataSeqParam>();
    if (!param)
        return;
    // Also needed when ObjectNumberChange calls this outside a normal fill: adding items to an
    // empty combo box selects the first one, and the resulting signal must not be taken for a
    // choice by the user.
    TKFrameSetup setup(this);
    TStringList fields;
    FDefaultField.clear();
    if (const TKClass_KolvexObject* object = FrameObject())
        FDefaultField = object->TABLES_GetINVTabFieldNames(kSampleTable, fields, eflf_short, 0);
    CBField->clear();
    CBField->addItems(fields.ToQStringList());
    // No stored field means the table's default, so that one is shown selected.
    const QString shown = param->ProbenartenField().isEmpty() ? FDefaultField : param->ProbenartenField();
    // MatchFixedString ignores case. A stored name missing from this object's table gives -1,
    // which leaves the list without a selection and the stored name untouched.
    CBField->setCurrentIndex(shown.isEmpty() ? -1 : CBField->findText(shown, Qt::MatchFixedString));
}

void TKFRM_DataSeqParam::UpdateObjectHint()
{
    const auto* param = PropertyObjectAs<TKClass_DataSeqParam>();
    TKClass_GraphicElementar* element = EnclosingGraphicElement(param);
    const QString hint = element ? element->MFrameObjectNameHint(param->MFrameObjIndex()) : QString();
    GBMultiFrame->setToolTip(hint);
    LBObjectNumber->setToolTip(hint);
}

// Reads the source from the parameter, not from the controls, so a new name or query must be
// stored before the call. Sample sources enable everything; dsqsource_MESFilters enables the group
// and the interval but not the sample-type controls; any other source disables all of them.
void TKFRM_DataSeqParam::UpdateEnabled()
{
    const auto* param = PropertyObjectAs<TKClass_DataSeqParam>();
    if (!param)
        return;
    IMSource->SetImageFromImageList(GlobalImageList(kil_PropertyImages), param->DataSequenceSourceImage());
    const TSV_DataSequenceSource source = param->DataSequenceSource();
    const bool samples = source == dsqsource_Samples || source == dsqsource_MESSamples;
    for (QWidget* control : std::initializer_list<QWidget*>{LBSampleTypes, EDSampleTypes, RBInclude, RBExclude,
                                                            LBField, CBField})
        control->setEnabled(samples);
    const bool intervals = samples || source == dsqsource_MESFilters;
    // Qt disables the children along with their group, but a child disabled on its own stays so
    // when the group is enabled. That keeps the sample-type controls grey for
    // dsqsource_MESFilters.
    for (QWidget* control : std::initializer_list<QWidget*>{GBSediment, LBInterval, CBInterval})
        control->setEnabled(intervals);
}

// Runs on each change of the text, so partly typed names are stored as well. Surrounding spaces
// are dropped first, so that they neither enter the name nor hide the automatic entry.
void TKFRM_DataSeqParam::ParamEdited()
{
    using namespace FRM_DataSeqParam_impl;
    using P = TKClass_DataSeqParam;
    const QString typed = EDParam->Text().trimmed();
    // The automatic entry, in the user's language, stands for no name.
    const QString name = typed == GetResMessageAutomatic() ? QString() : typed;
    // Code 0 leaves the report to the end: the tree names, the source image and the child nodes
    // are brought up to date before PropertyChange.
    if (!Edit<P>(0, [&](P& param) { param.SetParamName(name); }))
        return;
    if (FPropKolvex->ParentKolvex)
        FPropKolvex->ParentKolvex->TreeViewUI_RefreshNodeName();
    UpdateEnabled();
    FPropKolvex->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kChangeRecalc);
}

// Lets the user pick the parameter in a dialog. Cancelling changes nothing; otherwise the name
// goes into EDParam, and ParamEdited stores it if the text differs.
void TKFRM_DataSeqParam::ParamClick()
{
    using namespace FRM_DataSeqParam_impl;
    using P = TKClass_DataSeqParam;
    auto* param = PropertyObjectAs<P>();
    if (FInSetup || !param)
        return;
    TKClass_GraphicElementar* element = EnclosingGraphicElement(param);
    // A query's parameter is one of its fields by name; other parameters are picked by their
    // tree-view names.
    const bool query = param->ParamFromQuery();
    // The dialog works on a copy in the form it displays: the plain field name for a query or
    // without an element, the tree-view name otherwise. The line that sets name must test the same
    // condition, or a tree-view name would be stored as the parameter name.
    QString choice = query || !element ? param->ParamName() : element->GetParameterTVName(param->ParamName());
    if (!EditMakroDialogCaption(param, P::PropParamName, MessageText(kMsgParameter), GetCenterPos(), choice,
                                query ? tedmt_simpleparam : tedmt_sndparam, GetResMessageColon(kMsgAvailableFields)))
        return;
    const QString name = query || !element ? choice : element->GetTVParameterName(choice);
    EDParam->SetText(name.isEmpty() ? GetResMessageAutomatic() : name);
}

// Edits a copy of the formula, so a cancelled dialog leaves the parameter as it was. The focus
// returns to the tree in both cases.
void TKFRM_DataSeqParam::FormulaEnter()
{
    using namespace FRM_DataSeqParam_impl;
    auto* param = PropertyObjectAs<TKClass_DataSeqParam>();
    if (FInSetup || !param)
        return;
    QString formula = param->Formel();
    if (AskOptionalFormula(EDFormula, formula)) {
        param->SetFormel(formula);
        {
            // The inner block ends the setup state before PropertyChange is called.
            TKFrameSetup setup(this);
            EDFormula->SetText(formula);
        }
        PropertyChange(kChangeRecalc);
    }
    SetFocusToTreeView();
}

// Stores the trimmed name found between the square brackets of the field's text. The data source
// is evaluated again before the change is reported, because the usable controls depend on it.
void TKFRM_DataSeqParam::QueryEdited()
{
    using namespace FRM_DataSeqParam_impl;
    using P = TKClass_DataSeqParam;
    if (Edit<P>(0, [&](P& param) { param.SetQueryName(ExtractBracketed(EDQuery->Text(), u'[', u']').trimmed()); })) {
        UpdateEnabled();
        PropertyChange(kChangeRecalc);
    }
}

// Only a confirmed choice is put into the field, with its image; QueryEdited then stores it. The
// list id and image match those in FillEdits, so the entry looks the same after the next fill.
void TKFRM_DataSeqParam::QueryClick()
{
    using namespace FRM_DataSeqParam_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_DataSeqParam>())
        return;
    QString entry = EDQuery->Text();
    if (SelectTableDialog(FPropKolvex, kQueryListID, kQueryImage, {}, MessageText(kMsgQueries),
                          GetResMessageColon(kMsgFrameQuery), entry, GetCenterPos()))
        SetTableListEntry(entry, EDQuery, IMQuery);
}

void TKFRM_DataSeqParam::DepthClick()
{
    using namespace FRM_DataSeqParam_impl;
    using P = TKClass_DataSeqParam;
    if (FInSetup || !PropertyObjectAs<P>())
        return;
    QString field = EDDepth->Text();
    if (EditMakroDialogCaption(FPropKolvex, P::PropDepthFieldName, MessageText(kMsgDepthColumn), GetCenterPos(), field,
                               tedmt_simpleparam, GetResMessageColon(kMsgAvailableFields)))
        EDDepth->SetText(field);
}

// Stores the chosen field by name, except for the default: with FDefaultField "Type", choosing
// "TYPE" stores an empty string. The parameter then follows the default field of whichever object
// it is used with.
void TKFRM_DataSeqParam::FieldChange()
{
    using namespace FRM_DataSeqParam_impl;
    using P = TKClass_DataSeqParam;
    // Clearing the list reports -1, which is not a choice.
    if (CBField->currentIndex() < 0)
        return;
    const QString field = CBField->currentText();
    // The table's own sample-type field is the default, stored as none.
    const bool standard = field.compare(FDefaultField, Qt::CaseInsensitive) == 0;
    Edit<P>(kChangeRecalc, [&](P& param) { param.SetProbenartenField(standard ? QString() : field); });
}

// The hint and the field list both depend on the object number just stored, so they are rebuilt
// only after Edit has accepted it.
void TKFRM_DataSeqParam::ObjectNumberChange(double Value)
{
    using namespace FRM_DataSeqParam_impl;
    using P = TKClass_DataSeqParam;
    if (!Edit<P>(kChangeRecalc, [&](P& param) { param.SetMFrameObjIndex(quint16(std::lround(Value))); }))
        return;
    UpdateObjectHint();
    FillFieldList();
}
