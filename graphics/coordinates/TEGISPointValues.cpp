/*
 * Converts points between coordinate systems, describes a system by its EPSG code and reads a
 * field of a GIS file at a point, for callers that know only the IKolvexGISPointValues interface.
 * The object holds no state: each conversion or file query builds its own TEGISFormatConverter.
 * One static instance serves the program, and the install and remove functions enter it in the
 * global slot or take it out, leaving another object found there alone.
 */
#include "graphics/coordinates/TEGISPointValues.h"

#include "core/messages/EKolvexError.h"
#include "db/project/PJ_MapServices.h"
#include "graphics/coordinates/TEGISFormatConverter.h"

#include <QtCore/QString>

using namespace Qt::StringLiterals;

namespace TEGISPointValues_impl {
namespace {

constexpr quint16 kMsgUnknownEPSGCode = 12523;

class TEGISPointValues final : public IKolvexGISPointValues {
public:
    void ConvertCoordinate2D(qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y) override
    {
        // This test precedes any lookup, so equal codes succeed even when the code belongs to no
        // known system.
        if (SourceEPSG == DestEPSG)
            return;
        TEGISFormatConverter converter;
        // The converter writes into copies, so X and Y keep their values when the conversion
        // raises.
        double x = X;
        double y = Y;
        if (!converter.CoordConvert2D(SourceEPSG, DestEPSG, X, Y, x, y)) {
            // The message names the source code if that one is unknown, otherwise the destination
            // code, also when both systems are known and the point itself failed.
            const qint32 unknown = ::CoordinateSystemByEPSG(SourceEPSG).EPSG() == 0 ? SourceEPSG : DestEPSG;
            throw EKolvexError::CreateResFmt(kMsgUnknownEPSGCode, {unknown});
        }
        X = x;
        Y = y;
    }

    // The system with its validity extent in its own coordinates; the unknown system is the
    // interface's default value.
    TKolvexCoordinateSystem CoordinateSystemByEPSG(qint32 EPSGCode) override
    {
        const TEGISCoordinateSystem system = ::CoordinateSystemByEPSG(EPSGCode);
        TKolvexCoordinateSystem result;
        if (system.IsUnknown())
            return result;
        result.Known = true;
        result.EPSGCode = system.EPSG();
        result.FriendlyName = system.FriendlyName();
        result.HasExtent = system.Extent(result.MinX, result.MinY, result.MaxX, result.MaxY);
        return result;
    }

    // The converter's value at the point as text; nothing there gives the empty text. An
    // unknown source code raises rather than passing the point through.
    QString GetFieldValueFromGISFile(const QString& FileName, const QString& FieldName, qint32 SourceEPSG, double X,
                                     double Y) override
    {
        // Code 0 skips the check and goes to the converter as it is.
        if (SourceEPSG != 0 && ::CoordinateSystemByEPSG(SourceEPSG).IsUnknown())
            throw EKolvexError::CreateResFmt(kMsgUnknownEPSGCode, {SourceEPSG});
        bool found = false;
        const QVariant value =
            TEGISFormatConverter().GetFieldValueFromGISFile(X, Y, FileName, {FieldName}, SourceEPSG, &found);
        if (!found)
            return QString();
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 becomes "0.3".
        return value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 15) : value.toString();
    }
};

} // namespace
} // namespace TEGISPointValues_impl

IKolvexGISPointValues& EGISPointValues()
{
    static TEGISPointValues_impl::TEGISPointValues values;
    return values;
}

void InstallEGISPointValues()
{
    if (!KolvexGISPointValues())
        InstallKolvexGISPointValues(&EGISPointValues());
}

void RemoveEGISPointValues()
{
    if (KolvexGISPointValues() == &EGISPointValues())
        InstallKolvexGISPointValues(nullptr);
}
