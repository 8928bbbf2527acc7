/*
 * Lets the user choose between bar and pie charts with two radio buttons, each beside an icon.
 * FillEdits checks the button for the stored kind, and TypeClick stores a new choice. A change of
 * kind also alters the child nodes and the node image, so TypeClick refreshes the tree as part of
 * the edit.
 */
#include "graphics/charts/frames/FRM_KDSingleCharts.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDSingleCharts_impl {
namespace {

// Positions of the two icons in the property image list.
constexpr int kBarImage = 262;
constexpr int kPieImage = 261;

// The icon becomes a child of the given parent, which deletes it. Its top is set one pixel below
// that of the radio button beside it.
TKolvexImage* MakeIcon(QWidget* parent, const char* name, int top, int image)
{
    auto* icon = new TKolvexImage(parent);
    icon->setObjectName(QString::fromLatin1(name));
    icon->setGeometry(10, top, 16, 16);
    icon->SetImageFromImageList(GlobalImageList(kil_PropertyImages), image);
    return icon;
}

} // namespace
} // namespace FRM_KDSingleCharts_impl

TKFRM_KDSingleCharts::TKFRM_KDSingleCharts(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDSingleCharts_impl;
    GBType = new TKolvexGroupBox(FramePanel());
    GBType->setObjectName(QStringLiteral("GBType"));
    GBType->setGeometry(8, 4, 312, 70);
    IMBar = MakeIcon(GBType, "IMBar", 21, kBarImage);
    RBBar = MakeFrameRadioButton(GBType, "RBBar", MessageText(1290), 32, 20, 260);
    IMPie = MakeIcon(GBType, "IMPie", 45, kPieImage);
    RBPie = MakeFrameRadioButton(GBType, "RBPie", MessageText(1007), 32, 44, 260);
    MakeFrameButtonGroup(this, {RBBar, RBPie});
    SetDesignSize(330, 80);
    SetPropertyTag(RBBar, TKClass_KDSingleCharts::PropChartType);
    SetPropertyTag(RBPie, TKClass_KDSingleCharts::PropChartType);
    // One handler for the pair: the bar button says which kind it is.
    connect(RBBar, &QAbstractButton::toggled, this, &TKFRM_KDSingleCharts::TypeClick);
}

void TKFRM_KDSingleCharts::FillEdits()
{
    // Any kind other than kdbar is shown as pie.
    if (const auto* charts = PropertyObjectAs<TKClass_KDSingleCharts>())
        (charts->GetChartType() == kdbar ? RBBar : RBPie)->setChecked(true);
}

void TKFRM_KDSingleCharts::FillHelpValues()
{
    RBPie->setChecked(true);
}

void TKFRM_KDSingleCharts::TypeClick()
{
    // Edit gets code 0 because 201 is posted inside. The kind must be set first: the child nodes
    // and the image refreshed afterwards depend on it.
    Edit<TKClass_KDSingleCharts>(0, [&](TKClass_KDSingleCharts& charts) {
        // RBBar's signal comes both when it is checked and when it is cleared, so its present
        // state decides.
        charts.SetChartType(RBBar->isChecked() ? kdbar : kdpie);
        PropertyChange(201);
        charts.TreeViewUI_RefreshChildNodes(true);
        RefreshClassImage();
    });
}
