#pragma once

// STORED FORMAT: the object conversion files ("ABDBSEP3.CNV" and the files per object type) are
// class streams of these classes, "Kolvex20-ObjectConversion" 2.0. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

class QIODevice;
class TKClass_ObjectConversion;
class TKClass_ObjectConversions;

// What a configuration is edited for: the SEP3 layer-description conversion or another object
// conversion.
enum TObjConvType : quint8 { cotSep3, cotOther };

// The root of an object conversion file (class id 832): per group of source object types one
// conversion.
class TKClass_ObjectConvertConfig : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_ObjectConvertConfig, TK_Kolvex)
public:
    static constexpr quint8 ObjConversions = 1;

    // Runtime, not stored: set by the caller after loading; decides which parts of each
    // conversion the tree shows. cotSep3 after construction.
    TObjConvType ConversionType = cotSep3;

    TKClass_ObjectConversions* GetConversions() const;

    // The standard configuration file: the configuration folder + "ABDBSEP3.CNV", found without
    // regard to case; empty without a program configuration (then loading and saving raise 1044
    // naming "ABDBSEP3.CNV", and nothing in the current folder is touched).
    static QString StandardFileName();
    // The configuration file of an object type: the configuration folder + the descriptor +
    // ".CNV", found without regard to case. A descriptor that is no plain file name (empty,
    // blanks around it, "/", "\", ":", "..", control characters) or whose file would lie outside
    // the configuration folder raises EKolvexError 10328 naming it; so does a run without a
    // program configuration.
    static QString ObjectTypeFileName(const QString& ObjectType);

    // Loads the standard file with its header check; without the file raises 1044 "The file %s
    // could not be opened." naming it. Callers report a failure with 6100 "No conversion rule
    // could be loaded!".
    void LoadStandard();
    // Writes the configuration with its header to the standard file (through a temporary file
    // renamed over it); the writer's errors pass on.
    void SaveStandard();
    // Loads the standard file when it exists; otherwise appends one new conversion and runs its
    // Initialize.
    void Initialize();
    // That of the conversion list.
    TKClass_ObjectConversion* GetObjectConversion(const QString& AObjectType) const;

    // Old stream class id 0, "Kolvex20-ObjectConversion" 2.0.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the header (1633 for another identification, 1627 for a newer version). A file of
    // version high below 2 holds 8-bit texts in the system code page and is read in that text
    // mode; afterwards, also after a failure, the mode is the one set before the load. Newer
    // files are read in the mode as it is.
    void LoadKolvexClassFromStream(QIODevice* stream) override;

    // Message 6093 "Conversion settings"; image 70; help topic 7178.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_ObjectConvertConfig() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;
};
