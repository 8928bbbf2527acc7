// The image source and the drawing options of a picture element in a layout of a layout list,
// opened through the frame handler as a user edits them: loading, removing and saving the
// stored image, switching to a list image with the question answered both ways, and the
// drawing options with their codes.
#include "graphics/window/frames/FRM_PictureDataSource.h"
#include "graphics/window/frames/FRM_PictureDrawOptions.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/window/frames/FRM_VarPicture.h"
#include "graphics/document/frames/TDlgVarPictADC.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/window/frames/GraphicsLayoutFrames.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PictureFrames_test {
namespace {

using Codes = QList<qintptr>;

// The file dialog answered with the path, as a user picks or types the name.
void ChooseFile(QWidget* Dialog, const QString& Path, QString* Filter = nullptr)
{
    // A failed ASSERT leaves only this helper: the lambda that called it and the test itself run
    // on, with the failure recorded.
    auto* fileDialog = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_NE(fileDialog, nullptr) << Dialog->metaObject()->className();
    // The filters are read while the dialog is still open, before the click below accepts it.
    if (Filter)
        *Filter = fileDialog->nameFilters().join(u";;"_s);
    const QFileInfo info(Path);
    // Folder and name are set apart: "/tmp/a/copy.png" makes "/tmp/a" the directory and "copy.png"
    // the typed name. The edit and the button box are looked up by the object names of Qt's own
    // dialog widgets, so a native system dialog could not be answered this way.
    fileDialog->setDirectory(info.path());
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    edit->setText(info.fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(box, nullptr);
    // The box holds the button that fits the accept mode, and button() returns null for one it
    // does not hold, so the mode decides which is asked for.
    box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open)
        ->click();
}

// A file that cannot be opened reads as empty, so a save that wrote nothing shows up as a mismatch
// with the bytes of the blue image.
QByteArray FileBytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RegisterPictureTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

// Builds one small tree for each test: List owns the layout, whose graphic objects hold the
// picture element. Layout and Element are plain pointers into that tree and are valid only as long
// as List lives. Tests change the model directly or through a frame, then compare the model, the
// controls and the posted codes.
class PictureFramesTest : public GraphicsFramesFixture {
protected:
    PictureFramesTest() : GraphicsFramesFixture(&RegisterPictureTestClasses) {}
    void StartFrames() override
    {
        StartGraphicsDocumentFrames();
        RegisterGraphicsLayoutFrames();
    }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        ASSERT_TRUE(Temp.isValid());
        List = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // The plain pointer has to be taken first, because the next line moves the ownership into
        // the list.
        Layout = layout.get();
        List->AddLayout(std::move(layout));
        // The order counts: the frame lists the names as added, so "Logo" gets index 0 and "Map"
        // index 1, which the switching test selects by number.
        for (const char* name : {"Logo", "Map"}) {
            auto* entry = ObjectAs<TKClass_LayoutListPicture>(
                List->LayoutListPictures()->AddClassToCollection(ClassOf<TKClass_LayoutListPicture>()));
            entry->SetPictureName(QString::fromLatin1(name));
        }
        Element = ObjectAs<TKClass_DrawPicture>(
            Layout->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawPicture>()));
        // A real PNG on disk is needed, since the tests load it through the file dialog and
        // compare the stored bytes with the file.
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        Png = Temp.filePath(u"blue.png"_s);
        ASSERT_TRUE(image.save(Png));
    }
    void TearDown() override
    {
        // The handler lets go of the element and pending events run before List is destroyed;
        // otherwise a frame could still refer to an object that is gone. The base fixture comes
        // last because Handler is still used here.
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        List.reset();
        GraphicsFramesFixture::TearDown();
    }
    // Both accessors go through Element on each call, so a test that points Element at another
    // picture gets that picture's source and options.
    TKClass_PictureDataSource* Source() const { return Element->GetPicture()->PictureDataSource(); }
    TKClass_PictureDrawOptions* Options() const { return Element->GetPicture()->PictureDrawOptions(); }
    template <class T>
    T* Open(TK_Kolvex* Object)
    {
        // Emptying the handler first makes opening the same element again a real change of object,
        // so the controls are tested against the current model, including values set behind the
        // frame's back.
        Handler->SetPropertyObject(nullptr);
        Handler->SetPropertyObject(Element);
        Handler->DoTVSelectNodeByObject(Object);
        ProcessEvents();
        // The type alone is not enough: a frame of type T that shows another object is passed
        // over. Null means that no frame fits, so callers assert on the result, and they take the
        // pointer anew after every Open.
        for (T* frame : Box->findChildren<T*>()) {
            if (frame->GetPropertyClassObject() == Object)
                return frame;
        }
        return nullptr;
    }

    QTemporaryDir Temp;
    QString Png;
    TKOwned<TKClass_LayoutList> List;
    TKClass_Graphic* Layout = nullptr;
    TKClass_DrawPicture* Element = nullptr;
};

TEST_F(PictureFramesTest, FramesAreRegisteredForThePictureClasses)
{
    // The third key is not the name of the source's class: a variable picture uses the same data
    // source class as a plain one, so its frame needs a key of its own.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {{"TKClass_PictureDataSource", FrameClassOf<TKFRM_PictureDataSource>()},
         {"TKClass_PictureDrawOptions", FrameClassOf<TKFRM_PictureDrawOptions>()},
         {"TKFrame_VarPictureDataSource", FrameClassOf<TKFRM_VarPicture>()}},
        {});
}

TEST_F(PictureFramesTest, StoredImageIsLoadedSavedAndRemoved)
{
    TKFRM_PictureDataSource* frame = Open<TKFRM_PictureDataSource>(Source());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBFile->isChecked());
    EXPECT_TRUE(frame->BtLoad->isEnabled());
    EXPECT_FALSE(frame->BtDelete->isEnabled());
    EXPECT_FALSE(frame->BTSave->isEnabled());
    EXPECT_FALSE(frame->CBLLImages->isEnabled());
    // The list is filled with the layout list's images even while the box is disabled and "File"
    // is chosen.
    QStringList images;
    for (int i = 0; i < frame->CBLLImages->count(); ++i)
        images.append(frame->CBLLImages->itemText(i));
    EXPECT_EQ(images, (QStringList{u"Logo"_s, u"Map"_s}));
    // Merely opening a frame must post nothing. TakeCodes also empties the record, so each later
    // check sees only what happened since the previous call.
    EXPECT_EQ(TakeCodes(), Codes{});

    TModalDialogDriver driver;
    // The answer has to be queued before the click, because the modal dialog runs inside click()
    // and control comes back only once it is closed.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, Png); });
    frame->BtLoad->click();
    EXPECT_EQ(Source()->PictureType(), gpt_mcm);
    // The file is stored byte for byte, not decoded and encoded again.
    EXPECT_EQ(Source()->PictureData()->Bytes(), FileBytes(Png));
    EXPECT_TRUE(frame->BtDelete->isEnabled());
    EXPECT_TRUE(frame->BTSave->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{202});

    // Saved unchanged under the filter of its own raster format; no code.
    const QString saved = Temp.filePath(u"copy.png"_s);
    QString filter;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, saved, &filter); });
    frame->BTSave->click();
    EXPECT_EQ(FileBytes(saved), FileBytes(Png));
    EXPECT_TRUE(filter.contains(u"png"_s, Qt::CaseInsensitive)) << filter.toStdString();
    EXPECT_EQ(TakeCodes(), Codes{});

    // A file that cannot be written is reported, not passed over in silence. Its folder takes
    // no file even from root, and holds only folders: the file dialogs that later start in it
    // (the last folder visited) read no entry.
    const QString unwritable = u"/sys/copy.png"_s;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, unwritable); });
    // This one click opens two dialogs in turn, the file dialog and then the message box, so two
    // answers are queued.
    driver.ExpectClick(MsgDlgButtonCaption(mbOK));
    frame->BTSave->click();
    // Load, save, failed save and message box make four records, and the message is at index 3.
    // The ASSERT keeps the indexing below within range.
    ASSERT_EQ(driver.Records().size(), 4);
    EXPECT_TRUE(driver.Records()[3].Text.contains(unwritable)) << driver.Records()[3].Text.toStdString();
    EXPECT_EQ(driver.Records()[3].Title, MessageText(2787));
    EXPECT_FALSE(QFileInfo::exists(unwritable));
    EXPECT_EQ(Source()->PictureType(), gpt_mcm);

    frame->BtDelete->click();
    EXPECT_EQ(Source()->PictureType(), gpt_empty);
    EXPECT_FALSE(frame->BtDelete->isEnabled());
    // No codes were taken since the successful save, so a single 202 also proves that the failed
    // save posted none.
    EXPECT_EQ(TakeCodes(), Codes{202});
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(PictureFramesTest, SwitchingToTheListAsksBeforeTheStoredImageGoes)
{
    // The image is put into the model before the frame opens, so no file dialog is involved and
    // the driver's records hold only the questions.
    Source()->NewPictureFromFile(Png);
    TKFRM_PictureDataSource* frame = Open<TKFRM_PictureDataSource>(Source());
    ASSERT_NE(frame, nullptr);

    // No keeps the image and "File".
    TModalDialogDriver driver;
    driver.ExpectClick(MsgDlgButtonCaption(mbNo));
    frame->RBLayoutList->click();
    ASSERT_EQ(driver.Records().size(), 1);
    // Both sides are simplified, so line breaks or double spaces between the two message parts
    // make no difference.
    EXPECT_EQ(driver.Records()[0].Text.simplified(), QString(MessageText(5828) + u' ' + MessageText(5839)).simplified());
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1732));
    EXPECT_EQ(driver.Records()[0].DefaultButton, MsgDlgButtonCaption(mbNo));
    // The click itself had already moved the selection to the list, so after No the frame has to
    // set the button back.
    EXPECT_TRUE(frame->RBFile->isChecked());
    EXPECT_EQ(Source()->PictureType(), gpt_mcm);
    EXPECT_GT(Source()->PictureData()->Size(), 0);
    EXPECT_EQ(TakeCodes(), Codes{});

    // Yes clears it; the list image is chosen by name; remove and save stay disabled.
    driver.ExpectClick(MsgDlgButtonCaption(mbYes));
    frame->RBLayoutList->click();
    EXPECT_EQ(Source()->PictureType(), gpt_Layoutlist);
    EXPECT_EQ(Source()->PictureData()->Size(), 0);
    EXPECT_EQ(TakeCodes(), Codes{202});
    EXPECT_TRUE(frame->CBLLImages->isEnabled());
    EXPECT_FALSE(frame->BtLoad->isEnabled());
    EXPECT_FALSE(frame->BtDelete->isEnabled());
    EXPECT_FALSE(frame->BTSave->isEnabled());
    frame->CBLLImages->setCurrentIndex(1);
    EXPECT_EQ(Source()->DataSourceName(), u"Map"_s);
    EXPECT_EQ(TakeCodes(), Codes{202});

    // Shown again, the list image stays chosen; back to "File" asks nothing.
    frame = Open<TKFRM_PictureDataSource>(Source());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBLayoutList->isChecked());
    EXPECT_EQ(frame->CBLLImages->currentText(), u"Map"_s);
    frame->RBFile->click();
    EXPECT_EQ(Source()->PictureType(), gpt_empty);
    EXPECT_EQ(TakeCodes(), Codes{202});
    // Still the two records from No and Yes: with no stored image to lose, going back to "File"
    // opened no dialog.
    EXPECT_EQ(driver.Records().size(), 2);

    // An archive document cannot be removed or saved either.
    Source()->SetPictureType(gpt_adc);
    frame = Open<TKFRM_PictureDataSource>(Source());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->BtDelete->isEnabled());
    EXPECT_FALSE(frame->BTSave->isEnabled());
}

TEST_F(PictureFramesTest, DrawOptionsWriteTheRasterModeAndPostTheirCodes)
{
    Options()->SetTransparentByColor(true);
    Options()->SetTransparentColor(0x00FF00);
    TKFRM_PictureDrawOptions* frame = Open<TKFRM_PictureDrawOptions>(Options());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBTC->isChecked());
    EXPECT_EQ(frame->ColorBox->GDIColor(), 0x00FF00);
    EXPECT_TRUE(frame->CBKeep->isChecked());
    EXPECT_TRUE(frame->BTPage->isEnabled()) << "inside a picture element";
    EXPECT_FALSE(frame->BTPortal->isEnabled()) << "no portal output";
    EXPECT_TRUE(frame->GBRastOpt->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{});

    struct TRow {
        TKolvexRadioButton* Button;
        bool Transparent;
        bool ByColor;
    };
    // The three modes map to two flags: transparent is true/false, opaque false/false, by colour
    // false/true. RBTC is already checked at the start, so it comes last and every click is a real
    // change.
    for (const TRow row : {TRow{frame->RBTransp, true, false}, TRow{frame->RBOpaque, false, false},
                           TRow{frame->RBTC, false, true}}) {
        row.Button->click();
        EXPECT_EQ(Options()->Transparent(), row.Transparent);
        EXPECT_EQ(Options()->TransparentByColor(), row.ByColor);
        EXPECT_EQ(TakeCodes(), Codes{201});
    }
    frame->CBKeep->click();
    EXPECT_FALSE(Options()->KeepAspect());
    EXPECT_EQ(TakeCodes(), Codes{201});
    // The test sets the colour and then emits the signal by hand in place of a user's choice.
    // Together the two steps must post exactly one 201.
    frame->ColorBox->SetGDIColor(0x0000FF);
    Q_EMIT frame->ColorBox->GDIChanged();
    EXPECT_EQ(Options()->TransparentColor(), 0x0000FF);
    EXPECT_EQ(TakeCodes(), Codes{201});

    // The fit buttons only report.
    frame->BTPage->click();
    EXPECT_EQ(TakeCodes(), Codes{214});
    EXPECT_FALSE(Options()->KeepAspect());
}

// A variable picture: the same data source gets the variable frame.
TEST_F(PictureFramesTest, VariablePictureSourceQueryAndOptions)
{
    auto* element = ObjectAs<TKClass_DrawVarPicture>(
        Layout->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawVarPicture>()));
    ASSERT_NE(element, nullptr);
    // From here Source(), Options() and Open() work on the variable picture; the plain one from
    // SetUp stays in the layout.
    Element = element;
    TKClass_PictureDataSource* source = Source();
    source->SetMacroDataSource(u"Q0"_s);
    TKFRM_VarPicture* frame = Open<TKFRM_VarPicture>(source);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBFile->isChecked());
    EXPECT_FALSE(frame->CBPrintIcon->isEnabled());
    EXPECT_FALSE(frame->BTADC->isEnabled());
    EXPECT_TRUE(frame->EDMacro->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{});

    // The query descriptor is the text in the last square brackets, or empty.
    struct TRow {
        const char* Typed;
        const char* Stored;
    };
    // The row without brackets follows "Q1", so it shows that the old descriptor is cleared and
    // not kept.
    for (const TRow row : {TRow{"Queries [Q1]", "Q1"}, TRow{"Queries", ""}, TRow{"A [x] B [Q2]", "Q2"}}) {
        TypeInto(frame->EDQuery, QString::fromLatin1(row.Typed));
        EXPECT_EQ(source->MacroDataSource(), QString::fromLatin1(row.Stored)) << row.Typed;
        // Only the first code is compared, as typing may post more than one. value(0) gives 0 for
        // an empty list, so a missing code fails the check without reading out of range.
        EXPECT_EQ(TakeCodes().value(0), 203) << row.Typed;
    }

    // The source: documents offer the document symbol; an object graphic has no macro.
    struct TSource {
        TKolvexRadioButton* Button;
        TGraphVarPictureSource Value;
        bool PrintIcon;
        bool Macro;
    };
    for (const TSource row : {TSource{frame->RBADC, gvps_adc, true, true},
                              TSource{frame->RBClass, gvps_classdata, false, false},
                              TSource{frame->RBLayoutList, gvps_layoutlist, false, true}}) {
        row.Button->click();
        EXPECT_EQ(source->VarPictureSource(), row.Value);
        EXPECT_EQ(frame->CBPrintIcon->isEnabled(), row.PrintIcon);
        EXPECT_EQ(frame->BTADC->isEnabled(), row.PrintIcon) << "the archive search with documents only";
        EXPECT_EQ(frame->EDMacro->isEnabled(), row.Macro);
        EXPECT_EQ(frame->CBL_TRC->isEnabled(), row.Macro);
        EXPECT_EQ(frame->CBRepeat->isEnabled(), row.Macro);
        EXPECT_EQ(TakeCodes(), Codes{203});
    }
    // The loop ended on the list image, where the document symbol is disabled and a click on it
    // would do nothing. The 203 of switching back is dropped so that the next check sees only the
    // symbol's code.
    frame->RBADC->click();
    TakeCodes();
    frame->CBPrintIcon->click();
    EXPECT_TRUE(source->PrintIcon());
    EXPECT_EQ(TakeCodes(), Codes{293});
    frame->CBRepeat->click();
    EXPECT_FALSE(source->ShowSingleDocOnEveryPage());
    EXPECT_EQ(TakeCodes(), Codes{201});

    // The archive search opens the archive macro dialog with its link choice; Cancel keeps the
    // macro and posts nothing.
    source->SetPictureSourceMacro(u"Plan.pdf"_s);
    frame = Open<TKFRM_VarPicture>(source);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->BTADC->isEnabled());
    TakeCodes();
    {
        TModalDialogDriver driver;
        bool linkChoice = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* archive = qobject_cast<TDlgVarPictADC*>(dialog);
            ASSERT_NE(archive, nullptr) << dialog->metaObject()->className();
            // isVisibleTo asks whether the panel would show along with its dialog, so the answer
            // does not depend on the dialog being on screen at that moment. The result is kept
            // outside the lambda and checked after the dialog has closed.
            linkChoice = archive->PNSel->isVisibleTo(archive);
            archive->ButtonCancel->click();
        });
        frame->BTADC->click();
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(linkChoice);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    EXPECT_EQ(source->PictureSourceMacro(), u"Plan.pdf"_s);
    EXPECT_EQ(frame->EDMacro->text(), u"Plan.pdf"_s);
    EXPECT_EQ(TakeCodes(), Codes{});

    // With an object graphic the drawing options offer no raster settings.
    source->SetVarPictureSource(gvps_classdata);
    TKFRM_PictureDrawOptions* options = Open<TKFRM_PictureDrawOptions>(Options());
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->GBRastOpt->isEnabled());
    EXPECT_TRUE(options->BTPage->isEnabled());
}

} // namespace
} // namespace PictureFrames_test
