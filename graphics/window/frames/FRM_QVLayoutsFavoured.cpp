/*
 * Offers a button that reports leaving the favourites, and four radio buttons for one value in the
 * overview's settings. That value travels both ways: SetupEdits checks the button that belongs to
 * it, and a click writes the value of the clicked button back. Both directions rely on the buttons
 * and the enum values being paired alike.
 */
#include "graphics/window/frames/FRM_QVLayoutsFavoured.h"

#include "core/messages/MessageText.h"
#include "graphics/window/TK_QVLayouts.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_QVLayoutsFavoured_impl {
namespace {

constexpr quint16 kMsgShowAvailable = 1097;
constexpr quint16 kMsgAutoFull = 1099;
constexpr quint16 kMsgDeactivated = 1101;
constexpr quint16 kMsgActivated = 1102;
constexpr quint16 kMsgStartLayouts = 1109;
constexpr quint16 kMsgPortalStartLayouts = 1110;
constexpr quint16 kCodeLeaveFavourites = 285;

} // namespace
} // namespace FRM_QVLayoutsFavoured_impl

TKFRM_QVLayoutsFavoured::TKFRM_QVLayoutsFavoured(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVLayoutsFavoured_impl;
    SetDesignSize(320, 150);
    BTShowAv = new TKolvexButton(FramePanel());
    BTShowAv->setObjectName(QStringLiteral("BTShowAv"));
    BTShowAv->setText(MessageText(kMsgShowAvailable));
    BTShowAv->setGeometry(8, 8, 200, 25);
    connect(BTShowAv, &QPushButton::clicked, this, [this] { PropertyChange(kCodeLeaveFavourites); });

    GBAutoFull = new TKolvexGroupBox(FramePanel());
    GBAutoFull->setObjectName(QStringLiteral("GBAutoFull"));
    GBAutoFull->setTitle(MessageText(kMsgAutoFull));
    GBAutoFull->setGeometry(8, 42, 304, 100);
    RBNo = MakeFrameRadioButton(GBAutoFull, "RBNo", MessageText(kMsgDeactivated), 10, 18, 280);
    RBYes = MakeFrameRadioButton(GBAutoFull, "RBYes", MessageText(kMsgActivated), 10, 38, 280);
    RBStart = MakeFrameRadioButton(GBAutoFull, "RBStart", MessageText(kMsgStartLayouts), 10, 58, 280);
    RBPortal = MakeFrameRadioButton(GBAutoFull, "RBPortal", MessageText(kMsgPortalStartLayouts), 10, 78, 280);
    MakeFrameButtonGroup(this, {RBNo, RBYes, RBStart, RBPortal});
    const std::pair<TKolvexRadioButton*, QVLConfigAutoFullScreenType> kinds[] = {
        {RBNo, qvft_never}, {RBYes, qvft_ever}, {RBStart, qvft_startlayout}, {RBPortal, qvft_startportallayout}};
    for (const auto& entry : kinds) {
        const QVLConfigAutoFullScreenType kind = entry.second;
        // Connected to clicked, which Qt does not emit for setChecked, so filling the frame in
        // SetupEdits does not write the setting.
        connect(entry.first, &QAbstractButton::clicked, this, [this, kind] {
            // Looked up at each click instead of being captured, because the frame has no property
            // object yet when the constructor runs and may be given another one later.
            auto* overview = PropertyObjectAs<TKClass_QVLayouts>();
            if (FInSetup || !overview || !overview->Config())
                return;
            overview->Config()->AutoFullScreenType = kind;
        });
    }
}

void TKFRM_QVLayoutsFavoured::SetupEdits()
{
    const TKFrameSetup setup(this);
    const auto* overview = PropertyObjectAs<TKClass_QVLayouts>();
    const QVLConfigAutoFullScreenType kind =
        overview && overview->Config() ? overview->Config()->AutoFullScreenType : qvft_never;
    TKolvexRadioButton* const buttons[] = {RBNo, RBYes, RBStart, RBPortal};
    // The value is used as an index, so the enum has to run from 0 in the order of the array:
    // qvft_startlayout must be 2 to pick RBStart. A value above qvft_startportallayout falls back
    // to RBNo, as does a missing overview.
    buttons[kind <= qvft_startportallayout ? kind : qvft_never]->setChecked(true);
}
