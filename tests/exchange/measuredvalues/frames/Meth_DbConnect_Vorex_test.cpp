// The groundwater network's data exchange on the object commands' main window: a measuring-point
// type with general data (SSGSTDT1, and SSGKRZT1 which wins where it is filled), filter,
// casing, drilling and installation tables, three points of project P00001 and the data types
// "WAS", "WST" and "MSZ" written by the test. The form is made on the type's query node as the
// handler makes it (once started from the node itself), files are chosen in the file dialogs
// and read back byte for byte, readings are read back from the data type.

#include "exchange/measuredvalues/frames/Meth_DbConnect_Vorex.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "core/util/UserLocale.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/measuredvalues/frames/ExchangeMeasuredValuesStart.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_MesImport.h"
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexProtokoll.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtGui/QScreen>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

namespace Meth_DbConnect_Vorex_test {
namespace {

using namespace Qt::StringLiterals;

using TValues = QList<std::pair<QString, QString>>;

// A measuring point: its tables' records (a table without records is left empty).
struct TPoint {
    TValues Short;                 // SSGKRZT1
    TValues Standard;              // SSGSTDT1 (the main table)
    TValues Filter;                // ASBFILTR
    QList<TValues> Casings;        // ASBROHRE
    TValues Drilling;              // ASBBOHRL
    TValues Installation;          // ASBSEINB
};

// The ids of the three filter records. The readings are stored under them, and the import links
// each short name to one of them, for example 4711 to P000010001GWM001.
constexpr const char* kFilterINVID1 = "P000010001GWM001";
constexpr const char* kFilterINVID2 = "P000010002GWM001";
constexpr const char* kFilterINVID3 = "P000010003GWM001";

// SetUp builds a complete small network for each test: object types, project, data types in the
// system tables and three points that differ in what they lack. The tests then work on a form
// bound to the query node and check files, notices and stored values. Subclasses change only the
// list of data types.
class VorexTest : public ObjectCommandsTest {
protected:
    // The program's steps of the measurement data: the import classes among them.
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override
    {
        RegisterMeasurementsDataStartupSteps(Steps);
        RegisterExchangeMeasuredValuesStartupSteps(Steps);
    }
    void AddObjectTypes(TKClass_ObjectTypeDefinitions& Definitions) override
    {
        using D = TKClass_TableDescription;
        // Fields that AddTable has already made are left alone, so a list may repeat them without
        // creating duplicates. New fields are numbered on from the current count and use their
        // name as the long name as well.
        const auto add = [](TKClass_TableStructure* Table, const QList<std::tuple<QString, QString, int, int>>& Fields) {
            TKClass_FieldDefs* fields = Table->FieldDefs();
            for (const auto& [name, type, length, decimals] : Fields) {
                if (!fields->HasField(name))
                    fields->AddField(name, type, quint8(length), quint8(decimals), quint16(fields->Count() + 1), 0, name);
            }
        };
        // Both general-data tables get the same fields. That lets the test fill a name in either
        // one and see which table the export takes it from.
        const QList<std::tuple<QString, QString, int, int>> general{
            {u"SHORTNAME"_s, u"C"_s, 15, 0}, {u"LONGNAME"_s, u"C"_s, 60, 0}, {u"ZCOORDB"_s, u"N"_s, 8, 2},
            {u"ORT"_s, u"C"_s, 40, 0},       {u"BRGORT"_s, u"C"_s, 40, 0}};
        // The option is a bit number and must be shifted into a mask. This marks SSGSTDT1 as the
        // main table of the type.
        add(AddTable(Definitions, u"SSGSTDT1"_s, 1, 1u << D::OptMainTab, u"GWP"_s), general);
        add(AddTable(Definitions, u"SSGKRZT1"_s, 1), general);
        add(AddTable(Definitions, u"ASBFILTR"_s, 8, 0, u"GWM"_s), {{u"MKZ"_s, u"C"_s, 20, 0}, {u"INVMBEG"_s, u"N"_s, 8, 2}});
        add(AddTable(Definitions, u"ASBROHRE"_s, 6, 0, u"ROH"_s), {{u"ELMAT"_s, u"C"_s, 10, 0}});
        // No fields are added here, yet the points fill BLWIDE in this table. That field, like
        // ELWIDE, ELEND, INVZBEG and INVZEND elsewhere, has to come with the table as AddTable
        // makes it, and Fill fails if it does not.
        AddTable(Definitions, u"ASBBOHRL"_s, 4);
        add(AddTable(Definitions, u"ASBSEINB"_s, 7), {{u"ELTYP"_s, u"C"_s, 10, 0}});
        AddType(Definitions, u"GWMESS"_s,
                {u"SSGSTDT1"_s, u"SSGKRZT1"_s, u"ASBFILTR"_s, u"ASBROHRE"_s, u"ASBBOHRL"_s, u"ASBSEINB"_s},
                1u << TKClass_ObjectType::OptCanCreate);
    }
    // The data types the database gets.
    virtual QStringList DataTypeCodes() const { return {u"WAS"_s, u"WST"_s, u"MSZ"_s}; }

    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // A fatal assertion inside a called function leaves only that function. Asking for the
        // failure here stops SetUp as well, so that later steps do not run on a half-built
        // database; the same check follows the data types and the points.
        ASSERT_FALSE(HasFatalFailure());
        SwitchOn(true);
        CreateProject(u"P00001"_s, u"Network"_s);
        // DataTypeCodes is virtual and is called from SetUp, not from a constructor, so the
        // shorter lists of the subclasses take effect here.
        AddDataTypes();
        ASSERT_FALSE(HasFatalFailure());
        // The complete point. Its name is stored twice, and the short data (4711) must win over
        // S4711. It has two casings: the export takes material PVC and width 125 from the one that
        // shares the filter's id, but the end depth 8.5 from the second, deeper one. It has no
        // transponder number.
        Point1 = AddPoint({{{u"SHORTNAME"_s, u"4711"_s}, {u"LONGNAME"_s, u"Brunnen Nord"_s}, {u"ZCOORDB"_s, u"12.5"_s},
                            {u"ORT"_s, u"Kessel"_s}, {u"BRGORT"_s, u"Am Bach"_s}},
                           {{u"SHORTNAME"_s, u"S4711"_s}, {u"LONGNAME"_s, u"Standard Nord"_s}},
                           {{u"INVID"_s, QString::fromLatin1(kFilterINVID1)}, {u"INVMBEG"_s, u"101.25"_s},
                            {u"INVZBEG"_s, u"3.5"_s}, {u"INVZEND"_s, u"7.5"_s}},
                           {{{u"INVID"_s, QString::fromLatin1(kFilterINVID1)}, {u"ELWIDE"_s, u"125"_s},
                             {u"ELMAT"_s, u"PVC"_s}, {u"ELEND"_s, u"3"_s}},
                            {{u"INVID"_s, u"P000010001ROH002"_s}, {u"ELWIDE"_s, u"50"_s}, {u"ELMAT"_s, u"ST"_s},
                             {u"ELEND"_s, u"8.5"_s}}},
                           {{u"BLWIDE"_s, u"300"_s}},
                           {{u"ELTYP"_s, u"FIL"_s}}});
        // The point with the number T-100 and without a casing. It gets no line in either export
        // but is still counted, and a new transponder number must not overwrite its own.
        Point2 = AddPoint({{{u"SHORTNAME"_s, u"4712"_s}, {u"LONGNAME"_s, u"Brunnen Ost"_s}, {u"ZCOORDB"_s, u"20.75"_s}},
                           {{u"SHORTNAME"_s, u"S4712"_s}},
                           {{u"INVID"_s, QString::fromLatin1(kFilterINVID2)}, {u"MKZ"_s, u"T-100"_s}},
                           {},
                           {{u"BLWIDE"_s, u"200"_s}},
                           {}});
        // The point without short general data, so its name, height and places come from SSGSTDT1.
        // Drilling and installation are absent and leave empty fields in its export line. The
        // umlauts in its texts test the code page of the files.
        Point3 = AddPoint({{},
                           {{u"SHORTNAME"_s, u"4713"_s}, {u"LONGNAME"_s, u"Pegel Süd"_s}, {u"ZCOORDB"_s, u"7.25"_s},
                            {u"ORT"_s, u"Süderhof"_s}, {u"BRGORT"_s, u"Feld"_s}},
                           {{u"INVID"_s, QString::fromLatin1(kFilterINVID3)}, {u"INVMBEG"_s, u"98.5"_s},
                            {u"INVZBEG"_s, u"2"_s}, {u"INVZEND"_s, u"4.5"_s}},
                           {{{u"INVID"_s, QString::fromLatin1(kFilterINVID3)}, {u"ELWIDE"_s, u"110"_s},
                             {u"ELMAT"_s, u"ST"_s}, {u"ELEND"_s, u"6.5"_s}}},
                           {},
                           {}});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(FFolder.isValid());
        // File names are appended to this folder without a separator, so the value must end with
        // one. The folder is made here because the import definitions are written into it.
        FConfigFolder = ProgramConfig()->ConfigSystem()->ConfigFolder();
        QDir().mkpath(FConfigFolder);
    }
    void TearDown() override
    {
        // The list holds guarded pointers that turn null when a form has already been deleted, so
        // only the forms still alive are freed.
        for (const QPointer<TConnectVorexDlg>& form : std::as_const(FForms)) {
            if (form)
                form->Free();
        }
        ProcessEvents();
        // The definitions lie in the configuration folder and not in the temporary one, so nothing
        // else clears them away. A WAS definition left behind would break the test that expects
        // none.
        for (const QString& code : {u"WAS"_s, u"WST"_s, u"MSZ"_s})
            QFile::remove(FConfigFolder + u"vorex_feldmessung_import"_s + code.toLower() + u".xml"_s);
        ObjectCommandsTest::TearDown();
    }

    // The special function read again and the commands registered anew.
    void SwitchOn(bool On)
    {
        // The ini text is read first because the commands are registered according to it. Changing
        // the switch without rebuilding the method classes would leave the old set of commands on
        // offer.
        RereadIni(SystemLines(), On ? u"NetworkOrlaKessel=1\r\n"_s : u"NetworkOrlaKessel=0\r\n"_s);
        Window->Init_RebuildMethodClasses();
        ProcessEvents();
    }

    // The data types through the system tables: readings of GWM points with a sample date and
    // two numbers each.
    void AddDataTypes()
    {
        TPJO_Database* db = Database();
        ASSERT_NE(db, nullptr);
        // The system tables have project-specific names in the database, so each statement asks
        // for the real name and does not use the plain one.
        const auto sys = [&](const char* Table) { return db->KDO_GetPrjTabName(QString::fromLatin1(Table)); };
        db->ExecuteSQL(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('GWM', 'Wells', 0)"_s.arg(sys("SYS_INVTYPES")));
        for (const QString& code : DataTypeCodes()) {
            db->ExecuteSQL(u"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('GWM', '%2')"_s.arg(sys("SYS_INVTABS"), code));
            db->ExecuteSQL(u"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('%2', '%2 readings', 0)"_s.arg(
                sys("SYS_DATTYPES"), code));
            // The group G01 ties the fields to the data type and is named again in each field row
            // below. Its table description is the code with TAB01 behind it, for example WASTAB01.
            db->ExecuteSQL(u"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
                           "('%2', 'G01', 'Values', 1, 0, '%2TAB01')"_s.arg(sys("SYS_STFGRP"), code));
            int count = 0;
            for (const auto& [name, type, len, dec] :
                 {std::tuple{"WSTAND", "N", 10, 2}, std::tuple{"LF", "N", 8, 0}, std::tuple{"ZUSTAND", "C", 10, 0}}) {
                ++count;
                // The field's table description is the code and a five-digit running number, so
                // the first field of WAS gets WAS00001. All values go into one call of arg, which
                // replaces the placeholders in a single pass, and %4 is used twice, as name and as
                // long name.
                db->ExecuteSQL(u"INSERT INTO %1 (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, "
                               "FIELD_OPT, FIELD_LONG, FIELD_GRP) VALUES ('%2%3', '%4', '%5', %6, %7, %8, 0, '%4', 'G01')"_s
                                   .arg(sys("SYS_MESSTRS"), code, QString::number(count).rightJustified(5, u'0'),
                                        QLatin1String(name), QLatin1String(type), QString::number(len),
                                        QString::number(dec), QString::number(count)));
            }
        }
        // The rows written above are only text in the system tables until they are loaded. The
        // data types can be found only after this, and their own tables are created last, from the
        // loaded definition.
        db->MEASUREMENTS_LoadSystemData();
        for (const QString& code : DataTypeCodes()) {
            TKClass_MeasurementDataType* type = db->DatabaseINV().DATATYPE_ROOT_FindDataType(code);
            ASSERT_NE(type, nullptr) << code.toStdString();
            db->MEASUREMENTS_CreateDataTypeTables(*type);
        }
    }

    // The records of the table: the existing records filled first, then new ones.
    static void Fill(TKClass_KolvexObject& Object, const QString& Table, const QList<TValues>& Records)
    {
        // No records means that the table is not touched at all, so whatever the new object
        // already has there stays. AddPoint therefore clears the short general data itself.
        if (Records.isEmpty())
            return;
        TKClass_Table* table = Object.TABLES_TableNeeded(Table);
        ASSERT_NE(table, nullptr) << Table.toStdString();
        const TKClass_FieldDefs* fields = table->GetFieldDefs();
        for (qsizetype r = 0; r < Records.size(); ++r) {
            // With two casings and an empty table both records are appended; if the table already
            // had one record, it would be filled first and only the second appended.
            TKClass_Record* record = r < table->GetRecordCount() ? table->GetRecord(r) : table->AppendRecord();
            for (const auto& [field, value] : Records.at(r)) {
                const qint32 index = fields->FindFieldIndex(field);
                // An unknown field stops the filling with the table and field name in the message,
                // so a typing error in the test data does not pass as an empty value.
                ASSERT_GE(index, 0) << Table.toStdString() << "." << field.toStdString();
                record->SetValue(index, value);
            }
            // The record state and the flag on the table data below mark the change for the save.
            // Values set without these marks could stay in memory only.
            record->SetRecordState(trst_update);
        }
        table->GetTableData()->WasUpdateC = true;
    }
    qint16 AddPoint(const TPoint& Point)
    {
        // The object is created empty in the project, loaded, filled, and saved as an update.
        // Loading it first gives Fill the tables and records that the creation already made, so
        // they are changed and not doubled.
        const qint16 locID = AddObject(u"GWMESS"_s);
        TKClass_DatabaseProject* project = Project();
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        project->OBJECT_LoadWithoutDataSequenceData(*object, locID, tuc_original, lim_Check, QString(), false);
        // Turns one set of values into a list with one record. An empty set must become an empty
        // list and not a list with an empty record, because Fill would otherwise add a blank
        // record for a table the point is meant to lack.
        const auto one = [](const TValues& Values) { return Values.isEmpty() ? QList<TValues>{} : QList<TValues>{Values}; };
        Fill(*object, u"SSGSTDT1"_s, one(Point.Standard));
        Fill(*object, u"SSGKRZT1"_s, one(Point.Short));
        // A point without short general data has no record there.
        if (TKClass_Table* table = object->TABLES_FindTable(u"SSGKRZT1"_s); table && Point.Short.isEmpty()) {
            // Emptying the table is a change like any other and needs the flag to be saved.
            // Without this step an empty SSGKRZT1 record could remain, and the third point would
            // not be a point without short data.
            table->GetTableData()->ClearRecords();
            table->GetTableData()->WasUpdateC = true;
        }
        Fill(*object, u"ASBFILTR"_s, one(Point.Filter));
        Fill(*object, u"ASBROHRE"_s, Point.Casings);
        Fill(*object, u"ASBBOHRL"_s, one(Point.Drilling));
        Fill(*object, u"ASBSEINB"_s, one(Point.Installation));
        object->TABLES_CalculateUpdated();
        EXPECT_TRUE(project->OBJECT_SaveUpdates(*object, false));
        RefreshQuery();
        return locID;
    }
    void RefreshQuery()
    {
        if (TKOMDB_ObjectQuery* query = QueryNode(u"GWMESS"_s)) {
            // The query is marked as not executed before the refresh so that it runs again and
            // takes in the object just saved.
            if (IKolvexObjectQuery* objectQuery = query->GetObjectQuery())
                objectQuery->SetExecuted(false);
            query->Refresh(true, false);
            ProcessEvents();
        }
    }
    // A stored value of the point's table (first record).
    QString Stored(qint16 LocID, const QString& Table, const QString& Field)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project()->OBJECT_LoadWithoutDataSequenceData(*object, LocID, tuc_original, lim_Check, QString(), false);
        const TKClass_Table* table = object->TABLES_FindTable(Table);
        if (!table || table->GetRecordCount() == 0)
            return u"<none>"_s;
        return table->GetRecord(0)->GetValue(table->GetFieldDefs()->FindFieldIndex(Field));
    }

    // The form made as the handler makes it, on the type's query node.
    TConnectVorexDlg* Form()
    {
        auto* form = static_cast<TConnectVorexDlg*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TConnectVorexDlg>(), nullptr, nullptr));
        // The form is prepared as a modal one but not run, so a test can press its buttons
        // directly. Binding it to the query node must succeed, otherwise it has no objects to work
        // on.
        form->MShowType = CWS_Modal;
        EXPECT_TRUE(form->TreeViewChange(QueryNode(u"GWMESS"_s)));
        FForms.append(form);
        return form;
    }
    // The file chosen in the file dialog the button opens.
    void Choose(QPushButton* Button, const QString& FileName)
    {
        // The driver has to know what to do before the click, because the file dialog is modal and
        // the click returns only when it is closed. The count at the end makes sure that exactly
        // one dialog appeared.
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            ChooseInFileDialog(dialog, QFileInfo(FileName).absolutePath(), QFileInfo(FileName).fileName());
        });
        Button->click();
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    QString WriteFile(const QString& Name, const QByteArray& Bytes)
    {
        const QString fileName = FFolder.filePath(Name);
        // The file is opened without text mode, so CR LF and all other bytes reach the disk
        // exactly as the test gives them. It is closed when the function returns, before anyone
        // uses the name.
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
        return fileName;
    }
    QByteArray ReadFile(const QString& FileName)
    {
        QFile file(FileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << FileName.toStdString();
        return file.readAll();
    }
    // The import definition of the data type: sample name and date, the level and the
    // conductivity by the columns of the header line.
    void WriteDefinition(const QString& Code)
    {
        TKOwned<TKClass_MesImport> definition = TK_Kolvex::CreateRoot<TKClass_MesImport>();
        definition->SetDataType(Code);
        TKClass_MesImportParams* params = definition->GetMesImportParams();
        // Each call joins a field to a column of the header line. The data files have no header of
        // their own, so a rewritten line "4711,31.12.2026,12.5,740" is read by position: name
        // 4711, the date, level 12.5 and conductivity 740.
        params->AddParam(u"SMPDATE"_s, u"DATUM"_s, QString());
        params->AddParam(u"WSTAND"_s, u"WERT"_s, QString());
        params->AddParam(u"LF"_s, u"LEIT"_s, QString());
        TKClass_MesImportOptions* options = definition->GetMesImportOptions();
        // The first column holds the short name of the point and not a value to store. The import
        // uses it to find the id under which the reading is filed.
        options->SetLinkField(u"SMPNAME"_s);
        options->SetHeaderLine(u"SMPNAME,DATUM,WERT,LEIT"_s);
        options->SetDateFormat(u"DD.MM.YYYY"_s);
        // Written in lower case: the file is found without regard to case.
        definition->SaveToClassXMLFile(FConfigFolder + u"vorex_feldmessung_import"_s + Code.toLower() + u".xml"_s);
    }
    // The readings of the data type at the point as "date level conductivity".
    QStringList Readings(const QString& Code, const QString& InvID)
    {
        TPJO_Database* db = Database();
        TKClass_MeasurementDataType* type = db->DatabaseINV().DATATYPE_ROOT_FindDataType(Code);
        // An unknown data type gives a text of its own, so a test that expects no readings fails
        // if the type does not exist at all.
        if (!type)
            return {u"<no type>"_s};
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        db->MEASUREMENTS_LoadDataType(InvID, *type, *table, {}, 3782);
        const TKClass_FieldDefs* fields = table->GetFieldDefs();
        QStringList rows;
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
            const TKClass_Record* record = table->GetRecord(i);
            QStringList parts;
            for (const char* name : {"SMPDATE", "WSTAND", "LF"})
                parts.append(record->GetValue(fields->FindFieldIndex(QString::fromLatin1(name))).trimmed());
            rows.append(parts.join(u' '));
        }
        // The rows are sorted as text, so the comparison does not depend on the order in which
        // they were loaded. Dates written as day, month and year do not come out in time order
        // this way.
        rows.sort();
        return rows;
    }
    // The loaded in-memory dictionaries of measuring points.
    static QStringList PointDictionaries()
    {
        QStringList names;
        // The registration can be null, in which case nothing is loaded and the list is empty.
        // Only descriptors beginning with %IMDIMD are counted, so other dictionaries do not
        // disturb the checks.
        if (const TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
            for (qsizetype i = 0; i < registration->LoadedDictionaryCount(); ++i) {
                const QString name = registration->LoadedDictionary(i)->Description()->Descriptor();
                if (name.startsWith(u"%IMDIMD"_s))
                    names.append(name);
            }
        }
        return names;
    }
    // The protocol dialog read and closed: its title, header and lines.
    struct TProtocolSeen {
        QString Title;
        QString Header;
        QStringList Lines;
        QStringList Dictionaries;   // the point dictionaries while it was open
    };
    TModalDialogDriver::TAction ReadProtocol(TProtocolSeen& Seen)
    {
        // The target is captured by reference and must outlive the driver that runs this action.
        // Everything is read while the dialog is open, the dictionaries included, because they are
        // unloaded after it closes. The click at the end is what lets the modal dialog return.
        return [&Seen](QWidget* dialog, const TModalDialogRecord& record) {
            auto* protocol = qobject_cast<TDlgShowProtokoll*>(dialog);
            ASSERT_NE(protocol, nullptr) << record.ClassName.toStdString();
            Seen.Title = record.Title;
            Seen.Header = protocol->Label2->text();
            Seen.Lines = protocol->Memo1->toPlainText().split(u'\n');
            Seen.Dictionaries = PointDictionaries();
            protocol->ButtonOK->click();
        };
    }

    QTemporaryDir FFolder;
    QString FConfigFolder;
    qint16 Point1 = 0;
    qint16 Point2 = 0;
    qint16 Point3 = 0;
    QList<QPointer<TConnectVorexDlg>> FForms;
};

TEST(VorexImportLines, CommasBecomeDotsSemicolonsCommasAndTheLineStartsAtItsFirstDigit)
{
    // The commas must change before the semicolons, or the new separators would turn into dots as
    // well. "GWM 7;1,0;;x" becomes "GWM 7,1.0,,x" and is then cut to "7,1.0,,x": letters in front
    // of the first digit are lost, and empty columns in the middle stay. A line without a digit
    // becomes empty.
    const struct {
        const char* Line;
        const char* Rewritten;
    } cases[] = {
        {";12,5;3", "12.5,3"},
        {"4711;31.12.2026;12,5;740", "4711,31.12.2026,12.5,740"},
        {"GWM 7;1,0;;x", "7,1.0,,x"},
        {"no digits; here,", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(TConnectVorexDlg::RewriteImportLine(QString::fromLatin1(c.Line)), QString::fromLatin1(c.Rewritten));
    }
}

// Started from the type's query node: offered under the switch, the form on its first page
// with every run button off, the labels "<not selected>", the captions from the message table,
// inside the screen.
TEST_F(VorexTest, StartedFromTheNodeTheFormShowsItsPages)
{
    EXPECT_TRUE(Window->MethodHandler().CanStart(CWT_VorexConnect));
    Select(*QueryNode(u"GWMESS"_s));
    ASSERT_TRUE(OfferedCommands().contains(u"VOREX data exchange"_s)) << OfferedCommands().join(u'|').toStdString();
    // The driver is set up before the command starts because the form runs modally. All checks of
    // the open form must therefore happen inside the expected action.
    TModalDialogDriver driver;
    QStringList seen;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TConnectVorexDlg*>(dialog);
        ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
        EXPECT_EQ(record.Title, u"VOREX data exchange"_s);
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(record.Geometry)) << "inside the screen";
        EXPECT_EQ(form->PgC_VorexConnect->currentWidget(), form->TbS_ExportGenerals);
        QStringList tabs;
        for (int i = 0; i < form->PgC_VorexConnect->count(); ++i)
            tabs.append(form->PgC_VorexConnect->tabText(i));
        EXPECT_EQ(tabs, (QStringList{u"Kolvex-Analyse: Export"_s, u"Import"_s, u"State of measurement point"_s}));
        QStringList groups;
        for (QGroupBox* group : {form->GBx_ExportGenerals, form->GroupBox3, form->GBx_ImportFieldValues, form->GroupBox2,
                                 form->GBx_MstLong, form->GBx_MstShort})
            groups.append(group->title());
        EXPECT_EQ(groups, (QStringList{u"export general data"_s, u"Messstellen ohne Transponder"_s,
                                       u"import field values"_s, u"neue Transpondernummern"_s,
                                       u"Messstellenzustand (mit Wasserstand)"_s,
                                       u"Messstellenzustand (ohne Wasserstand)"_s}));
        EXPECT_EQ(form->LBTitle->text(), u"Export of VOREX general data /Import of field measurements"_s);
        EXPECT_EQ(form->ButtonClose->text(), u"&Close"_s);
        for (QLabel* label : {form->Lab_Selected_Export, form->Lab_SelectedExportWithoutTransponder,
                              form->Lab_Selected_Import, form->Lab_Selected_ImportNewTransponder,
                              form->Lab_Selected_MstLong, form->Lab_Selected_MstShort})
            EXPECT_EQ(label->text(), u"<not selected>"_s) << label->objectName().toStdString();
        for (QPushButton* button : form->findChildren<QPushButton*>())
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(form->MethodIcon->pixmap().isNull());
        seen.append(u"form"_s);
        // The close is posted to the event loop and not clicked at once, so the form is still
        // intact when this action ends.
        QTimer::singleShot(0, form, [form] { form->ButtonClose->click(); });
    });
    ASSERT_TRUE(StartOffered(u"VOREX data exchange"_s));
    ProcessEvents();
    // A fatal assertion inside the action only leaves the action. The entry is added behind the
    // checks, so a list without it shows that they were not reached.
    EXPECT_EQ(seen, QStringList{u"form"_s});
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// A choice enables its own run button only, on every page; the dialogs carry the Part's
// filters; a page change renews the enabling.
TEST_F(VorexTest, AChosenFileEnablesItsOwnRunButton)
{
    // The export file is only a name and does not exist yet, as a save dialog allows. The import
    // file is really written because the open dialog has to select an existing one.
    const QString exportFile = FFolder.filePath(u"stamm.txt"_s);
    const QString importFile = WriteFile(u"feld.txt"_s, "4711;31.12.2026;1;2\r\n");
    TConnectVorexDlg* form = Form();
    form->show();
    // Each label is paired with the run button that depends on it. The loops compare with one
    // expected button, so they also catch a choice that enables a neighbour.
    const QList<std::pair<QLabel*, QPushButton*>> runs{
        {form->Lab_Selected_Export, form->Btn_ExportGenerals},
        {form->Lab_SelectedExportWithoutTransponder, form->Btn_ExportNoTransponder},
        {form->Lab_Selected_Import, form->Btn_ImportFieldValues},
        {form->Lab_Selected_ImportNewTransponder, form->Btn_ImportNewTransponder},
        {form->Lab_Selected_MstLong, form->Btn_Import_MstLong},
        {form->Lab_Selected_MstShort, form->Btn_Import_MstShort}};
    for (const auto& [label, button] : runs)
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

    TModalDialogDriver files;
    files.Expect([&](QWidget* file, const TModalDialogRecord&) {
        auto* fileDialog = qobject_cast<QFileDialog*>(file);
        ASSERT_NE(fileDialog, nullptr);
        EXPECT_EQ(fileDialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(fileDialog->nameFilters(), QStringList{u"Export Stammdaten für VOREX (*.txt)"_s});
        ChooseInFileDialog(file, FFolder.path(), u"stamm.txt"_s);
    });
    form->Btn_SelectExport->click();
    ProcessEvents();
    EXPECT_EQ(form->Lab_Selected_Export->text(), exportFile);
    for (const auto& [label, button] : runs)
        EXPECT_EQ(button->isEnabled(), button == form->Btn_ExportGenerals) << button->objectName().toStdString();

    // A cancelled dialog keeps the label.
    files.ExpectClick(u"Cancel"_s);
    form->Btn_SelectExportWithoutTransponder->click();
    ProcessEvents();
    EXPECT_EQ(form->Lab_SelectedExportWithoutTransponder->text(), u"<not selected>"_s);
    EXPECT_FALSE(form->Btn_ExportNoTransponder->isEnabled());

    // The state page: the open dialog with the field-data filter.
    form->PgC_VorexConnect->setCurrentWidget(form->TbS_ImportMstData);
    files.Expect([&](QWidget* file, const TModalDialogRecord&) {
        auto* fileDialog = qobject_cast<QFileDialog*>(file);
        ASSERT_NE(fileDialog, nullptr);
        EXPECT_EQ(fileDialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(fileDialog->nameFilters(), QStringList{u"Import Feldmessdaten von VOREX (*.txt)"_s});
        ChooseInFileDialog(file, FFolder.path(), u"feld.txt"_s);
    });
    form->Btn_SelectImportMstShort->click();
    ProcessEvents();
    EXPECT_EQ(form->Lab_Selected_MstShort->text(), importFile);
    EXPECT_TRUE(form->Btn_Import_MstShort->isEnabled());
    EXPECT_FALSE(form->Btn_Import_MstLong->isEnabled());
    files.Expect([&](QWidget* file, const TModalDialogRecord&) {
        auto* fileDialog = qobject_cast<QFileDialog*>(file);
        ASSERT_NE(fileDialog, nullptr);
        EXPECT_EQ(fileDialog->nameFilters(), QStringList{u"Import neue Transponderdaten von VOREX (*.txt)"_s});
        ChooseInFileDialog(file, FFolder.path(), u"feld.txt"_s);
    });
    form->Btn_SelectImportNewTransponder->click();
    ProcessEvents();
    EXPECT_TRUE(form->Btn_ImportNewTransponder->isEnabled());
    // The label is changed directly, without a dialog, so nothing has updated the button yet. The
    // page change then switches it off, which shows that the enabling is worked out from the
    // label's text.
    form->Lab_Selected_MstShort->setText(u"<not selected>"_s);
    form->PgC_VorexConnect->setCurrentWidget(form->TbS_ImportFieldValues);
    EXPECT_FALSE(form->Btn_Import_MstShort->isEnabled()) << "renewed on the page change";
    EXPECT_TRUE(files.Unexpected().isEmpty());
    // Four dialogs in all: the export choice, the cancelled one, the field data and the new
    // transponder numbers.
    EXPECT_EQ(files.Records().size(), 4);
}

// An object query without objects is refused without a word.
TEST_F(VorexTest, AQueryWithoutObjectsIsRefused)
{
    CreateProject(u"P00002"_s, u"Empty"_s);
    TKOMDB_ObjectQuery* empty = QueryNode(QString(), u"P00002"_s);
    ASSERT_NE(empty, nullptr);
    // The form is made here and not with the Form helper, because that helper expects the query
    // node to be accepted.
    auto* form = static_cast<TConnectVorexDlg*>(
        TKolvexMethodForm::CreateMethodForm(MethodClassOf<TConnectVorexDlg>(), nullptr, nullptr));
    FForms.append(form);
    Progress.Notices.clear();
    EXPECT_FALSE(form->TreeViewChange(empty));
    EXPECT_TRUE(Progress.Notices.isEmpty());
    EXPECT_FALSE(form->TreeViewChange(ProjectNode(u"P00001"_s))) << "a project node";
    // The same form accepts a proper query after two refusals, so a refusal leaves nothing behind
    // that blocks it.
    EXPECT_TRUE(form->TreeViewChange(QueryNode(u"GWMESS"_s)));
}

// Without the switch the command is neither registered nor offered.
TEST_F(VorexTest, WithoutTheSwitchTheCommandIsNotRegistered)
{
    SwitchOn(false);
    EXPECT_FALSE(Window->MethodHandler().CanStart(CWT_VorexConnect));
    RefreshQuery();
    Select(*QueryNode(u"GWMESS"_s));
    EXPECT_FALSE(OfferedCommands().contains(u"VOREX data exchange"_s)) << OfferedCommands().join(u'|').toStdString();
}

// Both exports under an English and a German locale: the general-data line of the complete
// point and of the point with SSGSTDT1 only (the four depth and height fields with the user's
// decimal separator), none for the point without casing, which still counts; the points without
// transponder; CR LF lines in the system code page.
TEST_F(VorexTest, BothExportsUnderAnEnglishAndAGermanLocale)
{
    // The expected bytes are in the system code page, where FC is the letter ü. The literals are
    // split after it because a hex escape takes in every following hex digit, and the next letter
    // d would become part of the number. In the German case 12.5 becomes 12,5, but the casing's
    // end depth stays 8.5 with a point.
    const struct {
        QLocale::Language Language;
        QByteArray General;
        QByteArray WithoutTransponder;
    } cases[] = {
        {QLocale::English,
         "4711;;Brunnen Nord;Kessel;12.5;101.25;PVC;8.5;3.5;7.5;300;125;FIL\r\n"
         "4713;;Pegel S\xFC" "d;S\xFC" "derhof;7.25;98.5;ST;6.5;2;4.5;;110;\r\n",
         "4711;Brunnen Nord;Am Bach\r\n4713;Pegel S\xFC" "d;Feld\r\n"},
        {QLocale::German,
         "4711;;Brunnen Nord;Kessel;12,5;101,25;PVC;8.5;3,5;7,5;300;125;FIL\r\n"
         "4713;;Pegel S\xFC" "d;S\xFC" "derhof;7,25;98,5;ST;6.5;2;4,5;;110;\r\n",
         "4711;Brunnen Nord;Am Bach\r\n4713;Pegel S\xFC" "d;Feld\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.Language).toStdString());
        // The guard is set before the form is made and lasts for one pass only, so each language
        // starts from the user's normal locale.
        const TKUserLocaleGuard locale{QLocale(c.Language)};
        TConnectVorexDlg* form = Form();
        const QString suffix = QLocale::languageToCode(c.Language);
        const QString general = FFolder.filePath(u"stamm_"_s + suffix + u".txt"_s);
        const QString without = FFolder.filePath(u"ohne_"_s + suffix + u".txt"_s);
        Choose(form->Btn_SelectExport, general);
        Choose(form->Btn_SelectExportWithoutTransponder, without);
        Progress.Notices.clear();
        form->Btn_ExportGenerals->click();
        form->Btn_ExportNoTransponder->click();
        ProcessEvents();
        // Latin-1 shows the code page's bytes one to one.
        EXPECT_EQ(QString::fromLatin1(ReadFile(general)), QString::fromLatin1(c.General));
        EXPECT_EQ(QString::fromLatin1(ReadFile(without)), QString::fromLatin1(c.WithoutTransponder));
        // Both notices must be there before they are read by index. Each names 3 points although
        // each file has only two lines: the second point is walked and counted but gives no line.
        ASSERT_EQ(Progress.Notices.size(), 2);
        EXPECT_EQ(Progress.Notices[0].Msg, u"Es wurden Daten für 3 Messstellen exportiert!"_s);
        EXPECT_EQ(Progress.Notices[0].Caption, u"VOREX data exchange"_s);
        EXPECT_EQ(Progress.Notices[0].DlgType, mtInformation);
        EXPECT_EQ(Progress.Notices[1].Msg, u"Es wurden Daten für 3 Messstellen ohne Transponder exportiert!"_s);
        // The count is 3 and not 6 after two exports, so each run starts counting anew.
        EXPECT_EQ(form->m_Count, 3);
    }
}

// A cancel during the walk ends it after the current object; what was collected is written.
TEST_F(VorexTest, ACancelWritesWhatWasCollected)
{
    TConnectVorexDlg* form = Form();
    const QString general = FFolder.filePath(u"stamm.txt"_s);
    Choose(form->Btn_SelectExport, general);
    // The step counter may already have moved, so the cancel is set relative to it and after the
    // file has been chosen. It strikes at the first step of the export, and one point is still
    // finished and written.
    Progress.CancelAtStep = Progress.Steps + 1;
    Progress.Notices.clear();
    form->Btn_ExportGenerals->click();
    ProcessEvents();
    Progress.CancelAtStep = 0;
    EXPECT_EQ(ReadFile(general), QByteArray("4711;;Brunnen Nord;Kessel;12.5;101.25;PVC;8.5;3.5;7.5;300;125;FIL\r\n"));
    ASSERT_EQ(Progress.Notices.size(), 1);
    EXPECT_EQ(Progress.Notices[0].Msg, u"Es wurden Daten für 1 Messstellen exportiert!"_s);
}

// Field values into "WAS" and the state with water level into "WST": the lines rewritten
// under the definition's header, linked by the short names of one walk, written as new
// readings; a line without digits is not imported; the engine's protocol in the protocol window
// while the points' dictionary is loaded, unloaded afterwards.
TEST_F(VorexTest, FieldValuesComeBackThroughTheStoredDefinition)
{
    // The two imports read different definitions: field values go into WAS, the state with water
    // level into WST. Both are needed because the second half of the test runs the other import on
    // the same form.
    WriteDefinition(u"WAS"_s);
    WriteDefinition(u"WST"_s);
    // Three cases in one file: a normal line, a line without digits that becomes empty and is left
    // out, and a line whose leading semicolon is cut off. Two readings remain, which is the number
    // the protocol must name.
    const QString field = WriteFile(u"feld.txt"_s, "4711;31.12.2026;12,5;740\r\nnone\r\n;4713;02.01.2027;7,25;610\r\n");
    TConnectVorexDlg* form = Form();
    Choose(form->Btn_SelectImport, field);
    TProtocolSeen seen;
    {
        TModalDialogDriver driver;
        driver.Expect(ReadProtocol(seen));
        Progress.Texts.clear();
        form->Btn_ImportFieldValues->click();
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        ASSERT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(Readings(u"WAS"_s, QString::fromLatin1(kFilterINVID1)), QStringList{u"31.12.2026 12.5 740"_s});
    EXPECT_EQ(Readings(u"WAS"_s, QString::fromLatin1(kFilterINVID3)), QStringList{u"02.01.2027 7.25 610"_s});
    EXPECT_EQ(Readings(u"WST"_s, QString::fromLatin1(kFilterINVID1)), QStringList{});
    // The list holds every point of the query, 4712 too, although the file has no line for it. The
    // names come from the short general data where it is filled, so 4711 appears and S4711 does
    // not; the third point falls back on SSGSTDT1.
    EXPECT_EQ(form->InvidList().ToQStringList(),
              (QStringList{u"4711="_s + QString::fromLatin1(kFilterINVID1), u"4712="_s + QString::fromLatin1(kFilterINVID2),
                           u"4713="_s + QString::fromLatin1(kFilterINVID3)}));
    // This text is shown once for each walk over the objects. Counting it tells whether the links
    // were collected anew or reused.
    EXPECT_EQ(Progress.Texts.count(u"Make query"_s), 1);
    EXPECT_EQ(seen.Title, u"Protocol output"_s);
    EXPECT_EQ(seen.Header, u"VOREX data exchange"_s);
    EXPECT_TRUE(seen.Lines.contains(u"New data records: 2"_s)) << seen.Lines.join(u'|').toStdString();
    EXPECT_EQ(seen.Dictionaries.size(), 1) << "the points' dictionary while the protocol shows";
    EXPECT_TRUE(PointDictionaries().isEmpty());

    // The state import of the same window takes the kept links: no second walk.
    Choose(form->Btn_SelectImportMstLong, field);
    {
        TModalDialogDriver driver;
        driver.Expect(ReadProtocol(seen));
        // The texts are cleared so that the count of 0 below covers this import alone. The links
        // depend on the points and not on the data type, so the list from the WAS import also
        // serves WST.
        Progress.Texts.clear();
        form->Btn_Import_MstLong->click();
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(Progress.Texts.count(u"Make query"_s), 0);
    EXPECT_EQ(Readings(u"WST"_s, QString::fromLatin1(kFilterINVID1)), QStringList{u"31.12.2026 12.5 740"_s});
    EXPECT_TRUE(PointDictionaries().isEmpty());
}

// A missing definition and a missing data type are reported under the caption and nothing is
// imported; an empty file does nothing.
TEST_F(VorexTest, AMissingDefinitionOrDataTypeImportsNothing)
{
    TConnectVorexDlg* form = Form();
    const QString field = WriteFile(u"feld.txt"_s, "4711;31.12.2026;12,5;740\r\n");
    Choose(form->Btn_SelectImport, field);
    Progress.Notices.clear();
    form->Btn_ImportFieldValues->click();
    ProcessEvents();
    ASSERT_EQ(Progress.Notices.size(), 1);
    // The message gives the file name in mixed case, while the test writes its definitions in
    // lower case.
    EXPECT_EQ(Progress.Notices[0].Msg, u"Unable to open file '"_s + FConfigFolder + u"Vorex_FeldMessung_ImportWAS.xml'."_s);
    EXPECT_EQ(Progress.Notices[0].Caption, u"VOREX data exchange"_s);
    EXPECT_EQ(Readings(u"WAS"_s, QString::fromLatin1(kFilterINVID1)), QStringList{});

    // An empty file: no protocol, nothing written.
    WriteDefinition(u"WAS"_s);
    // The definition now exists and the data type does too, so the empty file alone is the reason
    // that nothing happens. No notice and no protocol appear.
    Choose(form->Btn_SelectImport, WriteFile(u"leer.txt"_s, ""));
    Progress.Notices.clear();
    {
        TModalDialogDriver driver;
        form->Btn_ImportFieldValues->click();
        ProcessEvents();
        EXPECT_TRUE(driver.Records().isEmpty());
    }
    EXPECT_TRUE(Progress.Notices.isEmpty());
    EXPECT_EQ(Readings(u"WAS"_s, QString::fromLatin1(kFilterINVID1)), QStringList{});
}

class VorexWithoutStateTypesTest : public VorexTest {
protected:
    // WAS has to stay in the list because the command does not start without it. Leaving out the
    // other two gives a database where only the state imports lack their data type.
    QStringList DataTypeCodes() const override { return {u"WAS"_s}; }
};

TEST_F(VorexWithoutStateTypesTest, AMissingDataTypeIsNamed)
{
    // The definition is written so that its absence cannot be the cause of the notice. Only the
    // data type MSZ is lacking then, and the notice must name it.
    WriteDefinition(u"MSZ"_s);
    TConnectVorexDlg* form = Form();
    Choose(form->Btn_SelectImportMstShort, WriteFile(u"feld.txt"_s, "4711;31.12.2026;12,5;740\r\n"));
    Progress.Notices.clear();
    form->Btn_Import_MstShort->click();
    ProcessEvents();
    ASSERT_EQ(Progress.Notices.size(), 1);
    EXPECT_EQ(Progress.Notices[0].Msg, u"Der Datentyp mit der Kurzbezeichnung \"MSZ\" existiert nicht in der Datenbank"_s);
    EXPECT_EQ(Progress.Notices[0].Caption, u"VOREX data exchange"_s);
}

class VorexWithoutDataTypesTest : public VorexTest {
protected:
    // One data type is still there, so the database has measurement data in general and lacks only
    // WAS.
    QStringList DataTypeCodes() const override { return {u"WST"_s}; }
};

// Without "WAS" the command does not start: the information under the caption, no form.
TEST_F(VorexWithoutDataTypesTest, WithoutTheGroundwaterDataTypeTheCommandDoesNotStart)
{
    Select(*QueryNode(u"GWMESS"_s));
    Progress.Notices.clear();
    TModalDialogDriver driver;
    // The command is still offered, and starting it counts as done. The refusal comes only at the
    // start, as a notice, and the driver sees no dialog at all.
    ASSERT_TRUE(StartOffered(u"VOREX data exchange"_s));
    ProcessEvents();
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(Progress.Notices.size(), 1);
    EXPECT_EQ(Progress.Notices[0].Msg, u"Die Methode kann nicht ausgeführt werden, da der Datentyp Grundwasserchemie "
                                       u"nicht der aktuellen Datenbank vorhanden ist!"_s);
    EXPECT_EQ(Progress.Notices[0].Caption, u"VOREX data exchange"_s);
    EXPECT_EQ(Progress.Notices[0].DlgType, mtInformation);
}

// A failing engine reaches the error dialog; the points' dictionary is unloaded all the same.
TEST_F(VorexTest, AFailingImportUnloadsThePointsDictionary)
{
    WriteDefinition(u"WAS"_s);
    TConnectVorexDlg* form = Form();
    Choose(form->Btn_SelectImport, WriteFile(u"feld.txt"_s, "4711;31.12.2026;12,5;740\r\n"));
    // The readings' tables vanish behind the database's back (their check is remembered).
    const QStringList tables =
        Text(u"SELECT group_concat(name, '|') FROM sqlite_master WHERE type = 'table' AND name LIKE '%MES_WAS%'"_s)
            .split(u'|', Qt::SkipEmptyParts);
    // Without this check a search that finds no table would let the import succeed, and the test
    // would not exercise the failure it is about.
    ASSERT_FALSE(tables.isEmpty());
    for (const QString& table : tables)
        Database()->ExecuteSQL(u"DROP TABLE "_s + table);
    // The error dialog's handler: what it is given and the point dictionaries at that moment.
    QStringList errors;
    // The starting text cannot come from PointDictionaries. If the handler never runs, the later
    // comparison with an empty list fails and does not pass by accident.
    QStringList whileShown{u"<not shown>"_s};
    {
        // The handler takes the place of the error dialog and must be installed before the click.
        // It notes the dictionaries at the moment the error is reported, which shows that they are
        // unloaded before the user sees the message and not only after it.
        const TKExceptionHandlerGuard handler([&](QObject*, const std::exception& e) {
            errors.append(QString::fromUtf8(e.what()));
            whileShown = PointDictionaries();
        });
        TModalDialogDriver driver;
        form->Btn_ImportFieldValues->click();
        ProcessEvents();
        EXPECT_TRUE(driver.Records().isEmpty()) << "no protocol after the error";
    }
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(whileShown, QStringList{});
    EXPECT_TRUE(PointDictionaries().isEmpty());
}

// New transponder numbers: only a point whose filter has no number changes (its long name in
// the protocol); a point with a number never does; unknown names and the lines left are listed
// whole, an empty number and an empty line are not.
TEST_F(VorexTest, NewTransponderNumbersGoIntoThePointsWithoutOne)
{
    TConnectVorexDlg* form = Form();
    // The lines cover an unknown point, a name with blanks around it that are trimmed, a point
    // that already has a number, an empty number, an empty line, and a second line for 4711. The
    // first 4711 line has no number and settles that point, so T-777 is not taken and stays left
    // over.
    const QString numbers = WriteFile(u"transponder.txt"_s,
                                      "9999;T-999\r\n 4713 ;T-300\r\n4712;T-555\r\n4711;\r\n\r\n4711;T-777\r\n");
    Choose(form->Btn_SelectImportNewTransponder, numbers);
    TProtocolSeen seen;
    TModalDialogDriver driver;
    driver.Expect(ReadProtocol(seen));
    form->Btn_ImportNewTransponder->click();
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(seen.Title, u"Protocol output"_s);
    EXPECT_EQ(seen.Header, u"VOREX data exchange"_s);
    // Updated points come first, named by their long name, then an empty line, then the unused
    // lines of the file in their order and in full. The line "4711;" is not listed because it
    // carries no number.
    EXPECT_EQ(seen.Lines,
              (QStringList{u"The object Pegel Süd was updated."_s, QString(),
                           u"The object 9999;T-999 was not updated. It was not contained in the query / group"_s,
                           u"The object 4712;T-555 was not updated. It was not contained in the query / group"_s,
                           u"The object 4711;T-777 was not updated. It was not contained in the query / group"_s}));
    EXPECT_EQ(Stored(Point1, u"ASBFILTR"_s, u"MKZ"_s), QString()) << "its line had no number";
    EXPECT_EQ(Stored(Point2, u"ASBFILTR"_s, u"MKZ"_s), u"T-100"_s);
    EXPECT_EQ(Stored(Point3, u"ASBFILTR"_s, u"MKZ"_s), u"T-300"_s);
    // The save must change only the number. The end depth from SetUp is read back to show that the
    // other fields of the filter record were not cleared.
    EXPECT_EQ(Stored(Point3, u"ASBFILTR"_s, u"INVZEND"_s), u"4.5"_s) << "the rest of the record kept";
}

} // namespace
} // namespace Meth_DbConnect_Vorex_test
