// The data-type differences between two measurement descriptions: missing data types, missing
// parameters, other units and other long names, for the listed codes only.

#include "measurements/TK_MeasurementDataTypeDiffs.h"
#include "measurements/TK_MeasurementDescription.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace TK_MeasurementDataTypeDiffs_test {
namespace {

using namespace Qt::StringLiterals;

// One parameter of a test data type, kept as plain literals so that tables can be written in
// braces. AddType reads Unit and Long as UTF-8, which "°C" needs, but Name as Latin-1, so names
// should stay within ASCII.
struct TParameter {
    const char* Name;
    const char* Unit;
    const char* Long;
};

class DataTypeDiffsTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
    }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // The system structures are created before the two descriptions, and TearDown frees them
        // after both, so no description outlives them.
        CreateSystemStructures();
        Source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        Destination = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    }
    void TearDown() override
    {
        Source.reset();
        Destination.reset();
        FreeSystemStructures();
        MessagesFixture::TearDown();
    }
    // Adds a data type with a single group, G01, that holds all the parameters. Type, length and
    // the other field settings are the same for each parameter, so two data types built here can
    // differ only in their parameters' names, units, long names and numbers.
    static void AddType(TKClass_MeasurementDescription& Description, const QString& Code,
                        std::initializer_list<TParameter> Parameters)
    {
        TKClass_MeasurementDataType* type = Description.GetDataTypes()->AddDataType(Code, Code + u" name"_s, 0);
        TKClass_FieldDefs* defs = type->GetMeasurementParameterGroups()->AddGroup(u"G01"_s, u"Values"_s, 0)->GetParamDefs();
        quint16 number = 0;
        // The numbers start at 1, since the counter is raised before it is passed on.
        for (const TParameter& parameter : Parameters) {
            TKClass_FieldDef* field = defs->AddField(QString::fromLatin1(parameter.Name), u"N"_s, 8, 2, ++number, 0,
                                                     QString::fromUtf8(parameter.Long));
            field->SetField_Unit(QString::fromUtf8(parameter.Unit));
            field->SetField_Grp(u"G01"_s);
        }
    }
    // Kind, data type, parameter and text of each entry.
    QStringList Entries(const QStringList& Codes) const
    {
        // The destination is passed first and the source second, but the texts show the source's
        // value first, as in '°C' / 'K'. Swapping the arguments would turn the meaning of each
        // entry round.
        const TKOwned<TKClass_MeasurementDataTypeDiffs> diffs =
            TKClass_MeasurementDescription::CalculateDataTypeDiffs(*Destination, *Source, Codes);
        QStringList entries;
        for (qsizetype i = 0; i < diffs->Count(); ++i) {
            const TKClass_MeasurementDataTypeDiff* diff = diffs->Diff(i);
            // The kind is written as its number: 0 for a missing data type, 1 for a missing
            // parameter, 2 for another unit and 3 for another long name. A missing data type
            // leaves the parameter empty, which gives two bars in a row, as in "0|LAB||".
            entries.append(QString::number(int(diff->DiffType())) + u'|' + diff->DataType() + u'|' + diff->Parameter() +
                           u'|' + diff->Text());
        }
        return entries;
    }

    TKOwned<TKClass_MeasurementDescription> Source;
    TKOwned<TKClass_MeasurementDescription> Destination;
};

TEST_F(DataTypeDiffsTest, ClassesHaveTheIdsOfTheClassIdTable)
{
    EXPECT_EQ(KolvexClassIDOf(u"TKClass_MeasurementDataTypeDiff"_s), MeasurementDataTypeDiffClassID);
    EXPECT_EQ(KolvexClassIDOf(u"TKClass_MeasurementDataTypeDiffs"_s), MeasurementDataTypeDiffsClassID);
    // The object is returned as the base type, so its class descriptor is compared to show that
    // the id creates the right class.
    TKOwned<TK_Kolvex> diff = CreateClassByID(MeasurementDataTypeDiffClassID);
    ASSERT_NE(diff, nullptr);
    EXPECT_EQ(diff->ClassType(), TK_KolvexClass::Of<TKClass_MeasurementDataTypeDiff>().Descriptor());
}

TEST_F(DataTypeDiffsTest, EachKindOfDifferenceIsOneEntryAndEqualTypesGiveNone)
{
    // Each source parameter of GWS stands for one case: LEVEL differs only in letter case and
    // gives no entry, TEMP has another unit, NOTE is missing in the destination and PH has another
    // long name. The entries follow the order of these parameters, not the order of the kinds.
    AddType(*Source, u"GWS"_s, {{"LEVEL", "m", "Level"}, {"TEMP", "°C", "Temperature"}, {"NOTE", "", "Note"},
                                {"PH", "", "pH value"}});
    AddType(*Destination, u"GWS"_s, {{"level", "m", "Level"}, {"TEMP", "K", "Temperature"}, {"PH", "", "pH"}});
    AddType(*Source, u"LAB"_s, {{"X", "mg", "X"}});
    AddType(*Source, u"EQL"_s, {{"A", "m", "A"}});
    AddType(*Destination, u"EQL"_s, {{"A", "m", "A"}, {"B", "m", "B only in the destination"}});
    AddType(*Source, u"UNL"_s, {{"A", "m", "A"}});
    // The labels are fetched by message number, so the expected entries follow the message texts.
    const QString unitLabel = MessageText(4685);
    const QString nameLabel = MessageText(4687);
    const struct {
        QStringList Codes;
        QStringList Entries;
    } cases[] = {
        // The parameter found without regard to case; a unit before a long name.
        {{u"GWS"_s},
         {u"2|GWS|TEMP|"_s + unitLabel + u": '°C' / 'K'"_s, u"1|GWS|NOTE|"_s + MessageText(4683),
          u"3|GWS|PH|"_s + nameLabel + u": 'pH value' / 'pH'"_s}},
        {{u"lab"_s}, {u"0|LAB||"_s + MessageText(5171)}},
        // Parameters only the destination has make no difference.
        {{u"EQL"_s}, {}},
        // Codes the source does not know are left out, repeated codes counted once.
        {{u"NONE"_s, u"LAB"_s, u"LAB"_s}, {u"0|LAB||"_s + MessageText(5171)}},
        {{}, {}},
    };
    // Asking for "lab" yields an entry for "LAB", so codes are matched without regard to letter
    // case and the entry takes the spelling of the source. An empty list of codes compares
    // nothing; it does not stand for all data types.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Codes.join(u',').toStdString());
        EXPECT_EQ(Entries(c.Codes), c.Entries);
    }
}

TEST_F(DataTypeDiffsTest, TheListCountsEachKind)
{
    TKOwned<TKClass_MeasurementDataTypeDiffs> diffs = TK_Kolvex::CreateRoot<TKClass_MeasurementDataTypeDiffs>();
    diffs->AddDiff(measdtdt_ParameterMissing, u"A"_s, u"P"_s, u"t"_s);
    // This entry has the same kind and data type as the one before and differs only in its
    // parameter. Both are kept, which is why three entries are counted, two of them of this kind.
    diffs->AddDiff(measdtdt_ParameterMissing, u"A"_s, u"Q"_s, u"t"_s);
    diffs->AddDiff(measdtdt_ParameterUnitDiff, u"A"_s, u"R"_s, u"t"_s);
    EXPECT_EQ(diffs->Count(), 3);
    EXPECT_EQ(diffs->CountOf(measdtdt_ParameterMissing), 2);
    EXPECT_EQ(diffs->CountOf(measdtdt_ParameterUnitDiff), 1);
    // A kind without entries counts as 0.
    EXPECT_EQ(diffs->CountOf(measdtdt_DataTypeMissing), 0);
    // The entries keep the order in which they were added, so index 1 is Q.
    EXPECT_EQ(diffs->Diff(1)->Parameter(), u"Q"_s);
}

} // namespace
} // namespace TK_MeasurementDataTypeDiffs_test
