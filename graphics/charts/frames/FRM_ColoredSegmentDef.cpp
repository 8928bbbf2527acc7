/*
 * Lets the user set the number of colour classes and the source colours behind them, and shows the
 * resulting gradient as a painted strip. A typed number is written into the bound definition, and
 * the same edit recalculates the gradient and hands its colours to the strip. FillEdits goes the
 * other way, from the definition into the controls, and ends with the same renewal. The strip
 * keeps its own list of colours, so repainting never has to reach for the definition.
 */
#include "graphics/charts/frames/FRM_ColoredSegmentDef.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexColor.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_Collection.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace FRM_ColoredSegmentDef_impl {
namespace {

constexpr int kMaxSegments = 255;

} // namespace
} // namespace FRM_ColoredSegmentDef_impl

TKChartSegmentPreview::TKChartSegmentPreview(QWidget* parent)
    : QWidget(parent)
{
}

void TKChartSegmentPreview::SetColors(const QList<QColor>& Colors)
{
    FColors = Colors;
    update();
}

void TKChartSegmentPreview::paintEvent(QPaintEvent*)
{
    if (FColors.isEmpty())
        return;
    QPainter painter(this);
    // Every part has the same rounded width, so the sum can miss the strip's: at 312 pixels, 5
    // colours take 62 each and leave 2 pixels free, while 7 colours take 45 each and the last runs
    // 3 pixels past the edge.
    const qint64 part = RoundHalfEven(double(width()) / double(FColors.size()));
    for (qsizetype i = 0; i < FColors.size(); ++i)
        painter.fillRect(QRect(int(i * part), 0, int(part), height()), FColors.at(i));
}

TKFRM_ColoredSegmentDef::TKFRM_ColoredSegmentDef(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ColoredSegmentDef_impl;
    LBCount = MakeFrameLabel(FramePanel(), "LBCount", GetResMessageColon(3191), 8, 11);
    EDCount = MakeChartFrameSpin(FramePanel(), "EDCount", 200, 8, 60, 1, kMaxSegments);
    SetPropertyTag(EDCount, TKClass_ColoredSegmentDef::PropSegmentCount);
    Preview = new TKChartSegmentPreview(FramePanel());
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setGeometry(8, 38, 312, 20);
    // The embedded editor works on the source palette, not on the definition; for an object of
    // another class the function gives null.
    CollectionFrame = AddSubFrame(FrameClassOf<TKFRM_Collection>(), QStringLiteral("CollectionFrame"), 0, 66,
                                  [](TK_Kolvex* object) -> TK_Kolvex* {
                                      auto* definition = dynamic_cast<TKClass_ColoredSegmentDef*>(object);
                                      return definition ? definition->GetSourceColors() : nullptr;
                                  });
    SetDesignSize(330, 66 + (CollectionFrame ? CollectionFrame->height() : 0));
    connect(EDCount, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(EDCount);
        if (!value)
            return;
        Edit<TKClass_ColoredSegmentDef>(203, [&](TKClass_ColoredSegmentDef& definition) {
            // The value is held within 1 to 255 before it is stored, so a typed 300 becomes 255
            // and a 0 becomes 1.
            definition.SetSegmentCount(qint32(std::clamp<qint64>(RoundHalfEven(*value), 1, kMaxSegments)));
            RenewPreview();
        });
    });
}

void TKFRM_ColoredSegmentDef::FillEdits()
{
    const auto* definition = PropertyObjectAs<TKClass_ColoredSegmentDef>();
    if (!definition)
        return;
    EDCount->SetIntValue(definition->SegmentCount());
    RenewPreview();
}

void TKFRM_ColoredSegmentDef::FillHelpValues()
{
    EDCount->SetIntValue(4);
}

void TKFRM_ColoredSegmentDef::RenewPreview()
{
    auto* definition = PropertyObjectAs<TKClass_ColoredSegmentDef>();
    QList<QColor> colors;
    const TKClass_ColorPalette* source = definition ? definition->GetSourceColors() : nullptr;
    // The gradient needs two source colours; with fewer the strip stays empty.
    if (definition && source && source->Count() >= 2) {
        // Calculated before it is read, so that the strip follows the present count and source
        // colours.
        definition->CalculateGradient();
        if (const TKClass_ColorPalette* gradient = definition->GradienColors()) {
            for (qint32 i = 0; i < qint32(gradient->Count()); ++i)
                colors.append(KolvexCxColor(quint32(gradient->GetColor(i))));
        }
    }
    // Reached in every case: an empty list clears a strip left over from an earlier state.
    Preview->SetColors(colors);
}
