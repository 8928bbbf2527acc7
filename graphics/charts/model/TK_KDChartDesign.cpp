// STORED FORMAT: the chart design and its collections. A change needs a round-trip test.
#include "graphics/charts/model/TK_KDChartDesign.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "core/util/KolvexColor.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "core/util/TKolvex_FormelTree.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "projects/SV_GraphicPics.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtGui/QRegion>

#include <cmath>
#include <limits>
#include <map>

namespace TK_KDChartDesign_impl {
namespace {

// Holds the areas, texts and symbols of a chart design and uses the areas to classify the points
// of a series. A point's normalised x and y are looked up in integer regions built from the area
// outlines; the area found supplies a colour for the legend or, through its formula, a value for a
// derived data sequence. The regions exist only between PrepareRegions1000 and DeleteRegions1000,
// so both calculations keep a TRegionsScope alive around their lookups. The three collections
// share their collection settings through one helper.
constexpr quint16 kMsgAreas = 3457;
constexpr quint16 kMsgLabeling = 3463;
constexpr quint16 kMsgSymbols = 2557;
constexpr quint16 kMsgSymbol = 1061;
constexpr quint16 kMsgDiagramDesign = 3456;
constexpr quint16 kHintDoubleClickEntry = 3256;
// The columns of the derived data sequence: the depth, as in the point table, and the value.
constexpr qint32 kOutputDepthField = KDChartPoints::FieldDepth;
constexpr qint32 kOutputValueField = 4;

void setHelp(TK_Kolvex* object, qint32 id)
{
    // The children are fetched by ident and may be null, so the test here spares each caller its
    // own.
    if (object)
        object->SetHelpClassID(id);
}

// Runs after the base class has filled the options, so the values set here are the ones that
// remain.
void setCollectionInfo(TCollectionOptions& options, TK_KolvexClass itemClass)
{
    options.CollectionClass = itemClass;
    options.CollectionFrameOption = tcfb_allbuttons;
    options.PropsMsg = 201;
    options.HintRes = kHintDoubleClickEntry;
    options.MinItemCount = 0;
}

// A normalised coordinate on the ×1000 grid of the regions; false when it lies far outside
// every region (or is no number), so that no conversion overflows.
bool gridCoordinate(double value, qint32& grid)
{
    // On this grid 0.12345 becomes 123.45 and then 123, so points closer together than about a
    // thousandth can share a grid position.
    const double scaled = std::nearbyint(value * 1000.0);
    // The finite test catches infinities and NaN, which have no defined integer conversion. Half
    // the qint32 range is far more than normalised coordinates need. The output stays unchanged on
    // failure.
    if (!std::isfinite(scaled) || std::fabs(scaled) > double(std::numeric_limits<qint32>::max() / 2))
        return false;
    grid = qint32(scaled);
    return true;
}

// Builds the regions of the areas and frees them again on every exit.
class TRegionsScope {
public:
    // Keeps a reference, so the areas have to outlive the scope; the regions are ready as soon as
    // the constructor returns.
    explicit TRegionsScope(TKClass_UserPolyLines& polyLines)
        : FPolyLines(polyLines)
    {
        FPolyLines.PrepareRegions1000();
    }
    ~TRegionsScope() { FPolyLines.DeleteRegions1000(); }
    // A copy would free the regions in its own destructor while the first scope still relies on
    // them.
    TRegionsScope(const TRegionsScope&) = delete;
    TRegionsScope& operator=(const TRegionsScope&) = delete;

private:
    TKClass_UserPolyLines& FPolyLines;
};

// The area of a point record (its normalised x and y in columns 0 and 1).
TKClass_UserPolyLine* areaOf(const TKClass_UserPolyLines& polyLines, const TKClass_Record& point)
{
    // Needs the regions to be prepared. The result may be the area without points that serves as a
    // fallback, or null if there is none.
    return polyLines.FindArea(point.GetValueReal(KDChartPoints::FieldX), point.GetValueReal(KDChartPoints::FieldY));
}

// Without a fill or a sign the colour is 0, and both the legend and the formula then work with 0
// like with a set colour.
qint32 masterColorOf(const TKClass_UserPolyLine& area)
{
    const TKClass_SignOutLine* fill = area.SignOutLine();
    const TKClass_GraphicSign* sign = fill ? fill->Sign() : nullptr;
    return sign ? sign->GetMasterColor() : 0;
}

// The value column of the point as formula text: the number read from it in its canonical form
// with "."; false for a text that is no number, so that no text of a data-sequence table can
// change the expression.
bool numericText(const TKClass_Record& point, qint32 column, QString& text)
{
    double value = 0.0;
    if (!StrToRealChecked(point.GetValue(column), value))
        return false;
    text = FloatToStrDot(value);
    return true;
}

// The area's formula evaluated for the point: the text after the first "=", trimmed, with the
// point's x and y values and the area's colour put in. False when there is nothing after an "="
// or the formula does not evaluate.
bool evaluateAreaFormula(const TKClass_UserPolyLine& area, const TKClass_Record& point, double& value)
{
    // For an area formula "F = $XVALUE$ * 2" and a point with the x value 3, the expression
    // becomes "3 * 2" and the result is 6. The text before the equals sign is not used.
    const QString formula = area.Formula();
    // Only the first equals sign separates; a later one stays part of the expression.
    const qsizetype equals = formula.indexOf(u'=');
    if (equals < 0)
        return false;
    QString expression = TrimText(formula.mid(equals + 1));
    if (expression.isEmpty())
        return false;
    static const QString kXValue = QStringLiteral("$XVALUE$");
    static const QString kYValue = QStringLiteral("$YVALUE$");
    static const QString kRGBColor = QStringLiteral("$RGBCOLOR$");
    QString number;
    // The column is read only if the formula mentions it, so a point with an unreadable x value
    // still works in a formula that uses y alone. Upper and lower case are treated alike in the
    // test and in the replacement.
    if (expression.contains(kXValue, Qt::CaseInsensitive)) {
        if (!numericText(point, KDChartPoints::FieldXValue, number))
            return false;
        expression = ReplaceAllNoCase(expression, kXValue, number);
    }
    if (expression.contains(kYValue, Qt::CaseInsensitive)) {
        if (!numericText(point, KDChartPoints::FieldYValue, number))
            return false;
        expression = ReplaceAllNoCase(expression, kYValue, number);
    }
    // This placeholder cannot fail: an area without a sign supplies the colour 0. The colour is
    // converted to RGB first and put in as a decimal number.
    if (expression.contains(kRGBColor, Qt::CaseInsensitive))
        expression =
            ReplaceAllNoCase(expression, kRGBColor, QString::number(KolvexColorToRGB(quint32(masterColorOf(area)))));
    return CalculateFormula(expression, value);
}

} // namespace
} // namespace TK_KDChartDesign_impl

// ---- TKClass_UserPolyLines ----

void TKClass_UserPolyLines::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UserPolyLine>());
}

void TKClass_UserPolyLines::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // Refers to one of the areas in the collection and is not owned; PrepareRegions1000 sets it.
    NullPoly = nullptr;
}

TKClass_UserPolyLine* TKClass_UserPolyLines::Item(qsizetype index) const
{
    return ObjectAs<TKClass_UserPolyLine>(CollectionItemClass(index));
}

TKClass_UserPolyLine* TKClass_UserPolyLines::AddPolyLine()
{
    return ObjectAs<TKClass_UserPolyLine>(AddClassToCollection(ClassOf<TKClass_UserPolyLine>()));
}

// Has to run before FindArea, and again after areas or their points change, because lookups see
// only the regions built here.
void TKClass_UserPolyLines::PrepareRegions1000()
{
    NullPoly = nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_UserPolyLine* polyLine = Item(i);
        TKClass_PolyPoints* points = polyLine ? polyLine->PolyPoints() : nullptr;
        if (!points)
            continue;
        points->CreatePolyRegion1000();
        // An area without points has no outline and takes in whatever no region contains. The
        // first one wins: with an outlined area followed by two empty ones, the first empty one
        // becomes NullPoly.
        if (!NullPoly && points->Count() == 0)
            NullPoly = polyLine;
    }
}

// Works through the same areas as PrepareRegions1000 and frees only the regions; NullPoly keeps
// its value until the next preparation.
void TKClass_UserPolyLines::DeleteRegions1000()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_PolyPoints* points = Item(i) ? Item(i)->PolyPoints() : nullptr)
            points->FreePolyRegion1000();
    }
}

// Tests the regions in collection order, so where areas overlap the earlier one wins and
// reordering the collection changes the result.
TKClass_UserPolyLine* TKClass_UserPolyLines::FindArea(double X, double Y) const
{
    using namespace TK_KDChartDesign_impl;
    qint32 x = 0;
    qint32 y = 0;
    // Coordinates that do not fit the grid skip the search and go to the fallback area, just like
    // a point outside the regions.
    if (gridCoordinate(X, x) && gridCoordinate(Y, y)) {
        const QPoint point(x, y);
        for (qsizetype i = 0; i < Count(); ++i) {
            TKClass_UserPolyLine* polyLine = Item(i);
            const TKClass_PolyPoints* points = polyLine ? polyLine->PolyPoints() : nullptr;
            const QRegion* region = points ? points->PolyRegion1000() : nullptr;
            if (region && region->contains(point))
                return polyLine;
        }
    }
    // Null when there is no area without points, so callers have to test the result.
    return NullPoly;
}

QString TKClass_UserPolyLines::UserClassName() const
{
    return MessageText(TK_KDChartDesign_impl::kMsgAreas);
}

void TKClass_UserPolyLines::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KDChartDesign_impl::setCollectionInfo(options, TK_KolvexClass::Of<TKClass_UserPolyLine>());
}

// ---- TKClass_UserTexts ----

void TKClass_UserTexts::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UserText>());
}

TKClass_UserText* TKClass_UserTexts::Item(qsizetype index) const
{
    return ObjectAs<TKClass_UserText>(CollectionItemClass(index));
}

TKClass_UserText* TKClass_UserTexts::AddText()
{
    return ObjectAs<TKClass_UserText>(AddClassToCollection(ClassOf<TKClass_UserText>()));
}

QString TKClass_UserTexts::UserClassName() const
{
    return MessageText(TK_KDChartDesign_impl::kMsgLabeling);
}

void TKClass_UserTexts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KDChartDesign_impl::setCollectionInfo(options, TK_KolvexClass::Of<TKClass_UserText>());
}

// ---- TKClass_UserSymbol ----

void TKClass_UserSymbol::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    for (const quint8 ident : {PropRXPos, PropRYPos, PropRXWide, PropRYWide}) {
        // Position and size start at 0.5 only when InitProperty returns true; setting them
        // unconditionally would replace values the symbol already holds.
        if (InitProperty(ClassOf<TK_PropertyReal>(), ident))
            SetPVReal(ident, 0.5);
    }
    InitKolvexClass(ClassOf<TKClass_GraphicSymbol>(), ObjSymbol);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAbsoluteCoords))
        SetAbsoluteCoords(false);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropClipSymbol))
        SetClipSymbol(false);
}

void TKClass_UserSymbol::InitHelpClassID()
{
    using namespace TK_KDChartDesign_impl;
    FHelpClassID = 5782;
    if (TKClass_GraphicSymbol* symbol = Symbol()) {
        // The definition and the fill are edited as nodes of their own, so they get separate help
        // ids instead of that of the symbol.
        setHelp(symbol->SymbolDefs(), 5784);
        setHelp(symbol->SignOutLine(), 5786);
    }
}

TKClass_GraphicSymbol* TKClass_UserSymbol::Symbol() const
{
    return GetObjectAs<TKClass_GraphicSymbol>(ObjSymbol);
}

QString TKClass_UserSymbol::UserClassName() const
{
    return TextOrMessage(Name(), TK_KDChartDesign_impl::kMsgSymbol);
}

void TKClass_UserSymbol::TreeViewUI_CreateChildNodes()
{
    TKClass_GraphicSymbol* symbol = Symbol();
    if (!symbol)
        return;
    // The definition and the fill are hung directly below this node; the graphic symbol between
    // them gets no node of its own.
    if (TK_Kolvex* reference = symbol->SymbolDefs())
        TreeViewUI_AddChildClass(reference);
    if (TK_Kolvex* fill = symbol->SignOutLine())
        TreeViewUI_AddChildClass(fill);
}

// ---- TKClass_UserSymbols ----

void TKClass_UserSymbols::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UserSymbol>());
}

TKClass_UserSymbol* TKClass_UserSymbols::Item(qsizetype index) const
{
    return ObjectAs<TKClass_UserSymbol>(CollectionItemClass(index));
}

TKClass_UserSymbol* TKClass_UserSymbols::AddSymbol()
{
    return ObjectAs<TKClass_UserSymbol>(AddClassToCollection(ClassOf<TKClass_UserSymbol>()));
}

QString TKClass_UserSymbols::UserClassName() const
{
    return MessageText(TK_KDChartDesign_impl::kMsgSymbols);
}

void TKClass_UserSymbols::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KDChartDesign_impl::setCollectionInfo(options, TK_KolvexClass::Of<TKClass_UserSymbol>());
}

// ---- TKClass_KDChartDesign ----

void TKClass_KDChartDesign::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The three draw switches start switched on, so areas, texts and symbols added to a new design
    // are drawn without a further setting.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawPolys))
        SetDrawPolys(true);
    InitKolvexClass(ClassOf<TKClass_UserPolyLines>(), ObjUserPolyLines, 1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawTexts))
        SetDrawTexts(true);
    InitKolvexClass(ClassOf<TKClass_UserTexts>(), ObjUserTexts, 2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawSymbols))
        SetDrawSymbols(true);
    InitKolvexClass(ClassOf<TKClass_UserSymbols>(), ObjUserSymbols, 3);
}

void TKClass_KDChartDesign::InitHelpClassID()
{
    using namespace TK_KDChartDesign_impl;
    FHelpClassID = 1673;
    setHelp(UserPolyLines(), 1678);
    setHelp(UserTexts(), 1679);
    setHelp(UserSymbols(), 5780);
}

TKClass_UserPolyLines* TKClass_KDChartDesign::UserPolyLines() const
{
    return GetObjectAs<TKClass_UserPolyLines>(ObjUserPolyLines);
}

TKClass_UserTexts* TKClass_KDChartDesign::UserTexts() const
{
    return GetObjectAs<TKClass_UserTexts>(ObjUserTexts);
}

TKClass_UserSymbols* TKClass_KDChartDesign::UserSymbols() const
{
    return GetObjectAs<TKClass_UserSymbols>(ObjUserSymbols);
}

// Colours each legend picture after the area in which the series point of the same depth lies.
// Pictures without such a point or area keep their colour, and without areas or points nothing
// changes.
void TKClass_KDChartDesign::CalculateLegend(const TKClass_KDChartSerie& Serie, TSVO_DataSeqPics& Pictures)
{
    using namespace TK_KDChartDesign_impl;
    TKClass_UserPolyLines* polyLines = UserPolyLines();
    const TKClass_Table* points = Serie.Pictures();
    if (!polyLines || polyLines->Count() == 0 || !points)
        return;
    // Stays alive to the end of the method, so the regions are also freed when the user cancels
    // inside the loop.
    const TRegionsScope regions(*polyLines);
    // The records by their depth; of equal depths the first one in the table.
    std::multimap<double, const TKClass_Record*> byDepth;
    for (qsizetype i = 0; i < points->GetRecordCount(); ++i) {
        // A multimap keeps equal keys in the order of insertion. If two records have the depth 5,
        // the earlier one in the table is the one lower_bound reaches.
        if (const TKClass_Record* record = points->GetRecord(i))
            byDepth.emplace(record->GetValueReal(KDChartPoints::FieldDepth), record);
    }
    IKolvexInteraction& interaction = KolvexInteraction();
    for (qsizetype i = 0; i < Pictures.Count(); ++i) {
        // Advances for each picture, whether or not a point is found for it, so the progress
        // matches the number of pictures.
        interaction.IncProgressPosition();
        // Pictures handled before the cancellation keep their new colour; the remaining ones are
        // left as they were.
        if (interaction.ActionCancelled())
            return;
        TSVO_DataSeqPic& picture = Pictures.Item(i);
        // Depths are compared exactly.
        const auto found = byDepth.lower_bound(picture.LG);
        // lower_bound gives the first depth that is not smaller: with depths 1 and 3 and a picture
        // at 2 it stops at 3, and the comparison rejects it.
        if (found == byDepth.end() || found->first != picture.LG)
            continue;
        if (const TKClass_UserPolyLine* area = areaOf(*polyLines, *found->second))
            picture.PicColor = quint32(masterColorOf(*area));
    }
}

// Writes one output record per series point: its depth and, where an area formula yields one, a
// value. Records already in the output are not removed and are sorted together with the new ones.
// Without areas or points the output is left untouched.
void TKClass_KDChartDesign::CalculateDataSequence(const TKClass_KDChartSerie& Serie, TKClass_Table& Output)
{
    using namespace TK_KDChartDesign_impl;
    TKClass_UserPolyLines* polyLines = UserPolyLines();
    const TKClass_Table* points = Serie.Pictures();
    if (!polyLines || polyLines->Count() == 0 || !points)
        return;
    {
        // The inner block ends this scope before the sort, which no longer needs the regions.
        const TRegionsScope regions(*polyLines);
        for (qsizetype i = 0; i < points->GetRecordCount(); ++i) {
            const TKClass_Record* point = points->GetRecord(i);
            if (!point)
                continue;
            TKClass_Record* record = Output.AppendRecord();
            if (!record)
                continue;
            // Set before the area is looked up, so a point without an area still appears with its
            // depth.
            record->SetValue(kOutputDepthField, point->GetValue(KDChartPoints::FieldDepth));
            const TKClass_UserPolyLine* area = areaOf(*polyLines, *point);
            double value = 0.0;
            // When there is no area or the formula gives no result, the value column is not
            // written; this keeps a missing value apart from a calculated 0. The number of
            // decimals comes from the area, so it can differ between records.
            if (area && evaluateAreaFormula(*area, *point, value))
                record->SetValueReal(kOutputValueField, area->Decimals(), value);
        }
    }
    // Sorted once after the loop, because the records are appended in the order of the point
    // table, which need not follow the depth.
    Output.SortByField(kOutputDepthField, u'N');
}

QString TKClass_KDChartDesign::UserClassName() const
{
    return MessageText(TK_KDChartDesign_impl::kMsgDiagramDesign);
}
