// Adding objects to a database that numbers its objects uniquely, on the main window: the window
// offered by such a database node only, the drags it refuses, OK copying the listed objects under
// the next free numbers into the day's group of new objects, the objects it refuses and counts,
// and the customer's import with its checks and protocol.

#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"
#include "exchange/commands/TMethDatabaseAddObjects.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/exchange/commands/AddObjects_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMethDatabaseAddObjects_test {
namespace {

// Runs the window that adds objects to a database end to end: a test prepares three databases,
// drags object nodes into the window, presses OK and then reads the target's tables and tree back.
// Dialogs that OK raises are answered by actions handed to ClickOK in the order the dialogs are
// expected, so a dialog more or less shows up as a failure. UniqueDB is the target throughout,
// while the other two supply objects. A derived fixture changes only the settings of UniqueDB,
// through DatabaseLines, and reuses everything else.
const QString kNode = u"NodeDB"_s;
const QString kOther = u"OtherDB"_s;
const QString kUnique = u"UniqueDB"_s;

class DatabaseAddObjectsTest : public AddObjectsTest {
protected:
    // Answers the data type differences dialog by clicking its proceed button. The ASSERT leaves
    // only the lambda, so with another dialog nothing is clicked here and the test itself goes on.
    static TModalDialogDriver::TAction Proceed()
    {
        return [](QWidget* dialog, const TModalDialogRecord&) {
            auto* diffs = qobject_cast<TDlg_ShowDataTypeDiffs*>(dialog);
            ASSERT_NE(diffs, nullptr);
            QTest::mouseClick(diffs->ButtonProceed, Qt::LeftButton);
        };
    }
    // Reads the protocol dialog (its header and lines) and closes it.
    static TModalDialogDriver::TAction ReadProtocol(QString& Header, QStringList& Lines, QSize* Size = nullptr)
    {
        // Header, Lines and Size are captured by reference or pointer and filled while ClickOK
        // runs, so the caller's variables must outlive that call.
        return [&Header, &Lines, Size](QWidget* dialog, const TModalDialogRecord&) {
            auto* protocol = qobject_cast<TDlgShowProtokoll*>(dialog);
            ASSERT_NE(protocol, nullptr);
            Header = protocol->Label2->text();
            // Empty parts are dropped, so a line break at the end of the memo adds no entry and
            // the tests can compare the whole list.
            Lines = protocol->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
            if (Size)
                *Size = protocol->size();
            // The click comes last because the texts and the size are read from the open dialog.
            QTest::mouseClick(protocol->ButtonOK, Qt::LeftButton);
        };
    }
    // The object queries below the database's objects node whose caption begins with the text.
    QList<TKOM_Elementar*> Groups(const QString& Database, const QString& Caption)
    {
        // Stays empty when the database node or its objects node is missing, so callers check the
        // size before they take first().
        QList<TKOM_Elementar*> groups;
        TKOMDB_Database* database = OpenDatabaseNode(Database);
        TKOM_Elementar* objects = database ? database->GetLocationsNode() : nullptr;
        for (qsizetype i = 0; objects && i < objects->Count(); ++i)
            if (TKOM_Elementar* child = objects->ChildNode(i); child && child->UserClassName().startsWith(Caption))
                groups.append(child);
        return groups;
    }
};

TEST_F(DatabaseAddObjectsTest, OnlyADatabaseWithUniqueNumbersOffersTheWindow)
{
    Prepare();
    Select(OpenDatabaseNode(kNode));
    EXPECT_FALSE(Offers(CWT_DatabaseAddObjects));
    TMethDatabaseAddObjects* form = StartDatabaseAdd(kUnique);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), MessageText(2393) + u" : UniqueDB"_s);
    EXPECT_FALSE(form->ButtonOK->isEnabled());
    // Open: the node does not offer a second one.
    Select(OpenDatabaseNode(kUnique));
    EXPECT_FALSE(Offers(CWT_DatabaseAddObjects));
    // The help mode shows sample rows.
    form->SetHelpCtrlClassMode(1);
    EXPECT_EQ(Rows(*form), (QStringList{u"B 1"_s, u"B 2"_s, u"B 3"_s}));
}

TEST_F(DatabaseAddObjectsTest, OKNumbersTheObjectsUniquelyInTheDaysGroupWhichASecondOKReuses)
{
    Prepare();
    TMethDatabaseAddObjects* form = StartDatabaseAdd(kUnique);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *AllObjectsOf(kNode, u"P00001"_s)));
    ASSERT_EQ(form->ListCount(), 3);
    // The first OK has to get past the data type differences dialog; the second one further down
    // is given no answer because none is expected.
    EXPECT_TRUE(ClickOK(*form, {Proceed()}));
    EXPECT_EQ(Objects(kUnique, QString()), (QStringList{u"1|MESSOBJ|"_s, u"2|MESSOBJ|"_s, u"3|MESSOBJ|"_s}));
    // The register rows are counted under project id 000000, the id under which this database
    // keeps objects that belong to no project of their own.
    EXPECT_EQ(Scalar(kUnique, u"SELECT COUNT(*) FROM "_s + Table(kUnique, u"LOC_LOCREG"_s) + u" WHERE PRJ_ID = ?"_s,
                     {u"000000"_s})
                  .toInt(),
              3);
    EXPECT_EQ(Samples(kUnique, QString()), 3);
    // The day's group lists them and is selected.
    QList<TKOM_Elementar*> groups = Groups(kUnique, MessageText(1597));
    ASSERT_EQ(groups.size(), 1);
    // Compares node pointers, so the selection must be the very node found in the tree and not
    // just one with the same caption.
    EXPECT_EQ(Window->KOM_GetSelectedNode(true), groups.first());
    EXPECT_EQ(groups.first()->Count(), 3);
    // A second window: the database's own group is refused; objects of another database are
    // numbered on and join the same group.
    form = StartDatabaseAdd(kUnique);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Drag(*form, *Groups(kUnique, MessageText(1597)).first()));
    ASSERT_TRUE(Drag(*form, *AllObjectsOf(kOther, u"Q00001"_s)));
    EXPECT_TRUE(ClickOK(*form));
    // Three objects from the first OK and two from OtherDB make five, so numbering continued and
    // replaced nothing.
    EXPECT_EQ(Objects(kUnique, QString()).size(), 5);
    EXPECT_EQ(Samples(kUnique, QString()), 5);
    // The groups are looked up again after the second OK instead of relying on the node pointers
    // from before it.
    groups = Groups(kUnique, MessageText(1597));
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first()->Count(), 5);
}

// The unique-numbers database allows BWSTDLOC objects only.
class RestrictedDatabaseAddObjectsTest : public DatabaseAddObjectsTest {
protected:
    QString DatabaseLines(const QString& Name) const override
    {
        // Only UniqueDB gets the restriction; the source databases get no extra lines and can
        // still hold SSGKRZV1 objects.
        return Name == kUnique ? u"AllowedObjectTypes=BWSTDLOC\r\n"_s : QString();
    }
};

TEST_F(RestrictedDatabaseAddObjectsTest, RefusedTypesAreListedAndProtectedObjectsCounted)
{
    AddConversionTypes();
    Prepare([this](TPJO_Database& Node, TPJO_Database&, TPJO_Database&) {
        AddProjectWithObjects(Node, u"P00003"_s, u"Epsilon"_s, {u"SSGKRZV1|Old log"_s, u"BWSTDLOC|Well 1"_s});
    });
    TMethDatabaseAddObjects* form = StartDatabaseAdd(kUnique);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *AllObjectsOf(kNode, u"P00003"_s)));
    // This third object comes from another project than the first two, so the export option set
    // below touches it alone.
    ASSERT_TRUE(Drag(*form, *ObjectOf(kNode, u"P00001"_s, 1)));
    ASSERT_EQ(form->ListCount(), 3);
    // Set after the drag, when the object is already in the list, so it is OK that has to leave it
    // out.
    ProjectOf(kNode, u"P00001"_s)->GetProjekt()->ProjectParams()->SetPrjOptions(
        TKClass_ProjectParams::PrjOptNoObjectExport);
    ClickIndicator(form->CBxMES);
    QString header;
    QStringList lines;
    QSize size;
    QList<TModalDialogRecord> records;
    // The protocol of refused types comes first and the message with the count second; the answers
    // must keep that order.
    EXPECT_TRUE(ClickOK(*form, {ReadProtocol(header, lines, &size), Click(mbOK)}, &records));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).Title, MessageText(6634));
    EXPECT_EQ(header, MessageText(6634) + u':');
    // The design size 800 by 600, narrowed where the screen has no room for it with its frame.
    EXPECT_EQ(size.height(), 600);
    EXPECT_GT(size.width(), 700);
    EXPECT_LE(size.width(), 800);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(records.at(0).Geometry));
    EXPECT_EQ(lines, QStringList{u"Old log : "_s + MessageText(1612).replace(u"%s"_s, u"SSGKRZV1"_s)});
    EXPECT_EQ(FlatText(records.at(1).Text), FlatText(MessageText(2622).replace(u"%d"_s, u"1"_s)));
    // Well 1 stands second in its project but gets number 1: neither the refused log nor the
    // protected object uses up a number.
    EXPECT_EQ(Objects(kUnique, QString()), QStringList{u"1|BWSTDLOC|Well 1"_s});
}

TEST_F(DatabaseAddObjectsTest, TheCustomersImportChecksCoordinatesAndArchiveNumbersAndKeepsAProtocol)
{
    AddConversionTypes();
    Prepare([this](TPJO_Database& Node, TPJO_Database&, TPJO_Database& Unique) {
        AddProjectWithObjects(Node, u"P00004"_s, u"Zeta"_s,
                              {u"PMVNHA|A twin"_s, u"PMVNHA|B first"_s, u"PMVNHA|C second"_s, u"PMVNHA|D numbered"_s,
                               u"SSGKRZV1|E old log"_s});
        // An object of the target at the coordinates of the twin.
        AddRegisterRow(Unique, u"000000"_s, 1, u"PMVNHA"_s, u"0000000001PMV000"_s, 3500000, 5800000, u"Existing"_s);
    });
    // The fifth object gets no coordinates, as it is turned down for its type. The first pair
    // equals that of the existing object in the target.
    const QList<std::pair<qint32, std::pair<double, double>>> coordinates{
        {1, {3500000, 5800000}}, {2, {3510000, 5810000}}, {3, {3510100, 5810100}}, {4, {3510200, 5810200}}};
    for (const auto& [locID, xy] : coordinates) {
        // QString::number writes a double with six significant digits by default, so 3510100
        // becomes 3.5101e+06 without loss. Coordinates with more digits would be rounded here and
        // no longer match.
        SetField(kNode, u"PM_HEAD"_s, u"P00004"_s, locID, u"XCOORD"_s, QString::number(xy.first));
        SetField(kNode, u"PM_HEAD"_s, u"P00004"_s, locID, u"YCOORD"_s, QString::number(xy.second));
        SetField(kNode, u"PM_HEAD"_s, u"P00004"_s, locID, u"ARFACH"_s, u"A"_s);
    }
    // Only D brings its own archive number. B is imported before it and receives 1, so D collides
    // with a number given out during the same run.
    SetField(kNode, u"PM_HEAD"_s, u"P00004"_s, 4, u"ARNUM"_s, u"1"_s);
    // No other test here sets this entry; with it, OK shows the protocol titled by text 9016
    // instead of 6634.
    SetSpecialFunctions(u"NetworkDULP=1"_s);
    TMethDatabaseAddObjects* form = StartDatabaseAdd(kUnique);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Drag(*form, *AllObjectsOf(kNode, u"P00004"_s)));
    ASSERT_EQ(form->ListCount(), 5);
    ClickIndicator(form->CBxMES);
    QString header;
    QStringList lines;
    QList<TModalDialogRecord> records;
    EXPECT_TRUE(ClickOK(*form, {ReadProtocol(header, lines)}, &records));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.at(0).Title, MessageText(9016));
    EXPECT_EQ(header, MessageText(1653));
    // Unlike the protocol of refused types, this one has a line for each of the five objects, the
    // imported ones included, in the order of the list.
    EXPECT_EQ(lines, (QStringList{
                         u"A twin : wurde NICHT importiert. Die Datenbank enthält (Existing) mit den angegebenen "
                         u"Koordinaten."_s,
                         u"B first : wurde importiert."_s,
                         u"C second : wurde importiert."_s,
                         u"D numbered : Die Archivnummer 1 ist für TK25/ARFACH bereits vergeben."_s,
                         u"E old log : Für die Objektart [SSGKRZV1] wurde keine Importanweisung gefunden. Der Import "
                         u"wurde nicht ausgeführt!"_s,
                     }));
    // The two imported objects: the map sheet of their coordinates and the next archive numbers.
    const QString sheet = TK25SheetText(3510000, 5810000);
    // The qualified name picks the Rows that runs a query, not the one that takes the window.
    // LOCID starts at 2 because the existing object holds 1 and the rejected twin used no number;
    // B and C, 100 apart in each coordinate, share a sheet and get archive numbers 1 and 2.
    EXPECT_EQ(ExchangeCommandsTest::Rows(kUnique, u"SELECT LOCID, TK25, ARFACH, ARNUM FROM "_s +
                                                      Table(kUnique, u"LOC_PM_HEAD"_s) + u" ORDER BY LOCID"_s),
              (QStringList{u"2|"_s + sheet + u"|A|1"_s, u"3|"_s + sheet + u"|A|2"_s}));
}

} // namespace
} // namespace TMethDatabaseAddObjects_test
