/*
 * Resolves EPSG codes to coordinate systems, moves points between those systems, turns tables and
 * DXF files into vector layers, and reads values out of GIS files. Point conversions take their
 * coordinates by value, let TEGISCoordinateSystem change them in place and copy them to the
 * outputs at the end, so one variable can serve as input and output. Table conversion first gives
 * the layer its fields, then adds shapes, and OnShapeAdded carries record values into a shape once
 * its geometry is complete. That handler is the one piece of state a converter holds, which is why
 * the coordinate routines work on a short-lived instance. File and field problems surface as
 * exceptions, while an unknown system shows up as a false result.
 */
#include "graphics/coordinates/TEGISFormatConverter.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/EKolvexError.h"
#include "documents/TADCObject.h"
#include "graphics/coordinates/TEGISLayerFactory.h"
#include "graphics/coordinates/TEGISLayerPixel.h"
#include "graphics/coordinates/TEGISShapeFile.h"
#include "graphics/primitives/TK_WorldPoints3D.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TEGISFormatConverter_impl {
namespace {

// The "*.PRJ" files directly in the folder, matched without case, sorted by full path and
// without duplicates.
QStringList PRJFiles()
{
    const QString folder = CoordinateSystemsFolder();
    // Without a folder there is nothing to search, so callers get an empty list and the lookup
    // rests on PROJ's catalogue alone.
    if (folder.isEmpty())
        return {};
    TStringList files;
    EFO_FindFiles(folder, u"*.PRJ"_s, files);
    return files.ToQStringList();
}

} // namespace
} // namespace TEGISFormatConverter_impl

using namespace TEGISFormatConverter_impl;

QString CoordinateSystemsFolder()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    // Either the configuration or its system part may be null; both cases give the empty string
    // that PRJFiles tests for.
    return config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
}

TEGISCoordinateSystem CoordinateSystemByEPSG(qint32 EPSGCode)
{
    const TEGISCoordinateSystem found = TEGISCoordinateSystem::ByEPSG(EPSGCode);
    // Codes of zero or below stop here, so they never cause the folder to be read. This also keeps
    // the loop below from matching a WKT system that is known but carries code 0.
    if (!found.IsUnknown() || EPSGCode <= 0)
        return found;
    // Nothing is cached: every call for a code the catalogue lacks lists the folder and parses
    // files again until one matches. Callers that convert many points pay this per point.
    for (const QString& file : PRJFiles()) {
        const TEGISCoordinateSystem system = TEGISCoordinateSystem::ByWKTFile(file);
        if (!system.IsUnknown() && system.EPSG() == EPSGCode)
            return system;
    }
    return found;
}

void ListPRJCoordinateSystems(QList<TEGISPRJCoordinateSystem>& AList)
{
    for (const QString& file : PRJFiles()) {
        const TEGISCoordinateSystem system = TEGISCoordinateSystem::ByWKTFile(file);
        // A known system without an EPSG code is listed too, and two files with the same code give
        // two entries, although a lookup by code finds just the first. Entries already in the list
        // stay, since nothing clears it.
        if (!system.IsUnknown())
            AList.append({system.FriendlyName(), system});
    }
}

bool ConvertCoordinate2D(qint32 ASourceEPSG, qint32 ADestEPSG, double AX, double AY, double& OutX, double& OutY)
{
    TEGISFormatConverter converter;
    return converter.CoordConvert2D(ASourceEPSG, ADestEPSG, AX, AY, OutX, OutY);
}

std::unique_ptr<TEGISFormatConverter> TEGISFormatConverter::Create()
{
    return std::make_unique<TEGISFormatConverter>();
}

bool TEGISFormatConverter::Coord2SystemCoord(TDestSC ADestSystem, double AX, double AY, double& OutX, double& OutY,
                                             qint32 EPSGCode)
{
    // Returns before the outputs are written, unlike an unknown non-zero code, which copies the
    // input point to them. A caller that ignores the result must therefore have initialised them.
    if (EPSGCode == 0)
        return false;
    const TEGISCoordinateSystem system = CoordinateSystemByEPSG(EPSGCode);
    // The two targets differ in unit. For a point at longitude 180, latitude 0 in EPSG 4326,
    // DCS_GeoCS gives 180 and 0, whereas DSC_WGS84 gives about 3.14159 and 0.
    const bool transformed = ADestSystem == DCS_GeoCS ? system.ToGeocs(AX, AY) : system.ToWGS(AX, AY);
    OutX = AX;
    OutY = AY;
    return transformed;
}

bool TEGISFormatConverter::Coord2SystemCoord(TDestSC ADestSystem, double AX, double AY, double AZ, double& OutX,
                                             double& OutY, double& OutZ, qint32 EPSGCode)
{
    if (EPSGCode == 0)
        return false;
    const TEGISCoordinateSystem system = CoordinateSystemByEPSG(EPSGCode);
    const bool transformed =
        ADestSystem == DCS_GeoCS ? system.ToGeocs3D(AX, AY, AZ) : system.ToWGS3D(AX, AY, AZ);
    OutX = AX;
    OutY = AY;
    OutZ = AZ;
    return transformed;
}

bool TEGISFormatConverter::CoordConvert(bool Use3D, qint32 ASourceEPSG, qint32 ADestEPSG, double AX, double AY,
                                        double AZ, double& OutX, double& OutY, double& OutZ)
{
    // Both codes are resolved before anything is transformed, and the outputs are assigned after
    // the transformation. An EKolvexError from PROJ thus leaves the caller's variables as they
    // were.
    const TEGISCoordinateSystem source = CoordinateSystemByEPSG(ASourceEPSG);
    const TEGISCoordinateSystem target = CoordinateSystemByEPSG(ADestEPSG);
    bool transformed = false;
    if (Use3D) {
        transformed = source.ToCS3D(target, AX, AY, AZ);
        OutZ = AZ;
    } else {
        transformed = source.ToCS(target, AX, AY);
        OutZ = 0;
    }
    OutX = AX;
    OutY = AY;
    return transformed;
}

bool TEGISFormatConverter::CoordConvert2D(qint32 ASourceEPSG, qint32 ADestEPSG, double AX, double AY, double& OutX,
                                          double& OutY)
{
    // Takes the height that CoordConvert always writes; without Use3D it is 0 and is dropped here.
    double z = 0;
    return CoordConvert(false, ASourceEPSG, ADestEPSG, AX, AY, 0, OutX, OutY, z);
}

bool TEGISFormatConverter::CoordConvert3D(qint32 ASourceEPSG, qint32 ADestEPSG, double AX, double AY, double AZ,
                                          double& OutX, double& OutY, double& OutZ)
{
    return CoordConvert(true, ASourceEPSG, ADestEPSG, AX, AY, AZ, OutX, OutY, OutZ);
}

// ---- Tables to layers ----

namespace TEGISFormatConverter_impl {
namespace {

constexpr quint16 kMsgLayerFieldMissing = 8133;
constexpr quint16 kMsgInvalidBlobContents = 3764;
constexpr quint8 kPropObjectType = 1;
constexpr quint8 kObjPoints = 2;

// Folds a missing table and a table without definitions into one null result, so callers need a
// single test.
TKClass_FieldDefs* FieldDefsOf(const TKClass_Table* table)
{
    return table ? table->GetFieldDefs() : nullptr;
}

} // namespace
} // namespace TEGISFormatConverter_impl

bool EGISFieldOfDefinition(const TKClass_FieldDef& Definition, TEGISField& Field)
{
    const QString type = Definition.Field_Type().trimmed().toUpper();
    // Starts as a string field of width 0 and is adjusted by type. Field is overwritten even when
    // the result is false, so its content counts only after true.
    Field = TEGISField{Definition.Field_Name(), gft_String, 0, 0};
    if (type == u"C"_s) {
        Field.Width = Definition.Field_Len();
    } else if (type == u"N"_s) {
        // For example, N with length 10 and 2 decimals becomes gft_Float of width 10 with 2
        // decimals, while N with length 8 and no decimals becomes gft_Number of width 8.
        Field.Type = Definition.Field_Dec() > 0 ? gft_Float : gft_Number;
        Field.Width = Definition.Field_Len();
        Field.Decimals = Definition.Field_Dec();
    } else if (type == u"D"_s || type == u"S"_s) {
        Field.Type = gft_Date;
    } else {
        return false;
    }
    return true;
}

void RaiseLayerFieldMissing(const QString& LayerName, const QString& FieldName)
{
    throw EKolvexError::CreateResFmt(TEGISFormatConverter_impl::kMsgLayerFieldMissing, {LayerName, FieldName});
}

void TEGISFormatConverter::CreateStructureFromTable(TKClass_Table* ATable, TEGISLayerVector& AVectorLayer)
{
    const TKClass_FieldDefs* defs = TEGISFormatConverter_impl::FieldDefsOf(ATable);
    if (!defs)
        return;
    for (qsizetype i = 0; i < defs->Count(); ++i) {
        const TKClass_FieldDef* def = defs->GetFieldDef(i);
        TEGISField field;
        // Definitions without a layer equivalent are skipped, so a layer field's position can
        // differ from the table's field index. Match the two by name, as CopyRecordFieldsToShape
        // does.
        if (def && EGISFieldOfDefinition(*def, field))
            AVectorLayer.AddField(field.Name, field.Type, field.Width, field.Decimals);
    }
}

void TEGISFormatConverter::AddPointsToLayer(TKClass_Table* ATable, TEGISLayerVector& AVectorLayer,
                                            const QString& AXField, const QString& AYField,
                                            const QString& AINVIDField)
{
    const TKClass_FieldDefs* defs = TEGISFormatConverter_impl::FieldDefsOf(ATable);
    // A null table or missing definitions end up as index -1 and raise the missing-field error. As
    // that call does not return, defs and ATable can be used without a test from here on.
    const qint32 xField = defs ? defs->FindFieldIndex(AXField) : -1;
    if (xField < 0)
        RaiseLayerFieldMissing(AVectorLayer.Name(), AXField);
    const qint32 yField = defs->FindFieldIndex(AYField);
    if (yField < 0)
        RaiseLayerFieldMissing(AVectorLayer.Name(), AYField);
    const qint32 invidField = AINVIDField.isEmpty() ? -1 : defs->FindFieldIndex(AINVIDField);
    for (qsizetype r = 0; r < ATable->GetRecordCount(); ++r) {
        TKClass_Record* record = ATable->GetRecord(r);
        // A null record yields an empty shape, which the next test skips without firing the event.
        TEGISShape shape = record ? AVectorLayer.CreateShape(gst_Point) : TEGISShape();
        if (!shape)
            continue;
        shape.Lock();
        shape.AddPart();
        shape.AddPoint(record->GetValueReal(xField), record->GetValueReal(yField));
        shape.Unlock();
        if (OnShapeAdded)
            OnShapeAdded(record, shape, invidField);
    }
}

void TEGISFormatConverter::AddObjectsToLayer(TKClass_Table* ATable, TEGISLayerVector& AVectorLayer,
                                             TK_Kolvex* AResBlobColl, const QString& AINVIDField)
{
    using namespace TEGISFormatConverter_impl;
    const TKClass_FieldDefs* defs = FieldDefsOf(ATable);
    if (!defs)
        return;
    // Both an empty name and a name the table lacks lead to -1; the identifier is optional here
    // and is used for the error text and the event.
    const qint32 invidField = AINVIDField.isEmpty() ? -1 : defs->FindFieldIndex(AINVIDField);
    for (qsizetype r = 0; r < ATable->GetRecordCount(); ++r) {
        TKClass_Record* record = ATable->GetRecord(r);
        // Records and items are paired by position. With 5 records and 3 valid items, records 0 to
        // 2 give shapes and record 3 raises, leaving three shapes in the layer.
        TK_Kolvex* item = AResBlobColl && r < AResBlobColl->Count() ? ObjectAs<TK_Kolvex>(AResBlobColl->At(r)) : nullptr;
        const TKClass_WorldPoints3D* points = item ? item->GetObjectAs<TKClass_WorldPoints3D>(kObjPoints) : nullptr;
        if (!points || points->Count() == 0)
            throw EKolvexError::CreateResFmt(kMsgInvalidBlobContents,
                                             {AVectorLayer.Name(), record && invidField >= 0 ? record->GetValue(invidField)
                                                                                          : QString()});
        // An item without the property reads as zero; whatever differs from KLOT_ELine becomes a
        // polygon.
        const bool openLine = item->GetPropertyValueOrZero(kPropObjectType).toInt() == KLOT_ELine;
        TEGISShape shape = AVectorLayer.CreateShape(openLine ? gst_Arc : gst_Polygon);
        shape.Lock();
        shape.AddPart();
        for (qsizetype i = 0; i < points->Count(); ++i)
            if (const TKClass_WorldPoint3D* point = points->Point(i))
                shape.AddPoint3D(point->X(), point->Y(), point->Z());
        shape.Unlock();
        if (OnShapeAdded)
            OnShapeAdded(record, shape, invidField);
    }
}

void TEGISFormatConverter::CopyRecordFieldsToShape(TKClass_Record* Rec, TEGISShape& Shp, qint32 InvIDFldIdx)
{
    Q_UNUSED(InvIDFldIdx);
    // The table is found through the record's parents, so a null record, or one outside a table,
    // leaves the shape untouched.
    const auto* table = Rec ? ObjectAs<TKClass_Table>(Rec->GetParentClass(TK_KolvexClass::Of<TKClass_Table>())) : nullptr;
    const TKClass_FieldDefs* defs = TEGISFormatConverter_impl::FieldDefsOf(table);
    if (!defs)
        return;
    // The definition's index doubles as the value's index in the record, which relies on both
    // having the same order.
    for (qsizetype i = 0; i < defs->Count(); ++i)
        if (const TKClass_FieldDef* def = defs->GetFieldDef(i))
            Shp.SetField(def->Field_Name(), Rec->GetValue(qint32(i)));
}

void TEGISFormatConverter::DoConvertion(TKClass_Table* ASourceTable, TFormatDestination ADestType,
                                        const QString& AXField, const QString& AYField,
                                        const QString& ADestFileName)
{
    TEGISLayerVector layer(u"Dummy"_s);
    CreateStructureFromTable(ASourceTable, layer);
    if (ADestType != fd_PointShape)
        return;
    // The caller's handler is set aside while points are added, so it does not fire for this
    // conversion. It is put back on the exception path too, and before saving, so that a failed
    // save cannot leave the temporary handler installed.
    const TShapeAddedEvent previous = OnShapeAdded;
    OnShapeAdded = [this](TKClass_Record* rec, TEGISShape& shp, qint32 index) { CopyRecordFieldsToShape(rec, shp, index); };
    try {
        AddPointsToLayer(ASourceTable, layer, AXField, AYField, QString());
    } catch (...) {
        OnShapeAdded = previous;
        throw;
    }
    OnShapeAdded = previous;
    SaveShapeFile(layer, ADestFileName, gst_Point);
}

void TEGISFormatConverter::DXF2SHP(const QString& ADXFFileName, const QString& ASHPFileName,
                                   TEGISShapeType AShapeType, bool ConvertPolyToLine)
{
    EGISCheckLocalFileName(ADXFFileName);
    // Tested before opening, because the layer factory handles other formats as well and would
    // accept their files.
    if (QFileInfo(ADXFFileName).suffix().compare(u"dxf"_s, Qt::CaseInsensitive) != 0)
        RaiseFormatNotAvailable(ADXFFileName);
    const std::unique_ptr<TEGISLayer> opened = EGISCreateFileLayer(ADXFFileName);
    // Borrowed from opened, which must stay alive until the shapes have been copied or saved.
    auto* dxf = dynamic_cast<TEGISLayerVector*>(opened.get());
    if (!dxf)
        RaiseFormatNotAvailable(ADXFFileName);
    if (!ConvertPolyToLine) {
        SaveShapeFile(*dxf, ASHPFileName, AShapeType);
        return;
    }
    TEGISLayerVector layer(u"Dummy"_s);
    // The new layer is what gets saved on this path, so it needs the drawing's EPSG code and field
    // definitions as well as its shapes.
    layer.SetCS(dxf->EPSG());
    for (const TEGISField& field : dxf->Fields())
        layer.AddField(field.Name, field.Type, field.Width, field.Decimals);
    layer.ImportLayer(*dxf, AShapeType);
    dxf->ForEachShape([&](TEGISShape& shape) {
        if (shape.ShapeType() == gst_Polygon)
            layer.AddShapeAsArc(shape);
        return true;
    });
    SaveShapeFile(layer, ASHPFileName, AShapeType);
}

QVariant TEGISFormatConverter::GetFieldValueFromGISFile(double X, double Y, const QString& AGISFileName,
                                                        const QVariantList& Args, qint32 ASourceEPSG, bool* AFound)
{
    if (AFound)
        *AFound = false;
    // A stored value may itself be 0, so AFound is the way to tell a hit from a miss.
    QVariant result = 0;
    const std::unique_ptr<TEGISLayer> layer = EGISCreateFileLayer(AGISFileName, u"Dummy"_s);
    // Converts only when both codes are known to be non-zero and differ. X and Y serve as input
    // and output at once, which works because CoordConvert2D receives its inputs by value.
    if (ASourceEPSG != 0 && layer->EPSG() != 0 && ASourceEPSG != layer->EPSG())
        CoordConvert2D(ASourceEPSG, layer->EPSG(), X, Y, X, Y);
    const QString fileName = QFileInfo(AGISFileName).fileName();
    const QVariant argument = Args.value(0);
    if (auto* vector = dynamic_cast<TEGISLayerVector*>(layer.get())) {
        const QString field = argument.toString();
        // Checked before the search, so a wrong field name raises even where no shape lies at the
        // point.
        if (vector->FindField(field) < 0)
            RaiseLayerFieldMissing(fileName, field);
        if (const TEGISShape shape = vector->Locate(X, Y, 0)) {
            result = shape.GetField(field);
            if (AFound)
                *AFound = true;
        }
    } else if (auto* pixel = dynamic_cast<TEGISLayerPixel*>(layer.get())) {
        bool ok = true;
        // A missing or blank argument selects band 0. With 3 bands, "2" reads the last one, while
        // "3", "-1" and "abc" raise the error below.
        const qint32 band = !argument.isValid() || argument.toString().trimmed().isEmpty() ? 0 : argument.toInt(&ok);
        if (!ok || band < 0 || band >= pixel->BandCount())
            RaiseLayerFieldMissing(fileName, argument.toString());
        QList<double> values;
        // NaN marks a cell without data and counts as not found, leaving the result at 0.
        if (pixel->Locate(X, Y, values) && !std::isnan(values[band])) {
            result = values[band];
            if (AFound)
                *AFound = true;
        }
    }
    return result;
}

bool TEGISFormatConverter::GetWMSLayerInfo(TADCObject* ADoc, QList<TEGISWMSSubLayer>& ASubLayers)
{
    if (!ADoc)
        return false;
    bool listed = false;
    for (TEGISWMSSubLayer& subLayer : EGISListWMSSubLayers(ADoc->GetStoredFileName())) {
        // The service listing knows nothing of the document, so the link is set here before the
        // entry is copied to the caller's list, which keeps its earlier entries.
        subLayer.Document = ADoc;
        ASubLayers.append(subLayer);
        listed = true;
    }
    return listed;
}
