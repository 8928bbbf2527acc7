// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_ObjectConversion.h"

#include "config/KolvexObjectConversionModel.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_DictCodeTransformers.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/convert/TK_SvzCodeTransformer.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>

// Holds the parts of one conversion and fills a new one with default content. InitProperties sets
// up two texts and four sub-objects, which the getters return typed. Initialize fills two of them:
// the layer-description transformer from a file, then the general-data transformer from the
// constant table kDefaultRules. The tree shows a selection of the sub-objects that depends on the
// enclosing configuration. The assertion stops the build when the idents of name or object types
// differ from those the conversion frame uses.
static_assert(TKClass_ObjectConversion::PropName == KolvexObjectConversionProps::Name
                  && TKClass_ObjectConversion::PropObjectTypes == KolvexObjectConversionProps::ObjectTypes,
              "the conversion frame edits these idents");

namespace TK_ObjectConversion_impl {
namespace {

const QString kDefaultTableName = QStringLiteral("S3STAMM");
const QString kLayerTableFile = QStringLiteral("SVZ-SEP1-SEP3.trl");

// One rule of the default general-data mapping: the source field of the older general data,
// the destination field of "S3STAMM", the default content and the code pairs in order, each
// written input ">" output and separated by blanks.
struct TDefaultRule {
    // Plain character pointers let the table be constexpr, which QString members would not.
    // AddDefaultMapping converts them with fromLatin1, so the texts must stay within Latin-1.
    const char* Source;
    const char* Destination;
    const char* Default;
    const char* Pairs;
};

// The row order becomes the rule order. A code cannot contain a blank, nor an input code ">",
// because the pair text is split at these characters. "un>UN" is no empty step: the code lookup is
// case-sensitive and would otherwise pass "un" on unchanged.
constexpr TDefaultRule kDefaultRules[] = {
    {"BRGTYP", "ARFACH", "", ""},
    {"ARNUMMER", "ARNUM", "", ""},
    {"SHORTNAME", "AKBEZ", "", ""},
    {"LONGNAME", "ANAME", "", ""},
    {"BRGORT", "ORTSBEZ", "", ""},
    {"KOORDFIN", "KFIND", "UN", "A>M L>D un>UN U>UN"},
    {"KOORDSYS", "KSYS", "", "1>GK3 2>UTM 3>GEO"},
    {"HOEHENFIN", "HFIND", "UN", "A>M K>K25 L>K50 S>V"},
    {"HOEHENSYS", "HSYS", "", "1>NN 2>SKN 3>NAP"},
    {"BOHRVERF", "BVER", "UN", "BT>TB SS>SA TP>PS un>UN U>UN"},
    {"BOHRZ_VON", "BZEITA", "", ""},
    {"BOHRZ_BIS", "BZEITE", "", ""},
    {"AUTOR", "AUTOR", "", ""},
    {"PROJEKT", "PROJEKT", "", ""},
    {"BOHRFIRMA", "BFIRMA", "", ""},
    {"AUFTRAG", "AUFGEB", "", ""},
    {"BEARBEITER", "ERFNAME", "", ""},
    {"BEARB_DAT", "ERFDATUM", "", ""},
    {"BRGZWECK", "BZW", "UN", "A>AAO B>BRK E>ERZ F>SWF G>ERD K>KAV M>MOO O>OEL P>POS S>SAL T>SKT U>UTS un>UN"},
    {"BRGART", "BART", "AA", "NH>AAGH NV>AAGV"},
    {"DATENSICHERH", "VERTR", "V", "0>F 1>F 2>N 3>N"},
    {"TK25", "TK25", "", ""},
};

} // namespace
} // namespace TK_ObjectConversion_impl

void TKClass_ObjectConversion::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropObjectTypes);
    InitKolvexClass(ClassOf<TKClass_ObjectConvertOptions>(), ObjOptions, 3);
    InitKolvexClass(ClassOf<TKClass_DictCodeTransformer>(), ObjGenCodeTransformer, 4);
    InitKolvexClass(ClassOf<TKClass_SvzCodeTransformer>(), ObjSvzCodeTransformer, 5);
    InitKolvexClass(ClassOf<TKClass_DictCodeTransformers>(), ObjDictTransformers, 6);
}

TKClass_ObjectConvertOptions* TKClass_ObjectConversion::GetObjectConvertOptions() const
{
    return GetObjectAs<TKClass_ObjectConvertOptions>(ObjOptions);
}

TKClass_DictCodeTransformer* TKClass_ObjectConversion::GetGenCodeTransformer() const
{
    return GetObjectAs<TKClass_DictCodeTransformer>(ObjGenCodeTransformer);
}

TKClass_SvzCodeTransformer* TKClass_ObjectConversion::GetSvzCodeTransformer() const
{
    return GetObjectAs<TKClass_SvzCodeTransformer>(ObjSvzCodeTransformer);
}

TKClass_DictCodeTransformers* TKClass_ObjectConversion::GetDictTransformers() const
{
    return GetObjectAs<TKClass_DictCodeTransformers>(ObjDictTransformers);
}

bool TKClass_ObjectConversion::HasObjectType(const QString& AObjectType) const
{
    TStringList lines;
    // The lines are compared whole and untrimmed, so a stored line "ABC " does not match "ABC",
    // while "abc" does.
    lines.SetText(ObjectTypes());
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        if (lines.Strings(i).compare(AObjectType, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TKClass_ObjectConversion::Initialize()
{
    using namespace TK_ObjectConversion_impl;
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config)
        return;
    // The file name is appended directly, so the configuration folder has to come with its
    // trailing separator.
    const QString file = EFO_FindPathNoCase(config->ConfigSystem()->ConfigFolder() + kLayerTableFile);
    // A directory of that name is turned away too. Leaving before the import means that the
    // default general-data rules are not added without the layer table either.
    if (!QFileInfo(file).isFile())
        return;
    GetSvzCodeTransformer()->ImportDictCodeTransformer(file);
    AddDefaultMapping();
}

// Appends without looking at the rules already there: a second call adds the 22 rules once more.
void TKClass_ObjectConversion::AddDefaultMapping()
{
    using namespace TK_ObjectConversion_impl;
    TKClass_DictCodeTransformDictionaries* rules = GetGenCodeTransformer()->GetDictCodeTransformDictionaries();
    for (const TDefaultRule& row : kDefaultRules) {
        TKClass_DictCodeTransformDictionary* rule = rules->AddRule();
        rule->SetFieldNameInput(QString::fromLatin1(row.Source));
        rule->SetFieldNameOutput(QString::fromLatin1(row.Destination));
        rule->SetTableName(kDefaultTableName);
        rule->SetDefaultContent(QString::fromLatin1(row.Default));
        // Without SkipEmptyParts an empty pair text would still yield one empty part, and the rule
        // would get a pair of two empty codes. With it, "1>GK3 2>UTM 3>GEO" gives three pairs and
        // "" gives none.
        const QStringList pairs = QString::fromLatin1(row.Pairs).split(u' ', Qt::SkipEmptyParts);
        // The first section is the text before the first ">", the second call takes all that
        // follows it: "BT>TB" becomes input "BT" and output "TB".
        for (const QString& pair : pairs)
            rule->AddCodePair(pair.section(u'>', 0, 0), pair.section(u'>', 1));
    }
}

QString TKClass_ObjectConversion::UserClassName() const
{
    return Name();
}

qint32 TKClass_ObjectConversion::ClassImageIndex() const
{
    return 97;
}

void TKClass_ObjectConversion::TreeViewUI_CreateChildNodes()
{
    // The configuration is not the direct parent, as the conversion list lies between them, so the
    // ancestor is looked up by its class.
    const auto* config = ObjectAs<TKClass_ObjectConvertConfig>(GetParentClass(ClassOf<TKClass_ObjectConvertConfig>()));
    if (!config)
        return;
    // ConversionType is not stored in the file. Nodes built before the caller sets it follow the
    // default, cotSep3.
    if (config->ConversionType == cotSep3) {
        TreeViewUI_AddChildClass(GetObjectConvertOptions());
        TreeViewUI_AddChildClass(GetGenCodeTransformer());
        TreeViewUI_AddChildClass(GetSvzCodeTransformer());
    } else {
        TreeViewUI_AddChildClass(GetGenCodeTransformer());
        TreeViewUI_AddChildClass(GetDictTransformers());
    }
}
