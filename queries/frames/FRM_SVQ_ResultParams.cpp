#include "queries/frames/FRM_SVQ_ResultParams.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_SVQ_ResultParams::TKFRM_SVQ_ResultParams(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 196);
    SetPostPropertyChange(false);
    GBFormula = MakeSVQGroupBox(FramePanel(), "GBFormula", MessageText(4413), 8, 8, 344, 52);
    EDFormula = MakeFrameEdit(GBFormula, "EDFormula", 8, 22, 328);
    SetPropertyTag(EDFormula, TKClass_SVQ_ResultParams::PropResultExpression);
    connect(EDFormula, &QLineEdit::textChanged, this, [this] {
        auto* result = PropertyObjectAs<TKClass_SVQ_ResultParams>();
        if (FInSetup || !result)
            return;
        result->SetResultExpression(TrimText(EDFormula->Text()));
    });
    LBParams = MakeFrameLabel(FramePanel(), "LBParams", MessageText(3050) + u':', 8, 68);
    MEParams = new TKolvexMemo(FramePanel());
    MEParams->setObjectName(QStringLiteral("MEParams"));
    MEParams->setGeometry(8, 86, 344, 102);
    BindString(MEParams, TKClass_SVQ_ResultParams::PropResultParams, 0);
}

void TKFRM_SVQ_ResultParams::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* result = PropertyObjectAs<TKClass_SVQ_ResultParams>();
    if (!result)
        return;
    EDFormula->SetText(result->ResultExpression());
    MEParams->setPlainText(result->ResultParams());
}

void TKFRM_SVQ_ResultParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDFormula->SetText(QStringLiteral("$%MAECHT$ * 0.1234"));
    MEParams->setPlainText(QStringLiteral("Lf=1.23"));
}
