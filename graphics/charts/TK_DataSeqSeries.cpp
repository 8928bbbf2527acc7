// STORED FORMAT: the series of a data sequence. A change needs a round-trip test.
#include "graphics/charts/TK_DataSeqSeries.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/KolvexChartTexts.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_ValueAxisParams.h"

namespace TK_DataSeqSeries_impl {
namespace {

constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgPresentationOptions = 3167;
constexpr quint16 kMsgSeries = 1746;
constexpr quint16 kMsgSerieHint = 3101;

// The value axis of the data sequence when it shares its scale with the series; none else.
const TKClass_ValueAxis* sharedValueAxis(const TK_Kolvex* part)
{
    const TKClass_DataSeq* dataSeq = DataSeqOf(part);
    const TKClass_ValueAxis* axis = dataSeq ? dataSeq->ParameterAchse() : nullptr;
    return axis && axis->UseMasterSkala() ? axis : nullptr;
}

} // namespace
} // namespace TK_DataSeqSeries_impl

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqSerie

void TKClass_DataSeqSerie::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DataSeqParam>(), ObjParamDef);
    InitKolvexClass(ClassOf<TKClass_DataSeqGraphic>(), ObjGraphic);
    InitKolvexClass(ClassOf<TKClass_ValueAxisParams>(), ObjParamAxisSerie);
    InitProperty(ClassOf<TK_PropertyString>(), PropUserCaption);
    InitKolvexClass(ClassOf<TKClass_LegendMacros>(), ObjLegendMacros);
}

void TKClass_DataSeqSerie::InitHelpClassID()
{
    FHelpClassID = 1424;
}

TKClass_DataSeqParam* TKClass_DataSeqSerie::ParamDef() const
{
    return GetObjectAs<TKClass_DataSeqParam>(ObjParamDef);
}

TKClass_DataSeqGraphic* TKClass_DataSeqSerie::Graphic() const
{
    return GetObjectAs<TKClass_DataSeqGraphic>(ObjGraphic);
}

TKClass_ValueAxisParams* TKClass_DataSeqSerie::ParamAxisSerie() const
{
    return GetObjectAs<TKClass_ValueAxisParams>(ObjParamAxisSerie);
}

TKClass_LegendMacros* TKClass_DataSeqSerie::LegendMacros() const
{
    return GetObjectAs<TKClass_LegendMacros>(ObjLegendMacros);
}

qint32 TKClass_DataSeqSerie::MFrameObjIndex() const
{
    const TKClass_DataSeqParam* param = ParamDef();
    return param ? param->MFrameObjIndex() : 0;
}

QString TKClass_DataSeqSerie::UserClassName() const
{
    using namespace TK_DataSeqSeries_impl;
    const TKClass_DataSeqParam* param = ParamDef();
    QString name = param ? param->ParamName() : QString();
    if (name.isEmpty())
        name = QStringLiteral("(") + MessageText(kMsgAutomatic) + QStringLiteral(")");
    const QString caption = UserCaption();
    if (!caption.isEmpty())
        name += QStringLiteral(" (") + caption + QStringLiteral(")");
    return name;
}

qint32 TKClass_DataSeqSerie::ClassImageIndex() const
{
    const TKClass_DataSeqGraphic* graphic = Graphic();
    switch (graphic ? graphic->DrawType() : dsqdt_bar) {
    case dsqdt_Curve:
        return 65;
    case dsqdt_bar:
        return 315;
    case dsqdt_table:
        return 64;
    case dsqdt_symbols:
        return 314;
    case dsqdt_CurveSymbols:
        return 312;
    }
    return 315;
}

bool TKClass_DataSeqSerie::CollectionCompareItemID(QString& id) const
{
    id = UserClassName();
    return true;
}

void TKClass_DataSeqSerie::TreeViewUI_CreateChildNodes()
{
    using namespace TK_DataSeqSeries_impl;
    if (ParamDef())
        TreeViewUI_AddChildClass(ParamDef());
    if (ParamAxisSerie() && !sharedValueAxis(this))
        TreeViewUI_AddChildClass(ParamAxisSerie());
    if (Graphic())
        TreeViewUI_AddChildClass(Graphic());
    if (LegendMacros())
        TreeViewUI_AddChildClass(LegendMacros());
}

void TKClass_DataSeqSerie::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    const TKClass_ValueAxis* axis = TK_DataSeqSeries_impl::sharedValueAxis(this);
    if (axis && axis->Skala() && ParamAxisSerie())
        ParamAxisSerie()->AssignClass(axis->Skala());
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqSeries

void TKClass_DataSeqSeries::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DataSeqSerie>());
}

void TKClass_DataSeqSeries::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    MinSonValue = 0.0;
    MaxSonValue = 0.0;
}

void TKClass_DataSeqSeries::InitHelpClassID()
{
    FHelpClassID = 1422;
}

void TKClass_DataSeqSeries::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    if (Count() == 0)
        AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
    SetSortIDsByOrder();
}

TKClass_DataSeqSerie* TKClass_DataSeqSeries::Serie(qsizetype index) const
{
    return ObjectAs<TKClass_DataSeqSerie>(CollectionItemClass(index));
}

QString TKClass_DataSeqSeries::UserClassName() const
{
    return KolvexChartText(kct_SeriesDefinitions);
}

void TKClass_DataSeqSeries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_DataSeqSerie>();
    options.PropsMsg = 203;
    options.HintRes = TK_DataSeqSeries_impl::kMsgSerieHint;
    options.MinItemCount = 1;
}

bool TKClass_DataSeqSeries::ListViewUI_AddFirst() const
{
    const TKClass_DataSeq* dataSeq = DataSeqOf(this);
    const TKClass_DataSeqSeriesOptions* options = dataSeq ? dataSeq->SeriesOptions() : nullptr;
    return options && options->DrawStapel();
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqSeriesOptions

void TKClass_DataSeqSeriesOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropArangeHorizontal);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawEmptySeries))
        SetDrawEmptySeries(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawStapel);
    InitProperty(ClassOf<TK_PropertyByte>(), PropStapel100);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoHorizontalWide))
        SetAutoHorizontalWide(true);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropUserHorizontalWide))
        SetUserHorizontalWide(400);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoHorizontalDistance))
        SetAutoHorizontalDistance(true);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropUserHorizontalDistance))
        SetUserHorizontalDistance(100);
    InitProperty(ClassOf<TK_PropertyByte>(), PropParameterAxisEachSerie);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqSeriesExtOptions

void TKClass_DataSeqSeriesExtOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropCutCurve);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropCutCurveDistance))
        SetCutCurveDistance(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropOriginalDrawOrder);
}

void TKClass_DataSeqSeriesExtOptions::InitHelpClassID()
{
    FHelpClassID = 1607;
}

QString TKClass_DataSeqSeriesExtOptions::UserClassName() const
{
    return MessageText(TK_DataSeqSeries_impl::kMsgPresentationOptions);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqDrawSeries

void TKClass_DataSeqDrawSeries::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DataSeqSeries>(), ObjSeries, 1);
    InitKolvexClass(ClassOf<TKClass_DataSeqSeriesOptions>(), ObjSeriesOptions, 0);
    InitKolvexClass(ClassOf<TKClass_DataSeqSeriesExtOptions>(), ObjSeriesExtOptions, 2);
}

void TKClass_DataSeqDrawSeries::InitHelpClassID()
{
    FHelpClassID = 1654;
}

TKClass_DataSeqSeries* TKClass_DataSeqDrawSeries::Series() const
{
    return GetObjectAs<TKClass_DataSeqSeries>(ObjSeries);
}

TKClass_DataSeqSeriesOptions* TKClass_DataSeqDrawSeries::SeriesOptions() const
{
    return GetObjectAs<TKClass_DataSeqSeriesOptions>(ObjSeriesOptions);
}

TKClass_DataSeqSeriesExtOptions* TKClass_DataSeqDrawSeries::SeriesExtOptions() const
{
    return GetObjectAs<TKClass_DataSeqSeriesExtOptions>(ObjSeriesExtOptions);
}

QString TKClass_DataSeqDrawSeries::UserClassName() const
{
    return MessageText(TK_DataSeqSeries_impl::kMsgSeries);
}
