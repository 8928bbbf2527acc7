// The ICP result import, started from a laboratory order's object node: pairing by the
// laboratory sample id and by hand, undo, a second file, and the ordered values written back.

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_MesTypes.h"
#include "db/project/PJ_TC.h"
#include "lab/frames/Meth_DBImportICP.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/lab/frames/LabCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

namespace Meth_DBImportICP_test {
namespace {

using namespace Qt::StringLiterals;

// Two samples of the laboratory; a third block of another order.
const QString kResults = uR"(Probenname=KB 1
Datum=01.02.2025
Probe=L-100
Projekt=A 77
[Ergebnisse]
Name;Einheit;Wert
pB220;mg/kg;<0.5
Cu213;mg/kg;5
Cr(VI)205;mg/kg;0.5
Zn213;mg/kg;3

Probenname=KB 2
x
Probe=L-101
[Ergebnisse]
Name;Einheit;Wert
Pb220;mg/kg;7
)"_s;

// Flattens the top-level rows into strings, in list order, with the columns joined by a bar, so
// one comparison covers row order, row count and texts. An empty last column still leaves its bar,
// as in "KB 2|". Child items are not visited.
QStringList Items(const QTreeWidget& List)
{
    QStringList items;
    for (int i = 0; i < List.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = List.topLevelItem(i);
        QStringList columns;
        for (int c = 0; c < List.columnCount(); ++c)
            columns.append(item->text(c));
        items.append(columns.join(u'|'));
    }
    return items;
}

// Gives the tests a project P00001 with one LABORDER object, the data types FST and GWS with their
// measurement tables, and the FST parameter map. No sample exists after SetUp; a test adds its own
// through AddSample and then opens the window through StartImport.
class ImportICPTest : public LabCommandsTest {
protected:
    QString SystemLines() const override
    {
        return u"SysObjChange=1\r\n\r\n[SpecialFunctions]\r\nLaborSolution=1\r\n"_s;
    }

    void SetUp() override
    {
        // A fatal assertion in the base SetUp only returns from that function, so the check after
        // it is needed to keep the rest from running on a half-built fixture.
        LabCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        using D = TKClass_TableDescription;
        using T = TKClass_ObjectType;
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        TKClass_TableStructure* head = AddTable(*definitions, u"LO_HEAD"_s, 1, 1u << D::OptMainTab, u"LAB"_s);
        TKClass_TableStructure* samples = AddTable(*definitions, u"LO_SMP"_s, 9, 0, u"PRB"_s);
        // A field is added only when the structure does not have it yet, and its number is the
        // current count plus one, so new fields follow the ones AddTable may have brought along.
        for (auto [structure, names] :
             {std::pair{head, QStringList{u"SHORTNAME"_s, u"LONGNAME"_s}},
              std::pair{samples, QStringList{u"INVID"_s, u"INVNAME"_s, u"DAT_TYPE"_s, u"VAPUSMPID"_s}}})
            for (const QString& name : names)
                if (!structure->FieldDefs()->FindFieldDef(name))
                    structure->FieldDefs()->AddField(name, u"C"_s, 40, 0, quint16(structure->FieldDefs()->Count() + 1),
                                                     0, name);
        AddType(*definitions, u"LABORDER"_s, {u"LO_HEAD"_s, u"LO_SMP"_s}, 1u << T::OptCanCreate);
        definitions->CheckObjectTypeStructures();
        CreateProject(u"P00001"_s, u"Alpha"_s);
        // The object needs both the type and the project, so it is created after them. Its number
        // goes into the sample rows and into Invid, hence the check for a positive value.
        Object = AddObject(u"LABORDER"_s);
        ASSERT_GT(Object, 0);
        // FST goes first because its call also inserts the PRB row of SYS_INVTYPES, to which the
        // rows of the other data types refer.
        PrepareDataType(u"FST"_s);
        PrepareDataType(u"GWS"_s);
        // The map of solids parameters in the configuration folder.
        const QString folder = ProgramConfig()->ConfigSystem()->ConfigFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile map(folder + u"VapuICPParamsFST.csv"_s);
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        // Columns are field name, unit and a pattern for the name in the result file. The brackets
        // of Cr(VI) are escaped so that they match literally. PB and E_PB share the pattern Pb, so
        // the name alone cannot tell solids from eluate. Zn has no line, which is what makes Zn213
        // an unknown parameter in the protocol.
        map.write("PB;mg/kg;Pb\r\nCU;mg/kg;Cu\r\nCR6;mg/kg;Cr\\(VI\\)\r\nE_PB;mg/kg;Pb\r\n");
        map.close();
        ASSERT_TRUE(Dir.isValid());
    }

    // Values bind by position, so their order must follow the question marks in Sql. A failed
    // assertion leaves only this helper; the caller carries on.
    void Exec(const QString& Sql, const QVariantList& Values = {})
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        ASSERT_TRUE(query.prepare(Sql)) << query.lastError().text().toStdString();
        for (const QVariant& value : Values)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString() << " " << Sql.toStdString();
    }
    // Returns the first column of the first row, or an invalid QVariant when nothing is found. It
    // uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    QVariant Value(const QString& Sql, const QVariantList& Values = {})
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        EXPECT_TRUE(query.prepare(Sql)) << query.lastError().text().toStdString();
        for (const QVariant& value : Values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << " " << Sql.toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    // Writes the system rows of one data type, reloads them and then creates its measurement
    // tables. For FST the parameters PB, CU and CR6 lie in group G01 and E_PB in group ELU; other
    // codes get only the first three.
    void PrepareDataType(const QString& Code)
    {
        // All data types share this one row, so it is inserted with FST alone and not repeated for
        // GWS or WAS.
        if (Code == u"FST"_s)
            Exec(u"INSERT INTO "_s + Table(u"SYS_INVTYPES"_s) + u" (INV_TYPE, INV_NAME, INV_OPT) VALUES ('PRB', 'Samples', 0)"_s);
        Exec(u"INSERT INTO "_s + Table(u"SYS_INVTABS"_s) + u" (INV_TYPE, DAT_TYPE) VALUES ('PRB', ?)"_s, QVariantList{Code});
        Exec(u"INSERT INTO "_s + Table(u"SYS_DATTYPES"_s) + u" (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES (?, ?, 0)"_s,
             QVariantList{Code, Code});
        Exec(u"INSERT INTO "_s + Table(u"SYS_STFGRP"_s) +
                 u" (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES (?, 'G01', 'Metals', 1, 0, ?)"_s,
             QVariantList{Code, QString(Code + u"TAB01"_s)});
        // Solids also have a lead parameter of the eluate group.
        QStringList parameters{u"PB|G01|mg/kg"_s, u"CU|G01|mg/kg"_s, u"CR6|G01|mg/kg"_s};
        if (Code == u"FST"_s) {
            // The eluate group names the same table FSTTAB01 as the metals group, so PB and E_PB
            // of a sample are columns of one stored record.
            Exec(u"INSERT INTO "_s + Table(u"SYS_STFGRP"_s) +
                 u" (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES ('FST', 'ELU', 'Eluate', 2, 0, 'FSTTAB01')"_s);
            parameters.append(u"E_PB|ELU|mg/l"_s);
        }
        int count = 0;
        for (const QString& parameter : parameters) {
            ++count;
            const QStringList parts = parameter.split(u'|');
            // The running count serves twice: padded to five digits in the key, so PB of FST gets
            // FST00001 and E_PB gets FST00004, and plain as FIELD_CNT. The unit stored here is the
            // one the window shows.
            Exec(u"INSERT INTO "_s + Table(u"SYS_MESSTRS"_s) +
                     u" (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, FIELD_LONG, "
                     "FIELD_GRP, FIELD_UNIT) VALUES (?, ?, 'N', 12, 3, ?, 0, ?, ?, ?)"_s,
                 QVariantList{QString(Code + QString::number(count).rightJustified(5, u'0')), parts.at(0), count,
                              parts.at(0), parts.at(1), parts.at(2)});
        }
        // Loading has to follow the inserts, otherwise the lookup below would not find the new
        // type and its tables could not be created.
        Database()->MEASUREMENTS_LoadSystemData();
        TKClass_MeasurementDataType* type = Database()->DatabaseINV().DATATYPE_ROOT_FindDataType(Code);
        ASSERT_NE(type, nullptr);
        Database()->MEASUREMENTS_CreateDataTypeTables(*type);
    }

    // Builds the key that ties an order's sample row to its stored record: project, object padded
    // to four digits, PRB, and sample number padded to three. Object 1 and sample 2 give
    // P000010001PRB002. Padding does not shorten, so a number above 999 makes the key longer.
    QString Invid(int Number) const
    {
        return u"P00001"_s + QString::number(Object).rightJustified(4, u'0') + u"PRB"_s +
               QString::number(Number).rightJustified(3, u'0');
    }
    // A sample row with its stored record; returns the record's SMPID.
    QString AddSample(int Number, const QString& LabID, const QList<std::pair<QString, QString>>& Values,
                      const QString& DataType = u"FST"_s)
    {
        // The row carries the laboratory id in VAPUSMPID, the value that automatic pairing
        // compares with the Probe line of the file. The name is derived from the number, so sample
        // 1 is S1 in the lists.
        Exec(u"INSERT INTO "_s + Table(u"LOC_LO_SMP"_s) +
                 u" (PRJ_ID, LOCID, RECID, INVID, INVNAME, DAT_TYPE, VAPUSMPID) VALUES ('P00001', ?, ?, ?, ?, ?, ?)"_s,
             {Object, Number, Invid(Number), u"S%1"_s.arg(Number), DataType, LabID});
        TKClass_MeasurementDataType* type = Database()->DatabaseINV().DATATYPE_ROOT_FindDataType(DataType);
        EXPECT_NE(type, nullptr);
        if (!type)
            return {};
        // The record is built in memory first. The field definitions must be in place before
        // values are set, since the first two columns are addressed by position and the others by
        // field name. Fields not listed in Values stay unset.
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, Invid(Number));
        record->SetValue(1, u"PRB"_s);
        for (const auto& [field, value] : Values)
            record->SetValueByFieldName(field, value);
        // The SMPID is assigned during the insert, so it is read back by INVID afterwards. That
        // works only while a sample number is used once per data type.
        Database()->MEASUREMENTS_InsertTable(*type, *table, 3782, msop_NewSMPID);
        return Value(u"SELECT SMPID FROM "_s + Table(u"MES_"_s + DataType + u"TAB01"_s) + u" WHERE INVID = ?"_s,
                     {Invid(Number)})
            .toString();
    }
    // Reads from the FST table only. The field name becomes part of the SQL text because a column
    // name cannot be bound; the SMPID is bound.
    QVariant Stored(const QString& Field, const QString& Smpid)
    {
        return Value(u"SELECT "_s + Field + u" FROM "_s + Table(u"MES_FSTTAB01"_s) + u" WHERE SMPID = ?"_s, {Smpid});
    }
    // The file is closed when the QFile goes out of scope at the return, so the content is on disk
    // before the import reads the path.
    QString WriteFile(const QString& Name, const QString& Text)
    {
        const QString path = Dir.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text.toUtf8());
        return path;
    }

    // Starts the command from the object node; the script runs on the open window. Opened tells
    // whether it opened.
    void StartImport(TModalDialogDriver& Driver, const std::function<void(TMethDBImportICP&, TModalDialogDriver&)>& Script,
                     bool* Opened = nullptr, QStringList* Refusal = nullptr)
    {
        // The command is offered for the selected node, so the node is selected before the offered
        // commands are checked.
        TKOMDB_Object* node = ObjectNode(Object);
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(MessageText(9290))) << OfferedCommands().join(u',').toStdString();
        if (Opened)
            *Opened = false;
        // The expectation is registered before the command starts, because a modal window holds
        // the call until it closes. Script is captured by value, but Driver, Opened and Refusal
        // refer to the caller's variables, which must live until StartImport returns.
        Driver.Expect([&Driver, Script, Opened, Refusal](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TMethDBImportICP*>(dialog);
            // With Refusal given, a dialog of another class is recorded and dismissed with its
            // first button. Without it, such a dialog fails the assertion below.
            if (!form && Refusal) {
                Refusal->append(record.Text);
                TModalDialogDriver::ClickButton(dialog, record.Buttons.value(0));
                return;
            }
            ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
            if (Opened)
                *Opened = true;
            // The zero timer lets this handler return first, so the script runs from the window's
            // own event loop and can open further dialogs. With form as context, the call is
            // dropped if the window is destroyed before it fires.
            QTimer::singleShot(0, form, [form, &Driver, Script] { Script(*form, Driver); });
        });
        ASSERT_TRUE(StartOffered(MessageText(9290)));
        ProcessEvents();
    }

    // Sets both the selected and the current item, so a handler finds the row whichever of the two
    // it asks for. This overload would hide the base fixture's Select for nodes, which StartImport
    // needs; the using declaration below keeps it visible.
    static void Select(QTreeWidget& List, int Row)
    {
        ASSERT_LT(Row, List.topLevelItemCount()) << List.objectName().toStdString();
        List.clearSelection();
        List.topLevelItem(Row)->setSelected(true);
        List.setCurrentItem(List.topLevelItem(Row));
    }
    static void DoubleClick(QTreeWidget& List, int Row)
    {
        Select(List, Row);
        // The row is tested again because a failed assertion in Select returns only from Select.
        // The signal is emitted directly, so no mouse position or visible row is needed.
        if (Row < List.topLevelItemCount())
            Q_EMIT List.itemDoubleClicked(List.topLevelItem(Row), 0);
    }
    using LabCommandsTest::Select;

    QTemporaryDir Dir;
    qint16 Object = 0;
};

TEST_F(ImportICPTest, SamplesPairByLabIdOrByHandAndUndoReturnsThem)
{
    // CR6 is left unset on purpose: the file has a result for it, yet it must not appear in the
    // parameter list. S2 has an id that the file does not contain, so it stays free for pairing by
    // hand.
    AddSample(1, u"L-100"_s, {{u"PB"_s, u"-77"_s}, {u"CU"_s, u"0"_s}});
    AddSample(2, u"X-9"_s, {{u"PB"_s, u"-77"_s}});
    const QString file = WriteFile(u"results.txt"_s, kResults);
    TModalDialogDriver driver;
    QStringList filters;
    QStringList label, before, samples, fileSamples, pairs, params, manual, undone, undoneFile;
    bool solids = false;
    StartImport(driver, [&](TMethDBImportICP& form, TModalDialogDriver& inner) {
        label.append(form.lbl_FileOpen->text());
        before = Items(*form.LVw_Samples);
        solids = form.rbt_FST->isChecked() && form.rbt_FST->isEnabled();
        // The file dialog is modal inside the click on SpeedSelDir, so its handler has to be
        // registered before that click.
        inner.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            filters = files->nameFilters();
            // Typed as a user would: selectFile() races the file model's loading.
            ChooseInFileDialog(dialog, QFileInfo(file).absolutePath(), QFileInfo(file).fileName());
        });
        QTest::mouseClick(form.SpeedSelDir, Qt::LeftButton);
        ProcessEvents();
        label.append(form.lbl_FileOpen->text());
        samples = Items(*form.LVw_Samples);
        fileSamples = Items(*form.LVw_SamplesFile);
        pairs = Items(*form.LVw_Probenzuordnung);
        Select(*form.LVw_Probenzuordnung, 0);
        // Columns are field, stored value, file value and unit. The file's "pB220;mg/kg;<0.5"
        // matches the pattern Pb regardless of case, and "<0.5" turns into -0.5, which gives
        // "PB|-77|-0.5|mg/kg".
        params = Items(*form.LVw_ParamsInProbe);

        // The free sample S2 is selected first, since the double click on a file sample pairs it
        // with the selected one. The new pair is added as row 1, behind the automatic one, and a
        // double click there undoes it.
        Select(*form.LVw_Samples, 0);
        DoubleClick(*form.LVw_SamplesFile, 0);
        manual = Items(*form.LVw_Probenzuordnung);
        DoubleClick(*form.LVw_Probenzuordnung, 1);
        undone = Items(*form.LVw_Samples);
        undoneFile = Items(*form.LVw_SamplesFile);
        EXPECT_TRUE(Items(*form.LVw_ParamsInProbe).isEmpty());
        form.SetModalResult(mrCancel);
    });
    EXPECT_TRUE(solids);
    EXPECT_EQ(label, (QStringList{MessageText(8389), file}));
    EXPECT_EQ(filters, QStringList{u"ASCII-File (*.txt *.asc *.csv *.las)"_s});
    EXPECT_EQ(before, (QStringList{u"S1|L-100"_s, u"S2|X-9"_s}));
    EXPECT_EQ(samples, QStringList{u"S2|X-9"_s});
    EXPECT_EQ(fileSamples, QStringList{u"KB 2|L-101"_s});
    EXPECT_EQ(pairs, QStringList{u"S1|KB 1"_s});
    // Only the parameters with a stored value and a bound result.
    EXPECT_EQ(params, (QStringList{u"PB|-77|-0.5|mg/kg"_s, u"CU|0|5|mg/kg"_s}));
    EXPECT_EQ(manual, (QStringList{u"S1|KB 1"_s, u"S2|KB 2"_s}));
    EXPECT_EQ(undone, QStringList{u"S2|X-9"_s});
    // After the undo the file sample is listed again by name, with an empty second column.
    EXPECT_EQ(undoneFile, QStringList{u"KB 2|"_s});
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(ImportICPTest, ASecondFileStartsAFreshAssignment)
{
    AddSample(1, u"L-100"_s, {{u"PB"_s, u"-77"_s}});
    AddSample(2, u"L-101"_s, {{u"PB"_s, u"-77"_s}});
    const QString first = WriteFile(u"first.txt"_s, kResults);
    // The single block carries L-101, which the first file gave to KB 2. If pairs survived the
    // second read, S1 would still be paired with KB 1 and S2 would not be free for KB 3.
    const QString second = WriteFile(u"second.txt"_s, u"Probenname=KB 3\nx\nProbe=L-101\n[Ergebnisse]\nName;Einheit;Wert\nPb220;mg/kg;1\n"_s);
    TModalDialogDriver driver;
    QStringList samples, fileSamples, pairs;
    StartImport(driver, [&](TMethDBImportICP& form, TModalDialogDriver&) {
        form.ReadFile(first);
        EXPECT_EQ(Items(*form.LVw_Probenzuordnung).size(), 2);
        form.ReadFile(second);
        samples = Items(*form.LVw_Samples);
        fileSamples = Items(*form.LVw_SamplesFile);
        pairs = Items(*form.LVw_Probenzuordnung);
        form.SetModalResult(mrCancel);
    });
    EXPECT_EQ(samples, QStringList{u"S1|L-100"_s});
    EXPECT_TRUE(fileSamples.isEmpty());
    EXPECT_EQ(pairs, QStringList{u"S2|KB 3"_s});
}

TEST_F(ImportICPTest, ProceedFillsOnlyOrderedValues)
{
    // The three stored values cover the cases of the import: PB and CR6 hold -77 and are filled,
    // while the 0 in CU counts as an existing value and is kept although the file offers 5.
    const QString smpid = AddSample(1, u"L-100"_s, {{u"PB"_s, u"-77"_s}, {u"CU"_s, u"0"_s}, {u"CR6"_s, u"-77"_s}});
    const QString other = AddSample(2, u"L-101"_s, {{u"PB"_s, u"-77"_s}});
    // Sets the limit text on the loaded field definition, before the window opens. The file gives
    // 0.5 for Cr(VI)205, which is below 1, so -1 is stored. PB has no limit text and keeps the
    // -0.5 from "<0.5".
    Database()->DatabaseINV().DATATYPE_ROOT_FindDataType(u"FST"_s)->FIELDDEFS_DATTYPE_FindFieldDef(u"CR6"_s)->SetPVString(
        TKClass_FieldDef::PropField_Dtl, u"1"_s);
    const QString file = WriteFile(u"results.txt"_s, kResults);
    TModalDialogDriver driver;
    QString protocolTitle;
    QStringList protocol;
    StartImport(driver, [&](TMethDBImportICP& form, TModalDialogDriver& inner) {
        form.ReadFile(file);
        // Registered before the click, as proceeding brings up a second dialog with the protocol.
        // The handler notes its title and closes it.
        inner.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            protocolTitle = record.Title;
            dialog->close();
        });
        QTest::mouseClick(form.ButtonProceed, Qt::LeftButton);
        protocol = form.Protocol();
        ProcessEvents();
    });
    EXPECT_EQ(protocolTitle, MessageText(6634));
    // One block per pair: the sample name, a line for each bound parameter, then file parameters
    // without a match, and an empty line as the end. S2 gets only PB, because KB 2 has a single
    // result.
    EXPECT_EQ(protocol, (QStringList{u"Probe: S1"_s, u"PB importiert"_s,
                                     u"CU bereits existierender Wert wird nicht überschrieben"_s, u"CR6 importiert"_s,
                                     u"Zn213 nicht vorhanden"_s, QString(), u"Probe: S2"_s, u"PB importiert"_s,
                                     QString()}));
    // Without a limit text the below-limit value keeps its sign; below the limit 1 it is -1.
    EXPECT_DOUBLE_EQ(Stored(u"PB"_s, smpid).toDouble(), -0.5);
    EXPECT_DOUBLE_EQ(Stored(u"CU"_s, smpid).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(Stored(u"CR6"_s, smpid).toDouble(), -1.0);
    EXPECT_DOUBLE_EQ(Stored(u"PB"_s, other).toDouble(), 7.0);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// The command is offered in all three cases; what differs is what happens after it starts. The
// order of the cases matters, because the first needs the water map to be absent and the second
// creates it.
TEST_F(ImportICPTest, OnlySolidsAndWaterSamplesWithTheirMapOpenTheWindow)
{
    struct Case {
        const char* What;
        QString DataType;
        // When Opens and Error are both false, the command ends silently, with neither a message
        // box nor an exception.
        bool Opens;
        bool Error;   // the map's read error is reported
    };
    const Case cases[] = {{"water without its map", u"WAS"_s, false, true},
                          {"water", u"WAS"_s, true, false},
                          {"other data type", u"GWS"_s, false, false}};
    PrepareDataType(u"WAS"_s);
    const QString folder = ProgramConfig()->ConfigSystem()->ConfigFolder();
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.Opens)
            ASSERT_TRUE(QFile::copy(folder + u"VapuICPParamsFST.csv"_s, folder + u"VapuICPParamsWAS.csv"_s));
        // Only the order's rows are removed, so the order holds just the current sample. The
        // measurement records stay, which is why the number keeps rising: both WAS cases write to
        // the same table and need different INVIDs.
        Exec(u"DELETE FROM "_s + Table(u"LOC_LO_SMP"_s));
        AddSample(++number, u"L-100"_s, {{u"PB"_s, u"-77"_s}}, c.DataType);
        // A new driver per case, because the expectation of a window that does not open is never
        // used up and would otherwise remain for the next case.
        TModalDialogDriver driver;
        bool opened = false;
        bool disabled = false;
        QStringList refusal;
        StartImport(
            driver,
            [&](TMethDBImportICP& form, TModalDialogDriver&) {
                // The choice between solids and eluate applies to FST samples only, so both
                // buttons must be disabled for water.
                disabled = !form.rbt_FST->isEnabled() && !form.rbt_FSTELU->isEnabled();
                form.SetModalResult(mrCancel);
            },
            &opened, &refusal);
        EXPECT_EQ(opened, c.Opens);
        EXPECT_TRUE(refusal.isEmpty());
        EXPECT_EQ(Exceptions.size(), c.Error ? 1 : 0);
        if (c.Error && !Exceptions.isEmpty())
            EXPECT_TRUE(Exceptions.first().contains(u"VapuICPParamsWAS.csv"_s)) << Exceptions.first().toStdString();
        // The list belongs to the fixture and outlives the loop pass; without clearing, the error
        // of the first case would be counted again in the second.
        Exceptions.clear();
        if (c.Opens)
            EXPECT_TRUE(disabled);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

TEST_F(ImportICPTest, TheEluateChoiceMatchesOnlyEluateParameters)
{
    AddSample(1, u"L-100"_s, {{u"PB"_s, u"-77"_s}, {u"E_PB"_s, u"-77"_s}});
    const QString file = WriteFile(u"results.txt"_s, kResults);
    TModalDialogDriver driver;
    QStringList solids, eluates;
    StartImport(driver, [&](TMethDBImportICP& form, TModalDialogDriver&) {
        form.ReadFile(file);
        // The parameter list shows the selected pair, so a pair must be selected before it is
        // read. The click on the eluate button must then refresh the list without a new selection.
        Select(*form.LVw_Probenzuordnung, 0);
        solids = Items(*form.LVw_ParamsInProbe);
        QTest::mouseClick(form.rbt_FSTELU, Qt::LeftButton);
        eluates = Items(*form.LVw_ParamsInProbe);
        form.SetModalResult(mrCancel);
    });
    EXPECT_EQ(solids, QStringList{u"PB|-77|-0.5|mg/kg"_s});
    // The same result Pb220 is now bound to E_PB, and PB is gone. The unit is mg/l from the
    // field's system row, although both the map and the result file say mg/kg.
    EXPECT_EQ(eluates, QStringList{u"E_PB|-77|-0.5|mg/l"_s});
}

} // namespace
} // namespace Meth_DBImportICP_test
