#include "queries/frames/FRM_Selector.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_Selector.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

namespace FRM_Selector_impl {
namespace {

constexpr quint16 kChangeName = 293;
constexpr quint16 kChangeSelection = 203;

// The text between the last "[" and the "]" after it; empty without brackets.
QString bracketedCode(const QString& text)
{
    const qsizetype open = text.lastIndexOf(u'[');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open + 1);
    return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

} // namespace
} // namespace FRM_Selector_impl

TKFRM_Selector::TKFRM_Selector(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_Selector_impl;
    SetDesignSize(360, 140);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 100, 8, 252);
    SetPropertyTag(EDName, TKClass_Selector::PropSelectorName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* selector = PropertyObjectAs<TKClass_Selector>();
        if (FInSetup || !selector)
            return;
        selector->SetSelectorName(TrimText(EDName->Text()));
        RefreshClassName();
        PropertyChange(kChangeName);
    });

    LBDataType = MakeFrameLabel(FramePanel(), "LBDataType", FrameCaptionWithColon(3324), 8, 39);
    EDDataType = new TKolvexBtnEdit(FramePanel());
    EDDataType->setObjectName(QStringLiteral("EDDataType"));
    EDDataType->SetBtnType(bt_3Dots);
    EDDataType->setGeometry(100, 35, 252, 21);
    SetPropertyTag(EDDataType, TKClass_Selector::PropSelectionObject);
    EDDataType->OnBtnClick = [this](QObject*) { EDDataTypeBtnClick(); };
    connect(EDDataType, &QLineEdit::textChanged, this, [this] {
        auto* selector = PropertyObjectAs<TKClass_Selector>();
        if (FInSetup || !selector)
            return;
        selector->SetSelectionObject(bracketedCode(EDDataType->Text()));
        PropertyChange(kChangeSelection);
    });

    LBExpression = MakeFrameLabel(FramePanel(), "LBExpression", FrameCaptionWithColon(1948), 8, 66);
    MEExpression = new TKolvexMemo(FramePanel());
    MEExpression->setObjectName(QStringLiteral("MEExpression"));
    MEExpression->setGeometry(100, 62, 252, 70);
    SetPropertyTag(MEExpression, TKClass_Selector::PropExpressionMacro);
    connect(MEExpression, &QPlainTextEdit::textChanged, this, [this] {
        auto* selector = PropertyObjectAs<TKClass_Selector>();
        if (FInSetup || !selector)
            return;
        selector->SetExpressionMacro(TrimText(MEExpression->toPlainText()));
        PropertyChange(kChangeSelection);
    });
    new TKEnterByUserFilter(MEExpression, [this] { EditExpression(); });
}

void TKFRM_Selector::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* selector = PropertyObjectAs<TKClass_Selector>();
    if (!selector)
        return;
    EDName->SetText(selector->SelectorName());
    if (selector->SelectionObject().isEmpty())
        EDDataType->SetText(QString());
    else
        SetupTableListEntry(selector->SelectionObject(), -1, EDDataType, nullptr, TKClass_Selector::PropSelectionObject,
                            {});
    MEExpression->setPlainText(selector->ExpressionMacro());
}

void TKFRM_Selector::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    const QString condition = QStringLiteral("$NO3$ > 10");
    EDName->SetText(MessageText(3551) + u' ' + condition);
    EDDataType->SetText(MessageText(3551) + QStringLiteral(" [WAS]"));
    MEExpression->setPlainText(condition);
}

void TKFRM_Selector::EDDataTypeBtnClick()
{
    if (FInSetup || !PropertyObjectAs<TKClass_Selector>())
        return;
    QString entry = EDDataType->Text();
    if (SelectTableDialog(FPropKolvex, TKClass_Selector::PropSelectionObject, -1, {}, MessageText(2380),
                          MessageText(3324), entry, GetCenterPos()))
        SetTableListEntry(entry, EDDataType, nullptr);
}

void TKFRM_Selector::EditExpression()
{
    if (FInSetup || !PropertyObjectAs<TKClass_Selector>())
        return;
    QString macro = MEExpression->toPlainText();
    if (EditMakroDialogEx(FPropKolvex, TKClass_Selector::PropExpressionMacro, MessageText(1948), GetCenterPos(), macro,
                          {}, tedmt_selection))
        MEExpression->setPlainText(macro);
}
