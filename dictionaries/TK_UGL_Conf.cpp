// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_UGL_Conf.h"

#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Property.h"
#include "core/model/TK_ValidationKinds.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace TK_UGL_Conf_impl {
namespace {

// These numbers are resource message ids. GetResMessage turns them into captions at the moment
// they are needed, so captions such as the class names below are looked up on each call and not
// stored in the objects.
enum : quint16 {
    kMsgProperties = 1342,
    kMsgUntitled = 1042,
    kMsgSamples = 1069,
    kMsgConfirmation = 1732,
    kMsgMainLayer = 2659,
    kMsgSubLayer = 2660,
    kMsgReplaceFile = 2996,
    kMsgCodingStandard = 3946,
    kMsgGroundTypes = 3950,
    kMsgStandards = 3953,
    kMsgGroundDescriptions = 3954,
    kMsgAdvancedStyles = 4077,
    kMsgInterbedding = 5833,
    kMsgTranslationStyles = 5850,
    kMsgFileCreated = 5854,
    kMsgInformation = 5855,
    kMsgDefaultStyle = 7766,
};

constexpr quint16 kHintDoubleClick = 3256;
constexpr quint16 kLanguage = 9;
// Used both when a property dictionary is registered in AddUGLDictionaries and when an empty one
// is created in CreateUGLDictionary. Keeping one constant makes the registration entry and the
// created file agree on their options.
constexpr quint32 kPropertyDictionaryOptions = 0x230;
constexpr quint32 kLayerTableOptions = 0x500;
constexpr quint16 kLayerTableType = 2;
// Set on a field definition exactly when it also carries a dictionary descriptor; see
// addTextField.
constexpr quint32 kFieldWithDictionary = 4;

const QString kBaseStructure = u"LOCDEPTN"_s;
const QString kLayerTable = u"K1GROUND"_s;

// Builds the tree caption of items that carry a number. Guid 7 with the name "Sand" gives "[7]
// Sand", with two spaces after the bracket; an empty name leaves the bracketed number and the
// spaces.
QString guidName(quint16 guid, const QString& name)
{
    return u'[' + QString::number(guid) + u"]  "_s + name;
}

// Shared setup for the collection classes in their GetCollectionClassInfo. They call the TK_Kolvex
// version first and this second, so the values set here replace the general ones. A minimum of 0
// lets a collection be empty, which is why the loops over these collections have to cope with a
// Count of 0.
void setCollectionOptions(TCollectionOptions& options, TK_KolvexClass itemClass, bool hideWorkButton)
{
    options.CollectionClass = itemClass;
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons);
    if (hideWorkButton)
        options.CollectionFrameOption |= tcfb_hideworkbutton;
    options.HintRes = kHintDoubleClick;
    options.MinItemCount = 0;
}

// "LOCDEPTN" described as the layer table of configurable ground descriptions; none without it.
TKOwned<TKClass_TableStructure> baseLayerStructure()
{
    // The system structure is fetched as const and serves as a template. All edits below go to a
    // copy, so other users of the system structure do not see the renamed table or the fields that
    // callers add.
    const TKClass_TableStructure* base = GetSystemStructure(kBaseStructure);
    if (!base)
        return nullptr;
    // CreateCopy returns an owner of a more general type. Its pointer is released and wrapped
    // again as a table structure, so from here on this owner, and later the caller, is responsible
    // for the copy.
    TKOwned<TKClass_TableStructure> copy(ObjectAs<TKClass_TableStructure>(base->CreateCopy().release()));
    if (!copy)
        return nullptr;
    // The copy stands on its own and is handed out by ownership, so it must not keep a link to a
    // parent in the object tree.
    copy->ParentKolvex = nullptr;
    TKClass_TableDescription* description = copy->Description();
    description->SetTab_Desc(kLayerTable);
    description->SetTab_Name(kLayerTable);
    description->SetTab_Opt(kLayerTableOptions);
    description->SetTab_Type(kLayerTableType);
    description->SetTab_LanguageID(kLanguage);
    return copy;
}

// Adds a text field of length 254 and ties the dictionary option to the descriptor: an empty
// dictionary gives option 0, a filled one gives kFieldWithDictionary. Callers can therefore pass a
// property's dictionary straight through without testing it.
void addTextField(TKClass_FieldDefs& fieldDefs, const QString& name, const QString& longName, const QString& dictionary)
{
    TKClass_FieldDef* field = fieldDefs.AddField(name, u"C"_s, 254, 0);
    field->SetField_Long(longName);
    field->SetField_Dic(dictionary);
    field->SetField_Opt(dictionary.isEmpty() ? 0 : kFieldWithDictionary);
}

} // namespace
} // namespace TK_UGL_Conf_impl

using namespace TK_UGL_Conf_impl;

// ---- TKClass_UGL_Conf ----

void TKClass_UGL_Conf::InitProperties()
{
    // This class is the root of the configuration tree. It holds the standards; each standard
    // holds its properties, ground types, style sheets and samples; each ground type holds links
    // that refer to properties of its own standard by GUID. The base call comes first in each
    // InitProperties, before the class adds its own slots.
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_UGL_Conf_Standards>(), ObjStandards);
}

void TKClass_UGL_Conf::InitHelpClassID() { FHelpClassID = 5354; }

TKClass_UGL_Conf_Standards* TKClass_UGL_Conf::GetUGL_Conf_Standards() const
{
    return GetObjectAs<TKClass_UGL_Conf_Standards>(ObjStandards);
}

QString TKClass_UGL_Conf::UserClassName() const { return GetResMessage(kMsgGroundDescriptions); }
qint32 TKClass_UGL_Conf::ClassImageIndex() const { return 33; }

// The identifier depends on FReadingBare, which is true just while LoadConfigurationFile reads a
// file without the header. At other times the object reports the full configuration identifier, so
// a save writes under that identity.
void TKClass_UGL_Conf::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = FReadingBare ? EmptyStreamIdentifier : STMIdf_LayerDescriptionGeneratorConfiguration;
}

// Accepts two kinds of file: one that starts with the configuration's header and one that holds
// just the class data. The file is first opened as a probe to find out which kind it is, then read
// by name through the normal load, which is told whether to expect the header.
void TKClass_UGL_Conf::LoadConfigurationFile(const QString& FileName)
{
    TKolvexStream probe;
    probe.LoadFromFile(FileName);
    const bool withHeader = probe.HasCorrectHeader(STMIdf_LayerDescriptionGeneratorConfiguration);
    probe.SetPosition(0);
    // A file without the identity is a bare class stream: no header is skipped while reading.
    FReadingBare = !withHeader;
    // The flag is reset by a destructor so that it also falls back to false when the load throws.
    // Left at true, it would make GetStmIdf return the empty identifier for later operations on
    // this object.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{FReadingBare};
    LoadKolvexClassFromFile(FileName, withHeader);
    // Reached when the load did not throw, so a failed load leaves the previous value in place.
    // True records that the data came from a file without the header.
    WithOutStreamVersion = !withHeader;
}

// Saving uses the full identifier even if the configuration was loaded from a bare file.
// WithOutStreamVersion is cleared after the save has returned, so an exception while writing
// leaves it as it was.
void TKClass_UGL_Conf::SaveConfigurationFile(const QString& FileName)
{
    FReadingBare = false;
    SaveKolvexClassToFile(FileName);
    WithOutStreamVersion = false;
}

// Registers the dictionaries named by the standards. A descriptor that is already registered is
// left alone, so the first entry wins, including entries present before the call. Within a
// standard the interbedding dictionary comes before the properties: if a property names the same
// descriptor, the entry keeps option 0 and the delimiter "-", and the property's own delimiters
// are not applied.
void TKClass_UGL_Conf::AddUGLDictionaries(TKClass_DictionaryRegistration& DictionaryRegistration) const
{
    const TKClass_UGL_Conf_Standards* standards = GetUGL_Conf_Standards();
    for (qsizetype s = 0; s < standards->Count(); ++s) {
        const TKClass_UGL_Conf_Standard* standard = standards->Standard(s);
        const QString interbedded = standard->InterbeddedDictionary();
        if (!interbedded.isEmpty() && !DictionaryRegistration.HasRegistrationItem(interbedded))
            DictionaryRegistration.AddRegistrationItem(
                interbedded, u'(' + standard->Name() + u") "_s + GetResMessage(kMsgInterbedding), true, kLanguage, 0,
                u"-"_s);
        const TKClass_UGL_Conf_Properties* properties = standard->GetUGL_Conf_Properties();
        for (qsizetype p = 0; p < properties->Count(); ++p) {
            const TKClass_UGL_Conf_Property* property = properties->Property(p);
            const QString dictionary = property->Dictionary();
            if (dictionary.isEmpty() || DictionaryRegistration.HasRegistrationItem(dictionary))
                continue;
            // The display name combines standard and property, since different standards may have
            // properties of the same name. Standard "A" with property "Colour" gives "(A) Colour".
            DictionaryRegistration.AddRegistrationItem(dictionary, u'(' + standard->Name() + u") "_s + property->Name(),
                                                       true, kLanguage, kPropertyDictionaryOptions,
                                                       property->Delimiters());
        }
    }
}

// Appends to the list without clearing it and without removing duplicates: a dictionary shared by
// two properties appears twice. Callers that need unique names must filter. The order matches
// AddUGLDictionaries, with the interbedding dictionary ahead of the properties of each standard.
void TKClass_UGL_Conf::GetDictionaryList(QStringList& AList) const
{
    const TKClass_UGL_Conf_Standards* standards = GetUGL_Conf_Standards();
    for (qsizetype s = 0; s < standards->Count(); ++s) {
        const TKClass_UGL_Conf_Standard* standard = standards->Standard(s);
        if (!standard->InterbeddedDictionary().isEmpty())
            AList << standard->InterbeddedDictionary();
        const TKClass_UGL_Conf_Properties* properties = standard->GetUGL_Conf_Properties();
        for (qsizetype p = 0; p < properties->Count(); ++p) {
            if (!properties->Property(p)->Dictionary().isEmpty())
                AList << properties->Property(p)->Dictionary();
        }
    }
}

// Writes a new, empty dictionary file into the system folder. The result is true once the file is
// written and false when the user declines to replace an existing one; a bad descriptor or a
// missing system folder throws instead, so callers must handle both ways of not getting a file.
bool TKClass_UGL_Conf::CreateUGLDictionary(qint32 AType, const QString& Descriptor, const QString& DDelis,
                                           const QString& DisplayName) const
{
    // The descriptor names a file of the system folder: only a plain file name is accepted.
    const QString systemFolder = DictionarySystemFolder();
    if (!IsPlainDictionaryDescriptor(Descriptor) || systemFolder.isEmpty())
        throw EKolvexError::CreateResFmt(1745, {Descriptor});
    const QString folder = EFO_IncludeTrailingDelimiter(systemFolder);
    // The path found here is used for the existence test, the question, the save and the final
    // message. Keep it that way, so the file the user agrees to replace is the one that gets
    // written.
    const QString fileName = EFO_FindPathNoCase(folder + Descriptor + u".KSD"_s);
    if (QFileInfo::exists(fileName)) {
        // No is the preselected answer, and anything other than Yes counts as a refusal, so
        // closing the question cannot overwrite the file. Nothing has been created or changed at
        // this point.
        const TModalResult answer =
            KolvexInteraction().Ask(GetResMessageFmt(kMsgReplaceFile, {fileName}), GetResMessage(kMsgConfirmation),
                                    {mbYes, mbNo}, mbNo, mtConfirmation);
        if (answer != mrYes)
            return false;
    }
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    // Type 1 creates a dictionary without delimiters or options and ignores DDelis. Every other
    // value of AType takes the second branch, with the caller's delimiters and the options of a
    // property dictionary.
    if (AType == 1)
        dictionary->PrepareEmptyDictionary(Descriptor, DisplayName, QString(), 0, kLanguage);
    else
        dictionary->PrepareEmptyDictionary(Descriptor, DisplayName, DDelis, kPropertyDictionaryOptions, kLanguage);
    dictionary->SaveKolvexClassToFile(fileName);
    // Done after the save, so that a copy of this dictionary loaded earlier does not go on
    // standing in for the new file. If there is no system registration, there is nothing to unload
    // and the step is skipped.
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
        registration->UnLoadDictionary(Descriptor);
    KolvexInteraction().Inform(GetResMessageFmt(kMsgFileCreated, {fileName}), GetResMessage(kMsgInformation),
                               mtInformation);
    return true;
}

// Builds the layer table from the base structure, the two fixed fields and, on request, one field
// for each property of every standard. The result belongs to the caller. It is null when the base
// structure is not available, so it must be tested before use.
TKOwned<TKClass_TableStructure> TKClass_UGL_Conf::CreateLayerTableStructure(bool AddStandardProperties) const
{
    TKOwned<TKClass_TableStructure> structure = baseLayerStructure();
    if (!structure)
        return nullptr;
    TKClass_FieldDefs* fieldDefs = structure->FieldDefs();
    fieldDefs->AddField(u"GEOLDESC"_s, u"C"_s, 254, 0);
    fieldDefs->AddField(u"GROUNDUNIT"_s, u"C"_s, 254, 0);
    if (AddStandardProperties) {
        const TKClass_UGL_Conf_Standards* standards = GetUGL_Conf_Standards();
        for (qsizetype s = 0; s < standards->Count(); ++s)
            standards->Standard(s)->AddPropertiesToFieldDefs(*fieldDefs);
    }
    return structure;
}

// Replaces the contents of the list with the field names of the full layer table. If no structure
// can be built, the list ends up empty, because it is cleared first.
void TKClass_UGL_Conf::GetKLQVarNames(TStringList& List) const
{
    List.Clear();
    // The structure lives just as long as this if statement. The names have to be taken inside it,
    // and the loop that clears the object pointers must follow before the list goes back to the
    // caller.
    if (const TKOwned<TKClass_TableStructure> structure = CreateLayerTableStructure(true))
        structure->FieldDefs()->GetFieldNames(List, eflf_longshortDict);
    // The entries point into the structure, which is gone: only the texts are handed out.
    for (qsizetype i = 0; i < List.Count(); ++i)
        List.SetObjects(i, nullptr);
}

void TKClass_UGL_Conf::AddSpecialTranslationStyleFields(TKClass_FieldDefs& FieldDefs) const
{
    const TKClass_UGL_Conf_Standards* standards = GetUGL_Conf_Standards();
    for (qsizetype s = 0; s < standards->Count(); ++s)
        standards->Standard(s)->AddSpecialTranslationStyleFields(FieldDefs);
}

void TKClass_UGL_Conf::AddSpecialTranslationStyleFieldNames(QStringList& AList) const
{
    const TKClass_UGL_Conf_Standards* standards = GetUGL_Conf_Standards();
    for (qsizetype s = 0; s < standards->Count(); ++s)
        standards->Standard(s)->AddSpecialTranslationStyleFieldNames(AList);
}

// ---- Standards ----

void TKClass_UGL_Conf_Standards::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UGL_Conf_Standard>());
}

void TKClass_UGL_Conf_Standards::InitHelpClassID() { FHelpClassID = 5356; }

TKClass_UGL_Conf_Standard* TKClass_UGL_Conf_Standards::Standard(qsizetype index) const
{
    return ObjectAs<TKClass_UGL_Conf_Standard>(CollectionItemClass(index));
}

TKClass_UGL_Conf_Standard* TKClass_UGL_Conf_Standards::AddStandard()
{
    return ObjectAs<TKClass_UGL_Conf_Standard>(AddClassToCollection(ClassOf<TKClass_UGL_Conf_Standard>()));
}

// Pairs each name with a pointer to the live standard, so a selection can be mapped back to its
// object even when two names are equal. The pointers do not keep the standards alive: refill the
// list after items are removed.
void TKClass_UGL_Conf_Standards::AddItemNames(TStringList& List) const
{
    List.Clear();
    for (qsizetype i = 0; i < Count(); ++i)
        List.AddObject(Standard(i)->Name(), Standard(i));
}

QString TKClass_UGL_Conf_Standards::UserClassName() const { return GetResMessage(kMsgStandards); }
qint32 TKClass_UGL_Conf_Standards::ClassImageIndex() const { return 168; }
void TKClass_UGL_Conf_Standards::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    setCollectionOptions(options, ClassOf<TKClass_UGL_Conf_Standard>(), false);
}

// ---- Standard ----

void TKClass_UGL_Conf_Standard::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitKolvexClass(ClassOf<TKClass_UGL_Conf_Properties>(), ObjProperties);
    InitKolvexClass(ClassOf<TKClass_UGL_Conf_GroundTypes>(), ObjGroundTypes);
    InitProperty(ClassOf<TK_PropertyString>(), PropInterbeddedDictionary);
    InitKolvexClass(ClassOf<TKClass_UGL_Conf_TransStyleSheets>(), ObjTransStyleSheets);
    InitKolvexClass(ClassOf<TKClass_UGL_Conf_Samples>(), ObjSamples);
    InitKolvexClass(ClassOf<TKClass_UGL_Conf_ExtendedTransStyleSheets>(), ObjExtendedTransStyleSheets);
}

void TKClass_UGL_Conf_Standard::InitHelpClassID() { FHelpClassID = 5358; }

TKClass_UGL_Conf_Properties* TKClass_UGL_Conf_Standard::GetUGL_Conf_Properties() const
{
    return GetObjectAs<TKClass_UGL_Conf_Properties>(ObjProperties);
}
TKClass_UGL_Conf_GroundTypes* TKClass_UGL_Conf_Standard::GetUGL_Conf_GroundTypes() const
{
    return GetObjectAs<TKClass_UGL_Conf_GroundTypes>(ObjGroundTypes);
}
TKClass_UGL_Conf_TransStyleSheets* TKClass_UGL_Conf_Standard::GetUGL_Conf_TransStyleSheets() const
{
    return GetObjectAs<TKClass_UGL_Conf_TransStyleSheets>(ObjTransStyleSheets);
}
TKClass_UGL_Conf_Samples* TKClass_UGL_Conf_Standard::GetUGL_Conf_Samples() const
{
    return GetObjectAs<TKClass_UGL_Conf_Samples>(ObjSamples);
}
TKClass_UGL_Conf_ExtendedTransStyleSheets* TKClass_UGL_Conf_Standard::GetUGL_Conf_ExtendedTransStyleSheets() const
{
    return GetObjectAs<TKClass_UGL_Conf_ExtendedTransStyleSheets>(ObjExtendedTransStyleSheets);
}

void TKClass_UGL_Conf_Standard::AddPropertiesToFieldDefs(TKClass_FieldDefs& FieldDefs) const
{
    const TKClass_UGL_Conf_Properties* properties = GetUGL_Conf_Properties();
    for (qsizetype p = 0; p < properties->Count(); ++p) {
        const TKClass_UGL_Conf_Property* property = properties->Property(p);
        // Field names are built from the two GUIDs, each padded with zeros to at least four
        // digits: standard 3 and property 12 give "UGL_0003_0012". A larger number is not cut, so
        // 12345 keeps its five digits. Since names do not enter into it, renaming a property
        // changes the long name and leaves the field name as it is, while changing a GUID points
        // to a different field.
        const QString name = u"UGL_%1_%2"_s.arg(GUID(), 4, 10, QChar(u'0')).arg(property->GUID(), 4, 10, QChar(u'0'));
        addTextField(FieldDefs, name, Name() + u" - "_s + property->Name(), property->Dictionary());
    }
}

// Each extended style set becomes a text field whose name is the set's macro name and whose long
// name is its display name. The standard's ordinary style set is not included, and no dictionary
// is attached.
void TKClass_UGL_Conf_Standard::AddSpecialTranslationStyleFields(TKClass_FieldDefs& FieldDefs) const
{
    const TKClass_UGL_Conf_ExtendedTransStyleSheets* sets = GetUGL_Conf_ExtendedTransStyleSheets();
    for (qsizetype i = 0; i < sets->Count(); ++i) {
        TKClass_FieldDef* field = FieldDefs.AddField(sets->Sheets(i)->MacroName(), u"C"_s, 254, 0);
        field->SetField_Long(sets->Sheets(i)->Name());
    }
}

void TKClass_UGL_Conf_Standard::AddSpecialTranslationStyleFieldNames(QStringList& AList) const
{
    const TKClass_UGL_Conf_ExtendedTransStyleSheets* sets = GetUGL_Conf_ExtendedTransStyleSheets();
    // The macro name in square brackets is the same text that AddSpecialTranslationStyleFields
    // uses as the field name, so an entry can be traced to its field. A set "Short" with macro
    // "M1" gives "-}   Short [M1]".
    for (qsizetype i = 0; i < sets->Count(); ++i)
        AList << u"-}   "_s + sets->Sheets(i)->Name() + u" ["_s + sets->Sheets(i)->MacroName() + u']';
}

void TKClass_UGL_Conf_Standard::GetTranslationStyleNames(QStringList& AList) const
{
    // The default style always comes first, ahead of the extended sets. In a list that was empty
    // on entry, index 0 is the default and the set with index i stands at i + 1. The list is not
    // cleared here.
    AList << GetResMessage(kMsgDefaultStyle) + u" [$GEOLDESC$]"_s;
    const TKClass_UGL_Conf_ExtendedTransStyleSheets* sets = GetUGL_Conf_ExtendedTransStyleSheets();
    for (qsizetype i = 0; i < sets->Count(); ++i)
        AList << sets->Sheets(i)->Name() + u" ["_s + sets->Sheets(i)->MacroName() + u']';
}

QString TKClass_UGL_Conf_Standard::UserClassName() const { return guidName(GUID(), Name()); }
qint32 TKClass_UGL_Conf_Standard::ClassImageIndex() const { return 169; }

// ---- Property ----

void TKClass_UGL_Conf_Property::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDictionary);
    // The default is applied just when InitProperty returns true; otherwise the value is left
    // untouched. Setting it without this test could overwrite a value that is already there.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropDelimiters))
        SetDelimiters(u",-()"_s);
}

void TKClass_UGL_Conf_Property::InitHelpClassID() { FHelpClassID = 5362; }
QString TKClass_UGL_Conf_Property::UserClassName() const { return guidName(GUID(), Name()); }
qint32 TKClass_UGL_Conf_Property::ClassImageIndex() const { return 110; }

void TKClass_UGL_Conf_Properties::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UGL_Conf_Property>());
}

void TKClass_UGL_Conf_Properties::InitHelpClassID() { FHelpClassID = 5360; }

TKClass_UGL_Conf_Property* TKClass_UGL_Conf_Properties::Property(qsizetype index) const
{
    return ObjectAs<TKClass_UGL_Conf_Property>(CollectionItemClass(index));
}

TKClass_UGL_Conf_Property* TKClass_UGL_Conf_Properties::AddProperty()
{
    return ObjectAs<TKClass_UGL_Conf_Property>(AddClassToCollection(ClassOf<TKClass_UGL_Conf_Property>()));
}

// Searches from the front and returns the first match, so with duplicate GUIDs the later
// properties cannot be reached this way. It returns null when nothing matches, which happens when
// a link still names a property that has been removed.
TKClass_UGL_Conf_Property* TKClass_UGL_Conf_Properties::FindByGUID(quint16 guid) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Property(i)->GUID() == guid)
            return Property(i);
    }
    return nullptr;
}

// Appends the numbers as decimal text and does not clear the list first, unlike the AddItemNames
// methods. PropertyLinks has a method of the same form, so both lists can be compared as text.
void TKClass_UGL_Conf_Properties::GetGUIDList(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        List.Add(QString::number(Property(i)->GUID()));
}

QString TKClass_UGL_Conf_Properties::UserClassName() const { return GetResMessage(kMsgProperties); }
qint32 TKClass_UGL_Conf_Properties::ClassImageIndex() const { return 132; }
void TKClass_UGL_Conf_Properties::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    setCollectionOptions(options, ClassOf<TKClass_UGL_Conf_Property>(), false);
}

// ---- Ground types ----

void TKClass_UGL_Conf_GroundType::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropCode);
    InitKolvexClass(ClassOf<TKClass_UGL_Conf_PropertyLinks>(), ObjPropertyLinks);
    InitProperty(ClassOf<TK_PropertyString>(), PropClassNameDescriptionMacro);
}

void TKClass_UGL_Conf_GroundType::InitHelpClassID() { FHelpClassID = 5366; }

TKClass_UGL_Conf_PropertyLinks* TKClass_UGL_Conf_GroundType::GetUGL_Conf_PropertyLinks() const
{
    return GetObjectAs<TKClass_UGL_Conf_PropertyLinks>(ObjPropertyLinks);
}

// Builds an input form for this ground type with one row, a label and an edit field, for each link
// visible at the requested level. The caller owns the mask. The required flags of the links are
// not evaluated here. With no visible link the mask still has its page, but no rows.
TKOwned<TKClass_Mask> TKClass_UGL_Conf_GroundType::MaskNeeded(bool ForSubLayer) const
{
    TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    mask->SetDescriptor(u"$_UGLRT"_s);
    // The mask's name is its caption.
    mask->SetName(Name());
    mask->SetFlags(2);
    TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
    page->SetName(GetResMessage(kMsgProperties));
    TKClass_MaskItems* items = page->GetMaskItems();
    const TKClass_UGL_Conf_PropertyLinks* links = GetUGL_Conf_PropertyLinks();
    // Counts the rows placed and not the links visited. A link that is hidden or whose property
    // cannot be found is skipped without leaving a gap in the form.
    qint16 rows = 0;
    for (qsizetype i = 0; i < links->Count(); ++i) {
        const TKClass_UGL_Conf_PropertyLink* link = links->Link(i);
        const TKClass_UGL_Conf_Property* property = link->UGL_Conf_Property();
        if (!property || !(ForSubLayer ? link->SubVisible() : link->MainVisible()))
            continue;
        // Rows are 25 apart and start at 10, so the third row (rows = 2) has its top at 60. Label
        // and edit field share this value to stay on one line.
        const qint16 top = qint16(10 + 25 * rows);
        auto* label = ObjectAs<TKClass_MaskItem_Label>(items->AddItem(ClassOf<TKClass_MaskItem_Label>()));
        label->SetBounds(10, top, 150, 20);
        label->SetText(property->Name());
        auto* edit = ObjectAs<TKClass_MaskItem_Edit>(items->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
        edit->SetBounds(170, top, 200, 20);
        // GroundTypeTableStructureNeeded takes its field names from the same call, and this is
        // what connects an edit field to its column. Both places must go on using the same name.
        edit->SetFieldName(link->StructureFieldName());
        edit->SetEnabled(true);
        // Without a dictionary the text is entered freely. With one, the entry is validated
        // against it and the input type is the multi setting.
        if (property->Dictionary().isEmpty()) {
            edit->SetValidationType(VNoV);
        } else {
            edit->SetValidationType(VDictV);
            edit->EditValidDictionary()->SetDictionaryInputType(TVQC_Multi);
        }
        ++rows;
    }
    // The edit fields end at 170 + 200 = 370, which leaves 20 at the right edge. The height
    // follows the row count: three rows give 25 * 3 + 40 = 115, while the last row ends at 60 + 20
    // = 80.
    mask->SetWidth(390);
    mask->SetHeight(qint16(25 * rows + 40));
    return mask;
}

// Builds the table that goes with the masks of this ground type. It takes every link whose
// property can be found, whatever its visibility, so one structure serves both the main layer and
// the sublayer mask. The result is null without the base structure.
TKOwned<TKClass_TableStructure> TKClass_UGL_Conf_GroundType::GroundTypeTableStructureNeeded() const
{
    TKOwned<TKClass_TableStructure> structure = baseLayerStructure();
    if (!structure)
        return nullptr;
    const TKClass_UGL_Conf_PropertyLinks* links = GetUGL_Conf_PropertyLinks();
    for (qsizetype i = 0; i < links->Count(); ++i) {
        const TKClass_UGL_Conf_PropertyLink* link = links->Link(i);
        // A link without a matching property is passed over, as in MaskNeeded. The long name stays
        // empty here, while the dictionary is taken from the property and sets the field option
        // through addTextField.
        if (const TKClass_UGL_Conf_Property* property = link->UGL_Conf_Property())
            addTextField(*structure->FieldDefs(), link->StructureFieldName(), QString(), property->Dictionary());
    }
    return structure;
}

QString TKClass_UGL_Conf_GroundType::UserClassName() const { return guidName(GUID(), Name()); }
qint32 TKClass_UGL_Conf_GroundType::ClassImageIndex() const { return 63; }

void TKClass_UGL_Conf_GroundTypes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UGL_Conf_GroundType>());
}

void TKClass_UGL_Conf_GroundTypes::InitHelpClassID() { FHelpClassID = 5364; }

TKClass_UGL_Conf_GroundType* TKClass_UGL_Conf_GroundTypes::GroundType(qsizetype index) const
{
    return ObjectAs<TKClass_UGL_Conf_GroundType>(CollectionItemClass(index));
}

TKClass_UGL_Conf_GroundType* TKClass_UGL_Conf_GroundTypes::AddGroundType()
{
    return ObjectAs<TKClass_UGL_Conf_GroundType>(AddClassToCollection(ClassOf<TKClass_UGL_Conf_GroundType>()));
}

// Works like the list of standards: the old contents go, and each name carries a pointer to its
// live ground type, which the list does not keep alive.
void TKClass_UGL_Conf_GroundTypes::AddItemNames(TStringList& List) const
{
    List.Clear();
    for (qsizetype i = 0; i < Count(); ++i)
        List.AddObject(GroundType(i)->Name(), GroundType(i));
}

QString TKClass_UGL_Conf_GroundTypes::UserClassName() const { return GetResMessage(kMsgGroundTypes); }
qint32 TKClass_UGL_Conf_GroundTypes::ClassImageIndex() const { return 211; }
void TKClass_UGL_Conf_GroundTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    setCollectionOptions(options, ClassOf<TKClass_UGL_Conf_GroundType>(), false);
}

// ---- Property links ----

void TKClass_UGL_Conf_PropertyLink::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropGUID);
    InitProperty(ClassOf<TK_PropertyByte>(), PropMainRequired);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSubRequired);
    // A new link is visible for both main layer and sublayer, so a property just added to a ground
    // type shows up in both masks. The defaults depend on InitProperty returning true; the two
    // required flags get no default here.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMainVisible))
        SetMainVisible(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSubVisible))
        SetSubVisible(true);
}

void TKClass_UGL_Conf_PropertyLink::InitHelpClassID() { FHelpClassID = 5370; }

// A link stores just the GUID and looks the property up each time, so it follows edits to the
// property and holds no pointer that could go stale. The search is limited to the enclosing
// standard: GUID 5 may mean different properties in two standards. The result is null for a link
// outside a standard or with an unknown GUID, and callers must test it.
TKClass_UGL_Conf_Property* TKClass_UGL_Conf_PropertyLink::UGL_Conf_Property() const
{
    const auto* standard =
        ObjectAs<TKClass_UGL_Conf_Standard>(GetParentClass(ClassOf<TKClass_UGL_Conf_Standard>()));
    return standard ? standard->GetUGL_Conf_Properties()->FindByGUID(GUID()) : nullptr;
}

QString TKClass_UGL_Conf_PropertyLink::UserClassName() const
{
    // The number is shown even if the property cannot be found, so a broken link can still be
    // recognised in the tree. GUID 12 gives "[12]", or "[12] Colour" once the property is
    // resolved.
    QString text = u'[' + QString::number(GUID()) + u']';
    if (const TKClass_UGL_Conf_Property* property = UGL_Conf_Property())
        text += u' ' + property->Name();
    return text;
}
qint32 TKClass_UGL_Conf_PropertyLink::ClassImageIndex() const { return 110; }

void TKClass_UGL_Conf_PropertyLinks::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UGL_Conf_PropertyLink>());
}

void TKClass_UGL_Conf_PropertyLinks::InitHelpClassID() { FHelpClassID = 5368; }

TKClass_UGL_Conf_PropertyLink* TKClass_UGL_Conf_PropertyLinks::Link(qsizetype index) const
{
    return ObjectAs<TKClass_UGL_Conf_PropertyLink>(CollectionItemClass(index));
}

TKClass_UGL_Conf_PropertyLink* TKClass_UGL_Conf_PropertyLinks::AddLink()
{
    return ObjectAs<TKClass_UGL_Conf_PropertyLink>(AddClassToCollection(ClassOf<TKClass_UGL_Conf_PropertyLink>()));
}

void TKClass_UGL_Conf_PropertyLinks::GetGUIDList(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        List.Add(QString::number(Link(i)->GUID()));
}

QString TKClass_UGL_Conf_PropertyLinks::UserClassName() const { return GetResMessage(kMsgProperties); }
qint32 TKClass_UGL_Conf_PropertyLinks::ClassImageIndex() const { return 132; }
void TKClass_UGL_Conf_PropertyLinks::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    setCollectionOptions(options, ClassOf<TKClass_UGL_Conf_PropertyLink>(), false);
}

// ---- Style sheets ----

void TKClass_UGL_Conf_TransStyleSheet::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyMemo>(), PropContent);
}

// Main layer and sublayer sheets are of the same class, and nothing in the sheet itself tells them
// apart. The answer comes from its place: it is the object held in the parent's sublayer slot. A
// sheet without such a parent counts as a main layer sheet, which decides its caption, image and
// help id.
bool TKClass_UGL_Conf_TransStyleSheet::IsSubLayerSheet() const
{
    const auto* set = dynamic_cast<const TKClass_UGL_Conf_TransStyleSheets*>(ParentKolvex);
    return set && set->GetSubLayerXSL() == this;
}

void TKClass_UGL_Conf_TransStyleSheet::InitHelpClassID() { FHelpClassID = IsSubLayerSheet() ? 5376 : 5374; }

// Returns text meant to follow an error message, so it opens with a blank line. The standard and
// the style set are each named on a line of their own if the sheet has such an ancestor; a
// detached sheet returns just the line breaks.
QString TKClass_UGL_Conf_TransStyleSheet::GetErrorDescription() const
{
    QString text = u"\r\n\r\n"_s;
    if (const auto* standard =
            ObjectAs<TKClass_UGL_Conf_Standard>(GetParentClass(ClassOf<TKClass_UGL_Conf_Standard>())))
        text += GetResMessage(kMsgCodingStandard) + u": "_s + standard->Name() + u"\r\n"_s;
    if (const auto* set =
            ObjectAs<TKClass_UGL_Conf_TransStyleSheets>(GetParentClass(ClassOf<TKClass_UGL_Conf_TransStyleSheets>())))
        text += u"Stylesheet: "_s + set->Name() + u" ("_s + set->MacroName() + u")\r\n"_s;
    return text;
}

QString TKClass_UGL_Conf_TransStyleSheet::UserClassName() const
{
    return GetResMessage(IsSubLayerSheet() ? kMsgSubLayer : kMsgMainLayer);
}
qint32 TKClass_UGL_Conf_TransStyleSheet::ClassImageIndex() const { return IsSubLayerSheet() ? 44 : 43; }

void TKClass_UGL_Conf_TransStyleSheets::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Both slots use the same sheet class. IsSubLayerSheet compares against the second one, so
    // exchanging the slots would swap the role of the two sheets in the user interface.
    InitKolvexClass(ClassOf<TKClass_UGL_Conf_TransStyleSheet>(), ObjMainLayerXSL);
    InitKolvexClass(ClassOf<TKClass_UGL_Conf_TransStyleSheet>(), ObjSubLayerXSL);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacroName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTranslateTRC);
}

void TKClass_UGL_Conf_TransStyleSheets::InitHelpClassID() { FHelpClassID = 5372; }

TKClass_UGL_Conf_TransStyleSheet* TKClass_UGL_Conf_TransStyleSheets::GetMainLayerXSL() const
{
    return GetObjectAs<TKClass_UGL_Conf_TransStyleSheet>(ObjMainLayerXSL);
}
TKClass_UGL_Conf_TransStyleSheet* TKClass_UGL_Conf_TransStyleSheets::GetSubLayerXSL() const
{
    return GetObjectAs<TKClass_UGL_Conf_TransStyleSheet>(ObjSubLayerXSL);
}

// The same class serves as the standard's single ordinary style set and as an item of the extended
// collection. The parent's type decides which it is, so the answer can change if the object is
// moved in the tree.
bool TKClass_UGL_Conf_TransStyleSheets::IsExtended() const
{
    return dynamic_cast<const TKClass_UGL_Conf_ExtendedTransStyleSheets*>(ParentKolvex) != nullptr;
}

QString TKClass_UGL_Conf_TransStyleSheets::UserClassName() const
{
    // Extended sets are told apart by their own names, with the "untitled" message as the fallback
    // for TextOrMessage. The ordinary set occurs once per standard and shows a fixed caption.
    if (IsExtended())
        return TextOrMessage(Name(), kMsgUntitled);
    return GetResMessage(kMsgTranslationStyles);
}
qint32 TKClass_UGL_Conf_TransStyleSheets::ClassImageIndex() const { return 50; }

void TKClass_UGL_Conf_ExtendedTransStyleSheets::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UGL_Conf_TransStyleSheets>());
}

TKClass_UGL_Conf_TransStyleSheets* TKClass_UGL_Conf_ExtendedTransStyleSheets::Sheets(qsizetype index) const
{
    return ObjectAs<TKClass_UGL_Conf_TransStyleSheets>(CollectionItemClass(index));
}

TKClass_UGL_Conf_TransStyleSheets* TKClass_UGL_Conf_ExtendedTransStyleSheets::AddSheets()
{
    return ObjectAs<TKClass_UGL_Conf_TransStyleSheets>(
        AddClassToCollection(ClassOf<TKClass_UGL_Conf_TransStyleSheets>()));
}

QString TKClass_UGL_Conf_ExtendedTransStyleSheets::UserClassName() const { return GetResMessage(kMsgAdvancedStyles); }
qint32 TKClass_UGL_Conf_ExtendedTransStyleSheets::ClassImageIndex() const { return 88; }
void TKClass_UGL_Conf_ExtendedTransStyleSheets::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // The one collection here that hides the work button; the others pass false.
    setCollectionOptions(options, ClassOf<TKClass_UGL_Conf_TransStyleSheets>(), true);
}

void TKClass_UGL_Conf_Samples::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSampleTypes);
}

void TKClass_UGL_Conf_Samples::InitHelpClassID() { FHelpClassID = 5616; }
QString TKClass_UGL_Conf_Samples::UserClassName() const { return GetResMessage(kMsgSamples); }
qint32 TKClass_UGL_Conf_Samples::ClassImageIndex() const { return 77; }

const QList<TUGLClassEntry>& UGLConfigurationClasses()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program ends. Each entry ties a class to its id; a new class in this tree needs an entry
    // of its own, and the ids must stay distinct to keep the mapping clear.
    static const QList<TUGLClassEntry> list = {
        {TK_KolvexClass::Of<TKClass_UGL_Conf_Property>(), UGLClassIDs::Property},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_Properties>(), UGLClassIDs::Properties},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_GroundType>(), UGLClassIDs::GroundType},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_GroundTypes>(), UGLClassIDs::GroundTypes},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_Standard>(), UGLClassIDs::Standard},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_Standards>(), UGLClassIDs::Standards},
        {TK_KolvexClass::Of<TKClass_UGL_Conf>(), UGLClassIDs::Conf},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_PropertyLink>(), UGLClassIDs::PropertyLink},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_PropertyLinks>(), UGLClassIDs::PropertyLinks},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_TransStyleSheet>(), UGLClassIDs::TransStyleSheet},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_TransStyleSheets>(), UGLClassIDs::TransStyleSheets},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_Samples>(), UGLClassIDs::Samples},
        {TK_KolvexClass::Of<TKClass_UGL_Conf_ExtendedTransStyleSheets>(), UGLClassIDs::ExtendedTransStyleSheets},
    };
    return list;
}
