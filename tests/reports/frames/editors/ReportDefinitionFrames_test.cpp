// The editor frames of a report definition, shown by the frame handler for the nodes of a report
// element in a graphic document and driven as a user does: the report type inside and outside a
// multi-object frame, the data source's enabling, the layout and column widths in millimetres,
// the column parameters, the cell designs, the footers and footer lines, and the help pictures.
#include "reports/frames/FRM_KReportCellDesign.h"
#include "reports/frames/FRM_KReportHeader.h"
#include "reports/frames/FRM_ReportColParams.h"
#include "reports/frames/FRM_ReportColsDef.h"
#include "reports/frames/FRM_ReportDataSource.h"
#include "reports/frames/FRM_ReportFooter.h"
#include "reports/frames/FRM_ReportFooterLine.h"
#include "reports/frames/FRM_ReportLayout.h"
#include "reports/frames/FRM_ReportType.h"
#include "reports/frames/ReportsFramesStart.h"

#include "config/ClassIDRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/ReportsStart.h"
#include "reports/TK_DrawReport.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportColsDef.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/TK_ReportParams.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/grid/TK_ReportFooter.h"
#include "reports/grid/TK_ReportFooterLine.h"
#include "reports/grid/TK_ReportFooterLines.h"
#include "reports/grid/TK_ReportLayout.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "reports/output/TK_ReportPlugins.h"
#include "tests/reports/frames/editors/ReportEditorFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportDefinitionFrames_test {
namespace {

using Codes = QList<qintptr>;

using ReportDefinitionFramesTest = ReportEditorFramesFixture;

// ---------------------------------------------------------------------------------------------
// Registration

TEST_F(ReportDefinitionFramesTest, EachReportClassIsEditedByItsFrame)
{
    // Pairs of model class and frame class. Several classes share a general frame, such as the
    // three collections, which all use TKFRM_Collection.
    const std::pair<const char*, const char*> rows[] = {
        {"TKClass_Report", "TKFRM_ReportType"},
        {"TKClass_ReportDataSource", "TKFRM_ReportDataSource"},
        {"TKClass_ReportLayout", "TKFRM_ReportLayout"},
        {"TKClass_KReportHeader", "TKFRM_KReportHeader"},
        {"TKClass_ReportColParams", "TKFRM_ReportColParams"},
        {"TKClass_ReportColsDef", "TKFRM_ReportColsDef"},
        {"TKClass_KReportCellDesign", "TKFRM_KReportCellDesign"},
        {"TKClass_ReportFooter", "TKFRM_ReportFooter"},
        {"TKClass_ReportFooterLine", "TKFRM_ReportFooterLine"},
        {"TKClass_ReportCols", "TKFRM_Collection"},
        {"TKClass_KReportCellDesigns", "TKFRM_Collection"},
        {"TKClass_ReportFooterLines", "TKFRM_Collection"},
        {"TKClass_ReportCol", "TKFRM_VarTextMacro"},
        {"TKClass_ReportParams", "TKFRM_HintElementInfo"},
        {"TKClass_QVC_ListComparison", "TKFRM_QVC_ListComparison"},
        {"TKClass_QVC_MesProgram", "TKFRM_QVC_MesProgram"},
    };
    for (const auto& [model, frame] : rows) {
        SCOPED_TRACE(model);
        bool found = false;
        // The loop runs through the whole table without stopping at a hit, so a second row that
        // gives the same class another frame fails too.
        for (const TKolvexFrameRegistrationRow& row : KolvexFrameRegistrationTable()) {
            if (QLatin1StringView(row.KeyName) == QLatin1StringView(model)) {
                EXPECT_EQ(QLatin1StringView(row.FrameName), QLatin1StringView(frame));
                found = true;
            }
        }
        // Without this check a class missing from the table would pass unnoticed, because the
        // comparison inside the loop would simply not run.
        EXPECT_TRUE(found);
        const QLatin1StringView name(frame);
        // The frames this library names at start (the others belong to the libraries below).
        if (name.startsWith("TKFRM_Report"_L1) || name.startsWith("TKFRM_KReport"_L1) || name.startsWith("TKFRM_QVC"_L1)) {
            EXPECT_NE(FindFrameClassByName(QString::fromLatin1(frame)), nullptr) << "named at start";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Report type

TEST_F(ReportDefinitionFramesTest, TheCalculatedKindsOfAMultiObjectFrameLeaveOutTheGrainSizeKinds)
{
    struct TRow {
        const char* Name;
        bool InFrame;
        // Number of entries in the list, counting "not chosen": 10 means nine kinds to choose
        // from, 6 means five.
        int Kinds;
    };
    for (const TRow& row : {TRow{"outside", false, 10}, TRow{"inside a multi-object frame", true, 6}}) {
        SCOPED_TRACE(row.Name);
        TKClass_DrawReport* element = NewReport(row.InFrame);
        TKClass_Report* report = element->Report();
        report->SetReportType(grfrp_calculated);
        // Set directly on the report, which also allows a grain kind inside a multi-object frame,
        // where the list does not offer it.
        report->SetCalcReportType(grfcrp_GrainA);
        auto* frame = Open<TKFRM_ReportType>(report, element);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->CBCalcReport->count(), row.Kinds);
        EXPECT_EQ(frame->CBCalcReport->itemText(0), u"not chosen"_s);
        EXPECT_EQ(frame->CBCalcReport->itemText(1), u"List comparison"_s);
        // Outside a frame the enum value serves as the list index, so the entries must keep the
        // order of the enum. Inside, the stored kind has no entry and the selection falls back to
        // index 0.
        EXPECT_EQ(frame->CBCalcReport->currentIndex(), row.InFrame ? 0 : int(grfcrp_GrainA))
            << "a grain kind inside a multi-object frame shows \"not chosen\"";
        // A second fill has to start from an empty list; appending would give 20 entries instead
        // of 10, or 12 instead of 6.
        frame->SetupEdits();
        EXPECT_EQ(frame->CBCalcReport->count(), row.Kinds) << "a refresh keeps the count";
        EXPECT_TRUE(TakeCodes().isEmpty()) << "filling reports nothing";
        // The stored kind must survive even where the box shows index 0. Otherwise merely opening
        // the frame would lose the user's choice.
        EXPECT_EQ(report->CalcReportType(), grfcrp_GrainA) << "showing changes nothing";
        // Ends the editing of this report before the next pass creates another one and opens a new
        // frame.
        Handler->SetPropertyObject(nullptr);
    }
}

TEST_F(ReportDefinitionFramesTest, TheReportTypeButtonsAndListsWriteTheirKind)
{
    TKClass_DrawReport* element = NewReport();
    TKClass_Report* report = element->Report();
    auto* frame = Open<TKFRM_ReportType>(report, element);
    ASSERT_NE(frame, nullptr);
    // A new report starts with the location type, for which neither the calculated kinds nor the
    // plug-ins apply, so both lists are off.
    EXPECT_TRUE(frame->RBDBLocation->isChecked());
    EXPECT_FALSE(frame->CBCalcReport->isEnabled());
    EXPECT_FALSE(frame->CBPlugin->isEnabled());

    // One click has to write the type and enable the list that belongs to it, but report only
    // once.
    Click(frame->RBDBMesswerte);
    EXPECT_EQ(report->ReportType(), grfrp_calculated);
    EXPECT_TRUE(frame->CBCalcReport->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
    // The enum value is used as the index again, which works because this report stands outside a
    // multi-object frame and has the full list.
    frame->CBCalcReport->setCurrentIndex(int(grfcrp_Statistic));
    EXPECT_EQ(report->CalcReportType(), grfcrp_Statistic);
    EXPECT_EQ(TakeCodes(), Codes{203});

    Click(frame->RBPlugin);
    EXPECT_EQ(report->ReportType(), grfrp_plugin);
    EXPECT_FALSE(frame->CBCalcReport->isEnabled());
    EXPECT_TRUE(frame->CBPlugin->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(ReportDefinitionFramesTest, ThePlugInListOffersTheConfiguredPlugIns)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile ini(folder.filePath(u"KOLVEX.INI"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The first section numbers the plug-ins and points to one section for each. The frame lists
    // the Name entry, and the report stores that same name.
    ini.write("[ReportPlugins]\r\n1=A\r\n2=B\r\n"
              "[A]\r\nName=Borehole sheet\r\nServer=org.example.Sheet\r\n"
              "[B]\r\nName=Profile\r\nServer=org.example.Profile\r\n");
    // Closing writes the buffered text to disk; the configuration is read through the file name,
    // so it must be complete by then.
    ini.close();
    CreateReportPlugins(QString());
    // The plug-in list is shared by the whole program. The guard frees it even when a failing
    // ASSERT leaves the test early, so that later tests do not find these plug-ins.
    const auto freePlugins = qScopeGuard([] { FreeReportPlugins(); });
    ReportPluginList()->ReadFromConfig(ini.fileName());

    TKClass_DrawReport* element = NewReport();
    TKClass_Report* report = element->Report();
    report->SetReportType(grfrp_plugin);
    report->SetPluginName(u"Profile"_s);
    auto* frame = Open<TKFRM_ReportType>(report, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBPlugin->isChecked());
    // Two configured plug-ins plus the "not chosen" entry. This is an ASSERT because the following
    // lines select entries by index.
    ASSERT_EQ(frame->CBPlugin->count(), 3);
    EXPECT_EQ(frame->CBPlugin->itemText(0), u"not chosen"_s);
    EXPECT_EQ(frame->CBPlugin->currentText(), u"Profile"_s);
    frame->CBPlugin->setCurrentIndex(1);
    EXPECT_EQ(report->PluginName(), u"Borehole sheet"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    frame->CBPlugin->setCurrentIndex(0);
    EXPECT_EQ(report->PluginName(), QString()) << "the first item chooses no plug-in";
    EXPECT_EQ(TakeCodes(), Codes{203});
    // The name is changed behind the frame's back, so SetupEdits must be called to read it again.
    // "Gone" matches neither plug-in.
    report->SetPluginName(u"Gone"_s);
    frame->SetupEdits();
    EXPECT_EQ(frame->CBPlugin->currentIndex(), 0) << "an unknown plug-in shows the first item";
    EXPECT_TRUE(TakeCodes().isEmpty());
    // Takes the report out of the editor while the plug-in list still exists; the guard frees the
    // list on leaving the scope.
    Handler->SetPropertyObject(nullptr);
}

TEST_F(ReportDefinitionFramesTest, TheHelpPictureOfTheReportTypeShowsAnOriginalDataReport)
{
    TKClass_DrawReport* element = NewReport();
    // The stored type differs from the one in the picture on purpose. With the location type
    // stored, the test could not tell a sample from the real value.
    element->Report()->SetReportType(grfrp_plugin);
    auto* frame = Open<TKFRM_ReportType>(element->Report(), element);
    ASSERT_NE(frame, nullptr);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->RBDBLocation->isChecked());
    EXPECT_EQ(element->Report()->ReportType(), grfrp_plugin);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Data source

TEST_F(ReportDefinitionFramesTest, AFrameQueryDisablesTheSelectionOfMeasuringPoints)
{
    TKClass_DrawReport* element = NewReport();
    TKClass_ReportDataSource* source = element->Report()->ReportDataSource();
    auto* frame = Open<TKFRM_ReportDataSource>(source, element);
    ASSERT_NE(frame, nullptr);
    // isVisibleTo asks whether the control would show if the frame did, so the result does not
    // depend on a window being on screen.
    EXPECT_TRUE(frame->PNSelection->isVisibleTo(frame));
    EXPECT_FALSE(frame->GBQueryOptions->isVisibleTo(frame));

    // Entering a query takes the choice of points away from the other fields, so typing here has
    // to store the name and also switch off the controls checked below.
    Type(frame->EDIdQuery, u"  Points  "_s);
    EXPECT_EQ(source->ObjectIDQuery(), u"Points"_s) << "stored trimmed";
    EXPECT_EQ(TakeCodes(), Codes{203});
    // The element type is spelled out because the controls are of different classes, from which a
    // plain braced list could not deduce a common type.
    for (QWidget* control : std::initializer_list<QWidget*>{frame->LBSed, frame->LBArt, frame->EDArten, frame->LBField,
                                                           frame->CBFields, frame->RBInc, frame->RBEx})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    // The query still disables this field, yet the entry reaches the property. Disabling is a
    // matter of display and does not guard the stored value.
    Type(frame->EDArten, u"GWM"_s);
    EXPECT_EQ(source->INVArten(), u"GWM"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(frame->CBPageNewObject);
    EXPECT_TRUE(source->PageBreakOnNewObject());
    EXPECT_EQ(TakeCodes(), Codes{203});
    // Stored exactly as typed, 3 as 3, unlike the grouping column of a footer, which is shown one
    // higher than it is stored.
    Type(frame->EDIndex, u"3"_s);
    EXPECT_EQ(source->MFrameObjIndex(), 3);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(ReportDefinitionFramesTest, AQueryDataSourceShowsTheQueryOptionsAndTheirLabelsToggleThem)
{
    TKClass_DrawReport* element = NewReport();
    TKClass_ReportDataSource* source = element->Report()->ReportDataSource();
    // The source must be set before Open. It swaps the two areas: the selection panel is hidden
    // and the query options appear, the reverse of a new report.
    source->SetDataSource(u"->UTQREP"_s);
    auto* frame = Open<TKFRM_ReportDataSource>(source, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->PNSelection->isVisibleTo(frame));
    EXPECT_TRUE(frame->GBQueryOptions->isVisibleTo(frame));
    // The old value is remembered instead of assumed, so the test holds whatever the default is.
    const bool distinct = source->UseDistinctInQuery();
    // The label is a widget apart from its box. A click on it must move box and property together,
    // and the single code shows that setting the box does not report a second time.
    QTest::mouseClick(frame->LBDistinct, Qt::LeftButton);
    EXPECT_NE(source->UseDistinctInQuery(), distinct);
    EXPECT_EQ(frame->CBDistinct->isChecked(), source->UseDistinctInQuery());
    EXPECT_EQ(TakeCodes(), Codes{203});
    const bool sequence = source->UseSequenceObjectIDs();
    QTest::mouseClick(frame->LBSequence, Qt::LeftButton);
    EXPECT_NE(source->UseSequenceObjectIDs(), sequence);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(ReportDefinitionFramesTest, TheDataSourceTakesTheBracketedDescriptorOfTheEntry)
{
    TKClass_DrawReport* element = NewReport();
    TKClass_ReportDataSource* source = element->Report()->ReportDataSource();
    auto* frame = Open<TKFRM_ReportDataSource>(source, element);
    ASSERT_NE(frame, nullptr);
    // The text has the form of a list entry with a leading mark and a name. Just the part in
    // brackets, "->FILREP", goes into the property.
    frame->EDTable->setText(u"-}  Filters [->FILREP]"_s);
    EXPECT_EQ(source->DataSource(), u"->FILREP"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    // The sample is itself a valid entry with brackets. If the help mode let the edit write, the
    // source would become "->SMPREP".
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDTable->Text(), u"-} Samples [->SMPREP]"_s);
    EXPECT_EQ(source->DataSource(), u"->FILREP"_s) << "the help picture writes nothing";
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Layout, heading and fixed width

TEST_F(ReportDefinitionFramesTest, LengthsShowInMillimetresAndStoreTenthsRounded)
{
    TKClass_DrawReport* element = NewReport();
    TKClass_Report* report = element->Report();
    // Lengths are kept in tenths of a millimetre, so 25 appears as 2.5.
    report->ReportLayout()->SetTopMargin(25);
    auto* layout = Open<TKFRM_ReportLayout>(report->ReportLayout(), element);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->EDTop->Text(), u"2.5"_s);
    struct TRow {
        const char* Typed;
        quint16 Stored;
    };
    // 12.34 mm is 123.4 tenths and rounds down to 123, while 12.36 mm is 123.6 and rounds up to
    // 124. 60 mm would be 600 tenths and is limited to 500, the largest margin.
    for (const TRow& row : {TRow{"12.3", 123}, TRow{"12.34", 123}, TRow{"12.36", 124}, TRow{"60", 500}, TRow{"0", 0}}) {
        SCOPED_TRACE(row.Typed);
        Type(layout->EDLeft, QString::fromLatin1(row.Typed));
        EXPECT_EQ(report->ReportLayout()->LeftMargin(), row.Stored);
        // The second row stores 123 over 123 and still expects a code, so the report follows the
        // entry and not a change of the value.
        EXPECT_EQ(TakeCodes(), Codes{202});
    }
    Click(layout->CBSPageCont);
    // Compared with the box and not with a fixed value, which makes the check independent of the
    // default. This option reports 201, while the margins report 202.
    EXPECT_EQ(report->ReportLayout()->SinglePageContinue(), layout->CBSPageCont->isChecked());
    EXPECT_EQ(TakeCodes(), Codes{201});
    layout->SetHelpCtrlClassMode(1);
    EXPECT_EQ(layout->EDBottom->Text(), u"2.0"_s);

    // 1805 tenths are 180.5 mm. The width is shown even while it is not in use; the field can be
    // edited once the box is ticked.
    report->ReportColsDef()->SetReportWidthFixed(1805);
    auto* width = Open<TKFRM_ReportColsDef>(report->ReportColsDef(), element);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->tbx_ReportWidthFixed->Text(), u"180.5"_s);
    EXPECT_FALSE(width->tbx_ReportWidthFixed->isEnabled());
    Click(width->cbx_UseReportWidthFixed);
    EXPECT_TRUE(report->ReportColsDef()->UseReportWidthFixed());
    EXPECT_TRUE(width->tbx_ReportWidthFixed->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{202});
    // 600 mm is 6000 tenths. The limit here is 5000, ten times that of the margins.
    Type(width->tbx_ReportWidthFixed, u"600"_s);
    EXPECT_EQ(report->ReportColsDef()->ReportWidthFixed(), 5000) << "clamped to 500 mm";
    EXPECT_EQ(TakeCodes(), Codes{202});
}

TEST_F(ReportDefinitionFramesTest, TheHeadingBoxesRecalculate)
{
    TKClass_DrawReport* element = NewReport();
    TKClass_KReportHeader* header = element->Report()->ReportHeader();
    // Starts switched off, so that the first click has to switch the heading on.
    header->SetDrawHeader(false);
    auto* frame = Open<TKFRM_KReportHeader>(header, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->CBDraw->isChecked());
    Click(frame->CBDraw);
    EXPECT_TRUE(header->DrawHeader());
    EXPECT_EQ(TakeCodes(), Codes{202});
    const bool repeat = header->RepeatHeader();
    Click(frame->CBRepeat);
    EXPECT_NE(header->RepeatHeader(), repeat);
    EXPECT_EQ(TakeCodes(), Codes{202});
    Click(frame->CBWithoutData);
    EXPECT_TRUE(header->HeaderWithoutData());
    EXPECT_EQ(TakeCodes(), Codes{202});
    // The property is false while the picture ticks the box, so a write from the help mode would
    // show up in the property.
    header->SetDrawHeader(false);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->CBDraw->isChecked());
    EXPECT_TRUE(frame->CBRepeat->isChecked());
    EXPECT_FALSE(header->DrawHeader()) << "the help picture writes nothing";
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Column parameters

class ReportColumnFramesTest : public ReportDefinitionFramesTest {
protected:
    // The base SetUp must run first, as NewReport builds on the fixture it prepares. A failing
    // ASSERT in here makes GoogleTest skip the test body, so the tests may use the pointers
    // without checking them.
    void SetUp() override
    {
        ReportDefinitionFramesTest::SetUp();
        Element = NewReport();
        // The collection creates the item itself from the given class. ObjectAs turns the result
        // into the column type, and the check below catches a null.
        auto* column = ObjectAs<TKClass_ReportCol>(
            Element->Report()->ReportCols()->AddClassToCollection(ClassOf<TKClass_ReportCol>()));
        ASSERT_NE(column, nullptr);
        Column = column;
        Params = column->ColParams();
        ASSERT_NE(Params, nullptr);
    }
    // Borrowed pointers into the report, set anew for each test and not freed by this class.
    // Column and Params are reached through Element.
    TKClass_DrawReport* Element = nullptr;
    TKClass_ReportCol* Column = nullptr;
    TKClass_ReportColParams* Params = nullptr;
};

TEST_F(ReportColumnFramesTest, TheWidthRecalculatesOrRecomputesWithFooterLines)
{
    Params->SetColWide(193);
    auto* frame = Open<TKFRM_ReportColParams>(Params, Element);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDWide->Text(), u"19.3"_s);
    // 19.3 has no exact binary form, so the way back to tenths has to round. Cutting off could
    // turn such a width into one tenth less each time it is stored.
    Type(frame->EDWide, u"19.3"_s);
    EXPECT_EQ(Params->ColWide(), 193) << "an odd stored value is stored again unchanged";
    EXPECT_EQ(TakeCodes(), Codes{202}) << "no footer line: recalculate";
    Type(frame->EDWide, u"12.3"_s);
    EXPECT_EQ(Params->ColWide(), 123);
    // 501 mm is 5010 tenths and is limited to 5000, the same limit as for the fixed report width.
    Type(frame->EDWide, u"501"_s);
    EXPECT_EQ(Params->ColWide(), 5000);
    // Discards the codes of the last two entries, so that the next check sees just the width typed
    // after the footer line exists.
    TakeCodes();

    // The line is added while the frame is already open. The frame must therefore look for footer
    // lines when the width is written, not when it is opened.
    Element->Report()->ReportBottomFooter()->FooterLines()->AddClassToCollection(ClassOf<TKClass_ReportFooterLine>());
    Type(frame->EDWide, u"40"_s);
    EXPECT_EQ(Params->ColWide(), 400);
    EXPECT_EQ(TakeCodes(), Codes{203}) << "a footer line: recompute the picture";
}

TEST_F(ReportColumnFramesTest, EveryControlWritesItsPropertyWithItsCode)
{
    auto* frame = Open<TKFRM_ReportColParams>(Params, Element);
    ASSERT_NE(frame, nullptr);
    // One user action, a test of the property it should have changed, and the code it should
    // report.
    struct TRow {
        const char* Name;
        std::function<void()> Act;
        std::function<bool()> Stored;
        qintptr Code;
    };
    // The rows run in order on one frame, so each starts from the state the last one left. "date"
    // comes before "alphanumeric" so that the second click really moves the choice, whatever the
    // default was. The name loses its trailing blanks, and the two tick boxes are compared with
    // their own state.
    const TRow rows[] = {
        {"name", [&] { Type(frame->EDName, u"Depth  "_s); }, [&] { return Params->ColumnName() == u"Depth"_s; }, 293},
        {"right", [&] { Click(frame->RB3); }, [&] { return Params->HorAlign() == 2; }, 201},
        {"centre", [&] { Click(frame->RB2); }, [&] { return Params->HorAlign() == 1; }, 201},
        {"bottom", [&] { Click(frame->RB6); }, [&] { return Params->VerAlign() == 2; }, 201},
        {"date", [&] { Click(frame->RBDate); }, [&] { return Params->CellTextFormat() == 4; }, 201},
        {"alphanumeric", [&] { Click(frame->RBAlpha); }, [&] { return Params->CellTextFormat() == 0; }, 201},
        {"numeric", [&] { Click(frame->RBNum); }, [&] { return Params->CellTextFormat() == 2; }, 201},
        {"footer", [&] { Click(frame->CBUseInFooter); },
         [&] { return Params->UseInFooter() == frame->CBUseInFooter->isChecked(); }, 203},
        {"remove", [&] { Click(frame->CBRemove); },
         [&] { return Params->RemoveDuplicateEntrys() == frame->CBRemove->isChecked(); }, 203},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        row.Act();
        EXPECT_TRUE(row.Stored());
        // Comparing with a list of one element also fails when an action reports twice or not at
        // all.
        EXPECT_EQ(TakeCodes(), Codes{row.Code});
    }
}

TEST_F(ReportColumnFramesTest, DependentBoxesAreDisabledWithoutChangingTheirProperty)
{
    // Both dependent properties start in a state where their boxes are usable, so the clicks below
    // switch them off: CBRemLine depends on CBRemove, and cbx_RemoveEmpty on CBVisible.
    Params->SetRemoveDuplicateEntrys(true);
    Params->SetRemoveDuplicateHorLines(true);
    Params->SetVisible(true);
    auto* frame = Open<TKFRM_ReportColParams>(Params, Element);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->CBRemLine->isEnabled());
    Click(frame->CBRemove);
    EXPECT_FALSE(frame->CBRemLine->isEnabled());
    // The setting is kept so that it takes effect again when the user ticks the upper box once
    // more.
    EXPECT_TRUE(Params->RemoveDuplicateHorLines()) << "disabled, not changed";
    EXPECT_TRUE(frame->cbx_RemoveEmpty->isEnabled());
    Click(frame->CBVisible);
    EXPECT_FALSE(Params->Visible());
    EXPECT_FALSE(frame->cbx_RemoveEmpty->isEnabled());
}

TEST_F(ReportColumnFramesTest, TheStoredFormatChoosesItsButton)
{
    struct TRow {
        quint8 Format;
        const char* Button;
    };
    // 7 has no button of its own and falls back to the numeric one. The row also checks that
    // showing it does not replace the stored 7 by 2.
    for (const TRow& row : {TRow{0, "RBAlpha"}, TRow{4, "RBDate"}, TRow{2, "RBNum"}, TRow{7, "RBNum"}}) {
        SCOPED_TRACE(row.Button);
        Params->SetCellTextFormat(row.Format);
        auto* frame = Open<TKFRM_ReportColParams>(Params, Element);
        ASSERT_NE(frame, nullptr);
        // Looks the button up by its object name, so the frame has to give its buttons object
        // names equal to these strings.
        auto* button = frame->findChild<QAbstractButton*>(QString::fromLatin1(row.Button));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(Params->CellTextFormat(), row.Format) << "showing keeps the value";
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
    // The last pass left format 7, which shows as numeric. RBAlpha being ticked below therefore
    // comes from the sample and not from the column.
    auto* frame = Open<TKFRM_ReportColParams>(Params, Element);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDWide->Text(), u"40.0"_s);
    EXPECT_EQ(frame->EDName->text(), u"Borehole name"_s);
    EXPECT_TRUE(frame->RB1->isChecked());
    EXPECT_TRUE(frame->RB4->isChecked());
    EXPECT_TRUE(frame->RBAlpha->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(ReportColumnFramesTest, TheCellDesignEnablesTheFormatOnlyForAContentCondition)
{
    auto* design = ObjectAs<TKClass_KReportCellDesign>(
        Column->CellDesigns()->AddClassToCollection(ClassOf<TKClass_KReportCellDesign>()));
    ASSERT_NE(design, nullptr);
    auto* frame = Open<TKFRM_KReportCellDesign>(design, Element);
    ASSERT_NE(frame, nullptr);
    // A new design starts with the record condition, and the cell format is off for it.
    EXPECT_TRUE(frame->RBConditionRecord->isChecked());
    EXPECT_FALSE(frame->GBCellFormat->isEnabled());
    Click(frame->RBCondResult);
    EXPECT_EQ(design->CellConditionType(), tcd_resultcondition);
    EXPECT_TRUE(frame->GBCellFormat->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
    // The date is stored as 4, as in the column parameters, but the code here is 203 where the
    // column frame reports 201.
    Click(frame->RBDate);
    EXPECT_EQ(design->CellTextFormat(), 4);
    EXPECT_EQ(TakeCodes(), Codes{203});
    // The confidence condition needs neither a text nor a format, so the click switches off both,
    // although the format was usable a moment ago.
    Click(frame->RBCondConf);
    EXPECT_EQ(design->CellConditionType(), tcd_ConfidenceCondition);
    EXPECT_FALSE(frame->TextMemo->isEnabled());
    EXPECT_FALSE(frame->GBCellFormat->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
    // Trimmed and reported with 293, just like the name of a column.
    Type(frame->EDName, u"Deep "_s);
    EXPECT_EQ(design->CellDesignName(), u"Deep"_s);
    EXPECT_EQ(TakeCodes(), Codes{293});

    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDName->text(), u"End depth>100m"_s);
    EXPECT_EQ(frame->TextMemo->toPlainText(), u"$ZCOORDE$>100"_s);
    EXPECT_FALSE(frame->RBNum->isEnabled());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Footers

TEST_F(ReportDefinitionFramesTest, TheGroupingColumnIsShownOneBased)
{
    TKClass_DrawReport* element = NewReport();
    TKClass_ReportFooter* footer = element->Report()->ReportBottomFooter();
    // Stored counting from zero, shown counting from one: 2 appears as 3, and the 1 typed below is
    // stored as 0.
    footer->SetGroupColumn(2);
    auto* frame = Open<TKFRM_ReportFooter>(footer, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDGroupCol->Text(), u"3"_s);
    EXPECT_EQ(frame->EDGroupCol->isEnabled(), footer->GroupRecords());
    // Brings grouping to the switched-on state from either default. An unconditional click would
    // switch it off if it were already on.
    if (!footer->GroupRecords()) {
        Click(frame->CBGroup);
        EXPECT_TRUE(footer->GroupRecords());
        EXPECT_EQ(TakeCodes(), Codes{203});
    }
    EXPECT_TRUE(frame->EDGroupCol->isEnabled());
    Type(frame->EDGroupCol, u"1"_s);
    EXPECT_EQ(footer->GroupColumn(), 0);
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(frame->CBGroup);
    EXPECT_FALSE(frame->EDGroupCol->isEnabled());
    // Drops the code of the last click, so that the final check concerns the help picture alone.
    TakeCodes();
    // A stored 4 would show as 5, so the 1 in the picture is clearly the sample value.
    footer->SetGroupColumn(4);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDGroupCol->Text(), u"1"_s);
    EXPECT_EQ(footer->GroupColumn(), 4);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

class FooterLineFramesTest : public ReportDefinitionFramesTest {
protected:
    // Prepares a report whose bottom footer has one line. As in the column tests, a failing ASSERT
    // keeps the test body from running with a null Line.
    void SetUp() override
    {
        ReportDefinitionFramesTest::SetUp();
        Element = NewReport();
        Line = ObjectAs<TKClass_ReportFooterLine>(
            Element->Report()->ReportBottomFooter()->FooterLines()->AddClassToCollection(
                ClassOf<TKClass_ReportFooterLine>()));
        ASSERT_NE(Line, nullptr);
    }
    TKClass_DrawReport* Element = nullptr;
    TKClass_ReportFooterLine* Line = nullptr;
};

TEST_F(FooterLineFramesTest, TheProbabilityIsSelectedOnlyWhenAnItemEqualsIt)
{
    struct TRow {
        double Stored;
        QString Shown;
    };
    // The stored number is compared with the numbers in the list: 0.9 finds "0.90", but 0.96 is
    // not drawn to a neighbouring entry. Without a match the box has no selection, index -1 and an
    // empty text.
    for (const TRow& row : {TRow{0.9, u"0.90"_s}, TRow{0.975, u"0.975"_s}, TRow{0.96, QString()}, TRow{0, QString()}}) {
        SCOPED_TRACE(row.Stored);
        Line->SetProbability_Alpha(row.Stored);
        auto* frame = Open<TKFRM_ReportFooterLine>(Line, Element);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->CBAlpha->currentText(), row.Shown);
        EXPECT_EQ(frame->CBAlpha->currentIndex() < 0, row.Shown.isEmpty());
        // Must be exactly the same number, since showing may not write. The value taken from the
        // list below is compared with a small tolerance instead.
        EXPECT_EQ(Line->Probability_Alpha(), row.Stored);
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
    auto* frame = Open<TKFRM_ReportFooterLine>(Line, Element);
    // The last pass stored 0, so nothing is selected yet and choosing index 4 is a real change.
    frame->CBAlpha->setCurrentIndex(4);
    EXPECT_DOUBLE_EQ(Line->Probability_Alpha(), 0.98);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(FooterLineFramesTest, TheLineKindShowsItsFormula)
{
    auto* frame = Open<TKFRM_ReportFooterLine>(Line, Element);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->CBType->count(), 13);
    EXPECT_EQ(frame->CBType->itemText(0), u"Text"_s);
    EXPECT_EQ(frame->CBType->itemText(10), u"P-alpha GOST 20522-96 (6)"_s);
    struct TRow {
        TRepFooterLineType Kind;
        QString Formula;
    };
    // Nine of the 13 kinds. An empty formula and a "-" are different results: the median shows
    // nothing, while sum and text show the dash.
    const TRow rows[] = {
        {trfoolt_mean, u"Xn = (1 / n) * SUM (Xi)"_s},
        {trfoolt_median, QString()},
        {trfoolt_stddev, u"S = sqrt ( (1 / n-1) * SUM (Xn-Xi)^2 )"_s},
        {trfoolt_varianceCoefficient, u"V = S / Xn"_s},
        {trfoolt_PAlpha, u"Pa = (ta * V) / sqrt (n)\n[GOST 20522-96 (6)]"_s},
        {trfoolt_CoefficientYg, u"Yg = 1 / 1+-Pa\n[GOST 20522-96 (7)]"_s},
        {trfoolt_NumberX, u"X = Xn / Yg\n[GOST 20522-96 (8)]"_s},
        {trfoolt_sum, u"-"_s},
        {trfoolt_text, u"-"_s},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Kind));
        // The enum value is the list index. Qt sends no signal when the index stays the same, so
        // neighbouring rows must differ in kind or no code would arrive.
        frame->CBType->setCurrentIndex(int(row.Kind));
        EXPECT_EQ(Line->FooterLineType(), row.Kind);
        EXPECT_EQ(frame->LBH->text(), row.Formula);
        EXPECT_EQ(TakeCodes(), Codes{203});
    }
}

TEST_F(FooterLineFramesTest, NameSpanDecimalsAndConfidenceAreWritten)
{
    auto* frame = Open<TKFRM_ReportFooterLine>(Line, Element);
    ASSERT_NE(frame, nullptr);
    // Plain setText is enough to store the trimmed name. The code is 203, whereas the names of
    // columns and cell designs report 293.
    frame->EDName->setText(u"Mean  "_s);
    EXPECT_EQ(Line->FooterLineName(), u"Mean"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    // 8 decimals are the most a line accepts; a larger entry is lowered to that instead of being
    // refused.
    Type(frame->EdDec, u"9"_s);
    EXPECT_EQ(Line->Decimals(), 8) << "clamped";
    EXPECT_EQ(TakeCodes(), Codes{203});
    Type(frame->EDJoinCell, u"3"_s);
    EXPECT_EQ(Line->CellJoin(), 3);
    EXPECT_EQ(TakeCodes(), Codes{203});
    const bool confidence = Line->UseConfidenceInterval();
    QTest::mouseClick(frame->LBConf, Qt::LeftButton);
    EXPECT_NE(Line->UseConfidenceInterval(), confidence) << "the label toggles its box";
    EXPECT_EQ(TakeCodes(), Codes{203});

    // The samples differ from what was stored above: "Mean value" against "Mean", and a span of 1
    // against 3.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDName->text(), u"Mean value"_s);
    EXPECT_EQ(frame->EDJoinCell->Text(), u"1"_s);
    // Selecting an entry in this box normally writes the kind and reports 203, so the help mode
    // has to suppress that reaction while it fills in the sample.
    EXPECT_EQ(frame->CBType->currentIndex(), int(trfoolt_mean));
    EXPECT_EQ(Line->FooterLineName(), u"Mean"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace ReportDefinitionFrames_test
