// STORED FORMAT: the object conversion files. A change here needs a round-trip test.
#include "layers/convert/TK_ObjectConvertConfig.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "layers/convert/TK_ObjectConversions.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>

namespace TK_ObjectConvertConfig_impl {
namespace {

// Files of a version high below this one hold 8-bit texts.
constexpr quint8 kFirstUnicodeMajorVersion = 2;
constexpr quint16 kMsgFileNotOpened = 1044;
constexpr quint16 kMsgRefusedDescriptor = 10328;
const QString kStandardName = QStringLiteral("ABDBSEP3.CNV");

// Being noreturn, it ends each refusal in ObjectTypeFileName: after the test for a missing
// configuration, the pointer can be used without a further check.
[[noreturn]] void refuseDescriptor(const QString& objectType)
{
    throw EKolvexError::CreateResFmt(kMsgRefusedDescriptor, {objectType});
}

// The path lies in the folder once links are resolved: an existing file itself, a missing one
// by the folder it would be created in.
bool liesInFolder(const QString& path, const QString& folder)
{
    // canonicalFilePath resolves links and gives an empty text for a path that does not exist.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return true;   // no folder yet: nothing to resolve, the plain descriptor stays inside
    const QFileInfo file(path);
    // The folder of the resolved file is compared, so a link in the configuration folder to a file
    // elsewhere is refused. The comparison is for equality: a file in a subfolder does not count
    // as inside.
    if (file.exists())
        return QFileInfo(file.canonicalFilePath()).absolutePath() == canonicalFolder;
    // A missing file has no canonical path of its own, so its parent folder is resolved instead.
    // This lets a name for a file still to be written pass.
    return QFileInfo(file.absolutePath()).canonicalFilePath() == canonicalFolder;
}

} // namespace
} // namespace TK_ObjectConvertConfig_impl

void TKClass_ObjectConvertConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ObjectConversions>(), ObjConversions, 1);
}

void TKClass_ObjectConvertConfig::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ConversionType = cotSep3;
}

// ConversionType is no stored property, so it has to be taken over here by hand. A source of
// another class leaves the present value as it is.
void TKClass_ObjectConvertConfig::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* config = ObjectAs<TKClass_ObjectConvertConfig>(const_cast<TK_Kolvex*>(source)))
        ConversionType = config->ConversionType;
}

void TKClass_ObjectConvertConfig::InitHelpClassID()
{
    FHelpClassID = 7178;
}

TKClass_ObjectConversions* TKClass_ObjectConvertConfig::GetConversions() const
{
    return GetObjectAs<TKClass_ObjectConversions>(ObjConversions);
}

QString TKClass_ObjectConvertConfig::StandardFileName()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSystem()->SEP3ConvConf() : QString();
}

QString TKClass_ObjectConvertConfig::ObjectTypeFileName(const QString& ObjectType)
{
    using namespace TK_ObjectConvertConfig_impl;
    // The descriptor is checked before it becomes part of a path.
    if (!IsPlainDictionaryDescriptor(ObjectType) || TrimText(ObjectType) != ObjectType)
        refuseDescriptor(ObjectType);
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config)
        refuseDescriptor(ObjectType);
    const QString folder = config->ConfigSystem()->ConfigFolder();
    // The path is looked up without regard to case first, and the folder check then runs on the
    // very path that is returned.
    const QString file = EFO_FindPathNoCase(folder + ObjectType + QStringLiteral(".CNV"));
    if (!liesInFolder(file, folder))
        refuseDescriptor(ObjectType);
    return file;
}

void TKClass_ObjectConvertConfig::LoadStandard()
{
    using namespace TK_ObjectConvertConfig_impl;
    const QString file = StandardFileName();
    // An empty path has no name to report, so the message falls back to the standard name;
    // otherwise it names the full path.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {file.isEmpty() ? kStandardName : file});
    LoadKolvexClassFromFile(file, true);
}

void TKClass_ObjectConvertConfig::SaveStandard()
{
    using namespace TK_ObjectConvertConfig_impl;
    const QString file = StandardFileName();
    if (file.isEmpty())
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {kStandardName});
    SaveKolvexClassToFile(file);
}

void TKClass_ObjectConvertConfig::Initialize()
{
    const QString file = StandardFileName();
    // Only a missing file leads to default content. A file that exists but cannot be read raises
    // from LoadStandard, and its settings are not replaced by defaults.
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        LoadStandard();
        return;
    }
    // The new conversion stays in the list even when its Initialize finds no layer table and adds
    // nothing.
    GetConversions()->AddConversion()->Initialize();
}

TKClass_ObjectConversion* TKClass_ObjectConvertConfig::GetObjectConversion(const QString& AObjectType) const
{
    const TKClass_ObjectConversions* conversions = GetConversions();
    return conversions ? conversions->GetObjectConversion(AObjectType) : nullptr;
}

void TKClass_ObjectConvertConfig::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_ObjectConversion;
}

void TKClass_ObjectConvertConfig::LoadKolvexClassFromStream(QIODevice* stream)
{
    using namespace TK_ObjectConvertConfig_impl;
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // The header has to be read first: it moves the stream on to the content and gives the
        // version that decides the text mode.
        const TSTMVersion version = memory.CheckStream(STMIdf_ObjectConversion);
        if (version.VHi < kFirstUnicodeMajorVersion) {
            // The guard must live until the read is done, as its destructor puts the former mode
            // back, also on an exception. Version high 1 comes here, 2 goes to the other branch.
            const TStreamTextModeGuard mode(0);
            // The qualified call reaches the base class reader. An unqualified one would enter
            // this override again and look for a second header.
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        } else {
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        }
    });
}

QString TKClass_ObjectConvertConfig::UserClassName() const
{
    return GetResMessage(6093);
}

qint32 TKClass_ObjectConvertConfig::ClassImageIndex() const
{
    return 70;
}
