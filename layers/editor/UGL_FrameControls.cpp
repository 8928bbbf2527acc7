/*
 * Provides small control builders and one validation routine for the layer-description frames. The
 * input limit is shared by two functions through a dynamic property on the edit: SetUGLInputLimit
 * stores it and SetUGLLimitedText reads it back. UGLLayerLeaveValid asks the frame handler which
 * node is being entered and validates the layer accordingly.
 */
#include "layers/editor/UGL_FrameControls.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TK3PropertyFrame.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <algorithm>
#include <cmath>

TKolvexSpinEdit* MakeUGLGUIDEdit(QWidget* parent, int labelLeft, int editLeft, int top)
{
    MakeFrameLabel(parent, "LBGUID", QStringLiteral("GUID:"), labelLeft, top + 3);
    auto* edit = new TKolvexSpinEdit(parent);
    edit->setObjectName(QStringLiteral("EDGUID"));
    edit->SetSpinValueType(vtInteger);
    edit->SetIncrement(1);
    edit->SetMinValue(0);
    edit->SetMaxValue(100);
    edit->setGeometry(editLeft, top, 70, 21);
    return edit;
}

quint16 UGLGUIDValue(const TKolvexSpinEdit* edit)
{
    return quint16(std::lround(edit->CheckedValue()));
}

QString UGLBracketText(quint16 message)
{
    return u'(' + MessageText(message) + u')';
}

namespace UGL_FrameControls_impl {
namespace {

const char* const kLimitProperty = "UGLInputLimit";

} // namespace
} // namespace UGL_FrameControls_impl

void SetUGLInputLimit(TKolvexCustomEdit* edit, int limit)
{
    using namespace UGL_FrameControls_impl;
    // Call this once per edit, before SetUGLLimitedText. Without the property the limit reads as
    // 0, and the maximum becomes the length of the text shown.
    edit->setProperty(kLimitProperty, limit);
    edit->SetMaxLength(limit);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, limit](const QString& text) {
        // Restores the limit after an overlong text. With limit 100 and a stored text of 130, the
        // maximum stays 130 until the text has shrunk to 100.
        if (text.size() <= limit && edit->MaxLength() != limit)
            edit->SetMaxLength(limit);
    });
}

void SetUGLLimitedText(TKolvexCustomEdit* edit, const QString& text)
{
    using namespace UGL_FrameControls_impl;
    const int limit = edit->property(kLimitProperty).toInt();
    // The maximum is raised before the text is set, because a line edit cuts text to its current
    // maximum.
    edit->SetMaxLength(std::max(limit, int(text.size())));
    edit->SetText(text);
}

TKolvexGroupBox* MakeUGLGroupBox(QWidget* panel, int width, int height)
{
    auto* box = new TKolvexGroupBox(panel);
    box->setObjectName(QStringLiteral("GroupBox1"));
    // Leaves 4 pixels at the sides and 2 above and below: a 460 by 260 panel gives a box of 452 by
    // 256.
    box->setGeometry(4, 2, width - 8, height - 4);
    return box;
}

bool UGLLayerLeaveValid(const TK3PropertyFrame& frame, TK_Kolvex& layer, bool OwnCheck, bool ShowErrorMessage)
{
    constexpr quint16 kMsgInputControl = 1635;
    const TKolvexFrameHandler* handler = frame.ParentFrameHandler();
    const TK_Kolvex* entering = handler ? handler->EnteringKolvexClass() : nullptr;
    // Without a handler or an entered node nothing counts as leaving. Otherwise the walk up the
    // parents stops at the layer itself, which means that the selection stays inside it.
    bool leaving = entering != nullptr;
    for (const TK_Kolvex* node = entering; node && leaving; node = node->ParentKolvex)
        leaving = node != &layer;
    TTK_ValidInfo info;
    info.WithShowMessage = ShowErrorMessage;
    bool valid = true;
    if (OwnCheck) {
        info.InvalidClass = &layer;
        valid = layer.ClassIsValid(info);
    }
    if (valid && leaving)
        valid = layer.CheckClassValid(info, true);
    if (!valid && ShowErrorMessage)
        MsgBoxPosOK(info.ErrorMessage, MessageText(kMsgInputControl), mtError, frame.GetCenterPos());
    return valid;
}
