// The preview document of the object data editor: installed by the frames' start, it loads a
// layout and runs the editor's layout calculation.
#include "graphics/document/frames/TKolvexLayerPreviewDocument.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "layers/editor/BaseEdit_DataseqCalc.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "measurements/TK_DataseqCalculation.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TKolvexLayerPreviewDocument_test {
namespace {

// Handed by address to StartTestMessages in SetUp, so it has to stay a plain function without
// parameters.
void RegisterPreviewTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueryPartClasses();
    RegisterKolvexObjectClasses();
}

class LayerPreviewDocumentTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown; messages and the frame registry are
        // released in the reverse order of their start.
        TKolvexUiTest::SetUp();
        StartTestMessages(&RegisterPreviewTestClasses);
        InitFrameClassRegistry();
        // Installing an empty factory returns the one that was in place. Each test therefore
        // starts with no factory, whatever ran before it in the same process, and TearDown puts
        // the old one back.
        Previous = InstallKolvexLayerPreviewFactory({});
        // The assertion stands last because TearDown runs even when SetUp fails; Previous and the
        // registries are set by then.
        ASSERT_TRUE(Folder.isValid());
    }
    void TearDown() override
    {
        InstallKolvexLayerPreviewFactory(Previous);
        FreeFrameClassRegistry();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    // A layout of one single-object frame on a page of the size.
    QString SaveLayout(qint32 Width, qint32 Height)
    {
        // The layout is built in memory and written below the temporary folder, which is removed
        // together with the fixture. The caller gets the path alone; the layout itself is freed on
        // return.
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->GetGraphicPage()->PageParams()->SetPageSizeX(Width);
        layout->GetGraphicPage()->PageParams()->SetPageSizeY(Height);
        layout->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>());
        // Set before saving, since the calculation test expects IsLayout on the document it loads
        // back from the file.
        layout->SetIsLayout(true);
        const QString path = Folder.filePath(u"series.KLO"_s);
        layout->SaveToFile(path);
        return path;
    }

    TKolvexLayerPreviewFactory Previous;
    QTemporaryDir Folder;
};

TEST_F(LayerPreviewDocumentTest, StartInstallsTheFactory)
{
    // With the empty factory of SetUp, creation answers null instead of throwing.
    EXPECT_EQ(CreateKolvexLayerPreviewDocument(), nullptr);
    StartGraphicsDocumentFrames();
    std::unique_ptr<IKolvexLayerPreviewDocument> document = CreateKolvexLayerPreviewDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_NE(dynamic_cast<TKolvexLayerPreviewDocument*>(document.get()), nullptr);
    // Each call gives a document of its own.
    EXPECT_NE(CreateKolvexLayerPreviewDocument().get(), document.get());
}

TEST_F(LayerPreviewDocumentTest, LayoutCalculationRunsThroughTheInstalledDocument)
{
    StartGraphicsDocumentFrames();
    const QString path = SaveLayout(1500, 1000);
    TKOwned<TKClass_DataseqCalculation> calculation = TK_Kolvex::CreateRoot<TKClass_DataseqCalculation>();
    calculation->SetCalculation(path);
    calculation->SetCalculationType(tdsct_layout);
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // The layout has no chart: nothing is calculated, and nothing raises 10417.
    EXPECT_NO_THROW(DataSeq_RunCalculation(*calculation, nullptr, *object));

    TKolvexLayerPreviewDocument document;
    document.LoadFromFileExt(path);
    EXPECT_EQ(document.PageSize(), QSizeF(1500, 1000));
    EXPECT_TRUE(document.Graphic()->IsLayout());
    // The image has the 3:2 ratio of the 1500 x 1000 page, at a tenth of its numbers, so the page
    // can fill the target without distortion.
    QImage image(150, 100, QImage::Format_RGB32);
    image.fill(Qt::gray);
    {
        QPainter painter(&image);
        document.StretchDraw(painter, QRectF(0, 0, 150, 100));
    }
    document.DataSeq_CalculateSeries(nullptr, object.get());
    EXPECT_NE(object.get(), nullptr);

    // A missing file names the file, not the missing graphics.
    calculation->SetCalculation(Folder.filePath(u"missing.KLO"_s));
    // A try block rather than EXPECT_THROW, because the text of the error is examined. ADD_FAILURE
    // is reached when the call returns normally.
    try {
        DataSeq_RunCalculation(*calculation, nullptr, *object);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        // Comparing the first 20 characters still recognises message 10417 if its end differs. An
        // empty text would be contained in any message and fail here, so the check needs the
        // message texts started in SetUp.
        EXPECT_FALSE(error.Message().contains(MessageText(10417).left(20))) << error.Message().toStdString();
        EXPECT_TRUE(error.Message().contains(u"missing.KLO"_s)) << error.Message().toStdString();
    }
}

} // namespace
} // namespace TKolvexLayerPreviewDocument_test
