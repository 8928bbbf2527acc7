// New objects of the project from exchange files: one object per GEF or SEP file, SEP
// catalogues split into temporary single-object SEP files.
#include "projects/TK_DatabaseProject.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "db/project/PJ_TC.h"
#include "projects/KolvexObjectExchangeServices.h"
#include "projects/KolvexSEPCatalogue.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Import_impl {

constexpr quint16 kMsgSEPImport = 2450;
constexpr quint16 kMsgDamagedFile = 2074;
constexpr quint16 kMsgCannotOpen = 1686;
constexpr quint16 kMsgFileNotCreated = 1709;

} // namespace TK_DatabaseProject_Import_impl

void TKClass_DatabaseProject::OBJECT_ImportFiles(const TStringList& AFileList, const QString& TheLTPDesc,
                                                 const std::function<bool(TKClass_KolvexObject&, const TStringList&)>& Read)
{
    using namespace TK_DatabaseProject_Import_impl;
    TKActionScope action(kMsgSEPImport, qint32(AFileList.Count()) + 1, kdaOpt_AllowCancel);
    for (qsizetype i = 0; i < AFileList.Count(); ++i) {
        const QString& fileName = AFileList.Strings(i);
        KolvexInteraction().SetActionTxtInc(fileName);
        if (KolvexInteraction().ActionCancelled())
            break;
        TStringList lines;
        lines.SetText(LoadTextFile(fileName));
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->RUNTIME_InitialisationNewInProject(this, 0, DatabaseOTD(), TheLTPDesc);
        if (Read(*object, lines))
            throw EKolvexError::CreateResFmt(kMsgDamagedFile, {fileName});
        IMPORT_StoreFileObject(*object, fileName);
    }
}

void TKClass_DatabaseProject::OBJECT_ImportGEF(const TStringList& AFileList, const QString& TheLTPDesc)
{
    OBJECT_ImportFiles(AFileList, TheLTPDesc, [](TKClass_KolvexObject& object, const TStringList& lines) {
        return KolvexObjectFileReaders().IMPORT_ReadGEF(object, lines);
    });
}

void TKClass_DatabaseProject::OBJECT_ImportSEP(const TStringList& AFileList, const QString& TheLTPDesc,
                                               const TSVO_SEPFltr& ImpFltr, qint32 Meridian, const QString& SaveX,
                                               const QString& SaveY, bool WithOEM)
{
    OBJECT_ImportFiles(AFileList, TheLTPDesc, [&](TKClass_KolvexObject& object, const TStringList& lines) {
        return KolvexObjectFileReaders().IMPORT_ReadSEP1(object, lines, ImpFltr, WithOEM, SaveY, SaveX, Meridian) != 0;
    });
}

void TKClass_DatabaseProject::OBJECT_ImportSEPKat(const TStringList& AFileList, const QString& TheLTPDesc,
                                                  const TSVO_SEPFltr& ImpFltr, qint32 Meridian, const QString& SaveX,
                                                  const QString& SaveY, bool WithOEM)
{
    using namespace TK_DatabaseProject_Import_impl;
    TKActionScope action(kMsgSEPImport, 0, kdaOpt_AllowCancel);
    // One temporary file holds one object at a time; it goes on every path.
    const TKolvexFileRemoveGuard temporary(EFO_GetTempFileName(u".sep"_s));
    TStringList single;
    single.Add(temporary.FileName());
    for (qsizetype i = 0; i < AFileList.Count(); ++i) {
        const QString& fileName = AFileList.Strings(i);
        KolvexInteraction().SetActionTxt(fileName);
        if (KolvexInteraction().ActionCancelled())
            break;
        QFile catalogue(fileName);
        if (!catalogue.open(QIODevice::ReadOnly))
            throw EKolvexError::CreateResFmt(kMsgCannotOpen, {fileName});
        SEPKAT_SplitObjects(catalogue, fileName, [&](const QList<QByteArray>& lines) {
            QFile file(temporary.FileName());
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {temporary.FileName()});
            for (const QByteArray& line : lines) {
                if (file.write(line) != line.size() || file.write("\r\n", 2) != 2)
                    throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {temporary.FileName()});
            }
            file.close();
            OBJECT_ImportSEP(single, TheLTPDesc, ImpFltr, Meridian, SaveX, SaveY, WithOEM);
            return !KolvexInteraction().ActionCancelled();
        });
    }
}

void TKClass_DatabaseProject::IMPORT_StoreFileObject(TKClass_KolvexObject& KolvexObject, const QString& FileName)
{
    Q_UNUSED(KolvexObject);
    Q_UNUSED(FileName);
    // Storing a new object goes through the object import of the project, which is not part of
    // this build yet: nothing is written.
    throw EKolvexError::CreateStr(u"Imported objects cannot be stored: the object import of the project is not "
                                  "available."_s);
}
