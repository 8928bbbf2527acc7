// STORED FORMAT: the code and sign tables are read by other programs. A change needs a
// round-trip test.
#include "dictionaries/TK_DictionaryRegistration.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_Dictionaries.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "db/bas/KDO_BASE.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QList>

using namespace Qt::StringLiterals;

namespace TK_DictionaryRegistration_Export_impl {
namespace {

// Exports dictionaries to a project database as two tables each: one named by the descriptor with
// codes, texts and types, and one with a "D" appended for the signs. Single and bulk export both
// end in WriteDictionaryTables, which builds each table in memory and has writeTable replace the
// stored rows. One language list is computed per dictionary and passed to both builders. Its order
// decides the column positions, so field declarations and SetValue indexes have to stay in step.
constexpr quint16 kMsgExportAllDictionaries = 1883;
constexpr quint16 kMsgDictionariesNotExported = 1885;

// The parts of the sign column names after "L" + language id.
const QStringList& signColumnSuffixes()
{
    // The position in this list is also the column offset inside a language block: "_REPL" is
    // offset 3 and "_FORMEL" is offset 8. Reordering it without the field types and SetValue calls
    // in buildSignTable would put values into the wrong columns.
    static const QStringList suffixes = {u"_OPT1"_s, u"_OPT2"_s, u"_OPT3"_s, u"_REPL"_s, u"_SNO"_s,
                                         u"_FCOL"_s, u"_BCOL"_s, u"_PROZ"_s, u"_FORMEL"_s};
    return suffixes;
}

// The default language first, then the other languages of the code list in order.
QList<quint16> exportLanguages(const TKClass_Dictionary& dictionary)
{
    const quint16 defaultLanguage = dictionary.Description()->LanguageID();
    // Index 0 is reserved for the default language; both builders treat that position differently
    // from the rest.
    QList<quint16> languages{defaultLanguage};
    const TKClass_IDList& list = dictionary.Codes()->Languages();
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const quint16 id = quint16(list.GetID(i));
        // Skips the default language and repeats. With default 7 and a list of 9, 7, 9 the result
        // is 7, 9; a repeated id would declare the same column name twice.
        if (!languages.contains(id))
            languages.append(id);
    }
    return languages;
}

// A text ending in a blank keeps it visible to the readers of the tables.
QString quotedTrailingBlank(const QString& text)
{
    // Appends one apostrophe, so "m " becomes "m '" while "m" and an empty text stay as they are.
    return text.endsWith(u' ') ? text + u'\'' : text;
}

TKOwned<TKClass_Table> newTable(const QString& descriptor)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetTableStructure()->Description()->SetTab_Desc(descriptor);
    return table;
}

bool hasTypeParams(const TKClass_Dictionary& dictionary)
{
    // A missing type list and an empty one count the same: the code table then gets no type
    // columns.
    return dictionary.TypeParams() && dictionary.TypeParams()->Count() > 0;
}

// Rows come in three groups, codes first, then parameters, then types, all sharing one column
// layout. Cells that don't apply to a group are left unset.
TKOwned<TKClass_Table> buildCodeTable(const TKClass_Dictionary& dictionary, const QList<quint16>& languages)
{
    const QString descriptor = dictionary.Description()->Descriptor();
    TKOwned<TKClass_Table> table = newTable(descriptor);
    TKClass_FieldDefs* fields = table->GetFieldDefs();
    // The order of the AddField calls gives the column indexes used below: 0 to 2 are fixed, then
    // one text column per language, then the optional type columns.
    fields->AddField(u"CODE_INP"_s, u"C"_s, 80, 0);
    fields->AddField(u"CODE_DB"_s, u"C"_s, 80, 0);
    fields->AddField(u"CODE_OPT"_s, u"N"_s, 10, 0);
    for (const quint16 language : languages)
        fields->AddField(u"CODE_L"_s + QString::number(language), u"C"_s, 254, 0);
    const bool withTypes = hasTypeParams(dictionary);
    if (withTypes) {
        for (int i = 1; i <= 3; ++i)
            fields->AddField(u"CODE_TYP"_s + QString::number(i), u"C"_s, 254, 0);
    }
    const qint32 firstText = 3;
    // With two languages the texts take columns 3 and 4, and the type columns start at 3 + 2 = 5.
    const qint32 firstType = firstText + qint32(languages.size());
    const auto setTypes = [&](TKClass_Record* record, const TKClass_DictionaryCodeTypes* types) {
        // Without type columns the indexes from firstType on don't exist in the table, so nothing
        // may be written there.
        if (!withTypes || !types)
            return;
        record->SetValue(firstType, dictionary.TYPES_GetTypeNames(*types->GetTypes()));
        record->SetValue(firstType + 1, dictionary.TYPES_GetTypeNames(*types->GetTransitions()));
        record->SetValue(firstType + 2, dictionary.TYPES_GetTypeNames(*types->GetAttributes()));
    };

    const TKClass_DictionaryCodes* codes = dictionary.Codes();
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        const TKClass_DictionaryCode* code = codes->CodeItem(i);
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, code->Code());
        record->SetValue(1, code->CodeDB());
        record->SetValue(2, QString::number(code->GetObjectCodeOpt()));
        // The default language takes its text straight from the code, which is why the loop over
        // the definitions starts at 1.
        record->SetValue(firstText, code->DefaultLong());
        for (qsizetype l = 1; l < languages.size(); ++l) {
            const TKClass_DictionaryCodeDef* definition = code->GetCodeDefs()->FindCodeDef(languages.at(l));
            // A code without a definition in this language gets an empty text, not the default
            // language's text.
            record->SetValue(firstText + qint32(l), definition ? definition->Long() : QString());
        }
        setTypes(record, code->GetCodeTypes());
    }

    const TKClass_DictionaryParams* params = dictionary.Params();
    // The null test sits in the loop condition, so a dictionary without a parameter list just adds
    // no rows.
    for (qsizetype i = 0; params && i < params->Count(); ++i) {
        const TKClass_DictionaryParam* param = params->Param(i);
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, param->ParamName());
        // These parameters carry a number, which goes to the numeric option column instead of the
        // default text column. The name is compared by its beginning and without regard to case.
        if (param->ParamName().startsWith(u"$TRNUMB"_s, Qt::CaseInsensitive)) {
            bool isNumber = false;
            const qint64 number = param->DefaultContent().trimmed().toLongLong(&isNumber);
            // " 12 " is stored as 12, while "12a" or an empty content fails the conversion and
            // leaves an empty value, not 0.
            record->SetValue(2, isNumber ? QString::number(number) : QString());
        } else {
            record->SetValue(firstText, quotedTrailingBlank(param->DefaultContent()));
        }
        for (qsizetype l = 1; l < languages.size(); ++l) {
            const TKClass_DictionaryParamDef* definition = param->GetParamDefs()->FindParamDef(languages.at(l));
            record->SetValue(firstText + qint32(l), definition ? quotedTrailingBlank(definition->Content()) : QString());
        }
    }

    const TKClass_DictionaryTypeParams* typeParams = dictionary.TypeParams();
    for (qsizetype i = 0; typeParams && i < typeParams->Count(); ++i) {
        const TKClass_DictionaryTypeParam* type = typeParams->TypeParam(i);
        TKClass_Record* record = table->AppendRecord();
        // The type id is part of the row name, so type 3 appears as "$TYP3" in the same column as
        // the codes.
        record->SetValue(0, u"$TYP"_s + QString::number(type->TypeID()));
        record->SetValue(2, QString::number(type->TypeOption()));
        record->SetValue(firstText, type->TypeName());
        setTypes(record, type->GetTypeTypes());
    }
    return table;
}

// Each language owns a block of nine columns after SIGNCODE. Codes fill the whole block,
// parameters only its text column at offset 3.
TKOwned<TKClass_Table> buildSignTable(const TKClass_Dictionary& dictionary, const QList<quint16>& languages)
{
    const QString descriptor = dictionary.Description()->Descriptor();
    TKOwned<TKClass_Table> table = newTable(descriptor + u'D');
    TKClass_FieldDefs* fields = table->GetFieldDefs();
    fields->AddField(u"SIGNCODE"_s, u"C"_s, 80, 0);
    const QStringList& suffixes = signColumnSuffixes();
    for (const quint16 language : languages) {
        const QString prefix = u'L' + QString::number(language);
        fields->AddField(prefix + suffixes.at(0), u"N"_s, 10, 0);
        fields->AddField(prefix + suffixes.at(1), u"N"_s, 10, 0);
        fields->AddField(prefix + suffixes.at(2), u"N"_s, 10, 0);
        fields->AddField(prefix + suffixes.at(3), u"C"_s, 80, 0);
        fields->AddField(prefix + suffixes.at(4), u"N"_s, 10, 0);
        fields->AddField(prefix + suffixes.at(5), u"N"_s, 10, 0);
        fields->AddField(prefix + suffixes.at(6), u"N"_s, 10, 0);
        fields->AddField(prefix + suffixes.at(7), u"N"_s, 3, 0);
        fields->AddField(prefix + suffixes.at(8), u"C"_s, 80, 0);
    }
    const qint32 blockSize = qint32(suffixes.size());

    const TKClass_DictionaryCodes* codes = dictionary.Codes();
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        const TKClass_DictionaryCode* code = codes->CodeItem(i);
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, code->Code());
        for (qsizetype l = 0; l < languages.size(); ++l) {
            const TKClass_DictionaryCodeDef* definition = code->GetCodeDefs()->FindCodeDef(languages.at(l));
            // Without a definition the block of this language stays unset, but the row itself is
            // kept with its code.
            if (!definition)
                continue;
            // The created sign object is owned by this loop pass and freed at its end; the
            // reference taken from it below must not outlive the pass. The flag is true for the
            // default language only.
            const TKOwned<TWBO_SignDef> packed = code->CreateSignDef(definition, l == 0);
            if (!packed)
                continue;
            const TWBO_SignDefR& sign = packed->TheSignDef;
            // Column 0 is the code, so language index 0 starts at 1 and index 1 at 1 + 9 = 10,
            // covering columns 10 to 18.
            const qint32 first = 1 + qint32(l) * blockSize;
            record->SetValue(first, QString::number(sign.Opt1));
            record->SetValue(first + 1, QString::number(sign.Opt2));
            record->SetValue(first + 2, QString::number(sign.Opt3));
            record->SetValue(first + 3, sign.DinKurz);
            // Joins two 16-bit halves into one number, SignNr1 being the low one. The casts keep a
            // negative half from lowering the sum: -1 and 1 give 65535 + 65536 = 131071. The
            // 64-bit arithmetic leaves room for the full unsigned range.
            record->SetValue(first + 4, QString::number(qint64(quint16(sign.SignNr1)) + 65536 * qint64(quint16(sign.SignNr2))));
            record->SetValue(first + 5, QString::number(sign.SignC));
            record->SetValue(first + 6, QString::number(sign.BackC));
            record->SetValue(first + 7, QString::number(sign.RelWide));
            record->SetValue(first + 8, sign.RelFormel);
        }
    }

    const TKClass_DictionaryParams* params = dictionary.Params();
    for (qsizetype i = 0; params && i < params->Count(); ++i) {
        const TKClass_DictionaryParam* param = params->Param(i);
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, param->ParamName());
        for (qsizetype l = 0; l < languages.size(); ++l) {
            // The default language asks for the default definition instead of searching by
            // language id.
            const TKClass_DictionaryParamDef* definition =
                l == 0 ? param->GetParamDefs()->DefaultParamDef() : param->GetParamDefs()->FindParamDef(languages.at(l));
            // The norm text goes to the "_REPL" column: offset 3 of the block, so column 4 for the
            // first language and 13 for the second.
            if (definition)
                record->SetValue(1 + qint32(l) * blockSize + 3, quotedTrailingBlank(definition->Norm()));
        }
    }
    return table;
}

// Makes sure the table exists with the fields, empties it and writes the rows.
void writeTable(TKDOBASDatabase& database, TKClass_Table& table)
{
    const QString name = table.GetDescriptor();
    database.CheckTableInDB(name, tddl_CheckOrCreate, *table.GetFieldDefs(), {});
    // Old rows are removed even when there is nothing to insert, so an empty dictionary leaves an
    // empty table rather than outdated content.
    database.DeleteTableData(name, QString());
    if (table.GetRecordCount() > 0)
        database.InsertTableData(name, table, true);
}

} // namespace
} // namespace TK_DictionaryRegistration_Export_impl

using namespace TK_DictionaryRegistration_Export_impl;

void TKClass_DictionaryRegistration::SaveDictionaryToDB(TKClass_Dictionary* Dictionary, TKDOBASDatabase* Database)
{
    if (!Dictionary || !Database)
        return;
    const QString descriptor = Dictionary->Description()->Descriptor();
    // The descriptor names two tables: only plain identifiers become names.
    if (!IsIdentifierDictionaryDescriptor(descriptor))
        throw EKolvexError::CreateResFmt(kMsgDictionariesNotExported, {descriptor});
    WriteDictionaryTables(*Dictionary, *Database);
}

// Runs in two halves, code table then sign table, with a cancel check before each is written.
// Cancelling returns normally without an exception, so callers that loop have to ask for the
// cancel state themselves.
void TKClass_DictionaryRegistration::WriteDictionaryTables(TKClass_Dictionary& dictionary, TKDOBASDatabase& database)
{
    const QList<quint16> languages = exportLanguages(dictionary);
    const QString displayName = dictionary.Description()->DisplayName();
    TKOwned<TKClass_Table> codeTable = buildCodeTable(dictionary, languages);
    KolvexInteraction().SetActionTxtInc(displayName);
    // The transaction hasn't begun yet, so leaving here needs no rollback.
    if (KolvexInteraction().ActionCancelled())
        return;
    // Both tables of the dictionary change together or not at all.
    TKDO_ADOConnection* connection = database.ADOConnection();
    if (!connection) {
        // No connection: the database layer raises its error on the first step.
        writeTable(database, *codeTable);
        return;
    }
    connection->BeginTransaction(true);
    try {
        writeTable(database, *codeTable);
        // Frees the code table's rows before the sign table is built, so both aren't held in
        // memory together.
        codeTable.reset();
        TKOwned<TKClass_Table> signTable = buildSignTable(dictionary, languages);
        KolvexInteraction().SetActionTxtInc(displayName);
        if (KolvexInteraction().ActionCancelled()) {
            // The code table has already been written within this transaction; the rollback takes
            // that back too.
            connection->Rollback();
            return;
        }
        writeTable(database, *signTable);
        connection->Commit();
    } catch (...) {
        // Covers errors from building the sign table as well as from writing, then passes the
        // exception on to the caller.
        connection->Rollback();
        throw;
    }
}

void TKClass_DictionaryRegistration::SaveDictionariesToDB(TKDODatabase* Database)
{
    // A null pointer or another kind of database gives null here, and the export ends without a
    // message.
    auto* database = dynamic_cast<TKDOBASDatabase*>(Database);
    if (!database)
        return;
    QStringList skipped;
    {
        TKActionScope action(kMsgExportAllDictionaries, qint32(RegistrationItemCount() + 1), kdaOpt_AllowCancel);
        for (qsizetype i = 0; i < RegistrationItemCount(); ++i) {
            const TKClass_DictionaryRegistrationItem* item = RegistrationItem(i);
            KolvexInteraction().SetActionTxtInc(item->DisplayName());
            // Leaves only the loop: dictionaries already committed stay exported, and descriptors
            // skipped so far are still reported below.
            if (KolvexInteraction().ActionCancelled())
                break;
            if (item->IsDatabaseDictionary())
                continue;
            const QString descriptor = item->Descriptor();
            // Bulk export collects unsuitable descriptors and goes on, whereas SaveDictionaryToDB
            // throws the same message for its single dictionary.
            if (!IsIdentifierDictionaryDescriptor(descriptor)) {
                skipped.append(descriptor);
                continue;
            }
            TKClass_Dictionary* dictionary = LoadStreamDictionary(descriptor, DictionarySystemFolder());
            // With a connection, each dictionary has its own transaction. An exception ends the
            // whole export, but the dictionaries committed before it remain.
            WriteDictionaryTables(*dictionary, *database);
        }
        action.Stop();
    }
    // One warning names the skipped descriptors together, joined by commas, and comes after the
    // progress action has been stopped.
    if (!skipped.isEmpty())
        KolvexInteraction().Inform(GetResMessageFmt(kMsgDictionariesNotExported, {skipped.join(u", "_s)}), QString(),
                                   mtWarning);
}
