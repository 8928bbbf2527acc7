// The two line forms of the code lists: the ";" lines of the dictionary code transformers and the
// "§" lines of the layer-text transformers, read, written and refused.
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextFormat.h"
#include "layers/convert/TK_DictCodeTransformItem.h"
#include "layers/convert/TK_DictCodeTransformItems.h"
#include "layers/convert/TK_SvzCodeTransformItem.h"
#include "layers/convert/TK_SvzCodeTransformItems.h"
#include "tests/layers/convert/Convert_fixture.h"

#include <gtest/gtest.h>

namespace CodeLists_test {
namespace {

// Adds nothing to ConvertTest but the group name for these cases; the lists and items created
// below rely on the classes which that fixture registers.
class CodeListsTest : public ConvertTest {};

// An item as one text: the fields joined by "|", the flag as 0 or 1.
QString DictItemText(const TKClass_DictCodeTransformItem& item)
{
    // The fields go in untrimmed, so a blank that an import kept or removed shows up in the
    // comparison: "fS| Sand | ALT |1" has lost the blanks around the input code but kept those of
    // the next two fields.
    return item.InputCode() + u'|' + item.OutputCode() + u'|' + item.AlternativeField() + u'|'
           + (item.UseTags() ? u'1' : u'0');
}

QString SvzItemText(const TKClass_SvzCodeTransformItem& item)
{
    // Holds just the three fields that a "§" line can carry. Alternatives and further properties
    // of the item stay out, so a difference there does not show in this text.
    return item.InputCode() + u'|' + item.OutputCode() + u'|' + item.Comment();
}

TEST_F(CodeListsTest, DictionaryLinesImportFieldByFieldAndExportBack)
{
    // Item is the state after the import, Exported the line written from it. An export has four
    // fields in these cases, so it can differ from the line read: "A ;B;;1" has an empty third
    // field, its flag is therefore dropped, and it comes back as "A;B;;0".
    const struct {
        const char* Name;
        QString Line;
        QString Item;
        QString Exported;
    } cases[] = {
        {"flag read only with an alternative field", QStringLiteral("A ;B;;1"), QStringLiteral("A|B||0"),
         QStringLiteral("A;B;;0")},
        {"alternative field with the flag", QStringLiteral("K;L;ZUSATZ;1"), QStringLiteral("K|L|ZUSATZ|1"),
         QStringLiteral("K;L;ZUSATZ;1")},
        {"any other flag is false", QStringLiteral("K;L;ZUSATZ;yes"), QStringLiteral("K|L|ZUSATZ|0"),
         QStringLiteral("K;L;ZUSATZ;0")},
        {"the flag is not trimmed", QStringLiteral("K;L;ZUSATZ; 1"), QStringLiteral("K|L|ZUSATZ|0"),
         QStringLiteral("K;L;ZUSATZ;0")},
        {"missing flag", QStringLiteral("K;L;ZUSATZ"), QStringLiteral("K|L|ZUSATZ|0"), QStringLiteral("K;L;ZUSATZ;0")},
        {"fields after the flag are ignored", QStringLiteral("K;L;ZUSATZ;1;x;y"), QStringLiteral("K|L|ZUSATZ|1"),
         QStringLiteral("K;L;ZUSATZ;1")},
        {"no separator: all input", QStringLiteral("  GK3 \t"), QStringLiteral("GK3|||0"), QStringLiteral("GK3;;;0")},
        {"blanks and control characters trimmed from the input only",
         QStringLiteral("\t\x01 fS \x02; Sand ; ALT ;1"), QStringLiteral("fS| Sand | ALT |1"),
         QStringLiteral("fS; Sand ; ALT ;1")},
        {"empty line gives an empty item", QString(), QStringLiteral("|||0"), QStringLiteral(";;;0")},
        {"empty input code", QStringLiteral(";X"), QStringLiteral("|X||0"), QStringLiteral(";X;;0")},
        {"letter case kept", QStringLiteral("un;UN"), QStringLiteral("un|UN||0"), QStringLiteral("un;UN;;0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new list for each case, because the import appends and the count of 1 would otherwise
        // fail from the second case on.
        TKOwned<TKClass_DictCodeTransformItems> items = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformItems>();
        items->AddFromCsv(LinesOf({c.Line}));
        // Holds for the empty line too: this form skips nothing and turns an empty line into an
        // item with empty fields.
        ASSERT_EQ(items->Count(), 1);
        EXPECT_EQ(DictItemText(*items->Item(0)), c.Item);
        TStringList exported;
        // An entry from before the export. It must be gone afterwards, which shows that SetToCsv
        // replaces the content of the list it is given.
        exported.Add(QStringLiteral("left over"));
        items->SetToCsv(exported);
        EXPECT_EQ(TextsOf(exported), QStringList{c.Exported});
    }
}

TEST_F(CodeListsTest, DictionaryListExportAndImportReproduceTheListInOrder)
{
    TKOwned<TKClass_DictCodeTransformItems> items = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformItems>();
    // The codes are out of alphabetical order, one line is empty and one starts with blanks, so
    // sorting, skipping or missing trimming would each change the result below.
    items->AddFromCsv(LinesOf({QStringLiteral("B;b"), QStringLiteral("A;a;ALT;1"), QStringLiteral(""),
                               QStringLiteral("  C;c;ALT;0")}));
    TStringList lines;
    // The lines are now "B;b;;0", "A;a;ALT;1", ";;;0" and "C;c;ALT;0"; importing them again has to
    // give the same four items.
    items->SetToCsv(lines);
    TKOwned<TKClass_DictCodeTransformItems> back = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformItems>();
    back->AddFromCsv(lines);
    ASSERT_EQ(back->Count(), 4);
    QStringList texts;
    for (qsizetype i = 0; i < back->Count(); ++i)
        texts.append(DictItemText(*back->Item(i)));
    // The third entry is the empty line, which keeps its place so that the items behind it do not
    // move up.
    EXPECT_EQ(texts, QStringList({"B|b||0", "A|a|ALT|1", "|||0", "C|c|ALT|0"}));
    // The import appends: a second one doubles the list.
    back->AddFromCsv(lines);
    EXPECT_EQ(back->Count(), 8);
}

TEST_F(CodeListsTest, SectionLinesImportWithOrWithoutQuotingTheInput)
{
    // A line is skipped when it has no "§", when its output is empty or when the trimmed input
    // equals the untrimmed output. So " S \t§S§c" is dropped, while "S§ S" stays because "S" and "
    // S" differ. An empty input is no reason to skip.
    const struct {
        const char* Name;
        QString Line;
        bool Quota;
        QString Item;   // empty: skipped
    } cases[] = {
        {"three fields", QStringLiteral("Sand§S§fein"), false, QStringLiteral("Sand|S|fein")},
        {"missing comment", QStringLiteral("Sand§S"), false, QStringLiteral("Sand|S|")},
        {"fields after the comment are ignored", QStringLiteral("Sand§S§a§b"), false, QStringLiteral("Sand|S|a")},
        {"input trimmed, output kept", QStringLiteral(" \tSand \x01§ S §c"), false, QStringLiteral("Sand| S |c")},
        {"no separator", QStringLiteral("Sand;S"), false, QString()},
        {"empty line", QString(), false, QString()},
        {"empty output", QStringLiteral("Sand§§c"), false, QString()},
        {"trimmed input equals the output", QStringLiteral(" S \t§S§c"), false, QString()},
        {"input equal only before trimming the output", QStringLiteral("S§ S"), false, QStringLiteral("S| S|")},
        {"empty input", QStringLiteral("§X"), false, QStringLiteral("|X|")},
        {"quoted phrase", QStringLiteral(" sehr fein §fS"), true, QStringLiteral("'sehr fein'|fS|")},
        {"already quoted", QStringLiteral("'sehr fein'§fS"), true, QStringLiteral("'sehr fein'|fS|")},
        {"ending quote only", QStringLiteral("fein'§fS"), true, QStringLiteral("'fein''|fS|")},
        {"quoted empty input", QStringLiteral("§X"), true, QStringLiteral("''|X|")},
        {"quota after the skip rules", QStringLiteral("S§S"), true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_SvzCodeTransformItems> items = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformItems>();
        // Quota puts the input between single quotes unless it already has them at both ends:
        // "fein'" becomes "'fein''". The skip rules come first. For "S§S" they compare S with S
        // and drop the line; after quoting, 'S' and S would no longer be equal.
        items->AddFromCsv(LinesOf({c.Line}), c.Quota);
        // An empty text can mark a skipped line because SvzItemText gives at least the two "|" for
        // an existing item.
        if (c.Item.isEmpty()) {
            EXPECT_EQ(items->Count(), 0);
            continue;
        }
        ASSERT_EQ(items->Count(), 1);
        EXPECT_EQ(SvzItemText(*items->Item(0)), c.Item);
    }
}

TEST_F(CodeListsTest, SectionListExportsInputOutputAndCommentOnly)
{
    TKOwned<TKClass_SvzCodeTransformItems> items = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformItems>();
    TKClass_SvzCodeTransformItem* first = items->AddItem();
    first->SetInputCode(QStringLiteral("'kiesig'"));
    first->SetOutputCode(QStringLiteral("g"));
    first->SetComment(QStringLiteral("Nebenanteil"));
    // This value and the next one have no place in a "§" line. They are set so that the expected
    // export shows them being left out.
    first->SetAlternatives(QStringLiteral("G"));
    first->SetPVString(TKClass_SvzCodeTransformItem::PropText3, QStringLiteral("kept"));
    TKClass_SvzCodeTransformItem* second = items->AddItem();
    second->SetInputCode(QStringLiteral("mS"));
    second->SetOutputCode(QStringLiteral("ms"));
    TStringList lines;
    items->SetToCsv(lines);
    // The second item has no comment, yet its line ends with the separator: the export writes both
    // "§" even when the last field is empty.
    EXPECT_EQ(TextsOf(lines), QStringList({"'kiesig'§g§Nebenanteil", "mS§ms§"}));
    // Read back, the pairs are the same.
    TKOwned<TKClass_SvzCodeTransformItems> back = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformItems>();
    // With quoting on, the first input stays as it is because it already has both quotes, and mS
    // comes back as 'mS'.
    back->AddFromCsv(lines, true);
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(SvzItemText(*back->Item(0)), QStringLiteral("'kiesig'|g|Nebenanteil"));
    EXPECT_EQ(SvzItemText(*back->Item(1)), QStringLiteral("'mS'|ms|"));
}

TEST_F(CodeListsTest, AValueHoldingTheSeparatorOrALineBreakIsRefusedAndNothingIsWritten)
{
    // Ident selects the property that receives the bad value, and Field is the name that the error
    // message must give for it. Carriage return and line feed are refused as well as the separator
    // of the form, since each of them would split the line differently when read back.
    const struct {
        const char* Name;
        bool Svz;
        quint8 Ident;
        QString Value;
        const char* Field;
    } cases[] = {
        {"separator in the input", false, TKClass_DictCodeTransformItem::PropInputCode, QStringLiteral("A;B"),
         "InputCode"},
        {"separator in the output", false, TKClass_DictCodeTransformItem::PropOutputCode, QStringLiteral("x;"),
         "OutputCode"},
        {"line break in the alternative field", false, TKClass_DictCodeTransformItem::PropAlternativeField,
         QStringLiteral("ZU\nSATZ"), "AlternativeField"},
        {"carriage return in the output", false, TKClass_DictCodeTransformItem::PropOutputCode,
         QStringLiteral("x\r"), "OutputCode"},
        {"section sign in the input", true, TKClass_SvzCodeTransformItem::PropInputCode, QStringLiteral("a§b"),
         "InputCode"},
        {"line break in the comment", true, TKClass_SvzCodeTransformItem::PropComment,
         QStringLiteral("erste\r\nzweite"), "Comment"},
        {"section sign in the output", true, TKClass_SvzCodeTransformItem::PropOutputCode, QStringLiteral("§"),
         "OutputCode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Held through the base class so that both kinds of list go through the same steps below.
        // The typed owner gives the object up with release, which leaves this one as its single
        // owner.
        TKOwned<TK_Kolvex> items;
        if (c.Svz) {
            auto svz = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformItems>();
            // Input and output differ in letter case, which is enough for the line not to be
            // skipped. Two items are needed because the bad value goes into the second one.
            svz->AddFromCsv(LinesOf({QStringLiteral("G§g§"), QStringLiteral("S§s§")}), false);
            items.reset(svz.release());
        } else {
            auto dict = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformItems>();
            dict->AddFromCsv(LinesOf({QStringLiteral("G;g"), QStringLiteral("S;s")}));
            items.reset(dict.release());
        }
        // Index 1 here is item 2 in the message, which counts from one.
        TK_Kolvex* second = items->CollectionItemClass(1);
        // Setting the value through its property number lets one table of cases reach the fields
        // of both item classes.
        second->SetPVString(c.Ident, c.Value);
        TStringList lines;
        // Makes the check at the end meaningful: after a refusal the list must be empty, neither
        // still holding this line nor already holding the line of the good first item.
        lines.Add(QStringLiteral("old"));
        try {
            if (c.Svz)
                ObjectAs<TKClass_SvzCodeTransformItems>(items.get())->SetToCsv(lines);
            else
                ObjectAs<TKClass_DictCodeTransformItems>(items.get())->SetToCsv(lines);
            // A non-fatal failure, so the line count is still checked and the remaining cases
            // still run.
            ADD_FAILURE() << "exported";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 10327);
            // The name of an item is built from its codes and can itself hold the bad line break.
            // The message shows a blank for each such character, so an output of "x\r" appears
            // there as "x" and a blank.
            const QString name = QString(second->UserClassName()).replace(u'\r', u' ').replace(u'\n', u' ');
            EXPECT_EQ(e.Message(), FormatText(GetResMessage(10327), {QString::fromLatin1(c.Field), qint32(2), name,
                                                                     c.Svz ? QStringLiteral("§") : QStringLiteral(";")}));
        }
        // The first item alone could have been written, but one bad value refuses the whole list.
        EXPECT_EQ(lines.Count(), 0);
    }
}

TEST_F(CodeListsTest, TheCollectionsShowTheirItemsAsCodePairs)
{
    TKOwned<TKClass_DictCodeTransformItems> dict = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformItems>();
    // The second pair of each list has an output but no input code. Such an item shows the text of
    // message 1778 instead of "input --> output".
    dict->AddFromCsv(LinesOf({QStringLiteral("G;Kies"), QStringLiteral(";Kies")}));
    EXPECT_EQ(dict->Item(0)->UserClassName(), QStringLiteral("G --> Kies"));
    EXPECT_EQ(dict->Item(1)->UserClassName(), GetResMessage(1778));
    TKOwned<TKClass_SvzCodeTransformItems> svz = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformItems>();
    svz->AddFromCsv(LinesOf({QStringLiteral("G§Kies"), QStringLiteral("§Kies")}), false);
    EXPECT_EQ(svz->Item(0)->UserClassName(), QStringLiteral("G --> Kies"));
    EXPECT_EQ(svz->Item(1)->UserClassName(), GetResMessage(1778));
    // The casts give both lists the common base type which the braced list needs; the checks then
    // use only functions of that base.
    for (const TK_Kolvex* list : {static_cast<TK_Kolvex*>(dict.get()), static_cast<TK_Kolvex*>(svz.get())}) {
        TCollectionOptions options;
        list->GetCollectionClassInfo(options);
        // The class offered for new items must be the class of the items already in the list,
        // compared here by name with the first one.
        EXPECT_EQ(options.CollectionClass->ClassName(), list->CollectionItemClass(0)->ClassName());
        EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
        EXPECT_EQ(options.HintRes, 3256);
        // No lower limit, so a user may delete the last pair as well.
        EXPECT_EQ(options.MinItemCount, 0);
        EXPECT_EQ(list->UserClassName(), GetResMessage(3998));
    }
}

} // namespace
} // namespace CodeLists_test
