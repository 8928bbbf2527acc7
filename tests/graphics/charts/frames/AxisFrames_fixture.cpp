/*
 * Supplies what the axis frame tests share: small model classes with just the properties and child
 * objects a frame needs, a document holding a data-sequence element, and checks on the codes a
 * frame posts. The constructor hands the registration function to the base fixture, which makes
 * the classes known to the model. ExpectControls drives a frame row by row and relies on
 * ExpectOnly, which consumes the posted codes, so each row is judged by its own codes alone.
 */
#include "tests/graphics/charts/frames/AxisFrames_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/frames/FRM_ReportStatLocData.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"

#include <gtest/gtest.h>

namespace AxisFrames_fixture_impl {
namespace {

constexpr quint16 TestReportStatClassID = 64301;
constexpr quint16 TestReportClassID = 64302;
constexpr quint16 TestReportColumnsClassID = 64303;

void RegisterAxisFramesTestClasses()
{
    // This function is the one handed to the base fixture, so it has to register the chart frames'
    // own classes too.
    RegisterChartFramesTestClasses();
    RegisterModelClass<TKClass_TestGroup>(TestGroupClassID);
    RegisterModelClass<TKClass_TestReportStat>(TestReportStatClassID);
    RegisterModelClass<TKClass_TestReport>(TestReportClassID);
    RegisterModelClass<TKClass_TestReportColumns>(TestReportColumnsClassID);
}

} // namespace
} // namespace AxisFrames_fixture_impl

void TKClass_TestReportStat::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), 1);
}

TK_KolvexClass TKClass_TestReportStat::GetFrameClass(TK_Kolvex*) const
{
    return TK_KolvexClass::Of<TKFrame_ReportStatLocData>();
}

void TKClass_TestReport::InitProperties()
{
    TKClass_TestElement::InitProperties();
    InitKolvexClass(ClassOf<TKClass_TestReportStat>(), 3, 3);
}

TKClass_TestReportStat* TKClass_TestReport::Stat() const
{
    return GetObjectAs<TKClass_TestReportStat>(3);
}

void TKClass_TestReportColumns::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ReportColParams>(), 1, 1);
}

TKClass_ReportColParams* TKClass_TestReportColumns::Column() const
{
    return GetObjectAs<TKClass_ReportColParams>(1);
}

void TKClass_TestReportColumns::TreeViewUI_CreateChildNodes()
{
    TKClass_ReportColParams* column = Column();
    // The column gets its node first; the heading is then added below that node.
    TreeViewUI_AddChildClass(column);
    column->TreeViewUI_AddChildNode(column->ReportColHeaderText());
}

AxisFramesFixture::AxisFramesFixture() : ChartFramesFixture(&AxisFrames_fixture_impl::RegisterAxisFramesTestClasses) {}

TKClass_DrawDataSequence* AxisFramesFixture::NewDataSequence(int SeriesCount)
{
    // Keep holds the document, which contains the returned element.
    TK_Kolvex* document = Keep(TK_Kolvex::CreateRoot<TKClass_Graphic>());
    auto* element = ObjectAs<TKClass_DrawDataSequence>(
        static_cast<TKClass_Graphic*>(document)->GetGraphicObjects()->AddClassToCollection(
            ClassOf<TKClass_DrawDataSequence>()));
    EXPECT_NE(element, nullptr);
    TKClass_DataSeqSeries* series = element->Series();
    // Series the element already has count towards the number, so an element with enough of them
    // gets none.
    while (series->Count() < SeriesCount)
        series->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
    return element;
}

TKClass_DataSeqSerie* AxisFramesFixture::Serie(TKClass_DrawDataSequence* Element, int Index) const
{
    return Element->Series()->Serie(Index);
}

void AxisFramesFixture::SetDataRange(TKClass_DrawDataSequence* Element, double From, double To)
{
    TKClass_DataSeqSeries* series = Element->Series();
    TDataSequenceObjectData* data = series->Serie(0)->SeriesData()->AddObjectData(QStringLiteral("AB1"), 0);
    // The inserted picture carries only From. The two limits are set by hand below, so To needs no
    // picture; series 0 must exist.
    data->SONPics.Insert(TSVO_DataSeqPic::Create(0, 5, From, true, QString(), 0));
    series->MinSonValue = From;
    series->MaxSonValue = To;
}

void AxisFramesFixture::ExpectOnly(qintptr Code)
{
    const QList<qintptr> codes = TakeCodes();
    // Without this check no codes at all would pass, because the expected list is built with the
    // same length as the received one.
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), Code));
}

void AxisFramesFixture::ExpectControls(std::initializer_list<TControlRow> Rows)
{
    for (const TControlRow& row : Rows) {
        SCOPED_TRACE(row.Name);
        row.Act();
        EXPECT_TRUE(row.Stored());
        ExpectOnly(row.Code);
    }
}
