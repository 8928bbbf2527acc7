#pragma once

#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/TK_TranslationType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// The fixed list of translation types (class id 933): the drawing standards with their sign and
// symbol libraries and borehole layouts, filled in code when it is created. Every operation takes
// the 16-bit id and works on the first item of that id.
class TKClass_TranslationTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TranslationTypes, TK_Kolvex)
public:
    TKClass_TranslationType* AddTranslationType(quint16 ID, const QString& Name, const QString& SignTable,
                                                const QString& SymbTable, TDrawBoreholeOption BoreholeOption);
    // The 35 standards in order.
    void PrepareKolvexTranslationTypes();
    TKClass_TranslationType* GetTranslationType(quint16 ID) const;
    TKClass_TranslationType* Item(qsizetype Index) const;

    // Empty for an unknown id.
    QString GetTypeName(quint16 ID) const;
    QString GetSignTable(quint16 ID) const;
    QString GetSymbTable(quint16 ID) const;
    // Both library names, each "ZOZAVAD" when empty (also for an unknown id).
    void GetSignSymbTables(quint16 ID, QString& SignTable, QString& SymbTable) const;
    // Loads the sign library into the sign registry (failures raised) and the symbol library
    // into the symbol registry, each only when its name is not empty.
    void LoadSignSymbTables(quint16 ID) const;
    // The sign library of the user language's standard: German 1, English 5, language 2 the
    // standard 2, French 6, Russian 22; "ZOZAVAD" for any other language.
    QString GetCurrentUILanguageSignTable() const;
    // tdbopt_Din for an unknown id.
    TDrawBoreholeOption GetBoreholeOption(quint16 ID) const;
    // 2 for tdbopt_Nen, else 1.
    qint32 GetSignMergeType(quint16 ID) const;
    // 200 for tdbopt_Nen, else 100.
    qint32 GetBoreholeLogWide(quint16 ID) const;
    // 1 for tdbopt_Nen, else 3.
    qint32 GetBoreholeTextAlign(quint16 ID) const;
    // Appends "name [id]" for every item in order.
    void GetTypeNames(QStringList& List) const;
    // "(" message 1038 "Automatic" ")", then GetTypeNames: position i is translation type i.
    void GetTypeNamesAuto(QStringList& List) const;
    // The id of the first item whose sign (symbol) library equals the descriptor ignoring case;
    // -1 when none.
    qint32 TryFindSignLibLanguage(const QString& Descriptor) const;
    qint32 TryFindSymbolLibLanguage(const QString& Descriptor) const;

    // Fills the list.
    void AfterInitProperties() override;
    // The item class is TKClass_TranslationType.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_TranslationTypes() = default;
    void InitProperties() override;
};

// The program's translation types: none before CreateTranslationTypes and after
// FreeTranslationTypes.
TKClass_TranslationTypes* TranslationTypes();
void CreateTranslationTypes();
void FreeTranslationTypes();
