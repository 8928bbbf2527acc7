// The MEDRO well-construction mask driven headless: the sections read from pipes in mixed
// order, the field mapping, OK, Cancel, Escape and the close box, invalid sections, adding a
// section and deleting the only one.
#include "layers/editor/DLG_BaseEdit_MEDROAusbau.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/MessageText.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"
#include "tests/layers/editor/BaseEditDialogs_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtTest/QTest>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_MEDROAusbau_test {
namespace {

// Pipes: 2 INVID, 3 string, 4 kind, 5 top, 6 bottom, 7 diameter, 8 a field the mask does not
// show, 10 material. Filters: 2 INVID, 3 top, 4 bottom, 5 name, 6 measuring point, 17 remark.
// Borehole: 2 top, 3 bottom, 4 diameter. Backfill: 2 kind, 3 top, 4 bottom.
const QList<TCustomerTable> kTables = {
    {u"PMVASBRO"_s, 6, {u"NOTE@8"_s, u"MATERIAL@10"_s}},
    {u"PMVASBFI"_s, 8, {u"MPOINT@6:N"_s, u"REMARK@17"_s}},
    {u"PMVASBBL"_s, 4, {}},
    {u"PMVASBVF"_s, 5, {}},
};

// The mask is tested on a customer object with tables for pipes, filters, boreholes and backfill.
// It forms one section per pipe of kind "fir", finds the filter record by its INVID and gives out
// the records of the other kinds in the order they stand in. The Add helpers write records by
// field position, the mask is opened through ShowMEDROWellConstruction with a driver playing the
// user, and Snapshot and PipesOf turn the tables into text to compare. Expectations have to be
// queued before the mask opens, because that call returns only when it is closed.
class MEDROMaskTest : public BaseEditDialogsTest {
protected:
    void SetUp() override
    {
        BaseEditDialogsTest::SetUp();
        Object = NewCustomerObject(u"PMVNHA"_s, {u"TK25"_s, u"ARNUM"_s, u"ARFACH"_s, u"KOMMENTAR"_s}, kTables);
        // The accessors below use the result of TABLES_FindTable without a check, so every table
        // has to be there before a test starts.
        for (const QString& desc : {u"PMVASBRO"_s, u"PMVASBFI"_s, u"PMVASBBL"_s, u"PMVASBVF"_s})
            ASSERT_NE(Object->TABLES_TableNeeded(desc), nullptr) << desc.toStdString();
        // The helpers address fields by number. A shifted layout stops the test here instead of
        // filling the wrong fields: AddPipe, for instance, writes the kind to field 4, which has
        // to be ELCODE.
        ASSERT_EQ(Pipes()->GetFieldDefs()->FindFieldIndex(u"ELCODE"_s), 4);
        ASSERT_EQ(Pipes()->GetFieldDefs()->FindFieldIndex(u"MATERIAL"_s), 10);
        ASSERT_EQ(Filters()->GetFieldDefs()->FindFieldIndex(u"INVNAME"_s), 5);
        ASSERT_EQ(Filters()->GetFieldDefs()->FindFieldIndex(u"REMARK"_s), 17);
        ASSERT_EQ(Table(u"PMVASBBL"_s)->GetFieldDefs()->FindFieldIndex(u"BLWIDE"_s), 4);
        ASSERT_EQ(Table(u"PMVASBVF"_s)->GetFieldDefs()->FindFieldIndex(u"VFEND"_s), 4);
        Object->GENDATA_SetFieldContent(u"TK25"_s, u"3527"_s, true, false);
        Object->GENDATA_SetFieldContent(u"ARFACH"_s, u"Brunnen Nord"_s, true, false);
    }
    void TearDown() override
    {
        // The object is released while the base fixture it was created in is still set up.
        Object.reset();
        BaseEditDialogsTest::TearDown();
    }
    TKClass_Table* Table(const QString& desc) const { return Object->TABLES_FindTable(desc); }
    TKClass_Table* Pipes() const { return Table(u"PMVASBRO"_s); }
    TKClass_Table* Filters() const { return Table(u"PMVASBFI"_s); }
    // Values are the texts as stored in the table. Only filter pipes carry an INVID in these
    // tests; the other kinds pass an empty one and are matched by order.
    void AddPipe(const QString& kind, const QString& invid, const QString& top, const QString& bottom,
                 const QString& diameter = QString(), const QString& material = QString(), const QString& note = QString())
    {
        AddValues(*Pipes(), {{2, invid}, {3, u"1"_s}, {4, kind}, {5, top}, {6, bottom}, {7, diameter}, {8, note},
                             {10, material}});
    }
    // Top and bottom, fields 3 and 4, stay empty here. The mask takes the depths from the pipe and
    // fills these fields on OK.
    void AddFilter(const QString& invid, const QString& name, const QString& point, const QString& remark)
    {
        AddValues(*Filters(), {{2, invid}, {5, name}, {6, point}, {17, remark}});
    }
    // Writes the diameter alone, so depths found in a borehole record later must come from the
    // mask.
    void AddBorehole(const QString& diameter) { AddValues(*Table(u"PMVASBBL"_s), {{4, diameter}}); }
    // A backfill record has no INVID, so its kind and its place in the table decide which section
    // takes it.
    void AddBackfill(const QString& kind, const QString& top, const QString& bottom)
    {
        AddValues(*Table(u"PMVASBVF"_s), {{2, kind}, {3, top}, {4, bottom}});
    }
    // The mixed-order fixture: a sump before the filter pipes, two filter pipes, one protective
    // pipe, the filter records in the other order, two boreholes and backfill in mixed kinds.
    void BuildMixed()
    {
        AddPipe(u"sur"_s, QString(), u"1"_s, u"2"_s);
        AddPipe(u"fir"_s, u"F1"_s, u"10"_s, u"12"_s, u"125"_s, u"PVC"_s, u"keep"_s);
        // The single protective pipe goes to the first section, which leaves the second without
        // one.
        AddPipe(u"schr"_s, QString(), u"0.5"_s, u"3.5"_s);
        AddPipe(u"fir"_s, u"F2"_s, u"20"_s, u"22"_s, u"100"_s, u"Stahl"_s);
        // The kind is written in capitals to show that the mask ignores letter case when it reads.
        AddPipe(u"SUR"_s, QString(), u"30"_s, u"31"_s);
        // A kind the mask does not know: no section may take this record, and it has to survive an
        // OK.
        AddPipe(u"xyz"_s, QString(), u"7"_s, u"8"_s);
        // F2 stands before F1, so taking filter records by order instead of by INVID would swap
        // the two names.
        AddFilter(u"F2"_s, u"GWM 2"_s, u"55.5"_s, u"r2"_s);
        AddFilter(u"F1"_s, u"GWM 1"_s, u"54.25"_s, u"r1"_s);
        AddBorehole(u"300"_s);
        AddBorehole(u"250"_s);
        // In the sections "ts" becomes the Ton depths, "fik" the Kies depths and "gf" the
        // Gegenfilter depths. With two "fik" records and one of each other kind, the second
        // section gets Kies only.
        AddBackfill(u"ts"_s, u"0"_s, u"5"_s);
        AddBackfill(u"fik"_s, u"9"_s, u"13"_s);
        AddBackfill(u"gf"_s, u"8"_s, u"9"_s);
        AddBackfill(u"fik"_s, u"19"_s, u"23"_s);
    }
    // Every record of the four tables, field values joined, table by table.
    QStringList Snapshot() const
    {
        QStringList rows;
        for (const QString& desc : {u"PMVASBRO"_s, u"PMVASBFI"_s, u"PMVASBBL"_s, u"PMVASBVF"_s}) {
            const TKClass_Table* table = Table(desc);
            for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
                QStringList values;
                // Starts at field 2, so the first two fields of a record take no part in the
                // comparison.
                for (qint32 f = 2; f < table->GetFieldDefs()->Count(); ++f)
                    values.append(table->GetRecord(i)->GetValue(f));
                rows.append(desc + u':' + values.join(u'|'));
            }
        }
        return rows;
    }
    // The pipe records of the kind as "invid top bottom diameter".
    QStringList PipesOf(const QString& kind) const
    {
        QStringList rows;
        for (qsizetype i = 0; i < Pipes()->GetRecordCount(); ++i) {
            const TKClass_Record* r = Pipes()->GetRecord(i);
            // Compares with letter case, unlike the mask, so a pipe added as "SUR" is found under
            // "sur" only after an OK has rewritten it. An empty INVID leaves a leading blank in
            // the row, as in " 1 2 125".
            if (r->GetValue(4) == kind)
                rows.append(QStringList{r->GetValue(2), r->GetValue(5), r->GetValue(6), r->GetValue(7)}.join(u' '));
        }
        return rows;
    }
    // Gives null for any other window, which is why several handlers assert on the result first.
    static TMEDRO_Erfassungsmaske* Mask(QWidget* widget) { return qobject_cast<TMEDRO_Erfassungsmaske*>(widget); }
    static void Type(TKolvexCustomEdit* edit, const QString& text) { edit->SetText(text); }

    TKOwned<TKClass_KolvexObject> Object;
};

TEST_F(MEDROMaskTest, SectionsFollowTheFilterPipesAndTakeTheNextRecordOfEveryKind)
{
    BuildMixed();
    // Taken before loading, to prove that forming the sections leaves the records where they are.
    const QStringList before = Snapshot();
    TMEDRO_Erfassungsmaske* mask = TKolvexSubForm::Create<TMEDRO_Erfassungsmaske>();
    // Object and mode have to be set before LoadSections, which reads the tables of that object.
    // The mask is not shown in this test.
    mask->Location = Object.get();
    mask->EditMode = true;
    mask->LoadSections();
    ASSERT_EQ(mask->MEDROColl.size(), 2) << "one section per filter pipe, the sump before them included";
    EXPECT_EQ(mask->MEDROCollSave, mask->MEDROColl);
    EXPECT_EQ(Snapshot(), before) << "reading takes nothing out of the tables";

    const TMEDRO_Ausbau& first = *mask->MEDROColl.at(0);
    EXPECT_EQ(first.INVID, u"F1"_s);
    EXPECT_EQ(first.FilterOK, 10);
    EXPECT_EQ(first.FilterUK, 12);
    EXPECT_EQ(first.Ausbaudurchmesser, 125);
    EXPECT_EQ(first.Material, u"PVC"_s);
    EXPECT_EQ(first.InvName, u"GWM 1"_s) << "the filter record of its INVID, not the first one";
    EXPECT_EQ(first.MesspunktOk, 54.25);
    EXPECT_EQ(first.Bemerkung, u"r1"_s);
    EXPECT_EQ(first.SchlammOk, 1);
    EXPECT_EQ(first.SchlammUk, 2);
    EXPECT_EQ(first.SchutzrohrOk, 0.5);
    EXPECT_EQ(first.SchutzrohrUk, 3.5);
    EXPECT_EQ(first.Bohrdurchmesser, 300);
    // The "ts" record stands first in the table but does not count here: the section takes the
    // first record of kind "fik", 9 to 13.
    EXPECT_EQ(first.KiesOk, 9);
    EXPECT_EQ(first.KiesUk, 13);
    EXPECT_EQ(first.GegenfilterOk, 8);
    EXPECT_EQ(first.GegenfilterUk, 9);
    EXPECT_EQ(first.TonOk, 0);
    EXPECT_EQ(first.TonUk, 5);

    const TMEDRO_Ausbau& second = *mask->MEDROColl.at(1);
    EXPECT_EQ(second.INVID, u"F2"_s);
    EXPECT_EQ(second.InvName, u"GWM 2"_s);
    EXPECT_EQ(second.SchlammOk, 30) << "the next sump, its kind in other letter case";
    // The first section has used up the only protective pipe, so this one has no record at all,
    // not one with depths 0.
    EXPECT_EQ(second.SchutzrohrRec, nullptr);
    EXPECT_EQ(second.Bohrdurchmesser, 250);
    EXPECT_EQ(second.KiesOk, 19);
    EXPECT_EQ(second.TonRec, nullptr);
    EXPECT_EQ(second.GegenfilterRec, nullptr);
    mask->Free();
}

TEST_F(MEDROMaskTest, OkWritesTheSectionsBackAndKeepsFieldsTheMaskDoesNotShow)
{
    BuildMixed();
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* widget, const TModalDialogRecord& record) {
        TMEDRO_Erfassungsmaske* mask = Mask(widget);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(record.Title, u"Erfassungsmaske"_s);
        EXPECT_EQ(mask->EdTK25->Text(), u"3527"_s);
        EXPECT_EQ(mask->EdBezeichnung->Text(), u"Brunnen Nord"_s);
        EXPECT_EQ(mask->EdFilterOK->Value(), 10);
        EXPECT_EQ(mask->MemoBemerkung->toPlainText(), u"r1"_s);
        // The changes are spread over tables and sections: a pipe, a measuring point and a remark
        // in the first section, a backfill in the second.
        Type(mask->EdSchutzrohrUK, u"4.25"_s);
        Type(mask->EdMesspunktOK, u"60.5"_s);
        mask->MemoBemerkung->setPlainText(u"neu"_s);
        // Moving on puts the typed values into the section being left before the next one is
        // shown.
        mask->spd_right->click();
        EXPECT_EQ(mask->CurrentIndex, 1);
        EXPECT_EQ(mask->EdFilterOK->Value(), 20);
        Type(mask->EdKiesOK, u"18"_s);
        mask->spd_left->click();
        EXPECT_EQ(mask->EdSchutzrohrUK->Value(), 4.25) << "the typed value stays with its section";
        mask->OKButton->click();
    });
    EXPECT_TRUE(ShowMEDROWellConstruction(Object.get(), true));
    EXPECT_TRUE(driver.Unexpected().isEmpty());

    // Both filter pipes come back in section order with the depths and diameters they had.
    EXPECT_EQ(PipesOf(u"fir"_s), (QStringList{u"F1 10 12 125"_s, u"F2 20 22 100"_s}));
    EXPECT_EQ(PipesOf(u"schr"_s), QStringList{u" 0.5 4.25 125"_s}) << "the bottom is stored as the bottom";
    // The sumps were added without a diameter and now carry that of their section's filter pipe,
    // 125 and 100. The second was added as "SUR" and is found here because its kind is now stored
    // in small letters.
    EXPECT_EQ(PipesOf(u"sur"_s), (QStringList{u" 1 2 125"_s, u" 30 31 100"_s}));
    EXPECT_EQ(PipesOf(u"xyz"_s), QStringList{u" 7 8 "_s}) << "a record no section used stays";
    for (qsizetype i = 0; i < Pipes()->GetRecordCount(); ++i) {
        const TKClass_Record* r = Pipes()->GetRecord(i);
        if (r->GetValue(2) == u"F1"_s) {
            // The mask has no control for this field, so the value shows that the old record was
            // carried over and not built anew from the controls.
            EXPECT_EQ(r->GetValue(8), u"keep"_s);
            EXPECT_EQ(r->GetValue(10), u"PVC"_s);
            EXPECT_EQ(r->GetValue(3), u"1"_s);
        }
    }
    ASSERT_EQ(Filters()->GetRecordCount(), 2);
    // The records were added as F2, F1 and now stand in the order of the sections.
    EXPECT_EQ(Filters()->GetRecord(0)->GetValue(2), u"F1"_s);
    // AddFilter left the depths empty; 10 and 12 come from the filter pipe of the same section.
    EXPECT_EQ(Filters()->GetRecord(0)->GetValue(3), u"10"_s);
    EXPECT_EQ(Filters()->GetRecord(0)->GetValue(4), u"12"_s);
    EXPECT_EQ(Filters()->GetRecord(0)->GetValue(5), u"GWM 1"_s);
    EXPECT_EQ(Filters()->GetRecord(0)->GetValue(6), u"60.5"_s);
    EXPECT_EQ(Filters()->GetRecord(0)->GetValue(17), u"neu"_s);
    const TKClass_Table* borehole = Table(u"PMVASBBL"_s);
    ASSERT_EQ(borehole->GetRecordCount(), 2);
    // The second borehole had nothing but its diameter of 250. Its depths 20 and 22 are the filter
    // depths of the second section.
    EXPECT_EQ((QStringList{borehole->GetRecord(1)->GetValue(2), borehole->GetRecord(1)->GetValue(3),
                           borehole->GetRecord(1)->GetValue(4)}),
              (QStringList{u"20"_s, u"22"_s, u"250"_s}));
    const TKClass_Table* backfill = Table(u"PMVASBVF"_s);
    QStringList fills;
    for (qsizetype i = 0; i < backfill->GetRecordCount(); ++i)
        fills.append(backfill->GetRecord(i)->GetValue(2) + u' ' + backfill->GetRecord(i)->GetValue(3) + u' ' +
                     backfill->GetRecord(i)->GetValue(4));
    // Written section by section: "fik", "gf", "ts" for the first, then the "fik" of the second
    // with its top changed from 19 to 18. The order in which the records were added is gone.
    EXPECT_EQ(fills, (QStringList{u"fik 9 13"_s, u"gf 8 9"_s, u"ts 0 5"_s, u"fik 18 23"_s}));
}

TEST_F(MEDROMaskTest, CancelEscapeAndTheCloseBoxLeaveTheTablesAsLoaded)
{
    BuildMixed();
    // OK would drop this section, so its pipe also shows that leaving the mask does not run that
    // clean-up.
    AddPipe(u"fir"_s, u"F0"_s, u"0"_s, u"0"_s);   // a section with filter depths 0
    const QStringList before = Snapshot();
    struct Case {
        const char* label;
        std::function<void(TMEDRO_Erfassungsmaske*)> close;
    };
    const Case cases[] = {
        {"Cancel", [](TMEDRO_Erfassungsmaske* mask) { mask->CancelButton->click(); }},
        {"Escape", [](TMEDRO_Erfassungsmaske* mask) { QTest::keyClick(mask->EdFilterOK, Qt::Key_Escape); }},
        {"close box", [](TMEDRO_Erfassungsmaske* mask) { mask->close(); }},
    };
    // The three ways out follow one another on the same object and are compared with one snapshot,
    // so a change left behind by one would be noticed.
    for (const Case& c : cases) {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
            TMEDRO_Erfassungsmaske* mask = Mask(widget);
            ASSERT_NE(mask, nullptr);
            // Typed over first, so that there is something to throw away: without a change an
            // unwanted store could go unnoticed.
            Type(mask->EdFilterOK, u"99"_s);
            Type(mask->EdSchlammUK, u"7"_s);
            c.close(mask);
        });
        EXPECT_FALSE(ShowMEDROWellConstruction(Object.get(), true)) << c.label;
        EXPECT_EQ(Snapshot(), before) << c.label;
        EXPECT_TRUE(driver.Unexpected().isEmpty()) << c.label;
    }
}

TEST_F(MEDROMaskTest, OkDropsSectionsWithoutFilterDepthsWithTheirRecords)
{
    // Depths of 0 mark the section as empty even though it has a diameter and a filter record with
    // a name and a measuring point.
    AddPipe(u"fir"_s, u"F0"_s, u"0"_s, u"0"_s, u"80"_s);
    AddFilter(u"F0"_s, u"empty"_s, u"1"_s, u"x"_s);
    AddPipe(u"fir"_s, u"F1"_s, u"3"_s, u"6"_s, u"80"_s);
    AddFilter(u"F1"_s, u"kept"_s, u"2"_s, u"y"_s);
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) { Mask(widget)->OKButton->click(); });
    EXPECT_TRUE(ShowMEDROWellConstruction(Object.get(), true));
    EXPECT_EQ(PipesOf(u"fir"_s), QStringList{u"F1 3 6 80"_s});
    // The filter record of F0 has gone with its pipe; one left behind would point to an INVID
    // without a pipe.
    ASSERT_EQ(Filters()->GetRecordCount(), 1);
    EXPECT_EQ(Filters()->GetRecord(0)->GetValue(5), u"kept"_s);
}

TEST_F(MEDROMaskTest, DeletingTheOnlySectionClosesTheMaskAndLeavesNone)
{
    // The section gets a sump, a filter record, a borehole and a backfill besides its pipe, so a
    // record forgotten on deletion would stay in one of the four tables.
    AddPipe(u"fir"_s, u"F1"_s, u"3"_s, u"6"_s, u"80"_s);
    AddPipe(u"sur"_s, QString(), u"6"_s, u"7"_s);
    AddFilter(u"F1"_s, u"GWM"_s, u"2"_s, u"y"_s);
    AddBorehole(u"200"_s);
    AddBackfill(u"fik"_s, u"2"_s, u"7"_s);
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        // Deferred, because this click opens the question that the driver has to answer while the
        // mask is still open.
        Deferred(widget, [widget] { Mask(widget)->spd_Delete->click(); });
    });
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Text.simplified(), MessageText(5609).simplified());
        EXPECT_EQ(record.Title, MessageText(1086));
        EXPECT_EQ(record.DefaultButton, MsgDlgButtonCaption(mbNo));
        EXPECT_TRUE(TModalDialogDriver::ClickButton(widget, MsgDlgButtonCaption(mbYes)));
    });
    // True without any click on OK: deleting the last section closes the mask and counts as a
    // change that was accepted.
    EXPECT_TRUE(ShowMEDROWellConstruction(Object.get(), true));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // The mask and the question; no new window follows the deletion.
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(Snapshot(), QStringList()) << "no section and none of its records remain";
}

TEST_F(MEDROMaskTest, ANewSectionAfterTheLastValidOneGetsANewIntervalId)
{
    AddPipe(u"fir"_s, u"F1"_s, u"3"_s, u"6"_s, u"80"_s);
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        TMEDRO_Erfassungsmaske* mask = Mask(widget);
        Deferred(mask, [mask] {
            // On the last section the right arrow asks whether to add one. The Yes of the second
            // expectation comes during this click, so the new section is there on the next line.
            mask->spd_right->click();
            ASSERT_EQ(mask->MEDROColl.size(), 2);
            EXPECT_EQ(mask->CurrentIndex, 1);
            EXPECT_EQ(mask->EdFilterOK->Value(), 0);
            // The new section starts with depths 0 and would be dropped on OK if it got none.
            Type(mask->EdFilterOK, u"10"_s);
            Type(mask->EdFilterUK, u"12"_s);
            mask->OKButton->click();
        });
    });
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        EXPECT_EQ(record.Text.simplified(), MessageText(5608).simplified());
        EXPECT_EQ(record.DefaultButton, MsgDlgButtonCaption(mbNo));
        EXPECT_TRUE(TModalDialogDriver::ClickButton(widget, MsgDlgButtonCaption(mbYes)));
    });
    EXPECT_TRUE(ShowMEDROWellConstruction(Object.get(), true));
    const QStringList pipes = PipesOf(u"fir"_s);
    ASSERT_EQ(pipes.size(), 2);
    EXPECT_EQ(pipes.at(0), u"F1 3 6 80"_s);
    // A row begins with the INVID, so the part before the first blank is the new id. Its value
    // cannot be predicted; the test asks that it is not empty, differs from F1 and stands in the
    // filter record too.
    const QString newID = pipes.at(1).section(u' ', 0, 0);
    EXPECT_FALSE(newID.isEmpty());
    EXPECT_NE(newID, u"F1"_s);
    // The diameter was not entered and is stored as "0", not as an empty text.
    EXPECT_EQ(pipes.at(1).section(u' ', 1), u"10 12 0"_s);
    // No filter record was added in this test, so OK has created one for each of the two sections.
    ASSERT_EQ(Filters()->GetRecordCount(), 2);
    EXPECT_EQ(Filters()->GetRecord(1)->GetValue(2), newID);
}

TEST_F(MEDROMaskTest, ViewModeShowsTheValuesAndAllowsNoChange)
{
    BuildMixed();
    const QStringList before = Snapshot();
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        TMEDRO_Erfassungsmaske* mask = Mask(widget);
        // Viewing locks OK, delete and the input fields, while the arrows still work, as the two
        // clicks on the right one show.
        EXPECT_FALSE(mask->OKButton->isEnabled());
        EXPECT_FALSE(mask->spd_Delete->isEnabled());
        EXPECT_FALSE(mask->EdFilterOK->isEnabled());
        EXPECT_EQ(mask->EdFilterOK->Value(), 10);
        mask->spd_right->click();
        mask->spd_right->click();   // no question at the last section in view mode
        EXPECT_EQ(mask->CurrentIndex, 1);
        mask->CancelButton->click();
    });
    // With OK locked the mask is left through Cancel, so a caller that opens it for viewing gets
    // false here.
    EXPECT_FALSE(ShowMEDROWellConstruction(Object.get(), false));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
} // namespace DLG_BaseEdit_MEDROAusbau_test
