/*
 * Builds the small object trees used by the log tests. Each InitProperties override gives its
 * class the children it holds under fixed indexes, and RegisterClasses makes two of the three
 * classes known by id on top of the document fixture's classes. TreeShape has an object build its
 * tree view into a recorder and returns the result as text.
 */
#include "tests/graphics/logs/GraphicsLogs_fixture.h"

#include "config/KolvexPendraActions.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_Log.h"
#include "queries/layer/QueriesLayerStart.h"

void TKClass_TestLogHolder::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ScaleParams>(), 1);
    InitKolvexClass(ClassOf<TKClass_Log>(), 2);
}

void TKClass_TestLogDocument::InitProperties()
{
    TKClass_Graphic::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ScaleParams>(), ObjScaleParams);
    InitKolvexClass(ClassOf<TKClass_Log>(), ObjLog);
}

void TKClass_TestLogStream::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), 1))
        SetPVString(1, QStringLiteral("stale"));
    InitKolvexClass(ClassOf<TKClass_LogText>(), TKClass_Log::ObjLogText);
}

void GraphicsLogsFixture::RegisterClasses()
{
    GraphicsDocumentFixture::RegisterClasses();
    RegisterQueriesLayerClasses();
    RegisterGraphicsLogsClasses();
    RegisterModelClass<TKClass_TestLogHolder>(TestLogHolderClassID);
    RegisterModelClass<TKClass_TestLogStream>(TestLogStreamClassID);
}

QString GraphicsLogsFixture::TreeShape(TK_Kolvex& Object)
{
    RecordingTreeViewHandler handler;
    Object.SetTreeViewUI_Handler(&handler);
    Object.TreeViewUI_AddRootClassTree();
    const QString shape = handler.Shape();
    // The handler lives on this function's stack, so the object is disconnected from it before the
    // return.
    Object.TreeViewUI_ClearConnection();
    return shape;
}
