#include "layers/editor/TKFRM_UGL_Conf_Property.h"

#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/editor/UGL_FrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_UGL_Conf_Property_impl {
namespace {

constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgDictionary = 5832;
constexpr quint16 kMsgSeparators = 1791;
constexpr quint16 kMsgCreate = 1722;
constexpr int kEditLeft = 120;
constexpr int kMaxLength = 8;

} // namespace
} // namespace TKFRM_UGL_Conf_Property_impl

TKFRM_UGL_Conf_Property::TKFRM_UGL_Conf_Property(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UGL_Conf_Property_impl;
    using P = TKClass_UGL_Conf_Property;
    SetDesignSize(420, 130);
    GroupBox1 = MakeUGLGroupBox(FramePanel(), 420, 130);
    EDGUID = MakeUGLGUIDEdit(GroupBox1, 8, kEditLeft, 16);
    SetPropertyTag(EDGUID, P::PropGUID);
    LBName = MakeFrameLabel(GroupBox1, "LBName", ConfigFrameLabelText(kMsgName), 8, 45);
    EDName = MakeFrameEdit(GroupBox1, "EDName", kEditLeft, 42, 280);
    SetPropertyTag(EDName, P::PropName);
    LB2 = MakeFrameLabel(GroupBox1, "LB2", ConfigFrameLabelText(kMsgDictionary), 8, 71);
    EDDictionary = MakeFrameEdit(GroupBox1, "EDDictionary", kEditLeft, 68, 100);
    EDDictionary->SetCharCase(ecUpperCase);
    SetUGLInputLimit(EDDictionary, kMaxLength);
    SetPropertyTag(EDDictionary, P::PropDictionary);
    BTCreate = new TKolvexButton(GroupBox1);
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setText(MessageText(kMsgCreate));
    BTCreate->setGeometry(kEditLeft + 106, 67, 94, 23);
    LBDelis = MakeFrameLabel(GroupBox1, "LBDelis", ConfigFrameLabelText(kMsgSeparators), 8, 97);
    EDDelis = MakeFrameEdit(GroupBox1, "EDDelis", kEditLeft, 94, 100);
    SetUGLInputLimit(EDDelis, kMaxLength);
    SetPropertyTag(EDDelis, P::PropDelimiters);

    connect(EDGUID, &QLineEdit::textChanged, this, [this] {
        auto* property = PropertyObjectAs<TKClass_UGL_Conf_Property>();
        if (FInSetup || !property)
            return;
        property->SetGUID(UGLGUIDValue(EDGUID));
        RefreshClassName();
        PropertyChange(kUGLFrameChange);
    });
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* property = PropertyObjectAs<TKClass_UGL_Conf_Property>();
        if (FInSetup || !property)
            return;
        property->SetName(EDName->Text());
        RefreshClassName();
        PropertyChange(kUGLFrameChange);
    });
    connect(EDDictionary, &QLineEdit::textChanged, this, [this] {
        auto* property = PropertyObjectAs<TKClass_UGL_Conf_Property>();
        if (FInSetup || !property)
            return;
        property->SetDictionary(EDDictionary->Text().trimmed());
        PropertyChange(kUGLFrameChange);
    });
    connect(EDDelis, &QLineEdit::textChanged, this, [this] {
        auto* property = PropertyObjectAs<TKClass_UGL_Conf_Property>();
        if (FInSetup || !property)
            return;
        property->SetDelimiters(EDDelis->Text().trimmed());
        PropertyChange(kUGLFrameChange);
    });
    connect(BTCreate, &QPushButton::clicked, this, &TKFRM_UGL_Conf_Property::BTCreateClick);
}

void TKFRM_UGL_Conf_Property::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* property = PropertyObjectAs<TKClass_UGL_Conf_Property>();
    if (!property)
        return;
    EDGUID->SetIntValue(property->GUID());
    EDName->SetText(property->Name());
    SetUGLLimitedText(EDDictionary, property->Dictionary());
    SetUGLLimitedText(EDDelis, property->Delimiters());
}

void TKFRM_UGL_Conf_Property::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDGUID->SetIntValue(1);
    EDName->SetText(QStringLiteral("Principal Soil Type"));
    SetUGLLimitedText(EDDictionary, QStringLiteral("BRSTPSTY"));
    SetUGLLimitedText(EDDelis, QStringLiteral(",-()+"));
}

void TKFRM_UGL_Conf_Property::BTCreateClick()
{
    const auto* property = PropertyObjectAs<TKClass_UGL_Conf_Property>();
    const auto* configuration =
        property ? ObjectAs<TKClass_UGL_Conf>(property->GetParentClass(ClassOf<TKClass_UGL_Conf>())) : nullptr;
    if (!configuration)
        return;
    try {
        configuration->CreateUGLDictionary(2, property->Dictionary(), property->Delimiters(), property->Name());
    } catch (...) {
        HandleCurrentException(this);
    }
}
