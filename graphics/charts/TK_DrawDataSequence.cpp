// STORED FORMAT: the data-sequence element. A change needs a round-trip test.
#include "graphics/charts/TK_DrawDataSequence.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "projects/TK_KolvexObject.h"

namespace TK_DrawDataSequence_impl {
namespace {

constexpr quint16 kMsgDataSequence = 1066;
constexpr quint16 kMsgMaster = 1082;
constexpr quint16 kMsgAutomatic = 1038;
constexpr qint32 kHelpTopic = 1372;

} // namespace
} // namespace TK_DrawDataSequence_impl

TKClass_DrawDataSequence::TKClass_DrawDataSequence() = default;
TKClass_DrawDataSequence::~TKClass_DrawDataSequence() = default;

void TKClass_DrawDataSequence::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_DataSeq>(), ObjGraphicProperties, 3);
}

void TKClass_DrawDataSequence::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    StatisticMasterSV = nullptr;
    WertWide = 0;
    MinRightPlace = 0;
    CaptionPlaceHigh = 20;
    UsedArangedSeriesCount = 0;
    SelectedMFrameObjectID.clear();
    FLegendItems = CreateRoot<TKClass_LegendItems>();
}

void TKClass_DrawDataSequence::FreeRuntimeFields()
{
    FLegendItems.reset();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawDataSequence::InitHelpClassID()
{
    FHelpClassID = TK_DrawDataSequence_impl::kHelpTopic;
}

void TKClass_DrawDataSequence::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(ElementKind);
}

TKClass_DataSeq* TKClass_DrawDataSequence::SOParams() const
{
    return GetObjectAs<TKClass_DataSeq>(ObjGraphicProperties);
}

TKClass_DataSeqSeries* TKClass_DrawDataSequence::Series() const
{
    const TKClass_DataSeq* params = SOParams();
    return params ? params->Serien() : nullptr;
}

QString TKClass_DrawDataSequence::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? MessageText(TK_DrawDataSequence_impl::kMsgDataSequence) : name;
}

QString TKClass_DrawDataSequence::GetObjName()
{
    using namespace TK_DrawDataSequence_impl;
    QString name = MessageText(kMsgDataSequence);
    if (IsMaster)
        name += QStringLiteral(" ") + MessageText(kMsgMaster);
    return name;
}

QString TKClass_DrawDataSequence::GetEmptyParameterTVName()
{
    return QStringLiteral("(") + MessageText(TK_DrawDataSequence_impl::kMsgAutomatic) + QStringLiteral(")");
}

void TKClass_DrawDataSequence::ParamAxisChange()
{
    TKClass_DataSeq* params = SOParams();
    const TKClass_ValueAxis* axis = params ? params->ParameterAchse() : nullptr;
    if (axis && axis->UseMasterSkala())
        params->ParamAxisChange(axis->Skala());
}

TK_Kolvex* TKClass_DrawDataSequence::GetLegendItems()
{
    return FLegendItems.get();
}

TK_Kolvex* TKClass_DrawDataSequence::TreeViewUI_DefaultClass()
{
    return FindParentClassChild(ScaleParamsClassID);
}

void TKClass_DrawDataSequence::LoadSgnSymTabs(const QString& DefaultSignLib)
{
    if (TKClass_DataSeq* params = SOParams())
        params->LoadSgnSymTabs(DefaultSignLib);
}

TKClass_KolvexObject* TKClass_DrawDataSequence::StatisticMaster()
{
    if (!StatisticMasterSV)
        if (TKClass_LoadedKolvexObject* frame = GetLoadedFrameObject())
            StatisticMasterSV = frame->LoadedObject();
    return StatisticMasterSV;
}

void TKClass_DrawDataSequence::AddGroundUnitData(TKClass_Table& ValueTable, TKClass_Table& DepthTable,
                                                 const QString& Field)
{
    if (TKClass_KolvexObject* object = StatisticMaster())
        object->LAYERS_AddGroundUnitData(ValueTable, DepthTable, Field);
}

void TKClass_DrawDataSequence::GetSVMinMaxDepth(double& Top, double& Bottom)
{
    if (TKClass_KolvexObject* object = StatisticMaster())
        object->LAYERS_UGL_GetMinMaxDepth(Top, Bottom);
}
