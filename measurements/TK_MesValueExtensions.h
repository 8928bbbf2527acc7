#pragma once

// STORED FORMAT: the measurement-value extensions are stored in MESVALEXT.SYS of the system
// library folder ("Kolvex-MESVALEXT" 2.0). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QString>

class TIVO_Methoden;

// An analysis method (class id 599), which the extension values of measured values choose: an
// id (property 1), a name (2), the norms DIN (3), EU (4) and ISO (5) and a comment (6).
class TKClass_MesValueMethod : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesValueMethod, TK_Kolvex)
public:
    static constexpr quint8 PropIdent = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropDIN = 3;
    static constexpr quint8 PropEU = 4;
    static constexpr quint8 PropISO = 5;
    static constexpr quint8 PropComment = 6;

    qint32 Ident() const { return GetPVInt32(PropIdent); }
    void SetIdent(qint32 value) { SetPVInt32(PropIdent, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString DIN() const { return GetPVString(PropDIN); }
    void SetDIN(const QString& value) { SetPVString(PropDIN, value); }
    QString EU() const { return GetPVString(PropEU); }
    void SetEU(const QString& value) { SetPVString(PropEU, value); }
    QString ISO() const { return GetPVString(PropISO); }
    void SetISO(const QString& value) { SetPVString(PropISO, value); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& value) { SetPVString(PropComment, value); }

    QString UserClassName() const override { return Name(); }

protected:
    TKClass_MesValueMethod() = default;
    void InitProperties() override;
};

// The analysis methods (class id 600).
class TKClass_MesValueMethods : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesValueMethods, TK_Kolvex)
public:
    TKClass_MesValueMethod* Method(qsizetype index) const;
    // The method of the numeric id; none when there is none.
    TKClass_MesValueMethod* FindMethod(qint32 Ident) const;
    TKClass_MesValueMethod* AddMethod(qint32 Ident, const QString& Name);
    // The methods of the old methods file, every data type's in order; an id met before keeps
    // its first method.
    void ConvertTo5(const TIVO_Methoden& Old);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MesValueMethods() = default;
    void InitProperties() override;
};

// An entry of the matrices and laboratories: id (1), name (2), comment (3).
class TKClass_MesValueEntry : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesValueEntry, TK_Kolvex)
public:
    static constexpr quint8 PropIdent = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropComment = 3;

    qint32 Ident() const { return GetPVInt32(PropIdent); }
    void SetIdent(qint32 value) { SetPVInt32(PropIdent, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& value) { SetPVString(PropComment, value); }
    QString UserClassName() const override { return Name(); }

protected:
    TKClass_MesValueEntry() = default;
    void InitProperties() override;
};

// A matrix of a measured value (class id 601).
class TKClass_MesValueMatrix : public TKClass_MesValueEntry {
    TK_DECLARE_CLASS(TKClass_MesValueMatrix, TKClass_MesValueEntry)

protected:
    TKClass_MesValueMatrix() = default;
};

// A laboratory (class id 603).
class TKClass_MesValueLaboratory : public TKClass_MesValueEntry {
    TK_DECLARE_CLASS(TKClass_MesValueLaboratory, TKClass_MesValueEntry)

protected:
    TKClass_MesValueLaboratory() = default;
};

// The matrices (class id 602).
class TKClass_MesValueMatrixes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesValueMatrixes, TK_Kolvex)
public:
    TKClass_MesValueMatrix* Matrix(qsizetype index) const;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MesValueMatrixes() = default;
    void InitProperties() override;
};

// The laboratories (class id 604).
class TKClass_MesValueLaboratories : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesValueLaboratories, TK_Kolvex)
public:
    TKClass_MesValueLaboratory* Laboratory(qsizetype index) const;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MesValueLaboratories() = default;
    void InitProperties() override;
};

// The global measurement-value extensions (class id 598): the analysis methods (child 1), the
// matrices (2) and the laboratories (3), kept in MESVALEXT.SYS of the system library folder.
class TKClass_MesValueExtensions : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_MesValueExtensions, TK_Kolvex)
public:
    static constexpr quint8 ObjMethods = 1;
    static constexpr quint8 ObjMatrixes = 2;
    static constexpr quint8 ObjLaboratories = 3;

    TKClass_MesValueMethods* GetMethods() const;
    TKClass_MesValueMatrixes* GetMatrixes() const;
    TKClass_MesValueLaboratories* GetLaboratories() const;

    // Loads MESVALEXT.SYS of the folder when it exists; then, when the folder holds the old
    // methods file METHODEN.SYS, converts its methods, saves itself as MESVALEXT.SYS and deletes
    // the old file (a failed save or delete is ignored and the old file kept). A damaged file
    // raises. The folder is kept for SaveStandard.
    void Initialize(const QString& Folder);
    // Writes MESVALEXT.SYS into the folder of Initialize (or the given one) through a temporary
    // file; a failure raises and keeps the previous file.
    void SaveStandard();
    void SaveStandard(const QString& Folder);

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

    // --- Run-time members (not stored).
    QString FolderName;

protected:
    TKClass_MesValueExtensions() = default;
    void InitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The program's measurement-value extensions (not owned); none before the start-up loaded them
// or when loading failed. Install returns the previous one.
TKClass_MesValueExtensions* KolvexMesValueExtensions();
TKClass_MesValueExtensions* InstallKolvexMesValueExtensions(TKClass_MesValueExtensions* extensions);

constexpr quint16 MesValueExtensionsClassID = 598;
constexpr quint16 MesValueMethodClassID = 599;
constexpr quint16 MesValueMethodsClassID = 600;
constexpr quint16 MesValueMatrixClassID = 601;
constexpr quint16 MesValueMatrixesClassID = 602;
constexpr quint16 MesValueLaboratoryClassID = 603;
constexpr quint16 MesValueLaboratoriesClassID = 604;
