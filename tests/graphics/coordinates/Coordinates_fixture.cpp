#include "tests/graphics/coordinates/Coordinates_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <proj.h>

void CoordinatesFixture::RegisterClasses()
{
    RegisterStreamClasses();
}

void CoordinatesFixture::TearDown()
{
    if (FRoot)
        FreeProgramConfig();
    FRoot.reset();
    MessagesFixture::TearDown();
}

QString CoordinatesFixture::UseConfigFolder()
{
    if (FRoot)
        FreeProgramConfig();
    FRoot = std::make_unique<QTemporaryDir>();
    EXPECT_TRUE(FRoot->isValid());
    CreateProgramConfig(FRoot->path());
    FConfigFolder = ProgramConfig()->ConfigSystem()->ConfigFolder();
    EXPECT_TRUE(QDir().mkpath(FConfigFolder));
    return FConfigFolder;
}

void CoordinatesFixture::WriteConfigFile(const QString& Name, const QByteArray& Content)
{
    const QString path = FConfigFolder + Name;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Content);
}

QByteArray WKTWithCode(qint32 CatalogueCode, qint32 Code, const QByteArray& Name)
{
    PJ_CONTEXT* context = proj_context_create();
    const QByteArray name = "EPSG:" + QByteArray::number(CatalogueCode);
    PJ* crs = proj_create(context, name.constData());
    QByteArray wkt = crs ? QByteArray(proj_as_wkt(context, crs, PJ_WKT1_GDAL, nullptr)) : QByteArray();
    proj_destroy(crs);
    proj_context_destroy(context);
    const QByteArray own = "AUTHORITY[\"EPSG\",\"" + QByteArray::number(CatalogueCode) + "\"]]";
    EXPECT_TRUE(wkt.endsWith(own)) << wkt.toStdString();
    wkt.chop(own.size());
    wkt += "AUTHORITY[\"EPSG\",\"" + QByteArray::number(Code) + "\"]]";
    if (!Name.isEmpty())
        wkt.replace("Gauss-Kruger", Name);
    return wkt;
}
