#include "measurements/TK_MesProgram.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_DataTypeOptions.h"
#include "core/model/TK_Property.h"

#include <algorithm>

void TKClass_MesProgram::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropFields);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitProperty(ClassOf<TK_PropertyByte>(), PropStandard);
}

void TKClass_MesProgram::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    RunTimeOnly = false;
}

void TKClass_MesProgram::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = ObjectAs<const TKClass_MesProgram>(const_cast<TK_Kolvex*>(source)))
        RunTimeOnly = other->RunTimeOnly;
}

QStringList TKClass_MesProgram::Fields() const
{
    QStringList names = GetPVString(PropFields).split(u'\n');
    for (QString& name : names) {
        if (name.endsWith(u'\r'))
            name.chop(1);
    }
    names.removeAll(QString());
    return names;
}

void TKClass_MesProgram::SetFields(const QStringList& names)
{
    SetPVString(PropFields, names.join(QStringLiteral("\r\n")));
}

void TKClass_MesProgram::GetFields(TStringList& List) const
{
    List.Clear();
    List.AddStrings(Fields());
}

// ---------------------------------------------------------------------------------------------

void TKClass_MesPrograms::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MesProgram>());
}

void TKClass_MesPrograms::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MesProgram>();
}

TKClass_MesProgram* TKClass_MesPrograms::Program(qsizetype index) const
{
    return ObjectAs<TKClass_MesProgram>(CollectionItemClass(index));
}

TKClass_MesProgram* TKClass_MesPrograms::MESPROGRAM_Get(const QString& Name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MesProgram* program = Program(i);
        if (program && program->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return program;
    }
    return nullptr;
}

TKClass_MesProgram* TKClass_MesPrograms::MESPROGRAM_GetStandard() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MesProgram* program = Program(i);
        if (program && program->Standard())
            return program;
    }
    return nullptr;
}

TKClass_MesProgram* TKClass_MesPrograms::AddProgram(const QString& Name, const QStringList& Fields, bool Standard,
                                                    bool RunTimeOnly)
{
    TKClass_MesProgram* program = MESPROGRAM_Get(Name);
    if (!program) {
        program = static_cast<TKClass_MesProgram*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_MesProgram>()));
        program->SetName(Name);
    }
    program->SetFields(Fields);
    program->SetStandard(Standard);
    program->RunTimeOnly = RunTimeOnly;
    return program;
}

void TKClass_MesPrograms::MESPROGRAMS_GetList(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_MesProgram* program = Program(i))
            List.Add(program->Name());
    }
}

void TKClass_MesPrograms::SetToGC(const TColl* FieldLists)
{
    FreeAll();
    for (qsizetype i = 0; FieldLists && i < FieldLists->Count(); ++i) {
        const auto* old = ObjectAs<TDTO_FieldList>(FieldLists->At(i));
        if (!old)
            continue;
        auto* program = static_cast<TKClass_MesProgram*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_MesProgram>()));
        program->SetName(old->FD_Name);
        program->SetFields(old->FD_Fields ? old->FD_Fields->ToQStringList() : QStringList());
        program->SetOptions(quint32(old->FD_Options));
        program->SetStandard(old->FD_Standard);
    }
}

void TKClass_MesPrograms::BeforeTKStore()
{
    TK_Kolvex::BeforeTKStore();
    if (FStoreDepth++ > 0)
        return;
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TKClass_MesProgram* program = Program(i);
        if (!program || !program->RunTimeOnly)
            continue;
        AtDelete(i);
        FHeldPrograms.prepend({i, program});
    }
}

void TKClass_MesPrograms::AfterTKStore()
{
    if (FStoreDepth > 0 && --FStoreDepth == 0) {
        // In ascending order each program goes back to the place it had.
        const QList<THeldProgram> held = std::exchange(FHeldPrograms, {});
        for (const THeldProgram& entry : held)
            AtInsert(std::min(entry.Index, Count()), entry.Program);
    }
    TK_Kolvex::AfterTKStore();
}

void TKClass_MesPrograms::FreeRuntimeFields()
{
    for (const THeldProgram& entry : std::exchange(FHeldPrograms, {}))
        entry.Program->Free();
    FStoreDepth = 0;
    TK_Kolvex::FreeRuntimeFields();
}
