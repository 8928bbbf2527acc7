/*
 * Builds the sample soil dictionary that the tests share and turns codes, lists and trees into
 * text that is easy to compare. The dictionary is filled in stages: codes, type parameters,
 * translation parameters and then the class tree, whose code nodes refer to codes by name. The
 * codes are followed by a refresh of their runtimes, the translation parameters by the preparation
 * of the allowed numbers. Tests quote exact texts, IDs, node order and counts, so a change to the
 * data here means adapting their expectations as well.
 */
#include "tests/dictionaries/TK_Dictionary_fixture.h"

#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"

namespace TK_Dictionary_fixture_impl {
namespace {

// Creates a parameter with its text and norm in language 1. Language 2 gets a definition only when
// an English value is given, so $TRCODE3 and $TRNUMB5 stay without one, and tests expect empty
// texts for them in that language.
void addParam(TKClass_DictionaryParams* params, const QString& name, const QString& content, const QString& norm,
              const QString& englishContent = QString(), const QString& englishNorm = QString())
{
    auto* param = ObjectAs<TKClass_DictionaryParam>(params->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
    param->SetParamName(name);
    TKClass_DictionaryParamDef* german = param->GetParamDefs()->LanguageParamDefNeeded(1);
    german->SetContent(content);
    german->SetNorm(norm);
    // One English value is enough: $TRNUMB2 has an English norm but empty English content.
    if (!englishContent.isEmpty() || !englishNorm.isEmpty()) {
        TKClass_DictionaryParamDef* english = param->GetParamDefs()->LanguageParamDefNeeded(2);
        english->SetContent(englishContent);
        english->SetNorm(englishNorm);
    }
}

// id is the number that codes hold in their ID lists, option the value that the lookups by type
// option search for. Whether an id is already taken is not checked here.
void addType(TKClass_DictionaryTypeParams* types, quint32 id, const QString& name, quint32 option)
{
    auto* type = ObjectAs<TKClass_DictionaryTypeParam>(types->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
    type->SetTypeID(id);
    type->SetTypeName(name);
    type->SetTypeOption(option);
}

// Returns the new node so that calls can be nested to build deeper levels. data need not be
// unique: Feine and Grobe both carry FEIN.
TKClass_DictionaryTreeNode* addClass(TKClass_DictionaryTreeNode* parent, const QString& name, const QString& data)
{
    TKClass_DictionaryTreeNode* node = parent->GetChildNodes()->AddNode(dicttn_class, name);
    node->SetNodeData(data);
    return node;
}

// Adds one code node per name in the given order without checking that the dictionary has such a
// code, which is how Q gets into the tree.
void addCodes(TKClass_DictionaryTreeNode* parent, const QStringList& codes)
{
    for (const QString& code : codes)
        parent->GetChildNodes()->AddNode(dicttn_code, code);
}

// Appends the node's text and, in brackets, its children in order, by recursion: Grobe with
// children x and gS gives "Grobe(x, gS)". A leaf gets no brackets. A child with empty text still
// leaves a trace, so "Bindige()" means one child without text, not none.
void outline(const TKClass_KolvexTreeNode* node, QString& text)
{
    text += node->Text();
    if (!node->HasChildren())
        return;
    text += u'(';
    for (const TKClass_KolvexTreeNode* child = node->GetFirstChild(); child; child = node->GetNextChild(child)) {
        if (child != node->GetFirstChild())
            text += QStringLiteral(", ");
        outline(child, text);
    }
    text += u')';
}

} // namespace
} // namespace TK_Dictionary_fixture_impl

void SoilDictionaryFixture::SetUp()
{
    // The base fixture is set up first and torn down last, so Soil exists only while the base is
    // in place.
    DictionaryFixture::SetUp();
    Soil = MakeSoilDictionary();
}

void SoilDictionaryFixture::TearDown()
{
    Soil.reset();
    DictionaryFixture::TearDown();
}

// Each call builds a separate dictionary that the caller owns, so changes to one do not show in
// another.
TKOwned<TKClass_Dictionary> SoilDictionaryFixture::MakeSoilDictionary()
{
    using namespace TK_Dictionary_fixture_impl;
    TKOwned<TKClass_Dictionary> soil = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    soil->PrepareEmptyDictionary(QStringLiteral("BODEN"), QStringLiteral("Boden"), QStringLiteral(",-"), 0, 1);
    TKClass_DictionaryCodes* codes = soil->Codes();
    // Added out of code order.
    AddCode(codes, QStringLiteral("x"), QStringLiteral("Kies"), QStringLiteral("G"));
    AddCode(codes, QStringLiteral("x?"), QStringLiteral("Kies fraglich"));
    TKClass_DictionaryCode* sand = AddCode(codes, QStringLiteral("S"), QStringLiteral("Sand"), QStringLiteral("S"));
    sand->SetCodeDB(QStringLiteral("SA"));
    // S has type 1 and transition 2, T further down has attribute 3. With a different ID in each
    // kind of list, a test can tell which list was read.
    sand->GetCodeTypes()->GetTypes()->AddID(1);
    sand->GetCodeTypes()->GetTransitions()->AddID(2);
    sand->GetCodeDefs()->LanguageCodeDefNeeded(2)->SetLong(QStringLiteral("Sand (en)"));
    AddCode(codes, QStringLiteral("S!"), QStringLiteral("Sand sicher"));
    TKClass_DictionaryCode* fine = AddCode(codes, QStringLiteral("fS"), QStringLiteral("Feinsand"), QStringLiteral("fS"));
    // The IDs are not in numeric order, and neither 25 and 12 nor the 21 of mS has a type
    // parameter. The sample number lookup passes over those above 20 and gives 3 for fS.
    for (const quint32 id : {25u, 12u, 3u})
        fine->GetCodeTypes()->GetTypes()->AddID(id);
    AddCode(codes, QStringLiteral("mS"), QStringLiteral("Mittelsand"))->GetCodeTypes()->GetTypes()->AddID(21);
    AddCode(codes, QStringLiteral("gS"), QStringLiteral("Grobsand"), QStringLiteral("S"));
    AddCode(codes, QStringLiteral("U"), QStringLiteral("Schluff"), QStringLiteral("U"));
    AddCode(codes, QStringLiteral("T"), QStringLiteral("Ton"), QStringLiteral("T"))->GetCodeTypes()->GetAttributes()->AddID(3);
    // T1 has the same long text as T, so Ton does not stand for a single code.
    AddCode(codes, QStringLiteral("T1"), QStringLiteral("Ton"));
    AddCode(codes, QStringLiteral("Fp"), QStringLiteral("Filterrohr"))->SetSyntaxOptionWellDesignPoint(true);
    AddCode(codes, QStringLiteral("Mp"), QStringLiteral("Messpunkt"))->SetSyntaxOptionMeasurementPoint(true);
    // Runs after the last code is added and its options are set, so that it covers all of them.
    soil->REFRESH_CodesRuntimes();

    TKClass_DictionaryTypeParams* types = soil->TypeParams();
    // Options 4, 5 and 6 bring a pseudo entry into the code lists; Bodenart with option 0 brings
    // none.
    addType(types, 1, QStringLiteral("Bodenart"), 0);
    addType(types, 2, QStringLiteral("Zahl"), 4);
    addType(types, 3, QStringLiteral("Prozent"), 5);
    addType(types, 4, QStringLiteral("Farbe"), 6);

    TKClass_DictionaryParams* params = soil->Params();
    addParam(params, QStringLiteral("$TRCODE2B"), QStringLiteral("zwei B"), QString(), QStringLiteral("two B"));
    addParam(params, QStringLiteral("$TRCODE3"), QStringLiteral("drei"), QString());
    addParam(params, QStringLiteral("$TRNUMB2"), QStringLiteral("20"), QStringLiteral("schwach"), QString(),
             QStringLiteral("slightly"));
    addParam(params, QStringLiteral("$TRNUMB5"), QStringLiteral("50"), QStringLiteral("stark"));
    addParam(params, QStringLiteral("$TRMINUS"), QStringLiteral("bis"), QStringLiteral("-"), QStringLiteral("to"));
    addParam(params, QStringLiteral("$TRPLUS"), QStringLiteral("und"), QStringLiteral("+"), QStringLiteral("and"));
    // Needs the $TRNUMB parameters above: with digits 2 and 5 present, the limits become 2 and 5.
    soil->PARAMS_PrepareAllowedNumbers();

    TKClass_DictionaryTreeNode* root = soil->DictionaryTree()->RootNode();
    TKClass_DictionaryTreeNode* sands = addClass(root, QStringLiteral("Sande"), QStringLiteral("SAND"));
    addCodes(sands, {QStringLiteral("S")});
    // addCodes returns no node, so S is fetched by index to hang S! below it. Index 0 is S only as
    // long as nothing is added to sands before it.
    addCodes(sands->GetChildNodes()->Node(0), {QStringLiteral("S!")});
    addCodes(addClass(sands, QStringLiteral("Feine"), QStringLiteral("FEIN")), {QStringLiteral("fS"), QStringLiteral("U")});
    addCodes(sands, {QStringLiteral("mS")});
    // U already stands below Feine, which comes earlier in pre-order, so a lookup by code finds
    // that node and not this one.
    addCodes(addClass(root, QStringLiteral("Bindige"), QStringLiteral("BIND")),
             {QStringLiteral("U"), QStringLiteral("T"), QStringLiteral("Q")});
    // The inner call creates Sonstige and the outer one hangs Leer below it. Neither holds a code
    // node, so both vanish when empty classes are removed.
    addClass(addClass(root, QStringLiteral("Sonstige"), QStringLiteral("SONST")), QStringLiteral("Leer"),
             QStringLiteral("LEER"));
    addCodes(addClass(root, QStringLiteral("Grobe"), QStringLiteral("FEIN")), {QStringLiteral("x"), QStringLiteral("gS")});
    return soil;
}

// Each entry must point to a dictionary code, since the cast is not checked. Order and duplicates
// are kept.
QStringList SoilDictionaryFixture::CodesOf(const TObjPointerColl& codes)
{
    QStringList list;
    for (qsizetype i = 0; i < codes.Count(); ++i)
        list.append(static_cast<TKClass_DictionaryCode*>(codes.At(i))->Code());
    return list;
}

// Writes each entry as its text, a bar and the code attached to it, or "-" when the attached
// object is no code: "Sand (S)" with the code S gives "Sand (S)|S".
QStringList SoilDictionaryFixture::EntriesOf(const TStringList& list)
{
    QStringList entries;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const auto* code = ObjectAs<TKClass_DictionaryCode>(static_cast<TKBaseObject*>(list.Objects(i)));
        entries.append(list.Strings(i) + u'|' + (code ? code->Code() : QStringLiteral("-")));
    }
    return entries;
}

// A tree without a root node gives an empty string.
QString SoilDictionaryFixture::Outline(const TKClass_KolvexTree& tree)
{
    QString text;
    if (const TKClass_KolvexTreeNode* first = tree.RootNode())
        TK_Dictionary_fixture_impl::outline(first, text);
    return text;
}

// Gives the first class node visited that has this name, or null if there is none. Code nodes are
// passed over even if the name fits, and the comparison respects case.
TKClass_DictionaryTreeNode* SoilDictionaryFixture::ClassNode(const QString& name) const
{
    TKClass_DictionaryTreeNode* found = nullptr;
    Soil->DictionaryTree()->RootNode()->ProcessClass(ClassOf<TKClass_DictionaryTreeNode>(), [&](TK_Kolvex* object) {
        auto* node = static_cast<TKClass_DictionaryTreeNode*>(object);
        // The walk goes on after a hit, so the test of found keeps a later node of the same name
        // from replacing the first.
        if (!found && node->IsClassNode() && node->NodeName() == name)
            found = node;
    });
    return found;
}
