/*
 * Edits where a layer definition or a packet sequence must lie relative to the ground water. The
 * same object class serves both owners, so SetupEdits looks for a sequence among the object's
 * parents and has ShowTexts choose the wording before the stored value is selected. A click writes
 * the new value to the object unless the frame is being set up.
 */
#include "queries/frames/FRM_SVQ_GroundWater.h"

#include "core/messages/MessageText.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/layer/QueriesLayerClassIDs.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QVariantList>
#include <QtWidgets/QButtonGroup>

TKFRM_SVQ_GroundWater::TKFRM_SVQ_GroundWater(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 240);
    SetPostPropertyChange(false);
    LBWater = MakeFrameLabel(FramePanel(), "LBWater", QString(), 8, 8);
    RBEgal = MakeFrameRadioButton(FramePanel(), "RBEgal", MessageText(4098), 8, 30, 344);
    RBOben = MakeFrameRadioButton(FramePanel(), "RBOben", QString(), 8, 54, 344);
    RBUnten = MakeFrameRadioButton(FramePanel(), "RBUnten", QString(), 8, 78, 344);
    RBZwischen = MakeFrameRadioButton(FramePanel(), "RBZwischen", QString(), 8, 102, 344);
    // The enum values serve as button ids, so the handler can cast the id straight back, whatever
    // the order on screen.
    Water = MakeSVQChoice(
        this, TKClass_SVQ_GroundWater::PropLayerWasser,
        {{RBEgal, qlw_egal}, {RBOben, qlw_oben}, {RBUnten, qlw_unten}, {RBZwischen, qlw_zwischen}}, [this](int value) {
            auto* water = PropertyObjectAs<TKClass_SVQ_GroundWater>();
            if (FInSetup || !water)
                return;
            water->SetLayerWasser(TSVQ_GrundWasser(value));
        });
    GBNote = MakeSVQGroupBox(FramePanel(), "GBNote", QString(), 8, 130, 344, 104);
    LBNote = MakeFrameLabel(GBNote, "LBNote", MessageText(4387) + u' ' + MessageText(4388), 8, 12);
    LBNote->setWordWrap(true);
    LBNote->setGeometry(8, 12, 328, 86);
    // Several controls were created without text; this gives them the layer wording until an
    // object or a help mode decides.
    ShowTexts(false);
}

void TKFRM_SVQ_GroundWater::ShowTexts(bool Sequence)
{
    // The name of the owner kind is inserted into the three position texts, so one set of message
    // patterns serves layers and sequences.
    const QString kind = MessageText(Sequence ? 4466 : 4534);
    LBWater->setText(MessageText(Sequence ? 4533 : 4384) + u':');
    LBWater->adjustSize();
    RBOben->setText(FormatMessagePattern(MessageText(4385), {kind}));
    RBUnten->setText(FormatMessagePattern(MessageText(4386), {kind}));
    RBZwischen->setText(FormatMessagePattern(MessageText(4556), {kind}));
    RBZwischen->setVisible(Sequence);
}

void TKFRM_SVQ_GroundWater::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* water = PropertyObjectAs<TKClass_SVQ_GroundWater>();
    if (!water)
        return;
    // The parent is only tested for existence: a null result means that the object belongs to a
    // layer definition.
    const TK_Kolvex* owner = water->GetParentClass(SVQFolgeClassID);
    ShowTexts(owner != nullptr);
    SetSVQChoice(Water, water->LayerWasser());
}

void TKFRM_SVQ_GroundWater::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    ShowTexts(HelpCtrlClassMode == 1);
    SetSVQChoice(Water, qlw_egal);
}
