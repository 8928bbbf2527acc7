#include "graphics/primitives/frames/FRM_PolyPointAbs.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

namespace FRM_PolyPointAbs_impl {
namespace {

constexpr quint16 kMsgAxis = 3521;

TKolvexSpinEdit* makeRealEdit(QWidget* parent, const QString& name, int top)
{
    auto* edit = new TKolvexSpinEdit(parent);
    edit->setObjectName(name);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(6);
    edit->SetEditGeneral(true);
    edit->setGeometry(8, top, 160, 21);
    return edit;
}

} // namespace
} // namespace FRM_PolyPointAbs_impl

TKFRM_PolyPointAbs::TKFRM_PolyPointAbs(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_PolyPointAbs_impl;
    LBAxis = new TKolvexLabel(FramePanel());
    LBAxis->setObjectName(QStringLiteral("LBAxis"));
    LBAxis->SetCaption(MessageText(kMsgAxis) + u':');
    LBAxis->move(8, 8);
    REXR = makeRealEdit(FramePanel(), QStringLiteral("REXR"), 26);
    REYR = makeRealEdit(FramePanel(), QStringLiteral("REYR"), 52);
    SetPropertyTag(REXR, TKClass_PolyPoint::PropRX);
    SetPropertyTag(REYR, TKClass_PolyPoint::PropRY);
    SetDesignSize(320, 82);
    connect(REXR, &QLineEdit::textChanged, this, [this] { ValueChanged(REXR, TKClass_PolyPoint::PropRX); });
    connect(REYR, &QLineEdit::textChanged, this, [this] { ValueChanged(REYR, TKClass_PolyPoint::PropRY); });
}

void TKFRM_PolyPointAbs::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* point = PropertyObjectAs<TKClass_PolyPoint>();
    REXR->SetValue(point ? point->RX() : 0.0);
    REYR->SetValue(point ? point->RY() : 0.0);
}

void TKFRM_PolyPointAbs::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    REXR->SetValue(2.5);
    REYR->SetValue(19.5);
}

void TKFRM_PolyPointAbs::ValueChanged(TKolvexSpinEdit* edit, quint8 ident)
{
    if (FInSetup || !FPropKolvex)
        return;
    FPropKolvex->SetPVReal(ident, edit->Value());
    RefreshClassName();
    PropertyChange(201);
}
