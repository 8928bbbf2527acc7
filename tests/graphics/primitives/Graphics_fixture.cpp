/*
 * Builds the surroundings for the graphics tests: message classes, the library's own classes,
 * small owner classes and the palettes. One static list pairs owner class ids with classes, and
 * the lookup, the id listing and the registration all walk it. A new owner therefore needs a macro
 * line and a list entry, and the three functions pick it up. The palettes live from SetUp to
 * TearDown of a single test.
 */
#include "tests/graphics/primitives/Graphics_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_SignOutLine.h"

#include <utility>

namespace Graphics_fixture_impl {
namespace {

// Expands to an otherwise empty subclass of TK_Kolvex. The protected constructor keeps test code
// from creating instances directly; the class serves as a type to register. The expansion ends
// with its own semicolon, so the uses below need none.
#define KOLVEX_OWNER_STAND_IN(Name)                                                                                   \
    class Name : public TK_Kolvex {                                                                                   \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                                             \
    protected:                                                                                                        \
        Name() = default;                                                                                             \
    };

// A separate type per owner lets a rule that names one owner be told apart from a rule that names
// another. A shared class would make the ids indistinguishable by class.
KOLVEX_OWNER_STAND_IN(TKStandIn_DataSeqGrid)
KOLVEX_OWNER_STAND_IN(TKStandIn_DataSeqGridLines)
KOLVEX_OWNER_STAND_IN(TKStandIn_LogTable)
KOLVEX_OWNER_STAND_IN(TKStandIn_LayerBorders)
KOLVEX_OWNER_STAND_IN(TKStandIn_OutLine)
KOLVEX_OWNER_STAND_IN(TKStandIn_SubLayersBISWENLines)
KOLVEX_OWNER_STAND_IN(TKStandIn_ReportLayout)
KOLVEX_OWNER_STAND_IN(TKStandIn_SampleTable)
KOLVEX_OWNER_STAND_IN(TKStandIn_SampleGraphicOptions)
KOLVEX_OWNER_STAND_IN(TKStandIn_WellText)
KOLVEX_OWNER_STAND_IN(TKStandIn_GWaterGraphicOptions)
KOLVEX_OWNER_STAND_IN(TKStandIn_KDChartTemplate)
KOLVEX_OWNER_STAND_IN(TKStandIn_KReportHeader)
KOLVEX_OWNER_STAND_IN(TKStandIn_KDChartLineConnection)
KOLVEX_OWNER_STAND_IN(TKStandIn_SubLayersK1InterbeddingLines)
KOLVEX_OWNER_STAND_IN(TKStandIn_KDChartTemplateSingleCharts)
KOLVEX_OWNER_STAND_IN(TKStandIn_LogLayerSingleQuery)
KOLVEX_OWNER_STAND_IN(TKStandIn_ReportGrainConfigA)
KOLVEX_OWNER_STAND_IN(TKStandIn_ReportGrainConfigF)
KOLVEX_OWNER_STAND_IN(TKStandIn_SVQ_Layer)
KOLVEX_OWNER_STAND_IN(TKStandIn_SVQ_Paket)
KOLVEX_OWNER_STAND_IN(TKStandIn_SVQ_Folge)

const QList<std::pair<quint16, TK_KolvexClass>>& standIns()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Filling it inside the function also avoids relying on the order in which static objects of
    // other source files are set up.
    static const QList<std::pair<quint16, TK_KolvexClass>> list = {
        {SignOutLineClassID, TK_KolvexClass::Of<TKClass_SignOutLine>()},   // the library's own class
        {DataSeqGridClassID, TK_KolvexClass::Of<TKStandIn_DataSeqGrid>()},
        {DataSeqGridLinesClassID, TK_KolvexClass::Of<TKStandIn_DataSeqGridLines>()},
        {LogTableClassID, TK_KolvexClass::Of<TKStandIn_LogTable>()},
        {LayerBordersClassID, TK_KolvexClass::Of<TKStandIn_LayerBorders>()},
        {OutLineClassID, TK_KolvexClass::Of<TKStandIn_OutLine>()},
        {SubLayersBISWENLinesClassID, TK_KolvexClass::Of<TKStandIn_SubLayersBISWENLines>()},
        {ReportLayoutClassID, TK_KolvexClass::Of<TKStandIn_ReportLayout>()},
        {SampleTableClassID, TK_KolvexClass::Of<TKStandIn_SampleTable>()},
        {SampleGraphicOptionsClassID, TK_KolvexClass::Of<TKStandIn_SampleGraphicOptions>()},
        {WellTextClassID, TK_KolvexClass::Of<TKStandIn_WellText>()},
        {GWaterGraphicOptionsClassID, TK_KolvexClass::Of<TKStandIn_GWaterGraphicOptions>()},
        {KDChartTemplateClassID, TK_KolvexClass::Of<TKStandIn_KDChartTemplate>()},
        {KReportHeaderClassID, TK_KolvexClass::Of<TKStandIn_KReportHeader>()},
        {KDChartLineConnectionClassID, TK_KolvexClass::Of<TKStandIn_KDChartLineConnection>()},
        {SubLayersK1InterbeddingLinesClassID, TK_KolvexClass::Of<TKStandIn_SubLayersK1InterbeddingLines>()},
        {KDChartTemplateSingleChartsClassID, TK_KolvexClass::Of<TKStandIn_KDChartTemplateSingleCharts>()},
        {LogLayerSingleQueryClassID, TK_KolvexClass::Of<TKStandIn_LogLayerSingleQuery>()},
        {ReportGrainConfigAClassID, TK_KolvexClass::Of<TKStandIn_ReportGrainConfigA>()},
        {ReportGrainConfigFClassID, TK_KolvexClass::Of<TKStandIn_ReportGrainConfigF>()},
        {SVQ_LayerClassID, TK_KolvexClass::Of<TKStandIn_SVQ_Layer>()},
        {SVQ_PaketClassID, TK_KolvexClass::Of<TKStandIn_SVQ_Paket>()},
        {SVQ_FolgeClassID, TK_KolvexClass::Of<TKStandIn_SVQ_Folge>()},
    };
    return list;
}

} // namespace
} // namespace Graphics_fixture_impl

// A linear search is enough for so short a list. The result also covers SignOutLineClassID, which
// yields the library's real class; an unknown id gives a default-constructed TK_KolvexClass.
TK_KolvexClass OwnerStandIn(quint16 classID)
{
    for (const auto& [id, cls] : Graphics_fixture_impl::standIns()) {
        if (id == classID)
            return cls;
    }
    return {};
}

// The ids come in list order and include SignOutLineClassID, so a test that loops over them also
// meets the one real class.
QList<quint16> OwnerStandInIDs()
{
    QList<quint16> ids;
    for (const auto& entry : Graphics_fixture_impl::standIns())
        ids.append(entry.first);
    return ids;
}

void GraphicsFixture::SetUp()
{
    // The base fixture is set up before the palettes are created, and TearDown undoes the two in
    // reverse.
    MessagesFixture::SetUp();
    CreateGraphicsPalettes();
}

void GraphicsFixture::TearDown()
{
    // The palettes go first, while what the base fixture provides still exists.
    FreeGraphicsPalettes();
    MessagesFixture::TearDown();
}

void GraphicsFixture::RegisterClasses()
{
    RegisterMessageClasses();
    RegisterGraphicsPrimitivesClasses();
    for (const auto& [id, cls] : Graphics_fixture_impl::standIns()) {
        // Without this test the same id would be registered twice, once by the library and once
        // from the list.
        if (id != SignOutLineClassID)   // registered with the library's classes
            RegisterModelClass(cls, id);
    }
}
