#pragma once

#include "core/model/TK_Kolvex.h"
#include "tables/KolvexTableServices.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>

// A dictionary of a few codes and the registration that holds it under one descriptor. Its
// validation accepts a comma-separated list of its codes and records what it was asked.
class CodeList final : public IKolvexDictionary, public IKolvexDictionaryRegistration {
public:
    struct Code {
        QString code;
        QString longText;
        QString normText;
        QList<qint32> types;
        bool wellDesignPoint = false;
        bool measuringPoint = false;
        QString classData;
    };
    QList<Code> Codes = {
        {"G", "Gravel", "gravelly", {}, false, false, "SOIL"},
        {"S", "Sand", "sandy", {}, false, false, "SOIL"},
        {"FP", "Filter pipe", {}, {}, false, true, "WELL"},
        {"SP", "Sump", {}, {}, true, false, "WELL"},
        {"P1", "Percussion", {}, {3, 5}, false, false, {}},
        {"P2", "Push", {}, {5}, false, false, {}},
        {"C1", "Core", {}, {7}, false, false, {}},
        {"X", {}, {}, {}, false, false, {}},
    };

    int ValidateCalls = 0;
    TVAL_InpFldType LastInputType = TV_NoDict;
    TTK_ValidInfo LastInfo;
    QString LastClass;

    const Code* Find(const QString& code) const
    {
        for (const Code& entry : Codes) {
            if (entry.code == code)
                return &entry;
        }
        return nullptr;
    }

    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    QList<qint32> GetCodeTypes(const QString& code) override
    {
        const Code* entry = Find(code);
        return entry ? entry->types : QList<qint32>{};
    }
    bool GetDefaultLongText(const QString& code, QString& longText) override
    {
        const Code* entry = Find(code);
        if (!entry)
            return false;
        longText = entry->longText;
        return true;
    }
    bool FindCodeByLongText(const QString& longText, QString& code) override
    {
        for (const Code& entry : Codes) {
            if (!entry.longText.isEmpty() && entry.longText == longText) {
                code = entry.code;
                return true;
            }
        }
        return false;
    }
    QStringList GetDefaultLongs() override
    {
        QStringList longs;
        for (const Code& entry : Codes)
            longs.append(entry.longText);
        return longs;
    }
    bool SEARCH_CODEExistExt(const QString& code, const QString& classData, bool& emptyClass) override
    {
        emptyClass = !classData.isEmpty() &&
                     std::none_of(Codes.begin(), Codes.end(), [&](const Code& c) { return c.classData == classData; });
        LastClass = classData;
        const Code* entry = Find(code);
        return entry && (classData.isEmpty() || entry->classData == classData);
    }
    bool SEARCH_CODEIsWellDesignPoint(const QString& code) override
    {
        const Code* entry = Find(code);
        return entry && entry->wellDesignPoint;
    }
    bool SEARCH_CODEIsMeasurementPointCode(const QString& code) override
    {
        const Code* entry = Find(code);
        return entry && entry->measuringPoint;
    }
    bool SEARCH_SearchCodeByDefaultNormText(const QString& text, QString& code) override
    {
        for (const Code& entry : Codes) {
            if (!entry.normText.isEmpty() && entry.normText == text) {
                code = entry.code;
                return true;
            }
        }
        return false;
    }

    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor.compare(QLatin1String("SOIL"), Qt::CaseInsensitive) == 0 ? this : nullptr;
    }
    bool ValidateDictionary(TVAL_InpFldType inputType, const QString& text, TTK_ValidInfo& validInfo) override
    {
        ++ValidateCalls;
        LastInputType = inputType;
        LastInfo = validInfo;
        for (const QString& part : text.split(u',')) {
            if (!Find(part.trimmed())) {
                validInfo.ErrorMessage = QStringLiteral("Unknown code ") + part.trimmed();
                return false;
            }
        }
        return true;
    }
};

