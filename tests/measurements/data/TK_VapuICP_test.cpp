/*
 * Feeds short texts to the reader for ICP result files and checks both stages of its work. Reading
 * splits a text into blocks that start at "Probenname=" and turns each one into a sample whose
 * results are field definitions. Matching then uses a map of name, unit and name fragment to bind
 * these results to the offered parameters, converting values to the map's unit. Samples and map
 * must be filled before a match, and a further match starts again from the values read.
 */
#include "measurements/data/TK_VapuICP.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "measurements/TK_MesUnits.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_VapuICP_test {
namespace {

using namespace Qt::StringLiterals;

// Two samples; the second has a result block that ends at an empty line, followed by a line
// that must not be read as a result.
const QString kTwoSamples = uR"(Kopf
Probenname=KB 1/2
Datum=01.02.2025
Probe=L-100
Projekt=A 77
[Ergebnisse]
Name;Einheit;Wert
Pb220;mg/kg;<0,5
Cr(VI)205;mg/kg;12,5
Zn213;mg/kg;
kurz;zeile

Probenname=KB 2
x
Projekt=A 78
Probe=L-101
[Ergebnisse]
Name;Einheit;Wert
Pb220;µg/l;250
Cr(VI)205;mg/l;0,02

Pb999;mg/l;1
)"_s;

class VapuICPTest : public MeasurementsFixture {
protected:
    void RegisterClasses() override
    {
        MeasurementsFixture::RegisterClasses();
        RegisterVapuICPClasses();
    }
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        Units = TK_Kolvex::CreateRoot<TKClass_MesUnits>();
        Units->InitStandardUnits();
        File = TK_Kolvex::CreateRoot<TKClass_VapuICPFile>();
        Params = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    }
    void TearDown() override
    {
        // gtest destroys the fixture only after TearDown, so without these resets the objects
        // would outlive what the base takes down. They go in the reverse order of their creation.
        Params.reset();
        File.reset();
        Units.reset();
        MeasurementsFixture::TearDown();
    }
    void AddParam(const QString& name, const QString& group)
    {
        TKClass_FieldDef* field = Params->AddField(name, u"N"_s, 12, 4, name);
        field->SetField_Grp(group);
    }
    // Opened without the text flag, so the bytes reach the disk unchanged and a test controls
    // encoding and line ends itself. The QFile closes when it goes out of scope, so the content is
    // complete before the caller gets to use the path.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = Dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir Dir;
    TKOwned<TKClass_MesUnits> Units;
    TKOwned<TKClass_VapuICPFile> File;
    TKOwned<TKClass_FieldDefs> Params;
};

TEST_F(VapuICPTest, BlocksGiveSamplesWithHeaderAndResults)
{
    File->FillSamplesFromText(kTwoSamples);
    ASSERT_EQ(File->Samples()->Count(), 2);

    const TKClass_VapuICPSample* first = File->Samples()->Sample(0);
    EXPECT_EQ(first->SampleName(), u"KB 1/2"_s);
    EXPECT_EQ(first->SampleID(), u"L-100"_s);
    EXPECT_EQ(first->OrderName(), u"A 77"_s);
    // The header line right below "[Ergebnisse]" is skipped; short lines make no entry; an
    // empty value part is kept.
    const TKClass_FieldDefs* results = first->FieldDefs();
    ASSERT_EQ(results->Count(), 3);
    EXPECT_EQ(results->GetFieldDef(0)->Field_Long(), u"Pb220"_s);
    EXPECT_EQ(results->GetFieldDef(0)->Field_Unit(), u"mg/kg"_s);
    // The leading "<" of "<0,5" becomes a minus sign and the decimal comma stays. The text as read
    // and the runtime text are equal until a match converts the latter.
    EXPECT_EQ(results->GetFieldDef(0)->Field_Def(), u"-0,5"_s);
    EXPECT_EQ(results->GetFieldDef(0)->ValueS, u"-0,5"_s);
    EXPECT_EQ(results->GetFieldDef(0)->Field_Name(), QString());
    EXPECT_EQ(results->GetFieldDef(1)->Field_Long(), u"Cr(VI)205"_s);
    EXPECT_EQ(results->GetFieldDef(2)->Field_Def(), QString());

    const TKClass_VapuICPSample* second = File->Samples()->Sample(1);
    EXPECT_EQ(second->SampleName(), u"KB 2"_s);
    // Projekt precedes Probe in this block, the other way round than in the first, so both are
    // found by their key and not by their position.
    EXPECT_EQ(second->SampleID(), u"L-101"_s);
    EXPECT_EQ(second->OrderName(), u"A 78"_s);
    ASSERT_EQ(second->FieldDefs()->Count(), 2);   // the results end at the empty line
    EXPECT_EQ(File->Samples()->FindSampleByID(u"L-101"_s), second);
}

TEST_F(VapuICPTest, IncompleteBlocksNeitherSwallowNextSampleNorReadPastTheEnd)
{
    struct TCase {
        const char* Name;
        QString Text;
        QStringList SampleNames;
        QList<qsizetype> ResultCounts;
    };
    // The line below the heading is dropped whatever it holds, so "Pb220;mg/l;1" directly under it
    // gives 0 results. A block ends where the next name begins, which leaves A with 0 and gives B
    // its 1. A line of four parts such as "d;e;f;g" still counts here, so together with "a;b;c" it
    // makes 2. With bare CR line ends the empty line between "a;b;c" and "q;r;s" stops the results
    // at 1.
    const TCase cases[] = {
        {"empty text", QString(), {}, {}},
        {"name on the last line", u"Probenname=Last"_s, {u"Last"_s}, {0}},
        {"results heading on the last line", u"Probenname=A\nx\n[Ergebnisse]"_s, {u"A"_s}, {0}},
        {"results heading without a header line", u"Probenname=A\nx\n[Ergebnisse]\nPb220;mg/l;1"_s, {u"A"_s}, {0}},
        {"no results heading before the next block",
         u"Probenname=A\nx\nProbe=1\nProbenname=B\nx\n[Ergebnisse]\nh\nPb220;mg/l;1"_s,
         {u"A"_s, u"B"_s},
         {0, 1}},
        {"results to the end without an empty line", u"Probenname=A\nx\n[Ergebnisse]\nh\na;b;c\nd;e;f;g"_s, {u"A"_s}, {2}},
        {"CR line ends", u"Probenname=A\rx\r[Ergebnisse]\rh\ra;b;c\r\rq;r;s"_s, {u"A"_s}, {1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reading appends to the samples already there, so each case needs a file object of its
        // own for its counts to hold.
        auto file = TK_Kolvex::CreateRoot<TKClass_VapuICPFile>();
        file->FillSamplesFromText(c.Text);
        ASSERT_EQ(file->Samples()->Count(), c.SampleNames.size());
        for (qsizetype i = 0; i < c.SampleNames.size(); ++i) {
            EXPECT_EQ(file->Samples()->Sample(i)->SampleName(), c.SampleNames.at(i));
            EXPECT_EQ(file->Samples()->Sample(i)->FieldDefs()->Count(), c.ResultCounts.at(i));
        }
    }
}

// A lone 0xB5 is no valid UTF-8, so the unit comes out right only if the reader takes the bytes as
// Windows-1252. In the literal the escape stops at "g", since that is no hex digit; a unit
// starting with a letter from a to f would be drawn into it.
TEST_F(VapuICPTest, FileIsDecodedByTheTextFileRuleAndAMissingFileAddsNothing)
{
    // Windows-1252: the micro sign is the byte 0xB5.
    const QByteArray bytes = "Probenname=W1\r\nx\r\n[Ergebnisse]\r\nh\r\nPb220;\xB5g/l;250\r\n";
    File->FillSamplesFromFile(WriteFile(u"w1252.txt"_s, bytes));
    ASSERT_EQ(File->Samples()->Count(), 1);
    ASSERT_EQ(File->Samples()->Sample(0)->FieldDefs()->Count(), 1);
    EXPECT_EQ(File->Samples()->Sample(0)->FieldDefs()->GetFieldDef(0)->Field_Unit(), u"µg/l"_s);

    File->FillSamplesFromFile(WriteFile(u"utf8.txt"_s, u"Probenname=W2\n"_s.toUtf8()));
    EXPECT_EQ(File->Samples()->Count(), 2);   // appended
    // Neither a missing file nor an empty path raises here, unlike the map's LoadFromFile, which
    // reports error 1044.
    File->FillSamplesFromFile(Dir.filePath(u"missing.txt"_s));
    File->FillSamplesFromFile(QString());
    EXPECT_EQ(File->Samples()->Count(), 2);
}

TEST_F(VapuICPTest, MapTakesLinesOfExactlyThreeParts)
{
    TKClass_VapuICPMatchParams* map = File->MatchParams();
    // Parts are trimmed and empty ones dropped before they are counted. The CR6 line has four
    // parts, one of them empty, and is taken with three; "two;parts" and "four;a;b;c" have two and
    // four and are skipped, and ";;;" has none left. PB, CR6 and ZN remain.
    map->LoadFromText(u" PB ; mg/kg ; Pb \nCR6;mg/kg;;Cr\\(VI\\)\ntwo;parts\nfour;a;b;c\n;;;\n\r\nZN;mg/kg;Zn"_s);
    ASSERT_EQ(map->Count(), 3);
    EXPECT_EQ(map->MatchParam(0)->FieldName(), u"PB"_s);
    EXPECT_EQ(map->MatchParam(0)->FieldUnit(), u"mg/kg"_s);
    EXPECT_EQ(map->MatchParam(0)->FieldMatch(), u"Pb"_s);
    EXPECT_EQ(map->MatchParam(1)->FieldMatch(), u"Cr\\(VI\\)"_s);   // the empty part is dropped
    // The lookup ignores case: "zn" finds the entry read as "ZN".
    EXPECT_EQ(map->FindMatchParam(u"zn"_s), map->MatchParam(2));

    // A file replaces the map; a missing one raises the file error and leaves it empty.
    map->LoadFromFile(WriteFile(u"map.csv"_s, "AS;mg/l;As\n"));
    ASSERT_EQ(map->Count(), 1);
    EXPECT_EQ(map->MatchParam(0)->FieldName(), u"AS"_s);
    try {
        map->LoadFromFile(Dir.filePath(u"none.csv"_s));
        FAIL() << "a missing map must raise";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1044);
    }
    EXPECT_EQ(map->Count(), 0);
}

TEST_F(VapuICPTest, MatchingBindsByFragmentAndConvertsUnits)
{
    File->FillSamplesFromText(kTwoSamples);
    File->MatchParams()->LoadFromText(u"PB;mg/l;Pb\nCR6;µg/l;Cr\\(VI\\)\nZN;mg/l;Zn"_s);
    AddParam(u"PB"_s, u"SM"_s);
    AddParam(u"CR6"_s, u"SM"_s);
    AddParam(u"NI"_s, u"SM"_s);   // no map line
    File->ParamType = vicp_Water;

    TKClass_VapuICPSample* water = File->Samples()->Sample(1);
    File->MatchSample(water, Params.get(), Units.get());
    const TKClass_FieldDef* pb = water->FindBoundResult(u"PB"_s);
    ASSERT_NE(pb, nullptr);
    EXPECT_EQ(pb->Field_Long(), u"Pb220"_s);
    EXPECT_DOUBLE_EQ(pb->ValueS.toDouble(), 0.25);   // 250 µg/l in mg/l
    EXPECT_EQ(pb->Field_Def(), u"250"_s);            // the value read stays
    const TKClass_FieldDef* cr = water->FindBoundResult(u"CR6"_s);
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->Field_Long(), u"Cr(VI)205"_s);
    EXPECT_DOUBLE_EQ(QString(cr->ValueS).replace(u',', u'.').toDouble(), 20.0);
    EXPECT_EQ(water->FindBoundResult(u"NI"_s), nullptr);
    EXPECT_EQ(water->FindBoundResult(u"ZN"_s), nullptr);   // not offered

    // Matching again first unbinds: without offered parameters nothing stays bound and the
    // runtime text is the value read again.
    auto none = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    File->MatchSample(water, none.get(), Units.get());
    EXPECT_EQ(water->FindBoundResult(u"PB"_s), nullptr);
    EXPECT_EQ(water->FieldDefs()->GetFieldDef(0)->ValueS, u"250"_s);
}

TEST_F(VapuICPTest, ResultNamesMatchOnlyTheBeginningFollowedByDigits)
{
    struct TCase {
        // A fragment is part of a regular expression, so brackets meant literally need a
        // backslash: the escaped form takes "Cr(VI)205", while a bare "Cr(VI)" would be a group
        // and look for "CrVI" instead.
        QString Fragment;
        QString ResultName;
        bool Matches;
    };
    const TCase cases[] = {
        {u"Pb"_s, u"Pb220"_s, true},
        {u"Pb"_s, u"pb220"_s, true},        // ignoring case
        {u"Pb"_s, u"Pb"_s, false},          // digits required
        {u"Pb"_s, u"Pbx220"_s, false},
        {u"Pb"_s, u"xPb220"_s, false},      // anchored at the start of the text
        {u"Pb"_s, u"x\nPb220"_s, false},    // \A, not the start of a line
        {u"Cr\\(VI\\)"_s, u"Cr(VI)205"_s, true},
        {u"Cr\\(VI\\)"_s, u"Cr205"_s, false},
        {u"Cr|Ni"_s, u"Ni231"_s, true},     // the beginning is a fragment of the expression
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(c.Fragment + u" / "_s + c.ResultName).toStdString());
        // One result and one map line per case, in the same unit: whether "P" ends up bound
        // depends on the fragment alone.
        auto sample = TK_Kolvex::CreateRoot<TKClass_VapuICPSample>();
        sample->AddResult(c.ResultName, u"mg/l"_s, u"1"_s);
        auto map = TK_Kolvex::CreateRoot<TKClass_VapuICPMatchParams>();
        map->AddMatchParam(u"P"_s, u"mg/l"_s, c.Fragment);
        auto params = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        params->AddField(u"P"_s, u"N"_s, 12, 4);
        sample->MatchFieldDefs(params.get(), map.get(), vicp_Water, Units.get());
        EXPECT_EQ(sample->FindBoundResult(u"P"_s) != nullptr, c.Matches);
    }
}

TEST_F(VapuICPTest, ParamTypeFiltersByEluateGroups)
{
    const QStringList groups{u"ELU"_s, u"CO2"_s, u"48H"_s, u"ANE"_s, u"ORE"_s, u"MIE"_s, u"SM"_s, QString()};
    auto sample = TK_Kolvex::CreateRoot<TKClass_VapuICPSample>();
    auto map = TK_Kolvex::CreateRoot<TKClass_VapuICPMatchParams>();
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString name = u"P%1"_s.arg(i);
        AddParam(name, groups.at(i));
        // The x keeps the index apart from the digits that must follow a fragment: "R1x" matches
        // "R1x1" and no other result.
        map->AddMatchParam(name, u"mg/l"_s, u"R%1x"_s.arg(i));
        sample->AddResult(u"R%1x1"_s.arg(i), u"mg/l"_s, u"1"_s);
    }
    struct TCase {
        qint32 ParamType;
        QList<bool> Bound;   // per group above
    };
    const TCase cases[] = {
        {vicp_Solids, {false, false, false, false, false, false, true, true}},
        {vicp_Eluates, {true, true, true, true, true, true, false, false}},
        {vicp_Water, {true, true, true, true, true, true, true, true}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ParamType);
        // The same sample is matched three times. A match first undoes the earlier bindings, so
        // what vicp_Solids bound does not show up in the vicp_Eluates case.
        sample->MatchFieldDefs(Params.get(), map.get(), c.ParamType, Units.get());
        for (qsizetype i = 0; i < groups.size(); ++i)
            EXPECT_EQ(sample->FindBoundResult(u"P%1"_s.arg(i)) != nullptr, c.Bound.at(i)) << groups.at(i).toStdString();
    }
}

TEST_F(VapuICPTest, BrokenFragmentRaisesTheExpressionErrorWithTheMapLine)
{
    auto sample = TK_Kolvex::CreateRoot<TKClass_VapuICPSample>();
    sample->AddResult(u"Pb220"_s, u"mg/l"_s, u"1"_s);
    auto map = TK_Kolvex::CreateRoot<TKClass_VapuICPMatchParams>();
    // The bracket is never closed, so the expression cannot compile. Result, map line and offered
    // parameter are all present, so that matching gets as far as building it.
    map->AddMatchParam(u"PB"_s, u"mg/l"_s, u"Pb("_s);
    AddParam(u"PB"_s, QString());
    try {
        sample->MatchFieldDefs(Params.get(), map.get(), vicp_Water, Units.get());
        FAIL() << "a fragment that does not compile must raise";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 2000);
        EXPECT_TRUE(error.Errors().contains(u"PB;mg/l;Pb("_s));
    }
}

TEST_F(VapuICPTest, ValuesThatAreNoNumberStayAsRead)
{
    auto sample = TK_Kolvex::CreateRoot<TKClass_VapuICPSample>();
    sample->AddResult(u"Pb220"_s, u"µg/l"_s, u"n.b."_s);
    auto map = TK_Kolvex::CreateRoot<TKClass_VapuICPMatchParams>();
    map->AddMatchParam(u"PB"_s, u"mg/l"_s, u"Pb"_s);
    AddParam(u"PB"_s, QString());
    // From µg/l to mg/l a number would be divided by 1000. "n.b." is none, so the result is still
    // bound but its text passes through unconverted.
    sample->MatchFieldDefs(Params.get(), map.get(), vicp_Water, Units.get());
    const TKClass_FieldDef* pb = sample->FindBoundResult(u"PB"_s);
    ASSERT_NE(pb, nullptr);
    EXPECT_EQ(pb->ValueS, u"n.b."_s);
}

TEST_F(VapuICPTest, ClassesAreRegisteredUnderTheirIds)
{
    const struct {
        quint16 Id;
        const char* Name;
    } rows[] = {{1041, "TKClass_VapuICPSample"},
                {1042, "TKClass_VapuICPSamples"},
                {1043, "TKClass_VapuICPFile"},
                {1049, "TKClass_VapuICPMatchParam"},
                {1050, "TKClass_VapuICPMatchParams"}};
    for (const auto& row : rows) {
        TKOwned<TK_Kolvex> object = CreateClassByID(row.Id);
        ASSERT_NE(object, nullptr) << row.Id;
        EXPECT_EQ(object->ClassName(), QString::fromLatin1(row.Name));
    }
}

} // namespace
} // namespace TK_VapuICP_test
