/*
 * Gives each connection test a fresh temporary folder and afterwards takes back the global hooks a
 * test may have installed. The base fixture is set up first and torn down last, so it surrounds
 * everything done here.
 */
#include "tests/db/connection/KDO_Connection_fixture.h"

#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "db/connection/KDO_Providers.h"
#include "db/connection/KDO_SystemConfig.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

void ConnectionFixture::SetUp()
{
    MessagesFixture::SetUp();
    FTemp = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(FTemp->isValid());
}

void ConnectionFixture::TearDown()
{
    // These hooks are global, so one left behind would act on the next test.
    InstallKDOSystemConfig(nullptr);
    InstallKDODriverCatalog(nullptr);
    SetADCObjectTypeDefsFactory({});
    FTemp.reset();
    MessagesFixture::TearDown();
}

QString ConnectionFixture::TempPath(const QString& name) const
{
    return QDir(FTemp->path()).filePath(name);
}

QString ConnectionFixture::WriteFile(const QString& name, const QString& text)
{
    const QString path = TempPath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    return path;
}
