// The archive update commands on the main window: the mode table, the key search with the key
// bound as a value, the per-object lines of the protocol, and the automaker's import of objects
// missing in the archive into a chosen project.

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/TDlgSelectProject.h"
#include "exchange/commands/TMeth_GRASK_ImportExtData.h"
#include "exchange/commands/TMeth_QZ_ImportToArchive.h"
#include "exchange/commands/TMeth_VOSK_ImportExtData.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/AddObjects_fixture.h"
#include "ui/forms/KolvexProtokoll.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace ArchiveUpdate_test {
namespace {

// Works on static functions alone, so it needs neither the main window nor a database. Switches
// become a mode, and the mode gives the key field, the master table and the kind of the key.
TEST(ArchiveUpdateModes, TheLastSwitchOnDecidesTheKeyAndTheMasterTable)
{
    const struct {
        // Rows with one switch fix each mode; the last two fix the precedence. DULP with VRIM
        // gives midVRIM, and all four together give midDOSV, so a later switch wins over an
        // earlier one.
        bool DULP, VRIM, FESK, DOSVB;
        TModeImport Mode;
        const char* Key;
        const char* Table;
        // False for SHORTNAME alone. VRIM and FESK share LOC_S3STAMM but differ in key and in this
        // flag, so the table does not tell the mode.
        bool Numeric;
    } cases[] = {
        {true, false, false, false, midGRASK, "T_ID", "LOC_PMVTITBA", true},
        {false, true, false, false, midVRIM, "SHORTNAME", "LOC_S3STAMM", false},
        {false, false, true, false, midFESK, "ARNUM", "LOC_S3STAMM", true},
        {false, false, false, true, midDOSV, "GA_IDENT", "LOC_PRA2STAM", true},
        {true, true, false, false, midVRIM, "SHORTNAME", "LOC_S3STAMM", false},
        {true, true, true, true, midDOSV, "GA_IDENT", "LOC_PRA2STAM", true},
    };
    for (const auto& c : cases) {
        const TModeImport mode = TMeth_GRASK_ImportExtData::ModeOfSwitches(c.DULP, c.VRIM, c.FESK, c.DOSVB);
        EXPECT_EQ(mode, c.Mode);
        // The key is asked for with the mode just returned, not with the expected one, so both
        // steps are tested as the chain they form.
        const TMeth_GRASK_ImportExtData::TModeKey key = TMeth_GRASK_ImportExtData::KeyOfMode(mode);
        EXPECT_EQ(key.KeyField, QString::fromLatin1(c.Key));
        EXPECT_EQ(key.MasterTable, QString::fromLatin1(c.Table));
        EXPECT_EQ(key.Numeric, c.Numeric);
    }
    // A new layer-description version after n title rows; "SV0" + (n + 1) also beyond nine.
    EXPECT_EQ(TMeth_GRASK_ImportExtData::VersionName(0), u"ERST"_s);
    EXPECT_EQ(TMeth_GRASK_ImportExtData::VersionName(2), u"SV03"_s);
    // The zero belongs to the prefix and is no padding: 9 + 1 = 10 gives the five characters
    // SV010, not SV10.
    EXPECT_EQ(TMeth_GRASK_ImportExtData::VersionName(9), u"SV010"_s);
    // The automaker's object types and document options.
    for (const auto& [type, taken] : {std::pair{"abdbsep3", true}, std::pair{"MPKOLVEX", true},
                                      std::pair{"MPGOFWAS", true}, std::pair{"BWSTDLOC", false}})
        EXPECT_EQ(TMeth_QZ_ImportToArchive::TakenObjectType(QString::fromLatin1(type)), taken) << type;
    // The results add up as bits: 1 with both flags off, 2 more for the first flag, 4 more for the
    // second, so 1 + 2 + 4 = 7.
    EXPECT_EQ(TMeth_QZ_ImportToArchive::DocumentCopyOptions(false, false), 1);
    EXPECT_EQ(TMeth_QZ_ImportToArchive::DocumentCopyOptions(true, false), 3);
    EXPECT_EQ(TMeth_QZ_ImportToArchive::DocumentCopyOptions(true, true), 7);
    EXPECT_EQ(TMeth_VOSK_ImportExtData::MasterTable(true), u"LOC_VOSKSTM"_s);
    EXPECT_EQ(TMeth_VOSK_ImportExtData::CopiedTables(false), (QStringList{u"LXVNST"_s, u"LXVNSD"_s, u"LXVNVHW"_s}));
}

// NodeDB's working project P00007 and OtherDB's archive project A00001 hold objects of the
// archive type ABDBVOSK (general data VOSKSTM with DVIDNR) and of the automaker's type
// MPKOLVEX (general data MPSTAMM with KOLVEXGUID); OtherDB also has the empty project A00002.
class ArchiveUpdateTest : public AddObjectsTest {
protected:
    // Builds an object type with one main table of seven common fields plus the given ones. A
    // field is written "NAME|type|length|decimals", as in "XCOORD|N|12|2", and the decimals may be
    // left out. A failed assertion leaves only this function; the caller goes on.
    static void AddType(const QString& Type, const QString& Table, const QStringList& Fields)
    {
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        // A type that is already defined stays as it is, so Fields counts only for the call that
        // creates the type.
        if (definitions->FindObjectType(Type))
            return;
        TKClass_TableStructure* head =
            AddTable(*definitions, Table, 1, 1u << TKClass_TableDescription::OptMainTab, QString());
        TKClass_FieldDefs* fields = head->FieldDefs();
        // The first four are the name fields that AddProjectWithObjects fills for each object, so
        // the table must have them.
        QStringList all{u"SHORTNAME|C|15"_s, u"LONGNAME|C|160"_s, u"ANAME|C|80"_s, u"AKBEZ|C|15"_s,
                        u"XCOORD|N|12|2"_s, u"YCOORD|N|12|2"_s, u"REMARK|C|40"_s};
        all += Fields;
        for (const QString& field : all) {
            const QStringList parts = field.split(u'|');
            // value(3) yields an empty string, and so 0 decimals, where the part is missing as in
            // "DVIDNR|N|10"; at(3) would be out of range there. Count() + 1 places the field
            // behind those already added.
            fields->AddField(parts.at(0), parts.at(1), quint8(parts.at(2).toInt()), quint8(parts.value(3).toInt()),
                             quint16(fields->Count() + 1), 0, parts.at(0));
        }
        ::AddType(*definitions, Type, {Table}, 1u << TKClass_ObjectType::OptCanCreate);
        // Runs last, when the table, its fields and the type that refers to the table are all in
        // the definitions.
        definitions->CheckObjectTypeStructures();
    }
    // Both lists hold "TYPE|name" entries. The objects are numbered from 1, so an entry's place in
    // its list is the LocID the tests use later. The types have to be defined before Prepare,
    // because the projects made in it contain objects of them.
    void PrepareArchive(const QStringList& Working, const QStringList& Archived)
    {
        AddType(u"ABDBVOSK"_s, u"VOSKSTM"_s, {u"DVIDNR|N|10"_s, u"ARNUM|C|10"_s});
        AddType(u"MPKOLVEX"_s, u"MPSTAMM"_s, {u"KOLVEXGUID|C|40"_s});
        // The dictionaries the archive object type needs beyond its fields.
        for (const QString& descriptor : {u"BL55817"_s, u"BL55897"_s}) {
            // Registering alone makes no file, so an empty dictionary is also saved in the system
            // folder under the descriptor's name.
            SystemDictionaryRegistration()->AddRegistrationItem(descriptor, descriptor, false, 0, 0, QString());
            TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
            dictionary->PrepareEmptyDictionary(descriptor, descriptor, QString(), 0, 0);
            dictionary->SaveKolvexClassToFile(DictionarySystemFolder() + descriptor + u".KSD"_s);
        }
        Prepare([&](TPJO_Database& Node, TPJO_Database& Other, TPJO_Database&) {
            AddProjectWithObjects(Node, u"P00007"_s, u"Working"_s, Working);
            AddProjectWithObjects(Other, u"A00001"_s, u"Archive"_s, Archived);
            AddProjectWithObjects(Other, u"A00002"_s, u"Archive two"_s, {});
        });
    }
    // As long as the line, but 50 characters at most: "Übernahme erfolgreich." gets 22
    // underscores, a message of more than 50 characters gets 50.
    static QString Underline(const QString& Line) { return QString(std::min<qsizetype>(Line.size(), 50), u'_'); }
    // Lines is held by reference and filled only when the dialog appears, so it must outlive the
    // driver's run.
    static TModalDialogDriver::TAction ReadProtocol(QStringList& Lines)
    {
        return [&Lines](QWidget* dialog, const TModalDialogRecord&) {
            auto* protocol = qobject_cast<TDlgShowProtokoll*>(dialog);
            ASSERT_NE(protocol, nullptr);
            // Blank lines are dropped, so expected lists name only lines with text. The text is
            // taken before OK is clicked, as the dialog may be gone afterwards.
            Lines = protocol->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
            QTest::mouseClick(protocol->ButtonOK, Qt::LeftButton);
        };
    }
    // The command's dialog with OtherDB chosen and OK clicked; Options set before.
    static TModalDialogDriver::TAction ChooseArchive(const std::function<void(TKolvexArchiveUpdateForm&)>& Options = {})
    {
        // Options is captured by value: the action runs long after the call that passed a
        // temporary function has ended.
        return [Options](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TKolvexArchiveUpdateForm*>(dialog);
            ASSERT_NE(form, nullptr);
            // The database holding the selected objects must not be offered as its own archive.
            EXPECT_TRUE(form->DBList->findItems(u"NodeDB"_s, Qt::MatchExactly).isEmpty());
            EXPECT_FALSE(form->ButtonOK->isEnabled());
            const QList<QListWidgetItem*> archive = form->DBList->findItems(u"OtherDB"_s, Qt::MatchExactly);
            ASSERT_EQ(archive.size(), 1);
            form->DBList->setCurrentItem(archive.first());
            // setCurrentItem sends no click signal, so a real click on the middle of the row
            // follows, as a user would choose it.
            QTest::mouseClick(form->DBList->viewport(), Qt::LeftButton, {},
                              form->DBList->visualItemRect(archive.first()).center());
            ASSERT_TRUE(form->ButtonOK->isEnabled());
            // The options are set after the database is chosen and before OK, the moment when a
            // user would set them.
            if (Options)
                Options(*form);
            // The click is left to RunLater so that this action can return first; the command goes
            // on to open further dialogs, which take the driver's next answers.
            RunLater(form, [form] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
        };
    }
    // The value of the field of the archive's object.
    QString ArchiveField(const QString& Table, qint32 LocID, const QString& Field, const QString& PrjID = u"A00001"_s)
    {
        // Rows is qualified because the Rows of AddObjectsTest, which takes a form, hides it, and
        // this-> is needed because the parameter Table hides the function. Names cannot be bound
        // in SQL and are joined into the text, while the ids are bound. Without a matching row,
        // value(0) gives an empty string.
        return ExchangeCommandsTest::Rows(u"OtherDB"_s,
                                          u"SELECT "_s + Field + u" FROM "_s + this->Table(u"OtherDB"_s, u"LOC_"_s + Table) +
                                              u" WHERE PRJ_ID = ? AND LOCID = ?"_s,
                                          {PrjID, LocID})
            .value(0);
    }
};

// The four working objects stand for the four outcomes: W1's number 101 fits one archive object,
// W2 has none, W3's 103 fits nothing and W4's 104 fits two. Only W1 may change the archive.
TEST_F(ArchiveUpdateTest, TheArchiveCopyFoundByItsNumberTakesTheEditsAndEveryOtherCaseWritesItsLine)
{
    PrepareArchive({u"ABDBVOSK|W1"_s, u"ABDBVOSK|W2"_s, u"ABDBVOSK|W3"_s, u"ABDBVOSK|W4"_s},
                   {u"ABDBVOSK|A1"_s, u"ABDBVOSK|A2"_s, u"ABDBVOSK|A3"_s});
    const struct {
        const char* Table;
        const char* PrjID;
        qint32 LocID;
        const char* Dvidnr;
        const char* Remark;
    } rows[] = {
        {"VOSKSTM", "P00007", 1, "101", "edited"}, {"VOSKSTM", "P00007", 2, "", "x"},
        {"VOSKSTM", "P00007", 3, "103", "x"},      {"VOSKSTM", "P00007", 4, "104", "x"},
        {"VOSKSTM", "A00001", 1, "101", "old"},    {"VOSKSTM", "A00001", 2, "104", "old"},
        {"VOSKSTM", "A00001", 3, "104", "old"},
    };
    for (const auto& r : rows) {
        // The project id tells the database: ids beginning with A are in OtherDB, the others in
        // NodeDB.
        const QString db = QString::fromLatin1(r.PrjID).startsWith(u'A') ? u"OtherDB"_s : u"NodeDB"_s;
        SetField(db, QString::fromLatin1(r.Table), QString::fromLatin1(r.PrjID), r.LocID, u"DVIDNR"_s,
                 QString::fromLatin1(r.Dvidnr));
        SetField(db, QString::fromLatin1(r.Table), QString::fromLatin1(r.PrjID), r.LocID, u"REMARK"_s,
                 QString::fromLatin1(r.Remark));
    }
    SetSpecialFunctions(u"NetworkVOSK=1"_s);
    TKolvexUserRight right;
    right.RightType = 9;
    right.Value = u"15"_s;
    // The right is added to the open database before the node is selected and the command started,
    // so it is in place when they ask for it.
    OpenDatabaseNode(u"NodeDB"_s)->GetPPJO_Database()->UserRights().AppendRight(right);
    TKOM_Elementar* all = AllObjectsOf(u"NodeDB"_s, u"P00007"_s);
    ASSERT_NE(all, nullptr);
    Select(all);
    TModalDialogDriver driver(3000);
    QStringList lines;
    // Answers are used up in the order the dialogs open: the choice of the archive, then the
    // protocol. Both run inside StartFromList, so lines is filled when that returns.
    driver.Expect(ChooseArchive());
    driver.Expect(ReadProtocol(lines));
    ASSERT_TRUE(StartFromList(MessageText(9114))) << MethodCaptions().join(u',').toStdString();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // Guards at(0) below, which must not be reached with an empty protocol.
    ASSERT_GE(lines.size(), 3);
    // The heading ends in the time of the run, so only its beginning can be compared.
    EXPECT_TRUE(lines.at(0).startsWith(u"Aktualisierung von Stamm- und Schichtdaten am "_s)) << lines.at(0).toStdString();
    const QString database = u"Ausgewählte Archivdatenbank: OtherDB"_s;
    const QString done = u"Übernahme erfolgreich."_s;
    const QString empty = u"Die DVIDNR ist leer!"_s;
    const QString missing = u"Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!"_s;
    const QString twoFound = u"Es wurden 2 Bohrungen mit der angegebenen DVIDNR gefunden!"_s;
    const QString notDone = u"Die Aktualisierung wird daher nicht durchgeführt!"_s;
    // mid(1) leaves out the dated heading. An empty number still leaves its separators, hence
    // three spaces in "DVIDNR:   (W2)". W4 has two message lines, and only the second is
    // underlined.
    EXPECT_EQ(lines.mid(1), (QStringList{database, Underline(database), u"DVIDNR: 101  (W1)"_s, done, Underline(done),
                                         u"DVIDNR:   (W2)"_s, empty, Underline(empty), u"DVIDNR: 103  (W3)"_s, missing,
                                         Underline(missing), u"DVIDNR: 104  (W4)"_s, twoFound, notDone,
                                         Underline(notDone)}));
    EXPECT_EQ(ArchiveField(u"VOSKSTM"_s, 1, u"REMARK"_s), u"edited"_s);
    // The archive object was created as A1, so the name W1 shows that the general data came over
    // and not the remark alone.
    EXPECT_EQ(ArchiveField(u"VOSKSTM"_s, 1, u"LONGNAME"_s), u"W1"_s);
    // Objects 2 and 3 share the number 104. With two candidates neither is written, so both keep
    // their old remark.
    EXPECT_EQ(ArchiveField(u"VOSKSTM"_s, 2, u"REMARK"_s), u"old"_s);
    EXPECT_EQ(ArchiveField(u"VOSKSTM"_s, 3, u"REMARK"_s), u"old"_s);
}

// Five working objects take five paths: Q1 updates its archive copy, Q2 is refused at the project
// question, Q3 is imported into the project chosen, Q4 follows it without a question, and Q5 is of
// a type the command does not take.
TEST_F(ArchiveUpdateTest, TheAutomakersObjectsAreFoundByTheirTextKeyOrImportedIntoTheChosenProject)
{
    // Comes before PrepareArchive, which already creates Q5 of the type BWSTDLOC defined here.
    AddConversionTypes();
    PrepareArchive({u"MPKOLVEX|Q1"_s, u"MPKOLVEX|Q2"_s, u"MPKOLVEX|Q3"_s, u"MPKOLVEX|Q4"_s, u"BWSTDLOC|Q5"_s},
                   {u"MPKOLVEX|Old 1"_s});
    const struct {
        const char* PrjID;
        qint32 LocID;
        // The apostrophe in G'1 would end a quoted SQL literal early, so finding this object shows
        // that the key is bound as a value.
        const char* Guid;
        // Q1 has 100.00 and its archive copy 900.00, so a coordinate copied by mistake would show.
        const char* X;
    } rows[] = {{"P00007", 1, "G'1", "100.00"}, {"P00007", 2, "G2", "200.00"}, {"P00007", 3, "G3", "300.00"},
                {"P00007", 4, "G4", "400.00"},  {"A00001", 1, "G'1", "900.00"}};
    for (const auto& r : rows) {
        const QString db = QString::fromLatin1(r.PrjID).startsWith(u'A') ? u"OtherDB"_s : u"NodeDB"_s;
        SetField(db, u"MPSTAMM"_s, QString::fromLatin1(r.PrjID), r.LocID, u"KOLVEXGUID"_s, QString::fromLatin1(r.Guid));
        SetField(db, u"MPSTAMM"_s, QString::fromLatin1(r.PrjID), r.LocID, u"XCOORD"_s, QString::fromLatin1(r.X));
    }
    SetField(u"NodeDB"_s, u"MPSTAMM"_s, u"P00007"_s, 1, u"REMARK"_s, u"edited"_s);
    SetSpecialFunctions(u"NetworkQZ=1"_s);
    // The method classes are built again after the switch has changed and before the node is
    // selected, so the list can offer the command.
    Window->Init_RebuildMethodClasses();
    ProcessEvents();
    TKOM_Elementar* all = AllObjectsOf(u"NodeDB"_s, u"P00007"_s);
    ASSERT_NE(all, nullptr);
    Select(all);
    TModalDialogDriver driver(3000);
    QStringList lines;
    QList<QString> asked;
    driver.Expect(ChooseArchive([](TKolvexArchiveUpdateForm& Form) {
        // General data without the coordinates: the archive keeps its own.
        auto& form = static_cast<TMeth_QZ_ImportToArchive&>(Form);
        form.CBCoordinates->setChecked(false);
        form.CBMeasurements->setChecked(false);
    }));
    // Q2 is missing: the first project is refused by Cancel; Q3 asks again and takes A00002
    // with the keep box; Q4 goes there without asking.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        asked.append(record.Text);
        auto* choice = qobject_cast<TDlgSelectProject*>(dialog);
        ASSERT_NE(choice, nullptr);
        // A00001 and A00002 from PrepareArchive and the fixture's own Q00001 and Q00002.
        EXPECT_EQ(choice->PrjList->topLevelItemCount(), 4) << "the archive's projects";
        QTest::mouseClick(choice->ButtonOK, Qt::LeftButton);   // nothing selected: stays open
        ASSERT_TRUE(choice->isVisible());
        // Cancel gives up only Q2; the run goes on with Q3, which asks again.
        QTest::mouseClick(choice->ButtonCancel, Qt::LeftButton);
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        asked.append(record.Text);
        auto* choice = qobject_cast<TDlgSelectProject*>(dialog);
        ASSERT_NE(choice, nullptr);
        // The project id is in column 1 of the tree, so the search names that column instead of
        // the default 0.
        const QList<QTreeWidgetItem*> two = choice->PrjList->findItems(u"A00002"_s, Qt::MatchExactly, 1);
        ASSERT_EQ(two.size(), 1);
        choice->PrjList->setCurrentItem(two.first());
        // With the box checked the project also holds for later missing objects. Q4 then opens no
        // third dialog, for which no answer is queued.
        choice->CBKeep->setChecked(true);
        QTest::mouseClick(choice->ButtonOK, Qt::LeftButton);
    });
    driver.Expect(ReadProtocol(lines));
    ASSERT_TRUE(StartFromList(MessageText(9114))) << MethodCaptions().join(u',').toStdString();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(asked.size(), 2);
    ASSERT_GE(lines.size(), 3);
    const QString done = MessageText(9222);
    const QString imported3 = MessageText(9240).replace(u"%s"_s, u"G3"_s);
    const QString imported4 = MessageText(9240).replace(u"%s"_s, u"G4"_s);
    const QString other = MessageText(9311).replace(u"%s"_s, u"BWSTDLOC"_s);
    // mid(3) skips the heading, the database line and its underline. The refused Q2 has its key
    // line only, with neither message nor underline.
    EXPECT_EQ(lines.mid(3), (QStringList{u"KOLVEXGUID: G'1  (Q1)"_s, done, Underline(done), u"KOLVEXGUID: G2  (Q2)"_s,
                                         u"KOLVEXGUID: G3  (Q3)"_s, imported3, Underline(imported3),
                                         u"KOLVEXGUID: G4  (Q4)"_s, imported4, Underline(imported4),
                                         u"KOLVEXGUID:   (Q5)"_s, other, Underline(other)}));
    EXPECT_EQ(ArchiveField(u"MPSTAMM"_s, 1, u"REMARK"_s), u"edited"_s);
    // Compared as numbers, because the database may return 900 or 900.00 as text.
    EXPECT_EQ(ArchiveField(u"MPSTAMM"_s, 1, u"XCOORD"_s).toDouble(), 900.0) << "the archive keeps its coordinates";
    // Q3 and Q4 arrived in the chosen project, while A00001 still has one object: Q1 was updated
    // in place and not added a second time.
    EXPECT_EQ(Objects(u"OtherDB"_s, u"A00002"_s).size(), 2);
    EXPECT_EQ(Objects(u"OtherDB"_s, u"A00001"_s).size(), 1);
}

} // namespace
} // namespace ArchiveUpdate_test
