/*
 * Edits the file-name part of an input parameter: its direction, its extension filter and whether
 * it may stay without a value. Each control writes its own property as soon as the user changes
 * it, and SetupEdits loads the part under a setup guard that silences those writes.
 */
#include "config/frames/TKFRM_InputPropertyFileName.h"

#include "config/TK_InputPropertyString.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QButtonGroup>

namespace TKFRM_InputPropertyFileName_impl {
namespace {

constexpr quint16 kMsgSelectExisting = 4364;
constexpr quint16 kMsgDefineOutput = 4365;
constexpr quint16 kMsgNoValue = 4588;
constexpr quint16 kMsgExtensions = 4400;
constexpr quint16 kMsgSample = 4223;
constexpr quint16 kMsgSampleFilter = 2206;

} // namespace
} // namespace TKFRM_InputPropertyFileName_impl

TKFRM_InputPropertyFileName::TKFRM_InputPropertyFileName(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_InputPropertyFileName_impl;
    using Part = TKClass_InputPropertyFileName;
    SetDesignSize(430, 140);
    QWidget* panel = FramePanel();
    RBIn = MakeConfigFrameRadioButton(panel, "RBIn", MessageText(kMsgSelectExisting), 8, 8, 412);
    RBOut = MakeConfigFrameRadioButton(panel, "RBOut", MessageText(kMsgDefineOutput), 8, 30, 412);
    // Exclusive, so RBIn alone tells the direction: when it is not checked, RBOut is.
    auto* directions = new QButtonGroup(this);
    directions->addButton(RBIn);
    directions->addButton(RBOut);
    // The caption carries its own example, built as extensions text, then sample text and sample
    // filter in brackets.
    LBExt = MakeFrameLabel(panel, "LBExt",
                                 ConfigFrameLabelText(kMsgExtensions) + QStringLiteral(" (") +
                                     ConfigFrameLabelText(kMsgSample) + MessageText(kMsgSampleFilter) + u')',
                                 8, 58);
    EDExt = MakeFrameEdit(panel, "EDExt", 8, 76, 412);
    CBNoValue = MakeConfigFrameCheckBox(panel, "CBNoValue", MessageText(kMsgNoValue), 8, 106, 412);
    // Both buttons carry one tag because they show the two values of a single property.
    SetPropertyTag(RBIn, Part::PropFileType);
    SetPropertyTag(RBOut, Part::PropFileType);
    SetPropertyTag(EDExt, Part::PropFileExtensions);
    SetPropertyTag(CBNoValue, Part::PropAllowInputTypeNoValue);
    // Serves both buttons. It reads the state of RBIn instead of asking which button sent the
    // signal, since the group has already updated both when clicked arrives.
    auto direction = [this] {
        if (auto* part = PropertyObjectAs<TKClass_InputPropertyFileName>(); part && !InSetup())
            part->SetFileType(RBIn->isChecked() ? ipfnt_In : ipfnt_Out);
    };
    connect(RBIn, &QAbstractButton::clicked, this, direction);
    connect(RBOut, &QAbstractButton::clicked, this, direction);
    connect(EDExt, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Only the stored filter is trimmed; the edit keeps the blanks the user is typing.
        if (auto* part = PropertyObjectAs<TKClass_InputPropertyFileName>(); part && !InSetup())
            part->SetFileExtensions(TrimText(text));
    });
    connect(CBNoValue, &QAbstractButton::clicked, this, [this] {
        if (auto* part = PropertyObjectAs<TKClass_InputPropertyFileName>(); part && !InSetup())
            part->SetAllowInputTypeNoValue(CBNoValue->isChecked());
    });
}

// A file type other than ipfnt_Out selects RBIn, so one button is checked whenever a part is
// present. Without a part the controls stay as they are.
void TKFRM_InputPropertyFileName::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* part = PropertyObjectAs<TKClass_InputPropertyFileName>();
    if (!part)
        return;
    (part->FileType() == ipfnt_Out ? RBOut : RBIn)->setChecked(true);
    EDExt->SetText(part->FileExtensions());
    CBNoValue->setChecked(part->AllowInputTypeNoValue());
}
