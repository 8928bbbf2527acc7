/*
 * Exercises the path between the graphics window's pages and documents of a project database. The
 * fixture serialises a graphic into a document's stream, the window loads it onto a page, and the
 * tests then ask the window by database and id whether the document is in use. Identity is the
 * pair of database and id, so two databases with equal ids or project ids have to stay apart.
 * Other tests go the opposite way, from the active page into an add record, and follow the media
 * player that notification codes create and free.
 */
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "graphics/document/DocumentDisplay.h"
#include "graphics/document/frames/TGraphMPlay.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QTabWidget>

namespace GRFArchive_test {
namespace {

class GraphicsArchivePagesTest : public GraphicsMainWindowTest {
protected:
    // An archive document of the database holding a graphic with the description.
    std::unique_ptr<TADCObject> Document(TPJO_Database* Database, qint32 Id, const QString& Description,
                                         const QString& Project = QStringLiteral("P1"))
    {
        // The graphic lives only inside this call: its content reaches the window through the
        // stream alone. Nothing here rewinds the stream after the save, so the loading side
        // receives it as the save leaves it.
        auto object = std::make_unique<TADCObject>();
        object->ADC_ID = Id;
        object->ADC_TYPE = QStringLiteral("KGF");
        object->ADC_NAME = QStringLiteral("Archive %1").arg(Id);
        object->ADC_PRJID = Project;
        object->ADC_DB = Database;
        TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        graphic->SetDescription(Description);
        object->ADC_DATA = std::make_unique<TKolvexStream>();
        object->ADC_DATA->open(QIODevice::ReadWrite);
        graphic->SaveKolvexClassToStream(object->ADC_DATA.get());
        return object;
    }

    // Two separate database objects, told apart in the tests by address. They are members of the
    // fixture because the pages keep being queried with these pointers throughout a test.
    TPJO_Database First{ADO_DataBase, QStringLiteral("FirstDB")};
    TPJO_Database Second{ADO_DataBase, QStringLiteral("SecondDB")};
};

TEST(GraphicsArchivePages, PageKindsInTheirOrder)
{
    struct TCase {
        bool HasPage, Section, LayoutList, Layout, Archive;
        TGRFADCAddType Kind;
    };
    // Several flags are set at once to pin the precedence. No page wins over everything, then the
    // section, then the layout list, then the layout. The archive flag only picks the "db" variant
    // of what is left: list and layout both set with archive gives grfad_dblayoutlist, and without
    // archive grfad_layoutlist.
    const QList<TCase> cases{
        {false, true, true, true, true, grfad_unknown},       {true, true, true, false, false, grfad_AssistentRunning},
        {true, false, true, true, true, grfad_dblayoutlist},  {true, false, true, false, false, grfad_layoutlist},
        {true, false, false, true, true, grfad_dblayout},     {true, false, false, true, false, grfad_layout},
        {true, false, false, false, true, grfad_dbgrafik},    {true, false, false, false, false, grfad_grafik},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GRFPageKind(c.HasPage, c.Section, c.LayoutList, c.Layout, c.Archive), c.Kind) << int(c.Kind);
}

TEST_F(GraphicsArchivePagesTest, AnArchiveDocumentOpensOnceOnItsOwnPage)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    std::unique_ptr<TADCObject> document = Document(&First, 7, QStringLiteral("From the archive"));
    TKGPaintForm* surface = window->ADCLoadDocument(*document);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(window->GRFPages.Count(), 1) << "the empty page takes it";
    EXPECT_EQ(surface->GetGraphicDescription(), QStringLiteral("From the archive"));
    EXPECT_TRUE(window->GRFPages.Page(0)->IsADCPage());
    EXPECT_EQ(window->PageCt->tabText(0), QStringLiteral("Archive 7")) << "the archive's name";
    EXPECT_EQ(window->GetGRFADCAddType(), grfad_dbgrafik);
    EXPECT_TRUE(window->ADCUsedInMethod(&First, 7));
    EXPECT_FALSE(window->ADCUsedInMethod(&Second, 7)) << "another database";
    EXPECT_FALSE(window->ADCUsedInMethod(&First, 8));

    // A second page is made active first; otherwise the check for index 0 below would hold without
    // the window having switched tabs at all.
    window->DoFileNew(false);
    ASSERT_EQ(window->ActivePageIndex(), 1);
    // The temporary document carries the text "Again" under a known database and id. A null result
    // together with the old description shows that neither a second page nor a reload came from
    // it.
    EXPECT_EQ(window->ADCLoadDocument(*Document(&First, 7, QStringLiteral("Again"))), nullptr);
    EXPECT_EQ(window->ActivePageIndex(), 0) << "only the tab is activated";
    EXPECT_EQ(window->ActiveSurface()->GetGraphicDescription(), QStringLiteral("From the archive"));

    // The same id of another database is another document; it goes to a new page when the
    // active page already shows an archive document.
    EXPECT_NE(window->ADCLoadDocument(*Document(&Second, 7, QStringLiteral("Other"))), nullptr);
    // Three pages: the first archive document, the page from DoFileNew, and the one just opened.
    // The temporary document is already destroyed here, so the description checked next must come
    // from the page's own graphic.
    EXPECT_EQ(window->GRFPages.Count(), 3);
    EXPECT_EQ(window->ActiveSurface()->GetGraphicDescription(), QStringLiteral("Other"));

    // A broken stream leaves no page for it.
    std::unique_ptr<TADCObject> broken = Document(&First, 9, QString());
    // Only the stream is replaced, while id and database stay valid. The failure therefore comes
    // from reading the content, after which the page count is still 3 and id 9 does not count as
    // used.
    broken->ADC_DATA = std::make_unique<TKolvexStream>(QByteArray("no graphic"));
    EXPECT_THROW(window->ADCLoadDocument(*broken), EKolvexError);
    EXPECT_EQ(window->GRFPages.Count(), 3);
    EXPECT_FALSE(window->ADCUsedInMethod(&First, 9));
}

TEST_F(GraphicsArchivePagesTest, PagesCloseWithTheirDatabaseOrProject)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->ADCLoadDocument(*Document(&First, 1, QStringLiteral("A"), QStringLiteral("P1")));
    window->ADCLoadDocument(*Document(&First, 2, QStringLiteral("B"), QStringLiteral("P2")));
    window->ADCLoadDocument(*Document(&Second, 3, QStringLiteral("C"), QStringLiteral("P1")));
    // Three documents on three pages: the first takes over the empty start page, and the other two
    // get new ones because the active page already shows an archive document.
    ASSERT_EQ(window->GRFPages.Count(), 3);

    // Only A matches both the database and the project. B has the same database but project P2,
    // and C has project P1 but the other database, so 3 pages become 2.
    window->ADCProjectDelete(&First, QStringLiteral("P1"));
    EXPECT_EQ(window->GRFPages.Count(), 2);
    EXPECT_FALSE(window->ADCUsedInMethod(&First, 1));
    EXPECT_TRUE(window->ADCUsedInMethod(&First, 2));
    EXPECT_TRUE(window->ADCUsedInMethod(&Second, 3)) << "the same project id of another database stays";

    // A changed page of the database asks; Cancel keeps it and refuses the close.
    window->PageCt->setCurrentIndex(int(window->FindDocumentPage(&First, 2)));
    // The flag goes to the active surface, which is why the page of document 2 was made current
    // just before.
    window->ActiveSurface()->SetGraphic_BadGraph(true);
    {
        // Each answer has its own driver in its own block, so the record count of 1 covers just
        // the question of that one close attempt.
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("Cancel"));
        EXPECT_FALSE(window->ADCCanDatabaseClose(&First));
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_TRUE(window->ADCUsedInMethod(&First, 2));
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("&No"));
        EXPECT_TRUE(window->ADCCanDatabaseClose(&First));
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_FALSE(window->ADCUsedInMethod(&First, 2));
    EXPECT_TRUE(window->ADCUsedInMethod(&Second, 3));
    EXPECT_TRUE(window->ADCCanDatabaseClose(&Second)) << "an unchanged page closes without a question";
    // The last archive page is gone, yet the window still has one page, an ordinary one that
    // belongs to no database.
    EXPECT_EQ(window->GRFPages.Count(), 1);
    EXPECT_FALSE(window->GRFPages.Page(0)->IsADCPage());
}

TEST_F(GraphicsArchivePagesTest, TheActivePageDescribesItselfForTheArchive)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TADCAddGraphic record;
    // Without a database there is nothing to add to, and the call reports that by its result.
    EXPECT_FALSE(window->ADCCanAddGrafik(nullptr, record));

    window->ActiveSurface()->GGraphic()->SetDescription(QStringLiteral("New one"));
    ASSERT_TRUE(window->ADCCanAddGrafik(&First, record));
    EXPECT_EQ(record.AddType, grfad_grafik);
    ASSERT_NE(record.GraphicData, nullptr);
    // The record owns the copy and this is only a view into it. The record is filled a second time
    // below, so the pointer has to be fetched again after that call.
    auto* copy = dynamic_cast<TKClass_Graphic*>(record.GraphicData.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, window->ActiveSurface()->GGraphic());
    EXPECT_EQ(copy->Description(), QStringLiteral("New one"));
    EXPECT_FALSE(copy->IsLayout());
    EXPECT_TRUE(record.WasNewGraphic);
    EXPECT_TRUE(record.MustSaveIfLink);

    // A layout from a file: a layout copy dated as its file.
    const QString file = GraphicsMainWindowTest::Document(QStringLiteral("layout.klo"));
    // The path was built with a qualified call because this fixture's own Document hides the one
    // of the base class. The layout flag is set after loading, on the graphic that the load has
    // put on the active page.
    window->LoadFile(file, true, false, false);
    window->ActiveSurface()->SetGraphic_IsLayout(true);
    ASSERT_TRUE(window->ADCCanAddGrafik(&First, record));
    EXPECT_EQ(record.AddType, grfad_layout);
    copy = dynamic_cast<TKClass_Graphic*>(record.GraphicData.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsLayout());
    EXPECT_FALSE(record.WasNewGraphic);
    EXPECT_FALSE(record.MustSaveIfLink);
    // A graphic that came from a file takes over the file's modification time and its full name,
    // and is neither new nor due for saving when linked. The unsaved graphic above had both of
    // those flags set.
    EXPECT_EQ(record.ADCStoreDate, QFileInfo(file).lastModified());
    EXPECT_EQ(copy->ClassFileName(), window->ActiveSurface()->GetGraphicFullFileName());
}

TEST_F(GraphicsArchivePagesTest, ShowingAVariablePicturesDocumentMakesAPlayerThatClosingFrees)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TKGPaintForm* surface = window->ActiveSurface();
    ASSERT_NE(surface, nullptr);
    // Both elements are added to the page's own graphic and stay in its collection; the pointers
    // here, and the one put into RightInfo, are plain references.
    auto* picture = ObjectAs<TKClass_DrawVarPicture>(
        surface->GGraphic()->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawVarPicture>()));
    ASSERT_NE(picture, nullptr);
    auto* rectangle = ObjectAs<TKClass_DrawRectangle>(
        surface->GGraphic()->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
    ASSERT_NE(rectangle, nullptr);

    // Code 17 ("Show document") plays only a right-clicked variable picture.
    surface->RightInfo.RightElement = rectangle;
    // The rectangle goes first, so that the missing player is due to the kind of element and not
    // to an empty RightElement.
    window->SendGraphicNotification(17, 0);
    EXPECT_EQ(window->MediaPlayer(), nullptr);
    surface->RightInfo.RightElement = picture;
    window->SendGraphicNotification(17, 0);
    // This pointer is good only until code 18 is sent; from then on the test asks the window and
    // no longer uses it.
    const TGraphMPlay* first = window->MediaPlayer();
    ASSERT_NE(first, nullptr) << "the window owns the player of the played element";
    EXPECT_FALSE(first->IsInPlay) << "a picture without a document plays nothing";

    // Code 18 (the player closed) frees it.
    window->SendGraphicNotification(18, 0);
    EXPECT_EQ(window->MediaPlayer(), nullptr);
    window->SendGraphicNotification(18, 0);
    EXPECT_EQ(window->MediaPlayer(), nullptr) << "nothing to free a second time";
}

} // namespace
} // namespace GRFArchive_test
