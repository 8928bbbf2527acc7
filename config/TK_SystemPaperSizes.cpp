// STORED FORMAT: PAPERSIZES.SYS. A change needs a round-trip test.
#include "config/TK_SystemPaperSizes.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_PaperSizes.h"
#include "core/model/TK_KolvexClassStream.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace TK_SystemPaperSizes_impl {
namespace {

const QString kSystemFile = QStringLiteral("PAPERSIZES.SYS");

} // namespace
} // namespace TK_SystemPaperSizes_impl

void TKClass_SystemPaperSizes::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_PaperSizes>(), ObjPaperSizes);
}

TKClass_PaperSizes* TKClass_SystemPaperSizes::PaperSizes() const
{
    return GetObjectAs<TKClass_PaperSizes>(ObjPaperSizes);
}

// A missing configuration, missing system settings and an empty folder all lead to the same empty
// result, which loading and saving both treat as "no file".
QString TKClass_SystemPaperSizes::SystemFileName()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    const QString folder = system ? system->SyslibFolder() : QString();
    if (folder.isEmpty())
        return {};
    return EFO_FindPathNoCase(QDir(folder).filePath(TK_SystemPaperSizes_impl::kSystemFile));
}

// IsGraphicOnly is a run-time flag, so the list passed in has to be one whose sizes were marked
// during this run, for instance by PrepareForQVC.
void TKClass_SystemPaperSizes::AddGraphicToUser(const TKClass_PaperSizes* paperSizes)
{
    TKClass_PaperSizes* own = PaperSizes();
    if (paperSizes && own) {
        for (TK_Object* child : *paperSizes) {
            const auto* size = ObjectAs<TKClass_PaperSize>(child);
            if (size && size->IsGraphicOnly)
                own->AddClassCopyToCollection(size);
        }
    }
    // Placed outside the condition, so the file is written even when the list passed in is null.
    SaveToSystemFolder();
}

// False means that nothing was read and the current sizes are still in place. True is reached only
// after the load has returned without raising.
bool TKClass_SystemPaperSizes::LoadFromSystemFolder()
{
    const QString fileName = SystemFileName();
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    LoadKolvexClassFromFile(fileName, true);
    return true;
}

// Without a file name this does nothing and reports nothing to the caller.
void TKClass_SystemPaperSizes::SaveToSystemFolder()
{
    const QString fileName = SystemFileName();
    if (!fileName.isEmpty())
        SaveKolvexClassToFile(fileName);
}

void TKClass_SystemPaperSizes::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_PaperSizes;
}
