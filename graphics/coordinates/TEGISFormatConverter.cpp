#include "graphics/coordinates/TEGISFormatConverter.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "ui/forms/files/KolvexFileUtils.h"

using namespace Qt::StringLiterals;

namespace TEGISFormatConverter_impl {
namespace {

// The "*.PRJ" files directly in the folder, matched without case, sorted by full path and
// without duplicates.
QStringList PRJFiles()
{
    const QString folder = CoordinateSystemsFolder();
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
    return config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
}

TEGISCoordinateSystem CoordinateSystemByEPSG(qint32 EPSGCode)
{
    const TEGISCoordinateSystem found = TEGISCoordinateSystem::ByEPSG(EPSGCode);
    if (!found.IsUnknown() || EPSGCode <= 0)
        return found;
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
    if (EPSGCode == 0)
        return false;
    const TEGISCoordinateSystem system = CoordinateSystemByEPSG(EPSGCode);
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
    double z = 0;
    return CoordConvert(false, ASourceEPSG, ADestEPSG, AX, AY, 0, OutX, OutY, z);
}

bool TEGISFormatConverter::CoordConvert3D(qint32 ASourceEPSG, qint32 ADestEPSG, double AX, double AY, double AZ,
                                          double& OutX, double& OutY, double& OutZ)
{
    return CoordConvert(true, ASourceEPSG, ADestEPSG, AX, AY, AZ, OutX, OutY, OutZ);
}
