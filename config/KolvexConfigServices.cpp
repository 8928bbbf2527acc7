/*
 * Holds the program-wide slots through which configuration code reaches installed services, and
 * implements the shared operations on object types, table structures and user rights. Two
 * factories have built-in fallbacks, the list classes TUserRightList and TObjectTypeList, so
 * rights and definitions can be created with nothing installed. The pointer slots start out null,
 * and their getters return null until something is installed. The set and install functions hand
 * back the former content, so a caller can restore it. The operations on object types are written
 * against the interface and serve the fallback list and an installed implementation alike.
 */
#include "config/KolvexConfigServices.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <utility>

namespace KolvexConfigServices_impl {
namespace {

// The rights as a plain list.
class TUserRightList final : public IKolvexUserRights {
public:
    void Clear() override { FRights.clear(); }
    qsizetype Count() const override { return FRights.size(); }
    TKolvexUserRight Right(qsizetype index) const override { return FRights.at(index); }
    void AppendRight(const TKolvexUserRight& right) override { FRights.append(right); }

private:
    QList<TKolvexUserRight> FRights;
};

// The object types as a plain list beside an owned structure list.
class TObjectTypeList final : public IKolvexObjectTypeDefinitions {
public:
    // The structure list is created together with the object, so GetTableStructures has a list to
    // give before any type is added.
    TObjectTypeList()
        : FStructures(TK_Kolvex::CreateRoot<TKClass_TableStructures>())
    {
    }

    qsizetype ObjectTypeCount() const override { return FTypes.size(); }
    TKolvexObjectTypeEntry ObjectTypeEntry(qsizetype index) const override { return FTypes.at(index); }
    qsizetype ObjectTypeIndex(const QString& descriptor) const override
    {
        // Descriptors match without regard to case, and the lowest index wins if one occurs twice.
        for (qsizetype i = 0; i < FTypes.size(); ++i) {
            if (FTypes.at(i).Descriptor.compare(descriptor, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    // Appends without looking for a duplicate descriptor; AddObjectType makes that check before it
    // calls this.
    void AppendObjectType(const TKolvexObjectTypeEntry& entry) override { FTypes.append(entry); }
    TKClass_TableStructures* GetTableStructures() const override { return FStructures.get(); }
    TKolvexObjectTypeDefinitionsPtr CreateCopy() const override
    {
        // The entries are copied by value and the structures are assigned into the new object's
        // own list, so the copy and its source do not share a list. release() hands ownership to
        // the result, which points to the interface and not to this class.
        auto copy = std::make_unique<TObjectTypeList>();
        copy->FTypes = FTypes;
        copy->FStructures->AssignClass(FStructures.get());
        return TKolvexObjectTypeDefinitionsPtr(copy.release());
    }

private:
    QList<TKolvexObjectTypeEntry> FTypes;
    TKOwned<TKClass_TableStructures> FStructures;
};

struct TServices {
    TKolvexUserRightsFactory RightsFactory;
    TKolvexObjectTypeDefinitionsFactory DefinitionsFactory;
    IKolvexObjectTypeDefinitions* Definitions = nullptr;  // not owned
    TKolvexObjectTypeInstaller Installer;
};

// The slots are created on first use, so they can be filled during the static initialisation of
// another source file, whatever the order.
TServices& services()
{
    static TServices installed;
    return installed;
}

// Tables of these types carry their object id behind the project id field.
bool keyedByObjectID(const TKClass_TableStructure& structure)
{
    const quint16 type = structure.Description()->Tab_Type();
    return type == 1 || type == 3;
}

} // namespace
} // namespace KolvexConfigServices_impl

// Setting an empty factory brings back the built-in list.
TKolvexUserRightsFactory SetKolvexUserRightsFactory(TKolvexUserRightsFactory factory)
{
    return std::exchange(KolvexConfigServices_impl::services().RightsFactory, std::move(factory));
}

TKolvexUserRightsPtr CreateKolvexUserRights()
{
    const TKolvexUserRightsFactory& factory = KolvexConfigServices_impl::services().RightsFactory;
    if (factory)
        return factory();
    return TKolvexUserRightsPtr(new KolvexConfigServices_impl::TUserRightList());
}

TKolvexObjectTypeDefinitionsFactory SetKolvexObjectTypeDefinitionsFactory(TKolvexObjectTypeDefinitionsFactory factory)
{
    return std::exchange(KolvexConfigServices_impl::services().DefinitionsFactory, std::move(factory));
}

TKolvexObjectTypeDefinitionsPtr CreateKolvexObjectTypeDefinitions()
{
    const TKolvexObjectTypeDefinitionsFactory& factory = KolvexConfigServices_impl::services().DefinitionsFactory;
    if (factory)
        return factory();
    return TKolvexObjectTypeDefinitionsPtr(new KolvexConfigServices_impl::TObjectTypeList());
}

IKolvexObjectTypeDefinitions* KolvexObjectTypeDefinitions()
{
    return KolvexConfigServices_impl::services().Definitions;
}

// Just the pointer is stored. Whoever installs an object keeps ownership and has to install null
// or the former pointer before destroying it.
IKolvexObjectTypeDefinitions* InstallKolvexObjectTypeDefinitions(IKolvexObjectTypeDefinitions* definitions)
{
    return std::exchange(KolvexConfigServices_impl::services().Definitions, definitions);
}

TKolvexObjectTypeInstaller SetKolvexObjectTypeInstaller(TKolvexObjectTypeInstaller installer)
{
    return std::exchange(KolvexConfigServices_impl::services().Installer, std::move(installer));
}

// A type already in the installed definitions is settled without calling the installer. The
// definitions argument is not searched here, only passed on to the installer; with no installer, a
// missing type gives false.
bool ObjectTypeNeeded(const QString& descriptor, const IKolvexObjectTypeDefinitions* definitions)
{
    const KolvexConfigServices_impl::TServices& installed = KolvexConfigServices_impl::services();
    if (installed.Definitions && installed.Definitions->HasObjectType(descriptor))
        return true;
    return installed.Installer ? installed.Installer(descriptor, definitions) : false;
}

// ---------------------------------------------------------------------------------------------
// Operations over the types and structures

bool IKolvexObjectTypeDefinitions::ObjectTypeStructuresPhysicalChecked(const QString& descriptor) const
{
    const qsizetype index = ObjectTypeIndex(descriptor);
    // An unknown type counts as unchecked, whereas a known type that lists no tables passes the
    // loop and gives true.
    if (index < 0)
        return false;
    const TKClass_TableStructures* structures = GetTableStructures();
    // ObjectTypeEntry returns by value. Naming its member directly in the loop header keeps that
    // temporary alive for the whole loop; a call in between that returned a reference into it
    // would not.
    for (const QString& table : ObjectTypeEntry(index).TableNames) {
        const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table);
        if (!structure || !structure->StructurePhysicalChecked)
            return false;
    }
    return true;
}

void IKolvexObjectTypeDefinitions::AddFieldPrjID()
{
    const TKClass_TableStructures* structures = GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure)
            continue;
        TKClass_FieldDefs* fields = structure->FieldDefs();
        fields->AddFieldPrjID();
        // With the project id in front, field 1 is the object id. It can now repeat under another
        // project id, so it must not be unique by itself. The count guards against a table that
        // has no second field.
        if (KolvexConfigServices_impl::keyedByObjectID(*structure) && fields->Count() > 1)
            fields->GetFieldDef(1)->SetHasUniqueIndex(false);
    }
}

void IKolvexObjectTypeDefinitions::RemoveFieldPrjID()
{
    const TKClass_TableStructures* structures = GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure || structure->FieldDefs()->Count() == 0)
            continue;
        TKClass_FieldDefs* fields = structure->FieldDefs();
        fields->RemoveFieldPrjID();
        // Counterpart of the step in AddFieldPrjID: without the project id the object id is field
        // 0 and has to be unique alone. The count is read again because the removal may have
        // emptied the list. The unique index is switched on whatever its state was before
        // AddFieldPrjID.
        if (KolvexConfigServices_impl::keyedByObjectID(*structure) && fields->Count() > 0)
            fields->GetFieldDef(0)->SetHasUniqueIndex(true);
    }
}

void IKolvexObjectTypeDefinitions::AddObjectType(const IKolvexObjectTypeDefinitions& source,
                                                 const QString& descriptor, bool updateStructures)
{
    const qsizetype sourceIndex = source.ObjectTypeIndex(descriptor);
    // A type that is already present is left as it is, its tables included, even with
    // updateStructures set.
    if (HasObjectType(descriptor) || sourceIndex < 0)
        return;
    const TKolvexObjectTypeEntry entry = source.ObjectTypeEntry(sourceIndex);
    // The entry goes in before its tables are copied, so CheckObjectTypeStructures, which ends the
    // copying, runs with the type already listed.
    AppendObjectType(entry);
    CopyObjectTypeTables(source, entry.TableNames, updateStructures);
}

void IKolvexObjectTypeDefinitions::CopyObjectTypeTables(const IKolvexObjectTypeDefinitions& source,
                                                        const QStringList& tables, bool updateStructures)
{
    TKClass_TableStructures* structures = GetTableStructures();
    for (const QString& table : tables) {
        const TKClass_TableStructure* from = source.GetTableStructures()->TableStructureByDescriptor(table);
        if (!from)
            continue;
        // A table may already be here, for instance through another type that names it. It is kept
        // unless updateStructures is set; then it is deleted and built anew from the source.
        if (structures->TableStructureByDescriptor(table)) {
            if (!updateStructures)
                continue;
            structures->DeleteTableStructure(table);
        }
        // The cast relies on the class requested in the same call, so the two must be changed
        // together.
        auto* structure = static_cast<TKClass_TableStructure*>(
            structures->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        // Just the description and the field definitions are taken over; the source's
        // StructurePhysicalChecked is not assigned here.
        structure->Description()->AssignClass(from->Description());
        structure->FieldDefs()->AppendFields(from->FieldDefs(), {}, QString());
    }
    // Runs once after the loop, also when no table was copied.
    CheckObjectTypeStructures();
}

void IKolvexObjectTypeDefinitions::SetUserRightTableOptions(const IKolvexUserRights& rights, const QString& selector)
{
    // The bits a user right may change; the last step of the loop uses this mask both to clear and
    // to set.
    constexpr quint32 kRightBits = (1u << TKClass_TableDescription::OptReadOnly) |
                                   (1u << TKClass_TableDescription::OptUnVisible) |
                                   (1u << TKClass_TableDescription::OptNoDeleteRecord) |
                                   (1u << TKClass_TableDescription::OptNoInsertRecord);
    const TKClass_TableStructures* structures = GetTableStructures();
    for (qsizetype i = 0; i < rights.Count(); ++i) {
        const TKolvexUserRight right = rights.Right(i);
        // Rights of another type or for another selector are passed over, as are malformed values
        // further down, so one bad entry does not stop the rest.
        if (right.RightType != 1 || right.Selector.compare(selector, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype equals = right.Value.indexOf(u'=');
        if (equals < 0)
            continue;
        // The value has the form table=number: "layers =0" gives LAYERS and 0. Blanks are cut just
        // from the end of the name; leading ones stay part of it.
        QString table = right.Value.left(equals);
        while (!table.isEmpty() && table.back().isSpace())
            table.chop(1);
        table = table.toUpper();
        if (table.isEmpty())
            continue;
        bool ok = false;
        // Splitting at the first equals sign means that "LAYERS=1=2" leaves "1=2", which is no
        // number, so the right is ignored. A missing number is treated the same way.
        const qint32 bits = right.Value.mid(equals + 1).trimmed().toInt(&ok);
        if (!ok)
            continue;
        if (TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table)) {
            TKClass_TableDescription* description = structure->Description();
            // The right bits are replaced and the other bits of Tab_Opt stay. A value of 0 clears
            // all four, while -1 becomes 0xFFFFFFFF as quint32 and sets all four. A later right
            // for the same table therefore overwrites an earlier one instead of adding to it.
            description->SetTab_Opt((description->Tab_Opt() & ~kRightBits) | (quint32(bits) & kRightBits));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Input-mask registration

namespace KolvexConfigServices_impl {
namespace {

// Returns a reference to the pointer itself, so the getters can read the slot and the install
// function can exchange it in place. The service is not owned.
IKolvexInputMaskRegistrationService*& maskRegistrationService()
{
    static IKolvexInputMaskRegistrationService* installed = nullptr;
    return installed;
}

} // namespace
} // namespace KolvexConfigServices_impl

IKolvexInputMaskRegistrationService* InstallKolvexInputMaskRegistrationService(
    IKolvexInputMaskRegistrationService* service)
{
    return std::exchange(KolvexConfigServices_impl::maskRegistrationService(), service);
}

TKolvexInputMaskRegistrationPtr CreateKolvexInputMaskRegistration()
{
    IKolvexInputMaskRegistrationService* service = KolvexConfigServices_impl::maskRegistrationService();
    // Without a service the result is an empty pointer, so callers have to test it before use.
    return service ? service->CreateInputMaskRegistration() : TKolvexInputMaskRegistrationPtr();
}

IKolvexInputMaskRegistration* KolvexInputMaskRegistration()
{
    IKolvexInputMaskRegistrationService* service = KolvexConfigServices_impl::maskRegistrationService();
    return service ? service->GlobalInputMaskRegistration() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Dictionaries of the system configuration

namespace KolvexConfigServices_dictionaries {
namespace {

// The same kind of slot as maskRegistrationService: a reference to a pointer that is not owned and
// is null at first.
IKolvexConfigDictionaries*& installedDictionaries()
{
    static IKolvexConfigDictionaries* dictionaries = nullptr;
    return dictionaries;
}

} // namespace
} // namespace KolvexConfigServices_dictionaries

IKolvexConfigDictionaries* KolvexConfigDictionaries()
{
    return KolvexConfigServices_dictionaries::installedDictionaries();
}

IKolvexConfigDictionaries* InstallKolvexConfigDictionaries(IKolvexConfigDictionaries* dictionaries)
{
    return std::exchange(KolvexConfigServices_dictionaries::installedDictionaries(), dictionaries);
}

bool KolvexConfigHasRegistrationItem(const QString& descriptor)
{
    // With no dictionaries installed, no descriptor counts as registered.
    const IKolvexConfigDictionaries* dictionaries = KolvexConfigDictionaries();
    return dictionaries && dictionaries->HasRegistrationItem(descriptor);
}

// ---------------------------------------------------------------------------------------------
// Sign libraries and measurement dictionary usage

namespace KolvexConfigServices_impl {
namespace {

// This slot and the two after it are independent of each other and of TServices; installing into
// one leaves the others as they were.
IKolvexSignLibraries*& signLibraries()
{
    static IKolvexSignLibraries* installed = nullptr;
    return installed;
}

IKolvexMeasurementDictionaryUsage*& measurementDictionaryUsage()
{
    static IKolvexMeasurementDictionaryUsage* installed = nullptr;
    return installed;
}

IKolvexFoundationAnalysisConfig*& foundationAnalysisConfig()
{
    static IKolvexFoundationAnalysisConfig* installed = nullptr;
    return installed;
}

} // namespace
} // namespace KolvexConfigServices_impl

IKolvexSignLibraries* KolvexSignLibraries()
{
    return KolvexConfigServices_impl::signLibraries();
}

IKolvexSignLibraries* InstallKolvexSignLibraries(IKolvexSignLibraries* libraries)
{
    return std::exchange(KolvexConfigServices_impl::signLibraries(), libraries);
}

IKolvexMeasurementDictionaryUsage* KolvexMeasurementDictionaryUsage()
{
    return KolvexConfigServices_impl::measurementDictionaryUsage();
}

IKolvexMeasurementDictionaryUsage* InstallKolvexMeasurementDictionaryUsage(IKolvexMeasurementDictionaryUsage* usage)
{
    return std::exchange(KolvexConfigServices_impl::measurementDictionaryUsage(), usage);
}

bool IKolvexInputMaskRegistration::InputMaskListHasItem(const QString& descriptor, const QString& mask) const
{
    // The search goes on after a list whose descriptor matches but which lacks the mask, so
    // several lists with the same descriptor act together as one.
    for (qsizetype i = 0; i < MaskListCount(); ++i) {
        if (MaskListDescriptor(i).compare(descriptor, Qt::CaseInsensitive) == 0 &&
            MaskListMasks(i).contains(mask, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

IKolvexFoundationAnalysisConfig* KolvexFoundationAnalysisConfig()
{
    return KolvexConfigServices_impl::foundationAnalysisConfig();
}

// As with the other pointer slots, passing null uninstalls the object, and the result is the
// former pointer, null if there was none.
IKolvexFoundationAnalysisConfig* InstallKolvexFoundationAnalysisConfig(IKolvexFoundationAnalysisConfig* config)
{
    return std::exchange(KolvexConfigServices_impl::foundationAnalysisConfig(), config);
}
