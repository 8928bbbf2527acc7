#include "db/connection/KDO_DBaseTable.h"

#include "core/messages/EKolvexError.h"

#include <gdal.h>
#include <ogr_api.h>

#include <memory>

namespace KDO_DBaseTable_impl {
namespace {

constexpr quint16 kMsgFileNotOpened = 1044;

struct TDatasetClose {
    void operator()(void* dataset) const { GDALClose(dataset); }
};
struct TFeatureDestroy {
    void operator()(void* feature) const { OGR_F_Destroy(static_cast<OGRFeatureH>(feature)); }
};

bool TypeFits(OGRFieldType type, char expected)
{
    switch (expected) {
    case 'C': return type == OFTString;
    case 'N': return type == OFTInteger || type == OFTInteger64 || type == OFTReal;
    default: return false;
    }
}

} // namespace
} // namespace KDO_DBaseTable_impl

bool ReadDBaseTable(const QString& FileName, const QList<TKDBaseFieldDef>& Fields, QList<QVariantList>& Rows)
{
    using namespace KDO_DBaseTable_impl;
    Rows.clear();
    GDALAllRegister();
    const char* const drivers[] = {"ESRI Shapefile", nullptr};
    std::unique_ptr<void, TDatasetClose> dataset(
        GDALOpenEx(FileName.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr));
    OGRLayerH layer = dataset ? GDALDatasetGetLayer(dataset.get(), 0) : nullptr;
    if (!layer)
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {FileName});
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
    QList<int> indexes;
    for (const TKDBaseFieldDef& field : Fields) {
        const int index = OGR_FD_GetFieldIndex(definition, field.Name.toUtf8().constData());
        if (index < 0 || !TypeFits(OGR_Fld_GetType(OGR_FD_GetFieldDefn(definition, index)), field.Type))
            return false;
        indexes.append(index);
    }
    OGR_L_ResetReading(layer);
    while (OGRFeatureH raw = OGR_L_GetNextFeature(layer)) {
        const std::unique_ptr<void, TFeatureDestroy> feature(raw);
        QVariantList row;
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const int index = indexes[i];
            if (!OGR_F_IsFieldSetAndNotNull(raw, index))
                row.append(QVariant());
            else if (Fields[i].Type == 'N')
                row.append(OGR_F_GetFieldAsDouble(raw, index));
            else
                row.append(QString::fromUtf8(OGR_F_GetFieldAsString(raw, index)));
        }
        Rows.append(row);
    }
    return true;
}
