#pragma once

#include "config/KolvexConfigServices.h"
#include "core/model/KolvexTranslationTypes.h"

// The one object behind the translation-type, sign-registry and sign-library services of the
// layers below the graphics: it forwards to the translation types, the sign registry and the
// symbol registry of the graphics primitives, and gives the "not loaded" answers while one of
// them does not exist.
class TKolvexSignServices final : public IKolvexTranslationTypes,
                                  public IKolvexSignRegistry,
                                  public IKolvexSignLibraries {
public:
    // ---- Translation types ----
    bool HasTranslationType(quint16 id) const override;
    QString GetTypeName(quint16 id) const override;
    QString GetSignTable(quint16 id) const override;
    QStringList GetTypeNames() const override;
    QList<quint16> GetTypeIds() const override;
    int TryFindSymbolLibLanguage(const QString& descriptor) const override;
    int TryFindSignLibLanguage(const QString& descriptor) const override;

    // ---- Sign registry ----
    void LoadSignLib(const QString& descriptor, bool ignoreFailure) override;
    QList<qint32> GetSignNumbers(const QString& descriptor) const override;
    // SgnNull for a number the table lacks or a table that is not loaded.
    TSgnDrawType GetSignTypeByNumber(const QString& descriptor, qint32 number) const override;
    quint32 GetSignColorByNumber(const QString& descriptor, qint32 number) const override;
    // The library files of the system library folder.
    QStringList GetSignTables() const override;

    // ---- Sign and symbol libraries ----
    QString SignTableName(qint32 translationType) const override;
    QString SymbolTableName(qint32 translationType) const override;
    void LoadSignLibrary(const QString& name) override;
    void LoadSymbolLibrary(const QString& name) override;
    void ReadLibraryLists() override;
};

// The program's object; installed by the library's start-up step at kstp_Services.
TKolvexSignServices& KolvexSignServices();
void InstallKolvexSignServices();
void UninstallKolvexSignServices();
