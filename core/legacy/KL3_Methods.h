#pragma once

// STORED FORMAT (read only): the measurement methods ("Kolvex20-Methoden", "METHODEN.SYS") of
// the previous major version. A change needs a round-trip test against the legacy fixtures.

#include "core/legacy/KL3_SClasses.h"

#include <QtCore/QString>

#include <functional>

// A method (2127).
class TIVO_Methode : public TSObject {
    TK_DECLARE_CLASS(TIVO_Methode, TSObject)
public:
    void Load(TSReader& reader) override;
    qint32 MethodId = 0;
    QString Name;
    QString Comment;
    QString DIN;
    QString EU_Norm;
    QString ISO_Norm;
};

// The methods of one data type (2128).
class TIVO_DatTypMethoden : public TSObject {
    TK_DECLARE_CLASS(TIVO_DatTypMethoden, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype MethodCount() const { return DTMethoden ? DTMethoden->Count() : 0; }
    TIVO_Methode* Method(qsizetype index) const { return static_cast<TIVO_Methode*>(DTMethoden->At(index)); }
    QString DatTypDesc;
    TKOwned<TColl> DTMethoden;  // of TIVO_Methode
};

// The methods (2129, root of "Kolvex20-Methoden").
class TIVO_Methoden : public TSObject {
    TK_DECLARE_CLASS(TIVO_Methoden, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype DatTypeCount() const { return Methoden ? Methoden->Count() : 0; }
    TIVO_DatTypMethoden* DatType(qsizetype index) const { return static_cast<TIVO_DatTypMethoden*>(Methoden->At(index)); }
    TKOwned<TColl> Methoden;  // of TIVO_DatTypMethoden
};

// The old methods file of a system library folder and the file that replaces it.
inline constexpr const char* OldMethodsFileName = "METHODEN.SYS";
inline constexpr const char* MesValueExtensionsFileName = "MESVALEXT.SYS";

// The migration of the old methods file, for the measurement-value extensions. Nothing happens
// (false) when the folder has no "METHODEN.SYS". Otherwise the file is read in text mode 0
// (LoadStreamObjectFromFile with "Kolvex20-Methoden" and 1630; a failure propagates, text mode 3
// afterwards), handed to convert, and save writes "MESVALEXT.SYS" (the path it receives). The
// old file is deleted only when the new one exists afterwards and its header passes the check
// against newIdentifier; a failed save or check keeps the old file, so the next start migrates
// again, and is not raised. The result is true when the old file was converted.
bool MigrateOldMethodsFile(const QString& folder, const std::function<void(TIVO_Methoden& methods)>& convert,
                           const std::function<void(const QString& newFileName)>& save,
                           const TSTMIdf& newIdentifier);
