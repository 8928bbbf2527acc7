/*
 * Writes one shape type of a vector layer as a complete shape file set and swaps it in for the
 * previous set. WriteInto builds the files through GDAL in a temporary folder; SaveShapeFile then
 * moves the old files into that folder and the new ones out of it. Each successful move is
 * recorded, so a later failure can be rolled back before the error is raised. The folder takes
 * whatever is left in it along when it is destroyed.
 */
#include "graphics/coordinates/TEGISShapeFile.h"

#include "core/messages/EKolvexError.h"
#include "graphics/coordinates/EGIS_OGR.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace TEGISShapeFile_impl {
namespace {

constexpr quint16 kMsgCannotWrite = 1709;

[[noreturn]] void RaiseCannotWrite(const QString& FileName)
{
    throw EKolvexError::CreateResFmt(kMsgCannotWrite, {FileName});
}

// Path is the file really written, in the temporary folder; FileName serves only the error
// message, so that the user sees the name asked for.
void WriteInto(TEGISLayerVector& Layer, const QString& Path, TEGISShapeType Type, const QString& FileName)
{
    GDALDriverH driver = GDALGetDriverByName("ESRI Shapefile");
    const QByteArray path = Path.toUtf8();
    GDALDatasetH dataset = driver ? GDALCreate(driver, path.constData(), 0, 0, 0, GDT_Unknown, nullptr) : nullptr;
    if (!dataset)
        RaiseCannotWrite(FileName);
    // The guard closes the dataset on each raise below; the normal path takes the handle back with
    // Release.
    TEGISDatasetCloser close{dataset};
    OGRSpatialReferenceH reference = nullptr;
    if (Layer.EPSG() > 0) {
        reference = OSRNewSpatialReference(nullptr);
        // A code that GDAL cannot import is no error: the layer is then created without a
        // coordinate system.
        if (OSRImportFromEPSG(reference, Layer.EPSG()) != OGRERR_NONE) {
            OSRDestroySpatialReference(reference);
            reference = nullptr;
        }
    }
    const QByteArray name = QFileInfo(Path).completeBaseName().toUtf8();
    const char* const options[] = {"ENCODING=UTF-8", nullptr};
    OGRLayerH target =
        GDALDatasetCreateLayer(dataset, name.constData(), reference, EGISGeometryTypeOf(Type, true), const_cast<char**>(options));
    // GDAL layers hold their own reference or copy, so this one is given up whether or not the
    // creation succeeded.
    if (reference)
        OSRDestroySpatialReference(reference);
    if (!target)
        RaiseCannotWrite(FileName);
    OGRFeatureDefnH sourceDefn = OGR_L_GetLayerDefn(EGISOGRLayer(Layer));
    for (int i = 0; i < OGR_FD_GetFieldCount(sourceDefn); ++i)
        if (OGR_L_CreateField(target, OGR_FD_GetFieldDefn(sourceDefn, i), 1) != OGRERR_NONE)
            RaiseCannotWrite(FileName);
    bool failed = false;
    Layer.ForEachShape([&](TEGISShape& shape) {
        const TEGISShapeType own = shape.ShapeType();
        // A shape of another type is skipped, not reported: saving as gst_MultiPoint takes points
        // and multipoints, saving as gst_Point takes points only.
        if (own != Type && !(Type == gst_MultiPoint && own == gst_Point))
            return true;
        OGRFeatureH feature = EGISShapeFeature(shape);
        if (!feature)
            return true;
        OGRFeatureH written = OGR_F_Create(OGR_L_GetLayerDefn(target));
        OGR_F_SetFrom(written, feature, 1);
        // Without an identifier of its own the feature gets the next free number from the driver,
        // so skipped shapes leave no gaps.
        OGR_F_SetFID(written, OGRNullFID);
        // The next shape would overwrite the flag, so the callback answers false on a failure to
        // end the walk there.
        failed = OGR_L_CreateFeature(target, written) != OGRERR_NONE;
        OGR_F_Destroy(written);
        return !failed;
    });
    if (failed)
        RaiseCannotWrite(FileName);
    // The headers are written when the file closes.
    CPLErrorReset();
    // The error state was cleared just before, so a failure found afterwards stems from this
    // close. Release keeps the guard from closing the dataset a second time.
    GDALClose(close.Release());
    if (CPLGetLastErrorType() >= CE_Failure)
        RaiseCannotWrite(FileName);
}

} // namespace
} // namespace TEGISShapeFile_impl

void SaveShapeFile(TEGISLayerVector& Layer, const QString& FileName, TEGISShapeType Type)
{
    using namespace TEGISShapeFile_impl;
    EGISRegisterDrivers();
    const QFileInfo target(FileName);
    // The folder lies beside the target because a rename cannot cross file systems.
    QTemporaryDir folder(target.absolutePath() + u"/.shp-XXXXXX"_s);
    if (!folder.isValid())
        RaiseCannotWrite(FileName);
    const QString base = target.completeBaseName();
    WriteInto(Layer, folder.filePath(base + u".shp"_s), Type, FileName);
    const QString targetBase = target.absolutePath() + u'/' + base;
    // The previous files move into the folder first and come back when a move fails, so that
    // a failure leaves them as they were; they go with the folder otherwise.
    QList<std::pair<QString, QString>> moved;   // (from, to), in order
    // Only moves that succeeded are recorded, so undo never touches a file that stayed in place.
    const auto move = [&](const QString& from, const QString& to) {
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
            return false;
        moved.append({from, to});
        return true;
    };
    const auto undo = [&] {
        // Going backwards returns the new files to the folder first, which frees the names for the
        // previous files. The raise at the end means that undo does not return to the loops.
        for (auto it = moved.crbegin(); it != moved.crend(); ++it)
            std::rename(QFile::encodeName(it->second).constData(), QFile::encodeName(it->first).constData());
        RaiseCannotWrite(FileName);
    };
    const QString suffix = target.suffix().isEmpty() ? u"shp"_s : target.suffix();
    // ".shp" comes last, so the main file appears only when its side files are in place.
    const QStringList extensions{u".shx"_s, u".dbf"_s, u".prj"_s, u".cpg"_s, u".shp"_s};
    for (const QString& extension : extensions) {
        // Only the main file keeps the caller's suffix: "Roads.SHP" gives "Roads.SHP" beside
        // "Roads.shx" and "Roads.dbf".
        const QString destination = targetBase + (extension == u".shp"_s ? u'.' + suffix : extension);
        // All five kinds are moved away, even those the new set lacks; an old ".prj" would
        // otherwise describe the new shapes.
        if (QFileInfo(destination).isFile() && !move(destination, folder.filePath(u"previous"_s + extension)))
            undo();
    }
    for (const QString& extension : extensions) {
        const QString written = folder.filePath(base + extension);
        const QString destination = targetBase + (extension == u".shp"_s ? u'.' + suffix : extension);
        if (QFileInfo::exists(written) && !move(written, destination))
            undo();
    }
}
