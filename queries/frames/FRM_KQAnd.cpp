/*
 * Edits one TKClass_KQAnd condition. The constructor builds the controls at fixed positions,
 * connects them to handlers that write straight into the object and report a change, and finally
 * widens the frame for long captions. SetupEdits runs the other way, from object to controls, with
 * the setup guard held so that filling them is not taken for user input. UpdateEnabled derives the
 * enabled states from the object and the interval box, so it has to run after either has changed.
 */
#include "queries/frames/FRM_KQAnd.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQWhere.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace FRM_KQAnd_impl {
namespace {

constexpr quint16 kChangePart = 304;

} // namespace
} // namespace FRM_KQAnd_impl

TKFRM_KQAnd::TKFRM_KQAnd(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_KQAnd_impl;
    SetDesignSize(360, 300);
    LBField = MakeFrameLabel(FramePanel(), "LBField", FrameCaptionWithColon(3470), 8, 12);
    EDField = MakeFrameEdit(FramePanel(), "EDField", 130, 8, 222);
    SetPropertyTag(EDField, TKClass_KQAnd::PropFieldName);
    // Runs on each text change. The object is written first because the node name and the enabled
    // states are refreshed from it; the report comes last, when object and frame agree again.
    connect(EDField, &QLineEdit::textChanged, this, [this] {
        auto* condition = PropertyObjectAs<TKClass_KQAnd>();
        if (FInSetup || !condition)
            return;
        condition->SetFieldName(TrimText(EDField->Text()));
        RefreshClassName();
        UpdateEnabled();
        PropertyChange(kChangePart);
    });
    LBCondition = MakeFrameLabel(FramePanel(), "LBCondition", FrameCaptionWithColon(1948), 8, 39);
    EDCondition = MakeFrameEdit(FramePanel(), "EDCondition", 130, 35, 222);
    SetPropertyTag(EDCondition, TKClass_KQAnd::PropCondition);
    // Typing can turn the condition into a run-time parameter or back. UpdateEnabled asks
    // IsParam() after the new text is stored, so the parameter controls follow while the user
    // types.
    connect(EDCondition, &QLineEdit::textChanged, this, [this] {
        auto* condition = PropertyObjectAs<TKClass_KQAnd>();
        if (FInSetup || !condition)
            return;
        condition->SetCondition(TrimText(EDCondition->Text()));
        RefreshClassName();
        UpdateEnabled();
        PropertyChange(kChangePart);
    });

    GBParam = new TKolvexGroupBox(FramePanel());
    GBParam->setObjectName(QStringLiteral("GBParam"));
    GBParam->setTitle(MessageText(5924));
    GBParam->setGeometry(8, 64, 344, 108);
    CBParamRequired = MakeFrameCheckBox(GBParam, "CBParamRequired", MessageText(5923), 8, 20, 320);
    BindBoolean(CBParamRequired, TKClass_KQAnd::PropParamRequired, kChangePart);
    LBDefault = MakeFrameLabel(GBParam, "LBDefault", FrameCaptionWithColon(5925), 8, 50);
    EDDefault = MakeFrameEdit(GBParam, "EDDefault", 122, 46, 214);
    SetPropertyTag(EDDefault, TKClass_KQAnd::PropDefaultValue);
    connect(EDDefault, &QLineEdit::textChanged, this, [this] {
        auto* condition = PropertyObjectAs<TKClass_KQAnd>();
        if (FInSetup || !condition)
            return;
        condition->SetDefaultValue(EDDefault->Text());
        // Values entered earlier no longer fit the new default.
        if (auto* where = dynamic_cast<TKClass_KQWhere*>(condition->GetParentClass(TK_KolvexClass::Of<TKClass_KQWhere>())))
            where->ClearParams();
        PropertyChange(kChangePart);
    });
    CBDistance = MakeFrameCheckBox(GBParam, "CBDistance", MessageText(4345) + QStringLiteral(" ( + - )"), 8, 78, 200);
    SetPropertyTag(CBDistance, TKClass_KQAnd::PropAddDistanceValue);
    // Has its own handler instead of BindBoolean because the interval value must be enabled or
    // locked as soon as the box changes.
    connect(CBDistance, &QAbstractButton::toggled, this, [this](bool checked) {
        auto* condition = PropertyObjectAs<TKClass_KQAnd>();
        if (FInSetup || !condition)
            return;
        condition->SetAddDistanceValue(checked);
        UpdateEnabled();
        PropertyChange(kChangePart);
    });
    EDDistance = new TKolvexSpin(GBParam);
    EDDistance->setObjectName(QStringLiteral("EDDistance"));
    EDDistance->SetValueType(vtFloat);
    EDDistance->SetMinValue(0);
    EDDistance->SetMaxValue(10000000);
    EDDistance->SetIncrement(100);
    EDDistance->setGeometry(216, 76, 120, 21);
    BindReal(EDDistance, TKClass_KQAnd::PropDistanceValue, kChangePart);

    LBFormat = MakeFrameLabel(FramePanel(), "LBFormat", QString(), 8, 180);
    LBFormat->setText(FrameCaptionWithColon(3376) + QStringLiteral("\n\n") + FrameCaptionWithColon(3444) +
                      QStringLiteral("\t\t9.87\n") + FrameCaptionWithColon(3445) + QStringLiteral("\t\tABcd\n") +
                      FrameCaptionWithColon(3446) + QStringLiteral("\t\tDD.MM.YYYY"));
    // QLabel does not resize itself on setText() outside a layout, and this label was created with
    // an empty text.
    LBFormat->adjustSize();

    // The edits begin behind the longest of their labels; the frame widens when they would not
    // keep their width.
    const int left = std::max(EDField->x(), std::max(LBField->geometry().right(), LBCondition->geometry().right()) + 8);
    // Both edits get the same left edge and stay aligned. With the longer label ending at 150,
    // left is max(130, 150 + 8) = 158.
    for (TKolvexEdit* edit : {EDField, EDCondition})
        edit->move(left, edit->y());
    const int defaultLeft = std::max(EDDefault->x(), LBDefault->geometry().right() + 8);
    EDDefault->move(defaultLeft, EDDefault->y());
    // 351 and 335 are the right edges of the unmoved edits, since QRect::right() is x + width - 1:
    // 130 + 222 - 1 and 122 + 214 - 1. An EDField moved to 158 ends at 379, which gives a shift of
    // 28, a group box of 372 and a frame of 388. EDField also stands for EDCondition, which shares
    // its left edge and width.
    const int shift = std::max({0, EDField->geometry().right() - 351, EDDefault->geometry().right() - 335});
    if (shift > 0) {
        GBParam->resize(GBParam->width() + shift, GBParam->height());
        SetDesignSize(360 + shift, 300);
    }
}

void TKFRM_KQAnd::UpdateEnabled()
{
    const auto* condition = PropertyObjectAs<TKClass_KQAnd>();
    // Without an object param is false, so the controls below are locked.
    const bool param = condition && condition->IsParam();
    // The casts give the list one element type; a braced list of different pointer classes would
    // not compile here.
    for (QWidget* control : {static_cast<QWidget*>(CBParamRequired), static_cast<QWidget*>(LBDefault),
                             static_cast<QWidget*>(EDDefault), static_cast<QWidget*>(CBDistance),
                             static_cast<QWidget*>(LBFormat)})
        control->setEnabled(param);
    EDDistance->setEnabled(param && CBDistance->isChecked());
}

void TKFRM_KQAnd::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* condition = PropertyObjectAs<TKClass_KQAnd>();
    if (!condition)
        return;
    EDField->SetText(condition->FieldName());
    EDCondition->SetText(condition->Condition());
    CBParamRequired->setChecked(condition->ParamRequired());
    EDDefault->SetText(condition->DefaultValue());
    CBDistance->setChecked(condition->AddDistanceValue());
    EDDistance->SetValue(condition->DistanceValue());
    // Needed explicitly, because the handlers that normally call it return early during setup. It
    // comes after CBDistance is set, whose check state it reads.
    UpdateEnabled();
}

void TKFRM_KQAnd::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample texts go into the edits under the guard, so they are not written into a
    // condition.
    TKFrameSetup setup(this);
    EDField->SetText(QStringLiteral("KOLVEX_LOC_LOCREG.XCOORD"));
    EDCondition->SetText(QStringLiteral(">=1000"));
}
