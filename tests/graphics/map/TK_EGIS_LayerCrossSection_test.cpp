// The cross-section layer over graphic documents of a SQLite project database's archive, made
// by the program's classes: a line per cross section, the buffer of lines kept with the map and
// read again only when a graphic changed, graphics without a usable line, deleted documents and
// renumbered ones.
#include "graphics/map/TK_EGIS_LayerCrossSection.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "documents/TADCObject.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/map/GraphicsMapStart.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_CrossSectionRef.h"
#include "graphics/map/TK_CrossSectionRefs.h"
#include "graphics/map/TK_EGIS_BufferedSectionPoints.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/sections/GraphicsSectionsStart.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_EGIS_LayerCrossSection_test {
namespace {

// Runs the cross-section layer against graphic documents kept in the fixture's database. Graphic
// turns vertices into document bytes, Store puts them into the archive, AddLayer makes a layer
// that refers to the document ids, and Build builds it and turns its shapes into text that a test
// can compare. SetUp ties the shared map to the database and the viewer and collects the map's
// messages in Messages. TearDown drops the map while that database still exists.
class CrossSectionLayerTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        // The other registrations run unconditionally; the primitives are registered here only if
        // the class id is not yet known, so they are not registered twice.
        if (!GetKolvexClass(WorldPoints3DClassID))
            RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsSitePlansClasses();
        RegisterGraphicsSectionsClasses();
        RegisterGraphicsMapClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only. Without
        // this check the code below would go on and use Db() with no usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        InstallGraphicsDocumentServices();
        // Store needs the archive tables, so they are made before any test body runs, and the
        // assertion ends the setup if the database does not report them.
        Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        ASSERT_TRUE(Db().HasADCTabs);
        Map = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        // The map gets plain pointers to the database and to the viewer member, so both have to
        // outlive it; TearDown keeps that order.
        Map->CurrentDB = &Db();
        Map->GISView = &Viewer;
        // The receiver is the map's own event object, so the connection ends with it and the
        // captured this is not called afterwards. Messages of other maps, such as the reloaded one
        // in the first test, do not arrive here.
        QObject::connect(Map->Events(), &TEGISMapEvents::OnMapMessage, Map->Events(),
                         [this](const QString& Text) { Messages.append(Text); });
    }
    void TearDown() override
    {
        // The map points to the database that the base TearDown closes, so it is released first.
        Map.reset();
        // Objects given to deleteLater wait for an event loop. Sending their posted events here
        // destroys them before the base class takes the database down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DatabaseProjectFixture::TearDown();
    }

    // A graphic whose master section's line has the vertices and whose further sections have
    // theirs, as the bytes of a graphic document.
    static QByteArray Graphic(const QList<QPointF>& Master, const QList<QList<QPointF>>& Further = {})
    {
        TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // AddPoint takes y before x here: the vertex {100, 0} is passed as 0, 100. Build reads X
        // and then Y, so the same vertex comes back as "100 0"; swapping the two arguments would
        // mirror the lines.
        const auto fill = [](TKClass_Section& Section, const QList<QPointF>& Points) {
            for (const QPointF& p : Points)
                Section.SectionPoints()->AddPoint(0, 0, -1, QString(), p.y(), p.x());
        };
        auto* master = ObjectAs<TKClass_Section>(graphic->GetMasterCross());
        // An EXPECT with a separate null check, since an ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_NE(master, nullptr);
        if (master)
            fill(*master, Master);
        // Each further line becomes a section of its own below the master; with the default
        // argument the graphic has the master section alone.
        for (const QList<QPointF>& line : Further) {
            auto* section = ObjectAs<TKClass_Section>(
                graphic->GetSubSections()->AddClassToCollection(TK_KolvexClass::Of<TKClass_Section>()));
            fill(*section, line);
        }
        TKolvexStream stream;
        graphic->SaveKolvexClassToStream(&stream);
        return stream.Bytes();
    }
    struct TStored {
        qint32 ADC_ID = 0;
        QString ADC_NAME;
    };
    // The graphic stored in the project's archive; its document's id and name.
    TStored Store(const QString& Name, const QByteArray& Bytes)
    {
        TADCObject document;
        document.ADC_TYPE = u"KGF"_s;
        document.ADC_NAME = Name;
        document.ADC_PRJID = u"PRJ001"_s;
        document.ADC_INVID = u"PROJECT"_s;
        document.ADC_DATETIME = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        // The document owns its data stream, which holds the bytes of the graphic.
        document.ADC_DATA = std::make_unique<TKolvexStream>(Bytes);
        Db().DOCUMENTS_AddDocument(document, true);
        // The id is read after the document was added, because nothing here sets it before.
        return {document.ADC_ID, Name};
    }
    TKClass_EGIS_LayerCrossSection* AddLayer(TKClass_EGIS_Map& Owner, const QList<qint32>& Documents)
    {
        // The layer belongs to the map's layer list; the returned pointer is for use while that
        // map lives.
        auto* layer = ObjectAs<TKClass_EGIS_LayerCrossSection>(
            Owner.EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerCrossSection>()));
        layer->SetDisplayName(u"Sections"_s);
        for (const qint32 id : Documents) {
            // Just the id is filled in, so a reference can also name a document that does not
            // exist, as the tests with 999 and with 12 and 13 need.
            TADCObject document;
            document.ADC_ID = id;
            layer->AddDocReference(document);
        }
        return layer;
    }
    // Builds (on this thread) and answers the lines: "document id: x1 y1, x2 y2, ...".
    static QStringList Build(TKClass_EGIS_LayerCrossSection& Layer, TEGISViewer& Viewer)
    {
        int built = 0;
        // Counts the end-of-building events, so that a build which reports twice or not at all
        // fails in whichever test called it.
        const QMetaObject::Connection connection =
            QObject::connect(Layer.Events(), &TEGISLayerEvents::OnLayerLoaded, Layer.Events(), [&] { ++built; });
        Layer.GIS = &Viewer;
        Layer.BuildLayer(UseThreadLoading);
        // The lambda refers to the local counter, so the connection has to go before this function
        // returns; a later build of the same layer would otherwise write to a dead variable.
        QObject::disconnect(connection);
        EXPECT_EQ(built, 1) << "one end of building";
        QStringList lines;
        // A layer without a vector layer gives an empty list, the same answer as one without
        // shapes. Tests of failed builds therefore look at the error stack as well.
        if (TEGISLayerVector* vector = Layer.AsVectorLayer()) {
            vector->ForEachShape([&](TEGISShape& shape) {
                QStringList points;
                for (qint32 i = 0; i < shape.GetPartSize(0); ++i) {
                    const TEGISPoint3D p = shape.GetPoint3D(0, i);
                    points.append(u"%1 %2"_s.arg(p.X).arg(p.Y));
                }
                // The ADC_ID field leads from a line back to its document: for id 7 and the
                // vertices (0, 0) and (100, 0) the text is "7: 0 0, 100 0". Part 0 is the only
                // part read.
                lines.append(shape.GetField(u"ADC_ID"_s).toString() + u": "_s + points.join(u", "_s));
                return true;
            });
        }
        return lines;
    }

    // Declared before Map, so that it is destroyed after the map that points to it.
    TEGISViewer Viewer;
    TKOwned<TKClass_EGIS_Map> Map;
    QStringList Messages;
};

TEST_P(CrossSectionLayerTest, LinesOfThreeGraphicsAreBufferedAndReadAgainOnlyWhenAGraphicChanged)
{
    ASSERT_FALSE(HasFatalFailure());
    // North has a master line of two vertices and a further section of three, South has one line
    // and Empty has none: three graphics, three lines.
    const TStored a = Store(u"North.kgf"_s, Graphic({{0, 0}, {100, 0}}, {{{0, 10}, {50, 60}, {90, 60}}}));
    const TStored b = Store(u"South.kgf"_s, Graphic({{5, 5}, {5, 95}}));
    const TStored c = Store(u"Empty.kgf"_s, Graphic({}));
    TKClass_EGIS_LayerCrossSection* layer = AddLayer(*Map, {a.ADC_ID, b.ADC_ID, c.ADC_ID});
    const QString id = QString::number(a.ADC_ID);
    // The order counts: documents in the order of their references, and within a document the
    // master section before the further ones.
    const QStringList expected{id + u": 0 0, 100 0"_s, id + u": 0 10, 50 60, 90 60"_s,
                               QString::number(b.ADC_ID) + u": 5 5, 5 95"_s};
    EXPECT_EQ(Build(*layer, Viewer), expected);
    EXPECT_EQ(layer->GraphicsRead, 3);
    EXPECT_TRUE(layer->ErrorStack.isEmpty()) << layer->ErrorText().toStdString();
    // With several references, a graphic without a line is reported through the map and leaves the
    // error stack empty. The next test shows the other case, a layer of a single graphic.
    EXPECT_EQ(Messages, QStringList{u"Empty.kgf: "_s + GetResMessage(3747)}) << "one map message for the graphic";
    EXPECT_EQ(layer->CrossSectionRefs()->Ref(0)->BufferedSectionPoints()->Count(), 2);

    // Stored with the map and built again: the buffer gives the same lines, no graphic is read.
    TKolvexStream stream;
    // Saved after the build, so that the filled buffers go into the stream with the layer.
    Map->SaveKolvexClassToStream(&stream);
    TEGISViewer viewer;
    TKOwned<TKClass_EGIS_Map> again = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
    TKolvexStream in(stream.Bytes());
    again->LoadKolvexClassFromStream(&in);
    // The database is set again by hand on the loaded map, as SetUp did for the first one.
    again->CurrentDB = &Db();
    auto* stored = ObjectAs<TKClass_EGIS_LayerCrossSection>(again->EGIS_Layers()->Layer(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->LayerBasic()->LayerType(), lt_KolvexKGF);
    EXPECT_EQ(Build(*stored, viewer), expected);
    // Zero also covers Empty.kgf: a graphic that gave no line is remembered and not read again.
    // The counter starts afresh with each build, as the values 0, 1 and 0 on this layer show.
    EXPECT_EQ(stored->GraphicsRead, 0);

    // A graphic changed: only that one is read again, its buffer replaced.
    std::unique_ptr<TADCObject> changed = Db().DOCUMENTS_GetADCObjectByID(b.ADC_ID);
    // The new bytes come with a new date; the last check of this test depends on that date being
    // kept with the buffer.
    ASSERT_TRUE(Db().DOCUMENTS_UpdateDocumentData(*changed, Graphic({{1, 1}, {2, 2}}), QDateTime(QDate(2026, 12, 2), QTime(8, 0))));
    const QStringList moved = Build(*stored, viewer);
    EXPECT_EQ(stored->GraphicsRead, 1);
    EXPECT_EQ(moved.last(), QString::number(b.ADC_ID) + u": 1 1, 2 2"_s);
    // Still two lines of North and one of South. Had the new line been added to the old buffer
    // instead of replacing it, there would be four.
    EXPECT_EQ(moved.size(), 3);
    Build(*stored, viewer);
    EXPECT_EQ(stored->GraphicsRead, 0) << "the new date is buffered";
}

TEST_P(CrossSectionLayerTest, MissingDocumentsAreSkippedAndAOneGraphicLayerReportsAMissingLine)
{
    ASSERT_FALSE(HasFatalFailure());
    const TStored kept = Store(u"Kept.kgf"_s, Graphic({{0, 0}, {10, 10}}));
    const qint32 gone = 999;
    // The missing document stands first, so the line of the second one proves that the build went
    // on past it.
    TKClass_EGIS_LayerCrossSection* layer = AddLayer(*Map, {gone, kept.ADC_ID});
    EXPECT_EQ(Build(*layer, Viewer), QStringList{QString::number(kept.ADC_ID) + u": 0 0, 10 10"_s});
    // The general message with the layer's name comes first and the reason, with the missing id,
    // somewhere after it.
    ASSERT_GE(layer->ErrorStack.size(), 2);
    EXPECT_EQ(layer->ErrorStack.at(0), GetResMessageFmt(4876, {u"Sections"_s}));
    EXPECT_TRUE(layer->ErrorStack.contains(GetResMessageFmt(2132, {gone}))) << layer->ErrorText().toStdString();

    // One graphic without a line: the message goes to the error stack, not to the map.
    const TStored empty = Store(u"Empty.kgf"_s, Graphic({{3, 3}}));
    TEGISViewer viewer;
    TKClass_EGIS_LayerCrossSection* single = AddLayer(*Map, {empty.ADC_ID});
    EXPECT_TRUE(Build(*single, viewer).isEmpty());
    EXPECT_EQ(single->ErrorStack, QStringList{GetResMessage(3747)});
    EXPECT_TRUE(Messages.isEmpty());

    // Data that are no graphic end the build at that reference.
    const TStored broken = Store(u"Broken.kgf"_s, QByteArray("no graphic"));
    TEGISViewer third;
    // The broken document comes first again, but here the line of the kept one, which was built
    // above, must not appear: unreadable data stop the build, a missing document does not.
    TKClass_EGIS_LayerCrossSection* failing = AddLayer(*Map, {broken.ADC_ID, kept.ADC_ID});
    EXPECT_TRUE(Build(*failing, third).isEmpty()) << "the later reference is not read";
    ASSERT_FALSE(failing->ErrorStack.isEmpty());
    // The name is asked from the layer, since this is the third one added to the map as "Sections"
    // and it may have been renamed to stay unique.
    EXPECT_EQ(failing->ErrorStack.first(), GetResMessageFmt(4876, {failing->DisplayName()}));
    EXPECT_GT(failing->ErrorStack.size(), 1) << "with the reason";
}

TEST_P(CrossSectionLayerTest, RenumberedDocumentsAndTheSelectedLines)
{
    ASSERT_FALSE(HasFatalFailure());
    // Neither document exists. The layer is not built, so the references alone are under test.
    TKClass_EGIS_LayerCrossSection* layer = AddLayer(*Map, {12, 13});
    TStringList pairs;
    // A pair reads old=new: reference 12 becomes 40, while 13 has no pair and stays.
    pairs.Add(u"12=40"_s);
    layer->ChangeADCIDs(pairs);
    EXPECT_EQ(layer->CrossSectionRefs()->Ref(0)->ADCID(), 40u);
    EXPECT_EQ(layer->CrossSectionRefs()->Ref(1)->ADCID(), 13u);
    EXPECT_EQ(layer->GetObjIDFieldname(), u"ADC_ID"_s);

    const TStored one = Store(u"One.kgf"_s, Graphic({{0, 0}, {1, 1}}));
    TKClass_EGIS_LayerCrossSection* shown = AddLayer(*Map, {one.ADC_ID});
    ASSERT_EQ(Build(*shown, Viewer).size(), 1);
    TEGISShape line;
    // Takes the first shape and stops there: the comma expression assigns it and then returns
    // false, which ends the loop.
    shown->AsVectorLayer()->ForEachShape([&](TEGISShape& shape) { return line = shape, false; });
    line.SetSelected(true);
    shown->ShapeSelectionChanged(line);
    // What is recorded is the document's id, taken through the field that GetObjIDFieldname names.
    EXPECT_EQ(shown->SelectedObjectIDs, QStringList{QString::number(one.ADC_ID)});
    line.SetSelected(false);
    shown->ShapeSelectionChanged(line);
    EXPECT_TRUE(shown->SelectedObjectIDs.isEmpty());
}

TEST_P(CrossSectionLayerTest, TheMapAddsCrossSectionLayersOfOneOrSeveralGraphics)
{
    ASSERT_FALSE(HasFatalFailure());
    const TStored a = Store(u"North.kgf"_s, Graphic({{0, 0}, {100, 0}}));
    const TStored b = Store(u"South.kgf"_s, Graphic({{5, 5}, {5, 95}}));
    TADCObject first;
    first.ADC_ID = a.ADC_ID;
    first.ADC_NAME = a.ADC_NAME;
    // Written in small letters on purpose; the second document has capitals and both must be
    // accepted.
    first.ADC_TYPE = u"kgf"_s;
    TADCObject second;
    second.ADC_ID = b.ADC_ID;
    second.ADC_NAME = b.ADC_NAME;
    second.ADC_TYPE = u"KGF"_s;
    ASSERT_TRUE(Map->PrepareCrossSectionFromDoc(first));
    ASSERT_TRUE(Map->PrepareCrossSectionFromMultiDoc({&first, &second}));
    ASSERT_EQ(Map->EGIS_Layers()->Count(), 2);
    const struct {
        QString Name;
        qint64 Lines;
    } rows[] = {{u"North.kgf"_s, 1}, {GetResMessage(4310), 2}};
    for (qsizetype i = 0; i < 2; ++i) {
        auto* layer = ObjectAs<TKClass_EGIS_LayerCrossSection>(Map->EGIS_Layers()->Layer(i));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->DisplayName(), rows[i].Name);
        ASSERT_NE(layer->AsVectorLayer(), nullptr);
        // No Build call comes before this: the two Prepare methods have already built their layers
        // into the map's viewer.
        EXPECT_EQ(layer->AsVectorLayer()->ShapeCount(), rows[i].Lines);
        EXPECT_EQ(Viewer.Hierarchy().GroupOf(layer->TatukLayer()->Name()), GetResMessage(4998));
    }
}

// One backend, so each test of the suite runs once.
INSTANTIATE_TEST_SUITE_P(Backends, CrossSectionLayerTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_EGIS_LayerCrossSection_test
