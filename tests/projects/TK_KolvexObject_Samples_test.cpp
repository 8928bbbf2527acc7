// The samples of an object: lists per depth window and per layer, look-ups by INVID, missing
// INVIDs, the sample condition and the pictures of a sample column.
#include "projects/TK_KolvexObject.h"

#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "projects/SV_GraphicPics.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <QtCore/QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_Samples_test {
namespace {

// Every test starts with a new object whose SAMPLES table exists but holds no records, so record 0
// is the first one the test adds. The tests address the fields by number: 2 is the INVID, 3 the
// top, 4 the bottom, 5 the name and 6 the kind.
class SamplesTest : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        Object = NewTestObject();
        TKClass_TableStructure* structure = Object->TABLES_FindStructure(u"SAMPLES"_s);
        // The field goes into the structure before the table is requested, so the table has it
        // from the start. It is appended behind fields 0 to 6 and gets index 7, with 8 passed as
        // its 1-based number; the literal field numbers in the tests therefore stay valid.
        structure->FieldDefs()->AddField(u"SMP_COND"_s, u"N"_s, 4, 0, quint16(structure->FieldDefs()->Count() + 1), 0,
                                         u"smp_cond"_s);
        Samples = Object->TABLES_TableNeeded(u"SAMPLES"_s);
    }
    void TearDown() override
    {
        // The object goes before the base fixture is torn down, the reverse of SetUp. Samples
        // points into it and must not be used after this line.
        Object.reset();
        LayersFixture::TearDown();
    }
    // The sample names (field 5) of a list, none for no list.
    static QStringList Names(const TKClass_Table* list)
    {
        QStringList names;
        // The list is tested before its record count is read, so a null list ends the loop at once
        // and gives an empty result.
        for (qsizetype i = 0; list && i < list->GetRecordCount(); ++i)
            names << list->GetRecord(i)->GetValue(5);
        return names;
    }
    QString FieldName(qint32 index) const { return Samples->GetFieldDefs()->GetFieldDef(index)->Field_Name(); }

    TKOwned<TKClass_KolvexObject> Object;
    // Borrowed from Object, which owns the table.
    TKClass_Table* Samples = nullptr;
};

// A sample belongs to top < depth <= bottom by its field 4.
TEST_F(SamplesTest, ListsPerWindowAndPerLayer)
{
    // A table without records gives null, not an empty list. Callers have to test the result, as
    // Names does.
    EXPECT_EQ(Object->SAMPLES_CreateSampleList(0, 10), nullptr);
    AddInterval(*Samples, u"AB1234000701PRB001"_s, u"0"_s, u"1"_s, u"P1"_s);
    AddInterval(*Samples, u"AB1234000701PRB002"_s, u"1"_s, u"2"_s, u"P2"_s);
    AddInterval(*Samples, u"AB1234000701PRB003"_s, u"3"_s, u"3.5"_s, u"P3"_s);
    AddInterval(*Samples, u"AB1234000701PRB004"_s, u"4"_s, u"5"_s, u"P4"_s);
    // The expected names follow from the bottoms 1, 2, 3.5 and 5. Window 0.5..1 takes P1 although
    // it starts above the window, because its bottom 1 lies in it. Window 2..5 leaves out P2,
    // whose bottom 2 equals the top of the window, and 5..9 leaves out P4 for the same reason.
    const struct {
        double Von, Bis;
        QStringList Names;
    } windows[] = {
        {0, 10, {u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s}},
        {1, 2, {u"P2"_s}}, // the one at the top belongs to the layer above
        {0.5, 1, {u"P1"_s}},
        {2, 5, {u"P3"_s, u"P4"_s}},
        {5, 9, {}},
    };
    for (const auto& w : windows) {
        TKOwned<TKClass_Table> list = Object->SAMPLES_CreateSampleList(w.Von, w.Bis);
        EXPECT_EQ(Names(list.get()), w.Names) << w.Von << ".." << w.Bis;
        // The last window finds nothing and gives null, hence the guard. An equal field count
        // means that the field numbers of SAMPLES can be used on the copy as well.
        if (list) {
            EXPECT_EQ(list->GetFieldDefs()->Count(), Samples->GetFieldDefs()->Count());
        }
    }
    // The copies belong to the caller; the samples stay.
    TKOwned<TKClass_Table> list = Object->SAMPLES_CreateSampleList(0, 10);
    list->GetRecord(0)->SetValue(5, u"changed"_s);
    EXPECT_EQ(Samples->GetRecord(0)->GetValue(5), u"P1"_s);

    // Per layer: from the layer before's depth-to, 0 for the first.
    TKClass_Table* layers = Object->TABLES_TableNeeded(u"LAYERS"_s);
    // The three depths make the windows 0..2, 2..3.5 and 3.5..6. P3 with bottom 3.5 still belongs
    // to the second layer, and P4 with bottom 5 falls into the third.
    AddDepth(*layers, u"2"_s);
    AddDepth(*layers, u"3.5"_s);
    AddDepth(*layers, u"6"_s);
    // The temporary list lives until the end of the full expression, long enough for Names to read
    // it through the raw pointer.
    EXPECT_EQ(Names(Object->SAMPLES_CreateSampleList(u"LAYERS"_s, 0, -1).get()), QStringList({u"P1"_s, u"P2"_s}));
    EXPECT_EQ(Names(Object->SAMPLES_CreateSampleList(u"LAYERS"_s, 1, -1).get()), QStringList({u"P3"_s}));
    EXPECT_EQ(Names(Object->SAMPLES_CreateSampleList(u"LAYERS"_s, 2, -1).get()), QStringList({u"P4"_s}));
    // There are layers 0 to 2, so index 3 has no window and gives null.
    EXPECT_EQ(Object->SAMPLES_CreateSampleList(u"LAYERS"_s, 3, -1), nullptr);
}

TEST_F(SamplesTest, LookUpsByInvid)
{
    // The default label is the name of the bottom field between dollar signs, the same placeholder
    // form that the picture tests pass for the label.
    EXPECT_EQ(Object->SAMPLES_CreateDefaultTranslation(), u'$' + FieldName(4) + u'$');
    AddInterval(*Samples, u"AB1234000701PRB001"_s, u"0"_s, u"1"_s, u"P1"_s);
    // This record gets just an INVID and a condition, while the first one has an interval but no
    // condition. The look-ups below rely on that difference.
    TKClass_Record* second = Samples->AppendRecord();
    second->SetValue(2, u"AB1234000701PRB002"_s);
    second->SetValue(Samples->GetFieldDefs()->FindFieldIndex(u"SMP_COND"_s), u"3"_s);

    TKClass_Record* record = nullptr;
    TKClass_TableStructure* structure = nullptr;
    EXPECT_TRUE(Object->SAMPLES_FindSampleByInvID(u"AB1234000701PRB002"_s, record, structure));
    EXPECT_EQ(record, second);
    EXPECT_EQ(structure, Object->TABLES_FindStructure(u"SAMPLES"_s));
    // The record variable still points to the hit from the call before. That it is null afterwards
    // shows that a miss resets it instead of leaving a stale pointer.
    EXPECT_FALSE(Object->SAMPLES_FindSampleByInvID(u"AB1234000701PRB009"_s, record, structure));
    EXPECT_EQ(record, nullptr);

    // Both start at -1, which is neither a result expected below nor a field index, so a value
    // left unwritten would show.
    qint32 field = -1;
    qint32 value = -1;
    EXPECT_TRUE(Object->SAMPLES_GetSampleCondition(u"AB1234000701PRB002"_s, record, field, value));
    EXPECT_EQ(record, second);
    EXPECT_EQ(field, Samples->GetFieldDefs()->FindFieldIndex(u"SMP_COND"_s));
    EXPECT_EQ(value, 3);
    // An empty condition is still a success and reads as 0. Whether the sample exists can be told
    // from the return value alone, not from the value 0.
    EXPECT_TRUE(Object->SAMPLES_GetSampleCondition(u"AB1234000701PRB001"_s, record, field, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(Object->SAMPLES_GetSampleCondition(u"AB1234000701PRB009"_s, record, field, value));
}

TEST_F(SamplesTest, MissingInvidsAreGiven)
{
    AddInterval(*Samples, u"AB1234000701PRB001"_s, u"0"_s, u"1"_s, u"P1"_s);
    AddInterval(*Samples, QString(), u"1"_s, u"2"_s, u"P2"_s);
    AddInterval(*Samples, QString(), u"2"_s, u"3"_s, u"P3"_s);
    // The record now counts as newly added. Together with record 1, which is not new, this covers
    // both states that a missing INVID can meet.
    Samples->GetRecord(2)->SetRecordState(trst_new);
    // Only tables of type 9.
    Object->SAMPLES_CheckInvIds(u"LAYERS"_s);
    EXPECT_TRUE(Samples->GetRecord(1)->GetValue(2).isEmpty());
    Object->SAMPLES_CheckInvIds(u"SAMPLES"_s);
    EXPECT_EQ(Samples->GetRecord(0)->GetValue(2), u"AB1234000701PRB001"_s);
    EXPECT_EQ(Samples->GetRecord(0)->RecordState(), trst_read);
    // The new identifiers are compared with each other and with the one in use, not with fixed
    // texts: what matters is that no two samples share an INVID.
    const QString second = Samples->GetRecord(1)->GetValue(2);
    const QString third = Samples->GetRecord(2)->GetValue(2);
    EXPECT_FALSE(second.isEmpty());
    EXPECT_FALSE(third.isEmpty());
    EXPECT_NE(second, third);
    EXPECT_NE(second, u"AB1234000701PRB001"_s);
    // Writing the INVID turns record 1 into an update, but record 2 must stay new. Record 0 had
    // its INVID already and keeps the read state.
    EXPECT_EQ(Samples->GetRecord(1)->RecordState(), trst_update);
    EXPECT_EQ(Samples->GetRecord(2)->RecordState(), trst_new);
}

TEST_F(SamplesTest, SampleGridOfTheFirstGenerations)
{
    // The sample table has to be of the same generation as the object type: K1 with K1, K2 with
    // K2, in any case. Crossed pairs and K3 are refused.
    const struct {
        const char16_t* Type;
        const char16_t* Table;
        bool Expected;
    } cases[] = {
        {u"K1BORLOG", u"K1SAMPLE", true}, {u"k2borlog", u"k2Sample", true},  {u"K1BORLOG", u"K2SAMPLE", false},
        {u"K2BORLOG", u"K1SAMPLE", false}, {u"K3BORLOG", u"K1SAMPLE", false},
    };
    for (const auto& c : cases) {
        // The type is given when the object is made, so each case needs an object of its own.
        TKOwned<TKClass_KolvexObject> object = NewCustomerObject(QString::fromUtf16(c.Type), {u"ZCOORDE:N"_s});
        EXPECT_EQ(object->SAMPLES_EditK12Sample(QString::fromUtf16(c.Table)), c.Expected)
            << QString::fromUtf16(c.Type).toStdString();
    }
}

// Adds three samples with a coded kind: S1 from 1 to 3 with code A, S2 from 4 to 6 with code B,
// and S3 from 3.5 without a bottom, also B. Code A gets a sign and a graphic and B gets neither,
// so both the coded and the default look can be checked.
class SamplePicturesTest : public SamplesTest {
protected:
    void SetUp() override
    {
        SamplesTest::SetUp();
        Object->TABLES_FindStructure(u"SAMPLES"_s)->FieldDefs()->GetFieldDef(6)->SetField_Dic(u"SMPKIND"_s);
        TKClass_Dictionary* dictionary = AddDictionary(u"SMPKIND"_s, {u"A\tDisturbed"_s, u"B\tCore"_s});
        TKClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(u"A"_s, false);
        // The definition in the dictionary's own language, which the pictures use.
        TKClass_DictionaryCodeDef* definition =
            code->GetCodeDefs()->LanguageCodeDefNeeded(dictionary->Description()->LanguageID());
        definition->GetSign()->SetSign1(12);
        TKClass_DictionaryCodeGraphic* graphic = definition->GetGraphic();
        graphic->SetGraphicType(4);
        graphic->SetSymbolNumber(7);
        graphic->SetLineStyle(2);
        // The refresh follows the last change to the code, so that the refreshed codes carry the
        // sign and the graphic set above.
        dictionary->REFRESH_CodesRuntimes();

        AddInterval(*Samples, u"AB1234000701PRB001"_s, u"1.0"_s, u"3.0"_s, u"S1"_s, u"A"_s);
        AddInterval(*Samples, u"AB1234000701PRB002"_s, u"4"_s, u"6"_s, u"S2"_s, u"B"_s);
        AddInterval(*Samples, u"AB1234000701PRB003"_s, u"3.5"_s, QString(), u"S3"_s, u"B"_s);
    }
    // Wraps the long call so that a test names just what it varies. The result is 0 for success,
    // -1 when no sample lies in the window and -2 when a field, the table or a selected kind is
    // missing.
    qint32 Pictures(double von, double bis, bool autoRange, TSVO_SamplePics& pics, const QString& kinds = QString(),
                    bool exclude = false, const QString& begin = QString())
    {
        // The selection field is named only when kinds are given; with an empty list both
        // arguments stay empty and no sample is filtered out. The label is the name field as a
        // placeholder, and an empty begin stands for the normal top field.
        return Object->SAMPLES_CalculatePictures(0, 0, von, bis, 1.0, autoRange, u"KIND"_s, u'$' + FieldName(5) + u'$', kinds,
                                                 kinds.isEmpty() ? QString() : u"KIND"_s, exclude, QString(), pics,
                                                 begin.isEmpty() ? FieldName(3) : begin, FieldName(4));
    }
    // Writes each picture as top, bottom and label, such as "2-3 S1", so that one comparison
    // covers the number, order and range of the pictures.
    static QStringList Lines(const TSVO_SamplePics& pics)
    {
        QStringList lines;
        for (const TSVO_SamplePic& pic : pics)
            lines << u"%1-%2 %3"_s.arg(pic.HG).arg(pic.LG).arg(pic.TheText);
        return lines;
    }
};

TEST_F(SamplePicturesTest, IntervalsSignsAndLabels)
{
    TSVO_SamplePics pics;
    // S1 runs from 1 to 3 and is cut at the top to 2-3; S2 runs from 4 to 6 and is cut at the
    // bottom to 4-5.
    ASSERT_EQ(Pictures(2.0, 5.0, false, pics), 0);
    // Cut to the window; the sample without end value is skipped.
    ASSERT_EQ(Lines(pics), QStringList({u"2-3 S1"_s, u"4-5 S2"_s}));
    // The names do not match those of the setters in SetUp: the graphic type 4 arrives as
    // LineType, and the line style 2 arrives as DrawType.
    const TSVO_SamplePic& coded = pics.Item(0);
    EXPECT_EQ(coded.LineType, 4);  // property 1 of the code's graphic
    EXPECT_EQ(coded.SymbolNr, 7);  // property 2
    EXPECT_EQ(coded.DrawType, 2);  // property 3
    EXPECT_GT(coded.FillSign.MainSignC, 0);
    // Code B has no graphic of its own, so these are the defaults: draw type 1, no symbol and a
    // transparent fill.
    const TSVO_SamplePic& plain = pics.Item(1);
    EXPECT_EQ(plain.DrawType, 1);
    EXPECT_EQ(plain.LineType, 0);
    EXPECT_EQ(plain.SymbolNr, 0);
    EXPECT_TRUE(plain.FillSign.Transparent);
    EXPECT_EQ(plain.FillSign.MainSignC, 0);

    // With the automatic range the same two samples are found, but they keep their full intervals
    // 1-3 and 4-6 instead of being cut at 2 and 5.
    TSVO_SamplePics all;
    EXPECT_EQ(Pictures(2.0, 5.0, true, all), 0);
    EXPECT_EQ(Lines(all), QStringList({u"1-3 S1"_s, u"4-6 S2"_s}));
    TSVO_SamplePics none;
    EXPECT_EQ(Pictures(7.0, 9.0, false, none), -1);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(SamplePicturesTest, SelectionAndMissingFields)
{
    // S3 is of kind B too, yet it is missing from the excluding selection below because it has no
    // bottom.
    TSVO_SamplePics kindA;
    EXPECT_EQ(Pictures(0, 10, true, kindA, u"A"_s), 0);
    EXPECT_EQ(Lines(kindA), QStringList({u"1-3 S1"_s}));
    TSVO_SamplePics notA;
    EXPECT_EQ(Pictures(0, 10, true, notA, u"A"_s, true), 0);
    EXPECT_EQ(Lines(notA), QStringList({u"4-6 S2"_s}));
    // One list serves all the failing calls; it has to be still empty after the last of them.
    TSVO_SamplePics none;
    EXPECT_EQ(Pictures(0, 10, true, none, u"X"_s), -2);
    EXPECT_EQ(Pictures(0, 10, true, none, QString(), false, u"NOFIELD"_s), -2);
    TKOwned<TKClass_KolvexObject> withoutSamples = NewLayerObject();
    EXPECT_EQ(withoutSamples->SAMPLES_CalculatePictures(0, 0, 0, 10, 1.0, true, QString(), u"$NAME$"_s, QString(),
                                                        QString(), false, QString(), none, FieldName(3), FieldName(4)),
              -2);
    EXPECT_TRUE(none.IsEmpty());
}

} // namespace
} // namespace TK_KolvexObject_Samples_test
