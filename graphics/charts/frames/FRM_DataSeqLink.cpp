/*
 * Edits a TKClass_DataSeqLink in one of two layouts that share the same controls. FillEdits asks
 * the owning graphic whether the link is a band and lets ArrangeFor choose captions and
 * visibility; UpdateEnabled then greys out whatever depends on CBUseLink. User changes go through
 * Edit to the link, and both check boxes also refresh the child nodes of the tree.
 */
#include "graphics/charts/frames/FRM_DataSeqLink.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

#include <cmath>

namespace FRM_DataSeqLink_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 203;
constexpr quint16 kMsgConnect = 2357;
constexpr quint16 kMsgDrawBand = 4576;
constexpr quint16 kMsgBandBoundary = 4577;

} // namespace
} // namespace FRM_DataSeqLink_impl

TKFRM_DataSeqLink::TKFRM_DataSeqLink(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqLink_impl;
    using L = TKClass_DataSeqLink;
    CBUseLink = MakeFrameCheckBox(FramePanel(), "CBUseLink", MessageText(kMsgConnect), 8, 8, 300);
    // Occupies nearly the same place as CBDrawValues, so ArrangeFor shows only one of them at a
    // time.
    LBBand = MakeFrameLabel(FramePanel(), "LBBand", MessageText(kMsgBandBoundary), 24, 34);
    LBBand->hide();
    CBDrawValues = MakeFrameCheckBox(FramePanel(), "CBDrawValues", MessageText(3172), 24, 32, 286);
    LBDecimals = MakeFrameLabel(FramePanel(), "LBDecimals", GetResMessageColon(1226), 24, 58);
    EDDecimals = MakeChartFrameSpin(FramePanel(), "EDDecimals", 200, 55, 60, 0, 5);

    SetPropertyTag(CBUseLink, L::PropUseLink);
    connect(CBUseLink, &QAbstractButton::toggled, this, [this](bool on) {
        // The dependent controls follow only when the edit was accepted; FillEdits and
        // FillHelpValues call UpdateEnabled themselves.
        if (Edit<L>(kChangeRecalc, [&](L& link) {
                link.SetUseLink(on);
                link.TreeViewUI_RefreshChildNodes(true);
            }))
            UpdateEnabled();
    });
    SetPropertyTag(CBDrawValues, L::PropDrawValues);
    connect(CBDrawValues, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<L>(kChangeRedraw, [&](L& link) {
            link.SetDrawValues(on);
            link.TreeViewUI_RefreshChildNodes(true);
        });
    });
    SetPropertyTag(EDDecimals, L::PropAnzahlKomma);
    OnSpinValue(this, EDDecimals, [this](double value) {
        Edit<L>(kChangeRedraw, [&](L& link) { link.SetAnzahlKomma(quint8(std::lround(value))); });
    });
    SetDesignSize(320, 84);
}

void TKFRM_DataSeqLink::FillEdits()
{
    const auto* link = PropertyObjectAs<TKClass_DataSeqLink>();
    if (!link)
        return;
    // Without a graphic the link is shown as a plain connection.
    const TKClass_DataSeqGraphic* graphic = DataSeqGraphicOf(link);
    ArrangeFor(graphic && graphic->LinkAsBand());
    CBUseLink->setChecked(link->UseLink());
    CBDrawValues->setChecked(link->DrawValues());
    EDDecimals->SetIntValue(link->AnzahlKomma());
    // Needed explicitly, because setChecked emits no signal when the box already has that state.
    UpdateEnabled();
}

void TKFRM_DataSeqLink::FillHelpValues()
{
    ArrangeFor(false);
    CBUseLink->setChecked(true);
    CBDrawValues->setChecked(true);
    EDDecimals->SetIntValue(2);
    UpdateEnabled();
}

// Visibility belongs to this method and the enabled state to UpdateEnabled, so either can run
// without undoing the other.
void TKFRM_DataSeqLink::ArrangeFor(bool Band)
{
    using namespace FRM_DataSeqLink_impl;
    CBUseLink->setText(MessageText(Band ? kMsgDrawBand : kMsgConnect));
    LBBand->setVisible(Band);
    CBDrawValues->setVisible(!Band);
    LBDecimals->setVisible(!Band);
    EDDecimals->setVisible(!Band);
}

void TKFRM_DataSeqLink::UpdateEnabled()
{
    const bool link = CBUseLink->isChecked();
    LBBand->setEnabled(link);
    CBDrawValues->setEnabled(link);
    LBDecimals->setEnabled(link);
    EDDecimals->setEnabled(link);
}
