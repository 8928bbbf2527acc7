// The archive documents of the picture element prepared by the project database of its frame: a
// linked photo is drawn fitted, an unreadable one gives the database's problem text.
#include "graphics/document/TK_DrawPicture.h"

#include "documents/TADCGraphicADCs.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace TK_DrawPicture_Database_test {
namespace {

using namespace FrameDatabase_fixture;

// Builds a graphic whose frame is bound to Db and holds one picture element that takes its data
// from archive documents. A test adds a document, calls Draw() and then reads the pixels or the
// problem left in GraphicADCs.
class DrawPictureDatabaseTest : public FrameDatabaseFixture {
protected:
    void SetUp() override
    {
        FrameDatabaseFixture::SetUp();
        // A failed assertion in the base SetUp only leaves that function, so the failure has to be
        // asked for here before Db is used.
        if (HasFatalFailure())
            return;
        Graphic = NewGraphic(false);
        TKClass_SObjectFrame* frame = AddSFrame(*Graphic);
        frame->DATA_SetDatabaseConnection(Db);
        Element = ObjectAs<TKClass_DrawPicture>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawPicture>()));
        ASSERT_NE(Element, nullptr);
        Element->SetElementRectangle(QRect(200, 200, 60, 40));
        Element->SetExtention();
        ASSERT_EQ(Element->INFO_GetDatabase(), Db);
        Source = Element->GetPicture()->PictureDataSource();
        Source->SetPictureType(gpt_adc);
    }
    void TearDown() override
    {
        // The frame in the graphic refers to Db, so the graphic goes before the base fixture takes
        // down what it set up.
        Graphic.reset();
        FrameDatabaseFixture::TearDown();
    }

    TADCObject& AddDocument(qint32 Id, const QString& Name, const QString& Type, const QString& File)
    {
        auto entry = std::make_unique<TADCObject>();
        entry->ADC_ID = Id;
        entry->ADC_NAME = Name;
        entry->ADC_TYPE = Type;
        entry->ADC_FILE = File;
        Element->GraphicADCs->ADCList.push_back(std::move(entry));
        // The move leaves entry empty, so the reference is taken from the list, which now owns the
        // document.
        return *Element->GraphicADCs->ADCList.back();
    }
    QImage Draw()
    {
        QImage image = DrawImage_fixture::WhiteImage(300, 300);
        QPainter painter(&image);
        TKolvexDC dc(painter);
        TKL_DrawOptions options;
        options.OutDest = KLDT_Screen;
        Element->CalcDraw(dc);
        Element->DrawToDevice(&dc, nullptr, options, TWO_System::CreatePage(300, 300));
        return image;
    }

    TKOwned<TKClass_Graphic> Graphic;
    TKClass_DrawPicture* Element = nullptr;
    TKClass_PictureDataSource* Source = nullptr;
};

TEST_F(DrawPictureDatabaseTest, LinkedPhotoIsPreparedAndDrawnFitted)
{
    // One plain colour stored without loss as BMP, so the drawn pixel can be compared exactly.
    QImage photo(8, 4, QImage::Format_RGB32);
    photo.fill(qRgb(0, 0, 255));
    const QString file = Folder.filePath(u"core.bmp"_s);
    ASSERT_TRUE(photo.save(file, "BMP"));
    TADCObject& document = AddDocument(5, u"Core"_s, u"BMP"_s, file);

    const QImage image = Draw();
    // The test selects no document; the one in the list becomes current in the course of Draw().
    ASSERT_EQ(Source->CurrentADCObject, &document);
    EXPECT_NE(dynamic_cast<const TADCImageData*>(document.ADC_PRDATA.get()), nullptr);
    EXPECT_EQ(Element->GraphicADCs->ActProblem, QString());
    // The point (230, 220) is the middle of the 60 by 40 rectangle at (200, 200), and (150, 150)
    // lies outside it.
    EXPECT_EQ(image.pixel(230, 220), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(150, 150), qRgb(255, 255, 255));
}

TEST_F(DrawPictureDatabaseTest, UnreadablePhotoGivesTheProblemOfTheDatabase)
{
    const QString file = Folder.filePath(u"broken.png"_s);
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists and can be opened, so the failure comes from its content. Closing it writes
    // the text out before Draw() reads the file.
    broken.write("not a picture");
    broken.close();
    AddDocument(78, u"broken"_s, u"PNG"_s, file);

    Draw();
    EXPECT_EQ(Element->GraphicADCs->ActProblemMsgID, 2859);
    // The text carries the name and the ID of the document added above; comparing only its start
    // leaves room for further details.
    EXPECT_TRUE(Element->GraphicADCs->ActProblem.startsWith(
        u"The document data 'broken' with the ID-number: 78 could not be loaded."_s))
        << Element->GraphicADCs->ActProblem.toStdString();
}

} // namespace
} // namespace TK_DrawPicture_Database_test
