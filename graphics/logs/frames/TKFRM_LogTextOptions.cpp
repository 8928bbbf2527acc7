#include "graphics/logs/frames/TKFRM_LogTextOptions.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/TK_Line.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

#include <array>

namespace TKFRM_LogTextOptions_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 202;
constexpr quint16 kChangePicture = 203;

} // namespace
} // namespace TKFRM_LogTextOptions_impl

TKFRM_LogTextOptions::TKFRM_LogTextOptions(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogTextOptions_impl;
    LBLeftText = MakeFrameLabel(FramePanel(), "LBLeftText", GetResMessageColon(1129), 8, 8);
    CBDepth = MakeFrameCheckBox(FramePanel(), "CBDepth", MessageText(1130), 16, 26, 280);
    CBDepthAbs = MakeFrameCheckBox(FramePanel(), "CBDepthAbs", MessageText(1131), 32, 47, 264);
    CBAngle = MakeFrameCheckBox(FramePanel(), "CBAngle", MessageText(5819), 32, 68, 264);
    CBData = MakeFrameCheckBox(FramePanel(), "CBData", MessageText(1158), 16, 89, 280);
    CBComp = MakeFrameCheckBox(FramePanel(), "CBComp", MessageText(2601), 32, 110, 264);
    CBOnlyBottom = MakeFrameCheckBox(FramePanel(), "CBOnlyBottom", MessageText(3620), 16, 131, 280);
    LBNorm = MakeFrameLabel(FramePanel(), "LBNorm", GetResMessageColon(1128), 8, 158);
    CBL_TRC = new TKolvexCBDropDownList(FramePanel());
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 176, 280, 21);
    LBSelNorm = MakeFrameLabel(FramePanel(), "LBSelNorm", QString(), 8, 201);
    LBAusr = MakeFrameLabel(FramePanel(), "LBAusr", GetResMessageColon(3137), 8, 224);
    RBAlignAuto = MakeFrameRadioButton(FramePanel(), "RBAlignAuto", MessageText(1038), 16, 242, 100);
    RBTop = MakeFrameRadioButton(FramePanel(), "RBTop", MessageText(1020), 120, 242, 60);
    RBCenter = MakeFrameRadioButton(FramePanel(), "RBCenter", MessageText(1018), 184, 242, 60);
    RBBottom = MakeFrameRadioButton(FramePanel(), "RBBottom", MessageText(1021), 248, 242, 60);
    MakeFrameButtonGroup(this, {RBAlignAuto, RBTop, RBCenter, RBBottom});
    LBTicks = MakeFrameLabel(FramePanel(), "LBTicks", GetResMessageColon(1167), 8, 268);
    qint32 bottom = LBTicks->BottomEnd() + 4;
    SubFrameTicks = AddSubFrameByName(QStringLiteral("TKFRM_BasicLineHorz"), QStringLiteral("SubFrameTicks"), 0,
                                      bottom, [](TK_Kolvex* object) -> TK_Kolvex* {
                                          const auto* text = ObjectAs<TKClass_LogText>(object);
                                          return text ? text->LogTextOptions()->TextTicks() : nullptr;
                                      });
    if (SubFrameTicks)
        bottom = SubFrameTicks->BottomEnd();
    SetPropertyTag(CBDepth, TKClass_LogTextOptions::PropDrawDepth);
    SetPropertyTag(CBDepthAbs, TKClass_LogTextOptions::PropAbsoluteDepth);
    SetPropertyTag(CBAngle, TKClass_LogTextOptions::PropUseObjectAngle);
    SetPropertyTag(CBData, TKClass_LogTextOptions::PropDrawData);
    SetPropertyTag(CBComp, TKClass_LogTextOptions::PropDepthRelatedComponents);
    SetPropertyTag(CBOnlyBottom, TKClass_LogTextOptions::PropTextOnLayerBottomOnly);
    SetPropertyTag(CBL_TRC, TKClass_LogTextOptions::PropTextTRC);
    for (TKolvexRadioButton* button : {RBAlignAuto, RBTop, RBCenter, RBBottom})
        SetPropertyTag(button, TKClass_LogTextOptions::PropTextAlignTRC);
    const auto check = [this](TKolvexCheckBox* box, quint16 code, void (TKClass_LogTextOptions::*set)(bool)) {
        connect(box, &QAbstractButton::toggled, this, [this, code, set](bool on) { SwitchClick(code, set, on); });
    };
    check(CBDepth, kChangeRecalc, &TKClass_LogTextOptions::SetDrawDepth);
    check(CBDepthAbs, kChangeRecalc, &TKClass_LogTextOptions::SetAbsoluteDepth);
    check(CBAngle, kChangeRedraw, &TKClass_LogTextOptions::SetUseObjectAngle);
    check(CBData, kChangeRecalc, &TKClass_LogTextOptions::SetDrawData);
    check(CBOnlyBottom, kChangeRecalc, &TKClass_LogTextOptions::SetTextOnLayerBottomOnly);
    connect(CBComp, &QAbstractButton::toggled, this, &TKFRM_LogTextOptions::CompClick);
    const std::array<TKolvexRadioButton*, 4> aligns{RBAlignAuto, RBTop, RBCenter, RBBottom};
    for (size_t i = 0; i < aligns.size(); ++i) {
        connect(aligns[i], &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on)
                AlignClick(quint8(i));
        });
    }
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, &TKFRM_LogTextOptions::TRCChange);
    SetDesignSize(320, bottom + 4);
}

void TKFRM_LogTextOptions::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    FLog = nullptr;
    for (TK_Kolvex* parent = AProperty ? AProperty->ParentKolvex : nullptr; parent && !FLog;
         parent = parent->ParentKolvex)
        FLog = dynamic_cast<TKClass_Log*>(parent);
    TKLogPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

TKClass_LogTextOptions* TKFRM_LogTextOptions::Options() const
{
    const auto* text = PropertyObjectAs<TKClass_LogText>();
    return text ? text->LogTextOptions() : nullptr;
}

void TKFRM_LogTextOptions::FillEdits()
{
    const TKClass_LogTextOptions* options = Options();
    if (!options)
        return;
    CBDepth->setChecked(options->DrawDepth());
    CBDepthAbs->setChecked(options->AbsoluteDepth());
    CBAngle->setChecked(options->UseObjectAngle());
    CBData->setChecked(options->DrawData());
    CBComp->setChecked(options->DepthRelatedComponents());
    CBOnlyBottom->setChecked(options->TextOnLayerBottomOnly());
    const quint8 align = options->TextAlignTRC();
    (align == 0 ? RBAlignAuto : align == 1 ? RBTop : align == 2 ? RBCenter : RBBottom)->setChecked(true);
    KolvexTranslationTypeList::Fill(CBL_TRC, options->TextTRC());
    UpdateSelNorm(options->TextTRC());
    UpdateEnabled();
}

void TKFRM_LogTextOptions::FillHelpValues()
{
    CBDepth->setChecked(true);
    CBData->setChecked(true);
    KolvexTranslationTypeList::Fill(CBL_TRC, 0);
    LBSelNorm->SetCaption(QString());
    LBSelNorm->setVisible(false);
    RBAlignAuto->setChecked(true);
}

void TKFRM_LogTextOptions::UpdateEnabled()
{
    const TKClass_LogTextOptions* options = Options();
    if (!options)
        return;
    const bool borehole = !FLog || !FLog->LogGraphic() || FLog->LogGraphic()->DrawType() == dlogdt_Borhole;
    CBDepth->setEnabled(borehole);
    const bool depth = borehole && options->DrawDepth();
    CBDepthAbs->setEnabled(depth);
    TKClass_GraphicElementar* element = GraphicElement();
    if (element && element->UseAngleInGraphic()) {
        TKFrameSetup setup(this);
        CBAngle->setChecked(true);
        CBAngle->setEnabled(false);
    } else {
        CBAngle->setEnabled(depth);
    }
    CBComp->setEnabled(options->DrawData());
    CBOnlyBottom->setEnabled(options->DrawData() || options->DrawDepth());
    const bool alignable = !options->DepthRelatedComponents();
    for (TKolvexRadioButton* button : {RBAlignAuto, RBTop, RBCenter, RBBottom})
        button->setEnabled(alignable);
}

void TKFRM_LogTextOptions::UpdateSelNorm(quint8 Stored)
{
    const QString info = Stored == 0 && LoadedObject()
                             ? KolvexTranslationTypeList::CurrentInfo(CBL_TRC, ObjectLanguageID())
                             : QString();
    LBSelNorm->SetCaption(info);
    LBSelNorm->setVisible(!info.isEmpty());
}

void TKFRM_LogTextOptions::SwitchClick(quint16 Code, void (TKClass_LogTextOptions::*Set)(bool), bool On)
{
    TKClass_LogTextOptions* options = Options();
    if (FInSetup || !options)
        return;
    (options->*Set)(On);
    UpdateEnabled();
    PropertyChange(Code);
}

void TKFRM_LogTextOptions::CompClick(bool On)
{
    using namespace TKFRM_LogTextOptions_impl;
    TKClass_LogTextOptions* options = Options();
    if (FInSetup || !options)
        return;
    options->SetDepthRelatedComponents(On);
    if (On) {
        // Remarks by depth are placed at the top of their layer.
        options->SetTextAlignTRC(1);
        TKFrameSetup setup(this);
        RBTop->setChecked(true);
    }
    UpdateEnabled();
    PropertyChange(kChangePicture);
}

void TKFRM_LogTextOptions::AlignClick(quint8 Align)
{
    using namespace TKFRM_LogTextOptions_impl;
    TKClass_LogTextOptions* options = Options();
    if (FInSetup || !options)
        return;
    options->SetTextAlignTRC(Align);
    PropertyChange(kChangeRecalc);
}

void TKFRM_LogTextOptions::TRCChange()
{
    using namespace TKFRM_LogTextOptions_impl;
    TKClass_LogTextOptions* options = Options();
    if (FInSetup || !options)
        return;
    const quint8 number = KolvexTranslationTypeList::SelectedNumber(CBL_TRC);
    options->SetTextTRC(number);
    UpdateSelNorm(number);
    PropertyChange(kChangePicture);
}
