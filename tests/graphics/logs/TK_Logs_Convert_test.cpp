/*
 * Loads an old-format graphic document from memory and checks that the legacy columns in its
 * object frame arrive as current log elements with their settings carried over. The fixture
 * registers the stream, picture and database classes the load relies on; the test then installs
 * the element conversions and only after that reads the bytes. The frame is looked up among the
 * loaded objects, its children are compared by class name and order, and single children are then
 * taken by index to check converted values. The document's exception stack finally tells which
 * column kinds were left out.
 */
#include "graphics/logs/GraphicsLogsStart.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Graphic_Convert.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/logs/TK_DrawGWater.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "graphics/logs/TK_DrawSymbolLog.h"
#include "graphics/logs/TK_DrawWell.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "projects/KolvexObjectStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>

namespace TK_Logs_Convert_test {
namespace {

// The GUID lookup throws for a name the registry does not hold, so the exception is turned into a
// plain false. Anything not derived from std::exception still passes through.
bool ClassRegistered(const QString& name)
{
    try {
        GetKolvexClassGUID(name);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

class LogsConvertTest : public GraphicsLogsFixture {
protected:
    void RegisterClasses() override
    {
        GraphicsLogsFixture::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        RegisterPictureStreamClasses();
        // The three guarded registrations each probe one class of their group and take it as the
        // sign that the whole group is present. A group that is already registered is skipped, so
        // the fixture can run again in the same process.
        if (!ClassRegistered(QStringLiteral("TKClass_KolvexObject")))
            RegisterKolvexObjectClasses();
        if (!ClassRegistered(QStringLiteral("TKClass_ProjectParams")))
            RegisterProjectDatabaseClasses();
        if (!ClassRegistered(QStringLiteral("TKClass_KQSingleQueries")))
            RegisterQueriesObjectClasses();
    }
};

// The object frame of an old document holds the eight columns: with the logs started, the
// layer column, the well, the samples, the groundwater and the symbol column become their
// current elements placed by their inner rectangle, with the old records converted; the other
// columns' kinds are still named as left out.
TEST_F(LogsConvertTest, ColumnsOfAnOldFrameBecomeLogs)
{
    // The conversions must be in place before the load below, because the old elements are
    // replaced while the document is read.
    InstallLogsOldElementConversions();
    EXPECT_TRUE(HasOldElementConversion(KLOT_EDinCol));
    EXPECT_TRUE(HasOldElementConversion(KLOT_EAusbau));
    EXPECT_TRUE(HasOldElementConversion(KLOT_ESonder));
    EXPECT_TRUE(HasOldElementConversion(KLOT_EProben));
    EXPECT_TRUE(HasOldElementConversion(KLOT_EGrundW));
    QByteArray bytes = OldGraphicFile(15);
    // The buffer reads directly from the byte array and keeps no copy, so the array has to outlive
    // it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    document->LoadKolvexClassFromStream(&buffer);
    TKClass_SObjectFrame* frame = nullptr;
    // The loop does not stop at a hit: with several frames in the document the last one would be
    // used.
    for (qsizetype i = 0; i < document->GetGraphicObjects()->Count(); ++i)
        if (auto* candidate = ObjectAs<TKClass_SObjectFrame>(document->GetGraphicObjects()->Element(i)))
            frame = candidate;
    ASSERT_TRUE(frame);
    QStringList classes;
    for (qsizetype i = 0; i < frame->GroupObjects()->Count(); ++i)
        classes << frame->GroupObjects()->Element(i)->ClassName();
    // The order matters as well as the names, since the elements are fetched below by the indexes
    // 0, 2 and 3.
    EXPECT_EQ(classes, (QStringList{QStringLiteral("TKClass_DrawLog"), QStringLiteral("TKClass_DrawWell"),
                                    QStringLiteral("TKClass_DrawSamples"), QStringLiteral("TKClass_DrawGWater"),
                                    QStringLiteral("TKClass_DrawSymbolLog")}));
    // The records of the old columns (see the legacy fixture's writer).
    const auto* samples = ObjectAs<TKClass_DrawSamples>(frame->GroupObjects()->Element(2));
    ASSERT_TRUE(samples && samples->SampleParams());
    const TKClass_Samples& sampleParams = *samples->SampleParams();
    EXPECT_EQ(samples->Basic()->Ident(), KLOT_EProben);
    EXPECT_EQ(sampleParams.SampleSourceOptions()->Probenarten(), QStringLiteral("KP;SP"));
    EXPECT_TRUE(sampleParams.SampleSourceOptions()->ProbenartenExl());
    EXPECT_EQ(sampleParams.SampleDrawType()->DrawType(), dsmpdt_graphic);
    EXPECT_EQ(sampleParams.Graphic()->SampleTRC(), 22);
    EXPECT_EQ(sampleParams.Graphic()->RectangleHeight(), 8);
    EXPECT_EQ(sampleParams.TextMacro()->TextMacro(), QStringLiteral("$PROBE$"));
    EXPECT_EQ(sampleParams.TextMacro()->TextType(), dstmt_user);
    EXPECT_EQ(sampleParams.Font()->FontColor(), 0x111111);
    const auto* water = ObjectAs<TKClass_DrawGWater>(frame->GroupObjects()->Element(3));
    ASSERT_TRUE(water && water->GWaterParams());
    const TKClass_GWater& waterParams = *water->GWaterParams();
    EXPECT_EQ(water->Basic()->Ident(), KLOT_EGrundW);
    EXPECT_EQ(waterParams.GWaterDataSource()->DataSource(), QString()) << "the table was found automatically";
    EXPECT_FALSE(waterParams.TextOptions()->Schriftart()->Transparent()) << "an opaque old font";
    EXPECT_EQ(waterParams.GraphicOptions()->Symbols()->Color(), 0xFF0000);
    EXPECT_EQ(waterParams.GraphicOptions()->Ticks()->Color(), 0x0000FF);
    EXPECT_FALSE(waterParams.GraphicOptions()->AutoXWide());
    auto* log = ObjectAs<TKClass_DrawLog>(frame->GroupObjects()->Element(0));
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->LogParams());
    // The last check keeps the four negative ones meaningful: an empty report would satisfy them
    // too, but it could not contain the kind that has no conversion.
    const QString report = document->ExceptionStack.join(QLatin1Char('\n'));
    EXPECT_FALSE(report.contains(QStringLiteral("Borehole log")));
    EXPECT_FALSE(report.contains(QStringLiteral("Symbol log")));
    EXPECT_FALSE(report.contains(QStringLiteral("Samples")));
    EXPECT_FALSE(report.contains(QStringLiteral("Ground water")));
    EXPECT_TRUE(report.contains(QStringLiteral("Data sequence")));
}

} // namespace
} // namespace TK_Logs_Convert_test
