#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The borehole layout of a drawing standard.
enum TDrawBoreholeOption : quint8 {
    tdbopt_Din = 0,
    tdbopt_Nen = 1,
};

// One translation type (class id 932): a drawing standard with its sign library, its symbol
// library and its borehole layout. Built in code, never stored by the user.
class TKClass_TranslationType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TranslationType, TK_Kolvex)
public:
    static constexpr quint8 PropTranslationID = 1;
    static constexpr quint8 PropTranslationName = 2;
    static constexpr quint8 PropTranslationSignTable = 3;
    static constexpr quint8 PropTranslationSymbTable = 4;
    static constexpr quint8 PropDrawBoreholeOption = 5;

    quint16 TranslationID() const { return GetPVWord16(PropTranslationID); }
    void SetTranslationID(quint16 value) { SetPVWord16(PropTranslationID, value); }
    QString TranslationName() const { return GetPVString(PropTranslationName); }
    void SetTranslationName(const QString& value) { SetPVString(PropTranslationName, value); }
    // The descriptor of the sign library.
    QString TranslationSignTable() const { return GetPVString(PropTranslationSignTable); }
    void SetTranslationSignTable(const QString& value) { SetPVString(PropTranslationSignTable, value); }
    // The descriptor of the symbol library; empty when the standard has none.
    QString TranslationSymbTable() const { return GetPVString(PropTranslationSymbTable); }
    void SetTranslationSymbTable(const QString& value) { SetPVString(PropTranslationSymbTable, value); }
    // Read and written as an enumeration property.
    TDrawBoreholeOption DrawBoreholeOption() const;
    void SetDrawBoreholeOption(TDrawBoreholeOption value);

    // TranslationName.
    QString UserClassName() const override;

protected:
    TKClass_TranslationType() = default;
    void InitProperties() override;
};
