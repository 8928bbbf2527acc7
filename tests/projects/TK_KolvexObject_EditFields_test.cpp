// Which fields of a record are read-only and which dictionary class or group narrows a field.
#include "projects/TK_KolvexObject.h"

#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_Dictionary.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_EditFields_test {
namespace {

// Each test builds its own object with the tables its rules need; the helpers address fields by
// name, so the cases do not depend on field positions.
class EditFieldsTest : public LayersFixture {
protected:
    // The object is released before the base fixture is torn down, so it does not outlive what the
    // fixture set up for it.
    void TearDown() override
    {
        Object.reset();
        LayersFixture::TearDown();
    }
    // Creates the table when it does not exist yet and appends a record with just the given
    // values. Fields not listed stay as a new record has them, which the cases without values rely
    // on.
    TKClass_Record* NewRecord(const QString& table, const QList<QPair<QString, QString>>& values)
    {
        TKClass_Table* found = Object->TABLES_TableNeeded(table);
        TKClass_Record* record = found->AppendRecord();
        for (const auto& [name, value] : values)
            record->SetValue(found->GetFieldDefs()->FindFieldIndex(name), value);
        return record;
    }
    // An unknown field name gives a negative index, so a case should make sure that the field
    // exists before it trusts the answer.
    bool CanEdit(const TKClass_Record* record, const QString& field)
    {
        return Object->Edit_CanEditField(record, record->FindFieldIndex(field));
    }

    // Empty until a test assigns it. The records returned by the helpers belong to its tables and
    // are valid only as long as it lives.
    TKOwned<TKClass_KolvexObject> Object;
};

// A field fixed after creation is editable until the general data hold a value for it; the
// long texts of the SEP3 head follow their key fields.
TEST_F(EditFieldsTest, FixedAfterCreationAndKeyedLongTexts)
{
    Object = NewCustomerObject(u"ABDBSEP3"_s, {u"ZCOORDE:N"_s, u"ARNUM"_s, u"GEMEINDE"_s, u"GEMEINDESL"_s});
    TKClass_Table* head = Object->TABLES_FindTableByType(1);
    ASSERT_TRUE(head);
    // The rule for the long texts goes by the descriptor of the table, so the head is given the
    // SEP3 descriptor for the checks and gets its own back at the end. Only EXPECT is used in
    // between, so the last line is reached even when a check fails.
    const QString descriptor = head->GetTableStructure()->Description()->Tab_Desc();
    // The default text of the field carries the marker for being fixed after creation; no other
    // field of this head is given it, and ZCOORDE remains editable to the end.
    head->GetFieldDefs()->GetFieldDef(head->GetFieldDefs()->FindFieldIndex(u"ARNUM"_s))
        ->SetField_Def(u"$%ReadOnlyAfterCreate$"_s);
    head->GetTableStructure()->Description()->SetTab_Desc(u"ABDBSEP3"_s);
    const TKClass_Record* record = head->GetRecord(0);
    EXPECT_TRUE(CanEdit(record, u"ARNUM"_s));
    EXPECT_TRUE(CanEdit(record, u"GEMEINDE"_s));
    Object->GENDATA_SetFieldContent(u"ARNUM"_s, u"17"_s, true, false);
    Object->GENDATA_SetFieldContent(u"GEMEINDESL"_s, u"0815"_s, true, false);
    EXPECT_FALSE(CanEdit(record, u"ARNUM"_s));
    EXPECT_FALSE(CanEdit(record, u"GEMEINDE"_s));
    EXPECT_TRUE(CanEdit(record, u"GEMEINDESL"_s));
    EXPECT_TRUE(CanEdit(record, u"ZCOORDE"_s));
    head->GetTableStructure()->Description()->SetTab_Desc(descriptor);
}

// Table rules: the SEP3 version title and layer data, VOSK layers with field 7, FUMI layers by
// the code types of HBS1 and by field 44.
TEST_F(EditFieldsTest, TableRules)
{
    Object = NewCustomerObject(
        u"ABDBSEP3"_s, {u"ZCOORDE:N"_s},
        {{u"S3SCHTIT"_s, 18, {u"NAME@3"_s, u"INTGRUPPE@11"_s, u"STATE"_s, u"KIND"_s}},
         {u"S3SCHDAT"_s, 19, {u"CODE@7"_s, u"GRP@18"_s, u"INTKLASSE"_s}, 1u << TKClass_TableDescription::OptDepthNumb},
         {u"VOSKSD"_s, 2, {u"MARK@7"_s, u"PETBEM"_s, u"DEPTHTO"_s}},
         {u"FUMISCHV"_s, 2, {u"DEPTHTO"_s, u"HBS1"_s, u"CHRSTRAT"_s, u"REG"_s, u"KOPP"_s, u"BEMERKUNG"_s, u"ABFOLGE"_s, u"DONE@44"_s}}});
    // The code in HBS1 is judged by its types in the dictionary, so the field must be linked to
    // FUBS. W gets type 1 and K type 2, while S stays without a type and serves as the plain code.
    TKClass_TableStructure* fumi = Object->TABLES_FindStructure(u"FUMISCHV"_s);
    fumi->FieldDefs()->GetFieldDef(fumi->FieldDefs()->FindFieldIndex(u"HBS1"_s))->SetField_Dic(u"FUBS"_s);
    TKClass_Dictionary* dictionary = AddDictionary(u"FUBS"_s, {u"W\tWater"_s, u"K\tClay layer"_s, u"S\tSand"_s});
    dictionary->TYPES_GetCodeTypes(u"W"_s)->AddID(1);
    dictionary->TYPES_GetCodeTypes(u"K"_s)->AddID(2);
    struct Case {
        const char* Name;
        QString Table;
        QList<QPair<QString, QString>> Values;
        QString Field;
        bool Editable;
    };
    // INTGRUPPE of a title is locked for the group ERST or for kind 3. A VOSK layer with field 7
    // filled keeps the depth and the remark open but locks the marked field itself. For FUMI, type
    // 1 locks the chronostratigraphy, type 2 allows it but locks the sequence, and a filled field
    // 44 turns this round: the sequence is open and the depth locked.
    const Case cases[] = {
        {"title of ERST", u"S3SCHTIT"_s, {{u"INTGRUPPE"_s, u"ERST"_s}}, u"INTGRUPPE"_s, false},
        {"title of another group", u"S3SCHTIT"_s, {{u"INTGRUPPE"_s, u"G2"_s}, {u"KIND"_s, u"0"_s}}, u"INTGRUPPE"_s, true},
        {"title of kind 3", u"S3SCHTIT"_s, {{u"INTGRUPPE"_s, u"G2"_s}, {u"KIND"_s, u"3"_s}}, u"INTGRUPPE"_s, false},
        {"title, other field", u"S3SCHTIT"_s, {{u"INTGRUPPE"_s, u"ERST"_s}}, u"NAME"_s, true},
        {"class without group", u"S3SCHDAT"_s, {}, u"INTKLASSE"_s, false},
        {"class of ERST", u"S3SCHDAT"_s, {{u"GRP"_s, u"ERST"_s}}, u"INTKLASSE"_s, false},
        {"class of a group", u"S3SCHDAT"_s, {{u"GRP"_s, u"G2"_s}}, u"INTKLASSE"_s, true},
        {"VOSK marked", u"VOSKSD"_s, {{u"MARK"_s, u"x"_s}}, u"MARK"_s, false},
        {"VOSK marked, depth", u"VOSKSD"_s, {{u"MARK"_s, u"x"_s}}, u"DEPTHTO"_s, true},
        {"VOSK marked, remark", u"VOSKSD"_s, {{u"MARK"_s, u"x"_s}}, u"PETBEM"_s, true},
        {"VOSK unmarked", u"VOSKSD"_s, {}, u"MARK"_s, true},
        {"FUMI type 1, depth", u"FUMISCHV"_s, {{u"HBS1"_s, u"W"_s}}, u"DEPTHTO"_s, true},
        {"FUMI type 1, chronostratigraphy", u"FUMISCHV"_s, {{u"HBS1"_s, u"W"_s}}, u"CHRSTRAT"_s, false},
        {"FUMI type 2, chronostratigraphy", u"FUMISCHV"_s, {{u"HBS1"_s, u"K"_s}}, u"CHRSTRAT"_s, true},
        {"FUMI type 2, coupling", u"FUMISCHV"_s, {{u"HBS1"_s, u"K"_s}}, u"KOPP"_s, true},
        {"FUMI type 2, sequence", u"FUMISCHV"_s, {{u"HBS1"_s, u"K"_s}}, u"ABFOLGE"_s, false},
        {"FUMI plain code", u"FUMISCHV"_s, {{u"HBS1"_s, u"S"_s}}, u"CHRSTRAT"_s, true},
        {"FUMI field 44, sequence", u"FUMISCHV"_s, {{u"DONE"_s, u"1"_s}}, u"ABFOLGE"_s, true},
        {"FUMI field 44, depth", u"FUMISCHV"_s, {{u"DONE"_s, u"1"_s}}, u"DEPTHTO"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TKClass_Record* record = NewRecord(c.Table, c.Values);
        // A misspelt field would otherwise be asked for with a negative index, and a case could
        // pass without testing its rule.
        ASSERT_GE(record->FindFieldIndex(c.Field), 0);
        EXPECT_EQ(CanEdit(record, c.Field), c.Editable);
    }
    // A record that belongs to no table has no rules to apply, so every field counts as editable.
    TKOwned<TKClass_Record> loose = TK_Kolvex::CreateRoot<TKClass_Record>();
    EXPECT_TRUE(Object->Edit_CanEditField(loose.get(), 2));
}

// Restrictions: the group of SEP3 layer data, the cascade of TQBORLOG from the general data,
// the regional stratigraphy of FUMI layers; no rule, no restriction.
TEST_F(EditFieldsTest, DictionaryRestrictions)
{
    Object = NewCustomerObject(
        u"TQBOR"_s, {u"PROVINCE"_s, u"DISTRICT"_s, u"CONSTITNCY"_s, u"QUALITAET:N"_s},
        {{u"TQBORLOG"_s, 12, {u"PROVINCE"_s, u"DISTRICT"_s, u"CONSTITNCY"_s, u"WARD"_s, u"CATCHMENT"_s, u"OTHER"_s}},
         {u"S3SCHDAT"_s, 19, {u"CODE@7"_s, u"GRP@18"_s, u"INTKLASSE"_s}, 1u << TKClass_TableDescription::OptDepthNumb},
         {u"FUMISCHV"_s, 2, {u"CHRSTRAT"_s, u"REG"_s}},
         {u"FUMIHYDI"_s, 2, {u"REG"_s}}});
    // Only the constituency is filled, and the new TQBORLOG records stay empty. The C17 expected
    // for the ward can therefore come only from the general data.
    Object->GENDATA_SetFieldContent(u"CONSTITNCY"_s, u"C17"_s, true, false);
    struct Case {
        const char* Name;
        QString Table;
        QList<QPair<QString, QString>> Values;
        QString Field;
        bool Restricted;
        QString Class;
        QString Group;
    };
    // The class is "U", a tab and the value one level up in the cascade. An empty province still
    // restricts the district, with "U\t" and nothing after it. The range "q-t" is split into its
    // two ends, each followed by ",0" and a tab. A table without CHRSTRAT reports a restriction
    // with both texts empty, which differs from no rule at all.
    const Case cases[] = {
        {"ward below the constituency", u"TQBORLOG"_s, {}, u"WARD"_s, true, u"U\tC17"_s, {}},
        {"district below an empty province", u"TQBORLOG"_s, {}, u"DISTRICT"_s, true, u"U\t"_s, {}},
        {"outside the cascade", u"TQBORLOG"_s, {}, u"OTHER"_s, false, {}, {}},
        {"group of SEP3 layer data", u"S3SCHDAT"_s, {{u"GRP"_s, u"G2"_s}}, u"INTKLASSE"_s, true, {}, u"G2"_s},
        {"regional stratigraphy", u"FUMISCHV"_s, {{u"CHRSTRAT"_s, u"q-t"_s}}, u"REG"_s, true, u"S\tq,0\tt,0\t"_s, {}},
        {"regional stratigraphy without its field", u"FUMIHYDI"_s, {}, u"REG"_s, true, {}, {}},
        {"no rule", u"FUMISCHV"_s, {}, u"CHRSTRAT"_s, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TKClass_Record* record = NewRecord(c.Table, c.Values);
        // Both texts start with a leftover value, so the checks also prove that the call clears
        // them when it reports no restriction.
        QString className = u"stale"_s;
        QString groupName = u"stale"_s;
        EXPECT_EQ(Object->Edit_GetDictionaryRestriction(record, record->FindFieldIndex(c.Field), u"DEF"_s, className,
                                                        groupName),
                  c.Restricted);
        EXPECT_EQ(className, c.Class);
        EXPECT_EQ(groupName, c.Group);
    }
}

} // namespace
} // namespace TK_KolvexObject_EditFields_test
