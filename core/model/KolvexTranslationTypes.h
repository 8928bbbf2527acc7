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
