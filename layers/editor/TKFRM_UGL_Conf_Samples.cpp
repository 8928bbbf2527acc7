/*
 * Edits the sample types of a standard as free text in one memo: SetupEdits loads the text under
 * the setup guard, and each later change stores the whole text in the object and reports it.
 */
#include "layers/editor/TKFRM_UGL_Conf_Samples.h"

#include "config/frames/KolvexConfigFrameControls.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/editor/UGL_FrameControls.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_UGL_Conf_Samples_impl {
namespace {

constexpr quint16 kMsgTestTypes = 1026;

} // namespace
} // namespace TKFRM_UGL_Conf_Samples_impl

TKFRM_UGL_Conf_Samples::TKFRM_UGL_Conf_Samples(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UGL_Conf_Samples_impl;
    SetDesignSize(420, 130);
    LBTypes = MakeFrameLabel(FramePanel(), "LBTypes", ConfigFrameLabelText(kMsgTestTypes), 8, 6);
    MemoTypes = new TKolvexMemo(FramePanel());
    MemoTypes->setObjectName(QStringLiteral("MemoTypes"));
    MemoTypes->setGeometry(8, 26, 404, 96);
    SetPropertyTag(MemoTypes, TKClass_UGL_Conf_Samples::PropSampleTypes);

    connect(MemoTypes, &QPlainTextEdit::textChanged, this, [this] {
        auto* samples = PropertyObjectAs<TKClass_UGL_Conf_Samples>();
        // setPlainText also emits textChanged, so without the FInSetup test loading the frame
        // would write the text back and report a change.
        if (FInSetup || !samples)
            return;
        samples->SetSampleTypes(MemoTypes->toPlainText());
        PropertyChange(kUGLFrameChange);
    });
}

void TKFRM_UGL_Conf_Samples::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* samples = PropertyObjectAs<TKClass_UGL_Conf_Samples>();
    // Without an object the memo keeps its former text, which the handler then does not store
    // anywhere.
    if (samples)
        MemoTypes->setPlainText(samples->SampleTypes());
}
