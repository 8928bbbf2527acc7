/*
 * Checks the text form of layer tables, where each line is a layer, "/" separates its fields and a
 * leading ">" marks a sub-layer of the main layer above. The first group calls LayerTextFullCheck
 * directly with small structures and a fake dictionary check. The second drives the editor widget
 * with real key events and repaints, its structures set by hand. The last binds the editor to an
 * object, where SetActSV loads a table into the text and GetActSV writes the text back. Message
 * texts, display settings and format settings are shared by the whole program, so the tests that
 * change them also put them back.
 */
#include "layers/editor/SynLayerEdit.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Font.h"
#include "layers/editor/LayerTextDisplay.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/editor/BaseEditDialogs_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtGui/QFontInfo>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SynLayerEdit_test {
namespace {

// Dictionaries "GOOD" and the SEP3 dictionary "SEP"; a text "bad" fails with 1855 at its second
// character; records the layer range a SEP3 check was given.
class TFakeDictionaryCheck final : public ILayerTextDictionaryCheck {
public:
    bool DictionaryExists(const QString& descriptor) override { return descriptor == u"GOOD" || descriptor == u"SEP"; }
    bool IsSEP3Dictionary(const QString& descriptor) override { return descriptor == u"SEP"; }
    bool CheckLong(const QString&, const QString& text, bool, TTK_ValidInfo& info) override { return check(text, info); }
    bool ValidateMulti(const QString& text, TTK_ValidInfo& info) override
    {
        // Only SEP fields are recorded, in the order of the calls. A field of a sub-layer in the
        // layer from 1 to 3 gives "1-3 sub", one of the main layer itself "1-3".
        if (info.FieldDictionary == u"SEP")
            Ranges.append(u"%1-%2%3"_s.arg(info.LayerTop).arg(info.LayerBottom).arg(info.LayerSubLayer ? u" sub"_s : QString()));
        return check(text, info);
    }
    QStringList Ranges;

private:
    static bool check(const QString& text, TTK_ValidInfo& info)
    {
        // The comparison is exact, so a row with " bad" fails here only if the caller has trimmed
        // the field first.
        if (text != u"bad")
            return true;
        info.IsValid = false;
        info.ErrorNumber = 1855;
        info.ErrorChar = u'a';
        // The start counts from 0 within the field's text, and the caller has to add the field's
        // place in the line: in "1/ bad" the text starts at 3, so the error is expected at column
        // 4.
        info.ErrorStart = 1;
        info.ErrorLength = 2;
        return false;
    }
};

// Builds a table structure from entries of the form name:type:dictionary. Type falls back to "C"
// and dictionary to none, so "RANGE" alone is a plain text field. The lower-cased name is passed
// as the last argument and comes back in ErrorField and GetActFieldName.
TKOwned<TKClass_TableStructure> structure(const QStringList& fields, quint32 options = 0)
{
    TKOwned<TKClass_TableStructure> made = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    made->Description()->SetTab_Opt(options);
    for (const QString& spec : fields) {
        // Later parts are read with value(), which returns a default when the part is missing,
        // where an index would be out of range.
        const QStringList parts = spec.split(u':');
        TKClass_FieldDef* def = made->FieldDefs()->AddField(parts[0], parts.value(1, u"C"_s), 20, 2, 1, 0,
                                                            parts[0].toLower());
        def->SetField_Dic(parts.value(2));
    }
    return made;
}

// The checks need no window, only the message texts, since ValidMessageByErrorNumber turns an
// error number into its sentence.
class SynLayerCheckTest : public ::testing::Test {
protected:
    void SetUp() override { StartTestMessages(); }
    void TearDown() override { StopTestMessages(); }
};

TEST_F(SynLayerCheckTest, FirstErrorOfALayerText)
{
    using D = TKClass_TableDescription;
    // The order of depths is strict: "1.50" followed by "1,5" is an error, while
    // 2.0000000000000004 after "+2" passes because it is a larger double. The first layer is
    // compared with 0, so depth 0 fails unless the table has OptNullBased. Both point and comma
    // are read, although the comma is the separator passed in.
    struct Row {
        const char* label;
        QStringList lines;
        // A bit mask: the description's option constants are bit positions and are therefore
        // shifted, as in 1u << OptNegAllowed.
        quint32 options;
        // An error of 0 means valid text. Line and column count from 0, and column and length mark
        // the faulty part: ">4-5/L" gives column 1 and length 3, which is "4-5". The length 2048,
        // longer than any line here, is expected where a whole line or a missing depth is at
        // fault.
        qint32 error, line, column, length;
    } rows[] = {
        {"valid text", {u"3.0/GOODCODE"_s, u">1-2/L/code"_s, u"4/S"_s}, 0, 0, -1, 0, 0},
        {"a sub-layer line first", {u">1-2/L"_s, u"3/S"_s}, 0, 4132, 0, 0, 2048},
        {"depths 1.5, 3,0 and 2", {u"1.5"_s, u"3,0"_s, u"2"_s}, 0, 1845, 2, 0, 1},
        {"a sub-layer range from 2 without end", {u"1.0"_s, u"3.0"_s, u">2-/L"_s}, 0, 0, -1, 0, 0},
        {"a sub-layer range outside the layer", {u"1.0"_s, u"3.0"_s, u">4-5/L"_s}, 0, 1876, 2, 1, 3},
        {"trailing empty lines", {u"1"_s, u"2"_s, u""_s, u"  "_s, u">"_s}, 0, 0, -1, 0, 0},
        {"an empty line between layers", {u"1"_s, u""_s, u"2"_s}, 0, 1858, 1, 0, 2048},
        {"an empty sub-layer line between layers", {u"1"_s, u" > "_s, u"2"_s}, 0, 1858, 1, 2, 2048},
        {"too many fields", {u"1/a/b/c/d"_s}, 0, 1864, 0, 0, 9},
        {"one field less than too many", {u"1//"_s, u"2/ /"_s}, 0, 0, -1, 0, 0},
        {"depths in every written form",
         {u"0.5"_s, u"1e0"_s, u"1,25"_s, u"+2"_s, u"2.0000000000000004"_s, u"123456789012345678"_s}, 0, 0, -1, 0, 0},
        {"an equal depth written otherwise", {u"1.50"_s, u"1,5"_s}, 0, 1845, 1, 0, 3},
        {"depth missing", {u"/S"_s}, 0, 1843, 0, 0, 2048},
        {"negative depth", {u"-1"_s}, 0, 1865, 0, 0, 2},
        {"negative depth allowed", {u"-1"_s}, 1u << D::OptNegAllowed, 0, -1, 0, 0},
        {"depth 0", {u"0"_s}, 0, 1845, 0, 0, 1},
        {"depth 0 of a table from 0", {u"0"_s, u"1"_s}, 1u << D::OptNullBased, 0, -1, 0, 0},
        {"unreadable depth", {u" x1/S"_s}, 0, 1844, 0, 1, 2},
        {"unknown dictionary", {u"1/S/ q"_s}, 0, 1861, 0, 5, 1},
        {"a dictionary's own start", {u"1/ bad"_s}, 0, 1855, 0, 4, 2},
        {"sub-layer type missing", {u"1"_s, u"2"_s, u">1-2//code"_s}, 0, 1637, 2, 5, 1},
        {"unreadable range", {u"1"_s, u"2"_s, u">a-2/L"_s}, 0, 1844, 2, 1, 3},
    };
    // Main: depth, a SEP3 field, a field of an unknown dictionary. Sub: range, type, a field.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Three fields allow three parts, so "1//" passes. The unknown dictionary matters only
        // once its field has text: "2/ /" passes and "1/S/ q" fails with 1861. In "1/a/b/c/d" the
        // surplus of fields is reported first, although "b" stands in that same field.
        TKOwned<TKClass_TableStructure> main = structure({u"DEPTH:N"_s, u"PETRO:C:SEP"_s, u"EXTRA:C:NODICT"_s}, row.options);
        TKOwned<TKClass_TableStructure> sub = structure({u"RANGE"_s, u"SART"_s, u"CODE:C:GOOD"_s});
        TFakeDictionaryCheck dictionaries;
        const TLayerTextCheckResult result =
            LayerTextFullCheck(row.lines, *main, sub.get(), true, nullptr, dictionaries, u',');
        EXPECT_EQ(result.ErrorNumber, row.error);
        EXPECT_EQ(result.IsValid(), row.error == 0);
        // For valid text the position is left uncompared; its values in the rows have no meaning.
        if (row.error == 0)
            continue;
        EXPECT_EQ(result.Line, row.line);
        EXPECT_EQ(result.Column, row.column);
        EXPECT_EQ(result.Length, row.length);
    }
}

TEST_F(SynLayerCheckTest, MessagesAndTheLayerRangeOfSep3Fields)
{
    // Here PETRO is the last main field, so a third part in a main line is already one too many.
    TKOwned<TKClass_TableStructure> main = structure({u"DEPTH:N"_s, u"PETRO:C:SEP"_s});
    TKOwned<TKClass_TableStructure> sub = structure({u"RANGE"_s, u"SART"_s, u"PETRO:C:SEP"_s});
    TFakeDictionaryCheck dictionaries;
    // The lines are checked from top to bottom and the fourth one fails, so the dictionary fields
    // of the first three have been seen by then.
    const TLayerTextCheckResult result = LayerTextFullCheck(
        {u"1/S"_s, u"3/G"_s, u">1-2/L/U"_s, u">4-5"_s}, *main, sub.get(), true, nullptr, dictionaries, u'.');
    // The first layer starts at 0. The sub-layer 1-2 is checked with the range of its main layer,
    // 1 to 3, and not with its own.
    EXPECT_EQ(dictionaries.Ranges, (QStringList{u"0-1"_s, u"1-3"_s, u"1-3 sub"_s}));
    // The last main layer runs from 1 to 3, and 4-5 lies outside it.
    EXPECT_EQ(result.ErrorNumber, 1876);
    EXPECT_EQ(result.ValidInfo.ValidMessageByErrorNumber(), u"The depth is not within the defined layer."_s);
    EXPECT_EQ(result.ErrorField, u"range"_s);

    // The same dictionary object is used again; its recorded ranges have been compared above, so
    // further entries do no harm.
    const TLayerTextCheckResult first =
        LayerTextFullCheck({u">1-2"_s, u"3"_s}, *main, sub.get(), true, nullptr, dictionaries, u'.');
    EXPECT_EQ(first.ValidInfo.ValidMessageByErrorNumber(), u"The layer description should start with a main layer."_s);
    const TLayerTextCheckResult tooMany =
        LayerTextFullCheck({u"1/a/b"_s}, *main, sub.get(), true, nullptr, dictionaries, u'.');
    EXPECT_EQ(tooMany.ValidInfo.ValidMessageByErrorNumber(), u"The layer information contains too many data fields!"_s);
    // Without sub layers a ">" line is a main line whose depth cannot be read.
    const TLayerTextCheckResult plain =
        LayerTextFullCheck({u"1"_s, u">2"_s}, *main, nullptr, false, nullptr, dictionaries, u'.');
    EXPECT_EQ(plain.ErrorNumber, 1844);
}

// ---------------------------------------------------------------------------------------------
// The editor

class SynLayerEditTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        StartTestMessages();
        TKolvexUiTest::SetUp();
        // The display settings are shared and the font test changes them, so they are reset both
        // before and after each test.
        ResetLayerTextDisplay();
        Host = new QWidget;
        Host->resize(600, 300);
        // Host is the editor's parent and deletes it, which is why TearDown deletes Host alone.
        Edit = TSynLayerEdit::CreateKolvex(Host, true);
        // No object is loaded in this group, so the structures that tie the parts of a line to
        // fields are set by hand.
        Edit->MainTabDef = structure({u"DEPTH:N"_s, u"PETRO:C:SEP"_s, u"COLOUR"_s});
        Edit->SubTabDef = structure({u"RANGE"_s, u"SART"_s});
        Edit->HasComponents = true;
        Host->show();
        // Lines are coloured when they are painted and keys go to the focused widget, so the
        // window must be visible and active before a test starts.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Host));
        QApplication::setActiveWindow(Host);
        Edit->setFocus();
    }
    void TearDown() override
    {
        delete Host;
        ResetLayerTextDisplay();
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }
    QString Text() const { return Edit->toPlainText(); }

    QWidget* Host = nullptr;
    TSynLayerEdit* Edit = nullptr;
};

TEST_F(SynLayerEditTest, ColoursFollowTheEditMode)
{
    // The mask removes the alpha byte, which rgb() includes, so that the values compare as plain
    // RRGGBB.
    const auto rgb = [](const QTextCharFormat& format) { return format.foreground().color().rgb() & 0xFFFFFF; };
    EXPECT_EQ(rgb(Edit->Syntaxer->NumberFormat), 0x800080u);
    EXPECT_EQ(rgb(Edit->Syntaxer->IdentifierFormat), 0x000000u);
    // The notation with "$" has blue in the highest byte and red in the lowest, the reverse of
    // Qt's order, so $FF0000 becomes 0x0000FF.
    EXPECT_EQ(rgb(Edit->Syntaxer->SymbolFormat), 0x0000FFu) << "$FF0000 is blue";
    EXPECT_EQ(rgb(Edit->Syntaxer->StringFormat), 0xFF0000u) << "$0000FF is red";
    Edit->SetEditMode(false);
    for (const QTextCharFormat* format : {&Edit->Syntaxer->NumberFormat, &Edit->Syntaxer->IdentifierFormat,
                                          &Edit->Syntaxer->SymbolFormat, &Edit->Syntaxer->StringFormat})
        EXPECT_EQ(rgb(*format), 0x808080u);
    EXPECT_TRUE(Edit->isReadOnly());
    EXPECT_TRUE(Edit->GetActFieldName().isEmpty());
    // The driver expects no dialog; it is there to record one if F6 should open it after all.
    TModalDialogDriver driver(300);
    int key = Qt::Key_F6;
    Edit->HandleKeyDown(key, Qt::NoModifier);
    EXPECT_TRUE(driver.Records().isEmpty()) << "F6 does nothing in a read-only editor";
}

// The colours a painted line carries, as "start+length:RRGGBB" (Qt's RGB order).
QStringList paintedRanges(TSynLayerEdit* edit, int line)
{
    // repaint() paints at once, while update() would only queue it. Colouring happens during
    // painting, so without this call the ranges read below could be out of date.
    edit->viewport()->repaint();
    QStringList ranges;
    // The colours are kept as additional formats of the line's layout and not in the document's
    // text, so they are read from there.
    for (const QTextLayout::FormatRange& range : edit->document()->findBlockByNumber(line).layout()->formats())
        ranges.append(u"%1+%2:%3"_s.arg(range.start)
                          .arg(range.length)
                          .arg(uint(range.format.foreground().color().rgb() & 0xFFFFFF), 6, 16, QChar(u'0')));
    return ranges;
}

TEST_F(SynLayerEditTest, PaintedLinesAreColouredAndChangedLinesAgain)
{
    QStringList lines{u"1.5/S/\"ab\"//x"_s};
    for (int i = 0; i < 400; ++i)
        lines.append(u"%1/G"_s.arg(i + 2));
    Edit->setPlainText(lines.join(u'\n'));
    // Identifiers get no range of their own: S at 4 and x at 12 are missing here. The two slashes
    // at 10 and 11 form a single range.
    const QStringList first{u"0+3:800080"_s, u"3+1:0000ff"_s, u"5+1:0000ff"_s, u"6+4:ff0000"_s, u"10+2:0000ff"_s};
    EXPECT_EQ(paintedRanges(Edit, 0), first) << "number, symbols, a string, two neighbouring symbols";
    EXPECT_TRUE(paintedRanges(Edit, 400).isEmpty()) << "a line not shown yet";
    Edit->MoveCaretTo(0, 400);
    Edit->ensureCursorVisible();
    EXPECT_EQ(paintedRanges(Edit, 400), (QStringList{u"0+3:800080"_s, u"3+1:0000ff"_s}));
    Edit->MoveCaretTo(0, 0);
    Edit->ensureCursorVisible();
    // The slash is typed in front of "1.5", so the first range changes from the number 0+3 to the
    // symbol 0+1.
    QTest::keyClicks(Edit, u"/"_s);
    EXPECT_EQ(paintedRanges(Edit, 0).first(), u"0+1:0000ff"_s) << "the typed line is coloured again";
    // Changing the mode has to recolour lines that were already painted, not only those shown
    // later.
    Edit->SetEditMode(false);
    for (const QString& range : paintedRanges(Edit, 0))
        EXPECT_TRUE(range.endsWith(u":808080"_s)) << range.toStdString();
}

TEST_F(SynLayerEditTest, LayersAndTheFieldUnderTheCaret)
{
    Edit->setPlainText(u"1/S/grey\n>1-2/L\n>2-3/L\n2/G"_s);
    // Marks the editor as loaded; without a graphic box or event the object is never called.
    int dummy = 0;
    Edit->KolvexObject = reinterpret_cast<TKClass_KolvexObject*>(&dummy);
    struct Row {
        int column, line;
        int main, sub;
        // The slashes before the caret select the field: in "1/S/grey" column 3 has one before it
        // and is petro, column 5 has two and is colour. The name comes with a leading blank.
        const char* field;
    } rows[] = {
        {0, 0, 1, 1, " depth"}, {3, 0, 1, 1, " petro"}, {5, 0, 1, 1, " colour"},
        {2, 1, 1, 1, " range"}, {5, 2, 1, 2, " sart"},  {1, 3, 2, 3, " depth"},
    };
    for (const Row& row : rows) {
        Edit->MoveCaretTo(row.column, row.line);
        EXPECT_EQ(Edit->CurrentMainLayer(), row.main) << row.line;
        EXPECT_EQ(Edit->CurrentSubLayer(), row.sub) << row.line;
        EXPECT_EQ(Edit->GetActFieldName(), QString::fromLatin1(row.field)) << row.line << ":" << row.column;
    }
    QPoint caret;
    Edit->GetCaretPos(caret);
    EXPECT_EQ(caret, QPoint(1, 3));
    EXPECT_EQ(Edit->GetLineCount(), 4);
    // Set back to null before TearDown, so that destroying the editor finds no object to deal
    // with.
    Edit->KolvexObject = nullptr;
}

TEST_F(SynLayerEditTest, BackspaceAndDeleteRemoveEmptyLines)
{
    // An empty line disappears with exactly one line break, whether Backspace is pressed below it
    // or Delete on it. The empty last line has nothing after it and stays.
    struct Row {
        const char* label;
        const char* text;
        int column, line;
        int selectToLine;   // -1: no selection
        int key;
        const char* expected;
    } rows[] = {
        {"Backspace below an empty line", "1\n\n2", 0, 2, -1, Qt::Key_Backspace, "1\n2"},
        {"Backspace below a full line joins", "1\n2", 0, 1, -1, Qt::Key_Backspace, "12"},
        {"Delete on an empty line", "1\n\n2", 0, 1, -1, Qt::Key_Delete, "1\n2"},
        {"Delete on the empty last line", "1\n", 0, 1, -1, Qt::Key_Delete, "1\n"},
        {"Delete over whole lines", "1\n2\n3\n4", 0, 1, 3, Qt::Key_Delete, "1\n4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Edit->setPlainText(QString::fromLatin1(row.text));
        Edit->MoveCaretTo(row.column, row.line);
        if (row.selectToLine >= 0) {
            QTextCursor cursor = Edit->textCursor();
            cursor.setPosition(Edit->document()->findBlockByNumber(row.selectToLine).position(), QTextCursor::KeepAnchor);
            // textCursor() returns a copy; the selection takes effect only when the cursor is set
            // back.
            Edit->setTextCursor(cursor);
        }
        QTest::keyClick(Edit, Qt::Key(row.key));
        EXPECT_EQ(Text(), QString::fromLatin1(row.expected));
    }
}

TEST_F(SynLayerEditTest, TheFontDialogOffersTwoFacesAndFiveSizes)
{
    TModalDialogDriver driver;
    // The function runs while Execute below is waiting in the modal dialog, so it must be
    // registered first and has to close the dialog itself.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TDLG_BaseEdit_LayerEditFont*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(record.Title, MessageText(1022));
        EXPECT_EQ(form->BFont->count(), 2);
        // Face, size and bold come from the display settings that SetUp has reset.
        EXPECT_EQ(form->BFont->currentText(), u"Courier New"_s);
        EXPECT_EQ(form->BSize->count(), 5);
        EXPECT_EQ(form->BSize->item(0)->text(), u"8"_s);
        EXPECT_EQ(form->BSize->currentItem()->text(), u"10"_s);
        EXPECT_TRUE(form->CBBold->isChecked());
        EXPECT_TRUE(form->BSize->isEnabled());
        form->BFont->setCurrentIndex(1);
        EXPECT_FALSE(form->BSize->isEnabled()) << "FixedSys has one size";
        form->CBBold->setChecked(false);
        form->ButtonOK->click();
    });
    // OK makes Execute return true and stores the choice in the shared settings. The editor takes
    // it over only with ApplyFont.
    EXPECT_TRUE(TDLG_BaseEdit_LayerEditFont::Execute(QPoint(10, 10)));
    EXPECT_EQ(LayerTextDisplay().FontName, u"FixedSys"_s);
    EXPECT_FALSE(LayerTextDisplay().FontBold);
    Edit->ApplyFont();
    EXPECT_EQ(Edit->font().family(), u"FixedSys"_s) << "the stored face stays";
    EXPECT_FALSE(Edit->font().bold());
    // Both faces are drawn with the face table's substitute.
    for (const QString& face : {u"FixedSys"_s, u"Courier New"_s}) {
        LayerTextDisplay().FontName = face;
        Edit->ApplyFont();
        // QFontInfo tells which family is really drawn, whereas family() returns the one asked
        // for. The font lists the stored face first and the substitute second, so the stored name
        // survives.
        EXPECT_EQ(QFontInfo(Edit->font()).family(), KolvexFontFamily(face)) << face.toStdString();
        EXPECT_EQ(Edit->font().families(), (QStringList{face, KolvexFontFamily(face)}));
    }
}

} // namespace
} // namespace SynLayerEdit_test

#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/util/FormatSettings.h"
#include "dictionaries/frames/DLG_SearchCode.h"
#include "tables/TK_TableDescription.h"
#include "core/legacy/KL3_SClasses.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/KolvexObject_fixture.h"

namespace SynLayerEdit_test {
namespace {

// The editor works on the tables of Object, and Layers is a plain pointer to a table that Object
// owns. TearDown therefore deletes the editor with its Host before it releases Object.
class SynLayerEditObjectTest : public BaseEditDialogsTest {
protected:
    void SetUp() override
    {
        BaseEditDialogsTest::SetUp();
        Object = NewTestObject();
        Layers = Object->TABLES_TableNeeded(u"LAYERS"_s);
        Host = new QWidget;
        Host->resize(600, 300);
        Edit = TSynLayerEdit::CreateKolvex(Host, true);
    }
    void TearDown() override
    {
        delete Host;
        Object.reset();
        BaseEditDialogsTest::TearDown();
    }
    TKOwned<TKClass_KolvexObject> Object;
    TKClass_Table* Layers = nullptr;
    QWidget* Host = nullptr;
    TSynLayerEdit* Edit = nullptr;
};

TEST_F(SynLayerEditObjectTest, WritingBackDropsTrailingEmptyLinesAndLoadingShowsTheLayers)
{
    ASSERT_NE(Layers, nullptr);
    const qint32 depth = Layers->GetTableStructure()->GetDepthToFldNr();
    ASSERT_GE(depth, 0);
    Edit->SetActSV(Object.get(), u"LAYERS"_s, 1);
    // An empty text counts as 0 lines here, although a Qt text document has at least one block.
    EXPECT_EQ(Edit->GetLineCount(), 0);
    // The text ends in three empty lines. They may be dropped because no layer follows them;
    // between layers an empty line is an error.
    Edit->setPlainText(u"1.5\n3.0\n\n\n"_s);
    Edit->GetActSV();
    ASSERT_EQ(Layers->GetRecordCount(), 2) << "trailing empty lines write no records";
    EXPECT_DOUBLE_EQ(Layers->GetRecord(1)->GetValue(depth).toDouble(), 3.0);
    Edit->SetActSV(Object.get(), u"LAYERS"_s, 2);
    EXPECT_EQ(Edit->GetLineCount(), 2);
    QPoint caret;
    Edit->GetCaretPos(caret);
    EXPECT_EQ(caret, QPoint(0, 1)) << "the caret at the start of the line asked for";
    EXPECT_FALSE(Edit->HasSyntaxMsg());
    Edit->MoveCaretTo(0, 1);
    QTextCursor cursor = Edit->textCursor();
    // The whole line is selected, however its depth was formatted on loading, so that inserting
    // "1" replaces it. The depth 1 then follows 1.5 and breaks the order.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(u"1"_s);
    // HasSyntaxMsg runs the check and also leaves its result behind: it fills ValidInfo and
    // ErrorMsg and moves the selection to the error, here the start of the second line.
    EXPECT_TRUE(Edit->HasSyntaxMsg());
    EXPECT_EQ(Edit->ValidInfo.ErrorNumber, 1845);
    EXPECT_EQ(Edit->ErrorMsg, u"Depth must be greater than in the previous layer!"_s);
    EXPECT_EQ(Edit->textCursor().blockNumber(), 1);
    EXPECT_EQ(Edit->textCursor().selectionStart(), Edit->textCursor().block().position());
}

// F2 in a loaded editor, as the user presses it: the code search of the caret field's
// dictionary opens with the field's codes and their translation; OK inserts the choice at the
// caret, Cancel and fields without dictionary change nothing.
TEST_F(SynLayerEditObjectTest, F2SearchesTheDictionaryOfTheFieldUnderTheCaret)
{
    SingleDictionaryRegistration registration(u"SOIL"_s, {u"S"_s, u"G"_s, u"U"_s});
    TKClass_TableStructure* layers2 = Object->TABLES_FindStructure(u"LAYERS2"_s);
    // The field is added to the structure before the table is requested and loaded, so that the
    // editor finds it among its fields.
    layers2->FieldDefs()->AddField(u"PETRO"_s, u"C"_s, 20, 0)->SetField_Dic(u"SOIL"_s);
    ASSERT_NE(Object->TABLES_TableNeeded(u"LAYERS2"_s), nullptr);
    Host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Host));
    QApplication::setActiveWindow(Host);
    Edit->SetActSV(Object.get(), u"LAYERS2"_s, 1);
    const qint32 petro = Edit->MainTabDef->FieldDefs()->FindFieldIndex(u"PETRO"_s);
    ASSERT_GT(petro, 0);
    // A field's index equals the number of slashes before it, so this prefix ends right inside
    // PETRO: index 2, for example, would give "1.5//".
    const QString prefix = u"1.5"_s + QString(petro, u'/');
    Edit->setFocus();
    // Typing through key events also shows that the caret field is followed in text that was never
    // loaded from records.
    QTest::keyClicks(Edit, prefix);
    ASSERT_EQ(Edit->GetActFieldName(), u" PETRO"_s);

    struct Row {
        const char* Label;
        QString Typed;      // after the prefix; the caret stays behind it
        QString Search;     // typed into the search dialog; empty: Cancel
        QString Codes;
        QString Line;       // the line afterwards
    } rows[] = {
        {"an empty field gets the code", {}, u"g"_s, {}, prefix + u"G"_s},
        {"the field's code and its text are handed over", u"S"_s, u"u"_s, u"S"_s, prefix + u"SU"_s},
        {"Cancel keeps the text", u"S"_s, {}, u"S"_s, prefix + u"S"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Label);
        Edit->setPlainText(prefix + row.Typed);
        Edit->MoveCaretTo(int(prefix.size() + row.Typed.size()), 0);
        TModalDialogDriver driver;
        // The function runs inside the key press below and ends before the next row, so it may
        // capture the row by reference.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* search = qobject_cast<TDlgSearchCode*>(dialog);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->TheDic, registration.Dictionary.get());
            EXPECT_EQ(search->TheCodes, row.Codes);
            // A translation is expected exactly when the field holds codes: none for the empty
            // field, some text for "S".
            EXPECT_EQ(search->TheTranslation.trimmed().isEmpty(), row.Codes.isEmpty()) << "the field's text translated";
            if (row.Search.isEmpty()) {
                search->ButtonCancel->click();
                return;
            }
            // The search text is in lower case and still finds the code, so "g" inserts "G".
            QTest::keyClicks(search->LBEdit, row.Search);
            search->ButtonOK->click();
        });
        QTest::keyClick(Edit, Qt::Key_F2);
        EXPECT_EQ(driver.Records().size(), 1);
        // The code goes in at the caret without any separator: "S" and the choice "U" become "SU".
        EXPECT_EQ(Edit->toPlainText(), row.Line);
        QPoint caret;
        Edit->GetCaretPos(caret);
        EXPECT_EQ(caret, QPoint(int(row.Line.size()), 0)) << "behind the insertion";
    }

    // The depth field has no dictionary; a read-only editor searches nothing.
    TModalDialogDriver none(300);
    // Column 1 lies within "1.5", in the depth field.
    Edit->MoveCaretTo(1, 0);
    QTest::keyClick(Edit, Qt::Key_F2);
    Edit->SetEditMode(false);
    Edit->MoveCaretTo(int(prefix.size()), 0);
    QTest::keyClick(Edit, Qt::Key_F2);
    EXPECT_TRUE(none.Records().isEmpty());
}

// Installing format settings with another decimal separator reloads the loaded text with it
// and keeps the caret; the same separator or an editor without object changes nothing.
TEST_F(SynLayerEditObjectTest, ANewDecimalSeparatorReloadsTheText)
{
    // The format settings are global, so the previous ones are kept and installed again at the
    // end.
    const TFormatSettings previous = FormatSettings();
    TFormatSettings point = previous;
    point.DecimalSeparator = u'.';
    // A fixed point separator first makes the start independent of the computer's own settings.
    InstallFormatSettings(point);
    TSynLayerEdit* unloaded = TSynLayerEdit::CreateKolvex(Host, true);
    unloaded->setPlainText(u"1.5"_s);
    Edit->SetActSV(Object.get(), u"LAYERS"_s, 1);
    Edit->setPlainText(u"1.5\n3.25"_s);
    Edit->MoveCaretTo(2, 1);
    TFormatSettings comma = point;
    comma.DecimalSeparator = u',';
    // The order inside matters: the text is read with the separator it was loaded with, and only
    // then shown with the new one. Read with the comma alone, "1.5" might not give the same depth.
    InstallFormatSettings(comma);
    EXPECT_EQ(Edit->toPlainText(), u"1,5000\n3,2500"_s) << "written back and reloaded with the depth decimals";
    EXPECT_EQ(Edit->LoadedDecimalSeparator, u',');
    QPoint caret;
    Edit->GetCaretPos(caret);
    // The caret keeps its column and line, although its line has grown from "3.25" to "3,2500".
    EXPECT_EQ(caret, QPoint(2, 1));
    EXPECT_EQ(unloaded->toPlainText(), u"1.5"_s);
    // The short form shows whether a reload took place, because a reload would turn "2,5" into
    // "2,5000".
    Edit->setPlainText(u"2,5"_s);
    InstallFormatSettings(comma);
    EXPECT_EQ(Edit->toPlainText(), u"2,5"_s) << "the same separator: no reload";
    delete unloaded;
    InstallFormatSettings(previous);
}

} // namespace
} // namespace SynLayerEdit_test
