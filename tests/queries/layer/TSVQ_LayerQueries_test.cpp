/*
 * Checks the registry that finds layer query files, loads each one once and shares the loaded
 * object, and that also serves syntax checks, location variables and geothermal legends. The
 * fixture builds a program folder in a temporary directory and redirects the user's settings
 * there, so that reading and writing the search path leaves the real settings alone. A registry
 * reads its search path when it is created; tests therefore store folders first and call Fresh
 * afterwards. Loaded queries belong to the registry, and their pointers are valid until they are
 * unloaded or the registry goes.
 */
#include "queries/layer/TSVQ_LayerQueries.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_RangeLegendItem.h"
#include "queries/layer/TK_RangeLegendItems.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/queries/layer/LayerQueryEngine_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TSVQ_LayerQueries_test {
namespace {

const QString kKey = u"ChildWindows\\KLQEDIT"_s;
const QString kSection = u"SearchPath"_s;

// A program folder with its query definition folder and system library, the user's registry in
// a folder of its own, and a registry created anew by Fresh().
class LayerQueriesTest : public LayerQueryEngineFixture {
protected:
    void SetUp() override
    {
        LayerQueryEngineFixture::SetUp();
        ASSERT_TRUE(FDir.isValid());
        // The old value has to be read before it is overwritten below, since TearDown puts it back
        // for the tests that follow.
        FPreviousConfigHome = qgetenv("XDG_CONFIG_HOME");
        QDir root(FDir.path());
        ASSERT_TRUE(root.mkpath(u"settings"_s));
        ASSERT_TRUE(root.mkpath(u"QUERYDEF"_s));
        ASSERT_TRUE(root.mkpath(u"SYSLIB"_s));
        // From here on the user's registry is kept below the temporary folder. This has to happen
        // before the program configuration is created and before a search path is read or written.
        qputenv("XDG_CONFIG_HOME", root.filePath(u"settings"_s).toLocal8Bit());
        QFile ini(root.filePath(u"KOLVEX.INI"_s));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[System]\r\nProgramData=" + (FDir.path() + u'/').toUtf8() + "\r\nSysPath=" +
                  root.filePath(u"SYSLIB/"_s).toUtf8() + "\r\n");
        ini.close();
        CreateProgramConfig(FDir.path());
        // The trailing slash is part of the expected value: the search path is compared as plain
        // text, and the registry lists the system folder with its delimiter.
        System = QDir(FDir.path()).filePath(u"QUERYDEF/"_s);
    }
    void TearDown() override
    {
        // The registries go before the program configuration they were created under, so the
        // clean-up runs in the opposite order to the set-up.
        Registry.reset();
        FreeKolvexLayerQueries();
        FreeProgramConfig();
        // A variable that was not set reads as empty. It is removed again in that case instead of
        // being left behind with an empty value.
        if (FPreviousConfigHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", FPreviousConfigHome);
        LayerQueryEngineFixture::TearDown();
    }

    // Replaces the registry of the test, which destroys the previous one together with its loaded
    // queries. References and query pointers taken from the earlier registry are invalid after
    // this call.
    TSVQ_LayerQueries& Fresh()
    {
        Registry = std::make_unique<TSVQ_LayerQueries>();
        return *Registry;
    }
    // A folder below the temporary folder (made when missing).
    QString Folder(const QString& Relative) const
    {
        QDir(FDir.path()).mkpath(Relative);
        return QDir(FDir.path()).filePath(Relative);
    }
    // Saves the query as Folder/Name.
    static QString Save(TKClass_SVQ_LayerQuery& Query, const QString& Folder, const QString& Name)
    {
        // Writing over an existing name replaces that file, which the cache test uses to change a
        // file behind the registry's back. The returned path is built the same way as the ones the
        // tests expect.
        const QString file = QDir(Folder).filePath(Name);
        Query.SaveKolvexClassToFile(file);
        return file;
    }
    // Reads the stored lines directly and not through a registry, so the tests see what was really
    // written.
    static QStringList Registered()
    {
        TStringList list;
        ReadSystemRegistrySection(kKey, kSection, list);
        QStringList lines;
        for (qsizetype i = 0; i < list.Count(); ++i)
            lines.append(list.Strings(i));
        return lines;
    }
    // Puts lines into the user's settings as an earlier program run would have left them. A
    // registry that already exists does not pick them up.
    static void Register(const QStringList& Lines)
    {
        TStringList list;
        for (const QString& line : Lines)
            list.Add(line);
        WriteSystemRegistrySection(kKey, kSection, list);
    }
    // Turns the outcome of a load into a number for comparison: 0 for success, the error number of
    // a failure, and 1 for a failure that carries no number, which could otherwise be mistaken for
    // success.
    static quint16 LoadError(TSVQ_LayerQueries& Registry, const QString& File)
    {
        try {
            Registry.LoadLayerQuery(File);
        } catch (const EKolvexError& e) {
            return e.KDError() == 0 ? 1 : e.KDError();
        } catch (const std::exception&) {
            return 1;
        }
        return 0;
    }

    // The folder is deleted with the fixture object, which happens after TearDown has freed
    // everything that uses files in it.
    QTemporaryDir FDir;
    QString System;
    std::unique_ptr<TSVQ_LayerQueries> Registry;

private:
    QByteArray FPreviousConfigHome;
};

// Drops a single delimiter at the end and leaves other paths unchanged.
QString withoutSlash(QString Folder)
{
    if (Folder.endsWith(u'/'))
        Folder.chop(1);
    return Folder;
}

// ---- Search path ----

TEST_F(LayerQueriesTest, TheSearchPathIsTheSystemFolderAndTheUsersFoldersUpToTheFirstGap)
{
    // Without values: the system folder alone.
    EXPECT_EQ(Fresh().SearchFolders, System);
    EXPECT_EQ(TSVQ_LayerQueries::GetSystemFolder(), System);
    EXPECT_TRUE(Registry->DoNewSearch);

    // Reading stops at the empty P2, so P3 is not taken although it has a value.
    Register({u"P0=/data/a"_s, u"P1=/data/b"_s, u"P2="_s, u"P3=/data/d"_s});
    EXPECT_EQ(Fresh().SearchFolders, System + u";/data/a;/data/b"_s);
}

TEST_F(LayerQueriesTest, SettingThePathWritesTheUsersFoldersOnly)
{
    TSVQ_LayerQueries& registry = Fresh();
    // Cleared by hand, because a new registry starts with this flag set and the check below would
    // prove nothing.
    registry.DoNewSearch = false;
    // Empty and blank entries are left out before numbering, so /data/b is stored as P1. Stored
    // with a gap, it would be lost at the next start, where reading ends at the first empty value.
    registry.SetSearchPath({System, u"/data/a"_s, QString(), u"  "_s, u"/data/b"_s});
    EXPECT_EQ(registry.SearchFolders, System + u";/data/a;/data/b"_s);
    // The system folder is not written to the user's settings. It is put in front again whenever
    // the path is read.
    EXPECT_EQ(Registered(), (QStringList{u"P0=/data/a"_s, u"P1=/data/b"_s}));
    EXPECT_TRUE(registry.DoNewSearch);
    // The next start reads every folder, also those after an empty entry.
    EXPECT_EQ(Fresh().SearchFolders, System + u";/data/a;/data/b"_s);

    // The system folder is recognised without its delimiter and in other letter case.
    Registry->SetSearchPath({withoutSlash(System).toUpper(), u"/data/c"_s});
    // If the other spelling were not recognised, the system folder would be stored as P0 and
    // /data/c would move to P1.
    EXPECT_EQ(Registered(), QStringList{u"P0=/data/c"_s});
}

TEST_F(LayerQueriesTest, AddingAFolderAlreadyInThePathChangesNothing)
{
    Register({u"P0=/data/Projekte"_s});
    TSVQ_LayerQueries& registry = Fresh();
    registry.DoNewSearch = false;
    // The comparison ignores letter case, but the spelling already stored is the one that stays.
    registry.AddSearchPath(u"/DATA/projekte"_s);
    EXPECT_EQ(registry.SearchFolders, System + u";/data/Projekte"_s);
    EXPECT_FALSE(registry.DoNewSearch);
    EXPECT_EQ(Registered(), QStringList{u"P0=/data/Projekte"_s});

    registry.AddSearchPath(u"/data/neu"_s);
    EXPECT_EQ(registry.SearchFolders, System + u";/data/Projekte;/data/neu"_s);
    EXPECT_EQ(Registered(), (QStringList{u"P0=/data/Projekte"_s, u"P1=/data/neu"_s}));
    // Only a real change of the path asks for a new search.
    EXPECT_TRUE(registry.DoNewSearch);
}

// ---- Files and selection texts ----

TEST_F(LayerQueriesTest, TheFilesOfEveryFolderAreListedOnceEach)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = NewQuery();
    const QString a = Folder(u"a"_s);
    const QString b = Folder(u"b"_s);
    Save(*query, a, u"Boden.KLQ"_s);
    Save(*query, b, u"Boden.KLQ"_s);
    Save(*query, b, u"kies.klq"_s);
    // The content is a valid query, so it is the file extension alone that keeps this one out of
    // the listing. The lower-case "kies.klq" above is listed.
    Save(*query, b, u"notes.txt"_s);
    Save(*query, System, u"System.KLQ"_s);

    TSVQ_LayerQueries& registry = Fresh();
    // Folder a is named twice, but its files must appear once.
    registry.SetSearchPath({System, a, b, a});
    const QStringList files = registry.GetFileNames();
    // Sorted by full path: the system folder "QUERYDEF" before "a" and "b".
    EXPECT_EQ(files, (QStringList{System + u"System.KLQ"_s, a + u"/Boden.KLQ"_s, b + u"/Boden.KLQ"_s,
                                  b + u"/kies.klq"_s}));

    // Each listing searches again.
    Save(*query, a, u"Neu.KLQ"_s);
    // The file saved since the last listing is found without any change of the path: four files
    // before, five now.
    EXPECT_EQ(registry.GetLayerQueries().size(), 5);

    TStringList list;
    // This method adds to the list it is given, so an entry already there has to survive.
    list.Add(u"kept"_s);
    // The number in brackets is the position in the complete sorted listing and not in the folder.
    // It tells the two files named Boden apart, and it shifts: the new file Neu takes position 2
    // and moves the second Boden to 3.
    registry.GetLayerQueriesList(list);
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.Strings(i));
    EXPECT_EQ(texts, (QStringList{u"kept"_s, u"System [0]"_s, u"Boden [1]"_s, u"Neu [2]"_s, u"Boden [3]"_s,
                                  u"kies [4]"_s}));

    // The last pair of brackets decides and the name in front is not compared: "x [2] Neu [1]"
    // yields file 1, which is Boden in folder a. A missing, negative, non-numeric or too large
    // index gives an empty name; with five files, 5 is already too large.
    const struct {
        QString Text;
        QString File;
    } rows[] = {
        {u"Boden [3]"_s, b + u"/Boden.KLQ"_s},
        {u"x [2] Neu [1]"_s, a + u"/Boden.KLQ"_s},
        {u"Boden"_s, QString()},
        {u"Boden [5]"_s, QString()},
        {u"Boden [-1]"_s, QString()},
        {u"Boden [x]"_s, QString()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(registry.GetIndexFileName(row.Text), row.File) << row.Text.toStdString();
}

TEST_F(LayerQueriesTest, ASelectionTextWithIndexTwelvePicksTheThirteenthFile)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = NewQuery();
    AddClassification(*query, 4, u"0"_s)->SetOperationName(u"Alles"_s);
    const QString folder = Folder(u"many"_s);
    // Two digits with a leading zero make the order by name equal to the order by number, so the
    // file Q12 really stands at position 12.
    for (int i = 0; i < 14; ++i)
        Save(*query, folder, u"Q%1.KLQ"_s.arg(i, 2, 10, QLatin1Char('0')));
    TSVQ_LayerQueries& registry = Fresh();
    registry.SetSearchPath({System, folder});
    // The selection text is looked up in the list from the last search, so a search has to come
    // first.
    registry.GetFileNames();
    // With a two-digit index the whole number in the brackets has to be read; taking one digit
    // would pick file 1 or 2.
    EXPECT_EQ(registry.GetIndexFileName(u"Q12 [12]"_s), folder + u"/Q12.KLQ"_s);

    TStringList operations;
    operations.Add(u"old"_s);
    // Unlike the list of queries, the list of operations is emptied before it is filled, so "old"
    // is gone and the count is 1.
    registry.GetOperations(u"Q12 [12]"_s, klqo_class, operations, qlcb_all);
    ASSERT_EQ(operations.Count(), 1);
    EXPECT_EQ(operations.Strings(0), u"Alles [4]"_s);
    // Nothing selected: the list is emptied and nothing is loaded.
    registry.GetOperations(u"Q12 [14]"_s, klqo_class, operations, qlcb_all);
    EXPECT_EQ(operations.Count(), 0);
    // The one query comes from the first call. Index 14 lies just past the last file, 13, and did
    // not add another.
    EXPECT_EQ(registry.QueryCount(), 1);
}

TEST_F(LayerQueriesTest, AFolderThatCannotBeSearchedRaisesWithThePath)
{
    TSVQ_LayerQueries& registry = Fresh();
    const QString locked = Folder(u"locked"_s);
    TKOwned<TKClass_SVQ_LayerQuery> query = NewQuery();
    Save(*query, locked, u"A.KLQ"_s);
    // Takes away the right to read and to enter the folder, after the file has been put into it.
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    // Finds out whether the lock has any effect for the account running the test, since that
    // decides which outcome can be expected.
    const bool readable = QDir(locked).entryList(QDir::Files).size() > 0;
    registry.SetSearchPath({System, locked});
    if (!readable) {
        // As root every folder can be read; the listing is then complete.
        try {
            registry.GetFileNames();
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 4401);
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(locked));
            EXPECT_TRUE(registry.FileNames().isEmpty());
        }
    } else {
        EXPECT_EQ(registry.GetFileNames(), QStringList{locked + u"/A.KLQ"_s});
    }
    // The rights have to come back, or the temporary folder could not be cleared away at the end.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// ---- Cache ----

TEST_F(LayerQueriesTest, AFileIsLoadedOnceAndSharedUntilItIsUnloaded)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = NewQuery();
    // The text serves as a mark of which state of the file an object was read from: ERST for the
    // first save, ZWEIT for the second.
    query->SetSignDesc(u"ERST"_s);
    const QString folder = Folder(u"shared"_s);
    const QString file = Save(*query, folder, u"Boden.KLQ"_s);
    TSVQ_LayerQueries& registry = Fresh();

    // The pointer stays the registry's property. The caller does not free it and must not use it
    // after the unload further down.
    TKClass_SVQ_LayerQuery* first = registry.LoadLayerQuery(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SourceFile, file);
    EXPECT_EQ(first->SignDesc(), u"ERST"_s);
    // The file changes on disk: the cached object is still given.
    query->SetSignDesc(u"ZWEIT"_s);
    Save(*query, folder, u"Boden.KLQ"_s);
    EXPECT_EQ(registry.LoadLayerQuery(file), first);
    // GetLayerQuery only looks into the cache, while LoadLayerQuery also reads the file when it is
    // not there.
    EXPECT_EQ(registry.GetLayerQuery(file), first);
    // Another spelling of the same file finds the same object.
    ASSERT_TRUE(QFile::link(file, QDir(folder).filePath(u"link.KLQ"_s)));
    EXPECT_EQ(registry.LoadLayerQuery(QDir(folder).filePath(u"link.KLQ"_s)), first);
    // Links, dot segments and relative names have to lead to the same cache entry. Otherwise one
    // file would be held as several objects.
    EXPECT_EQ(registry.LoadLayerQuery(folder + u"/../shared/./Boden.KLQ"_s), first);
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process, so it is changed for one load only and set
    // back right after.
    ASSERT_TRUE(QDir::setCurrent(folder));
    EXPECT_EQ(registry.LoadLayerQuery(u"Boden.KLQ"_s), first);
    QDir::setCurrent(previous);
    EXPECT_EQ(registry.QueryCount(), 1);

    // Unloaded, the next load reads the file again.
    registry.UnLoadLayerQuery(first);
    EXPECT_EQ(registry.QueryCount(), 0);
    // After the unload the lookup finds nothing and does not read the file by itself.
    EXPECT_EQ(registry.GetLayerQuery(file), nullptr);
    TKClass_SVQ_LayerQuery* again = registry.LoadLayerQuery(file);
    EXPECT_EQ(again->SignDesc(), u"ZWEIT"_s);
    // A null pointer is accepted and changes nothing; the query just loaded stays in the cache.
    registry.UnLoadLayerQuery(nullptr);
    EXPECT_EQ(registry.QueryCount(), 1);
}

TEST_F(LayerQueriesTest, AFailedLoadPassesTheErrorOnAndCachesNothing)
{
    const QString folder = Folder(u"bad"_s);
    // Two kinds of damage give two different errors: a file that never was a layer query, and a
    // real one that ends too early.
    QFile defect(QDir(folder).filePath(u"defect.KLQ"_s));
    ASSERT_TRUE(defect.open(QIODevice::WriteOnly));
    defect.write("no layer query at all");
    defect.close();
    // A layer query cut short.
    TKOwned<TKClass_SVQ_LayerQuery> query = NewQuery();
    const QString cut = Save(*query, folder, u"cut.KLQ"_s);
    QFile cutFile(cut);
    // Opened for reading and writing because opening for writing alone would empty the file, and
    // half of nothing would be no cut query.
    ASSERT_TRUE(cutFile.open(QIODevice::ReadWrite));
    cutFile.resize(cutFile.size() / 2);
    cutFile.close();
    TSVQ_LayerQueries& registry = Fresh();
    // The three failures keep their own error numbers on the way through the registry, so a caller
    // can tell a missing file from a defective one.
    EXPECT_EQ(LoadError(registry, QDir(folder).filePath(u"missing.KLQ"_s)), 3692);
    EXPECT_EQ(LoadError(registry, defect.fileName()), 1633);
    EXPECT_EQ(LoadError(registry, cut), 1631);
    // This variant swallows the same errors and reports them as a null pointer.
    EXPECT_EQ(registry.LoadLayerQueryIgnExc(cut), nullptr);
    EXPECT_EQ(registry.LoadLayerQueryIgnExc(defect.fileName()), nullptr);
    EXPECT_EQ(registry.LoadLayerQueryIgnExc(QDir(folder).filePath(u"missing.KLQ"_s)), nullptr);
    // A failed load must leave no entry behind, or the next attempt would get a broken object from
    // the cache.
    EXPECT_EQ(registry.QueryCount(), 0);
}

// ---- The preview of one layer ----

TEST_F(LayerQueriesTest, ThePreviewClassifiesALayerWithItsSubLayers)
{
    TKOwned<TKClass_SVQ_LayerQuery> query = NewQuery();
    query->SetSignDesc(u"ZOZA"_s);
    // Only this definition has a calculation, twice the thickness. Layers that do not fulfil it
    // therefore get no value.
    AddDefinition(*query, 1, u"$1:"_s, u"$%MAECHT$ * 2"_s)->SetLayerName(u"Sandig"_s);
    AddDefinition(*query, 2, u"$2:"_s)->SetLayerName(u"Kiesig"_s);
    AddDefinition(*query, 3, u"$3:"_s)->SetLayerName(u"Schluffig"_s);
    AddClassification(*query, 4, u"0"_s);
    TKOwned<TKClass_KolvexObject> object = NewObject();
    TKClass_Table& layers = LayerTable(*object);
    // This layer ends at 2 m. Layer 2 is given without a top and starts there.
    AddLayer(layers, 1, 0, {}, u"2"_s, u"G"_s);
    AddLayer(layers, 2, 0, {}, u"5"_s, u"S,G"_s);
    AddLayer(layers, 2, 1, u"2"_s, u"3"_s, u"G"_s);
    AddLayer(layers, 2, 2, {}, {}, u"u"_s);

    IKolvexSystemQueries::TLayerClassification result;
    // Classifies layer 2 with operation 4. The result holds the main layer first and then its
    // sub-layers in order, three records in all.
    ASSERT_TRUE(query->ClassifyLayerWithSubLayers(*object, 4, u"LAYERS"_s, 2, -1, result));
    EXPECT_EQ(result.SignTableDesc, u"ZOZA"_s);
    ASSERT_EQ(result.Records.size(), 3);
    const IKolvexSystemQueries::TLayerClassRecord& main = result.Records[0];
    EXPECT_DOUBLE_EQ(main.Top, 2.0);
    EXPECT_DOUBLE_EQ(main.Bottom, 5.0);
    EXPECT_EQ(main.Layers, (QList<IKolvexSystemQueries::TLayerClassItem>{{1, u"Sandig"_s}, {2, u"Kiesig"_s}}));
    EXPECT_FALSE(main.CalculationFailed);
    // The layer runs from 2 to 5 m, so its thickness is 3 and the calculation gives 3 * 2 = 6.
    EXPECT_DOUBLE_EQ(main.CalculationValue, 6.0);
    // The true conditions in evaluation order.
    EXPECT_EQ(main.Conditions, (QList<IKolvexSystemQueries::TLayerClassItem>{{2, u"Kies"_s}, {1, u"Sand"_s}}));
    // The sub-layers with their own depths or those of the main layer.
    EXPECT_DOUBLE_EQ(result.Records[1].Top, 2.0);
    EXPECT_DOUBLE_EQ(result.Records[1].Bottom, 3.0);
    EXPECT_EQ(result.Records[1].Layers, (QList<IKolvexSystemQueries::TLayerClassItem>{{2, u"Kiesig"_s}}));
    // This sub-layer fulfils definition 2 alone, which has no calculation, so the record is marked
    // as having no value.
    EXPECT_TRUE(result.Records[1].CalculationFailed);
    EXPECT_EQ(result.Records[2].Layers, (QList<IKolvexSystemQueries::TLayerClassItem>{{3, u"Schluffig"_s}}));
    EXPECT_EQ(result.Records[2].Conditions, (QList<IKolvexSystemQueries::TLayerClassItem>{{3, u"schluffig"_s}}));
    // The second sub-layer has no depths of its own and takes the bottom of the main layer, 5 m.
    EXPECT_DOUBLE_EQ(result.Records[2].Bottom, 5.0);

    // No such classification or record: nothing.
    EXPECT_FALSE(query->ClassifyLayerWithSubLayers(*object, 5, u"LAYERS"_s, 2, -1, result));
    EXPECT_FALSE(query->ClassifyLayerWithSubLayers(*object, 4, u"LAYERS"_s, 3, -1, result));
    EXPECT_FALSE(query->ClassifyLayerWithSubLayers(*object, 4, u"NONE"_s, 1, -1, result));
    // A call that finds nothing also empties the result, so the three records from the successful
    // call do not remain in it.
    EXPECT_TRUE(result.Records.isEmpty());
}

// ---- Syntax checks ----

class SyntaxTest : public LayerQueriesTest {
protected:
    // ABDBSEP3.KLS: classification 5 "LAYERS" of every definition, 6 "OTHER"; definition 1
    // "Kies ist hier falsch" ($2:), 2 "Schluff ist hier falsch" ($3:).
    void WriteSyntaxFile(const QString& Name = u"abdbsep3.kls"_s)
    {
        TKOwned<TKClass_SVQ_LayerQuery> syntax = NewQuery();
        AddDefinition(*syntax, 1, u"$2:"_s)->SetLayerName(u"Kies ist hier falsch"_s);
        AddDefinition(*syntax, 2, u"$3:"_s)->SetLayerName(u"Schluff ist hier falsch"_s);
        AddClassification(*syntax, 5, u"0"_s)->SetOperationName(u"LAYERS"_s);
        AddClassification(*syntax, 6, u"0"_s)->SetOperationName(u"OTHER"_s);
        Save(*syntax, Folder(u"SYSLIB"_s), Name);
    }
};

TEST_F(SyntaxTest, EachObjectTypeHasTheSyntaxFileOfItsDescriptor)
{
    WriteSyntaxFile();
    // An existing file is found regardless of letter case and returned in its real spelling. For a
    // type without a file the name is put together from the type and .KLS in capitals.
    EXPECT_EQ(TSVQ_LayerQueries::SyntaxFileName(u"ABDBSEP3"_s), Folder(u"SYSLIB"_s) + u"/abdbsep3.kls"_s);
    EXPECT_EQ(QFileInfo(TSVQ_LayerQueries::SyntaxFileName(u"K1BORLOG"_s)).fileName(), u"K1BORLOG.KLS"_s);

    TSVQ_LayerQueries& registry = Fresh();
    registry.LoadSyntaxClasses(*ObjectTypeDefinitions());
    TKClass_SVQ_LayerQuery* syntax = registry.GetSyntaxClass(u"abdbsep3"_s);
    ASSERT_NE(syntax, nullptr);
    // The mark is set on loading as a syntax class. An ordinary load of the same file does not
    // make it one, as the second registry below shows.
    EXPECT_TRUE(syntax->IsSyntax);
    EXPECT_EQ(registry.GetSyntaxOperationID(u"ABDBSEP3"_s, u"LAYERS"_s), 5);
    EXPECT_EQ(registry.GetSyntaxOperationID(u"ABDBSEP3"_s, u"OTHER"_s), 6);
    // The object type is matched without regard to letter case, the operation name exactly. Names
    // that are not found, and types without a syntax file, give -1.
    EXPECT_EQ(registry.GetSyntaxOperationID(u"ABDBSEP3"_s, u"layers"_s), -1);
    EXPECT_EQ(registry.GetSyntaxOperationID(u"ABDBSEP3"_s, u"S3GRUNDW"_s), -1);
    EXPECT_EQ(registry.GetSyntaxOperationID(u"K1BORLOG"_s, u"LAYERS"_s), -1);

    // The same file loaded as an ordinary query is no syntax check of another registry.
    TSVQ_LayerQueries plain;
    plain.LoadLayerQuery(TSVQ_LayerQueries::SyntaxFileName(u"ABDBSEP3"_s));
    EXPECT_EQ(plain.GetSyntaxClass(u"ABDBSEP3"_s), nullptr);
}

TEST_F(SyntaxTest, AMissingOrDefectSyntaxFileIsSkipped)
{
    // The other object types have no file at all, so this single folder covers both cases, missing
    // and defective.
    QFile defect(QDir(Folder(u"SYSLIB"_s)).filePath(u"ABDBSEP3.KLS"_s));
    ASSERT_TRUE(defect.open(QIODevice::WriteOnly));
    defect.write("defect");
    defect.close();
    TSVQ_LayerQueries& registry = Fresh();
    registry.LoadSyntaxClasses(*ObjectTypeDefinitions());
    // Neither case raises an error to the caller; the type concerned simply has no checks.
    EXPECT_EQ(registry.QueryCount(), 0);
    EXPECT_EQ(registry.GetSyntaxOperationID(u"ABDBSEP3"_s, u"LAYERS"_s), -1);
}

TEST_F(SyntaxTest, TheFirstFulfilledDefinitionNamesTheRecordsError)
{
    WriteSyntaxFile();
    TSVQ_LayerQueries& registry = Fresh();
    registry.LoadSyntaxClasses(*ObjectTypeDefinitions());
    TKOwned<TKClass_KolvexObject> object = NewObject();
    TKClass_Table& layers = LayerTable(*object);
    // The definitions are tried in order and the first hit names the error. "G,u" fulfils both,
    // yet only the text of definition 1 is reported.
    const struct {
        const char* Petro;
        QString Error;
    } rows[] = {
        {"S", QString()},
        {"G", u"Kies ist hier falsch"_s},
        {"S,u", u"Schluff ist hier falsch"_s},
        {"G,u", u"Kies ist hier falsch"_s},
    };
    int id = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Petro);
        // The number is both the record id and the bottom depth, so each new layer continues below
        // the one before: 0 to 1, 1 to 2 and so on.
        ++id;
        TKClass_Record* record = AddLayer(layers, id, 0, {}, QString::number(id), QString::fromLatin1(row.Petro));
        EXPECT_EQ(registry.CheckSchichtSyntaxKLS(*object, u"LAYERS"_s, layers, *record), row.Error);
        // As the object asks it, by its object type: the object holding the table is checked.
        EXPECT_EQ(registry.CheckSchichtSyntaxKLS(u"abdbsep3"_s, u"LAYERS"_s, layers, *record), row.Error);
        // No syntax file was written for this type, so every record passes, including those that
        // are in error for the other type.
        EXPECT_EQ(registry.CheckSchichtSyntaxKLS(u"K1BORLOG"_s, u"LAYERS"_s, layers, *record), QString());
    }
    // A table without a syntax classification has no check.
    EXPECT_EQ(registry.CheckSchichtSyntaxKLS(*object, u"S3GRUNDW"_s, layers, *layers.GetRecord(1)), QString());
}

// ---- Location variables and geothermal legends ----

class GeothermicTest : public LayerQueriesTest {
protected:
    // Definitions 1 to 3 fulfilled by the layers whose NOTE is their id, classification 1 of
    // all, geothermal operation 7 valuing a layer by its W (definition 1: 2, definition 2: 4,
    // definition 3 none) with a legend of three items (sort ids 1 to 3 in legend order): from 30
    // up, from 10 up, from 20 up.
    QString WriteGeothermicFile()
    {
        TKOwned<TKClass_SVQ_LayerQuery> query = NewQuery();
        for (quint16 id = 1; id <= 3; ++id)
            AddDefinition(*query, id, u"$NOTE$ = '%1'"_s.arg(id));
        query->FindLayer(1)->LayerResult()->SetResultParams(u"W=2"_s);
        // Definition 3 gets no W on purpose. Its layers make the operation's expression fail,
        // which is the error case in the mean.
        query->FindLayer(2)->LayerResult()->SetResultParams(u"W=4"_s);
        AddClassification(*query, 1, u"0"_s);
        TKClass_SVQ_Geothermic* geothermic = query->Execute()->Geothermics()->AddGeothermic();
        geothermic->SetGeothermicID(7);
        geothermic->SetGeothermicName(u"Entzug"_s);
        geothermic->SetBasisID(1);
        // The same expression for all three water cases keeps the value independent of any ground
        // water level.
        geothermic->SetExpressionWithoutWater(u"$W$"_s);
        geothermic->SetExpressionWithWater(u"$W$"_s);
        geothermic->SetExpressionUnknownWater(u"$W$"_s);
        // The minimums are deliberately not ascending. Legend order and value order differ, so a
        // test can tell which of the two was used.
        const struct {
            double Min;
            quint16 Sign;
            qint32 Back;
            qint32 Pattern;
        } items[] = {{30, 4, 0x00FF00, 0x000080}, {10, 9, 0xFFFFFF, 0x0000FF}, {20, 2, 0x808080, 0}};
        for (const auto& spec : items) {
            TKClass_RangeLegendItem* item = geothermic->Legend()->AddLegendItem();
            // Each item reaches from its minimum upwards without an upper limit, so the items
            // overlap: 25 fits both the one from 10 and the one from 20.
            item->SetMinState(trltc_Equal);
            item->SetMinValue(spec.Min);
            item->SetMaxState(trltc_no);
            item->Sign()->SetVectorSign(u"ZOZA"_s, spec.Sign, spec.Pattern, spec.Back, 0);
            item->Sign()->Colors()->SetBackColor(spec.Back);
            item->Sign()->Colors()->SetSignColor(spec.Pattern);
        }
        return Save(*query, Folder(u"geo"_s), u"Geo.KLQ"_s);
    }

    void SetUp() override
    {
        // The base class has to run first, since the dictionary registration is created within the
        // program environment it sets up. TearDown goes the other way round.
        LayerQueriesTest::SetUp();
        CreateSystemDictionaryRegistration();
    }
    void TearDown() override
    {
        FreeSystemDictionaryRegistration();
        LayerQueriesTest::TearDown();
    }
};

TEST_F(GeothermicTest, TheLocationVariableIsTheMeanOfTheValuedRecords)
{
    const QString file = WriteGeothermicFile();
    TKOwned<TKClass_KolvexObject> object = NewObject();
    TKClass_Table& layers = LayerTable(*object);
    // The last argument is the note that ties layer 1 to definition 1; the next two layers go with
    // definitions 2 and 3.
    AddLayer(layers, 1, 0, {}, u"2"_s, u"S"_s, {}, u"1"_s);
    AddLayer(layers, 2, 0, {}, u"5"_s, u"S"_s, {}, u"2"_s);
    AddLayer(layers, 3, 0, {}, u"9"_s, u"S"_s, {}, u"3"_s);
    TSVQ_LayerQueries& registry = Fresh();

    // Other kinds are not evaluated: nothing is loaded.
    EXPECT_EQ(registry.LOCVAR_Macro(file, 1, 7, *object, &layers, nullptr), QString());
    // The kind is checked before the file is touched, so an unsupported one costs no load.
    EXPECT_EQ(registry.QueryCount(), 0);
    // 2.0 and 4.0 and one in error.
    EXPECT_EQ(registry.LOCVAR_Macro(file, 5, 7, *object, &layers, nullptr), u"3"_s);
    // The mean is (2 + 4) / 2 = 3. The layer in error is left out of the sum and of the count;
    // counted as 0 it would give 2. The file is now in the cache for the calls below.
    EXPECT_EQ(registry.QueryCount(), 1);
    // One record alone.
    EXPECT_EQ(registry.LOCVAR_Macro(file, 5, 7, *object, &layers, layers.GetRecord(1)), u"4"_s);
    // No valued record, an unknown operation.
    EXPECT_EQ(registry.LOCVAR_Macro(file, 5, 7, *object, &layers, layers.GetRecord(2)), QString());
    // An unknown operation gives an empty text and no error, although the file itself loads.
    EXPECT_EQ(registry.LOCVAR_Macro(file, 5, 8, *object, &layers, nullptr), QString());
    // Load errors pass on.
    EXPECT_EQ(LoadError(registry, Folder(u"geo"_s) + u"/none.KLQ"_s), 3692);
    // A file that cannot be loaded is an error for the direct caller, unlike a missing operation
    // or value.
    EXPECT_THROW(registry.LOCVAR_Macro(Folder(u"geo"_s) + u"/none.KLQ"_s, 5, 7, *object, &layers, nullptr),
                 EKolvexError);

    // The installed macros of objects answer through the program's registry.
    CreateKolvexLayerQueries();
    // The services answer through the program's registry, which has to exist by now. It is a
    // separate object from the one made by Fresh and has its own cache.
    InstallLayerQueryRegistryServices();
    QString value;
    ASSERT_NE(KolvexLayerQueryMacros(), nullptr);
    EXPECT_TRUE(KolvexLayerQueryMacros()->LOCVAR_Macro(file, 5, value, nullptr, &layers, *object, 7));
    EXPECT_EQ(value, u"3"_s);
    // Through the service a load error becomes a false result and does not reach the object asking
    // as an exception.
    EXPECT_FALSE(KolvexLayerQueryMacros()->LOCVAR_Macro(file + u"x"_s, 5, value, nullptr, &layers, *object, 7));
    // Has to be undone in the test itself, because TearDown frees the program's registry and the
    // services would then point at nothing.
    RemoveLayerQueryRegistryServices();
    EXPECT_EQ(KolvexLayerQueryMacros(), nullptr);
}

TEST_F(GeothermicTest, TheLegendBecomesAnInMemoryDictionaryInLegendOrder)
{
    const QString file = WriteGeothermicFile();
    TSVQ_LayerQueries& registry = Fresh();
    TKClass_DictionaryRegistration* dictionaries = SystemDictionaryRegistration();

    // The result is the operation inside the cached query, so it belongs to the registry and is
    // not to be freed here.
    TKClass_SVQ_Geothermic* operation = registry.GeothermicLegendToDictionary(file, u"%IMDBWLF"_s, 7);
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(operation->GeothermicID(), 7);
    const TKClass_Dictionary* dictionary = dictionaries->FindLoadedDictionary(u"%IMDBWLF"_s);
    ASSERT_NE(dictionary, nullptr);
    const TKClass_DictionaryCodes* codes = dictionary->Codes();
    QStringList texts;
    QList<quint32> signs;
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        const auto* code = ObjectAs<TKClass_DictionaryCode>(codes->CollectionItemClass(i));
        // Entries of another type are skipped, so the check does not depend on codes being the
        // sole content of the collection.
        if (!code)
            continue;
        texts.append(code->Code());
        const TKClass_DictionaryCodeSign* sign = code->GetCodeDefs()->DefaultCodeDef()->GetSign();
        EXPECT_EQ(sign->Intensity(), 10);
        // Three numbers per code go into one flat list, in the order sign, background, sign
        // colour, so a single comparison covers all items.
        signs << sign->Sign1() << sign->BackColor() << sign->SignColor();
    }
    // The code texts are the sort ids counted from 1 in legend order. The item from 30 up is code
    // 1 although it has the highest minimum.
    EXPECT_EQ(texts, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(signs, (QList<quint32>{4, 0x00FF00, 0x000080, 9, 0xFFFFFF, 0x0000FF, 2, 0x808080, 0}));

    // The installed legends answer with the operation's legend.
    CreateKolvexLayerQueries();
    InstallLayerQueryRegistryServices();
    IKolvexGeothermicLegend* legend = KolvexGeothermicLegends()->GeothermicLegendToDictionary(file, u"%IMDBDIS"_s, 7);
    ASSERT_NE(legend, nullptr);
    qint32 sortID = 0;
    // The first matching item in legend order wins. 25 is below 30, fits the item from 10 and
    // yields 2; the item from 20 would fit as well but stands later. 31 already fits the first
    // item and yields 1.
    EXPECT_TRUE(legend->FindLegendItem(25.0, sortID));
    EXPECT_EQ(sortID, 2);
    EXPECT_TRUE(legend->FindLegendItem(31.0, sortID));
    EXPECT_EQ(sortID, 1);
    RemoveLayerQueryRegistryServices();
}

TEST_F(GeothermicTest, AFailingLegendRegistersNoDictionaryAndAFileDictionaryIsNeverReplaced)
{
    const QString file = WriteGeothermicFile();
    TSVQ_LayerQueries& registry = Fresh();
    TKClass_DictionaryRegistration* dictionaries = SystemDictionaryRegistration();
    // An unknown operation and a file that cannot be loaded both give a null pointer here, with no
    // exception, and neither leaves a half-filled dictionary under the name.
    EXPECT_EQ(registry.GeothermicLegendToDictionary(file, u"%IMDBWLF"_s, 8), nullptr);
    EXPECT_EQ(registry.GeothermicLegendToDictionary(file + u"x"_s, u"%IMDBWLF"_s, 7), nullptr);
    EXPECT_EQ(dictionaries->FindLoadedDictionary(u"%IMDBWLF"_s), nullptr);

    // Takes the name for an ordinary dictionary. The legend must then give way even though its
    // file and operation are valid, and the registered dictionary must not be loaded as a side
    // effect.
    dictionaries->AddRegistrationItem(u"PETRO"_s, u"Petrographie"_s, false, 0, 0, QString());
    EXPECT_EQ(registry.GeothermicLegendToDictionary(file, u"PETRO"_s, 7), nullptr);
    EXPECT_EQ(dictionaries->FindLoadedDictionary(u"PETRO"_s), nullptr);
}

// ---- Start ----

TEST_F(SyntaxTest, TheStartCreatesTheRegistryWithTheSyntaxChecks)
{
    // The syntax file has to be in place before the load step runs, because that step reads the
    // checks while it creates the registry.
    WriteSyntaxFile();
    TKStartupSteps steps;
    RegisterQueriesLayerStartupSteps(steps);
    const TKSystemFileProcs& slot = steps.SystemFileSlot(ksfs_LayerQueries);
    // Both functions are called below, so a slot left unfilled ends the test here.
    ASSERT_TRUE(slot.Load);
    ASSERT_TRUE(slot.Free);
    slot.Load(Folder(u"SYSLIB"_s));
    ASSERT_NE(KolvexLayerQueries(), nullptr);
    // Id 5 shows that the load step has read the syntax files too and has not just created an
    // empty registry.
    EXPECT_EQ(KolvexLayerQueries()->GetSyntaxOperationID(u"ABDBSEP3"_s, u"LAYERS"_s), 5);
    slot.Free();
    EXPECT_EQ(KolvexLayerQueries(), nullptr);
}

} // namespace
} // namespace TSVQ_LayerQueries_test
