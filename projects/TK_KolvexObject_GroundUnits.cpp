// Ground units of a depth series from the configurable layer description, and the live preview
// of a layer being edited: a scratch object holding copies of the layers around it.
#include "projects/TK_KolvexObject.h"

#include "projects/KolvexObjectClassData.h"

#include "core/util/FloatText.h"
#include "core/util/NumberUtils.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_GroundUnits_impl {
namespace {

// The table part of "$table.field$".
QString macroTable(const QString& macro)
{
    // The field part is dropped: "$LAYERS.UNIT$" gives "LAYERS". The dollar signs are optional,
    // and a text without a dot is taken whole as the table.
    QString text = macro.trimmed();
    if (text.startsWith(u'$'))
        text.remove(0, 1);
    if (text.endsWith(u'$'))
        text.chop(1);
    const qsizetype dot = text.indexOf(u'.');
    return (dot >= 0 ? text.left(dot) : text).trimmed();
}

// Two decimals, halves away from zero: 3.456 becomes 3.46.
double drawingDepthRounded(double value) { return std::round(value * 100.0) / 100.0; }

// The linear map of a depth from a layer's real range onto its drawing range; a range without
// thickness is read as one of 1.
double toDrawing(double value, double realTop, double realBottom, double drawTop, double drawBottom)
{
    const double thickness = realBottom - realTop;
    // Avoids a division by zero. With a normal range, 2.5 in 2 to 4 drawn on 1 to 5 gives 1 + 0.5
    // * 4 / 2 = 2.
    const double divisor = SameRealValue(thickness, 0.0) ? 1.0 : thickness;
    return drawTop + (value - realTop) * (drawBottom - drawTop) / divisor;
}

// The drawing bottoms of the copies: 1, 2, ... before the edited layer, 4 more for it, then
// steps of 1.
struct TDrawingDepths {
    // Bottom of the copy handled last and so the top of the next one. The methods advance it, so
    // they must be called once per copy and from top to bottom: two layers before and one after
    // give 1, 2, 6 and 7.
    double Last = 0.0;
    double Previous() { return Last += 1.0; }
    double Active() { return Last += 4.0; }
    double Next() { return Last += 1.0; }
};

} // namespace
} // namespace TK_KolvexObject_GroundUnits_impl

using namespace TK_KolvexObject_GroundUnits_impl;

// Reads the depth from field 0 of a data record, finds the layer at that depth and writes its
// ground unit into field 2. The layers of each unit met are also requested once for ADepthTable.
// Records without a layer at their depth keep their field 2.
void TKClass_KolvexObject::LAYERS_AddGroundUnitData(TKClass_Table& ADataTable, TKClass_Table& ADepthTable,
                                                    const QString& GroundUnitField) const
{
    // Just the table part of the macro counts here; the field part is not evaluated.
    const IKolvexUGLDescription* description = TABLES_FindUGLDescription(macroTable(GroundUnitField));
    const IKolvexUGLLayerList* layers = description ? description->LayerList() : nullptr;
    if (!layers)
        return;
    // Units already passed on to the depth table. Several depths often fall into one unit, and
    // without this set its layers would be requested again for each of them.
    QSet<QString> added;
    for (qsizetype i = 0; i < ADataTable.GetRecordCount(); ++i) {
        TKClass_Record* record = ADataTable.GetRecord(i);
        const IKolvexUGLLayer* layer = record ? layers->LayerByDepth(record->GetValueReal(0)) : nullptr;
        if (!layer)
            continue;
        const QString groundUnit = layer->GroundUnit();
        // Stands before the duplicate test so that later records of a known unit get their name
        // too.
        record->SetValue(2, groundUnit);
        if (added.contains(groundUnit))
            continue;
        added.insert(groundUnit);
        layers->FindAllLayerByGroundUnitName(groundUnit, ADepthTable);
    }
}

// Fills this object with copies of the edited layer and its neighbours and returns the zero-based
// position of the edited layer among them. A return of 0 can also mean that nothing was copied.
// ActDS is a zero-based index for a configurable description. For a layer table it is a one-based
// position, or the one-based number of a component when ActLayerID names the main layer of a
// depth-numbered table.
qint32 TKClass_KolvexObject::LAYERS_AdHocLayerEdit_Change(const TKClass_KolvexObject& SourceObject,
                                                          const QString& SVDesc, const QString& UGLINVID, qint32 ActDS,
                                                          qint32 ActLayerID, qint32 PrevLayerCount,
                                                          qint32 NextLayerCount, bool UseGraphicDepths,
                                                          const TKClass_Record* RuntimeRecord)
{
    // Emptying comes before the checks, so a call that returns early does not show the layers of
    // the preceding one.
    GetDataTables()->FreeAll();
    TKClass_Table* scratch = TABLES_TableNeeded(SVDesc);
    if (scratch)
        scratch->GetTableData()->ClearRecords();
    const TKClass_Table* source = SourceObject.TABLES_FindTable(SVDesc);
    const TKClass_TableStructure* structure = TABLES_FindStructure(SVDesc);
    if (!scratch || !source || !structure || !structure->Description())
        return 0;

    // A configurable layer description: copies of its layers in the scratch description.
    if (const IKolvexUGLDescription* sourceDescription = SourceObject.TABLES_FindUGLDescription(SVDesc)) {
        IKolvexUGLDescription* description = TABLES_FindUGLDescription(SVDesc);
        if (ActDS == -1 || !description || !description->LayerList())
            return 0;
        description->SetStandardId(sourceDescription->StandardId());
        // ActDS counts within the list chosen here, so it must come from the same sample when
        // UGLINVID is given.
        const IKolvexUGLLayerList* sourceLayers =
            UGLINVID.isEmpty() ? sourceDescription->LayerList() : sourceDescription->SampleLayerList(UGLINVID);
        if (!sourceLayers || ActDS < 0 || ActDS >= sourceLayers->LayerCount())
            return 0;
        IKolvexUGLLayerList* layers = description->LayerList();
        TDrawingDepths drawing;
        qint32 result = 0;
        // The window is clipped to the list: with 5 layers, ActDS 1, 3 layers before and 2 after,
        // it runs from 0 to 3.
        const qsizetype first = std::max<qsizetype>(0, ActDS - PrevLayerCount);
        const qsizetype last = std::min<qsizetype>(sourceLayers->LayerCount() - 1, qsizetype(ActDS) + NextLayerCount);
        for (qsizetype i = first; i <= last; ++i) {
            const IKolvexUGLLayer* original = sourceLayers->LayerAt(i);
            IKolvexUGLLayer* copy = original ? layers->AddLayerCopy(*original) : nullptr;
            if (!copy)
                continue;
            // Taken from the number of copies so far rather than from i, because the window may
            // start later than layer 0 and layers that could not be copied are skipped.
            if (i == ActDS)
                result = qint32(layers->LayerCount() - 1);
            if (!UseGraphicDepths)
                continue;
            // The real range is read from the original, since the copy's bottom is overwritten
            // below while its sublayers still need the old range for their mapping.
            const double realTop = original->GetTop();
            const double realBottom = original->Bottom();
            // Must be read before the next line, which moves Last on to the bottom of this layer.
            const double drawTop = drawing.Last;
            const double drawBottom = i < ActDS ? drawing.Previous() : i == ActDS ? drawing.Active() : drawing.Next();
            copy->SetBottom(drawingDepthRounded(drawBottom));
            for (qsizetype k = 0; k < copy->SubLayerCount(); ++k) {
                IKolvexUGLSubLayer* subLayer = copy->SubLayerAt(k);
                // Top and bottom are mapped independently, and a depth the sublayer does not have
                // stays absent. With a real range of 2 to 4 drawn on 1 to 5, a top at 2.5 moves to
                // 2.
                if (subLayer && subLayer->HasTop())
                    subLayer->SetTop(drawingDepthRounded(toDrawing(subLayer->Top(), realTop, realBottom, drawTop, drawBottom)));
                if (subLayer && subLayer->HasBottom())
                    subLayer->SetBottom(
                        drawingDepthRounded(toDrawing(subLayer->Bottom(), realTop, realBottom, drawTop, drawBottom)));
            }
        }
        return result;
    }

    // An ordinary layer table: copies of the records.
    const bool depthNumbered = structure->Description()->IsDepthNumb();
    const qint32 fromField = structure->GetDepthFromFldNr();
    const qint32 toField = structure->GetDepthToFldNr();
    const qint32 layerIdField = structure->GetDepthLayerIDFld();
    const qint32 counterField = structure->GetDepthLayerCntFld();
    // In a depth-numbered table, components are records of their own, so positions count main
    // layers there and plain records otherwise.
    const qsizetype layerCount = depthNumbered ? source->GetTypeDependedRecordCount(-1) : source->GetRecordCount();
    // Takes a one-based position and gives null outside the table, which lets the loops below run
    // past both ends without clipping.
    auto layerAt = [&](qsizetype position) -> const TKClass_Record* {
        if (position < 1 || position > layerCount)
            return nullptr;
        return depthNumbered ? source->FindTypeDependedRecord(position - 1) : source->GetRecord(position - 1);
    };

    // Normally the edited record itself stands for the active layer. When a component is edited,
    // RuntimeRecord is that component, so its main layer is looked up by ID and activePosition is
    // replaced, as ActDS then numbers the component.
    const TKClass_Record* active = RuntimeRecord;
    qsizetype activePosition = ActDS;
    if (depthNumbered && ActLayerID != -1) {
        active = nullptr;
        for (qsizetype n = 1; n <= layerCount && !active; ++n) {
            const TKClass_Record* main = layerAt(n);
            if (main && main->GetValueInt(layerIdField) == ActLayerID) {
                active = main;
                activePosition = n;
            }
        }
    }
    // Reached with null when no RuntimeRecord was given or when no main layer has the ID.
    if (!active)
        return 0;

    TDrawingDepths drawing;
    // The values go into a new record of the scratch table, so the depth changes below do not
    // touch the source.
    auto append = [&](const TKClass_Record& record) {
        TKClass_Record* copy = scratch->AppendRecord();
        copy->AssignValues(&record);
        return copy;
    };
    // Does nothing when real depths are wanted or the table has no bottom field, so callers need
    // no test of their own.
    auto setBottom = [&](TKClass_Record& copy, double bottom) {
        if (UseGraphicDepths && toField >= 0)
            copy.SetValue(toField, FloatToStrFixedDot(bottom, 2));
    };

    // Counts the copies really made before the edited layer. For position 3 and 5 layers before, n
    // runs from -2 to 2, just 1 and 2 exist, and the result is 2.
    qint32 result = 0;
    for (qsizetype n = activePosition - PrevLayerCount; n < activePosition; ++n) {
        if (const TKClass_Record* layer = layerAt(n)) {
            TKClass_Record* copy = append(*layer);
            setBottom(*copy, drawing.Previous());
            ++result;
        }
    }
    // Both values are kept for the components, which are mapped into this same range. The top has
    // to be taken before Active() moves on: after two layers the range is 2 to 6.
    const double drawTop = drawing.Last;
    const double drawBottom = drawing.Active();
    setBottom(*append(*active), drawBottom);

    if (depthNumbered) {
        // The real range of the edited layer: its bottom as edited, its top the bottom of the
        // main layer before it.
        const TKClass_Record* before = layerAt(activePosition - 1);
        const double realTop = before ? before->GetValueReal(toField) : 0.0;
        const double realBottom = active->GetValueReal(toField);
        // A main layer without thickness gets no component copies, as its range offers nothing to
        // map.
        if (!SameRealValue(realBottom - realTop, 0.0)) {
            QList<TKClass_Record*> components;
            LAYERS_GetLayerComponents(source, layerIdField, active->GetValueInt(layerIdField), counterField,
                                      components);
            for (qsizetype k = 0; k < components.size(); ++k) {
                // The stored component under edit is replaced by its edited state: with ActDS 2,
                // the entry at index 1 gives way to RuntimeRecord. The other components come from
                // the source.
                const TKClass_Record* component =
                    ActLayerID != -1 && RuntimeRecord && k + 1 == ActDS ? RuntimeRecord : components.at(k);
                TKClass_Record* copy = append(*component);
                if (!UseGraphicDepths)
                    continue;
                // An empty depth stays empty instead of turning into a mapped number.
                for (const qint32 field : {fromField, toField}) {
                    if (field >= 0 && !copy->GetValueEmpty(field))
                        copy->SetValue(field, FloatToStrFixedDot(toDrawing(copy->GetValueReal(field), realTop,
                                                                           realBottom, drawTop, drawBottom),
                                                                 2));
                }
            }
        }
    }

    // Runs after the components so that they directly follow their main layer in the scratch
    // table; the drawing depths carry on from the bottom of the edited layer.
    for (qsizetype n = activePosition + 1; n <= activePosition + NextLayerCount; ++n) {
        if (const TKClass_Record* layer = layerAt(n))
            setBottom(*append(*layer), drawing.Next());
    }
    return result;
}
