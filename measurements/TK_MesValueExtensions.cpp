#include "measurements/TK_MesValueExtensions.h"

#include "core/legacy/KL3_Methods.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Property.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <utility>

namespace TK_MesValueExtensions_impl {
namespace {

TKClass_MesValueExtensions*& installedExtensions()
{
    static TKClass_MesValueExtensions* extensions = nullptr;
    return extensions;
}

QString fileIn(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(MesValueExtensionsFileName));
}

} // namespace
} // namespace TK_MesValueExtensions_impl

TKClass_MesValueExtensions* KolvexMesValueExtensions()
{
    return TK_MesValueExtensions_impl::installedExtensions();
}

TKClass_MesValueExtensions* InstallKolvexMesValueExtensions(TKClass_MesValueExtensions* extensions)
{
    return std::exchange(TK_MesValueExtensions_impl::installedExtensions(), extensions);
}

// ---------------------------------------------------------------------------------------------
// Methods

void TKClass_MesValueMethod::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropIdent);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDIN);
    InitProperty(ClassOf<TK_PropertyString>(), PropEU);
    InitProperty(ClassOf<TK_PropertyString>(), PropISO);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropComment);
}

void TKClass_MesValueMethods::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MesValueMethod>());
}

void TKClass_MesValueMethods::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MesValueMethod>();
}

TKClass_MesValueMethod* TKClass_MesValueMethods::Method(qsizetype index) const
{
    return ObjectAs<TKClass_MesValueMethod>(CollectionItemClass(index));
}

TKClass_MesValueMethod* TKClass_MesValueMethods::FindMethod(qint32 Ident) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MesValueMethod* method = Method(i);
        if (method && method->Ident() == Ident)
            return method;
    }
    return nullptr;
}

TKClass_MesValueMethod* TKClass_MesValueMethods::AddMethod(qint32 Ident, const QString& Name)
{
    auto* method = static_cast<TKClass_MesValueMethod*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_MesValueMethod>()));
    method->SetIdent(Ident);
    method->SetName(Name);
    return method;
}

void TKClass_MesValueMethods::ConvertTo5(const TIVO_Methoden& Old)
{
    for (qsizetype d = 0; d < Old.DatTypeCount(); ++d) {
        const TIVO_DatTypMethoden* dataType = Old.DatType(d);
        for (qsizetype m = 0; dataType && m < dataType->MethodCount(); ++m) {
            const TIVO_Methode* old = dataType->Method(m);
            if (!old || FindMethod(old->MethodId))
                continue;
            TKClass_MesValueMethod* method = AddMethod(old->MethodId, old->Name);
            method->SetDIN(old->DIN);
            method->SetEU(old->EU_Norm);
            method->SetISO(old->ISO_Norm);
            method->SetComment(old->Comment);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Matrices and laboratories

void TKClass_MesValueEntry::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropIdent);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropComment);
}

void TKClass_MesValueMatrixes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MesValueMatrix>());
}

void TKClass_MesValueMatrixes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MesValueMatrix>();
}

TKClass_MesValueMatrix* TKClass_MesValueMatrixes::Matrix(qsizetype index) const
{
    return ObjectAs<TKClass_MesValueMatrix>(CollectionItemClass(index));
}

void TKClass_MesValueLaboratories::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MesValueLaboratory>());
}

void TKClass_MesValueLaboratories::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MesValueLaboratory>();
}

TKClass_MesValueLaboratory* TKClass_MesValueLaboratories::Laboratory(qsizetype index) const
{
    return ObjectAs<TKClass_MesValueLaboratory>(CollectionItemClass(index));
}

// ---------------------------------------------------------------------------------------------
// The extensions

void TKClass_MesValueExtensions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_MesValueMethods>(), ObjMethods);
    InitKolvexClass(ClassOf<TKClass_MesValueMatrixes>(), ObjMatrixes);
    InitKolvexClass(ClassOf<TKClass_MesValueLaboratories>(), ObjLaboratories);
}

void TKClass_MesValueExtensions::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = ObjectAs<const TKClass_MesValueExtensions>(const_cast<TK_Kolvex*>(source)))
        FolderName = other->FolderName;
}

TKClass_MesValueMethods* TKClass_MesValueExtensions::GetMethods() const
{
    return GetObjectAs<TKClass_MesValueMethods>(ObjMethods);
}

TKClass_MesValueMatrixes* TKClass_MesValueExtensions::GetMatrixes() const
{
    return GetObjectAs<TKClass_MesValueMatrixes>(ObjMatrixes);
}

TKClass_MesValueLaboratories* TKClass_MesValueExtensions::GetLaboratories() const
{
    return GetObjectAs<TKClass_MesValueLaboratories>(ObjLaboratories);
}

void TKClass_MesValueExtensions::Initialize(const QString& Folder)
{
    using TK_MesValueExtensions_impl::fileIn;
    FolderName = Folder;
    if (QFileInfo(fileIn(Folder)).isFile())
        LoadKolvexClassFromFile(fileIn(Folder), true);
    MigrateOldMethodsFile(
        Folder, [this](TIVO_Methoden& methods) { GetMethods()->ConvertTo5(methods); },
        [this](const QString& newFile) { SaveKolvexClassToFile(newFile); }, STMIdf_MeasuredValueExtensions);
}

void TKClass_MesValueExtensions::SaveStandard()
{
    SaveStandard(FolderName);
}

void TKClass_MesValueExtensions::SaveStandard(const QString& Folder)
{
    SaveKolvexClassToFile(TK_MesValueExtensions_impl::fileIn(Folder));
}

void TKClass_MesValueExtensions::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_MeasuredValueExtensions;
}
