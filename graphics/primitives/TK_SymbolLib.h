#pragma once

// STORED FORMAT: symbol libraries (".SYM" files in the system library folder, "Kolvex20-SYMLIB"
// 2.0, and the previous version's libraries they replace). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"   // IKolvexStream
#include "graphics/primitives/KolvexNumberIndex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class TKClass_BasicSymbol;
class TKClass_BasicSymbols;

// The table kind of a library compiled from an ASCII symbol table.
inline const QString kSymbolTableKindASCII = QStringLiteral("KOLVEX-SYMTAB");
// The registry's built-in library (its descriptor and its table kind).
inline const QString kBuiltInSymbolLibrary = QStringLiteral("$TSISYTB");

// A symbol library (class id 971): a named collection of symbols identified by number, with
// the number index as a runtime table, rebuilt after every load, copy, conversion and
// compilation.
class TKClass_SymbolLib : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_SymbolLib, TK_Kolvex)
public:
    static constexpr quint8 PropDescriptor = 1;
    static constexpr quint8 PropDisplayName = 2;
    static constexpr quint8 ObjSymbols = 3;

    // The library's name: the file name without extension; the registry finds libraries by it,
    // ignoring case.
    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& value) { SetPVString(PropDescriptor, value); }
    // The table kind: kSymbolTableKindASCII for a compiled table.
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }
    TKClass_BasicSymbols* Symbols() const;

    // The number index from the symbols in order; the first symbol with a number wins. With
    // WithExc a duplicate raises 1615 "Double symbol number: %d" (the first duplicate in table
    // order) after the index is complete.
    void CreateNumberIdxTab(bool WithExc);
    // By binary search of the index; none when the number is absent.
    TKClass_BasicSymbol* GetSymbolByNumber(qint32 Number) const;
    // The symbol's position; 0 when the number is absent (as for the first symbol).
    qint32 GetSymbolIndexByNumber(qint32 Number) const;
    // -1 out of range.
    qint32 GetSymbolNumberByIndex(qint32 Index) const;
    // Empty out of range.
    QString GetSymbolNameByIndex(qint32 Index) const;
    // The position of the first symbol named AName ignoring case; -1 when none.
    qint32 GetSymbolIndexByName(const QString& AName) const;

    // Compiles an ASCII symbol table into this library; the descriptor stays (ADescriptor is not
    // used). ActZeile receives the 1-based number of the line being read. A faulty table raises
    // EKolvexError 1615, 1618, 1620 or 1621 with the line's text and ActZeile; compilation stops
    // at the first error and the library keeps what was compiled, with its index rebuilt. For a
    // symbol without commands ActZeile is its header line plus 1.
    void CreateFromASCII(const QStringList& Lines, const QString& ADescriptor, qint32& ActZeile);
    // One clear-text metafile per symbol in RootFolder (created when missing), named Descriptor
    // (letters, digits, "_" and "-" kept, any other character as "_"), "_", the number with at
    // least five digits and ".cgm"; CR LF lines in the system code page, each file replaced only
    // when complete. The action window (4182) runs meanwhile and closes on every path.
    void CreateCGM(const QString& RootFolder) const;
    // The file name part CreateCGM makes of a descriptor.
    static QString CGMFileBaseName(const QString& Descriptor);

    // From the previous version's symbol table (TAllSym): descriptor, kind and every symbol; then
    // the index. Other sources change nothing.
    void ConvertFromObject(TKBaseObject* source) override;
    // Checks the header ("Kolvex20-SYMLIB"). Version 2 and above is read as a class stream; a
    // file of the previous major version is read in 8-bit text mode and converted (Unicode text
    // mode afterwards on every path).
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // "Kolvex20-SYMLIB" 2.0 (both low bytes 0); old stream class 1605.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    void AfterInitProperties() override;

protected:
    TKClass_SymbolLib() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    const TKolvexNumberIndex::TEntry* FindNumber(qint32 Number) const { return FNumbIdx.Find(Number); }

    // Sorted by number, one entry per number.
    TKolvexNumberIndex FNumbIdx;
};

// A library name as graphic documents, palettes and object types carry it: 1 to 8 characters,
// no path separator, drive colon or "..".
bool IsSymbolLibName(const QString& Name);

// The program's symbol registry: the names of the library files of the system library folder
// and the loaded libraries, which it owns. Names are compared ignoring case.
class TSGN_SymReg {
public:
    // With the built-in library "$TSISYTB" (symbol 0, message 1617 "Empty", no commands).
    explicit TSGN_SymReg(const QString& SyslibFolder);
    ~TSGN_SymReg();
    TSGN_SymReg(const TSGN_SymReg&) = delete;
    TSGN_SymReg& operator=(const TSGN_SymReg&) = delete;

    QString SyslibFolder() const { return FSyslibFolder; }
    // The names (without extension) of the "*.SYM" files of the folder, sorted ignoring case;
    // only names of the library-name rule.
    const QStringList& SYM_List() const { return FSymList; }
    void ReadSymbList();
    // Nothing when a library of the name is loaded. Otherwise loads Descriptor + ".SYM" found
    // in the folder ignoring case; the library's descriptor becomes the file's name, whatever
    // the file holds. A failure, or a name outside the library-name rule, raises
    // 1614 "The signature/symbol table %s could not be loaded." (the cause's text as a detail
    // line) unless IgnoreException; the library then stays unloaded.
    void LoadSymbolLib(const QString& Descriptor, bool IgnoreException);
    void UnLoadSymbolLib(const QString& Descriptor);
    // Saves the loaded library to the file (replaced only by a complete one); nothing when it is
    // not loaded.
    void StoreSymbolLib(const QString& Descriptor, const QString& FileName);
    TKClass_SymbolLib* FindSymbolLib(const QString& Descriptor) const;
    // Replaces the library of the name by SymbolLib, which gets the name; the registry owns it.
    void RefreshSymbolLib(const QString& Descriptor, TKOwned<TKClass_SymbolLib> SymbolLib);
    qsizetype LoadedCount() const { return qsizetype(FLoaded.size()); }

    // 0 when not loaded.
    qint32 GetSymbolCount(const QString& Descriptor) const;
    // Empty when not loaded or out of range.
    QString GetSymbolName(const QString& Descriptor, qint32 Index) const;
    // The library's answer; -1 when it is not loaded.
    qint32 GetSymbolIndexByName(const QString& Descriptor, const QString& AName) const;
    qint32 GetSymbolIndexByNumber(const QString& Descriptor, qint32 Number) const;
    qint32 GetSymbolNumberByIndex(const QString& Descriptor, qint32 Index) const;

private:
    QString FSyslibFolder;
    QStringList FSymList;
    std::vector<TKOwned<TKClass_SymbolLib>> FLoaded;
};

// The program's registry; none before CreateSymbolRegistry and after FreeSymbolRegistry.
TSGN_SymReg* SymbolRegistry();
// Creates the registry for the folder (freeing one before), reads its list and loads
// "ZOZAVAD"; a failure to load it is raised, the registry stays.
void CreateSymbolRegistry(const QString& SyslibFolder);
void FreeSymbolRegistry();
