// The mixed-sample command on a project node: creating, member choice, adding and deleting
// members, deleting mixed samples.

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "lab/frames/Dlg_SamplesSelect.h"
#include "lab/frames/Meth_DBSampleMixer.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/lab/frames/LabCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <functional>

#include <gtest/gtest.h>

namespace Meth_DBSampleMixer_test {
namespace {

using namespace Qt::StringLiterals;

// Drives the mixed-sample window from a project node and compares its lists and buttons with the
// rows it leaves in the database. The fixture defines one object type for mixed samples and one
// for individual samples, both storing their samples in SSGPROBE, and only the first has the
// member table SMPMIXMB. AddPit saves individual samples, RunMixer opens the window and passes it
// to a script, and Rows reads back what was stored. Later windows in a test build on rows written
// by earlier ones, so the order of the RunMixer calls matters. Nested dialogs have to be announced
// to the driver before the click that opens them.
void addFields(TKClass_TableStructure& Structure, const QStringList& Names)
{
    TKClass_FieldDefs* fields = Structure.FieldDefs();
    for (const QString& name : Names) {
        if (!fields->FindFieldDef(name))
            fields->AddField(name, u"C"_s, 40, 0, quint16(fields->Count() + 1), 0, name);
    }
}

// Each test starts with a project that has neither pits nor mixed samples. Everything a test
// expects in the lists is created by AddPit or through the window itself.
class SampleMixerTest : public LabCommandsTest {
protected:
    QString SystemLines() const override { return u"SysObjChange=1\r\n"_s; }

    void SetUp() override
    {
        LabCommandsTest::SetUp();
        // A fatal failure in the base class does not stop this function by itself, so it is
        // checked before the definitions are touched.
        if (HasFatalFailure())
            return;
        // The mixed samples' type and a type of individual samples, both with the sample
        // register SSGPROBE.
        using D = TKClass_TableDescription;
        using T = TKClass_ObjectType;
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        addFields(*AddTable(*definitions, u"MX_HEAD"_s, 1, 1u << D::OptMainTab, u"MIX"_s),
                  {u"SHORTNAME"_s, u"LONGNAME"_s});
        addFields(*AddTable(*definitions, u"SP_HEAD"_s, 1, 1u << D::OptMainTab, u"SPL"_s),
                  {u"SHORTNAME"_s, u"LONGNAME"_s});
        // Both object types use this one sample table, so mixed and individual samples lie side by
        // side in it. The sample choice therefore has to leave out the rows of mixed samples.
        addFields(*AddTable(*definitions, u"SSGPROBE"_s, 9, 0, u"PRB"_s),
                  {u"INVID"_s, u"INVNAME"_s, u"PART"_s, u"STATUS"_s, u"INVZBEG"_s, u"INVZEND"_s});
        // Membership is kept apart from the samples: a row here names a member by its INVID in the
        // field MEMBER.
        addFields(*AddTable(*definitions, u"SMPMIXMB"_s, 13), {u"MEMBER"_s});
        AddType(*definitions, u"SMPMIXED"_s, {u"MX_HEAD"_s, u"SSGPROBE"_s, u"SMPMIXMB"_s}, 1u << T::OptCanCreate);
        AddType(*definitions, u"SPLPIT"_s, {u"SP_HEAD"_s, u"SSGPROBE"_s}, 1u << T::OptCanCreate);
        definitions->CheckObjectTypeStructures();
        RereadIni(SystemLines(), u"NetworkCalvores=1"_s);
        CreateProject(u"ABCDEF"_s, u"Mix"_s);
        // The helpers use the result of Prj() without checking it, so a missing project must end
        // the setup.
        ASSERT_NE(Project(u"ABCDEF"_s), nullptr);
    }

    TKClass_DatabaseProject* Prj() { return Project(u"ABCDEF"_s); }
    // An object of individual samples with the samples "name:status" at its location.
    qint16 AddPit(const QString& Name, const QStringList& Samples)
    {
        // The object is created first because its number becomes part of the INVID of each sample,
        // and it is then loaded to receive its fields and records.
        const qint16 locID = AddObject(u"SPLPIT"_s, u"ABCDEF"_s);
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Prj()->OBJECT_LoadByID(*object, locID, TLTO_TabSet(), TLTO_TabSet());
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, Name, true, false);
        TKClass_Table* table = object->TABLES_FindTable(u"SSGPROBE"_s);
        // A newly created object may have no sample table yet, in which case it is created before
        // records are appended.
        if (!table)
            table = object->TABLES_CreateObjectTable(u"SSGPROBE"_s);
        for (qsizetype i = 0; i < Samples.size(); ++i) {
            const QStringList parts = Samples.at(i).split(u':');
            TKClass_Record* record = table->AppendObjectRecord(true);
            // The number counts from 1 while the index counts from 0. For object number 7 the
            // first sample gets ABCDEF0007PRB001, the second ABCDEF0007PRB002.
            record->SetValueByFieldName(u"INVID"_s, u"ABCDEF"_s + QString::number(locID).rightJustified(4, u'0') +
                                                         u"PRB"_s + QString::number(i + 1).rightJustified(3, u'0'));
            record->SetValueByFieldName(u"INVNAME"_s, parts.value(0));
            record->SetValueByFieldName(u"STATUS"_s, parts.value(1));
            // The samples follow each other without a gap: index 0 runs from 0 to 1, index 2 from
            // 2 to 3. These bounds appear in the window's texts, as in "S3 (2-3)".
            record->SetValueByFieldName(u"INVZBEG"_s, QString::number(i));
            record->SetValueByFieldName(u"INVZEND"_s, QString::number(i + 1));
        }
        object->TABLES_CalculateUpdated();
        Prj()->OBJECT_Save(*object, {});
        // The register row takes the name the command shows.
        QSqlQuery query(Database()->ADOConnection()->Database());
        query.prepare(u"UPDATE "_s + Table(u"LOC_LOCREG"_s) + u" SET LONGNAME = ? WHERE PRJ_ID = ? AND LOCID = ?"_s);
        // The order must match the placeholders: the name, then project and object number, which
        // limit the update to this object.
        for (const QVariant& value : QVariantList{Name, u"ABCDEF"_s, locID})
            query.addBindValue(value);
        // The check is non-fatal, since a fatal one cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        return locID;
    }
    QStringList Rows(const QString& Sql)
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        EXPECT_TRUE(query.exec(Sql)) << query.lastError().text().toStdString() << Sql.toStdString();
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).toString());
            // A row becomes one string with its columns joined by a bar, for example "S1|NEU", so
            // a whole result can be compared with a string list. A null column appears as empty
            // text.
            rows.append(values.join(u'|'));
        }
        return rows;
    }
    static QStringList Items(const QListWidget& List)
    {
        QStringList items;
        for (int i = 0; i < List.count(); ++i)
            items.append(List.item(i)->text());
        return items;
    }

    // Starts the command from the project node; the script drives the open window.
    void RunMixer(const std::function<void(TSampleMixer&, TModalDialogDriver&)>& Script)
    {
        // Selecting the project node decides which commands are offered, so it comes before the
        // check and the start.
        TKOMDB_Project* node = ProjectNode(u"ABCDEF"_s);
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(MessageText(7942))) << OfferedCommands().join(u',').toStdString();
        TModalDialogDriver driver(20000);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* mixer = qobject_cast<TSampleMixer*>(dialog);
            ASSERT_NE(mixer, nullptr) << record.ClassName.toStdString();
            EXPECT_EQ(record.Title, u"Mixed sample"_s);
            // The script is deferred until this handler has returned, which leaves the driver free
            // for nested dialogs. Window pointer and script are copied, since the handler's own
            // locals are gone by then; the driver is a local of RunMixer, which is still running.
            QTimer::singleShot(0, mixer, [mixer, &driver, Script] {
                Script(*mixer, driver);
                // Placed after the script instead of inside it, so the window also closes when an
                // assertion makes the script return early.
                mixer->SetModalResult(mrOk);
            });
        });
        ASSERT_TRUE(StartOffered(MessageText(7942)));
        ProcessEvents();
        // A dialog that no script announced, such as an error message, fails the test here.
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
};

TEST_F(SampleMixerTest, CreatingNumbersTheMixedSamplesAndWritesTheirSampleRow)
{
    RunMixer([&](TSampleMixer& mixer, TModalDialogDriver&) {
        EXPECT_EQ(mixer.LBx_MixedSamples->count(), 0);
        // With no mixed sample there is nothing to delete, so both delete buttons start disabled.
        // The first one becomes enabled as soon as an item is shown.
        EXPECT_FALSE(mixer.Btn_DeleteMixedSample->isEnabled());
        EXPECT_FALSE(mixer.Btn_DeleteSample->isEnabled());
        QTest::mouseClick(mixer.Btn_AddMixedSample, Qt::LeftButton);
        EXPECT_EQ(Items(*mixer.LBx_MixedSamples), QStringList{u"MP 1"_s});
        EXPECT_EQ(mixer.LBx_MixedSamples->currentRow(), 0);
        EXPECT_TRUE(mixer.Btn_DeleteMixedSample->isEnabled());
    });
    const QString reg = Table(u"LOC_LOCREG"_s);
    // One number gives two names: 1 becomes MIP1 as the short name and "MP 1" as the long name.
    // The list shows the long one.
    EXPECT_EQ(Rows(u"SELECT SHORTNAME, LONGNAME FROM "_s + reg + u" WHERE LOCTYPE = 'SMPMIXED'"_s),
              QStringList{u"MIP1|MP 1"_s});
    // The object number is assigned by the database, so it is read back to build the expected
    // INVID. The query relies on there being a single mixed sample at this point.
    const QString locID = Text(u"SELECT LOCID FROM "_s + reg + u" WHERE LOCTYPE = 'SMPMIXED'"_s);
    EXPECT_EQ(Rows(u"SELECT INVID, INVNAME, PART FROM "_s + Table(u"LOC_SSGPROBE"_s)),
              QStringList{u"ABCDEF"_s + locID.rightJustified(4, u'0') + u"PRB001|MP 1|mip"_s});

    // With MIP2 and MIP7 the next is MP 8.
    QSqlQuery update(Database()->ADOConnection()->Database());
    // Only the short name changes; the long name stays "MP 1". The next number thus follows from
    // the highest short name, 7 + 1 = 8, where counting the existing rows would have given 2.
    ASSERT_TRUE(update.exec(u"UPDATE "_s + reg + u" SET SHORTNAME = 'MIP7' WHERE LOCTYPE = 'SMPMIXED'"_s));
    RunMixer([&](TSampleMixer& mixer, TModalDialogDriver&) {
        QTest::mouseClick(mixer.Btn_AddMixedSample, Qt::LeftButton);
        EXPECT_EQ(Items(*mixer.LBx_MixedSamples), (QStringList{u"MP 1"_s, u"MP 8"_s}));
        EXPECT_EQ(mixer.LBx_MixedSamples->currentRow(), 1) << "the new last one is shown";
    });
}

TEST_F(SampleMixerTest, MembersAreChosenWithoutMixedSamplesAndCurrentMembersAndDeleted)
{
    // The three status values cover a new sample, another status, and the new status in lower
    // case, which has to be recognised as well.
    AddPit(u"Pit A"_s, {u"S1:NEU"_s, u"S2:ALT"_s, u"S3:neu"_s});
    // Checked before the window opens, because creating a mixed sample adds a row of its own to
    // the same table.
    ASSERT_EQ(Rows(u"SELECT INVNAME, STATUS FROM "_s + Table(u"LOC_SSGPROBE"_s)),
              (QStringList{u"S1|NEU"_s, u"S2|ALT"_s, u"S3|neu"_s}));
    RunMixer([&](TSampleMixer& mixer, TModalDialogDriver& driver) {
        QTest::mouseClick(mixer.Btn_AddMixedSample, Qt::LeftButton);
        ASSERT_EQ(mixer.LBx_MixedSamples->count(), 1);
        // First choice: only new samples; S1 is taken.
        QStringList firstOffer;
        QStringList allOffer;
        // The choice dialog is worked through while the click on the add button is still being
        // handled, so its handler is registered first. The offers are collected here and compared
        // after the click.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* choice = qobject_cast<TDlgSamplesSelect*>(dialog);
            ASSERT_NE(choice, nullptr) << record.ClassName.toStdString();
            EXPECT_EQ(record.Title, u"Sample choice"_s);
            EXPECT_TRUE(choice->RdB_New->isChecked());
            firstOffer = Items(*choice->LBx_Samples);
            // Switching to all samples and back refills the list each time. The selection has to
            // come after the last switch; item 0 is then S1.
            QTest::mouseClick(choice->RdB_All, Qt::LeftButton);
            allOffer = Items(*choice->LBx_Samples);
            QTest::mouseClick(choice->RdB_New, Qt::LeftButton);
            ASSERT_GT(choice->LBx_Samples->count(), 0);
            choice->LBx_Samples->item(0)->setSelected(true);
            QTest::mouseClick(choice->ButtonOK, Qt::LeftButton);
        });
        QTest::mouseClick(mixer.Btn_AddSample, Qt::LeftButton);
        // S2 is missing because its status is ALT, while S3 with "neu" is offered just like S1
        // with "NEU".
        EXPECT_EQ(firstOffer, (QStringList{u"Pit A: S1 (0-1)"_s, u"Pit A: S3 (2-3)"_s}));
        EXPECT_EQ(allOffer, (QStringList{u"Pit A: S1 (0-1)"_s, u"Pit A: S2 (1-2)"_s, u"Pit A: S3 (2-3)"_s}))
            << "the mixed sample's own row never appears";
        EXPECT_EQ(Items(*mixer.LBx_Samples), QStringList{u"Pit A: S1 (0-1)"_s});
        // The second choice leaves out the member.
        QStringList secondOffer;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* choice = qobject_cast<TDlgSamplesSelect*>(dialog);
            ASSERT_NE(choice, nullptr);
            secondOffer = Items(*choice->LBx_Samples);
            // Cancelling must add nothing. The single member row counted after the window has
            // closed confirms it.
            QTest::mouseClick(choice->ButtonCancel, Qt::LeftButton);
        });
        QTest::mouseClick(mixer.Btn_AddSample, Qt::LeftButton);
        // Two rules act together: S1 is left out as a member already, and S2 because of its
        // status, so only S3 remains.
        EXPECT_EQ(secondOffer, QStringList{u"Pit A: S3 (2-3)"_s});
    });
    const QString members = u"SELECT MEMBER FROM "_s + Table(u"LOC_SMPMIXMB"_s);
    EXPECT_EQ(Rows(members).size(), 1);
    // The member is stored by its INVID. S1 was written at index 0 and so ends in PRB001.
    EXPECT_TRUE(Rows(members).value(0).endsWith(u"PRB001"_s));

    // Shown again, the member is deleted.
    RunMixer([&](TSampleMixer& mixer, TModalDialogDriver&) {
        // The new window shows the stored mixed sample and its member without a click, so the data
        // comes from the database and not from the previous window.
        EXPECT_EQ(Items(*mixer.LBx_Samples), QStringList{u"Pit A: S1 (0-1)"_s});
        // The member has to be the current row before the delete button is clicked.
        mixer.LBx_Samples->setCurrentRow(0);
        QTest::mouseClick(mixer.Btn_DeleteSample, Qt::LeftButton);
        EXPECT_EQ(mixer.LBx_Samples->count(), 0);
        EXPECT_FALSE(mixer.Btn_DeleteSample->isEnabled());
    });
    EXPECT_TRUE(Rows(members).isEmpty());
}

TEST_F(SampleMixerTest, DeletingAsksAndSelectsTheNeighbour)
{
    RunMixer([&](TSampleMixer& mixer, TModalDialogDriver& driver) {
        // Each new mixed sample becomes the shown one, so after three clicks the first deletion
        // concerns MP 3.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(mixer.Btn_AddMixedSample, Qt::LeftButton);
        ASSERT_EQ(Items(*mixer.LBx_MixedSamples), (QStringList{u"MP 1"_s, u"MP 2"_s, u"MP 3"_s}));
        // No keeps it.
        QString question;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            question = record.Text;
            TModalDialogDriver::ClickButton(dialog, u"&No"_s);
        });
        QTest::mouseClick(mixer.Btn_DeleteMixedSample, Qt::LeftButton);
        // The question names the mixed sample by its long name. Line breaks are removed before the
        // comparison.
        EXPECT_EQ(question.remove(u'\n'), u"Do you really want to delete the mixed sample 'MP 3' and associated data?"_s);
        EXPECT_EQ(mixer.LBx_MixedSamples->count(), 3);
        // The last one deleted: the new last one is shown.
        driver.ExpectClick(u"&Yes"_s);
        QTest::mouseClick(mixer.Btn_DeleteMixedSample, Qt::LeftButton);
        EXPECT_EQ(Items(*mixer.LBx_MixedSamples), (QStringList{u"MP 1"_s, u"MP 2"_s}));
        // Rows 0 to 2 shrink to 0 and 1. The deleted row 2 no longer exists, so the selection
        // moves back to row 1.
        EXPECT_EQ(mixer.LBx_MixedSamples->currentRow(), 1);
        // The first deleted: the item at its place.
        mixer.LBx_MixedSamples->setCurrentRow(0);
        // The row was changed from code, so the mixed sample is loaded explicitly. This makes the
        // object shown agree with the selected row before it is deleted.
        mixer.ShowMixedSample();
        driver.ExpectClick(u"&Yes"_s);
        QTest::mouseClick(mixer.Btn_DeleteMixedSample, Qt::LeftButton);
        EXPECT_EQ(Items(*mixer.LBx_MixedSamples), QStringList{u"MP 2"_s});
        ASSERT_NE(mixer.ShownObject(), nullptr);
        // MP 2 has moved up into row 0. Asking the loaded object for its name shows that the data
        // followed the list and not just the highlighted row.
        EXPECT_EQ(mixer.ShownObject()->GENDATA_GetLongName(), u"MP 2"_s);
        // The only one deleted: both lists empty, both delete buttons off.
        driver.ExpectClick(u"&Yes"_s);
        QTest::mouseClick(mixer.Btn_DeleteMixedSample, Qt::LeftButton);
        EXPECT_EQ(mixer.LBx_MixedSamples->count(), 0);
        EXPECT_EQ(mixer.LBx_Samples->count(), 0);
        EXPECT_FALSE(mixer.Btn_DeleteMixedSample->isEnabled());
        EXPECT_FALSE(mixer.Btn_DeleteSample->isEnabled());
    });
    // The register is counted by type, so the result covers mixed samples alone. Zero means that
    // the confirmed deletions reached the database and not only the list.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE LOCTYPE = 'SMPMIXED'"_s), 0);
}

} // namespace
} // namespace Meth_DBSampleMixer_test
