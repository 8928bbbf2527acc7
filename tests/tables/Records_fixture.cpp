/*
 * Provides the base for tests that need real tables: it registers the model classes, builds tables
 * from short field descriptions, fills rows and switches the decimal separator. SetUp and TearDown
 * frame each test and must be called by derived fixtures, which free their own tables before
 * calling TearDown here.
 */
#include "tests/tables/Records_fixture.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/FormatSettings.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_Tables.h"

void RegisterRecordTestClasses()
{
    RegisterTablesTestClasses();
    RegisterModelClass<TKClass_RecordValue>(331);
    RegisterModelClass<TKClass_RecordValues>(332);
    RegisterModelClass<TKClass_Record>(333);
    RegisterModelClass<TKClass_TableData>(334);
    RegisterModelClass<TKClass_MesValueExtension>(846);
    RegisterModelClass<TKClass_Table>(335);
    RegisterModelClass<TKClass_Tables>(342);
}

void RecordsFixture::RegisterClasses()
{
    RegisterRecordTestClasses();
}

void RecordsFixture::SetUp()
{
    MessagesFixture::SetUp();
}

void RecordsFixture::TearDown()
{
    // Takes out what a test may have installed and frees the shared system structures before the
    // base fixture closes down, so nothing carries over to the next test.
    InstallRecordUserNameSource(nullptr);
    FreeSystemStructures();
    MessagesFixture::TearDown();
}

TKOwned<TKClass_Table> RecordsFixture::MakeTable(const QStringList& fieldSpecs, quint16 tableType,
                                                 const QString& descriptor)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_TableDescription* description = table->GetTableStructure()->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor + QStringLiteral(" table"));
    description->SetTab_Type(tableType);
    for (const QString& spec : fieldSpecs) {
        const QStringList parts = spec.split(u':');
        // A measurement parameter name holds ":" itself: "ABC:NAME" is written "ABC;NAME".
        QString name = parts.value(0);
        name.replace(u';', u':');
        // Parts left out get defaults: "NAME:C" becomes a C field of length 20 without decimals.
        // Length and decimals are narrowed to one byte, so 256 would turn into 0.
        table->GetFieldDefs()->AddField(name, parts.value(1, QStringLiteral("C")), quint8(parts.value(2, "20").toInt()),
                                        quint8(parts.value(3, "0").toInt()));
    }
    return table;
}

TKClass_Record* RecordsFixture::AddRow(TKClass_Table& table, const QStringList& values)
{
    TKClass_Record* record = table.AppendRecord();
    // Value i goes to field i, so the list may be shorter than the field list; the remaining
    // fields stay unset. The table keeps the record, and the pointer is valid only while the table
    // lives.
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(qint32(i), values.at(i));
    return record;
}

void RecordsFixture::UseDecimalSeparator(QChar separator)
{
    // Copies the current settings and changes only the separator. The change outlasts the test
    // unless the settings are reset.
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = separator;
    InstallFormatSettings(settings);
}
