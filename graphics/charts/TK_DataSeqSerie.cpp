// STORED FORMAT: a series of a data sequence. A change needs a round-trip test.
#include "graphics/charts/TK_DataSeqSerie.h"

#include "core/messages/MessageText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/TK_Font.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_PreSelection.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QStringView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace TK_DataSeqSerie_impl {
namespace {

constexpr quint16 kMsgAutomatic = 1038;
// Start bounds for the minimum and maximum searches: the minimum starts at +kHuge and the maximum
// at -kHuge, so the first number met replaces both. A single value 5 gives 5 .. 5.
constexpr double kHuge = 1.7e38;
// The thickness of the value picture left at the bottom of a cut picture, and the distance of a
// gap row above the next accepted depth.
constexpr double kCutThickness = 0.001;
// Written by AddValuesFromSndTable in place of depth 0. CalcSONPic starts its first picture at 0,
// so a first row at 0.0001 gets a thin picture where a row at 0 would get one without thickness.
constexpr double kZeroDepth = 0.0001;
constexpr quint32 kWhite = 16777215;
// These two number the fields of the source table only. The destination rows use FieldDepth (0)
// and FieldValue (1), so the two sets must not be mixed.
constexpr qint32 kSourceDepthField = 3;
constexpr qint32 kSourceValueField = 4;
// The same number as kSourceValueField but for another table: here it is the field of the legend
// table that ColorPicturesByTable reads.
constexpr qint32 kLegendColorField = 4;

// The value axis of the data sequence when it shares its scale with the series; none else.
const TKClass_ValueAxis* sharedValueAxis(const TK_Kolvex* part)
{
    const TKClass_DataSeq* dataSeq = DataSeqOf(part);
    const TKClass_ValueAxis* axis = dataSeq ? dataSeq->ParameterAchse() : nullptr;
    // Null stands both for "no axis" and for "axis with its own scale"; the callers treat the two
    // alike.
    return axis && axis->UseMasterSkala() ? axis : nullptr;
}

TDataSeqDrawType drawTypeOf(const TKClass_DataSeqSerie& serie)
{
    const TKClass_DataSeqGraphic* graphic = serie.Graphic();
    // A series without a drawing counts as bars, in line with the image 315 that ClassImageIndex
    // falls back to.
    return graphic ? graphic->DrawType() : dsqdt_bar;
}

// A curve, bars or a curve with symbols.
bool drawsCurve(TDataSeqDrawType type)
{
    return type == dsqdt_Curve || type == dsqdt_bar || type == dsqdt_CurveSymbols;
}

// A value text as a number: a leading "<" or ">" is left out, "," or "." separate the decimals;
// an empty text is no number.
bool valueOf(const QString& text, double& value)
{
    QStringView number(text);
    // One sign at most is dropped: "<0.5" is read as 0.5, while "<<1" still goes on as "<1".
    if (number.startsWith(u'<') || number.startsWith(u'>'))
        number = number.mid(1);
    // Tested after the sign is dropped, so a lone "<" is no number either.
    if (number.trimmed().isEmpty())
        return false;
    // After false the callers put 0 in place of the value themselves and do not use what the
    // conversion left there.
    return StrToRealChecked(number.toString(), value);
}

bool depthOf(const TKClass_Record* record, qint32 field, double& depth)
{
    // The depth text is converted as it stands, without the sign handling of valueOf. A null
    // record simply has no depth.
    return record && StrToRealChecked(record->GetValue(field), depth);
}

// The Nth (from 1) record of the table at the depth.
const TKClass_Record* linkedRecordAt(const TKClass_Table* table, double depth, qint32 nth)
{
    qint32 seen = 0;
    for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        double d = 0.0;
        // The counter comes last in the condition, so only records at the depth are counted. With
        // depths 1, 2, 2, 3 the call for depth 2 and nth 2 returns the third record. Depths are
        // compared exactly, which works because both sides come from the same text conversion.
        if (depthOf(record, TDataSequenceObjectData::FieldDepth, d) && d == depth && ++seen == nth)
            return record;
    }
    return nullptr;
}

// The value and its validity of the Nth linked record at the depth; false and 0 without one.
void linkedValueAt(const TKClass_Table* table, double depth, qint32 nth, double& value, bool& found)
{
    value = 0.0;
    found = false;
    if (const TKClass_Record* record = linkedRecordAt(table, depth, nth))
        found = valueOf(record->GetValue(TDataSequenceObjectData::FieldValue), value);
    // A failed conversion may have touched the value, so the promised 0 is set again.
    if (!found)
        value = 0.0;
}

} // namespace
} // namespace TK_DataSeqSerie_impl

// ---------------------------------------------------------------------------------------------
// TDataSequenceObjectData

TDataSequenceObjectData::TDataSequenceObjectData()
    : LoadedData(TK_Kolvex::CreateRoot<TKClass_Table>()), LinkedData(TK_Kolvex::CreateRoot<TKClass_Table>())
{
}

// Defined here because TKClass_Table is a complete type in this place; the header only declares
// its name.
TDataSequenceObjectData::~TDataSequenceObjectData() = default;

TSVO_DataSeqPic* TDataSequenceObjectData::GetLastPic()
{
    return SONPics.IsEmpty() ? nullptr : &SONPics.Item(SONPics.Count() - 1);
}

void TDataSequenceObjectData::SetGeneralDataMaxDepth(double MaxDepth)
{
    // Works on LoadedData, so it has to run before CalcSONPic makes the pictures, and once per
    // loading: every further call appends another row.
    if (!LoadedData || LoadedData->GetRecordCount() == 0)
        return;
    const TKClass_Record* first = LoadedData->GetRecord(0);
    // The texts are copied out before the append, so nothing is read through "first" once the
    // table has grown.
    const QString value = first->GetValue(FieldValue);
    const QString macro = first->GetValue(FieldMacro);
    const QString angle = first->GetValue(FieldAngle);
    TKClass_Record* copy = LoadedData->AppendRecord();
    // With a single row 0 / "12.5" and MaxDepth 30 the table gets a second row 30 / "12.5", from
    // which CalcSONPic makes a picture 0 .. 30 with the value 12.5.
    copy->SetValue(FieldDepth, FloatToStrDot(MaxDepth));
    copy->SetValue(FieldValue, value);
    copy->SetValue(FieldMacro, macro);
    copy->SetValue(FieldAngle, angle);
}

void TDataSequenceObjectData::GetBeforePageRangeInfo(double PageStart, TSVO_DataSeqRangeInfo& PageRangeInfo) const
{
    bool anyAbove = false;
    for (qsizetype i = 0; i < SONPics.Count(); ++i) {
        const TSVO_DataSeqPic& pic = SONPics.Item(i);
        // Ending the loop here relies on the pictures lying in ascending order of LG. A picture
        // that ends exactly at PageStart still counts as before the page.
        if (pic.LG > PageStart)
            break;
        // Set ahead of the depth test below: a picture above the page blocks the fallback to the
        // own range values even when the caller already holds a deeper record.
        anyAbove = true;
        // The depth passed in is a lower bound the caller has to set beforehand; an equal depth
        // replaces the record. For pictures ending at 2, 5 and 9, PageStart 6 and a passed depth
        // of 0, the records at 2 and then 5 are taken and the index ends as 1.
        if (pic.LG < PageRangeInfo.BeforeRangeDepth)
            continue;
        PageRangeInfo.BeforeRangeDepth = pic.LG;
        PageRangeInfo.BeforeRangeValue = pic.Wert;
        PageRangeInfo.BeforeRangeFnd = pic.WertOK;
        PageRangeInfo.BeforeRangeSecValue = pic.SecWert;
        PageRangeInfo.BeforeRangeSecFnd = pic.SecWertOK;
        PageRangeInfo.BeforeBegPicture = qint32(i);
    }
    // In automatic range CalcSONPic collects no before-range record, so there is nothing of its
    // own to hand on.
    if (anyAbove || SONPics.RangeInfo.AutoRange)
        return;
    const TSVO_DataSeqRangeInfo& own = SONPics.RangeInfo;
    PageRangeInfo.BeforeRangeDepth = own.BeforeRangeDepth;
    PageRangeInfo.BeforeRangeValue = own.BeforeRangeValue;
    PageRangeInfo.BeforeRangeFnd = own.BeforeRangeFnd;
    PageRangeInfo.BeforeRangeSecValue = own.BeforeRangeSecValue;
    PageRangeInfo.BeforeRangeSecFnd = own.BeforeRangeSecFnd;
    // Marks that the values come from a record outside the picture list, so no picture can be
    // reached by this index.
    PageRangeInfo.BeforeBegPicture = -1;
}

bool TDataSequenceObjectData::GetSonYWert(qsizetype Index, double& Y, double& Wert, double& SecWert, bool& WertOK,
                                          bool& SecWertOK, bool& YCalculated, QString& AnTxt,
                                          quint32& PicColor) const
{
    // Out of range the output arguments stay as the caller set them; the result has to be tested
    // before they are used.
    if (Index < 0 || Index >= SONPics.Count())
        return false;
    const TSVO_DataSeqPic& pic = SONPics.Item(Index);
    Y = pic.LG;
    Wert = pic.Wert;
    SecWert = pic.SecWert;
    WertOK = pic.WertOK;
    SecWertOK = pic.SecWertOK;
    YCalculated = pic.LGCalculated;
    AnTxt = pic.TheText;
    PicColor = pic.PicColor;
    return true;
}

bool TDataSequenceObjectData::GetSonAngle(qsizetype Index, double& AAngle) const
{
    if (Index < 0 || Index >= SONPics.Count())
        return false;
    // CalcSONPic fills the angle only when the series is drawn as symbols.
    AAngle = SONPics.Item(Index).Angle;
    return true;
}

// ---------------------------------------------------------------------------------------------
// TDataSequenceSeriesData

void TDataSequenceSeriesData::ClearPictures()
{
    // This destroys the object data as a whole, the loaded tables included. Pointers obtained
    // earlier from AddObjectData, GetMasterObjectData, GetMasterSONPics or GetParamValueTab are
    // invalid afterwards.
    ObjectData.clear();
    StapelPics.Clear();
    StapelPics.ResetRange();
}

bool TDataSequenceSeriesData::GetMinMaxData(double& MinData, double& MaxData)
{
    using TK_DataSeqSerie_impl::kHuge;
    // The own range starts anew on each call, while MinData and MaxData are only widened, so the
    // caller must preset them. With 0 .. 10 passed in and one object of 4 .. 12 the own range is 4
    // .. 12 and the passed one becomes 0 .. 12. After false the own range is left inverted.
    MinValue = kHuge;
    MaxValue = -kHuge;
    bool found = false;
    for (const std::unique_ptr<TDataSequenceObjectData>& data : ObjectData) {
        if (data->SONPics.IsEmpty())
            continue;
        // Having pictures is enough. An object whose pictures carry no number joins in with the 0
        // .. 0 that CalcSONPic gives it, which pulls 0 into the range.
        found = true;
        MinValue = std::min(MinValue, data->MinValue);
        MaxValue = std::max(MaxValue, data->MaxValue);
        MinData = std::min(MinData, data->MinValue);
        MaxData = std::max(MaxData, data->MaxValue);
    }
    return found;
}

TDataSequenceObjectData* TDataSequenceSeriesData::GetMasterObjectData() const
{
    return ObjectData.empty() ? nullptr : ObjectData.front().get();
}

TSVO_DataSeqPics* TDataSequenceSeriesData::GetMasterSONPics() const
{
    TDataSequenceObjectData* master = GetMasterObjectData();
    return master && !master->SONPics.IsEmpty() ? &master->SONPics : nullptr;
}

void TDataSequenceSeriesData::StapelToSONPics()
{
    if (TDataSequenceObjectData* master = GetMasterObjectData())
        master->SONPics = std::move(StapelPics);
    // A list that was moved from has no defined content, so a new one is put in its place. Without
    // an object data the stacked pictures are dropped here.
    StapelPics = TSVO_DataSeqPics();
}

TKClass_Table* TDataSequenceSeriesData::GetParamValueTab(qsizetype Index) const
{
    if (Index < 0 || Index >= qsizetype(ObjectData.size()))
        return nullptr;
    return ObjectData[size_t(Index)]->LoadedData.get();
}

TDataSequenceObjectData* TDataSequenceSeriesData::AddObjectData(const QString& INVID, double ObjectElevation)
{
    auto data = std::make_unique<TDataSequenceObjectData>();
    data->INVID = INVID;
    data->Elevation = ObjectElevation;
    // The vector owns the object data through pointers, so the address returned stays valid while
    // further objects are added. The first one added is the master.
    ObjectData.push_back(std::move(data));
    return ObjectData.back().get();
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqSerie

TKClass_DataSeqSerie::TKClass_DataSeqSerie() = default;
TKClass_DataSeqSerie::~TKClass_DataSeqSerie() = default;

void TKClass_DataSeqSerie::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Each part is registered under its property id, and the getters below fetch it by the same
    // id. The ids belong to the stored format.
    InitKolvexClass(ClassOf<TKClass_DataSeqParam>(), ObjParamDef);
    InitKolvexClass(ClassOf<TKClass_DataSeqGraphic>(), ObjGraphic);
    InitKolvexClass(ClassOf<TKClass_ValueAxisParams>(), ObjParamAxisSerie);
    InitProperty(ClassOf<TK_PropertyString>(), PropUserCaption);
    InitKolvexClass(ClassOf<TKClass_LegendMacros>(), ObjLegendMacros);
}

void TKClass_DataSeqSerie::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The series data exists only between this call and FreeRuntimeFields. Outside that span
    // SeriesData() is null, which is why the methods test it before use.
    FSeriesData = std::make_unique<TDataSequenceSeriesData>();
}

void TKClass_DataSeqSerie::FreeRuntimeFields()
{
    // Taken down in the reverse order of InitRuntimeFields: the own data first, then the base
    // class.
    FSeriesData.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_DataSeqSerie::InitHelpClassID()
{
    FHelpClassID = 1424;
    // The pre-selection is a part of the parameter, so its help topic can be set only when both
    // exist.
    if (TKClass_DataSeqParam* param = ParamDef(); param && param->PreSelection())
        param->PreSelection()->SetHelpClassID(4282);
}

TKClass_DataSeqParam* TKClass_DataSeqSerie::ParamDef() const
{
    return GetObjectAs<TKClass_DataSeqParam>(ObjParamDef);
}

TKClass_DataSeqGraphic* TKClass_DataSeqSerie::Graphic() const
{
    return GetObjectAs<TKClass_DataSeqGraphic>(ObjGraphic);
}

TKClass_ValueAxisParams* TKClass_DataSeqSerie::ParamAxisSerie() const
{
    return GetObjectAs<TKClass_ValueAxisParams>(ObjParamAxisSerie);
}

TKClass_LegendMacros* TKClass_DataSeqSerie::LegendMacros() const
{
    return GetObjectAs<TKClass_LegendMacros>(ObjLegendMacros);
}

qint32 TKClass_DataSeqSerie::MFrameObjIndex() const
{
    const TKClass_DataSeqParam* param = ParamDef();
    // Without a parameter the index is 0, which ShowAllMFrameObjects reads as "all objects of the
    // frame".
    return param ? param->MFrameObjIndex() : 0;
}

// ---- Parameter names

QString TKClass_DataSeqSerie::GetFinalParamName(const QString& ParamDefParamName,
                                                const TKClass_KolvexObject* KolvexObject)
{
    // Trimming serves the test only; a name that is not blank is returned with its blanks.
    if (ParamDefParamName.trimmed().isEmpty())
        return KolvexObject ? KolvexObject->DATASEQ_GetFirstName() : QString();
    // A lone "$" is no macro and passes through unchanged, and so does every macro when no object
    // is given.
    if (ParamDefParamName.size() > 1 && ParamDefParamName.startsWith(u'$') && KolvexObject)
        return KolvexObject->TRANSLATE_GeneralData(ParamDefParamName, {}, 0);
    return ParamDefParamName;
}

QString TKClass_DataSeqSerie::GetFinalFirstParamName(const TKClass_KolvexObject* KolvexObject) const
{
    const TKClass_DataSeqParam* param = ParamDef();
    return GetFinalParamName(param ? param->ParamName() : QString(), KolvexObject);
}

QString TKClass_DataSeqSerie::GetFinalSecondParamName(const TKClass_KolvexObject* KolvexObject) const
{
    const TKClass_DataSeqGraphic* graphic = Graphic();
    const TKClass_DataSeqLink* link = graphic ? graphic->Link() : nullptr;
    const TKClass_DataSeqParam* param = link ? link->ParamDef() : nullptr;
    // Without a link the empty name goes through the same rule and yields the object's first table
    // name. A result that is not empty therefore does not prove that the series has a second
    // parameter.
    return GetFinalParamName(param ? param->ParamName() : QString(), KolvexObject);
}

QString TKClass_DataSeqSerie::GetCaptionParamName(const TKClass_KolvexObject* KolvexObject) const
{
    if (!UserCaption().isEmpty())
        return UserCaption();
    const QString name = GetFinalFirstParamName(KolvexObject);
    TSV_DataSequenceSource source = dsqsource_DataSequence;
    // The first matching prefix wins, so the order of the kinds matters. Kinds with an empty
    // prefix are passed over because every name starts with an empty text; such names keep the
    // preset source and appear in full.
    for (const TDataSequenceSourceKind& kind : DataSequenceSourceKinds()) {
        if (!kind.Prefix.isEmpty() && name.startsWith(kind.Prefix)) {
            source = kind.Source;
            break;
        }
    }
    switch (source) {
    case dsqsource_Samples:
        // From the 3rd character: the blank after the arrow stays in the caption.
        return name.mid(2);
    case dsqsource_MESSamples:
    case dsqsource_MESFilters:
    case dsqsource_MESObject: {
        const QString rest = name.mid(3);
        // Three characters and then five more are cut, the five only when something remains after
        // them. A name of 12 characters keeps its last 4; one of 8 keeps its last 5, as the second
        // cut would leave an empty caption.
        return rest.size() > 5 ? rest.mid(5) : rest;
    }
    case dsqsource_Layers:
    case dsqsource_GeneralData: {
        const qsizetype colon = name.indexOf(u':');
        // Without a colon the caption is empty, not the full name.
        return colon < 0 ? QString() : name.mid(colon + 1).trimmed();
    }
    default:
        return name;
    }
}

QString TKClass_DataSeqSerie::GetLayerTabName(const QString& FinalParamName)
{
    // The first four characters are dropped without a look at them, so the caller has to know that
    // the name is a layer reference. After them "Soil: Depth" gives "Soil".
    const QString rest = FinalParamName.mid(4);
    const qsizetype colon = rest.indexOf(u':');
    return colon < 0 ? QString() : rest.left(colon).trimmed();
}

// ---- Drawing rules

bool TKClass_DataSeqSerie::UseChartLegend() const
{
    const TKClass_DataSeqGraphic* graphic = Graphic();
    const TKClass_DataSeqCurve* curve = graphic ? graphic->Curve() : nullptr;
    const TKClass_DataSeqCurveLegend* legend = curve ? curve->CurveLegend() : nullptr;
    // A legend can only be found through the drawing, so the last condition needs no null test for
    // "graphic". The legend type has one value, so this method and UseSeriesLegend are never both
    // true.
    return legend && legend->UseLegend() && legend->ColorLegendType() == tclt_chart &&
           !legend->ChartName().isEmpty() && TK_DataSeqSerie_impl::drawsCurve(graphic->DrawType());
}

bool TKClass_DataSeqSerie::UseSeriesLegend() const
{
    const TKClass_DataSeqGraphic* graphic = Graphic();
    const TKClass_DataSeqCurve* curve = graphic ? graphic->Curve() : nullptr;
    const TKClass_DataSeqCurveLegend* legend = curve ? curve->CurveLegend() : nullptr;
    return legend && legend->UseLegend() && legend->ColorLegendType() == tclt_serie &&
           !legend->DataSequenceParam().isEmpty() && TK_DataSeqSerie_impl::drawsCurve(graphic->DrawType());
}

bool TKClass_DataSeqSerie::IsBasedOnGeneralData() const
{
    const TKClass_DataSeqParam* param = ParamDef();
    // Tests the stored name, not the final one: a "$" macro is not translated first.
    return param && param->ParamName().startsWith(DataSequenceSourceKind(dsqsource_GeneralData).Prefix);
}

bool TKClass_DataSeqSerie::ShowAllMFrameObjects() const
{
    const auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    return element && element->INFO_IsPartOfMFrame() && MFrameObjIndex() == 0;
}

bool TKClass_DataSeqSerie::DrawSeparateParamAxis() const
{
    const TKClass_ValueAxisParams* axis = ParamAxisSerie();
    return TK_DataSeqSerie_impl::drawTypeOf(*this) != dsqdt_table && axis && axis->DrawAxis();
}

bool TKClass_DataSeqSerie::ShouldUseOptionalMacro() const
{
    const TKClass_DataSeqGraphic* graphic = Graphic();
    const TKClass_DataSeqTable* table = graphic ? graphic->Tabelle() : nullptr;
    return table && !table->OptionalMacro().isEmpty();
}

bool TKClass_DataSeqSerie::IsEmptySerie() const
{
    const TDataSequenceSeriesData* data = SeriesData();
    // No run-time data counts as empty, and so does run-time data without any object. Pictures
    // without a number do make the series non-empty.
    if (!data)
        return true;
    return std::none_of(data->ObjectData.begin(), data->ObjectData.end(),
                        [](const auto& objectData) { return !objectData->SONPics.IsEmpty(); });
}

// ---- Pictures

void TKClass_DataSeqSerie::CalculateSeriesLegend(const TKClass_KolvexObject* KolvexObject)
{
    if (!KolvexObject)
        return;
    const TKClass_DataSeqGraphic* graphic = Graphic();
    const TKClass_DataSeqCurve* curve = graphic ? graphic->Curve() : nullptr;
    const TKClass_DataSeqCurveLegend* legend = curve ? curve->CurveLegend() : nullptr;
    // Without a curve legend a null table is passed on instead of returning early, so the reset to
    // white still takes place.
    ColorPicturesByTable(legend ? KolvexObject->DATASEQ_FindTableByName(legend->DataSequenceParam()) : nullptr);
}

void TKClass_DataSeqSerie::ColorPicturesByTable(const TKClass_Table* LegendTable)
{
    using namespace TK_DataSeqSerie_impl;
    TDataSequenceObjectData* master = SeriesData() ? SeriesData()->GetMasterObjectData() : nullptr;
    if (!master)
        return;
    // After a cancel the remaining pictures keep the colour they had before, so the list may be
    // coloured in part.
    for (qsizetype i = 0; i < master->SONPics.Count(); ++i) {
        // Only the flag is polled: the action window processes the events itself.
        if (KolvexInteraction().ActionCancelled())
            break;
        TSVO_DataSeqPic& pic = master->SONPics.Item(i);
        // White comes first, so each way the lookup below can fail leaves a defined colour.
        pic.PicColor = kWhite;
        const TKClass_Record* record =
            TKClass_KolvexObject::DATASEQ_GetRecordByLG(LegendTable, FloatToStrDot(pic.LG));
        double color = 0.0;
        // The range is tested before the conversion, because a number outside it would wrap: -1
        // would turn into 4294967295. A number such as 255.4 is rounded to 255.
        if (record && StrToRealChecked(record->GetValue(kLegendColorField), color) && color >= 0.0 &&
            color <= double(std::numeric_limits<quint32>::max()))
            pic.PicColor = quint32(std::llround(color));
    }
}

void TKClass_DataSeqSerie::ClearPictures()
{
    if (SeriesData())
        SeriesData()->ClearPictures();
}

void TKClass_DataSeqSerie::AddValuesFromSndTable(TKClass_Table* DestTable, const TKClass_KolvexObject* KolvexObject,
                                                 const TKClass_Table* SourceTable,
                                                 const TKClass_PreSelection* PreSelection) const
{
    using namespace TK_DataSeqSerie_impl;
    if (!DestTable || !SourceTable)
        return;
    // Remembers a run of rejected records until the next accepted one. However long the run, it
    // leads to a single gap row, and rejected records at the end of the source add none.
    bool previousRejected = false;
    for (qsizetype i = 0; i < SourceTable->GetRecordCount(); ++i) {
        const TKClass_Record* source = SourceTable->GetRecord(i);
        const double bottom = StrToRealDef0(source->GetValue(kSourceDepthField));
        // Without an object the pre-selection is not looked at.
        const bool accepted = !KolvexObject || KolvexObject->LAYERS_CheckDepthSelection(PreSelection, bottom);
        if (!accepted) {
            previousRejected = true;
            continue;
        }
        // With bottoms 1, 2, 3, 4 of which 2 and 3 are rejected, the rows are 1 with its value,
        // 3.999 without one and 4 with its value. CalcSONPic then draws nothing numeric between 1
        // and 3.999, and the value at 4 does not spread upwards over the rejected part.
        if (previousRejected) {
            const qsizetype count = DestTable->GetRecordCount();
            TKClass_Record* gap = count > 0 ? DestTable->GetRecord(count - 1) : nullptr;
            // A last row that already has no value is moved down to the new gap depth, so
            // neighbouring empty stretches merge into one. That row may also stem from an earlier
            // call, since the table is not emptied here.
            if (!gap || !gap->GetValue(TDataSequenceObjectData::FieldValue).isEmpty())
                gap = DestTable->AppendRecord();
            gap->SetValue(TDataSequenceObjectData::FieldDepth, FloatToStrFixedDot(bottom - kCutThickness, 4));
            gap->SetValue(TDataSequenceObjectData::FieldValue, QString());
            previousRejected = false;
        }
        TKClass_Record* row = DestTable->AppendRecord();
        // Apart from depth 0 the source text is taken over as it is, so no digits are lost by
        // converting it back and forth.
        row->SetValue(TDataSequenceObjectData::FieldDepth, bottom == 0.0 ? FloatToStrDot(kZeroDepth)
                                                                          : source->GetValue(kSourceDepthField));
        row->SetValue(TDataSequenceObjectData::FieldValue, source->GetValue(kSourceValueField));
    }
}

bool TKClass_DataSeqSerie::CalcSONPic(TDataSequenceObjectData& ObjectData, double Von, double Bis, bool Auto) const
{
    using namespace TK_DataSeqSerie_impl;
    using OD = TDataSequenceObjectData;
    // Each row's value holds from the readable depth before it down to its own, the first from 0,
    // so the rows must be in ascending order of depth. In automatic range the rows 2 / "5" and 5 /
    // "<7" give the pictures 0 .. 2 with 5 and 2 .. 5 with 7, and the range 5 .. 7.
    ObjectData.MinValue = kHuge;
    ObjectData.MaxValue = -kHuge;
    TSVO_DataSeqPics& pics = ObjectData.SONPics;
    // The pictures of an earlier calculation go: the list holds this calculation's only.
    pics.Clear();
    pics.ResetRange();
    // Kept with the pictures because GetBeforePageRangeInfo asks for it later.
    pics.RangeInfo.AutoRange = Auto;
    TSVO_DataSeqRangeInfo& range = pics.RangeInfo;

    const TKClass_Table* loaded = ObjectData.LoadedData.get();
    // An empty linked table counts as none, so the second values of the pictures are then not
    // looked up at all.
    const TKClass_Table* linked =
        ObjectData.LinkedData && ObjectData.LinkedData->GetRecordCount() > 0 ? ObjectData.LinkedData.get() : nullptr;
    const bool symbols = drawTypeOf(*this) == dsqdt_symbols;
    const bool useMacro = ShouldUseOptionalMacro();
    bool anyNumber = false;
    double previous = 0.0;
    double countedDepth = 0.0;
    qint32 sameDepthCount = 0;
    for (qsizetype i = 0; loaded && i < loaded->GetRecordCount(); ++i) {
        const TKClass_Record* record = loaded->GetRecord(i);
        double depth = 0.0;
        // A row without a readable depth has no place on the depth axis.
        if (!depthOf(record, OD::FieldDepth, depth))
            continue;
        // Pairs the nth loaded row of a depth with the nth linked record of that depth. Loaded
        // depths 3, 3, 5 count as 1, 2, 1, so the second row at 3 takes the second linked value at
        // 3.
        sameDepthCount = sameDepthCount > 0 && depth == countedDepth ? sameDepthCount + 1 : 1;
        countedDepth = depth;

        double top = previous;
        double bottom = depth;
        bool inRange = true;
        if (!Auto) {
            // The interval above this row only touches the range at Von. A picture without
            // thickness keeps the value at the very start of the range.
            if (depth == Von) {
                top = depth;
                bottom = depth;
            } else {
                // Clips the interval to the range. Rows 2, 5, 9 with Von 3 and Bis 6 give the
                // pictures 3 .. 5 and 5 .. 6; row 2 becomes the before-range record and row 9 the
                // after-range record, although row 9 also supplies the second picture.
                inRange = IntervalOverlap(top, bottom, previous, depth, Von, Bis);
            }
            // Looks for the nearest record above the range; of several rows at the same depth the
            // last one wins. Below the range the strict comparison lets the first one win.
            if (depth < Von && depth >= range.BeforeRangeDepth) {
                range.BeforeRangeDepth = depth;
                range.BeforeRangeFnd = valueOf(record->GetValue(OD::FieldValue), range.BeforeRangeValue);
                if (!range.BeforeRangeFnd)
                    range.BeforeRangeValue = 0.0;
                linkedValueAt(linked, depth, 1, range.BeforeRangeSecValue, range.BeforeRangeSecFnd);
            }
            if (depth > Bis && depth < range.AfterRangeDepth) {
                range.AfterRangeDepth = depth;
                range.AfterRangeFnd = valueOf(record->GetValue(OD::FieldValue), range.AfterRangeValue);
                if (!range.AfterRangeFnd)
                    range.AfterRangeValue = 0.0;
                linkedValueAt(linked, depth, 1, range.AfterRangeSecValue, range.AfterRangeSecFnd);
            }
        }
        if (inRange) {
            const QString text = record->GetValue(OD::FieldValue);
            double value = 0.0;
            const bool numeric = valueOf(text, value);
            // Only numbers of rows inside the range widen it. Other texts still make a picture,
            // with the value 0 and not marked valid, so that the text can be shown and the gap
            // stays visible.
            if (numeric) {
                anyNumber = true;
                ObjectData.MinValue = std::min(ObjectData.MinValue, value);
                ObjectData.MaxValue = std::max(ObjectData.MaxValue, value);
            }
            TSVO_DataSeqPic pic = TSVO_DataSeqPic::Create(top, bottom, numeric ? value : 0.0, numeric,
                                                          useMacro ? record->GetValue(OD::FieldMacro) : text, 0);
            // Both flags tell that an edge comes from clipping to the range and is not the depth
            // of a record.
            pic.HGCalculated = previous != top;
            pic.LGCalculated = depth != bottom;
            if (symbols)
                pic.Angle = StrToRealDef0(record->GetValue(OD::FieldAngle));
            if (linked)
                linkedValueAt(linked, depth, sameDepthCount, pic.SecWert, pic.SecWertOK);
            pics.Insert(std::move(pic));
        }
        // Also set for rows outside the range, so the next interval starts at the true depth
        // before it. Rows without a readable depth never get here; the next picture reaches over
        // them.
        previous = depth;
    }
    // Without a number the search bounds are still in place and must not reach the axis scaling as
    // a range.
    if (!anyNumber) {
        ObjectData.MinValue = 0.0;
        ObjectData.MaxValue = 0.0;
    }
    return !pics.IsEmpty();
}

void TKClass_DataSeqSerie::GetMaxTxtLen(const TWO_System& World, qint32& Einzelwerte, qint32& Ausreisser) const
{
    Einzelwerte = 0;
    Ausreisser = 0;
    const TSVO_DataSeqPics* pics = SeriesData() ? SeriesData()->GetMasterSONPics() : nullptr;
    qsizetype longest = 0;
    for (qsizetype i = 0; pics && i < pics->Count(); ++i)
        longest = std::max(longest, pics->Item(i).TheText.size());
    if (longest == 0)
        return;
    // The width depends on the number of characters alone: a longest text of 5 characters is
    // measured as "88888". The texts may be macro texts, as CalcSONPic chose them.
    const QString eights(longest, u'8');
    const TKClass_DataSeqGraphic* graphic = Graphic();
    qint32 height = 0;
    // Without a table font the width stays 0. The height is filled by the call but not used.
    if (const TKClass_Font* font = graphic && graphic->Tabelle() ? graphic->Tabelle()->Schriftart() : nullptr)
        font->GetTextExtend(World, eights, Einzelwerte, height);
    if (graphic && graphic->DrawType() != dsqdt_table && graphic->Ausreisser() && graphic->Ausreisser()->Schriftart())
        graphic->Ausreisser()->Schriftart()->GetTextExtend(World, eights, Ausreisser, height);
}

void TKClass_DataSeqSerie::SchneideLeerStellen(TSVO_DataSeqPics& Pictures, bool CutAll, double CutAllDistance) const
{
    using TK_DataSeqSerie_impl::kCutThickness;
    const TKClass_DataSeqGraphic* graphic = Graphic();
    if (!graphic)
        return;
    // Tables and symbols keep their pictures whole, even with CutAll.
    if (!TK_DataSeqSerie_impl::drawsCurve(graphic->DrawType()))
        return;
    double distance = CutAllDistance;
    if (!CutAll) {
        const TKClass_DataSeqCurve* curve = graphic->Curve();
        if (!curve || !curve->CutCurve())
            return;
        distance = curve->CutCurveDistance();
    }
    // A distance of 0 or less would split every picture, thin ones into pictures upside down.
    if (!(distance > 0.0))
        return;
    qsizetype i = 0;
    // The count is read anew on each pass because the list grows while it is walked.
    while (i < Pictures.Count()) {
        TSVO_DataSeqPic& pic = Pictures.Item(i);
        // A picture exactly as thick as the distance is cut too.
        if (pic.LG - pic.HG < distance) {
            ++i;
            continue;
        }
        // With a distance of 1 the picture 2 .. 5 becomes an empty one 2 .. 4.999 and a value
        // picture 4.999 .. 5.
        const double cut = pic.LG - kCutThickness;
        // Built before pic.HG is moved down, since it needs the old top. The reference is not used
        // after the insert, which may shift the pictures.
        TSVO_DataSeqPic empty = TSVO_DataSeqPic::Create(pic.HG, cut, 0.0, false, QString(), 0);
        pic.HG = cut;
        // The empty picture sorts in before the one it was cut from, which is then at i + 1.
        Pictures.Insert(std::move(empty));
        // Passes both parts. The empty one can still be thicker than the distance, such as 2 ..
        // 4.999 with a distance of 1, and would otherwise be cut again and again.
        i += 2;
    }
}

// ---- Presentation

QString TKClass_DataSeqSerie::UserClassName() const
{
    using namespace TK_DataSeqSerie_impl;
    // Shows the stored name, neither translated nor replaced by a table name. "Gamma" with the
    // caption "GR" gives "Gamma (GR)".
    const TKClass_DataSeqParam* param = ParamDef();
    QString name = param ? param->ParamName() : QString();
    if (name.isEmpty())
        name = QStringLiteral("(") + MessageText(kMsgAutomatic) + QStringLiteral(")");
    const QString caption = UserCaption();
    if (!caption.isEmpty())
        name += QStringLiteral(" (") + caption + QStringLiteral(")");
    return name;
}

qint32 TKClass_DataSeqSerie::ClassImageIndex() const
{
    switch (TK_DataSeqSerie_impl::drawTypeOf(*this)) {
    case dsqdt_Curve:
        return 65;
    case dsqdt_bar:
        return 315;
    case dsqdt_table:
        return 64;
    case dsqdt_symbols:
        return 314;
    case dsqdt_CurveSymbols:
        return 312;
    }
    // Reached when the drawing type holds a value outside the enumeration; the image is that of
    // bars.
    return 315;
}

bool TKClass_DataSeqSerie::CollectionCompareItemID(QString& id) const
{
    // Two series with the same parameter name and caption get the same id, for instance two
    // automatic ones without a caption.
    id = UserClassName();
    return true;
}

void TKClass_DataSeqSerie::TreeViewUI_CreateChildNodes()
{
    using namespace TK_DataSeqSerie_impl;
    if (ParamDef())
        TreeViewUI_AddChildClass(ParamDef());
    // Uses the same test as AfterAddCollectionItem: while the scale is shared, the series' own
    // axis is not offered for editing.
    if (ParamAxisSerie() && !sharedValueAxis(this))
        TreeViewUI_AddChildClass(ParamAxisSerie());
    if (Graphic())
        TreeViewUI_AddChildClass(Graphic());
    if (LegendMacros())
        TreeViewUI_AddChildClass(LegendMacros());
}

void TKClass_DataSeqSerie::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    const TKClass_ValueAxis* axis = TK_DataSeqSerie_impl::sharedValueAxis(this);
    // The scale is copied at the moment of adding; this method does not carry over later changes
    // of the shared scale.
    if (axis && axis->Skala() && ParamAxisSerie())
        ParamAxisSerie()->AssignClass(axis->Skala());
}
