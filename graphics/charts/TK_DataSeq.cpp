// STORED FORMAT: the parameter set of a data-sequence element. A change needs a round-trip
// test.
#include "graphics/charts/TK_DataSeq.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/primitives/TK_Font.h"

namespace TK_DataSeq_impl {
namespace {

constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kValueTextAlign = 14;
constexpr quint16 kDepthTextAlign = 10;

} // namespace
} // namespace TK_DataSeq_impl

const TKClass_DataSeq* DataSeqOf(const TK_Kolvex* part)
{
    if (!part)
        return nullptr;
    if (const auto* self = ObjectAs<const TKClass_DataSeq>(const_cast<TK_Kolvex*>(part)))
        return self;
    return ObjectAs<TKClass_DataSeq>(part->GetParentClass(ClassOf<TKClass_DataSeq>()));
}

void TKClass_DataSeq::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DataSeqDrawSeries>(), ObjDrawSeries);
    InitKolvexClass(ClassOf<TKClass_ValueAxis>(), ObjParameterAchse);
    InitKolvexClass(ClassOf<TKClass_DepthAxis>(), ObjTiefenAchse);
    InitKolvexClass(ClassOf<TKClass_DataSeqLayout>(), ObjLayout);
}

void TKClass_DataSeq::InitHelpClassID()
{
    FHelpClassID = 1375;
}

void TKClass_DataSeq::AfterInitProperties()
{
    using namespace TK_DataSeq_impl;
    TK_Kolvex::AfterInitProperties();
    const TKClass_ValueAxis* valueAxis = ParameterAchse();
    if (valueAxis && valueAxis->Beschriftung() && valueAxis->Beschriftung()->Schriftart())
        valueAxis->Beschriftung()->Schriftart()->SetTextAlign(kValueTextAlign);
    const TKClass_DepthAxis* depthAxis = TiefenAchse();
    if (depthAxis && depthAxis->Beschriftung() && depthAxis->Beschriftung()->Schriftart())
        depthAxis->Beschriftung()->Schriftart()->SetTextAlign(kDepthTextAlign);
    if (valueAxis && valueAxis->UseMasterSkala())
        ParamAxisChange(valueAxis->Skala());
}

TKClass_DataSeqDrawSeries* TKClass_DataSeq::DrawSeries() const
{
    return GetObjectAs<TKClass_DataSeqDrawSeries>(ObjDrawSeries);
}

TKClass_ValueAxis* TKClass_DataSeq::ParameterAchse() const
{
    return GetObjectAs<TKClass_ValueAxis>(ObjParameterAchse);
}

TKClass_DepthAxis* TKClass_DataSeq::TiefenAchse() const
{
    return GetObjectAs<TKClass_DepthAxis>(ObjTiefenAchse);
}

TKClass_DataSeqLayout* TKClass_DataSeq::Layout() const
{
    return GetObjectAs<TKClass_DataSeqLayout>(ObjLayout);
}

TKClass_DataSeqSeries* TKClass_DataSeq::Serien() const
{
    const TKClass_DataSeqDrawSeries* drawSeries = DrawSeries();
    return drawSeries ? drawSeries->Series() : nullptr;
}

TKClass_DataSeqSeriesOptions* TKClass_DataSeq::SeriesOptions() const
{
    const TKClass_DataSeqDrawSeries* drawSeries = DrawSeries();
    return drawSeries ? drawSeries->SeriesOptions() : nullptr;
}

void TKClass_DataSeq::ParamAxisChange(const TKClass_ValueAxisParams* masterParams)
{
    if (TKClass_DataSeqSeries* series = Serien())
        series->ParamAxisChange(masterParams);
}

QString TKClass_DataSeq::UserClassName() const
{
    return MessageText(TK_DataSeq_impl::kMsgProperties);
}

void TKClass_DataSeq::TreeViewUI_CreateChildNodes()
{
    if (HasAsParent(GraphicDocumentClassID)) {
        if (TK_Kolvex* scale = FindParentClassChild(ScaleParamsClassID))
            TreeViewUI_AddChildClass(scale);
    }
    const QList<TK_Kolvex*> children = {DrawSeries(), ParameterAchse(), TiefenAchse(), Layout()};
    for (TK_Kolvex* child : children) {
        if (child)
            TreeViewUI_AddChildClass(child);
    }
}
