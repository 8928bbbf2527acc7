// The city's water-level import: text and dBASE readings read without SQL, assigned to the
// measuring points by number, stored as WST readings (kept or replaced), levels completed from
// the reference height and checked against their neighbours in time, with the protocol.

#include "exchange/imports/MulpaWaterLevelFile.h"
#include "exchange/commands/TMeth_MulpaImportWst.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gdal.h>
#include <ogr_api.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMeth_MulpaImportWst_test {
namespace {

// Tests the import in layers: first the line parser on its own, then the command form working
// against a database the fixture builds. The form tests mostly write a file into the test folder,
// hand it to LoadFile, call Import and compare the returned protocol lines with the rows read back
// through Stored. Group order and counts depend on LoadFile, which sorts the readings and drops
// repeats before Import walks them. Line flattens a reading into one string with bars, so a
// failing case shows the whole record at once.
QString Line(const TKWaterLevelReading& R)
{
    return R.Point + u'|' + R.Date + u'|' + R.Time + u'|' + R.Depth + u'|' + R.Level + u'|' + R.Temperature;
}

TEST(WaterLevelLines, EachLineIsAReadingOrSkipped)
{
    struct TCase {
        const char* Line;
        const char* Reading;   // nullptr: skipped and counted; "": passed over as a comment
    };
    // Depth is written in hundredths and temperature in tenths: 1234 becomes 12.34, 85 becomes 8.5
    // and -12 becomes -1.2. A temperature of 0 counts as none, and a word instead of a depth still
    // gives a reading, with the depth empty. The level stays empty in these cases. The rejected
    // lines have too few fields, a letter in the number, a date of 7 digits, day 32, a time of 3
    // digits, and 24:60.
    const TCase cases[] = {
        {"4711 05032013 0830 1234 85", "4711|05.03.2013|08:30|12.34||8.5"},
        {"4711   05032013   0830 1234", "4711|05.03.2013|08:30|12.34||"},
        {"4711 05032013 0830 1200 0", "4711|05.03.2013|08:30|12||"},
        {"4711 05032013 0830 -5 -12", "4711|05.03.2013|08:30|-0.05||-1.2"},
        {"4711 05032013 0830 dry", "4711|05.03.2013|08:30|||"},
        {"# a comment", ""},
        {"", ""},
        {"4711 05032013 0830", nullptr},
        {"47a1 05032013 0830 1234", nullptr},
        {"4711 5032013 0830 1234", nullptr},
        {"4711 32132013 0830 1234", nullptr},
        {"4711 05032013 830 1234", nullptr},
        {"4711 05032013 2460 1234", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        // A fresh result for each case, so that Skipped counts this one line and nothing from the
        // cases before it.
        TKWaterLevelFile file;
        ReadWaterLevelLines({QString::fromLatin1(c.Line)}, file);
        // The null pointer has to be ruled out first, because the next branch reads the first
        // character of the string.
        if (!c.Reading) {
            EXPECT_TRUE(file.Readings.isEmpty());
            EXPECT_EQ(file.Skipped, 1);
        } else if (!*c.Reading) {
            EXPECT_TRUE(file.Readings.isEmpty());
            EXPECT_EQ(file.Skipped, 0);
        } else {
            // Stops the test here when the list is empty, since first() needs an element.
            ASSERT_EQ(file.Readings.size(), 1);
            EXPECT_EQ(Line(file.Readings.first()), QString::fromLatin1(c.Reading));
        }
    }
}

TEST(WaterLevelLines, LinesAreSortedSoAPointsReadingsComeTogetherAndRepeatsCountOnce)
{
    TKWaterLevelFile file;
    // Four lines go in and three readings come out, because the 4712 line occurs twice. The two
    // 4711 lines arrive with the later day first. Both dates lie in January, so sorting by text
    // and sorting by date give the same order.
    ReadWaterLevelLines({u"4712 01012013 0800 500"_s, u"4711 02012013 0800 400"_s, u"4712 01012013 0800 500"_s,
                         u"4711 01012013 0800 410"_s},
                        file);
    QStringList points;
    // as_const keeps the range loop from detaching the shared Qt list.
    for (const TKWaterLevelReading& reading : std::as_const(file.Readings))
        points.append(reading.Point + u' ' + reading.Date);
    EXPECT_EQ(points, (QStringList{u"4711 01.01.2013"_s, u"4711 02.01.2013"_s, u"4712 01.01.2013"_s}));
}

// A lone dBASE table written through OGR with typed columns.
void WriteDBase(const QString& FileName, bool WithLevel)
{
    // The drivers have to be registered before one can be looked up by name.
    GDALAllRegister();
    GDALDriverH driver = GDALGetDriverByName("ESRI Shapefile");
    ASSERT_NE(driver, nullptr);
    // No raster size, no bands and an unknown pixel type: this is how GDAL is asked for a dataset
    // that holds only vector layers.
    GDALDatasetH dataset = GDALCreate(driver, QFile::encodeName(FileName).constData(), 0, 0, 0, GDT_Unknown, nullptr);
    ASSERT_NE(dataset, nullptr);
    // With wkbNone the layer has no geometry, so the Shapefile driver writes just the .dbf table.
    OGRLayerH layer = GDALDatasetCreateLayer(dataset, "readings", nullptr, wkbNone, nullptr);
    ASSERT_NE(layer, nullptr);
    struct TField {
        const char* Name;
        OGRFieldType Type;
    };
    // The order here fixes the field indexes 0 to 4 used when the rows are filled. MNN comes last,
    // so leaving it out does not shift the others.
    QList<TField> fields{{"MUL", OFTInteger}, {"DATUM", OFTDate}, {"ZEIT", OFTString}, {"ABSTICH", OFTInteger}};
    if (WithLevel)
        fields.append({"MNN", OFTInteger});
    for (const TField& field : fields) {
        // The layer copies the definition, so the one created here is destroyed again by the
        // caller.
        OGRFieldDefnH definition = OGR_Fld_Create(field.Name, field.Type);
        ASSERT_EQ(OGR_L_CreateField(layer, definition, TRUE), OGRERR_NONE);
        OGR_Fld_Destroy(definition);
    }
    struct TRow {
        int Point, Year, Month, Day;
        const char* Time;
        int Depth, Level;
    };
    // The rows are out of order on purpose: 4712 comes first, and 4711 has the 6th before the 5th,
    // so the reader has something to sort. One row has an empty time. Depth and level add up to
    // 10000 in each row, for example 1234 + 8766.
    for (const TRow& row : {TRow{4712, 2013, 3, 5, "0830", 1234, 8766}, TRow{4711, 2013, 3, 6, "", 1000, 9000},
                            TRow{4711, 2013, 3, 5, "1200", 1010, 8990}}) {
        OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
        OGR_F_SetFieldInteger(feature, 0, row.Point);
        // The date column is typed, so it takes year, month and day as numbers, while the time of
        // day goes into a text column of its own.
        OGR_F_SetFieldDateTime(feature, 1, row.Year, row.Month, row.Day, 0, 0, 0, 0);
        OGR_F_SetFieldString(feature, 2, row.Time);
        OGR_F_SetFieldInteger(feature, 3, row.Depth);
        if (WithLevel)
            OGR_F_SetFieldInteger(feature, 4, row.Level);
        ASSERT_EQ(OGR_L_CreateFeature(layer, feature), OGRERR_NONE);
        OGR_F_Destroy(feature);
    }
    // Closing writes out what is still buffered; a reader that opens the file earlier could find
    // the table incomplete.
    GDALClose(dataset);
}

// Adds a third database, geotest, to those of the base fixture and fills it with just enough
// metadata for one data type, WST, plus two measuring points. Every test starts from this state
// and makes its own form through Form().
class MulpaImportTest : public ExchangeCommandsTest {
protected:
    QString DatabaseSections() const override
    {
        QString text = ExchangeCommandsTest::DatabaseSections();
        // The new entry is hung onto the DB2 line, so this works only while the base text contains
        // exactly that line. The section that belongs to it is appended at the end.
        text.replace(u"DB2=OtherDB\r\n"_s, u"DB2=OtherDB\r\nDB3=geotest\r\n"_s);
        return text + u"[geotest]\r\nADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source="_s +
               DatabaseFile(u"geotest"_s) + u"\r\n"_s;
    }
    // The order matters: the switches are read, the node is opened, the metadata rows are
    // inserted, and only then are the system data loaded and the tables of the type created from
    // them.
    void SetUp() override
    {
        ExchangeCommandsTest::SetUp();
        // A fatal failure in the base SetUp returns from that method only, so it has to be asked
        // for here before the window and databases are used.
        if (HasFatalFailure())
            return;
        SetSwitches(u"NetworkMulpa=1\r\n"_s);
        Node = OpenDatabaseNode(u"geotest"_s);
        ASSERT_NE(Node, nullptr);
        Db = Node->GetPPJO_Database();
        // Turns a plain system table name into the name it has in this database.
        const auto sys = [&](const char* Table) { return Db->KDO_GetPrjTabName(QString::fromLatin1(Table)); };
        Db->ExecuteSQL(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('GWM', 'Wells', 0)"_s.arg(sys("SYS_INVTYPES")));
        Db->ExecuteSQL(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('GWM', 'WST')"_s.arg(sys("SYS_INVTABS")));
        Db->ExecuteSQL(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('WST', 'Water levels', 0)"_s.arg(
            sys("SYS_DATTYPES")));
        // The field group G01 has to match the group written with each field below, which ties the
        // fields to it.
        Db->ExecuteSQL(u"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
                       "('WST', 'G01', 'Levels', 1, 0, 'WSTTAB01')"_s.arg(sys("SYS_STFGRP")));
        // The running number gives each field both its position and its description key: WASSPROK
        // is field 1 with key WST00001, GEPRUEFT field 4 with key WST00004.
        int count = 0;
        for (const auto& [name, type, len, dec] : {std::tuple{"WASSPROK", "N", 10, 2}, std::tuple{"WASSPNHN", "N", 10, 2},
                                                   std::tuple{"TW", "N", 6, 1}, std::tuple{"GEPRUEFT", "C", 1, 0}}) {
            ++count;
            // The name fills %3, which occurs twice, as the field name and as its long name. All
            // values go through one arg call, so a percent sign inside a value is not taken for a
            // place marker.
            Db->ExecuteSQL(u"INSERT INTO %1 (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, "
                           "FIELD_OPT, FIELD_LONG, FIELD_GRP) VALUES ('WST%2', '%3', '%4', %5, %6, %7, 0, '%3', 'G01')"_s
                               .arg(sys("SYS_MESSTRS"), QString::number(count).rightJustified(5, u'0'),
                                    QLatin1String(name), QLatin1String(type), QString::number(len),
                                    QString::number(dec), QString::number(count)));
        }
        // Reads the rows just inserted; the type can be found only after this.
        Db->MEASUREMENTS_LoadSystemData();
        Type = Db->DatabaseINV().DATATYPE_ROOT_FindDataType(u"WST"_s);
        ASSERT_NE(Type, nullptr);
        // Creates the tables that Store writes to and Stored reads from.
        Db->MEASUREMENTS_CreateDataTypeTables(*Type);
        // The customer's point table: 4711 checked with 0.1 m a day, 4712 not checked.
        Db->ExecuteSQL(u"CREATE TABLE KOLVEX_LOC_S3ASBFI (INVHYAS INTEGER, INVID VARCHAR(20), INVTOLER NUMERIC, "
                       "INVMBEG NUMERIC)"_s);
        // The last two values are the tolerance and the reference height. A depth of 0.4 at this
        // point therefore gives a level of 100 - 0.4 = 99.6.
        Db->ExecuteSQL(u"INSERT INTO KOLVEX_LOC_S3ASBFI VALUES (4711, 'P000010001GWM000', 0.1, 100)"_s);
        Db->ExecuteSQL(u"INSERT INTO KOLVEX_LOC_S3ASBFI VALUES (4712, 'P000010002GWM000', 0, 50)"_s);
    }
    // Writes the file anew and reads it into the program's configuration. Truncate means that a
    // second call replaces the earlier lines instead of adding to them.
    void SetSwitches(const QString& Lines)
    {
        const QString fileName = TestFolder + u"switches.ini"_s;
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((u"[SpecialFunctions]\r\n"_s + Lines).toUtf8());
        // The file is closed first so that the lines have left the buffer when the ini reader
        // opens it.
        file.close();
        TExtIniFile ini(fileName);
        ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(ini);
    }
    // A stored reading of the point.
    void Store(const QString& InvID, const QString& Date, const QString& Time, const QString& Level)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The table needs the complete field definitions of the type before a record is appended,
        // because the values below are set by field index.
        Type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        const TKClass_FieldDefs* fields = table->GetFieldDefs();
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(fields->FindFieldIndex(u"INVID"_s), InvID);
        record->SetValue(fields->FindFieldIndex(u"INVTYPE"_s), u"WST"_s);
        record->SetValue(fields->FindFieldIndex(u"SMPNAME"_s), u"stored"_s);
        record->SetValue(fields->FindFieldIndex(u"SMPDATE"_s), Date);
        record->SetValue(fields->FindFieldIndex(u"SMPTIME"_s), Time);
        // Only the level is given. The depth stays empty, which shows later as two blanks in a
        // row, as in "01.03.2013 00:00  100".
        record->SetValue(fields->FindFieldIndex(u"WASSPNHN"_s), Level);
        Db->MEASUREMENTS_InsertTable(*Type, *table, 3782, msop_NewSMPID);
    }
    // The stored readings of the point as "date time level checked".
    QStringList Stored(const QString& InvID)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        // Reads back through the database layer, so the tests compare what was stored and not what
        // the form still holds.
        Db->MEASUREMENTS_LoadDataType(InvID, *Type, *table, {}, 3782);
        const TKClass_FieldDefs* fields = table->GetFieldDefs();
        QStringList rows;
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
            const TKClass_Record* record = table->GetTableData()->Record(i);
            QStringList parts;
            // An empty value in the middle keeps its separator, while empty values at the end are
            // trimmed off. "06.03.2013 00:00 0.4 99.6  G" therefore has a depth, a level, no
            // temperature and the check mark.
            for (const char* name : {"SMPDATE", "SMPTIME", "WASSPROK", "WASSPNHN", "TW", "GEPRUEFT"})
                parts.append(record->GetValue(fields->FindFieldIndex(QString::fromLatin1(name))).trimmed());
            rows.append(parts.join(u' ').trimmed());
        }
        // Sorted as text, with the day first, so the expected lists have to be written in that
        // order too. Within one month this is also the order in time.
        rows.sort();
        return rows;
    }
    // Returns the full path for LoadFile. The local QFile closes when the method ends, so the text
    // is on disk by the time the caller has the path.
    QString WriteText(const QString& Name, const QByteArray& Text)
    {
        const QString fileName = TestFolder + Name;
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
        return fileName;
    }
    // Makes the form without a parent and without showing it, then hands it the geotest node. The
    // caller owns it and ends its use with Free().
    TMeth_MulpaImportWst* Form()
    {
        auto* form = TKolvexSubForm::Create<TMeth_MulpaImportWst>(nullptr);
        // The command has to be set before TreeViewChange, so that the form already knows its
        // command when it receives the node.
        form->MIdent = CWT_MulpaImportWst;
        EXPECT_TRUE(form->TreeViewChange(Node));
        return form;
    }
    // The protocol without its header (7 lines).
    static QStringList Body(const QStringList& Lines) { return Lines.mid(7); }

    // SetUp fills these three in turn: Db is taken from Node, and Type is looked up in Db once its
    // system data are loaded.
    TKOMDB_Database* Node = nullptr;
    TPJO_Database* Db = nullptr;
    TKClass_MeasurementDataType* Type = nullptr;
};

TEST_F(MulpaImportTest, TheImportIsOfferedOnGeotestAndWalksFromItsNode)
{
    Select(Node);
    EXPECT_TRUE(Offers(CWT_MulpaImportWst)) << MethodCaptions().join(u',').toStdString();
    const QString file = WriteText(u"levels.dat"_s, "4712 05032013 0830 1234 85\r\n");
    TModalDialogDriver driver;
    // The handler is registered before the command starts, because a modal dialog holds the caller
    // until it is closed.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMeth_MulpaImportWst*>(dialog);
        ASSERT_NE(form, nullptr);
        // Without a loaded file there is nothing to import, so the button must be off here and on
        // after LoadFile.
        EXPECT_FALSE(form->ButtonImport->isEnabled());
        EXPECT_EQ(form->BtnBrowse->toolTip(), u"Import file"_s) << "the browse button names its job";
        form->LoadFile(file);
        EXPECT_EQ(form->LBCount->text(), u"1 data records were loaded"_s);
        EXPECT_TRUE(form->ButtonImport->isEnabled());
        // The click is put off, so that the dialog is not closed while this handler is still
        // working with it.
        RunLater(form, [form] { form->ButtonClose->click(); });
    });
    ASSERT_TRUE(StartFromList(u"Import"_s));
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(driver.Records().size(), 1);
}

TEST_F(MulpaImportTest, ReadingsAreStoredCompletedAndCountedByPoint)
{
    // Four lines give three records, since the first two are equal. Point 4712 has the reference
    // height 50, so the levels are 50 - 12.34 = 37.66 and 50 - 13 = 37. Point 9999 is missing from
    // the point table.
    const QString file = WriteText(u"levels.dat"_s, "4712 05032013 0830 1234 85\r\n4712 05032013 0830 1234 85\r\n"
                                                    "4712 06032013 0900 1300 0\r\n9999 05032013 0830 100\r\n");
    TMeth_MulpaImportWst* form = Form();
    form->LoadFile(file);
    EXPECT_EQ(form->LBCount->text(), u"3 data records were loaded"_s);
    const QStringList lines = form->Import();
    // The fixed text is 21 characters long. The 22nd character is taken from the line itself, so
    // only the fixed part is decided here and what follows it may vary.
    EXPECT_EQ(lines.value(0).left(22), u"Import protocol from "_s + lines.value(0).mid(21, 1));
    EXPECT_EQ(lines.value(6), QString(80, u'-'));
    // Each point has its own block, closed by a rule. An unknown point gets the message in place
    // of the three counts, and the import still finishes the other block.
    EXPECT_EQ(Body(lines),
              (QStringList{QString(), u"Measurement point: 4712"_s, QString(), u"New data records: 2"_s,
                           u"Data records not imported: 0"_s, u"Data records updated: 0"_s, QString(), QString(80, u'-'),
                           QString(), u"Measurement point: 9999"_s, QString(),
                           u"The measurement point '9999: ' could not be found!"_s, QString(), QString(80, u'-')}));
    // Levels from the reference height 50; no check with a tolerance of 0.
    EXPECT_EQ(Stored(u"P000010002GWM000"_s),
              (QStringList{u"05.03.2013 08:30 12.34 37.66 8.5"_s, u"06.03.2013 09:00 13 37"_s}));
    form->Free();
}

TEST_F(MulpaImportTest, AStoredKeyIsKeptOrReplaced)
{
    Store(u"P000010002GWM000"_s, u"05.03.2013"_s, u"08:30"_s, u"40"_s);
    const QString file = WriteText(u"levels.dat"_s, "4712 05032013 0830 1000\r\n4712 07032013 0000 1100\r\n");
    // Both runs work on the same database, so their order matters. Keeping adds 07.03. and leaves
    // 05.03. alone, giving one new and one not imported. When replacing runs, both keys are
    // stored, so it counts two updates and nothing new.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "keep");
        TMeth_MulpaImportWst* form = Form();
        form->LoadFile(file);
        if (replace)
            form->RBReplace->setChecked(true);
        const QStringList body = Body(form->Import());
        // Entries 3 to 5 of the block are the three counts; the blank line, the point and another
        // blank line come before them.
        EXPECT_EQ(body.mid(3, 3), replace ? (QStringList{u"New data records: 0"_s, u"Data records not imported: 0"_s,
                                                         u"Data records updated: 2"_s})
                                          : (QStringList{u"New data records: 1"_s, u"Data records not imported: 1"_s,
                                                         u"Data records updated: 0"_s}));
        form->Free();
    }
    // Still two rows after two imports. The new key got its level from the reference height: 50 -
    // 11 = 39.
    EXPECT_EQ(Stored(u"P000010002GWM000"_s),
              (QStringList{u"05.03.2013 08:30 10 40"_s, u"07.03.2013 00:00 11 39"_s}))
        << "replaced in place; a level stays when the file has none";
}

TEST_F(MulpaImportTest, TheNeighboursInTimeDecideTheCheckMark)
{
    // Stored: 100.00 on 01.03., 99.80 on 11.03.; the tolerance is 0.1 m a day.
    Store(u"P000010001GWM000"_s, u"01.03.2013"_s, u"00:00"_s, u"100"_s);
    Store(u"P000010001GWM000"_s, u"11.03.2013"_s, u"00:00"_s, u"99.8"_s);
    // 06.03.: 5 days from both, 0.5 allowed: 99.60 passes both; 12.03.: one day after 99.80,
    // 0.1 allowed, 99.50 fails the predecessor.
    const QString file = WriteText(u"levels.dat"_s, "4711 06032013 0000 40\r\n4711 12032013 0000 50\r\n");
    TMeth_MulpaImportWst* form = Form();
    form->LoadFile(file);
    const QStringList body = Body(form->Import());
    // The failed check is reported ahead of the counts, but the reading is imported all the same:
    // both are new and none is refused.
    EXPECT_EQ(body, (QStringList{QString(), u"Measurement point: 4711"_s, QString(),
                                 u"12.03.2013 00:00    Vorgänger am 11.03.2013: 99.8  / Importwert: 99.50 / Differenz: "
                                 "0.30 ist größer als 0.10 basierend auf 0.1 * 1 Tage."_s,
                                 QString(), u"New data records: 2"_s, u"Data records not imported: 0"_s,
                                 u"Data records updated: 0"_s, QString(), QString(80, u'-')}));
    // Only the reading that passed carries G. The two rows stored beforehand stay without a mark.
    EXPECT_EQ(Stored(u"P000010001GWM000"_s),
              (QStringList{u"01.03.2013 00:00  100"_s, u"06.03.2013 00:00 0.4 99.6  G"_s, u"11.03.2013 00:00  99.8"_s,
                           u"12.03.2013 00:00 0.5 99.5"_s}));
    form->Free();
}

TEST_F(MulpaImportTest, ACancelKeepsTheGroupsBeforeAndSkipsTheLast)
{
    const QString file = WriteText(u"levels.dat"_s, "4712 05032013 0830 1000\r\n4712 06032013 0830 1000\r\n"
                                                    "4711 05032013 0830 1000\r\n");
    TMeth_MulpaImportWst* form = Form();
    form->LoadFile(file);
    // The first record (4711, sorted first) forms its own group; cancel when the third is shown.
    struct TCancelling : TKOMRecordingInteraction {
        int Texts = 0;
        void SetActionTxt(const QString& Value) override
        {
            // The base method still runs, so the text is recorded as usual before the flag is set.
            TKOMRecordingInteraction::SetActionTxt(Value);
            // Nothing is thrown: the import has to look at the flag itself and end in an orderly
            // way, which is why it still returns a protocol.
            if (Value.startsWith(u"Data record 3"_s))
                Flags().ActionCancelled = true;
        }
    } cancelling;
    QStringList lines;
    {
        // The block limits the cancelling interaction to this one call; the checks after it run
        // without it.
        const TKInteractionGuard guard(cancelling);
        lines = form->Import();
    }
    EXPECT_EQ(Body(lines).value(1), u"Measurement point: 4711"_s);
    EXPECT_FALSE(Body(lines).join(u'|').contains(u"4712"_s)) << "the last group is not imported";
    // The 4711 group was complete and stored before the cancel. The first 4712 reading had been
    // passed too, but its group was still open, so nothing of it is written.
    EXPECT_EQ(Stored(u"P000010001GWM000"_s).size(), 1);
    EXPECT_TRUE(Stored(u"P000010002GWM000"_s).isEmpty());
    form->Free();
}

TEST_F(MulpaImportTest, ADBaseTableNeedsItsColumnsAndGivesLevelsInMetres)
{
    const QString good = TestFolder + u"levels.dbf"_s;
    WriteDBase(good, true);
    TMeth_MulpaImportWst* form = Form();
    form->LoadFile(good);
    ASSERT_NE(form->ImportTable, nullptr);
    const TKClass_FieldDefs* fields = form->ImportTable->GetFieldDefs();
    QStringList rows;
    for (qsizetype i = 0; i < form->ImportTable->GetRecordCount(); ++i) {
        const TKClass_Record* record = form->ImportTable->GetTableData()->Record(i);
        QStringList parts;
        // MUL arrives in SMPNAME, DATUM and ZEIT in the sample's date and time, ABSTICH in
        // WASSPROK and MNN in WASSPNHN.
        for (const char* name : {"SMPNAME", "SMPDATE", "SMPTIME", "WASSPROK", "WASSPNHN"})
            parts.append(record->GetValue(fields->FindFieldIndex(QString::fromLatin1(name))));
        rows.append(parts.join(u' '));
    }
    // Sorted by point and then by date, unlike the rows in the file. Values are divided by 100:
    // 1010 becomes 10.1 and 8990 becomes 89.9. The row without a time is accepted and shows two
    // blanks.
    EXPECT_EQ(rows, (QStringList{u"4711 05.03.2013 12:00 10.1 89.9"_s, u"4711 06.03.2013  10 90"_s,
                                 u"4712 05.03.2013 08:30 12.34 87.66"_s}));
    form->Free();

    const QString bad = TestFolder + u"nolevel.dbf"_s;
    WriteDBase(bad, false);
    form = Form();
    try {
        form->LoadFile(bad);
        // Reached only if LoadFile returns normally; the missing MNN column has to end in the
        // exception instead.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), u"The structure of the import file is invalid. The fields MUL,ABSTICH,DATUM,MNN must be present!"_s);
    }
    // After the error the form is as before the load: no table, and an import button that stays
    // off.
    EXPECT_EQ(form->ImportTable, nullptr);
    EXPECT_FALSE(form->ButtonImport->isEnabled());
    form->Free();
}

TEST_F(MulpaImportTest, WithoutTheDataTypeNothingIsLoaded)
{
    TMeth_MulpaImportWst* form = Form();
    // The type is removed only after the form has its node, so it is LoadFile that has to notice
    // its absence.
    Db->DatabaseINV().DATATYPE_COMPLEX_DeleteDataType(u"WST"_s);
    TModalDialogDriver driver;
    // The answer is prepared first, because the message box holds LoadFile until somebody presses
    // OK.
    driver.ExpectClick(u"OK"_s);
    form->LoadFile(WriteText(u"levels.dat"_s, "4712 05032013 0830 1234\r\n"));
    // An assertion, since the next lines read the first record.
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, u"The data type is missing in the target database"_s);
    EXPECT_EQ(driver.Records()[0].Title, u"Error"_s);
    EXPECT_EQ(form->ImportTable, nullptr);
    form->Free();
}

} // namespace
} // namespace TMeth_MulpaImportWst_test
