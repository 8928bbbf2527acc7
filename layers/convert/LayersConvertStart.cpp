// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/LayersConvertStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/CodeTransformerServices.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformItem.h"
#include "layers/convert/TK_DictCodeTransformItems.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_DictCodeTransformers.h"
#include "layers/convert/TK_DictSimpleEntry.h"
#include "layers/convert/TK_DictSimpleEntrys.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "layers/convert/TK_ObjectConversions.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/convert/TK_SvzCodeTransformDictionaries.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"
#include "layers/convert/TK_SvzCodeTransformItem.h"
#include "layers/convert/TK_SvzCodeTransformItems.h"
#include "layers/convert/TK_SvzCodeTransformer.h"

// The transformer frames edit the models by these idents.
static_assert(CodeTransformerProps::TransformerDstTabName == TKClass_DictCodeTransformer::PropDstTabName
              && CodeTransformerProps::TransformerSrcTabName == TKClass_DictCodeTransformer::PropSrcTabName
              && CodeTransformerProps::TransformerName == TKClass_DictCodeTransformer::PropName);
// Each pair ties a number used by the frames to the property number of the model. If one side is
// renumbered alone, the build stops here instead of a frame editing the wrong property.
static_assert(CodeTransformerProps::DictInputFieldName == TKClass_DictCodeTransformDictionary::PropFieldNameInput
              && CodeTransformerProps::DictOutputFieldName == TKClass_DictCodeTransformDictionary::PropFieldNameOutput
              && CodeTransformerProps::DictInputTableName == TKClass_DictCodeTransformDictionary::PropTableName
              && CodeTransformerProps::DictNeedDestEmpty == TKClass_DictCodeTransformDictionary::PropTargetMustBeEmpty
              && CodeTransformerProps::DictDefaultValue == TKClass_DictCodeTransformDictionary::PropDefaultContent
              && CodeTransformerProps::DictRemarks == TKClass_DictCodeTransformDictionary::PropComment
              && CodeTransformerProps::DictAppendContent == TKClass_DictCodeTransformDictionary::PropAppendToTarget
              && CodeTransformerProps::DictLinkedAction == TKClass_DictCodeTransformDictionary::PropLinkedAction);
static_assert(CodeTransformerProps::ItemInputCode == TKClass_DictCodeTransformItem::PropInputCode
              && CodeTransformerProps::ItemOutputCode == TKClass_DictCodeTransformItem::PropOutputCode
              && CodeTransformerProps::ItemAlternativField == TKClass_DictCodeTransformItem::PropAlternativeField
              && CodeTransformerProps::ItemUseDescriptionTag == TKClass_DictCodeTransformItem::PropUseTags);
// Rules of the Svz kind have their own property numbers, so they are checked apart from the Dict
// kind.
static_assert(CodeTransformerProps::SvzInputFieldName == TKClass_SvzCodeTransformDictionary::PropTypeIn
              && CodeTransformerProps::SvzOutputFieldName == TKClass_SvzCodeTransformDictionary::PropTypeOut
              && CodeTransformerProps::SvzDictionaryName == TKClass_SvzCodeTransformDictionary::PropDictionaryName
              && CodeTransformerProps::SvzRemarks == TKClass_SvzCodeTransformDictionary::PropComment);
static_assert(CodeTransformerProps::SvzItemInputCode == TKClass_SvzCodeTransformItem::PropInputCode
              && CodeTransformerProps::SvzItemOutputCode == TKClass_SvzCodeTransformItem::PropOutputCode
              && CodeTransformerProps::SvzItemRemarks == TKClass_SvzCodeTransformItem::PropComment);
// The id of the transformer list is defined under two names; this keeps both at the same value.
static_assert(kDictCodeTransformersClassID == DictCodeTransformersClassID);

namespace LayersConvertStart_impl {
namespace {

// One row pairs a model class with the id it is registered under.
struct TConvertClassEntry {
    TK_KolvexClass Class;
    quint16 ID;
};

// The single source for both the class list and the registration: a class missing here is neither
// listed by LayersConvertModelClasses nor registered. An id must stay with its class, as a swapped
// pair would register each class under the other's id.
const QList<TConvertClassEntry>& entries()
{
    // Built on the first call and kept, so the class handles are not needed during static
    // initialization and the returned reference stays valid.
    static const QList<TConvertClassEntry> list = {
        {TK_KolvexClass::Of<TKClass_DictSimpleEntry>(), DictSimpleEntryClassID},
        {TK_KolvexClass::Of<TKClass_DictSimpleEntrys>(), DictSimpleEntrysClassID},
        {TK_KolvexClass::Of<TKClass_DictCodeTransformItem>(), DictCodeTransformItemClassID},
        {TK_KolvexClass::Of<TKClass_DictCodeTransformItems>(), DictCodeTransformItemsClassID},
        {TK_KolvexClass::Of<TKClass_DictCodeTransformDictionary>(), DictCodeTransformDictionaryClassID},
        {TK_KolvexClass::Of<TKClass_DictCodeTransformDictionaries>(), DictCodeTransformDictionariesClassID},
        {TK_KolvexClass::Of<TKClass_DictCodeTransformer>(), DictCodeTransformerClassID},
        {TK_KolvexClass::Of<TKClass_SvzCodeTransformItem>(), SvzCodeTransformItemClassID},
        {TK_KolvexClass::Of<TKClass_SvzCodeTransformItems>(), SvzCodeTransformItemsClassID},
        {TK_KolvexClass::Of<TKClass_SvzCodeTransformDictionary>(), SvzCodeTransformDictionaryClassID},
        {TK_KolvexClass::Of<TKClass_SvzCodeTransformDictionaries>(), SvzCodeTransformDictionariesClassID},
        {TK_KolvexClass::Of<TKClass_SvzCodeTransformer>(), SvzCodeTransformerClassID},
        {TK_KolvexClass::Of<TKClass_ObjectConvertOptions>(), ObjectConvertOptionsClassID},
        {TK_KolvexClass::Of<TKClass_ObjectConversion>(), ObjectConversionClassID},
        {TK_KolvexClass::Of<TKClass_ObjectConversions>(), ObjectConversionsClassID},
        {TK_KolvexClass::Of<TKClass_ObjectConvertConfig>(), ObjectConvertConfigClassID},
        {TK_KolvexClass::Of<TKClass_DictCodeTransformers>(), DictCodeTransformersClassID},
    };
    return list;
}

// The code pairs of the transformer frames: the code lists of both kinds of rule, in their own
// line forms.
class TConvertCodeTransformPairs final : public IKolvexCodeTransformPairs {
public:
    // Maps a rule to its list of code pairs by trying both rule classes in turn. Null tells the
    // caller that the object is neither kind; the list returned here is what SetToCsv and
    // AddFromCsv expect as pairs.
    TK_Kolvex* CodePairs(TK_Kolvex* transformation) const override
    {
        if (const auto* rule = ObjectAs<TKClass_DictCodeTransformDictionary>(transformation))
            return rule->GetDictCodeTransformItems();
        if (const auto* dictionary = ObjectAs<TKClass_SvzCodeTransformDictionary>(transformation))
            return dictionary->GetSvzCodeTransformItems();
        return nullptr;
    }
    void SetToCsv(const TK_Kolvex* pairs, TStringList& lines) const override
    {
        // ObjectAs takes a non-const pointer, hence the const_cast; both results are held as
        // pointers to const, so the list is only read.
        auto* object = const_cast<TK_Kolvex*>(pairs);
        // The list class picks the line form. For an object of neither class the lines are
        // cleared, so the caller does not go on with old content.
        if (const auto* items = ObjectAs<TKClass_DictCodeTransformItems>(object))
            items->SetToCsv(lines);
        else if (const auto* svzItems = ObjectAs<TKClass_SvzCodeTransformItems>(object))
            svzItems->SetToCsv(lines);
        else
            lines.Clear();
    }
    void AddFromCsv(TK_Kolvex* pairs, const TStringList& lines, bool FirstItemQuota) const override
    {
        // FirstItemQuota reaches only the Svz list; the Dict list takes the lines without it. An
        // object of neither class is left alone, and the lines are dropped without a message.
        if (auto* items = ObjectAs<TKClass_DictCodeTransformItems>(pairs))
            items->AddFromCsv(lines);
        else if (auto* svzItems = ObjectAs<TKClass_SvzCodeTransformItems>(pairs))
            svzItems->AddFromCsv(lines, FirstItemQuota);
    }
};

// There is one service object for the whole program. Its address also serves as its identity when
// RemoveLayersConvertServices checks what is installed.
TConvertCodeTransformPairs& pairService()
{
    static TConvertCodeTransformPairs service;
    return service;
}

} // namespace
} // namespace LayersConvertStart_impl

const QList<TK_KolvexClass>& LayersConvertModelClasses()
{
    // The lambda runs once, on the first call, and copies the classes in table order; later calls
    // return the same list.
    static const QList<TK_KolvexClass> classes = [] {
        QList<TK_KolvexClass> list;
        for (const auto& entry : LayersConvertStart_impl::entries())
            list.append(entry.Class);
        return list;
    }();
    return classes;
}

// Goes through the table again and hands over each class with its id. It runs as the startup step
// for classes, registered at the end of this unit.
void RegisterLayersConvertClasses()
{
    for (const auto& entry : LayersConvertStart_impl::entries())
        RegisterModelClass(entry.Class, entry.ID);
}

// Common options for the collections of conversion rules; only the item class differs between
// callers. The five fields are set outright and other fields keep what the caller had, so a base
// class must fill the record before this call, not after it.
void SetConvertCollectionOptions(TCollectionOptions& options, TK_KolvexClass itemClass)
{
    options.CollectionClass = itemClass;
    // The full button set without the flag that hides the work button, unlike the sample and
    // sub-layer lists.
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons);
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

void InstallLayersConvertServices()
{
    // Only the address is handed over; the object is static, so it outlives the installation and
    // nobody has to delete it.
    InstallKolvexCodeTransformPairs(&LayersConvertStart_impl::pairService());
}

void RemoveLayersConvertServices()
{
    // Takes the service out only while it is still the installed one. If another service has
    // replaced it in the meantime, that one stays in place.
    if (&KolvexCodeTransformPairs() == &LayersConvertStart_impl::pairService())
        InstallKolvexCodeTransformPairs(nullptr);
}

// Only registers the two steps; the classes and the service are set up when the startup sequence
// runs them.
void RegisterLayersConvertStartupSteps(TKStartupSteps& Steps)
{
    // The class step has no counterpart for shutdown, so the registrations are not taken back from
    // here.
    Steps.Register(kstp_Classes, QStringLiteral("conversion rule classes"), &RegisterLayersConvertClasses);
    // The service step passes both functions, so what it installs can be removed again.
    Steps.Register(kstp_Services, QStringLiteral("code-transformer pairs"), &InstallLayersConvertServices,
                   &RemoveLayersConvertServices);
}
