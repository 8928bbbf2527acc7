/*
 * Drives the mask notebook from its plain geometry and name functions up to notebooks bound to
 * table records. The function tests need no widgets; the others build a mask in memory, show the
 * notebook in a host window, send it keys and clicks and then compare both the controls and the
 * record behind them. The fixtures build on one another: the first installs recording dictionaries
 * and dialogs and one table record, and two others derive from it to add a test object or a
 * customer object. The notebook lives inside the host window, so a fixture deletes that window
 * before it lets go of the data shown. A message box is modal, so its answer is queued with the
 * driver before the action that raises it.
 */
#include "layers/editor/TITNOTE.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "documents/ADCDocumentOpener.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_TableDescription.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/coordinates/GaussKrueger.h"
#include "ui/forms/UiContext.h"
#include "ui/grid/KolvexCxGridServices.h"
#include "ui/grid/KolvexCxNumericEdit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TITNOTE_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Geometry without widgets

TEST(TitNoteGeometry, MaskSizeAddsOneUnitOfHeightOnlyWithAMask)
{
    // Without a mask the size falls back to 506 by 282 and no unit is added. The extra unit is
    // added before scaling: 100 by 51 at 1.5 gives 52 x 1.5 = 78.
    struct Row {
        bool hasMask;
        int width, height;
        double factor;
        QSize expected;
    } rows[] = {
        {true, 506, 282, 1.0, {506, 283}},
        {true, 506, 282, 1.25, {632, 354}},   // 632.5 to the even 632; 283 x 1.25 = 353.75
        {false, 0, 0, 1.0, {506, 282}},
        {false, 0, 0, 1.25, {632, 352}},      // 352.5 to the even 352
        {true, 100, 51, 1.5, {150, 78}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TitNoteGeometry::MaskSize(row.hasMask, row.width, row.height, row.factor), row.expected)
            << row.width << "x" << row.height << " at " << row.factor;
}

// Labels and radios start 2 units right of the item and are 3 narrower, so an item at 10 with
// width 101 gives 12 and 98. Their height comes from the text lines and they are centred in the
// item: 20 + (41 - 15) / 2 = 33.
TEST(TitNoteGeometry, ItemRectanglesByKindFactorAndDimension)
{
    using namespace TitNoteGeometry;
    // A fixed line height keeps the expected rectangles independent of the font of the machine.
    const int h = 15;
    const QRect item(10, 20, 101, 41);
    // Each of the four numbers is scaled and rounded by itself. The label 12, 33, 98, 15 becomes
    // 15, 41, 122 and 19 at 1.25, from 15, 41.25, 122.5 and 18.75. A text with two backslashes
    // stays at two lines, 30 high. The frame of a missing field starts one unit above the item and
    // is 2 higher.
    struct Row {
        const char* label;
        QRect actual;
        QRect expected;
    } rows[] = {
        {"label, no backslash", LabelRect(item, u"Depth"_s, h, 1.0, false), QRect(12, 20 + (41 - 15) / 2, 98, 15)},
        {"label, one backslash", LabelRect(item, u"Depth\\to"_s, h, 1.0, false), QRect(12, 20 + (41 - 30) / 2, 98, 30)},
        {"label, two backslashes", LabelRect(item, u"a\\b\\c"_s, h, 1.0, false), QRect(12, 25, 98, 30)},
        {"label, taller than the item", LabelRect(QRect(0, 10, 50, 11), u"a\\b"_s, h, 1.0, false),
         QRect(2, 10 + (11 - 30) / 2, 47, 30)},   // -19 div 2 = -9 toward zero
        {"label at 1.25", LabelRect(item, u"Depth"_s, h, 1.25, false), QRect(15, 41, 122, 19)},
        {"label enlarged", LabelRect(item, u"Depth"_s, h, 1.0, true), QRect(12, 31, 98, 19)},
        {"radio", RadioRect(item, h, 1.0), QRect(12, 33, 98, 15)},
        {"radio at 1.25", RadioRect(item, h, 1.25), QRect(15, 41, 122, 19)},
        {"button", ButtonRect(item, h, 1.0), QRect(10, 32, 101, 21)},
        {"bevel", BevelRect(item, 1.0), item},
        {"bevel at 1.25", BevelRect(item, 1.25), QRect(12, 25, 126, 51)},
        {"missing field", MissingFieldRect(item, 1.0), QRect(10, 19, 101, 43)},
        {"missing field at 1.25", MissingFieldRect(item, 1.25), QRect(12, 24, 126, 54)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.label;
}

TEST(TitNoteGeometry, LabelTextAndNames)
{
    using namespace TitNoteGeometry;
    EXPECT_EQ(LabelText(u"Depth\\in m\\x"_s), u"Depth\nin m\\x"_s) << "only the first backslash breaks";
    EXPECT_EQ(LabelText(u"plain"_s), u"plain"_s);
    // The name holds the page and the item number. A placeholder adds its text without the first
    // and last character, other labels add an S.
    EXPECT_EQ(LabelName(0, 3, u"[LOCNAME]"_s, true), u"L03_LOCNAME"_s);
    EXPECT_EQ(LabelName(2, 11, u"Depth"_s, false), u"L211S"_s);
    // A single character leaves nothing between the brackets, so the name ends after the
    // underscore instead of failing.
    EXPECT_EQ(LabelName(1, 1, u"X"_s, true), u"L11_"_s);
}

TEST(TitNoteGeometry, MaskPositionCentresANarrowerMask)
{
    // Across, the spare 301 is halved to 150. Down, the mask stands at 20 and not at the centred
    // 50.
    EXPECT_EQ(TitNoteGeometry::MaskPosition(QSize(500, 300), 801, 400), QPoint(150, 20));
    EXPECT_EQ(TitNoteGeometry::MaskPosition(QSize(500, 300), 500, 300), QPoint(0, 0));
    // A mask larger than its parent starts at 0, never at a negative position that would cut off
    // its left or top edge.
    EXPECT_EQ(TitNoteGeometry::MaskPosition(QSize(500, 300), 400, 200), QPoint(0, 0));
}

TEST(TitNoteGeometry, RequiredCheckGuardRestoresTheSwitchOnEveryPath)
{
    KolvexInteraction().SetSuppressRequiredCheck(false);
    try {
        // Lives in the try block, so it is destroyed while the exception unwinds and the switch is
        // already back when the handler ends.
        const TKSuppressRequiredCheckGuard guard;
        EXPECT_TRUE(KolvexInteraction().SuppressRequiredCheck());
        throw std::runtime_error("check failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(KolvexInteraction().SuppressRequiredCheck());
    // Starting from "on" shows that the guard puts back the value it found and does not simply
    // switch off.
    KolvexInteraction().SetSuppressRequiredCheck(true);
    {
        const TKSuppressRequiredCheckGuard nested;
    }
    EXPECT_TRUE(KolvexInteraction().SuppressRequiredCheck()) << "a switch already on stays on";
    // The switch is shared by the whole program, so the test leaves it off for those that follow.
    KolvexInteraction().SetSuppressRequiredCheck(false);
}

// ---------------------------------------------------------------------------------------------
// The notebook, driven as a user would

// "SOIL" (G Gravel, S Sand) and the SEP3 dictionary "SEPX"; records queries and restrictions.
class TNoteDictionaries final : public IKolvexDictionary,
                                public IKolvexDictionaryRegistration,
                                public IKolvexDictionaryEditQuery,
                                public IKolvexGridDictionaries {
public:
    // Codes come back as they are, so a test can compare the text of a control with the stored
    // value directly.
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    QStringList GetDefaultLongs() override { return {u"Gravel"_s, u"Sand"_s}; }
    // The same object answers for both names, in any case of letters; any other name gives null,
    // which stands for an unknown dictionary.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor.compare(u"SOIL"_s, Qt::CaseInsensitive) == 0
                    || descriptor.compare(u"SEPX"_s, Qt::CaseInsensitive) == 0
                 ? this
                 : nullptr;
    }
    bool IsSEP3Dictionary(const QString& descriptor) override
    {
        return descriptor.compare(u"SEPX"_s, Qt::CaseInsensitive) == 0;
    }
    // Writes the question down before it answers, so a refused query is recorded too. On an answer
    // the text is replaced and the caret stands behind it with nothing selected.
    bool EDIT_QueryDict(const QString& descriptor, TKolvexDictEditQuery& query) override
    {
        Queries.append(descriptor + u':' + query.EditText + u':' + QString::number(query.InpFldType));
        // An empty answer plays a user who cancels: the query stays as it came.
        if (QueryAnswer.isEmpty())
            return false;
        query.EditText = QueryAnswer;
        query.EditSelStart = qint32(QueryAnswer.size());
        query.EditSelLength = 0;
        return true;
    }
    // Code types of "SOIL": A is of type 1, B of type 2, C of type 9.
    QList<qint32> GetCodeTypes(const QString& code) override
    {
        if (code == u"A"_s)
            return {1};
        if (code == u"B"_s)
            return {2};
        if (code == u"C"_s)
            return {9};
        // Any other code has no type, and neither has an empty field.
        return {};
    }
    bool IsSEP3(const QString& dictionary) override { return IsSEP3Dictionary(dictionary); }
    QStringList GetDefaultLongs(const QString&, const QString& className) override
    {
        // The restricted list is the same as the full one; what a test can see of the restriction
        // is the name noted here.
        Restrictions.append(className);
        return {u"Gravel"_s, u"Sand"_s};
    }

    // Entries have the form descriptor:text:input type, so a query on an empty SOIL field begins
    // with "SOIL::".
    QStringList Queries;
    QString QueryAnswer;
    QStringList Restrictions;
};

// Takes the place of the SEP3 dialogs and writes the calls down, so that a key that would open one
// does not stop the test in a modal window.
class TRecordingSep3Dialogs final : public IKolvexSep3Dialogs {
public:
    void ShowSep3InputTreeDialog(const TTK_ValidInfo& validInfo, const QString& fieldLongName) override
    {
        Calls.append(u"input:"_s + validInfo.LayerFieldData + u':' + fieldLongName);
    }
    void ShowSep3TextTreeDialog(const QString& dictionary, const QString& codedText) override
    {
        Calls.append(u"text:"_s + dictionary + u':' + codedText);
    }
    QStringList Calls;
};

// Members from Enabled on have defaults, so most fields need a name, a kind and bounds. The texts
// are plain pointers, which must stay valid until addEdit has copied them into strings.
struct TEditSpec {
    const char* Field;
    TVAL_VType Kind;
    QRect Bounds;
    bool Enabled = true;
    bool Required = false;
    TVAL_InpFldType InputType = TV_NoDict;
    const char* ShortHelp = "";
    const char* LongHelp = "";
};

TKClass_MaskItem_Edit* addEdit(TKClass_MaskPage* page, const TEditSpec& spec)
{
    // AddItem returns the general item type; the cast holds because the class passed to it is the
    // one cast to.
    auto* edit = static_cast<TKClass_MaskItem_Edit*>(page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
    edit->SetBounds(qint16(spec.Bounds.x()), qint16(spec.Bounds.y()), qint16(spec.Bounds.width()),
                    qint16(spec.Bounds.height()));
    edit->SetFieldName(QString::fromLatin1(spec.Field));
    edit->SetValidationType(spec.Kind);
    edit->SetEnabled(spec.Enabled);
    edit->SetRequired(spec.Required);
    edit->SetShortHelp(QString::fromLatin1(spec.ShortHelp));
    edit->SetLongHelp(QString::fromLatin1(spec.LongHelp));
    // Set for every kind; fields without a dictionary get the default TV_NoDict.
    edit->EditValidDictionary()->SetDictionaryInputType(spec.InputType);
    // Real fields take 4 digits before the separator and 2 behind it, so 9999.99 is the largest
    // value that fits.
    if (spec.Kind == VRealV) {
        edit->EditValidFloat()->SetMaxPreDecimals(4);
        edit->EditValidFloat()->SetMaxDecimals(2);
    }
    return edit;
}

template <class T>
T* addItem(TKClass_MaskPage* page, int left, int top, int width, int height)
{
    // The class asked for and the type cast to are both T, so the cast cannot name another type
    // than the one created.
    auto* item = static_cast<T*>(page->GetMaskItems()->AddItem(ClassOf<T>()));
    item->SetBounds(qint16(left), qint16(top), qint16(width), qint16(height));
    return item;
}

// The standard mask of 506 by 282 units:
//   page 0 "Data": 0 label "Site\name\x", 1 placeholder "[PLACE]", 2 NAME (required, helps),
//     3 WHEN date, 4 DEPTH real, 5 SOIL dictionary, 6 KIND combo, 7 NOSUCH (missing), 8 bevel,
//     9 radio 1, 10 button 1
//   page 1 "Layer": 0 LAYER (SEP3), 1 MULTI (multi-code), 2 NAME again (required: the last item
//     bound to a field decides), 3 HIDDEN (not editable)
TKolvexSharedMask makeMask()
{
    TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    mask->SetDescriptor(u"ATTRMASK"_s);
    mask->SetWidth(506);
    mask->SetHeight(282);
    TKClass_MaskPage* data = mask->GetMaskPages()->AddPage();
    data->SetName(u"Data"_s);
    auto* label = addItem<TKClass_MaskItem_Label>(data, 8, 8, 100, 40);
    label->SetText(u"Site\\name\\x"_s);
    auto* placeholder = addItem<TKClass_MaskItem_Label>(data, 8, 50, 100, 20);
    placeholder->SetText(u"[PLACE]"_s);
    // The flag makes this a placeholder: it is named after its text and starts empty, where the
    // label above shows its text.
    placeholder->SetIsMacro(true);
    addEdit(data, {"NAME", VNoV, {120, 8, 150, 21}, true, true, TV_NoDict, "Name of the site", "The name as on the map"});
    addEdit(data, {"WHEN", VPxPV, {120, 34, 100, 21}});
    addEdit(data, {"DEPTH", VRealV, {120, 60, 80, 21}});
    addEdit(data, {"SOIL", VDictV, {120, 86, 120, 21}, true, false, TVQK_Single});
    addEdit(data, {"KIND", VDictComboV, {120, 112, 120, 21}, true, false, TVQK_Single});
    // The table of the fixture has no such field, which is what calls up the frame in place of a
    // control.
    addEdit(data, {"NOSUCH", VNoV, {120, 138, 100, 21}});
    addItem<TKClass_MaskItem_Bevel>(data, 4, 4, 490, 260);
    auto* radio = addItem<TKClass_MaskItem_Radio>(data, 300, 8, 80, 21);
    radio->SetText(u"One"_s);
    radio->SetRadioID(1);
    auto* button = addItem<TKClass_MaskItem_Button>(data, 300, 40, 80, 21);
    button->SetText(u"Go"_s);
    button->SetButtonID(1);
    TKClass_MaskPage* layer = mask->GetMaskPages()->AddPage();
    layer->SetName(u"Layer"_s);
    addEdit(layer, {"LAYER", VDictV, {8, 8, 300, 21}, true, false, TVQK_Single});
    addEdit(layer, {"MULTI", VDictV, {8, 34, 300, 21}, true, false, TVQK_Multi});
    addEdit(layer, {"NAME", VNoV, {8, 60, 150, 21}, true, true});
    // The single field with editing switched off; tests use it to show that it is disabled and
    // left out of the checks.
    addEdit(layer, {"HIDDEN", VNoV, {8, 86, 150, 21}, false});
    return mask;
}

class TitNoteTest : public BaseEditFixture {
protected:
    void SetUp() override
    {
        BaseEditFixture::SetUp();
        // The registration and the SEP3 dialogs found here are kept and put back in TearDown; the
        // edit query and the grid dictionaries are reset to null there.
        FPreviousRegistration = InstallKolvexDictionaryRegistration(&Dictionaries);
        InstallKolvexDictionaryEditQuery(&Dictionaries);
        InstallKolvexGridDictionaries(&Dictionaries);
        FPreviousSep3 = InstallKolvexSep3Dialogs(&Sep3);
        KolvexInteraction().SetSuppressRequiredCheck(false);

        Table = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_TableStructure* structure = Table->GetTableStructure();
        structure->Description()->SetTab_Desc(u"ATTR"_s);
        structure->Description()->SetTab_Type(2);
        TKClass_FieldDefs* defs = Table->GetFieldDefs();
        auto add = [defs](const char* name, const char* type, int length, int decimals, const char* dictionary) {
            // Order numbers start at 1, and the long name is the lower-case name followed by "
            // long". The message titles rely on it: NAME gives "name long".
            TKClass_FieldDef* def = defs->AddField(QString::fromLatin1(name), QString::fromLatin1(type), quint8(length),
                                                   quint8(decimals), quint16(defs->Count() + 1), 0,
                                                   QString::fromLatin1(name).toLower() + u" long"_s);
            def->SetField_Dic(QString::fromLatin1(dictionary));
        };
        // The order of these calls fixes the field numbers the tests use: NAME 0, WHEN 1, DEPTH 2,
        // SOIL 3, KIND 4, LAYER 5, MULTI 6, HIDDEN 7. A new field belongs at the end.
        add("NAME", "C", 20, 0, "");
        add("WHEN", "D", 10, 0, "");
        add("DEPTH", "N", 8, 2, "");
        add("SOIL", "C", 20, 0, "SOIL");
        add("KIND", "C", 20, 0, "SOIL");
        add("LAYER", "C", 60, 0, "SEPX");
        add("MULTI", "C", 60, 0, "SOIL");
        add("HIDDEN", "C", 5, 0, "");
        Record = Table->AppendRecord();
        Record->SetValue(0, u"Well 1"_s);
        Record->SetValue(2, u"1.5"_s);
        // Marks the record as unchanged after it was filled, so that a later trst_update shows a
        // change made through the notebook.
        Record->SetRecordState(trst_read);
    }
    void TearDown() override
    {
        delete Host;
        Host = nullptr;
        // Lets the work that the window left in the event queue finish while the table is still
        // there.
        ProcessEvents();
        Table.reset();
        InstallKolvexSep3Dialogs(FPreviousSep3);
        InstallKolvexGridDictionaries(nullptr);
        InstallKolvexDictionaryEditQuery(nullptr);
        // The dictionaries are members of the fixture, so no global pointer may still lead to them
        // after the test.
        InstallKolvexDictionaryRegistration(FPreviousRegistration);
        KolvexInteraction().SetSuppressRequiredCheck(false);
        BaseEditFixture::TearDown();
    }

    // A shown window with a panel that holds the notebook of kind 6 over the record.
    TTitelNote* ShowNote(bool allowEdit = true, TKolvexSharedMask mask = makeMask())
    {
        // Meant for one call per test, because Host is simply set here and TearDown deletes the
        // window it then names.
        Host = new QWidget;
        Host->resize(700, 400);
        auto* panel = new QWidget(Host);
        // The size matters: a mask 506 wide in a panel of 700 stands at (700 - 506) / 2 = 97.
        panel->setGeometry(0, 0, 700, 400);
        Host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Host));
        Host->activateWindow();
        QApplication::setActiveWindow(Host);
        // The mask is handed over by move; the record stays owned by the table.
        TTitelNote* note = TTitelNote::CreateKolvexPanelDS(panel, Table->GetTableStructure(), Record, u"ATTR"_s,
                                                           std::move(mask), allowEdit, true);
        ProcessEvents();
        return note;
    }
    // The widget with the focus in the test window; the window is made active again first (a
    // closed message box leaves no active window behind offscreen).
    QWidget* Focused() const
    {
        // Null without a window, which Press and Type report as a failure.
        if (!Host)
            return nullptr;
        QApplication::setActiveWindow(Host);
        return Host->focusWidget();
    }
    // Sends the key to the focused widget, as the keyboard does.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget* focus = Focused();
        // A failed assertion ends this helper alone; the test that called it goes on.
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }
    void Type(const QString& text) const
    {
        QWidget* focus = Focused();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, text);
    }
    // Null for a control that is not a line edit, such as the combo.
    static QLineEdit* Line(QWidget* control) { return qobject_cast<QLineEdit*>(control); }

    TNoteDictionaries Dictionaries;
    TRecordingSep3Dialogs Sep3;
    TKOwned<TKClass_Table> Table;
    // Belongs to Table and is valid until the table is released.
    TKClass_Record* Record = nullptr;
    QWidget* Host = nullptr;

private:
    IKolvexDictionaryRegistration* FPreviousRegistration = nullptr;
    IKolvexSep3Dialogs* FPreviousSep3 = nullptr;
};

// Controls are addressed by page and item number, so the expectations follow the order in which
// makeMask adds the items.
TEST_F(TitNoteTest, PagesHoldControlsByKindLabelsAndTheFrameOfAMissingField)
{
    TTitelNote* note = ShowNote();
    ASSERT_EQ(note->count(), 2);
    EXPECT_EQ(note->objectName(), u"KolvexBase_Maske"_s);
    EXPECT_EQ(note->tabText(0), u"Data"_s);
    // The 282 of the mask plus the one unit of height.
    EXPECT_EQ(note->size(), QSize(506, 283));
    EXPECT_EQ(note->pos(), QPoint(97, 20));
    EXPECT_NE(qobject_cast<TKolvexEdit*>(note->ControlOf(0, 2)), nullptr);
    EXPECT_NE(qobject_cast<TKolvexMaskDateEdit*>(note->ControlOf(0, 3)), nullptr) << "a date field gets a date edit";
    EXPECT_NE(qobject_cast<TKolvexCxNumericEdit*>(note->ControlOf(0, 4)), nullptr);
    EXPECT_NE(qobject_cast<TKolvexDictEdit*>(note->ControlOf(0, 5)), nullptr);
    EXPECT_NE(qobject_cast<TKolvexCBDropDown*>(note->ControlOf(0, 6)), nullptr);
    EXPECT_EQ(note->ControlOf(0, 7), nullptr) << "no control for a field the structure lacks";
    // The name again holds the page and the item number, 0 and 7.
    EXPECT_NE(note->findChild<TKolvexBevel*>(u"Missing07"_s), nullptr);
    EXPECT_EQ(note->ControlOf(0, 2)->geometry(), QRect(120, 8, 150, 21));

    auto* label = note->findChild<TKolvexLabel*>(u"L00S"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"Site\nname\\x"_s);
    // Taken from the font in use, so the position holds on any machine. The label has two lines,
    // is centred in the 40 units of its item and is inset as in the geometry tests: 8 + 2 and 100
    // - 3.
    const int h = QFontMetrics(note->font()).height() + 2;
    EXPECT_EQ(label->geometry(), QRect(10, 8 + (40 - 2 * h) / 2, 97, 2 * h));
    auto* placeholder = note->findChild<TKolvexLabel*>(u"L01_PLACE"_s);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->text().isEmpty());
    EXPECT_NE(note->findChild<QRadioButton*>(u"R1"_s), nullptr);
    EXPECT_NE(note->findChild<QPushButton*>(u"B1"_s), nullptr);

    // The record is shown, and the combo lists the dictionary's long texts after an empty entry.
    EXPECT_EQ(Line(note->ControlOf(0, 2))->text(), u"Well 1"_s);
    auto* combo = qobject_cast<QComboBox*>(note->ControlOf(0, 6));
    // The empty entry, "Gravel" and "Sand". Without the empty one a value could not be taken back.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QString());
    EXPECT_EQ(combo->itemText(2), u"Sand"_s);
    EXPECT_FALSE(note->ControlOf(1, 3)->isEnabled()) << "an item that is not editable";
    EXPECT_EQ(Focused(), note->ControlOf(0, 2)) << "focus on the first field";
}

// A label gets the width of its text: a text wider than its item widens the label, and the
// items right of it move on by as much, all of that column alike; what lies left of the label's
// end stays, and the notebook grows by the move.
TEST_F(TitNoteTest, ALabelTakesTheWidthOfItsTextAndTheItemsRightOfItMoveOn)
{
    // The standard mask has short labels, so this test brings its own: two rows of label and
    // field, and a button that starts left of the fields.
    TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    mask->SetWidth(506);
    mask->SetHeight(282);
    TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
    page->SetName(u"Groundwater"_s);
    const QString longText = u"Standing water level after drilling, measured from the top of the casing [m]"_s;
    addItem<TKClass_MaskItem_Label>(page, 10, 12, 200, 20)->SetText(longText);
    addEdit(page, {"NAME", VNoV, {210, 10, 100, 20}});
    addItem<TKClass_MaskItem_Label>(page, 10, 37, 200, 20)->SetText(u"Depth"_s);
    addEdit(page, {"DEPTH", VRealV, {210, 35, 80, 20}});
    auto* button = addItem<TKClass_MaskItem_Button>(page, 10, 62, 80, 21);
    button->SetText(u"Go"_s);
    button->SetButtonID(1);
    TTitelNote* note = ShowNote(true, std::move(mask));
    auto* label = note->findChild<TKolvexLabel*>(u"L00S"_s);
    auto* depthLabel = note->findChild<TKolvexLabel*>(u"L02S"_s);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(depthLabel, nullptr);
    const int textWidth = label->fontMetrics().horizontalAdvance(longText);
    // The item leaves 200 - 3 = 197 for the text. With a font so narrow that the text fits,
    // nothing would move and the checks below would prove nothing.
    ASSERT_GT(textWidth, 197) << "the text is wider than its item";
    EXPECT_GE(label->width(), textWidth);
    // The short label keeps the width of its item although the one above it grew.
    EXPECT_EQ(depthLabel->geometry(), QRect(12, depthLabel->y(), 197, depthLabel->height())) << "a text that fits";
    QWidget* name = note->ControlOf(0, 1);
    QWidget* depth = note->ControlOf(0, 3);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(depth, nullptr);
    // QRect::right is the last pixel inside the rectangle, so the field may start one further on.
    EXPECT_GE(name->x(), label->geometry().right() + 1) << "the field does not cover the label";
    EXPECT_EQ(depth->x(), name->x()) << "the column stays in line";
    EXPECT_EQ(name->width(), 100);
    EXPECT_EQ(note->findChild<QPushButton*>(u"B1"_s)->geometry().left(), 10) << "left of the label's end";
    // The field was at 210, so its new position less 210 is the move, and the notebook must be
    // wider by the same amount.
    EXPECT_EQ(note->width(), 506 + name->x() - 210);
}

TEST_F(TitNoteTest, AtATwentyPercentLargerDisplayTheMaskScales)
{
    // Set before the notebook is made, as the controls are placed with this factor.
    UiContext::Get().SetDPIFactor(1.25);
    TTitelNote* note = ShowNote();
    EXPECT_EQ(note->size(), QSize(632, 354));
    // Every number is scaled by itself with halves to the even one: 150 x 1.25 = 187.5 gives 188,
    // and 21 x 1.25 = 26.25 gives 26.
    EXPECT_EQ(note->ControlOf(0, 2)->geometry(), QRect(150, 10, 188, 26));
    // The factor is shared by all tests and must not stay enlarged.
    UiContext::Get().SetDPIFactor(1.0);
}

TEST_F(TitNoteTest, TypingStoresAtOnceAndShowsTheValueOnEveryPageBoundToTheField)
{
    TTitelNote* note = ShowNote();
    QStringList adHoc;
    // Notes the value of the record at the time of the event, which shows that the event comes
    // after the value is stored. Several keys can each raise one, hence the look at the last entry
    // below.
    note->OnAdHocChangeEvent = [&](QObject*, TKClass_Record* record) { adHoc.append(record->GetValue(0)); };
    // Selected, so that the first key replaces "Well 1" and does not add to it.
    Line(note->ControlOf(0, 2))->selectAll();
    Type(u"North"_s);
    EXPECT_EQ(Record->GetValue(0), u"North"_s);
    EXPECT_EQ(Record->RecordState(), trst_update);
    EXPECT_EQ(adHoc.last(), u"North"_s);
    EXPECT_EQ(Line(note->ControlOf(1, 2))->text(), u"North"_s) << "the same field on the other page";
    EXPECT_TRUE(note->State_EditModified());
    // Cancelling drops an edit that is still open; it does not take back what was stored with each
    // key.
    note->CancelDataEdit();
    EXPECT_EQ(Line(note->ControlOf(0, 2))->text(), u"North"_s) << "the typed value is already stored";
}

TEST_F(TitNoteTest, PageKeysWrapAndCtrlLeavesThemAlone)
{
    TTitelNote* note = ShowNote();
    Press(Qt::Key_PageUp);
    EXPECT_EQ(note->currentIndex(), 1) << "up from the first page selects the last";
    // The focus moves with the page, here to LAYER as the first field of page 1.
    EXPECT_EQ(Focused(), note->ControlOf(1, 0));
    Press(Qt::Key_PageDown);
    EXPECT_EQ(note->currentIndex(), 0) << "down from the last page selects the first";
    EXPECT_EQ(Focused(), note->ControlOf(0, 2));
    // KeyDown takes the key by reference, so it needs a variable, and the unchanged value shows
    // that the notebook did not use the key.
    int key = Qt::Key_PageDown;
    note->KeyDown(key, Qt::ControlModifier);
    EXPECT_EQ(key, int(Qt::Key_PageDown)) << "with Ctrl the key passes";
    EXPECT_EQ(note->currentIndex(), 0);
}

TEST_F(TitNoteTest, TabCyclesWithinThePage)
{
    TTitelNote* note = ShowNote();
    QStringList order;
    // Five fields and six steps, so the last entry must be the first field again. The missing
    // field, the bevel, the radio and the button are no stops.
    for (int i = 0; i < 6; ++i) {
        order.append(Focused()->objectName());
        Press(Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{u"E02_NAME"_s, u"E03_WHEN"_s, u"E04_DEPTH"_s, u"E05_SOIL"_s, u"E06_KIND"_s,
                                  u"E02_NAME"_s}));
    // The sixth Tab of the loop went on to WHEN, so one step back reaches NAME and the next one
    // wraps to KIND.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), note->ControlOf(0, 2));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), note->ControlOf(0, 6)) << "Shift+Tab from the first goes to the last";
    EXPECT_EQ(note->currentIndex(), 0);
}

TEST_F(TitNoteTest, EnterValidatesAndMovesOnOrKeepsTheFieldWithTheError)
{
    TTitelNote* note = ShowNote();
    TModalDialogDriver driver;
    Line(note->ControlOf(0, 2))->selectAll();
    Press(Qt::Key_Backspace);
    // Deleting stores at once like typing, so the record is already empty when Enter checks the
    // field.
    ASSERT_TRUE(Record->GetValue(0).isEmpty());
    driver.ExpectClick(u"OK"_s);
    Press(Qt::Key_Return);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1635));
    EXPECT_EQ(Focused(), note->ControlOf(0, 2)) << "the required field keeps the focus";
    // These keys reach NAME only because the failed check left the focus there.
    Type(u"Site"_s);
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), note->ControlOf(0, 3));
    // The corrected field passes without a second message.
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(TitNoteTest, LeavingAPageWithAnEmptyRequiredFieldIsAllowedButCheckSyntaxReportsIt)
{
    TTitelNote* note = ShowNote();
    TModalDialogDriver driver;
    Line(note->ControlOf(0, 2))->selectAll();
    Press(Qt::Key_Backspace);
    // Changing the page checks it with the required check switched off. A wrong value could still
    // be reported, but an empty field does not hold the user on the page.
    Press(Qt::Key_PageDown);
    EXPECT_EQ(note->currentIndex(), 1);
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_FALSE(KolvexInteraction().SuppressRequiredCheck()) << "the page check restores the switch";
    driver.ExpectClick(u"OK"_s);
    EXPECT_FALSE(note->CheckSyntax(false));
    ASSERT_EQ(driver.Records().size(), 1);
    // NAME stands on both pages and is required on both. Page 1 is active, so the failure names
    // page 1 and the focus goes to item 2 there, not to page 0.
    EXPECT_EQ(note->ValidInfo.MaskPageIdx, 1) << "the active page is checked first, its NAME is empty too";
    EXPECT_EQ(Focused(), note->ControlOf(1, 2));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(TitNoteTest, CheckSyntaxOutsideEditModeSaysNothing)
{
    // Opened for viewing, where the same empty required field that fails in edit mode must pass.
    TTitelNote* note = ShowNote(false);
    TModalDialogDriver driver;
    // Written past the notebook, straight into the record, as the disabled control would take no
    // typing.
    Record->SetValue(0, QString());
    EXPECT_TRUE(note->CheckSyntax(true));
    EXPECT_FALSE(note->HasSyntaxMsg(becsd_unknown));
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_FALSE(note->ControlOf(0, 2)->isEnabled());

    // In edit mode F3 reports a clean record.
    note->SetEditMode(true, true);
    // The required field is filled and shown again before F3, so the check has nothing to report
    // but the good result.
    Record->SetValue(0, u"x"_s);
    note->ShowActSV(true);
    driver.ExpectClick(u"OK"_s);
    Press(Qt::Key_F3);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, MessageText(1642));
    // The good result carries the same title as an error, so the text has to be compared too.
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1635));
}

TEST_F(TitNoteTest, AFieldThatIsNotEditableDoesNotBlockTheCheck)
{
    // Field 7 is HIDDEN with a length of 5, and the text has 21 characters. It would fail the
    // length check if the item could be edited.
    Record->SetValue(7, u"far too long for five"_s);
    TTitelNote* note = ShowNote();
    TModalDialogDriver driver;
    EXPECT_FALSE(note->HasSyntaxMsg(becsd_unknown));
    EXPECT_TRUE(driver.Records().isEmpty());
}

// After a message a timer runs for a short while and holds back further ones. Without it, the
// focus moved by the closing box could raise the same message again.
TEST_F(TitNoteTest, TwoFailuresWithinTheGuardShowOneMessage)
{
    TTitelNote* note = ShowNote();
    TModalDialogDriver driver;
    Line(note->ControlOf(0, 2))->selectAll();
    Press(Qt::Key_Backspace);
    driver.ExpectClick(u"OK"_s);
    Press(Qt::Key_Return);
    ASSERT_EQ(driver.Records().size(), 1);
    // The timer exists as long as the guard runs; the null further down marks its end.
    ASSERT_NE(note->FSyntaxMessageTimer, nullptr);
    // Leaving the field by the mouse while the guard runs: the field takes the focus back silently.
    Focused();
    note->ControlOf(0, 3)->setFocus(Qt::MouseFocusReason);
    ProcessEvents();
    EXPECT_EQ(Focused(), note->ControlOf(0, 2));
    // The second failure is real, as the focus came back, but the count stays at one.
    EXPECT_EQ(driver.Records().size(), 1);
    // Longer than the 500 ms of the guard, with some time to spare.
    QTest::qWait(600);
    EXPECT_EQ(note->FSyntaxMessageTimer, nullptr) << "the guard ends after 500 ms";
    driver.ExpectClick(u"OK"_s);
    Focused();
    // The same move as before, so the guard is the one thing that differs, and now the message
    // comes.
    note->ControlOf(0, 3)->setFocus(Qt::MouseFocusReason);
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 2) << "after the guard the failure is shown again";
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(TitNoteTest, ControlKeysOfCodedFields)
{
    TTitelNote* note = ShowNote();
    // Selects the page and, with true, moves the focus to its first field, as the next check
    // demands.
    note->SwitchToMask(1, true);
    QLineEdit* layer = Line(note->ControlOf(1, 0));
    ASSERT_EQ(Focused(), layer);
    Type(u"S"_s);
    // On a SEP3 field, Down adds a pair of brackets to the code "S". The caret stands at 2, behind
    // "S(", ready for the details.
    Press(Qt::Key_Down);
    EXPECT_EQ(layer->text(), u"S()"_s);
    EXPECT_EQ(layer->cursorPosition(), 2) << "the caret between the brackets";
    EXPECT_EQ(Record->GetValue(5), u"S()"_s);

    Press(Qt::Key_F6);
    // F6 passes on the dictionary and the text as it now stands.
    EXPECT_EQ(Sep3.Calls, QStringList{u"text:SEPX:S()"_s});

    Record->SetValue(6, u"G,S"_s);
    // The value was set in the record, so it has to be shown before the key can work on it.
    note->ShowActSV(false);
    note->ControlOf(1, 1)->setFocus();
    Press(Qt::Key_Delete);
    // One key empties the whole list "G,S", where a normal edit would lose a single character.
    EXPECT_TRUE(Record->GetValue(6).isEmpty()) << "Delete clears a multi-code field";
    EXPECT_TRUE(layer->text() == u"S()"_s);

    // F2 queries the dictionary; the answer goes into the record.
    note->ControlOf(0, 5);
    note->SwitchToMask(0, false);
    note->ControlOf(0, 5)->setFocus();
    // Set before the key is pressed, since an empty answer would count as cancelled and leave the
    // record alone.
    Dictionaries.QueryAnswer = u"G"_s;
    Press(Qt::Key_F2);
    ASSERT_EQ(Dictionaries.Queries.size(), 1);
    // The part between the colons is empty because SOIL has no value yet.
    EXPECT_EQ(Dictionaries.Queries[0], u"SOIL::"_s + QString::number(int(TVQK_Single)));
    EXPECT_EQ(Record->GetValue(3), u"G"_s);
}

TEST_F(TitNoteTest, CtrlAndTheLongHelpKeyShowTheFieldsLongHelp)
{
    // The focus starts on NAME, the one field of the mask that has a long help text.
    ShowNote();
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    Press(Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, u"The name as on the map"_s);
    EXPECT_EQ(driver.Records()[0].Title, u"name long"_s);
}

// ---------------------------------------------------------------------------------------------
// Notebooks of an object

class TitNoteObjectTest : public TitNoteTest {
protected:
    void SetUp() override
    {
        TitNoteTest::SetUp();
        Object = NewTestObject();
        // A text field of the layer table that the mask binds.
        TKClass_TableStructure* structure = Object->TABLES_FindStructure(u"LAYERS"_s);
        ASSERT_NE(structure, nullptr);
        // The field is added to the structure before the table is asked for, so that the table is
        // made with it.
        structure->FieldDefs()->AddField(u"LTEXT"_s, u"C"_s, 40, 0);
        Layers = Object->TABLES_TableNeeded(u"LAYERS"_s);
        ASSERT_NE(Layers, nullptr);
        // Looked up by name, because the test object defines other fields before it.
        LayerField = Layers->GetFieldDefs()->FindFieldIndex(u"LTEXT"_s);
        ASSERT_GE(LayerField, 0);
    }
    void TearDown() override
    {
        // The base TearDown deletes Host as well, which does nothing here once it is null. The
        // object has to go between the two steps, after the window and before the base.
        delete Host;
        Host = nullptr;
        Object.reset();
        TitNoteTest::TearDown();
    }
    TKolvexSharedMask LayerMask() const
    {
        TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        mask->SetWidth(300);
        mask->SetHeight(100);
        TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
        page->SetName(u"Layer"_s);
        addItem<TKClass_MaskItem_Label>(page, 4, 4, 60, 20)->SetText(u"Text"_s);
        // Keeps the name alive in a variable, because addEdit receives a bare pointer into it.
        const QByteArray name = Layers->GetFieldDefs()->GetFieldDef(LayerField)->Field_Name().toLatin1();
        // The edit is item 1, after the label, and is addressed as ControlOf(0, 1).
        addEdit(page, {name.constData(), VNoV, {70, 4, 200, 21}});
        return mask;
    }
    TTitelNote* ShowObjectNote(TTITEdType kind, const QString& table, TKolvexSharedMask mask)
    {
        // Takes the former window and its notebook away, so a test may call this again; earlier
        // notebook pointers are then invalid.
        delete Host;
        Host = new QWidget;
        Host->resize(500, 300);
        Host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Host));
        QApplication::setActiveWindow(Host);
        TTitelNote* note = TTitelNote::CreateKolvex(Host, Object.get(), kind, table, QString(), std::move(mask), true);
        note->show();
        return note;
    }

    TKOwned<TKClass_KolvexObject> Object;
    // Owned by Object. A test that deletes or renames the table has to fetch it again.
    TKClass_Table* Layers = nullptr;
    qint32 LayerField = -1;
};

// An empty layer is taken as a row not yet filled in as long as it is the last. Once another
// follows, it is a gap and an error.
TEST_F(TitNoteObjectTest, AnEmptyLayerPassesOnlyAsTheLastOne)
{
    Layers->AppendRecord();
    TTitelNote* note = ShowObjectNote(MSKEdSCH, u"LAYERS"_s, LayerMask());
    // Records are counted from 1 here, so this is GetRecord(0) below.
    note->SetActDS(1);
    note->ShowActSV(false);
    TModalDialogDriver driver;
    EXPECT_FALSE(note->HasSyntaxMsg(becsd_unknown)) << "an empty last layer";

    Layers->AppendRecord()->SetValue(LayerField, u"Sand"_s);
    EXPECT_TRUE(note->HasSyntaxMsg(becsd_unknown)) << "more layers follow";
    EXPECT_EQ(note->ValidInfo.ErrorMessage, MessageText(1858));
    // The failure concerns the whole layer and not one item, hence -1.
    EXPECT_EQ(note->ValidInfo.MaskEntryIdx, -1);
    driver.ExpectClick(u"OK"_s);
    EXPECT_FALSE(note->CheckSyntax(false));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, u"More layers follow - spaces are not allowed here."_s);
    QLineEdit* edit = Line(note->ControlOf(0, 1));
    // With no item named, the focus goes to the first field, and its text is not selected as it is
    // empty.
    EXPECT_EQ(Focused(), edit);
    EXPECT_FALSE(edit->hasSelectedText());

    // Typing into the layer writes into the object's record with change tracking.
    Type(u"Clay"_s);
    EXPECT_EQ(Layers->GetRecord(0)->GetValue(LayerField), u"Clay"_s);
    EXPECT_EQ(Layers->GetRecord(0)->RecordState(), trst_update);
    // One filled field is enough: the layer may now stand before the other one.
    EXPECT_FALSE(note->HasSyntaxMsg(becsd_unknown));
}

TEST_F(TitNoteObjectTest, AGeneralDataNotebookRemembersItsPage)
{
    TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    for (const char* caption : {"One", "Two", "Three"}) {
        TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
        page->SetName(QString::fromLatin1(caption));
        addEdit(page, {"LONGNAME", VNoV, {8, 8, 200, 21}});
    }
    // The mask is passed as a copy of the shared pointer, since the test uses it for a second
    // notebook and counts its holders.
    TTitelNote* note = ShowObjectNote(MSKEdTIT, QString(), mask);
    note->SwitchToMask(2, false);
    // Destroying the notebook is what writes the page number into the registration.
    delete note;
    EXPECT_EQ(mask.use_count(), 1) << "the notebook let its hold go";
    EXPECT_EQ(SystemInputMaskRegistration()->LastGeneralDataPage, 2);
    note = ShowObjectNote(MSKEdTIT, QString(), mask);
    // The test switches the page itself from the remembered number; the registration merely hands
    // it on.
    note->SwitchToMask(SystemInputMaskRegistration()->LastGeneralDataPage, false);
    EXPECT_EQ(note->currentIndex(), 2);
    delete Host;
    Host = nullptr;
}

} // namespace
} // namespace TITNOTE_test

namespace TITNOTE_test {
namespace {

// The number is read from the second character on, and a name without digits gives -1. Stored
// media names drop the root when the file lies below it and stay as they are otherwise.
TEST(TitNoteMaskItems, NumbersAndMediaNames)
{
    EXPECT_EQ(MaskItemNumber(u"B12"_s), 12);
    EXPECT_EQ(MaskItemNumber(u"R1"_s), 1);
    EXPECT_EQ(MaskItemNumber(u"Bx"_s), -1);
    EXPECT_EQ(MaskItemNumber(u"B"_s), -1);
    // Eleven digits follow the B and ten of them are read, which gives 1234567890.
    EXPECT_EQ(MaskItemNumber(u"B12345678901"_s), 1234567890) << "characters 2 to 11";
    EXPECT_EQ(MediaStoredName(u"/data/media"_s, u"/data/media/photos/a.jpg"_s), u"photos/a.jpg"_s);
    // Comparing the beginnings alone would take "/data/mediaX" for a part of "/data/media".
    EXPECT_EQ(MediaStoredName(u"/data/media"_s, u"/data/mediaX/a.jpg"_s), u"/data/mediaX/a.jpg"_s)
        << "a folder that merely starts like the root is outside it";
    EXPECT_EQ(MediaStoredName(u"/data/media"_s, u"/elsewhere/a.jpg"_s), u"/elsewhere/a.jpg"_s);
    // Without a root nothing can be made relative, so the name is kept whole.
    EXPECT_EQ(MediaStoredName(QString(), u"/elsewhere/a.jpg"_s), u"/elsewhere/a.jpg"_s);
}

// Stored media names are taken only relative to the media root and inside it.
TEST(TitNoteMaskItems, MediaNamesResolveInsideTheRootOnly)
{
    // The name is resolved before it is judged. "./photos/../a.jpg" goes down and up again and
    // ends inside the root, while "photos/../../secret.txt" ends one level above it. An absolute
    // name is refused even if it points inside.
    const struct {
        const char16_t* Root;
        const char16_t* Value;
        const char16_t* Path;   // empty: refused
    } rows[] = {
        {u"/data/media", u"photos/a.jpg", u"/data/media/photos/a.jpg"},
        {u"/data/media/", u"./photos/../a.jpg", u"/data/media/a.jpg"},
        {u"/data/media", u"../secret.txt", u""},
        {u"/data/media", u"photos/../../secret.txt", u""},
        {u"/data/media", u"../mediaX/a.jpg", u""},
        {u"/data/media", u"/etc/passwd", u""},
        {u"/data/media", u"/data/media/photos/a.jpg", u""},
        {u"", u"photos/a.jpg", u""},
        {u"/data/media", u"", u""},
        {u"/data/media", u"..", u""},
    };
    for (const auto& row : rows) {
        const QString rootText = QString::fromUtf16(row.Root);
        const QString value = QString::fromUtf16(row.Value);
        SCOPED_TRACE(QString(rootText + u" | "_s + value).toStdString());
        // A refusal shows as an empty path, the same for each reason.
        EXPECT_EQ(MediaFilePath(rootText, value), QString::fromUtf16(row.Path));
    }
}

// Adds nothing to the object fixture; it groups the tests of radios and buttons under a name of
// their own.
class TitNoteSpecialItemsTest : public TitNoteObjectTest {};

TEST_F(TitNoteSpecialItemsTest, RadiosOfTheCodedLayerTablesSetField7)
{
    // The table made in SetUp is dropped before its structure is renamed, and Layers is set anew
    // further down. LayerMask reads Layers, so it is called after that.
    Object->TABLES_DeleteTable(u"LAYERS"_s);
    RenameTable(*Object, u"LAYERS"_s, u"VOSKSD"_s);
    TKClass_TableStructure* definition = Object->TABLES_FindStructure(u"VOSKSD"_s);
    ASSERT_NE(definition, nullptr);
    // Adds text fields until number 7 exists, however many fields the structure starts with.
    while (definition->FieldDefs()->Count() <= 7)
        definition->FieldDefs()->AddField(u"F%1"_s.arg(definition->FieldDefs()->Count()), u"C"_s, 20, 0);
    Layers = Object->TABLES_TableNeeded(u"VOSKSD"_s);
    ASSERT_NE(Layers, nullptr);
    Layers->AppendRecord();
    TKolvexSharedMask mask = LayerMask();
    TKClass_MaskPage* page = mask->GetMaskPages()->Page(0);
    for (quint8 id : {quint8(1), quint8(2)}) {
        auto* radio = addItem<TKClass_MaskItem_Radio>(page, 4, 30 + 24 * id, 100, 21);
        radio->SetRadioID(id);
        radio->SetText(u"Radio %1"_s.arg(id));
    }
    TTitelNote* note = ShowObjectNote(MSKEdSCH, u"VOSKSD"_s, mask);
    note->ShowActSV(false);
    auto* first = note->findChild<QRadioButton*>(u"R1"_s);
    auto* second = note->findChild<QRadioButton*>(u"R2"_s);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isChecked()) << "field 7 is empty";
    // An empty field 7 goes with radio 1 and allows sub layers; a value goes with radio 2 and
    // forbids them. Both clicks below are checked against this.
    EXPECT_TRUE(note->SubLayerEnabled());
    TKClass_Record* record = Layers->GetRecord(0);
    // Set back to read before each click, so that each click has to mark the record by itself.
    record->SetRecordState(trst_read);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(record->GetValue(7), u"63776"_s);
    EXPECT_EQ(record->RecordState(), trst_update);
    EXPECT_FALSE(note->SubLayerEnabled()) << "a main layer with field 7";
    record->SetRecordState(trst_read);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(record->GetValue(7).isEmpty());
    EXPECT_EQ(record->RecordState(), trst_update);
    EXPECT_TRUE(note->SubLayerEnabled());
}

TEST_F(TitNoteSpecialItemsTest, MediaButtonsOpenDocumentsUnderTheRootAndRefuseEverythingElse)
{
    // The root is a folder inside the temporary one, which leaves room beside it for a file that
    // exists but lies outside the root.
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString root = base.path() + u"/media"_s;
    ASSERT_TRUE(QDir().mkpath(root + u"/docs"_s));
    const auto write = [](const QString& Name, const QByteArray& Bytes, bool Executable = false) {
        // A failed assertion leaves this lambda and not the test, which then fails further on
        // where the file is missing.
        QFile file(Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        file.close();
        if (Executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    write(root + u"/docs/plan.txt"_s, "plan");
    write(root + u"/run.sh"_s, "#!/bin/sh\n", true);
    // The archive and the program get the leading bytes of their formats and not just the
    // extension, so they can be recognised by content too.
    write(root + u"/tool.jar"_s, QByteArray("PK\x03\x04", 4) + QByteArray(26, '\0'));
    write(root + u"/setup.exe"_s, QByteArray("MZ") + QByteArray(62, '\0'));
    write(base.path() + u"/outside.txt"_s, "outside");
    // The name of the link lies inside the root and its target outside, so a check of the name
    // alone would let it pass.
    ASSERT_TRUE(QFile::link(base.path() + u"/outside.txt"_s, root + u"/docs/link.txt"_s));

    TKClass_TableStructure* structure = Object->TABLES_FindStructure(u"FILTERS"_s);
    ASSERT_NE(structure, nullptr);
    // The mask binds the first two fields. MEDIA02 exists in the table alone, so that button 12
    // has an empty field to read.
    for (const char* name : {"MEDIAROOT", "MEDIA01", "MEDIA02"})
        structure->FieldDefs()->AddField(QString::fromLatin1(name), u"C"_s, 200, 0);
    TKClass_Table* filters = Object->TABLES_TableNeeded(u"FILTERS"_s);
    TKClass_Record* record = filters->AppendRecord();
    const qint32 rootField = filters->GetFieldDefs()->FindFieldIndex(u"MEDIAROOT"_s);
    const qint32 media01 = filters->GetFieldDefs()->FindFieldIndex(u"MEDIA01"_s);
    record->SetValue(rootField, root);
    TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
    addEdit(page, {"MEDIAROOT", VNoV, {8, 8, 200, 21}});
    addEdit(page, {"MEDIA01", VNoV, {8, 34, 200, 21}});
    // Button 1 chooses the file for MEDIA01 and button 11 opens it; 2 and 12 do the same for
    // MEDIA02.
    for (quint8 id : {quint8(1), quint8(2), quint8(11), quint8(12)}) {
        auto* button = addItem<TKClass_MaskItem_Button>(page, 220, 8 + 26 * id, 60, 21);
        button->SetButtonID(id);
    }
    TTitelNote* note = ShowObjectNote(MSKEdFIL, u"FILTERS"_s, mask);
    note->ShowActSV(false);
    // Every file goes through the document opener.
    QStringList opened;
    const TADCOpenProc previous = SetADCOpenProc([&](const QString& Target, bool) { opened.append(Target); });
    // Puts the former opener back on every way out, including a failed assertion. It is declared
    // after opened and so runs before that list is destroyed, which the installed opener refers
    // to.
    struct RestoreOpener {
        TADCOpenProc Previous;
        ~RestoreOpener() { SetADCOpenProc(std::move(Previous)); }
    } restore{previous};
    QString chosen = root + u"/docs/plan.txt"_s;
    // Takes the place of the file dialog. It reads chosen at the time of the click, so a later
    // assignment changes the answer without a new hook.
    note->FileDialogHook = [&](const QString& start) {
        // The dialog starts in the media root, also the second time, when MEDIA01 already names a
        // file in a folder below it.
        EXPECT_EQ(start, root);
        return chosen;
    };
    TModalDialogDriver driver;
    QTest::mouseClick(note->findChild<QPushButton*>(u"B1"_s), Qt::LeftButton);
    EXPECT_EQ(record->GetValue(media01), u"docs/plan.txt"_s) << "stored relative to the root";
    QTest::mouseClick(note->findChild<QPushButton*>(u"B12"_s), Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty()) << "an empty MEDIA02 opens nothing";
    QTest::mouseClick(note->findChild<QPushButton*>(u"B11"_s), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{root + u"/docs/plan.txt"_s});
    EXPECT_TRUE(driver.Records().isEmpty());

    // A file chosen outside the root is not stored: it could not be opened again.
    chosen = base.path() + u"/outside.txt"_s;
    driver.ExpectClick(u"OK"_s);
    QTest::mouseClick(note->findChild<QPushButton*>(u"B1"_s), Qt::LeftButton);
    // The refused choice leaves the earlier name in place and does not empty the field.
    EXPECT_EQ(record->GetValue(media01), u"docs/plan.txt"_s);
    ASSERT_EQ(driver.Records().size(), 1);
    // The message box breaks long paths over lines.
    EXPECT_TRUE(QString(driver.Records()[0].Text).remove(u'\n').contains(chosen))
        << driver.Records()[0].Text.toStdString();

    // Names a database from elsewhere may hold: each gets a message and nothing is opened.
    const struct {
        const char* Why;
        QString Value;
        const char16_t* Shown;   // a part of the message
    } refused[] = {
        {"a program", u"run.sh"_s, u"run.sh"},
        {"a Java archive", u"tool.jar"_s, u"tool.jar"},
        {"a Windows program", u"setup.exe"_s, u"setup.exe"},
        {"a name above the root", u"../outside.txt"_s, u"../outside.txt"},
        {"an absolute name", base.path() + u"/outside.txt"_s, u"outside.txt"},
        {"a link out of the root", u"docs/link.txt"_s, u"docs/link.txt"},
        {"a missing file", u"docs/missing.pdf"_s, u"missing.pdf"},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.Why);
        // Written straight into the record, past the check made when a file is chosen, so that the
        // check at opening has to find the fault by itself.
        record->SetValue(media01, row.Value);
        // The driver collects the messages of the whole test, so the count is taken before each
        // click.
        const qsizetype shown = driver.Records().size();
        driver.ExpectClick(u"OK"_s);
        QTest::mouseClick(note->findChild<QPushButton*>(u"B11"_s), Qt::LeftButton);
        // The one entry is the plan opened earlier; none of the refused names may add to it.
        EXPECT_EQ(opened.size(), 1);
        ASSERT_EQ(driver.Records().size(), shown + 1);
        EXPECT_TRUE(driver.Records().last().Text.contains(QString::fromUtf16(row.Shown))) << driver.Records().last().Text.toStdString();
    }
    // Without a media root no name is taken.
    record->SetValue(rootField, QString());
    // The very name that opened before, so the empty root is the one reason for the refusal.
    record->SetValue(media01, u"docs/plan.txt"_s);
    driver.ExpectClick(u"OK"_s);
    QTest::mouseClick(note->findChild<QPushButton*>(u"B11"_s), Qt::LeftButton);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// The coordinate buttons of "PRADSTV2" (2) and "ABDBSEP3" (1) open the dialog of their table;
// its errors come as a message, other buttons of those structures open nothing.
TEST_F(TitNoteSpecialItemsTest, CoordinateButtonsReportAMissingTable)
{
    struct Case {
        const char16_t* Structure;
        const char* Button;
        const char16_t* Table;   // empty: no dialog and no message
    };
    const Case cases[] = {
        {u"PRADSTV2", "B2", u"PRA2STAM"},
        {u"ABDBSEP3", "B1", u"S3STAMM"},
        {u"ABDBSEP3", "B2", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        // The loop shares one object, and the notebook needs a record of the table to show.
        Object->TABLES_TableNeeded(u"FILTERS"_s)->AppendRecord();
        TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
        for (quint8 id : {quint8(1), quint8(2)})
            addItem<TKClass_MaskItem_Button>(page, 220, 8 + 26 * id, 60, 21)->SetButtonID(id);
        delete Host;
        // Built here and not with ShowObjectNote, which leaves the structure name empty, while the
        // meaning of the buttons depends on that name.
        Host = new QWidget;
        Host->resize(500, 300);
        Host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Host));
        TTitelNote* note = TTitelNote::CreateKolvex(Host, Object.get(), MSKEdFIL, u"FILTERS"_s,
                                                    QString::fromUtf16(c.Structure), std::move(mask), true);
        note->show();
        note->ShowActSV(false);
        auto* button = note->findChild<QPushButton*>(QString::fromLatin1(c.Button));
        ASSERT_NE(button, nullptr);
        TModalDialogDriver driver(500);
        const QString table = QString::fromUtf16(c.Table);
        if (!table.isEmpty())
            driver.ExpectClick(u"OK"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        // Without an expected dialog an empty list of messages is the whole result, and the text
        // check below does not apply.
        if (table.isEmpty()) {
            EXPECT_TRUE(driver.Records().isEmpty());
            continue;
        }
        ASSERT_EQ(driver.Records().size(), 1);
        // The message names the table of the structure, which shows that the button asked for the
        // right one.
        EXPECT_EQ(driver.Records()[0].Text, FormatMessagePattern(MessageText(8502), {table}));
    }
}


// ---------------------------------------------------------------------------------------------
// Customer objects built in code

class TitNoteCustomerTest : public TitNoteTest {
protected:
    void TearDown() override
    {
        // The window goes before the object as its notebook still shows it; the base then finds
        // Host null and releases the table.
        delete Host;
        Host = nullptr;
        Object.reset();
        TitNoteTest::TearDown();
    }
    void Make(const QString& type, const QStringList& generalFields, const QList<TCustomerTable>& tables = {})
    {
        // Frees the former object. A loop that makes several objects therefore deletes the window
        // at the end of a round, before the next call.
        Object = NewCustomerObject(type, generalFields, tables);
    }
    qint32 Field(const QString& table, const QString& name) const
    {
        // Gives -1 for a missing field; the table itself has to be part of the object.
        return Object->TABLES_FindStructure(table)->FieldDefs()->FindFieldIndex(name);
    }
    // A shown notebook of the object; the caller sets ActDS and ActLayerID and shows the record.
    TTitelNote* ShowCustomerNote(TTITEdType kind, const QString& table, const QString& structure,
                                 TKolvexSharedMask mask, bool allowEdit = true)
    {
        delete Host;
        Host = new QWidget;
        Host->resize(600, 400);
        Host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Host));
        QApplication::setActiveWindow(Host);
        TTitelNote* note =
            TTitelNote::CreateKolvex(Host, Object.get(), kind, table, structure, std::move(mask), allowEdit);
        note->show();
        return note;
    }
    static TKolvexSharedMask EmptyMask()
    {
        TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        mask->SetWidth(500);
        mask->SetHeight(300);
        // One page with nothing on it; the tests add their items through Page, which returns this
        // first page.
        mask->GetMaskPages()->AddPage()->SetName(u"Page"_s);
        return mask;
    }
    static TKClass_MaskPage* Page(const TKolvexSharedMask& mask) { return mask->GetMaskPages()->Page(0); }
    static void AddButtons(TKClass_MaskPage* page, std::initializer_list<quint8> ids)
    {
        for (const quint8 id : ids)
            addItem<TKClass_MaskItem_Button>(page, 300, 8 + 26 * id, 60, 21)->SetButtonID(id);
    }
    static void AddRadios(TKClass_MaskPage* page, std::initializer_list<quint8> ids)
    {
        for (const quint8 id : ids) {
            auto* radio = addItem<TKClass_MaskItem_Radio>(page, 400, 8 + 26 * id, 80, 21);
            radio->SetRadioID(id);
            radio->SetText(u"Radio %1"_s.arg(id));
        }
    }
    template <class T>
    static T* Child(const TTitelNote* note, const QString& name)
    {
        T* child = note->findChild<T*>(name);
        // Reports the missing name but returns all the same, since a function with a result cannot
        // use the fatal form. Callers check for null before they use the pointer.
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    TKOwned<TKClass_KolvexObject> Object;
};

// The depth-numbered layer table NUMB (layer id 2, counter 3, depth-from 4, depth-to 5, then
// PETRO): main layer 1 down to 2.5 m "Sand" with two sub layers, main layer 2 down to 4 m "Clay"
// without any.
TEST_F(TitNoteCustomerTest, PlaceholderLabelsShowTheNeighboursAndTheMainLayer)
{
    Make(u"PLHTYPE"_s, {u"NAME"_s}, {{u"NUMB"_s, 2, {u"PETRO"_s}, 1u << TKClass_TableDescription::OptDepthNumb}});
    // Three decimals: the depths follow the format of the depth-to field.
    Object->TABLES_FindStructure(u"NUMB"_s)->FieldDefs()->GetFieldDef(5)->SetField_Dec(3);
    TKClass_Table* layers = Object->TABLES_TableNeeded(u"NUMB"_s);
    ASSERT_NE(layers, nullptr);
    const qint32 petro = Field(u"NUMB"_s, u"PETRO"_s);
    // The main layers store no depth-from value. It has to be derived from the main layer above,
    // or is 0 for the first one.
    AddValues(*layers, {{2, u"1"_s}, {3, u"0"_s}, {5, u"2.5"_s}, {petro, u"Sand"_s}});
    AddValues(*layers, {{2, u"1"_s}, {3, u"1"_s}, {4, u"0"_s}, {5, u"1"_s}});
    AddValues(*layers, {{2, u"1"_s}, {3, u"2"_s}, {4, u"1"_s}, {5, u"2"_s}});
    AddValues(*layers, {{2, u"2"_s}, {3, u"0"_s}, {5, u"4"_s}, {petro, u"Clay"_s}});
    TKolvexSharedMask mask = EmptyMask();
    const QStringList keys{u"Prev"_s, u"Next"_s, u"MainFrom"_s, u"MainTo"_s, u"MainPetro"_s, u"SubCount"_s, u"Other"_s};
    for (int i = 0; i < keys.size(); ++i) {
        auto* label = addItem<TKClass_MaskItem_Label>(Page(mask), 8, 8 + 24 * i, 100, 20);
        label->SetText(u'$' + keys[i] + u'$');
        // With this flag the text between the signs becomes part of the name, as in "L00_Prev", by
        // which the loop below finds the label.
        label->SetIsMacro(true);
    }
    TTitelNote* note = ShowCustomerNote(MSKEdSCH, u"NUMB"_s, QString(), mask);
    // LayerID -1 stands for the main layers and any other number for the sub layers of that main
    // layer. ActDS counts within this selection and not within the whole table.
    struct Case {
        qint32 LayerID;
        int ActDS;
        QStringList Texts;   // in the order of keys; depths with "." for the separator
    };
    // For sub layer 2 of main layer 1, Prev is the depth-to of sub layer 1 (1.000), and the main
    // layer runs from 0.000 to 2.500. For main layer 2, MainFrom is 2.500, the depth-to of main
    // layer 1. An unknown key such as Other stays empty.
    const Case cases[] = {
        {-1, 1, {u""_s, u"4.000"_s, u""_s, u""_s, u""_s, u"2"_s, u""_s}},
        {-1, 2, {u"2.500"_s, u""_s, u""_s, u""_s, u""_s, u"0"_s, u""_s}},   // the last layer has no next
        {1, 1, {u""_s, u"2.000"_s, u"0.000"_s, u"2.500"_s, u"Sand"_s, u""_s, u""_s}},
        {1, 2, {u"1.000"_s, u""_s, u"0.000"_s, u"2.500"_s, u"Sand"_s, u""_s, u""_s}},
        {2, 1, {u""_s, u""_s, u"2.500"_s, u"4.000"_s, u"Clay"_s, u""_s, u""_s}},   // a main layer without sub layers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.LayerID << ", record " << c.ActDS);
        note->ActLayerID = c.LayerID;
        note->SetActDS(c.ActDS);
        note->ShowActSV(false);
        for (int i = 0; i < keys.size(); ++i) {
            auto* label = Child<TKolvexLabel>(note, u"L0%1_"_s.arg(i) + keys[i]);
            ASSERT_NE(label, nullptr);
            // The cases are written with a dot, while the label shows the separator of the system.
            EXPECT_EQ(label->Caption(), DotToLocalDecimalSep(c.Texts[i])) << keys[i].toStdString();
        }
    }
}

// The layer-class tables: radio 1 stands for a plotted sub layer (PLOTLAYER "1"), radio 2 for
// any other value; clicking sets the field and marks the record.
TEST_F(TitNoteCustomerTest, LayerClassRadiosFollowAndSetThePlotLayer)
{
    Make(u"CLSTYPE"_s, {u"NAME"_s}, {{u"K1SRCLAS"_s, 2, {u"SOIL"_s, u"PLOTLAYER"_s}}});
    TKClass_Table* classes = Object->TABLES_TableNeeded(u"K1SRCLAS"_s);
    const qint32 plot = Field(u"K1SRCLAS"_s, u"PLOTLAYER"_s);
    // Three records cover the three contents: "1", "0" and empty. The last two both belong to
    // radio 2.
    AddValues(*classes, {{plot, u"1"_s}});
    AddValues(*classes, {{plot, u"0"_s}});
    AddValues(*classes, {});
    TKolvexSharedMask mask = EmptyMask();
    AddRadios(Page(mask), {1, 2});
    TTitelNote* note = ShowCustomerNote(MSKEdSCH, u"K1SRCLAS"_s, QString(), mask);
    // Makes the notebook show sub layers, the kind of layer the plot field belongs to.
    note->ActLayerID = 1;
    auto* first = Child<QRadioButton>(note, u"R1"_s);
    auto* second = Child<QRadioButton>(note, u"R2"_s);
    ASSERT_TRUE(first && second);
    struct Case {
        int ActDS;
        bool Plotted;
    };
    // Record 1 comes again at the end, which shows that the radios also switch back from 2 to 1.
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}, Case{1, true}}) {
        SCOPED_TRACE(c.ActDS);
        note->SetActDS(c.ActDS);
        note->ShowActSV(false);
        EXPECT_EQ(first->isChecked(), c.Plotted);
        EXPECT_EQ(second->isChecked(), !c.Plotted);
        EXPECT_TRUE(first->isEnabled());
    }

    // The record with the empty field: GetRecord counts from 0 and SetActDS from 1.
    TKClass_Record* record = classes->GetRecord(2);
    note->SetActDS(3);
    note->ShowActSV(false);
    record->SetRecordState(trst_read);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(record->GetValue(plot), u"1"_s);
    EXPECT_EQ(record->RecordState(), trst_update);
    // Without this the mark of the first click would hide that the second one sets none.
    record->SetRecordState(trst_read);
    QTest::mouseClick(second, Qt::LeftButton);
    // Radio 2 writes "0" and does not empty the field, although both are read the same way.
    EXPECT_EQ(record->GetValue(plot), u"0"_s);
    EXPECT_EQ(record->RecordState(), trst_update);

    // Out of edit mode the radios are disabled and a click changes nothing.
    note->SetEditMode(false, false);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
}

// The customer layer tables: no sub layers while HBS1 holds a code of type 1 or 2.
TEST_F(TitNoteCustomerTest, FUMISubLayersFollowTheCodeTypeOfHBS1)
{
    // Two tables with the same field but different names show that the rule hangs on the table
    // name: code A blocks sub layers in FUMISCHV and not in FUMIOTHR.
    Make(u"FUMITYPE"_s, {u"NAME"_s}, {{u"FUMISCHV"_s, 2, {u"HBS1"_s}}, {u"FUMIOTHR"_s, 2, {u"HBS1"_s}}});
    for (const QString& table : {u"FUMISCHV"_s, u"FUMIOTHR"_s})
        Object->TABLES_FindStructure(table)->FieldDefs()->GetFieldDef(Field(table, u"HBS1"_s))->SetField_Dic(u"SOIL"_s);
    struct Case {
        const char16_t* Table;
        const char16_t* Code;
        bool Enabled;
    };
    const Case cases[] = {
        {u"FUMISCHV", u"A", false}, {u"FUMISCHV", u"B", false}, {u"FUMISCHV", u"C", true},
        {u"FUMISCHV", u"", true},   {u"FUMIOTHR", u"A", true},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromUtf16(c.Table);
        SCOPED_TRACE(QString(table + u' ' + QString::fromUtf16(c.Code)).toStdString());
        TKClass_Table* layers = Object->TABLES_TableNeeded(table);
        // The table is kept over the rounds, so the former record has to go or the notebook would
        // show the old code.
        layers->GetTableData()->ClearRecords();
        AddValues(*layers, {{Field(table, u"HBS1"_s), QString::fromUtf16(c.Code)}});
        TTitelNote* note = ShowCustomerNote(MSKEdSCH, table, QString(), EmptyMask());
        note->ShowActSV(false);
        EXPECT_EQ(note->SubLayerEnabled(), c.Enabled);
    }
}

// Button 1 of a borehole log fills the description field of the table with the generated
// text; another object type, a table without such a field or a refused replacement do nothing.
TEST_F(TitNoteCustomerTest, BoreholeLogButtonOneGeneratesTheLayerDescription)
{
    struct Case {
        const char16_t* Type;
        const char16_t* Table;
        const char16_t* Before;
        TModalResult Answer;       // to the question before an existing text is replaced
        const char16_t* After;     // null: the field keeps Before and no change is raised
    };
    // The first two rows end in new text, one without a question and one after a yes. In the
    // others the answer no, the type or the table stops the button.
    const Case cases[] = {
        {u"K1BORLOG", u"K1SRCLAS", u"", mrNone, u"layer Clay"},
        {u"UXBORSND", u"K1SRCLAS", u"old", mrYes, u"layer Clay"},
        {u"K1BORLOG", u"K1SRCLAS", u"old", mrNo, nullptr},
        {u"K1BORLOX", u"K1SRCLAS", u"", mrNone, nullptr},    // not a borehole log
        {u"K1BORLOG", u"NODESC", u"", mrNone, nullptr},      // no description field
    };
    for (const Case& c : cases) {
        const QString type = QString::fromUtf16(c.Type);
        const QString table = QString::fromUtf16(c.Table);
        SCOPED_TRACE(QString(type + u' ' + table + u' ' + QString::fromUtf16(c.Before)).toStdString());
        // Each table gets the same fields, NODESC too, so the last row differs from the first in
        // nothing but the table name.
        Make(type, {u"NAME"_s}, {{table, 2, {u"SOIL"_s, u"GEOLDESC"_s}}});
        // The generated text comes from this variable: with SOIL set to "Clay", "layer $SOIL$"
        // becomes "layer Clay".
        AddVariable(*Object, 13, u"Description"_s, u"layer $SOIL$"_s);
        TKClass_Table* layers = Object->TABLES_TableNeeded(table);
        const qint32 desc = Field(table, u"GEOLDESC"_s);
        AddValues(*layers, {{Field(table, u"SOIL"_s), u"Clay"_s}, {desc, QString::fromUtf16(c.Before)}});
        TKClass_Record* record = layers->GetRecord(0);
        // Set back after filling, so that the state at the end tells whether the button changed
        // the record.
        record->SetRecordState(trst_read);
        TKolvexSharedMask mask = EmptyMask();
        addEdit(Page(mask), {"GEOLDESC", VNoV, {8, 8, 250, 21}});
        AddButtons(Page(mask), {1});
        TKRecordingInteraction interaction;
        // From here to the end of the round questions go to the recorder and no box appears; the
        // answer has to be queued before the click.
        TKInteractionGuard guard(interaction);
        if (c.Answer != mrNone)
            interaction.QueueAnswer(c.Answer);
        TTitelNote* note = ShowCustomerNote(MSKEdSCH, table, QString(), mask);
        note->ShowActSV(false);
        int changes = 0;
        note->OnAdHocChangeEvent = [&](QObject*, TKClass_Record* changed) {
            EXPECT_EQ(changed, record);
            ++changes;
        };
        auto* button = Child<QPushButton>(note, u"B1"_s);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        // A question comes when there is a text to lose. An empty field is filled without asking.
        EXPECT_EQ(interaction.Questions.size(), c.Answer != mrNone ? 1 : 0);
        const QString expected = c.After ? QString::fromUtf16(c.After) : QString::fromUtf16(c.Before);
        if (desc >= 0) {
            EXPECT_EQ(record->GetValue(desc), expected);
            QLineEdit* edit = Line(note->ControlOfField(0, u"GEOLDESC"_s));
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), expected);
        }
        // Exactly one change event for a replaced text and none for a refusal, so that listeners
        // do not react to nothing.
        EXPECT_EQ(changes, c.After ? 1 : 0);
        EXPECT_EQ(record->RecordState(), c.After ? trst_update : trst_read);
        delete Host;
        Host = nullptr;
    }
}

// The regional-geology types convert the coordinates as entered (Krassowsky, 3-degree zones for
// radio 2, 6-degree zones for radio 3) into Bessel 3-degree zones, in whole metres; radio 1
// stores them as entered. Switching back and forth never converts a converted value again.
TEST_F(TitNoteCustomerTest, RegionalGeologyCoordinatesFollowTheChosenKind)
{
    const double easting = 4595000;
    const double northing = 5821000;
    // The first two types convert. The third has the same mask and the same clicks and shows that
    // the values then stay as typed.
    for (const QString& type : {u"MEDROGEO"_s, u"PMVNHA"_s, u"OTHERGEO"_s}) {
        SCOPED_TRACE(type.toStdString());
        Make(type, {u"XCOORD:N"_s, u"YCOORD:N"_s});
        TKolvexSharedMask mask = EmptyMask();
        addEdit(Page(mask), {"XCOORD", VNoV, {8, 8, 120, 21}});
        addEdit(Page(mask), {"YCOORD", VNoV, {8, 34, 120, 21}});
        AddRadios(Page(mask), {1, 2, 3});
        TTitelNote* note = ShowCustomerNote(MSKEdTIT, QString(), QString(), mask);
        note->ShowActSV(false);
        // Sends real keys and does not set the text, because the notebook has to notice what the
        // user entered; that is the value it converts from later.
        auto typeInto = [&](const QString& field, double value) {
            QWidget* edit = note->ControlOfField(0, field);
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            Line(edit)->selectAll();
            QTest::keyClicks(edit, QString::number(value, 'f', 0));
        };
        auto stored = [&](const QString& field) { return StrToRealDef0(Object->GENDATA_GetFieldContent(field)); };
        const bool converts = type != u"OTHERGEO"_s;
        // Radio 1 is chosen before typing, so the stored values first equal the typed ones and the
        // starting point is known.
        QTest::mouseClick(Child<QRadioButton>(note, u"R1"_s), Qt::LeftButton);
        typeInto(u"XCOORD"_s, easting);
        typeInto(u"YCOORD"_s, northing);
        EXPECT_EQ(stored(u"XCOORD"_s), easting) << "radio 1: as entered";
        EXPECT_EQ(stored(u"YCOORD"_s), northing);
        // The order is 2, 3, 2, 3 and then back to 1. A conversion that started from the stored
        // value would drift from the second click on.
        for (int round = 0; round < 2; ++round) {
            for (const int radio : {2, 3}) {
                SCOPED_TRACE(radio);
                QTest::mouseClick(Child<QRadioButton>(note, u"R%1"_s.arg(radio)), Qt::LeftButton);
                // Computed from the typed values each time. The zone width of the source is 3 for
                // radio 2 and 6 for radio 3; the target has 3.
                const TGKCoordinates bessel =
                    TransformCoordinatesExt(false, radio == 2 ? 3 : 6, 3, northing, easting);
                // The conversion must move the point by more than a metre in all, otherwise the
                // converted and the typed values could not be told apart.
                ASSERT_GT(qAbs(bessel.Easting - easting) + qAbs(bessel.Northing - northing), 1.0);
                // Stored in whole metres, so the expected value is rounded in the same way before
                // the comparison.
                EXPECT_EQ(stored(u"XCOORD"_s), converts ? double(qRound64(bessel.Easting)) : easting);
                EXPECT_EQ(stored(u"YCOORD"_s), converts ? double(qRound64(bessel.Northing)) : northing);
            }
        }
        QTest::mouseClick(Child<QRadioButton>(note, u"R1"_s), Qt::LeftButton);
        // The typed values come back exactly, which a conversion in reverse from rounded metres
        // could not promise.
        EXPECT_EQ(stored(u"XCOORD"_s), easting);
        EXPECT_EQ(stored(u"YCOORD"_s), northing);
        delete Host;
        Host = nullptr;
    }
}

// Buttons 11 and up of a media page stay usable out of edit mode; the others follow it.
TEST_F(TitNoteCustomerTest, MediaButtonsFromElevenOnIgnoreTheEditMode)
{
    Make(u"MEDTYPE"_s, {u"NAME"_s}, {{u"DOCS"_s, 8, {u"MEDIAROOT"_s, u"MEDIA01"_s}}});
    AddValues(*Object->TABLES_TableNeeded(u"DOCS"_s), {});
    TKolvexSharedMask mask = EmptyMask();
    // The item for MEDIAROOT is what makes page 0 a media page; the second page gets the same
    // buttons without it.
    addEdit(Page(mask), {"MEDIAROOT", VNoV, {8, 8, 200, 21}});
    AddButtons(Page(mask), {1, 11});
    TKClass_MaskPage* other = mask->GetMaskPages()->AddPage();
    AddButtons(other, {1, 11});
    TTitelNote* note = ShowCustomerNote(MSKEdFIL, u"DOCS"_s, QString(), mask);
    note->ShowActSV(false);
    // Both pages have a B1 and a B11, so a search by name would find one of each pair. All four
    // are collected and told apart by their page.
    const QList<QPushButton*> buttons = note->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 4);
    for (const bool edit : {true, false}) {
        note->SetEditMode(edit, false);
        for (QPushButton* button : buttons) {
            // One button of the four stays usable: B11 on page 0. The B11 on the other page
            // follows the edit mode, so the number alone does not decide.
            const bool media = note->PageOfControl(button) == 0 && button->objectName() == u"B11"_s;
            EXPECT_EQ(button->isEnabled(), edit || media) << button->objectName().toStdString() << " edit " << edit;
        }
    }
}

} // namespace
} // namespace TITNOTE_test
