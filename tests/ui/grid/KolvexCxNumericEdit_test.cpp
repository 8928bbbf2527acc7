/*
 * Checks which keys a numeric cell editor accepts and how its properties travel. The filter is
 * tested first on its own through IsAllowedChar, with text, key and separator passed in, and then
 * through real key events sent to an editor made by CreateContainer. The typing tests set the user
 * locale, because the accepted decimal separator depends on it at each key. The remaining tests
 * cover Assign, the editor's own copy of the column properties, and text insertion with a cursor
 * offset.
 */
#include "ui/grid/KolvexCxNumericEdit.h"

#include "core/util/UserLocale.h"
#include "tests/support/KolvexUiFixture.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace KolvexCxNumericEdit_test {
namespace {

QString L(const char* text)
{
    return QString::fromUtf8(text);
}

class NumericEditTest : public TKolvexUiTest {
protected:
    // Types the keys one by one into a fresh editor with the properties and returns its text.
    QString Type(const std::function<void(TKolvexCxNumericEditProperties&)>& setup, const QString& keys)
    {
        TKolvexCxNumericEditProperties properties;
        setup(properties);
        // Created without a parent, so the unique_ptr is the sole owner of the editor.
        std::unique_ptr<TKolvexGridTextEdit> editor(properties.CreateContainer(nullptr));
        QTest::keyClicks(editor.get(), keys);
        return editor->text();
    }
};

TEST_F(NumericEditTest, TheFilterFollowsDecimalsSignAndExponent)
{
    TKolvexCxNumericEditProperties defaults;   // an integer column: signed, 2 decimals
    // The table rows that use the setup "none" rest on these defaults, so a changed default shows
    // here first.
    EXPECT_EQ(defaults.Decimals(), 2);
    EXPECT_TRUE(defaults.Signed());
    EXPECT_FALSE(defaults.EditExponent());
    EXPECT_FALSE(defaults.EditGeneral());

    // One case offers a single key to an editor that already holds the text. The separator is an
    // argument, so these cases don't depend on the current locale.
    struct Row {
        const char* label;
        std::function<void(TKolvexCxNumericEditProperties&)> setup;
        const char* text;
        QChar key;
        QChar separator;
        bool allowed;
    };
    auto none = [](TKolvexCxNumericEditProperties&) {};
    auto noDecimals = [](TKolvexCxNumericEditProperties& p) { p.SetDecimals(0); };
    auto unsignedReal = [](TKolvexCxNumericEditProperties& p) { p.SetSigned(false); };
    auto exponent = [](TKolvexCxNumericEditProperties& p) { p.SetEditExponent(true); };
    // Signed is switched off as well, to show that general mode accepts a sign in spite of it.
    auto general = [](TKolvexCxNumericEditProperties& p) {
        p.SetEditGeneral(true);
        p.SetSigned(false);
    };
    // The separator is refused when the text already has one, except in exponent mode, where "1.5"
    // takes a second point. Control characters pass even with zero decimals, and a character above
    // 255 is refused even when it is itself the separator.
    const Row rows[] = {
        {"digit", none, "1", u'7', u'.', true},
        {"first separator", none, "1", u'.', u'.', true},
        {"second separator", none, "1.5", u'.', u'.', false},
        {"comma under a point locale", none, "1", u',', u'.', false},
        {"comma under a comma locale", none, "1", u',', u',', true},
        {"point under a comma locale", none, "1", u'.', u',', false},
        {"minus", none, "", u'-', u'.', true},
        {"plus", none, "", u'+', u'.', true},
        {"letter", none, "1", u'E', u'.', false},
        {"blank", none, "1", u' ', u'.', false},
        {"no decimals", noDecimals, "1", u'.', u'.', false},
        {"unsigned minus", unsignedReal, "", u'-', u'.', false},
        {"unsigned separator", unsignedReal, "1", u'.', u'.', true},
        {"exponent letter", exponent, "1.5", u'E', u'.', true},
        {"exponent lower letter", exponent, "1.5", u'e', u'.', true},
        {"exponent second separator", exponent, "1.5", u'.', u'.', true},
        {"exponent other letter", exponent, "1", u'x', u'.', false},
        {"general signs even when unsigned", general, "", u'-', u'.', true},
        {"beyond 255", none, "", QChar(0x0660), QChar(0x0660), false},
        {"Backspace", noDecimals, "1", u'\b', u'.', true},
        {"Enter", noDecimals, "1", u'\r', u'.', true},
        {"Escape", noDecimals, "1", QChar(0x1b), u'.', true},
    };
    for (const Row& row : rows) {
        // Fresh properties for each row keep one setup from leaking into the next.
        TKolvexCxNumericEditProperties properties;
        row.setup(properties);
        EXPECT_EQ(properties.IsAllowedChar(row.key, L(row.text), row.separator), row.allowed) << row.label;
    }
}

TEST_F(NumericEditTest, TypingKeepsOnlyWhatTheColumnAllowsUnderThePointLocale)
{
    TKUserLocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    auto none = [](TKolvexCxNumericEditProperties&) {};
    // A refused key is dropped and typing goes on: the second point vanishes and the 3 still
    // arrives, giving "-1.23".
    EXPECT_EQ(Type(none, L("-1.2.3")), L("-1.23"));
    // The comma is dropped, not turned into a point, so the digits close up to 15.
    EXPECT_EQ(Type(none, L("1,5")), L("15"));
    EXPECT_EQ(Type([](auto& p) { p.SetDecimals(0); }, L("12.5")), L("125"));
    EXPECT_EQ(Type([](auto& p) { p.SetSigned(false); }, L("-4.5")), L("4.5"));
    EXPECT_EQ(Type([](auto& p) { p.SetEditExponent(true); }, L("-1.5E-3")), L("-1.5E-3"));
    // Exponent mode filters single characters and does not check the whole text, so "1.5.e" stays
    // although it is no number.
    EXPECT_EQ(Type([](auto& p) { p.SetEditExponent(true); }, L("1.5.e")), L("1.5.e"));
}

TEST_F(NumericEditTest, TheSeparatorIsTheUserLocalesAtKeyTime)
{
    auto none = [](TKolvexCxNumericEditProperties&) {};
    {
        TKUserLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        // With the comma as separator, the point and the second comma are dropped, which leaves
        // "1,53".
        EXPECT_EQ(Type(none, L("1,5.3,")), L("1,53"));
    }
    // One editor, the locale changing between two keys.
    TKolvexCxNumericEditProperties properties;
    // The editor is created before either locale below is set. The comma after 2 is refused under
    // English and the one before 5 accepted under German. An editor that had stored a point at
    // creation would end with "25".
    std::unique_ptr<TKolvexGridTextEdit> editor(properties.CreateContainer(nullptr));
    {
        TKUserLocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
        QTest::keyClicks(editor.get(), L("2,"));
    }
    {
        TKUserLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        QTest::keyClicks(editor.get(), L(",5"));
    }
    EXPECT_EQ(editor->text(), L("2,5"));
}

TEST_F(NumericEditTest, ControlKeysAlwaysReachTheEditor)
{
    TKolvexCxNumericEditProperties properties;
    // With zero decimals the filter is at its strictest, and the editing keys still have to get
    // through.
    properties.SetDecimals(0);
    std::unique_ptr<TKolvexGridTextEdit> editor(properties.CreateContainer(nullptr));
    QSignalSpy returns(editor.get(), &QLineEdit::returnPressed);
    QTest::keyClicks(editor.get(), L("123"));
    QTest::keyClick(editor.get(), Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), L("12"));
    QTest::keyClick(editor.get(), Qt::Key_Home);
    // Home puts the cursor before the 1, so Delete turns "12" into "2".
    QTest::keyClick(editor.get(), Qt::Key_Delete);
    EXPECT_EQ(editor->text(), L("2"));
    QTest::keyClick(editor.get(), Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
    // Cut needs a selection; without it the text would stay whatever the filter did.
    editor->selectAll();
    QTest::keyClick(editor.get(), Qt::Key_X, Qt::ControlModifier);   // cut is a shortcut, not a letter
    EXPECT_TRUE(editor->text().isEmpty());
}

TEST_F(NumericEditTest, AssignCopiesTheNumericFieldsOnlyFromNumericProperties)
{
    TKolvexCxNumericEditProperties source;
    // The four numeric values below differ from the defaults, so a field that Assign left out
    // would show.
    source.SetDecimals(4);
    source.SetSigned(false);
    source.SetEditExponent(true);
    source.SetEditGeneral(true);
    source.SetReadOnly(true);
    source.SetMaxLength(12);

    TKolvexCxNumericEditProperties target;
    int changes = 0;
    target.OnPropertiesChanged = [&changes] { ++changes; };
    target.Assign(source);
    EXPECT_EQ(changes, 1);   // one update for all six
    EXPECT_EQ(target.Decimals(), 4);
    EXPECT_FALSE(target.Signed());
    EXPECT_TRUE(target.EditExponent());
    EXPECT_TRUE(target.EditGeneral());
    EXPECT_TRUE(target.ReadOnly());
    EXPECT_EQ(target.MaxLength(), 12);

    // The base properties carry no numeric fields. Assign takes read-only and length from them and
    // leaves the target's decimals and exponent setting as they were.
    TKolvexGridTextEditProperties plain;
    plain.SetReadOnly(false);
    plain.SetMaxLength(3);
    target.Assign(plain);
    EXPECT_FALSE(target.ReadOnly());
    EXPECT_EQ(target.MaxLength(), 3);
    EXPECT_EQ(target.Decimals(), 4);   // kept
    EXPECT_TRUE(target.EditExponent());
}

TEST_F(NumericEditTest, TheColumnPropertiesCreateTheirEditorWithACopy)
{
    TKolvexCxNumericEditProperties column;
    column.SetDecimals(0);
    column.SetReadOnly(true);
    column.SetMaxLength(5);
    std::unique_ptr<TKolvexGridTextEdit> editor(column.CreateContainer(nullptr));
    // CreateContainer returns the base type, so the cast proves that the numeric editor was made.
    // The assert stops the test before a null pointer is used.
    auto* numeric = qobject_cast<TKolvexCxNumericEdit*>(editor.get());
    ASSERT_NE(numeric, nullptr);
    EXPECT_EQ(numeric->Properties().Decimals(), 0);
    EXPECT_EQ(&numeric->ActiveProperties(), &numeric->Properties());
    // The editor holds its own object, which is why the changes below don't reach the column.
    EXPECT_NE(&numeric->Properties(), &column);
    EXPECT_TRUE(numeric->isReadOnly());
    EXPECT_EQ(numeric->maxLength(), 5);
    EXPECT_NE(dynamic_cast<TKolvexCxNumericEditProperties*>(numeric->CreateProperties().get()), nullptr);

    // Changing the editor's own properties takes effect at once; the column's stay.
    numeric->Properties().SetReadOnly(false);
    EXPECT_FALSE(numeric->isReadOnly());
    EXPECT_TRUE(column.ReadOnly());
    TKolvexCxNumericEditProperties other;
    other.SetMaxLength(0);
    numeric->SetProperties(other);
    // A length of 0 means no limit, and the editor then shows 32767, QLineEdit's own default.
    EXPECT_EQ(numeric->maxLength(), 32767);
    // SetProperties replaces the numeric fields too: decimals go from the column's 0 to the
    // default 2 in "other".
    EXPECT_EQ(numeric->Properties().Decimals(), 2);
}

TEST_F(NumericEditTest, InsertTextLeavesTheCursorAtTheOffsetAndMarksTheEditorModified)
{
    TKolvexCxNumericEdit editor;
    editor.setText(L("abcd"));
    editor.setCursorPosition(2);
    // Clears the flag so that the checks below see the effect of the insertion alone.
    editor.setModified(false);
    ASSERT_FALSE(editor.ModifiedAfterEnter());
    // The last argument is the cursor offset from the insertion point: inserted at 2 with offset
    // 1, the cursor lands at 3, between the brackets.
    CxEditInsertText(&editor, L("()"), 1);
    EXPECT_EQ(editor.text(), L("ab()cd"));
    EXPECT_EQ(editor.cursorPosition(), 3);
    EXPECT_FALSE(editor.hasSelectedText());
    EXPECT_TRUE(editor.isModified());
    EXPECT_TRUE(editor.ModifiedAfterEnter());

    // Selects "b(" in "ab()cd". The x goes in at position 1 and the cursor ends at 1 + 1 = 2.
    editor.setSelection(1, 2);   // inserted at the start of the selection, nothing replaced
    CxEditInsertText(&editor, L("x"), 1);
    EXPECT_EQ(editor.text(), L("axb()cd"));
    EXPECT_EQ(editor.cursorPosition(), 2);
    CxEditInsertText(nullptr, L("x"), 1);   // no editor: nothing happens
}

} // namespace
} // namespace KolvexCxNumericEdit_test
