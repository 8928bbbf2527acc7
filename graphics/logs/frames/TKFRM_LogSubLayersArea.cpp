/*
 * Edits the drawing switch and the horizontal offset that several sub-layer classes share through
 * TKClass_SubLayersLayersBase. Reading and writing both go through Variant, which returns the
 * page's object as that base class if it is of one of the listed classes, and null otherwise. The
 * handlers test FInSetup themselves, since they call PropertyChange directly instead of going
 * through Edit.
 */
#include "graphics/logs/frames/TKFRM_LogSubLayersArea.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_LogSubLayersArea_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;

} // namespace
} // namespace TKFRM_LogSubLayersArea_impl

TKFRM_LogSubLayersArea::TKFRM_LogSubLayersArea(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogSubLayersArea_impl;
    CBDrawSubLayersAreas = MakeFrameCheckBox(FramePanel(), "CBDrawSubLayersAreas", MessageText(3201), 8, 8, 260);
    LBOffset = MakeFrameLabel(FramePanel(), "LBOffset", MessageText(3200) + QStringLiteral(" (mm):"), 8, 36);
    EDOffset = MakeSpin("EDOffset", 8, 54, 80, -100, 100, 1);
    SetPropertyTag(CBDrawSubLayersAreas, TKClass_SubLayersLayersBase::PropDrawLayers);
    SetPropertyTag(EDOffset, TKClass_SubLayersLayersBase::PropXOffset);
    connect(CBDrawSubLayersAreas, &QAbstractButton::toggled, this, [this](bool on) {
        // Filling the page can toggle the box as well; this test keeps such a change from being
        // written back and reported.
        if (FInSetup || !GetPropertyClassObject())
            return;
        if (TKClass_SubLayersLayersBase* variant = Variant())
            variant->SetDrawLayers(on);
        PropertyChange(kChangeRedraw);
    });
    connect(EDOffset, &QLineEdit::textChanged, this, &TKFRM_LogSubLayersArea::OffsetChange);
    SetDesignSize(320, 83);
}

TKClass_SubLayersLayersBase* TKFRM_LogSubLayersArea::Variant() const
{
    const TK_Kolvex* object = GetPropertyClassObject();
    if (!object)
        return nullptr;
    // The comparison is for the exact class, so an object of a class derived from one of these
    // does not match. A new sub-layer class has to be added here before the page can show or
    // change its values.
    for (const TKClass cls : {&TKClass_SubLayersVOSKLayers::StaticClass(), &TKClass_SubLayersK1Layers::StaticClass(),
                              &TKClass_SubLayersK3Layers::StaticClass(), &TKClass_SubLayersR1Layers::StaticClass(),
                              &TKClass_SubLayersZ1Layers::StaticClass()}) {
        if (object->ClassType() == cls)
            return PropertyObjectAs<TKClass_SubLayersLayersBase>();
    }
    return nullptr;
}

void TKFRM_LogSubLayersArea::FillEdits()
{
    const TKClass_SubLayersLayersBase* variant = Variant();
    // For an object outside the list in Variant, the controls keep what they showed before.
    if (!variant)
        return;
    CBDrawSubLayersAreas->setChecked(variant->DrawLayers());
    // The stored offset is in tenths of a millimetre, so 25 is shown as 2.5.
    EDOffset->SetValue(kFrameUnitTenthsMM.Shown(variant->XOffset()));
}

void TKFRM_LogSubLayersArea::FillHelpValues() { CBDrawSubLayersAreas->setChecked(true); }

void TKFRM_LogSubLayersArea::OffsetChange()
{
    using namespace TKFRM_LogSubLayersArea_impl;
    const std::optional<double> value = TypedValue(EDOffset);
    if (FInSetup || !GetPropertyClassObject() || !value)
        return;
    // Decimals are kept here: 2.5 typed is stored as 25. The spin range of -100 to 100 gives at
    // most 1000 tenths either way, well within qint16.
    if (TKClass_SubLayersLayersBase* variant = Variant())
        variant->SetXOffset(qint16(kFrameUnitTenthsMM.Stored(*value)));
    PropertyChange(kChangeRedraw);
}
