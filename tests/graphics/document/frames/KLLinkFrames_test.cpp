// The frames of the portal links, found for their objects as the tree's node finds them and
// driven as a user would: what they store, when they report, which choices they offer.
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/document/frames/TKFRM_KLLinks.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/frames/FRM_ReportLineOptions.h"
#include "graphics/primitives/frames/SignBox.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace KLLinkFrames_test {
namespace {

// A variable text (209), so that go-to-page links may be chosen, that offers the quick-view
// settings of a destination layout as table-list entries.
class TKFrameTest_VarText : public TKClass_DrawVarText {
    TK_DECLARE_CLASS(TKFrameTest_VarText, TKClass_DrawVarText)
public:
    void TabList_AddListItems(TK_Kolvex*, qint32, TStringList& list) override
    {
        TabList_AddListItem(list, u"Coordinates [64110]"_s, 77);
        // The test below expects 64111, the number in the brackets of the text, to be stored, not
        // the 78 passed beside it.
        TabList_AddListItem(list, u"Offset [64111]"_s, 78);
    }

protected:
    TKFrameTest_VarText() = default;
};

// A multi-object frame that names its objects.
class TKFrameTest_MFrame : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKFrameTest_MFrame, TKClass_GraphicGroup)
public:
    // Builds the name from the number, so index 3 gives "Object 3". The portal link test reads it
    // back as a tool tip and can thus see which index was asked for.
    QString GetMFrameObjectNameHint(qint32 ObjectIndex) override { return u"Object %1"_s.arg(ObjectIndex); }

protected:
    TKFrameTest_MFrame() = default;
};

void RegisterLinkFramesTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

// Builds links inside real elements, since the owning element influences what a frame offers. Open
// then replaces the current frame, and ExpectOnly checks the codes that the user's actions posted.
class KLLinkFramesTest : public GraphicsFramesFixture {
protected:
    KLLinkFramesTest() : GraphicsFramesFixture(&RegisterLinkFramesTestClasses) {}
    void StartFrames() override { StartGraphicsDocumentFrames(); }
    void TearDown() override
    {
        // Deleted before the base fixture goes, as the frame is a child of Box and bound to
        // Handler; deleting null is harmless when a test opened no frame.
        delete Frame;
        Frame = nullptr;
        GraphicsFramesFixture::TearDown();
    }

    template <class T>
    T* New()
    {
        // Ownership stays with the fixture through Keep; callers get a plain pointer they must not
        // delete.
        return ObjectAs<T>(Keep(TK_Kolvex::CreateRoot<T>()));
    }
    // A conditional link inside a new element of the class.
    template <class TElement>
    TKClass_KLConditionLink* LinkIn()
    {
        // A new element for each call, so two links made this way never share an owner.
        auto* element = New<TElement>();
        TKOwned<TKClass_KLConditionLinks> links = TK_Kolvex::CreateChild<TKClass_KLConditionLinks>(element);
        // The plain pointer is taken before release() gives up ownership to the element's slot 5;
        // afterwards the owner can no longer be asked for it.
        TKClass_KLConditionLinks* kept = links.get();
        element->SetObject(5, links.release());
        return kept->AddConditionLink();
    }
    // The frame the registry gives the object, created and bound to it as the tree's node does.
    template <class TFrame>
    TFrame* Open(TK_Kolvex* object)
    {
        // Deletes the frame of the previous Open, so pointers to earlier frames in the same test
        // are invalid from here on. A test may read the old object again, but not its old frame.
        delete Frame;
        TK3PropertyFrameClass frameClass = FrameClassRegistry()->FindClass(object, nullptr);
        // The registry's answer is compared, not used: the frame itself is built from TFrame. A
        // wrong table entry is therefore reported with the object's class name while the rest of
        // the test still runs.
        EXPECT_EQ(frameClass, FrameClassOf<TFrame>()) << object->UserClassName().toStdString();
        auto* frame = new TFrame(Box);
        Frame = frame;
        frame->show();
        frame->SetPropertyClassObject(object, Handler.get());
        frame->SetupEdits();
        // Besides the check, this empties the list, so later checks start from a clean slate and
        // see only what the test does.
        EXPECT_TRUE(TakeCodes().isEmpty()) << "filling reports nothing";
        return frame;
    }
    // Clicks near the left edge at half height, where Qt draws the indicator of a radio button or
    // check box in left-to-right layout. The middle of a wide button with a short caption could
    // miss its clickable part.
    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2)); }
    // Every code posted since the last call is the code (at least one).
    void ExpectOnly(qintptr code)
    {
        // Typing may post once per key, so the number of codes is left open: {203, 203, 203}
        // passes for 203, while an empty list or one with a 293 in it fails.
        const QList<qintptr> codes = TakeCodes();
        ASSERT_FALSE(codes.isEmpty());
        EXPECT_EQ(codes, QList<qintptr>(codes.size(), code));
    }

    TK3PropertyFrame* Frame = nullptr;
};

TEST_F(KLLinkFramesTest, LinkFrameOffersTheTypesTheLinkAllows)
{
    // The element is a variable text, the case in which every type is on offer; the picture
    // further down is the counterpart.
    TKClass_KLLink* link = LinkIn<TKFrameTest_VarText>()->KLLink();
    auto* frame = Open<TKFRM_KLLink>(link);
    EXPECT_EQ(frame->RBLinkType[0]->text(), u"none"_s);
    EXPECT_EQ(frame->RBLinkType[2]->text(), u"Change page"_s);
    EXPECT_EQ(frame->LBHREFMacro->text(), u"Optional HREF macro ($KOLVEXHREF$):"_s);
    EXPECT_EQ(frame->BTBuild->text(), u"Build"_s);
    EXPECT_TRUE(frame->RBLinkType[0]->isChecked());
    for (TKolvexRadioButton* button : frame->RBLinkType)
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    // The position in RBLinkType goes with the link type: button 2 stores klinkt_GoToPage and
    // button 6 klinkt_GetPortalData.
    Click(frame->RBLinkType[2]);
    EXPECT_EQ(link->LinkType(), klinkt_GoToPage);
    ExpectOnly(203);
    Click(frame->RBLinkType[6]);
    EXPECT_EQ(link->LinkType(), klinkt_GetPortalData);
    ExpectOnly(203);
    frame->MEHREFMacro->setFocus();
    QTest::keyClicks(frame->MEHREFMacro, u"HREF=\"$KOLVEXHREF$\""_s);
    // The macro is stored from the keys alone, without Enter or a change of focus.
    EXPECT_EQ(link->HREFMacro(), u"HREF=\"$KOLVEXHREF$\""_s);
    ExpectOnly(203);
    // Filling again has to find button 6 from the stored type and press it without posting a
    // change.
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBLinkType[6]->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Outside a variable text a link cannot step through pages.
    TKClass_KLLink* pictureLink = LinkIn<TKClass_DrawPicture>()->KLLink();
    auto* second = Open<TKFRM_KLLink>(pictureLink);
    // Only the owning element differs from the first link, yet button 2 is now disabled while its
    // neighbours 1 and 3 stay available.
    EXPECT_FALSE(second->RBLinkType[2]->isEnabled());
    EXPECT_TRUE(second->RBLinkType[1]->isEnabled());
    EXPECT_TRUE(second->RBLinkType[3]->isEnabled());
}

TEST_F(KLLinkFramesTest, ActionFramesStoreNamesTrimmed)
{
    TKClass_KLLink* link = LinkIn<TKFrameTest_VarText>()->KLLink();
    TKClass_KLGetPortalPage* page = link->LinkGetPortalPage();
    auto* pageFrame = Open<TKFRM_KLGetPortalPage>(page);
    EXPECT_EQ(pageFrame->LBLayoutName->text(), u"Layout name:"_s);
    EXPECT_EQ(pageFrame->CBCreateImageOnly->text(), u"Return only image"_s);
    // Blanks at the ends go, the one inside stays: "  Borehole log  " is stored as "Borehole log".
    TypeInto(pageFrame->EDLayoutName, u"  Borehole log  "_s);
    EXPECT_EQ(page->LayoutName(), u"Borehole log"_s);
    ExpectOnly(203);
    Click(pageFrame->CBCreateImageOnly);
    EXPECT_TRUE(page->CreateImageOnly());
    ExpectOnly(203);

    TKClass_KLGetPortalData* data = link->LinkGetPortalData();
    auto* dataFrame = Open<TKFRM_KLGetPortalData>(data);
    EXPECT_EQ(dataFrame->LBFormat->text(), u"Output format:"_s);
    ASSERT_EQ(dataFrame->CBFormat->count(), 1);
    EXPECT_EQ(dataFrame->CBFormat->itemText(0), u"CSV"_s);
    TypeInto(dataFrame->EDLayoutName, u" Data "_s);
    EXPECT_EQ(data->LayoutName(), u"Data"_s);
    ExpectOnly(203);
    // A copy from before the choice, to be compared with the object afterwards; this catches a
    // change in any property the comparison covers, not just in one the test would think of.
    TKOwned<TK_Kolvex> before = data->CreateCopy();
    dataFrame->CBFormat->showPopup();
    QAbstractItemView* view = dataFrame->CBFormat->view();
    // Picks the entry with a real click on the open popup, at the middle of its row. Setting the
    // index in code would not play the user's choice.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    ProcessEvents();
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203}) << "choosing the format reports 203";
    EXPECT_TRUE(data->Compare_ClassIdenticalWith(before.get())) << "and stores nothing";

    TKClass_KLGetPortalReport* report = link->LinkGetPortalReport();
    auto* reportFrame = Open<TKFRM_KLGetPortalReport>(report);
    EXPECT_EQ(reportFrame->LBLayoutList->text(), u"Layout list:"_s);
    EXPECT_EQ(reportFrame->LBReport->text(), u"Report:"_s);
    TypeInto(reportFrame->EDLayoutList, u" Lists "_s);
    // A leading tab is trimmed just like blanks.
    TypeInto(reportFrame->EDReport, u"\tLayers "_s);
    EXPECT_EQ(report->LayoutListName(), u"Lists"_s);
    EXPECT_EQ(report->ReportName(), u"Layers"_s);
    ExpectOnly(203);

    TKClass_KLGoToPage* go = link->LinkGoToPage();
    auto* goFrame = Open<TKFRM_KLGoToPage>(go);
    EXPECT_TRUE(goFrame->RBAction[0]->isChecked());
    const char* captions[] = {"First page", "Previous page", "Next page", "Last page"};
    // Runs from the last button to the first because button 0 is already checked: starting there
    // would change nothing. Going 3, 2, 1, 0 makes each click a real change, and each index must
    // equal the stored action.
    for (int i = 3; i >= 0; --i) {
        EXPECT_EQ(goFrame->RBAction[size_t(i)]->text(), QString::fromLatin1(captions[i]));
        Click(goFrame->RBAction[size_t(i)]);
        EXPECT_EQ(go->GoToPageAction(), TGoToPageAction(i));
    }
    Click(goFrame->CBCreateImageOnly);
    EXPECT_TRUE(go->CreateImageOnly());
    // The codes of the four action clicks and of the check box have piled up until here and are
    // checked together.
    ExpectOnly(203);
}

TEST_F(KLLinkFramesTest, TextFrames)
{
    TKClass_KLLink* link = LinkIn<TKFrameTest_VarText>()->KLLink();
    TKClass_KLGetPortalPage* page = link->LinkGetPortalPage();
    // Query and setting are made once up front, because the parameter rows below need them as
    // parents.
    TKClass_KLQuery* query = page->Queries()->AddQuery(QString());
    TKClass_KLQLSetting* setting = page->QLSettings()->AddQLSetting(0);
    // The rows open different frame classes, so each carries a function that calls Open with its
    // own type and returns the common text frame base.
    struct TCase {
        TK_Kolvex* Object;
        std::function<TKFRM_KLTextFrame*(TK_Kolvex*)> Open;
        QString Label;
        QString Typed;
        QString Stored;
    };
    // Typed and Stored show which frames trim. Object ID, address and data source keep their
    // blanks, since " $INVID$ " comes back unchanged; query name and the two parameters lose them,
    // as " 3500 " becomes "3500".
    const TCase cases[] = {
        {page->ObjectIDs()->AddObjectID(QString()), [this](TK_Kolvex* o) { return Open<TKFRM_KLObjectID>(o); },
         u"Object ID:"_s, u" $INVID$ "_s, u" $INVID$ "_s},
        {query, [this](TK_Kolvex* o) { return Open<TKFRM_KLQuery>(o); }, u"Query name:"_s, u" Layers "_s, u"Layers"_s},
        {query->QueryParams()->AddQueryParam(QString()), [this](TK_Kolvex* o) { return Open<TKFRM_KLQueryParam>(o); },
         u"Parameter:"_s, u" $DEPTH$ "_s, u"$DEPTH$"_s},
        {setting->QVCParams()->AddQLSettingParam(QString()),
         [this](TK_Kolvex* o) { return Open<TKFRM_KLQLSettingParam>(o); }, u"Parameter:"_s, u" 3500 "_s, u"3500"_s},
        {link->LinkGoToURL(), [this](TK_Kolvex* o) { return Open<TKFRM_KLGoToURL>(o); }, u"Address:"_s,
         u" https://example.org/?id=$INVID$"_s, u" https://example.org/?id=$INVID$"_s},
        {link->LinkShowDocument(), [this](TK_Kolvex* o) { return Open<TKFRM_KLShowDocument>(o); },
         u"Data source / parameter:"_s, u"%ADC_ID=$DOC$ "_s, u"%ADC_ID=$DOC$ "_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label.toStdString());
        TKFRM_KLTextFrame* frame = c.Open(c.Object);
        EXPECT_EQ(frame->LBText->text(), c.Label);
        TypeInto(frame->EDText, c.Typed);
        // Read through property number 1 rather than a named getter, so one check serves all the
        // object types in the table.
        EXPECT_EQ(c.Object->GetPVString(1), c.Stored);
        ExpectOnly(203);
        frame->SetupEdits();
        // After refilling, the edit shows the stored text, so for a trimmed row the typed blanks
        // are gone from the display too.
        EXPECT_EQ(frame->EDText->Text(), c.Stored);
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
}

// The quick-view class is picked from the entries the element offers; the id is the number in
// the brackets.
TEST_F(KLLinkFramesTest, QuickViewSettingFromTheEntries)
{
    TKClass_KLLink* link = LinkIn<TKFrameTest_VarText>()->KLLink();
    TKClass_KLQLSetting* setting = link->LinkGetPortalPage()->QLSettings()->AddQLSetting(0);
    auto* frame = Open<TKFRM_KLQLSetting>(setting);
    TModalDialogDriver driver;
    // Has to be set before the click that opens the dialog: a modal dialog holds up the clicking
    // code until it closes, so the answer must already be waiting.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* select = qobject_cast<TKFRM_DLG_SelectTable*>(dialog);
        ASSERT_NE(select, nullptr);
        const QList<QTreeWidgetItem*> items = select->TableView->findItems(u"Offset [64111]"_s, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        select->TableView->setCurrentItem(items.first());
        QTest::mouseClick(select->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(frame->EDClass->Button(), Qt::LeftButton);
    ProcessEvents();
    // Exactly one dialog was shown; without this a button that opened nothing would be noticed
    // only through the missing value.
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(setting->QVClassID(), 64111);
    EXPECT_EQ(frame->EDClass->Text(), u"Offset [64111]"_s);
    ExpectOnly(203);
    frame->SetupEdits();
    EXPECT_EQ(frame->EDClass->Text(), u"Offset [64111]"_s) << "the stored class shown as its entry";
    // The brackets hold "x", which is no number, so the id falls to 0 and the earlier 64111 does
    // not survive. The 12 before the tab is not taken in its place.
    frame->ChooseEntry(u"12\tOther [x]"_s);
    EXPECT_EQ(setting->QVClassID(), 0) << "no number in the brackets";
    // Empties the list without checking it; what ChooseEntry posts for such an entry is left open
    // here.
    TakeCodes();
}

TEST_F(KLLinkFramesTest, ConditionLinkFrame)
{
    CreateGraphicsPalettes();
    // Frees the palettes in a destructor, so this also happens when a failed ASSERT leaves the
    // test early.
    struct TPalettes {
        ~TPalettes() { FreeGraphicsPalettes(); }
    } palettes;
    TKClass_KLConditionLink* link = LinkIn<TKFrameTest_VarText>();
    auto* frame = Open<TKFRM_KLConditionLink>(link);
    EXPECT_EQ(frame->RBKind[0]->text(), u"Without condition"_s);
    EXPECT_EQ(frame->RBKind[1]->text(), u"Data set condition"_s);
    EXPECT_EQ(frame->RBKind[2]->text(), u"Cell content condition"_s);
    EXPECT_TRUE(frame->RBKind[0]->isChecked());
    EXPECT_TRUE(frame->RBCellType[0]->isChecked()) << "numeric by default";
    // Without a condition neither the condition text nor the cell type can be edited; the clicks
    // below unlock them one kind at a time.
    EXPECT_FALSE(frame->EDCondition->isEnabled());
    EXPECT_FALSE(frame->RBCellType[0]->isEnabled());

    TypeInto(frame->EDName, u"  Deep  "_s);
    // The name loses only its trailing blanks: "  Deep  " is stored as "  Deep". It also reports
    // 293, where the other edits of this frame report 203.
    EXPECT_EQ(link->ConditionLinkName(), u"  Deep"_s);
    ExpectOnly(293);

    Click(frame->RBKind[1]);
    EXPECT_EQ(link->ConditionLinkType(), tcl_recordcondition);
    EXPECT_TRUE(frame->EDCondition->isEnabled());
    // A data set condition needs a text but no cell type, so those buttons stay locked until the
    // third kind is chosen.
    EXPECT_FALSE(frame->RBCellType[2]->isEnabled());
    TypeInto(frame->EDCondition, u"  $DEPTH$ > 10  "_s);
    // Unlike the name, the condition is trimmed at both ends.
    EXPECT_EQ(link->Condition(), u"$DEPTH$ > 10"_s);
    ExpectOnly(203);

    Click(frame->RBKind[2]);
    EXPECT_EQ(link->ConditionLinkType(), tcl_resultcondition);
    ASSERT_TRUE(frame->RBCellType[1]->isEnabled());
    // Button position and stored format differ: button 0 stores 2, button 1 stores 0 and button 2
    // stores 4.
    const quint8 formats[] = {2, 0, 4};
    // Button 0 is checked by default, so it comes last; by then another button is pressed and the
    // click is a real change.
    for (int i : {1, 2, 0}) {
        Click(frame->RBCellType[size_t(i)]);
        EXPECT_EQ(link->CellTextFormat(), formats[i]);
    }
    ExpectOnly(203);

    ASSERT_GT(frame->CBFontColor->count(), 3);
    // The Down key moves the choice as a keyboard user would. The colour itself is not fixed here,
    // only that link and box agree on it afterwards.
    frame->CBFontColor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frame->CBFontColor, Qt::Key_Down);
    EXPECT_EQ(link->FontColor(), frame->CBFontColor->GDIColor());
    ExpectOnly(203);

    // Set on the link behind the frame's back, so that SetupEdits has to turn format 4 back into
    // button 2, the reverse of the mapping above.
    link->SetCellTextFormat(4);
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBCellType[2]->isChecked());
    EXPECT_EQ(frame->EDName->Text(), u"  Deep"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Under a picture the name alone.
    TKClass_KLConditionLink* pictureLink = LinkIn<TKClass_DrawPicture>();
    auto* nameOnly = Open<TKFRM_KLConditionLink_NameOnly>(pictureLink);
    TypeInto(nameOnly->EDName, u"Map "_s);
    EXPECT_EQ(pictureLink->ConditionLinkName(), u"Map"_s);
    ExpectOnly(293);
}

TEST_F(KLLinkFramesTest, PortalLinkFrameInAndOutsideAMultiObjectFrame)
{
    // This picture lies in no group, so there is nothing to number: the field shows 1 and is
    // locked.
    auto* loose = New<TKClass_DrawPicture>();
    TKClass_KLPortalLink* portal = loose->GetPicture()->KLPortalLink();
    auto* frame = Open<TKFRM_KLPortalLink>(portal);
    EXPECT_EQ(frame->GBMFrame->title(), u"Multi object frame"_s);
    EXPECT_EQ(frame->LBObjectIndex->text(), u"Object number:"_s);
    EXPECT_EQ(frame->EDObjectIndex->Text(), u"1"_s);
    EXPECT_FALSE(frame->EDObjectIndex->isEnabled());

    auto* objects = New<TKClass_GraphicObjects>();
    auto* group = ObjectAs<TKFrameTest_MFrame>(objects->AddClassToCollection(ClassOf<TKFrameTest_MFrame>()));
    ASSERT_NE(group, nullptr);
    // Marks the group as a multi object frame. The picture is then added to the group's own
    // objects, which places its portal link inside that frame.
    group->Basic()->SetIdent(KLOT_MObjectFrame);
    auto* picture = ObjectAs<TKClass_DrawPicture>(group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawPicture>()));
    ASSERT_NE(picture, nullptr);
    TKClass_KLPortalLink* framed = picture->GetPicture()->KLPortalLink();
    auto* second = Open<TKFRM_KLPortalLink>(framed);
    EXPECT_TRUE(second->EDObjectIndex->isEnabled());
    // The tool tip comes from the group's GetMFrameObjectNameHint. For a link not yet edited the
    // number is 1, hence "Object 1"; typing 3 below stores 3 and asks for the name again.
    EXPECT_EQ(second->EDObjectIndex->toolTip(), u"Object 1"_s);
    TypeInto(second->EDObjectIndex, u"3"_s);
    EXPECT_EQ(framed->MFrameObjIndex(), 3);
    EXPECT_EQ(second->EDObjectIndex->toolTip(), u"Object 3"_s);
    ExpectOnly(203);
}

// The layout picker of a portal page names what it offers; a cancel keeps the name.
TEST_F(KLLinkFramesTest, LayoutPickerCaption)
{
    TKClass_KLGetPortalPage* page = LinkIn<TKFrameTest_VarText>()->KLLink()->LinkGetPortalPage();
    // Set directly on the page before the frame opens, to have a name that the cancelled picker
    // could overwrite.
    page->SetLayoutName(u"Log"_s);
    auto* frame = Open<TKFRM_KLGetPortalPage>(page);
    // Copied out inside the handler, since the picker's title is to be compared after the click
    // has closed it.
    QString caption;
    TModalDialogDriver driver;
    driver.Expect([&caption](QWidget* dialog, const TModalDialogRecord&) {
        auto* picker = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(picker, nullptr);
        caption = picker->windowTitle();
        // Cancelling must leave both the name and the list of posted codes as they were, which the
        // last checks confirm.
        QTest::mouseClick(picker->ButtonCancel, Qt::LeftButton);
    });
    QTest::mouseClick(frame->EDLayoutName->Button(), Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(caption, u"Available data fields / Available layouts"_s);
    EXPECT_EQ(page->LayoutName(), u"Log"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// The report's line-options node is edited by the line-options frame of the primitives.
TEST_F(KLLinkFramesTest, ReportLineOptionsNodeFindsItsFrame)
{
    // The lookup needs only an object of the class, so the options stand alone here without a
    // report around them.
    auto* options = New<TKClass_ReportLineOptions>();
    EXPECT_EQ(FrameClassRegistry()->FindClass(options, nullptr), FrameClassOf<TKFRM_ReportLineOptions>());
}

} // namespace
} // namespace KLLinkFrames_test
