/*
 * Sets up a complete project environment in a temporary folder for each test, from the
 * configuration file through the application root and the type definitions to a filled database.
 * SetUp goes through these in order of dependence, and PrepareDatabase creates the tables before
 * the rows and the project before its objects. TearDown uninstalls each global pointer before the
 * object behind it is freed. The remaining helpers link a frame to an object, read back the loaded
 * name, pass a graphic through a file and build nodes of the object manager.
 */
#pragma once

// A project database for the object-frame tests: one SQLite database "DB1" of the program's
// database list holds the project PRJ001 with the objects of FixtureObjects (by default 7 "B 7"
// and 8 "B 8") of the object type TESTBOR, and a groundwater measurement of object 7.
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Providers.h"
#include "db/connection/KDO_SystemConfig.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/primitives/TKolvexDC.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_Tables.h"
#include "tests/graphics/document/GraphicDataNode_fixture.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace FrameDatabase_fixture {

using namespace Qt::StringLiterals;

// SetUp writes this name literally into the configuration file, so the two must be changed
// together.
inline const QString kDatabase = u"DB1"_s;
inline const QString kProject = u"PRJ001"_s;
inline const QString kType = u"TESTBOR"_s;

// Derived fixtures can adapt it in two places: the list FixtureObjects, as long as it is changed
// before SetUp runs, and the virtual RegisterObjectQueryClass.
class FrameDatabaseFixture : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterMeasurementsModelClasses();
        RegisterProjectDatabaseClasses();
        RegisterQueryPartClasses();
        RegisterObjectQueryClass();
        RegisterProjectsClasses();
    }
    // The class of the object queries (class id 416).
    virtual void RegisterObjectQueryClass() { RegisterModelClass<TKClass_KQQuery>(KQQueryClassID); }
    void SetUp() override
    {
        // Installed before the base SetUp and removed after the base TearDown, so the services are
        // there for the whole life of the base fixture.
        InstallObjectTypeServices();
        GraphicGroupFixture::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // Installed this early so that messages raised during the preparation are recorded as
        // well; they are cleared at the end of SetUp.
        InstallKolvexInteraction(&Interaction);
        const QString file = Folder.filePath(u"db1.sqlite"_s);
        // Leaves an empty file, which SQLite opens as an empty database. The temporary QFile
        // closes it at the end of the statement.
        QFile(file).open(QIODevice::WriteOnly);
        QFile ini(Folder.filePath(u"KOLVEX.INI"_s));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The entry 1=DB1 names the section that holds the connection of that database.
        ini.write((u"[SystemDataBases]\r\n1=DB1\r\n[DB1]\r\nADOConnection="_s +
                   KDO_ConnectionStringForFile(file, QString()) + u"\r\n"_s)
                      .toUtf8());
        // Closing flushes the buffered text to disk, which must happen before CreateProgramConfig
        // reads the folder.
        ini.close();
        CreateProgramConfig(Folder.path());
        Root = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(Root.get());
        InstallProjectsServices();
        System = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*System);
        // The definitions installed before are kept so that TearDown can put them back.
        PreviousSystem = InstallKolvexObjectTypeDefinitions(System.get());
        // A failed ASSERT inside PrepareDatabase leaves only that method. Without this wrapper
        // SetUp would go on with a half-filled database.
        ASSERT_NO_FATAL_FAILURE(PrepareDatabase());
        // From here on the test sees only the messages it causes itself.
        Interaction.Captions.clear();
        Interaction.Texts.clear();
    }
    void TearDown() override
    {
        SetChooseDatabaseHandler({});
        // The global pointer is cleared first, so it never refers to a freed application.
        SetKolvexApplicationRoot(nullptr);
        Root.reset();
        RemoveProjectsServices();
        // Same order as for the root: the earlier definitions are back in place before the
        // fixture's own are freed.
        InstallKolvexObjectTypeDefinitions(PreviousSystem);
        System.reset();
        FreeProgramConfig();
        InstallKDOSystemConfig(nullptr);
        InstallKDODriverCatalog(nullptr);
        SetADCObjectTypeDefsFactory({});
        InstallKolvexInteraction(nullptr);
        GraphicGroupFixture::TearDown();
        UninstallObjectTypeServices();
    }

    void PrepareDatabase()
    {
        GetDatabases()->InitConfigDataBases();
        Db = GetDatabases()->OpenDB(kDatabase, QString(), QString(), true);
        ASSERT_TRUE(Db && Db->IsOpen());
        // The system tables have to exist before the type is registered and before rows are
        // inserted into them below.
        Db->TABLES_CheckSystemTables(true);
        // A separate set of definitions, needed only for the registration and released at the end
        // of this method; the installed ones stay in System.
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*definitions);
        ASSERT_EQ(Db->LOCTYPE_Register(kType, definitions.get(), false), 1);
        Db->TABLES_CheckObjectTypeLOCTables(kType);
        // The boreholes offer the groundwater levels GWS (LEVEL, NOTE).
        const auto sys = [&](const QString& table) { return Db->KDO_GetPrjTabName(table); };
        // The rows build a chain: the type BOR offers the data type GWS, GWS has the field group
        // G01, and G01 holds the fields LEVEL and NOTE.
        Db->ExecuteSQL(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('BOR', 'Boreholes', 0)"_s.arg(
            sys(u"SYS_INVTYPES"_s)));
        Db->ExecuteSQL(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('BOR', 'GWS')"_s.arg(sys(u"SYS_INVTABS"_s)));
        Db->ExecuteSQL(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('GWS', 'Groundwater', 0)"_s.arg(
            sys(u"SYS_DATTYPES"_s)));
        Db->ExecuteSQL(u"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
                       "('GWS', 'G01', 'Levels', 1, 0, 'GWSTAB01')"_s.arg(sys(u"SYS_STFGRP"_s)));
        // LEVEL gets length 8 with 2 decimals, NOTE length 40 without decimals; the last number is
        // the field's position, 1 or 2.
        for (const auto& [desc, name, type, len, dec, cnt] :
             {std::tuple{"GWS00001", "LEVEL", "N", 8, 2, 1}, std::tuple{"GWS00002", "NOTE", "C", 40, 0, 2}}) {
            // All values go into one arg call, which fills the placeholders in a single pass. %3
            // is used twice, so the long name of LEVEL becomes "LEVEL long".
            Db->ExecuteSQL(u"INSERT INTO %1 (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, "
                           "FIELD_OPT, FIELD_LONG, FIELD_GRP) VALUES ('%2', '%3', '%4', %5, %6, %7, 0, '%3 long', "
                           "'G01')"_s.arg(sys(u"SYS_MESSTRS"_s), QLatin1String(desc), QLatin1String(name),
                                          QLatin1String(type), QString::number(len), QString::number(dec),
                                          QString::number(cnt)));
        }
        // Reads the rows inserted above, so it must follow them; only then can the data type GWS
        // be found.
        Db->MEASUREMENTS_LoadSystemData();
        TKClass_MeasurementDataType* levels = Db->DatabaseINV().DATATYPE_ROOT_FindDataType(u"GWS"_s);
        ASSERT_NE(levels, nullptr);
        // Creates the tables that take the measurement inserted at the end of this method.
        Db->MEASUREMENTS_CreateDataTypeTables(*levels);

        Db->PRJMAN_Prepare();
        TKOwned<TKClass_ProjectParams> params = Params();
        Db->PRJMAN_HandleProjectParams(2, *params);
        // The project is requested with the same parameters that were just stored, so it is found
        // in DB1 under PRJ001.
        Project = ObjectAs<TKClass_DatabaseProject>(GetDatabases()->ProjectNeeded(*params));
        ASSERT_NE(Project, nullptr);
        // For each entry the object is first added to the project, then loaded by its number into
        // a fresh object, filled and saved. as_const keeps the loop from detaching the list.
        for (const TFixtureObject& fixtureObject : std::as_const(FixtureObjects)) {
            // The number is narrowed to qint16 in the calls below, so entries must not exceed
            // 32767.
            const qint32 id = fixtureObject.LocationID;
            Project->OBJECT_AddNew(kType, tuc_metric, qint16(id), true);
            TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            Project->OBJECT_LoadByID(*object, qint16(id), {}, {});
            object->GENDATA_SetFieldContent(u"SHORTNAME"_s, fixtureObject.Name, true, false);
            // An object without an elevation keeps ZCOORDB as it was loaded, which lets tests
            // cover a missing ground level.
            if (!fixtureObject.Elevation.isEmpty())
                object->GENDATA_SetFieldContent(u"ZCOORDB"_s, fixtureObject.Elevation, true, false);
            object->TABLES_CalculateUpdated();
            Project->OBJECT_Save(*object, {});
        }
        // A level of object 7.
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The table takes its columns from the data type, so this must come before the record is
        // appended and filled.
        levels->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        TKClass_Record* record = table->AppendRecord();
        // The leading columns are set by fixed position, LEVEL and NOTE by name. The record
        // belongs to object 7 whatever FixtureObjects contains, so a changed list without a 7
        // leaves a measurement with no object.
        record->SetValue(0, ObjectINVID(7));
        record->SetValue(1, u"BOR"_s);
        record->SetValue(3, u"Level"_s);
        record->SetValue(table->GetFieldDefs()->FindFieldIndex(u"LEVEL"_s), u"12.5"_s);
        record->SetValue(table->GetFieldDefs()->FindFieldIndex(u"NOTE"_s), u"dry"_s);
        Db->MEASUREMENTS_InsertTable(*levels, *table, 3782, msop_NewSMPID);
    }

    static TKOwned<TKClass_ProjectParams> Params(const QString& Database = kDatabase)
    {
        // Uses no state of the fixture, so the initializer of NodeParams can call it before SetUp.
        // Each call returns a separate set that the caller owns.
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(kProject);
        params->SetPrjName(u"Quarry"_s);
        params->SetPrjDatabaseName(Database);
        return params;
    }
    // The number is padded to four digits: object 7 of PRJ001 gives PRJ0010007BOR000. A longer
    // number is not cut, it only makes the result longer.
    static QString ObjectINVID(qint32 LocID) { return kProject + u"%1BOR000"_s.arg(LocID, 4, 10, QChar(u'0')); }

    static void Link(TKClass_SObjectFrame& Frame, TKL_SFrameConType Type, const QString& Database, qint16 LocationID,
                     const QString& INVID = QString(), const QString& PrjID = kProject)
    {
        // Only the frame's parameters are written here. Loading the object is left to the test,
        // which can thus also set up links to a database or project that does not exist.
        TKClass_SObjectFrameParams* params = Frame.FrameParams();
        params->SetConnectionType(Type);
        params->ProjectParams()->SetPrjID(PrjID);
        params->ProjectParams()->SetPrjDatabaseName(Database);
        params->SetLocationID(LocationID);
        params->SetINVID(INVID);
    }
    static QString ShortName(TKClass_SObjectFrame& Frame)
    {
        // An empty result can mean that no object is loaded or that its name is empty; a test that
        // must tell them apart has to look at the frame itself.
        const TKClass_LoadedKolvexObject* loaded = Frame.GetFirstFrameObject();
        return loaded && loaded->LoadedObject() ? loaded->LoadedObject()->GENDATA_GetFieldContent(u"SHORTNAME"_s)
                                                : QString();
    }
    TKOwned<TKClass_Graphic> SaveAndOpen(TKClass_Graphic& Graphic)
    {
        // The file name depends only on the kind of graphic, so a second save of the same kind in
        // one test goes to the same path.
        const QString path = Folder.filePath(Graphic.IsLayout() ? u"frame.KLO"_s : u"frame.KGF"_s);
        Graphic.SaveToFile(path);
        // The file is read into a new graphic owned by the caller, so what it contains comes from
        // the file and not from the graphic that was saved.
        TKOwned<TKClass_Graphic> opened = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        opened->LoadFromFileExt(path, &Sink);
        return opened;
    }
    // A node of the object manager under the query through which it was found.
    TRecordingGraphicDataNode Node(TKGraphicDataNodeKind Kind, qint32 LocationID = 0, const QString& INVID = QString())
    {
        TRecordingGraphicDataNode node;
        node.Kind = Kind;
        node.Database = Db;
        // A database node stands above the projects and gets neither parameters nor project; every
        // other kind gets both. The pointers are borrowed from the fixture, so a node must not
        // outlive it.
        node.ProjectParams = Kind == kgdnk_Database ? nullptr : NodeParams.get();
        node.Project = Kind == kgdnk_Database ? nullptr : Project;
        node.LocationID = LocationID;
        node.INVID = INVID;
        node.SingleQuery = NodeQuery.get();
        return node;
    }

    // The objects of the project: number, short name and ground level (ZCOORDB; empty for
    // none). A derived fixture may change the list before SetUp.
    struct TFixtureObject {
        qint32 LocationID = 0;
        QString Name;
        QString Elevation;
    };
    QList<TFixtureObject> FixtureObjects = {{7, u"B 7"_s, QString()}, {8, u"B 8"_s, QString()}};

    // Declared before the other members and therefore destroyed after them, so the files are
    // deleted only when the objects that may use them are gone.
    QTemporaryDir Folder;
    TKRecordingInteraction Interaction;
    RecordingGraphicSink Sink;
    TKOwned<TKClass_KolvexApplication> Root;
    TKOwned<TKClass_ObjectTypeDefinitions> System;
    IKolvexObjectTypeDefinitions* PreviousSystem = nullptr;
    // Db and Project are borrowed from the program's database list and are set by PrepareDatabase;
    // they must not be used once TearDown has begun.
    TPJO_Database* Db = nullptr;
    TKClass_DatabaseProject* Project = nullptr;
    // Created with the fixture object itself, before SetUp, and therefore independent of the
    // database.
    TKOwned<TKClass_ProjectParams> NodeParams = Params();
    // The lambda is called on the spot, so the query already has its name when the member is
    // initialized.
    TKOwned<TKClass_KQSingleQuery> NodeQuery = [] {
        TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
        query->SetQueryName(u"All boreholes"_s);
        return query;
    }();
};

} // namespace FrameDatabase_fixture
