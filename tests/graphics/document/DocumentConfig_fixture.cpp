#include "tests/graphics/document/DocumentConfig_fixture.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"

TK_Kolvex* TKStandIn_GraphicDocument::QView_GetQVClassHandler(TK_Kolvex* QVSetting)
{
    AskedFor = QVSetting;
    return Handler;
}

TADC_EGISMapInfo* TKStandIn_Element::EGIS_GetMapInfo()
{
    // Only tested against none, never read.
    static char mark = 0;
    return ShowsMap ? reinterpret_cast<TADC_EGISMapInfo*>(&mark) : nullptr;
}

qint32 TKStandIn_QVCCoordinates::GetPortalParameterInfo(TStringList* Descriptions) const
{
    // The count is returned even without a list, so a caller may pass null just to learn the
    // number of parameters.
    if (Descriptions) {
        Descriptions->Add(QStringLiteral("X (Numeric)"));
        Descriptions->Add(QStringLiteral("Y (Numeric)"));
    }
    return 2;
}

void TKStandIn_QVCCoordinates::AssignPortalParams(const TStringList& Values)
{
    // One entry per call: the values 10 and 20 are recorded as "10|20".
    Assigned.append(Values.ToQStringList().join(u'|'));
}

void TKStandIn_QVCCoordinates::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars&)
{
    ++VariableCalls;
}

void DocumentConfigFixture::RegisterClasses()
{
    GraphicsDocumentFixture::RegisterClasses();
    RegisterModelClass<TKStandIn_TimeLineAxis>(TimeLineAxisClassID);
    RegisterModelClass<TKStandIn_QVCCoordinates>(QVCCoordinatesTestClassID);
    RegisterModelClass<TKStandIn_QVCOffset>(QVCOffsetTestClassID);
    RegisterModelClass<TKStandIn_NoSetting>(NoSettingTestClassID);
}

void DocumentConfigFixture::TearDown()
{
    // The objects are released while the base fixture is still set up, since its teardown follows.
    FObjects.clear();
    GraphicsDocumentFixture::TearDown();
}

QString DocumentConfigFixture::TreeShape(TK_Kolvex& Object)
{
    RecordingTreeViewHandler handler;
    Object.SetTreeViewUI_Handler(&handler);
    Object.TreeViewUI_AddRootClassTree();
    const QString shape = handler.Shape();
    // The handler is a local variable, so the object must drop its pointer to it before this
    // method returns. The shape is taken beforehand.
    Object.TreeViewUI_ClearConnection();
    return shape;
}
