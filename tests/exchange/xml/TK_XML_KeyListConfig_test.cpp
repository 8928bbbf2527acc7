/*
 * Checks how a code list is read from a database file into a list of source and destination pairs,
 * and how transform items use that list. The fixture writes one database with eight rows under
 * four list names and points the document's configuration at it; the tests then alter single
 * settings and call PrepareRuntimeNodes. Its last argument decides whether a failure is raised or
 * passed over silently. In both cases the target list loses its earlier pairs, which several tests
 * show by planting an old pair first.
 */
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/connection/KDO_SystemConfig.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/TK_XML_TransformNode.h"
#include "tests/exchange/xml/ExchangeXML_fixture.h"

#include <QtCore/QFile>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace TK_XML_KeyListConfig_test {
namespace {

// Config is a plain pointer obtained from Document and is not released here, so it may be used
// only while Document lives. Nodes is a list of its own that the tests hand to the configuration
// as the target of a read.
class KeyListConfigTest : public ExchangeXMLFixture {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base fixture has to be started by
        // hand, and before anything that builds on it.
        ExchangeXMLFixture::SetUp();
        Document = TK_Kolvex::CreateRoot<TKClass_TestXMLDocument>();
        Config = Document->KeyListConfig();
        // The rows stand out of key order, and K occurs twice under PETRO, so both sorting and the
        // order of duplicates can be seen. The two quoted names differ by a single quote
        // character. OTHER repeats the key S, so a read that ignored the list name would show at
        // once.
        FileName = WriteCodeListDatabase(u"codes.db"_s, {{u"PETRO"_s, u"S"_s, u"Sand"_s},
                                                          {u"PETRO"_s, u"G"_s, u"Kies"_s},
                                                          {u"PETRO"_s, u"K"_s, u"first"_s},
                                                          {u"PETRO"_s, u"B"_s, u"Block"_s},
                                                          {u"PETRO"_s, u"K"_s, u"second"_s},
                                                          {u"it's"_s, u"Q"_s, u"quoted"_s},
                                                          {u"it''s"_s, u"Q"_s, u"doubled"_s},
                                                          {u"OTHER"_s, u"S"_s, u"other sand"_s}});
        Config->SetDBFileName(FileName);
        Config->SetKeyTableName(u"CODES"_s);
        Config->SetFld_SourceKey(u"SRC"_s);
        Config->SetFld_DestKey(u"DST"_s);
        Config->SetFld_ListDescriptor(u"LISTNAME"_s);
        Nodes = TK_Kolvex::CreateRoot<TKClass_XML_TransformNodes>();
    }
    void TearDown() override
    {
        // Releases in the reverse order of SetUp; the base fixture comes last.
        Nodes.reset();
        Document.reset();
        ExchangeXMLFixture::TearDown();
    }
    // The pairs of the list as "source=dest".
    QStringList Pairs() const
    {
        // Follows the index order of the list, so a comparison also checks sorting. The source K
        // with the destination first gives "K=first"; an empty list gives an empty QStringList.
        QStringList pairs;
        for (qsizetype i = 0; i < Nodes->Count(); ++i)
            pairs.append(Nodes->TransformNode(i)->SourceKey() + u'=' + Nodes->TransformNode(i)->DestKey());
        return pairs;
    }
    // The message and detail lines of the error the preparation raises; empty when none.
    QStringList Raised(const QString& Descriptor)
    {
        // Passes true, so a failure is raised. Because the message is put in front of the detail
        // lines, a raised error gives at least one entry, and an empty result can only mean that
        // nothing was raised. An exception of another type is not caught here and fails the test.
        try {
            Config->PrepareRuntimeNodes(*Nodes, Descriptor, true);
        } catch (const EKolvexError& e) {
            return QStringList{e.Message()} + e.Errors();
        }
        return {};
    }

    TKOwned<TKClass_TestXMLDocument> Document;
    TKClass_XML_KeyListConfig* Config = nullptr;
    TKOwned<TKClass_XML_TransformNodes> Nodes;
    QString FileName;
};

TEST_F(KeyListConfigTest, ListIsReadInAscendingOrderWithDuplicatesInTheirOrder)
{
    Config->PrepareRuntimeNodes(*Nodes, u"PETRO"_s, true);
    EXPECT_EQ(Pairs(), (QStringList{u"B=Block"_s, u"G=Kies"_s, u"K=first"_s, u"K=second"_s, u"S=Sand"_s}));
    // In B, G, K, K, S the key K stands at 2 and 3, and the search by halving must settle on the
    // first of them, as TryTransform does. Keys are compared with case, so k finds nothing. For a
    // missing key the index is the place where it would be inserted: C belongs between B at 0 and
    // G at 1, which gives 1.
    qsizetype index = -1;
    EXPECT_TRUE(Nodes->FindByHalving(u"K"_s, index));
    EXPECT_EQ(Nodes->TransformNode(index)->DestKey(), u"first"_s);
    EXPECT_EQ(Nodes->TryTransform(u"K"_s), u"first"_s);
    EXPECT_FALSE(Nodes->FindByHalving(u"k"_s, index));
    EXPECT_EQ(Nodes->TryTransform(u"k"_s), QString());
    EXPECT_FALSE(Nodes->FindByHalving(u"C"_s, index));
    EXPECT_EQ(index, 1);
    // A second read replaces what the list held.
    Config->PrepareRuntimeNodes(*Nodes, u"OTHER"_s, true);
    EXPECT_EQ(Pairs(), QStringList{u"S=other sand"_s});
    Config->PrepareRuntimeNodes(*Nodes, u"NONE"_s, true);
    EXPECT_EQ(Pairs(), QStringList());
}

TEST_F(KeyListConfigTest, ListNameWithAQuoteMatchesLiterally)
{
    // Were the name pasted into the statement, it''s would be read as it's and give the wrong row,
    // and the third name would turn into a condition that holds for all rows. As a bound value,
    // each name matches only the list spelled exactly like it.
    Config->PrepareRuntimeNodes(*Nodes, u"it's"_s, true);
    EXPECT_EQ(Pairs(), QStringList{u"Q=quoted"_s});
    Config->PrepareRuntimeNodes(*Nodes, u"it''s"_s, true);
    EXPECT_EQ(Pairs(), QStringList{u"Q=doubled"_s});
    Config->PrepareRuntimeNodes(*Nodes, u"x' OR '1'='1"_s, true);
    EXPECT_EQ(Pairs(), QStringList());
}

TEST_F(KeyListConfigTest, NamesTheCatalogueLacksAreRefusedNeverPasted)
{
    // The general text of a failed read. It must come along with the specific message, which
    // stands first.
    const QString connectionFailure = GetResMessage(8289);
    struct TRow {
        const char* Name;
        QString Table;
        QString Source;
        QString Dest;
        QString List;
        QString First;
    };
    // Each row has exactly one wrong name, so the expected message can name only that one. CODES
    // exists and codes is refused, so table names are compared with case.
    const std::vector<TRow> rows = {
        {"unknown table", u"NOPE"_s, u"SRC"_s, u"DST"_s, u"LISTNAME"_s, u"The table NOPE could not be found."_s},
        {"table in another case", u"codes"_s, u"SRC"_s, u"DST"_s, u"LISTNAME"_s, u"The table codes could not be found."_s},
        {"statement as table", u"CODES; DROP TABLE CODES"_s, u"SRC"_s, u"DST"_s, u"LISTNAME"_s,
         u"The table CODES; DROP TABLE CODES could not be found."_s},
        {"unknown source field", u"CODES"_s, u"SOURCE"_s, u"DST"_s, u"LISTNAME"_s, u"The field SOURCE is not present."_s},
        {"expression as target field", u"CODES"_s, u"SRC"_s, u"DST||SRC"_s, u"LISTNAME"_s,
         u"The field DST||SRC is not present."_s},
        {"condition as list field", u"CODES"_s, u"SRC"_s, u"DST"_s, u"1=1 OR LISTNAME"_s,
         u"The field 1=1 OR LISTNAME is not present."_s},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // The planted pair shows that a failed read empties the list and does not leave old pairs
        // behind.
        Nodes->AddTransformNode(u"old"_s, u"pair"_s);
        Config->SetKeyTableName(row.Table);
        Config->SetFld_SourceKey(row.Source);
        Config->SetFld_DestKey(row.Dest);
        Config->SetFld_ListDescriptor(row.List);
        const QStringList raised = Raised(u"PETRO"_s);
        ASSERT_FALSE(raised.isEmpty());
        EXPECT_EQ(raised.first(), row.First);
        EXPECT_TRUE(raised.contains(connectionFailure)) << raised.join(u" / "_s).toStdString();
        EXPECT_EQ(Pairs(), QStringList());
        // The call before has emptied the list, so the pair is planted again for the silent
        // variant, which must clear it as well.
        Nodes->AddTransformNode(u"old"_s, u"pair"_s);
        EXPECT_NO_THROW(Config->PrepareRuntimeNodes(*Nodes, u"PETRO"_s, false));
        EXPECT_EQ(Pairs(), QStringList());
    }
    // The table is still there.
    Config->SetKeyTableName(u"CODES"_s);
    // The last row left a wrong list field in Config, so the names are set back before the closing
    // read.
    Config->SetFld_SourceKey(u"SRC"_s);
    Config->SetFld_DestKey(u"DST"_s);
    Config->SetFld_ListDescriptor(u"LISTNAME"_s);
    Config->PrepareRuntimeNodes(*Nodes, u"OTHER"_s, true);
    EXPECT_EQ(Pairs(), QStringList{u"S=other sand"_s});
}

TEST_F(KeyListConfigTest, MissingSettingsAreCheckedInOrder)
{
    struct TRow {
        const char* Name;
        std::function<void(TKClass_XML_KeyListConfig&)> Clear;
        QString Descriptor;
        quint16 Missing;
    };
    // The first two rows prove the order, because later settings are missing too: with all four
    // empty the source field is reported (8285), with the last three empty the target field
    // (8286). The third row clears the list field alone, and the fourth keeps all fields but
    // passes no list name.
    const std::vector<TRow> rows = {
        {"all missing", [](TKClass_XML_KeyListConfig& c) {
             c.SetFld_SourceKey({});
             c.SetFld_DestKey({});
             c.SetFld_ListDescriptor({});
         }, {}, 8285},
        {"target and list", [](TKClass_XML_KeyListConfig& c) {
             c.SetFld_DestKey({});
             c.SetFld_ListDescriptor({});
         }, {}, 8286},
        {"list field", [](TKClass_XML_KeyListConfig& c) { c.SetFld_ListDescriptor({}); }, u"PETRO"_s, 8287},
        {"descriptor", [](TKClass_XML_KeyListConfig&) {}, {}, 3998},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // Config is shared by the rows, so the names one row cleared must be restored before the
        // next.
        Config->SetFld_SourceKey(u"SRC"_s);
        Config->SetFld_DestKey(u"DST"_s);
        Config->SetFld_ListDescriptor(u"LISTNAME"_s);
        row.Clear(*Config);
        const QStringList raised = Raised(row.Descriptor);
        ASSERT_FALSE(raised.isEmpty());
        EXPECT_EQ(raised.first(), GetResMessageFmt(8288, {GetResMessage(row.Missing)}));
        Nodes->AddTransformNode(u"old"_s, u"pair"_s);
        EXPECT_NO_THROW(Config->PrepareRuntimeNodes(*Nodes, row.Descriptor, false));
        EXPECT_EQ(Pairs(), QStringList());
    }
    // The name of the missing setting is inserted into message 8288. The full sentence is spelled
    // out once here; the rows above compare by number.
    EXPECT_EQ(GetResMessageFmt(8288, {GetResMessage(3998)}), u"No Code list selected. Please check the XML configuration!"_s);
}

TEST_F(KeyListConfigTest, MissingFileAndEmptyFileName)
{
    Config->SetDBFileName(Folder->filePath(u"missing.mdb"_s));
    // The same sentence comes twice, once as the message and once as the only detail line.
    EXPECT_EQ(Raised(u"PETRO"_s), QStringList({u"The file "_s + Folder->filePath(u"missing.mdb"_s) + u" does not exist."_s,
                                               u"The file "_s + Folder->filePath(u"missing.mdb"_s) + u" does not exist."_s}));
    EXPECT_NO_THROW(Config->PrepareRuntimeNodes(*Nodes, u"PETRO"_s, false));
    // Without a file name there is nothing to read and no error, even though the source field is
    // missing too. The file name is therefore looked at before the fields, and the list is still
    // emptied.
    Config->SetDBFileName({});
    Config->SetFld_SourceKey({});
    Nodes->AddTransformNode(u"old"_s, u"pair"_s);
    EXPECT_EQ(Raised(u"PETRO"_s), QStringList());
    EXPECT_EQ(Pairs(), QStringList());
}

TEST_F(KeyListConfigTest, ReadsAFileThatIsNoDatabaseAsAFailedRead)
{
    QFile file(Folder->filePath(u"broken.mdb"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    // Closing writes the buffered bytes to disk before the read opens the file. Since the file
    // exists, the failure comes from reading it and not from the check for a missing file.
    file.close();
    Config->SetDBFileName(file.fileName());
    const QStringList raised = Raised(u"PETRO"_s);
    EXPECT_TRUE(raised.contains(GetResMessage(8289))) << raised.join(u" / "_s).toStdString();
    EXPECT_NO_THROW(Config->PrepareRuntimeNodes(*Nodes, u"PETRO"_s, false));
}

TEST_F(KeyListConfigTest, ItemsReadTheirListOnce)
{
    TKClass_XML_TransformItem* item = Document->AddItem();
    TKClass_XML_TransformItem_Simple* simple = item->XML_TransformItem_Simple();
    simple->SetItemListType(ilt_LinkedDBTable);
    simple->SetKeyListDescriptor(u"PETRO"_s);
    InitKDOSQLTrace();
    KDO_TraceStart();
    // The second call must find the list already read; a repeated read would add another SELECT to
    // the trace.
    simple->InitRuntimeTransformNodes(true);
    simple->InitRuntimeTransformNodes(true);
    item->XML_TransformItem_Coord()->InitRuntimeTransformNodes(true);   // no descriptor: nothing read
    // The lines are copied out before the trace is freed.
    const QStringList lines = KDOSQLTrace()->Lines();
    FreeKDOSQLTrace();
    // One query of the list, its name bound as a parameter.
    EXPECT_EQ(lines.filter(u"SELECT "_s).size(), 1) << lines.join(u"\n"_s).toStdString();
    EXPECT_EQ(lines.filter(u"SELECT \"SRC\", \"DST\" FROM \"CODES\" WHERE \"LISTNAME\" = ?"_s).size(), 1);
    EXPECT_EQ(simple->RuntimeNodeCount(), 5);
    // The list read belongs to no item and is shown without buttons.
    TCollectionOptions options;
    simple->RuntimeNodes()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_hidebuttons));
    // The presentation of the item's own list depends on the list type: buttons are hidden while a
    // database table is linked and come back with ilt_Internal.
    simple->InternalTransformNodes()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_hidebuttons));
    simple->SetItemListType(ilt_Internal);
    simple->InternalTransformNodes()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
}

TEST_F(KeyListConfigTest, FileNameKeepsTheProgramDataFolderAsMacro)
{
    TKDOFolderSystemConfig system(Folder->path(), QString());
    // The guard is declared after system and so ends before it, which keeps the configuration
    // alive for as long as the guard refers to it.
    const TKDOSystemConfigGuard guard(system);
    Config->SetDBFileName(FileName);
    // The stored property holds the macro in place of the folder, while DBFileName gives the
    // expanded path. The macro is recognised in lower case too, as the third value shows.
    EXPECT_EQ(Config->GetPVString(TKClass_XML_KeyListConfig::PropDBFileName), u"$%KOLVEXROOT$/codes.db"_s);
    EXPECT_EQ(Config->DBFileName(), FileName);
    // Only a leading macro is expanded.
    Config->SetPVString(TKClass_XML_KeyListConfig::PropDBFileName, u"/other/$%KOLVEXROOT$/codes.db"_s);
    EXPECT_EQ(Config->DBFileName(), u"/other/$%KOLVEXROOT$/codes.db"_s);
    Config->SetPVString(TKClass_XML_KeyListConfig::PropDBFileName, u"$%kolvexroot$/codes.db"_s);
    EXPECT_EQ(Config->DBFileName(), FileName);
    TStringList tables;
    Config->GetTableNames(tables, true);
    EXPECT_EQ(tables.ToQStringList(), QStringList{u"CODES"_s});
}

} // namespace
} // namespace TK_XML_KeyListConfig_test
