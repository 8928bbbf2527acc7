/*
 * Drives the small property frames as a user would, with typed keys, mouse clicks and answered
 * dialogs, and checks the outcome in both the widgets and the model. A test builds a root object
 * with Create, lets the handler show it, fetches the resulting frame with FirstFrameAs and then
 * compares control text with stored property values. Dialog answers are queued on a
 * TModalDialogDriver before the click or key that opens the dialog, and its record count is
 * checked afterwards. Receiver.Received collects change notices, so tests that check them clear it
 * after the frame has been set up.
 */
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/SecretStore.h"
#include "tests/ui/frames/SmallFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/frames/TKFRM_FavouredURL.h"
#include "ui/frames/TKFRM_GoogleConfiguration.h"
#include "ui/frames/TKFRM_HTTP_ProxyConfig.h"
#include "ui/frames/TKFRM_HintEigenschaften.h"
#include "ui/frames/TKFRM_HintElementInfo.h"
#include "ui/frames/TKFRM_HintProtokoll.h"
#include "ui/frames/TKFRM_NamedCollection.h"
#include "ui/frames/TKFRM_StringResourceEntry.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace SmallFrames_test {
namespace {

// Replaces the edit's text by typing, as a user does.
void Retype(QLineEdit* edit, const QString& text)
{
    // Focus and selection come first so that Delete empties the whole edit. Empty text then types
    // nothing and leaves the edit blank. ASCII text arrives key by key, so a frame that stores on
    // each change also sees the steps between: "99" passes through "9".
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    bool ascii = true;
    for (QChar ch : text)
        ascii = ascii && ch.unicode() < 0x80;
    // The test keyboard types ASCII; other characters arrive as an input method would send them.
    if (ascii)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
}

// Encodes an 8 by 8 picture of one colour in memory. Tests compare stored bytes with a second call
// for the same colour, which relies on the encoder giving the same bytes each time.
QByteArray PngBytes(const QColor& color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The file is closed when the local QFile goes out of scope, so the bytes are on disk before the
// caller opens the path. A failed open records a fatal failure but leaves only this helper, not
// the calling test.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Chooses the file in the file dialog the way a user types its name.
void ChooseFile(QWidget* dialog, const QString& path)
{
    // Finds the controls by the object names of Qt's own widget dialog, so it needs that dialog
    // and not the platform's native one.
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    const QFileInfo info(path);
    // The folder is set first, and the edit then gets the bare file name, which the dialog
    // resolves against that folder.
    fileDialog->setDirectory(info.absolutePath());
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(info.fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    // The same helper serves loading and saving: the accept mode decides whether the button to
    // press is Save or Open.
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

class SmallFramesTest : public SmallFrameTest {};

// --- String resource entry

TEST_F(SmallFramesTest, StringResourceFrameEditsTheFiveLanguagesWithoutTrailingBlanksAndReportsNothing)
{
    TKClass_StringResourceEntry* entry = Create<TKClass_StringResourceEntry>();
    entry->SetResourceStringDEU(QStringLiteral("Ton"));
    entry->SetResourceStringENG(QStringLiteral("Clay"));
    entry->SetResourceStringSPA(QStringLiteral("Arcilla"));
    ShowObject(entry);
    auto* frame = FirstFrameAs<TKFRM_StringResourceEntry>();
    ASSERT_NE(frame, nullptr);
    const std::pair<TKolvexLabel*, const char*> labels[] = {{frame->LBDEU, "German:"},
                                                            {frame->LBENG, "English:"},
                                                            {frame->LBFRA, "French:"},
                                                            {frame->LBRUS, "Russian:"},
                                                            {frame->LBITA, "Italian:"}};
    for (const auto& [label, text] : labels)
        EXPECT_EQ(label->Caption(), QString::fromLatin1(text));
    EXPECT_EQ(frame->EDDEU->Text(), QStringLiteral("Ton"));
    EXPECT_EQ(frame->EDENG->Text(), QStringLiteral("Clay"));
    // Drops the notices from showing the object, so the check at the end sees only what the typing
    // caused.
    Receiver.Received.clear();

    // Only blanks at the end are cut: "Silty clay   " is stored as "Silty clay", three blanks
    // become an empty string, and the two leading blanks of "  Argilla" stay.
    Retype(frame->EDENG, QStringLiteral("Silty clay   "));
    Retype(frame->EDFRA, QStringLiteral("   "));
    Retype(frame->EDRUS, QStringLiteral("Глина"));
    Retype(frame->EDITA, QStringLiteral("  Argilla"));
    // Pending events are handled first, so a notice that was merely queued would still show up in
    // the final check.
    ProcessEvents();
    EXPECT_EQ(entry->ResourceStringENG(), QStringLiteral("Silty clay"));
    EXPECT_EQ(entry->ResourceStringFRA(), QString());
    EXPECT_EQ(entry->ResourceStringRUS(), QStringLiteral("Глина"));
    EXPECT_EQ(entry->ResourceStringITA(), QStringLiteral("  Argilla"));
    // Languages the frame does not show stay.
    EXPECT_EQ(entry->ResourceStringSPA(), QStringLiteral("Arcilla"));
    EXPECT_TRUE(Receiver.Received.isEmpty());
}

// --- Favoured address

class TKClass_MacroSource : public TKClass_TestFavouredURL {
    // A favoured address that also offers macro parameters, so that the macro-field dialog has
    // something to insert.
    TK_DECLARE_CLASS(TKClass_MacroSource, TKClass_TestFavouredURL)
public:
    // Builds one group, "Object", with one leaf, "Identifier", whose field name ID later appears
    // in the text as $ID$. The property number is kept so that the test can see which property the
    // dialog was opened for.
    bool BuildParameterTree(TK_Kolvex*, qint32 propId, TKClass_KolvexTree* tree, QString& infoHint) override
    {
        LastPropId = propId;
        TKClass_KolvexTreeNode* group = tree->AddNameNode(nullptr, QStringLiteral("Object"), 1, nullptr);
        tree->AddNameDescriptorNode(group, QStringLiteral("Identifier"), QStringLiteral("ID"), 110, nullptr);
        infoHint = QStringLiteral("Macros of the object");
        return true;
    }
    // Starts at 0, so the value 1 after the button click proves that the tree was requested for
    // the address property.
    qint32 LastPropId = 0;

protected:
    TKClass_MacroSource() = default;
};

TEST_F(SmallFramesTest, FavouredURLFrameStoresTheTrimmedAddressAndEditsTheMethodNameInItsSubFrame)
{
    TKClass_MacroSource* favourite = Create<TKClass_MacroSource>();
    // The entry for this test's own class has to exist before ShowObject, because that is when the
    // handler picks a frame for the object.
    FrameClassRegistry()->RegisterClass(TK_KolvexClass::Of<TKClass_MacroSource>(), FrameClassOf<TKFRM_FavouredURL>());
    ShowObject(favourite);
    auto* frame = FirstFrameAs<TKFRM_FavouredURL>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LB1->Caption(), QStringLiteral("Address:"));
    EXPECT_EQ(frame->LB2->Caption(), QStringLiteral("Method name:"));
    EXPECT_EQ(frame->EDMacro->Text(), QStringLiteral("http://portal/"));
    EXPECT_EQ(frame->ResourceFrame->objectName(), QStringLiteral("SubFrameRes"));
    // The sub-frame holds the method name object itself, so typing in its English edit below
    // changes the favourite's child directly.
    EXPECT_EQ(frame->ResourceFrame->GetPropertyClassObject(), favourite->GetWebPortalMethodName());

    // Blanks at both ends are cut on the way into property 1, and the tree node follows the stored
    // value. The edit itself keeps what was typed, which matters for the macro insertion below.
    Retype(frame->EDMacro, QStringLiteral("  http://portal/show?id=  "));
    EXPECT_EQ(favourite->GetPVString(1), QStringLiteral("http://portal/show?id="));
    EXPECT_EQ(NodeOf(favourite)->Text(), QStringLiteral("http://portal/show?id="));
    Retype(frame->ResourceFrame->EDENG, QStringLiteral("Show object"));
    EXPECT_EQ(favourite->GetWebPortalMethodName()->GetPVString(TKClass_StringResourceEntry::PropResourceStringENG),
              QStringLiteral("Show object"));

    // The button inserts a macro field through the macro-field dialog.
    TModalDialogDriver driver;
    // Queued before the button is clicked, since the dialog is answered while that click is still
    // being handled. A failed ASSERT in here leaves only the lambda.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->LBFields->Caption(), QStringLiteral("Calculated parameters:"));
        // The title equals the favourite's UserClassName, which is the trimmed property 1 and not
        // the text with blanks in the edit.
        EXPECT_EQ(macro->windowTitle(), QStringLiteral("http://portal/show?id="));
        EXPECT_TRUE(macro->Makro->isVisible());
        TKolvexCxTreeListNode* leaf = macro->ParameterList->FindNode(QStringLiteral("ID"), 1, stst_CaseSensitive);
        ASSERT_NE(leaf, nullptr);
        // The caret goes to the end so that the field is appended. The tree is expanded before the
        // leaf's rectangle is taken, because an item under a collapsed group has no visible
        // rectangle to click.
        macro->Makro->moveCursor(QTextCursor::End);
        macro->ParameterList->expandAll();
        const QRect rect = macro->ParameterList->visualItemRect(leaf);
        // A user's double click: the first click, then the second.
        QTest::mouseClick(macro->ParameterList->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(macro->ParameterList->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseClick(macro->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(frame->EDMacro->Button(), Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(favourite->LastPropId, 1);
    // The field went in at the caret, behind the typed blanks; the address is stored trimmed.
    EXPECT_EQ(frame->EDMacro->Text(), QStringLiteral("  http://portal/show?id=  $ID$"));
    // Trimming touches only the outer blanks: the two leading ones go, while the two after "id="
    // now stand between text and "$ID$" and stay.
    EXPECT_EQ(favourite->GetPVString(1), QStringLiteral("http://portal/show?id=  $ID$"));
}

// --- Web-map configuration

class GoogleFrameTest : public SmallFramesTest {
protected:
    // The base SetUp runs first because Create relies on what it prepares. The configuration is
    // created but not shown, so a test can still change Settings or the object before the frame
    // reads them.
    void SetUp() override
    {
        SmallFramesTest::SetUp();
        Config = Create<TKClass_TestGoogleConfiguration>();
    }
    TKFRM_GoogleConfiguration* Show()
    {
        ShowObject(Config);
        return FirstFrameAs<TKFRM_GoogleConfiguration>();
    }
    // Borrowed pointer: Create keeps the owning reference in Objects.
    TKClass_TestGoogleConfiguration* Config = nullptr;
};

// Nothing is set beforehand, so the first block checks the values of a fresh configuration; the
// second changes each control and reads the matching property.
TEST_F(GoogleFrameTest, ShowsTheSettingsAndStoresEveryChange)
{
    TKFRM_GoogleConfiguration* frame = Show();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->FMemo_Template->toPlainText(), QStringLiteral("<html>\n</html>"));
    EXPECT_EQ(frame->Spin_MaxObjectCount->IntValue(), 20);
    EXPECT_EQ(frame->Spin_ZoomLevel->IntValue(), 12);
    EXPECT_TRUE(frame->Check_ViewMouseCoords->isChecked());
    ASSERT_EQ(frame->ListView1->Count(), 9);
    EXPECT_EQ(frame->ListView1->Item(0)->Caption(), QStringLiteral("left top"));
    EXPECT_EQ(frame->ListView1->Item(8)->ImageIndex(), 416);
    ASSERT_NE(frame->ListView1->GetFirstSelected(), nullptr);
    EXPECT_EQ(frame->ListView1->GetFirstSelected()->Caption(), QStringLiteral("center bottom"));
    ASSERT_EQ(frame->Cbx_DefaultMapType->count(), 4);
    EXPECT_EQ(frame->Cbx_DefaultMapType->currentText(), QStringLiteral("Hybrid"));
    EXPECT_EQ(frame->LB_AnchorPos->Caption(), QStringLiteral("Image alignment:"));
    EXPECT_EQ(frame->Check_ViewMouseCoords->text(), QStringLiteral("View Coordinates (lat/long)"));
    EXPECT_EQ(frame->BtLoad->text(), QStringLiteral("Load image..."));
    // The model stores positions in these tables, not names, so the order of the entries is part
    // of the stored data: index 7 must stay CENTER_CENTER and index 1 SATELLITE.
    EXPECT_EQ(GoogleMarkerAnchorPositions()[7].ScriptName, std::string("CENTER_CENTER"));
    EXPECT_EQ(GoogleMapTypes()[1].ScriptName, std::string("SATELLITE"));

    Retype(frame->Spin_MaxObjectCount, QStringLiteral("99"));
    Retype(frame->Spin_ZoomLevel, QStringLiteral("7"));
    // A check box reacts only on its indicator and text. Five pixels from the left hits the
    // indicator, whereas the centre of a wide box could miss both.
    QTest::mouseClick(frame->Check_ViewMouseCoords, Qt::LeftButton, {}, QPoint(5, frame->Check_ViewMouseCoords->height() / 2));
    // Item views take mouse input on their viewport, so the click goes there, at the centre of row
    // 6. Property 4 then holds that row number.
    const QRect row = frame->ListView1->visualItemRect(frame->ListView1->Item(6));
    QTest::mouseClick(frame->ListView1->viewport(), Qt::LeftButton, {}, row.center());
    frame->Cbx_DefaultMapType->setCurrentIndex(3);
    EXPECT_EQ(Config->GetPVByte(3), 99);
    EXPECT_EQ(Config->GetPVByte(6), 7);
    EXPECT_FALSE(Config->GetPVBoolean(7));
    EXPECT_EQ(Config->GetPVByte(4), 6);
    EXPECT_EQ(Config->GetPVByte(5), 3);
    // The spins keep their ranges.
    Retype(frame->Spin_ZoomLevel, QStringLiteral("40"));
    // The typed 40 lies above the upper limit, so 21 is what reaches the model.
    EXPECT_EQ(Config->GetPVByte(6), 21);
}

// The template is guarded at three points: the enabled state of the editor, the paste key, and the
// write path that any text change runs through.
TEST_F(GoogleFrameTest, TheTemplateChangesOnlyWithTheSpecialFunction)
{
    Settings.ScriptEdit = false;
    TKFRM_GoogleConfiguration* frame = Show();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->FMemo_Template->isEnabled());
    // Edit mode enables the zoom input but does not override the missing special function for the
    // template.
    frame->SetFrameEditMode(true);
    EXPECT_FALSE(frame->FMemo_Template->isEnabled());
    EXPECT_TRUE(frame->Spin_ZoomLevel->isEnabled());
    // A paste into the template is refused with a message, also when the editor takes keys.
    frame->FMemo_Template->setEnabled(true);
    frame->FMemo_Template->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("<script>x()</script>"));
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    QTest::keyClick(frame->FMemo_Template, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(driver.Records().size(), 1);
    // simplified() folds line breaks and repeated blanks, so the comparison does not depend on how
    // the message is wrapped.
    EXPECT_EQ(driver.Records()[0].Text.simplified(),
              QStringLiteral("Editing the HTML template is not enabled in the special functions of the configuration."));
    EXPECT_EQ(Config->GetPVString(1), QStringLiteral("<html>\n</html>"));
    // Any other way of changing the editor's text is refused in the write path.
    driver.ExpectClick(QStringLiteral("OK"));
    // Inserting by code avoids the key handling, so this refusal comes from the write path. The
    // editor gets the stored text back and is disabled again, undoing the setEnabled above.
    frame->FMemo_Template->insertPlainText(QStringLiteral("<body/>"));
    // Records accumulate over the driver's life, so this second message brings the count to 2.
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(Config->GetPVString(1), QStringLiteral("<html>\n</html>"));
    EXPECT_EQ(frame->FMemo_Template->toPlainText(), QStringLiteral("<html>\n</html>"));
    EXPECT_FALSE(frame->FMemo_Template->isEnabled());

    Settings.ScriptEdit = true;
    // The changed setting takes effect once SetupEdits has run again.
    frame->SetupEdits();
    EXPECT_TRUE(frame->FMemo_Template->isEnabled());
    frame->FMemo_Template->moveCursor(QTextCursor::End);
    QTest::keyClicks(frame->FMemo_Template, QStringLiteral("  "));
    // The template is stored exactly as typed, including blanks at the end, unlike the address and
    // name inputs.
    EXPECT_EQ(Config->GetPVString(1), QStringLiteral("<html>\n</html>  "));
    // With the special function on, typing must not have raised another message.
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// A marker needs both a PNG file name and readable PNG content; the upper-case ending of
// "marker.PNG" is accepted as well.
TEST_F(GoogleFrameTest, MarkersLoadFromPngFilesOnlyAndSaveBack)
{
    const QString png = Path(QStringLiteral("marker.PNG"));
    WriteFile(png, PngBytes(Qt::red));
    const QString fake = Path(QStringLiteral("fake.png"));
    WriteFile(fake, QByteArray("not a picture"));
    const QString jpeg = Path(QStringLiteral("marker.jpg"));
    // This file holds valid PNG bytes under a .jpg name, so only the name can cause its refusal.
    // "fake.png" is the opposite case: the right name with unreadable content.
    WriteFile(jpeg, PngBytes(Qt::blue));

    EXPECT_FALSE(TKFRM_GoogleConfiguration::NewMarkerFromFile(Config, jpeg));
    EXPECT_FALSE(TKFRM_GoogleConfiguration::NewMarkerFromFile(Config, fake));
    // Before the first load the stream property may be absent or present but empty, and both count
    // as no marker.
    EXPECT_TRUE(!Config->GetStreamProperty(2) || Config->GetStreamProperty(2)->Size() == 0);
    EXPECT_TRUE(TKFRM_GoogleConfiguration::NewMarkerFromFile(Config, png));
    // The file's bytes are stored unchanged, which is what lets the save further down write an
    // identical file.
    EXPECT_EQ(Config->GetStreamProperty(2)->Bytes(), PngBytes(Qt::red));
    // A damaged file leaves the marker as it was.
    EXPECT_FALSE(TKFRM_GoogleConfiguration::NewMarkerFromFile(Config, fake));
    EXPECT_EQ(Config->GetStreamProperty(2)->Bytes(), PngBytes(Qt::red));

    TKFRM_GoogleConfiguration* frame = Show();
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(frame->PreviewImage->pixmap().isNull());
    // Pixel (2, 2) lies well inside the 8 by 8 picture, and one sample is enough because the
    // picture has a single colour.
    EXPECT_EQ(frame->PreviewImage->pixmap().toImage().pixelColor(2, 2), QColor(Qt::red));

    const QString green = Path(QStringLiteral("green.png"));
    WriteFile(green, PngBytes(Qt::green));
    TModalDialogDriver driver;
    // The path is captured by value because the lambda runs later, when the click has opened the
    // file dialog.
    driver.Expect([green](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, green); });
    QTest::mouseClick(frame->BtLoad, Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Config->GetStreamProperty(2)->Bytes(), PngBytes(Qt::green));
    EXPECT_EQ(frame->PreviewImage->pixmap().toImage().pixelColor(2, 2), QColor(Qt::green));

    const QString saved = Path(QStringLiteral("saved.PNG"));
    driver.Expect([saved](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, saved); });
    QTest::mouseClick(frame->BTSave, Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 2);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file must hold green, the marker loaded last through the dialog, and not the red
    // one set before the frame was shown.
    EXPECT_EQ(file.readAll(), PngBytes(Qt::green));
}

// Help mode fills the controls with sample data without storing it: the object count reads 50 in
// the spin while property 3 stays at 20.
TEST_F(GoogleFrameTest, HelpIllustrationShowsTheSamplePage)
{
    TKFRM_GoogleConfiguration* frame = Show();
    ASSERT_NE(frame, nullptr);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->Spin_MaxObjectCount->IntValue(), 50);
    EXPECT_TRUE(frame->FMemo_Template->toPlainText().startsWith(
        QStringLiteral("\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>")));
    EXPECT_TRUE(frame->FMemo_Template->toPlainText().contains(QStringLiteral("<title>Google Maps Locator</title>")));
    // Nothing of the illustration reaches the object.
    EXPECT_EQ(Config->GetPVByte(3), 20);
}

// --- Hint panes

TEST_F(SmallFramesTest, ElementInformationShowsProblemAndSolutionOrTheViewInformation)
{
    // The element as root brings up the general hint frame. Selecting its child in the tree then
    // replaces that with the element information frame.
    TKClass_TestElement* element = Create<TKClass_TestElement>();
    ShowObject(element);
    auto* hint = FirstFrameAs<TKFRM_HintEigenschaften>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->LBHint->Caption(), QStringLiteral("Choose a property or a group of properties to edit."));

    TK_Kolvex* child = element->GetObjectAs<TK_Kolvex>(1);
    Handler->DoTVSelectNodeByObject(child);
    ProcessEvents();
    auto* frame = FirstFrameAs<TKFRM_HintElementInfo>();
    ASSERT_NE(frame, nullptr);
    // A fresh element has no problem set, so the upper memo carries the reassuring text and the
    // solution label is empty.
    EXPECT_EQ(frame->LBPro->Caption(), QStringLiteral("View information:"));
    EXPECT_EQ(frame->LBSol->Caption(), QString());
    EXPECT_EQ(frame->ProMemo->toPlainText(), QStringLiteral("The element will be shown correctly."));

    // The problem has its own text beside the number, and the memo shows that text. The solution
    // has only a number.
    element->Problem.TheProblem = 1182;
    element->Problem.TheProblemStr = QStringLiteral("The object has no coordinates.");
    element->Problem.TheLoesung = 1183;
    // The fields were changed directly on the element, without any notice, so the frame has to be
    // told to read them again.
    frame->RefreshPropertyFrameData(1);
    EXPECT_EQ(frame->LBPro->Caption(), QStringLiteral("Problem:"));
    EXPECT_EQ(frame->LBSol->Caption(), QStringLiteral("Solution:"));
    EXPECT_EQ(frame->ProMemo->toPlainText(), QStringLiteral("The object has no coordinates."));
    EXPECT_EQ(frame->SolMemo->toPlainText(), QStringLiteral("Solution:"));

    // Without an element the pane stays as it is.
    TKClass_TestHint* orphan = Create<TKClass_TestHint>();
    frame->SetPropertyClassObject(orphan, Handler.get());
    frame->SetupEdits();
    EXPECT_EQ(frame->ProMemo->toPlainText(), QStringLiteral("The object has no coordinates."));
    frame->SetPropertyClassObject(child, Handler.get());

    // The help illustration shows the "no problem" wording even though the element still has its
    // problem set.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->LBPro->Caption(), QStringLiteral("View information:"));
    EXPECT_EQ(frame->ProMemo->toPlainText(), QStringLiteral("The element will be shown correctly."));
}

// The frame is created directly with the window as parent and not through the handler, so the test
// has to set its object and call SetupEdits itself.
TEST_F(SmallFramesTest, ProtocolPaneShowsAndSavesTheElementsProtocol)
{
    TKClass_TestElement* element = Create<TKClass_TestElement>();
    element->Protocol = QStringLiteral("Layer 1: 0.00 - 1.20 m\nLayer 2: 1.20 - 3.50 m Ü");
    auto* frame = static_cast<TKFRM_HintProtokoll*>(FrameClassOf<TKFRM_HintProtokoll>()->Create(Window.get()));
    // The frame is given the element's child, yet it must show the protocol that the element above
    // it supplies.
    frame->SetPropertyClassObject(element->GetObjectAs<TK_Kolvex>(1), Handler.get());
    frame->SetupEdits();
    EXPECT_EQ(frame->LBPro->Caption(), QStringLiteral("Protocol:"));
    EXPECT_EQ(frame->BtSave->text(), QStringLiteral("Save..."));
    EXPECT_EQ(frame->ProMemo->toPlainText(), element->Protocol);

    const QString target = Path(QStringLiteral("protocol.txt"));
    TModalDialogDriver driver;
    driver.Expect([target](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, target); });
    QTest::mouseClick(frame->BtSave, Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 1);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is read without text conversion, so the real line ends are visible. The protocol
    // has two lines and a single "\n"; the file has "\r\n" after both lines, including the last.
    // The text is UTF-8, which the Ü confirms.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("Layer 1: 0.00 - 1.20 m\r\nLayer 2: 1.20 - 3.50 m Ü\r\n"));
    // Removes the frame while the element and the handler it was given still exist.
    delete frame;
}

// --- Proxy

class ProxyFrameTest : public SmallFramesTest {
protected:
    // The base SetUp has to come first, since it prepares the secret store that StoreSecret writes
    // to. The blanks around "old" are deliberate test data: a password must not be trimmed.
    void SetUp() override
    {
        SmallFramesTest::SetUp();
        Proxy = Create<TKClass_TestProxyConfig>();
        Proxy->SetPVString(2, QStringLiteral("proxy.example"));
        Proxy->SetPVString(4, QStringLiteral("geologist"));
        KolvexSecretStore().StoreSecret(QStringLiteral("ProxyPassword"), QStringLiteral(" old "));
    }
    TKClass_TestProxyConfig* Proxy = nullptr;
};

// The box controls only whether the inputs are enabled. Their contents are filled in while they
// are disabled and survive switching the proxy on and off.
TEST_F(ProxyFrameTest, InputsFollowTheUseProxyBoxAndKeepTheirValues)
{
    ShowObject(Proxy);
    auto* frame = FirstFrameAs<TKFRM_HTTP_ProxyConfig>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->AutoClassValid());
    EXPECT_EQ(frame->CBUseProxy->text(), QStringLiteral("Use Proxy"));
    EXPECT_EQ(frame->LBServer->Caption(), QStringLiteral("Proxy-Server:"));
    EXPECT_EQ(frame->LBPassword->Caption(), QStringLiteral("Password:"));
    EXPECT_FALSE(frame->CBUseProxy->isChecked());
    // The casts give the differently typed edits one common type, which the list in the loop
    // needs.
    for (QWidget* input : {static_cast<QWidget*>(frame->EDServer), static_cast<QWidget*>(frame->EDPort),
                           static_cast<QWidget*>(frame->EDUserID), static_cast<QWidget*>(frame->EDPassword)})
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_EQ(frame->EDServer->Text(), QStringLiteral("proxy.example"));
    // SetUp leaves property 3 alone, so 8080 is the value a new proxy object starts with.
    EXPECT_EQ(frame->EDPort->IntValue(), 8080);
    EXPECT_EQ(frame->EDUserID->Text(), QStringLiteral("geologist"));
    EXPECT_EQ(frame->EDPassword->text(), QStringLiteral(" old "));
    // Blanks count too: " old " has five characters and therefore shows five stars.
    EXPECT_EQ(frame->EDPassword->displayText(), QStringLiteral("*****"));

    // Edit mode switched off and on again keeps them as the box says.
    frame->SetFrameEditMode(false);
    // Edit mode coming back must not simply enable everything: the box becomes usable, while the
    // server stays disabled because the box is not checked.
    frame->SetFrameEditMode(true);
    EXPECT_FALSE(frame->EDServer->isEnabled());
    EXPECT_TRUE(frame->CBUseProxy->isEnabled());

    QTest::mouseClick(frame->CBUseProxy, Qt::LeftButton, {}, QPoint(5, frame->CBUseProxy->height() / 2));
    EXPECT_TRUE(Proxy->GetPVBoolean(1));
    EXPECT_TRUE(frame->EDServer->isEnabled());
    EXPECT_TRUE(frame->EDPassword->isEnabled());
    // Server and user name are trimmed at both ends when stored, while the edit keeps the typed
    // blanks, as the check after unticking the box shows.
    Retype(frame->EDServer, QStringLiteral("  cache.example  "));
    Retype(frame->EDUserID, QStringLiteral(" driller "));
    EXPECT_EQ(Proxy->GetPVString(2), QStringLiteral("cache.example"));
    EXPECT_EQ(Proxy->GetPVString(4), QStringLiteral("driller"));

    QTest::mouseClick(frame->CBUseProxy, Qt::LeftButton, {}, QPoint(5, frame->CBUseProxy->height() / 2));
    EXPECT_FALSE(frame->EDServer->isEnabled());
    EXPECT_EQ(frame->EDServer->Text(), QStringLiteral("  cache.example  "));
    EXPECT_EQ(Proxy->GetPVString(2), QStringLiteral("cache.example"));
}

TEST_F(ProxyFrameTest, PortsStayInTheirRangeAndThePasswordTravelsAsTypedThroughTheSecretStore)
{
    // Set before the frame is shown so that the inputs are enabled from the start and accept the
    // typed keys.
    Proxy->SetPVBoolean(1, true);
    ShowObject(Proxy);
    auto* frame = FirstFrameAs<TKFRM_HTTP_ProxyConfig>();
    ASSERT_NE(frame, nullptr);
    Receiver.Received.clear();
    Retype(frame->EDPort, QStringLiteral("3128"));
    EXPECT_EQ(Proxy->GetPVWord16(3), 3128);
    // 70000 exceeds both the limit of 65000 and the 65535 a 16-bit word can hold. The check fixes
    // the upper bound, not the exact value kept.
    Retype(frame->EDPort, QStringLiteral("70000"));
    EXPECT_LE(Proxy->GetPVWord16(3), 65000);

    // Unlike the server and user name, the password keeps its blanks at the start, inside and at
    // the end.
    Retype(frame->EDPassword, QStringLiteral("  s3cr et  "));
    QString stored;
    ASSERT_TRUE(KolvexSecretStore().LoadSecret(QStringLiteral("ProxyPassword"), stored));
    EXPECT_EQ(stored, QStringLiteral("  s3cr et  "));
    // The model's password property never holds the text.
    EXPECT_EQ(Proxy->GetPVString(5), QString());
    // Reading the object again must bring the password back even though property 5 is empty.
    frame->SetupEdits();
    EXPECT_EQ(frame->EDPassword->text(), QStringLiteral("  s3cr et  "));
    ProcessEvents();
    // Neither the port nor the password edits may send a notice. The list was cleared after the
    // frame was shown, so it covers just those edits.
    EXPECT_TRUE(Receiver.Received.isEmpty());

    // The frame checks the model when asked.
    Retype(frame->EDServer, QString());
    // The proxy is switched on here, so emptying the server makes the validity check fail.
    EXPECT_FALSE(frame->FrameIsValid(false));
}

// --- Named collection

TEST_F(SmallFramesTest, NamedCollectionFrameRenamesAndEditsTheItems)
{
    TKClass_TestNamedCollection* group = Create<TKClass_TestNamedCollection>();
    auto* items = group->GetObjectAs<TKClass_FrameSampleItems>(2);
    // The items are added before the group is shown, so the embedded collection editor starts with
    // two rows.
    for (const char* name : {"Sand", "Clay"})
        items->AddClassToCollection(TK_KolvexClass::Of<TKClass_FrameSampleItem>())
            ->SetPVString(TKClass_FrameSampleItem::PropName, QString::fromLatin1(name));
    ShowObject(group);
    auto* frame = FirstFrameAs<TKFRM_NamedCollection>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBName->Caption(), QStringLiteral("Name:"));
    EXPECT_EQ(frame->EDName->Text(), QStringLiteral("Group"));
    EXPECT_TRUE(frame->pan_Top->isVisibleTo(frame));
    EXPECT_EQ(frame->CollectionFrame->objectName(), QStringLiteral("CollectionFrame"));
    EXPECT_EQ(frame->CollectionFrame->GetPropertyClassObject(), items);
    EXPECT_EQ(frame->CollectionFrame->SeriesView->Count(), 2);
    Receiver.Received.clear();

    // Trailing blanks are cut before the name is stored, and the tree node takes over the stored
    // form "Fine soils".
    Retype(frame->EDName, QStringLiteral("Fine soils  "));
    ProcessEvents();
    EXPECT_EQ(group->UserClassName(), QStringLiteral("Fine soils"));
    EXPECT_EQ(NodeOf(group)->Text(), QStringLiteral("Fine soils"));
    // Renaming does send a notice, unlike the string resource and proxy edits. The ASSERT also
    // protects last(), which needs a list that is not empty.
    ASSERT_FALSE(Receiver.Received.isEmpty());
    EXPECT_EQ(Receiver.Received.last().First, 100);
    EXPECT_EQ(Receiver.Received.last().Second, 208);

    // Options that hide the name input leave only the collection editor.
    items->Options.CollectionFrameOption = tcfb_HideNameInput;
    frame->SetPropertyClassObject(group, Handler.get());
    // isVisibleTo asks whether the panel would show if the frame did, so the result does not
    // depend on the window being on screen.
    EXPECT_FALSE(frame->pan_Top->isVisibleTo(frame));
    EXPECT_TRUE(frame->CollectionFrame->isVisibleTo(frame));
}

} // namespace
} // namespace SmallFrames_test
