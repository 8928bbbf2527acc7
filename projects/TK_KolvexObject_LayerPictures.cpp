/*
 * Turns the layer records of a table into pictures for a graphic: whole layers, components inside
 * layers, and special consistency marks. The container handed in by the caller is request and
 * result at once for layers and components, as it carries the depth window and sign levels and
 * receives the pictures. TLayout looks up the table's depth and layer fields, the record loops
 * find each depth range, and LAYERS_CalculateRecordPicture supplies the fill signs. Loops over
 * main records carry the last bottom forward as the next top, so they depend on record order.
 * Tables with a configurable layer description take their layers and K1 components from that
 * description instead.
 */
#include "projects/TK_KolvexObject.h"

#include "projects/KolvexObjectClassData.h"
#include "projects/SV_GraphicPics.h"

#include "dictionaries/TDictionaryParseHelper.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "graphics/primitives/GDI_KTC.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_LayerPictures_impl {
namespace {

// Fill colour used by the merge when the background pass has no matching picture.
constexpr quint32 kWhite = 0xFFFFFF;

// The range clipped to the request's window; false when it lies outside.
bool clip(const TSVO_PicRequest& request, double& hg, double& lg)
{
    // With an automatic range there is no window and the values stay as they are.
    if (request.AutoRange)
        return true;
    // A window of 2 to 5 cuts a range of 1 to 3 down to 2 to 3. A range that only touches the
    // edge, such as 5 to 6, is kept with no thickness, because only a top below the bottom is
    // refused. On refusal both values stay unchanged.
    const double top = std::max(hg, request.Von);
    const double bottom = std::min(lg, request.Bis);
    if (top > bottom)
        return false;
    hg = top;
    lg = bottom;
    return true;
}

// Gives null for a negative field number, a field without a dictionary, or a dictionary of another
// class, so callers can pass the result of a failed field search straight in.
const TKClass_Dictionary* dictionaryOf(const TKClass_FieldDefs* fields, qint32 field)
{
    if (!fields || field < 0)
        return nullptr;
    const QString descriptor = fields->GetFieldDictionaryDesc(field);
    return descriptor.isEmpty() ? nullptr : dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(descriptor));
}

const TKClass_DictionaryCodeGraphic* graphicOf(const TKClass_Dictionary* dictionary, const QString& code,
                                               quint16 language)
{
    // Each link of the chain may be missing, and an empty code is not even searched for. Callers
    // read a null graphic as type 0.
    const TKClass_DictionaryCodeDef* definition =
        dictionary && !code.isEmpty() ? dictionary->SEARCH_CodeDef(code, language) : nullptr;
    return definition ? definition->GetGraphic() : nullptr;
}

bool hasDictionaryField(const TKClass_FieldDefs* fields)
{
    // The null test sits in the loop condition, so missing field definitions count as having no
    // dictionary field.
    for (qint32 i = 0; fields && i < qint32(fields->Count()); ++i)
        if (!fields->GetFieldDictionaryDesc(i).isEmpty())
            return true;
    return false;
}

bool isType(const QString& type, std::initializer_list<const char16_t*> codes)
{
    // Upper and lower case are treated as equal, in line with the other descriptor comparison in
    // LAYERS_CalculateTablePictures.
    for (const char16_t* code : codes)
        if (type.compare(QString::fromUtf16(code), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The table, its structure and the field numbers that the record loops need, looked up once per
// call. The pointers are borrowed, so a layout must not outlive its table. A null Structure means
// that nothing else was filled in, and the methods test it before using the rest.
struct TLayout {
    const TKClass_Table* Table = nullptr;
    const TKClass_TableStructure* Structure = nullptr;
    const TKClass_FieldDefs* Fields = nullptr;
    bool DepthNumb = false;
    bool NullBased = false;
    qint32 From = -1;
    qint32 To = -1;
    qint32 LayerID = -1;
    qint32 Counter = -1;

    explicit TLayout(const TKClass_Table* table)
        : Table(table)
        , Structure(table ? table->GetTableStructure() : nullptr)
    {
        // Also reached with a null table; the field numbers then stay at -1 and both flags at
        // false.
        if (!Structure)
            return;
        Fields = Structure->FieldDefs();
        DepthNumb = Structure->Description()->IsDepthNumb();
        NullBased = Structure->Description()->IsNullBased();
        From = Structure->GetDepthFromFldNr();
        To = Structure->GetDepthToFldNr();
        LayerID = Structure->GetDepthLayerIDFld();
        Counter = Structure->GetDepthLayerCntFld();
    }
    // Without numbered sub-layers each record is a layer of its own. With them, the record with
    // counter 0 describes the layer and the others describe its parts.
    bool IsMain(const TKClass_Record& record) const { return !DepthNumb || record.GetValueInt(Counter) == 0; }
};

// The fill sign and consistency of a ground type of a configurable layer description, from its
// structure and runtime record; an empty sign when either is missing.
void groundTypeSign(const TKClass_KolvexObject& object, const IKolvexUGLGroundType* groundType, quint8 signLevel,
                    const TSVO_PicRequest& request, TDIN_Sign& sign, TDIN_Kons& kons)
{
    // Sign and consistency are reset before the first return, so nothing from an earlier layer can
    // remain in them.
    sign = TDIN_Sign();
    InitDINSign(sign);
    kons = TDIN_Kons();
    if (!groundType)
        return;
    // Structure and record are created for this one calculation and end with it; only the sign and
    // the consistency go back to the caller.
    TKOwned<TKClass_TableStructure> structure;
    TKOwned<TKClass_Record> record;
    groundType->CreateStructureAndRuntimeRecord(structure, record);
    if (structure && record)
        object.LAYERS_CalculateRecordPicture(*record, *structure, request.ATRCDrv, signLevel, request.BSDrawTrc, sign,
                                             kons);
}

// One picture per layer of the description that fits the request; a layer of several ground
// types is drawn by its sub-pictures, one per ground type of equal weight.
void descriptionPictures(const TKClass_KolvexObject& object, const IKolvexUGLDescription& description,
                         quint8 signLevel, TSVO_LayerPics& pictures)
{
    const IKolvexUGLLayerList* layers = description.LayerList();
    for (qsizetype i = 0; layers && i < layers->LayerCount(); ++i) {
        const IKolvexUGLLayer* layer = layers->LayerAt(i);
        double top = 0.0;
        double bottom = 0.0;
        // The layer itself decides whether it fits the window and supplies top and bottom, so clip
        // is not used here.
        if (!layer || !layer->CheckInsertToGraphic(pictures.AutoRange, pictures.Von, pictures.Bis, top, bottom))
            continue;
        const IKolvexUGLLayerDescription* layerDescription = layer->DescriptionView();
        const qsizetype groundTypes = layerDescription ? layerDescription->GroundTypeCount() : 0;
        TDIN_Sign sign;
        TDIN_Kons kons;
        // The first ground type gives the sign and the consistency of the layer. A layer without
        // ground types passes null and gets an initialised, empty sign.
        groundTypeSign(object, groundTypes > 0 ? layerDescription->GroundTypeAt(0) : nullptr, signLevel, pictures,
                       sign, kons);
        TSVO_LayerPic pic(top, bottom, sign, kons);
        if (groundTypes > 1) {
            pic.DrawType = svoldt_interbedding;
            // The sign of the first ground type would otherwise lie under the sub-pictures, so it
            // is cleared again. The consistency of the first ground type stays on the layer.
            InitDINSign(pic.FillSign);
            for (qsizetype g = 0; g < groundTypes; ++g) {
                TSVO_ComponentPic sub;
                sub.DrawType = svocdt_layer;
                sub.HG = top;
                sub.LG = bottom;
                // -1 stands for "no share given", the same value that the table path uses when a
                // share is missing or out of range.
                sub.Anteil = -1;
                TDIN_Kons subKons;
                groundTypeSign(object, layerDescription->GroundTypeAt(g), signLevel, pictures, sub.FillSign, subKons);
                pic.SubPicsNeeded().Insert(std::move(sub));
            }
        }
        pictures.Add(std::move(pic));
    }
}

// The sort of tables of other types and the cut and weights of the sub-pictures.
bool finishPictures(TSVO_LayerPics& pictures, quint16 tableType)
{
    // Table types 2 and 19 keep their pictures in record order. For the others the tops are
    // adjusted after sorting, since that step works on the sorted list.
    if (tableType != 2 && tableType != 19) {
        pictures.SortUp();
        pictures.AdjustHG();
    }
    for (TSVO_LayerPic& pic : pictures.Items) {
        if (!pic.SubPics)
            continue;
        // Shares below the minimum are dealt with first, then the number is limited, then the rest
        // is normalised. Normalising last means that it sees only the sub-pictures that stay.
        if (pic.SubPics->EntferneAnteile(pictures.MinInterPercent) > 0) {
            pic.SubPics->Truncate(pictures.MaxInterCount);
            pic.SubPics->NormiereZu100();
        }
    }
    // The answer looks at the whole container, so pictures that were in it before the call count
    // as well.
    return !pictures.IsEmpty();
}

} // namespace
} // namespace TK_KolvexObject_LayerPictures_impl

using namespace TK_KolvexObject_LayerPictures_impl;

bool TKClass_KolvexObject::LAYERS_CalculateTablePictures(const QString& TabDesc, quint8 SignLevel,
                                                         TSVO_LayerPics& ResDINPic, qint32& BreakProz) const
{
    // Set before the first return, so the caller has a usable value even if the table is not
    // found. The description path and CalcBreakProz replace it later.
    BreakProz = 60;
    const TKClass_Table* table = TABLES_FindTable(TabDesc);
    const TLayout layout(table);
    if (!layout.Structure)
        return false;
    const quint16 tableType = layout.Structure->Description()->Tab_Type();
    // A configurable description takes precedence, and the table's records are then not read for
    // pictures at all.
    if (const IKolvexUGLDescription* description = TABLES_FindUGLDescription(TabDesc)) {
        BreakProz = 73;
        descriptionPictures(*this, *description, SignLevel, ResDINPic);
        return finishPictures(ResDINPic, tableType);
    }
    BreakProz = layout.Structure->CalcBreakProz(SignLevel);

    const bool biswen = GetObjectDescriptor().compare(u"BOBISWEN"_s, Qt::CaseInsensitive) == 0;
    // The code that decides on the drawing type is expected in the field right behind the
    // depth-to.
    const qint32 codeField = layout.To + 1;
    const TKClass_Dictionary* biswenDictionary = biswen ? dictionaryOf(layout.Fields, codeField) : nullptr;
    const qint32 shareField = layout.Fields->FindFieldIndex(u"SBESTPROZ"_s);
    const qint32 orderField = layout.Fields->FindFieldIndex(u"SBESTFOLGE"_s);

    // Both depths live outside the loop because LAYERS_CheckRecordRange gets them with the end of
    // the previous main record in hg. For the first record that is 0.
    double hg = 0.0;
    double lg = 0.0;
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        if (!record || !layout.IsMain(*record))
            continue;
        if (LAYERS_CheckRecordRange(table, record, i, layout.NullBased, layout.DepthNumb, layout.From, layout.To, hg,
                                    lg)) {
            // Clipping works on copies. If it changed lg itself, the next layer would start at the
            // edge of the window instead of at the real bottom of this one.
            double top = hg;
            double bottom = lg;
            if (clip(ResDINPic, top, bottom)) {
                TDIN_Sign sign;
                TDIN_Kons kons;
                LAYERS_CalculateRecordPicture(*record, *layout.Structure, ResDINPic.ATRCDrv, SignLevel,
                                              ResDINPic.BSDrawTrc, sign, kons);
                TSVO_LayerPic pic(top, bottom, sign, kons);
                if (biswen && biswenDictionary) {
                    const TKClass_DictionaryCodeGraphic* graphic =
                        graphicOf(biswenDictionary, record->GetValue(codeField), ResDINPic.ATRCDrv);
                    const quint16 drawType = graphic ? graphic->GraphicType() : 0;
                    // Only types 1 to 3 are taken over as a drawing type. A missing graphic, type
                    // 0 or a higher type is drawn as a main layer, which gets no sub-pictures.
                    pic.DrawType = drawType >= 1 && drawType <= 3 ? TSVO_LayerDrawType(drawType) : svoldt_mainlayer;
                    if (pic.DrawType != svoldt_mainlayer && layout.LayerID >= 0 &&
                        !record->GetValueEmpty(layout.LayerID)) {
                        const qint32 id = record->GetValueInt(layout.LayerID);
                        // The whole table is searched, since records with the same layer ID need
                        // not stand next to each other. The current record is left out, as it is
                        // the layer itself.
                        for (qsizetype k = 0; k < table->GetRecordCount(); ++k) {
                            const TKClass_Record* other = table->GetRecord(k);
                            if (!other || other == record || other->GetValueEmpty(layout.LayerID) ||
                                other->GetValueInt(layout.LayerID) != id)
                                continue;
                            const TKClass_DictionaryCodeGraphic* otherGraphic =
                                graphicOf(biswenDictionary, other->GetValue(codeField), ResDINPic.ATRCDrv);
                            const quint16 otherType = otherGraphic ? otherGraphic->GraphicType() : 0;
                            // Type 1 becomes a symbol and type 2 a layer; records of other types
                            // add nothing to the sub-pictures.
                            if (otherType != 1 && otherType != 2)
                                continue;
                            TSVO_ComponentPic sub;
                            sub.DrawType = otherType == 1 ? svocdt_symbol : svocdt_layer;
                            // The part keeps its own full range; only the layer around it was
                            // clipped to the window.
                            LAYERS_GetLayerBegEnd(table, other, sub.HG, sub.LG);
                            sub.SymbolNr = otherGraphic->SymbolNumber();
                            TDIN_Kons subKons;
                            LAYERS_CalculateRecordPicture(*other, *layout.Structure, ResDINPic.ATRCDrv, SignLevel,
                                                          ResDINPic.BSDrawTrc, sub.FillSign, subKons);
                            bool ok = false;
                            const double share = shareField < 0 ? -1 : other->GetValueReal(shareField, ok);
                            // The share is cut to a whole number, so 33.7 becomes 33. A missing
                            // field leaves ok at false and ends in -1, as do unreadable values and
                            // those outside 0 to 100.
                            sub.Anteil = ok && share >= 0 && share <= 100 ? qint32(share) : -1;
                            if (orderField >= 0)
                                sub.Folge = other->GetValueInt(orderField);
                            pic.SubPicsNeeded().Insert(std::move(sub));
                        }
                    }
                }
                ResDINPic.Add(std::move(pic));
            }
        }
        // Runs for each main record, also for one that was clipped away or failed the range test,
        // to hand its bottom on as the next top. Sub-records are skipped earlier and do not move
        // it.
        hg = lg;
    }
    return finishPictures(ResDINPic, tableType);
}

bool TKClass_KolvexObject::LAYERS_CalculateMergedTablePictures(const QString& TabDesc, TSVO_LayerPics& ResDINPic) const
{
    qint32 breakProz = 0;
    // Without merging a single pass with MergeLevel is enough. With merging, one pass with
    // SignLevel gives the pattern and a second one with BackColorLevel gives the colour.
    if (!ResDINPic.DoMerge)
        return LAYERS_CalculateTablePictures(TabDesc, ResDINPic.MergeLevel, ResDINPic, breakProz);
    const bool result = LAYERS_CalculateTablePictures(TabDesc, ResDINPic.SignLevel, ResDINPic, breakProz);
    if (ResDINPic.IsEmpty())
        return result;
    TSVO_LayerPics colours;
    // The second pass needs the same request, above all the same depth window, because the two
    // lists are matched by position below.
    colours.AssignProperties(ResDINPic);
    LAYERS_CalculateTablePictures(TabDesc, ResDINPic.BackColorLevel, colours, breakProz);
    for (qsizetype i = 0; i < ResDINPic.Count(); ++i) {
        TSVO_LayerPic& pic = ResDINPic.Item(i);
        // Picture i takes its colour from picture i of the second pass. If that list is shorter,
        // the picture turns white instead of keeping the colour of its sign level.
        const TSVO_LayerPic* source = i < colours.Count() ? &colours.Item(i) : nullptr;
        SetDINSignColor(pic.FillSign, source ? GetDINSignBackColor(source->FillSign)
                                             : TK_KolvexObject_LayerPictures_impl::kWhite);
        if (!pic.SubPics)
            continue;
        for (qsizetype j = 0; j < pic.SubPics->Count(); ++j) {
            // Sub-pictures are matched by position in the same way. White is used when the other
            // picture is missing, has no sub-pictures or has fewer of them.
            const TSVO_ComponentPicsWeight* sourceSubs = source ? source->SubPics.get() : nullptr;
            const quint32 colour = sourceSubs && j < sourceSubs->Count()
                                       ? GetDINSignBackColor(sourceSubs->Item(j).FillSign)
                                       : TK_KolvexObject_LayerPictures_impl::kWhite;
            SetDINSignColor(pic.SubPics->Item(j).FillSign, colour);
        }
    }
    // The result is that of the first pass; the outcome of the colour pass only affects colours.
    return result;
}

namespace TK_KolvexObject_LayerPictures_impl {
namespace {

// The fill sign of a component as the request asks for it: with SignLevel coloured by the
// background of BackColorLevel when merging, else with MergeLevel.
TDIN_Sign componentSign(const TKClass_KolvexObject& object, const TKClass_Record& record,
                        const TKClass_TableStructure& structure, const TSVO_PicRequest& request)
{
    TDIN_Sign sign;
    TDIN_Kons kons;
    if (request.DoMerge) {
        object.LAYERS_CalculateRecordPicture(record, structure, request.ATRCDrv, request.SignLevel,
                                             request.BSDrawTrc, sign, kons);
        // Of the second sign only the background colour is used. The consistency is overwritten
        // and dropped, since a component picture here carries a fill sign only.
        TDIN_Sign background;
        object.LAYERS_CalculateRecordPicture(record, structure, request.ATRCDrv, request.BackColorLevel,
                                             request.BSDrawTrc, background, kons);
        SetDINSignColor(sign, GetDINSignBackColor(background));
    } else {
        object.LAYERS_CalculateRecordPicture(record, structure, request.ATRCDrv, request.MergeLevel,
                                             request.BSDrawTrc, sign, kons);
    }
    return sign;
}

// The plotted sub-layers of a configurable layer description that have ground types, from
// their first ground type's runtime record when its structure has dictionary fields.
void descriptionComponents(const TKClass_KolvexObject& object, const IKolvexUGLDescription& description,
                           TSVO_ComponentPics& components)
{
    const IKolvexUGLLayerList* layers = description.LayerList();
    for (qsizetype i = 0; layers && i < layers->LayerCount(); ++i) {
        const IKolvexUGLLayer* layer = layers->LayerAt(i);
        // A null layer ends this loop at once through its condition, and the outer loop goes on
        // with the next layer.
        for (qsizetype k = 0; layer && k < layer->SubLayerCount(); ++k) {
            const IKolvexUGLSubLayer* subLayer = layer->SubLayerAt(k);
            const IKolvexUGLLayerDescription* subDescription = subLayer ? subLayer->DescriptionView() : nullptr;
            if (!subLayer || !subLayer->PlotToGraphic() || !subDescription || subDescription->GroundTypeCount() == 0)
                continue;
            // Declared inside the loop so that each sub-layer starts with empty owners; a null
            // ground type then fails the test below and cannot reuse the previous record.
            TKOwned<TKClass_TableStructure> structure;
            TKOwned<TKClass_Record> record;
            if (const IKolvexUGLGroundType* groundType = subDescription->GroundTypeAt(0))
                groundType->CreateStructureAndRuntimeRecord(structure, record);
            if (!structure || !record || !hasDictionaryField(structure->FieldDefs()))
                continue;
            double hg = subLayer->GetTopCalculated();
            double lg = subLayer->GetBottomCalculated();
            // Clipping comes before the sign, so no sign is calculated for a sub-layer outside the
            // window.
            if (!clip(components, hg, lg))
                continue;
            TSVO_ComponentPic pic;
            pic.HG = hg;
            pic.LG = lg;
            pic.FillSign = componentSign(object, *record, *structure, components);
            pic.DrawType = svocdt_layer;
            pic.Transparent = subLayer->TransparentGraphic();
            components.Add(std::move(pic));
        }
    }
}

} // namespace
} // namespace TK_KolvexObject_LayerPictures_impl

// Adds a symbol or a layer for each record whose code in LayerTypeField has a graphic of type 1 or
// 2, main records included. The result says whether the container holds something afterwards, so
// earlier contents count too.
bool TKClass_KolvexObject::LAYERS_ComponentsVOSK_Z1(const QString& TabDesc, const QString& LayerTypeField,
                                                    TSVO_ComponentPics& ResCOMPic) const
{
    const TKClass_Table* table = TABLES_FindTable(TabDesc);
    const TLayout layout(table);
    // Tables without numbered sub-layers have no components and are refused, as are empty ones.
    if (!layout.Structure || table->GetRecordCount() == 0 || !layout.DepthNumb)
        return false;
    const qint32 typeField = layout.Fields->FindFieldIndex(LayerTypeField);
    const TKClass_Dictionary* dictionary = dictionaryOf(layout.Fields, typeField);
    if (!dictionary)
        return false;
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        const TKClass_DictionaryCodeGraphic* graphic =
            record ? graphicOf(dictionary, record->GetValue(typeField), ResCOMPic.ATRCDrv) : nullptr;
        const quint16 drawType = graphic ? graphic->GraphicType() : 0;
        if (drawType != 1 && drawType != 2)
            continue;
        double hg = 0.0;
        double lg = 0.0;
        // These flags tell which end was calculated, and they decide below where a symbol is
        // placed.
        bool hgCalculated = false;
        bool lgCalculated = false;
        LAYERS_GetLayerBegEnd(table, record, hg, lg, hgCalculated, lgCalculated);
        TSVO_ComponentPic pic;
        InitDINSign(pic.FillSign);
        if (drawType == 1) {
            if (graphic->SymbolNumber() == 0)
                continue;
            // A symbol sits halfway, so 3 to 4 gives 3.5. If just one end was calculated, the
            // other one is the more exact place: with a calculated top the symbol goes to 4, with
            // a calculated bottom to 3.
            double middle = (hg + lg) / 2.0;
            if (hgCalculated && !lgCalculated)
                middle = lg;
            else if (lgCalculated && !hgCalculated)
                middle = hg;
            // A symbol is a point, so only its middle is compared with the window. The range stays
            // unclipped and may reach beyond the window.
            if (!ResCOMPic.AutoRange && (middle < ResCOMPic.Von || middle > ResCOMPic.Bis))
                continue;
            pic.DrawType = svocdt_symbol;
            pic.HG = hg;
            pic.LG = lg;
            pic.Mitte = middle;
            pic.SymbolNr = graphic->SymbolNumber();
        } else {
            if (!clip(ResCOMPic, hg, lg))
                continue;
            pic.FillSign = componentSign(*this, *record, *layout.Structure, ResCOMPic);
            // A layer is dropped only if the sign is empty and has no additional signs either; one
            // of the two is enough to draw it.
            if (IsDINSignEmpty(pic.FillSign) && pic.FillSign.AddSignC == 0)
                continue;
            pic.DrawType = svocdt_layer;
            pic.HG = hg;
            pic.LG = lg;
        }
        ResCOMPic.Add(std::move(pic));
    }
    return ResCOMPic.Count() > 0;
}

bool TKClass_KolvexObject::LAYERS_ComponentsK1(const QString& TabDesc, TSVO_ComponentPics& ResCOMPic) const
{
    const QString type = GetObjectDescriptor();
    // Only these four object types have components of this kind; for others the container is left
    // untouched.
    if (!isType(type, {u"K1BORLOG", u"K3BORLOG", u"MEBORLOG", u"R1BORLOG"}))
        return false;
    const TKClass_Table* table = TABLES_FindTable(TabDesc);
    if (!table)
        return false;
    // Tested before the table layout, so a description is used even if the table has no records or
    // no numbered sub-layers.
    if (const IKolvexUGLDescription* description = TABLES_FindUGLDescription(TabDesc)) {
        descriptionComponents(*this, *description, ResCOMPic);
        return ResCOMPic.Count() > 0;
    }
    const TLayout layout(table);
    if (!layout.Structure || table->GetRecordCount() == 0 || !layout.DepthNumb)
        return false;
    const qint32 plotField = layout.Structure->GetPlotLayerFld();
    const qint32 fractionField = layout.Fields->FindFieldIndex(u"DOMFRACT"_s);
    const bool r1 = isType(type, {u"R1BORLOG"});
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        // Only sub-records marked for plotting are drawn. The mark has to be exactly "1" apart
        // from surrounding blanks, and a table without a plot field yields no components.
        if (!record || layout.IsMain(*record) || plotField < 0 || record->GetValue(plotField).trimmed() != u"1"_s)
            continue;
        double hg = 0.0;
        double lg = 0.0;
        bool hgCalculated = false;
        bool lgCalculated = false;
        LAYERS_GetLayerBegEnd(table, record, hg, lg, hgCalculated, lgCalculated);
        // For R1BORLOG a component is transparent when at least one of its ends was calculated.
        // For the other types it is transparent when DOMFRACT exists and is empty; if the table
        // has no such field, it is opaque.
        const bool transparent =
            r1 ? hgCalculated || lgCalculated : fractionField >= 0 && record->GetValueEmpty(fractionField);
        if (!clip(ResCOMPic, hg, lg))
            continue;
        TSVO_ComponentPic pic;
        pic.HG = hg;
        pic.LG = lg;
        pic.FillSign = componentSign(*this, *record, *layout.Structure, ResCOMPic);
        pic.DrawType = svocdt_layer;
        pic.Transparent = transparent;
        ResCOMPic.Add(std::move(pic));
    }
    return ResCOMPic.Count() > 0;
}

namespace TK_KolvexObject_LayerPictures_impl {
namespace {

// The first two counting consistency codes of the record as one picture over the range.
bool collectSpecial(const TLayout& layout, const TKClass_Record& record, qint32 spezCode, quint16 language,
                    double hg, double lg, TSVO_SpecialPics& target, TSVO_SpecialPic* made = nullptr)
{
    TSVO_SpecialPic pic;
    pic.HG = hg;
    pic.LG = lg;
    InitDINKons(pic.Konsistenz);
    int filled = 0;
    // The limit of two counts over all fields together, so a field with two matching codes ends
    // the search. The search starts behind the depth-to, which keeps depth values from being read
    // as codes.
    for (qint32 f = layout.To + 1; f < qint32(layout.Fields->Count()) && filled < 2; ++f) {
        const QString content = record.GetValue(f);
        const TKClass_Dictionary* dictionary = content.isEmpty() ? nullptr : dictionaryOf(layout.Fields, f);
        if (!dictionary)
            continue;
        // A SEP field is cut into parts that each belong to their own dictionary, and the parts
        // between the first and the last SEP field count. In other fields only parts recognised as
        // codes of the field's own dictionary count.
        const bool sep = layout.Structure->IsSEPCombat(f);
        TDictionaryCutIterator cuts(*dictionary, content, sep, sep ? layout.Structure->GetSEPDefWB(f) : 0);
        while (filled < 2 && cuts.Next()) {
            TDictionaryParseHelper& cut = cuts.Cutter();
            const bool codeCut = sep ? cut.CutCode >= DictionaryCutCode::FirstSEPField &&
                                           cut.CutCode <= DictionaryCutCode::LastSEPField
                                     : cut.CutCode == DictionaryCutCode::OwnCode;
            if (!codeCut || cut.CutTeil.isEmpty())
                continue;
            const TKClass_Dictionary& codeDictionary = sep ? cuts.CutDictionary() : *dictionary;
            // A copy is handed to the search, so the cutter's own value stays as it is for the
            // next cut.
            QChar fz = cut.FZ;
            const TKClass_DictionaryCode* code = codeDictionary.SEARCH_CODEExt(cut.CutTeil, fz);
            // The group of the code is shifted by 15 against the requested number: a request for
            // 17 accepts codes of group 2.
            if (!code || qint32(code->SymbolLogGroup()) + 15 != spezCode)
                continue;
            const TKClass_DictionaryCodeDef* definition = code->CodeDefOfLanguage(language);
            const TKClass_DictionaryCodeGraphic* graphic = definition ? definition->GetGraphic() : nullptr;
            // A code without something to draw is passed over before a mark is taken, so it does
            // not use up one of the two places.
            if (!graphic || graphic->GraphicType() == 0)
                continue;
            // The counter moves on only here, after the last test, so the marks are filled from 0
            // without gaps.
            TDIN_OneKons& mark = pic.Konsistenz.Marks[filled++];
            mark.DrType = quint8(graphic->GraphicType());
            mark.SymbolNr = qint16(graphic->SymbolNumber());
            if (const TKClass_DictionaryCodeSign* sign = definition->GetSign())
                mark.FillSign = sign->DrawSign();
        }
    }
    // Without a mark neither the target nor the optional copy is touched, so the caller must check
    // the result before using the copy.
    if (filled == 0)
        return false;
    // The copy has to be made before the picture is moved into the target.
    if (made)
        *made = pic;
    target.Insert(std::move(pic));
    return true;
}

} // namespace
} // namespace TK_KolvexObject_LayerPictures_impl

// Adds the special marks of each main layer to ResGrf. With component data, sub-layers that have
// marks of their own replace those of the main layer over their range, and the main layer's marks
// fill what is left.
bool TKClass_KolvexObject::LAYERS_CalcSpezialPictures(const QString& TabDesc, qint32 SpezCode, bool UseComponentData,
                                                      TSVO_SpecialPics& ResGrf) const
{
    const TKClass_Table* table = TABLES_FindTable(TabDesc);
    const TLayout layout(table);
    if (!layout.Structure || table->GetRecordCount() == 0)
        return false;
    // Component data needs numbered sub-layers; without them the call works as if it had not been
    // asked for.
    const bool components = UseComponentData && layout.DepthNumb;
    const quint16 language = TRC_GetDrvNumb(TabDesc);
    double hg = 0.0;
    double lg = 0.0;
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        if (!record || !layout.IsMain(*record))
            continue;
        if (LAYERS_CheckRecordRange(table, record, i, layout.NullBased, layout.DepthNumb, layout.From, layout.To, hg,
                                    lg)) {
            if (!components) {
                collectSpecial(layout, *record, SpezCode, language, hg, lg, ResGrf);
            } else {
                // The main picture must not reach the result in full length, so collectSpecial
                // inserts it into a scratch list that is thrown away. Its copy in main is the
                // pattern for the pieces below.
                TSVO_SpecialPics scratch;
                TSVO_SpecialPic main;
                const bool mainMade = collectSpecial(layout, *record, SpezCode, language, hg, lg, scratch, &main);
                QList<QPair<double, double>> covered;
                // Sub-records are found through the layer ID, so a main record without one is
                // treated as a layer without components.
                if (!record->GetValueEmpty(layout.LayerID)) {
                    QList<TKClass_Record*> subs;
                    LAYERS_GetLayerComponents(table, layout.LayerID, record->GetValueInt(layout.LayerID),
                                              layout.Counter, subs);
                    for (const TKClass_Record* sub : subs) {
                        double top = 0.0;
                        double bottom = 0.0;
                        LAYERS_GetLayerBegEnd(table, sub, top, bottom);
                        // Only a sub-layer that produced marks covers its range. One without marks
                        // leaves its range to the main layer.
                        if (collectSpecial(layout, *sub, SpezCode, language, top, bottom, ResGrf))
                            covered.append({top, bottom});
                    }
                }
                if (mainMade) {
                    // Position is the depth down to which the main layer is settled. With a main
                    // layer of 0 to 10 and covered ranges of 2 to 4 and 6 to 7, the pieces are 0
                    // to 2, 4 to 6 and finally 7 to 10. The walk needs the covered ranges from top
                    // to bottom.
                    double position = hg;
                    for (const auto& [top, bottom] : covered) {
                        if (top > position) {
                            TSVO_SpecialPic gap = main;
                            gap.HG = position;
                            gap.LG = top;
                            ResGrf.Insert(std::move(gap));
                        }
                        // Position only moves down, so a range that lies inside an earlier one
                        // cannot bring back a depth that is already covered.
                        if (bottom > position)
                            position = bottom;
                    }
                    // Without covered ranges this single piece is the whole main layer. If the
                    // last covered range reaches its bottom, nothing is added.
                    if (position < lg) {
                        TSVO_SpecialPic rest = main;
                        rest.HG = position;
                        rest.LG = lg;
                        ResGrf.Insert(std::move(rest));
                    }
                }
            }
        }
        // Hands the bottom on as the next top, as in LAYERS_CalculateTablePictures, whether or not
        // marks were found.
        hg = lg;
    }
    return !ResGrf.IsEmpty();
}
