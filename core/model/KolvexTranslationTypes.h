#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The translation types (description languages and standards) of the graphics primitives,
// as the layers below them ask for them: by 16-bit id, and by the sign or symbol library a
// language uses. The graphics primitives implement and install the one service; until then the
// default answers that no translation type exists. An installed service is not owned: whoever
// installs it uninstalls it before freeing it.
class IKolvexTranslationTypes {
public:
    virtual ~IKolvexTranslationTypes() = default;

    // A translation type of this id exists.
    virtual bool HasTranslationType(quint16 id) const;
    // The name of the translation type; empty when there is none.
    virtual QString GetTypeName(quint16 id) const;
    // The descriptor of the sign table used with the language; empty when there is none.
    virtual QString GetSignTable(quint16 id) const;
    // One line per translation type: name, " [", id, "]", in id order.
    virtual QStringList GetTypeNames() const;
    // The ids of every translation type, in id order.
    virtual QList<quint16> GetTypeIds() const;
    // The language number of the first translation type whose symbol library (sign library)
    // name equals the descriptor, ignoring case; -1 when none does.
    virtual int TryFindSymbolLibLanguage(const QString& descriptor) const;
    virtual int TryFindSignLibLanguage(const QString& descriptor) const;
};

// The installed service, or the default one that knows no translation type.
IKolvexTranslationTypes& KolvexTranslationTypes();
// Installs the service (nullptr restores the default).
void InstallKolvexTranslationTypes(IKolvexTranslationTypes* service);

// ---------------------------------------------------------------------------------------------
// The fill record the drawing routines of the graphics primitives take: plain values of fixed
// layout, copied whole. Colours are 32-bit colour values with red in the low byte.

// One sign of a fill with its quality (how it is laid out in a mixed fill).
struct TSignQ {
    qint16 SIdx = 0;   // sign number in the sign library; 0: no sign
    quint8 SQu = 0;
    bool operator==(const TSignQ&) const = default;
};

struct TDrawSign {
    TSignQ MainSign[4];        // drawn on top of each other
    quint8 MainSignC = 0;      // main signs used, 0 to 4
    TSignQ NebenSign;          // the secondary sign; SIdx 0: none
    quint32 BackColor = 0xFFFFFF;
    quint32 SignColor = 0;
    bool Transparent = false;  // the background is not filled
    qint32 AddSign[4] = {};    // numbers of four added signs, never stored
    qint32 AddSignC = 0;       // count of those, 0 after reading

    // The arrays by place, counted from 1 as the drawing routines count them; a place outside
    // 1..4 raises std::out_of_range.
    TSignQ& MainSignAt(int place);
    const TSignQ& MainSignAt(int place) const;
    qint32& AddSignAt(int place);
    qint32 AddSignAt(int place) const;
    // Field by field, every place and Transparent included (SameDrawSign compares as drawn).
    bool operator==(const TDrawSign&) const = default;
};

// The kinds of fill pattern (core/legacy/KL3_Signs.h).
enum TSgnDrawType : quint8;

// The sign registry of the graphics primitives, as far as the layers below them need it. The
// graphics primitives implement and install it; until then loading does nothing. An installed
// registry is not owned.
class IKolvexSignRegistry {
public:
    virtual ~IKolvexSignRegistry() = default;

    // Loads the sign library (sign table) of the descriptor unless it is loaded. A library that
    // cannot be read raises EKolvexError (1614 with the descriptor) unless ignoreFailure is set,
    // when it stays unloaded silently.
    virtual void LoadSignLib(const QString& descriptor, bool ignoreFailure);

    // The pattern numbers of a loaded sign table, in table order; none by default.
    virtual QList<qint32> GetSignNumbers(const QString& descriptor) const;
    // The kind of a pattern of the table; SgnInvalid for an unknown table or number.
    virtual TSgnDrawType GetSignTypeByNumber(const QString& descriptor, qint32 number) const;
    // The table's own background colour of the pattern; white for an unknown one.
    virtual quint32 GetSignColorByNumber(const QString& descriptor, qint32 number) const;
    // The descriptors of the sign tables the registry knows; none by default.
    virtual QStringList GetSignTables() const;
};

// The installed sign registry, or the default one that loads nothing.
IKolvexSignRegistry& KolvexSignRegistry();
// Installs the registry (nullptr restores the default).
void InstallKolvexSignRegistry(IKolvexSignRegistry* registry);
