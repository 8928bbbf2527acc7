/*
 * Edits the caption of a series and holds a hidden pair of radio buttons for its kind. The caption
 * goes through a plain string binding, while a change of kind runs through SerieTypeClick, because
 * it can also alter the graphic and the tree. FillEdits loads both from the series and does
 * nothing if the edited object is not a series.
 */
#include "graphics/charts/frames/FRM_DataSeqSerie.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_DataSeqSerie_impl {
namespace {

constexpr quint16 kChangeRecalcElement = 202;
constexpr quint16 kChangeRecalc = 203;

} // namespace
} // namespace FRM_DataSeqSerie_impl

TKFRM_DataSeqSerie::TKFRM_DataSeqSerie(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqSerie_impl;
    using S = TKClass_DataSeqSerie;
    MakeFrameLabel(FramePanel(), "LBUserCaption", GetResMessageColon(3234), 8, 8);
    EDUserCaption = MakeFrameEdit(FramePanel(), "EDUserCaption", 8, 26, 302);
    GBSerieType = new TKolvexGroupBox(FramePanel());
    GBSerieType->setObjectName(QStringLiteral("GBSerieType"));
    GBSerieType->setTitle(MessageText(4898));
    GBSerieType->setGeometry(8, 54, 302, 48);
    RBNormal = MakeFrameRadioButton(GBSerieType, "RBNormal", MessageText(4896), 8, 20, 140);
    RBStatistic = MakeFrameRadioButton(GBSerieType, "RBStatistic", MessageText(4897), 150, 20, 146);
    MakeFrameButtonGroup(this, {RBNormal, RBStatistic});
    // The group spans 54 to 102, while the design height set at the end is 55, so the panel keeps
    // no room for it.
    GBSerieType->hide();

    BindString(EDUserCaption, S::PropUserCaption, kChangeRecalcElement, kbn_VisibleName);
    // A switch within the group toggles two buttons, one off and one on. Reacting only to the one
    // going on gives a single call per switch.
    connect(RBNormal, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            SerieTypeClick(false);
    });
    connect(RBStatistic, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            SerieTypeClick(true);
    });
    SetDesignSize(320, 55);
}

void TKFRM_DataSeqSerie::FillEdits()
{
    const auto* serie = PropertyObjectAs<TKClass_DataSeqSerie>();
    if (!serie)
        return;
    EDUserCaption->SetText(serie->UserCaption());
    (serie->SerieType() == dsst_statistic ? RBStatistic : RBNormal)->setChecked(true);
}

void TKFRM_DataSeqSerie::FillHelpValues()
{
    EDUserCaption->SetText(QStringLiteral("qc [MPa]"));
    RBNormal->setChecked(true);
}

void TKFRM_DataSeqSerie::SerieTypeClick(bool Statistic)
{
    using namespace FRM_DataSeqSerie_impl;
    using S = TKClass_DataSeqSerie;
    // The edit passes 0 as its change code; kChangeRecalc is sent at the end, after the class
    // image and the child nodes have been refreshed. If Edit returns false, none of these steps
    // run.
    if (!Edit<S>(0, [&](S& serie) {
            serie.SetSerieType(Statistic ? dsst_statistic : dsst_normal);
            // A statistic series is switched to the curve drawing if it has a graphic. Going back
            // to normal leaves the draw type as it is.
            if (Statistic && serie.Graphic())
                serie.Graphic()->SetDrawType(dsqdt_Curve);
        }))
        return;
    RefreshClassNameImage();
    FPropKolvex->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kChangeRecalc);
}
