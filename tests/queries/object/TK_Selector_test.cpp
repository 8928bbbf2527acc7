/*
 * Checks a single selector: how its macro and stored text give a parameter type, an expression, a
 * display text and typed values, how its parameter tree is built and how a dialog changes its
 * value. Tests set macro and parameter on a shared fixture object and read the results back; one
 * group passes the expression on to the record evaluation. The tree tests add a sample
 * description, the dialog tests a scripted answer. Number and date settings, the dictionary
 * registration and the dialog handlers are global, so tests set them for a limited time and take
 * them back afterwards.
 */
#include "queries/object/TK_Selector.h"

#include "core/model/TK_KolvexTree.h"
#include "core/util/DateSettings.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/KolvexSelections.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/queries/object/QueriesObject_fixture.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_Selector_test {
namespace {

// The user's number and date settings of a locale for the lifetime of the guard.
class FormatSettingsGuard {
public:
    // The settings are installed first, because BuildDateEditMask takes no argument and has to
    // work from what is in place by then.
    explicit FormatSettingsGuard(const QLocale& locale)
    {
        InstallFormatSettings(FormatSettingsFromLocale(locale));
        BuildDateEditMask();
    }
    // Resets to the defaults and not to what was set before. Guards must therefore not be nested:
    // the end of an inner one would also drop the settings of the outer one.
    ~FormatSettingsGuard()
    {
        ResetFormatSettings();
        ResetKolvexDateSettings();
    }
};

// A loaded dictionary "SOILDIC".
class OneDictionary : public IKolvexDictionary, public IKolvexDictionaryRegistration {
public:
    // Returns the code unchanged, since the tests only need the dictionary to be found, not to
    // translate.
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    // Acts as registration and dictionary in one. Any descriptor other than exactly "SOILDIC"
    // gives null, which stands for a dictionary that is not loaded. The returned pointer is valid
    // only as long as this object.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor == "SOILDIC"_L1 ? this : nullptr;
    }
};

// Holds one root selector per test, without a holder. It is released before the base fixture is
// torn down.
class SelectorTest : public QueriesObjectFixture {
protected:
    void SetUp() override
    {
        QueriesObjectFixture::SetUp();
        Selector = TK_Kolvex::CreateRoot<TKClass_Selector>();
    }
    void TearDown() override
    {
        Selector.reset();
        QueriesObjectFixture::TearDown();
    }
    TKOwned<TKClass_Selector> Selector;
};

// One macro and stored text with all the readings expected from them. Only the frame text has a
// column per locale; type, expression and number must not depend on the user's settings.
struct ParamCase {
    const char* Macro;
    // The neutral form: a decimal point for numbers and year, month, day without separators for
    // dates.
    const char* Stored;
    TSelectorParamType Type;
    const char* Expression;
    // What an input field shows. The stored "2.5" reads "2,5" in German and 20131231 becomes
    // "12/31/2013" or "31.12.2013". A date that is not complete, such as "2013", is shown as empty
    // text.
    const char* FrameTextEnglish;
    const char* FrameTextGerman;
    // The stored text read as a number, whatever the parameter type: the date 20131231 gives that
    // number, and text that is no number, such as "abc", gives 0.
    double Number;
};

TEST_F(SelectorTest, TypeExpressionFrameTextAndNumberByMacroValueAndLocale)
{
    const ParamCase cases[] = {
        {"$DEPTH$ > %numericparam", "2.5", tspt_numeric, "$DEPTH$ > 2.5", "2.5", "2,5", 2.5},
        {"$A$ > %NUMERICPARAM or $A$ < %NumericParam", "-1", tspt_numeric, "$A$ > -1 or $A$ < -1", "-1", "-1", -1},
        // Both placeholders: a number selector, only its own placeholder replaced.
        {"$A$ = %NUMERICPARAM and $B$ = %STRINGPARAM", "3", tspt_numeric, "$A$ = 3 and $B$ = %STRINGPARAM", "3", "3",
         3},
        {"$DEPTH$ > %NUMERICPARAM", "abc", tspt_numeric, "$DEPTH$ > abc", "abc", "abc", 0},
        {"$SOIL$ = %STRINGPARAM", "G", tspt_string, "$SOIL$ = 'G'", "G", "G", 0},
        // A quote inside the value is doubled, so the value stays one text.
        {"$SOIL$ = %stringparam", "O'Neil", tspt_string, "$SOIL$ = 'O''Neil'", "O'Neil", "O'Neil", 0},
        {"$SOIL$ = %STRINGPARAM", "x' or '1'='1", tspt_string, "$SOIL$ = 'x'' or ''1''=''1'", "x' or '1'='1",
         "x' or '1'='1", 0},
        {"$SMPDATE$ >= %DATEPARAM", "20131231", tspt_date, "$SMPDATE$ >= '20131231'", "12/31/2013", "31.12.2013", 20131231},
        {"$SMPDATE$ >= %dateparam", "2013", tspt_date, "$SMPDATE$ >= '2013'", "", "", 2013},
        {"$X$ = 1", "free", tspt_without, "$X$ = 1", "free", "free", 0},
    };
    for (const ParamCase& c : cases) {
        // The selector is reused, so each case sets both macro and value and inherits nothing from
        // the one before.
        Selector->SetExpressionMacro(QString::fromUtf8(c.Macro));
        Selector->SetSelectorDefaultParam(QString::fromUtf8(c.Stored));
        SCOPED_TRACE(c.Macro);
        EXPECT_EQ(Selector->ParamType(), c.Type);
        EXPECT_EQ(Selector->HasParam(), c.Type != tspt_without);
        EXPECT_EQ(Selector->GetExpression(), QString::fromUtf8(c.Expression));
        // The second accessor has to give the same text as GetExpression.
        EXPECT_EQ(Selector->SelectorExpression(), QString::fromUtf8(c.Expression));
        {
            // The block ends this guard before the German one starts, as its destructor resets the
            // settings globally.
            FormatSettingsGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
            EXPECT_EQ(Selector->GetParamFrameText(), QString::fromUtf8(c.FrameTextEnglish));
            EXPECT_EQ(Selector->ParamAsNumber(), c.Number);
        }
        {
            FormatSettingsGuard german(QLocale(QLocale::German, QLocale::Germany));
            EXPECT_EQ(Selector->GetParamFrameText(), QString::fromUtf8(c.FrameTextGerman));
            // Still 2.5 for the stored "2.5": the German decimal comma must not affect how the
            // neutral form is read.
            EXPECT_EQ(Selector->ParamAsNumber(), c.Number);
        }
    }
}

TEST_F(SelectorTest, NumberAndDateAreStoredInTheirNeutralForms)
{
    // A locale with a decimal comma is chosen on purpose: with it, a value stored by the user's
    // settings would come out as "2,5" and fail.
    FormatSettingsGuard german(QLocale(QLocale::German, QLocale::Germany));
    Selector->SetParamAsNumber(2.5);
    EXPECT_EQ(Selector->SelectorDefaultParam(), u"2.5"_s);
    // Large values are stored with an exponent, as "1E20", and have to read back as exactly the
    // same number.
    Selector->SetParamAsNumber(1e20);
    EXPECT_EQ(Selector->SelectorDefaultParam(), u"1E20"_s);
    EXPECT_EQ(Selector->ParamAsNumber(), 1e20);

    double date = 0;
    ASSERT_TRUE(TryEncodeDate(2013, 12, 31, date));
    Selector->SetExpressionMacro(u"$SMPDATE$ >= %DATEPARAM"_s);
    // Takes the date as a number and stores it as eight digits; the quotes appear only in the
    // expression.
    Selector->SetParamAsDate(date);
    EXPECT_EQ(Selector->SelectorDefaultParam(), u"20131231"_s);
    EXPECT_EQ(Selector->GetExpression(), u"$SMPDATE$ >= '20131231'"_s);
    EXPECT_EQ(Selector->ParamAsDate(), date);
    // A value that already carries quotes is read as the same date.
    Selector->SetSelectorDefaultParam(u"'20131231'"_s);
    EXPECT_EQ(Selector->ParamAsDate(), date);
    // Month 13 and day 32 do not exist, so the date reads as 0 instead of rolling over into the
    // next year.
    Selector->SetSelectorDefaultParam(u"20131332"_s);
    EXPECT_EQ(Selector->ParamAsDate(), 0);
}

// The condition parser reads the doubled quote of a selector's text value as one quote, so a
// value with quotes selects exactly the records that hold it.
TEST_F(SelectorTest, ExpressionWithQuotesSelectsTheValueThroughTheConditionParser)
{
    TKOwned<TKClass_FieldDefs> defs = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    // The only field, so it is column 0, the position that SetValue fills below.
    defs->AddField(u"NAME"_s, u"C"_s, 40, 0, 1, 0, QString());
    // A record on its own, not part of a table; its meaning comes from the definitions passed to
    // the evaluation.
    TKOwned<TKClass_Record> record = TK_Kolvex::CreateRoot<TKClass_Record>();

    // With the stored text "x' or '1'='1" the expression is $NAME$ = 'x'' or ''1''=''1', one
    // comparison with one long text, so a record with "x" is not selected. With single quotes the
    // part after "or" would be true for each record.
    const struct {
        const char* Macro;
        // The content of the record's field; Stored is the selector's parameter that it is
        // compared with.
        const char* Value;
        const char* Stored;
        bool Selected;
    } cases[] = {
        {"$NAME$ = %STRINGPARAM", "O'Neil", "O'Neil", true},
        {"$NAME$ = %STRINGPARAM", "O", "O'Neil", false},
        {"$NAME$ = %STRINGPARAM", "x", "x' or '1'='1", false},
        {"$NAME$ LIKE %STRINGPARAM", "O'Neil", "O'N%", true},
        {"$NAME$ HAS %STRINGPARAM", "O'Neil", "A, O'Neil", true},
        {"$NAME$ HAS (%STRINGPARAM)", "O'Neil", "O'Neil", true},
        {"$NAME$ HAS (%STRINGPARAM)", "O", "O'Neil", false},
    };
    for (const auto& c : cases) {
        Selector->SetExpressionMacro(QString::fromUtf8(c.Macro));
        Selector->SetSelectorDefaultParam(QString::fromUtf8(c.Stored));
        record->SetValue(0, QString::fromUtf8(c.Value));
        // Both the macro and the value vary, so =, LIKE with a wildcard, HAS and HAS with a list
        // each have to read the doubled quote as one.
        EXPECT_EQ(EvaluateRecordSelection(Selector->GetExpression(), record.get(), defs.get()), c.Selected)
            << c.Macro << " " << c.Stored;
    }
}

TEST_F(SelectorTest, SelectionObjectAndHasClauses)
{
    const struct {
        // Blanks around the code do not count: "   " is as undefined as "", and " L01 " equals
        // "L01". An undefined object still counts as a data-type selection, while "AB" and
        // "K1BORLOG" do not.
        const char* Object;
        bool Undefined;
        bool DataType;
    } objects[] = {{"", true, true}, {"   ", true, true}, {"L01", false, true}, {" L01 ", false, true},
                   {"K1BORLOG", false, false}, {"AB", false, false}};
    for (const auto& o : objects) {
        Selector->SetSelectionObject(QString::fromUtf8(o.Object));
        EXPECT_EQ(Selector->UndefinedObject(), o.Undefined) << o.Object;
        EXPECT_EQ(Selector->IsDataTypeSelection(), o.DataType) << o.Object;
    }
    // Mixed and lower case are used to show that the clauses are found regardless of case.
    Selector->SetExpressionMacro(u"$CODE$ has %any"_s);
    EXPECT_TRUE(Selector->ContainsHasAny());
    EXPECT_FALSE(Selector->ContainsHasLoop());
    Selector->SetExpressionMacro(u"$CODE$ HasLoop %STRINGPARAM"_s);
    // HasLoop begins with the same letters as has, but must not be taken for the has clause with
    // %any.
    EXPECT_FALSE(Selector->ContainsHasAny());
    EXPECT_TRUE(Selector->ContainsHasLoop());
    // Outside a report data source the object choice is shown.
    EXPECT_TRUE(Selector->ShowSelectionObject());
    QString id;
    Selector->SetSelectorName(u"Depth"_s);
    // The selector's name serves as its ID within a collection.
    EXPECT_TRUE(Selector->CollectionCompareItemID(id));
    EXPECT_EQ(id, u"Depth"_s);
    EXPECT_EQ(Selector->GetFrameInfoHandler(), Selector.get());
}

// ---------------------------------------------------------------------------------------------
// Parameter tree

class SelectorTreeTest : public SelectorTest {
protected:
    // Adds the sample description, from which BuildParameters takes data types, groups and fields.
    void SetUp() override
    {
        SelectorTest::SetUp();
        Description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        FillSampleDescription(*Description);
    }
    void TearDown() override
    {
        Description.reset();
        SelectorTest::TearDown();
    }
    // The captions of the tree, each indented by two blanks per level.
    static void outline(const TKClass_KolvexTreeNode* node, int depth, QStringList& lines)
    {
        // Walks the siblings in a loop and the children by recursion, so a parent comes directly
        // before its subtree. A null node adds no line, which lets an empty tree give an empty
        // list.
        for (; node; node = node->GetNextSibling()) {
            lines.append(QString(depth * 2, u' ') + node->Text());
            outline(node->GetFirstChild(), depth + 1, lines);
        }
    }
    // Builds into a new tree on each call, so results do not pile up when a test changes the
    // object and builds again. The null parent puts the nodes at the top level.
    QStringList build()
    {
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        Selector->BuildParameters(tree.get(), nullptr, Description.get());
        QStringList lines;
        outline(tree->RootNode(), 0, lines);
        return lines;
    }
    TKOwned<TKClass_MeasurementDescription> Description;
};

TEST_F(SelectorTreeTest, DataTypeSelectorsAddTheirDataTypesWithStructure)
{
    // The lower-case code still finds L01. Data types and fields show their code in brackets,
    // while the group "Values" between them has none.
    Selector->SetSelectionObject(u"l01"_s);
    EXPECT_EQ(build(), (QStringList{u"Water   [L01]"_s, u"  Values"_s, u"    Temperature   [L01:TEMP]"_s,
                                    u"    pH value   [L01:PH]"_s, u"    Note   [L01:NOTE]"_s}));

    // A sub data type is found below its root.
    Selector->SetSelectionObject(u"K79"_s);
    // The sub data type becomes the top node itself; its root K78 is not shown.
    EXPECT_EQ(build(), (QStringList{u"Sieve   [K79]"_s, u"  Sieve"_s, u"    Mesh   [K79:MESH]"_s}));

    // Without an object every data type of all object types, each root with its sub types.
    Selector->SetSelectionObject(QString());
    // K79 now stands inside K78, under the group "Sieves", and therefore two levels deeper than
    // when it is selected directly.
    EXPECT_EQ(build(), (QStringList{u"Water   [L01]"_s, u"  Values"_s, u"    Temperature   [L01:TEMP]"_s,
                                    u"    pH value   [L01:PH]"_s, u"    Note   [L01:NOTE]"_s, u"Grain size   [K78]"_s,
                                    u"  Result"_s, u"    Result   [K78:GRZRESULT]"_s, u"  Sieves"_s,
                                    u"    Sieve   [K79]"_s, u"      Sieve"_s, u"        Mesh   [K79:MESH]"_s}));

    // An unknown data type and an object-type selector add nothing.
    Selector->SetSelectionObject(u"XYZ"_s);
    EXPECT_TRUE(build().isEmpty());
    Selector->SetSelectionObject(u"K1BORLOG"_s);
    EXPECT_TRUE(build().isEmpty());
}

TEST_F(SelectorTreeTest, NodesGoUnderTheGivenParent)
{
    Selector->SetSelectionObject(u"K79"_s);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // A plain node that is already in the tree, below which the data type has to be placed.
    TKClass_KolvexTreeNode* parent = tree->AddNameNode(nullptr, u"Selector"_s, 0, nullptr);
    Selector->BuildParameters(tree.get(), parent, Description.get());
    ASSERT_TRUE(parent->GetFirstChild());
    EXPECT_EQ(parent->GetFirstChild()->Text(), u"Sieve   [K79]"_s);
    // Exactly one child: only K79 was selected.
    EXPECT_EQ(parent->GetFirstChild()->GetNextSibling(), nullptr);
    // A missing description or a missing tree is accepted and adds nothing. If this call did its
    // work, a second "Sieve" node would follow the first.
    Selector->BuildParameters(tree.get(), parent, nullptr);
    Selector->BuildParameters(nullptr, parent, Description.get());
    EXPECT_EQ(parent->GetFirstChild()->GetNextSibling(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Change dialog, scripted through the dialog provider

struct DialogScript {
    QList<TKDialogKind> Kinds;
    QStringList Captions;
    QString Dictionary;
    QString ShownText;
    // Starts at -1 so that a dialog that never ran can be told from one that showed 0.
    double ShownValue = -1;
    // Read when a dialog runs, not when its handler is registered, so a test can change it between
    // two calls.
    TModalResult Answer = mrOk;
    QString NewText;
    double NewValue = 0;

    // Returns a handler that records the call and plays the prepared answer. It keeps a pointer to
    // this script, so the script must outlive the registration and must not be moved. The kind is
    // bound in, which lets one script serve several dialogs and tell them apart.
    TKDialogHandler handler(TKDialogKind kind)
    {
        return [this, kind](TKDialogArguments& arguments) {
            Kinds.append(kind);
            // A cast to a reference, so arguments of another family raise std::bad_cast instead of
            // being skipped.
            auto& value = dynamic_cast<TKInputValueArguments&>(arguments);
            // Caption and position in one text, for example "Depth@40,60", to check both with one
            // comparison.
            Captions.append(value.Caption + u'@' + QString::number(value.Position.x()) + u',' +
                            QString::number(value.Position.y()));
            if (auto* text = dynamic_cast<TKInputStringArguments*>(&arguments)) {
                // The shown value is saved before it is overwritten. The new value is written even
                // when the answer is cancel, so the caller has to decide by the result whether to
                // take it.
                ShownText = text->Text;
                Dictionary = text->Dictionary;
                text->Text = NewText;
            } else if (auto* number = dynamic_cast<TKInputNumberArguments*>(&arguments)) {
                ShownValue = number->Value;
                number->Value = NewValue;
            } else if (auto* date = dynamic_cast<TKInputDateArguments*>(&arguments)) {
                ShownValue = date->Value;
                date->Value = NewValue;
            }
            return Answer;
        };
    }
};

class SelectorDialogTest : public SelectorTest {
protected:
    // Must stay declared before the guards: their handlers point to it, and as members are
    // destroyed in reverse order it is still there when they are removed.
    DialogScript Script;
    TKDialogGuard Text{kdlg_InputString, Script.handler(kdlg_InputString)};
    TKDialogGuard Dict{kdlg_InputStringDict, Script.handler(kdlg_InputStringDict)};
    TKDialogGuard Number{kdlg_InputNumber, Script.handler(kdlg_InputNumber)};
    TKDialogGuard Date{kdlg_InputDate, Script.handler(kdlg_InputDate)};
    const QPoint Position{40, 60};
};

TEST_F(SelectorDialogTest, EachParameterTypeOpensItsDialog)
{
    // A number through ParamAsNumber.
    Selector->SetExpressionMacro(u"$DEPTH$ > %NUMERICPARAM"_s);
    Selector->SetSelectorDefaultParam(u"2.5"_s);
    // Both number and date dialogs take their answer from this one field.
    Script.NewValue = 3.75;
    EXPECT_TRUE(Selector->DoChangeDefaultParamDialog(u"Depth"_s, Position));
    // The dialog opens with the stored "2.5" turned into a number.
    EXPECT_EQ(Script.ShownValue, 2.5);
    EXPECT_EQ(Selector->SelectorDefaultParam(), u"3.75"_s);

    // A date through ParamAsDate.
    double date = 0;
    ASSERT_TRUE(TryEncodeDate(2013, 12, 31, date));
    Selector->SetExpressionMacro(u"$SMPDATE$ < %DATEPARAM"_s);
    Selector->SetSelectorDefaultParam(u"20130101"_s);
    // The dialog works with the encoded date; the selector has to turn it back into the eight
    // digits.
    Script.NewValue = date;
    EXPECT_TRUE(Selector->DoChangeDefaultParamDialog(u"Date"_s, Position));
    EXPECT_EQ(Selector->SelectorDefaultParam(), u"20131231"_s);

    // A text without a loaded dictionary in the text dialog.
    Selector->SetExpressionMacro(u"$SOIL$ = %STRINGPARAM"_s);
    // The name is set but no such dictionary is loaded yet, so the plain text dialog has to open,
    // with no dictionary passed to it.
    Selector->SetSelectorDictionary(u"SOILDIC"_s);
    Selector->SetSelectorDefaultParam(u"G"_s);
    Script.NewText = u"S"_s;
    EXPECT_TRUE(Selector->DoChangeDefaultParamDialog(u"Soil"_s, Position));
    EXPECT_EQ(Selector->SelectorDefaultParam(), u"S"_s);
    EXPECT_TRUE(Script.Dictionary.isEmpty());

    // With the dictionary loaded in the dictionary dialog.
    OneDictionary dictionary;
    // The registration is global and would point to a dead object once the local dictionary is
    // gone, so the earlier one is kept and put back. The check in between is an EXPECT, which does
    // not leave the test on failure, so the restoring line is still reached.
    IKolvexDictionaryRegistration* previous = InstallKolvexDictionaryRegistration(&dictionary);
    Script.NewText = u"U"_s;
    EXPECT_TRUE(Selector->DoChangeDefaultParamDialog(u"Soil"_s, Position));
    InstallKolvexDictionaryRegistration(previous);
    EXPECT_EQ(Script.Dictionary, u"SOILDIC"_s);
    EXPECT_EQ(Selector->SelectorDefaultParam(), u"U"_s);

    // Without a parameter the macro itself.
    Selector->SetExpressionMacro(u"$A$ = 1"_s);
    // For a macro without a placeholder the text dialog edits the condition itself.
    Script.NewText = u"$A$ = 2"_s;
    EXPECT_TRUE(Selector->DoChangeDefaultParamDialog(u"Macro"_s, Position));
    EXPECT_EQ(Selector->ExpressionMacro(), u"$A$ = 2"_s);

    // The order of the calls above: number, date, text, text with dictionary, and the macro in the
    // plain text dialog again.
    EXPECT_EQ(Script.Kinds, (QList<TKDialogKind>{kdlg_InputNumber, kdlg_InputDate, kdlg_InputString,
                                                 kdlg_InputStringDict, kdlg_InputString}));
    EXPECT_EQ(Script.Captions.first(), u"Depth@40,60"_s);
}

TEST_F(SelectorDialogTest, CancelAndAnUnchangedMacroTakeNothing)
{
    Selector->SetExpressionMacro(u"$DEPTH$ > %NUMERICPARAM"_s);
    Selector->SetSelectorDefaultParam(u"2.5"_s);
    // The handler still writes 9 into the arguments, so the unchanged "2.5" shows that the answer
    // counts and not the written value.
    Script.Answer = mrCancel;
    Script.NewValue = 9;
    EXPECT_FALSE(Selector->DoChangeDefaultParamDialog(u"Depth"_s, Position));
    EXPECT_EQ(Selector->SelectorDefaultParam(), u"2.5"_s);

    Script.Answer = mrOk;
    Selector->SetExpressionMacro(u"$A$ = 1"_s);
    Script.NewText = u"$A$ = 1"_s;
    // Confirmed with OK, but with the same text, so it is reported as no change.
    EXPECT_FALSE(Selector->DoChangeDefaultParamDialog(u"Macro"_s, Position));

    // Without a registered dialog nothing is shown and nothing taken.
    TKDialogGuard none(kdlg_InputString, {});
    // A text that would be a real change, so the false result comes from the empty handler and not
    // from equal texts. The guard above covers the fixture's text handler until the test ends.
    Script.NewText = u"$A$ = 3"_s;
    EXPECT_FALSE(Selector->DoChangeDefaultParamDialog(u"Macro"_s, Position));
    EXPECT_EQ(Selector->ExpressionMacro(), u"$A$ = 1"_s);
}

} // namespace
} // namespace TK_Selector_test
