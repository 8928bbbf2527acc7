/*
 * Tests the registration's database side against real backends: loading dictionaries from code
 * tables, reloading them when the open database changes, and exporting dictionaries into a code
 * table and a sign table named with an added "D". The fixture opens the database, sets up a
 * program configuration in a temporary folder and creates an empty registration. Tests then fill
 * tables or build a dictionary, call the registration and compare the tables read back as text.
 * User messages and progress steps are caught by a recording interaction that is installed through
 * a guard.
 */
#include "dictionaries/TK_DictionaryRegistration.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "db/bas/KDO_BASE.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "tests/db/connection/KDO_Database_fixture.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

namespace TK_DictionaryRegistration_Database_test {
namespace {

// A table-level database of each backend, a registration of its own and a program configuration
// whose system folder is a temporary "SYSLIB/".
class RegistrationDatabaseTest : public DatabaseFixture {
protected:
    void RegisterClasses() override { RegisterDictionaryTestClasses(); }
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // A skip or fatal failure in the base SetUp() returns only from that function, so it has
        // to be asked for here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        FBas = OpenBas(QStringLiteral("MyDB"));
        ASSERT_TRUE(FBas);
        // FDb takes ownership; FBas remains as a plain pointer of the derived type and must not be
        // deleted through this member.
        FDb.reset(FBas);
        InstallKolvexTranslationTypes(&FTranslationTypes);
        ASSERT_TRUE(FRoot.isValid());
        // The folder has to exist because the test that exports all dictionaries saves its files
        // into it.
        QDir().mkpath(FRoot.path() + QStringLiteral("/SYSLIB"));
        CreateProgramConfig(FRoot.path() + u'/');
        Registration = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    }
    void TearDown() override
    {
        // The registration goes first, while the configuration and the translation types are still
        // installed. GoogleTest also runs TearDown() after a skipped or failed SetUp(), so
        // Registration and FBas can still be null here.
        Registration.reset();
        FreeProgramConfig();
        InstallKolvexTranslationTypes(nullptr);
        // Only forgotten here, as FDb owns the object.
        FBas = nullptr;
        DatabaseFixture::TearDown();
    }
    // The caller owns the result. A connection that fails to open is reported by EXPECT_TRUE, but
    // the object is returned all the same. Name is only the label of the database object; the
    // connection string is the same for every call, so two names lead to the same data.
    TKDOBASDatabase* OpenBas(const QString& name)
    {
        auto* bas = new TKDOBASDatabase(ADO_DataBase, name);
        bas->SetPassword(FPassword);
        bas->KDO_OpenConnection(ConnectionString(), QString(), true, true);
        EXPECT_TRUE(bas->IsOpen());
        return bas;
    }

    // A code table CODE, LONGTEXT, NORM with the rows.
    void FillCodeTable(const QString& name, const QList<QStringList>& rows)
    {
        // Lets a test call this again for the same table to replace its rows, as the test on a
        // changed database does.
        Exec(QStringLiteral("DROP TABLE IF EXISTS ") + name);
        EXPECT_TRUE(Exec(QStringLiteral("CREATE TABLE %1 (CODE VARCHAR(20), LONGTEXT VARCHAR(80), NORM VARCHAR(20))").arg(name)));
        // The texts are pasted between quotes, so a row must not contain a single quote, and it
        // needs all three values. The arg() overload with several strings replaces its markers in
        // one pass, so a "%1" inside a value would stay as it is.
        for (const QStringList& row : rows)
            EXPECT_TRUE(Exec(QStringLiteral("INSERT INTO %1 VALUES ('%2', '%3', '%4')").arg(name, row[0], row[1], row[2])));
    }
    TKClass_DictionaryRegistrationItem* RegisterDatabaseDictionary(const QString& descriptor, const QString& table)
    {
        TKClass_DictionaryRegistrationItem* item =
            Registration->AddRegistrationItem(descriptor, QStringLiteral("Datenbank"), false, 1, 0, QString());
        // These setters turn the plain entry into one read from a table; the column names match
        // those created by FillCodeTable().
        item->SetIsDatabaseDictionary(true);
        item->SetDatabaseSource(table);
        item->SetDatabaseFieldCode(QStringLiteral("CODE"));
        item->SetDatabaseFieldLong(QStringLiteral("LONGTEXT"));
        item->SetDatabaseFieldNorm(QStringLiteral("NORM"));
        return item;
    }
    static QStringList CodesOf(const TKClass_Dictionary* dictionary)
    {
        QStringList codes;
        // The null test in the loop condition makes a missing dictionary give an empty list, so a
        // comparison fails instead of crashing.
        for (qsizetype i = 0; dictionary && i < dictionary->Codes()->Count(); ++i)
            codes.append(dictionary->Codes()->CodeItem(i)->Code() + u'=' + dictionary->Codes()->CodeItem(i)->DefaultLong());
        return codes;
    }

    // The column names of a table in upper case, in order.
    QStringList Columns(const QString& table)
    {
        QSqlQuery query(FBas->ADOConnection()->Database());
        // The condition is never true, so no row is fetched, but the result still describes its
        // columns. Upper case evens out the backends: PostgreSQL folds unquoted names to lower
        // case.
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1 = 0")));
        QStringList names;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            names.append(record.fieldName(i).toUpper());
        return names;
    }
    // Every row as "value|value|...", null values empty, numbers without decimals, ordered by
    // the first column.
    QStringList Rows(const QString& table)
    {
        QSqlQuery query(FBas->ADOConnection()->Database());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM ") + table));
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i) {
                QString value = query.value(i).isNull() ? QString() : query.value(i).toString();
                // Brings numbers that a backend returns as decimals to one form, so "60.0" becomes
                // "60". Texts pass through here too, so test data should not end in ".0".
                if (value.endsWith(QStringLiteral(".0")))
                    value.chop(2);
                values.append(value);
            }
            rows.append(values.join(u'|'));
        }
        // Sorted here: the servers' collations order "$" differently.
        rows.sort();
        return rows;
    }
    QString Count(const QString& table) { return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table); }

    // The export dictionary of descriptor D: default language 5, the code S with texts of
    // languages 5 and 1 and the signs 5 and 2, the code T of language 5 only, the parameters
    // "$TRNUMBP" (content 60) and "$TRCODE" ("ab " with an English text), and the type 12.
    TKOwned<TKClass_Dictionary> ExportDictionary(const QString& descriptor, bool withType = true)
    {
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        TKClass_DictionaryDescription* description = dictionary->Description();
        description->SetDescriptor(descriptor);
        description->SetDisplayName(QStringLiteral("Export"));
        // Language 5 is the default, so the export has to place the default texts in the L5
        // columns and those of language 1 in the L1 columns.
        description->SetLanguageID(5);
        auto* s = ObjectAs<TKClass_DictionaryCode>(dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
        s->SetCode(QStringLiteral("S"));
        s->SetCodeDB(QStringLiteral("SA"));
        s->GetCodeDefs()->CheckDefaultItem();
        s->SetDefaultLong(QStringLiteral("Sand"));
        s->SetDefaultNormText(QStringLiteral("S"));
        // Two different values, so that a swap would show: the combined number is 5 + 65536 * 2 =
        // 131077, the other way round it would be 327682.
        s->GetCodeDefs()->DefaultCodeDef()->GetSign()->SetSign1(5);
        s->GetCodeDefs()->DefaultCodeDef()->GetSign()->SetSign2(2);
        TKClass_DictionaryCodeDef* german = s->GetCodeDefs()->LanguageCodeDefNeeded(1);
        german->SetLong(QStringLiteral("Sand de"));
        german->SetNorm(QStringLiteral("Sd"));
        auto* t = ObjectAs<TKClass_DictionaryCode>(dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
        t->SetCode(QStringLiteral("T"));
        // T gets a default definition but no norm text, no sign values and no second language,
        // which covers the gaps in an exported row.
        t->GetCodeDefs()->CheckDefaultItem();
        t->SetDefaultLong(QStringLiteral("Ton"));
        auto* number = ObjectAs<TKClass_DictionaryParam>(dictionary->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
        number->SetParamName(QStringLiteral("$TRNUMBP"));
        number->GetParamDefs()->CheckDefaultItem();
        number->SetDefaultContent(QStringLiteral("60"));
        auto* text = ObjectAs<TKClass_DictionaryParam>(dictionary->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
        text->SetParamName(QStringLiteral("$TRCODE"));
        text->GetParamDefs()->CheckDefaultItem();
        // The trailing blank is deliberate test data, here and in the norm text below: the export
        // tests expect "ab '" and "n '" in the tables.
        text->SetDefaultContent(QStringLiteral("ab "));
        text->GetParamDefs()->DefaultParamDef()->SetNorm(QStringLiteral("n "));
        TKClass_DictionaryParamDef* textGerman = text->GetParamDefs()->LanguageParamDefNeeded(1);
        textGerman->SetContent(QStringLiteral("de"));
        textGerman->SetNorm(QStringLiteral("dn"));
        // With the type the code table gets five rows, without it four. The sign table has four in
        // both cases, since types have no row there.
        if (withType) {
            auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
                dictionary->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
            type->SetTypeID(12);
            type->SetTypeOption(4);
            type->SetTypeName(QStringLiteral("Zahl"));
        }
        // Follows once the content is complete; the tests call it again after each later change to
        // the codes.
        dictionary->REFRESH_CodesRuntimes();
        return dictionary;
    }

    TKDOBASDatabase* FBas = nullptr;
    // Installed by address in SetUp() and uninstalled in TearDown(), so the registration never
    // outlives the types it was created with.
    TFakeTranslationTypes FTranslationTypes;
    // QTemporaryDir deletes the folder with its content when the fixture is destroyed.
    QTemporaryDir FRoot;
    TKOwned<TKClass_DictionaryRegistration> Registration;
};

TEST_P(RegistrationDatabaseTest, DatabaseDictionariesLoadAndKeepTheirFailure)
{
    const QString table = Table(QStringLiteral("DBDIC"));
    FillCodeTable(table, {{"A", "Sand", "a"}, {"B", "Kies", "b"}});
    RegisterDatabaseDictionary(QStringLiteral("DBDIC"), table);
    RegisterDatabaseDictionary(QStringLiteral("DBFAIL"), Table(QStringLiteral("NOTABLE")));

    // Without a database none is loaded.
    EXPECT_FALSE(Registration->LoadDictionary(QStringLiteral("DBDIC"), nullptr));
    // The descriptor is given in lower case on purpose: the lookup has to ignore case.
    const TKClass_Dictionary* loaded = Registration->LoadDictionary(QStringLiteral("dbdic"), FBas);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(CodesOf(loaded), QStringList({"A=Sand", "B=Kies"}));
    // The display name comes from the registration entry, as the table has no column for it.
    EXPECT_EQ(loaded->Description()->DisplayName(), QStringLiteral("Datenbank"));
    EXPECT_TRUE(Registration->CanUseDictionary(QStringLiteral("DBDIC")));
    const TKClass_DictionaryRegistrationItem* item = Registration->GetRegistrationItemByDescriptor(QStringLiteral("DBDIC"));
    EXPECT_TRUE(item->Dic_DatabaseSuccLoad);
    EXPECT_EQ(item->Dic_DatabaseName, QStringLiteral("MyDB"));
    EXPECT_EQ(Registration->DatabaseLoadError(QStringLiteral("DBDIC")), QString());

    // A failed read: loaded all the same, but not usable, with the error kept.
    const TKClass_Dictionary* failed = Registration->LoadDictionary(QStringLiteral("DBFAIL"), FBas);
    ASSERT_TRUE(failed);
    // The failed dictionary counts as loaded, so code that needs its content has to ask
    // CanUseDictionary() and not just test the pointer.
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 2);
    EXPECT_FALSE(Registration->CanUseDictionary(QStringLiteral("DBFAIL")));
    EXPECT_TRUE(Registration->DatabaseLoadError(QStringLiteral("DBFAIL"))
                    .startsWith(QStringLiteral("The necessary dictionary \"Datenbank\" could not be loaded.")))
        << Registration->DatabaseLoadError(QStringLiteral("DBFAIL")).toStdString();
    // Its validation accepts the content and tells the failure once.
    TKRecordingInteraction interaction;
    // Declared after the recorder, so the guard is destroyed first and the recorder is still alive
    // when it is uninstalled.
    TKInteractionGuard guard(interaction);
    // The second pass must stay silent: both validations succeed, but only the first adds a
    // notice.
    for (int i = 0; i < 2; ++i) {
        TTK_ValidInfo info;
        info.FieldDictionary = QStringLiteral("DBFAIL");
        EXPECT_TRUE(Registration->ValidateDictionary(TVQC_Single, QStringLiteral("X"), info));
    }
    EXPECT_EQ(interaction.Notices.size(), 1);
}

TEST_P(RegistrationDatabaseTest, DatabaseDictionariesFollowTheOpenDatabase)
{
    const QString table = Table(QStringLiteral("DBRE"));
    FillCodeTable(table, {{"A", "Sand", ""}});
    RegisterDatabaseDictionary(QStringLiteral("DBRE"), table);
    ASSERT_TRUE(Registration->LoadDictionary(QStringLiteral("DBRE"), FBas));
    // The table changes after the load, so the code C tells whether a later call has read it
    // again.
    FillCodeTable(table, {{"A", "Sand", ""}, {"C", "Ton", ""}});

    // The same database (name compared without case): nothing is read again.
    std::unique_ptr<TKDOBASDatabase> same(OpenBas(QStringLiteral("mydb")));
    Registration->CheckNewDBLocTypeDictionary(same.get());
    // No open database is no reason to reload or drop anything: the codes read before must stay.
    Registration->CheckNewDBLocTypeDictionary(nullptr);
    EXPECT_EQ(CodesOf(Registration->FindLoadedDictionary(QStringLiteral("DBRE"))), QStringList({"A=Sand"}));

    // Another database: read again from it.
    std::unique_ptr<TKDOBASDatabase> other(OpenBas(QStringLiteral("OtherDB")));
    // The new connection reaches the same table, so the different database name alone brings about
    // the reload, and C appears.
    Registration->CheckNewDBLocTypeDictionary(other.get());
    EXPECT_EQ(CodesOf(Registration->FindLoadedDictionary(QStringLiteral("DBRE"))), QStringList({"A=Sand", "C=Ton"}));
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("DBRE"))->Dic_DatabaseName, QStringLiteral("OtherDB"));
    // The reloaded dictionary takes the place of the old one; it is not added beside it. Pointers
    // from before the reload should be looked up again, as is done here.
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 1);

    // An in-memory dictionary from a table ignores a read error.
    const TKClass_Dictionary* inMemory = Registration->CreateInMemDBDic(
        QStringLiteral("%IMDDB"), QStringLiteral("Aus Tabelle"), FBas, QStringLiteral("NORM"), QStringLiteral("LONGTEXT"),
        QStringLiteral("CODE"), table, 2);
    EXPECT_EQ(CodesOf(inMemory), QStringList({"A=Sand", "C=Ton"}));
    EXPECT_EQ(inMemory->Description()->LanguageID(), 2);
    const TKClass_Dictionary* broken = Registration->CreateInMemDBDic(
        QStringLiteral("%IMDDB"), QStringLiteral("Kaputt"), FBas, QString(), QStringLiteral("LONGTEXT"),
        QStringLiteral("CODE"), Table(QStringLiteral("NONE")), 2);
    ASSERT_TRUE(broken);
    // DBRE and one "%IMDDB": creating a dictionary under a descriptor already in use replaces the
    // earlier one, even if the new read fails.
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 2);
}

TEST_P(RegistrationDatabaseTest, ExportWritesTheCodeAndSignTables)
{
    const QString d = Table(QStringLiteral("EXP"));
    Table(QStringLiteral("EXPD"));
    TKOwned<TKClass_Dictionary> dictionary = ExportDictionary(d);
    // The second run meets the tables of the first and must give the same result, so an export
    // replaces rows and does not append to them.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Registration->SaveDictionaryToDB(dictionary.get(), FBas);
        EXPECT_EQ(Columns(d), QStringList({"CODE_INP", "CODE_DB", "CODE_OPT", "CODE_L5", "CODE_L1", "CODE_TYP1",
                                           "CODE_TYP2", "CODE_TYP3"}));
        // Parameters and types follow the codes; a text ending in a blank gets a quote.
        EXPECT_EQ(Rows(d), QStringList({"$TRCODE|||ab '|de|||", "$TRNUMBP||60|||||", "$TYP12||4|Zahl||||",
                                        "S|SA|0|Sand|Sand de|||", "T||0|Ton||||"}));
        QStringList signColumns = {QStringLiteral("SIGNCODE")};
        // One key column and nine columns for each of two languages make 19. L5 takes the indexes
        // 1 to 9 and L1 10 to 18, with the default language first; the fixed indexes below rely on
        // this.
        for (const char* language : {"L5", "L1"}) {
            for (const char* suffix : {"_OPT1", "_OPT2", "_OPT3", "_REPL", "_SNO", "_FCOL", "_BCOL", "_PROZ", "_FORMEL"})
                signColumns.append(QString::fromUtf8(language) + QString::fromUtf8(suffix));
        }
        EXPECT_EQ(Columns(d + u'D'), signColumns);
        const QStringList signs = Rows(d + u'D');
        ASSERT_EQ(signs.size(), 4);   // codes and parameters, no types
        // A parameter row holds only the norm texts of its languages.
        QStringList parameter(19);
        parameter[0] = QStringLiteral("$TRCODE");
        parameter[4] = QStringLiteral("n '");
        parameter[13] = QStringLiteral("dn");
        EXPECT_EQ(signs.at(0), parameter.join(u'|'));
        QStringList number(19);
        // This parameter has no norm text, so its row is the key and 18 empty fields.
        number[0] = QStringLiteral("$TRNUMBP");
        EXPECT_EQ(signs.at(1), number.join(u'|'));
        const QStringList s = signs.at(2).split(u'|');
        EXPECT_EQ(s.at(0), QStringLiteral("S"));
        EXPECT_EQ(s.at(4), QStringLiteral("S"));        // L5_REPL: the norm text
        EXPECT_EQ(s.at(5), QStringLiteral("131077"));   // L5_SNO: 5 + 65536 * 2
        EXPECT_EQ(s.at(13), QStringLiteral("Sd"));      // L1_REPL
        EXPECT_EQ(s.at(14), QStringLiteral("0"));       // L1_SNO
        // T has no definition of language 1: its block stays empty.
        const QStringList t = signs.at(3).split(u'|');
        // From index 10 on, the nine remaining values are the whole L1 block.
        EXPECT_EQ(t.mid(10), QStringList(9, QString()));
        // The first L5 column is filled although T never had a sign set: having a definition is
        // enough for its block to be written.
        EXPECT_FALSE(t.at(1).isEmpty());
    }
}

TEST_P(RegistrationDatabaseTest, ExportOfOneLanguageWithoutTypes)
{
    const QString d = Table(QStringLiteral("ONE"));
    Table(QStringLiteral("ONED"));
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    dictionary->Description()->SetDescriptor(d);
    dictionary->Description()->SetLanguageID(1);
    auto* code = ObjectAs<TKClass_DictionaryCode>(dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
    code->SetCode(QStringLiteral("A"));
    code->GetCodeDefs()->CheckDefaultItem();
    code->SetDefaultLong(QStringLiteral("Alpha"));
    dictionary->REFRESH_CodesRuntimes();
    Registration->SaveDictionaryToDB(dictionary.get(), FBas);
    // Without types the three CODE_TYP columns are missing altogether, and a single language gives
    // one text column and one sign block.
    EXPECT_EQ(Columns(d), QStringList({"CODE_INP", "CODE_DB", "CODE_OPT", "CODE_L1"}));
    EXPECT_EQ(Columns(d + u'D'), QStringList({"SIGNCODE", "L1_OPT1", "L1_OPT2", "L1_OPT3", "L1_REPL", "L1_SNO", "L1_FCOL",
                                              "L1_BCOL", "L1_PROZ", "L1_FORMEL"}));
    EXPECT_EQ(Count(d), QStringLiteral("1"));

    // A descriptor that is no plain identifier names no table.
    dictionary->Description()->SetDescriptor(QStringLiteral("X; DROP TABLE ") + d);
    EXPECT_THROW(Registration->SaveDictionaryToDB(dictionary.get(), FBas), EKolvexError);
    // The table still exists with its one row, so the refused descriptor was not run as part of a
    // statement.
    EXPECT_EQ(Count(d), QStringLiteral("1"));
}

TEST_P(RegistrationDatabaseTest, CancelOrFailureLeavesBothTablesAsBefore)
{
    const QString d = Table(QStringLiteral("TX"));
    Table(QStringLiteral("TXD"));
    TKOwned<TKClass_Dictionary> dictionary = ExportDictionary(d, false);
    Registration->SaveDictionaryToDB(dictionary.get(), FBas);
    // Two codes and two parameters; the type is left out, so both tables start with the same
    // count.
    ASSERT_EQ(Count(d), QStringLiteral("4"));
    ASSERT_EQ(Count(d + u'D'), QStringLiteral("4"));

    // With this code an export that went through would leave five rows. The unchanged count of
    // four below is therefore proof that nothing was kept.
    auto* extra = ObjectAs<TKClass_DictionaryCode>(dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
    extra->SetCode(QStringLiteral("U"));
    extra->GetCodeDefs()->CheckDefaultItem();
    extra->SetDefaultLong(QStringLiteral("Schluff"));
    dictionary->REFRESH_CodesRuntimes();

    {
        // Cancelled between the two tables.
        TKRecordingInteraction interaction;
        interaction.CancelAtStep = 2;
        TKInteractionGuard guard(interaction);
        Registration->SaveDictionaryToDB(dictionary.get(), FBas);
        // The cancelled second step is also the last one: the export must not go on to further
        // steps.
        EXPECT_EQ(interaction.Steps, 2);
    }
    // The first table had already been written when the cancel came, so its old rows are back only
    // because both tables share one transaction.
    EXPECT_EQ(Count(d), QStringLiteral("4"));
    EXPECT_EQ(Count(d + u'D'), QStringLiteral("4"));
    {
        // Cancelled before the first table: nothing at all.
        TKRecordingInteraction interaction;
        interaction.CancelAtStep = 1;
        TKInteractionGuard guard(interaction);
        Registration->SaveDictionaryToDB(dictionary.get(), FBas);
    }
    EXPECT_EQ(Count(d), QStringLiteral("4"));

    // An insert into the sign table that fails: a code named as a parameter breaks its key.
    Exec(QStringLiteral("DROP TABLE ") + d + u'D');
    ASSERT_TRUE(Exec(QStringLiteral("CREATE TABLE %1D (SIGNCODE VARCHAR(80) PRIMARY KEY)").arg(d)));
    extra->SetCode(QStringLiteral("$TRCODE"));
    dictionary->REFRESH_CodesRuntimes();
    EXPECT_THROW(Registration->SaveDictionaryToDB(dictionary.get(), FBas), EKolvexError);
    EXPECT_EQ(Count(d), QStringLiteral("4"));
    // The table was created anew and empty just before, so zero is its state before the failed
    // export.
    EXPECT_EQ(Count(d + u'D'), QStringLiteral("0"));
    // The exception must not leave a transaction open, or later statements on this connection
    // would run inside it.
    EXPECT_EQ(FBas->ADOConnection()->TransactionDepth(), 0);
}

TEST_P(RegistrationDatabaseTest, ExportOfAllRegisteredFileDictionaries)
{
    const QString first = Table(QStringLiteral("ALL1"));
    Table(QStringLiteral("ALL1D"));
    const QString second = Table(QStringLiteral("ALL2"));
    Table(QStringLiteral("ALL2D"));
    const QString folder = FRoot.path() + QStringLiteral("/SYSLIB/");
    for (const QString& descriptor : {first, second}) {
        Registration->AddRegistrationItem(descriptor, descriptor + QStringLiteral(" name"), false, 5, 0, QString());
        // The file is named after the descriptor and lies in the configured system folder, where
        // the export finds it. The temporary dictionary is freed at the end of the statement, so
        // the export has to load it from the file.
        ExportDictionary(descriptor)->SaveKolvexClassToFile(folder + descriptor + QStringLiteral(".KSD"));
    }
    TKClass_DictionaryRegistrationItem* db =
        Registration->AddRegistrationItem(QStringLiteral("DBONLY"), QStringLiteral("DB"), false, 1, 0, QString());
    // A dictionary that is itself read from a database is passed over by the export; the check
    // further down shows that it is not even loaded.
    db->SetIsDatabaseDictionary(true);
    // The hyphen makes this no plain identifier. No file exists for it either, yet a notice is
    // expected and no loading error, so the name is checked before the file is read.
    Registration->AddRegistrationItem(QStringLiteral("BAD-NAME"), QStringLiteral("Bad"), false, 1, 0, QString());

    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    Registration->SaveDictionariesToDB(FBas);
    EXPECT_EQ(interaction.Captions, QStringList({"Export all dictionaries"}));
    // Four rows for codes and parameters and one for the type; the sign table of the second
    // dictionary has four, as types are left out there.
    EXPECT_EQ(Count(first), QStringLiteral("5"));
    EXPECT_EQ(Count(second + u'D'), QStringLiteral("4"));
    // Unusable names do not stop the export: the others are written, and one notice at the end
    // names those left out.
    ASSERT_EQ(interaction.Notices.size(), 1);
    EXPECT_TRUE(interaction.Notices.at(0).Msg.endsWith(QStringLiteral(": BAD-NAME"))) << interaction.Notices.at(0).Msg.toStdString();
    EXPECT_FALSE(Registration->FindLoadedDictionary(QStringLiteral("DBONLY")));

    // A database of another kind: nothing happens.
    TKDODatabase plain(ADO_DataBase, QStringLiteral("plain"));
    Registration->SaveDictionariesToDB(&plain);
    Registration->SaveDictionariesToDB(nullptr);

    // A missing file ends the export with the loading error.
    Registration->AddRegistrationItem(QStringLiteral("NOFILE"), QStringLiteral("Ohne"), false, 1, 0, QString());
    // NOFILE is a valid table name, so it passes the name check and fails on loading. Unlike a bad
    // name, this is thrown to the caller.
    EXPECT_THROW(Registration->SaveDictionariesToDB(FBas), EKolvexError);
}

// Runs each TEST_P above once per backend, with the backend's name as part of the test name.
INSTANTIATE_TEST_SUITE_P(Backends, RegistrationDatabaseTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL), KDOTestBackendName);

} // namespace
} // namespace TK_DictionaryRegistration_Database_test
