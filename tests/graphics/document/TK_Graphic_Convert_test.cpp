#include "graphics/document/TK_Graphic_Convert.h"

#include "core/messages/KolvexMessages.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/legacy/KL3_Sections.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "projects/KolvexObjectStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>

namespace TK_Graphic_Convert_test {
namespace {

constexpr quint16 kMsgKindsNotConverted = 10781;
constexpr quint16 kMsgTimeSeriesConverted = 3438;

QByteArray OldFile(const QString& name)
{
    QFile file(TestDataPath(QStringLiteral("legacy/") + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The conversion double of a later library's chart class.
class TKTest_ChartDouble : public TKClass_DrawRectangle {
    TK_DECLARE_CLASS(TKTest_ChartDouble, TKClass_DrawRectangle)
protected:
    TKTest_ChartDouble() = default;
};

class GraphicConvertTest : public GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        RegisterPictureStreamClasses();
        // What the frames of converted documents store: project parameters, queries and the
        // frame's object.
        if (!GetKolvexClass(KolvexObjectClassID))
            RegisterKolvexObjectClasses();
        if (!KolvexClassRegistered(QStringLiteral("TKClass_ProjectParams")))
            RegisterProjectDatabaseClasses();
        if (!KolvexClassRegistered(QStringLiteral("TKClass_KQSingleQueries")))
            RegisterQueriesObjectClasses();
    }
    static QStringList ElementClasses(const TKClass_GraphicObjects& objects)
    {
        QStringList names;
        for (qsizetype i = 0; i < objects.Count(); ++i)
            names << (objects.Element(i) ? objects.Element(i)->ClassName() : QStringLiteral("-"));
        return names;
    }
};

// The whole version-0.15 document: description, layers, page, the group with its children, the
// dissolved wrappers at the top level and the object frame; what cannot be converted yet is named
// once, in document order, and the unknown kinds stay silent.
TEST_F(GraphicConvertTest, OldDocumentOpensAsCurrentDocument)
{
    const TKOwned<TKClass_Graphic> document = Loaded(OldFile(QStringLiteral("kgf_0_15.kgf")));
    EXPECT_FALSE(document->IsLayout());
    EXPECT_EQ(document->Description(), QStringLiteral("Lageplan Nord"));
    EXPECT_EQ(document->LListID(), 7);

    TKClass_Layers* layers = document->GetGraphicLayers()->Layers();
    ASSERT_EQ(layers->Count(), 2);
    EXPECT_EQ(layers->ByNumber(1)->Name(), QStringLiteral("Basis"));
    EXPECT_TRUE(layers->ByNumber(1)->Visible());
    EXPECT_EQ(layers->ByNumber(2)->Name(), QStringLiteral("Text"));
    EXPECT_FALSE(layers->ByNumber(2)->Visible());
    EXPECT_EQ(document->GetGraphicLayers()->ActLayer(), 1);

    // Old layers out of name order are converted in the order a loaded list has.
    const TKOwned<TKClass_Graphic> unsorted = Loaded(OldFile(QStringLiteral("kgf_layers_unsorted.kgf")));
    const TKClass_Layers* converted = unsorted->GetGraphicLayers()->Layers();
    ASSERT_GT(converted->Count(), 1);
    for (qsizetype i = 1; i < converted->Count(); ++i)
        EXPECT_LE(CompareTextAsciiCase(converted->Layer(i - 1)->Name(), converted->Layer(i)->Name(), false), 0) << i;

    TKClass_GraphicPage* page = document->GetGraphicPage();
    EXPECT_EQ(page->ProjectionParams()->PaperPosX(), -15);
    EXPECT_EQ(page->ProjectionParams()->WorldPosX(), 3500000.25);
    EXPECT_EQ(page->ProjectionParams()->ScaleX(), 1000.0);
    EXPECT_TRUE(page->ProjectionParams()->XDirectionRight());
    EXPECT_FALSE(page->ProjectionParams()->YDirectionDown());
    EXPECT_TRUE(page->ProjectionParams()->UseProjection());
    EXPECT_EQ(page->DefaultUnitFactor(), 0.001);
    EXPECT_EQ(page->DefaultUnitName(), QStringLiteral("m"));
    ASSERT_EQ(page->PositionUnits()->Count(), 2);
    EXPECT_EQ(page->PositionUnits()->Unit(0)->ProjectionUnitName(), QStringLiteral("km"));
    ASSERT_EQ(page->SizeUnits()->Count(), 1);
    EXPECT_EQ(page->SizeUnits()->Unit(0)->ProjectionUnitName(), QStringLiteral("cm"));

    const TKClass_GraphicObjects& objects = *document->GetGraphicObjects();
    // The group, the eight wrappers whose element converts, the object frame; the chart and
    // macro-text wrappers and the bare element are dropped.
    EXPECT_EQ(ElementClasses(objects),
              (QStringList{QStringLiteral("TKClass_GraphicGroup"), QStringLiteral("TKClass_DrawRectangle"),
                           QStringLiteral("TKClass_DrawEllipse"), QStringLiteral("TKClass_DrawCircle"),
                           QStringLiteral("TKClass_DrawText"), QStringLiteral("TKClass_DrawLine"),
                           QStringLiteral("TKClass_DrawPolyLine"), QStringLiteral("TKClass_DrawPicture"),
                           QStringLiteral("TKClass_DrawSymbol"), QStringLiteral("TKClass_SObjectFrame")}));
    for (qsizetype i = 0; i < objects.Count(); ++i)
        EXPECT_EQ(objects.Element(i)->SortID, i + 1) << i;

    auto* group = ObjectAs<TKClass_GraphicGroup>(objects.Element(0));
    ASSERT_TRUE(group);
    const TKClass_GraphicObjects& children = *group->GroupObjects();
    EXPECT_EQ(ElementClasses(children),
              (QStringList{QStringLiteral("TKClass_DrawRectangle"), QStringLiteral("TKClass_DrawEllipse"),
                           QStringLiteral("TKClass_DrawCircle"), QStringLiteral("TKClass_DrawLine"),
                           QStringLiteral("TKClass_DrawPolyLine"), QStringLiteral("TKClass_DrawText"),
                           QStringLiteral("TKClass_DrawPicture"), QStringLiteral("TKClass_DrawSymbol")}));
    for (qsizetype i = 0; i < children.Count(); ++i)
        EXPECT_EQ(children.Element(i)->SortID, i + 1) << i;

    // Placement from the absolute position and the sizes; fill and outline of DrawParam.
    TKClass_GraphicBasic* rectangle = children.Element(0)->Basic();
    EXPECT_TRUE(rectangle->Selected());
    EXPECT_EQ(rectangle->Layer(), 3);
    EXPECT_EQ(rectangle->Style(), 0x0102);
    EXPECT_EQ(rectangle->XPos(), 15);
    EXPECT_EQ(rectangle->YPos(), 13);
    EXPECT_EQ(rectangle->XWide(), 100);
    EXPECT_EQ(rectangle->YWide(), 50);
    EXPECT_EQ(rectangle->MinXWide(), -3);
    EXPECT_EQ(rectangle->RXPos(), 1.25);
    EXPECT_EQ(rectangle->RXWide(), 10.5);
    EXPECT_EQ(children.Element(0)->SignOutLine()->Sign()->SignDefs()->SignTab(), QStringLiteral("ZOZA"));
    EXPECT_FALSE(children.Element(0)->SignOutLine()->OutLine()->ExtendedPen());
    EXPECT_EQ(children.Element(1)->Basic()->MinXWide(), 6);  // ellipse form: 32-bit minimum

    // Circles take the radius into XWide, RXWide and MinXWide.
    TKClass_GraphicBasic* circle = children.Element(2)->Basic();
    EXPECT_EQ(circle->XWide(), 25);
    EXPECT_EQ(circle->RXWide(), 2.5);
    EXPECT_EQ(circle->MinXWide(), 3);

    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(children.Element(4));
    ASSERT_EQ(polyline->PolyPoints()->Count(), 2);
    const auto* point = ObjectAs<TKClass_PolyPoint>(polyline->PolyPoints()->At(1));
    ASSERT_TRUE(point);
    EXPECT_EQ(point->X(), 2);
    EXPECT_EQ(point->Y(), -2);
    EXPECT_EQ(point->RX(), 1.5);

    // The picture: its old bitmap stored byte for byte as a raster picture, its draw options
    // taken over, its placement the rectangle's.
    auto* picture = ObjectAs<TKClass_DrawPicture>(children.Element(6));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Basic()->Ident(), KLOT_Picture);
    const TKClass_PictureDataSource* pictureSource = picture->GetPicture()->PictureDataSource();
    EXPECT_EQ(pictureSource->PictureType(), gpt_mcm);
    EXPECT_EQ(pictureSource->PictureSubType(), kifmt_bmp);
    EXPECT_EQ(pictureSource->PictureData()->Bytes(), QByteArray("BMP"));
    EXPECT_TRUE(picture->GetPicture()->PictureDrawOptions()->Transparent());
    EXPECT_EQ(picture->GetPicture()->PictureDrawOptions()->MonochromeColor(), 0x808080);
    EXPECT_FALSE(picture->GetPicture()->PictureDrawOptions()->KeepAspect());

    // The object frame: a data connection with the old scale field and page break.
    auto* frame = ObjectAs<TKClass_SObjectFrame>(objects.Element(9));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), KLSCon_Data);
    EXPECT_EQ(frame->FrameParams()->LocationID(), 42);
    EXPECT_EQ(frame->FrameParams()->ScaleParams()->ScaleField(), QStringLiteral("0.0"));
    EXPECT_TRUE(frame->FrameParams()->ScaleParams()->UserBreak());
    EXPECT_EQ(frame->FrameParams()->ScaleParams()->UserBreakBy(), 12.5);

    // The kinds without a conversion in this build, named once in document order; no chart was
    // converted, so no 3438.
    const QString leftOut = GetResMessageFmt(kMsgKindsNotConverted, {QStringLiteral("")});
    QStringList reports;
    for (const QString& line : document->ExceptionStack)
        if (line.startsWith(leftOut.chopped(1)))
            reports << line;
    ASSERT_EQ(reports.size(), 1) << document->ExceptionStack.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(reports[0].contains(QStringLiteral("Picture, ")));
    EXPECT_EQ(reports[0].count(QStringLiteral("Time-series chart")), 1);
    EXPECT_LT(reports[0].indexOf(QStringLiteral("Variable picture")), reports[0].indexOf(QStringLiteral("Time-series chart")));
    EXPECT_TRUE(reports[0].contains(QStringLiteral("Borehole log")));
    EXPECT_FALSE(document->ExceptionStack.contains(GetResMessage(kMsgTimeSeriesConverted)));
}

// A layout of the previous version loads as a layout; every document of the fixtures converts.
TEST_F(GraphicConvertTest, OldLayoutAndEveryVersionConvert)
{
    const TKOwned<TKClass_Graphic> layout = Loaded(OldFile(QStringLiteral("klo_0_15.klo")));
    EXPECT_TRUE(layout->IsLayout());
    EXPECT_EQ(layout->Description(), QStringLiteral("Layout A4"));
    EXPECT_EQ(layout->GetGraphicObjects()->Count(), 10);
    for (const int lo : {1, 7, 10, 14}) {
        const TKOwned<TKClass_Graphic> document = Loaded(OldFile(QStringLiteral("kgf_0_%1.kgf").arg(lo)));
        EXPECT_GE(document->GetGraphicObjects()->Count(), 8) << lo;
    }
}

// Frame connection by JoinTyp.
TEST_F(GraphicConvertTest, FrameConnectionFollowsJoinType)
{
    const struct {
        quint8 JoinTyp;
        TKL_SFrameConType Expected;
    } rows[] = {{1, KLSCon_Data}, {2, KLSCon_Link}, {0, KLSCon_Empty}, {3, KLSCon_Empty}, {255, KLSCon_Empty}};
    for (const auto& row : rows)
        EXPECT_EQ(OldFrameConnectionType(row.JoinTyp), row.Expected) << int(row.JoinTyp);
}

// The conversion interface of the later libraries: once a conversion for a kind is installed
// (here a double for the time-series chart, made as a rectangle), the kind converts, is no
// longer reported, and a converted chart adds 3438.
TEST_F(GraphicConvertTest, InstalledConversionTakesOverAKind)
{
    EXPECT_TRUE(HasOldElementConversion(KLOT_ERectangle));
    EXPECT_FALSE(HasOldElementConversion(KLOT_EKGL));
    EXPECT_EQ(OldElementNewClassID(KLOT_EKGL), 241);
    EXPECT_EQ(OldElementNewClassID(KLOT_EGroup), 0);
    ::RegisterModelClass<TKTest_ChartDouble>(241);
    qint32 calls = 0;
    InstallOldElementConversion(KLOT_EKGL, [&](TKClass_GraphicElementar& element, const TKLO_EBasis&) {
        ++calls;
        EXPECT_TRUE(element.Basic());
    });
    const TKOwned<TKClass_Graphic> document = Loaded(OldFile(QStringLiteral("kgf_0_15.kgf")));
    InstallOldElementConversion(KLOT_EKGL, {});
    EXPECT_EQ(calls, 2);  // the two chart elements of the group
    EXPECT_EQ(document->GetGraphicObjects()->Element(0)->Basic() != nullptr, true);
    EXPECT_EQ(ObjectAs<TKClass_GraphicGroup>(document->GetGraphicObjects()->Element(0))->GroupObjects()->Count(), 10);
    EXPECT_TRUE(document->ExceptionStack.contains(GetResMessage(kMsgTimeSeriesConverted)));
    for (const QString& line : document->ExceptionStack)
        EXPECT_FALSE(line.contains(QStringLiteral("Time-series chart"))) << line.toStdString();
    EXPECT_FALSE(HasOldElementConversion(KLOT_EKGL));
}

// An old document without layers, projection or items (the fuzz input
// old-document-without-layers) keeps the default layer and saves to bytes that load the same.
TEST_F(GraphicConvertTest, OldDocumentWithoutLayersKeepsTheDefaults)
{
    const QByteArray old = QByteArray::fromBase64(
        "uAsPAEtvbHZleDIwLUNBREdSRgAAAAAAAAAAAP1PAAAAAAD6////AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    const TKOwned<TKClass_Graphic> fresh = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    const TKOwned<TKClass_Graphic> document = Loaded(old);
    EXPECT_EQ(document->GetGraphicLayers()->Layers()->Count(), fresh->GetGraphicLayers()->Layers()->Count());
    EXPECT_GE(document->GetGraphicLayers()->Layers()->Count(), 1);
    const QByteArray first = Saved(*document);
    EXPECT_EQ(Saved(*Loaded(first)), first);
}

// Converted documents save to bytes that load the same (the fuzz inputs old-frame-round-trip
// and layers-unsorted: old layers listed out of name order, which a load sorts).
TEST_F(GraphicConvertTest, ConvertedDocumentsRoundTrip)
{
    for (const QString& name :
         {QStringLiteral("kgf_0_15.kgf"), QStringLiteral("kgf_0_7.kgf"), QStringLiteral("kgf_layers_unsorted.kgf")}) {
        const QByteArray first = Saved(*Loaded(OldFile(name)));
        const QByteArray second = Saved(*Loaded(first));
        qsizetype at = 0;
        while (at < first.size() && at < second.size() && first[at] == second[at])
            ++at;
        EXPECT_EQ(second, first) << name.toStdString() << " differs at " << at << ": "
                                 << Hex(first.mid(qMax<qsizetype>(0, at - 40), 80)) << " / "
                                 << Hex(second.mid(qMax<qsizetype>(0, at - 40), 80));
    }
}

// A damaged old stream is refused with 1631, and the thread's text mode comes back.
TEST_F(GraphicConvertTest, DamagedOldStreamRestoresTextMode)
{
    QByteArray bytes = OldFile(QStringLiteral("kgf_0_15.kgf"));
    bytes.truncate(bytes.size() / 2);
    const TStreamTextModeGuard mode(3);
    EXPECT_ANY_THROW(Loaded(bytes));
    EXPECT_EQ(StreamTextMode(), 3);
}

// The old master section and site plan go to the section and site-plan model with the
// document's own.
class RecordingOldSections : public IKolvexSectionSitePlanModel {
public:
    void ConvertOldSection(TK_Kolvex* Section, const TKLO_Schnitt& Old) const override
    {
        Calls << QStringLiteral("section %1").arg(Old.HorScale);
        Objects << Section;
    }
    void ConvertOldSitePlan(TK_Kolvex* SitePlan, const TKLO_Plan& Old) const override
    {
        Calls << QStringLiteral("site plan %1").arg(Old.MapScale);
        Objects << SitePlan;
    }
    mutable QStringList Calls;
    mutable QList<const TK_Kolvex*> Objects;
};

TEST_F(GraphicConvertTest, OldSectionAndSitePlanGoToTheirModel)
{
    RecordingOldSections model;
    InstallSectionSitePlanModel(&model);
    const TKOwned<TKClass_Graphic> document = Loaded(OldGraphicFile(15));
    InstallSectionSitePlanModel(nullptr);
    EXPECT_EQ(model.Calls, (QStringList{QStringLiteral("section 250"), QStringLiteral("site plan 2500")}));
    EXPECT_EQ(model.Objects, (QList<const TK_Kolvex*>{document->GetMasterCross(), document->GetMasterSitePlan()}));
}

} // namespace
} // namespace TK_Graphic_Convert_test
