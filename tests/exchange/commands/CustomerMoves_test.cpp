// Moving boreholes into map-sheet projects on the main window: the sheet of a point and of a
// project identifier, the archive move from a query with its checks in order and its protocol,
// and the import of another database's opened project into the "MB" sheet projects.

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "exchange/commands/CustomerMapSheets.h"
#include "exchange/commands/TMeth_VOSK_MoveToArchive.h"
#include "exchange/commands/TPRAD_ImpExt.h"
#include "exchange/commands/TDlgCbxLink.h"
#include "exchange/commands/TMeth_GRASK_Sep3Convert.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "layers/convert/TK_ObjectConversions.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "core/model/TK_ClassRegistry.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include "manager/nodes/TKOMDB_Database.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/AddObjects_fixture.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace CustomerMoves_test {
namespace {

// A point of the geographic position in degrees and minutes, as Gauss-Krüger coordinates.
TGKCoordinates At(int LatDegrees, int LatMinutes, int LonDegrees, int LonMinutes)
{
    // The extra 0.001 degree, about 0.06 minutes, moves the point off the line its minutes
    // describe. 8°40' and 8°50' are column borders of the TK25 sheets, which span ten minutes of
    // longitude, so without the shift the rounding of the conversion could put such a point on the
    // neighbouring sheet.
    return GK_FromGeographic(LatDegrees + LatMinutes / 60.0 + 0.001, LonDegrees + LonMinutes / 60.0 + 0.001, 1000);
}

// The upper two digits of a sheet number are its row, counted southwards, and the lower two its
// column, counted eastwards. One column east turns 5418 into 5419 and one row south turns it into
// 5518. The text form has four digits, so 918 must come out as "0918".
TEST(CustomerMapSheets, TheSheetOfAPointAndOfAProjectIdentifier)
{
    const struct {
        int Lat, LatMin, Lon, LonMin;
        qint32 Sheet;
        const char* Text;
    } points[] = {
        {50, 35, 8, 40, 5418, "5418"},
        {50, 35, 8, 50, 5419, "5419"},   // the next column east
        {50, 29, 8, 40, 5518, "5518"},   // the next row south
        {55, 5, 8, 40, 918, "0918"},     // below 1000
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.Sheet);
        const TGKCoordinates gk = At(p.Lat, p.LatMin, p.Lon, p.LonMin);
        EXPECT_EQ(TK25SheetNumber(gk.Easting, gk.Northing), p.Sheet);
        EXPECT_EQ(TK25SheetText(gk.Easting, gk.Northing), QString::fromLatin1(p.Text));
    }
    // The four digits may stand at the start or behind one or two other characters, and what
    // follows them does not matter. Three leading characters, as in "ABC5418", are too many. 0
    // means that the identifier names no sheet, which is also the result for the digits "0000".
    const struct {
        const char* ID;
        qint32 Sheet;
    } ids[] = {{"AB5418X", 5418}, {"5418", 5418}, {"ABCD", 0}, {"X5418", 5418}, {"ABC5418", 0}, {"AB0000", 0}};
    for (const auto& c : ids)
        EXPECT_EQ(MapSheetOfProjectID(QString::fromLatin1(c.ID)), c.Sheet) << c.ID;
}

// The archive move: NodeDB's working project AB5418 holds B1 to B4 of the archive object type;
// OtherDB's archive project TK5418 holds "Kept" with the archive number 14.
// The PRAD import: OtherDB's project W00001 holds wells of PRADSTV2 and one other object;
// NodeDB (objects made by the PRAD procedure) has the sheet project MB5418.
class CustomerMovesTest : public AddObjectsTest {
protected:
    // Registers an object type with one main table of the same six common fields plus the given
    // ones. This member hides the free function of the same name, so the call further down needs
    // its leading "::". The assertion leaves only this helper, not the test that calls it.
    static void AddType(const QString& Type, const QString& Table, const QStringList& Fields)
    {
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        // The definitions are reached through a global function and may still hold the type from
        // an earlier test of the same process, so a type already present is not added a second
        // time.
        if (definitions->FindObjectType(Type))
            return;
        TKClass_TableStructure* head =
            AddTable(*definitions, Table, 1, 1u << TKClass_TableDescription::OptMainTab, QString());
        TKClass_FieldDefs* fields = head->FieldDefs();
        // Each entry reads name, field type, length and, for numbers, decimals. The six common
        // fields take the numbers 1 to 6, so the first field a test passes in becomes number 7.
        QStringList all{u"SHORTNAME|C|15"_s, u"LONGNAME|C|160"_s, u"ANAME|C|80"_s, u"AKBEZ|C|15"_s,
                        u"XCOORD|N|12|2"_s, u"YCOORD|N|12|2"_s};
        all += Fields;
        for (const QString& field : all) {
            const QStringList parts = field.split(u'|');
            // An entry needs at least three parts because at() demands that they exist, while
            // value(3) yields an empty string for a missing fourth, which becomes 0 decimals.
            // "XCOORD|N|12|2" gives length 12 with 2 decimals as field 5, and "DVIDNR|C|10" gives
            // length 10 with 0 decimals.
            fields->AddField(parts.at(0), parts.at(1), quint8(parts.at(2).toInt()), quint8(parts.value(3).toInt()),
                             quint16(fields->Count() + 1), 0, parts.at(0));
        }
        ::AddType(*definitions, Type, {Table}, 1u << TKClass_ObjectType::OptCanCreate);
        // The check comes last, when the table, its fields and the type that refers to the table
        // have been added.
        definitions->CheckObjectTypeStructures();
    }
    void SetPoint(const QString& Database, const QString& Table, const QString& PrjID, qint32 LocID,
                  const TGKCoordinates& Point)
    {
        // Two decimals match the definition of XCOORD and YCOORD, and the format 'f' keeps large
        // coordinates from being written with an exponent.
        SetField(Database, Table, PrjID, LocID, u"XCOORD"_s, QString::number(Point.Easting, 'f', 2));
        SetField(Database, Table, PrjID, LocID, u"YCOORD"_s, QString::number(Point.Northing, 'f', 2));
    }
    // The expected rule below a protocol line is as long as the line but at most 50 characters.
    // "Übertragung erfolgreich." gets 24 underscores, while the longer message about the
    // coordinates gets 50. The template argument is spelled out because size() and the literal 50
    // have different types.
    static QString Underline(const QString& Line) { return QString(std::min<qsizetype>(Line.size(), 50), u'_'); }
    // The lines of the protocol dialog, and it closed.
    static TModalDialogDriver::TAction ReadProtocol(QString& Title, QStringList& Lines)
    {
        // The action runs later, when the dialog is open, and writes through the captured
        // references. The two variables of the caller must therefore still exist at that time.
        return [&Title, &Lines](QWidget* dialog, const TModalDialogRecord& record) {
            auto* protocol = qobject_cast<TDlgShowProtokoll*>(dialog);
            ASSERT_NE(protocol, nullptr);
            Title = record.Title;
            // Blank lines are dropped, so the expected lists in the tests contain none, and the
            // positions in Lines count non-empty lines only.
            Lines = protocol->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
            QTest::mouseClick(protocol->ButtonOK, Qt::LeftButton);
        };
    }
};

// B1 passes and is moved, while each of the others fails exactly one check: B2 has no archive
// number, B3 lies on the neighbouring sheet and B4 carries the number 14 that "Kept" already has.
// The protocol therefore shows one case of each outcome, in the order of the boreholes.
TEST_F(CustomerMovesTest, TheArchiveMoveChecksEachBoreholeInOrderAndMovesEachHitOnce)
{
    AddType(u"ABDBVOSK"_s, u"VOSKSTM"_s, {u"DVIDNR|C|10"_s, u"ARNUM|C|10"_s});
    // The dictionaries the archive object type needs beyond its fields.
    for (const QString& descriptor : {u"BL55817"_s, u"BL55897"_s}) {
        // Each descriptor gets an entry in the registration and an empty dictionary stored under
        // its own name, such as BL55817.KSD, in the system folder.
        SystemDictionaryRegistration()->AddRegistrationItem(descriptor, descriptor, false, 0, 0, QString());
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->PrepareEmptyDictionary(descriptor, descriptor, QString(), 0, 0);
        dictionary->SaveKolvexClassToFile(DictionarySystemFolder() + descriptor + u".KSD"_s);
    }
    Prepare([this](TPJO_Database& Node, TPJO_Database& Other, TPJO_Database&) {
        // The order of the list fixes the location numbers: B1 becomes 1 and B4 becomes 4. The
        // rows below address the boreholes by these numbers, so a change here must be made there
        // too.
        AddProjectWithObjects(Node, u"AB5418"_s, u"Working"_s,
                              {u"ABDBVOSK|B1"_s, u"ABDBVOSK|B2"_s, u"ABDBVOSK|B3"_s, u"ABDBVOSK|B4"_s});
        AddProjectWithObjects(Other, u"TK5418"_s, u"Archive"_s, {u"ABDBVOSK|Kept"_s});
    });
    const TGKCoordinates on = At(50, 35, 8, 40);
    // Ten minutes further east is sheet 5419, so a borehole placed here does not fit the working
    // project AB5418, whose identifier names sheet 5418.
    const TGKCoordinates off = At(50, 35, 8, 50);
    const struct {
        qint32 LocID;
        const char* Dvidnr;
        const char* Arnum;
        bool OnSheet;
    } rows[] = {{1, "D1", "11", true}, {2, "D2", "", true}, {3, "D3", "13", false}, {4, "D4", "14", true}};
    for (const auto& r : rows) {
        SetField(u"NodeDB"_s, u"VOSKSTM"_s, u"AB5418"_s, r.LocID, u"DVIDNR"_s, QString::fromLatin1(r.Dvidnr));
        SetField(u"NodeDB"_s, u"VOSKSTM"_s, u"AB5418"_s, r.LocID, u"ARNUM"_s, QString::fromLatin1(r.Arnum));
        SetPoint(u"NodeDB"_s, u"VOSKSTM"_s, u"AB5418"_s, r.LocID, r.OnSheet ? on : off);
    }
    // "Kept" is location 1 of the archive project. Its number 14 is the one B4 brings along, which
    // produces the duplicate.
    SetField(u"OtherDB"_s, u"VOSKSTM"_s, u"TK5418"_s, 1, u"ARNUM"_s, u"14"_s);
    SetSpecialFunctions(u"NetworkVOSK=1"_s);
    // The user may run the archive move (rights id 16).
    TKolvexUserRight right;
    right.RightType = 9;
    right.Value = u"16"_s;
    // The right is given in the database the boreholes leave, and before the query is selected, so
    // that it is in place when the method list is read.
    OpenDatabaseNode(u"NodeDB"_s)->GetPPJO_Database()->UserRights().AppendRight(right);
    TKOM_Elementar* all = AllObjectsOf(u"NodeDB"_s, u"AB5418"_s);
    ASSERT_NE(all, nullptr);
    Select(all);
    ASSERT_TRUE(MethodCaptions().contains(MessageText(9119)));
    TModalDialogDriver driver(3000);
    QString title;
    QStringList lines;
    // The actions are queued before the command starts, because a modal dialog holds up
    // StartFromList until it is closed. They are given in the order in which the dialogs appear:
    // first the command's form, then the protocol.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TMeth_VOSK_MoveToArchive*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(record.Title, MessageText(9119));
        EXPECT_TRUE(form->DBList->findItems(u"NodeDB"_s, Qt::MatchExactly).isEmpty()) << "its own database";
        // No archive database has been chosen yet, so OK must still be disabled. The same button
        // is checked again after the choice.
        EXPECT_FALSE(form->ButtonOK->isEnabled());
        const QList<QListWidgetItem*> archive = form->DBList->findItems(u"OtherDB"_s, Qt::MatchExactly);
        ASSERT_EQ(archive.size(), 1);
        form->DBList->setCurrentItem(archive.first());
        // The entry is made current and also clicked in its centre, as a user would do it. The
        // click goes to the viewport, since that is the widget of a list which receives mouse
        // events and whose coordinates visualItemRect uses.
        QTest::mouseClick(form->DBList->viewport(), Qt::LeftButton, {},
                          form->DBList->visualItemRect(archive.first()).center());
        ASSERT_TRUE(form->ButtonOK->isEnabled());
        // The click is put off until this action has returned, because OK starts the move and
        // leads to the next modal dialog. The pointer is captured by value, as the local variable
        // no longer exists by then.
        RunLater(form, [form] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
    });
    driver.Expect(ReadProtocol(title, lines));
    ASSERT_TRUE(StartFromList(MessageText(9119)));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(title, MessageText(9119));
    // Guards the access to the first line below. A protocol that is too short ends the test here
    // instead of failing inside at().
    ASSERT_GE(lines.size(), 3);
    // What follows "am" changes from run to run, so only the beginning of this line is compared.
    // The remaining lines are compared exactly.
    EXPECT_TRUE(lines.at(0).startsWith(u"Übernahme in den Archivbestand am "_s)) << lines.at(0).toStdString();
    const QString database = u"Ausgewählte Archivdatenbank: OtherDB"_s;
    const QString moved = u"Übertragung erfolgreich."_s;
    const QString noNumber = u"Die Bohrung enthält keine Archivnummer!"_s;
    const QString offSheet = u"Die Koordinaten der Bohrung liegen nicht auf der TK25 des aktuellen Projektes!"_s;
    const QString twice = u"Die Archivnummer 14 ist im Zielprojekt mit der Kennung TK5418 bereits vorhanden!"_s;
    // After the two lines for the database, each borehole takes three: its DVIDNR with its name,
    // the result, and the rule below the result. Four boreholes make twelve lines, so fourteen are
    // compared here. A refused borehole does not stop the ones after it.
    EXPECT_EQ(lines.mid(1), (QStringList{database, Underline(database), u"DVIDNR: D1  (B1)"_s, moved,
                                         Underline(moved), u"DVIDNR: D2  (B2)"_s, noNumber, Underline(noNumber),
                                         u"DVIDNR: D3  (B3)"_s, offSheet, Underline(offSheet), u"DVIDNR: D4  (B4)"_s,
                                         twice, Underline(twice)}));
    // The moved borehole is gone from the working project, and those that stay keep their location
    // numbers: B2 is still 2 although 1 is now free.
    EXPECT_EQ(Objects(u"NodeDB"_s, u"AB5418"_s),
              (QStringList{u"2|ABDBVOSK|B2"_s, u"3|ABDBVOSK|B3"_s, u"4|ABDBVOSK|B4"_s}));
    // In the archive B1 gets the next number behind "Kept", so its location changes from 1 to 2.
    // The following query reads its fields under this new number.
    EXPECT_EQ(Objects(u"OtherDB"_s, u"TK5418"_s), (QStringList{u"1|ABDBVOSK|Kept"_s, u"2|ABDBVOSK|B1"_s}));
    EXPECT_EQ(ExchangeCommandsTest::Rows(u"OtherDB"_s, u"SELECT DVIDNR, ARNUM FROM "_s +
                                                           Table(u"OtherDB"_s, u"LOC_VOSKSTM"_s) +
                                                           u" WHERE LOCID = 2"_s),
              QStringList{u"D1|11"_s});
}

class PRADImportTest : public CustomerMovesTest {
protected:
    QString DatabaseLines(const QString& Name) const override
    {
        // The line is added for the receiving database alone. OtherDB, the source of the wells,
        // gets no extra line.
        return Name == u"NodeDB"_s ? u"LocCreateProc=PRAD\r\n"_s : QString();
    }
};

// The wells differ so that each meets another outcome. W1 is moved, W2 already has a GA_IDENT, W3
// has no sheet, W4 has a sheet text that does not match, W5 lies on a sheet without a project, and
// M6 is of another object type.
TEST_F(PRADImportTest, WellsOnTheirSheetMoveAndTheOthersStayWithALine)
{
    AddType(u"PRADSTV2"_s, u"PRA2STAM"_s, {u"GA_IDENT|C|10"_s, u"TK25|C|5"_s});
    AddConversionTypes();
    Prepare([this](TPJO_Database& Node, TPJO_Database& Other, TPJO_Database&) {
        // The sheet project starts empty, so the one well that is moved must arrive there as
        // location 1.
        AddProjectWithObjects(Node, u"MB5418"_s, u"Sheet 5418"_s, {});
        AddProjectWithObjects(Other, u"W00001"_s, u"Wells"_s,
                              {u"PRADSTV2|W1"_s, u"PRADSTV2|W2"_s, u"PRADSTV2|W3"_s, u"PRADSTV2|W4"_s,
                               u"PRADSTV2|W5"_s, u"BWSTDLOC|M6"_s});
    });
    const TGKCoordinates on = At(50, 35, 8, 40);
    const TGKCoordinates east = At(50, 35, 8, 50);
    // W4 has the same coordinates as W1, but its sheet text ends in a blank, and "5418 " is
    // expected not to count as 5418. W5 is consistent in itself, with sheet 5419 and a point on
    // 5419, but NodeDB has no project MB5419.
    const struct {
        qint32 LocID;
        const char* Ident;
        const char* Sheet;
        bool East;
    } rows[] = {{1, "", "5418", false}, {2, "G7", "5418", false}, {3, "", "", false}, {4, "", "5418 ", false},
                {5, "", "5419", true}};
    for (const auto& r : rows) {
        SetField(u"OtherDB"_s, u"PRA2STAM"_s, u"W00001"_s, r.LocID, u"GA_IDENT"_s, QString::fromLatin1(r.Ident));
        SetField(u"OtherDB"_s, u"PRA2STAM"_s, u"W00001"_s, r.LocID, u"TK25"_s, QString::fromLatin1(r.Sheet));
        SetPoint(u"OtherDB"_s, u"PRA2STAM"_s, u"W00001"_s, r.LocID, r.East ? east : on);
    }
    SetSpecialFunctions(u"NetworkDOSVB=1"_s);
    // The command classes are rebuilt after the special function has been set, and waiting events
    // are processed, before the node is selected and its method list is used.
    Window->Init_RebuildMethodClasses();
    ProcessEvents();
    // The source project is opened in the tree.
    ASSERT_NE(ProjectOf(u"OtherDB"_s, u"W00001"_s), nullptr);
    TKOMDB_Database* node = OpenDatabaseNode(u"NodeDB"_s);
    ASSERT_NE(node, nullptr);
    // The command starts from the database that receives the wells. The source project is picked
    // in the dialog, which offers the project of the other database opened above.
    Select(node);
    TModalDialogDriver driver(3000);
    QString title;
    QStringList lines;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TPRAD_ImpExt*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(record.Title, MessageText(9016));
        const QList<QListWidgetItem*> wells = form->PrjList->findItems(u"W00001  Wells"_s, Qt::MatchExactly);
        ASSERT_EQ(wells.size(), 1);
        EXPECT_FALSE(form->ButtonOK->isEnabled());
        form->PrjList->setCurrentItem(wells.first());
        // Making the entry current is enough to enable OK here; no mouse click on the list is
        // needed.
        ASSERT_TRUE(form->ButtonOK->isEnabled());
        RunLater(form, [form] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
    });
    driver.Expect(ReadProtocol(title, lines));
    ASSERT_TRUE(StartFromList(MessageText(9016))) << MethodCaptions().join(u',').toStdString();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(title, MessageText(9016));
    const QString head = u"Import von \"[W00001] Wells\":"_s;
    // The count covers the whole project, including M6, which cannot be imported. In the single
    // lines the location number is filled up to four digits, so location 1 reads [0001]. For W5
    // the protocol names the project computed from the coordinates, MB5419.
    EXPECT_EQ(lines, (QStringList{head, Underline(head), u"Das Projekt enthält 6 Lokation(en)."_s,
                                  u"Einzelaufstellung:"_s, Underline(u"Einzelaufstellung:"_s),
                                  u"W1 [0001][PRADSTV2]: wurde importiert nach: MB5418"_s,
                                  u"W2 [0002][PRADSTV2]: Bohrung hat bereits GA_IDENT: G7"_s,
                                  u"W3 [0003][PRADSTV2]: TK25 ist nicht ausgefüllt."_s,
                                  u"W4 [0004][PRADSTV2]: Koordinaten liegen nicht auf der eingegebenen TK25."_s,
                                  u"W5 [0005][PRADSTV2]: Koordinaten eventuell fehlerhaft, berechnete PRJID=MB5419"_s,
                                  u"M6 [0006][BWSTDLOC]: Aufschlusstyp ist nicht PRAD2 oder PRAD1"_s}));
    EXPECT_EQ(Objects(u"NodeDB"_s, u"MB5418"_s), QStringList{u"1|PRADSTV2|W1"_s});
    // One of six objects was moved, so five remain, and the next line makes sure that the missing
    // one is W1.
    EXPECT_EQ(Objects(u"OtherDB"_s, u"W00001"_s).size(), 5);
    EXPECT_FALSE(Objects(u"OtherDB"_s, u"W00001"_s).contains(u"1|PRADSTV2|W1"_s));
}

// The SEP3 conversion on a query of NodeDB's project P00005 with two PMVNHA boreholes; the
// conversion file is written by the tests.
class CustomerSEP3ConversionTest : public CustomerMovesTest {
protected:
    void SetUp() override
    {
        CustomerMovesTest::SetUp();
        // A fatal assertion in the base class only leaves the base SetUp, so the failure has to be
        // asked for here before anything is built on it.
        if (HasFatalFailure())
            return;
        AddConversionTypes();
        // The class registry may have been filled earlier in the same process, so the conversion
        // classes are registered only if the configuration class is not found.
        if (!GetKolvexClass(ObjectConvertConfigClassID))
            RegisterLayersConvertClasses();
        // The folder must exist before a test writes the configuration. The file itself is not
        // created here, because one test needs it to be missing.
        QDir().mkpath(QFileInfo(TKClass_ObjectConvertConfig::StandardFileName()).absolutePath());
        Prepare([this](TPJO_Database& Node, TPJO_Database&, TPJO_Database&) {
            AddProjectWithObjects(Node, u"P00005"_s, u"Grask"_s, {u"PMVNHA|N1"_s, u"PMVNHA|N2"_s});
        });
        SetSpecialFunctions(u"NetworkDULP=1"_s);
        Window->Init_RebuildMethodClasses();
        ProcessEvents();
    }
    void TearDown() override
    {
        // A configuration left behind would change the next test, one of which requires that there
        // is none. Removing a file that does not exist merely returns false.
        QFile::remove(TKClass_ObjectConvertConfig::StandardFileName());
        CustomerMovesTest::TearDown();
    }
    // The configuration with one conversion of the object types given.
    static void WriteConfiguration(const QString& ObjectTypes)
    {
        TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
        // The conversion belongs to the list of the configuration, so it is filled in through the
        // returned pointer before the configuration is saved.
        TKClass_ObjectConversion* conversion = config->GetConversions()->AddConversion();
        conversion->SetName(u"Customer"_s);
        conversion->SetObjectTypes(ObjectTypes);
        config->SaveStandard();
    }
    bool StartOnTheQuery()
    {
        // The result is a bool because the fatal assertions of GoogleTest can only be used in
        // functions returning void. False means that the query was not found or the command did
        // not start, and the caller asserts on it.
        TKOM_Elementar* all = AllObjectsOf(u"NodeDB"_s, u"P00005"_s);
        if (!all)
            return false;
        Select(all);
        return StartFromList(MessageText(6017));
    }
};

// Two dialogs follow each other: a question with an unchecked box, confirmed as it stands, and
// then the conversion form. Since there is no configuration, the form opens but can only be
// cancelled.
TEST_F(CustomerSEP3ConversionTest, WithoutTheConfigurationOKStaysDisabled)
{
    ASSERT_FALSE(QFileInfo::exists(TKClass_ObjectConvertConfig::StandardFileName()));
    TModalDialogDriver driver(3000);
    QString offered;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* question = qobject_cast<TDlgCbxLink*>(dialog);
        ASSERT_NE(question, nullptr);
        offered = record.Title;
        EXPECT_FALSE(question->CBx->isChecked());
        QTest::mouseClick(question->ButtonOK, Qt::LeftButton);
    });
    bool disabled = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMeth_GRASK_Sep3Convert*>(dialog);
        ASSERT_NE(form, nullptr);
        // The state of the button is stored while the form is open, since the assertion follows
        // after the dialog has ended.
        disabled = !form->ButtonOK->isEnabled();
        RunLater(form, [form] { QTest::mouseClick(form->ButtonCancel, Qt::LeftButton); });
    });
    ASSERT_TRUE(StartOnTheQuery());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(offered, MessageText(6090));
    EXPECT_TRUE(disabled);
}

// The configuration exists but covers BWSTDLOC, while the boreholes of the query are of type
// PMVNHA. The command still counts as started, yet it ends in one exception naming the type it
// found no conversion for.
TEST_F(CustomerSEP3ConversionTest, AConfigurationWithoutTheDefinitionIsRefusedWithItsMessage)
{
    WriteConfiguration(u"BWSTDLOC"_s);
    TModalDialogDriver driver(3000);
    ASSERT_TRUE(StartOnTheQuery());
    EXPECT_TRUE(driver.Records().isEmpty()) << "the command does not open";
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_EQ(Exceptions.first(), MessageText(6097).replace(u"%s"_s, u"PMVNHA"_s));
    // The expected exception is taken out of the list once it has been checked.
    Exceptions.clear();
}

TEST_F(CustomerSEP3ConversionTest, EachBoreholeOfTheQueryIsConvertedAndTheProtocolShown)
{
    WriteConfiguration(u"PMVNHA"_s);
    TModalDialogDriver driver(3000);
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TMeth_GRASK_Sep3Convert*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(record.Title, MessageText(6017));
        ASSERT_TRUE(form->ButtonOK->isEnabled());
        RunLater(form, [form] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
    });
    QString title;
    QStringList lines;
    driver.Expect(ReadProtocol(title, lines));
    ASSERT_TRUE(StartOnTheQuery());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(title, MessageText(6017));
    // The heading and its rule are the whole protocol, so neither borehole added a line of its
    // own.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).startsWith(u"Konvertierung der Schichten am "_s)) << lines.at(0).toStdString();
    EXPECT_EQ(lines.at(1), Underline(lines.at(0)));
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(u'\n').toStdString();
    // Both boreholes keep their location number, type and name, so the conversion leaves the
    // project's list of objects as it was.
    EXPECT_EQ(Objects(u"NodeDB"_s, u"P00005"_s), (QStringList{u"1|PMVNHA|N1"_s, u"2|PMVNHA|N2"_s}));
}

TEST_F(CustomerSEP3ConversionTest, TheGroundWaterCodesOfTheAdditiveDictionaryGetTheirKindAndGraphic)
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    ASSERT_NE(registration, nullptr);
    // Without the loaded dictionary nothing happens.
    registration->UnLoadDictionary(u"PMVZUSA"_s);
    // The dictionary was unloaded just before, so this call finds none. It must return without
    // loading or creating one, which the next line checks.
    TMeth_GRASK_Sep3Convert::AdjustAdditiveDictionary();
    EXPECT_EQ(registration->FindLoadedDictionary(u"PMVZUSA"_s), nullptr);
    // Each line holds a code and its text, separated by a tab. "gwx" begins like the others but is
    // not one of the codes to be adjusted, so it shows that the prefix alone is not enough.
    const QStringList lines{u"gw\tGrundwasser"_s, u"gwf\tfrei"_s, u"gwfs\tgespannt"_s, u"gwr\truhend"_s,
                            u"gwx\tanders"_s};
    registration->CreateInMemDic(u"PMVZUSA"_s, u"Zusatz"_s, &lines, 1);
    TMeth_GRASK_Sep3Convert::AdjustAdditiveDictionary();
    const TKClass_Dictionary* dictionary = registration->FindLoadedDictionary(u"PMVZUSA"_s);
    ASSERT_NE(dictionary, nullptr);
    const struct {
        const char* Code;
        quint8 Kind;
        quint16 Graphic;
    } expected[] = {{"gw", 2, 1}, {"gwf", 2, 2}, {"gwfs", 2, 3}, {"gwr", 2, 4}, {"gwx", 0, 0}};
    for (const auto& e : expected) {
        const TKClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(QString::fromLatin1(e.Code), false);
        ASSERT_NE(code, nullptr) << e.Code;
        EXPECT_EQ(code->SymbolLogGroup(), e.Kind) << e.Code;
        const TKClass_DictionaryCodeDef* definition = code->GetCodeDefs()->DefaultCodeDef();
        // A missing definition or a missing graphic counts as 0 here. The 0 expected for "gwx"
        // therefore covers both a code without a graphic and a graphic of type 0.
        EXPECT_EQ(definition && definition->GetGraphic() ? definition->GetGraphic()->GraphicType() : 0, e.Graphic)
            << e.Code;
    }
    // The registration is shared with other tests, so the dictionary made here is unloaded again
    // at the end.
    registration->UnLoadDictionary(u"PMVZUSA"_s);
}

} // namespace
} // namespace CustomerMoves_test
