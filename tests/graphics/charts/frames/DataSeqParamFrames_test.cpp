// The frames of a data-sequence series' parameter, its values and options, and of a
// hydrochemical diagram's parameter: reached through the property tree below the element,
// driven as a user does it, the model afterwards and the change codes posted.
#include "graphics/charts/frames/FRM_DataSeqAngleParam.h"
#include "graphics/charts/frames/FRM_DataSeqParam.h"
#include "graphics/charts/frames/FRM_DataSeqPeakValues.h"
#include "graphics/charts/frames/FRM_DataSeqSerie.h"
#include "graphics/charts/frames/FRM_DataSeqSeriesExtOptions.h"
#include "graphics/charts/frames/FRM_DataSeqSingleValues.h"
#include "graphics/charts/frames/FRM_DataSeqSymbol.h"
#include "graphics/charts/frames/FRM_DataSeqTable.h"
#include "graphics/charts/frames/FRM_DiagParam.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DiagParam.h"
#include "graphics/charts/TK_DiagParams.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/graphics/charts/frames/DataSeqFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace DataSeqParamFrames_test {
namespace {

using Codes = QList<qintptr>;
using TMacroAction = std::function<void(TKFRM_DLG_EditMakro*)>;

// Adds to the shared fixture a way to answer the macro-field dialog. The dialog is modal, so its
// answer has to be queued before the click that opens it: the click returns after the dialog has
// closed.
class DataSeqParamFramesTest : public DataSeqFramesFixture {
protected:
    // Runs the click with the macro-field dialog answered by the action; the dialog's title.
    static QString WithMacroDialog(const std::function<void()>& click, const TMacroAction& action)
    {
        // The driver has to hold the answer before click() runs. Without it the modal dialog would
        // wait for input and the test would hang in the click.
        TModalDialogDriver driver;
        driver.Expect([&action](QWidget* dialog, const TModalDialogRecord&) {
            // ASSERT_NE leaves just this lambda, not the test. A dialog of another class is
            // therefore reported as a failure and the action isn't run on a null pointer.
            auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
            ASSERT_NE(macro, nullptr);
            action(macro);
        });
        click();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return a QString. A click that opens no dialog, or two of them, fails here.
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        // Without a recorded dialog, reading index 0 would be out of range. The empty title
        // returned instead lets a caller that compares titles fail normally.
        return driver.Records().isEmpty() ? QString() : driver.Records()[0].Title;
    }
    // The leaf clicked and OK pressed.
    static TMacroAction Picking(const char* leaf)
    {
        // The lambda keeps the pointer and not the text, so the argument must live until the
        // dialog is answered. The string literals and the nullptr passed in this file do.
        return [leaf](TKFRM_DLG_EditMakro* dialog) { PickMacroLeaf(dialog, leaf); };
    }
};

// ---------------------------------------------------------------------------------------------
// Registration

TEST_F(DataSeqParamFramesTest, TheStartStepRegistersTheParameterAndValueFramesForTheirClasses)
{
    // The single-values frame has a key of its own, since TKClass_DataSeqTable already leads to
    // the value table's frame although both frames edit the same table object.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_DataSeqParam", FrameClassOf<TKFRM_DataSeqParam>()},
            {"TKClass_DataSeqSerie", FrameClassOf<TKFRM_DataSeqSerie>()},
            {"TKClass_DataSeqPeakValues", FrameClassOf<TKFRM_DataSeqPeakValues>()},
            {"TKClass_DataSeqSeriesExtOptions", FrameClassOf<TKFRM_DataSeqSeriesExtOptions>()},
            {"TKFrame_DataSeqSingleValues", FrameClassOf<TKFRM_DataSeqSingleValues>()},
            {"TKClass_DataSeqSymbol", FrameClassOf<TKFRM_DataSeqSymbol>()},
            {"TKClass_DataSeqTable", FrameClassOf<TKFRM_DataSeqTable>()},
            {"TKClass_DiagParam", FrameClassOf<TKFRM_DiagParam>()},
        },
        {});
}

// The table of a symbol drawing shows its single values, of other drawings the value table.
TEST_F(DataSeqParamFramesTest, TheTableShowsTheFrameOfItsDrawing)
{
    // Both selections pass the same object, Graphic()->Tabelle(). What differs is the drawing type
    // of the graphic, so the choice of frame can't depend on the object's class alone.
    Graphic()->SetDrawType(dsqdt_symbols);
    EXPECT_NE(Select<TKFRM_DataSeqSingleValues>(Graphic()->Tabelle()), nullptr);
    Graphic()->SetDrawType(dsqdt_table);
    // The drawing type is changed after a first selection has gone through the tree. The child
    // nodes are refreshed so that the second selection finds the table under the new drawing type.
    Graphic()->TreeViewUI_RefreshChildNodes(true);
    EXPECT_NE(Select<TKFRM_DataSeqTable>(Graphic()->Tabelle()), nullptr);
    // Setting the drawing type directly on the model and opening the two frames are no user
    // changes, so no code may be posted by either.
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// The help screens' sample values stay in the controls, in every data-sequence frame.
TEST_F(DataSeqParamFramesTest, HelpModeWritesNothing)
{
    // One drawing type serves the whole run, because the curve, the symbol and the table of the
    // same graphic are opened one after the other.
    Graphic()->SetDrawType(dsqdt_CurveSymbols);
    TKClass_DataSeq* sequence = Element->SOParams();
    // Pairs a frame class with the model object it is opened on. The object belongs to the test
    // element, so the row just points to it.
    struct Row {
        TK3PropertyFrameClass Frame;
        TK_Kolvex* Object;
    };
    // Frames whose headers are included are named by type, so a renamed class stops the build. The
    // others are looked up by their name at run time, which can fail. The table occurs twice, once
    // for each of its two frames.
    const Row rows[] = {
        {FrameClassOf<TKfrm_DataSeqAngleParam>(), Graphic()->AngleParam()},
        {FrameClassOf<TKFRM_DataSeqParam>(), Param()},
        {FrameClassOf<TKFRM_DataSeqSerie>(), Serie},
        {FrameClassOf<TKFRM_DataSeqPeakValues>(), Graphic()->Ausreisser()},
        {FrameClassOf<TKFRM_DataSeqSeriesExtOptions>(), sequence->DrawSeries()->SeriesExtOptions()},
        {FrameClassOf<TKFRM_DataSeqSingleValues>(), Graphic()->Tabelle()},
        {FrameClassOf<TKFRM_DataSeqSymbol>(), Graphic()->Symbol()},
        {FrameClassOf<TKFRM_DataSeqTable>(), Graphic()->Tabelle()},
        {FindFrameClassByName(u"TKFRM_DataSeqCaption"_s), sequence->Layout()->SeqCaption()},
        {FindFrameClassByName(u"TKFRM_DataSeqCurve"_s), Graphic()->Curve()},
        {FindFrameClassByName(u"TKFRM_DataSeqDrawSeries"_s), sequence->DrawSeries()},
        {FindFrameClassByName(u"TKFRM_DataSeqGraphic"_s), Graphic()},
        {FindFrameClassByName(u"TKFRM_DataSeqGrid"_s), sequence->Layout()->Gitter()},
        {FindFrameClassByName(u"TKFRM_DataSeqLink"_s), Graphic()->Link()},
    };
    for (const Row& row : rows) {
        // A name that the lookup doesn't find would give a null class. It's checked before the
        // trace line below reads its Name.
        ASSERT_NE(row.Frame, nullptr);
        SCOPED_TRACE(row.Frame->Name);
        // The snapshot covers the whole data sequence and not just the row's object, so a frame
        // that writes a sample value into a neighbouring object shows up too. It's taken anew in
        // each pass to keep a failure with the frame that caused it.
        const QByteArray before = Stream(*sequence);
        // Filling controls normally fires their change handlers, which write to the model. Help
        // mode has to suppress that, hence the comparison of the streamed bytes and the check for
        // codes.
        OpenFrame(row.Frame, row.Object)->SetHelpCtrlClassMode(1);
        EXPECT_EQ(Stream(*sequence), before);
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
    // The diagram parameters are a root object of their own and no part of the data sequence. They
    // need a separate snapshot, since the sequence's stream wouldn't show a change in them.
    TKOwned<TKClass_DiagParams> params = TK_Kolvex::CreateRoot<TKClass_DiagParams>();
    const QByteArray before = Stream(*params);
    OpenFrame(FrameClassOf<TKFRM_DiagParam>(), params->Item(0))->SetHelpCtrlClassMode(1);
    EXPECT_EQ(Stream(*params), before);
    // The frame points to an item of the local list, which is destroyed at the end of this test,
    // before the fixture is torn down. The frame has to go first, and the pointer is cleared so
    // that it isn't deleted a second time.
    delete Frame;
    Frame = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Parameter

TEST_F(DataSeqParamFramesTest, AutomaticTextStandsForNoParameterName)
{
    // The empty name is set before the frame is opened, so the first checks see how a stored empty
    // name is shown, before anything is typed.
    TKClass_DataSeqParam* param = Param();
    param->SetParamName(QString());
    auto* frame = Select<TKFRM_DataSeqParam>(param);
    ASSERT_NE(frame, nullptr);
    // The expected text is built from the message table and not written out, so it follows the
    // language in use. The parentheses are added around the message.
    const QString automatic = u'(' + MessageText(1038) + u')';
    EXPECT_EQ(frame->EDParam->Text(), automatic);
    EXPECT_EQ(NodeText(Serie), automatic);
    EXPECT_TRUE(TakeCodes().isEmpty());

    struct Row {
        QString Typed;
        QString Stored;
    };
    // The entry is trimmed before it's compared with the automatic text, so that text with blanks
    // around it is stored as an empty name too. The text in another language is an ordinary name
    // and stays as typed, and so does the arrow prefix of "-> qc".
    const Row rows[] = {
        {u"  CPT  "_s, u"CPT"_s},
        {automatic, QString()},
        {u"  "_s + automatic + u" "_s, QString()},
        {u"-> qc"_s, u"-> qc"_s},
        {u"(Automatisch)"_s, u"(Automatisch)"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Typed.toStdString());
        TypeInto(frame->EDParam, row.Typed);
        EXPECT_EQ(param->ParamName(), row.Stored);
        // The node is compared with the caption the series builds itself, as the text for a stored
        // name needn't be the name alone. The check shows that the tree was refreshed after the
        // entry.
        EXPECT_EQ(NodeText(Serie), Serie->UserClassName()) << "the series' node follows";
    }
    // One check stands for the entries of the loop: typing a name, also one that ends up empty, is
    // to post 203 and no other code.
    ExpectOnly(203);
}

// What the source of the parameter offers decides which controls are enabled.
TEST_F(DataSeqParamFramesTest, SourceOfTheParameterDecidesTheSampleControls)
{
    TKClass_DataSeqParam* param = Param();
    auto* frame = Open<TKFRM_DataSeqParam>(param);
    // Samples stands for the sample-type controls and Intervals for the interval group. They are
    // separate flags because a source can have intervals and no sample types.
    struct Row {
        const char* Name;
        const char* Query;
        bool Samples;
        bool Intervals;
    };
    // The prefix of the name decides. "-> qc" enables both groups, "-;  FIL: PH" the interval
    // alone, "-:" and "-|" neither. The last row repeats "-> qc" with a query, and the query
    // switches both groups off.
    const Row rows[] = {
        {"CPT", "", false, false},           {"-> qc", "", true, true},
        {"-}  PRB: KF", "", true, true},     {"-;  FIL: PH", "", false, true},
        {"-:  GWM: LEVEL", "", false, false}, {"-|  LAYERS: SAND", "", false, false},
        {"-> qc", "Wells [Q1]", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name + std::string(" ") + row.Query);
        // The query is typed in each row, also when it's empty, since the rows share one frame and
        // one parameter. A query left over from another row would switch the controls off.
        TypeInto(frame->EDQuery, QString::fromLatin1(row.Query));
        TypeInto(frame->EDParam, QString::fromLatin1(row.Name));
        // The list type is written out because the controls are of different classes. From mixed
        // pointer types the compiler couldn't deduce an element type for the loop.
        for (QWidget* control : std::initializer_list<QWidget*>{frame->EDSampleTypes, frame->LBSampleTypes,
                                                                frame->RBInclude, frame->RBExclude, frame->CBField})
            EXPECT_EQ(control->isEnabled(), row.Samples) << control->objectName().toStdString();
        EXPECT_EQ(frame->GBSediment->isEnabled(), row.Intervals);
        EXPECT_EQ(frame->CBInterval->isEnabled(), row.Intervals);
        // The source picture is there for each kind of name, also for a plain one such as "CPT"
        // that enables none of the controls.
        EXPECT_FALSE(frame->IMSource->pixmap().isNull());
    }
}

// An entry is shown as a caption followed by the query's name in brackets, and just the name is
// stored. Text without a complete pair of brackets stores an empty name and isn't kept as it was
// typed.
TEST_F(DataSeqParamFramesTest, QueryEntryIsReadBetweenTheLastBrackets)
{
    TKClass_DataSeqParam* param = Param();
    auto* frame = Open<TKFRM_DataSeqParam>(param);
    struct Row {
        const char* Typed;
        const char* Stored;
    };
    // In "[A] and [ B ]" the last pair counts, and the blanks inside it are removed, which leaves
    // "B". Blanks within the name stay, as in "blanks inside". A single opening or closing bracket
    // gives an empty name.
    const Row rows[] = {
        {"Wells [Q1]", "Q1"},      {"no brackets", ""},  {"[A] and [ B ]", "B"}, {"[ blanks inside ]", "blanks inside"},
        {"unmatched [Q1", ""},     {"Wells Q1]", ""},    {"", ""},
    };
    for (const Row& row : rows) {
        TypeInto(frame->EDQuery, QString::fromLatin1(row.Typed));
        EXPECT_EQ(param->QueryName(), QString::fromLatin1(row.Stored)) << row.Typed;
    }
    // Takes the codes of the typed entries before the dialog part starts, so that the comparison
    // with a single 203 further down sees the dialog's code alone.
    ExpectOnly(203);

    // The table selection offers the element's queries and shows the chosen entry.
    TModalDialogDriver driver;
    // Declared outside the handler, which writes to it by reference. It's still valid then,
    // because the click that opens the dialog returns after the handler has run.
    QString title;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        title = record.Title;
        auto* list = dialog->findChild<TKolvexListView*>(u"TableView"_s);
        ASSERT_NE(list, nullptr);
        // ASSERT protects the next lines: for a shorter list topLevelItem(2) would be null. Index
        // 2 is the third entry, the one expected below as "Springs [Q2]".
        ASSERT_EQ(list->topLevelItemCount(), 3);
        // The current item and the selection are separate states of an item view. Both are set, as
        // a user's click on the row would do, so it doesn't matter which of them the dialog reads.
        list->setCurrentItem(list->topLevelItem(2));
        list->topLevelItem(2)->setSelected(true);
        QTest::mouseClick(dialog->findChild<QWidget*>(u"ButtonOK"_s), Qt::LeftButton);
    });
    QTest::mouseClick(frame->EDQuery->Button(), Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(title, u"Queries"_s);
    // The element is told which property is being picked, and the test element keeps that ID. It
    // shows that the request came from the query field and not from another picker of the frame.
    EXPECT_EQ(Element->PickPropID, 90);
    // The edit shows the full entry while the parameter stores "Q2". The picked text thus goes
    // through the same bracket rule as typed text.
    EXPECT_EQ(frame->EDQuery->Text(), u"Springs [Q2]"_s);
    EXPECT_EQ(param->QueryName(), u"Q2"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// Goes both ways: first stored values are shown in a newly opened frame, then entries are chosen
// and the stored value is read back.
TEST_F(DataSeqParamFramesTest, IntervalPointListOrderAndStoredValues)
{
    TKClass_DataSeqParam* param = Param();
    param->SetParamName(u"-> qc"_s);
    struct Stored {
        quint8 Point;
        const char* Shown;
    };
    // The stored numbers are 2 for the top, 1 for the centre and 0 for the bottom. 7 has no entry
    // of its own and is shown as the bottom reference, so an unknown value doesn't leave the box
    // empty.
    for (const Stored& row : {Stored{2, "Top reference"}, Stored{1, "Center"}, Stored{0, "Bottom reference"},
                              Stored{7, "Bottom reference"}}) {
        param->SetPunktDarstellung(row.Point);
        auto* frame = Open<TKFRM_DataSeqParam>(param);
        EXPECT_EQ(frame->CBInterval->currentText(), QString::fromLatin1(row.Shown)) << int(row.Point);
    }
    // The frame of the last pass is still open and is used for choosing. Its parameter still holds
    // 7, since showing an unknown value doesn't correct it.
    auto* frame = static_cast<TKFRM_DataSeqParam*>(Frame);
    struct Chosen {
        const char* Entry;
        quint8 Point;
    };
    // Starts with the top entry because the box shows the bottom one at this point, and choosing
    // what is already shown would be no change. The last choice then goes back to the bottom and
    // has to store 0.
    for (const Chosen& row : {Chosen{"Top reference", 2}, Chosen{"Center", 1}, Chosen{"Bottom reference", 0}}) {
        Choose(frame->CBInterval, QString::fromLatin1(row.Entry));
        EXPECT_EQ(param->PunktDarstellung(), row.Point) << row.Entry;
    }
    ExpectOnly(203);
}

// The fields of the frame object's sample table; its own sample-type field is stored as none.
TEST_F(DataSeqParamFramesTest, SampleTypesAndTheirField)
{
    TKClass_DataSeqParam* param = Param();
    // "-> qc" is a source that enables the sample-type controls. With a plain name they would be
    // disabled and couldn't be used as a user does it.
    param->SetParamName(u"-> qc"_s);
    auto* frame = Select<TKFRM_DataSeqParam>(param);
    ASSERT_NE(frame, nullptr);
    // The default field is reported in lower case while the list shows "KIND". The two have to be
    // matched without regard to case, both for showing the default and for recognising it when
    // chosen.
    EXPECT_EQ(frame->DefaultSampleTypeField(), u"kind"_s);
    // More than one field is needed, since the test has to change to another entry and back again.
    ASSERT_GT(frame->CBField->count(), 1);
    EXPECT_EQ(frame->CBField->currentText(), u"KIND"_s) << "no field stored: the table's own";
    Choose(frame->CBField, u"INVNAME"_s);
    EXPECT_EQ(param->ProbenartenField(), u"INVNAME"_s);
    // Choosing the default clears the stored name and doesn't write "KIND". An empty name
    // therefore means the field of the table, whichever that is.
    Choose(frame->CBField, u"KIND"_s);
    EXPECT_TRUE(param->ProbenartenField().isEmpty()) << "the default, compared without case";
    TypeInto(frame->EDSampleTypes, u"GP,KP"_s);
    EXPECT_EQ(param->Probenarten(), u"GP,KP"_s);
    // Exclude is clicked first and include second, so the flag is seen to change in both
    // directions.
    Click(frame->RBExclude);
    EXPECT_TRUE(param->ProbenartenExl());
    Click(frame->RBInclude);
    EXPECT_FALSE(param->ProbenartenExl());
    ExpectOnly(203);
    // The name is set in lower case behind the frame's back, and SetupEdits reads the model again.
    // The entry is still found, which shows that a stored name is matched without regard to case
    // as well.
    param->SetProbenartenField(u"invname"_s);
    frame->SetupEdits();
    EXPECT_EQ(frame->CBField->currentText(), u"INVNAME"_s);
}

TEST_F(DataSeqParamFramesTest, ObjectNumberOnlyInsideAMultiObjectFrame)
{
    // The ordinary parameter isn't part of a multi-object frame, so there is no object to number
    // and the whole group is disabled.
    auto* frame = Open<TKFRM_DataSeqParam>(Param());
    EXPECT_FALSE(frame->EDObjectNumber->isEnabled());
    EXPECT_FALSE(frame->GBMultiFrame->isEnabled());

    TKClass_DataSeqSerie* serie = SerieInMultiFrame();
    ASSERT_NE(serie, nullptr);
    TKClass_DataSeqParam* param = serie->ParamDef();
    param->SetParamName(u"-> qc"_s);
    // The new frame takes the place of the one opened above, so the local pointer has to be set
    // again before it's used.
    frame = Open<TKFRM_DataSeqParam>(param);
    EXPECT_TRUE(frame->EDObjectNumber->isEnabled());
    // A parameter inside a multi-object frame starts with object 1. The tooltip names the object
    // the number currently leads to.
    EXPECT_EQ(frame->EDObjectNumber->Text(), u"1"_s);
    EXPECT_EQ(frame->GBMultiFrame->toolTip(), u"Object 1"_s);
    EXPECT_GT(frame->CBField->count(), 0) << "object 1 is the test borehole";
    // The list of fields is read from the object the number points to. With 2 there is no such
    // object in the frame, and the list becomes empty instead of keeping the fields of object 1.
    TypeInto(frame->EDObjectNumber, u"2"_s);
    EXPECT_EQ(param->MFrameObjIndex(), 2);
    EXPECT_EQ(frame->GBMultiFrame->toolTip(), u"Object 2"_s);
    EXPECT_EQ(frame->CBField->count(), 0) << "the frame has no second object";
    // Entries above the limit are cut to it and not rejected: 70000 is stored as 65000. Zero is a
    // valid number with a meaning of its own, shown by the fields of the first object.
    TypeInto(frame->EDObjectNumber, u"70000"_s);
    EXPECT_EQ(param->MFrameObjIndex(), 65000);
    TypeInto(frame->EDObjectNumber, u"0"_s);
    EXPECT_EQ(param->MFrameObjIndex(), 0);
    EXPECT_GT(frame->CBField->count(), 0) << "0 for all: the first object's fields";
    ExpectOnly(203);
}

// The formula: confirmed and trimmed, or cancelled; entered from the keyboard or by a click.
TEST_F(DataSeqParamFramesTest, FormulaThroughTheTextDialog)
{
    TKClass_DataSeqParam* param = Param();
    param->SetFormel(u"$PARAM$"_s);
    auto* frame = Open<TKFRM_DataSeqParam>(param);
    // A row describes one visit to the field: the text typed or a cancel, the formula expected
    // afterwards, the codes posted and the way the field is entered.
    struct Row {
        const char* Typed;   // none: cancelled
        const char* Stored;
        Codes Posted;
        bool ByClick;
    };
    // The rows build on one another. The cancelled one comes first and has to leave the formula
    // set above. The second loses its outer blanks and keeps the inner ones. The third is entered
    // by mouse.
    const Row rows[] = {{nullptr, "$PARAM$", {}, false},
                        {" $PARAM$ / 1000 ", "$PARAM$ / 1000", {203}, false},
                        {"$PARAM$ * 1.5", "$PARAM$ * 1.5", {203}, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Typed ? row.Typed : "cancelled");
        TModalDialogDriver driver;
        QString prompt;
        // The prompt is copied while the dialog is open, as its label can't be relied on once the
        // click has returned.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            prompt = dialog->findChild<TKolvexLabel*>(u"LB1"_s)->text();
            if (!row.Typed) {
                // A cancel types nothing and returns at once, so the OK button isn't touched in
                // this row.
                QTest::mouseClick(dialog->findChild<QWidget*>(u"BtCancel"_s), Qt::LeftButton);
                return;
            }
            dialog->findChild<TKolvexEdit*>(u"EDString"_s)->setText(QString::fromLatin1(row.Typed));
            QTest::mouseClick(dialog->findChild<QWidget*>(u"BtOK"_s), Qt::LeftButton);
        });
        // The previous row may have left the focus in the formula field. Moving it to the tree
        // first makes the mouse click a fresh entry, which brings both a focus change and a mouse
        // press.
        if (row.ByClick) {
            Window->activateWindow();
            Tree->setFocus();
            ProcessEvents();
            QTest::mouseClick(frame->EDFormula, Qt::LeftButton, {}, QPoint(10, frame->EDFormula->height() / 2));
        } else {
            Enter(frame->EDFormula);
        }
        ProcessEvents();
        // A mouse click gives the field the focus and a press as well. Both could open the dialog,
        // so exactly one record is required.
        ASSERT_EQ(driver.Records().size(), 1) << "the dialog opens once";
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(prompt, u"Optional formular; Sample: $PARAM$ * 1.5"_s);
        EXPECT_EQ(param->Formel(), QString::fromLatin1(row.Stored));
        // Compared as a full list: the cancelled row must post nothing and a confirmed one 203
        // exactly once, however the field was entered.
        EXPECT_EQ(TakeCodes(), row.Posted);
    }
}

TEST_F(DataSeqParamFramesTest, ParameterAndDepthColumnPicked)
{
    TKClass_DataSeqParam* param = Param();
    param->SetParamName(QString());
    auto* frame = Open<TKFRM_DataSeqParam>(param);
    // Picks a leaf without a query set. The leaf is called "qc" in the dialog, while the parameter
    // stores "-> qc", the form that also carries the source.
    const QString title = WithMacroDialog([&] { QTest::mouseClick(frame->EDParam->Button(), Qt::LeftButton); },
                                          Picking("qc"));
    EXPECT_EQ(title, u"Parameter"_s);
    // The element receives the parameter being edited, so it can offer the fields that belong to
    // this parameter's source.
    EXPECT_EQ(Element->PickObject, param);
    EXPECT_EQ(param->ParamName(), u"-> qc"_s) << "stored by its parameter name";
    EXPECT_EQ(frame->EDParam->Text(), u"-> qc"_s);
    ExpectOnly(203);

    // A query's parameter is picked by its field name.
    param->SetQueryName(u"Q1"_s);
    // The query was set directly on the model, so the frame has to read it again before the picker
    // is opened. With a query the leaf "Calcium" is stored as the field name "WAS:CA", without an
    // arrow.
    frame->SetupEdits();
    WithMacroDialog([&] { QTest::mouseClick(frame->EDParam->Button(), Qt::LeftButton); }, Picking("Calcium"));
    EXPECT_EQ(param->ParamName(), u"WAS:CA"_s);
    ExpectOnly(203);

    // The depth column has a picker of its own with another title and property ID. Its leaf
    // "Depth" is stored and shown by the field name "DEPTH".
    EXPECT_EQ(WithMacroDialog([&] { QTest::mouseClick(frame->EDDepth->Button(), Qt::LeftButton); }, Picking("Depth")),
              u"Depth column"_s);
    EXPECT_EQ(Element->PickPropID, TKClass_DataSeqParam::PropDepthFieldName);
    EXPECT_EQ(param->DepthFieldName(), u"DEPTH"_s);
    EXPECT_EQ(frame->EDDepth->Text(), u"DEPTH"_s);
    ExpectOnly(203);
    // Without a leaf the dialog still opens once, but the column keeps "DEPTH" and no code is
    // posted.
    WithMacroDialog([&] { QTest::mouseClick(frame->EDDepth->Button(), Qt::LeftButton); },
                    Picking(nullptr));
    EXPECT_EQ(param->DepthFieldName(), u"DEPTH"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Series, peak values and series options

TEST_F(DataSeqParamFramesTest, SeriesTitleFollowsInTheTree)
{
    // The name is set before the series is selected, because the node text is put together from
    // it: "CPT" and the caption "MPa" give "CPT (MPa)".
    Param()->SetParamName(u"CPT"_s);
    auto* frame = Select<TKFRM_DataSeqSerie>(Serie);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GBSerieType->isHidden()) << "every series is an original one";
    TypeInto(frame->EDUserCaption, u"MPa"_s);
    EXPECT_EQ(Serie->UserCaption(), u"MPa"_s);
    EXPECT_EQ(NodeText(Serie), u"CPT (MPa)"_s);
    // The caption of a series posts 202, whereas the name of its parameter posts 203 in the tests
    // above.
    ExpectOnly(202);
}

TEST_F(DataSeqParamFramesTest, PeakValuesWithTheirFontAndStroke)
{
    // The drawing type is set before the frame is selected through the tree, since the nodes below
    // the graphic depend on it.
    Graphic()->SetDrawType(dsqdt_Curve);
    TKClass_DataSeqPeakValues* peaks = Graphic()->Ausreisser();
    auto* frame = Select<TKFRM_DataSeqPeakValues>(peaks);
    ASSERT_NE(frame, nullptr);
    // Both embedded frames are checked for null first, because the lines after that call methods
    // on them.
    ASSERT_NE(frame->SubFrameFont, nullptr);
    ASSERT_NE(frame->SubFrameLine, nullptr);
    // The embedded frames must work on the font and line objects of the peak values themselves.
    // With a copy, changes made there wouldn't reach the model.
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), peaks->Schriftart());
    EXPECT_EQ(frame->SubFrameLine->GetPropertyClassObject(), peaks->Anstrich());
    EXPECT_EQ(frame->SubFrameLine->objectName(), u"SubFrameLine"_s);
    EXPECT_GT(frame->SubFrameLine->y(), frame->SubFrameFont->y());
    // The present state is read and its opposite expected, so the test doesn't depend on the
    // default of a new object.
    const bool shown = peaks->DrawValues();
    Click(frame->CBDrawValues);
    EXPECT_EQ(peaks->DrawValues(), !shown);
    EXPECT_EQ(TakeCodes(), Codes{202});
}

TEST_F(DataSeqParamFramesTest, BreakOfAllSeriesAndTheDrawingOrder)
{
    TKClass_DataSeqSeriesExtOptions* options = Element->SOParams()->DrawSeries()->SeriesExtOptions();
    // The break is switched off before the frame is opened, so the click below switches it on and
    // the distance can be seen going from disabled to enabled.
    options->SetCutCurve(false);
    auto* frame = Select<TKFRM_DataSeqSeriesExtOptions>(options);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->EDDistance->isEnabled());
    Click(frame->CBCutCurve);
    EXPECT_TRUE(options->CutCurve());
    EXPECT_TRUE(frame->EDDistance->isEnabled());
    EXPECT_TRUE(frame->LBDistance->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});

    TModalDialogDriver driver;
    // The distance isn't typed into the field itself. Entering the field opens a value dialog, and
    // the number goes into the dialog's edit.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        dialog->findChild<TKolvexSpinEdit*>(u"EDReal"_s)->setText(u"3.25"_s);
        QTest::mouseClick(dialog->findChild<QWidget*>(u"BtOK"_s), Qt::LeftButton);
    });
    Enter(frame->EDDistance);
    ASSERT_EQ(driver.Records().size(), 1);
    // The model keeps the full 3.25 while the field shows one decimal, "3.3". The shown text is
    // thus no source for the stored value.
    EXPECT_DOUBLE_EQ(options->CutCurveDistance(), 3.25);
    EXPECT_EQ(frame->EDDistance->Text(), u"3.3"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});

    EXPECT_EQ(frame->LBOriginalDrawOrder->Caption(), MessageText(5856));
    const bool original = options->OriginalDrawOrder();
    // The caption is a separate label beside the box, so a click on it has to be passed on. The
    // drawing order posts 201, the break above 203.
    QTest::mouseClick(frame->LBOriginalDrawOrder, Qt::LeftButton);
    EXPECT_EQ(options->OriginalDrawOrder(), !original) << "the label toggles its box";
    EXPECT_EQ(TakeCodes(), Codes{201});
}

// ---------------------------------------------------------------------------------------------
// Single values, symbols and the value table

TEST_F(DataSeqParamFramesTest, SingleValuesOffsetsDecimalsAndMacro)
{
    Graphic()->SetDrawType(dsqdt_symbols);
    TKClass_DataSeqTable* table = Graphic()->Tabelle();
    // Offsets are stored in tenths: 25 is shown as "2.5". The value is set before the frame opens,
    // so the first check covers showing without typing.
    table->SetTextOffsetX(25);
    table->SetUseDecimals(false);
    auto* frame = Select<TKFRM_DataSeqSingleValues>(table);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDTextOffsetX->Text(), u"2.5"_s);
    ASSERT_NE(frame->SubFrameFont, nullptr);
    // The class of the embedded font frame is checked by name, since the frame has to embed this
    // particular variant and not just some font frame.
    EXPECT_EQ(frame->SubFrameFont->FrameClassType()->ClassName(), u"TKFRM_FontBasicOpaque"_s);
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), table->Schriftart());

    // Holds a pointer to the getter, so that one loop can check both offsets. Shown is the text
    // after the frame has read the model again, which can differ from the typed one.
    struct Row {
        TKolvexSpinEdit* Spin;
        const char* Typed;
        qint16 (TKClass_DataSeqTable::*Get)() const;
        qint16 Stored;
        const char* Shown;
    };
    // 2.5 becomes 25 and -1.2 becomes -12. 60 would be 600 and is limited to 500, shown as "50.0";
    // -75 is limited to -500 in the same way.
    const Row rows[] = {
        {frame->EDTextOffsetY, "2.5", &TKClass_DataSeqTable::TextOffsetY, 25, "2.5"},
        {frame->EDTextOffsetX, "-1.2", &TKClass_DataSeqTable::TextOffsetX, -12, "-1.2"},
        {frame->EDTextOffsetX, "60", &TKClass_DataSeqTable::TextOffsetX, 500, "50.0"},
        {frame->EDTextOffsetY, "-75", &TKClass_DataSeqTable::TextOffsetY, -500, "-50.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Typed);
        TypeInto(row.Spin, QString::fromLatin1(row.Typed));
        EXPECT_EQ((table->*row.Get)(), row.Stored);
        // After typing, the edit may still hold the text as entered, such as "60". Reading the
        // model again shows the limited value.
        frame->SetupEdits();
        EXPECT_EQ(row.Spin->Text(), QString::fromLatin1(row.Shown));
    }
    // Ends the offsets, which post 201, before the decimals and the value box, which post 202.
    // Without this check in between the two groups of codes would mix.
    ExpectOnly(201);

    EXPECT_FALSE(frame->EDDecimals->isEnabled());
    // The number of decimals can be edited after its box is ticked. The box was cleared on the
    // model above, so this click has to switch it on.
    Click(frame->CBUseDecimals);
    EXPECT_TRUE(table->UseDecimals());
    EXPECT_TRUE(frame->EDDecimals->isEnabled());
    TypeInto(frame->EDDecimals, u"4"_s);
    EXPECT_EQ(table->Decimals(), 4);
    Click(frame->CBDrawValues);
    ExpectOnly(202);
}

// The optional macro needs a parameter from measurements or a query.
TEST_F(DataSeqParamFramesTest, OptionalMacroOnlyForMeasuredOrQueriedParameters)
{
    Graphic()->SetDrawType(dsqdt_CurveSymbols);
    TKClass_DataSeqTable* table = Graphic()->Tabelle();
    struct Row {
        const char* Name;
        const char* Query;
        bool Allowed;
    };
    // "-> qc" isn't enough here, although it enables the sample controls of the parameter frame.
    // "CPT" alone isn't either, but with the query "Q1" it is: a query counts whatever the name.
    const Row rows[] = {{"CPT", "", false}, {"-> qc", "", false}, {"-}  PRB: KF", "", true},
                        {"-;  FIL: PH", "", true}, {"CPT", "Q1", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name + std::string(" ") + row.Query);
        Param()->SetParamName(QString::fromLatin1(row.Name));
        Param()->SetQueryName(QString::fromLatin1(row.Query));
        // The frame is opened again in each row because the parameter changes and not the table
        // the frame edits.
        auto* frame = Open<TKFRM_DataSeqSingleValues>(table);
        EXPECT_EQ(frame->EDMacro->isEnabled(), row.Allowed);
        EXPECT_EQ(frame->LBMacro->isEnabled(), row.Allowed);
    }
    // Uses the frame of the last row, "CPT" with a query. That row has to stay last, since the
    // button of the macro field is needed and the field is disabled in the first two rows.
    auto* frame = static_cast<TKFRM_DataSeqSingleValues*>(Frame);
    const QString title = WithMacroDialog([&] { QTest::mouseClick(frame->EDMacro->Button(), Qt::LeftButton); },
                                          [](TKFRM_DLG_EditMakro* dialog) {
                                              // The macro is written as plain text this time and
                                              // no leaf is picked, so the text has to arrive
                                              // unchanged in the table and in the field.
                                              dialog->Makro->setPlainText(u"$REM$ m"_s);
                                              QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
                                          });
    EXPECT_EQ(title, u"Text macro:"_s);
    EXPECT_EQ(table->OptionalMacro(), u"$REM$ m"_s);
    EXPECT_EQ(frame->EDMacro->Text(), u"$REM$ m"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(DataSeqParamFramesTest, SymbolSizeInMillimetres)
{
    Graphic()->SetDrawType(dsqdt_symbols);
    TKClass_DataSeqSymbol* symbol = Graphic()->Symbol();
    auto* frame = Select<TKFRM_DataSeqSymbol>(symbol);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDWidth->Text(), u"2.0"_s) << "a new symbol is 20 wide";
    struct Row {
        TKolvexSpinEdit* Spin;
        const char* Typed;
        qint16 (TKClass_DataSeqSymbol::*Get)() const;
        qint16 Stored;
    };
    // Sizes are stored in tenths of the shown unit: 3.5 gives 35 and 0.4 gives 4. 80 would be 800
    // and is limited to 500, while 0 is accepted as it is.
    const Row rows[] = {{frame->EDWidth, "3.5", &TKClass_DataSeqSymbol::XWide, 35},
                        {frame->EDHeight, "0.4", &TKClass_DataSeqSymbol::YWide, 4},
                        {frame->EDWidth, "80", &TKClass_DataSeqSymbol::XWide, 500},
                        {frame->EDHeight, "0", &TKClass_DataSeqSymbol::YWide, 0}};
    for (const Row& row : rows) {
        TypeInto(row.Spin, QString::fromLatin1(row.Typed));
        EXPECT_EQ((symbol->*row.Get)(), row.Stored) << row.Typed;
    }
    ExpectOnly(201);
}

TEST_F(DataSeqParamFramesTest, ValueTableSwitchesDecimalsAndAlignment)
{
    Graphic()->SetDrawType(dsqdt_table);
    TKClass_DataSeqTable* table = Graphic()->Tabelle();
    // Starts with the decimals switched on, so that the loop below, which toggles each box once,
    // leaves them off for the check that follows it.
    table->SetUseDecimals(true);
    auto* frame = Select<TKFRM_DataSeqTable>(table);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->SubFrameFont, nullptr);
    ASSERT_NE(frame->SubFrameLine, nullptr);
    EXPECT_EQ(frame->SubFrameLine->GetPropertyClassObject(), table->Zwischenlinie());
    struct Box {
        QAbstractButton* Button;
        bool (TKClass_DataSeqTable::*Get)() const;
    };
    // Each box is paired with its getter and compared with its state before the click. A handler
    // wired to the wrong property would leave the expected one unchanged.
    for (const Box& row : {Box{frame->CBDrawValues, &TKClass_DataSeqTable::DrawValues},
                           Box{frame->CBUseNullValues, &TKClass_DataSeqTable::UseNullValues},
                           Box{frame->CBInterpretValues, &TKClass_DataSeqTable::InterpretValues},
                           Box{frame->CBUseDecimals, &TKClass_DataSeqTable::UseDecimals}}) {
        const bool before = (table->*row.Get)();
        Click(row.Button);
        EXPECT_EQ((table->*row.Get)(), !before) << row.Button->objectName().toStdString();
    }
    EXPECT_FALSE(frame->EDDecimals->isEnabled()) << "the decimals follow their box";
    // Switches the decimals on again, because the edit was disabled by the loop and has to accept
    // an entry now.
    Click(frame->CBUseDecimals);
    TypeInto(frame->EDDecimals, u"7"_s);
    // The entry is limited to 5. The Tab key then leaves the field, and the typed 7 must not be
    // written again on the way out.
    EXPECT_EQ(table->Decimals(), 5);
    QTest::keyClick(frame->EDDecimals, Qt::Key_Tab);
    EXPECT_EQ(table->Decimals(), 5);
    ExpectOnly(202);

    struct Align {
        QAbstractButton* Button;
        quint8 Stored;
    };
    // The centre comes last, so a table that starts centred sees a real change with each click.
    // The stored values don't follow the order of the buttons: top is 1, bottom 2 and centre 0.
    for (const Align& row : {Align{frame->RBTop, 1}, Align{frame->RBBottom, 2}, Align{frame->RBCentre, 0}}) {
        Click(row.Button);
        EXPECT_EQ(table->VerticalTextAlign(), row.Stored) << row.Button->text().toStdString();
        EXPECT_EQ(TakeCodes(), Codes{201});
    }
    // The other direction, from the model to the buttons. 9 is no known alignment and is shown as
    // centred. As bottom was checked just before, the centre button really has to be set for it.
    for (const Align& row : {Align{frame->RBTop, 1}, Align{frame->RBBottom, 2}, Align{frame->RBCentre, 9}}) {
        table->SetVerticalTextAlign(row.Stored);
        frame->SetupEdits();
        EXPECT_TRUE(row.Button->isChecked()) << int(row.Stored);
    }
}

// ---------------------------------------------------------------------------------------------
// Hydrochemical diagram parameter

TEST_F(DataSeqParamFramesTest, DiagramParameterIsReadBetweenTheLastBrackets)
{
    // The diagram's parameters inside the element, whose parameters the picker offers.
    TKOwned<TKClass_DiagParams> params = TK_Kolvex::CreateChild<TKClass_DiagParams>(Element);
    // The plain pointer is taken before release(), which gives the list to the element. After that
    // params is empty and the element keeps the list alive.
    TKClass_DiagParams* list = params.get();
    Element->SetObject(200, params.release());
    ASSERT_GT(list->Count(), 0);
    TKClass_DiagParam* param = list->Item(0);
    param->SetParameterName(u"WAS:CA"_s);
    auto* frame = Open<TKFRM_DiagParam>(param);
    // The stored name comes without brackets and the frame puts them around it, so that the shown
    // text can be read back by the same rule as a typed one.
    EXPECT_EQ(frame->EDParameter->Text(), u"[WAS:CA]"_s);
    struct Row {
        const char* Typed;
        const char* Stored;
    };
    // "WAS:MG" without brackets is no valid entry and stores an empty name. "[A] [WAS:NA]" takes
    // the last pair, and text before the brackets, as in "Calcium [WAS:CA]", is ignored.
    const Row rows[] = {{"[WAS:MG]", "WAS:MG"}, {"WAS:MG", ""},          {"[ WAS:K ]", "WAS:K"},
                        {"[A] [WAS:NA]", "WAS:NA"}, {"[unmatched", ""}, {"Calcium [WAS:CA]", "WAS:CA"}};
    for (const Row& row : rows) {
        TypeInto(frame->EDParameter, QString::fromLatin1(row.Typed));
        EXPECT_EQ(param->ParameterName(), QString::fromLatin1(row.Stored)) << row.Typed;
    }
    ExpectOnly(203);

    // The leaf is found by its caption "Sodium", but its field name is stored and then shown in
    // brackets.
    const QString title = WithMacroDialog([&] { QTest::mouseClick(frame->EDParameter->Button(), Qt::LeftButton); },
                                          Picking("Sodium"));
    EXPECT_EQ(title, u"Parameter"_s);
    EXPECT_EQ(frame->EDParameter->Text(), u"[WAS:NA]"_s);
    EXPECT_EQ(param->ParameterName(), u"WAS:NA"_s);
    ExpectOnly(203);
    // The frame edits an item of the list that the element now holds. It's removed here, before
    // the fixture is torn down, and the pointer is cleared against a second deletion.
    delete Frame;
    Frame = nullptr;
}

} // namespace
} // namespace DataSeqParamFrames_test
