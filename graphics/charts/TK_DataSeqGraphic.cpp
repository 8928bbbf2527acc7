// STORED FORMAT: the drawing settings of a data-sequence series. A change needs a round-trip
// test.
#include "graphics/charts/TK_DataSeqGraphic.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/charts/KolvexChartTexts.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"

namespace TK_DataSeqGraphic_impl {
namespace {

// Several of these numbers are alternatives for one class: curve or bar chart for the curve,
// values or table for the table. The draw type of the enclosing drawing decides which one is
// shown.
constexpr quint16 kMsgDrawingType = 1152;
constexpr quint16 kMsgCurve = 1289;
constexpr quint16 kMsgBarChart = 1290;
constexpr quint16 kMsgValues = 4216;
constexpr quint16 kMsgTable = 1173;
constexpr quint16 kMsgDrawBand = 4576;
// Style and colour go together into SetBrushSign when a curve gets a new fill; a fill that already
// exists is not changed by them.
constexpr quint16 kCurveBrushStyle = 17;
constexpr qint32 kCurveSignColor = 65535;

// The draw type of the drawing a part belongs to; bars (the default) outside one.
TDataSeqDrawType drawTypeOf(const TK_Kolvex* part)
{
    const TKClass_DataSeqGraphic* graphic = DataSeqGraphicOf(part);
    // The fallback decides what a detached curve is called: without a drawing it takes the bar
    // chart name and image.
    return graphic ? graphic->DrawType() : dsqdt_bar;
}

bool inSymbolDrawing(const TK_Kolvex* part)
{
    const TKClass_DataSeqGraphic* graphic = DataSeqGraphicOf(part);
    // Without a drawing the result is false, so a detached table or link takes the texts and
    // images of the non-symbol case.
    return graphic && graphic->IsSymbolDrawing();
}

} // namespace
} // namespace TK_DataSeqGraphic_impl

// Looks exactly one level up and does not climb further, unlike DataSeqOf. It works for direct
// children of the drawing such as the curve, table or link. For the curve legend, whose parent is
// the curve, it finds no drawing.
const TKClass_DataSeqGraphic* DataSeqGraphicOf(const TK_Kolvex* part)
{
    return part ? ObjectAs<TKClass_DataSeqGraphic>(part->ParentKolvex) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqCurveLegend

void TKClass_DataSeqCurveLegend::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseLegend);
    InitProperty(ClassOf<TK_PropertyString>(), PropChartName);
    // A new legend starts at series 1, not 0. As with the other defaults in this file, a false
    // return from InitProperty leaves the present value alone.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropChartSerie))
        SetChartSerie(1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropColorLegendType))
        SetColorLegendType(tclt_chart);
    InitProperty(ClassOf<TK_PropertyString>(), PropDataSequenceParam);
}

TK_Kolvex* TKClass_DataSeqCurveLegend::GetFrameInfoHandler()
{
    // Passes on the enclosing graphic element instead of the legend itself.
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqCurve

void TKClass_DataSeqCurve::InitProperties()
{
    using namespace TK_DataSeqGraphic_impl;
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCloseToAxis))
        SetCloseToAxis(true);
    // The fill is used without a null test, which relies on a true return meaning that the child
    // now exists. Outside this branch the methods test SignOutLine() first.
    if (InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine))
        SignOutLine()->SetBrushSign(kCurveBrushStyle, kCurveSignColor);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCutCurve);
    // The distance gets 1 although the CutCurve flag above gets no default, so a distance is ready
    // when cutting is switched on.
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropCutCurveDistance))
        SetCutCurveDistance(1);
    InitKolvexClass(ClassOf<TKClass_DataSeqCurveLegend>(), ObjCurveLegend);
}

void TKClass_DataSeqCurve::InitHelpClassID()
{
    // The fill, its sign and its outline are general drawing classes that do not know they belong
    // to a curve. The help ids are therefore handed down from here, level by level, and a missing
    // part is skipped together with its own children.
    FHelpClassID = 1476;
    TKClass_SignOutLine* fill = SignOutLine();
    if (!fill)
        return;
    if (TKClass_GraphicSign* sign = fill->Sign()) {
        sign->SetHelpClassID(1460);
        if (sign->SignDefs())
            sign->SignDefs()->SetHelpClassID(1462);
        if (sign->Colors())
            sign->Colors()->SetHelpClassID(1464);
    }
    // Stands outside the sign's block, so the outline gets its id even when the fill has no sign.
    if (fill->OutLine())
        fill->OutLine()->SetHelpClassID(1466);
}

TKClass_SignOutLine* TKClass_DataSeqCurve::SignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjSignOutLine);
}

TKClass_DataSeqCurveLegend* TKClass_DataSeqCurve::CurveLegend() const
{
    return GetObjectAs<TKClass_DataSeqCurveLegend>(ObjCurveLegend);
}

QString TKClass_DataSeqCurve::UserClassName() const
{
    using namespace TK_DataSeqGraphic_impl;
    // One class serves both forms. dsqdt_Curve and dsqdt_CurveSymbols give the curve name,
    // dsqdt_bar and a missing drawing the bar chart name.
    return MessageText(drawTypeOf(this) == dsqdt_bar ? kMsgBarChart : kMsgCurve);
}

qint32 TKClass_DataSeqCurve::ClassImageIndex() const
{
    // Must use the same test as UserClassName, or the tree would show the name of one form beside
    // the image of the other.
    return TK_DataSeqGraphic_impl::drawTypeOf(this) == dsqdt_bar ? 315 : 65;
}

void TKClass_DataSeqCurve::TreeViewUI_CreateChildNodes()
{
    // The fill itself gets no node; its sign and outline are added directly below the curve.
    // Without a fill the curve has no children.
    TKClass_SignOutLine* fill = SignOutLine();
    if (!fill)
        return;
    const TKClass_DataSeqCurveLegend* legend = CurveLegend();
    // With UseLegend on, the sign is left out and just the outline remains. A missing legend
    // counts as switched off, so the sign is then shown.
    if (!(legend && legend->UseLegend()) && fill->Sign())
        TreeViewUI_AddChildClass(fill->Sign());
    if (fill->OutLine())
        TreeViewUI_AddChildClass(fill->OutLine());
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqTable

void TKClass_DataSeqTable::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawValues);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseNullValues);
    InitProperty(ClassOf<TK_PropertyByte>(), PropInterpretValues);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjZwischenlinie);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropTextOffsetX);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropTextOffsetY);
    InitProperty(ClassOf<TK_PropertyByte>(), PropVerticalTextAlign);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseDecimals);
    // The 2 is set independently of UseDecimals, which gets no default here.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
    InitProperty(ClassOf<TK_PropertyString>(), PropOptionalMacro);
}

void TKClass_DataSeqTable::InitHelpClassID()
{
    FHelpClassID = 1601;
}

TKClass_Font* TKClass_DataSeqTable::Schriftart() const
{
    return GetObjectAs<TKClass_Font>(ObjSchriftart);
}

TKClass_Line* TKClass_DataSeqTable::Zwischenlinie() const
{
    return GetObjectAs<TKClass_Line>(ObjZwischenlinie);
}

QString TKClass_DataSeqTable::UserClassName() const
{
    using namespace TK_DataSeqGraphic_impl;
    // In a symbol drawing the table goes by the name for values, otherwise by the name for a
    // table. The image, the help id and the frame class below switch on the same test and should
    // stay in step with it.
    return MessageText(inSymbolDrawing(this) ? kMsgValues : kMsgTable);
}

qint32 TKClass_DataSeqTable::ClassImageIndex() const
{
    return TK_DataSeqGraphic_impl::inSymbolDrawing(this) ? 21 : 64;
}

bool TKClass_DataSeqTable::OptionalMacroAllowed() const
{
    // Climbs from the table to its drawing, then to the series, then to the parameter. A step that
    // fails passes null on to the next, so a table outside a series ends with false. A parameter
    // that comes neither from a measurement nor from a query gives false as well.
    const TKClass_DataSeqGraphic* graphic = DataSeqGraphicOf(this);
    const TKClass_DataSeqSerie* serie = graphic ? ObjectAs<TKClass_DataSeqSerie>(graphic->ParentKolvex) : nullptr;
    const TKClass_DataSeqParam* param = serie ? serie->ParamDef() : nullptr;
    return param && (param->ParamFromMeasurement() || param->ParamFromQuery());
}

qint32 TKClass_DataSeqTable::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    // Asked on each call because the draw type can change after InitHelpClassID has set the
    // object's own id. The fixed id wins in a symbol drawing whatever referenceObject is.
    if (TK_DataSeqGraphic_impl::inSymbolDrawing(this))
        return 4127;
    return TK_Kolvex::GetHelpClassID(referenceObject);
}

TK_KolvexClass TKClass_DataSeqTable::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // A symbol drawing edits the same table object through a different frame; for the other draw
    // types the inherited choice stands.
    if (TK_DataSeqGraphic_impl::inSymbolDrawing(this))
        return ClassOf<TKFrame_DataSeqSingleValues>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

TK_Kolvex* TKClass_DataSeqTable::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqPeakValues

void TKClass_DataSeqPeakValues::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawValues);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjAnstrich);
}

void TKClass_DataSeqPeakValues::InitHelpClassID()
{
    FHelpClassID = 1603;
}

TKClass_Font* TKClass_DataSeqPeakValues::Schriftart() const
{
    return GetObjectAs<TKClass_Font>(ObjSchriftart);
}

TKClass_Line* TKClass_DataSeqPeakValues::Anstrich() const
{
    return GetObjectAs<TKClass_Line>(ObjAnstrich);
}

QString TKClass_DataSeqPeakValues::UserClassName() const
{
    return KolvexChartText(kct_PeakValues);
}

void TKClass_DataSeqPeakValues::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    // Fonts are offered here and taken in ExecutePasteFromClipboard, as for the depth axis labels.
    TK_Kolvex::GetClipboardInfo(clipboardClass, info);
    FontPasteClipboardInfo(*this, clipboardClass, info);
}

void TKClass_DataSeqPeakValues::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    // The inherited paste is the fallback for objects that the font paste turns down.
    if (!PasteFontFromClipboard(Schriftart(), clipboardObject, option, true))
        TK_Kolvex::ExecutePasteFromClipboard(clipboardObject, option);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqLink

void TKClass_DataSeqLink::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseLink);
    // DrawValues starts as true while UseLink gets no default. The tree asks UseLink first, so
    // this default has no effect there until the link is switched on.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawValues))
        SetDrawValues(true);
    InitKolvexClass(ClassOf<TKClass_DataSeqParam>(), ObjParamDef);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLine);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlKomma);
}

void TKClass_DataSeqLink::InitHelpClassID()
{
    FHelpClassID = 1605;
    // Line and font are general classes and get the ids for their use in a link from here. They
    // are tested separately, so one may be missing without affecting the other.
    if (Line())
        Line()->SetHelpClassID(4132);
    if (Schriftart())
        Schriftart()->SetHelpClassID(4134);
}

TKClass_DataSeqParam* TKClass_DataSeqLink::ParamDef() const
{
    return GetObjectAs<TKClass_DataSeqParam>(ObjParamDef);
}

TKClass_Line* TKClass_DataSeqLink::Line() const
{
    return GetObjectAs<TKClass_Line>(ObjLine);
}

TKClass_Font* TKClass_DataSeqLink::Schriftart() const
{
    return GetObjectAs<TKClass_Font>(ObjSchriftart);
}

QString TKClass_DataSeqLink::UserClassName() const
{
    using namespace TK_DataSeqGraphic_impl;
    // The draw type dsqdt_table also falls on the band side, because the test asks just for the
    // two symbol types. The two names come from different text functions, so the branches cannot
    // be merged into one message number.
    return inSymbolDrawing(this) ? KolvexChartText(kct_ConnectToDataSequence) : MessageText(kMsgDrawBand);
}

qint32 TKClass_DataSeqLink::ClassImageIndex() const
{
    return TK_DataSeqGraphic_impl::inSymbolDrawing(this) ? 67 : 384;
}

void TKClass_DataSeqLink::TreeViewUI_CreateChildNodes()
{
    using namespace TK_DataSeqGraphic_impl;
    // While the link is off it has no child nodes, not even its parameter.
    if (!UseLink())
        return;
    // Added before the band test because a band and a connecting line both need the parameter.
    if (ParamDef())
        TreeViewUI_AddChildClass(ParamDef());
    const TKClass_DataSeqGraphic* graphic = DataSeqGraphicOf(this);
    // A band shows no line or font settings. Example: with dsqdt_bar the node list ends after the
    // parameter; with dsqdt_symbols it goes on to the line and, if DrawValues is on, the font. A
    // link without a drawing is treated like a band.
    if (!graphic || graphic->LinkAsBand())
        return;
    if (Line())
        TreeViewUI_AddChildClass(Line());
    if (DrawValues() && Schriftart())
        TreeViewUI_AddChildClass(Schriftart());
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqGraphic

void TKClass_DataSeqGraphic::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawType))
        SetDrawType(dsqdt_bar);
    // The parts are set up whatever the draw type is, so that a change of type finds them with
    // their settings. Which of them are shown is decided in TreeViewUI_CreateChildNodes.
    InitKolvexClass(ClassOf<TKClass_DataSeqCurve>(), ObjCurve);
    InitKolvexClass(ClassOf<TKClass_DataSeqTable>(), ObjTabelle);
    InitKolvexClass(ClassOf<TKClass_DataSeqSymbol>(), ObjSymbol);
    InitKolvexClass(ClassOf<TKClass_DataSeqPeakValues>(), ObjAusreisser);
    InitKolvexClass(ClassOf<TKClass_DataSeqLink>(), ObjLink);
    // Zero position and direction are set only for a new angle object; an existing one keeps its
    // own. The object is used untested here on the strength of the true return.
    if (InitKolvexClass(ClassOf<TKClass_AngleParam>(), ObjAngleParam)) {
        AngleParam()->SetZeroPosition(0);
        AngleParam()->SetDirection(rot_positiv);
    }
}

void TKClass_DataSeqGraphic::InitHelpClassID()
{
    FHelpClassID = 1428;
}

TKClass_DataSeqCurve* TKClass_DataSeqGraphic::Curve() const
{
    return GetObjectAs<TKClass_DataSeqCurve>(ObjCurve);
}

TKClass_DataSeqTable* TKClass_DataSeqGraphic::Tabelle() const
{
    return GetObjectAs<TKClass_DataSeqTable>(ObjTabelle);
}

TKClass_DataSeqSymbol* TKClass_DataSeqGraphic::Symbol() const
{
    return GetObjectAs<TKClass_DataSeqSymbol>(ObjSymbol);
}

TKClass_DataSeqPeakValues* TKClass_DataSeqGraphic::Ausreisser() const
{
    return GetObjectAs<TKClass_DataSeqPeakValues>(ObjAusreisser);
}

TKClass_DataSeqLink* TKClass_DataSeqGraphic::Link() const
{
    return GetObjectAs<TKClass_DataSeqLink>(ObjLink);
}

TKClass_AngleParam* TKClass_DataSeqGraphic::AngleParam() const
{
    return GetObjectAs<TKClass_AngleParam>(ObjAngleParam);
}

bool TKClass_DataSeqGraphic::IsSymbolDrawing() const
{
    const TDataSeqDrawType type = DrawType();
    // dsqdt_CurveSymbols counts as a symbol drawing, although it has a curve too. No type
    // satisfies both this and LinkAsBand, and dsqdt_table satisfies neither.
    return type == dsqdt_symbols || type == dsqdt_CurveSymbols;
}

bool TKClass_DataSeqGraphic::LinkAsBand() const
{
    const TDataSeqDrawType type = DrawType();
    // dsqdt_CurveSymbols is left out on purpose of the rule: its link is drawn as a line with
    // optional values, as for plain symbols.
    return type == dsqdt_Curve || type == dsqdt_bar;
}

bool TKClass_DataSeqGraphic::DrawMiniTable() const
{
    // The draw type must fit and the table must exist before DrawValues is read. Example:
    // dsqdt_table gives false even with DrawValues on, because there the table is the drawing
    // itself.
    return LinkAsBand() && Tabelle() && Tabelle()->DrawValues();
}

QString TKClass_DataSeqGraphic::UserClassName() const
{
    return MessageText(TK_DataSeqGraphic_impl::kMsgDrawingType);
}

void TKClass_DataSeqGraphic::TreeViewUI_CreateChildNodes()
{
    // The list may hold null pointers, since the getters are not tested while it is filled; the
    // loop at the end drops them. A draw type that matches no case leaves the list empty.
    QList<TK_Kolvex*> children;
    switch (DrawType()) {
    case dsqdt_Curve:
    case dsqdt_bar:
        // These are the two types LinkAsBand accepts. The angle settings are missing here and
        // appear in the symbol cases.
        children = {Curve(), Tabelle(), Ausreisser(), Link()};
        break;
    case dsqdt_table:
        children = {Tabelle()};
        break;
    case dsqdt_symbols:
        children = {Symbol(), Tabelle(), Ausreisser(), Link(), AngleParam()};
        break;
    case dsqdt_CurveSymbols:
        // The union of the curve and symbol cases, in the order in which the nodes are added.
        children = {Curve(), Symbol(), Tabelle(), Ausreisser(), Link(), AngleParam()};
        break;
    }
    // std::as_const keeps the range loop from calling the non-const begin(), which could detach
    // the QList and copy it.
    for (TK_Kolvex* child : std::as_const(children)) {
        if (child)
            TreeViewUI_AddChildClass(child);
    }
}
