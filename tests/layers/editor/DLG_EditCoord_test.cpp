// The coordinate dialog driven headless: conversions against PROJ, rounding to the target
// fields' decimals, OK and Cancel, no system, read-only, and the errors before it opens.
#include "layers/editor/DLG_EditCoord.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TExtIniFile.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/collections/TK_Coll.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/FloatText.h"
#include "core/util/NumberUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "graphics/coordinates/TEGISPointValues.h"
#include "db/project/PJ_MapServices.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/editor/BaseEditDialogs_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace DLG_EditCoord_test {
namespace {

// The dictionary of the systems: its codes are EPSG numbers.
class TEPSGDictionary final : public SingleDictionaryRegistration {
public:
    using SingleDictionaryRegistration::SingleDictionaryRegistration;
};

// Works on one S3STAMM record with a point in system 31467. Tests vary the record or the field
// definitions and then open the dialog on it.
class CoordinateDialogTest : public BaseEditDialogsTest {
protected:
    // The fields are added to the structure before the table is requested, because Set and Get
    // look them up in the table's own definitions.
    void SetUp() override
    {
        BaseEditDialogsTest::SetUp();
        // The service installed before is kept, so that TearDown can put it back.
        FPreviousGIS = InstallKolvexGISPointValues(&EGISPointValues());
        Dictionaries.emplace(u"EPSGD"_s, QStringList{u"31467"_s, u"4326"_s});
        Object = NewTestObject();
        // The existing table is dropped before its structure gets the new name; TABLES_TableNeeded
        // below then supplies the table S3STAMM.
        Object->TABLES_DeleteTable(u"GD_EXTRA"_s);
        RenameTable(*Object, u"GD_EXTRA"_s, u"S3STAMM"_s);
        TKClass_TableStructure* structure = Object->TABLES_FindStructure(u"S3STAMM"_s);
        ASSERT_NE(structure, nullptr);
        TKClass_FieldDefs* defs = structure->FieldDefs();
        // The link to the dictionary is required: the error test removes it and gets message 2737.
        defs->AddField(u"KSYS"_s, u"C"_s, 10, 0)->SetField_Dic(u"EPSGD"_s);
        // The decimals differ on purpose, since each result is rounded to its target field. XCOORD
        // with 2 turns 3500000.123 into 3500000.12, while YCOORD with 1 keeps 5800000.5.
        const struct {
            const char16_t* Name;
            quint8 Decimals;
        } numbers[] = {{u"XCOORD_ORI", 3}, {u"YCOORD_ORI", 3}, {u"LAENGE", 6}, {u"BREITE", 6},
                       {u"OST", 2},        {u"NORD", 2},       {u"XCOORD", 2}, {u"YCOORD", 1}};
        for (const auto& number : numbers)
            defs->AddField(QString::fromUtf16(number.Name), u"N"_s, 14, number.Decimals);
        defs->AddField(u"PLAIN"_s, u"C"_s, 10, 0);
        // Holds the map sheet. It matters only to the tests with the map-sheet function switched
        // on; without it, OK does not list this field.
        defs->AddField(u"BOHRPUNKTK"_s, u"C"_s, 20, 0);
        Table = Object->TABLES_TableNeeded(u"S3STAMM"_s);
        ASSERT_NE(Table, nullptr);
        Record = Object->GENDATA_FindRecord(u"S3STAMM"_s);
        ASSERT_NE(Record, nullptr);
        // Three decimals, as many as XCOORD_ORI has, so an unchanged input is written back with
        // the same text.
        Set(u"XCOORD_ORI"_s, u"3500000.123"_s);
        Set(u"YCOORD_ORI"_s, u"5800000.5"_s);
        Set(u"KSYS"_s, u"31467"_s);
        // Starting from trst_read lets the tests tell OK, which leaves trst_update, from Cancel.
        Record->SetRecordState(trst_read);
    }
    // The object goes first, then the dictionary, and only then is the earlier service put back.
    void TearDown() override
    {
        Object.reset();
        Dictionaries.reset();
        InstallKolvexGISPointValues(FPreviousGIS);
        BaseEditDialogsTest::TearDown();
    }
    // Finds the field by name in the current definitions, so Table and Record must be set and the
    // field must not have been renamed.
    void Set(const QString& field, const QString& value)
    {
        Record->SetValue(Table->GetFieldDefs()->FindFieldIndex(field), value);
    }
    QString Get(const QString& field) const { return Record->GetValue(Table->GetFieldDefs()->FindFieldIndex(field)); }
    // The converted point rounded to the decimals, from PROJ directly.
    static QPair<QString, QString> Expected(qint32 dest, double x, double y, int decimalsX, int decimalsY)
    {
        // The service overwrites x and y in place. Both are copies here, so the caller's values
        // stay as they are.
        EGISPointValues().ConvertCoordinate2D(31467, dest, x, y);
        // Rounded as a number first and then turned into text, because the list and the record are
        // compared as strings.
        return {FloatToStrShort(RoundToDecimals(x, decimalsX)), FloatToStrShort(RoundToDecimals(y, decimalsY))};
    }

    std::optional<TEPSGDictionary> Dictionaries;
    TKOwned<TKClass_KolvexObject> Object;
    // Table and Record come from Object and are not freed here.
    TKClass_Table* Table = nullptr;
    TKClass_Record* Record = nullptr;

private:
    // Private to this level; the map-sheet fixture installs its own service on top and remembers
    // this level's one separately.
    IKolvexGISPointValues* FPreviousGIS = nullptr;
};

// Follows one point all the way: from the record into the dialog, through the list of conversions,
// and on OK into both the returned list and the record.
TEST_F(CoordinateDialogTest, OkWritesTheInputAndTheConversionsRoundedToTheTargetFields)
{
    // Six decimals for LAENGE and BREITE, two for OST and NORD, matching the field definitions in
    // SetUp.
    const auto wgs = Expected(4326, 3500000.123, 5800000.5, 6, 6);
    const auto utm = Expected(4647, 3500000.123, 5800000.5, 2, 2);
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDLG_GetCoordinates*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Title, MessageText(2753));
        EXPECT_EQ(dialog->CBx_Systems->currentText(), u"31467"_s) << "the entry of the stored code";
        EXPECT_EQ(dialog->InputEPSGCode(), 31467);
        EXPECT_TRUE(dialog->Edit_X->isEnabled());
        EXPECT_DOUBLE_EQ(dialog->Edit_X->value(), 3500000.123);
        EXPECT_EQ(dialog->Edit_X->decimals(), 3);
        EXPECT_LT(dialog->Edit_X->maximum(), 4000000) << "the range of the system's area of use";
        auto* list = dialog->findChild<QTreeWidget*>(u"CoordViewerList"_s);
        ASSERT_NE(list, nullptr);
        // One row for each target pair: LAENGE and BREITE, OST and NORD, XCOORD and YCOORD. Column
        // 0 names the system, columns 1 and 2 hold the values.
        ASSERT_EQ(list->topLevelItemCount(), 3);
        EXPECT_TRUE(list->topLevelItem(0)->text(0).contains(u"WGS 84"_s));
        EXPECT_EQ(list->topLevelItem(0)->text(1), wgs.first);
        EXPECT_EQ(list->topLevelItem(0)->text(2), wgs.second);
        EXPECT_EQ(list->topLevelItem(1)->text(1), utm.first);
        // The same system copies the input, rounded to the target's decimals (2 and 1).
        EXPECT_EQ(list->topLevelItem(2)->text(1), u"3500000.12"_s);
        EXPECT_EQ(list->topLevelItem(2)->text(2), u"5800000.5"_s);
        // The list is read directly after the change, so the refresh has to happen within
        // setValue. The whole number shows no decimals.
        dialog->Edit_X->setValue(3500010);
        EXPECT_EQ(list->topLevelItem(2)->text(1), u"3500010"_s) << "a change of X refreshes the list";
        // Back to the stored value, because the results expected after OK were computed from it.
        dialog->Edit_X->setValue(3500000.123);
        dialog->ButtonOK->click();
    });
    // An old entry, to show that the list is replaced and not appended to.
    QStringList fields{u"old"_s};
    EXPECT_TRUE(ShowCoordinatesDialogSep3(Object.get(), &fields, true));
    EXPECT_EQ(driver.Records().size(), 1);
    // The order is part of the check: the three inputs first, then the target pairs in the order
    // of the rows.
    EXPECT_EQ(fields, (QStringList{u"XCOORD_ORI=3500000.123"_s, u"YCOORD_ORI=5800000.5"_s, u"KSYS=31467"_s,
                                   u"LAENGE="_s + wgs.first, u"BREITE="_s + wgs.second, u"OST="_s + utm.first,
                                   u"NORD="_s + utm.second, u"XCOORD=3500000.12"_s, u"YCOORD=5800000.5"_s}));
    // The results must reach the record as well, not only the returned list.
    EXPECT_EQ(Get(u"LAENGE"_s), wgs.first);
    EXPECT_EQ(Get(u"XCOORD"_s), u"3500000.12"_s);
    EXPECT_EQ(Record->RecordState(), trst_update);
}

// The list is emptied even on Cancel, so a caller can't mistake its old entries for a result. The
// record keeps its state and its empty targets.
TEST_F(CoordinateDialogTest, CancelWritesNothing)
{
    TModalDialogDriver driver;
    driver.ExpectClick(MessageText(1652));
    QStringList fields{u"old"_s};
    EXPECT_FALSE(ShowCoordinatesDialogSep3(Object.get(), &fields, true));
    EXPECT_TRUE(fields.isEmpty());
    EXPECT_TRUE(Get(u"LAENGE"_s).isEmpty());
    EXPECT_EQ(Record->RecordState(), trst_read);
}

// With KSYS empty there is nothing to convert from, so the list has no rows. OK still succeeds: it
// writes the unchanged coordinates and -1 as the system, and leaves the target fields alone.
TEST_F(CoordinateDialogTest, WithoutASystemTheEditsAreOffAndOkStoresMinusOne)
{
    Set(u"KSYS"_s, QString());
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDLG_GetCoordinates*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->InputEPSGCode(), -1);
        EXPECT_FALSE(dialog->Edit_X->isEnabled());
        EXPECT_FALSE(dialog->Edit_Y->isEnabled());
        EXPECT_EQ(dialog->findChild<QTreeWidget*>(u"CoordViewerList"_s)->topLevelItemCount(), 0);
        dialog->ButtonOK->click();
    });
    QStringList fields;
    EXPECT_TRUE(ShowCoordinatesDialogSep3(Object.get(), &fields, true));
    EXPECT_EQ(fields, (QStringList{u"XCOORD_ORI=3500000.123"_s, u"YCOORD_ORI=5800000.5"_s, u"KSYS=-1"_s}));
    EXPECT_EQ(Get(u"KSYS"_s), u"-1"_s);
    EXPECT_TRUE(Get(u"XCOORD"_s).isEmpty());
}

// Opens read-only and without a list for the results, which the function accepts as nullptr.
TEST_F(CoordinateDialogTest, ReadOnlyAndPickingAnotherSystem)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDLG_GetCoordinates*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Edit_X->isReadOnly());
        EXPECT_FALSE(dialog->CBx_Systems->isEnabled());
        // Unlocks the open dialog, so that the change of system can be tested in the same run.
        dialog->SetEditable(true);
        dialog->CBx_Systems->setCurrentIndex(dialog->CBx_Systems->findText(u"4326"_s));
        EXPECT_EQ(dialog->InputEPSGCode(), 4326);
        // The range follows the chosen system: degrees up to 180 replace the millions allowed for
        // 31467.
        EXPECT_LE(dialog->Edit_X->maximum(), 180.0);
        dialog->ButtonCancel->click();
    });
    EXPECT_FALSE(ShowCoordinatesDialogSep3(Object.get(), nullptr, false));
    EXPECT_EQ(driver.Records().size(), 1);
}

// The cases build on each other. Each call has to get past the earlier checks to reach the one it
// is meant to trip.
TEST_F(CoordinateDialogTest, ErrorsBeforeTheDialogOpens)
{
    // Returns the text of the error raised, or "no error", so that a call that fails to raise
    // shows up as a wrong text.
    const auto message = [&](const std::function<void()>& call) {
        try {
            call();
        } catch (const EKolvexError& error) {
            return error.Message();
        }
        return u"no error"_s;
    };
    QStringList fields{u"old"_s};
    // A missing object is not an error: the call returns false and still empties the list.
    EXPECT_FALSE(ShowCoordinatesDialogSep3(nullptr, &fields, true));
    EXPECT_TRUE(fields.isEmpty());
    TModalDialogDriver driver(300);
    // This entry point works on another table, so the message names PRA2STAM and not S3STAMM.
    EXPECT_EQ(message([&] { ShowCoordinatesDialog(Object.get(), fields, true); }),
              FormatMessagePattern(MessageText(8502), {u"PRA2STAM"_s}));
    TKClass_FieldDefs* defs = Table->GetFieldDefs();
    defs->FindFieldDef(u"KSYS"_s)->SetField_Dic(QString());
    EXPECT_EQ(message([&] { ShowCoordinatesDialogSep3(Object.get(), &fields, true); }), MessageText(2737));
    // Restored, or the next call would stop at message 2737 again and not reach the missing NORD.
    defs->FindFieldDef(u"KSYS"_s)->SetField_Dic(u"EPSGD"_s);
    defs->FindFieldDef(u"NORD"_s)->SetField_Name(u"NORTH"_s);
    EXPECT_EQ(message([&] { ShowCoordinatesDialogSep3(Object.get(), &fields, true); }),
              FormatMessagePattern(MessageText(8472), {u"NORD"_s}));
    // NORD is still missing at this point. That the message names KSYS shows that the system field
    // is checked before the targets.
    defs->FindFieldDef(u"KSYS"_s)->SetField_Name(u"KSYS2"_s);
    EXPECT_EQ(message([&] { ShowCoordinatesDialogSep3(Object.get(), &fields, true); }),
              FormatMessagePattern(MessageText(8472), {u"KSYS"_s}));
    EXPECT_TRUE(driver.Records().isEmpty()) << "no dialog opened";
}

// The map-sheet files answer from a table (a file named in Failing raises); coordinates and
// systems come from PROJ.
class TMapSheetFiles final : public IKolvexGISPointValues {
public:
    // Compares bare file names, so the folder in the configured path plays no part. A file without
    // an entry in Sheets gives an empty text.
    QString GetFieldValueFromGISFile(const QString& FileName, const QString& FieldName, qint32 SourceEPSG, double X,
                                     double Y) override
    {
        // Recorded before the failure below, so a query to a failing file is listed too.
        // Coordinates get three fixed decimals: 5800000.5 becomes 5800000.500.
        Queries.append(u"%1:%2@%3 %4 %5"_s.arg(QFileInfo(FileName).fileName(), FieldName)
                           .arg(SourceEPSG)
                           .arg(X, 0, 'f', 3)
                           .arg(Y, 0, 'f', 3));
        if (QFileInfo(FileName).fileName() == Failing)
            throw EKolvexError::CreateStr(u"cannot be opened"_s);
        return Sheets.value(QFileInfo(FileName).fileName());
    }
    void ConvertCoordinate2D(qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y) override
    {
        EGISPointValues().ConvertCoordinate2D(SourceEPSG, DestEPSG, X, Y);
    }
    TKolvexCoordinateSystem CoordinateSystemByEPSG(qint32 EPSGCode) override
    {
        return EGISPointValues().CoordinateSystemByEPSG(EPSGCode);
    }
    // The answer of each file, keyed by its bare name.
    QHash<QString, QString> Sheets;
    QString Failing;
    // Grows in call order until a test clears it.
    QStringList Queries;
};

// Adds the program configuration that switches the map-sheet function on, and answers its file
// queries from Files. Tests open the dialog directly through Open or modally through
// ShowCoordinatesDialogSep3.
class MapSheetTest : public CoordinateDialogTest {
protected:
    // The base SetUp has to run first: it installs the PROJ service, which is then the one
    // remembered in FPrevious and put back later.
    void SetUp() override
    {
        CoordinateDialogTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        CreateProgramConfig(FTemp.path());
        // The settings are read from memory. Each of the three files has one key for its name and
        // one for the field to read.
        TExtMemIniFile ini;
        ini.SetStringsFromString(u"[SpecialFunctions]\r\nNetworkFESK=1\r\nGISTK25=tk25.shp\r\nGISDGK5=dgk5.shp\r\n"
                                 u"GISTK2=tk2.shp\r\nGISTK25FIELD=BLATT\r\nGISDGK5FIELD=DGK\r\nGISTK2FIELD=NR\r\n"_s);
        ProgramConfig()->ConfigSpecialFunctions()->ReadFromKolvexIni(ini);
        // Stops here if the switch did not arrive, since the tests below would then check a dialog
        // without the map-sheet part.
        ASSERT_TRUE(SpecialFunctionFNetworkFESK());
        FPrevious = InstallKolvexGISPointValues(&Files);
        // The 0 of dgk5.shp counts as no sheet: the proposals expected below are only 3527 and
        // 3527-12.
        Files.Sheets = {{u"tk25.shp"_s, u"3527"_s}, {u"dgk5.shp"_s, u"0"_s}, {u"tk2.shp"_s, u"3527-12"_s}};
    }
    // The dialog goes first, while its service, the configuration and the object still exist. It
    // is set here when a test stopped early or left its last dialog open.
    void TearDown() override
    {
        if (Dialog)
            Dialog->Free();
        InstallKolvexGISPointValues(FPrevious);
        FreeProgramConfig();
        CoordinateDialogTest::TearDown();
    }
    // Creates the dialog without showing it. The stored sheet, field names, dictionary and object
    // must all be in place before Setup fills the controls. Dialog is overwritten, so an earlier
    // one has to be freed before the next call.
    TDLG_GetCoordinates* Open(const QString& stored)
    {
        Set(u"BOHRPUNKTK"_s, stored);
        Dialog = TKolvexSubForm::Create<TDLG_GetCoordinates>(nullptr);
        Dialog->SetFields(u"S3STAMM"_s, u"KSYS"_s, u"XCOORD_ORI"_s, u"YCOORD_ORI"_s);
        Dialog->SetCoordDictionary(Dictionaries->Dictionary.get());
        Dialog->SetKolvexObject(Object.get());
        Dialog->Setup();
        return Dialog;
    }
    static QStringList Entries(const QComboBox* combo)
    {
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries.append(combo->itemText(i));
        return entries;
    }

    TMapSheetFiles Files;
    // Has to be released with Free, and must be nullptr afterwards, because TearDown frees
    // whatever is still set.
    TDLG_GetCoordinates* Dialog = nullptr;

private:
    QTemporaryDir FTemp;
    IKolvexGISPointValues* FPrevious = nullptr;
};

// A table of cases covers the state right after opening; the second half changes the entry and the
// system in one open dialog.
TEST_F(MapSheetTest, ProposalsFromTheThreeFilesAndThePlausibilityOfTheEntry)
{
    // Stored and Failing are the input of a case, Entries and Plausible the expected outcome. A
    // stored value that no file returns leads the list and is implausible. One unreadable file
    // drops the proposals of the other two as well, and the entry then passes because it can't be
    // judged.
    struct Row {
        const char* Label;
        QString Stored;
        QString Failing;
        QStringList Entries;
        bool Plausible;
    } rows[] = {
        {"a stored proposal", u"3527-12"_s, {}, {u"3527"_s, u"3527-12"_s}, true},
        {"no stored value", {}, {}, {u"3527"_s, u"3527-12"_s}, true},
        {"a stored value no file returns", u"9999"_s, {}, {u"9999"_s, u"3527"_s, u"3527-12"_s}, false},
        {"a file that cannot be read: proposals unknown", u"9999"_s, u"dgk5.shp"_s, {u"9999"_s}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Label);
        Files.Failing = row.Failing;
        Files.Queries.clear();
        Open(row.Stored);
        EXPECT_EQ(Entries(Dialog->Cbx_Bohrpunktkarte), row.Entries);
        EXPECT_EQ(Dialog->Cbx_Bohrpunktkarte->currentText(), row.Stored) << "the stored value stays selected";
        EXPECT_EQ(Dialog->DataPlausible(), row.Plausible);
        EXPECT_EQ(Dialog->ButtonOK->isEnabled(), row.Plausible);
        EXPECT_FALSE(Dialog->IMG_Valid->pixmap().isNull());
        // The dialog is never shown, so isVisible would be false; isVisibleTo asks whether the
        // panel would appear along with it.
        EXPECT_TRUE(Dialog->Panel_FESK->isVisibleTo(Dialog));
        Dialog->Free();
        // Cleared so that TearDown does not free it a second time.
        Dialog = nullptr;
    }
    // The last case left dgk5.shp failing, which would hide the proposals needed from here on.
    Files.Failing.clear();
    Files.Queries.clear();
    Open(u"9999"_s);
    // Each file is asked once, in this order, with the input system and the unconverted input.
    EXPECT_EQ(Files.Queries, (QStringList{u"tk25.shp:BLATT@31467 3500000.123 5800000.500"_s,
                                          u"dgk5.shp:DGK@31467 3500000.123 5800000.500"_s,
                                          u"tk2.shp:NR@31467 3500000.123 5800000.500"_s}));
    // Kept as an image so that its pixels can be compared after the label has changed.
    const QImage invalid = Dialog->IMG_Valid->pixmap().toImage();
    // Picking a proposal, typing an unknown one and clearing the entry, as the user would.
    Dialog->Cbx_Bohrpunktkarte->setCurrentIndex(1);
    // Index 1 is 3527, because the stored 9999 stands first.
    EXPECT_TRUE(Dialog->ButtonOK->isEnabled());
    EXPECT_NE(Dialog->IMG_Valid->pixmap().toImage(), invalid) << "the valid picture";
    Dialog->Cbx_Bohrpunktkarte->setEditText(u"12"_s);
    // 12 is part of 3527-12, but only a complete proposal counts.
    EXPECT_FALSE(Dialog->ButtonOK->isEnabled());
    Dialog->Cbx_Bohrpunktkarte->setEditText(QString());
    EXPECT_TRUE(Dialog->ButtonOK->isEnabled());
    // Another system asks the files again with that system.
    Files.Queries.clear();
    Dialog->CBx_Systems->setCurrentIndex(Dialog->CBx_Systems->findText(u"4326"_s));
    // Must hold before first() is called on the list below.
    ASSERT_EQ(Files.Queries.size(), 3);
    // Only the file, the field and the system are compared; the coordinates after them are left
    // open.
    EXPECT_TRUE(Files.Queries.first().startsWith(u"tk25.shp:BLATT@4326 "_s));
}

TEST_F(MapSheetTest, OkStoresTheChosenSheet)
{
    Set(u"BOHRPUNKTK"_s, u"9999"_s);
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDLG_GetCoordinates*>(widget);
        ASSERT_NE(dialog, nullptr);
        // Disabled at first because no file returns 9999. Picking 3527 has to enable the button,
        // as a click on a disabled one does nothing and the dialog would stay open.
        EXPECT_FALSE(dialog->ButtonOK->isEnabled());
        dialog->Cbx_Bohrpunktkarte->setCurrentIndex(dialog->Cbx_Bohrpunktkarte->findText(u"3527"_s));
        dialog->ButtonOK->click();
    });
    QStringList fields;
    EXPECT_TRUE(ShowCoordinatesDialogSep3(Object.get(), &fields, true));
    // The sheet comes after all coordinates in the returned list.
    EXPECT_EQ(fields.last(), u"BOHRPUNKTK=3527"_s);
    EXPECT_EQ(Get(u"BOHRPUNKTK"_s), u"3527"_s);
}

} // namespace
} // namespace DLG_EditCoord_test
