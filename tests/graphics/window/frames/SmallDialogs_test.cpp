/*
 * Drives a preview control and four small modal dialogs (a text display, a layer choice, a link
 * choice and an attribute type choice) the way a user would, and checks what they show and return.
 * The dialog calls block until the dialog closes, so each dialog test first queues its answers on
 * a TModalDialogDriver, then makes the call and checks the results afterwards. The queued actions
 * run inside the open dialog and copy what they see into locals of the test. The fixtures build on
 * one another: the base one supplies a fresh document for each test, and the derived ones fill it
 * with layers, named objects or object types. The preview control needs no driver; it is rendered
 * into an image whose pixels are compared.
 */
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/window/frames/DLG_Allg_ShowMemo.h"
#include "graphics/window/frames/DLG_GRF_GISAttributDef.h"
#include "graphics/window/frames/FRM_DLG_GraphicObjectLink.h"
#include "graphics/window/frames/FRM_DLG_LayerSel.h"
#include "graphics/window/frames/Kl_GraphicPaintBox.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace SmallDialogs_test {
namespace {

template <class T>
T* child(QWidget* dialog, const char* name)
{
    // The lookup needs both the object name and the widget type to match, so a renamed or retyped
    // widget ends up as null here.
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    // EXPECT is used because a googletest ASSERT cannot stand in a function that returns a value.
    // The failure prints the widget name, and the null pointer still goes back to the caller.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class SmallDialogsTest : public GraphicsWindowTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the document lives entirely
        // within its lifetime.
        GraphicsWindowTest::SetUp();
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    }
    void TearDown() override
    {
        // Released explicitly, because the member itself would be destroyed only after the base
        // TearDown has run.
        Document.reset();
        GraphicsWindowTest::TearDown();
    }
    TKClass_Layer* AddLayer(const QString& Name, bool Visible)
    {
        // The layer is created inside the document's own layer list; the tests keep the plain
        // pointer and never delete it.
        TKClass_Layer* layer = Document->GetGraphicLayers()->Layers()->AddNewLayer(Name);
        layer->SetVisible(Visible);
        return layer;
    }

    // The owner of the document. Controls and dialogs receive the raw pointer through get(), so
    // they must be finished with it before TearDown.
    TKOwned<TKClass_Graphic> Document;
};

// ---------------------------------------------------------------------------------------------
// The preview control

class GraphicPaintBoxTest : public SmallDialogsTest {
protected:
    // The control of the size drawn into a picture first filled with the colour.
    QImage Render(TKL_GraphicPaintBox& Box, const QColor& Under = Qt::red)
    {
        // The box and the image have the same size, so an image pixel is also a box coordinate.
        Box.resize(220, 120);
        QImage image(220, 120, QImage::Format_RGB32);
        // The fill colour shows which pixels the control left untouched: red that survives was
        // never painted.
        image.fill(Under);
        // Passing DrawChildren without DrawWindowBackground keeps Qt from filling the widget
        // background first. Any white in the image therefore comes from the control's own
        // painting.
        Box.PaintBox()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    static QColor At(const QImage& Image, int X, int Y) { return QColor(Image.pixel(X, Y)); }
};

TEST_F(GraphicPaintBoxTest, ThePageIsFittedIntoTheBoxLessTenPixelsAndDrawnThere)
{
    // A page twice as wide as high, its right half covered by a black probe.
    Document->GetGraphicPage()->PageParams()->SetPageSizeX(2000);
    Document->GetGraphicPage()->PageParams()->SetPageSizeY(1000);
    // The page is 2000 by 1000, so the probe from x 1000 to 2000 covers exactly its right half.
    TKClass_PaintProbe* probe = AddProbe(*Document, QRect(QPoint(1000, 0), QPoint(2000, 1000)));
    TKL_GraphicPaintBox box;
    // The defaults are checked before any setter runs, since the expected pixels below depend on
    // them.
    EXPECT_TRUE(box.ShowWorldPage());
    EXPECT_FALSE(box.TransparentDrawing());
    EXPECT_FALSE(box.DrawOpt.DrawGroup);
    EXPECT_TRUE(box.DrawOpt.NoDataScreen);
    EXPECT_FALSE(box.DrawOpt.NoDataOther);
    box.SetKolvexGraphic(Document.get());
    // Ten pixels go on each side: 220 - 20 = 200 and 120 - 20 = 100. The 2:1 page fills that
    // exactly, at a scale of 0.1.
    EXPECT_EQ(box.FittedPageRect(QRect(0, 0, 220, 120)), QRect(10, 10, 200, 100));

    const QImage image = Render(box);
    EXPECT_EQ(At(image, 4, 4), QColor(Qt::white));       // the margin, cleared white
    // Pixel 60 is page position (60 - 10) / 0.1 = 500, left of the probe. Pixel 160 is 1500,
    // inside it.
    EXPECT_EQ(At(image, 60, 60), QColor(Qt::white));     // the empty left half of the page
    EXPECT_EQ(At(image, 160, 60), QColor(Qt::black));    // the probe
    // The page rectangle starts at 10 and is 200 wide, so its last column is 209 and 215 lies in
    // the margin.
    EXPECT_EQ(At(image, 215, 60), QColor(Qt::white));    // right of the page
    EXPECT_EQ(At(image, 10, 60), QColor(Qt::black));     // the page outline
    // Asserted, because last() must not be called on an empty list.
    ASSERT_FALSE(probe->Drawn.isEmpty());
    EXPECT_FALSE(probe->Drawn.last().DrawGroup);
    EXPECT_EQ(probe->Drawn.last().ActLayer, 0);

    // Without the page outline; transparent leaves what lies below.
    box.SetShowWorldPage(false);
    box.SetTransparentDrawing(true);
    const QImage bare = Render(box);
    // The same column was black with the outline. Now neither outline nor clearing touches it,
    // while the probe is still drawn.
    EXPECT_EQ(At(bare, 10, 60), QColor(Qt::red));
    EXPECT_EQ(At(bare, 4, 4), QColor(Qt::red));
    EXPECT_EQ(At(bare, 160, 60), QColor(Qt::black));
}

TEST_F(GraphicPaintBoxTest, WithoutDocumentOrRoomOnlyTheBackgroundIsDrawn)
{
    TKL_GraphicPaintBox box;
    // No document has been set at this point, so even column 10, where an outline would appear,
    // has to stay white.
    const QImage empty = Render(box);
    EXPECT_EQ(At(empty, 110, 60), QColor(Qt::white));
    EXPECT_EQ(At(empty, 10, 60), QColor(Qt::white));
    box.SetKolvexGraphic(Document.get());
    // A width of 20 is used up by the two margins and leaves nothing. At 21 one pixel remains,
    // which is enough for a rectangle that is not empty.
    EXPECT_TRUE(box.FittedPageRect(QRect(0, 0, 20, 120)).isEmpty());
    EXPECT_FALSE(box.FittedPageRect(QRect(0, 0, 21, 120)).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The text display

TEST_F(SmallDialogsTest, TheTextDisplayShowsTheLinesUnderTheMessageCaption)
{
    TModalDialogDriver driver;
    QString shown;
    bool readOnly = false;
    // The captures by reference are valid because the action runs during the call below, while the
    // locals of the test still exist.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* memo = child<TKolvexMemo>(dialog, "AMemo");
        shown = memo->toPlainText();
        readOnly = memo->isReadOnly();
        // A failing ASSERT leaves just this lambda, not the test, so the checks after the call
        // still run.
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1659)));
    });
    ShowMemoDialog(1732, TStringList(QStringList{QStringLiteral("first"), QStringLiteral("second")}),
                   QPoint(400, 300));
    // Guards the indexing of the records in the lines that follow.
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Confirmation"));
    EXPECT_EQ(shown, QStringLiteral("first\nsecond"));
    EXPECT_TRUE(readOnly);
    // The point passed in is the wanted centre of the dialog, not its top left corner. Two pixels
    // of tolerance absorb rounding.
    EXPECT_NEAR(driver.Records()[0].Geometry.center().x(), 400, 2);
    EXPECT_NEAR(driver.Records()[0].Geometry.center().y(), 300, 2);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The layer choice

class LayerChoiceTest : public SmallDialogsTest {
protected:
    void SetUp() override
    {
        SmallDialogsTest::SetUp();
        // Zeta is added before Alpha so that a list in creation order would fail the sorting
        // check. "Layer 1", which the tests also expect, is already in the new document.
        Zeta = AddLayer(QStringLiteral("Zeta"), true);
        Alpha = AddLayer(QStringLiteral("Alpha"), false);
        // These two layers are visible and differ from Zeta in their section or site plan flag, so
        // their absence from the list must come from that flag.
        AddLayer(QStringLiteral("Cross section"), true)->SetSectionObject(true);
        AddLayer(QStringLiteral("Map"), true)->SetSitePlan(true);
    }
    // A copy by value of what the pop-up displayed, so that it can be checked after the dialog has
    // closed.
    struct TShown {
        QStringList Names;
        QList<bool> Checked;
        QList<int> Images;
        QString Selected;
        QRect Geometry;
    };
    static TShown Look(QWidget* dialog)
    {
        TShown shown;
        auto* list = child<TKolvexListView>(dialog, "LVLayers");
        // The null test lets a missing list end as a reported failure with empty results instead
        // of a crash.
        for (int i = 0; list && i < list->Count(); ++i) {
            shown.Names.append(list->Item(i)->Caption());
            shown.Checked.append(list->Item(i)->Checked());
            shown.Images.append(list->Item(i)->ImageIndex());
        }
        if (list && list->GetFirstSelected())
            shown.Selected = list->GetFirstSelected()->Caption();
        shown.Geometry = dialog->frameGeometry();
        return shown;
    }

    // Set anew in SetUp for each test; the layers belong to the document.
    TKClass_Layer* Zeta = nullptr;
    TKClass_Layer* Alpha = nullptr;
};

TEST_F(LayerChoiceTest, ListsTheDrawingLayersOnlyAndEnterTakesTheSelectedOne)
{
    TModalDialogDriver driver;
    TShown shown;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        shown = Look(dialog);
        auto* list = child<TKolvexListView>(dialog, "LVLayers");
        list->setFocus();
        list->SelectItem(list->FindItemByCaption(QStringLiteral("Alpha"), false), true);
        QTest::keyClick(list, Qt::Key_Return);
    });
    // The number is passed in and out: it selects the starting row, and on success it receives the
    // chosen layer's number.
    qint32 layer = Zeta->Number();
    EXPECT_TRUE(SelectGraphicLayer(Document.get(), layer, QPoint(120, 80), 230));
    EXPECT_EQ(layer, Alpha->Number());
    // Sorted by name, without the cross-section and site-plan layers; the current one selected
    // with image 14; the check box shows the visibility.
    EXPECT_EQ(shown.Names, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Layer 1"), QStringLiteral("Zeta")}));
    // The order follows the sorted names, so the single false belongs to Alpha, the layer created
    // invisible.
    EXPECT_EQ(shown.Checked, (QList<bool>{false, true, true}));
    EXPECT_EQ(shown.Selected, QStringLiteral("Zeta"));
    // Index 2 is Zeta, the current layer. value() yields 0 for a missing entry, so a short list
    // fails the comparison instead of going out of range.
    EXPECT_EQ(shown.Images.value(2), 14);
    // Alpha is not the current layer and therefore shows the image of its own class.
    EXPECT_EQ(shown.Images.value(0), Alpha->ClassImageIndex());
    EXPECT_EQ(shown.Geometry.topLeft(), QPoint(120, 80));
    EXPECT_EQ(shown.Geometry.width(), 230);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(LayerChoiceTest, EscapeAndOKWithoutSelectionKeepTheLayerAndADoubleClickTakesIt)
{
    // One row per way of leaving the pop-up: the starting number, the action inside the dialog,
    // the return value and the number expected afterwards.
    struct Case {
        const char* Name;
        qint32 Start;
        std::function<void(QWidget*)> Act;
        bool Result;
        // A function rather than a value, called after the dialog has returned.
        std::function<qint32()> Expected;
    };
    const Case cases[] = {
        {"escape", qint32(Zeta->Number()),
         [](QWidget* dialog) { QTest::keyClick(child<TKolvexListView>(dialog, "LVLayers"), Qt::Key_Escape); }, false,
         [this] { return qint32(Zeta->Number()); }},
        {"cancel button", qint32(Zeta->Number()),
         [](QWidget* dialog) { ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1652))); }, false,
         [this] { return qint32(Zeta->Number()); }},
        // No layer -1: nothing selected, so OK keeps the pop-up open until Escape.
        {"nothing selected", -1,
         [](QWidget* dialog) {
             auto* list = child<TKolvexListView>(dialog, "LVLayers");
             EXPECT_EQ(list->GetFirstSelected(), nullptr);
             ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MessageText(1651)));
             // Proves that OK was refused. Without the Escape that follows, the modal call would
             // not come back.
             EXPECT_TRUE(dialog->isVisible());
             QTest::keyClick(list, Qt::Key_Escape);
         },
         false, [] { return -1; }},
        {"double click", -1,
         [](QWidget* dialog) {
             auto* list = child<TKolvexListView>(dialog, "LVLayers");
             TKolvexListItem* item = list->FindItemByCaption(QStringLiteral("Layer 1"), false);
             // The item rectangle is in viewport coordinates, so the clicks have to go to the
             // viewport and not to the list itself.
             const QRect cell = list->visualItemRect(item);
             // A plain click comes before the double click, as it does with a real mouse.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
         },
         true, [] { return 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new driver for each case, so no records or unused answers carry over from the one
        // before.
        TModalDialogDriver driver;
        driver.Expect([&c](QWidget* dialog, const TModalDialogRecord&) { c.Act(dialog); });
        qint32 layer = c.Start;
        EXPECT_EQ(SelectGraphicLayer(Document.get(), layer, QPoint(50, 50), 200), c.Result);
        // Where the result is false, this checks that the caller's number was left alone,
        // including the -1.
        EXPECT_EQ(layer, c.Expected());
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

TEST_F(LayerChoiceTest, APopUpAtTheScreenCornerStaysOnTheScreen)
{
    const QRect screen = DesktopRectAt(QPoint(0, 0));
    const QSize size(200, 150);
    // On a screen of 1920 by 1080 at the origin the corner is (1919, 1079) and the expected
    // position (1720, 930). The sum of left and width is used because QRect::right() is one less
    // than that.
    EXPECT_EQ(ClampPopupToScreen(screen.bottomRight(), size),
              QPoint(screen.left() + screen.width() - 200, screen.top() + screen.height() - 150));
    // Positions beyond the left and top edges are pulled back to the edge; a position that already
    // fits is returned unchanged.
    EXPECT_EQ(ClampPopupToScreen(QPoint(screen.left() - 50, screen.top() - 50), size), screen.topLeft());
    EXPECT_EQ(ClampPopupToScreen(screen.topLeft() + QPoint(30, 40), size), screen.topLeft() + QPoint(30, 40));

    TModalDialogDriver driver;
    QRect geometry;
    driver.Expect([&geometry](QWidget* dialog, const TModalDialogRecord&) {
        geometry = dialog->frameGeometry();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    qint32 layer = -1;
    // The same clamping seen through the real dialog: opened at the far corner, its whole frame
    // must still lie on the screen.
    EXPECT_FALSE(SelectGraphicLayer(Document.get(), layer, screen.bottomRight(), 200));
    EXPECT_TRUE(screen.contains(geometry)) << geometry.x() << "," << geometry.y();
}

// ---------------------------------------------------------------------------------------------
// The link choice

class LinkChoiceTest : public SmallDialogsTest {
protected:
    void SetUp() override
    {
        SmallDialogsTest::SetUp();
        // Self and Note have a kind outside the set that Choose asks for, so neither may appear.
        // Log B is created before Log A to make the sorting visible.
        Self = Named(QStringLiteral("Self"), KLOT_EText);
        Named(QStringLiteral("Log B"), KLOT_EDinCol);
        Named(QStringLiteral("Log A"), KLOT_EDinCol);
        Named(QStringLiteral("Note"), KLOT_EText);
    }
    TKClass_PaintProbe* Named(const QString& Name, TKL_OType Kind)
    {
        TKClass_PaintProbe* probe = AddProbe(*Document, QRect(0, 0, 100, 100));
        // The ident carries the kind that the dialog filters by, and the element name is the text
        // it lists.
        probe->Basic()->SetIdent(quint16(Kind));
        probe->Basic()->SetElementName(Name);
        return probe;
    }
    // The pop-up answered by typing the text into the drop-down and pressing the key.
    bool Choose(QString& LinkName, const QString& Typed, int Key, QStringList* Items = nullptr, QString* Hint = nullptr)
    {
        // The driver is local, so each call of Choose handles exactly one pop-up.
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* box = child<QComboBox>(dialog, "CBLinkTo");
            if (Items) {
                for (int i = 0; i < box->count(); ++i)
                    Items->append(box->itemText(i));
                // The current text is appended after the entries, so the last string is not a list
                // item. Two entries with "Log B" current give three strings.
                Items->append(box->currentText());
            }
            if (Hint)
                *Hint = child<TKolvexLabel>(dialog, "LBHint")->text();
            // Null means type nothing and keep the text as the dialog opened it. A string of
            // blanks is not null and is typed.
            if (!Typed.isNull()) {
                // Selecting everything first makes the typed text replace the old name instead of
                // being added to it.
                box->lineEdit()->selectAll();
                QTest::keyClicks(box->lineEdit(), Typed);
            }
            QTest::keyClick(box->lineEdit(), Qt::Key(Key));
        });
        const bool result = SelectGraphicObjectLink(LinkName, QStringLiteral("Link to:"), OTypeSet({KLOT_EDinCol}),
                                                    250, QPoint(60, 70), Self);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.Records().size(), 1);
        return result;
    }

    TKClass_PaintProbe* Self = nullptr;
};

TEST_F(LinkChoiceTest, ListsTheNamesOfTheKindsAndStartsWithTheCurrentName)
{
    QStringList items;
    QString hint;
    QString name = QStringLiteral("Log B");
    EXPECT_FALSE(Choose(name, QString(), Qt::Key_Escape, &items, &hint));
    // Log B appears twice: once as a list entry and once as the current text that Choose adds at
    // the end.
    EXPECT_EQ(items, (QStringList{QStringLiteral("Log A"), QStringLiteral("Log B"), QStringLiteral("Log B")}));
    EXPECT_EQ(hint, QStringLiteral("Link to:"));
    EXPECT_EQ(name, QStringLiteral("Log B"));
}

TEST_F(LinkChoiceTest, EnterTakesAChangedNameOnlyWithoutItsTrailingBlanks)
{
    struct Case {
        const char* Name;
        QString Typed;
        int Key;
        bool Result;
        QString After;
    };
    // Trailing blanks go before the comparison with the old name. "Log B   " becomes "Log B", so
    // nothing has changed and the result is false; three blanks become an empty name, which does
    // count as a change.
    const Case cases[] = {
        {"another name", QStringLiteral("Log A"), Qt::Key_Return, true, QStringLiteral("Log A")},
        {"trailing blanks dropped", QStringLiteral("Log A  "), Qt::Key_Enter, true, QStringLiteral("Log A")},
        {"the same name", QStringLiteral("Log B"), Qt::Key_Return, false, QStringLiteral("Log B")},
        {"the same name with blanks", QStringLiteral("Log B   "), Qt::Key_Return, false, QStringLiteral("Log B")},
        {"leading blanks are kept", QStringLiteral(" Log B"), Qt::Key_Return, true, QStringLiteral(" Log B")},
        {"cleared", QStringLiteral("   "), Qt::Key_Return, true, QString()},
        {"escape", QStringLiteral("Log A"), Qt::Key_Escape, false, QStringLiteral("Log B")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts again from Log B, since a successful one overwrites the name.
        QString name = QStringLiteral("Log B");
        EXPECT_EQ(Choose(name, c.Typed, c.Key), c.Result);
        // QString treats null and empty as equal, so the cleared case passes with either.
        EXPECT_EQ(name, c.After);
    }
}

// ---------------------------------------------------------------------------------------------
// The attribute structure

class AttributeStructureTest : public SmallDialogsTest {
protected:
    void SetUp() override
    {
        SmallDialogsTest::SetUp();
        // The definitions are reached through a global accessor and must exist before the two
        // types can be appended. TearDown frees them so that the next test starts with a new set.
        CreateObjectTypeDefinitions();
        // The first string is the descriptor that the dialog call takes and returns; the second is
        // the caption shown in the list.
        ObjectTypeDefinitions()->AppendObjectType({QStringLiteral("GISA"), QStringLiteral("Map attributes"), 0x20, {}});
        ObjectTypeDefinitions()->AppendObjectType({QStringLiteral("GISB"), QStringLiteral("Well attributes"), 0x20, {}});
    }
    void TearDown() override
    {
        FreeObjectTypeDefinitions();
        SmallDialogsTest::TearDown();
    }
    // What the dialog displayed: the label of the current type, the captions on offer and the
    // selected caption, empty if there is none.
    struct TShown {
        QString Att;
        QStringList Types;
        QString Selected;
    };
    static TShown Look(QWidget* dialog)
    {
        TShown shown;
        shown.Att = child<TKolvexLabel>(dialog, "Att")->text();
        auto* list = child<TKolvexListView>(dialog, "SysTypes");
        for (int i = 0; i < list->Count(); ++i)
            shown.Types.append(list->Item(i)->Caption());
        if (list->GetFirstSelected())
            shown.Selected = list->GetFirstSelected()->Caption();
        return shown;
    }
    // A click that opens a question runs after the driver's action has returned.
    static void ClickLater(QWidget* dialog, const QString& Caption)
    {
        // The zero timer fires once the event loop runs again, and having the dialog as context
        // cancels it if the dialog is destroyed first. The caption is captured by copy because the
        // reference may no longer be valid by then.
        QTimer::singleShot(0, dialog,
                           [dialog, Caption] { ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, Caption)); });
    }
    static void Select(QWidget* dialog, const QString& Caption)
    {
        auto* list = child<TKolvexListView>(dialog, "SysTypes");
        // The row is found by its caption, not by its descriptor.
        list->SelectItem(list->FindItemByCaption(Caption, false), true);
    }
};

TEST_F(AttributeStructureTest, ShowsTheCurrentTypeAndTakesAnotherAfterTheQuestion)
{
    TModalDialogDriver driver;
    TShown shown;
    bool openAfterNo = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        shown = Look(dialog);
        Select(dialog, QStringLiteral("Well attributes"));
        // No keeps the dialog open; OK again and Yes take the type.
        QTimer::singleShot(0, dialog, [dialog, &openAfterNo] {
            // Each OK raises the question again, and the driver answers from its queue: No to the
            // first, Yes to the second.
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
            openAfterNo = dialog->isVisible();
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
        });
    });
    // The order of these two answers matters; swapped, the first OK would already take the type.
    driver.ExpectClick(MsgDlgButtonCaption(mbNo));
    driver.ExpectClick(MsgDlgButtonCaption(mbYes));
    // In lower case on purpose: it must still find GISA and show its caption, while the result
    // comes back in the spelling of the definition.
    QString desc = QStringLiteral("gisa");
    EXPECT_TRUE(EditAttributeObjectType(desc));
    EXPECT_EQ(desc, QStringLiteral("GISB"));
    EXPECT_EQ(shown.Att, QStringLiteral("Map attributes"));
    EXPECT_EQ(shown.Types, (QStringList{QStringLiteral("Map attributes"), QStringLiteral("Well attributes")}));
    EXPECT_EQ(shown.Selected, QStringLiteral("Map attributes"));
    EXPECT_TRUE(openAfterNo);
    // One record for the dialog and one for each of the two questions.
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Attribution..."));
    EXPECT_EQ(driver.Records()[1].Title, QStringLiteral("Confirmation"));
    // simplified() folds line breaks and repeated blanks, so the way the message is wrapped does
    // not matter.
    EXPECT_EQ(driver.Records()[1].Text.simplified(), MessageText(2748));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(AttributeStructureTest, TheSameTypeNothingSelectedAndCancelCountAsCancel)
{
    struct Case {
        const char* Name;
        QString Start;
        QString Choose;   // empty: nothing selected
        bool Cancel;
    };
    // The first row picks the type that "gisb" already names, so OK changes nothing. The last one
    // picks a different type but leaves through the cancel button.
    const Case cases[] = {
        {"the same type in another case", QStringLiteral("gisb"), QStringLiteral("Well attributes"), false},
        {"nothing selected", QString(), QString(), false},
        {"cancel", QStringLiteral("GISA"), QStringLiteral("Well attributes"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TModalDialogDriver driver;
        driver.Expect([&c](QWidget* dialog, const TModalDialogRecord&) {
            if (!c.Choose.isEmpty())
                Select(dialog, c.Choose);
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, c.Cancel ? MessageText(1652) : MessageText(1651)));
        });
        QString desc = c.Start;
        EXPECT_FALSE(EditAttributeObjectType(desc));
        // The descriptor must be untouched down to its case: "gisb" stays "gisb" and is not
        // rewritten as "GISB".
        EXPECT_EQ(desc, c.Start);
        // A single record means that no question came up in any of these cases.
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

TEST_F(AttributeStructureTest, AnEmptyStructureShowsNotSelectedAndTakesTheTypeWithoutAsking)
{
    TModalDialogDriver driver;
    TShown shown;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        shown = Look(dialog);
        Select(dialog, QStringLiteral("Map attributes"));
        // Clicked directly, without a timer, because no question is expected to open from this OK.
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
    });
    QString desc;
    EXPECT_TRUE(EditAttributeObjectType(desc));
    EXPECT_EQ(desc, QStringLiteral("GISA"));
    EXPECT_EQ(shown.Att, QStringLiteral("not selected"));
    EXPECT_TRUE(shown.Selected.isEmpty());
    // With no earlier type to replace, the dialog itself stays the only record.
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(AttributeStructureTest, ATypeThatIsNotInstalledIsShownAndReported)
{
    TModalDialogDriver driver;
    // The error comes first, over the dialog that shows the descriptor.
    driver.ExpectClick(QStringLiteral("OK"));
    TShown shown;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        shown = Look(dialog);
        Select(dialog, QStringLiteral("Map attributes"));
        // Delayed, since replacing a named type asks the question even when that type is not
        // installed.
        ClickLater(dialog, QStringLiteral("OK"));
    });
    driver.ExpectClick(MsgDlgButtonCaption(mbYes));
    QString desc = QStringLiteral("GONE");
    EXPECT_TRUE(EditAttributeObjectType(desc));
    EXPECT_EQ(desc, QStringLiteral("GISA"));
    // The error, the dialog and the question, in this order.
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(driver.Records()[0].Text.simplified(),
              QStringLiteral("The object type 'GONE' for attribution is not installed. Please (re)install the object type."));
    EXPECT_EQ(driver.Records()[0].Icon, QStringLiteral("error"));
    // An unknown type has no caption, so the bare descriptor is shown. It is not added to the
    // list, which still holds the two defined types with none selected.
    EXPECT_EQ(shown.Att, QStringLiteral("GONE"));
    EXPECT_EQ(shown.Types.size(), 2);
    EXPECT_TRUE(shown.Selected.isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace SmallDialogs_test
