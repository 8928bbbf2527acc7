/*
 * Deletes the store file and resets the active key before and after each test, so that settings do
 * not carry over from one test to the next.
 */
#include "tests/core/collections/KolvexRegistry_fixture.h"

#include "core/collections/KolvexRegistry.h"

#include <QtCore/QFile>

void ResetRegistryStore()
{
    QFile::remove(RegistryStoreFileName());
    ClearActiveRegistryKey();
}

void RegistryFixture::SetUp()
{
    ResetRegistryStore();
}

void RegistryFixture::TearDown()
{
    ResetRegistryStore();
}

QByteArray RegistryFixture::StoreBytes()
{
    QFile file(RegistryStoreFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
