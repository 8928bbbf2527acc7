/*
 * Edits one text element of a chart design and keeps the memo in step with the name. FillEdits
 * copies name, text and position from the property object into the controls; the signal handlers
 * write typed changes back through Edit. The text passes through two converters of
 * TKFRM_RTFSimpleText, MemoText on the way in and StoredText on the way out, so both must be kept
 * as a pair.
 */
#include "graphics/charts/frames/FRM_UserText.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/window/frames/FRM_RTFSimpleText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_UserText_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kMsgClip = 4642;

} // namespace
} // namespace FRM_UserText_impl

TKFRM_UserText::TKFRM_UserText(QWidget* owner)
    : TKChartDesignPositionFrame(owner, {TKClass_UserText::PropRXPos, TKClass_UserText::PropRYPos,
                                         TKClass_UserText::PropAbsoluteCoords, TKClass_UserText::PropClipText})
{
    using namespace FRM_UserText_impl;
    using Text = TKClass_UserText;
    QWidget* panel = FramePanel();
    LBName = MakeFrameLabel(panel, "LBName", GetResMessageColon(2051), 8, 11);
    EDName = MakeFrameEdit(panel, "EDName", 100, 8, 220);
    MakePositionEdits(37);
    LBText = MakeFrameLabel(panel, "LBText", GetResMessageColon(1118), 8, 66);
    TextMemo = new TKolvexMemo(panel);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 84, 312, 70);
    MakeCoordinateBoxes(160, kMsgClip);
    SetDesignSize(330, 208);

    SetPropertyTag(EDName, Text::PropName);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<Text>(kChangeRedraw, [&](Text& userText) {
            userText.SetName(TrimRightText(text));
            // The name decides whether the memo may be edited, so its state is recomputed with
            // each name edit and not only on filling.
            UpdateMemoEnabling();
            RefreshClassName();
        });
    });
    SetPropertyTag(TextMemo, Text::PropText);
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] {
        Edit<Text>(kChangeRedraw,
                   [&](Text& userText) { userText.SetText(TKFRM_RTFSimpleText::StoredText(TextMemo->toPlainText())); });
    });
}

void TKFRM_UserText::FillEdits()
{
    const auto* text = PropertyObjectAs<TKClass_UserText>();
    if (!text)
        return;
    EDName->SetText(text->Name());
    TextMemo->setPlainText(TKFRM_RTFSimpleText::MemoText(text->Text()));
    FillPosition();
    // This reads EDName, not the object, so it has to follow the SetText above.
    UpdateMemoEnabling();
}

void TKFRM_UserText::UpdateMemoEnabling()
{
    // Upper-casing the typed name makes the test ignore case, and the marker may stand anywhere in
    // it: "Title %leg:1" disables the memo, "Legend" leaves it enabled.
    TextMemo->setEnabled(!EDName->text().toUpper().contains(QStringLiteral("%LEG:")));
}
