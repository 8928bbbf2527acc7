/*
 * Keeps one layer of a ground model in step with its neighbours, its ground model and the
 * configuration. A unit stores its bottom and takes its top from the unit before it, so a changed
 * depth runs down the list through SetBottom and ShiftBottom. The depth is held twice, as a plain
 * number and as an input value that can vary; a change callback feeds edits of the second back
 * into the first. PrepareGroundUnitProperties assigns the parameter definitions, which must exist
 * before depth limits can be set. Input values and allowed behaviours come from the norms of the
 * ground model's analyses.
 */
#include "foundation/TK_PendraO_GroundUnit.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyValue.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/FloatText.h"
#include "core/util/NumberParsing.h"
#include "dictionaries/TK_Dictionary.h"
#include "foundation/PendraAnalysesOwner.h"
#include "foundation/PendraExchangeFiles.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviour.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviours.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Config.h"

#include <algorithm>

namespace TK_PendraO_GroundUnit_impl {

// Messages of ClassIsValid. kMsgGroundBehaviour and kMsgGroundUnitName serve as captions above
// another message; kMsgOutsideRange is filled with name, minimum and maximum,
// kMsgBehaviourNotAllowed with the behaviour's name.
constexpr quint16 kMsgDepthZero = 5983;
constexpr quint16 kMsgDepthNotGreater = 1845;
constexpr quint16 kMsgOutsideRange = 4227;
constexpr quint16 kMsgGroundBehaviour = 4985;
constexpr quint16 kMsgInputRequired = 5908;
constexpr quint16 kMsgBehaviourNotAllowed = 4595;
constexpr quint16 kMsgPleaseCorrect = 4596;
constexpr quint16 kMsgGroundUnitName = 4713;

// Null for a unit that is not inside a ground model; callers have to test the result.
TKClass_PendraO_GroundMass* groundMassOf(const TK_Kolvex& unit)
{
    return ObjectAs<TKClass_PendraO_GroundMass>(PendraEnclosingGroundMass(unit));
}

// The names (sorted, ignoring case, first object kept) of the behaviours of every norm of the
// catalogue analysis of the entry.
void collectBehaviours(const TKClass_PendraO_Analyse* entry, TStringList& list)
{
    list.SetSorted(true);
    list.SetDuplicates(TStringList::dupIgnore);
    // An entry without a catalogue analysis leaves the list empty, and GetPossibleBehaviours then
    // finds no common behaviour at all.
    const TKClass_Pendra_Analyse* config = entry ? entry->AnalyseConfig() : nullptr;
    if (config && config->Models())
        config->Models()->AddBehaviours(list);
}

// Returns false so that ClassIsValid can fill in the reason and leave in one statement.
bool invalid(TK_Kolvex* unit, TTK_ValidInfo& validInfo, const QString& message)
{
    validInfo.IsValid = false;
    validInfo.InvalidClass = unit;
    validInfo.ErrorMessage = message;
    return false;
}

// The caption, a colon and an empty line precede the message.
QString withCaption(quint16 caption, const QString& message)
{
    return MessageText(caption) + u':' + u'\n' + u'\n' + message;
}

} // namespace TK_PendraO_GroundUnit_impl

void TKClass_PendraO_GroundUnit::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropBottom))
        SetPVReal(PropBottom, 0.0);
    InitProperty(ClassOf<TK_PropertyString>(), PropGroundType);
    InitProperty(ClassOf<TK_PropertyString>(), PropGroundBehaviour);
    InitKolvexClass(ClassOf<TKClass_InputPropertiesValues>(), ObjInputPropertiesValues, 0);
    if (InitKolvexClass(ClassOf<TKClass_InputPropertyValue>(), ObjBottomVariant, 0)) {
        // PropBottom is initialised further up, so its depth can be read here. A fresh unit gets
        // the text "0.0".
        if (TKClass_InputPropertyValue* bottom = BottomVariant())
            bottom->SetInputValue(QString::number(Bottom(), 'f', 1));
    }
}

void TKClass_PendraO_GroundUnit::FreeRuntimeFields()
{
    // The callback holds a plain pointer to this unit. It is removed before the base class cleans
    // up, so a late change of the value cannot call into a unit that is being destroyed.
    if (TKClass_InputPropertyValue* bottom = BottomVariant())
        bottom->OnPropertyValueChange = nullptr;
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_InputPropertiesValues* TKClass_PendraO_GroundUnit::InputPropertiesValues() const
{
    return GetObjectAs<TKClass_InputPropertiesValues>(ObjInputPropertiesValues);
}

TKClass_InputPropertyValue* TKClass_PendraO_GroundUnit::BottomVariant() const
{
    return GetObjectAs<TKClass_InputPropertyValue>(ObjBottomVariant);
}

// Offset -1 is the unit above, 1 the unit below. A unit outside a list has no neighbour. The index
// is passed on without a range check, so the list has to answer null beyond either end; Top and
// the depth chain rely on that to find the first and last unit.
TKClass_PendraO_GroundUnit* TKClass_PendraO_GroundUnit::Neighbour(qsizetype offset) const
{
    const TK_Kolvex* list = ParentKolvex;
    const qsizetype index = CollectionIndex();
    if (!list || index < 0)
        return nullptr;
    return ObjectAs<TKClass_PendraO_GroundUnit>(list->CollectionItemClass(index + offset));
}

// Not stored, so two units can neither overlap nor leave a gap through differing numbers. With
// bottoms of 2 and 5 the second unit reaches from 2 to 5; the first starts at 0.
double TKClass_PendraO_GroundUnit::Top() const
{
    const TKClass_PendraO_GroundUnit* previous = Neighbour(-1);
    return previous ? previous->Bottom() : 0.0;
}

QString TKClass_PendraO_GroundUnit::GroundBehaviourName() const
{
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    const TKClass_Dictionary* dictionary = config ? config->DictionaryGroundBehaviour() : nullptr;
    const QString text = dictionary ? dictionary->SEARCH_DefaultLong(GroundBehaviour(), false) : QString();
    // The question mark also reaches the display and the exchange XML. In HasPossibleBehaviour it
    // stands for an unknown code, which normally matches no allowed name.
    return text.isEmpty() ? QStringLiteral("?") : text;
}

bool TKClass_PendraO_GroundUnit::IsGenerator() const
{
    return PendraOwnerIsGenerator(PendraEnclosingGroundMass(*this));
}

// ---------------------------------------------------------------------------------------------
// The depth chain

void TKClass_PendraO_GroundUnit::SetBottom(double value)
{
    // Has to be read before the property is overwritten, since the distance for the next unit is
    // taken from it.
    const double old = Bottom();
    SetPVReal(PropBottom, value);
    if (TKClass_InputPropertyValue* bottom = BottomVariant())
        bottom->SetRealValue(value);
    if (TKClass_PendraO_GroundUnit* next = Neighbour(1))
        next->ShiftBottom(value - old);
}

// Calls SetBottom, which calls this method on the next unit, and so on to the end of the list. A
// unit stopped by the maximum depth passes on just the distance it really moved, not the one it
// was given.
void TKClass_PendraO_GroundUnit::ShiftBottom(double distance)
{
    SetBottom(std::min(Bottom() + distance, PendraMaxBottomDepth));
    if (TKClass_InputPropertyValue* bottom = BottomVariant())
        bottom->SetRealValue(Bottom());
    TreeViewUI_RefreshNodeName();
}

// The plain depth follows the smallest value of the input: for a bottom varying between 3 and 5 it
// is 3. If no smallest value can be determined, the depth and the units below stay as they are.
void TKClass_PendraO_GroundUnit::BottomValueChanged()
{
    const TKClass_InputPropertyValue* bottom = BottomVariant();
    double smallest = 0.0;
    if (bottom && bottom->GetMinRealValue(smallest))
        SetBottom(smallest);
}

void TKClass_PendraO_GroundUnit::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // Written directly and not through SetBottom, which would also push the units below by the
    // difference from the default depth. They are moved further down by exactly the thickness of
    // the new unit.
    SetPVReal(PropBottom, Top() + 1.0);
    if (TKClass_InputPropertyValue* bottom = BottomVariant())
        bottom->SetRealValue(Bottom());
    // Makes room for the new unit. Inserted between bottoms 2 and 5, it gets 3 and the next unit
    // moves to 6, so that one is still 3 thick.
    if (TKClass_PendraO_GroundUnit* next = Neighbour(1))
        next->ShiftBottom(1.0);
    // Outside a ground model there is no unit system and no list of analyses to prepare from.
    if (PendraEnclosingGroundMass(*this))
        PrepareGroundUnitProperties();
}

// Works out how far the bottom may be moved. If the unit above varies between 2 and 3 and the one
// below between 6 and 8, the limits are 3.1 and 5.9: the ranges must not touch, and 0.1 is the
// least thickness. The result goes stale when a neighbour changes, which is why ClassIsValid calls
// this again.
void TKClass_PendraO_GroundUnit::PrepareInputBottomDepth()
{
    TKClass_InputPropertyValue* bottom = BottomVariant();
    if (!bottom)
        return;
    // Installed before the definitions are tested, so edits reach the plain depth even when no
    // limits can be set.
    bottom->OnPropertyValueChange = [this](TK_Kolvex*, TK_Kolvex*) { BottomValueChanged(); };
    bottom->UseMinMaxAutoCorrect = true;
    TKClass_InputPropertyNumeric* numeric = bottom->PropertyDefinitions() ? bottom->UnitNumericDefinitions() : nullptr;
    if (!numeric)
        return;
    // Starting values for constant neighbours. Top already is the exact bottom of a constant unit
    // above.
    double minimum = Top() + 0.1;
    double maximum = PendraMaxBottomDepth;
    double extreme = 0.0;
    // For a varying bottom above, Top gives just one of its depths, so the largest has to be used
    // to stay clear in every variation.
    if (const TKClass_PendraO_GroundUnit* previous = Neighbour(-1)) {
        const TKClass_InputPropertyValue* value = previous->BottomVariant();
        if (value && value->VariationType() != ipnt_constant && value->GetMaxRealValue(extreme))
            minimum = extreme + 0.1;
    }
    // A constant bottom below sets no limit, because SetBottom shifts that unit along. A varying
    // one does, with its smallest depth.
    if (const TKClass_PendraO_GroundUnit* next = Neighbour(1)) {
        const TKClass_InputPropertyValue* value = next->BottomVariant();
        if (value && value->VariationType() != ipnt_constant && value->GetMinRealValue(extreme))
            maximum = extreme - 0.1;
    }
    numeric->SetMinValue(minimum);
    numeric->SetMaxValue(maximum);
}

void TKClass_PendraO_GroundUnit::PrepareGroundUnitProperties()
{
    TKClass_PendraO_GroundMass* groundMass = TK_PendraO_GroundUnit_impl::groundMassOf(*this);
    if (!groundMass)
        return;
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    const TKClass_InputProperties* parameters = config ? config->InputProperties() : nullptr;
    const TKClass_InputProperty* bottomParameter =
        parameters ? parameters->FindInputPropertyByGUID(QString::fromLatin1(PendraBottomDepthParameterGUID)) : nullptr;
    // A configuration without this parameter cannot describe any unit, so preparing stops with an
    // exception before anything in the unit is changed.
    if (!bottomParameter)
        throw EKolvexError::CreateStr(QStringLiteral("Property GMM_ZBOT not found!"));
    const QString unitSystem = groundMass->UnitSystemGUID();
    if (TKClass_InputPropertyValue* bottom = BottomVariant()) {
        // Assigning the definitions may replace the text, so the entered one is remembered and put
        // back. An empty text is not restored, which leaves the value that came with the
        // definitions.
        const QString entered = bottom->InputValue();
        bottom->AssignInputPropertyDefinitions(bottomParameter, QString());
        if (bottom->InputValue() != entered && !entered.isEmpty())
            bottom->SetInputValue(entered);
        bottom->SetupUnitSystem(unitSystem);
        bottom->InitializePendraUnit();
    }
    // Needs the definitions assigned above; without them it returns before setting limits.
    PrepareInputBottomDepth();
    TKClass_InputPropertiesValues* values = InputPropertiesValues();
    if (!values)
        return;
    if (groundMass->IsGenerator()) {
        // Keeps the norm copies alive, since refLists points into them until the values have been
        // built.
        const TKOwned<TKClass_KolvexCollection> norms = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
        if (const TKClass_PendraO_Analyses* analyses = groundMass->PendraO_Analyses())
            analyses->GetNormConfigs(norms.get());
        QList<const TKClass_InputPropertyRefs*> refLists;
        for (TK_Object* child : *norms) {
            const auto* norm = ObjectAs<TKClass_Pendra_Analyse_Norm>(child);
            const TKClass_Pendra_Analyse_GM* model = norm ? norm->GroundModel() : nullptr;
            const TKClass_Pendra_Analyse_GM_GBehaviours* behaviours = model ? model->GroundBehaviours() : nullptr;
            for (qsizetype b = 0; behaviours && b < behaviours->Count(); ++b) {
                const TKClass_Pendra_Analyse_GM_GBehaviour* behaviour = behaviours->Behaviour(b);
                // Codes are compared here, not names, and upper and lower case count as different.
                // When several norms know the behaviour, each adds its list;
                // PendraPrepareValuesFromRefs removes the repeated parameters.
                if (behaviour && behaviour->GBehaviourCode() == GroundBehaviour())
                    refLists.append(behaviour->InputPropertyRefs());
            }
        }
        PendraPrepareValuesFromRefs(*values, refLists, unitSystem);
    } else if (config) {
        config->PrepareResultInputPropertiesValues(values);
    }
}

// ---------------------------------------------------------------------------------------------
// Ground behaviours

void TKClass_PendraO_GroundUnit::GetPossibleBehaviours(TStringList& list) const
{
    using namespace TK_PendraO_GroundUnit_impl;
    // A behaviour is possible when every analysis knows it: Cohesive, Frictional, Rock in the
    // first and Cohesive, Rock in the second leave Cohesive and Rock. Without a ground model or
    // analyses the caller's list is left unchanged, and HasPossibleBehaviour answers false.
    const TKClass_PendraO_GroundMass* groundMass = groundMassOf(*this);
    const TKClass_PendraO_Analyses* analyses = groundMass ? groundMass->PendraO_Analyses() : nullptr;
    if (!analyses || analyses->Count() == 0)
        return;
    TStringList common;
    collectBehaviours(analyses->Analyse(0), common);
    for (qsizetype a = 1; a < analyses->Count(); ++a) {
        TStringList further;
        collectBehaviours(analyses->Analyse(a), further);
        // Runs backwards so that deleting an entry does not shift the ones still to be tested.
        for (qsizetype i = common.Count() - 1; i >= 0; --i) {
            if (further.IndexOf(common[i]) < 0)
                common.Delete(i);
        }
    }
    struct Entry {
        QString Name;
        qint16 Order;
    };
    QList<Entry> entries;
    for (qsizetype i = 0; i < common.Count(); ++i) {
        // The objects are the behaviours that AddBehaviours stored with the names. They come from
        // the first analysis, so its display order applies; a name without an object gets 0.
        const auto* behaviour = static_cast<const TKClass_Pendra_Analyse_GM_GBehaviour*>(common.Objects(i));
        entries.append({common[i], behaviour ? behaviour->DisplayOrder() : qint16(0)});
    }
    // The lower display order comes first. With equal order the names run backwards through the
    // alphabet, so Rock stands before Cohesive.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.Order != b.Order)
            return a.Order < b.Order;
        return QString::compare(a.Name, b.Name, Qt::CaseInsensitive) > 0;
    });
    for (const Entry& entry : entries)
        list.Add(entry.Name);
}

// Compares display names because the possible behaviours are listed by name, whereas the unit
// stores a code. The dictionary text for the code therefore has to agree with the catalogue name,
// apart from case.
bool TKClass_PendraO_GroundUnit::HasPossibleBehaviour() const
{
    TStringList possible;
    GetPossibleBehaviours(possible);
    const QString name = GroundBehaviourName();
    for (qsizetype i = 0; i < possible.Count(); ++i) {
        if (QString::compare(possible[i], name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Loading, display, validation

void TKClass_PendraO_GroundUnit::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    const QString behaviour = GroundBehaviour();
    // Turns behaviours stored as words into the codes used by the dictionary and the norms:
    // "undrained" becomes "c". Other contents, codes included, are left as they are.
    for (auto [word, code] : {std::pair{"Drained", "f"}, std::pair{"Frictional", "f"}, std::pair{"Undrained", "c"},
                              std::pair{"Cohesive", "c"}, std::pair{"Rock", "r"}}) {
        if (QString::compare(behaviour, QLatin1StringView(word), Qt::CaseInsensitive) == 0) {
            SetGroundBehaviour(QString::fromLatin1(code));
            break;
        }
    }
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    // The ground type goes the other way: a code is replaced by its long text. Text the dictionary
    // yields nothing for stays unchanged.
    if (const TKClass_Dictionary* types = config ? config->DictionaryGroundType() : nullptr) {
        const QString text = GroundType().isEmpty() ? QString() : types->SEARCH_DefaultLong(GroundType(), false);
        if (!text.isEmpty())
            SetGroundType(text);
    }
    TKClass_InputPropertiesValues* values = InputPropertiesValues();
    const TKClass_InputPropertyValue* old =
        values ? values->GetPropertyValueByGUID(QString::fromLatin1(PendraOldUnitParameterGUID)) : nullptr;
    // The old parameter's value is carried over to the two that take its place. Existing ones are
    // skipped, so entered values survive and a repeated call adds nothing. A found old value also
    // means that values is not null.
    if (old) {
        for (const char* guid : {PendraNewUnitParameterGUID1, PendraNewUnitParameterGUID2}) {
            if (values->GetPropertyValueByGUID(QString::fromLatin1(guid)))
                continue;
            auto* copy = ObjectAs<TKClass_InputPropertyValue>(values->AddClassCopyToCollection(old));
            if (copy)
                copy->SetPropertyGUID(QString::fromLatin1(guid));
        }
    }
}

QString TKClass_PendraO_GroundUnit::UserClassName() const
{
    const TKClass_InputPropertyValue* bottom = BottomVariant();
    const QString unit = bottom ? bottom->GetCurrentUnitAbbreviation() : QString();
    QString range;
    // The plain depth holds the smallest bottom, so a varying one adds its largest in brackets, or
    // a question mark if that is unknown.
    if (bottom && bottom->VariationType() != ipnt_constant) {
        double largest = 0.0;
        range = bottom->GetMaxRealValue(largest) ? QString::asprintf("(%0.1f)", largest) : QStringLiteral("(?)");
    }
    // With unit m, top 2, bottom 5 and a largest bottom of 6.5 the text reads " 2.0 m to  5.0(6.5)
    // m", then type and behaviour. The arguments are filled in together, so a percent sign in a
    // type name is not taken for a placeholder.
    const QString pattern = QStringLiteral("%1 ") + unit + QStringLiteral(" to %2%3 ") + unit + QStringLiteral(" %4 - %5");
    return pattern.arg(QString::asprintf("%4.1f", Top()), QString::asprintf("%4.1f", Bottom()), range,
                       GroundTypeName(), GroundBehaviourName());
}

void TKClass_PendraO_GroundUnit::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

bool TKClass_PendraO_GroundUnit::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_PendraO_GroundUnit_impl;
    // Results come from a run and are not checked. For a generator the first rule broken is the
    // one reported.
    if (!IsGenerator())
        return true;
    // Neighbours may have changed since the limits were last set, so they are renewed before being
    // read below.
    PrepareInputBottomDepth();
    if (Bottom() == 0.0)
        return invalid(this, validInfo, MessageText(kMsgDepthZero));
    // Written as a negated comparison so that a depth that is not a number is rejected too.
    if (!(Top() < Bottom()))
        return invalid(this, validInfo, MessageText(kMsgDepthNotGreater));
    if (const TKClass_InputPropertyValue* bottom = BottomVariant(); bottom && bottom->PropertyDefinitions()) {
        const double minimum = bottom->UnitDependedMinValue();
        const double maximum = bottom->UnitDependedMaxValue();
        // A depth equal to either limit is accepted. Without definitions there are no limits and
        // the test is skipped.
        if (Bottom() < minimum || Bottom() > maximum) {
            const QChar separator = LocaleDecimalSeparator();
            const int decimals = bottom->UnitDependedDecimals();
            return invalid(this, validInfo,
                           GetResMessageFmt(kMsgOutsideRange,
                                            QVariantList{bottom->GetDisplayName(), FloatToTextFixed(minimum, decimals, separator),
                                                         FloatToTextFixed(maximum, decimals, separator)}));
        }
    }
    if (GroundBehaviour().isEmpty())
        return invalid(this, validInfo, withCaption(kMsgGroundBehaviour, MessageText(kMsgInputRequired)));
    // Comes after the test for an empty behaviour, which would otherwise be reported here as not
    // allowed instead of missing.
    if (!HasPossibleBehaviour())
        return invalid(this, validInfo,
                       withCaption(kMsgGroundBehaviour, GetResMessageFmt(kMsgBehaviourNotAllowed, QVariantList{GroundBehaviourName()}) +
                                                            u' ' + MessageText(kMsgPleaseCorrect)));
    if (GroundType().isEmpty())
        return invalid(this, validInfo, withCaption(kMsgGroundUnitName, MessageText(kMsgInputRequired)));
    return true;
}

TKXMLNode* TKClass_PendraO_GroundUnit::PendraXML(TKXMLNode* parentNode, bool writeAnalysisResult) const
{
    TKXMLNode* node = PendraXMLAddElement(
        parentNode, writeAnalysisResult ? TPendraXMLElement::GroundUnit : TPendraXMLElement::GroundUnitGenerator, {});
    if (!node)
        return nullptr;
    // Type and behaviour are written as display names, not codes, so the dictionary texts become
    // part of the exchanged data.
    PendraXMLAddParameter(node, {{QStringLiteral("name"), QStringLiteral("groundType")},
                                 {QStringLiteral("type"), QStringLiteral("enum")},
                                 {QStringLiteral("value"), GroundTypeName()}});
    PendraXMLAddParameter(node, {{QStringLiteral("name"), QStringLiteral("groundBehaviour")},
                                 {QStringLiteral("type"), QStringLiteral("enum")},
                                 {QStringLiteral("value"), GroundBehaviourName()}});
    // The input value is written and not the plain depth, since it also knows the variation type.
    if (const TKClass_InputPropertyValue* bottom = BottomVariant())
        bottom->PendraXML(node);
    if (const TKClass_InputPropertiesValues* values = InputPropertiesValues())
        values->PendraXML(node);
    return node;
}
