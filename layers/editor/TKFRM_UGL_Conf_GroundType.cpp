#include "layers/editor/TKFRM_UGL_Conf_GroundType.h"

#include "config/frames/KolvexConfigFrameControls.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/editor/UGL_FrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_UGL_Conf_GroundType_impl {
namespace {

constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgCode = 1778;
constexpr quint16 kMsgMacro = 1142;
constexpr int kEditLeft = 120;

} // namespace
} // namespace TKFRM_UGL_Conf_GroundType_impl

TKFRM_UGL_Conf_GroundType::TKFRM_UGL_Conf_GroundType(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UGL_Conf_GroundType_impl;
    using G = TKClass_UGL_Conf_GroundType;
    SetDesignSize(420, 130);
    GroupBox1 = MakeUGLGroupBox(FramePanel(), 420, 130);
    EDGUID = MakeUGLGUIDEdit(GroupBox1, 8, kEditLeft, 16);
    SetPropertyTag(EDGUID, G::PropGUID);
    LBName = MakeFrameLabel(GroupBox1, "LBName", ConfigFrameLabelText(kMsgName), 8, 45);
    EDName = MakeFrameEdit(GroupBox1, "EDName", kEditLeft, 42, 280);
    SetPropertyTag(EDName, G::PropName);
    LBCode = MakeFrameLabel(GroupBox1, "LBCode", ConfigFrameLabelText(kMsgCode), 8, 71);
    EDCode = MakeFrameEdit(GroupBox1, "EDCode", kEditLeft, 68, 100);
    SetPropertyTag(EDCode, G::PropCode);
    LBMacro = MakeFrameLabel(GroupBox1, "LBMacro", ConfigFrameLabelText(kMsgMacro), 8, 97);
    EDMacro = MakeFrameEdit(GroupBox1, "EDMacro", kEditLeft, 94, 280);
    EDMacro->SetCharCase(ecUpperCase);
    SetPropertyTag(EDMacro, G::PropClassNameDescriptionMacro);

    connect(EDGUID, &QLineEdit::textChanged, this, [this] {
        auto* type = PropertyObjectAs<TKClass_UGL_Conf_GroundType>();
        if (FInSetup || !type)
            return;
        type->SetGUID(UGLGUIDValue(EDGUID));
        RefreshClassName();
        PropertyChange(kUGLFrameChange);
    });
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* type = PropertyObjectAs<TKClass_UGL_Conf_GroundType>();
        if (FInSetup || !type)
            return;
        type->SetName(EDName->Text());
        RefreshClassName();
        PropertyChange(kUGLFrameChange);
    });
    connect(EDCode, &QLineEdit::textChanged, this, [this] {
        auto* type = PropertyObjectAs<TKClass_UGL_Conf_GroundType>();
        if (FInSetup || !type)
            return;
        type->SetCode(EDCode->Text());
        PropertyChange(kUGLFrameChange);
    });
    connect(EDMacro, &QLineEdit::textChanged, this, [this] {
        auto* type = PropertyObjectAs<TKClass_UGL_Conf_GroundType>();
        if (FInSetup || !type)
            return;
        type->SetClassNameDescriptionMacro(EDMacro->Text().trimmed());
        PropertyChange(kUGLFrameChange);
    });
}

void TKFRM_UGL_Conf_GroundType::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* type = PropertyObjectAs<TKClass_UGL_Conf_GroundType>();
    if (!type)
        return;
    EDGUID->SetIntValue(type->GUID());
    EDName->SetText(type->Name());
    EDCode->SetText(type->Code());
    EDMacro->SetText(type->ClassNameDescriptionMacro());
}

void TKFRM_UGL_Conf_GroundType::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDGUID->SetIntValue(1);
    EDName->SetText(QStringLiteral("Fine Grained Cohesive Soil"));
    EDCode->SetText(QStringLiteral("cm"));
    EDMacro->SetText(QStringLiteral("$1$"));
}
