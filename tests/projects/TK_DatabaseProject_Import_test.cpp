#include "projects/TK_DatabaseProject.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "tests/projects/ObjectImport_fixture.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Import_test {
namespace {

class ImportTest : public ObjectImportFixture, public ::testing::WithParamInterface<KDOTestBackend> {
protected:
    TStringList Files(const QStringList& names)
    {
        TStringList list;
        for (const QString& name : names)
            list.Add(name.startsWith(u'/') ? name : FDir.filePath(name));
        return list;
    }
    void ImportSEP(const TStringList& files)
    {
        Importer().OBJECT_ImportSEP(files, u"TESTIMP"_s, Filter(), 3, u"X0"_s, u"Y0"_s, true);
    }
    void ImportCatalogues(const TStringList& files)
    {
        Importer().OBJECT_ImportSEPKat(files, u"TESTIMP"_s, Filter(), 3, u"X0"_s, u"Y0"_s, true);
    }
    TSVO_SEPFltr& Filter()
    {
        if (!FFilter)
            FFilter.reset(static_cast<TSVO_SEPFltr*>(TSVO_SEPFltr::StaticClass().AllocateInstance()));
        return *FFilter;
    }
    QStringList StoredShortNames() const
    {
        QStringList names;
        for (const auto& object : const_cast<ImportTest*>(this)->Importer().Stored)
            names.append(object->GENDATA_GetFieldContent(u"SHORTNAME"_s));
        return names;
    }
    TKOwned<TSVO_SEPFltr> FFilter;
};

TEST_P(ImportTest, AnEmptyListStartsAndStopsTheProgressAndImportsNothing)
{
    Importer().OBJECT_ImportGEF(TStringList(), u"TESTIMP"_s);
    ImportCatalogues(TStringList());
    EXPECT_EQ(FInteraction.Captions, (QStringList{u"SEP import"_s, u"SEP import"_s}));
    EXPECT_EQ(FInteraction.Stops, 2);
    EXPECT_EQ(FInteraction.UsageCnt, 0);
    EXPECT_TRUE(Importer().Stored.empty());
    EXPECT_TRUE(FReaders.GEFFiles.isEmpty());
}

// One new object of the type per file in list order, stored under the file name; the reader
// gets the file's lines and the filter arguments as given.
TEST_P(ImportTest, EachFileBecomesOneObjectInListOrder)
{
    const TStringList files = Files({WriteFile(u"a.gef"_s, "GEF-A\r\n#XYID= 31000,1,2\r\n"),
                                     WriteFile(u"b.gef"_s, "GEF-B\n")});
    Importer().OBJECT_ImportGEF(files, u"TESTIMP"_s);
    EXPECT_EQ(FReaders.GEFFiles, (QList<QStringList>{{u"GEF-A"_s, u"#XYID= 31000,1,2"_s}, {u"GEF-B"_s}}));
    EXPECT_EQ(Importer().StoredNames, files.ToQStringList());
    EXPECT_EQ(StoredShortNames(), (QStringList{u"GEF-A"_s, u"GEF-B"_s}));
    for (const auto& object : Importer().Stored) {
        EXPECT_EQ(object->GetObjectDescriptor(), u"TESTIMP"_s);
        EXPECT_EQ(object->ParentProject, &Project());
    }
    EXPECT_EQ(FInteraction.Texts, files.ToQStringList());
    EXPECT_EQ(FInteraction.Stops, 1);

    ImportSEP(Files({WriteFile(u"c.sep"_s, "SEP-C\n")}));
    ASSERT_EQ(FReaders.SEPArgs.size(), 1);
    EXPECT_TRUE(FReaders.SEPArgs.at(0).WithOEM);
    EXPECT_EQ(FReaders.SEPArgs.at(0).SaveX, u"X0"_s);
    EXPECT_EQ(FReaders.SEPArgs.at(0).SaveY, u"Y0"_s);
    EXPECT_EQ(FReaders.SEPArgs.at(0).Meridian, 3);
}

// A damaged file ends the import with 2074 naming it: the files before stay imported, the
// files after are not read. Cancelling stops before the next file.
TEST_P(ImportTest, ADamagedFileEndsTheImportAndCancelStopsIt)
{
    for (const bool gef : {true, false}) {
        SCOPED_TRACE(gef);
        Importer().Stored.clear();
        Importer().StoredNames.clear();
        const TStringList files = Files({WriteFile(u"1.txt"_s, "ONE\n"), WriteFile(u"2.txt"_s, "damaged\n"),
                                         WriteFile(u"3.txt"_s, "THREE\n")});
        const QStringList lines = ErrorLines([&] {
            if (gef)
                Importer().OBJECT_ImportGEF(files, u"TESTIMP"_s);
            else
                ImportSEP(files);
        });
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), u"The SEP-file %1 format is damaged."_s.arg(files.Strings(1)));
        EXPECT_EQ(StoredShortNames(), QStringList{u"ONE"_s});
        EXPECT_EQ(FInteraction.UsageCnt, 0);
    }
    EXPECT_EQ(FReaders.GEFFiles.size(), 2);

    Importer().Stored.clear();
    FInteraction.Steps = 0;
    FInteraction.CancelAtStep = 2;
    Importer().OBJECT_ImportGEF(Files({WriteFile(u"4.txt"_s, "FOUR\n"), WriteFile(u"5.txt"_s, "FIVE\n")}),
                                u"TESTIMP"_s);
    EXPECT_EQ(StoredShortNames(), QStringList{u"FOUR"_s});
}

// Three objects give three SEP imports of one temporary file, which holds the head and part
// lines of one object each time and is gone afterwards.
TEST_P(ImportTest, ACatalogueOfThreeObjectsGivesThreeSEPImports)
{
    const QStringList before = TemporaryFiles();
    ImportCatalogues(Files({WriteFile(u"cat.txt"_s, "B1 one\r\n0001HY a\r\n0001GE b\r\nB2 two\r\n0002SE c\r\n"
                                                    "B3 three\r\n0003BV d\r\nT trailing\r\n")}));
    ASSERT_EQ(Importer().SEPCalls.size(), 3);
    const QString temporary = Importer().SEPCalls.at(0).Files.value(0);
    EXPECT_TRUE(temporary.endsWith(u".sep"_s)) << temporary.toStdString();
    QList<QByteArray> contents;
    for (const auto& call : Importer().SEPCalls) {
        EXPECT_EQ(call.Files, QStringList{temporary});
        contents.append(call.Contents.value(0));
    }
    EXPECT_EQ(contents, (QList<QByteArray>{"B1 one\r\n0001HY a\r\n0001GE b\r\n", "B2 two\r\n0002SE c\r\n",
                                           "B3 three\r\n0003BV d\r\n"}));
    EXPECT_EQ(StoredShortNames(), (QStringList{u"B1 one"_s, u"B2 two"_s, u"B3 three"_s}));
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_EQ(TemporaryFiles(), before);
}

// The temporary file goes also when a single import fails, whose error passes through; a
// catalogue that cannot be opened raises 1686.
TEST_P(ImportTest, TheTemporaryFileGoesOnFailures)
{
    const QStringList before = TemporaryFiles();
    Importer().FailStoreAt = 2;
    const QStringList failed = ErrorLines([&] {
        ImportCatalogues(Files({WriteFile(u"cat.txt"_s, "B1\n0001HY\nB2\n0002HY\nB3\n0003HY\n")}));
    });
    EXPECT_EQ(failed, QStringList{u"The project is write protected."_s});
    EXPECT_EQ(Importer().SEPCalls.size(), 2);
    EXPECT_EQ(TemporaryFiles(), before);

    const QString missing = FDir.filePath(u"missing.txt"_s);
    EXPECT_EQ(ErrorLines([&] { ImportCatalogues(Files({missing})); }).value(0),
              u"Unable to open file %1."_s.arg(missing));
    EXPECT_EQ(TemporaryFiles(), before);
    EXPECT_EQ(FInteraction.UsageCnt, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ImportTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Import_test
