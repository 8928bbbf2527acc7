#include "ui/frames/TKFRM_HintProtokoll.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_FrameModelAccess.h"
#include "core/util/TextFiles.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/frames/TKFRM_HintElementInfo.h"

namespace TKFRM_HintProtokoll_impl {
namespace {

constexpr quint16 kMsgHint = 3044;
constexpr quint16 kMsgProtocol = 6634;
constexpr quint16 kMsgSave = 2428;
constexpr quint16 kMsgLogFilter = 3736;

} // namespace
} // namespace TKFRM_HintProtokoll_impl

TKFRM_HintProtokoll::TKFRM_HintProtokoll(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_HintProtokoll_impl;
    SetDesignSize(360, 240);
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
    LBPro->SetCaption(MessageText(kMsgProtocol) + u':');
    LBPro->move(8, 44);
    ProBorder = new TKolvexComponentBorder(FramePanel());
    ProBorder->SetPanelStyle(kps_Single);
    ProBorder->setGeometry(8, 62, 344, 140);
    ProMemo = new TKolvexMemo(ProBorder);
    ProMemo->setObjectName(QStringLiteral("ProMemo"));
    ProMemo->setReadOnly(true);
    ProMemo->setFrameShape(QFrame::NoFrame);
    ProMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    ProMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ProMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ProMemo->setGeometry(1, 1, 342, 138);
    BtSave = new TKolvexButton(FramePanel());
    BtSave->setObjectName(QStringLiteral("BtSave"));
    BtSave->setText(MessageText(kMsgSave) + QStringLiteral("..."));
    BtSave->setGeometry(252, 208, 100, 24);
    connect(BtSave, &QPushButton::clicked, this, &TKFRM_HintProtokoll::BtSaveClick);
}

void TKFRM_HintProtokoll::SetupEdits()
{
    TKFrameSetup setup(this);
    IKolvexElementProblemInfo* element = KolvexHintElement(FPropKolvex);
    if (!element)
        return;
    QString protocol;
    element->GetProtokoll(protocol);
    ProMemo->setPlainText(protocol);
}

void TKFRM_HintProtokoll::BtSaveClick()
{
    using namespace TKFRM_HintProtokoll_impl;
    QString fileName;
    if (EFO_SaveFileDialog(MessageText(kMsgLogFilter), fileName, QString(), true)) {
        // One line per memo line, each ended by CR LF; UTF-8 keeps every character.
        QString text = ProMemo->toPlainText();
        if (!text.isEmpty())
            text = text.replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        SaveTextFileUTF8(fileName, text);
    }
    SetFocusToTreeView();
}
