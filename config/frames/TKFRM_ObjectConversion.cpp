#include "config/frames/TKFRM_ObjectConversion.h"

#include "config/KolvexObjectConversionModel.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

namespace TKFRM_ObjectConversion_impl {
namespace {

constexpr quint16 kMsgName = 1087;
constexpr quint16 kMsgObjectTypes = 6088;
constexpr quint16 kChangeName = 202;

} // namespace
} // namespace TKFRM_ObjectConversion_impl

TKFRM_ObjectConversion::TKFRM_ObjectConversion(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_ObjectConversion_impl;
    SetDesignSize(420, 220);
    SetAutoClassValid(true);
    QWidget* panel = FramePanel();
    Lab_Name = MakeFrameLabel(panel, "Lab_Name", ConfigFrameLabelText(kMsgName), 8, 8);
    Edt_Name = MakeFrameEdit(panel, "Edt_Name", 8, 26, 400);
    Lab_ObjectTypes = MakeFrameLabel(panel, "Lab_ObjectTypes", ConfigFrameLabelText(kMsgObjectTypes), 8, 54);
    Mem_ObjectTypes = MakeConfigFrameMemo(panel, "Mem_ObjectTypes", 8, 72, 400, 140);
    BindString(Edt_Name, KolvexObjectConversionProps::Name, kChangeName);
    SetPropertyTag(Mem_ObjectTypes, KolvexObjectConversionProps::ObjectTypes);
    connect(Mem_ObjectTypes, &QPlainTextEdit::textChanged, this, [this] {
        if (!InSetup() && FPropKolvex)
            FPropKolvex->SetPVString(KolvexObjectConversionProps::ObjectTypes, Mem_ObjectTypes->toPlainText());
    });
}

void TKFRM_ObjectConversion::SetupEdits()
{
    TKFrameSetup setup(this);
    if (!FPropKolvex)
        return;
    Edt_Name->SetText(FPropKolvex->GetPVString(KolvexObjectConversionProps::Name));
    Mem_ObjectTypes->setPlainText(FPropKolvex->GetPVString(KolvexObjectConversionProps::ObjectTypes));
}
