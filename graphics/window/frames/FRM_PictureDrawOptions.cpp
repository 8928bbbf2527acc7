/*
 * Edits how a picture is drawn: whether it keeps its aspect ratio, and whether its raster image is
 * opaque, transparent or transparent by one colour. The model stores the last choice as two flags,
 * which SetupEdits maps to three radio buttons and RasterChanged maps back. Option changes go into
 * the model first and are then posted as 201. The two fit buttons change nothing here and only
 * post their codes. SetupEdits also walks the parents of the options to decide which controls
 * apply.
 */
#include "graphics/window/frames/FRM_PictureDrawOptions.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

namespace FRM_PictureDrawOptions_impl {
namespace {

constexpr quint16 kMsgKeep = 1424;
constexpr quint16 kMsgRasterOptions = 1204;
constexpr quint16 kMsgOpaque = 1012;
constexpr quint16 kMsgTransparent = 1011;
constexpr quint16 kMsgTransparentColor = 4128;
constexpr quint16 kMsgFitPage = 1147;
constexpr quint16 kMsgFitPortal = 4056;
constexpr quint16 kCodeOption = 201;
constexpr quint16 kCodeFitPage = 214;
constexpr quint16 kCodeFitPortal = 215;
constexpr quint16 kDrawPictureClassID = 148;
// Either of the two element classes, 148 or 212, enables the page button; this one also takes part
// in the object graphic test.
constexpr quint16 kDrawVarPictureClassID = 212;

} // namespace
} // namespace FRM_PictureDrawOptions_impl

TKFRM_PictureDrawOptions::TKFRM_PictureDrawOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_PictureDrawOptions_impl;
    SetDesignSize(320, 170);
    QWidget* panel = FramePanel();
    CBKeep = MakeFrameCheckBox(panel, "CBKeep", MessageText(kMsgKeep), 8, 8, 300);
    GBRastOpt = new QGroupBox(MessageText(kMsgRasterOptions), panel);
    GBRastOpt->setObjectName(QStringLiteral("GBRastOpt"));
    GBRastOpt->setGeometry(8, 32, 304, 96);
    RBOpaque = MakeFrameRadioButton(GBRastOpt, "RBOpaque", MessageText(kMsgOpaque), 8, 20, 280);
    RBTransp = MakeFrameRadioButton(GBRastOpt, "RBTransp", MessageText(kMsgTransparent), 8, 44, 280);
    RBTC = MakeFrameRadioButton(GBRastOpt, "RBTC", MessageText(kMsgTransparentColor), 8, 68, 140);
    MakeFrameButtonGroup(this, {RBOpaque, RBTransp, RBTC});
    ColorBox = MakeFrameGDIComboBox(GBRastOpt, "ColorBox", sbsColor, 150, 66, 140);
    ColorBox->SetCustomColorStyle(true);
    BTPage = new QPushButton(MessageText(kMsgFitPage), panel);
    BTPage->setObjectName(QStringLiteral("BTPage"));
    BTPage->setGeometry(8, 136, 148, 25);
    BTPortal = new QPushButton(MessageText(kMsgFitPortal), panel);
    BTPortal->setObjectName(QStringLiteral("BTPortal"));
    BTPortal->setGeometry(164, 136, 148, 25);
    SetPropertyTag(CBKeep, TKClass_PictureDrawOptions::PropKeepAspect);
    SetPropertyTag(ColorBox, TKClass_PictureDrawOptions::PropTransparentColor);
    for (TKolvexRadioButton* button : {RBOpaque, RBTransp, RBTC}) {
        connect(button, &QAbstractButton::toggled, this, [this](bool on) {
            // Changing the choice toggles two buttons, and only the one going on may trigger the
            // update; otherwise each choice would be posted twice.
            if (on)
                RasterChanged();
        });
    }
    connect(CBKeep, &QAbstractButton::toggled, this, [this](bool checked) {
        TKClass_PictureDrawOptions* options = Options();
        // SetupEdits sets this box too, so the FInSetup test keeps filling the frame from being
        // posted as a change by the user.
        if (FInSetup || !options)
            return;
        options->SetKeepAspect(checked);
        PropertyChange(kCodeOption);
    });
    connect(ColorBox, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        TKClass_PictureDrawOptions* options = Options();
        if (FInSetup || !options)
            return;
        // Only the colour is stored; the two transparency flags stay as they are, so picking a
        // colour does not select RBTC.
        options->SetTransparentColor(ColorBox->GDIColor());
        PropertyChange(kCodeOption);
    });
    // No model access and no setup test are needed, because a click comes from the button itself
    // and the code is all that is sent.
    connect(BTPage, &QPushButton::clicked, this, [this] { PropertyChange(kCodeFitPage); });
    connect(BTPortal, &QPushButton::clicked, this, [this] { PropertyChange(kCodeFitPortal); });
}

TKClass_PictureDrawOptions* TKFRM_PictureDrawOptions::Options() const
{
    return PropertyObjectAs<TKClass_PictureDrawOptions>();
}

void TKFRM_PictureDrawOptions::SetupEdits()
{
    using namespace FRM_PictureDrawOptions_impl;
    const TKFrameSetup setup(this);
    const TKClass_PictureDrawOptions* options = Options();
    if (!options)
        return;
    // The order decides when both flags are set: Transparent wins and RBTransp is shown. The next
    // choice made by the user writes both flags, so at most one is set afterwards.
    if (options->Transparent())
        RBTransp->setChecked(true);
    else if (options->TransparentByColor())
        RBTC->setChecked(true);
    else
        RBOpaque->setChecked(true);
    ColorBox->SetGDIColor(options->TransparentColor());
    CBKeep->setChecked(options->KeepAspect());
    // The fixed picture class is tried first, then the variable one. If neither is a parent,
    // element stays null and the page button is disabled.
    const auto* element = ObjectAs<TKClass_GraphicElementar>(options->GetParentClass(kDrawPictureClassID));
    if (!element)
        element = ObjectAs<TKClass_GraphicElementar>(options->GetParentClass(kDrawVarPictureClassID));
    BTPage->setEnabled(element != nullptr);
    // This search uses the class of TKClass_GraphicElementar instead of the two IDs above, and the
    // element found must also report PortalEnabled.
    const auto* anyElement = ObjectAs<TKClass_GraphicElementar>(
        options->GetParentClass(TK_KolvexClass::Of<TKClass_GraphicElementar>()));
    BTPortal->setEnabled(anyElement && anyElement->PortalEnabled());
    // An object graphic of a variable picture draws no raster image.
    const auto* picture = ObjectAs<TKClass_Picture>(options->ParentKolvex);
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    // All three conditions are needed. A missing picture or source gives false, so the raster
    // group stays enabled in that case.
    const bool objectGraphic = source && options->GetParentClass(kDrawVarPictureClassID)
                               && source->VarPictureSource() == gvps_classdata;
    GBRastOpt->setEnabled(!objectGraphic);
}

void TKFRM_PictureDrawOptions::RasterChanged()
{
    using namespace FRM_PictureDrawOptions_impl;
    TKClass_PictureDrawOptions* options = Options();
    if (FInSetup || !options)
        return;
    // Both flags are written every time, so no earlier choice survives: RBOpaque gives false and
    // false, RBTransp true and false, RBTC false and true.
    options->SetTransparent(RBTransp->isChecked());
    options->SetTransparentByColor(RBTC->isChecked());
    PropertyChange(kCodeOption);
}
