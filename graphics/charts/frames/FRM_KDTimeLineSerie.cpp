#include "graphics/charts/frames/FRM_KDTimeLineSerie.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDTimeLineSerie_impl {
namespace {

constexpr quint16 kMsgName = 7761;
constexpr quint16 kMsgType = 3422;
constexpr quint16 kMsgData = 3423;
constexpr quint16 kMsgAggregation = 3424;
constexpr quint16 kMsgFixedLine = 3425;
constexpr quint16 kMsgRegression = 6215;
constexpr quint16 kMsgTimeRange = 3397;
constexpr quint16 kMsgUseTimeRange = 1124;
constexpr quint16 kMsgStart = 3393;
constexpr quint16 kMsgEnd = 3396;
constexpr quint16 kCodeName = 293;
constexpr quint16 kCodeRecalculate = 203;

TKClass_KDTimeLineSerieTimeRange* RangeOf(TKClass_KDTimeLineSerie* serie)
{
    return serie ? serie->TimeRange() : nullptr;
}

} // namespace
} // namespace FRM_KDTimeLineSerie_impl

TKFRM_KDTimeLineSerie::TKFRM_KDTimeLineSerie(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineSerie_impl;
    using TSerie = TKClass_KDTimeLineSerie;
    QWidget* panel = FramePanel();
    LBName = MakeFrameLabel(panel, "LBName", GetResMessageColon(kMsgName), 8, 11);
    EDName = MakeFrameEdit(panel, "EDName", 120, 8, 190);
    SetPropertyTag(EDName, TSerie::PropUserCaption);
    GBType = MakeChartGroup(panel, "GBType", MessageText(kMsgType), QRect(8, 36, 302, 104));
    RBData = MakeFrameRadioButton(GBType, "RBData", MessageText(kMsgData), 10, 20, 280);
    RBAggregation = MakeFrameRadioButton(GBType, "RBAggregation", MessageText(kMsgAggregation), 10, 40, 280);
    RBFixedLine = MakeFrameRadioButton(GBType, "RBFixedLine", MessageText(kMsgFixedLine), 10, 60, 280);
    RBRegression = MakeFrameRadioButton(GBType, "RBRegression", MessageText(kMsgRegression), 10, 80, 280);
    MakeFrameButtonGroup(this, {RBData, RBAggregation, RBFixedLine, RBRegression});
    for (QWidget* button : std::initializer_list<QWidget*>{RBData, RBAggregation, RBFixedLine, RBRegression})
        SetPropertyTag(button, TSerie::PropSerieType);
    GBTimeRange = MakeChartGroup(panel, "GBTimeRange", MessageText(kMsgTimeRange), QRect(8, 146, 302, 100));
    CBUseTimeRange = MakeFrameCheckBox(GBTimeRange, "CBUseTimeRange", MessageText(kMsgUseTimeRange), 10, 20, 280);
    LBStart = MakeFrameLabel(GBTimeRange, "LBStart", GetResMessageColon(kMsgStart), 10, 47);
    EDStart = MakeChartDialogEdit(GBTimeRange, "EDStart", 130, 44, 160);
    LBEnd = MakeFrameLabel(GBTimeRange, "LBEnd", GetResMessageColon(kMsgEnd), 10, 74);
    EDEnd = MakeChartDialogEdit(GBTimeRange, "EDEnd", 130, 71, 160);
    SetDesignSize(320, 252);

    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (Edit<TSerie>(0, [this](TSerie& serie) { serie.SetUserCaption(TrimRightText(EDName->Text())); })) {
            RefreshClassName();
            PropertyChange(kCodeName);
        }
    });
    const std::pair<TKolvexRadioButton*, TKDTimeLineSerieType> kinds[] = {
        {RBData, kdtlsData}, {RBAggregation, kdtlsAggregation}, {RBFixedLine, kdtlsFixedLine},
        {RBRegression, kdtlsRegression}};
    for (const auto& [button, kind] : kinds) {
        connect(button, &QAbstractButton::toggled, this, [this, kind = kind](bool on) {
            if (on)
                TypeClick(kind);
        });
    }
    connect(CBUseTimeRange, &QAbstractButton::toggled, this, [this](bool on) {
        if (Edit<TSerie>(kCodeRecalculate, [on](TSerie& serie) {
                if (TKClass_KDTimeLineSerieTimeRange* range = RangeOf(&serie))
                    range->SetUseTimeRange(on);
            }))
            UpdateEnabling();
    });
    EDStart->OnEnter = [this](QObject*) { EditTime(true); };
    EDStart->OnBtnClick = [this](QObject*) { EditTime(true); };
    EDEnd->OnEnter = [this](QObject*) { EditTime(false); };
    EDEnd->OnBtnClick = [this](QObject*) { EditTime(false); };
}

void TKFRM_KDTimeLineSerie::FillEdits()
{
    using namespace FRM_KDTimeLineSerie_impl;
    auto* serie = PropertyObjectAs<TKClass_KDTimeLineSerie>();
    if (serie) {
        EDName->SetText(serie->UserCaption());
        switch (serie->SerieType()) {
        case kdtlsAggregation: RBAggregation->setChecked(true); break;
        case kdtlsFixedLine: RBFixedLine->setChecked(true); break;
        case kdtlsRegression: RBRegression->setChecked(true); break;
        default: RBData->setChecked(true); break;
        }
    }
    const TKClass_KDTimeLineSerieTimeRange* range = RangeOf(serie);
    CBUseTimeRange->setChecked(range && range->UseTimeRange());
    EDStart->SetText(range ? ChartDateTimeText(range->StartAbsolute()) : QString());
    EDEnd->SetText(range ? ChartDateTimeText(range->EndAbsolute()) : QString());
    UpdateEnabling();
}

void TKFRM_KDTimeLineSerie::FillHelpValues()
{
    EDName->SetText(MessageText(3554));
    RBData->setChecked(true);
    CBUseTimeRange->setChecked(false);
    EDStart->SetText(ChartDateTimeText(36526));
    EDEnd->SetText(ChartDateTimeText(36892));
    UpdateEnabling();
}

void TKFRM_KDTimeLineSerie::UpdateEnabling()
{
    const bool own = CBUseTimeRange->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBStart, EDStart, LBEnd, EDEnd})
        control->setEnabled(own);
}

void TKFRM_KDTimeLineSerie::TypeClick(quint8 SerieType)
{
    using namespace FRM_KDTimeLineSerie_impl;
    Edit<TKClass_KDTimeLineSerie>(kCodeRecalculate, [SerieType](TKClass_KDTimeLineSerie& serie) {
        serie.SetSerieType(TKDTimeLineSerieType(SerieType));
        serie.TreeViewUI_RefreshChildNodes(true);
    });
}

void TKFRM_KDTimeLineSerie::EditTime(bool Start)
{
    using namespace FRM_KDTimeLineSerie_impl;
    TKClass_KDTimeLineSerieTimeRange* range = RangeOf(PropertyObjectAs<TKClass_KDTimeLineSerie>());
    if (!range)
        return;
    EditChartRangeTime(this, Start ? EDStart : EDEnd, true, range, Start, [this] { PropertyChange(kCodeRecalculate); });
}
