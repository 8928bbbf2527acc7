/*
 * Contributes the coordinate conversion's class registration and its two services to the program's
 * start, and owns the web-map page builder. The builder's install and removal share one static
 * holder, while the installed web map is only a plain pointer to it.
 */
#include "graphics/coordinates/GraphicsCoordinatesStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/coordinates/TEGISPointValues.h"
#include "graphics/coordinates/TGoogleHelper.h"
#include "graphics/coordinates/TK_GoogleConfiguration.h"

#include <QtCore/QString>

#include <memory>

namespace GraphicsCoordinatesStart_impl {
namespace {

std::unique_ptr<TGoogleHelper>& webMapBuilder()
{
    static std::unique_ptr<TGoogleHelper> builder;
    return builder;
}

} // namespace
} // namespace GraphicsCoordinatesStart_impl

void RegisterGraphicsCoordinatesClasses()
{
    RegisterModelClass<TKClass_GoogleConfiguration>(GoogleConfigurationClassID);
}

void InstallGraphicsCoordinatesWebMap()
{
    auto& builder = GraphicsCoordinatesStart_impl::webMapBuilder();
    builder = std::make_unique<TGoogleHelper>();
    InstallKolvexWebMap(builder.get());
}

void RemoveGraphicsCoordinatesWebMap()
{
    auto& builder = GraphicsCoordinatesStart_impl::webMapBuilder();
    // Takes the web map out only if it is still this builder, so one installed by others since
    // then stays. This comes before the reset, or the installed pointer would outlive its object.
    if (KolvexWebMap() == builder.get())
        InstallKolvexWebMap(nullptr);
    builder.reset();
}

void RegisterGraphicsCoordinatesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("coordinate classes"), &RegisterGraphicsCoordinatesClasses);
    Steps.Register(kstp_Services, QStringLiteral("GIS point values"), &InstallEGISPointValues,
                   &RemoveEGISPointValues);
    Steps.Register(kstp_Services, QStringLiteral("web-map page builder"), &InstallGraphicsCoordinatesWebMap,
                   &RemoveGraphicsCoordinatesWebMap);
}
