/*
 * Loads a dictionary from a code table in a real database and checks the resulting codes and error
 * texts, on SQLite and on PostgreSQL. The fixture replaces the connection opened by its base with
 * a TKDOBASDatabase and keeps one dictionary per test. A test writes rows with CodeTable, reads
 * them back through Load or LoadFromDataBase and compares the flattened list from Codes or the
 * message built by LoadError. The translation types are installed globally for the life of a test,
 * so SetUp and TearDown must stay paired.
 */
#include "dictionaries/TK_Dictionary.h"

#include "db/bas/KDO_BASE.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tests/db/connection/KDO_Database_fixture.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <gtest/gtest.h>

namespace TK_Dictionary_Database_test {
namespace {

// A dictionary "Boden" of default language 1 (German) and a table-level database of each
// backend.
class DictionaryDatabaseTest : public DatabaseFixture {
protected:
    void RegisterClasses() override { RegisterDictionaryTestClasses(); }
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so it has to be
        // tested here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        auto bas = std::make_unique<TKDOBASDatabase>(ADO_DataBase, QStringLiteral("MyDB"));
        bas->SetPassword(FPassword);
        // The database made by the base is destroyed before the replacement opens with the same
        // connection string.
        FDb.reset();
        bas->KDO_OpenConnection(ConnectionString(), QString(), true, true);
        ASSERT_TRUE(bas->IsOpen());
        // FBas is a plain pointer for calls that need the derived type; FDb becomes the owner. It
        // must be taken before the move, which leaves bas null.
        FBas = bas.get();
        FDb = std::move(bas);
        InstallKolvexTranslationTypes(&FTranslationTypes);
        Dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        Dictionary->Description()->SetDescriptor(QStringLiteral("DBBODEN"));
        Dictionary->Description()->SetDisplayName(QStringLiteral("Boden"));
        Dictionary->Description()->SetLanguageID(1);
    }
    void TearDown() override
    {
        // The dictionary goes while the translation types are still installed. The global pointer
        // is then cleared, because it refers to a member of this fixture that dies with the test.
        Dictionary.reset();
        InstallKolvexTranslationTypes(nullptr);
        FBas = nullptr;
        DatabaseFixture::TearDown();
    }

    // A code table CODE, LONGTEXT, NORM with the rows in order; "NULL" stands for no value.
    QString CodeTable(const QList<QStringList>& rows)
    {
        const QString name = Table(QStringLiteral("DIC"));
        EXPECT_TRUE(Exec(QStringLiteral("CREATE TABLE %1 (CODE VARCHAR(20), LONGTEXT VARCHAR(80), NORM VARCHAR(20))").arg(name)));
        for (const QStringList& row : rows) {
            QStringList values;
            // Apostrophes are doubled for SQL, so O'x is written as 'O''x'. NULL goes in without
            // quotes, which is why this helper cannot store that word as a text.
            for (const QString& value : row)
                values.append(value == QLatin1String("NULL") ? value : u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'');
            EXPECT_TRUE(Exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(name, values.join(u','))));
        }
        return name;
    }
    // An empty norm selects the load without a norm column; the other column names are fixed to
    // those CodeTable creates.
    bool Load(const QString& table, QString& error, const QString& norm = QStringLiteral("NORM"))
    {
        return Dictionary->LoadFromDataBase(FBas, table, QStringLiteral("CODE"), QStringLiteral("LONGTEXT"), norm, error);
    }
    // Gives one string per code, such as "A=Sand/a", in list order, so that a comparison covers
    // the sorting as well as the texts.
    QStringList Codes() const
    {
        QStringList codes;
        for (qsizetype i = 0; i < Dictionary->Codes()->Count(); ++i) {
            const TKClass_DictionaryCode* code = Dictionary->Codes()->CodeItem(i);
            codes.append(code->Code() + u'=' + code->DefaultLong() + u'/' + code->DefaultNormText());
        }
        return codes;
    }
    // Puts the fixed first line, with the display name set in SetUp, before the specific cause.
    static QString LoadError(const QString& cause)
    {
        return QStringLiteral("The necessary dictionary \"Boden\" could not be loaded.\r\n") + cause;
    }

    TKDOBASDatabase* FBas = nullptr;
    TFakeTranslationTypes FTranslationTypes;
    TKOwned<TKClass_Dictionary> Dictionary;
};

TEST_P(DictionaryDatabaseTest, RowsBecomeCodesWithUniqueLongTexts)
{
    const QString table = CodeTable({
        {"A", "Sand", "a"},
        {"B", "Sand", ""},         // a long text met before gets the code
        {"C  ", "Kies  ", "k  "},  // trailing blanks go
        {"", "leer", ""},          // no code
        {"D", "", ""},             // no long text
        {"NULL", "nichts", "NULL"},
        {"E", "  vorne", "NULL"},  // leading blanks stay
    });
    // A text left from earlier must be cleared by a successful load, hence the non-empty start
    // value.
    QString error = QStringLiteral("stale");
    ASSERT_TRUE(Load(table, error));
    EXPECT_EQ(error, QString());
    // "Sand" already belongs to A when B is read, so B becomes "Sand [B]". The rows with an empty
    // or NULL code and the row D without a long text leave no code.
    EXPECT_EQ(Codes(), QStringList({"A=Sand/a", "B=Sand [B]/", "C=Kies/k", "E=  vorne/"}));
    QString code;
    EXPECT_TRUE(Dictionary->SEARCH_CodeStringByDefaultLong(QStringLiteral("Sand [B]"), code));
    EXPECT_EQ(code, QStringLiteral("B"));
    EXPECT_TRUE(Dictionary->SEARCH_CODEExists(QStringLiteral("C")));

    // Without a norm field two columns are read and the codes have no norm text.
    auto plain = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    // The second load runs on a new dictionary; the filled one stays in plain until the test ends.
    Dictionary.swap(plain);
    ASSERT_TRUE(Load(table, error, QString()));
    EXPECT_EQ(Codes(), QStringList({"A=Sand/", "B=Sand [B]/", "C=Kies/", "E=  vorne/"}));
    // The trace shows the statement sent, which proves that the norm column was left out of the
    // query and not merely ignored afterwards.
    EXPECT_TRUE(TraceText().contains(QStringLiteral("SELECT CODE,LONGTEXT FROM ") + table)) << TraceText().toStdString();

    // No database: nothing is read.
    EXPECT_FALSE(Dictionary->LoadFromDataBase(nullptr, table, QStringLiteral("CODE"), QStringLiteral("LONGTEXT"),
                                              QString(), error));
}

// Rows are taken in table order: B gets "Sand", A gets "Sand [A]", and the second B stops the
// load, so C is not taken over.
TEST_P(DictionaryDatabaseTest, ARepeatedCodeFailsTheLoad)
{
    QString error;
    EXPECT_FALSE(Load(CodeTable({{"B", "Sand", ""}, {"A", "Sand", ""}, {"B", "Kies", ""}, {"C", "Ton", ""}}), error));
    EXPECT_EQ(error, LoadError(QStringLiteral("The dictionary contains the code 'B' twice.")));
    // The codes read before stay, sorted and searchable.
    EXPECT_EQ(Codes(), QStringList({"A=Sand [A]/", "B=Sand/"}));
    EXPECT_TRUE(Dictionary->SEARCH_CODEExists(QStringLiteral("A")));
}

// X holds "Sand [B]" and A holds "Sand". B finds its plain text taken, and the form with its code
// as well, so no unique text is left; the message names the plain one.
TEST_P(DictionaryDatabaseTest, ALongTextTwiceEvenWithTheCodeFailsTheLoad)
{
    QString error;
    EXPECT_FALSE(Load(CodeTable({{"X", "Sand [B]", ""}, {"A", "Sand", ""}, {"B", "Sand", ""}}), error));
    EXPECT_EQ(error, LoadError(QStringLiteral(
                         "In this field the dictionary for the German language contains the double entry 'Sand'.")));
    // A text that got its code is remembered as such.
    EXPECT_TRUE(Load(CodeTable({{"A", "Sand", ""}, {"B", "Sand", ""}, {"C", "Sand [B]", ""}}), error));
}

TEST_P(DictionaryDatabaseTest, OnlyPlainIdentifiersOfTheTableAreUsed)
{
    const QString table = CodeTable({{"A", "Sand", ""}});
    // The cause is the part after the common first line. For a refused name it is the error code
    // followed by the name exactly as passed in.
    struct Case {
        QString table;
        QString code;
        QString cause;
    };
    const Case cases[] = {
        {table + QStringLiteral("; DROP TABLE ") + table, QStringLiteral("CODE"),
         QStringLiteral("80040E14: ") + table + QStringLiteral("; DROP TABLE ") + table},
        {QStringLiteral("A.B.") + table, QStringLiteral("CODE"), QStringLiteral("80040E14: A.B.") + table},
        {QStringLiteral("1") + table, QStringLiteral("CODE"), QStringLiteral("80040E14: 1") + table},
        {table, QStringLiteral("CODE,LONGTEXT"), QStringLiteral("80040E14: CODE,LONGTEXT")},
        {table, QStringLiteral("(SELECT 1)"), QStringLiteral("80040E14: (SELECT 1)")},
        {table, QString(), QStringLiteral("80040E14: ")},
        {table + QStringLiteral("X"), QStringLiteral("CODE"),
         QStringLiteral("The table '%1X' of the database 'MyDB' could not be opened.").arg(table)},
        {table, QStringLiteral("KODE"),
         QStringLiteral("The entry field 'KODE' does not exist in the table '%1'!").arg(table)},
    };
    // The cases share one dictionary, so the count of zero afterwards covers them all.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(Dictionary->LoadFromDataBase(FBas, c.table, c.code, QStringLiteral("LONGTEXT"), QString(), error))
            << c.table.toStdString();
        EXPECT_EQ(error.toStdString(), LoadError(c.cause).toStdString()) << c.table.toStdString();
    }
    EXPECT_EQ(Dictionary->Codes()->Count(), 0);
    // The table still has its row and the trace has no DROP, so the name was refused before a
    // statement containing it was sent.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table), QStringLiteral("1"));
    EXPECT_FALSE(TraceText().contains(QStringLiteral("DROP"))) << TraceText().toStdString();
    // A bad norm field name is refused as well.
    QString error;
    EXPECT_FALSE(Dictionary->LoadFromDataBase(FBas, table, QStringLiteral("CODE"), QStringLiteral("LONGTEXT"),
                                              QStringLiteral("NORM x"), error));
    EXPECT_EQ(error.toStdString(), LoadError(QStringLiteral("80040E14: NORM x")).toStdString());

    // One owner part is accepted.
    const QString owner = GetParam() == KDOTestBackend::SQLite ? QStringLiteral("main.") : QStringLiteral("public.");
    EXPECT_TRUE(Load(owner + table, error)) << error.toStdString();
    EXPECT_EQ(Codes(), QStringList({"A=Sand/"}));
}

// Runs each test of the fixture once per backend, with the backend in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, DictionaryDatabaseTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL), KDOTestBackendName);

} // namespace
} // namespace TK_Dictionary_Database_test
