/*
 * Checks that the import source and the import options start with their defaults, come back
 * unchanged from the class stream and read stored enumeration bytes outside their range as
 * defaults. The fixture registers both groups of classes, and RoundTrip writes an object into a
 * memory buffer and loads a second object from it. Format settings are shared by the whole
 * process, so the test that changes the date separator relies on TearDown to reset them. The last
 * test ties the numeric class ids to the class names.
 */
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportOptions.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <cmath>

namespace TK_KMesImportOptions_test {
namespace {

using namespace Qt::StringLiterals;

class KMesImportOptionsTest : public MeasurementsFixture {
protected:
    void RegisterClasses() override
    {
        MeasurementsFixture::RegisterClasses();
        RegisterKMesImportDataSourceClasses();
        RegisterKMesImportOptionsClasses();
    }
    // Runs after a failed ASSERT as well, so a date separator installed by one test cannot leak
    // into the next one.
    void TearDown() override
    {
        ResetFormatSettings();
        MeasurementsFixture::TearDown();
    }

    // The source is only borrowed, the caller owns the result. The second object is created with
    // its defaults before loading, so a setting that the stream does not carry shows up as a
    // default in the comparison.
    template <class T>
    TKOwned<T> RoundTrip(T* source)
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        source->SaveKolvexClassToStream(&buffer);
        // Writing leaves the position at the end of the buffer; without going back to 0 the load
        // would find no data.
        buffer.seek(0);
        TKOwned<T> loaded = TK_Kolvex::CreateRoot<T>();
        loaded->LoadKolvexClassFromStream(&buffer);
        return loaded;
    }
};

TEST_F(KMesImportOptionsTest, NewSourceAndOptionsHaveTheirDefaults)
{
    // Works on a copy, so the other settings stay as they are. It has to be installed before the
    // source is created, because the expected date format DD.MM.YYYY shows this separator.
    TFormatSettings settings = FormatSettings();
    settings.DateSeparator = u'.';
    InstallFormatSettings(settings);
    // Read before the options exist. The default missing date has to lie between this value and a
    // second reading below, which avoids comparing with one exact moment.
    const double before = CurrentDateTimeValue();

    auto source = TK_Kolvex::CreateRoot<TKClass_KMesImportDataSource>();
    EXPECT_TRUE(source->FirstLineHeader());
    EXPECT_EQ(source->DateFormat(), u"DD.MM.YYYY"_s);
    EXPECT_EQ(source->GetImportFormat(), kmipfo_sdm);
    EXPECT_TRUE(source->TableName().isEmpty());
    ASSERT_NE(source->GetOptionsLDM(), nullptr);

    auto options = TK_Kolvex::CreateRoot<TKClass_KMesImportOptions>();
    const TKClass_KMesImportOptionsRecords* records = options->Records();
    ASSERT_NE(records, nullptr);
    EXPECT_TRUE(records->AddRecords());
    EXPECT_FALSE(records->UpdateRecords());
    EXPECT_EQ(records->GetSearchBy(), kmirsb_SmpDate);
    EXPECT_EQ(records->GetUpdateType(), kmirup_Replace);
    const TKClass_KMesImportOptionsValidation* validation = options->Validation();
    ASSERT_NE(validation, nullptr);
    EXPECT_FALSE(validation->RoundNumbers());
    EXPECT_FALSE(validation->DetailedProtocol());
    EXPECT_GE(validation->MissingDate(), before);                     // the creation time
    EXPECT_LE(validation->MissingDate(), CurrentDateTimeValue());
}

TEST_F(KMesImportOptionsTest, ClassStreamKeepsEverySettingAndLoadedValuesWinOverDefaults)
{
    auto source = TK_Kolvex::CreateRoot<TKClass_KMesImportDataSource>();
    source->SetTableName(u"Tabelle1"_s);
    // False and, below, kmipfo_ldm differ from the values of a new source, so a load that just
    // kept the defaults would be noticed.
    source->SetFirstLineHeader(false);
    source->SetDateFormat(u"YYYY-MM-DD"_s);
    source->SetImportFormat(kmipfo_ldm);
    source->GetOptionsLDM()->SetGroupFields({u"POINT"_s, u"DATE"_s});
    source->GetOptionsLDM()->SetParameterField(u"PARAM"_s);
    source->GetOptionsLDM()->SetValueField(u"VALUE"_s);
    TKOwned<TKClass_KMesImportDataSource> loadedSource = RoundTrip(source.get());
    // Compares the objects as a whole; the single checks after it show which setting was lost if
    // it fails.
    EXPECT_TRUE(loadedSource->Compare_ClassIdenticalWith(source.get()));
    EXPECT_FALSE(loadedSource->FirstLineHeader());   // not the default true
    EXPECT_EQ(loadedSource->GetImportFormat(), kmipfo_ldm);
    EXPECT_EQ(loadedSource->TableName(), u"Tabelle1"_s);
    // The list-layout options answer the table transform through its interface.
    const IKMesImportDataSourceLDM& ldm = *loadedSource->GetOptionsLDM();
    ASSERT_EQ(ldm.GetGroupFields().Count(), 2);
    EXPECT_EQ(ldm.GetGroupFields()[1], u"DATE"_s);
    EXPECT_EQ(ldm.GetParameterField(), u"PARAM"_s);
    EXPECT_EQ(ldm.GetValueField(), u"VALUE"_s);

    auto options = TK_Kolvex::CreateRoot<TKClass_KMesImportOptions>();
    options->Records()->SetAddRecords(false);
    options->Records()->SetUpdateRecords(true);
    options->Records()->SetSearchBy(kmirsb_SmpID);
    options->Records()->SetUpdateType(kmirup_Extend);
    options->Validation()->SetDetailedProtocol(true);
    options->Validation()->SetMissingSampleName(u"ohne"_s);
    // A day number with a fraction: 45000 is 15.03.2023 and .5 is noon, so the check also covers
    // the time of day.
    options->Validation()->SetMissingDate(45000.5);
    TKOwned<TKClass_KMesImportOptions> loaded = RoundTrip(options.get());
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(options.get()));
    EXPECT_FALSE(loaded->Records()->AddRecords());
    EXPECT_EQ(loaded->Records()->GetSearchBy(), kmirsb_SmpID);
    EXPECT_EQ(loaded->Records()->GetUpdateType(), kmirup_Extend);
    EXPECT_DOUBLE_EQ(loaded->Validation()->MissingDate(), 45000.5);
    EXPECT_EQ(loaded->Validation()->MissingSampleName(), u"ohne"_s);
}

TEST_F(KMesImportOptionsTest, StoredEnumerationsOutsideTheirRangeReadAsDefaults)
{
    auto source = TK_Kolvex::CreateRoot<TKClass_KMesImportDataSource>();
    // The typed setter takes an enumeration, so the byte is written straight into the property, as
    // a stream could deliver it. 9 must read as kmipfo_sdm instead of being cast to a value
    // without a name.
    source->SetPVByte(TKClass_KMesImportDataSource::PropImportFormat, 9);
    EXPECT_EQ(source->GetImportFormat(), kmipfo_sdm);
    auto records = TK_Kolvex::CreateRoot<TKClass_KMesImportOptionsRecords>();
    records->SetPVByte(TKClass_KMesImportOptionsRecords::PropSearchBy, 200);
    // A small value such as 3 has to be refused just like the distant 200.
    records->SetPVByte(TKClass_KMesImportOptionsRecords::PropUpdateType, 3);
    EXPECT_EQ(records->GetSearchBy(), kmirsb_SmpDate);
    EXPECT_EQ(records->GetUpdateType(), kmirup_Replace);
}

TEST_F(KMesImportOptionsTest, ClassesAreRegisteredUnderTheirIds)
{
    const struct {
        quint16 Id;
        const char* Name;
    } rows[] = {{1155, "TKClass_KMesImportDataSource"},
                {1158, "TKClass_KMesImportOptions"},
                {1162, "TKClass_KMesImportOptionsValidation"},
                {1163, "TKClass_KMesImportOptionsRecords"},
                {1166, "TKClass_KMesImportDataSourceLDM"}};
    for (const auto& row : rows) {
        TKOwned<TK_Kolvex> object = CreateClassByID(row.Id);
        // Stops here on null, since the next check dereferences the object; the id is printed to
        // tell which row failed.
        ASSERT_NE(object, nullptr) << row.Id;
        EXPECT_EQ(object->ClassName(), QString::fromLatin1(row.Name));
    }
}

} // namespace
} // namespace TK_KMesImportOptions_test
