// STORED FORMAT: conditions of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Clausel.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_Services.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "dictionaries/UGL_REG.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <array>

namespace TK_SVQ_Clausel_impl {
namespace {

constexpr quint16 kMsgNotDefined = 3469;
constexpr quint16 kMsgNameMissing = 1643;
constexpr quint16 kMsgFieldMissing = 4090;
constexpr quint16 kMsgNoPrefix = 4449;
constexpr quint16 kMsgDictionaryNotLoaded = 1745;
constexpr quint16 kMsgNoFieldDictionary = 2737;
constexpr quint16 kMsgLayerQueries = 4084;
constexpr qint32 kHelpClausel = 6364;

const QString kBoreholeLogType = QStringLiteral("K1BORLOG");
const QString kGroundDescription = QStringLiteral("K1GROUND");
const QString kRockNameField = QStringLiteral("ROCKNAME");

// Object types whose layer queries show no condition parts in the editor's tree.
const std::array<QString, 4> kTypesWithoutParts = {QStringLiteral("WRUISAG"), QStringLiteral("ABDBVOSK"),
                                                   QStringLiteral("AWTHXVN"), QStringLiteral("PRADSTV2")};

// The comparison ignores case, so "k1borlog" counts as the same type.
bool isBoreholeLogQuery(const IKolvexLayerQuery& Query)
{
    return Query.ObjectTypeDesc().compare(kBoreholeLogType, Qt::CaseInsensitive) == 0;
}

// Does not turn to the registration for a load, unlike the function below, so evaluation has to
// cope with null. The cast also gives null for a descriptor that leads to an object of another
// class.
const TKClass_Dictionary* loadedDictionary(const QString& Descriptor)
{
    return dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(Descriptor));
}

// The dictionary of the descriptor: the loaded one, else loaded through the system's
// registration; none when neither has it.
TKClass_Dictionary* dictionaryLoadedIfNeeded(const QString& Descriptor)
{
    if (auto* loaded = dynamic_cast<TKClass_Dictionary*>(GetDictionaryByDescriptor(Descriptor)))
        return loaded;
    // Both a missing registration and a failed lookup end in null, which the editing aids answer
    // with a message or an early return.
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    return registration ? registration->LoadDictionary(Descriptor, nullptr) : nullptr;
}

void informNoFieldDictionary()
{
    KolvexInteraction().Inform(GetResMessage(kMsgNoFieldDictionary), GetResMessage(kMsgLayerQueries), mtInformation);
}

} // namespace
} // namespace TK_SVQ_Clausel_impl

// The accessors below fetch the four child objects by the ids given here. Prepare and the
// evaluation dereference them without a null check, so they have to exist from the start.
void TKClass_SVQ_Clausel::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropClauselID);
    InitProperty(ClassOf<TK_PropertyString>(), PropClauselName);
    InitProperty(ClassOf<TK_PropertyString>(), PropClauselField);
    InitKolvexClass(ClassOf<TKClass_SVQ_SearchDef>(), ObjClauselDef);
    InitKolvexClass(ClassOf<TKClass_SVQ_ClauselTreePos>(), ObjClauselTreePos);
    InitKolvexClass(ClassOf<TKClass_SVQ_ClauselTransition>(), ObjClauselTransition);
    InitKolvexClass(ClassOf<TKClass_SVQ_ClauselAttributes>(), ObjClauselAttributes);
}

void TKClass_SVQ_Clausel::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // -1 stands for "no index", because 0 is a valid position in a field or parameter list.
    FieldNr = -1;
    FieldDict.clear();
    ParamIdx = -1;
    FMissingDictionaryReported = false;
}

void TKClass_SVQ_Clausel::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // A source of another class contributes its base part only. FMissingDictionaryReported is not
    // taken over, so a copy keeps its own account of what it has reported.
    if (const auto* condition = dynamic_cast<const TKClass_SVQ_Clausel*>(source)) {
        FieldNr = condition->FieldNr;
        FieldDict = condition->FieldDict;
        ParamIdx = condition->ParamIdx;
    }
}

void TKClass_SVQ_Clausel::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Clausel_impl::kHelpClausel;
}

TKClass_SVQ_SearchDef* TKClass_SVQ_Clausel::ClauselDef() const
{
    return GetObjectAs<TKClass_SVQ_SearchDef>(ObjClauselDef);
}

TKClass_SVQ_ClauselTreePos* TKClass_SVQ_Clausel::ClauselTreePos() const
{
    return GetObjectAs<TKClass_SVQ_ClauselTreePos>(ObjClauselTreePos);
}

TKClass_SVQ_ClauselTransition* TKClass_SVQ_Clausel::ClauselTransition() const
{
    return GetObjectAs<TKClass_SVQ_ClauselTransition>(ObjClauselTransition);
}

TKClass_SVQ_ClauselAttributes* TKClass_SVQ_Clausel::ClauselAttributes() const
{
    return GetObjectAs<TKClass_SVQ_ClauselAttributes>(ObjClauselAttributes);
}

QString TKClass_SVQ_Clausel::UserClassName() const
{
    return TextOrMessage(ClauselName(), TK_SVQ_Clausel_impl::kMsgNotDefined);
}

// One definition belongs to the condition itself, two to the transition part and two to the
// attribute part; the tree position takes no part in this step. Clearing the flag lets the next
// run report a missing dictionary again.
void TKClass_SVQ_Clausel::Prepare()
{
    ClauselDef()->Prepare();
    ClauselTransition()->Prepare();
    ClauselAttributes()->Prepare();
    FMissingDictionaryReported = false;
}

bool TKClass_SVQ_Clausel::DefIsEmpty() const
{
    return ClauselDef()->DefIsEmpty();
}

// ---- Evaluation ----

bool TKClass_SVQ_Clausel::ClauselTrue(TKolvexTreeSEP3& Tree, const QString& FieldDictionary, bool Rebuild,
                                      const QString& Value) const
{
    // An empty value is decided without the tree: a condition without codes means "the field is
    // empty", so it is true here and false for any other text. The return comes before the
    // rebuild, so the tree keeps what it held.
    if (Value.isEmpty())
        return DefIsEmpty();
    // The rebuild precedes the test for missing codes on purpose of order: a caller that continues
    // with Rebuild false on the same value finds its tree even after a condition that has no
    // codes.
    if (Rebuild)
        RebuildTree(Tree, FieldDictionary, Value);
    // May be null when the dictionary is not loaded; the pointer is handed on as it is to the
    // code, transition and attribute tests.
    const TKClass_Dictionary* dictionary = TK_SVQ_Clausel_impl::loadedDictionary(FieldDictionary);
    if (DefIsEmpty())
        return false;
    TKClass_KolvexTreeNodes* items = Tree.Items();
    // One matching node is enough, so the walk ends at the first hit. A tree without items or
    // nodes gives false.
    for (TKClass_KolvexTreeNode* node = items ? items->GetFirstNode() : nullptr; node; node = node->GetNext()) {
        TSEP3_NodeCodeInfo info;
        if (!Tree.GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info))
            continue;
        // Only codes and Munsell colours can satisfy a search entry. Other nodes, such as group
        // markers, are passed over here and matter only as surroundings of a code.
        if (info.TheType != sct_Code && info.TheType != sct_Munsell)
            continue;
        if (NodeMatches(Tree, node, info, dictionary))
            return true;
    }
    return false;
}

// Replaces the content of the caller's tree in either case: with the parsed value when the
// dictionary is loaded, otherwise with an empty text. In the second case ClauselTrue finds no code
// to match and returns false for a value that is not empty.
void TKClass_SVQ_Clausel::RebuildTree(TKolvexTreeSEP3& Tree, const QString& FieldDictionary,
                                      const QString& Value) const
{
    using namespace TK_SVQ_Clausel_impl;
    if (const TKClass_Dictionary* dictionary = loadedDictionary(FieldDictionary)) {
        const TKClass_DictionaryDescription* description = dictionary->Description();
        // The descriptor from the dictionary's own description takes precedence; the one passed in
        // serves only when the description is missing or has an empty descriptor.
        const QString descriptor = description && !description->Descriptor().isEmpty() ? description->Descriptor()
                                                                                        : FieldDictionary;
        Tree.CreateTree(descriptor, description && description->IsKA4(), TrimRightText(Value), 0.0, 0.0, false, 0);
        return;
    }
    // Without the dictionary the tree would still hold the previous value's codes.
    Tree.CreateTreeSEP3(FieldDictionary, QString(), 0.0, 0.0, false);
    // A run calls this for layer after layer, so the flag limits the warning to one until Prepare
    // clears it. It is mutable because evaluation is const. A field without a dictionary
    // descriptor causes no warning.
    if (!FieldDictionary.isEmpty() && !FMissingDictionaryReported) {
        FMissingDictionaryReported = true;
        KolvexInteraction().Inform(GetResMessageFmt(kMsgDictionaryNotLoaded, {FieldDictionary}),
                                   GetResMessage(kMsgLayerQueries), mtWarning);
    }
}

// The entries are alternatives, while the four tests within one entry must all hold for the same
// node. A code found at the wrong tree position is therefore not rescued by another node that
// stands correctly but carries a different code.
bool TKClass_SVQ_Clausel::NodeMatches(TKolvexTreeSEP3& Tree, TKClass_KolvexTreeNode* Node,
                                      const TSEP3_NodeCodeInfo& Info, const TKClass_Dictionary* Dictionary) const
{
    const TKClass_SVQ_SearchDef* definition = ClauselDef();
    const TStringList& entries = definition->ListDef();
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        // The code test comes first, so position, group and attributes are examined only for nodes
        // whose code fits. These three do not depend on the entry.
        if (definition->CodeMatches(Info, Dictionary, entries[i]) && ClauselTreePos()->TreePosOK(Node) &&
            ClauselTransition()->TransitionOK(Tree, Node, Dictionary) &&
            ClauselAttributes()->AttributesOK(Tree, Node, Dictionary))
            return true;
    }
    return false;
}

// Tries the code texts one after another as the only search definition and stops at the first that
// holds. With three texts of which the second and third match, the result is 1; an empty list
// gives -1.
qint32 TKClass_SVQ_Clausel::ExecuteSingleClausel(const TKClass_Record& Record, const TKClass_TableStructure& Structure,
                                                 const TStringList& CodeTexts, const QString& FieldName) const
{
    const TKClass_FieldDefs* fields = Structure.FieldDefs();
    // -1 covers both a structure without field definitions and an unknown name. The index is
    // checked before the field definition is fetched, and the dictionary descriptor then stays
    // empty.
    const qint32 fieldIndex = fields ? fields->FindFieldIndex(FieldName) : -1;
    QString dictionary;
    if (ClauselField() == TK_SVQ_Clausel_impl::kRockNameField)
        dictionary = Sep3Dictionaries::Petro;
    else if (const TKClass_FieldDef* field = fieldIndex >= 0 ? fields->GetFieldDef(fieldIndex) : nullptr)
        field->DICT_GetDictDesc(dictionary);
    const QString value = Record.GetValue(fieldIndex);

    // The stored condition stays as it is: a cached layer query is run and saved again later.
    TKOwned<TK_Kolvex> copy = CreateCopy();
    auto* condition = ObjectAs<TKClass_SVQ_Clausel>(copy.get());
    condition->SetClauselField(FieldName);
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    for (qsizetype n = 0; n < CodeTexts.Count(); ++n) {
        // Each text replaces the definition of the previous round, so Prepare has to follow before
        // the condition is evaluated again.
        condition->ClauselDef()->SetSingleDef(CodeTexts[n]);
        condition->Prepare();
        // The value is the same in each round, so it is parsed only for n = 0 and the later rounds
        // reuse the tree. This holds because the tree depends on value and dictionary, not on the
        // code text.
        if (condition->ClauselTrue(*tree, dictionary, n == 0, value))
            return qint32(n);
    }
    return -1;
}

// ---- Editing aids ----

void TKClass_SVQ_Clausel::SetupClauselFieldNames(TStringList& List) const
{
    using namespace TK_SVQ_Clausel_impl;
    const IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    if (!query)
        return;
    // Borehole logs take their fields from the ground-description configuration and never fall
    // through to the table definitions: without that configuration the list stays as it was.
    if (isBoreholeLogQuery(*query)) {
        const TUGLConfigs* configs = UGLConfigs();
        if (const TKClass_UGL_Conf* configuration = configs ? configs->FindUGLErrorMessage(kGroundDescription) : nullptr)
            configuration->GetKLQVarNames(List);
        return;
    }
    if (const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions())
        definitions->GetFieldNames(query->LayerTabDesc(), List, eflf_longshortDict);
}

// Goes from the layer query to its table structure, from there to the field named in the
// condition, and then to the dictionary of that field. A gap at any step gives null.
TKClass_Dictionary* TKClass_SVQ_Clausel::GetFldDictionary(quint16& TableFlag) const
{
    using namespace TK_SVQ_Clausel_impl;
    TableFlag = 1;
    const IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    if (!query)
        return nullptr;
    // Owns the structure created for a borehole log. It is declared at function level because the
    // raw pointers to structure and field are still used after the branch that creates it.
    TKOwned<TKClass_TableStructure> groundStructure;
    const TKClass_TableStructure* structure = nullptr;
    if (isBoreholeLogQuery(*query)) {
        const TUGLConfigs* configs = UGLConfigs();
        if (const TKClass_UGL_Conf* configuration = configs ? configs->FindUGL(kGroundDescription) : nullptr)
            groundStructure = configuration->CreateLayerTableStructure(true);
        structure = groundStructure.get();
    } else if (const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions()) {
        structure = definitions->TableStructureByDescriptor(query->LayerTabDesc());
    }
    const TKClass_FieldDef* field = structure ? structure->FieldDefs()->FindFieldDef(ClauselField()) : nullptr;
    QString descriptor;
    if (!field || !field->DICT_GetDictDesc(descriptor))
        return nullptr;
    // Set before the dictionary is loaded, so the flag holds the table's language even if the load
    // returns null. The earlier returns leave it at 1.
    TableFlag = structure->Description()->Tab_LanguageID();
    return dictionaryLoadedIfNeeded(descriptor);
}

bool TKClass_SVQ_Clausel::QueryDict(QString& EditText) const
{
    quint16 tableFlag = 1;
    TKClass_Dictionary* dictionary = GetFldDictionary(tableFlag);
    if (!dictionary) {
        TK_SVQ_Clausel_impl::informNoFieldDictionary();
        return false;
    }
    const TSVQ_SearchDictionaryCodeProc& search = SVQ_SearchDictionaryCode();
    QString chosen;
    // The choice goes into a separate string, so a missing search service, a cancelled search or
    // an empty choice leaves the edit's text untouched.
    if (!search || !search(dictionary, EditText, chosen) || chosen.isEmpty())
        return false;
    // With "A" in the edit and "B" chosen the text becomes "A,B"; an empty edit receives just "B",
    // without a leading comma.
    EditText = EditText.isEmpty() ? chosen : EditText + u',' + chosen;
    return true;
}

void TKClass_SVQ_Clausel::QueryDictWild(const QString& EditText) const
{
    quint16 tableFlag = 1;
    const TKClass_Dictionary* dictionary = GetFldDictionary(tableFlag);
    if (!dictionary) {
        TK_SVQ_Clausel_impl::informNoFieldDictionary();
        return;
    }
    KolvexSystemQueries().ShowDlgQueryCode(dictionary->Description()->Descriptor(), EditText);
}

// ---- Model operations ----

bool TKClass_SVQ_Clausel::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_SVQ_Clausel_impl;
    // The first failing check decides the message: a condition with neither name nor field reports
    // the missing name only.
    if (ClauselName().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgNameMissing);
    if (ClauselField().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgFieldMissing);
    if (ClauselDef()->DefHasColon())
        return SVQ_InvalidClass(validInfo, *this, kMsgNoPrefix);
    return true;
}

void TKClass_SVQ_Clausel::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // Layer-definition formulas refer to conditions by id, so two conditions in one collection
    // must not share one. Without a parent there is no collection to compare with and the id stays
    // unchanged.
    if (ParentKolvex)
        SetClauselID(quint16(ParentKolvex->NeedUniqueCollectionItemID(PropClauselID)));
}

void TKClass_SVQ_Clausel::TreeViewUI_CreateChildNodes()
{
    const IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    if (!query)
        return;
    const QString objectType = query->ObjectTypeDesc();
    // The parts are hidden in the editor tree only. They still exist for these types, and
    // ClauselTrue evaluates them like any others.
    for (const QString& type : TK_SVQ_Clausel_impl::kTypesWithoutParts) {
        if (objectType.compare(type, Qt::CaseInsensitive) == 0)
            return;
    }
    TreeViewUI_AddChildClass(ClauselTreePos());
    TreeViewUI_AddChildClass(ClauselTransition());
    TreeViewUI_AddChildClass(ClauselAttributes());
}
