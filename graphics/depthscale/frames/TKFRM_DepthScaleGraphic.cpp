#include "graphics/depthscale/frames/TKFRM_DepthScaleGraphic.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace TKFRM_DepthScaleGraphic_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 202;

// A short scale of the kind: the line with ticks, or the column of alternating rectangles.
QPixmap LookOf(TDepthScaleDrawType Type)
{
    QPixmap look(24, 48);
    look.fill(Qt::white);
    QPainter painter(&look);
    painter.setPen(Qt::black);
    if (Type == dsdt_simple) {
        painter.drawLine(12, 2, 12, 45);
        for (int y = 2; y <= 45; y += 10)
            painter.drawLine(6, y, 12, y);
    } else {
        for (int i = 0; i < 4; ++i) {
            const QRect cell(8, 2 + i * 11, 8, 11);
            painter.fillRect(cell, i % 2 == 0 ? Qt::black : Qt::white);
            painter.drawRect(cell);
        }
    }
    return look;
}

TKolvexLabel* MakeLook(QWidget* parent, const char* name, TDepthScaleDrawType Type, int left, int top)
{
    TKolvexLabel* label = MakeFrameLabel(parent, name, QString(), left, top);
    label->setPixmap(LookOf(Type));
    label->setFixedSize(24, 48);
    return label;
}

} // namespace
} // namespace TKFRM_DepthScaleGraphic_impl

namespace dsview = TKFRM_DepthScaleGraphic_impl;


TKFRM_DepthScaleGraphic::TKFRM_DepthScaleGraphic(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using G = TKClass_DepthScaleGraphic;
    QWidget* panel = FramePanel();
    RBSimple = MakeFrameRadioButton(panel, "RBSimple", QString(), 8, 22, 20);
    LBSimple = dsview::MakeLook(panel, "LBSimple", dsdt_simple, 30, 8);
    RBRectangle = MakeFrameRadioButton(panel, "RBRectangle", QString(), 80, 22, 20);
    LBRectangle = dsview::MakeLook(panel, "LBRectangle", dsdt_rectangles, 102, 8);
    MakeFrameButtonGroup(this, {RBSimple, RBRectangle});
    MakeFrameLabel(panel, "LBRectWidth", GetResMessageColon(1050), 140, 24);
    EDRectWidth = MakeFrameFloatSpinEdit(panel, "EDRectWidth", 200, 21, 70, 1);
    EDRectWidth->SetMinValue(0);
    EDRectWidth->SetMaxValue(5);
    EDRectWidth->SetIncrement(1);
    MakeFrameLabel(panel, "LBmm", QStringLiteral("mm"), 274, 24);
    LBAxis = MakeFrameLabel(panel, "LBAxis", GetResMessageColon(1229), 8, 64);
    SubFrameAxis = AddSubFrame(FrameClassOf<TKFRM_BasicLineHorz>(), QStringLiteral("SubFrameAxis"), 0,
                               LBAxis->y() + LBAxis->height() + 4, [](TK_Kolvex* object) -> TK_Kolvex* {
                                   const auto* graphic = ObjectAs<TKClass_DepthScaleGraphic>(object);
                                   return graphic ? graphic->AxisLine() : nullptr;
                               });
    SetPropertyTag(RBSimple, G::PropDrawType);
    SetPropertyTag(RBRectangle, G::PropDrawType);
    SetPropertyTag(EDRectWidth, G::PropRectangleWidth);
    const auto kind = [this](TKolvexRadioButton* button, TDepthScaleDrawType type) {
        connect(button, &QAbstractButton::toggled, this, [this, type](bool on) {
            if (on)
                Edit<G>(dsview::kChangeRedraw, [type](G& graphic) { graphic.SetDrawType(type); });
        });
    };
    kind(RBSimple, dsdt_simple);
    kind(RBRectangle, dsdt_rectangles);
    connect(EDRectWidth, &QLineEdit::textChanged, this, [this] {
        Edit<G>(dsview::kChangeRecalc, [this](G& graphic) {
            const qint64 tenths = RoundHalfEven(EDRectWidth->CheckedValue() * 10);
            graphic.SetRectangleWidth(quint8(std::clamp<qint64>(tenths, 0, 255)));
        });
    });
    SetDesignSize(320, SubFrameAxis ? SubFrameAxis->BottomEnd() : LBAxis->y() + LBAxis->height() + 8);
}

void TKFRM_DepthScaleGraphic::FillEdits()
{
    const auto* graphic = PropertyObjectAs<TKClass_DepthScaleGraphic>();
    if (!graphic)
        return;
    (graphic->DrawType() == dsdt_rectangles ? RBRectangle : RBSimple)->setChecked(true);
    EDRectWidth->SetValue(graphic->RectangleWidth() / 10.0);
}

void TKFRM_DepthScaleGraphic::FillHelpValues()
{
    RBSimple->setChecked(true);
    EDRectWidth->SetValue(1);
}
