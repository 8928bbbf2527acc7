#pragma once

// STORED FORMAT: portal links are stored inside object queries and their files. A change needs a
// round-trip test.

#include "core/model/TK_FrameModelAccess.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_StringResourceEntry;

// Portal links: URL templates with macros ("$%INVID$", "$%WebPortalPassword$", the user's portal
// parameters ...) that the object manager offers as commands on queries, objects and measuring
// points, with their command names in several languages.

// One portal link (class id 749).
class TKClass_FavouredURL : public TK_Kolvex, public IKolvexWebPortalMethodName {
    TK_DECLARE_CLASS(TKClass_FavouredURL, TK_Kolvex)
public:
    static constexpr quint8 PropURLMacro = 1;
    static constexpr quint8 ObjWebPortalMethodName = 2;

    // The URL template.
    QString URLMacro() const { return GetPVString(PropURLMacro); }
    void SetURLMacro(const QString& value) { SetPVString(PropURLMacro, value); }
    // The command name (owned by the link).
    TKClass_StringResourceEntry* WebPortalMethodName() const;
    TK_Kolvex* GetWebPortalMethodName() const override;

    // The macro tree of the URL editor: a root node "Calculated parameters   [CALCPARS]"
    // (message 3308) with one node "<caption>   [<macro>]" per macro the object manager fills
    // (object id, object registration, project id, co-ordinates, short name, basic URL for
    // objects, portal password), followed by one node "<name>   [%<name>]" per distinct portal
    // parameter name of all users (ignoring case), sorted. The hint is emptied; result true.
    bool BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree, QString& infoHint) override;

    // The URL template; message 3469 "not defined" when it is empty.
    QString UserClassName() const override;

protected:
    TKClass_FavouredURL() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Portal links (class id 750).
class TKClass_FavouredURLs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FavouredURLs, TK_Kolvex)
public:
    TKClass_FavouredURL* URL(qsizetype index) const;
    TKClass_FavouredURL* AddURL();

    // Message 5818 "Portal links"; inside a TKClass_FavouredQueryURLs message 1062 "For query"
    // for its query links and 1091 "For results of the query" for its result links.
    QString UserClassName() const override;
    // All buttons, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_FavouredURLs() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The portal links of an object query (class id 751): those offered on the query's node and
// those offered on the objects and measuring points of its result.
class TKClass_FavouredQueryURLs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FavouredQueryURLs, TK_Kolvex)
public:
    static constexpr quint8 ObjQueryURLs = 1;
    static constexpr quint8 ObjResultURLs = 2;

    TKClass_FavouredURLs* QueryURLs() const;
    TKClass_FavouredURLs* ResultURLs() const;

    // Message 5818 "Portal links".
    QString UserClassName() const override;

protected:
    TKClass_FavouredQueryURLs() = default;
    void InitProperties() override;
};
