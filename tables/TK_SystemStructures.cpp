/*
 * Turns two constant definition tables, one of tables and one of fields, into a single run-time
 * tree of table structures and looks structures up by descriptor. The tree and the key of its
 * language handler live in one function-local static, which the create, free and lookup functions
 * share. Creation builds the tree and then registers the handler, which rewrites the names in
 * place when the language changes. Until creation, and again after freeing, lookups return null.
 */
#include "tables/TK_SystemStructures.h"

#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"

namespace TK_SystemStructures_impl {
namespace {

constexpr TSysTableDef kTables[] = {
#include "tables/SystemTables.inc"
};

constexpr TSysFldDef kFields[] = {
#include "tables/SystemFields.inc"
};

QString text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

// A resource id of 0 means the name has no translation, so the literal from the definition row is
// used.
QString tableName(const TSysTableDef& def)
{
    return def.NameResID != 0 ? MessageText(def.NameResID) : text(def.Name);
}

// Unlike table names there is no literal to fall back on: id 0 gives an empty long name.
QString longName(const TSysFldDef& def)
{
    return def.FieldLongResID != 0 ? MessageText(def.FieldLongResID) : QString();
}

struct TInstance {
    TKOwned<TKClass_SystemStructures> Structures;
    qint32 LanguageHandlerKey = 0;
};

TInstance& instance()
{
    static TInstance state;
    return state;
}

} // namespace
} // namespace TK_SystemStructures_impl

std::span<const TSysTableDef> SystemTableDefs()
{
    return TK_SystemStructures_impl::kTables;
}

std::span<const TSysFldDef> SystemFieldDefs()
{
    return TK_SystemStructures_impl::kFields;
}

void TKClass_SystemStructures::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(TK_KolvexClass::Of<TKClass_TableStructures>(), ObjTableStructures);
}

// Appends to the collection without emptying it first, so it is meant to run once on a fresh
// object.
void TKClass_SystemStructures::Build()
{
    using namespace TK_SystemStructures_impl;
    TKClass_TableStructures* structures = TableStructures();
    for (const TSysTableDef& table : kTables) {
        auto* structure = static_cast<TKClass_TableStructure*>(
            structures->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        const QString descriptor = text(table.Descriptor);
        structure->Description()->SetTab_Desc(descriptor);
        structure->Description()->SetTab_Name(tableName(table));
        TKClass_FieldDefs* fields = structure->FieldDefs();
        // Every table scans all field rows, so its fields are added in the order of the rows. A
        // row whose descriptor matches no table is never added.
        for (const TSysFldDef& field : kFields) {
            if (descriptor.compare(text(field.TableDescriptor), Qt::CaseInsensitive) != 0)
                continue;
            fields->AddField(text(field.FieldName), text(field.FieldType), field.FieldLen, field.FieldDec,
                             field.FieldCnt, field.FieldOpt, longName(field), text(field.FieldDic),
                             text(field.FieldGrp), text(field.FieldUnit), text(field.FieldFmt),
                             text(field.FieldDef), ftUnknown);
        }
    }
}

TKClass_TableStructure* TKClass_SystemStructures::GetSystemStructure(const QString& descriptor) const
{
    return TableStructures()->TableStructureByDescriptor(descriptor);
}

void TKClass_SystemStructures::LanguageChanged()
{
    using namespace TK_SystemStructures_impl;
    TKClass_TableStructures* structures = TableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        TKClass_TableStructure* structure = structures->GetTableStructure(i);
        const QString descriptor = structure->Description()->Tab_Desc();
        const TSysTableDef* table = nullptr;
        for (const TSysTableDef& def : kTables) {
            if (descriptor.compare(text(def.Descriptor), Qt::CaseInsensitive) == 0) {
                table = &def;
                break;
            }
        }
        if (!table)
            continue;
        // A literal name does not depend on the language, so the one set by Build stays.
        if (table->NameResID != 0)
            structure->Description()->SetTab_Name(MessageText(table->NameResID));
        TKClass_FieldDefs* fields = structure->FieldDefs();
        for (const TSysFldDef& def : kFields) {
            if (descriptor.compare(text(def.TableDescriptor), Qt::CaseInsensitive) != 0)
                continue;
            // Fields are matched by name, not position, and a definition without a field in the
            // structure is skipped.
            if (TKClass_FieldDef* field = fields->FindFieldDef(text(def.FieldName)))
                field->SetField_Long(longName(def));
        }
    }
}

void CreateSystemStructures()
{
    // Makes a repeated call replace the tree and keep a single handler; structure pointers fetched
    // before must be fetched again.
    FreeSystemStructures();
    auto& state = TK_SystemStructures_impl::instance();
    state.Structures = TK_Kolvex::CreateRoot<TKClass_SystemStructures>();
    state.Structures->Build();
    // The handler captures nothing and looks up the current tree on each call, so it holds no
    // pointer that could outlive it.
    state.LanguageHandlerKey = AddLanguageChangedHandler([] {
        if (TKClass_SystemStructures* structures = SystemStructures())
            structures->LanguageChanged();
    });
}

void FreeSystemStructures()
{
    auto& state = TK_SystemStructures_impl::instance();
    // Key 0 stands for no registered handler, which makes freeing twice, or before any creation,
    // harmless.
    if (state.LanguageHandlerKey != 0) {
        RemoveLanguageChangedHandler(state.LanguageHandlerKey);
        state.LanguageHandlerKey = 0;
    }
    state.Structures.reset();
}

TKClass_SystemStructures* SystemStructures()
{
    return TK_SystemStructures_impl::instance().Structures.get();
}

TKClass_TableStructure* GetSystemStructure(const QString& descriptor)
{
    TKClass_SystemStructures* structures = SystemStructures();
    return structures ? structures->GetSystemStructure(descriptor) : nullptr;
}
