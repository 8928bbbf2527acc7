// The texts of a borehole log for one page: in column form the depths of the layer boundaries
// left of the column and the layer texts right of it, joined to the column by leaders; in table
// form the layer texts in rows with row lines, ticks and side lines. Each layer's block is
// measured and placed by CalculatePlace so that blocks never overlap: ScreenActTextBegin is the
// running end of the blocks already placed. Every text goes through one free-standing text
// element in the log font, measured on the reference device, while the text background is off.
#include "graphics/logs/TK_DrawLog.h"

#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "core/util/NumberUtils.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace TK_DrawLog_Texts_impl {
namespace {

constexpr const char16_t* kLogGroupDepthText = u"DepthText";
constexpr const char16_t* kLogGroupDataText = u"DataText";

// Font alignment words: right, bottom.
constexpr quint16 kLogTextAlignRight = 2;
constexpr quint16 kLogTextAlignBottom = 8;

const TKClass_LogTextOptions* TextOptions(const TKClass_Log* Log)
{
    return Log && Log->LogText() ? Log->LogText()->LogTextOptions() : nullptr;
}

const TKClass_Font* LogFont(const TKClass_Log* Log)
{
    return Log && Log->LogText() ? Log->LogText()->Schriftart() : nullptr;
}

// A sub-layer text belongs to the layer from its top up to its bottom, the log's last depth
// included.
bool SubLayerTextInLayer(const TSVO_SubLayerText& Sub, const TSVO_LayerPic& Layer, double LogEnd)
{
    return (Layer.HG <= Sub.BeiTiefe && Sub.BeiTiefe < Layer.LG) || (Sub.BeiTiefe == Layer.LG && Layer.LG == LogEnd);
}

} // namespace
} // namespace TK_DrawLog_Texts_impl

using namespace TK_DrawLog_Texts_impl;

// What one call of DrawColTexte shares between its stages.
struct TKClass_DrawLog::TTextPass {
    TKolvexDC* DC = nullptr;
    TKolvexDC* CalcDC = nullptr;
    const TWO_System* World = nullptr;
    const TKL_DrawOptions* DrawOpt = nullptr;
    TKClass_GrfExpGroup* DepthGroup = nullptr;
    TKClass_GrfExpGroup* DataGroup = nullptr;
    TKClass_DrawText* Text = nullptr;
    const TKClass_Log* Log = nullptr;
    const TKClass_LogTextOptions* Options = nullptr;
    const TKClass_LogTable* Table = nullptr;
    // The table of the frame types (rectangle, rounded rectangle, circle).
    const TKClass_LogTable* Frames = nullptr;
    qint32 Page = 1;
    double BegPage = 0;
    double EndPage = 0;
    double OutScale = 1;
    TFlexPages* Pages = nullptr;
    bool FlexMaster = false;
    bool WalkAll = true;
    bool Column = true;
    bool DrawDepth = false;
    bool DrawData = false;
    bool Rotated = false;
    bool Screen = false;
    qint32 Layer = 1;
    qint32 XPos = 0;
    qint32 XWide = 0;
    qint32 XR = 0;
    qint32 BeginPX = 0;
    qint32 TextX = 0;
    qint32 TextWidth = 0;
    qint32 LineHeight = 0;
    qint32 FrameBottom = 0;
    double ElevationOffset = 0;
    double Elevation = 0;
    // The previous table row: its layer's top and bottom and its end.
    bool HasRow = false;
    qint32 RowTop = 0;
    qint32 RowBottom = 0;
    qint32 RowEnd = 0;

    const TKClass_Line* Ticks() const { return Options ? Options->TextTicks() : nullptr; }
    IKolvexLineExportGroup* LineGroup(bool Depth) const { return Depth ? DepthGroup : DataGroup; }

    // A four-point leader: from X[0] to X[1] at From, slanting to X[2], then to X[3] at To.
    void Leader(bool Depth, qint32 Base, const qint32 (&X)[4], qint32 Sign, qint32 From, qint32 To) const
    {
        if (const TKClass_Line* line = Ticks())
            line->DrawWorldAnstrich(DC, LineGroup(Depth), *World, Layer, 4, Base + Sign * X[0], From,
                                    Base + Sign * X[1], From, Base + Sign * X[2], To, Base + Sign * X[3], To);
    }
    void LayerLeader(qint32 From, qint32 To) const { Leader(false, XR, LayerLeaderX, 1, From, To); }
    void DepthLeader(qint32 From, qint32 To) const { Leader(true, BeginPX, DepthLeaderX, -1, From, To); }

    void TableLine(const TKClass_Line* Line, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) const
    {
        if (Line)
            Line->DrawWorld(DC, DataGroup, *World, Layer, X1, Y1, X2, Y2);
    }
    // The row line at Y and the ticks from the element's edges at From to it.
    void RowLine(qint32 From, qint32 Y) const
    {
        if (!Table)
            return;
        TableLine(Table->Boundaries(), XPos + TableTextX, Y, XPos + XWide - TableTextX, Y);
        if (const TKClass_Line* ticks = Table->Ticks()) {
            ticks->DrawWorldAnstrich(DC, DataGroup, *World, Layer, 4, XPos, From, XPos + TableTickX, From,
                                     XPos + TableTextX, Y, XPos + TableTextX, Y);
            ticks->DrawWorldAnstrich(DC, DataGroup, *World, Layer, 4, XPos + XWide, From, XPos + XWide - TableTickX,
                                     From, XPos + XWide - TableTextX, Y, XPos + XWide - TableTextX, Y);
        }
    }
    // Closes the previous row: its row line, ticks and side lines (down to Bottom).
    void CloseRow(qint32 Bottom) const
    {
        if (!Table || !HasRow)
            return;
        RowLine(RowBottom, RowEnd);
        TableLine(Table->Sides(), XPos, RowTop, XPos, Bottom);
        TableLine(Table->Sides(), XPos + XWide, RowTop, XPos + XWide, Bottom);
    }

    // A depth text right-aligned at BeginPX - DepthTextX; Top is its top, or its bottom with
    // AtBottom.
    void DepthText(const QString& Value, qint32 Y, bool AtBottom) const
    {
        Text->AlignedTextOut(DC, DepthGroup, *World, *DrawOpt, AtBottom ? kLogTextAlignRight | kLogTextAlignBottom : kLogTextAlignRight,
                             false, BeginPX - DepthTextX, Y, Value, false);
    }
    // A depth text centred on a straight leader at Y.
    void StraightDepth(const QString& Value, qint32 Y) const
    {
        DepthLeader(Y, Y);
        DepthText(Value, Y - LineHeight / 2, false);
    }
    // A layer text in the text area from Top, Height high, wrapped at the area's width.
    void LayerText(const QString& Value, qint32 Top, qint32 Height) const
    {
        Text->RectangleTextOutFontAlign(DC, DataGroup, *World, *DrawOpt, true,
                                        TKRect{TextX, Top, TextX + TextWidth, Top + Height}, Value);
    }
};

// ---- Layout rules ----

qint32 TKClass_DrawLog::TextStartX() const
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return 0;
    return IsColumnForm() ? basic->XPos() + InnerRight + LayerTextX : basic->XPos() + TableTextX;
}

TKRect TKClass_DrawLog::TableFrameRect(qint32 TextStart, qint32 TextWidth, quint16 FontAlign, qint32 BlockTop,
                                       qint32 BlockWidth, qint32 BlockHeight)
{
    qint32 left = TextStart;
    if ((FontAlign & 6) == 2)
        left = TextStart + TextWidth - BlockWidth;
    else if ((FontAlign & 6) == 6)
        left = TextStart + TextWidth / 2 - BlockWidth / 2;
    left -= TableFrameMargin;
    const qint32 top = BlockTop - TableFrameMargin;
    return TKRect{left, top, left + BlockWidth + 2 * TableFrameMargin, top + BlockHeight + 2 * TableFrameMargin};
}

qint32 TKClass_DrawLog::TableFrameRadius(const TKRect& Frame)
{
    const double w = Frame.Right - Frame.Left;
    const double h = Frame.Bottom - Frame.Top;
    return RoundToInt(std::sqrt(w * w + h * h) / 2);
}

void TKClass_DrawLog::MoveBreakTexts(std::vector<TSVO_UserBreakText>& Texts, qint32 TopmostLayerTop,
                                     qint32 ColumnEnd)
{
    if (Texts.empty())
        return;
    const auto shift = [&Texts](size_t From, qint32 By) {
        for (size_t i = From; i < Texts.size(); ++i) {
            Texts[i].MainTop -= By;
            Texts[i].MainBottom -= By;
        }
    };
    while (Texts.back().MainBottom > ColumnEnd) {
        const qint32 overflow = Texts.back().MainBottom - ColumnEnd;
        if (Texts.size() == 1) {
            // A move of 0 (the text already at the topmost layer top) would repeat for ever.
            const qint32 by = std::min(overflow, Texts.front().MainTop - TopmostLayerTop);
            if (by <= 0)
                return;
            shift(0, by);
            continue;
        }
        // The lowest text with free space above it moves with every text below it.
        qint32 space = 0;
        size_t from = Texts.size();
        while (from > 0) {
            --from;
            const qint32 above = from == 0 ? TopmostLayerTop : Texts[from - 1].MainBottom;
            space = Texts[from].MainTop - above;
            if (space > 0)
                break;
        }
        if (space <= 0)
            return;
        shift(from, std::min(space, overflow));
    }
}

// ---- Measuring one layer ----

bool TKClass_DrawLog::CalculatePlace(TKolvexDC& CalcDC, const TWO_System& World, QString& Text, double, qint32 Picture)
{
    Text.clear();
    RealMLineTextXWide = 0;
    ScreenTextBlockHigh = 0;
    const TKClass_Log* log = LogParams();
    const TKClass_LogTextOptions* options = TextOptions(log);
    const TKClass_Font* font = LogFont(log);
    const bool drawData = options && options->DrawData();
    const bool drawDepth = options && options->DrawDepth() && IsColumnForm();
    qint32 textHeight = 0;
    bool fits = true;
    if (font && drawData && DINTxte) {
        Text = GetDINTxt(Picture);
        if (!Text.isEmpty() && font->FontAngle() == 0) {
            TKOwned<TKClass_DrawText> measure = TK_Kolvex::CreateRoot<TKClass_DrawText>();
            measure->PrepareSimpleText(this, Basic() ? quint8(Basic()->Layer()) : 1, font);
            qint32 width = 0;
            measure->CalcTextExtentionWordBreak(CalcDC, World, Text, WideForText(), width, textHeight);
            RealMLineTextXWide = width;
            fits = width <= WideForText();
        }
    }
    qint32 depthHeight = 0;
    if (font && drawDepth) {
        qint32 width = 0;
        font->GetTextExtend(World, QString::fromUtf16(DepthTextSample), width, depthHeight);
    }
    ScreenTextBlockHigh = std::max(textHeight, depthHeight);
    qint32 blockTop = 0;
    CheckTextAlign(TextAlignTC, false, blockTop, ScreenTextBlockHigh, ScreenTextBlockHigh);
    return fits;
}

// ---- Drawing a page ----

bool TKClass_DrawLog::PlaceLayer(TTextPass& Pass, qint32 Index, double& ShownTop, double& ShownBottom, qint32& Top,
                                 qint32& Bottom, QString& Text)
{
    const TSVO_LayerPic& layer = DINPics->Item(Index);
    if (layer.DrawType == svoldt_nodraw ||
        !CalculateLayerY(ShownTop, ShownBottom, Top, Bottom, Pass.OutScale, layer.LG, layer.HG, Pass.EndPage,
                         Pass.BegPage, Pass.Page))
        return false;
    ScreenRealPictureBegin = Top;
    ScreenActTextEnd = Bottom;
    // The master of flexible pages measures the layer's full thickness.
    const double thickness = Pass.FlexMaster ? layer.LG - layer.HG : ShownBottom - ShownTop;
    CalculatePlace(*Pass.CalcDC, *Pass.World, Text, thickness, Index);
    return true;
}

bool TKClass_DrawLog::TextAllowed(const TTextPass& Pass, const TSVO_LayerPic& Layer) const
{
    if (Pass.FlexMaster || !Pass.Options || !Pass.Options->TextOnLayerBottomOnly())
        return true;
    const double reference = TextAlignTC == 3 ? Layer.LG : Layer.HG;
    return Pass.BegPage <= reference && reference <= Pass.EndPage;
}

void TKClass_DrawLog::DrawColTexte(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                   const TKL_DrawOptions& DrawOpt, qint32 ThePage, double BegPage, double EndPage)
{
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_Log* log = LogParams();
    const TKClass_LogTextOptions* options = TextOptions(log);
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!basic || !options || !loaded || !scale || !DINPics || (!options->DrawDepth() && !options->DrawData()))
        return;
    TKTextBackgroundOff backgroundOff;
    std::optional<TKolvexReferenceDC> reference;
    TTextPass pass;
    pass.DC = DrawDC;
    pass.CalcDC = &reference.emplace().DC();
    pass.World = &World;
    pass.DrawOpt = &DrawOpt;
    pass.Log = log;
    pass.Options = options;
    pass.Column = IsColumnForm();
    pass.Table = log->LogGraphic() && EchteTabelle() ? log->LogGraphic()->LogTable() : nullptr;
    pass.Frames = log->LogGraphic() && GeometricTabelle() ? log->LogGraphic()->LogTable() : nullptr;
    pass.Page = ThePage;
    pass.BegPage = BegPage;
    pass.EndPage = EndPage;
    pass.OutScale = GetOutScaleFromFrame();
    pass.Pages = GetFlexPagesFromGroup();
    const bool breaks = scale->UserBreak() || scale->AutoBreak();
    pass.WalkAll = !IsMaster || breaks || !pass.Pages;
    pass.FlexMaster = IsMaster && !breaks && pass.Pages;
    pass.DrawData = options->DrawData();
    pass.DrawDepth = options->DrawDepth() && pass.Column;
    const TKClass_Font* font = LogFont(log);
    pass.Rotated = font && font->FontAngle() != 0;
    pass.Screen = DrawOpt.OutDest == KLDT_Screen;
    pass.Layer = basic->Layer();
    pass.XPos = basic->XPos();
    pass.XWide = basic->XWide();
    pass.XR = basic->XPos() + InnerRight;
    pass.BeginPX = basic->BeginPX();
    pass.TextX = TextStartX();
    pass.TextWidth = WideForText();
    pass.FrameBottom = basic->YPos() + basic->YWide();
    pass.Elevation = loaded->Elevation();
    if (double maxElevation = 0; MFrameUseElevation(maxElevation))
        pass.ElevationOffset = maxElevation - pass.Elevation;

    if (ParentClass) {
        pass.DepthGroup = ParentClass;
        pass.DataGroup = ParentClass;
        if (pass.Column && pass.DrawDepth) {
            pass.DepthGroup = ParentClass->AddGroup();
            pass.DepthGroup->SetBaseInfo(basic->XPos(), basic->YPos(), pass.BeginPX, pass.FrameBottom,
                                         quint8(pass.Layer), QString::fromUtf16(kLogGroupDepthText));
        }
        if (pass.Column && pass.DrawData) {
            pass.DataGroup = ParentClass->AddGroup();
            pass.DataGroup->SetBaseInfo(pass.XR, basic->YPos(), basic->XPos() + basic->XWide(), pass.FrameBottom,
                                        quint8(pass.Layer), QString::fromUtf16(kLogGroupDataText));
        }
    }

    TKOwned<TKClass_DrawText> text = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    text->PrepareSimpleText(this, quint8(pass.Layer), font);
    text->BuildExpGroup = false;
    pass.Text = text.get();
    pass.LineHeight = text->CalcTextHeight(*pass.CalcDC, World);
    if (breaks && pass.DrawData && !pass.Rotated && DINTxte)
        DrawBreakTexts(pass);
    else
        DrawLayerTexts(pass);
}

void TKClass_DrawLog::DrawLayerTexts(TTextPass& Pass)
{
    const qint32 count = qint32(DINPics->Count());
    qint32 first = 0;
    qint32 last = count - 1;
    if (!Pass.WalkAll) {
        first = std::clamp(Pass.Pages->BeginPic(Pass.Page), 0, count);
        last = std::min(Pass.Pages->EndPic(Pass.Page), count - 1);
    }
    const quint8 mode = TextAlignTC;
    const auto depth = [this, &Pass](double Depth) {
        return GetAngleTiefenText(TRCTNach, Pass.ElevationOffset, Pass.Elevation, Depth);
    };
    const double logEnd = count > 0 ? DINPics->Item(count - 1).LG : 0.0;
    ScreenActTextBegin = Basic()->YPos();
    const TSVO_LayerPic* lastDrawn = nullptr;
    double lastShownBottom = 0;
    qint32 lastBottom = 0;
    QString layerText;
    for (qint32 i = first; i <= last; ++i) {
        const TSVO_LayerPic& layer = DINPics->Item(i);
        double shownTop = 0;
        double shownBottom = 0;
        qint32 top = 0;
        qint32 bottom = 0;
        if (!PlaceLayer(Pass, i, shownTop, shownBottom, top, bottom, layerText))
            continue;
        const bool allowed = TextAllowed(Pass, layer);
        const qint32 blockTop = AlignedTextBlockTop;
        const qint32 blockBottom = blockTop + ScreenTextBlockHigh;
        const bool startsAtPage = layer.HG <= Pass.BegPage;
        lastDrawn = &layer;
        lastShownBottom = shownBottom;
        lastBottom = bottom;
        // On screen the texts below the element's frame stay hidden.
        const bool hidden = Pass.Screen && Pass.FrameBottom < ScreenActTextBegin;

        if (Pass.Table) {
            if (Pass.HasRow)
                Pass.CloseRow(Pass.RowBottom);
            else
                Pass.RowLine(top, top);
            Pass.HasRow = true;
            Pass.RowTop = top;
            Pass.RowBottom = bottom;
            Pass.RowEnd = std::max(bottom, blockBottom);
        }
        if (hidden)
            continue;
        if (Pass.DrawData && allowed && !layerText.isEmpty()) {
            DrawTableFrame(Pass, blockTop, RealMLineTextXWide, ScreenTextBlockHigh);
            if (Pass.Rotated)
                Pass.LayerText(layerText, top, bottom - top);
            else
                Pass.LayerText(layerText, blockTop, ScreenTextBlockHigh);
        }
        if (Pass.Column && Pass.DrawData && allowed) {
            switch (mode) {
            case 1:
                Pass.LayerLeader(top, blockTop);
                break;
            case 3:
                Pass.LayerLeader(bottom, blockBottom);
                break;
            case 2:
                if (ScreenActTextBegin > bottom)
                    Pass.LayerLeader(bottom, blockBottom);
                else
                    Pass.LayerLeader(bottom, bottom);
                if (startsAtPage)
                    Pass.LayerLeader(top, top);
                break;
            default:
                break;
            }
        }
        if (Pass.DrawDepth) {
            switch (mode) {
            case 1:
                if (layer.HG > Pass.BegPage || (layer.HG == Pass.BegPage && allowed)) {
                    Pass.DepthLeader(top, blockTop);
                    Pass.DepthText(depth(layer.HG), blockTop, false);
                }
                break;
            case 2:
                if (!allowed)
                    break;
                if (startsAtPage)
                    Pass.StraightDepth(depth(layer.HG), top);
                if (ScreenActTextBegin > bottom) {
                    Pass.DepthLeader(bottom, blockBottom);
                    Pass.DepthText(depth(layer.LG), blockBottom, false);
                } else {
                    Pass.StraightDepth(depth(layer.LG), bottom);
                }
                break;
            case 3:
                if (layer.LG < Pass.EndPage || (layer.LG == Pass.EndPage && allowed)) {
                    Pass.DepthLeader(bottom, blockBottom);
                    Pass.DepthText(depth(layer.LG), blockBottom, true);
                }
                break;
            default:
                break;
            }
        }
        // Sub-layer texts at their depths, below the layer's block.
        if (Pass.Options->DepthRelatedComponents() && allowed && SubTxte) {
            qint32 previousBottom = blockBottom;
            for (const TSVO_SubLayerText& sub : *SubTxte) {
                if (sub.TheText.isEmpty())
                    continue;
                if (!SubLayerTextInLayer(sub, layer, logEnd))
                    continue;
                const qint32 y = std::max(previousBottom, Basic()->YPos() +
                                                              RoundToInt((sub.BeiTiefe - Pass.BegPage) / Pass.OutScale) -
                                                              Pass.LineHeight / 2);
                qint32 width = 0;
                qint32 height = 0;
                Pass.Text->CalcTextExtentionWordBreak(*Pass.CalcDC, *Pass.World, sub.TheText, Pass.TextWidth, width,
                                                      height);
                Pass.LayerText(sub.TheText, y, height);
                previousBottom = y + height;
                ScreenActTextBegin = std::max(ScreenActTextBegin, previousBottom);
            }
        }
    }
    // After the last layer, when it ends on this page.
    if (lastDrawn && lastShownBottom == lastDrawn->LG && lastDrawn == &DINPics->Item(count - 1) &&
        !(Pass.Screen && Pass.FrameBottom < ScreenActTextBegin)) {
        const QString extra = DINTxte && DINTxte->Count() > count ? GetDINTxt(count) : QString();
        if (Pass.DrawData && !extra.isEmpty()) {
            qint32 width = 0;
            qint32 height = 0;
            Pass.Text->CalcTextExtentionWordBreak(*Pass.CalcDC, *Pass.World, extra, Pass.TextWidth, width, height);
            const qint32 y = ScreenActTextBegin;
            Pass.LayerText(extra, y, height);
            if (Pass.Column)
                Pass.LayerLeader(lastBottom, y);
            ScreenActTextBegin = y + height;
            if (Pass.Table)
                Pass.RowEnd = std::max(Pass.RowEnd, ScreenActTextBegin);
        }
        if (Pass.DrawDepth && mode == 1) {
            Pass.DepthLeader(lastBottom, ScreenActTextBegin);
            Pass.DepthText(depth(lastDrawn->LG), ScreenActTextBegin, false);
        }
    }
    if (Pass.Table && Pass.HasRow)
        Pass.CloseRow(Pass.RowBottom);
}

void TKClass_DrawLog::DrawTableFrame(const TTextPass& Pass, qint32 BlockTop, qint32 BlockWidth, qint32 BlockHeight)
{
    if (!Pass.Frames)
        return;
    const TKClass_Font* font = LogFont(Pass.Log);
    const TKRect frame =
        TableFrameRect(Pass.TextX, Pass.TextWidth, font ? font->TextAlign() : 0, BlockTop, BlockWidth, BlockHeight);
    const TLogTableType type = Pass.Frames->TableType();
    if (type == dlogtt_circle) {
        TKOwned<TKClass_DrawCircle> circle = TK_Kolvex::CreateRoot<TKClass_DrawCircle>();
        circle->ParentKolvex = this;
        TKClass_GraphicBasic* basic = circle->Basic();
        basic->SetElementPosition((frame.Left + frame.Right) / 2, (frame.Top + frame.Bottom) / 2, 0, 0);
        basic->SetLayer(quint8(Pass.Layer));
        circle->SetRadius(TableFrameRadius(frame));
        if (Pass.Frames->SignOutLine())
            circle->SignOutLine()->AssignClass(Pass.Frames->SignOutLine());
        circle->SetExtention();
        const TKL_DrawOptions options = *Pass.DrawOpt;
        circle->DrawToDevice(Pass.DC, Pass.DataGroup, options, *Pass.World);
        return;
    }
    TKOwned<TKClass_DrawRectangle> rectangle = TK_Kolvex::CreateRoot<TKClass_DrawRectangle>();
    rectangle->Rounded = type == dlogtt_roundrectangle;
    rectangle->SimpleRectangleOut(this, quint8(Pass.Layer), Pass.DC, Pass.DataGroup, *Pass.World,
                                  Pass.Frames->SignOutLine(), *Pass.DrawOpt, frame);
}

// ---- Drawing a page with page breaks ----

void TKClass_DrawLog::DrawBreakTexts(TTextPass& Pass)
{
    const qint32 count = qint32(DINPics->Count());
    const quint8 mode = TextAlignTC;
    const auto depth = [this, &Pass](double Depth) {
        return GetAngleTiefenText(TRCTNach, Pass.ElevationOffset, Pass.Elevation, Depth);
    };
    const double logEnd = count > 0 ? DINPics->Item(count - 1).LG : 0.0;
    const auto measuredHeight = [&Pass](const QString& Text) {
        qint32 width = 0;
        qint32 height = 0;
        Pass.Text->CalcTextExtentionWordBreak(*Pass.CalcDC, *Pass.World, Text, Pass.TextWidth, width, height);
        return height;
    };

    // 1. The texts of the page, placed as without breaks.
    std::vector<TSVO_UserBreakText> texts;
    // Whether each text's layer may show its text on this page.
    std::vector<bool> allowedTexts;
    qint32 topmost = std::numeric_limits<qint32>::max();
    qint32 columnEnd = 0;
    bool lastOnPage = false;
    ScreenActTextBegin = Basic()->YPos();
    QString layerText;
    for (qint32 i = 0; i < count; ++i) {
        const TSVO_LayerPic& layer = DINPics->Item(i);
        double shownTop = 0;
        double shownBottom = 0;
        qint32 top = 0;
        qint32 bottom = 0;
        if (!PlaceLayer(Pass, i, shownTop, shownBottom, top, bottom, layerText))
            continue;
        const bool allowed = TextAllowed(Pass, layer);
        if (!allowed)
            layerText.clear();
        allowedTexts.push_back(allowed);
        texts.emplace_back(layerText, true, AlignedTextBlockTop, AlignedTextBlockTop + ScreenTextBlockHigh,
                           RealMLineTextXWide, top, bottom, shownTop, shownBottom, layer.HG, layer.LG);
        topmost = std::min(topmost, top);
        columnEnd = bottom;
        lastOnPage = i == count - 1 && shownBottom == layer.LG;
        if (Pass.Options->DepthRelatedComponents() && allowed && SubTxte) {
            qint32 previousBottom = texts.back().MainBottom;
            for (const TSVO_SubLayerText& sub : *SubTxte) {
                if (sub.TheText.isEmpty() || !SubLayerTextInLayer(sub, layer, logEnd))
                    continue;
                const qint32 y =
                    std::max(previousBottom, Basic()->YPos() + RoundToInt((sub.BeiTiefe - Pass.BegPage) / Pass.OutScale) -
                                                 Pass.LineHeight / 2);
                previousBottom = y + measuredHeight(sub.TheText);
                allowedTexts.push_back(true);
                texts.emplace_back(sub.TheText, false, y, previousBottom, 0, 0, 0, sub.BeiTiefe, sub.BeiTiefe,
                                   sub.HG, sub.LG);
                ScreenActTextBegin = std::max(ScreenActTextBegin, previousBottom);
            }
        }
    }
    if (texts.empty())
        return;
    // The extra text of a table counting from zero, a line below the last layer.
    if (lastOnPage && DINTxte->Count() > count) {
        const QString extra = GetDINTxt(count);
        const qint32 y = columnEnd + Pass.LineHeight;
        allowedTexts.push_back(true);
        texts.emplace_back(extra, true, y, y + (extra.isEmpty() ? 0 : measuredHeight(extra)), 0, columnEnd, columnEnd,
                           logEnd, logEnd, logEnd, logEnd);
    }

    // 2. Moved up into free space above the column's end.
    MoveBreakTexts(texts, topmost, columnEnd);

    // 3. Drawn in order.
    qint32 previousBottom = topmost;
    bool first = true;
    for (size_t k = 0; k < texts.size(); ++k) {
        const TSVO_UserBreakText& t = texts[k];
        const bool allowed = allowedTexts[k];
        if (!t.TheText.isEmpty()) {
            DrawTableFrame(Pass, t.MainTop, t.MainRight, t.MainBottom - t.MainTop);
            Pass.LayerText(t.TheText, t.MainTop, t.MainBottom - t.MainTop);
        }
        if (!t.IsMain) {
            previousBottom = std::max(previousBottom, t.MainBottom);
            continue;
        }
        const qint32 leaderY = std::max(std::min(t.MainTop, t.RealTop), previousBottom);
        if (Pass.Column) {
            if (!first)
                Pass.LayerLeader(t.RealTop, leaderY);
            else if (mode != 3)
                Pass.LayerLeader(topmost, topmost);
        }
        if (Pass.Table) {
            if (Pass.HasRow)
                Pass.CloseRow(Pass.RowBottom);
            else
                Pass.RowLine(topmost, topmost);
            Pass.HasRow = true;
            Pass.RowTop = t.RealTop;
            Pass.RowBottom = t.RealBottom;
            Pass.RowEnd = std::max(t.RealBottom, t.MainBottom);
        }
        const bool zeroRange = NullBased && t.RHG == t.RLG && (mode == 2 || mode == 3);
        if (Pass.DrawDepth && !zeroRange) {
            switch (mode) {
            case 1:
                if (t.PicHG > Pass.BegPage || (t.PicHG == Pass.BegPage && allowed)) {
                    Pass.DepthLeader(t.RealTop, leaderY);
                    Pass.DepthText(depth(t.PicHG), leaderY, false);
                }
                break;
            case 2:
                if (!allowed)
                    break;
                if (t.MainBottom > t.RealBottom) {
                    Pass.DepthLeader(t.RealBottom, t.MainBottom);
                    Pass.DepthText(depth(t.PicLG), t.MainBottom, false);
                } else {
                    Pass.StraightDepth(depth(t.PicLG), t.RealBottom);
                }
                break;
            case 3:
                if (t.PicLG < Pass.EndPage || (t.PicLG == Pass.EndPage && allowed)) {
                    Pass.DepthLeader(t.RealBottom, t.MainBottom);
                    Pass.DepthText(depth(t.PicLG), t.MainBottom, true);
                }
                break;
            default:
                break;
            }
        }
        previousBottom = t.MainBottom;
        first = false;
    }

    // 4. The last row closed at the column's end or below the last block.
    const qint32 end = std::max(columnEnd, texts.back().MainBottom);
    if (Pass.Table && Pass.HasRow) {
        Pass.RowEnd = end;
        Pass.CloseRow(end);
    }
    if (Pass.Column && mode != 1)
        Pass.LayerLeader(columnEnd, columnEnd);
}
