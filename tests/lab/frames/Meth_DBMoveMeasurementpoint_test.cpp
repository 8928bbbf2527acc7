// The move of a measuring point, started from a measuring-point node of a measurement query:
// its refusals, the confirmation and a successful move of a filter.

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "lab/frames/Meth_DBMoveMeasurementpoint.h"
#include "manager/MainForm.h"
#include "db/project/PJ_PrjDefObj.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/lab/frames/LabCommands_fixture.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace Meth_DBMoveMeasurementpoint_test {
namespace {

using namespace Qt::StringLiterals;

// Runs the move command for a measuring point against a test database and checks its dialogs and
// the rows left behind. SetUp defines three well types whose tables match or differ in one respect
// and creates the objects, and their numbers go into the INVIDs of all later rows and query hits.
// Each test adds filter rows, builds a query node with the hits "Source" and "Target", and starts
// the command from the source hit. StartMove hands the open window to a script, which must
// announce each message box before the click that raises it. The database is read again after the
// window has closed.
class MoveMPTest : public LabCommandsTest {
protected:
    // The command is registered only with the network special function.
    QString SystemLines() const override { return u"SysObjChange=1\r\n\r\n[SpecialFunctions]\r\nNetworkMulpa=1\r\n"_s; }

    void SetUp() override
    {
        LabCommandsTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // queried here before the definitions are used.
        if (HasFatalFailure())
            return;
        using D = TKClass_TableDescription;
        using T = TKClass_ObjectType;
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        TKClass_TableStructure* head = AddTable(*definitions, u"BR_HEAD"_s, 1, 1u << D::OptMainTab, u"BRU"_s);
        // BR_HEAD receives both name fields only if it lacks them, each numbered one past the
        // current field count.
        for (const QString& name : {u"SHORTNAME"_s, u"LONGNAME"_s})
            if (!head->FieldDefs()->FindFieldDef(name))
                head->FieldDefs()->AddField(name, u"C"_s, 40, 0, quint16(head->FieldDefs()->Count() + 1), 0, name);
        AddTable(*definitions, u"BR_FIL"_s, 8, 0, u"GWM"_s);
        AddTable(*definitions, u"BR_SMP"_s, 9, 0, u"PRB"_s);
        AddType(*definitions, u"BRUNNEN"_s, {u"BR_HEAD"_s, u"BR_FIL"_s, u"BR_SMP"_s}, 1u << T::OptCanCreate);
        // Wells whose filters lie in a table of their own.
        AddTable(*definitions, u"BR_FIL2"_s, 8, 0, u"GWM"_s);
        // BRUNNEN2 differs from BRUNNEN in its filter table and has no sample table. One type
        // therefore serves two refusals: BR_FIL against BR_FIL2, and BR_SMP against nothing.
        AddType(*definitions, u"BRUNNEN2"_s, {u"BR_HEAD"_s, u"BR_FIL2"_s}, 1u << T::OptCanCreate);
        // Wells whose filters have a casing table.
        AddTable(*definitions, u"BR_CAS"_s, 6);
        // BRUNNEN3 shares BR_FIL with BRUNNEN, so the filter tables agree and the casing table is
        // the difference that remains to be reported.
        AddType(*definitions, u"BRUNNEN3"_s, {u"BR_HEAD"_s, u"BR_FIL"_s, u"BR_CAS"_s}, 1u << T::OptCanCreate);
        definitions->CheckObjectTypeStructures();
        CreateProject(u"P00001"_s, u"Alpha"_s);
        for (int i = 0; i < 2; ++i)
            Objects.append(AddObject(u"BRUNNEN"_s));
        Objects.append(AddObject(u"BRUNNEN2"_s));
        Objects.append(AddObject(u"BRUNNEN3"_s));
        // The tests address objects by position: 0 and 1 are BRUNNEN, 2 is BRUNNEN2, 3 is
        // BRUNNEN3. The value() call yields 0 for a missing entry, so a short list fails here too.
        ASSERT_GT(Objects.value(3), 0);
    }

    // The measurement query "Points" whose result holds the hits "name=INVID".
    TKOMDB_MesQuery* PointsQuery(const QStringList& Hits)
    {
        // Returns null if the parent node is missing or the inserted node is not a measurement
        // query, so callers assert the result before using it.
        TKOMDB_MesPoints* points = MesPointsNode();
        if (!points)
            return nullptr;
        TKOwned<TKOMTestQuery> query = TK_Kolvex::CreateRoot<TKOMTestQuery>();
        query->SetQueryName(u"Points"_s);
        query->SetQueryType(kqkqt_InvTypes);
        query->SetQueryResultType(kqqrt_mes);
        query->CheckDetails = false;
        for (const QString& hit : Hits) {
            const QStringList parts = hit.split(u'=');
            // A hit "Source=P000010001GWM001" splits into the name, part 0, and the INVID, part 1.
            // The INVID is passed first. No row has to exist in the database for a hit.
            query->AddMesPoint(u"P00001"_s, parts.value(1), parts.value(0));
        }
        TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
        definition->Obj_Name = u"Points"_s;
        definition->Obj_Ident = 77;
        definition->Obj_Desc = u"MESQUERY"_s;
        // Ownership passes from the query to the definition and then, by the release below, to the
        // node creation. Neither local pointer may be used afterwards.
        definition->Obj_TKData.reset(query.release());
        TKOwned<TKOM_Elementar> node = KOMDBChildKinds().CreateMesQueryNode(*points, definition.release(), true, 90);
        auto* added = ObjectAs<TKOMDB_MesQuery>(points->InsertChildNode(std::move(node)));
        if (added) {
            // The node is expanded and pending events are handled before it is returned, so that
            // callers can look up its hits at once.
            KOMExpandNode(*added);
            ProcessEvents();
        }
        return added;
    }
    QString Inv(int Object, const char* Type, int Number) const
    {
        // Builds project, object number padded to four digits, type code and number padded to
        // three. Object number 12 with "GWM" and 1 gives P000010012GWM001. The first argument is
        // the position in Objects, not the object number itself.
        return u"P00001"_s + QString::number(Objects.value(Object)).rightJustified(4, u'0') + QString::fromLatin1(Type) +
               QString::number(Number).rightJustified(3, u'0');
    }
    TKOM_Elementar* PointNode(TKOMDB_MesQuery& Query, const QString& INVID)
    {
        return Query.GetMesPointNode(INVID);
    }
    void Exec(const QString& Sql, const QVariantList& Values)
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        // An assertion in this helper ends the helper alone; the calling test goes on. Values are
        // bound in list order to the question marks of the statement.
        ASSERT_TRUE(query.prepare(Sql)) << query.lastError().text().toStdString();
        for (const QVariant& value : Values)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString() << " " << Sql.toStdString();
    }
    void AddFilter(int Object, int Number)
    {
        const QString invid = Inv(Object, "GWM", Number);
        // A filter consists of a row in the object's own table and one in the register, both with
        // the same INVID. The successful move is checked in both, so they have to start out equal.
        for (const QString& table : {u"LOC_BR_FIL"_s, u"LOC_FILREG"_s})
            Exec(u"INSERT INTO "_s + Table(table) + u" (PRJ_ID, LOCID, RECID, INVID) VALUES ('P00001', ?, ?, ?)"_s,
                 {Objects.value(Object), Number, invid});
    }
    QStringList Invids(const QString& Name)
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        // Sorting by INVID makes the returned lists comparable without regard to insertion order.
        // The check is non-fatal because a fatal one cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(query.exec(u"SELECT INVID FROM "_s + Table(Name) + u" ORDER BY INVID"_s));
        QStringList rows;
        while (query.next())
            rows.append(query.value(0).toString());
        return rows;
    }

    // Starts the command on the node; the script gets the open window (none: it did not open).
    void StartMove(TKOM_Elementar& Node, TModalDialogDriver& Driver,
                   const std::function<void(TFrmMoveMP&, TModalDialogDriver&)>& Script)
    {
        Select(Node);
        // The command is identified by its menu text. If it is not offered for the selected node,
        // the failure prints the commands that were.
        ASSERT_TRUE(OfferedCommands().contains(MessageText(7633))) << OfferedCommands().join(u',').toStdString();
        // The expectation must stand before the command starts, since the window is handled while
        // StartOffered is still running.
        Driver.Expect([&Driver, Script](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TFrmMoveMP*>(dialog);
            ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
            // The script runs from the event loop after this handler has returned, so it can
            // announce further dialogs of its own. With the form as context, the timer is dropped
            // if the form is destroyed first.
            QTimer::singleShot(0, form, [form, &Driver, Script] { Script(*form, Driver); });
        });
        ASSERT_TRUE(StartOffered(MessageText(7633)));
        ProcessEvents();
    }

    QList<qint16> Objects;
};

TEST_F(MoveMPTest, RefusalsChangeNothing)
{
    // Measuring-point types: GWM filters, PR samples, BRU the object.
    TKClass_MeasurementInvTypes* invTypes = Database()->DatabaseINV().GetInvTypes();
    ASSERT_NE(invTypes, nullptr);
    for (const QString& code : {u"GWM"_s, u"PRB"_s, u"BRU"_s})
        if (!invTypes->FindInvType(code))
            invTypes->AddInvType(code, code, 0);
    // The register types are assigned after the missing codes have been added, so that the three
    // codes checked below are included.
    invTypes->SetRegTypes(ObjectTypeDefinitions());
    ASSERT_EQ(invTypes->GetRegType(u"GWM"_s), 2);
    ASSERT_EQ(invTypes->GetRegType(u"PRB"_s), 3);
    ASSERT_EQ(invTypes->GetRegType(u"BRU"_s), 1);
    // Only the first two wells get filter rows. The other targets exist merely as query hits,
    // which is enough for a refusal.
    AddFilter(0, 1);
    AddFilter(1, 1);
    const QStringList before = Invids(u"LOC_FILREG"_s);
    const QString source = Inv(0, "GWM", 1);
    struct Case {
        const char* What;
        QString Target;
        QString Message;   // empty: the question 7642, answered Cancel
        QString From;      // empty: the filter of the first well
    };
    // The table messages name the source's table before the slash and the target's after it. A
    // side without such a table stays blank, as in " / BR_CAS" for a BRUNNEN source and a BRUNNEN3
    // target.
    const QList<Case> cases = {
        {"onto an object", u"P00001"_s + QString::number(Objects.value(1)).rightJustified(4, u'0') + u"BRU000"_s,
         MessageText(7638), QString()},
        {"onto a sample", Inv(1, "PRB", 1), MessageText(7639), QString()},
        {"inconsistent filter tables", Inv(2, "GWM", 1),
         u"The measurement point (filter) cannot be moved! The filter tables (BR_FIL / BR_FIL2) are inconsistent."_s, QString()},
        {"inconsistent casing tables", Inv(3, "GWM", 1),
         u"The measurement point cannot be moved! The well casing tables ( / BR_CAS) are inconsistent."_s, QString()},
        {"inconsistent sample tables", Inv(2, "PRB", 1),
         u"The measurement point (sample) cannot be moved! The sample table (BR_SMP / ) are inconsistent."_s,
         Inv(0, "PRB", 1)},
        {"cancel", Inv(1, "GWM", 1), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Only the sample case brings its own source, because a sample table conflict needs a
        // sample on both sides.
        const QString from = c.From.isEmpty() ? source : c.From;
        TKOMDB_MesQuery* query = PointsQuery({u"Source=" + from, u"Target=" + c.Target});
        ASSERT_NE(query, nullptr);
        TKOM_Elementar* node = PointNode(*query, from);
        ASSERT_NE(node, nullptr);
        TModalDialogDriver driver;
        QString shown;
        QString current;
        QStringList targets;
        StartMove(*node, driver, [&](TFrmMoveMP& form, TModalDialogDriver& inner) {
            current = form.EdtCurrent->text();
            for (int i = 0; i < form.LBxTargets->count(); ++i)
                targets.append(form.LBxTargets->item(i)->text());
            // Announced before the click on OK, because the message box opens as a result of it.
            // The handler stores the text for the checks after the window has closed.
            inner.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
                shown = record.Text;
                TModalDialogDriver::ClickButton(dialog, c.Message.isEmpty() ? u"Cancel"_s : u"OK"_s);
            });
            QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
            ProcessEvents();
            // A refusal or a cancelled question leaves the window open, so the script closes it
            // itself.
            form.SetModalResult(mrCancel);
        });
        EXPECT_EQ(current, u"Source"_s);
        // The source hit is missing from the targets: a point is not offered as its own
        // destination.
        EXPECT_EQ(targets, QStringList{u"Target"_s});
        // Line breaks are stripped from the shown text so that the comparison does not depend on
        // where the message wraps.
        EXPECT_EQ(shown.remove(u'\n'), c.Message.isEmpty() ? MessageText(7642) : c.Message);
        EXPECT_EQ(Invids(u"LOC_FILREG"_s), before);
        // The next case inserts another query named "Points", so this one is removed first. The
        // pointer must not be used after that.
        MesPointsNode()->TreeViewUI_RemoveChildNode(query);
    }
}

TEST_F(MoveMPTest, TwoOpenCommandWindowsRefuseTheCommand)
{
    AddFilter(0, 1);
    AddFilter(1, 1);
    const QString source = Inv(0, "GWM", 1);
    TKOMDB_MesQuery* query = PointsQuery({u"Source="_s + source, u"Target="_s + Inv(1, "GWM", 1)});
    ASSERT_NE(query, nullptr);
    TKOM_Elementar* node = PointNode(*query, source);
    ASSERT_NE(node, nullptr);
    TKolvexMethodHandler& handler = Window->MethodHandler();
    // Two method windows with different idents are registered and opened on the same node, which
    // brings the count of active methods to at least two.
    for (const qint32 ident : {5901, 5902}) {
        handler.AddMethod(TMethodIdent(ident), MethodClassOf<TRecordingEditor>(), CWS_NoModal, MTT_Both, 9049, 0, 0);
        handler.ShowKolvexMethod(TMethodIdent(ident), -1, nullptr, {}, node, ewpt_TopLeft, QPoint());
        ProcessEvents();
    }
    ASSERT_GE(Window->Methods().ActiveMethodCount(), 2);
    Select(*node);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    // StartMove is not used here, since it waits for the move window, while this test expects a
    // plain message box in its place.
    ASSERT_TRUE(StartOffered(MessageText(7633)));
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(QString(driver.Records().at(0).Text).remove(u'\n'), MessageText(2570));
    EXPECT_EQ(driver.Records().at(0).Title, u"Move measurement point"_s);
    // Top-level widgets include hidden ones, so a move window that was created but not shown would
    // be found as well.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFrmMoveMP*>(widget), nullptr) << "the command did not open";
}

TEST_F(MoveMPTest, ConfirmingMovesTheFilterAndClosesTheWindow)
{
    TKClass_MeasurementInvTypes* invTypes = Database()->DatabaseINV().GetInvTypes();
    ASSERT_NE(invTypes, nullptr);
    if (!invTypes->FindInvType(u"GWM"_s))
        invTypes->AddInvType(u"GWM"_s, u"GWM"_s, 0);
    invTypes->SetRegTypes(ObjectTypeDefinitions());
    AddFilter(0, 1);
    AddFilter(1, 1);
    const QString source = Inv(0, "GWM", 1);
    const QString target = Inv(1, "GWM", 1);
    TKOMDB_MesQuery* query = PointsQuery({u"Source="_s + source, u"Target="_s + target});
    ASSERT_NE(query, nullptr);
    TKOM_Elementar* node = PointNode(*query, source);
    ASSERT_NE(node, nullptr);
    TModalDialogDriver driver;
    QStringList texts;
    bool closed = false;
    StartMove(*node, driver, [&](TFrmMoveMP& form, TModalDialogDriver& inner) {
        // The window may be destroyed while events are processed below. The guarded pointer then
        // becomes null, which counts as closed.
        QPointer<TFrmMoveMP> guard(&form);
        // The two expectations are met in the order of their registration: first the question,
        // then the success message. The positions in texts rely on it.
        inner.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            texts.append(QString(record.Text).remove(u'\n'));
            TModalDialogDriver::ClickButton(dialog, u"OK"_s);
        });
        inner.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            texts.append(QString(record.Text).remove(u'\n'));
            TModalDialogDriver::ClickButton(dialog, u"OK"_s);
        });
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
        ProcessEvents();
        closed = !guard || !guard->isVisible();
        // If the move did not close the window, it is closed here so that the test ends with a
        // failed check instead of waiting.
        if (guard && guard->isVisible())
            guard->SetModalResult(mrCancel);
    });
    ProcessEvents();
    // Fatal, because the next lines access both positions directly.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(0), MessageText(7642));
    EXPECT_EQ(texts.at(1), u"The measurement point 'Source' was sucessfully moved to the measurement point 'Target' !"_s);
    EXPECT_TRUE(closed);
    // Both wells had a filter before the move. One remaining row with the target's INVID shows
    // that the source row is gone and the target was not duplicated.
    EXPECT_EQ(Invids(u"LOC_FILREG"_s), QStringList{target});
    EXPECT_EQ(Invids(u"LOC_BR_FIL"_s), QStringList{target});
}

} // namespace
} // namespace Meth_DBMoveMeasurementpoint_test
