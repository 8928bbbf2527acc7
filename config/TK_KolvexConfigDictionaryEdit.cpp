#include "config/TK_KolvexConfigDictionaryEdit.h"

#include "config/KolvexConfigIniValues.h"
#include "ui/forms/files/KolvexSystemInfo.h"

namespace TK_KolvexConfigDictionaryEdit_impl {
namespace {

TKolvexUserNameSource gUserNameSource = nullptr;

QString loggedOnUserUpper()
{
    return (gUserNameSource ? gUserNameSource() : GetWindowsUserNameUpper()).trimmed().toUpper();
}

} // namespace
} // namespace TK_KolvexConfigDictionaryEdit_impl

void InstallDictionaryEditUserNameSource(TKolvexUserNameSource source)
{
    TK_KolvexConfigDictionaryEdit_impl::gUserNameSource = source;
}

void TKClass_KolvexConfigDictionaryEdit::ReadFromKolvexIni(TKCustomIniFile& IniFile)
{
    FDictionaries.Clear();
    const QString user = TK_KolvexConfigDictionaryEdit_impl::loggedOnUserUpper();
    if (user.isEmpty())
        return;
    const TKolvexIniSection section(IniFile, QStringLiteral("DictionaryEdit"));
    for (const TKolvexIniSection::Entry& entry : section.Entries()) {
        const QStringList users = entry.Value.split(u',');
        for (const QString& listed : users) {
            if (listed.trimmed().compare(user, Qt::CaseInsensitive) == 0) {
                FDictionaries.Add(entry.Name);
                break;
            }
        }
    }
}

bool TKClass_KolvexConfigDictionaryEdit::CanEditDictionary(const QString& Desc) const
{
    for (qsizetype i = 0; i < FDictionaries.Count(); ++i) {
        if (FDictionaries.Strings(i).compare(Desc, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
