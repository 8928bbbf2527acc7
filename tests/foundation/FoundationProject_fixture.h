#pragma once

#include "config/TK_ObjectTypeDefinitions.h"
#include "projects/TK_KolvexObject.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QString>

#include <functional>

class TKClass_Pendra_Config;

// The link's object types in a SQLite project database with the projects PRJ001 (the open
// one) and PRJ002: ground models K1GRGRM, actions K1GRACTN, basic runs K1GRANLY and
// post-processing runs K1GRPANL, each with its class-data table of the same name and the
// options table K1GROOPT (OBJECTGUID, PARENTGUID, OBJECTOPT, ANTYPEGUID, RESOBJNAME and the
// coordinate LATITUDE); basic runs
// also have the data-sequence register K1GRSREG and values K1GRSDAT, post-processing runs
// the relation table K1PCAREL (CONSANGUID, ANTYPEGUID). The global
// configuration holds the catalogue of BuildAnalysesCatalogue, and the link's services are
// installed.
class FoundationProjectTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // A new object of the type as the object editor makes it: created, then prepared as new.
    TKOwned<TKClass_KolvexObject> Create(const QString& type, int locID, const QString& prjID = QStringLiteral("PRJ001"));
    // An object of the type and number of the project, not loaded.
    TKOwned<TKClass_KolvexObject> NewObject(const QString& type, int locID, const QString& prjID = QStringLiteral("PRJ001"));
    // Saves a stored object of the type: register row, the options row with the class data's
    // GUID and the kind (1 generator, 2 result), and the class data that Fill set up.
    // Returns the class data's GUID.
    QString AddStored(const QString& type, int locID, const QString& name, int kind,
                      const std::function<void(TK_Kolvex&)>& Fill, const QString& prjID = QStringLiteral("PRJ001"));
    static TK_Kolvex* ClassData(const TKClass_KolvexObject& object);
    static TKClass_Pendra_Config& Config();

    TKOwned<TKClass_ObjectTypeDefinitions> Definitions;
};
