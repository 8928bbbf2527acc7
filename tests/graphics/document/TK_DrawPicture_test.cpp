/*
 * Checks a picture element by loading, drawing and storing it, then comparing pixels, message
 * texts and run-time state. The fixture builds a graphic tree whose root owns the element, and the
 * tests reach the element's picture data through a raw pointer into that tree. A picture comes
 * either from the data source itself or from an entry of the element's document list, which the
 * active page selects. Preparation turns that choice into a picture or a problem text, and drawing
 * then shows the picture or a coloured frame.
 */
#include "graphics/document/TK_DrawPicture.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "documents/TADCGraphicADCs.h"
#include "documents/TADCObject.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Picture_fixture.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace TK_DrawPicture_test {
namespace {

// The error-frame colours as pixels.
constexpr QRgb kBluePixel = 0xFF0000FF;
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kMagentaPixel = 0xFFFF00FF;

// RGB32 keeps the alpha byte at 0xFF, so a pixel filled here equals the 0xFFrrggbb constants above
// without masking.
QImage FilledImage(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Graphic owns the whole tree; Element and Source only point into it and dangle once TearDown has
// reset Graphic. A test that hands the tree a pointer to one of its own locals must take it back
// before it returns, because the tree outlives the test body.
class DrawPictureTest : public GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // ScaleToPage and ScaleToPortalResolution are checked against this page size, so the
        // numbers expected there change with it.
        Graphic->GetGraphicPage()->PageParams()->SetPageSizeX(2100);
        Graphic->GetGraphicPage()->PageParams()->SetPageSizeY(2970);
        Element = ObjectAs<TKClass_DrawPicture>(
            Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawPicture>()));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use Element
        // without checking it again.
        ASSERT_NE(Element, nullptr);
        // The size fixes the expected pixels further down. A 20 x 10 picture grows by min(60 / 20,
        // 40 / 10) = 3 to 60 x 30 and is centred in the height: 10 + (40 - 30) / 2 = 15.
        Element->SetElementRectangle(QRect(10, 10, 60, 40));
        Element->SetExtention();
        Source = Element->GetPicture()->PictureDataSource();
    }
    void TearDown() override
    {
        // The tree goes first and the base fixture last, the reverse of the order in SetUp.
        Graphic.reset();
        GraphicFixture::TearDown();
    }

    // Returns the full path, so that a call can stand directly as the argument of a loader or of
    // AddEntry.
    QString Written(const QString& name, const QByteArray& bytes)
    {
        const QString path = FilePath(name);
        WriteFile(path, bytes);
        return path;
    }
    // The picture is 20 x 10; its 2:1 shape is what makes the fitted rectangles in the tests
    // differ from the element's own rectangle.
    QString PngFile(const QString& name, QColor color = Qt::red)
    {
        return Written(name, Picture_fixture::EncodedImage(FilledImage(20, 10, color), "png"));
    }
    // Sets nothing but the name, which the element reads according to the picture type: as a file
    // path for a raster picture, as the name of a list picture for gpt_Layoutlist. The list owns
    // the entry.
    void AddEntry(const QString& name)
    {
        auto entry = std::make_unique<TADCObject>();
        entry->ADC_NAME = name;
        Element->GraphicADCs->ADCList.push_back(std::move(entry));
    }
    // Pages count from 1, list entries from 0: page 1 belongs to ADCList[0].
    void SetPage(qint32 page) { Graphic->GetGraphicPage()->ActiveGraphPage = page; }
    QString Problem() const { return Element->GraphicADCs->ActProblem; }
    // The element drawn on a 1:1 page world into a white image (80 x 60 unless given).
    QImage Draw(TKL_DestType destination = KLDT_Screen, bool noDataOther = false, QSize size = QSize(80, 60))
    {
        // On a white ground each pixel of another colour counts as ink, which is what InkBounds
        // and CountPixels rely on.
        QImage image = DrawImage_fixture::WhiteImage(size.width(), size.height());
        QPainter painter(&image);
        TKolvexDC dc(painter);
        TKL_DrawOptions options;
        options.OutDest = destination;
        options.NoDataOther = noDataOther;
        // The page has as many units as the image has pixels, so element coordinates can be read
        // as pixel coordinates in the expectations. No export group is passed, only the device.
        Element->DrawToDevice(&dc, nullptr, options, TWO_System::CreatePage(size.width(), size.height()));
        return image;
    }

    // Owner of the tree that the two raw pointers below lead into.
    TKOwned<TKClass_Graphic> Graphic;
    TKClass_DrawPicture* Element = nullptr;
    TKClass_PictureDataSource* Source = nullptr;
};

TEST_F(DrawPictureTest, ClassFactsAndStoredPicture)
{
    // Creation through the class ID must yield the same class as the direct creation in SetUp;
    // otherwise a stored element would come back as something else.
    TKOwned<TK_Kolvex> made = CreateClassByID(DrawPictureClassID);
    ASSERT_NE(ObjectAs<TKClass_DrawPicture>(made.get()), nullptr);
    EXPECT_EQ(Element->Basic()->Ident(), KLOT_Picture);
    EXPECT_EQ(Element->ClassImageIndex(), 47);
    EXPECT_EQ(Element->UserClassName(), QStringLiteral("Image"));
    EXPECT_EQ(Element->GetObjName(), QStringLiteral("Image"));
    Element->Basic()->SetElementName(QStringLiteral("Site photo"));
    // The element name replaces the general class name as soon as it is set; before that both name
    // methods give "Image".
    EXPECT_EQ(Element->UserClassName(), QStringLiteral("Site photo"));
    EXPECT_EQ(Element->TreeViewUI_DefaultClass(), Source);
    EXPECT_TRUE(Element->GraphicADCs);
    EXPECT_TRUE(Element->GraphicADCs->ADCList.empty());
    EXPECT_FALSE(Element->KLLinkParams);

    // The stored bytes come back unchanged; the run-time state does not travel.
    const QByteArray png = Picture_fixture::EncodedImage(FilledImage(20, 10, Qt::red), "png");
    Source->NewPictureFromFile(Written(QStringLiteral("p.png"), png));
    // This entry is there to be lost: the copy's empty list at the end shows that the document
    // list is not written to the stream.
    AddEntry(QStringLiteral("x"));
    TKOwned<TK_Kolvex> loaded = RoundTrip(*Element);
    auto* copy = ObjectAs<TKClass_DrawPicture>(loaded.get());
    ASSERT_NE(copy, nullptr);
    const TKClass_PictureDataSource* source = copy->GetPicture()->PictureDataSource();
    EXPECT_EQ(source->PictureType(), gpt_mcm);
    EXPECT_EQ(source->PictureSubType(), kifmt_png);
    // Comparing with the encoded file, not with pixels, shows that the picture is neither decoded
    // and encoded again nor shortened on its way.
    EXPECT_EQ(source->PictureData()->Bytes(), png);
    EXPECT_EQ(copy->Basic()->ElementName(), QStringLiteral("Site photo"));
    EXPECT_TRUE(copy->GraphicADCs->ADCList.empty());
}

// The entry of the page: page n shows entry n; a single entry with ShowSingleDocOnEveryPage
// shows on every page; pages beyond the list give 1029 and forget the last file.
TEST_F(DrawPictureTest, DocumentListEntryOfThePage)
{
    // The wording is checked once here; the rows then compare with the looked-up text.
    const QString tooFew = GetResMessage(1029);
    EXPECT_EQ(tooFew, QStringLiteral("For the current page no document is available, because the amount of existing "
                                     "documents is too small."));
    // Page n takes entry n - 1, so {3, true, 2, 1} shows files[1]. The single flag matters only
    // with exactly one entry: {1, true, 5, 0} still shows it on page 5, while {2, true, 3, -1}
    // fails as it would without the flag. Page 0 has no entry either.
    const struct {
        int Entries;
        bool Single;
        qint32 Page;
        int Shown;  // -1 none
    } rows[] = {
        {3, false, 1, 0}, {3, false, 3, 2}, {3, false, 4, -1}, {3, false, 0, -1}, {3, true, 2, 1},
        {1, true, 1, 0},  {1, true, 5, 0},  {1, false, 1, 0},  {1, false, 2, -1}, {2, true, 3, -1},
    };
    const QString files[] = {PngFile(QStringLiteral("a.png")), PngFile(QStringLiteral("b.png")),
                             PngFile(QStringLiteral("c.png"))};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Entries << " entries, single " << row.Single << ", page " << row.Page);
        // The rows share one element, so list, last file and picture are set back before each row;
        // otherwise a picture from the row before could satisfy the checks.
        Element->GraphicADCs->Clear();
        // A value that no row loads: finding the name empty afterwards proves that it was cleared
        // and not merely never set.
        Element->GraphicADCs->LastLoadedFile = QStringLiteral("previous");
        Source->ClearPicture();
        for (int i = 0; i < row.Entries; ++i)
            AddEntry(files[i]);
        Source->SetShowSingleDocOnEveryPage(row.Single);
        SetPage(row.Page);
        // Runs the preparation alone, without a device, so the results below do not depend on
        // drawing.
        Element->PreparePictureElement();
        if (row.Shown < 0) {
            EXPECT_EQ(Problem(), tooFew);
            EXPECT_TRUE(Element->GraphicADCs->LastLoadedFile.isEmpty());
            // The type stays as ClearPicture left it, because without an entry no file is loaded.
            EXPECT_EQ(Source->PictureType(), gpt_empty);
        } else {
            EXPECT_EQ(Problem(), QString());
            EXPECT_EQ(Element->GraphicADCs->LastLoadedFile, files[row.Shown]);
            EXPECT_EQ(Source->PictureType(), gpt_mcm);
            EXPECT_TRUE(Source->GetMCMImage());
        }
    }
}

// Drawing the same page again does not load the file again: with the file gone the picture
// still draws; another page loads its own file.
TEST_F(DrawPictureTest, TheSamePageLoadsItsFileOnce)
{
    // Different colours let the pixels tell which of the two files was drawn.
    const QString first = PngFile(QStringLiteral("first.png"), Qt::red);
    const QString second = PngFile(QStringLiteral("second.png"), Qt::green);
    AddEntry(first);
    AddEntry(second);
    SetPage(1);
    QImage image = Draw();
    EXPECT_TRUE(Element->LastDrawOK);
    EXPECT_GT(DrawImage_fixture::CountPixels(image, kRedPixel), 0);
    // If the file could not be removed, the second drawing would prove nothing, hence the fatal
    // check.
    ASSERT_TRUE(QFile::remove(first));
    image = Draw();
    EXPECT_TRUE(Element->LastDrawOK);
    // Another attempt to load would leave a problem text here, since the file no longer exists.
    EXPECT_EQ(Problem(), QString());
    EXPECT_GT(DrawImage_fixture::CountPixels(image, kRedPixel), 0);

    // The new page selects the other entry, whose name differs from LastLoadedFile, and so its
    // file is loaded in place of the kept picture.
    SetPage(2);
    image = Draw();
    EXPECT_TRUE(Element->LastDrawOK);
    EXPECT_EQ(Element->GraphicADCs->LastLoadedFile, second);
    EXPECT_EQ(DrawImage_fixture::CountPixels(image, kRedPixel), 0);
    EXPECT_GT(DrawImage_fixture::CountPixels(image, 0xFF00FF00), 0);
}

// A name found only with the extension in another case is stored as its kind.
TEST_F(DrawPictureTest, FilesAreFoundWhateverTheirExtensionCase)
{
    const QByteArray wmf = Picture_fixture::FilledWMF(200, 100, 0x0000FF);
    Written(QStringLiteral("plan.WMF"), wmf);
    // The name is given without extension; the loader has to find plan.WMF by trying extensions,
    // and the one it finds decides the picture type.
    Element->CheckLoadGraphDisplayFile(FilePath(QStringLiteral("plan")));
    EXPECT_EQ(Problem(), QString());
    EXPECT_EQ(Source->PictureType(), gpt_wmf);
    EXPECT_EQ(Source->PictureData()->Bytes(), wmf);
    // Loading also prepares the metafile, so the drawing data exists before anything is drawn.
    EXPECT_TRUE(Source->CurrentPRDATA);
    // An empty name changes nothing.
    Element->CheckLoadGraphDisplayFile(QString());
    EXPECT_EQ(Source->PictureType(), gpt_wmf);
    // A raster picture with its extension in lower case.
    const QString png = PngFile(QStringLiteral("photo.png"));
    // Loads over the metafile still held from above, so type, subtype and bytes must all be
    // replaced together.
    Element->CheckLoadGraphDisplayFile(FilePath(QStringLiteral("photo")));
    EXPECT_EQ(Problem(), QString());
    EXPECT_EQ(Source->PictureType(), gpt_mcm);
    EXPECT_EQ(Source->PictureSubType(), kifmt_png);
    EXPECT_EQ(Source->PictureData()->Bytes(), ReadFile(png));
}

// The problem texts and the problem information they give.
TEST_F(DrawPictureTest, ProblemTexts)
{
    TKL_ProblemInfo info;
    // No problem text is set yet, so the information carries the message number 1180 and not a
    // text.
    Element->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1180);

    const QString missing = FilePath(QStringLiteral("missing"));
    Element->CheckLoadGraphDisplayFile(missing);
    EXPECT_EQ(Problem(), GetResMessageFmt(2951, {missing}));
    EXPECT_TRUE(Problem().contains(missing));
    Element->GetProblemInfo(info);
    // With a text in ActProblem the number is 1 and the text itself travels in TheProblemStr,
    // together with the number of the advice in TheLoesung.
    EXPECT_EQ(info.TheProblem, 1);
    EXPECT_EQ(info.TheProblemStr, Problem());
    EXPECT_EQ(info.TheLoesung, 3164);
    EXPECT_EQ(GetResMessage(3164), QStringLiteral("Check the selection in the property data source"));

    // A truncated picture is found but cannot be opened; the stored picture stays empty.
    const QByteArray png = Picture_fixture::EncodedImage(FilledImage(20, 10, Qt::red), "png");
    // Half of the bytes keeps the beginning of the PNG, so the file exists and is found, but its
    // picture data ends too early to be decoded.
    const QString broken = Written(QStringLiteral("broken.png"), png.left(png.size() / 2));
    // Clears the text about the missing file, so that what is read next can only come from the
    // following call.
    Element->GraphicADCs->ActProblem.clear();
    Element->CheckLoadGraphDisplayFile(FilePath(QStringLiteral("broken")));
    // The message names the path with the extension that was found, although the call gave the
    // name without it.
    EXPECT_EQ(Problem(), GetResMessageFmt(2816, {broken}));
    EXPECT_EQ(Source->PictureType(), gpt_empty);

    // A layout-list picture that the list does not hold.
    Source->SetPictureType(gpt_Layoutlist);
    // For this type the data source name is the key into the layout list. This test attaches no
    // list, so the lookup fails and the message quotes the name.
    Source->SetDataSourceName(QStringLiteral("Logo"));
    Element->PreparePictureElement();
    EXPECT_EQ(Problem(), GetResMessageFmt(2953, {QStringLiteral("Logo")}));
}

// Stored bytes that cannot be decoded keep their kind and bytes; the element shows 2816 and
// its red frame.
TEST_F(DrawPictureTest, UndecodableStoredPictureKeepsItsBytes)
{
    const QByteArray png = Picture_fixture::EncodedImage(FilledImage(20, 10, Qt::red), "png");
    Source->NewPictureFromFile(Written(QStringLiteral("p.png"), png));
    // Replaces the bytes directly in the stream, past NewPictureFromFile, so the type and subtype
    // of the intact picture stay in place.
    Source->PictureData()->Clear();
    Source->PictureData()->write(png.left(png.size() / 2));
    // Drops what was prepared from the intact bytes and so forces the drawing to decode the
    // shortened ones.
    Source->ClearPRDATA();
    const QImage image = Draw();
    EXPECT_FALSE(Element->LastDrawOK);
    // Only the part of message 2816 before its first apostrophe is compared; the name that is
    // quoted after it is left open.
    EXPECT_TRUE(Problem().startsWith(GetResMessage(2816).section(QLatin1Char('\''), 0, 0))) << Problem().toStdString();
    EXPECT_EQ(Source->PictureType(), gpt_mcm);
    EXPECT_EQ(Source->PictureData()->Bytes(), png.left(png.size() / 2));
    // The picture was red as well, but as LastDrawOK is false this red belongs to the frame.
    EXPECT_GT(DrawImage_fixture::CountPixels(image, kRedPixel), 0);
}

// The error frame: blue for an empty picture without problem, magenta for class data without
// object, red otherwise; on paper only with NoDataOther.
TEST_F(DrawPictureTest, ErrorFrameColoursByKindAndDestination)
{
    // The first three rows are the same empty picture: framed on screen, left out on the printer,
    // and framed there again once NoDataOther is set. A row with Frame 0 expects none of the three
    // colours.
    const struct {
        TGraphPictureType Type;
        bool MissingFile;
        TKL_DestType Destination;
        bool NoDataOther;
        QRgb Frame;  // 0 none
    } rows[] = {
        {gpt_empty, false, KLDT_Screen, false, kBluePixel},
        {gpt_empty, false, KLDT_Printer, false, 0},
        {gpt_empty, false, KLDT_Printer, true, kBluePixel},
        {gpt_classdata, false, KLDT_Screen, false, kMagentaPixel},
        {gpt_adc, false, KLDT_Screen, false, kRedPixel},
        {gpt_mcm, true, KLDT_Screen, false, kRedPixel},
        {gpt_mcm, true, KLDT_Printer, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.Type) << " dest " << int(row.Destination));
        Element->GraphicADCs->Clear();
        // Must come before SetPictureType, because clearing sets the type back to gpt_empty.
        Source->ClearPicture();
        Source->SetPictureType(row.Type);
        if (row.MissingFile) {
            AddEntry(FilePath(QStringLiteral("nowhere.png")));
            // With this flag the one entry is used on any page, so the row does not depend on the
            // active page and gets as far as the missing file.
            Source->SetShowSingleDocOnEveryPage(true);
        }
        const QImage image = Draw(row.Destination, row.NoDataOther);
        EXPECT_FALSE(Element->LastDrawOK);
        // Each colour must be present exactly when it is the row's own, which also rules out a
        // second frame in another colour.
        for (const QRgb colour : {kBluePixel, kRedPixel, kMagentaPixel})
            EXPECT_EQ(DrawImage_fixture::CountPixels(image, colour) > 0, colour == row.Frame) << std::hex << colour;
        if (row.Frame) {
            // The rectangle spans 9 to 71 and 9 to 51, that is the element's edges 10 to 70 and 10
            // to 50 with one pixel to spare on each side for the pen.
            EXPECT_TRUE(QRect(9, 9, 63, 43).contains(DrawImage_fixture::InkBounds(image)));
        }
    }
}

// A picture that draws: fitted into the extent, no frame; into a DXF export it writes nothing.
TEST_F(DrawPictureTest, DrawsTheStoredPictureAndExportsNothing)
{
    Source->NewPictureFromFile(PngFile(QStringLiteral("p.png")));
    const QImage image = Draw();
    EXPECT_TRUE(Element->LastDrawOK);
    EXPECT_EQ(DrawImage_fixture::InkBounds(image), QRect(10, 15, 60, 30));
    EXPECT_EQ(DrawImage_fixture::CountPixels(image, kBluePixel), 0);

    TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    const qsizetype before = root->Count();
    TKL_DrawOptions options;
    options.OutDest = KLDT_DXF;
    // Set by hand so that the last check can notice a preparation or drawing that touches the
    // flag.
    Element->LastDrawOK = true;
    // There is no device here, only the export group; its unchanged count shows that the element
    // added no figure.
    Element->DrawToDevice(nullptr, root.get(), options, TWO_System::CreatePage(2100, 2970));
    EXPECT_EQ(root->Count(), before);
    EXPECT_TRUE(Element->LastDrawOK) << "nothing is prepared or drawn for an export";
}

// A layout-list picture is looked up by name in the document's layout list and drawn.
TEST_F(DrawPictureTest, LayoutListPictures)
{
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    auto* item = ObjectAs<TKClass_LayoutListPicture>(
        list->LayoutListPictures()->AddClassToCollection(ClassOf<TKClass_LayoutListPicture>()));
    item->SetPictureName(QStringLiteral("Logo"));
    item->Picture()->PictureDataSource()->NewPictureFromFile(PngFile(QStringLiteral("logo.png")));
    // The graphic gets a bare pointer; the list stays owned by this test.
    Graphic->QVLayoutList = list.get();

    Source->SetPictureType(gpt_Layoutlist);
    Source->SetDataSourceName(QStringLiteral("Logo"));
    QImage image = Draw();
    EXPECT_EQ(Problem(), QString());
    EXPECT_TRUE(Element->LastDrawOK);
    EXPECT_GT(DrawImage_fixture::CountPixels(image, kRedPixel), 100);

    // From the document list: the entry's name becomes the data source name.
    AddEntry(QStringLiteral("Map"));
    image = Draw();
    // The entry's name has overwritten "Logo" in the data source. The list holds no "Map", so the
    // drawing fails although it succeeded just before.
    EXPECT_EQ(Source->DataSourceName(), QStringLiteral("Map"));
    EXPECT_EQ(Problem(), GetResMessageFmt(2953, {QStringLiteral("Map")}));
    EXPECT_FALSE(Element->LastDrawOK);
    // The list is destroyed at the end of this body but the graphic only in TearDown, so the
    // pointer must not stay behind.
    Graphic->QVLayoutList = nullptr;
}

// An archive document becomes the current document and takes the print-icon flag; without a
// project database nothing is prepared.
TEST_F(DrawPictureTest, ArchiveDocumentWithoutDatabase)
{
    Source->SetPictureType(gpt_adc);
    Source->SetPrintIcon(true);
    AddEntry(QStringLiteral("Core photo"));
    Element->PreparePictureElement();
    // The same object, not a copy: the list keeps the ownership, and the flag set on the data
    // source shows up in the list's entry.
    ASSERT_EQ(Source->CurrentADCObject, Element->GraphicADCs->ADCList.front().get());
    EXPECT_TRUE(Source->CurrentADCObject->ADC_PRINTICON);
    EXPECT_FALSE(Source->CurrentADCObject->ADC_PRDATA);
    EXPECT_EQ(Problem(), QString());
    // With one entry and the single flag off, page 2 has no document. The current document must
    // then become null and not keep pointing to the one of page 1.
    SetPage(2);
    Source->SetShowSingleDocOnEveryPage(false);
    Element->PreparePictureElement();
    EXPECT_EQ(Source->CurrentADCObject, nullptr);
    EXPECT_EQ(Problem(), GetResMessage(1029));
}

TEST_F(DrawPictureTest, ScaleToPageAndPortalResolution)
{
    Element->ScaleToPage();
    EXPECT_EQ(Element->ElementRectangle(), QRect(0, 0, 2100, 2970));
    // Rectangle and extent are both checked, as ScaleToPage has to bring the extent along without
    // a separate SetExtention.
    EXPECT_EQ(Element->ExtR, (TKRect{0, 0, 2100, 2970}));

    // Without a raster picture nothing changes; a 20 x 10 picture on a portal of 210 x 297
    // pixels takes 200 x 100.
    Element->ScaleToPortalResolution(210, 297);
    EXPECT_EQ(Element->ElementRectangle(), QRect(0, 0, 2100, 2970));
    Source->NewPictureFromFile(PngFile(QStringLiteral("p.png")));
    // The pixel size comes from the decoded picture, so it has to be prepared before the scaling
    // can use it.
    Element->GetPicture()->PreparePicture();
    // A portal width of 0 gives no usable ratio and leaves the rectangle as it is.
    Element->ScaleToPortalResolution(0, 297);
    EXPECT_EQ(Element->ElementRectangle(), QRect(0, 0, 2100, 2970));
    // One pixel is 2100 / 210 = 10 page units across and 2970 / 297 = 10 down, so 20 x 10 pixels
    // become 200 x 100 units.
    Element->ScaleToPortalResolution(210, 297);
    EXPECT_EQ(Element->ElementRectangle(), QRect(0, 0, 200, 100));
}

// A frame-query data source follows the renaming of its query and is listed.
TEST_F(DrawPictureTest, FrameQueryNamesFollowRenaming)
{
    // The prefix counts only as "-> " with its blank: "->Photos" and "Photos" are neither renamed
    // nor listed. A query of another name, or an empty old name, is listed without being changed.
    const struct {
        const char* Source;
        const char* OldName;
        const char* NewName;
        const char* After;
        bool Listed;
    } rows[] = {
        {"-> Photos", "Photos", "Images", "-> Images", true},
        {"-> Photos", "Maps", "Images", "-> Photos", true},
        {"-> Photos", "", "Images", "-> Photos", true},
        {"Photos", "Photos", "Images", "Photos", false},
        {"->Photos", "Photos", "Images", "->Photos", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Source);
        Source->SetMacroDataSource(QString::fromLatin1(row.Source));
        // A new list for each row, so that the count is that of a single call.
        TStringList used;
        Element->DATA_HandleFrameQueryNames(QString::fromLatin1(row.OldName), QString::fromLatin1(row.NewName), &used);
        EXPECT_EQ(Source->MacroDataSource(), QString::fromLatin1(row.After));
        EXPECT_EQ(used.Count(), row.Listed ? 1 : 0);
        if (row.Listed) {
            // The list receives the name after the renaming and with its prefix.
            EXPECT_EQ(used[0], QString::fromLatin1(row.After));
        }
    }
    Source->SetMacroDataSource(QStringLiteral("-> Photos"));
    // The list is optional: with null the renaming still takes place.
    Element->DATA_HandleFrameQueryNames(QStringLiteral("Photos"), QStringLiteral("Images"), nullptr);
    EXPECT_EQ(Source->MacroDataSource(), QStringLiteral("-> Images"));
}

} // namespace
} // namespace TK_DrawPicture_test

namespace TK_DrawPicture_test {
namespace {

// An archive document shown by a picture element: its prepared raster picture drawn fitted, or
// for a document without picture its icon and name (on paper only with the print-icon flag);
// a map document draws nothing in this build.
TEST_F(DrawPictureTest, ArchiveDocumentsDraw)
{
    Source->SetPictureType(gpt_adc);
    AddEntry(QStringLiteral("Core photo"));
    // The reference stays valid while the prepared data is exchanged below, since the list holds
    // the entry itself through a pointer.
    TADCObject& document = *Element->GraphicADCs->ADCList.front();
    document.ADC_TYPE = QStringLiteral("PNG");
    // Prepared data is put straight into the document, so the drawing finds it there and needs no
    // project database.
    auto prepared = std::make_unique<TADCImageData>();
    prepared->Image = FilledImage(20, 10, Qt::red);
    // Remembered before the move; the comparison further down shows that drawing and the size
    // query left the prepared data in place.
    const TADCImageData* first = prepared.get();
    document.ADC_PRDATA = std::move(prepared);

    QImage image = Draw();
    EXPECT_TRUE(Element->LastDrawOK);
    EXPECT_EQ(DrawImage_fixture::InkBounds(image), QRect(10, 15, 60, 30));
    // The count of 1800 pixels says that the fitted area is filled completely, not just bounded by
    // red.
    EXPECT_EQ(DrawImage_fixture::CountPixels(image, kRedPixel), 60 * 30);
    qint32 width = 0;
    qint32 height = 0;
    // Gives the size of the picture itself, 20 x 10, not the 60 x 30 it was drawn with.
    EXPECT_TRUE(Source->GetImageSize(width, height));
    EXPECT_EQ(QSize(width, height), QSize(20, 10));
    TSJPGImage* kept = Source->GetMCMImage();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(Source->GetMCMImage(), kept) << "made once for the same prepared picture";
    EXPECT_EQ(first, document.ADC_PRDATA.get());

    // A new prepared picture replaces the kept one.
    auto green = std::make_unique<TADCImageData>();
    green->Image = FilledImage(10, 10, Qt::green);
    document.ADC_PRDATA = std::move(green);
    image = Draw();
    EXPECT_EQ(DrawImage_fixture::CountPixels(image, kRedPixel), 0);
    // The square picture is limited by the height: min(60 / 10, 40 / 10) = 4 gives 40 x 40,
    // centred across at 10 + (60 - 40) / 2 = 20.
    EXPECT_EQ(DrawImage_fixture::InkBounds(image), QRect(20, 10, 40, 40));

    // A document without picture: true; on screen a dotted frame and its name below the icon
    // square (150 page units, centred).
    Element->SetElementRectangle(QRect(10, 10, 400, 300));
    Element->SetExtention();
    // The element now reaches to 410 and 310, beyond the default image of 80 x 60.
    const QSize large(420, 320);
    auto info = std::make_unique<TADCInfo>();
    info->ADC_Info = QStringLiteral("Video");
    document.ADC_PRDATA = std::move(info);
    document.ADC_ICON = QStringLiteral("video-x-generic");
    document.ADC_NAME = QStringLiteral("Drilling");
    image = Draw(KLDT_Screen, false, large);
    EXPECT_TRUE(Element->LastDrawOK);
    // The image kept for the green picture must be gone as well, or the element would go on
    // showing it for a document that has none.
    EXPECT_EQ(Source->GetMCMImage(), nullptr);
    EXPECT_EQ(DrawImage_fixture::InkBounds(image), QRect(10, 10, 400, 300));
    // The icon square spans 10 + (300 - 150) / 2 = 85 to 235 in height, so a strip from 237 lies
    // below it. It starts 2 units inside the frame and ends before the frame's right and lower
    // edges, which keeps the dotted line out of the text bounds.
    QImage name = image.copy(QRect(12, 237, 396, 70));
    const QRect text = DrawImage_fixture::InkBounds(name);
    EXPECT_FALSE(text.isEmpty()) << "the name below the icon square";
    // The bounds count from the left edge of the copied strip, so 12 is added to get back to the
    // element, whose centre is 10 + 400 / 2 = 210.
    EXPECT_NEAR(text.center().x() + 12, 210, 6) << "centred";
    image = Draw(KLDT_Printer, false, large);
    // Leaving the icon out on paper is not an error: the drawing reports success although the
    // image stays white.
    EXPECT_TRUE(Element->LastDrawOK);
    EXPECT_TRUE(DrawImage_fixture::InkPixels(image).isEmpty());
    Source->SetPrintIcon(true);
    image = Draw(KLDT_Printer, false, large);
    EXPECT_EQ(DrawImage_fixture::InkBounds(image), QRect(10, 10, 400, 300));
    // No icon: nothing but a successful drawing.
    document.ADC_ICON.clear();
    image = Draw(KLDT_Screen, false, large);
    EXPECT_TRUE(Element->LastDrawOK);
    EXPECT_TRUE(DrawImage_fixture::InkPixels(image).isEmpty());

    // A map document.
    auto map = std::make_unique<TADCImageData>();
    map->Image = FilledImage(10, 10, Qt::red);
    document.ADC_PRDATA = std::move(map);
    // The picture data is valid, so a refusal below can only come from the document type; the
    // second call with "PNG" draws the same data.
    document.ADC_TYPE = QStringLiteral("KGM");
    TKRect rect{0, 0, 10, 10};
    QImage target = DrawImage_fixture::WhiteImage(10, 10);
    {
        // The inner block ends the painter before the pixels of target are counted.
        QPainter painter(&target);
        TKolvexDC dc(painter);
        EXPECT_FALSE(ADCObjectStrBlt(document, dc, rect, 96, 1, true));
        document.ADC_TYPE = QStringLiteral("PNG");
        EXPECT_TRUE(ADCObjectStrBlt(document, dc, rect, 96, 1, true));
    }
    EXPECT_EQ(DrawImage_fixture::CountPixels(target, kRedPixel), 100);
}

} // namespace
} // namespace TK_DrawPicture_test
