// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryRegistrationItem.h"

#include "core/legacy/KL3_Dictionaries.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "dictionaries/DictionaryOptions.h"

// Declares the stored properties of a registration entry, manages its runtime state and fills it
// from an older registration object. The stored values live in the property slots declared in
// InitProperties, and the header's accessors read and write them by slot number. The runtime
// members lie outside those slots, so they need their own reset and copy steps. Type queries are
// computed from the stored option word on each call.
void TKClass_DictionaryRegistrationItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDescriptor);
    InitProperty(ClassOf<TK_PropertyString>(), PropDisplayName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropLanguageID);
    InitProperty(ClassOf<TK_PropertyString>(), PropDelimiters);
    // The flag is stored as a byte property while its accessors go through GetPVBoolean, so the
    // slot type and the accessors have to be changed together.
    InitProperty(ClassOf<TK_PropertyByte>(), PropIsDatabaseDictionary);
    InitProperty(ClassOf<TK_PropertyString>(), PropDatabaseSource);
    InitProperty(ClassOf<TK_PropertyString>(), PropDatabaseFieldCode);
    InitProperty(ClassOf<TK_PropertyString>(), PropDatabaseFieldLong);
    InitProperty(ClassOf<TK_PropertyString>(), PropDatabaseFieldNorm);
}

void TKClass_DictionaryRegistrationItem::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    Dic_DatabaseSuccLoad = false;
    Dic_DatabaseLoadError.clear();
    Dic_DatabaseName.clear();
    Dic_UGLDict = false;
}

void TKClass_DictionaryRegistrationItem::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The const_cast only serves the signature of ObjectAs; the source is just read. If the cast
    // yields null, the four members keep their present values.
    if (const auto* item = ObjectAs<TKClass_DictionaryRegistrationItem>(const_cast<TK_Kolvex*>(source))) {
        Dic_DatabaseSuccLoad = item->Dic_DatabaseSuccLoad;
        Dic_DatabaseLoadError = item->Dic_DatabaseLoadError;
        Dic_DatabaseName = item->Dic_DatabaseName;
        Dic_UGLDict = item->Dic_UGLDict;
    }
}

bool TKClass_DictionaryRegistrationItem::IsSEP3() const
{
    return DictionaryOptions::IsSEP3(Options());
}

quint32 TKClass_DictionaryRegistrationItem::DictionaryType() const
{
    return DictionaryOptions::DictionaryType(Options());
}

QString TKClass_DictionaryRegistrationItem::UserClassName() const
{
    return DisplayName();
}

qint32 TKClass_DictionaryRegistrationItem::ClassImageIndex() const
{
    return 169;
}

QString TKClass_DictionaryRegistrationItem::ObjectPathCollectionItemIdentifier() const
{
    return Descriptor();
}

TK_Kolvex* TKClass_DictionaryRegistrationItem::ObjectPathFindItem(quint16, TKClass_KolvexObjectPathItem* pathItem)
{
    // The path item may be null; the lookup then returns null without recording a state.
    if (pathItem)
        pathItem->SetStateInvalidChildClassName(ClassName());
    return nullptr;
}

void TKClass_DictionaryRegistrationItem::ConvertFromObject(TKBaseObject* source)
{
    const auto* entry = ObjectAs<TWBO_DicType>(source);
    if (!entry)
        return;
    SetDescriptor(entry->Descriptor);
    SetDisplayName(entry->DisplayName);
    // IsSEP3 and DictionaryType read this word, so their results follow the converted bits.
    SetOptions(quint32(entry->DicOptions));
    SetLanguageID(entry->Dic_DefLng);
    SetDelimiters(entry->Dic_Char);
    SetIsDatabaseDictionary(entry->Dic_ExtWB);
    SetDatabaseSource(entry->Dic_ExtTab);
    SetDatabaseFieldCode(entry->Dic_ExtTabCode);
    SetDatabaseFieldLong(entry->Dic_ExtTabLong);
    SetDatabaseFieldNorm(entry->Dic_ExtTabNorm);
}
