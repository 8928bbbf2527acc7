// "XML export" into a target database, on the query node of the main window: BMLLOCAT objects
// of the project database ObjDB exported through a template whose import style sheet (written
// by the test from the class XML of a marker object) makes the insert data of the target
// UniqueDB, which numbers its objects uniquely. The runs walk the target states: new objects,
// up-to-date and older copies, several older copies, a failing style sheet and a refused insert.

#include "exchange/commands/TMethXMLExport_DBTarget.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/util/DateTimeText.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Database.h"
#include "core/model/TK_ClassRegistry.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_ExportOptions.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseObject.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TMethXMLExport_DBTarget_test {
namespace {

const QString kTarget = u"UniqueDB"_s;

class XMLDBTargetTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        QFile::remove(RegistryStoreFileName());
        ASSERT_NE(XMLExportDatabaseTarget(), nullptr) << "the start installs the database target";
        // The database objects of the insert interface, as the projects' start registers them.
        if (!GetKolvexClass(DatabaseObjectClassID))
            RegisterDatabaseObjectClasses();
        AddTargetType();
        CreateProject(u"P00001"_s, u"Alpha"_s);
        CreateProject(u"P00002"_s, u"Marker"_s);
        // A: known to the target by its id and time; B: an id without a time; C: no id yet.
        for (const auto& [name, id, time] : {std::tuple{u"A"_s, u"A-1"_s, u"01.01.2026 10:00:00"_s},
                                             std::tuple{u"B"_s, u"B-1"_s, QString()},
                                             std::tuple{u"C"_s, QString(), QString()}})
            SetHead(AddObject(u"BMLLOCAT"_s), u"P00001"_s, name, id, time);
        SetHead(AddObject(u"BMLLOCAT"_s, u"P00002"_s), u"P00002"_s, u"@@NAME@@"_s, u"@@BMLID@@"_s, u"@@TIME@@"_s);
        // The target knows the type (the insert interface adds objects of known types only).
        ASSERT_EQ(Database(kTarget)->LOCTYPE_Register(u"BMLLOCAT"_s, ObjectTypeDefinitions(), false), 1);
        Database(kTarget)->TABLES_CheckObjectTypeLOCTables(u"BMLLOCAT"_s);
        Folder = TestFolder + u"XMLDB"_s;
        ASSERT_TRUE(QDir().mkpath(Folder));
        Sheet = Folder + u"/import.xsl"_s;
        WriteInsertSheet();
        WriteTemplates();
    }
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterExchangeXMLStartupSteps(Steps); }
    void TearDown() override
    {
        QFile::remove(RegistryStoreFileName());
        ObjectCommandsTest::TearDown();
    }

    // The type BMLLOCAT of the system: general data with names, the identifier and the time.
    static void AddTargetType()
    {
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        TKClass_TableStructure* head =
            AddTable(*definitions, u"BM_HEAD"_s, 1, 1u << TKClass_TableDescription::OptMainTab, u"BML"_s);
        TKClass_FieldDefs* fields = head->FieldDefs();
        for (const auto& [name, length] : {std::pair{u"SHORTNAME"_s, 15}, std::pair{u"LONGNAME"_s, 160},
                                           std::pair{u"BMLID"_s, 40}, std::pair{u"BMLTIME"_s, 20}})
            fields->AddField(name, u"C"_s, quint8(length), 0, quint16(fields->Count() + 1), 0, name);
        AddType(*definitions, u"BMLLOCAT"_s, {u"BM_HEAD"_s}, 1u << TKClass_ObjectType::OptCanCreate);
        definitions->CheckObjectTypeStructures();
    }

    void SetHead(qint32 LocID, const QString& PrjID, const QString& Name, const QString& ID, const QString& Time,
                 const QString& Database = u"ObjDB"_s)
    {
        QSqlQuery query(this->Database(Database)->ADOConnection()->Database());
        query.prepare(u"UPDATE "_s + Table(u"LOC_BM_HEAD"_s, Database) +
                      u" SET SHORTNAME = ?, LONGNAME = ?, BMLID = ?, BMLTIME = ? WHERE PRJ_ID = ? AND LOCID = ?"_s);
        for (const QVariant& value : {QVariant(Name), QVariant(Name), QVariant(ID), QVariant(Time), QVariant(PrjID),
                                      QVariant(LocID)})
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        QSqlQuery reg(this->Database(Database)->ADOConnection()->Database());
        reg.prepare(u"UPDATE "_s + Table(u"LOC_LOCREG"_s, Database) +
                    u" SET SHORTNAME = ?, LONGNAME = ? WHERE PRJ_ID = ? AND LOCID = ?"_s);
        for (const QVariant& value : {QVariant(Name), QVariant(Name), QVariant(PrjID), QVariant(LocID)})
            reg.addBindValue(value);
        ASSERT_TRUE(reg.exec()) << reg.lastError().text().toStdString();
    }

    // The insert data of the target: the class XML of the marker object with its markers
    // replaced by the exported values (attribute value templates). The target's identifier is
    // the source's, or the new one for an object without.
    void WriteInsertSheet(const QString& Body = QString())
    {
        QString xml = Body;
        if (xml.isEmpty()) {
            TKClass_DatabaseProject* project = Project(u"P00002"_s);
            ASSERT_NE(project, nullptr);
            TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            project->OBJECT_LoadWithoutDataSequenceData(*object, 1, tuc_original, lim_Check, QString(), false);
            TKOwned<TKClass_DatabaseObject> marker = TK_Kolvex::CreateRoot<TKClass_DatabaseObject>();
            marker->Build(*Database(), *object);
            ASSERT_NE(marker, nullptr);
            xml = marker->SaveToClassXMLString();
            ASSERT_TRUE(xml.contains(u"@@BMLID@@"_s)) << xml.toStdString();
            if (xml.startsWith(u"<?xml"_s))
                xml = xml.mid(xml.indexOf(u"?>"_s) + 2);
            xml.replace(u"{"_s, u"{{"_s).replace(u"}"_s, u"}}"_s);
            xml.replace(u"@@BMLID@@"_s,
                        u"{concat(/bml:Borehole/bml:bmlid, substring(/bml:Borehole/bml:id, 1, 99 * "
                        "number(not(string(/bml:Borehole/bml:bmlid)))))}"_s);
            xml.replace(u"@@TIME@@"_s, u"{/bml:Borehole/bml:time}"_s);
            xml.replace(u"@@NAME@@"_s, u"{/bml:Borehole/bml:name}"_s);
        }
        QFile file(Sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((u"<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                    "xmlns:bml=\"http://www.example.org/bml\"><xsl:output method=\"xml\"/>"
                    "<xsl:template match=\"/\">"_s +
                    xml + u"</xsl:template></xsl:stylesheet>"_s)
                       .toUtf8());
    }

    // The template "Boreholes": the name, the source id, a new id made of the name, the time
    // and the export date; its import style sheet is the sheet above.
    void WriteTemplates()
    {
        TKOwned<TKClass_XML_TemplateConfig> config = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
        TKClass_XML_Document* document = config->XML_Documents()->AddDocument(u"Boreholes"_s);
        document->SetOTDescriptor(u"BMLLOCAT"_s);
        document->SetImportXSLT(Sheet);
        TKClass_XML_Node* root = document->RootNode();
        root->SetTagName(u"bml:Borehole"_s);
        root->Attributes()->AddAttribute(u"xmlns:bml"_s, u"http://www.example.org/bml"_s);
        for (const auto& [tag, macro] : {std::pair{u"bml:name"_s, u"$SHORTNAME$"_s}, std::pair{u"bml:bmlid"_s, u"$BMLID$"_s},
                                         std::pair{u"bml:id"_s, u"ID-$SHORTNAME$"_s}, std::pair{u"bml:time"_s, u"$BMLTIME$"_s},
                                         std::pair{u"bml:exportDate"_s, u"today"_s}}) {
            TKClass_XML_Node* node = root->XML_Nodes()->AddNode(tag, Transform_Macro);
            node->TransformItem()->XML_TransformItem_Macro()->SetMacroText(macro);
        }
        const QString file = ProgramConfig()->ConfigSystem()->XMLTemplateFile();
        QDir().mkpath(QFileInfo(file).path());
        config->SaveKolvexClassToFile(file);
    }

    // Starts "XML export" on the query node with the database target and the options; the rows
    // "name|size|state" it showed, and the texts of the message boxes that followed.
    QStringList Run(const QString& TargetIDField = u"BMLID"_s, bool WriteBack = true, QStringList* Boxes = nullptr,
                    const QString& TargetName = kTarget)
    {
        QStringList rows;
        TKOMDB_ObjectQuery* node = QueryNode();
        EXPECT_NE(node, nullptr);
        if (!node)
            return rows;
        Select(*node);
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                auto* form = qobject_cast<TMethXMLExport*>(dialog);
                if (!form) {
                    ADD_FAILURE() << "not the export form";
                    return;
                }
                form->Edit_Destpath->setText(Folder);
                form->RB_Database->setChecked(true);
                form->CB_TargetDB->setCurrentIndex(form->CB_TargetDB->findText(TargetName));
                if (TargetName.isEmpty())
                    form->Options()->XML_ExportOptionsDB()->SetTarget_DB(QString());
                form->Edit_SourceIDField->setText(u"BMLID"_s);
                form->Edit_SourceTimeStampField->setText(u"BMLTIME"_s);
                form->Edit_TargetIDField->setText(TargetIDField);
                form->Edit_TargetTimeStampField->setText(u"BMLTIME"_s);
                if (form->Check_UpdateBMLIDInSourceDB->isChecked() != WriteBack)
                    form->Check_UpdateBMLIDInSourceDB->click();
                if (form->Check_WriteLogFile->isChecked())
                    form->Check_WriteLogFile->click();
                if (BeforeExecute)
                    BeforeExecute();
                try {
                    if (form->ButtonExecute->isEnabled())
                        form->ButtonExecute->click();
                } catch (...) {
                    HandleCurrentException(form);
                }
                for (int i = 0; i < form->FInfoList->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* row = form->FInfoList->topLevelItem(i);
                    rows << row->text(1) + u'|' + row->text(2) + u'|' +
                                QString::number(int(TMethXMLExport::RowState(*row)));
                    Details << TMethXMLExport::RowDetails(*row).join(u' ');
                }
                form->ButtonCancel->setEnabled(true);
                form->ButtonCancel->click();
            });
        });
        if (Boxes)
            driver.ExpectClick(MsgDlgButtonCaption(mbOK));
        EXPECT_TRUE(StartOffered(u"XML export"_s));
        ProcessEvents();
        if (Boxes)
            for (qsizetype i = 1; i < driver.Records().size(); ++i)
                *Boxes << driver.Records().at(i).Title + u'|' + FlatText(driver.Records().at(i).Text);
        return rows;
    }

    // "BMLID|BMLTIME|LONGNAME" of the target's BMLLOCAT objects, sorted.
    QStringList TargetObjects()
    {
        QStringList rows;
        TPJO_Database* target = Database(kTarget);
        if (!target->DatabaseOTD().HasObjectType(u"BMLLOCAT"_s))
            return rows;
        QSqlQuery query(target->ADOConnection()->Database());
        EXPECT_TRUE(query.exec(u"SELECT BMLID, BMLTIME, LONGNAME FROM "_s + Table(u"LOC_BM_HEAD"_s, kTarget)))
            << query.lastError().text().toStdString();
        while (query.next())
            rows << query.value(0).toString() + u'|' + query.value(1).toString() + u'|' + query.value(2).toString();
        rows.sort();
        return rows;
    }
    QString SourceField(const QString& Name, const QString& Field)
    {
        return Text(u"SELECT "_s + Field + u" FROM "_s + Table(u"LOC_BM_HEAD"_s) + u" WHERE LONGNAME = '"_s + Name +
                    u"' AND PRJ_ID = 'P00001'"_s);
    }

    QString Folder;
    QString Sheet;
    QStringList Details;
    std::function<void()> BeforeExecute;
};

// The states over several runs: a target without BMLLOCAT takes every object as new and the
// object without an id gets its id and export date back; then the up-to-date copy stays, a copy
// without a source time and the written-back one are replaced; a second copy of a BMLID (made
// by matching on another field) is replaced together with the first.
TEST_F(XMLDBTargetTest, TargetStatesOverSeveralRuns)
{
    double day = 0;
    ASSERT_TRUE(TryEncodeDate(2026, 5, 14, day));
    SetCurrentDateTimeClock([day] { return day + 0.5; });
    const QString stamp = u"14.05.2026 12:00:00"_s;

    // 1: every object is new in the target; C (no id) is state 4 and gets its id and time.
    QStringList rows = Run();
    ASSERT_EQ(rows.size(), 3) << rows.join(u"; "_s).toStdString() << Details.join(u"; "_s).toStdString();
    for (const QString& row : rows)
        EXPECT_TRUE(row.endsWith(u"|1"_s)) << row.toStdString() << Details.join(u"; "_s).toStdString();
    EXPECT_EQ(TargetObjects(), (QStringList{u"A-1|01.01.2026 10:00:00|A"_s, u"B-1||B"_s, u"ID-C||C"_s}));
    EXPECT_EQ(SourceField(u"C"_s, u"BMLID"_s), u"ID-C"_s);
    EXPECT_EQ(SourceField(u"C"_s, u"BMLTIME"_s), stamp);
    EXPECT_EQ(SourceField(u"A"_s, u"BMLTIME"_s), u"01.01.2026 10:00:00"_s) << "only state 4 writes back";

    // 2: A is up to date (unchanged, not transformed); B has no time and C's is newer: replaced.
    rows = Run();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.mid(0, 2), (QStringList{u"A|"_s + MessageText(8952) + u"|4"_s, u"B|0|3"_s}));
    EXPECT_EQ(rows.at(2).section(u'|', 1), u"0|3"_s);
    EXPECT_EQ(TargetObjects(), (QStringList{u"A-1|01.01.2026 10:00:00|A"_s, u"B-1||B"_s, u"ID-C|"_s + stamp + u"|C"_s}));

    // 3: matched on the name, nothing is found: A goes in a second time.
    Run(u"LONGNAME"_s);
    EXPECT_EQ(TargetObjects().filter(u"A-1|"_s).size(), 2);
    // 4: with the source time cleared both copies of A are replaced by one.
    Scalar(u"UPDATE "_s + Table(u"LOC_BM_HEAD"_s) + u" SET BMLTIME = '' WHERE LONGNAME = 'A'"_s);
    rows = Run();
    EXPECT_EQ(rows.value(0), u"A|0|3"_s);
    EXPECT_EQ(TargetObjects(), (QStringList{u"A-1||A"_s, u"B-1||B"_s, u"ID-C|"_s + stamp + u"|C"_s}));
    SetCurrentDateTimeClock({});
}

// A style sheet that stops and an insert the target refuses become errors of the object's row;
// the older copy stays in the target and the export goes on with the next object.
TEST_F(XMLDBTargetTest, FailingTransformAndRefusedInsertKeepTheOlderCopy)
{
    Run();
    const QStringList before = TargetObjects();
    ASSERT_EQ(before.size(), 3);
    struct Case {
        const char* Name;
        QString Body;
        TExportErrorType Error;
    };
    const Case cases[] = {
        {"the sheet stops", u"<xsl:message terminate=\"yes\">stop</xsl:message>"_s, eet_XMLTransform},
        {"the insert is refused", u"<Nothing/>"_s, eet_APIError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteInsertSheet(c.Body);
        const QStringList rows = Run();
        ASSERT_EQ(rows.size(), 3);
        // A is unchanged; B and C (older copies) fail and keep their copies.
        EXPECT_TRUE(rows.at(0).endsWith(u"|4"_s)) << rows.at(0).toStdString();
        EXPECT_TRUE(rows.at(1).endsWith(u"|2"_s)) << rows.at(1).toStdString();
        EXPECT_TRUE(rows.at(2).endsWith(u"|2"_s)) << rows.at(2).toStdString();
        EXPECT_EQ(TargetObjects(), before);
    }
}

// A BMLID holding a quote finds its row through the bound value and changes nothing else.
TEST_F(XMLDBTargetTest, AnIdWithAQuoteIsBoundAsAValue)
{
    Scalar(u"UPDATE "_s + Table(u"LOC_BM_HEAD"_s) + u" SET BMLID = 'B''1'' OR ''1''=''1' WHERE LONGNAME = 'B'"_s);
    Run();
    const QStringList first = TargetObjects();
    ASSERT_EQ(first.size(), 3) << first.join(u"; "_s).toStdString();
    // The second run finds exactly B's copy (state 2: no time) and leaves A's up-to-date one.
    const QStringList rows = Run();
    EXPECT_EQ(rows.value(0).section(u'|', 2), u"4"_s);
    EXPECT_EQ(rows.value(1).section(u'|', 2), u"3"_s);
    EXPECT_EQ(TargetObjects().size(), 3);
}

// Preparing the target: a database with projects is refused (8434), a missing style sheet shows
// 3692 and 8433, an empty name stops silently; nothing is exported in any case.
TEST_F(XMLDBTargetTest, APreparationThatFailsExportsNothing)
{
    QStringList boxes;
    QStringList rows = Run(u"BMLID"_s, true, &boxes, u"ObjDB"_s);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(boxes, QStringList{MessageText(2787) + u'|' + FlatText(MessageText(8434))});

    // The style sheet goes after the template was chosen.
    boxes.clear();
    BeforeExecute = [this] { QFile::remove(Sheet); };
    rows = Run(u"BMLID"_s, true, &boxes);
    BeforeExecute = nullptr;
    EXPECT_TRUE(rows.isEmpty());
    const auto letters = [](QString Text) { return Text.remove(QRegularExpression(u"\\s"_s)); };
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(letters(boxes.at(0)), letters(MessageText(2787) + u'|' + MessageText(3692).replace(u"%s"_s, Sheet) +
                                            MessageText(8433)));

    rows = Run(u"BMLID"_s, true, nullptr, QString());
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(TargetObjects().isEmpty());
}

} // namespace
} // namespace TMethXMLExport_DBTarget_test
