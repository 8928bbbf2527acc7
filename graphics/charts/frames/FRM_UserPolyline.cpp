/*
 * Edits one polyline of a chart design and switches its points between two coordinate systems with
 * the help of the chart above it. SetPropertyClassObject finds that chart, FillEdits asks it
 * whether absolute coordinates may be offered, and AbsoluteClick lets it convert the points. The
 * other controls write their values directly as they change.
 */
#include "graphics/charts/frames/FRM_UserPolyline.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

TKFRM_UserPolyline::TKFRM_UserPolyline(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using Poly = TKClass_UserPolyLine;
    QWidget* panel = FramePanel();
    LBName = MakeFrameLabel(panel, "LBName", GetResMessageColon(2051), 8, 11);
    EDName = MakeFrameEdit(panel, "EDName", 120, 8, 200);
    CBAbs = MakeFrameCheckBox(panel, "CBAbs", MessageText(4640), 8, 36, 312);
    CBClip = MakeFrameCheckBox(panel, "CBClip", MessageText(4641), 8, 58, 312);
    LBFormula = MakeFrameLabel(panel, "LBFormula", GetResMessageColon(6476), 8, 89);
    EDFormula = MakeFrameEdit(panel, "EDFormula", 120, 86, 200);
    LBKomma = MakeFrameLabel(panel, "LBKomma", GetResMessageColon(1226), 8, 116);
    EdKomma = MakeChartFrameSpin(panel, "EdKomma", 120, 113, 60, 0, 5);
    SetDesignSize(330, 140);
    SetPropertyTag(EDName, Poly::PropName);
    SetPropertyTag(CBAbs, Poly::PropAbsoluteCoords);
    SetPropertyTag(EDFormula, Poly::PropFormula);
    SetPropertyTag(EdKomma, Poly::PropDecimals);
    // Only the stored name is trimmed. The edit keeps the text as typed, so a blank between two
    // words can be entered. The caption is refreshed after the name is set.
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<Poly>(208, [&](Poly& poly) {
            poly.SetName(TrimRightText(text));
            RefreshClassName();
        });
    });
    connect(CBAbs, &QAbstractButton::toggled, this, &TKFRM_UserPolyline::AbsoluteClick);
    BindBoolean(CBClip, Poly::PropClipPoly, 201);
    connect(EDFormula, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<Poly>(0, [&](Poly& poly) { poly.SetFormula(TrimRightText(text)); });
    });
    connect(EdKomma, &QLineEdit::textChanged, this, [this] {
        // Text that yields no number writes nothing, so the last valid count stays. Otherwise the
        // value is rounded and then limited before the narrowing cast: 2.5 gives 2, 3.5 gives 4, 9
        // gives 5 and -1 gives 0, where the cast alone would turn -1 into 255.
        const std::optional<double> value = TypedValue(EdKomma);
        if (value)
            Edit<Poly>(0, [&](Poly& poly) { poly.SetDecimals(quint8(std::clamp<qint64>(RoundHalfEven(*value), 0, 5))); });
    });
}

void TKFRM_UserPolyline::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // Looked up before the base call, so that any filling done during binding already uses the
    // chart of the new node.
    FChart = ChartElementAbove(AProperty);
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_UserPolyline::FillEdits()
{
    const auto* poly = PropertyObjectAs<TKClass_UserPolyLine>();
    if (!poly)
        return;
    EDName->SetText(poly->Name());
    const bool allowed = FChart && FChart->AllowAbsoluteDesigns();
    // Without a chart, or where the chart does not allow it, the box is unchecked and disabled
    // whatever the polyline stores.
    CBAbs->setChecked(allowed && poly->AbsoluteCoords());
    CBAbs->setEnabled(allowed);
    CBClip->setChecked(poly->ClipPoly());
    EDFormula->SetText(poly->Formula());
    EdKomma->SetIntValue(poly->Decimals());
}

void TKFRM_UserPolyline::AbsoluteClick(bool Absolute)
{
    // Edit gets 0 here because the body reports 201 itself, once everything is done.
    Edit<TKClass_UserPolyLine>(0, [&](TKClass_UserPolyLine& poly) {
        poly.SetAbsoluteCoords(Absolute);
        // Without a chart or points only the flag changes. Otherwise ReNormierePolyPoints serves
        // the switch to absolute coordinates and NormierePolyPoints the way back; swapping them
        // would convert the points in the wrong direction.
        if (FChart && poly.PolyPoints()) {
            if (Absolute)
                FChart->ReNormierePolyPoints(poly.PolyPoints());
            else
                FChart->NormierePolyPoints(poly.PolyPoints());
        }
        // The nodes are refreshed after the conversion, so they are rebuilt from the converted
        // points.
        poly.TreeViewUI_RefreshChildNodes(true);
        PropertyChange(201);
    });
}
