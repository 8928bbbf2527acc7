/*
 * Builds four property panels for groups and multiple selections. Each constructor creates the
 * controls once inside the frame panel and wires them up; SetupEdits later loads the bound
 * object's values while the in-setup guard is held. The zoom, ungroup, lock and unlock buttons
 * change no object here, they just post a code through PropertyChange. The anchor panel does
 * write: its buttons and check box meet in Apply, which changes the whole selection and then
 * posts. The placement panel holds two nested frames and passes binding and setup on to them.
 */
#include "graphics/document/frames/TKFRM_GroupFrames.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QMetaObject>

namespace TKFRM_GroupFrames_impl {
namespace {

// Message numbers of the captions. They are resolved by MessageText in the constructors, so a
// frame keeps the texts it was built with.
constexpr quint16 kMsgHint = 3095;
constexpr quint16 kMsgZoom = 3099;
constexpr quint16 kMsgUngroup = 1530;
constexpr quint16 kMsgLock = 1531;
constexpr quint16 kMsgUnlock = 1532;
constexpr quint16 kMsgAnchors = 8678;
constexpr quint16 kMsgDynamic = 8693;

// Codes handed to PropertyChange. 254 follows a write already made by Apply; for the other four
// the post is all that the click does here.
constexpr quint16 kCodeAnchors = 254;
constexpr quint16 kCodeUngroup = 261;
constexpr quint16 kCodeLock = 264;
constexpr quint16 kCodeUnlock = 265;
constexpr quint16 kCodeZoom = 290;

constexpr int kFrameImage = 11;
constexpr int kGlyphUngroup = 13;
constexpr int kGlyphLock = 14;
constexpr int kGlyphUnlock = 15;

// The buttons of the nine anchor types in type order, with their glyphs and grid places.
struct TAnchorButton {
    const char* Name;
    int Glyph;
    int Column;
    int Row;
};
// The row index serves as the anchor type, both when a click applies it and when SetupEdits
// compares anchor sets, so rows must not be reordered. The order runs down the columns: SB_Bottom
// has index 5 = 3 * column 1 + row 2.
constexpr TAnchorButton kAnchorButtons[] = {
    {"SB_LeftTop", 188, 0, 0},  {"SB_Left", 185, 0, 1},  {"SB_LeftBottom", 191, 0, 2},
    {"SB_Top", 186, 1, 0},      {"SB_Center", 183, 1, 1}, {"SB_Bottom", 187, 1, 2},
    {"SB_RightTop", 189, 2, 0}, {"SB_Right", 184, 2, 1}, {"SB_RightBottom", 190, 2, 2},
};

// The parent widget owns the button; the caller connects its click. With a height of 24, the tops
// 8, 36 and 64 used below leave 4 units between the buttons.
TKolvexSpeedButton* CommandButton(QWidget* parent, const char* name, int top, int glyph, quint16 caption)
{
    auto* button = new TKolvexSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetGlyphs(glyph);
    button->setText(MessageText(caption));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setGeometry(8, top, 240, 24);
    return button;
}

} // namespace
} // namespace TKFRM_GroupFrames_impl

// ---------------------------------------------------------------------------------------------
// TKFRM_HintDblClickSelect

TKFRM_HintDblClickSelect::TKFRM_HintDblClickSelect(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_GroupFrames_impl;
    SetDesignSize(360, 92);
    Leg1 = new TKolvexImage(FramePanel());
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 8, 16, 16);
    Leg1->SetImageFromImageList(GlobalImageList(kil_PropertyImages), kFrameImage);
    LBHint = new TKolvexLabel(FramePanel());
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(32, 8, 320, 28);
    LBHint->SetCaption(MessageText(kMsgHint));
    // Stays without a caption until SetupEdits has run for a bound object.
    LBAuf = new TKolvexLabel(FramePanel());
    LBAuf->setObjectName(QStringLiteral("LBAuf"));
    LBAuf->SetAutoSize(false);
    LBAuf->setGeometry(32, 38, 320, 16);
    BtZoom = new TKolvexButton(FramePanel());
    BtZoom->setObjectName(QStringLiteral("BtZoom"));
    BtZoom->setText(MessageText(kMsgZoom));
    BtZoom->setGeometry(32, 60, 200, 25);
    connect(BtZoom, &QPushButton::clicked, this, [this] { PropertyChange(kCodeZoom); });
}

void TKFRM_HintDblClickSelect::SetupEdits()
{
    TKFrameSetup setup(this);
    // Starts empty and is shown even if no element is bound, so the layer name of an earlier
    // element does not stay on the label.
    QString layerName;
    if (const auto* element = PropertyObjectAs<TKClass_GraphicElementar>()) {
        // The call needs a layer argument as well; its value is not used afterwards.
        quint8 layer = 0;
        element->GetLayerName(layer, layerName);
    }
    LBAuf->SetCaption(layerName);
}

// ---------------------------------------------------------------------------------------------
// TKFRM_SimpleGroupOptions

TKFRM_SimpleGroupOptions::TKFRM_SimpleGroupOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_GroupFrames_impl;
    SetDesignSize(360, 96);
    BtUngroup = CommandButton(FramePanel(), "BtUngroup", 8, kGlyphUngroup, kMsgUngroup);
    BtLock = CommandButton(FramePanel(), "BtLock", 36, kGlyphLock, kMsgLock);
    BtUnlock = CommandButton(FramePanel(), "BtUnlock", 64, kGlyphUnlock, kMsgUnlock);
    connect(BtUngroup, &QToolButton::clicked, this, [this] { PropertyChange(kCodeUngroup); });
    connect(BtLock, &QToolButton::clicked, this, [this] { PropertyChange(kCodeLock); });
    connect(BtUnlock, &QToolButton::clicked, this, [this] { PropertyChange(kCodeUnlock); });
}

// ---------------------------------------------------------------------------------------------
// TKFRM_SimpleGroupPos

TKFRM_SimpleGroupPos::TKFRM_SimpleGroupPos(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    constexpr int kWidth = 360;
    constexpr int kGap = 10;
    // A provisional height. The final one is set at the end, when the heights of the parts are
    // known.
    SetDesignSize(kWidth, 10);
    int top = 0;
    // The class is looked up at run time by its name. If it is not registered, SubFramePos and
    // Separator stay null and the group options start at top 0.
    if (const TK3PropertyFrameClass positionFrame = FindFrameClassByName(QStringLiteral("TKFRM_BasicRectPos"))) {
        SubFramePos = MakeSubPropertyFrameOf(positionFrame, FramePanel(), this, QStringLiteral("SubFramePos"), 0, 0);
        if (SubFramePos) {
            // The pointer has the base type, so the method is reached by name through Qt's
            // meta-object. The direct connection runs it before the call returns, so the height
            // read next already reflects it.
            QMetaObject::invokeMethod(SubFramePos, "RemovePNAxis", Qt::DirectConnection);
            top = SubFramePos->height();
            Separator = new TKolvexBevel(FramePanel());
            Separator->setObjectName(QStringLiteral("Separator"));
            // The line lies in the middle of the gap: below a position frame 100 high it is placed
            // at 105 and the options follow at 110.
            Separator->PlaceComponent(FramePanel(), 8, top + kGap / 2, kWidth - 16, 2, TKolvexBevel::bsTopLine,
                                      TKolvexBevel::bsLowered, false);
            top += kGap;
        }
    }
    // The cast holds because exactly this class is requested from the factory.
    SubFrameGrp = static_cast<TKFRM_SimpleGroupOptions*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_SimpleGroupOptions>(), FramePanel(), this, QStringLiteral("SubFrameGrp"), 0, top));
    // For example, options 96 high starting at top 110 make the frame 206 high.
    SetDesignSize(kWidth, top + SubFrameGrp->height());
}

// Both sub-frames get the same object and the same handler as this frame, so what they report
// reaches the handler directly. SubFramePos may be null, see the constructor.
void TKFRM_SimpleGroupPos::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (SubFramePos)
        SubFramePos->SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameGrp->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

// Has no values of its own to fill. The sub-frames read the object given to them earlier by
// SetPropertyClassObject, so binding has to come first.
void TKFRM_SimpleGroupPos::SetupEdits()
{
    TKFrameSetup setup(this);
    if (SubFramePos)
        SubFramePos->SetupEdits();
    SubFrameGrp->SetupEdits();
}

// ---------------------------------------------------------------------------------------------
// TKFRM_MultiAnchorsGroup

TKFRM_MultiAnchorsGroup::TKFRM_MultiAnchorsGroup(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_GroupFrames_impl;
    SetDesignSize(360, 136);
    GBAnchors = new TKolvexGroupBox(FramePanel());
    GBAnchors->setObjectName(QStringLiteral("GBAnchors"));
    GBAnchors->setTitle(MessageText(kMsgAnchors));
    GBAnchors->setGeometry(8, 4, 344, 126);
    for (const TAnchorButton& row : kAnchorButtons) {
        auto* button = new TKolvexSpeedButton(GBAnchors);
        button->setObjectName(QString::fromLatin1(row.Name));
        button->SetGlyphs(row.Glyph);
        // The nine buttons share one parent, which makes them one auto-exclusive group: pressing
        // one releases the others.
        button->setCheckable(true);
        button->setAutoExclusive(true);
        // A grid with steps of 28: SB_Bottom (column 1, row 2) lands at 40, 78.
        button->setGeometry(12 + 28 * row.Column, 22 + 28 * row.Row, 24, 24);
        // Taken before the append, so the first button gets type 0 and the ninth type 8.
        const auto type = quint8(AnchorButtons.size());
        // Uses clicked, which setChecked does not emit, so pressing a button in SetupEdits applies
        // nothing.
        connect(button, &QToolButton::clicked, this, [this, type] { Apply(type); });
        AnchorButtons.append(button);
    }
    cbx_dynamic = new TKolvexCheckBox(GBAnchors);
    cbx_dynamic->setObjectName(QStringLiteral("cbx_dynamic"));
    cbx_dynamic->SetCaption(MessageText(kMsgDynamic));
    cbx_dynamic->setGeometry(110, 50, 220, 20);
    // This signal also fires when SetupEdits sets the box; the FInSetup test in Apply stops that
    // case. On a user's click, elements with differing anchor types all take over the type of the
    // first one. Without a first element nothing is applied.
    connect(cbx_dynamic, &QCheckBox::toggled, this, [this] {
        const TKClass_MultiSelectedObjects* selection = Selection();
        const TKClass_GraphicElementar* first = selection ? selection->Element(0) : nullptr;
        if (first && first->Basic())
            Apply(first->Basic()->AnchorType());
    });
}

// Null when nothing is bound or the bound object is not a TKClass_MultiAnchorsGrp; both callers
// that follow the pointer test for that.
TKClass_MultiSelectedObjects* TKFRM_MultiAnchorsGroup::Selection() const
{
    const auto* anchors = PropertyObjectAs<TKClass_MultiAnchorsGrp>();
    return anchors ? anchors->MultiSelection() : nullptr;
}

// Writes type and dynamic flag together, since SetAnchorType takes both, so a type button also
// passes on the current state of the check box. The code is posted after the write, so a receiver
// finds the new anchors.
void TKFRM_MultiAnchorsGroup::Apply(quint8 AnchorType)
{
    using namespace TKFRM_GroupFrames_impl;
    if (FInSetup)
        return;
    TKClass_MultiSelectedObjects* selection = Selection();
    if (!selection)
        return;
    selection->SetAnchorType(TGraphicAnchorType(AnchorType), cbx_dynamic->isChecked());
    PropertyChange(kCodeAnchors);
}

void TKFRM_MultiAnchorsGroup::SetupEdits()
{
    TKFrameSetup setup(this);
    const TKClass_MultiSelectedObjects* selection = Selection();
    const TKClass_GraphicElementar* first = selection ? selection->Element(0) : nullptr;
    const TKClass_GraphicBasic* basic = first ? first->Basic() : nullptr;
    // Without a first element the controls keep what they showed before.
    if (!basic)
        return;
    cbx_dynamic->setChecked(basic->AnchorDynamic());
    // AnchorType reads an unknown value as at_LeftTop; an anchor set of no type presses none.
    const quint8 anchors = basic->Anchors();
    // -1 equals no button index, so an anchor set that matches no type leaves all nine released.
    qsizetype pressed = -1;
    for (qsizetype i = 0; i < AnchorButtons.size(); ++i) {
        if (TKClass_GraphicBasic::AnchorsOfType(TGraphicAnchorType(i)) == anchors)
            pressed = i;
    }
    // Qt does not let the checked button of an auto-exclusive group be unchecked by
    // setChecked(false). The exclusivity is therefore lifted while the states are set; otherwise
    // an old button would stay pressed when none matches.
    for (TKolvexSpeedButton* button : AnchorButtons)
        button->setAutoExclusive(false);
    for (qsizetype i = 0; i < AnchorButtons.size(); ++i)
        AnchorButtons[i]->setChecked(i == pressed);
    // Restored so that later clicks again release the other buttons.
    for (TKolvexSpeedButton* button : AnchorButtons)
        button->setAutoExclusive(true);
}

// Has to run before any of these frames is looked up by its class name.
void RegisterGroupFrames()
{
    RegisterFrameClassName(FrameClassOf<TKFRM_HintDblClickSelect>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SimpleGroupOptions>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SimpleGroupPos>());
    RegisterFrameClassName(FrameClassOf<TKFRM_MultiAnchorsGroup>());
}
