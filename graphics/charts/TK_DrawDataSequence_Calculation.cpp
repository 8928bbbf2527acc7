// The data-sequence element's calculation: its pictures, widths, base offsets, result code and
// its part in the group's page layout.
#include "graphics/charts/TK_DrawDataSequence.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"

#include <algorithm>

namespace TK_DrawDataSequence_Calculation_impl {
namespace {

constexpr quint16 kCalcMsgObjectProperties = 1098;
constexpr quint16 kCalcMsgRecalculation = 1494;
constexpr qint32 kCalcMaxElementWide = 10000;
constexpr quint16 kCalcSampleTableType = 9;
constexpr quint16 kCalcFilterTableType = 8;

// Takes the longer of the main and help tick, so a margin built on it fits both; a missing axis or
// tick counts as 0.
qint32 calcTickLength(const TKClass_Axis* Axis)
{
    if (!Axis)
        return 0;
    const qint32 main = Axis->GetMainTick() ? Axis->GetMainTick()->TickLength() : 0;
    const qint32 help = Axis->GetHelpTick() ? Axis->GetHelpTick()->TickLength() : 0;
    return std::max(main, help);
}

qint32 calcTextWidth(const TKClass_Font* Font, const TWO_System& World, const QString& Text)
{
    qint32 width = 0;
    qint32 height = 0;
    if (Font)
        Font->GetTextExtend(World, Text, width, height);
    return width;
}

qint32 calcTextHeight(const TKClass_Font* Font, const TWO_System& World, const QString& Text)
{
    qint32 width = 0;
    qint32 height = 0;
    if (Font)
        Font->GetTextExtend(World, Text, width, height);
    return height;
}

} // namespace
} // namespace TK_DrawDataSequence_Calculation_impl

using namespace TK_DrawDataSequence_Calculation_impl;

// Loads the series first and builds their pictures second, because the second loop needs the depth
// range found over the whole list. Old pictures are cleared before the check for scale and
// parameters, so an element that lacks them ends up empty instead of keeping stale curves.
void TKClass_DrawDataSequence::CreateElementPictures()
{
    TKClass_DataSeqSeries* series = Series();
    if (series)
        series->ClearSeriesPictures();
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    const TKClass_DataSeq* params = SOParams();
    if (!scale || !series || !params)
        return;
    ParamAxisChange();
    {
        TKActionScope action(kCalcMsgObjectProperties, 2, kdaOpt_AllowCancel);
        KolvexInteraction().SetActionTxt(MessageText(kCalcMsgRecalculation));
        for (qsizetype i = 0; i < series->Count(); ++i) {
            TKClass_DataSeqSerie* serie = series->Serie(i);
            serie->ClearPictures();
            if (serie->SerieType() == dsst_statistic)
                continue;
            LoadSerie(*serie);
        }

        double minDepth = 0;
        double maxDepth = 0;
        series->CalculateMinMaxDepth(minDepth, maxDepth);
        // The range is taken over only when it starts at 0 or deeper and is not reversed. With
        // depths 2.5 to 18 the scale gets 2.5 and 18. Switching AutoRange off keeps these limits
        // for the picture loop, because autoRange is read after this step.
        if (scale->StartOnDataSequence() && minDepth >= 0 && minDepth <= maxDepth) {
            scale->SetRangeFrom(minDepth);
            scale->SetRangeTo(maxDepth);
            scale->SetAutoRange(false);
        }
        // Drops the remembered object so that the statistics look for it again on their next
        // request; the pointer is not owned, so nothing is freed.
        StatisticMasterSV = nullptr;

        const TKClass_DataSeqSeriesExtOptions* ext = params->DrawSeries() ? params->DrawSeries()->SeriesExtOptions() : nullptr;
        // User breaks force the automatic range, even after the block above switched it off.
        const bool autoRange = scale->UserBreak() ? true : scale->AutoRange();
        for (qsizetype i = 0; i < series->Count(); ++i) {
            TKClass_DataSeqSerie* serie = series->Serie(i);
            TDataSequenceSeriesData* data = serie->SeriesData();
            if (!data)
                continue;
            // Without ShowAllMFrameObjects just the first object counts; for an empty list the
            // minimum is 0 and the loop does not run.
            const qsizetype objects = serie->ShowAllMFrameObjects() ? qsizetype(data->ObjectData.size())
                                                                    : std::min<qsizetype>(1, data->ObjectData.size());
            for (qsizetype o = 0; o < objects; ++o) {
                TDataSequenceObjectData& objectData = *data->ObjectData[size_t(o)];
                if (serie->IsBasedOnGeneralData())
                    objectData.SetGeneralDataMaxDepth(maxDepth);
                if (serie->CalcSONPic(objectData, scale->RangeFinalFrom(), scale->RangeFinalTo(), autoRange))
                    serie->SchneideLeerStellen(objectData.SONPics, ext && ext->CutCurve(),
                                               ext ? ext->CutCurveDistance() : 0.0);
                if (o == 0)
                    CheckLegendChart(*serie);
                // The angle and the factor are independent: with both switched on the pictures are
                // converted twice, by the angle first.
                if (scale->UseAngleInGraphic())
                    objectData.SONPics.RecalcBoreholeAngle(scale->AngleFactor);
                if (scale->UseFactor())
                    objectData.SONPics.RecalcBoreholeAngle(scale->Factor());
            }
        }

        double maxElevation = 0;
        if (MFrameUseElevation(maxElevation))
            series->CalcElevations(maxElevation);
        // Stacking comes before CalcMinMaxValues, so that the value range is taken from the
        // stacked series; PrepareCalculation scales the value axis with that range.
        if (const TKClass_DataSeqSeriesOptions* options = params->SeriesOptions(); options && options->DrawStapel())
            series->CalcStapel(options->Stapel100());
        series->CalcMinMaxValues();
    }
    FinalLegendCalculation();
}

// Settles the horizontal measures and returns the result code, 0 also when a needed part is
// missing. WertWide, MinRightPlace and InnerRight are read again while drawing, so this has to run
// before a page is drawn.
quint8 TKClass_DrawDataSequence::PrepareCalculation(const TWO_System& World)
{
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_DataSeq* params = SOParams();
    TKClass_DataSeqSeries* series = Series();
    if (!basic || !params || !series)
        return 0;
    InnerRight = basic->XWide();
    CorrectBasePX(World);

    qint32 singleValues = 0;
    qint32 markers = 0;
    series->GetMaxTxtLen(World, singleValues, markers);
    const bool allTables = series->AllSeriesAsTabelle();

    // The column of single values takes the longest value plus 20 of padding and exists only
    // beside a graph: a pure table element gets none.
    WertWide = 0;
    if (!allTables && series->HasGraphWithTab())
        WertWide = singleValues + 20;
    // Marker text, 50 of padding and, below, the ticks of the right depth axis. With markers 30
    // and ticks 15 this gives 95, so an element 800 wide has its InnerRight at 705.
    MinRightPlace = markers + 50;
    if (!allTables) {
        const TKClass_DepthAxis* depthAxis = params->TiefenAchse();
        MinRightPlace += calcTickLength(depthAxis && depthAxis->Darstellung() ? depthAxis->Darstellung()->GetBottomRight()
                                                                          : nullptr);
        InnerRight = basic->XWide() - MinRightPlace;
    }

    const TKClass_ValueAxis* valueAxis = params->ParameterAchse();
    const TKClass_ValueAxisParams* shared = valueAxis ? valueAxis->Skala() : nullptr;
    // The area must hold the longest single value. Base 150 plus text 60 is 210, which fails
    // against an InnerRight of 200.
    if (shared && shared->UserAbstCMM() == 0 && basic->BasePX() + singleValues > InnerRight)
        return 5;

    qint32 wide = basic->XWide();
    const TKClass_DataSeqSeriesOptions* options = params->SeriesOptions();
    if (options && options->ArangeHorizontal()) {
        UsedArangedSeriesCount = 0;
        for (qsizetype i = 0; i < series->Count(); ++i) {
            TKClass_DataSeqSerie* serie = series->Serie(i);
            // DrawDataSequencePage uses the same test to choose the series that get a track;
            // change both together.
            if (!options->DrawEmptySeries() && serie->IsEmptySerie())
                continue;
            ++UsedArangedSeriesCount;
            if (TKClass_ValueAxisParams* axis = serie->ParamAxisSerie()) {
                const TDataSequenceSeriesData* data = serie->SeriesData();
                axis->CalcGraphicParams(data ? data->MinValue : 0.0, data ? data->MaxValue : 0.0);
            }
        }
        // A fixed width per series sets the element's width: 200 for three series makes 600. With
        // automatic width the present width is kept and shared out while drawing.
        if (!options->AutoHorizontalWide())
            wide = qint32(options->UserHorizontalWide()) * UsedArangedSeriesCount;
        if (UsedArangedSeriesCount == 0)
            return 12;
    } else {
        TKClass_ValueAxisParams* axis = options && options->ParameterAxisEachSerie()
                                            ? GetMainValueAxisParams()
                                            : (valueAxis ? valueAxis->Skala() : nullptr);
        if (axis) {
            axis->CalcGraphicParams(series->MinSonValue, series->MaxSonValue);
            // Here -1 means that the axis has no width of its own and fills what is left: 705 -
            // 150 - 80 = 475. A set width of 400 works the other way and makes the element 150 +
            // 80 + 400 + 95 = 725 wide.
            if (axis->ActGraphicWide == -1)
                axis->ActGraphicWide = InnerRight - basic->BasePX() - WertWide;
            else
                wide = basic->BasePX() + WertWide + axis->ActGraphicWide + MinRightPlace;
        }
    }

    if (wide < 0 || wide > kCalcMaxElementWide)
        return 9;
    // InnerRight has to follow the new width: 725 - 95 = 630, which is again base 150, column 80
    // and axis 400.
    if (wide != basic->XWide()) {
        basic->SetXWide(wide);
        InnerRight = wide - MinRightPlace;
    }
    return 0;
}

// Left margin from a sample depth label, the left ticks and a gap of 10, the same gap DrawRahmen
// leaves between label and tick. Label 70 and tick 15 give 95. A pure table element draws no depth
// axis and needs no margin.
qint32 TKClass_DrawDataSequence::CalculateBasePX(const TWO_System& World)
{
    const TKClass_DataSeq* params = SOParams();
    const TKClass_DataSeqSeries* series = Series();
    if (!params || !series || series->AllSeriesAsTabelle())
        return 0;
    const TKClass_DepthAxis* depthAxis = params->TiefenAchse();
    const TKClass_Font* font = depthAxis && depthAxis->Beschriftung() ? depthAxis->Beschriftung()->Schriftart() : nullptr;
    const TKClass_Axis* left = depthAxis && depthAxis->Darstellung() ? depthAxis->Darstellung()->GetTopLeft() : nullptr;
    return calcTextWidth(font, World, QStringLiteral("888.00")) + calcTickLength(left) + 10;
}

// Top margin from caption, value labels and upper ticks. Caption 25, label 20 and tick 15 give 25
// + 20 + 20 + 15 + 10 = 90. The caption height is also kept in CaptionPlaceHigh, which sizes the
// caption's rectangle while drawing.
qint32 TKClass_DrawDataSequence::CalculateBasePY(const TWO_System& World)
{
    const TKClass_DataSeq* params = SOParams();
    if (!params)
        return 0;
    const TKClass_DataSeqCaption* caption = params->Layout() ? params->Layout()->SeqCaption() : nullptr;
    const TKClass_Font* captionFont = caption ? caption->Schriftart() : nullptr;
    qint32 h = calcTextHeight(captionFont, World, QStringLiteral("Wq"));
    const TKClass_DataSeqSeries* series = Series();
    // Turned captions are measured with their real texts, since their height depends on the text
    // length; this waits until pictures exist. A font implies a caption, so caption needs no test
    // of its own.
    if (series && captionFont && caption->DrawCaption() && captionFont->FontAngle() != 0 && HasPict()) {
        for (qsizetype i = 0; i < series->Count(); ++i) {
            const TKClass_DataSeqSerie* serie = series->Serie(i);
            qint32 width = 0;
            qint32 height = 0;
            captionFont->GetTextExtendAngle(World, serie->GetCaptionParamName(SerieFrameObject(*serie)), width, height);
            h = std::max(h, height);
        }
    }
    CaptionPlaceHigh = h;
    const TKClass_ValueAxis* valueAxis = params->ParameterAchse();
    const TKClass_Font* labelFont = valueAxis && valueAxis->Beschriftung() ? valueAxis->Beschriftung()->Schriftart() : nullptr;
    const TKClass_Axis* top = valueAxis && valueAxis->Darstellung() ? valueAxis->Darstellung()->GetTopLeft() : nullptr;
    return h + 20 + calcTextHeight(labelFont, World, QStringLiteral("8")) + calcTickLength(top) + 10;
}

void TKClass_DrawDataSequence::CalcDraw(TKolvexDC& CalcDC)
{
    // Registers the old screen rectangle before the calculation can change it.
    AddRectToUpdNew(ScreenRefreshRectangle);
    DoCalculation(CalcDC, false);
    // An element without data still needs widths and margins for its empty frame, so the
    // preparation runs here and its code replaces the result of DoCalculation.
    if (CheckDrawWithOutData()) {
        const TWO_System world = CalculationPageWorld();
        const quint8 code = PrepareCalculation(world);
        if (code == 0)
            CorrectBasePY(world);
        CalcError = code;
        CalcOK = code == 0;
    }
    if (TKClass_GraphicBasic* basic = Basic())
        InnerBottom = basic->YWide();
    CalcWorldCoord();
    TKClass_GraphicElementar::CalcDraw(CalcDC);
    // Nothing is reported while the parent is updating, nor when the group is this element itself.
    // Otherwise the group learns whether its master or another member changed.
    if (!ParentInUpdate()) {
        if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup(); group && group != static_cast<TK_Kolvex*>(this))
            group->ParentUpdate(this, IsMaster ? KLPU_Master : KLPU_NoMaster);
    }
}

// Finds the deepest depth straight from the objects' tables, without loading series or building
// pictures. A series without object or parameter, or with a source not listed below, adds nothing;
// with none left the result is 0.
double TKClass_DrawDataSequence::GetMaxTiefeParams()
{
    const TKClass_DataSeqSeries* series = Series();
    double deepest = 0;
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        const TKClass_DataSeqSerie* serie = series->Serie(i);
        const TKClass_KolvexObject* object = SerieFrameObject(*serie);
        const TKClass_DataSeqParam* param = serie->ParamDef();
        if (!object || !param)
            continue;
        const QString name = TKClass_DataSeqSerie::GetFinalParamName(param->ParamName(), object);
        double depth = 0;
        switch (param->DataSequenceSource(name)) {
        case dsqsource_DataSequence:
            depth = object->TABLES_GetMaxTableDepth(object->DATASEQ_FindTableByName(name));
            break;
        case dsqsource_Samples:
        case dsqsource_MESSamples:
            depth = object->TABLES_GetMaxTableDepth(kCalcSampleTableType);
            break;
        case dsqsource_Layers:
            depth = object->TABLES_GetMaxTableDepth(TKClass_DataSeqSerie::GetLayerTabName(name));
            break;
        case dsqsource_MESFilters:
            depth = object->TABLES_GetMaxTableDepth(kCalcFilterTableType);
            break;
        default:
            break;
        }
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

void TKClass_DrawDataSequence::GetSumAndMae(double& Sum, double& Mae)
{
    Sum = 0;
    Mae = 0;
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    TSVO_DataSeqPics* pics = nullptr;
    if (!scale || !Series() || !Series()->GetMasterSerie(pics) || !pics)
        return;
    // The first picture is measured from the start of the range or of page 1, not from its own
    // upper depth. With start 0 and pictures 1 to 3 and 3 to 7, the thicknesses are 3 and 4: Sum
    // is 7, Mae is 4.
    const double start = scale->StartOnDataSequence() ? scale->RangeFinalFrom() : GetPageBeg(1);
    for (qsizetype i = 0; i < pics->Count(); ++i) {
        const TSVO_DataSeqPic& picture = pics->Item(i);
        const double thickness = picture.LG - (i == 0 ? start : picture.HG);
        Sum += thickness;
        Mae = std::max(Mae, thickness);
    }
}
