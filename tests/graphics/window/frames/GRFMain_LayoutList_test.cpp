#include "graphics/window/frames/GRFMain.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStream.h"
#include "config/TK_KolvexConfig.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/FRM_LayoutCollection.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/window/frames/GraphicsLayoutFrames.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "core/messages/MessageText.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidgetItemIterator>

namespace GRFMain_LayoutList_test {
namespace {

const QString kKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kSection = QStringLiteral("LayoutList");

class GraphicsWindowLayoutListTest : public GraphicsMainWindowTest {
protected:
    // A layout list of layouts with the ids 1, 2 and 5.
    QString ListFile(const QString& Name)
    {
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        for (quint16 id : {1, 2, 5}) {
            TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            layout->SetDescription(QStringLiteral("Layout %1").arg(id));
            layout->SetLListID(id);
            list->AtInsertLayout(list->LayoutCount(), std::move(layout));
        }
        const QString file = Folder.filePath(Name);
        list->SaveToFileExt(file);
        return file;
    }
};

TEST_F(GraphicsWindowLayoutListTest, LayoutListFilesOpenAsLayoutListPages)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    const QString standard = ListFile(QStringLiteral("Standard.kll"));
    const QString other = ListFile(QStringLiteral("Other.KLL"));
    WriteSystemRegistryString(kKey, kSection, QStringLiteral("Default"), standard);
    WriteSystemRegistryInteger(kKey, kSection, QStringLiteral("Index"), 5);

    // The standard list starts at its stored layout, another list at the first.
    window->LoadFile(standard, false, false, false);
    TKGPaintForm* surface = window->ActiveSurface();
    ASSERT_TRUE(surface->IsLayoutListPage());
    EXPECT_EQ(surface->GGraphic()->LListID(), 5);
    EXPECT_EQ(surface->MsgWinHandle(), window);
    window->LoadFile(other, false, false, false);
    EXPECT_EQ(window->ActiveSurface()->GGraphic()->LListID(), 1);

    // A layout list under another extension opens as a list too.
    const QString disguised = Folder.filePath(QStringLiteral("List.kgf"));
    ASSERT_TRUE(QFile::copy(other, disguised));
    window->LoadFile(disguised, false, false, false);
    EXPECT_TRUE(window->ActiveSurface()->IsLayoutListPage());
    const qsizetype pages = window->GRFPages.Count();

    // Neither a graphic nor a list: the graphic's error, and no page for it.
    const QString broken = Folder.filePath(QStringLiteral("broken.kll"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a list");
    }
    EXPECT_THROW(window->LoadFile(broken, false, false, true), EKolvexError);
    EXPECT_EQ(window->GRFPages.Count(), pages);
}

TEST_F(GraphicsWindowLayoutListTest, ArchiveLayoutListsOpenAsLayoutListPages)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TPJO_Database database{ADO_DataBase, QStringLiteral("ArchiveDB")};
    TADCObject document;
    document.ADC_ID = 3;
    document.ADC_TYPE = QStringLiteral("KLL");
    document.ADC_NAME = QStringLiteral("Field reports");
    document.ADC_PRJID = QStringLiteral("P1");
    document.ADC_DB = &database;
    {
        QFile file(ListFile(QStringLiteral("Archived.KLL")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        document.ADC_DATA = std::make_unique<TKolvexStream>(file.readAll());
    }
    TKGPaintForm* surface = window->ADCLoadDocument(document);
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->IsLayoutListPage());
    EXPECT_EQ(surface->LayoutListLayoutCount(), 3);
    EXPECT_EQ(surface->LayoutList()->ADCName, QStringLiteral("Field reports"));
    EXPECT_TRUE(window->ADCUsedInMethod(&database, 3));

    // A damaged list leaves no page for it.
    TADCObject broken;
    broken.ADC_ID = 4;
    broken.ADC_TYPE = QStringLiteral("KLL");
    broken.ADC_DB = &database;
    broken.ADC_DATA = std::make_unique<TKolvexStream>(QByteArray("no list"));
    const qsizetype pages = window->GRFPages.Count();
    EXPECT_THROW(window->ADCLoadDocument(broken), EKolvexError);
    EXPECT_EQ(window->GRFPages.Count(), pages);
    EXPECT_FALSE(window->ADCUsedInMethod(&database, 4));
}

TEST_F(GraphicsWindowLayoutListTest, ConfiguringTheListShowsTheLayoutAgainAndObjectTypesChooseLayouts)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->LoadFile(ListFile(QStringLiteral("Edit.KLL")), false, false, false);
    TKGPaintForm* surface = window->ActiveSurface();
    surface->ChangeLayout(2, window);
    TKClass_LayoutList* list = surface->LayoutList();

    // Cancel: nothing changes, the layout comes back.
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("Cancel"));
        surface->ConfigureLayoutList();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_FALSE(list->BadLayoutList);
    ASSERT_NE(surface->GGraphic(), nullptr);
    EXPECT_EQ(surface->GGraphic()->LListID(), 2);
    EXPECT_EQ(surface->MsgWinHandle(), window);

    // OK after the shown layout was deleted in the editor: the list is changed and the first
    // layout is shown.
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            list->DeleteLayout(2);
            TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
        });
        surface->ConfigureLayoutList();
    }
    EXPECT_TRUE(list->BadLayoutList);
    EXPECT_EQ(surface->GGraphic()->LListID(), 1);
    EXPECT_FALSE(surface->CanClosePage());

    // The layout named for an object type.
    ASSERT_NE(ProgramConfig(), nullptr);
    ProgramConfig()->LayoutTypesList.SetValues(QStringLiteral("Borehole"), QStringLiteral("Layout 5"));
    surface->SetLayListLayoutByDesc(QStringLiteral("Borehole"));
    EXPECT_EQ(surface->GGraphic()->LListID(), 5);
    surface->SetLayListLayoutByDesc(QStringLiteral("Well"));
    EXPECT_EQ(surface->GGraphic()->LListID(), 5);
    ProgramConfig()->LayoutTypesList.SetValues(QStringLiteral("Borehole"), QString());
}

// The names of the reports of the list in the file, read back as the program reads a list.
QStringList StoredReports(const QString& File)
{
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    list->LoadKolvexClassFromFile(File, true);
    QStringList names;
    for (qsizetype i = 0; i < list->Reports()->Count(); ++i)
        names.append(list->Reports()->Report(i)->Name());
    return names;
}

// The list editor confirmed after a report with the two layouts was added in it, as the user
// adds one there.
void AddReportInTheEditor(TKGPaintForm& Surface, const QString& Name)
{
    TKClass_LayoutList* list = Surface.LayoutList();
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        TKClass_LayoutReport* report = list->Reports()->AddReport(Name);
        report->LayoutIDs()->AddID(1);
        report->LayoutIDs()->AddID(2);
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    Surface.ConfigureLayoutList();
}

// Save (Ctrl+S) stores a changed list to its own file, Save As offers the list type first and
// writes the list, and the end of the window asks before a changed list is lost.
TEST_F(GraphicsWindowLayoutListTest, AChangedListIsSavedToItsFileAndTheEndAsksForIt)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    const QString file = ListFile(QStringLiteral("ZOZAVAD.KLL"));
    window->LoadFile(file, false, false, false);
    TKGPaintForm* surface = window->ActiveSurface();
    ASSERT_TRUE(surface->IsLayoutListPage());
    AddReportInTheEditor(*surface, QStringLiteral("Sheets"));
    ASSERT_TRUE(surface->LayoutList()->BadLayoutList);
    EXPECT_TRUE(window->CommandAllowed(1003));

    // Ctrl+S: no dialog, the list is in its file.
    {
        TModalDialogDriver driver;
        surface->setFocus();
        QTest::keyClick(surface, Qt::Key_S, Qt::ControlModifier);
        ProcessEvents();
        EXPECT_EQ(driver.Unexpected().size(), 0);
    }
    EXPECT_EQ(StoredReports(file), QStringList{QStringLiteral("Sheets")});
    EXPECT_FALSE(surface->LayoutList()->BadLayoutList);
    EXPECT_TRUE(surface->CanClosePage());

    // Save As: the list type comes first and writes the list to the chosen file.
    const QString copy = Folder.filePath(QStringLiteral("Copy.KLL"));
    {
        TModalDialogDriver driver;
        QStringList filters;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(fileDialog, nullptr);
            filters = fileDialog->nameFilters();
            fileDialog->setDirectory(QFileInfo(copy).path());
            fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(copy).fileName());
            auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(box, nullptr);
            QPushButton* accept = box->button(QDialogButtonBox::Save);
            (accept ? accept : box->button(QDialogButtonBox::Open))->click();
        });
        EXPECT_TRUE(window->SaveGraphAs());
        ASSERT_FALSE(filters.isEmpty());
        EXPECT_TRUE(filters.first().contains(QStringLiteral("*.kll"), Qt::CaseInsensitive)) << filters.first().toStdString();
    }
    EXPECT_EQ(StoredReports(copy), QStringList{QStringLiteral("Sheets")});

    // The end of the window with a changed list: Cancel keeps the window, No discards the change.
    AddReportInTheEditor(*surface, QStringLiteral("Later"));
    const QString question = FormatMessagePattern(MessageText(1595), {surface->GetShortPageName()});
    {
        TModalDialogDriver driver;
        driver.ExpectClick(MsgDlgButtonCaption(mbCancel));
        EXPECT_FALSE(window->CanDestroyMethod());
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text.simplified(), question.simplified());
    }
    {
        TModalDialogDriver driver;
        driver.ExpectClick(MsgDlgButtonCaption(mbYes));
        EXPECT_TRUE(window->CanDestroyMethod());
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(StoredReports(copy), (QStringList{QStringLiteral("Sheets"), QStringLiteral("Later")}))
        << "Yes stores the list to the file the page shows";
}

// The "All layouts" page of the list editor as the user opens it: the label, the four buttons
// and the list of layouts all within the page, one below the other.
TEST_F(GraphicsWindowLayoutListTest, TheAllLayoutsPageOfTheEditorShowsItsButtonsAndItsList)
{
    StartGraphicsPrimitivesFrames();
    StartGraphicsDocumentFrames();
    RegisterGraphicsLayoutFrames();
    RegisterFrameClasses();
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->LoadFile(ListFile(QStringLiteral("Pages.KLL")), false, false, false);
    TKGPaintForm* surface = window->ActiveSurface();
    QStringList problems;
    QStringList shown;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* tree = dialog->findChild<TKolvexTreeView*>();
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* all = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == MessageText(3514))
                all = *it;
        ASSERT_NE(all, nullptr);
        tree->setCurrentItem(all);
        QApplication::processEvents();
        auto* frame = dialog->findChild<TKFRM_LayoutCollection*>();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->isVisible());
        // Everything inside the visible part of the page, in the dialog's coordinates.
        QWidget* page = frame->parentWidget();
        const QRect visible = QRect(page->mapTo(dialog, QPoint(0, 0)), page->size());
        const auto inside = [&](QWidget* Control, const char* Name) {
            const QRect rect(Control->mapTo(dialog, QPoint(0, 0)), Control->size());
            if (!Control->isVisible() || !visible.contains(rect))
                problems.append(QString::fromLatin1(Name) + QStringLiteral(" outside the page"));
            return rect;
        };
        const QRect label = inside(frame->LBLayouts, "label");
        for (QToolButton* button : {frame->SB_New, frame->SB_Duplicate, frame->SB_Delete, frame->SB_Exchange}) {
            const QRect rect = inside(button, "button");
            if (rect.top() < label.bottom() || rect.height() < 16)
                problems.append(button->objectName() + QStringLiteral(" not below the label at full height"));
        }
        const QRect list = inside(frame->LVLayouts, "list");
        // The list takes the height of the pane.
        if (list.bottom() < visible.bottom() - 40)
            problems.append(QStringLiteral("list does not fill the page"));
        if (list.top() < inside(frame->SB_New, "button").bottom() || list.height() < 60)
            problems.append(QStringLiteral("list not below the buttons"));
        for (int i = 0; i < frame->LVLayouts->Count(); ++i)
            shown.append(frame->LVLayouts->Item(i)->text(0));
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
    });
    surface->ConfigureLayoutList();
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(problems, QStringList());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Layout 1"), QStringLiteral("Layout 2"), QStringLiteral("Layout 5")}));
}

} // namespace
} // namespace GRFMain_LayoutList_test
