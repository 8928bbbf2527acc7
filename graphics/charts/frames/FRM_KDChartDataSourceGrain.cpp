/*
 * Edits the sample number of a grain-size data source through a single spin. Typing stores the
 * number and FillEdits shows it again. The number counts from 1, but UpdateHint is given the
 * number less one, so sample 1 asks for index 0.
 */
#include "graphics/charts/frames/FRM_KDChartDataSourceGrain.h"

#include "core/util/NumberUtils.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "ui/controls/KVEdit.h"

#include <algorithm>

TKFRM_KDChartDataSourceGrain::TKFRM_KDChartDataSourceGrain(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    // The spin takes 0 as typed: a number below 1 is stored as 1, not refused.
    MFrame.Make(FramePanel(), 8, 4, 312, 3670, 0);
    SetPropertyTag(MFrame.Spin, TKClass_KDChartDataSource::PropSampleNumber);
    SetDesignSize(330, 62);
    connect(MFrame.Spin, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(MFrame.Spin);
        if (!value)
            return;
        Edit<TKClass_KDChartDataSource>(203, [&](TKClass_KDChartDataSource& source) {
            // Clamped before the cast to quint16, which would wrap: 0 is stored as 1 and 70000 as
            // 65000. The hint below reads the stored number back, so it fits the clamped value.
            source.SetSampleNumber(quint16(std::clamp<qint64>(RoundHalfEven(*value), 1, 65000)));
            MFrame.UpdateHint(FElement, qint32(source.SampleNumber()) - 1);
        });
    });
}

void TKFRM_KDChartDataSourceGrain::SetPropertyClassObject(TK_Kolvex* AProperty,
                                                          TKolvexFrameHandler* AParentFrameHandler)
{
    // Set before the base call, so that filling works with the element of the new property; null
    // without a property.
    FElement = AProperty ? dynamic_cast<TKClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_KDChartDataSourceGrain::FillEdits()
{
    const auto* source = PropertyObjectAs<TKClass_KDChartDataSource>();
    if (!source)
        return;
    MFrame.Enable(FElement);
    MFrame.Spin->SetIntValue(source->SampleNumber());
    MFrame.UpdateHint(FElement, qint32(source->SampleNumber()) - 1);
}

void TKFRM_KDChartDataSourceGrain::FillHelpValues()
{
    MFrame.SetEnabled(false);
}
