// STORED FORMAT: the reference lists of typed input parameters. A change needs a round-trip test.
#include "config/TK_InputPropertyRef.h"

#include "config/KolvexPendraUnitCatalog.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"

namespace TK_InputPropertyRef_impl {
namespace {

// Keeps lists of links from an analysis, foundation type or ground behaviour to input parameters
// that belong to the enclosing configuration. A link stores the parameter's GUID and a few flags;
// the parameter and its name are looked up through the configuration at each call, so nothing
// resolves outside one. The list creates its links, names itself after the object it hangs under,
// and derives run-time automatic types by comparing its links with a second, summarising list.
// InitRuntimeFields resets those results.
constexpr qint32 kImageRef = 339;
constexpr qint32 kImageRefs = 340;
constexpr quint16 kMsgLinkedInputParameters = 3772;
constexpr quint16 kMsgInputParameter = 2230;
constexpr quint16 kMsgFoundation = 4938;
constexpr quint16 kMsgFoundationSection = 4353;
constexpr quint16 kMsgGroundUnit = 5984;
constexpr quint16 kMsgGroundModel = 5065;
constexpr quint16 kMsgAnalysis = 4974;

// Shared by GetInputProperty and GetPendraParameters, which both test the result for null, since a
// reference need not stand inside a configuration.
TKClass_InputProperties* enclosingParameters(const TK_Kolvex* object)
{
    return PendraConfigurationInputProperties(PendraEnclosingConfiguration(object));
}

} // namespace
} // namespace TK_InputPropertyRef_impl

// ---------------------------------------------------------------------------------------------
// TKClass_InputPropertyRef

void TKClass_InputPropertyRef::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropGUID);
    // The default depends on InitProperty's result; setting it unconditionally would overwrite a
    // check that the reference already carries.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSeriesValueCheck))
        SetSeriesValueCheck(prrsvch_none);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowAutomaticValue);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAutomaticValueIsDefault);
}

void TKClass_InputPropertyRef::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    CurrentAutomaticType = prautot_without;
}

TKClass_InputProperty* TKClass_InputPropertyRef::GetInputProperty() const
{
    const TKClass_InputProperties* parameters = TK_InputPropertyRef_impl::enclosingParameters(this);
    // The result is not cached, so a parameter that was changed or removed shows at the next call.
    return parameters ? parameters->FindInputPropertyByGUID(GUID()) : nullptr;
}

void TKClass_InputPropertyRef::GetPendraParameters(TStringList& list) const
{
    list.Clear();
    if (const TKClass_InputProperties* parameters = TK_InputPropertyRef_impl::enclosingParameters(this))
        parameters->GetCollectionItemNamesAndObjects(list, -1, -1, 0);
}

QString TKClass_InputPropertyRef::ParentUserClassName() const
{
    // The direct parent is the reference list, so the list's own parent is the holder; either step
    // may be missing.
    const TK_Kolvex* holder = ParentKolvex ? ParentKolvex->ParentKolvex : nullptr;
    return holder ? holder->UserClassName() : QString();
}

QString TKClass_InputPropertyRef::UserClassName() const
{
    const TKClass_InputProperty* parameter = GetInputProperty();
    return parameter ? parameter->MacroName() : QString();
}

qint32 TKClass_InputPropertyRef::ClassImageIndex() const
{
    return TK_InputPropertyRef_impl::kImageRef;
}

// ---------------------------------------------------------------------------------------------
// TKClass_InputPropertyRefs

void TKClass_InputPropertyRefs::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_InputPropertyRef>());
}

void TKClass_InputPropertyRefs::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ShouldShowAutoCheckBox = false;
}

TKClass_InputPropertyRef* TKClass_InputPropertyRefs::Ref(qsizetype index) const
{
    return ObjectAs<TKClass_InputPropertyRef>(CollectionItemClass(index));
}

TKClass_InputPropertyRef* TKClass_InputPropertyRefs::AddRef(const QString& propertyGUID)
{
    // The GUID is not compared with those already in the list, so a second call with the same one
    // asks for a second reference.
    auto* ref = ObjectAs<TKClass_InputPropertyRef>(AddClassToCollection(ClassOf<TKClass_InputPropertyRef>()));
    ref->SetGUID(propertyGUID);
    return ref;
}

void TKClass_InputPropertyRefs::CalculateAutomaticType(const TK_Kolvex* summaryRefs)
{
    // Cleared first because the loop can only switch it on; a true left from an earlier summary
    // would otherwise survive.
    ShouldShowAutoCheckBox = false;
    for (TK_Object* child : *this) {
        auto* ref = ObjectAs<TKClass_InputPropertyRef>(child);
        if (!ref)
            continue;
        qsizetype withAutomatic = 0;
        qsizetype withoutAutomatic = 0;
        if (summaryRefs) {
            for (TK_Object* summaryChild : *summaryRefs) {
                const auto* summary = ObjectAs<TKClass_InputPropertyRef>(summaryChild);
                if (!summary || summary->GUID() != ref->GUID())
                    continue;
                if (summary->AllowAutomaticValue())
                    ++withAutomatic;
                else
                    ++withoutAutomatic;
            }
        }
        // Testing withAutomatic first also catches a missing summary and a GUID without any match,
        // where both counters are 0. With three matches of which two allow an automatic value the
        // counters are 2 and 1, so neither of the first two branches fits and the type is
        // prautot_mixed.
        if (withAutomatic == 0)
            ref->CurrentAutomaticType = prautot_without;
        else if (withoutAutomatic == 0)
            ref->CurrentAutomaticType = prautot_all;
        else
            ref->CurrentAutomaticType = prautot_mixed;
        if (ref->CurrentAutomaticType != prautot_without)
            ShouldShowAutoCheckBox = true;
    }
}

QString TKClass_InputPropertyRefs::UserClassName() const
{
    using namespace TK_InputPropertyRef_impl;
    // 0 stands for no known context and leaves the name without a prefix. The first test that fits
    // wins, so a list with both a ground behaviour and a ground model above it is named after the
    // ground unit.
    quint16 context = 0;
    if (HasAsParent(PendraAnalyseFDTypeClassID))
        context = SortID == 1 ? kMsgFoundation : kMsgFoundationSection;
    else if (HasAsParent(PendraAnalyseGMGBehaviourClassID))
        context = kMsgGroundUnit;
    else if (HasAsParent(PendraAnalyseGMClassID))
        context = kMsgGroundModel;
    else if (HasAsParent(PendraAnalyseNormClassID) || HasAsParent(PendraAnalyseClassID))
        context = kMsgAnalysis;
    const QString name = GetResMessage(kMsgLinkedInputParameters);
    return context ? GetResMessage(context) + u' ' + name : name;
}

qint32 TKClass_InputPropertyRefs::ClassImageIndex() const
{
    return TK_InputPropertyRef_impl::kImageRefs;
}

void TKClass_InputPropertyRefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first; called last, it could overwrite the three fields set here.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_InputPropertyRef>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.HintRes = TK_InputPropertyRef_impl::kMsgInputParameter;
}
