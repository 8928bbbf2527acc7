// The graphical column of a borehole log for one page: main layers (fills and consistency marks),
// the sub-layers of the frame object's family, filters, and a line pass that redraws borders
// hidden by sub-layer fills and adds the centre and bottom lines. Every fill is one
// TSGN_SgnReg::DINFillRect call, every consistency mark one DrawKons call.
#include "graphics/logs/TK_DrawLog.h"

#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "core/util/NumberUtils.h"
#include "projects/TK_KolvexObject.h"

#include <QtCore/QString>

#include <algorithm>

namespace TK_DrawLog_Column_impl {
namespace {

constexpr const char16_t* kBlockMainLayer = u"MAINLAYER";
constexpr const char16_t* kBlockSubLayer = u"SUBLAYER";
constexpr const char16_t* kBlockFilter = u"FILTER";
constexpr const char16_t* kBlockPlasticity = u"PLASTICITY";
constexpr const char16_t* kGroupBoreholeLog = u"BoreholeLog";
constexpr const char16_t* kGroupPlasticity = u"Plasticity";
// Slices that end this close to the layer's own edges snap to them.
constexpr qint32 kSliceSnap = 5;

// A missing line and one with style 0 both count as not drawn, so callers can test an optional
// line without a null check first.
bool Drawn(const TKClass_Line* line) { return line && line->Style() != 0; }

} // namespace
} // namespace TK_DrawLog_Column_impl

using namespace TK_DrawLog_Column_impl;

// What one call of DrawDinAndKons shares between its stages.
struct TKClass_DrawLog::TColumnPass {
    TKolvexDC* DC = nullptr;
    TKClass_GrfExpGroup* LogGroup = nullptr;
    TKClass_GrfExpGroup* PlasticityGroup = nullptr;
    const TWO_System* World = nullptr;
    const TKL_DrawOptions* DrawOpt = nullptr;
    const TSGN_SgnReg* Signs = nullptr;
    qint32 Page = 1;
    double BegPage = 0;
    double EndPage = 0;
    // Depth units per drawing unit: DrawInterbedding divides a layer's thickness by it to get the
    // height on paper.
    double OutScale = 1;
    // May be null; DrawMainLayers then tests the whole layer list instead of the page's index
    // range.
    TFlexPages* Pages = nullptr;
    qint32 Left = 0;
    qint32 Right = 0;
    qint32 Centre = 0;
    qint32 Layer = 1;
    bool Screen = false;
    bool AutoScale = false;
    QString SignTable;
    QString SymbolTable;
    // Counts the layers that show on this page and names their blocks; DrawMainLayers restarts it
    // on entry.
    qint32 MainNumber = 0;
    // Set as soon as a sub-layer or an interbedding slice lands on the page. The closing line pass
    // reads it to decide whether the main borders have to be drawn again, so anything new that
    // paints over the column's borders must set it too.
    bool SubLayerDrawn = false;
    // Not null once DrawDinAndKons has built the pass; DrawMainLayers and DrawFilters dereference
    // it unchecked.
    const TKClass_Log* Log = nullptr;
    const TKClass_MainLayers* Main = nullptr;
    const TKClass_LogLayers* Layers = nullptr;

    const TKClass_Line* Sides() const
    {
        return Main && Main->LayerBorders() ? Main->LayerBorders()->Sides() : nullptr;
    }
    const TKClass_Line* Boundaries() const
    {
        return Main && Main->LayerBorders() ? Main->LayerBorders()->Boundaries() : nullptr;
    }
    bool DrawColors() const { return Main && Main->DrawColors(); }
    qint32 PenWidth() const { return Main ? Main->SignPenWidth() : 0; }
    bool MainTransparent() const { return Main && Main->Transparent(); }
    IKolvexLineExportGroup* LineGroup() const { return LogGroup; }

    // The arguments that are the same for the whole pass are filled in here, so callers give only
    // what differs. Side serves the vertical edges and Boundary the horizontal ones; callers pass
    // null for an edge pair they draw themselves or leave to the line pass. Without a sign
    // registry nothing is filled.
    void Fill(const QString& Block, const TKRect& Rect, const TDIN_Sign& Sign, const TKClass_Line* Side,
              const TKClass_Line* Boundary, bool Transparent, qint32 MergeKind, qint32 BreakProz) const
    {
        if (Signs)
            Signs->DINFillRect(DC, LogGroup, *World, Layer, Block, Screen, Rect, SignTable, Sign, PenWidth(), Side,
                               Boundary, DrawColors(), Transparent, AutoScale, MergeKind, BreakProz);
    }
    // Accepts null, so optional lines from the settings can be handed over directly. The parameter
    // hides the method's own name inside the body.
    void Line(const TKClass_Line* Line, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) const
    {
        if (Line)
            Line->DrawWorld(DC, LineGroup(), *World, Layer, X1, Y1, X2, Y2);
    }
};

// Collects the page's geometry and settings in one TColumnPass and runs the stages in paint order.
// Later stages cover earlier ones, so the order is part of the result: main fills, then
// sub-layers, then filters, then lines. Nothing is drawn without scale properties, basic data and
// log parameters.
void TKClass_DrawLog::DrawDinAndKons(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                     const TKL_DrawOptions& DrawOpt, qint32 ThePage, double BegPage, double EndPage)
{
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_Log* log = LogParams();
    if (!GetGroupScaleProperties() || !basic || !log)
        return;
    TColumnPass pass;
    pass.DC = DrawDC;
    pass.World = &World;
    pass.DrawOpt = &DrawOpt;
    pass.Signs = SignRegistry();
    pass.Page = ThePage;
    pass.BegPage = BegPage;
    pass.EndPage = EndPage;
    pass.OutScale = GetOutScaleFromFrame();
    pass.Pages = GetFlexPagesFromGroup();
    pass.Left = basic->BeginPX();
    // InnerRight is measured from XPos, not from the column's start: SetNewBSWide sets it to
    // BasePX plus the column width. With XPos 100, BasePX 40 and width 200 it is 240, which puts
    // the right edge at 340.
    pass.Right = basic->XPos() + InnerRight;
    pass.Centre = (pass.Left + pass.Right) / 2;
    pass.Layer = basic->Layer();
    pass.Screen = DrawOpt.OutDest == KLDT_Screen;
    pass.AutoScale = CanUseAutoScaleSign(DrawOpt.OutDest);
    pass.Log = log;
    pass.Layers = log->LogLayers();
    // Layers and main layers may both be missing; the accessors of the pass then answer null,
    // false or 0, and the later stages test for it.
    pass.Main = pass.Layers ? pass.Layers->MainLayers() : nullptr;
    GetSignSymbDescs(pass.SignTable, pass.SymbolTable);

    const TKClass_LogSpecialElements* special = log->LogGraphic() ? log->LogGraphic()->LogSpecialElements() : nullptr;
    const bool plasticity = special && special->LogPlasticity() && special->LogPlasticity()->DrawPlasticity();
    // Without a parent both export groups stay null and the stages pass that null on. The
    // plasticity group is added only when its marks are switched on, so that no empty group
    // appears in the export.
    if (ParentClass) {
        pass.LogGroup = ParentClass->AddGroup();
        pass.LogGroup->SetBaseInfo(pass.Left, basic->YPos(), pass.Right, basic->YPos() + basic->YWide(),
                                   quint8(pass.Layer), QString::fromUtf16(kGroupBoreholeLog));
        if (plasticity) {
            pass.PlasticityGroup = ParentClass->AddGroup();
            pass.PlasticityGroup->SetBaseInfo(pass.Left, basic->YPos(), pass.Right, basic->YPos() + basic->YWide(),
                                              quint8(pass.Layer), QString::fromUtf16(kGroupPlasticity));
        }
    }

    // The fills come first because sub-layers and filters are painted on top of them.
    DrawMainLayers(pass, true);

    // Sub-layers by the frame object's family.
    const TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const TKClass_SubLayers* subLayers = pass.Layers ? pass.Layers->SubLayers() : nullptr;
    if (object && subLayers) {
        const bool drawSub = subLayers->DrawSubLayers();
        switch (SubLayerDrawingFor(object->GetObjectDescriptor())) {
        case slk_VOSK:
            if (drawSub && subLayers->SubLayersVOSK())
                DrawComponentLayers(pass, subLayers->SubLayersVOSK()->SubLayersVOSKLayers(),
                                    subLayers->SubLayersVOSK()->SubLayersVOSKSymbols(), false);
            break;
        case slk_Z1:
            // Swaps the symbol table inside the shared pass for the length of one call, because
            // DrawComponentLayers reads it from there.
            if (drawSub && subLayers->SubLayersZ1()) {
                // The Z1 symbols of a German object come from their own table.
                const QString symbols = pass.SymbolTable;
                if (loaded->LanguageID() == 1)
                    pass.SymbolTable = QStringLiteral("SLAYSYMB");
                DrawComponentLayers(pass, subLayers->SubLayersZ1()->SubLayersZ1Layers(),
                                    subLayers->SubLayersZ1()->SubLayersZ1Symbols(), false);
                // The pass goes on to the later stages, so the log's own symbol table has to be
                // put back.
                pass.SymbolTable = symbols;
            }
            break;
        case slk_BISWEN:
            if (drawSub && subLayers->SubLayersBISWEN()) {
                // The three lines separate the slices of the three layouts in DrawInterbedding. A
                // missing line leaves the slices filled but without a separator.
                const TKClass_SubLayersBISWEN* biswen = subLayers->SubLayersBISWEN();
                const TKClass_SubLayersBISWENLines* lines = biswen->SubLayersBISWENLines();
                DrawInterbedding(pass, biswen->SubLayersBISWENParams() ? biswen->SubLayersBISWENParams()->MinBlockHeight() : 0,
                                 lines ? lines->Wechselfolge() : nullptr, lines ? lines->Abfolge() : nullptr,
                                 lines ? lines->Mischgestein() : nullptr);
            }
            break;
        case slk_K1:
            // Interbedding is drawn here even when sub-layers are switched off; drawSub governs
            // only the component layers, which come second and so lie on top. The null lines mean
            // that sequence and merge layers get no separators in this family.
            if (const TKClass_SubLayersK1* k1 = subLayers->SubLayersK1()) {
                const TKClass_SubLayersK1Interbedding* inter = k1->SubLayersK1Interbedding();
                const TKClass_SubLayersK1InterbeddingParams* params =
                    inter ? inter->SubLayersK1InterbeddingParams() : nullptr;
                const TKClass_SubLayersK1InterbeddingLines* lines = inter ? inter->SubLayersK1InterbeddingLines() : nullptr;
                DrawInterbedding(pass, params ? params->MinBlockHeight() : 0, lines ? lines->Wechselfolge() : nullptr,
                                 nullptr, nullptr);
                if (drawSub)
                    DrawComponentLayers(pass, k1->SubLayersK1Layers(), nullptr, true);
            }
            break;
        case slk_K3:
            if (drawSub && subLayers->SubLayersK3())
                DrawComponentLayers(pass, subLayers->SubLayersK3()->SubLayersK3Layers(), nullptr, true);
            break;
        case slk_R1:
            if (drawSub && subLayers->SubLayersR1())
                DrawComponentLayers(pass, subLayers->SubLayersR1()->SubLayersR1Layers(), nullptr, true);
            break;
        case slk_none:
            break;
        }
    }

    DrawFilters(pass);
    // Has to come last: it needs the final value of SubLayerDrawn, and its lines must lie above
    // the sub-layer fills.
    DrawMainLayers(pass, false);
}

// One walk over the main layers serves two stages. With FillPass set it draws fills and
// consistency marks; without it, borders, centre line and bottom line. Sharing the loop keeps the
// layer selection and the rectangles identical in both.
void TKClass_DrawLog::DrawMainLayers(TColumnPass& Pass, bool FillPass)
{
    if (!DINPics)
        return;
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    // The page's index range is used only for a master without user or automatic breaks and with
    // flex pages at hand. Otherwise the whole list is walked, and CalculateLayerY rejects the
    // layers that do not show on the page.
    const bool walkAll = !IsMaster || (scale && (scale->UserBreak() || scale->AutoBreak())) || !Pass.Pages;
    const qint32 count = qint32(DINPics->Count());
    qint32 first = 0;
    qint32 last = count - 1;
    if (!walkAll) {
        // Clamping to count rather than count - 1 makes an out-of-range page an empty loop: with 5
        // layers and a begin index of 7, first is 5 and last at most 4.
        first = std::clamp(Pass.Pages->BeginPic(Pass.Page), 0, count);
        last = std::min(Pass.Pages->EndPic(Pass.Page), count - 1);
    }
    const bool drawLayers = Pass.Layers && Pass.Layers->DrawLayers();
    const bool drawMain = drawLayers && Pass.Main && Pass.Main->DrawMainLayers();
    const TKClass_LogSpecialElements* special =
        Pass.Log->LogGraphic() ? Pass.Log->LogGraphic()->LogSpecialElements() : nullptr;
    const TKClass_LogPlasticity* plasticity = special ? special->LogPlasticity() : nullptr;
    const TKClass_LogLines* lines = special ? special->LogLines() : nullptr;
    const TLayerSignType signType =
        Pass.Main && Pass.Main->LayerSign() ? Pass.Main->LayerSign()->SignType() : dlogst_auto;
    // Numbers run per page and skip layers that are not drawn. If the fourth and fifth layers are
    // the only ones on a page, their blocks are MAINLAYER1 and MAINLAYER2.
    Pass.MainNumber = 0;
    for (qint32 i = first; i <= last; ++i) {
        const TSVO_LayerPic& layer = DINPics->Item(i);
        if (layer.DrawType == svoldt_nodraw)
            continue;
        // The shown values are the depths visible on this page, while top and bottom are the
        // drawing positions. HG is the layer's upper depth and LG its lower one.
        double shownTop = 0;
        double shownBottom = 0;
        qint32 top = 0;
        qint32 bottom = 0;
        if (!CalculateLayerY(shownTop, shownBottom, top, bottom, Pass.OutScale, layer.LG, layer.HG, Pass.EndPage,
                             Pass.BegPage, Pass.Page))
            continue;
        ++Pass.MainNumber;
        const TKRect rect{Pass.Left, top, Pass.Right, bottom};
        if (FillPass) {
            if (drawMain) {
                Pass.Fill(QString::fromUtf16(kBlockMainLayer) + QString::number(Pass.MainNumber), rect, layer.FillSign,
                          Pass.Sides(), Pass.Boundaries(), Pass.MainTransparent(), SignMergeTRC, DINPics->BreakProz);
            }
            // The marks sit 20 units to the right of the column and depend on their own switch,
            // not on the one for main layers. LineType is tested because it is dereferenced in the
            // call.
            if (plasticity && plasticity->DrawPlasticity() && Pass.Signs && plasticity->LineType()) {
                Pass.Signs->DrawKons(Pass.DC, Pass.PlasticityGroup, *Pass.World, Pass.Layer,
                                     QString::fromUtf16(kBlockPlasticity), Pass.Screen, Pass.Right + 20, top, bottom,
                                     15, 20, layer.Konsistenz, Pass.SymbolTable, Pass.SignTable,
                                     *plasticity->LineType());
            }
            // What follows in the loop belongs to the line pass only.
            continue;
        }
        // SubLayerDrawn holds for the whole pass, so one sub-layer on the page causes the borders
        // of each shown main layer to be redrawn. Without sub-layers the borders drawn with the
        // fills are still visible and need no second drawing.
        if (Pass.SubLayerDrawn && drawMain && signType != dlogst_firstmainprozent) {
            if (Drawn(Pass.Sides())) {
                Pass.Line(Pass.Sides(), Pass.Left, top, Pass.Left, bottom);
                Pass.Line(Pass.Sides(), Pass.Right, top, Pass.Right, bottom);
            }
            if (Drawn(Pass.Boundaries())) {
                Pass.Line(Pass.Boundaries(), Pass.Left, top, Pass.Right, top);
                Pass.Line(Pass.Boundaries(), Pass.Left, bottom, Pass.Right, bottom);
            }
        }
        if (lines && lines->DrawLines()) {
            Pass.Line(lines->CenterLine(), Pass.Centre, top, Pass.Centre, bottom);
            // Means the last layer of the whole log, not the last one on this page.
            const bool lastLayer = i == count - 1;
            // When the whole list was walked, the last layer may run on over the page end. If it
            // ends at 12.0 and the page shows it only to 10.0, the depths differ and the bottom
            // line is left out here.
            const bool endsHere = !walkAll || shownBottom == layer.LG;
            if (lastLayer && endsHere && !IsCutted())
                Pass.Line(lines->BottomLine(), Pass.Left, bottom, Pass.Right, bottom);
        }
    }
}

// Walks the component list twice, first for layers and then for symbols, so that no layer fill can
// cover a symbol. Layers and Symbols may each be null to leave that half out. OwnTransparency lets
// a component's own flag decide; otherwise the fill is opaque.
void TKClass_DrawLog::DrawComponentLayers(TColumnPass& Pass, const TKClass_SubLayersLayersBase* Layers,
                                          const TKClass_SubLayersSymbolsBase* Symbols, bool OwnTransparency)
{
    if (!COMPics)
        return;
    if (Layers && Layers->DrawLayers()) {
        const TKClass_LayerBorders* borders = Layers->LayerBorders();
        const TKClass_Line* sides = borders ? borders->Sides() : nullptr;
        const TKClass_Line* boundaries = borders ? borders->Boundaries() : nullptr;
        // Both edges move by the same offset, so the width stays. A column from 100 to 300 with
        // offset 15 gives sub-layers from 115 to 315.
        const qint32 left = Pass.Left + Layers->XOffset();
        const qint32 right = Pass.Right + Layers->XOffset();
        for (const TSVO_ComponentPic& component : COMPics->Items) {
            if (component.DrawType != svocdt_layer)
                continue;
            qint32 top = 0;
            qint32 bottom = 0;
            if (!CalculateLayerY(top, bottom, Pass.OutScale, component.LG, component.HG, Pass.EndPage, Pass.BegPage,
                                 Pass.Page))
                continue;
            // Set only after the page test, so components on other pages do not cause a redraw of
            // the borders here.
            Pass.SubLayerDrawn = true;
            Pass.Fill(QString::fromUtf16(kBlockSubLayer), TKRect{left, top, right, bottom}, component.FillSign, sides,
                      boundaries, OwnTransparency && component.Transparent, SignMergeTRC, DINPics ? DINPics->BreakProz : 0);
        }
    }
    if (Symbols && Symbols->DrawSymbols()) {
        // One symbol object serves the whole list: table, outline, layer and size are set once,
        // index and position for each component.
        TKOwned<TKClass_DrawSymbol> symbol = TK_Kolvex::Create<TKClass_DrawSymbol>();
        TKClass_GraphicBasic* basic = symbol->Basic();
        TKClass_GraphicSymbol* graphic = symbol->Symbol();
        if (!basic || !graphic || !graphic->SymbolDefs())
            return;
        graphic->SymbolDefs()->SetSymbTab(Pass.SymbolTable);
        if (Symbols->SymbolSignOutLine() && graphic->SignOutLine())
            graphic->SignOutLine()->AssignClass(Symbols->SymbolSignOutLine());
        basic->SetLayer(quint8(Pass.Layer));
        basic->SetXWide(Symbols->XWide());
        basic->SetYWide(Symbols->YWide());
        for (const TSVO_ComponentPic& component : COMPics->Items) {
            // The page interval excludes its start and includes its end, so a symbol on a page
            // break is drawn once. With pages from 0 to 10 and 10 to 20, a symbol at 10 appears on
            // the first page only.
            if (component.DrawType != svocdt_symbol || component.Mitte <= Pass.BegPage || component.Mitte > Pass.EndPage)
                continue;
            qint32 y = 0;
            if (!CalculateLayerY(y, Pass.OutScale, component.Mitte, Pass.EndPage, Pass.BegPage, Pass.Page))
                continue;
            // The object still holds the previous component's values, so index and position must
            // both be set before SetExtention and DrawToDevice.
            graphic->SymbolDefs()->SetIndex(quint16(component.SymbolNr));
            basic->SetXPos(Pass.Centre + Symbols->XOffset());
            basic->SetYPos(y);
            symbol->SetExtention();
            symbol->DrawToDevice(Pass.DC, Pass.LogGroup, *Pass.DrawOpt, *Pass.World);
        }
    }
}

// Divides a main layer among its components in one of three ways: repeated blocks of slices, one
// sequence of slices from top to bottom, or strips side by side. The shares are percentages in
// Anteil, and in each layout the last component takes what is left.
void TKClass_DrawLog::DrawInterbedding(TColumnPass& Pass, quint16 BlockHeight, const TKClass_Line* Wechselfolge,
                                       const TKClass_Line* Abfolge, const TKClass_Line* Mischgestein)
{
    if (!DINPics)
        return;
    // Goes through the whole list without the page's index range; CalculateLayerY sorts out the
    // layers that do not show.
    for (const TSVO_LayerPic& layer : DINPics->Items) {
        if (layer.DrawType != svoldt_interbedding && layer.DrawType != svoldt_sequence && layer.DrawType != svoldt_merge)
            continue;
        if (!layer.HasSubPics())
            continue;
        qint32 layerTop = 0;
        qint32 layerBottom = 0;
        if (!CalculateLayerY(layerTop, layerBottom, Pass.OutScale, layer.LG, layer.HG, Pass.EndPage, Pass.BegPage,
                             Pass.Page))
            continue;
        TSVO_ComponentPicsOrder order;
        order.AddPicsPointer(*layer.SubPics);
        const qsizetype parts = order.Count();
        // The full thickness, not just the part on this page, so that the slices keep their depths
        // when a layer runs over a page break.
        const double t = layer.LG - layer.HG;

        // Draws one horizontal slice between two depths, from being the upper one. A slice outside
        // the page is dropped, and one cut by the page is drawn as far as it shows.
        auto slice = [&](const TSVO_ComponentPic& component, double from, double to, const TKClass_Line* line) {
            qint32 top = 0;
            qint32 bottom = 0;
            if (!CalculateLayerY(top, bottom, Pass.OutScale, to, from, Pass.EndPage, Pass.BegPage, Pass.Page))
                return;
            // Snapping keeps thin strips of the main fill from showing at the edges. With the
            // layer's top at 200, a slice starting at 203 is drawn from 200, while one starting at
            // 205 stays.
            if (top - layerTop < kSliceSnap)
                top = layerTop;
            if (layerBottom - bottom < kSliceSnap)
                bottom = layerBottom;
            Pass.SubLayerDrawn = true;
            // The boundary is null because the separator is drawn below with the line of the
            // layout, and the layer's outer edges come back in the line pass.
            Pass.Fill(QString::fromUtf16(kBlockSubLayer), TKRect{Pass.Left, top, Pass.Right, bottom},
                      component.FillSign, Pass.Sides(), nullptr, Pass.MainTransparent(), SignMergeTRC,
                      DINPics->BreakProz);
            // Compared after snapping, so a slice that starts at the layer's top gets no separator
            // there.
            if (top > layerTop)
                Pass.Line(line, Pass.Left, top, Pass.Right, top);
        };

        if (layer.DrawType == svoldt_interbedding) {
            // The block count comes from the layer's height in drawing units and the minimum block
            // height, so it follows the output scale. The slices themselves are then worked out in
            // depths.
            const qint32 c = qint32(RoundHalfEven(t / Pass.OutScale));
            const qint32 n = InterbeddingBlockCount(c, BlockHeight);
            const double b = t / n;
            double f = layer.HG;
            for (qint32 block = 1; block <= n; ++block) {
                for (qsizetype k = 0; k < parts; ++k) {
                    const TSVO_ComponentPic& component = *order.Item(k);
                    // The last slice ends on the computed block edge, so rounding and shares that
                    // do not add up to 100 cannot shift later blocks. With HG 3.0, b 0.5 and
                    // shares 60 and 40, the first block has slices 3.0 to 3.3 and 3.3 to 3.5, and
                    // the second starts at 3.5.
                    const double end = k == parts - 1 ? layer.HG + block * b : f + component.Anteil * b / 100.0;
                    slice(component, f, end, Wechselfolge);
                    f = end;
                }
            }
        } else if (layer.DrawType == svoldt_sequence) {
            double f = layer.HG;
            for (qsizetype k = 0; k < parts; ++k) {
                const TSVO_ComponentPic& component = *order.Item(k);
                // The same division with the whole layer as one block. From 2.0 to 6.0 with shares
                // 25, 25 and 50 the slices end at 3.0, 4.0 and 6.0.
                const double end = k == parts - 1 ? layer.LG : f + component.Anteil * t / 100.0;
                slice(component, f, end, Abfolge);
                f = end;
            }
        } else {
            const qint32 width = Pass.Right - Pass.Left;
            qint32 left = Pass.Left;
            for (qsizetype k = 0; k < parts; ++k) {
                const TSVO_ComponentPic& component = *order.Item(k);
                // The last strip ends exactly on the column's right edge and takes up the
                // rounding. A column from 100 to 300 with shares 30 and 70 is split at 160.
                const qint32 right =
                    k == parts - 1 ? Pass.Right : left + qint32(RoundHalfEven(width * component.Anteil / 100.0));
                Pass.SubLayerDrawn = true;
                Pass.Fill(QString::fromUtf16(kBlockSubLayer), TKRect{left, layerTop, right, layerBottom},
                          component.FillSign, nullptr, Pass.Boundaries(), Pass.MainTransparent(), SignMergeTRC,
                          DINPics->BreakProz);
                // Only inner edges get the separator; the column's left edge belongs to the side
                // lines.
                if (left != Pass.Left)
                    Pass.Line(Mischgestein, left, layerTop, left, layerBottom);
                left = right;
            }
        }
    }
}

// Draws the well filters over the fills in a strip whose edges FilterStrip derives from those of
// the column. SubLayerDrawn is left alone, so filters by themselves do not cause the main borders
// to be redrawn.
void TKClass_DrawLog::DrawFilters(TColumnPass& Pass)
{
    const TKClass_LogSpecialElements* special =
        Pass.Log->LogGraphic() ? Pass.Log->LogGraphic()->LogSpecialElements() : nullptr;
    if (!FILPics || !special || !special->LogFilters() || !special->LogFilters()->DrawFilters())
        return;
    qint32 left = 0;
    qint32 right = 0;
    FilterStrip(Pass.Left, Pass.Right, left, right);
    // One line object is reused; only its style changes from filter to filter.
    TKOwned<TKClass_Line> line = TK_Kolvex::Create<TKClass_Line>();
    qint32 number = 0;
    for (const TSVO_WellPic& filter : *FILPics) {
        // Counted before the page test, unlike the main layers, so a filter has the same block
        // number on each page it shows on. The third filter is FILTER3 even where the first two
        // are not visible.
        ++number;
        qint32 top = 0;
        qint32 bottom = 0;
        if (!CalculateLayerY(top, bottom, Pass.OutScale, filter.LG, filter.HG, Pass.EndPage, Pass.BegPage, Pass.Page))
            continue;
        TDIN_Sign sign;
        DrawSignToDINSign(filter.FillSign, sign);
        line->SetStyle(filter.LineType);
        // The same line serves sides and boundaries. Filters are filled opaque, with a fixed merge
        // kind and no break percentage instead of the log's own values.
        Pass.Fill(QString::fromUtf16(kBlockFilter) + QString::number(number), TKRect{left, top, right, bottom}, sign,
                  line.get(), line.get(), false, 1, 0);
    }
}
