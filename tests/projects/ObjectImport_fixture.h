#pragma once

#include "projects/KolvexObjectExchangeServices.h"
#include "projects/TK_KolvexObject.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <vector>

class TKClass_ObjectTypeDefinitions;
class TKClass_TableStructure;

// A recording project that also watches the imports: the SEP import of each file list (with
// the bytes of its files as they were at the call) and the step that stores a read object,
// which keeps a copy of the object and, with StoreInDatabase, first writes it as the project
// does.
class TImportRecordingProject : public TRecordingProject {
    TK_DECLARE_CLASS(TImportRecordingProject, TRecordingProject)
public:
    struct TSEPCall {
        QStringList Files;
        QList<QByteArray> Contents;
    };
    QList<TSEPCall> SEPCalls;
    // The stored objects and the names they were stored under, in order.
    std::vector<TKOwned<TKClass_KolvexObject>> Stored;
    QStringList StoredNames;
    // The store step raises this error at the stored object of this number (1 the first).
    int FailStoreAt = 0;
    bool StoreInDatabase = false;

    void OBJECT_ImportSEP(const TStringList& AFileList, const QString& TheLTPDesc, const TSVO_SEPFltr& ImpFltr,
                          qint32 Meridian, const QString& SaveX, const QString& SaveY, bool WithOEM) override;

protected:
    TImportRecordingProject() = default;
    void IMPORT_StoreFileObject(TKClass_KolvexObject& KolvexObject, const QString& FileName) override;
    void IMPORT_StoreTKPlotObject(TKClass_KolvexObject& KolvexObject) override;
    void IMPORT_StoreGeneralDataObject(TKClass_KolvexObject& KolvexObject, const QString& Name) override;
    void Keep(TKClass_KolvexObject& KolvexObject, const QString& Name);
};

// Readers of single files that note what they were given; the general data "SHORTNAME" of the
// object becomes the first line; a file whose first line is "damaged" fails, one whose first
// line is "unreadable" raises.
class TFakeFileReaders final : public IKolvexObjectFileReaders {
public:
    struct TSEPArgs {
        bool WithOEM = false;
        QString SaveY;
        QString SaveX;
        qint32 Meridian = 0;
    };
    QList<QStringList> GEFFiles;
    QList<QStringList> SEPFiles;
    QList<TSEPArgs> SEPArgs;
    bool IMPORT_ReadGEF(TKClass_KolvexObject& Object, const TStringList& Lines) override;
    qint32 IMPORT_ReadSEP1(TKClass_KolvexObject& Object, const TStringList& Lines, const TSVO_SEPFltr& ImpFltr,
                           qint32 Meridian, const QString& SaveX, const QString& SaveY, bool WithOEM) override;
};

// Helpers for object types of test fixtures: a structure of the type's prototype (depth-numbered
// with that flag bit) followed by text fields of length 80.
TKClass_TableStructure* AddImportTestTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                           quint16 tableType, quint32 flags, const QStringList& fields,
                                           const QString& investigationType = QStringLiteral("BRG"));

// The project database of DatabaseProjectFixture with the object type TESTIMP (general data
// IGD: SHORTNAME, LONGNAME) registered, an import-recording project, the fake readers installed
// and a temporary folder for files.
class ObjectImportFixture : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;
    // Types added to the registered ones; the default adds none.
    virtual void BuildTypes(TKClass_ObjectTypeDefinitions& definitions, QStringList& types);

    TImportRecordingProject& Importer() { return static_cast<TImportRecordingProject&>(Project()); }
    // Writes the bytes to the file of the temporary folder and returns its path.
    QString WriteFile(const QString& name, const QByteArray& bytes);
    // The files of the system's temporary folder whose names begin with "KOL".
    static QStringList TemporaryFiles();

    QTemporaryDir FDir;
    TFakeFileReaders FReaders;
    IKolvexObjectFileReaders* FPreviousReaders = nullptr;
};
