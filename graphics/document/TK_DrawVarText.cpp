// STORED FORMAT: the variable text and the page-number start setting. A change needs a
// round-trip test.
#include "graphics/document/TK_DrawVarText.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexWellScaleInfo.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/document/TK_View3DRenderer.h"
#include "graphics/primitives/KolvexRTF.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/K3_TC.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace TK_DrawVarText_impl {
namespace {

constexpr quint16 kMsgVariableText = 1155;
constexpr quint16 kMsgNoValuesWithoutObject = 2715;
constexpr quint16 kMsgPagePrintNumber = 3615;
constexpr quint16 kMsgObjectManagerQuery = 5884;
constexpr qint32 kHelpElement = 2260;
constexpr qint32 kHelpPlacement = 2261;
constexpr qint32 kHelpTextOut = 2263;
constexpr qint32 kHelpObjectLink = 2265;
constexpr qint32 kHelpTextParams = 2267;
constexpr qint32 kHelpFont = 2268;
constexpr qint32 kHelpPrintPageStartNumber = 3666;
constexpr qint32 kImageQuery = 90;
constexpr qint32 kMinElementWidth = 300;
constexpr quint16 kChangeCalcDraw = 202;
constexpr quint16 kChangeCalcDrawPict = 203;

// Calculated values filled here.
constexpr qint32 kVarGroupScale = 3;
constexpr qint32 kVarWellScale = 4;
constexpr qint32 kVarWellBoreHolePercent = 5;
constexpr qint32 kVarWellBlockFactor = 6;
constexpr qint32 kVarRangeFrom = 9;
constexpr qint32 kVarRangeTo = 10;
constexpr qint32 kVarFirstPipeLength = 24;
constexpr qint32 kVarPublishedDays = 67;
constexpr qint32 kVarPublishedTime = 68;
constexpr qint32 kLocVarsList = 41;
constexpr qint32 kLocVarsListGroup = 40;
// The values that change from drawing to drawing: pages, date, time, file, graphic, section and
// site-plan values.
constexpr std::array<qint32, 13> kVolatileValues = {7, 8, 11, 12, 13, 14, 33, 39, 40, 41, 71, 72, 73};

const QString& SourceQueryName()
{
    static const QString name = QString::fromLatin1(TKClass_GraphicGroup::SourceQueryDataSourceName);
    return name;
}

const QString& FrameQueryPrefix()
{
    static const QString prefix = QStringLiteral("-> ");
    return prefix;
}

const QString& LabelField()
{
    return View3DLabelTextField();
}

} // namespace
} // namespace TK_DrawVarText_impl

// ---------------------------------------------------------------------------------------------
// Helpers over the template text

bool VarTextIsSingleVar(const QString& Text)
{
    return Text.count(u'$') == 2 && Text.startsWith(u'$') && Text.endsWith(u'$');
}

bool VarTextNeedsRecalculation(const TKClass_ObjectTypeVars* Variables, const QString& Text)
{
    using namespace TK_DrawVarText_impl;
    if (!Variables)
        return false;
    const QString upperText = Text.toUpper();
    for (qsizetype i = 0; i < Variables->Count(); ++i) {
        const TKClass_ObjectTypeVar* variable = Variables->ObjectTypeVar(i);
        if (!variable || variable->VarType() != TKClass_ObjectTypeVar::TypeRuntimeValue)
            continue;
        const qint32 value = variable->ValueAsInteger();
        if (std::find(kVolatileValues.begin(), kVolatileValues.end(), value) == kVolatileValues.end())
            continue;
        if (upperText.contains(u'%' + variable->Descriptor().toUpper()))
            return true;
    }
    return false;
}

qint32 GetSetPrnActPage(QString& Text, qint32 Number, bool Reading)
{
    const QString upperText = Text.toUpper();
    QString key;
    for (const QString& candidate : {QStringLiteral("%PRNBLATT"), QStringLiteral("%PRNPAGE")}) {
        if (upperText.contains(candidate)) {
            key = candidate;
            break;
        }
    }
    if (key.isEmpty())
        return 1;
    const qsizetype macroStart = upperText.indexOf(u'$' + key);
    if (macroStart < 0)
        return 1;
    const qsizetype closing = Text.indexOf(u'$', macroStart + 1);
    if (closing < 0)
        return 1;
    // Only inside the macro: an "@" in front of it belongs to other text.
    const qsizetype marker = Text.lastIndexOf(u'@', closing);
    const bool hasMarker = marker > macroStart;
    if (Reading) {
        if (!hasMarker)
            return 1;
        bool ok = false;
        const qint32 value = Text.mid(marker + 1, closing - marker - 1).toInt(&ok);
        return ok ? value : 1;
    }
    const QString digits = QString::number(Number);
    if (hasMarker)
        Text.replace(marker + 1, closing - marker - 1, digits);
    else
        Text.insert(closing, u'@' + digits);
    return Number;
}

// ---------------------------------------------------------------------------------------------
// TKClass_DrawVarText: schema and presentation

void TKClass_DrawVarText::InitProperties()
{
    TKClass_DrawText::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicObjectLink>(), ObjGraphicObjectLink);
    InitKolvexClass(ClassOf<TKClass_KLConditionLinks>(), ObjConditionLinks);
}

void TKClass_DrawVarText::InitRuntimeFields()
{
    TKClass_DrawText::InitRuntimeFields();
    KLLinkParams.reset();
    ConditionFontColor = 0;
    View3DRenderer.reset();
}

void TKClass_DrawVarText::FreeRuntimeFields()
{
    KLLinkParams.reset();
    if (View3DRenderer)
        View3DRenderer->RemoveShapesFromLayer();
    View3DRenderer.reset();
    TKClass_DrawText::FreeRuntimeFields();
}

void TKClass_DrawVarText::InitHelpClassID()
{
    using namespace TK_DrawVarText_impl;
    FHelpClassID = kHelpElement;
    SetSubObjectHelpClassID(Basic(), kHelpPlacement);
    SetSubObjectHelpClassID(TextO(), kHelpTextOut);
    SetSubObjectHelpClassID(GraphicObjectLink(), kHelpObjectLink);
    SetSubObjectHelpClassID(TextParams(), kHelpTextParams);
    SetSubObjectHelpClassID(Font(), kHelpFont);
}

void TKClass_DrawVarText::AfterInitProperties()
{
    TKClass_DrawText::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_ESCText);
}

TKClass_GraphicObjectLink* TKClass_DrawVarText::GraphicObjectLink() const
{
    return GetObjectAs<TKClass_GraphicObjectLink>(ObjGraphicObjectLink);
}

TKClass_KLConditionLinks* TKClass_DrawVarText::ConditionLinks() const
{
    return GetObjectAs<TKClass_KLConditionLinks>(ObjConditionLinks);
}

QString TKClass_DrawVarText::UserClassName() const
{
    return GetResMessage(TK_DrawVarText_impl::kMsgVariableText);
}

QString TKClass_DrawVarText::GetObjName()
{
    return GetResMessage(TK_DrawVarText_impl::kMsgVariableText);
}

void TKClass_DrawVarText::ExecutePasteFromClipboard(TK_Kolvex* ClipClass, TClipInsertOption InsertOption)
{
    const auto* source = ObjectAs<TKClass_DrawVarText>(ClipClass);
    if (InsertOption != tclpo_PasteClass || !source) {
        TKClass_GraphicElementar::ExecutePasteFromClipboard(ClipClass, InsertOption);
        return;
    }
    const auto copy = [](TK_Kolvex* target, const TK_Kolvex* from) {
        if (target && from)
            target->AssignClass(from);
    };
    copy(TextO(), source->TextO());
    copy(TextRenderOptions(), source->TextRenderOptions());
    copy(GraphicObjectLink(), source->GraphicObjectLink());
    copy(ConditionLinks(), source->ConditionLinks());
}

void TKClass_DrawVarText::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Basic());
    TKClass_TextOut* textOut = TextO();
    if (!textOut)
        return;
    TreeViewUI_AddChildNode(textOut);
    textOut->TreeViewUI_AddChildClass(GraphicObjectLink());
    textOut->TreeViewUI_CreateChildNodes();
    if (PortalEnabled()) {
        textOut->TreeViewUI_AddChildClass(ConditionLinks());
        textOut->TreeViewUI_AddChildClass(TextRenderOptions());
    }
}

QString TKClass_DrawVarText::TabList_GetInfoHint(qint32) const
{
    return GetResMessage(TK_DrawVarText_impl::kMsgNoValuesWithoutObject);
}

void TKClass_DrawVarText::TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List)
{
    using namespace TK_DrawVarText_impl;
    if (ObjectAs<TKClass_GraphicObjectLink>(PropKolvex)) {
        TabList_AddListItem(List, GetResMessage(kMsgObjectManagerQuery) + QStringLiteral(" [") + SourceQueryName() + u']',
                            kImageQuery);
        INFO_AddFrameQueryDataSources(List);
        return;
    }
    if (ObjectAs<TKClass_KLQLSetting>(PropKolvex)) {
        PORTAL_AddLayoutQVCNames(PropKolvex, List);
        return;
    }
    TKClass_DrawText::TabList_AddListItems(PropKolvex, PropID, List);
}

bool TKClass_DrawVarText::BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                                             QString& InfoHint)
{
    using namespace TK_DrawVarText_impl;
    InfoHint = GetResMessage(kMsgNoValuesWithoutObject);
    TKClass_LoadedKolvexObject* current = nullptr;
    const TKClass_GraphicObjectLink* link = GraphicObjectLink();
    if (INFO_IsPartOfMFrame() && link)
        current = GetLoadedMFrameObject(qint32(link->MFrameObjIndex()) - 1);
    if (!current)
        current = INFO_GetElementOrDataBaseSV();
    if (!current || !Tree)
        return true;
    const QString queryName = link ? link->QueryName() : QString();
    if (ObjectAs<TKClass_TextParams>(PropKolvex)) {
        if (const TKClass_ObjectTypeDefinitions* definitions = current->ObjectTypeDefinitions()) {
            const QString objectType = current->ObjectDescriptor();
            definitions->BuildParameters(Tree, nullptr, QString(), lbtvo_addallheadtables, -1, -1, QString(),
                                         objectType);
            definitions->BuildParameters(Tree, nullptr, QString(), lbtvo_locvars, -1,
                                         TKClass_ObjectTypeVar::TypeRuntimeValue, QString(), objectType);
        }
        AddDataSourceQueryParams(queryName, *Tree);
        return true;
    }
    PORTAL_BuildLinkParameters(current, queryName, *Tree, PropID, PropKolvex);
    return true;
}

bool TKClass_DrawVarText::GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth)
{
    Width = UserWidth == -1 ? TK_DrawVarText_impl::kMinElementWidth : UserWidth;
    TopDepth = 0;
    BottomDepth = 0;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The output text

TKClass_DrawVarText::TFrameFacts TKClass_DrawVarText::GatherFrameFacts()
{
    TFrameFacts facts;
    const TKClass_GraphicObjectLink* link = GraphicObjectLink();
    const qint32 index = link ? qint32(link->MFrameObjIndex()) : 1;
    if (INFO_IsPartOfMFrame()) {
        facts.Object = GetLoadedMFrameObject(index - 1, facts.INVID, facts.ObjectType, facts.ObjectID);
        if (!facts.Object && index == 1)
            facts.Object = INFO_GetDataBaseSV();
        return facts;
    }
    facts.Object = INFO_GetElementOrDataBaseSV();
    for (TK_Kolvex* parent = ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (auto* frame = ObjectAs<TKClass_SObjectFrame>(parent)) {
            frame->SFrameGetFrameInfo(facts.ObjectType, facts.ObjectID);
            if (const TKClass_SObjectFrameParams* params = frame->FrameParams())
                facts.INVID = params->INVID();
            break;
        }
    }
    return facts;
}

void TKClass_DrawVarText::AddCalculatedVariables(TLTO_CalculatedLocTypeVars& Variables)
{
    using namespace TK_DrawVarText_impl;
    if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup()) {
        if (const TKClass_ScaleParams* scale = GetGroupScaleProperties()) {
            Variables.Add(kVarGroupScale, QStringLiteral("1:") + QString::number(scale->Scale()));
            Variables.Add(kVarRangeFrom, FloatToStrFixedDot(scale->RangeFrom(), 2));
            Variables.Add(kVarRangeTo, FloatToStrFixedDot(scale->AutoRange() ? group->MaxTeufe : scale->RangeTo(), 2));
        }
        const TKClass_GraphicObjects* children = group->GroupObjects();
        for (qsizetype i = 0; children && i < children->Count(); ++i) {
            const TKClass_GraphicElementar* child = children->Element(i);
            if (!child || ElementKindOf(*child) != KLOT_EAusbau)
                continue;
            if (const auto* well = dynamic_cast<const IKolvexWellScaleInfo*>(child)) {
                const TKL_WellScaleInfo info = well->GetWellScaleInfo();
                Variables.Add(kVarWellScale, QStringLiteral("1:") + QString::number(info.Scale));
                Variables.Add(kVarWellBoreHolePercent, QString::number(info.BoreHolePercent));
                Variables.Add(kVarWellBlockFactor, FloatToStrFixedLocal(info.BoreHolePercent / 100.0 + 1.0, 2));
                if (info.HasPipePictures) {
                    for (qsizetype p = 0; p < qsizetype(info.PipeLengths.size()); ++p)
                        Variables.Add(kVarFirstPipeLength + qint32(p), FloatToStrFixedDot(info.PipeLengths[p], 2));
                }
            }
            break;
        }
    }
    LOCVARS_AddInfo(kLocVarsList, Variables);
    const qint32 objectCount = LOCVARS_AddInfo(kLocVarsListGroup, Variables);
    // The "Published" stamp of the database definition: its whole days and its time of day.
    if (const TPJO_Database* database = INFO_GetDatabase()) {
        const double stamp = database->ChartWeaveTimeStamp();
        const double days = std::trunc(stamp);
        Variables.Add(kVarPublishedDays, QString::number(qint64(days)));
        Variables.Add(kVarPublishedTime, FloatToStrLocal(stamp - days));
    }
    CALCVARS_AddGraphicInfo(Variables, objectCount);
}

void TKClass_DrawVarText::SetEmptyPlaceholder()
{
    OutPutText = QStringLiteral("?");
    OutScreenOnly = true;
}

QString TKClass_DrawVarText::FillFromQuery(const TFrameFacts& Facts, const QString& Text)
{
    const TKClass_TextParams* params = TextParams();
    const TKClass_GraphicObjectLink* link = GraphicObjectLink();
    TPJO_Database* database = INFO_GetDatabase();
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    if (!Text.contains(u'$') || !database || !group || !link)
        return Text;
    TKClass_KQSingleQuery* query = GetSourceQueryFromGroup(link->QueryName());
    if (!query)
        return Text;
    QString result = Text;
    try {
        TKClass_Table* table = group->GetGroupSourceQueryResult(*query, *database, Facts.ObjectType, Facts.ObjectID);
        if (!table)
            return Text;
        const TKClass_KolvexObject* object = Facts.Object->LoadedObject();
        if (TKClass_MesdataInvidList* measurements = GetMessDataFromGroup())
            measurements->MakeGrfText(INFO_GetINV(), object, result, params->AsRTF(), Facts.INVID, table);
        TSVO_TransOpts options = to_UseChar13;
        if (params->AsRTF())
            options |= to_AsRTF;
        if (params->IgnoreUnknownFields())
            options |= to_IgnoreUnknownFields;
        TKOwned<TKClass_Record> emptyRecord;
        const TKClass_Record* record = table->GetRecordCount() > 0 ? table->GetRecord(0) : nullptr;
        if (!record) {
            emptyRecord = table->CreateObjectRecord(false, 0);
            record = emptyRecord.get();
        }
        result = object->TRANSLATE_RecordData(result, record, table->GetTableStructure(), options, params->Translation());
    } catch (const std::exception& error) {
        AddGraphException(error);
    }
    return result;
}

bool TKClass_DrawVarText::FillFromObject(const TFrameFacts& Facts, const QString& WorkText)
{
    using namespace TK_DrawVarText_impl;
    const TKClass_TextParams* params = TextParams();
    const TKClass_KolvexObject* object = Facts.Object->LoadedObject();
    TLTO_CalculatedLocTypeVars variables;
    AddCalculatedVariables(variables);
    const TKClass_KolvexObject::TTranslateValueList values = variables.ValueList();
    const quint16 language = params->Translation();
    TSVO_TransOpts options = to_WithOutCalc | to_WithOutOr;
    if (params->IgnoreDBBackSlash())
        options |= to_DBFieldChar182;
    if (params->ReplaceDBBackSlash())
        options |= to_DBFieldCharSpace;
    if (params->AsRTF())
        options |= to_AsRTF;
    quint32 special = 0;
    QString text = object->TRANSLATE_GeneralDataExtended(WorkText, &values, special, Facts.INVID, options, language);
    // Special value 0 (a folder path) keeps its backslashes.
    const bool multiLine = (special & 1) == 0;
    if (text.trimmed().isEmpty()) {
        SetEmptyPlaceholder();
        return multiLine;
    }
    const TKClass_GraphicObjectLink* link = GraphicObjectLink();
    TKClass_MesdataInvidList* measurements = GetMessDataFromGroup();
    if (measurements && link && link->QueryName().compare(SourceQueryName(), Qt::CaseInsensitive) == 0)
        measurements->MakeGrfText(INFO_GetINV(), object, text, params->AsRTF(), Facts.INVID, nullptr);
    text = FillFromQuery(Facts, text);
    if (text.isEmpty()) {
        SetEmptyPlaceholder();
        return multiLine;
    }
    TSVO_TransOpts second = options & ~TSVO_TransOpts(to_WithOutCalc | to_WithOutOr);
    if (params->IgnoreUnknownFields())
        second |= to_IgnoreUnknownFields;
    OutPutText = object->TRANSLATE_GeneralDataExtended(text, &values, special, Facts.INVID, second, language);
    if (OutPutText.trimmed().isEmpty())
        SetEmptyPlaceholder();
    return multiLine;
}

void TKClass_DrawVarText::GetOutPutText(bool ForDrawToDevice)
{
    const TKClass_TextParams* params = TextParams();
    if (!params)
        return;
    const TFrameFacts facts = GatherFrameFacts();
    const TKClass_KolvexObject* object = facts.Object ? facts.Object->LoadedObject() : nullptr;
    if (ForDrawToDevice && !OutPutText.isEmpty()) {
        const TKClass_ObjectType* type = object ? object->GetObjectType() : nullptr;
        if (!VarTextNeedsRecalculation(type ? type->GetObjectTypeVars() : nullptr, params->Text()))
            return;
    }
    OutScreenOnly = false;
    bool multiLine = true;
    ConditionFontColor = TKClass_DrawText::GetConditionFontColor();
    if (object) {
        QString workText;
        if (!QView_ParseQVSelectors(params->Text(), params->AsRTF(), workText))
            workText = params->Text();
        multiLine = FillFromObject(facts, workText);
    } else if (params->Text().isEmpty()) {
        SetEmptyPlaceholder();
    } else if (INFO_IsPartOfMFrame() && INFO_GetElementOrDataBaseSV()) {
        // The frame has objects, but none at this index.
        SetEmptyPlaceholder();
    } else {
        OutPutText = params->Text();
        OutScreenOnly = IsSingleVar();
    }
    const TKClass_GraphicObjectLink* link = GraphicObjectLink();
    PORTAL_CalculateLink(link ? link->QueryName() : QString(), link ? qint32(link->MFrameObjIndex()) : 1,
                         ConditionFontColor, KLLinkParams, OutPutText, ConditionLinks());
    FinalFormatOutPutText(multiLine);
}

void TKClass_DrawVarText::FinalFormatOutPutText(bool AllowMultiLine)
{
    const TKClass_TextParams* params = TextParams();
    if (params && params->AsRTF()) {
        TKolvexRTF rtf;
        rtf.SetRTFString(OutPutText);
        if (rtf.PlainText().trimmed().isEmpty())
            rtf.SetPlainText(QStringLiteral("?"));
        rtf.ReplaceAll(QStringLiteral("\\"), QStringLiteral("\r\n"));
        rtf.ReplaceAll(QStringLiteral("\u00B6"), QStringLiteral("\\"));
        OutPutText = rtf.RTFString();
        return;
    }
    if (AllowMultiLine)
        OutPutText.replace(u'\\', u'\r');
    OutPutText.replace(u'\u00B6', u'\\');
}

bool TKClass_DrawVarText::IsSingleVar() const
{
    const TKClass_TextParams* params = TextParams();
    return params && VarTextIsSingleVar(params->Text());
}

void TKClass_DrawVarText::GetSetPrnActPage(qint32& Number, bool Reading)
{
    TKClass_TextParams* params = TextParams();
    if (!params)
        return;
    QString text = params->Text();
    const qint32 result = ::GetSetPrnActPage(text, Number, Reading);
    if (Reading)
        Number = result;
    else if (text != params->Text())
        params->SetText(text);
}

qint32 TKClass_DrawVarText::GetConditionFontColor()
{
    return KLLinkParams ? ConditionFontColor : TKClass_DrawText::GetConditionFontColor();
}

// ---------------------------------------------------------------------------------------------
// Quick view and portal

TKClass_GraphicElementar* TKClass_DrawVarText::QView_IAmQVClassHandler(TK_Kolvex* QVSetting)
{
    if (ObjectAs<TKClass_QVC_PrintPageStartNumber>(QVSetting)) {
        const TKClass_TextParams* params = TextParams();
        const QString text = params ? params->Text().toUpper() : QString();
        return text.contains(QStringLiteral("%PRNBLATT")) || text.contains(QStringLiteral("%PRNPAGE")) ? this : nullptr;
    }
    return TKClass_DrawText::QView_IAmQVClassHandler(QVSetting);
}

bool TKClass_DrawVarText::QView_PrepareConfigClass(TK_Kolvex* QVSetting)
{
    if (auto* setting = ObjectAs<TKClass_QVC_PrintPageStartNumber>(QVSetting)) {
        if (!QView_IAmQVClassHandler(QVSetting))
            return false;
        qint32 number = 1;
        GetSetPrnActPage(number, true);
        setting->SetStartNumber(quint16(std::clamp<qint32>(number, 0, 0xFFFF)));
        return true;
    }
    return TKClass_DrawText::QView_PrepareConfigClass(QVSetting);
}

void TKClass_DrawVarText::QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode)
{
    if (const auto* setting = ObjectAs<TKClass_QVC_PrintPageStartNumber>(QVSetting)) {
        if (!QView_IAmQVClassHandler(QVSetting))
            return;
        qint32 number = setting->StartNumber();
        GetSetPrnActPage(number, false);
        CalcDrawDC();
        return;
    }
    TKClass_DrawText::QView_DoPropChange(QVSetting, ChangeCode);
}

bool TKClass_DrawVarText::QView_SelectorParamChange(const QString&, const QString&)
{
    return HasSelectorContent;
}

void TKClass_DrawVarText::PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap)
{
    const TKClass_TextParams* params = TextParams();
    PORTAL_BasicLinkMap(ConditionLinks(), params ? params->Text() : QString(), ConditionFontColor, KLLinkParams,
                        LinkMap, World);
}

void TKClass_DrawVarText::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                     TStringList* List)
{
    using namespace TK_DrawVarText_impl;
    TKClass_GraphicObjectLink* link = GraphicObjectLink();
    if (!link || !link->QueryName().startsWith(FrameQueryPrefix()))
        return;
    if (!OldName.isEmpty() && link->QueryName() == FrameQueryPrefix() + OldName)
        link->SetQueryName(FrameQueryPrefix() + NewName);
    if (List)
        List->Add(link->QueryName());
}

// ---------------------------------------------------------------------------------------------
// The 3-D label

void TKClass_DrawVarText::VIEW3D_InitRenderer(IKolvexVectorLayer3D* LayerVector)
{
    VIEW3D_ClearRenderer();
    View3DRenderer = TK_Kolvex::CreateRoot<TKClass_View3DRenderer>();
    View3DRenderer->GIS_LayerVector = LayerVector;
}

TKClass_View3DRenderer* TKClass_DrawVarText::VIEW3D_GetRenderer()
{
    return View3DRenderer.get();
}

quint32 TKClass_DrawVarText::LabelShape() const
{
    const TKClass_IDList* shapes = View3DRenderer ? View3DRenderer->Shapes() : nullptr;
    return shapes && shapes->Count() > 0 ? shapes->GetID(0) : 0;
}

void TKClass_DrawVarText::WriteLabelText()
{
    IKolvexVectorLayer3D* layer = View3DRenderer->GIS_LayerVector;
    const quint32 shape = LabelShape();
    layer->LockShape(shape);
    const auto unlock = qScopeGuard([&] { layer->UnlockShape(shape); });
    layer->SetFieldValue(shape, TK_DrawVarText_impl::LabelField(), OutPutText);
}

void TKClass_DrawVarText::SetParams()
{
    TKClass_DrawText::SetParams();
    IKolvexVectorLayer3D* layer = View3DRenderer ? View3DRenderer->GIS_LayerVector : nullptr;
    const TKClass_LoadedKolvexObject* loaded = layer ? GetLoadedFrameObject() : nullptr;
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object || LabelShape() != 0)
        return;
    const quint32 shape = layer->CreatePointShape3D();
    // Noted at once, so that clearing the renderer removes a shape left half built.
    View3DRenderer->AddShape(shape);
    {
        layer->LockShape(shape);
        const auto unlock = qScopeGuard([&] { layer->UnlockShape(shape); });
        layer->AddPart(shape);
        layer->AddPoint3D(shape, {object->GENDATA_GetX(), object->GENDATA_GetY(), object->GENDATA_GetElevation() + 1.0});
    }
    GetOutPutText(true);
    WriteLabelText();
}

void TKClass_DrawVarText::VIEW3D_HandlePropertyChange(quint16 ChangeCode)
{
    using namespace TK_DrawVarText_impl;
    if (ChangeCode != kChangeCalcDraw && ChangeCode != kChangeCalcDrawPict)
        return;
    const quint32 shape = LabelShape();
    if (shape == 0 || !View3DRenderer->GIS_LayerVector || !View3DRenderer->GIS_LayerVector->HasShape(shape))
        return;
    OutPutText.clear();
    GetOutPutText(true);
    WriteLabelText();
}

// ---------------------------------------------------------------------------------------------
// TKClass_QVC_PrintPageStartNumber

void TKClass_QVC_PrintPageStartNumber::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropStartNumber))
        SetStartNumber(1);
}

void TKClass_QVC_PrintPageStartNumber::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
}

void TKClass_QVC_PrintPageStartNumber::InitHelpClassID()
{
    FHelpClassID = TK_DrawVarText_impl::kHelpPrintPageStartNumber;
}

QString TKClass_QVC_PrintPageStartNumber::UserClassName() const
{
    return GetResMessage(TK_DrawVarText_impl::kMsgPagePrintNumber);
}
