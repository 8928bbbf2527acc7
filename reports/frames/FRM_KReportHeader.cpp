/*
 * Connects three check boxes to the three matching flags of a report header. A toggle writes its
 * flag to the header through a member function pointer, and FillEdits reads all three back from
 * the object. Every write reports the same change code.
 */
#include "reports/frames/FRM_KReportHeader.h"

#include "core/messages/MessageText.h"
#include "reports/grid/TK_KReportHeader.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

TKFRM_KReportHeader::TKFRM_KReportHeader(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kRecalculate = 202;
    SetDesignSize(320, 104);
    CBDraw = MakeFrameCheckBox(FramePanel(), "CBDraw", MessageText(3591), 8, 8, 300);
    CBRepeat = MakeFrameCheckBox(FramePanel(), "CBRepeat", MessageText(3592), 8, 30, 300);
    CBWithoutData = MakeFrameCheckBox(FramePanel(), "CBWithoutData", MessageText(4618), 8, 52, 300);
    LBHint = MakeFrameLabel(FramePanel(), "LBHint", MessageText(3595), 8, 78);
    LBHint->setWordWrap(true);
    LBHint->resize(300, 24);
    // Pairs each box with its setter, so a further flag needs a line here and one in FillEdits.
    const std::pair<TKolvexCheckBox*, void (TKClass_KReportHeader::*)(bool)> boxes[] = {
        {CBDraw, &TKClass_KReportHeader::SetDrawHeader},
        {CBRepeat, &TKClass_KReportHeader::SetRepeatHeader},
        {CBWithoutData, &TKClass_KReportHeader::SetHeaderWithoutData}};
    for (const auto& box : boxes) {
        // The setter is captured by value because the handler outlives the loop and the local
        // table.
        const auto write = box.second;
        connect(box.first, &QAbstractButton::toggled, this, [this, write](bool on) {
            Edit<TKClass_KReportHeader>(kRecalculate, [&](TKClass_KReportHeader& header) { (header.*write)(on); });
        });
    }
}

void TKFRM_KReportHeader::FillEdits()
{
    // With no header object the boxes keep their state.
    if (const auto* header = PropertyObjectAs<TKClass_KReportHeader>()) {
        CBDraw->setChecked(header->DrawHeader());
        CBRepeat->setChecked(header->RepeatHeader());
        CBWithoutData->setChecked(header->HeaderWithoutData());
    }
}

void TKFRM_KReportHeader::FillHelpValues()
{
    CBDraw->setChecked(true);
    CBRepeat->setChecked(true);
    CBWithoutData->setChecked(false);
}
