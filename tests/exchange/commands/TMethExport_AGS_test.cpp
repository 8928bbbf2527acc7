// "Export to AGS-format" on a query node of the main window: two boreholes of a database with
// the type K1BORLOG, an export definition written by the test (its report "AGSExport" lists a
// report layout, a missing layout, a layer layout and an abbreviation layout; a report element
// double answers fixed AGS lines), exported as AGS 3.1 and 4.0 into one file or one file per
// borehole. The files are read back by a small AGS reader of the test's own.

#include "exchange/commands/TMethExport_AGS.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateTimeText.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/KolvexReportElement.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "layers/LayersStart.h"
#include "projects/KolvexObjectClassData.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/AddObjects_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TMethExport_AGS_test {
namespace {

const QString kNode = u"NodeDB"_s;
constexpr quint16 kReportDoubleClassID = 64190;

// A report element that answers the AGS lines stored in it (3.1 and 4.0 apart, lines joined by
// "\n"), so that they survive the export definition's file.
class TKClass_AGSReportDouble : public TKClass_GraphicElementar, public IKolvexReportElement {
    TK_DECLARE_CLASS(TKClass_AGSReportDouble, TKClass_GraphicElementar)
public:
    static constexpr quint8 PropLines31 = 200;
    static constexpr quint8 PropLines40 = 201;
    static constexpr quint8 PropWithHits = 202;
    void SetLines(const QStringList& AGS31, const QStringList& AGS40, bool WithHits)
    {
        SetPVString(PropLines31, AGS31.join(u'\n'));
        SetPVString(PropLines40, AGS40.join(u'\n'));
        SetPVBoolean(PropWithHits, WithHits);
    }
    void DATA_DefineCols(const TStringList&) override {}
    void SetReportDataSourceDescriptor(const QString&) override {}
    QList<QStringList> ReportContentRows() override { return {}; }
    // The stored lines, and with WithHits a data line naming the hits of the frame it lies in.
    void IntExportToAGS(TStringList& Lines, qint32& ColumnCount, bool AGS4) override
    {
        ++ColumnCount;
        Lines.AddStrings(GetPVString(AGS4 ? PropLines40 : PropLines31).split(u'\n'));
        if (!GetPVBoolean(PropWithHits))
            return;
        QStringList names;
        TK_Kolvex* parent = ParentKolvex;
        while (parent && !ObjectAs<TKClass_MObjectFrame>(parent))
            parent = parent->ParentKolvex;
        const TKClass_KQResult* result = parent ? ObjectAs<TKClass_MObjectFrame>(parent)->FrameElements() : nullptr;
        for (qsizetype i = 0; result && i < result->GetObjects()->Count(); ++i)
            names << result->GetObjects()->Object(i)->VisName();
        Lines.Add((AGS4 ? u"\"DATA\","_s : QString()) + u"\"HITS\",\""_s + names.join(u'+') + u'"');
    }
    void IntExportToExcel(TEXO_Excel&, qint32, qint32&) override {}
    qint32 GetPagePictEnd(qint32) override { return 0; }

protected:
    TKClass_AGSReportDouble() = default;
    void InitProperties() override
    {
        TKClass_GraphicElementar::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), PropLines31);
        InitProperty(ClassOf<TK_PropertyString>(), PropLines40);
        InitProperty(ClassOf<TK_PropertyByte>(), PropWithHits);
    }
};

// ---- The test's own AGS reader.

// One parsed file: its lines (CR LF split) and the groups found.
struct TAGSFile {
    QList<QStringList> Lines;        // fields of each line, quotes removed
    QStringList Groups;              // names in file order
    QString Error;                   // the first rule broken, empty when none
    QByteArray Bytes;
};

// The fields of a line of quoted fields separated by ","; a doubled quote is a quote. False for
// a line that is not of that form.
bool ParseFields(const QString& Line, QStringList& Fields)
{
    Fields.clear();
    qsizetype i = 0;
    while (i < Line.size()) {
        if (Line.at(i) != u'"')
            return false;
        QString field;
        ++i;
        for (;;) {
            if (i >= Line.size())
                return false;
            if (Line.at(i) == u'"') {
                if (i + 1 < Line.size() && Line.at(i + 1) == u'"') {
                    field += u'"';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            field += Line.at(i++);
        }
        Fields << field;
        if (i < Line.size()) {
            if (Line.at(i) != u',')
                return false;
            ++i;
        }
    }
    return true;
}

TAGSFile ReadAGS(const QString& Path, bool AGS4)
{
    TAGSFile file;
    QFile in(Path);
    if (!in.open(QIODevice::ReadOnly)) {
        file.Error = u"missing"_s;
        return file;
    }
    file.Bytes = in.readAll();
    const QString text = QString::fromUtf8(file.Bytes);
    if (!text.endsWith(u"\r\n"_s))
        file.Error = u"the last line has no CR LF"_s;
    QStringList raw = text.split(u"\r\n"_s);
    raw.removeLast();
    for (const QString& line : raw) {
        if (line.contains(u'\r') || line.contains(u'\n'))
            file.Error = u"a line end other than CR LF"_s;
        QStringList fields;
        if (!line.isEmpty() && !ParseFields(line, fields) && file.Error.isEmpty())
            file.Error = u"not a line of quoted fields: "_s + line;
        file.Lines << fields;
    }
    // Groups: blocks separated by exactly one empty line.
    qsizetype i = 0;
    while (i < file.Lines.size() && file.Error.isEmpty()) {
        const qsizetype start = i;
        while (i < file.Lines.size() && !file.Lines.at(i).isEmpty())
            ++i;
        const QList<QStringList> block = file.Lines.mid(start, i - start);
        if (block.isEmpty()) {
            file.Error = u"two empty lines or an empty line at the start"_s;
            break;
        }
        if (AGS4) {
            if (block.size() < 4 || block.at(0).value(0) != u"GROUP"_s || block.at(1).value(0) != u"HEADING"_s ||
                block.at(2).value(0) != u"UNIT"_s || block.at(3).value(0) != u"TYPE"_s) {
                file.Error = u"a group without GROUP, HEADING, UNIT and TYPE: "_s + block.at(0).join(u',');
                break;
            }
            const qsizetype count = block.at(1).size();
            for (qsizetype k = 2; k < block.size(); ++k) {
                if (block.at(k).size() != count || (k > 3 && block.at(k).value(0) != u"DATA"_s))
                    file.Error = u"line %1 of %2 has %3 fields, not %4"_s.arg(k).arg(block.at(0).value(1))
                                     .arg(block.at(k).size()).arg(count);
            }
            file.Groups << block.at(0).value(1);
        } else {
            const QString group = block.at(0).value(0);
            if (block.at(0).size() != 1 || !group.startsWith(u"**"_s) || block.size() < 3 ||
                !block.at(1).value(0).startsWith(u'*') || block.at(2).value(0) != u"<UNITS>"_s) {
                file.Error = u"a 3.1 group without its ** and * lines: "_s + group;
                break;
            }
            for (const QString& heading : block.at(1))
                if (!heading.startsWith(u'*') || heading.startsWith(u"**"_s))
                    file.Error = u"a heading without *: "_s + heading;
            file.Groups << group.mid(2);
        }
        if (i < file.Lines.size())
            ++i;   // the empty line
        if (i == file.Lines.size() && file.Lines.constLast().isEmpty())
            file.Error = u"an empty line at the end"_s;
    }
    return file;
}

// The fixed lines of the report double and of the abbreviation layout.
const QStringList kProj31{u"\"**PROJ\""_s, u"\"*PROJ_ID\",\"*PROJ_NAME\""_s, u"\"<UNITS>\",\"\""_s, u"\"P3\",\"Epsilon\""_s};
const QStringList kProj40{u"\"GROUP\",\"PROJ\""_s, u"\"HEADING\",\"PROJ_ID\",\"PROJ_NAME\""_s, u"\"UNIT\",\"\",\"\""_s,
                          u"\"TYPE\",\"ID\",\"X\""_s, u"\"DATA\",\"P3\",\"Epsilon\""_s};
const QStringList kAbbr31{u"\"**ABBR\""_s, u"\"*ABBR_HDNG\",\"*ABBR_CODE\",\"*ABBR_DESC\""_s, u"\"<UNITS>\",\"\",\"\""_s,
                          u"\"HEADER\",\"X\",\"Y\""_s};
const QStringList kAbbr40{u"\"GROUP\",\"ABBR\""_s, u"\"HEADING\",\"ABBR_HDNG\",\"ABBR_CODE\",\"ABBR_DESC\""_s,
                          u"\"UNIT\",\"\",\"\",\"\""_s, u"\"TYPE\",\"X\",\"X\",\"X\""_s, u"\"DATA\",\"HEADER\",\"X\",\"Y\""_s};

struct TRun {
    bool Started = false;
    bool OKEnabled = false;
    QStringList Records;   // title|flat text of the dialogs after the form
    QStringList Texts;     // their texts as shown
};

class AGSExportTest : public AddObjectsTest {
protected:
    void SetUp() override
    {
        AddObjectsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        QFile::remove(RegistryStoreFileName());
        // The graphic document and layout-list classes, as the program's start registers them.
        if (!GetKolvexClass(LineClassID))
            RegisterGraphicsPrimitivesClasses();
        if (!GetKolvexClass(GraphicQVConfigClassID))
            RegisterGraphicsDocumentClasses();
        if (!GetKolvexClass(UGLBoreholeClassID))
            RegisterLayersClasses();
        if (!GetKolvexClass(kReportDoubleClassID))
            RegisterModelClass<TKClass_AGSReportDouble>(kReportDoubleClassID);
        AddBoreholeType();
        Prepare([this](TPJO_Database& Node, TPJO_Database&, TPJO_Database&) {
            AddBoreholeProject(Node, u"P00003"_s, u"Epsilon"_s,
                               {{u"BH 1"_s,
                                 {{2.5, u"Sand, \"gravelly\""_s, u"Q"_s, {{1.0, 1.5, u"Clay lens"_s}}},
                                  {6.0, u"Clay"_s, u"T"_s, {}}}},
                                {u"BH 2"_s, {{3.0, u"Fill"_s, u"A"_s, {}}}}});
            AddProjectWithObjects(Node, u"P00004"_s, u"Empty"_s, {});
        });
        ASSERT_FALSE(HasFatalFailure());
        Out = TestFolder + u"AGSOUT"_s;
        ASSERT_TRUE(QDir().mkpath(Out));
        Definition = TestFolder + u"Test.AED"_s;
        WriteDefinition(Definition, u"AGSExport"_s);
    }
    void TearDown() override
    {
        QFile::remove(RegistryStoreFileName());
        SetCurrentDateTimeClock({});
        AddObjectsTest::TearDown();
    }

    void AddBoreholeType()
    {
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        TKClass_TableStructure* head =
            AddTable(*definitions, u"AG_HEAD"_s, 1, 1u << TKClass_TableDescription::OptMainTab, QString());
        TKClass_FieldDefs* fields = head->FieldDefs();
        for (const auto& [name, length] : {std::pair{u"SHORTNAME"_s, 15}, std::pair{u"LONGNAME"_s, 160},
                                           std::pair{u"ANAME"_s, 80}, std::pair{u"AKBEZ"_s, 15}})
            fields->AddField(name, u"C"_s, quint8(length), 0, quint16(fields->Count() + 1), 0, name);
        // The layer table of the configurable layer description: its class data is a borehole.
        TKClass_TableStructure* layers = AddTable(*definitions, u"K1GROUND"_s, 2,
                                                  (1u << TKClass_TableDescription::OptDepthNumb) |
                                                      (1u << TKClass_TableDescription::OptClassData));
        for (const QString& name : {u"GEOLDESC"_s, u"GROUNDUNIT"_s})
            layers->FieldDefs()->AddField(name, u"C"_s, 254, 0, quint16(layers->FieldDefs()->Count() + 1), 0, name);
        AddType(*definitions, u"K1BORLOG"_s, {u"AG_HEAD"_s, u"K1GROUND"_s}, 1u << TKClass_ObjectType::OptCanCreate);
        definitions->CheckObjectTypeStructures();
    }

    // A layer of a borehole: its bottom, description and ground unit, and sub-layers (top,
    // bottom, description).
    struct TLayer {
        double Bottom;
        QString Text;
        QString Unit;
        QList<std::tuple<double, double, QString>> SubLayers;
    };
    // A project of the open database with boreholes, each "name" with its layers, saved as the
    // object data editor saves them; the project is closed again.
    void AddBoreholeProject(TPJO_Database& Database, const QString& PrjID, const QString& Name,
                            const QList<std::pair<QString, QList<TLayer>>>& Boreholes)
    {
        TKOwned<TKClass_ProjectParams> params = CreateProject(Database, PrjID, Name);
        TKClass_DatabaseProject* project = LoadProject(*params);
        ASSERT_NE(project, nullptr);
        for (const auto& [name, layers] : Boreholes) {
            const qint16 locID = project->OBJECT_AddNew(u"K1BORLOG"_s);
            TStringList replaces;
            replaces.Add(u"LONGNAME="_s + name);
            replaces.Add(u"SHORTNAME="_s + name.left(15));
            project->OBJECT_ReplaceObjectGeneralData(locID, replaces);
            if (layers.isEmpty())
                continue;
            TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            project->OBJECT_LoadWithoutDataSequenceData(*object, locID, tuc_original, lim_Check, QString(), false);
            TKClass_Table* table = object->TABLES_TableNeeded(u"K1GROUND"_s);
            ASSERT_NE(table, nullptr);
            auto* borehole = ObjectAs<TKClass_UGL_Borehole>(table->GetTableClassData());
            ASSERT_NE(borehole, nullptr);
            for (const TLayer& spec : layers) {
                TKClass_UGL_Layer* layer = borehole->GetLayerData()->GetUGL_Layers()->AddLayer();
                layer->SetBottom(spec.Bottom);
                layer->SetDescriptionText(spec.Text);
                layer->SetGroundUnit(spec.Unit);
                for (const auto& [top, bottom, text] : spec.SubLayers) {
                    TKClass_UGL_SubLayer* sub = layer->GetUGL_SubLayers()->AddSubLayer();
                    sub->SetAtDepth(false);
                    sub->SetTop(top);
                    sub->SetHasTop(true);
                    sub->SetBottom(bottom);
                    sub->SetHasBottom(true);
                    sub->SetDescriptionText(text);
                }
            }
            table->GetTableData()->WasUpdateC = true;
            ASSERT_TRUE(project->OBJECT_SaveUpdates(*object, false));
        }
        GetDatabases()->RemoveProject(*params);
    }

    // A layout of the name with the comment lines, optionally with a report double in a frame.
    static quint16 AddLayout(TKClass_LayoutList& List, const QString& Name, const QString& Comments,
                             const QStringList* AGS31 = nullptr, const QStringList* AGS40 = nullptr)
    {
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->SetDescription(Name);
        layout->GetQVConfig()->SetComments(Comments);
        if (AGS31) {
            auto* frame = ObjectAs<TKClass_MObjectFrame>(
                layout->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
            auto* report = ObjectAs<TKClass_AGSReportDouble>(
                frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_AGSReportDouble>()));
            report->SetLines(*AGS31, *AGS40, Name == u"Project"_s);
        }
        return List.AddLayout(std::move(layout));
    }

    // The export definition: the report of the name lists the report layout, an id without a
    // layout, the layer layout and the abbreviation layout.
    static void WriteDefinition(const QString& File, const QString& ReportName, const QString& ReportComments =
                                    u"LOCATIONS=1"_s)
    {
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        const quint16 report = AddLayout(*list, u"Project"_s, ReportComments, &kProj31, &kProj40);
        const quint16 layers = AddLayout(*list, u"Layers"_s, u"AGSEXPORT=geol"_s);
        const quint16 abbr = AddLayout(*list, u"Abbreviations"_s, u"AGSEXPORT=**Abbr"_s, &kAbbr31, &kAbbr40);
        TKClass_IDList* ids = list->Reports()->AddReport(ReportName)->LayoutIDs();
        for (quint32 id : {quint32(report), 999u, quint32(layers), quint32(abbr)})
            ids->AddID(id);
        list->SaveKolvexClassToFile(File);
    }

    // Starts the command on the query node; Prepare shapes the form and answers the dialogs that
    // follow OK (false: the form is cancelled).
    TRun Run(const std::function<bool(TMethExport_AGS&, TModalDialogDriver&)>& Prepare,
             TKOM_Elementar* Node = nullptr)
    {
        TRun run;
        TKOM_Elementar* node = Node ? Node : AllObjectsOf(kNode, u"P00003"_s);
        EXPECT_NE(node, nullptr);
        if (!node)
            return run;
        Select(node);
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                auto* form = qobject_cast<TMethExport_AGS*>(dialog);
                if (!form) {
                    ADD_FAILURE() << "not the AGS export form";
                    return;
                }
                run.Started = true;
                const bool ok = Prepare(*form, driver);
                run.OKEnabled = form->ButtonOK->isEnabled();
                if (ok && form->ButtonOK->isEnabled())
                    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
                if (form->isVisible())
                    QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
            });
        });
        EXPECT_TRUE(Offers(CWT_ExportAGS));
        EXPECT_TRUE(StartFromList(MessageText(5416)));
        ProcessEvents();
        for (qsizetype i = 1; i < driver.Records().size(); ++i)
            if (driver.Records().at(i).ClassName != u"QFileDialog"_s) {
                run.Records << driver.Records().at(i).Title + u'|' + FlatText(driver.Records().at(i).Text);
                run.Texts << driver.Records().at(i).Text;
            }
        for (const TKRecordingInteraction::TNotice& notice : Interaction.Notices)
            run.Records << notice.Caption + u'|' + FlatText(notice.Msg);
        Interaction.Notices.clear();
        for (const TModalDialogRecord& record : driver.Unexpected())
            run.Records << u"unexpected "_s + record.ClassName + u'|' + record.Title + u'|' + FlatText(record.Text);
        return run;
    }

    // The form set as the user sets it: the definition, the version, separate files, the file
    // or folder chosen in the dialog.
    // The legend-unit warning that follows (the system library has no legend query) is taken.
    std::function<bool(TMethExport_AGS&, TModalDialogDriver&)> Choose(bool AGS4, bool Separate,
                                                                     const QString& Definition, bool Warning = true)
    {
        return [this, AGS4, Separate, Definition, Warning](TMethExport_AGS& Form, TModalDialogDriver& Driver) {
            Form.Edit_AGSConfigFile->setText(Definition);
            ClickIndicator(AGS4 ? Form.rbt_AGS40 : Form.rbt_AGS31);
            if (Form.CB_SeparateFiles->isChecked() != Separate)
                ClickIndicator(Form.CB_SeparateFiles);
            Driver.Expect([this, Separate](QWidget* dialog, const TModalDialogRecord&) {
                if (Separate)
                    ChooseInFileDialog(dialog, TestFolder, Out);
                else
                    ChooseInFileDialog(dialog, Out, u"all.ags"_s);
            });
            if (Warning)
                Driver.ExpectClick(MsgDlgButtonCaption(mbOK));
            return true;
        };
    }

    QStringList Files() const { return QDir(Out).entryList(QDir::Files, QDir::Name); }

    // The hits of the project's query get these visible names.
    void NameHits(const QStringList& Names)
    {
        TKOM_Elementar* all = AllObjectsOf(kNode, u"P00003"_s);
        ASSERT_NE(all, nullptr);
        IKolvexObjectQuery* query = all->ExecutedObjectQueryNeeded();
        ASSERT_NE(query, nullptr);
        ASSERT_EQ(query->ObjectCount(), Names.size());
        for (qint32 i = 0; i < Names.size(); ++i)
            query->ObjectAt(i)->SetVisName(Names.at(i));
    }

    QString Out;
    QString Definition;
};

// The rounds of one file or separate files in both versions, with the report layout bound to
// the whole result ("LOCATIONS" 1) or to one object: the groups in order and their header rules,
// the layer groups of the boreholes, an empty DETL group kept in 4.0 and left out in 3.1, the
// abbreviation layout after the layer layout, the missing layout skipped and the legend-unit
// warning after the run.
TEST_F(AGSExportTest, RoundsWriteTheGroupsOfTheDefinitionInBothVersions)
{
    const QString oneObject = TestFolder + u"One.AED"_s;
    WriteDefinition(oneObject, u"AGSExport"_s, u"LOCATIONS=11"_s);
    const QStringList all31{u"PROJ"_s, u"GEOL"_s, u"DETL"_s, u"ABBR"_s};
    const QStringList all40 = QStringList{u"TRAN"_s} + all31;
    struct Case {
        const char* Name;
        bool AGS4;
        bool Separate;
        bool Locations;
        QStringList Files;
        QList<QStringList> Groups;   // per file
        QStringList Hits;            // per file
    };
    const Case cases[] = {
        {"one 3.1 file, all objects", false, false, true, {u"all.ags"_s}, {all31}, {u"BH 1+BH 2"_s}},
        {"one 3.1 file, one object", false, false, false, {u"all.ags"_s}, {all31}, {u"BH 1"_s}},
        {"one 4.0 file, all objects", true, false, true, {u"all.ags"_s}, {all40}, {u"BH 1+BH 2"_s}},
        {"one 4.0 file, one object", true, false, false, {u"all.ags"_s}, {all40}, {u"BH 1"_s}},
        {"3.1 files, all objects", false, true, true, {u"BH 1.AGS"_s, u"BH 2.AGS"_s},
         {all31, {u"PROJ"_s, u"GEOL"_s, u"ABBR"_s}}, {u"BH 1"_s, u"BH 2"_s}},
        {"3.1 files, one object", false, true, false, {u"BH 1.AGS"_s, u"BH 2.AGS"_s},
         {all31, {u"PROJ"_s, u"GEOL"_s, u"ABBR"_s}}, {u"BH 1"_s, u"BH 2"_s}},
        {"4.0 files, all objects", true, true, true, {u"BH 1.AGS"_s, u"BH 2.AGS"_s}, {all40, all40},
         {u"BH 1"_s, u"BH 2"_s}},
        {"4.0 files, one object", true, true, false, {u"BH 1.AGS"_s, u"BH 2.AGS"_s}, {all40, all40},
         {u"BH 1"_s, u"BH 2"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QDir(Out).removeRecursively();
        QDir().mkpath(Out);
        const TRun run = Run(Choose(c.AGS4, c.Separate, c.Locations ? Definition : oneObject));
        EXPECT_TRUE(run.Started);
        ASSERT_EQ(run.Records.size(), 1) << run.Records.join(u"; "_s).toStdString();
        EXPECT_TRUE(run.Records.at(0).startsWith(MessageText(5417) + u'|' + FlatText(MessageText(1792))));
        ASSERT_EQ(Files(), c.Files);
        for (qsizetype f = 0; f < c.Files.size(); ++f) {
            const TAGSFile file = ReadAGS(Out + u'/' + c.Files.at(f), c.AGS4);
            EXPECT_EQ(file.Error, QString()) << c.Files.at(f).toStdString() << "\n" << file.Bytes.toStdString();
            EXPECT_EQ(file.Groups, c.Groups.at(f)) << file.Bytes.toStdString();
            const QStringList hits = c.AGS4 ? QStringList{u"DATA"_s, u"HITS"_s, c.Hits.at(f)}
                                            : QStringList{u"HITS"_s, c.Hits.at(f)};
            EXPECT_TRUE(file.Lines.contains(hits)) << file.Bytes.toStdString();
        }
    }
    // The 4.0 layer groups: their header lines, the layers and sub-layers of the first borehole
    // with the quotes of a description doubled, every row as long as its heading line.
    const TAGSFile file = ReadAGS(Out + u"/BH 1.AGS"_s, true);
    const qsizetype geol = file.Lines.indexOf(QStringList{u"GROUP"_s, u"GEOL"_s});
    ASSERT_GE(geol, 0);
    const QList<QStringList> expected{
        {u"GROUP"_s, u"GEOL"_s},
        {u"HEADING"_s, u"LOCA_ID"_s, u"GEOL_TOP"_s, u"GEOL_BASE"_s, u"GEOL_DESC"_s, u"GEOL_LEG"_s, u"GEOL_GEOL"_s,
         u"GEOL_GEO2"_s, u"GEOL_STAT"_s, u"GEOL_BGS"_s, u"GEOL_FORM"_s},
        {u"UNIT"_s, {}, u"m"_s, u"m"_s, {}, {}, {}, {}, {}, {}, {}},
        {u"TYPE"_s, u"ID"_s, u"2DP"_s, u"2DP"_s, u"X"_s, u"PA"_s, u"PA"_s, u"PA"_s, u"X"_s, u"PA"_s, u"X"_s},
        {u"DATA"_s, u"BH 1"_s, u"0.00"_s, u"2.50"_s, u"Sand, \"gravelly\""_s, {}, {}, u"Q"_s, {}, {}, {}},
        {u"DATA"_s, u"BH 1"_s, u"2.50"_s, u"6.00"_s, u"Clay"_s, {}, {}, u"T"_s, {}, {}, {}},
        {},
        {u"GROUP"_s, u"DETL"_s},
        {u"HEADING"_s, u"LOCA_ID"_s, u"DETL_TOP"_s, u"DETL_BASE"_s, u"DETL_DESC"_s},
        {u"UNIT"_s, {}, u"m"_s, u"m"_s, {}},
        {u"TYPE"_s, u"ID"_s, u"2DP"_s, u"2DP"_s, u"X"_s},
        {u"DATA"_s, u"BH 1"_s, u"1.00"_s, u"1.50"_s, u"Clay lens"_s},
    };
    EXPECT_EQ(file.Lines.mid(geol, expected.size()), expected);
    // The definition is remembered.
    EXPECT_EQ(ReadRegistryString(u"ChildWindows\\AGSExport"_s, QString(), u"LastUsedConfig"_s, QString()), oneObject);
}

// The first legend-unit error of a run is the warning: message 1792, an empty line and the
// error text.
TEST_F(AGSExportTest, TheLegendUnitErrorIsShownOnceAfterTheRun)
{
    const TRun run = Run(Choose(false, false, Definition));
    const QString legend = ProgramConfig()->ConfigSystem()->GetSyslibFolder() + u"AGSLEGEND.KLQ"_s;
    ASSERT_EQ(run.Texts.size(), 1) << run.Records.join(u"; "_s).toStdString();
    // The box wraps long lines; the empty line stays the one break between two paragraphs.
    const QStringList paragraphs = run.Texts.at(0).split(u"\n\n"_s);
    ASSERT_EQ(paragraphs.size(), 2) << run.Texts.at(0).toStdString();
    const auto letters = [](QString Text) { return Text.remove(QRegularExpression(u"\\s"_s)); };
    EXPECT_EQ(letters(paragraphs.at(0)), letters(MessageText(1792)));
    EXPECT_EQ(letters(paragraphs.at(1)), letters(MessageText(3692).replace(u"%s"_s, legend)));
}

// The TRAN group: its defaults, the hidden columns, a refused insertion, a quote in a value
// doubled and the date as yyyy-mm-dd.
TEST_F(AGSExportTest, TransmissionRecordIsTheFirstGroupOfA40File)
{
    double day = 0;
    ASSERT_TRUE(TryEncodeDate(2026, 3, 7, day));
    SetCurrentDateTimeClock([day] { return day + 0.5; });
    QStringList defaults;
    QStringList hidden;
    qsizetype records = 0;
    bool gridShown31 = true;
    bool gridShown40 = false;
    QSize grown;
    const TRun run = Run([&](TMethExport_AGS& Form, TModalDialogDriver& Driver) {
        gridShown31 = Form.GridPanel->isVisible();
        TKClass_Table* tran = Form.TRANTable();
        const TKClass_Record* record = tran->GetRecord(0);
        for (qint32 i = 0; i < 10; ++i)
            defaults << (i == 1 ? QString::number(record->GetValueDate(i)) : record->GetValue(i));
        TKolvexCxTableView* view = Form.GGrid->KolvexRootLevelView();
        for (const QString& name : {u"TRAN_ISNO"_s, u"TRAN_DATE"_s, u"TRAN_AGS"_s, u"TRAN_DLIM"_s, u"TRAN_RCON"_s,
                                    u"TRAN_REM"_s})
            if (!view->IsColumnVisible(name))
                hidden << name;
        Form.GGrid->InsertRecord();
        records = tran->GetRecordCount();
        tran->ChangeRecordFieldData(0, 4, u"2\" gravel"_s);
        tran->ChangeRecordFieldData(0, 2, u"Producer"_s);
        const QSize before = Form.size();
        const bool ok = Choose(true, false, Definition)(Form, Driver);
        grown = Form.size() - before;
        gridShown40 = Form.GridPanel->isVisible();
        return ok;
    });
    EXPECT_TRUE(gridShown40);
    EXPECT_EQ(grown, QSize(95, 55));
    EXPECT_FALSE(gridShown31);
    EXPECT_EQ(defaults, (QStringList{u"0"_s, QString::number(day), {}, {}, {}, u"4.0"_s, {}, u"|"_s, u"+"_s, {}}));
    EXPECT_EQ(hidden, (QStringList{u"TRAN_DATE"_s, u"TRAN_AGS"_s, u"TRAN_DLIM"_s, u"TRAN_RCON"_s}));
    EXPECT_EQ(records, 1) << "inserting is refused";
    const TAGSFile file = ReadAGS(Out + u"/all.ags"_s, true);
    ASSERT_EQ(file.Error, QString()) << file.Bytes.toStdString();
    const QString text = QString::fromUtf8(file.Bytes);
    const QString tran =
        u"\"GROUP\",\"TRAN\"\r\n"
        "\"HEADING\",\"TRAN_ISNO\",\"TRAN_DATE\",\"TRAN_PROD\",\"TRAN_STAT\",\"TRAN_DESC\",\"TRAN_AGS\",\"TRAN_RECV\","
        "\"TRAN_DLIM\",\"TRAN_RCON\",\"TRAN_REM\"\r\n"
        "\"UNIT\",\"\",\"yyyy-mm-dd\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "\"TYPE\",\"X\",\"DT\",\"X\",\"X\",\"X\",\"X\",\"X\",\"X\",\"X\",\"X\"\r\n"
        "\"DATA\",\"0\",\"2026-03-07\",\"Producer\",\"\",\"2\"\" gravel\",\"4.0\",\"\",\"|\",\"+\",\"\"\r\n\r\n"_s;
    EXPECT_TRUE(text.startsWith(tran)) << text.toStdString();
    EXPECT_EQ(file.Lines.at(4).value(5), u"2\" gravel"_s);
    Q_UNUSED(run);
}

// With separate files the name is made safe and stays in the folder; a second hit of the same
// name gets its position instead of replacing the first file.
TEST_F(AGSExportTest, SeparateFilesOfTheSameOrAnUnsafeNameStayApartInTheFolder)
{
    NameHits({u"../up"_s, u"../up"_s});
    const TRun run = Run(Choose(false, true, Definition));
    EXPECT_EQ(run.Records.size(), 1) << "the legend-unit warning only";
    EXPECT_EQ(Files(), (QStringList{u"___up (2).AGS"_s, u"___up.AGS"_s}));
    // Each file holds its own borehole.
    EXPECT_TRUE(ReadAGS(Out + u"/___up.AGS"_s, false).Lines.contains(QStringList{u"HITS"_s, u"../up"_s}));
    EXPECT_TRUE(ReadAGS(Out + u"/___up (2).AGS"_s, false).Lines.contains(
        QStringList{u"BH 2"_s, u"0.00"_s, u"3.00"_s, u"Fill"_s, {}, {}, {}, u"A"_s}));
    EXPECT_FALSE(QFileInfo::exists(TestFolder + u"up.AGS"_s));
}

// The failures: a missing definition keeps OK disabled; a definition without the report and a
// query without hits write nothing and say why.
TEST_F(AGSExportTest, FailuresWriteNothing)
{
    // No file: OK stays disabled, also for the default in the configuration folder.
    bool defaultShown = false;
    TRun run = Run([&](TMethExport_AGS& Form, TModalDialogDriver&) {
        defaultShown = Form.Edit_AGSConfigFile->text() == TMethExport_AGS::DefaultConfigFile();
        Form.Edit_AGSConfigFile->setText(Out + u"/none.AED"_s);
        return true;
    });
    EXPECT_TRUE(defaultShown);
    EXPECT_FALSE(run.OKEnabled);

    // No report "AGSExport".
    const QString other = TestFolder + u"Other.AED"_s;
    WriteDefinition(other, u"Something else"_s);
    run = Run(Choose(true, false, other, false));
    EXPECT_TRUE(run.Records.isEmpty()) << run.Records.join(u"; "_s).toStdString();
    EXPECT_EQ(Exceptions, QStringList{MessageText(3304).replace(u"%s"_s, u"AGSExport"_s)});
    Exceptions.clear();
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(AGSExportTest, AQueryWithoutHitsShowsANote)
{
    TKOM_Elementar* empty = AllObjectsOf(kNode, u"P00004"_s);
    ASSERT_NE(empty, nullptr);
    const auto choose = Choose(true, false, Definition, false);
    const TRun run = Run([&](TMethExport_AGS& Form, TModalDialogDriver& Driver) {
        const bool ok = choose(Form, Driver);
        Driver.ExpectClick(MsgDlgButtonCaption(mbOK));
        return ok;
    }, empty);
    EXPECT_EQ(run.Records, QStringList{MessageText(3189) + u'|' + FlatText(MessageText(1662))})
        << run.Records.join(u"; "_s).toStdString();
    EXPECT_TRUE(Files().isEmpty());
}

// A cancel in the action window after the first layout ends the run: the file holds the groups
// written until then.
TEST_F(AGSExportTest, ACancelAfterTheFirstLayoutEndsTheRun)
{
    const auto choose = Choose(true, false, Definition, false);
    const TRun run = Run([&](TMethExport_AGS& Form, TModalDialogDriver& Driver) {
        Interaction.Steps = 0;
        Interaction.Texts.clear();
        Interaction.CancelAtStep = 1;
        return choose(Form, Driver);
    });
    Interaction.CancelAtStep = 0;
    EXPECT_EQ(Interaction.Texts, QStringList{MessageText(5417) + u": Project"_s});
    EXPECT_TRUE(run.Records.isEmpty()) << run.Records.join(u"; "_s).toStdString();
    const TAGSFile file = ReadAGS(Out + u"/all.ags"_s, true);
    EXPECT_EQ(file.Error, QString());
    EXPECT_EQ(file.Groups, (QStringList{u"TRAN"_s, u"PROJ"_s}));
}

// The writer's line rules and its layer lists, without objects.
TEST(AGSGroupWriter, LinesHeadersAndTheRuleOfMoreThanThreeLines)
{
    EXPECT_EQ(TKAGSGroupWriter::Line({u"a"_s, u"b\"c"_s}), u"\"a\",\"b\"c\""_s);
    EXPECT_EQ(TKAGSGroupWriter::Line({u"a"_s, u"b\"c"_s}, true), u"\"a\",\"b\"\"c\""_s);
    EXPECT_EQ(TKAGSGroupWriter::LayerHeader(false, false),
              (QStringList{u"\"**GEOL\""_s,
                           u"\"*HOLE_ID\",\"*GEOL_TOP\",\"*GEOL_BASE\",\"*GEOL_DESC\",\"*GEOL_LEG\",\"*GEOL_GEOL\","
                           "\"*GEOL_GEO2\",\"*GEOL_STAT\""_s,
                           u"\"<UNITS>\",\"m\",\"m\",\"\",\"\",\"\",\"\",\"\""_s}));
    EXPECT_EQ(TKAGSGroupWriter::LayerHeader(false, true),
              (QStringList{u"\"**DETL\""_s, u"\"*HOLE_ID\",\"*DETL_TOP\",\"*DETL_BASE\",\"*DETL_DESC\""_s,
                           u"\"<UNITS>\",\"m\",\"m\",\"\""_s}));
    EXPECT_EQ(TKAGSGroupWriter::LayerHeader(true, true),
              (QStringList{u"\"GROUP\",\"DETL\""_s, u"\"HEADING\",\"LOCA_ID\",\"DETL_TOP\",\"DETL_BASE\",\"DETL_DESC\""_s,
                           u"\"UNIT\",\"\",\"m\",\"m\",\"\""_s, u"\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\""_s}));
    for (const bool ags4 : {false, true}) {
        SCOPED_TRACE(ags4);
        TKAGSGroupWriter writer(ags4);
        TStringList output;
        writer.AppendTo(output);
        EXPECT_EQ(output.Count(), ags4 ? 4 + 1 + 4 : 0) << "4.0 keeps its empty groups, 3.1 leaves them out";
        if (ags4) {
            EXPECT_EQ(output[0], u"\"GROUP\",\"GEOL\""_s) << "no empty line before the first group";
            EXPECT_EQ(output[4], QString());
        }
    }
    TStringList lines;
    lines.AddStrings(QStringList{u"\"a\""_s, QString(), u"\"b\""_s});
    EXPECT_EQ(TKAGSGroupWriter::FileBytes(lines), QByteArray("\"a\"\r\n\r\n\"b\"\r\n"));
}

} // namespace
} // namespace TMethExport_AGS_test
