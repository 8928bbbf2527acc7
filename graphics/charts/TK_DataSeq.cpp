// STORED FORMAT: the parameter set of a data-sequence element. A change needs a round-trip
// test.
#include "graphics/charts/TK_DataSeq.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "queries/object/TK_PreSelection.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace TK_DataSeq_impl {
namespace {

// Number of the message whose text UserClassName returns as the element's display name.
constexpr quint16 kMsgProperties = 2494;
// Alignment codes for the label fonts of the value axis and the depth axis. SetLabelAlignments
// writes them over whatever the fonts hold, so they are fixed by the element and not a setting of
// the user.
constexpr quint16 kValueTextAlign = 14;
constexpr quint16 kDepthTextAlign = 10;

// A non-empty name becomes the fill's sign table; then the library of the fill's table is
// loaded.
void LoadFillSignLib(const TKClass_SignOutLine* fill, const QString& changeName)
{
    // Fill, sign and sign table are tested one after the other; if one of them is missing there is
    // nothing to rename or load, and the function ends quietly.
    TKClass_GraphicSign* sign = fill ? fill->Sign() : nullptr;
    TKClass_MergedSign* defs = sign ? sign->SignDefs() : nullptr;
    if (!defs)
        return;
    // The rename has to come before the load, because the load asks the table for its current
    // name. With an empty name the fill keeps its table and only the library is loaded.
    if (!changeName.isEmpty())
        defs->SetSignTab(changeName);
    // Without a registry the new table name still stays in the fill; only the loading is left out.
    if (TSGN_SgnReg* registry = SignRegistry())
        registry->LoadSignLib(defs->SignTab(), true);
}

// Accepts a null font, so that the conversion code can pass the result of a getter straight on
// without testing it first.
void ConvertFont(TKClass_Font* font, const TLogFont& old, quint32 color)
{
    if (font)
        font->CONV3TO5(old, color);
}

// Tolerates a null line for the same reason as ConvertFont.
void ConvertLine(TKClass_Line* line, const TKLBT_BaseLineParam& old)
{
    if (line)
        line->CONV3TO5(old);
}

// The first old selection of the list into the parameter's pre-selection.
void ConvertSelection(const TKClass_DataSeqParam* param, const TKOwned<TIVO_Selections>& selections)
{
    // An absent or empty list leaves the pre-selection of the parameter as it is. From a list with
    // several entries, those after the first are not carried over.
    if (!param || !selections || selections->Count() == 0)
        return;
    if (auto* preSelection = ObjectAs<TKClass_PreSelection>(param->PreSelection()))
        preSelection->CONV3TO5(selections->Item(0));
}

// Both axis lines, both main-tick lines and both help-tick lines of an axis drawing.
void ConvertAxisGraphic(const TKClass_AxisGraphic* graphic, const TKLBT_BaseLineParam& axisLine,
                        const TKLBT_BaseLineParam& mainTick, const TKLBT_BaseLineParam& helpTick)
{
    if (!graphic)
        return;
    // The old record has one set of line styles per axis, while the drawing has two sides, so both
    // sides receive the same three styles. A missing side or tick is passed over without stopping
    // the rest.
    for (const TKClass_Axis* axis : {graphic->GetTopLeft(), graphic->GetBottomRight()}) {
        if (!axis)
            continue;
        ConvertLine(axis->GetAxisLine(), axisLine);
        if (const TKClass_TickLine* tick = axis->GetMainTick())
            ConvertLine(tick->Line(), mainTick);
        if (const TKClass_TickLine* tick = axis->GetHelpTick())
            ConvertLine(tick->Line(), helpTick);
    }
}

// Values 1 to 3 have a drawing type of their own; anything else, 0 and 4 included, becomes
// symbols. ConvertSerie looks at the value 4 once more, because there it also switches off the
// table values.
TDataSeqDrawType OldDrawType(quint8 SOTypVerb)
{
    switch (SOTypVerb) {
    case 1:
        return dsqdt_Curve;
    case 2:
        return dsqdt_bar;
    case 3:
        return dsqdt_table;
    default:
        return dsqdt_symbols;
    }
}

// The series of an old record: parameter, drawing, table, symbol, peak values and link.
void ConvertSerie(const TKClass_DataSeqSerie& serie, const TKLPG_ESondiDP& v3)
{
    if (TKClass_DataSeqParam* param = serie.ParamDef()) {
        // With ActTabAuto set, the stored name is dropped and the parameter name stays empty;
        // otherwise SondiName is taken over.
        param->SetParamName(v3.ActTabAuto ? QString() : v3.SondiName);
        param->SetProbenarten(v3.PBArten);
        param->SetProbenartenExl(v3.PBArtenAsExcl);
        ConvertSelection(param, v3.MessSelections);
    }
    TKClass_DataSeqGraphic* graphic = serie.Graphic();
    if (!graphic)
        return;
    graphic->SetDrawType(OldDrawType(v3.SOTypVerb));
    if (TKClass_DataSeqCurve* curve = graphic->Curve()) {
        curve->SetCloseToAxis(v3.SOLineToNull);
        if (TKClass_SignOutLine* fill = curve->SignOutLine())
            fill->CONV3TO5Raster(v3.SOFill);
    }
    if (TKClass_DataSeqTable* table = graphic->Tabelle()) {
        // Type 4 suppresses the values of the table even if the old flag is set. With SOTypVerb 4
        // and SOWertWHor true the series is drawn as symbols, the table draws no values, and the
        // link below still gets true.
        table->SetDrawValues(v3.SOWertWHor && v3.SOTypVerb != 4);
        table->SetUseNullValues(v3.SOWertDNull);
        table->SetInterpretValues(v3.SOWertINull);
        // The old record has a single value font and a single value line. They are copied to the
        // table, the peak values and the link, which can be changed separately afterwards.
        ConvertFont(table->Schriftart(), v3.SOWertFont, v3.SOWertFontC);
        ConvertLine(table->Zwischenlinie(), v3.SOWertLine);
    }
    if (TKClass_DataSeqSymbol* symbol = graphic->Symbol()) {
        if (TKClass_GraphicSymbol* own = symbol->Symbol())
            own->CONV3TO5(v3.SymbParam);
        symbol->SetXWide(v3.SOPointWideX);
        symbol->SetYWide(v3.SOPointWideY);
    }
    if (TKClass_DataSeqPeakValues* peaks = graphic->Ausreisser()) {
        peaks->SetDrawValues(v3.SOWertOverX);
        ConvertFont(peaks->Schriftart(), v3.SOWertFont, v3.SOWertFontC);
        ConvertLine(peaks->Anstrich(), v3.SOWertLine);
    }
    if (TKClass_DataSeqLink* link = graphic->Link()) {
        // The old record is not asked for a separate flag: a second name that is not empty is what
        // turns the link on. The other link settings are written in either case.
        link->SetUseLink(!v3.SecSondiName.isEmpty());
        link->SetDrawValues(v3.SOWertWHor);
        if (TKClass_DataSeqParam* param = link->ParamDef()) {
            param->SetParamName(v3.SecSondiName);
            param->SetProbenarten(v3.SecPBArten);
            param->SetProbenartenExl(v3.SecPBArtenAsExcl);
            ConvertSelection(param, v3.SecMessSelections);
        }
        ConvertLine(link->Line(), v3.SOWertLine);
        ConvertFont(link->Schriftart(), v3.SOWertFont, v3.SOWertFontC);
        link->SetAnzahlKomma(v3.SODiffKomma);
    }
}

} // namespace
} // namespace TK_DataSeq_impl

// Finds the data sequence a part belongs to: the part itself if it is one, otherwise a parent of
// that class. A null part gives null, so callers have to test the result.
const TKClass_DataSeq* DataSeqOf(const TK_Kolvex* part)
{
    if (!part)
        return nullptr;
    // The cast only removes const for the argument of ObjectAs; the result is const again, and
    // nothing is changed through it.
    if (const auto* self = ObjectAs<const TKClass_DataSeq>(const_cast<TK_Kolvex*>(part)))
        return self;
    return ObjectAs<TKClass_DataSeq>(part->GetParentClass(ClassOf<TKClass_DataSeq>()));
}

// The base class goes first, then the four children are set up in their slots. The getters further
// down read the same slots with the same types, so a class changed here must be changed there too.
void TKClass_DataSeq::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DataSeqDrawSeries>(), ObjDrawSeries);
    InitKolvexClass(ClassOf<TKClass_ValueAxis>(), ObjParameterAchse);
    InitKolvexClass(ClassOf<TKClass_DepthAxis>(), ObjTiefenAchse);
    InitKolvexClass(ClassOf<TKClass_DataSeqLayout>(), ObjLayout);
}

void TKClass_DataSeq::InitHelpClassID()
{
    FHelpClassID = 1375;
    const auto setHelp = [](TK_Kolvex* part, qint32 id) {
        if (part)
            part->SetHelpClassID(id);
    };
    // Gives an axis, its scale and its labels the IDs firstId, firstId + 2 and firstId + 4, and
    // the two sides of the drawing topLeftId and the one after it. For the value axis that makes
    // 1381, 1383, 1385, 1387 and 1388; for the depth axis 1398, 1400, 1402, 1404 and 1405.
    const auto setAxisHelp = [&](TK_Kolvex* axis, TK_Kolvex* scale, TK_Kolvex* labels, const TKClass_AxisGraphic* graphic,
                                 qint32 firstId, qint32 topLeftId) {
        setHelp(axis, firstId);
        setHelp(scale, firstId + 2);
        setHelp(labels, firstId + 4);
        if (graphic) {
            setHelp(graphic->GetTopLeft(), topLeftId);
            setHelp(graphic->GetBottomRight(), topLeftId + 1);
        }
    };
    if (TKClass_ValueAxis* axis = ParameterAchse())
        setAxisHelp(axis, axis->Skala(), axis->Beschriftung(), axis->Darstellung(), 1381, 1387);
    if (TKClass_DepthAxis* axis = TiefenAchse())
        setAxisHelp(axis, axis->Skala(), axis->Beschriftung(), axis->Darstellung(), 1398, 1404);
}

// Runs the base class first and then brings dependent values into line: the label alignments in
// any case, the scale of the value axis only if that axis uses the master scale. In that case the
// series are told about the scale through ParamAxisChange.
void TKClass_DataSeq::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    SetLabelAlignments();
    const TKClass_ValueAxis* valueAxis = ParameterAchse();
    if (valueAxis && valueAxis->UseMasterSkala())
        ParamAxisChange(valueAxis->Skala());
}

// The two axes are handled independently, so a missing axis, label object or font on one side does
// not keep the other from getting its alignment.
void TKClass_DataSeq::SetLabelAlignments()
{
    using namespace TK_DataSeq_impl;
    const TKClass_ValueAxis* valueAxis = ParameterAchse();
    if (valueAxis && valueAxis->Beschriftung() && valueAxis->Beschriftung()->Schriftart())
        valueAxis->Beschriftung()->Schriftart()->SetTextAlign(kValueTextAlign);
    const TKClass_DepthAxis* depthAxis = TiefenAchse();
    if (depthAxis && depthAxis->Beschriftung() && depthAxis->Beschriftung()->Schriftart())
        depthAxis->Beschriftung()->Schriftart()->SetTextAlign(kDepthTextAlign);
}

// Goes through the series for the curve fills and symbols and then to the background fill of the
// layout. A non-empty name replaces the sign table of all these fills, whereas symbols keep their
// own table and are only loaded.
void TKClass_DataSeq::LoadSgnSymTabs(const QString& ChangeZOZAVAD)
{
    using namespace TK_DataSeq_impl;
    if (const TKClass_DataSeqSeries* series = Serien()) {
        for (qsizetype i = 0; i < series->Count(); ++i) {
            const TKClass_DataSeqSerie* serie = series->Serie(i);
            const TKClass_DataSeqGraphic* graphic = serie ? serie->Graphic() : nullptr;
            if (!graphic)
                continue;
            if (const TKClass_DataSeqCurve* curve = graphic->Curve())
                LoadFillSignLib(curve->SignOutLine(), ChangeZOZAVAD);
            const TKClass_DataSeqSymbol* symbol = graphic->Symbol();
            const TKClass_GraphicSymbol* graphicSymbol = symbol ? symbol->Symbol() : nullptr;
            if (graphicSymbol && graphicSymbol->SymbolDefs())
                if (TSGN_SymReg* registry = SymbolRegistry())
                    registry->LoadSymbolLib(graphicSymbol->SymbolDefs()->SymbTab(), true);
        }
    }
    if (const TKClass_DataSeqLayout* layout = Layout())
        LoadFillSignLib(layout->BackFill(), ChangeZOZAVAD);
}

// Fills this element from one record of the old format: first the series, then the value axis, the
// depth axis and the layout. Every part is tested before use, so a missing one is skipped and the
// others are still converted.
void TKClass_DataSeq::CONV3TO5(const TKLPG_ESondiDP& V3Params)
{
    using namespace TK_DataSeq_impl;
    const TKLPG_ESondiDP& v3 = V3Params;
    if (TKClass_DataSeqSeries* series = Serien()) {
        // The existing series are removed first, because the old record describes exactly one.
        // Without this the converted series would be appended to those already there.
        series->FreeAll();
        if (auto* serie = ObjectAs<TKClass_DataSeqSerie>(series->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>())))
            ConvertSerie(*serie, v3);
    }

    TKClass_ValueAxis* valueAxis = ParameterAchse();
    if (TKClass_ValueAxisParams* scale = valueAxis ? valueAxis->Skala() : nullptr) {
        scale->SetStep(v3.SOHorStep);
        scale->SetAnzahlTeil(v3.SOHorTeil);
        scale->SetUserRange(v3.SOHorUser);
        scale->SetUserVon(v3.SOHorUserVon);
        scale->SetUserBis(v3.SOHorUserBis);
        // In tenths; a distance beyond the stored range is clamped, not wrapped.
        scale->SetUserAbstCMM(qint16(std::clamp<qint32>(qint32(v3.SOHorAbstand) * 10, std::numeric_limits<qint16>::min(),
                                                        std::numeric_limits<qint16>::max())));
        scale->SetLogScale(v3.SOHorLogScale);
        // On a logarithmic scale the step comes from SOHorKomma and replaces the SOHorStep written
        // above, so this line must stay after that one. With SOHorStep 5 and SOHorKomma 2 the step
        // is 5 on a linear scale and 2 on a logarithmic one.
        if (v3.SOHorLogScale)
            scale->SetStep(v3.SOHorKomma);
        scale->SetSpiegel(v3.SOHorSpiegel);
    }
    if (TKClass_ValueAxisText* labels = valueAxis ? valueAxis->Beschriftung() : nullptr) {
        labels->SetDrawText(v3.SOHorText);
        labels->SetAnzKomma(v3.SOHorKomma);
        ConvertFont(labels->Schriftart(), v3.SOGittFont, v3.SOGittFontC);
    }
    // The line styles cross over: the axis line takes the SOVer style and the ticks take the SOHor
    // styles. The depth axis below does the reverse.
    if (valueAxis)
        ConvertAxisGraphic(valueAxis->Darstellung(), v3.SOVerMainLine, v3.SOHorMainLine, v3.SOHorHelpLine);
    // Has to follow both the rebuilt series and the filled scale, so that the new series is given
    // the converted values and not the earlier ones. Unlike AfterInitProperties, this call does
    // not depend on UseMasterSkala.
    if (valueAxis)
        ParamAxisChange(valueAxis->Skala());

    if (const TKClass_DepthAxis* depthAxis = TiefenAchse()) {
        if (TKClass_DepthAxisParams* scale = depthAxis->Skala()) {
            scale->SetStep(v3.SOVerStep);
            scale->SetAnzahlTeil(v3.SOVerTeil);
        }
        if (TKClass_DepthAxisText* labels = depthAxis->Beschriftung()) {
            labels->SetDrawText(v3.SOVerText);
            labels->SetAbsTiefe(v3.SOVerNN);
            labels->SetAnzKomma(v3.SOVerKomma);
            // Both axes take their label font and its colour from the same pair of old fields,
            // which the value axis has already used.
            ConvertFont(labels->Schriftart(), v3.SOGittFont, v3.SOGittFontC);
        }
        ConvertAxisGraphic(depthAxis->Darstellung(), v3.SOHorMainLine, v3.SOVerMainLine, v3.SOVerHelpLine);
    }

    if (const TKClass_DataSeqLayout* layout = Layout()) {
        if (TKClass_DataSeqGrid* grid = layout->Gitter()) {
            grid->SetBisEndtiefe(v3.SOGittEndLen);
            grid->SetVordergrund(v3.SOGittVorder);
            // The horizontal grid lines get the styles that the ticks of the depth axis received
            // above, and the vertical ones those of the value axis ticks, so lines and ticks match
            // after the conversion.
            if (const TKClass_DataSeqGridLines* lines = grid->GridHor()) {
                ConvertLine(lines->MainLine(), v3.SOVerMainLine);
                ConvertLine(lines->HelpLine(), v3.SOVerHelpLine);
            }
            if (const TKClass_DataSeqGridLines* lines = grid->GridVer()) {
                ConvertLine(lines->MainLine(), v3.SOHorMainLine);
                ConvertLine(lines->HelpLine(), v3.SOHorHelpLine);
            }
            // The old record supplies no separate style for the border, so it shares the main line
            // of the vertical grid.
            ConvertLine(grid->Begrenzungslinie(), v3.SOHorMainLine);
        }
        if (TKClass_SignOutLine* fill = layout->BackFill())
            fill->CONV3TO5Raster(v3.GittFill);
        if (TKClass_DataSeqCaption* caption = layout->SeqCaption()) {
            caption->SetDrawCaption(v3.SOHeaderDraw);
            ConvertFont(caption->Schriftart(), v3.SOCaptFont, v3.SOCaptFontC);
        }
    }
}

TKClass_DataSeqDrawSeries* TKClass_DataSeq::DrawSeries() const
{
    return GetObjectAs<TKClass_DataSeqDrawSeries>(ObjDrawSeries);
}

TKClass_ValueAxis* TKClass_DataSeq::ParameterAchse() const
{
    return GetObjectAs<TKClass_ValueAxis>(ObjParameterAchse);
}

TKClass_DepthAxis* TKClass_DataSeq::TiefenAchse() const
{
    return GetObjectAs<TKClass_DepthAxis>(ObjTiefenAchse);
}

TKClass_DataSeqLayout* TKClass_DataSeq::Layout() const
{
    return GetObjectAs<TKClass_DataSeqLayout>(ObjLayout);
}

// The series hang below the draw-series child and not directly below this element. If that child
// is missing the result is null, which saves callers a test of the level between.
TKClass_DataSeqSeries* TKClass_DataSeq::Serien() const
{
    const TKClass_DataSeqDrawSeries* drawSeries = DrawSeries();
    return drawSeries ? drawSeries->Series() : nullptr;
}

TKClass_DataSeqSeriesOptions* TKClass_DataSeq::SeriesOptions() const
{
    const TKClass_DataSeqDrawSeries* drawSeries = DrawSeries();
    return drawSeries ? drawSeries->SeriesOptions() : nullptr;
}

// Passes the scale of the value axis on to the series collection and does nothing if there is
// none. The pointer is handed on unchecked.
void TKClass_DataSeq::ParamAxisChange(const TKClass_ValueAxisParams* masterParams)
{
    if (TKClass_DataSeqSeries* series = Serien())
        series->ParamAxisChange(masterParams);
}

QString TKClass_DataSeq::UserClassName() const
{
    return MessageText(TK_DataSeq_impl::kMsgProperties);
}

void TKClass_DataSeq::TreeViewUI_CreateChildNodes()
{
    // The scale parameters are not a child of this element but are looked up through its parents.
    // They are shown as the first node, and only if the element lies inside a graphic document.
    if (HasAsParent(GraphicDocumentClassID)) {
        if (TK_Kolvex* scale = FindParentClassChild(ScaleParamsClassID))
            TreeViewUI_AddChildClass(scale);
    }
    // The order of this list is the order of the nodes in the tree. It holds plain pointers for
    // the loop and does not own the children; null entries are skipped.
    const QList<TK_Kolvex*> children = {DrawSeries(), ParameterAchse(), TiefenAchse(), Layout()};
    for (TK_Kolvex* child : children) {
        if (child)
            TreeViewUI_AddChildClass(child);
    }
}
