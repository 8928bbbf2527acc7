/*
 * Lets the user choose between a layer query file and a single condition, each radio button having
 * a wrapped hint below it. SetupEdits shows the stored type and SetHelpCtrlClassMode a fixed
 * choice; a button that turns on writes its type through the shared choose lambda.
 */
#include "graphics/logs/frames/TKFRM_LogLayerQuery.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_LogLayerQuery_impl {
namespace {

constexpr quint16 kMsgQueryFile = 3145;
constexpr quint16 kMsgQueryFileHint = 3146;
constexpr quint16 kMsgSingleQuery = 4567;
constexpr quint16 kMsgSingleQueryHint = 3147;
constexpr quint16 kCodeQueryType = 203;

TKolvexLabel* MakeHint(QWidget* parent, const char* name, quint16 text, int top)
{
    TKolvexLabel* label = MakeFrameLabel(parent, name, MessageText(text), 28, top);
    label->setWordWrap(true);
    // Fixes the hint at 284 by 32, so wrapped text does not move what is below: the first hint
    // ends at 28 + 32 = 60, and the next button starts at 62.
    label->setGeometry(28, top, 284, 32);
    return label;
}

} // namespace
} // namespace TKFRM_LogLayerQuery_impl

TKFRM_LogLayerQuery::TKFRM_LogLayerQuery(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogLayerQuery_impl;
    SetDesignSize(320, 110);
    QWidget* panel = FramePanel();
    RBOperation = MakeFrameRadioButton(panel, "RBOperation", MessageText(kMsgQueryFile), 8, 8, 300);
    LBOperation = MakeHint(panel, "LBOperation", kMsgQueryFileHint, 28);
    RBSingleQuery = MakeFrameRadioButton(panel, "RBSingleQuery", MessageText(kMsgSingleQuery), 8, 62, 300);
    LBSingleQuery = MakeHint(panel, "LBSingleQuery", kMsgSingleQueryHint, 82);
    MakeFrameButtonGroup(this, {RBOperation, RBSingleQuery});
    SetPropertyTag(RBOperation, TKClass_LogLayerQuery::PropLayerQueryType);
    SetPropertyTag(RBSingleQuery, TKClass_LogLayerQuery::PropLayerQueryType);
    // The handlers copy this local lambda, since they run long after the constructor has returned.
    const auto choose = [this](TLayerQueryType Type) {
        EditTree<TKClass_LogLayerQuery>(kCodeQueryType,
                                        [Type](TKClass_LogLayerQuery& query) { query.SetLayerQueryType(Type); });
    };
    connect(RBOperation, &QAbstractButton::toggled, this, [choose](bool on) {
        if (on)
            choose(dloglqt_operation);
    });
    connect(RBSingleQuery, &QAbstractButton::toggled, this, [choose](bool on) {
        if (on)
            choose(dloglqt_singlequery);
    });
}

void TKFRM_LogLayerQuery::SetupEdits()
{
    // Named so that it lasts until the method returns and spans both setChecked calls, which can
    // fire the toggled handlers.
    const TKFrameSetup setup(this);
    const auto* query = PropertyObjectAs<TKClass_LogLayerQuery>();
    // Without a matching object, single is false and RBOperation is checked.
    const bool single = query && query->LayerQueryType() == dloglqt_singlequery;
    RBSingleQuery->setChecked(single);
    RBOperation->setChecked(!single);
}

void TKFRM_LogLayerQuery::SetHelpCtrlClassMode(quint8)
{
    const TKFrameSetup setup(this);
    RBOperation->setChecked(true);
}
