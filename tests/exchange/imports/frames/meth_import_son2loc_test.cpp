// "Import data sequences" on the main window: offered on a project's objects node, the filter
// choice with the ROST file mask rebuilding a folder's list, the baseline asked (Cancel imports
// nothing), the unit buttons by object type, and objects named by their files.

#include "exchange/imports/frames/meth_import_son2loc.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "exchange/commands/DLG_BaseEdit_RostBaseLine.h"
#include "exchange/imports/frames/ExchangeImportsFramesStart.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/controls/KVEdit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace meth_import_son2loc_test {
namespace {

class ImportSon2LocTest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterExchangeImportsFramesStartupSteps(Steps); }
    // SEQFIX (can create, fixed units) and SEQDYN (can create, dynamic units): general data
    // SEQ_HEAD with the register fields, the sequence register SEQREG and values SEQVAL.
    void AddObjectTypes(TKClass_ObjectTypeDefinitions& Definitions) override
    {
        using D = TKClass_TableDescription;
        using T = TKClass_ObjectType;
        TKClass_TableStructure* head = AddTable(Definitions, u"SEQ_HEAD"_s, 1, 1u << D::OptMainTab, u"SEQ"_s);
        for (const auto& [name, type, length, decimals] :
             {std::tuple{u"SHORTNAME"_s, u"C"_s, 60, 0}, std::tuple{u"LONGNAME"_s, u"C"_s, 160, 0},
              std::tuple{u"XCOORD"_s, u"N"_s, 20, 4}, std::tuple{u"YCOORD"_s, u"N"_s, 20, 4}})
            head->FieldDefs()->AddField(name, type, quint8(length), quint8(decimals),
                                        quint16(head->FieldDefs()->Count() + 1), 0, name);
        TKClass_TableStructure* reg = AddTable(Definitions, u"SEQREG"_s, 10);
        reg->FieldDefs()->AddField(u"PARDESC"_s, u"C"_s, 254, 0, quint16(reg->FieldDefs()->Count() + 1), 0,
                                   u"PARDESC"_s);
        AddTable(Definitions, u"SEQVAL"_s, 11);
        AddType(Definitions, u"SEQFIX"_s, {u"SEQ_HEAD"_s, u"SEQREG"_s, u"SEQVAL"_s}, 1u << T::OptCanCreate);
        AddType(Definitions, u"SEQDYN"_s, {u"SEQ_HEAD"_s, u"SEQREG"_s, u"SEQVAL"_s},
                (1u << T::OptCanCreate) | (1u << T::OptDynamicUnits));
    }
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(FFolder.isValid());
        CreateProject(u"P00001"_s, u"Alpha"_s);
    }
    QString Write(const QString& Name, const QByteArray& Bytes)
    {
        QFile file(FFolder.filePath(Name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return file.fileName();
    }
    static void Pick(QListWidget* List, const QString& Ending)
    {
        const QList<QListWidgetItem*> items = List->findItems(Ending, Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1) << Ending.toStdString();
        List->setCurrentItem(items.first());
    }
    // Opens the command from the objects node: Before runs on the opened form, Drive after the
    // folder dialog chose Folder; More queues the dialogs Drive opens.
    void Run(const std::function<void(TMethImportSon2Loc*)>& Before, const QString& Folder,
             const std::function<void(TMethImportSon2Loc*)>& Drive, TModalDialogDriver& Driver,
             const std::function<void()>& More = {})
    {
        QPointer<TMethImportSon2Loc> opened;
        Driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            opened = qobject_cast<TMethImportSon2Loc*>(dialog);
            ASSERT_NE(opened, nullptr);
            Before(opened);
            QTimer::singleShot(0, opened->BTDir, [&] { QTest::mouseClick(opened->BTDir, Qt::LeftButton); });
        });
        Driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            ChooseInFileDialog(dialog, Folder, {});
            QTimer::singleShot(0, opened, [&] { Drive(opened); });
        });
        if (More)
            More();
        TKOMDB_Objects* node = ObjectsNode();
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(MessageText(2586))) << OfferedCommands().join(u',').toStdString();
        ASSERT_TRUE(StartOffered(MessageText(2586)));
        ProcessEvents();
    }
    QString Objects()
    {
        return Text(u"SELECT COALESCE(GROUP_CONCAT(SHORTNAME || '|' || LONGNAME, ','), '') FROM %1 WHERE PRJ_ID = "
                    "'P00001'"_s.arg(Table(u"LOC_SEQ_HEAD"_s)));
    }

    QTemporaryDir FFolder;
};

// The name of a file's object: without folder (either separator) and extension, 40 characters.
TEST_F(ImportSon2LocTest, ObjectsAreNamedByTheirFiles)
{
    EXPECT_EQ(TMethImportSon2Loc::ObjectName(u"C:\\data\\CPT_2014-05-12_Borehole-north-east-corner-01.txt"_s),
              u"CPT_2014-05-12_Borehole-north-east-corne"_s);
    EXPECT_EQ(TMethImportSon2Loc::ObjectName(u"/data/a.b/P7.PID"_s), u"P7"_s);
    EXPECT_EQ(TMethImportSon2Loc::ObjectName(u"plain"_s), u"plain"_s);
}

// The ROST filter sets its file filter and mask and rebuilds the folder's list with only the
// PID files; OK asks the baseline preset to 0.5, and Cancel there imports nothing. The unit
// buttons follow the object type.
TEST_F(ImportSon2LocTest, TheRostFilterAsksTheBaselineAndCancelImportsNothing)
{
    Write(u"a.pid"_s, "x\n");
    Write(u"B.PID"_s, "x\n");
    Write(u"c.txt"_s, "x\n");
    QStringList before, after;
    QString filter, mask;
    double preset = -1;
    bool fixedEnabled = true, fixedMetric = false, dynamicEnabled = false, okEnabled = false;
    QPointer<TMethImportSon2Loc> opened;
    TModalDialogDriver driver;
    Run(
        [&](TMethImportSon2Loc* form) {
            Pick(form->DescView, u"[SEQFIX]"_s);
            fixedEnabled = form->RBEnglish->isEnabled() || form->RBMetric->isEnabled();
            fixedMetric = form->RBMetric->isChecked();
            Pick(form->DescView, u"[SEQDYN]"_s);
            dynamicEnabled = form->RBEnglish->isEnabled() && form->RBMetric->isEnabled();
        },
        FFolder.path(),
        [&](TMethImportSon2Loc* form) {
            opened = form;
            for (const QString& file : form->FList)
                before << QFileInfo(file).fileName();
            Pick(form->LBFilt, u"[ROSTSOND]"_s);
            for (const QString& file : form->FList)
                after << QFileInfo(file).fileName();
            filter = form->FFilter;
            mask = form->FileMask;
            okEnabled = form->ButtonOK->isEnabled();
            QTimer::singleShot(0, form->ButtonOK, [form] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
        },
        driver,
        [&] {
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
                auto* baseline = qobject_cast<TDlgRostBL*>(dialog);
                ASSERT_NE(baseline, nullptr);
                preset = baseline->BEd->CheckedValue();
                QTimer::singleShot(0, baseline->ButtonCancel,
                                   [baseline] { QTest::mouseClick(baseline->ButtonCancel, Qt::LeftButton); });
                // The window stays; it is closed after the dialog.
                QTimer::singleShot(0, opened, [&] { QTest::mouseClick(opened->ButtonCancel, Qt::LeftButton); });
            });
        });
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(driver.Records().size(), 3);
    EXPECT_DOUBLE_EQ(preset, 0.5);
    EXPECT_FALSE(fixedEnabled);
    EXPECT_TRUE(fixedMetric);
    EXPECT_TRUE(dynamicEnabled);
    EXPECT_EQ(before, (QStringList{u"B.PID"_s, u"a.pid"_s, u"c.txt"_s}));
    EXPECT_EQ(after, (QStringList{u"B.PID"_s, u"a.pid"_s}));
    EXPECT_EQ(filter, MessageText(9091));
    EXPECT_EQ(mask, u"*.PID"_s);
    EXPECT_TRUE(okEnabled);
    EXPECT_EQ(Text(u"SELECT COUNT(*) FROM %1"_s.arg(Table(u"LOC_LOCREG"_s))), u"0"_s);
}

// A folder of one sounding file: the object named by its file, the confirmation under the
// command's caption. (The register of the test database keeps 15 characters of a short name.)
TEST_F(ImportSon2LocTest, EachFileBecomesOneNamedObject)
{
    Write(u"CPT_7.north.txt"_s, "0.1 1.5 20 0.3\n0.2 1.7 21 0.4\n");
    bool ok = false;
    TModalDialogDriver driver;
    Run([&](TMethImportSon2Loc* form) { Pick(form->DescView, u"[SEQFIX]"_s); }, FFolder.path(),
        [&](TMethImportSon2Loc* form) {
            Pick(form->LBFilt, u"[CPT3PARA]"_s);
            ok = form->ButtonOK->isEnabled();
            Progress.Notices.clear();
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
            QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
        },
        driver);
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_TRUE(ok);
    ASSERT_EQ(Progress.Notices.size(), 1);
    EXPECT_EQ(Progress.Notices.first().Msg, MessageText(2456));
    EXPECT_EQ(Progress.Notices.first().Caption, MessageText(2586));
    EXPECT_EQ(Objects(), u"CPT_7.north|CPT_7.north"_s);
}

} // namespace
} // namespace meth_import_son2loc_test
