// The HPLC import window, started from a sample's measuring-point node: the node check, the
// unit checks when a report is loaded, ticking across the tabs, reloading, and the import into
// the sample's stored record.

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_MesTypes.h"
#include "db/project/PJ_TC.h"
#include "lab/frames/Meth_DBImportHPLC.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMNodeTrail.h"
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
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <functional>

#include <gtest/gtest.h>

namespace Meth_DBImportHPLC_test {
namespace {

using namespace Qt::StringLiterals;

// Sixteen parameters, as many as a tab of the import window has panels. The data types FST and WAS
// both get them.
const QStringList kSolids = u"NAPHTALIN,ACENA_YLEN,ACENA_THEN,FLUOREN,PHENANTREN,ANTHRACEN,FLUORANTHE,PYREN,"
                            "BENZ_A_ANT,CHRYSEN,BENZ_B_FLU,BENZ_K_FLU,BENZ_A_PYR,DIBENZAHAN,BENZGHIPER,INDENO123P"_s
                                .split(u',');

// A result row: channel digit in column 10, amount in columns 40-50, the name from column 57
// (layout 1).
QString Row(const QString& Digit, const QString& Amount, const QString& Name)
{
    // Index 9 is column 10 and index 39 is column 40. An amount of 2000 is filled to eleven
    // characters and ends in column 50. Amounts must not be longer than that: rightJustified
    // doesn't cut them, and the name would then start after column 57.
    QString line(56, u' ');
    line.replace(9, 1, Digit);
    line.replace(39, 11, Amount.rightJustified(11));
    return line + Name;
}

QString Report(const QString& Unit, const QStringList& Rows)
{
    // The unit stands in square brackets in the heading line, the result rows follow the dashed
    // line and the Totals line ends them.
    QStringList lines{u"Data File X.D"_s, u"Injection Date : 1.1.2024"_s, u"------------"_s,
                      u"   RetTime Sig Type    Area       Amount"_s.leftJustified(29) + u"["_s + Unit + u"]   Name"_s,
                      u"-------|---|----|------"_s};
    lines += Rows;
    lines << u"Totals :      12"_s;
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

// Builds what the import needs, from the bottom up: project P00001 with one object, the data types
// FST, WAS and LUF in the system tables, and then for each test a sample, its node in the tree and
// report files. Scripts run inside the open window, and the results are read from the measurement
// tables by SQL.
class ImportHPLCTest : public LabCommandsTest {
protected:
    QString SystemLines() const override
    {
        // The section heading ends the section these lines are put into, so LaborSolution belongs
        // to SpecialFunctions and SysObjChange doesn't.
        return u"SysObjChange=1\r\n\r\n[SpecialFunctions]\r\nLaborSolution=1\r\n"_s;
    }

    void SetUp() override
    {
        LabCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        using D = TKClass_TableDescription;
        using T = TKClass_ObjectType;
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        TKClass_TableStructure* head = AddTable(*definitions, u"PR_HEAD"_s, 1, 1u << D::OptMainTab, u"PRO"_s);
        TKClass_TableStructure* samples = AddTable(*definitions, u"PR_SMP"_s, 9, 0, u"PRB"_s);
        for (auto [structure, names] : {std::pair{head, QStringList{u"SHORTNAME"_s, u"LONGNAME"_s}},
                                        std::pair{samples, QStringList{u"INVID"_s, u"INVNAME"_s, u"DAT_TYPE"_s}}})
            for (const QString& name : names)
                if (!structure->FieldDefs()->FindFieldDef(name))
                    structure->FieldDefs()->AddField(name, u"C"_s, 40, 0, quint16(structure->FieldDefs()->Count() + 1),
                                                     0, name);
        AddType(*definitions, u"PROBEN"_s, {u"PR_HEAD"_s, u"PR_SMP"_s}, 1u << T::OptCanCreate);
        // Called once both tables and the object type are complete, and before the first object is
        // created from them.
        definitions->CheckObjectTypeStructures();
        CreateProject(u"P00001"_s, u"Alpha"_s);
        Object = AddObject(u"PROBEN"_s);
        // The number becomes part of the sample identifiers, see Invid, so the tests can't go on
        // without a valid one.
        ASSERT_GT(Object, 0);
        PrepareDataTypes();
        ASSERT_TRUE(Dir.isValid());
    }

    // Values fill the question marks in their order. A failed ASSERT leaves only this function, so
    // the caller goes on after an error.
    void Exec(const QString& Sql, const QVariantList& Values = {})
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        ASSERT_TRUE(query.prepare(Sql)) << query.lastError().text().toStdString();
        for (const QVariant& value : Values)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString() << " " << Sql.toStdString();
    }
    // Gives the first column of the first row, or an invalid QVariant when there is no row.
    // Converted, that becomes an empty text or 0, so an empty text alone doesn't tell a missing
    // row from an empty field.
    QVariant Value(const QString& Sql, const QVariantList& Values = {})
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        EXPECT_TRUE(query.prepare(Sql)) << query.lastError().text().toStdString();
        for (const QVariant& value : Values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << " " << Sql.toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    // Solids with their original-substance and eluate parameters, water with the solids
    // parameters, air with one; numbers with three decimals.
    void PrepareDataTypes()
    {
        Exec(u"INSERT INTO "_s + Table(u"SYS_INVTYPES"_s) + u" (INV_TYPE, INV_NAME, INV_OPT) VALUES ('PRB', 'Samples', 0)"_s);
        QStringList withOS = kSolids;
        // mid(1, 16) leaves out entry 0 and takes entries 1 to 16, so FST also knows the fields
        // for the original substance and, below, those for the eluate.
        for (const QString& name : HPLCImportFields(impFST, true).mid(1, 16))
            withOS.append(name);
        for (const QString& name : HPLCImportFields(impELU, false).mid(1, 16))
            withOS.append(name);
        const QList<std::pair<QString, QStringList>> types = {
            {u"FST"_s, withOS}, {u"WAS"_s, kSolids}, {u"LUF"_s, {u"CO2"_s}}};
        // The counter runs on over the data types and isn't reset, so no field number occurs
        // twice. It also goes into TAB_DESC with five digits: the first parameter gets FST00001.
        int count = 0;
        for (const auto& [code, parameters] : types) {
            Exec(u"INSERT INTO "_s + Table(u"SYS_INVTABS"_s) + u" (INV_TYPE, DAT_TYPE) VALUES ('PRB', ?)"_s, QVariantList{code});
            Exec(u"INSERT INTO "_s + Table(u"SYS_DATTYPES"_s) + u" (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES (?, ?, 0)"_s,
                 QVariantList{code, code});
            Exec(u"INSERT INTO "_s + Table(u"SYS_STFGRP"_s) +
                     u" (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES (?, 'G01', 'Values', 1, 0, ?)"_s,
                 QVariantList{code, QString(code + u"TAB01"_s)});
            for (const QString& parameter : parameters) {
                ++count;
                // The field has three decimals, enough for the values the tests store, such as
                // 0.175 and 0.025.
                Exec(u"INSERT INTO "_s + Table(u"SYS_MESSTRS"_s) +
                         u" (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, FIELD_LONG, "
                         "FIELD_GRP, FIELD_UNIT) VALUES (?, ?, 'N', 12, 3, ?, 0, ?, 'G01', 'mg/kg')"_s,
                     QVariantList{QString(code + QString::number(count).rightJustified(5, u'0')), parameter, count, parameter});
            }
        }
        // The order is fixed: the rows were written by plain SQL, this call loads them into the
        // data types, and only then can the measurement tables be created from those types.
        Database()->MEASUREMENTS_LoadSystemData();
        for (const auto& [code, parameters] : types) {
            TKClass_MeasurementDataType* type = Database()->DatabaseINV().DATATYPE_ROOT_FindDataType(code);
            ASSERT_NE(type, nullptr) << code.toStdString();
            Database()->MEASUREMENTS_CreateDataTypeTables(*type);
        }
    }

    QString Invid(int Number) const
    {
        // Joins the project, the object in four digits, PRB and the sample number in three digits:
        // object 1 with sample 2 gives P000010001PRB002.
        return u"P00001"_s + QString::number(Object).rightJustified(4, u'0') + u"PRB"_s +
               QString::number(Number).rightJustified(3, u'0');
    }
    // A sample row of the data type; with Values a stored record too (its SMPID returned).
    QString AddSample(int Number, const QString& DataType, const QList<std::pair<QString, QString>>& Values,
                      bool Record = true)
    {
        // The row in the sample table is written in either case. With Record false the function
        // stops after it, which gives the sample without a stored record that the node check must
        // refuse.
        Exec(u"INSERT INTO "_s + Table(u"LOC_PR_SMP"_s) +
                 u" (PRJ_ID, LOCID, RECID, INVID, INVNAME, DAT_TYPE) VALUES ('P00001', ?, ?, ?, ?, ?)"_s,
             {Object, Number, Invid(Number), u"Sample %1"_s.arg(Number), DataType});
        if (!Record)
            return {};
        TKClass_MeasurementDataType* type = Database()->DatabaseINV().DATATYPE_ROOT_FindDataType(DataType);
        EXPECT_NE(type, nullptr);
        if (!type)
            return {};
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The table needs its fields before a record is appended and filled, and they come from
        // the data type itself.
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, Invid(Number));
        record->SetValue(1, u"PRB"_s);
        // No report contains this text, so a test can check that the import leaves other fields of
        // the record alone.
        record->SetValueByFieldName(u"SMPNAME"_s, u"Lab 4711"_s);
        for (const auto& [field, value] : Values)
            record->SetValueByFieldName(field, value);
        Database()->MEASUREMENTS_InsertTable(*type, *table, 3782, msop_NewSMPID);
        // The sample identifier is assigned during the insert and is therefore read back. INVID
        // finds the right row because the tests store one record for each sample.
        return Value(u"SELECT SMPID FROM "_s + Table(u"MES_"_s + DataType + u"TAB01"_s) + u" WHERE INVID = ?"_s,
                     {Invid(Number)})
            .toString();
    }
    QString Stored(const QString& DataType, const QString& Field, const QString& Smpid)
    {
        // Table and field names can't be bound as values, so they are joined into the statement;
        // only the identifier is bound.
        return Value(u"SELECT "_s + Field + u" FROM "_s + Table(u"MES_"_s + DataType + u"TAB01"_s) +
                         u" WHERE SMPID = ?"_s,
                     {Smpid})
            .toString();
    }

    // The measuring-point node of the sample, under a measurement query holding it.
    TKOM_Elementar* SampleNode(int Number)
    {
        TKOMDB_MesPoints* points = MesPointsNode();
        if (!points)
            return nullptr;
        // The query exists only in memory and gets its single measuring point by hand, so nothing
        // about it has to be stored in the project.
        TKOwned<TKOMTestQuery> query = TK_Kolvex::CreateRoot<TKOMTestQuery>();
        query->SetQueryName(u"Samples"_s);
        query->SetQueryType(kqkqt_InvTypes);
        query->SetQueryResultType(kqqrt_mes);
        query->CheckDetails = false;
        query->AddMesPoint(u"P00001"_s, Invid(Number), u"Sample %1"_s.arg(Number));
        TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
        definition->Obj_Name = u"Samples"_s;
        // The identifier follows the sample number, 71 for sample 1 and 72 for sample 2, so the
        // nodes of different samples in one test stay apart.
        definition->Obj_Ident = 70 + Number;
        definition->Obj_Desc = u"MESQUERY"_s;
        // The definition owns the query from here on, and query is null afterwards.
        definition->Obj_TKData.reset(query.release());
        TKOwned<TKOM_Elementar> node = KOMDBChildKinds().CreateMesQueryNode(*points, definition.release(), true, 90);
        auto* added = ObjectAs<TKOMDB_MesQuery>(points->InsertChildNode(std::move(node)));
        if (!added)
            return nullptr;
        // The measuring points become child nodes by expanding, so this must come before
        // GetMesPointNode.
        KOMExpandNode(*added);
        ProcessEvents();
        return added->GetMesPointNode(Invid(Number));
    }

    QString WriteReport(const QString& Name, const QString& Text)
    {
        const QString path = Dir.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Written as UTF-8, which matters for the µ in the unit. The file is closed when the
        // function returns, before a test loads it.
        file.write(Text.toUtf8());
        return path;
    }

    // Starts the command from the node; the script runs on the open window. Messages shown
    // before the window opens go to Refusal (each answered with its first button).
    void StartImport(TKOM_Elementar& Node, TModalDialogDriver& Driver,
                     const std::function<void(TImportHPLC&, TModalDialogDriver&)>& Script,
                     QStringList* Refusal = nullptr)
    {
        // The offered commands depend on the selection, so the node is selected before they are
        // checked.
        Select(Node);
        ASSERT_TRUE(OfferedCommands().contains(MessageText(9143))) << OfferedCommands().join(u',').toStdString();
        Driver.Expect([&Driver, Script, Refusal](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TImportHPLC*>(dialog);
            if (!form) {
                // A message in place of the window is accepted only if the caller passed a list
                // for it; otherwise the test fails with the text of the message.
                ASSERT_NE(Refusal, nullptr) << record.ClassName.toStdString() << ": " << record.Text.toStdString();
                // Line breaks of the box are dropped so that the text can be compared with the
                // plain message.
                Refusal->append(QString(record.Text).remove(u'\n'));
                TModalDialogDriver::ClickButton(dialog, record.Buttons.value(0));
                return;
            }
            // The script starts after the driver's turn has ended, so it can queue further answers
            // and open dialogs of its own. It must close the window itself, by a modal result or
            // the OK button, or StartOffered doesn't return.
            QTimer::singleShot(0, form, [form, &Driver, Script] { Script(*form, Driver); });
        });
        ASSERT_TRUE(StartOffered(MessageText(9143)));
        ProcessEvents();
    }

    QStringList Ticked(const TImportHPLC& Form, qint32 Tab) const
    {
        QStringList names;
        // A box name ends in the number of its tab: CBx_2_F_1 is box F of panel 2 in tab 1. The
        // names come back in the order of Components().
        for (QWidget* component : Form.Components())
            if (auto* box = qobject_cast<QCheckBox*>(component); box && box->isChecked() && box->objectName().endsWith(
                                                                                              u"_"_s + QString::number(Tab)))
                names.append(box->objectName());
        return names;
    }

    QTemporaryDir Dir;
    // Number of the object the samples belong to; it stays 0 until SetUp has created the object.
    qint16 Object = 0;
};

TEST_F(ImportHPLCTest, WindowHoldsThePanelsAndBoxesInCreationOrder)
{
    AddSample(1, u"FST"_s, {});
    TKOM_Elementar* node = SampleNode(1);
    ASSERT_NE(node, nullptr);
    TModalDialogDriver driver;
    QStringList order;
    QString title;
    QStringList labels;
    // Starts as true and is combined with every box, so a single enabled box turns it to false.
    bool disabled = true;
    StartImport(*node, driver, [&](TImportHPLC& form, TModalDialogDriver&) {
        title = form.windowTitle();
        // The names are copied inside the script, while the window is still open.
        for (QWidget* component : form.Components())
            order.append(component->objectName());
        // The first and the last panel of tab 2 stand for the rest; before a report is loaded the
        // labels show numbered placeholders.
        for (int n : {1, 16})
            labels.append(form.findChild<QLabel*>(u"Lab_%1_2"_s.arg(n))->text());
        for (QWidget* component : form.Components())
            if (auto* box = qobject_cast<QCheckBox*>(component))
                disabled = disabled && !box->isEnabled();
        form.SetModalResult(mrCancel);
    });
    EXPECT_EQ(title, MessageText(9142) + u" [FST]"_s);
    // Two tabs with 16 panels each, and six widgets for a panel: the panel itself, its label and
    // the boxes A, B, C and F, 192 in all.
    ASSERT_EQ(order.size(), 2 * 16 * 6);
    EXPECT_EQ(order.mid(0, 6), (QStringList{u"Pan_1_1"_s, u"Lab_1_1"_s, u"CBx_1_A_1"_s, u"CBx_1_B_1"_s,
                                            u"CBx_1_C_1"_s, u"CBx_1_F_1"_s}));
    EXPECT_EQ(order.last(), u"CBx_16_F_2"_s);
    EXPECT_EQ(labels, (QStringList{u"Parameter 1"_s, u"Parameter 16"_s}));
    EXPECT_TRUE(disabled);
}

TEST_F(ImportHPLCTest, NodeCheckRefusesAirUnknownTypesAndSamplesWithoutRecord)
{
    struct Case {
        const char* What;
        QString DataType;
        bool Record;
        QString Message;
    };
    // Each case fails for one reason only. The air sample has a record and is refused all the
    // same. XYZ is in no system table, so AddSample could find no data type to store a record
    // with. FST is known but has no record.
    const Case cases[] = {
        {"air sample", u"LUF"_s, true, MessageText(9282)},
        {"unknown data type", u"XYZ"_s, false, MessageText(9285).replace(u"%s"_s, u"XYZ"_s)},
        {"no record", u"FST"_s, false, MessageText(9286)},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case uses a sample of its own, numbered 1 to 3, so no record or identifier is
        // shared between them.
        AddSample(++number, c.DataType, {}, c.Record);
        TKOM_Elementar* node = SampleNode(number);
        ASSERT_NE(node, nullptr);
        TModalDialogDriver driver;
        QStringList refusal;
        bool opened = false;
        StartImport(
            *node, driver,
            [&](TImportHPLC& form, TModalDialogDriver&) {
                opened = true;
                form.SetModalResult(mrCancel);
            },
            &refusal);
        // The script runs only in an open window, so this shows that the refusal came before the
        // window.
        EXPECT_FALSE(opened);
        EXPECT_EQ(refusal, QStringList{c.Message});
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

TEST_F(ImportHPLCTest, ReportUnitsMustFitTheSample)
{
    // The unit alone tells the two reports apart: µg/kg Ts stands for solids, ng/Liter for water.
    const QString solids = WriteReport(u"Report_solids.txt"_s, Report(u"µg/kg Ts"_s, {Row(u"4"_s, u"2000"_s, u"Naphthalin"_s)}));
    const QString water = WriteReport(u"Report_water.txt"_s, Report(u"ng/Liter"_s, {Row(u"4"_s, u"25"_s, u"Naphthalin"_s)}));
    AddSample(1, u"WAS"_s, {});
    AddSample(2, u"FST"_s, {});
    struct Case {
        const char* What;
        int Sample;
        QString File;
        QString Answer;          // for the question; empty: an error box
        QString Message;
        QString Shown;           // the caption of the F box of panel 1 afterwards
        TImportTyp ImportTyp;
    };
    // Solids values can't go to a water sample, which is an error. Water values on a solids sample
    // may be an eluate, which is a question. Only Yes loads the report, and 25 ng/Liter is then
    // shown divided by 1000 as 0.025.
    const Case cases[] = {
        {"solids on water", 1, solids, QString(), MessageText(9283), QString(), impWAS},
        {"water on solids, no", 2, water, u"&No"_s, MessageText(9284), QString(), impFST},
        {"water on solids, eluate", 2, water, u"&Yes"_s, MessageText(9284), u"F  0.025"_s, impELU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TKOM_Elementar* node = SampleNode(c.Sample);
        ASSERT_NE(node, nullptr);
        TModalDialogDriver driver;
        QStringList shown;
        QString caption;
        TImportTyp importTyp = impWAS;
        int asked = 0;
        StartImport(*node, driver, [&](TImportHPLC& form, TModalDialogDriver& inner) {
            // Queued before LoadReport, because the box opens inside that call.
            inner.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
                shown.append(QString(record.Text).remove(u'\n'));
                TModalDialogDriver::ClickButton(dialog, c.Answer.isEmpty() ? u"OK"_s : c.Answer);
            });
            form.LoadReport(1, c.File);
            caption = form.ValueBox(1, u'F', 1)->text();
            // The eluate choice holds for the window's life: a second water report asks nothing.
            const int before = int(inner.Records().size());
            // No answer is queued for this second load. A question would add a record to the
            // driver, and asked would no longer be 0.
            if (c.ImportTyp == impELU)
                form.LoadReport(2, c.File);
            asked = int(inner.Records().size()) - before;
            importTyp = form.m_ImportTyp;
            form.SetModalResult(mrCancel);
        });
        EXPECT_EQ(shown, QStringList{c.Message});
        // After an error or the answer No nothing was loaded, so the caption stays empty.
        EXPECT_EQ(caption, c.Shown);
        // Only Yes changes the type of the import, from impFST to impELU; No leaves it as it was.
        EXPECT_EQ(importTyp, c.ImportTyp);
        EXPECT_EQ(asked, 0);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

TEST_F(ImportHPLCTest, TickingATabUnticksTheSamePanelInTheOtherAndReloadingClearsTheTab)
{
    AddSample(1, u"FST"_s, {{u"NAPHTALIN"_s, u"1"_s}});
    // The digit chooses the box: 1 goes to A and 4 to F. Panels are given out in the order in
    // which the names appear, so Naphthalin gets panel 1 and Fluoren panel 2.
    const QString original = WriteReport(
        u"Report1.txt"_s, Report(u"µg/kg Ts"_s, {Row(u"1"_s, u"100"_s, u"Naphthalin"_s), Row(u"4"_s, u"200"_s, u"Naphthalin"_s),
                                                Row(u"4"_s, u"300"_s, u"Fluoren"_s)}));
    const QString diluted = WriteReport(
        u"Report2.txt"_s, Report(u"µg/kg Ts"_s, {Row(u"4"_s, u"400"_s, u"Fluoren"_s)}));
    // A dash in place of an amount gives a row without a usable value.
    const QString reloaded = WriteReport(u"Report3.txt"_s, Report(u"µg/kg Ts"_s, {Row(u"4"_s, u"-"_s, u"Naphthalin"_s)}));
    TKOM_Elementar* node = SampleNode(1);
    ASSERT_NE(node, nullptr);
    TModalDialogDriver driver;
    StartImport(*node, driver, [&](TImportHPLC& form, TModalDialogDriver& inner) {
        // The open button offers the report filter and loads the chosen file.
        QStringList filters;
        // The answer must be queued before the click, because the file dialog is modal and opens
        // inside it.
        inner.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            filters = files->nameFilters();
            // Typed as a user would: selectFile() races the file model's loading.
            ChooseInFileDialog(dialog, QFileInfo(original).absolutePath(), QFileInfo(original).fileName());
        });
        QTest::mouseClick(form.OpenButton(1), Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(filters, QStringList{u"HPLC-Daten (Report*.txt PheRpt.TXT)"_s});
        EXPECT_EQ(form.FileEdit(1)->text(), original);
        EXPECT_EQ(form.PanelLabel(1, 1)->text(), u"Naphthalin (1)"_s);
        // The amount is divided by 1000: 100 µg/kg is shown as 0.1.
        EXPECT_EQ(form.ValueBox(1, u'A', 1)->text(), u"A  0.1"_s);
        // Loading ticks the F boxes by itself; A has a value too but stays unticked.
        EXPECT_EQ(Ticked(form, 1), (QStringList{u"CBx_1_F_1"_s, u"CBx_2_F_1"_s}));

        // The diluted run lists Fluoren first: its tick unticks Fluoren in the original tab.
        form.LoadReport(2, diluted);
        EXPECT_EQ(Ticked(form, 2), QStringList{u"CBx_1_F_2"_s});
        // Fluoren is panel 1 in tab 2 but panel 2 in tab 1, so the partner is found by the
        // substance and not by the panel number.
        EXPECT_EQ(Ticked(form, 1), QStringList{u"CBx_1_F_1"_s});
        // The number in brackets names the tab whose value is ticked, and both tabs show the same
        // one.
        EXPECT_EQ(form.PanelLabel(1, 2)->text(), u"Fluoren (2)"_s);
        EXPECT_EQ(form.PanelLabel(2, 1)->text(), u"Fluoren (2)"_s);

        // Back to the original: a user's tick unticks the diluted value.
        QTest::mouseClick(form.ValueBox(2, u'F', 1), Qt::LeftButton);
        EXPECT_TRUE(form.ValueBox(2, u'F', 1)->isChecked());
        EXPECT_TRUE(Ticked(form, 2).isEmpty());
        EXPECT_EQ(form.PanelLabel(2, 1)->text(), u"Fluoren (1)"_s);
        EXPECT_EQ(form.PanelLabel(1, 2)->text(), u"Fluoren (1)"_s);

        // Reloading the original tab leaves no tick of the earlier report behind.
        QTest::mouseClick(form.ValueBox(1, u'A', 1), Qt::LeftButton);
        // Boxes A and F of panel 1 are both ticked at this point, so the reload has two ticks to
        // clear.
        form.LoadReport(1, reloaded);
        EXPECT_TRUE(Ticked(form, 1).isEmpty());
        EXPECT_TRUE(form.ValueBox(1, u'A', 1)->text().isEmpty());
        // The new report has one substance only, so panel 2 must lose its label and its box must
        // be disabled again.
        EXPECT_FALSE(form.ValueBox(2, u'F', 1)->isEnabled());
        EXPECT_TRUE(form.PanelLabel(2, 1)->text().isEmpty());
        // The dash is shown in the box, but without a tick, so it wouldn't be imported.
        EXPECT_EQ(form.ValueBox(1, u'F', 1)->text(), u"F  -"_s);
        form.SetModalResult(mrCancel);
    });
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(ImportHPLCTest, OKWritesTheTickedValuesIntoTheStoredRecord)
{
    // The three stored values differ from those in the report, so the test can tell for each field
    // whether it was overwritten or kept.
    const QString smpid = AddSample(1, u"FST"_s, {{u"NAPHTALIN"_s, u"9"_s}, {u"FLUOREN"_s, u"7"_s},
                                                  {u"PYREN"_s, u"3"_s}});
    ASSERT_FALSE(smpid.isEmpty());
    // Pyren's limit text.
    Database()->DatabaseINV().DATATYPE_ROOT_FindDataType(u"FST"_s)->FIELDDEFS_DATTYPE_FindFieldDef(u"PYREN"_s)->SetPVString(
        TKClass_FieldDef::PropField_Dtl, u"0.01"_s);
    // Pyren's 5 µg/kg becomes 0.005, which is below its limit of 0.01. Phenol is in the report to
    // show that a substance without a tick target adds no field to the import.
    const QString report = WriteReport(
        u"Report.txt"_s,
        Report(u"µg/kg Ts"_s, {Row(u"1"_s, u"100"_s, u"Naphthalin"_s), Row(u"3"_s, u"2.5E2"_s, u"Naphthalin"_s),
                               Row(u"4"_s, u"900"_s, u"Naphthalin"_s), Row(u"4"_s, u"300"_s, u"Fluoren"_s),
                               Row(u"4"_s, u"5"_s, u"Pyren"_s), Row(u"4"_s, u"50"_s, u"Phenol"_s)}));
    TKOM_Elementar* node = SampleNode(1);
    ASSERT_NE(node, nullptr);
    TModalDialogDriver driver;
    QStringList protocol;
    QString pyren;
    StartImport(*node, driver, [&](TImportHPLC& form, TModalDialogDriver& inner) {
        form.LoadReport(1, report);
        pyren = form.ValueBox(3, u'F', 1)->text();
        // Naphthalin from channels A and C, Fluoren left out, Pyren below its limit.
        QTest::mouseClick(form.ValueBox(1, u'F', 1), Qt::LeftButton);
        // Loading had ticked F, so the click before this one took 0.9 out. The clicks on A and C
        // bring in 0.1 and 0.25.
        QTest::mouseClick(form.ValueBox(1, u'A', 1), Qt::LeftButton);
        QTest::mouseClick(form.ValueBox(1, u'C', 1), Qt::LeftButton);
        QTest::mouseClick(form.ValueBox(2, u'F', 1), Qt::LeftButton);
        // The import is built once before OK to check its fields: Fluoren is missing because its
        // tick was removed, while Pyren still has the tick set on loading.
        const THPLCImport import = form.BuildImportText();
        EXPECT_EQ(import.LinkFields, (QStringList{u"NAPHTALIN"_s, u"PYREN"_s}));
        // OK shows the protocol in a dialog of its own, which must be closed before the click
        // returns.
        inner.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            protocol.append(record.Title);
            dialog->close();
        });
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
        ProcessEvents();
    });
    EXPECT_EQ(pyren, u"F  <0.01"_s);
    EXPECT_EQ(protocol, QStringList{MessageText(7342)});
    // With two boxes ticked the mean is stored: (0.1 + 0.25) / 2 = 0.175.
    EXPECT_DOUBLE_EQ(Stored(u"FST"_s, u"NAPHTALIN"_s, smpid).toDouble(), 0.175);
    // A value below the limit is stored as the negative limit, so "<0.01" becomes -0.01 and not
    // 0.005.
    EXPECT_DOUBLE_EQ(Stored(u"FST"_s, u"PYREN"_s, smpid).toDouble(), -0.01);
    // A parameter without a tick keeps its stored value and isn't emptied.
    EXPECT_DOUBLE_EQ(Stored(u"FST"_s, u"FLUOREN"_s, smpid).toDouble(), 7.0);
    EXPECT_EQ(Stored(u"FST"_s, u"SMPNAME"_s, smpid), u"Lab 4711"_s);
    // Still one row: the import changed the existing record and added none.
    EXPECT_EQ(Value(u"SELECT COUNT(*) FROM "_s + Table(u"MES_FSTTAB01"_s)).toInt(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(ImportHPLCTest, AnOriginalSubstanceRecordTakesTheOSParameters)
{
    // Only an _OS field is filled in this record, and the window takes it for an
    // original-substance sample because of that.
    const QString smpid = AddSample(1, u"FST"_s, {{u"FLUOREN_OS"_s, u"1"_s}});
    const QString report = WriteReport(
        u"Report.txt"_s, Report(u"µg/kg Ts"_s, {Row(u"4"_s, u"300"_s, u"Fluoren"_s), Row(u"4"_s, u"50"_s, u"Phenol"_s)}));
    TKOM_Elementar* node = SampleNode(1);
    ASSERT_NE(node, nullptr);
    TModalDialogDriver driver;
    bool phenolShown = true;
    StartImport(*node, driver, [&](TImportHPLC& form, TModalDialogDriver& inner) {
        EXPECT_TRUE(form.FOrgSubstance);
        form.LoadReport(1, report);
        // Phenol is the second name in the report and would take panel 2. An empty label there
        // shows that it was left out.
        phenolShown = !form.PanelLabel(2, 1)->text().isEmpty();
        inner.Expect([](QWidget* dialog, const TModalDialogRecord&) { dialog->close(); });
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
        ProcessEvents();
    });
    EXPECT_FALSE(phenolShown);
    // 300 µg/kg becomes 0.3 and replaces the stored 1 in the _OS field.
    EXPECT_DOUBLE_EQ(Stored(u"FST"_s, u"FLUOREN_OS"_s, smpid).toDouble(), 0.3);
    // The plain field must stay empty, so the value isn't written to both fields.
    EXPECT_TRUE(Stored(u"FST"_s, u"FLUOREN"_s, smpid).isEmpty());
}

} // namespace
} // namespace Meth_DBImportHPLC_test
