// Copying and pasting elements through the clipboard, also between documents, and pasting the
// pictures other programs offer.
#include "graphics/document/TK_Graphic.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_StreamClipboard.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_Graphic_Clipboard_test {
namespace {

// Plays the picture element until its own class is registered: the placement and the picture.
class TKClass_StandInPictureElement : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_StandInPictureElement, TKClass_GraphicElementar)
protected:
    TKClass_StandInPictureElement() = default;
    void InitProperties() override
    {
        TKClass_GraphicElementar::InitProperties();
        InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), 1, 1);
        InitKolvexClass(ClassOf<TKClass_Picture>(), 2, 2);
    }
};

class GraphicClipboardTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        if (!GetKolvexClass(DrawPictureClassID))
            RegisterModelClass<TKClass_StandInPictureElement>(DrawPictureClassID);
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        RegisterModelClipboardFormats();
        Graphic = NewDocument();
    }
    void TearDown() override
    {
        Graphic.reset();
        GraphicGroupFixture::TearDown();
    }
    static TKOwned<TKClass_Graphic> NewDocument()
    {
        TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        graphic->GetGraphicLayers()->SetActLayer(1);
        graphic->InitialisizeBackSteps();
        return graphic;
    }
    TKClass_TestElement* Add(TKClass_Graphic& graphic, const QString& name, qint32 x, qint32 y)
    {
        TKClass_TestElement* element = AddElement(*graphic.GetGraphicObjects(), x, y, 50, 50, 1);
        element->Basic()->SetElementName(name);
        return element;
    }
    static TKClass_GraphicElementar* At(TKClass_Graphic& graphic, qsizetype index)
    {
        return graphic.GetGraphicObjects()->Element(index);
    }
    static QString LastStep(const TKClass_Graphic& graphic)
    {
        const TKLO_BackSteps* steps = graphic.BackSteps();
        const TKLO_BackStep* step = steps ? steps->Step(steps->Count() - 1) : nullptr;
        return step ? step->StepName : QString();
    }
    // Another program's offer.
    void Offer(const QString& mime, const QByteArray& bytes)
    {
        auto* data = new QMimeData;
        data->setData(mime, bytes);
        Clipboard.SetMimeData(data);
    }

    TKMemoryClipboard Clipboard;
    TKClipboardBackendScope Scope{&Clipboard};
    TKOwned<TKClass_Graphic> Graphic;
    // Seven pixels of this world are 21 units.
    TWO_System World{0, 2970, 2100, 0, 0, 990, 700, 0, false, FitType::UnFit};
};

TEST_F(GraphicClipboardTest, PastedCopiesAreShiftedFromTheCopiedPositions)
{
    TKClass_TestElement* a = Add(*Graphic, u"A"_s, 100, 200);
    TKClass_TestElement* fixed = Add(*Graphic, u"F"_s, 500, 600);
    Add(*Graphic, u"N"_s, 900, 900);
    fixed->AddStyle(TKClass_GraphicBasic::gsb_Fixed);
    a->SetSelectionFlag(true);
    fixed->SetSelectionFlag(true);
    Graphic->IsBadGraph = false;
    Graphic->IntCopyToClipboard(true, false, false);
    EXPECT_TRUE(Graphic->IsBadGraph);
    ASSERT_TRUE(ClipboardHasFormat(RegisterClipboardFormat(u"CFKolvexGraph"_s)));
    EXPECT_TRUE(Clipboard.MimeData()->hasFormat(u"application/x-kolvex-graph"_s));

    Graphic->IsBadGraph = false;
    ASSERT_TRUE(Graphic->PasteFromClipboard(nullptr, World));
    ASSERT_TRUE(Graphic->PasteFromClipboard(nullptr, World));
    ASSERT_EQ(Graphic->GetGraphicObjects()->Count(), 7);
    for (qsizetype copy : {3, 5}) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(At(*Graphic, copy)->Basic()->ElementName(), u"A"_s);
        EXPECT_EQ(At(*Graphic, copy)->Basic()->XPos(), 121);
        EXPECT_EQ(At(*Graphic, copy)->Basic()->YPos(), 221);
        // The fixed element stays where it was copied.
        EXPECT_EQ(At(*Graphic, copy + 1)->Basic()->ElementName(), u"F"_s);
        EXPECT_EQ(At(*Graphic, copy + 1)->Basic()->XPos(), 500);
        EXPECT_EQ(At(*Graphic, copy + 1)->Basic()->YPos(), 600);
    }
    // The pasted elements keep their selection; the others were deselected.
    EXPECT_FALSE(a->Basic()->Selected());
    EXPECT_TRUE(At(*Graphic, 5)->Basic()->Selected());
    EXPECT_EQ(Graphic->K4_CountSelected, 2);
    EXPECT_TRUE(Graphic->IsBadGraph);
    EXPECT_EQ(LastStep(*Graphic), MessageText(1527));
    EXPECT_EQ(At(*Graphic, 6)->SortID, 7);
}

TEST_F(GraphicClipboardTest, CopyAllAndPasteIntoAnotherDocumentOnItsActiveLayer)
{
    Add(*Graphic, u"A"_s, 100, 200);
    Add(*Graphic, u"B"_s, 300, 200);
    Graphic->IntCopyToClipboard(true, false, true);
    TKOwned<TKClass_Graphic> other = NewDocument();
    const quint8 second = other->GetGraphicLayers()->Layers()->AddNewLayer(u"Second"_s)->Number();
    other->GetGraphicLayers()->SetActLayer(second);
    ASSERT_TRUE(other->PasteFromClipboard(nullptr, World));
    ASSERT_EQ(other->GetGraphicObjects()->Count(), 2);
    EXPECT_EQ(At(*other, 1)->Basic()->ElementName(), u"B"_s);
    EXPECT_EQ(At(*other, 0)->Basic()->Layer(), second);
    EXPECT_EQ(At(*other, 1)->Basic()->Layer(), second);
    // Without the elements flag nothing is copied: the clipboard is emptied.
    Graphic->IntCopyToClipboard(false, false, true);
    EXPECT_FALSE(ClipboardHasFormat(RegisterClipboardFormat(u"CFKolvexGraph"_s)));
}

TEST_F(GraphicClipboardTest, PicturesOfOtherProgramsBecomePictureElements)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    const QByteArray emf = QByteArray("\x01\x00\x00\x00 metafile bytes", 20);
    struct Case {
        QString Mime;
        QByteArray Bytes;
        TGraphPictureType Type;
        TKolvexImageFormat SubType;
    };
    const Case cases[] = {
        {u"image/x-emf"_s, emf, gpt_wmf, kifmt_unknown},
        {u"image/wmf"_s, emf, gpt_wmf, kifmt_unknown},
        {u"image/png"_s, png, gpt_mcm, kifmt_png},
    };
    TKClass_TestElement* a = Add(*Graphic, u"A"_s, 100, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mime.toStdString());
        a->SetSelectionFlag(true);
        Offer(c.Mime, c.Bytes);
        ASSERT_TRUE(Graphic->PasteFromClipboard(nullptr, World));
        TKClass_GraphicElementar* element = At(*Graphic, Graphic->GetGraphicObjects()->Count() - 1);
        EXPECT_EQ(element->ClassType(), GetKolvexClass(DrawPictureClassID));
        EXPECT_EQ(element->Basic()->XPos(), 0);
        EXPECT_EQ(element->Basic()->XWide(), 1000);
        EXPECT_EQ(element->Basic()->YWide(), 1000);
        EXPECT_EQ(element->Basic()->Layer(), 1);
        const TKClass_PictureDataSource* source = element->GetObjectAs<TKClass_Picture>(2)->PictureDataSource();
        EXPECT_EQ(source->PictureType(), c.Type);
        EXPECT_EQ(source->PictureSubType(), c.SubType);
        EXPECT_EQ(source->PictureData()->Bytes(), c.Bytes);
        EXPECT_EQ(Graphic->K4_SelectedElement, element);
        EXPECT_EQ(Graphic->K4_CountSelected, 1);
        EXPECT_FALSE(a->Basic()->Selected());
        EXPECT_EQ(LastStep(*Graphic), MessageText(1527));
    }

    // SVG is drawn into a raster picture.
    Offer(u"image/svg+xml"_s,
          "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><rect width='20' height='10'/></svg>");
    ASSERT_TRUE(Graphic->PasteFromClipboard(nullptr, World));
    const TKClass_PictureDataSource* svg =
        At(*Graphic, Graphic->GetGraphicObjects()->Count() - 1)->GetObjectAs<TKClass_Picture>(2)->PictureDataSource();
    EXPECT_EQ(svg->PictureType(), gpt_mcm);
    EXPECT_EQ(QImage::fromData(svg->PictureData()->Bytes(), "PNG").size(), QSize(20, 10));

    // Nothing usable: nothing pasted and no undo step.
    const qint32 steps = Graphic->GetBackStepCount();
    const qsizetype count = Graphic->GetGraphicObjects()->Count();
    Offer(u"text/plain"_s, "text");
    EXPECT_FALSE(Graphic->PasteFromClipboard(nullptr, World));
    EXPECT_EQ(Graphic->GetGraphicObjects()->Count(), count);
    EXPECT_EQ(Graphic->GetBackStepCount(), steps);
}

TEST_F(GraphicClipboardTest, MalformedElementDataLeavesTheDocumentAsItWas)
{
    TKClass_TestElement* a = Add(*Graphic, u"A"_s, 100, 200);
    a->SetSelectionFlag(true);
    Graphic->IntCopyToClipboard(true, false, false);
    const QByteArray good = Clipboard.MimeData()->data(u"application/x-kolvex-graph"_s);
    ASSERT_GT(good.size(), 8);
    const qint32 steps = Graphic->GetBackStepCount();
    for (const QByteArray& bad : {good.left(good.size() / 2), QByteArray("\x07garbage"), QByteArray(64, '\xff')}) {
        Offer(u"application/x-kolvex-graph"_s, bad);
        EXPECT_THROW(Graphic->PasteFromClipboard(nullptr, World), std::exception);
        EXPECT_EQ(Graphic->GetGraphicObjects()->Count(), 1);
        EXPECT_TRUE(a->Basic()->Selected());
        EXPECT_EQ(Graphic->GetBackStepCount(), steps);
    }
}

} // namespace
} // namespace TK_Graphic_Clipboard_test
