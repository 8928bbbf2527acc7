/*
 * Prepares each test of the report editor frames with a graphic document and a sample measurement
 * description that is installed system-wide. The constructor hands the class registration to the
 * base fixture, and StartFrames brings up the three groups of frames. SetUp keeps the description
 * it replaces, and TearDown puts that one back before the sample is destroyed. NewReport adds
 * report elements to the document, while Click and Type operate the widgets of a frame.
 */
#include "tests/reports/frames/editors/ReportEditorFrames_fixture.h"

#include "config/ClassIDRegistry.h"
#include "graphics/charts/frames/GraphicsChartsFrames.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/ReportsStart.h"
#include "reports/TK_DrawReport.h"
#include "reports/frames/ReportsFramesStart.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace ReportEditorFrames_fixture_impl {
namespace {

void registerClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterQueriesObjectClasses();
    RegisterMeasurementsModelClasses();
    RegisterReportsGridClasses();
    RegisterReportsKindsClasses();
    RegisterReportsClasses();
}

} // namespace
} // namespace ReportEditorFrames_fixture_impl

ReportEditorFramesFixture::ReportEditorFramesFixture()
    : GraphicsFramesFixture(&ReportEditorFrames_fixture_impl::registerClasses)
{
}

void ReportEditorFramesFixture::StartFrames()
{
    StartGraphicsDocumentFrames();
    StartGraphicsChartsFrames();
    RegisterReportsFrames();
}

void ReportEditorFramesFixture::SetUp()
{
    GraphicsFramesFixture::SetUp();
    Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    Description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FillSampleDescription(*Description);
    // FindDataType's result is used unchecked, so the sample description must contain L01.
    Description->DATATYPE_ROOT_FindDataType(u"L01"_s)->GetCompareLists()->AddGroup(u"Empty"_s);
    Previous = InstallKolvexSystemMeasurementDescription(Description.get());
}

void ReportEditorFramesFixture::TearDown()
{
    // Detaches the handler from its object and lets pending events run while the document still
    // exists.
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
    Document.reset();
    // Has to come before the reset below, or the system-wide pointer would refer to a destroyed
    // description.
    InstallKolvexSystemMeasurementDescription(Previous);
    Description.reset();
    GraphicsFramesFixture::TearDown();
}

TKClass_DrawReport* ReportEditorFramesFixture::NewReport(bool InMultiObjectFrame)
{
    TKClass_GraphicObjects* objects = Document->GetGraphicObjects();
    if (InMultiObjectFrame) {
        auto* frame = ObjectAs<TKClass_MObjectFrame>(objects->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
        EXPECT_NE(frame, nullptr);
        // From here on the report goes into the frame's own collection instead of the document's.
        objects = frame->GroupObjects();
    }
    auto* report = ObjectAs<TKClass_DrawReport>(objects->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
    EXPECT_NE(report, nullptr);
    return report;
}

void ReportEditorFramesFixture::Click(QAbstractButton* button)
{
    // QTest clicks the centre by default, but a check box or radio button reacts only over its
    // indicator and label, which need not reach the middle of a wide widget.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void ReportEditorFramesFixture::Type(QLineEdit* edit, const QString& text)
{
    // insert() replaces the selection and applies the edit's validator; with everything selected,
    // the whole old text goes.
    edit->selectAll();
    edit->insert(text);
}
