/*
 * Shows and edits the position, size, fix state, anchor and alignment of a graphic element. The
 * property object is the element's basic part; the element itself is found as its parent, and
 * coordinates travel through the ObjPosPoint record of the element's page. The four coordinate
 * edits only display: focusing one opens a dialog, which works on a copy and writes the record
 * back on success. The other controls write straight to the element or its basic part and then
 * report a change code. Handlers return while FInSetup is set, so filling the controls doesn't
 * count as an edit.
 */
#include "graphics/window/frames/FRM_BasicRectPos.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/window/frames/FRM_DLG_BasicRectPos.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QToolButton>

namespace FRM_BasicRectPos_impl {
namespace {

constexpr quint16 kMsgLeft = 1017;
constexpr quint16 kMsgCentre = 1018;
constexpr quint16 kMsgTop = 1020;
constexpr quint16 kMsgWidth = 1050;
constexpr quint16 kMsgHeight = 1051;
constexpr quint16 kMsgRadius = 1246;
constexpr quint16 kMsgAnchorPoint = 3127;
constexpr quint16 kMsgLength = 1363;
constexpr quint16 kMsgXAxis = 1279;
constexpr quint16 kMsgYAxis = 1275;
constexpr quint16 kMsgFixState = 3636;
constexpr quint16 kMsgBothFixed = 3634;
constexpr quint16 kMsgVertFixed = 3632;
constexpr quint16 kMsgHorzFixed = 3633;
constexpr quint16 kMsgNotFixed = 3635;
constexpr quint16 kMsgAnchors = 8678;
constexpr quint16 kMsgHorAlign = 5483;
constexpr quint16 kMsgVerAlign = 5377;
constexpr quint16 kMsgDynamic = 8693;

// Codes passed to PropertyChange. FixClick chooses among three of them: 251 when both directions
// become fixed, 252 when a fully fixed element is released, 253 for the other changes of the fix
// state.
constexpr quint16 kChangePosition = 250;
constexpr quint16 kChangeFix = 251;
constexpr quint16 kChangeRelease = 252;
constexpr quint16 kChangeFixState = 253;
constexpr quint16 kChangeAnchors = 254;
constexpr quint16 kChangeMarkChanged = 293;

// These bits permit movement and scaling in one direction. Adding them frees the direction,
// removing them fixes it.
constexpr quint16 kUnfixV = TKClass_GraphicBasic::gsb_MoveV | TKClass_GraphicBasic::gsb_ScaleV;
constexpr quint16 kUnfixH = TKClass_GraphicBasic::gsb_MoveH | TKClass_GraphicBasic::gsb_ScaleH;

TKolvexSpinEdit* MakeCoordEdit(QWidget* parent, const char* name, int left, int top)
{
    return MakeFrameFloatSpinEdit(parent, name, left, top, 90, 2);
}

QToolButton* MakeToolButton(QWidget* parent, const char* name, int left, int top)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    button->setGeometry(left, top, 24, 24);
    return button;
}

} // namespace
} // namespace FRM_BasicRectPos_impl

// Chooses the four captions by the element's type. A null element fails every cast and gets the
// rectangle captions at the end, so the function can be called without an element.
TKRectPosLabels RectPosLabels(const TKClass_GraphicElementar* Element)
{
    using namespace FRM_BasicRectPos_impl;
    TKRectPosLabels labels;
    const QString colon = QStringLiteral(":");
    if (dynamic_cast<const TKClass_DrawLine*>(Element)) {
        labels.Texts = {QStringLiteral("X1:"), QStringLiteral("Y1:"), QStringLiteral("X2:"), QStringLiteral("Y2:")};
        return labels;
    }
    if (dynamic_cast<const TKClass_DrawText*>(Element)) {
        // One caption covers both X and Y, so the second label is empty and hidden. Its edit stays
        // visible for the Y value.
        labels.Texts = {MessageText(kMsgAnchorPoint) + QStringLiteral("  X / Y:"), QString(),
                        MessageText(kMsgWidth) + colon, MessageText(kMsgHeight) + colon};
        labels.ShowSecond = false;
        return labels;
    }
    const bool circle = dynamic_cast<const TKClass_DrawCircle*>(Element) != nullptr;
    if (circle || dynamic_cast<const TKClass_DrawEllipse*>(Element) || dynamic_cast<const TKClass_DrawSymbol*>(Element)) {
        labels.Texts = {QStringLiteral("X - ") + MessageText(kMsgCentre) + colon,
                        QStringLiteral("Y - ") + MessageText(kMsgCentre) + colon, MessageText(kMsgWidth) + colon,
                        MessageText(kMsgHeight) + colon};
        // A circle has one size value: the third field becomes the radius and the fourth is
        // hidden.
        if (circle) {
            labels.Texts[2] = MessageText(kMsgRadius) + colon;
            labels.ShowFourth = false;
        }
        return labels;
    }
    labels.Texts = {QStringLiteral("X - ") + MessageText(kMsgLeft) + colon,
                    QStringLiteral("Y - ") + MessageText(kMsgTop) + colon, MessageText(kMsgWidth) + colon,
                    MessageText(kMsgHeight) + colon};
    return labels;
}

// Order of the result is X, Y, third and fourth field. The radius of a circle changes both
// extents, so its third field needs scaling in both directions: with horizontal scaling allowed
// and vertical not, an ellipse keeps the third field enabled and a circle doesn't.
std::array<bool, 4> RectPosFieldsEnabled(const TKClass_GraphicElementar* Element, bool BothFixed)
{
    if (!Element || BothFixed)
        return {false, false, false, false};
    const bool circle = dynamic_cast<const TKClass_DrawCircle*>(Element) != nullptr;
    return {Element->CanMoveH(), Element->CanMoveV(),
            circle ? Element->CanScaleH() && Element->CanScaleV() : Element->CanScaleH(), Element->CanScaleV()};
}

TKFRM_BasicRectPos::TKFRM_BasicRectPos(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_BasicRectPos_impl;
    QWidget* panel = FramePanel();
    const char* const labelNames[] = {"LBX1", "LBY1", "LBX2", "LBY2"};
    for (int i = 0; i < 4; ++i)
        LBCoord[i] = MakeFrameLabel(panel, labelNames[i], QString(), 8, 11 + i * 26);
    REX1 = MakeCoordEdit(panel, "REX1", 180, 8);
    REY1 = MakeCoordEdit(panel, "REY1", 180, 34);
    REX2 = MakeCoordEdit(panel, "REX2", 180, 60);
    REY2 = MakeCoordEdit(panel, "REY2", 180, 86);
    for (int field = 1; field <= 4; ++field) {
        // Values are not typed here. The event filter turns focus on one of these edits into a
        // call of EditCoordinates.
        CoordEdit(field)->setReadOnly(true);
        CoordEdit(field)->installEventFilter(this);
    }
    SetPropertyTag(REX1, TKClass_GraphicBasic::PropXPos);
    SetPropertyTag(REY1, TKClass_GraphicBasic::PropYPos);
    SetPropertyTag(REX2, TKClass_GraphicBasic::PropXWide);
    SetPropertyTag(REY2, TKClass_GraphicBasic::PropYWide);

    PNAxis = new TKolvexPanel(panel);
    PNAxis->setObjectName(QStringLiteral("PNAxis"));
    // Starts at 112, one row step of 26 below the last coordinate edit at 86. RemovePNAxis relies
    // on everything below this panel being a direct child of the frame panel with a larger y.
    PNAxis->setGeometry(0, 112, 320, 52);
    LBXAxis = MakeFrameLabel(PNAxis, "LBXAxis", MessageText(kMsgLength) + u' ' + MessageText(kMsgXAxis) + u':', 8, 3);
    LBYAxis = MakeFrameLabel(PNAxis, "LBYAxis", MessageText(kMsgLength) + u' ' + MessageText(kMsgYAxis) + u':', 8, 29);
    REXAxis = MakeCoordEdit(PNAxis, "REXAxis", 180, 0);
    REYAxis = MakeCoordEdit(PNAxis, "REYAxis", 180, 26);
    for (TKolvexSpinEdit* edit : {REXAxis, REYAxis}) {
        edit->SetMinValue(0.5);
        edit->SetMaxValue(100000);
        edit->SetIncrement(1);
        connect(edit, &QLineEdit::textChanged, this, &TKFRM_BasicRectPos::AxisChange);
    }

    const int top = PNAxis->y() + PNAxis->height();
    GBFixed = new TKolvexGroupBox(panel);
    GBFixed->setObjectName(QStringLiteral("GBFixed"));
    GBFixed->setTitle(MessageText(kMsgFixState));
    GBFixed->setGeometry(8, top, 304, 110);
    const auto fixButton = [&](const char* name, quint16 caption, int row) {
        TKolvexRadioButton* button = MakeFrameRadioButton(GBFixed, name, MessageText(caption), 10, 20 + row * 22, 280);
        // Toggled also comes for the button that goes off; only the one going on may start
        // FixClick, or a switch would be applied twice.
        connect(button, &QAbstractButton::toggled, this, [this, button](bool checked) {
            if (checked)
                FixClick(button);
        });
        return button;
    };
    RBNotFixed = fixButton("RBNotFixed", kMsgNotFixed, 0);
    RBVertFixed = fixButton("RBVertFixed", kMsgVertFixed, 1);
    RBHorzFixed = fixButton("RBHorzFixed", kMsgHorzFixed, 2);
    RBBothFixed = fixButton("RBBothFixed", kMsgBothFixed, 3);

    const int anchorTop = GBFixed->y() + GBFixed->height() + 8;
    LBAnchors = MakeFrameLabel(panel, "LBAnchors", MessageText(kMsgAnchors) + u':', 8, anchorTop);
    auto* anchors = new QButtonGroup(this);
    anchors->setExclusive(true);
    for (int i = 0; i < 9; ++i) {
        // Columns left, middle, right; rows top, middle, bottom.
        const int column = i / 3;
        // Index 5, for example, gives column 1 and row 2, the bottom button of the middle column,
        // at x 34 and y anchorTop + 70.
        const int row = i % 3;
        SBAnchors[i] = MakeToolButton(panel, kRectPosAnchorButtons[i].Name, 8 + column * 26, anchorTop + 18 + row * 26);
        anchors->addButton(SBAnchors[i], i);
        // Clicked is not emitted by setChecked, so FillEdits can check an anchor button without
        // starting AnchorClick. The alignment buttons below rely on the same.
        connect(SBAnchors[i], &QAbstractButton::clicked, this, [this, i] { AnchorClick(i); });
    }
    LBHorAlign = MakeFrameLabel(panel, "LBHorAlign", MessageText(kMsgHorAlign) + u':', 104, anchorTop);
    LBVerAlign = MakeFrameLabel(panel, "LBVerAlign", MessageText(kMsgVerAlign) + u':', 104, anchorTop + 44);
    const char* const alignNames[] = {"btn_AlignLeft", "btn_AlignCenterHorizontal", "btn_AlignRight",
                                      "btn_AlignTop", "btn_AlignCenterVertical", "btn_AlignBottom"};
    for (int i = 0; i < KolvexRectPosAlign::ButtonCount; ++i) {
        // The first three buttons form the horizontal row, the last three the vertical one. Index
        // 4 lands at x 130 and y anchorTop + 62.
        const int row = i < 3 ? 0 : 1;
        AlignButtons[i] = MakeToolButton(panel, alignNames[i], 104 + (i % 3) * 26, anchorTop + 18 + row * 44);
        connect(AlignButtons[i], &QAbstractButton::clicked, this,
                [this, i] { AlignClick(KolvexRectPosAlign::TAlignButton(i)); });
    }
    // The anchor grid ends at 18 + 2 * 26 + 24 = 94 below anchorTop, so the check box follows 4
    // pixels under it.
    cbx_dynamic = MakeFrameCheckBox(panel, "cbx_dynamic", MessageText(kMsgDynamic), 8, anchorTop + 98, 300);
    SetPropertyTag(cbx_dynamic, TKClass_GraphicBasic::PropAnchorDynamic);
    connect(cbx_dynamic, &QAbstractButton::toggled, this, &TKFRM_BasicRectPos::DynamicClick);
    SetDesignSize(320, cbx_dynamic->y() + cbx_dynamic->height() + 8);
}

// Fields count from 1, while the arrays of captions and enabled states count from 0. Any number
// other than 1 to 3 gives REY2.
TKolvexSpinEdit* TKFRM_BasicRectPos::CoordEdit(int Field) const
{
    switch (Field) {
    case 1: return REX1;
    case 2: return REY1;
    case 3: return REX2;
    default: return REY2;
    }
}

TKClass_GraphicBasic* TKFRM_BasicRectPos::Basic() const
{
    return PropertyObjectAs<TKClass_GraphicBasic>();
}

TKClass_GraphicPage* TKFRM_BasicRectPos::Page() const
{
    return FElement ? FElement->GetGraphicPage() : nullptr;
}

void TKFRM_BasicRectPos::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Cleared first, so that a property object of another type, or one whose parent is no
    // elementary graphic, leaves no element of an earlier call behind. Most methods here return
    // early when it is null.
    FElement = nullptr;
    if (auto* basic = dynamic_cast<TKClass_GraphicBasic*>(AProperty))
        FElement = dynamic_cast<TKClass_GraphicElementar*>(basic->ParentKolvex);
    if (!FElement || !FElement->POSITION_CanChangeAxisLength())
        RemovePNAxis();
}

// Closes the gap of the axis panel: with its height of 52 the fix group moves from 164 up to 112,
// and the frame becomes 52 lower.
void TKFRM_BasicRectPos::RemovePNAxis()
{
    // A second call must not move the controls up again. isHidden is used because isVisible is
    // also false for a panel whose window has not been shown yet.
    if (PNAxis->isHidden())
        return;
    const int shrink = PNAxis->height();
    PNAxis->hide();
    // Direct children only: the radio buttons lie inside the fix group and move with it. Moving
    // them too would shift them within the group.
    for (QWidget* child : FramePanel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != PNAxis && child->y() >= PNAxis->y())
            child->move(child->x(), child->y() - shrink);
    }
    SetDesignSize(width(), height() - shrink);
}

void TKFRM_BasicRectPos::RefreshPropertyFrameData(qint32 Param)
{
    TKElementPropertyFrame::RefreshPropertyFrameData(Param);
    if (Param == 1)
        SetupEdits();
}

void TKFRM_BasicRectPos::FillEdits()
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic || !FElement)
        return;
    // Comes before ShowCoordinates, which reads the page's ObjPosPoint record. EditCoordinates
    // keeps the same order before it copies the record.
    FElement->SetPosPoint(1, 0, 0, 0);
    ShowCoordinates();
    if (!PNAxis->isHidden()) {
        qint32 xLength = 0;
        qint32 yLength = 0;
        FElement->POSITION_GetAxisLenghts(xLength, yLength);
        REXAxis->SetValue(kFrameUnitPositionCM.Shown(xLength));
        REYAxis->SetValue(kFrameUnitPositionCM.Shown(yLength));
    }
    // Full fixing is tested first, then vertical, then horizontal. An element that isn't fully
    // fixed but can move in neither direction therefore shows as vertically fixed.
    if (FElement->IsFixed())
        RBBothFixed->setChecked(true);
    else if (!FElement->CanMoveV())
        RBVertFixed->setChecked(true);
    else if (!FElement->CanMoveH())
        RBHorzFixed->setChecked(true);
    else
        RBNotFixed->setChecked(true);
    SetLabels();
    // Must follow the choice of the radio button, because it reads RBBothFixed and not the
    // element's fixed state.
    UpdateEnabling();
    cbx_dynamic->setChecked(basic->AnchorDynamic());
    SBAnchors[basic->AnchorType()]->setChecked(true);
    UpdateAlignButtons();
}

void TKFRM_BasicRectPos::FillHelpValues()
{
    REX1->SetValue(1.0);
    REY1->SetValue(1.0);
    REX2->SetValue(5.0);
    REY2->SetValue(3.0);
    RBNotFixed->setChecked(true);
    SBAnchors[0]->setChecked(true);
}

void TKFRM_BasicRectPos::ShowCoordinates()
{
    const TKClass_GraphicPage* page = Page();
    if (!page)
        return;
    TKFrameSetup setup(this);
    const TKL_ObjPKoord& record = page->ObjPosPoint;
    REX1->SetValue(kFrameUnitPositionCM.Shown(record.ObjPointX1));
    REY1->SetValue(kFrameUnitPositionCM.Shown(record.ObjPointY1));
    REX2->SetValue(kFrameUnitPositionCM.Shown(record.ObjPointX2));
    REY2->SetValue(kFrameUnitPositionCM.Shown(record.ObjPointY2));
}

void TKFRM_BasicRectPos::SetLabels()
{
    const TKRectPosLabels labels = RectPosLabels(FElement);
    for (int i = 0; i < 4; ++i)
        LBCoord[i]->SetCaption(labels.Texts[i]);
    LBCoord[1]->setVisible(labels.ShowSecond);
    // Label and edit of the fourth field go together, unlike the second field, where only the
    // label is hidden.
    LBCoord[3]->setVisible(labels.ShowFourth);
    REY2->setVisible(labels.ShowFourth);
}

void TKFRM_BasicRectPos::UpdateEnabling()
{
    // With RBBothFixed checked all six edits are disabled. The axis lengths follow the third and
    // fourth field, so they depend on scaling and not on movement.
    const std::array<bool, 4> enabled = RectPosFieldsEnabled(FElement, RBBothFixed->isChecked());
    for (int field = 1; field <= 4; ++field)
        CoordEdit(field)->setEnabled(enabled[field - 1]);
    REXAxis->setEnabled(enabled[2]);
    REYAxis->setEnabled(enabled[3]);
}

void TKFRM_BasicRectPos::UpdateAlignButtons()
{
    const TKClass_GraphicBasic* basic = Basic();
    // Without a basic part both arrays are value-initialised to false, so the buttons are disabled
    // and up.
    const std::array<bool, KolvexRectPosAlign::ButtonCount> offered =
        basic ? KolvexRectPosAlign::OfferedButtons(basic->Anchors(), basic->AnchorDynamic())
              : std::array<bool, KolvexRectPosAlign::ButtonCount>{};
    const std::array<bool, KolvexRectPosAlign::ButtonCount> down =
        basic ? KolvexRectPosAlign::DownButtons(basic->CoordinateOrigin())
              : std::array<bool, KolvexRectPosAlign::ButtonCount>{};
    const bool dynamic = basic && basic->AnchorDynamic();
    TKFrameSetup setup(this);
    for (int i = 0; i < KolvexRectPosAlign::ButtonCount; ++i) {
        AlignButtons[i]->setEnabled(offered[i]);
        // With a dynamic anchor only the enabling is updated; the buttons keep the checked state
        // they had.
        if (!dynamic)
            AlignButtons[i]->setChecked(down[i]);
    }
}

// Opens the coordinate dialog when one of the four edits gets the focus. FDialogOpen holds this
// off while the dialog runs, and the event is still passed on to the base class.
bool TKFRM_BasicRectPos::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && !FInSetup && !FDialogOpen) {
        for (int field = 1; field <= 4; ++field) {
            if (watched == CoordEdit(field)) {
                // After the focus change has settled: the dialog runs its own loop.
                QTimer::singleShot(0, this, [this, field] { EditCoordinates(field); });
                break;
            }
        }
    }
    return TKElementPropertyFrame::eventFilter(watched, event);
}

void TKFRM_BasicRectPos::EditCoordinates(int Field)
{
    using namespace FRM_BasicRectPos_impl;
    TKClass_GraphicPage* page = Page();
    // FDialogOpen is tested again because calls can queue up: if the focus passes over REX1 to
    // REY1 before the timers run, the second call arrives while the first one's dialog is open and
    // ends here.
    if (FDialogOpen || !FElement || !page)
        return;
    FDialogOpen = true;
    FElement->SetPosPoint(1, 0, 0, 0);
    TKL_ObjPKoord& record = page->ObjPosPoint;
    // The dialog gets a copy, so the page's record keeps its values unless the dialog returns
    // true.
    std::array<qint32, 4> values{record.ObjPointX1, record.ObjPointY1, record.ObjPointX2, record.ObjPointY2};
    const QPoint at = LBCoord[0]->mapToGlobal(QPoint(0, 0));
    if (ExecuteBasicRectPosDialog(this, page, FElement, at, Field, values)) {
        record.ObjPointX1 = values[0];
        record.ObjPointY1 = values[1];
        record.ObjPointX2 = values[2];
        record.ObjPointY2 = values[3];
        ShowCoordinates();
        // Reported only after the record holds the new values. This method doesn't write the
        // position to the element itself.
        PropertyChange(kChangePosition);
    }
    FDialogOpen = false;
    // Moves the focus off the coordinate edit, as each new focus on it opens the dialog again.
    SetFocusToTreeView();
}

void TKFRM_BasicRectPos::AxisChange()
{
    using namespace FRM_BasicRectPos_impl;
    const std::optional<double> x = TypedValue(REXAxis);
    const std::optional<double> y = TypedValue(REYAxis);
    // One call sets both lengths, so both edits must hold a value. While either has none, the
    // element keeps its lengths.
    if (FInSetup || !FElement || !x || !y)
        return;
    FElement->POSITION_SetAxisLenghts(qint32(kFrameUnitPositionCM.Stored(*x)), qint32(kFrameUnitPositionCM.Stored(*y)));
    PropertyChange(kChangePosition);
}

// Turns the chosen radio button into style bits and a change code. For RBNotFixed a fully fixed
// element is left as it is here and only code 252 is reported; otherwise the four bits are added
// directly.
void TKFRM_BasicRectPos::FixClick(TKolvexRadioButton* button)
{
    using namespace FRM_BasicRectPos_impl;
    if (FInSetup || !FElement)
        return;
    quint16 code = kChangeFixState;
    if (button == RBNotFixed) {
        if (FElement->IsFixed()) {
            code = kChangeRelease;
        } else {
            FElement->AddStyle(kUnfixV | kUnfixH);
        }
    } else if (button == RBBothFixed) {
        FElement->AddStyle(kUnfixV | kUnfixH);
        code = kChangeFix;
    } else {
        // Full fixing has to go first, since the element is now to be fixed in one direction only.
        if (FElement->IsFixed())
            FElement->RemoveStyle(TKClass_GraphicBasic::gsb_Fixed);
        const bool vertical = button == RBVertFixed;
        // RBVertFixed, for example, removes the vertical move and scale bits and adds the
        // horizontal ones, so the element can still be moved and scaled sideways.
        FElement->RemoveStyle(vertical ? kUnfixV : kUnfixH);
        FElement->AddStyle(vertical ? kUnfixH : kUnfixV);
    }
    PropertyChange(code);
    UpdateEnabling();
}

void TKFRM_BasicRectPos::AnchorClick(int index)
{
    using namespace FRM_BasicRectPos_impl;
    TKClass_GraphicBasic* basic = Basic();
    if (FInSetup || !basic)
        return;
    basic->SetAnchorType(TGraphicAnchorType(kRectPosAnchorButtons[index].AnchorType));
    // Goes out with the new anchor type while the old origin is still set. The origin is reset
    // afterwards and before UpdateAlignButtons, which reads it.
    PropertyChange(kChangeAnchors);
    basic->SetCoordinateOrigin(TKClass_GraphicBasic::OriginNone);
    UpdateAlignButtons();
}

void TKFRM_BasicRectPos::AlignClick(KolvexRectPosAlign::TAlignButton button)
{
    using namespace FRM_BasicRectPos_impl;
    TKClass_GraphicBasic* basic = Basic();
    if (FInSetup || !basic)
        return;
    // Taken from the stored origin and not from the button: a checkable button has already
    // switched its own state when clicked arrives.
    const bool wasDown = KolvexRectPosAlign::DownButtons(basic->CoordinateOrigin())[button];
    basic->SetCoordinateOrigin(
        KolvexRectPosAlign::OriginAfterClick(button, wasDown, basic->Anchors(), basic->CoordinateOrigin()));
    // Sets the buttons from the new origin. They are in no exclusive group, so a button that is no
    // longer chosen would otherwise stay down.
    UpdateAlignButtons();
    // The origin changes no drawing; the document is marked changed.
    PropertyChange(kChangeMarkChanged);
}

void TKFRM_BasicRectPos::DynamicClick()
{
    using namespace FRM_BasicRectPos_impl;
    TKClass_GraphicBasic* basic = Basic();
    if (FInSetup || !basic)
        return;
    basic->SetAnchorDynamic(cbx_dynamic->isChecked());
    // Needs the new dynamic state already stored, because it decides which buttons are offered and
    // whether their checked states are updated.
    UpdateAlignButtons();
    PropertyChange(kChangeMarkChanged);
}
