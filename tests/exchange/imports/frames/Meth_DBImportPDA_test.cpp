// "Import PDA data" on the main window: offered on a project's objects node, the choice of
// files and of a folder, the object types and their fields, the meridian radios, the import
// with its confirmation and the reset that keeps the window open, and a refused file.

#include "exchange/imports/frames/Meth_DBImportPDA.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "exchange/imports/frames/ExchangeImportsFramesStart.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace Meth_DBImportPDA_test {
namespace {

// Drives the PDA import window through real clicks and checks the window's state and the rows that
// end up in the project. The fixture builds two object types, one project and a temporary folder;
// each test writes its input files there, queues one handler per expected dialog in a driver and
// calls Start. A handler acts on its dialog and posts the next click, so control passes from form
// to file dialog and back until Cancel is clicked. Handlers copy what they see into locals of the
// test, which are compared after Start has returned.
class ImportPDATest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterExchangeImportsFramesStartupSteps(Steps); }
    // PDABOHR (importable, can create): general data PDA_HEAD with the register fields and
    // ORIGX, ORIGY; the SEP layer table PDALAYER. PLAINTYP can be created but not imported.
    void AddObjectTypes(TKClass_ObjectTypeDefinitions& Definitions) override
    {
        using D = TKClass_TableDescription;
        using T = TKClass_ObjectType;
        // The Opt constants are bit positions, not masks, hence the shift here and for the types
        // below.
        TKClass_TableStructure* head = AddTable(Definitions, u"PDA_HEAD"_s, 1, 1u << D::OptMainTab, u"PDA"_s);
        // The field number is the current count plus one, so these fields continue after whatever
        // AddTable has already put into the table. The long name is what the window shows later:
        // ORIGX appears in the combo as "Long ORIGX [ORIGX]". ORIGX and ORIGY are text fields, so
        // they can hold a coordinate as it was written in the file.
        for (const auto& [name, type, length, decimals] :
             {std::tuple{u"SHORTNAME"_s, u"C"_s, 15, 0}, std::tuple{u"LONGNAME"_s, u"C"_s, 160, 0},
              std::tuple{u"XCOORD"_s, u"N"_s, 20, 4}, std::tuple{u"YCOORD"_s, u"N"_s, 20, 4},
              std::tuple{u"ORIGX"_s, u"C"_s, 40, 0}, std::tuple{u"ORIGY"_s, u"C"_s, 40, 0}})
            head->FieldDefs()->AddField(name, type, quint8(length), quint8(decimals),
                                        quint16(head->FieldDefs()->Count() + 1), 0, u"Long "_s + name);
        TKClass_TableStructure* layers = AddTable(Definitions, u"PDALAYER"_s, 2, 1u << D::OptSEP1Compatible);
        layers->FieldDefs()->AddField(u"PETRO"_s, u"C"_s, 60, 0, quint16(layers->FieldDefs()->Count() + 1), 0,
                                      u"PETRO"_s);
        AddType(Definitions, u"PDABOHR"_s, {u"PDA_HEAD"_s, u"PDALAYER"_s},
                (1u << T::OptSEPCompatible) | (1u << T::OptCanCreate));
        // Lacks the SEP flag that PDABOHR has but shares its general data table, so its absence
        // from the window's list comes down to the flag or the missing layer table.
        AddType(Definitions, u"PLAINTYP"_s, {u"PDA_HEAD"_s}, 1u << T::OptCanCreate);
    }
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp leaves just that function, so its outcome has to be
        // asked for before going on.
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(FFolder.isValid());
        CreateProject(u"P00001"_s, u"Alpha"_s);
    }
    // Returns the path as the window should show it. The file is closed, and with that flushed,
    // when the local object goes out of scope, before a dialog can read it. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    QString Write(const QString& Name, const QByteArray& Bytes)
    {
        QFile file(FFolder.filePath(Name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return file.fileName();
    }
    static QString Xml(const QString& ShortName, const QString& Version = u"2.0"_s)
    {
        // Both arguments go into one arg call, which fills %1 with the version and %2 with the
        // short name in a single pass, so a percent sign in a value would not be substituted
        // again.
        return u"<Borehole xmlns=\"Location point type SEP1 / x y %1\"><GeneralData><SHORTNAME>%2</SHORTNAME>"
               "<XCOORD>8°41'23.1\"</XCOORD><YCOORD>50°6'47.9\"</YCOORD></GeneralData>"
               "<Layers><Layer><DEPTH_TO>2,5</DEPTH_TO><PETRO>G</PETRO></Layer></Layers></Borehole>"_s.arg(Version,
                                                                                                          ShortName);
    }
    // "SHORTNAME|ORIGX|XCOORD>3000000" of the project's objects in number order.
    QString Objects()
    {
        // The comparison gives 1 or 0, which keeps the expected text free of the exact projected
        // digits. COALESCE turns a missing ORIGX into an empty part and a project without objects
        // into an empty string. A null SHORTNAME or XCOORD makes the whole entry null, and
        // GROUP_CONCAT then leaves that object out.
        return Text(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT SHORTNAME || '|' || COALESCE(ORIGX, '') "
                    "|| '|' || (XCOORD > 3000000) AS K FROM %1 WHERE PRJ_ID = 'P00001' ORDER BY LOCID)"_s.arg(
                        Table(u"LOC_PDA_HEAD"_s)));
    }
    static void PickType(TImportPDADlg* Form, const QString& Descriptor)
    {
        // Compares the text in brackets, so the descriptor has to match in full. Without a match
        // the current row stays as it was, and no failure is reported here.
        for (int i = 0; i < Form->DescView->count(); ++i) {
            if (TImportPDADlg::BracketText(Form->DescView->item(i)->text()) == Descriptor)
                Form->DescView->setCurrentRow(i);
        }
    }
    static QStringList Items(const QListWidget* List)
    {
        QStringList items;
        for (int i = 0; i < List->count(); ++i)
            items << List->item(i)->text();
        return items;
    }
    // Starts the command from the objects node; Drive runs on the opened form (the file and
    // message dialogs it opens follow as further expectations of the driver).
    void Start(TModalDialogDriver& Driver)
    {
        // The ASSERTs below end Start but not the calling test, which still runs its own checks
        // afterwards.
        TKOMDB_Objects* node = ObjectsNode();
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(MessageText(7701))) << OfferedCommands().join(u',').toStdString();
        ASSERT_TRUE(StartOffered(MessageText(7701)));
        ProcessEvents();
        EXPECT_TRUE(Driver.Unexpected().isEmpty());
    }
    // The click happens after the handler returned, so that the dialog it opens is modal in
    // the driver's loop.
    static void ClickLater(QPushButton* Button)
    {
        // The button is the timer's context object, so the click is dropped if the button is
        // destroyed first. The pointer is captured by value because this function has returned by
        // the time the timer fires.
        QTimer::singleShot(0, Button, [Button] { QTest::mouseClick(Button, Qt::LeftButton); });
    }

    // Deleted with its contents when the fixture goes; each test has its own fixture object and so
    // starts with an empty folder.
    QTemporaryDir FFolder;
};

// The whole round: initial state, the type's fields, two chosen files of both kinds, the 9°
// meridian and a kept X text, the confirmation under "SEP import" and the reset for more.
TEST_F(ImportPDATest, ChosenFilesAreImportedAndTheWindowStaysOpenForMore)
{
    const QString xml = Write(u"a.xml"_s, Xml(u"XA"_s).toUtf8());
    // The degree sign is given as its two UTF-8 bytes. The literal is split after \xb0 because a
    // hex escape takes in every hex digit that follows, and the 4 and 1 of the minutes would
    // become part of it.
    const QString kpg = Write(u"b.kpg"_s, "[KolvexPlotgatherer V1.0]\n[General Data]\nSHORTNAME=KB\n"
                                          "X_DEG=8\xc2\xb0" "41'23.1\"\nY_DEG=50\xc2\xb0" "6'47.9\"\n"
                                          "[Layer]\n1/G\n");
    // Kept for the second handler, whose own argument is the file dialog and not the form.
    TImportPDADlg* opened = nullptr;
    struct TState {
        QString Selected;
        bool OK = false;
    };
    TState initial, typed, chosen, reset;
    QStringList types, fieldsX;
    QString comboX, tip;
    bool noChecked = false;
    QRect geometry;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TImportPDADlg*>(dialog);
        ASSERT_NE(form, nullptr);
        opened = form;
        geometry = record.Geometry;
        // Has to be read before PickType, so that the state without type and files is recorded
        // apart from the one with a type alone.
        initial = {form->LBSelected->text(), form->ButtonOK->isEnabled()};
        noChecked = form->RBNo->isChecked();
        types = Items(form->DescView);
        tip = form->BTFiles->toolTip();
        PickType(form, u"PDABOHR"_s);
        typed = {form->LBSelected->text(), form->ButtonOK->isEnabled()};
        for (int i = 0; i < form->ComboX->count(); ++i)
            fieldsX << form->ComboX->itemText(i);
        comboX = form->ComboX->currentText();
        ClickLater(form->BTFiles);
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        ChooseInFileDialog(dialog, FFolder.path(), u"\"a.xml\" \"b.kpg\""_s);
        // Posted with the form as context, so it runs once this handler has returned and the file
        // dialog can close and hand its choice to the form.
        QTimer::singleShot(0, opened, [&] {
            chosen = {opened->LBSelected->text(), opened->ButtonOK->isEnabled()};
            opened->RB9->setChecked(true);
            opened->ComboX->setCurrentIndex(opened->ComboX->findText(u"Long ORIGX [ORIGX]"_s));
            // Emptied right before the import, so that the count of one further down covers the
            // import alone.
            Progress.Notices.clear();
            // Clicked directly and not posted: the import has finished when the call returns, and
            // the next line can read the reset window.
            QTest::mouseClick(opened->ButtonOK, Qt::LeftButton);
            reset = {opened->LBSelected->text(), opened->ButtonOK->isEnabled()};
            QTest::mouseClick(opened->ButtonCancel, Qt::LeftButton);
        });
    });
    Start(driver);
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // The form and the file dialog. The confirmation arrives in Progress.Notices and does not
    // count as a dialog.
    EXPECT_EQ(driver.Records().size(), 2);
    // The confirmation under "SEP import".
    ASSERT_EQ(Progress.Notices.size(), 1);
    EXPECT_EQ(Progress.Notices.first().Msg, MessageText(2456));
    EXPECT_EQ(Progress.Notices.first().Caption, MessageText(2450));
    EXPECT_EQ(Progress.Notices.first().DlgType, mtInformation);

    EXPECT_EQ(initial.Selected, MessageText(2454));
    EXPECT_FALSE(initial.OK);
    EXPECT_TRUE(noChecked);
    EXPECT_EQ(tip, MessageText(2189).remove(u'&'));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(geometry));
    EXPECT_EQ(types.filter(u"[PDABOHR]"_s).size(), 1) << types.join(u',').toStdString();
    EXPECT_TRUE(types.filter(u"[PLAINTYP]"_s).isEmpty()) << types.join(u',').toStdString();
    // A type alone does not enable OK; files must be chosen too.
    EXPECT_FALSE(typed.OK);
    EXPECT_TRUE(fieldsX.contains(u"Long ORIGX [ORIGX]"_s)) << fieldsX.join(u',').toStdString();
    EXPECT_TRUE(comboX.isEmpty());
    // With several files the label shows the first path followed by two blanks and three dots.
    EXPECT_EQ(chosen.Selected, xml + u"  ..."_s);
    EXPECT_TRUE(chosen.OK);
    EXPECT_EQ(reset.Selected, MessageText(2454));
    EXPECT_FALSE(reset.OK);
    // Both files carry the same X text, which ORIGX keeps unchanged, while XCOORD holds the
    // converted number, above 3000000 with the 9° meridian. XA comes before KB because its file
    // was named first in the dialog.
    EXPECT_EQ(Objects(), u"XA|8°41'23.1\"|1,KB|8°41'23.1\"|1"_s);
    Q_UNUSED(kpg);
}

// "Entire folder" collects only the ".kpg" files, whatever the case of their extension; a
// folder without any leaves the choice empty.
TEST_F(ImportPDATest, TheFolderChoiceCollectsOnlyTextFiles)
{
    Write(u"a.kpg"_s, "[KolvexPlotgatherer V1.0]\n");
    Write(u"B.KPG"_s, "[KolvexPlotgatherer V1.0]\n");
    Write(u"c.xml"_s, Xml(u"C"_s).toUtf8());
    const QString empty = FFolder.filePath(u"empty"_s);
    ASSERT_TRUE(QDir().mkpath(empty));
    TImportPDADlg* opened = nullptr;
    QStringList files;
    QString selected, emptySelected;
    // Start at -1, a value neither check expects, so a handler that never ran makes the test fail.
    qint32 choose = -1, emptyChoose = -1;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        opened = qobject_cast<TImportPDADlg*>(dialog);
        ASSERT_NE(opened, nullptr);
        ClickLater(opened->BTDir);
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // No file name is passed, so the folder itself is what gets chosen.
        ChooseInFileDialog(dialog, FFolder.path(), {});
        QTimer::singleShot(0, opened, [&] {
            files = opened->FList;
            selected = opened->LBSelected->text();
            choose = opened->Choose;
            // Opens the folder dialog a second time, while the first choice is still held, for the
            // handler below.
            ClickLater(opened->BTDir);
        });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        ChooseInFileDialog(dialog, empty, {});
        QTimer::singleShot(0, opened, [&] {
            emptyChoose = opened->Choose;
            emptySelected = opened->LBSelected->text();
            ClickLater(opened->ButtonCancel);
        });
    });
    Start(driver);
    ProcessEvents();
    QStringList names;
    for (const QString& file : files)
        names << QFileInfo(file).fileName();
    // Upper case sorts before lower case here, so B.KPG precedes a.kpg; c.xml is left out.
    EXPECT_EQ(names, (QStringList{u"B.KPG"_s, u"a.kpg"_s}));
    EXPECT_EQ(choose, 2);
    EXPECT_TRUE(selected.startsWith(QDir(FFolder.path()).absolutePath())) << selected.toStdString();
    // Falls from 2 back to 0: an empty folder also drops the choice made before it.
    EXPECT_EQ(emptyChoose, 0);
    EXPECT_EQ(emptySelected, MessageText(2454));
}

// A refused file raises its error to the error dialog; the objects of the files before it stay,
// the ones after are not imported, and the window keeps its choice.
TEST_F(ImportPDATest, ARefusedFileShowsItsErrorAndKeepsTheFilesBefore)
{
    Write(u"1.xml"_s, Xml(u"ONE"_s).toUtf8());
    Write(u"2.xml"_s, Xml(u"TWO"_s, u"3.0"_s).toUtf8());
    Write(u"3.xml"_s, Xml(u"THREE"_s).toUtf8());
    TImportPDADlg* opened = nullptr;
    QString selected;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        opened = qobject_cast<TImportPDADlg*>(dialog);
        ASSERT_NE(opened, nullptr);
        PickType(opened, u"PDABOHR"_s);
        ClickLater(opened->BTFiles);
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        ChooseInFileDialog(dialog, FFolder.path(), u"\"1.xml\" \"2.xml\" \"3.xml\""_s);
        QTimer::singleShot(0, opened, [&] {
            QTest::mouseClick(opened->ButtonOK, Qt::LeftButton);
            // Read between the failed import and Cancel, while the form is still open.
            selected = opened->LBSelected->text();
            QTest::mouseClick(opened->ButtonCancel, Qt::LeftButton);
        });
    });
    Start(driver);
    ProcessEvents();
    QString expected = MessageText(17303);
    // Each call replaces the first %s still left, so the path goes into the first place and the
    // version into the second. That version is 2.0, not the 3.0 written in the refused file.
    expected.replace(expected.indexOf(u"%s"_s), 2, FFolder.filePath(u"2.xml"_s));
    expected.replace(expected.indexOf(u"%s"_s), 2, u"2.0"_s);
    EXPECT_EQ(Exceptions, QStringList{expected});
    Exceptions.clear();
    EXPECT_EQ(selected, FFolder.filePath(u"1.xml"_s) + u"  ..."_s);
    // ONE was stored before the second file failed and is not rolled back; THREE is missing
    // because the run stops at the refusal.
    EXPECT_EQ(Text(u"SELECT GROUP_CONCAT(SHORTNAME, ',') FROM %1 WHERE PRJ_ID = 'P00001'"_s.arg(
                  Table(u"LOC_PDA_HEAD"_s))),
              u"ONE"_s);
}

} // namespace
} // namespace Meth_DBImportPDA_test
