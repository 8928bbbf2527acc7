/*
 * Runs the measurement import against a test database: it builds an import table from a source
 * table, decides on each record, writes the accepted ones and checks the protocol. MakeImport
 * supplies the links and Source the rows; BuildImportData has to come before ExecuteImportData,
 * which writes what the build decided. Store puts a record into the database first where a test
 * needs one to update or to keep. Results are read both from the import table with its record
 * infos and from the database tables. Other tests start from a parameter text, an older definition
 * or the readings of another object.
 */
#include "measurements/data/TK_KMesImport.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_Plausibility.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "measurements/data/TK_KMesImportRecordInfo.h"
#include "measurements/data/TK_MacroParser.h"
#include "measurements/data/TK_MesImport.h"
#include "projects/TK_KolvexObject.h"
#include "config/TK_KolvexObjectParams.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/db/project/PJ_TC_Measurements_fixture.h"

#include <gtest/gtest.h>

namespace TK_KMesImport_Data_test {
namespace {

using namespace Qt::StringLiterals;

// Installs a recording interaction for the test's time.
class TInteractionScope {
public:
    // Installing returns the interaction that was active before. The new one is borrowed and must
    // outlive the scope, so the tests declare it first: locals are destroyed in reverse order.
    explicit TInteractionScope(IKolvexInteraction* interaction)
        : FPrevious(InstallKolvexInteraction(interaction))
    {
    }
    // Runs as well when an ASSERT returns early or an exception leaves the test, so no pointer to
    // a destroyed interaction stays installed.
    ~TInteractionScope() { InstallKolvexInteraction(FPrevious); }

private:
    IKolvexInteraction* FPrevious;
};

// The GWS data type of the measurement fixture (DEPTH, LEVEL, TEMP, NOTE) filled from a source
// table with the columns POINT, DATUM, TIEFE, STAND and NOTIZ: the points "B1" and "B2" are
// linked to the fixture's points 1 and 2, LEVEL takes half of STAND.
class KMesImportDataTest : public MeasurementFixture {
protected:
    void RegisterClasses() override
    {
        MeasurementFixture::RegisterClasses();
        RegisterMacroParserClasses();
        RegisterKMesImportDataSourceClasses();
        RegisterKMesImportOptionsClasses();
        RegisterKMesImportMesPointLinkClasses();
        RegisterKMesImportParameterLinkClasses();
        RegisterKMesImportClasses();
        RegisterKMesImportRecordInfoClasses();
        RegisterMesImportClasses();
    }
    void SetUp() override
    {
        // A skip or a fatal failure ends only the base method. Without the check that follows,
        // PrepareLoaded would go on with a set-up that is not complete.
        MeasurementFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        PrepareLoaded();
        // The protocol checks compare with the message texts.
        ASSERT_EQ(GetResMessageFmt(11275, {2}), u"Data records written: 2"_s);
    }
    // Point(2) gives PRJ0010001BRG002: project PRJ001, object 0001, type BRG and the number filled
    // up to three digits. The archive test relies on this structure to tell objects apart by their
    // prefix.
    static QString Point(int n) { return u"PRJ0010001BRG"_s + QString::number(n).rightJustified(3, u'0'); }

    // The caller owns the table. A row may be shorter than the list of columns; the values left
    // out are not set, and the tests use such rows as records without readings.
    static TKOwned<TKClass_Table> Source(const QList<QStringList>& rows)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* fields = table->GetFieldDefs();
        fields->AddField(u"POINT"_s, u"C"_s, 20, 0);
        fields->AddField(u"DATUM"_s, u"C"_s, 10, 0);
        fields->AddField(u"TIEFE"_s, u"C"_s, 10, 0);
        fields->AddField(u"STAND"_s, u"C"_s, 10, 0);
        fields->AddField(u"NOTIZ"_s, u"C"_s, 40, 0);
        fields->AddField(u"PROBE"_s, u"C"_s, 10, 0);
        fields->AddField(u"NAME"_s, u"C"_s, 40, 0);
        for (const QStringList& row : rows) {
            TKClass_Record* record = table->AppendRecord();
            // Values go in by position, so the order of the fields above matters to the rows:
            // PROBE is 5 and NAME is 6.
            for (qsizetype i = 0; i < row.size(); ++i)
                record->SetValue(qint32(i), row.at(i));
        }
        return table;
    }

    // The factor is written with a decimal comma, so a STAND of 6 becomes a LEVEL of 3. TEMP gets
    // no link, which lets the tests see what happens to a stored value the source does not supply.
    // One point link has quotes and the other has none, so both spellings are covered. The date
    // format has to match the rows, which give day, month and year with slashes.
    TKOwned<TKClass_KMesImport> MakeImport()
    {
        TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
        TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
        import->GetParameterLink()->SetupDataTypeFields(&gws, false);
        import->GetParameterLink()->ImportLinks(
            &gws, {u"SMPDATE=DATUM"_s, u"DEPTH=TIEFE"_s, u"LEVEL=0,5*STAND"_s, u"NOTE=NOTIZ"_s});
        import->GetMesPointLink()->ImportLinks({Point(1) + u"='B1'"_s, Point(2) + u"=B2"_s}, true);
        import->GetMesPointLink()->PrepareAddedLinks(u"POINT"_s);
        import->GetDataSource()->SetDateFormat(u"DD/MM/YYYY"_s);
        return import;
    }

    // A stored GWS record of the point on 01.02.2024: DEPTH, LEVEL, TEMP (a TEMP below the limit).
    QString Store(const QString& point, const QStringList& values)
    {
        // Writes through the database layer and not through the import, so the starting state does
        // not depend on the code being tested. The result is the sample id, read from column 2
        // after the insert.
        TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
        TKOwned<TKClass_Table> table = SampleTable(gws);
        TKClass_Record* record = AddSample(*table, point, QString(), values);
        // Column 10 is TEMP. The sign is set just when a TEMP was passed: {9, 2, 5} gets one, {9}
        // alone does not.
        if (!record->GetValueEmpty(10))
            record->GetValueExtWrite(10)->SetMesChar(u"<"_s);
        Db().MEASUREMENTS_RecordAction(gws, *record, tecmd_insert, {});
        return record->GetValue(2);
    }

    static const TKClass_KMesImportRecordInfo* Info(const TKClass_KMesImport& import, qsizetype row)
    {
        // The record holds its data under a general type; the cast relies on the build having
        // attached an import record info. The pointer belongs to the import table, so it must not
        // be kept across another build.
        return static_cast<const TKClass_KMesImportRecordInfo*>(import.ImportTable()->GetRecord(row)->RecordClassData());
    }
    static QString Value(const TKClass_KMesImport& import, qsizetype row, const QString& field)
    {
        return import.ImportTable()->GetRecord(row)->GetValue(field);
    }
    // Compares by number, so 3 and 3.00 count as equal. An empty value or one that is not a number
    // yields 0, so a check against 0 would prove nothing.
    static double Number(const TKClass_KMesImport& import, qsizetype row, const QString& field)
    {
        return Value(import, row, field).toDouble();
    }
    // Finds the text anywhere within a line, so an indent or an addition around the message does
    // not matter.
    static bool HasLine(const QStringList& lines, const QString& text)
    {
        for (const QString& line : lines)
            if (line.contains(text))
                return true;
        return false;
    }
};

TEST_P(KMesImportDataTest, BuildStartsEmptyAndStopsWithoutSourceDataTypeOrLinkField)
{
    TKOwned<TKClass_Table> source = Source({{u"B1"_s, u"05/03/2024"_s, u"1"_s, u"2"_s, u"x"_s}});
    // The unusable field NOPE appears twice: without a single point it stops the build, with one
    // it is not needed.
    const struct {
        const char* Name;
        bool WithSource;
        QString DataType;
        QString LinkField;
        QString SinglePoint;
        bool Built;
    } cases[] = {
        {"no source table", false, u"GWS"_s, u"POINT"_s, QString(), false},
        {"unknown data type", true, u"XXX"_s, u"POINT"_s, QString(), false},
        {"link field not in the source", true, u"GWS"_s, u"NOPE"_s, QString(), false},
        {"single point needs no link field", true, u"GWS"_s, u"NOPE"_s, Point(2), true},
        {"complete", true, u"GWS"_s, u"POINT"_s, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new import per case keeps the changed data type, link field and single point from
        // reaching the next case.
        TKOwned<TKClass_KMesImport> import = MakeImport();
        // A first build leaves a table and counters that the next one must drop.
        ASSERT_TRUE(import->BuildImportData(Db(), source.get()));
        ASSERT_EQ(import->CountNew, 1);
        import->GetParameterLink()->SetDataType(c.DataType);
        import->GetMesPointLink()->SetLinkField(c.LinkField);
        import->SetMesPointINVID(c.SinglePoint);
        // The first case passes null as the source; the build has to answer false instead of
        // failing.
        EXPECT_EQ(import->BuildImportData(Db(), c.WithSource ? source.get() : nullptr), c.Built);
        ASSERT_NE(import->ImportTable(), nullptr);
        // After a refused build the table is there but empty, so the row from the first build must
        // be gone as well.
        EXPECT_EQ(import->ImportTable()->GetRecordCount(), c.Built ? 1 : 0);
        EXPECT_EQ(import->CountNew, c.Built ? 1 : 0);
        EXPECT_EQ(import->CountUpdate + import->CountKeep + import->CountNotImported, 0);
        if (c.Built) {
            // The source row names B1, yet the fourth case expects point 2: the single point
            // overrides what the link would find.
            EXPECT_EQ(Value(*import, 0, u"INVID"_s), c.SinglePoint.isEmpty() ? Point(1) : c.SinglePoint);
        }
    }
}

TEST_P(KMesImportDataTest, BuildDecidesEachRecordAndCounts)
{
    // The stored record has DEPTH 9, LEVEL 2, TEMP 5 and no NOTE. Its date is 01.02.2024, the same
    // as in the first source row, and the search goes by sample date unless set otherwise.
    Store(Point(1), {u"9"_s, u"2"_s, u"5"_s});
    // The rule is met by the DEPTH values 1, 2 and 3 and broken by 500. The last argument is the
    // message, in which the value replaces the field name: "Depth 500".
    DataType(u"GWS"_s).GetPlausibilities()->AddPlausibility(u"depth"_s, u"$DEPTH$ < 100"_s, u"Depth $DEPTH$"_s);
    TKOwned<TKClass_Table> source = Source({
        {u"B1"_s, u"01/02/2024"_s, u"1"_s, QString(), u"a"_s},   // the stored record
        {u"B1"_s, u"05/03/2024"_s, u"2"_s, u"6"_s, QString()},   // new
        {u"B9"_s, u"05/03/2024"_s, u"3"_s, u"6"_s, QString()},   // unknown point
        {u"B2"_s, u"05/03/2024"_s},                              // no values
        {u"B2"_s, u"06/03/2024"_s, u"500"_s},                    // implausible
    });
    // The source offers DEPTH 1 and NOTE "a" against the stored DEPTH 9 and an empty NOTE.
    // Replacing takes both, extending keeps the 9 and fills just the empty NOTE. Both count as an
    // update, and MIMPRECUPDSTATE tells them apart: 1 for replace, 2 for extend, 0 where the
    // stored record is left as it is.
    const struct {
        const char* Name;
        bool Update;
        TKMesImportRecordUpdateType UpdateType;
        TKMesImportRecordState First;
        const char* FirstDepth;
        const char* FirstNote;
        const char* UpdState;
        qint32 Update_;
        qint32 Keep;
    } cases[] = {
        {"updating off", false, kmirup_Replace, kmirs_UpdateIgnore, "9", "", "0", 0, 1},
        {"replace", true, kmirup_Replace, kmirs_UpdateImport, "1", "a", "1", 1, 0},
        {"extend", true, kmirup_Extend, kmirs_UpdateImport, "9", "a", "2", 1, 0},
        {"do not change", true, kmirup_Ignore, kmirs_UpdateIgnore, "9", "", "0", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases only build and do not execute, so the stored record is the same for all of
        // them.
        TKOwned<TKClass_KMesImport> import = MakeImport();
        import->GetOptions()->Records()->SetUpdateRecords(c.Update);
        import->GetOptions()->Records()->SetUpdateType(c.UpdateType);
        ASSERT_TRUE(import->BuildImportData(Db(), source.get()));
        ASSERT_EQ(import->ImportTable()->GetRecordCount(), 5);
        EXPECT_EQ(Info(*import, 0)->GetRecordState(), c.First);
        EXPECT_EQ(Info(*import, 1)->GetRecordState(), kmirs_NewImport);
        EXPECT_EQ(Info(*import, 2)->GetRecordState(), kmirs_WithoutMesPointLink);
        EXPECT_EQ(Info(*import, 3)->GetRecordState(), kmirs_WithoutData);
        EXPECT_EQ(Info(*import, 4)->GetRecordState(), kmirs_NotPlausible);
        EXPECT_TRUE(Info(*import, 4)->GetRecordStateText(c.Update).contains(u"Depth 500"_s));
        if (c.First == kmirs_UpdateImport) {
            EXPECT_EQ(Number(*import, 0, u"DEPTH"_s), QString::fromLatin1(c.FirstDepth).toDouble());
            EXPECT_EQ(Value(*import, 0, u"NOTE"_s), QString::fromLatin1(c.FirstNote));
            EXPECT_EQ(Number(*import, 0, u"TEMP"_s), 5.0) << "an unlinked value stays";
            EXPECT_NE(Info(*import, 0)->GetValueInfos()->FindValueInfo(8), nullptr) << "DEPTH changed or kept";
        }
        EXPECT_EQ(Value(*import, 0, u"MIMPRECUPDSTATE"_s), QString::fromLatin1(c.UpdState));
        // The new record: the point's INVID and type, the date in the stored form, the factor.
        EXPECT_EQ(Value(*import, 1, u"INVID"_s), Point(1));
        EXPECT_EQ(Value(*import, 1, u"INVTYPE"_s), u"BRG"_s);
        // The source text 05/03/2024 is read as day, month, year and turned into the stored form
        // with dots.
        EXPECT_EQ(Value(*import, 1, u"SMPDATE"_s), u"05.03.2024"_s);
        // STAND 6 times the factor 0.5.
        EXPECT_EQ(Number(*import, 1, u"LEVEL"_s), 3.0);
        EXPECT_EQ(import->CountNew, 1);
        EXPECT_EQ(import->CountUpdate, c.Update_);
        EXPECT_EQ(import->CountKeep, c.Keep);
        // The unknown point, the row without values and the implausible row. A kept record is
        // counted on its own and not here.
        EXPECT_EQ(import->CountNotImported, 3);
        // The write states after a build: 1 for a new record, 2 for an update, 3 for a stored one
        // that is kept and 4 for a row that is not imported.
        const QStringList writeStates = {c.Update_ ? u"2"_s : u"3"_s, u"1"_s, u"4"_s, u"4"_s, u"4"_s};
        for (qsizetype r = 0; r < 5; ++r)
            EXPECT_EQ(Value(*import, r, u"MIMPRECWRISTATE"_s), writeStates.at(r)) << r;
    }
}

TEST_P(KMesImportDataTest, StoredRecordsAreFoundBySampleDateIdOrName)
{
    const QString stored = Store(Point(1), {u"9"_s});   // 01.02.2024, named "Sample "
    // Rows for one kind of search carry misleading values for the others. The row with the right
    // sample id has another date and must be found; the row with a wrong id has the stored date
    // and must not be. The name SAMPLE finds "Sample " although case and the trailing blank
    // differ. A search by id without an id in the row finds nothing and does not fall back to the
    // date.
    const struct {
        const char* Name;
        TKMesImportRecordSearchBy SearchBy;
        QStringList Row;
        TKMesImportRecordState State;
    } cases[] = {
        {"same date", kmirsb_SmpDate, {u"B1"_s, u"01/02/2024"_s, u"1"_s}, kmirs_UpdateImport},
        {"other date", kmirsb_SmpDate, {u"B1"_s, u"02/02/2024"_s, u"1"_s}, kmirs_NewImport},
        {"same date, other point", kmirsb_SmpDate, {u"B2"_s, u"01/02/2024"_s, u"1"_s}, kmirs_NewImport},
        {"sample id", kmirsb_SmpID, {u"B1"_s, u"09/09/2024"_s, u"1"_s, {}, {}, stored}, kmirs_UpdateImport},
        {"other sample id", kmirsb_SmpID, {u"B1"_s, u"01/02/2024"_s, u"1"_s, {}, {}, u"99999"_s}, kmirs_NewImport},
        {"no sample id", kmirsb_SmpID, {u"B1"_s, u"01/02/2024"_s, u"1"_s}, kmirs_NewImport},
        {"name without case", kmirsb_SmpName, {u"B1"_s, u"09/09/2024"_s, u"1"_s, {}, {}, {}, u"SAMPLE"_s},
         kmirs_UpdateImport},
        {"other name", kmirsb_SmpName, {u"B1"_s, u"01/02/2024"_s, u"1"_s, {}, {}, {}, u"Other"_s}, kmirs_NewImport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KMesImport> import = MakeImport();
        TKClass_KMesImportParameterLink* links = import->GetParameterLink();
        // Sample id and name are linked in all the cases, so the search option alone decides which
        // of them is compared.
        links->AddLink(DataType(u"GWS"_s).FIELDDEFS_DATTYPE_FindFieldDef(u"SMPID"_s), u"PROBE"_s);
        links->AddLink(DataType(u"GWS"_s).FIELDDEFS_DATTYPE_FindFieldDef(u"SMPNAME"_s), u"NAME"_s);
        import->GetOptions()->Records()->SetUpdateRecords(true);
        import->GetOptions()->Records()->SetSearchBy(c.SearchBy);
        TKOwned<TKClass_Table> source = Source({c.Row});
        ASSERT_TRUE(import->BuildImportData(Db(), source.get()));
        EXPECT_EQ(Info(*import, 0)->GetRecordState(), c.State);
        if (c.State == kmirs_UpdateImport) {
            // The rows found by date or by name bring no sample id of their own, so the value can
            // come only from the stored record.
            EXPECT_EQ(Value(*import, 0, u"SMPID"_s), stored);
        }
    }
}

TEST_P(KMesImportDataTest, OptionsFillRoundCutAndSkipPlausibility)
{
    // The first source row breaks this rule with its DEPTH of 500,456 and must be accepted all the
    // same, because the check is switched off below.
    DataType(u"GWS"_s).GetPlausibilities()->AddPlausibility(u"depth"_s, u"$DEPTH$ < 100"_s, u"deep"_s);
    // The first row lacks a date, has three decimals and a text of 52 characters for a field of
    // 40. The second has "abc" where a number belongs.
    TKOwned<TKClass_Table> source = Source({
        {u"B1"_s, QString(), u"500,456"_s, QString(), u"a text much longer than the forty characters of NOTE"_s},
        {u"B1"_s, u"05/03/2024"_s, u"abc"_s},
    });
    TKOwned<TKClass_KMesImport> import = MakeImport();
    TKClass_KMesImportOptionsValidation* validation = import->GetOptions()->Validation();
    validation->SetIgnorePlausibility(true);
    validation->SetRoundNumbers(true);
    validation->SetCutTexts(true);
    validation->SetEnterMissingDate(true);
    // Day numbers count from 30.12.1899, which makes 45357 the date given here; the value is
    // expected below in the stored form.
    validation->SetMissingDate(45357);   // 06.03.2024
    validation->SetEnterMissingSampleName(true);
    validation->SetMissingSampleName(u"Import"_s);
    ASSERT_TRUE(import->BuildImportData(Db(), source.get()));
    EXPECT_EQ(Info(*import, 0)->GetRecordState(), kmirs_NewImport);
    EXPECT_EQ(Value(*import, 0, u"SMPDATE"_s), u"06.03.2024"_s);
    EXPECT_EQ(Value(*import, 0, u"SMPNAME"_s), u"Import"_s);
    // Rounded to two decimals and written with a point, although the source uses a comma.
    EXPECT_EQ(Value(*import, 0, u"DEPTH"_s), u"500.46"_s);
    EXPECT_EQ(Value(*import, 0, u"NOTE"_s).size(), 40);
    // A text in a number field fails the validation: the record is marked with errors.
    EXPECT_EQ(Info(*import, 1)->ImportValueState(8), kmivs_IsInValid);
    // Marks the row with the failed value by 1; the first row, whose values were filled, rounded
    // and cut, stays at 0.
    EXPECT_EQ(Value(*import, 1, u"MIMPRECVALSTATE"_s), u"1"_s);
    EXPECT_EQ(Value(*import, 0, u"MIMPRECVALSTATE"_s), u"0"_s);
}

TEST_P(KMesImportDataTest, ExecuteWritesNewAndUpdatedRecordsAndKeepsStoredExtensions)
{
    const QString stored = Store(Point(1), {u"9"_s, u"2"_s, u"5"_s});
    // One row each for an update, a new record, an unknown point and a row without readings. So
    // two records are written and two are left out.
    TKOwned<TKClass_Table> source = Source({
        {u"B1"_s, u"01/02/2024"_s, u"1"_s, QString(), u"a"_s},
        {u"B2"_s, u"05/03/2024"_s, u"2"_s, u"6"_s, QString()},
        {u"B9"_s, u"05/03/2024"_s, u"3"_s},
        {u"B2"_s, u"07/03/2024"_s},
    });
    TKOwned<TKClass_KMesImport> import = MakeImport();
    import->GetOptions()->Records()->SetUpdateRecords(true);
    import->GetOptions()->Validation()->SetDetailedProtocol(true);
    ASSERT_TRUE(import->BuildImportData(Db(), source.get()));
    // Declared before the scope, which only borrows it.
    TKRecordingInteraction interaction;
    TInteractionScope scope(&interaction);
    EXPECT_TRUE(import->ExecuteImportData(source.get()));

    // The update changes the stored record in place and only B2 adds a row; an update written as a
    // second record would give 3.
    EXPECT_EQ(Rows(u"MES_MESREG"_s), 2);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID = '"_s + Point(2) + u"'"_s), 1);
    // DEPTH is linked and takes the 1 of the source. TEMP has no link and must keep its 5, so the
    // update may not write the row from the source values alone.
    EXPECT_EQ(Scalar(u"SELECT DEPTH FROM %1 WHERE SMPID = %2"_s.arg(T(u"MES_GWSTAB01"_s), stored)).toDouble(), 1.0);
    EXPECT_EQ(Scalar(u"SELECT TEMP FROM %1 WHERE SMPID = %2"_s.arg(T(u"MES_GWSTAB01"_s), stored)).toDouble(), 5.0);
    EXPECT_EQ(Scalar(u"SELECT NOTE FROM %1 WHERE SMPID = %2"_s.arg(T(u"MES_GWSTAB01"_s), stored)), u"a"_s);
    // The sign lies in a second table beside the values. An update that rebuilt the record without
    // its extensions would lose it while the TEMP above still looked right.
    EXPECT_EQ(Rows(u"MES_GWSTAB02"_s, u"MESCHAR = '<' AND SMPID = "_s + stored), 1) << "the below-limit sign stays";
    // The record with the other sample id is the new one: STAND 6 gives LEVEL 3.
    EXPECT_EQ(Scalar(u"SELECT LEVEL FROM %1 WHERE SMPID <> %2"_s.arg(T(u"MES_GWSTAB01"_s), stored)).toDouble(), 3.0);

    // Progress per written record; the protocol with the summary and the value counts.
    EXPECT_TRUE(interaction.Texts.contains(GetResMessage(6574) + u"\r\n"_s + GetResMessageFmt(3293, {2, 2})));
    // A reference into the import: it shows whatever the protocol holds at the time of the check
    // and needs the import to stay alive.
    const QStringList& protocol = import->ImportProtocol();
    EXPECT_TRUE(HasLine(protocol, GetResMessageFmt(11275, {2})));
    EXPECT_TRUE(HasLine(protocol, GetResMessage(8954)));
    EXPECT_TRUE(HasLine(protocol, GetResMessage(8926) + u": 1"_s));
    EXPECT_TRUE(HasLine(protocol, GetResMessage(8925) + u": 2"_s));
    EXPECT_TRUE(HasLine(protocol, GetResMessageFmt(11273, {1, 1, 1}))) << protocol.join(u'\n').toStdString();
    // The new record counts two values, DEPTH and LEVEL; its empty NOTE is not among them.
    EXPECT_TRUE(HasLine(protocol, GetResMessageFmt(11273, {2, 0, 0})));

    // Without the detailed protocol the value counts are left out.
    import->GetOptions()->Validation()->SetDetailedProtocol(false);
    // A new build is needed to compare the same source with what the first run has written. The
    // updated record and the new one now both match their source rows.
    ASSERT_TRUE(import->BuildImportData(Db(), source.get()));
    EXPECT_EQ(import->CountKeep, 2) << "the second run finds both records unchanged";
    EXPECT_TRUE(import->ExecuteImportData(source.get()));
    // Searches for the first ten characters instead of the whole message with its zeros, so that
    // the result does not hang on the counts behind them.
    EXPECT_FALSE(HasLine(import->ImportProtocol(), GetResMessageFmt(11273, {0, 0, 0}).left(10)));
    // Still two: running the same source again adds no record.
    EXPECT_EQ(Rows(u"MES_MESREG"_s), 2);
}

TEST_P(KMesImportDataTest, CancelAfterTheSecondRecordKeepsWhatWasWritten)
{
    // Four dates for one point make four separate records, and DEPTH numbers them from 1 to 4 so
    // that the queries can tell which were written.
    TKOwned<TKClass_Table> source = Source({{u"B1"_s, u"01/03/2024"_s, u"1"_s},
                                            {u"B1"_s, u"02/03/2024"_s, u"2"_s},
                                            {u"B1"_s, u"03/03/2024"_s, u"3"_s},
                                            {u"B1"_s, u"04/03/2024"_s, u"4"_s}});
    TKOwned<TKClass_KMesImport> import = MakeImport();
    ASSERT_TRUE(import->BuildImportData(Db(), source.get()));
    ASSERT_EQ(import->CountNew, 4);
    TKRecordingInteraction interaction;
    // Asks for the cancel at the second step of the progress, when two records have been written.
    interaction.CancelAtStep = 2;
    TInteractionScope scope(&interaction);
    // False reports the cancel. It is no error: nothing is thrown, and the records finished so far
    // stay.
    EXPECT_FALSE(import->ExecuteImportData(source.get()));
    EXPECT_EQ(Rows(u"MES_MESREG"_s), 2);
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s, u"DEPTH IN (1, 2)"_s), 2);
    EXPECT_TRUE(HasLine(import->ImportProtocol(), GetResMessageFmt(11275, {2})));
    EXPECT_TRUE(HasLine(import->ImportProtocol(), GetResMessage(8955)));
    // No transaction may stay open after a cancel, or later work on the same connection would run
    // inside it.
    EXPECT_EQ(Db().ADOConnection()->TransactionDepth(), 0);
    // Running again writes the records left, none twice.
    interaction.CancelAtStep = 0;
    // Executes the same import table again without a new build. That works because written rows
    // are remembered as done, so the run goes on with the DEPTH values 3 and 4.
    EXPECT_TRUE(import->ExecuteImportData(source.get()));
    EXPECT_EQ(Rows(u"MES_MESREG"_s), 4);
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s, u"DEPTH IN (3, 4)"_s), 2);
    // Counts the records of this run, so it says 2 although four are stored by now.
    EXPECT_TRUE(HasLine(import->ImportProtocol(), GetResMessageFmt(11275, {2})));
}

TEST_P(KMesImportDataTest, ProtocolPreviewListsSummaryAndEveryRecord)
{
    // One row that would be written and one with an unknown point, so the protocol has to explain
    // an accepted and a refused record.
    TKOwned<TKClass_Table> source = Source({{u"B1"_s, u"01/03/2024"_s, u"1"_s, u"4"_s},
                                            {u"B7"_s, u"02/03/2024"_s, u"2"_s}});
    TKOwned<TKClass_KMesImport> import = MakeImport();
    ASSERT_TRUE(import->BuildImportData(Db(), source.get()));
    // One import serves both rounds. The lines checked must be there with and without the detailed
    // protocol; only the value counts depend on it.
    for (const bool detailed : {false, true}) {
        SCOPED_TRACE(detailed);
        import->GetOptions()->Validation()->SetDetailedProtocol(detailed);
        import->ProtocolPreview(source.get());
        const QStringList& lines = import->ImportProtocol();
        EXPECT_TRUE(HasLine(lines, GetResMessageFmt(11272, {2})));
        EXPECT_TRUE(HasLine(lines, GetResMessage(8926) + u": 1"_s));
        EXPECT_TRUE(HasLine(lines, GetResMessageFmt(11274, {2})));
        // The row is quoted as the source has it: the date keeps its slashes and is not turned
        // into the stored form.
        EXPECT_TRUE(HasLine(lines, u"POINT=B7; DATUM=02/03/2024"_s));
        EXPECT_TRUE(HasLine(lines, GetResMessage(11260)));
        EXPECT_TRUE(HasLine(lines, GetResMessage(11267)));
        // DEPTH and LEVEL of the first row are its two values. Compared with the flag, the line
        // must be absent in the first round and present in the second.
        EXPECT_EQ(HasLine(lines, GetResMessageFmt(11273, {2, 0, 0})), detailed);
    }
    EXPECT_EQ(Rows(u"MES_MESREG"_s), 0) << "a preview writes nothing";
}

TEST_P(KMesImportDataTest, ParameterTextSetsEveryPartAndKeepsNoPassword)
{
    // An unusual text, so a hit in the saved import or in an error line can come only from the
    // password entry.
    const QString secret = u"S3cr3t-Pw!"_s;
    // One section for each part of the import, with CR LF between the lines. The values are chosen
    // against the defaults, for instance FirstLineHeader=0 and AddRecords=0, so an entry that is
    // skipped fails a check below.
    const QString params = u"[Params]\r\nImpRepFile=/tmp/report.txt\r\nUsername=alice\r\nPassword="_s + secret +
                           u"\r\nDatType=GWS\r\nImpDatFile=/data/in.csv\r\n"
                           "[DataSource]\r\nTableName=Sheet1\r\nFirstLineHeader=0\r\nDateFormat=YYYY-MM-DD\r\n"
                           "[MesPointLink]\r\nLinkField=POINT\r\n"_s +
                           Point(1) + u"='B1'\r\n"
                                      "[ParameterLink]\r\nDEPTH=0,5*TIEFE\r\nNOTE=NOTIZ\r\n"
                                      "[ImportOptions]\r\nAddRecords=0\r\nUpdateRecords=1\r\nSearchBy=1\r\n"
                                      "UpdateType=1\r\nDetailedProtocol=1\r\n"_s;
    TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    // A variable of its own, because the check below compares it with the database that was passed
    // in.
    TPJO_Database* database = &Db();
    QStringList errors;
    EXPECT_TRUE(import->InitializeFromParams(database, params, errors));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The text names no database, so the one passed in must stay in use.
    EXPECT_EQ(database, &Db());
    EXPECT_EQ(import->FParamsImpRepFile, u"/tmp/report.txt"_s);
    EXPECT_EQ(import->FParamsImportFile, u"/data/in.csv"_s);
    EXPECT_EQ(import->FParamsImportTable, u"Sheet1"_s);
    EXPECT_FALSE(import->FParamsFirstLineHeader);
    EXPECT_EQ(import->GetDataSource()->DateFormat(), u"YYYY-MM-DD"_s);
    EXPECT_EQ(import->GetMesPointLink()->LinkField(), u"POINT"_s);
    // The point link is written with quotes in the text but is found by the bare name B1.
    EXPECT_EQ(import->GetMesPointLink()->FindMesPoint(u"B1"_s), Point(1));
    EXPECT_EQ(import->GetParameterLink()->DataType(), u"GWS"_s);
    const QList<TKMesImportParameterLinkItem> links = import->GetParameterLink()->GetLinkItems();
    ASSERT_EQ(links.size(), 2);
    // The links keep the order of the text, so DEPTH with its factor comes before NOTE.
    EXPECT_EQ(links.at(0).SourceColumn, u"TIEFE"_s);
    EXPECT_EQ(links.at(0).Factor.toDouble(), 0.5);
    const TKClass_KMesImportOptionsRecords* records = import->GetOptions()->Records();
    EXPECT_FALSE(records->AddRecords());
    EXPECT_TRUE(records->UpdateRecords());
    // SearchBy=1 selects the search by name and UpdateType=1 the extending of stored records.
    EXPECT_EQ(records->GetSearchBy(), kmirsb_SmpName);
    EXPECT_EQ(records->GetUpdateType(), kmirup_Extend);
    EXPECT_TRUE(import->GetOptions()->Validation()->DetailedProtocol());

    // The password is in nothing the import keeps or writes.
    EXPECT_FALSE(import->SaveToClassXMLString().contains(secret));

    // Errors: a database that is not configured, an unknown data type, none at all.
    const struct {
        const char* Name;
        QString Text;
        QString Expected;
    } cases[] = {
        {"unknown database", u"[Params]\r\nDatabase=NoSuchDb\r\nPassword="_s + secret + u"\r\nDatType=GWS\r\n"_s,
         GetResMessageFmt(11278, {u"NoSuchDb"_s})},
        {"unknown data type", u"[Params]\r\nDatType=XYZ\r\n"_s, GetResMessageFmt(11280, {u"XYZ"_s})},
        {"no data type", u"[Params]\r\nImpRepFile=x\r\n"_s, GetResMessage(11281)},
    };
    // A new import and a new database pointer per case, so nothing from a failed call can help the
    // next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KMesImport> failing = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
        QStringList lines;
        TPJO_Database* holder = &Db();
        EXPECT_FALSE(failing->InitializeFromParams(holder, c.Text, lines));
        // Here contains compares whole list entries, so the message has to be a line of its own,
        // unlike with HasLine.
        EXPECT_TRUE(lines.contains(c.Expected)) << lines.join(u'\n').toStdString();
        // The first case has a password next to the database name that fails, so the error lines
        // must not quote the parameter text.
        EXPECT_FALSE(lines.join(u'\n').contains(secret));
        EXPECT_FALSE(failing->SaveToClassXMLString().contains(secret));
    }
}

TEST_P(KMesImportDataTest, OlderDefinitionIsTakenOverAndImports)
{
    // Fills the older kind of definition through its own parts: parameters, points and options.
    TKOwned<TKClass_MesImport> older = TK_Kolvex::CreateRoot<TKClass_MesImport>();
    older->SetDataType(u"GWS"_s);
    older->GetMesImportParams()->AddParam(u"SMPDATE"_s, u"DATUM"_s, QString());
    // The older form has the factor as a separate argument and not as part of the column text;
    // STAND 4 has to become LEVEL 8.
    older->GetMesImportParams()->AddParam(u"LEVEL"_s, u"STAND"_s, u"2"_s);
    older->GetMesImportInvids()->AddInvid(Point(2), u"B2"_s);
    older->GetMesImportOptions()->SetLinkField(u"POINT"_s);
    older->GetMesImportOptions()->SetHeaderLine(u"POINT,DATUM,TIEFE,STAND,NOTIZ"_s);
    older->GetMesImportOptions()->SetDateFormat(u"DD/MM/YYYY"_s);
    older->GetMesImportOptions()->SetUpdateRecords(true);
    // The definition is kept as class XML.
    TKOwned<TKClass_MesImport> loaded = TK_Kolvex::CreateRoot<TKClass_MesImport>();
    // The transfer below works on the loaded copy, so a setting lost in the XML would show up in
    // the import as well.
    loaded->LoadFromClassXMLString(older->SaveToClassXMLString());
    EXPECT_EQ(loaded->GetMesImportOptions()->HeaderLine(), u"POINT,DATUM,TIEFE,STAND,NOTIZ"_s);

    TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    import->AssignDefinitions(*loaded);
    EXPECT_EQ(import->GetParameterLink()->DataType(), u"GWS"_s);
    EXPECT_EQ(import->GetMesPointLink()->LinkField(), u"POINT"_s);
    EXPECT_TRUE(import->GetOptions()->Records()->UpdateRecords());
    TKOwned<TKClass_Table> source = Source({{u"B2"_s, u"05/03/2024"_s, u"1"_s, u"4"_s}});
    ASSERT_TRUE(import->BuildImportData(Db(), source.get()));
    // Going on after a wrong count would make the values below misleading.
    ASSERT_EQ(import->CountNew, 1);
    EXPECT_EQ(Value(*import, 0, u"INVID"_s), Point(2));
    EXPECT_EQ(Number(*import, 0, u"LEVEL"_s), 8.0);
    // The source has a TIEFE of 1, but the older definition links only the date and LEVEL, so
    // DEPTH stays empty.
    EXPECT_EQ(Value(*import, 0, u"DEPTH"_s), QString()) << "only the linked columns";
}

TEST_P(KMesImportDataTest, ArchiveCopiesTheObjectsReadingsOnce)
{
    // Both readings of object 1 have a TEMP, so both are stored with a below-limit sign.
    Store(Point(1), {u"9"_s, u"2"_s, u"5"_s});
    Store(Point(3), {u"4"_s, QString(), u"6"_s});
    Store(u"PRJ0010005BRG001"_s, {u"1"_s});   // another object's reading
    TKOwned<TKClass_KolvexObject> source = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Project and LOCID select the readings by the start of the point: PRJ001 with 1 gives
    // PRJ0010001, the archive with 2 gives PRJ0010002.
    source->GetParams()->SetProjectID(u"PRJ001"_s);
    source->GetParams()->SetLOCID(1);
    TKOwned<TKClass_KolvexObject> archive = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    archive->GetParams()->SetProjectID(u"PRJ001"_s);
    archive->GetParams()->SetLOCID(2);
    TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    TKRecordingInteraction interaction;
    TInteractionScope scope(&interaction);
    // The archive object comes before the source object. Both lie in the same database here, so
    // the copies are told apart only by the object part of the point.
    ASSERT_TRUE(import->AddDataToArchive(Db(), Db(), *archive, *source));
    EXPECT_EQ(import->CountNew, 2);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID LIKE 'PRJ0010002%'"_s), 2);
    // Only the object part changes on copying: PRJ0010001BRG003 becomes PRJ0010002BRG003.
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID = 'PRJ0010002BRG003'"_s), 1);
    // Two signs from the stored readings and two from their copies.
    EXPECT_EQ(Rows(u"MES_GWSTAB02"_s, u"MESCHAR = '<'"_s), 4) << "the below-limit signs are copied";
    // A second copy finds the records by their sample date and adds nothing.
    TKOwned<TKClass_KMesImport> again = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    ASSERT_TRUE(again->AddDataToArchive(Db(), Db(), *archive, *source));
    EXPECT_EQ(again->CountNew, 0);
    EXPECT_EQ(again->CountKeep, 2);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID LIKE 'PRJ0010002%'"_s), 2);
}

// Runs the tests of this suite once per backend.
INSTANTIATE_TEST_SUITE_P(Backends, KMesImportDataTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL), KDOTestBackendName);

// A trigger of the SQLite file refuses one value, so that writing one record fails.
class KMesImportWriteFailureTest : public KMesImportDataTest {};

TEST_P(KMesImportWriteFailureTest, FailingRecordIsRolledBackEarlierOnesStay)
{
    // Has to come first: SQLite refuses a trigger on a table that does not exist yet.
    Db().MEASUREMENTS_CheckDataTypeStructures(DataType(u"GWS"_s));
    // ABORT undoes the statement that fired the trigger but leaves the transaction open. The rest
    // of the record, such as its row in MES_MESREG, is gone only if the import rolls it back
    // itself.
    Run(u"CREATE TRIGGER refuse_three BEFORE INSERT ON %1 WHEN NEW.DEPTH = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s
            .arg(T(u"MES_GWSTAB01"_s)));
    TKOwned<TKClass_Table> source = Source({{u"B1"_s, u"01/03/2024"_s, u"1"_s},
                                            {u"B1"_s, u"02/03/2024"_s, u"2"_s},
                                            {u"B1"_s, u"03/03/2024"_s, u"3"_s},
                                            {u"B1"_s, u"04/03/2024"_s, u"4"_s}});
    TKOwned<TKClass_KMesImport> import = MakeImport();
    ASSERT_TRUE(import->BuildImportData(Db(), source.get()));
    TKRecordingInteraction interaction;
    TInteractionScope scope(&interaction);
    // The error reaches the caller, and the checks below read what the import left behind it.
    EXPECT_ANY_THROW(import->ExecuteImportData(source.get()));
    // Records 1 and 2 stay. A third row would mean that the registration of the failed record was
    // kept without its values; record 4 is not tried any more.
    EXPECT_EQ(Rows(u"MES_MESREG"_s), 2);
    EXPECT_EQ(Rows(u"MES_GWSTAB01"_s, u"DEPTH = 3"_s), 0);
    // The rollback must be complete before the error leaves the import, or the connection would
    // stay inside a transaction.
    EXPECT_EQ(Db().ADOConnection()->TransactionDepth(), 0);
    EXPECT_TRUE(HasLine(import->ImportProtocol(), GetResMessageFmt(11275, {2})));
    // The message is filled with the record number 3 and an empty error text, so the check does
    // not depend on the wording of the database.
    EXPECT_TRUE(HasLine(import->ImportProtocol(), GetResMessageFmt(11276, {3, QString()})));
}

// Only SQLite, since the trigger is written in its syntax. The tests of the base fixture are not
// repeated, because they belong to the other suite name.
INSTANTIATE_TEST_SUITE_P(SQLite, KMesImportWriteFailureTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

} // namespace
} // namespace TK_KMesImport_Data_test
