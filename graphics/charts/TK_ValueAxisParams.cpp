// STORED FORMAT: the value-axis parameters. A change needs a round-trip test.
#include "graphics/charts/TK_ValueAxisParams.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/KolvexChartTexts.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"

namespace TK_ValueAxisParams_impl {
namespace {

constexpr quint16 kMsgYAxis = 1275;
constexpr quint16 kMsgAxisRange = 1281;
constexpr quint16 kMsgInterval = 1148;

// Child 3 of a Schoeller chart.
bool isSchoellerYAxis(const TK_Kolvex& params)
{
    return params.Ident == 3 && params.ParentKolvex && params.ParentKolvex->IsClassType(KDChartSchoellerClassID);
}

} // namespace
} // namespace TK_ValueAxisParams_impl

void TKClass_ValueAxisParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropStep))
        SetStep(10);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlTeil))
        SetAnzahlTeil(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserRange);
    InitProperty(ClassOf<TK_PropertyReal>(), PropUserVon);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropUserBis))
        SetUserBis(100);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropUserAbstCMM);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLogScale);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSpiegel);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseAnzahlHaupt);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlHaupt))
        SetAnzahlHaupt(2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRoundAuto))
        SetRoundAuto(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRoundPercent))
        SetRoundPercent(5);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCutDec);
    InitKolvexClass(ClassOf<TKClass_ExtValueAxisRange>(), ObjExtValueAxisRange);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseExponent);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseThousandSeparator);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropYDrawOffset);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawAxis))
        SetDrawAxis(true);
}

TKClass_ExtValueAxisRange* TKClass_ValueAxisParams::ExtValueAxisRange() const
{
    return GetObjectAs<TKClass_ExtValueAxisRange>(ObjExtValueAxisRange);
}

void TKClass_ValueAxisParams::PrepareForCharts()
{
    SetUserAbstCMM(0);
    SetUserRange(false);
    SetUserVon(0);
    SetUserBis(100);
    SetUseAnzahlHaupt(true);
    SetAnzahlHaupt(3);
    SetAnzahlTeil(4);
}

bool TKClass_ValueAxisParams::IsOnDataSequenceSerie() const
{
    return HasAsParent(DataSeqSerieClassID);
}

bool TKClass_ValueAxisParams::IsOnTimeLineChart() const
{
    return HasAsParent(KDTimeLineChartClassID);
}

QString TKClass_ValueAxisParams::UserClassName() const
{
    using namespace TK_ValueAxisParams_impl;
    if (isSchoellerYAxis(*this))
        return MessageText(kMsgYAxis);
    const TKClass_DataSeq* dataSeq = DataSeqOf(this);
    if (dataSeq) {
        const TKClass_DataSeqSeriesOptions* options = dataSeq->SeriesOptions();
        const bool arrangeHorizontal = options && options->ArangeHorizontal();
        if (IsOnDataSequenceSerie()) {
            if (!arrangeHorizontal && !(options && options->ParameterAxisEachSerie()))
                return MessageText(kMsgInterval);
        } else {
            const TKClass_ValueAxis* axis = dataSeq->ParameterAchse();
            if (!arrangeHorizontal && !(axis && axis->UseMasterSkala()))
                return MessageText(kMsgAxisRange) + QStringLiteral(" (") + KolvexChartText(kct_OnlyGrid)
                       + QStringLiteral(")");
        }
    }
    return MessageText(kMsgAxisRange);
}

qint32 TKClass_ValueAxisParams::ClassImageIndex() const
{
    using namespace TK_ValueAxisParams_impl;
    return isSchoellerYAxis(*this) || HasAsParent(KDTimeLineYAxisClassID) ? 52 : 55;
}

void TKClass_ValueAxisParams::TreeViewUI_CreateChildNodes()
{
    if (IsOnTimeLineChart() && !UserRange()) {
        if (TKClass_ExtValueAxisRange* range = ExtValueAxisRange())
            TreeViewUI_AddChildClass(range);
    }
}
