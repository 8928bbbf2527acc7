/*
 * Sets up an installation on disk and writes packages of object type definitions for tests to work
 * with. Packages are made from definitions built in memory and saved to a folder, while the
 * installation reads its own definitions from its system library. Both rest on the global system
 * structures, which have to exist before a table is built, because AddTable copies its fields from
 * them. The sample builders can be combined on one set of definitions, where they share the LAYERS
 * table.
 */
#include "tests/config/ObjectTypePackages_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

void RegisterPackageTestClasses()
{
    RegisterStreamClasses();
    RegisterCollStreamClasses();
    RegisterOldLocTypeClasses();
}

void WriteTestFile(const QString& path, const QByteArray& content)
{
    // QFile does not create missing folders when it opens a file, so the path has to exist first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed assertion leaves only this function. The caller carries on with the test marked as
    // failed and the file missing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

void CreatePackageTestStructures()
{
    CreateSystemStructures();
}

void StartPackageInstallation(const QString& root, const QByteArray& iniSystemLines)
{
    // File names are appended directly, so root must end with a separator: "/tmp/t/" gives
    // "/tmp/t/PROGRAM/kolvex".
    SetKolvexStartCommandLine({}, root + QStringLiteral("PROGRAM/kolvex"));
    // The given lines land in the [System] section as they are and have to bring their own line
    // ends.
    WriteTestFile(root + QStringLiteral("KOLVEX.INI"), "[System]\r\n" + iniSystemLines);
    QDir().mkpath(root + QStringLiteral("SYSLIB"));
    CreateProgramConfig(QString());
    CreateObjectTypeDefinitions();
    const QString syslib = ProgramConfig()->ConfigSystem()->SyslibFolder();
    // A new installation has no such file yet, and the definitions then stay as they were created.
    if (QFileInfo::exists(syslib + QStringLiteral("LTPDEF.SYS")))
        ObjectTypeDefinitions()->LoadFromFolder(syslib);
}

void StopPackageInstallation()
{
    // The system structures are freed too, although StartPackageInstallation did not create them.
    // A following test must call CreatePackageTestStructures again.
    FreeObjectTypeDefinitions();
    FreeSystemStructures();
    FreeProgramConfig();
    ResetKolvexStartCommandLine();
}

void WritePackage(const QString& folder, const std::function<void(TKClass_ObjectTypeDefinitions&)>& build)
{
    QDir().mkpath(folder);
    // These definitions are separate from the installation's global ones, so a package can be
    // written before or after the start without changing them. They are released when the function
    // ends.
    TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    build(*definitions);
    definitions->CheckObjectTypeStructures();
    definitions->SaveUpdates(EFO_IncludeTrailingDelimiter(folder));
    WriteTestFile(EFO_IncludeTrailingDelimiter(folder) + QStringLiteral("MSKREG.SYS"), "masks");
    WriteTestFile(EFO_IncludeTrailingDelimiter(folder) + QStringLiteral("DICREG.SYS"), "dictionaries");
}

void AddBorehole(TKClass_ObjectTypeDefinitions& definitions, int extraFields, int layerExtras, bool withOldTable)
{
    // The option constants are bit numbers, so they have to be shifted into a mask before they are
    // passed as flags.
    const quint32 main = 1u << TKClass_TableDescription::OptMainTab;
    AddTable(definitions, QStringLiteral("BH_HEAD"), 1, main, QStringLiteral("BO"), extraFields);
    // The first builder to add LAYERS decides its fields. After AddBorehole with layerExtras 1, a
    // call of AddSounding with 3 on the same definitions leaves the table with one extra field.
    if (!definitions.GetTableStructures()->TableStructureByDescriptor(QStringLiteral("LAYERS")))
        AddTable(definitions, QStringLiteral("LAYERS"), 2, 0, QString(), layerExtras);
    QStringList tables{QStringLiteral("BH_HEAD"), QStringLiteral("LAYERS")};
    if (withOldTable) {
        AddTable(definitions, QStringLiteral("BH_OLD"), 9, 0, QStringLiteral("PR"));
        tables.append(QStringLiteral("BH_OLD"));
    }
    AddType(definitions, QStringLiteral("BOREHOLE"), tables, 1u << TKClass_ObjectType::OptCanCreate);
    definitions.ObjectType(definitions.ObjectTypeIndex(QStringLiteral("BOREHOLE")))->SetDisplayName(QStringLiteral("Borehole"));
}

void AddSounding(TKClass_ObjectTypeDefinitions& definitions, int layerExtras)
{
    const quint32 main = 1u << TKClass_TableDescription::OptMainTab;
    AddTable(definitions, QStringLiteral("SO_HEAD"), 1, main, QStringLiteral("SON"));
    if (!definitions.GetTableStructures()->TableStructureByDescriptor(QStringLiteral("LAYERS")))
        AddTable(definitions, QStringLiteral("LAYERS"), 2, 0, QString(), layerExtras);
    // No flags are passed, so unlike BOREHOLE this type does not get OptCanCreate.
    AddType(definitions, QStringLiteral("SOUNDING"), {QStringLiteral("SO_HEAD"), QStringLiteral("LAYERS")});
    definitions.ObjectType(definitions.ObjectTypeIndex(QStringLiteral("SOUNDING")))->SetDisplayName(QStringLiteral("Sounding"));
}

void AddSimpleType(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor, const QString& name)
{
    const quint32 main = 1u << TKClass_TableDescription::OptMainTab;
    // The investigation type is the first three characters of the descriptor: "WELL" gives the
    // table WELL_HEAD with "WEL". Descriptors that begin alike therefore share it.
    AddTable(definitions, descriptor + QStringLiteral("_HEAD"), 1, main, descriptor.left(3));
    AddType(definitions, descriptor, {descriptor + QStringLiteral("_HEAD")});
    definitions.ObjectType(definitions.ObjectTypeIndex(descriptor))->SetDisplayName(name);
}
