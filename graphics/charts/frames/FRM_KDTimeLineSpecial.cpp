#include "graphics/charts/frames/FRM_KDTimeLineSpecial.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <algorithm>
#include <array>

namespace FRM_KDTimeLineSpecial_impl {
namespace {

constexpr quint16 kMsgCalculationType = 3410;
constexpr quint16 kMsgMean = 6149;
constexpr quint16 kMsgValues = 3417;
constexpr quint16 kMsgShownPeriod = 3419;
constexpr quint16 kMsgShownRange = 4673;
constexpr quint16 kMsgAllValues = 3418;
constexpr quint16 kMsgMacro = 3165;
constexpr quint16 kMsgLegend = 3597;
constexpr quint16 kMsgDrawLine = 5752;
constexpr quint16 kMsgShowInLegend = 1811;
constexpr quint16 kCodeRecalculate = 203;

struct TKindEntry {
    quint16 Message;
    TtlsLine Kind;
    bool TimeLineOnly;
};
constexpr std::array<TKindEntry, 11> kKinds{{
    {6152, tlsl_min, false},
    {kMsgMean, tlsl_mean, false},
    {4849, tlsl_weightedAvarage, true},
    {6148, tlsl_max, false},
    {6150, tlsl_median, false},
    {3437, tlsl_macro, true},
    {1425, tlsl_TrendLinear, false},
    {1428, tlsl_TrendExponentiell, false},
    {1430, tlsl_TrendLogarithmisch, false},
    {1431, tlsl_TrendPolynomisch2, false},
    {1432, tlsl_TrendPolynomisch3, false},
}};

const TKindEntry* EntryOfText(const QString& Text)
{
    for (const TKindEntry& entry : kKinds) {
        if (MessageText(entry.Message) == Text)
            return &entry;
    }
    return nullptr;
}

QString TextOfKind(TtlsLine Kind)
{
    for (const TKindEntry& entry : kKinds) {
        if (entry.Kind == Kind)
            return MessageText(entry.Message);
    }
    return QString();
}

} // namespace
} // namespace FRM_KDTimeLineSpecial_impl

TKFRM_KDTimeLineSpecial::TKFRM_KDTimeLineSpecial(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineSpecial_impl;
    using TSpecial = TKClass_KDTimeLineSpecial;
    QWidget* panel = FramePanel();
    LBKind = MakeFrameLabel(panel, "LBKind", GetResMessageColon(kMsgCalculationType), 8, 11);
    DRKind = MakeChartFrameList(panel, "DRKind", 140, 8, 170);
    LBRange = MakeFrameLabel(panel, "LBRange", GetResMessageColon(kMsgValues), 8, 38);
    RBShownRange = MakeFrameRadioButton(panel, "RBShownRange", MessageText(kMsgShownPeriod), 16, 56, 294);
    RBFullRange = MakeFrameRadioButton(panel, "RBFullRange", MessageText(kMsgAllValues), 16, 76, 294);
    MakeFrameButtonGroup(this, {RBShownRange, RBFullRange});
    LBMacro = MakeFrameLabel(panel, "LBMacro", GetResMessageColon(kMsgMacro), 8, 102);
    EDMacro = MakeChartDialogEdit(panel, "EDMacro", 8, 118, 302);
    LBLegend = MakeFrameLabel(panel, "LBLegend", GetResMessageColon(kMsgLegend), 8, 148);
    EDLegend = MakeFrameEdit(panel, "EDLegend", 120, 145, 190);
    CBShowLine = MakeFrameCheckBox(panel, "CBShowLine", MessageText(kMsgDrawLine), 8, 172, 140);
    CBShowInLegend = MakeFrameCheckBox(panel, "CBShowInLegend", MessageText(kMsgShowInLegend), 160, 172, 150);
    SetPropertyTag(DRKind, TSpecial::PropSLineType);
    SetPropertyTag(RBShownRange, TSpecial::PropCalcTimeRange);
    SetPropertyTag(RBFullRange, TSpecial::PropCalcTimeRange);
    SetPropertyTag(EDMacro, TSpecial::PropMacro);
    SetPropertyTag(CBShowLine, TSpecial::PropShowLine);
    BindString(EDLegend, TSpecial::PropLegendText, kCodeRecalculate);
    BindBoolean(CBShowInLegend, TSpecial::PropShowInLegend, kCodeRecalculate);
    SubFrameLine = AddSubFrame(FrameClassOf<TKFRM_BasicLineHorz>(), QStringLiteral("SubFrameLine"), 0, 196,
                               [](TK_Kolvex* object) -> TK_Kolvex* {
                                   auto* special = dynamic_cast<TSpecial*>(object);
                                   return special ? special->Line() : nullptr;
                               });
    SetDesignSize(std::max(320, SubFrameLine->width()), SubFrameLine->BottomEnd() + 4);

    connect(DRKind, &QComboBox::activated, this, &TKFRM_KDTimeLineSpecial::KindChange);
    connect(RBFullRange, &QAbstractButton::toggled, this, [this](bool on) {
        if (Edit<TSpecial>(kCodeRecalculate, [on](TSpecial& special) { special.SetCalcTimeRange(on ? tlslo_full : tlslo_show); }))
            RefreshClassName();
    });
    EDMacro->OnEnter = [this](QObject*) { EditMacro(); };
    EDMacro->OnBtnClick = [this](QObject*) { EditMacro(); };
    connect(CBShowLine, &QAbstractButton::toggled, this, [this](bool on) {
        if (Edit<TSpecial>(kCodeRecalculate, [on](TSpecial& special) { special.SetShowLine(on); }))
            CBShowInLegend->setEnabled(on);
    });
}

void TKFRM_KDTimeLineSpecial::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    using namespace FRM_KDTimeLineSpecial_impl;
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FOnTimeLineSerie = AProperty && AProperty->GetParentClass(ClassOf<TKClass_KDTimeLineSerie>());
    const TKFrameSetup setup(this);
    RBShownRange->SetCaption(MessageText(FOnTimeLineSerie ? kMsgShownPeriod : kMsgShownRange));
    FillKinds();
}

void TKFRM_KDTimeLineSpecial::FillKinds()
{
    using namespace FRM_KDTimeLineSpecial_impl;
    DRKind->clear();
    for (const TKindEntry& entry : kKinds) {
        if (!entry.TimeLineOnly || FOnTimeLineSerie)
            DRKind->addItem(MessageText(entry.Message));
    }
}

void TKFRM_KDTimeLineSpecial::FillEdits()
{
    using namespace FRM_KDTimeLineSpecial_impl;
    const auto* special = PropertyObjectAs<TKClass_KDTimeLineSpecial>();
    if (!special)
        return;
    const int found = DRKind->findText(TextOfKind(special->SLineType()));
    DRKind->setCurrentIndex(found >= 0 ? found : DRKind->findText(MessageText(kMsgMean)));
    (special->CalcTimeRange() == tlslo_full ? RBFullRange : RBShownRange)->setChecked(true);
    EDMacro->SetText(special->Macro());
    EDLegend->SetText(special->LegendText());
    CBShowLine->setChecked(special->ShowLine());
    CBShowInLegend->setChecked(special->ShowInLegend());
    UpdateEnabling();
}

void TKFRM_KDTimeLineSpecial::FillHelpValues()
{
    using namespace FRM_KDTimeLineSpecial_impl;
    DRKind->setCurrentIndex(DRKind->findText(MessageText(kMsgMean)));
    RBShownRange->setChecked(true);
    EDMacro->SetText(QString());
    EDLegend->SetText(MessageText(kMsgMean));
    CBShowLine->setChecked(true);
    CBShowInLegend->setChecked(true);
    UpdateEnabling();
}

void TKFRM_KDTimeLineSpecial::UpdateEnabling()
{
    using namespace FRM_KDTimeLineSpecial_impl;
    const TK_Kolvex* special = GetPropertyClassObject();
    const auto* serie =
        special ? static_cast<const TKClass_KDTimeLineSerie*>(special->GetParentClass(ClassOf<TKClass_KDTimeLineSerie>()))
                : nullptr;
    const TKindEntry* entry = EntryOfText(DRKind->currentText());
    const bool macro = entry && entry->Kind == tlsl_macro && serie && serie->SerieType() == kdtlsData;
    LBMacro->setEnabled(macro);
    EDMacro->setEnabled(macro);
    LBRange->setEnabled(!macro);
    RBShownRange->setEnabled(!macro);
    RBFullRange->setEnabled(!macro);
    CBShowInLegend->setEnabled(CBShowLine->isChecked());
}

void TKFRM_KDTimeLineSpecial::KindChange()
{
    using namespace FRM_KDTimeLineSpecial_impl;
    const TKindEntry* entry = EntryOfText(DRKind->currentText());
    if (!entry)
        return;
    if (Edit<TKClass_KDTimeLineSpecial>(0, [entry](TKClass_KDTimeLineSpecial& special) {
            special.SetSLineType(entry->Kind);
        })) {
        UpdateEnabling();
        auto* special = PropertyObjectAs<TKClass_KDTimeLineSpecial>();
        RefreshClassName();
        special->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(kCodeRecalculate);
    }
}

void TKFRM_KDTimeLineSpecial::EditMacro()
{
    using namespace FRM_KDTimeLineSpecial_impl;
    auto* special = PropertyObjectAs<TKClass_KDTimeLineSpecial>();
    if (FInSetup || !special || !EDMacro->isEnabled())
        return;
    QString macro = special->Macro();
    const QString caption = MessageText(kMsgMacro) + QStringLiteral(":  ") + special->UserClassName();
    if (EditMakroDialog(special, TKClass_KDTimeLineSpecial::PropMacro, caption, GetCenterPos(), macro, tedmt_makro)) {
        special->SetMacro(macro);
        {
            const TKFrameSetup setup(this);
            EDMacro->SetText(macro);
        }
        PropertyChange(kCodeRecalculate);
    }
    SetFocusToTreeView();
}
