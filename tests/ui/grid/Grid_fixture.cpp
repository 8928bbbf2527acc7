/*
 * Provides what the grid tests stand on: test doubles for dictionary, masks and tree dialogs that
 * record how they were asked, and a fixture that installs them, builds tables and operates the
 * grid. Tables come from short text specifications and are kept by the fixture, while the grid
 * merely shows them. Cells are then clicked and typed into through the band view that holds the
 * field, as a user would do it.
 */
#include "tests/ui/grid/Grid_fixture.h"

#include "config/ClassIDRegistry.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"
#include "tests/support/MessagesFixture.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

// Knows just the codes G and S. For other codes the result is false and longText keeps what the
// caller put in.
bool TGridTestDictionary::GetDefaultLongText(const QString& code, QString& longText)
{
    if (code == QLatin1String("G"))
        longText = QStringLiteral("Gravel");
    else if (code == QLatin1String("S"))
        longText = QStringLiteral("Sand");
    else
        return false;
    return true;
}

// The descriptor is compared without regard to case, so "soil" finds this dictionary too; other
// descriptors get null.
IKolvexDictionary* TGridTestDictionary::GetDictionaryByDescriptor(const QString& descriptor)
{
    return descriptor.compare(QStringLiteral("SOIL"), Qt::CaseInsensitive) == 0 ? this : nullptr;
}

// Each query is logged as descriptor:text:class, even if it goes unanswered. An empty QueryAnswer
// stands for a cancelled query and leaves the caller's text as it was.
bool TGridTestDictionary::EDIT_QueryDict(const QString& descriptor, TKolvexDictEditQuery& query)
{
    Queries.append(descriptor + u':' + query.EditText + u':' + query.IClass);
    if (QueryAnswer.isEmpty())
        return false;
    query.EditText = QueryAnswer;
    // Puts the cursor behind the answer with nothing selected: "Gravel" gives start 6 and length
    // 0.
    query.EditSelStart = int(QueryAnswer.size());
    query.EditSelLength = 0;
    return true;
}

// The class "Coarse" narrows the list to Gravel; other class names get the full list. The
// requested class is logged in both cases.
QStringList TGridTestDictionary::GetDefaultLongs(const QString& dictionary, const QString& className)
{
    Q_UNUSED(dictionary);
    Restrictions.append(className);
    return className == QLatin1String("Coarse") ? QStringList{QStringLiteral("Gravel")} : GetDefaultLongs();
}

bool TGridTestMask::FindItem_Edit(const QString& fieldName, QString& shortHelp, QString& longHelp) const
{
    const auto it = Items.constFind(fieldName);
    if (it == Items.constEnd())
        return false;
    shortHelp = it->first;
    longHelp = it->second;
    return true;
}

// Hands out the same Mask for every table and logs the descriptor, so a test can check which table
// was asked for.
std::shared_ptr<IKolvexGridMask> TGridTestMaskRegistration::TryLoadGridMask(const QString& tableDescriptor)
{
    Requests.append(tableDescriptor);
    return Mask;
}

// Opens no window; the call is logged as input:name:message, so a test can compare plain strings.
void TGridTestSep3Dialogs::ShowSep3InputTreeDialog(const TTK_ValidInfo& validInfo, const QString& fieldLongName)
{
    Calls.append(QStringLiteral("input:") + fieldLongName + u':' + validInfo.ErrorMessage);
}

void TGridTestSep3Dialogs::ShowSep3TextTreeDialog(const QString& dictionary, const QString& codedText)
{
    Calls.append(QStringLiteral("text:") + dictionary + u':' + codedText);
}

void RegisterGridTestModelClasses()
{
    // The model classes of the core and table layers under their stored ids, as the program
    // registers them.
    RegisterStreamClasses();
}

void TKolvexGridTest::SetUp()
{
    StartTestMessages(RegisterGridTestModelClasses);
    TKolvexUiTest::SetUp();
    // The former registration is kept so that TearDown can put it back for whatever runs next.
    FPreviousRegistration = InstallKolvexDictionaryRegistration(&Dictionary);
    InstallKolvexDictionaryEditQuery(&Dictionary);
    InstallKolvexGridDictionaries(&Dictionary);
    InstallKolvexGridMaskRegistration(&Masks);
    InstallKolvexSep3Dialogs(&Sep3);
}

// The grid goes first because it still shows the tables, then the tables, and then the doubles are
// unregistered, since they are members of this fixture and must not be reachable after it.
void TKolvexGridTest::TearDown()
{
    Grid.reset();
    Tables.clear();
    InstallKolvexSep3Dialogs(nullptr);
    InstallKolvexGridMaskRegistration(nullptr);
    InstallKolvexGridDictionaries(nullptr);
    InstallKolvexDictionaryEditQuery(nullptr);
    InstallKolvexDictionaryRegistration(FPreviousRegistration);
    TKolvexUiTest::TearDown();
    FreeSystemStructures();
    StopTestMessages();
}

// Builds a table from specifications of the form name:type:length:decimals:long
// name:unit:dictionary. "DEPTH:N:8:2:Depth:m" gives a field of type N with length 8, 2 decimals
// and unit m. Missing trailing parts default to type C, length 20, 0 decimals and the name as long
// name.
TKClass_Table* TKolvexGridTest::MakeTable(const QStringList& fieldSpecs, quint16 tableType)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_TableDescription* description = table->GetTableStructure()->Description();
    description->SetTab_Desc(QStringLiteral("GRIDTAB"));
    description->SetTab_Name(QStringLiteral("Grid table"));
    description->SetTab_Type(tableType);
    for (const QString& spec : fieldSpecs) {
        // Empty parts are kept, so "SOIL:C:20:0:Soil::SOIL" has an empty unit and its dictionary
        // is still found at position 6. A default applies to a part that is absent, not to one
        // that is empty.
        const QStringList parts = spec.split(u':');
        TKClass_FieldDef* def = table->GetFieldDefs()->AddField(parts.value(0), parts.value(1, QStringLiteral("C")),
                                                                quint8(parts.value(2, "20").toInt()),
                                                                quint8(parts.value(3, "0").toInt()));
        def->SetField_Long(parts.value(4, parts.value(0)));
        def->SetField_Unit(parts.value(5));
        def->SetField_Dic(parts.value(6));
    }
    // The fixture stays the owner; the returned pointer is valid until TearDown clears the list.
    Tables.push_back(std::move(table));
    return Tables.back().get();
}

// Values go to the fields by position. An empty string skips its field: {"A", "", "3"} sets fields
// 0 and 2 and leaves field 1 as the new record has it.
TKClass_Record* TKolvexGridTest::AddRow(TKClass_Table& table, const QStringList& values)
{
    TKClass_Record* record = table.AppendRecord();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!values.at(i).isEmpty())
            record->SetValue(qint32(i), values.at(i));
    }
    return record;
}

// The order of the fields matters, as they are addressed by index below: 8 is KIND, 9 is SOIL and
// 10 is INVIDT. A field inserted further up shifts these numbers.
TKClass_Table* TKolvexGridTest::MakeStandardTable()
{
    TKClass_Table* table = MakeTable({
        QStringLiteral("NAME:C:20:0:Name"),
        QStringLiteral("COUNT:N:4:0:Count"),
        QStringLiteral("TOTAL:N:9:0:Total"),
        QStringLiteral("DEPTH:N:8:2:Depth:m"),
        QStringLiteral("WHEN:D:10:0:Date"),
        QStringLiteral("STAMP:S:16:0:Stamp"),
        QStringLiteral("SMPTIME:C:5:0:Time"),
        QStringLiteral("NOTE:M:200:0:Note"),
        QStringLiteral("KIND:C:10:0:Kind"),
        QStringLiteral("SOIL:C:20:0:Soil::SOIL"),
        QStringLiteral("INVIDT:C:30:0:Parent"),
        QStringLiteral("X:C:20:0:Calc::@BTNCALC"),
        QStringLiteral("INVID:C:16:0:Id"),
        QStringLiteral("LNKINVID:C:16:0:Link id"),
        QStringLiteral("LNKINVIDT:C:30:0:Link"),
    });
    TKClass_FieldDefs* defs = table->GetFieldDefs();
    // Set before the loop, so that the input type is already known when the validation options are
    // prepared.
    defs->GetFieldDef(9)->SetDictionaryInputType(TVQK_Single);
    for (qsizetype i = 0; i < defs->Count(); ++i)
        defs->GetFieldDef(i)->PrepareValidationOptions(tuc_metric);
    auto* kind = dynamic_cast<TKClass_FieldValidate*>(defs->GetFieldDef(8)->ValidateOptions());
    kind->SetValidateType(VDictComboV);
    // The first entry is empty, so the list offers a blank choice besides Bore and Well.
    kind->LookupItems().Add(QString());
    kind->LookupItems().Add(QStringLiteral("Bore"));
    kind->LookupItems().Add(QStringLiteral("Well"));
    auto* link = dynamic_cast<TKClass_FieldValidate*>(defs->GetFieldDef(10)->ValidateOptions());
    link->SetValidateType(VLinkV);
    return table;
}

TKolvexCxGrid* ShowTestGrid(std::unique_ptr<TKolvexCxGrid>& grid, TKClass_Table* table, bool editMode)
{
    grid.reset(TKolvexCxGrid::CreateKolvex(nullptr));
    grid->resize(800, 400);
    grid->KolvexRootLevelView()->Initialize(table, tuc_metric, false);
    grid->show();
    // EXPECT is used because ASSERT returns without a value and cannot be used in a function that
    // returns a pointer.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    if (editMode)
        grid->BeginDataEdit();
    grid->activateWindow();
    QApplication::processEvents();
    return grid.get();
}

TKolvexCxGrid* TKolvexGridTest::ShowGrid(TKClass_Table* table, bool editMode)
{
    return ShowTestGrid(Grid, table, editMode);
}

// Scrolls the cell into view before measuring, as visualRect is relative to the viewport and would
// otherwise lie outside it.
QPoint TKolvexGridTest::CellCenter(TKolvexCxTableView* view, int viewRow, qint32 fieldIndex)
{
    TKolvexCxBandView* band = view->BandOfField(fieldIndex);
    const QModelIndex index = view->ViewIndex(viewRow, fieldIndex);
    band->scrollTo(index);
    return band->visualRect(index).center();
}

void TKolvexGridTest::ClickCell(TKolvexCxTableView* view, int viewRow, qint32 fieldIndex)
{
    TKolvexCxBandView* band = view->BandOfField(fieldIndex);
    QTest::mouseClick(band->viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(view, viewRow, fieldIndex));
    QApplication::processEvents();
}

QImage TKolvexGridTest::Grab(QWidget* widget)
{
    QApplication::processEvents();
    return widget->grab().toImage();
}

// The first character goes to the band view, where it opens the editor, and the rest goes to that
// editor: "Abc" is sent as "A" and then "bc". If no editor opens, the rest is dropped.
void TKolvexGridTest::TypeIntoCell(TKolvexCxTableView* view, qint32 fieldIndex, const QString& text)
{
    if (text.isEmpty())
        return;
    QTest::keyClicks(view->BandOfField(fieldIndex), text.left(1));
    if (QWidget* editor = view->ActiveEditor())
        QTest::keyClicks(editor, text.mid(1));
}
