// STORED FORMAT: a change here needs a round-trip test.
#include "documents/TADCObjectTypeDefs.h"

#include "core/collections/TExtIniFile.h"
#include "core/messages/KolvexMessages.h"

using namespace Qt::StringLiterals;

namespace TADCObjectTypeDefs_impl {
namespace {

constexpr quint16 kMsgAllFiles = 1689;
constexpr quint16 kMsgDocuments = 2857;

// Empty or missing keeps the default; "false" or "0" is false; anything else true.
bool readNotFalse(TKCustomIniFile& ini, const QString& section, const QString& key, bool defaultValue)
{
    // Trimming first makes a value of blanks count as missing. The two flag readers differ on
    // unknown text: "no" reads as true here but as false in readTrue, so the choice of reader
    // decides which way a misspelt value falls.
    const QString value = ini.ReadString(section, key, QString()).trimmed();
    if (value.isEmpty())
        return defaultValue;
    return !(value.compare(u"false"_s, Qt::CaseInsensitive) == 0 || value == u"0"_s);
}

// Empty or missing keeps the default; "true" or "1" is true; anything else false.
bool readTrue(TKCustomIniFile& ini, const QString& section, const QString& key, bool defaultValue)
{
    const QString value = ini.ReadString(section, key, QString()).trimmed();
    if (value.isEmpty())
        return defaultValue;
    return value.compare(u"true"_s, Qt::CaseInsensitive) == 0 || value == u"1"_s;
}

// The target keeps its value when the key is blank or not a whole decimal number, so the caller
// must have set the default before. "4096" is stored, while "4 MB" fails the conversion and
// changes nothing.
void readInteger(TKCustomIniFile& ini, const QString& section, const QString& key, qint32& target)
{
    const QString value = ini.ReadString(section, key, QString()).trimmed();
    if (value.isEmpty())
        return;
    bool ok = false;
    const qint32 number = value.toInt(&ok);
    if (ok)
        target = number;
}

// The text after the first "=", empty for a line without one.
QString lineValue(const QString& line)
{
    // Further "=" signs belong to the value: "1=a=b" gives "a=b".
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.mid(eq + 1);
}

// A section without lines gives none instead of an empty list, so users of GetDefTree must test
// the pointer.
std::unique_ptr<TStringList> readTree(TKCustomIniFile& ini, const QString& section)
{
    auto lines = std::make_unique<TStringList>();
    ini.ReadSectionValues(section, *lines);
    if (lines->Count() == 0)
        return nullptr;
    return lines;
}

} // namespace
} // namespace TADCObjectTypeDefs_impl

TADCObjectTypeDefs::TADCObjectTypeDefs()
{
    Init();
}

TADCObjectTypeDefs::~TADCObjectTypeDefs() = default;

// Pointers and references obtained earlier from Add, Items, GetTypeDef or GetDefTree dangle after
// this, since the definitions and trees they refer to are freed.
void TADCObjectTypeDefs::Init()
{
    FItems.clear();
    FDefTreeDataBase.reset();
    FDefTreeProject.reset();
    FDefTreeLocation.reset();
    FDefTreeMPoint.reset();
    Enabled = true;
    MaxDBDocSize = 2048;
    SmallCompression = 5;
    RegisterDocDesc = true;
    EditAliasNames = true;
    EditDocument = true;
    AutoFolderStructure = true;
    FolderStructureReadOnly = false;
    ObjectNodes = kADCAllObjectNodes;
}

TADCObjectTypeDef& TADCObjectTypeDefs::Add(const QString& Type)
{
    auto def = std::make_unique<TADCObjectTypeDef>();
    def->ADC_TYPE = Type;
    // Copies the general limit as it stands now; a later change of MaxDBDocSize does not reach
    // definitions already added.
    def->ADC_MAXDBSIZE = MaxDBDocSize;
    // The list holds pointers, so the returned reference stays valid when later additions make the
    // vector grow.
    FItems.push_back(std::move(def));
    return *FItems.back();
}

void TADCObjectTypeDefs::ReadFromConfigFile(TKCustomIniFile& IniFile)
{
    using namespace TADCObjectTypeDefs_impl;
    // Starting from the defaults lets each missing key keep its default, and a second read
    // replaces the definitions instead of appending to them.
    Init();
    const QString section = u"Documents"_s;
    Enabled = readNotFalse(IniFile, section, u"Enabled"_s, true);
    // A disabled archive skips the remaining keys: the other settings stay at their defaults, with
    // no types and no trees.
    if (!Enabled)
        return;
    // Must be read before the document types, because Add takes this value as the limit of a type
    // without its own MaxDBDocSize.
    readInteger(IniFile, section, u"MaxDBDocSize"_s, MaxDBDocSize);
    readInteger(IniFile, section, u"SmallCompression"_s, SmallCompression);
    RegisterDocDesc = readNotFalse(IniFile, section, u"RegisterDocDesc"_s, true);
    // Has no key of its own here; it follows RegisterDocDesc.
    EditAliasNames = RegisterDocDesc;
    EditDocument = readNotFalse(IniFile, section, u"EditDocument"_s, true);
    AutoFolderStructure = readNotFalse(IniFile, section, u"AutoFolderStructure"_s, true);
    FolderStructureReadOnly = readTrue(IniFile, section, u"FolderStructureReadOnly"_s, false);

    TStringList lines;
    IniFile.ReadSectionValues(u"DocumentLinks"_s, lines);
    if (lines.Count() > 0) {
        // Once the section has lines, just the levels it names are allowed, and unknown names add
        // nothing. "1=Project" and "2=Location" give 4 | 8 = 12; without lines all levels stay
        // allowed.
        ObjectNodes = 0;
        for (qsizetype i = 0; i < lines.Count(); ++i) {
            const QString value = lineValue(lines.Strings(i)).trimmed();
            if (value.compare(u"Database"_s, Qt::CaseInsensitive) == 0)
                ObjectNodes |= ADCObjectNodeBit(adcn_DataBase);
            else if (value.compare(u"Project"_s, Qt::CaseInsensitive) == 0)
                ObjectNodes |= ADCObjectNodeBit(adcn_Project);
            else if (value.compare(u"Location"_s, Qt::CaseInsensitive) == 0)
                ObjectNodes |= ADCObjectNodeBit(adcn_Location);
            else if (value.compare(u"Measurementpoint"_s, Qt::CaseInsensitive) == 0)
                ObjectNodes |= ADCObjectNodeBit(adcn_Measurementpoint);
        }
    }

    IniFile.ReadSectionValues(u"DocumentTypes"_s, lines);
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        // The value is both the type and the name of the section holding its settings: "1=PDF"
        // leads to the section "PDF". The key before "=" is ignored.
        const QString type = lineValue(lines.Strings(i)).trimmed();
        if (type.isEmpty())
            continue;
        TADCObjectTypeDef& def = Add(type);
        const QString zip = IniFile.ReadString(type, u"Compression"_s, QString()).trimmed().toUpper();
        if (zip == u"TRUE"_s)
            def.ADC_ZIP = 1;
        else if (zip == u"FALSE"_s)
            def.ADC_ZIP = 2;
        const QString descr = IniFile.ReadString(type, u"Description"_s, QString()).trimmed().toUpper();
        if (!descr.isEmpty() && descr != u"*"_s)
            def.ADC_DESCR = descr;
        // Stricter than readTrue: just the word "true", in any case, sets the flag. Other text,
        // "1" included, clears it, and a blank value keeps the default.
        const auto readFlag = [&](const QString& key, bool& target) {
            const QString value = IniFile.ReadString(type, key, QString()).trimmed();
            if (!value.isEmpty())
                target = value.compare(u"TRUE"_s, Qt::CaseInsensitive) == 0;
        };
        readFlag(u"StoreInDB"_s, def.ADC_STOREDB);
        readFlag(u"LinkToFile"_s, def.ADC_STORELINK);
        readFlag(u"EditDocument"_s, def.ADC_EDITDOC);
        readInteger(IniFile, type, u"MaxDBDocSize"_s, def.ADC_MAXDBSIZE);
    }

    FDefTreeDataBase = readTree(IniFile, u"DataBase_DocumentTree"_s);
    FDefTreeProject = readTree(IniFile, u"Project_DocumentTree"_s);
    FDefTreeLocation = readTree(IniFile, u"Location_DocumentTree"_s);
    FDefTreeMPoint = readTree(IniFile, u"Measurementpoint_DocumentTree"_s);
}

// An exact match wins wherever it stands, so "*" is returned only after the whole list was
// searched. With "*" before "PDF", "pdf" still finds the second entry and "doc" falls back to the
// first. The set keeps ownership of the result.
const TADCObjectTypeDef* TADCObjectTypeDefs::GetTypeDef(const QString& AType) const
{
    const TADCObjectTypeDef* any = nullptr;
    for (const auto& def : FItems) {
        if (def->ADC_TYPE.compare(AType, Qt::CaseInsensitive) == 0)
            return def.get();
        if (def->ADC_TYPE == u"*"_s)
            any = def.get();
    }
    return any;
}

QString TADCObjectTypeDefs::GetDocumentTypeIncludeFilter() const
{
    using namespace TADCObjectTypeDefs_impl;
    // A set without definitions restricts nothing, so it gets the filter for all files.
    bool hasAny = FItems.empty();
    QStringList types;
    for (const auto& def : FItems) {
        // One "*" entry overrides the collected list, whatever its storage flags say.
        if (def->ADC_TYPE == u"*"_s) {
            hasAny = true;
            continue;
        }
        // These types stand for no file extension, so a pattern such as "*.url" would be
        // misleading.
        if (def->ADC_TYPE.compare(u"URL"_s, Qt::CaseInsensitive) == 0 ||
            def->ADC_TYPE.compare(u"NULL"_s, Qt::CaseInsensitive) == 0)
            continue;
        if (def->ADC_STOREDB || def->ADC_STORELINK)
            types.append(u"*."_s + def->ADC_TYPE.toLower());
    }
    if (hasAny)
        return GetResMessage(kMsgAllFiles);
    if (types.isEmpty())
        return QString();
    // For PDF and DOC the list is "*.pdf;*.doc"; it appears in the brackets of the caption and
    // again after "|" as the pattern.
    const QString list = types.join(u';');
    return GetResMessage(kMsgDocuments) + u" ("_s + list + u")|"_s + list;
}

const TStringList* TADCObjectTypeDefs::GetDefTree(TADC_TreeEntryType LinkType) const
{
    switch (LinkType) {
    case AdcTet_Database:
        return FDefTreeDataBase.get();
    case AdcTet_Project:
        return FDefTreeProject.get();
    case AdcTet_Location:
        return FDefTreeLocation.get();
    // The AdcTet_InvId level uses the tree read from the measurement point section.
    case AdcTet_InvId:
        return FDefTreeMPoint.get();
    default:
        return nullptr;
    }
}

const TADCObjectTypeDefs* ADCObjectTypeDefsOf(const IADCObjectTypeDefs* Defs)
{
    // A null argument also gives none; otherwise the result is the same object, not a copy.
    return dynamic_cast<const TADCObjectTypeDefs*>(Defs);
}
