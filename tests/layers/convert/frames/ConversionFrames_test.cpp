// The editor frames of the code transformers and of the object conversions over the conversion
// classes themselves: editing, the import and export of a code list, and the registration that
// pairs each class with its frame.
#include "config/ClassIDRegistry.h"
#include "config/frames/KolvexConfigFrames.h"
#include "config/frames/TKFRM_ObjectConversion.h"
#include "config/frames/TKFRM_ObjectConvertOptions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextFiles.h"
#include "dictionaries/frames/DictionaryFrames.h"
#include "dictionaries/frames/FRM_DictCodeTransformDictionary.h"
#include "dictionaries/frames/FRM_DictCodeTransformItem.h"
#include "dictionaries/frames/FRM_DictCodeTransformer.h"
#include "dictionaries/frames/FRM_SvzCodeTransformDictionary.h"
#include "dictionaries/frames/FRM_SvzCodeTransformItem.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformItem.h"
#include "layers/convert/TK_DictCodeTransformItems.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_DictCodeTransformers.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "layers/convert/TK_ObjectConversions.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/convert/TK_SvzCodeTransformDictionaries.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"
#include "layers/convert/TK_SvzCodeTransformItem.h"
#include "layers/convert/TK_SvzCodeTransformItems.h"
#include "layers/convert/TK_SvzCodeTransformer.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_HintEigenschaften.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace ConversionFrames_test {
namespace {

// Types the path into the file dialog and accepts it.
void AcceptFile(QWidget* dialog, const QString& path)
{
    // A failing ASSERT leaves just this void helper, not the test that called it, so the test goes
    // on to its own checks of the result.
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    // The directory has to be set because the edit below gets the bare file name, which the dialog
    // resolves against its current directory.
    fileDialog->setDirectory(QFileInfo(path).absolutePath());
    // fileNameEdit and buttonBox are object names inside Qt's own file dialog. A native platform
    // dialog has no such children, and the assertions would then fail.
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QFileInfo(path).fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    // A dialog in save mode carries a Save button and one in open mode an Open button. Asking the
    // box for a button it lacks gives null, hence the assertion before the click.
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

// Copies the list into a QStringList, so that one EXPECT_EQ compares count, order and texts and
// prints both sides when they differ.
QStringList TextsOf(const TStringList& list)
{
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.Strings(i));
    return texts;
}

// Splits at LF with an optional CR before it, so a check does not depend on the line ending
// written. SkipEmptyParts drops the empty piece after the last line break, but it hides blank
// lines within the file as well.
QStringList FileLines(const QString& path)
{
    return LoadTextFile(path).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

// Adds the conversion classes, their services and a temporary directory to the configuration frame
// test.
class ConversionFramesTest : public ConfigFrameTest {
protected:
    void SetUp() override
    {
        // The base is set up first and taken down last, so the conversion services are installed
        // and removed while the base environment stands.
        ConfigFrameTest::SetUp();
        RegisterLayersConvertClasses();
        InstallLayersConvertServices();
        // A fatal failure in SetUp keeps the test body from running, so no test works with paths
        // in a directory that was not created.
        ASSERT_TRUE(Dir.isValid());
    }
    void TearDown() override
    {
        RemoveLayersConvertServices();
        ConfigFrameTest::TearDown();
    }
    // Builds a path and creates nothing, which lets a test check afterwards that a file was not
    // written. The name is read as Latin-1.
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

    // Removed with its contents when the fixture is destroyed. GoogleTest makes a new fixture for
    // each test, so no test sees another's files.
    QTemporaryDir Dir;
};

TEST_F(ConversionFramesTest, ARuleOfFurtherTableConversionsIsEditedImportedAndExported)
{
    // Declared ahead of the frame: locals are destroyed in reverse order, so the frame goes before
    // the objects it edits.
    TKOwned<TKClass_DictCodeTransformers> transformers = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformers>();
    TKClass_DictCodeTransformDictionary* rule =
        transformers->AddTransformer()->GetDictCodeTransformDictionaries()->AddRule();
    rule->SetFieldNameInput(QStringLiteral("PETRO"));
    // This pair is there to be displaced: G;Kies must be missing from the list after the import.
    rule->GetDictCodeTransformItems()->AddFromCsv(TStringList(QStringList{QStringLiteral("G;Kies")}));
    TRecordedFrameHandler handler;
    TKFRM_DictCodeTransformDictionary frame(nullptr);
    AttachFrame(&frame, rule, handler.Handler());
    // isVisible() is true only for widgets in a shown window. Without this step the two hidden
    // edits would pass for the wrong reason and the check of Edit_DefaultValue would fail.
    ShowFrameWindow(&frame);
    EXPECT_EQ(frame.Edit_FieldNameInput->text(), QStringLiteral("PETRO"));
    // Inside the further table conversions the table and the target rules are the transformer's.
    EXPECT_FALSE(frame.Edit_TableNameInput->isVisible());
    EXPECT_FALSE(frame.CB1->isVisible());
    EXPECT_TRUE(frame.Edit_DefaultValue->isVisible());
    TypeInto(frame.Edit_FieldNameOutput, QStringLiteral("S3PETRO"));
    TypeInto(frame.Edit_DefaultValue, QStringLiteral("UN"));
    TypeInto(frame.Edit_LinkedAction, QStringLiteral("BART=AA"));
    // The values are read from the rule and no save is called in between, so typing alone has to
    // carry them into the object.
    EXPECT_EQ(rule->FieldNameOutput(), QStringLiteral("S3PETRO"));
    EXPECT_EQ(rule->DefaultContent(), QStringLiteral("UN"));
    EXPECT_EQ(rule->LinkedAction(), QStringLiteral("BART=AA"));

    // Import replaces the list by the file's lines.
    const QString file = Path("codes.csv");
    // The first line has a blank after its code and a 1 behind an empty third field; it comes back
    // as A;B;;0. The second has ZUSATZ in that field and keeps its 1. The third holds a bare code,
    // and its missing fields are filled up to fS;;;0.
    SaveTextFileUTF8(file, QStringLiteral("A ;B;;1\r\nS;Sand;ZUSATZ;1\r\nfS\r\n"));
    // The answers are queued before the click, since click() returns only when the modal dialogs
    // are closed. They are used in order: first the file dialog, then the question answered with
    // Yes.
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, file); });
    driver.ExpectClick(QStringLiteral("&Yes"));
    frame.Btn_Import->click();
    TStringList lines;
    rule->GetDictCodeTransformItems()->SetToCsv(lines);
    EXPECT_EQ(TextsOf(lines), QStringList({"A;B;;0", "S;Sand;ZUSATZ;1", "fS;;;0"}));

    // Export writes the list's lines.
    const QString exported = Path("exported.csv");
    // One answer is enough here: the target file does not exist yet, and the export asks no
    // question of its own.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, exported); });
    frame.Btn_Export->click();
    EXPECT_EQ(FileLines(exported), QStringList({"A;B;;0", "S;Sand;ZUSATZ;1", "fS;;;0"}));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_TRUE(Exceptions.isEmpty());
}

TEST_F(ConversionFramesTest, APlainTextTableImportsQuotedPhrasesAndARefusedExportWritesNothing)
{
    TKOwned<TKClass_SvzCodeTransformDictionary> table = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformDictionary>();
    table->SetTypeIn(QStringLiteral("KLAR"));
    TKFRM_SvzCodeTransformDictionary frame(nullptr);
    AttachFrame(&frame, table.get());
    ShowFrameWindow(&frame);
    // This table is a root object without a transformer around it, and its name is edited directly
    // in the frame.
    TypeInto(frame.Edit_DictionaryName, QStringLiteral("S3FARBE"));
    EXPECT_EQ(table->DictionaryName(), QStringLiteral("S3FARBE"));

    const QString file = Path("farben.csv");
    // The fields are separated by §, which is not ASCII, so the import must also decode the file's
    // UTF-8. The third field of the second line, hell, becomes the comment of that pair.
    SaveTextFileUTF8(file, QStringLiteral("rot§rt§\r\nhellrot§hrt§hell\r\nROT§rt§\r\nblau§blau\r\n"));
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, file); });
    driver.ExpectClick(QStringLiteral("&Yes"));
    frame.Btn_Import->click();
    // One line per text ignoring case, descending; "blau" replaced by itself is left out.
    const TKClass_SvzCodeTransformItems* items = table->GetSvzCodeTransformItems();
    TStringList lines;
    items->SetToCsv(lines);
    // The file holds the texts without quotes, while the list gives them back in single quotes.
    // The texts ROT and rot share one line.
    EXPECT_EQ(TextsOf(lines), QStringList({"'rot'§rt§", "'hellrot'§hrt§hell"}));
    TStringList log;
    // Quotes and brackets around the texts vanish and the comma stays. hellrot becomes hrt as a
    // whole, although it also contains rot.
    EXPECT_EQ(table->ReplacePhrase(QStringLiteral("'hellrot','(rot)'"), log), QStringLiteral("hrt,rt"));

    // A comment with a line break cannot stand in a line: the export is refused before a file
    // is chosen, and the error is reported.
    items->Item(1)->SetComment(QStringLiteral("hell\nund klar"));
    const QString exported = Path("refused.csv");
    frame.Btn_Export->click();
    EXPECT_FALSE(QFileInfo::exists(exported));
    // The two records are the file dialog and the question of the import above, so the refused
    // export has added none.
    EXPECT_TRUE(driver.Records().size() == 2) << "no file dialog for a refused list";
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(Exceptions[0].contains(QStringLiteral("Comment"))) << Exceptions[0].toStdString();
    Exceptions.clear();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(ConversionFramesTest, TheConversionFramesEditTheConversionAndItsOptions)
{
    TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    TKClass_ObjectConversion* conversion = config->GetConversions()->AddConversion();
    TKFRM_ObjectConversion frame(nullptr);
    // The frame is attached but not shown, so this test checks contents and states and no
    // visibility.
    AttachFrame(&frame, conversion);
    TypeInto(frame.NameEdit(), QStringLiteral("SEP1"));
    frame.ObjectTypesMemo()->setPlainText(QStringLiteral("BOHRUNG\nPegel"));
    EXPECT_EQ(conversion->Name(), QStringLiteral("SEP1"));
    // The memo holds one object type per line. Pegel from its second line is found as PEGEL, so
    // the lookup ignores case.
    EXPECT_EQ(config->GetObjectConversion(QStringLiteral("PEGEL")), conversion);

    TKClass_ObjectConvertOptions* options = conversion->GetObjectConvertOptions();
    TKFRM_ObjectConvertOptions optionsFrame(nullptr);
    AttachFrame(&optionsFrame, options);
    // In the order of the boxes: incomplete conversion, main rock, foreign entries, sublayers.
    const bool defaults[] = {false, false, true, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(optionsFrame.OptionBox(i)->isChecked(), defaults[i]) << i;
    // Each click flips one box, so the options must end as the exact opposite of the defaults. The
    // click goes near the left edge, where the check mark is, because the centre of a wide box can
    // lie beyond its text and would not toggle it.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(optionsFrame.OptionBox(i), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(options->AllowIncompleteConversion());
    EXPECT_TRUE(options->CorrectMainRock());
    EXPECT_FALSE(options->ExtractForeignEntries());
    EXPECT_FALSE(options->ExtractSublayers());
}

TEST_F(ConversionFramesTest, TheRegistrationPairsEveryConversionClassWithItsFrame)
{
    // The registry is created before the frame modules start and freed after they stop. The
    // modules are stopped in the reverse order of their start.
    InitFrameClassRegistry();
    StartDictionaryFrames();
    StartConfigFrames();
    EXPECT_GT(RegisterFrameClasses(), 0);
    TKolvexFrameClasses* registry = FrameClassRegistry();

    // The objects hang under one configuration because the lookup is given the object itself. The
    // transformer added to the further table conversions must get its own frame, whereas the
    // general-data transformer gets the hint frame.
    TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    TKClass_ObjectConversion* conversion = config->GetConversions()->AddConversion();
    TKClass_DictCodeTransformer* further = conversion->GetDictTransformers()->AddTransformer();
    TKClass_DictCodeTransformDictionary* rule = further->GetDictCodeTransformDictionaries()->AddRule();
    TKClass_DictCodeTransformItem* item = rule->GetDictCodeTransformItems()->AddItem();
    TKClass_SvzCodeTransformDictionary* table =
        conversion->GetSvzCodeTransformer()->GetTransformDictionaries()->AddDictionary();
    TKClass_SvzCodeTransformItem* pair = table->AddCodePair(QStringLiteral("a"), QStringLiteral("b"));
    // Pairs each object with the frame class expected for it. The name serves the failure message
    // alone.
    const struct {
        const char* Name;
        TK_Kolvex* Object;
        TK3PropertyFrameClass Frame;
    } cases[] = {
        {"conversion", conversion, FrameClassOf<TKFRM_ObjectConversion>()},
        {"options", conversion->GetObjectConvertOptions(), FrameClassOf<TKFRM_ObjectConvertOptions>()},
        {"transformer in the further table conversions", further, FrameClassOf<TKFRM_DictCodeTransformer>()},
        {"general-data transformer", conversion->GetGenCodeTransformer(), FrameClassOf<TKFRM_HintEigenschaften>()},
        {"rule", rule, FrameClassOf<TKFRM_DictCodeTransformDictionary>()},
        {"code pair", item, FrameClassOf<TKFRM_DictCodeTransformItem>()},
        {"layer-text table", table, FrameClassOf<TKFRM_SvzCodeTransformDictionary>()},
        {"layer-text pair", pair, FrameClassOf<TKFRM_SvzCodeTransformItem>()},
        {"configuration", config.get(), FrameClassOf<TKFRM_HintEigenschaften>()},
    };
    for (const auto& c : cases) {
        // Names the case in a failure. As EXPECT does not stop the loop, one run reports all wrong
        // pairs.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(registry->FindClass(c.Object, nullptr), c.Frame);
    }
    StopConfigFrames();
    StopDictionaryFrames();
    FreeFrameClassRegistry();
}

} // namespace
} // namespace ConversionFrames_test
