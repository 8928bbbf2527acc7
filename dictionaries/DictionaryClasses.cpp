// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/KolvexTreeSep3.h"

#include "config/KolvexStartupSteps.h"

#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGrammar.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryRegistrationItems.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "dictionaries/UGL_REG.h"

namespace DictionaryClasses_impl {
namespace {

// Ties a model class to the id it is stored under. Changing the id of an existing entry would
// break the link to data already written with it.
struct TDictionaryClassEntry {
    TK_KolvexClass Class;
    quint16 ID;
};

// The single source for both the class list and the registration: a class added here appears in
// both. For example, the first entry registers TKClass_DictionaryTreeNode under 586.
const QList<TDictionaryClassEntry>& entries()
{
    // Built on the first call and then kept, so the class handles are not requested during static
    // initialisation, when other static objects may not exist yet.
    static const QList<TDictionaryClassEntry> list = {
        {TK_KolvexClass::Of<TKClass_DictionaryTreeNode>(), DictionaryTreeNodeClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryTreeNodes>(), DictionaryTreeNodesClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryTree>(), DictionaryTreeClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryCode>(), DictionaryCodeClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryCodes>(), DictionaryCodesClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryCodeDef>(), DictionaryCodeDefClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryCodeDefs>(), DictionaryCodeDefsClassID},
        {TK_KolvexClass::Of<TKClass_Dictionary>(), DictionaryClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryDescription>(), DictionaryDescriptionClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryCodeSign>(), DictionaryCodeSignClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryCodeGrammar>(), DictionaryCodeGrammarClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryCodeGraphic>(), DictionaryCodeGraphicClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryParamDef>(), DictionaryParamDefClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryParamDefs>(), DictionaryParamDefsClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryParam>(), DictionaryParamClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryParams>(), DictionaryParamsClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryCodeTypes>(), DictionaryCodeTypesClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryTypeParam>(), DictionaryTypeParamClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryTypeParams>(), DictionaryTypeParamsClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryRegistrationItem>(), DictionaryRegistrationItemClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryRegistrationItems>(), DictionaryRegistrationItemsClassID},
        {TK_KolvexClass::Of<TKClass_DictionaryRegistration>(), DictionaryRegistrationClassID},
    };
    return list;
}

} // namespace
} // namespace DictionaryClasses_impl

// Gives the classes of the table above without their ids, in the same order. The UGL configuration
// classes are registered below but are not part of this list.
const QList<TK_KolvexClass>& DictionaryModelClasses()
{
    // The lambda runs once, on the first call. Later calls return the same list, so the reference
    // stays valid while the program runs.
    static const QList<TK_KolvexClass> classes = [] {
        QList<TK_KolvexClass> list;
        for (const auto& entry : DictionaryClasses_impl::entries())
            list.append(entry.Class);
        return list;
    }();
    return classes;
}

// Registers two groups: the dictionary classes from the local table and the configuration classes
// from UGLConfigurationClasses. Both use the same registry, so an id must not occur in both
// tables.
void RegisterDictionaryClasses()
{
    for (const auto& entry : DictionaryClasses_impl::entries())
        RegisterModelClass(entry.Class, entry.ID);
    for (const TUGLClassEntry& entry : UGLConfigurationClasses())
        RegisterModelClass(entry.Class, entry.ID);
}

// Only hands over callbacks; the class registration, parser installation and file loading happen
// when the start-up object runs them.
void RegisterDictionaryStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("dictionary classes"), &RegisterDictionaryClasses);
    // The lambda calls the installer without arguments and drops any result, which fits the step's
    // plain callback form.
    Steps.Register(kstp_Classes, QStringLiteral("SEP3 code parser"), [] { InstallSEP3CodeParser(); });
    // This slot pairs the loading of the dictionary registration with its release; the third
    // member of the slot stays empty.
    Steps.SetSystemFileSlot(ksfs_DictionaryRegistration,
                            {&LoadSystemDictionaryRegistration, &FreeSystemDictionaryRegistration, {}});
    Steps.SetSystemFileSlot(ksfs_RussianGrammar,
                            {[](const QString&) { PrepareRussianGrammatik(); }, &ResetRussianGrammatik, {}});
    // The UGL part adds its own steps to the same object; its classes are already covered by
    // RegisterDictionaryClasses.
    RegisterUGLStartupSteps(Steps);
}
