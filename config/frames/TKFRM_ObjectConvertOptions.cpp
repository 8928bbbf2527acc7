#include "config/frames/TKFRM_ObjectConvertOptions.h"

#include "config/KolvexObjectConversionModel.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"

namespace TKFRM_ObjectConvertOptions_impl {
namespace {

struct TOptionRow {
    const char* BoxName;
    quint16 Caption;
    const char* LabelName;
    quint16 Explanation;
    quint8 Ident;
};

constexpr TOptionRow kOptionRows[] = {
    {"CBx_UncompleteTranslation", 9144, "Lab_UncompleteTranslation", 9145,
     KolvexObjectConvertOptionsProps::AllowIncompleteConversion},
    {"CBx_MainRockCorrect", 9146, "Lab_MainRockCorrect", 9147, KolvexObjectConvertOptionsProps::CorrectMainRock},
    {"CBx_ExtractErrata", 9302, "Lab_ExtractErrata", 9303, KolvexObjectConvertOptionsProps::ExtractForeignEntries},
    {"CBx_ExtractSublayers", 9300, "Lab_ExtractSublayers", 9301, KolvexObjectConvertOptionsProps::SplitOffSubLayers},
};

} // namespace
} // namespace TKFRM_ObjectConvertOptions_impl

TKFRM_ObjectConvertOptions::TKFRM_ObjectConvertOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_ObjectConvertOptions_impl;
    SetAutoClassValid(true);
    QWidget* panel = FramePanel();
    int top = 8;
    int index = 0;
    for (const TOptionRow& row : kOptionRows) {
        TKolvexCheckBox* box = MakeConfigFrameCheckBox(panel, row.BoxName, MessageText(row.Caption), 8, top, 400);
        auto* label = MakeFrameLabel(panel, row.LabelName, MessageText(row.Explanation), 26, top + 22);
        label->setWordWrap(true);
        label->setFixedWidth(382);
        label->adjustSize();
        top += 22 + label->height() + 12;
        const quint8 ident = row.Ident;
        SetPropertyTag(box, ident);
        connect(box, &QAbstractButton::clicked, this, [this, box, ident] {
            if (!InSetup() && FPropKolvex)
                FPropKolvex->SetPVBoolean(ident, box->isChecked());
        });
        FBoxes[index++] = box;
    }
    CBx_UncompleteTranslation = FBoxes[0];
    CBx_MainRockCorrect = FBoxes[1];
    CBx_ExtractErrata = FBoxes[2];
    CBx_ExtractSublayers = FBoxes[3];
    SetDesignSize(420, top);
}

void TKFRM_ObjectConvertOptions::SetupEdits()
{
    using namespace TKFRM_ObjectConvertOptions_impl;
    TKFrameSetup setup(this);
    if (!FPropKolvex)
        return;
    for (int i = 0; i < 4; ++i)
        FBoxes[i]->setChecked(FPropKolvex->GetPVBoolean(kOptionRows[i].Ident));
}
