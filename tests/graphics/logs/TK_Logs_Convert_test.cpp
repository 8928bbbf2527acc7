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
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_DrawSymbolLog.h"
#include "graphics/logs/TK_DrawWell.h"
#include "projects/KolvexObjectStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>

namespace TK_Logs_Convert_test {
namespace {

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
        if (!ClassRegistered(QStringLiteral("TKClass_KolvexObject")))
            RegisterKolvexObjectClasses();
        if (!ClassRegistered(QStringLiteral("TKClass_ProjectParams")))
            RegisterProjectDatabaseClasses();
        if (!ClassRegistered(QStringLiteral("TKClass_KQSingleQueries")))
            RegisterQueriesObjectClasses();
    }
};

// The object frame of an old document holds the eight columns: with the logs started, the
// layer column, the well and the symbol column become their current elements placed by their
// inner rectangle; the other columns' kinds are still named as left out.
TEST_F(LogsConvertTest, ColumnsOfAnOldFrameBecomeLogs)
{
    InstallLogsOldElementConversions();
    EXPECT_TRUE(HasOldElementConversion(KLOT_EDinCol));
    EXPECT_TRUE(HasOldElementConversion(KLOT_EAusbau));
    EXPECT_TRUE(HasOldElementConversion(KLOT_ESonder));
    QByteArray bytes = OldGraphicFile(15);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    document->LoadKolvexClassFromStream(&buffer);
    TKClass_SObjectFrame* frame = nullptr;
    for (qsizetype i = 0; i < document->GetGraphicObjects()->Count(); ++i)
        if (auto* candidate = ObjectAs<TKClass_SObjectFrame>(document->GetGraphicObjects()->Element(i)))
            frame = candidate;
    ASSERT_TRUE(frame);
    QStringList classes;
    for (qsizetype i = 0; i < frame->GroupObjects()->Count(); ++i)
        classes << frame->GroupObjects()->Element(i)->ClassName();
    EXPECT_EQ(classes, (QStringList{QStringLiteral("TKClass_DrawLog"), QStringLiteral("TKClass_DrawWell"),
                                    QStringLiteral("TKClass_DrawSymbolLog")}));
    auto* log = ObjectAs<TKClass_DrawLog>(frame->GroupObjects()->Element(0));
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->LogParams());
    const QString report = document->ExceptionStack.join(QLatin1Char('\n'));
    EXPECT_FALSE(report.contains(QStringLiteral("Borehole log")));
    EXPECT_FALSE(report.contains(QStringLiteral("Symbol log")));
    EXPECT_TRUE(report.contains(QStringLiteral("Samples")));
    EXPECT_TRUE(report.contains(QStringLiteral("Ground water")));
}

} // namespace
} // namespace TK_Logs_Convert_test
