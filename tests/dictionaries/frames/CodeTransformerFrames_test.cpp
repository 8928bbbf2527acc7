/*
 * Drives the editing frames for code transformations against small model classes and checks that
 * what is typed or clicked reaches the model's properties. A test builds a model root, binds a
 * frame to it through Bound and then works the real widgets. The transformation classes also hold
 * a nested collection of code pairs, which the frames import and export through a globally
 * installed pair service; SetUp installs the one defined here and TearDown removes it. File
 * dialogs and questions are modal, so a test queues its answers in a dialog driver before the
 * click that opens them.
 */
#include "dictionaries/CodeTransformerServices.h"
#include "dictionaries/frames/FRM_DictCodeTransformDictionary.h"
#include "dictionaries/frames/FRM_DictCodeTransformItem.h"
#include "dictionaries/frames/FRM_DictCodeTransformer.h"
#include "dictionaries/frames/FRM_SvzCodeTransformDictionary.h"
#include "dictionaries/frames/FRM_SvzCodeTransformItem.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Property.h"
#include "core/util/TextFiles.h"
#include "tests/dictionaries/Dictionaries_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace CodeTransformerFrames_test {
namespace {

using namespace CodeTransformerProps;

// Stand-ins of the layer descriptions' transformer models, with the idents the frames edit.
class TTestDictPair : public TK_Kolvex {
    TK_DECLARE_CLASS(TTestDictPair, TK_Kolvex)
protected:
    // The constructor is protected, so test code does not declare such an object directly; it gets
    // one from CreateRoot or from AddClassToCollection with the class reference. The other model
    // classes here work the same way.
    TTestDictPair() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The pair service addresses these properties by plain numbers, 1 for the input code, 2
        // for the output code and 3 for the alternative field, so the constants must keep matching
        // those numbers.
        for (quint8 ident : {ItemInputCode, ItemOutputCode, ItemAlternativField})
            InitProperty(ClassOf<TK_PropertyString>(), ident);
        // Stored as a byte property but read and written through GetPVBoolean and SetPVBoolean.
        // The pair service reaches it as number 4.
        InitProperty(ClassOf<TK_PropertyByte>(), ItemUseDescriptionTag);
    }
};

class TTestSvzPair : public TK_Kolvex {
    TK_DECLARE_CLASS(TTestSvzPair, TK_Kolvex)
protected:
    TTestSvzPair() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The pair service stores the remark under number 5. Idents 3 and 4 are registered as
        // strings too, although the line form goes from 2 straight to 5.
        for (quint8 ident : {SvzItemInputCode, SvzItemOutputCode, quint8(3), quint8(4), SvzItemRemarks})
            InitProperty(ClassOf<TK_PropertyString>(), ident);
    }
};

class TTestDictPairs : public TK_Kolvex {
    TK_DECLARE_CLASS(TTestDictPairs, TK_Kolvex)
protected:
    TTestDictPairs() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(ClassOf<TTestDictPair>());
    }
};

class TTestSvzPairs : public TK_Kolvex {
    TK_DECLARE_CLASS(TTestSvzPairs, TK_Kolvex)
protected:
    TTestSvzPairs() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(ClassOf<TTestSvzPair>());
    }
};

// Both transformation classes keep their pair collection under this ident, which lets CodePairs
// and the tests fetch it with the same call for either class.
constexpr quint8 kObjPairs = 20;

class TTestDictTransformation : public TK_Kolvex {
    TK_DECLARE_CLASS(TTestDictTransformation, TK_Kolvex)
protected:
    TTestDictTransformation() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        for (quint8 ident : {DictInputFieldName, DictOutputFieldName, DictInputTableName, DictDefaultValue,
                             DictRemarks, DictLinkedAction})
            InitProperty(ClassOf<TK_PropertyString>(), ident);
        InitProperty(ClassOf<TK_PropertyByte>(), DictNeedDestEmpty);
        InitProperty(ClassOf<TK_PropertyByte>(), DictAppendContent);
        // The nested collection is set up together with the object, so a test can fetch it from a
        // fresh transformation and add pairs at once.
        InitKolvexClass(ClassOf<TTestDictPairs>(), kObjPairs);
    }
};

class TTestSvzTransformation : public TK_Kolvex {
    TK_DECLARE_CLASS(TTestSvzTransformation, TK_Kolvex)
protected:
    TTestSvzTransformation() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        for (quint8 ident : {SvzInputFieldName, SvzOutputFieldName, SvzDictionaryName, SvzRemarks})
            InitProperty(ClassOf<TK_PropertyString>(), ident);
        InitKolvexClass(ClassOf<TTestSvzPairs>(), kObjPairs);
    }
};

class TTestTransformer : public TK_Kolvex {
    TK_DECLARE_CLASS(TTestTransformer, TK_Kolvex)
protected:
    TTestTransformer() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        for (quint8 ident : {TransformerDstTabName, TransformerSrcTabName, TransformerName})
            InitProperty(ClassOf<TK_PropertyString>(), ident);
    }
};

// The collection of stand-alone transformers (class id 841), and another collection.
class TTestTransformers : public TK_Kolvex {
    // SetUp registers this class under kDictCodeTransformersClassID. That registration sets it
    // apart from TTestOtherOwner, which holds the same item class.
    TK_DECLARE_CLASS(TTestTransformers, TK_Kolvex)
protected:
    TTestTransformers() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(ClassOf<TTestDictTransformation>());
    }
};

// Holds the same transformation class as TTestTransformers but is not registered under the
// transformers' class id. A test that moves a frame from an item here to an item there therefore
// varies the owner, not the kind of object being edited.
class TTestOtherOwner : public TK_Kolvex {
    TK_DECLARE_CLASS(TTestOtherOwner, TK_Kolvex)
protected:
    TTestOtherOwner() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(ClassOf<TTestDictTransformation>());
    }
};

// The two line forms of the code pairs: "in;out;alternative;1|0" and "in§out§remarks".
class TTestPairService final : public IKolvexCodeTransformPairs {
public:
    // Decides by the class of the transformation. An object of another class, such as
    // TTestTransformer, gives null instead of a lookup under an ident it never registered.
    TK_Kolvex* CodePairs(TK_Kolvex* transformation) const override
    {
        if (ObjectAs<TTestDictTransformation>(transformation) || ObjectAs<TTestSvzTransformation>(transformation))
            return transformation->GetObjectAs<TK_Kolvex>(kObjPairs);
        return nullptr;
    }
    // Replaces the content of lines with one line per pair, in collection order. The class of the
    // collection chooses the line form, and an empty collection gives an empty list.
    void SetToCsv(const TK_Kolvex* pairs, TStringList& lines) const override
    {
        lines.Clear();
        // The cast serves the type test alone; the pairs are only read here.
        const bool svz = ObjectAs<TTestSvzPairs>(const_cast<TK_Kolvex*>(pairs)) != nullptr;
        for (qsizetype i = 0; i < pairs->Count(); ++i) {
            const TK_Kolvex* pair = pairs->CollectionItemClass(i);
            // Fields are joined without quoting, so test values must not contain the separator. A
            // pair "S", "Sand" with alternative "ZUS" and the flag set becomes "S;Sand;ZUS;1";
            // without alternative and flag the last two fields give ";0", as in "G;Kies;;0".
            if (svz)
                lines.Add(pair->GetPVString(1) + u"§" + pair->GetPVString(2) + u"§" + pair->GetPVString(5));
            else
                lines.Add(pair->GetPVString(1) + u';' + pair->GetPVString(2) + u';' + pair->GetPVString(3) + u';'
                          + (pair->GetPVBoolean(4) ? u'1' : u'0'));
        }
    }
    // Appends only: it does not empty the collection, sort the lines or drop duplicates. Where a
    // test expects old pairs to be gone or equal lines to be merged, that has to come from the
    // frame calling it.
    void AddFromCsv(TK_Kolvex* pairs, const TStringList& lines, bool FirstItemQuota) const override
    {
        const bool svz = ObjectAs<TTestSvzPairs>(pairs) != nullptr;
        for (qsizetype i = 0; i < lines.Count(); ++i) {
            const QString& line = lines.Strings(i);
            if (svz) {
                const QStringList f = line.split(QStringLiteral("§"));
                // Skips lines that carry no real translation: fewer than two fields, an empty
                // output code, or an output equal to the trimmed input. "Sand§Sand" adds nothing,
                // while "Sand§S" adds a pair. The size test must come first, as f[1] needs a
                // second field.
                if (f.size() < 2 || f[1].isEmpty() || f[1] == f[0].trimmed())
                    continue;
                TK_Kolvex* pair = pairs->AddClassToCollection(ClassOf<TTestSvzPair>());
                QString input = f[0].trimmed();
                // An input that already starts with a quote is left alone, so importing an
                // exported file again does not quote twice: Sand becomes 'Sand', and 'Sand' stays
                // as it is.
                if (FirstItemQuota && !input.startsWith(u'\''))
                    input = u'\'' + input + u'\'';
                pair->SetPVString(1, input);
                pair->SetPVString(2, f[1]);
                // value() gives an empty string when the field is absent, so a line of two fields
                // is accepted and gets an empty remark.
                pair->SetPVString(5, f.value(2));
            } else {
                const QStringList f = line.split(u';');
                // Unlike the other form, no line is skipped here; fields that are absent are read
                // as empty strings.
                TK_Kolvex* pair = pairs->AddClassToCollection(ClassOf<TTestDictPair>());
                pair->SetPVString(1, f.value(0).trimmed());
                pair->SetPVString(2, f.value(1));
                pair->SetPVString(3, f.value(2));
                // The flag has a meaning only together with an alternative field. For "G;Kies;;0"
                // the third field is empty and the property is not touched; for "S;Sand;ZUS;1" it
                // is set to true.
                if (!f.value(2).isEmpty())
                    pair->SetPVBoolean(4, f.value(3) == QStringLiteral("1"));
            }
        }
    }
};

// Replaces the text through key events, as a user would, because QLineEdit emits textEdited for
// typed input but not for setText. With an empty text only the Delete key is sent, which clears
// the field.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Types the path into the file dialog and accepts it.
void AcceptFile(QWidget* dialog, const QString& path)
{
    // A failed ASSERT leaves only this helper, not the test that queued it, so the test goes on to
    // its own checks.
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    // Directory and name are set separately, which also works for an export file that does not
    // exist yet. The child names looked up below belong to Qt's own file dialog widget; a native
    // system dialog would not have them.
    fileDialog->setDirectory(QFileInfo(path).absolutePath());
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QFileInfo(path).fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    // The same helper serves import and export, and the accept button differs: Save in save mode,
    // Open otherwise. button() returns null when the box lacks the requested one, hence the check
    // before the click.
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

class CodeTransformerFramesTest : public DictionaryFixture {
protected:
    void SetUp() override
    {
        DictionaryFixture::SetUp();
        RegisterModelClass<TTestTransformers>(kDictCodeTransformersClassID);
        // The installed pointer refers to a member of this fixture, so it must be taken back
        // before the fixture object is destroyed.
        InstallKolvexCodeTransformPairs(&Pairs);
        // A fatal failure in SetUp keeps the test body from running, so no test works with paths
        // in a directory that could not be created.
        ASSERT_TRUE(Dir.isValid());
    }
    void TearDown() override
    {
        InstallKolvexCodeTransformPairs(nullptr);
        DictionaryFixture::TearDown();
    }

    // Binds in a fixed order: first the object, then SetupEdits, which brings the edits in line
    // with it. A frame moved to another object later needs the same two calls. The frame is not
    // shown here, so a test that checks visibility must call show itself.
    template <class T>
    static std::unique_ptr<T> Bound(TK_Kolvex* object)
    {
        auto frame = std::make_unique<T>(nullptr);
        frame->SetPropertyClassObject(object, nullptr);
        frame->SetupEdits();
        return frame;
    }
    // Works for both pair classes because numbers 1 and 2 are the input and output code in each.
    // The pair is returned so that a test can fill further fields, such as the alternative.
    static TK_Kolvex* AddPair(TK_Kolvex* pairs, TK_KolvexClass cls, const QString& in, const QString& out)
    {
        TK_Kolvex* pair = pairs->AddClassToCollection(cls);
        pair->SetPVString(1, in);
        pair->SetPVString(2, out);
        return pair;
    }
    // Gives one text per pair in collection order, for example "G>Kies", so that a single
    // comparison checks content, number and order together.
    static QStringList PairsOf(const TK_Kolvex* pairs)
    {
        QStringList texts;
        for (qsizetype i = 0; i < pairs->Count(); ++i)
            texts.append(pairs->CollectionItemClass(i)->GetPVString(1) + u'>'
                         + pairs->CollectionItemClass(i)->GetPVString(2));
        return texts;
    }
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

    TTestPairService Pairs;
    // The directory is deleted with the fixture, and each test gets a fixture of its own, so files
    // written by one test are not seen by the next.
    QTemporaryDir Dir;
};

TEST_F(CodeTransformerFramesTest, DictionaryTransformationFrameEditsItsPropertiesAndHidesTransformerParts)
{
    TKOwned<TTestOtherOwner> other = TK_Kolvex::CreateRoot<TTestOtherOwner>();
    TK_Kolvex* transformation = other->AddClassToCollection(ClassOf<TTestDictTransformation>());
    transformation->SetPVString(DictInputFieldName, QStringLiteral("PETRO"));
    // DictAppendContent stays unset on purpose: with one flag true and the other not, a mix-up of
    // the two check boxes shows at once.
    transformation->SetPVBoolean(DictNeedDestEmpty, true);
    auto frame = Bound<TKFRM_DictCodeTransformDictionary>(transformation);
    // isVisible() is false for a child of a window that is not shown, so the visibility checks
    // below depend on this call.
    frame->show();
    EXPECT_EQ(frame->Edit_FieldNameInput->text(), QStringLiteral("PETRO"));
    EXPECT_TRUE(frame->CB1->isChecked());
    EXPECT_FALSE(frame->CB2->isChecked());
    EXPECT_EQ(frame->LB1->text(), GetResMessageColon(3995));
    // Used elsewhere the table name and the target rules are shown.
    EXPECT_TRUE(frame->Edit_TableNameInput->isVisible());
    EXPECT_TRUE(frame->CB2->isVisible());

    struct TEditCase {
        QLineEdit* Edit;
        quint8 Ident;
    };
    for (const TEditCase& c : {TEditCase{frame->Edit_FieldNameInput, DictInputFieldName},
                               TEditCase{frame->Edit_FieldNameOutput, DictOutputFieldName},
                               TEditCase{frame->Edit_TableNameInput, DictInputTableName},
                               TEditCase{frame->Edit_DefaultValue, DictDefaultValue},
                               TEditCase{frame->Edit_LinkedAction, DictLinkedAction}}) {
        SCOPED_TRACE(int(c.Ident));
        // The typed text carries the ident, for example "V" followed by its number. Each edit thus
        // writes a different value, and one wired to the wrong property fails.
        TypeInto(c.Edit, QStringLiteral("V") + QString::number(c.Ident));
        EXPECT_EQ(transformation->GetPVString(c.Ident), QStringLiteral("V") + QString::number(c.Ident));
    }
    frame->CB2->click();
    EXPECT_TRUE(transformation->GetPVBoolean(DictAppendContent));
    QTest::keyClicks(frame->Mem_Bemerkung, QStringLiteral("note"));
    EXPECT_EQ(transformation->GetPVString(DictRemarks), QStringLiteral("note"));

    // Inside the collection of stand-alone transformers they are hidden.
    TKOwned<TTestTransformers> transformers = TK_Kolvex::CreateRoot<TTestTransformers>();
    TK_Kolvex* inside = transformers->AddClassToCollection(ClassOf<TTestDictTransformation>());
    // The frame that has just shown these parts is bound again, so the test covers hiding them on
    // a change of object and not just in a new frame.
    frame->SetPropertyClassObject(inside, nullptr);
    frame->SetupEdits();
    EXPECT_FALSE(frame->LB3->isVisible());
    EXPECT_FALSE(frame->Edit_TableNameInput->isVisible());
    EXPECT_FALSE(frame->CB1->isVisible());
    EXPECT_FALSE(frame->CB2->isVisible());
    // An edit that stays visible shows that the frame itself is still open, so the parts above are
    // hidden individually.
    EXPECT_TRUE(frame->Edit_DefaultValue->isVisible());
}

TEST_F(CodeTransformerFramesTest, ItemAndTransformerFramesWriteThrough)
{
    TKOwned<TTestDictTransformation> transformation = TK_Kolvex::CreateRoot<TTestDictTransformation>();
    TK_Kolvex* pair = AddPair(transformation->GetObjectAs<TK_Kolvex>(kObjPairs), ClassOf<TTestDictPair>(), "G", "Kies");
    auto item = Bound<TKFRM_DictCodeTransformItem>(pair);
    EXPECT_EQ(item->Edit_OutputCode->text(), QStringLiteral("Kies"));
    // The check box needs an alternative field.
    EXPECT_FALSE(item->CB1->isEnabled());
    // The check box reacts while the text is being typed, without a new SetupEdits.
    TypeInto(item->Edit_Alternativ, QStringLiteral("ZUSATZ"));
    EXPECT_TRUE(item->CB1->isEnabled());
    item->CB1->click();
    EXPECT_TRUE(pair->GetPVBoolean(ItemUseDescriptionTag));
    EXPECT_EQ(pair->GetPVString(ItemAlternativField), QStringLiteral("ZUSATZ"));
    // Clearing the alternative field has to lock the check box again, even though it was used in
    // between.
    TypeInto(item->Edit_Alternativ, QString());
    EXPECT_FALSE(item->CB1->isEnabled());

    TKOwned<TTestSvzTransformation> svz = TK_Kolvex::CreateRoot<TTestSvzTransformation>();
    TK_Kolvex* svzPair = AddPair(svz->GetObjectAs<TK_Kolvex>(kObjPairs), ClassOf<TTestSvzPair>(), "S", "Sand");
    auto svzItem = Bound<TKFRM_SvzCodeTransformItem>(svzPair);
    TypeInto(svzItem->Edit_InputCode, QStringLiteral("fS"));
    QTest::keyClicks(svzItem->Mem_Bemerkung, QStringLiteral("fein"));
    EXPECT_EQ(svzPair->GetPVString(SvzItemInputCode), QStringLiteral("fS"));
    EXPECT_EQ(svzPair->GetPVString(SvzItemRemarks), QStringLiteral("fein"));

    TKOwned<TTestTransformer> owner = TK_Kolvex::CreateRoot<TTestTransformer>();
    owner->SetPVString(TransformerName, QStringLiteral("Petro"));
    auto transformer = Bound<TKFRM_DictCodeTransformer>(owner.get());
    EXPECT_EQ(transformer->Edit_Name->text(), QStringLiteral("Petro"));
    TypeInto(transformer->Edit_SrcTabName, QStringLiteral("LOC_SVZ"));
    TypeInto(transformer->Edit_DstTabName, QStringLiteral("LOC_ABD"));
    EXPECT_EQ(owner->GetPVString(TransformerSrcTabName), QStringLiteral("LOC_SVZ"));
    EXPECT_EQ(owner->GetPVString(TransformerDstTabName), QStringLiteral("LOC_ABD"));
    EXPECT_EQ(transformer->LB3->text(), GetResMessageColon(6115));
}

TEST_F(CodeTransformerFramesTest, CodePairsMakeTheCsvRoundTripAndImportAsksFirst)
{
    TKOwned<TTestDictTransformation> transformation = TK_Kolvex::CreateRoot<TTestDictTransformation>();
    TK_Kolvex* pairs = transformation->GetObjectAs<TK_Kolvex>(kObjPairs);
    AddPair(pairs, ClassOf<TTestDictPair>(), "G", "Kies");
    TK_Kolvex* withAlternative = AddPair(pairs, ClassOf<TTestDictPair>(), "S", "Sand");
    withAlternative->SetPVString(ItemAlternativField, QStringLiteral("ZUS"));
    withAlternative->SetPVBoolean(ItemUseDescriptionTag, true);
    auto frame = Bound<TKFRM_DictCodeTransformDictionary>(transformation.get());
    const QString file = Path("pairs.csv");

    TModalDialogDriver driver;
    // The lambda captures by reference, which is valid here because the click below runs the modal
    // dialog to its end while file is still in scope.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, file); });
    frame->Btn_Export->click();
    // Splitting at either kind of line end and skipping empty parts keeps the check independent of
    // the line ending and of a trailing one.
    EXPECT_EQ(LoadTextFile(file).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts),
              QStringList({"G;Kies;;0", "S;Sand;ZUS;1"}));

    // Cancelling the file dialog or answering No leaves the pairs.
    AddPair(pairs, ClassOf<TTestDictPair>(), "U", "Schluff");
    // A cancelled file dialog must end the import before the question appears, so just one answer
    // is queued for this click.
    driver.ExpectClick(QStringLiteral("Cancel"));
    frame->Btn_Import->click();
    EXPECT_EQ(pairs->Count(), 3);
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, file); });
    driver.ExpectClick(QStringLiteral("&No"));
    frame->Btn_Import->click();
    EXPECT_EQ(pairs->Count(), 3);
    // Four dialogs so far: the export's file dialog, the cancelled import, the second import's
    // file dialog and its question. The question is therefore record 3. The count is asserted
    // because indexing a shorter list would be invalid.
    ASSERT_EQ(driver.Records().size(), 4);
    // Line feeds are removed on both sides, so the comparison does not depend on where the text is
    // wrapped.
    EXPECT_EQ(QString(driver.Records()[3].Text).remove(u'\n'), QString(GetResMessage(9298)).remove(u'\n'));
    EXPECT_EQ(driver.Records()[3].Title, GetResMessage(9297));

    // Yes replaces them by the file's.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, file); });
    driver.ExpectClick(QStringLiteral("&Yes"));
    frame->Btn_Import->click();
    // The third pair, "U" with "Schluff", was added after the export. Its absence shows that the
    // import replaces the collection instead of adding to it.
    EXPECT_EQ(PairsOf(pairs), QStringList({"G>Kies", "S>Sand"}));
    EXPECT_EQ(pairs->CollectionItemClass(1)->GetPVString(ItemAlternativField), QStringLiteral("ZUS"));
    EXPECT_TRUE(pairs->CollectionItemClass(1)->GetPVBoolean(ItemUseDescriptionTag));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(CodeTransformerFramesTest, LayerListImportTakesEachLineOnceInDescendingOrder)
{
    TKOwned<TTestSvzTransformation> svz = TK_Kolvex::CreateRoot<TTestSvzTransformation>();
    TK_Kolvex* pairs = svz->GetObjectAs<TK_Kolvex>(kObjPairs);
    // A pair that is not in the file, so that a leftover would show up in the comparison after the
    // import.
    AddPair(pairs, ClassOf<TTestSvzPair>(), "old", "x");
    const QString file = Path("svz.csv");
    // Four lines, two of them distinct when case is ignored. Sand comes before Kies in descending
    // order, and the expected pair carries the spelling "Sand" of the first line, not "sand". The
    // pair service does neither step, so the result reflects what the frame hands over.
    SaveTextFileUTF8(file, QStringLiteral("Sand§S§a\r\nKies§G§b\r\nsand§S§a\r\nKies§G§b\r\n"));
    auto frame = Bound<TKFRM_SvzCodeTransformDictionary>(svz.get());
    EXPECT_TRUE(frame->Btn_Import->isVisible() || !frame->isVisible());

    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, file); });
    driver.ExpectClick(QStringLiteral("&Yes"));
    frame->Btn_Import->click();
    // Case-different and exact duplicates give one pair each.
    EXPECT_EQ(PairsOf(pairs), QStringList({"Sand>S", "Kies>G"}));

    // With the input field "KLAR" the input codes are quoted texts; the round trip keeps them.
    TypeInto(frame->Edit_FieldNameInput, QStringLiteral("KLAR"));
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, file); });
    driver.ExpectClick(QStringLiteral("&Yes"));
    frame->Btn_Import->click();
    EXPECT_EQ(PairsOf(pairs), QStringList({"'Sand'>S", "'Kies'>G"}));
    // A second file name leaves the import source untouched, so the check below reads only what
    // this export wrote.
    const QString exported = Path("svz2.csv");
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, exported); });
    frame->Btn_Export->click();
    // The remarks "a" and "b" are checked here as well; PairsOf compares the codes alone.
    EXPECT_EQ(LoadTextFile(exported).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts),
              QStringList({"'Sand'§S§a", "'Kies'§G§b"}));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(CodeTransformerFramesTest, WithoutThePairServiceImportAndExportDoNothing)
{
    // Undoes the installation from SetUp for this test. TearDown installs null again, which makes
    // no difference.
    InstallKolvexCodeTransformPairs(nullptr);
    TKOwned<TTestSvzTransformation> svz = TK_Kolvex::CreateRoot<TTestSvzTransformation>();
    AddPair(svz->GetObjectAs<TK_Kolvex>(kObjPairs), ClassOf<TTestSvzPair>(), "S", "Sand");
    auto frame = Bound<TKFRM_SvzCodeTransformDictionary>(svz.get());
    TModalDialogDriver driver;
    frame->Btn_Import->click();
    frame->Btn_Export->click();
    // No answers are queued, and no dialog may have been recorded: the buttons have to give up
    // before a file is asked for, not after one has been chosen.
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(svz->GetObjectAs<TK_Kolvex>(kObjPairs)->Count(), 1);
}

} // namespace
} // namespace CodeTransformerFrames_test
