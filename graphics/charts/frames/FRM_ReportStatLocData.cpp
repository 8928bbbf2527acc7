/*
 * Edits a single Boolean through the generic property access of TK_Kolvex, so the code needs no
 * concrete report class. FillEdits first finds out where the object lies, and that answer decides
 * both whether the box can be used and whether a stored true may remain.
 */
#include "graphics/charts/frames/FRM_ReportStatLocData.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_ReportStatLocData_impl {
namespace {

constexpr quint16 kChangePicture = 203;

} // namespace
} // namespace FRM_ReportStatLocData_impl

TKFRM_ReportStatLocData::TKFRM_ReportStatLocData(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportStatLocData_impl;
    GR1 = new TKolvexGroupBox(FramePanel());
    GR1->setObjectName(QStringLiteral("GR1"));
    GR1->setTitle(MessageText(3731));
    GR1->setGeometry(8, 8, 304, 52);
    // The box has no caption of its own; LB1 beside it carries the text, which is why both are
    // enabled and disabled together.
    CB1 = MakeFrameCheckBox(GR1, "CB1", QString(), 10, 22, 20);
    LB1 = MakeFrameLabel(GR1, "LB1", MessageText(3734), 32, 24);
    SetPropertyTag(CB1, PropMergeAllMFrameObjects);
    connect(CB1, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TK_Kolvex>(kChangePicture, [&](TK_Kolvex& report) { report.SetPVBoolean(PropMergeAllMFrameObjects, on); });
    });
    SetDesignSize(320, 68);
}

bool TKFRM_ReportStatLocData::InMultiObjectFrame() const
{
    const TK_Kolvex* object = GetPropertyClassObject();
    // A missing object, a missing parent element or one of another class all count as not in such
    // a frame.
    const auto* element = object ? dynamic_cast<TKClass_GraphicElementar*>(object->GetParentGraphicElementar())
                                 : nullptr;
    return element && element->INFO_IsPartOfMFrame();
}

void TKFRM_ReportStatLocData::FillEdits()
{
    TK_Kolvex* report = GetPropertyClassObject();
    if (!report)
        return;
    const bool inFrame = InMultiObjectFrame();
    // Must precede the read below: a stored true outside a frame becomes false first, so the box
    // comes up unchecked and disabled.
    if (!inFrame)
        report->SetPVBoolean(PropMergeAllMFrameObjects, false);
    CB1->setChecked(report->GetPVBoolean(PropMergeAllMFrameObjects));
    CB1->setEnabled(inFrame);
    LB1->setEnabled(inFrame);
}

void TKFRM_ReportStatLocData::FillHelpValues()
{
    CB1->setChecked(false);
    CB1->setEnabled(true);
    LB1->setEnabled(true);
}
