/*
 * Builds the frame for a data source's settings, fills it from the source and writes user edits
 * back. The constructor creates the controls and connects their handlers. FillEdits copies the
 * source into the controls, and the handlers pass changes to the source through Edit, refreshing
 * dependent controls when Edit returns true. The formula takes another route: EditFormula writes
 * the dialog's result itself and then calls PropertyChange. FElement, the enclosing graphic
 * element, is shared by the hint code and has to match the current property object.
 */
#include "graphics/charts/frames/FRM_KDTimeLineDataSource.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <cmath>

namespace FRM_KDTimeLineDataSource_impl {
namespace {

constexpr quint16 kMsgKind = 7758;
constexpr quint16 kMsgObject = 6546;
constexpr quint16 kMsgFilters = 7759;
constexpr quint16 kMsgSamples = 7760;
constexpr quint16 kMsgQuery = 2384;
constexpr quint16 kMsgLinked = 3369;
constexpr quint16 kMsgINVIndex = 3370;
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgParameterHint = 3366;
constexpr quint16 kMsgNullToZero = 5176;
constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgQueries = 2991;
constexpr quint16 kCodeRecalculate = 203;
constexpr qint32 kQueryImage = 90;

// These numbers go to SetDataSourceType and are compared with DataSourceType(), so they must stay
// equal to the kinds the data source uses. They have gaps and cannot serve as button positions.
constexpr quint8 kKindQuery = 0;
constexpr quint8 kKindObject = 1;
constexpr quint8 kKindFilters = 8;
constexpr quint8 kKindSamples = 9;

quint16 RoundedIndex(double value)
{
    const long rounded = std::lround(value);
    // The limits are applied before the cast, because quint16 wraps: 70000 would otherwise become
    // 4464.
    return quint16(rounded < 1 ? 1 : rounded > 65000 ? 65000 : rounded);
}

// The query of an entry: its part in brackets; a text typed without one is taken as it stands.
QString QueryOfEntry(const QString& Entry)
{
    const QString key = ExtractBracketed(Entry, u'[', u']');
    // The test for an opening bracket separates plain text from an entry with an empty or
    // unfinished bracket. "Q1 " without brackets gives "Q1", while an entry that has a bracket but
    // no key in it gives an empty name and not its whole text.
    return key.isEmpty() && !Entry.contains(u'[') ? Entry.trimmed() : key;
}

} // namespace
} // namespace FRM_KDTimeLineDataSource_impl

// The controls are created and tagged first and the handlers connected last, so values set during
// construction do not reach the handlers. The order also matters for the tags and the kinds table,
// which copy pointers that must already be set.
TKFRM_KDTimeLineDataSource::TKFRM_KDTimeLineDataSource(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineDataSource_impl;
    using TSource = TKClass_KDTimeLineDataSource;
    QWidget* panel = FramePanel();
    GBKind = MakeChartGroup(panel, "GBKind", MessageText(kMsgKind), QRect(8, 4, 302, 64));
    RBObject = MakeFrameRadioButton(GBKind, "RBObject", MessageText(kMsgObject), 10, 20, 140);
    RBFilters = MakeFrameRadioButton(GBKind, "RBFilters", MessageText(kMsgFilters), 150, 20, 140);
    RBSamples = MakeFrameRadioButton(GBKind, "RBSamples", MessageText(kMsgSamples), 10, 40, 140);
    RBQuery = MakeFrameRadioButton(GBKind, "RBQuery", MessageText(kMsgQuery), 150, 40, 140);
    MakeFrameButtonGroup(this, {RBObject, RBFilters, RBSamples, RBQuery});
    GBLinked = MakeChartGroup(panel, "GBLinked", MessageText(kMsgLinked), QRect(8, 72, 302, 52));
    LBINVIndex = MakeFrameLabel(GBLinked, "LBINVIndex", GetResMessageColon(kMsgINVIndex), 10, 24);
    EDINVIndex = MakeChartFrameSpin(GBLinked, "EDINVIndex", 210, 20, 80, 1, 65000);
    MFrame.Make(panel, 8, 128, 302);
    LBFormula = MakeFrameLabel(panel, "LBFormula", GetResMessageColon(kMsgParameter), 8, 188);
    EDFormula = MakeChartDialogEdit(panel, "EDFormula", 8, 204, 302);
    EDFormula->setToolTip(MessageText(kMsgParameterHint));
    LBFormula->setToolTip(MessageText(kMsgParameterHint));
    LBQuery = MakeFrameLabel(panel, "LBQuery", GetResMessageColon(kMsgQuery), 8, 232);
    LegQuery = new TKolvexImage(panel);
    LegQuery->setObjectName(QStringLiteral("LegQuery"));
    LegQuery->setGeometry(8, 250, 16, 16);
    EDQuery = new TKolvexBtnEdit(panel);
    EDQuery->setObjectName(QStringLiteral("EDQuery"));
    EDQuery->SetBtnType(bt_3Dots);
    EDQuery->setGeometry(28, 248, 282, 21);
    CBNullToZero = MakeFrameCheckBox(panel, "CBNullToZero", MessageText(kMsgNullToZero), 8, 278, 302);
    // The four buttons edit one property, so they share its tag.
    for (QWidget* button : std::initializer_list<QWidget*>{RBObject, RBFilters, RBSamples, RBQuery})
        SetPropertyTag(button, TSource::PropDataSourceType);
    SetPropertyTag(EDINVIndex, TSource::PropINVObjIndex);
    SetPropertyTag(MFrame.Spin, TSource::PropMFrameObjIndex);
    SetPropertyTag(EDFormula, TSource::PropFormula);
    SetPropertyTag(EDQuery, TSource::PropQueryName);
    // This box needs no handler of its own below, since no other control depends on it.
    BindBoolean(CBNullToZero, TSource::PropNULLNumericToZero, kCodeRecalculate);
    SetDesignSize(320, 304);

    const std::pair<TKolvexRadioButton*, quint8> kinds[] = {
        {RBObject, kKindObject}, {RBFilters, kKindFilters}, {RBSamples, kKindSamples}, {RBQuery, kKindQuery}};
    // The table ties each button to the kind it writes. FillEdits holds the opposite mapping, so a
    // new kind has to be added in both places.
    for (const auto& [button, kind] : kinds) {
        // A change of kind toggles two buttons, the old one off and the new one on. The test of
        // "on" lets just the new one call KindClick. The kind is copied into the lambda because
        // the loop variable is gone when the signal arrives.
        connect(button, &QAbstractButton::toggled, this, [this, kind = kind](bool on) {
            if (on)
                KindClick(kind);
        });
    }
    connect(EDINVIndex, &QLineEdit::textChanged, this, [this] {
        // While the edit holds no usable number, for example when it has been emptied, nothing is
        // written and the source keeps its last index.
        if (const auto value = TypedValue(EDINVIndex)) {
            if (Edit<TSource>(kCodeRecalculate, [&](TSource& source) { source.SetINVObjIndex(RoundedIndex(*value)); }))
                UpdateLinkedHint();
        }
    });
    connect(MFrame.Spin, &QLineEdit::textChanged, this, [this] {
        // The typed value serves here just as a check that there is a number; the index that is
        // written comes from MFrame.Value().
        if (!TypedValue(MFrame.Spin))
            return;
        if (Edit<TSource>(kCodeRecalculate, [this](TSource& source) { source.SetMFrameObjIndex(MFrame.Value()); })) {
            // Both hints are renewed because the name of the linked point is looked up with the
            // frame index as well as with its own index.
            MFrame.UpdateHint(FElement, MFrame.Value());
            UpdateLinkedHint();
        }
    });
    // Both events open the dialog. No textChanged handler is connected for this edit, so the
    // formula reaches the source through EditFormula.
    EDFormula->OnEnter = [this](QObject*) { EditFormula(); };
    EDFormula->OnBtnClick = [this](QObject*) { EditFormula(); };
    EDQuery->OnBtnClick = [this](QObject*) { SelectQuery(); };
    // Typed text and entries set by SelectQuery both arrive here as text changes. The key is cut
    // out before writing, so "Name [Q1]" stores "Q1".
    connect(EDQuery, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<TSource>(kCodeRecalculate, [&](TSource& source) { source.SetQueryName(QueryOfEntry(text)); });
    });
}

void TKFRM_KDTimeLineDataSource::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The element is looked up anew for each property object. A null property clears the pointer,
    // so that no element of the former object is kept.
    FElement = AProperty ? ObjectAs<TKClass_GraphicElementar>(AProperty->GetParentGraphicElementar()) : nullptr;
}

void TKFRM_KDTimeLineDataSource::FillEdits()
{
    using namespace FRM_KDTimeLineDataSource_impl;
    const auto* source = PropertyObjectAs<TKClass_KDTimeLineDataSource>();
    // Without a data source the controls keep what they show, and the enabling is left as it is.
    if (!source)
        return;
    switch (source->DataSourceType()) {
    case kKindQuery: RBQuery->setChecked(true); break;
    case kKindFilters: RBFilters->setChecked(true); break;
    case kKindSamples: RBSamples->setChecked(true); break;
    // The object kind and any value without a case of its own end here, so one button is checked
    // whatever the source holds.
    default: RBObject->setChecked(true); break;
    }
    EDINVIndex->SetValue(source->INVObjIndex());
    MFrame.Fill(FElement, source->MFrameObjIndex());
    EDFormula->SetText(source->Formula());
    SetupTableListEntry(source->QueryName(), kQueryImage, EDQuery, LegQuery, TKClass_KDTimeLineDataSource::PropQueryName,
                        {});
    CBNullToZero->setChecked(source->NULLNumericToZero());
    // This has to follow the setting of the radio buttons, because the enabling is derived from
    // their checked state.
    UpdateEnabling();
}

// Shows sample values without reading a data source.
void TKFRM_KDTimeLineDataSource::FillHelpValues()
{
    RBObject->setChecked(true);
    EDINVIndex->SetValue(1);
    MFrame.Spin->SetValue(1);
    EDFormula->SetText(QStringLiteral("$WST:WSTABS$"));
    EDQuery->SetText(QString());
    CBNullToZero->setChecked(false);
    UpdateEnabling();
    // UpdateEnabling does not touch the MFrame controls, so they are switched off here one by one.
    MFrame.Group->setEnabled(false);
    MFrame.Label->setEnabled(false);
    MFrame.Spin->setEnabled(false);
}

// Derives the enabling from the buttons and not from the source, so it also works for the sample
// values. With RBSamples checked the linked group is on and the query edit off; with RBObject
// checked both are off.
void TKFRM_KDTimeLineDataSource::UpdateEnabling()
{
    const bool linked = RBFilters->isChecked() || RBSamples->isChecked();
    GBLinked->setEnabled(linked);
    LBINVIndex->setEnabled(linked);
    EDINVIndex->setEnabled(linked);
    const bool query = RBQuery->isChecked();
    LBQuery->setEnabled(query);
    EDQuery->setEnabled(query);
    UpdateLinkedHint();
}

// Reads the indexes from the source, not from the edits, so callers must write a new value before
// they call this. Without an element or a source the hint is empty, which removes the old tooltip.
void TKFRM_KDTimeLineDataSource::UpdateLinkedHint()
{
    const auto* source = PropertyObjectAs<TKClass_KDTimeLineDataSource>();
    const QString hint = FElement && source ? FElement->InvObjectNameHint(source->DataSourceType(),
                                                                          source->MFrameObjIndex(),
                                                                          source->INVObjIndex())
                                            : QString();
    EDINVIndex->setToolTip(hint);
    GBLinked->setToolTip(hint);
}

void TKFRM_KDTimeLineDataSource::KindClick(quint8 Kind)
{
    using namespace FRM_KDTimeLineDataSource_impl;
    if (Edit<TKClass_KDTimeLineDataSource>(kCodeRecalculate, [Kind](TKClass_KDTimeLineDataSource& source) {
            source.SetDataSourceType(Kind);
            // The child nodes depend on the kind, so the tree is refreshed after the new kind has
            // been set.
            source.TreeViewUI_RefreshChildNodes(true);
        }))
        UpdateEnabling();
}

void TKFRM_KDTimeLineDataSource::EditFormula()
{
    using namespace FRM_KDTimeLineDataSource_impl;
    auto* source = PropertyObjectAs<TKClass_KDTimeLineDataSource>();
    // Does nothing while the frame is being set up, so that filling it cannot open a dialog.
    if (FInSetup || !source)
        return;
    // The dialog works on a local copy. If it is cancelled, the source and the edit stay
    // unchanged.
    QString formula = source->Formula();
    const QString caption = MessageText(kMsgParameter) + QStringLiteral(":  ") + source->UserClassName();
    if (EditMakroDialog(source, TKClass_KDTimeLineDataSource::PropFormula, caption, GetCenterPos(), formula,
                        tedmt_formelparam)) {
        source->SetFormula(formula);
        {
            // The inner block limits the set-up state to the SetText call. It has ended by the
            // time PropertyChange announces the new formula.
            const TKFrameSetup setup(this);
            EDFormula->SetText(formula);
        }
        // The formula was set directly and not through Edit, so the change has to be posted here.
        PropertyChange(kCodeRecalculate);
    }
    // The focus goes back to the tree after OK and after cancel alike.
    SetFocusToTreeView();
}

void TKFRM_KDTimeLineDataSource::SelectQuery()
{
    using namespace FRM_KDTimeLineDataSource_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_KDTimeLineDataSource>())
        return;
    // The dialog starts from the current text and replaces it with the chosen entry.
    QString entry = EDQuery->Text();
    if (SelectTableDialog(FPropKolvex, TKClass_KDTimeLineDataSource::PropQueryName, kQueryImage, {},
                          MessageText(kMsgDataSource), MessageText(kMsgQueries), entry, GetCenterPos()))
        SetTableListEntry(entry, EDQuery, LegQuery);
}
