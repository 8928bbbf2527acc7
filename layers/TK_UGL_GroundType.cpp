// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_GroundType.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/UGL_Model.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TK_UGL_GroundType_impl {
namespace {

// Ties one ground type of a layer or sub-layer to its configured type and keeps, validates, names
// and exports its properties. Only the id and the property values are held here; names, links and
// table structure are looked up through the enclosing layer data and its standard. For macros and
// editing, the properties are copied into a record laid out by the configured structure and can be
// read back from it. The display name is cached in RuntimeClassNameDescription, which
// TreeViewUI_RefreshNodeName empties. A change of type goes through CheckLooseProperties, to learn
// what would be lost, and PrepareNeededProperties, to adapt the list.
constexpr quint16 kMsgChooseGroundType = 5865;
constexpr quint16 kMsgPropertyRequired = 5878;

} // namespace
} // namespace TK_UGL_GroundType_impl

using namespace TK_UGL_GroundType_impl;

void TKClass_UGL_GroundType::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropGroundTypeId);
    InitKolvexClass(ClassOf<TKClass_UGL_Properties>(), ObjProperties);
}

void TKClass_UGL_GroundType::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    RuntimeClassNameDescription.clear();
}

TKClass_UGL_Properties* TKClass_UGL_GroundType::GetUGL_Properties() const
{
    return GetObjectAs<TKClass_UGL_Properties>(ObjProperties);
}

// The path from the enclosing layer data to its standard is walked on each call and no pointer is
// kept here, so callers must expect null whenever a link of that path is absent.
TKClass_UGL_Conf_GroundTypes* TKClass_UGL_GroundType::UGL_Conf_GroundTypes() const
{
    const TKClass_UGL_LayerData* layerData = UGL_Enclosing<TKClass_UGL_LayerData>(this);
    const TKClass_UGL_Conf_Standard* standard = layerData ? layerData->UGL_Conf_Standard() : nullptr;
    return standard ? standard->GetUGL_Conf_GroundTypes() : nullptr;
}

namespace TK_UGL_GroundType_impl {
namespace {

// A null list or an unknown id gives null; if an id occurs twice, the first entry wins.
TKClass_UGL_Conf_GroundType* findConfGroundType(const TKClass_UGL_Conf_GroundTypes* GroundTypes, quint16 Id)
{
    for (qsizetype i = 0; GroundTypes && i < GroundTypes->Count(); ++i) {
        if (TKClass_UGL_Conf_GroundType* type = GroundTypes->GroundType(i); type && type->GUID() == Id)
            return type;
    }
    return nullptr;
}

// Leaves the list untouched for a null type, so an unknown ground type looks like one without any
// linked properties.
void linkIds(const TKClass_UGL_Conf_GroundType* Type, TStringList* List)
{
    if (Type && List)
        Type->GetUGL_Conf_PropertyLinks()->GetGUIDList(*List);
}

} // namespace
} // namespace TK_UGL_GroundType_impl

TKClass_UGL_Conf_GroundType* TKClass_UGL_GroundType::UGL_Conf_GroundType() const
{
    return findConfGroundType(UGL_Conf_GroundTypes(), GroundTypeId());
}

// The id lists are optional and hold the linked property ids as texts. The stored id is not
// changed: the current type comes from GroundTypeId, the new one from the argument.
void TKClass_UGL_GroundType::GetActAndNewConfGroundType(quint16 NewGroundTypeGUID,
                                                        TKClass_UGL_Conf_GroundType*& ActConfGroundType,
                                                        TKClass_UGL_Conf_GroundType*& NewConfGroundType,
                                                        TStringList* ActGUIDList, TStringList* NewGUIDList) const
{
    const TKClass_UGL_Conf_GroundTypes* types = UGL_Conf_GroundTypes();
    ActConfGroundType = findConfGroundType(types, GroundTypeId());
    NewConfGroundType = findConfGroundType(types, NewGroundTypeGUID);
    linkIds(ActConfGroundType, ActGUIDList);
    linkIds(NewConfGroundType, NewGUIDList);
}

// A property is lost when the current type links it, the new type does not, and it has a value.
// With current links 3, 5, 8, new links 5 and a value only in 3, the result is true and LooseNames
// holds the name of 3. An unknown new type links nothing, so each filled property linked by the
// current type counts as lost.
bool TKClass_UGL_GroundType::CheckLooseProperties(quint16 NewGroundTypeGUID, QString& LooseNames) const
{
    LooseNames.clear();
    TKClass_UGL_Conf_GroundType* actual = nullptr;
    TKClass_UGL_Conf_GroundType* next = nullptr;
    TStringList actualIds;
    TStringList newIds;
    GetActAndNewConfGroundType(NewGroundTypeGUID, actual, next, &actualIds, &newIds);
    if (!actual)
        return false;
    bool loses = false;
    const TKClass_UGL_Properties* properties = GetUGL_Properties();
    for (qsizetype i = 0; i < actualIds.Count(); ++i) {
        if (newIds.IndexOf(actualIds.Strings(i)) >= 0)
            continue;
        const TKClass_UGL_Property* property = properties->FindByPropertyId(quint16(actualIds.Strings(i).toUInt()));
        if (!property || property->PropertyValue().isEmpty())
            continue;
        // Set before the name is looked up: a filled property without a configured name still
        // counts, so the result can be true while LooseNames is empty. Callers should go by the
        // return value.
        loses = true;
        const TKClass_UGL_Conf_Property* configured = property->UGL_Conf_Property();
        if (configured && !configured->Name().isEmpty())
            LooseNames += configured->Name() + u"\r\n"_s;
    }
    return loses;
}

// Adapts the property list to the links of the given type but does not store the new id; that is
// left to the caller. With properties 3, 5, 8 and links 5, 9, deleting leaves 5 and adds 9, while
// without deleting the list becomes 3, 5, 8, 9. Properties that stay keep their values.
void TKClass_UGL_GroundType::PrepareNeededProperties(quint16 NewGroundTypeGUID, bool DeleteNotNeededProperties)
{
    TKClass_UGL_Conf_GroundType* actual = nullptr;
    TKClass_UGL_Conf_GroundType* next = nullptr;
    TStringList newIds;
    GetActAndNewConfGroundType(NewGroundTypeGUID, actual, next, nullptr, &newIds);
    TKClass_UGL_Properties* properties = GetUGL_Properties();
    if (DeleteNotNeededProperties) {
        // Runs backwards because freeing an entry shifts the later ones. If the new type is
        // unknown, newIds is empty and all properties are freed.
        for (qsizetype i = properties->Count() - 1; i >= 0; --i) {
            const TKClass_UGL_Property* property = properties->Property(i);
            if (!property || newIds.IndexOf(QString::number(property->PropertyId())) < 0)
                properties->AtFree(i);
        }
        properties->SetSortIDsByOrder();
    }
    for (qsizetype i = 0; i < newIds.Count(); ++i) {
        const quint16 id = quint16(newIds.Strings(i).toUInt());
        // Skipping ids already present keeps entered values and makes a repeated call harmless.
        if (properties->FindByPropertyId(id))
            continue;
        properties->AddProperty()->SetPropertyId(id);
    }
}

TKOwned<TKClass_Record> TKClass_UGL_GroundType::CreateRuntimeStructureRecord(
    const TKClass_TableStructure& TableStructure) const
{
    TKOwned<TKClass_Record> record = TK_Kolvex::CreateRoot<TKClass_Record>();
    // The sub-layer is tested first because a ground type in a sub-layer can also have an
    // enclosing main layer, whose depths would be the wrong ones here.
    if (const TKClass_UGL_SubLayer* subLayer = UGL_Enclosing<TKClass_UGL_SubLayer>(this)) {
        record->SetValue(TableStructure.GetDepthFromFldNr(), FloatToStrFixedDot(subLayer->Top(), 2));
        record->SetValue(TableStructure.GetDepthToFldNr(), FloatToStrFixedDot(subLayer->Bottom(), 2));
    } else if (const TKClass_UGL_Layer* layer = UGL_Enclosing<TKClass_UGL_Layer>(this)) {
        record->SetValue(TableStructure.GetDepthToFldNr(), FloatToStrFixedDot(layer->Bottom(), 2));
    } else {
        // Outside a layer the record is returned without any values, never as null.
        return record;
    }
    const TKClass_FieldDefs* fields = TableStructure.FieldDefs();
    const TKClass_UGL_Properties* properties = GetUGL_Properties();
    for (qsizetype i = 0; i < properties->Count(); ++i) {
        const TKClass_UGL_Property* property = properties->Property(i);
        // Properties are matched to fields by name, not by position; one without a field in the
        // structure is left out of the record.
        const qint32 field = property ? fields->FindFieldIndex(property->StructureFieldName()) : -1;
        if (field >= 0)
            record->SetValue(field, property->PropertyValue());
    }
    return record;
}

// The counterpart of CreateRuntimeStructureRecord for the properties alone; depths in the record
// are not read back. It creates no properties, so after a change of type PrepareNeededProperties
// must run first or the values of new fields are dropped. An empty field overwrites the stored
// value with an empty text.
void TKClass_UGL_GroundType::FromRuntimeStructureRecord(const TKClass_TableStructure& TableStructure,
                                                        const TKClass_Record& ARecord)
{
    const TKClass_FieldDefs* fields = TableStructure.FieldDefs();
    const TKClass_UGL_Properties* properties = GetUGL_Properties();
    for (qsizetype i = 0; i < properties->Count(); ++i) {
        TKClass_UGL_Property* property = properties->Property(i);
        const qint32 field = property ? fields->FindFieldIndex(property->StructureFieldName()) : -1;
        if (field >= 0)
            property->SetPropertyValue(ARecord.GetValue(field));
    }
}

void TKClass_UGL_GroundType::CreateStructureAndRuntimeRecord(TKOwned<TKClass_TableStructure>& TableStructure,
                                                             TKOwned<TKClass_Record>& RuntimeRecord) const
{
    // Both results are cleared first, so a caller who passes in filled pointers does not keep a
    // structure or record of another type when none is configured.
    TableStructure.reset();
    RuntimeRecord.reset();
    const TKClass_UGL_Conf_GroundType* configured = UGL_Conf_GroundType();
    if (!configured)
        return;
    TableStructure = configured->GroundTypeTableStructureNeeded();
    if (TableStructure)
        RuntimeRecord = CreateRuntimeStructureRecord(*TableStructure);
}

// Fills the cached display name in steps: empty without a configured type, else its configured
// name, replaced by the filled macro if that yields text. Passing a record names the ground type
// from values not yet stored in the properties; that text then stays in the cache until it is
// emptied.
void TKClass_UGL_GroundType::CreateClassNameDescriptionRecord(const TKClass_Record* ARecord) const
{
    const TKClass_UGL_Conf_GroundType* configured = UGL_Conf_GroundType();
    QString text = configured ? configured->Name() : QString();
    const TKOwned<TKClass_TableStructure> structure =
        configured ? configured->GroundTypeTableStructureNeeded() : TKOwned<TKClass_TableStructure>();
    const TKClass_KolvexObject* object = UGL_Enclosing<TKClass_KolvexObject>(this);
    if (structure && object) {
        // Declared outside the inner block because ARecord points into it until the translation is
        // done.
        TKOwned<TKClass_Record> temporary;
        if (!ARecord) {
            temporary = CreateRuntimeStructureRecord(*structure);
            ARecord = temporary.get();
        }
        const QString macro = configured->ClassNameDescriptionMacro();
        IKolvexObjectLayerFunctions* functions = KolvexObjectLayerFunctions();
        const QString filled = functions ? functions->TRANSLATE_RecordData(*object, macro, *ARecord, *structure)
                                         : KolvexTranslateRecordData(*object, macro, *ARecord, *structure);
        if (!filled.isEmpty())
            text = filled;
    }
    RuntimeClassNameDescription = text;
}

void TKClass_UGL_GroundType::CheckCalcDescription()
{
    // Only the nearest owner recalculates: for a ground type in a sub-layer the main layer is not
    // asked.
    if (TKClass_UGL_SubLayer* subLayer = UGL_Enclosing<TKClass_UGL_SubLayer>(this))
        subLayer->CheckAutoCalcDescription();
    else if (TKClass_UGL_Layer* layer = UGL_Enclosing<TKClass_UGL_Layer>(this))
        layer->CheckAutoCalcDescription();
}

// For id 12 the text is "U", a tab and "12"; CheckProperties passes it on as the dictionary class.
QString TKClass_UGL_GroundType::UGLClassData() const { return u"U\t"_s + QString::number(GroundTypeId()); }

// Checks the properties in list order and stops at the first failure, which UGL_SetInvalid reports
// with the property concerned. Without a configured type or structure it returns true, so
// ClassIsValid has to test for the type beforehand.
bool TKClass_UGL_GroundType::CheckProperties(TTK_ValidInfo& ValidInfo)
{
    const TKClass_UGL_Conf_GroundType* configured = UGL_Conf_GroundType();
    const TKOwned<TKClass_TableStructure> structure =
        configured ? configured->GroundTypeTableStructureNeeded() : TKOwned<TKClass_TableStructure>();
    if (!structure)
        return true;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    const TKClass_UGL_SubLayer* subLayer = UGL_Enclosing<TKClass_UGL_SubLayer>(this);
    const TKClass_UGL_Layer* layer = UGL_Enclosing<TKClass_UGL_Layer>(this);
    const TKClass_UGL_Properties* properties = GetUGL_Properties();
    for (qsizetype i = 0; i < properties->Count(); ++i) {
        TKClass_UGL_Property* property = properties->Property(i);
        const TKClass_FieldDef* field = property ? structure->FieldDefs()->FindFieldDef(property->StructureFieldName())
                                                 : nullptr;
        // A property without a matching field, or whose field names no dictionary, is skipped
        // altogether, including the required test below.
        if (!field || field->Field_Dic().isEmpty())
            continue;
        // The same info object serves each property, so results and limits of the previous one
        // must go before the new ones are set.
        ValidInfo.Clear();
        ValidInfo.FieldDictionary = field->Field_Dic();
        ValidInfo.MaxFieldLen = field->Field_Len();
        bool required = false;
        if (subLayer) {
            ValidInfo.LayerTop = subLayer->Top();
            ValidInfo.LayerBottom = subLayer->Bottom();
            ValidInfo.LayerSubLayer = true;
            // The same property can be mandatory in a main layer and optional in a sub-layer, or
            // the reverse, hence two flags.
            required = property->SubRequired();
        } else {
            ValidInfo.LayerSubLayer = false;
            if (layer) {
                ValidInfo.LayerTop = layer->GetTop();
                ValidInfo.LayerBottom = layer->Bottom();
            }
            required = property->MainRequired();
        }
        ValidInfo.DictionaryClass = UGLClassData();
        // The ground type restricts the codes only in a dictionary with a tree. For a dictionary
        // found without one, the class is emptied again before validation.
        if (const TKClass_Dictionary* dictionary = UGL_FindDictionary(field->Field_Dic());
            dictionary && !dictionary->TREE_HasTree())
            ValidInfo.DictionaryClass.clear();
        const QString value = property->PropertyValue();
        if (!value.isEmpty()) {
            if (registration && !registration->ValidateDictionary(TVQC_Multi, value, ValidInfo)) {
                // The specific message of the validation takes precedence; the text derived from
                // the error number is the fallback.
                const QString message =
                    ValidInfo.ErrorMessage.isEmpty() ? ValidInfo.ValidMessageByErrorNumber() : ValidInfo.ErrorMessage;
                return UGL_SetInvalid(ValidInfo, property, message);
            }
        } else if (required) {
            return UGL_SetInvalid(ValidInfo, property, GetResMessageFmt(kMsgPropertyRequired, {property->PropertyName()}));
        }
    }
    return true;
}

bool TKClass_UGL_GroundType::ClassIsValid(TTK_ValidInfo& ValidInfo)
{
    if (!UGL_Conf_GroundType())
        return UGL_SetInvalid(ValidInfo, this, GetResMessage(kMsgChooseGroundType));
    return CheckProperties(ValidInfo);
}

// Writes the properties in the order of the configured links, not of the stored list, and omits
// those no longer linked. The grammar found at the first link is handed to the later properties.
// Since a sub-layer may borrow the grammar from its main layer, the main layer has to be written
// before its sub-layers.
void TKClass_UGL_GroundType::UGLXML(TKXMLNode* ParentNode, quint8 TranslateTRC)
{
    const TKClass_UGL_Conf_GroundType* configured = UGL_Conf_GroundType();
    if (!configured || !ParentNode)
        return;
    TKXMLNode* element = ParentNode->AddChild(u"GROUNDTYPE"_s);
    element->SetAttribute(u"ID"_s, QString::number(configured->GUID()));
    element->SetAttribute(u"Code"_s, configured->Code());
    element->SetAttribute(u"Name"_s, configured->Name());
    TKClass_UGL_SubLayer* subLayer = UGL_Enclosing<TKClass_UGL_SubLayer>(this);
    TKClass_UGL_Layer* layer = UGL_Enclosing<TKClass_UGL_Layer>(this);
    const TKClass_UGL_Conf_PropertyLinks* links = configured->GetUGL_Conf_PropertyLinks();
    const TKClass_UGL_Properties* properties = GetUGL_Properties();
    TCWB_GrammatikType current = gcgrat_unknown;
    for (qsizetype i = 0; i < links->Count(); ++i) {
        const TKClass_UGL_Conf_PropertyLink* link = links->Link(i);
        const TKClass_UGL_Property* property = link ? properties->FindByPropertyId(link->GUID()) : nullptr;
        if (!property)
            continue;
        const TCWB_GrammatikType found = property->UGLXML(element, TranslateTRC, current);
        // Tests the link position, not the first property found: if the first link has no
        // property, the loop has already moved on and the remaining properties get gcgrat_unknown.
        if (i != 0)
            continue;
        // The first link's property decides the grammar of the ground type.
        current = found;
        // A main layer remembers the result even when it is unknown, so with several ground types
        // the last one whose first link has a property sets what sub-layers see.
        if (!subLayer && layer)
            layer->LastFoundedGrammatik = found;
        else if (subLayer && found == gcgrat_unknown && layer)
            current = layer->LastFoundedGrammatik;
    }
}

QString TKClass_UGL_GroundType::ClassNameDescription() const
{
    // An empty cache means "not built yet"; if the built name is itself empty, it is built again
    // on each call.
    if (RuntimeClassNameDescription.isEmpty())
        CreateClassNameDescriptionRecord(nullptr);
    return RuntimeClassNameDescription;
}

QString TKClass_UGL_GroundType::UserClassName() const
{
    const QString description = ClassNameDescription();
    return description.isEmpty() ? GetResMessage(UGLGroundTypeItemMsg) : description;
}

qint32 TKClass_UGL_GroundType::ClassImageIndex() const { return 63; }
quint16 TKClass_UGL_GroundType::ClassChangeMsg() const { return UGLChangeCode; }

void TKClass_UGL_GroundType::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Adds properties that the configuration links but the object lacks. Deletion stays off, so
    // values whose links have gone from the configuration survive initialisation. Id 0 means no
    // type is chosen yet.
    if (GroundTypeId() != 0)
        PrepareNeededProperties(GroundTypeId(), false);
}

void TKClass_UGL_GroundType::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    TK_Kolvex::ExecutePasteFromClipboard(clipboardObject, option);
    // For other options the base class's work is all that happens; only this one replaces what the
    // name and the description text are built from.
    if (option != tclpo_PasteClass)
        return;
    TreeViewUI_RefreshNodeName();
    CheckCalcDescription();
}

void TKClass_UGL_GroundType::TreeViewUI_RefreshNodeName()
{
    // The cached text goes first, so that the node shows the current one.
    RuntimeClassNameDescription.clear();
    TK_Kolvex::TreeViewUI_RefreshNodeName();
    // The refresh is passed up to the owning layer's node, the sub-layer again taking precedence
    // over the main layer.
    if (TKClass_UGL_SubLayer* subLayer = UGL_Enclosing<TKClass_UGL_SubLayer>(this))
        subLayer->TreeViewUI_RefreshNodeName();
    else if (TKClass_UGL_Layer* layer = UGL_Enclosing<TKClass_UGL_Layer>(this))
        layer->TreeViewUI_RefreshNodeName();
}

// An absent property and one without a value both give an empty text, so the result cannot tell
// them apart.
QString TKClass_UGL_GroundType::GroundTypePropertyValue(quint16 PropertyId) const
{
    const TKClass_UGL_Property* property = GetUGL_Properties()->FindByPropertyId(PropertyId);
    return property ? property->PropertyValue() : QString();
}
