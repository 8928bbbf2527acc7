// The scripter setting and the command-script frames driven as a user would, and the colouring
// of the script editor.
#include "graphics/logs/frames/TKFRM_CommandScript.h"
#include "graphics/logs/frames/TKFRM_SurferScriptContainer.h"
#include "graphics/logs/frames/KolvexVBHighlighter.h"

#include "config/TK_CommandScripts.h"
#include "config/TK_InterpolationExport.h"
#include "dictionaries/frames/KolvexScriptEdit.h"
#include "tests/graphics/logs/frames/LogFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ScriptFrames_test {
namespace {

// Drives the frames for a scripter setting and for a command script against live model objects,
// then checks how script text is coloured. The fixture builds the model roots on demand. A typical
// test opens a frame on one of them, types or clicks, and compares model values, control contents
// and the change codes taken with TakeCodes. A frame stays bound to its model object, so the frame
// has to go before the roots do. The colouring tests need no model for the rules themselves: Kinds
// runs the highlighter over one line and reduces its formats to one letter per character.
class ScriptFramesTest : public LogFramesFixture {
protected:
    // Created on the first call and shared afterwards, so a test may call this repeatedly and
    // reach the same scripts. The pointer is valid until TearDown resets the owner.
    TKClass_SurferScriptContainer* Container()
    {
        if (!FContainer)
            FContainer = TK_Kolvex::CreateRoot<TKClass_SurferScriptContainer>();
        return FContainer.get();
    }
    void TearDown() override
    {
        // The frame goes first because it is bound to objects inside the two roots. Pending events
        // are then handled while those roots still exist, and the base class is torn down last.
        delete Frame;
        Frame = nullptr;
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        FContainer.reset();
        FScripts.reset();
        LogFramesFixture::TearDown();
    }
    // Gives a script whose root is a plain script list, not a scripter setting. Each call replaces
    // the previous root, so a script returned earlier must not be used after another call.
    TKClass_CommandScript* LooseScript()
    {
        FScripts = TK_Kolvex::CreateRoot<TKClass_CommandScripts>();
        return FScripts->AddCommandScript();
    }
    // Replaces the text through key events, so the frame's edit handling runs as it does for a
    // user. The memo passes through an empty text and every partial text before the final one.
    static void TypeIntoMemo(QPlainTextEdit* memo, const QString& text)
    {
        memo->setFocus(Qt::TabFocusReason);
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClicks(memo, text);
    }

    TKOwned<TKClass_SurferScriptContainer> FContainer;
    TKOwned<TKClass_CommandScripts> FScripts;
};

// Chooses the file in the file dialog the way a user types its name.
void ChooseFile(QWidget* dialog, const QString& path)
{
    // A failed ASSERT leaves this helper but not the calling test, which goes on and has to check
    // the outcome itself.
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    const QFileInfo info(path);
    // The directory is set first, because only the bare file name is entered below and it is
    // resolved against that directory.
    fileDialog->setDirectory(info.absolutePath());
    // These object names belong to the child widgets of Qt's own file dialog. A native platform
    // dialog has no such children, and the lookup would give null.
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    edit->setText(info.fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->button(QDialogButtonBox::Open), Qt::LeftButton);
}

TEST_F(ScriptFramesTest, ScripterPathIsTypedOrChosenAndKeptAsData)
{
    TKClass_SurferScriptContainer* container = Container();
    EXPECT_EQ(FrameClassRegistry()->FindClass(container, nullptr), FrameClassOf<TKFRM_SurferScriptContainer>());
    auto* frame = Open<TKFRM_SurferScriptContainer>(container);
    EXPECT_EQ(frame->Edit_ScripterPath->Text(), container->ScripterPath());
    // Nothing has been set on the container yet, so this is the parameter a new setting starts
    // with.
    EXPECT_EQ(frame->Edit_ExecParam->Text(), u"-x"_s);
    EXPECT_EQ(frame->LBScripterPath->Caption(), u"Path to scripter.exe:"_s);

    TypeInto(frame->Edit_ExecParam, u"-q -x"_s);
    EXPECT_EQ(container->ScripterExecuteParam(), u"-q -x"_s);
    TypeInto(frame->Edit_ScripterPath, u"/opt/scripter/Scripter.exe"_s);
    EXPECT_EQ(container->ScripterPath(), u"/opt/scripter/Scripter.exe"_s);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(u"Scripter.exe"_s);
    {
        // An empty file is created so that a dialog accepting only existing files takes the name.
        // The inner scope closes it before the dialog is opened.
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TModalDialogDriver driver;
    // The reaction is registered before the click, since the dialog appears while the click is
    // being handled.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, chosen); });
    QTest::mouseClick(frame->Edit_ScripterPath->Button(), Qt::LeftButton);
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(container->ScripterPath(), chosen);
    EXPECT_EQ(frame->Edit_ScripterPath->Text(), chosen);

    // A cancelled choice keeps the path.
    TModalDialogDriver cancel;
    cancel.ExpectKey(Qt::Key_Escape);
    QTest::mouseClick(frame->Edit_ScripterPath->Button(), Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(container->ScripterPath(), chosen);
    // No codes were taken since the frame was opened, so this covers the typed edits and both
    // dialogs together.
    EXPECT_TRUE(TakeCodes().isEmpty());

    // The frame is still bound to the container here, so a sample value written back would show up
    // in the path compared below.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->Edit_ScripterPath->Text(),
              u"C:\\program files\\golden software\\surfer\\scripter\\scripter.exe"_s);
    EXPECT_EQ(container->ScripterPath(), chosen) << "the help picture writes nothing";
}

// The same checks run for a script outside and inside a scripter setting. The module name is set
// in both cases, so hiding the row must not depend on the field being empty.
TEST_F(ScriptFramesTest, ScriptsOfTheScripterHaveNoModuleRows)
{
    struct TRow {
        const char* Name;
        bool Inside;
    };
    for (const TRow& row : {TRow{"outside a scripter setting", false}, TRow{"inside one", true}}) {
        SCOPED_TRACE(row.Name);
        TKClass_CommandScript* script = row.Inside ? Container()->Scripts()->AddCommandScript() : LooseScript();
        script->SetModuleName(u"Module1"_s);
        ASSERT_EQ(script->IsSurferScript(), row.Inside);
        EXPECT_EQ(FrameClassRegistry()->FindClass(script, nullptr), FrameClassOf<TKFRM_CommandScript>());
        auto* frame = Open<TKFRM_CommandScript>(script);
        // A fixed pane size and a finished layout are needed before positions and heights can be
        // compared.
        Frame->resize(420, 500);
        ProcessEvents();
        EXPECT_EQ(frame->Edit_ModuleName->Text(), u"Module1"_s);
        EXPECT_EQ(frame->Edit_ModuleName->isVisible(), !row.Inside);
        EXPECT_EQ(frame->LBStartupFunction->isVisible(), !row.Inside);
        EXPECT_EQ(frame->Edit_StartupFunction->isVisible(), !row.Inside);
        EXPECT_TRUE(frame->Memo_DescriptionText->isVisible());
        const int memoBottom = frame->Memo_DescriptionText->geometry().bottom();
        if (row.Inside) {
            EXPECT_EQ(frame->LBDescriptionText->pos(), frame->LBModuleName->pos());
            EXPECT_EQ(frame->Memo_DescriptionText->y(), frame->Edit_ModuleName->y());
        } else {
            EXPECT_GT(frame->LBDescriptionText->y(), frame->Edit_StartupFunction->y());
        }
        // QRect::bottom is the last row inside the memo: with the script label at y = 200 it must
        // be 193, leaving six free rows. The distance is the same in both cases, so the memo grows
        // upwards into the hidden rows.
        EXPECT_EQ(memoBottom, frame->LBScript->y() - 7) << "the description keeps its bottom edge";
        EXPECT_GT(frame->ScriptEdit->height(), 100) << "the script fills the rest of the pane";
    }
}

// The user selects a script below the setting: its name renames the node at once; every field
// is stored as it is typed and nothing is reported.
TEST_F(ScriptFramesTest, EveryFieldIsStoredAtOnceAndTheNameRenamesTheNode)
{
    TKClass_CommandScript* script = Container()->Scripts()->AddCommandScript();
    script->SetDisplayName(u"Grid"_s);
    // The child nodes are refreshed after the script is added and named, so that the tree has a
    // node to select and it starts as "Grid".
    Container()->Scripts()->TreeViewUI_RefreshChildNodes(true);
    auto* frame = dynamic_cast<TKFRM_CommandScript*>(SelectNode(script, Container()));
    ASSERT_NE(frame, nullptr);
    TKolvexTreeNode* node = Tree->SearchNodeByData(script, false);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Text(), u"Grid"_s);

    TypeInto(frame->Edit_DisplayName, u"Isolines"_s);
    EXPECT_EQ(script->DisplayName(), u"Isolines"_s);
    // The node pointer was fetched before the edit, so the rename has to reach that same node.
    EXPECT_EQ(node->Text(), u"Isolines"_s);
    TypeIntoMemo(frame->Memo_DescriptionText, u"Isolines every metre"_s);
    EXPECT_EQ(script->DescriptionText(), u"Isolines every metre"_s);
    TypeIntoMemo(frame->ScriptEdit, u"Sub Main()"_s);
    EXPECT_EQ(script->Script(), u"Sub Main()"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());

    // The module fields are hidden for scripts of a scripter, so they are typed for a loose
    // script. It is created inside the call, hence the bound object is read back from the frame.
    auto* loose = Open<TKFRM_CommandScript>(LooseScript());
    TypeInto(loose->Edit_ModuleName, u"Module2"_s);
    TypeInto(loose->Edit_StartupFunction, u"Start"_s);
    const auto* bound = loose->PropertyObjectAs<TKClass_CommandScript>();
    EXPECT_EQ(bound->ModuleName(), u"Module2"_s);
    EXPECT_EQ(bound->StartupFunctionName(), u"Start"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(ScriptFramesTest, HelpPictureShowsTheIsolineSample)
{
    // No model object is passed, so everything compared below comes from the help mode.
    auto* frame = static_cast<TKFRM_CommandScript*>(OpenFrame(FrameClassOf<TKFRM_CommandScript>(), nullptr));
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->Edit_DisplayName->Text(), u"Isolines"_s);
    EXPECT_EQ(frame->Memo_DescriptionText->toPlainText(), u"Calculate Isolines (distance = 1m)"_s);
    const QStringList lines = frame->ScriptEdit->toPlainText().split(u'\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], u"Sub Main()"_s);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(lines[i].trimmed().startsWith(u'\'')) << lines[i].toStdString();
    EXPECT_EQ(lines[4].trimmed(), u"Dim SurferApp As Object"_s);
    EXPECT_EQ(lines[5].trimmed(), u"Dim Doc As Object"_s);
    // isVisibleTo looks at the label's state relative to the frame, whether or not the frame
    // itself is on screen.
    EXPECT_FALSE(frame->LBModuleName->isVisibleTo(frame));
    EXPECT_FALSE(frame->LBStartupFunction->isVisibleTo(frame));
}

// ---------------------------------------------------------------------------------------------
// Colouring

enum TKind : char { kPlain = '.', kKeyword = 'K', kString = 'S', kComment = 'C' };

// One letter per character: the format the highlighter gave it.
QString Kinds(const QString& line)
{
    // Expects a single line, as only the first block is read. A line break in the text would leave
    // the later characters plain.
    QTextDocument document;
    TKolvexVBHighlighter highlighter(&document);
    document.setPlainText(line);
    highlighter.rehighlight();   // the first colouring is queued
    QString kinds(line.size(), QChar(kPlain));
    const QTextBlock block = document.firstBlock();
    // A syntax highlighter puts its formats into the block's layout, not into the document's
    // character formats. Characters outside every range keep the plain letter, and the loop's
    // second bound guards against a range past the end.
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        QChar kind = QChar(kPlain);
        if (range.format == highlighter.KeywordFormat)
            kind = QChar(kKeyword);
        else if (range.format == highlighter.StringFormat)
            kind = QChar(kString);
        else if (range.format == highlighter.CommentFormat)
            kind = QChar(kComment);
        for (int i = range.start; i < range.start + range.length && i < kinds.size(); ++i)
            kinds[i] = kind;
    }
    return kinds;
}

TEST(ScriptHighlighterTest, KeywordsStringsAndComments)
{
    struct TRow {
        QString Line;
        QString Kinds;
    };
    // In the third row the apostrophe in "it's" stays part of the string, and the comment starts
    // at the later one. A doubled quote does not end a string, "Rem" counts only as a whole word,
    // and an unclosed string runs to the end of the line.
    const TRow rows[] = {
        {u"Dim Doc As Object"_s, u"KKK.....KK.KKKKKK"_s},
        {u"dim Dimension"_s, u"KKK.........."_s},
        {u"x = \"it's\" ' note"_s, u"....SSSSSS.CCCCCC"_s},
        {u"s = \"a\"\"b\" & c"_s, u"....SSSSSS...."_s},
        {u"Rem all of it"_s, u"CCCCCCCCCCCCC"_s},
        {u"Doc.Remove ' x"_s, u"...........CCC"_s},
        {u"\"open"_s, u"SSSSS"_s},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Line.toStdString());
        EXPECT_EQ(Kinds(row.Line), row.Kinds);
    }
}

TEST_F(ScriptFramesTest, ScriptEditorIsColouredInCourierNew)
{
    auto* frame = Open<TKFRM_CommandScript>(LooseScript());
    ASSERT_NE(frame->Highlighter, nullptr);
    // Colouring reaches the editor only while the highlighter is attached to the very document the
    // editor shows.
    EXPECT_EQ(frame->Highlighter->document(), frame->ScriptEdit->document());
    EXPECT_EQ(frame->ScriptEdit->font().families().value(0), u"Courier New"_s);
    // The size is set in pixels; a font sized in points would report -1 here.
    EXPECT_EQ(frame->ScriptEdit->font().pixelSize(), 13);
    EXPECT_EQ(frame->ScriptEdit->palette().color(QPalette::Text),
              frame->ScriptEdit->palette().color(QPalette::WindowText));
}

} // namespace
} // namespace ScriptFrames_test
