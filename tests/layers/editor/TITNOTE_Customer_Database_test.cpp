// The mask buttons that depend on the customer procedures of the project database: the well
// table's address list, the MEDRO buttons and the button states per structure, against a SQLite
// project database.
#include "layers/editor/TITNOTE.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TExtIniFile.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexServices.h"

#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/support/KolvexUiFixture.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TITNOTE_Customer_Database_test {
namespace {

// Runs the notebook against a real project database, because the button states and the district
// lookup depend on the database definitions and on SQL that a table in memory could not answer.
class TitNoteCustomerDatabaseTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skip or a fatal failure in the base SetUp ends that function alone, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FTemp.isValid());
        CreateProgramConfig(FTemp.path());
        // The district of the point 3500100 / 5800200 comes from the table MEDRO_G.
        const QString districts = T(u"MEDRO_G"_s);
        Run(u"CREATE TABLE %1 (X NUMERIC, Y NUMERIC, G VARCHAR(40))"_s.arg(districts));
        Run(u"INSERT INTO %1 VALUES (3500100, 5800200, 'Nordfeld')"_s.arg(districts));
        TExtMemIniFile ini;
        // arg fills %1 with the table name and leaves both %s in place; they are filled with the
        // coordinates when the lookup runs.
        ini.SetStringsFromString(
            u"[SpecialFunctions]\r\nMEDROGetGemarkung=SELECT G FROM %1 WHERE X = %s AND Y = %s\r\n"_s.arg(districts));
        // The statement is read into the configuration before a test makes an object, so a lookup
        // finds it from the start.
        ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(ini);
        FUi = std::make_unique<TUiHarness>();
        FUi->Start();
    }
    void TearDown() override
    {
        // The window goes first because the notebook in it shows Object. The object goes before
        // the type definitions it was made from, and the database closes last.
        delete Host;
        Host = nullptr;
        Object.reset();
        Source.reset();
        // FUi is still null when SetUp stopped early, and TearDown runs in that case too.
        if (FUi)
            FUi->Stop();
        FUi.reset();
        FreeProgramConfig();
        DatabaseProjectFixture::TearDown();
    }
    // A new object of the type, number 7 of the project.
    void Make(const QString& type)
    {
        Source = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildCustomerType(*Source, type, {u"NAME"_s, u"XCOORD:N"_s, u"YCOORD:N"_s, u"GEMARKUNG"_s});
        Object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        // The 7 is the number under which the register row of this object is found later, as LOCID
        // = 7.
        Object->RUNTIME_InitialisationNewInProject(&Project(), 7, *Source, type);
        TKClass_Table* general = Object->TABLES_TableNeeded(quint16(1));
        ASSERT_NE(general, nullptr);
        // The notebook needs a general-data record to show, so one is appended when the new object
        // has none.
        if (general->GetRecordCount() == 0)
            general->AppendObjectRecord(true);
    }
    // The general-data notebook of the structure: NAME, XCOORD and YCOORD and the buttons 1 to 4.
    TTitelNote* Show(const QString& structure, bool allowEdit, bool withObject = true)
    {
        TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        mask->SetWidth(500);
        mask->SetHeight(300);
        TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
        int top = 8;
        for (const QString& field : {u"NAME"_s, u"XCOORD"_s, u"YCOORD"_s}) {
            auto* edit = static_cast<TKClass_MaskItem_Edit*>(page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
            edit->SetBounds(8, qint16(top), 150, 21);
            edit->SetFieldName(field);
            edit->SetValidationType(VNoV);
            edit->SetEnabled(true);
            // The three edits stand at the tops 8, 34 and 60.
            top += 26;
        }
        for (quint8 id = 1; id <= 4; ++id) {
            auto* button =
                static_cast<TKClass_MaskItem_Button*>(page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Button>()));
            // The top follows from the number: button 1 stands at 34 and button 4 at 112.
            button->SetBounds(200, qint16(8 + 26 * id), 60, 21);
            button->SetButtonID(id);
        }
        // Deleting the former window also deletes its notebook, so a test may call Show repeatedly
        // but must not use the earlier pointer again.
        delete Host;
        Host = new QWidget;
        Host->resize(600, 400);
        Host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Host));
        QApplication::setActiveWindow(Host);
        // The mask is moved into the notebook, so the fixture keeps no hold on it.
        TTitelNote* note = TTitelNote::CreateKolvex(Host, withObject ? Object.get() : nullptr, MSKEdTIT, QString(),
                                                    structure, std::move(mask), allowEdit);
        note->show();
        // Fills the controls from the record; the button states are read after this.
        note->ShowActSV(false);
        return note;
    }
    static QPushButton* Button(const TTitelNote* note, int number)
    {
        // Buttons are found by the object name made of B and their number, and the result is null
        // when there is none.
        return note->findChild<QPushButton*>(u"B%1"_s.arg(number));
    }
    static QString States(const TTitelNote* note)
    {
        QString states;
        // One digit per button from the left, so "1101" means that button 3 alone is disabled.
        for (int number = 1; number <= 4; ++number)
            states += Button(note, number)->isEnabled() ? u'1' : u'0';
        return states;
    }
    void Focus(TTitelNote* note, const QString& field)
    {
        QApplication::setActiveWindow(Host);
        // The events must run before the states are read, since the buttons react to the field
        // that gets the focus.
        note->ControlOfField(0, field)->setFocus();
        QApplication::processEvents();
    }
    QString GD(const QString& field) const { return Object->GENDATA_GetFieldContent(field).trimmed(); }

    QTemporaryDir FTemp;
    std::unique_ptr<TUiHarness> FUi;
    TKOwned<TKClass_ObjectTypeDefinitions> Source;
    TKOwned<TKClass_KolvexObject> Object;
    QWidget* Host = nullptr;
};

// Buttons 1 to 4 per structure, customer procedure, edit mode and focused field ("1" enabled).
TEST_P(TitNoteCustomerDatabaseTest, ButtonStatesPerStructure)
{
    struct Case {
        const char16_t* Type;
        const char16_t* Structure;
        const char16_t* CreateProc;
        const char16_t* EditProc;
        bool Edit;
        // An empty text keeps the focus where Show left it.
        const char16_t* Focus;   // empty: none
        const char16_t* States;
    };
    // Neighbouring rows differ in one condition where possible. For PRADSTV2 in edit mode, the
    // missing procedure PRAD costs button 1 alone ("1111" against "0111"), while view mode leaves
    // button 2 alone ("0100").
    const Case cases[] = {
        {u"PRADTYPE", u"OTHER", u"", u"", true, u"", u"1111"},
        {u"PRADTYPE", u"OTHER", u"", u"", false, u"", u"0000"},
        {u"PRADTYPE", u"PRADSTV2", u"PRAD", u"", true, u"", u"1111"},
        {u"PRADTYPE", u"PRADSTV2", u"PRAD", u"", false, u"", u"0100"},
        {u"PRADTYPE", u"PRADSTV2", u"", u"", true, u"", u"0111"},
        {u"PRADTYPE", u"ABDBSEP3", u"", u"", true, u"", u"1111"},
        {u"PRADTYPE", u"ABDBSEP3", u"", u"", false, u"", u"0000"},
        {u"PMVNHA", u"PMVNHA", u"", u"MEDRO", true, u"NAME", u"1111"},
        {u"PMVNHA", u"PMVNHA", u"", u"MEDRO", true, u"XCOORD", u"1101"},
        {u"PMVNHA", u"PMVNHA", u"", u"MEDRO", true, u"YCOORD", u"1101"},
        {u"PMVNHA", u"PMVNHA", u"", u"MEDRO", false, u"", u"0100"},
        {u"PMVNHA", u"PMVNHA", u"", u"", true, u"NAME", u"0000"},
        {u"OTHERTYP", u"PMVNHA", u"", u"MEDRO", true, u"", u"0000"},   // MEDRO edits only PMVNHA objects
    };
    for (const Case& c : cases) {
        const QString structure = QString::fromUtf16(c.Structure);
        SCOPED_TRACE(QString(QString::fromUtf16(c.Type) + u' ' + structure + u' ' + QString::fromUtf16(c.CreateProc)
                             + u' ' + QString::fromUtf16(c.EditProc) + (c.Edit ? u" edit "_s : u" view "_s)
                             + QString::fromUtf16(c.Focus))
                         .toStdString());
        // Both procedure names are set in every round, so no row inherits them from the row
        // before, and they are in place before the object and the notebook are made.
        Db().DatabaseDefs().FLocCreateProc = QString::fromUtf16(c.CreateProc);
        Db().DatabaseDefs().FLocEditProc = QString::fromUtf16(c.EditProc);
        Make(QString::fromUtf16(c.Type));
        TTitelNote* note = Show(structure, c.Edit);
        // Tests the first character, which is zero for an empty text.
        if (*c.Focus)
            Focus(note, QString::fromUtf16(c.Focus));
        EXPECT_EQ(States(note), QString::fromUtf16(c.States));
    }
    // Without an object the well table's buttons are all disabled.
    Db().DatabaseDefs().FLocCreateProc = u"PRAD"_s;
    // The same type, structure and procedure gave "1111" with an object in the table above, so the
    // missing object is the one difference.
    Make(u"PRADTYPE"_s);
    EXPECT_EQ(States(Show(u"PRADSTV2"_s, true, false)), u"0000"_s);
}

// Button 1 of the well table asks the main window for the address list.
TEST_P(TitNoteCustomerDatabaseTest, WellTableButtonOneOpensTheAddressList)
{
    TKolvexMainWindowStub* main = FUi->Main();
    Db().DatabaseDefs().FLocCreateProc = u"PRAD"_s;
    Make(u"PRADTYPE"_s);
    TTitelNote* note = Show(u"PRADSTV2"_s, true);
    // Drops whatever was sent while the notebook was built, so that the count below covers the
    // click alone.
    main->ClearCommands();
    QTest::mouseClick(Button(note, 1), Qt::LeftButton);
    ASSERT_EQ(main->Commands().size(), 1);
    // The command goes out with -1 as its second value.
    EXPECT_EQ(main->Commands()[0], TKolvexMainWindowStub::TCommand(kmc_CustomerAddresses, -1));

    // Another structure's button 1 sends nothing.
    note = Show(u"OTHER"_s, true);
    main->ClearCommands();
    QTest::mouseClick(Button(note, 1), Qt::LeftButton);
    EXPECT_TRUE(main->Commands().isEmpty());
}

// MEDRO: button 1 forgets the point last looked up, so that the district is looked up again;
// button 2 shows the location; button 3 takes the register's coordinates with 2 decimals and
// looks the district up.
TEST_P(TitNoteCustomerDatabaseTest, MEDROButtonsLookTheLocationUpAgain)
{
    Db().DatabaseDefs().FLocEditProc = u"MEDRO"_s;
    Make(u"PMVNHA"_s);
    // Checked first because the buttons below depend on it; with another type or procedure the
    // clicks would test nothing.
    ASSERT_TRUE(Object->RUNTIME_LocEditMEDRO());
    Object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3500100"_s, true, false);
    Object->GENDATA_SetFieldContent(u"YCOORD"_s, u"5800200"_s, true, false);
    // The point counts as looked up already.
    Object->REM_CurrentXCoord = 3500100;
    Object->REM_CurrentYCoord = 5800200;
    TTitelNote* note = Show(u"PMVNHA"_s, true);
    int shown = 0;
    // The notebook hands itself over as the sender, not the button that was clicked.
    note->OnCardoShowLocation = [&](QObject* sender) {
        EXPECT_EQ(sender, note);
        ++shown;
    };

    QTest::mouseClick(Button(note, 1), Qt::LeftButton);
    EXPECT_EQ(GD(u"GEMARKUNG"_s), u"Nordfeld"_s);
    // The remembered point is set again by the new lookup, and the location display was not asked
    // for.
    EXPECT_EQ(Object->REM_CurrentXCoord, 3500100.0);
    EXPECT_EQ(shown, 0);

    QTest::mouseClick(Button(note, 2), Qt::LeftButton);
    EXPECT_EQ(shown, 1);

    // The third decimal of 3500100.004 shows the rounding: the field must end up as 3500100.00.
    AddRegisterRow(u"PRJ001"_s, 7, u"PMVNHA"_s, 0, u"3500100.004"_s, u"5800200"_s, u"0"_s, u"0"_s, u"P7"_s, u"P7"_s);
    // The row has to carry the identifier of this very object, otherwise it would not count as its
    // register entry.
    Run(u"UPDATE %1 SET INVID = '%2' WHERE LOCID = 7"_s.arg(T(u"LOC_LOCREG"_s), Object->INVID_GetLocationINVID()));
    // The point 1 / 5800200 has no row in MEDRO_G and the district is emptied, so the values
    // checked after the click can come only from the register and a new lookup.
    Object->GENDATA_SetFieldContent(u"XCOORD"_s, u"1"_s, true, false);
    Object->GENDATA_SetFieldContent(u"GEMARKUNG"_s, QString(), true, false);
    Object->REM_CurrentXCoord = 1;
    // Brings the edit to the changed record first, so that its text after the click proves that
    // the button refreshes the control as well.
    note->ShowActSV(false);
    QTest::mouseClick(Button(note, 3), Qt::LeftButton);
    EXPECT_EQ(GD(u"XCOORD"_s), u"3500100.00"_s);
    EXPECT_EQ(GD(u"YCOORD"_s), u"5800200.00"_s);
    EXPECT_EQ(qobject_cast<QLineEdit*>(note->ControlOfField(0, u"XCOORD"_s))->text(), u"3500100.00"_s);
    EXPECT_EQ(GD(u"GEMARKUNG"_s), u"Nordfeld"_s);
    // Still 1: taking over the coordinates does not show the location again.
    EXPECT_EQ(shown, 1);
}

// The fixture is parameterised by backend, and with one value here each test runs once.
INSTANTIATE_TEST_SUITE_P(Backends, TitNoteCustomerDatabaseTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

} // namespace
} // namespace TITNOTE_Customer_Database_test
