// A new layer-query file from the layer-queries node: the types with coded layer descriptions
// and the sign tables offered, the sign table of the type's language chosen with it, the file
// written and opened in the editor, and a cancelled file dialog that writes nothing.

#include "exchange/commands/TKLQNewDlg.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "exchange/commands/TMeth_SVQEditor.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/exchange/commands/KLQFiles_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QFileDialog>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TKLQNewDlg_test {
namespace {

// Two more types with coded layer descriptions: one whose general data are in the language of
// the DIN sign table (its copy among the sign tables), one in a language without sign table.
class KLQNewTest : public KLQFilesTest {
protected:
    // Adds to the base fixture what the dialog lists need: two object types, a second sign table
    // and an empty target folder. The order matters, since the sign list is read again after the
    // new sign file is in place.
    void SetUp() override
    {
        KLQFilesTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone; without this check
        // the code below would run on a half-built environment.
        if (HasFatalFailure())
            return;
        TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
        // The dialog shows a type as its description with the name in brackets, so this one is
        // looked up below as "Layer log DIN [ABDBSEP3]".
        types->AppendObjectType({u"ABDBSEP3"_s, u"Layer log DIN"_s, 0, {u"SO_HEAD"_s}});
        types->AppendObjectType({u"KABLOKAT"_s, u"Layer log without signs"_s, 0, {u"BH_HEAD"_s}});
        TKClass_TableStructure* general = types->TableStructureByType(1, false, -1, u"ABDBSEP3"_s);
        ASSERT_NE(general, nullptr);
        // Gives the type language 1. The two assertions that follow pin the chain the tests rest
        // on: type ABDBSEP3 to language 1, language 1 to sign table DIN4023.
        general->Description()->SetTab_LanguageID(1);
        ASSERT_EQ(types->FindObjectTypeLanguage(u"ABDBSEP3"_s), 1);
        ASSERT_EQ(KolvexTranslationTypes().GetSignTable(1), u"DIN4023"_s);
        const QString syslib = EFO_IncludeTrailingDelimiter(Syslib());
        // QFile::copy does not overwrite and returns false when the target exists, so this also
        // requires that no DIN4023.SGN is there yet.
        ASSERT_TRUE(QFile::copy(syslib + u"ZOZAVAD.SGN"_s, syslib + u"DIN4023.SGN"_s));
        ASSERT_NE(SignRegistry(), nullptr);
        SignRegistry()->ReadSignList();
        // The folder keeps its trailing slash because file names are appended to it directly.
        NewFolder = TestFolder + u"new/"_s;
        QDir().mkpath(NewFolder);
    }

    // Selects the node and double-clicks "New layer query" in the method list.
    void StartNew()
    {
        TKOMSY_LayerQueries* node = LayerQueriesNode();
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(StartOffered(MessageText(4423))) << OfferedCommands().join(u',').toStdString();
        ProcessEvents();
    }

    // Selects a row by a real mouse click instead of setting the current item, so that the dialog
    // reacts as it does to a user.
    static void SelectRow(QListWidget* List, const QString& Text)
    {
        const QList<QListWidgetItem*> found = List->findItems(Text, Qt::MatchExactly);
        // Two rows with the same text would make the click ambiguous, and constFirst() must not be
        // called on an empty list.
        ASSERT_EQ(found.size(), 1) << Text.toStdString();
        // visualItemRect() is in viewport coordinates, which is why the click goes to the viewport
        // and not to the list widget.
        const QRect rect = List->visualItemRect(found.constFirst());
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Keeps the row order, so a comparison with the result also checks the sorting of the list.
    static QStringList Texts(const QListWidget* List)
    {
        QStringList texts;
        for (int i = 0; i < List->count(); ++i)
            texts.append(List->item(i)->text());
        return texts;
    }

    static QString SelectedText(const QListWidget* List)
    {
        const QList<QListWidgetItem*> selected = List->selectedItems();
        return selected.isEmpty() ? QString() : selected.constFirst()->text();
    }

    // Null when no editor runs, as qobject_cast accepts a null pointer, and also when the form
    // found is of another class.
    TMeth_SVQEditor* Editor() const
    {
        return qobject_cast<TMeth_SVQEditor*>(Window->Methods().FindMethodForm(CWT_KLQEdit));
    }

    QString NewFolder;
};

// The steps run one after the other in the same open dialog, so each starts from the selection the
// previous one left.
TEST_F(KLQNewTest, TheTypeChoosesTheSignTableOfItsLanguageAndOKNeedsBoth)
{
    struct TStep {
        const char* Name;
        QString Type;        // selected in the type list
        QString Sign;        // then clicked in the sign list; empty: none
        QString Selected;    // the sign table selected afterwards
        bool OK;
    };
    // Step one gets DIN4023 with the type. Step two must clear that selection again and disable
    // OK, since its language has no sign table. Step three clicks the same type and then ZOZAVAD,
    // which enables OK.
    const TStep steps[] = {
        {"type with a sign table", u"Layer log DIN [ABDBSEP3]"_s, {}, u"DIN4023"_s, true},
        {"type without one", u"Layer log without signs [KABLOKAT]"_s, {}, {}, false},
        {"its sign table chosen by hand", u"Layer log without signs [KABLOKAT]"_s, u"ZOZAVAD"_s, u"ZOZAVAD"_s, true},
    };
    TStringList expectedTypes;
    ObjectTypeDefinitions()->GetObjectTypeNames(expectedTypes, -1, u"$KLQTYPES"_s);
    QStringList types;
    QStringList signs;
    bool okAtFirst = true;
    QRect geometry;
    QString helpText;
    TModalDialogDriver driver;
    // The expectation is set before the command starts, because the modal dialog keeps StartNew
    // from returning until it is closed. The values are captured by reference and compared
    // afterwards.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TKLQNewDlg*>(dialog);
        ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
        EXPECT_EQ(record.Title, MessageText(4423));
        geometry = record.Geometry;
        helpText = form->LBHelp->text();
        EXPECT_EQ(form->LBTypes->text(), MessageText(2329));
        EXPECT_EQ(form->LBSigns->text(), MessageText(2556) + u':');
        types = Texts(form->LVTypes);
        signs = Texts(form->LVSigns);
        okAtFirst = form->ButtonOK->isEnabled();
        for (const TStep& step : steps) {
            SCOPED_TRACE(step.Name);
            SelectRow(form->LVTypes, step.Type);
            if (!step.Sign.isEmpty())
                SelectRow(form->LVSigns, step.Sign);
            EXPECT_EQ(SelectedText(form->LVSigns), step.Selected);
            EXPECT_EQ(form->ButtonOK->isEnabled(), step.OK);
        }
        // Cancelling must not lead on to the file dialog; the single record checked below proves
        // that.
        QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
    });
    StartNew();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(types, expectedTypes.ToQStringList());
    // The list above comes from the type definitions themselves; this literal one guards against
    // both sides being wrong in the same way.
    EXPECT_EQ(types, (QStringList{u"Layer log [K1BORLOG]"_s, u"Layer log DIN [ABDBSEP3]"_s,
                                  u"Layer log without signs [KABLOKAT]"_s}));
    EXPECT_EQ(signs, (QStringList{u"DIN4023"_s, u"ZOZAVAD"_s}));
    EXPECT_FALSE(okAtFirst);
    EXPECT_EQ(helpText, MessageText(4425));
    EXPECT_FALSE(helpText.isEmpty());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(geometry));
}

TEST_F(KLQNewTest, TheNewFileIsWrittenAddedToThePathAndOpenedInTheEditor)
{
    const QString file = NewFolder + u"Kies.KLQ"_s;
    QStringList filters;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TKLQNewDlg*>(dialog);
        ASSERT_NE(form, nullptr);
        SelectRow(form->LVTypes, u"Layer log DIN [ABDBSEP3]"_s);
        // OK opens a second modal dialog. Posting the click lets this callback return first, so
        // the driver is free for that dialog; with the form as context the click is dropped if the
        // form is gone.
        QTimer::singleShot(0, form, [form] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            filters = files->nameFilters();
        ChooseInFileDialog(dialog, NewFolder, u"Kies.KLQ"_s);
    });
    StartNew();
    // StartNew has already processed events once; this second pass delivers what was posted
    // meanwhile, such as the start of the editor.
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(filters, QStringList{EFO_DialogNameFilter(MessageText(4424))});

    ASSERT_TRUE(QFileInfo::exists(file));
    // A fresh object is loaded from disk, so the checks see what was written and not what the
    // dialog held in memory.
    TKOwned<TKClass_SVQ_LayerQuery> stored = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    stored->LoadKolvexClassFromFile(file, true);
    EXPECT_EQ(stored->ObjectTypeDesc(), u"ABDBSEP3"_s);
    EXPECT_EQ(stored->SignDesc(), u"DIN4023"_s);
    EXPECT_DOUBLE_EQ(stored->ModifyTimeStamp(), FixedNow());
    EXPECT_EQ(QDir(NewFolder).entryList(QDir::Files), QStringList{u"Kies.KLQ"_s}) << "no temporary file stays";

    // The path is split into its entries so that a longer folder name containing this one does not
    // count. Both spellings are accepted, with and without the trailing slash.
    EXPECT_TRUE(KolvexLayerQueries()->SearchFolders.split(u';').contains(QDir::cleanPath(NewFolder)) ||
                KolvexLayerQueries()->SearchFolders.split(u';').contains(NewFolder))
        << KolvexLayerQueries()->SearchFolders.toStdString();
    EXPECT_TRUE(ListedFiles().contains(file)) << ListedFiles().join(u',').toStdString();
    // The new node is selected and the posted start opened the editor on it.
    TKOMSY_LayerQuery* node = QueryNode(file);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(Window->Methods().FindMethodForm(CWT_KLQNew), nullptr);
    TMeth_SVQEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->CurrentSVQ, node);
    ASSERT_NE(editor->LayerQuery, nullptr);
    // Canonical paths make different spellings of one file equal. They are empty for a missing
    // file, which the existence check above rules out.
    EXPECT_EQ(QFileInfo(editor->LayerQuery->SourceFile).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
}

TEST_F(KLQNewTest, ACancelledFileDialogClosesTheCommandAndWritesNothing)
{
    // Path and tree are noted before the command runs, so the end can show that neither changed.
    const QString pathBefore = KolvexLayerQueries()->SearchFolders;
    const QStringList listedBefore = ListedFiles();
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TKLQNewDlg*>(dialog);
        ASSERT_NE(form, nullptr);
        SelectRow(form->LVTypes, u"Layer log DIN [ABDBSEP3]"_s);
        QTimer::singleShot(0, form, [form] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
    });
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->setDirectory(QDir(files->directory()));
        files->reject();
    });
    StartNew();
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // Both dialogs must have appeared; otherwise the unchanged state below would prove nothing
    // about cancelling the second one.
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(Window->Methods().FindMethodForm(CWT_KLQNew), nullptr);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(QDir(NewFolder).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(KolvexLayerQueries()->SearchFolders, pathBefore);
    EXPECT_EQ(ListedFiles(), listedBefore);
}

} // namespace
} // namespace TKLQNewDlg_test
