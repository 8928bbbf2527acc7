#pragma once

// STORED FORMAT: measurement programs are stored with every data type of a measurement
// description. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TColl;
class TStringList;

// A measurement program of a data type (class id 843): a named selection of its parameters.
// Name (property 1), the field names (2, one per line), an option word (3) and the standard
// flag (4: 1 marks the data type's standard program, the one new object types are offered).
// A run-time program (RunTimeOnly) is never streamed: its collection leaves it out of every
// class stream and class XML it writes.
class TKClass_MesProgram : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesProgram, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropFields = 2;
    static constexpr quint8 PropOptions = 3;
    static constexpr quint8 PropStandard = 4;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    bool Standard() const { return GetPVByte(PropStandard) == 1; }
    void SetStandard(bool value) { SetPVByte(PropStandard, value ? 1 : 0); }

    // The field names in order (empty lines dropped).
    QStringList Fields() const;
    void SetFields(const QStringList& names);
    // The list is cleared and receives the field names.
    void GetFields(TStringList& List) const;

    // --- Run-time members (not stored).
    bool RunTimeOnly = false;

    QString UserClassName() const override { return Name(); }

protected:
    TKClass_MesProgram() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The measurement programs of a data type (class id 844).
class TKClass_MesPrograms : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesPrograms, TK_Kolvex)
public:
    TKClass_MesProgram* Program(qsizetype index) const;
    // By name ignoring case; none when absent.
    TKClass_MesProgram* MESPROGRAM_Get(const QString& Name) const;
    // The first program whose property 4 is 1; none when there is none.
    TKClass_MesProgram* MESPROGRAM_GetStandard() const;
    // The program of the name, added when absent, with the fields; a run-time program when told.
    TKClass_MesProgram* AddProgram(const QString& Name, const QStringList& Fields, bool Standard = false,
                                   bool RunTimeOnly = false);
    // Appends the names of the programs in order.
    void MESPROGRAMS_GetList(TStringList& List) const;
    // The field lists of an old data-type options set (TDTO_FieldList items): each becomes a
    // program with its name, fields, options and standard flag; the programs held before are
    // freed.
    void SetToGC(const TColl* FieldLists);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MesPrograms() = default;
    void InitProperties() override;
    // A store leaves the run-time programs out: they are taken from the list for the time of
    // writing and put back at their places afterwards.
    void BeforeTKStore() override;
    void AfterTKStore() override;
    void FreeRuntimeFields() override;

private:
    struct THeldProgram {
        qsizetype Index;
        TKClass_MesProgram* Program;   // owned while held
    };
    QList<THeldProgram> FHeldPrograms;
    qint32 FStoreDepth = 0;
};

constexpr quint16 MesProgramClassID = 843;
constexpr quint16 MesProgramsClassID = 844;
