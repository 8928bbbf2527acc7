// The frames of a layout list, opened through the frame handler on a small list (three layouts,
// a group, a report, pictures) as a user edits it: the standard-list mark, the layouts with
// their file dialogs and questions, the group's layouts, the pictures and a favoured layout.
#include "graphics/window/frames/FRM_DLG_SelectListViewEntries.h"
#include "graphics/window/frames/FRM_FavouredLayout.h"
#include "graphics/window/frames/FRM_LayoutCollection.h"
#include "graphics/window/frames/FRM_LayoutGroup.h"
#include "graphics/window/frames/FRM_LayoutList.h"
#include "graphics/window/frames/FRM_LegendMacroAsText.h"
#include "graphics/document/TK_LegendMacroAsText.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_Property.h"
#include "graphics/window/frames/FRM_LayoutListPicture.h"
#include "graphics/window/frames/FRM_LayoutListPictures.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_FavouredLayout.h"
#include "config/TK_FavouredURL.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "db/connection/KDO_SystemConfig.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/window/frames/GraphicsLayoutFrames.h"
#include "graphics/window/TK_QVLayouts.h"
#include "ui/frames/TKFRM_Collection.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayoutListFrames_test {
namespace {

// The registry key and section that ClearStandardList overwrites and the standard-list test reads
// back. The frame has to write to the same place, otherwise the reads there return something other
// than the list's file name and index.
const QString kKey = u"ChildWindows\\GRFMAIN"_s;
const QString kSection = u"LayoutList"_s;

// The open dialog answered with the path, as a user picks the file.
void ChooseFile(QWidget* Dialog, const QString& Path)
{
    // The cast gives null for a dialog of another kind. A failed ASSERT in this helper leaves the
    // helper alone, not the calling test, so the dialog stays unanswered in that case.
    auto* fileDialog = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_NE(fileDialog, nullptr) << Dialog->metaObject()->className();
    const QFileInfo info(Path);
    // The directory is set before the bare file name is entered, so that the name resolves inside
    // it: for a path ending in "Pit 4.KLO" the folder goes to the dialog and "Pit 4.KLO" into the
    // edit.
    fileDialog->setDirectory(info.path());
    // "fileNameEdit" and "buttonBox" are the object names inside Qt's own widget file dialog. A
    // native platform dialog has no such children, so the lookup depends on the widget version
    // being shown.
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    edit->setText(info.fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(box, nullptr);
    // The Open button exists in a dialog that opens files. In one that saves, button() would
    // return null here.
    box->button(QDialogButtonBox::Open)->click();
}

constexpr quint16 kLegendLabelElement = 64197;

// An element that offers its legend label as text through the frame key.
class TKTest_LegendLabelElement : public TK_Kolvex {
    TK_DECLARE_CLASS(TKTest_LegendLabelElement, TK_Kolvex)
public:
    // The element is edited under a key class rather than under its own: the frames are registered
    // for the name TKFrame_LegendMacroAsText, and this override leads the handler there.
    TK_KolvexClass GetFrameClass(TK_Kolvex*) const override { return ClassOf<TKFrame_LegendMacroAsText>(); }

protected:
    TKTest_LegendLabelElement() = default;
    void InitProperties() override
    {
        // The inherited properties are set up first, then the string property with index 1, which
        // the legend test writes and reads through SetPVString and GetPVString.
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
    }
};

void RegisterLayoutListTestClasses()
{
    RegisterModelClass<TKTest_LegendLabelElement>(kLegendLabelElement);
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

class LayoutListFramesTest : public GraphicsFramesFixture {
protected:
    LayoutListFramesTest() : GraphicsFramesFixture(&RegisterLayoutListTestClasses) {}
    void StartFrames() override
    {
        StartGraphicsDocumentFrames();
        RegisterGraphicsLayoutFrames();
    }
    void SetUp() override
    {
        // The base fixture is set up first because the rest builds on it. A fatal failure in SetUp
        // makes gtest skip the test body, so no test runs without its temporary folder.
        GraphicsFramesFixture::SetUp();
        ASSERT_TRUE(Temp.isValid());
        // The mark lives outside the list, in the registry, and would carry over from one test to
        // the next. It is therefore reset both before the list is built and after it is gone.
        ClearStandardList();
        List = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        // Only the name is set here, no file is saved. The standard-list test expects this name in
        // the registry.
        List->SetClassFileName(Temp.filePath(u"Site.KLL"_s));
        // The order matters, since the tests address layouts by index: 0 is Borehole, 1 is Section
        // and 2 is Well.
        for (const char* name : {"Borehole", "Section", "Well"})
            AddLayout(QString::fromLatin1(name));
        Group = List->LayoutGroups()->AddGroup(u"Logs"_s);
        Report = List->Reports()->AddReport(u"Print"_s);
    }
    void TearDown() override
    {
        // The handler must let go of the shown object, and pending events must run, while the list
        // still exists. Resetting the list first would leave the frame and the tree with pointers
        // to destroyed objects.
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        List.reset();
        ClearStandardList();
        GraphicsFramesFixture::TearDown();
    }
    static void ClearStandardList()
    {
        WriteSystemRegistryString(kKey, kSection, u"Default"_s, QString());
        WriteSystemRegistryInteger(kKey, kSection, u"Index"_s, 0);
    }
    TKClass_Graphic* AddLayout(const QString& Name)
    {
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->SetDescription(Name);
        // The plain pointer is taken before the move, because afterwards the local owner no longer
        // holds the layout. What the caller gets is borrowed from the list and must not be
        // deleted.
        TKClass_Graphic* added = layout.get();
        List->AddLayout(std::move(layout));
        return added;
    }
    // The frame the handler shows for the object below the list's tree, its node selected.
    template <class T>
    T* Open(TK_Kolvex* Object, TK_Kolvex* Root = nullptr)
    {
        // Showing nothing first makes the next call start afresh even when the same root is
        // already on display. Tests rely on this to see a frame filled anew from the stored state.
        Handler->SetPropertyObject(nullptr);
        // Without a root the fixture's list is shown. Objects outside that list, such as
        // favourites or a second list, need their own root, or the tree has no node for them.
        Handler->SetPropertyObject(Root ? Root : List.get());
        Handler->DoTVSelectNodeByObject(Object);
        ProcessEvents();
        // The type alone is not enough, as a group and a report share one frame class, so the
        // frame's object is compared too. The result is null if none matches, which callers assert
        // against. A frame from an earlier call should not be used after the next one, so the
        // tests fetch it again.
        for (T* frame : Box->findChildren<T*>()) {
            if (frame->GetPropertyClassObject() == Object)
                return frame;
        }
        return nullptr;
    }
    QStringList Descriptions() const
    {
        // These names come from the model, while Captions reads the rows of the view. Checking
        // both after an action shows that the view has followed the model.
        QStringList names;
        for (qsizetype i = 0; i < List->LayoutCount(); ++i)
            names.append(List->Layout(i)->Description());
        return names;
    }
    static QStringList Captions(const TKolvexListView* View)
    {
        QStringList captions;
        for (int i = 0; i < View->Count(); ++i)
            captions.append(View->Item(i)->text(0));
        return captions;
    }
    static void Select(TKolvexListView* View, const QList<int>& Rows)
    {
        // Rows are added to the selection one by one, so the earlier selection has to go first.
        // The rows count from 0 and must exist; an empty list leaves nothing selected.
        View->clearSelection();
        for (const int row : Rows)
            View->Item(row)->setSelected(true);
    }
    // A layout file with the description.
    QString WriteLayoutFile(const QString& Name, const QString& Description)
    {
        // The layout lives only until the function returns; what remains is the file in the
        // temporary folder. An empty description is allowed and is used to test the naming after
        // the file.
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->SetDescription(Description);
        const QString path = Temp.filePath(Name);
        layout->SaveToFile(path);
        return path;
    }

    // Declared before the list and therefore destroyed after it. QTemporaryDir removes the folder
    // with its files when it is destroyed.
    QTemporaryDir Temp;
    TKOwned<TKClass_LayoutList> List;
    // Group and Report are borrowed pointers that become invalid when TearDown resets the list.
    TKClass_LayoutGroup* Group = nullptr;
    TKClass_LayoutReport* Report = nullptr;
};

TEST_F(LayoutListFramesTest, FramesAreRegisteredForTheLayoutListClasses)
{
    using namespace FrameRegistrationFixture;
    // Group and report are expected to share one frame, and the legend frame is registered for the
    // key class that the test element returns from GetFrameClass.
    ExpectFramesRegistered({{"TKClass_LayoutList", FrameClassOf<TKFRM_LayoutList>()},
                            {"TKClass_LayoutCollection", FrameClassOf<TKFRM_LayoutCollection>()},
                            {"TKClass_LayoutGroup", FrameClassOf<TKFRM_LayoutGroup>()},
                            {"TKClass_LayoutReport", FrameClassOf<TKFRM_LayoutGroup>()},
                            {"TKClass_LayoutListPictures", FrameClassOf<TKFRM_LayoutListPictures>()},
                            {"TKClass_LayoutListPicture", FrameClassOf<TKFRM_LayoutListPicture>()},
                            {"TKClass_FavouredLayout", FrameClassOf<TKFRM_FavouredLayout>()},
                            {"TKFrame_LegendMacroAsText", FrameClassOf<TKFRM_LegendMacroAsText>()}},
                           {});
}

TEST_F(LayoutListFramesTest, LegendLabelIsStoredAsTyped)
{
    TKOwned<TKTest_LegendLabelElement> element = TK_Kolvex::CreateRoot<TKTest_LegendLabelElement>();
    element->SetPVString(1, u"Sand"_s);
    TKFRM_LegendMacroAsText* frame = Open<TKFRM_LegendMacroAsText>(element.get(), element.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBText->text(), GetResMessageColon(3597));
    EXPECT_EQ(frame->EDText->text(), u"Sand"_s);
    // Codes gathered while the frame was opened are discarded, so that those read after the typing
    // stem from the typing.
    TakeCodes();
    // The blanks at both ends are the point of the input: a legend label keeps them, whereas the
    // names of groups and pictures lose their trailing ones in the tests below.
    TypeInto(frame->EDText, u" Fine sand "_s);
    EXPECT_EQ(element->GetPVString(1), u" Fine sand "_s) << "not trimmed";
    const QList<qintptr> codes = TakeCodes();
    // Asserted first because last() on an empty QList is undefined.
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.last(), 202);
    // The element is a local and is destroyed when the test body ends, before TearDown runs. The
    // handler has to release it here.
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
}

TEST_F(LayoutListFramesTest, StandardListMarkIsWrittenOnceAndThenFixed)
{
    // 2 differs from the 0 that SetUp stored and from the -1 used as default when reading, so
    // finding 2 proves that the click wrote the index.
    List->ActLayoutNumb = 2;
    TKFRM_LayoutList* frame = Open<TKFRM_LayoutList>(List.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->CBDefault->isChecked());
    EXPECT_TRUE(frame->CBDefault->isEnabled());

    frame->CBDefault->click();
    EXPECT_EQ(ReadSystemRegistryString(kKey, kSection, u"Default"_s, QString()), List->ClassFileName());
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, kSection, u"Index"_s, -1), 2);
    EXPECT_FALSE(frame->CBDefault->isEnabled());
    // The mark is kept in the registry and not in the list, and the click sends no code, unlike
    // the typed legend label.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});

    // Shown again, the standard list is checked and cannot be unchecked; another list is not.
    frame = Open<TKFRM_LayoutList>(List.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->CBDefault->isChecked());
    EXPECT_FALSE(frame->CBDefault->isEnabled());
    // The second list differs by its file name, Other.KLL against Site.KLL, and must therefore not
    // appear as the standard one.
    TKOwned<TKClass_LayoutList> other = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    other->SetClassFileName(Temp.filePath(u"Other.KLL"_s));
    frame = Open<TKFRM_LayoutList>(other.get(), other.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->CBDefault->isChecked());
    Handler->SetPropertyObject(nullptr);
}

// The explanation of the standard list in a narrow pane: all its words shown, the box below.
TEST_F(LayoutListFramesTest, TheStandardListExplanationIsShownToItsLastWord)
{
    for (const int width : {450, 250}) {
        // The pane is resized before the frame is opened, so that the frame is laid out for the
        // width under test.
        Border->resize(width, Border->height());
        Box->resize(width, Box->height());
        ProcessEvents();
        TKFRM_LayoutList* frame = Open<TKFRM_LayoutList>(List.get());
        ASSERT_NE(frame, nullptr);
        const TKolvexLabel* hint = frame->LBHint;
        EXPECT_EQ(hint->text(), MessageText(3656));
        EXPECT_LE(hint->geometry().right(), frame->width()) << width;
        // heightForWidth gives the height that the wrapped text needs at the label's present
        // width. A smaller label would hide its last lines.
        EXPECT_GE(hint->height(), hint->heightForWidth(hint->width())) << "no line of the explanation is cut at " << width;
        // QRect::bottom() is the last row inside the rectangle, so a box directly below passes: a
        // label at y 10 with height 60 has its bottom at 69, and a box at 70 is clear of it.
        EXPECT_GT(frame->CBDefault->y(), hint->geometry().bottom()) << width;
        EXPECT_GE(frame->height(), frame->CBDefault->geometry().bottom()) << width;
    }
}

TEST_F(LayoutListFramesTest, DeletingAllLayoutsKeepsTheLastOfTheList)
{
    TKFRM_LayoutCollection* frame = Open<TKFRM_LayoutCollection>(List->Layouts());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Captions(frame->LVLayouts), (QStringList{u"Borehole"_s, u"Section"_s, u"Well"_s}));
    EXPECT_FALSE(frame->SB_Delete->isEnabled());
    EXPECT_FALSE(frame->SB_Duplicate->isEnabled());
    // Deleting works on several rows, while duplicating and exchanging are off for two selected
    // rows. The next test uses both with a single row.
    Select(frame->LVLayouts, {0, 1});
    EXPECT_TRUE(frame->SB_Delete->isEnabled());
    EXPECT_FALSE(frame->SB_Duplicate->isEnabled());
    EXPECT_FALSE(frame->SB_Exchange->isEnabled());

    // No keeps them.
    Select(frame->LVLayouts, {0, 1, 2});
    TModalDialogDriver driver;
    // The answer must be queued before the click, because the click opens a modal dialog and does
    // not return until that is closed.
    driver.ExpectClick(MsgDlgButtonCaption(mbNo));
    frame->SB_Delete->click();
    EXPECT_EQ(List->LayoutCount(), 3);
    ASSERT_EQ(driver.Records().size(), 1);
    // simplified() turns line breaks and runs of blanks into single blanks, so the way the message
    // box wraps its text does not matter.
    EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(3655));
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1732));

    // Yes deletes from the first selected on, and the last one stays.
    Select(frame->LVLayouts, {0, 1, 2});
    driver.ExpectClick(MsgDlgButtonCaption(mbYes));
    frame->SB_Delete->click();
    // With all three rows selected, Borehole and Section go in turn. Well is then the only layout
    // left and is kept, although it was selected too.
    EXPECT_EQ(Descriptions(), QStringList{u"Well"_s});
    EXPECT_EQ(Captions(frame->LVLayouts), QStringList{u"Well"_s});
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});
}

TEST_F(LayoutListFramesTest, DuplicateNewAndExchangeLayouts)
{
    TKFRM_LayoutCollection* frame = Open<TKFRM_LayoutCollection>(List->Layouts());
    ASSERT_NE(frame, nullptr);
    // Read before the duplication, to compare with the id of the copy.
    const quint16 sectionID = List->Layout(1)->LListID();

    Select(frame->LVLayouts, {1});
    frame->SB_Duplicate->click();
    ASSERT_EQ(List->LayoutCount(), 4);
    // The copy is appended, not placed beside its source: Section stays at index 1 and the copy
    // gets index 3.
    const TKClass_Graphic* copy = List->Layout(3);
    EXPECT_EQ(copy->Description(), MessageText(2362) + u" Section"_s);
    // Groups and reports refer to layouts by id, so a copy with the id of its source could not be
    // told apart from it.
    EXPECT_NE(copy->LListID(), sectionID);
    EXPECT_EQ(frame->LVLayouts->GetFirstSelected()->text(0), copy->Description());

    // A layout file whose layout has no name gets the file name without extension.
    const QString unnamed = WriteLayoutFile(u"Pit 4.KLO"_s, QString());
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, unnamed); });
    frame->SB_New->click();
    ASSERT_EQ(List->LayoutCount(), 5);
    // The file "Pit 4.KLO" holds an empty description, so the name is taken from the file and
    // loses its extension: "Pit 4".
    EXPECT_EQ(List->Layout(4)->Description(), u"Pit 4"_s);
    EXPECT_EQ(frame->LVLayouts->GetFirstSelected()->text(0), u"Pit 4"_s);

    // A cancelled dialog adds nothing.
    driver.ExpectClick(u"Cancel"_s);
    frame->SB_New->click();
    EXPECT_EQ(List->LayoutCount(), 5);

    // Exchange: the selected layout takes the file's content and keeps its id.
    const QString named = WriteLayoutFile(u"Profile.KLO"_s, u"Profile"_s);
    Select(frame->LVLayouts, {0});   // Borehole
    const quint16 boreholeID = List->Layout(0)->LListID();
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, named); });
    frame->SB_Exchange->click();
    EXPECT_EQ(List->Layout(0)->Description(), u"Profile"_s);
    // The id survives the exchange, so a group that lists this layout goes on pointing at the same
    // place in the list, now with the new content.
    EXPECT_EQ(List->Layout(0)->LListID(), boreholeID);
    // Catches a dialog that came up without a queued answer, such as an extra question or an error
    // message.
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(LayoutListFramesTest, GroupListsItsLayoutsByIdAndTakesALayoutTwice)
{
    // Both owners are cast to their common base to give the braced list one element type. The
    // rounds change only the owner's ids and name, so the report starts from the same three
    // layouts as the group.
    for (TKClass_LayoutIDsOwner* owner : {static_cast<TKClass_LayoutIDsOwner*>(Group),
                                          static_cast<TKClass_LayoutIDsOwner*>(Report)}) {
        SCOPED_TRACE(owner->Name().toStdString());
        TKFRM_LayoutGroup* frame = Open<TKFRM_LayoutGroup>(owner);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->EDName->text(), owner->Name());

        // The dialog lists the list's layouts; Well, then Borehole and Well again.
        TModalDialogDriver driver;
        const auto pick = [](const QList<int>& Rows) {
            // Rows is captured by copy because the handler runs later, inside the click, when the
            // argument of pick no longer exists.
            return [Rows](QWidget* dialog, const TModalDialogRecord&) {
                auto* select = qobject_cast<TKFRM_DLG_SelectListViewEntries*>(dialog);
                ASSERT_NE(select, nullptr);
                Select(select->LVEntries, Rows);
                select->ButtonOK->click();
            };
        };
        driver.Expect(pick({2}));
        frame->SB_New->click();
        driver.Expect(pick({0, 2}));
        frame->SB_New->click();
        ASSERT_EQ(driver.Records().size(), 2);
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1605));
        const quint16 borehole = List->Layout(0)->LListID();
        const quint16 well = List->Layout(2)->LListID();
        // The first dialog adds row 2, the second rows 0 and 2 in list order, which gives Well,
        // Borehole, Well. The repeated id is kept, so a row in this frame is identified by its
        // position and not by its id.
        EXPECT_EQ(owner->LayoutIDs()->GetSeparatedIDs(u','),
                  u"%1,%2,%3"_s.arg(well).arg(borehole).arg(well));
        EXPECT_EQ(Captions(frame->LVLayouts), (QStringList{u"Well"_s, u"Borehole"_s, u"Well"_s}));

        // Move the first down, then delete it after a Yes.
        Select(frame->LVLayouts, {0});
        EXPECT_TRUE(frame->SB_Down->isEnabled());
        frame->SB_Down->click();
        // Moving row 0 down swaps it with row 1: Well, Borehole, Well becomes Borehole, Well,
        // Well. Deleting row 0 then leaves Well twice.
        EXPECT_EQ(owner->LayoutIDs()->GetSeparatedIDs(u','), u"%1,%2,%3"_s.arg(borehole).arg(well).arg(well));
        Select(frame->LVLayouts, {0});
        driver.ExpectClick(MsgDlgButtonCaption(mbYes));
        frame->SB_Delete->click();
        EXPECT_EQ(owner->LayoutIDs()->GetSeparatedIDs(u','), u"%1,%2"_s.arg(well).arg(well));

        // The name is written without trailing blanks.
        TypeInto(frame->EDName, u"Daily  "_s);
        EXPECT_EQ(owner->Name(), u"Daily"_s);
        EXPECT_EQ(TakeCodes(), QList<qintptr>{});
    }
}

TEST_F(LayoutListFramesTest, PicturesAreAddedFromFilesAndNamed)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString file = Temp.filePath(u"logo.png"_s);
    // The image is really encoded to a file, since the frame reads it from disk and the entry must
    // end up with data of more than 0 bytes.
    ASSERT_TRUE(image.save(file));

    TKFRM_LayoutListPictures* frame = Open<TKFRM_LayoutListPictures>(List->LayoutListPictures());
    ASSERT_NE(frame, nullptr);
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, file); });
    frame->SB_New->click();
    ASSERT_EQ(List->LayoutListPictures()->Count(), 1);
    TKClass_LayoutListPicture* entry = List->LayoutListPictures()->Entry(0);
    // A new picture is named after its full path until the user types a name.
    EXPECT_EQ(entry->PictureName(), file);
    EXPECT_EQ(Captions(frame->LVPictures), QStringList{file});
    ASSERT_NE(entry->Picture()->PictureDataSource()->PictureData(), nullptr);
    EXPECT_GT(entry->Picture()->PictureDataSource()->PictureData()->Size(), 0);

    TKFRM_LayoutListPicture* pictureFrame = Open<TKFRM_LayoutListPicture>(entry);
    ASSERT_NE(pictureFrame, nullptr);
    EXPECT_EQ(pictureFrame->EDName->text(), file);
    TypeInto(pictureFrame->EDName, u"Logo  "_s);
    EXPECT_EQ(entry->PictureName(), u"Logo"_s);
    // repaint() paints at once instead of queueing an event, so a visible preview is drawn while
    // the frame and its entry are still there.
    pictureFrame->PBPreview->repaint();
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { qobject_cast<QDialog*>(dialog)->reject(); });
    // Opening the single picture replaced what was shown, so the list frame is fetched again
    // rather than used through the old pointer.
    frame = Open<TKFRM_LayoutListPictures>(List->LayoutListPictures());
    ASSERT_NE(frame, nullptr);
    frame->SB_New->click();
    EXPECT_EQ(List->LayoutListPictures()->Count(), 1);

    // Deleting asks first.
    Select(frame->LVPictures, {0});
    EXPECT_TRUE(frame->SB_Delete->isEnabled());
    EXPECT_FALSE(frame->SB_Up->isEnabled()) << "a single picture";
    driver.ExpectClick(MsgDlgButtonCaption(mbYes));
    frame->SB_Delete->click();
    EXPECT_EQ(List->LayoutListPictures()->Count(), 0);
    EXPECT_EQ(frame->LVPictures->Count(), 0);
}

// The favourites of a query as its "Favourite layouts..." dialog shows them: both lists as
// nodes, an entry added with the list's New button edited in the favoured-layout frame, and the
// layout overview finding it among its favourites.
TEST_F(LayoutListFramesTest, FavouritesOfAQueryAreEnteredInTheirTwoListsAndReachTheOverview)
{
    // The overview class is not among those the fixture's function registers by name, so its
    // classes are registered here before one is created.
    RegisterQVLayoutsClasses();
    TKOwned<TKClass_FavouredQueryLayouts> favourites = TK_Kolvex::CreateRoot<TKClass_FavouredQueryLayouts>();
    Handler->SetPropertyObject(nullptr);
    Handler->SetPropertyObject(favourites.get());
    ProcessEvents();
    QStringList nodes;
    // The iterator visits a node before its children, and children are indented by two blanks. The
    // comparison thus checks the order of the nodes and also that both lists lie below the root.
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        nodes.append((*it)->parent() ? u"  "_s + (*it)->text(0) : (*it)->text(0));
    EXPECT_EQ(nodes, (QStringList{MessageText(1058), u"  "_s + MessageText(1062), u"  "_s + MessageText(1091)}));

    for (TKClass_FavouredLayouts* list : {favourites->QueryLayouts(), favourites->ResultLayouts()}) {
        SCOPED_TRACE(list->UserClassName().toStdString());
        TKFRM_Collection* collection = Open<TKFRM_Collection>(list, favourites.get());
        ASSERT_NE(collection, nullptr);
        // isHidden() tells whether the button itself was hidden, whereas isVisible() would also
        // depend on its parents being shown.
        for (TKolvexSpeedButton* button : {collection->SB_Add, collection->SB_Delete, collection->SB_Up, collection->SB_Down})
            EXPECT_FALSE(button->isHidden()) << button->objectName().toStdString();
        collection->SB_Add->click();
        ProcessEvents();
        // Both lists end up with one entry; the one in the query's list is edited below through
        // index 0.
        ASSERT_EQ(list->Count(), 1);
    }

    // The entry of the query's list in its frame: a layout file, chosen as start layout.
    const QString file = WriteLayoutFile(u"Log.KLO"_s, u"Borehole log"_s);
    TKClass_FavouredLayout* entry = favourites->QueryLayouts()->Layout(0);
    TKFRM_FavouredLayout* frame = Open<TKFRM_FavouredLayout>(entry, favourites.get());
    ASSERT_NE(frame, nullptr);
    TypeInto(frame->EDFile, file);
    frame->CBStartLayout->click();
    EXPECT_EQ(entry->FavLayoutFile(), file);
    EXPECT_TRUE(entry->IsStartLayout());
    EXPECT_EQ(frame->CBStartLayout->text(), MessageText(1092));

    TKOwned<TKClass_QVLayouts> overview = TK_Kolvex::CreateRoot<TKClass_QVLayouts>();
    TStringList errors;
    bool fullScreen = false;
    overview->HandleFavouredLayouts(favourites->QueryLayouts(), errors, fullScreen);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_TRUE(overview->ShowFavouredLayouts);
    // Only the query's list was handed over, so one favourite is expected although the result list
    // has an entry as well. The size is asserted before the element is read.
    ASSERT_EQ(overview->ActiveFavouredLayouts.size(), 1);
    EXPECT_EQ(overview->ActiveFavouredLayouts[0].first, entry->GetCOMParameter());
    EXPECT_NE(overview->ActiveFavouredLayouts[0].second, nullptr);
    // The favourites are local to this test, so the handler releases them before they are
    // destroyed.
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
}

// The portal links of a query show both their lists as nodes, as the favoured layouts do.
TEST_F(LayoutListFramesTest, PortalLinksOfAQueryShowTheirTwoLists)
{
    TKOwned<TKClass_FavouredQueryURLs> links = TK_Kolvex::CreateRoot<TKClass_FavouredQueryURLs>();
    Handler->SetPropertyObject(nullptr);
    Handler->SetPropertyObject(links.get());
    ProcessEvents();
    QStringList nodes;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        nodes.append((*it)->parent() ? u"  "_s + (*it)->text(0) : (*it)->text(0));
    // The root has its own caption, while the two lists below it carry the same two texts as those
    // of the favoured layouts.
    EXPECT_EQ(nodes, (QStringList{MessageText(5818), u"  "_s + MessageText(1062), u"  "_s + MessageText(1091)}));
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
}

TEST_F(LayoutListFramesTest, FavouredLayoutEntryRowAndRootMacro)
{
    const QString root = Temp.filePath(u"kolvex"_s);
    ASSERT_TRUE(QDir().mkpath(root + u"/LAYOUT"_s));
    TKDOFolderSystemConfig config(root + u'/', root + u"/KOLVEX.INI"_s);
    // Locals are destroyed in reverse order, so the guard ends before the configuration it was
    // given.
    const TKDOSystemConfigGuard guard(config);
    TKOwned<TKClass_FavouredLayouts> favourites = TK_Kolvex::CreateRoot<TKClass_FavouredLayouts>();
    TKClass_FavouredLayout* favoured = favourites->AddLayout();
    favoured->SetFavLayoutFile(u"$%KOLVEXROOT$/LAYOUT/Sheet.klo"_s);

    TKFRM_FavouredLayout* frame = Open<TKFRM_FavouredLayout>(favoured, favourites.get());
    ASSERT_NE(frame, nullptr);
    struct TRow {
        const char* File;
        bool EntryEnabled;
    };
    // The entry is open for a layout list, recognised by its ending without regard to case and
    // after trimming: "A.Kll " counts and is stored as "A.Kll", while "A.KLL.bak" has another
    // ending and does not.
    for (const TRow row : {TRow{"A.KLO", false}, TRow{"A.KLL", true}, TRow{"a.kll", true}, TRow{"A.Kll ", true},
                           TRow{"A.KLL.bak", false}, TRow{"", false}}) {
        TypeInto(frame->EDFile, QString::fromLatin1(row.File));
        EXPECT_EQ(frame->EDEntry->isEnabled(), row.EntryEnabled) << row.File;
        EXPECT_EQ(frame->LBEntry->isEnabled(), row.EntryEnabled) << row.File;
        EXPECT_EQ(favoured->FavLayoutFile(), QString::fromLatin1(row.File).trimmed());
    }

    // A file inside the program data folder is stored with the root macro; the entry is cleared.
    TypeInto(frame->EDEntry, u"LAYOUT:Old"_s);
    const QString list = root + u"/LAYOUT/Wells.KLL"_s;
    // Creates an empty file for the dialog to pick. The temporary QFile closes it at the end of
    // the statement.
    QFile(list).open(QIODevice::WriteOnly);
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, list); });
    frame->EDFile->BtnClick();
    // The part of the path up to the program data folder is replaced by the macro, and
    // "/LAYOUT/Wells.KLL" stays as it is.
    EXPECT_EQ(favoured->FavLayoutFile(), u"$%KOLVEXROOT$/LAYOUT/Wells.KLL"_s);
    EXPECT_EQ(favoured->FavLayoutName(), QString());
    EXPECT_TRUE(frame->EDEntry->isEnabled());
    // The folder is matched without regard to case, so its upper-case form is replaced too. A path
    // outside the folder comes back unchanged, as the next check shows.
    EXPECT_EQ(TKFRM_FavouredLayout::WithRootMacro(root.toUpper() + u"/x.klo"_s), u"$%KOLVEXROOT$/x.klo"_s);
    EXPECT_EQ(TKFRM_FavouredLayout::WithRootMacro(u"/elsewhere/x.klo"_s), u"/elsewhere/x.klo"_s);

    frame->CBStartLayout->click();
    EXPECT_TRUE(favoured->IsStartLayout());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});
    Handler->SetPropertyObject(nullptr);
}

} // namespace
} // namespace LayoutListFrames_test
