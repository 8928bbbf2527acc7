/*
 * Covers what a condition offers while it is being edited: the fields to choose from, the
 * dictionary behind the chosen field, picking codes from it and previewing a code pattern. The
 * fixture sets up a small layer table in the object type definitions and a layer query whose
 * condition looks its fields up there. Recorders take the place of the code search and the system
 * queries, so the tests can check what was asked and that nothing was asked when no dictionary is
 * found. The last test switches the query to borehole logs, where fields come from a ground
 * description configuration instead of the layer table.
 */
#include "queries/layer/TK_SVQ_Clausel.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_Services.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "dictionaries/UGL_REG.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_SVQ_Clausel_Editing_test {
namespace {

// The code preview of the system queries, recorded.
class TRecordingSystemQueries : public IKolvexSystemQueries {
public:
    // The tests here look at previews alone, so the lookups and the load just report that nothing
    // was found.
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }
    void ShowDlgQueryCode(const QString& DictionaryDesc, const QString& Pattern) override
    {
        // Both arguments go into one entry, for example "S3PETRO|S%,INTREE(G)", so a single
        // comparison checks them together.
        Previews << DictionaryDesc + u'|' + Pattern;
    }
    QStringList Previews;
};

// The layer table "LAYERS" (language 2) of the object definitions: LAYERNO without dictionary,
// PETRO "Petrography" with the petrography dictionary, GENESIS "Genesis" with a dictionary that
// is not loaded.
class ClauselEditingTest : public QueriesLayerFixture {
protected:
    void SetUp() override
    {
        QueriesLayerFixture::SetUp();
        // Has to come first, since the next statement adds the table to these definitions.
        CreateObjectTypeDefinitions();
        auto* structure = ObjectAs<TKClass_TableStructure>(
            ObjectTypeDefinitions()->GetTableStructures()->AddClassToCollection(
                TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(QStringLiteral("LAYERS"));
        structure->Description()->SetTab_LanguageID(2);
        TKClass_FieldDefs* fields = structure->FieldDefs();
        // Without a dictionary this field stays out of the offered names, and its lookup gives
        // null.
        fields->AddField(QStringLiteral("LAYERNO"), QStringLiteral("N"), 4, 0);
        fields->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 80, 0, QStringLiteral("Petrography"))
            ->SetField_Dic(Sep3Dictionaries::Petro);
        fields->AddField(QStringLiteral("GENESIS"), QStringLiteral("C"), 80, 0, QStringLiteral("Genesis"))
            ->SetField_Dic(Sep3Dictionaries::Genes);
        // Fills Condition with a pointer to the query's condition, which is good for as long as
        // Query lives.
        Query = NewLayerQuery(Condition);
        // The returned previous queries are kept so that TearDown can put them back.
        FPreviousQueries = InstallKolvexSystemQueries(&SystemQueries);
    }
    void TearDown() override
    {
        // A test's code search captures that test's local variables by reference, so it must not
        // stay installed once the test has ended.
        InstallSVQ_SearchDictionaryCode({});
        InstallKolvexSystemQueries(FPreviousQueries);
        // The query goes while the definitions that its condition searches still exist.
        Query.reset();
        FreeObjectTypeDefinitions();
        QueriesLayerFixture::TearDown();
    }

    // The lookup works on the condition's own field, so the field is set first and stays set
    // afterwards. Clearing the flag makes sure that the value seen comes from this call.
    TKClass_Dictionary* FieldDictionary(const QString& Field, quint16& TableFlag)
    {
        Condition->SetClauselField(Field);
        TableFlag = 0;
        return Condition->GetFldDictionary(TableFlag);
    }

    TKOwned<TKClass_TestLayerQuery> Query;
    TKClass_SVQ_Clausel* Condition = nullptr;
    TRecordingSystemQueries SystemQueries;

private:
    IKolvexSystemQueries* FPreviousQueries = nullptr;
};

TEST_F(ClauselEditingTest, FieldsOfTheLayerTableWithDictionaries)
{
    TStringList fields;
    // An entry already present shows that the field names are appended and the list is not
    // cleared.
    fields.Add(QStringLiteral("kept"));
    Condition->SetupClauselFieldNames(fields);
    // Each entry is the description followed by the field name in brackets. GENESIS is offered
    // although its dictionary is not loaded: having a dictionary assigned is enough here.
    EXPECT_EQ(fields.Text(), QStringLiteral("kept\r\nPetrography [PETRO]\r\nGenesis [GENESIS]\r\n"));

    TStringList none;
    // No structure in the definitions has this name, so there are no fields to offer.
    Query->LayerTable = QStringLiteral("OTHER");
    Condition->SetupClauselFieldNames(none);
    EXPECT_EQ(none.Count(), 0);
    NewClausel(QStringLiteral("S"))->SetupClauselFieldNames(none);
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(ClauselEditingTest, DictionaryOfTheConditionsField)
{
    quint16 flag = 0;
    // The lower-case name still finds PETRO. The flag of 2 equals the language id that SetUp gives
    // the table, while a field that is missing or has no dictionary yields 1.
    EXPECT_EQ(FieldDictionary(QStringLiteral("petro"), flag), Petro);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(FieldDictionary(QStringLiteral("LAYERNO"), flag), nullptr);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(FieldDictionary(QStringLiteral("MISSING"), flag), nullptr);
    EXPECT_EQ(flag, 1);
    // Not loaded and no registration to load it from.
    EXPECT_EQ(FieldDictionary(QStringLiteral("GENESIS"), flag), nullptr);
    // Without a layer query there is no layer table.
    const TKOwned<TKClass_SVQ_Clausel> alone = NewClausel(QStringLiteral("S"));
    // This call bypasses the helper, so the flag is cleared by hand; otherwise a value left from
    // above could pass for the result.
    flag = 0;
    EXPECT_EQ(alone->GetFldDictionary(flag), nullptr);
    EXPECT_EQ(flag, 1);
}

TEST_F(ClauselEditingTest, DictionaryPickReplacesOrAppends)
{
    QStringList asked;
    bool accept = true;
    // The result is written even when the search declines, so the refused pick below proves that
    // it is then discarded. accept is captured by reference, which lets the test change the answer
    // between calls.
    InstallSVQ_SearchDictionaryCode([&](TKClass_Dictionary* dictionary, const QString& codes, QString& result) {
        asked << (dictionary == Petro ? QStringLiteral("petro|") : QStringLiteral("other|")) + codes;
        result = QStringLiteral("mS,gS");
        return accept;
    });
    QString edit;
    EXPECT_TRUE(Condition->QueryDict(edit));
    EXPECT_EQ(edit, QStringLiteral("mS,gS"));
    edit = QStringLiteral("S");
    EXPECT_TRUE(Condition->QueryDict(edit));
    // Picked codes replace an empty edit but follow existing ones after a comma: "S" and "mS,gS"
    // give "S,mS,gS".
    EXPECT_EQ(edit, QStringLiteral("S,mS,gS"));
    accept = false;
    EXPECT_FALSE(Condition->QueryDict(edit));
    EXPECT_EQ(edit, QStringLiteral("S,mS,gS"));
    EXPECT_EQ(asked, QStringList({"petro|", "petro|S", "petro|S,mS,gS"}));
    EXPECT_TRUE(Interaction.Notices.isEmpty());

    // A field without dictionary: the notice, and the edit stays.
    Condition->SetClauselField(QStringLiteral("LAYERNO"));
    EXPECT_FALSE(Condition->QueryDict(edit));
    EXPECT_EQ(edit, QStringLiteral("S,mS,gS"));
    // Still three: without a dictionary the code search is not called at all.
    EXPECT_EQ(asked.size(), 3);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessage(2737));
    EXPECT_EQ(Interaction.Notices[0].Caption, GetResMessage(4084));
    EXPECT_EQ(Interaction.Notices[0].DlgType, mtInformation);
}

TEST_F(ClauselEditingTest, DictionaryPickWithoutCodeSearchChangesNothing)
{
    QString edit = QStringLiteral("S");
    EXPECT_FALSE(Condition->QueryDict(edit));
    EXPECT_EQ(edit, QStringLiteral("S"));
}

TEST_F(ClauselEditingTest, CodePreviewOfTheFieldsDictionary)
{
    Condition->QueryDictWild(QStringLiteral("S%,INTREE(G)"));
    EXPECT_EQ(SystemQueries.Previews, QStringList{QStringLiteral("S3PETRO|S%,INTREE(G)")});
    Condition->SetClauselField(QStringLiteral("GENESIS"));
    Condition->QueryDictWild(QStringLiteral("x"));
    // The count stays at 1 because a dictionary that is not loaded leads to the notice instead of
    // a preview.
    EXPECT_EQ(SystemQueries.Previews.size(), 1);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessage(2737));
}

TEST_F(ClauselEditingTest, BoreholeLogQueriesSearchTheGroundDescription)
{
    // Just this test needs the system structures and configurations, so it creates them itself and
    // frees them at its end in reverse order.
    CreateSystemStructures();
    CreateUGLConfigs();
    Query->ObjectType = QStringLiteral("K1BORLOG");

    // Without its configuration the lookup reports the missing file and offers nothing.
    TStringList fields;
    Condition->SetupClauselFieldNames(fields);
    EXPECT_EQ(fields.Count(), 0);
    EXPECT_EQ(Interaction.Notices.size(), 1);
    quint16 flag = 0;
    EXPECT_EQ(FieldDictionary(QStringLiteral("UGL_0012_0007"), flag), nullptr);

    // A standard 12 with the property 7 coded by the petrography dictionary.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TKOwned<TKClass_UGL_Conf> configuration = TK_Kolvex::CreateRoot<TKClass_UGL_Conf>();
    TKClass_UGL_Conf_Standard* standard = configuration->GetUGL_Conf_Standards()->AddStandard();
    // The two numbers make up the field name, each padded to four digits: standard 12 and property
    // 7 are addressed as UGL_0012_0007.
    standard->SetGUID(12);
    standard->SetName(QStringLiteral("DIN"));
    TKClass_UGL_Conf_Property* property = standard->GetUGL_Conf_Properties()->AddProperty();
    property->SetGUID(7);
    property->SetName(QStringLiteral("Rock"));
    property->SetDictionary(Sep3Dictionaries::Petro);
    // The file name has to fit the name K1GROUND passed to the load below, which comes without
    // folder or extension.
    configuration->SaveConfigurationFile(folder.filePath(QStringLiteral("K1GROUND.UGL")));
    ASSERT_TRUE(UGLConfigs()->CheckLoadUGL(folder.path(), QStringLiteral("K1GROUND")));

    TStringList expected;
    UGLConfigs()->FindUGL(QStringLiteral("K1GROUND"))->GetKLQVarNames(expected);
    // Two empty lists would also compare equal, so the configuration must supply at least one
    // name.
    ASSERT_GT(expected.Count(), 0);
    // The list can be reused because the failed call above added nothing to it.
    Condition->SetupClauselFieldNames(fields);
    EXPECT_EQ(fields.Text(), expected.Text());
    EXPECT_EQ(FieldDictionary(QStringLiteral("UGL_0012_0007"), flag), Petro);
    // PETRO exists in the layer table, yet it is not found: for borehole logs that table is not
    // consulted.
    EXPECT_EQ(FieldDictionary(QStringLiteral("PETRO"), flag), nullptr);
    // Still the single notice from the first call, although the lookup after it also ran without a
    // configuration.
    EXPECT_EQ(Interaction.Notices.size(), 1);

    FreeUGLConfigs();
    FreeSystemStructures();
}

} // namespace
} // namespace TK_SVQ_Clausel_Editing_test
