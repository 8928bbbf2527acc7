// The transformer slot, the dictionary-code transformation of a copied table pair and the
// configured object conversion.
#include "projects/TK_KolvexObject.h"

#include "core/collections/TStringList.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformItem.h"
#include "layers/convert/TK_DictCodeTransformItems.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_DictCodeTransformers.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include "tests/projects/Convert_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace ConvertTest {
namespace {

// GoogleTest builds a new fixture object for each TEST_F, so Source and Dest start without records
// in every test. Within one test they are shared, and a test that fills the same table twice has
// to clear it first.
class ObjectConvertTest : public ConvertFixture {
protected:
    // Source SRC (A, B, C) and destination DST (OUT, ALT, FLAG) of one object type each.
    void SetUp() override
    {
        // The base step has to be called by hand, because GoogleTest runs the most derived SetUp
        // and nothing calls the overridden one.
        ConvertFixture::SetUp();
        Source = NewCustomerObject(u"TSRC"_s, {u"LONGNAME"_s}, {{u"SRC"_s, 3, {u"A@2"_s, u"B"_s, u"C"_s}}});
        // S3SNDREG has a field named OUT as well, at index 4. A rule that writes OUT and is
        // wrongly applied to this table therefore shows up as a changed value there.
        Dest = NewCustomerObject(u"TDST"_s, {u"LONGNAME"_s},
                                 {{u"DST"_s, 3, {u"OUT@2"_s, u"ALT"_s, u"FLAG"_s}},
                                  {u"S3SNDREG"_s, 3, {u"SNDID@2"_s, u"SNDNAME"_s, u"OUT"_s}}});
    }
    TKOwned<TKClass_KolvexObject> Source;
    TKOwned<TKClass_KolvexObject> Dest;
};

// One row of the table-driven test: Rule configures a single fresh rule, the two value lists fill
// one record on each side, and Out, Alt and Flag are the destination values expected afterwards.
// An empty QString as expectation means that the field must have no text.
struct TransformCase {
    const char* Name;
    // The rule on a transformer whose destination table is empty.
    std::function<void(TKClass_DictCodeTransformDictionary&)> Rule;
    QList<QPair<qint32, QString>> SourceValues;   // A 2, B 3, C 4
    QList<QPair<qint32, QString>> DestValues;     // OUT 2, ALT 3, FLAG 4
    QString Out, Alt, Flag;
};

// Each case runs one rule over one record pair. The three expected values are compared in every
// case, so a rule that writes into the wrong field fails as well as one that writes the wrong
// text.
TEST_F(ObjectConvertTest, TransformRulesOfOneRecord)
{
    using R = TKClass_DictCodeTransformDictionary;
    // The default table name DST is what makes a rule apply, as the transformer used here names no
    // table. The case "rule of another table" passes "dst" and expects no write: this name is
    // compared with its case, whereas the source prefix "src.A" matches SRC in any case.
    const auto rule = [](const QString& input, const QString& output, const QString& table = u"DST"_s) {
        // The closure has to copy its strings. The arguments are references to temporaries that
        // are gone once the cases array is built, and the closure is called later in the loop.
        return [=](R& r) {
            r.SetFieldNameInput(input);
            r.SetFieldNameOutput(output);
            r.SetTableName(table);
        };
    };
    // Adds one code item to a rule. Without the last two arguments the result goes to the rule's
    // output field and carries no tag.
    const auto item = [](R& r, const QString& in, const QString& out, const QString& alternative = {},
                         bool tags = false) {
        TKClass_DictCodeTransformItem* i = r.GetDictCodeTransformItems()->AddItem();
        i->SetInputCode(in);
        i->SetOutputCode(out);
        i->SetAlternativeField(alternative);
        i->SetUseTags(tags);
    };
    const TransformCase cases[] = {
        {"plain copy", rule(u"A"_s, u"OUT"_s), {{2, u"a1"_s}}, {{2, u"old"_s}}, u"a1"_s, {}, {}},
        {"prefix of the source table, any case", rule(u"src.A"_s, u"OUT"_s), {{2, u"a1"_s}}, {}, u"a1"_s, {}, {}},
        {"prefix of another table", rule(u"OTHER.A"_s, u"OUT"_s), {{2, u"a1"_s}}, {{2, u"old"_s}}, u"old"_s, {}, {}},
        {"rule of another table", rule(u"A"_s, u"OUT"_s, u"dst"_s), {{2, u"a1"_s}}, {}, {}, {}, {}},
        {"missing input writes the default over a value, no linked action",
         [&](R& r) {
             // NOPE is no field of SRC. The default then replaces "old" even though the target
             // must be empty, and the linked action is skipped, so FLAG stays empty. Without a
             // default the same rule leaves "old" alone.
             rule(u"NOPE"_s, u"OUT"_s)(r);
             r.SetDefaultContent(u"DEF"_s);
             r.SetTargetMustBeEmpty(true);
             r.SetLinkedAction(u"FLAG=x"_s);
         },
         {{2, u"a1"_s}}, {{2, u"old"_s}}, u"DEF"_s, {}, {}},
        {"missing input without default", rule(u"NOPE"_s, u"OUT"_s), {}, {{2, u"old"_s}}, u"old"_s, {}, {}},
        {"target must be empty",
         [&](R& r) {
             // Here the input exists, so the condition on the target counts: OUT already holds
             // "old", nothing is written, and the linked action does not run either.
             rule(u"A"_s, u"OUT"_s)(r);
             r.SetTargetMustBeEmpty(true);
             r.SetLinkedAction(u"FLAG=x"_s);
         },
         {{2, u"a1"_s}}, {{2, u"old"_s}}, u"old"_s, {}, {}},
        {"empty input, no items, no default empties the field", rule(u"A"_s, u"OUT"_s), {}, {{2, u"old"_s}}, {}, {},
         {}},
        {"empty input takes the default",
         [&](R& r) {
             // Field A exists but has no value in this record. That differs from a missing field:
             // without a default the empty input clears OUT, as the case before shows, and with
             // one OUT becomes "DEF".
             rule(u"A"_s, u"OUT"_s)(r);
             r.SetDefaultContent(u"DEF"_s);
         },
         {}, {}, u"DEF"_s, {}, {}},
        {"append without items",
         [&](R& r) {
             // The old content stays in front and the new value follows after a comma and a blank:
             // "A" and "X" give "A, X".
             rule(u"A"_s, u"OUT"_s)(r);
             r.SetAppendToTarget(true);
         },
         {{2, u"X"_s}}, {{2, u"A"_s}}, u"A, X"_s, {}, {}},
        {"code item, case-sensitive",
         [&](R& r) {
             // Both items differ in case alone. A comparison that ignored case would stop at the
             // first one and give "lower" instead of "upper".
             rule(u"A"_s, u"OUT"_s)(r);
             item(r, u"x"_s, u"lower"_s);
             item(r, u"X"_s, u"upper"_s);
         },
         {{2, u"X"_s}}, {}, u"upper"_s, {}, {}},
        {"no matching item passes the value",
         [&](R& r) {
             // The item list does not act as a filter: "X" matches no input code and is copied
             // unchanged over "old".
             rule(u"A"_s, u"OUT"_s)(r);
             item(r, u"q"_s, u"Q"_s);
         },
         {{2, u"X"_s}}, {{2, u"old"_s}}, u"X"_s, {}, {}},
        {"item with append",
         [&](R& r) {
             rule(u"A"_s, u"OUT"_s)(r);
             r.SetAppendToTarget(true);
             item(r, u"in"_s, u"X"_s);
         },
         {{2, u"in"_s}}, {{2, u"A"_s}}, u"A, X"_s, {}, {}},
        {"item mapping to nothing writes nothing",
         [&](R& r) {
             // An item with an empty output code leaves OUT as it was, but the rule still counts
             // as applied, so its linked action runs. The blank before the equals sign is not part
             // of the field name, and FLAG gets "set".
             rule(u"A"_s, u"OUT"_s)(r);
             item(r, u"in"_s, QString());
             r.SetLinkedAction(u"FLAG =set"_s);
         },
         {{2, u"in"_s}}, {{2, u"old"_s}}, u"old"_s, {}, u"set"_s},
        {"alternative field, default into the empty output",
         [&](R& r) {
             // The item sends its result "X" to ALT in place of OUT. As OUT is then still empty,
             // the default fills it; in the later cases OUT holds "keep" and stays unchanged.
             rule(u"A"_s, u"OUT"_s)(r);
             r.SetDefaultContent(u"DEF"_s);
             item(r, u"in"_s, u"X"_s, u"ALT"_s);
         },
         {{2, u"in"_s}}, {}, u"DEF"_s, u"X"_s, {}},
        {"alternative field with tag appends",
         [&](R& r) {
             // With tags on, the value is appended although the rule itself does not ask for
             // appending. The tag is the input name as the rule spells it, prefix and lower case
             // included: "prev" becomes "prev, src.A: X".
             rule(u"src.A"_s, u"OUT"_s)(r);
             item(r, u"in"_s, u"X"_s, u"ALT"_s, true);
         },
         {{2, u"in"_s}}, {{2, u"keep"_s}, {3, u"prev"_s}}, u"keep"_s, u"prev, src.A: X"_s, {}},
        {"alternative field the destination lacks",
         [&](R& r) {
             // A result meant for a field that DST does not have is dropped. It does not fall back
             // to OUT, which keeps its old text.
             rule(u"A"_s, u"OUT"_s)(r);
             item(r, u"in"_s, u"X"_s, u"NOFIELD"_s);
         },
         {{2, u"in"_s}}, {{2, u"keep"_s}}, u"keep"_s, {}, {}},
        {"output field the destination lacks", rule(u"A"_s, u"NOFIELD"_s), {{2, u"a1"_s}}, {{2, u"old"_s}},
         u"old"_s, {}, {}},
        {"linked action after a copy",
         [&](R& r) {
             // Blanks around the field name are dropped, but everything after the equals sign is
             // taken literally, so FLAG receives " on " with both blanks.
             rule(u"B"_s, u"OUT"_s)(r);
             r.SetLinkedAction(u"FLAG  = on "_s);
         },
         {{3, u"b"_s}}, {}, u"b"_s, {}, u" on "_s},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKClass_Table* src = Source->TABLES_TableNeeded(u"SRC"_s);
        TKClass_Table* dst = Dest->TABLES_TableNeeded(u"DST"_s);
        // The tables outlive the loop pass. Without clearing, AddValues would append behind the
        // records of the previous case, and GetRecord(0) below would still read the old one.
        src->GetTableData()->ClearRecords();
        dst->GetTableData()->ClearRecords();
        AddValues(*src, c.SourceValues);
        // AddValues appends a record even for an empty list, so record 0 exists in the cases that
        // start without values.
        AddValues(*dst, c.DestValues);
        TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
        c.Rule(*transformer->GetDictCodeTransformDictionaries()->AddRule());
        // Each pass installs its own transformer, which replaces the one before. The local one
        // ends with the pass, while Dest lives on; that works because the slot keeps a copy, as
        // TheSlotHoldsAPrivateCopy checks.
        Dest->CONVERT_InitTransformer(transformer.get());
        Dest->CONVERT_TransformTableCodes(src, dst);
        const TKClass_Record* D = dst->GetRecord(0);
        EXPECT_EQ(D->GetValue(2), c.Out);
        EXPECT_EQ(D->GetValue(3), c.Alt);
        EXPECT_EQ(D->GetValue(4), c.Flag);
    }
}

// The first rule has no table and applies through the transformer's DST; the second names
// ELSEWHERE and still applies through the same DST. The first writes "a", the second appends "b".
// In the reverse order the plain copy of A would overwrite what B had written.
TEST_F(ObjectConvertTest, RulesApplyInOrderByTheirOwnOrTheTransformersTable)
{
    TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    transformer->SetDstTabName(u"DST"_s);
    TKClass_DictCodeTransformDictionaries* rules = transformer->GetDictCodeTransformDictionaries();
    TKClass_DictCodeTransformDictionary* first = rules->AddRule();   // no table of its own
    first->SetFieldNameInput(u"A"_s);
    first->SetFieldNameOutput(u"OUT"_s);
    TKClass_DictCodeTransformDictionary* second = rules->AddRule();  // appends to the first's result
    second->SetFieldNameInput(u"B"_s);
    second->SetFieldNameOutput(u"OUT"_s);
    second->SetTableName(u"ELSEWHERE"_s);
    second->SetAppendToTarget(true);
    TKClass_Table* src = Source->TABLES_TableNeeded(u"SRC"_s);
    TKClass_Table* dst = Dest->TABLES_TableNeeded(u"DST"_s);
    AddValues(*src, {{2, u"a"_s}, {3, u"b"_s}});
    AddValues(*dst, {});
    Dest->CONVERT_InitTransformer(transformer.get());
    Dest->CONVERT_TransformTableCodes(src, dst);
    EXPECT_EQ(dst->GetRecord(0)->GetValue(2), u"a, b"_s);
}

// Three source records meet two destination records: the first two are paired, the third is
// ignored, and no destination record is added for it.
TEST_F(ObjectConvertTest, OnlyTheCommonLeadingRecordsAndTheSoundingRegister)
{
    TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    TKClass_DictCodeTransformDictionary* rule = transformer->GetDictCodeTransformDictionaries()->AddRule();
    rule->SetFieldNameInput(u"A"_s);
    rule->SetFieldNameOutput(u"OUT"_s);
    rule->SetTableName(u"DST"_s);   // applies to DST only
    TKClass_Table* src = Source->TABLES_TableNeeded(u"SRC"_s);
    for (const QString& value : {u"r1"_s, u"r2"_s, u"r3"_s})
        AddValues(*src, {{2, value}});
    Dest->CONVERT_InitTransformer(transformer.get());

    TKClass_Table* dst = Dest->TABLES_TableNeeded(u"DST"_s);
    AddValues(*dst, {});
    AddValues(*dst, {});
    Dest->CONVERT_TransformTableCodes(src, dst);
    ASSERT_EQ(dst->GetRecordCount(), 2);
    EXPECT_EQ(dst->GetRecord(0)->GetValue(2), u"r1"_s);
    EXPECT_EQ(dst->GetRecord(1)->GetValue(2), u"r2"_s);

    // The trailing underscore is needed because register is a reserved word in C++.
    TKClass_Table* register_ = Dest->TABLES_TableNeeded(u"S3SNDREG"_s);
    AddValues(*register_, {{4, u"kept"_s}});
    AddValues(*register_, {});
    // No rule names this table, yet both of its records get the id "1" and the name "Messung". OUT
    // keeps "kept", because the rule is bound to DST.
    Dest->CONVERT_TransformTableCodes(src, register_);
    ASSERT_EQ(register_->GetRecordCount(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(register_->GetRecord(i)->GetValue(2), u"1"_s);
        EXPECT_EQ(register_->GetRecord(i)->GetValue(3), u"Messung"_s);
    }
    EXPECT_EQ(register_->GetRecord(0)->GetValue(4), u"kept"_s);

    // Without a transformer, or with an empty source, nothing changes.
    TKClass_Table* other = Dest->TABLES_TableNeeded(u"S3SNDREG"_s);
    // The records filled above must go first. With "Messung" already in them, the checks that
    // nothing is written would have nothing to show.
    other->GetTableData()->ClearRecords();
    AddValues(*other, {});
    Dest->CONVERT_InitTransformer(nullptr);
    EXPECT_EQ(Dest->CONVERT_GetTransformer(), nullptr);
    Dest->CONVERT_TransformTableCodes(src, other);
    EXPECT_EQ(other->GetRecord(0)->GetValue(3), QString());
    // The transformer is put back so that the empty source is the one remaining reason for the
    // field to stay empty.
    Dest->CONVERT_InitTransformer(transformer.get());
    src->GetTableData()->ClearRecords();
    Dest->CONVERT_TransformTableCodes(src, other);
    EXPECT_EQ(other->GetRecord(0)->GetValue(3), QString());
}

// After a copy by field name, which skips source records without values, each destination
// record takes the rules from the source record it was copied from.
TEST_F(ObjectConvertTest, CopiedRecordsPairWithTheirSourceRecords)
{
    TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    TKClass_DictCodeTransformDictionary* rule = transformer->GetDictCodeTransformDictionaries()->AddRule();
    rule->SetFieldNameInput(u"A"_s);
    rule->SetFieldNameOutput(u"OUT"_s);
    rule->SetTableName(u"DST"_s);
    TKClass_Table* src = Source->TABLES_TableNeeded(u"SRC"_s);
    AddValues(*src, {});
    AddValues(*src, {{2, u"r1"_s}, {4, u"c1"_s}});
    AddValues(*src, {});
    AddValues(*src, {});
    AddValues(*src, {{2, u"r2"_s}});
    Dest->CONVERT_InitTransformer(transformer.get());
    // SRC and DST share no field name, so the copy brings over records but no text for OUT. What
    // OUT holds afterwards comes from the rule alone.
    Dest->TABLES_AssignDataByFieldName(Source.get(), u"SRC"_s, u"DST"_s, nullptr);
    TKClass_Table* dst = Dest->TABLES_FindTable(u"DST"_s);
    ASSERT_NE(dst, nullptr);
    // Source records 1 and 4 have values and became destination records 0 and 1. Pairing by
    // position would feed the empty source record 0 into destination record 0 and leave OUT empty
    // instead of "r1".
    Dest->CONVERT_TransformTableCodes(src, dst);
    ASSERT_EQ(dst->GetRecordCount(), 2);
    EXPECT_EQ(dst->GetRecord(0)->GetValue(2), u"r1"_s);
    EXPECT_EQ(dst->GetRecord(1)->GetValue(2), u"r2"_s);

    // The pairs themselves: the source records with values, against the copies in order.
    TKClass_KolvexObject::TCopiedRecordPairs pairs = TKClass_KolvexObject::TABLES_CopiedRecordPairs(src, dst);
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0].first, src->GetRecord(1));
    EXPECT_EQ(pairs[0].second, dst->GetRecord(0));
    EXPECT_EQ(pairs[1].first, src->GetRecord(4));
    EXPECT_EQ(pairs[1].second, dst->GetRecord(1));
    EXPECT_TRUE(TKClass_KolvexObject::TABLES_CopiedRecordPairs(src, nullptr).isEmpty());
    // Records that are no copies of the source pair by position.
    dst->GetRecord(1)->RecordID = 99;
    // One record that does not fit is enough to switch the whole table to pairing by position: the
    // first pair changes too, from source record 1 to source record 0.
    pairs = TKClass_KolvexObject::TABLES_CopiedRecordPairs(src, dst);
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0].first, src->GetRecord(0));
    EXPECT_EQ(pairs[1].first, src->GetRecord(1));
    EXPECT_EQ(pairs[1].second, dst->GetRecord(1));
}

TEST_F(ObjectConvertTest, TheSlotHoldsAPrivateCopy)
{
    TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    transformer->SetDstTabName(u"DST"_s);
    TKClass_DictCodeTransformDictionary* rule = transformer->GetDictCodeTransformDictionaries()->AddRule();
    rule->SetFieldNameInput(u"A"_s);
    rule->AddCodePair(u"in"_s, u"out"_s);
    Dest->CONVERT_InitTransformer(transformer.get());
    const TKClass_DictCodeTransformer* installed = Dest->CONVERT_GetTransformer();
    ASSERT_NE(installed, nullptr);
    EXPECT_NE(installed, transformer.get());
    // The original is destroyed before the copy is read. The checks after this line hold if the
    // copy owns its rules and code pairs and does not point back into the original.
    transformer.reset();
    EXPECT_EQ(installed->DstTabName(), u"DST"_s);
    EXPECT_EQ(installed->TranformCode(u"A"_s, u"in"_s), u"out"_s);
}

// Adds no state of its own. The type gives these tests their own suite name, and each of them
// builds objects with the tables it needs.
class ConfiguredConversionTest : public ConvertFixture {};

// The rule gets no table of its own, so it depends on the table name set on the transformer that
// holds it.
TKClass_DictCodeTransformDictionary* addRule(TKClass_DictCodeTransformer& transformer, const QString& input,
                                             const QString& output, const QString& in, const QString& out)
{
    TKClass_DictCodeTransformDictionary* rule = transformer.GetDictCodeTransformDictionaries()->AddRule();
    rule->SetFieldNameInput(input);
    rule->SetFieldNameOutput(output);
    rule->AddCodePair(in, out);
    return rule;
}

TEST_F(ConfiguredConversionTest, HeadByNameAndByTypeWithTheirTransformers)
{
    // The source: head, a drilling table (type 4), a filter table (type 8) and a layer table.
    TKOwned<TKClass_KolvexObject> source = NewCustomerObject(
        u"TSRC"_s, {u"LONGNAME"_s, u"KIND"_s},
        {{u"BOHR"_s, 4, {u"METHOD"_s}}, {u"FIL8"_s, 8, {u"FKIND"_s}}, {u"LAYS"_s, 2, {u"SOIL"_s}}});
    // The destination: filters under the same descriptor, drilling and layers under others.
    TKOwned<TKClass_KolvexObject> dest = NewCustomerObject(
        u"TDST"_s, {u"LONGNAME"_s, u"KIND"_s},
        {{u"BOHR2"_s, 4, {u"METHOD"_s}}, {u"FIL8"_s, 8, {u"FKIND"_s}}, {u"LAYD"_s, 2, {u"SOIL"_s}}});
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B 1"_s, true, false);
    source->GENDATA_SetFieldContent(u"KIND"_s, u"old"_s, true, false);
    // The field index is looked up by name, so the values do not depend on how the fixture numbers
    // the fields. Each call appends one record.
    const auto fill = [&](const QString& table, const QString& field, const QString& value) {
        TKClass_Table* t = source->TABLES_TableNeeded(table);
        AddValues(*t, {{t->GetFieldDefs()->FindFieldIndex(field), value}});
    };
    fill(u"BOHR"_s, u"METHOD"_s, u"dm"_s);
    fill(u"FIL8"_s, u"FKIND"_s, u"fk"_s);
    fill(u"LAYS"_s, u"SOIL"_s, u"S"_s);

    TKOwned<TKClass_ObjectConversion> conversion = TK_Kolvex::CreateRoot<TKClass_ObjectConversion>();
    conversion->GetGenCodeTransformer()->SetDstTabName(u"GD_TDST"_s);
    addRule(*conversion->GetGenCodeTransformer(), u"KIND"_s, u"KIND"_s, u"old"_s, u"new"_s);
    TKClass_DictCodeTransformers* tables = conversion->GetDictTransformers();
    // This transformer is a trap: FIL8 exists on both sides under one name and is copied by name,
    // so "fk" must not turn into "FILTERED".
    TKClass_DictCodeTransformer* filters = tables->AddTransformer();
    filters->SetDstTabName(u"FIL8"_s);
    addRule(*filters, u"FKIND"_s, u"FKIND"_s, u"fk"_s, u"FILTERED"_s);
    TKClass_DictCodeTransformer* drilling = tables->AddTransformer();
    drilling->SetDstTabName(u"BOHR2"_s);
    drilling->SetName(u"drilling"_s);
    addRule(*drilling, u"METHOD"_s, u"METHOD"_s, u"dm"_s, u"DM"_s);
    TKClass_DictCodeTransformer* layers = tables->AddTransformer();
    layers->SetDstTabName(u"LAYD"_s);
    layers->SetName(u"layers"_s);
    addRule(*layers, u"SOIL"_s, u"SOIL"_s, u"S"_s, u"Sand"_s);

    dest->CONVERT_ObjectConvert(source.get(), conversion.get());

    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"LONGNAME"_s), u"B 1"_s);
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"KIND"_s), u"new"_s);
    const auto value = [&](const QString& table, const QString& field) {
        const TKClass_Table* t = dest->TABLES_FindTable(table);
        return t && t->GetRecordCount() > 0 ? t->GetRecord(0)->GetValue(field) : u"<none>"_s;
    };
    // Copied by descriptor, never transformed, and not copied again by type.
    EXPECT_EQ(value(u"FIL8"_s, u"FKIND"_s), u"fk"_s);
    EXPECT_EQ(value(u"BOHR2"_s, u"METHOD"_s), u"DM"_s);
    EXPECT_EQ(value(u"LAYD"_s, u"SOIL"_s), u"Sand"_s);
    // The layer transformer (type 2, the last of the order) stays installed.
    ASSERT_NE(dest->CONVERT_GetTransformer(), nullptr);
    EXPECT_EQ(dest->CONVERT_GetTransformer()->Name(), u"layers"_s);

    // Without a transformer for a destination table the table is copied as it is, and the
    // slot keeps the transformer installed before it.
    layers->SetDstTabName(u"ELSEWHERE"_s);
    TKOwned<TKClass_KolvexObject> again = NewCustomerObject(
        u"TDST"_s, {u"LONGNAME"_s, u"KIND"_s},
        {{u"BOHR2"_s, 4, {u"METHOD"_s}}, {u"FIL8"_s, 8, {u"FKIND"_s}}, {u"LAYD"_s, 2, {u"SOIL"_s}}});
    again->CONVERT_ObjectConvert(source.get(), conversion.get());
    EXPECT_EQ(again->TABLES_FindTable(u"LAYD"_s)->GetRecord(0)->GetValue(u"SOIL"_s), u"S"_s);
    // LAYD finds no transformer this time, so nothing is installed for it and the one used for
    // BOHR2 is still in the slot.
    EXPECT_EQ(again->CONVERT_GetTransformer()->Name(), u"drilling"_s);
}

TEST_F(ConfiguredConversionTest, TheByTypeCopySkipsTablesCopiedByName)
{
    TKOwned<TKClass_KolvexObject> source =
        NewCustomerObject(u"TSRC"_s, {u"LONGNAME"_s}, {{u"FILA"_s, 8, {u"FKIND"_s}}});
    TKOwned<TKClass_KolvexObject> dest = NewCustomerObject(u"TDST"_s, {u"LONGNAME"_s}, {{u"FILA"_s, 8, {u"FKIND"_s}}});
    TKClass_Table* filters = source->TABLES_TableNeeded(u"FILA"_s);
    AddValues(*filters, {{filters->GetFieldDefs()->FindFieldIndex(u"FKIND"_s), u"fk"_s}});
    TKOwned<TKClass_DictCodeTransformers> transformers = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformers>();
    TKClass_DictCodeTransformer* transformer = transformers->AddTransformer();
    transformer->SetDstTabName(u"FILA"_s);
    addRule(*transformer, u"FKIND"_s, u"FKIND"_s, u"fk"_s, u"FILTERED"_s);

    TStringList copied;
    // A table listed here counts as already copied by name. The call then creates no FILA in the
    // destination and installs no transformer, although a matching one is available.
    copied.Add(u"FILA"_s);
    dest->CONVERT_CopyByTabtyp(source.get(), transformers.get(), copied);
    EXPECT_EQ(dest->TABLES_FindTable(u"FILA"_s), nullptr);
    EXPECT_EQ(dest->CONVERT_GetTransformer(), nullptr);

    copied.Clear();
    dest->CONVERT_CopyByTabtyp(source.get(), transformers.get(), copied);
    EXPECT_EQ(dest->TABLES_FindTable(u"FILA"_s)->GetRecord(0)->GetValue(u"FKIND"_s), u"FILTERED"_s);
    // The list is read but not extended: FILA has just been copied and transformed from "fk" to
    // "FILTERED", and the list is still empty.
    EXPECT_EQ(copied.Count(), 0);
}

} // namespace
} // namespace ConvertTest
