// STORED FORMAT: a change here needs a round-trip test.
#include "config/TK_KolvexDeveloperDocumentation.h"

#include "core/model/TK_KolvexClassStream.h"

namespace TK_KolvexDeveloperDocumentation_impl {
namespace {

void allButtons(TCollectionOptions& options, TK_KolvexClass itemClass)
{
    options.CollectionClass = itemClass;
    options.CollectionFrameOption = tcfb_allbuttons;
}

} // namespace
} // namespace TK_KolvexDeveloperDocumentation_impl

void TKClass_KolvexPropertyDescription::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropPropertyIndex);
    InitProperty(ClassOf<TK_PropertyString>(), PropPropertyXMLID);
    InitProperty(ClassOf<TK_PropertyString>(), PropPropertyStreamType);
    InitProperty(ClassOf<TK_PropertyString>(), PropPropertyName);
    InitProperty(ClassOf<TK_PropertyString>(), PropPropertyDescription);
    InitProperty(ClassOf<TK_PropertyString>(), PropPropertyDefaultValue);
    InitProperty(ClassOf<TK_PropertyReal>(), PropPropertyMin);
    InitProperty(ClassOf<TK_PropertyReal>(), PropPropertyMax);
}

void TKClass_KolvexPropertyDescriptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KolvexPropertyDescription>());
}

void TKClass_KolvexPropertyDescriptions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KolvexDeveloperDocumentation_impl::allButtons(options, TK_KolvexClass::Of<TKClass_KolvexPropertyDescription>());
}

void TKClass_KolvexClassDescriptionRef::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropClassIndex);
    InitProperty(ClassOf<TK_PropertyString>(), PropKClassName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDisplayName);
}

void TKClass_KolvexSubClassDescriptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KolvexClassDescriptionRef>());
}

void TKClass_KolvexSubClassDescriptions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KolvexDeveloperDocumentation_impl::allButtons(options, TK_KolvexClass::Of<TKClass_KolvexClassDescriptionRef>());
}

void TKClass_KolvexClassDescription::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropClassID);
    InitProperty(ClassOf<TK_PropertyString>(), PropKolvexClassName);
    InitProperty(ClassOf<TK_PropertyString>(), PropClassDescription);
    InitKolvexClass(ClassOf<TKClass_KolvexPropertyDescriptions>(), ObjKolvexPropertyDescriptions);
    InitKolvexClass(ClassOf<TKClass_KolvexSubClassDescriptions>(), ObjKolvexSubClassDescriptions);
}

void TKClass_KolvexClassDescriptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KolvexClassDescription>());
}

void TKClass_KolvexClassDescriptions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    TK_KolvexDeveloperDocumentation_impl::allButtons(options, TK_KolvexClass::Of<TKClass_KolvexClassDescription>());
}

void TKClass_KolvexDeveloperDocumentation::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KolvexClassDescriptions>(), ObjKolvexClassDescriptions);
}

void TKClass_KolvexDeveloperDocumentation::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_DeveloperDocumentation;
}
