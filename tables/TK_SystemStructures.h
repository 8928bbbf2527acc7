#pragma once

#include "core/model/TK_Kolvex.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QString>

#include <span>

// One built-in system table: descriptor, stored name and the message of its name (0: the
// stored name is used).
struct TSysTableDef {
    const char16_t* Descriptor;
    const char16_t* Name;
    quint16 NameResID;
};

// One field of a built-in system table.
struct TSysFldDef {
    const char16_t* TableDescriptor;
    const char16_t* FieldName;
    const char16_t* FieldType;
    quint8 FieldLen;
    quint8 FieldDec;
    quint16 FieldCnt;
    quint32 FieldOpt;
    quint16 FieldLongResID;   // 0: no long name
    const char16_t* FieldDic;
    const char16_t* FieldGrp;
    const char16_t* FieldUnit;
    const char16_t* FieldFmt;
    const char16_t* FieldDef;
};

// The constant tables, in their order.
std::span<const TSysTableDef> SystemTableDefs();
std::span<const TSysFldDef> SystemFieldDefs();

// The structures of the system tables every project database holds (class id 953): child 1
// is the list of structures, built from the constant tables.
class TKClass_SystemStructures : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SystemStructures, TK_Kolvex)
public:
    static constexpr quint8 ObjTableStructures = 1;

    TKClass_TableStructures* TableStructures() const
    {
        return GetObjectAs<TKClass_TableStructures>(ObjTableStructures);
    }

    // Appends one structure per table definition with its fields, names and long names in the
    // current user language.
    void Build();
    // The first structure with the descriptor (ignoring case); none when there is none.
    TKClass_TableStructure* GetSystemStructure(const QString& descriptor) const;
    // Reads the names and long names of the built-in tables again from their messages.
    void LanguageChanged();

protected:
    TKClass_SystemStructures() = default;
    void InitProperties() override;
};

// The one instance of the run. CreateSystemStructures builds it (releasing an earlier one) and
// keeps its texts in the user language from then on; FreeSystemStructures releases it.
void CreateSystemStructures();
void FreeSystemStructures();
// The instance; none before CreateSystemStructures.
TKClass_SystemStructures* SystemStructures();
// The structure of the instance; none without an instance or for an unknown descriptor.
TKClass_TableStructure* GetSystemStructure(const QString& descriptor);
