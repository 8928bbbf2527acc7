// STORED FORMAT: the interpolation export settings. A change needs a round-trip test.
#include "config/TK_InterpolationExport.h"

#include "config/TK_CommandScripts.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace TK_InterpolationExport_impl {
namespace {

// The stored default of the settings files: the scripter's place in a standard installation.
const QString kDefaultScripterPath =
    QStringLiteral("C:\\program files\\golden software\\surfer\\scripter\\scripter.exe");
const QString kDefaultScripterExecuteParam = QStringLiteral("-x");
// Files of major version 1 and lower hold their texts as 8-bit text.
constexpr quint8 kUnicodeMajorVersion = 2;

} // namespace
} // namespace TK_InterpolationExport_impl

// ---------------------------------------------------------------------------------------------
// TKClass_SurferScriptContainer

void TKClass_SurferScriptContainer::InitProperties()
{
    using namespace TK_InterpolationExport_impl;
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropScripterPath))
        SetScripterPath(kDefaultScripterPath);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropScripterExecuteParam))
        SetScripterExecuteParam(kDefaultScripterExecuteParam);
    InitKolvexClass(ClassOf<TKClass_CommandScripts>(), ObjScripts, 1);
}

void TKClass_SurferScriptContainer::InitHelpClassID()
{
    FHelpClassID = 7280;
}

TKClass_CommandScripts* TKClass_SurferScriptContainer::Scripts() const
{
    return GetObjectAs<TKClass_CommandScripts>(ObjScripts);
}

QString TKClass_SurferScriptContainer::UserClassName() const
{
    switch (SortID) {
    case 1:
        return GetResMessage(4984);
    case 2:
        return GetResMessage(4993);
    case 3:
        return GetResMessage(8509);
    default:
        return GetResMessage(3489);
    }
}

qint32 TKClass_SurferScriptContainer::ClassImageIndex() const
{
    return 129;
}

void TKClass_SurferScriptContainer::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_CommandScripts>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.HintRes = 5739;
    options.MinItemCount = 0;
}

// ---------------------------------------------------------------------------------------------
// TKClass_InterpolationExport

void TKClass_InterpolationExport::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt16>(), PropVersion);
    InitKolvexClass(ClassOf<TKClass_SurferScriptContainer>(), ObjSurfer8Settings, 1);
    InitKolvexClass(ClassOf<TKClass_SurferScriptContainer>(), ObjSurfer9Settings, 2);
    InitKolvexClass(ClassOf<TKClass_SurferScriptContainer>(), ObjSurfer10Settings, 3);
}

void TKClass_InterpolationExport::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ScriptsOK = false;
}

TKClass_SurferScriptContainer* TKClass_InterpolationExport::Surfer8Settings() const
{
    return GetObjectAs<TKClass_SurferScriptContainer>(ObjSurfer8Settings);
}

TKClass_SurferScriptContainer* TKClass_InterpolationExport::Surfer9Settings() const
{
    return GetObjectAs<TKClass_SurferScriptContainer>(ObjSurfer9Settings);
}

TKClass_SurferScriptContainer* TKClass_InterpolationExport::Surfer10Settings() const
{
    return GetObjectAs<TKClass_SurferScriptContainer>(ObjSurfer10Settings);
}

QString TKClass_InterpolationExport::SettingsFileName()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    if (!system)
        return {};
    // The configuration finds the file and its folder regardless of letter case.
    return system->SurferTemplateFile();
}

bool TKClass_InterpolationExport::Prepare()
{
    // Set only once the file is loaded: a file that fails to load raises and leaves it false.
    ScriptsOK = false;
    const QString fileName = SettingsFileName();
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    LoadKolvexClassFromFile(fileName, true);
    ScriptsOK = true;
    return true;
}

void TKClass_InterpolationExport::UpdateToFile()
{
    const QString fileName = SettingsFileName();
    if (fileName.isEmpty())
        return;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    SaveKolvexClassToFile(fileName);
}

void TKClass_InterpolationExport::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_InterpolationExport;
}

void TKClass_InterpolationExport::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        const TSTMVersion version = memory.CheckStream(STMIdf_InterpolationExport);
        if (version.VHi < TK_InterpolationExport_impl::kUnicodeMajorVersion) {
            const TStreamTextModeGuard mode(0);
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        } else {
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        }
    });
}

QString TKClass_InterpolationExport::UserClassName() const
{
    return GetResMessage(4951);
}

qint32 TKClass_InterpolationExport::ClassImageIndex() const
{
    return 338;
}
