/*
 * Edits the header settings of a borehole log's documents: three flags and a pixel range from top
 * to bottom. FillEdits loads the controls from the TKClass_LogBoreholeDocumentsHeader object, and
 * the signal handlers write changes back and post the redraw code. Changes that affect which part
 * becomes the header also go through DiscardHeaderPicture, which has to run before the redraw is
 * posted. UpdateEnabled works from the stored flags and therefore follows the write.
 */
#include "graphics/logs/frames/TKFRM_LogBoreholeDocumentsHeader.h"

#include "core/messages/MessageText.h"
#include "documents/TADCGraphicADCs.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "projects/SV_GraphicPics.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

#include <cmath>

namespace TKFRM_LogBoreholeDocumentsHeader_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
// Message text with a %s placeholder, which FillEdits replaces with the object's pixel count.
constexpr quint16 kMsgPixelRange = 5431;
constexpr double kMaxPixels = 999999;

} // namespace
} // namespace TKFRM_LogBoreholeDocumentsHeader_impl

TKFRM_LogBoreholeDocumentsHeader::TKFRM_LogBoreholeDocumentsHeader(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogBoreholeDocumentsHeader_impl;
    cbx_DrawHeader = MakeFrameCheckBox(FramePanel(), "cbx_DrawHeader", MessageText(5352), 8, 8, 300);
    cbx_RepeatHeader = MakeFrameCheckBox(FramePanel(), "cbx_RepeatHeader", MessageText(5452), 24, 29, 284);
    cbx_UserSelection = MakeFrameCheckBox(FramePanel(), "cbx_UserSelection", MessageText(5448), 24, 50, 284);
    lbl_PosTop = MakeFrameLabel(FramePanel(), "lbl_PosTop", MessageText(5362), 40, 77);
    tbx_PosTop = MakeSpin("tbx_PosTop", 200, 74, 90, 0, kMaxPixels);
    tbx_PosTop->SetIncrement(10);
    lbl_PosBottom = MakeFrameLabel(FramePanel(), "lbl_PosBottom", MessageText(5401), 40, 102);
    tbx_PosBottom = MakeSpin("tbx_PosBottom", 200, 99, 90, 0, kMaxPixels);
    tbx_PosBottom->SetIncrement(10);
    lbl_Pixel = MakeFrameLabel(FramePanel(), "lbl_Pixel", QString(), 8, 128);
    SetPropertyTag(cbx_DrawHeader, TKClass_LogBoreholeDocumentsHeader::PropDrawHeader);
    SetPropertyTag(cbx_RepeatHeader, TKClass_LogBoreholeDocumentsHeader::PropRepeatHeader);
    SetPropertyTag(cbx_UserSelection, TKClass_LogBoreholeDocumentsHeader::PropUserSelection);
    SetPropertyTag(tbx_PosTop, TKClass_LogBoreholeDocumentsHeader::PropPosTop);
    SetPropertyTag(tbx_PosBottom, TKClass_LogBoreholeDocumentsHeader::PropPosBottom);
    // Switching the header on or off leaves the prepared picture in place, since the range it was
    // made from does not change.
    connect(cbx_DrawHeader, &QAbstractButton::toggled, this, [this](bool on) {
        if (Edit<TKClass_LogBoreholeDocumentsHeader>(
                0, [&](TKClass_LogBoreholeDocumentsHeader& header) { header.SetDrawHeader(on); })) {
            UpdateEnabled();
            PropertyChange(kChangeRedraw);
        }
    });
    // No other control depends on this flag, so Edit can be given the change code directly.
    connect(cbx_RepeatHeader, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_LogBoreholeDocumentsHeader>(
            kChangeRedraw, [&](TKClass_LogBoreholeDocumentsHeader& header) { header.SetRepeatHeader(on); });
    });
    // Switching between the user's range and the default one changes the header's extent just as a
    // new position does, so the picture is dropped here too. That comes before PropertyChange; the
    // other way round, a redraw started by the change could still find the old picture.
    connect(cbx_UserSelection, &QAbstractButton::toggled, this, [this](bool on) {
        if (Edit<TKClass_LogBoreholeDocumentsHeader>(
                0, [&](TKClass_LogBoreholeDocumentsHeader& header) { header.SetUserSelection(on); })) {
            UpdateEnabled();
            DiscardHeaderPicture();
            PropertyChange(kChangeRedraw);
        }
    });
    connect(tbx_PosTop, &QLineEdit::textChanged, this, &TKFRM_LogBoreholeDocumentsHeader::PosChange);
    connect(tbx_PosBottom, &QLineEdit::textChanged, this, &TKFRM_LogBoreholeDocumentsHeader::PosChange);
    SetExecAsDialogMsg(kChangeRedraw);
    SetDesignSize(320, 152);
}

void TKFRM_LogBoreholeDocumentsHeader::FillEdits()
{
    using namespace TKFRM_LogBoreholeDocumentsHeader_impl;
    const auto* header = PropertyObjectAs<TKClass_LogBoreholeDocumentsHeader>();
    if (!header)
        return;
    cbx_DrawHeader->setChecked(header->DrawHeader());
    cbx_RepeatHeader->setChecked(header->RepeatHeader());
    cbx_UserSelection->setChecked(header->UserSelection());
    tbx_PosTop->SetValue(header->PosTop());
    tbx_PosBottom->SetValue(header->PosBottom());
    // The number goes in as plain digits without grouping: with Pixel at 1200 the placeholder
    // becomes 1200. The label is set only here, so a later change of Pixel shows when the edits
    // are filled again.
    lbl_Pixel->SetCaption(MessageText(kMsgPixelRange).replace(QStringLiteral("%s"), QString::number(header->Pixel)));
    UpdateEnabled();
}

// Repeating the header and choosing its range can be switched only while the header is drawn. The
// position labels and edits follow UserSelection.
void TKFRM_LogBoreholeDocumentsHeader::UpdateEnabled()
{
    const auto* header = PropertyObjectAs<TKClass_LogBoreholeDocumentsHeader>();
    if (!header)
        return;
    cbx_RepeatHeader->setEnabled(header->DrawHeader());
    cbx_UserSelection->setEnabled(header->DrawHeader());
    for (QWidget* control : {static_cast<QWidget*>(lbl_PosTop), static_cast<QWidget*>(tbx_PosTop),
                             static_cast<QWidget*>(lbl_PosBottom), static_cast<QWidget*>(tbx_PosBottom)})
        control->setEnabled(header->UserSelection());
}

// Runs for either edit and stores both positions together, so nothing is written while one of them
// yields no value.
void TKFRM_LogBoreholeDocumentsHeader::PosChange()
{
    using namespace TKFRM_LogBoreholeDocumentsHeader_impl;
    const std::optional<double> top = TypedValue(tbx_PosTop);
    const std::optional<double> bottom = TypedValue(tbx_PosBottom);
    if (!top || !bottom)
        return;
    // The picture is discarded only if Edit reports a write. Positions are rounded to whole
    // pixels, halves away from zero: 120.5 is stored as 121.
    if (Edit<TKClass_LogBoreholeDocumentsHeader>(0, [&](TKClass_LogBoreholeDocumentsHeader& header) {
            header.SetPosTop(qint32(std::lround(*top)));
            header.SetPosBottom(qint32(std::lround(*bottom)));
        })) {
        DiscardHeaderPicture();
        PropertyChange(kChangeRedraw);
    }
}

void TKFRM_LogBoreholeDocumentsHeader::DiscardHeaderPicture()
{
    // Filling the edits also fires textChanged. Without this test, merely showing the frame could
    // throw away a picture that still fits the settings.
    if (FInSetup)
        return;
    // The frame's element need not be a TKClass_DrawLog, and a log may have no document set; in
    // both cases there is no picture to drop. Otherwise just the Header entry of the log pages is
    // emptied, and the rest of the set stays.
    auto* log = dynamic_cast<TKClass_DrawLog*>(GraphicElement());
    if (log && log->GraphicADCs)
        log->GraphicADCs->PictureLogPages.Header.reset();
}
