#include "ui/frames/TKFRM_HintElementInfo.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_FrameModelAccess.h"
#include "ui/controls/KolvexVisComponents.h"

namespace TKFRM_HintElementInfo_impl {
namespace {

constexpr quint16 kMsgHint = 3044;
constexpr quint16 kMsgShownCorrectly = 1180;
constexpr quint16 kMsgViewInformation = 1181;
constexpr quint16 kMsgProblem = 1182;
constexpr quint16 kMsgSolution = 1183;

TKolvexMemo* MakeMemo(QWidget* frame, TKolvexComponentBorder*& border, const char* name, int top, int height)
{
    border = new TKolvexComponentBorder(frame);
    border->SetPanelStyle(kps_Single);
    border->setGeometry(8, top, 344, height);
    auto* memo = new TKolvexMemo(border);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setGeometry(1, 1, 342, height - 2);
    return memo;
}

QString TextOrMessage(const QString& text, quint16 id)
{
    return text.isEmpty() ? MessageText(id) : text;
}

} // namespace
} // namespace TKFRM_HintElementInfo_impl

IKolvexElementProblemInfo* KolvexHintElement(TK_Kolvex* object)
{
    if (!object)
        return nullptr;
    if (auto* element = dynamic_cast<IKolvexElementProblemInfo*>(object))
        return element;
    return dynamic_cast<IKolvexElementProblemInfo*>(object->GetParentGraphicElementar());
}

TKFRM_HintElementInfo::TKFRM_HintElementInfo(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_HintElementInfo_impl;
    SetDesignSize(360, 190);
    LBHint = new TKolvexLabel(FramePanel());
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 8, 344, 28);
    LBHint->SetCaption(MessageText(kMsgHint));
    BV1 = new TKolvexBevel(FramePanel());
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->PlaceComponent(FramePanel(), 8, 38, 344, 2, TKolvexBevel::bsTopLine, TKolvexBevel::bsLowered, false);
    LBPro = new TKolvexLabel(FramePanel());
    LBPro->setObjectName(QStringLiteral("LBPro"));
    LBPro->SetCaption(MessageText(kMsgProblem));
    LBPro->move(8, 44);
    ProMemo = MakeMemo(FramePanel(), ProBorder, "ProMemo", 62, 52);
    LBSol = new TKolvexLabel(FramePanel());
    LBSol->setObjectName(QStringLiteral("LBSol"));
    LBSol->SetCaption(MessageText(kMsgSolution));
    LBSol->move(8, 118);
    SolMemo = MakeMemo(FramePanel(), SolBorder, "SolMemo", 136, 50);
}

void TKFRM_HintElementInfo::SetupEdits()
{
    using namespace TKFRM_HintElementInfo_impl;
    TKFrameSetup setup(this);
    IKolvexElementProblemInfo* element = KolvexHintElement(FPropKolvex);
    if (!element)
        return;
    TKL_ProblemInfo info;
    element->GetProblemInfo(info);
    ProMemo->setPlainText(TextOrMessage(info.TheProblemStr, info.TheProblem));
    SolMemo->setPlainText(TextOrMessage(info.TheLoesungStr, info.TheLoesung));
    if (info.TheProblem == kMsgShownCorrectly) {
        LBPro->SetCaption(MessageText(kMsgViewInformation) + u':');
        LBSol->SetCaption(QString());
    } else {
        LBPro->SetCaption(MessageText(kMsgProblem));
        LBSol->SetCaption(MessageText(kMsgSolution));
    }
}

void TKFRM_HintElementInfo::RefreshPropertyFrameData(qint32 Param)
{
    TK3PropertyFrame::RefreshPropertyFrameData(Param);
    if (Param == 1)
        SetupEdits();
}

void TKFRM_HintElementInfo::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    using namespace TKFRM_HintElementInfo_impl;
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    LBPro->SetCaption(MessageText(kMsgViewInformation) + u':');
    LBSol->SetCaption(QString());
    ProMemo->setPlainText(MessageText(kMsgShownCorrectly));
}
