// STORED FORMAT: section scenes. A change needs a round-trip test.
#include "graphics/sections/TK_SectionScene.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/legacy/KL3_Sections.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/logs/TK_DrawGWater.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "graphics/logs/TK_DrawSymbolLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_Well.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/sections/GraphicsSectionsClassIDs.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjectInfo.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"

#include <QtCore/QList>

namespace TK_SectionScene_impl {
namespace {

constexpr quint16 kMsgSectionScene = 4314;
constexpr quint16 kMsgScenarios = 3652;
constexpr quint16 kMsgObjectsToDisplay = 3513;
constexpr quint16 kMsgNew = 1084;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr quint16 kMsgBoreholeLog = 1064;
constexpr quint16 kMsgBoreholeName = 1360;
constexpr quint16 kMsgDepthScale = 1214;
constexpr quint16 kMsgLeft = 1017;
constexpr quint16 kMsgRight = 1019;
constexpr quint16 kMsgScenesFull = 13300;
constexpr quint16 kCodePasteScene = 203;
constexpr quint16 kCodeScenes = 225;
constexpr qint32 kHelpScene = 7406;
constexpr qint32 kHelpScenes = 7404;
constexpr qint32 kHelpSceneObjects = 7410;
constexpr qint32 kHelpTextParams = 2267;
constexpr qint32 kHelpFont = 2268;
constexpr quint16 kReportClassID = 251;
const QString kLongNameMacro = QStringLiteral("$LONGNAME$");

// The template's class of the row; none while it is not registered.
TK_KolvexClass TemplateClass(const TKSectionSceneType& Row)
{
    return GetKolvexClass(Row.TemplateClassID);
}

// The section the object lies in; none.
TKClass_Section* SectionOf(const TK_Kolvex* Object)
{
    return Object ? ObjectAs<TKClass_Section>(Object->GetParentClass(ClassOf<TKClass_Section>())) : nullptr;
}

// The scene kinds of the previous major version and their kinds now.
quint8 ConvertedType(quint8 OldType)
{
    switch (OldType) {
    case KLOT_DinCol:
        return KLOT_EDinCol;
    case KLOT_Ausbau:
        return KLOT_EAusbau;
    case KLOT_MSkala:
        return KLOT_EMSkala;
    case KLOT_GrundW:
        return KLOT_EGrundW;
    case KLOT_Proben:
        return KLOT_EProben;
    case KLOT_SCText:
        return KLOT_ESCText;
    case KLOT_Sondi:
        return KLOT_ESondi;
    case KLOT_Sonder:
        return KLOT_ESonder;
    default:
        return 0;
    }
}

} // namespace
} // namespace TK_SectionScene_impl

const TKSectionSceneType* FindSectionSceneType(quint8 Type)
{
    for (const TKSectionSceneType& row : SectionSceneTypes)
        if (row.Type == Type)
            return &row;
    return nullptr;
}

const TKSectionElementClass* FindSectionElementClass(quint8 SceneType)
{
    for (const TKSectionElementClass& row : SectionElementClasses)
        if (row.SceneType == SceneType)
            return &row;
    return nullptr;
}

void ReportSectionScenesFull()
{
    KolvexInteraction().Inform(MessageText(TK_SectionScene_impl::kMsgScenesFull),
                               MessageText(TK_SectionScene_impl::kMsgScenarios), mtError);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionScene

void TKClass_SectionScene::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropID);
    // The template is of the class its record names; a new scene has none until prepared.
    if (LoaderHasClass(ObjSceneObject))
        InitVariantKolvexClass(ObjSceneObject);
    InitProperty(ClassOf<TK_PropertyString>(), PropSceneName);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropUserWide))
        SetUserWide(-1);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropOffsetX);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropOffsetY);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropVisible))
        SetVisible(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSceneObjectsType))
        SetSceneObjectsType(ssot_user);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropUserHeight))
        SetUserHeight(400);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSectionSceneYPosition))
        SetSectionSceneYPosition(ssyp_bottom);
}

void TKClass_SectionScene::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FrameInfoHandler = nullptr;
    DefaultUserWide = 400;
    SectionSceneObjects = TK_Kolvex::CreateRoot<TKClass_SectionSceneObjects>();
    SectionSceneObjects->ParentKolvex = this;
    GISLayerPointer.reset();
}

void TKClass_SectionScene::FreeRuntimeFields()
{
    FrameInfoHandler = nullptr;
    SectionSceneObjects.reset();
    GISLayerPointer.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_SectionScene::InitHelpClassID()
{
    FHelpClassID = TK_SectionScene_impl::kHelpScene;
}

void TKClass_SectionScene::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    LoadSgnSymTabs();
}

TSectionSceneObjectsType TKClass_SectionScene::SceneObjectsType() const
{
    const quint8 value = GetPVByte(PropSceneObjectsType);
    return value <= ssot_right ? TSectionSceneObjectsType(value) : ssot_user;
}

TSectionSceneYPosition TKClass_SectionScene::SectionSceneYPosition() const
{
    return GetPVByte(PropSectionSceneYPosition) == ssyp_top ? ssyp_top : ssyp_bottom;
}

void TKClass_SectionScene::SetSceneObject(TKOwned<TK_Kolvex> Object)
{
    FreeObject(ObjSceneObject);
    if (!Object)
        return;
    Object->SortID = 1;
    TK_Kolvex* object = Object.release();
    SetObject(ObjSceneObject, object);
    // After the id, where the schema declares it, so that a scene writes the same bytes before
    // and after loading.
    MoveItem(IndexOf(object), qMin<qsizetype>(1, Count() - 1));
}

quint8 TKClass_SectionScene::SceneObjectType() const
{
    const TK_Kolvex* object = GetSceneObject();
    if (!object)
        return 0;
    for (const TKSectionSceneType& row : SectionSceneTypes) {
        const TK_KolvexClass cls = TK_SectionScene_impl::TemplateClass(row);
        if (cls && object->ClassType() == cls)
            return row.Type;
    }
    return 0;
}

QString TKClass_SectionScene::SceneElementNameIdent() const
{
    return QString::number(ID());
}

bool TKClass_SectionScene::AppliesToObject(const TKClass_SectionObject& Object) const
{
    if (!Visible())
        return false;
    switch (SceneObjectsType()) {
    case ssot_user: {
        const TKClass_IDList* ids = Object.SceneIDs();
        return ids && ids->HasID(ID());
    }
    case ssot_left:
        return Object.ObjectHorPosition == sohp_left;
    case ssot_right:
        return Object.ObjectHorPosition == sohp_right;
    }
    return false;
}

void TKClass_SectionScene::PrepareScene(quint8 Type)
{
    using namespace TK_SectionScene_impl;
    const TKSectionSceneType* row = FindSectionSceneType(Type);
    const TK_KolvexClass cls = row ? TemplateClass(*row) : nullptr;
    if (!cls)
        return;
    SetSceneObject(TK_Kolvex::CreateRoot(cls));
    TK_Kolvex* object = GetSceneObject();
    switch (Type) {
    case KLOT_EDinCol:
        if (auto* log = ObjectAs<TKClass_Log>(object)) {
            if (TKClass_LogText* text = log->LogText(); text && text->LogTextOptions()) {
                text->LogTextOptions()->SetDrawDepth(false);
                text->LogTextOptions()->SetDrawData(false);
            }
            if (TKClass_LogGraphic* graphic = log->LogGraphic())
                if (TKClass_LogSpecialElements* special = graphic->LogSpecialElements())
                    if (TKClass_LogPlasticity* plasticity = special->LogPlasticity())
                        plasticity->SetDrawPlasticity(false);
        }
        break;
    case KLOT_ESCText:
        if (auto* text = ObjectAs<TKClass_TextOut>(object)) {
            text->TextParams()->SetText(kLongNameMacro);
            text->Font()->SetTextAlign(6);
        }
        SetOffsetY(-50);
        break;
    case KLOT_EMSkala:
        if (auto* scale = ObjectAs<TKClass_DepthScale>(object)) {
            scale->Graphic()->SetDrawType(dsdt_rectangles);
            scale->Axis()->SetDirection(dsc_absolute);
        }
        SetOffsetX(-300);
        break;
    case KLOT_EKGL:
        SetUserWide(600);
        SetUserHeight(500);
        break;
    case KLOT_Symbol:
        if (auto* symbol = ObjectAs<TKClass_SectionSymbol>(object))
            symbol->SymbolDefinition()->SymbolDefs()->SetIndex(69);
        SetUserWide(20);
        SetUserHeight(20);
        SetOffsetY(-10);
        break;
    case KLOT_PolyLine:
        SetSceneObjectsType(ssot_right);
        break;
    case KLOT_SectionObjectInfo:
        SetSceneObjectsType(ssot_right);
        SetUserHeight(50);
        break;
    default:
        break;
    }
}

bool TKClass_SectionScene::RequiresObjectLink() const
{
    const TK_Kolvex* object = GetSceneObject();
    if (const auto* sequence = ObjectAs<TKClass_DataSeq>(const_cast<TK_Kolvex*>(object)))
        return sequence->Serien() && sequence->Serien()->HasMeasurementSerie();
    const quint8 type = SceneObjectType();
    return type == KLOT_ELTable || type == KLOT_EKGL;
}

void TKClass_SectionScene::LoadSgnSymTabs()
{
    TK_Kolvex* object = GetSceneObject();
    if (auto* log = ObjectAs<TKClass_Log>(object))
        log->LoadSgnSymTabs();
    else if (auto* sequence = ObjectAs<TKClass_DataSeq>(object))
        sequence->LoadSgnSymTabs(QString());
    else if (auto* samples = ObjectAs<TKClass_Samples>(object))
        samples->LoadSgnSymTabs();
    else if (auto* well = ObjectAs<TKClass_Well>(object))
        well->LoadSgnSymTabs();
    else if (auto* chart = ObjectAs<TKClass_KDChartParams>(object))
        chart->LoadSgnSymTabs(QString());
    else if (auto* symbol = ObjectAs<TKClass_SectionSymbol>(object))
        symbol->LoadSgnSymTabs();
    else if (auto* ruler = ObjectAs<TKClass_SectionObjectInfo>(object))
        ruler->LoadSgnSymTabs();
}

void TKClass_SectionScene::PrepareView3DLayer()
{
    auto layer = std::make_unique<TKolvexMemoryVectorLayer3D>();
    if (ObjectAs<TKClass_TextOut>(GetSceneObject())) {
        layer->AddField(View3DLabelTextField(), 250);
        layer->SetLabelField(View3DLabelTextField());
        layer->SetMarker(1, Qt::white);
    }
    GISLayerPointer = std::move(layer);
}

QString TKClass_SectionScene::UserClassName() const
{
    return SceneName();
}

qint32 TKClass_SectionScene::ClassImageIndex() const
{
    const TKSectionSceneType* row = FindSectionSceneType(SceneObjectType());
    return row ? row->ImageIndex : 1;
}

void TKClass_SectionScene::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    using namespace TK_SectionScene_impl;
    info = TTK_ClipboardInfo();
    const TK_Kolvex* object = GetSceneObject();
    if (!object || !clipboardClass || clipboardClass != object->ClassType())
        return;
    info.ClipboardInfo = {tclpo_PasteClass};
    info.ClassChangeMsg = kCodePasteScene;
    info.ItemClassName = MessageText(kMsgSectionScene);
}

void TKClass_SectionScene::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    TK_Kolvex* object = GetSceneObject();
    if (option != tclpo_PasteClass || !clipboardObject || !object
        || clipboardObject->ClassType() != object->ClassType())
        return;
    object->AssignClass(clipboardObject);
}

void TKClass_SectionScene::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    auto* scenes = ObjectAs<TKClass_SectionScenes>(ParentKolvex);
    TKClass_Section* section = TK_SectionScene_impl::SectionOf(this);
    if (!scenes || !section)
        return;
    SetID(0);
    const qint32 id = scenes->GetFreeSceneID();
    if (id < 1)
        return;
    SetID(quint8(id));
    if (TKClass_SectionObjects* objects = section->SectionObjects())
        objects->AddSceneID(quint32(id));
}

TK_KolvexClass TKClass_SectionScene::GetFrameClass(TK_Kolvex* referenceObject) const
{
    if (SceneObjectType() == KLOT_SectionObjectInfo)
        return ClassOf<TKFrame_SectionSceneObjectInfo>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

TK_Kolvex* TKClass_SectionScene::GetFrameInfoHandler()
{
    return ObjectAs<TKClass_GraphicElementar>(FrameInfoHandler) ? FrameInfoHandler : nullptr;
}

void TKClass_SectionScene::TreeViewUI_CreateChildNodes()
{
    using namespace TK_SectionScene_impl;
    TK_Kolvex* object = GetSceneObject();
    if (!object)
        return;
    // The template's children by their idents, in the order the tree shows them.
    QList<quint8> idents;
    QList<TK_Kolvex*> children;
    if (ObjectAs<TKClass_Log>(object)) {
        idents = {TKClass_Log::ObjLogDataSource, TKClass_Log::ObjLogGraphic, TKClass_Log::ObjLogText};
    } else if (auto* text = ObjectAs<TKClass_TextOut>(object)) {
        if (text->TextParams())
            text->TextParams()->SetHelpClassID(kHelpTextParams);
        if (text->Font())
            text->Font()->SetHelpClassID(kHelpFont);
        idents = {TKClass_TextOut::ObjTextParams, TKClass_TextOut::ObjFont, TKClass_TextOut::ObjTextFrame};
    } else if (ObjectAs<TKClass_DepthScale>(object)) {
        idents = {TKClass_DepthScale::ObjAxis, TKClass_DepthScale::ObjText, TKClass_DepthScale::ObjGraphic};
    } else if (ObjectAs<TKClass_DataSeq>(object)) {
        idents = {TKClass_DataSeq::ObjDrawSeries, TKClass_DataSeq::ObjParameterAchse, TKClass_DataSeq::ObjTiefenAchse,
                  TKClass_DataSeq::ObjLayout};
    } else if (ObjectAs<TKClass_SymbolLog>(object)) {
        idents = {TKClass_SymbolLog::ObjSymbolLogDataSource, TKClass_SymbolLog::ObjLineType};
    } else if (ObjectAs<TKClass_Samples>(object)) {
        idents = {TKClass_Samples::ObjSampleSourceOptions, TKClass_Samples::ObjSampleDrawType,
                  TKClass_Samples::ObjSampleText};
    } else if (ObjectAs<TKClass_GWater>(object)) {
        idents = {TKClass_GWater::ObjGWaterDataSource, TKClass_GWater::ObjTextOptions, TKClass_GWater::ObjGraphicOptions};
    } else if (ObjectAs<TKClass_Well>(object)) {
        idents = {TKClass_Well::ObjWellHorScale, TKClass_Well::ObjWellSourceOptions, TKClass_Well::ObjWellGraphicOptions,
                  TKClass_Well::ObjWellText, TKClass_Well::ObjPiezometers};
    } else if (auto* chart = ObjectAs<TKClass_KDChartParams>(object)) {
        idents = {TKClass_KDChartParams::ObjKDChart};
        switch (chart->KDChart() ? chart->KDChart()->GetChartType() : kdtUnknown) {
        case kdtTimeLine:
            idents.append(TKClass_KDChartParams::ObjTimeLineDrawSeries);
            break;
        case kdtTri:
        case kdtXY:
        case kdtGeneseBbg:
        case kdtPiper:
        case kdtDurov:
        case kdtGrain:
        case kdtSchoeller:
        case kdtCircle:
            idents.append(TKClass_KDChartParams::ObjDrawSeries);
            break;
        default:
            break;
        }
        idents.append(TKClass_KDChartParams::ObjChartDesign);
    } else if (auto* symbol = ObjectAs<TKClass_SectionSymbol>(object)) {
        if (TKClass_GraphicSymbol* definition = symbol->SymbolDefinition())
            children = {definition, definition->SignOutLine()};
    } else if (ObjectAs<TKClass_SectionGroundLevel>(object)) {
        idents = {TKClass_SectionGroundLevel::ObjLineStyle, TKClass_SectionGroundLevel::ObjPolyCurve};
    } else if (ObjectAs<TKClass_SectionObjectInfo>(object)) {
        idents = {TKClass_SectionObjectInfo::ObjSectionObjectInfoOptions, TKClass_SectionObjectInfo::ObjObjectsFont,
                  TKClass_SectionObjectInfo::ObjFrameStyle};
    } else if (SceneObjectType() == KLOT_ELTable) {
        children = {object};
    }
    for (const quint8 ident : idents)
        children.append(object->GetObjectAs<TK_Kolvex>(ident));
    for (TK_Kolvex* child : children)
        if (child)
            TreeViewUI_AddChildClass(child);
    if (SceneObjectsType() == ssot_user && SectionSceneObjects)
        TreeViewUI_AddChildClass(SectionSceneObjects.get());
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionScenes

void TKClass_SectionScenes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SectionScene>());
}

void TKClass_SectionScenes::InitHelpClassID()
{
    FHelpClassID = TK_SectionScene_impl::kHelpScenes;
}

TKClass_SectionScene* TKClass_SectionScenes::Scene(qsizetype Index) const
{
    return ObjectAs<TKClass_SectionScene>(CollectionItemClass(Index));
}

TKClass_SectionScene* TKClass_SectionScenes::FindSceneByID(quint8 ID) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SectionScene* scene = Scene(i); scene && scene->ID() == ID)
            return scene;
    return nullptr;
}

qint32 TKClass_SectionScenes::GetFreeSceneID() const
{
    for (qint32 id = 1; id <= MaxSceneID; ++id)
        if (!FindSceneByID(quint8(id)))
            return id;
    return -1;
}

TKClass_SectionScene* TKClass_SectionScenes::AddScene(const QString& Name, quint8 Type)
{
    if (Count() >= MaxSceneID || GetFreeSceneID() < 0) {
        ReportSectionScenesFull();
        return nullptr;
    }
    auto* scene = ObjectAs<TKClass_SectionScene>(AddClassToCollection(ClassOf<TKClass_SectionScene>()));
    if (!scene)
        return nullptr;
    scene->SetSceneName(Name);
    scene->PrepareScene(Type);
    if (TK_Kolvex* object = scene->GetSceneObject())
        object->SortID = 1;
    return scene;
}

void TKClass_SectionScenes::CheckDefaultScenes()
{
    using namespace TK_SectionScene_impl;
    if (Count() > 0)
        return;
    AddScene(MessageText(kMsgBoreholeLog), KLOT_EDinCol);
    if (TKClass_SectionScene* name = AddScene(MessageText(kMsgBoreholeName), KLOT_ESCText))
        name->SetOffsetY(-50);
    const struct {
        quint16 Side;
        qint16 OffsetX;
        TDepthScaleTickOrientation Ticks;
        TSectionSceneObjectsType Objects;
    } scales[] = {{kMsgLeft, -400, dsto_left, ssot_left}, {kMsgRight, 200, dsto_right, ssot_right}};
    for (const auto& side : scales) {
        TKClass_SectionScene* scene =
            AddScene(MessageText(kMsgDepthScale) + QLatin1Char(' ') + MessageText(side.Side), KLOT_EMSkala);
        if (!scene)
            continue;
        scene->SetOffsetX(side.OffsetX);
        scene->SetSceneObjectsType(side.Objects);
        if (auto* scale = ObjectAs<TKClass_DepthScale>(scene->GetSceneObject())) {
            scale->Text()->SetTickOrientation(side.Ticks);
            scale->Axis()->SetCrossSectionHeight(true);
            scale->Axis()->SetUserRange(true);
        }
    }
}

void TKClass_SectionScenes::CheckDefaultScenesView3D()
{
    using namespace TK_SectionScene_impl;
    FreeAll();
    AddScene(MessageText(kMsgBoreholeLog), KLOT_EDinCol);
    AddScene(MessageText(kMsgBoreholeName), KLOT_ESCText);
}

bool TKClass_SectionScenes::RequiresObjectLink() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TKClass_SectionScene* scene = Scene(i); scene && scene->RequiresObjectLink())
            return true;
    return false;
}

void TKClass_SectionScenes::ResetFrameInfoHandler()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SectionScene* scene = Scene(i))
            scene->FrameInfoHandler = nullptr;
}

void TKClass_SectionScenes::CONV3TO5(const TKLO_SScenen& Old)
{
    using namespace TK_SectionScene_impl;
    FreeAll();
    for (qsizetype i = 0; i < Old.SceneCount(); ++i) {
        const TKLO_SScene* old = Old.Scene(i);
        const quint8 type = old ? ConvertedType(quint8(old->ScType)) : 0;
        if (type == 0)
            continue;
        TKClass_SectionScene* scene = AddScene(old->ScName, type);
        if (!scene)
            break;
        scene->SetUserWide(old->UsrWide);
        scene->SetOffsetX(old->OffX);
        scene->SetOffsetY(old->OffY);
        TK_Kolvex* object = scene->GetSceneObject();
        if (auto* log = ObjectAs<TKClass_Log>(object))
            log->CONV3TO5(old->DinColP);
        else if (auto* well = ObjectAs<TKClass_Well>(object))
            well->CONV3TO5(old->AusbauP);
        else if (auto* scale = ObjectAs<TKClass_DepthScale>(object))
            scale->CONV3TO5(old->MSkalaP);
        else if (auto* water = ObjectAs<TKClass_GWater>(object))
            water->CONV3TO5(old->GrundwP);
        else if (auto* samples = ObjectAs<TKClass_Samples>(object))
            samples->CONV3TO5(old->ProbenP);
        else if (auto* text = ObjectAs<TKClass_TextOut>(object))
            text->CONV3TO5(old->VTextP);
        else if (auto* sequence = ObjectAs<TKClass_DataSeq>(object))
            sequence->CONV3TO5(old->SondiP);
        else if (auto* symbolLog = ObjectAs<TKClass_SymbolLog>(object))
            symbolLog->CONV3TO5(old->SonderP);
    }
}

void TKClass_SectionScenes::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_SectionScenes;
    identifier = STMIdf_SectionScenes;
}

void TKClass_SectionScenes::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // The old scene list is read while scene files load (the version substitution of its
        // scenes); the routine checks the header before anything changes and leaves the text
        // mode as it found it on every path.
        const TSceneFileLoadingGuard sceneFile;
        LoadOldOrClassStream(
            memory, osf_SectionScenes, ClassOf<TKLO_SScenen>(), 0,
            [this](TSObject& root) { CONV3TO5(static_cast<const TKLO_SScenen&>(root)); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}

QString TKClass_SectionScenes::UserClassName() const
{
    return MessageText(TK_SectionScene_impl::kMsgScenarios);
}

void TKClass_SectionScenes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    using namespace TK_SectionScene_impl;
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_addnewclassinstance) | tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Duplicate | tcfbtn_Delete
                                    | tcfbtn_Up | tcfbtn_Down;
    options.CollectionClass = ClassOf<TKClass_SectionScene>();
    options.PropsMsg = kCodeScenes;
    options.HintRes = kMsgDoubleClickHint;
    options.MinItemCount = 0;
}

void TKClass_SectionScenes::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

QString TKClass_SectionScenes::ListViewUI_SelectNewClass(TColl* newClasses)
{
    using namespace TK_SectionScene_impl;
    if (newClasses) {
        for (const TKSectionSceneType& row : SectionSceneTypes) {
            if (!TemplateClass(row))
                continue;
            TKOwned<TKClass_SectionScene> scene = TK_Kolvex::CreateRoot<TKClass_SectionScene>();
            scene->SetSceneName(MessageText(row.NameMessage));
            scene->PrepareScene(row.Type);
            if (TK_Kolvex* object = scene->GetSceneObject())
                object->SortID = 1;
            newClasses->Insert(scene.release());
        }
    }
    return MessageText(kMsgNew);
}

bool TKClass_SectionScenes::BeforeUserAddCollectionItem()
{
    if (GetFreeSceneID() < 0) {
        ReportSectionScenesFull();
        return false;
    }
    return TK_Kolvex::BeforeUserAddCollectionItem();
}

bool TKClass_SectionScenes::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    auto* scene = ObjectAs<TKClass_SectionScene>(item);
    if (TKClass_Section* section = TK_SectionScene_impl::SectionOf(this); section && scene)
        section->BeforeDeleteScene(*scene);
    return true;
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionSceneObjects

QString TKClass_SectionSceneObjects::UserClassName() const
{
    return MessageText(TK_SectionScene_impl::kMsgObjectsToDisplay);
}

void TKClass_SectionSceneObjects::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_SectionSceneObjects::InitHelpClassID()
{
    FHelpClassID = TK_SectionScene_impl::kHelpSceneObjects;
}
