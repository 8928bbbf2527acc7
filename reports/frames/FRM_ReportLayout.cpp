/*
 * Edits four margins and a page-continuation switch of a report layout. The margin fields are
 * built from one table that pairs each control with its setter, so they share a single handler
 * body. FillEdits and FillHelpValues name the fields one by one, so a new margin must be added
 * there as well.
 */
#include "reports/frames/FRM_ReportLayout.h"

#include "core/messages/MessageText.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/grid/TK_ReportLayout.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_ReportLayout_impl {
namespace {

// Margin changes are passed to Edit with 202, the continuation switch with 201.
constexpr quint16 kRedraw = 201;
constexpr quint16 kRecalculate = 202;

} // namespace
} // namespace FRM_ReportLayout_impl

TKFRM_ReportLayout::TKFRM_ReportLayout(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportLayout_impl;
    SetDesignSize(320, 112);
    LBMargin = MakeFrameLabel(FramePanel(), "LBMargin", MessageText(1580) + QStringLiteral(" (mm):"), 8, 8);
    // Edit points at the frame's member, so the loop can store the new control in it; Write is the
    // layout setter that belongs to the same margin.
    struct TMargin {
        TKolvexSpinEdit** Edit;
        const char* Name;
        quint16 Caption;
        int Left;
        int Top;
        void (TKClass_ReportLayout::*Write)(quint16);
    };
    const TMargin margins[] = {{&EDTop, "EDTop", 1020, 8, 28, &TKClass_ReportLayout::SetTopMargin},
                               {&EDBottom, "EDBottom", 1021, 8, 54, &TKClass_ReportLayout::SetBottomMargin},
                               {&EDRight, "EDRight", 1019, 160, 28, &TKClass_ReportLayout::SetRightMargin},
                               {&EDLeft, "EDLeft", 1017, 160, 54, &TKClass_ReportLayout::SetLeftMargin}};
    for (const TMargin& margin : margins) {
        MakeFrameLabel(FramePanel(), "", CaptionColon(margin.Caption), margin.Left, margin.Top + 3);
        // The field starts 70 right of its label: the left column spans 78 to 138, the right one
        // 230 to 290, within the design width of 320.
        TKolvexSpinEdit* edit = MakeMillimetreSpin(FramePanel(), margin.Name, margin.Left + 70, margin.Top, 60, 0, 50);
        *margin.Edit = edit;
        // Copied because the table is local to the constructor, while the handler runs later; edit
        // and write are therefore captured by value. The upper limit of 50 mm is 500 tenths, which
        // fits quint16.
        const auto write = margin.Write;
        connect(edit, &QLineEdit::textChanged, this, [this, edit, write] {
            Edit<TKClass_ReportLayout>(kRecalculate, [&](TKClass_ReportLayout& layout) {
                (layout.*write)(quint16(StoredTenths(edit)));
            });
        });
    }
    CBSPageCont = MakeFrameCheckBox(FramePanel(), "CBSPageCont", QString(), 8, 84, 20);
    LBSPageCont = MakeFrameLabel(FramePanel(), "LBSPageCont", MessageText(3528), 30, 86);
    SetPropertyTag(CBSPageCont, TKClass_ReportLayout::PropSinglePageContinue);
    connect(CBSPageCont, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ReportLayout>(kRedraw, [&](TKClass_ReportLayout& layout) { layout.SetSinglePageContinue(on); });
    });
}

void TKFRM_ReportLayout::FillEdits()
{
    const auto* layout = PropertyObjectAs<TKClass_ReportLayout>();
    if (!layout)
        return;
    ShowTenths(EDTop, layout->TopMargin());
    ShowTenths(EDBottom, layout->BottomMargin());
    ShowTenths(EDRight, layout->RightMargin());
    ShowTenths(EDLeft, layout->LeftMargin());
    CBSPageCont->setChecked(layout->SinglePageContinue());
}

void TKFRM_ReportLayout::FillHelpValues()
{
    // 20 tenths stand for 2.0 mm on all four sides; the continuation switch is not touched.
    for (TKolvexSpinEdit* edit : {EDTop, EDBottom, EDRight, EDLeft})
        ShowTenths(edit, 20);
}
