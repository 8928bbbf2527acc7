/*
 * Connects seven check boxes in three groups to the boolean drawing options of a groundwater
 * column. The constructor lays out the groups and uses one local helper to tie each box to its
 * property tag, change code and setter. FillEdits reads the same options back. The boxes are
 * independent: none enables or disables another.
 */
#include "graphics/logs/frames/TKFRM_GWaterGraphicOptions.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_DrawGWater.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace TKFRM_GWaterGraphicOptions_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangePicture = 203;

// Left edge and width are the same for all groups; only top and height vary, so the groups form
// one column.
TKolvexGroupBox* MakeGroup(QWidget* parent, const char* name, quint16 caption, int top, int height)
{
    auto* group = new TKolvexGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setTitle(MessageText(caption));
    group->setGeometry(8, top, 300, height);
    return group;
}

} // namespace
} // namespace TKFRM_GWaterGraphicOptions_impl

TKFRM_GWaterGraphicOptions::TKFRM_GWaterGraphicOptions(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_GWaterGraphicOptions_impl;
    // The groups stack with gaps of 6: 8 + 66 + 6 = 80, then 80 + 87 + 6 = 173. The last ends at
    // 239, and 8 more give the design height of 247. A changed height moves all that follows.
    TKolvexGroupBox* symbol = MakeGroup(FramePanel(), "GBSymbol", 1061, 8, 66);
    // The boxes are children of the group, so their positions count from its corner; rows are 21
    // pixels apart.
    CBSymbol = MakeFrameCheckBox(symbol, "CBSymbol", MessageText(4696), 8, 20, 280);
    CBSymDic = MakeFrameCheckBox(symbol, "CBSymDic", MessageText(1185), 8, 41, 280);
    TKolvexGroupBox* ticks = MakeGroup(FramePanel(), "GBTicks", 1167, 80, 87);
    CBTicks = MakeFrameCheckBox(ticks, "CBTicks", MessageText(1207), 8, 20, 280);
    CBTicksDic = MakeFrameCheckBox(ticks, "CBTicksDic", MessageText(1185), 8, 41, 280);
    cbx_DrawToLeft = MakeFrameCheckBox(ticks, "cbx_DrawToLeft", MessageText(5315), 8, 62, 280);
    TKolvexGroupBox* text = MakeGroup(FramePanel(), "GBText", 1118, 173, 66);
    CBTxtDic = MakeFrameCheckBox(text, "CBTxtDic", MessageText(1185), 8, 20, 280);
    CBAutoXWide = MakeFrameCheckBox(text, "CBAutoXWide", MessageText(1402), 8, 41, 280);
    // The setter is passed as a member function pointer, so a new option needs one line below and
    // no handler of its own.
    const auto check = [this](TKolvexCheckBox* box, quint8 prop, quint16 code,
                              void (TKClass_GWaterGraphicOptions::*set)(bool)) {
        SetPropertyTag(box, prop);
        // code and set are captured by value because the signal comes long after the constructor
        // has returned. The inner lambda may use references, as it is only meant for the duration
        // of the Edit call.
        connect(box, &QAbstractButton::toggled, this, [this, code, set](bool on) {
            Edit<TKClass_GWaterGraphicOptions>(code, [&](TKClass_GWaterGraphicOptions& options) { (options.*set)(on); });
        });
    };
    using O = TKClass_GWaterGraphicOptions;
    check(CBSymbol, O::PropDrawSymbol, kChangeRedraw, &O::SetDrawSymbol);
    check(CBSymDic, O::PropSymbolColorFromDictionary, kChangeRedraw, &O::SetSymbolColorFromDictionary);
    check(CBTicks, O::PropDrawTicks, kChangeRedraw, &O::SetDrawTicks);
    check(CBTicksDic, O::PropTickColorFromDictionary, kChangeRedraw, &O::SetTickColorFromDictionary);
    // Like CBAutoXWide below, this box reports the picture code; the other five ask only for a
    // redraw.
    check(cbx_DrawToLeft, O::PropDrawToLeft, kChangePicture, &O::SetDrawToLeft);
    check(CBTxtDic, O::PropTextColorFromDictionary, kChangeRedraw, &O::SetTextColorFromDictionary);
    check(CBAutoXWide, O::PropAutoXWide, kChangePicture, &O::SetAutoXWide);
    SetDesignSize(320, 247);
}

void TKFRM_GWaterGraphicOptions::FillEdits()
{
    const auto* options = PropertyObjectAs<TKClass_GWaterGraphicOptions>();
    // With no object, or one of another class, the boxes keep what they showed before.
    if (!options)
        return;
    CBSymbol->setChecked(options->DrawSymbol());
    CBSymDic->setChecked(options->SymbolColorFromDictionary());
    CBTicks->setChecked(options->DrawTicks());
    CBTicksDic->setChecked(options->TickColorFromDictionary());
    cbx_DrawToLeft->setChecked(options->DrawToLeft());
    CBTxtDic->setChecked(options->TextColorFromDictionary());
    CBAutoXWide->setChecked(options->AutoXWide());
}

// Ticks two boxes for the sample and leaves the other five as they are.
void TKFRM_GWaterGraphicOptions::FillHelpValues()
{
    CBTicks->setChecked(true);
    CBAutoXWide->setChecked(true);
}
