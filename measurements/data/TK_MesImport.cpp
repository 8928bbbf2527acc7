/*
 * Sets up the property and child-object layout of an older import definition, so that the
 * accessors declared on these classes find their numbered slots. Each InitProperties runs the base
 * class version first and then adds its own entries, while the two list classes also name the
 * class of their items. TKClass_MesImport sits at the top and holds the parameter list, the
 * measuring-point list and the options as children. RegisterMesImportClasses ties each class to
 * its numeric id.
 */
#include "measurements/data/TK_MesImport.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"

void TKClass_MesImportParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldName);
    InitProperty(ClassOf<TK_PropertyString>(), PropSourceColumn);
    InitProperty(ClassOf<TK_PropertyString>(), PropFactor);
}

void TKClass_MesImportParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MesImportParam>());
}

void TKClass_MesImportParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // Must name the class that AddParam creates and Param casts to; the three have to change
    // together.
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MesImportParam>();
}

TKClass_MesImportParam* TKClass_MesImportParams::Param(qsizetype index) const
{
    // The index is handed on without a range check here.
    return ObjectAs<TKClass_MesImportParam>(CollectionItemClass(index));
}

TKClass_MesImportParam* TKClass_MesImportParams::AddParam(const QString& fieldName, const QString& sourceColumn,
                                                          const QString& factor)
{
    // The static_cast is unchecked and holds only because the class passed to AddClassToCollection
    // is the one cast to. The result is used at once, without a null test.
    auto* param =
        static_cast<TKClass_MesImportParam*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_MesImportParam>()));
    param->SetFieldName(fieldName);
    param->SetSourceColumn(sourceColumn);
    param->SetFactor(factor);
    return param;
}

void TKClass_MesImportInvid::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropINVID);
    InitProperty(ClassOf<TK_PropertyString>(), PropSourceValue);
}

void TKClass_MesImportInvids::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MesImportInvid>());
}

void TKClass_MesImportInvids::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MesImportInvid>();
}

TKClass_MesImportInvid* TKClass_MesImportInvids::Invid(qsizetype index) const
{
    return ObjectAs<TKClass_MesImportInvid>(CollectionItemClass(index));
}

TKClass_MesImportInvid* TKClass_MesImportInvids::AddInvid(const QString& invID, const QString& sourceValue)
{
    auto* invid =
        static_cast<TKClass_MesImportInvid*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_MesImportInvid>()));
    invid->SetINVID(invID);
    invid->SetSourceValue(sourceValue);
    return invid;
}

void TKClass_MesImportOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Add records is the one option with a default other than the plain initial value, and it is
    // set only when InitProperty returns true.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAddRecords))
        SetAddRecords(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUpdateRecords);
    InitProperty(ClassOf<TK_PropertyString>(), PropLinkField);
    InitProperty(ClassOf<TK_PropertyString>(), PropHeaderLine);
    InitProperty(ClassOf<TK_PropertyString>(), PropDateFormat);
}

void TKClass_MesImport::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDataType);
    // The slot numbers 2 to 4 follow the data type's property 1, and the typed getters cast to
    // exactly the classes given here.
    InitKolvexClass(ClassOf<TKClass_MesImportParams>(), ObjParams);
    InitKolvexClass(ClassOf<TKClass_MesImportInvids>(), ObjInvids);
    InitKolvexClass(ClassOf<TKClass_MesImportOptions>(), ObjOptions);
}

void RegisterMesImportClasses()
{
    // Ids 511 to 516 identify the classes in stored definitions, so an id must stay with its
    // class.
    RegisterModelClass<TKClass_MesImportParam>(MesImportParamClassID);
    RegisterModelClass<TKClass_MesImportParams>(MesImportParamsClassID);
    RegisterModelClass<TKClass_MesImportInvid>(MesImportInvidClassID);
    RegisterModelClass<TKClass_MesImportInvids>(MesImportInvidsClassID);
    RegisterModelClass<TKClass_MesImportOptions>(MesImportOptionsClassID);
    RegisterModelClass<TKClass_MesImport>(MesImportClassID);
}
