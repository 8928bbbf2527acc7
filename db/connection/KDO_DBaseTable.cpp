/*
 * Reads table files through GDAL/OGR in two ways. ReadDBaseTable opens a dBASE file, checks the
 * expected fields, copies the typed rows and closes the file within one call. TKDOTableFile keeps
 * its dataset open for its lifetime and delivers tables as text, with TWorkbookOptions setting the
 * workbook drivers' options around opening and reading. Its constructor and destructor also
 * maintain a shared list of connection names, which KDO_OpenTableFileNames returns.
 */
#include "db/connection/KDO_DBaseTable.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cpl_conv.h>
#include <gdal.h>
#include <ogr_api.h>

#include <memory>
#include <utility>

namespace KDO_DBaseTable_impl {
namespace {

constexpr quint16 kMsgFileNotOpened = 1044;

// These deleters let std::unique_ptr own GDAL's handles, so they are released on early returns and
// exceptions as well.
struct TDatasetClose {
    void operator()(void* dataset) const { GDALClose(dataset); }
};
struct TFeatureDestroy {
    void operator()(void* feature) const { OGR_F_Destroy(static_cast<OGRFeatureH>(feature)); }
};

// OGR reports a dBASE number as one of three types, depending on its width and decimals, so 'N'
// accepts them all. A letter other than 'C' or 'N' never fits.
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
    // The shapefile driver also reads a lone DBF. Naming it keeps GDAL from trying other drivers;
    // the list must end with a null pointer.
    const char* const drivers[] = {"ESRI Shapefile", nullptr};
    std::unique_ptr<void, TDatasetClose> dataset(
        GDALOpenEx(FileName.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr));
    // The layer belongs to the dataset and is not released separately.
    OGRLayerH layer = dataset ? GDALDatasetGetLayer(dataset.get(), 0) : nullptr;
    if (!layer)
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {FileName});
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
    QList<int> indexes;
    // All fields are checked before the first row is read, which keeps Rows empty when the result
    // is false. Afterwards indexes[i] is the OGR position of Fields[i].
    for (const TKDBaseFieldDef& field : Fields) {
        const int index = OGR_FD_GetFieldIndex(definition, field.Name.toUtf8().constData());
        if (index < 0 || !TypeFits(OGR_Fld_GetType(OGR_FD_GetFieldDefn(definition, index)), field.Type))
            return false;
        indexes.append(index);
    }
    OGR_L_ResetReading(layer);
    while (OGRFeatureH raw = OGR_L_GetNextFeature(layer)) {
        // The caller owns each feature that OGR returns; this destroys it at the end of the pass.
        // Strings are copied into the row before that, because OGR's text pointer belongs to the
        // feature.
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

namespace KDO_DBaseTable_impl {
namespace {

constexpr quint16 kMsgTableNotOpened = 1882;
constexpr quint16 kMsgFormatNotAvailable = 13600;

// Returned by reference, so that the constructor and destructor of TKDOTableFile change the same
// list.
QStringList& openTableFiles()
{
    static QStringList names;
    return names;
}

const char* driverOf(TKDOTableFileKind Kind)
{
    switch (Kind) {
    case TKDOTableFileKind::Xls: return "XLS";
    case TKDOTableFileKind::Xlsx: return "XLSX";
    case TKDOTableFileKind::DBase: return "ESRI Shapefile";
    }
    return "";
}

// The workbook drivers read their header and type choices from configuration options; they
// are set for this thread while the file is opened or read and restored afterwards.
class TWorkbookOptions {
public:
    TWorkbookOptions(TKDOTableFileKind Kind, bool FirstLineHeader)
    {
        if (Kind == TKDOTableFileKind::DBase)
            return;
        // For Xlsx this sets OGR_XLSX_HEADERS and OGR_XLSX_FIELD_TYPES. With STRING a cell text
        // such as 007 is not turned into the number 7.
        const QByteArray prefix = Kind == TKDOTableFileKind::Xls ? "OGR_XLS_" : "OGR_XLSX_";
        Set(prefix + "HEADERS", FirstLineHeader ? "FORCE" : "DISABLE");
        Set(prefix + "FIELD_TYPES", "STRING");
    }
    ~TWorkbookOptions()
    {
        // A null array marks an option that was not set before, and passing nullptr unsets it
        // again; an option that was set to an empty text is restored as empty.
        for (auto it = FPrevious.crbegin(); it != FPrevious.crend(); ++it)
            CPLSetThreadLocalConfigOption(it->first.constData(), it->second.isNull() ? nullptr : it->second.constData());
    }
    // A copy would restore the options a second time.
    TWorkbookOptions(const TWorkbookOptions&) = delete;
    TWorkbookOptions& operator=(const TWorkbookOptions&) = delete;

private:
    void Set(const QByteArray& key, const char* value)
    {
        // The old value is copied before the new one is set, because the pointer belongs to GDAL
        // and may not outlive the change.
        const char* previous = CPLGetThreadLocalConfigOption(key.constData(), nullptr);
        FPrevious.append({key, previous ? QByteArray(previous) : QByteArray()});
        CPLSetThreadLocalConfigOption(key.constData(), value);
    }
    QList<std::pair<QByteArray, QByteArray>> FPrevious;
};

} // namespace
} // namespace KDO_DBaseTable_impl

TKDOTableFile::TKDOTableFile(const QString& ConnectionName, const QString& FileName, TKDOTableFileKind Kind,
                             bool FirstLineHeader)
    : FConnectionName(ConnectionName)
    , FFileName(FileName)
    , FKind(Kind)
    , FFirstLineHeader(FirstLineHeader)
{
    using namespace KDO_DBaseTable_impl;
    GDALAllRegister();
    const QFileInfo info(FileName);
    // The name is checked before GDAL sees it; a missing file or a folder is refused here too.
    if (FileName.startsWith(u"/vsi", Qt::CaseInsensitive) || FileName.contains(u"://") || !info.isFile())
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {FileName});
    const char* driver = driverOf(Kind);
    // Asked before opening, so that a format without a driver gets its own message instead of the
    // general one for files that cannot be opened.
    if (!GDALGetDriverByName(driver))
        throw EKolvexError::CreateResFmt(kMsgFormatNotAvailable, {FileName});
    const TWorkbookOptions options(FKind, FFirstLineHeader);
    const char* const drivers[] = {driver, nullptr};
    FDataset = GDALOpenEx(QFile::encodeName(info.absoluteFilePath()).constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY,
                          drivers, nullptr, nullptr);
    // A dataset without layers counts as not opened. It is closed by hand because the destructor
    // does not run when the constructor throws.
    if (!FDataset || GDALDatasetGetLayerCount(FDataset) < 1) {
        if (FDataset)
            GDALClose(FDataset);
        FDataset = nullptr;
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {FileName});
    }
    // Registered last, so a failed opening leaves no name behind.
    openTableFiles().append(FConnectionName);
}

TKDOTableFile::~TKDOTableFile()
{
    // The dataset is not null here, since the constructor throws otherwise.
    GDALClose(FDataset);
    QStringList& names = KDO_DBaseTable_impl::openTableFiles();
    // Each object added one entry, so the name is found. When a name is open twice, one entry goes
    // and the other stays.
    names.removeAt(names.lastIndexOf(FConnectionName));
}

QStringList TKDOTableFile::TableNames() const
{
    // OGR names the layer without the extension, so the file name is used instead, such as
    // CITY.DBF.
    if (FKind == TKDOTableFileKind::DBase)
        return {QFileInfo(FFileName).fileName()};
    QStringList names;
    // The position in this list equals the layer index, and ReadTable relies on that.
    for (int i = 0; i < GDALDatasetGetLayerCount(FDataset); ++i)
        names.append(QString::fromUtf8(OGR_L_GetName(GDALDatasetGetLayer(FDataset, i))));
    return names;
}

void TKDOTableFile::ReadTable(const QString& TableName, QStringList& Columns, QList<QStringList>& Rows) const
{
    using namespace KDO_DBaseTable_impl;
    Columns.clear();
    Rows.clear();
    // The comparison is exact, including case. Both results are already empty when an unknown name
    // raises the error.
    const qsizetype index = TableNames().indexOf(TableName);
    if (index < 0)
        throw EKolvexError::CreateResFmt(kMsgTableNotOpened, {TableName, FFileName});
    // The constructor's options were restored when it ended, so they are set again for a driver
    // that loads a sheet only when it is first used.
    const TWorkbookOptions options(FKind, FFirstLineHeader);
    OGRLayerH layer = GDALDatasetGetLayer(FDataset, FKind == TKDOTableFileKind::DBase ? 0 : int(index));
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
    const int count = OGR_FD_GetFieldCount(definition);
    for (int i = 0; i < count; ++i)
        Columns.append(QString::fromUtf8(OGR_Fld_GetNameRef(OGR_FD_GetFieldDefn(definition, i))));
    // Starts at the first row again, so the same table can be read more than once.
    OGR_L_ResetReading(layer);
    while (OGRFeatureH raw = OGR_L_GetNextFeature(layer)) {
        const std::unique_ptr<void, TFeatureDestroy> feature(raw);
        QStringList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.append(OGR_F_IsFieldSetAndNotNull(raw, i) ? QString::fromUtf8(OGR_F_GetFieldAsString(raw, i)) : QString());
        Rows.append(row);
    }
}

QStringList KDO_OpenTableFileNames()
{
    // Returns a copy, which does not change when files are opened or closed later.
    return KDO_DBaseTable_impl::openTableFiles();
}
