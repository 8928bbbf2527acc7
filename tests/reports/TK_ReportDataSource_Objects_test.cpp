// The report data source against a project object: the measuring points its kind filter takes
// from the object's samples, and the data-sequence name it asks the object to translate.
#include "reports/TK_ReportDataSource.h"

#include "core/collections/TStringList.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/ReportsStart.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportParams.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "tables/TK_Table.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_ReportDataSource_Objects_test {
namespace {

constexpr quint16 kSampleTableType = 9;

// Runs the data source's filter settings and descriptors against a real project object. The base
// fixture is set up first and torn down last, so Object and Params live only between those two
// steps.
class ReportDataSourceObjectTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        KolvexObjectFixture::RegisterClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterQueriesObjectClasses();
        RegisterMeasurementsModelClasses();
        RegisterReportsGridClasses();
        RegisterReportsKindsClasses();
        RegisterReportsClasses();
    }
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Object = NewTestObject();
        TKClass_Table* samples = Object->TABLES_CreateObjectTable(u"SAMPLES"_s);
        // Four samples of which the third has no kind. That one tells an exclusion apart from a
        // plain complement in the filter test, so giving it a kind would change several expected
        // lists.
        AddInterval(*samples, u"AB12340007PRB001"_s, u"1"_s, u"2"_s, u"S1"_s, u"A"_s);
        AddInterval(*samples, u"AB12340007PRB002"_s, u"2"_s, u"3"_s, u"S2"_s, u"B"_s);
        AddInterval(*samples, u"AB12340007PRB003"_s, u"3"_s, u"4"_s, u"S3"_s);
        AddInterval(*samples, u"AB12340007PRB004"_s, u"4"_s, u"5"_s, u"S4"_s, u"C"_s);
        Params = TK_Kolvex::CreateRoot<TKClass_ReportParams>();
    }
    void TearDown() override
    {
        // Both are released by hand because the members' own destructors would run only after the
        // base fixture has been torn down.
        Params.reset();
        Object.reset();
        KolvexObjectFixture::TearDown();
    }
    // The samples the object takes with the data source's kind filter.
    QStringList SamplesTaken(const TKClass_ReportDataSource& Source) const
    {
        // Only the three kind settings come from the source; the other two text arguments stay
        // empty, so differences between rows come from the kind filter alone.
        TStringList list;
        Object->INVID_PrepareINVIDs(kSampleTableType, QString(), Source.INVArten(), Source.INVArtenField(),
                                    Source.INVArtenExcl(), QString(), list);
        return list.ToQStringList();
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TKClass_ReportParams> Params;
};

TEST_F(ReportDataSourceObjectTest, TheKindFilterOfMeasuringPoints)
{
    // A sample without a kind is taken only when no kinds are given. Excluding "A, B" therefore
    // leaves PRB004 but not PRB003, and excluding the unknown "X" still drops PRB003. In " ,C,, "
    // the blank items fall away and C remains. An empty field name and "KIND" both select by the
    // same column here.
    const struct {
        const char* Name;
        const char16_t* Kinds;
        const char16_t* Field;
        bool Exclude;
        QStringList Taken;
    } rows[] = {
        {"no kinds: every sample", u"", u"", false,
         {u"AB12340007PRB001"_s, u"AB12340007PRB002"_s, u"AB12340007PRB003"_s, u"AB12340007PRB004"_s}},
        {"the kinds listed, none without a kind", u"A, B", u"", false, {u"AB12340007PRB001"_s, u"AB12340007PRB002"_s}},
        {"all kinds but those listed", u"A, B", u"", true, {u"AB12340007PRB004"_s}},
        {"empty items dropped", u" ,C,, ", u"", false, {u"AB12340007PRB004"_s}},
        {"the kind field named", u"B", u"KIND", false, {u"AB12340007PRB002"_s}},
        {"excluding a kind no sample has", u"X", u"", true,
         {u"AB12340007PRB001"_s, u"AB12340007PRB002"_s, u"AB12340007PRB004"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The same source serves all rows, so each row sets the kinds, the field and the exclusion
        // again; a setting left out would carry over from the row before.
        TKClass_ReportDataSource* source = Params->Report()->ReportDataSource();
        source->SetDataSource(u"->SMPREP"_s);
        source->SetINVArten(QString::fromUtf16(row.Kinds));
        source->SetINVArtenField(QString::fromUtf16(row.Field));
        source->SetINVArtenExcl(row.Exclude);
        // The lists are compared in order as well, so the samples must come back in the order of
        // their rows in the table.
        EXPECT_EQ(SamplesTaken(*source), row.Taken);
    }
}

TEST_F(ReportDataSourceObjectTest, ADollarNameIsTranslatedByTheObject)
{
    // Must be set before the loop, as the first row reads B7 from this field.
    Object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B7"_s, true, false);
    TKClass_Report* report = Params->Report();
    // Only a name enclosed in dollar signs is looked up in the object, so >DS:$SHORTNAME$ gives
    // B7. A lone dollar and the plain Level come back unchanged, and LAYERS, which lacks the >DS:
    // prefix, has no sequence name at all.
    const struct {
        const char16_t* Descriptor;
        const char16_t* Name;
    } rows[] = {
        {u">DS:$SHORTNAME$", u"B7"},
        {u">DS:$", u"$"},
        {u">DS:Level", u"Level"},
        {u"LAYERS", u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.Descriptor).toStdString());
        report->ReportDataSource()->SetDataSource(QString::fromUtf16(row.Descriptor));
        EXPECT_EQ(report->GetDataSequenceName(Object.get()), QString::fromUtf16(row.Name));
    }
}

} // namespace
} // namespace TK_ReportDataSource_Objects_test
