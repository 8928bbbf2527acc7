#include "foundation/frames/TKFRM_PendraO_Action.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/frames/TKFRM_InputPropertiesValues.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QComboBox>

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_Action_impl {
namespace {
constexpr quint16 kChange = 296;
constexpr qint32 kPurposeFoundations = 2;
constexpr int kInputLeft = 130;
constexpr int kWidth = 420;
constexpr int kTopName = 6;
constexpr int kTopUnitSystem = 32;
constexpr int kTopComment = 58;
constexpr int kMemoHeight = 48;
} // namespace
} // namespace TKFRM_PendraO_Action_impl

TKFRM_PendraO_Action::TKFRM_PendraO_Action(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_PendraO_Action_impl;
    SetDesignSize(kWidth, 200);
    QWidget* panel = FramePanel();
    const TKPendraObjectHead head = BuildPendraObjectHead(panel, kInputLeft, kWidth, kTopName, kTopUnitSystem);
    LBName = head.LBName;
    Edit_Name = head.Edit_Name;
    LBUnitSystem = head.LBUnitSystem;
    CBUnitSystem = head.CBUnitSystem;
    LBComment = head.LBComment;
    Memo_Comment = head.Memo_Comment;
    SetPropertyTag(Edit_Name, TKClass_PendraO_Action::PropName);
    SetPropertyTag(CBUnitSystem, TKClass_PendraO_Action::PropUnitSystemGUID);
    SetPropertyTag(Memo_Comment, TKClass_PendraO_Action::PropComment);
    CBCustom = new TKolvexCheckBox(panel);
    CBCustom->setObjectName(u"CBCustom"_s);
    LBVariationCount = new TKolvexLabel(panel);
    LBVariationCount->setObjectName(u"LBVariationCount"_s);
    PNInput = new TKolvexPanel(panel);
    PNInput->setObjectName(u"PNInput"_s);
    InputFrame = static_cast<TKFRM_InputPropertiesValues*>(
        MakeSubPropertyFrameOf(FrameClassOf<TKFRM_InputPropertiesValues>(), PNInput, this, u"InputFrame"_s, 0, 0));
    InputFrame->FValueChangeNotify = [this](TK3PropertyFrame*) { RefreshVariationCount(); };

    LBName->SetCaption(GetResMessageColon(2051));
    LBUnitSystem->SetCaption(GetResMessageColon(4586));
    LBComment->SetCaption(GetResMessageColon(2778));
    CBCustom->SetCaption(GetResMessage(4592));

    connect(Edit_Name, &QLineEdit::textEdited, this, [this](const QString& text) {
        TKClass_PendraO_Action* action = Action();
        if (FInSetup || !action)
            return;
        action->SetName(text);
        RefreshClassName();
        PropertyChange(kChange);
        action->RefreshFieldContentOnSVObject();
    });
    connect(Memo_Comment, &QPlainTextEdit::textChanged, this, [this] {
        TKClass_PendraO_Action* action = Action();
        if (FInSetup || !action)
            return;
        action->SetComment(Memo_Comment->toPlainText());
        PropertyChange(kChange);
    });
    connect(CBUnitSystem, &QComboBox::activated, this, [this](int index) {
        TKClass_PendraO_Action* action = Action();
        if (FInSetup || !action || index < 0 || index >= FUnitSystemGUIDs.size())
            return;
        action->SetUnitSystemGUID(FUnitSystemGUIDs.at(index));
        action->SetupUnitSystem();
        {
            TKFrameSetup setup(this);
            InputFrame->SetupEdits();
        }
        ArrangeInput();
        RefreshClassNames();
        PropertyChange(kChange);
    });
    connect(CBCustom, &QCheckBox::toggled, this, [this](bool checked) {
        if (TKClass_PendraO_Action* action = Action(); action && !FInSetup)
            action->SetIsConfigCustom(checked);
    });
}

TKClass_PendraO_Action* TKFRM_PendraO_Action::Action() const
{
    return PropertyObjectAs<TKClass_PendraO_Action>();
}

void TKFRM_PendraO_Action::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TKClass_PendraO_Action* action = Action();
    InputFrame->SetPropertyClassObject(action ? action->InputPropertiesValues() : nullptr,
                                       AParentFrameHandler);
}

void TKFRM_PendraO_Action::SetupEdits()
{
    using namespace TKFRM_PendraO_Action_impl;
    TKFrameSetup setup(this);
    TKClass_PendraO_Action* action = Action();
    if (!action)
        return;
    const bool generator = action->IsGenerator();
    int commentTop = kTopComment;
    if (generator) {
        Edit_Name->SetText(action->Name());
        Edit_Name->SetReadOnly(false);
        FillPendraUnitSystems(CBUnitSystem, FUnitSystemGUIDs, *action, action->UnitSystemGUID(), kPurposeFoundations);
    } else {
        Edit_Name->SetText(action->TreeName());
        Edit_Name->SetReadOnly(true);
        commentTop = kTopUnitSystem;
    }
    LBUnitSystem->setVisible(generator);
    CBUnitSystem->setVisible(generator);
    LBComment->setGeometry(8, commentTop + 3, kInputLeft - 12, 16);
    Memo_Comment->setGeometry(kInputLeft, commentTop, kWidth - kInputLeft - 8, kMemoHeight);
    Memo_Comment->setPlainText(action->Comment());
    int top = commentTop + kMemoHeight + 6;
    const bool predefined = action->GetParentClass(TK_KolvexClass::Of<TKClass_Pendra_FoundationType>()) != nullptr;
    CBCustom->setVisible(predefined);
    CBCustom->setChecked(action->IsConfigCustom());
    if (predefined) {
        CBCustom->setGeometry(kInputLeft, top, kWidth - kInputLeft - 8, 19);
        top += 24;
    }
    LBVariationCount->setVisible(generator);
    if (generator) {
        LBVariationCount->setGeometry(8, top, kWidth - 16, 16);
        top += 22;
    }
    RefreshVariationCount();
    PNInput->move(0, top);
    InputFrame->SetupEdits();
    ArrangeInput();
}

void TKFRM_PendraO_Action::ArrangeInput()
{
    PNInput->resize(TKFRM_PendraO_Action_impl::kWidth, InputFrame->height());
    SetDesignSize(TKFRM_PendraO_Action_impl::kWidth, PNInput->y() + InputFrame->height());
    AdjustFrameHandlerHeight();
}

void TKFRM_PendraO_Action::RefreshVariationCount()
{
    const TKClass_PendraO_Action* action = Action();
    LBVariationCount->SetCaption(GetResMessageColon(4242) + u' ' + QString::number(action ? action->VariationCount() : 0));
}

void TKFRM_PendraO_Action::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    Edit_Name->SetText(u"Spudcan 1"_s);
    CBUnitSystem->clear();
    CBUnitSystem->addItem(u"SI"_s);
    Memo_Comment->setPlainText(u"Leg 1, bow side"_s);
    LBVariationCount->SetCaption(GetResMessageColon(4242) + u" 1"_s);
    CBCustom->hide();
}
