// STORED FORMAT: the per-user settings store. A change needs a round-trip test.
#include "core/collections/KolvexRegistry.h"

#include "core/collections/KolvexConstants.h"
#include "core/collections/TStringList.h"
#include "core/util/NumberParsing.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

ERegistryException::ERegistryException(QString message)
    : FMessage(std::move(message))
    , FWhat(FMessage.toStdString())
{
}

namespace KolvexRegistry_impl {
namespace {

const QString kTextTag = QStringLiteral("sz:");
const QString kIntegerTag = QStringLiteral("dword:");
const QString kBinaryTag = QStringLiteral("hex:");

QString& activeKey()
{
    static QString key = KolvexRegistryKey();
    return key;
}

QStringList segments(const QString& path)
{
    return path.split(u'\\', Qt::SkipEmptyParts);
}

// QSettings separates groups with "/" and "\"; names keep both (and "%") escaped.
QString escapeName(const QString& name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'%')
            result += QStringLiteral("%25");
        else if (c == u'/')
            result += QStringLiteral("%2F");
        else if (c == u'\\')
            result += QStringLiteral("%5C");
        else
            result += c;
    }
    return result;
}

QString unescapeName(const QString& stored)
{
    if (!stored.contains(u'%'))
        return stored;
    QString result;
    result.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QStringView rest = QStringView(stored).sliced(i);
        if (rest.startsWith(u"%25")) {
            result += u'%';
            i += 2;
        } else if (rest.startsWith(u"%2F", Qt::CaseInsensitive)) {
            result += u'/';
            i += 2;
        } else if (rest.startsWith(u"%5C", Qt::CaseInsensitive)) {
            result += u'\\';
            i += 2;
        } else {
            result += stored.at(i);
        }
    }
    return result;
}

enum class ValueKind { Missing, Text, Integer, Binary };

struct StoredValue {
    ValueKind Kind = ValueKind::Missing;
    QString Text;
    qint32 Integer = 0;
    QByteArray Bytes;
};

bool isHexDigits(QStringView text)
{
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return text.size() % 2 == 0;
}

StoredValue decodeValue(const QVariant& raw)
{
    StoredValue value;
    if (!raw.isValid())
        return value;
    if (raw.typeId() == QMetaType::QByteArray) {
        value.Kind = ValueKind::Binary;
        value.Bytes = raw.toByteArray();
        return value;
    }
    const QString text = raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(u',') : raw.toString();
    if (text.startsWith(kTextTag)) {
        value.Kind = ValueKind::Text;
        value.Text = text.mid(kTextTag.size());
        return value;
    }
    if (text.startsWith(kIntegerTag)) {
        bool ok = false;
        const qint32 number = text.mid(kIntegerTag.size()).toInt(&ok);
        if (ok) {
            value.Kind = ValueKind::Integer;
            value.Integer = number;
            return value;
        }
    } else if (text.startsWith(kBinaryTag) && isHexDigits(QStringView(text).sliced(kBinaryTag.size()))) {
        value.Kind = ValueKind::Binary;
        value.Bytes = QByteArray::fromHex(text.mid(kBinaryTag.size()).toLatin1());
        return value;
    }
    value.Kind = ValueKind::Text;   // untagged: a value edited by hand
    value.Text = text;
    return value;
}

// One opened key: base key + sub-key + section, resolved segment by segment without regard to
// case against the groups that exist.
class RegistryKey {
public:
    RegistryKey(const QString& baseKey, const QString& subKey, const QString& section)
        : FSettings(RegistryStoreFileName(), QSettings::IniFormat)
    {
        CheckStatus();
        QStringList path = segments(baseKey);
        path += segments(subKey);
        for (const QString& segment : std::as_const(path))
            FPath = ChildGroup(FPath, segment);
        FKeyPath = FPath;
        const QStringList sectionPath = segments(section);
        for (const QString& segment : sectionPath)
            FPath = ChildGroup(FPath, segment);
    }

    // Whether the section exists; the key itself counts as created by opening it.
    bool Exists()
    {
        if (FPath == FKeyPath)
            return true;
        const qsizetype slash = FPath.lastIndexOf(u'/');
        const QString parent = slash < 0 ? QString() : FPath.left(slash);
        const QString last = slash < 0 ? FPath : FPath.mid(slash + 1);
        return Groups(parent).contains(last);
    }

    StoredValue Read(const QString& name)
    {
        const QString stored = StoredName(name);
        if (stored.isEmpty())
            return {};
        return decodeValue(FSettings.value(Join(stored)));
    }

    void WriteText(const QString& name, const QString& text) { Write(name, kTextTag + text); }
    void WriteInteger(const QString& name, qint32 number) { Write(name, kIntegerTag + QString::number(number)); }
    void WriteBinary(const QString& name, const QByteArray& bytes)
    {
        Write(name, kBinaryTag + QString::fromLatin1(bytes.toHex()));
    }

    // Names of the values, unescaped, in the store's order.
    QStringList ValueNames()
    {
        QStringList names;
        const QStringList keys = Keys();
        for (const QString& key : keys)
            names.append(unescapeName(key));
        return names;
    }

    QStringList SubKeyNames()
    {
        QStringList names;
        const QStringList groups = Groups(FPath);
        for (const QString& group : groups)
            names.append(unescapeName(group));
        return names;
    }

    // Removes the key with its values and sub-keys. Written at once.
    void Erase()
    {
        if (FPath.isEmpty())
            return;
        FSettings.remove(FPath);
        Flush();
    }

    void Flush()
    {
        FSettings.sync();
        CheckStatus();
    }

private:
    void CheckStatus() const
    {
        if (FSettings.status() == QSettings::AccessError)
            throw ERegistryException(QStringLiteral("The settings store %1 cannot be accessed.").arg(FSettings.fileName()));
    }

    QString Join(const QString& name) const { return FPath.isEmpty() ? name : FPath + u'/' + name; }

    QStringList Groups(const QString& group)
    {
        if (group.isEmpty())
            return FSettings.childGroups();
        FSettings.beginGroup(group);
        const QStringList groups = FSettings.childGroups();
        FSettings.endGroup();
        return groups;
    }

    QStringList Keys()
    {
        if (FPath.isEmpty())
            return FSettings.childKeys();
        FSettings.beginGroup(FPath);
        const QStringList keys = FSettings.childKeys();
        FSettings.endGroup();
        return keys;
    }

    QString ChildGroup(const QString& parent, const QString& segment)
    {
        const QString escaped = escapeName(segment);
        const QStringList groups = Groups(parent);
        QString chosen = escaped;
        for (const QString& group : groups) {
            if (group.compare(escaped, Qt::CaseInsensitive) == 0) {
                chosen = group;
                break;
            }
        }
        return parent.isEmpty() ? chosen : parent + u'/' + chosen;
    }

    // The stored spelling of the value name; empty when there is none.
    QString StoredName(const QString& name)
    {
        const QStringList keys = Keys();
        for (const QString& key : keys) {
            if (unescapeName(key).compare(name, Qt::CaseInsensitive) == 0)
                return key;
        }
        return {};
    }

    void Write(const QString& name, const QString& taggedValue)
    {
        const QString dir = QFileInfo(FSettings.fileName()).absolutePath();
        if (!QFileInfo::exists(dir)) {
            QDir().mkpath(dir);
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QString stored = StoredName(name);
        if (stored.isEmpty())
            stored = escapeName(name);
        FSettings.setValue(Join(stored), taggedValue);
        Flush();
    }

    QSettings FSettings;
    QString FKeyPath;   // QSettings group path of base key + sub-key, "/"-separated, escaped
    QString FPath;      // the same with the section
};

// The text of a text or integer value; empty for other values.
QString textOf(const StoredValue& value)
{
    if (value.Kind == ValueKind::Text)
        return value.Text;
    if (value.Kind == ValueKind::Integer)
        return QString::number(value.Integer);
    return {};
}

QString readString(const QString& baseKey, const QString& subKey, const QString& section, const QString& name,
                   const QString& defaultValue)
{
    RegistryKey key(baseKey, subKey, section);
    const StoredValue value = key.Read(name);
    if (value.Kind == ValueKind::Text || value.Kind == ValueKind::Integer)
        return textOf(value);
    return defaultValue;
}

qint32 readInteger(const QString& baseKey, const QString& subKey, const QString& section, const QString& name,
                   qint32 defaultValue)
{
    RegistryKey key(baseKey, subKey, section);
    const StoredValue value = key.Read(name);
    if (value.Kind == ValueKind::Integer)
        return value.Integer;
    qint32 number = 0;
    if (value.Kind == ValueKind::Text && TryTextToInt32(value.Text, number))
        return number;
    return defaultValue;
}

void writeString(const QString& baseKey, const QString& subKey, const QString& section, const QString& name,
                 const QString& value)
{
    RegistryKey(baseKey, subKey, section).WriteText(name, value);
}

void writeInteger(const QString& baseKey, const QString& subKey, const QString& section, const QString& name,
                  qint32 value)
{
    RegistryKey(baseKey, subKey, section).WriteInteger(name, value);
}

QByteArray streamContent(QIODevice* stream)
{
    if (auto* buffer = qobject_cast<QBuffer*>(stream))
        return buffer->data();
    const qint64 position = stream->pos();
    stream->seek(0);
    QByteArray bytes = stream->readAll();
    stream->seek(position);
    return bytes;
}

} // namespace
} // namespace KolvexRegistry_impl


QString RegistryStoreFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Kolvex-System/registry.ini");
}

QString ActiveRegistryKey()
{
    return KolvexRegistry_impl::activeKey();
}

void SetActiveRegistryKey(const QString& key)
{
    KolvexRegistry_impl::activeKey() = key.endsWith(u'\\') ? key : key + u'\\';
}

void ClearActiveRegistryKey()
{
    KolvexRegistry_impl::activeKey() = KolvexRegistryKey();
}

QString SafeRegistryKeySegment(const QString& name)
{
    QString result;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u' ')
            result += c;
    }
    return result.trimmed();
}

bool ExtendActiveRegistryKey(const QString& solutionSettingsName)
{
    const QString segment = SafeRegistryKeySegment(solutionSettingsName);
    if (segment.isEmpty())
        return false;
    KolvexRegistry_impl::activeKey() = KolvexRegistryKey() + QStringLiteral("Solutions\\") + segment + u'\\';
    return true;
}

QString ReadSystemRegistryString(const QString& subKey, const QString& section, const QString& name,
                                 const QString& defaultValue)
{
    return KolvexRegistry_impl::readString(KolvexRegistry_impl::activeKey(), subKey, section, name, defaultValue);
}

void WriteSystemRegistryString(const QString& subKey, const QString& section, const QString& name,
                               const QString& value)
{
    KolvexRegistry_impl::writeString(KolvexRegistry_impl::activeKey(), subKey, section, name, value);
}

qint32 ReadSystemRegistryInteger(const QString& subKey, const QString& section, const QString& name,
                                 qint32 defaultValue)
{
    return KolvexRegistry_impl::readInteger(KolvexRegistry_impl::activeKey(), subKey, section, name, defaultValue);
}

void WriteSystemRegistryInteger(const QString& subKey, const QString& section, const QString& name, qint32 value)
{
    KolvexRegistry_impl::writeInteger(KolvexRegistry_impl::activeKey(), subKey, section, name, value);
}

bool ReadSystemRegistryBool(const QString& subKey, const QString& section, const QString& name, bool defaultValue)
{
    switch (ReadSystemRegistryInteger(subKey, section, name, -1)) {
    case 0:
        return false;
    case 1:
        return true;
    default:
        return defaultValue;
    }
}

void WriteSystemRegistryBool(const QString& subKey, const QString& section, const QString& name, bool value)
{
    WriteSystemRegistryInteger(subKey, section, name, value ? 1 : 0);
}

void WriteSystemRegistryStream(const QString& subKey, const QString& section, const QString& name, QIODevice* stream)
{
    const QByteArray bytes = stream ? KolvexRegistry_impl::streamContent(stream) : QByteArray();
    KolvexRegistry_impl::RegistryKey(KolvexRegistry_impl::activeKey(), subKey, section).WriteBinary(name, bytes);
}

qint64 ReadSystemRegistryStream(const QString& subKey, const QString& section, const QString& name, QIODevice* stream)
{
    KolvexRegistry_impl::RegistryKey key(KolvexRegistry_impl::activeKey(), subKey, section);
    const KolvexRegistry_impl::StoredValue value = key.Read(name);
    if (value.Kind != KolvexRegistry_impl::ValueKind::Binary || !stream || value.Bytes.isEmpty())
        return 0;
    return stream->write(value.Bytes);
}

void ReadSystemRegistrySection(const QString& subKey, const QString& section, TStringList& list)
{
    list.Clear();
    KolvexRegistry_impl::RegistryKey key(KolvexRegistry_impl::activeKey(), subKey, section);
    const QStringList names = key.ValueNames();
    for (const QString& name : names) {
        list.Add(name + u'=' + KolvexRegistry_impl::textOf(key.Read(name)));
    }
}

void WriteSystemRegistrySection(const QString& subKey, const QString& section, const TStringList& list)
{
    KolvexRegistry_impl::RegistryKey key(KolvexRegistry_impl::activeKey(), subKey, section);
    key.Erase();
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const QString& line = list.Strings(i);
        const qsizetype separator = line.indexOf(u'=');
        const QString name = separator < 0 ? line : line.left(separator);
        if (name.isEmpty())
            continue;
        key.WriteText(name, separator < 0 ? QString() : line.mid(separator + 1));
    }
}

void ReadSystemRegistrySections(const QString& subKey, TStringList& list)
{
    list.Clear();
    KolvexRegistry_impl::RegistryKey key(KolvexRegistry_impl::activeKey(), subKey, QString());
    list.AddStrings(key.SubKeyNames());
}

void ReadSystemRegistryList(const QString& subKey, const QString& section, const QString& prefix, quint8 maxCount,
                            TStringList& list)
{
    list.Clear();
    KolvexRegistry_impl::RegistryKey key(KolvexRegistry_impl::activeKey(), subKey, section);
    for (int i = 0; i < maxCount; ++i) {
        const QString text = KolvexRegistry_impl::textOf(key.Read(prefix + QString::number(i)));
        if (text.isEmpty())
            break;
        list.Add(text);
    }
}

void WriteSystemRegistryList(const QString& subKey, const QString& section, const QString& prefix,
                             const TStringList& list)
{
    KolvexRegistry_impl::RegistryKey key(KolvexRegistry_impl::activeKey(), subKey, section);
    key.Erase();
    int number = 0;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (list.Strings(i).isEmpty())
            continue;
        key.WriteText(prefix + QString::number(number++), list.Strings(i));
    }
}

void EraseSystemRegistrySection(const QString& subKey, const QString& section)
{
    KolvexRegistry_impl::RegistryKey(KolvexRegistry_impl::activeKey(), subKey, section).Erase();
}

void ClearSystemRegistrySection(const QString& subKey, const QString& section)
{
    KolvexRegistry_impl::RegistryKey key(KolvexRegistry_impl::activeKey(), subKey, section);
    key.Erase();
    key.WriteText(QStringLiteral("Empty"), QString());
}

bool SystemRegistrySectionExists(const QString& subKey, const QString& section)
{
    return KolvexRegistry_impl::RegistryKey(KolvexRegistry_impl::activeKey(), subKey, section).Exists();
}

QString ReadRegistryString(const QString& subKey, const QString& section, const QString& name,
                           const QString& defaultValue)
{
    return KolvexRegistry_impl::readString(KolvexRegistryKey(), subKey, section, name, defaultValue);
}

void WriteRegistryString(const QString& subKey, const QString& section, const QString& name, const QString& value)
{
    KolvexRegistry_impl::writeString(KolvexRegistryKey(), subKey, section, name, value);
}

qint32 ReadRegistryInteger(const QString& subKey, const QString& section, const QString& name, qint32 defaultValue)
{
    return KolvexRegistry_impl::readInteger(KolvexRegistryKey(), subKey, section, name, defaultValue);
}

void WriteRegistryInteger(const QString& subKey, const QString& section, const QString& name, qint32 value)
{
    KolvexRegistry_impl::writeInteger(KolvexRegistryKey(), subKey, section, name, value);
}

QString GetActiveDSUserName()
{
    return ReadRegistryString(QStringLiteral("System\\"), QString(), QStringLiteral("ActiveDSUserName"),
                              QStringLiteral("ActiveDS not available"));
}

qint32 GetDIN4022FontSize()
{
    const qint32 size = ReadSystemRegistryInteger(QString(), QStringLiteral("DIN4022"), QStringLiteral("FontSize"), 8);
    return size < 6 || size > 8 ? 8 : size;
}

qint32 GetDIN4022DepthDecimals()
{
    const qint32 decimals
        = ReadSystemRegistryInteger(QString(), QStringLiteral("DIN4022"), QStringLiteral("DepthDecimals"), 2);
    return decimals < 0 || decimals > 5 ? 2 : decimals;
}
