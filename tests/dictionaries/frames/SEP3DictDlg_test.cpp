/*
 * Tests of the dialog that rebuilds SEP3 dictionary files from an SQLite master database, run
 * against real files in a temporary folder. SetUp builds the registration, two dictionary files
 * and an object type. A test then writes a master database, opens it in a form, triggers an update
 * and loads the saved dictionary again to compare it with the rows it wrote. The row tables at the
 * top are therefore the source of the expected codes, type numbers and tree shapes further down,
 * and both have to change together.
 */
#include "dictionaries/frames/SEP3DictDlg.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/dictionaries/Dictionaries_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace SEP3DictDlg_test {

// The dictionaries node of the system tree as the object manager gives it.
class TListNode : public TK_Kolvex, public IKolvexDictionaryTreeNode {
    // Instances come from TK_Kolvex::CreateRoot, as in the first test, since the constructor is
    // protected.
    TK_DECLARE_CLASS(TListNode, TK_Kolvex)
public:
    // Null because this node stands for the whole list and not for one registered dictionary.
    TKClass_DictionaryRegistrationItem* DictionaryRegistrationEntry() const override { return nullptr; }
    bool IsDictionaryListNode() const override { return true; }

protected:
    TListNode() = default;
};
namespace {

// Takes a copy because remove() works in place. Line breaks are dropped without a space in their
// place, so a dialog text broken over lines compares equal to the plain message resource.
QString Flat(QString text)
{
    return text.remove(u'\n');
}

// Gives public access to the fixture's static AddCode, because the test class here derives from
// TKolvexUiTest and not from DictionaryFixture.
struct TCodeAdder : DictionaryFixture {
    using DictionaryFixture::AddCode;
};

using TRow = QStringList;

// Writes an SQLite master database: each table with its text columns and rows.
void WriteMaster(const QString& file, const QList<std::tuple<QString, QStringList, QList<TRow>>>& tables)
{
    {
        // The inner block makes db and query go out of scope before removeDatabase() runs; Qt
        // needs every object using a connection gone before the connection is removed. A failing
        // ASSERT leaves only this function, so the calling test goes on with its next statement.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("master"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const auto& [name, columns, rows] : tables) {
            QStringList defs;
            for (const QString& column : columns)
                defs.append(column + QStringLiteral(" VARCHAR(50)"));
            // For "Typen" this gives CREATE TABLE Typen (ID VARCHAR(50),Name VARCHAR(50)). A table
            // with an empty row list is still created, which is how DBDIC001 gets into the
            // database.
            ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, defs.join(u','))));
            for (const TRow& row : rows) {
                // One marker per value, so a row needs exactly as many entries as its table has
                // columns: SQLite refuses an INSERT without a column list when the counts differ.
                // Values are bound in order, which ties them to column positions and not to column
                // names.
                QStringList marks;
                for (qsizetype i = 0; i < row.size(); ++i)
                    marks.append(QStringLiteral("?"));
                ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(name, marks.join(u','))));
                for (const QString& value : row)
                    query.addBindValue(value);
                ASSERT_TRUE(query.exec());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("master"));
}

// The order counts: row values are matched to these names by position, and one case of the last
// test swaps two names to provoke an error.
const QStringList kSep3Columns{"Dictionary", "ZS", "Kuerzel", "Klartext", "Typen", "Attribute", "Uebergang",
                               "Weitere", "Normtext"};
const QStringList kPlainColumns{"Dictionary", "ZS", "Kuerzel", "Klartext", "Normtext"};
// The expected type numbers follow this order: Hauptart becomes 1000, Nebenart 1001, up to Quant_A
// with 1004. Inserting or moving a row shifts the numbers in the update test.
const QList<TRow> kTypeRows{{"1", "Hauptart"}, {"2", "Nebenart"}, {"3", "Quant_M"}, {"4", "Quant_S"}, {"5", "Quant_A"}};

// Rows of the SEP3 dictionary: a class row, codes with types, a positive number, zero, a
// skipped row with "." and one without types.
QList<TRow> PetroRows()
{
    // The second column places a row in the tree: 1.2.1 (fG) hangs below 1.2 (G), which hangs
    // below 1 (Lockergestein). The last two rows have no number. Blanks and surplus commas in the
    // type columns are deliberate input for the name splitting. The last test changes row index 2,
    // column index 5, so new rows belong at the end.
    return {
        {"S3PETRO", "1", "", "Lockergestein", "", "", "", "", ""},
        {"S3PETRO", "1.1", "S", "Sand", "Hauptart", " Quant_M", "Nebenart", "", "S"},
        {"S3PETRO", "1.2", "G", "Kies", "Hauptart", "Quant_S", "", "Nebenart", "G"},
        {"S3PETRO", "1.2.1", "fG", "Feinkies", "Hauptart,,", "", "Nebenart, Hauptart", "", ""},
        {"S3PETRO", "2", "5", "fuenf", "Hauptart", "", "", "", ""},
        {"S3PETRO", "2.1", "0", "null", "Nebenart", "Quant_A", "", "", ""},
        {"S3PETRO", "", "a.b", "Punkt", "Hauptart", "", "", "", ""},
        {"S3PETRO", "", "U", "Schluff", "", "", "", "", ""},
    };
}

QList<TRow> ColourRows()
{
    // Neither row has a number in the second column, which is why the saved colour dictionary is
    // expected to have no tree.
    return {{"S3COLOR", "", "br", "braun", "BR"}, {"S3COLOR", "", "gr", "grau", ""}};
}

// A file that cannot be opened gives "missing" instead of an empty array, so a comparison can tell
// a lost file from an empty one.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// The user interface with the dictionary classes, a configuration over a temporary
// installation in system-edit mode, the registration with the SEP3 dictionary "S3PETRO"
// (file), "S3COLOR" (file, external/internal codes), "DBDIC001" (database dictionary) and
// "NOTABLE" (file, no master table), and the object type "ABDBSEP3" using all four.
class SEP3DictDlgTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // The test classes are registered first because the rest of SetUp creates objects of them.
        // TearDown undoes the steps in reverse order.
        StartTestMessages(RegisterDictionaryTestClasses);
        TKolvexUiTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Dir.path() + QStringLiteral("/SYSLIB")));
        CreateProgramConfig(Dir.path() + u'/');
        CreateSystemDictionaryRegistration();
        // Only borrowed: the pointer is valid until TearDown calls
        // FreeSystemDictionaryRegistration().
        Registration = SystemDictionaryRegistration();
        Registration->AddRegistrationItem(QStringLiteral("S3PETRO"), QStringLiteral("Petrography"), false, 1,
                                          DictionaryOptions::SEP3, QStringLiteral(",;()"));
        Registration->AddRegistrationItem(QStringLiteral("S3COLOR"), QStringLiteral("Colours"), false, 1,
                                          DictionaryOptions::ExtIntCodes, QString());
        Registration->AddRegistrationItem(QStringLiteral("NOTABLE"), QStringLiteral("No table"), false, 1, 0,
                                          QString());
        // This dictionary does get a table in the standard master database, so its absence from
        // the dialog's list can only come from the database flag.
        Registration->AddRegistrationItem(QStringLiteral("DBDIC001"), QStringLiteral("Database"), false, 1, 0,
                                          QString())
            ->SetIsDatabaseDictionary(true);

        // The file starts with a single code "X" that is not in PetroRows(), so an update that
        // merged codes instead of replacing them would leave it behind.
        auto petro = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        petro->PrepareEmptyDictionary(QStringLiteral("S3PETRO"), QStringLiteral("Petrography"), QString(),
                                      DictionaryOptions::SEP3, 1);
        TCodeAdder::AddCode(petro->Codes(), QStringLiteral("X"), QStringLiteral("Old code"));
        petro->REFRESH_CodesRuntimes();
        petro->SaveKolvexClassToFile(SystemFolder() + QStringLiteral("S3PETRO.KSD"));
        auto colour = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        colour->PrepareEmptyDictionary(QStringLiteral("S3COLOR"), QStringLiteral("Colours"), QString(),
                                       DictionaryOptions::ExtIntCodes, 1);
        // A parameter already present before the update, with its name in lower case. The update
        // has to recognise it as $TRCODE2F and not add a second one.
        auto* kept = ObjectAs<TKClass_DictionaryParam>(
            colour->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
        kept->SetParamName(QStringLiteral("$trcode2f"));
        kept->SetDefaultContent(QStringLiteral("einige"));
        // The file name is in lower case while the registration says S3COLOR, so writing to a name
        // built from the registration would create a second file on a case-sensitive file system.
        colour->SaveKolvexClassToFile(SystemFolder() + QStringLiteral("s3color.ksd"));

        CreateObjectTypeDefinitions();
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        auto* structure = static_cast<TKClass_TableStructure*>(definitions->GetTableStructures()->AddClassToCollection(
            TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(QStringLiteral("SEP3LAY"));
        int n = 0;
        // Creates the fields F1 to F5, one per name. S3PETRO is used by F1 and F5 so that the
        // dialog has a duplicate to drop from its list.
        for (const char* dictionary : {"S3PETRO", "S3COLOR", "DBDIC001", "NOTABLE", "S3PETRO"})
            structure->FieldDefs()
                ->AddField(QStringLiteral("F%1").arg(++n), QStringLiteral("C"), 20, 0)
                ->SetField_Dic(QString::fromLatin1(dictionary));
        // The object type reaches the table structure through its name, so "SEP3LAY" must be the
        // same text as in SetTab_Desc above.
        definitions->AppendObjectType({QStringLiteral("ABDBSEP3"), QStringLiteral("SEP3"), 0, {QStringLiteral("SEP3LAY")}});

        // Only the path is set here; each test that needs the database writes it with the content
        // it wants.
        Master = Dir.path() + QStringLiteral("/master.sqlite");
        MainWindow();
    }
    void TearDown() override
    {
        FreeObjectTypeDefinitions();
        FreeSystemDictionaryRegistration();
        FreeProgramConfig();
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }

    // File names are appended directly to this result, so it has to end with a separator.
    QString SystemFolder() const { return DictionarySystemFolder(); }
    void WriteStandardMaster(const QList<TRow>& petroRows)
    {
        // "Typen" and "s3color" are spelled in a different case from other places on purpose: the
        // dialog must find tables regardless of case.
        WriteMaster(Master, {{QStringLiteral("Typen"), {"ID", "Name"}, kTypeRows},
                             {QStringLiteral("S3PETRO"), kSep3Columns, petroRows},
                             {QStringLiteral("s3color"), kPlainColumns, ColourRows()},
                             {QStringLiteral("DBDIC001"), kPlainColumns, {}}});
    }
    TSEP3DictDlg* NewForm()
    {
        // The form has no owner, so the test that asks for it has to end it with Free().
        auto* form = TKolvexSubForm::Create<TSEP3DictDlg>(nullptr);
        form->MShowType = CWS_Modal;
        return form;
    }
    TKOwned<TKClass_Dictionary> Saved(const QString& file) const
    {
        // Reads the file into a new object, so the checks see what was written to disk and not a
        // copy held by the registration.
        auto dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->LoadKolvexClassFromFile(SystemFolder() + file, true);
        return dictionary;
    }
    static QStringList Entries(const TSEP3DictDlg& form)
    {
        // Keeps the order shown in the list, so comparisons also check the sorting.
        QStringList entries;
        for (int i = 0; i < form.TabList->count(); ++i)
            entries.append(form.TabList->item(i)->text());
        return entries;
    }
    static std::string ErrorText(const std::function<void()>& run)
    {
        // The text is copied into the returned string before the exception object goes away. "no
        // error" marks a normal return; exceptions not derived from std::exception pass through.
        try {
            run();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    QTemporaryDir Dir;
    QString Master;
    TKClass_DictionaryRegistration* Registration = nullptr;
};

TEST_F(SEP3DictDlgTest, StartsOnTheDictionariesNodeOnly)
{
    TSEP3DictDlg* form = NewForm();
    EXPECT_EQ(form->windowTitle(), GetResMessage(7727));
    EXPECT_EQ(form->Lab_DBSelect->text(), u'<' + GetResMessage(2454) + u'>');
    EXPECT_FALSE(form->ButtonOK->isEnabled());
    EXPECT_FALSE(form->BtnDoItAll->isEnabled());
    // Neither a single registration entry nor the registration itself is accepted, only the list
    // node. Each attempt gets its own form so that one call cannot influence the next, and the
    // form is freed while the object passed to it still exists.
    TKOwned<TK_Kolvex> entry = Registration->GetRegistrationItemByDescriptor(QStringLiteral("S3PETRO"))->CreateCopy();
    EXPECT_FALSE(form->TreeViewChange(entry.get()));
    form->Free();
    form = NewForm();
    EXPECT_FALSE(form->TreeViewChange(Registration));
    form->Free();
    form = NewForm();
    TKOwned<TListNode> listNode = TK_Kolvex::CreateRoot<TListNode>();
    EXPECT_TRUE(form->TreeViewChange(listNode.get()));
    form->Free();
}

TEST_F(SEP3DictDlgTest, MasterDatabaseErrorsLeaveTheListEmpty)
{
    const QString noTypes = Dir.path() + QStringLiteral("/notypes.sqlite");
    WriteMaster(noTypes, {{QStringLiteral("S3PETRO"), kSep3Columns, PetroRows()}});
    const QString noTables = Dir.path() + QStringLiteral("/notables.sqlite");
    // The types table is found here although it is written "TYPEN", so the failure is the later
    // one: OTHER is not registered and DBDIC001 is a database dictionary, which leaves nothing to
    // list.
    WriteMaster(noTables, {{QStringLiteral("TYPEN"), {"ID", "Name"}, kTypeRows},
                           {QStringLiteral("OTHER"), kPlainColumns, {}},
                           {QStringLiteral("DBDIC001"), kPlainColumns, {}}});
    const QString missing = Dir.path() + QStringLiteral("/missing.sqlite");
    struct TCase {
        QString File;
        QString Error;
    };
    for (const TCase& c : QList<TCase>{{noTypes, GetResMessage(10242)},
                                       {noTables, GetResMessage(10243)},
                                       {missing, GetResMessageFmt(1044, {missing})}}) {
        SCOPED_TRACE(c.File.toStdString());
        TSEP3DictDlg* form = NewForm();
        EXPECT_EQ(ErrorText([&] { form->OpenMasterDatabase(c.File); }), c.Error.toStdString());
        EXPECT_EQ(form->TabList->count(), 0);
        EXPECT_FALSE(form->ButtonOK->isEnabled());
        EXPECT_FALSE(form->BtnDoItAll->isEnabled());
        form->Free();
    }
    // SQLite creates a database file when it opens a path that does not exist, so the dialog has
    // to check for the file before opening it.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(SEP3DictDlgTest, ListsRegisteredFileDictionariesWithATableOnce)
{
    WriteStandardMaster(PetroRows());
    TSEP3DictDlg* form = NewForm();
    form->OpenMasterDatabase(Master);
    EXPECT_EQ(form->Lab_DBSelect->text(), Master);
    // Four tables shrink to two entries: "Typen" is no dictionary and DBDIC001 is a database
    // dictionary. NOTABLE has no table, and S3PETRO appears once despite its two fields. Colours
    // comes first although the S3PETRO field was added first.
    EXPECT_EQ(Entries(*form), (QStringList{QStringLiteral("Colours [S3COLOR]"), QStringLiteral("Petrography [S3PETRO]")}));
    EXPECT_TRUE(form->BtnDoItAll->isEnabled());
    // Updating everything needs only a filled list, while updating one dictionary also needs a
    // selected row.
    EXPECT_FALSE(form->ButtonOK->isEnabled());
    form->TabList->setCurrentRow(1);
    EXPECT_TRUE(form->ButtonOK->isEnabled());
    // Cancelling the file choice shows the not-selected text and changes nothing else.
    TModalDialogDriver driver;
    // The handler must be in place before the click, because click() returns only after the modal
    // file dialog has closed. The ASSERT inside leaves just the handler.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(fileDialog);
        fileDialog->reject();
    });
    form->Btn_DBSelect->click();
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(form->Lab_DBSelect->text(), u'<' + GetResMessage(2454) + u'>');
    EXPECT_EQ(form->TabList->count(), 2);
    // All four tables of the master database are still known, so the earlier database stays usable
    // after the cancelled choice.
    EXPECT_EQ(form->MasterTables().size(), 4);
    form->Free();
}

TEST_F(SEP3DictDlgTest, UpdateRefreshesCodesTypesParametersAndTree)
{
    WriteStandardMaster(PetroRows());
    // Loaded beforehand so that the check after the update means something: the registration must
    // drop its old copy, or later users would keep working with outdated codes.
    ASSERT_TRUE(Registration->LoadStreamDictionary(QStringLiteral("S3PETRO"), SystemFolder()));
    TSEP3DictDlg* form = NewForm();
    form->OpenMasterDatabase(Master);
    form->TabList->setCurrentRow(1);
    {
        TModalDialogDriver driver;
        // Queued first, since ButtonOKClick() does not return until its message box is closed.
        driver.ExpectClick(GetResMessage(1651));
        form->ButtonOKClick();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Flat(driver.Records()[0].Text), GetResMessageFmt(7728, {QStringLiteral("Petrography [S3PETRO]")}));
        EXPECT_EQ(driver.Records()[0].Title, GetResMessage(7727));
    }
    form->Free();
    EXPECT_FALSE(Registration->FindLoadedDictionary(QStringLiteral("S3PETRO")));

    TKOwned<TKClass_Dictionary> petro = Saved(QStringLiteral("S3PETRO.KSD"));
    // SetUp gives this string only to the registration item and not to the dictionary file, so the
    // update has to carry it over.
    EXPECT_EQ(petro->Description()->Delimiters(), QStringLiteral(",;()"));
    // Codes: rows without types, with "." or without code are skipped; the old code is gone.
    QStringList codes;
    for (qsizetype i = 0; i < petro->Codes()->Count(); ++i)
        codes.append(petro->Codes()->CodeItem(i)->Code());
    // Sorting makes the check independent of the storage order. QString compares by character
    // code, so digits come first, then capitals, then small letters: "fG" ends up last.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"0", "5", "G", "S", "fG"}));
    EXPECT_EQ(petro->SEARCH_CODEGetDefaultNormText(QStringLiteral("S")), QStringLiteral("S"));

    // The types of "Typen" from 1000, then the nine fixed types.
    QStringList types;
    for (qsizetype i = 0; i < petro->TypeParams()->Count(); ++i) {
        const TKClass_DictionaryTypeParam* type = petro->TypeParams()->TypeParam(i);
        // Each entry reads "number name option types/transitions"; "24 grad 4 82/82" is type 24
        // with option 4, which refers to type 82 in both lists. The types read from the table have
        // empty lists and end in a bare slash. The list is not sorted, so the order of creation is
        // checked too.
        types.append(QStringLiteral("%1 %2 %3 %4/%5")
                         .arg(type->TypeID())
                         .arg(type->TypeName())
                         .arg(type->TypeOption())
                         .arg(type->GetTypeTypes()->GetTypes()->GetSeparatedIDs(u','),
                              type->GetTypeTypes()->GetTransitions()->GetSeparatedIDs(u',')));
    }
    EXPECT_EQ(types, (QStringList{"1000 Hauptart 0 /", "1001 Nebenart 0 /", "1002 Quant_M 0 /", "1003 Quant_S 0 /", "1004 Quant_A 0 /",
                                  "29 hauptbestandteil 2 /", "52 nebenbestandteil 7 /", "24 grad 4 82/82",
                                  "72 tiefe 4 82/82", "82 zahl 4 82/82", "63 prozentzahl 5 63/63", "6 color 6 6/12",
                                  "86 sart 1 /", "89 ergaenz 1 /"}));

    // Code types: column 7 appended, blanks trimmed, empty names skipped; a positive number
    // gets none, zero is a code like any other; number types from the attributes.
    struct TCodeCase {
        const char* Code;
        const char* Types;
        const char* Transitions;
        const char* Attributes;
        TDictCodeTranslateNumberType Number;
    };
    // G joins "Hauptart" with "Nebenart" from the column "Weitere" into 1000,1001. For fG,
    // "Hauptart,," gives just 1000, and "Nebenart, Hauptart" keeps its order as 1001,1000. The
    // attributes Quant_M, Quant_S and Quant_A decide the number type: Menge1, Anteil1 and Menge3.
    // Code 5 stays without types although its row names Hauptart.
    for (const TCodeCase& c : QList<TCodeCase>{{"S", "1000", "1001", "1002", dctnu_Menge1},
                                               {"G", "1000,1001", "", "1003", dctnu_Anteil1},
                                               {"fG", "1000", "1001,1000", "", dctnu_Empty},
                                               {"5", "", "", "", dctnu_Empty},
                                               {"0", "1001", "", "1004", dctnu_Menge3}}) {
        SCOPED_TRACE(c.Code);
        const TKClass_DictionaryCode* code = petro->Codes()->SEARCH_SearchCode(QString::fromLatin1(c.Code), false);
        // Stops the test when the code is not found, as the lines below use the pointer.
        ASSERT_TRUE(code);
        EXPECT_EQ(code->GetCodeTypes()->GetTypes()->GetSeparatedIDs(u','), QString::fromLatin1(c.Types));
        EXPECT_EQ(code->GetCodeTypes()->GetTransitions()->GetSeparatedIDs(u','), QString::fromLatin1(c.Transitions));
        EXPECT_EQ(code->GetCodeTypes()->GetAttributes()->GetSeparatedIDs(u','), QString::fromLatin1(c.Attributes));
        EXPECT_EQ(code->GetTranslateNumberType(), c.Number);
    }

    // The class tree: class nodes for non-codes, code nodes for codes, no node data left.
    const TKClass_DictionaryTreeNode* root = petro->DictionaryTree()->RootNode();
    EXPECT_EQ(root->NodeName(), QStringLiteral("Petrography"));
    // Writes a subtree as text: "#" marks a code node and children follow in brackets. It is a
    // std::function captured by reference because the lambda calls itself. The check inside is an
    // EXPECT since ASSERT cannot be used in a function that returns a value.
    std::function<QString(const TKClass_DictionaryTreeNode*)> shape = [&](const TKClass_DictionaryTreeNode* node) -> QString {
        QString text = (node->IsCodeNode() ? QStringLiteral("#") : QString()) + node->NodeName();
        EXPECT_TRUE(node->NodeData().isEmpty());
        const TKClass_DictionaryTreeNodes* children = node->GetChildNodes();
        if (children->Count() == 0)
            return text;
        QStringList parts;
        for (qsizetype i = 0; i < children->Count(); ++i)
            parts.append(shape(children->Node(i)));
        return text + u'(' + parts.join(u' ') + u')';
    };
    // Row 1 has no code and shows its text Lockergestein, while code rows show the code. Code 5 is
    // a code node even without types, and 0 (2.1) hangs below it (2). U and a.b have no number and
    // do not appear.
    EXPECT_EQ(shape(root), QStringLiteral("Petrography(Lockergestein(#S #G(#fG)) #5(#0))"));
}

TEST_F(SEP3DictDlgTest, UpdateAllAddsNumberParametersAndRepeatsToTheSameFile)
{
    WriteStandardMaster(PetroRows());
    TSEP3DictDlg* form = NewForm();
    form->OpenMasterDatabase(Master);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(GetResMessage(1651));
        // No row is selected here; one message at the end covers both dictionaries.
        form->BtnDoItAllClick();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Flat(driver.Records()[0].Text), GetResMessage(7729));
    }
    const QByteArray petro = ReadFile(SystemFolder() + QStringLiteral("S3PETRO.KSD"));
    const QByteArray colour = ReadFile(SystemFolder() + QStringLiteral("s3color.ksd"));
    {
        TModalDialogDriver driver;
        driver.ExpectClick(GetResMessage(1651));
        form->BtnDoItAllClick();
    }
    form->Free();
    // Equal bytes after a second run show that an update depends only on the master data and the
    // kept parameters, and that nothing piles up from run to run.
    EXPECT_EQ(ReadFile(SystemFolder() + QStringLiteral("S3PETRO.KSD")), petro);
    EXPECT_EQ(ReadFile(SystemFolder() + QStringLiteral("s3color.ksd")), colour);
    // Each file is written over itself, whatever the case of its name.
    EXPECT_EQ(QDir(SystemFolder()).entryList(QDir::Files).size(), 2);

    TKOwned<TKClass_Dictionary> saved = Saved(QStringLiteral("s3color.ksd"));
    const TKClass_DictionaryParams* params = saved->Params();
    // Five and not six: the parameter $trcode2f from SetUp is counted as $TRCODE2F, and the update
    // adds just the other four.
    EXPECT_EQ(params->Count(), 5);
    for (const auto& [name, content] : QList<std::pair<const char*, const char*>>{{"$TRCODE1F", "vereinzelte"},
                                                                                {"$TRCODE2F", "einige"},
                                                                                {"$TRCODE3F", "etliche"},
                                                                                {"$TRCODE4F", "viele"},
                                                                                {"$TRCODE5F", "sehr viele"}}) {
        const TKClass_DictionaryParam* param = params->FindParam(QString::fromLatin1(name));
        ASSERT_TRUE(param) << name;
        EXPECT_EQ(param->DefaultContent(), QString::fromLatin1(content)) << name;
    }
    // No SEP3 types and no tree for a dictionary that is not SEP3 and has no identifiers.
    EXPECT_EQ(saved->TypeParams()->Count(), 0);
    EXPECT_FALSE(saved->TREE_HasTree());
    EXPECT_EQ(saved->SEARCH_DefaultLong(QStringLiteral("br"), false), QStringLiteral("braun"));
}

TEST_F(SEP3DictDlgTest, FailedUpdateKeepsTheFile)
{
    // Row 3.1 has no row 3 above it, so its place in the tree cannot be found; the message names
    // the missing number first and then the row.
    QList<TRow> missingParent = PetroRows();
    missingParent.append({"S3PETRO", "3.1", "T", "Ton", "Hauptart", "", "", "", ""});
    QList<TRow> unknownType = PetroRows();
    // Changes the attributes of G. The first name, Quant_S, is known and the second is not, so
    // every name in the list has to be looked up.
    unknownType[2][5] = QStringLiteral("Quant_S, Gibtsnicht");
    struct TCase {
        QList<TRow> Rows;
        QStringList Columns;
        QString Error;
    };
    // Only the column names trade places; the row values stay where they are.
    QStringList swapped = kSep3Columns;
    swapped.swapItemsAt(4, 5);
    const QList<TCase> cases{
        {missingParent, kSep3Columns, GetResMessageFmt(10244, {QStringLiteral("3"), QStringLiteral("3.1")})},
        {unknownType, kSep3Columns, GetResMessageFmt(10247, {QStringLiteral("G"), QStringLiteral("Gibtsnicht")})},
        {PetroRows(), swapped, QString()},
    };
    const QByteArray before = ReadFile(SystemFolder() + QStringLiteral("S3PETRO.KSD"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Error.toStdString());
        // The database of the previous pass must go first, because CREATE TABLE fails on a table
        // that already exists. In the first pass there is nothing to remove, and the result is
        // ignored.
        QFile::remove(Master);
        WriteMaster(Master, {{QStringLiteral("Typen"), {"ID", "Name"}, kTypeRows},
                             {QStringLiteral("S3PETRO"), c.Columns, c.Rows}});
        ASSERT_TRUE(Registration->LoadStreamDictionary(QStringLiteral("S3PETRO"), SystemFolder()));
        TSEP3DictDlg* form = NewForm();
        form->OpenMasterDatabase(Master);
        // The table is listed in all three cases, the swapped columns included, so these errors
        // appear only during the update and not on opening.
        ASSERT_EQ(form->TabList->count(), 1);
        form->TabList->setCurrentRow(0);
        // No dialog is expected: the error has to reach the caller as an exception, without a
        // message box and without the success message.
        TModalDialogDriver driver;
        const std::string error = ErrorText([&] { form->ButtonOKClick(); });
        // An empty Error stands for the swapped columns, where any exception will do and the text
        // is not checked.
        if (c.Error.isEmpty())
            EXPECT_NE(error, "no error");
        else
            EXPECT_EQ(error, c.Error.toStdString());
        EXPECT_TRUE(driver.Records().isEmpty());
        form->Free();
        // The file must be untouched byte for byte, so an update has to detect these errors before
        // it starts to write. The loaded dictionary also stays, as it still matches the file.
        EXPECT_EQ(ReadFile(SystemFolder() + QStringLiteral("S3PETRO.KSD")), before);
        EXPECT_TRUE(Registration->FindLoadedDictionary(QStringLiteral("S3PETRO")));
    }
}

}   // namespace
}   // namespace SEP3DictDlg_test
