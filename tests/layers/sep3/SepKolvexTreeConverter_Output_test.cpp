// The output texts of the SEP3 converter: the code string written from the tree, the note texts,
// the messages, the sub-layer strings, the original layer text and the FUMI table entries.
#include "core/messages/KolvexMessages.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/sep3/SepConverterMessages.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tables/TK_Record.h"
#include "tests/layers/sep3/Sep3Converter_fixture.h"

#include <gtest/gtest.h>

namespace SepKolvexTreeConverter_Output_test {
namespace {

// Compares the texts the converter produces with literal expectations, from single code strings up
// to complete notes. The tree tests parse a text, write it back and check that copying leaves the
// source alone. The message and note tests fill the lists of a converter, or of a sub-layer, and
// then read the assembled text; here the order of calls matters, since writing a note empties some
// of the lists. The last test looks up the codes of the fixture's Tree in a small table given as
// strings.
class OutputTest : public Sep3ConverterFixture {};

TEST_F(OutputTest, TheTreeIsWrittenAsACodeString)
{
    // Brackets around a single code are dropped, '(S)' becoming 'S', but empty brackets behind a
    // code are kept, as in 'S()'. Brackets around an enumeration stay when attributes follow: in
    // '(S,U)(t)' they show that t describes both codes.
    const struct {
        QString Text;
        QString Written;
    } cases[] = {
        {"a,b,c", "a,b,c"},
        {"x(a,b,c)", "x(a,b,c)"},
        {"a-b", "a-b"},
        {"a,b-c,d", "a,b-c,d"},
        {"a-b,c", "a-b,c"},
        {"x(a-b)", "x(a-b)"},
        {"S,G(u)", "S,G(u)"},
        {"(S,U)(t)", "(S,U)(t)"},
        {"S(u(t)),G", "S(u(t)),G"},
        {"S(u,t)-G", "S(u,t)-G"},
        {"S()", "S()"},
        {"(S)", "S"},
        {"S", "S"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TKOwned<TKolvexTreeSEP3> tree = Parse(c.Text, QStringLiteral("S3ZUSAT"));
        const QString dumped = tree->DumpTree();
        EXPECT_EQ(TSEP3TreeConverter::TreeCopyText(*tree), c.Written) << dumped.toStdString();
        EXPECT_EQ(tree->DumpTree(), dumped) << "the copy is written, the tree stays";
        QString written;
        // TreeToText is given the tree itself, not a copy, so it runs only after the dump has been
        // compared.
        TSEP3TreeConverter::TreeToText(*tree, nullptr, written);
        EXPECT_EQ(written, c.Written);
    }
    // Below a start node only its subtree is written.
    TKOwned<TKolvexTreeSEP3> tree = Parse(QStringLiteral("S,G(u,t)"), QStringLiteral("S3ZUSAT"));
    // The first child of the root is the enumeration node; its last child is G with its
    // attributes. The next line makes sure of that before the node is used.
    TKClass_KolvexTreeNode* g = tree->Sep3Root()->GetFirstChild()->GetLastChild();
    ASSERT_EQ(g->Text(), QStringLiteral("G"));
    QString written;
    TSEP3TreeConverter::TreeToText(*tree, g, written);
    EXPECT_EQ(written, QStringLiteral("G(u,t)"));
}

TEST_F(OutputTest, ASubtreeIsWrittenAsACopyOfItBelowARootWouldBe)
{
    // The rewrite of a copy is the reference: below a root of its own, each node of these trees
    // reads as SubtreeText reads it in place.
    const char* texts[] = {"a,b,c", "x(a,b,c)", "a-b", "a,b-c,d", "a-b,c", "x(a-b)", "(S,U)(t)", "S(u(t)),G",
                           "S(u,t)-G", "S()", "(a-b)(c)", "x((a-b)(c),d)", "x(a,(b-c)(d))", "(a,b)(c)(d)",
                           "S,(u-t),G", "a-(b,c)", "x(a-b-c,d)", "((S))", "S(u),t(h(f,g)-k)"};
    for (const char* text : texts) {
        TKOwned<TKolvexTreeSEP3> tree = Parse(QString::fromLatin1(text), QStringLiteral("S3ZUSAT"));
        TKClass_KolvexTreeNode* root = tree->Sep3Root();
        ASSERT_TRUE(root) << text;
        EXPECT_EQ(TSEP3TreeConverter::SubtreeText(root), TSEP3TreeConverter::TreeCopyText(*tree)) << text;
        // The walk starts behind the root and also meets the marker nodes for enumerations,
        // transitions and attributes, so SubtreeText has to cope with a start node that is not a
        // code.
        for (TKClass_KolvexTreeNode* node = root->GetNext(); node; node = node->GetNext()) {
            TKOwned<TKolvexTreeSEP3> copy = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
            TKClass_KolvexTreeNode* copyRoot = copy->Items()->AddChild(nullptr, KolvexSep3Markers::Text(KolvexSep3Markers::Root));
            // The new child starts out empty and takes over the text and the children of the node
            // by AssignClass, so the source tree is not touched when the copy is rewritten.
            copy->Items()->AddChild(copyRoot, QString())->AssignClass(node);
            QString written;
            TSEP3TreeConverter::TreeToText(*copy, nullptr, written);
            EXPECT_EQ(TSEP3TreeConverter::SubtreeText(node), written) << text << " at " << tree->DumpTree().toStdString();
        }
        EXPECT_EQ(TSEP3TreeConverter::SubtreeText(nullptr), QString());
    }
}

TEST_F(OutputTest, ErrorMessagesAreFormattedWithTheirArgumentAndTheFieldLabel)
{
    auto converter = NewConverter();
    converter->SetFieldDictionary(QStringLiteral("S3PETRO"));
    const QString label = QStringLiteral("Petrografie => ");
    const QString enumeration = QString(QChar(KolvexSep3Markers::Enumeration));
    const QString root = QString(QChar(KolvexSep3Markers::Root));
    // The bar splits the argument, and the number of placeholders in the message decides what the
    // parts do. With two, as in 9103, 'x|S' fills both in order, and a missing second part leaves
    // ''. With one, as in 9126, 'S|u' puts S in front as 'S: ' and fills in u. With none, as in
    // 9299, the argument itself goes in front, except for the root marker, which stands for the
    // whole description and is left out. The enumeration marker is replaced by its caption.
    const struct {
        const char* Name;
        quint16 Number;
        QString Argument;
        QString Text;
    } cases[] = {
        {"two placeholders with the caption of the context", 9103, "x|" + enumeration,
         "Der Schlüssel 'x' kann kein Attribut (beschreibendes Merkmal) des zu beschreibenden Schlüssels "
         "'Aufzählung von' sein."},
        {"a code as context", 9103, "x|S",
         "Der Schlüssel 'x' kann kein Attribut (beschreibendes Merkmal) des zu beschreibenden Schlüssels 'S' sein."},
        {"one placeholder with a context", 9126, "S|u", "S: Der Begriff 'u' wurde als fehlerhafte Angabe entfernt"},
        {"one placeholder", 9126, "u", "Der Begriff 'u' wurde als fehlerhafte Angabe entfernt"},
        {"two placeholders, one argument", 9103, "x",
         "Der Schlüssel 'x' kann kein Attribut (beschreibendes Merkmal) des zu beschreibenden Schlüssels '' sein."},
        {"no placeholder", 9299, "S",
         "S: Das Ausgliedern vom Unterschichten wurde unterdrückt. Der originale Inhalt wird ohne Konvertierung "
         "übernommen."},
        {"no placeholder, the whole description", 9299, root,
         "Das Ausgliedern vom Unterschichten wurde unterdrückt. Der originale Inhalt wird ohne Konvertierung "
         "übernommen."},
        {"a number of the check", 1857, "xx", "xx: " + GetResMessage(1857)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList list;
        converter->AddErrorMessage(c.Number, c.Argument, list);
        EXPECT_EQ(TextsOf(list), QStringList{label + c.Text});
    }
    // Another field, another label; a field without one has none.
    converter->SetFieldDictionary(QStringLiteral("S3GENES"));
    TStringList list;
    // Messages are appended, and each takes the label of the field set at the time of the call.
    // The same list therefore ends up with one labelled and one unlabelled message.
    converter->AddErrorMessage(9126, QStringLiteral("u"), list);
    converter->SetFieldDictionary(QStringLiteral("S3KALK"));
    converter->AddErrorMessage(9126, QStringLiteral("u"), list);
    EXPECT_EQ(TextsOf(list), QStringList({"Genese => Der Begriff 'u' wurde als fehlerhafte Angabe entfernt",
                                          "Der Begriff 'u' wurde als fehlerhafte Angabe entfernt"}));
}

TEST_F(OutputTest, LabelsAndCaptionsNameTheFields)
{
    // The descriptor is compared with case, so 's3petro' gets no label, although the fixture's
    // registration would find the dictionary for it.
    const std::pair<const char*, const char*> labels[] = {
        {"S3STRAT", "Stratigrafie => "}, {"S3PETRO", "Petrografie => "},   {"S3GENES", "Genese => "},
        {"S3FARBE", "Farbe => "},        {"S3ZUSAT", "Zusatzangaben => "}, {"S3BSBG", "Bohrgut => "},
        {"S3BOGRP", "Bodengruppe => "},  {"S3KALK", ""},                    {"s3petro", ""},
    };
    for (const auto& [descriptor, label] : labels)
        EXPECT_EQ(TSEP3TreeConverter::MessageLabel(QString::fromLatin1(descriptor)), QString::fromUtf8(label))
            << descriptor;
    // Captions are looked up by prefix, apart from the labels: the lime content has the caption
    // 'Kalkgehalt' under K:, but S3KALK has no label. An unknown prefix gives an empty text.
    const std::pair<const char*, const char*> captions[] = {
        {"S:", "Stratigrafie"},   {"P:", "Petrografie"},   {"G:", "Genese"},       {"F:", "Farbe"},
        {"Z:", "Zusatzangaben"},  {"B:", "Bohrgut"},       {"R:", "Bodengruppe"},  {"E:", "Ergänzungen"},
        {"I:", "Interpretation"}, {"V:", "Bohrverfahren"}, {"K:", "Kalkgehalt"},   {"X:", ""},
    };
    for (const auto& [prefix, caption] : captions)
        EXPECT_EQ(TSEP3TreeConverter::FieldCaption(QString::fromLatin1(prefix)), QString::fromUtf8(caption)) << prefix;
}

TEST_F(OutputTest, TheOriginalLayerComesFromTheRecordAndGoesBack)
{
    auto converter = NewConverter();
    // Eleven fields are joined by ten slashes, so a converter without an original yields just the
    // slashes.
    EXPECT_EQ(converter->OrgSchichtText(), QStringLiteral("//////////"));
    TKClass_Record* record = NewLayerRecord({"1", "0.0", "2.0", "q", "S,u", "fl", "gr", "zz", "erg", "fe", "bv",
                                             "SU", "k0", "Bemerkung"});
    // Set beforehand to show that SetOriginal also resets this flag, which does not come from the
    // record.
    converter->Original().KeepPetro = true;
    converter->SetOriginal(*record);
    EXPECT_FALSE(converter->Original().KeepPetro);
    EXPECT_EQ(converter->Original().Petro, QStringLiteral("S,u"));
    EXPECT_EQ(converter->Original().Bemerk, QStringLiteral("Bemerkung"));
    EXPECT_EQ(converter->OrgSchichtText(), QStringLiteral("q/S,u/fl/gr/zz/erg/fe/bv/SU/k0/Bemerkung"));
    // Fields 3 to 13 are the ones the original holds. Fields 0 to 2 are not overwritten here, so
    // the comparison below also shows that GetOriginal leaves them alone.
    for (qint32 field = 3; field <= 13; ++field)
        record->SetValue(field, QStringLiteral("changed"));
    // Despite its name, the call writes the kept original into the record.
    converter->GetOriginal(*record);
    QStringList values;
    for (qint32 field = 0; field <= 13; ++field)
        values.append(record->GetValue(field));
    EXPECT_EQ(values, QStringList({"1", "0.0", "2.0", "q", "S,u", "fl", "gr", "zz", "erg", "fe", "bv", "SU", "k0",
                                   "Bemerkung"}));
}

TEST_F(OutputTest, TheNoteListsTheSectionsAndKeepsOnlyTheErrors)
{
    auto converter = NewConverter();
    // The record has only six values; the fields beyond them appear as empty places between the
    // slashes.
    converter->SetOriginal(*NewLayerRecord({"1", "0", "2", "q", "S", "fl"}));
    const QString head = StoredConverterMessage(9108);
    // The line of equals signs is as long as the heading without its colon. With no messages the
    // note ends after the original layer, and no empty section is written.
    const QStringList start = {head + u':', QString(head.size(), u'='),
                               StoredConverterMessage(9109) + u':', QStringLiteral("q/S/fl////////")};
    EXPECT_EQ(converter->GetMessageText(QString()), start.join(QStringLiteral("\r\n")));

    converter->ErrList().Add(QStringLiteral("Petrografie => Fehler"));
    converter->KlarList().Add(QStringLiteral("Petrografie => 'hart'"));
    converter->ActList().Add(QStringLiteral("Petrografie => Aktion"));
    QStringList full = start;
    // Each section starts with an empty line, and the text passed in comes first among the errors,
    // before those of the list.
    full << QString() << QStringLiteral("erstellte Fehlermeldungen:") << QStringLiteral("Zusatz")
         << QStringLiteral("Petrografie => Fehler") << QString() << QStringLiteral("entfernte Klartexte:")
         << QStringLiteral("Petrografie => 'hart'") << QString() << QStringLiteral("ausgeführte Aktionen:")
         << QStringLiteral("Petrografie => Aktion");
    EXPECT_EQ(converter->GetMessageText(QStringLiteral("Zusatz")), full.join(QStringLiteral("\r\n")));
    // A second note repeats the errors only.
    QStringList again = start;
    // 'Zusatz' is missing because it belonged to the one call and was never stored in the error
    // list. The plain texts and actions were cleared by the first note, so a caller who still
    // needs them has to read them before asking for it.
    again << QString() << QStringLiteral("erstellte Fehlermeldungen:") << QStringLiteral("Petrografie => Fehler");
    EXPECT_EQ(converter->GetMessageText(QString()), again.join(QStringLiteral("\r\n")));
    EXPECT_EQ(converter->KlarList().Count() + converter->ActList().Count(), 0);
    EXPECT_EQ(converter->ErrList().Count(), 1);
}

TEST_F(OutputTest, ASubLayerIsWrittenByTheWayItWasFoundAndHasANoteOfItsOwn)
{
    TSchichtList layers;
    // The direction tells on which side of the sub-layer kind its content was found. Forward and
    // backward give a list with the kind first or last; ChildUp makes the kind the attribute of
    // the content, ChildDown the content the attribute of the kind.
    const struct {
        TDirections Direction;
        QString Written;
    } cases[] = {{Direction_Forward, "lag,S,u"},
                 {Direction_Backward, "S,u,lag"},
                 {Direction_ChildUp, "S,u(lag)"},
                 {Direction_ChildDown, "lag(S,u)"}};
    for (const auto& c : cases) {
        TSubSchicht* layer = layers.AddSchicht(QStringLiteral("lag"), QStringLiteral("S,u"), c.Direction,
                                               QStringLiteral("S3PETRO"));
        EXPECT_EQ(layer->GetSubLayerString(), c.Written);
        EXPECT_EQ(layer->LayerType(), ltSubLayer);
        EXPECT_EQ(layer->SrcFieldDictionary(), QStringLiteral("S3PETRO"));
    }
    ASSERT_EQ(layers.Count(), 4);
    // An index behind the last layer gives null instead of failing.
    EXPECT_EQ(layers.Item(4), nullptr);

    // The first layer is the one added with Direction_Forward. Its note has the same heading as
    // that of the converter, but its original is a single text and not a row of fields.
    TSubSchicht* layer = layers.Item(0);
    layer->SetOriginal(QStringLiteral("lag,S,u"));
    layer->SetActText(QStringLiteral("Aktion"));
    const QString head = StoredConverterMessage(9108);
    EXPECT_EQ(layer->GetMessageText(),
              QStringList({head + u':', QString(head.size(), u'='), StoredConverterMessage(9109) + u':',
                           QStringLiteral("lag,S,u"), QString(), QStringLiteral("ausgeführte Aktionen:"),
                           QStringLiteral("Aktion")})
                  .join(QStringLiteral("\r\n")));
    layers.Clear();
    EXPECT_EQ(layers.Count(), 0);
}

TEST_F(OutputTest, ASubLayerKeepsACopyOfItsSubtreeUntilItIsTakenBack)
{
    TKOwned<TKolvexTreeSEP3> tree = Parse(QStringLiteral("lag(S,u)"));
    TSubSchicht layer;
    layer.SetTreeAndNode(tree->Sep3Root()->GetFirstChild());
    // Destroying the source tree here proves that the layer holds a copy of its own and no pointer
    // into that tree.
    tree.reset();
    ASSERT_TRUE(layer.HasTree());
    TKClass_KolvexTreeNode* node = nullptr;
    // The copy is handed over, not shared: it ends up below the root of the given tree, node
    // points to it there, and the layer has no tree afterwards.
    layer.GetTreeAndNode(*Tree, node);
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(layer.HasTree());
    EXPECT_EQ(node->ParentNode(), Tree->Sep3Root());
    EXPECT_EQ(Tree->DumpTree(), QStringLiteral("#[lag[@[¶[S|u]]]]"));
    // Without a copy the tree stays.
    layer.GetTreeAndNode(*Tree, node);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(Tree->DumpTree(), QStringLiteral("#[lag[@[¶[S|u]]]]"));
}

TEST_F(OutputTest, FUMIEntriesAreFoundByCodeWithTheQuantifierAndGroupRules)
{
    Tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), QStringLiteral("S2,G(u,t),X,h"), 0, 0, false);
    TStringList convert;
    // Fields are split by bars and counted from 0, the code being field 0. In the entry of u,
    // field 3 holds z and field 7 holds w; G has a text in field 1, which makes it a group.
    convert.AddStrings(QStringList{"S||a|b||||", "G|grp||||", "u|||z||||w", "t||kept|z||||w", "h|||||||w|"});
    auto converter = NewConverter();
    TStringList entries;
    entries.Add(QStringLiteral("stale"));
    QList<TFUMIGroup> groups;
    // In mode 0 a trailing digit is split off, so S2 finds S. Without a digit, a filled field 3
    // puts '3' into field 4 and a filled field 7 puts it into field 8, as for u; the filled field
    // 2 of t prevents both. The attributes of G go to its group instead of the list, and X has no
    // entry and is skipped.
    converter->GetFUMIText(entries, groups, 0, convert);
    // S2: the entry of S with the digit in field 4; h: "3" in field 8 only.
    EXPECT_EQ(TextsOf(entries), QStringList({"S||a|b|2|||", "h|||||||w|3"}));
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].Code, QStringLiteral("G"));
    EXPECT_EQ(TextsOf(groups[0].Entries), QStringList({"u|||z|3|||w|3", "t||kept|z||||w"}));

    // Mode 1: every entry found, as it is.
    converter->GetFUMIText(entries, groups, 1, convert);
    EXPECT_EQ(TextsOf(entries), QStringList({"G|grp||||", "u|||z||||w", "t||kept|z||||w", "h|||||||w|"}));
    EXPECT_TRUE(groups.isEmpty());
}

} // namespace
} // namespace SepKolvexTreeConverter_Output_test
