// STORED FORMAT: part of the typed input parameters. A change needs a round-trip test.
#include "config/TK_InputPropertyString.h"

#include "config/KolvexPendraUnitCatalog.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/TextLists.h"

namespace TK_InputPropertyString_impl {
namespace {

// Defines what may be entered for text and file-name parameters: the schema with its defaults, the
// validity rules, and the names and images shown. The text definition is set up in two stages:
// InitProperties prepares the properties and the dictionary object, then AfterInitProperties
// labels that dictionary from the parameter around it. ClassIsValid later walks the rule table and
// reports the first broken rule. The file-name definition consists of plain properties, with its
// own name and the shared image.
constexpr qint32 kImageDefinition = 110;
constexpr quint16 kMsgAlphanumeric = 3445;
constexpr quint16 kMsgFileName = 6464;

// The dictionary's description: its sub-object 1, with descriptor, display name and language.
constexpr quint8 kDictionaryDescription = 1;
// Property idents inside the description object, which AfterInitProperties reaches without knowing
// the dictionary's own type; they must agree with the layout of the registered dictionary class.
constexpr quint8 kDescriptionDescriptor = 1;
constexpr quint8 kDescriptionDisplayName = 2;
constexpr quint8 kDescriptionLanguageID = 4;
constexpr quint16 kLanguageInPendraConfig = 9;
constexpr quint16 kLanguageElsewhere = 1;

// The validity rules of a text definition, in the order they are checked.
struct TTextRule {
    quint16 MessageId;
    // Returns true when the rule is broken. The lambdas capture nothing, so they convert to plain
    // function pointers and the table can be constexpr.
    bool (*Fails)(const TKClass_InputPropertyString& text);
};

// The order decides the message: with constant and list both switched off and constant as the
// default, both rules fail, but just 4218 is reported.
constexpr TTextRule kTextRules[] = {
    // 4218 "There must be at least one input variant be selected."
    {4218, [](const TKClass_InputPropertyString& t) { return !t.AllowInputTypeConstant() && !t.AllowInputTypeList(); }},
    // 4219 "An not allowed entry variant can not be set as the default."
    {4219,
     [](const TKClass_InputPropertyString& t) {
         return (t.DefaultInputType() == ipnt_constant && !t.AllowInputTypeConstant())
             || (t.DefaultInputType() == ipnt_list && !t.AllowInputTypeList());
     }},
};

// The registered dictionary class; a plain model object stands in while none is registered.
TK_KolvexClass dictionaryClass()
{
    if (const TK_KolvexClass registered = GetKolvexClass(InputPropertyDictionaryClassID))
        return registered;
    return TK_KolvexClass::Of<TK_Kolvex>();
}

} // namespace
} // namespace TK_InputPropertyString_impl

// ---------------------------------------------------------------------------------------------
// TKClass_InputPropertyString

void TKClass_InputPropertyString::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropEnumeration);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPropertyType))
        SetPropertyType(tipt_Enum);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropPropertyLength))
        SetPropertyLength(80);
    // Set up whatever the kind is, not just for tipt_Dict, so AfterInitProperties can label the
    // dictionary in each case.
    InitKolvexClass(TK_InputPropertyString_impl::dictionaryClass(), ObjDictionary);
    InitProperty(ClassOf<TK_PropertyString>(), PropDefaultValue);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDefaultInputType))
        SetDefaultInputType(ipnt_constant);
    // Constant has to be allowed from the start because it is also the default input type; without
    // it a new definition would fail validation inside a text parameter.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAllowInputTypeConstant))
        SetAllowInputTypeConstant(true);
    for (const quint8 ident : {PropAllowInputTypeList, PropAllowInputTypeNoValue, PropAllowInputTypeAuto})
        InitProperty(ClassOf<TK_PropertyByte>(), ident);
}

void TKClass_InputPropertyString::AfterInitProperties()
{
    using namespace TK_InputPropertyString_impl;
    TK_Kolvex::AfterInitProperties();
    const TK_Kolvex* dictionary = Dictionary();
    TK_Kolvex* description = dictionary ? dictionary->GetObjectAs<TK_Kolvex>(kDictionaryDescription) : nullptr;
    if (!description)
        return;
    // Copied on each pass, so descriptor and display name follow the parameter, and other texts
    // written there do not last.
    if (const auto* parameter = ObjectAs<TKClass_InputProperty>(ParentKolvex)) {
        description->SetPVString(kDescriptionDescriptor, parameter->PropertyGUID());
        description->SetPVString(kDescriptionDisplayName, parameter->Description());
    }
    // Only an unset language is filled in; a stored 5 stays 5.
    if (description->GetPVWord16(kDescriptionLanguageID) == 0) {
        const bool inPendraConfig = PendraEnclosingConfiguration(this) != nullptr;
        description->SetPVWord16(kDescriptionLanguageID, inPendraConfig ? kLanguageInPendraConfig : kLanguageElsewhere);
    }
}

bool TKClass_InputPropertyString::HasEnumerations(TStringList* list) const
{
    return SplitLines(Enumeration(), list);
}

bool TKClass_InputPropertyString::ClassIsValid(TTK_ValidInfo& validInfo)
{
    // The rules count only while the parameter's type is text; under a numeric parameter even a
    // definition that allows no variant passes.
    const auto* parameter = ObjectAs<TKClass_InputProperty>(GetParentClass(ClassOf<TKClass_InputProperty>()));
    if (!parameter || parameter->PropertyType() != iptp_text)
        return true;
    for (const auto& rule : TK_InputPropertyString_impl::kTextRules) {
        if (rule.Fails(*this)) {
            // validInfo is written on failure alone; on success the caller's values stay as they
            // were.
            validInfo.IsValid = false;
            validInfo.InvalidClass = this;
            validInfo.ErrorMessage = GetResMessage(rule.MessageId);
            return false;
        }
    }
    return true;
}

QString TKClass_InputPropertyString::UserClassName() const
{
    return GetResMessage(TK_InputPropertyString_impl::kMsgAlphanumeric);
}

qint32 TKClass_InputPropertyString::ClassImageIndex() const
{
    return TK_InputPropertyString_impl::kImageDefinition;
}

void TKClass_InputPropertyString::TreeViewUI_CreateChildNodes()
{
    // The other kinds get no child node here, even when a dictionary object exists.
    if (PropertyType() == tipt_Dict) {
        if (TK_Kolvex* dictionary = Dictionary())
            TreeViewUI_AddChildClass(dictionary);
    }
}

// ---------------------------------------------------------------------------------------------
// TKClass_InputPropertyFileName

void TKClass_InputPropertyFileName::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropFileType))
        SetFileType(ipfnt_In);
    InitProperty(ClassOf<TK_PropertyString>(), PropFileExtensions);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowInputTypeNoValue);
}

QString TKClass_InputPropertyFileName::UserClassName() const
{
    return GetResMessage(TK_InputPropertyString_impl::kMsgFileName);
}

qint32 TKClass_InputPropertyFileName::ClassImageIndex() const
{
    return TK_InputPropertyString_impl::kImageDefinition;
}
