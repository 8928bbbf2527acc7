#include "config/frames/TKFRM_QVC_PaperSizes.h"

#include "config/KolvexPageParams.h"
#include "config/TK_PaperSizes.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QPointer>

namespace TKFRM_QVC_PaperSizes_impl {
namespace {

constexpr quint16 kMsgFormat = 1046;
constexpr quint16 kMsgAlignment = 1048;
constexpr quint16 kMsgPortrait = 1052;
constexpr quint16 kMsgLandscape = 1053;
constexpr quint16 kChangePaperSize = 263;

} // namespace
} // namespace TKFRM_QVC_PaperSizes_impl

TKFRM_QVC_PaperSizes::TKFRM_QVC_PaperSizes(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_QVC_PaperSizes_impl;
    SetDesignSize(300, 110);
    QWidget* panel = FramePanel();
    lbl_PaperSizes = MakeFrameLabel(panel, "lbl_PaperSizes", ConfigFrameLabelText(kMsgFormat), 8, 11);
    ddl_PaperSizes = new TKolvexCBDropDownList(panel);
    ddl_PaperSizes->setObjectName(QStringLiteral("ddl_PaperSizes"));
    ddl_PaperSizes->setGeometry(90, 8, 200, 21);
    GBAlign = new TKolvexGroupBox(panel);
    GBAlign->setObjectName(QStringLiteral("GBAlign"));
    GBAlign->setTitle(MessageText(kMsgAlignment));
    GBAlign->setGeometry(8, 38, 282, 64);
    rbt_AlignPortrait = MakeConfigFrameRadioButton(GBAlign, "rbt_AlignPortrait", MessageText(kMsgPortrait), 10, 20, 130);
    rbt_AlignLandscape =
        MakeConfigFrameRadioButton(GBAlign, "rbt_AlignLandscape", MessageText(kMsgLandscape), 145, 20, 130);
    connect(ddl_PaperSizes, &QComboBox::activated, this, &TKFRM_QVC_PaperSizes::PaperSizeChosen);
    connect(rbt_AlignPortrait, &QAbstractButton::clicked, this, &TKFRM_QVC_PaperSizes::AlignClicked);
    connect(rbt_AlignLandscape, &QAbstractButton::clicked, this, &TKFRM_QVC_PaperSizes::AlignClicked);
}

TKFRM_QVC_PaperSizes::~TKFRM_QVC_PaperSizes()
{
    if (auto* list = PropertyObjectAs<TKClass_PaperSizes>())
        list->IsQVC = false;
}

void TKFRM_QVC_PaperSizes::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TKFrameSetup setup(this);
    ddl_PaperSizes->clear();
    auto* list = PropertyObjectAs<TKClass_PaperSizes>();
    FPageParams = FindOwningPageParams(list);
    if (!list || !FPageParams)
        return;
    for (qsizetype i = 0; i < list->Count(); ++i)
        ddl_PaperSizes->addItem(list->PaperSize(i) ? list->PaperSize(i)->Name() : QString());
    FPageParams->SetOldPaperSize(FPageParams->PageSizeX(), FPageParams->PageSizeY(), FPageParams->PagePaperSize());
}

void TKFRM_QVC_PaperSizes::SetupEdits()
{
    TKFrameSetup setup(this);
    auto* list = PropertyObjectAs<TKClass_PaperSizes>();
    if (!list || !FPageParams)
        return;
    const QString ident = FPageParams->PaperSizeIdent(FPageParams->PagePaperSize());
    int found = -1;
    for (qsizetype i = 0; i < list->Count() && found < 0; ++i) {
        if (list->PaperSize(i) && FPageParams->PaperSizeIdent(list->PaperSize(i)) == ident)
            found = int(i);
    }
    ddl_PaperSizes->setCurrentIndex(found);
    const bool landscape = FPageParams->IsLandscape();
    rbt_AlignLandscape->setChecked(landscape);
    rbt_AlignPortrait->setChecked(!landscape);
}

void TKFRM_QVC_PaperSizes::PaperSizeChosen(int index)
{
    using namespace TKFRM_QVC_PaperSizes_impl;
    auto* list = PropertyObjectAs<TKClass_PaperSizes>();
    if (InSetup() || !list || !FPageParams || index < 0 || index >= list->Count())
        return;
    TKClass_PaperSize* page = FPageParams->PagePaperSize();
    if (!page || !list->PaperSize(index))
        return;
    page->AssignClass(list->PaperSize(index));
    FPageParams->SetPageAlign(rbt_AlignLandscape->isChecked());
    PropertyChange(kChangePaperSize);
}

void TKFRM_QVC_PaperSizes::AlignClicked()
{
    using namespace TKFRM_QVC_PaperSizes_impl;
    if (InSetup() || !FPageParams)
        return;
    if (FPageParams->SetPageAlign(rbt_AlignLandscape->isChecked()))
        PropertyChange(kChangePaperSize);
}
