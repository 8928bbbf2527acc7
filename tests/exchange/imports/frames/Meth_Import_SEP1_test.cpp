// "SEP import" on the main window: offered on a project's objects node, the folder choice with
// its mixed-case extensions, a folder imported through the type's SEP filter, a catalogue, and
// the refusal of a type without a filter.

#include "exchange/imports/frames/Meth_Import_SEP1.h"

#include "exchange/imports/frames/Meth_Export_SEP1.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/messages/MessageText.h"
#include "exchange/imports/frames/ExchangeImportsFramesStart.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace Meth_Import_SEP1_test {
namespace {

class ImportSEPTest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterExchangeImportsFramesStartupSteps(Steps); }
    // SEPBOHR and NOFILTER (both importable): general data SEP_HEAD with the register fields;
    // the SEP layer table SEPLAYER. Only SEPBOHR has a SEP filter: line 2 from column 14, six
    // characters, into SHORTNAME. ABDBSEP3 has the same filter and is never exported.
    void AddObjectTypes(TKClass_ObjectTypeDefinitions& Definitions) override
    {
        using D = TKClass_TableDescription;
        using T = TKClass_ObjectType;
        TKClass_TableStructure* head = AddTable(Definitions, u"SEP_HEAD"_s, 1, 1u << D::OptMainTab, u"SEP"_s);
        for (const auto& [name, type, length, decimals] :
             {std::tuple{u"SHORTNAME"_s, u"C"_s, 15, 0}, std::tuple{u"LONGNAME"_s, u"C"_s, 160, 0},
              std::tuple{u"XCOORD"_s, u"N"_s, 20, 4}, std::tuple{u"YCOORD"_s, u"N"_s, 20, 4}})
            head->FieldDefs()->AddField(name, type, quint8(length), quint8(decimals),
                                        quint16(head->FieldDefs()->Count() + 1), 0, name);
        TKClass_TableStructure* layers = AddTable(Definitions, u"SEPLAYER"_s, 2, 1u << D::OptSEP1Compatible);
        layers->FieldDefs()->AddField(u"PETRO"_s, u"C"_s, 60, 0, quint16(layers->FieldDefs()->Count() + 1), 0,
                                      u"PETRO"_s);
        const quint32 flags = (1u << T::OptSEPCompatible) | (1u << T::OptCanCreate);
        AddType(Definitions, u"SEPBOHR"_s, {u"SEP_HEAD"_s, u"SEPLAYER"_s}, flags);
        AddType(Definitions, u"NOFILTER"_s, {u"SEP_HEAD"_s, u"SEPLAYER"_s}, flags);
        AddType(Definitions, u"ABDBSEP3"_s, {u"SEP_HEAD"_s, u"SEPLAYER"_s}, flags);
    }
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(FFolder.isValid());
        CreateProject(u"P00001"_s, u"Alpha"_s);
        // The filter's position counts the fields of the type's structure in the database.
        TKClass_DatabaseProject* project = Project();
        ASSERT_NE(project, nullptr);
        project->PROJECT_RegisterLocType(u"SEPBOHR"_s, nullptr, false);
        const auto* stored = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&Database()->DatabaseOTD());
        ASSERT_NE(stored, nullptr);
        const TKClass_TableStructure* head = stored->TableStructureByDescriptor(u"SEP_HEAD"_s);
        ASSERT_NE(head, nullptr);
        FShortNamePosition = quint8(head->FieldDefs()->FindFieldIndex(u"SHORTNAME"_s) + 1);
        TKOwned<TSVO_SEPFltrs> filters(static_cast<TSVO_SEPFltrs*>(TSVO_SEPFltrs::StaticClass().AllocateInstance()));
        for (const QString& type : {u"SEPBOHR"_s, u"ABDBSEP3"_s}) {
            TKOwned<TSVO_SEPFltr> filter(static_cast<TSVO_SEPFltr*>(TSVO_SEPFltr::StaticClass().AllocateInstance()));
            filter->HeadDesc = type;
            filter->Entrys.reset(new TColl);
            auto* entry = static_cast<TSVO_SEPEntry*>(TSVO_SEPEntry::StaticClass().AllocateInstance());
            entry->LineNr = 2;
            entry->FBeg = 14;
            entry->FLen = 6;
            entry->FPos = FShortNamePosition;
            filter->Entrys->Insert(entry);
            filters->Insert(filter.release());
        }
        SetSEPImportExportFilters(std::move(filters));
    }
    void TearDown() override
    {
        SetSEPImportExportFilters({});
        ObjectCommandsTest::TearDown();
    }
    // A SEP file of one object whose short name (up to four characters) is ShortName.
    QString Sep(const QString& Name, const QString& ShortName)
    {
        QFile file(FFolder.filePath(Name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((u"comment\r\n1234HY0007001  "_s + ShortName.leftJustified(4) + u"\r\n1234HY0007002\r\n"_s).toLatin1());
        return file.fileName();
    }
    QString ShortNames()
    {
        return Text(u"SELECT COALESCE(GROUP_CONCAT(SHORTNAME, ','), '') FROM (SELECT SHORTNAME FROM %1 WHERE PRJ_ID = "
                    "'P00001' ORDER BY LOCID)"_s.arg(Table(u"LOC_SEP_HEAD"_s)));
    }
    static void PickType(TMethImport_SEP1* Form, const QString& Entry)
    {
        const QList<QListWidgetItem*> items = Form->DescView->findItems(Entry, Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1);
        Form->DescView->setCurrentItem(items.first());
    }
    // Opens the command from the objects node; First runs on the form, Chosen after the folder
    // Folder was chosen through the folder button.
    void Run(const QString& Folder, const std::function<void(TMethImport_SEP1*)>& Chosen,
             const QString& Type = u"[SEPBOHR]"_s)
    {
        QPointer<TMethImport_SEP1> opened;
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            opened = qobject_cast<TMethImport_SEP1*>(dialog);
            ASSERT_NE(opened, nullptr);
            PickType(opened, Type);
            QTimer::singleShot(0, opened->BTDir, [&] { QTest::mouseClick(opened->BTDir, Qt::LeftButton); });
        });
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            ChooseInFileDialog(dialog, Folder, {});
            QTimer::singleShot(0, opened, [&] {
                Chosen(opened);
                QTest::mouseClick(opened->ButtonCancel, Qt::LeftButton);
            });
        });
        TKOMDB_Objects* node = ObjectsNode();
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(MessageText(2450))) << OfferedCommands().join(u',').toStdString();
        ASSERT_TRUE(StartOffered(MessageText(2450)));
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.Records().size(), 2);
    }

    QTemporaryDir FFolder;
    quint8 FShortNamePosition = 0;
};

// The folder's SEP files whatever the case of their extension; the import through the filter,
// confirmed under "SEP import", and the reset for more files.
TEST_F(ImportSEPTest, AFolderOfSEPFilesIsImportedThroughTheTypesFilter)
{
    Sep(u"A.HY"_s, u"S-A"_s);
    Sep(u"b.Bv"_s, u"S-B"_s);
    Sep(u"c.txt"_s, u"S-C"_s);
    QStringList names;
    bool ok = false, okAfter = true;
    QString after;
    Run(FFolder.path(), [&](TMethImport_SEP1* form) {
        for (const QString& file : form->FList)
            names << QFileInfo(file).fileName();
        ok = form->ButtonOK->isEnabled();
        Progress.Notices.clear();
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        okAfter = form->ButtonOK->isEnabled();
        after = form->LBSelected->text();
    });
    EXPECT_EQ(names, (QStringList{u"A.HY"_s, u"b.Bv"_s}));
    EXPECT_TRUE(ok);
    ASSERT_EQ(Progress.Notices.size(), 1);
    EXPECT_EQ(Progress.Notices.first().Msg, MessageText(2456));
    EXPECT_EQ(Progress.Notices.first().Caption, MessageText(2450));
    EXPECT_FALSE(okAfter);
    EXPECT_EQ(after, MessageText(2454));
    EXPECT_EQ(ShortNames(), u"S-A,S-B"_s);
}

// A catalogue is split into its objects; the choice shows the catalogue file.
TEST_F(ImportSEPTest, ACatalogueBecomesOneObjectPerEntry)
{
    QFile catalogue(FFolder.filePath(u"cat.KHY"_s));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("first\r\n1234HY0007001  K-A \r\n1234HY0007002\r\n"
                    "second\r\n1235HY0008001  K-B \r\n1235HY0008002\r\n");
    catalogue.close();
    QPointer<TMethImport_SEP1> opened;
    QString selected;
    qint32 choose = -1;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        opened = qobject_cast<TMethImport_SEP1*>(dialog);
        ASSERT_NE(opened, nullptr);
        PickType(opened, u"[SEPBOHR]"_s);
        QTimer::singleShot(0, opened->BTKat, [&] { QTest::mouseClick(opened->BTKat, Qt::LeftButton); });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        ChooseInFileDialog(dialog, FFolder.path(), u"cat.KHY"_s);
        QTimer::singleShot(0, opened, [&] {
            selected = opened->LBSelected->text();
            choose = opened->Choose;
            QTest::mouseClick(opened->ButtonOK, Qt::LeftButton);
            QTest::mouseClick(opened->ButtonCancel, Qt::LeftButton);
        });
    });
    TKOMDB_Objects* node = ObjectsNode();
    ASSERT_NE(node, nullptr);
    Select(*node);
    ASSERT_TRUE(StartOffered(MessageText(2450)));
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(choose, 3);
    EXPECT_EQ(selected, catalogue.fileName());
    EXPECT_EQ(ShortNames(), u"K-A,K-B"_s);
}

// A folder without SEP files leaves the choice empty and OK disabled.
TEST_F(ImportSEPTest, AFolderWithoutSEPFilesChoosesNothing)
{
    Sep(u"c.txt"_s, u"S-C"_s);
    bool ok = true;
    QString selected;
    qint32 choose = -1;
    Run(FFolder.path(), [&](TMethImport_SEP1* form) {
        ok = form->ButtonOK->isEnabled();
        selected = form->LBSelected->text();
        choose = form->Choose;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(choose, 0);
    EXPECT_EQ(selected, MessageText(2454));
}

// A type without a SEP filter is refused with 2246 naming it; nothing is imported and the
// choice stays for another type.
TEST_F(ImportSEPTest, ATypeWithoutFilterIsRefused)
{
    Sep(u"A.HY"_s, u"S-A"_s);
    QString selected;
    Run(
        FFolder.path(),
        [&](TMethImport_SEP1* form) {
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
            selected = form->LBSelected->text();
        },
        u"[NOFILTER]"_s);
    EXPECT_EQ(Exceptions, QStringList{MessageText(2246).replace(u"%s"_s, u"NOFILTER"_s)});
    Exceptions.clear();
    EXPECT_EQ(selected, QDir(FFolder.path()).absolutePath() + u'/');
    EXPECT_EQ(Text(u"SELECT COUNT(*) FROM %1 WHERE PRJ_ID = 'P00001'"_s.arg(Table(u"LOC_LOCREG"_s))), u"0"_s);
}

// The export of a query of four objects (the second of type ABDBSEP3, the fourth of a type
// without filter), as single files and as a catalogue: the running numbers keep their gaps.
// Cancelled after the first object, a catalogue keeps what was collected.
TEST_F(ImportSEPTest, TheExportWritesNumberedFilesOrOneCatalogue)
{
    for (const QString& type : {u"SEPBOHR"_s, u"ABDBSEP3"_s, u"SEPBOHR"_s, u"NOFILTER"_s})
        AddObject(type);
    struct TCase {
        bool Catalogue;
        bool Cancel;
        QStringList Files;
        QByteArray Names;
    };
    const TCase cases[] = {{false, false, {u"00001.HY"_s, u"00003.HY"_s}, {}},
                           {true, false, {u"proj.KHY"_s, u"proj.NHY"_s}, "00001.HY\r\n00003.HY\r\n"},
                           {true, true, {u"proj.KHY"_s, u"proj.NHY"_s}, "00001.HY\r\n"}};
    int n = 0;
    QByteArray singles;
    const auto read = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Catalogue);
        const QString folder = FFolder.filePath(u"out%1"_s.arg(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        QPointer<TMethExport_SEP1> opened;
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            opened = qobject_cast<TMethExport_SEP1*>(dialog);
            ASSERT_NE(opened, nullptr);
            EXPECT_TRUE(opened->RBSingle->isChecked());
            (c.Catalogue ? opened->RBCatalogue : opened->RBSingle)->setChecked(true);
            QTimer::singleShot(0, opened->ButtonOK, [&] { QTest::mouseClick(opened->ButtonOK, Qt::LeftButton); });
        });
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // The step of the first object sets the cancel flag.
            Progress.CancelAtStep = c.Cancel ? Progress.Steps + 1 : 0;
            ChooseInFileDialog(dialog, folder, c.Catalogue ? u"proj.txt"_s : QString());
        });
        TKOMDB_ObjectQuery* query = QueryNode();
        ASSERT_NE(query, nullptr);
        Select(*query);
        ASSERT_TRUE(OfferedCommands().contains(MessageText(2374))) << OfferedCommands().join(u',').toStdString();
        ASSERT_TRUE(StartOffered(MessageText(2374)));
        ProcessEvents();
        Progress.CancelAtStep = 0;
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.Records().size(), 2);
        EXPECT_TRUE(opened.isNull()) << "the window closes";
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), c.Files);
        if (c.Catalogue) {
            // The catalogue holds the single files' lines in order.
            EXPECT_EQ(read(QDir(folder).filePath(u"proj.NHY"_s)), c.Names);
            if (!c.Cancel)
                EXPECT_EQ(read(QDir(folder).filePath(u"proj.KHY"_s)), singles);
        } else {
            singles = read(QDir(folder).filePath(u"00001.HY"_s)) + read(QDir(folder).filePath(u"00003.HY"_s));
            EXPECT_FALSE(singles.isEmpty()) << singles.toStdString();
        }
    }
}

} // namespace
} // namespace Meth_Import_SEP1_test
