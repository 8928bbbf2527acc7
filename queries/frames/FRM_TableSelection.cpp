#include "queries/frames/FRM_TableSelection.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_TableSelection.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

namespace FRM_TableSelection_impl {
namespace {

constexpr quint16 kChangeName = 293;
constexpr quint16 kChangeSelection = 203;

} // namespace
} // namespace FRM_TableSelection_impl

TKFRM_TableSelection::TKFRM_TableSelection(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_TableSelection_impl;
    SetDesignSize(360, 166);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 100, 8, 252);
    SetPropertyTag(EDName, TKClass_TableSelection::PropSelectionName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* selection = PropertyObjectAs<TKClass_TableSelection>();
        if (FInSetup || !selection)
            return;
        selection->SetSelectionName(TrimText(EDName->Text()));
        PropertyChange(kChangeName);
    });

    LBExpression = MakeFrameLabel(FramePanel(), "LBExpression", FrameCaptionWithColon(1948), 8, 39);
    MEExpression = new TKolvexMemo(FramePanel());
    MEExpression->setObjectName(QStringLiteral("MEExpression"));
    MEExpression->setGeometry(100, 35, 252, 70);
    SetPropertyTag(MEExpression, TKClass_TableSelection::PropExpressionMacro);
    connect(MEExpression, &QPlainTextEdit::textChanged, this, [this] {
        auto* selection = PropertyObjectAs<TKClass_TableSelection>();
        if (FInSetup || !selection)
            return;
        selection->SetExpressionMacro(TrimText(MEExpression->toPlainText()));
        UpdateEnabled();
        PropertyChange(kChangeSelection);
    });
    new TKEnterByUserFilter(MEExpression, [this] { EditExpression(); });

    LBDefault = MakeFrameLabel(FramePanel(), "LBDefault", FrameCaptionWithColon(3664), 8, 117);
    EDDefault = new TKolvexBtnEdit(FramePanel());
    EDDefault->setObjectName(QStringLiteral("EDDefault"));
    EDDefault->SetBtnType(bt_3Dots);
    EDDefault->SetReadOnly(true);
    EDDefault->setGeometry(100, 113, 252, 21);
    SetPropertyTag(EDDefault, TKClass_TableSelection::PropSelectorDefaultParam);
    EDDefault->OnBtnClick = [this](QObject*) { EditDefaultParam(); };
    new TKEnterByUserFilter(EDDefault, [this] { EditDefaultParam(); });

    CBQuickConfig = MakeFrameCheckBox(FramePanel(), "CBQuickConfig", MessageText(3623), 100, 141, 252);
    BindBoolean(CBQuickConfig, TKClass_TableSelection::PropAllowQuickConfig, kChangeName);
}

void TKFRM_TableSelection::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* selection = PropertyObjectAs<TKClass_TableSelection>();
    if (!selection)
        return;
    EDName->SetText(selection->SelectionName());
    MEExpression->setPlainText(selection->ExpressionMacro());
    EDDefault->SetText(selection->GetParamFrameText());
    CBQuickConfig->setChecked(selection->AllowQuickConfig());
    UpdateEnabled();
}

void TKFRM_TableSelection::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    const QString condition = QStringLiteral("$WAS:CL$ > 100");
    EDName->SetText(MessageText(3551) + u' ' + condition);
    MEExpression->setPlainText(condition);
}

void TKFRM_TableSelection::UpdateEnabled()
{
    const auto* selection = PropertyObjectAs<TKClass_TableSelection>();
    const bool withParam = selection && selection->HasParam();
    EDDefault->setEnabled(withParam);
    LBDefault->setEnabled(withParam);
}

void TKFRM_TableSelection::EditExpression()
{
    if (FInSetup || !PropertyObjectAs<TKClass_TableSelection>())
        return;
    QString macro = MEExpression->toPlainText();
    if (EditMakroDialogEx(FPropKolvex, TKClass_TableSelection::PropExpressionMacro, MessageText(7550), GetCenterPos(),
                          macro, {}, tedmt_selection))
        MEExpression->setPlainText(macro);
}

void TKFRM_TableSelection::EditDefaultParam()
{
    using namespace FRM_TableSelection_impl;
    auto* selection = PropertyObjectAs<TKClass_TableSelection>();
    if (FInSetup || !selection || !selection->HasParam())
        return;
    if (!selection->DoChangeDefaultParamDialog(MessageText(3664), EDDefault->mapToGlobal(QPoint(0, EDDefault->height()))))
        return;
    {
        TKFrameSetup setup(this);
        EDDefault->SetText(selection->GetParamFrameText());
    }
    PropertyChange(kChangeSelection);
}
