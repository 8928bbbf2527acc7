// The converter's check-and-repair loop against the SEP3 check of the parse tree: which node the
// check reports for each error number, the repair of each number, dropping the faulty term, the
// repairs of sub-layers and the end of repairs that keep coming back.
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tests/layers/sep3/Sep3Converter_fixture.h"

#include <gtest/gtest.h>

namespace SepKolvexTreeConverter_Repair_test {
namespace {

// One row of the tables below: Text is taken as the content of Field, repaired, and then compared
// with the tree as it is written back, the recorded errors, the recorded actions and the returned
// number. Both lists are compared whole and in order, so a row with an empty list also asserts
// that nothing was recorded. Name serves to tell the rows apart when one fails.
struct TRepairCase {
    const char* Name;
    const char* Field;
    QString Text;
    QString Tree;
    QStringList Errors;
    QStringList Actions;
    // The value RepairBySyntax returns: 0 when no error is left, otherwise the number of the error
    // that stopped the repairs. It does not follow from Errors. A dropped term leaves its error
    // text in the list although the number is 0, and 'fl,Eo' in the genesis ends with 1857 and no
    // error text at all.
    qint32 Number;
};

class RepairTest : public Sep3ConverterFixture {
protected:
    // The repairs of the field's text without the preceding conversions, checked case by case.
    void Expect(const TRepairCase& c, TKClass_ObjectConvertOptions* options = nullptr)
    {
        // All rows fail at the same few lines below, so the trace carries the name and the text of
        // the row into the failure message.
        SCOPED_TRACE(std::string(c.Name) + ": " + c.Text.toStdString());
        auto converter = ConverterOn(c.Text, QString::fromLatin1(c.Field), options);
        // This call has to come before the comparisons: it changes the tree that Written() reads
        // and fills the two lists of the converter. The expectations do not abort, so a wrong row
        // shows its number, tree, errors and actions in one run.
        EXPECT_EQ(converter->RepairBySyntax(*converter->Hauptschicht(), false), c.Number);
        EXPECT_EQ(Written(), c.Tree);
        EXPECT_EQ(TextsOf(converter->ErrList()), c.Errors);
        EXPECT_EQ(TextsOf(converter->ActList()), c.Actions);
    }
};

TEST_F(RepairTest, TheCheckReportsTheNodesTheRepairsWorkOn)
{
    // The repairs rely on the number and the node the check reports: a change of the parse tree
    // or of its check shows here first.
    const struct {
        const char* Field;
        QString Text;
        // One number can stand for several repairs. 1857 is reported for a plain unknown code
        // (xy), a value after a colon (kf:3), a quantity (qn2) and a code with a digit too many
        // (c12), so a repair has to look at the node's text as well. The digit of fe2 gives 4022
        // instead, while u2 is accepted with 0.
        qint32 Number;
        // Text of the node at fault, which is the single code and not the term around it: 'S-Lc'
        // reports Lc, 'S(u,ms)' reports ms. A prefix or a value written with a colon belongs to
        // the node, as in G:xy and kf:3. The position varies with the text: 'S,ft' reports its
        // second code, 'hel,gr' its first.
        QString Node;
    } cases[] = {
        {"S3PETRO", "S,xy", 1857, "xy"},
        {"S3PETRO", "S(kf:3)", 1857, "kf:3"},
        {"S3PETRO", "S(qn2,u)", 1857, "qn2"},
        {"S3PETRO", "S(c12)", 1857, "c12"},
        {"S3PETRO", "S(fe2)", 4022, "fe2"},
        {"S3PETRO", "S(u2)", 0, ""},
        {"S3PETRO", "S-Lc", 4018, "Lc"},
        {"S3STRAT", "q-qh", 4018, "qh"},
        {"S3PETRO", "u(S)", 4025, "S"},
        {"S3PETRO", "S(u,ms)", 4025, "ms"},
        {"S3PETRO", "S,u", 4027, "u"},
        {"S3PETRO", "u,S", 4031, "u"},
        {"S3PETRO", "S,ft", 4055, "ft"},
        {"S3FARBE", "hel,gr", 4055, "hel"},
        {"S3PETRO", "S,5", 4080, "5"},
        {"S3PETRO", "S-u", 4036, "u"},
        {"S3PETRO", "G:xy,S", 1857, "G:xy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        // The fixture's one Tree is built anew for each row, so the node returned below is read
        // before the next row replaces the content it belongs to.
        Tree->CreateTreeSEP3(QString::fromLatin1(c.Field), c.Text, 2.0, 4.0, false);
        TTK_ValidInfo info;
        const TKClass_KolvexTreeNode* node = Tree->CheckSyntaxSEP3(info, cop_NoTrennzeichen);
        EXPECT_EQ(info.ErrorNumber, c.Number);
        // A text without an error is expected to give no node. The null pointer is turned into a
        // null QString here, which Qt compares as equal to the empty text in the table.
        EXPECT_EQ(node ? node->Text() : QString(), c.Node);
    }
    Tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), QStringLiteral("S()"), 2.0, 4.0, false);
    TTK_ValidInfo info;
    const TKClass_KolvexTreeNode* node = Tree->CheckSyntaxSEP3(info, cop_NoTrennzeichen);
    EXPECT_EQ(info.ErrorNumber, 1857) << "the content of empty brackets is an unknown code";
    // This one has to stop the test, because the next line dereferences the node.
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Text(), QString(QChar(KolvexSep3Markers::Blank)));
}

TEST_F(RepairTest, UnknownCodesAreLookedUpRewrittenOrReported)
{
    // 'S(xc)' takes two rounds: the code table turns xc into kf:3, the check reports that node
    // with 1857 again, and the colon is then rewritten to give kf(3). Only the first step is
    // recorded as an action. The rewriting of a colon, of 'qn2,u' to u2 and of empty brackets is
    // silent, which the empty lists pin. A quantity holding a list is dissolved without passing
    // its number on: 'qn3(u,t)' leaves 'u,t', whereas 'qn3(u)' becomes u3.
    const TRepairCase cases[] = {
        {"the code table", "S3PETRO", "fs", "fS", {}, {"Petrografie => Der Code 'fs' wurde durch den Code 'fS' ersetzt."}, 0},
        {"a value after the colon", "S3PETRO", "S(kf:3)", "S(kf(3))", {}, {}, 0},
        {"a value range after the colon", "S3PETRO", "S(kf:3-3.5)", "S(kf(3-3.5))", {}, {}, 0},
        // The same node reported again with the same number after a rewrite is progress.
        {"a replacement repaired in turn", "S3PETRO", "S(xc)", "S(kf(3))", {},
         {"Petrografie => Der Code 'xc' wurde durch den Code 'kf:3' ersetzt."}, 0},
        {"a colon after a code that takes no value", "S3PETRO", "S(fe:3)", "S(fe:3)",
         {"Petrografie => fe:3: The code could not be found in the dictionary."}, {}, 1857},
        {"a quantity before a counted code", "S3PETRO", "S(qn2,u)", "S(u2)", {}, {}, 0},
        {"a quantity holding a counted code", "S3PETRO", "S,qn3(u)", "S(u3)", {},
         {"Petrografie => Das Attribut 'u3' wurde dem Begriff 'S' zugeordnet."}, 0},
        {"a quantity holding a list", "S3PETRO", "S,qn3(u,t)", "S(u,t)", {},
         {"Petrografie => Das Attribut 'Aufzählung von' wurde dem Begriff 'S' zugeordnet."}, 0},
        {"quantities of a transition before a counted code", "S3PETRO", "S(qn2-qn3,u(fe))", "S((u2-u3)(fe))", {}, {}, 0},
        {"a quantity before a code without counts", "S3PETRO", "S(qn2,t)", "S(qn2,t)",
         {"Petrografie => qn2: The code could not be found in the dictionary."}, {}, 1857},
        {"a quantifier after a code", "S3PETRO", "S(c12)", "S(c1)", {},
         {"Petrografie => Der Schlüssel 'c12' wurde durch Entfernen des Quantifikators zu 'c1' reduziert."}, 0},
        {"empty brackets", "S3PETRO", "S()", "S", {}, {}, 0},
        {"an unknown code without options", "S3PETRO", "S,xy", "S,xy",
         {"Petrografie => xy: The code could not be found in the dictionary."}, {}, 1857},
    };
    for (const TRepairCase& c : cases)
        Expect(c);
}

TEST_F(RepairTest, TransitionsQuantifiersAndAttributesAreRepairedByNumber)
{
    // The loop repairs one node per round, so the order of the actions shows the order of the
    // work. In 'S,u,t' first u and then t goes to S, giving S(u,t). In 'ft,S,u' the attribute ft
    // is assigned first, but u, which stood right after S, is put in front of it: S(u,ft). The
    // same number can also end differently by field: 4018 turns 'q-qh' of the stratigraphy into
    // the list 'q,qh' without an action, while 'S-Lc' of the petrography stays as an error.
    const TRepairCase cases[] = {
        {"an impossible transition", "S3PETRO", "S-Lc", "S-Lc",
         {"Petrografie => Lc: This code cannot be a transition to the previous code 'S' of the described transition."},
         {}, 4018},
        {"an impossible transition of the stratigraphy", "S3STRAT", "q-qh", "q,qh", {}, {}, 0},
        {"a quantifier the code does not take", "S3PETRO", "S(fe2)", "S(fe)", {},
         {"Petrografie => Der Schlüssel 'fe2' wurde durch Entfernen des Quantifikators zu 'fe' reduziert."}, 0},
        {"a quantifier before a certainty mark, which stays", "S3PETRO", "S(fe2?)", "S(fe?)", {},
         {"Petrografie => Der Schlüssel 'fe2?' wurde durch Entfernen des Quantifikators zu 'fe?' reduziert."}, 0},
        {"a main rock as attribute", "S3PETRO", "u(S)", "S(u)", {},
         {"Petrografie => Die Positionen der Schlüssel 'u' und 'S' wurden vertauscht."}, 0},
        {"an Art_M code goes to the code that takes it", "S3PETRO", "S(u,ms)", "S(u(ms))", {},
         {"Petrografie => Das Attribut 'ms' wurde dem Begriff 'u' zugeordnet."}, 0},
        {"an attribute no code takes", "S3PETRO", "S(fS)", "S(fS)",
         {"Petrografie => Der Schlüssel 'fS' kann kein Attribut (beschreibendes Merkmal) des zu beschreibenden "
          "Schlüssels 'S' sein."},
         {}, 4025},
        {"secondary rocks after the main rock", "S3PETRO", "S,u,t", "S(u,t)", {},
         {"Petrografie => Das Attribut 'u' wurde dem Begriff 'S' zugeordnet.",
          "Petrografie => Das Attribut 't' wurde dem Begriff 'S' zugeordnet."},
         0},
        {"an attribute written right after the main rock goes first", "S3PETRO", "ft,S,u", "S(u,ft)", {},
         {"Petrografie => Das Attribut 'ft' wurde dem Begriff 'S' zugeordnet.",
          "Petrografie => Das Attribut 'u' wurde dem Begriff 'S' zugeordnet."},
         0},
        {"an attribute without a main rock before it", "S3PETRO", "S,fe", "S,fe",
         {"Petrografie => Der Schlüssel 'fe' beschreibt kein Hauptbestandteil und konnte auch keinem anderen "
          "Hauptbestandteil als Attribut zugewiesen werden."},
         {}, 4027},
        {"no main rock first", "S3PETRO", "u,S", "u,S",
         {"Petrografie => Der Schlüssel 'u' beschreibt keinen Hauptbestandteil. Eine Schichtbeschreibung muß aber "
          "mit mindestens einem Hauptbestandteil beginnen."},
         {}, 4031},
        {"any other number", "S3PETRO", "S-u", "S-u",
         {"Petrografie => u: This code cannot create transitions to other codes."}, {}, 4036},
    };
    // No options are passed here, so a term that cannot be repaired stays in the tree and its
    // number is returned.
    for (const TRepairCase& c : cases)
        Expect(c);
}

// The rows differ in where the described code stands: below the describing code, after it, before
// it, or inside a sibling. The number reported for such a code is 4055, and it is also what
// remains when no described code is found.
TEST_F(RepairTest, CodesThatOnlyDescribeFindTheCodeTheyDescribe)
{
    // A swap can succeed and still leave an error. 'ft(u,S)' becomes '(u,S)(ft)', which is
    // recorded as an action, and the next check reports 4031 because the list now begins with u.
    // In 'ft(S,u)' only S and ft change places and u stays in the brackets: S(ft,u). With
    // 'S,st,G,U' the main rocks on both sides of st are gathered in one group, '(S,G,U)(st)', yet
    // the action names S alone.
    const TRepairCase cases[] = {
        // 1. Holding the code it describes.
        {"swapped with its attribute", "S3PETRO", "ft(S)", "S(ft)", {},
         {"Petrografie => Die Positionen der Schlüssel 'ft' und 'S' wurden vertauscht."}, 0},
        {"changing places with a main rock of its list", "S3PETRO", "ft(S,u)", "S(ft,u)", {},
         {"Petrografie => Die Positionen der Schlüssel 'S' und 'ft' wurden vertauscht."}, 0},
        {"changing places with a mixed soil of its list", "S3PETRO", "ft(Mg,u)", "Mg(ft,u)",
         {"Petrografie => Der Schlüssel 'Mg' beschreibt keinen Hauptbestandteil. Eine Schichtbeschreibung muß "
          "aber mit mindestens einem Hauptbestandteil beginnen."},
         {"Petrografie => Die Positionen der Schlüssel 'Mg' und 'ft' wurden vertauscht."}, 4031},
        {"swapped with a list of other codes", "S3PETRO", "ft(u,S)", "(u,S)(ft)",
         {"Petrografie => Der Schlüssel 'u' beschreibt keinen Hauptbestandteil. Eine Schichtbeschreibung muß "
          "aber mit mindestens einem Hauptbestandteil beginnen."},
         {"Petrografie => Die Positionen der Schlüssel 'ft' und 'Aufzählung von' wurden vertauscht."}, 4031},
        {"swapped with a transition of codes it describes", "S3PETRO", "ft(S-G)", "(S-G)(ft)", {},
         {"Petrografie => Die Positionen der Schlüssel 'ft' und 'Übergang von' wurden vertauscht."}, 0},
        {"holding a code it cannot describe", "S3PETRO", "ft(fe)", "ft(fe)",
         {"Petrografie => Der Schlüssel 'ft' kann kein Attribut (beschreibendes Merkmal) des zu beschreibenden "
          "Schlüssels 'fe' sein."},
         {}, 4055},
        // 3. Fields other than colour and additions.
        {"forward to the code it describes", "S3PETRO", "ft,S", "S(ft)", {},
         {"Petrografie => Das Attribut 'ft' wurde dem Begriff 'S' zugeordnet."}, 0},
        {"to the code that takes it in a sibling", "S3PETRO", "S(h),oz", "S(h(oz))", {},
         {"Petrografie => Das Attribut 'oz' wurde dem Begriff 'h' zugeordnet."}, 0},
        {"an intensity shared by the main rocks after it", "S3PETRO", "S,st,G,U", "(S,G,U)(st)", {},
         {"Petrografie => Das Attribut 'st' wurde dem Begriff 'S' zugeordnet."}, 0},
        {"nothing to describe", "S3PETRO", "S,ft", "S,ft",
         {"Petrografie => ft: This code can only be an attribute (description) of another code and cannot stand "
          "for ist own."},
         {}, 4055},
        // 4. Colour and additions.
        {"a colour kind holding its colour", "S3FARBE", "hel(gr)", "gr(hel)", {},
         {"Farbe => Die Positionen der Schlüssel 'hel' und 'gr' wurden vertauscht."}, 0},
        {"a colour kind before its colour", "S3FARBE", "hel,gr", "gr(hel)", {},
         {"Farbe => Das Attribut 'hel' wurde dem Begriff 'gr' zugeordnet."}, 0},
        {"a colour kind before another code", "S3FARBE", "hel,sm", "hel,sm",
         {"Farbe => Der Schlüssel 'hel' kann kein Attribut (beschreibendes Merkmal) des zu beschreibenden "
          "Schlüssels 'sm' sein."},
         {}, 4055},
        {"the sm rule", "S3FARBE", "smd", "d(sm)", {}, {}, 0},
        {"a colour attribute without a colour after it", "S3FARBE", "gr,h", "gr,h",
         {"Farbe => h: This code can only be an attribute (description) of another code and cannot stand for ist "
          "own."},
         {}, 4055},
    };
    // The rows of S3PETRO and S3FARBE share this loop, since the field is part of the row and
    // decides which of the rules apply.
    for (const TRepairCase& c : cases)
        Expect(c);
}

TEST_F(RepairTest, NumbersOutsideAttributes)
{
    // The same kind of entry is treated by field. In S3BSBG a plain number or a range is taken for
    // a depth and removed, so 'fe,5-6' ends as 'fe' with an action and 0. The percent sign keeps
    // '5%' from being a depth, and 4080 remains, as it does for the bare 5 of the petrography.
    const TRepairCase cases[] = {
        {"a number in the petrography", "S3PETRO", "S,5", "S,5",
         {"Petrografie => 5: Number entries may only used as an attribute of another code."}, {}, 4080},
        {"a depth of the drilled material", "S3BSBG", "fe,5", "fe", {}, {"Bohrgut => Die Tiefenangabe '5' wurde entfernt"}, 0},
        {"a depth range of the drilled material", "S3BSBG", "fe,5-6", "fe", {},
         {"Bohrgut => Die Tiefenangabe '5-6' wurde entfernt"}, 0},
        {"a percentage of the drilled material", "S3BSBG", "fe,5%", "fe,5%",
         {"Bohrgut => 5%: Number entries may only used as an attribute of another code."}, {}, 4080},
    };
    for (const TRepairCase& c : cases)
        Expect(c);
}

TEST_F(RepairTest, AllowingAnIncompleteConversionDropsTheFaultyTerm)
{
    TKOwned<TKClass_ObjectConvertOptions> options = TK_Kolvex::CreateRoot<TKClass_ObjectConvertOptions>();
    // With this flag a term that no repair could help is removed and the check goes on. The error
    // is still recorded, so these rows expect an entry in both lists together with the number 0.
    options->SetAllowIncompleteConversion(true);
    // What is removed can be larger than the reported node: in 'G,S-Lc' the check names Lc, but
    // the whole transition 'S-Lc' goes and G remains. Removing the only attribute also removes its
    // brackets, so 'S(fS)' ends as 'S'.
    const TRepairCase dropped[] = {
        {"an unknown code", "S3PETRO", "S,xy", "S",
         {"Petrografie => xy: The code could not be found in the dictionary."},
         {"Petrografie => Der Begriff 'xy' wurde als fehlerhafte Angabe entfernt"}, 0},
        {"an impossible transition goes whole", "S3PETRO", "G,S-Lc", "G",
         {"Petrografie => Lc: This code cannot be a transition to the previous code 'S' of the described transition."},
         {"Petrografie => Der Begriff 'S-Lc' wurde als fehlerhafte Angabe entfernt"}, 0},
        {"an attribute no code takes, and the group it leaves", "S3PETRO", "S(fS)", "S",
         {"Petrografie => Der Schlüssel 'fS' kann kein Attribut (beschreibendes Merkmal) des zu beschreibenden "
          "Schlüssels 'S' sein."},
         {"Petrografie => Der Begriff 'fS' wurde als fehlerhafte Angabe entfernt"}, 0},
        {"a code that only describes", "S3PETRO", "S,ft", "S",
         {"Petrografie => ft: This code can only be an attribute (description) of another code and cannot stand "
          "for ist own."},
         {"Petrografie => Der Begriff 'ft' wurde als fehlerhafte Angabe entfernt"}, 0},
        // Other numbers are no faulty term: the error stays.
        {"an attribute without a main rock", "S3PETRO", "S,fe", "S,fe",
         {"Petrografie => Der Schlüssel 'fe' beschreibt kein Hauptbestandteil und konnte auch keinem anderen "
          "Hauptbestandteil als Attribut zugewiesen werden."},
         {}, 4027},
    };
    // The pointer is only lent: options stays the owner and outlives the converter that Expect
    // creates for each row.
    for (const TRepairCase& c : dropped)
        Expect(c, options.get());
    // With the option off the term stays, as without options.
    options->SetAllowIncompleteConversion(false);
    // The same object is passed on with the flag cleared, so the row shows that the value of the
    // flag decides and not the presence of options.
    Expect({"the option off", "S3PETRO", "S,xy", "S,xy",
            {"Petrografie => xy: The code could not be found in the dictionary."}, {}, 1857},
           options.get());
}

TEST_F(RepairTest, TheGenesisDropsTheTermsOfThePetrographyAndGoesOn)
{
    // The codes of the petrography are entered by hand, because no petrography is converted in
    // this test. The genesis compares its own terms with this list.
    Statistic.m_PetCodes.Add(QStringLiteral("S"));
    Statistic.m_PetCodes.Add(QStringLiteral("u"));
    // Each removed term has its own action, and fl stays because it is not in the list. No error
    // is recorded, as a repeated term counts as a repair.
    Expect({"the petrography's codes", "S3GENES", "S,fl,u", "fl", {},
            {"Genese => Der petrogenetische Begriff 'S' wurde aus Genese entfernt, da er in Petrografie bereits "
             "verwendet wird.",
             "Genese => Der petrogenetische Begriff 'u' wurde aus Genese entfernt, da er in Petrografie bereits "
             "verwendet wird."},
            0});
    // The removal comes before the search for other errors: S is gone from the tree even though
    // the run ends with 1857 for xy.
    Expect({"and then the next error", "S3GENES", "S,fl,xy", "fl,xy", {"Genese => xy: The code could not be found in the dictionary."},
            {"Genese => Der petrogenetische Begriff 'S' wurde aus Genese entfernt, da er in Petrografie bereits "
             "verwendet wird."},
            1857});
    // Eo, Eoe and H are left alone in the genesis; the petrography reports them.
    Expect({"codes the genesis keeps", "S3GENES", "fl,Eo", "fl,Eo", {}, {}, 1857});
    // The same code gives the same number in both fields, but only the petrography records a text
    // for it. A caller therefore has to test the number and not the error list.
    Expect({"in the petrography", "S3PETRO", "S(Eo)", "S(Eo)",
            {"Petrografie => Eo: The code could not be found in the dictionary."}, {}, 1857});
}

TEST_F(RepairTest, SubLayersGetTheRockOfTheirKind)
{
    const struct {
        const char* Name;
        QString Key;
        // Copied to Statistic.m_MainRock, where the repair finds the rock of the main layer.
        // Whether it is used depends on Key: for the text t the key lag gives S(t), zwi gives
        // UE(t) and B gives B(t).
        QString MainRock;
        QString Text;
        QString Tree;
        // The repair may write to the key as well as to the tree. A kind found in the text moves
        // there in brackets: 'zwi-S' under the key lag leaves the tree 'S' and the key 'lag(zwi)'.
        QString KeyAfter;
        // Depths leave the tree and become entries of the layer, DF and DT. A range fills them
        // with its two ends, 3-3.5 giving DF:3 and DT:3.5. A single depth gives the same value
        // twice, with DT first, and the comparison depends on that order.
        QStringList Errata;
        qint32 Number;
    } cases[] = {
        {"a kind of no rock gives a rock class", "zwi", "S", "t", "UE(t)", "zwi", {}, 0},
        {"a kind of rock gives the layer's main rock", "lag", "S", "t", "S(t)", "lag", {}, 0},
        {"a kind that names a main rock gives it", "B", "S", "t", "B(t)", "B", {}, 0},
        {"an attribute to the rock class", "zwi", "S", "ft", "UE(ft)", "zwi", {}, 0},
        {"a kind in a transition with a main rock joins the key", "lag", "S", "zwi-S", "S", "lag(zwi)", {}, 0},
        {"an Art_M code in a list joins the key", "lag", "S", "S,mx", "S", "lag(mx)", {}, 0},
        {"an Art_B code in a transition describes the codes after it", "lag", "S", "dv-S,u", "(S(u))(dv)", "lag", {}, 0},
        {"a depth in a list", "lag", "S", "S,3", "S", "lag", {"DT:3", "DF:3"}, 0},
        {"a depth range in a list", "lag", "S", "S,3-3.5", "S", "lag", {"DF:3", "DT:3.5"}, 0},
        {"the main rock heading the sub-layer keeps its place", "lag", "S", "S(gs)", "S(gs)", "lag", {}, 4025},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + ": " + c.Text.toStdString());
        Statistic.m_MainRock = c.MainRock;
        // The rows for a sub-layer pass true as the last argument; the run on the main layer
        // further down leaves it out.
        auto converter = ConverterOn(c.Text, QStringLiteral("S3PETRO"), nullptr, true);
        TSubSchicht layer;
        // The key has to be set before the repair, which chooses the added rock by it.
        layer.SetSARTKey(c.Key);
        EXPECT_EQ(converter->RepairBySyntax(layer, false), c.Number);
        EXPECT_EQ(Written(), c.Tree);
        EXPECT_EQ(layer.SARTKey(), c.KeyAfter);
        EXPECT_EQ(TextsOf(layer.Errata()), c.Errata);
    }
    // In a main layer the code above swaps with the code that takes it.
    auto main = ConverterOn(QStringLiteral("S(gs)"), QStringLiteral("S3PETRO"));
    // The returned number is not looked at here. The point is the tree: the text that kept its
    // form and ended with 4025 as a sub-layer is turned round in the main layer.
    main->RepairBySyntax(*main->Hauptschicht(), false);
    EXPECT_EQ(Written(), QStringLiteral("gs(S)"));
    // Without a main rock to give, the sub-layer reports the missing main component.
    Statistic.m_MainRock.clear();
    // The text and the key are those of the row that gave S(t) above. The only difference is the
    // cleared main rock, so the missing rock alone leads to 4031.
    auto converter = ConverterOn(QStringLiteral("t"), QStringLiteral("S3PETRO"), nullptr, true);
    TSubSchicht layer;
    layer.SetSARTKey(QStringLiteral("lag"));
    EXPECT_EQ(converter->RepairBySyntax(layer, false), 4031);
    EXPECT_EQ(TextsOf(converter->ErrList()),
              QStringList{"Petrografie => Der Schlüssel 't' beschreibt keinen Hauptbestandteil. Eine "
                          "Schichtbeschreibung muß aber mit mindestens einem Hauptbestandteil beginnen."});
}

TEST_F(RepairTest, RepairsThatKeepComingBackEndAfterTheirLimit)
{
    // The code table turns xa into xb and xb into xa: each repair rewrites the code the check
    // reports again. The loop ends after four times the nodes of the tree plus ten repairs.
    auto converter = NewConverter();
    // The whole conversion is run here and not RepairBySyntax alone, so the code table is applied
    // once before the repairs begin.
    converter->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), QStringLiteral("S,xa"), 2.0, 4.0);
    EXPECT_EQ(Statistic.m_HSErrCode, 1857);
    EXPECT_EQ(converter->Hauptschicht()->Schicht(), QString());
    // Only the message about the abort is recorded. The unknown code itself gets no text, although
    // its number stays in m_HSErrCode and the layer's text remains empty.
    EXPECT_EQ(TextsOf(converter->ErrList()),
              QStringList{"Petrografie => Die Korrektur von 'Petrografie' wurde abgebrochen, weil sich die "
                          "Korrekturschritte wiederholen."});
    // One replacement by the conversion of the codes, then 4 * 4 + 10 by the repairs.
    const QStringList actions = TextsOf(converter->ActList());
    // The tree has four nodes, so 4 * 4 + 10 = 26 repairs are allowed, and the earlier replacement
    // makes 27 actions. That first one turns xa into xb, and the steps then alternate, so each
    // action with an odd position, the 27th included, is again xa to xb. A change of the limit by
    // an odd number would also change the last action.
    EXPECT_EQ(actions.size(), 1 + 4 * 4 + 10);
    EXPECT_EQ(actions.last(), QStringLiteral("Petrografie => Der Code 'xa' wurde durch den Code 'xb' ersetzt."));
}

} // namespace
} // namespace SepKolvexTreeConverter_Repair_test
