// The frames the graphics window shows for the nodes of its layout overview, opened through the
// frame handler: the favourites view with its full-view switch, a layout that could not be
// loaded, the steps of a folder and the hint above the quick-view settings tree.
#include "graphics/window/frames/FRM_QVConfigTree.h"
#include "graphics/window/frames/FRM_QVErrorLayout.h"
#include "graphics/window/frames/FRM_QVLayoutFolder.h"
#include "graphics/window/frames/FRM_QVLayoutsFavoured.h"

#include "core/messages/MessageText.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/window/TK_QVConfigTree.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/GraphicsLayoutFrames.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace OverviewFrames_test {
namespace {

using Codes = QList<qintptr>;

void RegisterOverviewTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterQVLayoutsClasses();
    RegisterQVConfigTreeClasses();
}

class OverviewFramesTest : public GraphicsFramesFixture {
protected:
    OverviewFramesTest() : GraphicsFramesFixture(&RegisterOverviewTestClasses) {}
    void StartFrames() override
    {
        StartGraphicsDocumentFrames();
        RegisterGraphicsLayoutFrames();
    }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        Overview = TK_Kolvex::CreateRoot<TKClass_QVLayouts>();
        Folder = Overview->LayoutFolders()->AddFolder();
        Folder->LayoutFolderType = qvlft_folder;
    }
    void TearDown() override
    {
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        Overview.reset();
        GraphicsFramesFixture::TearDown();
    }

    // The frame of type T the handler shows for the node, with the codes of the opening taken.
    template <class T>
    T* Open(TK_Kolvex* Node)
    {
        Handler->SetPropertyObject(nullptr);
        Handler->SetPropertyObject(Node);
        Handler->DoTVSelectNodeByObject(Node);
        ProcessEvents();
        TakeCodes();
        for (T* frame : Box->findChildren<T*>()) {
            if (frame->GetPropertyClassObject() == Node)
                return frame;
        }
        return nullptr;
    }

    TKOwned<TKClass_QVLayouts> Overview;
    TKClass_QVLayoutFolder* Folder = nullptr;
};

TEST_F(OverviewFramesTest, FramesAreRegisteredForTheOverviewNodes)
{
    using namespace FrameRegistrationFixture;
    ExpectFramesRegistered({{"TKFrame_QVLayoutsFavoured", FrameClassOf<TKFRM_QVLayoutsFavoured>()},
                            {"TKFrame_QVErrorLayout", FrameClassOf<TKFRM_QVErrorLayout>()},
                            {"TKClass_QVLayoutFolder", FrameClassOf<TKFRM_QVLayoutFolder>()},
                            {"TKClass_QVConfigTree", FrameClassOf<TKFRM_QVConfigTree>()}},
                           {});
}

TEST_F(OverviewFramesTest, FavouritesFrameStoresTheFullViewKindAndLeavesTheFavourites)
{
    // All layouts shown: the favourites frame is not the overview's frame.
    Overview->ShowFavouredLayouts = false;
    EXPECT_EQ(Open<TKFRM_QVLayoutsFavoured>(Overview.get()), nullptr);

    Overview->ShowFavouredLayouts = true;
    Overview->Config()->AutoFullScreenType = qvft_startlayout;
    TKFRM_QVLayoutsFavoured* frame = Open<TKFRM_QVLayoutsFavoured>(Overview.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBStart->isChecked());
    EXPECT_EQ(frame->BTShowAv->text(), MessageText(1097));
    EXPECT_EQ(frame->GBAutoFull->title(), MessageText(1099));

    // A click stores the kind at once, without a change code.
    struct TRow {
        TKolvexRadioButton* Button;
        QVLConfigAutoFullScreenType Kind;
    };
    for (const TRow row : {TRow{frame->RBPortal, qvft_startportallayout}, TRow{frame->RBYes, qvft_ever},
                           TRow{frame->RBNo, qvft_never}, TRow{frame->RBStart, qvft_startlayout}}) {
        row.Button->click();
        EXPECT_EQ(Overview->Config()->AutoFullScreenType, row.Kind) << row.Button->objectName().toStdString();
        EXPECT_EQ(TakeCodes(), Codes{});
    }

    frame->BTShowAv->click();
    EXPECT_EQ(TakeCodes(), Codes{285});

    // Opened again the frame shows the stored kind.
    Overview->Config()->AutoFullScreenType = qvft_ever;
    frame = Open<TKFRM_QVLayoutsFavoured>(Overview.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBYes->isChecked());
    EXPECT_FALSE(frame->RBStart->isChecked());
}

TEST_F(OverviewFramesTest, LayoutWithoutWorkingCopyShowsItsLoadProblem)
{
    TKClass_QVLayout* layout = Folder->FolderObjects()->AddLayout();
    layout->LoadException = u"The file 'Site.kgr' is damaged.\nRecord 12 cannot be read."_s;
    ASSERT_EQ(layout->GGraphic, nullptr);

    TKFRM_QVErrorLayout* frame = Open<TKFRM_QVErrorLayout>(layout);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBHint->text(), MessageText(3505));
    EXPECT_EQ(frame->LBPro->text(), MessageText(1182));
    EXPECT_EQ(frame->ProMemo->toPlainText(), layout->LoadException);
    EXPECT_TRUE(frame->ProMemo->isReadOnly());
}

TEST_F(OverviewFramesTest, HintFramesShowTheirTextsAcrossTheFrameWidth)
{
    TKFRM_QVLayoutFolder* folderFrame = Open<TKFRM_QVLayoutFolder>(Folder);
    ASSERT_NE(folderFrame, nullptr);
    const QList<TKolvexLabel*> panels{folderFrame->P1, folderFrame->P2, folderFrame->P3, folderFrame->P4};
    const quint16 texts[] = {3516, 3517, 3518, 3519};
    for (int width : {260, 520}) {
        folderFrame->resize(width, folderFrame->height());
        ProcessEvents();
        int bottom = -1;
        for (int i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(panels[i]->text(), MessageText(texts[i]));
            EXPECT_TRUE(panels[i]->wordWrap());
            EXPECT_EQ(panels[i]->x() + panels[i]->width() + panels[i]->x(), width) << i << " at " << width;
            EXPECT_GT(panels[i]->y(), bottom) << "panel " << i << " overlaps the one above at " << width;
            EXPECT_GE(panels[i]->height(), panels[i]->heightForWidth(panels[i]->width()));
            bottom = panels[i]->geometry().bottom();
        }
    }

    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKOwned<TKClass_QVConfigTree> settings = TK_Kolvex::CreateRoot<TKClass_QVConfigTree>();
    settings->ParentKolvex = graphic.get();
    TKFRM_QVConfigTree* treeFrame = Open<TKFRM_QVConfigTree>(settings.get());
    ASSERT_NE(treeFrame, nullptr);
    EXPECT_EQ(treeFrame->LBHint->text(), QString(MessageText(3574) + u"\n\n" + MessageText(3589)));
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
}

} // namespace
} // namespace OverviewFrames_test
