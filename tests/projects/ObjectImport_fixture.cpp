/*
 * Gives import tests a project that records what it is asked to import and store, and file readers
 * that need no real format. SetUp registers TESTIMP and the types of BuildTypes in the test
 * database, puts the recording project in place and installs the fake readers. The readers note
 * the lines they get and put the first one into SHORTNAME; the three store steps all end in Keep,
 * which holds copies and names in order and can raise an error at a chosen object. TearDown puts
 * the former readers back.
 */
#include "tests/projects/ObjectImport_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "projects/KolvexObjectStart.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "db/project/TK_ProjectParams.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

void TImportRecordingProject::OBJECT_ImportSEP(const TStringList& AFileList, const QString& TheLTPDesc,
                                               const TSVO_SEPFltr& ImpFltr, qint32 Meridian, const QString& SaveX,
                                               const QString& SaveY, bool WithOEM)
{
    TSEPCall call;
    for (qsizetype i = 0; i < AFileList.Count(); ++i) {
        call.Files.append(AFileList.Strings(i));
        // The bytes are read before the base import runs, so the record holds even if a file is
        // changed or removed later. A file that cannot be opened is noted as "<missing>", which
        // keeps it apart from an empty one.
        QFile file(AFileList.Strings(i));
        call.Contents.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>"));
    }
    SEPCalls.append(call);
    TRecordingProject::OBJECT_ImportSEP(AFileList, TheLTPDesc, ImpFltr, Meridian, SaveX, SaveY, WithOEM);
}

void TImportRecordingProject::IMPORT_StoreFileObject(TKClass_KolvexObject& KolvexObject, const QString& FileName)
{
    // The database write comes first: if it raises, nothing is kept, and when Keep raises through
    // FailStoreAt, the base step has already run.
    if (StoreInDatabase)
        TRecordingProject::IMPORT_StoreFileObject(KolvexObject, FileName);
    Keep(KolvexObject, FileName);
}

void TImportRecordingProject::IMPORT_StoreTKPlotObject(TKClass_KolvexObject& KolvexObject)
{
    if (StoreInDatabase)
        TRecordingProject::IMPORT_StoreTKPlotObject(KolvexObject);
    Keep(KolvexObject, KolvexObject.GENDATA_GetLongName());
}

void TImportRecordingProject::IMPORT_StoreGeneralDataObject(TKClass_KolvexObject& KolvexObject, const QString& Name)
{
    if (StoreInDatabase)
        TRecordingProject::IMPORT_StoreGeneralDataObject(KolvexObject, Name);
    Keep(KolvexObject, Name);
}

void TImportRecordingProject::Keep(TKClass_KolvexObject& KolvexObject, const QString& Name)
{
    // With FailStoreAt 3 and two objects stored, 2 + 1 matches and the third store raises. Nothing
    // is appended then, so a further store raises again; 0 turns the check off.
    if (FailStoreAt > 0 && qsizetype(Stored.size()) + 1 == FailStoreAt)
        throw EKolvexError::CreateStr(u"The project is write protected."_s);
    TKOwned<TKClass_KolvexObject> copy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    copy->AssignClass(&KolvexObject);
    copy->ParentProject = KolvexObject.ParentProject;
    Stored.push_back(std::move(copy));
    StoredNames.append(Name);
}

bool TFakeFileReaders::IMPORT_ReadGEF(TKClass_KolvexObject& Object, const TStringList& Lines)
{
    // Noted before the checks, so damaged and unreadable files appear in GEFFiles as well. An
    // empty file passes both checks and gives an empty SHORTNAME.
    GEFFiles.append(Lines.ToQStringList());
    if (Lines.Count() > 0 && Lines.Strings(0) == u"damaged"_s)
        return true;
    if (Lines.Count() > 0 && Lines.Strings(0) == u"unreadable"_s)
        throw EKolvexError::CreateStr(u"The reader found no head line."_s);
    Object.GENDATA_SetFieldContent(u"SHORTNAME"_s, Lines.Count() > 0 ? Lines.Strings(0) : QString(), true, false);
    return false;
}

qint32 TFakeFileReaders::IMPORT_ReadSEP1(TKClass_KolvexObject& Object, const TStringList& Lines,
                                         const TSVO_SEPFltr& ImpFltr, qint32 Meridian, const QString& SaveX,
                                         const QString& SaveY, bool WithOEM)
{
    Q_UNUSED(ImpFltr);
    SEPFiles.append(Lines.ToQStringList());
    // The values follow the member order of TSEPArgs, not the parameter order: SaveY stands before
    // SaveX, and since both are QString a swap would still compile.
    SEPArgs.append({WithOEM, SaveY, SaveX, Meridian});
    if (Lines.Count() > 0 && Lines.Strings(0) == u"damaged"_s)
        return 2;
    if (Lines.Count() > 0 && Lines.Strings(0) == u"unreadable"_s)
        throw EKolvexError::CreateStr(u"The reader found no head line."_s);
    Object.GENDATA_SetFieldContent(u"SHORTNAME"_s, Lines.Count() > 0 ? Lines.Strings(0) : QString(), true, false);
    return 0;
}

TKClass_TableStructure* AddImportTestTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                           quint16 tableType, quint32 flags, const QStringList& fields,
                                           const QString& investigationType)
{
    using D = TKClass_TableDescription;
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor.toLower());
    description->SetTab_Type(tableType);
    description->SetTab_Opt(flags);
    description->SetTab_InvestigationType(investigationType);
    const QString prototype = TableTypePrototype(tableType, (flags & (1u << D::OptDepthNumb)) != 0);
    // The prototype's fields go in first, so the caller's fields are numbered after them; without
    // a prototype they start at 1.
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    TKClass_FieldDefs* defs = structure->FieldDefs();
    for (const QString& name : fields)
        defs->AddField(name, u"C"_s, 80, 0, quint16(defs->Count() + 1), 0, name.toLower());
    return structure;
}

void ObjectImportFixture::RegisterClasses()
{
    DatabaseProjectFixture::RegisterClasses();
    RegisterKolvexObjectClasses();
    RegisterModelClass<TImportRecordingProject>(64012);
}

void ObjectImportFixture::BuildTypes(TKClass_ObjectTypeDefinitions& definitions, QStringList& types)
{
    Q_UNUSED(definitions);
    Q_UNUSED(types);
}

void ObjectImportFixture::SetUp()
{
    DatabaseProjectFixture::SetUp();
    // A skip or fatal failure in the base set-up only ends that function, so it is tested here
    // before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(FDir.isValid());
    TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    AddImportTestTable(*definitions, u"IGD"_s, 1, 1u << TKClass_TableDescription::OptMainTab,
                       {u"SHORTNAME"_s, u"LONGNAME"_s});
    definitions->AppendObjectType({u"TESTIMP"_s, u"Import borehole"_s, 0, {u"IGD"_s}});
    QStringList types{u"TESTIMP"_s};
    // BuildTypes has to append each new type's name to types as well as define it, since the loop
    // below registers just the names in that list.
    BuildTypes(*definitions, types);
    definitions->CheckObjectTypeStructures();
    for (const QString& type : types) {
        ASSERT_EQ(Db().LOCTYPE_Register(type, definitions.get(), false), 1) << type.toStdString();
        Db().TABLES_CheckObjectTypeLOCTables(type);
    }
    // The same project, watched by the import-recording class.
    TKOwned<TImportRecordingProject> importer = TK_Kolvex::CreateRoot<TImportRecordingProject>();
    importer->ProjectParams()->SetPrjID(u"PRJ001"_s);
    importer->ProjectParams()->SetPrjName(u"Test"_s);
    importer->SetDatabase(&Db());
    FProjectObject.reset(importer.release());
    FPreviousReaders = InstallKolvexObjectFileReaders(&FReaders);
    FInteraction.Captions.clear();
    FInteraction.Texts.clear();
    FInteraction.Stops = 0;
}

void ObjectImportFixture::TearDown()
{
    // FReaders is a member of the fixture, so its address must not stay installed once the fixture
    // is gone.
    InstallKolvexObjectFileReaders(FPreviousReaders);
    DatabaseProjectFixture::TearDown();
}

QString ObjectImportFixture::WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = FDir.filePath(name);
    QFile file(path);
    // EXPECT is used because ASSERT needs a function returning void. The destructor of QFile
    // closes the file on return, so the bytes are flushed before the caller opens the path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QStringList ObjectImportFixture::TemporaryFiles()
{
    // QDir matches name filters without regard to case by default, and the list holds bare names,
    // not paths.
    return QDir(EFO_GetTempPath()).entryList({u"KOL*"_s}, QDir::Files);
}
