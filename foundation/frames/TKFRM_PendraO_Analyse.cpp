#include "foundation/frames/TKFRM_PendraO_Analyse.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/frames/TKFRM_PendraO_ModelNorms.h"
#include "ui/controls/KolvexVisComponents.h"

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_Analyse_impl {
namespace {
constexpr quint16 kChange = 296;
constexpr int kWidth = 420;
constexpr int kButtonsHeight = 34;
constexpr int kDefaultLeft = 130;
} // namespace
} // namespace TKFRM_PendraO_Analyse_impl

TKFRM_PendraO_Analyse::TKFRM_PendraO_Analyse(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_PendraO_Analyse_impl;
    SetDesignSize(kWidth, 100);
    QWidget* panel = FramePanel();
    LBType = new TKolvexLabel(panel);
    LBType->setObjectName(u"LBType"_s);
    LBType->setGeometry(8, 9, kDefaultLeft - 12, 16);
    LBName = new TKolvexLabel(panel);
    LBName->setObjectName(u"LBName"_s);
    LBName->setGeometry(kDefaultLeft, 9, kWidth - kDefaultLeft - 8, 16);
    PNButtons = new TKolvexPanel(panel);
    PNButtons->setObjectName(u"PNButtons"_s);
    PNButtons->setGeometry(0, 30, kWidth, kButtonsHeight);
    BTAllModels = new TKolvexButton(PNButtons);
    BTAllModels->setObjectName(u"BTAllModels"_s);
    BTAllModels->setGeometry(kDefaultLeft, 4, 110, 25);
    BTReset = new TKolvexButton(PNButtons);
    BTReset->setObjectName(u"BTReset"_s);
    BTReset->setGeometry(kDefaultLeft + 125, 4, 110, 25);
    PNModelNorms = new TKolvexPanel(panel);
    PNModelNorms->setObjectName(u"PNModelNorms"_s);
    ModelNormsFrame = static_cast<TKFRM_PendraO_ModelNorms*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_PendraO_ModelNorms>(), PNModelNorms, this, u"ModelNormsFrame"_s, 0, 0));
    LBType->SetCaption(GetResMessageColon(2854));
    BTAllModels->setText(GetResMessage(4655));
    BTReset->setText(GetResMessage(4656));
    connect(BTAllModels, &QPushButton::clicked, this, [this] { SelectNorms(false); });
    connect(BTReset, &QPushButton::clicked, this, [this] { SelectNorms(true); });
}

void TKFRM_PendraO_Analyse::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    BindModelNorms();
}

void TKFRM_PendraO_Analyse::BindModelNorms()
{
    using namespace TKFRM_PendraO_Analyse_impl;
    ModelNormsFrame->Clear();
    const auto* analyse = PropertyObjectAs<TKClass_PendraO_Analyse>();
    ModelNormsFrame->SetPropertyClassObject(analyse ? analyse->ModelNorms() : nullptr, ParentFrameHandler());
    ModelNormsFrame->HorAlignInputPropertyValue(ModelNormsFrame->IPVLabelLength());
    const qint32 start = ModelNormsFrame->IPVInputStartLeft();
    if (start > 0) {
        LBName->move(start + 6, LBName->y());
        BTAllModels->move(start + 6, BTAllModels->y());
        BTReset->move(BTAllModels->x() + BTAllModels->width() + 15, BTReset->y());
    }
}

void TKFRM_PendraO_Analyse::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* analyse = PropertyObjectAs<TKClass_PendraO_Analyse>();
    if (!analyse)
        return;
    LBName->SetCaption(analyse->Name());
    ModelNormsFrame->SetupEdits();
    PNButtons->setVisible(analyse->IsPartOfGenerator());
    const bool enabled = !analyse->GUID().isEmpty() && ShowEnabled();
    BTAllModels->setEnabled(enabled);
    BTReset->setEnabled(enabled);
    Arrange();
}

void TKFRM_PendraO_Analyse::Arrange()
{
    using namespace TKFRM_PendraO_Analyse_impl;
    const int top = PNButtons->isVisibleTo(this) ? PNButtons->y() + kButtonsHeight : 30;
    PNModelNorms->setGeometry(0, top, kWidth, ModelNormsFrame->height());
    SetDesignSize(kWidth, top + ModelNormsFrame->height());
    AdjustFrameHandlerHeight();
}

bool TKFRM_PendraO_Analyse::FrameIsValid(bool ShowErrorMessage)
{
    return ModelNormsFrame->CheckFrameValid(ShowErrorMessage);
}

void TKFRM_PendraO_Analyse::SelectNorms(bool DefaultItems)
{
    auto* analyse = PropertyObjectAs<TKClass_PendraO_Analyse>();
    if (!analyse)
        return;
    analyse->SelectAllOrDefaultNorms(DefaultItems);
    PNModelNorms->hide();
    BindModelNorms();
    {
        TKFrameSetup setup(this);
        ModelNormsFrame->SetupEdits();
    }
    PNModelNorms->show();
    Arrange();
    PropertyChange(TKFRM_PendraO_Analyse_impl::kChange);
}

void TKFRM_PendraO_Analyse::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    LBName->SetCaption(u"Bearing capacity"_s);
}
