/*
 * Checks the object that carries the import decision of one record together with the findings for
 * its single fields. The tests set a record state, add value infos by field index and read the
 * result back through the object itself, through the record that owns it, as an explaining text
 * and as cell colours. Both parts are kept side by side: changing the state leaves the value infos
 * in place, and the colours depend on the two together. A stream test shows that state and infos
 * are stored as well.
 */
#include "measurements/data/TK_KMesImportRecordInfo.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_KMesImportRecordInfo_test {
namespace {

using namespace Qt::StringLiterals;

class KMesImportRecordInfoTest : public MeasurementsFixture {
protected:
    void RegisterClasses() override
    {
        MeasurementsFixture::RegisterClasses();
        RegisterKMesImportRecordInfoClasses();
    }
};

TEST_F(KMesImportRecordInfoTest, ValueInfosKeepOnePerFieldAndFailedValidationWins)
{
    auto info = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
    // A new info refuses the import until a state has been set, so a record without a decision is
    // not written.
    EXPECT_EQ(info->GetRecordState(), kmirs_NewIgnore);
    EXPECT_FALSE(info->IsImported());
    TKClass_KMesImportRecordValueInfos* values = info->GetValueInfos();

    // Fields 2 and 3 meet updates and failures in different orders. Field 2 goes from update to
    // failure, field 3 from failure to update and to a second failure; both must end with one
    // entry that holds the failure.
    values->AddUpdateInfo(2, u"was 7"_s);
    EXPECT_EQ(info->ImportValueState(2), kmivs_IsValid);   // an update is no failure
    info->AddValidInfo(2, kmivs_IsInValid, u"too large"_s);
    info->AddValidInfo(3, kmivs_IsInValidEmpty, u"required"_s);
    values->AddUpdateInfo(3, u"was 1"_s);                  // does not hide the failure
    // A second failure for the same field replaces the hint: "required" becomes "still required"
    // and the count stays at 2.
    info->AddValidInfo(3, kmivs_IsInValidEmpty, u"still required"_s);

    EXPECT_EQ(values->Count(), 2);
    EXPECT_EQ(info->ImportValueState(2), kmivs_IsInValid);
    EXPECT_EQ(info->ImportValueState(3), kmivs_IsInValidEmpty);
    EXPECT_EQ(info->ImportValueState(4), kmivs_IsValid);
    EXPECT_EQ(values->FindValueInfo(2)->GetCellHint(), u"too large"_s);
    EXPECT_EQ(values->FindValueInfo(3)->GetCellHint(), u"still required"_s);
    // Looking for a field without an entry gives null and does not create one, while its state
    // above reads as valid.
    EXPECT_EQ(values->FindValueInfo(4), nullptr);
}

TEST_F(KMesImportRecordInfoTest, TheTableLayerReadsTheDecisionAndDropsInvalidValues)
{
    auto table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetFieldDefs()->AddField(u"A"_s, u"C"_s, 10, 0);
    table->GetFieldDefs()->AddField(u"B"_s, u"C"_s, 10, 0);
    table->GetFieldDefs()->AddField(u"C"_s, u"C"_s, 10, 0);
    TKClass_Record* record = table->AppendRecord();
    record->SetValue(0, u"a"_s);
    record->SetValue(1, u"b"_s);
    record->SetValue(2, u"c"_s);

    TKOwned<TKClass_KMesImportRecordInfo> owned = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
    TKClass_KMesImportRecordInfo* info = owned.get();
    // release() hands the object over to the record. The plain pointer info stays usable as long
    // as the record keeps the object, and through it the test changes the state later on.
    record->SetRecordClassData(owned.release());
    // The record gives out the interface, whose address can differ from that of the object when
    // there are several base classes. The cast brings both sides to the same type before they are
    // compared.
    ASSERT_EQ(record->ImportRecordInfo(), static_cast<IKMesImportRecordInfo*>(info));

    struct TCase {
        TKMesImportRecordState State;
        bool Imported;
    };
    // Two of the listed states lead to an import. The record and the info must give the same
    // answer, because the table layer sees the decision only through the interface.
    const TCase cases[] = {{kmirs_NewImport, true},       {kmirs_UpdateImport, true},  {kmirs_NewIgnore, false},
                           {kmirs_UpdateIgnore, false},   {kmirs_NotPlausible, false}, {kmirs_WithoutData, false},
                           {kmirs_WithoutMesPointLink, false}};
    for (const TCase& c : cases) {
        info->SetRecordState(c.State);
        EXPECT_EQ(record->KMesImportStateImport(), c.Imported) << int(c.State);
        EXPECT_EQ(info->IsImported(), c.Imported);
    }

    // The indexes are field positions: 1 is column B and 2 is column C. Both carry a failure, but
    // of different kinds, and only the kind decides whether ClearInvalidValues removes the value.
    info->AddValidInfo(1, kmivs_IsInValid, u"bad"_s);
    info->AddValidInfo(2, kmivs_IsInValidEmpty, u"missing"_s);
    record->ClearInvalidValues();
    EXPECT_EQ(record->GetValue(0), u"a"_s);
    EXPECT_EQ(record->GetValue(1), QString());   // invalid: removed
    EXPECT_EQ(record->GetValue(2), u"c"_s);      // to be supplemented later: kept
}

TEST_F(KMesImportRecordInfoTest, StateAndValueInfosSurviveTheClassStream)
{
    auto info = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
    info->SetRecordState(kmirs_UpdateImport);
    info->GetValueInfos()->AddUpdateInfo(5, u"was 3"_s);
    info->AddValidInfo(6, kmivs_IsInValidEmpty, u"required"_s);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    info->SaveKolvexClassToStream(&buffer);
    buffer.seek(0);
    auto loaded = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
    // Loads into an object that starts as kmirs_NewIgnore without infos, so state and entries
    // below can come only from the stream.
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_EQ(loaded->GetRecordState(), kmirs_UpdateImport);
    ASSERT_EQ(loaded->GetValueInfos()->Count(), 2);
    EXPECT_TRUE(loaded->GetValueInfos()->FindValueInfo(5)->IsUpdate());
    EXPECT_EQ(loaded->ImportValueState(6), kmivs_IsInValidEmpty);

    // 250 names no state and has to read as kmirs_NewIgnore, so the record counts as not imported.
    loaded->SetPVByte(TKClass_KMesImportRecordInfo::PropRecordState, 250);
    EXPECT_EQ(loaded->GetRecordState(), kmirs_NewIgnore);
}

TEST_F(KMesImportRecordInfoTest, StateTextExplainsEveryDecision)
{
    // kmirs_UpdateIgnore stands here twice, because its text depends on the argument: true gives
    // message 11263, false gives 11264.
    const struct {
        TKMesImportRecordState State;
        bool Update;
        quint16 Message;
    } rows[] = {{kmirs_NewImport, false, 11260},           {kmirs_UpdateImport, true, 11261},
                {kmirs_NewIgnore, false, 11262},           {kmirs_UpdateIgnore, true, 11263},
                {kmirs_UpdateIgnore, false, 11264},        {kmirs_NotPlausible, false, 11265},
                {kmirs_WithoutData, false, 11266},         {kmirs_WithoutMesPointLink, false, 11267},
                {kmirs_WithoutMesParamLink, false, 11268}, {kmirs_WithoutSampleData, false, 11269},
                {kmirs_ErrorInSampleData, false, 11270},   {kmirs_ExistingSampleData, false, 11271}};
    QStringList texts;
    for (const auto& row : rows) {
        auto info = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
        info->SetRecordState(row.State);
        const QString text = info->GetRecordStateText(row.Update);
        EXPECT_FALSE(text.isEmpty()) << int(row.State);
        EXPECT_EQ(text, GetResMessage(row.Message)) << int(row.State);
        texts.append(text);
    }
    // The twelve rows must leave twelve different texts; two decisions with the same wording would
    // shrink the list.
    texts.removeDuplicates();
    EXPECT_EQ(texts.size(), qsizetype(std::size(rows)));
    // An implausible record names the broken rules.
    auto info = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
    info->SetRecordState(kmirs_NotPlausible);
    // Index -1 belongs to no column, so the finding concerns the record as a whole. Its hint
    // follows the state text on a line of its own.
    info->AddValidInfo(-1, kmivs_IsInValid, u"pH 9 too high"_s);
    EXPECT_EQ(info->GetRecordStateText(false), GetResMessage(11265) + u"\npH 9 too high"_s);
}

TEST_F(KMesImportRecordInfoTest, CellColoursFollowTheValueAndTheDecision)
{
    constexpr quint32 white = 0xFFFFFF;
    constexpr quint32 grey = 0x808080;
    // Red sits in the lowest byte: rgb(192, 80, 77) is 192 + 80 * 256 + 77 * 65536, that is
    // 0x4D50C0.
    const auto rgb = [](quint32 r, quint32 g, quint32 b) { return r | (g << 8) | (b << 16); };
    auto info = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
    info->AddValidInfo(8, kmivs_IsInValid, u"not a number"_s);
    info->AddValidInfo(9, kmivs_IsInValidEmpty, u"required"_s);
    info->GetValueInfos()->AddUpdateInfo(10, u"was 3"_s);
    // In an imported record the field's own finding picks the colour first: 8 is invalid, 9 is
    // empty but required, 10 is an update. Field 11 has no finding, so link and state decide:
    // coloured when linked, paler in an unlinked update, grey on white in an unlinked new record.
    // A record that is not imported is grey on white, even at the invalid field 8.
    const struct {
        TKMesImportRecordState State;
        qint32 Field;
        bool Linked;
        quint32 Text;
        quint32 Back;
    } rows[] = {
        {kmirs_NewImport, 8, true, 0, rgb(192, 80, 77)},      {kmirs_NewImport, 9, true, 0, rgb(217, 151, 149)},
        {kmirs_UpdateImport, 10, true, 0, rgb(178, 161, 199)}, {kmirs_NewImport, 11, true, 0, rgb(166, 194, 107)},
        {kmirs_UpdateImport, 11, false, 0, rgb(215, 228, 188)}, {kmirs_NewImport, 11, false, grey, white},
        {kmirs_UpdateIgnore, 8, true, grey, white},           {kmirs_WithoutData, 11, true, grey, white},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.State) << " field " << row.Field);
        // The same info serves all the rows, so the findings added above have to survive the
        // change of state.
        info->SetRecordState(row.State);
        const TKClass_KMesImportRecordInfo::TCellDrawInfo draw = info->GetCellDrawInfo(row.Field, row.Linked);
        EXPECT_EQ(draw.TextColor, row.Text);
        EXPECT_EQ(draw.BackColor, row.Back);
    }
}

} // namespace
} // namespace TK_KMesImportRecordInfo_test
