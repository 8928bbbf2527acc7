// The log parameter tree: its class table, defaults, stored and missing properties, the tree
// each switch shows, the conversion of a previous-version log column and the sign tables.
#include "graphics/logs/TK_Log.h"

#include "config/KolvexPendraActions.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsClassIDs.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_Stream.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QVariant>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_Log_test {
namespace {

// Fixture shared by the tests below. It adds two helpers, one that makes a log without an owner
// and one that turns a generic owned object into an owned log.
class LogTest : public GraphicsLogsFixture {
protected:
    // The log is created as a root, so it has no surrounding document. A test that depends on what
    // stands next to the log has to build an owner first, as the tree test does with
    // TKClass_TestLogDocument.
    TKOwned<TKClass_Log> NewLog() { return TK_Kolvex::CreateRoot<TKClass_Log>(); }
    // Moves ownership from the generic handle to a typed one. The object is released before it is
    // wrapped again, so one handle at a time is responsible for freeing it, and the handle passed
    // in is empty afterwards.
    static TKOwned<TKClass_Log> AsLog(TKOwned<TK_Kolvex> object)
    {
        return TKOwned<TKClass_Log>(ObjectAs<TKClass_Log>(object.release()));
    }
};

// Each object is made from its numeric class ID alone, so a row checks that the ID leads to the
// right class as well as that class's texts and numbers. A new log class needs a row here, and a
// changed caption, image or help topic has to be changed in its row too.
TEST_F(LogTest, ClassTableOfNamesImagesChangeCodesAndHelpTopics)
{
    const struct {
        quint16 id;
        QString name;
        qint32 image;
        quint16 change;
        qint32 help;
    } rows[] = {
        {LogClassID, u"Properties"_s, 33, 203, 2468},
        {LogGraphicClassID, u"Drawing type"_s, 27, 211, 3039},
        {LogBorholeClassID, u"graphically"_s, -1, 203, -1},
        {LogLayersClassID, u"Graphical log"_s, 28, 203, 3043},
        {LogSpecialElementsClassID, u"Special elements"_s, 42, 201, 3047},
        {LogPlasticityClassID, u"Consistency"_s, 40, 201, 3172},
        {LogLinesClassID, u"Show as line"_s, 39, 201, 3275},
        {LogFiltersClassID, u"Show filters"_s, 41, 201, 3277},
        {LogTableClassID, u"tabular"_s, 71, 202, 3045},
        {LogTextClassID, u"Text"_s, 21, 203, 3041},
        {LogTextOptionsClassID, QString(), -1, 0, -1},
        {LogTextMacroClassID, u"Text macro"_s, 50, 203, 3286},
        {LogBoreholeDocumentsClassID, u"Document settings"_s, 47, 0, 6816},
        {LogBoreholeDocumentsHeaderClassID, u"Header"_s, 188, 0, 6826},
    };
    // The trace carries the class ID, because the expectations inside the loop are the same for
    // every row and a failure would not otherwise say which class it belongs to.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const TKOwned<TK_Kolvex> object = CreateClassByID(row.id);
        EXPECT_EQ(object->UserClassName(), row.name);
        EXPECT_EQ(object->ClassImageIndex(), row.image);
        EXPECT_EQ(object->ClassChangeMsg(), row.change);
        EXPECT_EQ(object->HelpClassID(), row.help);
    }

    // The topics owners give their children.
    const struct {
        quint16 owner;
        // Child indexes, followed from the owner downwards. {2} names a direct child, while {3, 2,
        // 1, 5, 5} goes five levels down from the log.
        QList<quint8> path;
        qint32 help;
    } children[] = {
        {LogTableClassID, {2}, 3264}, {LogTableClassID, {3}, 3266},           {LogTableClassID, {4}, 3270},
        {LogTableClassID, {5}, 3273}, {LogTextClassID, {3}, 3288},            {LogBoreholeDocumentsClassID, {8, 2}, 7078},
        {LogClassID, {2}, 3036},      {LogClassID, {3, 2, 1, 5, 5}, 3120},
    };
    for (const auto& row : children) {
        // Owner ID and first path step are packed into one number: the rows for LogTableClassID
        // end in 02, 03, 04 and 05. Deeper steps are left out, so two rows with the same owner and
        // first step would share a label.
        SCOPED_TRACE(row.owner * 100 + row.path.first());
        const TKOwned<TK_Kolvex> owner = CreateClassByID(row.owner);
        const TK_Kolvex* child = owner->FindChildClassPath(row.path);
        // A fatal check, because the next line dereferences the child. A path that leads nowhere
        // ends the test here and the remaining rows are not looked at.
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->HelpClassID(), row.help);
    }
}

// Checks the value and the stored type of each default. The type matters because the properties
// are read as variants: a default that changes from one byte to four could still compare equal in
// value.
TEST_F(LogTest, NewObjectsHoldTheDefaultsInTheirStoredTypes)
{
    using B = quint8;
    const struct {
        quint16 id;
        // Index of the property inside its class, as passed to GetPropertyValueVariant.
        quint8 ident;
        // Built with fromValue and an explicit type. A plain literal such as 100 would make an int
        // variant and fail the type check against the qint16 width.
        QVariant value;
    } rows[] = {
        {LogGraphicClassID, 1, QVariant::fromValue<B>(dlogdt_Borhole)},
        {LogLayersClassID, 1, QVariant::fromValue<B>(1)},
        {LogLayersClassID, 2, QVariant::fromValue<B>(0)},
        {LogLayersClassID, 3, QVariant::fromValue<B>(1)},
        {LogLayersClassID, 4, QVariant::fromValue<qint16>(100)},
        {LogPlasticityClassID, 1, QVariant::fromValue<B>(1)},
        {LogLinesClassID, 1, QVariant::fromValue<B>(0)},
        {LogFiltersClassID, 1, QVariant::fromValue<B>(0)},
        {LogTableClassID, 1, QVariant::fromValue<B>(dlogtt_table)},
        {LogTextOptionsClassID, 1, QVariant::fromValue<B>(0)},
        {LogTextOptionsClassID, 2, QVariant::fromValue<B>(1)},
        {LogTextOptionsClassID, 3, QVariant::fromValue<B>(0)},
        {LogTextOptionsClassID, 4, QVariant::fromValue<B>(1)},
        {LogTextOptionsClassID, 5, QVariant::fromValue<B>(0)},
        {LogTextOptionsClassID, 6, QVariant::fromValue<B>(0)},
        {LogTextOptionsClassID, 8, QVariant::fromValue<B>(0)},
        {LogTextOptionsClassID, 9, QVariant::fromValue<B>(0)},
        {LogTextMacroClassID, 1, QVariant::fromValue<B>(quint8(TWB_WhatText::Klartext))},
        {LogTextMacroClassID, 2, QVariant(QString())},
        {LogTextMacroClassID, 3, QVariant::fromValue<B>(0)},
        {LogTextMacroClassID, 4, QVariant::fromValue<B>(0)},
        {LogTextMacroClassID, 5, QVariant::fromValue<B>(0)},
        {LogBoreholeDocumentsClassID, 1, QVariant::fromValue<B>(0)},
        {LogBoreholeDocumentsClassID, 2, QVariant::fromValue<B>(0)},
        {LogBoreholeDocumentsClassID, 3, QVariant::fromValue<qint32>(0)},
        {LogBoreholeDocumentsClassID, 4, QVariant::fromValue<qint32>(0)},
        {LogBoreholeDocumentsClassID, 6, QVariant::fromValue<qint32>(0)},
        {LogBoreholeDocumentsClassID, 7, QVariant::fromValue<B>(quint8(FitType::LeftLower))},
        {LogBoreholeDocumentsClassID, 9, QVariant::fromValue<B>(0)},
        {LogBoreholeDocumentsHeaderClassID, 1, QVariant::fromValue<B>(0)},
        {LogBoreholeDocumentsHeaderClassID, 2, QVariant::fromValue<B>(1)},
        {LogBoreholeDocumentsHeaderClassID, 3, QVariant::fromValue<B>(0)},
        {LogBoreholeDocumentsHeaderClassID, 4, QVariant::fromValue<qint32>(0)},
        {LogBoreholeDocumentsHeaderClassID, 5, QVariant::fromValue<qint32>(0)},
    };
    for (const auto& row : rows) {
        // The class ID times 100 plus the property index. The indexes here go up to 9, so the last
        // two digits of the label are the property and the rest is the class.
        SCOPED_TRACE(row.id * 100 + row.ident);
        const TKOwned<TK_Kolvex> object = CreateClassByID(row.id);
        const QVariant value = object->GetPropertyValueVariant(row.ident);
        // Compared separately from the value, since Qt compares numeric variants of different
        // types by number: a quint8 1 and an int 1 count as equal. Without this line a changed
        // storage type would pass unnoticed.
        EXPECT_EQ(value.metaType(), row.value.metaType());
        EXPECT_EQ(value, row.value);
    }
}

// Index 1 of the log has to stay empty in two situations: right after creation, and after loading
// a stream that was written by a different class.
TEST_F(LogTest, NothingUnderIndexOneNotEvenFromTheStream)
{
    const TKOwned<TKClass_Log> log = NewLog();
    EXPECT_EQ(log->GetObject(1), nullptr);

    // The writer is an object of the test class TestLogStreamClassID and not a log. Its bytes are
    // therefore loaded into an existing log further down, instead of going through the RoundTrip
    // helper.
    const TKOwned<TK_Kolvex> stream = CreateClassByID(TestLogStreamClassID);
    // A marker that differs from the empty default macro. Finding it again after the load proves
    // that the stream was really read; otherwise an empty index 1 could just mean that nothing was
    // loaded.
    ObjectAs<TKClass_LogText>(stream->GetObject(TKClass_Log::ObjLogText))->LogTextMacro()->SetTextMacro(u"%ART%"_s);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    stream->SaveKolvexClassToStream(&buffer);
    // Saving leaves the buffer positioned behind the last byte written, so it has to be rewound or
    // the load would find no data.
    buffer.seek(0);
    const TKOwned<TKClass_Log> loaded = NewLog();
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_EQ(loaded->GetObject(1), nullptr);
    EXPECT_EQ(loaded->LogText()->LogTextMacro()->TextMacro(), u"%ART%"_s);
    // The graphic child must be there after the load as well, so keeping index 1 empty must not
    // cost the log its other children.
    EXPECT_NE(loaded->LogGraphic(), nullptr);
}

// Two kinds of property go through one round trip: some are removed before saving and must come
// back with their default, others hold a value other than the default and must come back
// unchanged.
TEST_F(LogTest, MissingPropertiesGetTheDefaultStoredOnesStay)
{
    const TKOwned<TKClass_Log> log = NewLog();
    TKClass_LogLayers* layers = log->LogLayers();
    layers->SetLogWidthAuto(false);
    // Removes the property object itself instead of setting a value. The loaded tree then has to
    // supply the width, and the 100 expected below is the same default that the table of defaults
    // lists for property 4 of the layers.
    layers->FreeObject(TKClass_LogLayers::PropLogWidth);
    TKClass_LogTextMacro* macro = log->LogText()->LogTextMacro();
    macro->FreeObject(TKClass_LogTextMacro::PropTextType);
    // The macro loses its text type but keeps this flag, so a missing property and a stored one
    // are tested side by side in the same object.
    macro->SetReduce(true);
    log->LogText()->LogTextOptions()->SetDrawDepth(false);   // stored false differs from the default
    // RoundTrip hands back a generic object, which AsLog converts so that the typed accessors can
    // be used on it.
    const TKOwned<TKClass_Log> loaded = AsLog(RoundTrip(*log));
    EXPECT_EQ(loaded->LogLayers()->LogWidth(), 100);
    EXPECT_FALSE(loaded->LogLayers()->LogWidthAuto());
    EXPECT_EQ(loaded->LogText()->LogTextMacro()->TextType(), TWB_WhatText::Klartext);
    EXPECT_TRUE(loaded->LogText()->LogTextMacro()->Reduce());
    EXPECT_FALSE(loaded->LogText()->LogTextOptions()->DrawDepth());
}

// Sets values in all main branches of the log, saves and loads it, and compares the two trees as a
// whole. A property added to one of these classes is covered better if it also gets a non-default
// value here.
TEST_F(LogTest, FullyPopulatedTreeSurvivesTheClassStream)
{
    const TKOwned<TKClass_Log> log = NewLog();
    TKClass_LogDataSource* source = log->LogDataSource();
    source->SetDataSource(u"ONSCHI"_s);
    source->SetSignSourceType(dlogsst_query);
    source->SetMFrameObjIndex(3);
    source->SetDocumentSource(u"CORE"_s);
    source->LayerQuery()->SetLayerQueryType(dloglqt_singlequery);
    source->LayerQuery()->LayerSingleQuery()->SetQueryField(u"PETRO"_s);
    source->LayerQuery()->LayerSingleQuery()->SetQueryDefinition(u"G"_s);
    source->LayerQuery()->LayerSingleQuery()->QuerySign()->SetVectorSign(u"ZOZAVAD"_s, 12, 255, 65280, 3);
    source->LayerQuery()->LayerQueryOperation()->SetOperationFile(u"$%KOLVEXROOT$/Q.KLQ"_s);
    source->LayerQuery()->LayerQueryOperation()->SetOperationID(-4);
    TKClass_LogGraphic* graphic = log->LogGraphic();
    // The table form is chosen, and further down drawing of the layers is switched off, yet the
    // layers are filled in as well. Those switches decide which nodes the tree shows; the stored
    // settings must survive regardless.
    graphic->SetDrawType(dlogdt_table);
    TKClass_LogLayers* layers = log->LogLayers();
    layers->SetDrawLayers(false);
    layers->SetLogTRC(5);
    layers->SetLogWidthAuto(false);
    // A negative width tests the sign: the property is a qint16, and reading its two bytes as
    // unsigned would give 65529 instead of -7.
    layers->SetLogWidth(-7);
    layers->MainLayers()->SetSignPenWidth(2);
    layers->MainLayers()->LayerSign()->SetSignType(dlogst_mainprozent);
    layers->MainLayers()->LayerSignLevel()->SetLevelType(dlogsl_merge);
    layers->MainLayers()->LayerSignLevel()->SetBackColorLevel(2);
    layers->MainLayers()->LayerBorders()->Sides()->SetStyle(5);
    layers->SubLayers()->SetDrawSubLayers(true);
    // One configuration type is selected, but the settings below SubLayersZ1, SubLayersBISWEN and
    // SubLayersK1 are changed too, so the comparison reaches several of the alternative sub-trees
    // in one pass.
    layers->SubLayers()->SetConfigType(slcft_OENB4400);
    layers->SubLayers()->SubLayersZ1()->SubLayersZ1Symbols()->SetXWide(-3);
    // The largest unsigned 16-bit number. Passing it through a signed 16-bit value would turn it
    // into -1.
    layers->SubLayers()->SubLayersBISWEN()->SubLayersBISWENParams()->SetMinBlockHeight(65535);
    layers->SubLayers()->SubLayersK1()->SubLayersK1Interbedding()->SubLayersK1InterbeddingParams()->SetMaxAnzahl(9);
    graphic->LogSpecialElements()->LogLines()->SetDrawLines(true);
    graphic->LogSpecialElements()->LogFilters()->SetDrawFilters(true);
    graphic->LogTable()->SetTableType(dlogtt_circle);
    graphic->LogTable()->Ticks()->SetColor(0x123456);
    TKClass_LogText* text = log->LogText();
    text->LogTextOptions()->SetTextAlignTRC(3);
    text->LogTextOptions()->SetUseObjectAngle(true);
    text->LogTextMacro()->SetTextType(TWB_WhatText::UserDef);
    // The doubled backslash is C++ escaping, so the stored macro holds a single backslash between
    // the two fields.
    text->LogTextMacro()->SetTextMacro(u"%A% \\ %B%"_s);
    text->Schriftart()->SetFontAngle(900);
    TKClass_LogBoreholeDocuments* documents = log->LogBoreholeDocuments();
    documents->SetCutLeft(-12);
    documents->SetAlign(FitType::UnFit);
    documents->SetAlignFull(true);
    documents->LogBoreholeDocumentsHeader()->SetRepeatHeader(false);
    documents->LogBoreholeDocumentsHeader()->SetPosBottom(77);

    const TKOwned<TKClass_Log> loaded = AsLog(RoundTrip(*log));
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(log.get()));
    // The comparison above would also succeed if a setter had no effect, because both trees would
    // then hold the same default. These direct reads rule that out for three of the values.
    EXPECT_EQ(loaded->LogLayers()->LogWidth(), -7);
    EXPECT_EQ(loaded->LogBoreholeDocuments()->Align(), FitType::UnFit);
    EXPECT_EQ(loaded->LogLayers()->SubLayers()->ConfigType(), slcft_OENB4400);
}

// The first level of the log's tree depends on where the log lives and on its data source. Three
// cases are checked: inside a document, inside a document with another data source, and under a
// plain holder.
TEST_F(LogTest, TreeOfTheLogInsideAndOutsideADocument)
{
    const TKOwned<TK_Kolvex> document = TK_Kolvex::CreateRoot<TKClass_TestLogDocument>();
    // Both pointers are borrowed from the document, which owns the objects and has to live as long
    // as they are used.
    auto* log = ObjectAs<TKClass_Log>(document->GetObject(TKClass_TestLogDocument::ObjLog));
    const auto* scale = ObjectAs<TKClass_ScaleParams>(document->GetObject(TKClass_TestLogDocument::ObjScaleParams));
    // The expected captions are read from the objects and not written out, so renaming a node does
    // not break this test. The class table test is the place where the captions themselves are
    // fixed.
    const QString dataSource = log->LogDataSource()->UserClassName();
    const QString graphic = log->LogGraphic()->UserClassName();
    const QString text = log->LogText()->UserClassName();
    const QString documents = log->LogBoreholeDocuments()->UserClassName();

    // The captions of the nodes made directly under the log's node, in order.
    const auto topLevel = [](TK_Kolvex& object) {
        // Records the tree calls as text instead of showing a tree. It is local to the lambda,
        // which is why the connection has to be cleared before the lambda returns.
        RecordingTreeViewHandler handler;
        object.SetTreeViewUI_Handler(&handler);
        object.TreeViewUI_AddRootClassTree();
        // The spaces on both sides keep the search from matching inside a longer word. Deeper
        // nodes are filtered out because their entry names another parent.
        const QString under = u" under "_s + object.UserClassName() + u' ';
        QStringList names;
        for (const QString& call : handler.Calls)
            if (call.startsWith(u"Add "_s) && call.contains(under))
                names.append(call.mid(4, call.indexOf(under) - 4));
        // Detaches the object from the handler before the handler goes out of scope. The same log
        // is passed in twice below, and it would otherwise still refer to the first, destroyed
        // handler.
        object.TreeViewUI_ClearConnection();
        return names;
    };
    // The list comparison covers the order too. The scale node comes first although the scale
    // object is a child of the document and not of the log.
    EXPECT_EQ(topLevel(*log), (QStringList{scale->UserClassName(), dataSource, graphic, text}));
    // With this data source the graphic and the text give way to the document settings, while the
    // scale and the data source stay.
    log->LogDataSource()->SetDataSource(u">DOC"_s);
    EXPECT_EQ(topLevel(*log), (QStringList{scale->UserClassName(), dataSource, documents}));

    // The same class under an owner other than the document: the scale node is missing and the
    // rest matches the first case. The captions read from the first log can be reused because both
    // logs are of the same class.
    const TKOwned<TK_Kolvex> holder = CreateClassByID(TestLogHolderClassID);
    auto* outside = ObjectAs<TKClass_Log>(holder->GetObject(2));
    EXPECT_EQ(topLevel(*outside), (QStringList{dataSource, graphic, text}));
}

// Compares the nested shape of single branches before and after their switches are changed.
// TreeShape writes a node as its caption followed by its children in brackets, separated by
// spaces, and a node without children as the bare caption.
TEST_F(LogTest, TreeChildrenBySwitch)
{
    const TKOwned<TKClass_Log> log = NewLog();
    TKClass_LogGraphic* graphic = log->LogGraphic();
    TKClass_LogLayers* layers = log->LogLayers();
    TKClass_LogTable* table = graphic->LogTable();
    const auto name = [](const TK_Kolvex* object) { return object->UserClassName(); };

    // The graphic: the layer column and the special elements, or the table.
    QString shape = TreeShape(*graphic);
    // The second opening bracket is part of the check: the layers have to be the first child and
    // must have children of their own.
    EXPECT_TRUE(shape.startsWith(name(graphic) + u'(' + name(layers) + u'('));
    // The leading space means that the special elements follow a sibling, so they come after the
    // layers and not in first place.
    EXPECT_TRUE(shape.contains(u' ' + name(graphic->LogSpecialElements()) + u'('));
    EXPECT_FALSE(shape.contains(name(table)));
    graphic->SetDrawType(dlogdt_table);
    shape = TreeShape(*graphic);
    EXPECT_TRUE(shape.startsWith(name(graphic) + u'(' + name(table)));
    EXPECT_FALSE(shape.contains(name(layers)));

    // The layer column: main and sub-layers only while drawn.
    EXPECT_TRUE(TreeShape(*layers).startsWith(name(layers) + u'(' + name(layers->MainLayers()) + u'('));
    // With drawing off the whole shape is just the caption: no bracket, hence no children left.
    layers->SetDrawLayers(false);
    EXPECT_EQ(TreeShape(*layers), name(layers));

    // The table: three lines, or the frame fill for the frame types.
    const QString lines = name(table->Boundaries()) + u' ' + name(table->Sides()) + u' ' + name(table->Ticks());
    // An exact comparison, so the plain table type shows these three lines in this order and
    // nothing else.
    EXPECT_EQ(TreeShape(*table), name(table) + u'(' + lines + u')');
    // The frame types share one layout: the frame fill takes the first place and the lines
    // disappear, for which the ticks stand as the sample.
    for (TLogTableType type : {dlogtt_rectangle, dlogtt_roundrectangle, dlogtt_circle}) {
        table->SetTableType(type);
        EXPECT_TRUE(TreeShape(*table).startsWith(name(table) + u'(' + name(table->SignOutLine())));
        EXPECT_FALSE(TreeShape(*table).contains(name(table->Ticks())));
    }

    // The picture-log settings: the header and the frame's outline line.
    TKClass_LogBoreholeDocuments* documents = log->LogBoreholeDocuments();
    // The outline line hangs directly below the document settings. The SignOutLine object that
    // owns it gets no node of its own here.
    EXPECT_EQ(TreeShape(*documents), name(documents) + u'(' + name(documents->LogBoreholeDocumentsHeader()) + u' '
                                         + name(documents->SignOutLine()->OutLine()) + u')');
    // The text: the macro and the font; the options are edited in the text's own frame.
    TKClass_LogText* text = log->LogText();
    EXPECT_TRUE(TreeShape(*text).startsWith(name(text) + u'(' + name(text->LogTextMacro()) + u' '
                                            + name(text->Schriftart())));
}

// One conversion case: set fills the fields of the old record it is interested in, and check reads
// the converted log. Fields that set leaves alone keep the record's initial values, so a check may
// rely on those too.
struct ConvCase {
    const char* name;
    std::function<void(TKLPG_EDinColDP&)> set;
    std::function<void(const TKClass_Log&)> check;
};

// Table-driven test of CONV3TO5. Each case covers one group of fields, and several cases exist to
// fix what happens with a code outside the known range.
TEST_F(LogTest, ConversionOfAPreviousVersionLogColumn)
{
    const ConvCase cases[] = {
        {"automatic table, layer-data signs",
         [](TKLPG_EDinColDP& r) {
             // A table name is set together with the automatic flag. The flag wins: the name must
             // not reach the data source.
             r.ActTabAuto = true;
             r.ActTabDesc = u"ONSCHI"_s;
         },
         [](const TKClass_Log& l) {
             EXPECT_EQ(l.LogDataSource()->DataSource(), QString());
             EXPECT_EQ(l.LogDataSource()->SignSourceType(), dlogsst_data);
         }},
        {"named table, query signs",
         [](TKLPG_EDinColDP& r) {
             r.ActTabDesc = u"ONSCHI"_s;
             r.SignSVQuery = true;
         },
         [](const TKClass_Log& l) {
             EXPECT_EQ(l.LogDataSource()->DataSource(), u"ONSCHI"_s);
             EXPECT_EQ(l.LogDataSource()->SignSourceType(), dlogsst_query);
         }},
        {"single query keeps the classification",
         [](TKLPG_EDinColDP& r) {
             // Type 1 selects the single query. The operation next to it is not used then, but its
             // type is still expected to be the classification and not some leftover value.
             r.SVQueryType = 1;
             r.SVQueryField = u"PETRO"_s;
             r.SVQueryDef = u"G"_s;
             // The two numbers become main signs 1 and 2, and the two colours the sign and
             // background colour, in that order. The expected quality of 1 for both signs is
             // supplied by the conversion, as the record has no such entry.
             r.SVQuerySign = {u"ZOZAVAD"_s, 14, 22, 0xFF, 0xFF00, false};
         },
         [](const TKClass_Log& l) {
             const TKClass_LogLayerQuery* q = l.LogDataSource()->LayerQuery();
             EXPECT_EQ(q->LayerQueryType(), dloglqt_singlequery);
             EXPECT_EQ(q->LayerQueryOperation()->OperationType(), dloglct_classification);
             EXPECT_EQ(q->LayerSingleQuery()->QueryField(), u"PETRO"_s);
             EXPECT_EQ(q->LayerSingleQuery()->QueryDefinition(), u"G"_s);
             const TKClass_GraphicSign* sign = q->LayerSingleQuery()->QuerySign();
             EXPECT_EQ(sign->SignDefs()->SignTab(), u"ZOZAVAD"_s);
             EXPECT_EQ(sign->SignDefs()->MainSign(1)->Number(), 14);
             EXPECT_EQ(sign->SignDefs()->MainSign(1)->Quality(), 1);
             EXPECT_EQ(sign->SignDefs()->MainSign(2)->Number(), 22);
             EXPECT_EQ(sign->SignDefs()->MainSign(2)->Quality(), 1);
             EXPECT_TRUE(sign->Colors()->OwnColors());
             EXPECT_EQ(sign->Colors()->SignColor(), 0xFF);
             EXPECT_EQ(sign->Colors()->BackColor(), 0xFF00);
         }},
        {"generalisation with file and id",
         [](TKLPG_EDinColDP& r) {
             // Types 2 and 3 both lead to an operation: 2 is the generalisation, 3 the profile
             // type in the next case. File and ID are taken over as they are.
             r.SVQueryType = 2;
             r.SVQueryFile = u"G.KLQ"_s;
             r.SVQueryID = 12;
         },
         [](const TKClass_Log& l) {
             const TKClass_LogLayerQueryOperation* o = l.LogDataSource()->LayerQuery()->LayerQueryOperation();
             EXPECT_EQ(l.LogDataSource()->LayerQuery()->LayerQueryType(), dloglqt_operation);
             EXPECT_EQ(o->OperationType(), dloglct_generalisation);
             EXPECT_EQ(o->OperationFile(), u"G.KLQ"_s);
             EXPECT_EQ(o->OperationID(), 12);
         }},
        {"profile type", [](TKLPG_EDinColDP& r) { r.SVQueryType = 3; },
         [](const TKClass_Log& l) {
             EXPECT_EQ(l.LogDataSource()->LayerQuery()->LayerQueryOperation()->OperationType(), dloglct_profiletype);
         }},
        {"other query type", [](TKLPG_EDinColDP& r) { r.SVQueryType = 9; },
         [](const TKClass_Log& l) {
             // 9 is not one of the query types 1 to 3 used above, and the conversion falls back to
             // the classification instead of passing the number on.
             EXPECT_EQ(l.LogDataSource()->LayerQuery()->LayerQueryOperation()->OperationType(),
                       dloglct_classification);
         }},
        {"column form, automatic width",
         [](TKLPG_EDinColDP& r) {
             r.ColDrawType = 1;
             // A width of 0 in the old record stands for automatic. It becomes the separate flag,
             // and the width itself stays at its default of 100, so 0 is not carried over as a
             // real width.
             r.TrcDrvBSWide = 0;
             r.TrcDrvBS = 4;
             // The old flag says what not to draw, so its meaning is reversed: true here ends as
             // DrawLayers false.
             r.NoDrawCol = true;
         },
         [](const TKClass_Log& l) {
             EXPECT_EQ(l.LogGraphic()->DrawType(), dlogdt_Borhole);
             EXPECT_TRUE(l.LogLayers()->LogWidthAuto());
             EXPECT_EQ(l.LogLayers()->LogWidth(), 100);
             EXPECT_EQ(l.LogLayers()->LogTRC(), 4);
             EXPECT_FALSE(l.LogLayers()->DrawLayers());
         }},
        {"table form, fixed width",
         [](TKLPG_EDinColDP& r) {
             r.ColDrawType = 2;
             // Anything such as 250 is a fixed width: the automatic flag goes off and the number
             // is taken over.
             r.TrcDrvBSWide = 250;
         },
         [](const TKClass_Log& l) {
             EXPECT_EQ(l.LogGraphic()->DrawType(), dlogdt_table);
             EXPECT_FALSE(l.LogLayers()->LogWidthAuto());
             EXPECT_EQ(l.LogLayers()->LogWidth(), 250);
             EXPECT_TRUE(l.LogLayers()->DrawLayers());
         }},
        {"main layers",
         [](TKLPG_EDinColDP& r) {
             r.BSColDraw = false;
             r.BSTransparent = true;
             r.SignLineWide = 3;
             // Code 4 picks one particular sign type. The "sign kinds" case further down uses 9,
             // which has no sign type of its own and ends as dlogst_auto.
             r.TrcDrvBSArt = 4;
             r.WhatSignUse = 2;
             // The entries are style, colour and width. The boundary takes style 2 and colour 0xFF
             // from the first record, the sides style 3 and width 7 from the second.
             r.LNGrenze = {2, 0xFF, 5, {}};
             r.LNRand = {3, 0xFF00, 7, {}};
         },
         [](const TKClass_Log& l) {
             const TKClass_MainLayers* m = l.LogLayers()->MainLayers();
             EXPECT_FALSE(m->DrawColors());
             EXPECT_TRUE(m->Transparent());
             EXPECT_EQ(m->SignPenWidth(), 3);
             EXPECT_EQ(m->LayerSign()->SignType(), dlogst_firstmainprozent);
             EXPECT_EQ(m->LayerSignLevel()->MergedLevel(), 2);
             EXPECT_EQ(m->LayerBorders()->Boundaries()->Style(), 2);
             EXPECT_EQ(m->LayerBorders()->Boundaries()->Color(), 0xFF);
             EXPECT_EQ(m->LayerBorders()->Sides()->Style(), 3);
             EXPECT_EQ(m->LayerBorders()->Sides()->Width(), 7);
         }},
        {"sign kinds", [](TKLPG_EDinColDP& r) { r.TrcDrvBSArt = 9; },
         [](const TKClass_Log& l) { EXPECT_EQ(l.LogLayers()->MainLayers()->LayerSign()->SignType(), dlogst_auto); }},
        {"special elements",
         [](TKLPG_EDinColDP& r) {
             r.KSDraw = false;
             r.KSColor = 0x0000FF;
             r.DrawVertLine = true;
             r.BSDrawFilter = true;
             // The same two line records that feed the layer borders in the "main layers" case
             // also feed the special elements: LNRand gives the centre line, LNGrenze the bottom
             // line. A change to how they are converted affects both places.
             r.LNRand = {4, 0x10, 2, {}};
             r.LNGrenze = {5, 0x20, 3, {}};
         },
         [](const TKClass_Log& l) {
             const TKClass_LogSpecialElements* s = l.LogGraphic()->LogSpecialElements();
             EXPECT_FALSE(s->LogPlasticity()->DrawPlasticity());
             EXPECT_EQ(s->LogPlasticity()->LineType()->Color(), 0xFF);
             EXPECT_TRUE(s->LogLines()->DrawLines());
             EXPECT_EQ(s->LogLines()->CenterLine()->Style(), 4);
             EXPECT_EQ(s->LogLines()->BottomLine()->Style(), 5);
             EXPECT_TRUE(s->LogFilters()->DrawFilters());
         }},
        {"table frames",
         [](TKLPG_EDinColDP& r) {
             // Code 2 is the rounded frame. Codes without a frame type, such as the 7 in the next
             // case, end as the plain table.
             r.TabUmrType = 2;
             // This record becomes the ticks of the table here and the text ticks in the text case
             // below, so it too has two targets.
             r.LNAnstrich = {2, 0x30, 4, {}};
             r.TabUmrFill.PenInd = 3;
             r.TabUmrFill.PenColor = 0x40;
         },
         [](const TKClass_Log& l) {
             const TKClass_LogTable* t = l.LogGraphic()->LogTable();
             EXPECT_EQ(t->TableType(), dlogtt_roundrectangle);
             EXPECT_EQ(t->Ticks()->Style(), 2);
             EXPECT_EQ(t->SignOutLine()->OutLine()->Style(), 3);
             EXPECT_EQ(t->SignOutLine()->OutLine()->Color(), 0x40);
         }},
        {"table type out of range", [](TKLPG_EDinColDP& r) { r.TabUmrType = 7; },
         [](const TKClass_Log& l) { EXPECT_EQ(l.LogGraphic()->LogTable()->TableType(), dlogtt_table); }},
        {"text options and macro",
         [](TKLPG_EDinColDP& r) {
             r.TrcDrvTxArt = 3;
             r.TXTeufe = false;
             r.TXTeufeNN = true;
             r.TXGeologie = false;
             r.DepthRelSubs = true;
             r.TrcDrvTxAlign = 2;
             r.LNAnstrich = {5, 0x50, 1, {}};
             r.TXWhat = TWB_WhatText::SEP;
             r.TXFormel = u"%PETRO%"_s;
             r.IgnDBBS = true;
             r.TXReducEqual = true;
         },
         [](const TKClass_Log& l) {
             const TKClass_LogTextOptions* o = l.LogText()->LogTextOptions();
             EXPECT_EQ(o->TextTRC(), 3);
             EXPECT_FALSE(o->DrawDepth());
             EXPECT_TRUE(o->AbsoluteDepth());
             EXPECT_FALSE(o->DrawData());
             EXPECT_TRUE(o->DepthRelatedComponents());
             EXPECT_EQ(o->TextAlignTRC(), 2);
             EXPECT_EQ(o->TextTicks()->Style(), 5);
             const TKClass_LogTextMacro* m = l.LogText()->LogTextMacro();
             EXPECT_EQ(m->TextType(), TWB_WhatText::SEP);
             EXPECT_EQ(m->TextMacro(), u"%PETRO%"_s);
             EXPECT_TRUE(m->IgnoreBackSlashInDBFields());
             EXPECT_TRUE(m->Reduce());
         }},
        {"rotated font is centred",
         [](TKLPG_EDinColDP& r) {
             r.TXFont.lfFaceName = u"Arial"_s;
             // The angle is carried over unchanged, in the same unit as the record. Any alignment
             // the new font had is replaced for this rotated font.
             r.TXFont.lfEscapement = 900;
             // Opaque and transparent are opposites, so the flag is reversed on its way into the
             // font.
             r.TXFontOpaque = true;
         },
         [](const TKClass_Log& l) {
             const TKClass_Font* f = l.LogText()->Schriftart();
             EXPECT_EQ(f->FontAngle(), 900);
             EXPECT_EQ(f->TextAlign(), 6);
             EXPECT_FALSE(f->Transparent());
         }},
        {"upright font keeps its alignment",
         [](TKLPG_EDinColDP& r) {
             r.TXFont.lfFaceName = u"Arial"_s;
             r.TXFontOpaque = false;
         },
         [](const TKClass_Log& l) {
             const TKClass_Font* f = l.LogText()->Schriftart();
             // A fresh font supplies the expected alignment, so the case states that the
             // conversion leaves it alone without fixing the number itself.
             const TKOwned<TKClass_Font> plain = TK_Kolvex::CreateRoot<TKClass_Font>();
             EXPECT_EQ(f->FontAngle(), 0);
             EXPECT_EQ(f->TextAlign(), plain->TextAlign());
             EXPECT_TRUE(f->Transparent());
         }},
    };
    for (const ConvCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Record and log are created anew in each pass. Fields set by one case therefore cannot
        // leak into the next, and the order of the cases does not matter.
        TKLPG_EDinColDP record;
        c.set(record);
        const TKOwned<TKClass_Log> log = NewLog();
        log->CONV3TO5(record);
        c.check(*log);
    }
}

// A column record as the previous version's reader decodes it from its bytes.
TEST_F(LogTest, ConversionOfAColumnReadByThePreviousVersionReader)
{
    // Writes a column record in the old byte layout, reads it back with the old reader and
    // converts the result, so the reader and the conversion are tested in sequence.
    TOldBytes bytes;
    TOldGraphicWriter writer(bytes, 15);
    writer.DinColParam(3);
    // The numbers live outside the reader, so they have to be in place before the read below. The
    // 15 is the same one the writer was given.
    OldStreamRecord(osf_Graphic).STM_LVHi = 0;
    OldStreamRecord(osf_Graphic).STM_LVLo = 15;
    // QBuffer works on this array without owning it, so the array has to outlive the buffer.
    // Declaring it first ensures that.
    QByteArray copy = bytes.Data();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // Declared outside the inner block, because the conversion needs it after the reader and the
    // text mode guard are gone.
    TKLPG_EDinColDP record;
    {
        TStreamTextModeGuard mode(0);
        TSReader reader(&buffer);
        ReadDinColParam(reader, record);
        // The reader must have used up exactly what was written. If the two sides disagree about
        // the length of a field, the test stops here instead of reporting a series of misleading
        // values.
        ASSERT_EQ(reader.Remaining(), 0);
    }

    const TKOwned<TKClass_Log> log = NewLog();
    log->CONV3TO5(record);
    EXPECT_EQ(log->LogDataSource()->DataSource(), QString());   // the automatic table
    EXPECT_EQ(log->LogDataSource()->SignSourceType(), dlogsst_query);
    EXPECT_EQ(log->LogDataSource()->LayerQuery()->LayerQueryOperation()->OperationType(), dloglct_profiletype);
    EXPECT_EQ(log->LogDataSource()->LayerQuery()->LayerQueryOperation()->OperationFile(), u"q.klq"_s);
    EXPECT_EQ(log->LogDataSource()->LayerQuery()->LayerQueryOperation()->OperationID(), 77);
    // The single query is filled although the record asks for an operation. The conversion takes
    // over both alternatives, and the query type decides which one applies.
    EXPECT_EQ(log->LogDataSource()->LayerQuery()->LayerSingleQuery()->QueryField(), u"FELD"_s);
    EXPECT_EQ(log->LogDataSource()->LayerQuery()->LayerSingleQuery()->QuerySign()->SignDefs()->SignTab(), u"SGN"_s);
    EXPECT_EQ(log->LogGraphic()->DrawType(), dlogdt_table);
    EXPECT_EQ(log->LogLayers()->LogTRC(), 22);
    EXPECT_EQ(log->LogLayers()->MainLayers()->LayerSign()->SignType(), dlogst_maincols);
    EXPECT_FALSE(log->LogLayers()->LogWidthAuto());
    EXPECT_EQ(log->LogLayers()->LogWidth(), 15);
    EXPECT_FALSE(log->LogLayers()->DrawLayers());
    EXPECT_EQ(log->LogLayers()->MainLayers()->LayerSignLevel()->MergedLevel(), 1);
    EXPECT_EQ(log->LogGraphic()->LogTable()->TableType(), dlogtt_table);   // 4 is no frame type
    EXPECT_EQ(log->LogText()->LogTextMacro()->TextType(), TWB_WhatText::SEP);
    EXPECT_EQ(log->LogText()->LogTextMacro()->TextMacro(), u"$ART$"_s);
    EXPECT_EQ(log->LogText()->Schriftart()->FontName(), u"Arial"_s);
    EXPECT_FALSE(log->LogText()->Schriftart()->Transparent());
    EXPECT_EQ(log->LogGraphic()->LogSpecialElements()->LogPlasticity()->LineType()->Color(), 0x00FF00);
}

// Asks for the sign tables in four states and expects no exception to escape in any of them.
// Whether a table was loaded is not checked.
TEST_F(LogTest, SignTablesLoadOnlyForATranslationTypeAndNeverRaise)
{
    const TKOwned<TKClass_Log> log = NewLog();
    EXPECT_NO_THROW(log->LoadSgnSymTabs());   // no translation types at all
    // The translation types are shared and not part of the log, so the first call has to come
    // before this line to meet the state without them.
    CreateTranslationTypes();
    EXPECT_NO_THROW(log->LoadSgnSymTabs());   // LogTRC 0: nothing asked
    log->LogLayers()->SetLogTRC(1);           // its library is not installed in the tests
    EXPECT_NO_THROW(log->LoadSgnSymTabs());
    log->LogLayers()->SetLogTRC(250);         // an unknown translation type
    EXPECT_NO_THROW(log->LoadSgnSymTabs());
    // Undoes the creation above, so later tests start without translation types. The checks before
    // it are non-fatal, so this line is reached even when one of them fails.
    FreeTranslationTypes();
}

} // namespace
} // namespace TK_Log_test
