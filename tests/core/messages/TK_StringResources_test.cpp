#include "core/messages/TK_StringResources.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageTableSource.h"
#include "core/messages/MessageText.h"
#include "tests/core/collections/KolvexRegistry_fixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>
#include <QtCore/QSet>

namespace TK_StringResources_test {
namespace {

class StringResourcesTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        ResetRegistryStore();
    }
    void TearDown() override
    {
        ResetRegistryStore();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MessagesFixture::TearDown();
    }
};

// An entry with the given texts by ident (2 German ... 9 Spanish).
TKOwned<TKClass_StringResourceEntry> Entry(quint32 id, const QList<std::pair<quint8, QString>>& texts)
{
    TKOwned<TKClass_StringResourceEntry> entry = TK_Kolvex::CreateRoot<TKClass_StringResourceEntry>();
    entry->SetResourceID(id);
    for (const auto& [ident, text] : texts)
        entry->SetPVString(ident, text);
    return entry;
}

// ---- The built-in tables ----

TEST_F(StringResourcesTest, LoadedTablesGiveTheProgramsTexts)
{
    EXPECT_EQ(GetResMessage(3208), QStringLiteral("Class %s not found."));
    EXPECT_EQ(GetResMessageFmt(3208, {QStringLiteral("TKClass_Table")}), QStringLiteral("Class TKClass_Table not found."));
    EXPECT_EQ(GetResMessage(0), QString());
    EXPECT_EQ(GetResMessageColon(0), QStringLiteral(":"));
    EXPECT_EQ(GetResMessageAutomatic(), QStringLiteral("(Automatic)"));
    EXPECT_EQ(GetResMessage(1103), QStringLiteral("Zoom to page\tCtrl+T"));
    EXPECT_EQ(GetResMessage(4387),
              QStringLiteral("Note:\r\nThe highest encountered ground water level or, if there is no data, the highest "
                             "static water level is used for the comparison."));
    EXPECT_EQ(GetResMessage(4710), QStringLiteral("Remaining time"));
    EXPECT_EQ(GetResMessage(10022), QStringLiteral("Synchronize")) << "from the last table";
}

TEST_F(StringResourcesTest, TablesHoldEveryIdOnceSortedById)
{
    QFile file(TestDataPath(QStringLiteral("../../resources/messages/messages.tsv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QSet<quint32> sourceIds;
    for (const TKMessageTableRow& row : ParseMessageTableSource(QString::fromUtf8(file.readAll())))
        sourceIds.insert(row.ID);

    const TKClass_StringResources* resources = StringResources();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->Count(), sourceIds.size());
    quint32 previous = 0;
    for (TK_Object* child : *resources) {
        const auto* entry = ObjectAs<TKClass_StringResourceEntry>(child);
        ASSERT_NE(entry, nullptr);
        EXPECT_GT(entry->ResourceID(), previous) << "ascending, each id once";
        EXPECT_TRUE(sourceIds.contains(entry->ResourceID()));
        previous = entry->ResourceID();
    }
}

TEST_F(StringResourcesTest, GermanTextsServeWhereNoEnglishExists)
{
    EXPECT_EQ(GetResMessage(9013),
              QStringLiteral("Falls die Bohrung in ein anderes TK25-Blatt \u00FCbernommen werden mu\u00DF wenden Sie sich an "
                             "den Datenbankadministrator."));
    EXPECT_EQ(GetResMessage(1652), QStringLiteral("Cancel"));
    SetUserLanguageIndex(0);
    EXPECT_EQ(GetResMessage(1652), QStringLiteral("Abbrechen"));
    EXPECT_EQ(GetResMessage(1545), QStringLiteral("Einstellungen"));
    EXPECT_EQ(GetResMessage(1001), QStringLiteral("Edit graphics")) << "English where no German text exists";
}

TEST_F(StringResourcesTest, ProgramErrorsCarryTheRealTexts)
{
    EXPECT_EQ(EKolvexError::CreateRes(1631).Message(), QStringLiteral("The file has an internal error (bad block)."));
    EXPECT_EQ(EKolvexError::CreateResFmt(3692, {QStringLiteral("a.sys")}).Message(),
              QStringLiteral("The file a.sys does not exist."));
    EXPECT_EQ(MessageText(1038), QStringLiteral("Automatic"));
    FreeStringResources();
    RegisterFallbackMessageText(1038, QStringLiteral("fallback"));
    EXPECT_EQ(MessageText(1038), QStringLiteral("fallback")) << "the getter is removed with the tables";
    EXPECT_EQ(GetResMessage(1038), QString()) << "no tables, no texts, no failure";
    EXPECT_EQ(StringResources(), nullptr);
}

TEST_F(StringResourcesTest, EveryGetterVariantOfAnUnknownId)
{
    const quint16 unknown = 1002;
    ASSERT_EQ(GetResMessage(unknown), QString());
    EXPECT_EQ(GetResMessageFmt(unknown, {1}), QString());
    EXPECT_EQ(GetResMessageFmtColon(unknown, {1}), QStringLiteral(":"));
    EXPECT_EQ(GetResMessageColon(unknown), QStringLiteral(":"));
    EXPECT_EQ(GetResMessageLabel(unknown), QStringLiteral(": "));
    EXPECT_EQ(GetResMessageCapitalized(unknown), QString());
    EXPECT_EQ(GetResMessageCapitalizedColon(unknown), QStringLiteral(":"));
    EXPECT_EQ(GetResMessageDots(unknown), QStringLiteral("..."));
    EXPECT_EQ(GetResMessageParenthesized(unknown), QStringLiteral("()"));
    EXPECT_EQ(GetResMessageAngled(unknown), QStringLiteral("<>"));
    EXPECT_EQ(GetResMessagePair(unknown, QStringLiteral(" x "), unknown), QStringLiteral(" x "));
    EXPECT_EQ(GetResMessage(65535), QString());
}

TEST_F(StringResourcesTest, GetterVariantsDecorateTheText)
{
    // 1011 "transparent", 1013 "more...", 4717 "No data to display", 1651 "OK".
    EXPECT_EQ(GetResMessageColon(1011), QStringLiteral("transparent:"));
    EXPECT_EQ(GetResMessageLabel(1011), QStringLiteral("transparent: "));
    EXPECT_EQ(GetResMessageCapitalized(1011), QStringLiteral("Transparent"));
    EXPECT_EQ(GetResMessageCapitalizedColon(1011), QStringLiteral("Transparent:"));
    EXPECT_EQ(GetResMessageCapitalized(1651), QStringLiteral("OK"));
    EXPECT_EQ(GetResMessageDots(4717), QStringLiteral("No data to display..."));
    EXPECT_EQ(GetResMessageParenthesized(1011), QStringLiteral("(transparent)"));
    EXPECT_EQ(GetResMessageAngled(4717), QStringLiteral("<No data to display>"));
    EXPECT_EQ(GetResMessagePair(1011, QStringLiteral(" / "), 1012), QStringLiteral("transparent / opaque"));
    EXPECT_EQ(GetResMessageFmtColon(3208, {QStringLiteral("X")}), QStringLiteral("Class X not found.:"));
    EXPECT_THROW(GetResMessageFmt(3208, {}), EKolvexError) << "the program's own pattern without its argument";
}

TEST_F(StringResourcesTest, CapitalizingTouchesOnlyAsciiLetters)
{
    TKClass_StringResources* resources = StringResources();
    for (const auto& [id, text] : {std::pair<quint32, QString>{60001, QStringLiteral("\u00FCber")},
                                   std::pair<quint32, QString>{60002, QStringLiteral("1st")}}) {
        TKOwned<TKClass_StringResourceEntry> entry = Entry(id, {{3, text}});
        resources->Insert(entry.release());
    }
    resources->SortUp(false);
    EXPECT_EQ(GetResMessageCapitalized(60001), QStringLiteral("\u00FCber"));
    EXPECT_EQ(GetResMessageCapitalized(60002), QStringLiteral("1st"));
}

// ---- Languages ----

TEST_F(StringResourcesTest, LanguageFallbackOverTheIndexes)
{
    const TKOwned<TKClass_StringResourceEntry> all
        = Entry(1, {{2, QStringLiteral("de")}, {3, QStringLiteral("en")}, {4, QStringLiteral("nl")},
                    {5, QStringLiteral("fr")}, {6, QStringLiteral("ru")}, {7, QStringLiteral("it")},
                    {8, QStringLiteral("tr")}, {9, QStringLiteral("es")}});
    const TKOwned<TKClass_StringResourceEntry> germanEnglish = Entry(2, {{2, QStringLiteral("de")}, {3, QStringLiteral("en")}});
    const TKOwned<TKClass_StringResourceEntry> german = Entry(3, {{2, QStringLiteral("de")}});
    const TKOwned<TKClass_StringResourceEntry> english = Entry(4, {{3, QStringLiteral("en")}});
    const struct {
        quint8 Index;
        const char* All;
        const char* GermanEnglish;
        const char* German;
        const char* English;
    } cases[] = {
        {0, "de", "de", "de", "en"}, {1, "en", "en", "de", "en"}, {2, "nl", "en", "de", "en"},
        {3, "fr", "en", "de", "en"}, {4, "ru", "en", "de", "en"}, {5, "it", "en", "de", "en"},
        {6, "en", "en", "de", "en"}, {7, "tr", "en", "de", "en"}, {8, "es", "en", "de", "en"},
        {9, "en", "en", "de", "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Index));
        SetUserLanguageIndex(c.Index);
        EXPECT_EQ(all->GetResourceString(), QString::fromLatin1(c.All));
        EXPECT_EQ(germanEnglish->GetResourceString(), QString::fromLatin1(c.GermanEnglish));
        EXPECT_EQ(german->GetResourceString(), QString::fromLatin1(c.German));
        EXPECT_EQ(english->GetResourceString(), QString::fromLatin1(c.English));
    }
}

TEST_F(StringResourcesTest, SetUserLanguageMapsTheMenuLanguages)
{
    const struct {
        quint16 LanguageId;
        quint8 Index;
        QString Current;
        QString UIName;
    } cases[] = {
        {7, 0, QStringLiteral("German"), QStringLiteral("GERMAN")},
        {9, 1, QStringLiteral("English"), QStringLiteral("ENGLISH")},
        {10, 8, QStringLiteral("Spanish"), QStringLiteral("ENGLISH")},
        {12, 3, QStringLiteral("French"), QStringLiteral("FRENCH")},
        {16, 5, QStringLiteral("Italian"), QStringLiteral("ENGLISH")},
        {19, 1, QStringLiteral("English"), QStringLiteral("ENGLISH")},
        {25, 4, QStringLiteral("Russian"), QStringLiteral("RUSSIAN")},
        {31, 7, QStringLiteral("Turkish"), QStringLiteral("ENGLISH")},
        {0, 1, QStringLiteral("English"), QStringLiteral("ENGLISH")},
        {1033, 1, QStringLiteral("English"), QStringLiteral("ENGLISH")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.LanguageId);
        TKClass_StringResources::SetUserLanguage(c.LanguageId);
        EXPECT_EQ(UserLanguageIndex(), c.Index);
        EXPECT_EQ(StringResources()->CurrentLanguage(), c.Current) << "the tables hold English names only";
        EXPECT_EQ(GetUILanguageName(), c.UIName);
    }
    for (const quint8 index : {quint8(2), quint8(6)}) {
        SetUserLanguageIndex(index);
        EXPECT_EQ(StringResources()->CurrentLanguage(), QString());
    }
}

TEST_F(StringResourcesTest, LanguageComesFromTheRegistryOrTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TKClass_StringResources::SetUserLanguageFromRegistry();
    EXPECT_EQ(UserLanguageIndex(), 5) << "no UserLId: the locale";
    WriteSystemRegistryInteger(QStringLiteral("System\\"), QString(), QStringLiteral("UserLId"), 10);
    TKClass_StringResources::SetUserLanguageFromRegistry();
    EXPECT_EQ(UserLanguageIndex(), 8) << "Spanish chosen in the menu stays Spanish";
    WriteSystemRegistryInteger(QStringLiteral("System\\"), QString(), QStringLiteral("UserLId"), 31);
    TKClass_StringResources::SetUserLanguageFromRegistry();
    EXPECT_EQ(UserLanguageIndex(), 7);
    WriteSystemRegistryInteger(QStringLiteral("System\\"), QString(), QStringLiteral("UserLId"), 99999);
    TKClass_StringResources::SetUserLanguageFromRegistry();
    EXPECT_EQ(UserLanguageIndex(), 1);
}

TEST_F(StringResourcesTest, LoadingSetsTheLanguageOfTheLocale)
{
    const struct {
        QLocale::Language Language;
        quint16 PrimaryId;
        quint8 Index;
    } cases[] = {
        {QLocale::German, 7, 0},   {QLocale::English, 9, 1}, {QLocale::Spanish, 10, 8},
        {QLocale::French, 12, 3},  {QLocale::Italian, 16, 5}, {QLocale::Dutch, 19, 1},
        {QLocale::Russian, 25, 4}, {QLocale::Turkish, 31, 7}, {QLocale::Japanese, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.Language).toStdString());
        const QLocale locale(c.Language);
        EXPECT_EQ(PrimaryLanguageID(locale), c.PrimaryId);
        QLocale::setDefault(locale);
        FreeStringResources();
        SetUserLanguageIndex(6);
        LoadStringResources();
        EXPECT_EQ(UserLanguageIndex(), c.Index);
    }
}

TEST_F(StringResourcesTest, LanguageChangeIsAnnouncedOnce)
{
    int calls = 0;
    SetLanguageChangedHandler([&] { ++calls; });
    SetUserLanguageIndex(1);
    EXPECT_EQ(calls, 0) << "unchanged";
    TKClass_StringResources::SetUserLanguage(7);
    EXPECT_EQ(calls, 1);
    SetUserLanguageIndex(8);
    EXPECT_EQ(calls, 2);
    SetLanguageChangedHandler({});
    SetUserLanguageIndex(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(StringResourcesTest, LookupFindsEachIdByBinarySearch)
{
    TKOwned<TKClass_StringResources> resources = TK_Kolvex::CreateRoot<TKClass_StringResources>();
    for (const quint32 id : {30u, 10u, 20u}) {
        TKOwned<TKClass_StringResourceEntry> entry = Entry(id, {{3, QString::number(id)}});
        resources->Insert(entry.release());
    }
    resources->SortUp(false);
    EXPECT_EQ(resources->GetResource(10), QStringLiteral("10"));
    EXPECT_EQ(resources->GetResource(20), QStringLiteral("20"));
    EXPECT_EQ(resources->GetResource(30), QStringLiteral("30"));
    for (const quint32 id : {0u, 15u, 31u})
        EXPECT_EQ(resources->FindResource(id), nullptr) << id;
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_StringResources>()->GetResource(1), QString());
}

} // namespace
} // namespace TK_StringResources_test
