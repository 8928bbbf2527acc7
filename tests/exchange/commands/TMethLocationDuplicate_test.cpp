// "Duplicate object" on the main window: the copy under the next free number, "Copy of" its
// long name, its documents when ticked, opened in the editor; a project without the right to
// add objects refuses.

#include "exchange/commands/TMethLocationDuplicate.h"

#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMethLocationDuplicate_test {
namespace {

// The helpers read the copy back from the database, so the tests compare stored rows and not only
// what the tree shows.
class LocationDuplicateTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        CreateProject(u"P00001"_s, u"Alpha"_s);
    }
    // Document links carry the object's INVID and not its LOCID, so the number is converted before
    // the link rows are counted.
    int Documents(qint32 LocID)
    {
        return Scalar(u"SELECT COUNT(*) FROM "_s + Table(u"ADC_ADCLINK"_s) + u" WHERE INVID = '"_s + InvID(LocID) +
                      u'\'');
    }
    QString LongName(qint32 LocID)
    {
        return Text(u"SELECT LONGNAME FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE LOCID = "_s +
                    QString::number(LocID));
    }
};

TEST_F(LocationDuplicateTest, TheCopyTakesTheNextNumberAndOpensInTheEditor)
{
    const qint16 source = AddObject(u"SONDE"_s);
    AddObject(u"BOHRUNG"_s);
    AddDocument(source, u"photo.txt"_s);
    // Without a linked document on the source, the counts expected for the copies would say
    // nothing about the check box.
    ASSERT_EQ(Documents(source), 1);
    struct TRow {
        const char* Name;
        bool Documents;
        qint32 NewLocID;
    };
    // The source is 1 and the second object 2, so the first copy becomes 3. It stays in the
    // project, so the second row's copy becomes 4.
    const TRow rows[] = {
        {"with its documents", true, 3},
        {"without them", false, 4},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // Closes the editor left by the previous row, so that a running editor at the end of this
        // row belongs to this row's copy.
        Window->Methods().CloseAllKolvexMethods();
        TKOMDB_Object* node = ObjectNode(source);
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(u"Duplicate object"_s)) << OfferedCommands().join(u',').toStdString();
        TModalDialogDriver driver;
        // Both flags start with the opposite of what is expected, so the checks also fail when the
        // callback never reaches the form.
        bool measurementsEnabled = true;
        bool documentsEnabled = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMethLocationDuplicate*>(dialog);
            ASSERT_NE(form, nullptr);
            measurementsEnabled = form->CBMeasurements->isEnabled();
            documentsEnabled = form->CBDocuments->isEnabled();
            // The box is set in both rows, so the result does not depend on how the form
            // preselects it.
            form->CBDocuments->setChecked(row.Documents);
            QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"OK"_s); });
        });
        ASSERT_TRUE(StartOffered(u"Duplicate object"_s));
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_FALSE(measurementsEnabled) << "the object has no measured values";
        EXPECT_TRUE(documentsEnabled);
        EXPECT_EQ(LongName(row.NewLocID), u"Copy of New object"_s);
        EXPECT_EQ(Text(u"SELECT LOCTYPE FROM "_s + Table(u"LOC_LOCREG"_s) + u" WHERE LOCID = "_s +
                       QString::number(row.NewLocID)),
                  u"SONDE"_s);
        // One document on the source gives the copy one link when ticked and none otherwise.
        EXPECT_EQ(Documents(row.NewLocID), row.Documents ? 1 : 0);
        EXPECT_EQ(Documents(source), 1) << "the source keeps its documents";
        // The copy is selected in the query and in the editor (command 41).
        TKOMDB_Object* copy = ObjectNode(row.NewLocID);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->TreeViewUI_NodeIsSelected());
        EXPECT_FALSE(copy->JustCreatedLoc);
        ASSERT_TRUE(EditorRunning());
        // The pointers are compared: the editor must work on the very node the query shows, not on
        // a second one for the same object.
        EXPECT_EQ(TRecordingEditor::Nodes.last(), copy);
    }
}

TEST_F(LocationDuplicateTest, AProjectThatMayNotAddObjectsRefuses)
{
    const qint16 source = AddObject(u"SONDE"_s);
    TKOMDB_Object* node = ObjectNode(source);
    ASSERT_NE(node, nullptr);
    Select(*node);
    // The right goes after the command was offered.
    Project()->ProjectParams()->SetPrjOptions(Project()->ProjectParams()->PrjOptions() |
                                              TKClass_ProjectParams::PrjOptNoObjectInsert);
    // The form still opens although the right is gone, and the refusal follows only after its OK.
    // That makes two dialogs, answered in this order.
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"OK"_s); });
    });
    driver.ExpectClick(u"OK"_s);
    ASSERT_TRUE(StartOffered(u"Duplicate object"_s));
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 2);
    // Line feeds are removed before comparing, so the place where the box wraps its text does not
    // matter.
    EXPECT_EQ(QString(driver.Records()[1].Text).remove(u'\n'),
              u"In this database / this project you are not allowed to create a new object."_s);
    EXPECT_EQ(driver.Records()[1].Title, u"Duplicate object"_s);
    // Only the source may exist. A higher count would mean that the copy was written before the
    // right was checked.
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_FALSE(EditorRunning());
}

} // namespace
} // namespace TMethLocationDuplicate_test
