#include "graphics/primitives/frames/FRM_ScaleParamsAngle.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_FrameModelAccess.h"
#include "core/util/TextUtils.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QLineEdit>

namespace FRM_ScaleParamsAngle_impl {
namespace {

constexpr quint16 kMsgInclination = 5821;
constexpr quint16 kMsgUseAngle = 5827;
constexpr quint16 kMsgVertical = 5980;
constexpr quint16 kMsgHorizontal = 5981;
constexpr quint16 kChangeCode = 207;

// The field names the owning graphic element offers, sorted without regard to case.
QStringList fieldNames(TK_Kolvex* object)
{
    QStringList names;
    TK_Kolvex* element = object ? object->GetParentGraphicElementar() : nullptr;
    if (const auto* access = dynamic_cast<const IKolvexGraphicElementAccess*>(element))
        access->GetProjectObjectFieldNames(names);
    TStringList sorted;
    sorted.SetSorted(true);
    sorted.AddStrings(names);
    return sorted.ToQStringList();
}

} // namespace
} // namespace FRM_ScaleParamsAngle_impl

TKFRM_ScaleParamsAngle::TKFRM_ScaleParamsAngle(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_ScaleParamsAngle_impl;
    LBAngle = new TKolvexLabel(FramePanel());
    LBAngle->setObjectName(QStringLiteral("LBAngle"));
    LBAngle->SetCaption(MessageText(kMsgInclination) + u':');
    LBAngle->move(8, 8);
    CBAngle = new TKolvexCBDropDown(FramePanel());
    CBAngle->setObjectName(QStringLiteral("CBAngle"));
    CBAngle->setInsertPolicy(QComboBox::NoInsert);
    CBAngle->setGeometry(8, 26, 250, 21);
    SetPropertyTag(CBAngle, PropAngleField);
    CBUseAngle = new TKolvexCheckBox(FramePanel());
    CBUseAngle->setObjectName(QStringLiteral("CBUseAngle"));
    CBUseAngle->SetCaption(MessageText(kMsgUseAngle));
    CBUseAngle->setGeometry(8, 54, 300, 19);
    SetPropertyTag(CBUseAngle, PropUseAngleInGraphic);
    RBVer = new TKolvexRadioButton(FramePanel());
    RBVer->setObjectName(QStringLiteral("RBVer"));
    RBVer->SetCaption(QStringLiteral("0° = ") + MessageText(kMsgVertical));
    RBVer->setGeometry(8, 78, 150, 19);
    RBHor = new TKolvexRadioButton(FramePanel());
    RBHor->setObjectName(QStringLiteral("RBHor"));
    RBHor->SetCaption(QStringLiteral("0° = ") + MessageText(kMsgHorizontal));
    RBHor->setGeometry(160, 78, 150, 19);
    SetPropertyTag(RBHor, PropAngleNullHorizontal);
    SetDesignSize(320, 104);

    connect(CBAngle, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (TK_Kolvex* params = EditedParams()) {
            params->SetPVString(PropAngleField, TrimText(text));
            PropertyChange(kChangeCode);
        }
    });
    connect(CBUseAngle, &QCheckBox::toggled, this, [this](bool checked) {
        if (TK_Kolvex* params = EditedParams()) {
            params->SetPVBoolean(PropUseAngleInGraphic, checked);
            PropertyChange(kChangeCode);
        }
    });
    // One report per choice: the radio button that becomes checked reports it.
    const auto zeroDirection = [this](bool checked) {
        if (!checked)
            return;
        if (TK_Kolvex* params = EditedParams()) {
            params->SetPVBoolean(PropAngleNullHorizontal, RBHor->isChecked());
            PropertyChange(kChangeCode);
        }
    };
    connect(RBVer, &QRadioButton::toggled, this, zeroDirection);
    connect(RBHor, &QRadioButton::toggled, this, zeroDirection);
}

TK_Kolvex* TKFRM_ScaleParamsAngle::ScaleParamsOf(TK_Kolvex* object)
{
    return object ? object->GetParentClass(ScaleParamsClassID) : nullptr;
}

TK_Kolvex* TKFRM_ScaleParamsAngle::EditedParams() const
{
    return FInSetup ? nullptr : ScaleParamsOf(FPropKolvex);
}

void TKFRM_ScaleParamsAngle::SetupEdits()
{
    TKFrameSetup setup(this);
    const TK_Kolvex* params = ScaleParamsOf(FPropKolvex);
    CBAngle->clear();
    CBAngle->addItems(FRM_ScaleParamsAngle_impl::fieldNames(FPropKolvex));
    CBAngle->SetText(params ? params->GetPVString(PropAngleField) : QString());
    CBUseAngle->setChecked(params && params->GetPVBoolean(PropUseAngleInGraphic));
    const bool horizontal = params && params->GetPVBoolean(PropAngleNullHorizontal);
    RBHor->setChecked(horizontal);
    RBVer->setChecked(!horizontal);
}
