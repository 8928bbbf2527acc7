// The map's editor frames headless against the frame handler's recording owner: the layer
// presentation memo (typing, filling, help mode), its Build button inside a map (the
// layer-properties form scripted, the layer taking its parameters back) and outside one, the
// command drop-down over the five commands, and the document-import tree with its grouping and
// the user's decimal separator.
#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexColor.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "documents/TK_DocImportDepths.h"
#include "documents/TK_DocumentImportRegExStandards.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/map/GraphicsMapStart.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TK_EGIS_LayerQuery.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "graphics/map/frames/DlgEGIS_LayerProperties.h"
#include "graphics/map/frames/FRM_DocImportDepths.h"
#include "graphics/map/frames/FRM_EGIS_LayerConfig.h"
#include "graphics/map/frames/FRM_EGIS_ObjectMethod.h"
#include "graphics/map/frames/GraphicsMapFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/frames/SignBox.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_EGIS_ObjectMethod.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/forms/IconTheme_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

namespace MapFrames_test {
namespace {

using namespace Qt::StringLiterals;

// Passed by address to the fixture's constructor, which decides when it runs. A test that brings
// in classes of another library adds their registration here.
void RegisterMapFrameTestClasses()
{
    RegisterStreamClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
    RegisterGraphicsMapClasses();
    RegisterDocumentImportClasses();
}

// Tests build a data object, hand its root to Keep, open a frame on it with OpenFrame and then
// compare the object, the widgets and the codes from TakeCodes. TakeCodes also empties the list,
// so a test calls it once after opening the frame to see only what its next step reports.
class MapFramesTest : public GraphicsFramesFixture {
protected:
    MapFramesTest() : GraphicsFramesFixture(&RegisterMapFrameTestClasses) {}
    // The library's start-up step as the program runs it.
    void StartFrames() override
    {
        TKStartupSteps steps;
        RegisterGraphicsMapFramesStartupSteps(steps);
        for (const TKStartupStep* step : steps.Steps())
            step->Start();
    }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        // While the guard is held, notices that a frame shows land in Interaction.Notices, where a
        // test can count and read them.
        Guard = std::make_unique<TKInteractionGuard>(Interaction);
        CreateGraphicsPalettes();
    }
    void TearDown() override
    {
        FreeGraphicsPalettes();
        // The import test installs a decimal comma. These settings are global, so without the
        // reset the comma would carry over into the next test of the same process.
        ResetFormatSettings();
        Guard.reset();
        GraphicsFramesFixture::TearDown();
    }
    // A map with one query layer over a kit layer of the fields NAME and DEPTH holding the
    // parameter text.
    TKClass_EGIS_LayerQuery* MakeMapWithQueryLayer(const QString& Params)
    {
        // Map is a plain pointer to the root passed to Keep, so nothing here deletes it.
        Map = ObjectAs<TKClass_EGIS_Map>(Keep(TK_Kolvex::CreateRoot<TKClass_EGIS_Map>()));
        auto* layer =
            ObjectAs<TKClass_EGIS_LayerQuery>(Map->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerQuery>()));
        layer->SetDisplayName(u"Wells"_s);
        // The fields are added before the vector moves into the kit layer, because the local
        // pointer is null after the move. The kit layer then moves into the query layer in the
        // same way, which leaves a caller to reach it through TatukLayer().
        auto vector = std::make_unique<TEGISLayerVector>(u"Wells"_s);
        vector->AddField(u"NAME"_s, gft_String, 40, 0);
        vector->AddField(u"DEPTH"_s, gft_Float, 10, 2);
        auto kit = std::make_unique<TEGISKitLayer>(std::move(vector));
        kit->SetCaption(u"Wells"_s);
        kit->SetParamsText(Params);
        layer->SetTatukLayer(std::move(kit));
        return layer;
    }
    // A form that Build opens runs inside the click, so a test sets up its TModalDialogDriver
    // before calling this. The click returns once the form is closed, and processEvents then
    // delivers what is still queued before the results are compared.
    static void ClickBuild(TKFRM_EGIS_LayerConfig* Frame)
    {
        QTest::mouseClick(Frame->Btn_Build, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Declared before Guard, which refers to it: members are destroyed in reverse order, so the
    // guard goes first even if TearDown did not reset it.
    TKRecordingInteraction Interaction;
    std::unique_ptr<TKInteractionGuard> Guard;
    TKClass_EGIS_Map* Map = nullptr;
};

// ---- Layer presentation ----

TEST_F(MapFramesTest, LayerConfigMemoReportsTypingButNotFillingOrHelpMode)
{
    auto* query = ObjectAs<TKClass_KQQuery>(Keep(TK_Kolvex::CreateRoot<TKClass_KQQuery>()));
    TKClass_EGIS_LayerConfig* config = query->GetEGIS_LayerConfig();
    // The text goes in with CR LF and the memo gives it back with LF, as Qt's text widgets do for
    // toPlainText().
    config->SetLayerConfigString(u"[Layer]\r\nArea.Color=$0000FF\r\n"_s);
    auto* frame = OpenFrame<TKFRM_EGIS_LayerConfig>(query, config);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LB1->text(), u"Layer properties:"_s);
    EXPECT_EQ(frame->Btn_Build->text(), u"Build"_s);
    EXPECT_EQ(frame->Memo1->toPlainText(), u"[Layer]\nArea.Color=$0000FF\n"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>());

    // Typing goes in at the cursor, so it is moved behind the final line break; at the start the
    // new key would land before [Layer].
    frame->Memo1->setFocus(Qt::TabFocusReason);
    frame->Memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(frame->Memo1, u"Line.Width=2"_s);
    // The whole memo text is written back, so the CR LF pairs stored at the start have become
    // single LF as well.
    EXPECT_EQ(config->LayerConfigString(), u"[Layer]\nArea.Color=$0000FF\nLine.Width=2"_s);
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // Twelve keys may report 303 more than once. The set drops the repeats and still fails if a
    // different code is among them.
    EXPECT_EQ(QSet<qintptr>(codes.begin(), codes.end()), QSet<qintptr>{303});

    // Filled again, and in help mode: the example lines, nothing written or reported.
    frame->SetupEdits();
    EXPECT_EQ(TakeCodes(), QList<qintptr>());
    frame->SetHelpCtrlClassMode(1);
    const QStringList lines = frame->Memo1->toPlainText().split(u'\n');
    EXPECT_EQ(lines.value(0), u"[TatukGIS Layer]"_s);
    EXPECT_EQ(lines.value(2), u"Area.Color=GRAY"_s);
    EXPECT_EQ(lines.size(), 10);
    EXPECT_EQ(config->LayerConfigString(), u"[Layer]\nArea.Color=$0000FF\nLine.Width=2"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>());
}

TEST_F(MapFramesTest, BuildWithoutAQueryLayerOfAMapShowsTheNoticeAndChangesNothing)
{
    // The options of a plain query, and of a query layer in a map that has not been built.
    auto* query = ObjectAs<TKClass_KQQuery>(Keep(TK_Kolvex::CreateRoot<TKClass_KQQuery>()));
    TKClass_EGIS_LayerQuery* unbuilt = MakeMapWithQueryLayer(QString());
    // Drops the kit layer that the helper has just set. The query layer stays in its map but has
    // nothing for the form to edit.
    unbuilt->SetTatukLayer(nullptr);
    struct TRow {
        const char* Name;
        TK_Kolvex* Root;
        TKClass_EGIS_LayerConfig* Config;
    };
    const TRow rows[] = {
        {"plain query", query, query->GetEGIS_LayerConfig()},
        {"layer not built", unbuilt, unbuilt->KQQuery()->GetEGIS_LayerConfig()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // The CR LF pairs also tell whether the memo was written back: that would leave LF only,
        // and the comparison at the end of the loop would fail.
        row.Config->SetLayerConfigString(u"[Layer]\r\nLine.Width=4\r\n"_s);
        auto* frame = OpenFrame<TKFRM_EGIS_LayerConfig>(row.Root, row.Config);
        ASSERT_NE(frame, nullptr);
        TakeCodes();
        Interaction.Notices.clear();
        TModalDialogDriver driver;
        ClickBuild(frame);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        ASSERT_EQ(Interaction.Notices.size(), 1);
        EXPECT_EQ(Interaction.Notices[0].Msg,
                  u"Building layer settings guided by wizzard is only available in embedded GIS window"_s);
        EXPECT_EQ(Interaction.Notices[0].Caption, u"Building not possible"_s);
        EXPECT_EQ(row.Config->LayerConfigString(), u"[Layer]\r\nLine.Width=4\r\n"_s);
        EXPECT_EQ(TakeCodes(), QList<qintptr>());
    }
}

TEST_F(MapFramesTest, BuildInsideAMapEditsTheLayerInTheFormAndTakesItsParametersBack)
{
    // Area.Color and Line.Width are changed in the form, Custom.Key is a key it doesn't know, and
    // Section1 holds a Marker.Size that must not find its way into [Layer].
    const QString before = u"[Layer]\r\nArea.Color=$0000FF\r\nLine.Width=1\r\nCustom.Key=kept\r\n"
                           "[Section1]\r\nQuery=NAME='A'\r\nMarker.Size=4\r\n"_s;
    TKClass_EGIS_LayerQuery* layer = MakeMapWithQueryLayer(before);
    TKClass_EGIS_LayerConfig* config = layer->KQQuery()->GetEGIS_LayerConfig();
    // The layer's tree, as a map view shows it for the layer chosen in its legend; the user
    // selects the query's presentation options.
    auto* frame = OpenFrame<TKFRM_EGIS_LayerConfig>(layer, config);
    ASSERT_NE(frame, nullptr);
    TakeCodes();

    // Cancel: the kit layer's parameters stay; the layer still takes them back.
    {
        // The block ends this driver before the next one is created for the OK run.
        TModalDialogDriver driver;
        driver.ExpectClick(u"Cancel"_s);
        ClickBuild(frame);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, u"Layer properties"_s);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(driver.Records()[0].Geometry));
        EXPECT_EQ(layer->TatukLayer()->ParamsText(), before);
    }

    // OK after the user changed the line width, the fill colour and the label field.
    QColor chosenFill;
    // chosenFill is declared ahead of the driver, since the lambda given to the driver captures it
    // by reference.
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDlgEGIS_LayerProperties*>(dialog);
        // ASSERT_NE returns from the lambda only; the test body goes on after the click.
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->EDLineWidth->value(), 1);
        // Area.Color=$0000FF has red in its lowest byte, so it reads as 255, 0, 0.
        EXPECT_EQ(KolvexCxColor(quint32(form->CBFillColor->GDIColor())), QColor(255, 0, 0));
        QStringList fields;
        for (int i = 0; i < form->CBLabelField->count(); ++i)
            fields << form->CBLabelField->itemText(i);
        // The empty first entry stands for no label field, which puts NAME at index 1, the one
        // selected below.
        EXPECT_EQ(fields, (QStringList{QString(), u"NAME"_s, u"DEPTH"_s}));
        form->EDLineWidth->setFocus();
        // Makes the typed 3 replace the 1; without the selection the key would be added to the old
        // digit.
        form->EDLineWidth->selectAll();
        QTest::keyClicks(form->EDLineWidth, u"3"_s);
        // Picks entry 2, or 3 if 2 is current already, so the selection changes in either case.
        form->CBFillColor->setCurrentIndex(form->CBFillColor->currentIndex() == 2 ? 3 : 2);
        // Read before OK is clicked, while the form is still open.
        chosenFill = KolvexCxColor(quint32(form->CBFillColor->GDIColor()));
        form->CBLabelField->setCurrentIndex(1);
        EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, u"OK"_s));
    });
    ClickBuild(frame);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // If the chosen entry were red too, the colour comparison below would pass without an edit
    // having been stored.
    ASSERT_NE(chosenFill, QColor(255, 0, 0));

    const GisLayerParams params(layer->TatukLayer()->ParamsText());
    EXPECT_EQ(params.Value(u"Layer"_s, u"Line.Width"_s), u"3"_s);
    EXPECT_EQ(GisLayerParams::ColorFromText(params.Value(u"Layer"_s, u"Area.Color"_s)), chosenFill);
    EXPECT_EQ(params.Value(u"Layer"_s, u"Label.Field"_s), u"NAME"_s);
    // Unknown keys and the condition section stay; untouched values are not written.
    EXPECT_EQ(params.Value(u"Layer"_s, u"Custom.Key"_s), u"kept"_s);
    EXPECT_EQ(params.Value(u"Section1"_s, u"Query"_s), u"NAME='A'"_s);
    EXPECT_EQ(params.Value(u"Section1"_s, u"Marker.Size"_s), u"4"_s);
    // An empty value means the key is absent from [Layer]; the 4 of Section1 wasn't copied there.
    EXPECT_EQ(params.Value(u"Layer"_s, u"Marker.Size"_s), QString());
    // The layer took them back into its settings and its query's options; the memo shows them.
    EXPECT_EQ(layer->LayerBasic()->LayerConfigString(), layer->TatukLayer()->ParamsText());
    EXPECT_EQ(config->LayerConfigString(), layer->TatukLayer()->ParamsText());
    EXPECT_EQ(frame->Memo1->toPlainText(), QString(config->LayerConfigString()).replace(u"\r\n"_s, u"\n"_s));
    EXPECT_TRUE(TakeCodes().contains(303));
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

// ---- Object commands ----

TEST_F(MapFramesTest, CommandDropDownListsTheFiveCommandsAndWritesTheIdWithoutACode)
{
    auto* list = ObjectAs<TKClass_EGIS_SingleObjectMethods>(
        Keep(TK_Kolvex::CreateRoot<TKClass_EGIS_SingleObjectMethods>()));
    TKClass_EGIS_ObjectMethod* method = list->AddMethod(3);
    auto* frame = OpenFrame<TKFRM_EGIS_ObjectMethod>(list, method);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LB1->text(), u"Method name:"_s);
    QStringList items;
    for (int i = 0; i < frame->CB1->count(); ++i)
        items << frame->CB1->itemText(i);
    EXPECT_EQ(items, (QStringList{u"Portal links"_s, u"Data management"_s, u"Edit graphic"_s,
                                  u"Measurement data"_s, u"Document management"_s}));
    EXPECT_EQ(frame->CB1->currentText(), u"Measurement data"_s);
    TakeCodes();

    struct TRow {
        int Position;
        quint8 MethodID;
        QString Name;
    };
    // The list position is not the id: position 4 stores 8 and position 0 stores 18, so writing
    // the raw index would pass only for the first row.
    const TRow rows[] = {{2, 2, u"Edit graphic"_s}, {4, 8, u"Document management"_s}, {0, 18, u"Portal links"_s}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Position);
        frame->CB1->setFocus(Qt::TabFocusReason);
        // setCurrentIndex doesn't emit activated(), which Qt sends for a user's choice only, so
        // the signal is emitted by hand.
        frame->CB1->setCurrentIndex(row.Position);
        Q_EMIT frame->CB1->activated(row.Position);
        EXPECT_EQ(method->MethodID(), row.MethodID);
        EXPECT_EQ(method->UserClassName(), row.Name);
        ASSERT_NE(Tree->currentItem(), nullptr);
        EXPECT_EQ(Tree->currentItem()->text(0), row.Name);
        EXPECT_EQ(TakeCodes(), QList<qintptr>());
    }
    // Refilled from the stored id: 18, left by the last row, selects Portal links.
    frame->SetupEdits();
    EXPECT_EQ(frame->CB1->currentText(), u"Portal links"_s);
}

// ---- Document-import depths ----

TEST_F(MapFramesTest, ImportTreeGroupsObjectNamesIgnoringCaseAndShowsTheUserSeparator)
{
    auto* depths = ObjectAs<TKClass_DocImportDepths>(Keep(TK_Kolvex::CreateRoot<TKClass_DocImportDepths>()));
    struct TItem {
        const char* File;
        const char* Object;
        const char* From;
        const char* To;
    };
    // The first path has 47 characters and stays whole; the second has 67 and is shortened. A and
    // a differ in case only, so three items make two groups, with the caption taken from the
    // first.
    const TItem items[] = {
        {"/srv/archive/boreholes/2024/north/A_12.5_14.pdf", "A", "12.5", "14"},
        {"/srv/archive/boreholes/2024/north/field sheets/scanned/a_3_4.25.pdf", "a", "3", "4.25"},
        {"/srv/archive/B_0_1.5.pdf", "B", "0", "1.5"},
    };
    for (const TItem& item : items) {
        TKClass_DocImportDepth* depth = depths->AddItem();
        depth->FileName = QString::fromUtf8(item.File);
        depth->ObjectName = QString::fromUtf8(item.Object);
        depth->DepthFrom = QString::fromLatin1(item.From);
        depth->DepthTo = QString::fromLatin1(item.To);
    }
    auto* frame = OpenFrame<TKFRM_DocImportDepths>(depths, depths);
    ASSERT_NE(frame, nullptr);
    TKolvexCxTreeList* tree = frame->TreeList;
    EXPECT_EQ(tree->headerItem()->text(0), u"Object name"_s);
    EXPECT_EQ(tree->headerItem()->text(1), u"Depth from"_s);
    EXPECT_EQ(tree->headerItem()->text(2), u"Depth to"_s);
    EXPECT_EQ(tree->columnWidth(0), 570);
    EXPECT_EQ(tree->y(), 57);
    EXPECT_EQ(frame->LBHint->text(),
              u"The list of objects is based soley on the extracted file names and not on any database information."_s);
    EXPECT_EQ(tree->UpdateCount(), 0);

    ASSERT_EQ(tree->topLevelItemCount(), 2);
    const TKolvexCxTreeListNode* first = tree->TopNode(0);
    const TKolvexCxTreeListNode* second = tree->TopNode(1);
    EXPECT_EQ(first->Text(0), u"A"_s);
    EXPECT_EQ(first->ImageIndex(), 97);
    ASSERT_EQ(first->Count(), 2);
    EXPECT_EQ(second->Text(0), u"B"_s);
    ASSERT_EQ(second->Count(), 1);
    // Names of 50 characters and more keep the first and last folder around "/.../"; shorter
    // ones stay whole.
    EXPECT_EQ(first->Item(0)->Text(0), u"/srv/archive/boreholes/2024/north/A_12.5_14.pdf"_s);
    EXPECT_EQ(first->Item(1)->Text(0), u"/srv/.../scanned/a_3_4.25.pdf"_s);
    EXPECT_EQ(second->Item(0)->Text(0), u"/srv/archive/B_0_1.5.pdf"_s);
    EXPECT_EQ(first->Item(0)->ImageIndex(), depths->Item(0)->ClassImageIndex());
    EXPECT_EQ(first->Item(0)->Text(1), u"12.5"_s);
    // Every picture of the tree comes from the theme table.
    ExpandEveryTreeNode(*frame);
    const QList<TImageUse> uses = TreeImageUses(*frame);
    // Two groups and three files make five nodes.
    EXPECT_EQ(uses.size(), 5);
    EXPECT_EQ(UnresolvedImageUses(uses), QStringList());
    EXPECT_EQ(first->Item(1)->Text(2), u"4.25"_s);

    // Under a locale with ",": the depth texts with ",".
    TFormatSettings german = FormatSettings();
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    InstallFormatSettings(german);
    frame->SetupEdits();
    // The refill may replace the nodes, so they are fetched from the tree again instead of through
    // first and second.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->TopNode(0)->Item(0)->Text(1), u"12,5"_s);
    EXPECT_EQ(tree->TopNode(0)->Item(1)->Text(2), u"4,25"_s);
    EXPECT_EQ(tree->TopNode(1)->Item(0)->Text(2), u"1,5"_s);
    // A whole number has no separator to change.
    EXPECT_EQ(tree->TopNode(0)->Item(0)->Text(2), u"14"_s);

    // Nothing found: the hint says so.
    TKOwned<TKClass_DocImportDepths> empty = TK_Kolvex::CreateRoot<TKClass_DocImportDepths>();
    frame->SetPropertyClassObject(empty.get(), Handler.get());
    frame->SetupEdits();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(frame->LBHint->text(), u"The regular expression produced no results with the chosen files. Please "
                                     "check both the expression syntax and the files chosen."_s);
    // The object in empty is destroyed when the test body ends, before TearDown. The frame goes
    // back to depths, which was passed to Keep, so it isn't left pointing at a destroyed object.
    frame->SetPropertyClassObject(depths, Handler.get());
    EXPECT_EQ(TakeCodes(), QList<qintptr>());
}

} // namespace
} // namespace MapFrames_test
