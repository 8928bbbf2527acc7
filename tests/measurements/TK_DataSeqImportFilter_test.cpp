/*
 * Checks the import filters for data sequences, from one filter's field positions and series up to
 * the stored set of filters. The first fixture registers the classes, and the fixture for sets
 * derives from it and adds helpers that fill and list a set. The tests of a single filter work on
 * an object of their own, while the load tests go through one shared set, which
 * LoadDataSeqImportFiltersDefs fills and DataSeqImportFiltersDefs returns. That shared set has to
 * be freed after a test, so that the next one starts without it. Files are written into temporary
 * directories.
 */
#include "measurements/TK_DataSeqImportFilter.h"

#include "config/ClassIDRegistry.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_DataSeqImportFilter_test {
namespace {

using namespace Qt::StringLiterals;

class DataSeqImportFilterTest : public MessagesFixture {
protected:
    // The stream classes are registered beside the measurement model because the tests write
    // filters to a stream and build them again from it.
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
    }
};

TEST_F(DataSeqImportFilterTest, DefaultsAndTheUniplotSetUp)
{
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    EXPECT_EQ(filter->DepthField(), 1);
    EXPECT_EQ(filter->FirstSeriesField(), 2);
    EXPECT_EQ(filter->Reduction(), 1);
    EXPECT_EQ(filter->UsedReduction, 1);
    EXPECT_EQ(filter->AlternatDecChar, QChar(u' '));
    EXPECT_EQ(filter->GetDecimalDelimiterC(), QChar(u'.'));
    // Only the first character of the delimiter text counts, so ",;" gives a comma. An empty text
    // falls back to the point instead of giving a null character.
    filter->SetDecimalDelimiter(u",;"_s);
    EXPECT_EQ(filter->GetDecimalDelimiterC(), QChar(u','));
    filter->SetDecimalDelimiter(QString());
    EXPECT_EQ(filter->GetDecimalDelimiterC(), QChar(u'.'));

    // AddSerie hands back the new series, so its decimals can be read at once. It is the only
    // series and has index 0, which is why index 1 gives null.
    EXPECT_EQ(filter->GetImportSeries()->AddSerie(QString(), 3)->Decimals(), 3);
    EXPECT_EQ(filter->GetSerie(1), nullptr);
    // Reduction and delimiter are moved off their defaults first. Otherwise the checks below could
    // not tell whether PrepareBasicUniplot sets them to 1 and "." or merely leaves them alone. The
    // depth field moves from 1 to 2 and the first series field from 2 to 4.
    filter->SetReduction(7);
    filter->SetDecimalDelimiter(u","_s);
    filter->PrepareBasicUniplot();
    EXPECT_TRUE(filter->IsUniplot());
    EXPECT_EQ(filter->DepthField(), 2);
    EXPECT_EQ(filter->FirstSeriesField(), 4);
    EXPECT_EQ(filter->DecimalDelimiter(), u"."_s);
    EXPECT_EQ(filter->Reduction(), 1);
}

TEST_F(DataSeqImportFilterTest, ResetReductionAndParameterDescriptions)
{
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    TKClass_DataSeqImportSerie* qc = filter->GetImportSeries()->AddSerie(u"qc"_s, 2);
    TKClass_DataSeqImportSerie* fs = filter->GetImportSeries()->AddSerie(u"fs"_s, 2);
    // All four running values are put into a state that differs from the reset one, so a reset
    // that skipped one of them would fail below.
    qc->CurrentReduction = 4;
    qc->RedMinValue = 2;
    qc->RedMaxValue = 9;
    qc->FirstValue = false;
    fs->UniplotParamDescription = u"  FS : friction  "_s;
    filter->ResetReduction();
    EXPECT_EQ(qc->CurrentReduction, 0);
    // The reset limits are turned round on purpose: the minimum is huge and the maximum hugely
    // negative. A first value of 5 is then both below the minimum and above the maximum, so it can
    // replace either.
    EXPECT_EQ(qc->RedMinValue, 1.7e38);
    EXPECT_EQ(qc->RedMaxValue, -1.7e38);
    EXPECT_TRUE(qc->FirstValue);
    // An empty description is filled from the series name, which gives "qc". A description that is
    // already set is kept and only trimmed at its ends, so the spaces around the colon stay.
    filter->CheckUniplotParamDescription();
    EXPECT_EQ(qc->UniplotParamDescription, u"qc"_s);
    EXPECT_EQ(fs->UniplotParamDescription, u"FS : friction"_s);
}

TEST_F(DataSeqImportFilterTest, FilterSurvivesAClassStream)
{
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    // The numbers and the delimiter differ from the defaults of a new filter, so a property lost
    // on the way would show up as its default. The description holds a letter outside ASCII to
    // test the text encoding, and one series has 0 decimals to show that zero is stored as a
    // value.
    filter->SetName(u"SFLT0003"_s);
    filter->SetDescription(u"Cone \u00e4 filter"_s);
    filter->SetDepthField(0);
    filter->SetFirstSeriesField(3);
    filter->SetDecimalDelimiter(u","_s);
    filter->SetReduction(5);
    filter->GetImportSeries()->AddSerie(u"qc"_s, 3);
    filter->GetImportSeries()->AddSerie(u"fs"_s, 0);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    filter->SaveKolvexClassToStream(&buffer);
    // After saving, the buffer stands at its end. Without going back to 0 the load would find
    // nothing to read.
    buffer.seek(0);
    TKOwned<TKClass_DataSeqImportFilter> loaded = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    loaded->LoadKolvexClassFromStream(&buffer);
    // The comparison covers the object as a whole. The single checks after it do not depend on it
    // and would still notice a property that the comparison does not look at.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(filter.get()));
    ASSERT_EQ(loaded->GetSeriesCount(), 2);
    EXPECT_EQ(loaded->GetSerie(1)->Name(), u"fs"_s);
    EXPECT_EQ(loaded->GetSerie(1)->Decimals(), 0);
    EXPECT_EQ(loaded->Description(), u"Cone \u00e4 filter"_s);
    EXPECT_EQ(loaded->Reduction(), 5);
}

TEST_F(DataSeqImportFilterTest, SeriesAccessorsGrowShrinkAndIgnoreMissingSeries)
{
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    filter->GetImportSeries()->AddSerie(u"qc"_s, 3);
    // Growing from 1 to 3 keeps "qc" at index 0 and appends two series with an empty name and 2
    // decimals.
    filter->SetSeriesCount(3);
    ASSERT_EQ(filter->GetSeriesCount(), 3);
    EXPECT_EQ(filter->GetSeriesName(0), u"qc"_s);
    EXPECT_EQ(filter->GetSeriesName(2), QString());
    EXPECT_EQ(filter->GetSeriesDecimals(2), 2);
    // SortID counts from 1 and the index from 0, so the series at index 2 carries 3.
    EXPECT_EQ(filter->GetImportSeries()->Serie(2)->SortID, 3) << "added series are numbered";
    filter->SetSeriesName(1, u"fs"_s);
    filter->SetSeriesDecimals(1, 4);
    EXPECT_EQ(filter->GetSeriesName(1), u"fs"_s);
    EXPECT_EQ(filter->GetSeriesDecimals(1), 4);

    // A missing series reads as empty with 0 decimals; setting it changes nothing.
    filter->SetSeriesName(3, u"lost"_s);
    // Both sides of the valid range are tried: with three series, index 3 is just past the end and
    // -1 lies before the start.
    filter->SetSeriesDecimals(-1, 5);
    EXPECT_EQ(filter->GetSeriesCount(), 3);
    EXPECT_EQ(filter->GetSeriesDecimals(3), 0);
    EXPECT_EQ(filter->GetSeriesDecimals(-1), 0);
    EXPECT_EQ(filter->GetSeriesName(7), QString());

    // The series hold 3, 4 and 2 decimals at this point, so each of them has to change to reach 1.
    filter->SetAllSeriesDecimals(1);
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(filter->GetSeriesDecimals(i), 1) << i;

    // Shrinking frees the last series and keeps the first ones.
    filter->SetSeriesCount(1);
    ASSERT_EQ(filter->GetSeriesCount(), 1);
    EXPECT_EQ(filter->GetSeriesName(0), u"qc"_s);
    // A negative count is taken as 0 and empties the list.
    filter->SetSeriesCount(-2);
    EXPECT_EQ(filter->GetSeriesCount(), 0);
}

TEST_F(DataSeqImportFilterTest, FreeFilterIsRecognisedIgnoringCase)
{
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    // The whole descriptor has to match, apart from letter case. "SONDUSER1" only begins with the
    // right text and is therefore not the free filter, and neither is an empty name. Each entry is
    // written as a pair of QString and bool because the braced list needs a single element type.
    for (const auto& [descriptor, free] : {std::pair{u"SONDUSER"_s, true}, std::pair{u"sondUser"_s, true},
                                           std::pair{u"SONDUSER1"_s, false}, std::pair{u"ROSTSOND"_s, false},
                                           std::pair{QString(), false}}) {
        filter->SetName(descriptor);
        EXPECT_EQ(filter->IsFreeFilter(), free) << descriptor.toStdString();
    }
}

class DataSeqImportFiltersDefsTest : public DataSeqImportFilterTest {
protected:
    void TearDown() override
    {
        // The shared set outlives the test object, so it is freed here, while the base fixture is
        // still set up. The round-trip test relies on this when it expects no set before its load.
        FreeDataSeqImportFiltersDefs();
        DataSeqImportFilterTest::TearDown();
    }
    // Adds a filter to the set's collection and fills in its texts. The descriptor becomes Name(),
    // which GetFilterByDescriptor searches, and the name argument becomes Description(). The
    // collection holds the filter, so the returned pointer must not be used once the filter has
    // been removed from the set.
    static TKClass_DataSeqImportFilter* AddUserFilter(TKClass_DataSeqImportFiltersDefs& set, const QString& descriptor,
                                                      const QString& name)
    {
        auto* filter = ObjectAs<TKClass_DataSeqImportFilter>(
            set.GetFilters()->AddClassToCollection(ClassOf<TKClass_DataSeqImportFilter>()));
        filter->SetName(descriptor);
        filter->SetDescription(name);
        return filter;
    }
    // Lists the descriptors in the order of the collection, so comparing the result checks the
    // order as well as the content.
    static QStringList Descriptors(const TKClass_DataSeqImportFiltersDefs& set)
    {
        QStringList result;
        for (qsizetype i = 0; i < set.GetFilters()->Count(); ++i)
            result.append(set.GetFilters()->Filter(i)->Name());
        return result;
    }
};

TEST_F(DataSeqImportFiltersDefsTest, NewDescriptorIsOneAboveTheHighestUserNumber)
{
    struct Case {
        const char* label;
        QStringList existing;
        QString expected;
    };
    // Only SFLT followed by nothing but digits counts, in any letter case. With sflt0041, SFLTX
    // and SFLT12A the highest number is 41 and the result SFLT0042. Gaps are not filled: 3, 12 and
    // 7 lead to 13. The number is padded to four digits but may grow longer, so 9999 is followed
    // by SFLT10000.
    const Case cases[] = {
        {"none", {}, u"SFLT0001"_s},
        {"built-in filters only", {u"SONDUSER"_s, u"CPT3PARA"_s}, u"SFLT0001"_s},
        {"gaps count the highest", {u"SFLT0003"_s, u"SFLT0012"_s, u"SFLT0007"_s}, u"SFLT0013"_s},
        {"letter case and foreign suffixes", {u"sflt0041"_s, u"SFLTX"_s, u"SFLT12A"_s}, u"SFLT0042"_s},
        {"beyond four digits", {u"SFLT9999"_s}, u"SFLT10000"_s},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh set, since descriptors left over from an earlier case would
        // raise the highest number.
        TKOwned<TKClass_DataSeqImportFiltersDefs> set = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFiltersDefs>();
        for (const QString& descriptor : c.existing)
            AddUserFilter(*set, descriptor, descriptor);
        EXPECT_EQ(set->GetNewDescriptor(), c.expected) << c.label;
    }
}

TEST_F(DataSeqImportFiltersDefsTest, DefaultFiltersAndTheirLayouts)
{
    TKOwned<TKClass_DataSeqImportFiltersDefs> set = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFiltersDefs>();
    // The user filter is there to show that InitDefaultFilters empties the set first: afterwards
    // just the six built-in filters remain and SFLT0001 is no longer found.
    AddUserFilter(*set, u"SFLT0001"_s, u"mine"_s);
    set->InitDefaultFilters();
    EXPECT_EQ(Descriptors(*set), (QStringList{u"SONDUSER"_s, u"CPT3PARA"_s, u"CPT4PARA"_s, u"CPT5PARA"_s,
                                              u"DUNIPLOT"_s, u"ROSTSOND"_s}));
    // The lookup ignores letter case, as the filter is stored as "SONDUSER".
    const TKClass_DataSeqImportFilter* free = set->GetFilterByDescriptor(u"sonduser"_s);
    ASSERT_NE(free, nullptr);
    // The expected texts are fetched by their message numbers, so the test does not fix their
    // wording.
    EXPECT_EQ(free->Description(), MessageText(5928));
    EXPECT_EQ(free->GetSeriesCount(), 1);
    const TKClass_DataSeqImportFilter* cpt5 = set->GetFilterByDescriptor(u"CPT5PARA"_s);
    ASSERT_NE(cpt5, nullptr);
    ASSERT_EQ(cpt5->GetSeriesCount(), 5);
    EXPECT_EQ(cpt5->GetSeriesName(0), MessageText(9073));
    EXPECT_EQ(cpt5->GetSeriesName(4), MessageText(9075));
    EXPECT_EQ(set->GetFilterByDescriptor(u"CPT3PARA"_s)->GetSeriesCount(), 3);
    EXPECT_EQ(set->GetFilterByDescriptor(u"CPT4PARA"_s)->GetSeriesName(2), MessageText(9076));
    const TKClass_DataSeqImportFilter* uniplot = set->GetFilterByDescriptor(u"DUNIPLOT"_s);
    ASSERT_NE(uniplot, nullptr);
    EXPECT_TRUE(uniplot->IsUniplot());
    EXPECT_EQ(uniplot->DepthField(), 2);
    EXPECT_EQ(uniplot->FirstSeriesField(), 4);
    EXPECT_EQ(uniplot->Description(), MessageText(9140));
    EXPECT_EQ(set->GetFilterByDescriptor(u"ROSTSOND"_s)->Description(), MessageText(9090));
    EXPECT_EQ(set->GetFilterByDescriptor(u"SFLT0001"_s), nullptr);
    EXPECT_EQ(set->GetFilterByDescriptor(QString()), nullptr);
}

TEST_F(DataSeqImportFiltersDefsTest, FilterNamesWithAndWithoutFreeFilterAndTabs)
{
    TKOwned<TKClass_DataSeqImportFiltersDefs> set = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFiltersDefs>();
    AddUserFilter(*set, u"SONDUSER"_s, u"Free"_s);
    AddUserFilter(*set, u"SFLT0002"_s, u"Probe A"_s);
    // With both flags true the free filter is listed and a tab stands before the bracketed
    // descriptor. With both false the free filter is left out and a space takes the place of the
    // tab.
    EXPECT_EQ(set->GetFilterNames(true, true), (QStringList{u"Free\t[SONDUSER]"_s, u"Probe A\t[SFLT0002]"_s}));
    EXPECT_EQ(set->GetFilterNames(false, false), QStringList{u"Probe A [SFLT0002]"_s});
}

TEST_F(DataSeqImportFiltersDefsTest, SpecialFiltersAreReplacedInPlaceAndUserFiltersStay)
{
    TKOwned<TKClass_DataSeqImportFiltersDefs> set = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFiltersDefs>();
    // The depth field 7 marks the user filter, so that the check at the end can show it was not
    // rebuilt.
    AddUserFilter(*set, u"SFLT0004"_s, u"mine"_s)->SetDepthField(7);
    TKClass_DataSeqImportFilter* damaged = AddUserFilter(*set, u"cpt3para"_s, u"changed"_s);
    damaged->SetDepthField(9);
    set->ReplaceSpezialFilters();
    // The changed filter keeps its place at index 1 but comes back with the built-in spelling and
    // layout. The five missing built-in filters follow at the end in their default order. The
    // checks read the filters through the set again, as the old pointer need not survive the
    // replacement.
    EXPECT_EQ(Descriptors(*set), (QStringList{u"SFLT0004"_s, u"CPT3PARA"_s, u"SONDUSER"_s, u"CPT4PARA"_s,
                                              u"CPT5PARA"_s, u"DUNIPLOT"_s, u"ROSTSOND"_s}));
    EXPECT_EQ(set->GetFilters()->Filter(1)->DepthField(), 1);
    EXPECT_EQ(set->GetFilters()->Filter(1)->GetSeriesCount(), 3);
    EXPECT_EQ(set->GetFilters()->Filter(0)->DepthField(), 7);
    // The numbering matches the new order, counted from 1: index 6 has SortID 7.
    EXPECT_EQ(set->GetFilters()->Filter(6)->SortID, 7);
}

TEST_F(DataSeqImportFiltersDefsTest, NeedFilterFindsOrAddsTheFilter)
{
    TKOwned<TKClass_DataSeqImportFiltersDefs> set = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFiltersDefs>();
    TKClass_DataSeqImportFilter* own = AddUserFilter(*set, u"KOLVEX02"_s, u"own layout"_s);
    // Comparing pointers shows that the existing filter itself is returned, found without regard
    // to letter case, and that no second one is made.
    EXPECT_EQ(set->NeedFilter(u"kolvex02"_s), own);
    TKClass_DataSeqImportFilter* uniplot = set->NeedFilter(u"DUNIPLOT"_s);
    ASSERT_NE(uniplot, nullptr);
    EXPECT_TRUE(uniplot->IsUniplot());
    EXPECT_EQ(set->GetFilterByDescriptor(u"DUNIPLOT"_s), uniplot);
    // One filter was there and only DUNIPLOT was added, so the second lookup of DUNIPLOT created
    // nothing.
    EXPECT_EQ(set->GetFilters()->Count(), 2);

    // From here on the pointers own and uniplot must not be used, as their filters are gone.
    // KOLVEX02 now has to be made anew, with depth field 1, first series field 2 and one series.
    set->GetFilters()->FreeAll();
    TKClass_DataSeqImportFilter* added = set->NeedFilter(u"KOLVEX02"_s);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Name(), u"KOLVEX02"_s);
    EXPECT_EQ(added->DepthField(), 1);
    EXPECT_EQ(added->FirstSeriesField(), 2);
    EXPECT_EQ(added->GetSeriesCount(), 1);
}

// Lowers the file-size limit of the process, so that writing more than a few bytes fails
// (for root as well), and restores it.
TEST_F(DataSeqImportFiltersDefsTest, StoredSetLoadsBackWithItsUserFiltersAndFreshSpecials)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"SONIFLTR.SYS"_s);
    {
        // This set ends with the block, so what is checked after it can come only from the file.
        TKOwned<TKClass_DataSeqImportFiltersDefs> set = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFiltersDefs>();
        set->InitDefaultFilters();
        TKClass_DataSeqImportFilter* user = AddUserFilter(*set, u"SFLT0001"_s, u"Drucksonde \u00e4"_s);
        user->SetSeriesCount(2);
        user->SetSeriesName(1, u"fs"_s);
        user->SetDecimalDelimiter(u","_s);
        // A built-in filter is changed before saving to show that loading does not take over its
        // stored state: the 9 comes back as 1.
        set->GetFilterByDescriptor(u"ROSTSOND"_s)->SetReduction(9);
        set->SaveImportFilterDefs(fileName);
    }
    EXPECT_TRUE(ReadFileBytes(fileName).contains("Kolvex-SONFLT"));
    // Building and saving a separate set leaves the shared one untouched, so it is still empty
    // before the load.
    EXPECT_EQ(DataSeqImportFiltersDefs(), nullptr);
    LoadDataSeqImportFiltersDefs(fileName);
    TKClass_DataSeqImportFiltersDefs* loaded = DataSeqImportFiltersDefs();
    ASSERT_NE(loaded, nullptr);
    const TKClass_DataSeqImportFilter* user = loaded->GetFilterByDescriptor(u"SFLT0001"_s);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->Description(), u"Drucksonde \u00e4"_s);
    EXPECT_EQ(user->GetSeriesName(1), u"fs"_s);
    EXPECT_EQ(user->GetDecimalDelimiterC(), QChar(u','));
    EXPECT_EQ(loaded->GetFilterByDescriptor(u"ROSTSOND"_s)->Reduction(), 1) << "built-in filters come back as built";
    // Six built-in filters and one user filter.
    EXPECT_EQ(loaded->GetFilters()->Count(), 7);

    // The defaults drop the user filters.
    DefaultDataSeqImportFiltersDefs();
    // The set object stays the same and only its content is replaced. Pointers to the set remain
    // usable, but the filter behind user has been dropped and must not be read any more.
    EXPECT_EQ(DataSeqImportFiltersDefs(), loaded);
    EXPECT_EQ(loaded->GetFilterByDescriptor(u"SFLT0001"_s), nullptr);
    EXPECT_EQ(loaded->GetFilters()->Count(), 6);
}

TEST_F(DataSeqImportFiltersDefsTest, LoadingAnotherKindOfFileRaises)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"SONIFLTR.SYS"_s);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("this is no filter file, only some text"));
    // Closing writes out the buffered text, so that the load sees the whole content.
    file.close();
    EXPECT_THROW(LoadDataSeqImportFiltersDefs(fileName), std::exception);
    EXPECT_THROW(LoadDataSeqImportFiltersDefs(dir.filePath(u"missing.sys"_s)), std::exception);
}

TEST_F(DataSeqImportFiltersDefsTest, SaveFailureKeepsPreviousFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"SONIFLTR.SYS"_s);
    TKOwned<TKClass_DataSeqImportFiltersDefs> set = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFiltersDefs>();
    set->InitDefaultFilters();
    set->SaveImportFilterDefs(fileName);
    const QByteArray before = ReadFileBytes(fileName);
    // If nothing had been read here, comparing the content at the end would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    // The set must outgrow the limit set below. GetNewDescriptor looks at the set again in each
    // round, so the names run from SFLT0001 to SFLT0200.
    for (int i = 0; i < 200; ++i)
        AddUserFilter(*set, set->GetNewDescriptor(), u"filter with a long name to fill the file"_s);
    {
        // The limit leaves just 16 bytes beyond the old file, far too little for 200 more filters.
        // Active() is asserted because without a working limit the save would simply succeed. The
        // block ends the limit before the file is read again.
        ScopedFileSizeLimit limit(before.size() + 16);
        ASSERT_TRUE(limit.Active());
        EXPECT_THROW(set->SaveImportFilterDefs(fileName), std::exception);
    }
    EXPECT_EQ(ReadFileBytes(fileName), before);
    // A failed save must not leave a partly written or temporary file beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"SONIFLTR.SYS"_s});
}

class PreviousDataSeqImportFiltersTest : public MeasurementsFixture {};

TEST_F(PreviousDataSeqImportFiltersTest, FilterFileOfThePreviousLayoutIsConverted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"SONIFLTR.SYS"_s);
    // The test works on a copy because it saves over the file later, and the stored test data must
    // stay as they are.
    ASSERT_TRUE(QFile::copy(TestDataPath(u"legacy/soniflt_0_9.sys"_s), fileName));
    LoadDataSeqImportFiltersDefs(fileName);
    const TKClass_DataSeqImportFiltersDefs* set = DataSeqImportFiltersDefs();
    ASSERT_NE(set, nullptr);
    const TKClass_DataSeqImportFilter* filter = set->GetFilterByDescriptor(u"son1"_s);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->Description(), u"Sonde"_s);
    EXPECT_EQ(filter->GetPVWord32(TKClass_DataSeqImportFilter::PropOptions), 1u);
    EXPECT_TRUE(filter->IsUniplot());
    EXPECT_EQ(filter->FirstSeriesField(), 2);
    EXPECT_EQ(filter->DepthField(), 4);
    EXPECT_EQ(filter->GetDecimalDelimiterC(), QChar(u','));
    EXPECT_EQ(filter->Reduction(), 1);   // a stored 0
    ASSERT_EQ(filter->GetSeriesCount(), 3);
    EXPECT_EQ(filter->GetSeriesName(2), u"S2"_s);
    EXPECT_EQ(filter->GetSeriesDecimals(2), 2);
    // The built-in filters join the converted one.
    for (const QString& descriptor : TKClass_DataSeqImportFiltersDefs::BuiltInDescriptors())
        EXPECT_NE(set->GetFilterByDescriptor(descriptor), nullptr) << descriptor.toStdString();
    // Saved again it is a current file.
    DataSeqImportFiltersDefs()->SaveImportFilterDefs(fileName);
    // The set is asked for again after this second load, so nothing relies on the pointers taken
    // before it.
    LoadDataSeqImportFiltersDefs(fileName);
    EXPECT_EQ(DataSeqImportFiltersDefs()->GetFilterByDescriptor(u"SON1"_s)->GetSeriesName(1), u"S1"_s);
    // The set is freed here because this fixture does not derive from the one whose TearDown does
    // so.
    FreeDataSeqImportFiltersDefs();
}

} // namespace
} // namespace TK_DataSeqImportFilter_test
