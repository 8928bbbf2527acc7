/*
 * Finds the document that owns a template object by walking up its parents, and converts stored
 * paths between the root macro and the real folder.
 */
#include "exchange/xml/KolvexXMLServices.h"

#include "config/TK_KolvexConfig.h"
#include "core/model/TK_Kolvex.h"
#include "db/connection/KDO_SystemConfig.h"

IKolvexXMLDocument* XML_FindDocument(const TK_Kolvex* AObject)
{
    for (const TK_Kolvex* object = AObject; object; object = object->ParentKolvex) {
        if (auto* document = dynamic_cast<IKolvexXMLDocument*>(const_cast<TK_Kolvex*>(object)))
            return document;
    }
    // Also reached for a null argument, so XML_LocObj accepts null as well.
    return nullptr;
}

TKClass_KolvexObject* XML_LocObj(const TK_Kolvex* AObject)
{
    const IKolvexXMLDocument* document = XML_FindDocument(AObject);
    return document ? document->LocObj() : nullptr;
}

QString XML_RootMacroToPath(const QString& StoredPath)
{
    if (!StoredPath.startsWith(KolvexRootMacro, Qt::CaseInsensitive))
        return StoredPath;
    // For "$%KOLVEXROOT$/xslt/a.xsl" the rest is "/xslt/a.xsl": its delimiter goes along with the
    // macro, and "xslt/a.xsl" is appended to the folder.
    const QString rest = StoredPath.mid(KolvexRootMacro.size());
    const bool delimited = rest.startsWith(u'/') || rest.startsWith(u'\\');
    // Only the leading macro is expanded: the configuration is given the macro alone.
    const QString folder = KDO_RootMacroToPath(KolvexRootMacro + (delimited ? rest.left(1) : QString()));
    // A folder that still starts with the macro was not resolved, so the stored path is returned
    // unchanged.
    if (folder.startsWith(KolvexRootMacro, Qt::CaseInsensitive))
        return StoredPath;
    return folder + rest.mid(delimited ? 1 : 0);
}

QString XML_PathToRootMacro(const QString& Path)
{
    const QString folder = KDO_RootMacroToPath(KolvexRootMacro);
    if (folder.isEmpty() || folder.startsWith(KolvexRootMacro, Qt::CaseInsensitive))
        return Path;
    return KolvexPathToRootMacro(Path, folder);
}
