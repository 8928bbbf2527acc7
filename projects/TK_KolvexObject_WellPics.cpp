// Well construction pictures of the project object: the borehole, backfill, pipe-string,
// special-element and filter tables turned into the picture lists of a well drawing.

#include "projects/TK_KolvexObject.h"

#include "projects/SV_GraphicPics.h"
#include "projects/KolvexWellText.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_WellPics_impl {
namespace {

// Turns the well construction tables into lists of pictures, depth marks and label texts for a
// drawing. WELL_CalcPictures drives the work: it runs the passes for boreholes with backfill, pipe
// strings and special elements, then derives the horizontal layout from the widths they report.
// The passes share the mark and text lists and widen one common depth range, which the caller has
// to preset. Hidden parts still count towards the widths, so hiding something does not rescale the
// drawing. Pipe strings are read from the temporary tables in RTTabs, which must have been built
// before. WELL_CalcFILPics works on its own and lists the filter intervals alone.
constexpr double kNoDepth = 1.7e38;

constexpr quint16 kBoreholeType = 4;
constexpr quint16 kBackfillType = 5;
constexpr quint16 kElementType = 6;
constexpr quint16 kSpecialType = 7;

// The fields of an element table the pictures read (0-based).
struct ElementFields {
    qint32 Code;
    qint32 Top;
    qint32 Bottom;
    qint32 Diameter;
    qint32 Wall;
};
// Special elements have neither INVID nor string number, so their fields sit two positions lower
// than those of the pipes.
constexpr ElementFields kPipeFields{4, 5, 6, 7, 8};
constexpr ElementFields kSpecialFields{2, 3, 4, 5, 6};
constexpr qint32 kPipeInvID = 2;
constexpr qint32 kBoreholeTop = 2;
constexpr qint32 kBoreholeBottom = 3;
constexpr qint32 kBoreholeDiameter = 4;
constexpr qint32 kBackfillCode = 2;
constexpr qint32 kBackfillTop = 3;
constexpr qint32 kBackfillBottom = 4;

// Draw types of element graphics with a meaning here.
constexpr quint8 kDrawPoint = 4;
// For this type the wall value of the picture holds the diameter of the adjoining element instead
// of a wall.
constexpr quint8 kDrawReducer = 5;
// These two types keep the wall from the record, even where it would be replaced for being too
// thick.
constexpr quint8 kDrawKeepWall1 = 18;
constexpr quint8 kDrawKeepWall2 = 19;

struct Interval {
    double Top = 0.0;
    double Bottom = 0.0;
};

// A bottom above the top counts as the top.
Interval intervalOf(const TKClass_Record& record, qint32 topField, qint32 bottomField)
{
    const double top = record.GetValueReal(topField);
    // Example: top 5 and bottom 3 give the interval 5 to 5, so later lengths cannot be negative.
    return {top, std::max(top, record.GetValueReal(bottomField))};
}

// Asks for both depths to be filled in, since an empty field must not pass for depth 0.
bool hasInterval(const TKClass_Record& record, qint32 topField, qint32 bottomField)
{
    return !record.GetValueEmpty(topField) && !record.GetValueEmpty(bottomField);
}

// Rounds to the nearest whole number, halves away from zero: 114.3 gives 114 and 114.5 gives 115.
qint32 diameterOf(const TKClass_Record& record, qint32 field)
{
    return qint32(std::lround(record.GetValueReal(field)));
}

// Grows the range without resetting it, so several passes can add to the same pair of limits.
void widen(double& minDepth, double& maxDepth, const Interval& interval)
{
    minDepth = std::min(minDepth, interval.Top);
    maxDepth = std::max(maxDepth, interval.Bottom);
}

// The sign and graphic values of a code; the defaults when the code has no definition.
struct CodeLook {
    bool HasDefinition = false;
    // Marks an element whose lower depth gets no depth mark.
    bool TopDepthOnly = false;
    TDrawSign Sign;
    quint8 DrawType = 0;
    quint8 SymbolNr = 0;
    quint8 LineType = 0;
    quint8 DrawOrder = 0;
    // 1 is the default side; for pipes, 2 selects the other one.
    quint8 LabelSide = 1;
    quint8 LineWidth = 0;
};

// Collects what the dictionary says about drawing a code. Without a registration or definition the
// caller still gets usable defaults and can tell the case by HasDefinition.
CodeLook lookUpCode(const QString& code, const QString& dictionary, quint16 language)
{
    CodeLook look;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!registration)
        return look;
    const TKClass_DictionaryCodeDef* definition =
        registration->SIGN_CalculateSingleSign(code, dictionary, look.TopDepthOnly, look.Sign, language);
    if (!definition)
        return look;
    look.HasDefinition = true;
    if (const TKClass_DictionaryCodeGraphic* graphic = definition->GetGraphic()) {
        look.DrawType = quint8(graphic->GraphicType());
        look.SymbolNr = quint8(graphic->SymbolNumber());
        look.LineType = graphic->LineStyle();
        look.DrawOrder = graphic->DrawOrder();
        // A text alignment of 0 means nothing was chosen and becomes the default side 1.
        look.LabelSide = graphic->TextAlign() == 0 ? 1 : graphic->TextAlign();
    }
    // The sign's first byte is its outline width.
    if (const TKClass_DictionaryCodeSign* sign = definition->GetSign())
        look.LineWidth = sign->GetPVByte(TKClass_DictionaryCodeSign::PropIntensity);
    return look;
}

// Uses the same dictionary test as WELL_CheckINVIDs, so drawing and data agree on which elements
// are filters. A missing dictionary means no.
bool isFilterCode(const QString& code, const QString& dictionary)
{
    IKolvexDictionary* found = GetDictionaryByDescriptor(dictionary);
    return found && found->SEARCH_CODEIsMeasurementPointCode(code);
}

// What the label translation of one drawing needs.
struct LabelContext {
    // Held by reference, so a context must not outlive the object; the passes create it as a
    // local.
    const TKClass_KolvexObject& Object;
    double Elevation;
    double AngleFactor;
    quint16 Language;

    // The macro of the text filled for the record, the filter variables set from the interval
    // with the decimals of the depth field.
    QString Translate(const TWellTableTextParams& text, const TKClass_Record& record,
                      const TKClass_TableStructure* structure, qint32 depthField, const Interval& interval) const
    {
        // Field names in the macro cannot be resolved without a structure; the empty text makes
        // the callers leave out the label.
        if (!structure)
            return {};
        const TKClass_FieldDef* depth = structure->FieldDefs()->GetFieldDef(depthField);
        TLTO_CalculatedLocTypeVars vars;
        // Uses the decimals of the depth field, or 2 when the structure does not define that
        // field.
        vars.SetFILInfo(depth ? depth->Field_Dec() : 2, interval.Top, interval.Bottom, Elevation, AngleFactor);
        QList<QPair<qint32, QString>> values;
        for (qsizetype i = 0; i < vars.Count(); ++i)
            values.append({vars.Item(i).ID, vars.Item(i).Value});
        return KolvexTranslateRecordDataExtended(Object, text.LabelMacro, record, *structure, values, Language);
    }
};

const TKClass_TableStructure* structureOf(const TKClass_Table& table, const TKClass_TableStructure* found)
{
    return found ? found : table.GetTableStructure();
}

// The diameter of the first element of the table whose top equals Depth and whose diameter is
// not 0; 0 when none; a negative one counts as 0.
double reducerWall(const TKClass_Table& table, const ElementFields& fields, double depth)
{
    for (qsizetype i = 0; i < table.GetRecordCount(); ++i) {
        const TKClass_Record* record = table.GetRecord(i);
        bool ok = false;
        const double top = record->GetValueReal(fields.Top, ok);
        const qint32 diameter = diameterOf(*record, fields.Diameter);
        // Depths are compared exactly, so the next element has to start at precisely the depth
        // asked for.
        if (ok && top == depth && diameter != 0)
            return std::max(0, diameter);
    }
    return 0.0;
}

// One element's picture values (the common steps of pipes and special elements).
struct ElementPicture {
    TSVO_WellPic Pic;
    bool Murmel = true;
    quint8 LabelSide = 1;
    bool TopDepthOnly = false;
};

// Works out wall, diameter and interval in a fixed order: the wall of the record, then the outline
// width as a substitute, then the exceptions of the draw type. Interval and diameter are taken by
// value, so the caller's depths and maximum widths stay those of the record.
ElementPicture elementPicture(const TKClass_Table& table, const TKClass_Record& record, const ElementFields& fields,
                              quint8 folge, const QString& dictionary, quint16 language, Interval interval,
                              qint32 diameter, qint32 boreholeDiameter)
{
    ElementPicture result;
    double wall = std::max(0.0, record.GetValueReal(fields.Wall));
    // Remembered before the plausibility test below, for the draw types that insist on it.
    const double givenWall = wall;
    // Two walls have to leave some room inside. Diameter 100 with wall 50 leaves none, so the wall
    // is dropped; with wall 5 it stays.
    if (diameter <= 2 * wall)
        wall = 0.0;
    const CodeLook look = lookUpCode(record.GetValue(fields.Code), dictionary, language);
    if (look.HasDefinition) {
        result.LabelSide = look.LabelSide;
        if (wall == 0.0)
            wall = -double(look.LineWidth);
        switch (look.DrawType) {
        case kDrawPoint:
            // A point has no extent: no diameter, and a bottom equal to its top, so both depth
            // marks fall on the same depth.
            diameter = 0;
            interval.Bottom = interval.Top;
            result.Murmel = false;
            break;
        case kDrawReducer:
            // The wall becomes the diameter of the element starting where this one ends. Example:
            // a reducer from 10 to 11 above a pipe with top 11 and diameter 80 gets wall 80.
            wall = reducerWall(table, fields, interval.Bottom);
            break;
        case kDrawKeepWall1:
        case kDrawKeepWall2:
            wall = givenWall;
            break;
        default:
            break;
        }
    }
    result.TopDepthOnly = look.TopDepthOnly;
    result.Pic = TSVO_WellPic::Create(folge, interval.Top, interval.Bottom, diameter, boreholeDiameter, wall,
                                      look.Sign, look.DrawType, look.DrawOrder, look.LineType, look.SymbolNr);
    return result;
}

// Uses the depths of the finished picture, not of the record, so a point is marked where it is
// drawn.
void addMarks(TSVO_WellDepthPics& marks, const ElementPicture& element)
{
    marks.Insert(element.Pic.HG);
    if (!element.TopDepthOnly)
        marks.Insert(element.Pic.LG);
}

// A backfill record or a piece split off it, on a copy of the record.
struct BackfillPiece {
    // Owned by the piece, so depths can be rewritten for a label without touching the table.
    TKOwned<TKClass_Record> Record;
    Interval Depths;
    // The interval of the whole original record, passed on to split pieces so that the label gives
    // the full range and not that of the piece.
    Interval Label;
    bool Split = false;
};

// Copies the record of the parent piece and writes the new depths into the copy. The exact depths
// also go into Depths, which the later steps use, so rounding to the field's decimals does not
// shift the picture.
BackfillPiece splitPiece(TKClass_TableData& data, const BackfillPiece& from, const TKClass_FieldDefs* fieldDefs,
                         Interval depths)
{
    BackfillPiece piece{data.CreateDetachedRecord(), depths, from.Label, true};
    piece.Record->AssignClass(from.Record.get());
    const std::pair<qint32, double> values[] = {{kBackfillTop, depths.Top}, {kBackfillBottom, depths.Bottom}};
    for (const auto& [field, depth] : values) {
        const TKClass_FieldDef* def = fieldDefs->GetFieldDef(field);
        piece.Record->SetValueReal(field, def ? def->Field_Dec() : 2, QChar(u'.'), depth);
    }
    return piece;
}

} // namespace
} // namespace TK_KolvexObject_WellPics_impl

// Qualified: in a unity build other units of the object bring helpers of the same names.
namespace pics = TK_KolvexObject_WellPics_impl;

// Places a label at the middle of its interval and returns the text unchanged. When alignment is 0
// and no AFolgDum is given (-1), the borehole diameter at the label's depth is used; without a
// matching borehole it stays -1.
QString TKClass_KolvexObject::WELL_InsertWellText(TSVO_WellTextPics& ResASBElemente, double Von, double Bis,
                                                  quint8 AAlign, qint32 AFolgDum, qint32 AHalfDum, const QString& Mat,
                                                  bool Murmel) const
{
    double depth = (Von + Bis) / 2.0;
    // A text closer than 0.5 moves the label once, halfway towards the lower end: for 10 to 20
    // from 15 to 17.5. The new place is not compared again, and since earlier texts stay put, the
    // order of insertion affects the result.
    const bool crowded = std::any_of(ResASBElemente.begin(), ResASBElemente.end(),
                                     [depth](const TSVO_WellTextPic& pic) { return std::abs(pic.Teufe - depth) < 0.5; });
    if (crowded)
        depth = (depth + Bis) / 2.0;
    if (AAlign == 0 && AFolgDum == -1) {
        const TKClass_Table* bore = FirstTableOfType(pics::kBoreholeType);
        for (qsizetype i = 0; bore && i < bore->GetRecordCount(); ++i) {
            const TKClass_Record* record = bore->GetRecord(i);
            bool topOk = false;
            bool bottomOk = false;
            const double top = record->GetValueReal(pics::kBoreholeTop, topOk);
            const double bottom = record->GetValueReal(pics::kBoreholeBottom, bottomOk);
            // The lower end is excluded here, so a depth on the border of two boreholes belongs to
            // the lower one.
            if (topOk && bottomOk && top <= depth && depth < bottom) {
                AFolgDum = pics::diameterOf(*record, pics::kBoreholeDiameter);
                break;
            }
        }
    }
    ResASBElemente.Insert(TSVO_WellTextPic::Create(depth, AAlign, AFolgDum, AHalfDum, Mat, Murmel));
    return Mat;
}

// Handles the boreholes first, then the backfill, whose width mostly comes from the boreholes.
// MaxBlDum and HasVFDum start afresh, while the depth limits are only widened and need starting
// values from the caller.
void TKClass_KolvexObject::WELL_CalcBackFillPics(quint16 ATRCDrv, quint16 TRCTx, const TWellTextParams& WellText,
                                                 bool HideBL, double AngleFactor, TSVO_BackFillPics& ResASBPic,
                                                 TSVO_WellDepthPics& ResASBTeufen, TSVO_WellTextPics& ResASBElemente,
                                                 qint32& MaxBlDum, double& MinASBTiefe, double& MaxASBTiefe,
                                                 bool& HasVFDum) const
{
    MaxBlDum = 0;
    HasVFDum = false;
    const pics::LabelContext labels{*this, GENDATA_GetElevation(), AngleFactor, TRCTx};

    TKClass_TableStructure* boreStructure = nullptr;
    const TKClass_Table* bore = FirstTableOfType(pics::kBoreholeType, &boreStructure);
    for (qsizetype i = 0; bore && i < bore->GetRecordCount(); ++i) {
        const TKClass_Record* record = bore->GetRecord(i);
        if (!pics::hasInterval(*record, pics::kBoreholeTop, pics::kBoreholeBottom))
            continue;
        const pics::Interval depths = pics::intervalOf(*record, pics::kBoreholeTop, pics::kBoreholeBottom);
        pics::widen(MinASBTiefe, MaxASBTiefe, depths);
        // Counted before the HideBL test, so a hidden borehole still sets the depth range and
        // width of the drawing.
        MaxBlDum = std::max(MaxBlDum, pics::diameterOf(*record, pics::kBoreholeDiameter));
        if (HideBL)
            continue;
        ResASBTeufen.Insert(depths.Top);
        ResASBTeufen.Insert(depths.Bottom);
        const TWellTableTextParams& text = WellText.TextBorehole;
        if (!text.UseText)
            continue;
        const QString label =
            labels.Translate(text, *record, pics::structureOf(*bore, boreStructure), pics::kBoreholeTop, depths);
        if (!label.isEmpty())
            WELL_InsertWellText(ResASBElemente, depths.Top, depths.Bottom, text.LabelAlignment == 1 ? 1 : 0, -1, -1,
                                label, true);
    }

    TKClass_TableStructure* fillStructure = nullptr;
    const TKClass_Table* fill = FirstTableOfType(pics::kBackfillType, &fillStructure);
    if (!fill || fill->GetRecordCount() == 0)
        return;
    const TKClass_TableStructure* structure = pics::structureOf(*fill, fillStructure);
    const TKClass_FieldDefs* fieldDefs = fill->GetFieldDefs();
    const qint32 widthField = fieldDefs->FindFieldIndex(u"VFWIDE"_s);
    const QString signDictionary = fieldDefs->GetFieldDictionaryDesc(pics::kBackfillCode);
    TKClass_TableData* data = fill->GetTableData();

    // All records are copied into pieces up front, because a backfill crossing several boreholes
    // is split further while the list is worked through.
    std::vector<pics::BackfillPiece> pieces;
    for (qsizetype i = 0; i < fill->GetRecordCount(); ++i) {
        pics::BackfillPiece piece{data->CreateDetachedRecord(), {}, {}, false};
        piece.Record->AssignClass(fill->GetRecord(i));
        piece.Depths = pics::intervalOf(*piece.Record, pics::kBackfillTop, pics::kBackfillBottom);
        pieces.push_back(std::move(piece));
    }

    QString lastLabel;
    // Goes by index and reads the size anew each time, as pieces inserted behind the current one
    // have to be visited too and insertion would invalidate iterators.
    for (size_t p = 0; p < pieces.size(); ++p) {
        // An original record labels its own interval; a split piece already has the one of its
        // parent.
        if (!pieces[p].Split)
            pieces[p].Label = pieces[p].Depths;
        const pics::Interval depths = pieces[p].Depths;
        const TKClass_Record& record = *pieces[p].Record;
        qint32 width = 0;
        // Set as soon as the table has the VFWIDE field, even if the width of a record is 0.
        if (widthField >= 0) {
            width = pics::diameterOf(record, widthField);
            MaxBlDum = std::max(MaxBlDum, width);
            HasVFDum = true;
        }
        if (HideBL)
            continue;
        const pics::CodeLook look = pics::lookUpCode(record.GetValue(pics::kBackfillCode), signDictionary, ATRCDrv);
        qint32 labelFolgDum = -1;
        // A backfill with a width of its own is drawn in one piece; without one, the width has to
        // come from the boreholes it lies in.
        if (bore && width <= 0) {
            const TKClass_Record* overlapping = nullptr;
            // Holds the common part of backfill and borehole. It is meaningful only once
            // overlapping is set, because each candidate tried overwrites it.
            pics::Interval overlap;
            for (qsizetype i = 0; i < bore->GetRecordCount() && !overlapping; ++i) {
                const TKClass_Record* candidate = bore->GetRecord(i);
                if (!pics::hasInterval(*candidate, pics::kBoreholeTop, pics::kBoreholeBottom))
                    continue;
                const pics::Interval interval = pics::intervalOf(*candidate, pics::kBoreholeTop, pics::kBoreholeBottom);
                overlap = {std::max(interval.Top, depths.Top), std::min(interval.Bottom, depths.Bottom)};
                // Intervals that merely touch have an overlap of 0 and do not count, nor does a
                // borehole without length. Accepting them would split off a piece as long as its
                // parent, and the loop would not end.
                if (interval.Top != interval.Bottom && overlap.Bottom - overlap.Top > 0.0)
                    overlapping = candidate;
            }
            if (overlapping) {
                // Only the common part is drawn now; the rest above and below is queued right
                // behind this piece. Example: a backfill from 0 to 30 over a borehole from 10 to
                // 20 draws 10 to 20 and queues 0 to 10 and 20 to 30, which then look for their own
                // boreholes.
                size_t at = p + 1;
                if (overlap.Top > depths.Top)
                    pieces.insert(pieces.begin() + qsizetype(at++),
                                  pics::splitPiece(*data, pieces[p], fieldDefs, {depths.Top, overlap.Top}));
                if (overlap.Bottom < depths.Bottom)
                    pieces.insert(pieces.begin() + qsizetype(at),
                                  pics::splitPiece(*data, pieces[p], fieldDefs, {overlap.Bottom, depths.Bottom}));
                // Taken from the record found, after the inserts; from here on pieces[p] is
                // addressed by index again, since the vector may have moved.
                width = pics::diameterOf(*overlapping, pics::kBoreholeDiameter);
                ResASBPic.Insert(TSVO_BackFillPic::Create(overlap.Top, overlap.Bottom, width, look.Sign, -1));
            } else {
                // No borehole overlaps, so the whole piece is drawn with the width it has and is
                // not split further.
                ResASBPic.Insert(TSVO_BackFillPic::Create(depths.Top, depths.Bottom, width, look.Sign, 0));
            }
        } else {
            ResASBPic.Insert(TSVO_BackFillPic::Create(depths.Top, depths.Bottom, width, look.Sign, 0));
            // -1 makes WELL_InsertWellText look up the borehole diameter itself.
            labelFolgDum = width > 0 ? width : -1;
        }
        const TWellTableTextParams& text = WellText.TextBackfill;
        if (text.UseText) {
            const TKClass_Record& labelRecord = *pieces[p].Record;
            const QString label = labels.Translate(text, labelRecord, structure, pics::kBackfillTop, pieces[p].Label);
            // The settings 0 and 2 both mean alignment 0 for backfill; any other value gives 1.
            const quint8 align = text.LabelAlignment == 0 || text.LabelAlignment == 2 ? 0 : 1;
            // The pieces of one record carry one label.
            if (!label.isEmpty() && label != lastLabel) {
                WELL_InsertWellText(ResASBElemente, depths.Top, depths.Bottom, align, labelFolgDum, -1, label, true);
                lastLabel = label;
            }
        }
        pics::widen(MinASBTiefe, MaxASBTiefe, depths);
        ResASBTeufen.Insert(depths.Top);
        ResASBTeufen.Insert(depths.Bottom);
    }
}

// Draws the pipe strings, numbered from 1 in table order, and returns how many there are. The main
// element table supplies just the dictionary; the pipes come from RTTabs. Empty string tables take
// no number, so the result can be lower than the number of tables.
qint32 TKClass_KolvexObject::WELL_CalcWellPictures(quint16 ATRCDrv, quint16 TRCTx, const TWellTextParams& WellText,
                                                   const std::bitset<9>& HideRT, double AngleFactor,
                                                   TSVO_WellPics& ResARTPic, TSVO_WellDepthPics& ResASBTeufen,
                                                   TSVO_WellTextPics& ResASBElemente, qint32& MaxRTDum,
                                                   double& MinASBTiefe, double& MaxASBTiefe) const
{
    MaxRTDum = 0;
    const TKClass_Table* elements = FirstTableOfType(pics::kElementType);
    if (!elements || elements->GetRecordCount() == 0)
        return 0;
    const QString dictionary = elements->GetFieldDefs()->GetFieldDictionaryDesc(pics::kPipeFields.Code);
    const pics::LabelContext labels{*this, GENDATA_GetElevation(), AngleFactor, TRCTx};
    qint32 folge = 1;
    const TKClass_Tables* strings = RTTabs.get();
    for (qsizetype t = 0; strings && t < strings->Count(); ++t) {
        const TKClass_Table* pipes = strings->Table(t);
        if (!pipes || pipes->GetRecordCount() == 0)
            continue;
        // Bit 0 hides string 1 and bit 8 string 9. The range test comes first because
        // std::bitset::test throws beyond its size; strings after the ninth cannot be hidden.
        const bool hidden = folge <= 9 && HideRT.test(size_t(folge - 1));
        for (qsizetype r = 0; r < pipes->GetRecordCount(); ++r) {
            const TKClass_Record* record = pipes->GetRecord(r);
            const QString code = record->GetValue(pics::kPipeFields.Code);
            const pics::Interval depths = pics::intervalOf(*record, pics::kPipeFields.Top, pics::kPipeFields.Bottom);
            const qint32 diameter = pics::diameterOf(*record, pics::kPipeFields.Diameter);
            // Diameter and depth range count for hidden strings as well, which keeps the layout
            // the same whether a string is shown or not.
            MaxRTDum = std::max(MaxRTDum, diameter);
            pics::widen(MinASBTiefe, MaxASBTiefe, depths);
            if (hidden)
                continue;
            qint32 boreholeDiameter = 0;
            // A borehole diameter of 0 stands for a pipe whose top lies in no borehole.
            if (!WELL_FindBoreholeDiameter(depths.Top, boreholeDiameter))
                boreholeDiameter = 0;
            pics::ElementPicture element = pics::elementPicture(*pipes, *record, pics::kPipeFields, quint8(folge), dictionary, ATRCDrv,
                                                    depths, diameter, boreholeDiameter);
            ResARTPic.Insert(element.Pic);
            pics::addMarks(ResASBTeufen, element);

            QString label;
            const TWellTableTextParams& designText = WellText.TextWellDesign;
            if (designText.UseText) {
                label = labels.Translate(designText, *record, pipes->GetTableStructure(), pics::kPipeFields.Top, depths);
                // The text settings override the side given by the code only with 1 or 2; other
                // values leave the choice of the code.
                if (designText.LabelAlignment == 1 || designText.LabelAlignment == 2)
                    element.LabelSide = designText.LabelAlignment;
            }
            const QString invID = record->GetValue(pics::kPipeInvID);
            TKClass_Record* filter = nullptr;
            TKClass_TableStructure* filterStructure = nullptr;
            // The INVID alone is not enough: the code must be a measurement point as well, and the
            // filter record must exist. filter may be used only inside this branch.
            if (!invID.isEmpty() && pics::isFilterCode(code, dictionary) &&
                WELL_FindFilterByInvID(invID, filter, filterStructure)) {
                if (WellText.TextFilter.UseText) {
                    const QString filterLabel =
                        labels.Translate(WellText.TextFilter, *filter, filterStructure, pics::kPipeFields.Top, depths);
                    // Pipe and filter text share one label, joined by a comma when both are
                    // present.
                    if (!filterLabel.isEmpty())
                        label = label.isEmpty() ? filterLabel : label + u", "_s + filterLabel;
                }
                const qint32 waterField =
                    filterStructure ? filterStructure->FieldDefs()->FindFieldIndex(u"SPDSTGW"_s) : -1;
                // waterField is not negative only if a structure was found, so the structure can
                // be used in this condition. An empty level draws no water picture.
                if (waterField >= 0 && !filter->GetValueEmpty(waterField) &&
                    filterStructure->Description()->Tab_Desc().compare(u"UXSPDATA"_s, Qt::CaseInsensitive) == 0) {
                    const double water = filter->GetValueReal(waterField);
                    qint32 waterDiameter = 0;
                    // Looked up at the water depth, not at the pipe's top, as the borehole may be
                    // narrower there.
                    if (!WELL_FindBoreholeDiameter(water, waterDiameter))
                        waterDiameter = 0;
                    ResARTPic.Insert(TSVO_WellPic::CreateGW(quint8(folge), water, waterDiameter));
                }
            }
            if (label.isEmpty())
                continue;
            // Side 2 also passes half the diameter of the picture; the other side passes -1
            // instead.
            if (element.LabelSide == 2)
                WELL_InsertWellText(ResASBElemente, element.Pic.HG, element.Pic.LG, 2, folge, element.Pic.Dum / 2,
                                    label, element.Murmel);
            else
                WELL_InsertWellText(ResASBElemente, element.Pic.HG, element.Pic.LG, 1, folge, -1, label,
                                    element.Murmel);
        }
        ++folge;
    }
    // Numbering started at 1, so the next free number less one is the number of strings, hidden
    // ones included.
    return folge - 1;
}

// Follows the steps for pipes, but reads a single table with its own field positions and gives
// each picture the number 1. MaxSEDum and the depth range also take in hidden elements.
void TKClass_KolvexObject::WELL_CalcSpecialPictures(quint16 ATRCDrv, quint16 TRCTx, const TWellTextParams& WellText,
                                                    bool HideSE, double AngleFactor, TSVO_WellPics& ResASEPic,
                                                    TSVO_WellDepthPics& ResASBTeufen,
                                                    TSVO_WellTextPics& ResASBElemente, qint32& MaxSEDum,
                                                    double& MinASBTiefe, double& MaxASBTiefe) const
{
    MaxSEDum = 0;
    TKClass_TableStructure* found = nullptr;
    const TKClass_Table* special = FirstTableOfType(pics::kSpecialType, &found);
    if (!special || special->GetRecordCount() == 0)
        return;
    const TKClass_TableStructure* structure = pics::structureOf(*special, found);
    const QString dictionary = special->GetFieldDefs()->GetFieldDictionaryDesc(pics::kSpecialFields.Code);
    const pics::LabelContext labels{*this, GENDATA_GetElevation(), AngleFactor, TRCTx};
    const TWellTableTextParams& text = WellText.TextSpecial;
    for (qsizetype r = 0; r < special->GetRecordCount(); ++r) {
        const TKClass_Record* record = special->GetRecord(r);
        const pics::Interval depths = pics::intervalOf(*record, pics::kSpecialFields.Top, pics::kSpecialFields.Bottom);
        const qint32 diameter = pics::diameterOf(*record, pics::kSpecialFields.Diameter);
        MaxSEDum = std::max(MaxSEDum, diameter);
        pics::widen(MinASBTiefe, MaxASBTiefe, depths);
        // Placed after the maxima and before any list is touched, so hiding suppresses pictures,
        // marks and labels together.
        if (HideSE)
            continue;
        qint32 boreholeDiameter = 0;
        if (!WELL_FindBoreholeDiameter(depths.Top, boreholeDiameter))
            boreholeDiameter = 0;
        const pics::ElementPicture element = pics::elementPicture(*special, *record, pics::kSpecialFields, 1, dictionary, ATRCDrv,
                                                      depths, diameter, boreholeDiameter);
        ResASEPic.Insert(element.Pic);
        pics::addMarks(ResASBTeufen, element);
        if (!text.UseText)
            continue;
        const QString label = labels.Translate(text, *record, structure, pics::kSpecialFields.Top, depths);
        if (label.isEmpty())
            continue;
        // Starts from the side the code prescribes; a text setting of 0, 1 or 2 overrides it, with
        // 2 treated like 0.
        quint8 align = element.LabelSide != 0 ? 1 : 0;
        if (text.LabelAlignment == 0 || text.LabelAlignment == 2)
            align = 0;
        else if (text.LabelAlignment == 1)
            align = 1;
        if (align == 1)
            WELL_InsertWellText(ResASBElemente, element.Pic.HG, element.Pic.LG, 1, -1, -1, label, element.Murmel);
        else
            WELL_InsertWellText(ResASBElemente, element.Pic.HG, element.Pic.LG, 0, element.Pic.Dum, -1, label,
                                element.Murmel);
    }
}

// Lists the filter intervals of all strings with their signs, without widths, labels or depth
// marks. The result is whether the list holds anything at the end, so entries the caller left in
// it count too.
bool TKClass_KolvexObject::WELL_CalcFILPics(quint16 ATRCDrv, TSVO_WellPics& ResFILPics) const
{
    const TKClass_Table* elements = FirstTableOfType(pics::kElementType);
    if (!elements || elements->GetRecordCount() == 0)
        return false;
    const QString dictionary = elements->GetFieldDefs()->GetFieldDictionaryDesc(pics::kPipeFields.Code);
    const TKClass_Tables* strings = RTTabs.get();
    for (qsizetype t = 0; strings && t < strings->Count(); ++t) {
        const TKClass_Table* pipes = strings->Table(t);
        for (qsizetype r = 0; pipes && r < pipes->GetRecordCount(); ++r) {
            const TKClass_Record* record = pipes->GetRecord(r);
            const QString code = record->GetValue(pics::kPipeFields.Code);
            if (!pics::isFilterCode(code, dictionary))
                continue;
            const pics::CodeLook look = pics::lookUpCode(code, dictionary, ATRCDrv);
            const pics::Interval depths = pics::intervalOf(*record, pics::kPipeFields.Top, pics::kPipeFields.Bottom);
            // String number, diameters and wall are 0, as these pictures carry depth and look
            // only.
            ResFILPics.Insert(TSVO_WellPic::Create(0, depths.Top, depths.Bottom, 0, 0, 0.0, look.Sign, look.DrawType,
                                                   look.DrawOrder, look.LineType, look.SymbolNr));
        }
    }
    return !ResFILPics.IsEmpty();
}

// Runs the three passes and then lays the strings out side by side. The limits must be preset
// before the first pass, and the passes must finish before the layout, which needs their largest
// widths and the number of strings. Returns whether any depth mark was set.
bool TKClass_KolvexObject::WELL_CalcPictures(quint16 ATRCDrv, quint16 TRCTx, qint32 HorBlKorr,
                                             const TWellTextParams& WellText, bool HideBL, bool HideSE,
                                             const std::bitset<9>& HideRT, double AngleFactor,
                                             TSVO_BackFillPics& ResASBAPics, TSVO_WellPics& ResASBRPics,
                                             TSVO_WellPics& ResASBEPics, TSVO_WellDepthPics& ResASBTeufen,
                                             TSVO_WellTextPics& ResASBElemente, double& ASBMinT, double& ASBMaxT,
                                             qint32& ASBMaxDum, qint32& ASBRohrAbst, qint32& ASBRohrBeg,
                                             bool& NeedKorr, bool& HasVFDum) const
{
    // Reversed extremes, so the first interval sets both limits whatever its depths are.
    ASBMinT = pics::kNoDepth;
    ASBMaxT = -pics::kNoDepth;
    ASBMaxDum = 0;
    qint32 maxBlDum = 0;
    qint32 maxRTDum = 0;
    qint32 maxSEDum = 0;
    // Labels go into one shared list in this order, and a later one gives way to those already
    // placed.
    WELL_CalcBackFillPics(ATRCDrv, TRCTx, WellText, HideBL, AngleFactor, ResASBAPics, ResASBTeufen, ResASBElemente,
                          maxBlDum, ASBMinT, ASBMaxT, HasVFDum);
    ASBMaxDum = std::max(ASBMaxDum, maxBlDum);
    const qint32 strings = WELL_CalcWellPictures(ATRCDrv, TRCTx, WellText, HideRT, AngleFactor, ResASBRPics,
                                                 ResASBTeufen, ResASBElemente, maxRTDum, ASBMinT, ASBMaxT);
    WELL_CalcSpecialPictures(ATRCDrv, TRCTx, WellText, HideSE, AngleFactor, ResASBEPics, ResASBTeufen, ResASBElemente,
                             maxSEDum, ASBMinT, ASBMaxT);
    // Boreholes, backfill and special elements determine the total width; pipes count only in the
    // fallback below.
    ASBMaxDum = std::max(ASBMaxDum, maxSEDum);
    if (ASBMaxDum == 0) {
        // Without any such width the pipes make their own: each string takes one and a half times
        // the largest diameter. Two strings of 100 give 300, which then also serves as borehole
        // width.
        ASBMaxDum = strings * (maxRTDum + maxRTDum / 2);
        maxBlDum = ASBMaxDum;
    }
    // The drawing starts at depth 0.
    if (ASBMinT > 0.0) {
        ResASBRPics.Insert(TSVO_WellPic::Create(1, 0.0, ASBMinT, 0, 0, 0.0, TDrawSign{}, 0, 0, 0, 0));
        ASBMinT = 0.0;
    }
    // HorBlKorr is a percentage added to the width: 20 gives a factor of 1.2 and 0 leaves it
    // unchanged.
    const double factor = 1.0 + HorBlKorr / 100.0;
    const qint32 boreholeWidth = qint32(std::lround(maxBlDum * factor));
    // The free width is shared between the strings and both edges, one gap more than strings.
    // Width 400 with two strings of 100 leaves 200 / 3 = 66. The added one also avoids a division
    // by zero when there are no strings.
    const qint32 gap = (boreholeWidth - strings * maxRTDum) / (strings + 1);
    // Distance from one string's centre to the next: 66 + 100 = 166 in that example.
    ASBRohrAbst = gap + maxRTDum;
    // Centre of the first string: half the margin by which the total width exceeds the borehole,
    // plus one gap and half a pipe. With total width 500 and factor 1 that is 50 + 66 + 50 = 166.
    ASBRohrBeg = qint32(std::lround(factor * (ASBMaxDum - maxBlDum))) / 2 + gap + maxRTDum / 2;
    // True when the strings together are wider than the corrected borehole, as with three of 200
    // in a width of 400; the gap is then negative and the pipes overlap.
    NeedKorr = strings * maxRTDum > boreholeWidth;
    return !ResASBTeufen.IsEmpty();
}
