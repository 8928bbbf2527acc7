// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_Methods.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace KL3_Methods_impl {
namespace {

// Reads the old measurement methods, grouped by data type, and moves a folder's old methods file
// over to its replacement. The migration loads the old file, passes the result to convert, lets
// save write the new file, and removes the old one only after the new header has been checked.
constexpr quint16 kMsgBadFile = 1630;

// The new file exists and its header passes the check.
bool readsBack(const QString& fileName, const TSTMIdf& identifier)
{
    if (!QFileInfo(fileName).isFile())
        return false;
    try {
        TKolvexStream stream;
        stream.LoadFromFile(fileName);
        // Only the header is checked; the content behind it is not loaded.
        stream.CheckStream(identifier);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace
} // namespace KL3_Methods_impl

void TIVO_Methode::Load(TSReader& reader)
{
    MethodId = reader.ReadInt32();
    Name = reader.ReadString();
    Comment = reader.ReadString();
    DIN = reader.ReadString();
    EU_Norm = reader.ReadString();
    ISO_Norm = reader.ReadString();
}

void TIVO_DatTypMethoden::Load(TSReader& reader)
{
    DatTypDesc = reader.ReadShortDescriptor();
    DTMethoden = GetOldColl(reader, ClassOf<TIVO_Methode>());
}

void TIVO_Methoden::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_Methods);
    Methoden = GetOldColl(reader, ClassOf<TIVO_DatTypMethoden>());
}

bool MigrateOldMethodsFile(const QString& folder, const std::function<void(TIVO_Methoden& methods)>& convert,
                           const std::function<void(const QString& newFileName)>& save,
                           const TSTMIdf& newIdentifier)
{
    const QDir dir(folder);
    const QString oldFile = dir.filePath(QString::fromLatin1(OldMethodsFileName));
    if (!QFileInfo(oldFile).isFile())
        return false;
    {
        // Declared before the mode changes, so mode 3 is set on every exit from the block, also
        // when loading or convert throws. It is already in force when save runs.
        struct FinalTextMode {
            ~FinalTextMode() { SetStreamTextMode(3); }
        } finalMode;
        SetStreamTextMode(0);
        TKOwned<TSObject> loaded = LoadStreamObjectFromFile(OldStreamRecord(osf_Methods), oldFile,
                                                            KL3_Methods_impl::kMsgBadFile);
        auto* methods = ObjectAs<TIVO_Methoden>(loaded.get());
        if (!methods)
            throw EKolvexError::CreateRes(KL3_Methods_impl::kMsgBadFile);
        // The loaded object is freed at the end of this block, so convert must keep its own copy
        // of whatever save needs.
        convert(*methods);
    }
    const QString newFile = dir.filePath(QString::fromLatin1(MesValueExtensionsFileName));
    try {
        save(newFile);
    } catch (const std::exception&) {
        return true;  // the old file stays for the next start
    }
    if (KL3_Methods_impl::readsBack(newFile, newIdentifier))
        QFile::remove(oldFile);
    // Also reached when the check fails, so true does not promise that the new file is usable.
    return true;
}

