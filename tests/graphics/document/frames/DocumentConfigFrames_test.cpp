// The frames of the web and portal settings, the text render options and the read-only notice,
// driven as a user would, and the landed effect frames on the picture model's effect classes.
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/document/frames/TKFRM_HintGraphicReadOnly.h"
#include "graphics/document/frames/TKFRM_KLGraphicPortalConfig.h"
#include "graphics/document/frames/TKFRM_KLGraphicWebConfig.h"
#include "graphics/document/frames/TKFRM_KLTextRenderOptions.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/frames/FRM_PictureCreateFromURL.h"
#include "graphics/primitives/frames/FRM_PictureEffectShadow.h"
#include "graphics/primitives/frames/FRM_PictureEffectTransparency.h"
#include "graphics/primitives/frames/FRM_PictureEffects.h"
#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"
#include "graphics/primitives/frames/SignBox.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/frames/TKFRM_HintElementInfo.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace DocumentConfigFrames_test {
namespace {

// A graphic document in a folder the test names (not registered: the document's class id finds
// it as the graphic document it derives from).
class TKFrameStandIn_GraphicDocument : public TKClass_Graphic {
    TK_DECLARE_CLASS(TKFrameStandIn_GraphicDocument, TKClass_Graphic)
public:
    // Gives the tests a way from the document to its web settings, through the portal settings.
    // The document keeps the objects, so it has to outlive their use.
    TKClass_GraphicExtConfig* ExtConfig() const { return GetGraphicExtConfig(); }
    // Lets a test decide which directory counts as the graphics folder. The picker test sets it
    // with a trailing slash.
    QString GetGraphSourceFolder() const override { return Folder; }
    QString Folder;

protected:
    // Not public, so objects are made through TK_Kolvex::CreateRoot and not on the stack.
    TKFrameStandIn_GraphicDocument() = default;
};

void RegisterFramesTestClasses()
{
    // The base fixture receives this function as a pointer and decides when it runs. The order
    // goes from the basic classes to those built on them.
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

// The frames window of the graphics with the graphic document's frames registered as well.
class DocumentConfigFramesTest : public GraphicsFramesFixture {
protected:
    DocumentConfigFramesTest() : GraphicsFramesFixture(&RegisterFramesTestClasses) {}
    void StartFrames() override { StartGraphicsDocumentFrames(); }
    void TearDown() override
    {
        // The frame was given the base's box and handler by pointer, so it goes before the base
        // takes them down. Tests that open several frames delete the earlier ones themselves and
        // set the pointer to null, and deleting null does nothing.
        delete Frame;
        Frame = nullptr;
        GraphicsFramesFixture::TearDown();
    }

    // A frame of the class bound to the object, filled.
    template <class TFrame>
    TFrame* Open(TK_Kolvex* object)
    {
        auto* frame = new TFrame(Box);
        // Only the latest frame is remembered. A test that opens another one has to delete the
        // current one first, or TearDown will not reach it.
        Frame = frame;
        frame->show();
        // Binding comes before SetupEdits, which fills the controls from the bound object.
        frame->SetPropertyClassObject(object, Handler.get());
        frame->SetupEdits();
        return frame;
    }
    // Aims near the left edge at half height. Radio buttons and check boxes react to their
    // indicator and text, so the centre of a wide one could fall on empty space and do nothing.
    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2)); }
    // Only(299, 3) is the list 299, 299, 299. Comparing with it checks the number of reports and
    // that no other code slipped in.
    static QList<qintptr> Only(qintptr code, int count) { return QList<qintptr>(count, code); }

    TK3PropertyFrame* Frame = nullptr;
};

TEST_F(DocumentConfigFramesTest, RegistrationTableFindsTheFrames)
{
    EXPECT_GT(Registered, 0);
    const struct {
        TK_KolvexClass Key;
        TK3PropertyFrameClass Frame;
    } rows[] = {
        {ClassOf<TKClass_KLGraphicWebConfig>(), FrameClassOf<TKFRM_KLGraphicWebConfig>()},
        {ClassOf<TKClass_KLGraphicPortalConfig>(), FrameClassOf<TKFRM_KLGraphicPortalConfig>()},
        {ClassOf<TKClass_KLTextRenderOptions>(), FrameClassOf<TKFRM_KLTextRenderOptions>()},
        {ClassOf<TKFrame_GraphicReadOnly>(), FrameClassOf<TKFRM_HintGraphicReadOnly>()},
        {ClassOf<TKClass_Picture>(), FrameClassOf<TKFRM_HintElementInfo>()},
        // The landed effect frames edit the picture model's effect classes.
        {ClassOf<TKClass_PictureEffects>(), FrameClassOf<TKFRM_PictureEffects>()},
        {ClassOf<TKClass_PictureEffectShadow>(), FrameClassOf<TKFRM_PictureEffectShadow>()},
        {ClassOf<TKClass_PictureEffectTransparency>(), FrameClassOf<TKFRM_PictureEffectTransparency>()},
        {ClassOf<TKClass_PictureCreateFromURL>(), FrameClassOf<TKFRM_PictureCreateFromURL>()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Key->ClassNameLatin1());
        // The registry is searched by object and not by class, so a short-lived one is created for
        // each key.
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Key);
        EXPECT_EQ(FrameClassRegistry()->FindClass(object.get(), nullptr), row.Frame);
    }
    // For these names it is enough that a key class can be found; which frame belongs to them is
    // not checked here.
    for (const char* key : {"TKFrame_GraphicPreview", "TKFrame_GraphicReadOnly", "TKFrame_KLConditionLink_NameOnly",
                            "TKFrame_VarPictureDataSource"})
        EXPECT_TRUE(FindFrameKeyClass(QString::fromLatin1(key))) << key;
}

TEST_F(DocumentConfigFramesTest, WebConfigurationFrame)
{
    CreateGraphicsPalettes();
    struct TPalettes {
        // Being a destructor, this also runs when a failed ASSERT leaves the test early.
        ~TPalettes() { FreeGraphicsPalettes(); }
    } palettes;
    auto* web = ObjectAs<TKClass_KLGraphicWebConfig>(Keep(TK_Kolvex::CreateRoot<TKClass_KLGraphicWebConfig>()));
    auto* frame = Open<TKFRM_KLGraphicWebConfig>(web);
    EXPECT_EQ(frame->EDResolution->Text(), QStringLiteral("800"));
    EXPECT_EQ(frame->EDRefresh->Text(), QStringLiteral("0"));
    EXPECT_EQ(frame->BKColorBox->GDIColor(), 0xFFFFFF);
    EXPECT_TRUE(frame->RBPNG->isChecked());
    EXPECT_TRUE(frame->RBCentre->isChecked());
    EXPECT_EQ(frame->RBLeft->text(), QStringLiteral("left"));
    EXPECT_EQ(frame->RBRight->text(), QStringLiteral("right"));
    EXPECT_EQ(frame->LBTemplate->Caption(), QStringLiteral("HTML template:"));
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling the controls reports nothing";

    TypeInto(frame->EDResolution, QStringLiteral("1200"));
    EXPECT_EQ(web->Resolution(), 1200);
    TypeInto(frame->EDRefresh, QStringLiteral("30"));
    EXPECT_EQ(web->RefreshIntervall(), 30);
    // Typing can report more than once for one entry, so the number is left open: at least one
    // code, and none other than 299.
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, Only(299, int(codes.size())));

    Click(frame->RBJPG);
    EXPECT_EQ(web->PortalImageType(), kpimt_jpg);
    Click(frame->RBRight);
    // The alignment is kept as a number, 3 for right and, below, 1 for left.
    EXPECT_EQ(web->ImageAlign(), 3);
    Click(frame->RBLeft);
    EXPECT_EQ(web->ImageAlign(), 1);
    // Unlike typing, a click has an exact count: three clicks, three codes.
    EXPECT_EQ(TakeCodes(), Only(299, 3));

    // The colour box shows the stored colour and stores the one chosen.
    ASSERT_GT(frame->BKColorBox->count(), 3);
    // Entry 1 is selected just to learn its colour, which spares the test a fixed palette value.
    // The count checked above makes sure that this entry exists and that others follow it.
    const qint32 second = [&] {
        frame->BKColorBox->SetGDIIndex(1);
        return frame->BKColorBox->GDIColor();
    }();
    // The colour is stored past the frame, so the box shows it only after the next SetupEdits.
    web->SetBKColor(second);
    frame->SetupEdits();
    EXPECT_EQ(frame->BKColorBox->GDIColor(), second);
    // Drops whatever the steps so far have reported, so that the count below covers the key press
    // alone.
    TakeCodes();
    frame->BKColorBox->setFocus(Qt::TabFocusReason);
    // The key moves the selection on from entry 1, as a user would, so the change has to travel
    // from the box into the object.
    QTest::keyClick(frame->BKColorBox, Qt::Key_Down);
    EXPECT_NE(web->BKColor(), second);
    EXPECT_EQ(web->BKColor(), frame->BKColorBox->GDIColor());
    EXPECT_EQ(TakeCodes(), Only(299, 1));

    TypeInto(frame->EDTemplate, QStringLiteral(" page.html "));
    // The blanks around the typed name are gone in the stored one.
    EXPECT_EQ(web->HTMLTemplateFile(), QStringLiteral("page.html"));
    codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, Only(299, int(codes.size())));

    // Filling again reads everything back from the object, so these values really were stored
    // there, and again nothing is reported.
    frame->SetupEdits();
    EXPECT_EQ(frame->EDResolution->Text(), QStringLiteral("1200"));
    EXPECT_TRUE(frame->RBJPG->isChecked());
    EXPECT_TRUE(frame->RBLeft->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// The picker lists the graphic folder's templates; the chosen one is stored.
TEST_F(DocumentConfigFramesTest, TemplatePickerOffersTheGraphicsFolder)
{
    // The directory and its files are removed when this object goes out of scope.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Two templates that differ in extension and letter case, and a text file that must not be
    // offered.
    for (const char* name : {"start.htm", "REPORT.HTML", "notes.txt"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        // Opening for writing is what creates the empty file; the QFile closes it at the end of
        // each round.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto* document =
        ObjectAs<TKFrameStandIn_GraphicDocument>(Keep(TK_Kolvex::CreateRoot<TKFrameStandIn_GraphicDocument>()));
    document->Folder = folder.path() + u'/';
    // Taken from inside the document and not created alone as in the test before, since the folder
    // is known to the document.
    TKClass_KLGraphicWebConfig* web = document->ExtConfig()->KLGraphicPortalConfig()->WebConfig();
    auto* frame = Open<TKFRM_KLGraphicWebConfig>(web);

    QStringList offered;
    TModalDialogDriver driver;
    // The dialog is modal and the click that opens it does not return until it is closed, so the
    // steps inside it have to be prepared beforehand.
    driver.Expect([&offered](QWidget* dialog, const TModalDialogRecord&) {
        auto* picker = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        // A failed ASSERT returns from this lambda only. The test itself goes on, and the checks
        // after the click still run.
        ASSERT_NE(picker, nullptr);
        picker->ParameterList->expandAll();
        for (TKolvexCxTreeListNode* node : picker->ParameterList->AllNodes())
            offered << node->text(0);
        TKolvexCxTreeListNode* node = picker->ParameterList->FindNode(QStringLiteral("REPORT.HTML"), 0, stst_CaseSensitive);
        ASSERT_NE(node, nullptr);
        // Scrolling comes first because an item's rectangle is of use for a click only while the
        // item is in view. The rectangle is in viewport coordinates, which is why the click goes
        // to the viewport and not to the list.
        picker->ParameterList->scrollToItem(node);
        QTest::mouseClick(picker->ParameterList->viewport(), Qt::LeftButton, {},
                          picker->ParameterList->visualItemRect(node).center());
        QTest::mouseClick(picker->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(frame->EDTemplate->Button(), Qt::LeftButton);
    ProcessEvents();
    // The button opened one dialog, no more.
    EXPECT_EQ(driver.Records().size(), 1);
    // Sorting makes the check independent of the order in which the files are listed.
    offered.sort(Qt::CaseInsensitive);
    // All nodes were collected, so the heading is among them; notes.txt is not.
    EXPECT_EQ(offered, (QStringList{"Available files", "REPORT.HTML", "start.htm"}));
    EXPECT_EQ(frame->EDTemplate->Text(), QStringLiteral("REPORT.HTML"));
    EXPECT_EQ(web->HTMLTemplateFile(), QStringLiteral("REPORT.HTML"));
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, Only(299, int(codes.size())));
}

TEST_F(DocumentConfigFramesTest, TextRenderOptionsFrame)
{
    auto* options = ObjectAs<TKClass_KLTextRenderOptions>(Keep(TK_Kolvex::CreateRoot<TKClass_KLTextRenderOptions>()));
    auto* frame = Open<TKFRM_KLTextRenderOptions>(options);
    EXPECT_EQ(frame->LBOutput->Caption(), QStringLiteral("Output as:"));
    EXPECT_EQ(frame->RBImage->text(), QStringLiteral("Image"));
    EXPECT_EQ(frame->RBHTML->text(), QStringLiteral("HTML-text"));
    EXPECT_TRUE(frame->RBImage->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
    Click(frame->RBHTML);
    EXPECT_EQ(options->TextRenderType(), ptro_html);
    // One click changes both radio buttons of the pair, yet only one code may come out.
    EXPECT_EQ(TakeCodes(), Only(293, 1));
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBHTML->isChecked());
    Click(frame->RBImage);
    EXPECT_EQ(options->TextRenderType(), ptro_image);
    EXPECT_EQ(TakeCodes(), Only(293, 1));

    // Help mode shows the picture choice and changes nothing.
    options->SetTextRenderType(ptro_html);
    // HTML is stored and shown first, so that the switch to the image below is a real change of
    // the buttons, one that would reach the object if help mode let it through.
    frame->SetupEdits();
    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->RBImage->isChecked());
    EXPECT_EQ(options->TextRenderType(), ptro_html);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(DocumentConfigFramesTest, ReadOnlyNoticeAndPortalFrame)
{
    auto* key = Keep(TK_Kolvex::CreateRoot<TKFrame_GraphicReadOnly>());
    auto* notice = Open<TKFRM_HintGraphicReadOnly>(key);
    EXPECT_EQ(notice->LBHint->Caption(), QStringLiteral("This layout is write protected. Editting is not possible."));
    // Open overwrites the pointer, so the notice is deleted here; null keeps TearDown from
    // deleting it a second time.
    delete Frame;
    Frame = nullptr;
    auto* portal = Keep(TK_Kolvex::CreateRoot<TKClass_KLGraphicPortalConfig>());
    Open<TKFRM_KLGraphicPortalConfig>(portal);
    // Opening the two frames, which binds and fills them, must not count as an edit.
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// The landed effect frames read and write the picture model's own effect classes.
TEST_F(DocumentConfigFramesTest, EffectFramesEditTheModel)
{
    auto* shadow = ObjectAs<TKClass_PictureEffectShadow>(Keep(TK_Kolvex::CreateRoot<TKClass_PictureEffectShadow>()));
    auto* frame = Open<TKFRM_PictureEffectShadow>(shadow);
    // The slider shows the GUI value and not Alpha itself; the two differ, as the key press below
    // shows.
    EXPECT_EQ(frame->TBAlpha->value(), shadow->GUIAlpha());
    EXPECT_EQ(frame->EDX->Text(), QStringLiteral("2.0"));
    frame->TBAlpha->setFocus(Qt::TabFocusReason);
    // The step brings the GUI value to 56 and Alpha to 199, which add up to 255: the slider shows
    // the complement, so moving it to the right lowers Alpha.
    QTest::keyClick(frame->TBAlpha, Qt::Key_Right);
    EXPECT_EQ(shadow->GUIAlpha(), 56);
    EXPECT_EQ(shadow->Alpha(), 199);
    Click(frame->CBDrawShadow);
    EXPECT_TRUE(shadow->DrawShadow());
    // The codes come in the order of the actions, 201 from the slider and 217 from the check box.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{201, 217}));
    delete Frame;
    Frame = nullptr;

    auto* transparency =
        ObjectAs<TKClass_PictureEffectTransparency>(Keep(TK_Kolvex::CreateRoot<TKClass_PictureEffectTransparency>()));
    auto* second = Open<TKFRM_PictureEffectTransparency>(transparency);
    Click(second->CBUseTransparency);
    EXPECT_TRUE(transparency->UseTransparency());
    delete Frame;
    Frame = nullptr;

    auto* url = ObjectAs<TKClass_PictureCreateFromURL>(Keep(TK_Kolvex::CreateRoot<TKClass_PictureCreateFromURL>()));
    auto* third = Open<TKFRM_PictureCreateFromURL>(url);
    Click(third->CBCreate);
    EXPECT_TRUE(url->CreateFromURL());
    // No particular code is expected of the last two frames; the list is only emptied.
    TakeCodes();
}

} // namespace
} // namespace DocumentConfigFrames_test
